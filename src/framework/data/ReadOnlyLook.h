#pragma once
// How a text field that cannot be typed in looks, the same on every screen.
//
// A read-only line edit or memo keeps its text selectable (it can be copied) but its
// background takes the application's window colour instead of the white of a field that
// takes typing, so a planner sees at a glance what can be typed. One application-wide
// watcher applies it whenever a field's read-only state changes, whoever changed it (the
// editable-state routines, a screen's own rules), and when a field that was made
// read-only before the watcher existed is first shown.
//
// The look changes only the background (Base) of the active and inactive colour groups;
// the colours the field had before are given back when it becomes editable again, and a
// screen that paints a read-only field itself afterwards keeps its colour.

class QColor;
class QWidget;

namespace fw {

// Installs the watcher on the application (once; later calls do nothing).
void installReadOnlyLook();

// Gives a text field the look of its current state; other widgets are left alone.
void applyReadOnlyLook(QWidget* field);

// The background colour of a read-only text field.
QColor readOnlyBackground(const QWidget* field);

}  // namespace fw
