/*
 * Builds the day grid, lets its hour titles be edited in place and drives the bars dragged over
 * it. Bars and marks are placed in the cell area's coordinates, at row number times row height, so
 * they must be placed again whenever the row height changes; the page does this on resize and on
 * show. During a drag the press stores the grab offset in decalage_, the moves only shift the bar,
 * and the release fixes the row in ligne_ and hands it to Deposer.
 */
#include "screens/settings/establishment/GrilleBarres.h"

#include <QMouseEvent>
#include <algorithm>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "ui/grid/zoom/LibellesHorairesBase.h"

namespace vt {

namespace {

// The breaks hold in every week: their columns are named by the short
// weekday alone ("lun."), which the page's narrow columns hold; the date of
// one week ran over the next column.
void TitrerJours(TCustomGrilleZoom& g) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  g.SetTitreColonnes(RemplirTitresJours(0, QStringLiteral("ddd"), ouvres.Jours(), ouvres, TTempsVT::PremiereDate()));
}

}  // namespace

TCustomGrilleZoom* CreerGrilleJour(QWidget* parent) {
  auto* g = new TCustomGrilleZoom(parent);
  g->SetEpaisseurTitreLignes(40);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  InitialiserGrilleJours(*g, 0, int32_t(PlacesParJour()), ouvres.Jours(), int32_t(PlacesParHeure()), ouvres,
                         TTempsVT::PremiereDate(), LibellesHorairesBase());
  // Comes after the grid is initialised, so that the titles with the weekday alone are the last
  // ones set.
  TitrerJours(*g);
  return g;
}

void PlacerGrilleJour(TCustomGrilleZoom& grille, const QWidget& page) {
  constexpr int32_t gauche = 8, haut = 30, largeur = 310, marge = 8, hauteurMinimale = 120;
  // A page 500 high gives 500 - 30 - 8 = 462; one 100 high would give 62 and is raised to 120.
  grille.setGeometry(gauche, haut, largeur, std::max(page.height() - haut - marge, hauteurMinimale));
}

void PermettreSaisieLibelles(TCustomGrilleZoom& grille, std::function<bool()> permis) {
  TCustomGrilleZoom* g = &grille;
  // The callback is stored in the very grid whose pointer it captures. An empty permis refuses the
  // entry just as one that returns false does.
  grille.SurTitreLigneDblClickOnLibelle = [g, permis](QObject*, const QRect& rect, int32_t i, bool& invalider) {
    if (!permis || !permis() || i < 0 || size_t(i) >= g->InfosHoraires.size() || !g->InfosHoraires[size_t(i)] ||
        !ParametresLibelleHeureDe(BaseCourante()))
      return;
    // Copied, so the values stay usable even if the list of titles is rebuilt before the end.
    const TInfosLibelleHoraire infos = *g->InfosHoraires[size_t(i)];
    TSaisieHoraire moyens = SaisieHoraireParDefaut();
    // Hours are typed with ':' or 'h' whatever the machine's locale.
    moyens.saisir = [saisir = moyens.saisir](QWidget* w, const QRect& r, QString& texte) {
      if (!saisir || !saisir(w, r, texte)) return false;
      texte.replace(':', 'h');
      return true;
    };
    const TLibellesHoraires libelles = LibellesHorairesBase();
    // Read before the entry starts, for the comparison at the end: confirming the same label does
    // not mark the base as modified.
    const std::string avant = libelles.lire(infos.Position, uint32_t(infos.Place));
    QString libelle;
    if (!SaisirLibelleHoraire(g, rect, infos, libelles, moyens, libelle)) return;
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    InitialiserTitresGrilleJours(*g, 0, int32_t(PlacesParJour()), ouvres.Jours(), ouvres, TTempsVT::PremiereDate(),
                                 LibellesHorairesBase());
    TitrerJours(*g);
    invalider = true;
    g->update();
    if (libelle.toStdString() != avant) SignalerModificationBase();
  };
}

int32_t LigneVersY(const TCustomGrilleZoom& grille, int32_t ligne) { return ligne * grille.RowHeight(); }

TBarreGlissee::TBarreGlissee(TCustomGrilleZoom& grille, const QColor& couleur, int32_t hauteur)
    : QFrame(grille.CellArea()), grille_(grille), hauteur_(hauteur) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, couleur);
  setPalette(p);
  setFrameShape(QFrame::Box);
  setCursor(Qt::SizeVerCursor);
}

void TBarreGlissee::PlacerSurLigne(int32_t ligne) {
  ligne_ = ligne;
  const int32_t largeur = grille_.CellArea()->width();
  // The 26 pixels left free on each side hold the marks of PlacerReperes. In a cell area 300 wide
  // the bar covers 26 to 273 and the right mark starts at 274.
  setGeometry(26, LigneVersY(grille_, ligne) - 2, std::max(largeur - 52, 10), hauteur_);
}

int32_t TBarreGlissee::LigneDuPoint(int32_t y) const {
  // The row height is passed as at least 1, so a grid not laid out yet never gives a height of
  // zero.
  int32_t l = LigneGlissee(y, std::max(grille_.RowHeight(), 1), grille_.RowCount() * grille_.RowHeight(), decalage_,
                           grille_.RowCount());
  // The page's own limit has the last word: its result is not brought back into the grid's range
  // here.
  return Borner ? Borner(l) : l;
}

void TBarreGlissee::Glisser(int32_t y, int32_t y2) {
  if (!isEnabled()) return;
  decalage_ = 0;
  // Rows between the one under the press and the bar's own: a press counted as row 6 on a bar at
  // row 5 gives 1.
  decalage_ = LigneGlissee(y, std::max(grille_.RowHeight(), 1), grille_.RowCount() * grille_.RowHeight(), 0,
                           grille_.RowCount()) - ligne_;
  const int32_t l = LigneDuPoint(y2);
  PlacerSurLigne(l);
  if (Deposer) Deposer(l);
}

void TBarreGlissee::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  glisse_ = true;
  // The event's position is relative to the bar, which moves during the drag; the parent's
  // coordinates stay fixed.
  const int32_t y = mapToParent(e->position().toPoint()).y();
  decalage_ = 0;
  decalage_ = LigneGlissee(y, std::max(grille_.RowHeight(), 1), grille_.RowCount() * grille_.RowHeight(), 0,
                           grille_.RowCount()) - ligne_;
}

void TBarreGlissee::mouseMoveEvent(QMouseEvent* e) {
  if (!glisse_) return;
  const int32_t l = LigneDuPoint(mapToParent(e->position().toPoint()).y());
  if (l != ligne_) {
    const int32_t garde = ligne_;
    PlacerSurLigne(l);
    ligne_ = garde;  // the row is taken only on release
    move(x(), LigneVersY(grille_, l) - 2);
  }
}

void TBarreGlissee::mouseReleaseEvent(QMouseEvent* e) {
  if (!glisse_ || e->button() != Qt::LeftButton) return;
  glisse_ = false;
  // The row is worked out again from the release point, and Deposer is called even when it equals
  // the row at the press.
  const int32_t l = LigneDuPoint(mapToParent(e->position().toPoint()).y());
  PlacerSurLigne(l);
  if (Deposer) Deposer(l);
}

void TPageGrilleJour::PlacerReperes(QWidget& gauche, QWidget& droite, int32_t ligne) const {
  const int32_t y = LigneVersY(*grille_, ligne) - 2;
  gauche.setGeometry(1, y, 25, 5);
  droite.setGeometry(grille_->CellArea()->width() - 26, y, 25, 5);
}

void TPageGrilleJour::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The grid comes first, because the bars are placed from the row height that its new size gives.
  // grille_ must be set before the first resize.
  PlacerGrilleJour(*grille_, *this);
  PlacerBarres();
}

void TPageGrilleJour::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  PlacerBarres();
}

}  // namespace vt
