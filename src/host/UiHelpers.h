#pragma once
// Small helpers the screens share for their controls.

class QWidget;

namespace host {

// Enables or locks the editing controls inside `container`, recursively, in
// child order. Plain line edits become read-only (their text can still be
// selected and copied); other editors, buttons, check boxes, radio groups,
// date and spin edits, combo boxes and grids are enabled or disabled. Any other
// control keeps its state. A widget marks itself as a radio group with the
// dynamic property "radioGroup" = true.
void SetControlsEditable(QWidget* container, bool editable);

// Places the toolbar's visible controls left to right in the order of their
// "Tag" property (0 to n-1); hidden controls and unused tags take no room.
void ArrangeToolbarButtons(QWidget* toolbar);

}  // namespace host
