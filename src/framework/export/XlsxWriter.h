#pragma once
// The Office Open XML workbook (.xlsx), written by libxlsxwriter.

#include <QString>

#include "SheetData.h"

namespace fw::xls {

// Throws std::runtime_error with the library's reason when the file cannot be written.
void writeXlsx(const Sheet& sheet, const QString& fileName);

}  // namespace fw::xls
