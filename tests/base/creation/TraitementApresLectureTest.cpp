/*
 * Checks which steps TraiterBaseApresLecture runs on a newly built base and what it reports back,
 * without a real file. The first three tests fill a TPortsTraitementApresLecture with lambdas,
 * install it, give a TBaseLue a file version, run the treatment and compare the outcome. The
 * installed ports outlive the test body and refer to its locals, so these tests end by installing
 * an empty set. The last test applies creation parameters to the shared grid and checks that a
 * subscriber hears of it.
 */
#include "base/creation/TraitementApresLecture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/creation/ParametrageCreation.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

class TBaseLue : public TSupNetBaseMonoposte {
  VT_CLASSE(TBaseLue, TSupNetBaseMonoposte)
 public:
  TBaseLue()
      : TSupNetBaseMonoposte(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                             &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}
};

TEST(TraitementApresLecture, EtapesSelonLaVersionDuFichier) {
  std::set<std::string> faites;
  TPortsTraitementApresLecture ports;
  // Builds a port that inserts one name into faites. The inner lambda copies nom, because that
  // parameter is gone once noter returns, but refers to faites, which the loop clears and compares
  // for each version.
  auto noter = [&](const char* nom) { return [&faites, nom](TSupNetBase&) { faites.insert(nom); }; };
  ports.EtendreFamillesClassesAuxEleves = noter("familles");
  ports.ConvertirRelationsEnLiensParties = noter("liens");
  ports.ConvertirAppartenanceEleves = noter("appartenance");
  ports.ReparerCoursFilsMobiles = noter("mobiles");
  ports.RemplirCalendriers = noter("calendriers");
  ports.EcrireInfosVerification = noter("infos");
  // Course 9 is reported twice and out of order on purpose: the {4, 9} expected below can then
  // only come from sorting and removing duplicates in the treatment.
  ports.VerifierAvecReparation = [&](TSupNetBase&, std::vector<uint32_t>& repares) {
    faites.insert("verification");
    repares = {9, 4, 9};
    return true;
  };
  InstallerPortsTraitementApresLecture(ports);
  struct Cas {
    uint32_t a, b, c, d;
    std::set<std::string> attendues;
  };
  const std::set<std::string> toujours{"calendriers"};
  const Cas cas[] = {
      {7, 0, 7, 0, {"calendriers"}},
      {7, 0, 6, 0, {"calendriers", "verification", "infos"}},
      {6, 0, 5, 0, {"calendriers", "verification", "infos", "familles", "mobiles"}},
      {6, 0, 3, 1, {"calendriers", "verification", "infos", "familles"}},
      {5, 0, 0, 0, {"calendriers", "verification", "infos", "familles", "appartenance"}},
      {4, 0, 0, 0, {"calendriers", "verification", "infos", "familles", "appartenance", "liens"}},
  };
  for (const Cas& c : cas) {
    TPossede<TBaseLue> base(Nouveau<TBaseLue>());
    base->DefinirVersionFichier(TypeVersion::De("", c.a, c.b, c.c, c.d), true);
    faites.clear();
    bool modifiee = false;
    std::vector<uint32_t> repares;
    TraiterBaseApresLecture(*base, modifiee, repares);
    const std::string version = std::to_string(c.a) + "." + std::to_string(c.b) + "." + std::to_string(c.c) + "." +
                                std::to_string(c.d);
    EXPECT_EQ(faites, c.attendues) << version;
    // The repaired courses come back sorted, once each.
    EXPECT_EQ(modifiee, c.attendues.count("verification") == 1) << version;
    if (modifiee) {
      EXPECT_EQ(repares, (std::vector<uint32_t>{4, 9})) << version;
    }
  }
  InstallerPortsTraitementApresLecture({});
}

// Only a base the file manager built (state 5) has its courses compacted,
// after every other step.
TEST(TraitementApresLecture, CompactageDUneBaseConstruite) {
  for (const bool construite : {false, true}) {
    // A string keeps the order of the calls, which the set of the previous test would lose.
    std::string faites;
    TPortsTraitementApresLecture ports;
    ports.CreerDocumentsParDefaut = [&](TSupNetBase&) { faites += "documents "; };
    ports.CompacterCoursApresConversion = [&](TSupNetBase&) { faites += "compactage "; };
    InstallerPortsTraitementApresLecture(ports);
    TPossede<TBaseLue> base(Nouveau<TBaseLue>());
    base->DefinirVersionFichier(TypeVersion::De("", 7, 0, 7, 0), true);
    if (construite) base->AjouterEtat(EB_ConstructionNouvelle);
    bool modifiee = false;
    std::vector<uint32_t> repares;
    TraiterBaseApresLecture(*base, modifiee, repares);
    EXPECT_EQ(faites, construite ? "documents compactage " : "documents ") << construite;
  }
  InstallerPortsTraitementApresLecture({});
}

// What the steps write to bring the derived data in line (head counts, the
// default documents) leaves a saved session saved: "Quitter" right after an
// open asks nothing. A step that changed what the planner keeps (the places
// of courses corrected) marks it; a session already modified stays so.
TEST(TraitementApresLecture, SeulCeQuiSeGardeModifieLaSession) {
  struct Cas {
    const char* nom;
    bool placesCorrigees, dejaModifiee, attendue;
  } cas[] = {{"données dérivées seules", false, false, false},
             {"places corrigées", true, false, true},
             {"déjà modifiée", false, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TPortsTraitementApresLecture ports;
    // Both ports mark the base, yet the first row expects EstModifie to be false afterwards: the
    // treatment has to undo marks that come from derived data.
    ports.MettreAJourEffectifsGroupes = [](TSupNetBase& b) { b.MarquerModifie(); };
    ports.CreerDocumentsParDefaut = [](TSupNetBase& b) { b.MarquerModifie(); };
    ports.CorrigerPlacesCours = [&c](TSupNetBase&, bool) { return c.placesCorrigees; };
    InstallerPortsTraitementApresLecture(ports);
    TPossede<TBaseLue> base(Nouveau<TBaseLue>());
    base->DefinirVersionFichier(TypeVersion::De("", 7, 0, 7, 0), true);
    if (c.dejaModifiee) base->MarquerModifie();
    // Without the right starting state the final check would prove nothing about the treatment, so
    // the test stops here if it is wrong.
    ASSERT_EQ(base->EstModifie(), c.dejaModifiee);
    bool modifiee = false;
    std::vector<uint32_t> repares;
    TraiterBaseApresLecture(*base, modifiee, repares);
    EXPECT_EQ(base->EstModifie(), c.attendue);
  }
  InstallerPortsTraitementApresLecture({});
}

TEST(ParametrageCreation, LaGrilleEtLesAbonnes) {
  TPossede<TBaseLue> base(Nouveau<TBaseLue>());
  TSupParametrageCreationBase parametres;
  parametres.PlacesParHeure = 3;
  parametres.HeuresParJour = 9;
  parametres.NomFichier = "/d/Nouvelle.vlt";
  std::string vu;
  // The subscriber writes into the local vu, so it must be forgotten before the test ends.
  AbonnerCreationBase([&](TNetBase&, const TSupParametrageCreationBase& p) { vu = p.NomFichier; });
  parametres.AppliquerALaBase(base.get());
  // 3 places per hour over 9 hours give 27. These free functions read the shared grid, not
  // parametres.
  EXPECT_EQ(PlacesParJour(), 27u);
  EXPECT_EQ(HeuresParJour(), 9u);
  EXPECT_EQ(vu, "/d/Nouvelle.vlt");
  TSupParametrageCreationBase copie;
  copie.RemplirDepuisGrilleCourante();
  EXPECT_EQ(copie.PlacesParHeure, 3u);
  OublierAbonnementsCreationBase();
  // The grid outlives this test, so it is initialised again rather than left at 9 hours of 3
  // places.
  InitialiserGrille();
}

}  // namespace
}  // namespace vt
