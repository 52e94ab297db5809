// A close or reopen the core refuses is told once the editor shows the stored order again:
// while its message is on screen the screens behind it (the list, the planner) and the
// editor's own controls show the order as stored and as the planner left it in the editor.
#include <QToolButton>

#include "ClosingTabFixture.h"

using namespace closingtabtest;
using editortest::texts;

namespace {

// Notes, when each message is shown, how the editor stands.
class Witness : public fw::MessageSink {
public:
    explicit Witness(TF_ProgramacaoOrdemProducaoDetalhe*& editor) : editor_(editor) {}
    fw::Answer show(const fw::Message& message, QWidget*) override {
        seen << message.text + QStringLiteral(" | editing=%1 line=%2")
                                   .arg(editor_->MainTable->isEditing())
                                   .arg(editor_->b_linha->isEnabled());
        return message.buttons == fw::Buttons::YesNo ? fw::Answer::Yes : fw::Answer::Ok;
    }
    QStringList seen;

private:
    TF_ProgramacaoOrdemProducaoDetalhe*& editor_;
};

class RefusedClose : public ClosingTabTest {
protected:
    void TearDown() override {
        exec("delete from tavix_cst.industrial where id_industrial = 991001");
        ClosingTabTest::TearDown();
    }
};

TEST_F(RefusedClose, TheRefusalIsToldWithTheEditorAsBefore) {
    makeOrder(2);
    exec(
        "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = date_trunc('day', localtimestamp) "
        "where id_tabela_pcp = " +
        id());
    exec(
        "insert into tavix_cst.industrial (id_industrial, id_unidade, data, data_fechamento, usuario_fechamento) "
        "values (991001, 1, current_date, localtimestamp(0), 'CUSTOS')");
    std::unique_ptr<fw::MessageSink> witness = std::make_unique<Witness>(editor);
    auto* w = static_cast<Witness*>(witness.get());
    QString before;
    inEditor(2, [&] {
        before =
            QStringLiteral("editing=%1 line=%2").arg(editor->MainTable->isEditing()).arg(editor->b_linha->isEnabled());
        auto previous = fw::Messages::setSink(std::move(witness));
        editor->B_Fechar->click();
        witness = fw::Messages::setSink(std::move(previous));
    });
    ASSERT_EQ(w->seen.size(), 2) << w->seen.join(QStringLiteral(" || ")).toStdString();
    EXPECT_TRUE(w->seen[1].startsWith(QStringLiteral("A Ordem de Produção não pode ser finalizada")));
    EXPECT_TRUE(w->seen[1].endsWith(before)) << w->seen[1].toStdString() << " / before: " << before.toStdString();
    EXPECT_EQ(state(), "CE");
}

}  // namespace
