// The error dialog: the user text from the database, the copy of the
// technical information, the accounting-inconsistency path and the faults
// that used to leave the user without any message.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include "ReportsApp.h"
#include "db/DataSet.h"
#include "db/Error.h"
#include "framework/core/Guard.h"
#include "framework/errors/TF_Erro.h"
#include "framework/errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/errors/TechnicalMessage.h"
#include "framework/report/ReportEnvironment.h"

namespace {

struct Shown {
    QString objectName;
    QString memo;
    int rows = -1;
};

class ErrorDialog : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        conn = rpttest::connectPlanner();
        fw::ReportEnvironment env;
        env.connection = [this] { return conn.get(); };
        env.currentCompanyName = [] { return QStringLiteral("Frigorífico de Teste"); };
        fw::setReportEnvironment(env);
        dialog = std::make_unique<TF_Erro>();
        dialog->setShowModal([this](QDialog& d) {
            Shown s;
            s.objectName = d.objectName();
            if (auto* e = qobject_cast<TF_Erro*>(&d)) s.memo = e->Memo1->toPlainText();
            if (auto* f = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&d))
                s.rows = f->Q_Inconsistencia().recordCount();
            d.show();
            d.grab().save(rpttest::outputDir() + QLatin1Char('/') + d.objectName() + QStringLiteral(".png"));
            d.hide();
            shown.push_back(s);
            return static_cast<int>(QDialog::Accepted);
        });
    }
    void TearDown() override {
        dialog.reset();
        fw::setReportEnvironment({});
    }

    QString translated(const QString& raw) {
        return conn->scalar(QStringLiteral("select pkg_erro.mensagem_erro(:M)"), {{QStringLiteral("M"), raw}})
            .toString();
    }
    int tableRows() {
        return conn->scalar(QStringLiteral("select count(*) from tavix_fis.inconsistencia_contabilizacao")).toInt();
    }
    int pendingRows() {
        return conn->scalar(QStringLiteral("select count(*) from pkg_inconsistencia_contabil.pendentes()")).toInt();
    }
    void registerInconsistency(const QString& chave, const QString& descricao) {
        conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.registra_inconsistencia(1, "
                                  "'2024-03-05 10:00:00', :C, 'NF', :D, :E)"),
                   {{QStringLiteral("C"), chave},
                    {QStringLiteral("D"), QStringLiteral("DOC-") + chave},
                    {QStringLiteral("E"), descricao}});
    }
    std::exception_ptr failurePosting() {
        try {
            conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.falha_contabilizacao('Lançamento sem conta')"));
        } catch (...) {
            return std::current_exception();
        }
        return {};
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<TF_Erro> dialog;
    std::vector<Shown> shown;
};

TEST_F(ErrorDialog, ShowsTheDatabasesTextOfARealUniqueViolationAndCopiesBothTexts) {
    conn->exec(QStringLiteral("create temporary table t_unico (id int constraint uk_t_unico_id unique)"));
    conn->exec(QStringLiteral("insert into t_unico values (1)"));
    std::exception_ptr error;
    try {
        conn->exec(QStringLiteral("insert into t_unico values (1)"));
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), "23505");
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    const QString raw = fw::errorText(error);
    dialog->Translate(error);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "F_Erro");
    const QString expected = translated(raw);
    EXPECT_NE(expected, raw);
    EXPECT_TRUE(expected.startsWith(QStringLiteral("Registro já cadastrado"))) << expected.toStdString();
    EXPECT_EQ(shown[0].memo, expected);
    EXPECT_EQ(dialog->sMensagemTecnica, raw);

    dialog->Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("****** Mensagem Exibida ******\r\n") + expected +
                                                     QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\n") +
                                                     raw);
}

TEST_F(ErrorDialog, ClipboardKeepsEveryLineOfAMultiLineMessageWithCrLf) {
    dialog->Translate(QStringLiteral("primeira linha\nsegunda linha"));
    EXPECT_EQ(dialog->technicalInformation(),
              QStringLiteral("****** Mensagem Exibida ******\r\nprimeira linha\r\nsegunda linha\r\n\r\n"
                             "****** Mensagem Técnica ******\r\nprimeira linha\r\nsegunda linha"));
}

TEST_F(ErrorDialog, AFailingTranslationStillShowsTheRawMessage) {
    // A statement failing outside the statement savepoints leaves the
    // session's transaction aborted: the translation query fails too.
    conn->setStatementSavepoints(false);
    conn->startTransaction();
    std::exception_ptr error;
    try {
        conn->exec(QStringLiteral("select 1 / 0"));
    } catch (...) {
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    dialog->Translate(error);
    conn->rollback();
    conn->setStatementSavepoints(true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].memo, QStringLiteral("division by zero"));
    EXPECT_EQ(dialog->sMensagemTecnica, QStringLiteral("division by zero"));
}

TEST_F(ErrorDialog, WithoutASessionTheRawMessageIsShown) {
    fw::setReportEnvironment({});
    dialog->Translate(QStringLiteral("falha qualquer"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].memo, QStringLiteral("falha qualquer"));
}

TEST_F(ErrorDialog, TechnicalMessageNeverCarriesCredentials) {
    const struct {
        const char* raw;
        const char* technical;
    } cases[] = {
        {"connection to server failed: password=segredo host=x", "connection to server failed: password=*** host=x"},
        {"could not connect: PASSWORD = 'se gredo'", "could not connect: PASSWORD = ***"},
        {"bad uri postgresql://PLANEJADOR:segredo@localhost/erp", "bad uri postgresql://PLANEJADOR:***@localhost/erp"},
        {"duplicate key value violates unique constraint \"pk_x\"",
         "duplicate key value violates unique constraint \"pk_x\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::technicalMessage(QString::fromUtf8(c.raw)), QString::fromUtf8(c.technical)) << c.raw;
    fw::setReportEnvironment({});
    dialog->Translate(QStringLiteral("falhou: password=segredo"));
    EXPECT_FALSE(dialog->technicalInformation().contains(QStringLiteral("segredo")));
    EXPECT_FALSE(dialog->Memo1->toPlainText().contains(QStringLiteral("segredo")));
}

TEST_F(ErrorDialog, SilentAbortShowsNothing) {
    dialog->Translate(std::make_exception_ptr(db::Abort()));
    EXPECT_TRUE(shown.empty());
}

TEST_F(ErrorDialog, EnterInTheMessageClosesTheDialog) {
    dialog->setShowModal([](QDialog& d) {
        d.show();
        auto* e = static_cast<TF_Erro&>(d).Memo1;
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        return d.result();
    });
    dialog->Translate(QStringLiteral("x"));
}

TEST_F(ErrorDialog, AccountingFailureListsItsInconsistenciesAndEmptiesTheTable) {
    registerInconsistency(QStringLiteral("A1"), QStringLiteral("Conta contábil não encontrada para o produto 10011"));
    registerInconsistency(QStringLiteral("A2"), QStringLiteral("Centro de custo inativo"));
    auto error = failurePosting();
    ASSERT_TRUE(error);
    EXPECT_TRUE(fw::errorText(error).startsWith(QStringLiteral("CTB_ONLINE")));
    dialog->Translate(error);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "F_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(shown[0].rows, 2);
    EXPECT_EQ(tableRows(), 0);
    EXPECT_EQ(pendingRows(), 0);
}

TEST_F(ErrorDialog, MarkerAnywhereInTheMessageTakesTheListPath) {
    registerInconsistency(QStringLiteral("B1"), QStringLiteral("Histórico padrão ausente"));
    dialog->Translate(QStringLiteral("ERRO ao contabilizar (CTB_ONLINE) nota 55"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "F_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(shown[0].rows, 1);
    EXPECT_EQ(tableRows(), 0);
}

TEST_F(ErrorDialog, AccountingFailureWithoutRowsShowsTheNormalDialog) {
    dialog->Translate(QStringLiteral("CTB_ONLINE: nada registrado"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "F_Erro");
    EXPECT_EQ(shown[0].memo, QStringLiteral("CTB_ONLINE: nada registrado"));
    EXPECT_EQ(tableRows(), 0);
}

TEST_F(ErrorDialog, TableIsEmptiedEvenWhenTheListFails) {
    registerInconsistency(QStringLiteral("C1"), QStringLiteral("Falha"));
    dialog->setShowModal([](QDialog&) -> int { throw std::runtime_error("janela falhou"); });
    dialog->Translate(QStringLiteral("CTB_ONLINE"));
    EXPECT_EQ(tableRows(), 0);
    EXPECT_EQ(pendingRows(), 0);
}

}  // namespace
