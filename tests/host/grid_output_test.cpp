// What a browse screen of the running module makes of its grid: the print button's listing
// (laid out by the kind of grid, under "Listagem " and the caption, in the preview) and the
// host's export of a grid to a spreadsheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include "HostFixture.h"
#include "U_TAVIX.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/export/GridExport.h"
#include "framework/forms/TF_EntryGrid5.h"
#include "framework/preview/TF_Preview.h"
#include "framework/report/Report.h"

using namespace hosttest;

namespace {

// A small browse screen: a table view on ClientArea, fed from MainTable through DS_MainTable. The
// constructor sets none of Grid, cxGridTV and cxGridBandTV; a listing test puts view into one of
// them, and that choice decides how the listing is made.
class TF_Procedencias : public TF_EntryGrid5 {
public:
    TF_Procedencias() : TF_EntryGrid5(&host::dataBase()) {
        setObjectName(QStringLiteral("F_Procedencias"));
        setWindowTitle(QStringLiteral("Procedências"));
        auto* layout = new QVBoxLayout(ClientArea);
        view = new QTableView(ClientArea);
        view->setObjectName(QStringLiteral("cxGrid1"));
        auto* model = new fw::DataSetModel(DS_MainTable, this);
        model->setReadOnly(true);
        view->setModel(model);
        layout->addWidget(view);
        MainTable.sql() = QStringLiteral(
            "select id_procedencia, descricao, metodo_custo_mp from tavix_pcp.procedencia\n"
            "/* Clausula WHERE */\n"
            "/* Clausula ORDER BY */\n"
            "order by id_procedencia");
    }
    // Owned by ClientArea through Qt's parent link, so it is valid only as long as the screen.
    QTableView* view;
};

// What the preview showed, read when it goes away.
struct Shown {
    // Counts the previews, while the other fields describe the last one.
    int previews = 0;
    QString title;
    QStringList fields;
    int pages = 0;
};

// Filters the events of the whole application from construction to destruction, because the
// preview is opened inside the screen and the test has no pointer to it. The Shown it writes to
// has to outlive it.
class PreviewWatch : public QObject {
public:
    explicit PreviewWatch(Shown& shown) : shown_(shown) { qApp->installEventFilter(this); }
    ~PreviewWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* preview = qobject_cast<TF_Preview*>(watched);
        if (preview && event->type() == QEvent::Hide && preview->report()) {
            const fw::report::Report& r = *preview->report();
            ++shown_.previews;
            // The title is the text of the first page header element named QRLabel1, or empty when
            // there is none.
            shown_.title = r.pageHeader.elements.empty() ? QString() : [&r] {
                for (const auto& e : r.pageHeader.elements)
                    if (e.name == QLatin1String("QRLabel1")) return e.text;
                return QString();
            }();
            shown_.fields.clear();
            for (const auto& e : r.detail.elements) shown_.fields << e.field;
            shown_.pages = preview->pageCount();
        }
        // The base class returns false, so the event goes on to its receiver; this filter only
        // looks.
        return QObject::eventFilter(watched, event);
    }

private:
    Shown& shown_;
};

}  // namespace

class BrowseListing : public ModuleTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(shots.isValid());
        // Set for the whole process, hence the unset in TearDown.
        qputenv("PLANNING_SCREENSHOT_DIR", shots.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("PLANNING_SCREENSHOT_DIR"); }
    QTemporaryDir shots;
};

TEST_F(BrowseListing, PrintPreviewsTheListingOfTheScreensGrid) {
    TF_Procedencias screen;
    screen.Grid = screen.view;
    screen.show();
    ASSERT_EQ(screen.MainTable.recordCount(), 6);
    // click() does nothing on a disabled button, so without this check a failure would look like a
    // missing preview.
    ASSERT_TRUE(screen.B_Print->isEnabled());
    Shown shown;
    {
        // The inner block ends the watch right after the click, so the preview has to be shown and
        // hidden again before click() returns.
        PreviewWatch watch(shown);
        screen.B_Print->click();
    }
    EXPECT_EQ(shown.previews, 1);
    EXPECT_EQ(shown.title, QStringLiteral("Listagem Procedências"));
    EXPECT_EQ(shown.fields, QStringList({"id_procedencia", "descricao", "metodo_custo_mp"}));
    EXPECT_EQ(shown.pages, 1);
    // The preview a person would have seen.
    const QImage picture(QDir(shots.path()).filePath(QStringLiteral("F_Preview.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 400);
}

// The banded view prints only its visible columns; the other kinds print every column.
TEST_F(BrowseListing, TheKindOfGridDecidesWhetherHiddenColumnsPrint) {
    struct Case {
        const char* kind;
        // Pointer to the member that receives the view, so one loop body serves the three kinds.
        QPointer<QAbstractItemView> TF_EntryGrid5::*member;
        QStringList fields;
    };
    const Case cases[] = {
        {"Grid", &TF_EntryGrid5::Grid, {"id_procedencia", "descricao", "metodo_custo_mp"}},
        {"cxGridTV", &TF_EntryGrid5::cxGridTV, {"id_procedencia", "descricao", "metodo_custo_mp"}},
        {"cxGridBandTV", &TF_EntryGrid5::cxGridBandTV, {"id_procedencia", "metodo_custo_mp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TF_Procedencias screen;
        screen.*c.member = screen.view;
        screen.show();
        // Column 1, counted from 0, is descricao: the cxGridBandTV case loses it and keeps
        // id_procedencia and metodo_custo_mp.
        screen.view->setColumnHidden(1, true);
        Shown shown;
        {
            PreviewWatch watch(shown);
            screen.Imprime1->trigger();
        }
        EXPECT_EQ(shown.previews, 1);
        EXPECT_EQ(shown.fields, c.fields);
    }
}

TEST_F(BrowseListing, TheHostsExportWritesTheGridAndRefusesOtherExtensions) {
    TF_Procedencias screen;
    screen.show();
    fw::ScopedScriptedMessages messages;
    QString answer;
    // Stands in for the file dialog and returns answer as it is at the time of the call, so a
    // later assignment changes the next pick. It holds a reference to that local, which is why the
    // last line of the test replaces it.
    fw::setSaveFileDialog([&](QWidget*, const QString& title, const QString&, const QString& suffix) {
        EXPECT_EQ(title, QStringLiteral("Exportar dados do grid"));
        EXPECT_EQ(suffix, QStringLiteral("Null"));
        return answer;
    });
    answer = QDir(shots.path()).filePath(QStringLiteral("procedencias.xlsx"));
    host::ExportGridToExcel(screen.view);
    EXPECT_GT(QFileInfo(answer).size(), 0);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("Exportação do grid concluída."));

    // The refusal has to come before a file is created, as the exists check after the catch shows.
    answer = QDir(shots.path()).filePath(QStringLiteral("procedencias.csv"));
    try {
        host::ExportGridToExcel(screen.view);
        ADD_FAILURE() << "a .csv was written";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Extensão de arquivo não suportada!");
    }
    EXPECT_FALSE(QFileInfo::exists(answer));

    answer.clear();  // cancelled
    EXPECT_TRUE(host::AskExportFileName().isEmpty());
    fw::setSaveFileDialog([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
}
