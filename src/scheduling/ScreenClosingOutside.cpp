/*
 * Lets the closing and reopening of orders reach the host's integrations, the installed webhook
 * poster and the inputs dialog's stock check. Order numbers arrive as double and are turned into
 * plain digits where the host or the dialog takes text. Both post methods use the poster without
 * testing it, so webhookEnabled has to have answered true first. The class keeps no state of its
 * own; showMissingStock is the way back, from collected rows to the dialog.
 */
#include "ScreenClosingOutside.h"

#include "U_TAVIX.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"
#include "lifecycle/Webhooks.h"

namespace scheduling {

namespace {
const QString kApi = QStringLiteral("BrevantoWebhooks");
// Fixed notation without decimals keeps long numbers whole: 1234567 gives "1234567", where the
// default format would give "1.23457e+06".
QString orderText(double id) { return QString::number(id, 'f', 0); }
}  // namespace

QList<lifecycle::MissingInput> ScreenClosingOutside::missingStock(db::Connection& conn, double orderId) {
    QList<lifecycle::MissingInput> out;
    for (const InputWithoutStock& r :
         TF_ProgramacaoOrdemProducaoInsumosSemEstoque::VerificaInsumosSemEstoqueDescartar(conn, orderText(orderId)))
        out << lifecycle::MissingInput{r.codigoMaterial,      r.descricao, r.codigoAlmoxarifado,
                                       r.codigoUnidadeMedida, r.qtde,      r.qtdeEstoque};
    return out;
}

// The poster is tested first, so without one the host's setting isn't read at all.
bool ScreenClosingOutside::webhookEnabled(const QString& resource) {
    return lifecycle::webhookPoster() && host::IsIntegrationResourceEnabled(kApi, resource);
}

QString ScreenClosingOutside::postOrder(double orderId, const QString& operation) {
    return lifecycle::webhookPoster().postOrder(orderId, operation);
}

QString ScreenClosingOutside::postReclassification(double orderId, const QString& operation, const QString& kind) {
    return lifecycle::webhookPoster().postReclassification(orderId, operation, kind);
}

bool ScreenClosingOutside::erpConfigured() { return host::IsErpIntegrationConfigured(); }

bool ScreenClosingOutside::notifyErp(lifecycle::ErpResource resource, double orderId, int operation,
                                     const QString& extra) {
    // The start value keeps r defined for a resource that none of the cases covers.
    host::TRecursoIntegracaoProtheus r = host::TRecursoIntegracaoProtheus::riABATE;
    switch (resource) {
        case lifecycle::ErpResource::Abate:
            r = host::TRecursoIntegracaoProtheus::riABATE;
            break;
        case lifecycle::ErpResource::Quarteio:
            r = host::TRecursoIntegracaoProtheus::riQUARTEIO;
            break;
        case lifecycle::ErpResource::Desossa:
            r = host::TRecursoIntegracaoProtheus::riDESOSSA;
            break;
        case lifecycle::ErpResource::Reclassificacao:
            r = host::TRecursoIntegracaoProtheus::riRECLASSIFICACAO;
            break;
        case lifecycle::ErpResource::Reprocesso:
            r = host::TRecursoIntegracaoProtheus::riREPROCESSO;
            break;
    }
    return host::NotifyErpIntegration(r, orderText(orderId), operation, extra);
}

// Copies back, field by field, what missingStock copied the other way, so a new column has to be
// added in both.
void showMissingStock(QWidget* parent, const QList<lifecycle::MissingInput>& rows) {
    QList<InputWithoutStock> list;
    for (const lifecycle::MissingInput& m : rows) {
        InputWithoutStock r;
        r.codigoMaterial = m.material;
        r.descricao = m.description;
        r.codigoAlmoxarifado = m.warehouse;
        r.codigoUnidadeMedida = m.unit;
        r.qtde = m.requested;
        r.qtdeEstoque = m.inStock;
        list << r;
    }
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque dialog(parent);
    // The dialog opens only when setRows returns true, and exec blocks until it's closed.
    if (dialog.setRows(list)) dialog.exec();
}

}  // namespace scheduling
