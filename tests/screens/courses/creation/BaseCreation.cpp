/*
 * Builds and removes the data that the creation tests share. The time context goes in before the
 * relation base, then the resources are created and linked, and last the creation sheet is reset
 * on weeks 1 to 10. TearDown undoes this in reverse order, starting with the sheet.
 */
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {

BaseCreation::BaseCreation() = default;
BaseCreation::~BaseCreation() = default;

void BaseCreation::EnregistrerAutresTables() { BaseRelations::EnregistrerAutresTables(); }

void BaseCreation::SetUp() {
  TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 11, 2), EncoderDate(2026, 11, 2) + 364, 0);
  BaseRelations::SetUp();
  prof = Creer(G::Professeur, "DUPONT");
  prof2 = Creer(G::Professeur, "MARTIN");
  c1 = Creer(G::Classe, "1A");
  c2 = Creer(G::Classe, "1B");
  c3 = Creer(G::Classe, "2A");
  td = Creer(G::TD, "TD1", "", "", Partition(c1, "Groupes"));
  Lier(c1, td);
  groupe = Creer(G::Groupe, "G1");
  Lier(groupe, c1);
  Lier(groupe, c2);
  groupe2 = Creer(G::Groupe, "G2");
  Lier(groupe2, c3);
  vide = Creer(G::Groupe, "GV");
  Effectif(c1, 20);
  Effectif(c2, 15);
  Effectif(c3, 25);
  petite = Salle("S10", 1, 10);
  grande = Salle("S40", 1, 40);
  libre = Salle("S0", 1, 0);
  gs = Salle("GS", 3);
  Lier(gs, gs);
  for (const char* n : {"A1", "A2", "A3"}) {
    salles.push_back(Salle(n, 1, 30));
    Lier(gs, salles.back());
  }
  Fiche().Initialiser(D::Plage(1, 10));
  Fiche().SemainesCours = Fiche().SemainesPotentielles = D::Plage(1, 10);
}

void BaseCreation::TearDown() {
  Fiche().Initialiser(D{});
  BaseRelations::TearDown();
  // The context was given the address of the member ouvres_, so it must be cleared before the
  // fixture is destroyed.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

}  // namespace vt::essai
