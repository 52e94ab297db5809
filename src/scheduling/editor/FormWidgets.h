#pragma once
// Small builders for the controls of the order editor and its item dialog: a named
// control, a sunken description beside a code, the "..." lookup button that leaves the
// focus in its field, and the row that puts the three together. Also the colours a field
// takes when the rules lock or free it.
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

namespace editor::ui {

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A read-only text bound to a field, drawn sunken like the edits beside it.
inline QLabel* dbText(QWidget* parent, const char* name, int minWidth = 0) {
    auto* l = named<QLabel>(parent, name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(22);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (minWidth > 0) l->setMinimumWidth(minWidth);
    return l;
}

inline QToolButton* lookupButton(QWidget* parent, const char* name) {
    auto* b = named<QToolButton>(parent, name);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);  // the field keeps the focus, as its exit check expects
    b->setFixedSize(24, 22);
    return b;
}

inline QLineEdit* edit(QWidget* parent, const char* name, int width) {
    auto* e = named<QLineEdit>(parent, name);
    e->setFixedWidth(width);
    return e;
}

inline QLabel* caption(QWidget* parent, const char* name) {
    auto* l = named<QLabel>(parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

inline QFrame* panel(QWidget* parent, const char* name) {
    auto* f = named<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// A code field, its lookup button and the description the code stands for.
inline QHBoxLayout* codeRow(QLineEdit* code, QToolButton* lookup, QLabel* description) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(code);
    row->addWidget(lookup);
    row->addSpacing(4);
    row->addWidget(description, 1);
    return row;
}

// The colours the rules give a field: white while it can be typed in, the face colour of
// the window (menu and button face alike) while it is locked.
enum class FieldColour { Window, Menu, BtnFace, White };

inline void paint(QWidget* w, FieldColour colour) {
    if (!w) return;
    QPalette pal = w->palette();
    // The application's colours for the control, whatever an earlier rule painted on it.
    const QPalette base = QApplication::palette(w);
    switch (colour) {
        case FieldColour::Window:
            pal.setColor(QPalette::Base, base.color(QPalette::Base));
            break;
        case FieldColour::White:
            pal.setColor(QPalette::Base, Qt::white);
            break;
        case FieldColour::Menu:
        case FieldColour::BtnFace:
            pal.setColor(QPalette::Base, base.color(QPalette::Button));
            break;
    }
    w->setPalette(pal);
}

}  // namespace editor::ui
