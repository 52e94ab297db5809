// The raw-material page ("Matéria-Prima") and the raw-material dialog on an order with 200 raw
// materials and 50,000 deboning weighings. Goal: reading the page takes at most 1.3 times the
// page's own statement through libpq.
//
// The order (990001, line 1 of company 1) is added once to a copy of the demo plant
// (PLANNING_BENCH_RAW_DB, default planning_bench_raw; see ../orderlist/BenchPlant.h for the
// other settings). Contenders:
//   1_libpq_list     the page's statement with the page's values through PQexecParams, every
//                    value read, on the planner's session;
//   2_page_refresh   RawMaterialsTab::refresh(): the dataset opened and the grouped grid told;
//   3_dialog_show    the dialog's show rules on one raw material in edit (every statement it
//                    runs at show: origin, valuation, produced boxes, deboning weighing, company
//                    parameters, line settings, reception, the three child lists);
//   4_dialog_typing  what leaving the product, lot, origin and reception fields runs.
// Times are wall-clock (the server's work counts); compare 2 with 1. Messages are printed to
// standard error and answered "Yes"/"OK". TZ is America/Sao_Paulo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "db/Connection.h"
#include "db/ParamSql.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/RawMaterialSql.h"
#include "editor/rawmaterials/RawMaterialsTab.h"
#include "editor/rawmaterials/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"

namespace {

constexpr int kOrder = 990001;

// Nobody answers here: a message is printed and taken as "Yes"/"OK".
class PrintedMessages final : public fw::MessageSink {
public:
    fw::Answer show(const fw::Message& m, QWidget*) override {
        std::fprintf(stderr, "bench: message: %s\n", qPrintable(m.text));
        return m.buttons == fw::Buttons::YesNo || m.buttons == fw::Buttons::YesNoCancel ? fw::Answer::Yes
                                                                                        : fw::Answer::Ok;
    }
};

struct Stage {
    orderbench::PgPtr admin;
    orderbench::PgPtr session;
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<rawmaterials::OrderRawMaterials> raw;
    std::unique_ptr<rawmaterials::RawMaterialsTab> tab;
    std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheMateria> dialog;
};

void exec(PGconn* c, const std::string& sql) { orderbench::scalar(c, sql); }

// The order, its 200 raw materials and 50,000 weighings: made once.
void ensureOrder(PGconn* admin) {
    if (orderbench::scalar(admin, "select count(*) from tavix_pcp.ordem_producao where id_tabela_pcp = " +
                                      std::to_string(kOrder)) == "200")
        return;
    std::fprintf(stderr, "bench: adding order %d with 200 raw materials and 50,000 weighings (once)\n", kOrder);
    exec(admin, "begin");
    exec(admin, "set local session_replication_role = replica");
    exec(admin, "delete from tavix_pec.pesagem_desossa where id_ordem_producao between 9900010000 and 9900019999");
    exec(admin, "delete from tavix_pcp.ordem_producao where id_tabela_pcp = " + std::to_string(kOrder));
    exec(admin, "delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + std::to_string(kOrder));
    exec(admin,
         "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
         "data_programacao, id_linha_producao, id_familia, turno1) values (990001, 1, 'A', 'P', 'P', "
         "'bancada de matérias-primas', (select data_referencia from demo.carga), 1, 1, 1)");
    // Products and stages of the line in turn; every tenth raw material from a traced reception.
    exec(admin,
         "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, "
         "id_procedencia, quantidade, id_parametro_lote, id_processo, situacao, sobra, data_abate, observacao, "
         "id_recepcao_produto, id_recepcao_item_rastreado, sif) "
         "select 9900010000 + n, 990001, 1, p.sequencial_produto, 1 + n % 5, 10 + n, 101, "
         "       (select id_processo from tavix_pcp.linha_producao_processo where id_linha_producao = 1 "
         "         order by sequencia offset n % 3 limit 1), 'P', 0, (select data_referencia from demo.carga), "
         "       'matéria-prima ' || n, case when n % 10 = 0 then 101 end, "
         "       case when n % 10 = 0 then 101001 end, 2543 "
         "  from generate_series(1, 200) n "
         "  join lateral (select sequencial_produto from tavix_ven.produto order by sequencial_produto "
         "                offset n % 150 limit 1) p on true");
    exec(admin,
         "insert into tavix_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, "
         "id_parametro_lote, numero, peso, data_movimento, forma_entrada) "
         "select 9900000000 + w, 9900010000 + 1 + w % 200, o.sequencial_produto, 101, w / 200 + 1, "
         "       20 + (w % 17), localtimestamp, 'A' "
         "  from generate_series(0, 49999) w "
         "  join tavix_pcp.ordem_producao o on o.id_ordem_producao = 9900010000 + 1 + w % 200");
    exec(admin, "commit");
    exec(admin, "analyze tavix_pcp.ordem_producao");
    exec(admin, "analyze tavix_pec.pesagem_desossa");
}

// The raw materials from the traced reception name the traced item's own product.
void alignTracedProducts(PGconn* admin) {
    exec(admin,
         "update tavix_pcp.ordem_producao o set sequencial_produto = r.sequencial_produto "
         "  from tavix_pcp.recepcao_item_rastreado r "
         " where r.id_recepcao_item_rastreado = o.id_recepcao_item_rastreado and o.id_tabela_pcp = 990001 "
         "   and o.sequencial_produto is distinct from r.sequencial_produto");
}

Stage& stage() {
    static Stage* s = [] {
        auto* st = new Stage;
        orderbench::Settings set = orderbench::settings();
        if (const char* v = std::getenv("PLANNING_BENCH_RAW_DB"); v && *v)
            set.demoDb = v;
        else
            set.demoDb = "planning_bench_raw";
        orderbench::ensureDemoPlant(set);
        st->admin = orderbench::connectAdmin(set, set.demoDb);
        ensureOrder(st->admin.get());
        alignTracedProducts(st->admin.get());
        st->session = orderbench::hostSession(set, set.demoDb, 1);
        st->conn = db::Connection::adopt(st->session.get());
        st->order = std::make_unique<db::DataSet>(st->conn.get(), QStringLiteral("MainTable"));
        st->order->sql() = QStringLiteral("select t.* from tavix_pcp.tabela_pcp t where id_tabela_pcp = :ID");
        st->order->params().set(QStringLiteral("ID"), kOrder);
        st->order->open();
        st->raw = std::make_unique<rawmaterials::OrderRawMaterials>(st->conn.get(), *st->order);
        // The traced-reception readers run on the module's session, not started here.
        st->raw->readTraced = [](bool, const QString&, double, double) { return rawmaterials::TracedAmounts{1000, 0}; };
        st->tab = std::make_unique<rawmaterials::RawMaterialsTab>(*st->raw, false);
        st->dialog = std::make_unique<TF_ProgramacaoOrdemProducaoDetalheMateria>(*st->raw, nullptr);
        return st;
    }();
    return *s;
}

void BM_1_libpq_list(benchmark::State& state) {
    Stage& st = stage();
    const db::CompiledSql c = db::compileParams(rawmaterials::sql::list().toStdString());
    std::vector<std::string> values;
    for (const std::string& name : c.names)
        values.push_back(name == "ID_TABELA_PCP" ? std::to_string(kOrder) : name == "ID_LINHA_PRODUCAO" ? "1" : "0");
    std::vector<const char*> p;
    for (const auto& v : values) p.push_back(v.c_str());
    long rows = 0;
    for (auto _ : state) {
        PGresult* r = PQexecParams(st.session.get(), c.text.c_str(), static_cast<int>(p.size()), nullptr, p.data(),
                                   nullptr, nullptr, 0);
        const int n = PQntuples(r), f = PQnfields(r);
        size_t bytes = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < f; ++j) bytes += std::string(PQgetvalue(r, i, j)).size();
        benchmark::DoNotOptimize(bytes);
        rows = n;
        PQclear(r);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_2_page_refresh(benchmark::State& state) {
    Stage& st = stage();
    for (auto _ : state) st.tab->refresh();
    state.counters["rows"] = st.raw->Q_MateriaPrima.recordCount();
}

void BM_3_dialog_show(benchmark::State& state) {
    Stage& st = stage();
    st.tab->refresh();
    for (auto _ : state)
        fw::guarded([&] {
            st.raw->Q_MateriaPrima.moveTo(9);  // a raw material from a traced reception
            st.raw->Q_MateriaPrima.edit();
            st.dialog->FormShow();
            st.raw->Q_MateriaPrima.cancel();
        });
}

void BM_4_dialog_typing(benchmark::State& state) {
    Stage& st = stage();
    st.tab->refresh();
    st.raw->Q_MateriaPrima.moveTo(9);
    st.raw->Q_MateriaPrima.edit();
    for (auto _ : state)
        fw::guarded([&] {
            st.dialog->edtProdutoExit();
            st.dialog->edtLoteExit();
            st.dialog->DBEdit2Exit();
            st.dialog->DBEdit6Exit();
        });
    st.raw->Q_MateriaPrima.cancel();
}

BENCHMARK(BM_1_libpq_list)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_2_page_refresh)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_3_dialog_show)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_4_dialog_typing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("TZ", "America/Sao_Paulo", 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    fw::Messages::setSink(std::make_unique<PrintedMessages>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
