// Painting the cells of a week grid beneath the course blocks: the
// availability of the row's resource in reds and greens, and while one
// course is looked at, the patch telling how well it would fit each place
// with the numbers of weeks free or tolerated; then the public-holiday text
// over the days whose every shown week is a holiday.

#include <QPainter>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/ressources/AccesRessources.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/CouleursCellule.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/grid/week/OutilsGrille.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

VT_TEXTE(SupGrilleFerie, "Férié")

namespace {

using outils_grille::Annee;
using outils_grille::D;
using outils_grille::S;

// The colour constants hold red in the low byte and blue in the third, so 0x0000FF is pure red.
QColor Couleur(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

using outils_grille::MulDivTronque;

// The number of weeks the course needs over the processing weeks.
int32_t SemainesNecessaires(uint32_t cours, uint64_t traitees) {
  // A placed course counts the processing weeks it holds; an unplaced one counts its potential
  // weeks among them, capped by its number of weeks: 5 potential weeks for a course of 3 weeks
  // give 3.
  auto besoin = [traitees](const TypeCoursXi& c) {
    if (EstPlace(c.etat)) return std::popcount(S(c.domaineCours.semaines) & traitees);
    return std::min<int32_t>(std::popcount(S(c.domainePotentiel.semaines) & traitees),
                             static_cast<int32_t>(c.nombreSemaines));
  };
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return 0;
  // For a parent course the need is the sum over its children, and its own weeks are not counted;
  // a child that cannot be read adds nothing.
  if (Parente(c) != TypeParenteCours::CoursPere) return besoin(c);
  TCardinalDynArray fils;
  TCours::ListeFils(cours, fils);
  int32_t n = 0;
  for (uint32_t f : fils) {
    TypeCoursXi x{};
    if (TCours::Lire(f, x)) n += besoin(x);
  }
  return n;
}

// Fills the patch of a cell, its left half and the rest; answers its
// margins across and along.
std::pair<int32_t, int32_t> DessinerPatch(QPainter& p, const QRect& rect, bool vertical, uint32_t gauche,
                                          uint32_t droite) {
  const int32_t w = rect.width(), h = rect.height();
  auto marge = [](int32_t m) { return m == 1 ? 2 : m; };
  // The patch takes about 60% of the width: a cell 100 wide gets margins of 20. A margin of 1
  // pixel is raised to 2, and the same margins later hold the week counts.
  const int32_t mx = marge((w - MulDivTronque(w, 6, 10)) / 2);
  const int32_t my = marge((h - MulDivTronque(h, vertical ? 8 : 6, 10)) / 2);
  const QRect zone = rect.adjusted(mx, my, -mx, -my);
  const QRect moitie(zone.topLeft(), QSize(zone.width() / 2, zone.height()));
  p.fillRect(moitie, Couleur(gauche));
  // The right part starts just after the left one and takes the odd pixel: a zone 61 wide splits
  // into 30 and 31.
  p.fillRect(QRect(QPoint(moitie.right() + 1, zone.top()), zone.bottomRight()), Couleur(droite));
  return {mx, my};
}

}  // namespace

TEtatCelluleSemaines TGrilleZoom::EtatCelluleSemaines(uint32_t place, const TypeDomaineHebdomadaire& semainesLigne,
                                                      uint32_t cellule, bool indispo, bool indispoTotale) {
  TEtatCelluleSemaines e;
  e.Cellule = cellule;
  e.Indispo = indispo;
  e.IndispoTotale = indispoTotale;
  // Only a sheet with exactly one course has a state to compute; otherwise the number stays 0 and
  // the state goes back with just the cell's own colour and unavailability filled in.
  uint32_t cours = FicheCours && FicheCours->Cours.Nombre == 1 ? FicheCours->Cours.Bloc[0] : 0;
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return e;
  // A local copy stands for the course it was made from.
  if (c.coursLocal && c.coursSource && TCours::Lire(c.coursSource, c)) cours = c.coursSource;
  // The weeks held by the course's siblings are taken out of the occupied and constrained weeks
  // below, so that the siblings do not count as obstacles to it.
  const uint64_t freres = S(DomaineOccupeParLesFreresDuCours(cours));
  const uint64_t traitees = S(ParametresTraitement().DomaineTraitement(true));
  const uint64_t ligne = S(semainesLigne), potentiel = S(c.domainePotentiel.semaines), siennes = S(c.domaineCours.semaines);
  const bool redimension = deplacement_ && deplacement_->GlisserEnCours && deplacement_->Mode == 1;
  // With a single processing week the potential weeks are not consulted. The row's weeks lose
  // those the course or its siblings hold elsewhere, and the locked ones: row weeks 5 to 8,
  // processing week 5 and a course on week 7 leave 5, 6 and 8.
  if (std::popcount(traitees) == 1) {
    const auto& verrou = PortsParametresUtilisateur().SemainesVerrouillees;
    e.Z = ligne & ~((siennes | freres) & ~traitees) & ~(verrou ? S(verrou()) : 0);
  } else if (!c.coursMobile || redimension || !deplacement_) {
    e.Z = ligne & potentiel & traitees;
  } else {
    // A mobile course that is not being resized is limited further, to the weeks the move block
    // would keep for it as a candidate.
    e.Z = ligne & potentiel &
          S(deplacement_->SemainesCandidat(cours, D(traitees), ParametresTraitement().DomaineTraitement(false)));
  }
  if (const TDiagnostics* d = DiagnosticsCourants(); d && place < d->NombrePlaces()) {
    e.B = (S(d->SemainesOccupees(place, 0)) | S(d->SemainesFeriees(place, 0))) & ~freres;
    e.T = S(d->SemainesContraintes(place, 0)) & ~freres;
  }
  e.F = S(SemainesPossiblesPlace(place));
  // Weeks the course already holds outside the processing weeks count towards its total when
  // CouleurCelluleSemaines compares what is available with what is needed.
  e.HorsTraitement = siennes & ~traitees;
  e.PlusieursSemaines = std::popcount(traitees) > 1;
  e.NombreSemaines = static_cast<int32_t>(c.nombreSemaines);
  return e;
}

// The kind code and the bits of genres decide together: code 1 needs bit 0, codes 2 to 4 need bit
// 2. In a student list the code is ignored and bit 2 alone decides. With genres equal to 4, code 3
// gets the half-board limit and code 1 the half-day one.
TLimiteCellule LimiteDeLaCellule(bool active, uint8_t code, bool listeEleves, uint8_t genres) {
  if (!active) return TLimiteCellule::DemiJournee;
  constexpr uint8_t enseignants = 1u << 0, diplomes = 1u << 2;
  if (code == 1 && !listeEleves && (genres & enseignants)) return TLimiteCellule::DemiPension;
  const bool diplomeOuGroupe = code >= 2 && code <= 4;
  if (!diplomeOuGroupe && !listeEleves) return TLimiteCellule::DemiJournee;
  return (genres & diplomes) ? TLimiteCellule::DemiPension : TLimiteCellule::DemiJournee;
}

// Example: S is weeks 1 to 6, R week 1, Q week 2, F weeks 3 and 4, n is 4, and the place fits but
// is not marked possible. Five weeks remain outside R, enough for 4, so the left half is tolerated
// and the right half free. U is weeks 3 and 4, which gives Libres 2 and Toleres 2.
TCouleursCellule CouleursCellule(const TEtatCellule& e) {
  TCouleursCellule r;
  r.Gauche = r.Droite = e.Cellule;
  const uint64_t sMoinsR = e.S & ~e.R;
  // A course that needs no week leaves both halves in the cell's own colour, so the patch cannot
  // be told from the background.
  if (e.n == 0) return r;
  if (e.Possible) {
    r.Gauche = r.Droite = CelluleLibre;
  } else if (std::popcount(sMoinsR) < e.n) {
    r.Gauche = r.Droite = e.Indispo ? (e.IndispoTotale ? CelluleIndispoTotale : CelluleIndispo) : CelluleGrilleSemaine;
  } else {
    // The left half tells whether a constrained week is among the usable ones, the right half
    // whether an unconstrained one is.
    r.Gauche = (sMoinsR & e.Q) ? CelluleTolere : CelluleDeplacer;
    r.Droite = (sMoinsR & ~e.Q) ? CelluleLibre : CelluleTolere;
  }
  // The weeks that nothing occupies or constrains but that are not among the possible ones either;
  // they never count as free, though they may fill the tolerated count.
  const uint64_t E = e.S & ~e.F & ~e.R & ~e.Q;
  const bool deuxBlancs = r.Gauche == CelluleLibre && r.Droite == CelluleLibre;
  const bool deuxRouges = r.Gauche == CelluleIndispoTotale && r.Droite == CelluleIndispoTotale;
  // The numbers are dropped when the colours already say everything, when the course would run
  // past the end of the day, or when no week is left outside the constrained and not-possible
  // ones.
  if ((deuxBlancs && !E) || deuxRouges || !e.TientDansLaJournee || (e.S & ~e.Q & ~E) == 0) return r;
  const uint64_t U = e.S & ~e.R & ~e.Q & ~E;
  int32_t a = 0, b = 0;
  if (U) {
    a = std::popcount(U);
    // The tolerated count only completes the free one up to n; the test on a keeps the difference
    // from going negative.
    b = e.n < a ? 0 : std::min(std::popcount(e.S & ~e.R & ~U), e.n - a);
  } else {
    b = std::min(std::popcount(sMoinsR), e.n);
  }
  // A count that alone covers the whole need is not written: with n at 4 and 4 free weeks, the
  // colour is enough.
  if (a == e.n || b == e.n || (a == 0 && b == 0)) return r;
  r.Libres = a;
  r.Toleres = b;
  return r;
}

// The tests go from the strongest obstacle to the weakest, and their order decides the colour. One
// occupied or holiday week in Z is enough to give back the cell's colour, and one constrained week
// enough for the tolerated one.
uint32_t CouleurCelluleSemaines(const TEtatCelluleSemaines& e) {
  if (!e.Z || (e.Z & e.B)) return e.Cellule;
  if (e.Z & e.T) return CelluleTolere;
  if (e.Indispo) return e.IndispoTotale ? CelluleIndispoTotale : CelluleIndispo;
  // The course would have to disturb others when its possible weeks and those held outside
  // processing do not reach its total: 2 possible and 1 outside, for a course of 4 weeks, with a
  // week of Z that is not possible.
  if (e.PlusieursSemaines && std::popcount(e.F | e.HorsTraitement) < e.NombreSemaines && (e.Z & ~e.F))
    return CelluleDeplacer;
  return CelluleLibre;
}

void TGrilleZoom::DessinerCellule(QWidget* sender, int32_t col, int32_t row, const QRect& rect) {
  TCustomGrilleZoom::DessinerCellule(sender, col, row, rect);
  QPainter* p = Canvas();
  const bool vertical = Orientation() == 2;
  const TKvdJourneeRessource* ligne = Ligne(vertical ? col : row);
  const int32_t parJour = static_cast<int32_t>(PlacesParJour());
  if (!p || !ligne || parJour <= 0) return;
  const int32_t k = vertical ? row : col;
  // With 20 places a day, cell 45 is slot 5 of day 2, both counted from 0; the test on parJour
  // above keeps this division from a zero divisor.
  const int32_t creneau = k % parJour, jour = k / parJour;
  const uint32_t place = ligne->PremierePlace() + static_cast<uint32_t>(k);
  uint32_t valeur = 0;
  bool indispo = false, indispoTotale = false, voeu = false, voeuTotal = false;
  DecoderOccupation(ligne->ValeurVoeux(jour, creneau), valeur, indispo, indispoTotale, voeu, voeuTotal);
  uint32_t cellule = CelluleGrilleSemaine;
  // Unavailability wins over a wish, and the total form of each over the partial one. This colour
  // fills the whole cell and stays visible around the patch.
  if (indispoTotale) cellule = CelluleIndispoTotale;
  else if (indispo) cellule = CelluleIndispo;
  else if (voeuTotal) cellule = CelluleVoeuTotal;
  else if (voeu) cellule = CelluleVoeu;
  p->fillRect(rect, Couleur(cellule));

  // The patch of the course looked at alone, on the rows of its resources.
  const uint8_t genreGrille = GenreGrille();
  // The patch needs a visible move block with no replacement ready, a single course in the sheet
  // and a row whose resource that course concerns.
  const bool patch = deplacement_ && deplacement_->EstVisible() && !deplacement_->RemplacementPret() && FicheCours &&
                     FicheCours->Cours.Nombre == 1 && genreGrille <= 3 && ligne->Ressource() &&
                     RessourceConcerneeParCours(ligne->Genre() == 2 || ParenteAffichee(ligne->Ressource()), false,
                                                ligne->Ressource(), S(ParametresTraitement().DomaineTraitement(false)),
                                                FicheCours->Cours.Bloc[0]);
  // A grid of kind 2 judges each cell on the weeks of its own row, so the patch has one colour and
  // no counts.
  if (patch && genreGrille == 2) {
    const uint32_t couleur = CouleurCelluleSemaines(EtatCelluleSemaines(place, ligne->Semaines(), cellule, indispo,
                                                                        indispoTotale));
    DessinerPatch(*p, rect, vertical, couleur, couleur);
  } else if (patch) {
    const uint32_t cours = FicheCours->Cours.Bloc[0];
    const uint64_t traitees = S(ParametresTraitement().DomaineTraitement(true));
    TEtatCellule e;
    e.Cellule = cellule;
    e.Indispo = indispo;
    e.IndispoTotale = indispoTotale;
    e.S = S(FicheCours->SemainesTraitement) & traitees;
    if (const TDiagnostics* d = DiagnosticsCourants(); d && place < d->NombrePlaces()) {
      e.R = S(d->SemainesOccupees(place, 3)) | S(d->SemainesFeriees(place, 3));
      // Constrained weeks that are also occupied or holidays are removed, so that no week counts
      // as both blocked and tolerated.
      e.Q = S(d->SemainesContraintes(place, 3)) & ~e.R;
    }
    e.F = S(SemainesPossiblesPlace(place));
    e.n = SemainesNecessaires(cours, traitees);
    e.Possible = PlacePossible(place);
    // Slot 18 with a duration of 3 does not fit in a day of 20 places; this withholds the counts
    // but leaves the colours as they are.
    e.TientDansLaJournee = int64_t{creneau} + FicheCours->Duree <= parJour;
    const TCouleursCellule c = CouleursCellule(e);
    const auto [mx, my] = DessinerPatch(*p, rect, vertical, c.Gauche, c.Droite);
    if (c.Libres || c.Toleres) {
      p->save();
      QFont police("Arial");
      police.setPointSize(rect.height() > 30 ? 8 : rect.height() > 20 ? 7 : 6);
      p->setFont(police);
      if (c.Libres) {
        p->setPen(Couleur(CelluleLibre));
        // The free count goes into the right margin of a vertical grid and the top margin of a
        // horizontal one; the tolerated count goes into the left margin in both.
        const QRect bande = vertical ? QRect(rect.right() - mx + 1, rect.top(), mx, rect.height())
                                     : QRect(rect.left(), rect.top() - 1, rect.width(), my + 1);
        p->drawText(bande, Qt::AlignCenter, QString::number(c.Libres));
      }
      if (c.Toleres) {
        p->setPen(Couleur(CelluleTolere));
        p->drawText(QRect(rect.left() + 1, rect.top(), mx, rect.height()), Qt::AlignRight | Qt::AlignVCenter,
                    QString::number(c.Toleres));
      }
      p->restore();
    }
  }
  DessinerPauses(*p, creneau, rect);
  const TLimitesJournee& l = Limites();
  // A student's row holds a student, not a resource: its kind code says what it is.
  const IAffichageListe* liste = AffichageListeCourant();
  const bool listeEleves = liste && liste->GenreListe() == 5;
  const uint8_t code = ligne->Ressource() ? ligne->Genre() : 0;
  // An empty half-board range, its start not before its end, makes every cell take the half-day
  // limit.
  if (LimiteDeLaCellule(l.debutDemiPension < l.finDemiPension, code, listeEleves, l.genresDemiPension) ==
      TLimiteCellule::DemiPension)
    DessinerDemiPension(*p, creneau, rect);
  else
    DessinerDemiJournee(*p, creneau, rect);
}

namespace {

// Whether every week of the set is a public holiday on the working day.
bool JourFerie(int32_t jourOuvre, uint64_t semaines) {
  TypeDomaineHebdomadaire feries;
  DomaineJoursFeries(TTempsVT::JoursOuvres().JourDIndice(jourOuvre), TypeDomaineHebdomadaire::DepuisEntier64(semaines),
                     feries, TTempsVT::PremiereDate());
  // An empty week set is not a holiday, and one ordinary week is enough to refuse: weeks 10 and 11
  // with a holiday on 10 alone give false.
  return semaines && (semaines & ~S(feries)) == 0;
}

void TexteTourne(QPainter& p, QPoint origine, const QString& texte) {
  p.save();
  // The origin is moved before the rotation so that the text turns around its own starting point,
  // rising to the right.
  p.translate(origine);
  p.rotate(-45);
  p.drawText(0, 0, texte);
  p.restore();
}

}  // namespace

void TGrilleZoom::PostPaint(QPainter& p) {
  TCustomGrilleZoom::PostPaint(p);
  const int32_t parJour = static_cast<int32_t>(PlacesParJour());
  if (parJour <= 0 || !TTempsVT::ContexteInstalle() || NombreLignes() == 0) return;
  const QString texte = QString::fromStdString(SupGrilleFerie.Texte());
  const QPoint defilement(PositionAscenseur(true), PositionAscenseur(false));
  // Block rectangles are shifted by the scroll positions so that the text stays on its cells when
  // the grid scrolls.
  auto pixels = [&](const TRect& b) { return QRect(b.left, b.top, b.Largeur(), b.Hauteur()).translated(-defilement); };
  QFont police = p.font();
  police.setBold(true);
  p.save();
  p.setPen(Couleur(CelluleFerie));
  if (FeriesSurGrilleEntiere) {
    // The day planning: one day of every resource, so the text covers it all.
    const TKvdJourneeRessource* l = Ligne(0);
    // The first row and its first day stand for the whole grid here, so every row is expected to
    // show the same day and weeks.
    if (l->NombreJours() >= 1 && JourFerie(l->Jour(), S(l->Semaines()))) {
      police.setPixelSize(44);
      p.setFont(police);
      const int32_t t = p.fontMetrics().horizontalAdvance(texte);
      const TRect cellules{0, 0, NombreLignes() - 1, parJour - 1};
      const QRect zone = pixels(RectangleBloc(cellules));
      const int32_t pas = t + t / 2;
      // Each text gets a box twice its width, and a remainder wider than one text earns another
      // box: a text of 100 in a zone of 750 gives 3 columns plus 1.
      const int32_t colonnes = t > 0 ? zone.width() / (2 * t) + (zone.width() % (2 * t) > t ? 1 : 0) : 0;
      const int32_t rangs = pas > 0 ? zone.height() / pas + (zone.height() % pas > t ? 1 : 0) : 0;
      for (int32_t i = 0; i < rangs; ++i)
        for (int32_t k = 0; k < colonnes; ++k) {
          // Odd rows are shifted by one text width, which staggers the texts.
          const QRect boite(zone.left() + 2 * t * k + t * (i % 2), zone.top() + pas * i, 2 * t, pas);
          TexteTourne(p, QPoint(boite.left(), boite.bottom() - 44), texte);
        }
    }
    p.restore();
    return;
  }
  police.setPixelSize(16);
  p.setFont(police);
  const int32_t t = p.fontMetrics().horizontalAdvance(texte);
  const bool vertical = Orientation() == 2;
  for (int32_t i = 0; i < NombreLignes() && t > 0; ++i) {
    const TKvdJourneeRessource* l = Ligne(i);
    const uint64_t semaines = S(l->Semaines());
    if (l->NombreJours() < 1 || !semaines) continue;
    for (int32_t d = 0; d < l->NombreJours(); ++d) {
      if (!JourFerie(l->Jour() + d, semaines)) continue;
      // Day d covers parJour cells from d * parJour, so each holiday is written over its own day
      // alone.
      const QRect bande = pixels(RectangleBloc(CellulesDuBloc(Orientation(), i, d * parJour, parJour)));
      const int32_t longueur = vertical ? bande.height() : bande.width();
      const int32_t n = longueur / (2 * t) + (longueur % (2 * t) > t ? 1 : 0);
      for (int32_t k = 0; k < n; ++k) {
        if (vertical) {
          const QRect boite(bande.center().x() - t / 2, bande.top() + 2 * t * k, t, 2 * t);
          TexteTourne(p, QPoint(boite.left(), boite.bottom() - std::max(0, (2 * t - t) / 2)), texte);
        } else {
          const QRect boite(bande.left() + 2 * t * k, bande.center().y() - t / 2, 2 * t, t);
          p.drawText(boite, Qt::AlignCenter, texte);
        }
      }
    }
  }
  p.restore();
}

}  // namespace vt
