#pragma once
// The automatic creation of TD (in each chosen partition of each selected
// diploma) or of options (in each selected diploma), a number at a time,
// their codes and names made by the resource service from a code model and
// a name model where "##" stands for the number, optionally prefixed by the
// diploma's code and name and the partition's name. The prefixes chosen are
// remembered for the user.

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/affichages/rules/PartiesDiplome.h"
#include "screens/selection/affichages/rules/ReglesCreationComposant.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace vt {

class TQLSkinListe;
class TQLbsSkinButton;

VT_TEXTE(EcrCrComPartitionEnTD, "Partitions en TD")
VT_TEXTE(EcrCrComNombre, "Nombre de parties à créer :")
VT_TEXTE(EcrCrComChoixCodePromotion, "Préfixer le code par le code du diplôme")
VT_TEXTE(EcrCrComNom, "Nom")
VT_TEXTE(EcrCrComPrefixePar, "Préfixer le nom par :")
VT_TEXTE(EcrCrComChoixNomPromotion, "le nom du diplôme")
VT_TEXTE(EcrCrComChoixNomPartition, "le nom de la partition")
VT_TEXTE(EcrCrComMessage3, "Les TD créés sont hors enseignement")
VT_TEXTE(EcrCrComMessage6, "(ils ne sont pas comptés dans les services)")
VT_TEXTE(EcrCrComLancer, "Créer les TD")
VT_TEXTE(EcrCrComLancerOption, "Créer les options")
VT_TEXTE(EcrCrComRadicalTD, "TD")
VT_TEXTE(EcrCrComRadicalOptions, "Option")
VT_TEXTE(EcrCrComTitreFenetre, "Création automatique de TD")
VT_TEXTE(EcrCrComTitreFenetreOption, "Création automatique d'options")
VT_TEXTE(EcrCrComDefinitionParties, "Définition des parties")
VT_TEXTE(EcrCrComDefinitionPartiesOptions, "Définition des options")
VT_TEXTE(EcrCrComDefinitionPartiesSurMultiSelection, "Définition des parties sur %d partitions")
VT_TEXTE(EcrCrComNBPartiesErrone, "Le nombre de parties doit être compris entre 1 et 99.")
VT_TEXTE(EcrCrComNomPartiesErrone, "Le nom des parties est obligatoire.")
VT_TEXTE(EcrCrComResultatCreationTD, "%d TD créés sur %d demandés.")
VT_TEXTE(EcrCrComResultatCreationOpt, "%d options créées sur %d demandées.")

class TFicheCreationComposant : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // td: TD mode; lignes: the chosen rows of the parts display's partition
  // list, partitions: the partitions memorised there.
  TFicheCreationComposant(QWidget* parent, bool td, const std::vector<size_t>& lignes,
                          const std::vector<uint32_t>& partitions, const std::vector<uint32_t>& diplomes);
  ~TFicheCreationComposant() override;

  // The partitions chosen, handed back to the display.
  const std::vector<uint32_t>& PartitionsChoisies() const noexcept { return choisies_; }
  TQLSkinListe* ListeChoixPartition() const noexcept { return liste_; }
  QLineEdit* EditNombre() const noexcept { return nombre_; }
  QLineEdit* EditCode() const noexcept { return code_; }
  QLineEdit* EditNom() const noexcept { return nom_; }
  QCheckBox* CodeDiplome() const noexcept { return codeDiplome_; }
  QCheckBox* NomDiplome() const noexcept { return nomDiplome_; }
  QCheckBox* NomPartition() const noexcept { return nomPartition_; }
  QCheckBox* HorsEnseignement() const noexcept { return horsEnseignement_; }
  TQLbsSkinButton* BtnValider() const noexcept { return valider_; }
  TQLbsSkinButton* BtnAnnuler() const noexcept { return annuler_; }
  // The rows chosen in the partition list (data rows from 0).
  void ChoisirLignes(const std::vector<size_t>& lignes);
  // The button "Créer": the number made (the dialog then closes).
  int32_t Valider();
  // A partition name typed in the partition list (data row, -1 for the
  // creation row): renamed or created in the dialog's diplomas, the rows
  // chosen kept by their names, a new one chosen. True when done.
  bool ValiderPartition(int32_t ligne, const QString& texte);

 private:
  TChoixCreationComposant Choix() const;
  void MettreAJourDefinition();
  void AppliquerEtat(const TEtatModeles& e);
  void Coche();
  void Saisie();
  void QuitterNombre();
  void SaisirPartition(int32_t aRow, bool& continuer);

  // The display's lists stay as they are while the dialog fills its own.
  TListesPartiesLocales listes_;
  bool td_;
  std::vector<uint32_t> diplomes_;
  std::vector<uint32_t> choisies_;
  std::vector<size_t> lignes_;
  TQLSkinListe* liste_ = nullptr;
  QGroupBox* definition_;
  QLineEdit* nombre_;
  QLineEdit* code_;
  QLineEdit* nom_;
  QCheckBox* codeDiplome_;
  QCheckBox* nomDiplome_;
  QCheckBox* nomPartition_;
  QCheckBox* horsEnseignement_;
  QLabel* horsEnseignement2_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
};

}  // namespace vt
