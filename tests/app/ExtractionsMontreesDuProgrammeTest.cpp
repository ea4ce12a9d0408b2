// The Cours menu's course extractions picked from a list that shows no
// course (the subjects', the teachers'): the main window goes to the course
// list, which shows what was extracted. Storing the extraction as a named
// family that holds courses asks first, with No the default, and leaves the
// family alone unless the planner answers Yes; an empty family takes it
// without a question. Choosing a named extraction changes nothing the base
// must save.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Lancement.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/resources/lists/ListeRessource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/AttenteQt.h"

namespace vt::essai {
namespace {

class ExtractionsMontreesDuProgramme : public ListeProfesseurs {
 protected:
  // The name of the display shown.
  std::string Affichage() const {
    return ecran_->AffichageCompose() ? ecran_->AffichageCompose()->GetNomComplet() : std::string();
  }
  // A display shown, its first data rows clicked (Ctrl from the second), its selection read.
  std::vector<uint32_t> Cliquer(const char* affichage, const std::vector<uint32_t>& lignes) {
    EXPECT_TRUE(ecran_->AfficherParNom(affichage)) << affichage;
    Attendre();
    EXPECT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
    auto* liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
    if (!liste) {
      ADD_FAILURE() << "no resource list on " << affichage;
      return {};
    }
    liste->Liste()->CliquerLignes(lignes);
    Attendre();
    return liste->LireSelection();
  }
  // Every course of the table, in creation order.
  static std::vector<uint32_t> TousLesCours() {
    std::vector<uint32_t> r;
    for (uint32_t rang = 1; XiCours && rang <= XiNombre(XiCours); ++rang) r.push_back(XiArticleDeRang(XiCours, rang, 0));
    return r;
  }
  static TypeCoursXi Lire(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c)) << cours;
    return c;
  }
  // The named-extraction bit of every course.
  static std::map<uint32_t, bool> Famille(uint8_t bit) {
    std::map<uint32_t, bool> r;
    for (uint32_t c : TousLesCours()) r[c] = (Lire(c).drapeauxTravail >> bit) & 1;
    return r;
  }
};

TEST_F(ExtractionsMontreesDuProgramme, CoursDUneMatiereMontresSurLaListeDesCours) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::vector<uint32_t> cours = TousLesCours();
  ASSERT_FALSE(cours.empty());
  // A subject that some courses have and others not, clicked on its row.
  uint32_t matiere = 0;
  for (uint32_t ligne = 1; ligne <= 8 && !matiere; ++ligne) {
    const std::vector<uint32_t> choisie = Cliquer("PRINCIPAL.MATIERES.LISTE", {ligne});
    if (choisie.size() != 1) continue;
    const auto siens = std::count_if(cours.begin(), cours.end(), [&](uint32_t c) { return Lire(c).matiere == choisie[0]; });
    if (siens > 0 && size_t(siens) < cours.size()) matiere = choisie[0];
  }
  ASSERT_NE(matiere, 0u) << "no subject of part of the courses in the first rows";
  Choisir(ecran_, "Cours", "Extraire les cours de la sélection");
  Attendre();
  EXPECT_EQ(Affichage(), "PRINCIPAL.COURS.LISTE");
  EXPECT_NE(dynamic_cast<TFicheListeCours2*>(AffichageListeCourant()), nullptr);
  for (uint32_t c : cours) {
    const TypeCoursXi x = Lire(c);
    if (x.parente != uint8_t(TypeParenteCours::CoursSimple)) continue;
    EXPECT_EQ(CoursExtrait(c), x.matiere == matiere) << "course " << c;
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// Each special extraction, picked on the teachers' list: the course list
// shows its result, even an empty one.
TEST_F(ExtractionsMontreesDuProgramme, ExtractionsParticulieresMontreesSurLaListeDesCours) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  for (const char* entree : {"Extraire les cours placés sur des jours fériés",
                             "Extraire les cours avec un problème de capacité", "Extraire les cours sans ressource"}) {
    SCOPED_TRACE(entree);
    ASSERT_EQ(Cliquer("PRINCIPAL.PROFESSEURS.LISTE", {1}).size(), 1u);
    ASSERT_EQ(Affichage(), "PRINCIPAL.PROFESSEURS.LISTE");
    Choisir(ecran_, "Cours", QString::fromUtf8(entree));
    Attendre();
    EXPECT_EQ(Affichage(), "PRINCIPAL.COURS.LISTE");
  }
  // Every course has a resource in this base: the list shows none.
  for (uint32_t c : TousLesCours()) EXPECT_FALSE(CoursExtrait(c)) << "course " << c;
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// Before, storing into a family that held nothing asked to replace its
// content as well.
TEST_F(ExtractionsMontreesDuProgramme, MemoriserLExtractionDemandeAvantDeRemplacer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The courses of one subject extracted: the extraction is part of the courses.
  const std::vector<uint32_t> cours = TousLesCours();
  ASSERT_EQ(Cliquer("PRINCIPAL.MATIERES.LISTE", {1}).size(), 1u);
  Choisir(ecran_, "Cours", "Extraire les cours de la sélection");
  Attendre();
  const auto extraits = std::count_if(cours.begin(), cours.end(), [](uint32_t c) { return CoursExtrait(c); });
  ASSERT_GT(extraits, 0);
  ASSERT_TRUE(ExtractionNommeeVide(1)) << "the base's family 1 holds nothing";

  // Family 1 holds nothing: it takes the extraction, nobody asked.
  messages.clear();
  ChoisirDans(ecran_, "Cours", "Mémoriser l'extraction", "Famille 1");
  Attendre(300);
  EXPECT_TRUE(messages.empty()) << messages.front();
  for (uint32_t c : cours) EXPECT_EQ(Famille(1)[c], CoursExtrait(c)) << "course " << c;
  // Another subject's courses extracted, to be stored over it.
  ASSERT_EQ(Cliquer("PRINCIPAL.MATIERES.LISTE", {2}).size(), 1u);
  Choisir(ecran_, "Cours", "Extraire les cours de la sélection");
  Attendre();
  const std::map<uint32_t, bool> avant = Famille(1);
  ASSERT_TRUE(std::any_of(cours.begin(), cours.end(), [&](uint32_t c) { return avant.at(c) != CoursExtrait(c); }))
      << "the second extraction differs from the family";

  // The box answered as the planner answers it: Return (its default), then Yes.
  pilote_.stop();
  QString reponse;
  QTimer repondeur;
  repondeur.setInterval(20);
  QObject::connect(&repondeur, &QTimer::timeout, [&] {
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(QApplication::activeModalWidget());
    if (!boite) return;
    messages.push_back(boite->LabelTexte()->text().toStdString());
    if (reponse.isEmpty()) return QTest::keyClick(boite, Qt::Key_Return);
    for (TKvdSpeedButton* b : boite->Boutons())
      if (b->Caption().remove('&').trimmed() == reponse) return QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  });
  repondeur.start();
  const std::string question = "Voulez-vous remplacer le contenu de l'extraction 1 par l'extraction courante ?";

  ChoisirDans(ecran_, "Cours", "Mémoriser l'extraction", "Famille 1");
  VT_ATTENDRE_VRAI(!messages.empty() && !QApplication::activeModalWidget(), 5000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], question);
  EXPECT_EQ(Famille(1), avant) << "Return took the default, No: the family is unchanged";

  messages.clear();
  reponse = "Oui";
  ChoisirDans(ecran_, "Cours", "Mémoriser l'extraction", "Famille 1");
  VT_ATTENDRE_VRAI(!messages.empty() && !QApplication::activeModalWidget(), 5000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], question);
  for (uint32_t c : cours) EXPECT_EQ(Famille(1)[c], CoursExtrait(c)) << "course " << c;
  // The closing's own questions to the fixture's pilot again.
  repondeur.stop();
  pilote_.start();
  ecran_->close();
}

// Before, a named extraction chosen from the menu marked the base changed,
// and quitting asked to save it: closing the window now only asks whether to
// leave, as it does for a base with nothing to save.
TEST_F(ExtractionsMontreesDuProgramme, ChoisirUneExtractionNeDemandePasDEnregistrer) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TNetSessionDeTravail* session = NetBaseApplication(0)->SessionDeTravail();
  session->MarquerEnregistre();
  messages.clear();
  for (const char* famille : {"Famille 1", "Famille 2", "Cours dépositionnés"}) {
    SCOPED_TRACE(famille);
    ChoisirDans(ecran_, "Cours", "Choisir une extraction", QString::fromUtf8(famille));
    Attendre(300);
    EXPECT_FALSE(session->EstModifie());
  }
  ecran_->close();
  Attendre(300);
  EXPECT_EQ(messages, std::vector<std::string>{SupConstVoulezVousVraimentQuitter.Texte()});
}

}  // namespace
}  // namespace vt::essai
