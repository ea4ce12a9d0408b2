#pragma once
// The establishment identity page (settings tab IDENTITE): name, official
// number, two address lines, postal code, town, telephone, fax and type.
// A click on a field opens the in-place entry over it; Enter or Tab saves it
// through the establishment contract and walks on to the next field.

#include <QLabel>
#include <QWidget>
#include <vector>

#include "foundation/text/Textes.h"

class QComboBox;

namespace vt {

class TQLbsSkinButton;

VT_TEXTE(EcrIdentiteTitre, "Identité de l'établissement")
VT_TEXTE(EcrIdentiteNom, "Nom :")
VT_TEXTE(EcrIdentiteNumero, "N° Identification :")
VT_TEXTE(EcrIdentiteType, "Type :")
VT_TEXTE(EcrIdentiteAdresse, "Adresse :")
VT_TEXTE(EcrIdentiteTelephone, "Tél. Secrétariat :")
VT_TEXTE(EcrIdentiteCodePostal, "Code Postal :")
VT_TEXTE(EcrIdentiteVille, "Ville :")
VT_TEXTE(EcrIdentiteFax, "Fax :")
VT_TEXTE(EcrIdentiteNumeroIndice, "Numéro UAJ ou RNE")
VT_TEXTE(EcrIdentiteAucun, "Aucun")
VT_TEXTE(EcrIdentiteTypesEtablissement, "Types d'établissement")

// A field of the identity shown read-only; a click asks for its entry.
class TChampIdentite : public QLabel {
  Q_OBJECT
 public:
  TChampIdentite(int32_t tag, QWidget* parent);
  const int32_t Tag;
 signals:
  void Editer(TChampIdentite* champ);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

class TFrameParametreEtablissementIdentite : public QWidget {
  Q_OBJECT
 public:
  explicit TFrameParametreEtablissementIdentite(QWidget* parent = nullptr);

  // The field of a tag (1 name, 2 number, 3 and 4 address, 5 postal code,
  // 6 town, 9 telephone, 11 fax).
  TChampIdentite* Champ(int32_t tag) const;
  QComboBox* CBTypeEtablissement() const { return types_; }
  TQLbsSkinButton* BtnTypeEtablissement() const { return boutonType_; }
  uint32_t Etablissement() const { return etablissement_; }

  // Saves a new value of a field as a validated entry would; true when it changed.
  bool Enregistrer(int32_t tag, const std::string& valeur);
  // The "..." button's chooser: the types in a selection window opened
  // beside the button; the validated row becomes the establishment's type.
  void ChoisirType();

 private:
  void Editer(TChampIdentite* champ);
  void Actualiser();
  bool EnregistrerType(uint32_t genre);
  std::vector<TChampIdentite*> champs_;
  // The field whose entry runs, and the one clicked meanwhile, opened once
  // that entry has returned.
  TChampIdentite* enSaisie_ = nullptr;
  TChampIdentite* clique_ = nullptr;
  QComboBox* types_;
  TQLbsSkinButton* boutonType_;
  uint32_t etablissement_ = 0;
  bool modifiable_ = false;
};

}  // namespace vt
