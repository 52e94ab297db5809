#pragma once
// TNumEdit: a single-line edit for numbers with a fixed number of decimals.
//
// While focused it shows the plain number ("1234567,50") and filters the keys so that
// only a well-formed number can be typed; without the focus it paints the number
// formatted ("1.234.567,50") and aligned, while text() keeps the plain form. A range
// (both bounds 0 = none) is enforced when the focus leaves: the control keeps the focus
// and OnOutOfRange runs (a beep when it is not set).
//
// The separators are those of the default QLocale (the module sets Brazilian ones).
// "," and "." typed by the user both mean the decimal separator.

#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    double Value() const;
    void setValue(double value);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);

    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void setAlignmentMode(Qt::Alignment a);  // Qt::AlignLeft, AlignRight, AlignHCenter

    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool on);

    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void setMinValue(double v) { min_ = v; }
    void setMaxValue(double v) { max_ = v; }
    bool hasRange() const { return min_ != 0 || max_ != 0; }
    bool inRange() const;

    std::function<void(TNumEdit* sender)> OnOutOfRange;

    // The text drawn without the focus (thousands separators when ShowSeparator is on).
    QString formattedText() const;
    // The plain text for a value ("-1234,50").
    QString plainText(double value) const;

    static QChar decimalSeparator();
    static QChar thousandsSeparator();

signals:
    void outOfRange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Applies the key filter to one typed character; true when the event was consumed.
    bool filterCharacter(QChar ch);
    void refuse();
    int separatorPos() const;

    int decimals_ = 2;
    bool showSeparator_ = true;
    double min_ = 0, max_ = 0;
    bool selectOnRelease_ = false;
};
