#pragma once
// The Excel 97-2003 workbook (.xls): a BIFF8 workbook stream with one sheet,
// inside a compound file. Small on purpose: texts, numbers and dates, one
// font, no formulas. Throws std::runtime_error when the file cannot be written
// or the sheet exceeds what the format holds (65,536 rows, 256 columns).

#include <QByteArray>
#include <QString>

#include "SheetData.h"

namespace fw::xls {

QByteArray workbookStream(const Sheet& sheet);
QByteArray compoundFile(const QByteArray& workbook);
void writeXls(const Sheet& sheet, const QString& fileName);

}  // namespace fw::xls
