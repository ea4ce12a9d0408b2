// The Cours menu's "courses of the selection" entries on the diplomas' list,
// a diploma's row clicked: the diploma brings the courses of its TD groups
// and options with its own; once one of its links is marked mandatory (the
// box in front of its name), it brings its own alone.

#include <set>

#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/resources/lists/ListeClasse.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/AttenteQt.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

class CoursDesDiplomesDuProgramme : public ListeProfesseurs {
 protected:
  // A part of its own partition in the diploma: a TD group, or an option.
  static uint32_t NouvellePartie(uint32_t diplome, const std::string& nom, bool option) {
    EXPECT_TRUE(CreerPartition("P" + nom, diplome)) << nom;
    const TCardinalDynArray partitions{PartitionDeLaClasseParNom(diplome, "P" + nom)};
    TCardinalDynArray crees;
    EXPECT_TRUE(option ? CreerOptionsPourTableauPartition(nom, nom, partitions, 0, crees)
                       : CreerTDsPourTableauPartition(nom, nom, partitions, false, 0, crees))
        << nom;
    return crees.empty() ? 0 : crees.front();
  }
  // A course of that resource alone over the year, in the subject given.
  static uint32_t CoursDe(uint32_t ressource, uint32_t matiere) {
    const TD annee = TD::Plage(1, 52);
    uint32_t cours = 0;
    EXPECT_FALSE(ServiceCoursDeListe(BaseCourante()->ListeProxiesServices())
                     ->Creer(matiere, 1, TCardinalDynArray{ressource}, {annee}, true, annee, annee,
                             NombreSemainesDomaine(annee), false, false, cours));
    return cours;
  }
  // The diplomas' list shown, the diploma's row clicked, the Cours menu's entry chosen.
  void ExtraireDuDiplome(uint32_t diplome, const char* entree) {
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe<TFicheListeClasse>("PRINCIPAL.CLASSES.LISTE", diplome));
    Choisir(ecran_, "Cours", entree);
    Attendre();
  }
  static std::set<uint32_t> Extraits(const std::vector<uint32_t>& cours) {
    std::set<uint32_t> r;
    for (uint32_t c : cours)
      if (CoursExtrait(c)) r.insert(c);
    return r;
  }
};

TEST_F(CoursDesDiplomesDuProgramme, UnDiplomeApporteLesCoursDeSesParties) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_GE(diplomes.size(), 2u);
  const uint32_t diplome = diplomes[0], autre = diplomes[1];
  const uint32_t td = NouvellePartie(diplome, "TDA", false), option = NouvellePartie(diplome, "OPTA", true);
  const uint32_t tdAutre = NouvellePartie(autre, "TDB", false);
  ASSERT_NE(td, 0u);
  ASSERT_NE(option, 0u);
  ASSERT_NE(tdAutre, 0u);
  ASSERT_TRUE(XiMatiere && XiNombre(XiMatiere) > 0);
  const uint32_t matiere = XiArticleDeRang(XiMatiere, 1, 0);
  const uint32_t duDiplome = CoursDe(diplome, matiere), duTD = CoursDe(td, matiere),
                 deLOption = CoursDe(option, matiere), deLAutre = CoursDe(autre, matiere),
                 duTDAutre = CoursDe(tdAutre, matiere);
  const std::vector<uint32_t> suivis{duDiplome, duTD, deLOption, deLAutre, duTDAutre};
  for (uint32_t c : suivis) ASSERT_NE(c, 0u);
  // The links as a base read from a file has them: none marked mandatory.
  if (RessourceAvecLienObligatoire(diplome)) InverserLiensObligatoires(diplome);
  ASSERT_FALSE(RessourceAvecLienObligatoire(diplome));

  const std::set<uint32_t> siens{duDiplome, duTD, deLOption};
  // Each entry from the same start: only the other diploma's and its TD's courses extracted.
  const struct {
    const char* entree;
    std::set<uint32_t> attendus;
  } cas[] = {
      {"Extraire les cours de la sélection", siens},
      {"Ajouter les cours de la sélection", {duDiplome, duTD, deLOption, deLAutre, duTDAutre}},
      {"Enlever les cours de la sélection", {deLAutre, duTDAutre}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entree);
    ExtraireCoursSelon([&](uint32_t cours, const TypeCoursXi&) { return cours == deLAutre || cours == duTDAutre; },
                       ME_Remplacer);
    if (std::string(c.entree).rfind("Enlever", 0) == 0)
      ExtraireCoursSelon([&](uint32_t cours, const TypeCoursXi&) { return siens.count(cours) != 0; }, ME_Ajouter);
    ExtraireDuDiplome(diplome, c.entree);
    EXPECT_EQ(Extraits(suivis), c.attendus);
  }

  // A link marked mandatory: the diploma is taken alone.
  InverserLiensObligatoires(diplome);
  ASSERT_TRUE(RessourceAvecLienObligatoire(diplome));
  ExtraireDuDiplome(diplome, "Extraire les cours de la sélection");
  EXPECT_EQ(Extraits(suivis), std::set<uint32_t>{duDiplome});
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
