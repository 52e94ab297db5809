#pragma once
// The order list's statement before the set-based rewrite (same :parameters).
#include <QString>

namespace orderlisttest {

QString orderListBefore();

}  // namespace orderlisttest
