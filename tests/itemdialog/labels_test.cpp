// The label settings of an item: language and layouts with their checks, the product's
// defaults and the registry locks, shelf life and the validity date, the slaughter date of
// the order's raw materials and the traceability code, and the pallet label's size.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "ItemDialogFixture.h"
#include "editor/itemdialog/ItemLabels.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace itemdialogtest {
namespace {

using itemdialog::ItemLabels;
using Dialog = TF_ProgramacaoOrdemProducaoDetalheItem;

// Gives the item's column as text, which may differ from what the edit shows. The tests compare it
// with QString(), and Qt treats a null and an empty string as equal, so both pass as "no value".
QString field(Dialog& d, const char* name) { return d.itemText(QLatin1String(name)); }

// The field the planner types into next.
bool focused(const QWidget* w) { return QApplication::focusWidget() == w; }

// The stored item's id, and the base for tests that store one item per case: they count up before
// the first use, so their first item is 88010202. Some SQL here repeats 88010201 as a literal, so
// the two must change together.
constexpr double kItem = 88010201;

// Drives the real dialog for the label tests. A test first writes its rows, then opens the dialog
// through onNewItem or onItem, which end in labels(). Inside, enter and leaveDate change a field
// and move the focus away, because the checks under test run when a field is left.
class LabelsTest : public ItemDialogTest {
protected:
    void SetUp() override {
        // Product 1 (10011) as the demo plant has it, whatever another test left.
        exec(
            "update tavix_ven.produto set calcula_validade_sobre = null, dias_validade = 60, "
            "quantidade_caixa_pallet = 48, peso_bruto = 18.95 where sequencial_produto = 1");
        // The range matches the ids rawMaterial makes, 880190 plus its id, so a raw material with
        // a slaughter lot must have an id from 1 to 9 to be cleaned up here and in TearDown.
        exec("delete from tavix_pec.lote_abate where id_lote_abate between 880190 and 880199");
        ItemDialogTest::SetUp();
    }
    void TearDown() override {
        ItemDialogTest::TearDown();
        // The raw materials go before the slaughter lots, because they refer to them through
        // id_lote_abate.
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880101");
        exec("delete from tavix_pec.lote_abate where id_lote_abate between 880190 and 880199");
    }

    // A raw material of the fixture order, slaughtered on `date` ('YYYY-MM-DD' or null),
    // from slaughter lot `lot` (0: none).
    static void rawMaterial(int id, const std::string& date, int lot = 0) {
        // An existing lot row is kept as it is, number included. A test that reuses an id with
        // another lot number must delete the lot row first, or the old number stays.
        if (lot != 0)
            exec("insert into tavix_pec.lote_abate (id_lote_abate, numero_lote, data) values (" +
                 std::to_string(880190 + id) + ", " + std::to_string(lot) + ", localtimestamp) on conflict do nothing");
        // The raw material's id, 88010100 plus id, must be new within the test. The date is quoted
        // except for the word null, which must reach the SQL bare. For example, (1, "2026-11-20",
        // 5) makes raw material 88010101 pointing to lot row 880191, whose number is 5.
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, data_abate, id_lote_abate) values (" +
            std::to_string(88010100 + id) + ", 880101, 1, 1, 1, 10, " +
            (date == "null" ? std::string("null") : "'" + date + "'") + ", " +
            (lot != 0 ? std::to_string(880190 + id) : std::string("null")) + ")");
    }

    // Leaves a field for the priority (above the tabs, no check of its own): the field's exit
    // check runs as when the planner clicks away, and may send the focus back.
    static void leave(Dialog& d, QWidget* e) {
        // A field that does not hold the focus sends no focus-out event, so its exit check would
        // be skipped unnoticed. A hidden field is let through because it cannot hold the focus.
        ASSERT_TRUE(focused(e) || !e->isVisible());
        d.edtPrioridadeProducao->setFocus(Qt::TabFocusReason);
    }
    // When this returns the field's exit check has run, so its messages, the written column and
    // the description can be read at once. After a refused value the focus may be back in the
    // field.
    static void enter(Dialog& d, QLineEdit* e, const QString& text) {
        type(e, text);
        leave(d, e);
    }
    // The dialog as the planner has it: the active window (so the checks can send the focus
    // back), left without saving what the test typed.
    void labels(const std::function<void(const Act&)>& open, const Act& act) {
        // `open` brings up the dialog and hands it to this wrapper, so a new item and a stored one
        // share the same start and end. An ASSERT that fails inside `act` leaves just that lambda,
        // and the dialog is still closed below.
        open([&](Dialog& d) {
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(d.isActiveWindow());
            act(d);
            // A test may already have closed the dialog itself. Otherwise No is put in place of
            // any answers left over, so that the question about unsaved changes ends the dialog
            // without writing the item.
            if (d.isVisible()) {
                messages->answers = {fw::Answer::No};
                d.B_Sair->click();
            }
        });
    }
    // The order has to be listed and selected before the dialog opens, since the new item is
    // created in the selected order.
    void onNewItem(const Act& act) {
        listProgrammed();
        selectOrder(kOrder);
        labels([this](const Act& a) { newItem(a); }, act);
    }
    void onItem(double id, const Act& act) {
        // The order as it is now (the tests change it between two sessions).
        listProgrammed();
        selectOrder(kOrder);
        labels([this, id](const Act& a) { changeItem(id, a); }, act);
    }

    // The focus comes first because leave() requires it, and setDate comes before leaving so that
    // the exit check sees the new date. Passing the date already shown runs the check without a
    // change.
    static void leaveDate(Dialog& d, QDateEdit* e, const QDate& date) {
        e->setFocus(Qt::OtherFocusReason);
        e->setDate(date);
        leave(d, e);
    }
};

// --- language -----------------------------------------------------------------------------------

TEST_F(LabelsTest, TheLanguageMustBeOneOfTheProductsLanguages) {
    // Product 1 prints only in its own language (1, Português); product 26 also in 2, 3, 4, 6.
    onNewItem([&](Dialog& d) {
        ItemLabels& l = *d.labels;
        d.PgControlDetalhes->setCurrentWidget(d.tabEtiquetas);
        // Without a product there is nothing to check the language against, so even the valid
        // language 1 gives the message, and the focus goes to the product field instead of back to
        // the language.
        enter(d, l.DBEdit2, QStringLiteral("1"));
        EXPECT_EQ(texts(*messages), QStringList{"É Necessário Informar o Produto!"});
        EXPECT_TRUE(focused(d.DBEdit4));

        // An empty message means the language is accepted; the item then keeps it and the
        // description shows its name. With a message, both are expected to be empty.
        struct Case {
            QString product, language, message, description;
        } cases[] = {
            {QStringLiteral("10011"), QStringLiteral("2"),
             QStringLiteral("Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos."), QString()},
            {QStringLiteral("10011"), QStringLiteral("1"), QString(), QStringLiteral("Português")},
            {QStringLiteral("10062"), QStringLiteral("3"), QString(), QStringLiteral("Espanhol")},
            {QStringLiteral("10062"), QStringLiteral("5"),
             QStringLiteral("Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos."), QString()},
        };
        for (const Case& c : cases) {
            // The product is typed again for each case, and the messages are cleared only
            // afterwards. Whatever leaving the language field or checking the product reported is
            // therefore not counted against the language. For 10062, language 3 passes as Espanhol
            // and 5 is refused, since it is not among 2, 3, 4 and 6.
            enter(d, d.DBEdit4, c.product);
            messages->shown.clear();
            enter(d, l.DBEdit2, c.language);
            const std::string where = (c.product + "/" + c.language).toStdString();
            EXPECT_EQ(texts(*messages), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << where;
            EXPECT_EQ(l.DBText2->text(), c.description) << where;
            EXPECT_EQ(field(d, "ID_IDIOMA"), c.message.isEmpty() ? c.language : QString()) << where;
            // A refused language is wiped from the item, unlike an inactive box-end layout, and
            // the focus is held in the field so the planner must type another.
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(focused(l.DBEdit2)) << where;
            }
        }
    });
}

TEST_F(LabelsTest, TheLanguageLookupOffersTheProductsLanguages) {
    // Counted outside the callback, so the test can prove that no lookup opened, which a missing
    // callback alone would not show.
    int lookups = 0;
    QStringList offered;
    onNewItem([&](Dialog& d) {
        ItemLabels& l = *d.labels;
        d.PgControlDetalhes->setCurrentWidget(d.tabEtiquetas);
        // A lookup that opened would be the active modal window instead of the dialog.
        whenModal([&](QWidget* w) {
            if (w == &d) return;
            ++lookups;
            // Cancelling ends the lookup's modal loop, so a lookup that opens by mistake fails the
            // count below instead of blocking the test.
            static_cast<TF_PesquisaGlobal5*>(w)->B_CancelaClick();
        });
        l.b_idioma->click();
        EXPECT_EQ(texts(*messages), QStringList{"É Necessário Informar o Produto!"});
        EXPECT_TRUE(focused(d.DBEdit4));
        // Gives the waiting callback its turn now, with the dialog itself as the modal window.
        // Without it the count could be zero just because nothing had run yet.
        QApplication::processEvents();
        EXPECT_EQ(lookups, 0) << "no lookup without a product";

        enter(d, d.DBEdit4, QStringLiteral("10062"));
        d.PgControlDetalhes->setCurrentWidget(d.tabEtiquetas);
        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            // Column 1 holds the language names. The layout tests read column 0, the codes.
            for (int r = 0; r < q.recordCount(); ++r) offered << q.valueAt(r, 1).toString();
            // The lookup returns its current row, so the row is located first and then confirmed.
            // ASSERT stops a missing language from being mistaken for a pick of another row.
            ASSERT_TRUE(q.locate(QStringLiteral("Código"), 6));
            p->B_OKClick();
        });
        // F3 in the language field clicks its button.
        l.DBEdit2->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(l.DBEdit2, Qt::Key_F3);
        EXPECT_EQ(field(d, "ID_IDIOMA"), "6");
        EXPECT_EQ(l.DBText2->text(), "Russo");
    });
    // Sorting takes the lookup's own row order out of the comparison. Four names come back, for
    // languages 2, 3, 4 and 6; Português, language 1, is not offered.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"Chinês (Mandarim)", "Espanhol", "Inglês", "Russo"}));
}

// --- layouts ------------------------------------------------------------------------------------

TEST_F(LabelsTest, AnInactiveLayoutStaysAfterItsErrorWhileAMissingInternalLayoutIsCleared) {
    // Layout 8 exists but is inactive; 999 does not exist.
    struct Case {
        const char* name;
        // Pointers to members let the table be written before a dialog exists. They are applied to
        // the dialog's labels in the loop with l.*c.edit.
        QLineEdit* ItemLabels::*edit;
        QLabel* ItemLabels::*text;
        const char* column;
        QString typed;
        QString message;      // empty: accepted without a word
        QString kept;         // the id the item keeps
        QString description;  // what the description shows
    } cases[] = {
        {"box-end", &ItemLabels::DBEdit3, &ItemLabels::DBText3, "ID_LAYOUT_EXP", QStringLiteral("8"),
         QStringLiteral("O Layout (8) encontra-se inativo! Por favor, verifique! "), QStringLiteral("8"), QString()},
        {"box-end secondary", &ItemLabels::edtLayoutEtiquetaSecundaria, &ItemLabels::DBText8,
         "ID_LAYOUT_EXP_SECUNDARIO", QStringLiteral("999"),
         QStringLiteral("O Layout (999) encontra-se inativo! Por favor, verifique! "), QStringLiteral("999"),
         QString()},
        {"pallet", &ItemLabels::edtLayoutEtiquetaPallet, &ItemLabels::txtLayoutEtiquetaPallet,
         "ID_LAYOUT_ETIQUETA_PALLET", QStringLiteral("8"),
         QStringLiteral("O Layout Etiqueta Pallet (8) encontra-se inativo! Por favor, verifique! "),
         QStringLiteral("8"), QStringLiteral("Etiqueta Modelo Antigo (Desativada)")},
        {"box-end active", &ItemLabels::DBEdit3, &ItemLabels::DBText3, "ID_LAYOUT_EXP", QStringLiteral("2"), QString(),
         QStringLiteral("2"), QStringLiteral("Testeira Mercado Interno 100x150")},
        {"internal missing", &ItemLabels::edtLayoutEtiquetaInterna, &ItemLabels::DBText7, "ID_LAYOUT_ETQ_INTERNA",
         QStringLiteral("999"), QStringLiteral("Layout de etiqueta Inválido!"), QString(), QString()},
        {"internal inactive", &ItemLabels::edtLayoutEtiquetaInterna, &ItemLabels::DBText7, "ID_LAYOUT_ETQ_INTERNA",
         QStringLiteral("8"), QString(), QStringLiteral("8"), QStringLiteral("Etiqueta Modelo Antigo (Desativada)")},
        {"internal secondary missing", &ItemLabels::EdtLayoutEtiquetaInternaSecundaria,
         &ItemLabels::TxtEtiquetaInternaSecundaria, "ID_LAYOUT_ETQ_INTERNA_SEC", QStringLiteral("999"),
         QStringLiteral("Layout de etiqueta Inválido!"), QString(), QString()},
    };
    onNewItem([&](Dialog& d) {
        ItemLabels& l = *d.labels;
        d.PgControlDetalhes->setCurrentWidget(d.tabEtiquetas);
        for (const Case& c : cases) {
            QLineEdit* e = l.*c.edit;
            // A locked field would not take the typed id. No product has been entered on this
            // item, so no product default has locked a layout yet.
            ASSERT_TRUE(e->isEnabled()) << c.name;
            messages->shown.clear();
            enter(d, e, c.typed);
            // The secondary box-end id 999 does not exist, yet it gets the same wording as the
            // inactive 8. The internal fields tell the two apart: 999 is refused as invalid, while
            // the inactive 8 passes without a message.
            EXPECT_EQ(texts(*messages), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
            if (!c.message.isEmpty()) {
                // The icon goes with what happens to the id. The box-end and pallet checks report
                // an error and leave the id, as with 8; the internal checks give a warning and
                // clear it, as with 999.
                EXPECT_EQ(messages->shown.front().icon, c.kept.isEmpty() ? fw::Icon::Warning : fw::Icon::Error)
                    << c.name;
                EXPECT_TRUE(focused(e)) << c.name << ": the focus returns to the field";
            }
            EXPECT_EQ(field(d, c.column), c.kept) << c.name;
            EXPECT_EQ(e->text(), c.kept) << c.name;
            // The description does not follow from the id being kept. An inactive pallet layout
            // still shows its name next to the error, while an inactive box-end layout shows
            // nothing.
            EXPECT_EQ((l.*c.text)->text(), c.description) << c.name;
            // Emptied, so that leaving the field for the next case finds nothing to report.
            d.setItem(QLatin1String(c.column), QVariant());
            if (focused(e)) leave(d, e);
        }
        // The list is cleared at the start of each case, so what remains is the last case's single
        // message. A second one would mean that leaving the emptied field had reported something.
        EXPECT_EQ(texts(*messages).size(), 1) << texts(*messages).join(" | ").toStdString();
    });
}

TEST_F(LabelsTest, TheLayoutLookupsOfferActiveLayoutsExceptForInternalLabels) {
    // F3 in the secondary internal-label field opens that field's lookup and writes it.
    QStringList internal, boxEnd;
    onNewItem([&](Dialog& d) {
        ItemLabels& l = *d.labels;
        d.PgControlDetalhes->setCurrentWidget(d.tabEtiquetas);
        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) internal << q.valueAt(r, 0).toString();
            // The inactive layout 8 is picked on purpose: it must be offered for internal labels
            // and be accepted when chosen.
            ASSERT_TRUE(q.locate(QStringLiteral("Código"), 8));
            p->B_OKClick();
        });
        l.EdtLayoutEtiquetaInternaSecundaria->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(l.EdtLayoutEtiquetaInternaSecundaria, Qt::Key_F3);
        EXPECT_EQ(field(d, "ID_LAYOUT_ETQ_INTERNA_SEC"), "8");
        EXPECT_EQ(l.TxtEtiquetaInternaSecundaria->text(), "Etiqueta Modelo Antigo (Desativada)");
        // Both internal fields have a lookup of the same kind, so this catches a key handler that
        // writes the pick to the wrong column.
        EXPECT_TRUE(field(d, "ID_LAYOUT_ETQ_INTERNA").isEmpty()) << "the other internal field stays as it was";

        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) boxEnd << q.valueAt(r, 0).toString();
            ASSERT_TRUE(q.locate(QStringLiteral("Código"), 3));
            p->B_OKClick();
        });
        l.DBEdit3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(l.DBEdit3, Qt::Key_F3);
        EXPECT_EQ(field(d, "ID_LAYOUT_EXP"), "3");
        EXPECT_EQ(l.DBText3->text(), "Testeira Exportação Bilíngue 100x150") << "choosing runs the field's check";
    });
    // The ids are sorted as text, which equals the order of the numbers only while they have one
    // digit: an id 10 would come before 2 in the expected list.
    internal.sort();
    boxEnd.sort();
    EXPECT_EQ(internal, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(boxEnd, (QStringList{"1", "2", "3", "4", "5", "6", "7"})) << "the inactive layout 8 is not offered";
}

TEST_F(LabelsTest, ANewProductBringsItsLabelDefaultsAndLocksTheLayoutsItSets) {
    // Product 1: language 1, date format DD/MM/YYYY, 60 days, box-end layout 2, internal 4,
    // pallet 5, no secondary layouts.
    onNewItem([&](Dialog& d) {
        ItemLabels& l = *d.labels;
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10011"));
        EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
        EXPECT_EQ(field(d, "ID_IDIOMA"), "1");
        EXPECT_EQ(l.DBText2->text(), "Português");
        EXPECT_EQ(field(d, "FORMATO_DATA_ETIQUETA"), "DD/MM/YYYY");
        EXPECT_EQ(l.DBComboBox1->currentText(), "DD/MM/YYYY");
        // The 60 days are the product's dias_validade as SetUp wrote it, not a default of the
        // dialog.
        EXPECT_EQ(field(d, "DIAS_VALIDADE"), "60");
        // One row per layout field with its button, column and description. An empty id means the
        // product sets no such layout, and from that alone the loop derives whether the field and
        // its button must be free.
        struct Expect {
            QLineEdit* edit;
            QToolButton* button;
            const char* column;
            QString id;
            QLabel* description;
            QString text;
        } expected[] = {
            {l.DBEdit3, l.b_layoutP, "ID_LAYOUT_EXP", "2", l.DBText3, "Testeira Mercado Interno 100x150"},
            {l.edtLayoutEtiquetaSecundaria, l.btnLayoutEtiquetaSecundaria, "ID_LAYOUT_EXP_SECUNDARIO", "", l.DBText8,
             ""},
            {l.edtLayoutEtiquetaInterna, l.btnLayoutEtiquetaInterna, "ID_LAYOUT_ETQ_INTERNA", "4", l.DBText7,
             "Etiqueta Interna 60x40"},
            {l.EdtLayoutEtiquetaInternaSecundaria, l.BtnEtiquetaInternaSecundaria, "ID_LAYOUT_ETQ_INTERNA_SEC", "",
             l.TxtEtiquetaInternaSecundaria, ""},
            {l.edtLayoutEtiquetaPallet, l.btnLayoutEtiquetaPallet, "ID_LAYOUT_ETIQUETA_PALLET", "5",
             l.txtLayoutEtiquetaPallet, "Etiqueta de Pallet 150x100"},
        };
        for (const Expect& e : expected) {
            EXPECT_EQ(field(d, e.column), e.id) << e.column;
            EXPECT_EQ(e.description->text(), e.text) << e.column;
            EXPECT_EQ(e.edit->isEnabled(), e.id.isEmpty()) << e.column << ": locked exactly when the product sets it";
            EXPECT_EQ(e.button->isEnabled(), e.id.isEmpty()) << e.column;
        }
    });
}

TEST_F(LabelsTest, ALayoutLockedForOneItemIsFreeForTheNext) {
    // The editor reuses its dialog: product 1 locks its pallet layout on a new item, and the
    // stored item shown next (no pallet layout) may type one.
    storedItem(kItem);
    // Not product 1: the new item starts with the product of the order's newest item.
    exec("update tavix_pcp.item_tabela_pcp set sequencial_produto = 79 where id_item_tabela_pcp = 88010201");
    listProgrammed();
    selectOrder(kOrder);
    // Both items are opened within one inEditor call, so they meet the same reused dialog. With a
    // fresh editor for the second item, a lock left over from the first could not show up.
    inEditor([&] {
        inNewItem([&](Dialog& d) {
            QApplication::setActiveWindow(&d);
            enter(d, d.DBEdit4, QStringLiteral("10011"));
            // Makes sure there is a lock to carry over. Without it the second half would pass even
            // if product 1 locked nothing.
            EXPECT_FALSE(d.labels->edtLayoutEtiquetaPallet->isEnabled());
            messages->answers = {fw::Answer::No};
            d.B_Sair->click();
        });
        inItem(kItem, [&](Dialog& d) {
            ItemLabels& l = *d.labels;
            // The empty column shows that this item gives no reason for a lock, so a disabled
            // field below could only come from the item before it.
            EXPECT_TRUE(field(d, "ID_LAYOUT_ETIQUETA_PALLET").isEmpty());
            EXPECT_TRUE(l.edtLayoutEtiquetaPallet->isEnabled());
            EXPECT_TRUE(l.btnLayoutEtiquetaPallet->isEnabled());
            EXPECT_TRUE(l.EdtLayoutEtiquetaInternaSecundaria->isEnabled());
            messages->answers = {fw::Answer::No};
            d.B_Sair->click();
        });
    });
}

TEST_F(LabelsTest, TheLayoutTabOfAReadOnlyItemCannotBeChanged) {
    // Every item of a released order is read-only.
    exec("update tavix_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 880101");
    storedItem(kItem, ", id_layout_exp", ", 2");
    onItem(kItem, [&](Dialog& d) {
        ItemLabels& l = *d.labels;
        ASSERT_TRUE(d.readOnlyMode());
        // Being read-only or being disabled both keep the planner from typing, so either counts. A
        // tool button has no read-only state and must be disabled, or its lookup could still write
        // a layout.
        for (QLineEdit* e : {l.DBEdit2, l.DBEdit3, l.edtLayoutEtiquetaSecundaria, l.edtLayoutEtiquetaInterna,
                             l.EdtLayoutEtiquetaInternaSecundaria, l.DBEdit19, l.edtLayoutEtiquetaPallet})
            EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
        for (QToolButton* b : {l.b_idioma, l.b_layoutP, l.btnLayoutEtiquetaSecundaria, l.btnLayoutEtiquetaInterna,
                               l.BtnEtiquetaInternaSecundaria, l.b_layout_reprocesso, l.btnLayoutEtiquetaPallet})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        // Locking must not stop the loading: the description of the stored layout 2 is still
        // shown.
        EXPECT_EQ(l.DBText3->text(), "Testeira Mercado Interno 100x150");
    });
}

TEST_F(LabelsTest, InProductRegistryModeALayoutEqualToTheProductsIsLocked) {
    exec("update tavix.config_tavix set ativa_cad_produto_suprimento = 1");
    // The setting is a shared configuration row, so it is put back to 0 even when an ASSERT ends
    // the test early. Left at 1, later tests would run in registry mode.
    Restore restore([] { exec("update tavix.config_tavix set ativa_cad_produto_suprimento = 0"); });
    // Product 1's registry: language 1, box-end 2, internal 4, pallet 5.
    storedItem(kItem, ", id_layout_exp, id_layout_etq_interna, id_layout_etiqueta_pallet, id_layout_exp_secundario",
               ", 2, 1, 5, 3");
    onItem(kItem, [&](Dialog& d) {
        ItemLabels& l = *d.labels;
        ASSERT_TRUE(d.productRegistryMode());
        ASSERT_FALSE(d.readOnlyMode());
        // A field is locked when its value equals one the product really has: box-end 2 against 2
        // is locked, internal 1 against 4 is free. Two empty values do not count as equal, so the
        // secondary internal layout stays free.
        struct Expect {
            QLineEdit* edit;
            QToolButton* button;
            bool locked;
            const char* why;
        } expected[] = {
            {l.DBEdit2, l.b_idioma, true, "language 1 is the product's"},
            {l.DBEdit3, l.b_layoutP, true, "box-end 2 is the product's"},
            {l.edtLayoutEtiquetaSecundaria, l.btnLayoutEtiquetaSecundaria, false, "the product has no secondary"},
            {l.edtLayoutEtiquetaInterna, l.btnLayoutEtiquetaInterna, false, "internal 1 differs from the product's 4"},
            {l.EdtLayoutEtiquetaInternaSecundaria, l.BtnEtiquetaInternaSecundaria, false, "empty"},
            {l.edtLayoutEtiquetaPallet, l.btnLayoutEtiquetaPallet, true, "pallet 5 is the product's"},
        };
        for (const Expect& e : expected) {
            EXPECT_EQ(e.edit->isEnabled(), !e.locked) << e.why;
            EXPECT_EQ(e.button->isEnabled(), !e.locked) << e.why;
        }
        // The exits ran: every description is shown.
        EXPECT_EQ(l.DBText2->text(), "Português");
        // This is the name of the item's own internal layout 1, not of the product's 4, so opening
        // the item has not replaced its layout with the registry's.
        EXPECT_EQ(l.DBText7->text(), "Etiqueta de Identificação de Produto - Zebra 100x150");
        EXPECT_EQ(l.DBText8->text(), "Testeira Exportação Bilíngue 100x150");
        EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
    });
}

TEST_F(LabelsTest, ASalesOrderBringsItsLayoutsAndLocksThem) {
    // Sales order 4 (open, company 1) sells product 79 (10252), whose own internal layout is 4.
    Restore restore([] {
        exec(
            "update tavix_ven.ordem_venda_item set layout_testeira = 3, layout_interna = 4 "
            "where id_ordem_venda = 4 and sequencial_produto = 79");
    });
    // The first two members are SQL text for the sales-order line, so null can be written as well
    // as a number. The others are what the item must hold once order 4 is typed: 7/1 is taken over
    // as it is, null/null leaves the box-end empty and takes internal 4 from the product, and 8/1
    // stops at the error.
    struct Case {
        const char* testeira;
        const char* interna;
        QString message;
        QString boxEnd, boxEndText;
        QString internal;
    } cases[] = {
        {"7", "1", QString(), QStringLiteral("7"), QStringLiteral("Etiqueta de Identificação - Campo Grande"),
         QStringLiteral("1")},
        {"null", "null", QString(), QString(), QString(), QStringLiteral("4")},
        {"8", "1", QStringLiteral("O Layout (8) encontra-se inativo! Por favor, verifique! "), QString(), QString(),
         QString()},
    };
    double id = kItem;
    for (const Case& c : cases) {
        exec(std::string("update tavix_ven.ordem_venda_item set layout_testeira = ") + c.testeira +
             ", layout_interna = " + c.interna + " where id_ordem_venda = 4 and sequencial_produto = 79");
        // Each case stores an item of its own, since the ids of the earlier ones are still in use
        // in the order.
        storedItem(++id);
        // The item must have product 79, the one order 4 sells. The cast matters for the text:
        // to_string of the double itself would write 88010202.000000.
        exec("update tavix_pcp.item_tabela_pcp set sequencial_produto = 79 where id_item_tabela_pcp = " +
             std::to_string(static_cast<long long>(id)));
        onItem(id, [&](Dialog& d) {
            ItemLabels& l = *d.labels;
            const std::string name = std::string(c.testeira) + "/" + c.interna;
            // Both fields must be free beforehand, so that a lock found after typing the order can
            // be put down to the sales order.
            ASSERT_TRUE(l.DBEdit3->isEnabled()) << name << ": no sales order yet";
            ASSERT_TRUE(l.edtLayoutEtiquetaInterna->isEnabled()) << name;
            messages->shown.clear();
            enter(d, d.DBEdit17, QStringLiteral("4"));
            EXPECT_EQ(texts(*messages), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << name;
            // With layout 8 the check reports the error and applies nothing: the box-end column
            // stays empty, unlike a typed 8, which is kept.
            EXPECT_EQ(field(d, "ID_LAYOUT_EXP"), c.boxEnd) << name;
            EXPECT_EQ(l.DBText3->text(), c.boxEndText) << name;
            // After the error nothing was taken over, so the expectations about locks and the
            // internal layout do not apply. The return leaves just the lambda, and the dialog is
            // still closed by labels().
            if (!c.message.isEmpty()) return;
            // A sales order with a box-end layout decides it; one without leaves it to the planner.
            for (QWidget* w :
                 {static_cast<QWidget*>(l.DBEdit3), static_cast<QWidget*>(l.b_layoutP),
                  static_cast<QWidget*>(l.lbLayoutProducao), static_cast<QWidget*>(l.edtLayoutEtiquetaSecundaria),
                  static_cast<QWidget*>(l.btnLayoutEtiquetaSecundaria),
                  static_cast<QWidget*>(l.lbLayoutEtiquetaSecundaria)})
                EXPECT_EQ(w->isEnabled(), c.boxEnd.isEmpty()) << name << ": " << w->objectName().toStdString();
            // The internal layout is the sales order's, else the product's; either way locked.
            EXPECT_EQ(field(d, "ID_LAYOUT_ETQ_INTERNA"), c.internal) << name;
            EXPECT_FALSE(l.DBText7->text().isEmpty()) << name;
            EXPECT_FALSE(l.edtLayoutEtiquetaInterna->isEnabled()) << name;
            EXPECT_FALSE(l.btnLayoutEtiquetaInterna->isEnabled()) << name;
        });
    }
}

TEST_F(LabelsTest, AnInactiveLayoutOfTheProductsMaterialStopsTheProductCheck) {
    // Here the inactive layout sits on the material, not on the product, whose own box-end layout
    // 2 is active. The check has to look at the material to find it.
    exec("update tavix_mat.material set id_layout_exp = 8 where codigo_material = 10001");
    Restore restore([] { exec("update tavix_mat.material set id_layout_exp = null where codigo_material = 10001"); });
    onNewItem([&](Dialog& d) {
        enter(d, d.DBEdit4, QStringLiteral("10011"));
        EXPECT_EQ(texts(*messages), QStringList{"O Layout (8) encontra-se inativo! Por favor, verifique! "});
        EXPECT_EQ(messages->shown.front().icon, fw::Icon::Error);
        // Product 1 would otherwise bring box-end layout 2 and internal layout 4. Both being empty
        // shows that the check ended before any default was copied, not halfway.
        EXPECT_TRUE(field(d, "ID_LAYOUT_EXP").isEmpty()) << "the product's label defaults were not applied";
        EXPECT_TRUE(field(d, "ID_LAYOUT_ETQ_INTERNA").isEmpty());
    });
}

TEST_F(LabelsTest, ThePanelsShownFollowTheCompanyTheOrderAndItsRawMaterials) {
    Restore restore([] {
        exec("update tavix_pcp.parametros set informar_layout_reprocesso = 1 where codigo_empresa = 1");
        exec("update tavix.config_tavix set permite_data_abate_impres_etq = 1");
    });
    // Each row differs from an earlier one in one or two settings, so a wrong panel points to its
    // cause. The slaughter date is locked only for operation R together with configuration 1: R
    // with 0 hides the print box and leaves the date free.
    struct Case {
        const char* name;
        int reprocessLayout;  // the company's informar_layout_reprocesso
        const char* operacao;
        int printSlaughterDate;  // configuration PERMITE_DATA_ABATE_IMPRES_ETQ
        const char* sif;         // SIF of the order's raw material
        bool reprocessPanel, slaughterPrintPanel, slaughterDateLocked, traceabilityLocked;
    } cases[] = {
        {"production", 1, "P", 1, "null", true, false, false, false},
        {"no reprocessing layout", 0, "P", 1, "null", false, false, false, false},
        {"reprocessing", 1, "R", 1, "null", true, true, true, false},
        {"reprocessing, not configured", 1, "R", 0, "null", true, false, false, false},
        {"raw material with SIF", 1, "P", 1, "4267", true, false, false, true},
    };
    double id = kItem;
    for (const Case& c : cases) {
        exec("update tavix_pcp.parametros set informar_layout_reprocesso = " + std::to_string(c.reprocessLayout) +
             " where codigo_empresa = 1");
        exec("update tavix.config_tavix set permite_data_abate_impres_etq = " + std::to_string(c.printSlaughterDate));
        exec(std::string("update tavix_pcp.tabela_pcp set operacao = '") + c.operacao +
             "' where id_tabela_pcp = 880101");
        // The raw material is inserted again under the same id for each case, so the previous one
        // has to go first.
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880101");
        rawMaterial(1, "null");
        exec(std::string("update tavix_pcp.ordem_producao set sif = ") + c.sif + " where id_tabela_pcp = 880101");
        // Layout 6 shows whether a hidden panel also empties its column. The 1 starts the item
        // with the slaughter-date box checked, which is why the date is already locked when the
        // reprocessing case opens.
        storedItem(++id, ", id_layout_exp_reprocesso, imprimir_data_abate_reprocesso", ", 6, 1");
        onItem(id, [&](Dialog& d) {
            ItemLabels& l = *d.labels;
            // isHidden tells whether the panel itself was hidden. isVisible would also be false
            // just because the panel's tab is not the current one.
            EXPECT_EQ(!l.pnlEtiquetaReprocesso->isHidden(), c.reprocessPanel) << c.name;
            // When the company does not use a reprocessing layout, hiding the panel is not enough:
            // the stored 6 must be gone from the item too.
            EXPECT_EQ(field(d, "ID_LAYOUT_EXP_REPROCESSO"), c.reprocessPanel ? "6" : "") << c.name;
            EXPECT_EQ(!l.PnlImprimeDataAbate->isHidden(), c.slaughterPrintPanel) << c.name;
            // The slaughter date printed at the output of a reprocessing order is not typed here.
            EXPECT_EQ(l.pnlDataAbate->isEnabled(), !c.slaughterDateLocked) << c.name;
            EXPECT_EQ(l.cbIMPRIME_RASTREABILIDADE->isEnabled(), !c.traceabilityLocked) << c.name;
            EXPECT_EQ(d.DBEdit20->isEnabled(), !c.traceabilityLocked) << c.name;
            if (c.slaughterPrintPanel) {
                // The item starts checked, so the first click frees the slaughter date and the
                // second locks it again. This shows that the lock follows the box and is not set
                // just once on opening.
                l.DBCheckDataAbateProducao->click();
                EXPECT_TRUE(l.pnlDataAbate->isEnabled()) << c.name << ": unchecked";
                l.DBCheckDataAbateProducao->click();
                EXPECT_FALSE(l.pnlDataAbate->isEnabled()) << c.name << ": checked again";
            }
        });
    }
}

// --- shelf life -------------------------------------------------------------------------------------

TEST_F(LabelsTest, TheValidityDateCountsFromTheSlaughterOrTheLabelDate) {
    // With no base or 'E' the days count from the label date: 10 January 2026 plus 60 days is 11
    // March, and plus 30 is 9 February. With 'A' they count from the slaughter date: 5 January
    // plus 30 is 4 February. If that date or the days are missing, nothing is shown; the label
    // date does not stand in for a missing slaughter date.
    struct Case {
        const char* name;
        const char* base;  // the product's calcula_validade_sobre
        const char* columns;
        const char* values;
        bool shown;
        QString validity;
    } cases[] = {
        {"label date", "null", ", data_etiqueta, dias_validade", ", '2026-01-10', 60", true,
         QStringLiteral("11/03/2026")},
        {"label date, 'E'", "'E'", ", data_etiqueta, data_abate, dias_validade", ", '2026-01-10', '2026-01-05', 30",
         true, QStringLiteral("09/02/2026")},
        {"slaughter date", "'A'", ", data_etiqueta, data_abate, dias_validade", ", '2026-01-10', '2026-01-05', 30",
         true, QStringLiteral("04/02/2026")},
        {"slaughter date missing", "'A'", ", data_etiqueta, dias_validade", ", '2026-01-10', 60", false, QString()},
        {"no days", "'E'", ", data_etiqueta", ", '2026-01-10'", false, QString()},
    };
    Restore restore(
        [] { exec("update tavix_ven.produto set calcula_validade_sobre = null where sequencial_produto = 1"); });
    for (const Case& c : cases) {
        // The same item id is stored for each case, so the previous item is removed first.
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101");
        exec(std::string("update tavix_ven.produto set calcula_validade_sobre = ") + c.base +
             " where sequencial_produto = 1");
        storedItem(kItem, c.columns, c.values);
        onItem(kItem, [&](Dialog& d) {
            ItemLabels& l = *d.labels;
            for (QWidget* w : {static_cast<QWidget*>(l.lbNomeDataValidade), static_cast<QWidget*>(l.lbDataValidade),
                               static_cast<QWidget*>(l.lblDiasValidade), static_cast<QWidget*>(l.spnDiasValidade)})
                EXPECT_EQ(!w->isHidden(), c.shown) << c.name << ": " << w->objectName().toStdString();
            if (c.shown) {
                EXPECT_EQ(l.lbDataValidade->text(), c.validity) << c.name;
            }
            EXPECT_FALSE(l.spnDiasValidade->isEnabled()) << "line 1 does not let the days be typed";
            // Leaving the label date shows the same again and keeps the days as they were
            // (none stays none).
            const QString days = field(d, "DIAS_VALIDADE");
            // The same date is set again, so the exit check runs with nothing changed. That must
            // neither fill in missing days from the product's 60 nor bring back a hidden validity
            // date.
            leaveDate(d, l.AdrockDBDateTimeEdit3, QDate(2026, 1, 10));
            EXPECT_EQ(field(d, "DIAS_VALIDADE"), days) << c.name;
            EXPECT_EQ(!l.lbDataValidade->isHidden(), c.shown) << c.name;
        });
    }
}

TEST_F(LabelsTest, ChangingTheBaseDateOrTheDaysMovesTheValidityDate) {
    exec("update tavix_pcp.linha_producao set permite_informar_dias_validade = 1 where id_linha_producao = 1");
    Restore restore([] {
        exec("update tavix_pcp.linha_producao set permite_informar_dias_validade = 0 where id_linha_producao = 1");
    });
    storedItem(kItem, ", data_etiqueta, dias_validade", ", '2026-01-10', 60");
    onItem(kItem, [&](Dialog& d) {
        ItemLabels& l = *d.labels;
        ASSERT_TRUE(l.spnDiasValidade->isEnabled());
        EXPECT_EQ(l.lbDataValidade->text(), "11/03/2026");
        // The 60 days now count from 1 February: 27 days to the 28th, 31 more for March, and the
        // last two reach 2 April.
        leaveDate(d, l.AdrockDBDateTimeEdit3, QDate(2026, 2, 1));
        EXPECT_EQ(l.lbDataValidade->text(), "02/04/2026");
        l.spnDiasValidade->setFocus(Qt::OtherFocusReason);
        l.spnDiasValidade->setValue(10);
        // The exit check is called directly instead of moving the focus. The 10 days from 1
        // February then give 11 February, which shows that the changed label date is still the
        // base.
        d.runExit(l.spnDiasValidade);
        EXPECT_EQ(field(d, "DIAS_VALIDADE"), "10");
        EXPECT_EQ(l.lbDataValidade->text(), "11/02/2026");
        // The slaughter date does not count for a product whose validity runs from the label.
        leaveDate(d, l.AdrockDBDateTimeEdit4, QDate(2026, 1, 20));
        EXPECT_EQ(l.lbDataValidade->text(), "11/02/2026");
    });
}

// --- slaughter date and traceability ------------------------------------------------------------

TEST_F(LabelsTest, TheRawMaterialsSlaughterDateAndItsCodeReplaceTypedOnesSilently) {
    // Company 1 has SIF 2543; the code is SIF, DDMMYY and the slaughter lot in four digits.
    struct Case {
        // The code is put together from its parts: 2543, then 201126 for 20 November 2026, then
        // the lot padded with zeros, 5 as 0005 and 123 as 0123. Without a lot, four Ø letters take
        // its place. Of the dates 22 November, none and 21 November, the earlier one is used and
        // the missing one is passed over.
        const char* name;
        std::vector<std::pair<std::string, int>> rawMaterials;  // date, lot
        QString date, code;
    } cases[] = {
        {"one date, no lot", {{"2026-11-20", 0}}, QStringLiteral("20/11/2026"), QStringLiteral("2543201126ØØØØ")},
        {"lot 5",
         {{"2026-11-20", 5}},
         QStringLiteral("20/11/2026"),
         QStringLiteral("2543201126"
                        "0005")},
        {"lot 123 kept whole",
         {{"2026-11-20", 123}},
         QStringLiteral("20/11/2026"),
         QStringLiteral("2543201126"
                        "0123")},
        {"several dates",
         {{"2026-11-22", 0}, {"null", 0}, {"2026-11-21", 0}},
         QStringLiteral("21/11/2026"),
         QStringLiteral("2543211126ØØØØ")},
    };
    for (const Case& c : cases) {
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880101");
        // Inserting a lot does not overwrite an existing one. Without this, the case with lot 123
        // would find lot row 880191 still numbered 5 and get the code ending in 0005.
        exec("delete from tavix_pec.lote_abate where id_lote_abate between 880190 and 880199");
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101");
        int id = 0;
        for (const auto& [date, lot] : c.rawMaterials) rawMaterial(++id, date, lot);
        // The item starts with a typed date and code that differ from every expected result, so a
        // value left unreplaced shows at once.
        storedItem(kItem, ", imprime_rastreabilidade, data_abate, rastreabilidade", ", 1, '2026-10-01', 'DIGITADO'");
        messages->shown.clear();
        onItem(kItem, [&](Dialog& d) {
            ItemLabels& l = *d.labels;
            EXPECT_FALSE(l.AdrockDBDateTimeEdit4->isEnabled()) << c.name << ": the raw materials give the date";
            EXPECT_FALSE(l.DBEdit18->isEnabled()) << c.name;
            EXPECT_EQ(l.AdrockDBDateTimeEdit4->date().toString(QStringLiteral("dd/MM/yyyy")), c.date) << c.name;
            EXPECT_EQ(field(d, "RASTREABILIDADE"), c.code) << c.name;
            // DIGITADO is replaced here without a question. The question belongs to a date typed
            // by the planner, which the next test covers.
            EXPECT_TRUE(texts(*messages).isEmpty()) << c.name << ": " << texts(*messages).join(" | ").toStdString();
        });
    }
}

TEST_F(LabelsTest, ATypedTraceabilityCodeIsReplacedOnlyAfterYes) {
    storedItem(kItem, ", imprime_rastreabilidade, data_abate, rastreabilidade", ", 1, '2026-10-01', 'DIGITADO'");
    onItem(kItem, [&](Dialog& d) {
        ItemLabels& l = *d.labels;
        ASSERT_TRUE(l.DBEdit18->isEnabled()) << "no raw material gives a date";
        EXPECT_EQ(field(d, "RASTREABILIDADE"), "DIGITADO");
        // Both dates differ from the stored 1 October and from each other, so each exit meets a
        // real change. After No the new date stands but the code stays DIGITADO; after Yes it
        // becomes 2543, 031026 and four Ø letters, as there is no slaughter lot.
        struct Case {
            fw::Answer answer;
            QDate date;
            QString code;
        } cases[] = {
            {fw::Answer::No, QDate(2026, 10, 2), QStringLiteral("DIGITADO")},
            {fw::Answer::Yes, QDate(2026, 10, 3), QStringLiteral("2543031026ØØØØ")},
        };
        for (const Case& c : cases) {
            messages->shown.clear();
            messages->answers = {c.answer};
            leaveDate(d, l.AdrockDBDateTimeEdit4, c.date);
            EXPECT_EQ(texts(*messages), QStringList{"Deseja atualizar o campo Rastreabilidade?"});
            EXPECT_EQ(field(d, "RASTREABILIDADE"), c.code);
        }
        // An empty slaughter date empties the code without asking.
        messages->shown.clear();
        // A QDateEdit cannot show "no date", so the column is emptied directly and the exit check
        // is then run by hand.
        d.item().fieldByName(QStringLiteral("DATA_ABATE")).setValue(QVariant());
        d.runExit(l.AdrockDBDateTimeEdit4);
        EXPECT_TRUE(texts(*messages).isEmpty());
        EXPECT_TRUE(field(d, "RASTREABILIDADE").isEmpty());
    });
}

TEST_F(LabelsTest, UncheckingTraceabilityPrintingEmptiesTheSlaughterDateAndCode) {
    storedItem(kItem, ", imprime_rastreabilidade, data_abate, rastreabilidade", ", 1, '2026-10-01', 'DIGITADO'");
    onItem(kItem, [&](Dialog& d) {
        ItemLabels& l = *d.labels;
        ASSERT_TRUE(l.cbIMPRIME_RASTREABILIDADE->isEnabled());
        ASSERT_TRUE(l.cbIMPRIME_RASTREABILIDADE->isChecked());
        l.cbIMPRIME_RASTREABILIDADE->click();
        // Unchecked is stored as 0, not as an empty value, while the date and the code are really
        // emptied.
        EXPECT_EQ(field(d, "IMPRIME_RASTREABILIDADE"), "0");
        EXPECT_TRUE(field(d, "DATA_ABATE").isEmpty());
        EXPECT_TRUE(field(d, "RASTREABILIDADE").isEmpty());
        // Checked again, it takes the raw materials' date (read now) and its code.
        rawMaterial(1, "2026-11-20", 7);
        l.cbIMPRIME_RASTREABILIDADE->click();
        EXPECT_EQ(field(d, "IMPRIME_RASTREABILIDADE"), "1");
        EXPECT_EQ(l.AdrockDBDateTimeEdit4->date(), QDate(2026, 11, 20));
        // 2543, then 201126 for the date, then lot 7 as 0007. The old code was emptied by
        // unchecking, and no question about replacing it may appear.
        EXPECT_EQ(field(d, "RASTREABILIDADE"), "25432011260007");
        EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
    });
}

// --- pallet label -------------------------------------------------------------------------------------

TEST_F(LabelsTest, ThePalletSizeFollowsTheUnit) {
    // Round numbers make the two sizes easy to tell apart: 40 boxes per pallet, or 40 times 25 =
    // 1000 by weight.
    exec("update tavix_ven.produto set quantidade_caixa_pallet = 40, peso_bruto = 25 where sequencial_produto = 1");
    Restore restore([] {
        exec(
            "update tavix_ven.produto set quantidade_caixa_pallet = 48, peso_bruto = 18.95 where sequencial_produto = "
            "1");
    });
    onNewItem([&](Dialog& d) {
        ItemLabels& l = *d.labels;
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10011"));
        d.PgControlDetalhes->setCurrentWidget(d.tabParametrosAdicionais);
        ASSERT_TRUE(l.DBchkEtiquetaPallet->isEnabled());
        // The size cannot be typed until the pallet label is checked. Checking it opens the field
        // and fills in unit C with the product's 40 boxes.
        EXPECT_TRUE(l.DBEdt_QtdeProduzidaPallet->isReadOnly()) << "no pallet label yet";
        l.DBchkEtiquetaPallet->click();
        EXPECT_FALSE(l.DBEdt_QtdeProduzidaPallet->isReadOnly());
        EXPECT_EQ(field(d, "UNIDADE_PRODUZIDA_PALLET"), "C");
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")), 40);

        // Direct children only, in the order they were added to the group: index 0 is unit C and
        // index 1 is unit K. Adding or reordering buttons breaks the indexes in the table below,
        // and the count check catches the first of these before they are used.
        const QList<QRadioButton*> units =
            l.cxDBRdUnidadePallet->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(units.size(), 2);
        struct Case {
            int button;
            const char* unit;
            double size;
        } cases[] = {{1, "K", 1000}, {0, "C", 40}, {1, "K", 1000}};
        for (const Case& c : cases) {
            units[c.button]->click();
            EXPECT_EQ(field(d, "UNIDADE_PRODUZIDA_PALLET"), c.unit);
            EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")), c.size) << c.unit;
        }
        // Checking the box again keeps a size already typed.
        enter(d, l.DBEdt_QtdeProduzidaPallet, QStringLiteral("7"));
        // The last case left the unit at K, so a size filled in anew would be 1000. Unchecking
        // only locks the field, and the typed 7 survives until the box is checked again.
        l.DBchkEtiquetaPallet->click();
        EXPECT_TRUE(l.DBEdt_QtdeProduzidaPallet->isReadOnly());
        l.DBchkEtiquetaPallet->click();
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")), 7);
    });
}

}  // namespace
}  // namespace itemdialogtest
