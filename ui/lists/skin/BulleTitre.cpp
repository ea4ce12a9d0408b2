#include "ui/lists/skin/BulleTitre.h"

#include <QHelpEvent>
#include <QToolTip>

#include "ui/lists/skin/ListeColonnes.h"

namespace vt {

bool MontrerBulleTitre(TKvdStringList* liste, const QHelpEvent* aide,
                       const std::function<QString(const std::string& identifiant)>& bulle) {
  int32_t colonne = -1, ligne = -1;
  liste->PointVersCellule(aide->pos().x(), aide->pos().y(), colonne, ligne);
  if (ligne < 0 || ligne >= liste->FixedRows()) return false;
  const TInfoColonne* c = liste->ColonneALaPosition(colonne);
  const QString texte = c && bulle ? bulle(c->Identifiant.Texte()) : QString();
  if (texte.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(aide->globalPos(), texte, liste->viewport());
  return true;
}

}  // namespace vt
