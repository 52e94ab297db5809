#include "OrderSheetItems.h"

#include <QCoreApplication>
#include <QStringList>

#include "OrderSheetLayout.h"
#include "db/DataSet.h"

namespace scheduling::ordersheet {

namespace {

// The nested groups of the items block, outermost first.
const QStringList& groupFields() {
    static const QStringList fields{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DESTINO_ORDEM"),
                                    QStringLiteral("CODIGO_LINHA")};
    return fields;
}

QStringList groupKey(const db::DataSet& items, int row) {
    QStringList key;
    for (const QString& f : groupFields()) {
        const int i = items.fieldIndex(f);
        key << (i < 0 ? QString() : items.displayTextAt(row, i));
    }
    return key;
}

}  // namespace

void fillItemRows(const db::DataSet& items, db::DataSet& rows) {
    rows.close();
    rows.setMemoryOnly(true);
    rows.clearFieldDefs();
    rows.addFieldDef(QLatin1String(kLineCaptionField), db::FieldType::Text);
    for (int f = 0; f < items.fieldCount(); ++f) rows.addFieldDef(items.field(f).name(), db::FieldType::Text);
    rows.open();
    if (!items.isActive()) return;
    const int line = items.fieldIndex(QStringLiteral("DESCRICAO_LINHA"));
    const int quantity = items.fieldIndex(QStringLiteral("QUANTIDADE_PRODUZIR"));
    QStringList previous;
    for (int row = 0; row < items.recordCount(); ++row) {
        const QStringList key = groupKey(items, row);
        if (row == 0 || key != previous) {
            rows.append();
            rows.fieldByName(QLatin1String(kLineCaptionField))
                .setValue(QCoreApplication::translate("OrderSheet", "Linha: ") +
                          (line < 0 ? QString() : items.displayTextAt(row, line)));
            rows.post();
            previous = key;
        }
        rows.append();
        for (int f = 0; f < items.fieldCount(); ++f) {
            QString text = items.displayTextAt(row, f);
            // The quantity's mask pads it with blanks to a fixed width; in a right-aligned
            // column of a proportional font they would only push the digits out of the box.
            if (f == quantity) text = text.trimmed();
            if (!text.isEmpty()) rows.field(f + 1).setValue(text);
        }
        rows.post();
    }
    rows.first();
}

}  // namespace scheduling::ordersheet
