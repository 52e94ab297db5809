#pragma once
// Sessions of the demo users on the suite's database, and the fixture table of cuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ErpSession.h"
#include "QtTestApp.h"
#include "TestDatabase.h"
#include "WhenModal.h"
#include "db/Connection.h"

namespace formstest {

inline std::unique_ptr<db::Connection> session(const std::string& user = "PLANEJADOR") {
    return testsupport::erpSession(user);
}

// A fresh table of cuts: 1 Picanha, 2 Alcatra, 3 Contra-filé d'ouro, 4 Maminha (no weight).
inline void resetCuts() {
    auto su = testsupport::TestDatabase::instance().connectSuper();
    testsupport::exec(su.get(),
                      "drop table if exists tavix_pcp.h7_corte;"
                      "create table tavix_pcp.h7_corte (id_corte numeric primary key, descricao varchar(40) not null "
                      "check (descricao <> 'PROIBIDO'), peso numeric, data_corte timestamp(0));"
                      "grant all on tavix_pcp.h7_corte to \"TAVIX_USER\";"
                      "insert into tavix_pcp.h7_corte values "
                      "(1, 'Picanha', 10.5, '2024-05-01 08:00'), (2, 'Alcatra', 20, '2024-05-31 17:30'),"
                      "(3, 'Contra-filé d''ouro', 30, '2024-06-01 00:00'), (4, 'Maminha', null, '2024-04-30 23:59')");
}

inline std::string superScalar(const std::string& sql) {
    auto su = testsupport::TestDatabase::instance().connectSuper();
    return testsupport::scalar(su.get(), sql);
}

using testsupport::whenModal;

}  // namespace formstest
