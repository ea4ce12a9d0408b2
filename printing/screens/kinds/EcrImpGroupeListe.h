#pragma once
// The group list print ("GROUPES.LISTE"): one row a group of the group
// list's selection, extraction or all (with their components when the list
// shows them), in its order, with the columns placed in the panel's layout
// editor: a component indented, a TD or option in italics with its
// partition's colour, a group in bold when components are shown, in
// red when it links no resource.

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpGroupeListeTitreFenetre, "Impression de la liste des groupes")
VT_TEXTE(SupConstListe_des_groupes3, "Liste des groupes")

class TFicheImpGroupeListe : public TFicheImpListeRessources {
  Q_OBJECT
 public:
  explicit TFicheImpGroupeListe(QWidget* parent = nullptr);
  std::vector<TLigneRessourceImp> Lignes(int choix) override;
  // One group's or component's row (the current resource).
  static TLigneRessourceImp Ligne(uint32_t ressource, bool composantes);

 protected:
};

// The marks of a component in a code or name cell: indented 5 mm; with the
// components shown, a TD or option in italics with its partition's colour
// square, a group in bold.
void MarquerComposante(TCelluleImp& cellule, TypeGenreRessource genre, uint32_t identPartition, bool composantes,
                       bool groupe);

}  // namespace vt
