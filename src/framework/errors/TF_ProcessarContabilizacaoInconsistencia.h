#pragma once
// The inconsistencies a failed on-line accounting posting recorded, as a list
// and as a printable report.

#include <memory>

#include "framework/preview/TF_Single_Form5.h"

class QPushButton;
class QTableView;
class QLabel;

namespace db {
class Connection;
class DataSet;
}  // namespace db
namespace fw {
class DataSource;
class DataSetModel;
}  // namespace fw
namespace fw::report {
class Report;
}

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(db::Connection& connection, QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Reopens Q_Inconsistencia; returns the number of rows.
    int reopen();

    void FormCreate() override;
    void FormShow() override;
    void B_ImprimeClick();
    void RelatorioBeforePrint();

    db::DataSet& Q_Inconsistencia() { return *query_; }
    fw::report::Report& Relatorio() { return *report_; }
    // The footer's "Total:" text of the grid.
    QString footerText() const;

    QPushButton* B_Imprime = nullptr;
    QTableView* cxGrid1DBTableView1 = nullptr;
    QLabel* footer = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

private:
    void buildReport();

    std::unique_ptr<db::DataSet> query_;
    std::unique_ptr<fw::report::Report> report_;
    fw::DataSource* DS_Inconsistencia = nullptr;
    fw::DataSetModel* model_ = nullptr;
};
