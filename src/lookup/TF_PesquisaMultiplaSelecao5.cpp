#include "TF_PesquisaMultiplaSelecao5.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "framework/core/Guard.h"

TF_PesquisaMultiplaSelecao5::TF_PesquisaMultiplaSelecao5(ConnectionProvider connection, QWidget* parent)
    : TF_PesquisaGlobal5(std::move(connection), parent) {
    setObjectName(QStringLiteral("F_PesquisaMultiplaSelecao5"));
    resize(506, 360);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    B_SelecionarTudo = new QToolButton(ToolBar2);
    B_SelecionarTudo->setObjectName(QStringLiteral("B_SelecionarTudo"));
    B_SelecionarTudo->setAutoRaise(true);
    B_SelecionarTudo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_SelecionarTudo->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_SelecionarTudo->setMinimumSize(70, 26);
    if (auto* bar = qobject_cast<QHBoxLayout*>(ToolBar2->layout())) bar->insertWidget(1, B_SelecionarTudo);
    connect(B_SelecionarTudo, &QToolButton::clicked, this,
            [this] { fw::guarded([this] { B_SelecionarTudoClick(); }); });
    retranslateMulti();
}

void TF_PesquisaMultiplaSelecao5::retranslateMulti() { B_SelecionarTudo->setText(tr("Selecionar &Tudo")); }

void TF_PesquisaMultiplaSelecao5::changeEvent(QEvent* event) {
    TF_PesquisaGlobal5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && B_SelecionarTudo) retranslateMulti();
}

int TF_PesquisaMultiplaSelecao5::markedCount() const {
    return DBGrid1->selectionModel() ? static_cast<int>(DBGrid1->selectionModel()->selectedRows().size()) : 0;
}

void TF_PesquisaMultiplaSelecao5::B_SelecionarTudoClick() {
    // The cursor walks to the last row first: moving it afterwards would drop the marks.
    if (Query.isActive() && !Query.isEmpty()) Query.last();
    DBGrid1->selectAll();
}

void TF_PesquisaMultiplaSelecao5::beforeSearch() { chosenBySearch_ = false; }

void TF_PesquisaMultiplaSelecao5::searchFoundOne() {
    chosenBySearch_ = true;
    TF_PesquisaGlobal5::searchFoundOne();
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& SQL, int ResultField, int DefaultField,
                                                             int DefaultOperator, pgStyleMultiplaSelecao Style,
                                                             const QString& OrderField) {
    return Open(SQL, db::Params(), ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& SQL, const db::Params& params,
                                                             int ResultField, int DefaultField, int DefaultOperator,
                                                             pgStyleMultiplaSelecao Style, const QString& OrderField) {
    struct Closer {
        TF_PesquisaMultiplaSelecao5* d;
        ~Closer() { d->closeQuery(); }
    } closer{this};
    chosenBySearch_ = false;
    prepare(SQL, params, DefaultField, DefaultOperator, Style == pgWordSearchMultiplaSelecao, OrderField);
    DBGrid1->clearSelection();
    if (exec() != QDialog::Accepted) return std::nullopt;
    QStringList out;
    const int column = ResultField - 1;
    // A search that found exactly one row closed the dialog on that row: the user asked for
    // it, so it is the answer. The marks made before belonged to the list the search
    // replaced, so they cannot be returned alongside it.
    if (chosenBySearch_) {
        const QVariant v = currentValue(column);
        if (v.isValid()) out << (v.isNull() ? QString() : v.toString());
        return out;
    }
    // The marked rows in the order of the list. One marked row is the row the user marked,
    // even when a Ctrl+click that unmarked another left the cursor elsewhere.
    if (markedCount() == 0 || column < 0 || column >= Query.fieldCount()) return out;
    QList<int> rows;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows()) rows << i.row();
    std::sort(rows.begin(), rows.end());
    for (int r : rows) {
        const QVariant v = Query.valueAt(r, column);
        out << (v.isValid() && !v.isNull() ? v.toString() : QString());
    }
    return out;
}
