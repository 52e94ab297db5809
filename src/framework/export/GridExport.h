#pragma once
// Export of a grid to a spreadsheet file, chosen by the user.

#include <QString>
#include <functional>

class QTableView;
class QWidget;

namespace fw {

// Asks for the file ("" when cancelled, or when the user would not replace an existing file).
QString AskExportFileName(QWidget* parent = nullptr);
// Asks for a file and writes the grid to it: .xls (Excel 97-2003) or .xlsx by
// the extension; any other extension throws "Extensão de arquivo não suportada!".
void ExportGridToExcel(QTableView* grid);
// Writes without asking (the same rules for the extension).
void exportGridToFile(QTableView* grid, const QString& fileName);

// The save dialog: the chosen name or "" when cancelled. Tests replace it.
using SaveFileDialog =
    std::function<QString(QWidget* parent, const QString& title, const QString& filter, const QString& defaultSuffix)>;
void setSaveFileDialog(SaveFileDialog dialog);

}  // namespace fw
