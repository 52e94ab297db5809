#pragma once
// Switches the language of every open form at once: 1 Portuguese (the source
// language of the texts), 2 Spanish, 3 English. Installing a translator makes
// Qt send a LanguageChange event to every widget, and each form retranslates
// itself on it.

#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace host {

class LangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LangDispatcher(QObject* parent = nullptr);
    ~LangDispatcher() override;

    static const QStringList& langNames();  // "Portuguese", "Spanish", "English"
    int numOfLanguages() const { return 3; }
    int activeLanguage() const { return active_; }
    QString language() const;
    // Values outside 1..3 are kept as they are and show the source texts.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int active_ = 1;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace host
