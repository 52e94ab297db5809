#pragma once
// The flat 70 x 26 toolbar buttons of the base forms.
#include <QStyle>
#include <QToolButton>

namespace fw {

inline QToolButton* toolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setMinimumSize(70, 26);
    b->setFocusPolicy(Qt::NoFocus);  // toolbar buttons never take the focus from a field
    return b;
}

}  // namespace fw
