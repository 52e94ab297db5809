/*
 * An HTTP server on a loopback port, whose answers are drawn at random by the given rates. The
 * constructor opens the socket and starts one accepting thread, which hands each connection to a
 * thread of its own. That thread reads one request, draws a behaviour, acts on it and closes the
 * socket, so a connection carries a single exchange. The random generator, the tallies and the
 * thread list are shared under one mutex, and an atomic flag ends the accept loop and cuts stalls
 * short. The destructor waits for the threads, so the object must outlive its clients' use of the
 * port.
 */
#include "LoopbackErp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace soak {

const char* behaviourName(Behaviour b) {
    switch (b) {
        case Behaviour::Ok:
            return "ok";
        case Behaviour::Refuse:
            return "refused";
        case Behaviour::Error500:
            return "http-500";
        case Behaviour::Malformed:
            return "malformed-json";
        case Behaviour::Stall:
            return "stalled";
        case Behaviour::Drop:
            return "dropped";
    }
    return "?";
}

LoopbackErp::LoopbackErp(ErpRates rates, int stallMs, unsigned seed) : rates_(rates), stallMs_(stallMs), rng_(seed) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below for port().
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("bind/listen on loopback");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because the thread uses the mutex and the worker list, which are built by the
    // time the body runs.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackErp::~LoopbackErp() {
    stopping_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    ::close(listenFd_);
    // The acceptor ends first, so no worker can be added after the swap. The workers are joined
    // without the mutex, since one of them may still need it in pick().
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

std::map<Behaviour, long> LoopbackErp::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

// One draw is compared with the running sum of the rates. With the default rates the edges are
// 0.05, 0.08, 0.11, 0.13 and 0.15, so 0.09 gives Malformed and 0.2 passes them all and stays Ok.
Behaviour LoopbackErp::pick() {
    std::lock_guard lock(mutex_);
    const double x = std::uniform_real_distribution<double>(0, 1)(rng_);
    double edge = 0;
    Behaviour b = Behaviour::Ok;
    for (auto [rate, kind] :
         {std::pair{rates_.refuse, Behaviour::Refuse}, std::pair{rates_.error500, Behaviour::Error500},
          std::pair{rates_.malformed, Behaviour::Malformed}, std::pair{rates_.stall, Behaviour::Stall},
          std::pair{rates_.drop, Behaviour::Drop}}) {
        edge += rate;
        if (x < edge) {
            b = kind;
            break;
        }
    }
    ++counts_[b];
    return b;
}

void LoopbackErp::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 200 ms limit brings the loop back to stopping_ even when no client connects.
        if (::poll(&p, 1, 200) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

namespace {

bool readRequest(int fd) {
    std::string in;
    char buf[8192];
    size_t need = std::string::npos;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0) return false;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        in.append(buf, static_cast<size_t>(n));
        if (need == std::string::npos) {
            const size_t end = in.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            size_t length = 0;
            for (const char* name : {"Content-Length:", "content-length:"}) {
                const size_t at = in.find(name);
                if (at != std::string::npos && at < end) length = std::stoul(in.substr(at + std::strlen(name)));
            }
            // With 120 bytes before the blank line and a length of 30, the request is complete at
            // 120 + 4 + 30 = 154 bytes. Without a length header the body counts as empty.
            need = end + 4 + length;
        }
        if (in.size() >= need) return true;
    }
}

void send(int fd, int status, const std::string& body) {
    const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                              (status == 200 ? " OK" : " Internal Server Error") +
                              "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body;
    (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace

void LoopbackErp::serve(int fd) {
    // A request that could not be read whole is closed without a draw and so is missing from
    // counts().
    if (readRequest(fd)) {
        switch (pick()) {
            case Behaviour::Ok:
                send(fd, 200, R"({"status":"OK","message":"Integrado"})");
                break;
            case Behaviour::Refuse:
                send(fd, 200, R"({"status":"Erro","message":"Documento recusado pelo ERP"})");
                break;
            case Behaviour::Error500:
                send(fd, 500, "falha interna");
                break;
            case Behaviour::Malformed:
                send(fd, 200, R"({"status": "OK", "message": )");
                break;
            case Behaviour::Stall:
                // Sleeping in slices of 50 ms keeps the destructor from waiting out a whole stall.
                for (int waited = 0; waited < stallMs_ && !stopping_; waited += 50)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                break;
            case Behaviour::Drop:
                break;
        }
    }
    ::close(fd);
}

}  // namespace soak
