#pragma once
// The reclassification webhook: tells the external ERP which products were
// turned into which ("OP" reclassification order, "NF" incoming invoice, "FAT"
// shipping list, "EP" deboning of composition parents).
//
//   integration::TReclassificacao wh(shared, params);
//   std::string r = wh.Post_Reclassificacao("1234", "I", "OP", "N");   // "OK" or the failure's text
//
// Its collecting queries run on the shared connection.

#include <memory>
#include <optional>
#include <string>

#include "HttpClient.h"
#include "db/SessionParams.h"
#include "TConexao.h"

namespace integration {

using db::SessionParams;

class TReclassificacao {
public:
    TReclassificacao(db::Connection& shared, SessionParams params, HttpSettings http = HttpSettings::fromEnvironment());

    std::string Post_Reclassificacao(const std::string& idReclassificacao, const std::string& operacao,
                                     const std::string& tipoReclassificacao, const std::string& jsonRetorno);

    // The document exactly as Post_Reclassificacao sends it; nothing when the
    // reclassification has no header (nothing is sent then). Throws
    // IntegrationError "Não foi encontrado o item para a Reclassificacao informada: <id>".
    static std::optional<std::string> MontaDocumento(db::Connection& shared, const std::string& idReclassificacao,
                                                     const std::string& operacao,
                                                     const std::string& tipoReclassificacao);

    std::unique_ptr<TConexao> novaConexao() const;

private:
    db::Connection& shared_;
    SessionParams params_;
    HttpSettings http_;
};

}  // namespace integration
