#include "ui/lists/skin/BulleTitre.h"

#include <QHelpEvent>

#include "ui/lists/skin/ListeColonnes.h"
#include "ui/toolkit/skin/Hint.h"

namespace vt {

bool MontrerBulleTitre(TKvdStringList* liste, const QHelpEvent* aide,
                       const std::function<QString(const std::string& identifiant)>& bulle) {
  int32_t colonne = -1, ligne = -1;
  liste->PointVersCellule(aide->pos().x(), aide->pos().y(), colonne, ligne);
  if (ligne < 0 || ligne >= liste->FixedRows()) return false;
  const TInfoColonne* c = liste->ColonneALaPosition(colonne);
  const QString texte = c && bulle ? bulle(c->Identifiant.Texte()) : QString();
  // The list itself is the hint's control: its class chooses the hint window.
  AfficherBulleControle(liste, aide->globalPos(), texte);
  return true;
}

}  // namespace vt
