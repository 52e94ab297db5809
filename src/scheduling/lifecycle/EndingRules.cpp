/*
 * Turns the values callers pass in into dates, texts and index lists, keeping no state between
 * calls. A date the line's rule rejects comes back as text, a date still to come becomes a
 * question, and the label walk returns indices into the caller's list without changing the labels.
 * Only the walk refuses by throwing, so its caller gets either a full settlement or none.
 */
#include "EndingRules.h"

#include <QStringList>
#include <cmath>

#include "Refusal.h"

namespace lifecycle {

QDate proposedEndingDate(const EndingDateRule& line, const QDate& programming, const QDate& lastProduction,
                         const QDate& today) {
    const QDate reference = line.productionIsProgramming ? programming : lastProduction;
    return reference.isValid() ? reference : today;
}

bool endingDateEditable(const EndingDateRule& line) {
    return !line.productionIsProgramming && line.rule == QLatin1String("M");
}

std::optional<QString> endingDateRefusal(const QString& rule, const QDate& date, const QDate& reference) {
    if (!reference.isValid()) return std::nullopt;
    const QString day = reference.toString(QStringLiteral("dd/MM/yyyy"));
    // With a reference of 10/03, rule 'M' refuses 09/03 and lets 10/03 and 11/03 pass, while rule
    // 'I' below lets only 10/03 pass.
    if (rule == QLatin1String("M") && date < reference)
        return EndingTexts::tr(
                   "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de "
                   "Produção --> ") +
               day;
    if (rule == QLatin1String("I") && date != reference)
        return EndingTexts::tr(
                   "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de "
                   "Produção --> ") +
               day;
    return std::nullopt;
}

bool isMonthEnd(const QDate& date) { return date.isValid() && date.day() == date.daysInMonth(); }

QString futureEndingQuestion(const QList<std::pair<QString, QDate>>& endings, const QDate& today) {
    QStringList future;
    for (const auto& [order, day] : endings)
        if (day.isValid() && today.isValid() && day > today)
            future << EndingTexts::tr("%1 em %2").arg(order, day.toString(QStringLiteral("dd/MM/yyyy")));
    if (future.isEmpty()) return {};
    return EndingTexts::futureEnding(future.join(QStringLiteral(", ")), today);
}

namespace {

// Whole kilograms, half to even, as the plant's scales report them.
double wholeKilograms(double weight) { return std::nearbyint(weight); }

}  // namespace

// One pass in which a change of lot number settles the previous lot and resets its weight and
// sample count. The labels of a lot must therefore be adjacent: a lot split in two would be listed
// twice, each part counting from zero.
SampleSettlement settleSampleLabels(const QList<SampleLabel>& labels) {
    SampleSettlement out;
    double lot = 0;
    bool first = true;
    double accumulated = 0;
    int samples = 0;
    bool pending = false;
    for (int i = 0; i < labels.size(); ++i) {
        const SampleLabel& l = labels[i];
        if (first || l.lot != lot) {
            if (!first && pending) out.pendingLots << lot;
            first = false;
            lot = l.lot;
            accumulated = 0;
            samples = 0;
            pending = false;
            out.lots << lot;
        }
        accumulated += wholeKilograms(l.netWeight);
        bool sample = l.sample;
        // A label already marked stays out of newSamples but still counts below, which moves the
        // next weight mark on.
        if (!sample) {
            if (l.collectFirst && l.sequence == 1) sample = true;
            if (!sample && l.collectLast && l.lastOfLot == l.sequence) sample = true;
            if (!sample && l.collectRandom) {
                // First and last box plus 3 random ones give 1 + 1 + 3 - 1 = 4 parts, so a lot
                // limit of 1000 gives an interval of 250. Zero parts must be refused before the
                // division.
                const double parts = (l.collectFirst ? 1 : 0) + (l.collectLast ? 1 : 0) + l.randomBoxes - 1;
                if (parts <= 0) throw Refusal(EndingTexts::noInterval(l.destination), Refusal::Kind::Error);
                const double interval = wholeKilograms(l.lotLimit / parts);
                // The first box is taken off the count: after one sample k is 1 and the mark 250,
                // after two it is 2 and 500.
                const int k = samples - (l.collectFirst ? 1 : 0) + 1;
                const double threshold = k > 1 ? k * interval : interval;
                if (accumulated >= threshold) sample = true;
            }
            if (sample) out.newSamples << i;
        }
        if (sample) {
            ++samples;
            if (!l.collected) pending = true;
        }
        if (l.lastOfLot == l.sequence && l.lastOfLot != 1) out.markLast << i;
    }
    // The loop settles a lot only when the next one starts, so the final lot is settled here.
    if (!first && pending) out.pendingLots << lot;
    return out;
}

QString EndingTexts::noInterval(const QString& destination) {
    return tr("Atenção! O Destino %1 coleta amostras aleatórias sem primeira nem última caixa e com uma só caixa "
              "por lote: não há intervalo de peso entre as amostras. Verifique o cadastro do Destino.")
        .arg(destination);
}

QString EndingTexts::futureEnding(const QString& orders, const QDate& today) {
    return tr("Atenção! A Data de Encerramento é posterior à data de hoje (%1): Ordem(ns) de Produção %2. Deseja "
              "encerrar assim mesmo?")
        .arg(today.toString(QStringLiteral("dd/MM/yyyy")), orders);
}

}  // namespace lifecycle
