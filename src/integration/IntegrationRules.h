#pragma once
// The fixed vocabulary shared with the external ERP and the integration console:
// operation letters, HTTP methods, log operation names and the outcome written
// to the integration log for each status.

#include <string>
#include <string_view>

namespace integration {

struct OperationInfo {
    // HTTP method, or empty when the operation sends no request.
    std::string_view method;
    // `identificador` of the integration log.
    std::string_view logName;
    // `operacao` of the webhook envelope.
    std::string_view jsonText;
};

// Only the first character of the operation text counts.
OperationInfo operationFor(std::string_view operacao);

// "insert", "update" or "delete".
std::string RetornaOperacao(std::string_view operacao);

struct LogOutcome {
    std::string_view situacao;        // `situacao` of the log row
    std::string_view ultimaMensagem;  // the resource's last message
    bool failed;                      // `resolve_integracao` = 1
};

// The status is the HTTP status, or 10061 for a refused connection, or 404 for
// any other failure.
LogOutcome outcomeForStatus(long status);

inline constexpr long kStatusRefused = 10061;
inline constexpr long kStatusOtherFailure = 404;

// The answer used when no real answer exists:
// {"errorCode":"404","status":"Erro","message":<message>}.
std::string errorDocument(std::string_view message);

}  // namespace integration
