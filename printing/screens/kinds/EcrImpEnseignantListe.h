#pragma once
// The teacher list print ("PROFESSEURS.LISTE"): one row a teacher of the
// teacher list's selection, extraction or all, in its order, with the
// columns placed in the panel's layout editor. The hours, occupation,
// weighting and gap columns, and the apprenticeship-centre hours, are
// offered and computed only for a user who may see the teachers'
// occupation; the password only for administrators, masked.

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantListeTitreFenetre, "Impression de la liste des enseignants")
VT_TEXTE(SupConstListe_des_professeurs3, "Liste des enseignants")

class TFicheImpEnseignantListe : public TFicheImpListeRessources {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantListe(QWidget* parent = nullptr);
  std::vector<TLigneRessourceImp> Lignes(int choix) override;
  // One teacher's row (the current resource).
  static TLigneRessourceImp Ligne(uint32_t professeur, bool presence, bool droitOccupation, bool cfa,
                                  uint32_t famille);

 protected:
};

}  // namespace vt
