#pragma once
// "Ordem de Produção Mãe": the editor of a mother order, which groups orders of one line,
// company, family and programming day under one number. It holds the mother record
// (Q_TabelaMae) and shows, summed over the attached orders, their raw materials, leftovers,
// items and inputs (or the day's slaughter scale on offal lines). Orders are attached and
// detached here, one at a time; while a mother has orders its day and family are locked.
// The screen that owns the editor says what a new mother takes from it (MotherDefaults).

#include <QString>
#include <QVariant>
#include <functional>

#include "db/DataSet.h"
#include "framework/forms/TF_DetailGrid5.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;

namespace mother {

// What a new mother takes from its screen: the current row's line, or the selected line
// when the list is empty. An invalid line means there is none to take.
struct MotherDefaults {
    QVariant line;
    QVariant lineDescription;
    QVariant company;
    QVariant processKind;
    QVariant stages;
};

}  // namespace mother

class TF_ProgramacaoOrdemProducaoDetalheMae : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheMae(db::Connection* connection, QWidget* parent);
    ~TF_ProgramacaoOrdemProducaoDetalheMae() override;

    // Entries from the screen: a new mother, or the mother `id` to change or delete.
    void novaMae(const QString& tipo);
    void alteraMae(double id, const QString& tipo);
    bool excluiMae(double id);

    void FormShow() override;
    void Q_TabelaMaeAfterInsert();
    void habilitaCampos(bool semOrdens);
    void atualizaGrids();
    void btnAddOPClick();
    void btnExcluiOPClick();
    void b_familiaClick();
    void edtFamiliaExit();

    std::function<mother::MotherDefaults()> defaults;
    QString vTipo;

    db::DataSet Q_TabelaMae;
    db::DataSet Q_OpRelacionadas;
    db::DataSet Q_MateriaPrima;
    db::DataSet Q_Sobras;
    db::DataSet Q_ItensOP;
    db::DataSet Q_Insumos;
    db::DataSet Q_EscalaAbate;

    QLineEdit* edtOPMae = nullptr;
    QLineEdit* edtLinha = nullptr;
    QToolButton* b_linha = nullptr;
    QLabel* lbDescricaoLinha = nullptr;
    QDateEdit* edtProgramacao = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtFamilia = nullptr;
    QToolButton* b_familia = nullptr;
    QLabel* lbDescricaoFamilia = nullptr;
    QLineEdit* edtDataCriacao = nullptr;
    QLineEdit* edtUsuarioCriacao = nullptr;
    QTabWidget* pgItens = nullptr;
    QWidget* tsOpRelacionadas = nullptr;
    QWidget* tsMateriaPrima = nullptr;
    QWidget* tsEscalaAbate = nullptr;
    QWidget* tsSobras = nullptr;
    QWidget* tsItensOP = nullptr;
    QWidget* tsInsumos = nullptr;
    QTableView* grdOpRelacionadas = nullptr;
    QTableView* grdMateriaPrima = nullptr;
    QTableView* grdEscalaAbate = nullptr;
    QTableView* grdSobras = nullptr;
    QTableView* grdItensOP = nullptr;
    QTableView* grdInsumos = nullptr;
    QToolButton* btnAddOP = nullptr;
    QToolButton* btnExcluiOP = nullptr;

protected:
    void retranslateUi() override;

private:
    void buildUi();
    void openMother(double id);
    bool editing() const;
    QVariant value(const char* field) const;
    void reopenRelated();
    void afterOrdersChanged();
};
