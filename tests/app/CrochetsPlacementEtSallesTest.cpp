// What the program does, once its start has installed every layer's
// answers, when a course is placed by hand over others, when a room or a
// room group changes, and with the contributions of a cursus.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/apports/MiseAJourApports.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "domain/placement/Placement.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "domain/sites/ServiceSite.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "tests/services/impl/Refus.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "ui/lists/labels/FormatsAffichage.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

class CrochetsPlacementEtSalles : public essai::ProgrammeAvecCours {
 protected:
  // The course placed by the user through the course service, forced over
  // whatever stands there; the course the placement answers.
  uint32_t PlacerEnForcant(uint32_t cours, uint32_t place, TD semaines, TypeEnsembleEtatCours verrouilles = {}) {
    uint32_t resultat = 0;
    EXPECT_FALSE(ServiceCoursDeListe(Proxies())->ModifierPlaceSurDomaine(
        cours, resultat, place, E::Pose, semaines, true, true, false, verrouilles, TD::Plage(1, 52)));
    return resultat;
  }
  void Retirer(uint32_t cours, uint8_t TypeCoursXi::*champ, uint8_t valeur) {
    TypeCoursXi c = Lu(cours);
    c.*champ = valeur;
    ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  }
};

// Forced onto a place its teacher already holds in some weeks, a course
// unplaces the course in its way, which joins the extraction; a course of
// another teacher at the same place, and the first course's other weeks,
// stay as they were.
TEST_F(CrochetsPlacementEtSalles, UnCoursPlaceALaMainDeposeLesCoursQuiLeGenent) {
  const uint32_t a = Professeur("A"), b = Professeur("B");
  const uint32_t genant = CoursPlace({a}, TD::Plage(3, 4), 6, 2);
  const uint32_t voisin = CoursPlace({b}, TD::Plage(1, 10), 6, 2);
  const uint32_t libre = CoursPlace({a}, TD::Plage(5, 10), 6, 2);
  Retirer(genant, &TypeCoursXi::extraction, 0);
  const uint32_t nouveau = CoursAPoser({a}, TD::Plage(1, 4), 2);

  EXPECT_EQ(PlacerEnForcant(nouveau, 7, TD::Plage(1, 4)), nouveau);
  const TypeCoursXi place = Lu(nouveau);
  EXPECT_EQ(place.etat, uint8_t(E::Pose));
  EXPECT_EQ(place.place, 7u);
  EXPECT_EQ(place.domaineCours.semaines, TD::Plage(1, 4));

  const TypeCoursXi depose = Lu(genant);
  EXPECT_EQ(depose.etat, uint8_t(E::APoser));
  EXPECT_EQ(depose.place, NombrePlaces());
  EXPECT_EQ(depose.extraction, 1);
  for (uint32_t reste : {voisin, libre}) {
    SCOPED_TRACE(reste);
    EXPECT_EQ(Lu(reste).etat, uint8_t(E::Pose));
    EXPECT_EQ(Lu(reste).place, 6u);
  }
}

// A locked course in the way is not moved while locking is on: the
// placement is given up.
TEST_F(CrochetsPlacementEtSalles, UnCoursVerrouilleNEstPasDepose) {
  const uint32_t a = Professeur("A");
  const uint32_t verrouille = CoursPlace({a}, TD::Plage(1, 4), 6, 2);
  Retirer(verrouille, &TypeCoursXi::etat, uint8_t(E::Impose));
  const uint32_t nouveau = CoursAPoser({a}, TD::Plage(1, 4), 2);
  TypeEnsembleEtatCours verrouilles;
  verrouilles.Inclure(E::Impose);
  PlacerEnForcant(nouveau, 6, TD::Plage(1, 4), verrouilles);
  EXPECT_EQ(Lu(verrouille).etat, uint8_t(E::Impose));
  EXPECT_NE(Lu(nouveau).etat, uint8_t(E::Pose));
}

// A mobile course of 4 weeks among weeks 1 to 10, placed in weeks 1 and 2,
// becomes a father with a placed son and a son still to place. The placed
// son moved to weeks 5 and 6, its brother may take every week of the
// father's that no son holds: 1 to 4 and 7 to 10.
TEST_F(CrochetsPlacementEtSalles, UnFilsMobileDeplaceRendSesSemainesASesFreres) {
  TCardinalDynArray ressources{Professeur("A")};
  uint32_t cours = 0, fils = 0;
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->Creer(Matiere(), 2, ressources, {TD::Plage(1, 10)}, true, TD{},
                                                     TD::Plage(1, 10), 4, true, false, cours));
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->ModifierPlaceSurDomaine(cours, fils, 6, E::Pose, TD::Plage(1, 2), false,
                                                                      false, false, {}, TD::Plage(1, 52)));
  TCardinalDynArray freres;
  TCours::ListeFreres(fils, freres);
  ASSERT_EQ(freres.size(), 1u);
  const uint32_t frere = freres.front();
  ASSERT_EQ(Lu(frere).domainePotentiel.semaines, TD::Plage(3, 10));

  uint32_t deplace = 0;
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->ModifierPlaceSurDomaine(fils, deplace, 8, E::Pose, TD::Plage(5, 6),
                                                                      false, false, false, {}, TD::Plage(1, 52)));
  ASSERT_EQ(deplace, fils);
  EXPECT_EQ(Lu(fils).domaineCours.semaines, TD::Plage(5, 6));
  EXPECT_EQ(Lu(frere).domainePotentiel.semaines.Semaines(), TD::Plage(1, 4).Semaines() | TD::Plage(7, 10).Semaines());
  EXPECT_EQ(Lu(fils).domainePotentiel.semaines, TD::Plage(1, 10));
}

// Whether two placed courses of a room share a place in a common week of
// their links: what decides whether a room group may become one room.
TEST_F(CrochetsPlacementEtSalles, DeuxCoursDUneSalleSeChevauchentSurUnePlaceEtUneSemaine) {
  struct Cas {
    const char* quoi;
    TD semaines;
    uint32_t place;
    bool chevauchement;
  };
  const Cas cas[] = {
      {"the same places in common weeks", TD::Plage(4, 12), 7, true},
      {"the same places in other weeks", TD::Plage(11, 20), 6, false},
      {"the next places in the same weeks", TD::Plage(1, 10), 8, false},
  };
  const auto& chevauchement = PortAccesRessources().ChevauchementCoursDeLaSalle;
  ASSERT_TRUE(chevauchement);
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const uint32_t salle = Salle(("S" + std::to_string(++i)).c_str(), 30);
    CoursPlace({salle}, TD::Plage(1, 10), 6, 2);
    CoursPlace({salle}, c.semaines, c.place, 2);
    EXPECT_EQ(chevauchement(salle), c.chevauchement);
  }
}

// A room group holding three courses at once cannot shrink to two rooms;
// to three it can.
TEST_F(CrochetsPlacementEtSalles, UnGroupeDeSallesGardeLesSallesQueSesCoursOccupentEnsemble) {
  const uint32_t groupe = Salle("G", 30);
  ASSERT_FALSE(ServiceSalleDeListe(Proxies())->ModifierNombreSalles(groupe, 4));
  for (const char* code : {"A", "B", "C"}) CoursPlace({Professeur(code), groupe}, TD::Plage(1, 10), 6, 2);
  CoursPlace({Professeur("D"), groupe}, TD::Plage(1, 10), 12, 2);
  EXPECT_EQ(PortAccesRessources().SallesNecessairesDuGroupe(groupe), 3u);
  EXPECT_EQ(essai::Refus([&] { ServiceSalleDeListe(Proxies())->ModifierNombreSalles(groupe, 2); }),
            "TResultatBaseNombreSallesTropFaible");
  EXPECT_FALSE(ServiceSalleDeListe(Proxies())->ModifierNombreSalles(groupe, 3));
  EXPECT_EQ(TSalle::NombreSalles(groupe), 3u);
}

// A room moved to another site rewrites its placed courses that take their
// site from their rooms; a course with a site of its own and a course not
// placed are left alone.
TEST_F(CrochetsPlacementEtSalles, UneSalleQuiChangeDeSiteActualiseSesCoursSansSite) {
  uint32_t nord = 0, sud = 0;
  ASSERT_FALSE(ServiceSiteDeListe(Proxies())->Creer("Nord", TColor{}, nord));
  ASSERT_FALSE(ServiceSiteDeListe(Proxies())->Creer("Sud", TColor{}, sud));
  const uint32_t salle = Salle("S1", 30);
  const uint32_t sansSite = CoursPlace({salle}, TD::Plage(1, 10), 6, 2);
  const uint32_t avecSite = CoursPlace({salle}, TD::Plage(1, 10), 10, 2);
  const uint32_t nonPlace = CoursAPoser({salle}, TD::Plage(1, 10), 2);
  TypeCoursXi c = Lu(avecSite);
  c.site = sud;
  ASSERT_TRUE(XiModifierArticle(XiCours, avecSite, &c));
  for (uint32_t n : {sansSite, avecSite, nonPlace}) {
    TypeCoursXi x = Lu(n);
    x.dateModif = 0;
    ASSERT_TRUE(XiModifierArticle(XiCours, n, &x));
  }
  const TypePortAccesRessources& port = PortAccesRessources();
  ASSERT_TRUE(port.CoursSansSiteDeLaSalle);
  EXPECT_EQ(port.CoursSansSiteDeLaSalle(salle), (TCardinalDynArray{sansSite, nonPlace}));

  ASSERT_FALSE(ServiceSalleDeListe(Proxies())->ModifierSite(salle, nord));
  EXPECT_NE(static_cast<double>(Lu(sansSite).dateModif), 0.0);
  EXPECT_EQ(static_cast<double>(Lu(avecSite).dateModif), 0.0);
  EXPECT_EQ(static_cast<double>(Lu(nonPlace).dateModif), 0.0);
}

// A cursus counts its own contributions and those of its modules; it shows
// in the user's format of cursus, and a module in that of modules.
TEST_F(CrochetsPlacementEtSalles, UnCursusTotaliseSesApportsEtSAfficheDansLeFormatDeLUtilisateur) {
  uint32_t cursus = 0, module = 0, lien = 0, apport = 0;
  ASSERT_FALSE(ServiceCursusDeListe(Proxies())->Creer("Bac pro", "BP", cursus));
  ASSERT_FALSE(ServiceModuleDeListe(Proxies())->CreerAvecCode("Atelier", "AT", module));
  ASSERT_FALSE(ServiceCursusDeListe(Proxies())->AjouterModule(cursus, module, lien));
  IPtr<IServiceApportMatiere> apports = ServiceApportMatiereDeListe(Proxies());
  TNumeroEtGenreApport duModule(module, GA_ApportModule), duCursus(cursus, GA_ApportCursus);
  ASSERT_FALSE(apports->AjouterApportALaMatierePourLElementDuGenre(10, Matiere(), &duModule, false, apport, 0));
  uint32_t autre = 0;
  ASSERT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("BOIS", "Atelier bois", autre));
  ASSERT_FALSE(apports->AjouterApportALaMatierePourLElementDuGenre(5, autre, &duModule, false, apport, 0));
  // A subject once in a cursus, its modules included.
  uint32_t troisieme = 0;
  ASSERT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("CHIM", "Chimie", troisieme));
  ASSERT_FALSE(apports->AjouterApportALaMatierePourLElementDuGenre(3, troisieme, &duCursus, false, apport, 0));
  ASSERT_TRUE(XiLire(XiCursus, cursus));
  EXPECT_EQ(TotalApportsDuCursusCourant(), 18);

  EXPECT_EQ(TexteAffichageCursus(cursus, GA_Liste), "Bac pro");
  TFormatsAffichage& formats = ParametresUtilisateur().EtatListes();
  const TFormatsAffichage avant = formats;
  ASSERT_TRUE(SetFormatAffichageGenre(formats, CR_Cursus, GA_Liste, Format({PAI_Code, PAI_Nom})));
  ASSERT_TRUE(SetFormatAffichageGenre(formats, CR_Modules, GA_Liste, Format({PAI_Code})));
  EXPECT_EQ(TexteAffichageCursus(cursus, GA_Liste), "BP - Bac pro");
  EXPECT_EQ(TexteAffichageModule(module, GA_Liste), "AT");
  EXPECT_EQ(TexteAffichageCursus(0, GA_Liste), "");
  formats = avant;
}

// The upgrade of older contributions: a class takes a cursus through the
// resource service, and a subject's contributions in a cursus take the
// typology of its first placed course with a class of that cursus.
TEST_F(CrochetsPlacementEtSalles, LaMiseAJourDesApportsPasseParLesServices) {
  uint32_t cursus = 0;
  ASSERT_FALSE(ServiceCursusDeListe(Proxies())->Creer("Bac pro", "BP", cursus));
  const uint32_t classe = Classe("1BP"), autre = Classe("2GT");
  const TypePortMiseAJourApports& port = PortMiseAJourApports();
  ASSERT_TRUE(port.ModifierCursusRessource && port.TypologieDesCoursDuCursus);
  EXPECT_TRUE(port.ModifierCursusRessource(classe, cursus));
  uint32_t lu = 0;
  ASSERT_TRUE(PortsCursus().CursusDeRessource(classe, lu));
  EXPECT_EQ(lu, cursus);

  EXPECT_EQ(port.TypologieDesCoursDuCursus(Matiere(), cursus), std::nullopt);
  CoursAPoser({classe}, TD::Plage(1, 10), 2);
  CoursPlace({autre}, TD::Plage(1, 10), 4, 2);
  EXPECT_EQ(port.TypologieDesCoursDuCursus(Matiere(), cursus), std::nullopt)
      << "neither a course not placed nor a class of another cursus counts";
  const uint32_t cours = CoursPlace({classe}, TD::Plage(1, 10), 6, 2);
  EXPECT_EQ(port.TypologieDesCoursDuCursus(Matiere(), cursus), std::optional<uint32_t>(Lu(cours).typologie));
}

// A course placed or unplaced through the service marks its weeks changed
// on its resources, which the publication of changed weeks reads while the
// base follows the changes of its published pages.
TEST_F(CrochetsPlacementEtSalles, PlacerOuDeposerUnCoursMarqueLesSemainesDeSesRessources) {
  ParametresConfigurationDe(base_.get())->ModifierSuiviModificationPageHTML(true);
  const uint32_t a = Professeur("A");
  const uint32_t cours = CoursAPoser({a}, TD::Plage(1, 10), 2);
  auto marquees = [&] {
    TypeRessourceXi r{};
    TRessource::Lire(a, r);
    return r.Domaine().Semaines();
  };
  auto effacer = [&] {
    ASSERT_FALSE(ServiceRessourceDeListe(Proxies())->MettreAJourDomaineModifie(a, false, TD::Plage(1, 52)));
    ASSERT_EQ(marquees(), 0u);
  };
  effacer();
  uint32_t place = 0;
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->ModifierPlaceSurDomaine(cours, place, 6, E::Pose, TD::Plage(1, 10),
                                                                      false, false, false, {}, TD::Plage(1, 52)));
  EXPECT_EQ(marquees(), TD::Plage(1, 10).Semaines()) << "placed";
  effacer();
  TCardinalDynArray raccourcis;
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->ModifierDureeTableau({place}, 1, false, false, TD::Plage(1, 52),
                                                                   raccourcis, OOT_AnnulerSiErreur));
  EXPECT_EQ(marquees(), TD::Plage(1, 10).Semaines()) << "shortened";
  ASSERT_EQ(raccourcis.size(), 1u);
  place = raccourcis.front();
  effacer();
  TCardinalDynArray deposes;
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->DepositionnerTableau({place}, {}, TD::Plage(1, 52), deposes,
                                                                   OOT_AnnulerSiErreur));
  EXPECT_EQ(marquees(), TD::Plage(1, 10).Semaines()) << "unplaced";
  const uint32_t autre = CoursAPoser({a}, TD::Plage(1, 10), 2);
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->ModifierPlaceSurDomaine(autre, place, 8, E::Pose, TD::Plage(1, 10),
                                                                      false, false, false, {}, TD::Plage(1, 52)));
  effacer();
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->SupprimerTableau({place}, TD::Plage(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(TCours::Existe(place));
  EXPECT_EQ(marquees(), TD::Plage(1, 10).Semaines()) << "deleted";
}

}  // namespace
}  // namespace vt
