/*
 * Builds the course blocks of a week grid, paints them and answers the mouse on them. A block
 * takes its courses from a run of the row, and its shape paints from DessinerContenu, which lays
 * out the button strip and then calls DessinerCours for the courses on show. That painting sets
 * contenu_ and the strip's zone, which hit testing and mouse presses read afterwards. The course
 * table's current record is shared state too: some text and protection helpers take no course
 * number, so the table is put back on the course before they are called. Selecting a course
 * through the grid can destroy the shape, so code after such a call checks a QPointer or uses
 * values read earlier.
 */
#include "ui/grid/week/BlocCours.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/civilites/SupPonderation.h"
#include "data/commun/TableEntite.h"
#include "data/typologies/SupTypologieCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/ParametresTaches.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/grid/week/OutilsGrille.h"

namespace vt {

namespace {

using outils_grille::Annee;
constexpr TCouleur clHighlight = 0xFF00000D, clBtnShadow = 0xFF000010, clBtnHighlight = 0xFF000014;

// The weighting of the course's weighting record; the default one when it
// cannot be read, which shows no line.
uint32_t ValeurPonderation(const TypeCoursXi& c) {
  TypePonderationXi p{};
  return XiPonderation && XiLireDans(XiPonderation, c.ponderation, &p) ? p.Valeur : ValeurPonderationParDefaut;
}

// The weights add up to 1000, so the threshold is a brightness of 128 out of 255. Pure yellow
// gives 255 * 886 = 225930 and black text; pure blue gives 255 * 114 = 29070 and white text.
QColor Contrastee(const QColor& fond) {
  return fond.red() * 299 + fond.green() * 587 + fond.blue() * 114 > 128000 ? Qt::black : Qt::white;
}

// A frame of width w inside r: c1 on the top and left, c2 on the bottom and right.
void Cadre(QPainter& p, QRect& r, int32_t w, const QColor& c1, const QColor& c2) {
  // Each turn shrinks the caller's rectangle by one pixel on every side, so successive calls with
  // the same rectangle nest their frames. The loop stops early once the rectangle is a single
  // pixel wide or high.
  for (int32_t i = 0; i < w && r.width() > 1 && r.height() > 1; ++i) {
    p.setPen(c1);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(c2);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
  }
}

// A son counts as held when the sheet holds its father, so a sheet opened on the father marks the
// sons' blocks as well.
bool FicheContient(const TGrilleZoom* g, uint32_t cours) {
  if (!g || !g->FicheCours) return false;
  const TypeIndices& f = g->FicheCours->Cours;
  return ContientIndice(f, cours) || ContientIndice(f, TCours::NumeroPere(cours));
}

// Width and height are passed rather than corners because QRect's right() and bottom() name the
// last pixel inside, one less than left + width and top + height.
QRect VersQRect(const TRect& r) { return QRect(r.left, r.top, r.Largeur(), r.Hauteur()); }

}  // namespace

// A typology that cannot be read falls through to the subject's colour, as does any mode other
// than 1 and 2.
uint32_t CouleurFondCours(uint32_t matiere, uint32_t typologie, uint32_t site, uint8_t mode) {
  if (mode == 1) {
    TypeTypologieCoursXi t{};
    if (TTypologieCours::Lire(typologie, t)) return t.Couleur;
  } else if (mode == 2) {
    return static_cast<uint32_t>(Sites().CouleurSite(site));
  }
  return CouleurMatiereBloc(matiere);
}

std::vector<TLigneBloc> LignesDuCoursBloc(uint32_t numero, uint32_t ressourceLigne, uint64_t semainesLigne,
                                          int32_t genre) {
  std::vector<TLigneBloc> textes;
  TPositionXi position(XiCours);
  TypeCoursXi c{};
  if (!XiCours || !XiLire(XiCours, numero)) return textes;
  // Taken as a copy, so the subject, memo, site and typology used below no longer depend on where
  // the table stands.
  c = CoursCourant();
  // The detail of the course on the row's weeks.
  TCardinalDynArray ressources;
  // The mask drops any bit of the row's weeks that lies outside the year.
  RessourcesDuCours(numero, false, semainesLigne & Annee, ressources);
  std::vector<std::string> profs, groupes, salles;
  for (uint32_t res : ressources) {
    switch (TRessource::Genre(res)) {
      case TypeGenreRessource::Professeur: profs.push_back(LibelleRessourceBloc(res)); break;
      case TypeGenreRessource::Salle: salles.push_back(LibelleRessourceBloc(res)); break;
      // Every kind other than teacher and room is listed with the groups.
      default: groupes.push_back(LibelleRessourceBloc(res)); break;
    }
  }
  // The weighting and typology texts are asked for without a course number, so the table must
  // stand on this course again after the resources have been read.
  XiLire(XiCours, numero);
  auto ajouter = [&textes](TypeLigneBloc type, std::string t, bool reduite = false) {
    textes.push_back({type, std::move(t), reduite});
  };
  // The developer's option: the block says which course record it draws.
  if (OptionsDebug().NumeroCoursDansBloc) ajouter(lbMatiere, "#" + std::to_string(numero));
  // Kinds 1, 2 and 5 have display choices of their own; any other kind, such as 4, uses the
  // choices of kind 0. The order of the choices is the order of the lines in the block.
  for (const TChoixAffichageBloc& choix : ChoixAffichageBloc(genre == 1 || genre == 2 || genre == 5 ? genre : 0)) {
    if (!choix.Affiche) continue;
    switch (choix.Ligne) {
      case lbMatiere:
        if (std::string t = LibelleMatiereBloc(c.matiere, ressourceLigne); !t.empty()) ajouter(lbMatiere, t);
        break;
      case lbEnseignants:
        for (const auto& t : profs) ajouter(lbEnseignants, t);
        break;
      case lbGroupes:
        if (groupes.empty()) break;
        // Under kinds 1 and 2 the groups share one line, "3A" and "3B" giving "3A, 3B", and the
        // line is flagged Reduite so that DessinerCours can write it smaller. Elsewhere each group
        // has its own line.
        if (genre == 1 || genre == 2) {
          std::string t;
          for (const auto& x : groupes) t += (t.empty() ? "" : ", ") + x;
          ajouter(lbGroupes, t, true);
        } else {
          for (const auto& t : groupes) ajouter(lbGroupes, t);
        }
        break;
      case lbSalles:
        for (const auto& t : salles) ajouter(lbSalles, t);
        break;
      case lbPonderation:
        if (ValeurPonderation(c) != ValeurPonderationParDefaut)
          if (std::string t = TTextesCours::TextePonderation(); !t.empty()) ajouter(lbPonderation, t);
        break;
      case lbTypologie:
        // "Aucun" is the typology of a course given none: a block names no
        // such kind (its line would say nothing but take a line).
        if (EstTypologieAucun(c.typologie)) break;
        if (std::string t = TTextesCours::TexteTypologie(); !t.empty()) ajouter(lbTypologie, t);
        break;
      case lbMemo: {
        std::string t;
        const auto& memo = PortAccesCours().TexteDuMemo;
        // Only the memo's first line is kept: "Bring books\r\nRoom open" gives "Bring books".
        // Without a line break find_first_of returns npos and substr keeps the whole text. With no
        // memo port set, the line is left out.
        if (c.memo && memo && memo(c.memo, t) && !t.empty()) ajouter(lbMemo, t.substr(0, t.find_first_of("\r\n")));
        break;
      }
      case lbSites:
        // Unlike the typology, a missing site still takes a line, with a text saying so, provided
        // sites are in use at all.
        if (Sites().AvecSites())
          ajouter(lbSites, c.site ? Sites().NomSite(c.site) : EcrCoursAffSiteAucunAvecIncoherence.Texte());
        break;
    }
  }
  return textes;
}

// ---- block

TBlocCours::TBlocCours(TGrilleZoom* grille, TKvdJourneeRessource* ligne) : TBloc(grille), ligne_(ligne) {
  InitialiserIndices(DetailProfesseurs);
  InitialiserIndices(DetailGroupes);
  InitialiserIndices(DetailSalles);
  InitialiserIndices(DetailSites);
  // CreerShapes and CompleterShapes are empty overrides, so this is where the block gets its
  // shape. Without a grid the shape has no parent widget.
  auto* shape = new TBlocShapeCours(grille ? static_cast<QWidget*>(grille->CellArea()) : nullptr, this);
  AjouterPaire(shape, ligne);
}

// The constructor accepts only a TGrilleZoom and hands it to TBloc, which is what the downcast
// relies on.
TGrilleZoom* TBlocCours::GrilleCours() const { return static_cast<TGrilleZoom*>(Grille()); }

// The run's start is relative to the row: a run starting at 4 on a row whose first place is 48
// starts the block at 52. Start and length come from the run, not from the courses, so they stand
// even when AjouterCours leaves some courses out.
void TBlocCours::Remplir(const TRunCours& run, uint32_t premierePlace) {
  ViderCours();
  AjouterCours(run.Cours);
  SetDebut(static_cast<uint32_t>(int64_t{run.Debut} + premierePlace));
  SetDuree(run.Longueur);
}

// The outputs are written only on success; a caller must not use them after false.
bool TBlocCours::LireCours(uint32_t cours, uint32_t& place, int32_t& duree) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  place = c.place;
  duree = static_cast<int32_t>(c.duree);
  return true;
}

void TBlocCours::ChargerDepuisCours() {
  TBloc::ChargerDepuisCours();
  if (NombreCours() < 2) return;
  // The base class has already set the start and duration, so the loop only widens them with the
  // courses from position 2 on. From start 10 and duration 4, a second course at place 8 lasting 8
  // gives start 8, end 16 and duration 8. A course that cannot be read is skipped.
  uint32_t debut = Debut();
  int64_t fin = int64_t{debut} + Duree();
  for (int32_t i = 2; i <= NombreCours(); ++i) {
    uint32_t place = 0;
    int32_t duree = 0;
    if (!LireCours(Cours(i), place, duree)) continue;
    if (place < debut) debut = place;
    const int64_t e = int64_t{place} + duree;
    if (fin < e || fin >= int64_t{NombrePlacesSemaine()}) fin = e;
  }
  SetDebut(debut);
  SetDuree(static_cast<int32_t>(fin - debut));
}

// Courses that cannot be read are dropped along with the local ones. The rest keep their order and
// reach the base class in a single call.
void TBlocCours::AjouterCours(const std::vector<uint32_t>& cours) {
  std::vector<uint32_t> retenus;
  for (uint32_t n : cours) {
    TypeCoursXi c{};
    if (TCours::Lire(n, c) && !c.coursLocal) retenus.push_back(n);
  }
  TBloc::AjouterCours(retenus);
}

// Applies the same filter as AjouterCours, so neither way of adding lets a local course in.
void TBlocCours::AjouterUnCours(uint32_t cours) {
  TypeCoursXi c{};
  if (TCours::Lire(cours, c) && !c.coursLocal) TBloc::AjouterUnCours(cours);
}

void TBlocCours::SetVisible(bool visible) {
  TBlocShapeCours* s = ShapeCours();
  // Only the change from hidden to visible is handled here. The marks are set before the shape is
  // shown, so that its first paint already matches the course sheet. All other cases go straight
  // to the base class.
  if (s && s->isVisible() != visible && visible) {
    TGrilleZoom* g = GrilleCours();
    s->SetSelection(CoursDeLaFiche(g ? g->FicheCours : nullptr));
    TBloc::SetVisible(visible);
    // A course block shown later must not hide the moving block.
    if (g && g->BlocDeplacement() && g->BlocDeplacement()->EstVisible()) g->BlocDeplacement()->AmenerDevant();
    return;
  }
  TBloc::SetVisible(visible);
}

void TBlocCours::Positionner() {
  TBloc::Positionner();
  // The strip is laid out only for a block that has a row, starts inside the week and has a
  // length.
  if (JourneeCourante() && Debut() < NombrePlacesSemaine() && Duree() != 0)
    if (TBlocShapeCours* s = ShapeCours()) s->SetNombreCours(NombreCours());
}

// ---- shape

TBlocShapeCours::TBlocShapeCours(QWidget* parent, TBlocCours* bloc) : TBlocShape(parent, bloc) {}

TBlocCours* TBlocShapeCours::BlocCours() const { return static_cast<TBlocCours*>(Bloc()); }

void TBlocShapeCours::SetNombreCours(int32_t n) {
  const TGrilleZoom* g = BlocCours()->GrilleCours();
  // Orientation 2, in which a course's duration runs downwards, is the fallback without a grid.
  // The hit tests and DessinerBoutons use the same fallback, so all of them agree on the layout.
  boutons_.SetNombreCours(n, g ? g->Orientation() : 2);
}

void TBlocShapeCours::Selectionner(int32_t position, Qt::KeyboardModifiers etat) {
  // Of the keyboard modifiers, only Ctrl is passed on to the buttons.
  boutons_.Selectionner(position, etat & Qt::ControlModifier);
  update();
}

bool TBlocShapeCours::SelectionDepuis(const std::vector<uint32_t>& cours, bool toujours) {
  // The old lists are copied first so that a real change can be told from a mere refresh.
  const auto selectionnes = boutons_.Selectionnes, affiches = boutons_.Affiches;
  boutons_.Selectionnes.clear();
  const TBlocCours* b = BlocCours();
  for (int32_t i = 1; i <= b->NombreCours(); ++i) {
    const uint32_t n = b->Cours(i);
    // A zero father means the course has none. Without the test on pere, a zero in the list would
    // select every fatherless course of the block.
    const uint32_t pere = TCours::NumeroPere(n);
    if (std::find(cours.begin(), cours.end(), n) != cours.end() ||
        (pere && std::find(cours.begin(), cours.end(), pere) != cours.end()))
      boutons_.Selectionnes.push_back(i);
  }
  boutons_.AjusterAffiches(!toujours);
  const bool change = selectionnes != boutons_.Selectionnes || affiches != boutons_.Affiches;
  if (change || toujours) update();
  return change;
}

// Repaints only if the marks or the displayed courses changed, whereas SetSelection always
// repaints.
void TBlocShapeCours::ActualiserSelection() {
  const TGrilleZoom* g = BlocCours()->GrilleCours();
  SelectionDepuis(CoursDeLaFiche(g ? g->FicheCours : nullptr), false);
}

void TBlocShapeCours::SetSelection(const std::vector<uint32_t>& cours) { SelectionDepuis(cours, true); }

// Both areas tested here are set while painting; contenu_ is null before the first paint and then
// contains no point. The output is left untouched when the result is false.
bool TBlocShapeCours::CoursSousPoint(QPoint p, uint32_t& cours) const {
  const TBlocCours* b = BlocCours();
  if (b->NombreCours() == 0) return false;
  if (contenu_.contains(p)) {
    cours = b->Cours(1);
    return true;
  }
  const TGrilleZoom* g = b->GrilleCours();
  const int32_t i = boutons_.CaseSousPoint({p.x(), p.y()}, g ? g->Orientation() : 2);
  // Zero stands for no position: either the point is on no button, or the button is an arrow.
  const int32_t position = i ? boutons_.PositionDeCase(i) : 0;
  if (position < 1 || position > b->NombreCours()) return false;
  cours = b->Cours(position);
  return true;
}

// One course shown by the row is enough. A block without a row gives false.
bool TBlocShapeCours::CoursMenuApplicable() const {
  const TBlocCours* b = BlocCours();
  for (int32_t i = 1; i <= b->NombreCours(); ++i)
    if (b->Ligne() && b->Ligne()->MontreCours(b->Cours(i))) return true;
  return false;
}

void TBlocShapeCours::contextMenuEvent(QContextMenuEvent* e) {
  const TGrilleZoom* g = BlocCours()->GrilleCours();
  // The grid is offered the menu first; the base class handles the event only when there is no
  // grid or the grid declines.
  if (!g || !g->OuvrirMenuBlocs(e, CoursMenuApplicable())) TBlocShape::contextMenuEvent(e);
}

bool TBlocShapeCours::TousMemePere() const {
  const TBlocCours* b = BlocCours();
  uint32_t pere = 0;
  bool premier = true;
  for (int32_t pos : boutons_.Selectionnes) {
    if (pos < 1 || pos > b->NombreCours()) continue;
    const uint32_t n = b->Cours(pos);
    // A course that is not a son stands for its own family, so father 20 and a son of 20 agree,
    // while a son of 20 and a son of 31 do not. An empty selection gives true.
    const uint32_t p = TCours::EstFils(n) ? TCours::NumeroPere(n) : n;
    if (!premier && p != pere) return false;
    pere = p;
    premier = false;
  }
  return true;
}

// The result tells mousePressEvent whether the press landed on the strip's buttons; true ends its
// work there, whether an arrow or a numbered button was hit.
bool TBlocShapeCours::BoutonsMouseDown(QPoint point, Qt::KeyboardModifiers etat) {
  TGrilleZoom* g = BlocCours()->GrilleCours();
  const uint8_t o = g ? g->Orientation() : 2;
  const int32_t i = boutons_.CaseSousPoint({point.x(), point.y()}, o);
  if (!i) return false;
  if (boutons_.EstFlecheFin(i)) boutons_.Avancer();
  else if (boutons_.EstFlecheDebut(i)) boutons_.Reculer();
  else if (const int32_t position = boutons_.PositionDeCase(i); position >= 1 && position <= BlocCours()->NombreCours()) {
    // The selection may rebuild the display's rows, and this shape with them.
    const QPointer<TBlocShapeCours> garde(this);
    if (g) g->SelectionnerCours(BlocCours()->Cours(position), etat, BlocCours());
    if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
    // The shape may be gone at this point, so the method leaves without touching a member. The
    // press still counts as handled.
    if (!garde) return true;
  }
  update();
  return true;
}

void TBlocShapeCours::mousePressEvent(QMouseEvent* e) {
  TBlocShape::mousePressEvent(e);
  // Goes on only when the left button is held and the right one is not.
  if (!(e->buttons() & Qt::LeftButton) || (e->buttons() & Qt::RightButton)) return;
  if (PortsGrilleCours().ActualisationDomaines) PortsGrilleCours().ActualisationDomaines();
  const QPoint p = e->position().toPoint();
  const Qt::KeyboardModifiers etat = e->modifiers();
  if (BoutonsMouseDown(p, etat)) return;
  TBlocCours* b = BlocCours();
  TGrilleZoom* g = b->GrilleCours();
  // A shape pressed before its first paint has no strip yet: all of it is content.
  const QRect contenu = contenu_.isNull() ? rect() : contenu_;
  // A press on the content needs one unambiguous course: either a single course is on show, or all
  // the selected ones belong to one father. In the second case the first displayed course stands
  // for them.
  if (!g || !contenu.contains(p) || !(boutons_.Affiches.size() == 1 || TousMemePere())) return;
  const int32_t position = boutons_.Affiches.empty() ? 0 : boutons_.Affiches.front();
  const bool unCours = position >= 1 && position <= b->NombreCours();
  const uint32_t cours = unCours ? b->Cours(position) : 0;
  const uint32_t ressource = b->Ligne() ? b->Ligne()->Ressource() : 0;
  const QRect ecran = RectangleEcran();
  const QRect grille(g->mapToGlobal(QPoint(0, 0)), g->size());
  // A weekly planning shows the new selection by building its rows again,
  // and their blocks: this shape and its block are then gone, and what
  // follows takes what was read before.
  const QPointer<TBlocShapeCours> garde(this);
  if (unCours) g->SelectionnerCours(cours, etat, b);
  const bool simple = !(etat & (Qt::AltModifier | Qt::ControlModifier));
  // Works from the grid and the numbers read earlier, so it can run even when the selection has
  // destroyed this shape. Alt or Ctrl, a missing course or a row without a resource rules it out.
  if (simple && unCours && ressource) PreparerRemplacementRessource(*g, ressource, cours);
  // The guard must come first in this condition, since b may no longer exist once the shape is
  // gone.
  if (garde && simple && b->NombreCours() > 0 && g->BlocDeplacement() && g->BlocDeplacement()->EstVisible()) {
    g->BlocDeplacement()->SelectionnerJournee(b->Ligne());
    RepliquerBlocDeplacement(*g);
  }
  // Runs even when the shape is gone, because both rectangles were computed in screen coordinates
  // before the selection.
  if (PortsGrilleCours().PlacerFicheCours)
    PortsGrilleCours().PlacerFicheCours(ecran, grille);
}

// Expects DessinerContenu to have just set the strip's zone, the font size and contenu_ to the
// full area. It ends by cutting the strip off contenu_, so calling it twice without that reset
// would shrink the content area again.
void TBlocShapeCours::DessinerBoutons(QPainter& p) {
  const TGrilleZoom* g = BlocCours()->GrilleCours();
  const uint8_t o = g ? g->Orientation() : 2;
  const QRect zone = VersQRect(boutons_.ZoneBoutons);
  p.fillRect(zone, Qt::black);
  // The pattern brush paints only its diagonal lines, so the black fill shows between them.
  p.fillRect(zone, QBrush(VersQColor(clBtnFace), Qt::BDiagPattern));
  QRect cadre = zone;
  Cadre(p, cadre, 1, VersQColor(clBtnHighlight), VersQColor(clBtnShadow));
  QFont police = p.font();
  // Qt refuses point sizes of zero or less, hence the minimum of 1.
  police.setPointSize(std::max(boutons_.TailleFonte, 1));
  p.setFont(police);
  for (int32_t i = 1; i <= boutons_.NombreCasesUtilisees(); ++i) {
    QRect r = VersQRect(boutons_.Case(i, o));
    QColor haut = VersQColor(clBtnHighlight), bas = VersQColor(clBtnShadow);
    const int32_t position = boutons_.PositionDeCase(i);
    if (position) {
      QColor fond = VersQColor(clBtnFace);
      // Selected is tested before displayed, so a button that is both turns yellow rather than
      // white. In either case the swapped edge colours make it look pressed.
      if (std::binary_search(boutons_.Selectionnes.begin(), boutons_.Selectionnes.end(), position)) {
        fond = QColor(0xFF, 0xFF, 0x00);
        std::swap(haut, bas);
      } else if (std::binary_search(boutons_.Affiches.begin(), boutons_.Affiches.end(), position)) {
        fond = Qt::white;
        std::swap(haut, bas);
      }
      p.fillRect(r, fond);
      TypeCoursXi c{};
      // The position is checked against the block first, as the strip's count of buttons is kept
      // separately from the course list. An imposed course has its number in red.
      const bool impose = position <= BlocCours()->NombreCours() && TCours::Lire(BlocCours()->Cours(position), c) &&
                          c.etat == uint8_t(TypeEtatCours::Impose);
      p.setPen(impose ? QColor(0xFF, 0, 0) : palette().color(QPalette::WindowText));
      p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::number(position));
    } else {
      p.fillRect(r, VersQColor(clBtnFace));
      const QRect t = r.adjusted(2, 2, -2, -2);
      QPolygon triangle;
      const bool fin = boutons_.EstFlecheFin(i);
      // The end arrow points down in orientation 2 and right otherwise; the start arrow points the
      // opposite way.
      if (o == 2)
        triangle = fin ? QPolygon({t.topLeft(), t.topRight(), QPoint(t.center().x(), t.bottom())})
                       : QPolygon({QPoint(t.center().x(), t.top()), t.bottomRight(), t.bottomLeft()});
      else
        triangle = fin ? QPolygon({t.topLeft(), t.bottomLeft(), QPoint(t.right(), t.center().y())})
                       : QPolygon({QPoint(t.left(), t.center().y()), t.topRight(), t.bottomRight()});
      p.setBrush(Qt::black);
      p.setPen(Qt::black);
      p.drawPolygon(triangle);
      p.setBrush(Qt::NoBrush);
    }
    Cadre(p, r, 1, haut, bas);
  }
  // The content area is what the strip leaves.
  const QRect interieur = contenu_.adjusted(1, 1, -1, -1);
  // The outer adjustment gives back the one-pixel border taken off in interieur. With an area from
  // (0,0) to (99,49) and a strip whose last column is 16, the content becomes (16,0) to (99,49),
  // its left border lying on the strip's edge.
  if (o == 2) contenu_ = QRect(QPoint(zone.right() + 1, interieur.top()), interieur.bottomRight()).adjusted(-1, -1, 1, 1);
  else contenu_ = QRect(QPoint(interieur.left(), zone.bottom() + 1), interieur.bottomRight()).adjusted(-1, -1, 1, 1);
}

void TBlocShapeCours::DessinerContenu(QPainter& p, const QRect& r) {
  TBlocCours* b = BlocCours();
  TGrilleZoom* g = b->GrilleCours();
  if (!g || b->NombreCours() == 0) return;
  const uint8_t o = g->Orientation();
  // Reset at each paint, since DessinerBoutons narrows it when the block holds several courses.
  contenu_ = r;
  const int32_t s = TailleBoutonBloc(o, g->ColWidth(), g->RowHeight(), b->Duree());
  // The font takes about two thirds of the button size: 16 gives 16 - 5 = 11.
  boutons_.TailleFonte = s - s / 3;
  if (b->NombreCours() > 1) {
    p.fillRect(contenu_, Qt::black);
    p.fillRect(contenu_, QBrush(VersQColor(clBtnFace), Qt::BDiagPattern));
    const QRect interieur = contenu_.adjusted(1, 1, -1, -1);
    // The strip runs down the left side in orientation 2 and along the top otherwise. The added 1
    // turns QRect's last pixel into the edge just past it, which TRect holds.
    const TRect bande = o == 2 ? TRect{interieur.left(), interieur.top(), interieur.left() + s, interieur.bottom() + 1}
                               : TRect{interieur.left(), interieur.top(), interieur.right() + 1, interieur.top() + s};
    boutons_.SetZone(bande, o);
    DessinerBoutons(p);
  }
  const int32_t hauteurFonte = HauteurFonteBloc(g->RowHeight(), static_cast<int32_t>(PlacesParHeure()));
  // With no usable font height the courses are not drawn at all, although the button strip already
  // is.
  if (hauteurFonte == 0) return;
  QFont police = font();
  police.setPointSize(TaillePointsBloc(hauteurFonte));
  p.setFont(police);
  TPositionXi cours(XiCours), ressources(XiRessource);
  // The display kind follows the row's resource. TD and Option rows count as kind 2, as do a grid
  // of kind 6 and a block without a row.
  int32_t genre = 2;
  if (g->Genre() != 6 && b->Ligne()) {
    const TypeGenreRessource gr = TRessource::Genre(b->Ligne()->Ressource());
    genre = gr == TypeGenreRessource::TD || gr == TypeGenreRessource::Option ? 2 : static_cast<int32_t>(gr);
  }
  const QRect apresBande = contenu_;
  if (b->NombreCours() == 1) {
    DessinerCours(p, b->Cours(1), contenu_, genre);
  } else {
    // Each displayed course starts from the same area; DessinerCours shifts its own copy to the
    // course's place and clips it to contenu_.
    for (int32_t position : boutons_.Affiches)
      if (position >= 1 && position <= b->NombreCours()) DessinerCours(p, b->Cours(position), apresBande, genre);
  }
}

namespace {

// The lines of a block that holds only `tiennent` of them, under a display
// kind whose rows are not groups (a teacher's or a room's timetable): the
// groups go up onto the subject's line ("Maths - 3A"), so that a short block
// still names its class; the lines as they are when all fit.
std::vector<TLigneBloc> LignesResserrees(std::vector<TLigneBloc> lignes, int32_t tiennent, int32_t genreAffichage) {
  // Under a class or group heading the row names the groups already.
  if (genreAffichage == 1 || genreAffichage == 2 || int32_t(lignes.size()) <= tiennent) return lignes;
  std::string groupes;
  for (const TLigneBloc& l : lignes)
    if (l.Type == lbGroupes) groupes += (groupes.empty() ? "" : ", ") + l.Texte;
  if (groupes.empty()) return lignes;
  // The group lines are removed before the subject is searched for, because erasing would
  // invalidate an iterator found earlier.
  std::erase_if(lignes, [](const TLigneBloc& l) { return l.Type == lbGroupes; });
  const auto matiere =
      std::find_if(lignes.begin(), lignes.end(), [](const TLigneBloc& l) { return l.Type == lbMatiere; });
  // With room for two lines, "Maths", "3A" and "B12" become "Maths - 3A" and "B12". Without a
  // subject line the joined groups become the first line.
  if (matiere != lignes.end()) matiere->Texte += " - " + groupes;
  else lignes.insert(lignes.begin(), {lbGroupes, groupes, false});
  return lignes;
}

}  // namespace

void TBlocShapeCours::DessinerCours(QPainter& p, uint32_t numero, QRect r, int32_t genre) {
  TBlocCours* b = BlocCours();
  TGrilleZoom* g = b->GrilleCours();
  TypeCoursXi c{};
  // Besides refusing unreadable or unplaced courses, this puts the course table on the course
  // about to be drawn.
  if (!TCours::Lire(numero, c) || !EstPlace(c.etat) || !XiCours || !XiLire(XiCours, numero)) return;
  const QPen pen = p.pen();
  const QBrush brosse = p.brush();
  const uint8_t o = g->Orientation();
  // While a resource is being replaced, only the course on the replacement's row is marked.
  const IRemplacementRessource* remplacement = g->BlocDeplacement() ? g->BlocDeplacement()->Remplacement() : nullptr;
  // During a replacement the course sheet is ignored, and both the course and the row must match,
  // since the same course can stand on several rows.
  const bool marque = remplacement ? remplacement->CoursDeTravail() == numero && remplacement->Journee() == b->Ligne()
                                   : FicheContient(g, numero);
  const TMargesBloc m = MargesBloc(EpaisseurCadre(), marque);
  // Places between the block's start and the course's own. In a block starting at 10 with rows of
  // 20 pixels, a course at place 12 is moved down 40 pixels; if it lasts 4 places its box is 4 *
  // 20 - 2 + 1 = 79 pixels high.
  const int32_t decalage = static_cast<int32_t>(int64_t{c.place} - b->Debut());
  int32_t utile = 0;
  if (o == 2) {
    if (b->NombreCours() > 1) r.moveTop(r.top() + decalage * g->RowHeight());
    r.setHeight(static_cast<int32_t>(c.duree) * g->RowHeight() - 2 + 1);
    utile = static_cast<int32_t>(c.duree) * g->RowHeight() - 2 * m.Marge;
  } else {
    if (b->NombreCours() > 1) r.moveLeft(r.left() + decalage * g->ColWidth());
    r.setWidth(static_cast<int32_t>(c.duree) * g->ColWidth() - 2 + 1);
    utile = r.height() - 2 * m.Marge;
  }
  // Keeps a shifted course off the button strip and inside the block.
  r = r.intersected(contenu_);
  const int32_t hauteurFonte = HauteurFonteBloc(g->RowHeight(), static_cast<int32_t>(PlacesParHeure()));
  // The font height is negative here: -12 gives lines of 13 pixels, and a usable height of 74 then
  // holds 5 of them. A line height of zero or less gives no lines instead of a division by zero.
  const int32_t hauteurLigne = 1 - hauteurFonte;
  const int32_t tiennent = hauteurLigne > 0 ? utile / hauteurLigne : 0;

  TKvdJourneeRessource* ligne = b->Ligne();
  const std::vector<TLigneBloc> textes = LignesResserrees(
      LignesDuCoursBloc(numero, ligne ? ligne->Ressource() : 0, ligne ? ligne->Semaines().Semaines() : Annee, genre),
      tiennent, genre);
  // Building the lines moved through the tables; the protection port below is given no number and
  // needs this course to be current.
  XiLire(XiCours, numero);
  const bool avecGroupes = std::any_of(textes.begin(), textes.end(), [](const TLigneBloc& l) { return l.Reduite; });
  // Several groups under a class or group heading get a line of their own,
  // written smaller, when one more line fits.
  const bool enTeteMultiple = (genre == 1 || genre == 2) && avecGroupes;
  const int32_t compte = static_cast<int32_t>(textes.size());
  const bool ligneDouble = enTeteMultiple && compte + 1 < tiennent;
  // The group line's extra slot is counted here: 3 texts with room for 5 lines use 4. Otherwise
  // the count is cut to what fits.
  const int32_t lignes = ligneDouble ? compte + 1 : std::min(tiennent, compte);

  const QColor fond = VersQColor(static_cast<TCouleur>(
      CouleurFondCours(c.matiere, c.typologie, c.site, ParametresUtilisateur().AffichageSites())));
  p.fillRect(r, fond);
  p.setPen(Contrastee(fond));
  // Centres the lines when they leave room. Four lines of 13 in 74 pixels leave 22, so the text
  // starts 11 pixels plus the margin below the top; a full box starts at the margin.
  int32_t y = r.top() + (lignes * hauteurLigne < utile ? (utile - lignes * hauteurLigne) / 2 + m.Marge : m.Marge);
  int32_t utilisees = 0;
  for (const auto& [type, texte, reduite] : textes) {
    if (utilisees >= lignes) break;
    const QRect lr(r.left() + m.Marge, y, r.width() - 2 * m.Marge, hauteurLigne);
    const QFont normale = p.font();
    QString t = QString::fromStdString(texte);
    if (reduite && enTeteMultiple) {
      QFont petite = normale;
      petite.setPointSize(std::max(normale.pointSize() - 1, 1));
      petite.setBold(false);
      petite.setItalic(true);
      p.setFont(petite);
      t = p.fontMetrics().elidedText(t, Qt::ElideRight, std::max(lr.width() - 6, 0));
    }
    // Measured after the smaller font and its shortened text are in place, so the alignment suits
    // what is really drawn.
    const TAlignementLigne a = AlignementLigneBloc(lr.width(), p.fontMetrics().horizontalAdvance(t));
    // The typology and site lines have painters of their own, unless the
    // background already tells that attribute by its colour.
    const uint8_t modeSites = ParametresUtilisateur().AffichageSites();
    const auto& ports = PortsGrilleCours();
    const bool peinte =
        a != alAucun &&
        ((type == lbTypologie && modeSites != 1 && ports.DessinerTypologie && ports.DessinerTypologie(p, lr, c.typologie)) ||
         (type == lbSites && modeSites != 2 && ports.DessinerSites && ports.DessinerSites(p, lr, numero)));
    // Plain text is the fallback when no special painter is set or when it returns false. A line
    // aligned alAucun is drawn neither way.
    if (a != alAucun && !peinte)
      p.drawText(lr, Qt::TextSingleLine | Qt::AlignVCenter | (a == alCentre ? Qt::AlignHCenter : Qt::AlignLeft),
                 p.fontMetrics().elidedText(t, Qt::ElideRight, lr.width()));
    p.setFont(normale);
    y += hauteurLigne - 1;
    ++utilisees;
    // The group line uses up two of the counted lines, so utilisees and y must both advance twice
    // or the following lines would be misplaced.
    if (reduite && ligneDouble) {
      y += hauteurLigne - 1;
      ++utilisees;
    }
  }

  if (c.etat == uint8_t(TypeEtatCours::Impose) && !g->ImageVerrou().isNull())
    p.drawPixmap(r.right() + 1 - 2 - m.Marge - g->ImageVerrou().width(), r.top() + 2 + m.Marge, g->ImageVerrou());
  if (PortRelationsCours().CoursCourantProtege && PortRelationsCours().CoursCourantProtege() &&
      !g->ImageProtection().isNull())
    p.drawPixmap(r.left() + m.Marge, r.top() + m.Marge, g->ImageProtection());
  if (ligne && ParametresUtilisateur().NumeroOrdreSeance()) {
    const uint64_t s = ligne->Semaines().Semaines() & Annee;
    // The week is the index of the lowest set bit: a mask of binary 1000 gives 3. An empty mask is
    // kept out because countr_zero would return 64. The lesson's rank is looked up only when the
    // row covers exactly one week; otherwise it stays 0.
    const int32_t semaine = s ? std::countr_zero(s) : 0;
    const int32_t seance = s && std::popcount(s) == 1 ? TTextesCours::RangSeance(numero, semaine, 1) : 0;
    if (NumeroSeanceVisible(1, s, seance)) {
      const QRect zr = r.adjusted(m.Marge, m.Marge, -m.Marge, -m.Marge);
      const QRect zone(zr.right() + 1 - 25, zr.bottom() + 1 - 15, 25, 15);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xFF, 0x99, 0x33));
      p.drawPolygon(QPolygon({zone.bottomRight(), zone.topRight(), zone.bottomLeft()}));
      QFont petite(QStringLiteral("Arial Black"), 7);
      const QFont ancienne = p.font();
      p.setFont(petite);
      p.setPen(QColor(0x00, 0x00, 0x99));
      p.drawText(zone.adjusted(0, 3, -2, 3), Qt::AlignRight | Qt::TextSingleLine, QString::number(seance));
      p.setFont(ancienne);
    }
  }
  // Framed last so that the text and marks do not cover the edges. Cadre shrinks this copy each
  // time, so for a marked course the coloured band lies inside the outer bevel, and a reversed
  // bevel inside the band.
  QRect cadre = r;
  Cadre(p, cadre, m.Demi, Qt::white, Qt::black);
  if (marque) {
    // A course the solver's permutation holds is framed in its set's colour.
    const auto& permutation = PortsGrilleCours().EnsemblePermutation;
    // Without a permutation port the set is 0, which gives the ordinary highlight colour.
    const uint8_t ensemble = permutation ? permutation(numero) : 0;
    const QColor couleur = ensemble == 1 ? QColor(0x80, 0xFF, 0xFF) : ensemble == 2 ? QColor(Qt::white) : VersQColor(clHighlight);
    Cadre(p, cadre, EpaisseurCadre(), couleur, couleur);
    Cadre(p, cadre, m.Demi, Qt::black, Qt::white);
  }
  // The painter is shared by all the displayed courses, so its pen and brush go back to what they
  // were on entry.
  p.setPen(pen);
  p.setBrush(brosse);
}

}  // namespace vt
