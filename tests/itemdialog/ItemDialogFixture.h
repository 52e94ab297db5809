#pragma once
// An order of its own on the demo plant's line 1 (deboning, with process stages), opened in
// the order editor of the scheduling screen, and the item dialog driven inside it as a
// planner does: "Inclui Item" or "Altera Item", typing, leaving fields, "Grava".
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>

#include "EditorSession.h"
#include "editor/itemdialog/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"

namespace itemdialogtest {

using editortest::texts;
using testsupport::whenModal;

// Statements run when the test ends, passed or failed: every test of the executable shares
// the suite's database.
class Restore {
public:
    explicit Restore(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~Restore() { undo_(); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    std::function<void()> undo_;
};

constexpr int kOrder = 880101;
constexpr int kLine = 1;

class ItemDialogTest : public editortest::EditorTest {
protected:
    using Act = std::function<void(TF_ProgramacaoOrdemProducaoDetalheItem&)>;

    void SetUp() override;
    // What a case changes of the plant before the screen reads it.
    virtual void plant() {}

    TF_ProgramacaoOrdemProducaoDetalheItem* dialog() const { return editor->F_ProgramacaoOrdemProducaoDetalheItem; }

    // Opens the order in the editor, runs `act` inside it and leaves it ("Sair").
    void inEditor(const std::function<void()>& act);
    // Inside the editor: "Inclui Item" and `act` inside the item dialog. The dialog is left
    // open for `act` to close ("Grava", "Sair"); one still open afterwards is left with "Sair".
    void inNewItem(const Act& act);
    // Inside the editor: the items tab's `button` and `act` inside the item dialog it opens.
    void inDialog(QToolButton* button, const Act& act);
    // Inside the editor: "Altera Item" on item `id`.
    void inItem(double id, const Act& act);
    // Both in one: the editor opened on the order, then the dialog.
    void newItem(const Act& act) {
        inEditor([&] { inNewItem(act); });
    }
    void changeItem(double id, const Act& act) {
        inEditor([&] { inItem(id, act); });
    }

    // "Sair", answering no to saving the changes.
    void leaveWithoutSaving(TF_ProgramacaoOrdemProducaoDetalheItem& d);
    // Types into a field as the planner does (the field keeps the focus).
    static void type(QLineEdit* e, const QString& text);
    // Types and leaves the field, so its exit check runs.
    static void typeAndLeave(TF_ProgramacaoOrdemProducaoDetalheItem& d, QLineEdit* e, const QString& text);

    // Inserts an item of the fixture order straight into the database (product 10011).
    static void storedItem(double id, const std::string& extraColumns = {}, const std::string& extraValues = {});
};

}  // namespace itemdialogtest
