/*
 * Checks the rows of the programme list and of the service list: their order, what folding shows
 * or hides, the text of their cells, and the state of the menu and order buttons. Construire takes
 * programme and content rows in any order and sorts them; visible rows are then numbered from 1,
 * while programmes and contents are found by their own numbers. The service list is a plain vector
 * whose rows are shown or hidden in place, with positions counted from 0.
 */
#include "screens/curriculum/rules/LignesProgrammes.h"

#include <gtest/gtest.h>

#include "data/typologies/SupTypologieCours.h"
#include "screens/curriculum/rules/SeancesProgramme.h"

namespace vt {
namespace {

TLigneProgramme Prog(uint32_t ressource, uint32_t programme, const char* nom, bool deploye) {
  TLigneProgramme l;
  l.visible = true;
  l.deploye = deploye;
  l.programme = programme;
  l.ressource = ressource;
  l.nomProgramme = nom;
  return l;
}

// Starts as a copy of its programme's row, so it carries the same teacher and programme numbers
// that keep it under that row. It begins visible only if the programme is unfolded.
TLigneProgramme Cont(const TLigneProgramme& p, uint32_t contenu, int32_t ordre, const char* nom) {
  TLigneProgramme l = p;
  l.visible = p.deploye;
  l.contenu = contenu;
  l.noOrdre = ordre;
  l.nomContenu = nom;
  l.nbSeance = 1;
  return l;
}

// Walks the visible rows by number, from 1 up to and including the count; the indent marks
// contents, so a list of names shows the nesting too.
std::vector<std::string> Noms(const TLignesProgrammes& s) {
  std::vector<std::string> noms;
  for (int32_t r = 1; r <= s.NombreVisibles(); ++r)
    noms.push_back(s.Ligne(r)->EstProgramme() ? s.Ligne(r)->nomProgramme : "  " + s.Ligne(r)->nomContenu);
  return noms;
}

// Programmes by teacher then name without case, each followed by its
// contents in order; a folded one shows its row only; "none" stays hidden
// until the picker shows it, first.
TEST(LignesProgrammes, OrdreRepliEtLigneAucun) {
  const TLigneProgramme maths = Prog(7, 3, "maths", true), anglais = Prog(7, 4, "Anglais", false),
                        autre = Prog(5, 9, "Zoologie", true);
  TLignesProgrammes s;
  // The contents are given out of order, and one comes before its own programme, to show that the
  // result does not depend on the input order. Zoologie comes first because teacher 5 goes before
  // teacher 7.
  s.Construire({Cont(maths, 31, 2, "Suite"), maths, Cont(maths, 30, 1, "Intro"), anglais, Cont(anglais, 40, 1, "A"),
                autre});
  EXPECT_EQ(Noms(s), (std::vector<std::string>{"Zoologie", "Anglais", "maths", "  Intro", "  Suite"}));
  // Anglais is folded, yet its hidden content still counts.
  EXPECT_EQ(s.NombreContenus(4), 1);
  EXPECT_EQ(s.LigneDe(3, 31), 5);
  EXPECT_EQ(s.LigneDuContenu(30), 4);
  // The picker folds and unfolds in its rows only.
  s.BasculerDansLaSelection(4);
  EXPECT_EQ(Noms(s), (std::vector<std::string>{"Zoologie", "Anglais", "  A", "maths", "  Intro", "  Suite"}));
  EXPECT_TRUE(s.Ligne(2)->deploye);
  // The argument is the programme's number, not a row: 3 folds maths, though Anglais's content is
  // on row 3 at this point.
  s.BasculerDansLaSelection(3);
  EXPECT_EQ(Noms(s), (std::vector<std::string>{"Zoologie", "Anglais", "  A", "maths"}));
  s.MontrerLigneAucun();
  ASSERT_TRUE(s.Ligne(1)->EstAucun());
  EXPECT_EQ(s.NombreVisibles(), 5);
  // Typed names find the first programme of the row's teacher not below them.
  EXPECT_EQ(s.LigneDuProgrammeCherche("b", 3), s.LigneDe(3, 0));
  // When no name reaches the text, the last programme of the teacher is given. "b" falls after
  // Anglais and so finds maths, and an empty text finds the first one.
  EXPECT_EQ(s.LigneDuProgrammeCherche("zz", 3), s.LigneDe(3, 0));
  EXPECT_EQ(s.LigneDuProgrammeCherche("", 3), s.LigneDe(4, 0));
}

TEST(LignesProgrammes, SansProgrammeAucuneLigne) {
  TLignesProgrammes s;
  s.Construire(std::vector<TLigneProgramme>{});
  EXPECT_EQ(s.NombreVisibles(), 0);
  // The hidden "none" row is there even when no programme is given, whereas a list never built has
  // no row and returns null.
  EXPECT_EQ(s.Nombre(), 1);
  EXPECT_EQ(s.LigneDuProgrammeCherche("a", 1), -1);
  EXPECT_EQ(TLignesProgrammes().NombreVisibles(), 0);
  EXPECT_EQ(TLignesProgrammes().Ligne(1), nullptr);
}

TEST(LignesProgrammes, TextesDesCellulesSansBase) {
  TLigneProgramme c = Cont(Prog(1, 2, "Prog", true), 5, 1, "Intro");
  c.description = "Les bases";
  c.nbSeance = 3;
  EXPECT_EQ(TexteCelluleProgramme(c, "Libelle", false), "Intro");
  EXPECT_EQ(TexteCelluleProgramme(c, "Description", false), "Les bases");
  EXPECT_EQ(TexteCelluleProgramme(c, "NbSeance", false), "3");
  EXPECT_EQ(TexteCelluleProgramme(c, "Deployer", false), "");
  TLignesProgrammes s;
  s.Construire(std::vector<TLigneProgramme>{});
  // The row can be read although nothing is visible, but only because Construire was called first;
  // a list never built would give null here.
  EXPECT_EQ(TexteCelluleProgramme(*s.Ligne(1), "Libelle", true), SupConstAucun1.Texte());
}

// The menu's entries and the order buttons by selection, content and order.
TEST(LignesProgrammes, MenuEtBoutonsOrdre) {
  struct Cas {
    const char* nom;
    int32_t n;
    uint32_t contenu;
    int32_t ordre, nombre;
    std::vector<bool> visibles, actifs;
    bool monter, descendre;
  };
  const std::vector<Cas> cas = {
      {"programme", 1, 0, 0, 4, {1, 1, 1, 1, 0, 1, 0, 0}, {1, 1, 1, 1, 0, 1, 0, 0}, false, false},
      {"premier contenu", 1, 9, 1, 4, {1, 1, 0, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 1, 0, 1}, false, true},
      {"contenu du milieu", 1, 9, 2, 4, {1, 1, 0, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 1, 1, 1}, true, true},
      {"dernier contenu", 1, 9, 4, 4, {1, 1, 0, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 1, 1, 0}, true, false},
      {"deux lignes", 2, 9, 2, 4, {1, 1, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0}, false, false},
  };
  for (const Cas& k : cas) {
    const auto etats = EtatsMenuProgramme(k.n, k.contenu, k.ordre, k.nombre);
    // Stops the test if the count differs, because the loop indexes the expected columns by the
    // same position.
    ASSERT_EQ(etats.size(), size_t(EMP_Nombre));
    for (size_t i = 0; i < etats.size(); ++i) {
      EXPECT_EQ(etats[i].visible, k.visibles[i]) << k.nom << " " << i;
      EXPECT_EQ(etats[i].actif, k.actifs[i]) << k.nom << " " << i;
    }
    // Moving up needs a content whose order is above 1, and moving down one whose order is below
    // the count. With two rows selected both are off, even for order 2 of 4. The last two menu
    // entries follow the same limits.
    EXPECT_EQ(EtatBoutonsOrdre(k.n, k.contenu, k.ordre, k.nombre), (TEtatBoutonsOrdre{k.monter, k.descendre}))
        << k.nom;
  }
}

// Level 2 shown (teachers and subjects): a subject row shows its course
// group rows; clicked again it hides them and everything below.
TEST(LignesServices, BasculerUnNoeud) {
  auto ligne = [](int32_t niveau, const char* matiere, const char* pub, double date, bool visible) {
    TLigneSeanceService l;
    l.niveau = niveau;
    l.enseignants = "Martin";
    l.matiere = matiere;
    l.publicLibelle = pub;
    l.date = date;
    l.visible = visible;
    return l;
  };
  // The rows form a tree by level and order: 0 the teacher, 1 the subject, 2 the course group, 3
  // the sessions, told apart by their dates.
  std::vector<TLigneSeanceService> lignes = {ligne(0, "", "", 0, true),        ligne(1, "Maths", "", 0, true),
                                             ligne(2, "Maths", "L1", 0, false), ligne(3, "Maths", "L1", 1, false),
                                             ligne(3, "Maths", "L1", 2, false), ligne(1, "Physique", "", 0, true),
                                             ligne(2, "Physique", "L1", 0, false)};
  EXPECT_EQ(LignesServicesVisibles(lignes), (std::vector<size_t>{0, 1, 5}));
  // Opening shows the next level only, so row 2 appears and its sessions 3 and 4 stay hidden until
  // it is opened in turn. Closing the subject later hides all three at once, and row 6, under the
  // other subject, is untouched throughout.
  BasculerNoeudService(lignes, 1);
  EXPECT_EQ(LignesServicesVisibles(lignes), (std::vector<size_t>{0, 1, 2, 5}));
  BasculerNoeudService(lignes, 2);
  EXPECT_EQ(LignesServicesVisibles(lignes), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
  BasculerNoeudService(lignes, 1);
  EXPECT_EQ(LignesServicesVisibles(lignes), (std::vector<size_t>{0, 1, 5}));
  // A session row is no node.
  BasculerNoeudService(lignes, 3);
  EXPECT_EQ(LignesServicesVisibles(lignes), (std::vector<size_t>{0, 1, 5}));
}

}  // namespace
}  // namespace vt
