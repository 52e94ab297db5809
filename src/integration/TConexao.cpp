/*
 * Sends JSON documents to an HTTP API configured in the database and records how each exchange
 * ended. The object works with two connections: a shared one it merely refers to, which must
 * outlive it and serves the lookups of registered resources, and one it owns, prepared with role,
 * settings and company before use, which reads the API's address and writes the log. RequestJson
 * turns an operation into an HTTP method, sends, judges the answer and passes the result to
 * WriteIntegrationLog. Failures reach the caller either as a returned document or as an
 * IntegrationError, so both have to be handled.
 */
#include "TConexao.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include "IntegrationRules.h"
#include "db/Error.h"

namespace integration {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Strips spaces, tabs and line ends from both sides; text made of nothing else comes back empty.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Without this return the start position would be npos, and substr would throw
    // std::out_of_range for a blank text.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool isBlank(const std::string& s) { return trim(s).empty(); }

// Goes through QString so that accented letters are raised too ("ação" becomes "AÇÃO"), which a
// byte-by-byte conversion of UTF-8 would miss.
std::string upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

// The workstation's clock in the module's short date and long time format.
std::string workstationTimestamp() {
    // Case matters in this Qt format: MM is the month and mm the minutes.
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString();
}

constexpr const char* kJsonForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Brevanto ERP! Campos esperados: status e message, por favor "
    "verifique!";

// Access data of one API as RequestJson reads it: one trailing slash is already gone from url, and
// the query has trimmed usuario and senha.
struct ApiRow {
    std::string url;
    std::string usuario;
    std::string senha;
};

// The answer's `status` and `message` (or the Portuguese `mensagem`), when it is
// a JSON object that carries both.
struct ErpAnswer {
    std::string status;
    std::string message;
};

// A JSON string is taken without its quotes, since dump() would yield "OK" with the quotes
// included and the comparison with OK would fail. Other values become their JSON text: 200 gives
// 200, true gives true.
std::string textOf(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

std::optional<ErpAnswer> readAnswer(const std::string& body) {
    // With exceptions switched off, a malformed body gives a discarded value instead of a throw,
    // so an HTML page and a JSON array both end as nullopt on the next line.
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto st = j.find("status");
    auto msg = j.find("message");
    // `message` wins when both spellings are present.
    if (msg == j.end()) msg = j.find("mensagem");
    if (st == j.end() || msg == j.end()) return std::nullopt;
    return ErpAnswer{textOf(*st), textOf(*msg)};
}

}  // namespace

// Opens a session of its own, so that the role, the settings and the log's transactions do not
// touch the shared connection.
TConexao::TConexao(db::Connection& shared, const SessionParams& sharedParams, HttpSettings http)
    : shared_(shared), http_(std::move(http)) {
    conexao_ = db::Connection::open(sharedParams.keywords("planning-integration"));
    ConexaoAfterConnect(sharedParams.defaultCompany());
}

// Takes ownership of a connection that is already open. It must not be null, because the session
// set-up uses it at once.
TConexao::TConexao(db::Connection& shared, std::unique_ptr<db::Connection> conexao, double defaultCompany,
                   HttpSettings http)
    : shared_(shared), conexao_(std::move(conexao)), http_(std::move(http)) {
    ConexaoAfterConnect(defaultCompany);
}

// Must run before any other statement on conexao_. The role comes first so that the two procedure
// calls run with its rights. PostgreSQL undoes SET ROLE when the surrounding transaction rolls
// back, so a connection handed in should not have a transaction open.
void TConexao::ConexaoAfterConnect(double defaultCompany) {
    // The application role is granted to the ERP's logins; on this server taking it
    // needs no password of its own.
    conexao_->exec("SET ROLE \"TAVIX_USER\"");
    const auto& d = conexao_->dialect();
    conexao_->exec(d.callProcedure(QStringLiteral("TAVIX.SET_NLS_PARAMETERS"), {}));
    conexao_->exec(d.callProcedure(QStringLiteral("TAVIX.PKG_TAVIX.SET_EMPRESA"), {QStringLiteral("empresa")}),
                   {{QStringLiteral("empresa"), defaultCompany}});
}

// A resource counts as enabled when it is registered under an API that has a url and whose name
// contains nomeApi, ignoring case: "erp" finds an API named "Brevanto ERP". Because the match is a
// LIKE, a % or _ in nomeApi acts as a wildcard.
bool TConexao::RecursoHabilitado(const std::string& nomeApi, const std::string& nomeRecurso) {
    auto r = shared_.query(
        "select 1\n"
        "  from tavix_mat.integracao_api ia, tavix_mat.integracao_recurso ir\n"
        " where upper(ir.nome_recurso) = upper(:NomeRecurso)\n"
        "   and ir.id_integracao_api   = ia.id_integracao_api\n"
        "   and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')\n"
        "   and ia.url                 is not null\n"
        " limit 1",
        {{QStringLiteral("NomeRecurso"), q(nomeRecurso)}, {QStringLiteral("nomeApi"), q(nomeApi)}});
    return r.rowCount() > 0;
}

// Finds the service path with the same matching as RecursoHabilitado; if several resources match,
// the lowest id decides.
std::string TConexao::RetornaNomeServico(const std::string& nomeApi, const std::string& nomeRecurso) {
    auto r = shared_.query(
        "select ir.stored_procedure\n"
        "  from tavix_mat.integracao_api ia, tavix_mat.integracao_recurso ir\n"
        " where upper(ir.nome_recurso) = upper(:NomeRecurso)\n"
        "   and ir.id_integracao_api   = ia.id_integracao_api\n"
        "   and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')\n"
        "   and ia.url                 is not null\n"
        " order by ir.id_integracao_recurso\n"
        " limit 1",
        {{QStringLiteral("NomeRecurso"), q(nomeRecurso)}, {QStringLiteral("nomeApi"), q(nomeApi)}});
    // An unregistered resource, or one without a path, falls back to its own name, so the caller
    // has something to send to in either case.
    if (r.rowCount() == 0 || r.isNull(0, 0)) return nomeRecurso;
    return r.text(0, 0).toStdString();
}

// The namespace qualifier is essential: without it the name would resolve to this member, which
// would then call itself without end.
std::string TConexao::RetornaOperacao(const std::string& operacao) { return integration::RetornaOperacao(operacao); }

// operacao selects the HTTP method, while metodoLog selects the name the exchange is logged under.
// The result is "OK" for a success with jsonRetorno "N", the server's body for other successes,
// and an error text when the url is missing or the HTTP status is 300 or more. Other failures
// throw IntegrationError, except that a refusal in the answer's own status is returned as the body
// unless jsonRetorno is "N"; the caller then has to look at statusCode.
std::string TConexao::RequestJson(const std::string& nomeApi, const std::string& operacao, const std::string& servico,
                                  const std::string& idIntegracao, const std::string& json, long& statusCode,
                                  const std::string& metodoLog, const std::string& jsonRetorno) {
    // The API name has to match in full here, apart from case, unlike the "contains" match of the
    // resource lookups.
    auto api = conexao_->query(
        "select id_integracao_api, nome, rtrim_one_slash.url, trim(usuario) as usuario, trim(senha) as senha\n"
        "  from tavix_mat.integracao_api,\n"
        "       lateral (select case when right(url, 1) = '/' then left(url, -1) else url end as url)"
        " rtrim_one_slash\n"
        " where upper(nome) = :nome_api",
        {{QStringLiteral("nome_api"), q(upper(nomeApi))}});
    // A null url passes through the slash-trimming expression as null, so this one test covers it.
    // Nothing is sent or logged on this path, and statusCode keeps the value the caller gave it.
    if (api.rowCount() == 0 || api.isNull(0, 2)) return errorDocument("URL API não informado.");
    ApiRow row{api.text(0, 2).toStdString(), api.text(0, 3).toStdString(), api.text(0, 4).toStdString()};

    // Holds a body that was not in the expected form. When it is set, the handler below knows that
    // the exchange has not been logged yet.
    std::optional<std::string> remembered;
    try {
        const OperationInfo op = operationFor(operacao);
        HttpResponse res;
        if (!op.method.empty()) {
            // Leading slashes are dropped because the join adds one: "base/" and "//pedidos"
            // become "base/pedidos". Only the address is affected; the log lookup still receives
            // servico as the caller wrote it.
            std::string path = trim(servico);
            while (!path.empty() && path.front() == '/') path.erase(0, 1);
            HttpRequest req;
            req.method = std::string(op.method);
            req.url = row.url + "/" + path;
            req.body = json;
            req.user = row.usuario;
            req.password = row.senha;
            req.headers = {{"Content-Type", "application/json; charset=UTF-8"},
                           {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                           {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
            res = http_.send(req);
            statusCode = res.status;
        }

        // Redirects count as refusals too. For an empty body, a 500 without a reason phrase reads
        // "500 : Erro HTTP", and a 403 gets its fixed text.
        if (res.status >= 300) {
            // The server refused the request: its own text is the answer, or a
            // document saying so when it sent none.
            std::string answer = res.body;
            // A refusal must never read as the "OK" the callers take for success.
            if (isBlank(answer) || trim(answer) == "OK")
                answer = errorDocument(res.status == 403 ? std::string("403 : Permissão negada")
                                                         : std::to_string(res.status) + " : " +
                                                               (res.reason.empty() ? "Erro HTTP" : res.reason));
            WriteIntegrationLog(servico, metodoLog, std::nullopt, nomeApi, "", answer, json, idIntegracao, res.status);
            return answer;
        }

        const auto answer = readAnswer(res.body);
        if (!answer) {
            // Must be set before the throw, or the handler would take the failure for one already
            // logged and write nothing.
            remembered = res.body;
            throw IntegrationError(kJsonForaDoPadrao);
        }
        // The comparison is exact, so "ok" or "200" is a refusal even when the HTTP status was a
        // success.
        if (answer->status != "OK") {
            // Refused by the ERP: logged once, as a failure, never as concluded.
            statusCode = kStatusOtherFailure;
            WriteIntegrationLog(servico, metodoLog, answer->message, nomeApi, "", res.body, json, idIntegracao,
                                kStatusOtherFailure);
            if (jsonRetorno != "N") return res.body;
            // The handler below catches this as well; remembered is empty, so it passes on without
            // a second log row.
            throw IntegrationError(answer->message);
        }
        WriteIntegrationLog(servico, metodoLog, std::nullopt, nomeApi, "", res.body, json, idIntegracao, res.status);
        return jsonRetorno == "N" ? std::string("OK") : res.body;
    } catch (const IntegrationError& e) {
        if (!remembered) throw;  // already logged
        statusCode = kStatusOtherFailure;
        // If logging fails too, the caller gets both messages, the original one first, so the
        // first cause is not lost.
        try {
            WriteIntegrationLog(servico, metodoLog, std::string(e.what()), nomeApi, "", *remembered, json, idIntegracao,
                                kStatusOtherFailure);
        } catch (const std::exception& logFailure) {
            throw IntegrationError(std::string(e.what()) + "\n" + logFailure.what());
        }
        throw;
    } catch (const std::exception& e) {
        // The cast gives null for exceptions that are not HttpError, and these take the general
        // failure status; just the Refused kind has its own.
        const auto* http = dynamic_cast<const HttpError*>(&e);
        statusCode = http && http->kind() == HttpError::Kind::Refused ? kStatusRefused : kStatusOtherFailure;
        try {
            WriteIntegrationLog(servico, metodoLog, std::nullopt, nomeApi, "", errorDocument(e.what()), json,
                                idIntegracao, statusCode);
        } catch (const std::exception& logFailure) {
            throw IntegrationError(std::string(e.what()) + "\n" + logFailure.what());
        }
        // Whatever was caught leaves as an IntegrationError, so callers need a single handler; the
        // original type is gone from here on.
        throw IntegrationError(e.what());
    }
}

// Records one exchange under its resource. status decides between success and failure, and chave
// together with the operation's log name ties later attempts to earlier ones. Without mensagem the
// answer itself is stored as the message.
void TConexao::WriteIntegrationLog(const std::string& servico, const std::string& metodoLog,
                                   const std::optional<std::string>& mensagem, const std::string& nomeApi,
                                   const std::string& prefixo, const std::string& resposta,
                                   const std::string& jsonEnvio, const std::string& chave, long status) {
    std::string operacao(operationFor(metodoLog).logName);
    if (!prefixo.empty()) operacao = prefixo + " " + operacao;
    const LogOutcome outcome = outcomeForStatus(status);
    const std::string message = mensagem ? *mensagem : resposta;

    // The resource whose service path this is; a path nobody registered is sent
    // but not logged.
    auto named = shared_.query(
        "select ir.nome_recurso\n"
        "  from tavix_mat.integracao_recurso ir, tavix_mat.integracao_api ia\n"
        " where upper(ir.stored_procedure) = upper(:servico)\n"
        "   and ir.id_integracao_api = ia.id_integracao_api\n"
        "   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')\n"
        "   and ia.url is not null\n"
        " order by ir.id_integracao_recurso\n"
        " limit 1",
        {{QStringLiteral("servico"), q(servico)}, {QStringLiteral("nomeApi"), q(nomeApi)}});
    // With no match the path itself is tried as the resource name, and the next query then finds a
    // row just when a resource is named like its path.
    const std::string nomeRecurso = named.rowCount() > 0 ? named.text(0, 0).toStdString() : servico;

    auto recurso = conexao_->query(
        "select r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso, r.stored_procedure, r.frequencia,\n"
        "       r.id_job, r.ponteiro_integracao, r.ultima_mensagem, r.resolve_automatico\n"
        "  from tavix_mat.integracao_recurso r\n"
        " where upper(r.nome_recurso) = upper( :nome_recurso )\n"
        "   and strpos(upper(r.stored_procedure), upper(:stored_procedure)) > 0\n"
        " order by r.id_integracao_recurso\n"
        " limit 1",
        {{QStringLiteral("nome_recurso"), q(nomeRecurso)}, {QStringLiteral("stored_procedure"), q(servico)}});
    if (recurso.rowCount() == 0) return;
    const QVariant idRecurso = recurso.value(0, 0);

    // Superseding the older failures, the new row and the resource's state
    // change together or not at all.
    const bool ownTransaction = !conexao_->inTransaction();
    // Inside a caller's transaction this method neither commits nor rolls back: the log row shares
    // the fate of the caller's work, and after an error the caller must do the rollback.
    if (ownTransaction) conexao_->startTransaction();
    try {
        // The id is drawn before the insert because older failures must point at it. Say failures
        // 10 and 12 are pending for a key and a success draws 15: both get id_resolve_integracao
        // 15 and resolve_integracao 0. Had 15 failed, it would be stored with 1 and the other two
        // would stay at 1. Failures of another operation on the same key are untouched.
        QVariant novoId;
        try {
            novoId = conexao_->scalar("select nextval('tavix_mat.sq_integracao_log')");
        } catch (const db::Error&) {
            throw IntegrationError("Sequence tavix_mat.sq_integracao_log não existe!");
        }
        // Read once, so the log row and the resource's pointer carry the same time.
        const QString ts = QString::fromStdString(workstationTimestamp());
        // A success resolves the key's pending failures, which then point at it; a
        // failure leaves them pending beside itself.
        if (!outcome.failed)
            conexao_->exec(
                "update tavix_mat.integracao_log il\n"
                "   set id_resolve_integracao = :id_novo,\n"
                "       resolve_integracao    = 0\n"
                " where il.id_integracao_recurso = :id_integracao_recurso\n"
                "   and il.id_integracao_log     < :id_novo\n"
                "   and il.identificador         = :identificador\n"
                "   and il.resolve_integracao    = 1\n"
                "   and il.chave                 = :chave",
                {{QStringLiteral("id_novo"), novoId},
                 {QStringLiteral("id_integracao_recurso"), idRecurso},
                 {QStringLiteral("identificador"), q(operacao)},
                 {QStringLiteral("chave"), q(chave)}});
        // A failure goes in with resolve_integracao 1, which is what the update above looks for
        // when a later attempt succeeds. Its id_resolve_integracao starts null because nothing has
        // resolved it yet.
        conexao_->exec(
            "insert into tavix_mat.integracao_log\n"
            "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,\n"
            "   json_envio, json_retorno, mensagem_retorno, resolve_integracao, id_resolve_integracao)\n"
            "values\n"
            "  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao,\n"
            "   :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao, null)",
            {{QStringLiteral("id_integracao_log"), novoId},
             {QStringLiteral("id_integracao_recurso"), idRecurso},
             {QStringLiteral("timestamp_log"), ts},
             {QStringLiteral("identificador"), q(operacao)},
             {QStringLiteral("chave"), q(chave)},
             {QStringLiteral("situacao"), q(std::string(outcome.situacao))},
             {QStringLiteral("json_envio"), q(jsonEnvio)},
             {QStringLiteral("json_retorno"), q(resposta)},
             {QStringLiteral("mensagem_retorno"), q(message)},
             {QStringLiteral("resolve_integracao"), outcome.failed ? 1 : 0}});
        // The resource always shows its latest exchange, also when this one
        // resolved older failures.
        conexao_->exec(
            "update tavix_mat.integracao_recurso\n"
            "   set ponteiro_integracao = :ponteiro_integracao,\n"
            "       ultima_mensagem     = :ultima_mensagem\n"
            " where id_integracao_recurso = :id_integracao_recurso",
            {{QStringLiteral("ponteiro_integracao"), ts},
             {QStringLiteral("ultima_mensagem"), q(std::string(outcome.ultimaMensagem))},
             {QStringLiteral("id_integracao_recurso"), idRecurso}});
        if (ownTransaction) conexao_->commit();
    } catch (...) {
        // The second test avoids rolling back a transaction that has already ended, for example in
        // a failed commit.
        if (ownTransaction && conexao_->inTransaction()) {
            try {
                // An error from the rollback is dropped so that the rethrow below still delivers
                // the one that caused it.
                conexao_->rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

}  // namespace integration
