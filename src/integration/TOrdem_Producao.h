#pragma once
// The production-order webhook: tells the external ERP about an order being
// closed ("I") or reopened ("D") with the whole order (header, raw material,
// general inputs, products with their inputs, consolidated consumption).
//
//   integration::TOrdem_Producao wh(shared, params);
//   std::string r = wh.Post_Ordem_Producao("1234", "I", "N");   // "OK" or the failure's text
//
// The collecting queries run on the integration session, so they see committed
// data only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HttpClient.h"
#include "db/SessionParams.h"
#include "TConexao.h"

namespace integration {

using db::SessionParams;

class TOrdem_Producao {
public:
    TOrdem_Producao(db::Connection& shared, SessionParams params, HttpSettings http = HttpSettings::fromEnvironment());

    // "OK" when the webhook is disabled in the console (nothing is sent) or the
    // external ERP answered "OK"; otherwise the text of the failure.
    std::string Post_Ordem_Producao(const std::string& idTabelaPcp, const std::string& operacao,
                                    const std::string& jsonRetorno);

    // The document exactly as Post_Ordem_Producao sends it. Throws
    // IntegrationError "Não foi localizado a Ordem de Produção <id>".
    static std::string MontaDocumento(TConexao& conexao, const std::string& idTabelaPcp, const std::string& operacao);

    // The two halves of MontaDocumento: the collecting queries, then the JSON.
    struct Dados {
        long long id = 0;
        db::Result cabecalho, materiaPrima, insumosGerais, produtos, insumos, consumo;
        // Per row of `produtos`: its rows [first, second) of `insumos`.
        std::vector<std::pair<int, int>> insumosDoProduto;
    };
    static Dados Coleta(TConexao& conexao, const std::string& idTabelaPcp);
    static std::string Serializa(const Dados& dados, const std::string& operacao);

    // Opens the integration connection the way each call does.
    std::unique_ptr<TConexao> novaConexao() const;

private:
    db::Connection& shared_;
    SessionParams params_;
    HttpSettings http_;
};

}  // namespace integration
