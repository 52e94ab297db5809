// The planner on a list of 5,000 programmed orders spread over its twelve weeks (about sixty
// a day): rebuilding its cards from the dataset (what every reading of the list costs), one
// full paint of a 1600 x 900 planner into an image, the same after scrolling down the lanes,
// both together as after the list is read again, and following the dataset's current record (what every grid or search
// move costs). Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <cstdlib>
#include <memory>

#include "db/DataSet.h"
#include "db/Values.h"
#include "framework/data/DataSource.h"
#include "planner/TPlanner.h"

namespace {

constexpr int kOrders = 5000;

struct Fixture {
    db::DataSet ds{nullptr, QStringLiteral("MainTable")};
    std::unique_ptr<fw::DataSource> src;
    std::unique_ptr<planner::TPlanner> planner;

    Fixture() {
        const QStringList names{"ID_TABELA_PCP",       "DATA_PROGRAMACAO", "CAMPO_RESOURCE",
                                "NUMERO_DESCRICAO_OP", "TABELA_MAE",       "LIBERADO",
                                "processado",          "DATA_FECHAMENTO",  "SITUACAO"};
        ds.addFieldDef(names[0], db::FieldType::Integer);
        ds.addFieldDef(names[1], db::FieldType::DateTime);
        ds.addFieldDef(names[2], db::FieldType::LargeInt);
        ds.addFieldDef(names[3], db::FieldType::Text);
        ds.addFieldDef(names[4], db::FieldType::Integer);
        ds.addFieldDef(names[5], db::FieldType::Text, 1);
        ds.addFieldDef(names[6], db::FieldType::Float);
        ds.addFieldDef(names[7], db::FieldType::DateTime);
        ds.addFieldDef(names[8], db::FieldType::Text, 1);
        // The order list has some forty columns more; the colour rule must not care.
        for (int i = 0; i < 40; ++i) ds.addFieldDef(QStringLiteral("COLUNA_%1").arg(i), db::FieldType::Text);
        ds.open();
        const QDate first(2024, 4, 29);
        const int days = 84;
        const int perDay = (kOrders + days - 1) / days;
        for (int i = 0; i < kOrders; ++i) {
            const int id = 100000 + i;
            ds.append();
            ds.field(0).setValue(id);
            ds.field(1).setValue(db::wallClock(first.addDays(i / perDay), QTime(0, 0)));
            ds.field(2).setValue(i % perDay);
            ds.field(3).setValue(QStringLiteral("OP: %1\r\nProcesso: Desossa\r\n\r\nDesossa de traseiro especial "
                                                "para exportação, lote %2")
                                     .arg(id)
                                     .arg(i % 97));
            ds.field(4).setValue(i % 23 == 0 ? 1 : 0);
            ds.field(5).setValue(i % 7 == 0 ? "0" : "1");
            ds.field(6).setValue(i % 3 == 0 ? 1 : 0);
            if (i % 5 == 0) ds.field(7).setValue(db::wallClock(first.addDays(i / perDay + 1), QTime(9, 0)));
            ds.field(8).setValue(QStringList{"A", "C", "P", "A"}[i % 4]);
            ds.post();
        }
        ds.commitUpdates();
        ds.first();
        src = std::make_unique<fw::DataSource>(&ds);
        planner = std::make_unique<planner::TPlanner>();
        planner->setMonthYear(5, 2024);
        planner::bindOrderList(*planner, src.get());
        planner->resize(1600, 900);
        planner->refresh();
    }
};

std::unique_ptr<Fixture> shared;  // destroyed before the QApplication

Fixture& fixture() {
    if (!shared) shared = std::make_unique<Fixture>();
    return *shared;
}

void BM_Refresh(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) f.planner->refresh();
    state.counters["cards"] = f.planner->cardCount();
}

void paint(benchmark::State& state, int lane) {
    Fixture& f = fixture();
    f.planner->setGridLeftCol(20);
    const int laneHeight = f.planner->cellRect(0, 1).top() - f.planner->cellRect(0, 0).top();
    f.planner->verticalScrollBar()->setValue(lane * laneHeight);
    QImage image(f.planner->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        f.planner->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintTop(benchmark::State& state) { paint(state, 0); }
void BM_PaintLane40(benchmark::State& state) { paint(state, 40); }

// What reading the list again costs the planner: new cards, and the first paint lays out the
// texts of the cards in view.
void BM_RefreshAndPaint(benchmark::State& state) {
    Fixture& f = fixture();
    f.planner->setGridLeftCol(20);
    f.planner->verticalScrollBar()->setValue(0);
    QImage image(f.planner->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        f.planner->refresh();
        f.planner->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FollowCurrentRecord(benchmark::State& state) {
    Fixture& f = fixture();
    f.planner->refresh();
    int row = 0;
    for (auto _ : state) {
        row = (row + 997) % kOrders;
        f.ds.moveTo(row);
        benchmark::DoNotOptimize(f.planner->selectedRow());
    }
}

}  // namespace

BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLane40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowCurrentRecord)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
