/*
 * Builds an open in-memory dataset of numbered orders, so that data-aware code can be tested
 * without a database. The application object comes first, the fields are defined before the
 * dataset opens, and the records are then posted one by one. The caller owns the result, which
 * stands on its first record.
 */
#pragma once
// The suite's in-memory data, on the test executable's application object.
#include <gtest/gtest.h>

#include "QtTestApp.h"
#include "db/DataSet.h"

namespace fwtest {

// An in-memory order list: ID, DESCRICAO, LINHA, PESO, LIBERADO, DATA.
inline std::unique_ptr<db::DataSet> orders(int n = 6) {
    testsupport::qtApp();
    auto ds = std::make_unique<db::DataSet>(nullptr, "MainTable");
    ds->addFieldDef("ID", db::FieldType::Integer);
    ds->addFieldDef("DESCRICAO", db::FieldType::Text, 40);
    ds->addFieldDef("LINHA", db::FieldType::Text, 10);
    ds->addFieldDef("PESO", db::FieldType::Float);
    ds->addFieldDef("LIBERADO", db::FieldType::SmallInt);
    ds->addFieldDef("DATA", db::FieldType::Date);
    ds->open();
    for (int i = 0; i < n; ++i) {
        ds->append();
        ds->fieldByName("ID").setValue(i + 1);
        ds->fieldByName("DESCRICAO").setValue(QStringLiteral("Ordem %1").arg(i + 1));
        // Alternates with LIBERADO: record 1 is "Abate" with 0, record 2 "Desossa" with 1.
        ds->fieldByName("LINHA").setValue(i % 2 ? "Desossa" : "Abate");
        ds->fieldByName("PESO").setValue(1000.5 * (i + 1));
        ds->fieldByName("LIBERADO").setValue(i % 2);
        // The day is 1 + i, so dates are valid for up to 31 records.
        ds->fieldByName("DATA").setValue(QDate(2024, 5, 1 + i));
        ds->post();
    }
    // Leaves no pending inserts, so a test sees only its own changes.
    ds->commitUpdates();
    ds->first();
    return ds;
}

}  // namespace fwtest
