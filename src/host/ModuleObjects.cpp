#include "ModuleObjects.h"

// The objects themselves are made and freed by the module's start-up and exit; every
// screen reads them through these variables.
QDialog* F_PesquisaGlobal = nullptr;
QDialog* F_PesquisaGlobal2 = nullptr;
QDialog* F_PesquisaGlobal5 = nullptr;
QDialog* F_PesquisaGlobal5Report = nullptr;
QDialog* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;
