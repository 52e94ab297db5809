/*
 * Turns plain order values into an open dataset built without a connection, so a test states just
 * the values that matter to its case. Rows keep the order of the vector, row 0 being the first
 * entry, which is how tests address cards. The caller owns the result and must keep it alive while
 * a data source points at it.
 */
#pragma once
// In-memory order lists with the columns the planner and its colour rule read.

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "db/DataSet.h"
#include "db/Values.h"

namespace plannertest {

struct Order {
    int id = 0;
    QDate day{};  // invalid: no programming date
    int lane = 0;
    QString description = QStringLiteral("Desossa traseiro");
    int mother = 0;
    QString released = QStringLiteral("1");
    int processed = 0;
    QDate closed{};
    QString state = QStringLiteral("A");
};

// A non-zero mother changes the prefix, and the description is cut to 60 characters. Lines end in
// CR LF here, while the planner test expects the card text with plain line feeds.
inline QString cardText(const Order& o) {
    return (o.mother ? QStringLiteral("OP Mãe: ") : QStringLiteral("OP: ")) + QString::number(o.id) +
           QStringLiteral("\r\nProcesso: Desossa\r\n\r\n") + o.description.left(60);
}

inline std::unique_ptr<db::DataSet> orderList(const std::vector<Order>& orders) {
    auto ds = std::make_unique<db::DataSet>(nullptr, QStringLiteral("MainTable"));
    ds->addFieldDef(QStringLiteral("ID_TABELA_PCP"), db::FieldType::Integer);
    ds->addFieldDef(QStringLiteral("DATA_PROGRAMACAO"), db::FieldType::DateTime);
    ds->addFieldDef(QStringLiteral("CAMPO_RESOURCE"), db::FieldType::LargeInt);
    ds->addFieldDef(QStringLiteral("NUMERO_DESCRICAO_OP"), db::FieldType::Text);
    ds->addFieldDef(QStringLiteral("TABELA_MAE"), db::FieldType::Integer);
    ds->addFieldDef(QStringLiteral("LIBERADO"), db::FieldType::Text, 1);
    ds->addFieldDef(QStringLiteral("processado"), db::FieldType::Float);
    ds->addFieldDef(QStringLiteral("DATA_FECHAMENTO"), db::FieldType::DateTime);
    ds->addFieldDef(QStringLiteral("SITUACAO"), db::FieldType::Text, 1);
    ds->open();
    for (const Order& o : orders) {
        ds->append();
        ds->fieldByName(QStringLiteral("ID_TABELA_PCP")).setValue(o.id);
        // An invalid date leaves the column unset, and such a row gets no card.
        if (o.day.isValid())
            ds->fieldByName(QStringLiteral("DATA_PROGRAMACAO")).setValue(db::wallClock(o.day, QTime(0, 0)));
        ds->fieldByName(QStringLiteral("CAMPO_RESOURCE")).setValue(o.lane);
        ds->fieldByName(QStringLiteral("NUMERO_DESCRICAO_OP")).setValue(cardText(o));
        ds->fieldByName(QStringLiteral("TABELA_MAE")).setValue(o.mother);
        ds->fieldByName(QStringLiteral("LIBERADO")).setValue(o.released);
        ds->fieldByName(QStringLiteral("processado")).setValue(o.processed);
        if (o.closed.isValid())
            ds->fieldByName(QStringLiteral("DATA_FECHAMENTO")).setValue(db::wallClock(o.closed, QTime(10, 30)));
        ds->fieldByName(QStringLiteral("SITUACAO")).setValue(o.state);
        ds->post();
    }
    // Settles the appended rows, so updatesPending() reports only what a test changes afterwards.
    ds->commitUpdates();
    // Appending leaves the cursor on the last row, so it is put back on row 0.
    ds->first();
    return ds;
}

}  // namespace plannertest
