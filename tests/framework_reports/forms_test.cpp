// The inconsistency report on paper and the single form's keys.
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "ReportsApp.h"
#include "db/DataSet.h"
#include "framework/errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/preview/TF_Single_Form5.h"
#include "framework/report/Report.h"
#include "framework/report/ReportEnvironment.h"

namespace {

TEST(Inconsistencias, ReportCarriesCompanyPeriodAndTheWholeDescription) {
    testsupport::qtApp();
    auto conn = rpttest::connectPlanner();
    fw::ReportEnvironment env;
    env.connection = [&] { return conn.get(); };
    env.currentCompanyName = [] { return QStringLiteral("FRIGORÍFICO VALE DO CERRADO LTDA"); };
    env.serverDateTime = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 15, 0)); };
    fw::setReportEnvironment(env);

    const QString longText =
        QStringLiteral("Conta contábil de estoque não cadastrada para o grupo do produto. ").repeated(5) +
        QStringLiteral("FINALDADESCRICAO");
    conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.registra_inconsistencia(1, '2024-03-04 08:00:00', "
                              "'K-77', 'NFE', '000123', :D)"),
               {{QStringLiteral("D"), longText}});
    conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.grava_inconsistencia()"));
    {
        TF_ProcessarContabilizacaoInconsistencia form(*conn);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        EXPECT_EQ(form.sPeriodoContabil, QStringLiteral("05/03/2024 a 05/03/2024"));
        ASSERT_EQ(form.reopen(), 1);
        EXPECT_EQ(form.footerText(), QStringLiteral("Total:1"));
        // The grid shows the first 250 characters, the report the whole text.
        const int shown = form.Q_Inconsistencia().fieldIndex(QStringLiteral("DESCRICAO"));
        EXPECT_EQ(form.Q_Inconsistencia().displayTextAt(0, shown).size(), 250);
        const QString pdf = rpttest::outputDir() + QStringLiteral("/inconsistencias.pdf");
        ASSERT_EQ(form.Relatorio().exportPdf(pdf), 1);
        QString text = rpttest::pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Relação Inconsistências Contabilização")));
        EXPECT_TRUE(text.contains(QStringLiteral("FRIGORÍFICO VALE DO CERRADO LTDA")));
        EXPECT_TRUE(text.contains(QStringLiteral("05/03/2024 a 05/03/2024")));
        EXPECT_TRUE(text.contains(QStringLiteral("K-77")));
        EXPECT_TRUE(text.contains(QStringLiteral("000123")));
        EXPECT_TRUE(text.contains(QStringLiteral("FINALDADESCRICAO")));
        EXPECT_TRUE(text.contains(QStringLiteral("Emissão: 05/03/2024 09:15:00")));
        EXPECT_TRUE(text.contains(QStringLiteral("Pag.: 1")));
    }
    conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.zera_inconsistencia()"));
    conn->exec(QStringLiteral("delete from tavix_fis.inconsistencia_contabilizacao"));
    fw::setReportEnvironment({});
}

TEST(SingleForm, EnterMovesOnInAGridItWalksTheColumnsAndEscCloses) {
    testsupport::qtApp();
    TF_Single_Form5 form;
    auto* a = new QLineEdit(&form);
    a->setObjectName(QStringLiteral("a"));
    auto* b = new QLineEdit(&form);
    b->setObjectName(QStringLiteral("b"));
    auto* grid = new QTableView(&form);
    QStandardItemModel model(2, 3);
    grid->setModel(&model);
    form.clientLayout()->addWidget(a);
    form.clientLayout()->addWidget(b);
    form.clientLayout()->addWidget(grid);
    ASSERT_TRUE(testsupport::showActive(&form));
    a->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(a->hasFocus());
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());

    grid->setCurrentIndex(model.index(0, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 0);

    EXPECT_EQ(form.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
