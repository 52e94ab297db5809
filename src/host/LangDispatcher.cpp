/*
 * Holds at most one translator of its own and swaps it when the language number is set. A number
 * without a catalogue, or a catalogue that fails to load, leaves the source texts showing, yet the
 * number is still stored and announced.
 */
#include "LangDispatcher.h"

#include <QCoreApplication>
#include <QEvent>

namespace host {

LangDispatcher::LangDispatcher(QObject* parent) : QObject(parent) {}

LangDispatcher::~LangDispatcher() {
    if (translator_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(translator_.get());
}

const QStringList& LangDispatcher::langNames() {
    static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    return names;
}

QString LangDispatcher::language() const {
    // The range check keeps at() inside the list: 3 reads index 2, while 0 or 4 gives an empty
    // string.
    return active_ >= 1 && active_ <= 3 ? langNames().at(active_ - 1) : QString();
}

void LangDispatcher::setActiveLanguage(int language) {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    active_ = language;
    const char* file = language == 2 ? "planning_es" : language == 3 ? "planning_en" : nullptr;
    if (file) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QString::fromLatin1(file), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(t.get());
            // Installing takes no ownership, so the member must keep the translator alive while Qt
            // uses it.
            translator_ = std::move(t);
        }
    }
    // Qt posts the change to every window; deliver it now so that all open
    // forms speak the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(active_);
}

}  // namespace host
