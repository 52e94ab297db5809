#pragma once
// A binder for any other control (the numeric edit, a spin box, a custom widget): the
// screen says how to show a field and how to read the control back, and connects the
// control's "user changed it" signal to userEdited() (written on exit or post) or to
// userPicked() (written at once).
//
//   auto* b = new fw::CustomBinder(numEdit, &src, "QUANTIDADE",
//       [numEdit](const db::Field* f) { f && !f->isNull() ? numEdit->setValue(f->asFloat()) : numEdit->clear(); },
//       [numEdit](db::Field& f) { f.setValue(numEdit->value()); });
//   QObject::connect(numEdit, &QLineEdit::textEdited, b, &fw::CustomBinder::userEdited);

#include <functional>

#include "FieldBinder.h"

namespace fw {

class CustomBinder : public FieldBinder {
    Q_OBJECT
public:
    // `show` receives nullptr when there is no current record (or no such field).
    using Show = std::function<void(const db::Field*)>;
    using Write = std::function<void(db::Field&)>;

    CustomBinder(QWidget* control, DataSource* source, const QString& fieldName, Show show, Write write);

public slots:
    void userEdited() { userChanged(); }
    void userPicked() { userChose(); }

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override { write_(field); }

private:
    Show show_;
    Write write_;
};

}  // namespace fw
