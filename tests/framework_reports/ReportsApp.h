#pragma once
// The suite's database session as an ERP user and small helpers for looking at printed
// output (the application object is the test executable's, see QtTestApp.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>
#include <vector>

#include "QtTestApp.h"
#include "db/Connection.h"

namespace rpttest {

// A session of PLANEJADOR on the suite's database, after the module's role switch.
std::unique_ptr<db::Connection> connectPlanner();

// Where pictures and PDFs of this run go (kept for a person to look at).
QString outputDir();

// The text of a PDF as pdftotext -layout gives it.
QString pdfText(const QString& pdfFile);

// The words of a PDF's first page with their boxes in points from the page's top left
// corner, as pdftotext -bbox gives them.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<PdfWord> pdfWords(const QString& pdfFile);

}  // namespace rpttest
