#pragma once
// The technical text of an error as the user may copy it: the server's own
// message, with anything that looks like a credential masked. The data layer
// never puts bound values into its errors; connection failures, though,
// quote libpq's text, and a connection string may have slipped into one.

#include <QString>

namespace fw {

QString technicalMessage(const QString& raw);

}  // namespace fw
