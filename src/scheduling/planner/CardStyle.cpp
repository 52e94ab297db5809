#include "CardStyle.h"

#include <array>

#include "db/DataSet.h"

namespace planner {
namespace {

enum Column { TabelaMae, Liberado, Processado, DataFechamento, Situacao, ColumnCount };
const std::array<QString, ColumnCount> kNames{QStringLiteral("TABELA_MAE"), QStringLiteral("LIBERADO"),
                                              QStringLiteral("processado"), QStringLiteral("DATA_FECHAMENTO"),
                                              QStringLiteral("SITUACAO")};

// Positions of the columns the rule reads. The order list has dozens of columns and the
// rule runs for every card, so the last position found is tried first and only searched
// for again when it names another column (another dataset, or the same one reopened).
int columnOf(const db::DataSet& ds, Column c) {
    thread_local std::array<int, ColumnCount> hint{-1, -1, -1, -1, -1};
    int& i = hint[c];
    if (i < 0 || i >= ds.fieldCount() || ds.field(i).name().compare(kNames[c], Qt::CaseInsensitive) != 0)
        i = ds.fieldIndex(kNames[c]);
    return i;
}

QVariant valueOf(const db::DataSet& ds, int row, Column c) { return ds.valueAt(row, columnOf(ds, c)); }

}  // namespace

void orderCardStyle(const db::DataSet& ds, int row, CardStyle& style) {
    style.fontSize = 7;
    if (valueOf(ds, row, TabelaMae).toLongLong() != 0) {
        style.textColor = colors::kMotherText;
        style.bold = true;
        return;
    }
    if (valueOf(ds, row, Liberado).toString() == QLatin1String("0")) {
        style.textColor = colors::kNotReleasedText;
        style.bold = true;
        return;
    }
    if (valueOf(ds, row, Processado).toString() != QLatin1String("1")) {
        style.color = colors::kUnprocessed;
        style.bold = true;
    } else {
        style.color = colors::kProcessed;
        style.bold = false;
    }
    const QVariant closed = valueOf(ds, row, DataFechamento);
    if (closed.isValid() && !closed.isNull()) {
        style.textColor = colors::kClosedText;
        return;
    }
    const QString situacao = valueOf(ds, row, Situacao).toString();
    if (situacao == QLatin1String("A"))
        style.textColor = colors::kActiveText;
    else if (situacao == QLatin1String("C"))
        style.textColor = colors::kEndedText;
    else if (situacao == QLatin1String("P"))
        style.textColor = colors::kPausedText;
}

}  // namespace planner
