// "Programação Ordem Produção - Encerramento": the dialog opens on the server's date with
// "Finalizado" chosen, lists the endings it is given, and tells its caller what to end or
// delete; it stays open after each action.
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include "EditorSession.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"

namespace {

using Dialog = TF_ProgramacaoOrdemProducaoDetalheEncerrar;

class PartialEnding : public hosttest::ModuleTest {};

TEST_F(PartialEnding, AsksAndStaysOpenAfterEachAction) {
    fw::ScopedScriptedMessages messages;
    Dialog d;
    // The dialog takes its opening date from this field, so it is set before exec; the test later
    // expects 3 December in the date edit.
    d.serverDate = QDate(2026, 12, 3);
    // The two endings differ in kind, "E" and "F", and this one has no closing time or closing
    // user, so both kind texts and the empty case are listed.
    const OrderEnding first{
        71, QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QStringLiteral("PLANEJADOR"), QStringLiteral("E"), {}, {}};
    const OrderEnding second{72,
                             QDateTime(QDate(2026, 12, 2), QTime(0, 0)),
                             QStringLiteral("SUPERVISOR"),
                             QStringLiteral("F"),
                             QDateTime(QDate(2026, 12, 2), QTime(18, 0)),
                             QStringLiteral("SUPERVISOR")};
    d.setEndings({first, second});
    // Both callbacks append to the same list, so the final comparison checks the order of the
    // actions as well as their arguments.
    QStringList asked;
    d.onEncerrar = [&](const QDate& date, const QString& tipo) {
        asked << date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + tipo;
    };
    d.onExcluir = [&](const OrderEnding& e) { asked << QStringLiteral("excluir %1").arg(e.id); };
    QDate opened;
    QString firstKind;
    bool openAfterActions = false;
    // Registered before exec, which blocks until the dialog closes. The values are copied out here
    // and compared afterwards.
    testsupport::whenModal([&](QWidget*) {
        opened = d.edtDataEncerramento->date();
        firstKind = d.tipoEncerramento();
        d.btnEncerrar->click();
        // Changes the kind from "F" to "E"; with the new date below, the second request reads
        // "04/12/2026 E".
        d.rbElaboracao->setChecked(true);
        d.edtDataEncerramento->setDate(QDate(2026, 12, 4));
        d.btnEncerrar->click();
        // Row 0 is the first ending passed to setEndings, so the deletion is asked for id 71.
        d.grdEncerramento->selectRow(0);
        d.btnExcluir->click();
        // Read before B_Sair closes the dialog, as it would be false afterwards.
        openAfterActions = d.isVisible();
        d.B_Sair->click();
    });
    d.exec();
    EXPECT_EQ(opened, QDate(2026, 12, 3));
    EXPECT_EQ(firstKind, QStringLiteral("F"));
    EXPECT_TRUE(openAfterActions);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("03/12/2026 F"), QStringLiteral("04/12/2026 E"),
                                  QStringLiteral("excluir 71")}));
    const QAbstractItemModel* m = d.grdEncerramento->model();
    // Deleting only told the caller, so both rows are still listed.
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("Finalizado"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Em Elaboração"));
    EXPECT_EQ(m->index(1, 4).data().toString(), QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PartialEnding, DeleteWithoutEndingsAsksNothing) {
    Dialog d;
    d.setEndings({});
    bool asked = false;
    d.onExcluir = [&](const OrderEnding&) { asked = true; };
    // Called directly, without showing the dialog. The callback takes an ending by reference, so
    // with no row to pass it must not be called.
    d.btnExcluirClick();
    EXPECT_FALSE(asked);
}

}  // namespace
