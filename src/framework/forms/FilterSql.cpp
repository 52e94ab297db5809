/*
 * Turns the rows of the filter dialog into SQL condition lines with bound values. criteriaOf()
 * reads the rows from a table, and buildFilterConditions() looks up each column in the main query,
 * picks the SQL form by operator and column type, and collects the values under numbered parameter
 * names. Only column names taken from the query and fixed SQL words enter the text; what was typed
 * as a value is bound. The first bad row throws, so no partial result comes back.
 */
#include "FilterSql.h"

#include <QDate>

#include "db/Error.h"

namespace fw {

// buildFilterConditions() compares against these exact words, so a new entry needs a branch there
// or it throws as unknown.
const QStringList& filterOperators() {
    static const QStringList ops{
        QStringLiteral("CONTENDO"),    QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),   QStringLiteral("ENTRE"),
        QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),  QStringLiteral("INICIADO"),    QStringLiteral("MAIOR"),
        QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),  QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return ops;
}

namespace {

// Inner quotes are doubled, so a name such as a"b becomes "a""b" and stays one identifier.
QString quoted(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool isText(db::FieldType t) { return t == db::FieldType::Text || t == db::FieldType::Memo; }
bool isDate(db::FieldType t) { return t == db::FieldType::Date || t == db::FieldType::DateTime; }

QVariant typedValue(db::FieldType type, const QString& text) {
    const QString v = text.trimmed();
    if (!isDate(type)) return v;  // text, or the typed text that the server converts to the column's type
    // An empty date becomes a null value and is not reported as invalid.
    if (v.isEmpty()) return {};
    const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw InvalidFilterDate();
    return d;
}

}  // namespace

std::vector<FilterCriterion> criteriaOf(const db::DataSet& table) {
    std::vector<FilterCriterion> out;
    if (!table.isActive()) return out;
    for (int r = 0; r < table.recordCount(); ++r) {
        // Fields are read by position, so the table's columns must keep the order of
        // FilterCriterion's members.
        auto text = [&](int f) { return table.valueAt(r, f).toString(); };
        out.push_back({text(0), text(1), text(2), text(3), text(4)});
    }
    return out;
}

FilterConditions buildFilterConditions(const std::vector<FilterCriterion>& criteria, const db::DataSet& mainTable) {
    FilterConditions out;
    int row = 0;
    for (const FilterCriterion& c : criteria) {
        ++row;
        const db::Field* field = mainTable.findField(c.campo.trimmed());
        if (!field) throw db::Error("42703", "Coluna do critério desconhecida");
        const db::FieldType type = field->type();
        // field->name() is used instead of the typed text, so the SQL carries the query's own
        // spelling.
        QString column = quoted(field->name());
        // Dates are compared by day, whatever time of day a date-time column holds.
        if (type == db::FieldType::DateTime) column = QStringLiteral("date_trunc('day', %1)").arg(column);
        // Binds a value and returns its placeholder; row and n make the name unique, so the second
        // value of the third criterion is :FILTRO_3_2.
        auto param = [&](int n, const QVariant& value) {
            const QString name = QStringLiteral("FILTRO_%1_%2").arg(row).arg(n);
            out.values.set(name, value);
            return QLatin1Char(':') + name;
        };
        const QString op = c.operador.trimmed().toUpper();
        QString condition;
        auto like = [&](const QString& pattern) {
            // LIKE needs text: numbers and dates are searched by their text.
            const QString expr =
                isText(type) ? quoted(field->name()) : quoted(field->name()) + QStringLiteral("::text");
            return expr + QStringLiteral(" LIKE ") + param(1, pattern);
        };
        if (op == QLatin1String("CONTENDO")) {
            condition = like(QLatin1Char('%') + c.valor1.trimmed() + QLatin1Char('%'));
        } else if (op == QLatin1String("INICIADO")) {
            condition = like(c.valor1.trimmed() + QLatin1Char('%'));
        } else if (op == QLatin1String("FINALIZADO")) {
            condition = like(QLatin1Char('%') + c.valor1.trimmed());
        } else if (op == QLatin1String("DENTRO")) {
            QStringList ps;
            int n = 0;
            // Each element is trimmed and typed alone: 10, 20 in the first row gives IN
            // (:FILTRO_1_1, :FILTRO_1_2).
            for (const QString& e : c.valor1.split(QLatin1Char(','))) ps << param(++n, typedValue(type, e));
            condition = column + QStringLiteral(" IN (") + ps.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (op == QLatin1String("ENTRE")) {
            // With a date-time column the last day counts in full: 31/01/2024 15:00 is cut to
            // 31/01/2024 00:00, which is not above the upper bound 31/01/2024.
            const QString a = param(1, typedValue(type, c.valor1));
            const QString b = param(2, typedValue(type, c.valor2));
            condition = column + QStringLiteral(" BETWEEN ") + a + QStringLiteral(" AND ") + b;
        } else if (op == QLatin1String("NULO")) {
            condition = quoted(field->name()) + QStringLiteral(" IS NULL");
        } else {
            static const QList<std::pair<QString, QString>> simple{
                {QStringLiteral("IGUAL"), QStringLiteral("=")}, {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
                {QStringLiteral("MAIOR"), QStringLiteral(">")}, {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
                {QStringLiteral("MENOR"), QStringLiteral("<")}, {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")}};
            QString sqlOp;
            for (const auto& [name, sym] : simple)
                if (name == op) sqlOp = sym;
            if (sqlOp.isEmpty()) throw db::Error("22023", "Operador do critério desconhecido");
            condition = column + QLatin1Char(' ') + sqlOp + QLatin1Char(' ') + param(1, typedValue(type, c.valor1));
        }
        if (row == 1) {
            // The marker and WHERE go in only once a first condition exists, so an empty list of
            // criteria yields no lines.
            out.lines << db::whereMarker() << QStringLiteral("WHERE ");
        }
        // The first row's connector is ignored, and in later rows anything but OU counts as AND.
        // Two rows may give "NOME" = :FILTRO_1_1 and then OR "IDADE" > :FILTRO_2_1.
        const QString connector = row == 1                                                ? QString()
                                  : c.conector.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                                          : QStringLiteral("AND");
        out.lines << connector + QStringLiteral("  ") + condition;
    }
    return out;
}

}  // namespace fw
