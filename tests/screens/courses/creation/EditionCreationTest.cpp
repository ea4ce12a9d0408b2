// The creation sheet's editing and the creation rules on a small base: rows
// added, replaced and removed by resource kind, the weeks of a room group,
// the "Créer" state, head-counts, placement settings, the copies and what
// each receives, painting places, and the room list's cells.

#include <gtest/gtest.h>

#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {
namespace {

using V = std::vector<std::string>;
constexpr uint8_t K_Prof = 1, K_Groupe = 2, K_Classe = 3, K_TD = 4, K_Salle = 6;

class EditionCreation : public BaseCreation {
 public:
  TRubrique* Ajouter(uint32_t ressource, TRubrique* remplacee = nullptr) {
    TEditeurRubriques e(Fiche(), GenreVersCategorie(uint8_t(TRessource::Genre(ressource))));
    return e.AjouterRessourceFiche(remplacee, ressource);
  }
  TRubrique* Ligne(uint8_t k, const std::string& nom) {
    for (TRubrique* r : Fiche().ListeRubriquesDeCategorie(k))
      if (Nom(r->Element) == nom) return r;
    return nullptr;
  }
};

// Adding, replacing and removing by kind: one grouping at a time, the
// grouping kept only with its own classes, its removal with a class's.
TEST_F(EditionCreation, AddReplaceAndRemoveByKind) {
  struct Cas {
    const char* nom;
    std::function<void(EditionCreation&)> faire;
    V groupes, classes, profs;
  };
  const std::vector<Cas> cas = {
      {"a grouping brings its classes", [](EditionCreation& t) { t.Ajouter(t.groupe); },
       {"G1:1-10"}, {"1A:1-10", "1B:1-10"}, {}},
      {"a second grouping replaces the first; its class alone joins",
       [](EditionCreation& t) { t.Ajouter(t.groupe); t.Ajouter(t.groupe2); },
       {}, {"1A:1-10", "1B:1-10", "2A:1-10"}, {}},
      {"a grouping over its own classes joins them",
       [](EditionCreation& t) { t.Ajouter(t.c1); t.Ajouter(t.c2); t.Ajouter(t.groupe); },
       {"G1:1-10"}, {"1A:1-10", "1B:1-10"}, {}},
      {"a class outside the grouping leaves only the components",
       [](EditionCreation& t) { t.Ajouter(t.c3); t.Ajouter(t.groupe); },
       {}, {"1A:1-10", "1B:1-10", "2A:1-10"}, {}},
      {"a class removes the grouping", [](EditionCreation& t) { t.Ajouter(t.groupe); t.Ajouter(t.c3); },
       {}, {"1A:1-10", "1B:1-10", "2A:1-10"}, {}},
      {"removing a class removes its grouping",
       [](EditionCreation& t) {
         t.Ajouter(t.groupe);
         TEditeurRubriques(Fiche(), K_Classe).RetirerRessourceFiche(t.Ligne(K_Classe, "1A"));
       },
       {}, {"1B:1-10"}, {}},
      {"a teacher replaced keeps the weeks of the row",
       [](EditionCreation& t) {
         TRubrique* r = t.Ajouter(t.prof);
         r->SemainesRelation = D::Plage(3, 7);
         t.Ajouter(t.prof2, r);
       },
       {}, {}, {"MARTIN:3-7"}},
      {"a TD gets no week its class holds", [](EditionCreation& t) { t.Ajouter(t.c1); t.Ajouter(t.td); },
       {}, {"1A:1-10"}, {}},
  };
  for (const Cas& c : cas) {
    Fiche().Initialiser(D::Plage(1, 10));
    Fiche().SemainesPotentielles = D::Plage(1, 10);
    c.faire(*this);
    EXPECT_EQ(Lignes(K_Groupe), c.groupes) << c.nom;
    EXPECT_EQ(Lignes(K_Classe), c.classes) << c.nom;
    EXPECT_EQ(Lignes(K_Prof), c.profs) << c.nom;
    EXPECT_TRUE(Lignes(K_TD).empty()) << c.nom;
  }
}

// A grouping without component is refused; a resource of another kind than
// the list's changes nothing.
TEST_F(EditionCreation, RefusedChoices) {
  TRubrique* choisie = nullptr;
  EXPECT_FALSE(TEditeurRubriques(Fiche(), K_Groupe).AjouterRessourceChoisie(nullptr, vide, choisie));
  EXPECT_FALSE(TEditeurRubriques(Fiche(), K_Salle).AjouterRessourceChoisie(nullptr, prof, choisie));
  EXPECT_EQ(Fiche().NombreTotalRubriques(), 7u);  // the creation rows
  EXPECT_TRUE(TEditeurRubriques(Fiche(), K_Prof).AjouterRessourceChoisie(nullptr, prof, choisie));
  ASSERT_NE(choisie, nullptr);
  EXPECT_EQ(choisie->Element, prof);
}

// A room group takes one row per room asked and no more than it has rooms;
// asked twice in weeks where two of its three rooms are taken, those weeks
// are out.
TEST_F(EditionCreation, RoomGroupRowsAndOccurrences) {
  for (int i = 0; i < 4; ++i) Ajouter(gs);
  EXPECT_EQ(Lignes(K_Salle), (V{"GS:1-10", "GS:1-10", "GS:1-10"}));

  Fiche().Initialiser(D::Plage(1, 10));
  Fiche().SemainesPotentielles = D::Plage(1, 10);
  Ajouter(gs);
  Ajouter(gs);
  TEditeurRubriques e(Fiche(), K_Salle);
  uint64_t w = D::Plage(1, 12).Semaines();
  e.Occurrences = 2;
  e.RetirerSemainesDejaPrises(gs, w);
  EXPECT_EQ(w, D::Plage(11, 12).Semaines());
  w = D::Plage(1, 12).Semaines();
  e.Occurrences = 1;
  e.RetirerSemainesDejaPrises(gs, w);
  EXPECT_EQ(w, D::Plage(1, 12).Semaines());
  // A room of the group cannot join in weeks where the group is full.
  Ajouter(gs);
  EXPECT_TRUE(TEditeurRubriques(Fiche(), K_Salle).SemainesDisponibles(salles[0], D::Plage(1, 12).Semaines()) ==
              D::Plage(11, 12).Semaines());
  // Three taken of three: "3/3" becomes "0" available.
  EXPECT_EQ(OccurrencesDisponibles(Fiche(), gs), 0u);
}

// The course's weeks narrowed and widened again: every row follows, a room
// group's rows share the weeks out, the last row losing first.
TEST_F(EditionCreation, CourseWeeksReachEveryRow) {
  Ajouter(prof);
  Ajouter(groupe);
  Ajouter(gs);
  Ajouter(gs);
  TEditeurRubriques e(Fiche(), K_Prof);
  e.ChangerSemainesCours(D::Plage(6, 10).Semaines(), false, false);
  EXPECT_EQ(Fiche().SemainesCours, D::Plage(1, 5));
  EXPECT_EQ(Fiche().NombreSemaines, 5u);
  EXPECT_EQ(Lignes(K_Prof), V{"DUPONT:1-5"});
  EXPECT_EQ(Lignes(K_Classe), (V{"1A:1-5", "1B:1-5"}));
  EXPECT_EQ(Lignes(K_Salle), (V{"GS:1-5", "GS:1-5"}));
  e.ChangerSemainesCours(D::Plage(6, 12).Semaines(), true, false);
  EXPECT_EQ(Lignes(K_Prof), V{"DUPONT:1-12"});
  EXPECT_EQ(Lignes(K_Groupe), V{"G1:1-12"});
  EXPECT_EQ(Lignes(K_Salle), (V{"GS:1-12", "GS:1-12"}));
  // A room group's week removed once leaves the last row only.
  TRubrique* premiere = Fiche().ListeRubriquesDeCategorie(K_Salle)[1];
  e.ChangerSemainesRessource(premiere, D::Plage(12, 12).Semaines(), false);
  EXPECT_EQ(Lignes(K_Salle), (V{"GS:1-12", "GS:1-11"}));
}

// "Créer" as a table of sheet contents and placement settings.
TEST_F(EditionCreation, CreateButtonByContents) {
  struct Ligne {
    const char* nom;
    bool matiere;
    std::vector<uint32_t> ressources;
    TypeProprietesPlacement p;
    uint32_t seances;
    D potentielles;
    bool creer, alerte;
  };
  const D p10 = D::Plage(1, 10), p4 = D::Plage(1, 4);
  const std::vector<Ligne> table = {
      {"nothing", false, {}, {}, 0, p10, false, false},
      {"a subject alone", true, {}, {}, 0, p10, false, false},
      {"a subject and a grouping's rows", true, {groupe}, {}, 0, p10, true, false},
      {"a subject and an empty grouping row", true, {}, {}, 0, p10, false, false},
      {"a teacher without subject", false, {prof}, {}, 0, p10, false, false},
      {"a subject and a teacher", true, {prof}, {}, 0, p10, true, false},
      {"a subject and a room", true, {petite}, {}, 0, p10, true, false},
      {"5 mobile sessions over 4 weeks", true, {prof}, {0, 1}, 5, p4, false, true},
      {"4 mobile sessions over 4 weeks", true, {prof}, {0, 1}, 4, p4, true, false},
      {"999 cumulable sessions", true, {prof}, {2, 2}, 999, p4, true, false},
      {"no potential week", true, {prof}, {}, 0, D{}, false, false},
  };
  for (const Ligne& l : table) {
    Fiche().Initialiser(p10);
    Fiche().SemainesPotentielles = p10;
    if (l.matiere) TEditeurRubriques(Fiche(), 0).ChoisirMatiereFiche(nullptr, 1);
    for (uint32_t r : l.ressources) Ajouter(r);
    Fiche().SemainesPotentielles = l.potentielles;
    Fiche().NombreSemaines = l.seances;
    const TypeControleCreation c = ControlerCreation(Fiche(), l.p);
    EXPECT_EQ(c.Creer, l.creer) << l.nom;
    EXPECT_EQ(c.Alerte, l.alerte) << l.nom;
  }
  // Only a grouping row (its classes gone): no resource to create with.
  Fiche().Initialiser(p10);
  Fiche().SemainesPotentielles = p10;
  TEditeurRubriques(Fiche(), 0).ChoisirMatiereFiche(nullptr, 1);
  Fiche().AjouterRubrique(groupe, 0, false, false, p10, p10, K_Groupe, 0);
  EXPECT_FALSE(ControlerCreation(Fiche(), {}).Creer);
}

// Computed head-count and the rooms too small, per week.
TEST_F(EditionCreation, HeadCountsAndSmallRooms) {
  Ajouter(c1);
  Ajouter(c3);
  EXPECT_EQ(EffectifCalcule(Fiche(), {}), 45u);
  // Classes in different weeks are never summed.
  Ligne(K_Classe, "2A")->SemainesRelation = D::Plage(1, 3);
  Ligne(K_Classe, "1A")->SemainesRelation = D::Plage(4, 10);
  EXPECT_EQ(EffectifCalcule(Fiche(), {}), 25u);

  // 1A (20) in weeks 4-10, 2A (25) in weeks 1-3, then both in every week.
  struct Cas {
    const char* nom;
    uint32_t effectif;
    uint32_t salle;
    uint64_t semaines;
    bool tropPetite;
  };
  const uint64_t tout = D::Plage(1, 10).Semaines();
  for (const Cas& c : std::vector<Cas>{{"entered 25 in a room of 10", 25, petite, tout, true},
                                       {"entered 25 in a room of 40", 25, grande, tout, false},
                                       {"a room of capacity 0 never", 25, libre, tout, false},
                                       {"the classes' 20 in a room of 10", 0, petite, D::Plage(4, 10).Semaines(), true},
                                       {"the classes' in a room of 40", 0, grande, tout, false}}) {
    Fiche().Effectif = c.effectif;
    TRubrique* s = Ajouter(c.salle);
    EXPECT_EQ(SallesTropPetites(Fiche(), c.semaines), c.tropPetite) << c.nom;
    TEditeurRubriques(Fiche(), K_Salle).RetirerRessourceFiche(s);
  }
  Ligne(K_Classe, "1A")->SemainesRelation = D::Plage(1, 10);
  Fiche().Effectif = 0;
  Ajouter(grande);
  EXPECT_TRUE(SallesTropPetites(Fiche(), D::Plage(2, 2).Semaines()));   // 45 in 40
  EXPECT_FALSE(SallesTropPetites(Fiche(), D::Plage(5, 5).Semaines()));  // 20 in 40
}

// The placement settings passed on, one line per check-box combination.
TEST_F(EditionCreation, PlacementSettingsPassedOn) {
  Ajouter(prof);
  Fiche().SemainesCours = D::Plage(1, 10);
  Fiche().SemainesPotentielles = D::Plage(1, 10);
  Fiche().NombreSemaines = 6;
  struct Cas {
    TypeProprietesPlacement p;
    TypeMobiliteCours mobilite;
    uint32_t fractionnement;
    int32_t semaines;
  };
  for (const Cas& c : std::vector<Cas>{{{0, 0}, TypeMobiliteCours::Determine, 0, 10},
                                       {{0, 1}, TypeMobiliteCours::Mobile, 0, 6},
                                       {{1, 0}, TypeMobiliteCours::Determine, 1, 10},
                                       {{1, 1}, TypeMobiliteCours::Mobile, 1, 6},
                                       {{2, 2}, TypeMobiliteCours::Cumulable, 1, 6}}) {
    TypeChoixCreation choix;
    choix.Proprietes = c.p;
    const TypeFicheCreationCours f = FicheDeCreation(Fiche(), choix);
    EXPECT_EQ(f.mobilite, c.mobilite);
    EXPECT_EQ(f.choixFractionnement, c.fractionnement);
    EXPECT_EQ(f.nombreSemaines, c.semaines);
    ASSERT_EQ(f.ressources.size(), 1u);
    EXPECT_EQ(f.ressources[0].ressource, prof);
  }
}

// Ten copies each get the site, the break setting, the memo and the access
// rights; a refused copy gets nothing and the loop goes on; a refused
// respect of breaks is counted like the other follow-ups.
TEST_F(EditionCreation, CopiesAndTheirFollowUps) {
  std::map<std::string, std::vector<uint32_t>> appels;
  uint32_t suivant = 100;
  TypeSuitesCreation& s = SuitesCreation();
  const TypeSuitesCreation avant = s;
  s = {};
  s.Creer = [&](const TypeFicheCreationCours&, uint32_t& cours) {
    cours = ++suivant;
    return cours != 103;
  };
  s.Site = [&](uint32_t c, uint32_t site) { appels["site" + std::to_string(site)].push_back(c); return true; };
  s.RespecterPauses = [&](uint32_t c, bool r) { appels[r ? "pauses" : "sans"].push_back(c); return c != 105; };
  s.Memo = [&](uint32_t c, const std::string& m) { appels["memo:" + m].push_back(c); return true; };
  s.Acces = [&](uint32_t c, bool) { appels["acces"].push_back(c); return true; };
  TypeChoixCreation choix;
  choix.Exemplaires = 10;
  choix.Site = 4;
  choix.Memo = "  Apporter les blouses  ";
  choix.RespecterPauses = true;
  choix.Protege = true;
  const TypeBilanCreation b = CreerCopies(Fiche(), choix);
  s = avant;

  const std::vector<uint32_t> crees = {101, 102, 104, 105, 106, 107, 108, 109, 110};
  EXPECT_EQ(b.Crees, TCardinalDynArray(crees.begin(), crees.end()));
  EXPECT_EQ(b.Refusees, 1u);
  EXPECT_EQ(b.SuitesEchouees, 1u);
  for (const char* k : {"site4", "pauses", "memo:Apporter les blouses", "acces"}) EXPECT_EQ(appels[k], crees) << k;
  EXPECT_EQ(appels.size(), 4u);
}

TEST_F(EditionCreation, MemoAsStored) {
  EXPECT_EQ(MemoStocke("  \t "), "");
  EXPECT_EQ(MemoStocke(" a b \r\n"), "a b");
  std::string long_(254, 'x');
  long_ += "é";  // two bytes across the limit: cut before it
  EXPECT_EQ(MemoStocke(long_), std::string(254, 'x'));
}

// Painting: a drag that starts on an unavailable place clears the whole
// rectangle; shrinking the drag gives the cells left out back.
TEST_F(EditionCreation, PaintingPlaces) {
  TypeOccupation avant;
  CreerOccupation(avant);
  const int32_t ppj = 4;
  MarquerPlaceOccupation(avant, 1 + 0 * ppj);
  MarquerPlaceOccupation(avant, 2 + 1 * ppj);
  TPeintureGrille efface(avant, 1, 0, ppj);
  EXPECT_FALSE(efface.Pose());
  const TypeOccupation vide = efface.Vers(2, 1);
  EXPECT_FALSE(PlaceDansOccupation(vide, 1));
  EXPECT_FALSE(PlaceDansOccupation(vide, 2 + ppj));
  TPeintureGrille pose(avant, 0, 0, ppj);
  EXPECT_TRUE(pose.Pose());
  const TypeOccupation grand = pose.Vers(3, 1);
  for (uint32_t p : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) EXPECT_TRUE(PlaceDansOccupation(grand, p)) << p;
  const TypeOccupation petit = pose.Vers(0, 0);
  EXPECT_TRUE(PlaceDansOccupation(petit, 0));
  EXPECT_TRUE(PlaceDansOccupation(petit, 1));   // set before the drag
  EXPECT_FALSE(PlaceDansOccupation(petit, 3));  // left out again
  EXPECT_TRUE(PlaceDansOccupation(petit, 2 + ppj));
}

// The room list: its titles with and without sites, the head-count cell,
// and the occurrence count entered.
TEST_F(EditionCreation, RoomListCells) {
  EXPECT_EQ(TitresColonnesSalles(true), (V{"Nom", "Site", "Groupe/Capac.", "Nb", "Occ."}));
  EXPECT_EQ(TitresColonnesSalles(false), (V{"Nom", "Groupe/Capac.", "Nb", "Occ."}));
  EXPECT_EQ(TexteCapaciteSalle(petite, false), "10");
  EXPECT_EQ(TexteCapaciteSalle(libre, false), " - ");
  EXPECT_EQ(TexteCapaciteSalle(gs, false), "Gr. (3)");
  EXPECT_EQ(OccurrencesDisponibles(Fiche(), petite), 0u);
  // Two rows of the group over every week: "n/3" for a fresh row.
  Ajouter(gs);
  Ajouter(gs);
  EXPECT_EQ(OccurrencesDisponibles(Fiche(), gs), 1u);
  Fiche().Initialiser(D::Plage(1, 10));
  EXPECT_EQ(OccurrencesDisponibles(Fiche(), gs), 3u);

  struct Cas {
    const char* texte;
    bool accepte;
    uint32_t valeur;
  };
  for (const Cas& c : std::vector<Cas>{{"3", true, 3}, {" 2 ", true, 2}, {"abc", true, 1}, {"4", false, 0}}) {
    uint32_t v = 0;
    std::string refus;
    EXPECT_EQ(LireOccurrences(c.texte, 3, v, refus), c.accepte) << c.texte;
    if (c.accepte) EXPECT_EQ(v, c.valeur) << c.texte;
    else EXPECT_EQ(refus, "Veuillez saisir une valeur comprise entre 1 et 3.");
  }
}

// The editing context: a nested guard gives the outer mode and replaced
// resource back.
TEST(ContexteEdition, NestedGuardsRestore) {
  EXPECT_EQ(ModeFiche(), TypeModeFiche::Cours);
  SetRessourceRemplacee(0);
  {
    TGardeModeFiche creation(TypeModeFiche::Creation);
    SetRessourceRemplacee(7);
    EXPECT_EQ(&FicheDuMode(), &FicheCreation());
    {
      TGardeModeFiche extraction(TypeModeFiche::Extraction);
      EXPECT_EQ(RessourceRemplacee(), 0u);
      EXPECT_EQ(&FicheDuMode(), &FicheCours());  // no extraction sheet given
    }
    EXPECT_EQ(ModeFiche(), TypeModeFiche::Creation);
    EXPECT_EQ(RessourceRemplacee(), 7u);
  }
  EXPECT_EQ(ModeFiche(), TypeModeFiche::Cours);
  EXPECT_EQ(RessourceRemplacee(), 0u);
}

}  // namespace
}  // namespace vt::essai
