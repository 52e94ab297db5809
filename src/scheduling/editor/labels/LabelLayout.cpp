#include "LabelLayout.h"

#include <exception>
#include <vector>

#include "db/Connection.h"
#include "db/Error.h"
#include "db/FieldType.h"
#include "db/ParamSql.h"
#include "db/Result.h"
#include "db/Values.h"

namespace labels {
namespace {

// The layout's statements come from the plant's master data, not from the program: they
// run read-only, bounded in time, and leave the session as they found it. Inside a
// transaction of the caller they run under a savepoint of their own, undone after.
class ReadOnlyScope {
public:
    ReadOnlyScope(db::Connection& conn, int timeoutMs)
        : conn_(conn), own_(!conn.inTransaction()), savepoints_(conn.statementSavepoints()) {
        // Per-statement savepoints would undo the read-only mode at their release (the mode
        // belongs to the subtransaction that set it) and release our savepoint with theirs.
        conn_.setStatementSavepoints(false);
        try {
            if (own_)
                conn_.startTransaction();
            else
                conn_.exec(QStringLiteral("SAVEPOINT label_layout"));
            active_ = true;
            conn_.exec(QStringLiteral("SET LOCAL transaction_read_only = on"));
            conn_.exec(QStringLiteral("SELECT set_config('statement_timeout', :MS, true)"),
                       {{QStringLiteral("MS"), QString::number(timeoutMs)}});
            // Numbers are formatted with the point and comma of the C locale and then swapped.
            conn_.exec(QStringLiteral("SET LOCAL lc_numeric = 'C'"));
        } catch (...) {
            undo();
            throw;
        }
    }
    ~ReadOnlyScope() { undo(); }
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

private:
    void undo() noexcept {
        try {
            if (active_ && own_) {
                conn_.rollback();
            } else if (active_) {
                conn_.exec(QStringLiteral("ROLLBACK TO SAVEPOINT label_layout"));
                conn_.exec(QStringLiteral("RELEASE SAVEPOINT label_layout"));
            }
        } catch (const std::exception&) {
            // The session is unusable then; the next statement reports it.
        }
        active_ = false;
        conn_.setStatementSavepoints(savepoints_);
    }

    db::Connection& conn_;
    bool own_;
    bool savepoints_;
    bool active_ = false;
};

struct Field {
    int record = 0;     // the record's order: fields of one record make one line
    bool data = false;  // a column of the data query, else a constant
    QString content;
    QString format;
    QVariant width;  // NULL: the value as it is
};

QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool isNumber(Oid t) {
    using namespace db::oid;
    return t == kInt2 || t == kInt4 || t == kInt8 || t == kFloat4 || t == kFloat8 || t == kNumeric || t == kOid;
}

bool isDateTime(Oid t) {
    using namespace db::oid;
    return t == kDate || t == kTimestamp || t == kTimestamptz || t == kTime || t == kTimetz;
}

// The column expression of one field, NULLs padded like any value so the fields after
// them stay in place.
QString fieldExpression(const Field& f, int index, const db::Result& data, db::Params& params) {
    QString value;
    if (!f.data) {
        const QString name = QStringLiteral("C%1").arg(index);
        params.set(name, f.content);
        value = QStringLiteral("CAST(:%1 AS text)").arg(name);
    } else {
        const int c = data.columnIndex(f.content.trimmed());
        // An unknown column makes the formatted statement fail, as a wrong name would.
        const QString column = QStringLiteral("q.") + quoteIdentifier(c >= 0 ? data.columnName(c) : f.content);
        const Oid type = c >= 0 ? data.columnOid(c) : db::oid::kText;
        const bool formatted = !f.format.trimmed().isEmpty();
        QString fmt;
        if (formatted) {
            const QString name = QStringLiteral("F%1").arg(index);
            params.set(name, f.format);
            fmt = QStringLiteral(":%1").arg(name);
        }
        if (isNumber(type) && formatted)
            value = QStringLiteral("trim(translate(to_char(%1, %2), '.,', ',.'))").arg(column, fmt);
        else if (isDateTime(type) && formatted)
            value = QStringLiteral("to_char(%1, %2)").arg(column, fmt);
        else
            value = QStringLiteral("CAST(%1 AS text)").arg(column);
        value = QStringLiteral("coalesce(%1, '')").arg(value);
    }
    if (db::isNullValue(f.width)) return value;
    const QString name = QStringLiteral("W%1").arg(index);
    params.set(name, f.width.toInt());
    return QStringLiteral("rpad(%1, CAST(:%2 AS integer))").arg(value, name);
}

constexpr const char* kQueryCanceled = "57014";

QByteArray lineOf(const QString& text) { return text.trimmed().toUtf8() + '\n'; }

}  // namespace

QString LabelLayout::timedOut(int timeoutMs) {
    return tr("A consulta do Layout de etiqueta excedeu o tempo limite de %1 segundos. Nada foi impresso.")
        .arg(timeoutMs / 1000.0, 0, 'g', 3);
}

LabelOutcome LabelLayout::build(db::Connection& conn, const QVariant& company, const QVariant& productCode,
                                int timeoutMs) {
    LabelOutcome out;
    const db::Result layout = conn.query(QStringLiteral("/*PRG# 7174*/ select p.id_layout_exp, l.ativo\n"
                                                        "  from tavix_pcp.parametros p\n"
                                                        "  left join tavix_ven.layout_exp l\n"
                                                        "    on l.id_layout_exp = p.id_layout_exp\n"
                                                        " where p.codigo_empresa = :EMPRESA"),
                                         {{QStringLiteral("EMPRESA"), company}});
    const QVariant layoutId = layout.rowCount() ? layout.value(0, 0) : QVariant();
    if (layout.rowCount() == 0 || layout.value(0, 1).toInt() != 1) {
        out.error = tr("O Layout (") + (layoutId.isValid() ? layoutId.toString() : QString()) +
                    tr(") encontra-se inativo! Por favor, verifique! ");
        return out;
    }
    const db::Result file = conn.query(QStringLiteral("select descricao, sql from tavix_ven.layout_exp\n"
                                                      " where id_layout_exp = :ID and ativo = 1"),
                                       {{QStringLiteral("ID"), layoutId}});
    if (file.rowCount() == 0) return out;
    const QString description = file.text(0, 0);
    const QString layoutSql = file.text(0, 1);
    const QString paramsMissing =
        tr("O Layout informado não possui os parametros necessários para este processo. Por favor verifique.");
    // The data query takes the product and nothing else the program could give it.
    const db::CompiledSql compiled = db::compileParams(layoutSql.toStdString());
    if (compiled.indexOf("CODIGO_PRODUTO") < 0 || compiled.names.size() != 1) {
        out.error = paramsMissing;
        return out;
    }

    std::vector<Field> fields;
    const db::Result rows = conn.query(QStringLiteral("select r.ordem, c.tipo, c.conteudo, c.formato, c.tamanho\n"
                                                      "  from tavix_ven.layout_exp_registro r\n"
                                                      "  join tavix_ven.layout_exp_campo c\n"
                                                      "    on c.id_layout_exp_registro = r.id_layout_exp_registro\n"
                                                      " where r.id_layout_exp = :ID\n"
                                                      " order by r.ordem, c.ordem"),
                                       {{QStringLiteral("ID"), layoutId}});
    for (int r = 0; r < rows.rowCount(); ++r)
        fields.push_back({rows.value(r, 0).toInt(), rows.text(r, 1) == QLatin1String("V"), rows.text(r, 2),
                          rows.text(r, 3), rows.value(r, 4)});

    const db::Params product{{QStringLiteral("codigo_produto"), productCode}};
    ReadOnlyScope scope(conn, timeoutMs);
    db::Result data;
    try {
        data = conn.query(layoutSql, product);
    } catch (const db::Error& e) {
        out.error = e.sqlstate() == kQueryCanceled ? timedOut(timeoutMs) : paramsMissing;
        return out;
    }
    if (data.rowCount() == 0) {
        out.error = tr("Nenhuma etiqueta impressa: a consulta do Layout não retornou dados para o produto ") +
                    productCode.toString() + QStringLiteral(".");
        return out;
    }

    db::Params params = product;
    QStringList columns;
    for (size_t i = 0; i < fields.size(); ++i) columns << fieldExpression(fields[i], static_cast<int>(i), data, params);
    const QString formattedSql =
        (columns.isEmpty() ? QStringLiteral("SELECT NULL")
                           : QStringLiteral("SELECT ") + columns.join(QStringLiteral(",\n       "))) +
        QStringLiteral("\n  FROM (") + layoutSql + QStringLiteral("\n) q");
    db::Result formatted;
    try {
        formatted = conn.query(formattedSql, params);
    } catch (const db::Error& e) {
        out.error = e.sqlstate() == kQueryCanceled
                        ? timedOut(timeoutMs)
                        : tr("Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : ") + description +
                              QStringLiteral("'!'");
        return out;
    }

    // One row is one label; the fields of one record make one line.
    for (int r = 0; r < formatted.rowCount(); ++r) {
        QByteArray label;
        if (fields.empty()) {
            label = lineOf({});
        } else {
            QString line;
            for (size_t i = 0; i < fields.size(); ++i) {
                if (i > 0 && fields[i].record != fields[i - 1].record) {
                    label += lineOf(line);
                    line.clear();
                }
                line += formatted.text(r, static_cast<int>(i));
            }
            label += lineOf(line);
        }
        out.labels << label;
    }
    return out;
}

}  // namespace labels
