/*
 * Ties the shared connection to its session setup and loads the grid texts during construction.
 * The setup is registered as a callback on Database1, which passes it the connection to prepare:
 * first the role, then the NLS parameters, then the company. Callers afterwards fetch the
 * connection through database().
 */
#include "TDataModule_Library.h"

#include "db/Error.h"

TDataModule_Library::TDataModule_Library(QObject* parent, const QString& gridTextFile) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main.setObjectName(QStringLiteral("siLangDispatcher_Main"));
    // The callback captures this, so it is usable only while the module lives.
    Database1.afterConnect = [this](db::Connection& c) { Database1AfterConnect(c); };
    DataModuleCreate(gridTextFile);
}

TDataModule_Library::~TDataModule_Library() { Database1.close(); }

void TDataModule_Library::DataModuleCreate(const QString& gridTextFile) { cxLocalizer.loadIfPresent(gridTextFile); }

db::Connection& TDataModule_Library::database(const QString& alias) {
    if (!Database1.matchesAlias(alias))
        throw db::Error(db::state::kConnection, "unknown database alias: " + alias.toStdString());
    return Database1.connection();
}

void TDataModule_Library::Database1AfterConnect(db::Connection& sender) {
    // The login roles are members of the application role; on PostgreSQL a
    // plain SET ROLE stands in for the ERP's password-protected role.
    sender.exec(QStringLiteral("SET ROLE \"TAVIX_USER\""));
    sender.exec(sender.dialect().callProcedure(QStringLiteral("TAVIX.SET_NLS_PARAMETERS"), {}));
    // The company comes from the connection parameters, which SetEmpresa does not change, so
    // running this setup again selects the default company once more.
    sender.exec(
        sender.dialect().callProcedure(QStringLiteral("TAVIX.PKG_TAVIX.SET_EMPRESA"), {QStringLiteral("empresa")}),
        {{QStringLiteral("empresa"), Database1.params().defaultCompany()}});
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    auto& c = database();
    c.exec(c.dialect().callProcedure(QStringLiteral("TAVIX.PKG_TAVIX.SET_EMPRESA"), {QStringLiteral("empresa")}),
           {{QStringLiteral("empresa"), codigo_empresa}});
}
