#pragma once
// The application object, the suite's database session as an ERP user, and
// small helpers for looking at printed output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>

#include "db/Connection.h"

namespace rpttest {

QApplication& app();

// A session of PLANEJADOR on the suite's database, after the module's role switch.
std::unique_ptr<db::Connection> connectPlanner();

// Where pictures and PDFs of this run go (kept for a person to look at).
QString outputDir();

// The text of a PDF as pdftotext -layout gives it.
QString pdfText(const QString& pdfFile);

}  // namespace rpttest
