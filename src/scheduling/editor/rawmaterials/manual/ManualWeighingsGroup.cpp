/*
 * Builds a group box with two tool buttons above a read-only grid that shows the rows of the
 * manual weighings data set. The rows reach the grid through a data source and a model, and a
 * cursor sync works on the same source and grid. A button click, or its twin in the grid's context
 * menu, ends in one of two signals; the group itself changes no row. Captions are written in one
 * method, which runs at construction and again when the language changes.
 */
#include "ManualWeighingsGroup.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "OrderManualWeighings.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"

namespace rawmaterials::manual {

ManualWeighingsGroup::ManualWeighingsGroup(OrderManualWeighings& weighings, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("gbMateriaPrimaManual"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // The lambda leaves the buttons without a caption; retranslateUi sets it, so the text can
    // change with the language.
    auto button = [this, bar](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    btnAdicionaMateriaPrimaManual = button("btnAdicionaMateriaPrimaManual");
    btnExcluiMateriaPrimaManual = button("btnExcluiMateriaPrimaManual");
    bar->addStretch();
    layout->addLayout(bar);

    // Source and model are children of the group and go with it; the data set is only pointed to
    // and stays the property of the weighings.
    auto* source = new fw::DataSource(&weighings.Q_MateriaPrimaManual, this);
    auto* model = new fw::DataSetModel(source, this);
    model->setColumns({QStringLiteral("ID_TABELA_PCP"), QStringLiteral("NUMERO_LOTE"), QStringLiteral("CODIGO_PRODUTO"),
                       QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("NUMERO"), QStringLiteral("PESO")});
    model->setReadOnly(true);
    cxGridMateriaPrimaManual = new QTableView(this);
    cxGridMateriaPrimaManual->setObjectName(QStringLiteral("cxGridMateriaPrimaManual"));
    cxGridMateriaPrimaManual->setModel(model);
    cxGridMateriaPrimaManual->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridMateriaPrimaManual->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridMateriaPrimaManual->verticalHeader()->hide();
    cxGridMateriaPrimaManual->horizontalHeader()->setStretchLastSection(true);
    new fw::CursorSync(cxGridMateriaPrimaManual, source);
    layout->addWidget(cxGridMateriaPrimaManual, 1);

    // The menu twins of the buttons, on the grid.
    Adiciona = new QAction(this);
    Adiciona->setObjectName(QStringLiteral("Adiciona"));
    Exclui = new QAction(this);
    Exclui->setObjectName(QStringLiteral("Exclui"));
    // With this policy Qt builds the menu from the actions added to the grid, so no menu slot is
    // needed.
    cxGridMateriaPrimaManual->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGridMateriaPrimaManual->addAction(Adiciona);
    cxGridMateriaPrimaManual->addAction(Exclui);
    connect(btnAdicionaMateriaPrimaManual, &QToolButton::clicked, this, &ManualWeighingsGroup::addRequested);
    connect(btnExcluiMateriaPrimaManual, &QToolButton::clicked, this, &ManualWeighingsGroup::deleteRequested);
    // The actions click the buttons instead of emitting the signals. QToolButton::click does
    // nothing on a disabled button, so disabling a button also silences its menu entry.
    connect(Adiciona, &QAction::triggered, btnAdicionaMateriaPrimaManual, &QToolButton::click);
    connect(Exclui, &QAction::triggered, btnExcluiMateriaPrimaManual, &QToolButton::click);
    // Runs last because it writes to both buttons and both actions, which must exist by then.
    retranslateUi();
}

void ManualWeighingsGroup::retranslateUi() {
    setTitle(tr("Matéria-Prima"));
    btnAdicionaMateriaPrimaManual->setText(tr("Adiciona"));
    btnExcluiMateriaPrimaManual->setText(tr("Exclui"));
    Adiciona->setText(tr("Adiciona"));
    Exclui->setText(tr("Exclui"));
}

void ManualWeighingsGroup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QGroupBox::changeEvent(event);
}

}  // namespace rawmaterials::manual
