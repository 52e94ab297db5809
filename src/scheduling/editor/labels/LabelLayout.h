#pragma once
// Identification labels laid out by the company's export layout.
//
// The layout holds a data query (taking :codigo_produto) and, record by record, the
// fields that place its values: constants, and columns of the query padded to a width
// and formatted as numbers or dates. Each row of the query becomes one label, each
// record one line of it. The printer's own command language lives in the constants.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace labels {

struct LabelOutcome {
    QList<QByteArray> labels;  // one per row of the layout's query, each complete
    QString error;             // what went wrong; when set, nothing may be sent
    bool ok() const { return error.isEmpty(); }
};

class LabelLayout {
    Q_DECLARE_TR_FUNCTIONS(LabelLayout)
public:
    // Builds the labels of one product with the layout the planning parameters of
    // `company` name. The layout's statements run read-only and are cancelled after
    // `timeoutMs`, in a savepoint when the session already holds a transaction.
    static LabelOutcome build(db::Connection& conn, const QVariant& company, const QVariant& productCode,
                              int timeoutMs = 30000);

private:
    static QString timedOut(int timeoutMs);
};

}  // namespace labels
