/*
 * Keeps the parameters as raw lines and searches them from the top on each call, so the first of
 * several equal names wins. Lines without '=' are kept but match no name. The free functions at
 * the end read single entries as numbers.
 */
#include "ParamList.h"

#include <QLocale>

namespace host {

ParamList ParamList::fromText(const QString& text) {
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        QString line = l;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (!line.isEmpty()) lines << line;
    }
    return ParamList(lines);
}

// An empty result can mean a missing name or an empty value; contains() tells them apart. The
// first '=' splits the line, so "A=b=c" yields "b=c" for "A".
QString ParamList::value(const QString& name) const {
    for (const QString& l : lines_) {
        int eq = l.indexOf(QLatin1Char('='));
        if (eq >= 0 && l.left(eq).compare(name, Qt::CaseInsensitive) == 0) return l.mid(eq + 1);
    }
    return {};
}

bool ParamList::contains(const QString& name) const {
    for (const QString& l : lines_) {
        int eq = l.indexOf(QLatin1Char('='));
        if (eq >= 0 && l.left(eq).compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

void ParamList::setValue(const QString& name, const QString& value) {
    for (QString& l : lines_) {
        int eq = l.indexOf(QLatin1Char('='));
        if (eq >= 0 && l.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            l = name + QLatin1Char('=') + value;
            return;
        }
    }
    lines_ << name + QLatin1Char('=') + value;
}

void ParamList::clear() {
    // The list may carry the password: overwrite before letting go.
    for (QString& l : lines_) l.fill(QLatin1Char(' '));
    lines_.clear();
}

int languageOf(const ParamList& params) {
    bool ok = false;
    int n = params.value(QStringLiteral("LANGUAGE")).toInt(&ok);
    return ok ? n : 1;
}

double defaultCompanyOf(const ParamList& params) {
    const QString v = params.value(QStringLiteral("DEFAULT COMPANY")).trimmed();
    bool ok = false;
    // The Brazilian reading goes first: "1,5" gives 1.5 and "1.500" gives 1500. "1.5" is no valid
    // grouping there, so the plain parse below reads it.
    double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v, &ok);
    if (!ok) n = v.toDouble(&ok);
    return ok ? n : 1.0;
}

}  // namespace host
