#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/civilites/SupPonderation.h"
#include "data/cours/SupMemoCours.h"
#include "data/matieres/SupMatiere.h"
#include "domain/sites/Sites.h"
#include "domain/sites/SingletonSites.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/ui/lists/columns/AvecSites.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/columns/TriCours.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// Courses with their teachers, classes and rooms over some weeks, sorted by
// the keys the tables give.
class ValeursDesCours : public essai::BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
  }
  void SetUp() override {
    BaseRelations::SetUp();
    semaines_ = ParametresUtilisateur().SemainesSelectionnees();
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 10));
    PortsTriCours().Valeur = ValeurTriCours;
  }
  void TearDown() override {
    ParametresUtilisateur().DefinirSemainesSelectionnees(semaines_);
    PortsTriCours() = {};
    EtatTriCours() = {};
    BaseRelations::TearDown();
    XiMemoCours = nullptr;
  }
  uint32_t Matiere(const char* libelle) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  void DonnerMatiere(uint32_t cours, uint32_t matiere) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    c.matiere = matiere;
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
  }
  static int64_t Cle(const char* colonne, uint32_t cours) { return *ValeurTriCours(colonne, cours); }
  std::vector<uint32_t> Liste() {
    std::vector<uint32_t> v;
    for (bool ok = XiPremier(XiCours, 5); ok && XiStatut > 0; ok = XiSuivant(XiCours, 5))
      v.push_back(XiArticleCourant(XiCours));
    return v;
  }
  TypeDomaineHebdomadaire semaines_;
};

TEST_F(ValeursDesCours, EnseignantsClassesSallesEtMatieres) {
  const uint32_t bernard = Creer(G::Professeur, "Bernard"), alain = Creer(G::Professeur, "Alain");
  const uint32_t ts = Creer(G::Classe, "TS"), chorale = Creer(G::Groupe, "Chorale");
  const uint32_t salle = Creer(G::Salle, "Salle 12");
  const uint64_t toutes = essai::Sem(1, 52);
  const uint32_t c1 = Cours(toutes, toutes), c2 = Cours(toutes, toutes), c3 = Cours(toutes, toutes);
  Relation(c1, bernard, essai::Sem(1, 5));
  Relation(c1, alain, essai::Sem(20, 30));  // outside the user's weeks
  Relation(c1, ts, toutes);
  Relation(c1, chorale, toutes);
  Relation(c2, alain, essai::Sem(2, 3));
  Relation(c2, ts, toutes);
  Relation(c2, salle, toutes);
  const auto nom = [](uint32_t r) { return int64_t(XiRangArticle(XiRessource, r, 3)); };
  struct Cas {
    const char* colonne;
    uint32_t cours;
    int64_t cle;
  } cas[] = {
      {"ColCoursProf", c1, nom(bernard)},          // Alain's weeks lie outside the user's
      {"ColCoursProf", c2, nom(alain)},
      {"ColCoursProf", c3, CleCoursSansValeur},    // no teacher: after all
      {"ColCoursClasse", c1, nom(chorale)},        // a group before the classes
      {"ColCoursClasse", c2, nom(ts)},
      {"ColCoursSalle", c1, CleCoursSansValeur},
      {"ColCoursSalle", c2, nom(salle)},
  };
  for (const Cas& c : cas) EXPECT_EQ(Cle(c.colonne, c.cours), c.cle) << c.colonne << " " << c.cours;

  // Sorted by teacher: Alain's course, Bernard's, then the one without.
  EtatTriCours().Premier1 = uint8_t(NumeroColonneCours("ColCoursProf"));
  EtatTriCours().Second1 = uint8_t(NumeroColonneCours("ColCoursBidon"));
  bool enAttente = true;
  TrierListeCours(enAttente, 1, false, false, false);
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{c2, c1, c3}));

  // Subjects: a parent whose children disagree keeps its position alone; a
  // course holding the agreement adds the count; without subject, the
  // agreement's sentinel.
  const uint32_t maths = Matiere("Maths"), anglais = Matiere("Anglais");
  const int64_t n = XiNombre(XiMatiere);
  const uint32_t pere = Cours(toutes, toutes), f1 = Cours(toutes, toutes), f2 = Cours(toutes, toutes);
  MarquerParente(pere, TypeParenteCours::CoursPere);
  MarquerParente(f1, TypeParenteCours::CoursFils);
  MarquerParente(f2, TypeParenteCours::CoursFils);
  PortsTriCours().Enfants = [&](uint32_t c) { return c == pere ? std::vector<uint32_t>{f1, f2} : std::vector<uint32_t>{}; };
  PortsTriCours().Parent = [&](uint32_t c) { return c == f1 || c == f2 ? pere : 0u; };
  DonnerMatiere(pere, maths);
  DonnerMatiere(f1, maths);
  DonnerMatiere(f2, anglais);
  DonnerMatiere(c1, anglais);
  const int64_t pMaths = XiRangArticle(XiMatiere, maths, IndexMatiereLibelleCode);
  const int64_t pAnglais = XiRangArticle(XiMatiere, anglais, IndexMatiereLibelleCode);
  EXPECT_EQ(Cle("ColCoursMatiere", pere), pMaths);
  EXPECT_EQ(Cle("ColCoursMatiere", f2), pAnglais);  // judged by its parent
  EXPECT_EQ(Cle("ColCoursMatiere", c1), pAnglais + n);
  // The default subject stands for none.
  EXPECT_EQ(Cle("ColCoursMatiere", c3), 0x7FFFFFFF);

  // Weightings: the value's place, plus the count when the children agree.
  // (The test base holds the default weighting only.)
  ASSERT_NE(XiPonderation, nullptr);
  ASSERT_TRUE(XiPremier(XiPonderation, IndexPonderationValeur) && XiStatut > 0);
  const uint32_t faible = XiArticleCourant(XiPonderation);
  const int64_t np = XiNombre(XiPonderation);
  const int64_t rang = XiRangArticle(XiPonderation, faible, IndexPonderationValeur);
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(f1, c));
  c.ponderation = faible;
  EXPECT_FALSE(Cours()->ModifierArticle(f1, &c));
  ASSERT_TRUE(TCours::Lire(f2, c));
  c.ponderation = 0;
  EXPECT_FALSE(Cours()->ModifierArticle(f2, &c));
  EXPECT_EQ(Cle("ColCoursPond", f1), rang);  // f2 has another weighting
  ASSERT_TRUE(TCours::Lire(c1, c));
  c.ponderation = faible;
  EXPECT_FALSE(Cours()->ModifierArticle(c1, &c));
  EXPECT_EQ(Cle("ColCoursPond", c1), rang + np);

  // Memos: a course with a memo after those without, when its children
  // agree; without agreement the memo's place, or the course count.
  ASSERT_NE(XiMemoCours, nullptr);
  TypeMemoCoursXi m{};
  m.texte.Definir("Apporter les blouses");
  uint32_t memo = 0;
  ASSERT_FALSE(Table("MEMOCOURS")->CreerArticle(&m, memo));
  const int64_t nc = XiNombre(XiCours);
  const int64_t pm = XiRangArticle(XiMemoCours, memo, IndexMemoCoursTexte);
  ASSERT_TRUE(TCours::Lire(c2, c));
  c.memo = memo;
  EXPECT_FALSE(Cours()->ModifierArticle(c2, &c));
  ASSERT_TRUE(TCours::Lire(f1, c));
  c.memo = memo;
  EXPECT_FALSE(Cours()->ModifierArticle(f1, &c));
  const struct {
    uint32_t cours;
    int64_t cle;
  } memos[] = {{c2, pm + nc}, {c3, 0x7FFFFFFF}, {f1, pm}, {f2, nc}};
  for (const auto& k : memos) EXPECT_EQ(Cle("ColCoursMemo", k.cours), k.cle) << k.cours;

  // Owners: one owner's courses share their key, apart from another's; the
  // course table's cursor is left where it stood.
  ASSERT_TRUE(TCours::Lire(c3, c));
  c.proprietaire.DepuisChaine("ZOE");
  EXPECT_FALSE(Cours()->ModifierArticle(c3, &c));
  XiLire(XiCours, c2);
  EXPECT_EQ(Cle("ColCoursProprietaire", c1), Cle("ColCoursProprietaire", c2));
  EXPECT_NE(Cle("ColCoursProprietaire", c1), Cle("ColCoursProprietaire", c3));
  EXPECT_EQ(Cle("ColCoursProprietaire", c1) % 10, 0);  // open to the current user
  EXPECT_EQ(XiArticleCourant(XiCours), c2);
}


// Without ports, a family comes from the parentage table: every child under
// its parent, and a parent's keys judged over all its children.
TEST_F(ValeursDesCours, FamilleDeLaTableDesParentes) {
  const uint64_t toutes = essai::Sem(1, 52);
  const uint32_t pere = Cours(toutes, toutes), f1 = Cours(toutes, toutes), f2 = Cours(toutes, toutes);
  const uint32_t seul = Cours(toutes, toutes);
  LierFils(pere, f1);
  LierFils(pere, f2);
  XiLire(XiCours, seul);
  EXPECT_EQ(EnfantsDuCoursTrie(pere), (std::vector<uint32_t>{f1, f2}));
  EXPECT_EQ(ParentDuCoursTrie(f2), pere);
  EXPECT_TRUE(EnfantsDuCoursTrie(seul).empty());
  EXPECT_EQ(XiArticleCourant(XiCours), seul);

  // The second child failed: the parent's state key is the failed one's.
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(f2, c));
  c.etat = uint8_t(TypeEtatCours::EnEchec);
  EXPECT_FALSE(Cours()->ModifierArticle(f2, &c));
  EXPECT_EQ(CleCours(uint8_t(NumeroColonneCours("ColCoursEtat")), pere), RangEtatCours(c.etat));

  // Sorted, both children follow their parent.
  EtatTriCours().Premier1 = uint8_t(NumeroColonneCours("ColCoursBidon"));
  EtatTriCours().Second1 = uint8_t(NumeroColonneCours("ColCoursBidon"));
  bool enAttente = true;
  TrierListeCours(enAttente, 1, false, false, false);
  const std::vector<uint32_t> liste = Liste();
  const auto rang = [&](uint32_t n) { return std::find(liste.begin(), liste.end(), n) - liste.begin(); };
  EXPECT_EQ(rang(f1), rang(pere) + 1);
  EXPECT_EQ(rang(f2), rang(pere) + 2);
}


// The figures computed around a course: placed and annual durations, its
// period, sessions, computed headcount, room request and site, each
// ordering six courses of one small base (ties by creation order).
class FiguresDesCours : public essai::AvecSites<ValeursDesCours> {
 protected:
  void SetUp() override {
    AvecSites::SetUp();
    acces_ = PortAccesCours();
    TypePortAccesCours acces = acces_;
    // The request table answers through the services' layer: here b and d
    // have a request waiting.
    acces.DemandeReservation = [this](uint32_t c) { return c == b || c == d ? 7u : 0u; };
    InstallerPortAccesCours(acces);
    TypePortCoursSites sites;
    sites.SallesDuCoursCourant = [](const TypeDomaineHebdomadaire& semaines, const auto& visiter) {
      TCardinalDynArray relations;
      TRelationCours::RelationsDuCoursDuGenre(XiArticleCourant(XiCours), TypeGenreRessource::Salle, relations);
      for (uint32_t n : relations) {
        TypeRelationCoursXi r;
        if (TRelationCours::Lire(n, r) && (r.semaines & semaines.Semaines()))
          visiter(r.ressource, n, TypeDomaineHebdomadaire::DepuisEntier64(r.semaines));
      }
    };
    InstallerPortCoursSites(sites);
    PortsTriCours().PlacesSemaine = [] { return PlacesSemaine; };
  }
  void TearDown() override {
    InstallerPortCoursSites({});
    InstallerPortAccesCours(acces_);
    AvecSites::TearDown();
  }
  uint32_t Classe(const char* nom, uint32_t effectif) {
    const uint32_t n = Creer(G::Classe, nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.effectifSaisi = effectif;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  // A course of those weeks, placed at a place or not, with its duration,
  // sessions and own site.
  uint32_t Cours(uint64_t semaines, std::optional<uint32_t> place, uint32_t duree, uint32_t seances,
                 uint32_t site = 0) {
    const uint32_t n = BaseRelations::Cours(semaines, semaines, place ? TypeEtatCours::Pose : TypeEtatCours::APoser,
                                            false, place.value_or(0));
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.place = place.value_or(PlacesSemaine);
    c.duree = duree;
    c.nombreSemaines = seances;
    c.site = site;
    EXPECT_FALSE(BaseRelations::Cours()->ModifierArticle(n, &c));
    return n;
  }
  std::vector<uint32_t> TrierPar(const char* colonne) {
    EtatTriCours().Premier1 = uint8_t(NumeroColonneCours(colonne));
    EtatTriCours().Second1 = uint8_t(NumeroColonneCours("ColCoursBidon"));
    bool enAttente = true;
    TrierListeCours(enAttente, 1, false, false, false);
    return Liste();
  }
  static constexpr uint32_t PlacesSemaine = 100;
  uint32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  TypePortAccesCours acces_;
};

TEST_F(FiguresDesCours, OrdreDesCoursParLeursFigures) {
  // The user looks at weeks 1 to 10; sites in name order: Nord, the default site, Sud.
  const uint32_t sud = Site("Sud"), nord = Site("Nord");
  const uint32_t r1 = Salle("R1", 1, 0, nord), r2 = Salle("R2", 1, 0, sud), r0 = Salle("R0");
  const uint32_t ts = Classe("TS", 30), tp = Classe("TP", 12);
  const uint64_t toutes = essai::Sem(1, 52);
  a = Cours(toutes, 0u, 2, 30, sud);
  b = Cours(essai::Sem(5, 6), 0u, 2, 2);
  c = Cours(toutes, std::nullopt, 2, 5);
  d = Cours(toutes, 3u, 1, 52);
  e = Cours(essai::Sem(20, 30), std::nullopt, 2, 4);
  f = Cours(toutes, 1u, 3, 1, nord);
  for (uint32_t k : {a, c, f}) Relation(k, ts, toutes);
  for (uint32_t k : {b, c}) Relation(k, tp, toutes);
  Relation(b, r1, toutes);
  Relation(c, r1, essai::Sem(1, 5));  // two sites, never in the same week
  Relation(c, r2, essai::Sem(6, 10));
  Relation(d, r1, toutes);            // two sites in the same weeks
  Relation(d, r2, toutes);
  Relation(e, r0, toutes);            // a room on no site: on the default site
  struct Cas {
    const char* colonne;
    std::vector<uint32_t> ordre;
  } cas[] = {
      // Places taken over weeks 1 to 10: c and e none, b 2 x 2, d 1 x 10, a 2 x 10, f 3 x 10.
      {"ColCoursDureePlaceeSurPeriode", {c, e, b, d, a, f}},
      // Duration x sessions: f 3, b 4, e 8, c 10, d 52, a 60.
      {"ColCoursDureeAnnuelle", {f, b, e, c, d, a}},
      // First week seen, then the state of an unplaced course before the
      // places; e has no week among the user's.
      {"ColCoursPeriode", {c, a, f, d, b, e}},
      {"ColCoursNbSeance", {f, b, e, c, a, d}},
      // TP 12, TS 30, both 42; none last.
      {"ColCoursEffCalcule", {b, a, f, c, d, e}},
      {"ColCoursDemandeReservation", {b, d, a, c, e, f}},
      // Sites by position (Nord, the default site, Sud), a course's own
      // site just before one room's; then sites apart, sites sharing weeks.
      {"ColCoursSite", {f, b, e, a, c, d}},
  };
  for (const Cas& k : cas) EXPECT_EQ(TrierPar(k.colonne), k.ordre) << k.colonne;

  // A parent's durations are its children's; its site key loses the
  // agreement when its children stand on other sites.
  const uint32_t pere = Cours(toutes, std::nullopt, 2, 0), g1 = Cours(toutes, 0u, 2, 10, nord),
                 g2 = Cours(toutes, std::nullopt, 1, 3, sud);
  LierFils(pere, g1);
  LierFils(pere, g2);
  XiLire(XiCours, a);
  EXPECT_EQ(Cle("ColCoursDureeAnnuelle", pere), 2 * (2 * 10 + 1 * 3));
  EXPECT_EQ(Cle("ColCoursDureePlaceeSurPeriode", pere), 2 * 10);
  const int64_t n = Sites().NombreSites();
  ASSERT_EQ(n, 3);  // the table keeps its default site
  EXPECT_EQ(Cle("ColCoursSite", pere), 10 * n + 30);   // no site, no room, no agreement
  EXPECT_EQ(Cle("ColCoursSite", g1), 10);               // Nord, judged with its family
  EXPECT_EQ(Cle("ColCoursSite", a), 30 + 10 * n + 30);  // Sud, a simple course agrees
  EXPECT_EQ(XiArticleCourant(XiCours), a);

  // By duration, a family whose durations differ is keyed by its own
  // duration alone, once its compactability asks the comparison; one that
  // agrees adds the places of a day, as a simple course does.
  PortsTriCours().AccordDuree = AccordDureeCours;
  PortsTriCours().PlacesJour = [] { return 10u; };
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(pere, x));
  x.compactabilite = uint8_t(x.compactabilite | (1u << uint8_t(TypeCompactabilite::NonEvaluable)));
  ASSERT_FALSE(BaseRelations::Cours()->ModifierArticle(pere, &x));
  const uint8_t duree = uint8_t(NumeroColonneCours("ColCoursDuree"));
  EXPECT_EQ(CleCours(duree, pere), 2);
  EXPECT_EQ(CleCours(duree, g2), 1);  // judged with its parent
  EXPECT_EQ(CleCours(duree, a), 2 + 10);
  ASSERT_TRUE(TCours::Lire(g2, x));
  x.duree = 2;
  ASSERT_FALSE(BaseRelations::Cours()->ModifierArticle(g2, &x));
  EXPECT_EQ(CleCours(duree, pere), 2 + 10);
  EXPECT_EQ(XiArticleCourant(XiCours), a);
}

}  // namespace
}  // namespace vt
