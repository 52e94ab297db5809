#include "Calendar.h"

namespace planner {

int firstVisibleColumn(int L, int T, int W) {
    if (W == 1) return L + T + W + 4;  // a Sunday: its Monday is six days earlier
    if (W == 2) return L + T - 1;      // a Monday
    return L + T + W - 3;
}

QDate mondayOnOrBefore(const QDate& d) { return d.addDays(1 - d.dayOfWeek()); }

QString dayName(const QDate& d) {
    // In the session's language: the planner draws them again when the language changes.
    switch (d.isValid() ? d.dayOfWeek() : 0) {
        case 1:
            return CalendarTexts::tr("Segunda");
        case 2:
            return CalendarTexts::tr("Terça");
        case 3:
            return CalendarTexts::tr("Quarta");
        case 4:
            return CalendarTexts::tr("Quinta");
        case 5:
            return CalendarTexts::tr("Sexta");
        case 6:
            return CalendarTexts::tr("Sábado");
        case 7:
            return CalendarTexts::tr("Domingo");
        default:
            return {};
    }
}

}  // namespace planner
