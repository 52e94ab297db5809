// The print button of the scheduling screen: first the screen's listing, then the sheet
// of the current order, each in the preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QToolButton>

#include "SheetFixture.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "framework/preview/TF_Preview.h"

namespace {

// Prints every preview that shows to a PDF of its own, through the preview's own print button.
class PreviewCatcher : public QObject {
public:
    QStringList files;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* preview = qobject_cast<TF_Preview*>(watched)) {
                const QString file =
                    sheettest::outputDir() + QStringLiteral("/botao_imprime_%1.pdf").arg(files.size() + 1);
                preview->setAskPrinter([file](QPrinter& printer, QWidget*) {
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(file);
                    return true;
                });
                preview->B_ImprimeClick();
                files << file;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

using sheettest::SheetTest;

TEST_F(SheetTest, PrintButtonPreviewsTheListingAndThenTheOrdersSheet) {
    TF_ProgramacaoOrdemProducao screen;
    screen.FormShow();
    const int line = screen.DBLookupComboBox1->findData(QVariant(1.0));
    ASSERT_GE(line, 0);
    screen.DBLookupComboBox1->setCurrentIndex(line);
    screen.DBLookupComboBox1CloseUp();
    screen.PageControl1->setCurrentWidget(screen.TabProgramada);
    screen.cxDatePeriodo->setDate(QDate(2026, 1, 15));
    screen.B_LocalizaClick();
    ASSERT_TRUE(screen.MainTable.locate(QStringLiteral("ID_TABELA_PCP"), sheettest::kProductionOrder));

    PreviewCatcher catcher;
    qApp->installEventFilter(&catcher);
    screen.B_Print->click();
    qApp->removeEventFilter(&catcher);

    ASSERT_EQ(catcher.files.size(), 2);
    const QString sheet = sheettest::pdfText(catcher.files.last());
    EXPECT_TRUE(sheet.contains(QStringLiteral("Programação Produção")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("980001")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Matéria-Prima")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Ilimitado")));
    // The listing of the screen's rows came first.
    const QString listing = sheettest::pdfText(catcher.files.first());
    EXPECT_TRUE(listing.contains(QStringLiteral("980001")));
    EXPECT_FALSE(listing.contains(QStringLiteral("Produtos a Produzir")));
}

}  // namespace
