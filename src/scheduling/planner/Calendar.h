#pragma once
// Day arithmetic of the planner: its first day, the scroll position of a base date, day names.

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace planner {

// The planner's first column for a base date D, from three numbers the database gives for
// the month before D: L = its last day, T = D's day of month, W = the weekday of its first
// day (1 = Sunday ... 7 = Saturday). It counts the days from the Monday on or before that
// first day to D, so that D becomes the first visible day.
int firstVisibleColumn(int L, int T, int W);

// The Monday on or before `d` (weeks begin on Monday).
QDate mondayOnOrBefore(const QDate& d);

// "Domingo", "Segunda", ... "Sábado", in the session's language.
QString dayName(const QDate& d);

class CalendarTexts {
    Q_DECLARE_TR_FUNCTIONS(planner::CalendarTexts)
};

}  // namespace planner
