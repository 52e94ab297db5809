// The consumption detail ("Detalhes do Consumo dos Insumos") on an ended order with 5,000
// requisitioned inputs over 50 products. Goal: opening the detail takes at most 1.3 times its
// statements through libpq, and typing a value and moving on runs one keyed statement.
//
// The order (990101, line 3 of company 1) is added once to a copy of the demo plant
// (PLANNING_BENCH_CONSUMPTION_DB, default planning_bench_consumption; see
// ../orderlist/BenchPlant.h for the other settings). Contenders:
//   1_libpq_statements  the detail's statements with its values through PQexecParams, every
//                       value read: the order as the list shows it, then its inputs;
//   2_detail_load       TF_ConsumoInsumosOrdemProducaoDetalhe::load(): the order read from the
//                       ids, the inputs opened, the grid grouped by product with its sums;
//   3_libpq_update      one input's keyed update through PQexecParams;
//   4_typing            a real consumption typed into the grid and posted (validation, the
//                       kept choices, the keyed update, the sums told).
// Times are wall-clock (the server's work counts); compare 2 with 1 and 4 with 3. TZ is
// America/Sao_Paulo.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "core/ConsumptionOrder.h"
#include "db/Connection.h"
#include "db/ParamSql.h"
#include "framework/core/Messages.h"
#include "framework/data/GroupingProxy.h"

namespace {

constexpr int kOrder = 990101;
constexpr int kInputs = 5000;

class PrintedMessages final : public fw::MessageSink {
public:
    fw::Answer show(const fw::Message& m, QWidget*) override {
        std::fprintf(stderr, "bench: message: %s\n", qPrintable(m.text));
        return fw::Answer::Ok;
    }
};

struct Stage {
    orderbench::PgPtr admin;
    orderbench::PgPtr session;
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<TF_ConsumoInsumosOrdemProducaoDetalhe> detail;
};

void exec(PGconn* c, const std::string& sql) { orderbench::scalar(c, sql); }

void ensureOrder(PGconn* admin) {
    const std::string o = std::to_string(kOrder);
    if (orderbench::scalar(admin, "select count(*) from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = " + o) ==
        std::to_string(kInputs))
        return;
    std::fprintf(stderr, "bench: adding order %d with %d inputs (once)\n", kOrder, kInputs);
    exec(admin, "begin");
    exec(admin, "set local session_replication_role = replica");
    for (const char* t : {"tavix_pcp.item_tabela_pcp_insumo", "tavix_pcp.lote_entrada", "tavix_pcp.tabela_pcp"})
        exec(admin, std::string("delete from ") + t + " where id_tabela_pcp = " + o);
    exec(admin,
         "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
         "data_programacao, id_linha_producao, id_familia, liberado, data_encerramento) values (" +
             o +
             ", 1, 'C', 'P', 'P', 'bancada de consumo', (select data_referencia from demo.carga), 3, 1, 1, "
             "(select data_referencia from demo.carga))");
    // 50 products, each produced once; 100 inputs each over the 25 input materials.
    exec(admin,
         "insert into tavix_pcp.lote_entrada (codigo_empresa, id_tabela_pcp, sequencial_produto, peso, producao) "
         "select 1, " +
             o + ", p, 20, 1 from generate_series(1, 50) p");
    exec(admin,
         "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
         "codigo_unidade_medida, sequencial_produto, consumo_teorico, consumo_real, codigo_almoxarifado, "
         "codigo_conta_contabil, codigo_objeto_custo, origem, requisicao, descartar, insumo_rastreado) "
         "select 9901010000 + n, " +
             o +
             ", 20001 + n % 25, 'KG', 1 + n % 50, 10 + n % 7, 9 + n % 5, 101, 1012, 102, "
             "       case when n % 3 = 0 then 'M' else 'A' end, 1, 0, 0 "
             "  from generate_series(0, " +
             std::to_string(kInputs - 1) + ") n");
    exec(admin, "commit");
    exec(admin, "analyze tavix_pcp.item_tabela_pcp_insumo");
    exec(admin, "analyze tavix_pcp.lote_entrada");
}

Stage& stage() {
    static Stage* s = [] {
        auto* st = new Stage;
        orderbench::Settings set = orderbench::settings();
        if (const char* v = std::getenv("PLANNING_BENCH_CONSUMPTION_DB"); v && *v)
            set.demoDb = v;
        else
            set.demoDb = "planning_bench_consumption";
        orderbench::ensureDemoPlant(set);
        st->admin = orderbench::connectAdmin(set, set.demoDb);
        ensureOrder(st->admin.get());
        st->session = orderbench::hostSession(set, set.demoDb, 1);
        st->conn = db::Connection::adopt(st->session.get());
        st->detail = std::make_unique<TF_ConsumoInsumosOrdemProducaoDetalhe>(*st->conn);
        st->detail->vIdTabelaPCP = kOrder;
        return st;
    }();
    return *s;
}

// A statement with named parameters through PQexecParams, every value read.
long run(PGconn* c, const QString& sql, const std::vector<std::pair<std::string, std::string>>& values) {
    const db::CompiledSql compiled = db::compileParams(sql.toStdString());
    std::vector<std::string> bound;
    for (const std::string& name : compiled.names) {
        std::string v = "0";
        for (const auto& [n, value] : values)
            if (n == name) v = value;
        bound.push_back(v);
    }
    std::vector<const char*> p;
    for (const auto& v : bound) p.push_back(v.c_str());
    PGresult* r =
        PQexecParams(c, compiled.text.c_str(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    const int n = PQntuples(r), f = PQnfields(r);
    size_t bytes = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < f; ++j) bytes += std::string(PQgetvalue(r, i, j)).size();
    benchmark::DoNotOptimize(bytes);
    PQclear(r);
    return n;
}

void BM_1_libpq_statements(benchmark::State& state) {
    Stage& st = stage();
    const std::string o = std::to_string(kOrder);
    const QString order = consumption::sql::order();
    long rows = 0;
    for (auto _ : state) {
        run(st.session.get(), order, {{"ID", o}, {"ENCERRAMENTO", "0"}});
        rows = run(st.session.get(), consumption::sql::inputs(),
                   {{"ID_TABELA_PCP", o}, {"ID_TABELA_PCP_ENCERRAMENTO", "0"}});
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_2_detail_load(benchmark::State& state) {
    Stage& st = stage();
    for (auto _ : state) st.detail->load();
    state.counters["rows"] = st.detail->Q_Insumos.recordCount();
}

void BM_3_libpq_update(benchmark::State& state) {
    Stage& st = stage();
    int i = 0;
    for (auto _ : state)
        run(st.session.get(), consumption::sql::updateInput(),
            {{"CONSUMO_REAL", std::to_string(10 + (++i % 5))},
             {"CODIGO_ALMOXARIFADO", "101"},
             {"CODIGO_CONTA_CONTABIL", "1012"},
             {"CODIGO_OBJETO_CUSTO", "102"},
             {"CODIGO_ALMOXARIFADO_ANTERIOR", "101"},
             {"CODIGO_OBJETO_CUSTO_ANTERIOR", "102"},
             {"OLD_ID_ITEM_TABELA_PCP_INSUMO", "9901010007"}});
}

void BM_4_typing(benchmark::State& state) {
    Stage& st = stage();
    st.detail->load();
    auto* proxy = static_cast<fw::GroupingProxy*>(st.detail->grdInsumos->model());
    fw::DataSetModel* model = proxy->dataSetModel();
    const int column = model->columnOfField(QStringLiteral("CONSUMO_REAL"));
    const int row = st.detail->Q_Insumos.find(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), {9901010007.0});
    const QModelIndex cell = proxy->mapFromSource(model->index(row, column));
    int i = 0;
    for (auto _ : state) proxy->setData(cell, QString::number(10 + (++i % 5)), Qt::EditRole);
}

BENCHMARK(BM_1_libpq_statements)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_2_detail_load)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_3_libpq_update)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_4_typing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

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
