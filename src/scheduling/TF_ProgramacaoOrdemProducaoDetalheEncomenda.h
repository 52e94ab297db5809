#pragma once
// "Detalhes Produção Encomenda": the production items serving one customer order made to
// order, read-only, with what each produced and its percentage (empty where nothing is
// planned).

#include "db/DataSet.h"
#include "framework/preview/TF_Single_Form5.h"

class QTableView;
namespace db {
class Connection;
}

class TF_ProgramacaoOrdemProducaoDetalheEncomenda : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheEncomenda(QWidget* owner, db::Connection* connection, double sequencialPedido);

    void FormShow() override;

    double FSequencialPedido = 0;
    db::DataSet Q_ProducaoEncomenda;
    QTableView* cxGridProducaoEncomenda = nullptr;
};
