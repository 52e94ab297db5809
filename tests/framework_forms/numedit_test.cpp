#include "framework/numedit/NumEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "QtTestApp.h"

namespace {

struct NumEditWindow {
    NumEditWindow() {
        testsupport::qtApp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TNumEdit(window.get());
        edit->setObjectName("NumEdit1");
        other = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        EXPECT_TRUE(testsupport::showActive(window.get()));
    }
    void focusEdit() {
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    std::unique_ptr<QWidget> window;
    TNumEdit* edit;
    QLineEdit* other;
};

TEST(NumEdit, ThirdDecimalFilledFourthRefusedAtTheEnd) {
    NumEditWindow w;
    w.edit->setDecimals(3);
    w.focusEdit();
    QTest::keyClicks(w.edit, "12,3456");
    EXPECT_EQ(w.edit->text(), "12,345");
    EXPECT_DOUBLE_EQ(w.edit->Value(), 12.345);
}

TEST(NumEdit, MinusTogglesTheSignAndKeepsTheCaretAtItsDigit) {
    NumEditWindow w;
    w.edit->setValue(5);
    w.focusEdit();
    w.edit->setCursorPosition(1);  // after the 5
    QTest::keyClick(w.edit, '-');
    EXPECT_EQ(w.edit->text(), "-5,00");
    EXPECT_EQ(w.edit->cursorPosition(), 2);
    QTest::keyClick(w.edit, '-');
    EXPECT_EQ(w.edit->text(), "5,00");
    EXPECT_EQ(w.edit->cursorPosition(), 1);
}

TEST(NumEdit, MinusOnZeroKeepsZero) {
    NumEditWindow w;
    w.focusEdit();
    w.edit->end(false);
    QTest::keyClick(w.edit, '-');
    EXPECT_EQ(w.edit->text(), "0,00");
}

struct KeyCase {
    const char* name;
    int decimals;
    QString start;
    int caret;  // -1: keep the selection of all text
    QString keys;
    QString expected;
};

class NumEditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumEditKeys, FilterLeavesAWellFormedNumber) {
    const KeyCase& c = GetParam();
    NumEditWindow w;
    w.edit->setDecimals(c.decimals);
    w.focusEdit();
    w.edit->setText(c.start);
    if (c.caret < 0)
        w.edit->selectAll();
    else
        w.edit->setCursorPosition(c.caret);
    QTest::keyClicks(w.edit, c.keys);
    EXPECT_EQ(w.edit->text(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditKeys,
    ::testing::Values(KeyCase{"separator refused without decimals", 0, "12", 2, ",", "12"},
                      KeyCase{"dot is the decimal separator", 2, "12", 2, ".5", "12,5"},
                      KeyCase{"letters refused", 2, "12", 2, "a b", "12"},
                      KeyCase{"second separator jumps after the first", 2, "12,5", 1, ",7", "12,75"},
                      KeyCase{"separator cuts digits beyond the decimals", 2, "12345", 1, ",", "1,23"},
                      KeyCase{"nothing before the minus sign", 2, "-12,00", 0, "9", "-12,00"},
                      KeyCase{"full decimals drop the last digit inside", 2, "1,23", 2, "9", "1,92"},
                      KeyCase{"typing over a whole selection replaces it", 2, "99,99", -1, "7", "7"},
                      KeyCase{"minus over a whole selection inserts nothing", 2, "99,99", -1, "-", "99,99"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return "case" + std::to_string(info.index); });

TEST(NumEdit, BackspaceIsAlwaysAllowed) {
    NumEditWindow w;
    w.focusEdit();
    w.edit->setText("1,23");
    w.edit->end(false);
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    EXPECT_EQ(w.edit->text(), "1,2");
}

TEST(NumEdit, ValueReadsDigitsSignAndFirstSeparator) {
    NumEditWindow w;
    w.edit->setText("-1.234,5,6x");
    EXPECT_DOUBLE_EQ(w.edit->Value(), -1234.56);
    w.edit->setText("");
    EXPECT_DOUBLE_EQ(w.edit->Value(), 0);
    w.edit->setText("abc");
    EXPECT_DOUBLE_EQ(w.edit->Value(), 0);
}

TEST(NumEdit, LeavingOutOfRangeKeepsTheFocusAndReports) {
    NumEditWindow w;
    w.edit->setMaxValue(100);
    int calls = 0;
    w.edit->OnOutOfRange = [&](TNumEdit* sender) {
        EXPECT_EQ(sender, w.edit);
        ++calls;
    };
    w.focusEdit();
    QTest::keyClicks(w.edit, "150");
    w.other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(w.edit->selectedText(), w.edit->text());

    w.edit->setText("100");
    w.other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.other->hasFocus());
}

TEST(NumEdit, UnfocusedTextHasThousandsSeparatorsWhenAsked) {
    NumEditWindow w;
    w.edit->setValue(1234567.5);
    EXPECT_EQ(w.edit->text(), "1234567,50");
    EXPECT_EQ(w.edit->formattedText(), "1.234.567,50");
    w.edit->setShowSeparator(false);
    EXPECT_EQ(w.edit->formattedText(), "1234567,50");
    w.edit->setValue(-0.001);
    EXPECT_EQ(w.edit->text(), "0,00");
}

TEST(NumEdit, FocusInSelectsThePlainNumber) {
    NumEditWindow w;
    w.edit->setText("1.234,5");
    w.focusEdit();
    EXPECT_EQ(w.edit->text(), "1234,50");
    EXPECT_EQ(w.edit->selectedText(), "1234,50");
}

TEST(NumEdit, DecimalsRewriteTheText) {
    NumEditWindow w;
    w.edit->setValue(2.4);
    w.edit->setDecimals(3);
    EXPECT_EQ(w.edit->text(), "2,400");
    w.edit->setDecimals(0);
    EXPECT_EQ(w.edit->text(), "2");
}

}  // namespace
