/*
 * Prepares order 880101 in the database and drives the scheduling screen, the order editor and the
 * item dialog through their own buttons. SetUp clears and rewrites the order before the base
 * fixture starts, then lists and selects it. The helpers nest: the editor is opened first, and the
 * item dialog is opened from inside it. Each level registers its handler before the click that
 * opens the window, and closes what the case left open. Messages raised by that closing are taken
 * off the shared list, so a case sees its own.
 */
#include "ItemDialogFixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QToolButton>

#include "framework/core/Guard.h"

namespace itemdialogtest {

void ItemDialogTest::SetUp() {
    // Items are typed here, not taken from a mix of cuts.
    exec("update tavix_pcp.linha_producao set utiliza_mix_corte = 0 where id_linha_producao = 1");
    // Labels are found through the order's items, so they go while those rows still exist.
    exec(
        "delete from tavix_pcp.impressao_etiqueta_interna where id_item_tabela_pcp in "
        "(select id_item_tabela_pcp from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101)");
    exec("delete from tavix_pcp.lote_entrada where id_tabela_pcp = 880101");
    exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880101");
    exec("delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880101");
    exec("delete from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 880101");
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101");
    exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880101");
    // With liberado 0 the order takes new items. A case that needs it released updates the row and
    // lists again.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, operacao, origem, descricao, "
        "data_programacao, data_abertura, id_linha_producao, turno1, turno2, liberado, prioridade) values "
        "(880101, 1, 'A', 'P', 'P', 'itens do dialogo', date_trunc('day', localtimestamp), "
        "date_trunc('day', localtimestamp), 1, 1, 0, 0, 1)");
    // The order row already exists here, so an override may refer to it.
    plant();
    EditorTest::SetUp();
    selectLine(kLine);
    listProgrammed();
    selectOrder(kOrder);
}

void ItemDialogTest::inEditor(const std::function<void()>& act) {
    selectOrder(kOrder);
    whenModal([&](QWidget*) {
        act();
        if (editor->isVisible()) {
            // The count before the click tells whether leaving asked anything: from 1 to 2
            // messages one is dropped, from 1 to 1 the case's own message stays.
            const size_t shown = messages->shown.size();
            messages->answers = {fw::Answer::No};
            editor->B_Sair->click();
            messages->answers.clear();
            if (messages->shown.size() > shown) messages->shown.pop_back();
        }
    });
    screen->B_Altera->click();
}

void ItemDialogTest::inDialog(QToolButton* button, const Act& act) {
    whenModal([&](QWidget* w) {
        ASSERT_EQ(w, dialog());
        act(*dialog());
        leaveWithoutSaving(*dialog());
    });
    // A disabled button ignores click(), and the act would then be skipped without a failure.
    ASSERT_TRUE(button->isEnabled());
    button->click();
}

void ItemDialogTest::inNewItem(const Act& act) {
    auto* tab = editor->findChild<items::ItemsTab*>();
    ASSERT_NE(tab, nullptr);
    inDialog(tab->b_addItem, act);
}

void ItemDialogTest::inItem(double id, const Act& act) {
    // locate also makes the item the current row, the one the change button opens.
    ASSERT_TRUE(editor->itemsOfOrder()->Q_ItemTabelaPCP.locate(QStringLiteral("ID_ITEM_TABELA_PCP"), id))
        << "item " << id << " not listed";
    auto* tab = editor->findChild<items::ItemsTab*>();
    ASSERT_NE(tab, nullptr);
    inDialog(tab->b_modificaItem, act);
}

void ItemDialogTest::leaveWithoutSaving(TF_ProgramacaoOrdemProducaoDetalheItem& d) {
    if (!d.isVisible()) return;
    // "Dados alterados. Deseja gravar o registro?": no.
    const size_t shown = messages->shown.size();
    messages->answers = {fw::Answer::No};
    d.B_Sair->click();
    messages->answers.clear();
    // The closing question is the fixture's, not the case's.
    if (messages->shown.size() > shown) messages->shown.pop_back();
}

// Key events are used because setText() does not emit textEdited. An empty text leaves the field
// cleared.
void ItemDialogTest::type(QLineEdit* e, const QString& text) {
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

void ItemDialogTest::typeAndLeave(TF_ProgramacaoOrdemProducaoDetalheItem& d, QLineEdit* e, const QString& text) {
    type(e, text);
    // The exit check runs as the focus leaves for a field that is sure to take it.
    d.DBMemo1->setFocus(Qt::TabFocusReason);
    // Without an active window the focus does not move: the check runs as the window would
    // run it (a refusal shows its message and is dropped there).
    if (!d.DBMemo1->hasFocus()) fw::guarded([&] { d.runExit(e); });
}

void ItemDialogTest::storedItem(double id, const std::string& extraColumns, const std::string& extraValues) {
    // The extra strings continue the lists, so each starts with a comma and both need the same
    // number of entries. The id passes through long long because to_string of a double would add
    // decimals.
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, id_processo, situacao, quantidade_produzir, tipo_unidade_medida, prioridade_producao, "
        "id_idioma, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso" +
        extraColumns + ") values (" + std::to_string(static_cast<long long>(id)) +
        ", 880101, 1, 1, 101, 'A', 100, 'P', 1, 1, 1, 10, 10, 30" + extraValues + ")");
}

}  // namespace itemdialogtest
