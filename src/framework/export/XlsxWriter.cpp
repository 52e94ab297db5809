/*
 * Hands a Sheet cell by cell to libxlsxwriter, which builds the workbook and writes the file when
 * it is closed. check() turns the library's error codes into exceptions, and a unique_ptr owns the
 * workbook in between, so a throw on the way still closes it. The normal path takes the workbook
 * back and closes it by hand, because only there can the result be reported.
 */
#include "XlsxWriter.h"

#include <xlsxwriter.h>

#include <QFile>
#include <memory>
#include <stdexcept>

namespace fw::xls {
namespace {

// Runs during unwinding as well, so it drops the result of the close instead of throwing.
struct WorkbookCloser {
    void operator()(lxw_workbook* w) const noexcept {
        if (w) workbook_close(w);
    }
};

void check(lxw_error e) {
    if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

lxw_datetime toLxw(const QDateTime& dt) {
    lxw_datetime d{};
    d.year = dt.date().year();
    d.month = dt.date().month();
    d.day = dt.date().day();
    d.hour = dt.time().hour();
    d.min = dt.time().minute();
    // Seconds are a double and carry the milliseconds: 30 s and 250 ms become 30.25.
    d.sec = dt.time().second() + dt.time().msec() / 1000.0;
    return d;
}

}  // namespace

void writeXlsx(const Sheet& sheet, const QString& fileName) {
    // The extra row is the title row, so 1048575 data rows fit.
    if (sheet.rows.size() + 1 > 1048576 || sheet.titles.size() > 16384)
        throw std::runtime_error("O grid excede o tamanho de uma planilha do Excel.");
    const QByteArray path = QFile::encodeName(fileName);
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new(path.constData()));
    if (!wb) throw std::runtime_error("Não foi possível criar a planilha.");
    const QByteArray name = sheet.name.left(31).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), name.constData());
    lxw_format* bold = workbook_add_format(wb.get());
    format_set_bold(bold);
    lxw_format* date = workbook_add_format(wb.get());
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format* dateTime = workbook_add_format(wb.get());
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");

    // The temporary from toUtf8() lives to the end of the statement, so the pointer holds for the
    // whole call.
    for (int c = 0; c < static_cast<int>(sheet.titles.size()); ++c)
        check(worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), sheet.titles[c].toUtf8().constData(), bold));
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
            const QVariant& v = sheet.rows[r][c];
            const auto col = static_cast<lxw_col_t>(c);
            if (v.isNull()) continue;
            switch (v.typeId()) {
                case QMetaType::QString:
                    check(worksheet_write_string(ws, row, col, v.toString().left(32767).toUtf8().constData(), nullptr));
                    break;
                case QMetaType::QDate: {
                    lxw_datetime d = toLxw(v.toDate().startOfDay());
                    check(worksheet_write_datetime(ws, row, col, &d, date));
                    break;
                }
                case QMetaType::QDateTime: {
                    lxw_datetime d = toLxw(v.toDateTime());
                    check(worksheet_write_datetime(ws, row, col, &d, dateTime));
                    break;
                }
                default:
                    check(worksheet_write_number(ws, row, col, v.toDouble(), nullptr));
            }
        }
    }
    // release() comes first, so the deleter cannot close the workbook a second time when check()
    // throws.
    const lxw_error closed = workbook_close(wb.release());
    check(closed);
}

}  // namespace fw::xls
