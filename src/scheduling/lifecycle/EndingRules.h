#pragma once
// The rules of an ending that need no database: which date the dialog proposes, whether the
// planner may change it, which dates the line accepts, which days a month-end ending may
// take, and which pre-weighed boxes become samples of their separation lot.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace lifecycle {

// The line's rule for the ending date: 'M' not before the last production, 'I' the day of
// the last production, anything else no rule.
struct EndingDateRule {
    QString rule;
    bool productionIsProgramming = false;  // data_producao_igual_program = 1
};

// The date the ending dialog proposes for one order: its own programming date when the line
// produces on the programming date, else its last production day, else today.
QDate proposedEndingDate(const EndingDateRule& line, const QDate& programming, const QDate& lastProduction,
                         const QDate& today);
// The dialog's date may be changed only under rule 'M' without the programming-date setting.
bool endingDateEditable(const EndingDateRule& line);
// The refusal text for `date` against the reference day (the last production day, or the
// programming date where the line produces on it); nullopt when the date passes. Without a
// reference day every date passes.
std::optional<QString> endingDateRefusal(const QString& rule, const QDate& date, const QDate& reference);

// A work-in-progress ending ('E') takes the last day of a month only.
bool isMonthEnd(const QDate& date);

// The line's rule bounds the ending date from below only. An order ended on a day still to
// come (a slip in the date, or a line that ends on the programming date of next week's
// order) stops its production early, so the planner is asked first. `endings` are the
// order numbers with the day each would end on; the question names those after `today`,
// and is empty when none is.
QString futureEndingQuestion(const QList<std::pair<QString, QDate>>& endings, const QDate& today);

// One pre-weighed label of a lot that collects samples, in lot order then label order.
struct SampleLabel {
    double lot = 0;
    QString destination;  // named by the refusal of a destination without an interval
    int sequence = 0;     // sequencia_etiqueta, from 1
    int lastOfLot = 0;    // ultima_etiqueta_lote
    double netWeight = 0;
    bool sample = false;
    bool collected = false;  // data_coleta_amostra set
    bool collectFirst = false, collectLast = false, collectRandom = false;
    double randomBoxes = 0;  // qtde_caixa_coleta_lote
    double lotLimit = 0;     // peso_limite_lote
};

struct SampleSettlement {
    QList<int> newSamples;      // indices of labels that become samples
    QList<int> markLast;        // indices whose ultima_etiqueta_lote becomes 1
    QList<double> pendingLots;  // lots holding a sample not yet collected
    QList<double> lots;         // every lot met, in order
    bool complete() const { return pendingLots.isEmpty(); }
};

// Walks the labels as the ending does; throws Refusal when a random-sampling destination
// leaves no interval (no first, no last box and a single random box).
SampleSettlement settleSampleLabels(const QList<SampleLabel>& labels);

class EndingTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::EndingTexts)
public:
    static QString noInterval(const QString& destination);
    static QString futureEnding(const QString& orders, const QDate& today);
};

}  // namespace lifecycle
