#include "Calendar.h"

#include <array>

namespace planner {

int firstVisibleColumn(int L, int T, int W) {
    if (W == 1) return L + T + W + 4;  // a Sunday: its Monday is six days earlier
    if (W == 2) return L + T - 1;      // a Monday
    return L + T + W - 3;
}

QDate mondayOnOrBefore(const QDate& d) { return d.addDays(1 - d.dayOfWeek()); }

QString dayName(const QDate& d) {
    static const std::array<QString, 7> names{
        QStringLiteral("Segunda"), QStringLiteral("Terça"),  QStringLiteral("Quarta"), QStringLiteral("Quinta"),
        QStringLiteral("Sexta"),   QStringLiteral("Sábado"), QStringLiteral("Domingo")};
    return d.isValid() ? names[static_cast<size_t>(d.dayOfWeek() - 1)] : QString();
}

}  // namespace planner
