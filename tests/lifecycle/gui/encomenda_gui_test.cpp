// Production to order on the scheduling screen: what is left to plan, the progress of the
// customer orders in production, and attaching items to an open order of their family.
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "EditorSession.h"
#include "TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "lookup/TF_PesquisaGlobal5.h"

using namespace editortest;

namespace {

constexpr int kOrder = 990901;     // kOrder .. kOrder + 3 on line 9, tomorrow: open, cancelled, released, ended
constexpr int kCustomer = 990911;  // kCustomer .. kCustomer + 5: customer orders of company 2
constexpr int kLine = 9;

std::string n(long id) { return std::to_string(id); }

// The detail lets pending events run while it is made (before it is modal): the act waits for it.
void whenDetail(std::function<void(TF_ProgramacaoOrdemProducaoDetalheEncomenda*)> act, int tries = 200) {
    QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncomenda*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                whenDetail(std::move(act), tries - 1);
            else
                ADD_FAILURE() << "no detail window";
            return;
        }
        act(d);
        d->B_Sair->click();
    });
}

class Encomenda : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        product =
            sql("select p.sequencial_produto from tavix_ven.produto p join tavix_pcp.grupo g on g.id_grupo = "
                "p.id_grupo where p.codigo_empresa = 2 order by p.sequencial_produto limit 1");
        family =
            sql("select g.id_familia from tavix_ven.produto p join tavix_pcp.grupo g on g.id_grupo = p.id_grupo "
                "where p.sequencial_produto = " +
                product);
        exec("delete from tavix_pcp.item_tabela_pcp where sequencial_pedido between " + n(kCustomer) + " and " +
             n(kCustomer + 5));
        exec("delete from tavix_ven.pedido where sequencial_pedido between " + n(kCustomer) + " and " +
             n(kCustomer + 5));
        for (int i = 0; i < 4; ++i) {
            const std::string id = n(kOrder + i);
            exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + id);
            exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id);
            exec(
                "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, "
                "descricao, data_programacao, id_linha_producao, id_familia, liberado, data_encerramento) values (" +
                id + ", 2, '" + (i == 1 ? "X" : "A") + "', 'P', 'P', 'encomenda " + id +
                "', date_trunc('day', localtimestamp) + interval '1 day', " + n(kLine) + ", " + family + ", " +
                (i == 2 ? "1" : "0") + ", " + (i == 3 ? "localtimestamp(0)" : "null") + ")");
        }
        // To plan: 100 each, planned 0 / half / all / more than all.
        const char* plannedBefore[] = {nullptr, "50", "100", "120"};
        for (int i = 0; i < 4; ++i) {
            const std::string c = n(kCustomer + i);
            exec(
                "insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, "
                "situacao_producao, data_entrega) values (" +
                c + ", 2, null, 'A', 'PL', localtimestamp(0))");
            exec(
                "insert into tavix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                "quantidade, tipo_unidade_medida, produto_encomenda) values (" +
                c + "1, " + c + ", " + product + ", 100, 'K', 1)");
            if (plannedBefore[i]) servingItem(kOrder + 2, kCustomer + i, plannedBefore[i], "null");
        }
        // In production: served by two orders (10 + 10 planned, 5 produced); nothing planned.
        for (int i = 4; i < 6; ++i)
            exec(
                "insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, situacao, situacao_producao) "
                "values (" +
                n(kCustomer + i) + ", 2, 'A', 'PR')");
        servingItem(kOrder + 2, kCustomer + 4, "10", "5");
        servingItem(kOrder, kCustomer + 4, "10", "0");
        servingItem(kOrder + 2, kCustomer + 5, "0", "0");
        selectLine(kLine);
        screen->PageControl1->setCurrentWidget(screen->TabProducaoEncomenda);
    }
    void servingItem(int order, int customer, const std::string& planned, const std::string& produced) {
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "sequencial_pedido, quantidade_produzir, quantidade_produzida, tipo_unidade_medida) values "
            "(nextval('tavix_pcp.sq_item_tabela_pcp'), " +
            n(order) + ", " + product + ", " + n(customer) + ", " + planned + ", " + produced + ", 'P')");
    }
    // Customer order -> text of a field, for the rows of this test.
    static QMap<int, QString> column(const db::DataSet& ds, const char* field) {
        QMap<int, QString> out;
        const int key = ds.fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
        const int f = ds.fieldIndex(QLatin1String(field));
        for (int r = 0; r < ds.recordCount(); ++r) {
            const int c = ds.valueAt(r, key).toInt();
            if (c >= kCustomer && c <= kCustomer + 5) out[c] = ds.displayTextAt(r, f);
        }
        return out;
    }

    std::string product, family;
};

TEST_F(Encomenda, WhatIsLeftToPlanAndTheProgressOfTheOrdersInProduction) {
    ASSERT_EQ(screen->PageControl2->currentWidget(), screen->TabPEAProgramar);
    EXPECT_EQ(column(screen->Q_PEAProgramar, "QUANTIDADE"),
              (QMap<int, QString>{{kCustomer, "100,00"}, {kCustomer + 1, "50,00"}}))
        << "planned 0 / half / all / more than all";

    screen->PageControl2->setCurrentWidget(screen->TabPEEmProducao);
    EXPECT_EQ(column(screen->Q_PEEmProducao, "ID_TABELA_PCP"),
              (QMap<int, QString>{{kCustomer + 4, QString::number(kOrder) + "(+)"},
                                  {kCustomer + 5, QString::number(kOrder + 2)}}));
    EXPECT_EQ(column(screen->Q_PEEmProducao, "PERCENTUAL_PRODUZIDO"),
              (QMap<int, QString>{{kCustomer + 4, "25,00"}, {kCustomer + 5, ""}}))
        << "nothing planned: no percentage rather than a division by zero";

    // The production behind a customer order: nothing planned gives no percentage.
    QStringList detail;
    whenDetail([&](TF_ProgramacaoOrdemProducaoDetalheEncomenda* d) {
        db::DataSet& q = d->Q_ProducaoEncomenda;
        for (int r = 0; r < q.recordCount(); ++r)
            detail << q.displayTextAt(r, q.fieldIndex(QStringLiteral("ID_TABELA_PCP"))) + "/" +
                          q.displayTextAt(r, q.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO")));
    });
    screen->DetalheEncomenda(kCustomer + 4);
    EXPECT_EQ(detail, (QStringList{QString::number(kOrder) + "/0,00", QString::number(kOrder + 2) + "/50,00"}));
    detail.clear();
    whenDetail([&](TF_ProgramacaoOrdemProducaoDetalheEncomenda* d) {
        db::DataSet& q = d->Q_ProducaoEncomenda;
        detail << q.displayTextAt(0, q.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO")));
    });
    screen->DetalheEncomenda(kCustomer + 5);
    EXPECT_EQ(detail, QStringList{QString()});

    screen->PageControl2->setCurrentWidget(screen->TabPELiberarExpedicao);
    EXPECT_EQ(column(screen->Q_PELiberarExpedicao, "ID_TABELA_PCP").value(kCustomer + 4),
              QString::number(kOrder) + "(+)");
    screen->btnPELiberarExpedicaoMarcarTodos->click();
    screen->btnPELiberarExpedicaoInverterMarcacao->click();
    EXPECT_EQ(column(screen->Q_PELiberarExpedicao, "SELECIONADO").value(kCustomer + 4), "0");
    screen->btnPELiberarExpedicaoInverterMarcacao->click();
    EXPECT_EQ(column(screen->Q_PELiberarExpedicao, "SELECIONADO").value(kCustomer + 5), "1");
}

TEST_F(Encomenda, TickedItemsGoToAnOpenUnreleasedOrderOfTheirFamily) {
    db::DataSet& list = screen->Q_PEAProgramar;
    for (int c : {kCustomer, kCustomer + 1}) {
        ASSERT_TRUE(list.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c));
        list.edit();
        list.fieldByName(QStringLiteral("SELECIONADO")).setValue(1);
        list.post();
    }
    QStringList offered;
    whenModal([&](QWidget* w) {
        auto* lookup = static_cast<TF_PesquisaGlobal5*>(w);
        db::DataSet& q = lookup->query();
        for (int r = 0; r < q.recordCount(); ++r) offered << q.valueAt(r, 0).toString();
        q.locate(QStringLiteral("OP"), kOrder);
        lookup->B_OKClick();
    });
    screen->btnProgramarEncomenda->click();
    EXPECT_TRUE(offered.contains(QString::number(kOrder)));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(offered.contains(QString::number(kOrder + i))) << "cancelled, released and ended: " << kOrder + i;
    EXPECT_EQ(sql("select string_agg(sequencial_pedido || ':' || quantidade_produzir, ',' order by sequencial_pedido) "
                  "from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " +
                  n(kOrder) + " and sequencial_pedido < " + n(kCustomer + 4)),
              n(kCustomer) + ":100," + n(kCustomer + 1) + ":50");
    EXPECT_TRUE(column(list, "QUANTIDADE").isEmpty()) << "the page was read again: nothing left to plan, no tick";
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
