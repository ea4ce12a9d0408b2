// "Dossier de publication..." of the "Fichier" menu, the site moved to a
// folder where the planner keeps pages of his own: the question whether to
// copy the published pages there, answered with Return as a planner accepts
// what a box offers, leaves his pages as they were.
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "publishing/site/PagesWeb.h"
#include "publishing/site/RepertoireDestination.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

using DossierDePublicationALaSouris = ListeProfesseurs;

std::string Contenu(const std::string& chemin) {
  std::ifstream lu(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(lu), {});
}

// The copy would write the published root page and style sheet over the
// planner's same-named files: Return takes "Non", nothing is written, and
// the new folder is the site's all the same, as chosen.
TEST_F(DossierDePublicationALaSouris, EntreeALaQuestionDeCopieNEcrasePasLesPagesDuDossier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::string index = Chemin("site/index.htm"), nouvelle = Chemin("ailleurs/index.htm");
  fs::create_directories(Chemin("site"));
  fs::create_directories(Chemin("ailleurs"));
  std::ofstream(index) << "racine publiee";
  std::ofstream(Chemin("site/style.css")) << "style publie";
  std::ofstream(nouvelle) << "page du planificateur";
  std::ofstream(Chemin("ailleurs/style.css")) << "style du planificateur";
  ServiceParametresConfiguration()->ModifierFichierRacineHTML(index);
  const TFicheRepertoireDestination::TDialogues avant = TFicheRepertoireDestination::Dialogues();
  // The save dialog answers with a page of the other folder.
  TFicheRepertoireDestination::Dialogues().ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = nouvelle;
    return true;
  };
  RepondreParTouche(Qt::Key_Return);
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheRepertoireDestination*>(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->BtnModifier()->isEnabled());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      f->BtnModifier()->mapTo(f, f->BtnModifier()->rect().center()));
    VT_ATTENDRE_EGAL(CheminIndexSite(), nouvelle, 10000);
    f->reject();
  }});
  Choisir(ecran_, "CmdDossierPublication");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  TFicheRepertoireDestination::Dialogues() = avant;
  RepondreParTouche(0);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], EcrParametrePreferenceDossierHTMLVoulezVousCopier.Texte());
  EXPECT_EQ(Contenu(nouvelle), "page du planificateur");
  EXPECT_EQ(Contenu(Chemin("ailleurs/style.css")), "style du planificateur");
  EXPECT_EQ(CheminIndexSite(), nouvelle);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
