/*
 * Edits the product and material of one order input, on the row that MainTable currently has in
 * edit. Codes arrive by typing, from a search or from the preset codigo_produto, and all go
 * through the same two exit handlers, which check them against the order's inputs and fill in the
 * dependent fields. The product comes first, because its SEQUENCIAL_PRODUTO narrows both the
 * material search and the duplicate check. A refused code returns the focus to its field and
 * throws db::Abort, so callers must let that pass or catch it.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheInsumos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>
#include <stdexcept>

#include "ModuleObjects.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "editor/inputs/OrderInputs.h"
#include "framework/core/Guard.h"
#include "framework/data/FieldBinders.h"
#include "framework/forms/LookupKey.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {
// Turns a search window that was not created into an exception instead of a null access. The cast
// is unchecked, so F_PesquisaGlobal5 must really hold a TF_PesquisaGlobal5.
TF_PesquisaGlobal5* pesquisa() {
    auto* p = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!p) throw std::runtime_error("Pesquisa indisponível");
    return p;
}
}  // namespace

TF_ProgramacaoOrdemProducaoDetalheInsumos::TF_ProgramacaoOrdemProducaoDetalheInsumos(inputs::OrderInputs& inputs,
                                                                                     QWidget* parent)
    : TF_DetailGrid5(parent), inputs_(inputs) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheInsumos"));
    auto* grid = new QGridLayout;
    // Builds one line of the form and stores the new widgets in the members passed by reference.
    // Both calls must come before the binders and connects below, which use those members.
    auto row = [&](int r, QLabel*& label, QLineEdit*& edit, QToolButton*& button, QLabel*& text, const char* editName,
                   const char* buttonName, const char* textName) {
        label = new QLabel(ClientArea);
        edit = new QLineEdit(ClientArea);
        edit->setObjectName(QLatin1String(editName));
        label->setBuddy(edit);
        button = new QToolButton(ClientArea);
        button->setObjectName(QLatin1String(buttonName));
        button->setText(QStringLiteral("..."));
        // Without a focus policy, a click on the button leaves the focus in the edit, so opening
        // the search does not count as leaving the field.
        button->setFocusPolicy(Qt::NoFocus);
        text = new QLabel(ClientArea);
        text->setObjectName(QLatin1String(textName));
        text->setMinimumWidth(320);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(button, r, 2);
        grid->addWidget(text, r, 3);
        fw::lookupOnF3(edit, button);
    };
    row(0, lblProduto_, edtCodigoProduto, btnProduto, txtProduto, "edtCodigoProduto", "btnProduto", "txtProduto");
    row(1, lblMaterial_, edtCodigoMaterial, btnMaterial, txtMaterial, "edtCodigoMaterial", "btnMaterial",
        "txtMaterial");
    // The cast below needs a box layout, so one is installed if the client area has none; a base
    // that gave it another kind of layout would break the cast.
    if (!ClientArea->layout()) new QVBoxLayout(ClientArea);
    static_cast<QBoxLayout*>(ClientArea->layout())->addLayout(grid);
    FirstTabField = edtCodigoProduto;

    auto* produto =
        new fw::LineEditBinder(edtCodigoProduto, DS_MainTable, QStringLiteral("CODIGO_PRODUTO"), {.upperCase = true});
    produto->setOnExit([this](QWidget*) { edtCodigoProdutoExit(); });
    new fw::LabelBinder(txtProduto, DS_MainTable, QStringLiteral("PRODUTO"));
    auto* material = new fw::LineEditBinder(edtCodigoMaterial, DS_MainTable, QStringLiteral("CODIGO_MATERIAL"));
    material->setOnExit([this](QWidget*) { edtCodigoMaterialExit(); });
    new fw::LabelBinder(txtMaterial, DS_MainTable, QStringLiteral("MATERIAL"));
    connect(btnProduto, &QToolButton::clicked, this, fw::guardedSlot([this] { btnProdutoClick(); }));
    connect(btnMaterial, &QToolButton::clicked, this, fw::guardedSlot([this] { btnMaterialClick(); }));
    // Called here because the labels it writes to exist only now.
    retranslateUi();
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Programação Ordem Produção Detalhe Insumos"));
    lblProduto_->setText(tr("Produto"));
    lblMaterial_->setText(tr("Material"));
}

QVariant TF_ProgramacaoOrdemProducaoDetalheInsumos::field(const char* name) const {
    return MainTable->fieldByName(QLatin1String(name)).value();
}

// Puts the dataset into edit state first if needed. Handlers that must not start an edit on their
// own check isEditing() before they call this.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::setField(const char* name, const QVariant& v) {
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QLatin1String(name)).setValue(v);
}

// Prepares the fields and applies the preset product, so the user can start at the material. The
// preset is skipped on joint production and when the row is not in edit, since setField() would
// otherwise start an edit.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::FormShow() {
    TF_DetailGrid5::FormShow();
    // Inputs of joint production name no product.
    const bool joint = inputs_.jointProduction();
    edtCodigoProduto->setEnabled(!joint);
    btnProduto->setEnabled(!joint);
    editor::ui::paint(edtCodigoProduto, joint ? editor::ui::FieldColour::BtnFace : editor::ui::FieldColour::Window);
    if (!codigo_produto.trimmed().isEmpty() && !joint && MainTable && MainTable->isEditing()) {
        setField("CODIGO_PRODUTO", codigo_produto.trimmed());
        try {
            // A value set by code does not pass through leaving the field, so the check is run by
            // hand.
            edtCodigoProdutoExit();
        } catch (const db::Abort&) {
            // Caught here so that a refused preset does not prevent the dialog from showing.
            return;  // the message was shown; the focus stays in the product
        }
        edtCodigoMaterial->setFocus();
    }
}

// Offers only products that are items of this order; "distinct" lists a product once even if
// several items carry it. The chosen code then takes the same path as a typed one.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnProdutoClick() {
    const QVariant code =
        pesquisa()->Open(QStringLiteral("select distinct p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
                                        "  from tavix_pcp.item_tabela_pcp i\n"
                                        "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                                        " where i.id_tabela_pcp = :ID"),
                         {{QStringLiteral("ID"), inputs_.orderValue(QStringLiteral("ID_TABELA_PCP"))}}, 1, 2, 3,
                         pgWordSearch, QString());
    // No code came back from the search, so the row keeps what it had.
    if (!code.isValid()) return;
    setField("CODIGO_PRODUTO", code.toString());
    edtCodigoProdutoExit();
}

// Offers materials whose newest block record, the one with the highest id, is not 'B'; a material
// without any record counts as 'L' and is listed. Materials already input are left out: one input
// for product 5 is hidden while the row's product is 5 or unset, but offered for product 7. The
// casts give the parameter a type even when it is null.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnMaterialClick() {
    const QVariant product = field("SEQUENCIAL_PRODUTO");
    const QVariant code = pesquisa()->Open(
        QStringLiteral("select m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Und\"\n"
                       "  from tavix_mat.material m\n"
                       " where coalesce((select h.tipo from tavix_mat.historico_bloqueio_material h\n"
                       "                  where h.codigo_material = m.codigo_material\n"
                       "                  order by h.id_historico_bloqueio_material desc limit 1), 'L') <> 'B'\n"
                       "   and not exists (select 1 from tavix_pcp.item_tabela_pcp_insumo x\n"
                       "                    where x.id_tabela_pcp = :ID and x.codigo_material = m.codigo_material\n"
                       "                      and (cast(:PRODUTO as numeric) is null\n"
                       "                           or x.sequencial_produto = cast(:PRODUTO as numeric)))"),
        {{QStringLiteral("ID"), inputs_.orderValue(QStringLiteral("ID_TABELA_PCP"))},
         {QStringLiteral("PRODUTO"), db::toNumber(product) > 0 ? product : QVariant()}},
        1, 2, 3, pgWordSearch, QString());
    if (!code.isValid()) return;
    setField("CODIGO_MATERIAL", code);
    edtCodigoMaterialExit();
}

// Resolves the typed code to SEQUENCIAL_PRODUTO, checks that the product belongs to the order and
// only then shows its description.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoProdutoExit() {
    // Leaving the field while no row is being edited must change nothing.
    if (!MainTable || !MainTable->isEditing()) return;
    const QString code = field("CODIGO_PRODUTO").toString().trimmed();
    if (code.isEmpty()) {
        setField("PRODUTO", {});
        return;
    }
    const db::Result r = inputs_.connection()->query(
        QStringLiteral("select sequencial_produto, descricao from tavix_ven.produto\n"
                       " where codigo_produto = :CODIGO order by sequencial_produto limit 1"),
        {{QStringLiteral("CODIGO"), code}});
    // An unknown code stores 0, which the material search and the duplicate check treat as no
    // product because they test for a value above 0. If several products share the code, the
    // lowest sequencial_produto is taken.
    setField("SEQUENCIAL_PRODUTO", r.rowCount() > 0 ? r.value(0, 0) : QVariant(0));
    if (!inputs_.productIsOrderItem(code, true)) {
        edtCodigoProduto->setFocus();
        // Ends the handler before the description is written; FormShow() catches this for the
        // preset product.
        throw db::Abort();
    }
    setField("PRODUTO", r.rowCount() > 0 ? r.value(0, 1) : QVariant());
}

// Refuses a material the order already has for this product, or for the order as a whole when the
// row has no product, then fills in name and unit.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoMaterialExit() {
    if (!MainTable || !MainTable->isEditing()) return;
    const QVariant material = field("CODIGO_MATERIAL");
    // An empty, zero or negative code counts as no material: the name is cleared and neither the
    // check nor the query runs.
    if (db::toNumber(material) <= 0) {
        setField("MATERIAL", {});
        return;
    }
    const QVariant product = field("SEQUENCIAL_PRODUTO");
    // The product is passed as null unless its number is above 0, the same rule btnMaterialClick()
    // uses, so search and check agree on what counts as no product.
    if (inputs_.materialAlreadyInput(material, db::toNumber(product) > 0 ? product : QVariant(), true)) {
        edtCodigoMaterial->setFocus();
        throw db::Abort();
    }
    const db::Result r =
        inputs_.connection()->query(QStringLiteral("select nome, codigo_unidade_medida from tavix_mat.material\n"
                                                   " where codigo_material = cast(:CODIGO as numeric)"),
                                    {{QStringLiteral("CODIGO"), material}});
    setField("MATERIAL", r.rowCount() > 0 ? r.value(0, 0) : QVariant());
    // The unit is taken from the material's own record, so it is written only when the query found
    // one.
    if (r.rowCount() > 0) setField("CODIGO_UNIDADE_MEDIDA", r.value(0, 1));
}
