/*
 * Turns one production order into a JSON document and posts it to the external ERP.
 * Post_Ordem_Producao opens a TConexao for the call, asks it whether the resource is enabled and
 * which service path to use, and only then has the document built. Coleta runs the queries into a
 * Dados, and Serializa writes that Dados as text without touching the database. The two halves
 * share a positional rule: entry r of insumosDoProduto belongs to row r of produtos.
 */
#include "TOrdem_Producao.h"

#include <string_view>
#include <unordered_map>

#include "DataSetJson.h"
#include "IntegrationRules.h"
#include "OrdemProducaoQueries.h"
#include "WebhookSupport.h"

namespace integration {

// The shared connection is held by reference, so it must outlive this object; the parameters and
// HTTP settings are kept as own values.
TOrdem_Producao::TOrdem_Producao(db::Connection& shared, SessionParams params, HttpSettings http)
    : shared_(shared), params_(std::move(params)), http_(std::move(http)) {}

// Passes copies of the stored settings, so it can be called again for the next post.
std::unique_ptr<TConexao> TOrdem_Producao::novaConexao() const {
    return std::make_unique<TConexao>(shared_, params_, http_);
}

TOrdem_Producao::Dados TOrdem_Producao::Coleta(TConexao& conexao, const std::string& idTabelaPcp) {
    db::Connection& c = conexao.Conexao();
    Dados d;
    // Text that is not a number becomes 0, so the header query then looks for order 0, while the
    // error message below still quotes the original text.
    d.id = idNumber(idTabelaPcp);
    const QVariant idParam = static_cast<qlonglong>(d.id);

    d.cabecalho = c.query(sql::kDadosOrdemProducao, {{QStringLiteral("id_tabela_pcp"), idParam}});
    if (d.cabecalho.rowCount() == 0) throw IntegrationError("Não foi localizado a Ordem de Produção " + idTabelaPcp);
    // The process type comes from header row 0, so the header must be read and checked for
    // emptiness before these parameters are built.
    const db::Params byOrder{{QStringLiteral("id_tabela_pcp"), idParam},
                             {QStringLiteral("tipo_processo"), d.cabecalho.value(0, QStringLiteral("tipo_processo"))}};
    d.materiaPrima = c.query(QString::fromStdString(sql::kMateriaPrima), byOrder);
    d.insumosGerais = c.query(sql::kInsumosGerais, byOrder);
    d.produtos = c.query(sql::kProdutos, byOrder);
    if (d.produtos.rowCount() > 0) {
        d.insumos = c.query(sql::kItemProdutoInsumo, {{QStringLiteral("id_tabela_pcp"), idParam}});
        // Each product's inputs are one run of rows (sorted by product).
        std::unordered_map<std::string_view, std::pair<int, int>> runs;
        // Example: sequences 1, 1, 2 give the runs 1 -> [0, 2) and 2 -> [2, 3). Column 0 must hold
        // the product sequence. If a sequence came back after another one, emplace would keep its
        // first run and the later rows would be lost, so the query's sort order matters. The keys
        // are views, so d.insumos must not change while the map is in use.
        for (int r = 0; r < d.insumos.rowCount();) {
            const std::string_view seq = d.insumos.rawText(r, 0);
            int end = r + 1;
            while (end < d.insumos.rowCount() && seq == d.insumos.rawText(end, 0)) ++end;
            runs.emplace(seq, std::make_pair(r, end));
            r = end;
        }
        const int seqCol = d.produtos.columnIndex(QStringLiteral("sequencial_produto"));
        d.insumosDoProduto.reserve(static_cast<size_t>(d.produtos.rowCount()));
        for (int r = 0; r < d.produtos.rowCount(); ++r) {
            // The match compares raw text, not numbers. A product without inputs gets the empty
            // range (0, 0), which keeps one entry per product row.
            auto run = runs.find(d.produtos.rawText(r, seqCol));
            d.insumosDoProduto.push_back(run == runs.end() ? std::make_pair(0, 0) : run->second);
        }
    }
    d.consumo = c.query(QString::fromStdString(sql::kConsumoConsolidado), byOrder);
    return d;
}

std::string TOrdem_Producao::Serializa(const Dados& dados, const std::string& operacao) {
    // Room for the whole document up front: growing a megabyte string by doubling
    // costs more in copies and fresh pages than writing it.
    std::string out;
    // For 100 rows in total this reserves 100 * 110 + 1024 = 12024 bytes. It is an estimate, not a
    // limit: a longer document still grows the string.
    out.reserve(static_cast<size_t>(dados.materiaPrima.rowCount() + dados.insumosGerais.rowCount() +
                                    dados.produtos.rowCount() + dados.insumos.rowCount() + dados.consumo.rowCount()) *
                    110 +
                1024);
    JsonWriter w(out);
    w.beginObject();
    w.key("documento");
    w.string("OP");
    w.key("operacao");
    w.string(RetornaOperacao(operacao));
    w.key("id_integracao");
    w.integer(dados.id);
    w.key("dados");
    // The header's pairs (the line's process type only feeds the queries), then the arrays.
    ResultJson(dados.cabecalho, {"tipo_processo"}).writeObject(w, 0, [&](JsonWriter& d) {
        ResultJson(dados.materiaPrima).writeArrayMember(d, "materia_prima");
        ResultJson(dados.insumosGerais).writeArrayMember(d, "insumos_gerais");

        const db::Result& produtos = dados.produtos;
        // Without products the "produtos" key is left out entirely instead of being written as an
        // empty array.
        if (produtos.rowCount() > 0) {
            ResultJson insumo(dados.insumos, {"sequencial_produto"});
            ResultJson produto(produtos, {"sequencial_produto"});
            d.key("produtos");
            d.beginArray();
            for (int r = 0; r < produtos.rowCount(); ++r) {
                produto.writeObject(d, r, [&](JsonWriter& p) {
                    // Relies on Coleta having pushed one pair per product row; a Dados filled in
                    // another way must do the same, since the index is not checked.
                    const auto [first, end] = dados.insumosDoProduto[static_cast<size_t>(r)];
                    insumo.writeArrayMember(p, "insumos_produto", first, end);
                });
            }
            d.endArray();
        }

        ResultJson(dados.consumo).writeArrayMember(d, "consumo_consolidado");
    });
    w.endObject();
    return out;
}

std::string TOrdem_Producao::MontaDocumento(TConexao& conexao, const std::string& idTabelaPcp,
                                            const std::string& operacao) {
    return Serializa(Coleta(conexao, idTabelaPcp), operacao);
}

// Failures derived from std::exception come back as their text, so the caller has to compare the
// result with "OK" to tell success from failure.
std::string TOrdem_Producao::Post_Ordem_Producao(const std::string& idTabelaPcp, const std::string& operacao,
                                                 const std::string& jsonRetorno) {
    try {
        auto conexao = novaConexao();
        // Returning here skips the collecting queries too, so a disabled webhook reports "OK" even
        // for an order that does not exist.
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
