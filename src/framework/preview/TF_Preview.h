#pragma once
// The report preview: pages on screen with paging, zoom and printing. The
// pages are produced once per showing, when the page box first gets the focus
// (or when the viewer first needs them), never again while the window stays.

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QToolButton;
class TNumEdit;

namespace fw::report {
class Report;
}

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    // Attaches the report and shows the window modally.
    int Execute(fw::report::Report& report);
    // The report being shown (nothing before Execute).
    const fw::report::Report* report() const { return report_; }

    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void ppViewer1PageChange();
    // Moves to a page (1-based, clamped to the document).
    void goToPage(int page);
    int currentPage() const;
    int pageCount() const;

    // How the window is shown and how the printer is chosen; tests replace both.
    using ShowModal = std::function<int(QDialog&)>;
    void setShowModal(ShowModal show) { showModal_ = std::move(show); }
    using AskPrinter = std::function<bool(QPrinter&, QWidget* parent)>;
    void setAskPrinter(AskPrinter ask) { askPrinter_ = std::move(ask); }

    QPrintPreviewWidget* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    QPushButton* B_Sair = nullptr;
    QPushButton* B_Imprime = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

    bool Executed = false;
    // How many times the pages were produced since the window was built.
    int generations() const { return generations_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void generate(QPrinter* printer);
    bool pageKey(int key, Qt::KeyboardModifiers modifiers);
    void scrollBy(int dx, int dy);
    void updateStatus();

    fw::report::Report* report_ = nullptr;
    ShowModal showModal_;
    AskPrinter askPrinter_;
    int generations_ = 0;
};
