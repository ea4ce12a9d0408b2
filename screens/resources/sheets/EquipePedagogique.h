#pragma once
// The teaching team display ("INTERVENANT" of the diplomas and rooms tabs):
// for the resources selected in the list beside it, the teachers of their
// courses with the time each teaches, by teacher, subject and personalised
// subject as the list's level buttons choose, over the year or over the
// user's period. Nothing selected shows a message instead of the list.

#include <QWidget>
#include <cstdint>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/EquipePedagogique.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLSkinRadioButton;

VT_TEXTE(EcrAffEquipePedagogiqueTitre, "Équipe pédagogique")
VT_TEXTE(EcrAffEquipePedagogiqueAnnuelle, "Annuelle")
VT_TEXTE(EcrAffEquipePedagogiquePeriode, "Selon la période de travail")
VT_TEXTE(EcrAffEquipePedagogiqueMessageEquipe, "Sélectionnez un ou plusieurs diplômes dans la liste.")
VT_TEXTE(EcrAffEquipePedagogiqueMessageEquipeSalle, "Sélectionnez une ou plusieurs ressources dans la liste.")
VT_TEXTE(EcrAffEquipePedagogiqueNom, "Enseignant")
VT_TEXTE(EcrAffEquipePedagogiqueHintNom, "Enseignants intervenant dans les cours")
VT_TEXTE(EcrAffEquipePedagogiqueMatiere, "Matière")
VT_TEXTE(EcrAffEquipePedagogiqueDuree, "Durée")
VT_TEXTE(EcrAffEquipePedagogiqueHintDuree, "Durée d'enseignement")
VT_TEXTE(EcrAffEquipePedagogiqueCumulerParProf, "Cumuler par enseignant")
VT_TEXTE(EcrAffEquipePedagogiqueCumulerParMatiere, "Cumuler par matière")
VT_TEXTE(EcrAffEquipePedagogiqueCumulerParMatierePerso, "Cumuler par matière personnalisée")

class TFicheAffEquipePedagogique : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffEquipePedagogique(QWidget* parent = nullptr);
  ~TFicheAffEquipePedagogique() override;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  const TEquipePedagogique& Equipe() const noexcept { return equipe_; }
  // The row shown on a list row (after the title row); null beyond them.
  const TLigneEquipe* LigneAffichee(int32_t aRow) const;
  bool AvecDuree() const noexcept { return avecDuree_; }
  TQLSkinListe* Liste() const { return liste_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* LabelMessageAucuneSelection() const { return message_; }
  QWidget* PanelOptions() const { return options_; }
  TQLSkinRadioButton* Complete() const { return complete_; }
  TQLSkinRadioButton* SelonPeriode() const { return periode_; }

 private:
  void InitialiserListeEquipe();
  void AjusterColonnesEquipe();
  TEquipePedagogique equipe_;
  uint8_t genreListe_ = 0;
  bool avecDuree_ = false;
  TQLSkinPanelTitre* titre_ = nullptr;
  QWidget* options_ = nullptr;
  TQLSkinRadioButton* complete_ = nullptr;
  TQLSkinRadioButton* periode_ = nullptr;
  QLabel* message_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
};

// The display's frame, and the team as the course sheet's picker and the
// prints ask it.
void InstallerEquipePedagogique();

}  // namespace vt
