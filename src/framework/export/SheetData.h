#pragma once
// One sheet of cells, the common input of both spreadsheet writers: a title
// row and data rows of numbers, dates, date-times and texts.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

class QAbstractItemModel;
class QTableView;

namespace fw::xls {

struct Sheet {
    QString name = QStringLiteral("Planilha1");
    QStringList titles;
    // Each cell: invalid/null (empty), a number (int, double, ...), QDate, QDateTime or text.
    std::vector<std::vector<QVariant>> rows;
};

// The cells as a grid shows them: its visible columns in visual order, every
// row (group rows of a grouped grid included), numbers and dates kept as
// such, everything else as the displayed text.
Sheet sheetFromView(const QTableView& view);
Sheet sheetFromModel(const QAbstractItemModel& model);

// Days since 1899-12-30 plus the fraction of the day (the spreadsheet's date serial).
double dateSerial(const QDateTime& wallClock);

}  // namespace fw::xls
