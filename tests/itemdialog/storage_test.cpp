// Where an item's boxes are put away (cold room, address, automatic addressing), its
// tares, the automatic consumption by another line's order, and the technical-sheet tree.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <map>

#include "ItemDialogFixture.h"
#include "editor/itemdialog/ItemStorage.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace itemdialogtest {
namespace {

using itemdialog::ItemStorage;
using itemdialog::SheetItemRow;
using itemdialog::SheetNode;
using Dialog = TF_ProgramacaoOrdemProducaoDetalheItem;

// Tests the storage side of the item dialog: pure tree building over rows first, then the real
// dialog against the database. The database tests prepare rows, register an undo, open the dialog
// through addItem or editItem and act on it inside a lambda. There enter types into a field and
// has its exit check run, field and itemNumber read what the item then holds, and leave closes the
// dialog without saving. Trees are compared as one string built by the two shape functions, so
// structure, order and level are checked together. Scripted messages collect in a shared list,
// which has to be emptied before the step under test.
QString field(Dialog& d, const char* name) { return d.itemText(QLatin1String(name)); }

void storageTab(Dialog& d) { d.PgControlDetalhes->setCurrentWidget(d.tabParametrosAdicionais); }

// Types into a field of "Parâmetros Adicionais" and tabs on to a field of the same page, so
// the field's exit check runs as it does for a planner.
void enter(Dialog& d, QLineEdit* e, const QString& text) {
    // A field on a hidden tab page cannot take the focus, so the page comes to the front before
    // setFocus.
    storageTab(d);
    e->setFocus(Qt::OtherFocusReason);
    // The old content is selected and deleted first. An empty text then types nothing and leaves
    // the field empty, which is how the tests clear a field.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    d.DBEdit7->setFocus(Qt::TabFocusReason);
    // If DBEdit7 does not hold the focus after the move, the exit check of the field just left is
    // run directly, so the caller can look at its outcome at once.
    if (!d.DBEdit7->hasFocus()) d.runExit(e);
}

// Leaves the dialog without saving what the test typed.
void leave(Dialog& d, fw::ScriptedMessages& messages) {
    // After a successful save the dialog is already closed. Clicking on would queue an answer for
    // a question that is not asked.
    if (!d.isVisible()) return;
    storageTab(d);
    // Moves the focus out of the field under test first, so B_Sair is not clicked while that field
    // is still being edited.
    d.DBEdit7->setFocus(Qt::OtherFocusReason);
    messages.answers.push_back(fw::Answer::No);  // "Dados alterados. Deseja gravar o registro?"
    d.B_Sair->click();
    // When nothing was changed the question may not come. The unused No is dropped so that it
    // cannot answer a later message.
    messages.answers.clear();
}

// "id(children...)" of a tree, each id followed by its level.
QString shape(const std::vector<SheetNode>& nodes) {
    // Siblings are joined by spaces and children follow in brackets: "11@1(13@2)" is row 11 at
    // level 1 with row 13 under it at level 2.
    QStringList out;
    for (const SheetNode& n : nodes) {
        // Ids are doubles; format 'f' with no decimals keeps long ones from turning into exponent
        // notation.
        QString s = QString::number(n.row.id, 'f', 0) + QLatin1Char('@') + QString::number(n.row.level);
        if (!n.children.empty()) s += QLatin1Char('(') + shape(n.children) + QLatin1Char(')');
        out << s;
    }
    return out.join(QLatin1Char(' '));
}

// The same of the tree widget (ids from the nodes' data).
QString shape(const QTreeWidgetItem* parent, const QTreeWidget* tree) {
    QStringList out;
    // A null parent stands for the tree itself, whose top rows are not children of any item. The
    // recursion passes a real node, and the tree is used at the outermost call only.
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* n = parent ? parent->child(i) : tree->topLevelItem(i);
        QString s = QString::number(n->data(0, ItemStorage::NodeItemId).toDouble(), 'f', 0) + QLatin1Char('@') +
                    QString::number(n->data(0, ItemStorage::NodeLevel).toInt());
        if (n->childCount() > 0) s += QLatin1Char('(') + shape(n, tree) + QLatin1Char(')');
        out << s;
    }
    return out.join(QLatin1Char(' '));
}

// Searches depth first with its own stack and returns null when the id is not in the tree, which
// the tests use to prove that a row was left out. Children are pushed last to first, so nodes are
// visited in the order shown and the uppermost match wins.
const QTreeWidgetItem* findNode(const QTreeWidget* tree, double id) {
    std::vector<const QTreeWidgetItem*> stack;
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) stack.push_back(tree->topLevelItem(i));
    while (!stack.empty()) {
        const QTreeWidgetItem* n = stack.back();
        stack.pop_back();
        if (n->data(0, ItemStorage::NodeItemId).toDouble() == id) return n;
        for (int i = n->childCount() - 1; i >= 0; --i) stack.push_back(n->child(i));
    }
    return nullptr;
}

// The five columns are description, planned quantity, real quantity, unit and colour, in the order
// that sheetNodeColumns gives them.
QStringList columns(const QTreeWidgetItem* n) {
    QStringList out;
    for (int c = 0; c < 5; ++c) out << n->text(c);
    return out;
}

QStringList comboTexts(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// The item dialog on the fixture order, with the order chosen again before each opening:
// the screen's list may have moved on after the editor was left.
class StorageTest : public ItemDialogTest {
protected:
    void addItem(const Act& act) {
        selectOrder(kOrder);
        newItem(act);
    }
    void editItem(double id, const Act& act) {
        selectOrder(kOrder);
        changeItem(id, act);
    }
};

// --- technical-sheet tree over rows (no database) --------------------------------------------

SheetItemRow sheetRow(double id, double parent, int level, const char* tipo, double sheet, double component = 0) {
    // A parent of 0 makes a top row, and a component sheet of 0 means the row names no other
    // sheet. Planned and real quantity keep their defaults, since the tree's shape does not depend
    // on them.
    SheetItemRow r;
    r.id = id;
    r.parentId = parent;
    r.level = level;
    r.tipo = QLatin1String(tipo);
    r.sheet = sheet;
    r.componentSheet = component;
    return r;
}

// buildSheetTree gets the rows of sheet 1 and a callback that fetches the rows of a component's
// sheet. Both the resulting tree and the sequence of fetches are compared, so a sheet fetched
// needlessly fails the test even if the tree looks right.
TEST(TechnicalSheetTree, ComponentExpansionEndsAndKeepsEachOpeningsRows) {
    // Sheets by id; a component's rows come with their level shifted by the node's level.
    std::map<double, std::vector<SheetItemRow>> sheets;
    // Row 21 is a component naming sheet 3, and row 23 hangs under row 22, so opening this sheet
    // exercises both a nested sheet and an ordinary child.
    sheets[2] = {sheetRow(21, 0, 1, "C", 2, 3), sheetRow(22, 0, 1, "M", 2), sheetRow(23, 22, 2, "G", 2)};
    sheets[3] = {sheetRow(31, 0, 1, "C", 3, 2), sheetRow(32, 0, 1, "M", 3)};  // 3 names 2 again
    sheets[4] = {};                                                           // no rows of its own
    sheets[5] = {sheetRow(51, 22, 2, "M", 5)};                                // hung under a row of sheet 2
    // Sheet 6 names itself. Under a component of sheet 1 it is opened once, and its row 61 then
    // stays closed.
    sheets[6] = {sheetRow(61, 0, 1, "C", 6, 6)};
    // Records each fetch in order. Repeats are kept, because a sheet used by two separate
    // components is expected to be fetched twice.
    std::vector<double> opened;
    auto rowsOf = [&](double sheet, int level) {
        opened.push_back(sheet);
        // Works on a copy. Shifting the stored rows in place would add the level again when sheet
        // 5 is fetched for the second time.
        std::vector<SheetItemRow> rows = sheets[sheet];
        // A row of level 1 fetched for a node at level 1 becomes level 2, and one level 2 row such
        // as 51 becomes level 3, hence "51@3" directly under a node at level 1.
        for (SheetItemRow& r : rows) r.level += level;
        return rows;
    };
    // In the second case row 11 opens sheet 2 and row 21 opens sheet 3. Row 31 names sheet 2
    // again, which is already above it on the branch, so it stays childless and the fetches are 2,
    // 3. In the last case row 11 already has row 13 under it, so its sheet 2 is not fetched at
    // all.
    struct Case {
        const char* what;
        std::vector<SheetItemRow> rows;  // the shown sheet (1)
        QString tree;
        std::vector<double> opened;
    } cases[] = {
        {"a component of the sheet itself is shown, not opened",
         {sheetRow(11, 0, 1, "C", 1, 1), sheetRow(12, 0, 1, "M", 1)},
         "11@1 12@1",
         {}},
        {"sheets naming each other are opened once along a branch",
         {sheetRow(11, 0, 1, "C", 1, 2)},
         "11@1(21@2(31@3 32@3) 22@2(23@3))",
         {2, 3}},
        {"a component without rows stays childless and the expansion goes on",
         {sheetRow(11, 0, 1, "C", 1, 4), sheetRow(12, 0, 1, "C", 1, 6)},
         "11@1 12@1(61@2)",
         {4, 6}},
        {"rows hung elsewhere go under the component, once per opening",
         {sheetRow(11, 0, 1, "C", 1, 5), sheetRow(12, 0, 1, "C", 1, 5)},
         "11@1(51@3) 12@1(51@3)",
         {5, 5}},
        {"a row whose parent is not in the tree is left out; a component with own rows is not opened",
         {sheetRow(11, 0, 1, "C", 1, 2), sheetRow(13, 11, 2, "G", 1), sheetRow(14, 999, 2, "M", 1)},
         "11@1(13@2)",
         {}},
    };
    for (const Case& c : cases) {
        // The callback writes to this same list in every case, so it has to start empty each time.
        opened.clear();
        // The last argument is the shown sheet itself. It counts as already open, which is why a
        // component naming sheet 1 is not opened in the first case.
        EXPECT_EQ(shape(itemdialog::buildSheetTree(c.rows, rowsOf, 1)), c.tree) << c.what;
        EXPECT_EQ(opened, c.opened) << c.what;
    }
}

TEST(TechnicalSheetTree, NodeColumnsLeaveZeroAndMissingQuantitiesBlank) {
    SheetItemRow r = sheetRow(1, 0, 1, "M", 1);
    r.description = QStringLiteral("Sal");
    r.unit = QStringLiteral("KG");
    r.colour = QStringLiteral("Azul");
    r.planned = 0.125;
    // A zero and an absent value look the same on screen; the null QVariant further down covers
    // the absent one.
    r.real = 0;
    EXPECT_EQ(itemdialog::sheetNodeColumns(r), (QStringList{"Sal", "0,125", "", "KG", "Azul"}));
    r.planned = QVariant();
    r.real = 1250.5;
    EXPECT_EQ(itemdialog::sheetNodeColumns(r), (QStringList{"Sal", "", "1250,5", "KG", "Azul"}));
    // The image index follows the row type: 0 for C, 1 for G and 2 for M.
    EXPECT_EQ(itemdialog::sheetNodeImage(sheetRow(1, 0, 1, "C", 1)), 0);
    EXPECT_EQ(itemdialog::sheetNodeImage(sheetRow(1, 0, 1, "G", 1)), 1);
    EXPECT_EQ(itemdialog::sheetNodeImage(sheetRow(1, 0, 1, "M", 1)), 2);
}

// --- room and address ---------------------------------------------------------------------------

// Line 1 produces into warehouse 103, which holds addresses of rooms C02 and C04 of company 1.
TEST_F(StorageTest, RoomExitChecksTheTypedRoomAndClearingItClearsTheAddress) {
    // A room whose description was left empty, with an address in the line's warehouse.
    exec("delete from tavix_mat.endereco_almoxarifado where id_endereco_almoxarifado = 990001");
    // The address row names the room, so on clearing up the address goes before the room, and on
    // inserting the room comes first.
    exec("delete from tavix_mat.camara where id_camara = 990001");
    // This room exists and is active but its description is blank. That leads to a message of its
    // own, different from the one for an unknown room.
    exec(
        "insert into tavix_mat.camara (id_camara, codigo_camara, descricao, codigo_empresa, ativo) "
        "values (990001, 'CVZ', '', 1, 1)");
    exec(
        "insert into tavix_mat.endereco_almoxarifado (id_endereco_almoxarifado, busca, descricao, id_camara, "
        "codigo_almoxarifado, ativo) values (990001, 'CVZ-01', 'Sem descrição', 990001, 103, 1)");
    Restore undo([] {
        exec("delete from tavix_mat.endereco_almoxarifado where id_endereco_almoxarifado = 990001");
        exec("delete from tavix_mat.camara where id_camara = 990001");
    });
    const QString notFound =
        QStringLiteral("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!");
    // Each case says whether the address chosen beforehand survives. Refused codes (C09, X99) keep
    // it and so does typing the same room again. Moving to C03 drops it, and so do the room
    // without a description and an emptied field.
    struct Case {
        QString room;
        QString message;  // empty: accepted
        QString description;
        bool addressKept;
    } cases[] = {
        // Another warehouse of an allowed company: only the lookup keeps to the line's warehouse.
        {QStringLiteral("C03"), QString(), QStringLiteral("Câmara 03 - Estocagem de Congelados"), false},
        {QStringLiteral("C02"), QString(), QStringLiteral("Câmara 02 - Produtos Resfriados"), true},
        {QStringLiteral("C09"), notFound, QString(), true},  // inactive room
        {QStringLiteral("X99"), notFound, QString(), true},
        {QStringLiteral("CVZ"), QStringLiteral("Código de Câmara não cadastrado no sistema!"), QString(), false},
        {QString(), QString(), QString(), false},
    };
    addItem([&](Dialog& d) {
        storageTab(d);
        ItemStorage& s = *d.storage;
        // All cases share one dialog, so each has to set the room and address again instead of
        // relying on what the case before left.
        for (const Case& c : cases) {
            // Each case starts from room C02 with one of its addresses.
            enter(d, s.DBEdit_Camara, QStringLiteral("C02"));
            enter(d, s.DBEdit_Endereco, QStringLiteral("C02-R01-N1-P01"));
            // Proves that the starting address really was stored. Otherwise "address kept" and
            // "address cleared" below could not be told apart from "never set".
            ASSERT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), 12111);
            // Entering the starting values must not count; only messages caused by the room under
            // test are compared.
            messages->shown.clear();
            enter(d, s.DBEdit_Camara, c.room);
            const std::string what = c.room.toStdString();
            EXPECT_EQ(texts(*messages), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << what;
            EXPECT_EQ(field(d, "DESCRICAO_CAMARA"), c.description) << what;
            // The description is checked twice, in the item's field and in the text on screen,
            // since one could change without the other.
            EXPECT_EQ(s.DBText_Camara->text(), c.description) << what;
            EXPECT_EQ(field(d, "CODIGO_CAMARA"), c.room) << "the typed room stays";
            // Keeping means that both the id and the code are untouched. Clearing means that id,
            // code and description all go together, so no half of an address stays with the item.
            if (c.addressKept) {
                EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), 12111) << what;
                EXPECT_EQ(field(d, "CODIGO_ENDERECO"), "C02-R01-N1-P01") << what;
            } else {
                EXPECT_TRUE(field(d, "ID_ENDERECO_ALMOXARIFADO").isEmpty()) << what;
                EXPECT_TRUE(field(d, "CODIGO_ENDERECO").isEmpty()) << what;
                EXPECT_TRUE(field(d, "DESCRICAO_ENDERECO").isEmpty()) << what;
            }
            // A refused room brings the focus back to its field, so the planner can correct it at
            // once.
            if (!c.message.isEmpty()) {
                EXPECT_EQ(d.focusWidget(), s.DBEdit_Camara) << what;
            }
        }
        leave(d, *messages);
    });
}

TEST_F(StorageTest, AddressExitLooksInTheLinesWarehouseAndTheItemsRoom) {
    // Takes one address out of use. It lies in the right room and warehouse, so being inactive is
    // the only reason left to refuse it.
    exec("update tavix_mat.endereco_almoxarifado set ativo = 0 where busca = 'C02-R04-N3-P05'");
    Restore undo([] { exec("update tavix_mat.endereco_almoxarifado set ativo = 1 where busca = 'C02-R04-N3-P05'"); });
    const QString elsewhere = QStringLiteral(
        "Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: 103 configurado na linha de "
        "produção ou não está ativo! Verifique!");
    // An address is accepted only when it is active, lies in the line's warehouse and belongs to
    // the item's room. The refused cases break one of these at a time or leave out the room.
    struct Case {
        QString room, address;
        QString message;  // empty: accepted
        double id;        // the stored address afterwards (0: none)
        QString description;
    } cases[] = {
        {QStringLiteral("C02"), QStringLiteral("C02-R01-N1-P01"), QString(), 12111,
         QStringLiteral("Câmara 02 - Produtos Resfriados, Rua 1, Nível 1, Posição 1")},
        // The room is accepted, but its addresses are in warehouse 104.
        {QStringLiteral("C03"), QStringLiteral("C03-R01-N1-P01"), elsewhere, 0, QString()},
        // An address of the line's warehouse in another room.
        {QStringLiteral("C02"), QStringLiteral("C04-R01-N1-P01"), elsewhere, 0, QString()},
        {QStringLiteral("C02"), QStringLiteral("C02-R04-N3-P05"), elsewhere, 0, QString()},  // inactive
        {QString(), QStringLiteral("C02-R01-N1-P01"), QStringLiteral("Atenção! É necessário informar a Câmara!"), 0,
         QString()},
        {QStringLiteral("C02"), QString(), QString(), 0, QString()},
    };
    addItem([&](Dialog& d) {
        storageTab(d);
        ItemStorage& s = *d.storage;
        for (const Case& c : cases) {
            // A valid address first: a refused or emptied code must not leave it stored.
            enter(d, s.DBEdit_Camara, QStringLiteral("C04"));
            enter(d, s.DBEdit_Endereco, QStringLiteral("C04-R01-N1-P01"));
            // The starting address is in C04, a different one from that of the accepted case, so
            // finding 12111 afterwards shows that the new code was stored.
            ASSERT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), 15111);
            // The room is set to the case's room before the messages are cleared, so that only the
            // address check is measured.
            enter(d, s.DBEdit_Camara, c.room);
            messages->shown.clear();
            enter(d, s.DBEdit_Endereco, c.address);
            const std::string what = (c.room + QLatin1Char('/') + c.address).toStdString();
            EXPECT_EQ(texts(*messages), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << what;
            // An emptied id reads as 0 here, which matches the 0 that the cases use for "no
            // address".
            EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), c.id) << what;
            EXPECT_EQ(field(d, "DESCRICAO_ENDERECO"), c.description) << what;
            // Unlike a refused room, whose typed code stays in the field, a refused address is
            // emptied. The focus still returns to it.
            if (c.message == elsewhere) {
                EXPECT_TRUE(field(d, "CODIGO_ENDERECO").isEmpty()) << what;
                EXPECT_EQ(d.focusWidget(), s.DBEdit_Endereco) << what;
            }
            // Without a room the address cannot be checked, so the focus goes to the room field,
            // the one that has to be filled first.
            if (c.room.isEmpty()) {
                EXPECT_EQ(d.focusWidget(), s.DBEdit_Camara) << what;
            }
        }
        leave(d, *messages);
    });
}

TEST_F(StorageTest, RoomAndAddressLookupsKeepToTheLinesWarehouse) {
    // Filled inside the lookup callbacks and compared after the dialog is closed, so a wrong list
    // does not interrupt the modal windows.
    QStringList rooms, addresses;
    addItem([&](Dialog& d) {
        storageTab(d);
        ItemStorage& s = *d.storage;
        // Without a room the address lookup does not open.
        enter(d, s.DBEdit_Camara, QString());
        messages->shown.clear();
        // No whenModal handler is set up for this click, because the expected outcome is a message
        // and no lookup window.
        s.B_Endereco->click();
        EXPECT_EQ(texts(*messages), QStringList{"Atenção! Informe uma Câmara!"});
        EXPECT_EQ(d.focusWidget(), s.DBEdit_Camara);

        // The handler has to be in place before the key is pressed: the lookup is modal, and the
        // key press does not return until that window is closed.
        whenModal([&](QWidget* lookup) {
            // The cast is not checked. It relies on the room button opening this lookup class and
            // no other window.
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) rooms << q.valueAt(r, 0).toString();
            // locate makes the C04 row current, and confirming the lookup then takes the current
            // row.
            q.locate(QStringLiteral("Código"), QStringLiteral("C04"));
            p->B_OKClick();
        });
        // F3 in the room field clicks its button.
        s.DBEdit_Camara->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(s.DBEdit_Camara, Qt::Key_F3);
        EXPECT_EQ(field(d, "CODIGO_CAMARA"), "C04");
        EXPECT_EQ(s.DBText_Camara->text(), "Câmara 04 - Miúdos") << "choosing runs the room's check";

        // Set up again for the second lookup, this time reading the addresses offered for room
        // C04, which was chosen just before.
        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) addresses << q.valueAt(r, 0).toString();
            q.locate(QStringLiteral("Código"), QStringLiteral("C04-R02-N2-P03"));
            p->B_OKClick();
        });
        s.B_Endereco->click();
        EXPECT_EQ(field(d, "CODIGO_ENDERECO"), "C04-R02-N2-P03");
        // Choosing in the lookup must store the id that belongs to the code as well as the code
        // itself.
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), 15223);
        leave(d, *messages);
    });
    // The order in which the lookup lists the rooms is not part of this test, so the names are
    // sorted before comparing.
    rooms.sort();
    EXPECT_EQ(rooms, (QStringList{"C02", "C04"}));
    // The count matters for the loop after it, which would also pass on an empty list.
    EXPECT_EQ(addresses.size(), 60);
    for (const QString& a : addresses) EXPECT_TRUE(a.startsWith(QLatin1String("C04-"))) << a.toStdString();
}

// --- product defaults ------------------------------------------------------------------------------

TEST_F(StorageTest, AProductBringsItsStorageAndTares) {
    // Product 3 (10013) is addressed automatically in C02-R01-N1-P01 and has every tare.
    const std::string before =
        sql("select concat_ws(',', coalesce(enderecar_automaticamente, 0), coalesce(id_endereco_almoxarifado::text, "
            "'null'), coalesce(id_camara::text, 'null')) from tavix_ven.produto where sequencial_produto = 3");
    // The saved values come as one text such as "0,null,12". Missing ones are spelled null, so the
    // parts can go back into the update statement without quotes.
    Restore undo([before] {
        const QStringList v = QString::fromStdString(before).split(QLatin1Char(','));
        exec("update tavix_ven.produto set enderecar_automaticamente = " + v.value(0).toStdString() +
             ", id_endereco_almoxarifado = " + v.value(1).toStdString() + ", id_camara = " + v.value(2).toStdString() +
             " where sequencial_produto = 3");
    });
    // The numbers are chosen so that each tare has its own sum: 0.1 x 2 + 0.3 = 0.5 for the
    // primary tare and 1 + 2 + 0.5 = 3.5 for the tertiary one.
    exec(
        "update tavix_ven.produto set enderecar_automaticamente = 1, id_endereco_almoxarifado = 12111, id_camara = 12, "
        "embalagem_individual = 0.1, quantidade_embalagem = 2, embalagem_coletiva = 0.3, tara_gancheira = 1, "
        "tara_carretilha = 2, tara_vara = 0.5 where sequencial_produto = 3");
    // The secondary tare is the weight of the product's packaging, read from the database instead
    // of written here. The left join and coalesce make it 0 for a product without packaging.
    const double box = std::stod(
        sql("select coalesce(e.peso, 0) from tavix_ven.produto p left join tavix_ven.embalagem e on e.id_embalagem = "
            "p.id_embalagem where p.sequencial_produto = 3"));
    addItem([&](Dialog& d) {
        ItemStorage& s = *d.storage;
        // Leaving the product field is what fills in room, address and tares; nothing is typed
        // into those fields in this test.
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10013"));
        EXPECT_EQ(field(d, "CODIGO_CAMARA"), "C02");
        EXPECT_EQ(field(d, "DESCRICAO_CAMARA"), "Câmara 02 - Produtos Resfriados");
        EXPECT_EQ(field(d, "CODIGO_ENDERECO"), "C02-R01-N1-P01");
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), 12111);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ENDERECAR_AUTOMATICAMENTE")), 1);
        EXPECT_TRUE(s.DBCheckEnderecar->isChecked());
        EXPECT_FALSE(s.DBCheckEnderecar->isEnabled()) << "the product decides the automatic addressing";
        // The primary tare is 0.1 x 2 + 0.3: the single wrapping times its quantity, plus the
        // collective wrapping.
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("TARA_PRIMARIA")), 0.5);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("TARA_SECUNDARIA")), box);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("TARA_TERCIARIA")), 3.5);

        // Product 1 has a room but no address: the room comes, the address goes, the box is free.
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10011"));
        // The product is changed in the same dialog, so values of the earlier one are still there
        // to be replaced. A new product without an address has to clear the address, and the box
        // has to become free again.
        EXPECT_EQ(field(d, "CODIGO_CAMARA"), "C02");
        EXPECT_EQ(field(d, "DESCRICAO_CAMARA"), "Câmara 02 - Produtos Resfriados");
        EXPECT_TRUE(field(d, "CODIGO_ENDERECO").isEmpty());
        EXPECT_TRUE(field(d, "ID_ENDERECO_ALMOXARIFADO").isEmpty());
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ENDERECAR_AUTOMATICAMENTE")), 0);
        EXPECT_FALSE(s.DBCheckEnderecar->isChecked());
        EXPECT_TRUE(s.DBCheckEnderecar->isEnabled());
        leave(d, *messages);
    });
}

// The box is locked when a stored item is opened as well, and not just when a product code is
// typed.
TEST_F(StorageTest, AutomaticAddressingOfTheProductLocksTheBoxAtShow) {
    exec("update tavix_ven.produto set enderecar_automaticamente = 1 where sequencial_produto = 1");
    Restore undo(
        [] { exec("update tavix_ven.produto set enderecar_automaticamente = 0 where sequencial_produto = 1"); });
    // The two texts are extra columns and their values. Both start with a comma because they
    // continue an insert's own lists, and they must match in number and order.
    storedItem(880111, ", enderecar_automaticamente, id_endereco_almoxarifado", ", 1, 12111");
    editItem(880111, [&](Dialog& d) {
        EXPECT_FALSE(d.storage->DBCheckEnderecar->isEnabled());
        EXPECT_TRUE(d.storage->DBCheckEnderecar->isChecked());
        EXPECT_EQ(d.storage->DBEdit_Camara->text(), "C02") << "the item list reads the address's room";
        EXPECT_EQ(d.storage->DBEdit_Endereco->text(), "C02-R01-N1-P01");
        leave(d, *messages);
    });
}

// --- modified tare ------------------------------------------------------------------------------------

TEST_F(StorageTest, UncheckingModificarTaraEmptiesBothTares) {
    // First a new item, where checking the box opens both tare fields and unchecking it empties
    // and closes them. A stored item with tares follows, where the box must come up checked by
    // itself.
    addItem([&](Dialog& d) {
        storageTab(d);
        ItemStorage& s = *d.storage;
        EXPECT_FALSE(s.chkModificarTara->isChecked()) << "a new item has no tare of its own";
        EXPECT_TRUE(s.chkModificarTara->isEnabled());
        EXPECT_TRUE(s.DBEdit11->isReadOnly());
        EXPECT_TRUE(s.DBEdit13->isReadOnly());
        // click acts as the user does and raises the clicked signal, which setChecked alone would
        // not.
        s.chkModificarTara->click();
        EXPECT_FALSE(s.DBEdit11->isReadOnly());
        EXPECT_FALSE(s.DBEdit13->isReadOnly());
        // Typed with a decimal comma and read back as a number, so "1,5" has to arrive as 1.5.
        enter(d, s.DBEdit11, QStringLiteral("1,5"));
        enter(d, s.DBEdit13, QStringLiteral("0,75"));
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("TARA_EMBALAGEM")), 1.5);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("TARA_ORDEM_PRODUCAO")), 0.75);
        // Unchecking empties both values at once. If only the fields were locked, the item would
        // keep a tare that the box says it does not have.
        s.chkModificarTara->click();
        EXPECT_TRUE(field(d, "TARA_EMBALAGEM").isEmpty());
        EXPECT_TRUE(field(d, "TARA_ORDEM_PRODUCAO").isEmpty());
        EXPECT_TRUE(s.DBEdit11->isReadOnly());
        EXPECT_TRUE(s.DBEdit13->isReadOnly());
        leave(d, *messages);
    });
    // Nothing but the stored tares marks this item as having its own, so the box is derived from
    // the values when the dialog opens.
    storedItem(880112, ", tara_embalagem, tara_ordem_producao", ", 2, 3");
    editItem(880112, [&](Dialog& d) {
        ItemStorage& s = *d.storage;
        EXPECT_TRUE(s.chkModificarTara->isChecked());
        EXPECT_FALSE(s.DBEdit11->isReadOnly());
        s.chkModificarTara->click();
        EXPECT_TRUE(field(d, "TARA_EMBALAGEM").isEmpty());
        EXPECT_TRUE(field(d, "TARA_ORDEM_PRODUCAO").isEmpty());
        leave(d, *messages);
    });
}

TEST_F(StorageTest, OnAReadOnlyItemTheLineDecidesWhetherTheTareMayChange) {
    // Registered before the loop, because the cases switch the line's permission off and a failure
    // in between must not leave it so.
    Restore undo(
        [] { exec("update tavix_pcp.linha_producao set editar_modificar_tara = 1 where id_linha_producao = 1"); });
    // The tare stays changeable only when the line allows it and the item's situation is A. Each
    // of the other two cases breaks one of these conditions.
    struct Case {
        int lineAllows;
        const char* situacao;
        bool enabled;
    } cases[] = {{1, "A", true}, {1, "C", false}, {0, "A", false}};
    double id = 880120;
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.lineAllows) + c.situacao;
        exec("update tavix_pcp.linha_producao set editar_modificar_tara = " + std::to_string(c.lineAllows) +
             " where id_linha_producao = 1");
        // Raised before use, so the three cases get ids 880121 to 880123. The save further down
        // relies on 880121 being the first case, with situation A.
        ++id;
        storedItem(id, ", tara_embalagem, id_layout_exp", ", 2, 2");
        // Each item gets a priority of its own, its id less 880119: 880121 takes 2, 880122 takes 3
        // and 880123 takes 4.
        exec("update tavix_pcp.item_tabela_pcp set situacao = '" + std::string(c.situacao) +
             "', prioridade_producao = " + std::to_string(static_cast<long long>(id) - 880119) +
             " where id_item_tabela_pcp = " + std::to_string(static_cast<long long>(id)));
        // Internal labels printed: the item is read-only as a whole.
        exec("insert into tavix_pcp.impressao_etiqueta_interna (id_item_tabela_pcp) values (" +
             std::to_string(static_cast<long long>(id)) + ")");
        editItem(id, [&](Dialog& d) {
            ItemStorage& s = *d.storage;
            // Confirms that the printed label really locked the item. Without that an enabled box
            // would say nothing about the exception being tested.
            EXPECT_TRUE(d.readOnlyMode()) << what;
            EXPECT_EQ(s.chkModificarTara->isEnabled(), c.enabled) << what;
            // The stored tare of 2 keeps the box checked even where it is disabled: checked tells
            // that there is a tare, enabled tells whether it may be changed.
            EXPECT_TRUE(s.chkModificarTara->isChecked()) << what;
            EXPECT_EQ(s.DBEdit11->isReadOnly(), !c.enabled) << what;
            leave(d, *messages);
        });
    }
    // Where the line allows it the tare of the locked item is changed and saved.
    exec("update tavix_pcp.linha_producao set editar_modificar_tara = 1 where id_linha_producao = 1");
    // The permission was 0 after the last case and has just been set again. It has to be in place
    // before the dialog opens, where the box's state is settled.
    editItem(880121, [&](Dialog& d) {
        ItemStorage& s = *d.storage;
        storageTab(d);
        s.chkModificarTara->click();  // off: the tare goes
        EXPECT_TRUE(field(d, "TARA_EMBALAGEM").isEmpty());
        EXPECT_TRUE(s.DBEdit11->isReadOnly());
        // Checking the box again opens an empty field, since unchecking has already removed the
        // stored 2.
        s.chkModificarTara->click();  // on again
        EXPECT_FALSE(s.DBEdit11->isReadOnly());
        enter(d, s.DBEdit11, QStringLiteral("4,25"));
        d.B_Grava->click();
        // A successful save closes the dialog. If it stays open, the collected messages are
        // printed as the reason.
        EXPECT_FALSE(d.isVisible()) << texts(*messages).join(" | ").toStdString();
        // Returns at once after a successful save. It matters when the save was refused, because
        // the open dialog would otherwise hold up the test.
        leave(d, *messages);
    });
    // Read straight from the table to prove that the change was saved despite the lock. The
    // database writes a decimal point where the screen has a comma.
    EXPECT_EQ(sql("select tara_embalagem from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = 880121"), "4.25");
}

// --- destination ---------------------------------------------------------------------------------------

TEST_F(StorageTest, TheDestinationLinesAreTheUsersOtherActiveLines) {
    // PLANEJADOR may not use line 9 any more.
    exec("delete from tavix_pcp.usuario_linha_producao where id_linha_producao = 9 and usuario = 'PLANEJADOR'");
    // The conflict clause lets the undo succeed even if the row is already there again.
    Restore undo([] {
        exec(
            "insert into tavix_pcp.usuario_linha_producao (id_linha_producao, usuario) values (9, 'PLANEJADOR') "
            "on conflict do nothing");
    });
    storedItem(880131, ", gera_consumo_auto_op_destino, id_linha_producao_destino, id_processo_destino", ", 1, 7, 202");
    // Company 1's lines come first, then the others, each group by description. Joining the names
    // into one text checks content, order and duplicates in a single comparison.
    const std::string expected =
        sql("select string_agg(descricao, '|' order by case codigo_empresa when 1 then 1 else 2 end, descricao) "
            "from tavix_pcp.linha_producao where ativa = 1 and id_linha_producao not in (1, 9)");
    // Stages are expected in the sequence of their line, not by name or id.
    const std::string line7Stages =
        sql("select string_agg(p.descricao, '|' order by lp.sequencia) from tavix_pcp.linha_producao_processo lp "
            "join tavix_pcp.processo p on p.id_processo = lp.id_processo where lp.id_linha_producao = 7");
    const std::string line8Stages =
        sql("select string_agg(p.descricao, '|' order by lp.sequencia) from tavix_pcp.linha_producao_processo lp "
            "join tavix_pcp.processo p on p.id_processo = lp.id_processo where lp.id_linha_producao = 8");
    editItem(880131, [&](Dialog& d) {
        ItemStorage& s = *d.storage;
        storageTab(d);
        EXPECT_TRUE(s.ckbGeraConsumoAutomaticoOutraOP->isChecked());
        EXPECT_TRUE(s.cmbLinhaProducaoDestino->isEnabled());
        EXPECT_TRUE(s.cmbProcessoDestino->isEnabled());
        EXPECT_EQ(comboTexts(s.cmbLinhaProducaoDestino).join(QLatin1Char('|')).toStdString(), expected)
            << "the order's own line and the lines the user may not use are left out";
        EXPECT_EQ(s.cmbLinhaProducaoDestino->currentText(), "Desossa Campo Grande");
        EXPECT_EQ(comboTexts(s.cmbProcessoDestino).join(QLatin1Char('|')).toStdString(), line7Stages);
        // The entry's data holds the process id, so this checks the value that would be stored and
        // not just the caption.
        EXPECT_EQ(s.cmbProcessoDestino->currentData().toDouble(), 202);

        // Switched off: the choice stays stored, out of reach.
        s.ckbGeraConsumoAutomaticoOutraOP->click();
        // Switching off clears the flag only. The line and process stay with the item, and so they
        // are still there when it is switched on again.
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")), 0);
        EXPECT_FALSE(s.cmbLinhaProducaoDestino->isEnabled());
        EXPECT_FALSE(s.cmbProcessoDestino->isEnabled());
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")), 7);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_PROCESSO_DESTINO")), 202);

        // On again, and another line picked: its stages are offered.
        s.ckbGeraConsumoAutomaticoOutraOP->click();
        EXPECT_TRUE(s.cmbLinhaProducaoDestino->isEnabled());
        const int row = s.cmbLinhaProducaoDestino->findText(QStringLiteral("Embutidos"));
        // findText gives -1 when the text is not offered; going on with that would clear the
        // selection instead of picking a line.
        ASSERT_GE(row, 0);
        s.cmbLinhaProducaoDestino->setCurrentIndex(row);
        // setCurrentIndex does not raise activated, which Qt keeps for choices made by the user.
        // The signal is sent by hand so that the dialog reacts as to a real pick.
        emit s.cmbLinhaProducaoDestino->activated(row);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")), 8);
        EXPECT_EQ(comboTexts(s.cmbProcessoDestino).join(QLatin1Char('|')).toStdString(), line8Stages);
        leave(d, *messages);
    });
}

// --- technical sheet -----------------------------------------------------------------------------------

// Sheet 9001 of product 1: components of sheet 9002 (which uses 9003, which names 9001
// again), of 9001 itself, of the empty sheet 9004 and of 9005, whose only row hangs under
// a row of 9002; a group with a raw material under it, a raw material, a row hung under a
// row of another sheet, and two rows that are each other's parent.
TEST_F(StorageTest, TheTechnicalSheetTreeEndsOnSheetsThatReferToThemselves) {
    // Removes what an earlier run may have left. Rows that refer to a sheet go before the sheets
    // themselves.
    exec("delete from tavix_pcp.ficha_tecnica_processo where id_ficha_tecnica between 9001 and 9005");
    exec("delete from tavix_pcp.ficha_tecnica_unidade where id_ficha_tecnica between 9001 and 9005");
    // Items point at each other, across sheets and even in a circle. Breaking the parent links
    // first lets them all be deleted in one statement whatever their order.
    exec(
        "update tavix_pcp.ficha_tecnica_item set id_ficha_tecnica_item_pai = null "
        "where id_ficha_tecnica between 9001 and 9005");
    exec("delete from tavix_pcp.ficha_tecnica_item where id_ficha_tecnica between 9001 and 9005");
    exec("delete from tavix_pcp.ficha_tecnica where id_ficha_tecnica between 9001 and 9005");
    // Sheet 9001 has type P, shown as "Produto Acabado", and factor 1.5, shown as "1,5000". The
    // other four are of type C and serve as components.
    exec(
        "insert into tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, fator, codigo_unidade_medida, id_cor, "
        "codigo_empresa, ativo) values "
        "(9001, 'Ficha de Teste', 'P', 1.5, 'KG', 1, 1, 1), (9002, 'Massa A', 'C', 1, 'KG', null, 1, 1), "
        "(9003, 'Massa B', 'C', 1, 'KG', null, 1, 1), (9004, 'Massa Vazia', 'C', 1, 'KG', null, 1, 1), "
        "(9005, 'Massa Emprestada', 'C', 1, 'KG', null, 1, 1)");
    // A row is inserted after the row it names as parent, so 900201 stands before 900203, 900501
    // and 900107. Row 900109 starts without a parent because 900110 does not exist yet.
    exec(
        "insert into tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai, "
        "codigo_material, id_ficha_tecnica_componente, tipo, descricao, quantidade, codigo_unidade_medida, id_cor) "
        "values "
        "(900201, 9002, null, 20014, null, 'M', null, 0.8, 'KG', null), "
        "(900202, 9002, null, null, 9003, 'C', null, 0.2, 'KG', null), "
        "(900203, 9002, 900201, null, null, 'G', 'Tempero', 0.01, 'KG', null), "
        "(900301, 9003, null, null, 9001, 'C', null, 1, 'KG', null), "
        "(900302, 9003, null, 20014, null, 'M', null, 0.5, 'KG', null), "
        "(900501, 9005, 900201, 20014, null, 'M', null, 0.3, 'KG', null), "
        "(900101, 9001, null, null, 9002, 'C', null, 1.02, 'KG', null), "
        "(900102, 9001, null, 20014, null, 'M', null, 0.5, 'KG', 1), "
        "(900103, 9001, null, null, null, 'G', 'Embalagem', 0, null, null), "
        "(900104, 9001, 900103, 20014, null, 'M', null, 2, null, null), "
        "(900105, 9001, null, null, 9001, 'C', null, 1, 'KG', null), "
        "(900106, 9001, null, null, 9004, 'C', null, 1, 'KG', null), "
        "(900107, 9001, 900201, 20014, null, 'M', null, 1, 'KG', null), "
        "(900108, 9001, null, null, 9005, 'C', null, 1, 'KG', null), "
        "(900109, 9001, null, null, null, 'G', 'Laço A', 1, 'KG', null), "
        "(900110, 9001, 900109, null, null, 'G', 'Laço B', 1, 'KG', null)");
    // Two rows that are each other's parent: no top row above them.
    exec(
        "update tavix_pcp.ficha_tecnica_item set id_ficha_tecnica_item_pai = 900110 where id_ficha_tecnica_item = "
        "900109");
    // The process with order 2 is inserted first, so that finding 101 at the top of the grid
    // proves sorting by the order and not by insertion.
    exec(
        "insert into tavix_pcp.ficha_tecnica_processo (id_ficha_tecnica_processo, id_ficha_tecnica, id_processo, "
        "ordem) "
        "values (90011, 9001, 102, 2), (90012, 9001, 101, 1)");
    exec(
        "insert into tavix_pcp.ficha_tecnica_unidade (id_ficha_tecnica_unidade, id_ficha_tecnica, "
        "codigo_unidade_medida, fator) values (90011, 9001, 'KG', 1), (90012, 9001, 'CX', 12.5)");
    // A missing sheet is spelled null, which lets the undo put a real null back.
    const std::string sheetBefore =
        sql("select coalesce(id_ficha_tecnica::text, 'null') from tavix_ven.produto "
            "where sequencial_produto = 1");
    const std::string showBefore = sql("select exibir_fator_ficha from tavix_pcp.parametros where codigo_empresa = 1");
    // The lambda reads the two saved values by reference. They must be declared before it, so that
    // they still exist when the undo runs.
    Restore undo([&] {
        exec("update tavix_ven.produto set id_ficha_tecnica = " + sheetBefore + " where sequencial_produto = 1");
        exec("update tavix_pcp.parametros set exibir_fator_ficha = " + showBefore + " where codigo_empresa = 1");
    });
    exec("update tavix_ven.produto set id_ficha_tecnica = 9001 where sequencial_produto = 1");
    exec("update tavix_pcp.parametros set exibir_fator_ficha = 1 where codigo_empresa = 1");
    // Rows without a description of their own show the material's name, so the expected text is
    // taken from the material table.
    const QString salt =
        QString::fromStdString(sql("select nome from tavix_mat.material where codigo_material = 20014"));
    const QString colour = QString::fromStdString(sql("select descricao from tavix_pcp.cor where id_cor = 1"));
    storedItem(880141);
    editItem(880141, [&](Dialog& d) {
        ItemStorage& s = *d.storage;
        const int tab = d.PgControlDetalhes->indexOf(d.tabFichaTecnica);
        // Stops here if the tab is missing, since the checks below read widgets that belong to it.
        ASSERT_TRUE(d.PgControlDetalhes->isTabVisible(tab));
        EXPECT_EQ(s.PageControl2->currentIndex(), 0) << "the items come first";
        EXPECT_EQ(s.txtFichaTecnica->text(), "9001");
        EXPECT_EQ(s.txtTipoFicha->text(), "Produto Acabado");
        EXPECT_EQ(s.txtDescricaoFicha->text(), "Ficha de Teste");
        EXPECT_EQ(s.txtUnidadeMedida->text(), "KG");
        EXPECT_EQ(s.txtFatorFicha->text(), "1,5000");
        // Components first, then groups, then raw materials, level by level; a component's
        // sheet is opened under it unless it is already above it.
        const QString expected = QStringLiteral(
            "900101@1(900202@2(900301@3 900302@3) 900201@2(900203@3)) 900105@1 900106@1 900108@1(900501@3) "
            "900103@1(900104@2) 900102@1");
        // Row 900101 opens sheet 9002, where 900202 opens 9003. Its row 900301 names 9001, which
        // is already above, so the branch ends there. Row 900106 opens the empty sheet 9004 and
        // stays childless, while 900108 shows the borrowed row 900501 as its child.
        EXPECT_EQ(shape(nullptr, s.TreeList1), expected);
        // The dialog's own tree and the widget are compared with the same text, so a fault in
        // filling the widget can be told from one in building the tree.
        EXPECT_EQ(shape(s.technicalSheetTree()), expected);
        EXPECT_EQ(findNode(s.TreeList1, 900107), nullptr) << "a row hung under another sheet's row is left out";
        EXPECT_EQ(findNode(s.TreeList1, 900109), nullptr) << "rows whose parents go round in a circle are left out";
        EXPECT_EQ(findNode(s.TreeList1, 900110), nullptr);

        const QTreeWidgetItem* salted = findNode(s.TreeList1, 900102);
        // Asserted before use, because findNode gives null for an absent row and the next checks
        // read through the pointer.
        ASSERT_NE(salted, nullptr);
        EXPECT_EQ(columns(salted), (QStringList{salt, "0,5", "", "KG", colour}));
        EXPECT_EQ(salted->data(0, ItemStorage::NodeType).toString(), "M");
        EXPECT_EQ(salted->data(0, ItemStorage::NodeImage).toInt(), 2);
        const QTreeWidgetItem* grouped = findNode(s.TreeList1, 900104);
        ASSERT_NE(grouped, nullptr);
        EXPECT_EQ(columns(grouped), (QStringList{salt, "2", "", "?", ""})) << "a missing unit shows as '?'";
        const QTreeWidgetItem* group = findNode(s.TreeList1, 900103);
        ASSERT_NE(group, nullptr);
        // The group's planned quantity is stored as 0 and shows as blank, while its missing unit
        // still shows as a question mark.
        EXPECT_EQ(columns(group), (QStringList{"Embalagem", "", "", "?", ""}));
        EXPECT_EQ(group->data(0, ItemStorage::NodeImage).toInt(), 1);
        const QTreeWidgetItem* component = findNode(s.TreeList1, 900101);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->text(0), "Massa A");
        // The node carries the id of the sheet it stands for, next to the name that is shown.
        EXPECT_DOUBLE_EQ(component->data(0, ItemStorage::NodeComponentSheet).toDouble(), 9002);
        EXPECT_EQ(component->data(0, ItemStorage::NodeImage).toInt(), 0);

        EXPECT_EQ(s.Q_Processo.recordCount(), 2);
        EXPECT_EQ(s.DBGrid3->model()->index(0, 0).data().toString(), "101") << "in the sheet's order";
        ASSERT_EQ(s.Q_Unidade.recordCount(), 2);
        // KG was inserted first but CX is expected on top, so the grid does not simply follow the
        // order of insertion.
        EXPECT_EQ(s.DBGrid2->model()->index(0, 0).data().toString(), "CX");
        // The factor has four decimals and a comma, so 12.5 appears as "12,5000", in the same form
        // as the sheet's own factor.
        EXPECT_EQ(s.DBGrid2->model()->index(0, 2).data().toString(), "12,5000");
        leave(d, *messages);
    });

    // Without the company's switch the tab is not shown.
    exec("update tavix_pcp.parametros set exibir_fator_ficha = 0 where codigo_empresa = 1");
    // The same item is opened again, and its product still has sheet 9001, so the company's switch
    // is the only difference.
    editItem(880141, [&](Dialog& d) {
        EXPECT_FALSE(d.PgControlDetalhes->isTabVisible(d.PgControlDetalhes->indexOf(d.tabFichaTecnica)));
        // Hiding the tab is not enough: the tree behind it has to stay empty as well.
        EXPECT_EQ(d.storage->TreeList1->topLevelItemCount(), 0);
        leave(d, *messages);
    });
}

}  // namespace
}  // namespace itemdialogtest
