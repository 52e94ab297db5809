#include "Module.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <cstdio>
#include <memory>
#include <vector>

#include "ModuleObjects.h"
#include "ShowSchedulingForm.h"
#include "TDataModule_Library.h"
#include "TF_ConsumoInsumosOrdemProducao.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "TOrdem_Producao.h"
#include "TReclassificacao.h"
#include "U_TAVIX.h"
#include "core/ConsumptionEntry.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/ReadOnlyLook.h"
#include "framework/errors/TF_Erro.h"
#include "framework/forms/TF_EntryGrid5.h"
#include "framework/preview/TF_Listagem5.h"
#include "framework/report/ReportEnvironment.h"
#include "lifecycle/Webhooks.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace host {
namespace {

struct Runtime {
    // argv must outlive the application object.
    int argc = 1;
    char arg0[16] = "planning";
    char* argv[2] = {arg0, nullptr};
    std::unique_ptr<QApplication> ownApp;
    // Module-wide objects in creation order; LibExit frees them in this order.
    std::unique_ptr<QDialog> pesquisaGlobal, pesquisaGlobal2, pesquisaGlobal5, pesquisaGlobal5Report, erro;
    std::unique_ptr<TDataModule_Library> dataModule;
    std::vector<QPointer<QWidget>> modeless;
    QString startUpError;
    bool started = false;
};

Runtime& rt() {
    static Runtime r;
    return r;
}

// The browse screens' print button: the listing of the grid the screen prints, laid out
// by the kind of grid it is (a banded view leaves its hidden columns out), previewed.
void printListing(QWidget* screen, QAbstractItemView* grid, const QString& title) {
    auto* view = qobject_cast<QTableView*>(grid);
    if (!view) return;
    auto kind = TF_Listagem5::GridKind::Grid;
    if (auto* browse = qobject_cast<TF_EntryGrid5*>(screen); browse && grid != browse->Grid) {
        if (grid == browse->cxGridTV)
            kind = TF_Listagem5::GridKind::TableView;
        else if (grid == browse->cxGridBandTV)
            kind = TF_Listagem5::GridKind::BandedView;
    }
    TF_Listagem5 listing;
    listing.CriaRelatorio(view, kind);
    listing.setTitle(title);
    listing.preview(screen);
}

}  // namespace

QString shortDateFormat() { return QStringLiteral("dd/MM/yyyy"); }

bool Module::startUp() {
    auto& r = rt();
    if (r.started) return true;
    try {
        if (!QCoreApplication::instance()) {
            r.ownApp = std::make_unique<QApplication>(r.argc, r.argv);
        } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            throw std::runtime_error("the host's application object cannot show windows");
        }
        // The four lookup dialogs and the error dialog come first; their classes
        // attach themselves here as they are built. Then the data module.
        // The lookups reach "Data_Base" when they open, after DBSync has handed the session over.
        const TF_PesquisaGlobal5::ConnectionProvider dataBaseOf = []() -> db::Connection* {
            return DataModule_Library ? &dataBase() : nullptr;
        };
        // Creating any browse screen turns the audit log on.
        TF_EntryGrid5::setCreationHook([] { SetAuditFlag(true); });
        TF_EntryGrid5::setListingPrinter(printListing);
        r.pesquisaGlobal = std::make_unique<TF_PesquisaGlobal>(dataBaseOf);
        r.pesquisaGlobal2 = std::make_unique<TF_PesquisaGlobal2>(dataBaseOf);
        r.pesquisaGlobal5 = std::make_unique<TF_PesquisaGlobal5>(dataBaseOf);
        r.pesquisaGlobal5Report = std::make_unique<TF_PesquisaGlobal5Report>(dataBaseOf);
        F_PesquisaGlobal = r.pesquisaGlobal.get();
        F_PesquisaGlobal2 = r.pesquisaGlobal2.get();
        F_PesquisaGlobal5 = r.pesquisaGlobal5.get();
        F_PesquisaGlobal5Report = r.pesquisaGlobal5Report.get();
        r.erro = std::make_unique<TF_Erro>();
        F_Erro = r.erro.get();
        // The printed pieces and the error dialog reach the session through this.
        fw::ReportEnvironment env;
        env.connection = []() -> db::Connection* {
            try {
                return DataModule_Library ? &dataBase() : nullptr;
            } catch (...) {
                return nullptr;
            }
        };
        env.companyLogo = [] { return GetCompanyLogo(); };
        env.currentCompanyName = [] { return GetCompanyName(GetCurrentCompany().toDouble()); };
        env.serverDateTime = [] { return GetServerDateTime(); };
        fw::setReportEnvironment(std::move(env));
        r.dataModule = std::make_unique<TDataModule_Library>();
        DataModule_Library = r.dataModule.get();
        // Closing and reopening post the two webhooks on the shared session's server, each
        // data module made for the call and freed after it.
        lifecycle::WebhookPoster poster;
        poster.postOrder = [](double id, const QString& operation) {
            integration::TOrdem_Producao wh(dataBase(), DataModule_Library->Database1.params());
            return QString::fromStdString(
                wh.Post_Ordem_Producao(QString::number(id, 'f', 0).toStdString(), operation.toStdString(), "N"));
        };
        poster.postReclassification = [](double id, const QString& operation, const QString& kind) {
            integration::TReclassificacao wh(dataBase(), DataModule_Library->Database1.params());
            return QString::fromStdString(wh.Post_Reclassificacao(QString::number(id, 'f', 0).toStdString(),
                                                                  operation.toStdString(), kind.toStdString(), "N"));
        };
        lifecycle::installWebhookPoster(std::move(poster));
        // The scheduling screen and the order editor reach the consumption of inputs through
        // this: the list is made for the call, opens the detail and is freed.
        consumption::installConsumptionScreens([](QWidget* parent, const consumption::ConsumptionCall& call) {
            TF_ConsumoInsumosOrdemProducao list(dataBase(), parent);
            list.ExibeConsumoDentroOP(call.orderId, call.line, call.endingId, call.from, call.to);
        });
        // Every screen draws its read-only fields alike, whatever made them read-only.
        fw::installReadOnlyLook();
        // Dates the module turns into text read "dd/mm/yyyy", whatever the workstation's locale.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        r.started = true;
    } catch (const std::exception& e) {
        r.startUpError = QString::fromUtf8(e.what());
        std::fprintf(stderr, "planning: start-up failed: %s\n", e.what());
    }
    return r.started;
}

QString Module::startUpError() { return rt().startUpError; }
bool Module::started() { return rt().started; }
bool Module::ownsApplication() { return rt().ownApp != nullptr; }

void Module::DBSync(PGconn* handle) {
    // From here on, every error that reaches the module's event loop is shown
    // by the error dialog (a plain error box until that dialog exists).
    fw::setErrorHandler([](const std::exception_ptr& error) {
        if (auto* dialog = qobject_cast<TF_Erro*>(F_Erro))
            dialog->Translate(error);
        else
            fw::Messages::error(fw::errorText(error));
    });
    auto& db = DataModule_Library->Database1;
    db.close();
    db.adopt(handle);
    const QString text = ReadHostSessionParams();
    db.close();  // lets go of the handle without closing the host's session
    db.setParams(db::SessionParams::fromText(text.toStdString()));
    db.adopt(handle);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(db.params().language());
}

void Module::Ex_F_ProgramacaoOrdemProducao(bool modal) {
    auto form = std::make_unique<TF_ProgramacaoOrdemProducao>();
    F_ProgramacaoOrdemProducao = form.get();
    ShowSchedulingForm(std::move(form), modal);
}

void Module::trackModeless(QWidget* window) {
    auto& list = rt().modeless;
    std::erase_if(list, [](const QPointer<QWidget>& p) { return p.isNull(); });
    list.emplace_back(window);
}

void Module::LibExit() {
    auto& r = rt();
    // Modeless screens the user left open go first: they use the objects below.
    for (auto& w : r.modeless) delete w.data();
    r.modeless.clear();
    F_PesquisaGlobal = nullptr;
    r.pesquisaGlobal.reset();
    F_PesquisaGlobal2 = nullptr;
    r.pesquisaGlobal2.reset();
    F_PesquisaGlobal5 = nullptr;
    r.pesquisaGlobal5.reset();
    F_PesquisaGlobal5Report = nullptr;
    r.pesquisaGlobal5Report.reset();
    F_Erro = nullptr;
    r.erro.reset();
    DataModule_Library = nullptr;
    r.dataModule.reset();
    fw::setErrorHandler({});
    fw::setReportEnvironment({});
    consumption::installConsumptionScreens({});
    TF_EntryGrid5::setListingPrinter({});
    r.ownApp.reset();
    r.started = false;
}

}  // namespace host
