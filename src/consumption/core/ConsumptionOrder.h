#pragma once
// The order (and ending) whose consumption is typed, as the consumption list shows it: its
// header, line, company, movement type, ending kind and finalisation stamp. Everything the
// detail and the finalisation need is read here from the ids handed over, never taken from
// whatever row of the list happens to be current: an order the list does not show (its
// line is not the user's, does not control inputs, or its company has no planning
// parameters) is refused with the reason.

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace consumption {

struct ConsumptionOrder {
    double orderId = 0;
    double endingId = 0;  // 0: the order as a whole
    QString endingKind;   // 'E' work in progress, 'F' final; empty without an ending
    double company = 0;
    double line = 0;
    QString lineName;
    QString description;
    QString process;  // "Desossa", "Miúdos", ...
    QDateTime programming;
    QDateTime ended;
    QString elaboration;    // "Produção em Elaboração" / "Produçao Finalizada" on lines that end in parts
    QVariant movementType;  // the line's requisition movement type; null when the line has none
    bool jointProduction = false;
    // The stamp the detail's state follows: the order's, else the ending's.
    QDateTime finalised;
    QString finalisedBy;

    bool hasEnding() const { return endingId != 0; }
    bool isFinalised() const { return finalised.isValid(); }
};

// Reads the order as the list shows it. Throws lifecycle::Refusal (warning) when the order,
// or the ending, is not among the list's rows, saying why.
ConsumptionOrder readConsumptionOrder(db::Connection& conn, double orderId, double endingId);

// The statements the list and the detail share with the finalisation.
namespace sql {
// The order (:ID) and ending (:ENCERRAMENTO) as the list shows them, with why it would not.
QString order();
// Q_Linha: the lines the user may type consumption on, "< Todas > " last.
QString lines();
// Q_OrdemProducao: :LINHA_PRODUCAO (0 all), :DATA_INICIAL, :DATA_FINAL, :SITUACAO 'P'/'F'/'T'.
QString orders();
// Q_Insumos: :ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO (0: every ending and the open rows).
QString inputs();
// upd_Insumos: one changed row, keyed by its id as read.
QString updateInput();
}  // namespace sql

class ConsumptionTexts {
    Q_DECLARE_TR_FUNCTIONS(consumption::ConsumptionTexts)
public:
    enum class NotListed {
        Gone,
        LineNotOfUser,
        InputsNotControlled,
        NoParameters,
        EndingNotOfOrder,
        NotEnded,
        OutsideFilters
    };
    static QString notListed(double orderId, NotListed why);
};

}  // namespace consumption
