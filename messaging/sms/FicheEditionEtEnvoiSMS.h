#pragma once
// The SMS edit-and-send form of a mail merge: on the left the model SMS of
// the kinds the merge addresses, on the right the selected model's text with
// the name-tag button, the characters left and the counts of recipients with
// and without a mobile number; at the foot Cancel, save-and-send and send.

#include <memory>
#include <string>

#include "foundation/text/Textes.h"
#include "messaging/rules/AffichageSMSType.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "messaging/sms/ListeSMSType.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QPlainTextEdit;

namespace vt {

class TQLSkinListe;

VT_TEXTE(EcrEditionEtEnvoiSMSTitre, "Envoi de SMS")
VT_TEXTE(EcrEditionEtEnvoiSMSEnvoyer, "Envoyer")
VT_TEXTE(EcrEditionEtEnvoiSMSEnregEtEnvoi, "Enregistrer et envoyer")
VT_TEXTE(EcrEditionEtEnvoiSMSSelectionner, "Sélectionnez un SMS type")
VT_TEXTE(EcrEditionEtEnvoiSMSNbConcernes, "%s concernés : %d")
VT_TEXTE(EcrEditionEtEnvoiSMSNbSansSMS, "%s sans numéro de portable ou refusant les SMS : %d")
VT_TEXTE(EcrEditionEtEnvoiSMSNbSMSEnvoyes, "Nombre de SMS à envoyer : %d")
VT_TEXTE(EcrEditionEtEnvoiSMSNoRNENonRenseigne,
         "Le numéro RNE de l'établissement n'est pas renseigné : les SMS ne peuvent pas être envoyés.")
VT_TEXTE(SupEditionEtEnvoiSMSConfirmerEnvoi, "Confirmez-vous l'envoi de %d SMS ?")
VT_TEXTE(SupEditionEtEnvoiSMSNumerosIllisibles,
         "Ces numéros de portable ne peuvent pas être lus ; ces personnes ne recevront pas le SMS :")
VT_TEXTE(SupEditionEtEnvoiSMSCaracteresRemplaces_S,
         "Ces caractères ne peuvent pas être envoyés par SMS et seront remplacés : %s.")
VT_TEXTE(SupEditionEtEnvoiSMS1EnvoisCorrect, "Le SMS a été envoyé.")
VT_TEXTE(SupEditionEtEnvoiSMSNbEnvoisCorrects, "%d SMS ont été envoyés.")
VT_TEXTE(SupEditionEtEnvoiSMSEnvoiInterrompu_DD,
         "L'envoi s'est interrompu : %0:d SMS sur %1:d sont partis, les autres n'ont pas été envoyés.")
VT_TEXTE(EcrAffSMSEditionTitre, "Rédaction du SMS « %s »")
VT_TEXTE(EcrAffSMSAjoutNomEnseignant, "Insérer le nom de l'enseignant")
VT_TEXTE(EcrAffSMSAjoutNomEtudiant, "Insérer le nom de l'étudiant")
VT_TEXTE(EcrListeSMSCliquez, "Cliquez ici pour créer un SMS type")
VT_TEXTE(EcrPublipostageSMSAucunDestinataire, "Aucune personne des cours de la fiche ne peut recevoir de SMS.")

class TInfosPublipostage;
class TFrameChoixDestinataires;
class TQLbsSkinButton;


class TFicheEditionEtEnvoiSMS : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEditionEtEnvoiSMS(QWidget* parent = nullptr);
  ~TFicheEditionEtEnvoiSMS() override;

  void DefinirPublipostage(TInfosPublipostage* infos);
  void ChoixDestinatairesModifie();
  // Sends the editor's text to the recipients who can receive SMS; true
  // when the sending succeeded.
  bool Envoyer();
  // Refills the list, selecting the first default model with premier.
  void Rafraichir(bool premier);

  TListeSMSType& ListeSMS() noexcept { return *modeles_; }
  QPlainTextEdit* MemoTexte() const noexcept { return memo_; }
  QLabel* PanelInfosSMS() const noexcept { return infosSMS_; }
  QLabel* LabelNbDestinataires() const noexcept { return nbDestinataires_; }
  QLabel* LabelNbDestinatairesSansSMS() const noexcept { return nbSansSMS_; }
  QLabel* LabelNbSMS() const noexcept { return nbSMS_; }
  QWidget* PanelSurSelection() const noexcept { return surSelection_; }
  TQLbsSkinButton* BtnAjoutNom() const noexcept { return ajoutNom_; }
  TQLbsSkinButton* BtnAnnuler() const noexcept { return annuler_; }
  TQLbsSkinButton* BtnEnregistrerEtEnvoyer() const noexcept { return enregistrerEtEnvoyer_; }
  TQLbsSkinButton* BtnEnvoyer() const noexcept { return envoyer_; }
  TTableAffSMSType& Table() noexcept { return table_; }

 private:
  void RemplirListe();
  void AfficherSelection();
  void AfficherComptes();
  void TexteModifie();
  void InsererNom();
  void CliquerEnvoi(bool enregistrer);
  void LibelleModifie(uint32_t modele, bool cree);
  void SupprimerSelection();
  uint32_t ModeleSelectionne() const;

  TTableAffSMSType table_;
  TRubriquesCourrier rubriques_[2];
  TInfosPublipostage* infos_ = nullptr;
  TFrameChoixDestinataires* choix_ = nullptr;
  QWidget* conteneur_;
  int32_t bloc_ = 0, portee_ = 0;
  TQLSkinListe* liste_;
  std::unique_ptr<TListeSMSType> modeles_;
  QLabel *titreListe_, *compteur_, *titreEdition_, *infosSMS_, *nbDestinataires_, *nbSansSMS_, *nbSMS_;
  QWidget *surSelection_, *panelBalises_, *panelInfosDest_;
  QPlainTextEdit* memo_;
  TQLbsSkinButton *ajoutNom_, *annuler_, *enregistrerEtEnvoyer_, *envoyer_;
};

// Runs the form modally on a prepared merge; true when it closed with OK.
bool OuvrirFicheSMS(TInfosPublipostage& infos);
// The SMS of the course sheet: its courses' people, several at once.
void OuvrirSMSFicheCours();

}  // namespace vt
