#pragma once
// The session data module: the shared connection Database1, the language
// dispatcher every form's translations follow, and the grid texts.

#include <QObject>
#include <QString>

#include "GridLocalizer.h"
#include "LangDispatcher.h"
#include "TDatabase.h"

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // Runs DataModuleCreate: throws when a grid translation file exists but cannot be read.
    explicit TDataModule_Library(QObject* parent = nullptr,
                                 const QString& gridTextFile = host::GridLocalizer::defaultPath());
    ~TDataModule_Library() override;

    host::TDatabase Database1;
    host::LangDispatcher siLangDispatcher_Main;
    host::GridLocalizer cxLocalizer;

    // The connection a query names by alias ("Data_Base" in any case).
    db::Connection& database(const QString& alias = QStringLiteral("Data_Base"));

    void Database1AfterConnect(db::Connection& sender);
    // Makes `codigo_empresa` the current company of the database session.
    void SetEmpresa(double codigo_empresa);

private:
    void DataModuleCreate(const QString& gridTextFile);
};
