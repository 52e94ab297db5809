/*
 * Gives simple windows their frame, their ways to close and an Enter key that moves like Tab. The
 * constructor builds the toolbar, client area and popup menu; derived forms fill the two layouts
 * and override the Form hooks. Enter reaches FormKeyPress by two roads: keyPressEvent for keys the
 * focused widget did not use, and eventFilter for item views, which would otherwise consume it.
 * The filters are installed at each show, before FormShow runs.
 */
#include "TF_Single_Form5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "framework/core/Guard.h"

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName(QStringLiteral("ToolBar"));
    // A child widget paints its palette's window colour only with this on, so the white below
    // depends on it.
    toolbar_->setAutoFillBackground(true);
    QPalette pal = toolbar_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    toolbar_->setPalette(pal);
    toolbarLayout_ = new QHBoxLayout(toolbar_);
    toolbarLayout_->setContentsMargins(4, 4, 4, 4);
    B_Sair = new QPushButton(tr("&Sair"), toolbar_);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    B_Sair->setAutoDefault(false);
    toolbarLayout_->addWidget(B_Sair);
    toolbarLayout_->addStretch(1);
    outer->addWidget(toolbar_);
    clientLayout_ = new QVBoxLayout();
    clientLayout_->setContentsMargins(4, 4, 4, 4);
    outer->addLayout(clientLayout_, 1);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the form itself lets Escape work without the popup menu being open.
    addAction(Sair1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu3->popup(mapToGlobal(p)); });

    connect(B_Sair, &QPushButton::clicked, this, [this] { fw::guarded([this] { B_SairClick(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { fw::guarded([this] { Sair1Click(); }); });
    // Comes last so that the widgets and layouts exist. From a constructor the call reaches this
    // class's own version, as the derived part is not built yet.
    FormCreate();
}

// Nothing runs the event loop here: a form is often built inside a handler, and events
// delivered from its constructor (timers, queued calls) would run that handler's callers
// again before the form is even shown.
void TF_Single_Form5::FormCreate() {}

void TF_Single_Form5::FormShow() {}
void TF_Single_Form5::FormDestroy() {}
void TF_Single_Form5::B_SairClick() { close(); }
// Goes through the button, so disabling B_Sair also disables Escape and the menu item.
void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Grids take Enter for themselves; the form looks at it first (key preview).
    for (auto* view : findChildren<QAbstractItemView*>()) {
        // Done at each show to cover views added since the last one; removing first leaves a
        // single filter per view.
        view->removeEventFilter(this);
        view->installEventFilter(this);
    }
    fw::guarded([this] { FormShow(); });
}

void TF_Single_Form5::keyPressEvent(QKeyEvent* event) {
    if (FormKeyPress(focusWidget(), event)) return;
    QDialog::keyPressEvent(event);
}

bool TF_Single_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyPress(watched, static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

// True means the key was used up and must go no further. Text editors are let through because
// Enter is a line break there.
bool TF_Single_Form5::FormKeyPress(QObject* target, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries the keypad modifier, so that one is ignored; Shift, Ctrl or Alt
    // with Enter keep their usual meaning.
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    if (qobject_cast<QPlainTextEdit*>(target) || qobject_cast<QTextEdit*>(target)) return false;
    if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
        // In a grid Enter walks the columns, from the last back to the first.
        if (!view->model()) return false;
        QModelIndex cur = view->currentIndex();
        if (!cur.isValid()) return false;
        const int columns = view->model()->columnCount(cur.parent());
        if (columns <= 0) return false;
        // Stays in the same row: with 4 columns, column 3 leads to (3 + 1) % 4 = 0.
        view->setCurrentIndex(cur.sibling(cur.row(), (cur.column() + 1) % columns));
        return true;
    }
    if (qobject_cast<QAbstractItemView*>(target ? target->parent() : nullptr)) return false;  // a cell editor
    focusNextChild();
    return true;
}
