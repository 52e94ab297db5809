/*
 * Shows the order's mixes in a read-only grid and turns clicks on its two buttons into the signals
 * addRequested and deleteRequested. It changes no data itself: whoever receives the signals works
 * on the same dataset, whose current record is the one OrderMixes::deleteCurrent removes. The
 * constructor also installs the dataset's afterOpen handler, so the page has to be built before
 * the dataset is opened for the titles and number format to apply to that opening.
 */
#include "MixesTab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "OrderMixes.h"
#include "db/DataSet.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"

namespace rawmaterials::mix {

MixesTab::MixesTab(OrderMixes& mixes, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MixesTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    auto button = [this, bar](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    SpeedButton4 = button("SpeedButton4");
    SpeedButton6 = button("SpeedButton6");
    bar->addStretch();
    layout->addLayout(bar);

    // The handler captures nothing of the page, so it does not depend on the page's lifetime.
    // Titles are translated when the dataset opens: after a language change they keep the old
    // language until the next opening.
    mixes.Q_MixCorte.afterOpen = [](db::DataSet& d) {
        const std::pair<const char*, QString> titles[] = {{"ID_MIX_CORTE", tr("Código")},
                                                          {"DESCRICAO_MIX_CORTE", tr("Descrição")},
                                                          {"QUANTIDADE_PROGRAMADA", tr("Programado")}};
        for (const auto& [name, title] : titles)
            if (db::Field* f = d.findField(QLatin1String(name))) f->displayLabel = title;
        if (db::Field* f = d.findField(QStringLiteral("QUANTIDADE_PROGRAMADA")))
            f->displayFormat = QStringLiteral(",0.000");
    };
    auto* source = new fw::DataSource(&mixes.Q_MixCorte, this);
    auto* model = new fw::DataSetModel(source, this);
    model->setColumns({QStringLiteral("ID_MIX_CORTE"), QStringLiteral("DESCRICAO_MIX_CORTE"),
                       QStringLiteral("QUANTIDADE_PROGRAMADA")});
    model->setReadOnly(true);
    cxGridMixCorte = new QTableView(this);
    cxGridMixCorte->setObjectName(QStringLiteral("cxGridMixCorte"));
    cxGridMixCorte->setModel(model);
    cxGridMixCorte->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridMixCorte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridMixCorte->verticalHeader()->hide();
    // Section 1 is DESCRICAO_MIX_CORTE, counted from 0 in the list given to setColumns; reordering
    // that list moves the stretch to another column.
    cxGridMixCorte->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    new fw::CursorSync(cxGridMixCorte, source);
    layout->addWidget(cxGridMixCorte, 1);
    connect(SpeedButton4, &QToolButton::clicked, this, &MixesTab::addRequested);
    connect(SpeedButton6, &QToolButton::clicked, this, &MixesTab::deleteRequested);
    retranslateUi();
}

void MixesTab::retranslateUi() {
    SpeedButton4->setText(tr("Inclui Mix Corte"));
    SpeedButton6->setText(tr("Exclui Mix Corte"));
}

void MixesTab::changeEvent(QEvent* event) {
    // Renews the two button texts only; the column titles come from afterOpen.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

}  // namespace rawmaterials::mix
