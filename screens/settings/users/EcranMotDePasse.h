#pragma once
// The change of one's own password: the code (locked when a user is
// connected), the current password, the new one and its confirmation. Each
// field opens only once the one before it is right; the new password is
// written to the users file at once.

#include <cstdint>

#include "foundation/text/Textes.h"
#include "screens/selection/EvenementsFiche.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLbsSkinEdit;
class TQLbsSkinPasswordEdit;
class TQLbsSkinButton;

VT_TEXTE(EcrMotDePasseTitreFenetre, "Changement de mot de passe")
VT_TEXTE(EcrMotDePasseTCodeUtilisateur, "Code utilisateur")
VT_TEXTE(EcrMotDePasseOldMotDePasse, "Mot de passe actuel")
VT_TEXTE(EcrMotDePasseNewMotDePasse, "Nouveau mot de passe")
VT_TEXTE(EcrMotDePasseConfirmation, "Confirmation")
VT_TEXTE(EcrMotDePasseNonModifiable, "Vous n'êtes pas autorisé à modifier votre mot de passe.")
VT_TEXTE(EcrMotDePasseActuelIncorrect, "Le mot de passe actuel est incorrect.")
VT_TEXTE(EcrMotDePasseConfirmationIncorrecte, "La confirmation ne correspond pas au nouveau mot de passe.")

class TEcranMotDePasse : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TEcranMotDePasse(QWidget* parent = nullptr);

  int32_t Etat() const noexcept { return etat_; }
  int32_t EssaisRestants() const noexcept { return essais_; }
  TQLbsSkinEdit* PUserName() const { return code_; }
  TQLbsSkinPasswordEdit* POldPassword() const { return ancien_; }
  TQLbsSkinPasswordEdit* PNewPassword() const { return nouveau_; }
  TQLbsSkinPasswordEdit* PConfirmation() const { return confirmation_; }
  TQLbsSkinButton* BValider() const { return valider_; }
  TQLbsSkinButton* BAnnuler() const { return annuler_; }

  VT_EVENEMENTS_FICHE_SAISIE

 private:
  void ControlerEtatEdition();
  void Valider();
  void Message(const TChaineRessource& texte);
  TQLbsSkinEdit* code_;
  TQLbsSkinPasswordEdit* ancien_;
  TQLbsSkinPasswordEdit* nouveau_;
  TQLbsSkinPasswordEdit* confirmation_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  int32_t etat_ = -1;
  int32_t essais_ = 3;
};

// The menu's command: shows the dialog modally; true when a password was changed.
bool ChangerSonMotDePasse(QWidget* parent);

}  // namespace vt
