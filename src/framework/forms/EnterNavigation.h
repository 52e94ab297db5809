#pragma once
// The Enter key moves on, as planners are used to: outside a grid it moves the focus to
// the next control; in a grid it moves to the next column (from the last back to the
// first); in a multi-line text it breaks the line when memos are left alone.
//
// Installed on the application for one window (key preview): it sees the key before the
// focused control does, and only for controls of that window. A control whose Enter means
// something of its own (the password of a login confirms) is left its key by
// leaveEnterTo().

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace fw {

class EnterNavigation : public QObject {
    Q_OBJECT
public:
    // Owned by `window`.
    EnterNavigation(QWidget* window, bool leaveMemos);

    // The handling of one Enter for `focused`; true when the key was used.
    bool handleEnter(QWidget* focused);

    // Enter in `control` reaches the control instead of moving on.
    static void leaveEnterTo(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool leaveMemos_;
};

}  // namespace fw
