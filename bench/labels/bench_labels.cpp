// Formatting 10,000 identification labels into the file sink: one layout of the demo plant's
// shape (six records, seventeen fields: constants, text, a number and a date with their
// formats) over a data query of 10,000 rows, each row one label. The printer's pause is not
// part of it. Goal: at least 5,000 labels a second ("labels_per_s").
//
// Runs on a copy of the demo plant (PLANNING_BENCH_DEMO_DB, see BenchPlant.h) as the planner.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BenchPlant.h"
#include "db/Connection.h"
#include "editor/labels/LabelLayout.h"
#include "editor/labels/LabelSink.h"

namespace {

// Upper end of the generate_series in the layout's query, so each product row matched becomes this
// many label rows.
constexpr int kLabels = 10000;

// Rebuilds layout 9300 as a copy of layout 1 and opens the session the labels are read through.
// What an earlier run left under 9300 is removed first, so the fixed ids can be inserted again.
struct Fixture {
    orderbench::Settings settings = orderbench::settings();
    std::unique_ptr<db::Connection> conn;
    Fixture() {
        orderbench::ensureDemoPlant(settings);
        auto admin = orderbench::connectAdmin(settings, settings.demoDb);
        // Layout 1's records and fields, over a query of kLabels rows.
        orderbench::scalar(admin.get(), "delete from tavix_ven.layout_exp_registro where id_layout_exp = 9300");
        // The last update of this constructor leaves company 1 on layout 9300, so rows pointing
        // there go back to layout 1 before that layout is deleted.
        orderbench::scalar(admin.get(), "update tavix_pcp.parametros set id_layout_exp = 1 where id_layout_exp = 9300");
        orderbench::scalar(admin.get(), "delete from tavix_ven.layout_exp where id_layout_exp = 9300");
        // The query is stored as text, hence the doubled quotes, and :codigo_produto stays in it
        // as a placeholder. Each g gives a different label: g = 250 appends "-250" to the code and
        // adds 0.25 to the net weight.
        orderbench::scalar(
            admin.get(),
            "insert into tavix_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, codigo_empresa, sql) "
            "select 9300, 'bench', tipo, 1, 1, 'select p.codigo_produto || ''-'' || g as codigo_produto, "
            "p.descricao || '' '' || g as descricao, p.peso_liquido + g / 1000.0 as peso_liquido, "
            "''Quilograma'' as unidade, e.razao_social, e.sif, localtimestamp(0) as data_impressao "
            "from tavix_ven.produto p join tavix_fis.empresa e on e.codigo_empresa = p.codigo_empresa "
            "cross join generate_series(1, " +
                std::to_string(kLabels) +
                ") g where p.codigo_produto = :codigo_produto' from tavix_ven.layout_exp where id_layout_exp = 1");
        orderbench::scalar(
            admin.get(),
            "insert into tavix_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem) "
            "select 93000 + ordem, 9300, ordem from tavix_ven.layout_exp_registro where id_layout_exp = 1");
        // Ids are computed so that fields find their copied record: field 3 of record 2 becomes
        // 9300203 under record 93002. They stay distinct while a field's ordem is below 100.
        orderbench::scalar(
            admin.get(),
            "insert into tavix_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, "
            "nome, conteudo, formato, tamanho, tipo) select 9300000 + 100 * r.ordem + c.ordem, "
            "93000 + r.ordem, c.ordem, c.nome, c.conteudo, c.formato, c.tamanho, c.tipo "
            "from tavix_ven.layout_exp_campo c join tavix_ven.layout_exp_registro r "
            "on r.id_layout_exp_registro = c.id_layout_exp_registro where r.id_layout_exp = 1");
        orderbench::scalar(admin.get(),
                           "update tavix_pcp.parametros set id_layout_exp = 9300 where codigo_empresa = 1");
        // release() gives up the smart pointer's ownership, so the session is handed over to the
        // Connection.
        conn = db::Connection::adopt(orderbench::hostSession(settings, settings.demoDb, 1).release());
    }
};

// Kept outside the benchmark function so that main can close the session while the application
// object still exists.
std::unique_ptr<Fixture> shared;

void BM_FormatLabelsIntoFile(benchmark::State& state) {
    if (!shared) shared = std::make_unique<Fixture>();
    // Ordering by sequencial_produto picks the same product for the same data. Its weight must not
    // be null, since null plus g / 1000.0 would stay null on each label.
    const QString product = QString::fromStdString(
        orderbench::scalar(orderbench::connectAdmin(shared->settings, shared->settings.demoDb).get(),
                           "select codigo_produto from tavix_ven.produto where codigo_empresa = 1 "
                           "and peso_liquido is not null order by sequencial_produto limit 1"));
    QTemporaryDir dir;
    long labels = 0;
    for (auto _ : state) {
        labels::FileLabelSink sink(dir.filePath(QStringLiteral("labels.prn")));
        const labels::LabelOutcome out = labels::LabelLayout::build(*shared->conn, 1, product);
        if (!out.ok()) {
            state.SkipWithError(out.error.toStdString().c_str());
            return;
        }
        // send returns an error text; empty means the label was taken.
        for (const QByteArray& label : out.labels)
            if (!sink.send(label).isEmpty()) {
                state.SkipWithError("sink failed");
                return;
            }
        labels += out.labels.size();
        QFile::remove(dir.filePath(QStringLiteral("labels.prn")));
    }
    // kIsRate divides the total by the measured time: 20 iterations of 10,000 labels in 4 s give
    // 50,000.
    state.counters["labels_per_s"] = benchmark::Counter(static_cast<double>(labels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FormatLabelsIntoFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
