#pragma once
// The lookup in which the user marks several rows (Ctrl+click, Shift+click, "Selecionar
// Tudo"); Open returns the chosen column of every marked row as texts. Each caller makes
// its own instance. Everything else is the lookup of TF_PesquisaGlobal5.
//
//   TF_PesquisaMultiplaSelecao5 dlg(connectionProvider);
//   std::optional<QStringList> ids = dlg.Open(sql, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
//   if (ids) for (const QString& id : *ids) ...   // nullopt: cancelled; empty: OK with nothing marked
//
// A search that finds exactly one row closes the dialog with that row as the answer.

#include <QStringList>
#include <optional>

#include "TF_PesquisaGlobal5.h"

enum pgStyleMultiplaSelecao { pgSingleMultiplaSelecao = 0, pgWordSearchMultiplaSelecao = 1 };

class TF_PesquisaMultiplaSelecao5 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaMultiplaSelecao5(ConnectionProvider connection, QWidget* parent = nullptr);

    std::optional<QStringList> Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyleMultiplaSelecao Style, const QString& OrderField);
    // With ":NAME" parameters bound on every opening of the list (as TF_PesquisaGlobal5's).
    std::optional<QStringList> Open(const QString& SQL, const db::Params& params, int ResultField, int DefaultField,
                                    int DefaultOperator, pgStyleMultiplaSelecao Style, const QString& OrderField);

    void B_SelecionarTudoClick();
    int markedCount() const;

    QToolButton* B_SelecionarTudo = nullptr;

protected:
    void beforeSearch() override;
    void searchFoundOne() override;
    void retranslateMulti();
    void changeEvent(QEvent* event) override;

private:
    bool chosenBySearch_ = false;
};
