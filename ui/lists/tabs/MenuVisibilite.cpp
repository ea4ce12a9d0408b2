/*
 * Adds three visibility actions to a menu and ties them to a shared TCommandesVisibilite. Each
 * action changes the flags first and then calls ActualiserVisibiliteListes, in that order so that
 * the lists take up the change. The enabled states are worked out afresh whenever the menu is
 * about to show.
 */
#include "ui/lists/tabs/MenuVisibilite.h"

#include <QMenu>

#include "foundation/text/Textes.h"
#include "ui/lists/tabs/VisibiliteDonnees.h"

namespace vt {

VT_TEXTE(EcrMenusRendreSelectionVisible, "Rendre la sélection &visible")
VT_TEXTE(EcrMenusRendreSelectionInvisible, "Rendre la sélection &invisible")
VT_TEXTE(EcrMenusToutRendreVisible, "&Tout rendre visible")

TActionsVisibilite AjouterCommandesVisibilite(QMenu& menu, std::shared_ptr<TCommandesVisibilite> commandes,
                                              std::function<bool()> utilisable) {
  auto Q = [](const TChaineRessource& t) { return QString::fromStdString(t.Texte()); };
  // The aboutToShow handler keeps a copy of this struct; its pointers stay good because the menu
  // owns the actions and is also the context of the connection.
  TActionsVisibilite a;
  a.selectionVisible = menu.addAction(Q(EcrMenusRendreSelectionVisible), [commandes] {
    commandes->RendreVisibleSelectionCourante(true);
    commandes->ActualiserVisibiliteListes();
  });
  a.selectionInvisible = menu.addAction(Q(EcrMenusRendreSelectionInvisible), [commandes] {
    commandes->RendreVisibleSelectionCourante(false);
    commandes->ActualiserVisibiliteListes();
  });
  a.toutVisible = menu.addAction(Q(EcrMenusToutRendreVisible), [commandes] {
    commandes->RendreVisibleGenreCourant(true);
    commandes->ActualiserVisibiliteListes();
  });
  a.selectionVisible->setObjectName("CmdRendreSelectionVisible");
  a.selectionInvisible->setObjectName("CmdRendreSelectionInvisible");
  a.toutVisible->setObjectName("CmdToutRendreVisible");
  // Each entry is offered only when it would change something.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [a, commandes, utilisable = std::move(utilisable)] {
    // An empty utilisable counts as yes. When it answers no, the && below stops before the
    // commands are asked anything.
    const bool base = !utilisable || utilisable();
    a.selectionVisible->setEnabled(base && commandes->SelectionCouranteAUnMasque());
    a.selectionInvisible->setEnabled(base && commandes->SelectionCouranteAUnVisible());
    a.toutVisible->setEnabled(base && commandes->GenreCourantAUnMasque());
  });
  return a;
}

std::shared_ptr<TCommandesVisibilite> CommandesVisibiliteProgramme() {
  // PortVisibiliteDonnees runs once, at the first call; later callers share the same object.
  static const std::shared_ptr<TCommandesVisibilite> commandes =
      std::make_shared<TCommandesVisibilite>(PortVisibiliteDonnees());
  return commandes;
}

}  // namespace vt
