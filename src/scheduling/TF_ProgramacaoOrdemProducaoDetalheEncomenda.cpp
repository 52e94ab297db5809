/*
 * Shows the production rows found for one customer order number in a read-only grid. The
 * constructor only sets the query text and binds the grid to the still closed dataset through a
 * model. FormShow then passes the order number as the query's parameter, opens it, and puts titles
 * and number formats on the fields that came back.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "EncomendaSql.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"

TF_ProgramacaoOrdemProducaoDetalheEncomenda::TF_ProgramacaoOrdemProducaoDetalheEncomenda(QWidget* owner,
                                                                                         db::Connection* connection,
                                                                                         double sequencialPedido)
    : TF_Single_Form5(owner),
      FSequencialPedido(sequencialPedido),
      Q_ProducaoEncomenda(connection, QStringLiteral("Q_ProducaoEncomenda")) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncomenda"));
    setWindowTitle(tr("Detalhes Produção Encomenda"));
    Q_ProducaoEncomenda.sql() = scheduling::sql::customerOrderProduction();
    auto* model = new fw::DataSetModel(new fw::DataSource(&Q_ProducaoEncomenda, this), this);
    model->setReadOnly(true);
    // The columns are named while the query is still closed; their titles wait for FormShow, which
    // looks the fields up after the open.
    model->setColumns({QStringLiteral("ID_TABELA_PCP"), QStringLiteral("CODIGO_PRODUTO"),
                       QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("DATA_PROGRAMACAO"),
                       QStringLiteral("QUANTIDADE_PRODUZIR"), QStringLiteral("QUANTIDADE_PRODUZIDA"),
                       QStringLiteral("PERCENTUAL_PRODUZIDO")});
    cxGridProducaoEncomenda = new QTableView(this);
    cxGridProducaoEncomenda->setObjectName(QStringLiteral("cxGridProducaoEncomenda"));
    cxGridProducaoEncomenda->setModel(model);
    cxGridProducaoEncomenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridProducaoEncomenda->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridProducaoEncomenda->verticalHeader()->hide();
    clientLayout()->addWidget(cxGridProducaoEncomenda);
    resize(820, 360);
}

void TF_ProgramacaoOrdemProducaoDetalheEncomenda::FormShow() {
    // Closing first lets the form be shown more than once: the parameter is set on a closed query
    // and the rows are read anew.
    Q_ProducaoEncomenda.close();
    Q_ProducaoEncomenda.params().set(QStringLiteral("SEQUENCIAL_PEDIDO"), FSequencialPedido);
    Q_ProducaoEncomenda.open();
    const QList<QPair<const char*, QString>> titles = {
        {"ID_TABELA_PCP", tr("OP")},
        {"CODIGO_PRODUTO", tr("Produto")},
        {"DESCRICAO_PRODUTO", tr("Descrição")},
        {"DATA_PROGRAMACAO", tr("Data Programação")},
        {"QUANTIDADE_PRODUZIR", tr("Programado")},
        {"QUANTIDADE_PRODUZIDA", tr("Produzido")},
        {"PERCENTUAL_PRODUZIDO", tr("%")},
    };
    for (const auto& [name, title] : titles)
        if (db::Field* f = Q_ProducaoEncomenda.findField(QLatin1String(name))) {
            f->displayLabel = title;
            // The first letter picks out the numbers: QUANTIDADE_PRODUZIR and PERCENTUAL_PRODUZIDO
            // get two decimals, while ID_TABELA_PCP and CODIGO_PRODUTO keep their own format. A
            // title added above whose field starts with Q or P would get the decimals too.
            if (name[0] == 'Q' || name[0] == 'P') f->displayFormat = QStringLiteral(",0.00");
        }
}
