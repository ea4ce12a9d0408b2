#pragma once
// The diploma list print ("CLASSES.LISTE"): one row a diploma (and a TD
// group or option when the diploma list shows them) of the list's
// selection, extraction or all, in its order, with the columns placed in
// the panel's layout editor. On the presence display only the code, name,
// days present, visibility, publication and outside-teaching mark print.

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpDiplomeListeTitreFenetre, "Impression de la liste des diplômes")
inline const TChaineRessource EcrImpDiplomeListeTitrePage{"SupConstListe_des_diplômes4", "Liste des diplômes"};

class TFicheImpDiplomeListe : public TFicheImpListeRessources {
  Q_OBJECT
 public:
  explicit TFicheImpDiplomeListe(QWidget* parent = nullptr);
  std::vector<TLigneRessourceImp> Lignes(int choix) override;
  // One row (the current resource).
  static TLigneRessourceImp Ligne(uint32_t ressource, bool presence, bool composantes, uint32_t famille);

 protected:
};

}  // namespace vt
