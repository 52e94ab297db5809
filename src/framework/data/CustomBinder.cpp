/*
 * Passes a field to and from a control through two functions supplied by the screen.
 */
#include "CustomBinder.h"

namespace fw {

CustomBinder::CustomBinder(QWidget* control, DataSource* source, const QString& fieldName, Show show, Write write)
    : FieldBinder(control, source, fieldName), show_(std::move(show)), write_(std::move(write)) {
    // The base constructor could not reach this class's show(), and show_ is not set until here.
    refresh();
}

void CustomBinder::show(const db::Field* field) {
    const bool hasRecord =
        field && field->dataSet().isActive() && (field->dataSet().recNo() >= 0 || field->dataSet().isEditing());
    show_(hasRecord ? field : nullptr);
}

}  // namespace fw
