/*
 * Shows messages and returns the user's answer. The helpers pack text, title, icon and buttons
 * into a Message and go through Messages::show() to one process-wide sink. That sink is a BoxSink
 * with real message boxes until setSink() replaces it, and the helpers work the same with either.
 */
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Screenshots.h"

namespace fw {
namespace {

class BoxSink final : public MessageSink {
public:
    Answer show(const Message& m, QWidget* parent) override {
        // Without a parent the box attaches to the active window, so that it is modal to what the
        // user is looking at. That may also be null, which leaves the box without an owner.
        QMessageBox box(parent ? parent : QApplication::activeWindow());
        switch (m.icon) {
            case Icon::Error:
                box.setIcon(QMessageBox::Critical);
                break;
            case Icon::Warning:
                box.setIcon(QMessageBox::Warning);
                break;
            case Icon::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case Icon::Question:
                box.setIcon(QMessageBox::Question);
                break;
        }
        box.setWindowTitle(m.title.isEmpty() ? QApplication::applicationDisplayName() : m.title);
        box.setText(m.text);
        switch (m.buttons) {
            case Buttons::Ok:
                box.setStandardButtons(QMessageBox::Ok);
                break;
            case Buttons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case Buttons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
            case Buttons::OkCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
        }
        if (!screenshotDir().isEmpty()) {
            // Nobody can answer without a display: the box is drawn to a file and answered
            // "No" (or "Cancel" where that is the only way back), so that nothing is written
            // on a person's behalf and no window waits for an answer that never comes.
            static int shown = 0;
            // The counter runs for the whole process, so each box gets its own name: message-1,
            // message-2 and so on.
            box.setObjectName(QStringLiteral("message-%1").arg(++shown));
            const QMessageBox::StandardButton answer = m.buttons == Buttons::Ok         ? QMessageBox::Ok
                                                       : m.buttons == Buttons::OkCancel ? QMessageBox::Cancel
                                                                                        : QMessageBox::No;
            // The timer can only fire once exec() runs its event loop, so the box is already open
            // when it is drawn. done() then ends exec() with the chosen answer. Capturing the
            // local box by reference works because exec() returns before it is destroyed.
            QTimer::singleShot(0, &box, [&box, answer] {
                saveScreenshot(&box);
                box.done(answer);
            });
        }
        switch (box.exec()) {
            case QMessageBox::Yes:
                return Answer::Yes;
            case QMessageBox::No:
                return Answer::No;
            case QMessageBox::Cancel:
                return Answer::Cancel;
            default:
                return m.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
        }
    }
};

// Built on first use and never empty, since setSink() puts a BoxSink in place of null; show()
// relies on this.
std::unique_ptr<MessageSink>& sink() {
    static std::unique_ptr<MessageSink> s = std::make_unique<BoxSink>();
    return s;
}

}  // namespace

Answer Messages::show(const Message& message, QWidget* parent) { return sink()->show(message, parent); }

void Messages::error(const QString& text, const QString& title, QWidget* parent) {
    show({Icon::Error, Buttons::Ok, title, text}, parent);
}
void Messages::warning(const QString& text, const QString& title, QWidget* parent) {
    show({Icon::Warning, Buttons::Ok, title, text}, parent);
}
void Messages::information(const QString& text, const QString& title, QWidget* parent) {
    show({Icon::Information, Buttons::Ok, title, text}, parent);
}
bool Messages::yesNo(const QString& text, const QString& title, QWidget* parent, Icon icon) {
    // Only an explicit Yes counts as consent.
    return show({icon, Buttons::YesNo, title, text}, parent) == Answer::Yes;
}
Answer Messages::yesNoCancel(const QString& text, const QString& title, QWidget* parent) {
    return show({Icon::Question, Buttons::YesNoCancel, title, text}, parent);
}
bool Messages::okCancel(const QString& text, const QString& title, QWidget* parent) {
    return show({Icon::Question, Buttons::OkCancel, title, text}, parent) == Answer::Ok;
}

std::unique_ptr<MessageSink> Messages::setSink(std::unique_ptr<MessageSink> s) {
    // The old sink must be moved out before the assignment, which would otherwise destroy it. The
    // caller then owns it and can hand it back later to restore it.
    auto previous = std::move(sink());
    sink() = s ? std::move(s) : std::make_unique<BoxSink>();
    return previous;
}

}  // namespace fw
