#pragma once
// One QApplication for the whole test executable (offscreen platform under ctest),
// with the module's Brazilian number and date formats.
#include <QApplication>
#include <QLocale>
#include <QString>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace formstest {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "framework_forms_tests";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    static const bool localeSet = [] {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        return true;
    }();
    (void)localeSet;
    return a;
}

}  // namespace formstest
