#pragma once
// The subject list print ("MATIERES.LISTE"): the list print panel over the
// subjects of the subject list's selection, extraction or all of them,
// one row a subject in the list's order, the columns the user placed in the
// panel's column layout editor.

#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/DefinitionImpression.h"

namespace vt {

class TQLSkinImprimanteListe;
class TRapportOldListeVT;
class TGestionnaireColonnes;
class TImprimableMatieresListe;

VT_TEXTE(EcrImpMatiereListeTitreFenetre, "Impression de la liste des matières")
inline const TChaineRessource EcrImpMatiereListeTitrePage{"SupConstListe_des_matières4", "Liste des matières"};
VT_TEXTE(EcrImpMatiereListeEstImprimable, "Oui")

class TFicheImpMatiereListe : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  // Counts the subjects the print could cover; none: MessageRefus.
  explicit TFicheImpMatiereListe(QWidget* parent = nullptr);
  ~TFicheImpMatiereListe() override;

  TQLSkinImprimanteListe* Panneau() const noexcept { return panneau_; }
  TRapportOldListeVT* Rapport() const noexcept { return rapport_.get(); }
  // Builds the screen (once, before it is first shown).
  void Construire();
  // The subjects of a data choice (0 selection, 1 extraction, 2 all) in the
  // subject list's order.
  static std::vector<uint32_t> MatieresAImprimer(int choix);
  // The panel's buttons: 1 preview, 2 run; true when delivered (the
  // screen then closes).
  bool Imprimer(int numeroBouton);
  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::unique_ptr<TRapportOldListeVT> rapport_;
  TImprimableMatieresListe* imprimable_ = nullptr;
  std::unique_ptr<TGestionnaireColonnes> gestionnaire_;
  TQLSkinImprimanteListe* panneau_ = nullptr;
  bool construit_ = false;
  bool sauve_ = false;
};

// Registers the screen with the print definitions (at start).
void EnregistrerImpressionMatiereListe();

}  // namespace vt
