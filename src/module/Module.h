#pragma once
// The module's life: start-up when the library is loaded, the three exports,
// and the release of everything in LibExit.

#include <QString>

class QWidget;
class TF_ProgramacaoOrdemProducao;
typedef struct pg_conn PGconn;

namespace host {

class Module {
public:
    // Library start-up: the module's own application object when the host has
    // none, the module-wide objects in their order, the short date format.
    // Returns false (and keeps the reason) when it failed.
    static bool startUp();
    static QString startUpError();
    static bool started();

    static void DBSync(PGconn* handle);
    static void Ex_F_ProgramacaoOrdemProducao(bool modal);
    static void LibExit();

    // A modeless screen stays alive until it is closed or the module exits.
    static void trackModeless(QWidget* window);
    // Whether the module made its own application object (the host had none).
    static bool ownsApplication();
};

// Process-wide short date format of the module.
QString shortDateFormat();

}  // namespace host
