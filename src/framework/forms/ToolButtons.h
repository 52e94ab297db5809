#pragma once
// The flat 70 x 26 toolbar buttons of the base forms.
#include <QBoxLayout>
#include <QPalette>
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

// The white "Panel_ToolBar" holding "ToolBar1", whose buttons sit in `bar`
// left to right. Returns the panel; the caller places it in its layout.
struct ToolBarPanel {
    QWidget* panel;
    QWidget* toolBar;
    QHBoxLayout* bar;
};
inline ToolBarPanel toolBarPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    auto* pl = new QVBoxLayout(panel);
    pl->setContentsMargins(2, 2, 2, 2);
    auto* toolBar = new QWidget(panel);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(1);
    pl->addWidget(toolBar);
    return {panel, toolBar, bar};
}

}  // namespace fw
