#pragma once
// How much of a traced reception item is still free to program: the order
// editor shows it next to a raw material taken from such an item.

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace host {

struct TRastreioOrigem {
    QVariant idOrdemRecebimento;  // reception id (Null when the traced item was not found)
    QDateTime dataRecebimento;
    QVariant idRastreioOrigem;
    double pesoRecepcionado = 0;  // received
    double pesoProduzido = 0;     // already programmed on other raw materials
    double saldoProduzir = 0;     // left to the caller: received minus taken
    QString unidadeMedida;
};

// Weights in kilograms.
TRastreioOrigem ReadTracedReceptionByWeight(const QString& codigoProduto, double idRecepcaoItemRastreado,
                                            double idOrdemProducao);
// Pieces counted.
TRastreioOrigem ReadTracedReceptionByPieces(const QString& codigoProduto, double idRecepcaoItemRastreado,
                                            double idOrdemProducao);

}  // namespace host
