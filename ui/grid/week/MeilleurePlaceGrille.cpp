/*
 * Computes the best place for a course, caches it in the grid and shows it as a marker block.
 * DiagnostiquerCours runs the search; TGrilleZoom keeps the last result with the possible places
 * in valeurs_, and searches again when the course asked for or its record no longer matches.
 * TBlocMeilleurePlace reads that cache to choose its row and start, and a double click on one of
 * its shapes carries the place over to the moving block. CreerDonneesPlacement and
 * LibererDonneesPlacement set up and release the data shared by these calculations.
 */
#include "ui/grid/week/MeilleurePlaceGrille.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "database/transactions/NetBaseTrans.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/Placement.h"
#include "foundation/object/InstanceStatique.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/grid/week/OutilsGrille.h"
#include "ui/grid/week/PlacementGrille.h"

namespace vt {

namespace {

using outils_grille::Annee;
using outils_grille::S;

// The course's fields the best place depends on, beside its date, which
// counts in whole seconds only.
std::array<uint64_t, 4> Empreinte(const TypeCoursXi& c) {
  // Pairs of small fields are packed into one word: place 3 with duration 2 gives 3 << 32 | 2. A
  // new field that influences the search must be added here, or a change to it within the same
  // second would go unseen.
  return {uint64_t{c.place} << 32 | c.duree, uint64_t{c.etat} << 32 | c.nombreSemaines, S(c.domaineCours.semaines),
          S(c.domainePotentiel.semaines)};
}

using outils_grille::MulDivTronque;

// The marker's frame rectangle: inside the shape's own frame, less the
// share of the width the percentage removes.
QRect RectangleCadre(const QRect& r, int32_t e, int32_t pourcent) {
  const int32_t h = e / 2;
  QRect c = r.adjusted(2 * h + 1, 2 * h + 1, -(2 * h + 1), -(2 * h + 1));
  // The share is taken off each side, not split between them. With e = 4 the inset is 5, so a
  // width of 110 becomes 100, and 80 percent then takes 20 off the left and 20 off the right,
  // leaving 60.
  const int32_t retrait = MulDivTronque(c.width(), 100 - pourcent, 100);
  return c.adjusted(retrait, 0, -retrait, 0);
}

}  // namespace

// Must stay the same rectangle as the one DessinerContenu hatches, which applies the same inset of
// half the frame width to RectangleCadre.
QRect ZoneHachuree(const QRect& r, int32_t e, int32_t pourcent) {
  const int32_t h = e / 2;
  return RectangleCadre(r, e, pourcent).adjusted(h, h, -h, -h);
}

void HachurerRectangle(QPainter& p, const QRect& r, int32_t ecart) {
  // A spacing of 0 would keep the loop below from ever advancing.
  if (r.isEmpty() || ecart <= 0) return;
  p.save();
  // The lines start and end beyond the rectangle, so the clip is what bounds them; intersecting
  // keeps any clip already set. For width 10, height 6 and spacing 4, the lines at 12 and 16 start
  // past the right edge, and the one at 12 still crosses the lower right corner.
  p.setClipRect(r, Qt::IntersectClip);
  // Lines of slope -1 through every ecart-th point of the top edge, then
  // on down the left edge, so that the whole rectangle is crossed.
  for (int32_t d = 0; d <= r.width() + r.height(); d += ecart)
    p.drawLine(r.left() + d, r.top(), r.left() + d - r.height(), r.top() + r.height());
  p.restore();
}

void TBlocShapeMeilleurePlace::DessinerContenu(QPainter& p, const QRect& r) {
  const int32_t w = EpaisseurCadre(), h = w / 2;
  p.save();
  QRect c = RectangleCadre(r, w, Bloc()->LargeurPourcent);
  // Cyan when the place is possible, yellow when the best place found is not marked possible in
  // the grid's values.
  const QColor couleur = Bloc()->Possible ? QColor(0x00, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0x00);
  QPen pen(couleur, w);
  p.setPen(pen);
  p.setBrush(couleur);
  // Sides shortened at both ends, so that the corners stay open for the dots.
  p.drawLine(c.left() + 2 * w, c.top(), c.right() - 2 * w, c.top());
  p.drawLine(c.left(), c.top() + 2 * w, c.left(), c.bottom() - 2 * w);
  p.drawLine(c.left() + 2 * w, c.bottom(), c.right() - 2 * w, c.bottom());
  p.drawLine(c.right(), c.top() + 2 * w, c.right(), c.bottom() - 2 * w);
  c.adjust(h, h, -h, -h);
  // The pen is still w wide here, so each point drawn is a blue dot of that size; the width drops
  // to 1 only afterwards, for the hatching.
  pen.setColor(QColor(0x00, 0x00, 0xFF));
  p.setPen(pen);
  for (const QPoint& coin : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()}) p.drawPoint(coin);
  pen.setColor(couleur);
  pen.setWidth(1);
  p.setPen(pen);
  HachurerRectangle(p, c, 4);
  p.restore();
}

TBlocMeilleurePlace::TBlocMeilleurePlace(TGrilleZoom* grille, TKvdJourneeRessource* ligne) : TBloc(grille) {
  AjouterPaire(NouvelleShape(), ligne);
}

TBlocShapeMeilleurePlace* TBlocMeilleurePlace::NouvelleShape() {
  TGrilleZoom* g = GrilleCours();
  auto* s = new TBlocShapeMeilleurePlace(g ? static_cast<QWidget*>(g->CellArea()) : nullptr, this);
  s->setAttribute(Qt::WA_TranslucentBackground);
  s->setToolTip(QString::fromStdString(SupGrillHintMeilleurePlace.Texte()));
  // Starts hidden, so that it does not appear before it has been given a place.
  s->hide();
  return s;
}

// The cast holds because the constructor accepts only a TGrilleZoom.
TGrilleZoom* TBlocMeilleurePlace::GrilleCours() const { return static_cast<TGrilleZoom*>(Grille()); }

void TBlocShapeMeilleurePlace::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  auto* m = static_cast<TBlocMeilleurePlace*>(Bloc());
  TGrilleZoom* g = m->GrilleCours();
  TBlocDeplacement* b = g ? g->BlocDeplacement() : nullptr;
  // Acts only when the moving block is at rest and holds the same first course as the marker;
  // otherwise the place would be given to another course. Courses are numbered from 1.
  if (!b || b->GlisserEnCours || m->NombreCours() == 0 || b->NombreCours() == 0 || b->Cours(1) != m->Cours(1)) return;
  TJourneeGrille* ligne = nullptr;
  // The marker may have one shape per row, so the target row is the one paired with the shape that
  // was clicked.
  for (const auto& paire : m->Paires())
    if (paire.Shape == this) ligne = paire.Journee;
  if (ligne) b->SetJourneeCourante(ligne);
  // The row and start are settled and the block redrawn before Appliquer, which comes last so that
  // it works on the new position.
  b->DebutCandidat = m->Debut();
  b->SetDebut(m->Debut());
  b->Positionner();
  RepliquerBlocDeplacement(*g);
  b->AfficherEtat();
  if (auto* cadre = qobject_cast<TBlocShapeDeplacement*>(b->ShapeCourante())) cadre->Appliquer();
}

bool TBlocMeilleurePlace::LireCours(uint32_t cours, uint32_t& place, int32_t& duree) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  TGrilleZoom* g = GrilleCours();
  // The place returned is the best one, not the one in the record; only the duration comes from
  // the record. The number of places in the week stands for "none".
  place = g ? g->MeilleurePlace(cours).place : NombrePlacesSemaine();
  duree = static_cast<int32_t>(c.duree);
  return true;
}

void TBlocMeilleurePlace::ChargerDepuisCours() {
  TBloc::ChargerDepuisCours();
  AjusterDebut();
}

void TBlocMeilleurePlace::AjusterDebut() {
  // Only a start beyond the week, the sign that no place was known, is corrected.
  if (Debut() < NombrePlacesSemaine() || NombreCours() == 0) return;
  TGrilleZoom* g = GrilleCours();
  const auto* ligne = static_cast<const TKvdJourneeRessource*>(JourneeCourante());
  const uint32_t premiere = ligne ? ligne->PremierePlace() : 0;
  const uint32_t place = g ? g->MeilleurePlace(Cours(1)).place : NombrePlacesSemaine();
  if (place >= NombrePlacesSemaine()) {
    SetDebut(premiere);
  } else if (PlanningHebdoAffiche()) {
    SetDebut(place);
  } else {
    const int64_t parJour = ligne ? ligne->PlacesParJour() : 0;
    // With a row starting at 96 and 48 places a day, place 100 is kept while 200 falls back to 96,
    // so the marker stays on the row's first day.
    SetDebut(place >= premiere && int64_t{place} <= int64_t{premiere} + parJour ? place : premiere);
  }
}

void TBlocMeilleurePlace::CreerShapes() {
  TGrilleZoom* g = GrilleCours();
  // Without PlusieursLignes the single pair made earlier is kept, as it is when no row is found
  // for the block.
  if (!PlusieursLignes || !g || NombreCours() == 0) return;
  const auto lignes = g->LignesDuBloc(Cours(1), static_cast<int32_t>(g->MeilleurePlace(Cours(1)).place));
  if (lignes.empty()) return;
  RemplacerPaires(lignes, [this] { return NouvelleShape(); });
  Positionner();
}

bool TBlocMeilleurePlace::Afficher(uint32_t cours) {
  TGrilleZoom* g = GrilleCours();
  // Emptied first, so that each early way out leaves the marker without a course.
  ViderCours();
  bool montrer = g != nullptr;
  TypeMeilleurePlace r{};
  if (montrer) {
    r = g->MeilleurePlace(cours);
    montrer = r.place < NombrePlacesSemaine();
  }
  if (montrer && TCours::EstPere(cours)) {
    // A child sitting exactly on the best place leaves nothing to show.
    TPositionXi position(XiCours);
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    for (uint32_t f : fils) {
      TypeCoursXi c{};
      if (!TCours::Lire(f, c) || !EstPlace(c.etat) || c.place != r.place ||
          !(S(c.domaineCours.semaines) & S(r.semaines)))
        continue;
      // The first child found on that place with a week in common decides alone: weeks equal to
      // those of the result hide the marker, different ones leave it shown.
      montrer = S(c.domaineCours.semaines) != S(r.semaines);
      break;
    }
  }
  // A null row gathers the reasons for not showing: no grid, no place found, a child already
  // there, or no row for the course.
  TKvdJourneeRessource* ligne = montrer ? g->LigneDuCours(cours) : nullptr;
  if (!ligne) {
    SetVisible(false);
    return false;
  }
  if (Paires().empty()) AjouterPaire(NouvelleShape(), ligne);
  SetJourneeCourante(ligne);
  AjouterUnCours(cours);
  SetDebut(r.place);
  Possible = r.trouve && g->PlacePossible(r.place);
  CreerShapes();
  Positionner();
  AmenerDevant();
  // The marker can be fully set yet hidden, so the true returned below means that it has a place,
  // not that it is on screen.
  SetVisible(g->MarqueurVisible(cours));
  // The moving block stays above the marker.
  if (TBlocDeplacement* d = g->BlocDeplacement(); d && d->EstVisible()) d->AmenerDevant();
  return true;
}

// ---- the grid's cache

bool TGrilleZoom::MeilleurePlaceValide() const {
  TypeCoursXi c{};
  // Course 0 marks an empty cache. The record is read again at each call, so a change made
  // anywhere is noticed without a notification, at the cost of one read.
  return meilleurePlace_.cours != 0 && TCours::Lire(meilleurePlace_.cours, c) &&
         (!FicheCours || ContientIndice(FicheCours->Cours, meilleurePlace_.cours)) &&
         c.dateModif == dateModifMeilleurePlace_ && Empreinte(c) == empreinteMeilleurePlace_;
}

void TGrilleZoom::CalculerMeilleurePlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  // Kept with the result so that MeilleurePlaceSurSemaines can tell whether the cache answers for
  // the weeks it is asked about.
  semainesMeilleurePlace_ = semaines;
  TPositionXi position(XiCours);
  DiagnostiquerCours(cours, semaines, DiagnosticsCourants(), valeurs_.get(), &meilleurePlace_, true);
  TypeCoursXi c{};
  // Taken after the search, from the record the result was computed on; MeilleurePlaceValide
  // compares against this pair.
  dateModifMeilleurePlace_ = TCours::Lire(meilleurePlace_.cours, c) ? c.dateModif : 0;
  empreinteMeilleurePlace_ = Empreinte(c);
}

TypeMeilleurePlace TGrilleZoom::MeilleurePlace(uint32_t cours) {
  if (cours != meilleurePlace_.cours || !MeilleurePlaceValide())
    CalculerMeilleurePlace(cours, ParametresTraitement().DomaineTraitement(true));
  TypeMeilleurePlace r{};
  r.place = ::vt::NombrePlaces();
  // Still invalid after the search, for instance when the course cannot be read: the answer is
  // then "no place".
  if (!MeilleurePlaceValide()) return r;
  r = meilleurePlace_;
  // Turns "not found" into a place past the week, so callers can test the place alone without
  // looking at trouve.
  if (!r.trouve) r.place = ::vt::NombrePlaces();
  return r;
}

TypeMeilleurePlace TGrilleZoom::MeilleurePlaceSurSemaines(uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  // The weeks are part of the key here, whereas MeilleurePlace accepts a cached result whatever
  // its weeks. The result is also returned as cached, so the caller has to look at trouve.
  if (cours != meilleurePlace_.cours || !MeilleurePlaceValide() || S(semaines) != S(semainesMeilleurePlace_))
    CalculerMeilleurePlace(cours, semaines);
  if (MeilleurePlaceValide()) return meilleurePlace_;
  TypeMeilleurePlace r{};
  r.place = ::vt::NombrePlaces();
  return r;
}

bool TGrilleZoom::PlacePossible(uint32_t place) const {
  // valeurs_ belongs to the last course searched, so it means nothing once the cache is no longer
  // valid.
  return MeilleurePlaceValide() && place < valeurs_->NombrePlaces() && valeurs_->EstPossible(place);
}

TypeDomaineHebdomadaire TGrilleZoom::SemainesPossiblesPlace(uint32_t place) const {
  if (!MeilleurePlaceValide() || place >= valeurs_->NombrePlaces()) return {};
  return valeurs_->SemainesPossibles(place);
}

// Computes the values as if the course had another place and duration: the record is changed
// inside a transaction, the search runs on it, and the change is cancelled.
void TGrilleZoom::CalculerValeursCandidat(uint32_t cours, uint32_t place, uint32_t duree) {
  auto* base = BaseTransactionnelle(BaseCourante());
  TypeCoursXi c{};
  if (!base || !XiCours || !TCours::Lire(cours, c) || duree == 0) return;
  TPositionXi position(XiCours);
  {
    struct Annulation {
      TNetTransaction* transaction;
      // The destructor cancels on each way out of the block, including the return taken when the
      // record cannot be modified.
      ~Annulation() { transaction->Annuler(); }
    } annulation{base->DebuterTransactionSansJournal()};
    TypeCoursXi candidat = c;
    candidat.place = place;
    candidat.duree = duree;
    if (!XiModifierArticle(XiCours, cours, &candidat)) return;
    CalculerMeilleurePlace(cours, ParametresTraitement().DomaineTraitement(true));
  }
  // The values stand for the course as it is again: its own record, read
  // back after the cancellation, is what the cache compares with.
  TypeCoursXi remis{};
  if (!TCours::Lire(cours, remis)) return OublierMeilleurePlace();
  // CalculerMeilleurePlace stored the date and fingerprint of the candidate record. Left so, the
  // next validity test would fail against the restored record and the candidate's values would be
  // recomputed away.
  dateModifMeilleurePlace_ = remis.dateModif;
  empreinteMeilleurePlace_ = Empreinte(remis);
}

void TGrilleZoom::OublierMeilleurePlace() {
  // Course 0 is enough to make MeilleurePlaceValide fail.
  meilleurePlace_.cours = 0;
  dateModifMeilleurePlace_ = 0;
}

bool TGrilleZoom::MarqueurVisible(uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  const TypeMeilleurePlace r = MeilleurePlace(cours);
  const uint64_t lignes = marqueur_ ? S(marqueur_->SemainesDesLignes()) : 0;
  // The course counts as already there only if the marker's rows cover all its weeks: on weeks 3
  // and 4 with rows showing only week 3, week 4 remains and the marker stays visible.
  const bool surPlace = c.place == r.place && EstPlace(c.etat) && (S(c.domaineCours.semaines) & ~lignes) == 0;
  const bool redimension = deplacement_ && deplacement_->GlisserEnCours && deplacement_->Mode == 1;
  return !surPlace && !(deplacement_ && deplacement_->RemplacementPret()) && !redimension;
}

void DiagnostiquerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TDiagnostics* diagnostics,
                        TValPlaces* valeurs, TypeMeilleurePlace* meilleure, bool entieres) {
  // If the course cannot be read or has no duration, the search is skipped: this default, with a
  // place past the week, is what the caller gets, and valeurs is left untouched.
  TypeMeilleurePlace r{};
  r.place = ::vt::NombrePlaces();
  TypeCoursXi c{};
  if (TCours::Lire(cours, c) && c.duree > 0) {
    const TParametresUtilisateur& u = ParametresUtilisateur();
    const bool pere = Parente(c) == TypeParenteCours::CoursPere;
    // A parent course is searched without filling the diagnostics.
    MeilleurePlace(cours, semaines, valeurs, r, 0, u.OptionPlacement(true), u.OccupationJoursFeries(), entieres, true,
                   pere ? nullptr : diagnostics);
  }
  if (meilleure) *meilleure = r;
}

bool CoursPossibleALaPlace(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  TypeCoursXi c{};
  const uint32_t parJour = ::vt::PlacesParJour(), total = ::vt::NombrePlaces();
  if (!parJour || place >= total || !TCours::Lire(cours, c) || c.duree == 0) return false;
  // A course may not run past the end of its day: with 48 places a day, place 46 accepts a
  // duration of 2 and refuses 3.
  if (uint64_t{place % parJour} + c.duree > parJour) return false;
  // A table of its own, so that this test leaves the grid's cached values alone.
  TValPlaces valeurs(total);
  DiagnostiquerCours(cours, semaines, nullptr, &valeurs, nullptr, false);
  return valeurs.EstPossible(place);
}

// ---- shared placement data

namespace {
VT_INSTANCE_STATIQUE_VALEUR(Presentes, bool, false)
}  // namespace

void CreerDonneesPlacement() {
  // Releases first, so a second call does not leave the earlier table behind; on the first call
  // the flag makes this a no-op.
  LibererDonneesPlacement();
  TableauParPlaceGrilles() = CreerTableauParPlace();
  RemplacerDiagnosticsCourants(::vt::NombrePlaces());
  FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 52));
  Presentes() = true;
  const TypePortsGrilleCours& ports = PortsGrilleCours();
  if (ports.PreparerMAJRessource) ports.PreparerMAJRessource();
  if (ports.PreparerCumulFamille) ports.PreparerCumulFamille();
  if (ports.OublierContenuGrillesZoom) ports.OublierContenuGrillesZoom();
}

void LibererDonneesPlacement() {
  // Makes a release without data, or a repeated one, harmless to call.
  if (!Presentes()) return;
  LibererTableauParPlace(TableauParPlaceGrilles());
  RemplacerDiagnosticsCourants(0);
  FicheCours().Initialiser(TypeDomaineHebdomadaire{});
  Presentes() = false;
  // Counterpart of the two Preparer ports called at creation; each port is optional and tested
  // before use.
  const TypePortsGrilleCours& ports = PortsGrilleCours();
  if (ports.LibererMAJRessource) ports.LibererMAJRessource();
  if (ports.LibererCumulFamille) ports.LibererCumulFamille();
}

VT_INSTANCE_STATIQUE(TableauParPlaceGrilles, PTableauParPlace)

bool DonneesPlacementPresentes() { return Presentes(); }

}  // namespace vt
