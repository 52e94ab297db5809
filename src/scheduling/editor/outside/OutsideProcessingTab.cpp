/*
 * Shows the remittances and returns of one production order, each with the items of its current
 * invoice, and turns clicks into commands on OrderOutsideProcessing. Data flows from the four
 * datasets through read-only models into the grids; the item grids go through a RowFilter that
 * compares the invoice key with the current header row. followCurrent() carries the selection back
 * into the datasets, so handlers read the record to change from there. A command checks the
 * editable flags, asks the user where needed, calls links_ and then refresh(). The owner has to
 * supply the callbacks for saving, company, processor and invoice choice, and must call refresh()
 * after opening the datasets itself.
 */
#include "OutsideProcessingTab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "OrderOutsideProcessing.h"
#include "OutsideProcessingSql.h"
#include "db/Values.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"

namespace outside {

namespace {
// Columns in display order. The names must match those selected by sql::remessa(), and a heading
// comes from the table in setTitles().
const QStringList kRemessa = {QStringLiteral("CODIGO"),
                              QStringLiteral("ESPECIE"),
                              QStringLiteral("SERIE"),
                              QStringLiteral("NOTA_SAIDA"),
                              QStringLiteral("DESCRICAO_SITUACAO"),
                              QStringLiteral("MODO"),
                              QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                              QStringLiteral("CODIGO_CLIENTE"),
                              QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("DATA_EMISSAO")};
// Shows the description of the return type; the raw TIPO_RETORNO is not a column but is still read
// from the dataset for the combo box.
const QStringList kRetorno = {QStringLiteral("CODIGO"),
                              QStringLiteral("ESPECIE"),
                              QStringLiteral("SERIE"),
                              QStringLiteral("NOTA_ENTRADA"),
                              QStringLiteral("DESCRICAO_SITUACAO"),
                              QStringLiteral("MODO"),
                              QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                              QStringLiteral("CODIGO_FORNECEDOR"),
                              QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("DATA_EMISSAO"),
                              QStringLiteral("DATA_ENTRADA"),
                              QStringLiteral("DESCRICAO_TIPO_RETORNO")};
// The invoice key leads each item row: the filter shows the current invoice's items only.
const QStringList kRemessaItens = {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
                                   QStringLiteral("CODIGO_MATERIAL"),
                                   QStringLiteral("DESCRICAO"),
                                   QStringLiteral("QUANTIDADE"),
                                   QStringLiteral("UNIDADE_MEDIDA"),
                                   QStringLiteral("CFOP")};
// The key has to stay first here too, because the grid hides column 0 by position.
const QStringList kRetornoItens = {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                   QStringLiteral("CODIGO_MATERIAL"),
                                   QStringLiteral("DESCRICAO"),
                                   QStringLiteral("QUANTIDADE"),
                                   QStringLiteral("UNIDADE_MEDIDA"),
                                   QStringLiteral("CFOP"),
                                   QStringLiteral("DESCRICAO_TIPO_CUSTO")};

}  // namespace

// Shows the item rows of the current invoice only.
class RowFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Receives a row number of the source model, which the callers use directly as a record number
    // of the dataset. While it is unset, every row passes.
    std::function<bool(int)> accept;
    // The answer of accept depends on the current header record, which the proxy model cannot
    // observe, so it must be told when that record changes.
    void refilter() { invalidateFilter(); }

protected:
    // The parent index is ignored because the rows form a flat table.
    bool filterAcceptsRow(int row, const QModelIndex&) const override { return !accept || accept(row); }
};

namespace {

// The object name is the stable handle of the widget, independent of the translated text; the
// parent owns the button.
QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

// One whole row can be selected and nothing is edited in place, so the current index of a grid
// stands for exactly one record. Changes go through the buttons and combo boxes instead.
QTableView* grid(QWidget* parent, const char* name, QAbstractItemModel* model) {
    auto* g = new QTableView(parent);
    g->setObjectName(QLatin1String(name));
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setAlternatingRowColors(true);
    fw::fitColumnsWhenShown(g);
    return g;
}

// The parent owns both the model and its data source, but the dataset is only pointed to: it must
// outlive the page.
fw::DataSetModel* model(db::DataSet& d, const QStringList& columns, QObject* parent) {
    auto* m = new fw::DataSetModel(new fw::DataSource(&d, parent), parent);
    m->setColumns(columns);
    m->setReadOnly(true);
    return m;
}

// Gives an empty QVariant when the dataset is closed, has no rows or stands on no record. Handlers
// rely on that to recognise that there is nothing to act on.
QVariant current(const db::DataSet& d, const char* field) {
    return d.isActive() && !d.isEmpty() && d.recNo() >= 0 ? d.fieldByName(QLatin1String(field)).value() : QVariant();
}

// The dataset row a view's current index shows (through a filter when there is one).
int rowOf(const QTableView* view) {
    QModelIndex i = view->currentIndex();
    if (!i.isValid()) return -1;
    // A filtered view counts only the visible rows. If records 0 to 2 belong to the first invoice
    // and 3 to 4 to the second, view row 1 under the second invoice is record 4.
    if (auto* f = qobject_cast<const QSortFilterProxyModel*>(view->model())) i = f->mapToSource(i);
    return i.row();
}
}  // namespace

// Builds the page over datasets that may still be closed. The models come first, then the filters
// that read them, then the grids, and the signals last, so no handler runs on a half-built page.
OutsideProcessingTab::OutsideProcessingTab(OrderOutsideProcessing& links, QWidget* parent)
    : QWidget(parent), links_(links) {
    setObjectName(QStringLiteral("OutsideProcessingTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    remessa_ = model(links_.Q_Remessa, kRemessa, this);
    remessaItens_ = model(links_.Q_RemessaItens, kRemessaItens, this);
    retorno_ = model(links_.Q_Retorno, kRetorno, this);
    retornoItens_ = model(links_.Q_RetornoItens, kRetornoItens, this);
    remessaItensFilter_ = new RowFilter(this);
    remessaItensFilter_->setSourceModel(remessaItens_);
    // Compares record by record with the current remittance. Without a current remittance the
    // right side is an empty QVariant, which equals no real key, so the item grid stays empty
    // rather than showing the items of all invoices.
    remessaItensFilter_->accept = [this](int row) {
        const auto& items = links_.Q_RemessaItens;
        const int f = items.fieldIndex(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        return f >= 0 && items.valueAt(row, f) == current(links_.Q_Remessa, "SEQUENCIAL_NOTA_SAIDA");
    };
    retornoItensFilter_ = new RowFilter(this);
    retornoItensFilter_->setSourceModel(retornoItens_);
    // Same rule for the returns, keyed by the incoming invoice.
    retornoItensFilter_->accept = [this](int row) {
        const auto& items = links_.Q_RetornoItens;
        const int f = items.fieldIndex(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        return f >= 0 && items.valueAt(row, f) == current(links_.Q_Retorno, "SEQUENCIAL_NOTA_ENTRADA");
    };

    auto* gbRemessa = new QGroupBox(tr("Remessa"), this);
    gbRemessa->setObjectName(QStringLiteral("gbRemessa"));
    auto* rl = new QVBoxLayout(gbRemessa);
    auto* rbar = new QHBoxLayout;
    SpeedButton1 = button(gbRemessa, "SpeedButton1", tr("Inclui"), tr("Inclui Item"));
    SpeedButton3 = button(gbRemessa, "SpeedButton3", tr("Exclui"), tr("Exclui Item"));
    btnDocumentoRemessa = button(gbRemessa, "btnDocumentoRemessa", tr("Documento..."), tr("Escolhe a Nota de Saída"));
    for (QWidget* w : {SpeedButton1, SpeedButton3, btnDocumentoRemessa}) rbar->addWidget(w);
    rbar->addStretch();
    rl->addLayout(rbar);
    cxGridDBTableView2 = grid(gbRemessa, "cxGridDBTableView2", remessa_);
    cxGridRemessaItens = grid(gbRemessa, "cxGridRemessaItens", remessaItensFilter_);
    // Hides the invoice key, which means nothing to the user; refresh() does the same after
    // setting the columns again.
    cxGridRemessaItens->setColumnHidden(0, true);
    rl->addWidget(cxGridDBTableView2, 3);
    rl->addWidget(cxGridRemessaItens, 2);
    layout->addWidget(gbRemessa, 1);

    auto* gbRetorno = new QGroupBox(tr("Retorno"), this);
    gbRetorno->setObjectName(QStringLiteral("gbRetorno"));
    auto* tl = new QVBoxLayout(gbRetorno);
    auto* tbar = new QHBoxLayout;
    SpeedButton5 = button(gbRetorno, "SpeedButton5", tr("Inclui"), tr("Inclui Item"));
    SpeedButton7 = button(gbRetorno, "SpeedButton7", tr("Exclui"), tr("Exclui Item"));
    btnDocumentoRetorno = button(gbRetorno, "btnDocumentoRetorno", tr("Documento..."), tr("Escolhe a Nota de Entrada"));
    cbTipoRetorno = new QComboBox(gbRetorno);
    cbTipoRetorno->setObjectName(QStringLiteral("cbTipoRetorno"));
    // Index 0 is the blank entry for "no type". followCurrent() falls back to it, and
    // cbTipoRetornoChange() ignores it, so choosing it writes nothing.
    cbTipoRetorno->addItem(QString(), QString());
    cbTipoRetorno->addItem(tr("Aplicado"), QStringLiteral("A"));
    cbTipoRetorno->addItem(tr("Não Aplicado"), QStringLiteral("I"));
    for (QWidget* w : {SpeedButton5, SpeedButton7, btnDocumentoRetorno}) tbar->addWidget(w);
    tbar->addSpacing(12);
    tbar->addWidget(new QLabel(tr("Tipo de Retorno"), gbRetorno));
    tbar->addWidget(cbTipoRetorno);
    tbar->addStretch();
    tl->addLayout(tbar);
    cxGrid5DBTableView1 = grid(gbRetorno, "cxGrid5DBTableView1", retorno_);
    cxGridRetornoItens = grid(gbRetorno, "cxGridRetornoItens", retornoItensFilter_);
    cxGridRetornoItens->setColumnHidden(0, true);
    tl->addWidget(cxGrid5DBTableView1, 3);
    tl->addWidget(cxGridRetornoItens, 2);
    auto* cbar = new QHBoxLayout;
    cbTipoCusto = new QComboBox(gbRetorno);
    cbTipoCusto->setObjectName(QStringLiteral("cbTipoCusto"));
    // Blank again means not classified. The codes must equal those sql::retornoItens() translates,
    // otherwise a stored type would show as blank.
    cbTipoCusto->addItem(QString(), QString());
    cbTipoCusto->addItem(tr("Matéria-Prima"), QStringLiteral("MP"));
    cbTipoCusto->addItem(tr("Serviço"), QStringLiteral("SV"));
    cbTipoCusto->addItem(tr("Insumos"), QStringLiteral("IS"));
    cbTipoCusto->addItem(tr("Embalagem"), QStringLiteral("EB"));
    cbar->addWidget(new QLabel(tr("Tipo Custo do item"), gbRetorno));
    cbar->addWidget(cbTipoCusto);
    cbar->addStretch();
    tl->addLayout(cbar);
    layout->addWidget(gbRetorno, 1);

    // A refusal in links_ ends the command with an exception, and Qt does not support exceptions
    // leaving a slot; each handler therefore runs inside fw::guarded.
    auto wire = [this](QToolButton* b, void (OutsideProcessingTab::*handler)()) {
        connect(b, &QToolButton::clicked, this,
                [this, handler] { fw::guarded([this, handler] { (this->*handler)(); }); });
    };
    wire(SpeedButton1, &OutsideProcessingTab::SpeedButton1Click);
    wire(SpeedButton3, &OutsideProcessingTab::SpeedButton3Click);
    wire(btnDocumentoRemessa, &OutsideProcessingTab::btnDocumentoRemessaClick);
    wire(SpeedButton5, &OutsideProcessingTab::SpeedButton5Click);
    wire(SpeedButton7, &OutsideProcessingTab::SpeedButton7Click);
    wire(btnDocumentoRetorno, &OutsideProcessingTab::btnDocumentoRetornoClick);
    // The activated signal comes from a choice by the user and not from setCurrentIndex(). With
    // currentIndexChanged instead, followCurrent() would trigger a write just by showing another
    // row.
    connect(cbTipoRetorno, &QComboBox::activated, this, [this] { fw::guarded([this] { cbTipoRetornoChange(); }); });
    connect(cbTipoCusto, &QComboBox::activated, this, [this] { fw::guarded([this] { cbTipoCustoChange(); }); });
    // The remittance items grid is left out because nothing depends on its current row. The
    // connections belong to the selection models that exist now; giving a grid another model later
    // would replace its selection model and lose them.
    for (QTableView* g : {cxGridDBTableView2, cxGrid5DBTableView1, cxGridRetornoItens})
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { followCurrent(); });
    // Starts locked; the owner unlocks the page through setEditable().
    setEditable(false, false);
}

// Writes the headings onto the dataset fields. One table serves all four datasets: a name that a
// dataset does not have is skipped, and so is a dataset that is closed.
void OutsideProcessingTab::setTitles() {
    const QList<std::pair<const char*, QString>> titles = {{"CODIGO", tr("Mod.")},
                                                           {"ESPECIE", tr("Esp.")},
                                                           {"SERIE", tr("Série")},
                                                           {"NOTA_SAIDA", tr("Documento")},
                                                           {"NOTA_ENTRADA", tr("Documento")},
                                                           {"DESCRICAO_SITUACAO", tr("Situação")},
                                                           {"MODO", tr("Modo")},
                                                           {"SEQUENCIAL_CATEGORIA_PEDIDO", tr("Categoria")},
                                                           {"SEQUENCIAL_CATEGORIA_ENTRADA", tr("Categoria")},
                                                           {"CODIGO_CLIENTE", tr("Destinatário")},
                                                           {"CODIGO_FORNECEDOR", tr("Remetente")},
                                                           {"RAZAO_SOCIAL", tr("Razão Social")},
                                                           {"DATA_EMISSAO", tr("Emissão")},
                                                           {"DATA_ENTRADA", tr("Entrada")},
                                                           {"DESCRICAO_TIPO_RETORNO", tr("Descrição")},
                                                           {"CODIGO_MATERIAL", tr("Cód. Material")},
                                                           {"DESCRICAO", tr("Descrição")},
                                                           {"QUANTIDADE", tr("Quantidade")},
                                                           {"UNIDADE_MEDIDA", tr("Und.")},
                                                           {"CFOP", QStringLiteral("CFOP")},
                                                           {"DESCRICAO_TIPO_CUSTO", tr("Tipo Custo")}};
    for (db::DataSet* d : {&links_.Q_Remessa, &links_.Q_RemessaItens, &links_.Q_Retorno, &links_.Q_RetornoItens}) {
        if (!d->isActive()) continue;
        for (const auto& [name, title] : titles)
            if (db::Field* f = d->findField(QLatin1String(name))) f->displayLabel = title;
        if (db::Field* f = d->findField(QStringLiteral("QUANTIDADE"))) f->displayFormat = QStringLiteral(",0.00");
    }
}

// The two permissions are separate because links need an open order, while cost types may be set
// until the order is closed: with (false, true) only the cost type combo box works. The flags are
// kept as well as the widget states, since the handlers test them again before acting.
void OutsideProcessingTab::setEditable(bool links, bool costTypes) {
    linksEditable_ = links;
    costTypesEditable_ = costTypes;
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton3),
                       static_cast<QWidget*>(btnDocumentoRemessa), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton7), static_cast<QWidget*>(btnDocumentoRetorno),
                       static_cast<QWidget*>(cbTipoRetorno)})
        w->setEnabled(links);
    cbTipoCusto->setEnabled(costTypes);
}

// Brings the page in line with the datasets after they were opened or read again. It reads nothing
// from the database itself.
void OutsideProcessingTab::refresh() {
    setTitles();
    remessa_->setColumns(kRemessa);
    remessaItens_->setColumns(kRemessaItens);
    retorno_->setColumns(kRetorno);
    retornoItens_->setColumns(kRetornoItens);
    cxGridRemessaItens->setColumnHidden(0, true);
    cxGridRetornoItens->setColumnHidden(0, true);
    // The current links stay current in the grids.
    auto select = [](QTableView* g, const db::DataSet& d) {
        if (d.isActive() && !d.isEmpty() && d.recNo() >= 0) g->selectRow(d.recNo());
    };
    // Here the direction is from dataset to grid, the reverse of followCurrent(), so that the
    // record kept by the dataset is the one selected.
    select(cxGridDBTableView2, links_.Q_Remessa);
    select(cxGrid5DBTableView1, links_.Q_Retorno);
    // Called explicitly because selecting a row that is already current emits no signal, and an
    // empty dataset selects nothing; filters and combo boxes would otherwise keep their old state.
    followCurrent();
}

// Moves the datasets to the rows selected in the grids, then updates what depends on them: first
// the item filters, then the two combo boxes.
void OutsideProcessingTab::followCurrent() {
    // Refiltering can remove the current item row, which makes the grid emit currentRowChanged and
    // call this method again from within. The flag stops that nested call.
    if (following_) return;
    following_ = true;
    // Clears the flag on every way out, exceptions included; a flag left set would freeze the page
    // on the old selection.
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{following_};
    const int r = rowOf(cxGridDBTableView2);
    // The grid may have no current row (-1) or one beyond the records, such as row 3 when only 2
    // are left; the dataset then stays where it is.
    if (r >= 0 && r < links_.Q_Remessa.recordCount()) links_.Q_Remessa.moveTo(r);
    const int t = rowOf(cxGrid5DBTableView1);
    if (t >= 0 && t < links_.Q_Retorno.recordCount()) links_.Q_Retorno.moveTo(t);
    // Has to come after the moves above, since the filters compare with the current records of the
    // header datasets.
    remessaItensFilter_->refilter();
    retornoItensFilter_->refilter();
    // findData() gives -1 for an unknown code, and qMax turns that into the blank entry. A stored
    // 'I' selects index 2.
    cbTipoRetorno->setCurrentIndex(
        qMax(0, cbTipoRetorno->findData(current(links_.Q_Retorno, "TIPO_RETORNO").toString())));
    // Read only after refiltering, because that can change which item is current or leave none.
    const int i = rowOf(cxGridRetornoItens);
    if (i >= 0 && i < links_.Q_RetornoItens.recordCount()) {
        links_.Q_RetornoItens.moveTo(i);
        cbTipoCusto->setCurrentIndex(
            qMax(0, cbTipoCusto->findData(current(links_.Q_RetornoItens, "TIPO_RETORNO_PRODUCAO_EXTERNA").toString())));
    } else {
        cbTipoCusto->setCurrentIndex(0);
    }
}

// Common path for adding (empty linkId) and for replacing the invoice of an existing link. The
// processor is checked before the list opens, so a refusal comes before the user has searched for
// an invoice.
void OutsideProcessingTab::chooseRemittance(const QVariant& linkId) {
    links_.checkProcessor(processorCode ? processorCode() : QVariant());
    if (!chooseInvoice) return;
    // Restricts the list to invoices sent to the processor's entity. A callback that is not set
    // yields an empty value.
    db::Params params{{QStringLiteral("ID_ENTIDADE"), processorEntity ? processorEntity() : QVariant()},
                      {QStringLiteral("CODIGO_EMPRESA"), company ? company() : QVariant()}};
    const QVariant invoice = chooseInvoice(sql::notasSaida(), params);
    // A null result means that no invoice was chosen; nothing has been written at this point.
    if (db::isNullValue(invoice)) return;
    links_.storeRemittance(linkId, invoice);
    refresh();
    // Emitted after the refresh, so a listener already finds the new links. The presence of
    // remittances decides whether the order's processor may change.
    emit remittancesChanged();
}

void OutsideProcessingTab::SpeedButton1Click() {
    if (!linksEditable_) return;
    // The link is stored against the order row in the database, so the owner's pending work is
    // saved first. An exception from the save ends the click before anything is linked.
    if (saveOrder) saveOrder();
    chooseRemittance({});
}

// Replaces the invoice of the current remittance and keeps the link row; without a current
// remittance it does nothing.
void OutsideProcessingTab::btnDocumentoRemessaClick() {
    if (!linksEditable_) return;
    const QVariant link = current(links_.Q_Remessa, "ID_TABELA_PCP_REM_BENEFI");
    if (db::isNullValue(link)) return;
    chooseRemittance(link);
}

void OutsideProcessingTab::SpeedButton3Click() {
    if (!linksEditable_) return;
    const QVariant link = current(links_.Q_Remessa, "ID_TABELA_PCP_REM_BENEFI");
    if (db::isNullValue(link)) return;
    // Checked before the question, so the user is not asked to confirm a deletion that would be
    // refused.
    links_.checkDeleteRemittance(link);
    if (!fw::Messages::yesNo(tr("Deseja excluir a Nota de Remessa %1 desta O.P.?")
                                 .arg(current(links_.Q_Remessa, "NOTA_SAIDA").toString())))
        return;
    links_.deleteRemittance(link);
    refresh();
    emit remittancesChanged();
}

// Counterpart of chooseRemittance() for returns. returnSender() comes first because it refuses an
// order without remittances and also supplies the entity whose invoices are listed.
void OutsideProcessingTab::chooseReturn(const QVariant& linkId) {
    const QVariant sender = links_.returnSender();
    if (!chooseInvoice) return;
    db::Params params{{QStringLiteral("ID_ENTIDADE"), sender},
                      {QStringLiteral("CODIGO_EMPRESA"), company ? company() : QVariant()}};
    const QVariant invoice = chooseInvoice(sql::notasEntrada(), params);
    if (db::isNullValue(invoice)) return;
    // Replacing an invoice keeps the return type stored with the link; a new return, or a link
    // without a type, starts empty and leads to the question below.
    QString type = db::isNullValue(linkId) ? QString() : current(links_.Q_Retorno, "TIPO_RETORNO").toString();
    if (type.isEmpty()) {
        const fw::Answer a = fw::Messages::yesNoCancel(
            tr("O material retornado foi aplicado na produção desta O.P.?\nSim: Aplicado. Não: Não Aplicado."));
        if (a == fw::Answer::Yes) type = QStringLiteral("A");
        if (a == fw::Answer::No) type = QStringLiteral("I");
        // Neither Yes nor No was answered, so the command ends without storing the invoice chosen
        // before.
        if (type.isEmpty()) return;
    }
    links_.storeReturn(linkId, invoice, type);
    refresh();
}

void OutsideProcessingTab::SpeedButton5Click() {
    if (!linksEditable_) return;
    if (saveOrder) saveOrder();
    chooseReturn({});
}

// Passes the existing link on, so the current return gets another invoice instead of a second link
// being added.
void OutsideProcessingTab::btnDocumentoRetornoClick() {
    if (!linksEditable_) return;
    const QVariant link = current(links_.Q_Retorno, "ID_TABELA_PCP_RET_BENEFI");
    if (db::isNullValue(link)) return;
    chooseReturn(link);
}

// Asks at once, with no check beforehand: the rule about the last remittance concerns only
// remittances. No signal follows either, as deleting a return does not change whether remittances
// exist.
void OutsideProcessingTab::SpeedButton7Click() {
    if (!linksEditable_) return;
    const QVariant link = current(links_.Q_Retorno, "ID_TABELA_PCP_RET_BENEFI");
    if (db::isNullValue(link)) return;
    if (!fw::Messages::yesNo(tr("Deseja excluir a Nota de Retorno %1 desta O.P.?")
                                 .arg(current(links_.Q_Retorno, "NOTA_ENTRADA").toString())))
        return;
    links_.deleteReturn(link);
    refresh();
}

// Writes only a real change: with 'A' stored, choosing Aplicado again returns here without opening
// a transaction. The blank entry does not clear a stored type.
void OutsideProcessingTab::cbTipoRetornoChange() {
    const QVariant link = current(links_.Q_Retorno, "ID_TABELA_PCP_RET_BENEFI");
    const QString type = cbTipoRetorno->currentData().toString();
    if (!linksEditable_ || db::isNullValue(link) || type.isEmpty() ||
        type == current(links_.Q_Retorno, "TIPO_RETORNO").toString())
        return;
    links_.setReturnType(link, type);
    refresh();
}

void OutsideProcessingTab::cbTipoCustoChange() {
    const int i = rowOf(cxGridRetornoItens);
    if (!costTypesEditable_ || i < 0) return;
    // The item is read from the dataset, so the dataset must stand on the row the grid shows
    // before current() is called.
    links_.Q_RetornoItens.moveTo(i);
    const QVariant item = current(links_.Q_RetornoItens, "ID_ITEM_NOTA");
    const QString type = cbTipoCusto->currentData().toString();
    // The blank entry cannot remove a classification; it is simply ignored.
    if (db::isNullValue(item) || type.isEmpty()) return;
    links_.setCostType(item, type);
    // If the grid has no current item after this, followCurrent() leaves Q_RetornoItens on its
    // record, and the loop below uses that record number to find the row in the filtered view.
    refresh();
    // The classified item stays under the cursor.
    for (int r = 0; r < retornoItensFilter_->rowCount(); ++r)
        if (retornoItensFilter_->mapToSource(retornoItensFilter_->index(r, 0)).row() == links_.Q_RetornoItens.recNo())
            cxGridRetornoItens->selectRow(r);
}

}  // namespace outside
