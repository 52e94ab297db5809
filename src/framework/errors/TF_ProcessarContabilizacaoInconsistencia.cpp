#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "db/DataSet.h"
#include "db/Field.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"
#include "framework/report/Report.h"
#include "framework/report/ReportEnvironment.h"

using fw::report::Element;
using fw::report::ElementKind;

namespace {

struct Column {
    const char* field;
    const char* title;
    double left;
    double width;
};
// Report columns (report units); the description takes the rest of the line.
constexpr Column kColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 0, 55},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 60, 100},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 165, 80},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 250, 50},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 305, 80},
    {"DESCRICAO_ERRO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 390, 328},
};

Element label(const QString& name, const QString& text, QRectF rect, int points = 8, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    Element e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = text;
    e.rect = rect;
    e.font.setPointSize(points);
    e.font.setBold(bold);
    e.alignment = align;
    return e;
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(db::Connection& connection,
                                                                                   QWidget* parent)
    : TF_Single_Form5(parent),
      query_(std::make_unique<db::DataSet>(&connection, QStringLiteral("Q_Inconsistencia"))),
      report_(std::make_unique<fw::report::Report>()) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(885, 560);

    B_Imprime = new QPushButton(tr("&Imprime"), toolbar());
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Imprime->setAutoDefault(false);
    toolbarLayout()->insertWidget(0, B_Imprime);
    connect(B_Imprime, &QPushButton::clicked, this, [this] { fw::guarded([this] { B_ImprimeClick(); }); });

    query_->sql() = QStringLiteral(
        "select i.*, substr(i.descricao_erro, 1, 250) descricao\n"
        "  from tavix_fis.inconsistencia_contabilizacao i\n"
        " order by i.data, i.especie");
    DS_Inconsistencia = new fw::DataSource(query_.get(), this);
    model_ = new fw::DataSetModel(DS_Inconsistencia, this);
    model_->setReadOnly(true);
    model_->setColumns({"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO"});

    cxGrid1DBTableView1 = new QTableView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setModel(model_);
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1DBTableView1->verticalHeader()->hide();
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    fw::fitColumnsWhenShown(cxGrid1DBTableView1);
    clientLayout()->addWidget(cxGrid1DBTableView1, 1);
    footer = new QLabel(this);
    footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    clientLayout()->addWidget(footer);

    buildReport();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = fw::environmentCompanyName();
    const QString today = fw::environmentNow().date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = today + QStringLiteral(" a ") + today;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() { TF_Single_Form5::FormShow(); }

int TF_ProcessarContabilizacaoInconsistencia::reopen() {
    if (query_->isActive()) query_->close();
    query_->open();
    for (const auto& c : kColumns) {
        const int f = query_->fieldIndex(
            QString::fromLatin1(c.field == std::string_view("DESCRICAO_ERRO") ? "DESCRICAO" : c.field));
        if (f >= 0) query_->field(f).displayLabel = tr(c.title);
    }
    model_->setColumns({"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO"});
    footer->setText(footerText());
    return query_->recordCount();
}

QString TF_ProcessarContabilizacaoInconsistencia::footerText() const {
    int count = 0;
    const int f = query_->isActive() ? query_->fieldIndex(QStringLiteral("CODIGO_EMPRESA")) : -1;
    for (int row = 0; f >= 0 && row < query_->recordCount(); ++row)
        if (!query_->valueAt(row, f).isNull()) ++count;
    return fw::report::formatNumber(count, QStringLiteral("Total:,0"));
}

void TF_ProcessarContabilizacaoInconsistencia::buildReport() {
    auto& r = *report_;
    r.title = tr("Relação Inconsistências Contabilização");
    r.dataSet = query_.get();
    const double width = r.pageWidth();

    r.pageHeader.height = 74;
    r.pageHeader.elements = {
        label(QStringLiteral("ppTitulo"), r.title, QRectF(0, 0, width, 26), 14, true, Qt::AlignCenter),
        label(QStringLiteral("ppLbEmpresaCaption"), tr("Empresa:"), QRectF(0, 32, 70, 16), 9, true),
        label(QStringLiteral("pplbEmpresa"), QString(), QRectF(72, 32, 500, 16), 9),
        label(QStringLiteral("ppLbPeriodoCaption"), tr("Período:"), QRectF(0, 50, 70, 16), 9, true),
        label(QStringLiteral("pplbPeriodo"), QString(), QRectF(72, 50, 500, 16), 9),
    };
    Element line;
    line.kind = ElementKind::Line;
    line.rect = QRectF(0, 70, width, 2);
    r.pageHeader.elements.push_back(line);

    r.columnHeader.height = 18;
    r.detail.height = 16;
    for (const auto& c : kColumns) {
        const QRectF cell(c.left, 0, c.width, 16);
        r.columnHeader.elements.push_back(
            label(QStringLiteral("ppTit_") + QLatin1String(c.field), tr(c.title), cell, 8, true));
        Element e;
        e.kind = c.field == std::string_view("DESCRICAO_ERRO") ? ElementKind::Memo : ElementKind::Field;
        e.name = QStringLiteral("ppDB_") + QLatin1String(c.field);
        e.field = QLatin1String(c.field);
        e.rect = cell;
        e.alignment = Qt::AlignLeft | Qt::AlignTop;
        r.detail.elements.push_back(e);
    }

    r.pageFooter.height = 24;
    Element footLine = line;
    footLine.rect = QRectF(0, 0, width, 2);
    r.pageFooter.elements.push_back(footLine);
    r.pageFooter.elements.push_back(
        label(QStringLiteral("ppSistema"), tr("Tavix ERP - Programação de Produção"), QRectF(0, 4, 300, 16)));
    Element emissao;
    emissao.kind = ElementKind::SystemData;
    emissao.name = QStringLiteral("ppEmissao");
    emissao.system = fw::report::SystemData::DateTime;
    emissao.text = tr("Emissão:") + QLatin1Char(' ');
    emissao.rect = QRectF(width - 330, 4, 220, 16);
    r.pageFooter.elements.push_back(emissao);
    Element pagina = emissao;
    pagina.name = QStringLiteral("ppPagina");
    pagina.system = fw::report::SystemData::PageNumber;
    pagina.text = tr("Pag.:") + QLatin1Char(' ');
    pagina.rect = QRectF(width - 100, 4, 100, 16);
    pagina.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.elements.push_back(pagina);

    r.beforePrint = [this](fw::report::Report&) { RelatorioBeforePrint(); };
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    if (auto* e = report_->pageHeader.find(QStringLiteral("pplbEmpresa"))) e->text = sEmpresaContabil;
    if (auto* e = report_->pageHeader.find(QStringLiteral("pplbPeriodo"))) e->text = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_->title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    report_->print(printer);
}
