// The framework's dialogs speak the session's language: the module-wide ones (error
// dialog, lookup) follow a switch, the ones made later are made in it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QXmlStreamReader>

#include "HostFixture.h"
#include "ModuleObjects.h"
#include "TDataModule_Library.h"
#include "U_TAVIX.h"
#include "framework/errors/TF_Erro.h"
#include "framework/export/GridExport.h"
#include "framework/forms/TF_EntryGrid5.h"
#include "framework/forms/TF_FiltroGlobal2.h"
#include "framework/forms/TFilter5.h"
#include "framework/preview/TF_Listagem5.h"
#include "framework/preview/TF_Preview.h"
#include "lookup/TF_PesquisaMultiplaSelecao5.h"

using namespace hosttest;

namespace {

// One row of wanted texts for a language. The rows at the end fill it by position, and since the
// fields after language are all QStrings, a text added or moved in one place only still compiles
// and is then compared with the wrong widget.
struct Expected {
    int language;
    QString erroTitle, erroCopy, pesquisaTitle, selecionarTudo, filtroTitle, criterio, cancela, previewExit,
        listingIssued, exportRefused, browseNewHint;
};

// Finds a label by its object name among the widget's descendants. A missing label gives an empty
// text, which shows up as a mismatch with the wanted caption instead of a null pointer.
QString labelOf(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QString();
}

class DialogLanguage : public ModuleTest, public ::testing::WithParamInterface<Expected> {
protected:
    // The active language belongs to the shared DataModule_Library and outlasts the test, so it
    // goes back to 1, the Portuguese row.
    void TearDown() override { DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1); }
};

TEST_P(DialogLanguage, CaptionsHintsAndMessages) {
    const Expected& x = GetParam();
    // Has to come before the local dialogs below are built. F_Erro and F_PesquisaGlobal5 are not
    // created here, so for them the same call has to change texts that are already set.
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(x.language);

    auto* erro = qobject_cast<TF_Erro*>(F_Erro);
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->windowTitle(), x.erroTitle);
    EXPECT_EQ(erro->Copiarinformaestcnicas1->text(), x.erroCopy);
    EXPECT_EQ(F_PesquisaGlobal5->windowTitle(), x.pesquisaTitle);

    TF_PesquisaMultiplaSelecao5 multi([] { return &host::dataBase(); });
    EXPECT_EQ(multi.B_SelecionarTudo->text(), x.selecionarTudo);
    TF_FiltroGlobal2 filtro;
    EXPECT_EQ(filtro.windowTitle(), x.filtroTitle);
    EXPECT_EQ(labelOf(&filtro, "Label5"), x.criterio);
    EXPECT_EQ(filtro.B_Cancela->text(), x.cancela);
    TFilter5 okCancel;
    EXPECT_EQ(okCancel.SpeedButton1->text(), x.cancela);
    TF_Preview preview;
    EXPECT_EQ(preview.B_Sair->toolTip(), x.previewExit);
    TF_Listagem5 listing;
    EXPECT_EQ(listing.report().pageFooter.find(QStringLiteral("QRLabel5"))->text, x.listingIssued);
    try {
        // With a null grid the wanted outcome is still the translated refusal, so the extension
        // has to be judged before the grid is used.
        fw::exportGridToFile(nullptr, QStringLiteral("/tmp/nada.csv"));
        ADD_FAILURE() << "a .csv was accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), x.exportRefused);
    }
    TF_EntryGrid5 browse(&host::dataBase());
    EXPECT_EQ(browse.B_Novo->toolTip(), x.browseNewHint);
}

// The generator at the end names each run after its language number, as in
// Languages/DialogLanguage.CaptionsHintsAndMessages/3. GoogleTest needs unique names, so a
// language can have one row only.
INSTANTIATE_TEST_SUITE_P(
    Languages, DialogLanguage,
    ::testing::Values(Expected{1, "Mensagem", "Copiar informações técnicas", "Pesquisa ", "Selecionar &Tudo", "Filtro",
                               "Critério de Seleção", "&Cancela", "Fechar a janela",
                               "Emissão:", "Extensão de arquivo não suportada!", "Cria um novo registro"},
                      Expected{2, "Mensaje", "Copiar información técnica", "Búsqueda ", "Seleccionar &Todo", "Filtro",
                               "Criterio de Selección", "&Cancelar", "Cerrar la ventana",
                               "Emisión:", "¡Extensión de archivo no soportada!", "Crea un nuevo registro"},
                      Expected{3, "Message", "Copy technical information", "Search ", "Select &All", "Filter",
                               "Selection Criteria", "&Cancel", "Close the window",
                               "Issued:", "File extension not supported!", "Creates a new record"}),
    [](const auto& info) { return std::to_string(info.param.language); });

// Every entry of the translation files is finished and says something: Qt shows an
// unfinished or empty translation as the Portuguese source.
TEST(TranslationFiles, EveryEntryIsFinishedAndNotEmpty) {
    for (const char* name : {"planning_es.ts", "planning_en.ts"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(PLANNING_SOURCE_DIR "/translations/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context, source;
        int entries = 0;
        // atEnd is also true after a parse error, so a broken file just ends the loop early;
        // hasError after the loop tells this apart from a real end.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++entries;
                // Read before readElementText, which moves the reader on to the closing tag, where
                // the attributes are gone.
                const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                const QString text = xml.readElementText();
                EXPECT_FALSE(unfinished) << context.toStdString() << ": " << source.toStdString();
                EXPECT_FALSE(text.isEmpty()) << context.toStdString() << ": " << source.toStdString();
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Without this a file with no translation element would pass, as the checks in the loop
        // would not have run.
        EXPECT_GT(entries, 0);
    }
}

}  // namespace
