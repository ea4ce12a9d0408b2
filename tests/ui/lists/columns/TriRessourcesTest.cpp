/*
 * Checks the order of the resource and student lists under various columns, the arithmetic of the
 * sort keys and the storage of the sort preferences. A fixture test fills the tables, puts a
 * column in the shared sort state, runs the sort, then reads the rows back through the display
 * index. Columns that need figures from the tables get them through global ports, which must be
 * set before the sort. Ports, current columns and preferences outlast a test, so they are put back
 * by TearDown or by the test itself. The last three tests use no tables and call the key and
 * stream functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/serialisation/FormateurBinaire.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cursus/SupCursus.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "foundation/calendar/Dates.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/libelles/SupLibelles.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/ui/lists/columns/AvecSites.h"
#include "tests/data/eleves/ElevesEssai.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// Base of the table-backed tests: it adds the label tables to the family base and clears the
// resource sort state afterwards. The student ports are not covered, so a test that sets them must
// reset them itself.
class TriDesListes : public essai::BaseFamilles {
 protected:
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerTablesLibelles();
  }
  void TearDown() override {
    // A test may have installed a lambda that captures its locals by reference. Those are gone by
    // now, so the ports are emptied before the base is taken down.
    PortsTriRessources() = {};
    // The chosen column is global. Without this, a later test would start on the column the
    // previous one sorted by.
    for (auto l : {TypeListeTriee::Enseignants, TypeListeTriee::Classes, TypeListeTriee::Groupes,
                   TypeListeTriee::Salles})
      EtatTri(l).Courant = EtatTri(l).Choix0;
    BaseFamilles::TearDown();
  }
  // A row of these lists is a link between two resources, so a resource shows up as its own row
  // through a link to itself. Resources meant to appear under another one, such as the rooms of a
  // group, get the link from that other one instead.
  uint32_t Propre(uint32_t r) {
    Lier(r, r);
    return r;
  }
  // The rows of a list in the order the display index gives them: the name of
  // each link's second resource.
  static std::vector<std::string> Lignes(G genre) {
    std::vector<std::string> v;
    // Ranks start at 1 and the loop ends at the first rank that cannot be reached. A successful
    // call moves the link table's cursor, which is why the next line can read the current record.
    for (uint32_t rang = 1; PositionnerRelationRessourcesAuRang(genre, 0, rang); ++rang)
      v.push_back(Nom(XiRelationRessources->ressource2));
    return v;
  }
  static void Trier(TypeListeTriee liste, uint8_t sorte, const char* colonne) {
    // TrierListe is not given the column: it finds it in the list's state, so this must be set
    // first.
    EtatTri(liste).Courant = uint8_t(NumeroColonne(sorte, colonne));
    TrierListe(liste, 2, false, false);
  }
};

TEST_F(TriDesListes, EnseignantsSansCodeApresLesAutres) {
  for (auto [nom, code] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Alpha", "B"}, {"Beta", ""}, {"Gamma", "A"}, {"Delta", ""}})
    Propre(Creer(G::Professeur, nom, code));
  bool reselectionnee = false;
  // Records which list the sort asks to reselect. The port is called during the sort, so it has to
  // be in place before it.
  PortsTriRessources().ReselectionnerListe = [&](TypeListeTriee l) { reselectionnee = l == TypeListeTriee::Enseignants; };
  Trier(TypeListeTriee::Enseignants, SLC_Professeurs, "ColProfCode");
  // Codes A and B give Gamma then Alpha. Beta and Delta have an empty code, which would come first
  // in a plain text comparison but must come last here.
  EXPECT_EQ(Lignes(G::Professeur), (std::vector<std::string>{"Gamma", "Alpha", "Beta", "Delta"}));
  EXPECT_TRUE(reselectionnee);
  EXPECT_FALSE(EtatTri(TypeListeTriee::Enseignants).Demande);
  // Choice 0: back to the names.
  TrierListeEnseignants(0, false, false);
  EXPECT_EQ(Lignes(G::Professeur), (std::vector<std::string>{"Alpha", "Beta", "Delta", "Gamma"}));
}

TEST_F(TriDesListes, VisibiliteLueDansLaTableDeLUtilisateur) {
  const uint32_t cache = Propre(Creer(G::Professeur, "Alpha", "A"));
  const uint32_t vu = Propre(Creer(G::Professeur, "Beta", "B"));
  // This table is created by the test and not by the fixture, hence the matching destruction at
  // the end.
  CreerVisibiliteRessource();
  DefinirVisibiliteRessource(cache, false);
  DefinirVisibiliteRessource(vu, true);
  // The direct calls below do not need the port; the sort does, to get its figures for this
  // column.
  PortsTriRessources().Valeur = ValeurTriRessource;
  EXPECT_EQ(ValeurTriRessource(G::Professeur, "ColProfVisible", vu), 1);
  EXPECT_EQ(ValeurTriRessource(G::Professeur, "ColProfVisible", cache), 0);
  // Shown resources first.
  Trier(TypeListeTriee::Enseignants, SLC_Professeurs, "ColProfVisible");
  EXPECT_EQ(Lignes(G::Professeur), (std::vector<std::string>{"Beta", "Alpha"}));
  // A figure of another layer is not answered here.
  EXPECT_FALSE(ValeurTriRessource(G::Professeur, "ColProfOccPeriode", vu));
  DetruireVisibiliteRessource();
}

TEST_F(TriDesListes, SallesParCapaciteEtGroupesDeSalles) {
  const uint32_t s1 = Propre(Salle("S1", 1, 30)), s2 = Propre(Salle("S2", 1, 0));
  Propre(Salle("S3", 1, 30));
  Propre(Salle("S4", 1, 10));
  // S5 and S6 are linked to GS and not to themselves, so they appear once, under the group.
  const uint32_t groupe = Propre(Salle("GS", 2, 15));
  Lier(groupe, Salle("S5", 1, 20));
  Lier(groupe, Salle("S6", 1, 5));
  // Beyond 131072 places a capacity shifted by 14 bits no longer fits 32 bits.
  Propre(Salle("S7", 1, 200000));
  Trier(TypeListeTriee::Salles, SLC_Salles, "ColSalleEff");
  // S4 has 10 places and GS 15. The rooms of GS follow it, ordered among themselves: S6 with 5, S5
  // with 20. Then come S1 and S3 with 30, S7 with 200000, and S2, whose capacity of 0 counts as
  // none.
  EXPECT_EQ(Lignes(G::Salle), (std::vector<std::string>{"S4", "GS", "S6", "S5", "S1", "S3", "S7", "S2"}));

  // Rooms by code: those without a code last, in name order.
  TypeRessourceXi r{};
  // The whole record is read before one field is changed, because the write below replaces the
  // article with what r holds. The table calls answer false when they succeed.
  TRessource::Lire(s2, r);
  r.code.Definir("A");
  ASSERT_FALSE(Ressources()->ModifierArticle(s2, &r));
  TRessource::Lire(s1, r);
  r.code.Definir("B");
  ASSERT_FALSE(Ressources()->ModifierArticle(s1, &r));
  Trier(TypeListeTriee::Salles, SLC_Salles, "ColSalleCode");
  // S2 now has code A and S1 code B. GS has no code and is placed by its name, but S5 and S6 stay
  // attached to it, ahead of S3.
  EXPECT_EQ(Lignes(G::Salle), (std::vector<std::string>{"S2", "S1", "GS", "S5", "S6", "S3", "S4", "S7"}));
}

// Rooms by site: the sites' places by name, as installed at start, not
// their creation order; a room on no site last.
class TriDesSallesParSite : public essai::AvecSites<TriDesListes> {};

TEST_F(TriDesSallesParSite, ParLaPlaceDuSiteParNom) {
  // No port is set by hand in this test: the site column relies on what this call installs.
  InstallerColonnesListes();
  const uint32_t sud = Site("Sud"), nord = Site("Nord");
  Propre(Salle("A", 1, 0, sud));
  Propre(Salle("B", 1, 0));
  Propre(Salle("C", 1, 0, nord));
  Propre(Salle("D", 1, 0, sud));
  Trier(TypeListeTriee::Salles, SLC_Salles, "ColSalleSite");
  // Sud was created first, yet C on Nord leads. A and D share Sud and keep their name order; B has
  // no site.
  EXPECT_EQ(Lignes(G::Salle), (std::vector<std::string>{"C", "A", "D", "B"}));
}

TEST_F(TriDesListes, ClasseAvecSesPartiesParPartition) {
  const uint32_t c = Propre(Creer(G::Classe, "C"));
  Propre(Creer(G::Classe, "B"));
  const uint32_t p1 = Partition(c, "Groupes A"), p2 = Partition(c, "Groupes B"), p3 = Partition(c, "Options");
  // The parts are linked in the reverse of the expected order, so a list left in creation order
  // would fail.
  Lier(c, Creer(G::Option, "OptX", "", "", p3));
  Lier(c, Creer(G::TD, "TD2a", "", "", p2));
  Lier(c, Creer(G::TD, "TD1b", "", "", p1));
  Lier(c, Creer(G::TD, "TD1a", "", "", p1));
  TrierListeClasses(0, false, false);
  // C is followed by its parts, grouped by partition and then by name: TD1a and TD1b from Groupes
  // A, TD2a from Groupes B, OptX from Options.
  EXPECT_EQ(Lignes(G::Classe), (std::vector<std::string>{"B", "C", "TD1a", "TD1b", "TD2a", "OptX"}));
}

TEST_F(TriDesListes, GroupesSansEffectifEnDernier) {
  for (auto [nom, effectif] :
       std::initializer_list<std::pair<const char*, uint32_t>>{{"G1", 0u}, {"G2", 25u}, {"G3", 12u}}) {
    const uint32_t g = Propre(Creer(G::Groupe, nom));
    TypeRessourceXi r{};
    TRessource::Lire(g, r);
    r.effectifSaisi = effectif;
    ASSERT_FALSE(Ressources()->ModifierArticle(g, &r));
  }
  Trier(TypeListeTriee::Groupes, SLC_Groupes, "ColGroupeEffSaisi");
  // 12 comes before 25, and the headcount of 0 is treated as not entered, so G1 goes last instead
  // of first.
  EXPECT_EQ(Lignes(G::Groupe), (std::vector<std::string>{"G3", "G2", "G1"}));
}

// The figures read in the tables: statuses, owners and their profiles,
// sub-families of the first family, classes' calendars and cursus.
TEST_F(TriDesListes, ChiffresLusDansLesTables) {
  PortsTriRessources().Valeur = ValeurTriRessource;
  PortsTriRessources().RangsSousFamilles = RangsSousFamillesRessource;
  const auto statut = [&](const char* nom) {
    TypeStatutProfesseurXi s;
    InitialiserStatutProfesseur(s);
    s.Nom.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(Table("STATUTPROFESSEUR")->CreerArticle(&s, n));
    return n;
  };
  const uint32_t vacataire = statut("Vacataire"), certifie = statut("Certifie");
  const auto prof = [&](const char* nom, uint32_t st, const char* proprietaire) {
    const uint32_t n = Propre(Creer(G::Professeur, nom));
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.prof.statut = st;
    // An empty string leaves the owner field untouched, which gives Delta a record without an
    // owner.
    if (*proprietaire) r.proprietaire.DepuisChaine(proprietaire);
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  };
  const uint32_t alpha = prof("Alpha", vacataire, "ZOE"), beta = prof("Beta", certifie, "ADAM");
  const uint32_t gamma = prof("Gamma", 0, "ZOE"), delta = prof("Delta", certifie, "");

  Trier(TypeListeTriee::Enseignants, SLC_Professeurs, "ColProfStatut");
  // Statuses rank by name, not by creation: Vacataire was created first but follows Certifie.
  // Gamma has status 0 and comes before both, unlike the empty codes, which go last.
  EXPECT_EQ(Lignes(G::Professeur), (std::vector<std::string>{"Gamma", "Beta", "Delta", "Alpha"}));

  // One owner's resources stand together, and apart from the others'.
  const auto cle = [](uint32_t n) { return *ValeurTriRessource(G::Professeur, "ColProfProprietaire", n); };
  EXPECT_EQ(cle(alpha), cle(gamma));
  EXPECT_NE(cle(alpha), cle(beta));
  EXPECT_NE(cle(beta), cle(delta));
  EXPECT_EQ(cle(alpha) % 10, 0);  // open to the current user
  Trier(TypeListeTriee::Enseignants, SLC_Professeurs, "ColProfProprietaire");
  const auto lignes = Lignes(G::Professeur);
  // The order between owners is not fixed here, only that Gamma directly follows Alpha. The two
  // assertions keep the iterator from being read at the end of the list.
  const auto a = std::find(lignes.begin(), lignes.end(), "Alpha");
  ASSERT_NE(a, lignes.end());
  ASSERT_NE(a + 1, lignes.end());
  EXPECT_EQ(*(a + 1), "Gamma");
  // An owner who is no user has no profile; without an owner, none is asked.
  EXPECT_EQ(ValeurTriRessource(G::Professeur, "Profil", alpha), 0);
  EXPECT_FALSE(ValeurTriRessource(G::Professeur, "Profil", delta));

  // Sub-families of the first family of teachers, by name: Beta's two count.
  const uint32_t matieres = Famille("Matieres", TypeGenresFamilles{GF_Professeurs});
  const uint32_t physique = SousFamille(matieres, "Physique"), anglais = SousFamille(matieres, "Anglais");
  const uint32_t maths = SousFamille(matieres, "Maths");
  Relation(physique, alpha, GF_Professeurs);
  Relation(maths, beta, GF_Professeurs);
  Relation(anglais, beta, GF_Professeurs);
  Relation(maths, gamma, GF_Professeurs);
  // By name the ranks are Anglais 1, Maths 2 and Physique 3, although Physique was created first.
  EXPECT_EQ(RangsSousFamillesRessource(G::Professeur, alpha), (std::vector<uint32_t>{3}));
  Trier(TypeListeTriee::Enseignants, SLC_Professeurs, "ColProfFamille");
  // Beta holds ranks 1 and 2, Gamma rank 2, Alpha rank 3. Beta's lowest rank puts it ahead of
  // Gamma, and Delta, in no sub-family, is last.
  EXPECT_EQ(Lignes(G::Professeur), (std::vector<std::string>{"Beta", "Gamma", "Alpha", "Delta"}));

  // Classes by calendar (none first); without cursus after every cursus.
  const auto calendrier = [&](const char* libelle) {
    TypeCalendrierXi c{};
    c.Libelle.Definir(libelle);
    uint32_t n = 0;
    EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
    return n;
  };
  const uint32_t soir = calendrier("Soir"), jour = calendrier("Jour");
  for (auto [nom, cal] : std::initializer_list<std::pair<const char*, uint32_t>>{{"C1", soir}, {"C2", 0u}, {"C3", jour}}) {
    const uint32_t n = Propre(Creer(G::Classe, nom));
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.groupe.calendrier = cal;
    ASSERT_FALSE(Ressources()->ModifierArticle(n, &r));
    // These classes have no cursus, so their key is one more than the number of cursus, just past
    // the last rank. When the table is not open the number counts as 0 and the key is 1.
    EXPECT_EQ(ValeurTriRessource(G::Classe, "ColClasseCursus", n), int64_t(XiCursus ? XiNombre(XiCursus) : 0) + 1);
  }
  Trier(TypeListeTriee::Classes, SLC_Classes, "ColClasseCalendrier");
  // C2 has no calendar, C3 has Jour and C1 has Soir, so the calendars rank by name and not by
  // creation.
  EXPECT_EQ(Lignes(G::Classe), (std::vector<std::string>{"C2", "C3", "C1"}));
}

// Long labels ranked case-blind among all labels of the table, an empty or
// missing one after the others; presence days from the placed courses.
TEST_F(TriDesListes, LibellesLongsEtJoursDePresence) {
  const auto libelle = [&](const char* table, uint32_t ressource, const char* texte) {
    TypeLibelleXi l{};
    l.Ressource = ressource;
    l.NomComplet.Definir(texte);
    uint32_t n = 0;
    EXPECT_FALSE(Table(table)->CreerArticle(&l, n));
  };
  const uint32_t s1 = Propre(Salle("S1", 1, 30)), s2 = Propre(Salle("S2", 1, 30));
  const uint32_t s4 = Propre(Salle("S4", 1, 30));
  Propre(Salle("S3", 1, 30));
  libelle("LIBELLESALLE", s1, "Salle de chimie");
  // The lower-case initial matters: compared byte by byte, "a" would come after the "S" of "Salle
  // de chimie".
  libelle("LIBELLESALLE", s2, "amphithéâtre Curie");
  libelle("LIBELLESALLE", s4, "");
  Trier(TypeListeTriee::Salles, SLC_Salles, "ColSalleLibelleLong");
  // S3 has no label record and S4 an empty one; both go last. S3 precedes S4 although it was
  // created after it.
  EXPECT_EQ(Lignes(G::Salle), (std::vector<std::string>{"S2", "S1", "S3", "S4"}));

  const uint32_t c1 = Propre(Creer(G::Classe, "C1")), c2 = Propre(Creer(G::Classe, "C2"));
  Propre(Creer(G::Classe, "C3"));
  libelle("LIBELLECLASSE", c1, "TERMINALE S");
  libelle("LIBELLECLASSE", c2, "Seconde");
  Trier(TypeListeTriee::Classes, SLC_Classes, "ColClasseLibelleLong");
  EXPECT_EQ(Lignes(G::Classe), (std::vector<std::string>{"C2", "C1", "C3"}));

  // Presence days: C1 on two days of two weeks, C3 on one day.
  PortsTriRessources().Valeur = ValeurTriRessource;
  // This port is global and outside the fixture's cleanup. The copy keeps its other functions
  // working during the test and allows it to be restored after the sort.
  const TypePortAccesRessources sauve = PortAccesRessources();
  TypePortAccesRessources port = sauve;
  port.CoursPlacesDeLaRessource = [&](uint32_t r, const TypeDomaineHebdomadaire&,
                                      const std::function<void(uint32_t, const TypeDomaineHebdomadaire&)>& visiter) {
    if (r == c1) {
      // Places 0 and 3 fall on two different days, both over weeks 1 and 2, so C1 counts 2 x 2 = 4
      // days. C3 gets one day in one week, and C2 is given no course, hence 0 and the first row.
      visiter(0, TypeDomaineHebdomadaire::Plage(1, 2));
      visiter(3, TypeDomaineHebdomadaire::Plage(1, 2));
    } else if (r != c2) {
      visiter(1, TypeDomaineHebdomadaire::Plage(5, 5));
    }
  };
  InstallerPortAccesRessources(port);
  EXPECT_EQ(ValeurTriRessource(G::Classe, "ColClasseNbJoursPresent", c1), 4);
  Trier(TypeListeTriee::Classes, SLC_Classes, "ColClasseNbJoursPresent");
  InstallerPortAccesRessources(sauve);
  EXPECT_EQ(Lignes(G::Classe), (std::vector<std::string>{"C2", "C3", "C1"}));
}

// Students sorted by the texts the tables give them: classes, e-mail and
// birth date, an empty one after all others.
TEST_F(TriDesListes, ElevesParLesTextesDesTables) {
  const auto eleve = [&](const char* nom, const char* email, double naissance) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Email.Definir(email);
    e.NaissanceDate = naissance;
    uint32_t n = 0;
    EXPECT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
    return n;
  };
  const auto inscrire = [&](uint32_t e, uint32_t ressource) {
    EXPECT_NE(essai::InscrireEleve(*Table("RelationRessourceEleve"), e, ressource), 0u);
  };
  const uint32_t martin = eleve("Martin", "b@x", EncoderDate(2008, 3, 5));
  const uint32_t bernard = eleve("Bernard", "", 0);
  const uint32_t albert = eleve("Albert", "a@x", EncoderDate(2007, 11, 20));
  const uint32_t ts = Propre(Creer(G::Classe, "TS")), a1 = Propre(Creer(G::Classe, "1A"));
  inscrire(martin, ts);
  inscrire(albert, a1);
  // Year, month, day with leading zeros: compared as text, such dates fall in chronological order.
  EXPECT_EQ(TexteTriEleve("ColEleveNaissance", martin), "20080305");
  EXPECT_EQ(TexteTriEleve("ColEleveClasse", martin), "TS");
  EXPECT_FALSE(TexteTriEleve("ColEleveNom", 9999));

  PortsTriEleves().Texte = TexteTriEleve;
  std::vector<TPortsTriEleves::Ligne> lignes{{martin, "", ""}, {bernard, "", ""}, {albert, "", ""}};
  // The port hands out the test's own vector by reference, so the keys written by the sort are
  // found in lignes afterwards.
  PortsTriEleves().Lignes = [&]() -> std::vector<TPortsTriEleves::Ligne>& { return lignes; };
  struct Cas {
    const char* colonne;
    std::vector<uint32_t> ordre;
  } cas[] = {
      {"ColEleveClasse", {albert, martin, bernard}},
      {"ColEleveEmail", {albert, martin, bernard}},
      {"ColEleveNaissance", {albert, martin, bernard}},
      {"ColEleveNom", {albert, bernard, martin}},
  };
  for (const Cas& c : cas) {
    uint8_t masque = 2;
    TrierListeEleves(masque, uint8_t(NumeroColonneEleve(c.colonne)), 0);
    std::vector<TPortsTriEleves::Ligne> triees = lignes;
    // The result is judged through Cle1. A copy is sorted, so the rows themselves are not
    // reordered here between two cases.
    std::stable_sort(triees.begin(), triees.end(), [](const auto& a, const auto& b) { return a.Cle1 < b.Cle1; });
    std::vector<uint32_t> ordre;
    for (const auto& l : triees) ordre.push_back(l.Eleve);
    EXPECT_EQ(ordre, c.ordre) << c.colonne;
  }
  // The port refers to the local vector, and the fixture resets only the resource ports.
  PortsTriEleves() = {};
}

// The full-name column follows the user's list format: by code when the
// format shows the code, else by name.
TEST_F(TriDesListes, NomCompletSelonLeFormatDeLaListe) {
  PortsTriRessources().FormatAvecCode = FormatListeAvecCode;
  // Codes and names run in opposite directions, Labo with A1 and Amphi with B2, so the order shows
  // which of the two the column followed.
  for (auto [nom, code] : std::initializer_list<std::pair<const char*, const char*>>{{"Labo", "A1"}, {"Amphi", "B2"}}) {
    const uint32_t n = Propre(Salle(nom, 1, 30));
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.code.Definir(code);
    ASSERT_FALSE(Ressources()->ModifierArticle(n, &r));
  }
  TFormatsAffichage& formats = ParametresUtilisateur().EtatListes();
  // The format belongs to the user's settings, which outlast the test; it is kept here and written
  // back at the end.
  const TypeFormatAffichage avant = FormatAffichageGenre(formats, CR_Salles, GA_Liste);
  ASSERT_TRUE(SetFormatAffichageGenre(formats, CR_Salles, GA_Liste, Format({PAI_Code, PAI_Nom})));
  EXPECT_TRUE(FormatListeAvecCode(G::Salle));
  Trier(TypeListeTriee::Salles, SLC_Salles, "ColSalleNomComplet");
  EXPECT_EQ(Lignes(G::Salle), (std::vector<std::string>{"Labo", "Amphi"}));
  ASSERT_TRUE(SetFormatAffichageGenre(formats, CR_Salles, GA_Liste, Format({PAI_Nom})));
  EXPECT_FALSE(FormatListeAvecCode(G::Salle));
  Trier(TypeListeTriee::Salles, SLC_Salles, "ColSalleNomComplet");
  EXPECT_EQ(Lignes(G::Salle), (std::vector<std::string>{"Amphi", "Labo"}));
  SetFormatAffichageGenre(formats, CR_Salles, GA_Liste, avant);
}

// Ranks are sorted, duplicates dropped, and the four lowest packed as two decimal digits apiece:
// {2, 1} gives 1 x 1000000 + 2 x 10000 = 1020000. A rank of 100 does not fit two digits, so {5,
// 100} gets the key of an empty list, 2147483647 - 10 + 4 = 2147483641, above what four packed
// ranks can reach.
TEST(CleFamille, QuatrePremieresSousFamilles) {
  struct Cas {
    std::vector<uint32_t> rangs;
    int64_t cle;
  } cas[] = {
      {{2, 1}, 1020000},
      {{3, 3, 1}, 1030000},
      {{1, 2, 3, 4, 5}, 1020304},
      {{1, 2, 3, 4, 6}, 1020304},  // a fifth adds nothing
      {{}, 0x7FFFFFFF - 10 + 4},     // none: after all, in default order
      {{5, 100}, 0x7FFFFFFF - 10 + 4},
  };
  for (const Cas& c : cas) EXPECT_EQ(CleFamille(c.rangs, 10, 4), c.cle);
}

TEST(CleComposee, SurSoixanteQuatreBitsEtDansLOrdreDesMots) {
  // What wrapped in 32 bits keeps its order; a missing value stays after all.
  const int64_t cles[] = {ClePremiere,
                          -1,
                          CleComposee(0, 5),
                          CleComposee(131071, 1),
                          CleComposee(131072, 1),
                          CleComposee(0xFFFFFFFF, 7),
                          CleComposee(std::nullopt, 1),
                          CleComposee(std::nullopt, 2)};
  for (size_t i = 0; i + 1 < std::size(cles); ++i) {
    ASSERT_LT(cles[i], cles[i + 1]);
    int32_t h1, b1, h2, b2;
    CleVersMots(cles[i], h1, b1);
    CleVersMots(cles[i + 1], h2, b2);
    // The words are compared as signed numbers, high word first. A low half of 0x80000000 or more
    // would read as negative if simply cut off, so the split must preserve the order as well as be
    // reversible by MotsVersCle.
    EXPECT_TRUE(h1 < h2 || (h1 == h2 && b1 < b2)) << i;
    EXPECT_EQ(MotsVersCle(h1, b1), cles[i]);
  }
}

TEST(PreferencesTri, NeufValeursAvecTaille) {
  InitialiserPreferencesTri();
  EtatTri(TypeListeTriee::Enseignants).Choix1 = 7;
  EtatTri(TypeListeTriee::Salles).Choix1 = 9;
  PreferencesTri().Cours2 = 20;
  TMemoryStream f;
  EcrirePreferencesTri(f);
  // Nine values, stored as a four-byte size followed by one byte.
  EXPECT_EQ(f.Size(), 9 * 5);
  // Back to the defaults, so that the values checked below can only come from the stream.
  InitialiserPreferencesTri();
  f.SetPosition(0);
  EXPECT_TRUE(LirePreferencesTri(f, nullptr));
  EXPECT_EQ(EtatTri(TypeListeTriee::Enseignants).Choix1, 7);
  EXPECT_EQ(EtatTri(TypeListeTriee::Salles).Choix1, 9);
  EXPECT_EQ(PreferencesTri().Cours2, 20);

  // A stream that ends before the room byte: the rooms and the courses keep
  // their defaults, what came before is read.
  InitialiserPreferencesTri();
  TMemoryStream court;
  // Thirty bytes hold six complete values. The read reports failure, yet the teachers' 7 among
  // them is kept, while the rooms stay at 2 and the first course choice at 6.
  court.Write(f.Memory(), 6 * 5);
  court.SetPosition(0);
  EXPECT_FALSE(LirePreferencesTri(court, nullptr));
  EXPECT_EQ(EtatTri(TypeListeTriee::Enseignants).Choix1, 7);
  EXPECT_EQ(EtatTri(TypeListeTriee::Salles).Choix1, 2);
  EXPECT_EQ(PreferencesTri().Cours1, 6);

  // A size above the bytes left is refused, and nothing is read past it.
  InitialiserPreferencesTri();
  TMemoryStream faux;
  const uint32_t taille = 1000;
  faux.Write(&taille, 4);
  // One byte follows an announced size of 1000. It must not be taken as a value: Matieres keeps
  // its default 3 rather than 5, and the stream ends up at its end.
  faux.Write("\x05", 1);
  faux.SetPosition(0);
  EXPECT_FALSE(LirePreferencesTri(faux, nullptr));
  EXPECT_EQ(PreferencesTri().Matieres, 3);
  EXPECT_EQ(faux.Position(), faux.Size());
  // There is no fixture here to restore the shared preferences for the tests that follow.
  InitialiserPreferencesTri();
}

}  // namespace
}  // namespace vt
