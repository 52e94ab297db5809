// How read-only fields look and how grids size their columns, on real widgets offscreen.
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include "Orders.h"
#include "framework/data/EditableLock.h"
#include "framework/data/GridFit.h"
#include "framework/data/ReadOnlyLook.h"

namespace {

QColor background(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }
QColor typingBackground(const QWidget* w) { return QApplication::palette(w).color(QPalette::Active, QPalette::Base); }

TEST(ReadOnlyLook, ReadOnlyFieldsTakeTheReadOnlyColourAndStaySelectable) {
    testsupport::qtApp();
    fw::installReadOnlyLook();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(QStringLiteral("Picanha 1,5 kg"));
    auto* memo = new QPlainTextEdit(QStringLiteral("Observação da ordem"));
    auto* byRule = new QLineEdit(QStringLiteral("regra"));
    auto* early = new QLineEdit(QStringLiteral("antes"));
    early->setReadOnly(true);  // read-only before it had a window
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, byRule, early}) layout->addWidget(w);
    ASSERT_TRUE(testsupport::showActive(&window));
    ASSERT_NE(fw::readOnlyBackground(edit), typingBackground(edit)) << "the style draws both alike";
    EXPECT_EQ(background(edit), typingBackground(edit));
    EXPECT_EQ(background(early), fw::readOnlyBackground(early));

    // The window locked as a closed order's is: every text field read-only, drawn so.
    fw::setControlsEditable(&window, false);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo}) {
        EXPECT_EQ(background(w), fw::readOnlyBackground(w)) << w->metaObject()->className();
        EXPECT_TRUE(w->isEnabled()) << "disabled text cannot be selected or copied";
    }
    // A screen's own rule, straight on the control, looks the same.
    byRule->setReadOnly(true);
    EXPECT_EQ(background(byRule), fw::readOnlyBackground(byRule));

    // Its text can still be selected and copied, not changed.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Picanha 1,5 kg"));
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), QStringLiteral("Picanha 1,5 kg"));
    memo->selectAll();
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("Observação da ordem"));

    // Editable again: the colours it had before.
    fw::setControlsEditable(&window, true);
    byRule->setReadOnly(false);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, byRule})
        EXPECT_EQ(background(w), typingBackground(w)) << w->metaObject()->className();
}

TEST(ReadOnlyLook, ScreenColoursSurvive) {
    testsupport::qtApp();
    fw::installReadOnlyLook();
    QWidget window;
    auto* edit = new QLineEdit(&window);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::yellow);  // a screen's own colour for a field
    edit->setPalette(pal);
    edit->setReadOnly(true);
    EXPECT_EQ(background(edit), fw::readOnlyBackground(edit));
    edit->setReadOnly(false);
    EXPECT_EQ(background(edit), QColor(Qt::yellow));
    // A rule that paints a read-only field itself has the last word.
    edit->setReadOnly(true);
    pal.setColor(QPalette::Base, Qt::white);
    edit->setPalette(pal);
    ASSERT_TRUE(testsupport::showActive(&window));
    EXPECT_EQ(background(edit), QColor(Qt::white));
}

const QStringList kTitles{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Und"),
                          QStringLiteral("Quantidade")};

// A short code, a long description, a unit and a quantity under short titles.
std::unique_ptr<QStandardItemModel> cuts() {
    auto m = std::make_unique<QStandardItemModel>(0, 4);
    m->setHorizontalHeaderLabels(kTitles);
    for (int i = 0; i < 5; ++i)
        m->appendRow({new QStandardItem(QString::number(10011 + i)),
                      new QStandardItem(QStringLiteral("Contra-filé de novilho precoce resfriado a vácuo %1").arg(i)),
                      new QStandardItem(QStringLiteral("KG")), new QStandardItem(QStringLiteral("1.250,000"))});
    return m;
}

template <class View>
void fitsOnFirstShow() {
    testsupport::qtApp();
    auto model = cuts();
    View grid;
    grid.setModel(model.get());
    grid.resize(900, 300);
    const int defaultWidth = grid.columnWidth(0);
    fw::fitColumnsWhenShown(&grid);
    ASSERT_TRUE(testsupport::showActive(&grid));
    const QFontMetrics fm = grid.fontMetrics();
    const int description = fm.horizontalAdvance(model->item(0, 1)->text());
    EXPECT_GE(grid.columnWidth(1), description) << "the description is cut";
    EXPECT_LT(grid.columnWidth(2), defaultWidth) << "the unit column stays wide";
    EXPECT_GE(grid.columnWidth(2), fm.horizontalAdvance(QStringLiteral("Und")));

    // The rows of another order: fitted again when shown.
    grid.hide();
    model->clear();  // a reset, as a new opening of the dataset gives
    model->setHorizontalHeaderLabels(kTitles);
    model->appendRow({new QStandardItem(QStringLiteral("código muito mais comprido")), new QStandardItem("x"),
                      new QStandardItem("KG"), new QStandardItem("1")});
    grid.show();
    EXPECT_GE(grid.columnWidth(0), fm.horizontalAdvance(QStringLiteral("código muito mais comprido")));
}

TEST(GridFit, ColumnsFitTitleAndContentWhenFirstShown) {
    fitsOnFirstShow<QTableView>();
    fitsOnFirstShow<QTreeView>();
}

TEST(GridFit, LimitsHold) {
    testsupport::qtApp();
    auto model = cuts();
    QTableView grid;
    grid.setModel(model.get());
    grid.resize(900, 300);
    ASSERT_TRUE(testsupport::showActive(&grid));
    fw::fitColumns(&grid, {.minWidth = 70, .maxWidth = 200});
    EXPECT_EQ(grid.columnWidth(1), 200);
    EXPECT_EQ(grid.columnWidth(2), 70);
}

}  // namespace
