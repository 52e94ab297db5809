/*
 * Shows the inputs of one ended order, lets the user correct real consumption, storeroom and cost
 * object, and finalises or reopens the consumption. The caller sets the two ids and calls load,
 * which reads the order into order_ and opens Q_Insumos; the state in order_ then decides what is
 * editable and what the button does. Typed text goes from TypedCellDelegate to InputsModel, which
 * checks it before it reaches the dataset, while F3 lookups write to the dataset directly. Either
 * way a post passes through Q_InsumosBeforePost and Q_InsumosAfterPost, which sends the row to the
 * database.
 */
#include "TF_ConsumoInsumosOrdemProducaoDetalhe.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

#include "ConsumptionLookups.h"
#include "core/Finalisation.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"
#include "framework/data/GridFooter.h"
#include "framework/data/GroupingProxy.h"
#include "framework/forms/ToolButtons.h"
#include "lifecycle/Refusal.h"

TF_ConsumoInsumosOrdemProducaoDetalhe* F_ConsumoInsumosOrdemProducaoDetalhe = nullptr;

namespace consumption {

namespace {

// The order matters: a position in this list is also the column number in the grid. buildUi uses
// indexOf to place the editors, so CONSUMO_REAL, for instance, gets column 5.
const QStringList kColumns = {
    QStringLiteral("DESCRICAO_PRODUTO"),     QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("DESCRICAO_MATERIAL"),
    QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CONSUMO_TEORICO"), QStringLiteral("CONSUMO_REAL"),
    QStringLiteral("CODIGO_ALMOXARIFADO"),   QStringLiteral("CONTA"),           QStringLiteral("CODIGO_OBJETO_CUSTO")};
// The columns the controller fills in, on a light yellow ground.
const QStringList kTyped = {QStringLiteral("CONSUMO_REAL"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                            QStringLiteral("CONTA"), QStringLiteral("CODIGO_OBJETO_CUSTO")};

// Reads by row number without going through the current record, so it also serves for rows that
// are merely being painted.
double numberAt(const db::DataSet& ds, int row, const char* field) {
    return db::toNumber(ds.valueAt(row, ds.fieldIndex(QLatin1String(field))));
}

// What the real consumption column holds: shown as "##,###,##0.00000", so up to eight whole
// digits and five decimals, never below zero.
constexpr int kWholeDigits = 8;
// The warning in InputsModel::setData and the ",0.00000" display formats spell these limits out,
// so they have to change together with the constants.
constexpr int kDecimals = 5;

// A typed consumption: digits with one decimal separator ("," or "." as on the numeric
// edits), or the grid's own form with thousands separators ("1.234,5"). No sign, no
// exponent, nothing else. Empty text is no consumption.
std::optional<double> typedConsumption(const QString& typed) {
    // Traced with "1.234,50": the grouped form matches, the point is dropped, the comma becomes a
    // point, and "1234.50" gives whole part "1234" and decimals "5" once the trailing zero is
    // gone, so the result is 1234.5.
    QString text = typed.trimmed();
    if (text.isEmpty()) return 0.0;
    // The grouped form is tried first, so a point followed by exactly three digits is a thousands
    // separator: "1.234" is 1234, while "1.23" fails here, matches the plain form and is 1.23.
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    static const QRegularExpression plain(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (grouped.match(text).hasMatch())
        text.remove(QLatin1Char('.'));
    else if (!plain.match(text).hasMatch())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    QString decimals = point < 0 ? QString() : text.mid(point + 1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    // Leading and trailing zeros were stripped from these copies, so only significant digits
    // count: "1,1000000" passes with one decimal, while "1,123456" with six and "123456789" with
    // nine whole digits are refused.
    if (whole.size() > kWholeDigits || decimals.size() > kDecimals) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The typed columns edit their text as typed: a number spin box would drop what it cannot
// show (a letter, an empty cell) without a word, and the model decides what is accepted.
class TypedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }
    // Writes the value in a form that typedConsumption reads back unchanged. 12.5 becomes
    // "12.50000", then "12.5", then "12,5"; 100 becomes "100.00000" and ends as "100", because the
    // loop stops once the point is gone. The decimal comma is needed: "0.125" would match the
    // grouped form and be read as 125.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QVariant v = index.data(Qt::EditRole);
        QString text;
        if (!db::isNullValue(v)) {
            text = QString::number(db::toNumber(v), 'f', kDecimals);
            while (text.contains(QLatin1Char('.')) &&
                   (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
                text.chop(1);
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        }
        static_cast<QLineEdit*>(editor)->setText(text);
    }
    // The raw text is handed over unparsed, so that the model can refuse it with a message.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
};

}  // namespace

// The grid's cells: what may be typed follows the state of the consumption and the row
// (discarded rows are closed, traced rows take their consumption from their entries), and
// typed storerooms and cost objects are checked before they reach the row.
class InputsModel : public fw::DataSetModel {
public:
    InputsModel(TF_ConsumoInsumosOrdemProducaoDetalhe& form, fw::DataSource* source, QObject* parent)
        : fw::DataSetModel(source, parent), form_(form) {}

    // Upper case lets callers compare against one spelling. A column without a field gives an
    // empty name, which matches none of the editable columns.
    QString fieldName(const QModelIndex& index) const {
        const int f = fieldOfColumn(index.column());
        return f >= 0 && dataSet() ? dataSet()->field(f).name().toUpper() : QString();
    }
    // Starts from a cell that is not editable and gives the right back case by case. Finalised
    // consumption and discarded rows stay closed altogether; a traced row loses only its real
    // consumption, and its storeroom and cost object remain open.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags fl = fw::DataSetModel::flags(index) & ~Qt::ItemIsEditable;
        if (form_.finalised() || !index.isValid()) return fl;
        const db::DataSet& ds = *dataSet();
        if (numberAt(ds, index.row(), "DESCARTAR") == 1) return fl;
        const QString name = fieldName(index);
        if (name == QLatin1String("CODIGO_ALMOXARIFADO") || name == QLatin1String("CODIGO_OBJETO_CUSTO"))
            return fl | Qt::ItemIsEditable;
        if (name == QLatin1String("CONSUMO_REAL") && numberAt(ds, index.row(), "INSUMO_RASTREADO") == 0)
            return fl | Qt::ItemIsEditable;
        return fl;
    }
    // Returns false whenever nothing was written, be it a refused value or an unchanged one.
    // Consumption is parsed as a number, while the two code columns are checked by the form, which
    // answers with an empty text when the value is acceptable.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole) return false;
        const QString name = fieldName(index);
        const QVariant stored = dataSet()->valueAt(index.row(), fieldOfColumn(index.column()));
        if (name == QLatin1String("CONSUMO_REAL")) {
            const std::optional<double> typed = typedConsumption(value.toString());
            if (!typed) {
                fw::Messages::warning(
                    TF_ConsumoInsumosOrdemProducaoDetalhe::tr(
                        "Atenção! Consumo Real inválido: informe um número maior ou igual a zero, com "
                        "até 8 dígitos inteiros e 5 decimais."),
                    {}, &form_);
                return false;
            }
            // A null cell is not treated as equal to 0: typing 0, or leaving the text empty, over
            // a null stores 0.
            if (!db::isNullValue(stored) && db::toNumber(stored) == *typed) return false;
            return fw::DataSetModel::setData(index, *typed, role);
        }
        // An unchanged cell writes nothing.
        if (db::isNullValue(stored) ? value.toString().trimmed().isEmpty()
                                    : stored.toString() == value.toString().trimmed())
            return false;
        QString refusal;
        if (name == QLatin1String("CODIGO_ALMOXARIFADO")) refusal = form_.validateStoreroom(value);
        if (name == QLatin1String("CODIGO_OBJETO_CUSTO")) {
            // The case is recognised by comparing message texts, so this string and the one in
            // validateCostObject have to stay identical, and both have to be translated in the
            // form's context.
            refusal = form_.validateCostObject(value);
            // A cost object that does not exist is cleared from the row.
            if (refusal == TF_ConsumoInsumosOrdemProducaoDetalhe::tr("Objeto de Custo não encontrado!!")) {
                fw::Messages::warning(refusal, {}, &form_);
                return fw::DataSetModel::setData(index, QVariant(), role);
            }
        }
        // Reached with a storeroom that was refused or a cost object that is not active: the row
        // keeps its former value.
        if (!refusal.isEmpty()) {
            fw::Messages::warning(refusal, {}, &form_);
            return false;
        }
        const QString text = value.toString().trimmed();
        // Empty text gets this far only for a cost object, since validateStoreroom refuses it, and
        // it is stored as null and not as an empty string.
        return fw::DataSetModel::setData(index, text.isEmpty() ? QVariant() : QVariant(text), role);
    }

private:
    TF_ConsumoInsumosOrdemProducaoDetalhe& form_;
};

}  // namespace consumption

using consumption::InputsModel;
using consumption::kColumns;
using consumption::kTyped;
using consumption::numberAt;

// Edits are cached and the two hooks are set before any row can be edited. A post first runs
// Q_InsumosBeforePost, which may still change the row, and then Q_InsumosAfterPost, which sends
// it.
TF_ConsumoInsumosOrdemProducaoDetalhe::TF_ConsumoInsumosOrdemProducaoDetalhe(db::Connection& conn, QWidget* parent)
    : TF_Single_Form5(parent), Q_Insumos(&conn, QStringLiteral("Q_Insumos")), conn_(conn) {
    setObjectName(QStringLiteral("F_ConsumoInsumosOrdemProducaoDetalhe"));
    Q_Insumos.sql() = db::SqlText(consumption::sql::inputs());
    Q_Insumos.updateSql().modify = db::SqlText(consumption::sql::updateInput());
    Q_Insumos.setCachedUpdates(true);
    Q_Insumos.beforePost = [this](db::DataSet&) { Q_InsumosBeforePost(); };
    Q_Insumos.afterPost = [this](db::DataSet&) { Q_InsumosAfterPost(); };
    buildUi();
}

TF_ConsumoInsumosOrdemProducaoDetalhe::~TF_ConsumoInsumosOrdemProducaoDetalhe() {
    // Clears the global only if load set it to this form and no other form has taken it since.
    if (F_ConsumoInsumosOrdemProducaoDetalhe == this) F_ConsumoInsumosOrdemProducaoDetalhe = nullptr;
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::buildUi() {
    setWindowTitle(tr("Detalhes do Consumo dos Insumos da Ordem de Produção"));
    b_finalizar = fw::toolButton(toolbar(), "b_finalizar", QStyle::SP_DialogApplyButton);
    b_finalizar->setText(tr("&Fechar"));
    b_finalizar->setToolTip(tr("Finalizar Consumos"));
    toolbarLayout()->insertWidget(0, b_finalizar);
    // The toolbar buttons' 26 px minimum lets the layout squeeze this one below its caption
    // under the icon: it keeps the height it needs.
    b_finalizar->setMinimumHeight(b_finalizar->sizeHint().height());
    connect(b_finalizar, &QToolButton::clicked, this, fw::guardedSlot([this] { b_finalizarClick(); }));

    auto* header = new QGroupBox(this);
    header->setObjectName(QStringLiteral("pnlCabecalho"));
    auto* form = new QFormLayout(header);
    // Makes one bold value label of the header. The object name repeats the member's name, so that
    // the label can be found by it.
    auto value = [&](const char* name) {
        auto* l = new QLabel(header);
        l->setObjectName(QLatin1String(name));
        l->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
        return l;
    };
    lblLinhaProducao = value("lblLinhaProducao");
    lblOrdemProducao = value("lblOrdemProducao");
    lblDataProgramacao = value("lblDataProgramacao");
    lblDataEncerramento = value("lblDataEncerramento");
    lblDescricaoElaboracao = value("lblDescricaoElaboracao");
    lblProcesso = value("lblProcesso");
    lblDescricao = value("lblDescricao");
    auto* ending = new QHBoxLayout;
    ending->addWidget(lblDataEncerramento);
    ending->addWidget(lblDescricaoElaboracao);
    ending->addStretch();
    form->addRow(tr("Linha Produção"), lblLinhaProducao);
    form->addRow(tr("Ordem Produção"), lblOrdemProducao);
    form->addRow(tr("Data Programação"), lblDataProgramacao);
    form->addRow(tr("Data Encerramento"), ending);
    form->addRow(tr("Processo"), lblProcesso);
    form->addRow(tr("Descrição"), lblDescricao);
    clientLayout()->addWidget(header);

    source_ = new fw::DataSource(&Q_Insumos, this);
    model_ = new InputsModel(*this, source_, this);
    model_->setColumns(kColumns);
    model_->setImmediatePost(true);
    // Colours a row by its state. Discarded is tested first, so a discarded row is grey even if it
    // was entered by hand; after that origin "M" gives blue and anything else black. The legend
    // below uses the same two colours and must follow a change here.
    model_->setRoleProvider([](const db::DataSet& ds, int row, const db::Field& field, int role) -> QVariant {
        if (role == Qt::ForegroundRole) {
            if (numberAt(ds, row, "DESCARTAR") == 1) return QColor(Qt::gray);
            return ds.valueAt(row, ds.fieldIndex(QStringLiteral("ORIGEM"))).toString() == QLatin1String("M")
                       ? QColor(Qt::blue)
                       : QColor(Qt::black);
        }
        if (role == Qt::BackgroundRole && kTyped.contains(field.name().toUpper())) return QColor(0xFF, 0xFF, 0xA8);
        return {};
    });
    proxy_ = new fw::GroupingProxy(this);
    proxy_->setDataSetModel(model_);
    // These two sums also feed totalTheoretical and totalReal, which read them back through
    // footerValue.
    proxy_->addSummary(QStringLiteral("CONSUMO_TEORICO"), fw::GroupingProxy::Summary::Sum, QStringLiteral(",0.00000"));
    proxy_->addSummary(QStringLiteral("CONSUMO_REAL"), fw::GroupingProxy::Summary::Sum, QStringLiteral(",0.00000"));
    grdInsumos = new QTreeView(this);
    grdInsumos->setObjectName(QStringLiteral("grdInsumos"));
    grdInsumos->setModel(proxy_);
    grdInsumos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdInsumos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grdInsumos->setUniformRowHeights(true);
    for (const QString& typed :
         {QStringLiteral("CONSUMO_REAL"), QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("CODIGO_OBJETO_CUSTO")})
        grdInsumos->setItemDelegateForColumn(static_cast<int>(kColumns.indexOf(typed)),
                                             new consumption::TypedCellDelegate(grdInsumos));
    QPalette focused = grdInsumos->palette();
    focused.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    focused.setColor(QPalette::HighlightedText, Qt::white);
    grdInsumos->setPalette(focused);
    // Lets eventFilter see F3 before the tree handles the key.
    grdInsumos->installEventFilter(this);
    new fw::CursorSync(grdInsumos, source_);
    // A tree view shows its branches collapsed after a model reset, so the groups are opened again
    // each time; otherwise a reload would hide the inputs under their product rows.
    connect(proxy_, &QAbstractItemModel::modelReset, grdInsumos, &QTreeView::expandAll);
    fw::fitColumnsWhenShown(grdInsumos);
    clientLayout()->addWidget(grdInsumos, 1);

    // The totals of both consumptions under their columns.
    clientLayout()->addWidget(new fw::GridFooter(grdInsumos, proxy_, this));

    auto* legend = new QGroupBox(tr("Legenda"), this);
    legend->setObjectName(QStringLiteral("gbLegenda"));
    auto* legendRow = new QHBoxLayout(legend);
    auto square = [&](const QColor& colour, const QString& text) {
        auto* box = new QLabel(legend);
        box->setFixedSize(12, 12);
        box->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
        legendRow->addWidget(box);
        legendRow->addWidget(new QLabel(text, legend));
    };
    square(Qt::blue, tr("Inseridos Manualmente"));
    square(Qt::black, tr("Inserido Através de Ficha Técnica"));
    legendRow->addStretch();
    clientLayout()->addWidget(legend);
    resize(1000, 600);
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::setTitles() {
    const QList<std::pair<const char*, QString>> titles = {
        {"DESCRICAO_PRODUTO", tr("Produto")},        {"CODIGO_MATERIAL", tr("Código")},
        {"DESCRICAO_MATERIAL", tr("Descrição")},     {"CODIGO_UNIDADE_MEDIDA", tr("Und")},
        {"CONSUMO_TEORICO", tr("Consumo Teórico")},  {"CONSUMO_REAL", tr("Consumo Real")},
        {"CODIGO_ALMOXARIFADO", tr("Almoxarifado")}, {"CONTA", tr("Conta Contábil")},
        {"CODIGO_OBJETO_CUSTO", tr("Objeto Custo")}};
    // A field the query does not return is skipped, so a title without a field does no harm.
    for (const auto& [name, title] : titles)
        if (db::Field* f = Q_Insumos.findField(QLatin1String(name))) f->displayLabel = title;
    for (const char* name : {"CONSUMO_TEORICO", "CONSUMO_REAL"})
        if (db::Field* f = Q_Insumos.findField(QLatin1String(name))) f->displayFormat = QStringLiteral(",0.00000");
}

// Reads the order first: a refusal is thrown before any label changes or the inputs are opened,
// and the caller catches it and does not show the form. vIdTabelaPCP and vIdTabelaPCPEncerramento
// must be set beforehand.
void TF_ConsumoInsumosOrdemProducaoDetalhe::load() {
    F_ConsumoInsumosOrdemProducaoDetalhe = this;
    order_ = consumption::readConsumptionOrder(conn_, vIdTabelaPCP, vIdTabelaPCPEncerramento);
    lblLinhaProducao->setText(order_.lineName);
    lblOrdemProducao->setText(QString::number(order_.orderId, 'f', 0));
    lblDataProgramacao->setText(order_.programming.date().toString(QStringLiteral("dd/MM/yyyy")));
    lblDataEncerramento->setText(order_.ended.date().toString(QStringLiteral("dd/MM/yyyy")));
    lblDescricaoElaboracao->setText(order_.elaboration);
    lblProcesso->setText(order_.process);
    lblDescricao->setText(order_.description);

    // Under joint production the inputs belong to the order, not to one product. The
    // grouping is set while the inputs are closed, so that they are grouped once.
    const bool byProduct = !order_.jointProduction;
    Q_Insumos.close();
    proxy_->setGroupField(byProduct ? QStringLiteral("DESCRICAO_PRODUTO") : QString());
    // The ids come from the order just read, and finalising and reading again use the same pair,
    // so all steps speak of the same order and ending.
    Q_Insumos.params().set(QStringLiteral("ID_TABELA_PCP"), order_.orderId);
    Q_Insumos.params().set(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), order_.endingId);
    Q_Insumos.open();
    setTitles();
    // The product column stays hidden in both modes: it is the grouping field when grouped by
    // product, and under joint production the inputs do not belong to one product.
    grdInsumos->setColumnHidden(model_->columnOfField(QStringLiteral("DESCRICAO_PRODUTO")), true);
    grdInsumos->setRootIsDecorated(byProduct);
    showState();
}

// Called after order_ has been read, because the caption and the editable cells both depend on it.
// The caption names the action available next, so a finalised order shows the one for reopening.
void TF_ConsumoInsumosOrdemProducaoDetalhe::showState() {
    b_finalizar->setText(order_.isFinalised() ? tr("&Reabrir") : tr("&Fechar"));
    // The editable cells follow the state: the views ask the model again.
    grdInsumos->viewport()->update();
}

// Takes the sum kept by the proxy instead of adding up rows, so it agrees with the footer under
// the grid.
double TF_ConsumoInsumosOrdemProducaoDetalhe::totalTheoretical() const {
    return proxy_->footerValue(model_->columnOfField(QStringLiteral("CONSUMO_TEORICO"))).toDouble();
}

double TF_ConsumoInsumosOrdemProducaoDetalhe::totalReal() const {
    return proxy_->footerValue(model_->columnOfField(QStringLiteral("CONSUMO_REAL"))).toDouble();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::Q_InsumosBeforePost() {
    // The controller's own choice of storeroom and cost object is kept beside the one in
    // force, so that recomputing the inputs from the technical sheets can give it back.
    for (const auto& [field, kept] : {std::pair{"CODIGO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO_ANTERIOR"},
                                      std::pair{"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_ANTERIOR"}}) {
        // Changing a storeroom from 12 to 15 puts 15 in the kept field too, while a post that
        // alters only the consumption leaves both kept fields alone. The null test makes clearing
        // a code count as a change even where both sides would read as the same number.
        const db::Field& f = Q_Insumos.fieldByName(QLatin1String(field));
        if (db::toNumber(f.value()) != db::toNumber(f.oldValue()) || f.isNull() != db::isNullValue(f.oldValue()))
            Q_Insumos.fieldByName(QLatin1String(kept)).setValue(f.value());
    }
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::Q_InsumosAfterPost() {
    // Each stored row reaches the database at once: one keyed update.
    Q_Insumos.applyUpdates();
    // Comes after the apply, so an exception there leaves this line unreached and the row is not
    // marked as done.
    Q_Insumos.commitUpdates();
}

// Group rows carry a product heading and no input of their own, so the lookups must not act while
// one is current, even though the dataset still has a current record.
bool TF_ConsumoInsumosOrdemProducaoDetalhe::onRecord() const {
    return Q_Insumos.isActive() && Q_Insumos.recNo() >= 0 && !proxy_->isGroupRow(grdInsumos->currentIndex());
}

// Posting runs both hooks, so a row left in edit also reaches the database here.
void TF_ConsumoInsumosOrdemProducaoDetalhe::storePending() {
    if (Q_Insumos.isEditing()) Q_Insumos.post();
}

// Posts the row in edit first, so that finalising works on what the user sees. This happens before
// the question, so answering no still leaves that row stored. Reopening is not asked about.
void TF_ConsumoInsumosOrdemProducaoDetalhe::b_finalizarClick() {
    storePending();
    consumption::FinalisationRequest request;
    request.orderId = order_.orderId;
    request.endingId = order_.endingId;
    request.form = objectName();
    // Taken before order_ is read again below, so the closing message tells what was done and not
    // what can be done next.
    const bool finalise = !order_.isFinalised();
    const QString number = QString::number(order_.orderId, 'f', 0);
    // Finalising locks the consumption for the closing: asked first, and told when done.
    if (finalise && !fw::Messages::yesNo(
                        tr("Deseja finalizar o Consumo de Insumos da Ordem de Produção %1?").arg(number), {}, this))
        return;
    try {
        if (finalise)
            consumption::finaliseConsumption(conn_, request);
        else
            consumption::reopenConsumption(conn_, request);
    } catch (const consumption::FinalisationRefusal& r) {
        // This kind of refusal says itself whether it is a plain notice or a warning, which is why
        // it is caught apart from the general one.
        if (r.information())
            fw::Messages::information(r.text(), {}, this);
        else
            fw::Messages::warning(r.text(), {}, this);
        return;
    } catch (const lifecycle::Refusal& r) {
        fw::Messages::warning(r.text(), {}, this);
        return;
    }
    // The state is read back from the database instead of being flipped here, so caption and
    // editable cells show what was really stored.
    order_ = consumption::readConsumptionOrder(conn_, order_.orderId, order_.endingId);
    showState();
    fw::Messages::information(finalise ? tr("Consumo de Insumos da Ordem de Produção %1 finalizado.").arg(number)
                                       : tr("Consumo de Insumos da Ordem de Produção %1 reaberto.").arg(number),
                              {}, this);
}

// Returns the refusal text, or an empty one when the code is accepted. Text that is not a number
// skips the query and is reported like an unknown code. The storeroom's company must equal the
// order's: with the order in company 1, a storeroom of company 2 is refused.
QString TF_ConsumoInsumosOrdemProducaoDetalhe::validateStoreroom(const QVariant& value) const {
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return tr("Atenção! É necessário informar o almoxarifado.");
    bool ok = false;
    const double code = text.toDouble(&ok);
    const QVariant company = ok ? consumption::storeroomCompany(conn_, code) : QVariant();
    if (db::isNullValue(company)) return tr("Atenção! Almoxarifado não cadastrado.");
    if (db::toNumber(company) != order_.company)
        return tr("Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.");
    return {};
}

// Unlike the storeroom, the cost object may be left empty. A missing code and an inactive one get
// different texts because InputsModel::setData clears the cell for the first and keeps the old
// value for the second.
QString TF_ConsumoInsumosOrdemProducaoDetalhe::validateCostObject(const QVariant& value) const {
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return {};
    bool ok = false;
    const double code = text.toDouble(&ok);
    const QVariant active = ok ? consumption::costObjectActive(conn_, code) : QVariant();
    if (db::isNullValue(active)) return tr("Objeto de Custo não encontrado!!");
    if (db::toNumber(active) != 1) return tr("Objeto de Custo não esta Ativo!!");
    return {};
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::ChooseStoreroom() {
    // The chosen code goes straight to the dataset and not through InputsModel, so the conditions
    // that flags sets for this column are repeated here.
    if (!onRecord() || finalised() || numberAt(Q_Insumos, Q_Insumos.recNo(), "DESCARTAR") == 1) return;
    // The row is posted before the dialog opens, so other changes in it are stored even if the
    // user picks nothing, and the edit below starts on a settled row.
    storePending();
    const QVariant chosen = consumption::lookUpStoreroom(order_.line);
    if (!chosen.isValid()) return;
    Q_Insumos.edit();
    Q_Insumos.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(chosen);
    Q_Insumos.post();
}

// Follows the same steps as ChooseStoreroom. The account of the current row goes along, because it
// may narrow the list, and the company is that of the order.
void TF_ConsumoInsumosOrdemProducaoDetalhe::ChooseCostObject() {
    if (!onRecord() || finalised() || numberAt(Q_Insumos, Q_Insumos.recNo(), "DESCARTAR") == 1) return;
    storePending();
    const QVariant chosen = consumption::lookUpCostObject(
        conn_, Q_Insumos.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value(), order_.company);
    if (!chosen.isValid()) return;
    Q_Insumos.edit();
    Q_Insumos.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(chosen);
    Q_Insumos.post();
}

bool TF_ConsumoInsumosOrdemProducaoDetalhe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdInsumos && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const int column = grdInsumos->currentIndex().column();
        if (column == model_->columnOfField(QStringLiteral("CODIGO_ALMOXARIFADO")))
            fw::guarded([this] { ChooseStoreroom(); });
        else if (column == model_->columnOfField(QStringLiteral("CODIGO_OBJETO_CUSTO")))
            fw::guarded([this] { ChooseCostObject(); });
        // F3 on the grid ends here whichever column is current; outside the two lookup columns it
        // simply does nothing.
        return true;
    }
    return TF_Single_Form5::eventFilter(watched, event);
}
