#pragma once
// The external ERP on loopback: a real HTTP(S) server that records every request
// and answers as the test tells it.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    std::string header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct Answer {
    int status = 200;
    std::string body = R"({"status":"OK","message":"Integrado"})";
    std::string contentType = "application/json";
    // The server holds the request until the test ends (a server that never answers).
    bool hang = false;
};

class FakeErpServer {
public:
    // Plain HTTP on 127.0.0.1 with a free port.
    FakeErpServer();
    // HTTPS with the given certificate and key (PEM files).
    FakeErpServer(const std::string& certFile, const std::string& keyFile);
    ~FakeErpServer();
    FakeErpServer(const FakeErpServer&) = delete;
    FakeErpServer& operator=(const FakeErpServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;
    // The same server under the host name "localhost".
    std::string localhostUrl() const {
        return std::string(https_ ? "https" : "http") + "://localhost:" + std::to_string(port_);
    }

    // The answer for every following request.
    void answer(Answer a);
    std::vector<RecordedRequest> requests() const;
    void clear();

    // A port on which nobody listens (for refused connections).
    static int closedPort();

private:
    void start();
    void handle(const httplib::Request& req, httplib::Response& res);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool https_ = false;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    Answer answer_;
    std::vector<RecordedRequest> requests_;
};

// Writes a self-signed certificate for the name localhost (not for 127.0.0.1) into `dir` and
// returns {certFile, keyFile}.
std::pair<std::string, std::string> makeSelfSignedCertificate(const std::string& dir);

}  // namespace testsupport
