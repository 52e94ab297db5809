#include "TOrdem_Producao.h"

#include <unordered_map>

#include "DataSetJson.h"
#include "IntegrationRules.h"
#include "OrdemProducaoQueries.h"
#include "WebhookSupport.h"

namespace integration {

TOrdem_Producao::TOrdem_Producao(db::Connection& shared, SessionParams params, HttpSettings http)
    : shared_(shared), params_(std::move(params)), http_(std::move(http)) {}

std::unique_ptr<TConexao> TOrdem_Producao::novaConexao() const {
    return std::make_unique<TConexao>(shared_, params_, http_);
}

std::string TOrdem_Producao::MontaDocumento(TConexao& conexao, const std::string& idTabelaPcp,
                                            const std::string& operacao) {
    db::Connection& c = conexao.Conexao();
    const long long id = idNumber(idTabelaPcp);
    const QVariant idParam = static_cast<qlonglong>(id);

    auto header = c.query(sql::kDadosOrdemProducao, {{QStringLiteral("id_tabela_pcp"), idParam}});
    if (header.rowCount() == 0) throw IntegrationError("Não foi localizado a Ordem de Produção " + idTabelaPcp);
    const QVariant tipoProcesso = header.value(0, QStringLiteral("tipo_processo"));
    const db::Params byOrder{{QStringLiteral("id_tabela_pcp"), idParam},
                             {QStringLiteral("tipo_processo"), tipoProcesso}};

    JsonWriter w;
    // The header's pairs (the line's process type only feeds the queries), then the arrays.
    ResultJson(header, {"tipo_processo"}).writeObject(w, 0, [&](JsonWriter& d) {
        ResultJson(c.query(QString::fromStdString(sql::kMateriaPrima), byOrder)).writeArrayMember(d, "materia_prima");
        ResultJson(c.query(sql::kInsumosGerais, byOrder)).writeArrayMember(d, "insumos_gerais");

        auto produtos = c.query(sql::kProdutos, byOrder);
        if (produtos.rowCount() > 0) {
            // Each product's inputs are a run of rows of one result.
            auto insumos = c.query(sql::kItemProdutoInsumo, {{QStringLiteral("id_tabela_pcp"), idParam}});
            std::unordered_map<std::string, std::pair<int, int>> runs;
            for (int r = 0; r < insumos.rowCount();) {
                const std::string seq = insumos.rawText(r, 0);
                int end = r + 1;
                while (end < insumos.rowCount() && seq == insumos.rawText(end, 0)) ++end;
                runs.emplace(seq, std::make_pair(r, end));
                r = end;
            }
            ResultJson insumo(insumos, {"sequencial_produto"});
            ResultJson produto(produtos, {"sequencial_produto"});
            const int seqCol = produtos.columnIndex(QStringLiteral("sequencial_produto"));
            d.key("produtos");
            d.beginArray();
            for (int r = 0; r < produtos.rowCount(); ++r) {
                produto.writeObject(d, r, [&](JsonWriter& p) {
                    auto run = runs.find(produtos.rawText(r, seqCol));
                    if (run != runs.end())
                        insumo.writeArrayMember(p, "insumos_produto", run->second.first, run->second.second);
                });
            }
            d.endArray();
        }

        ResultJson(c.query(QString::fromStdString(sql::kConsumoConsolidado), byOrder))
            .writeArrayMember(d, "consumo_consolidado");
    });

    return envelope("OP", RetornaOperacao(operacao), id, w.text());
}

std::string TOrdem_Producao::Post_Ordem_Producao(const std::string& idTabelaPcp, const std::string& operacao,
                                                 const std::string& jsonRetorno) {
    try {
        auto conexao = novaConexao();
        if (!conexao->RecursoHabilitado(kApiWebhooks, "OrdemProducao")) return "OK";
        const std::string servico = conexao->RetornaNomeServico(kApiWebhooks, "OrdemProducao");
        const std::string documento = MontaDocumento(*conexao, idTabelaPcp, operacao);
        long status = 0;
        // Always a POST: the caller's letter names the log operation and fills `operacao`.
        return conexao->RequestJson(kApiWebhooks, "I", servico, idTabelaPcp, documento, status, operacao, jsonRetorno);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace integration
