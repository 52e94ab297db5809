// The planner names its days in the session's language.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "ModuleObjects.h"
#include "TDataModule_Library.h"
#include "planner/Calendar.h"

using namespace hosttest;

namespace {

class PlannerLanguage : public ModuleTest {
protected:
    // The language is shared through DataModule_Library, so 1 is put back for the tests that
    // follow.
    void TearDown() override { DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1); }
};

TEST_F(PlannerLanguage, DayNamesFollowTheSessionsLanguage) {
    // The first and last day of a Monday-based week. Domingo is the same in languages 1 and 2, so
    // between those two only Monday reveals a missed switch.
    const QDate monday(2026, 12, 14), sunday(2026, 12, 20);
    const struct {
        int language;
        const char* monday;
        const char* sunday;
    } cases[] = {{1, "Segunda", "Domingo"}, {2, "Lunes", "Domingo"}, {3, "Monday", "Sunday"}};
    for (const auto& c : cases) {
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(c.language);
        EXPECT_EQ(planner::dayName(monday).toStdString(), c.monday);
        EXPECT_EQ(planner::dayName(sunday).toStdString(), c.sunday);
    }
    // An invalid date gives an empty name.
    EXPECT_EQ(planner::dayName(QDate()).toStdString(), "");
}

}  // namespace
