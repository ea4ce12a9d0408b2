// What the timetable domain answers, at start, for the layers below it: a
// course's availabilities stamping the course, and the close of a series of
// changes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/ressources/TableRessources.h"
#include "domain/InstallationCrochets.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/occupation/Occupation.h"
#include "domain/sites/ServiceSite.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/ProgrammeCoursEssai.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;

class CrochetsDomaine : public essai::ProgrammeAvecCours {};

// An availability of a course changed inside a user operation leaves the
// course stamped with that operation, as a change of its relations does.
TEST_F(CrochetsDomaine, UneDisponibiliteDuCoursEstampilleLeCours) {
  const uint32_t cours = CoursAPoser({Professeur("A")}, TD::Plage(1, 10), 2);
  ASSERT_NE(uint32_t(Lu(cours).derniereModif), uint32_t(OU_Duplication));
  {
    auto operation = TOperationUtilisateur::CreerNotifieur(OU_Duplication, TableCours(base_.get()));
    ASSERT_TRUE(XiLire(XiCours, cours));
    ASSERT_TRUE(PortOccupation().AjouterDisponibiliteCours(TypeGenreDisponibilite::GRDisponibilite, 0, 3,
                                                           TD::Plage(1, 10)));
  }
  EXPECT_EQ(uint32_t(Lu(cours).derniereModif), uint32_t(OU_Duplication));
}

// Closing a series: a course deleted meanwhile is passed over, and a son
// whose father is listed too leaves its family's refresh to the father.
TEST_F(CrochetsDomaine, LaFinDUneSerieLaisseLaFamilleAuPereListe) {
  const uint32_t prof = Professeur("A");
  const uint32_t pere = CoursAPoser({prof}, TD::Plage(1, 10), 2);
  const uint32_t fils = CoursAPoser({prof}, TD::Plage(1, 5), 2);
  const uint32_t seul = CoursAPoser({prof}, TD::Plage(1, 10), 2);
  const uint32_t filsSeul = CoursAPoser({prof}, TD::Plage(6, 10), 2);
  const uint32_t autrePere = CoursAPoser({prof}, TD::Plage(6, 10), 2);
  for (auto [p, f] : {std::pair{pere, fils}, std::pair{autrePere, filsSeul}}) {
    for (auto [c, parente] : {std::pair{p, TypeParenteCours::CoursPere}, std::pair{f, TypeParenteCours::CoursFils}}) {
      TypeCoursXi x = Lu(c);
      x.parente = uint8_t(parente);
      ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
    }
    TypeRelationParenteCoursXi lien{};
    lien.coursPere = p;
    lien.coursFils = f;
    uint32_t n = 0;
    ASSERT_FALSE(base_->TableParNom("RELATIONPARENTECOURS")->CreerArticle(&lien, n));
  }

  const TypePortOccupation avant = PortOccupation();
  std::vector<std::pair<uint32_t, bool>> actualises;
  TypePortOccupation port = avant;
  port.ActualiserCours = [&](uint32_t cours, bool famille) { actualises.emplace_back(cours, famille); };
  InstallerPortOccupation(port);
  ViderCoursModifies();
  for (uint32_t c : {fils, 999u, pere, seul, filsSeul}) AjouterIndice(CoursModifies(), c);
  ActualiserCoursModifies();
  InstallerPortOccupation(avant);

  // In course order, as the list holds them.
  const std::vector<std::pair<uint32_t, bool>> attendus{
      {pere, true}, {fils, false}, {seul, true}, {filsSeul, true}};
  EXPECT_EQ(actualises, attendus);
  EXPECT_EQ(CoursModifies().Nombre, 0u);
}

// A placed course grows, in its day, up to the places its teacher holds
// elsewhere: upward to the day's start, downward to his next course.
TEST_F(CrochetsDomaine, UnCoursPlaceSEtendJusquAuxPlacesOccupees) {
  const uint32_t prof = Professeur("A");
  const uint32_t jour = PlacesParJour();
  ASSERT_GE(jour, 6u);
  const TD semaines = TD::Plage(1, 10);
  const uint32_t cours = CoursPlace({prof}, semaines, jour + 2, 1);
  CoursPlace({prof}, semaines, jour + 5, 1);
  ASSERT_TRUE(PortAccesCours().ExtensionPossible);
  ASSERT_TRUE(XiLire(XiCours, cours));
  const uint64_t toutes = TD::Plage(1, 52).Semaines();
  for (bool valeurs : {false, true}) {
    SCOPED_TRACE(valeurs);
    EXPECT_EQ(PortAccesCours().ExtensionPossible(true, valeurs, toutes), 3u);
    EXPECT_EQ(PortAccesCours().ExtensionPossible(false, valeurs, toutes), 3u);
    // Weeks its course weeks miss leave it as long as it is.
    EXPECT_EQ(PortAccesCours().ExtensionPossible(true, valeurs, TD::Plage(20, 21).Semaines()), 1u);
  }
}

// While the base follows the changes of its published pages, a placed
// course's weeks are marked changed for each of its resources.
TEST_F(CrochetsDomaine, LesSemainesDUnCoursPlaceSontMarqueesModifiees) {
  const uint32_t prof = Professeur("A");
  const uint32_t cours = CoursPlace({prof}, TD::Plage(3, 5), PlacesParJour() + 1, 1);
  auto modifiees = [&] {
    TypeRessourceXi r;
    EXPECT_TRUE(TRessource::Lire(prof, r));
    return r.Domaine().Semaines() & TD::Plage(1, 52).Semaines();
  };
  // A new resource starts with every week changed.
  ASSERT_TRUE(MettreAJourDomaineModifieRessource(prof, false, TD::Plage(1, 52)));
  ASSERT_EQ(modifiees(), 0u);
  ParametresConfigurationDe(base_.get())->ModifierSuiviModificationPageHTML(false);
  MarquerSemainesModifieesDuCours(cours, 1, 0, false);
  EXPECT_EQ(modifiees(), 0u);
  ParametresConfigurationDe(base_.get())->ModifierSuiviModificationPageHTML(true);
  MarquerSemainesModifieesDuCours(cours, 1, 0, false);
  EXPECT_EQ(modifiees(), TD::Plage(3, 5).Semaines());
}

// A course without a site of its own is on its rooms' sites.
TEST_F(CrochetsDomaine, UnCoursSansSiteEstSurLesSitesDeSesSalles) {
  ASSERT_TRUE(CreerSiteParService(TypeChaineCourte<30>::De("Nord"), 0));
  const uint32_t site = XiArticleCourant(Sites().TableSites());
  const uint32_t salle = Salle("S1", 30);
  ASSERT_FALSE(PortRessources().ModifierSiteSalle(salle, site));
  const uint32_t cours = CoursAPoser({Professeur("A"), salle}, TD::Plage(1, 10), 1);
  ASSERT_TRUE(PortAccesCours().SitesEnUsage);
  EXPECT_EQ(PortAccesCours().SitesEnUsage(cours, TD::Plage(1, 52).Semaines()), std::set<uint32_t>{site});
  // Weeks the room is not in hold no site.
  EXPECT_TRUE(PortAccesCours().SitesEnUsage(cours, TD::Plage(20, 21).Semaines()).empty());
}

// The resources linked to a resource begin with it.
TEST_F(CrochetsDomaine, LesRessourcesLieesCommencentParLaRessource) {
  const uint32_t classe = Classe("6A");
  ASSERT_TRUE(PortAccesCours().RessourcesLiees);
  const TCardinalDynArray liees = PortAccesCours().RessourcesLiees(classe);
  ASSERT_FALSE(liees.empty());
  EXPECT_EQ(liees.front(), classe);
}

// The default room and class that a base read without them gets again are
// made with the user's capacity of a new room and headcount of a new class.
TEST_F(CrochetsDomaine, LaSalleEtLaClasseParDefautPrennentLesValeursDeLUtilisateur) {
  ParametresUtilisateur().DefinirEffectifSalleParDefaut(35);
  ParametresUtilisateur().DefinirEffectifClasseParDefaut(28);
  for (TypeGenreRessource genre : {TypeGenreRessource::Salle, TypeGenreRessource::Classe})
    ASSERT_TRUE(SupprimerArticleInterne(TableRessources(), NumeroRessourceParDefautDuGenre(genre)));
  CreerRessourcesParDefaut();
  for (auto [genre, attendu] : {std::pair{TypeGenreRessource::Salle, 35u}, std::pair{TypeGenreRessource::Classe, 28u}}) {
    SCOPED_TRACE(int(genre));
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(NumeroRessourceParDefautDuGenre(genre), r));
    EXPECT_EQ(uint32_t(r.effectifSaisi), attendu);  // a packed field: copied, not bound
  }
}

// After the user's parameters of 6.0.4 or 6.0.5, a course that its
// resources leave without them on some of its weeks is pointed out, once
// however many there are; the course cursor stays where it was.
TEST_F(CrochetsDomaine, LesCoursSansRessourcesSurUnePartieDeLeursSemainesSontSignales) {
  std::vector<std::string> titres;
  InstallerBoiteDeDialogue([&](const std::string&, const std::string& titre, bool, int32_t, int32_t, int32_t, TObject*,
                               uint32_t, uint8_t) {
    titres.push_back(titre);
    return BD_ReponseOK;
  });
  const uint32_t prof = Professeur("A");
  const uint32_t entier = CoursAPoser({prof}, TD::Plage(1, 10), 2);
  const auto& signaler = PortsFluxParametresUtilisateur().SignalerCoursVidesExtraits;
  ASSERT_TRUE(signaler);
  signaler();
  EXPECT_TRUE(titres.empty()) << "every week of the course has its teacher";

  for (int i = 0; i < 2; ++i) {
    const uint32_t cours = CoursAPoser({prof}, TD::Plage(1, 10), 2);
    TypeCoursXi x = Lu(cours);
    x.domainePotentiel.semaines = TD::Plage(1, 12);
    ASSERT_TRUE(XiModifierArticle(XiCours, cours, &x));
  }
  ASSERT_TRUE(XiLire(XiCours, entier));
  signaler();
  EXPECT_EQ(titres, std::vector<std::string>{SupParametreUtilisateurCoursVides.Texte()});
  EXPECT_EQ(XiArticleCourant(XiCours), entier);
  InstallerBoiteDeDialogue(nullptr);
}

}  // namespace
}  // namespace vt
