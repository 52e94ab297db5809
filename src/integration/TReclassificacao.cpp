/*
 * Builds the JSON document of one reclassification and posts it to the external ERP.
 * Post_Reclassificacao uses a TConexao of its own for the console checks, the sending and the log,
 * but hands the shared connection to MontaDocumento for the data. A disabled resource and a
 * missing header both end as "OK" with nothing sent, while a std::exception becomes the returned
 * text.
 */
#include "TReclassificacao.h"

#include "DataSetJson.h"
#include "IntegrationRules.h"
#include "ReclassificacaoQueries.h"
#include "WebhookSupport.h"

namespace integration {

TReclassificacao::TReclassificacao(db::Connection& shared, SessionParams params, HttpSettings http)
    : shared_(shared), params_(std::move(params)), http_(std::move(http)) {}

std::unique_ptr<TConexao> TReclassificacao::novaConexao() const {
    return std::make_unique<TConexao>(shared_, params_, http_);
}

std::optional<std::string> TReclassificacao::MontaDocumento(db::Connection& shared,
                                                            const std::string& idReclassificacao,
                                                            const std::string& operacao,
                                                            const std::string& tipoReclassificacao) {
    const long long id = idNumber(idReclassificacao);
    // The same id is bound as a number and as text. The text is made from the parsed number, so "
    // 0123 " is bound as 123 and "123".
    const db::Params params{{QStringLiteral("id_reclassificacao"), static_cast<qlonglong>(id)},
                            {QStringLiteral("documento"), QString::number(id)},
                            {QStringLiteral("tipo"), QString::fromStdString(tipoReclassificacao)}};
    auto header = shared.query(sql::kReclassificacao, params);
    // A missing header is a normal outcome that the caller turns into "OK"; a header without items
    // is an error and throws.
    if (header.rowCount() == 0) return std::nullopt;
    auto itens = shared.query(sql::kItemReclassificacao, params);
    if (itens.rowCount() == 0)
        throw IntegrationError("Não foi encontrado o item para a Reclassificacao informada: " + idReclassificacao);

    JsonWriter w;
    ResultJson(header).writeObject(w, 0, [&](JsonWriter& d) { ResultJson(itens).writeArrayMember(d, "itens"); });
    // The header object, with its items nested inside, is already finished JSON here and becomes
    // the envelope's "dados" value.
    return envelope("Reclassificacao", RetornaOperacao(operacao), id, w.text());
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& idReclassificacao, const std::string& operacao,
                                                   const std::string& tipoReclassificacao,
                                                   const std::string& jsonRetorno) {
    try {
        auto conexao = novaConexao();
        if (!conexao->RecursoHabilitado(kApiWebhooks, "Reclassificacao")) return "OK";
        const std::string servico = conexao->RetornaNomeServico(kApiWebhooks, "Reclassificacao");
        // Reading through the shared connection lets the document include changes its open
        // transaction has not committed yet.
        auto documento = MontaDocumento(shared_, idReclassificacao, operacao, tipoReclassificacao);
        if (!documento) return "OK";
        long status = 0;
        // The fixed "I" selects the HTTP method, so a "D" call is sent the same way; `operacao`
        // only names the log entry here.
        return conexao->RequestJson(kApiWebhooks, "I", servico, idReclassificacao, *documento, status, operacao,
                                    jsonRetorno);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace integration
