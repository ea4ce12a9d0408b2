#pragma once
// The settings window of the automatic course export: the columns and
// their order, the format options and file, the output folder and name, the
// trigger and the activation, with a preview of the first lines. A view over
// the export driver (exchange/autoexport/rules): every change goes to the
// automatic catalogue at once, and the record it hands back is the driver's.

#include <functional>
#include <string>

#include "exchange/autoexport/rules/ExportAutomatiqueCours.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class TDeclenchementEchange;
class TListeApercuExport;
class TListeChamps;
class TQLFlatBoutonImage;
class TQLbsSkinButton;

class TFicheExportAutomatique : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheExportAutomatique(QWidget* parent = nullptr);

  // The dialogs, replaceable in tests: a format file to save or load
  // (false on cancel), a yes-or-no question, the folder chooser.
  struct TDialogues {
    std::function<bool(bool enregistrer, const std::string& initial, std::string& choisi)> ChoisirFormat;
    std::function<bool(const std::string& question)> Confirmer;
    std::function<bool(std::string& dossier)> ChoisirDossier;
  };
  static TDialogues& Dialogues();

  TExportAutomatiqueCours Export;

  // The record, then the controls it sets.
  void ChargerParametres(const TParametresExportAutoASCII& parametres);
  // The driver's preparation, then the options shown.
  void InitialiserExport();
  const TParametresExportAutoASCII& Parametres() const { return Export.Parametres; }

  // The catalogue's options onto the controls, the Cap Valley layout first
  // when it is on.
  void MettreAJourFormatExport();
  void MettreAJourListes();
  void MettreAJourBoutons();
  // The first 30 lines (all with the box ticked); nothing before the window
  // is shown, so that an unattended run builds no preview.
  void Previsualiser();

  void AjouterChamp();
  void RetirerChamp();
  void TousLesChamps();
  void AucunChamp();
  void MonterChamp(int sens);
  // The format saved under the file the planner chooses: false when it was
  // not (cancelled, or the file could not be written, which is said).
  bool EnregistrerFormat();
  // A file that is no format is refused with a word, the format kept.
  void ChargerFormat();
  void Valider();

  TDeclenchementEchange* Declenchement = nullptr;
  QLineEdit* EditCheminExport = nullptr;
  QLineEdit* EditNomFichierExport = nullptr;
  QLabel* LabelNomFichierFormat = nullptr;
  QPushButton* BtnLoadFormat = nullptr;
  QPushButton* BtnSaveFormat = nullptr;
  TListeChamps* ListChampsDisponibles = nullptr;
  TListeChamps* ListChampsAExporter = nullptr;
  QPushButton *BtnAjouterChamps = nullptr, *BtnSupprimerChamps = nullptr, *BtnTous = nullptr, *BtnAucun = nullptr;
  // The arrows on the bar of the columns to export.
  TQLFlatBoutonImage *BtnMonter = nullptr, *BtnDescendre = nullptr;
  QRadioButton *RBExportDBase = nullptr, *RBExportTexteFixe = nullptr, *RBExportTexteAvecSeparateur = nullptr;
  QRadioButton *RBSeparateurTabulation = nullptr, *RBSeparateurEspace = nullptr, *RBSeparateurVirgule = nullptr,
               *RBSeparateurPointVirgule = nullptr, *RBSeparateurAutre = nullptr;
  QLineEdit* EditAutre = nullptr;
  QCheckBox *CBChampsPremiereLigne = nullptr, *CBDureeEnDecimales = nullptr, *CBCoursDeployes = nullptr,
            *CBDetaillerParSeances = nullptr, *CBNomsCompletsParties = nullptr, *CBExtraireLesDiplomes = nullptr,
            *CBExporterToutesFamilles = nullptr, *CBNomsProfsAvecCivilite = nullptr, *CBNomsProfsAvecNom = nullptr,
            *CBNomsProfsAvecPrenom = nullptr, *CheckBoxExportCapValley = nullptr, *CBToutVisualiser = nullptr;
  TListeApercuExport* AffListe = nullptr;
  TQLbsSkinButton* BtnValider = nullptr;
  TQLbsSkinButton* BtnFermer = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Modifie();
  void ChoisirSeparateur();

  bool montre_ = false;
  bool enMiseAJour_ = false;
  QButtonGroup* groupeType_ = nullptr;
  QButtonGroup* groupeSeparateur_ = nullptr;
};

// The Fichier menu's command: the window loaded with the base's settings,
// whose record goes back to the task-parameter service however it closed.
void CommandeExportAutomatique(QWidget* parent);
// What the export asks of the program: the registry value of its format
// file, the message box.
void InstallerExportAutomatiqueFenetre();

}  // namespace vt
