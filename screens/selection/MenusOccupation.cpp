// The occupation menus of the selection dialog: a click on the first
// column's title lets the user see the teachers' occupation, or the hour
// volume of diplomas, TD and options, for the year or for the period.

#include <QMouseEvent>
#include <QToolButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt {

// The first two texts serve the teachers, the last two the diplomas, TD and options. A menu shows
// one pair.
VT_TEXTE(EcrParametresListeProfesseursOccupationAnnuelle, "Occupation annuelle")
VT_TEXTE(EcrParametresListeProfesseursOccupationPeriode, "Occupation sur la période")
VT_TEXTE(EcrSelecVolumeHoraireAnnuel, "Volume horaire annuel")
VT_TEXTE(EcrSelecVolumeHorairePeriode, "Volume horaire sur la période")

namespace {

// The stored modes: 1 (the default) annual, 0 over the period.
constexpr uint8_t ModeAnnuel = 1;
constexpr uint8_t ModePeriode = 0;
// A menu tag is not the stored mode: ModeDuTag turns -1 into 0 and any other tag, such as the
// annual entry's 0, into 1.
constexpr int32_t TagPeriode = -1;

uint8_t ModeDuTag(int32_t tag) { return tag == TagPeriode ? ModePeriode : ModeAnnuel; }

}  // namespace

// Any stored value other than 0 counts as annual.
bool OccupationAnnuelle() { return ParametresUtilisateur().ModeCalculOccupation() != ModePeriode; }
bool VolumeHoraireAnnuel() { return ParametresUtilisateur().ModeCalculVolumeHoraire() != ModePeriode; }

// Returns null for a genre that has no such menu, so callers test the result before opening it.
// The form owns the menu.
TQLPopupMenu* TFicheSelection::ConstruireMenuOccupation() {
  const bool professeurs = genre_ == GS_Professeurs;
  if (!professeurs && genre_ != GS_Diplomes && genre_ != GS_TD && genre_ != GS_Options) return nullptr;
  // Built again at each opening, so that the tick follows the current setting. Deleting a null
  // pointer the first time does nothing.
  delete menuOccupation_;
  menuOccupation_ = new TQLPopupMenu(this);
  const bool annuel = professeurs ? OccupationAnnuelle() : VolumeHoraireAnnuel();
  auto entree = [this, professeurs, annuel](const TChaineRessource& texte, int32_t tag) {
    // Ticks the entry that matches the setting: in annual mode tag 0 gives true == true and tag -1
    // gives true == false, and over the period it is the reverse.
    AjouterEntreeCochable(menuOccupation_, QString::fromStdString(texte.Texte()), tag, annuel == (tag != TagPeriode),
                          [this, professeurs](int32_t t) {
                            if (professeurs) ChangerLeModeDeCalculDeOccupation(t);
                            else ChangerLeModeDeCalculDuVolumeHoraire(t);
                          });
  };
  entree(professeurs ? EcrParametresListeProfesseursOccupationAnnuelle : EcrSelecVolumeHoraireAnnuel, 0);
  entree(professeurs ? EcrParametresListeProfesseursOccupationPeriode : EcrSelecVolumeHorairePeriode, TagPeriode);
  return menuOccupation_;
}

// Makes the button at the first call, then only keeps it in the corner of the given cell.
void TFicheSelection::PlacerBoutonOccupation(const QRect& cellule) {
  if (!boutonOccupation_) {
    // A child of the viewport, so its position is in the same coordinates as the painted cells.
    boutonOccupation_ = Nomme(new QToolButton(liste_->Liste()->viewport()), "BtnChoixOccupation");
    boutonOccupation_->setArrowType(Qt::DownArrow);
    boutonOccupation_->setAutoRaise(true);
    boutonOccupation_->setFocusPolicy(Qt::NoFocus);
    boutonOccupation_->setFixedSize(17, 17);
    connect(boutonOccupation_, &QToolButton::clicked, this, [this] {
      if (TQLPopupMenu* menu = ConstruireMenuOccupation())
        menu->popup(boutonOccupation_->mapToGlobal(QPoint(0, boutonOccupation_->height())));
    });
  }
  // Called while the list paints: move and show only on a change.
  const QPoint coin = cellule.topLeft() + QPoint(1, 1);
  if (boutonOccupation_->pos() != coin) boutonOccupation_->move(coin);
  if (!boutonOccupation_->isVisible()) boutonOccupation_->show();
}

void TFicheSelection::ChangerLeModeDeCalculDeOccupation(int32_t tag) {
  // Stored before ModeDeCalculChange, whose repaint reads it.
  ParametresUtilisateur().DefinirModeCalculOccupation(ModeDuTag(tag));
  ModeDeCalculChange();
}

void TFicheSelection::ChangerLeModeDeCalculDuVolumeHoraire(int32_t tag) {
  ParametresUtilisateur().DefinirModeCalculVolumeHoraire(ModeDuTag(tag));
  ModeDeCalculChange();
}

void TFicheSelection::ModeDeCalculChange() {
  // The caller's columns read the setting when they paint again.
  liste_->ViderSelection();
  // RowCount includes the title rows, so they are taken off: the list starts afresh with as many
  // data rows as before.
  liste_->InitialiserNombreLignes(liste_->Liste()->RowCount() - liste_->Liste()->FixedRows(), 0, 0);
  CalculTailleFenetre(true);
  liste_->Liste()->viewport()->update();
}

void TFicheSelection::ListeSourisRelachee(QMouseEvent* e) {
  if (!e || e->button() != Qt::LeftButton) return;
  TKvdStringList* l = liste_->Liste();
  int32_t colonne = -1, ligne = -1;
  l->PointVersCellule(int32_t(e->position().x()), int32_t(e->position().y()), colonne, ligne);
  // Only the title rows of the first column open the menu. A click outside the cells is ruled out
  // by ligne < 0.
  if (ligne < 0 || ligne >= l->FixedRows() || colonne != 0) return;
  if (TQLPopupMenu* menu = ConstruireMenuOccupation()) {
    // The menu opens at a fixed distance from the list's left edge, one default row down, wherever
    // in the title the click fell.
    const int32_t gauche = genre_ == GS_TD || genre_ == GS_Options ? 400 : 360;
    menu->popup(liste_->mapToGlobal(QPoint(gauche, l->DefaultRowHeight())));
  }
}

}  // namespace vt
