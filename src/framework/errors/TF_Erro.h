#pragma once
// The module's handler of every error no code handled itself. The user reads
// the text the database's pkg_erro.mensagem_erro makes of the raw message;
// the raw message stays behind as the technical information that can be
// copied. A failed on-line accounting posting ("CTB_ONLINE") lists its
// inconsistencies instead.

#include <QDialog>
#include <exception>
#include <functional>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Connection;
}

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The handler installed by DBSync (fw::setErrorHandler). Never throws.
    void Translate(const std::exception_ptr& error) noexcept;
    // The same for a message already taken out of its exception.
    void Translate(const QString& rawMessage) noexcept;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    // The text the copy command puts on the clipboard.
    QString technicalInformation() const;

    // How the dialogs of this handler are shown: modally by default; tests
    // record instead of waiting for a user.
    using ShowModal = std::function<int(QDialog&)>;
    void setShowModal(ShowModal show) { showModal_ = std::move(show); }

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QString sMensagemTecnica;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The one instance is built before the session's language is known.
    void changeEvent(QEvent* event) override;
    void retranslateUi();

private:
    void showMessage(const QString& raw);
    // True when the inconsistency list was shown.
    bool showAccountingInconsistencies();
    QString userText(const QString& raw) const;

    ShowModal showModal_;
};
