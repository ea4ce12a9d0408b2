#pragma once
// The room list print ("SALLES.LISTE"): one row a room of the room list's
// selection, extraction or all, in its order, with the columns placed in
// the panel's layout editor: a room of a room group indented in italics,
// the site with its colour ("<<>>" in red without one), the owner after
// the mark of a restricted room (its picture, or "(R)"/"(V)" in black and
// white).

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpSalleListeTitreFenetre, "Impression de la liste des salles")
VT_TEXTE(SupConstListe_des_salles3, "Liste des salles")

class TFicheImpSalleListe : public TFicheImpListeRessources {
  Q_OBJECT
 public:
  explicit TFicheImpSalleListe(QWidget* parent = nullptr);
  std::vector<TLigneRessourceImp> Lignes(int choix) override;
  // One room's row (the current resource).
  static TLigneRessourceImp Ligne(uint32_t salle, uint32_t famille, bool sites);

 protected:
};

}  // namespace vt
