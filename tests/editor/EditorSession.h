#pragma once
// The scheduling screen with its order editor on the suite's database, as a planner
// opens it, and a way to act inside the editor's modal window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "HostFixture.h"
#include "QtTestApp.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "WhenModal.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "framework/core/ScriptedMessages.h"

namespace editortest {

using testsupport::whenModal;

class EditorTest : public hosttest::ModuleTest {
protected:
    void SetUp() override {
        screen = std::make_unique<TF_ProgramacaoOrdemProducao>();
        screen->show();
        editor = screen->F_ProgramacaoOrdemProducaoDetalhe;
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override { screen.reset(); }

    // Superuser statements for fixtures and checks.
    static std::string sql(const std::string& statement) { return testsupport::scalar(admin(), statement); }
    static void exec(const std::string& statement) { testsupport::exec(admin(), statement); }

    // Chooses a line in the screen's selector, as a planner does.
    void selectLine(int id) {
        const int row = screen->Q_Empresa.find(QStringLiteral("id_linha_producao"), {id});
        ASSERT_GE(row, 0) << "line " << id << " is not offered";
        screen->DBLookupComboBox1->setCurrentIndex(row);
        screen->DBLookupComboBox1CloseUp();
        ASSERT_EQ(screen->selectedLine(), id);
    }
    // Lists the programmed orders of the line (the generic ones are listed first on plants that use them).
    void listProgrammed() {
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        screen->B_LocalizaClick();
    }
    // Makes an order the current row of the list.
    void selectOrder(int id) {
        ASSERT_TRUE(screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), id)) << "order " << id << " not listed";
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> screen;
    TF_ProgramacaoOrdemProducaoDetalhe* editor = nullptr;
    fw::ScopedScriptedMessages messages;
};

inline QStringList texts(const fw::ScriptedMessages& m) {
    QStringList out;
    for (const auto& x : m.shown) out << x.text;
    return out;
}

}  // namespace editortest
