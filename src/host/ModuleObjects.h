#pragma once
// The module-wide objects: created once when the library is loaded, reached by
// every screen through these variables, and freed by LibExit in creation order
// (each variable is cleared before its object goes).

class TDataModule_Library;
class QDialog;

// The lookup dialogs and the error dialog are QDialog-derived; their own
// classes hang them here once they exist.
extern QDialog* F_PesquisaGlobal;
extern QDialog* F_PesquisaGlobal2;
extern QDialog* F_PesquisaGlobal5;
extern QDialog* F_PesquisaGlobal5Report;
extern QDialog* F_Erro;
extern TDataModule_Library* DataModule_Library;
