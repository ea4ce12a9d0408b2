/*
 * Checks the answers of Sites() against a base held in memory with two sites and one travel each
 * way. The fixture builds the tables, empties them and installs the base as application base 0,
 * where calls that take no base can find it. The test then reads ranks, delays and the sorted
 * list, and copies the travels of one site in use into a TUsedTrajetsSites. It ends with the
 * fallback answers for numbers out of range.
 */
#include "domain/sites/SingletonSites.h"

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

// A base in memory with the site and travel tables and the site parameters.
struct BaseAvecSites {
  BaseAvecSites() {
    const TypeVersion version = TypeVersion::De("", 7, 0, 0, 0);
    base = Nouveau<TNetBaseMonoFichier>(0, &essai::TSessionEssai::ReferenceClasse());
    fichier = Nouveau<TNetFichierParametres>(base, "sites.vlt");
    fichier->DefinirFlux(new TMemoryStream());
    base->DefinirFichierBase(fichier);
    base->EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(base));
    sites = Sites().EnregistrerTableSites(base, version);
    trajets = Sites().EnregistrerTableTrajets(base, version);
    base->InitialiserDonnees();
    base->DefinirVersionFichier(version, false);
    // Both tables start empty, so the expected counts and ranks depend on nothing but the articles
    // the test creates.
    sites->Vider();
    trajets->Vider();
    parametres = Nouveau<TParametresSite>(base);
    base->DictionnaireParametres()->Ajouter(parametres);
    DefinirNetBaseApplication(0, base);
  }
  ~BaseAvecSites() {
    // The slot is cleared first, so that it does not keep a pointer to a destroyed base.
    DefinirNetBaseApplication(0, nullptr);
    Detruire(base);
  }
  uint32_t Site(const std::string& nom) {
    TypeSiteXi x{};
    x.nom.Definir(nom);
    uint32_t numero = 0;
    // CreerArticle answers true on failure; a refused site therefore comes back as number 0.
    return sites->CreerArticle(&x, numero) ? 0 : numero;
  }
  // One direction only, from a to b. A positive duree is in minutes, a negative one is a ban
  // counted in days.
  uint32_t Trajet(uint32_t a, uint32_t b, int32_t duree) {
    TypeTrajetSiteXi t{};
    t.siteA = a;
    t.siteB = b;
    t.dureeTrajet = duree;
    uint32_t numero = 0;
    return trajets->CreerArticle(&t, numero) ? 0 : numero;
  }
  TNetBaseMonoFichier* base;
  TNetFichierParametres* fichier;
  TNetSite* sites;
  TNetTrajetSite* trajets;
  TParametresSite* parametres;
};

TEST(SingletonSites, TrajetsEtSitesDeLaBaseOuverte) {
  BaseAvecSites b;
  InitialiserGrille();  // 2 places an hour
  const uint32_t sud = b.Site("Sud");
  const uint32_t nord = b.Site("nord");
  const uint32_t aller = b.Trajet(nord, sud, 45);
  const uint32_t retour = b.Trajet(sud, nord, -9);

  EXPECT_EQ(Sites().NombreSites(), 2u);
  EXPECT_EQ(Sites().SiteDeRang(1), nord) << "name order, without case";
  EXPECT_EQ(Sites().RangSite(sud), 2u);
  // Ranks count from 1 and an unknown site gets the count plus one, here 2 + 1. Indices differ:
  // index 2 is already past the two sites and answers 0.
  EXPECT_EQ(Sites().RangSite(99), 3u);
  EXPECT_EQ(Sites().SiteDIndice(2), 0u);
  // 45 minutes at 2 places an hour make 1.5 places, rounded up to 2. The -9 of the return gives
  // kind 2, days, with 9.
  EXPECT_EQ(Sites().DelaiTrajet(nord, sud), (TypeDelaiTrajetPlaces{1, 2}));
  EXPECT_EQ(Sites().DelaiTrajet(sud, nord), (TypeDelaiTrajetPlaces{2, 9}));
  EXPECT_EQ(Sites().DelaiTrajet(nord, 99), (TypeDelaiTrajetPlaces{}));
  EXPECT_TRUE(Sites().AvecInterdictions());

  std::vector<uint32_t> numeros;
  EXPECT_EQ(Sites().ListeTrajetsTriee(numeros), 2u);
  EXPECT_EQ(numeros, (std::vector<uint32_t>{aller, retour}));

  TUsedSites utilises(0, true, 0, DomainePlein);
  utilises.Ajouter(nord, DomainePlein);
  TUsedTrajetsSites t;
  Sites().RemplirTrajetsUtilises(t, utilises);
  ASSERT_NE(t.TrajetUtilise(0, 1, nord, sud), nullptr) << "the travel that leaves the site in use";
  ASSERT_NE(t.TrajetUtilise(1, 0, nord, sud), nullptr) << "the ban that reaches it";
  // The horizon of the arriving direction comes from the 9-day ban, which can reach into the
  // second week.
  EXPECT_EQ(t.Horizon(0), 2u);

  // An unknown kind falls back to a whole day of places, and pause 4 below to the last place of
  // the day.
  EXPECT_EQ(Sites().MaxChangements(5), PlacesParJour());
  b.parametres->ModifierMaxChangementsProf(3);
  EXPECT_EQ(Sites().MaxChangements(0), 3u);
  EXPECT_EQ(Sites().PausePosition(4), PlacesParJour() - 1);
  EXPECT_TRUE(Sites().ModifierPausePosition(9, 2, true)) << "a pause outside 1 to 3 changes nothing";
}

}  // namespace
}  // namespace vt
