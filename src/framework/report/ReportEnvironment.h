#pragma once
// What the printed pieces need from the session, handed in by the module when
// it starts: the framework sits below the host's routines and must not reach
// up into them. Every entry may be empty (tests, tools); the users then fall
// back to the workstation's clock and leave logo and company blank.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace fw {

struct ReportEnvironment {
    // The shared connection ("Data_Base"); null when there is none.
    std::function<db::Connection*()> connection;
    std::function<std::optional<QImage>()> companyLogo;
    // Name of the session's company; "<Todas>" for company 0 or less.
    std::function<QString()> currentCompanyName;
    std::function<QDateTime()> serverDateTime;
};

void setReportEnvironment(ReportEnvironment environment);
const ReportEnvironment& reportEnvironment();

// Shortcuts that apply the fall-backs.
db::Connection* environmentConnection();
QDateTime environmentNow();
std::optional<QImage> environmentLogo() noexcept;
QString environmentCompanyName();

}  // namespace fw
