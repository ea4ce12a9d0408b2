#pragma once
// The week grid's base with the course service behind it: a supervisor
// holding every right, the placement ports of the open base, a stand-in for
// the solver's search that answers a chosen best place, and a message box
// that records what it is asked and answers as told.

#include <string>
#include <vector>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/protection/SupProtectionCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "domain/placement/PortsPlacement.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "services/impl/ServiceCours.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"

namespace vt::essai {

class BasePlacement : public BaseGrille {
 protected:
  struct Boite {
    std::string texte, titre;
    uint8_t genre;
  };

  // Made and run in BasePlacement.cpp, compiled once per test program.
  BasePlacement();
  ~BasePlacement() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;

  // A course of the teacher over weeks 1-30 that needs all 30.
  uint32_t CoursDe30(uint32_t place, uint32_t duree, E etat = E::Pose);
  uint32_t PlaceDe(uint32_t cours);
  TGrilleZoom& Grille(int largeur = 700, int hauteur = 520);
  static TBlocShape* ShapeDuBloc(TGrilleZoom& g, int32_t ligne);
  // A move of the mouse with the left button held.
  static void GlisserVers(QWidget* w, QPoint local);
  bool TexteVu(const std::string& morceau) const;

  TypeFicheCours fiche;
  uint32_t meilleure = 0;
  int32_t recherches = 0;
  std::vector<Boite> boites;
  int32_t reponse = BD_ReponseOui;
  bool attenteVisible = false;
  int32_t attentes = 0;
};

}  // namespace vt::essai
