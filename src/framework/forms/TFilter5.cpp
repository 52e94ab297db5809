/*
 * Builds a small modal frame of two buttons above an empty area, for derived dialogs to fill. Both
 * buttons go through virtual handlers that first complete the focused edit and then end the dialog
 * with accept() or reject().
 */
#include "TFilter5.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "EnterNavigation.h"
#include "ToolButtons.h"
#include "framework/core/Guard.h"
#include "framework/data/FieldBinder.h"

TFilter5::TFilter5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Filter5"));
    resize(405, 187);
    auto* root = new QVBoxLayout(this);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = fw::toolButton(ToolBar1, "SpeedButton2", QStyle::SP_DialogOkButton);
    SpeedButton1 = fw::toolButton(ToolBar1, "SpeedButton1", QStyle::SP_DialogCancelButton);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton1);
    bar->addStretch();
    root->addWidget(ToolBar1);
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    root->addWidget(ClientArea, 1);
    new fw::EnterNavigation(this, false);
    // The lambda calls the handler virtually, so an override in a derived dialog runs without
    // connecting the button again.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { fw::guarded([this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { fw::guarded([this] { SpeedButton1Click(); }); });
    // During this constructor the call reaches TFilter5's own version only. A derived dialog has
    // to set its texts in its own constructor; on a later language change its override is called.
    retranslateUi();
}

void TFilter5::retranslateUi() {
    setWindowTitle(tr("Filter5"));
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TFilter5::SpeedButton2Click() {
    // Completes the focused field and runs its exit check once (not again on a focus-out).
    fw::FieldBinder::completeFocusedEdit(this);
    accept();
}

void TFilter5::SpeedButton1Click() {
    // An exception from here skips reject(), so the dialog stays open on Cancel as well.
    fw::FieldBinder::completeFocusedEdit(this);
    reject();
}
