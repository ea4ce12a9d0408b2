#pragma once
// The student list print ("ETUDIANTS.LISTE"): one row a student of the
// student list's selection, extraction or all, in the order of the print's
// two sort keys (the list's own order is left as it is), with the columns
// placed in the panel's layout editor. A student without diploma prints
// its name in red italics.

#include <set>
#include <string>

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpEleveListeImpressionListeDesEtudiants, "Impression de la liste des étudiants")
VT_TEXTE(EcrImpEleveListeListeDesEtudiants, "Liste des étudiants")

class TFicheImpEleveListe : public TFicheImpListeRessources {
  Q_OBJECT
 public:
  explicit TFicheImpEleveListe(QWidget* parent = nullptr);
  std::vector<TLigneRessourceImp> Lignes(int choix) override;
  // The students of a choice in the order of the two sort keys.
  static std::vector<uint32_t> ElevesAImprimer(int choix);
  // One student's row (the current student): the cells of the columns
  // `imprimees` names, of all of them without it.
  static TLigneRessourceImp Ligne(uint32_t eleve, uint32_t famille,
                                  const std::set<std::string>* imprimees = nullptr);

 protected:
};

}  // namespace vt
