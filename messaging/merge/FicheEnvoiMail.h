#pragma once
// One e-mail to the people behind the current list: the teachers, the
// students, the teaching team of diplomas or rooms, the room managers or the
// teachers who asked for reservations, chosen by scope in the recipient
// frame. The subject and body typed are kept per kind of list for the next
// time.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "messaging/mail/ChampFichiersJoints.h"
#include "messaging/rules/Publipostage.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vt {

class TFrameChoixDestinataires;
class TListeDestinataires;

VT_TEXTE(EcrEnvoiMailEnvoiUnemail, "Envoi d'un e-mail")
VT_TEXTE(EcrEnvoiMailAnnuler, "Annuler")
VT_TEXTE(EcrEnvoiMailEnvoyerlemail, "Envoyer l'e-mail")
VT_TEXTE(SupMailAucunDestinataireAvecAdresse, "Aucun destinataire n'a d'adresse électronique.")
VT_TEXTE(EcrMenusEnvoiMail, "Envoyer un e-mail...")

// The recipient mode of a display (list genre and display code name), 0
// when the display offers no mail; and whether the base has someone to
// write to for it (the right to send mails aside).
uint8_t ModeEnvoiMail(uint8_t genreListe, const std::string& affichage);
bool EnvoiMailDisponible(uint8_t mode);
// The stored texts' table for a mode: "ListeEnseignant", "ListeEtudiant",
// "ListeSalle" or "ListeIntervenant".
std::string TableTextesEnvoiMail(uint8_t mode);
// The people of a scope as the list TEnvoiMail sends to: teachers (of the
// kind the mode addresses) or students; the requesting teachers of
// reservation requests.
TListeDestinataires ListeEnvoiMail(uint8_t mode, const TCardinalDynArray& personnes);

class TFicheEnvoiMail : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheEnvoiMail(QWidget* parent, uint8_t mode, const TDonneesPublipostage& donnees);
  TFrameChoixDestinataires* Choix() const noexcept { return choix_; }
  QLineEdit* Objet() const noexcept { return objet_; }
  QPlainTextEdit* Corps() const noexcept { return corps_; }
  QPushButton* BoutonEnvoyer() const noexcept { return envoyer_; }
  void AjouterPiecesJointes(const QStringList& chemins);
  const std::vector<std::string>& PiecesJointes() const noexcept { return piecesJointes_->Chemins(); }
  // Sends to the scope chosen; true when the mail left.
  bool Envoyer();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int resultat) override;

 private:
  void EnregistrerTextes();
  uint8_t mode_;
  const TDonneesPublipostage& donnees_;
  TChampFichiersJoints* piecesJointes_;
  TFrameChoixDestinataires* choix_;
  QLineEdit* objet_;
  QPlainTextEdit* corps_;
  QCheckBox* fermerFenetre_;
  QPushButton *envoyer_, *fermer_;
};

// The main menu's command: with requete, whether the current display
// offers it; otherwise the form on the current list, shown modally when
// someone of the whole list has an address (else the planner is told).
bool CommandeEnvoiMail(bool requete, const std::string& affichage);

}  // namespace vt
