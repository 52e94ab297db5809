/*
 * Starts the module once per test process and shares two connections among the suites: a superuser
 * one for set-up and checks, and the planner's session that the module adopts. The global
 * environment opens the first, adds the companies and user rights the tests need and starts the
 * module; the first suite to run then opens the planner's session and passes it to DBSync.
 * Shutdown goes the other way, with the module leaving before either connection closes.
 */
#include "HostFixture.h"

#include "Module.h"
#include "ModuleObjects.h"
#include "TDataModule_Library.h"

namespace hosttest {
namespace {

// Returned by reference so the environment can fill and reset it. It is null before SetUp and
// after TearDown.
testsupport::PgConnPtr& adminConn() {
    static testsupport::PgConnPtr c;
    return c;
}
testsupport::PgConnPtr& hostConnPtr() {
    static testsupport::PgConnPtr c;
    return c;
}

// The module starts once per process, like a library loaded once.
class ModuleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        auto& db = testsupport::TestDatabase::instance();
        adminConn() = db.connectSuper();
        // What these tests need of the plant, whatever the demo holds.
        testsupport::exec(adminConn().get(),
                          "insert into tavix_fis.empresa (codigo_empresa, razao_social) values "
                          "(1, 'Frigorífico Demo'), (2, 'Frigorífico Filial') on conflict do nothing");
        // Pairs each of the three users with both companies, six rows in all. Pairs already
        // present are skipped.
        testsupport::exec(adminConn().get(),
                          "insert into tavix.empresa_usuario (usuario, codigo_empresa) "
                          "select u, e from unnest(array['PLANEJADOR','SUPERVISOR','CONSULTA']) u, "
                          "unnest(array[1,2]) e on conflict do nothing");
        ASSERT_TRUE(host::Module::startUp()) << host::Module::startUpError().toStdString();
    }
    void TearDown() override {
        // The module was given a raw pointer to the host's connection, so it must finish before
        // that connection is closed.
        host::Module::LibExit();
        hostConnPtr().reset();
        adminConn().reset();
    }
};
// Registers the environment during static initialization, before the tests run. The framework
// takes ownership, so nothing here deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);

}  // namespace

std::vector<SessionRow> standardRows(const std::string& user, const QString& language, const QString& company) {
    auto& db = testsupport::TestDatabase::instance();
    auto cl = testsupport::cluster();
    // The host goes in the query part and not before the database name, so a socket directory
    // works as well as a host name.
    const QString uri =
        QStringLiteral("postgresql:///%1?host=%2&port=%3")
            .arg(QString::fromStdString(db.name()), QString::fromStdString(cl.host), QString::fromStdString(cl.port));
    return {{QStringLiteral("*BDE*SERVER NAME"), uri, 1},
            {QStringLiteral("*BDE*USER NAME"), QString::fromStdString(user), 2},
            {QStringLiteral("*BDE*PASSWORD"), QString::fromStdString(testsupport::passwordOf(user)), 3},
            {QStringLiteral("*BDE*DEFAULT COMPANY"), company, 4},
            {QStringLiteral("*BDE*LANGUAGE"), language, 5}};
}

testsupport::PgConnPtr hostSession(const std::string& user, const std::vector<SessionRow>& rows, const char* company) {
    auto c = testsupport::TestDatabase::instance().connectAs(user);
    // The role, the language settings and the company are set before the session rows are written.
    testsupport::exec(c.get(), "set role \"TAVIX_USER\"");
    testsupport::exec(c.get(), "call tavix.set_nls_parameters()");
    auto r = testsupport::execParams(c.get(), "call pkg_tavix.set_empresa($1::numeric)", {company});
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(c.get()));
    for (const auto& row : rows) {
        // Named strings keep the c_str() pointers valid during the call.
        const std::string n = row.name.toStdString(), v = row.value.toStdString(), o = std::to_string(row.order);
        auto ins = testsupport::execParams(
            c.get(), "insert into tavix.tavix_session (name, c_value, n_value) values ($1, $2, $3)",
            {n.c_str(), v.c_str(), o.c_str()});
        if (PQresultStatus(ins.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(c.get()));
    }
    return c;
}

void ModuleTest::SetUpTestSuite() {
    // This runs for every suite derived from ModuleTest, but the session is opened and handed over
    // once.
    if (!hostConnPtr()) {
        hostConnPtr() = hostSession("PLANEJADOR", standardRows("PLANEJADOR"));
        host::Module::DBSync(hostConnPtr().get());
    }
}

// Nothing is closed here, because later suites use the same session; the environment's TearDown
// ends it.
void ModuleTest::TearDownTestSuite() {}

PGconn* ModuleTest::admin() { return adminConn().get(); }
PGconn* ModuleTest::hostConn() { return hostConnPtr().get(); }

}  // namespace hosttest
