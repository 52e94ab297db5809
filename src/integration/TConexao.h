#pragma once
// The integration connection: sends one JSON document to an endpoint registered
// in the integration console (tavix_mat.integracao_api / integracao_recurso),
// interprets the external ERP's answer and records the exchange in
// tavix_mat.integracao_log.
//
// It owns a database session of its own, opened with the shared connection's
// login, so the log rows are committed even when the caller rolls its own work
// back (a failed close must still leave its trace).
//
//   integration::TConexao con(shared, params);
//   if (con.RecursoHabilitado("BrevantoWebhooks", "OrdemProducao")) {
//       long status = 0;
//       std::string answer = con.RequestJson("BrevantoWebhooks", "I", service, "123", json, status, "I", "N");
//   }
//
// RequestJson throws IntegrationError after logging when the exchange failed
// (refused connection, timeout, an answer out of the expected form, an answer whose
// status is not "OK"). Credentials travel only in the Authorization header and
// never reach the log or a message.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "HttpClient.h"
#include "db/SessionParams.h"
#include "db/Connection.h"

namespace integration {

using db::SessionParams;

class IntegrationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TConexao {
public:
    // Opens `Conexao` with the shared connection's parameters (SERVER NAME,
    // USER NAME, PASSWORD, DEFAULT COMPANY). `shared` is the module's shared
    // connection, used for the console look-ups.
    TConexao(db::Connection& shared, const SessionParams& sharedParams,
             HttpSettings http = HttpSettings::fromEnvironment());
    // With an integration session someone else opened (it is prepared the same way).
    TConexao(db::Connection& shared, std::unique_ptr<db::Connection> conexao, double defaultCompany,
             HttpSettings http = HttpSettings::fromEnvironment());

    db::Connection& Conexao() { return *conexao_; }
    db::Connection& Shared() { return shared_; }

    // A resource of that name (case-insensitive) under an API whose name contains
    // `nomeApi` and that has a URL.
    bool RecursoHabilitado(const std::string& nomeApi, const std::string& nomeRecurso);
    // The resource's service path, or `nomeRecurso` itself when there is none.
    std::string RetornaNomeServico(const std::string& nomeApi, const std::string& nomeRecurso);
    static std::string RetornaOperacao(const std::string& operacao);

    // Sends `json` to url + "/" + `servico` by the method of `operacao`'s first
    // letter. `statusCode` receives the HTTP status, 10061 for a refused
    // connection or 404 for any other failure. `metodoLog` names the log's
    // operation. With `jsonRetorno` "N" the answer is interpreted: "OK" is
    // returned, a status other than "OK" throws with the answer's message.
    std::string RequestJson(const std::string& nomeApi, const std::string& operacao, const std::string& servico,
                            const std::string& idIntegracao, const std::string& json, long& statusCode,
                            const std::string& metodoLog, const std::string& jsonRetorno);

private:
    void ConexaoAfterConnect(double defaultCompany);
    void WriteIntegrationLog(const std::string& servico, const std::string& metodoLog,
                             const std::optional<std::string>& mensagem, const std::string& nomeApi,
                             const std::string& prefixo, const std::string& resposta, const std::string& jsonEnvio,
                             const std::string& chave, long status);

    db::Connection& shared_;
    std::unique_ptr<db::Connection> conexao_;
    HttpClient http_;
};

}  // namespace integration
