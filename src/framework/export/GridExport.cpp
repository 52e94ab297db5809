#include "GridExport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTableView>
#include <stdexcept>

#include "SheetData.h"
#include "XlsWriter.h"
#include "XlsxWriter.h"
#include "framework/core/Messages.h"

namespace fw {
namespace {

// The context of the export's texts in the translation files.
struct GridExport {
    Q_DECLARE_TR_FUNCTIONS(GridExport)
};

SaveFileDialog& saveDialog() {
    static SaveFileDialog d = [](QWidget* parent, const QString& title, const QString& filter, const QString& suffix) {
        QFileDialog dialog(parent, title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        // The replace question is ours, so that it reads the same everywhere.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().first();
    };
    return d;
}

}  // namespace

void setSaveFileDialog(SaveFileDialog dialog) {
    if (dialog) saveDialog() = std::move(dialog);
}

QString AskExportFileName(QWidget* parent) {
    // A name typed without an extension gets ".Null", which the export then refuses.
    const QString name =
        saveDialog()(parent, GridExport::tr("Exportar dados do grid"),
                     QStringLiteral("Excel XLSX (*.xlsx *.XLSX);;Excel XLS (*.xls *.XLS)"), QStringLiteral("Null"));
    if (name.isEmpty()) return {};
    if (QFileInfo::exists(name) &&
        !Messages::yesNo(GridExport::tr("Arquivo já existe. Deseja substituí-lo?"), QString(), parent, Icon::Question))
        return {};
    return name;
}

void exportGridToFile(QTableView* grid, const QString& fileName) {
    const QString ext = QLatin1Char('.') + QFileInfo(fileName).suffix().toUpper();
    if (ext != QLatin1String(".XLS") && ext != QLatin1String(".XLSX"))
        throw std::runtime_error(GridExport::tr("Extensão de arquivo não suportada!").toStdString());
    xls::Sheet sheet = grid ? xls::sheetFromView(*grid) : xls::Sheet();
    if (ext == QLatin1String(".XLS"))
        xls::writeXls(sheet, fileName);
    else
        xls::writeXlsx(sheet, fileName);
}

void ExportGridToExcel(QTableView* grid) {
    const QString name = AskExportFileName(grid ? grid->window() : nullptr);
    if (name.isEmpty()) return;
    exportGridToFile(grid, name);
    Messages::information(GridExport::tr("Exportação do grid concluída."), QString(), grid ? grid->window() : nullptr);
}

}  // namespace fw
