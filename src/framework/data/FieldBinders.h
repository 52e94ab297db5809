#pragma once
// The concrete binders, one per kind of control the screens bind.
//
//   new fw::LineEditBinder(ui->DBEdit1, ds, "DESCRICAO", {.upperCase = true});
//   new fw::CheckBoxBinder(ui->DBCheckBox1, ds, "LIBERADO");          // "1" / "0"
//   new fw::RadioGroupBinder({ui->rbA, ui->rbB}, {"A", "B"}, ds, "TIPO");
//   new fw::DateEditBinder(ui->dtProgramacao, ds, "DATA_PROGRAMACAO"); // empty allowed
//   auto* b = new fw::NumericEditBinder(ui->edtQuantidade, ds, "QUANTIDADE", ",0.000");
//   b->setOnExit([this](QWidget* w) { DBEdit1Exit(w); });
// Each binder is a child of its control and lives as long as it does.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FieldBinder.h"

namespace fw {

struct LineEditOptions {
    bool upperCase = false;  // what the user types becomes upper case
    QString inputMask{};     // QLineEdit input mask ("99.999-999"), empty for none
};

class LineEditBinder : public FieldBinder {
    Q_OBJECT
public:
    LineEditBinder(QLineEdit* edit, DataSource* source, const QString& fieldName, LineEditOptions options = {});

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;
    virtual QString textOf(const db::Field* field) const { return displayTextOf(field); }
    QLineEdit* edit_;

private:
    LineEditOptions options_;
};

// A number typed and shown the Brazilian way ("1.234,500"), right-aligned.
class NumericEditBinder : public LineEditBinder {
    Q_OBJECT
public:
    NumericEditBinder(QLineEdit* edit, DataSource* source, const QString& fieldName, QString format = ",0.00");

protected:
    QString textOf(const db::Field* field) const override;

private:
    QString format_;
};

class LabelBinder : public FieldBinder {
    Q_OBJECT
public:
    LabelBinder(QLabel* label, DataSource* source, const QString& fieldName);

protected:
    void show(const db::Field* field) override;
    void write(db::Field&) override {}
};

class MemoBinder : public FieldBinder {
    Q_OBJECT
public:
    MemoBinder(QPlainTextEdit* memo, DataSource* source, const QString& fieldName);

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;

private:
    QPlainTextEdit* memo_;
};

// Checked exactly when the field's text equals `checked`; a click writes `checked`/`unchecked`.
class CheckBoxBinder : public FieldBinder {
    Q_OBJECT
public:
    CheckBoxBinder(QCheckBox* box, DataSource* source, const QString& fieldName, QString checked = QStringLiteral("1"),
                   QString unchecked = QStringLiteral("0"));

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;

private:
    QCheckBox* box_;
    QString checked_, unchecked_;
};

// Buttons with one value each; the button whose value the field holds is checked.
class RadioGroupBinder : public FieldBinder {
    Q_OBJECT
public:
    // The first button is the binder's owner; all must live as long as it does.
    RadioGroupBinder(const QList<QAbstractButton*>& buttons, const QStringList& values, DataSource* source,
                     const QString& fieldName);

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;

private:
    QList<QPointer<QAbstractButton>> buttons_;
    QStringList values_;
    int chosen_ = -1;
};

// A fixed list: the item's text is the value, or values[i] when values are given. An
// editable combo writes its text on exit.
class ComboBinder : public FieldBinder {
    Q_OBJECT
public:
    ComboBinder(QComboBox* combo, DataSource* source, const QString& fieldName, QStringList values = {});

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;

private:
    QComboBox* combo_;
    QStringList values_;
};

// A list taken from another dataset: shows `listField`, writes `keyField`.
class LookupComboBinder : public FieldBinder {
    Q_OBJECT
public:
    LookupComboBinder(QComboBox* combo, DataSource* source, const QString& fieldName, db::DataSet* list,
                      QString keyField, QString listField);
    // Fills the list again (also done when the list dataset reopens).
    void reload();

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;

private:
    QComboBox* combo_;
    DataSource* list_;
    QString keyField_, listField_;
};

// A date; with allowEmpty the lowest date stands for NULL and shows blank, and Delete clears it.
class DateEditBinder : public FieldBinder {
    Q_OBJECT
public:
    DateEditBinder(QDateEdit* edit, DataSource* source, const QString& fieldName, bool allowEmpty = true);

protected:
    void show(const db::Field* field) override;
    void write(db::Field& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDateEdit* edit_;
    bool allowEmpty_;
};

}  // namespace fw
