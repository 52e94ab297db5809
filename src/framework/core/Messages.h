#pragma once
// Every message box and question of the module goes through here, so that a
// test can script the answers and record the texts, and so that no window
// is ever opened from the data layer.

#include <QString>
#include <memory>

class QWidget;

namespace fw {

enum class Icon { Error, Warning, Information, Question };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    Icon icon;
    Buttons buttons;
    QString title;
    QString text;
};

// What shows a message. The default one uses modal message boxes; tests
// install a scripted one.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual Answer show(const Message& message, QWidget* parent) = 0;
};

class Messages {
public:
    static Answer show(const Message& message, QWidget* parent = nullptr);

    static void error(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    static void warning(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    static void information(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    static bool yesNo(const QString& text, const QString& title = {}, QWidget* parent = nullptr,
                      Icon icon = Icon::Question);
    static Answer yesNoCancel(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    static bool okCancel(const QString& text, const QString& title = {}, QWidget* parent = nullptr);

    // Replaces the sink; returns the previous one. Passing null restores the default.
    static std::unique_ptr<MessageSink> setSink(std::unique_ptr<MessageSink> sink);
};

}  // namespace fw
