/*
 * Drives the manual creation of a course block on a grid, from the check of the cell to the
 * release of the drag, against a fake port. Verifier answers 1 for a refusal with its message, 2
 * for a cell checked and accepted, and 0 when the cell asks for no check. Commencer then makes a
 * local course, Etendre changes its length, and TerminerCours replaces it with the lasting one.
 * The port's settings provoke the refusals, and its journal shows the order of the calls.
 */
#include "solver/screens/CreationBlocManuelle.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt {
namespace {

using namespace creationbloc;

// With its settings untouched this port lets a teacher's cell through, so a test changes only what
// it is about. The journal takes only the calls that push to it: showing the local course, for
// one, leaves no trace there.
struct PortEssai : IPortCreationBloc {
  TypeDomaineHebdomadaire traitees = TypeDomaineHebdomadaire::Plage(1, 10);
  TypeDomaineHebdomadaire verrouillees;
  bool protegee = false, sansRegroupement = false, grilleEnJours = true;
  uint32_t symptomes = 0;
  int32_t dureeMax = 99;  // the evaluation refuses longer blocks
  std::vector<std::string> journal;
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> ressourcesCreees;

  bool DroitCreerEtModifierCours() override { return true; }
  TypeDomaineHebdomadaire SemainesTraiteesUtilisateur() override { return traitees; }
  TypeDomaineHebdomadaire DomaineTraitement() override { return traitees; }
  TypeDomaineHebdomadaire SemainesVerrouillees() override { return verrouillees; }
  bool RessourceProtegee(TypeGenreRessource, uint32_t) override { return protegee; }
  bool GroupeSansRegroupement(uint32_t) override { return sansRegroupement; }
  bool EstGroupeDeSalles(uint32_t) override { return false; }
  uint32_t ChoisirMatiere(TypeGenreRessource, uint32_t) override { return 7; }
  bool EvaluerPlaceCoursManuelle(TypeGenreRessource, uint32_t, uint32_t, const TypeDomaineHebdomadaire&, int32_t duree,
                                 int32_t, uint32_t& s) override {
    // Too long a block gives SC_Occupe in place of the chosen symptoms. With dureeMax at 3, length
    // 3 passes if symptomes is 0, and length 4 is refused.
    s = duree > dureeMax ? SC_Occupe : symptomes;
    return s == 0;
  }
  // The temporary course is 500 and the lasting one 900, so the journal tells which of them a call
  // was about.
  uint32_t CreerCoursTemporaire(uint32_t, int32_t, const TypeDomaineHebdomadaire&, uint32_t) override { return 500; }
  void SupprimerCoursTemporaire(uint32_t c) override { journal.push_back("supprimer " + std::to_string(c)); }
  void DefinirDureeCoursLocal(uint32_t, int32_t d) override { journal.push_back("duree " + std::to_string(d)); }
  void MontrerCoursLocal(uint32_t, int32_t, const TypeDomaineHebdomadaire&) override {}
  bool GrilleEnJours() override { return grilleEnJours; }
  bool AccepteDepot(int32_t) override { return true; }
  void MasquerEtRedessinerGrilles() override { journal.push_back("grilles"); }
  void FinCreation() override { journal.push_back("fin"); }
  // These two classes must turn up after the group in ressourcesCreees.
  std::vector<uint32_t> ClassesDuGroupe(uint32_t) override { return {31, 32}; }
  uint32_t CreerCoursEtActualiser(uint32_t, int32_t duree,
                                  const std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& r,
                                  const TypeDomaineHebdomadaire&) override {
    journal.push_back("creer " + std::to_string(duree));
    ressourcesCreees = r;
    return 900;
  }
  void PlacerBloc(uint32_t c, int32_t p) override { journal.push_back("placer " + std::to_string(c) + "@" + std::to_string(p)); }
};

// A cell that passes the check as it stands, on place 3 of day 0 unless told otherwise. The drag
// test varies the place and the day to move the pointer.
TCelluleCreation Cellule(TypeGenreRessource genre, int32_t place = 3, int32_t jour = 0) {
  TCelluleCreation c;
  c.place = place;
  c.jour = jour;
  c.genre = genre;
  c.ressource = 12;
  c.genreObjetJour = 1;
  c.semainesObjetJour = TypeDomaineHebdomadaire::Plage(1, 52);
  return c;
}

TEST(CreationBlocManuelle, RaisonsDeRefus) {
  // Most refusals start with this text and a line break. The student and empty grouping rows use
  // another opening, and the student one has no break after it.
  const std::string pe = SupCreationBlocManuelleCreationImpossiblePE.Texte() + "\r\n";
  struct Cas {
    const char* nom;
    // Changes the port, the cell or both just before the check, starting from a teacher's cell
    // that would be accepted.
    std::function<void(PortEssai&, TCelluleCreation&)> preparer;
    std::string attendu;
  };
  const Cas cas[] = {
      {"eleve", [](PortEssai&, TCelluleCreation& c) { c.genreObjetJour = GenreObjetJourEleve; },
       SupCreationBlocManuelleCreationImpossible.Texte() + SupCreationBlocManuelleAPartirEleve.Texte()},
      {"periode vide", [](PortEssai& p, TCelluleCreation&) { p.traitees = {}; },
       pe + SupCreationBlocManuellePeriodeVide.Texte()},
      {"semaines verrouillees", [](PortEssai& p, TCelluleCreation&) { p.verrouillees = TypeDomaineHebdomadaire::Plage(1, 52); },
       pe + SupCreationBlocManuellePeriodeCloturee.Texte()},
      {"salle protegee et libre", [](PortEssai& p, TCelluleCreation& c) {
         // The symptoms stay at 0, so the protection alone refuses a room that is free.
         p.protegee = true;
         c.genre = TypeGenreRessource::Salle;
       },
       pe + SupCreationBlocManuelleRessourceProtegee.Texte()},
      {"regroupement vide", [](PortEssai& p, TCelluleCreation& c) {
         p.sansRegroupement = true;
         c.genre = TypeGenreRessource::Groupe;
       },
       SupCreationBlocManuelleCreationImpossible.Texte() + "\r\n" + SupCreationBlocManuelleRegroupementVide.Texte()},
      {"sans ressource", [](PortEssai&, TCelluleCreation& c) {
         // With no resource the creation is refused without a word: the result is still 1, but the
         // message is empty.
         c.genre.reset();
         c.genreObjetJour = -1;
       },
       ""},
      {"cours d'une partie de la classe", [](PortEssai& p, TCelluleCreation& c) {
         // Occupied by a locked course, a class gets the text about a course of one of its parts,
         // not the general one on the presence of a course.
         p.symptomes = SC_OccupeVerrouille;
         c.genre = TypeGenreRessource::Classe;
       },
       pe + SupCreationBlocManuellePresenceCoursDePartie.Texte()},
      {"salle saturee", [](PortEssai& p, TCelluleCreation& c) {
         // Both symptoms are set, and for a room the saturation decides the text. The lunch break
         // row below likewise puts SC_DemiPension ahead of SC_JourFerie.
         p.symptomes = SC_Occupe | SC_GroupeSature;
         c.genre = TypeGenreRessource::Salle;
       },
       pe + SupCreationBlocManuellePresenceCoursPicOccupation.Texte()},
      {"pause dejeuner", [](PortEssai& p, TCelluleCreation&) { p.symptomes = SC_DemiPension | SC_JourFerie; },
       pe + SupCreationBlocManuelleCreationRespectPauseDejeuner.Texte()},
      {"symptome de site", [](PortEssai& p, TCelluleCreation&) { p.symptomes = SC_Sites; },
       pe + SupCreationBlocManuellePresenceCours.Texte()},
  };
  for (const Cas& c : cas) {
    // Port and cell are made anew for each case, so that no setting leaks into the next one.
    PortEssai port;
    TCelluleCreation cellule = Cellule(TypeGenreRessource::Professeur);
    c.preparer(port, cellule);
    TCreationBlocManuelleCours creation(port);
    std::string message;
    EXPECT_EQ(creation.Verifier(cellule, message), 1) << c.nom;
    EXPECT_EQ(message, c.attendu) << c.nom;
  }
  PortEssai port;
  TCreationBlocManuelleCours creation(port);
  std::string message;
  EXPECT_EQ(creation.Verifier(Cellule(TypeGenreRessource::Professeur), message), 2);
  TCelluleCreation sans = Cellule(TypeGenreRessource::Professeur);
  // The same cell that has just given 2 now gives 0.
  sans.sansVerification = true;
  EXPECT_EQ(creation.Verifier(sans, message), 0);
}

// The drag follows the day, stops at a refused length, and the release
// creates the course for the group and its classes once the local one is gone.
TEST(CreationBlocManuelle, GlisserPuisCreer) {
  PortEssai port;
  port.dureeMax = 3;
  TCreationBlocManuelleCours creation(port);
  std::string message;
  ASSERT_EQ(creation.Verifier(Cellule(TypeGenreRessource::Groupe, 3), message), 2);
  creation.Commencer(Cellule(TypeGenreRessource::Groupe, 3));
  EXPECT_EQ(creation.CoursLocal(), 500u);
  // From place 3 to place 5, both included, the length is 5 - 3 + 1 = 3, the longest the port
  // accepts.
  EXPECT_TRUE(creation.Etendre(Cellule(TypeGenreRessource::Groupe, 5)));
  EXPECT_EQ(creation.Duree(), 3);
  EXPECT_FALSE(creation.Etendre(Cellule(TypeGenreRessource::Groupe, 6, 1)));  // another day
  EXPECT_EQ(creation.Duree(), 3);
  // Place 6 would make 4. Etendre still answers true, unlike for another day, so its result does
  // not tell whether the length was taken; Duree does.
  EXPECT_TRUE(creation.Etendre(Cellule(TypeGenreRessource::Groupe, 6)));  // refused by the evaluation
  EXPECT_EQ(creation.Duree(), 3);
  EXPECT_EQ(creation.TerminerCours(), 900u);
  // The single "duree 3" shows that the refused length never reached the local course. That course
  // is removed before the lasting one is created, and the block is placed last, where the drag
  // began.
  EXPECT_EQ(port.journal, (std::vector<std::string>{"duree 3", "supprimer 500", "grilles", "creer 3", "placer 900@3"}));
  // The group itself, then classes 31 and 32.
  ASSERT_EQ(port.ressourcesCreees.size(), 3u);
  EXPECT_EQ(port.ressourcesCreees[2].first, 32u);
}

}  // namespace
}  // namespace vt
