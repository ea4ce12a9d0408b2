#pragma once
// The small entry dialogs every screen opens to ask for one value: a memo,
// a masked text, a whole number and the length of generated passwords. Each
// routine answers whether the user validated and hands the value back.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "screens/selection/EvenementsFiche.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QLayout;

namespace vt {

class TQLbsSkinButton;
class TQLbsSkinEdit;
class TQLbsSkinPasswordEdit;
class TQLSkinMemo;
class TQLSkinRadioButton;

VT_TEXTE(SaisirMemoAideRetourChariot, "Pour insérer un retour à la ligne taper Shift + Entrée")
VT_TEXTE(SaisirMemoValider, "Valider")
VT_TEXTE(SaisirMemoAnnuler, "Annuler")
VT_TEXTE(SaisirMemoLibelle, "Mémo :")
VT_TEXTE(SaisirMemoTitre, "Mémo")
VT_TEXTE(SaisirTexteSupConstValider, "Valider")
VT_TEXTE(SaisirTexteSupConstAnnuler, "Annuler")
VT_TEXTE(SupConstAffecter, "Affecter")
VT_TEXTE(EcrSaisieNumeriqueSaisie, "Saisie :")
VT_TEXTE(EcrChangerMotDePasseTitre, "Génération des mots de passe")
VT_TEXTE(EcrChangerMotDePasseMessage, "Longueur des mots de passe générés :")
VT_TEXTE(EcrChangerMotDePassePublipostage,
         "Les mots de passe générés peuvent être communiqués par publipostage.")
VT_TEXTE(EcrChangerMotDePasseLongueur8, "8 caractères")
VT_TEXTE(EcrChangerMotDePasseLongueur10, "10 caractères")
VT_TEXTE(EcrChangerMotDePasseLongueur12, "12 caractères")

// A multi-line text: Enter validates, Shift + Enter breaks the line. The
// dialog reopens with the size it had when last closed.
class TFicheMemo : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheMemo(QWidget* parent = nullptr);
  TQLSkinMemo* MemoTexte() const { return memo_; }
  QLabel* LabelMemo() const { return label_; }
  TQLbsSkinButton* BtnValider() const { return valider_; }
  TQLbsSkinButton* BtnAnnule() const { return annuler_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QLabel* label_;
  TQLSkinMemo* memo_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
};
// left and top 0 centre it on the main window.
bool SaisirMemo(const std::string& titre, const std::string& libelle, int32_t gauche, int32_t haut,
                int32_t longueurMax, std::string& texte, bool modifiable);

// A single line typed after its label, above the dialog's two buttons:
// validating, or Return in the line, closes it with 1, the other button
// with 2; the line has the focus each time the dialog shows.
class TFicheSaisieLigne : public TQLSkinFormArrondie {
  Q_OBJECT
 protected:
  TFicheSaisieLigne(QWidget* parent, const QString& titre);
  // Lays out label_ then saisie_, made by the dialog, on a row above
  // `boutons`, which hold valider_ and annuler_.
  void Disposer(QLayout* boutons);
  void showEvent(QShowEvent* e) override;

  QLabel* label_ = nullptr;
  TQLbsSkinEdit* saisie_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
  TQLbsSkinButton* annuler_ = nullptr;
};

// A masked single-line text: shown as stars, never written to any trace.
class TFicheTexteSkin : public TFicheSaisieLigne {
  Q_OBJECT
 public:
  explicit TFicheTexteSkin(QWidget* parent = nullptr);
  QLabel* LabelAffecter() const { return label_; }
  TQLbsSkinPasswordEdit* EditTexte() const;
  TQLbsSkinButton* BtnValider() const { return valider_; }
};
bool SaisirTexteSkin(const std::string& titre, int32_t longueurMax, const std::string& libelle, std::string& texte);

// A whole number, "XXX" for undefined, refused outside its bounds.
class TFicheFenetreSaisie : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheFenetreSaisie(QWidget* parent = nullptr);
  void Definir(const std::string& titre, const std::string& libelle, int32_t valeur, bool indefinie, bool avecBornes,
               int32_t minimum, int32_t maximum);
  int32_t Valeur() const noexcept { return valeur_; }
  bool Indefinie() const noexcept { return indefinie_; }
  TQLbsSkinEdit* PanelApport() const { return apport_; }
  TQLbsSkinButton* BtnValider() const { return valider_; }
  TQLbsSkinButton* BtnAnnuler() const { return annuler_; }
  // What Enter does in the value's entry: reads it (refusals are shown).
  void SaisieTerminee();

  VT_EVENEMENTS_FICHE_SAISIE

 private:
  void Afficher();
  // Reads the entry's text as the value; a refusal is shown and the value
  // stays.
  bool LireSaisie();
  QLabel* label_;
  TQLbsSkinEdit* apport_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  int32_t valeur_ = 0;
  bool indefinie_ = false;
  bool avecBornes_ = false;
  int32_t minimum_ = 0, maximum_ = 0;
  bool premiereActivation_ = true;
};
// 1 validated, 2 cancelled; the value is written back in every case.
int32_t SaisirValeurNumerique(const std::string& titre, const std::string& libelle, int32_t& valeur, bool indefinie,
                              uint8_t genreSaisie, int32_t parametre, bool avecBornes, int32_t minimum,
                              int32_t maximum);

// The length of the web-space passwords to generate: 8, 10 or 12.
class TFicheChangerMotDePasse : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheChangerMotDePasse(QWidget* parent = nullptr);
  TQLSkinRadioButton* RadioButtonLongueur(int32_t longueur) const;
  TQLbsSkinButton* ButtonValider() const { return valider_; }
  int32_t Longueur() const noexcept { return longueur_; }

 private:
  TQLSkinRadioButton* radios_[3];
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  int32_t longueur_ = 0;
};
int32_t LongueurMotDePasseChoisie(const TFicheChangerMotDePasse& fiche);
// 8 and 10 check their own button, any other length the 12 one.
void InitialiserLongueurMotDePasse(TFicheChangerMotDePasse& fiche, int32_t longueur);
// Preset with `longueur`; true with the length chosen when validated.
bool ChoisirLongueurMotDePasse(int32_t& longueur);

}  // namespace vt
