#pragma once
#include <QDateTime>
#include <memory>

class TF_ProgramacaoOrdemProducao;

namespace host {

// Shows the scheduling screen. A modal call first compares the server's
// clock with the workstation's and refuses to open when they are more than
// three hours apart; it frees the form afterwards. A modeless call shows the
// form and returns at once; the form lives until it is closed or the module exits.
void ShowSchedulingForm(std::unique_ptr<TF_ProgramacaoOrdemProducao> form, bool modal);

// The clock rule: true when the two instants are at most 0.125 day apart.
bool clocksAgree(const QDateTime& server, const QDateTime& local);

}  // namespace host
