#pragma once
// One synchronous HTTP exchange with the external ERP over libcurl (OpenSSL).
// Certificates and host names are always checked, redirects are never followed
// and the answer's size is capped, so a misbehaving server cannot hang, redirect
// the credentials elsewhere or exhaust memory.

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace integration {

struct HttpSettings {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    std::size_t maxAnswerBytes = 8 * 1024 * 1024;
    // Plain http:// URLs are refused unless a deployment allows them (a test
    // server on loopback, an internal network without TLS).
    bool allowPlainHttp = false;
    // Extra trusted authorities (PEM file); empty = the system's store only.
    std::string caFile;

    // PLANNING_HTTP_CONNECT_TIMEOUT_MS, PLANNING_HTTP_TIMEOUT_MS,
    // PLANNING_HTTP_MAX_ANSWER_BYTES, PLANNING_HTTP_ALLOW_PLAIN (1/0),
    // PLANNING_HTTP_CA_FILE; anything unset or unreadable keeps the default.
    static HttpSettings fromEnvironment();
};

struct HttpRequest {
    std::string method;  // POST, PUT, DELETE
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Basic credentials, sent with the first request and only in the
    // Authorization header.
    std::string user;
    std::string password;
};

struct HttpResponse {
    long status = 0;
    std::string reason;  // reason phrase of the status line, may be empty
    std::string body;
};

// A failure before a complete answer arrived. The message never carries
// credentials (user information is cut out of every URL it names).
class HttpError : public std::runtime_error {
public:
    enum class Kind { Refused, Timeout, Tls, TooLarge, PlainHttpRefused, BadUrl, Other };
    HttpError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class HttpClient {
public:
    explicit HttpClient(HttpSettings settings) : settings_(std::move(settings)) {}
    // Sends the request and returns whatever status the server answered
    // (4xx/5xx included); throws HttpError when no answer came.
    HttpResponse send(const HttpRequest& request) const;
    const HttpSettings& settings() const { return settings_; }

private:
    HttpSettings settings_;
};

// The URL without its "user:password@" part and query string, for messages and logs.
std::string redactUrl(const std::string& url);

}  // namespace integration
