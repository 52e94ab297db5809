/*
 * Shows a list of order endings and passes the user's wish to add or delete one to the caller
 * through two callbacks. It changes no data itself: onEncerrar receives the date and kind,
 * onExcluir the chosen ending, and the list changes only when setEndings is called again. The
 * caller therefore sets serverDate, the callbacks and the endings before showing the dialog. A row
 * of the grid is matched to its ending by position alone.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/core/Guard.h"

// The endings and the model run in parallel: model row n shows endings[n]. Sorting or filtering
// the grid would break currentEnding(), which uses the row number as an index into the list. The
// model belongs to the grid, so the pointer is not deleted here.
struct TF_ProgramacaoOrdemProducaoDetalheEncerrar::Data {
    QList<OrderEnding> endings;
    QStandardItemModel* model = nullptr;
};

TF_ProgramacaoOrdemProducaoDetalheEncerrar::TF_ProgramacaoOrdemProducaoDetalheEncerrar(QWidget* parent)
    : TF_Single_Form5(parent), d_(std::make_unique<Data>()) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerrar"));
    btnEncerrar = new QPushButton(toolbar());
    btnEncerrar->setObjectName(QStringLiteral("btnEncerrar"));
    btnEncerrar->setAutoDefault(false);
    toolbarLayout()->insertWidget(toolbarLayout()->indexOf(B_Sair), btnEncerrar);

    auto* dateRow = new QHBoxLayout;
    lblData_ = new QLabel(this);
    edtDataEncerramento = new QDateEdit(this);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    edtDataEncerramento->setCalendarPopup(true);
    edtDataEncerramento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblData_->setBuddy(edtDataEncerramento);
    dateRow->addWidget(lblData_);
    dateRow->addWidget(edtDataEncerramento, 1);
    clientLayout()->addLayout(dateRow);

    rdgTipoEncerramento = new QGroupBox(this);
    rdgTipoEncerramento->setObjectName(QStringLiteral("rdgTipoEncerramento"));
    auto* kinds = new QHBoxLayout(rdgTipoEncerramento);
    rbFinalizado = new QRadioButton(rdgTipoEncerramento);
    rbFinalizado->setObjectName(QStringLiteral("rbFinalizado"));
    rbElaboracao = new QRadioButton(rdgTipoEncerramento);
    rbElaboracao->setObjectName(QStringLiteral("rbElaboracao"));
    // Preselected so that a kind is chosen from the start. Both radio buttons share the group box
    // as parent, which makes Qt keep them exclusive.
    rbFinalizado->setChecked(true);
    kinds->addWidget(rbFinalizado);
    kinds->addWidget(rbElaboracao);
    lblProducao_ = new QLabel(this);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(lblProducao_);
    kindRow->addWidget(rdgTipoEncerramento, 1);
    clientLayout()->addLayout(kindRow);

    gbEncerramentos = new QGroupBox(this);
    gbEncerramentos->setObjectName(QStringLiteral("gbEncerramentos"));
    auto* box = new QVBoxLayout(gbEncerramentos);
    btnExcluir = new QToolButton(gbEncerramentos);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    btnExcluir->setText(QStringLiteral("-"));
    box->addWidget(btnExcluir, 0, Qt::AlignLeft);
    grdEncerramento = new QTableView(gbEncerramentos);
    grdEncerramento->setObjectName(QStringLiteral("grdEncerramento"));
    grdEncerramento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEncerramento->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEncerramento->setSelectionMode(QAbstractItemView::SingleSelection);
    grdEncerramento->verticalHeader()->setVisible(false);
    grdEncerramento->horizontalHeader()->setStretchLastSection(true);
    // The five columns must stay in step with the header labels in retranslateUi() and the items
    // built in setEndings().
    d_->model = new QStandardItemModel(0, 5, grdEncerramento);
    grdEncerramento->setModel(d_->model);
    box->addWidget(grdEncerramento, 1);
    clientLayout()->addWidget(gbEncerramentos, 1);

    connect(btnEncerrar, &QPushButton::clicked, this, fw::guardedSlot([this] { btnEncerrarClick(); }));
    connect(btnExcluir, &QToolButton::clicked, this, fw::guardedSlot([this] { btnExcluirClick(); }));
    // Comes last because it writes to the labels, the buttons and the model, which must all exist
    // by then.
    retranslateUi();
}

// Defined here, where Data is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
TF_ProgramacaoOrdemProducaoDetalheEncerrar::~TF_ProgramacaoOrdemProducaoDetalheEncerrar() = default;

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::retranslateUi() {
    setWindowTitle(tr("Programação Ordem Produção - Encerramento"));
    lblData_->setText(tr("Data Encerramento"));
    lblProducao_->setText(tr("Produção"));
    rbFinalizado->setText(tr("Finalizado"));
    rbElaboracao->setText(tr("Em Elaboração"));
    btnEncerrar->setText(tr("&Encerrar"));
    btnEncerrar->setToolTip(tr("Fechar a tela"));
    gbEncerramentos->setTitle(tr("Encerramentos"));
    btnExcluir->setToolTip(tr("Exclui Item"));
    d_->model->setHorizontalHeaderLabels(
        {tr("Data"), tr("Usuário"), tr("Produção"), tr("Data Fechamento"), tr("Usuário Fechamento")});
    // The kind column holds translated text, so the rows are rebuilt in the new language from the
    // stored endings. This also moves the selection back to the last row.
    setEndings(d_->endings);
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TF_Single_Form5::changeEvent(event);
}

// Replaces the whole list: keeps a copy for currentEnding() and for retranslateUi(), then builds
// one row per ending in the order given.
void TF_ProgramacaoOrdemProducaoDetalheEncerrar::setEndings(const QList<OrderEnding>& endings) {
    d_->endings = endings;
    // Removes the rows but keeps the header labels, which clear() would drop as well.
    d_->model->setRowCount(0);
    // An invalid time gives an empty cell, as for an ending that carries no dataFechamento.
    auto day = [](const QDateTime& t) {
        return t.isValid() ? t.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
    };
    for (const OrderEnding& e : endings) {
        // Any kind other than 'F', an empty one included, is shown as "Em Elaboração". The model
        // takes ownership of the items.
        QList<QStandardItem*> row{
            new QStandardItem(day(e.data)), new QStandardItem(e.usuario),
            new QStandardItem(e.tipo == QLatin1String("F") ? tr("Finalizado") : tr("Em Elaboração")),
            new QStandardItem(day(e.dataFechamento)), new QStandardItem(e.usuarioFechamento)};
        d_->model->appendRow(row);
    }
    // Selects the last ending given: with three endings that is row 2. An empty list selects
    // nothing, and currentEnding() then returns id 0.
    if (!endings.isEmpty()) grdEncerramento->selectRow(static_cast<int>(endings.size()) - 1);
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::FormShow() {
    TF_Single_Form5::FormShow();
    // Runs at each showing, so a date typed earlier is replaced. The workstation's own date is
    // used only when the caller set no valid serverDate.
    edtDataEncerramento->setDate(serverDate.isValid() ? serverDate : QDate::currentDate());
}

QString TF_ProgramacaoOrdemProducaoDetalheEncerrar::tipoEncerramento() const {
    return rbElaboracao->isChecked() ? QStringLiteral("E") : QStringLiteral("F");
}

// Returns a copy of the ending, so it stays valid when a callback hands in a new list.
OrderEnding TF_ProgramacaoOrdemProducaoDetalheEncerrar::currentEnding() const {
    const QModelIndex i = grdEncerramento->currentIndex();
    const QModelIndexList selected = grdEncerramento->selectionModel()->selectedRows();
    // A selected row wins over the cursor's row; with neither, -1 fails the range check below and
    // an empty ending is returned.
    const int row = !selected.isEmpty() ? selected.first().row() : (i.isValid() ? i.row() : -1);
    return row >= 0 && row < d_->endings.size() ? d_->endings.at(row) : OrderEnding{};
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnEncerrarClick() {
    // Calling an empty std::function throws, so the button does nothing while no callback is set.
    if (onEncerrar) onEncerrar(edtDataEncerramento->date(), tipoEncerramento());
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnExcluirClick() {
    const OrderEnding e = currentEnding();
    // Id 0 marks "no ending chosen", so nothing is asked of the caller.
    if (e.id == 0) return;
    if (onExcluir) onExcluir(e);
}
