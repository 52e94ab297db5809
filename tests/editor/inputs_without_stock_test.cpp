// "Insumos Sem Estoque": the rows a close left in its transaction's work table are read by
// the caller inside that transaction (only the order's kept inputs), survive the rollback
// in the dialog, and show their difference.
#include <QTableView>

#include "EditorSession.h"
#include "ErpSession.h"
#include "db/Values.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

namespace {

using Dialog = TF_ProgramacaoOrdemProducaoInsumosSemEstoque;

// Covers a static query that picks the order's kept inputs out of a transaction's work table, and
// the dialog that lists them. The query needs the connection whose transaction filled the table.
// Its result is a plain list that is handed to setRows once that transaction is gone, and setRows
// answers whether there is anything to show.
class InputsWithoutStock : public hosttest::ModuleTest {};

TEST_F(InputsWithoutStock, OnlyTheOrdersKeptInputsAreListedAfterTheRollback) {
    // Clears rows a run may have left behind when a failed assertion returned before the cleanup
    // at the end.
    testsupport::exec(admin(),
                      "delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 901 "
                      "and id_item_tabela_pcp_insumo > 88040000");
    testsupport::exec(admin(),
                      "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, "
                      "codigo_material, origem, descartar) values (88040001, 901, 20001, 'M', 0), "
                      "(88040002, 901, 20002, 'M', 1)");
    auto conn = testsupport::erpSession();
    conn->startTransaction();
    // One row per case: 20001 is kept by order 901, 20002 is discarded there, and 20009 is not
    // among its inputs.
    conn->exec(QStringLiteral(
        "insert into tavix_pcp.temp_item_consumo_sem_estoque (codigo_material, descricao, codigo_unidade_medida, "
        "codigo_almoxarifado, qtde, qtde_estoque) values "
        "(20001, 'CAIXA', 'UN', 105, 10, 12.5), (20002, 'CAIXA EXP', 'UN', 105, 3, 1), "
        "(20009, 'BANDEJA', 'UN', 105, 4, 0)"));
    // Must run before the rollback, which empties the work table.
    const QList<InputWithoutStock> rows = Dialog::VerificaInsumosSemEstoqueDescartar(*conn, QStringLiteral("901"));
    conn->rollback();
    EXPECT_EQ(
        db::toNumber(conn->scalar(QStringLiteral("select count(*) from tavix_pcp.temp_item_consumo_sem_estoque"))), 0);

    Dialog d;
    EXPECT_TRUE(d.setRows(rows));
    ASSERT_EQ(d.rowCount(), 1) << "a discarded input and a material the order does not use are left out";
    const db::DataSet& list = d.list();
    EXPECT_EQ(db::toNumber(list.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()), 20001);
    // Stock minus quantity: 12.5 - 10 = 2.5.
    EXPECT_DOUBLE_EQ(db::toNumber(list.fieldByName(QStringLiteral("DIFERENCA")).value()), 2.5);
    // The grid shows the same value as text, with a decimal comma and five places.
    EXPECT_EQ(d.cxGridInsumos->model()->index(0, 6).data().toString(), QStringLiteral("2,50000"));
    testsupport::exec(admin(),
                      "delete from tavix_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo "
                      "in (88040001, 88040002)");
}

TEST_F(InputsWithoutStock, AnEmptyListExportsNothing) {
    fw::ScopedScriptedMessages messages;
    Dialog d;
    EXPECT_FALSE(d.setRows({}));
    d.btnExportaExcelClick();  // no file is asked for
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
