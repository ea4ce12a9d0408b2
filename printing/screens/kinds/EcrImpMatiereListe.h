#pragma once
// The subject list print ("MATIERES.LISTE"): the list print panel over the
// subjects of the subject list's selection, extraction or all of them,
// one row a subject in the list's order, the columns the user placed in the
// panel's column layout editor.

#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"

namespace vt {

class TImprimableMatieresListe;

VT_TEXTE(EcrImpMatiereListeTitreFenetre, "Impression de la liste des matières")
inline const TChaineRessource EcrImpMatiereListeTitrePage{"SupConstListe_des_matières4", "Liste des matières"};
VT_TEXTE(EcrImpMatiereListeEstImprimable, "Oui")

class TFicheImpMatiereListe : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  // Counts the subjects the print could cover; none: MessageRefus.
  explicit TFicheImpMatiereListe(QWidget* parent = nullptr);

  // The subjects of a data choice (0 selection, 1 extraction, 2 all) in the
  // subject list's order.
  static std::vector<uint32_t> MatieresAImprimer(int choix);
  bool Imprimer(int numeroBouton) override;

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableMatieresListe* imprimable_ = nullptr;
};

// Registers the screen with the print definitions (at start).
void EnregistrerImpressionMatiereListe();

}  // namespace vt
