#pragma once
// A small plant of our own beside the demo (ids from 980000 on): a production order with
// raw material and items that cover every printed rule, an offal order whose line takes
// no raw-material block, and an order too long for one page. Sheets are printed to PDF and read back as text.

#include <QString>

#include "HostFixture.h"

namespace sheettest {

// Orders of the fixture.
inline constexpr double kProductionOrder = 980001;  // origem 'P', no sales order of its own
inline constexpr double kOffalOrder = 980002;       // origem 'M', sales order on the order
inline constexpr double kLongOrder = 980003;        // origem 'T', 70 items: more than one page
inline constexpr double kQuantityOrder = 980004;    // origem 'E', quantities at the edges of the mask

class SheetTest : public hosttest::ModuleTest {
protected:
    static void SetUpTestSuite();
};

// Where the PDFs and pictures of this run go (kept for a person to look at).
QString outputDir();
// Prints the order's sheet to <outputDir>/<name>.pdf and returns the file name.
QString printSheet(double idTabelaPcp, const QString& name);
// The text of a PDF as `pdftotext -layout` gives it.
QString pdfText(const QString& pdfFile);
// How many pictures the PDF holds (`pdfimages -list`).
int pdfImageCount(const QString& pdfFile);
// Page 1 of the PDF as <pdf without .pdf>-1.png, for looking at.
void savePagePicture(const QString& pdfFile);

}  // namespace sheettest
