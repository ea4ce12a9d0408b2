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

  void EnregistrerAutresTables() override {
    BaseGrille::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
    EnregistrerTableProtectionCours();
  }
  void SetUp() override {
    BaseGrille::SetUp();
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant("SPR");
    Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
    InstallerPortsPlacement();
    RemplacerDiagnosticsCourants(NombrePlaces());
    TypePortEvaluateur evaluateur;
    evaluateur.Chercher = [this](TypeRechercheMeilleurePlace& q, uint32_t& place, TypeDomaineHebdomadaire& semaines) {
      ++recherches;
      place = meilleure;
      semaines = q.semaines;
      return meilleure < NombrePlaces();
    };
    InstallerPortEvaluateur(evaluateur);
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t, int32_t,
                                    int32_t, TObject*, uint32_t, uint8_t genre) {
      boites.push_back({texte, titre, genre});
      return reponse;
    });
    TCrochetsPatience attente;
    attente.Patienter2 = [this](const std::string&, const TRoutinePatience& routine) {
      struct Fin {
        bool& b;
        ~Fin() { b = false; }
      } fin{attenteVisible};
      attenteVisible = true;
      ++attentes;
      routine();
    };
    InstallerCrochetsPatience(attente);
    fiche.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  }
  void TearDown() override {
    for (auto& g : grilles_) g.reset();
    InstallerCrochetsPatience({});
    InstallerBoiteDeDialogue({});
    InstallerPortEvaluateur({});
    InstallerPortPlacement({});
    InstallerPortsServiceCours({});
    InstallerEcransFicheCours({});
    TerminerUtilisateurs();
    BaseGrille::TearDown();
  }

  // A course of the teacher over weeks 1-30 that needs all 30.
  uint32_t CoursDe30(uint32_t place, uint32_t duree, E etat = E::Pose) {
    const uint32_t n = CoursPlace(place, duree, etat, Sem(1, 30));
    Changer(n, [](TypeCoursXi& c) { c.nombreSemaines = 30; });
    return n;
  }
  uint32_t PlaceDe(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return c.place;
  }
  TGrilleZoom& Grille(int largeur = 700, int hauteur = 520) {
    TGrilleZoom& g = Emploi(prof, largeur, hauteur);
    g.FicheCours = &fiche;
    EnregistrerGrille(egAffichageGrilles, &g);
    return g;
  }
  static TBlocShape* ShapeDuBloc(TGrilleZoom& g, int32_t ligne) {
    TBloc* b = g.Ligne(ligne)->Blocs().Nombre() ? g.Ligne(ligne)->Blocs().Bloc(1) : nullptr;
    return b ? b->ShapeCourante() : nullptr;
  }
  // A move of the mouse with the left button held.
  static void GlisserVers(QWidget* w, QPoint local) {
    QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  bool TexteVu(const std::string& morceau) const {
    for (const Boite& b : boites)
      if (b.texte.find(morceau) != std::string::npos) return true;
    return false;
  }

  TypeFicheCours fiche;
  uint32_t meilleure = 0;
  int32_t recherches = 0;
  std::vector<Boite> boites;
  int32_t reponse = BD_ReponseOui;
  bool attenteVisible = false;
  int32_t attentes = 0;
};

}  // namespace vt::essai
