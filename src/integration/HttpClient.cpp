/*
 * Performs one blocking libcurl transfer and returns the server's answer or throws an HttpError
 * whose Kind tells how it failed. HttpClient::send checks the URL scheme first, then attaches a
 * Sink and a StatusLine from its own stack to the handle, which writeBody and readHeader fill
 * while curl_easy_perform runs. Afterwards the libcurl result code picks the Kind, and only a
 * success takes over status and reason. URLs pass through redactUrl before they enter a message.
 */
#include "HttpClient.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace integration {
namespace {

// The whole text must parse as a positive number: "5000" gives 5000, while "5000ms", "0" and "-1"
// give the fallback. Zero must not pass, because libcurl takes a total timeout of 0 as no limit.
long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return (end && *end == '\0' && n > 0) ? n : fallback;
}

// Concurrent first sends wait here until the single initialisation has finished, so no handle is
// created before it.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const noexcept { curl_slist_free_all(l); }
};

// The body is the one inside the response being built. The overflow flag separates a size abort
// from other write failures, which share CURLE_WRITE_ERROR.
struct Sink {
    std::string* body;
    std::size_t cap;
    bool overflow = false;
};

size_t writeBody(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t len = size * n;
    // With a cap of 10 and 8 bytes held, a chunk of 2 still fits, but a chunk of 3 is refused
    // whole.
    if (sink->body->size() + len > sink->cap) {
        sink->overflow = true;
        return 0;  // makes libcurl abort the transfer
    }
    sink->body->append(data, len);
    return len;
}

struct StatusLine {
    std::string reason;
};

size_t readHeader(char* data, size_t size, size_t n, void* user) {
    const size_t len = size * n;
    std::string_view line(data, len);
    // "HTTP/1.1 403 Forbidden\r\n": keep the reason of the last status line.
    if (line.starts_with("HTTP/")) {
        // For "HTTP/1.1 403 Forbidden" sp1 is 8 and sp2 is 12, so the reason starts at 13. Without
        // a second space the reason becomes empty, which also clears one kept from an interim
        // answer.
        auto sp1 = line.find(' ');
        auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        std::string reason;
        if (sp2 != std::string_view::npos) {
            reason = std::string(line.substr(sp2 + 1));
            while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
        }
        static_cast<StatusLine*>(user)->reason = reason;
    }
    return len;
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

HttpSettings HttpSettings::fromEnvironment() {
    HttpSettings s;
    s.connectTimeout = std::chrono::milliseconds(envNumber("PLANNING_HTTP_CONNECT_TIMEOUT_MS", 10'000));
    s.totalTimeout = std::chrono::milliseconds(envNumber("PLANNING_HTTP_TIMEOUT_MS", 60'000));
    s.maxAnswerBytes = static_cast<std::size_t>(envNumber("PLANNING_HTTP_MAX_ANSWER_BYTES", 8 * 1024 * 1024));
    if (const char* v = std::getenv("PLANNING_HTTP_ALLOW_PLAIN")) s.allowPlainHttp = std::string(v) == "1";
    if (const char* v = std::getenv("PLANNING_HTTP_CA_FILE")) s.caFile = v;
    return s;
}

std::string redactUrl(const std::string& url) {
    // A query string may carry an access token: it never reaches a message.
    std::string shown = url.substr(0, url.find_first_of("?#"));
    if (shown.size() < url.size()) shown += "?...";
    auto scheme = shown.find("://");
    size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    size_t end = shown.find_first_of("/?", start);
    if (end == std::string::npos) end = shown.size();
    // Searching backwards from the end of the authority finds its last @, so an earlier @ in the
    // password is cut too and one in the path is ignored.
    auto at = shown.rfind('@', end);
    if (at == std::string::npos || at < start) return shown;
    return shown.substr(0, start) + shown.substr(at + 1);
}

HttpResponse HttpClient::send(const HttpRequest& request) const {
    globalInit();
    const std::string shownUrl = redactUrl(request.url);
    const bool https = startsWithNoCase(request.url, "https://");
    const bool http = startsWithNoCase(request.url, "http://");
    if (!https && !http) throw HttpError(HttpError::Kind::BadUrl, "URL inválida: " + shownUrl);
    if (http && !settings_.allowPlainHttp)
        throw HttpError(HttpError::Kind::PlainHttpRefused, "Envio sem criptografia (http) não permitido: " + shownUrl);

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw HttpError(HttpError::Kind::Other, "Falha ao iniciar o cliente HTTP");
    CURL* c = curl.get();

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        std::string line = name + ": " + value;
        // The returned head is usually the pointer already held, so it is released before the
        // reset, which would otherwise free the live list. On null the old list is still owned and
        // is freed by the throw.
        curl_slist* next = curl_slist_append(headers.get(), line.c_str());
        if (!next) throw HttpError(HttpError::Kind::Other, "Falha ao montar os cabeçalhos HTTP");
        (void)headers.release();
        headers.reset(next);
    }
    // libcurl would otherwise add "Expect: 100-continue" to large bodies and wait for it.
    {
        curl_slist* next = curl_slist_append(headers.get(), "Expect:");
        if (next) {
            (void)headers.release();
            headers.reset(next);
        }
    }

    HttpResponse response;
    Sink sink{&response.body, settings_.maxAnswerBytes};
    StatusLine statusLine;
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, settings_.allowPlainHttp ? "http,https" : "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // HTTP/2 has no reason phrase, so readHeader depends on HTTP/1.1 to find one.
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.totalTimeout.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // This can reject an answer by its declared length before the body is read; writeBody counts
    // the bytes when no length was declared.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxAnswerBytes));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &statusLine);
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    if (!request.user.empty() || !request.password.empty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, request.password.c_str());
    }
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // libcurl keeps only this pointer, so the request must stay alive until the transfer ends. The
    // explicit size lets the body contain null bytes. Unless the headers name a Content-Type,
    // libcurl sends its form default.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        // The buffer starts zeroed, so an empty one means libcurl left no specific text.
        std::string detail = errbuf[0] ? errbuf : curl_easy_strerror(rc);
        switch (rc) {
            case CURLE_COULDNT_CONNECT:
                // The ERP's log has always filed refused connections under the
                // Winsock number 10061, whatever the platform's own errno is.
                throw HttpError(HttpError::Kind::Refused, "Socket Error # 10061 Conexão recusada (" + shownUrl + ")");
            case CURLE_OPERATION_TIMEDOUT:
                throw HttpError(HttpError::Kind::Timeout, "Tempo esgotado aguardando o servidor (" + shownUrl + ")");
            case CURLE_WRITE_ERROR:
            case CURLE_FILESIZE_EXCEEDED:
                if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED)
                    throw HttpError(HttpError::Kind::TooLarge, "Resposta do servidor maior que o limite de " +
                                                                   std::to_string(settings_.maxAnswerBytes) +
                                                                   " bytes (" + shownUrl + ")");
                break;
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_SSL_CERTPROBLEM:
            case CURLE_SSL_CACERT_BADFILE:
                throw HttpError(HttpError::Kind::Tls, "Falha na conexão segura (" + shownUrl + "): " + detail);
            case CURLE_UNSUPPORTED_PROTOCOL:
                throw HttpError(HttpError::Kind::PlainHttpRefused, "Protocolo não permitido: " + shownUrl);
            default:
                break;
        }
        throw HttpError(HttpError::Kind::Other, "Falha na comunicação com " + shownUrl + ": " + detail);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.reason = statusLine.reason;
    return response;
}

}  // namespace integration
