#include "TechnicalMessage.h"

#include <QRegularExpression>

namespace fw {

QString technicalMessage(const QString& raw) {
    QString t = raw;
    // password=secret, password = 'se cret', PASSWORD=secret (parameter lists)
    static const QRegularExpression keyword(
        QStringLiteral(R"((\b(?:password|passwd|pwd|senha)\s*[=:]\s*)('(?:[^'\\]|\\.)*'|[^\s;,&]+))"),
        QRegularExpression::CaseInsensitiveOption);
    t.replace(keyword, QStringLiteral("\\1***"));
    // postgresql://user:secret@host
    static const QRegularExpression uri(QStringLiteral(R"((\b[a-z][a-z0-9+.-]*://[^/\s:@]*:)[^@\s/]*@)"),
                                        QRegularExpression::CaseInsensitiveOption);
    t.replace(uri, QStringLiteral("\\1***@"));
    return t;
}

}  // namespace fw
