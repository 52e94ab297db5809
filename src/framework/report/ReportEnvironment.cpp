#include "ReportEnvironment.h"

namespace fw {
namespace {
ReportEnvironment& env() {
    static ReportEnvironment e;
    return e;
}
}  // namespace

void setReportEnvironment(ReportEnvironment environment) { env() = std::move(environment); }
const ReportEnvironment& reportEnvironment() { return env(); }

db::Connection* environmentConnection() { return env().connection ? env().connection() : nullptr; }

QDateTime environmentNow() {
    if (env().serverDateTime) return env().serverDateTime();
    return QDateTime::currentDateTime();
}

std::optional<QImage> environmentLogo() noexcept {
    // A missing or unreadable logo leaves the picture empty; it never stops a print.
    try {
        if (env().companyLogo) return env().companyLogo();
    } catch (...) {
    }
    return std::nullopt;
}

QString environmentCompanyName() { return env().currentCompanyName ? env().currentCompanyName() : QString(); }

}  // namespace fw
