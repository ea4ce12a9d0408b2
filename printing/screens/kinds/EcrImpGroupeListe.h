#pragma once
// The group list print ("GROUPES.LISTE"): one row a group of the group
// list's selection, extraction or all (with their components when the list
// shows them), in its order, with the columns placed in the panel's layout
// editor: a component indented, a TD or option in italics with its
// partition's colour, a group in bold when components are shown, in
// red when it links no resource.

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

struct TypeRessourceXi;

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

// A code or name cell of the resource r with the marks of a component:
// indented 5 mm; with the components shown, a TD or option in italics with
// its partition's colour square, a resource of the kind tete (the group or
// diploma the components belong to) in bold and not indented.
TCelluleImp CelluleComposante(const QString& texte, const TypeRessourceXi& r, bool composantes,
                              TypeGenreRessource tete);

}  // namespace vt
