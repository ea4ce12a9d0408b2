// Two entries of the main menu that once left the planner without a word
// after a click on a row: the extraction of the over-occupied resources
// away from an occupation display, and the family given to the subjects of
// the subjects' list.

#include <algorithm>
#include <set>

#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/MarquesRessources.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/selection/ChoixFamille.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class EntreesRessourcesMuettes : public ListeProfesseurs {
 protected:
  // The display shown by its name; its list frame as T, null when it is not.
  template <class T>
  T* Montrer(const char* nom) {
    if (!ecran_->AfficherParNom(nom)) return nullptr;
    Attendre();
    return dynamic_cast<T*>(AffichageListeCourant());
  }
  // The first data row of a list clicked; the list's selection read.
  std::vector<uint32_t> CliquerPremiereLigne(TQLSkinListe* s) {
    TKvdStringList* l = s->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(l->FixedCols(), l->FixedRows()).center());
    Attendre();
    return AffichageListeCourant()->LireSelection();
  }
  static QString Entree(const TChaineRessource& texte) { return Q(texte).remove('&'); }
};

// From the teachers' list, with a teacher's row clicked, the extraction
// says that an occupation display must be shown first and leaves the
// extraction as it was; from the teachers' occupation display it extracts
// the over-occupied teachers, without a word.
TEST_F(EntreesRessourcesMuettes, ExtractionDesSurOccupeesHorsEtSurLAffichage) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  ASSERT_EQ(CliquerPremiereLigne(liste->Liste()).size(), 1u);
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_GE(profs.size(), 2u);
  auto marques = [&profs] {
    std::set<uint32_t> m;
    for (uint32_t p : profs)
      if (RessourceMarquee(p)) m.insert(p);
    return m;
  };
  const std::set<uint32_t> avant = marques();
  ASSERT_FALSE(avant.empty());
  const int32_t lignes = liste->NombreLignesDonnees();
  messages.clear();
  Choisir(ecran_, "Occupation", Entree(EcrMenusExtraireRessourcesSurOccupees));
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(), EcrOccupationExtractionSansAffichage.Texte());
  EXPECT_EQ(marques(), avant);
  EXPECT_EQ(liste->NombreLignesDonnees(), lignes);

  // The tab's occupation display: the extraction is its over-occupied teachers.
  auto* taux = Montrer<TFicheListeSallesTauxOccupation>("PRINCIPAL.PROFESSEURS.OCCUPATION");
  ASSERT_NE(taux, nullptr);
  VT_ATTENDRE_VRAI(taux->ListeNoms()->isVisible() && taux->NombreLignesAffichees() >= 2, 5000);
  messages.clear();
  Choisir(ecran_, "Occupation", Entree(EcrMenusExtraireRessourcesSurOccupees));
  Attendre(300);
  EXPECT_TRUE(messages.empty()) << messages.front();
  // The teachers the list showed give way to the over-occupied ones (none
  // in this base: the list is left empty, as the extraction found).
  const std::vector<uint32_t> sur = taux->Table().RessourcesSurOccupees();
  EXPECT_NE(std::set<uint32_t>(sur.begin(), sur.end()), avant);
  EXPECT_EQ(marques(), std::set<uint32_t>(sur.begin(), sur.end()));
  EXPECT_EQ(taux->Selection(), sur);
  ecran_->close();
}

// A subject's row clicked, then "Affecter une famille...": the family
// dialog of the subjects opens over that subject; its sub-family ticked and
// validated, the subject belongs to it, the other subjects do not.
TEST_F(EntreesRessourcesMuettes, FamilleDUneMatiereCliquee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Matieres}, "Poles"));
  ASSERT_TRUE(CreerSousFamille("Langues", XiArticleCourant(XiFamille)));
  const uint32_t langues = XiArticleCourant(XiSousFamille);
  auto* matieres = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(matieres, nullptr);
  ASSERT_GE(matieres->NombreLignesDonnees(), 2);
  const std::vector<uint32_t> choisie = CliquerPremiereLigne(matieres->Liste());
  ASSERT_EQ(choisie.size(), 1u);
  auto dans = [langues](uint32_t matiere) {
    TCardinalDynArray sousFamilles;
    SousFamillesDeLElement(matiere, GF_Matieres, sousFamilles);
    return std::find(sousFamilles.begin(), sousFamilles.end(), langues) != sousFamilles.end();
  };
  ASSERT_FALSE(dans(choisie.front()));
  std::vector<uint32_t> familles;
  TypeGenreFamilles genre = GF_Professeurs;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheChoixFamille*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(f);
    genre = f->Genre();
    for (const auto& famille : f->Familles()) familles.push_back(famille.Numero);
    // The first family's first sub-family ticked, then validated.
    f->CliquerCellule(1, 0);
    QTest::mouseClick(f->BtnValider(), Qt::LeftButton, {}, f->BtnValider()->rect().center());
    if (f->isVisible()) f->done(2);
  }});
  Choisir(ecran_, "Ressources", "Affecter une famille...");
  VT_ATTENDRE_VRAI(repondeur.Fini(), 5000);
  Attendre(300);
  EXPECT_EQ(genre, GF_Matieres);
  EXPECT_EQ(familles.size(), 1u);
  EXPECT_TRUE(dans(choisie.front()));
  for (uint32_t rang = 1; rang <= XiNombre(XiMatiere); ++rang)
    if (const uint32_t m = XiArticleDeRang(XiMatiere, rang, 0); m && m != choisie.front()) {
      EXPECT_FALSE(dans(m)) << m;
    }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
