/*
 * Shows a report on screen page by page and prints it on request. Execute stores the report,
 * resets the state through FormShow and runs the window modally; once shown, the page box's focus
 * or showEvent asks the viewer for its pages, and the viewer calls back into generate. Executed
 * keeps that to one production per showing. Page moves from buttons, keys and the page box meet in
 * goToPage, which then brings the box and the status text in line. The page box also serves as the
 * keyboard centre: its events pass through eventFilter to pageKey, which is why focus keeps
 * returning to it.
 */
#include "TF_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/core/Guard.h"
#include "framework/core/Screenshots.h"
#include "framework/numedit/NumEdit.h"
#include "framework/report/Report.h"

namespace {

QToolButton* pagingButton(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// Builds the widgets first, then the actions, then the connections that use both. No report is
// attached yet, so a paint request arriving now would produce nothing.
TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1000, 760);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ppViewer1 = new QPrintPreviewWidget(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setViewMode(QPrintPreviewWidget::SinglePageView);
    ppViewer1->fitToWidth();
    outer->addWidget(ppViewer1, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    B_Sair = new QPushButton(tr("&Sair"), panel);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press this
    // one and close the window.
    B_Sair->setAutoDefault(false);
    B_Imprime = new QPushButton(tr("&Imprime"), panel);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Imprime->setAutoDefault(false);
    row->addWidget(B_Sair);
    row->addWidget(B_Imprime);

    auto* paging = new QGroupBox(tr("Paginação"), panel);
    paging->setObjectName(QStringLiteral("GB_Paginacao"));
    auto* pl = new QHBoxLayout(paging);
    pl->setContentsMargins(4, 2, 4, 2);
    SpeedButton3 = pagingButton(paging, "SpeedButton3", tr("Primeira página"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 = pagingButton(paging, "SpeedButton4", tr("Página anterior"), QStyle::SP_MediaSeekBackward);
    NumEdit1 = new TNumEdit(paging);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignmentMode(Qt::AlignHCenter);
    NumEdit1->setValue(1);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    SpeedButton5 = pagingButton(paging, "SpeedButton5", tr("Próxima página"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = pagingButton(paging, "SpeedButton6", tr("Última página"), QStyle::SP_MediaSkipForward);
    pl->addWidget(SpeedButton3);
    pl->addWidget(SpeedButton4);
    pl->addWidget(NumEdit1);
    pl->addWidget(SpeedButton5);
    pl->addWidget(SpeedButton6);
    row->addWidget(paging);

    auto* zoom = new QGroupBox(tr("Zoom"), panel);
    zoom->setObjectName(QStringLiteral("GB_Zoom"));
    auto* zl = new QHBoxLayout(zoom);
    zl->setContentsMargins(4, 2, 4, 2);
    AdrockComboBox1 = new QComboBox(zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The first three entries are handled by position in AdrockComboBox1Change, so their order
    // must match its cases. The others are read as text and must be a plain number followed by a
    // percent sign.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    zl->addWidget(AdrockComboBox1);
    row->addWidget(zoom);
    L_Status = new QLabel(panel);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    row->addWidget(L_Status, 1);
    outer->addWidget(panel);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action goes into the window as well as the menu. Its shortcut would otherwise not work,
    // since the popup menu is attached to no menu bar or button.
    auto addItem = [this](const char* name, const QString& text, const QKeySequence& key) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Imprime1 = addItem("Imprime1", tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = addItem("Irparapgina1", tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addItem("Zoom1", tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = addItem("Sair1", tr("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    connect(B_Sair, &QPushButton::clicked, this, fw::guardedSlot([this] { close(); }));
    connect(Sair1, &QAction::triggered, this, fw::guardedSlot([this] { close(); }));
    connect(B_Imprime, &QPushButton::clicked, this, fw::guardedSlot([this] { B_ImprimeClick(); }));
    connect(Imprime1, &QAction::triggered, this, fw::guardedSlot([this] { B_ImprimeClick(); }));
    // Selecting the old number lets the first digit typed replace it.
    connect(Irparapgina1, &QAction::triggered, this, fw::guardedSlot([this] {
                NumEdit1->setFocus();
                NumEdit1->selectAll();
            }));
    connect(Zoom1, &QAction::triggered, this, fw::guardedSlot([this] {
                AdrockComboBox1->setFocus();
                AdrockComboBox1->showPopup();
            }));
    connect(SpeedButton3, &QToolButton::clicked, this, fw::guardedSlot([this] { goToPage(1); }));
    connect(SpeedButton4, &QToolButton::clicked, this, fw::guardedSlot([this] { goToPage(currentPage() - 1); }));
    connect(SpeedButton5, &QToolButton::clicked, this, fw::guardedSlot([this] { goToPage(currentPage() + 1); }));
    connect(SpeedButton6, &QToolButton::clicked, this, fw::guardedSlot([this] { goToPage(pageCount()); }));
    connect(AdrockComboBox1, &QComboBox::activated, this, fw::guardedSlot([this] { AdrockComboBox1Change(); }));
    // The viewer asks for its pages through this signal and passes the printer that records them.
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { generate(p); });
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, fw::guardedSlot([this] { ppViewer1PageChange(); }));
    // Focus changes and keys of the page box are handled by this window, not by the box's own
    // class.
    NumEdit1->installEventFilter(this);

    // Defaults for both hooks. A replacement has to be set after construction and before Execute
    // or printing.
    showModal_ = fw::execOrCapture;
    askPrinter_ = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
}

// The report must be attached before the window appears, because NumEdit1Enter and generate do
// nothing without one. Only its address is kept, so the caller's report must live as long as this
// window can paint or print. The result is whatever the show hook returns.
int TF_Preview::Execute(fw::report::Report& report) {
    report_ = &report;
    FormShow();
    return showModal_(*this);
}

// Clearing Executed makes the next showing produce its pages afresh.
void TF_Preview::FormShow() {
    Executed = false;
    // Setting the index from code does not emit activated, so the handler is called by hand to
    // apply the zoom.
    AdrockComboBox1->setCurrentIndex(0);
    AdrockComboBox1Change();
}

void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // When the focus arrives at once, the event filter has already produced the pages and the test
    // below finds Executed set.
    NumEdit1->setFocus();
    // The focus arrives only when the window is active; the pages must not wait for it.
    if (!Executed) NumEdit1Enter();
}

// Fills the viewer's printer. Executed is set before printing starts, so a focus event arriving
// during a long report does not begin a second production.
void TF_Preview::generate(QPrinter* printer) {
    if (!report_ || !printer) return;
    ++generations_;
    Executed = true;
    report_->print(*printer);
}

// Asks for the pages unless this showing already has them. updatePreview emits paintRequested,
// which leads straight to generate.
void TF_Preview::NumEdit1Enter() {
    if (Executed || !report_) return;
    ppViewer1->updatePreview();
    Executed = true;
}

// Leaving the box counts as confirming its number. Decimals are cut off and goToPage brings the
// rest into range.
void TF_Preview::NumEdit1Exit() { goToPage(static_cast<int>(NumEdit1->Value())); }

int TF_Preview::currentPage() const { return ppViewer1->currentPage(); }
int TF_Preview::pageCount() const { return ppViewer1->pageCount(); }

// The count is tested first because std::clamp needs an upper bound not below the lower one.
// Callers may therefore pass any number: of 4 pages, 0 gives page 1 and 9 gives page 4, so the
// previous and next buttons need no edge checks.
void TF_Preview::goToPage(int page) {
    if (pageCount() <= 0) return;
    ppViewer1->setCurrentPage(std::clamp(page, 1, pageCount()));
    // Refreshing here also replaces a number typed out of range with the page actually reached.
    ppViewer1PageChange();
}

// While the user is in the box and its number already matches, the text is left alone; in all
// other cases it is rewritten from the viewer.
void TF_Preview::ppViewer1PageChange() {
    if (!NumEdit1->hasFocus() || static_cast<int>(NumEdit1->Value()) != currentPage())
        NumEdit1->setValue(currentPage());
    updateStatus();
}

void TF_Preview::updateStatus() {
    L_Status->setText(pageCount() > 0 ? tr("Página %1 de %2").arg(currentPage()).arg(pageCount()) : QString());
}

void TF_Preview::AdrockComboBox1Change() {
    switch (AdrockComboBox1->currentIndex()) {
        case 0:
            ppViewer1->fitToWidth();
            break;
        case 1:
            ppViewer1->fitInView();
            break;
        case 2:
            // Custom mode is needed for a fixed size, as the fitting modes recompute the zoom when
            // the window is resized.
            ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
            ppViewer1->setZoomFactor(1.0);
            break;
        // Strips the percent sign and divides by 100, so "75%" becomes a factor of 0.75.
        default: {
            QString t = AdrockComboBox1->currentText();
            t.remove(QLatin1Char('%'));
            ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
            ppViewer1->setZoomFactor(t.toDouble() / 100.0);
        }
    }
    // The paging and scrolling keys work only while the page box has the focus, so it goes back
    // there after a choice.
    NumEdit1->setFocus();
}

// Prints the report anew on the chosen printer instead of reusing the preview's pages, so this
// does not count in generations_.
void TF_Preview::B_ImprimeClick() {
    if (!report_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_->title);
    // Set before the dialog opens so that it starts with the report's paper and orientation.
    printer.setPageLayout(report_->pageLayout);
    if (!askPrinter_(printer, this)) return;
    report_->print(printer);
}

// Focus events are acted on and still passed along, since the box needs them itself. Only a key
// that pageKey took stops here.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn) {
            fw::guarded([this] { NumEdit1Enter(); });
        } else if (event->type() == QEvent::FocusOut) {
            fw::guarded([this] { NumEdit1Exit(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            bool taken = false;
            fw::guarded([&] { taken = pageKey(k->key(), k->modifiers()); });
            if (taken) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The viewer offers no scrolling of its own, so its inner graphics view is looked up. Scroll bars
// limit the value to their range, which makes overshooting harmless.
void TF_Preview::scrollBy(int dx, int dy) {
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    if (!view) return;
    if (dx) view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + dx);
    if (dy) view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + dy);
}

// Returns true for keys that belong to the pages. Arrows, Home and End are among them and so do
// not move the cursor in the box, while digits and editing keys return false and reach it.
bool TF_Preview::pageKey(int key, Qt::KeyboardModifiers modifiers) {
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    QScrollBar* v = view ? view->verticalScrollBar() : nullptr;
    // At least 1, so a scroll bar with a zero step still moves. Page Up and Page Down use ten
    // steps: a step of 20 scrolls 200.
    const int step = v ? std::max(1, v->singleStep()) : 20;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            goToPage(static_cast<int>(NumEdit1->Value()));
            return true;
        case Qt::Key_PageUp:
            // The pages lie one under the other: scrolling past the top of a
            // page shows the bottom of the one before.
            if (v && v->value() > v->minimum())
                scrollBy(0, -10 * step);
            else
                goToPage(currentPage() - 1);
            // Scrolling can bring another page into view, so the box and the status are read
            // again.
            ppViewer1PageChange();
            return true;
        case Qt::Key_PageDown:
            if (v && v->value() < v->maximum())
                scrollBy(0, 10 * step);
            else
                goToPage(currentPage() + 1);
            ppViewer1PageChange();
            return true;
        case Qt::Key_Home:
            goToPage(ctrl ? 1 : currentPage());
            return true;
        case Qt::Key_End:
            if (ctrl) {
                goToPage(pageCount());
            } else if (v) {
                // Bottom of the current page: the top of the next one, less one screen.
                const int page = currentPage();
                // If goToPage leaves the bar at 2000 and the view is 600 high, it ends at 1400.
                // The last page has no successor to measure from, so there the bar goes to its
                // end.
                if (page < pageCount()) {
                    goToPage(page + 1);
                    scrollBy(0, -view->viewport()->height());
                } else {
                    v->setValue(v->maximum());
                }
                ppViewer1PageChange();
            }
            return true;
        case Qt::Key_Up:
            scrollBy(0, -step);
            return true;
        case Qt::Key_Down:
            scrollBy(0, step);
            return true;
        case Qt::Key_Left:
            scrollBy(-step, 0);
            return true;
        case Qt::Key_Right:
            scrollBy(step, 0);
            return true;
        default:
            return false;
    }
}
