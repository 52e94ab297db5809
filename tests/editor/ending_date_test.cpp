// "Ordem Produção Data Encerramento": the caller's preset date is confirmed (also when it may
// not be changed), and Cancelar confirms nothing.
#include <QDateEdit>
#include <QPushButton>

#include "EditorSession.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

namespace {

using Dialog = TF_ProgramacaoOrdemProducaoDetalheEncerramento;

// Inside the module, as its callers show it.
class EndingDate : public hosttest::ModuleTest {};

TEST_F(EndingDate, TheDateIsConfirmedOrNot) {
    struct Case {
        bool enabled;
        bool cancel;
        bool confirmed;
    };
    for (const Case c : {Case{true, false, true}, Case{false, false, true}, Case{true, true, false}}) {
        fw::ScopedScriptedMessages messages;
        Dialog d;
        d.edtDataEncerramento->setDate(QDate(2028, 2, 29));
        d.edtDataEncerramento->setEnabled(c.enabled);
        d.vConfirma = true;  // a dialog starts unconfirmed whatever it held before
        testsupport::whenModal([&](QWidget*) { (c.cancel ? d.b_cancelar : d.B_Sair)->click(); });
        const int result = d.exec();
        EXPECT_EQ(d.vConfirma, c.confirmed);
        EXPECT_EQ(result, c.confirmed ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(d.edtDataEncerramento->date(), QDate(2028, 2, 29));
        EXPECT_TRUE(messages->shown.empty());
    }
}

}  // namespace
