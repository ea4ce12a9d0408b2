/*
 * Draws and drives the frame that moves or stretches a course on the week grid, and works out on
 * which weeks the course may go to a candidate place. Afficher loads a course and takes its print,
 * which CoursInchange compares later. Verifier then judges a candidate, through VerifierPlace for
 * an ordinary move or by itself when the row stands for another week. SemainesPlacement turns that
 * answer, or a pending replacement, into the weeks to act on. The checks read the current
 * diagnostics, which are shared state, so these must have been computed for the same course and
 * weeks beforehand.
 */
#include "ui/grid/week/BlocDeplacement.h"

#include <QPainter>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/placement/Diagnostics.h"
#include "foundation/calendar/PremieresSemaines.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/OutilsGrille.h"

namespace vt {

namespace {

using outils_grille::Annee;
using outils_grille::D;
using outils_grille::S;

// The port is optional: when it is not set, no week counts as locked.
uint64_t SemainesVerrouillees() {
  const auto& port = PortsParametresUtilisateur().SemainesVerrouillees;
  return port ? S(port()) : 0;
}

// A symptom's value is its bit position in a set, so several symptoms can be tested with one mask.
constexpr uint32_t Bit(TypeSymptome s) { return 1u << s; }

// The rows of the grid that show the block's first course, when the block
// spreads over several rows; none otherwise.
std::vector<TKvdJourneeRessource*> LignesDuPremierCours(const TBlocDeplacement& b) {
  TGrilleZoom* g = b.GrilleCours();
  if (!b.PlusieursLignes || !g || b.NombreCours() == 0) return {};
  return g->LignesDuBloc(b.Cours(1), -1);
}

}  // namespace

// ---- shape

TBlocShapeDeplacement::TBlocShapeDeplacement(QWidget* parent, TBlocDeplacement* bloc) : TBlocShape(parent, bloc) {
  // The frame lies over the grid's cells; without a translucent background the widget would hide
  // what is under it.
  setAttribute(Qt::WA_TranslucentBackground);
}

// Qt centres the pen on the rectangle's edge, so the rectangle is inset to keep the whole stroke
// inside r. With a thickness of 3 the insets are 1 and 2: a width of 20 becomes 17, and the stroke
// brings it back to 20. An impossible place turns the frame red whatever CouleurCadre holds.
void TBlocShapeDeplacement::DessinerContenu(QPainter& p, const QRect& r) {
  const int32_t e = EpaisseurCadre();
  const QColor couleur = Bloc()->Possible ? CouleurCadre : QColor(0xFF, 0x00, 0x00);
  QPen pen(couleur);
  pen.setWidth(e);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(e / 2, e / 2, -(e + 1) / 2, -(e + 1) / 2));
  if (!TexteNombre.isEmpty()) {
    p.setPen(Qt::black);
    p.drawText(r.adjusted(e + 1, e, -e, -e), Qt::AlignRight | Qt::AlignTop, TexteNombre);
  }
}

// ---- block

TBlocDeplacement::TBlocDeplacement(TGrilleZoom* grille, TKvdJourneeRessource* ligne) : TBloc(grille) {
  // The number of places in the week is one past the last valid place and stands for "not placed",
  // as in LireCours. It is kept from creation so that CorrigerDebut can tell whether the grid's
  // division has changed since.
  PlaceNonPlacee = placesALaCreation_ = NombrePlacesSemaine();
  AjouterPaire(NouvelleShape(), ligne);
}

TBlocDeplacement::~TBlocDeplacement() {
  // Only a block last reported as shown withdraws itself, so destroying one that was never shown
  // does not clear another block from the sheet. The nullptr has to go out before this address
  // becomes invalid.
  if (connuDeLaFiche_) SignalerALaFiche(false);
}

void TBlocDeplacement::SignalerALaFiche(bool montre) {
  connuDeLaFiche_ = montre;
  if (PortsGrilleCours().FicheCoursBlocDeplacement) PortsGrilleCours().FicheCoursBlocDeplacement(montre ? this : nullptr);
}

TBlocShapeDeplacement* TBlocDeplacement::NouvelleShape() {
  TGrilleZoom* g = GrilleCours();
  // The shape is a child of the cell area, so its coordinates are those of the cells; without a
  // grid it has no parent.
  return new TBlocShapeDeplacement(g ? static_cast<QWidget*>(g->CellArea()) : nullptr, this);
}

// The cast is unchecked; it holds because the constructor accepts nothing but a TGrilleZoom.
TGrilleZoom* TBlocDeplacement::GrilleCours() const { return static_cast<TGrilleZoom*>(Grille()); }
// Also an unchecked cast: the rows given to this block must be TKvdJourneeRessource.
TKvdJourneeRessource* TBlocDeplacement::Ligne() const { return static_cast<TKvdJourneeRessource*>(JourneeCourante()); }

// When the course cannot be read, place and duree are left untouched. An unplaced course gets the
// "not placed" value instead of the place stored in its record.
bool TBlocDeplacement::LireCours(uint32_t cours, uint32_t& place, int32_t& duree) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  place = EstPlace(c.etat) ? c.place : NombrePlacesSemaine();
  duree = static_cast<int32_t>(c.duree);
  return true;
}

// The values are given by position, so their order must follow the declaration of the fields.
TEmpreinteCours TEmpreinteCours::De(uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return {};
  return {c.dateModif, c.place, c.duree, c.nombreSemaines, c.etat, S(c.domaineCours.semaines),
          S(c.domainePotentiel.semaines)};
}

// The existence test is needed because an unreadable course gives the empty print, which would
// equal another empty print. Number 0 means no course was loaded.
bool TBlocDeplacement::CoursInchange() const {
  return NumeroCours != 0 && TCours::Existe(NumeroCours) && TEmpreinteCours::De(NumeroCours) == EmpreinteCours;
}

// The order matters. DebutOrigine is taken before the correction, so an unplaced course keeps its
// "not placed" origin and differs from its candidate. CorrigerDebut may still read the previous
// DebutCandidat, which is therefore overwritten after it.
void TBlocDeplacement::ChargerDepuisCours() {
  TBloc::ChargerDepuisCours();
  DebutOrigine = Debut();
  CorrigerDebut();
  DebutCandidat = Debut();
  DureeCandidate = DureeOrigine = Duree();
  // Back on its course's own place: no step waits.
  for (const auto& paire : Paires())
    if (paire.Shape) paire.Shape->setToolTip({});
}

// Gives an unplaced course a start where its frame can be seen: the candidate place when a
// replacement is ready, else the grid's best place if it lies on the row, else the row's first
// place. It does nothing for a placed course, or if the number of places in the week has changed
// since the block was created.
void TBlocDeplacement::CorrigerDebut() {
  if (Debut() != NombrePlacesSemaine() || NombrePlacesSemaine() != placesALaCreation_ || NombreCours() == 0) return;
  const TKvdJourneeRessource* ligne = Ligne();
  const uint32_t premiere = ligne ? ligne->PremierePlace() : 0;
  uint32_t place = 0;
  TGrilleZoom* g = GrilleCours();
  if (RemplacementPret()) {
    SetDebut(DebutCandidat);
  } else if (g && (place = g->MeilleurePlace(Cours(1)).place) < NombrePlacesSemaine()) {
    // A row of grid kinds 2 and 3 is measured by its whole length, the others by one day. With a
    // first place of 20 and 10 places per day, a best place of 27 is kept (7 < 10), while 35 falls
    // back to 20 (15 is not below 10).
    const int64_t etendue = ligne ? (g->GenreGrille() == 2 || g->GenreGrille() == 3 ? ligne->NombrePlaces()
                                                                                    : ligne->PlacesParJour())
                                  : 0;
    const bool surLaLigne = ligne && place >= premiere && int64_t{place} - premiere < etendue;
    SetDebut(surLaLigne ? place : premiere);
  } else {
    SetDebut(premiere);
  }
}

// An unreadable course gives three zeros. Otherwise the three durations start equal to the
// course's own, which means it can neither grow nor shrink, and are widened as the checks allow.
TDureesCours DureesMaximalesCours(uint32_t cours, uint64_t semaines) {
  TDureesCours r;
  TypeCoursXi c{};
  if (!XiCours || !TCours::Lire(cours, c)) return r;
  r.Avant = r.Apres = r.Minimum = c.duree;
  // Any other duration is refused for reasons that hold whatever its length.
  auto refuse = [&](uint32_t duree, bool versLeHaut) {
    // Lack of places and an incorrect duration depend on the length asked for, so they do not
    // count as a refusal here; the other codes do.
    const uint8_t code = TCours::VerifierModificationDuree(cours, duree, versLeHaut, false, semaines);
    return code != COC_Autorise && code != COC_PasAssezDePlaces && code != COC_DureeIncorrecte;
  };
  if (refuse(c.duree, true)) return r;
  // Shrinking goes down to one place, or stays at 0 for a course of zero duration. It is set
  // before the extension port is tested, so a course can still shrink when that port is absent.
  r.Minimum = std::min<uint32_t>(1, c.duree);
  const auto& extension = PortAccesCours().ExtensionPossible;
  TPositionXi position(XiCours);
  // The extension port receives no course number, so the course must be the current record before
  // it is called.
  if (!extension || !XiLire(XiCours, cours)) return r;
  // Never past the day, whatever the engine answers.
  const uint32_t jour = std::max<uint32_t>(PlacesParJour(), c.duree);
  r.Avant = std::clamp<uint32_t>(extension(true, false, semaines), c.duree, jour);
  r.Apres = std::clamp<uint32_t>(extension(false, false, semaines), c.duree, jour);
  return r;
}

// Side 0 grows by an earlier start and side 2 by a later end, while 1 and 3 both stand for
// shrinking. With a duration of 4, Avant 4, Apres 6 and Minimum 1, side 0 is off and the other
// three are on.
void TBlocDeplacement::CalculerEtirements(bool reinitialiser) {
  etirable_ = {};
  if (reinitialiser || NombreCours() == 0) return;
  TypeCoursXi c{};
  if (!TCours::Lire(Cours(1), c)) return;
  const TDureesCours d = DureesMaximalesCours(Cours(1), S(ParametresTraitement().DomaineTraitement(true)));
  etirable_[0] = c.duree < d.Avant;
  etirable_[2] = c.duree < d.Apres;
  etirable_[1] = etirable_[3] = d.Minimum < c.duree;
}

// The old replacement is dropped first, so an early return leaves none pending. The inner block
// ends the use of the course position before the port is called with the collected resources.
void TBlocDeplacement::PreparerRemplacement(uint32_t ressource, uint32_t cours) {
  remplacement_.reset();
  const auto& creer = PortsGrilleCours().CreerRemplacement;
  if (!creer || !XiCours) return;
  std::vector<uint32_t> memeGenre;
  {
    TPositionXi position(XiCours);
    if (!XiLire(XiCours, cours)) return;
    ParcourirRessourcesDuGenreDuCours(
        TRessource::Genre(ressource),
        [&memeGenre] {
          memeGenre.push_back(RelationCoursCourante().ressource);
          return false;
        },
        Annee, true);
  }
  remplacement_ = creer(cours, memeGenre, Ligne());
}

// Despite its name it changes no course: it computes the weeks on which the replacement can be
// made. A return of 0 does not by itself mean success, since it also comes with empty weeks when
// there is no replacement or the relation is not found; callers must look at the weeks.
uint8_t TBlocDeplacement::ExecuterRemplacement(TypeDomaineHebdomadaire& resultat) {
  resultat = {};
  if (!remplacement_) return 0;
  const uint32_t cours = remplacement_->CoursDeTravail(), cible = remplacement_->RessourceCible();
  const uint64_t siennes = S(remplacement_->Semaines());
  const uint64_t traitees = S(ParametresTraitement().DomaineTraitement(true));
  uint64_t conflits = 0, dejaLa = 0;
  TPositionXi relations(XiRelationCours);
  if (PositionnerRelationCours(cours, cible, 1)) {
    constexpr TypeSymptome bloquants[] = {DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege,
                                          DGroupeSature, DEspacementCours, DDemiPension, DJourFerie, DHorsGrille,
                                          DSitesHeureTransition, DSitesDureeTrajet, DSitesNbTransitions,
                                          DSitesInterdiction, DSitesIncoherence};
    TypeEnsembleSymptomes symptomes = 0;
    for (TypeSymptome s : bloquants) symptomes |= Bit(s);
    // Without current diagnostics no week counts as a conflict.
    if (TDiagnostics* diag = DiagnosticsCourants())
      conflits = S(diag->SemainesSymptomesRessource(DebutCandidat, cible, XiArticleCourant(XiRelationCours), symptomes,
                                                    D(siennes)));
    // Already on the course being moved (a room group may hold it twice).
    if (!TSalle::EstGroupeDeSalles(cible) && NombreCours() > 0)
      DomaineRessourceDansCours(cible, Cours(1), true, dejaLa, false, false);
    dejaLa &= Annee;
    // For example, with own weeks 1 to 5, processed weeks 2 to 6, a conflict on 3 and the target
    // already there on 4, weeks 2 and 5 remain. One remaining week is enough to answer 0; the
    // reason bits are given when none is left.
    const uint64_t w = siennes & traitees & ~conflits & ~dejaLa;
    if (w) {
      resultat = D(w);
      return 0;
    }
  }
  uint8_t bits = 0;
  if (siennes & dejaLa & traitees) bits |= 2;
  if (siennes & conflits & traitees) bits |= 1;
  return bits;
}

// The base class changes the current row first, so Ligne() already gives the new one to the
// pending replacement.
bool TBlocDeplacement::SelectionnerShape(TBlocShape* shape) {
  const bool change = TBloc::SelectionnerShape(shape);
  if (change && remplacement_) remplacement_->SetJournee(Ligne());
  return change;
}

bool TBlocDeplacement::SelectionnerJournee(TJourneeGrille* journee) {
  const bool change = TBloc::SelectionnerJournee(journee);
  if (remplacement_) remplacement_->SetJournee(Ligne());
  return change;
}

// True on a grid of kind 2 when exactly one week is processed. This is the setting in which a row
// can stand for another week, and it opens the candidate weeks to the whole year.
bool TBlocDeplacement::EstSemaineUnique() const {
  const TGrilleZoom* g = GrilleCours();
  return g && g->GenreGrille() == 2 && std::popcount(S(ParametresTraitement().DomaineTraitement(true))) == 1;
}

// In the single week setting, a row whose weeks differ from the processed one means that a lesson
// is being added there, not that the course is being moved.
bool TBlocDeplacement::AjoutSeance() const {
  const TKvdJourneeRessource* ligne = Ligne();
  return EstSemaineUnique() && ligne &&
         S(ligne->Semaines()) != S(ParametresTraitement().DomaineTraitement(true));
}

TypeDomaineHebdomadaire TBlocDeplacement::SemainesCandidat(uint32_t cours, const TypeDomaineHebdomadaire& w1,
                                                           const TypeDomaineHebdomadaire& w2) const {
  TypeCoursXi c{};
  TCours::Lire(cours, c);
  uint64_t r = EstSemaineUnique() ? Annee : S(w2);
  // Weeks the course already holds outside w1 are removed, as the move does not touch them. A
  // course on weeks 1 to 4 with w1 covering 3 to 6 loses 1 and 2 from the candidates.
  r &= ~(S(c.domaineCours.semaines) & ~S(w1));
  return D(r);
}

// Expects the place in r and fills its weeks, even for some refusals, so the weeks mean a possible
// placement only with cvPossible. With avecValeurs the caller vouches that the diagnostics are up
// to date, and they are not computed again.
uint8_t TBlocDeplacement::VerifierPlace(const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2,
                                        bool avecValeurs, bool& occupe, TCandidatPlace& r) {
  occupe = false;
  if (NombreCours() == 0) return cvPossible;
  const uint32_t cours = Cours(1);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return cvPossible;
  TGrilleZoom* g = GrilleCours();
  const uint64_t candidat = S(SemainesCandidat(cours, w1, w2));
  if (!avecValeurs && g && g->CalculerDiagnostics) g->CalculerDiagnostics(cours, D(candidat));
  const uint64_t semainesCours = S(c.domaineCours.semaines), potentielles = S(c.domainePotentiel.semaines);
  // The bound test covers the "not placed" value and a grid whose values are not sized for this
  // place; both give no possible week.
  const uint64_t possibles = g && r.Place < g->ValeursPlaces().NombrePlaces() ? S(g->ValeursPlaces().SemainesPossibles(r.Place)) : 0;
  uint64_t semaines = 0;
  // A mobile course may change weeks, so it takes the single processed week or the possible weeks,
  // then falls back on its potential ones. A fixed course stays within w1 and falls back on the
  // weeks it already has.
  if (c.coursMobile) {
    semaines = std::popcount(S(ParametresTraitement().DomaineTraitement(true))) == 1 ? S(w1) : possibles;
    if (!semaines) semaines = potentielles & candidat;
  } else {
    semaines = possibles & S(w1);
    if (!semaines) semaines = semainesCours & S(w1);
  }
  r.Semaines = D(semaines);
  const bool place = EstPlace(c.etat);
  if ((place ? semainesCours : potentielles) & S(w1) ? false : true) return cvAucuneSemaineCommune;
  const uint64_t siennes = place ? semainesCours : potentielles;
  // Refused when every week the course has is locked; a single unlocked week lets the check go on.
  if (siennes && (siennes & ~SemainesVerrouillees()) == 0) return cvSemainesVerrouillees;

  uint8_t code = cvPossible;
  if (const TDiagnostics* diag = DiagnosticsCourants(); diag && semaines) {
    const uint64_t occupees = S(diag->SemainesOccupeesSurDomaine(r.Place, D(semaines)));
    // Each step drops weeks only if some would remain: first the occupied ones, then the holidays,
    // then the unavailable ones. From weeks 1 to 4 with 2 occupied, 3 a holiday and both 1 and 4
    // unavailable, the answer is 1 and 4, since the last step would leave nothing.
    if (occupees != semaines) {
      semaines &= ~occupees;
      const uint64_t feriees = S(diag->Tous().SemainesFeriees(r.Place)) & semaines;
      if (feriees != semaines) {
        semaines &= ~feriees;
        const uint64_t indisponibles = S(diag->Tous().SemainesOccupees(r.Place)) & semaines;
        if (indisponibles != semaines) semaines &= ~indisponibles;
      }
    } else {
      // Every week is occupied, so the symptoms decide. A plain occupation sets occupe but leaves
      // the code at cvPossible, so the caller must look at both. A locked or protected course is
      // reported before a saturated group.
      const TypeEnsembleSymptomes s = diag->SymptomesTous(r.Place, D(occupees));
      occupe = s & Bit(DOccupe);
      if (s & (Bit(DOccupeVerrouille) | Bit(DOccupeVerrouilleSouple) | Bit(DOccupeProtege))) code = cvOccupeVerrouille;
      else if (s & Bit(DGroupeSature)) code = cvGroupeSature;
    }
  }
  // A mobile course keeps its number of lessons.
  if (c.coursMobile) {
    // Lessons held outside w1 count towards the total. With 10 lessons and 4 of them outside w1, 6
    // are left to place, so 8 free weeks are cut down to 6.
    const int64_t dehors = std::popcount(semainesCours & ~S(w1));
    const int64_t reste = int64_t{c.nombreSemaines} - dehors;
    if (std::popcount(semaines) > reste) semaines = PremiersBitsSemaines(semaines, reste);
  }
  r.Semaines = D(semaines);
  return code;
}

// An unreadable course gives no weeks, and its siblings are then not looked up.
TypeDomaineHebdomadaire SemainesCoursEtFreres(uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return {};
  uint64_t deja = S(c.domaineCours.semaines);
  TCardinalDynArray freres;
  TCours::ListeFreres(cours, freres);
  for (uint32_t f : freres) deja |= S(D(TCours::DomaineCoursNumero(f)));
  return D(deja);
}

// When no lesson is being added, the work goes to VerifierPlace. Otherwise the weeks are those of
// the row, and a row sharing even one week with the course or its siblings is refused before the
// diagnostics are computed.
uint8_t TBlocDeplacement::Verifier(const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2,
                                   bool avecValeurs, bool& occupe, TCandidatPlace& r) {
  occupe = false;
  if (NombreCours() == 0 || !AjoutSeance()) return VerifierPlace(w1, w2, avecValeurs, occupe, r);
  const uint32_t cours = Cours(1);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return cvPossible;
  const uint64_t deja = S(SemainesCoursEtFreres(cours));
  const uint64_t ligne = Ligne() ? S(Ligne()->Semaines()) : 0;
  if (ligne & deja) {
    r.Semaines = {};
    return cvSeanceDejaPresente;
  }
  r.Semaines = D(ligne);
  TGrilleZoom* g = GrilleCours();
  if (g && g->CalculerDiagnostics) g->CalculerDiagnostics(cours, SemainesCandidat(cours, w1, w2));
  uint8_t code = cvPossible;
  if (const TDiagnostics* diag = DiagnosticsCourants()) {
    const TypeEnsembleSymptomes s = diag->SymptomesTous(r.Place, r.Semaines);
    // As in VerifierPlace, a plain occupation is told through occupe and not through the code.
    occupe = s & Bit(DOccupe);
    // A saturated group prevails here: the lesson cannot be added at all.
    if (s & Bit(DGroupeSature)) code = cvGroupeSature;
    else if (s & (Bit(DOccupeVerrouille) | Bit(DOccupeVerrouilleSouple) | Bit(DOccupeProtege))) code = cvOccupeVerrouille;
  }
  return code;
}

// These are the same weeks as those on which Verifier has the diagnostics computed, so the sheet
// and the check agree.
TypeDomaineHebdomadaire TBlocDeplacement::DomaineDeplacement() const {
  if (NombreCours() == 0) return {};
  return SemainesCandidat(Cours(1), ParametresTraitement().DomaineTraitement(true),
                          ParametresTraitement().DomaineTraitement(false));
}

bool TBlocDeplacement::SurDomainePartiel() const {
  return (S(DomaineDeplacement()) & ~S(ParametresTraitement().DomaineTraitement(true))) != 0;
}

// A ready replacement comes before everything else, then a stretch, which covers the processed
// weeks; a move is checked at the candidate place.
TypeDomaineHebdomadaire TBlocDeplacement::SemainesPlacement() {
  const TypeDomaineHebdomadaire w1 = ParametresTraitement().DomaineTraitement(true);
  if (RemplacementPret()) {
    TypeDomaineHebdomadaire w;
    ExecuterRemplacement(w);
    // When the replacement can be made on no week, its own processed weeks are returned, so an
    // answer here does not prove that it is possible.
    return S(w) ? w : D(S(remplacement_->Semaines()) & S(w1));
  }
  if (Mode == 1) return w1;
  TCandidatPlace r{DebutCandidat, Duree(), {}};
  bool occupe = false;
  const uint8_t code = Verifier(w1, ParametresTraitement().DomaineTraitement(false), false, occupe, r);
  if (code == cvPossible) return r.Semaines;
  if (code == cvSeanceDejaPresente || NombreCours() == 0) return {};
  TypeCoursXi c{};
  TCours::Lire(Cours(1), c);
  // For the other refusals the answer is the course's weeks among those processed: the potential
  // ones if it is mobile, its real ones otherwise.
  return D(S(w1) & S(c.coursMobile ? c.domainePotentiel.semaines : c.domaineCours.semaines));
}

bool TBlocDeplacement::Afficher(uint32_t cours, TBloc* b) {
  TGrilleZoom* g = GrilleCours();
  if (!g) return false;
  ViderCours();
  TJourneeGrille* ligne = b && b->JourneeCourante() ? b->JourneeCourante() : g->LigneDuCours(cours);
  if (!ligne) return false;
  if (Paires().empty()) AjouterPaire(NouvelleShape(), ligne);
  SetJourneeCourante(ligne);
  TypeCoursXi c{};
  // An unreadable course leaves number 0, with which CoursInchange answers false.
  NumeroCours = TCours::Lire(cours, c) ? cours : 0;
  DateModificationCours = c.dateModif;
  EmpreinteCours = TEmpreinteCours::De(cours);
  AjouterUnCours(cours);
  CreerShapes();
  ActualiserTextes();
  ActualiserSurSemaines();
  // The block is loaded by now but not shown: false also covers a row that does not display the
  // course.
  if (!ligne->MontreCours(cours)) return false;
  AmenerDevant();
  SetVisible(true);
  return true;
}

// Replaces the existing pairs by one shape per row of the first course. A block on a single row
// keeps its pairs as they are.
void TBlocDeplacement::CreerShapes() {
  const auto lignes = LignesDuPremierCours(*this);
  if (lignes.empty()) return;
  RemplacerPaires(lignes, [this] { return NouvelleShape(); });
  Actualiser();
}

// Unlike CreerShapes, it keeps the current pair, so the shape in use survives, and adds the other
// rows around it. The current row is skipped in the loop, as it would otherwise get a second
// frame.
void TBlocDeplacement::CompleterShapes() {
  const auto lignes = LignesDuPremierCours(*this);
  if (lignes.empty()) return;
  GarderPaireCourante();
  for (TKvdJourneeRessource* l : lignes)
    if (l != JourneeCourante()) AjouterPaire(NouvelleShape(), l);
  Positionner();
}

// The side effects run only when the current shape's visibility really changes; the base class is
// called in both cases. Hiding drops the pending replacement, and the course's rows are repainted
// on showing as on hiding.
void TBlocDeplacement::SetVisible(bool visible) {
  auto* shape = static_cast<TBlocShapeDeplacement*>(ShapeCourante());
  TGrilleZoom* g = GrilleCours();
  if (shape && shape->isVisible() != visible) {
    if (!visible) {
      remplacement_.reset();
      if (g && NombreCours() > 0) g->InvaliderLignesDuCours(Cours(1));
      if (PortsGrilleCours().ActualisationDomaines) PortsGrilleCours().ActualisationDomaines();
    }
    if (const TKvdJourneeRessource* ligne = Ligne(); ligne && ligne->NombrePlaces() > 0) {
      const int32_t i = ligne->IndiceDansGrille();
      // The sum is made in 64 bits so that it cannot overflow, and the test on the number of
      // places above protects the modulo from zero. Orientation 2 swaps the two coordinates.
      const int32_t autre = static_cast<int32_t>((int64_t{ligne->PremierePlace()} + Debut()) % ligne->NombrePlaces());
      shape->Cellule = g && g->Orientation() == 2 ? TCoordonneeGrille{i, autre} : TCoordonneeGrille{autre, i};
    }
    SignalerALaFiche(visible);
    if (visible && g && NombreCours() > 0) g->InvaliderLignesDuCours(Cours(1));
  }
  TBloc::SetVisible(visible);
}

// Numbers the rows by the rank of their lesson among the weeks where the course can go. Passing w1
// twice keeps the check within the processed weeks outside the single week setting; if the place
// is refused, f is empty and no row gets a number.
void TBlocDeplacement::ActualiserTextes() {
  if (!PlusieursLignes || !AfficherNombre || NombreCours() == 0) return;
  TCandidatPlace r{Debut(), Duree(), {}};
  bool occupe = false;
  const TypeDomaineHebdomadaire w1 = ParametresTraitement().DomaineTraitement(true);
  const uint64_t f = Verifier(w1, w1, false, occupe, r) == cvPossible ? S(r.Semaines) : 0;
  TypeCoursXi c{};
  TCours::Lire(Cours(1), c);
  for (const auto& paire : Paires()) {
    auto* s = static_cast<TBlocShapeDeplacement*>(paire.Shape.data());
    if (!s || !paire.Journee) continue;
    const uint64_t commune = S(paire.Journee->Semaines()) & f;
    if (std::popcount(commune) == 1) {
      // Isolates the lowest bit of the row's weeks; the bits of f below it are the earlier
      // lessons. If f holds weeks 2, 5 and 9 and the row is week 5, one bit lies below, so the row
      // shows 2.
      const uint64_t premiere = S(paire.Journee->Semaines()) & (~S(paire.Journee->Semaines()) + 1);
      s->TexteNombre = QString::number(std::popcount(f & (premiere - 1)) + 1);
      s->CouleurCadre = QColor(0x00, 0xBF, 0x00);
    } else {
      s->TexteNombre.clear();
      // The pale blue marks rows without a number for a mobile course, except for the current
      // frame in the single week setting, which keeps its colour.
      if (c.coursMobile && !(EstSemaineUnique() && s == ShapeCourante())) s->CouleurCadre = QColor(0x93, 0xB7, 0xFF);
    }
    s->update();
  }
}

// Puts back the empty text and the same green that a new shape starts with.
void TBlocDeplacement::EffacerTextes() {
  for (const auto& paire : Paires())
    if (auto* s = static_cast<TBlocShapeDeplacement*>(paire.Shape.data())) {
      s->TexteNombre.clear();
      s->CouleurCadre = QColor(0x00, 0xBF, 0x00);
      s->update();
    }
}

// On a single row the flags are left as they are.
void TBlocDeplacement::ActualiserSurSemaines() {
  if (!PlusieursLignes) return;
  const uint64_t traitees = S(ParametresTraitement().DomaineTraitement(true));
  for (const auto& paire : Paires())
    if (auto* s = static_cast<TBlocShapeDeplacement*>(paire.Shape.data()))
      s->SurSemainesTraitees = paire.Journee && (S(paire.Journee->Semaines()) & traitees);
}

// The values are recomputed before Possible is read, otherwise a stretch would be coloured from
// the previous duration.
void TBlocDeplacement::AfficherEtat() {
  if (!EstVisible()) return;
  TGrilleZoom* g = GrilleCours();
  // While stretching, the values are those of the candidate duration.
  if (g && GlisserEnCours && Mode == 1 && g->FicheCours && g->FicheCours->Cours.Nombre == 1) {
    g->CalculerValeursCandidat(g->FicheCours->Cours.Bloc[0], DebutCandidat, DureeCandidate);
    if (PortsGrilleCours().ActualisationDomaines) PortsGrilleCours().ActualisationDomaines();
  }
  // A candidate outside the computed values leaves Possible at its last state.
  if (g && DebutCandidat < g->ValeursPlaces().NombrePlaces()) Possible = g->ValeursPlaces().EstPossible(DebutCandidat);
  // Both rectangles are meant for the screen: the grid's corner is mapped to global coordinates,
  // and without a grid an empty rectangle is passed.
  if (PortsGrilleCours().PlacerFicheCours)
    PortsGrilleCours().PlacerFicheCours(RectangleEcran(),
                                        g ? QRect(g->mapToGlobal(QPoint(0, 0)), g->size()) : QRect());
  // The sheet's markers follow the candidate place.
  SignalerALaFiche(true);
}

}  // namespace vt
