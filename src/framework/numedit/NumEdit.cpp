/*
 * Keeps a number as plain text in a line edit, filters typed characters one by one and paints a
 * grouped form while the field lacks the focus. The text is the only store of the value: Value()
 * parses it on demand and setValue() writes it back through plainText(). Focus drives the rest, as
 * entering normalises and selects the text, and leaving checks the range and may fetch the focus
 * back.
 */
#include "NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(plainText(0));
}

QChar TNumEdit::decimalSeparator() {
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QLatin1Char(',') : s.at(0);
}

QChar TNumEdit::thousandsSeparator() {
    const QString s = QLocale().groupSeparator();
    return s.isEmpty() ? QLatin1Char('.') : s.at(0);
}

QString TNumEdit::plainText(double value) const {
    QString t = QString::number(value, 'f', decimals_);
    // A value whose digits are all zero loses its sign: -0.004 with two decimals gives "-0.00" and
    // becomes "0,00", while -0.01 keeps the minus. This must precede the separator replacement,
    // because the pattern looks for ".".
    if (t.startsWith(QLatin1Char('-')) && QString(t).remove(QRegularExpression(QStringLiteral("[-0.]"))).isEmpty())
        t.remove(0, 1);  // -0,00 reads as 0,00
    t.replace(QLatin1Char('.'), decimalSeparator());
    return t;
}

QString TNumEdit::formattedText() const {
    const double v = Value();
    if (!showSeparator_) return plainText(v);
    QLocale loc;
    // Grouping is switched on even if the default locale omits it, as ShowSeparator alone decides.
    // With Brazilian separators 1234567.5 gives "1.234.567,50".
    loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
    QString t = loc.toString(v, 'f', decimals_);
    // Value() can return a negative zero, which equals 0 but may be printed with a sign.
    if (v == 0 && t.startsWith(loc.negativeSign())) t.remove(0, loc.negativeSign().size());
    return t;
}

// Collects digits and the first decimal separator and skips other characters, so "1.234,50" is
// read as 1234.5 with a decimal comma. The minus counts only as the first character. Empty text, a
// lone "-" or a lone separator gives 0.
double TNumEdit::Value() const {
    const QString t = text();
    const QChar sep = decimalSeparator();
    QString digits;
    bool sepSeen = false;
    for (QChar c : t) {
        if (c.isDigit()) {
            digits += c;
        } else if (c == sep && !sepSeen) {
            sepSeen = true;
            digits += QLatin1Char('.');
        }
    }
    if (digits.isEmpty() || digits == QLatin1String(".")) return 0;
    const double v = digits.toDouble();
    return t.startsWith(QLatin1Char('-')) ? -v : v;
}

void TNumEdit::setValue(double value) {
    setText(plainText(value));
    // In a focused field the next key then replaces the new value as a whole.
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals) {
    // Read before the decimals change, then written back rounded: 1.256 becomes "1,26" when going
    // from three decimals to two, and the third digit is lost.
    const double v = Value();
    decimals_ = std::clamp(decimals, 0, 15);
    setValue(v);
}

void TNumEdit::setAlignmentMode(Qt::Alignment a) {
    QLineEdit::setAlignment((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    update();
}

void TNumEdit::setShowSeparator(bool on) {
    showSeparator_ = on;
    update();
}

// Both bounds are inclusive. Once one of them is set, the other counts even if it is 0: a maximum
// of 100 alone also rules out negative values.
bool TNumEdit::inRange() const {
    if (!hasRange()) return true;
    const double v = Value();
    return v >= min_ && v <= max_;
}

int TNumEdit::separatorPos() const { return static_cast<int>(text().indexOf(decimalSeparator())); }

void TNumEdit::refuse() { QApplication::beep(); }

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString t = event->text();
    // Navigation, Backspace, Enter and Tab are not typed characters: the edit (and the
    // form's Enter handling) treat them as usual.
    if (t.size() != 1 || !t.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // A printable character with Ctrl or Alt held is refused, so that it cannot get past the
        // filter into the text.
        if (t.size() == 1 && t.at(0).isPrint()) {
            refuse();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    filterCharacter(t.at(0));
}

// A minus toggles the sign, a separator moves to or creates the decimal part, and a digit is
// inserted as long as the decimals stay within decimals_.
bool TNumEdit::filterCharacter(QChar ch) {
    const QChar sep = decimalSeparator();
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.')) ch = sep;
    const bool allSelected = hasSelectedText() && selectedText() == text();
    if (!ch.isDigit() && ch != QLatin1Char('-') && ch != sep) {
        refuse();
        return true;
    }
    // Nothing may go before the minus sign.
    if (text().startsWith(QLatin1Char('-')) && cursorPosition() == 0 && !hasSelectedText() && ch != QLatin1Char('-')) {
        refuse();
        return true;
    }
    if (ch == sep && decimals_ == 0) {
        refuse();
        return true;
    }
    // Works wherever the caret is: "12,00" becomes "-12,00" and the next minus takes it off again.
    // The caret shifts by one to stay at the same digit. Zero gets no sign, and with the whole
    // text selected the key does nothing.
    if (ch == QLatin1Char('-')) {
        if (allSelected) return true;
        QString s = text();
        int pos = cursorPosition();
        if (s.startsWith(QLatin1Char('-'))) {
            s.remove(0, 1);
            pos = std::max(0, pos - 1);
        } else if (Value() != 0) {
            s.prepend(QLatin1Char('-'));
            ++pos;
        }
        setText(s);
        setCursorPosition(pos);
        return true;
    }
    if (ch == sep) {
        const int sp = separatorPos();
        // A second separator is never inserted; the key just steps behind the existing one.
        if (sp >= 0 && !allSelected) {
            deselect();
            setCursorPosition(sp + 1);
            return true;
        }
        if (sp < 0) {
            if (hasSelectedText()) del();
            // Digits after the caret beyond the decimals would make an ill-formed number.
            const int c = cursorPosition();
            QString s = text();
            // With two decimals, "12345" and the caret after the 1, the tail is cut to "23" and
            // the separator then gives "1,23". setText() moves the caret to the end, so it is put
            // back.
            if (s.size() - c > decimals_) {
                s = s.left(c) + s.mid(c, decimals_);
                setText(s);
                setCursorPosition(c);
            }
        }
        insert(QString(sep));
        return true;
    }
    // A digit.
    const int sp = separatorPos();
    if (!hasSelectedText() && sp >= 0 && cursorPosition() > sp) {
        const int after = static_cast<int>(text().size()) - sp - 1;
        // The decimals are full. At the end of the text the digit is refused; further left the
        // last decimal makes room, so a 9 typed right after the comma in "12,34" gives "12,93".
        if (after >= decimals_) {
            const int c = cursorPosition();
            if (c >= text().size()) {
                refuse();
                return true;
            }
            QString s = text();
            s.chop(1);
            setText(s);
            setCursorPosition(c);
        }
    }
    insert(QString(ch));
    return true;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Brings the text to the full number of decimals, so "12" comes back as "12,00".
    setText(plainText(Value()));
    selectAll();
    // The click that gave the focus also places the caret and so undoes selectAll(). The selection
    // is repeated on release, unless the user has dragged out one of his own.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        if (selectedText().isEmpty()) selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Repaints, since the formatted text replaces the plain one from now on.
    update();
    // Switching windows or opening a pop-up is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    if (inRange()) return;
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        refuse();
    emit outOfRange();
    selectAll();
    // The focus is still moving to the next widget at this point, so it is taken back once the
    // event loop runs again. With this as context, the call is dropped if the edit is destroyed
    // before.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Draws frame and text itself, so the grouped form never enters text() and Value() need not
    // undo it. The text margins and two pixels on each side keep the number off the frame.
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(r, static_cast<int>(Alignment() | Qt::AlignVCenter), formattedText());
}
