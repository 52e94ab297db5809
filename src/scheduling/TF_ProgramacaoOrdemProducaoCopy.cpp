// The scheduling screen's "Copiar": chooses what is copied (the planner's selected card, the
// current row, or the ticked orders of the shift grid; orders only, never a mother's
// number) and hands it to the copy dialog.
#include <QTabWidget>
#include <QToolButton>

#include "TF_ProgramacaoOrdemProducao.h"
#include "copy/OrderCopy.h"
#include "copy/TF_ProgramacaoOrdemProducaoCopiar.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "planner/TPlanner.h"

void TF_ProgramacaoOrdemProducao::setUpCopy() {
    connect(b_copiar, &QToolButton::clicked, this, fw::guardedSlot([this] { b_copiarClick(); }));
}

void TF_ProgramacaoOrdemProducao::b_copiarClick() {
    // Copying creates orders: a shortcut must not get past the right that disabled the button.
    // A mother row disables the button too, and is refused below should it get this far.
    if (NO_Insert) return;
    const auto at = [this](const char* field) { return MainTable.fieldByName(QLatin1String(field)).value(); };
    double source = 0;
    const bool onPlanner = PageControl1->currentWidget() == TabProgramada && pageVisible(TabProgramada);
    if (onPlanner) {
        const int row = DBPlanner2->selectedRow();
        if (row < 0 || row >= MainTable.recordCount()) {
            fw::Messages::error(tr("Atenção! ") + QStringLiteral("\r\r") + tr("Selecione uma OP Válida..."), {}, this);
            return;
        }
        MainTable.moveTo(row);
        if (isMotherRow()) {
            fw::Messages::error(tr("Atenção! ") + QStringLiteral("\r\r") +
                                    tr("Uma OP Mãe não pode ser copiada: selecione uma Ordem de Produção."),
                                {}, this);
            return;
        }
    }
    if (!MainTable.isActive() || MainTable.isEmpty() || MainTable.recNo() < 0) return;
    const bool multi = PageControl1->currentWidget() == TabIndustrializados && pageVisible(TabIndustrializados);

    copy::CopyContext ctx;
    ctx.connection = MainTable.connection();
    ctx.multiSource = multi;
    if (multi) {
        ctx.ticked = ordensMarcadas();
        copy::putTicked(*ctx.connection, ctx.ticked);
    } else {
        if (isMotherRow()) {
            fw::Messages::error(tr("Uma OP Mãe não pode ser copiada: selecione uma Ordem de Produção."), {}, this);
            return;
        }
        source = at("ID_TABELA_PCP").toDouble();
    }
    ctx.sourceId = source;
    ctx.description = at("DESCRICAO").toString();
    ctx.line = at("ID_LINHA_PRODUCAO");
    ctx.productionIsProgramming = at("DATA_PRODUCAO_IGUAL_PROGRAM").toInt() == 1;
    ctx.company = selectedLineValue(QStringLiteral("codigo_empresa"));
    ctx.onlineStock = v_estoque_on_line;
    const bool parameters = Q_Parametros.isActive() && !Q_Parametros.isEmpty();
    ctx.retroactiveDays =
        parameters ? Q_Parametros.fieldByName(QStringLiteral("dias_limite_prod_retroativa")).asInteger() : 0;
    ctx.genericOrders =
        parameters && Q_Parametros.fieldByName(QStringLiteral("usa_ordem_producao_generica")).asInteger() == 1;
    ctx.canInsert = !NO_Insert;

    TF_ProgramacaoOrdemProducaoCopiar dialog(std::move(ctx), this);
    F_ProgramacaoOrdemProducaoCopiar = &dialog;
    if (dialog.exec() == QDialog::Accepted) B_LocalizaClick();
}
