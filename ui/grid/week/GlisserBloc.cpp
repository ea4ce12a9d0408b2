// The mouse on the moving block: a press starts a move or, on an end that
// may change, a stretch; the frame follows the mouse by whole cells, never
// across the end of a day; the release keeps the candidate (a move) or
// applies the new duration (a stretch); a double click places the course
// where the frame stands. The course itself changes only through the grid's
// placing operations.

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/OutilsGrille.h"
#include "ui/grid/week/PlacementGrille.h"
#include "ui/toolkit/skin/Hint.h"

namespace vt {

VT_TEXTE(SupBlocShapeDeplacementRemplacementRessource, "Remplacement d'une ressource")
VT_TEXTE(SupBlocShapeDeplacementRemplacementRessourceImpossible, "Le remplacement de la ressource est impossible.")
VT_TEXTE(SupBlocShapeDeplacementRessourceDejaPresente, "La ressource est déjà présente sur le cours.")

namespace {

using outils_grille::Annee;
using outils_grille::S;

// Some platforms let no program move the pointer, or have none to move.
bool PointeurDeplacable() {
  const QString plateforme = QGuiApplication::platformName();
  return !plateforme.startsWith("wayland") && plateforme != "offscreen" && plateforme != "minimal";
}

QPoint Defilement(const TGrilleZoom* g) { return {g->PositionAscenseur(true), g->PositionAscenseur(false)}; }

}  // namespace

TBlocDeplacement* TBlocShapeDeplacement::Deplacement() const { return static_cast<TBlocDeplacement*>(Bloc()); }

uint8_t TBlocShapeDeplacement::ZoneEtirement(QPoint local) const {
  const TBlocDeplacement* b = Deplacement();
  const TGrilleZoom* g = b->GrilleCours();
  if (!g || b->DebutOrigine != b->Debut() || !SurSemainesTraitees || b->AjoutSeance() || b->RemplacementPret())
    return 0;
  const bool vertical = g->Orientation() == 2;
  const int32_t v = vertical ? local.y() : local.x(), longueur = vertical ? height() : width();
  // A one-place block of a planning is barely wider than its two end zones:
  // each keeps to a third of the block, so that a press in its middle still
  // moves the course instead of asking for a new duration.
  const int32_t e = EpaisseurCadre(), z = e / 2 + 1, zone = std::min(e + 2 * z, longueur / 3);
  const bool debut = b->Etirable(0) || b->Etirable(1), fin = b->Etirable(2) || b->Etirable(3);
  if (v < zone && debut) return 1;
  if (v >= longueur - zone && fin) return 2;
  return 0;
}

bool TBlocShapeDeplacement::Saisir(QMouseEvent* e) {
  TBlocShape::mousePressEvent(e);
  if (!(e->buttons() & Qt::LeftButton) || (e->buttons() & Qt::RightButton)) return false;
  TBlocDeplacement* b = Deplacement();
  TGrilleZoom* g = b->GrilleCours();
  if (!g || g->ColWidth() <= 0 || g->RowHeight() <= 0) return false;
  if (g->GenreGrille() == 2 && b->EstSemaineUnique() && !b->EstShapeCourante(this)) return false;
  b->SelectionnerShape(this);
  b->GlisserEnCours = true;
  const bool vertical = g->Orientation() == 2;
  const QPoint local = e->position().toPoint();
  QPoint p = local + pos() + Defilement(g);
  (vertical ? p.ry() : p.rx()) -= 2;
  CelluleCourante = g->CelluleDuPoint(p);
  const auto* ligne = b->Ligne();
  if (CelluleCourante == AucuneCellule || !ligne) {
    b->GlisserEnCours = false;
    return false;
  }
  // The grab offset in places, measured on the same cells as the press.
  const TCoordonneeGrille premiere = g->CelluleDuPoint(pos() + Defilement(g) + QPoint(1, 1));
  b->Decalage = std::max(0, vertical ? CelluleCourante.Row - premiere.Row : CelluleCourante.Col - premiere.Col);
  int32_t& indice = vertical ? CelluleCourante.Row : CelluleCourante.Col;
  indice = std::max(0, indice - b->Decalage);
  b->DebutCandidat = ligne->PremierePlace() + static_cast<uint32_t>(indice);
  b->DureeCandidate = b->Duree();
  const uint8_t zone = ZoneEtirement(local);
  if (zone) {
    b->Mode = 1;
    const int32_t cote = vertical ? g->RowHeight() : g->ColWidth();
    const QRect r = geometry();
    const int32_t debut = vertical ? r.top() : r.left(), longueur = vertical ? r.height() : r.width();
    const TDureesCours durees =
        DureesMaximalesCours(b->NumeroCours, S(ParametresTraitement().DomaineTraitement(true)));
    if (zone == 1) {
      b->Cote = vertical ? 2 : 0;
      const int32_t m = static_cast<int32_t>(durees.Avant);
      b->LimiteMax = debut + longueur - cote;
      b->LimiteMin = debut + longueur - std::max(m, 1) * cote + 2;
    } else {
      b->Cote = vertical ? 3 : 1;
      const int32_t m = static_cast<int32_t>(durees.Apres);
      b->LimiteMin = debut + cote;
      b->LimiteMax = debut + std::max(m, 1) * cote - 2;
    }
    fantome_ = r;
    b->AfficherEtat();
  } else {
    b->Mode = 0;
  }
  return true;
}

void TBlocShapeDeplacement::mousePressEvent(QMouseEvent* e) { Saisir(e); }

void TBlocShapeDeplacement::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!Saisir(e)) return;
  TBlocDeplacement* b = Deplacement();
  if (b->Mode != 0) return;
  b->GlisserEnCours = false;
  Appliquer();
}

void TBlocShapeDeplacement::Appliquer() {
  TBlocDeplacement* b = Deplacement();
  TGrilleZoom* g = b->GrilleCours();
  if (!g) return;
  if (b->RemplacementPret()) {
    TypeDomaineHebdomadaire semaines;
    const uint8_t problemes = b->ExecuterRemplacement(semaines);
    if (problemes) {
      std::string texte;
      if (problemes & 1) texte = SupBlocShapeDeplacementRemplacementRessourceImpossible.Texte() + "\r\n";
      if (problemes & 2) texte += SupBlocShapeDeplacementRessourceDejaPresente.Texte();
      MessageGrille(texte, SupBlocShapeDeplacementRemplacementRessource.Texte(), GB_Information);
    } else if (IRemplacementRessource* r = b->Remplacement(); r && r->Appliquer() != 1) {
      g->InvaliderLignesDuCours(r->CoursDeTravail());
      if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
    }
    b->AfficherEtat();
    return;
  }
  if (b->NombreCours() == 0) return;
  if (b->AjoutSeance()) {
    g->AjouterSeance(b->Debut());
    return;
  }
  TypeCoursXi c{};
  if (!TCours::Lire(b->Cours(1), c)) return;
  bool aPlacer = c.place >= ::vt::NombrePlaces() || !EstPlace(c.etat) || b->DebutOrigine != b->Debut();
  if (!aPlacer && c.coursMobile) {
    TCandidatPlace r{b->Debut(), static_cast<int32_t>(c.duree), {}};
    bool occupe = false;
    const TypeDomaineHebdomadaire w1 = ParametresTraitement().DomaineTraitement(true);
    b->Verifier(w1, ParametresTraitement().DomaineTraitement(false), false, occupe, r);
    const auto& verrou = PortsParametresUtilisateur().SemainesVerrouillees;
    const uint64_t siennes = S(c.domaineCours.semaines) & ~(verrou ? S(verrou()) : 0);
    aPlacer = S(r.Semaines) && (S(r.Semaines) & ~siennes);
  }
  if (aPlacer) g->DeposerCours(b->Debut());
}

void TBlocShapeDeplacement::MontrerEtapeSuivante() {
  TBlocDeplacement* b = Deplacement();
  TGrilleZoom* g = b->GrilleCours();
  if (bulle_) bulle_->hide();
  TypeCoursXi c{};
  if (!g || b->NombreCours() == 0 || !TCours::Lire(b->Cours(1), c)) {
    setToolTip({});
    return;
  }
  TEtapeDeplacement etape;
  etape.Remplacement = b->RemplacementPret();
  etape.AjoutSeance = b->AjoutSeance();
  etape.CoursPlace = c.place < ::vt::NombrePlaces() && EstPlace(c.etat);
  etape.SurSaPlace = b->DebutOrigine == b->Debut();
  etape.Possible = b->Possible;
  if (!etape.Possible) {
    etape.Raisons = RaisonsPlaceGrille(*b);
    const TBlocMeilleurePlace* m = g->BlocMeilleurePlace();
    etape.MeilleurePlaceMontree = m && m->EstVisible() && m->Debut() != b->Debut();
  }
  const QString texte = QString::fromStdString(TexteEtapeDeplacement(etape));
  setToolTip(texte);
  if (texte.isEmpty()) return;
  // Said at once beside the frame: the planner who let go of it sees what
  // comes next without hovering; it goes when the mouse leaves the frame.
  if (!bulle_) bulle_ = CreerBulle(&TQLHintArrondiBlancAvecTitre::staticMetaObject, this);
  if (!bulle_) return;
  // Under the frame: beside it, it would hide the neighbouring place, where
  // the best-place marker often stands.
  QRect r = bulle_->CalcHintRect(300, texte, nullptr);
  r.moveTopLeft(mapToGlobal(QPoint(0, height() + 4)));
  auto donnees = std::make_unique<TQLHintData>();
  donnees->controle = this;
  bulle_->ActivateHintData(r, texte, std::move(donnees));
}

void TBlocShapeDeplacement::mouseMoveEvent(QMouseEvent* e) {
  TBlocShape::mouseMoveEvent(e);
  TBlocDeplacement* b = Deplacement();
  const QPoint local = e->position().toPoint();
  if (!b->GlisserEnCours) {
    const TGrilleZoom* g = b->GrilleCours();
    const uint8_t zone = ZoneEtirement(local);
    if (!zone || !g) unsetCursor();
    else setCursor(g->Orientation() == 2 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    return;
  }
  if (b->Mode == 0) Deplacer(local);
  else Etirer(local);
}

namespace {

// The frame once the replacement has moved onto another resource, by the
// code it answers. The course it then works on (the course itself, or the
// copy that stands for the change) becomes the frame's, so that the checks
// and the marker value the course as it would be. A course left on its own
// row alone keeps one frame; one that keeps its rows and gains the new one
// gets a frame on each; a refusal (1) leaves the frame as it was.
void SuivreRemplacement(TBlocDeplacement& b, TGrilleZoom& g, IRemplacementRessource& r, uint8_t etat) {
  const uint32_t cours = r.CoursDeTravail();
  if (etat != 1) {
    b.ViderCours();
    b.AjouterUnCours(cours);
    g.OublierMeilleurePlace();
  }
  TBlocMeilleurePlace* marqueur = g.BlocMeilleurePlace();
  switch (etat) {
    case 1:
    case 3:
    case 7:
      g.MeilleurePlace(cours);
      break;
    case 4:
    case 8:
      if (marqueur) marqueur->Afficher(cours);
      b.CompleterShapes();
      g.InvaliderLignesDuCours(cours);
      b.SetVisible(true);
      break;
    case 2:
    case 5:
    case 6:
    case 9:
      if (marqueur) marqueur->Afficher(cours);
      b.GarderPaireCourante();
      g.InvaliderLignesDuCours(cours);
      break;
    default:
      break;
  }
}

}  // namespace

void TBlocShapeDeplacement::Deplacer(QPoint local) {
  TBlocDeplacement* b = Deplacement();
  TGrilleZoom* g = b->GrilleCours();
  if (!g || g->ColWidth() <= 0 || g->RowHeight() <= 0 || ::vt::PlacesParJour() == 0) return;
  if (PortsGrilleCours().ActualisationDomaines) PortsGrilleCours().ActualisationDomaines();
  const QPoint defilement = Defilement(g);
  QPoint p = local + pos() + defilement;
  (g->Orientation() == 2 ? p.ry() : p.rx()) -= 2;
  // The position is held inside the cells: the frame never leaves the grid.
  const QWidget* zone = g->CellArea();
  const int32_t droite = std::max(0, defilement.x() + zone->width() - 3);
  if (p.x() > droite && PointeurDeplacable()) {
    // The pointer itself comes back inside, where the platform lets a program move it.
    const QPoint global = mapToGlobal(local);
    QCursor::setPos(zone->mapToGlobal(QPoint(zone->width() - 3, 0)).x(), global.y());
  }
  p.setX(std::clamp(p.x(), 0, droite));
  p.setY(std::clamp(p.y(), 0, std::max(0, defilement.y() + zone->height())));
  const TCoordonneeGrille c = g->CelluleDuPoint(p);
  if (c == AucuneCellule) return;
  const bool vertical = g->Orientation() == 2;
  const int32_t parJour = static_cast<int32_t>(::vt::PlacesParJour());
  const int32_t souris = vertical ? c.Row : c.Col;  // the place index under the mouse
  int32_t indiceLigne = vertical ? c.Col : c.Row;
  const int32_t indiceCourant = vertical ? CelluleCourante.Col : CelluleCourante.Row;
  const uint8_t genre = g->GenreGrille();
  const bool remplacement = b->RemplacementEnAttente();
  if (genre == 3 || (genre == 2 && !b->EstSemaineUnique()) || (genre == 1 && (!vertical || !remplacement)))
    indiceLigne = indiceCourant;
  const TKvdJourneeRessource* ligne = g->Ligne(indiceLigne);
  if (!ligne) return;
  const int32_t duree = b->Duree();
  int32_t i = std::max(0, souris - b->Decalage);
  i = std::min(i, std::max(0, ligne->NombrePlaces() - duree));
  if (genre == 2 || genre == 3) {
    // Rows of several days: a candidate crossing a day's end snaps to a day.
    const int32_t jourSouris = souris / parJour;
    const int32_t precedent = vertical ? CelluleCourante.Row : CelluleCourante.Col;
    if (i / parJour != (i + duree - 1) / parJour) {
      if (precedent / parJour == jourSouris) i = precedent;
      else if (jourSouris > precedent / parJour) i = jourSouris * parJour;
      else i = jourSouris * parJour + parJour - duree;
    }
    i = std::clamp(i, 0, std::max(0, ligne->NombrePlaces() - duree));
  }
  const TCoordonneeGrille nouvelle = vertical ? TCoordonneeGrille{indiceLigne, i} : TCoordonneeGrille{i, indiceLigne};
  if (nouvelle == CelluleCourante) return;
  const bool plusTard = (vertical ? nouvelle.Row : nouvelle.Col) > (vertical ? CelluleCourante.Row : CelluleCourante.Col);
  CelluleCourante = nouvelle;
  TCoordonneeGrille visible = nouvelle;
  if (plusTard) (vertical ? visible.Row : visible.Col) += duree - 1;
  g->RendreCelluleVisible(visible);
  b->DebutCandidat = ligne->PremierePlace() + static_cast<uint32_t>(i);
  b->SetJourneeCourante(g->Ligne(indiceLigne));
  b->SetDebut(b->DebutCandidat);
  b->Positionner();
  b->ActualiserTextes();
  if (IRemplacementRessource* r = b->Remplacement()) SuivreRemplacement(*b, *g, *r, r->ChangerRessource(ligne->Ressource()));
  b->AfficherEtat();
  RepliquerBlocDeplacement(*g);
}

void TBlocShapeDeplacement::Etirer(QPoint local) {
  TBlocDeplacement* b = Deplacement();
  TGrilleZoom* g = b->GrilleCours();
  const auto* ligne = b->Ligne();
  if (!g || !ligne || g->ColWidth() <= 0 || g->RowHeight() <= 0) return;
  if (auto* m = g->BlocMeilleurePlace(); m && m->NombreCours() > 0) m->SetVisible(g->MarqueurVisible(m->Cours(1)));
  const uint32_t avant = b->DebutCandidat;
  const int32_t dureeAvant = b->DureeCandidate;
  const bool vertical = g->Orientation() == 2;
  const QPoint p = local + pos();
  const int32_t v = std::clamp(vertical ? p.y() : p.x(), b->LimiteMin, std::max(b->LimiteMin, b->LimiteMax));
  if (b->Cote == 2) fantome_.setTop(v);
  else if (b->Cote == 3) fantome_.setBottom(v);
  else if (b->Cote == 0) fantome_.setLeft(v);
  else fantome_.setRight(v);
  // The cells of the ghost, each counted when half of it is covered.
  const int32_t cote = vertical ? g->RowHeight() : g->ColWidth();
  const QPoint defilement = Defilement(g);
  const QPoint premier = fantome_.topLeft() + defilement + (vertical ? QPoint(0, cote / 2) : QPoint(cote / 2, 0));
  const QPoint dernier = fantome_.bottomRight() + defilement - (vertical ? QPoint(0, cote / 2) : QPoint(cote / 2, 0));
  const TCoordonneeGrille c1 = g->CelluleDuPoint(premier), c2 = g->CelluleDuPoint(dernier);
  if (c1 == AucuneCellule || c2 == AucuneCellule) return;
  const int32_t i1 = vertical ? c1.Row : c1.Col, i2 = vertical ? c2.Row : c2.Col;
  if (i2 < i1) return;
  b->DebutCandidat = ligne->PremierePlace() + static_cast<uint32_t>(i1);
  b->DureeCandidate = i2 - i1 + 1;
  setGeometry(fantome_);
  if (b->DebutCandidat != avant || b->DureeCandidate != dureeAvant) {
    b->AfficherEtat();
    g->InvaliderLignesDuCours(b->NumeroCours);
  }
}

void TBlocShapeDeplacement::mouseReleaseEvent(QMouseEvent* e) {
  TBlocShape::mouseReleaseEvent(e);
  TBlocDeplacement* b = Deplacement();
  if (e->button() == Qt::RightButton || !b->GlisserEnCours) return;
  TGrilleZoom* g = b->GrilleCours();
  b->GlisserEnCours = false;
  if (b->Mode == 0) {
    if (PortsGrilleCours().ActualisationDomaines) PortsGrilleCours().ActualisationDomaines();
    b->SetDebut(b->DebutCandidat);
    b->Positionner();
    update();
    if (g) RepliquerBlocDeplacement(*g);
    b->AfficherEtat();
    // Once the release is through: the balloon goes at the next press or release.
    QTimer::singleShot(0, this, [this] { MontrerEtapeSuivante(); });
    return;
  }
  b->SetDebut(b->DebutCandidat);
  b->SetDuree(b->DureeCandidate);
  b->Positionner();
  if (g) RepliquerBlocDeplacement(*g);
  RafraichirGrilles();
  if (g) g->Rafraichir();
  b->Mode = 0;
  // The values computed for the candidate durations are not the course's.
  if (g) g->OublierMeilleurePlace();
  if (g && b->DureeCandidate != b->DureeOrigine) g->ModifierDuree(b->DebutCandidat != b->DebutOrigine);
}

void TBlocShapeDeplacement::contextMenuEvent(QContextMenuEvent* e) {
  TBlocDeplacement* b = Deplacement();
  const TGrilleZoom* g = b->GrilleCours();
  TJourneeGrille* ligne = nullptr;
  for (const auto& paire : b->Paires())
    if (paire.Shape == this) ligne = paire.Journee;
  bool applicable = false;
  for (int32_t i = 1; ligne && i <= b->NombreCours(); ++i) applicable |= ligne->MontreCours(b->Cours(i));
  if (!g || !g->OuvrirMenuBlocs(e, applicable)) TBlocShape::contextMenuEvent(e);
}

void TBlocShapeDeplacement::leaveEvent(QEvent* e) {
  unsetCursor();
  TBlocShape::leaveEvent(e);
}

}  // namespace vt
