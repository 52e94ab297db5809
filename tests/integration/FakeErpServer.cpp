#include "FakeErpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

FakeErpServer::FakeErpServer() : server_(std::make_unique<httplib::Server>()) { start(); }

FakeErpServer::FakeErpServer(const std::string& certFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), https_(true) {
    if (!server_->is_valid()) throw std::runtime_error("TLS test server could not load its certificate");
    start();
}

void FakeErpServer::start() {
    auto h = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Post(".*", h);
    server_->Put(".*", h);
    server_->Delete(".*", h);
    server_->Get(".*", h);
    server_->Patch(".*", h);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeErpServer::~FakeErpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string FakeErpServer::baseUrl() const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void FakeErpServer::answer(Answer a) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(a);
}

std::vector<RecordedRequest> FakeErpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeErpServer::clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void FakeErpServer::handle(const httplib::Request& req, httplib::Response& res) {
    Answer a;
    {
        std::unique_lock lock(mutex_);
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = req.body;
        for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
        requests_.push_back(std::move(r));
        a = answer_;
        if (a.hang) {
            released_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
            return;
        }
    }
    res.status = a.status;
    if (!a.body.empty()) res.set_content(a.body, a.contentType.c_str());
}

int FakeErpServer::closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // bound but never listened: connecting to it is refused
    return ntohs(addr.sin_port);
}

std::pair<std::string, std::string> makeSelfSignedCertificate(const std::string& dir) {
    std::string cert = dir + "/erp-cert.pem", key = dir + "/erp-key.pem";
    std::string cmd =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost -keyout '" +
        key + "' -out '" + cert + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl could not make a test certificate");
    return {cert, key};
}

}  // namespace testsupport
