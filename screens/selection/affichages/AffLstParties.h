#pragma once
// The display "COMPOSANTE" of the students tab: the diplomas of the selected
// students, the TD and options they follow under each, then the parts of
// diplomas none of them belongs to; a row is grey when only some of the
// students have it. Its creation row opens the students' assignment picker.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/affichages/rules/PartiesEleves.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;

VT_TEXTE(EcrAffLstPartiesSelectionnerEleve, "Sélectionnez un ou plusieurs étudiants.")
VT_TEXTE(FicheAffLstPartiesDiplomeTDOptionDe, "diplômes, TD et options")
VT_TEXTE(SupAffRessourceModifier, "Modifier")
VT_TEXTE(EcrAffLstPartiesCliquezIci, "Cliquez ici pour modifier les affectations")

class TFicheAffLstParties : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffLstParties(QWidget* parent);
  TQLSkinListe* ListePartie() const noexcept { return liste_; }
  QLabel* Commentaire() const noexcept { return commentaire_; }
  TQLSkinPanelTitre* Titre() const noexcept { return titre_; }
  const std::vector<TLignePartiesEleves>& Lignes() const noexcept { return lignes_; }
  size_t NombreEleves() const noexcept { return eleves_.size(); }
  // The text of a row and whether it is drawn black (all students have it).
  QString TexteLigne(size_t ligne, bool* noir = nullptr) const;
  // The creation row's click: the assignment picker, then the refresh.
  void Affecter();

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TQLSkinPanelTitre* titre_;
  QLabel* commentaire_;
  TQLSkinListe* liste_;
  std::vector<uint32_t> eleves_;
  std::vector<TLignePartiesEleves> lignes_;
};

}  // namespace vt
