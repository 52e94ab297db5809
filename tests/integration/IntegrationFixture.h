#pragma once
// A suite database with the integration console pointing at the loopback ERP,
// the module's shared connection (an ERP login with the application role) and
// the parameters a TConexao opens its own session with.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeErpServer.h"
#include "HttpClient.h"
#include "db/SessionParams.h"
#include "TestDatabase.h"
#include "db/Connection.h"

namespace testsupport {

class IntegrationFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Short timeouts: a server that never answers costs the suite one second.
    static integration::HttpSettings testHttp();
    db::SessionParams sessionParams() const;
    // Registers API 1 "BrevantoWebhooks" with the server's URL (trailing "/"
    // included) and the resources OrdemProducao (service "webhook/ordem-producao")
    // and Reclassificacao (service "webhook/reclassificacao").
    void registerConsole(const std::string& baseUrl);

    // Superuser statement for fixtures.
    void sql(const std::string& statement);
    std::string scalar(const std::string& statement);
    int logCount();

    std::unique_ptr<FakeErpServer> server;
    PgConnPtr super;
    std::unique_ptr<db::Connection> shared;
};

}  // namespace testsupport
