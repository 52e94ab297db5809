#pragma once
// The Alt+letter keys of a window's visible buttons and labels, and those used twice:
// a key shared by two controls only moves the focus between them instead of acting.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace formstest {

inline QStringList clashingMnemonics(QWidget* window) {
    QMap<QString, QStringList> owners;
    auto note = [&](QWidget* w, const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty() && w->isVisibleTo(window)) owners[key.toString()] << w->objectName();
    };
    for (auto* b : window->findChildren<QAbstractButton*>()) note(b, b->text());
    for (auto* l : window->findChildren<QLabel*>())
        if (l->buddy()) note(l, l->text());
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1) clashes << it.key() + ": " + it.value().join(", ");
    return clashes;
}

}  // namespace formstest
