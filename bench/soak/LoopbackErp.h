#pragma once
// An external ERP on loopback that misbehaves on purpose: each request is answered OK,
// refused, with a 500, with malformed JSON, stalled past the client's timeout, or dropped
// without an answer, at the rates the run sets. Plain sockets, so that every failure is
// exactly the one asked for.

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace soak {

enum class Behaviour { Ok, Refuse, Error500, Malformed, Stall, Drop };
const char* behaviourName(Behaviour b);

struct ErpRates {
    double refuse = 0.05;
    double error500 = 0.03;
    double malformed = 0.03;
    double stall = 0.02;
    double drop = 0.02;
};

class LoopbackErp {
public:
    LoopbackErp(ErpRates rates, int stallMs, unsigned seed);
    ~LoopbackErp();
    LoopbackErp(const LoopbackErp&) = delete;
    LoopbackErp& operator=(const LoopbackErp&) = delete;

    int port() const { return port_; }
    std::map<Behaviour, long> counts() const;

private:
    void acceptLoop();
    void serve(int fd);
    Behaviour pick();

    ErpRates rates_;
    int stallMs_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::mt19937 rng_;
    std::map<Behaviour, long> counts_;
    std::vector<std::thread> workers_;
};

}  // namespace soak
