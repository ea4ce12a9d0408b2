#pragma once
// The letter-head page (settings tab ENTETE): an optional logo with its
// width and height bars, five lines of text with their size, style and font,
// their alignment, a frame, and a live preview drawn by the header's own
// layout. Each change goes at once through the letter-head contract.

#include <QWidget>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

class QAbstractButton;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinRadioButton;

VT_TEXTE(EcrEnteteTitre, "En-tête utilisé dans les courriers")
VT_TEXTE(EcrEnteteAfficherLogo, "AFFICHER LE LOGOTYPE")
VT_TEXTE(EcrEnteteRedimensionner, "Redimensionner l'image :")
VT_TEXTE(EcrEnteteTailleHorizontale, "Taille horizontale")
VT_TEXTE(EcrEnteteTailleVerticale, "Taille verticale")
VT_TEXTE(EcrEnteteProportions, "Garder les proportions")
VT_TEXTE(EcrEnteteAfficherTexte, "AFFICHER LE TEXTE")
VT_TEXTE(EcrEnteteTexteDroite, "Afficher le texte à droite du logo")
VT_TEXTE(EcrEnteteTexteDessous, "Afficher le texte en dessous du logo")
VT_TEXTE(EcrEnteteLigne, "Ligne")
VT_TEXTE(EcrEnteteAfficherCadre, "AFFICHER LE CADRE")
VT_TEXTE(EcrEnteteApercu, "Aperçu")
VT_TEXTE(EcrEnteteModifier, "Modifier")
VT_TEXTE(EcrEnteteSupprimer, "Supprimer")
VT_TEXTE(EcrEnteteNormal, "Normal")
VT_TEXTE(EcrEnteteItalique, "Italique")
VT_TEXTE(EcrEnteteGras, "Gras")
VT_TEXTE(EcrEnteteGrasItalique, "Gras/Italique")
VT_TEXTE(EcrEnteteLogoLourd,
         "Le logo a une taille supérieure à 1 Mo. Une taille de logo importante peut ralentir les traitements. "
         "Voulez-vous tout de même sélectionner ce logo ?")
VT_TEXTE(EcrEnteteLogoIllisible, "Le fichier « %s » n'est pas une image BMP lisible : le logo reste inchangé.")

// The preview: the header as letters print it, 252 x 84 pixels.
class TApercuEntete : public QWidget {
  Q_OBJECT
 public:
  explicit TApercuEntete(QWidget* parent);
  ~TApercuEntete() override;
  std::function<void()> DoubleClic;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
};

class TFrameParametreEtablissementEntete : public QWidget {
  Q_OBJECT
 public:
  explicit TFrameParametreEtablissementEntete(QWidget* parent = nullptr);

  TQLSkinCheckBox* AffLogoType() const { return logo_; }
  TQLSkinCheckBox* Proportion() const { return proportion_; }
  QLineEdit* Ligne(int32_t k) const { return lignes_[k - 1]; }
  QComboBox* Taille(int32_t k) const { return tailles_[k - 1]; }
  QScrollBar* ScrollHoriz() const { return largeur_; }
  QScrollBar* ScrollVert() const { return hauteur_; }
  QAbstractButton* ButtonModifier() const { return modifier_; }
  TApercuEntete* CadreCanvas() const { return apercu_; }

  // Takes the BMP file as the new logo (asking above 1000000 bytes); false
  // when it was not taken.
  bool ChargerLogo(const std::string& fichier);
  // The file chooser of ButtonModifier; replaceable (tests).
  static std::function<std::string()>& ChoixFichier();

 private:
  void Charger();
  void Enregistrer();
  void DeterminerLesMaximas();
  void ChangerTaille(bool hauteur);
  double Aspect() const;
  TQLSkinCheckBox* logo_;
  TQLSkinCheckBox* texte_;
  TQLSkinCheckBox* cadre_;
  TQLSkinCheckBox* proportion_;
  TQLSkinRadioButton* droite_;
  TQLSkinRadioButton* dessous_;
  QLineEdit* lignes_[5];
  QComboBox* tailles_[5];
  QComboBox* styles_[5];
  QComboBox* polices_[2];
  QPushButton* alignements_[3];
  QScrollBar* largeur_;
  QScrollBar* hauteur_;
  QAbstractButton* modifier_;
  QAbstractButton* supprimer_;
  TApercuEntete* apercu_;
  bool charge_ = false;
  bool dansBarre_ = false;
  bool modifiable_ = false;
};

}  // namespace vt
