#pragma once
// The destination folder of the published site: its folder and root page
// (kept in the base's configuration), the choice of another root page by an
// administrator, moving or copying the published pages (as the site folder's
// rules copy a site), and the switch that highlights modified pages. Shown
// by the main menu's command, and by the publishing when its folder cannot
// be used.

#include <QDialog>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QLineEdit;

namespace vt {

class TNomFichierCompletHTML;
class TQLFlatBoutonImage;
class TQLSkinCheckBox;
class TQLbsSkinButton;

VT_TEXTE(EcrRepDestTitre, "Dossier de publication")
VT_TEXTE(EcrParametrePreferenceDossierHTMLInfoPath, "Dossier de destination des pages HTML :")
VT_TEXTE(EcrParametrePreferenceHTMLFichierRacine, "Fichier racine :")
VT_TEXTE(EcrParametrePreferenceTitreHTMLActiveSuivi, "Suivi des modifications")
VT_TEXTE(EcrParametrePreferenceHTMLActiveSuivi, "Mettre en évidence les pages modifiées")
VT_TEXTE(EcrParametrePreferenceDossierHTMLFilter, "Pages HTML (*.htm *.html)")
VT_TEXTE(EcrParametrePreferenceDossierHTMLDefaultExt, "htm")
VT_TEXTE(EcrParametrePreferenceDossierHTMLEnregistrerSous, "Choisir le fichier racine du site")
VT_TEXTE(EcrParametrePreferenceDossierHTMLVoulezVousCopier,
         "Voulez-vous copier les pages déjà publiées dans le nouveau dossier ?")
VT_TEXTE(EcrRepDestCopieIncomplete, "Ces fichiers du site n'ont pas pu être copiés dans le nouveau dossier :")
VT_TEXTE(EcrParametrePreferenceDossierHTMLCopieEnCours, "Copie des pages publiées en cours...")
VT_TEXTE(EcrRepDestRenommageImpossible_SS,
         "La page \"%s\" n'a pas pu être renommée en \"%s\" : le fichier racine reste inchangé.")
inline const TChaineRessource RepDestValider{"SupConstValider", "Valider"};
inline const TChaineRessource RepDestFermer{"SupConstFermer", "Fermer"};

// What choosing another root page does to the published pages.
enum class TypeChangementRacine { Rien, Renommer, ProposerCopie };
// Rien when the old root page does not exist or the new folder already
// holds a site; Renommer in the same folder (compared without case) under
// another name.
TypeChangementRacine ChangementRacine(const std::string& ancienneRacine, bool ancienneExiste,
                                      const std::string& nouvelleRacine);

class TFicheRepertoireDestination : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // The file name stays the configuration's.
  explicit TFicheRepertoireDestination(const TNomFichierCompletHTML& fichier, QWidget* parent = nullptr);

  // The dialogs, replaceable in tests: the save dialog (the chosen file,
  // false on cancel), the copy question, the new root page's storing (the
  // reason of its refusal, empty when it was stored).
  struct TDialogues {
    std::function<bool(const std::string& initial, std::string& choisi)> ChoisirFichier;
    std::function<bool()> ConfirmerCopie;
    std::function<std::string(const std::string& racine)> EnregistrerRacine;
    std::function<void(bool suivi)> EnregistrerSuivi;
  };
  static TDialogues& Dialogues();

  void MettreAJourAffichage();
  // "...": another root page chosen in the save dialog.
  void Modifier();
  // A folder typed or pasted in the field, taken on Return or when the field
  // is left: the root page goes there under its name, as a page chosen with
  // "..." goes; a folder refused is said with its reason, and the field
  // shows the folder kept.
  void DossierTape();
  QLineEdit* EditPath() const { return editPath_; }
  QLabel* LabelRacine() const { return labelRacine_; }
  TQLSkinCheckBox* CheckBoxSuiviModification() const { return suivi_; }
  TQLFlatBoutonImage* BtnModifier() const { return modifier_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TNomFichierCompletHTML& fichier_;
  std::string racine_;  // the root page shown (the configuration's once stored)
  // The root page `choisi` taken: the pages moved or copied as its folder asks.
  void Appliquer(const std::string& choisi);

  QLineEdit* editPath_ = nullptr;
  bool dansSaisie_ = false;
  QLabel* labelRacine_ = nullptr;
  TQLSkinCheckBox* suivi_ = nullptr;
  TQLFlatBoutonImage* modifier_ = nullptr;
  TQLbsSkinButton* fermer_ = nullptr;
};

}  // namespace vt
