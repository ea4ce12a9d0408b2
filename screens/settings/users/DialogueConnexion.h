#pragma once
// The login dialog: a user code and a password checked against the users
// base. At start and at a change of connection it connects the user and
// opens his session; before a sensitive command it asks the current user to
// type his password again, his code shown and locked.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "screens/selection/EvenementsFiche.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLbsSkinEdit;
class TQLbsSkinPasswordEdit;
class TQLbsSkinButton;

VT_TEXTE(NetUserCode, "Code")
VT_TEXTE(NetUserMotDePasse, "Mot de passe")
VT_TEXTE(NetUserValider, "Valider")
VT_TEXTE(NetUserAnnuler, "Annuler")
VT_TEXTE(NetUserFormatConnexion, "%s %d.%d.%d.%d")
VT_TEXTE(NetUserLoginIncorrect, "Code ou mot de passe incorrect.")
VT_TEXTE(NetUserUtilisateurAffecteAAucunProfilsUtilisdation,
         "Cet utilisateur n'est affecté à aucun profil d'utilisation.")
VT_TEXTE(NetUserConfirmationMotDePasse, "Confirmation du mot de passe")
VT_TEXTE(EcrMenusConnexionA, "Connexion à %s")

class TPasswordDlgSkinee : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TPasswordDlgSkinee(QWidget* parent = nullptr);

  // Up to three attempts; the recognised user's number, 0 when cancelled or
  // after three failures. An empty title gives the program's name and version.
  uint32_t DemanderConnexion(const std::string& titreDialogue, const std::string& loginInitial, bool loginFige,
                             bool memoriser, bool sansControleProfil);

  TQLbsSkinEdit* EditLogin() const { return editLogin_; }
  TQLbsSkinPasswordEdit* EditMotDePasse() const { return editMotDePasse_; }
  TQLbsSkinButton* OKBtn() const { return ok_; }
  TQLbsSkinButton* CancelBtn() const { return annuler_; }
  bool LoginFige() const noexcept { return loginFige_; }

  // Called each time the dialog has just been shown (and its password
  // emptied); what drives the dialog without a keyboard hooks here.
  std::function<void(TPasswordDlgSkinee&)> ApresAffichage;

  VT_EVENEMENTS_FICHE_SAISIE

 private:
  QLabel* labelLogin_;
  QLabel* labelMotDePasse_;
  TQLbsSkinEdit* editLogin_;
  TQLbsSkinPasswordEdit* editMotDePasse_;
  TQLbsSkinButton* ok_;
  TQLbsSkinButton* annuler_;
  bool loginFige_ = false;
};

// Connects a user with the dialog (no initial code, remembered, a group
// required for the current server profile) and opens his session, which sets
// the connection mode. Answers whether somebody is connected.
bool ConnecterUtilisateur(TPasswordDlgSkinee& dialogue, const std::string& titre);

// Asks the current user to type his password again, his code locked; true
// when he did. `preparer` may hook the dialog before it shows.
bool ConfirmerMotDePasseCourant(QWidget* parent, const std::function<void(TPasswordDlgSkinee&)>& preparer = {});

}  // namespace vt
