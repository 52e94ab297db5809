#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "FakeErpServer.h"
#include "HttpClient.h"

using namespace integration;
using testsupport::Answer;
using testsupport::FakeErpServer;

namespace {

HttpSettings loopbackSettings() {
    HttpSettings s;
    s.allowPlainHttp = true;
    s.connectTimeout = std::chrono::milliseconds(2000);
    s.totalTimeout = std::chrono::milliseconds(1500);
    return s;
}

HttpRequest post(const std::string& url) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.body = R"({"a":1})";
    r.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    return r;
}

}  // namespace

TEST(HttpClient, SendsBodyHeadersAndBasicCredentials) {
    FakeErpServer server;
    HttpClient client(loopbackSettings());
    auto req = post(server.baseUrl() + "/api/op");
    req.user = "integra";
    req.password = "s3cr3t";
    auto res = client.send(req);
    EXPECT_EQ(res.status, 200);
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/api/op");
    EXPECT_EQ(got[0].body, R"({"a":1})");
    EXPECT_EQ(got[0].header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(got[0].header("Authorization"), "Basic aW50ZWdyYTpzM2NyM3Q=");
}

TEST(HttpClient, DeleteCarriesTheBodyToo) {
    FakeErpServer server;
    HttpClient client(loopbackSettings());
    auto req = post(server.baseUrl() + "/x");
    req.method = "DELETE";
    client.send(req);
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "DELETE");
    EXPECT_EQ(got[0].body, R"({"a":1})");
}

TEST(HttpClient, ErrorStatusesAreAnswersNotExceptions) {
    FakeErpServer server;
    server.answer({.status = 403, .body = ""});
    HttpClient client(loopbackSettings());
    auto res = client.send(post(server.baseUrl() + "/x"));
    EXPECT_EQ(res.status, 403);
    EXPECT_EQ(res.body, "");
    EXPECT_EQ(res.reason, "Forbidden");
}

TEST(HttpClient, RedirectsAreNotFollowed) {
    FakeErpServer server;
    server.answer({.status = 302, .body = "moved"});
    HttpClient client(loopbackSettings());
    auto res = client.send(post(server.baseUrl() + "/x"));
    EXPECT_EQ(res.status, 302);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpClient, RefusedConnectionIsReportedAs10061) {
    HttpClient client(loopbackSettings());
    try {
        client.send(post("http://127.0.0.1:" + std::to_string(FakeErpServer::closedPort()) + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Refused);
        EXPECT_EQ(std::string(e.what()).substr(15, 5), "10061");
    }
}

TEST(HttpClient, AServerThatNeverAnswersTimesOut) {
    FakeErpServer server;
    server.answer({.hang = true});
    HttpClient client(loopbackSettings());
    auto start = std::chrono::steady_clock::now();
    try {
        client.send(post(server.baseUrl() + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Timeout);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(HttpClient, AnswersAboveTheCapAreRefused) {
    FakeErpServer server;
    server.answer({.status = 200, .body = std::string(5000, 'x')});
    auto s = loopbackSettings();
    s.maxAnswerBytes = 1000;
    HttpClient client(s);
    try {
        client.send(post(server.baseUrl() + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::TooLarge);
    }
}

TEST(HttpClient, PlainHttpNeedsTheDeploymentSetting) {
    FakeErpServer server;
    HttpSettings s;  // defaults: https only
    HttpClient client(s);
    try {
        client.send(post(server.baseUrl() + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::PlainHttpRefused);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpClient, MessagesNeverShowCredentialsOfTheUrl) {
    EXPECT_EQ(redactUrl("https://u:pw@erp.example/x@y"), "https://erp.example/x@y");
    EXPECT_EQ(redactUrl("https://erp.example/a"), "https://erp.example/a");
    EXPECT_EQ(redactUrl("https://erp.example/a?token=abc#x"), "https://erp.example/a?...");
    EXPECT_EQ(redactUrl("https://u:p@erp.example?token=a@b"), "https://erp.example?...");
    HttpClient client(loopbackSettings());
    try {
        client.send(post("http://bob:hunter2@127.0.0.1:" + std::to_string(FakeErpServer::closedPort()) + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos) << e.what();
    }
}

class HttpsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() / ("erp-tls-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        files_ = testsupport::makeSelfSignedCertificate(dir_.string());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
    static inline std::filesystem::path dir_;
    static inline std::pair<std::string, std::string> files_;
};

TEST_F(HttpsTest, AnUntrustedCertificateIsRefused) {
    FakeErpServer server(files_.first, files_.second);
    HttpSettings s;
    s.totalTimeout = std::chrono::milliseconds(5000);
    HttpClient client(s);
    try {
        client.send(post(server.baseUrl() + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Tls) << e.what();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpsTest, ATrustedCertificateWorksAndTheHostNameIsChecked) {
    FakeErpServer server(files_.first, files_.second);
    HttpSettings s;
    s.totalTimeout = std::chrono::milliseconds(5000);
    s.caFile = files_.first;
    HttpClient client(s);
    EXPECT_EQ(client.send(post(server.localhostUrl() + "/x")).status, 200);
    // Same server and trusted certificate, reached under an address the certificate does not name.
    try {
        client.send(post(server.baseUrl() + "/x"));
        FAIL() << "no exception";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Tls) << e.what();
    }
    EXPECT_EQ(server.requests().size(), 1u);
}
