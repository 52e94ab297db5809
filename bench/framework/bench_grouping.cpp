// The grouping proxy over 50,000 in-memory records grouped two levels deep (200 x 10
// groups), with a sum and a greatest value: grouping from scratch, one value edited (its
// groups' summaries follow without a regrouping), a whole column announced as changed
// (the shift grid does it when ticks change), and the footer texts a paint reads.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "db/DataSet.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GroupingProxy.h"

namespace {

constexpr int kRecords = 50000;

struct Fixture {
    Fixture() {
        ds.addFieldDef("ID", db::FieldType::Integer);
        ds.addFieldDef("MAE", db::FieldType::Integer);
        ds.addFieldDef("PROCESSO", db::FieldType::Text, 40);
        ds.addFieldDef("PESO", db::FieldType::Float);
        ds.addFieldDef("PERCENTUAL", db::FieldType::Float);
        ds.open();
        // Record 3, for example, gets MAE 157 (23757 % 200), "Processo 3", PESO 4.5 and PERCENTUAL
        // 3. The largest product, 49999 * 7919, still fits an int.
        for (int i = 0; i < kRecords; ++i) {
            ds.append();
            ds.fieldByName("ID").setValue(i);
            ds.fieldByName("MAE").setValue((i * 7919) % 200);
            ds.fieldByName("PROCESSO").setValue(QStringLiteral("Processo %1").arg(i % 10));
            ds.fieldByName("PESO").setValue(1.5 * i);
            ds.fieldByName("PERCENTUAL").setValue(i % 101);
            ds.post();
        }
        ds.commitUpdates();
        // This order fixes the column numbers used below: footerText(1) is PESO, and
        // BM_FooterTexts reads columns 0 to 2.
        model.setColumns({"ID", "PESO", "PERCENTUAL"});
        proxy.setDataSetModel(&model);
        proxy.addSummary("PESO", fw::GroupingProxy::Summary::Sum, ",0.00");
        proxy.addSummary("PERCENTUAL", fw::GroupingProxy::Summary::Max, ",0.00");
        proxy.setGroupFields({"MAE", "PROCESSO"});
    }
    // Each member takes a pointer to an earlier one, so this order matters for construction and,
    // reversed, for destruction.
    db::DataSet ds{nullptr, "Lista"};
    fw::DataSource src{&ds};
    fw::DataSetModel model{&src};
    fw::GroupingProxy proxy;
};

// Built on first use, inside a benchmark and so after QApplication exists. All benchmarks share
// it, so the PESO values edited by one are seen by those after it.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_GroupTwoLevels(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.proxy.setGroupFields({"MAE", "PROCESSO"});
        // Asked for inside the loop, so grouping work put off until it is needed would still be
        // timed.
        benchmark::DoNotOptimize(f.proxy.groupCount());
    }
}
BENCHMARK(BM_GroupTwoLevels)->Unit(benchmark::kMillisecond);

void BM_EditOneValue(benchmark::State& state) {
    Fixture& f = fixture();
    int i = 0;
    for (auto _ : state) {
        // Steps of 37 share no factor with 50,000, so every record is visited before one repeats.
        // The first pass writes 1 to record 0, the second 2 to record 37; the group fields stay
        // untouched.
        f.ds.moveTo((i * 37) % kRecords);
        f.ds.edit();
        f.ds.fieldByName("PESO").setValue(++i % 1000);
        f.ds.post();
        benchmark::DoNotOptimize(f.proxy.footerText(1));
    }
    f.ds.commitUpdates();
}
BENCHMARK(BM_EditOneValue)->Unit(benchmark::kMicrosecond);

// Only the signal is sent, for column 0 of all rows and the check state role; no value changes, so
// the time is that of the listeners.
void BM_WholeColumnChanged(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        emit f.model.dataChanged(f.model.index(0, 0), f.model.index(kRecords - 1, 0), {Qt::CheckStateRole});
}
BENCHMARK(BM_WholeColumnChanged)->Unit(benchmark::kMillisecond);

void BM_FooterTexts(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        for (int c = 0; c < 3; ++c) benchmark::DoNotOptimize(f.proxy.footerText(c));
}
BENCHMARK(BM_FooterTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is created; no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
