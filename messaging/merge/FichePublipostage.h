#pragma once
// The letter merge: the report that lays the merged letters of a merge's
// recipients one after the other on a paged device, or mails each to the
// recipients that have an address (printing, by the mail mode, the letters
// of the others or every letter), and the screen through which the planner
// picks the models, the rows that count and the target, then previews or
// prints. Every letter that left (printed, or mailed with success) is
// archived as a sent letter.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"
#include "messaging/rules/Publipostage.h"
#include "printing/Cibles.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace vt {

class TCourrierVT;
class TTableRessourcesImp;
class TFrameChoixDestinataires;
class TQLSkinListe;
class TFrameChoixDestinataireDirect;
class TFrameImpGrilleCible;
class TFicheEmailEmploi;
class TCibleMailImprimanteVT;
class TRapport;
struct IProgression;

VT_TEXTE(SupImpressionPublipostage_RS_Publipostage, "Publipostage")
VT_TEXTE(SupImpressionPublipostage_RS_ObjetMail, "Email KVD")
VT_TEXTE(EcrPublipostageTitre, "Publipostage")
VT_TEXTE(EcrPublipostageTitreLettreType, "Lettres types")
VT_TEXTE(EcrPublipostageTypeTitreEnseignants, "Lettres aux enseignants")
VT_TEXTE(EcrPublipostageTypeTitreEtudiants, "Lettres aux étudiants")
VT_TEXTE(EcrPublipostageAucuneLettreType, "Aucune lettre type de la catégorie %s n'est disponible.")
VT_TEXTE(EcrPublipostageAucuneLettreTypeMCat, "Aucune lettre type des catégories %s n'est disponible.")
VT_TEXTE(EcrPublipostageEnCours, "Publipostage en cours...")
VT_TEXTE(EcrPublipostageLettreIllisible, "La lettre type de %s n'a pas pu être préparée.")
VT_TEXTE(EcrPublipostageImprimanteIndisponible,
         "L'impression n'a pas pu commencer : vérifiez l'imprimante choisie et ses réglages.")
VT_TEXTE(SupConstImprimer1, "Imprimer")
VT_TEXTE(SupConstApercu2, "Aperçu")
VT_TEXTE(EcrPublipostageFermer, "Fermer")
VT_TEXTE(SupImpressionImprimerMailer, "Envoyer")
VT_TEXTE(SupImpressionPublipostage_RS_EnvoiMail, "Envoi des emails")
VT_TEXTE(EcrPublipostageImprimerEtiquettesCorrespondantes, "Imprimer les étiquettes correspondantes")
inline const TChaineRessource PublipostageConfigurer1{"SupConstConfigurer1", "Configurer"};
VT_TEXTE(EcrPublipostage_RS_TitreEtiquettes, "Impression des étiquettes")
VT_TEXTE(EcrPublipostage_RS_EngagerEtiquettes,
         "Lorsque l'impression des courriers sera terminée, engagez les planches d'étiquettes dans votre "
         "imprimante avant de confirmer l'impression.")
VT_TEXTE(EcrPublipostage_RS_ConfirmerEtiquettes, "Confirmez-vous l'impression des étiquettes ?")

inline constexpr int32_t CiblePublipostageImprimante = 1;
inline constexpr int32_t CiblePublipostageEmail = 2;

// The scope of a choice of the recipient frame: 1 and 2 as they are, else 0.
int32_t PorteeDeChoix(uint8_t choix);

class TRapportPublipostage {
 public:
  TRapportPublipostage();
  ~TRapportPublipostage();
  TRapportPublipostage(const TRapportPublipostage&) = delete;
  TRapportPublipostage& operator=(const TRapportPublipostage&) = delete;

  void ModifierInfos(TInfosPublipostage* infos) { infos_ = infos; }
  TInfosPublipostage* Infos() const noexcept { return infos_; }
  int32_t Cible = CiblePublipostageImprimante;
  // 0 mail only; 1 also print the letters of those without address; 2
  // also print every letter.
  int32_t ModeEmail = 2;
  // The wait screen of the run, when one is shown: it follows the letters
  // built and mailed, and a stop asked there ends the run with a
  // cancellation, which leaves nothing to archive.
  IProgression* Progression = nullptr;

  // The letters to print, merged and laid one after the other on the
  // device (each on a new page, no page after the last): on the mail
  // target, only those ImprimerDestinataire keeps. The number of letters
  // drawn; an error result when the merge has no recipient or a model
  // cannot be prepared. Without device, the letters are built only.
  IPtr<IResultat> Construire(QPagedPaintDevice* peripherique, int32_t& lettres);
  // The mail target: a mail to every recipient that has an address, sent in
  // one batch; the batch's result. The letters mailed with success are kept
  // apart from the printed ones (FluxEnvoye).
  IPtr<IResultat> EnvoyerCourriers();
  bool ImprimerDestinataire(TDestinataire& d) const;

  // The letter built for printing recipient i; none when it was passed over.
  const std::string* FluxDestinataire(int32_t i) const;
  // The letter mailed with success to recipient i.
  const std::string* FluxEnvoye(int32_t i) const;
  // The letters of an earlier run forgotten.
  void Oublier() {
    flux_.clear();
    fluxEnvoyes_.clear();
  }
  // Every letter that left archived as a sent letter; the number archived.
  // One that fails does not stop the others.
  int32_t Archiver();

 private:
  bool Preparer(TDestinataire& d);
  void DebuterProgression(const std::string& texte, int32_t n);
  bool Interrompu();
  TInfosPublipostage* infos_ = nullptr;
  std::unique_ptr<QTextEdit> editeur_;
  std::unique_ptr<TCourrierVT> courrier_;
  std::vector<std::optional<std::string>> flux_, fluxEnvoyes_;
};

class TFichePublipostage : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFichePublipostage(QWidget* parent = nullptr);
  ~TFichePublipostage() override;
  void Initialiser(TInfosPublipostage* infos);

  // One run on the device given (a print, the printer or a PDF file): the
  // recipients computed, on the mail target the mail screen confirmed, the
  // letters laid out (and mailed on the mail target), the letters that left
  // archived. False, with the reason told, when nothing left; false and
  // silent when the mail screen is cancelled.
  bool ExecuterSur(QPagedPaintDevice* peripherique);
  // The mail screen on the e-mail options reset for the recipients computed
  // (the kinds among them offered and chosen, no print text, every letter
  // printed); its mode becomes the report's. False when cancelled.
  bool ConfirmerEmail();
  // Tests answer the mail screen from here before it is run.
  std::function<void(TFicheEmailEmploi&)> AvantEmail;
  // The recipients of the models chosen and the rows chosen; their count
  // (a warning when none).
  int32_t PreparerDestinataires();
  TRapportPublipostage& Rapport() noexcept { return rapport_; }
  // After a run that left: with labels asked, the labels of the recipients
  // (label mode 0 none, 1 those without address, 2 all), once the planner
  // confirms; the number of labels sent to print.
  int32_t ImprimerEtiquettes(int32_t mode);
  QCheckBox* CaseEtiquettes() const noexcept { return avecEtiquettes_; }
  QPushButton* BoutonConfigurerEtiquettes() const noexcept { return configurerEtiquettes_; }

  // The skinned list of the models: a heading row per recipient kind, then
  // its models; rows counted from 0 below the fixed title row.
  TQLSkinListe* ListeModeles() const noexcept { return modeles_; }
  int32_t NombreLignesModeles() const noexcept { return int32_t(lignes_.size()); }
  // A click on a row, as the planner's (ticks in multi-recipient mode,
  // selects otherwise); heading rows are refused.
  void CliquerModele(int32_t ligne);
  bool ModeleCoche(int32_t ligne) const;
  QLabel* LabelAucun() const noexcept { return aucun_; }
  TFrameChoixDestinataires* FrameChoix() const noexcept { return choix_; }
  TFrameChoixDestinataireDirect* FrameDirect() const noexcept { return direct_; }
  QPushButton* BoutonImprimer() const noexcept { return imprimer_; }
  QPushButton* BoutonApercu() const noexcept { return apercu_; }
  // The output: printer or e-mail, the printer's name, copies and set-up.
  TFrameImpGrilleCible* FrameCible() const noexcept { return cible_; }
  // The model rows ticked (multi-recipient) or selected; their models.
  std::vector<uint32_t> ModelesChoisis() const;

 private:
  struct TLigneModele {
    uint32_t Modele;  // none on a heading row
    int32_t Genre;
    int32_t Categorie;
    bool EnTete;
    bool Coche;
  };
  void ConstruireModeles();
  void ModeleClique(int ligne);
  void ActualiserBoutons();
  void ChangerCible();
  void ApercuOuImprimer(bool apercu);
  void DessinerModele(const QRect& rect, int32_t ligne);
  bool LigneSelectionnee(int32_t ligne) const;

  TRapportPublipostage rapport_;
  // The print engine's printer and e-mail targets the output frame edits;
  // the letters are laid out on the printer's device.
  std::unique_ptr<TRapport> moteur_;
  TListeCibleRapport cibles_;
  TCibleMailImprimanteVT* cibleMail_ = nullptr;
  TFrameImpGrilleCible* cible_ = nullptr;
  TInfosPublipostage* infos_ = nullptr;
  std::vector<TLigneModele> lignes_;
  int32_t bloc_ = 0, portee_ = 0;
  TQLSkinListe* modeles_;
  QLabel* aucun_;
  QWidget* panneauChoix_;
  QWidget* panneauDirect_;
  TFrameChoixDestinataires* choix_ = nullptr;
  TFrameChoixDestinataireDirect* direct_ = nullptr;
  QPushButton *fermer_, *apercu_, *imprimer_;
  QCheckBox* avecEtiquettes_;
  QPushButton* configurerEtiquettes_;
};

// The labels of a table of printed resources on the label options of the
// merge ("EtiquettesPublipostage"), printed without preview; replaceable in
// tests. True when printed.
std::function<bool(const TTableRessourcesImp&)>& ImprimerEtiquettesPublipostage();

// The screen run modally on a prepared merge; true when a run left.
bool OuvrirFichePublipostage(TInfosPublipostage& infos);

}  // namespace vt
