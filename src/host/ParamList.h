#pragma once
// The connection's parameter list: "NAME=value" lines, as the host hands
// them over. Names compare without regard to case, like the host's own lists.

#include <QString>
#include <QStringList>

namespace host {

class ParamList {
public:
    ParamList() = default;
    explicit ParamList(QStringList lines) : lines_(std::move(lines)) {}
    // Lines separated by CR LF (or LF); empty lines are dropped.
    static ParamList fromText(const QString& text);
    QString text() const { return lines_.join(QStringLiteral("\r\n")); }

    QString value(const QString& name) const;
    bool contains(const QString& name) const;
    void setValue(const QString& name, const QString& value);
    const QStringList& lines() const { return lines_; }
    bool isEmpty() const { return lines_.isEmpty(); }
    void clear();

private:
    QStringList lines_;
};

// LANGUAGE as an integer; 1 when missing or not a number.
int languageOf(const ParamList& params);
// DEFAULT COMPANY as a number; 1 when missing or not a number.
double defaultCompanyOf(const ParamList& params);

}  // namespace host
