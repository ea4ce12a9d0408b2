#pragma once
// The components of groups ("GROUPES.COMPOSANTE"): for each group of the
// group list's selection, extraction or all, its title (with its code,
// occupation and headcount as the options say) and its components with
// their headcounts, the title repeated with "(suite)" when the components
// run over a page; one group a page on request, and always when the output
// makes one document a group.

#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/rules/ImpressionsGroupes.h"

class QCheckBox;

namespace vt {

VT_TEXTE(EcrImpGroupePartiesTitreFenetre, "Impression des composantes des groupes")
VT_TEXTE(EcrImpGroupePartiesTitrePage, "Composantes des groupes")
VT_TEXTE(EcrImpGroupePartiesAucuneComposante, "Aucune composante")
VT_TEXTE(EcrImpGroupePartiesRegroupInfos, "Informations des groupes")
VT_TEXTE(EcrImpGroupePartiesUnRegroupParPage, "Un groupe par page")
VT_TEXTE(SupConstOccupation1, "Occupation")

class TImprimableGroupeParties;

class TFicheImpGroupeParties : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpGroupeParties(QWidget* parent = nullptr);
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  bool AvecCode = true, AvecOcc = true, AvecEff = true, UnGroupeParPage = false;
  QCheckBox* CaseCode() const { return code_; }
  QCheckBox* CaseUnGroupeParPage() const { return parPage_; }
  // The groups of a data choice with their components.
  std::vector<impgroupes::TGroupeParties> Groupes(int choix) const;

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableGroupeParties* imprimable_ = nullptr;
  QCheckBox *code_ = nullptr, *occ_ = nullptr, *eff_ = nullptr, *parPage_ = nullptr;
};

}  // namespace vt
