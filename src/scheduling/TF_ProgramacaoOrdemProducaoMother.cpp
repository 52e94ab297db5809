// The scheduling screen's mother orders: the editor it keeps for its lifetime, a new mother
// (btnOPMae), and the change and deletion of the mother on the current row.
#include <QTabWidget>
#include <QToolButton>

#include "TF_ProgramacaoOrdemProducao.h"
#include "framework/core/Guard.h"
#include "mother/TF_ProgramacaoOrdemProducaoDetalheMae.h"
#include "planner/TPlanner.h"

void TF_ProgramacaoOrdemProducao::setUpMother() {
    F_ProgramacaoOrdemProducaoDetalheMae = new TF_ProgramacaoOrdemProducaoDetalheMae(MainTable.connection(), this);
    F_ProgramacaoOrdemProducaoDetalheMae->defaults = [this] {
        // The current row's line; with an empty list, the line chosen on the screen.
        mother::MotherDefaults d;
        if (MainTable.isActive() && !MainTable.isEmpty() && MainTable.recNo() >= 0) {
            auto at = [this](const char* f) { return MainTable.fieldByName(QLatin1String(f)).value(); };
            d.line = at("ID_LINHA_PRODUCAO");
            d.lineDescription = at("DESCRICAO_LINHA");
            d.company = at("CODIGO_EMPRESA");
            d.processKind = at("TIPO_PROCESSO");
        } else {
            d.line = selectedLineValue(QStringLiteral("id_linha_producao"));
            d.lineDescription = selectedLineValue(QStringLiteral("descricao"));
            d.company = selectedLineValue(QStringLiteral("codigo_empresa"));
            d.processKind = selectedLineValue(QStringLiteral("tipo_processo"));
        }
        d.stages = selectedLineValue(QStringLiteral("possui_etapas_producao"));
        return d;
    };
    connect(btnOPMae, &QToolButton::clicked, this, fw::guardedSlot([this] { btnOPMaeClick(); }));
}

void TF_ProgramacaoOrdemProducao::btnOPMaeClick() {
    // A mother is a new record: a shortcut must not get past the right that disabled the button.
    if (NO_Insert) return;
    struct Reopen {
        TF_ProgramacaoOrdemProducao* s;
        ~Reopen() {
            fw::guarded([this] {
                s->B_LocalizaClick();
                s->DBPlanner2->refresh();
            });
        }
    } reopen{this};
    const QString kind = MainTable.isActive() && !MainTable.isEmpty() && MainTable.recNo() >= 0
                             ? MainTable.fieldByName(QStringLiteral("TIPO")).asString()
                             : MainTable.params().value(QStringLiteral("TIPO")).toString();
    F_ProgramacaoOrdemProducaoDetalheMae->novaMae(kind);
}

void TF_ProgramacaoOrdemProducao::alterMother() {
    struct Reopen {
        TF_ProgramacaoOrdemProducao* s;
        ~Reopen() {
            fw::guarded([this] { s->B_LocalizaClick(); });
        }
    } reopen{this};
    // A mother row carries the mother's number in ID_TABELA_PCP.
    F_ProgramacaoOrdemProducaoDetalheMae->alteraMae(
        MainTable.fieldByName(QStringLiteral("ID_TABELA_PCP_MAE")).asFloat(),
        MainTable.fieldByName(QStringLiteral("TIPO")).asString());
}

void TF_ProgramacaoOrdemProducao::deleteMother() {
    if (F_ProgramacaoOrdemProducaoDetalheMae->excluiMae(
            MainTable.fieldByName(QStringLiteral("ID_TABELA_PCP_MAE")).asFloat()))
        B_LocalizaClick();
    DBPlanner2->refresh();
}
