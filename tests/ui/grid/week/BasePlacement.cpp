/*
 * Adds users, rights and the course service to the week grid fixture, and replaces the search, the
 * message box and the waiting window with functions that count or record their calls. Those
 * functions capture the fixture, so a test steers them through members such as meilleure and
 * reponse, even after SetUp, and TearDown has to uninstall them. Grille then shows the teacher's
 * timetable linked to the shared course form.
 */
#include "tests/ui/grid/week/BasePlacement.h"

#include <QApplication>
#include <QMouseEvent>

namespace vt::essai {

BasePlacement::BasePlacement() = default;
BasePlacement::~BasePlacement() = default;

void BasePlacement::EnregistrerAutresTables() {
  BaseGrille::EnregistrerAutresTables();
  EnregistrerTablesDisponibilites();
  EnregistrerTableProtectionCours();
}

void BasePlacement::SetUp() {
  BaseGrille::SetUp();
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
  // A missing profile ends SetUp here, before its number is read on the next line.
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
    // A test simulates a search without result by setting meilleure to NombrePlaces() or more. The
    // weeks asked for are handed back unchanged.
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
    // The destructor lowers the flag even if the routine throws, so attenteVisible is true only
    // while the routine runs.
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

void BasePlacement::TearDown() {
  // The grids go first, while the services and ports they were shown with are still installed. The
  // base class resets the same pointers again, which does nothing on null.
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

uint32_t BasePlacement::CoursDe30(uint32_t place, uint32_t duree, E etat) {
  const uint32_t n = CoursPlace(place, duree, etat, Sem(1, 30));
  // The number of weeks needed is set to match the 30 weeks of the domain.
  Changer(n, [](TypeCoursXi& c) { c.nombreSemaines = 30; });
  return n;
}

uint32_t BasePlacement::PlaceDe(uint32_t cours) {
  TypeCoursXi c{};
  EXPECT_TRUE(TCours::Lire(cours, c));
  return c.place;
}

TGrilleZoom& BasePlacement::Grille(int largeur, int hauteur) {
  TGrilleZoom& g = Emploi(prof, largeur, hauteur);
  g.FicheCours = &fiche;
  EnregistrerGrille(egAffichageGrilles, &g);
  return g;
}

TBlocShape* BasePlacement::ShapeDuBloc(TGrilleZoom& g, int32_t ligne) {
  // Blocks count from 1, so the row is checked for emptiness before the first is taken; an empty
  // row gives null.
  TBloc* b = g.Ligne(ligne)->Blocs().Nombre() ? g.Ligne(ligne)->Blocs().Bloc(1) : nullptr;
  return b ? b->ShapeCourante() : nullptr;
}

void BasePlacement::GlisserVers(QWidget* w, QPoint local) {
  // A move has no button of its own: the left one appears only among those held, which is what
  // makes it a drag.
  QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

bool BasePlacement::TexteVu(const std::string& morceau) const {
  for (const Boite& b : boites)
    if (b.texte.find(morceau) != std::string::npos) return true;
  return false;
}

}  // namespace vt::essai
