/*
 * Shows and changes which family of a kind the resource lists display. The choice is a position
 * from 1, kept per kind in the user's screen states, with 0 for none. The menu builds its entries
 * from the ports in that same order, stores the chosen position and refreshes the display; the
 * title hook opens that menu from a list's header cell and then runs the caller's follow-up.
 */
#include "screens/resources/commands/MenusFamilles.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "screens/selection/ChoixFamille.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

// A kind beyond the stored table reads as 0, no family, and the matching setter ignores it.
uint32_t FamilleAfficheeDuGenre(TypeGenreFamilles genre) {
  const auto& affichees = EtatsEcransParametres().FamillesAffichees;
  return size_t(genre) < affichees.size() ? affichees[size_t(genre)] : 0;
}

void AfficherFamilleDuGenre(TypeGenreFamilles genre, uint32_t position) {
  auto& affichees = EtatsEcransParametres().FamillesAffichees;
  if (size_t(genre) < affichees.size()) affichees[size_t(genre)] = position;
}

bool AfficherMenuFamilles(TypeGenreFamilles genre, const QPoint& point) {
  const TPortsChoixFamille& ports = PortsChoixFamille();
  const auto familles = ports.Familles ? ports.Familles(genre) : std::vector<TPortsChoixFamille::TFamille>{};
  QMenu menu;
  menu.setObjectName("MenuFamilles");
  // First the families editor, to make a new family; then the kind's
  // families in name order, the one the lists show ticked.
  QAction* nouvelle = menu.addAction(Q(MenuFam_Nouveau));
  const uint32_t affichee = FamilleAfficheeDuGenre(genre);
  // Entry i stands for position i + 1: the third family carries 3, is ticked when 3 is stored, and
  // stores 3 when chosen.
  for (size_t i = 0; i < familles.size(); ++i) {
    QAction* a = menu.addAction(Q(familles[i].Nom));
    a->setCheckable(true);
    a->setChecked(affichee == i + 1);
    a->setData(int(i + 1));
  }
  QAction* choisie = menu.exec(point);
  // Closing the menu without a choice leaves before the refresh.
  if (!choisie) return false;
  // The editor keeps the family shown, or gives the kind's first when it went.
  if (choisie == nouvelle) {
    if (ports.EditerFamilles) ports.EditerFamilles();
  } else {
    AfficherFamilleDuGenre(genre, uint32_t(choisie->data().toInt()));
  }
  ActualiserAffichageCourant(true, false, true, 1);
  return choisie != nouvelle;
}

// The handler already set is captured and called first, so hooks on the same list add up instead
// of replacing each other.
void BrancherMenuFamillesTitre(TQLSkinListe& liste, const QString& colonne, TypeGenreFamilles genre,
                               std::function<void()> apres) {
  auto avant = liste.OnMouseUp;
  liste.OnMouseUp = [avant, colonne, genre, apres = std::move(apres)](TQLSkinListe* s, QMouseEvent* e) {
    if (avant) avant(s, e);
    if (e->button() != Qt::LeftButton) return;
    TKvdStringList* l = s->Liste();
    const QPoint p = e->position().toPoint();
    if (!l->viewport()->rect().contains(p)) return;
    const TListCoord c = l->SourisVersCellule(p.x(), p.y());
    // Cell columns count from 0 and displayed columns from 1: a click in cell column 2 looks up
    // identifier 3.
    if (c.Y != 0 || c.X < 0 || s->IdentifiantColonneAffichee(c.X + 1) != colonne) return;
    SaisieEnCours(false);
    const QRect cellule = l->RectangleCellule(c.X, c.Y);
    const bool bulles = l->ShowKvdHint;
    l->ShowKvdHint = false;
    // The inner list is reached through this one, so the guard is tested before the hints are put
    // back. The follow-up runs even when the menu was closed without a choice.
    const QPointer<TQLSkinListe> garde(s);
    AfficherMenuFamilles(genre, l->viewport()->mapToGlobal(cellule.topLeft()));
    // The editor opened from the menu may have changed the displays.
    if (!garde) return;
    l->ShowKvdHint = bulles;
    if (apres) apres();
  };
}

}  // namespace vt
