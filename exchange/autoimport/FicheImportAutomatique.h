#pragma once
// The settings window of the automatic teacher import: the file, the
// trigger and the activation, the separator and first line, which file
// column feeds which teacher column, and a preview of the file in which
// every corrected or refused cell is red, its reason as a hint. A view over
// the import driver (exchange/autoimport/rules): every change goes to the
// automatic catalogue at once, and the record it hands back is the driver's.

#include <QCheckBox>
#include <functional>
#include <string>

#include "exchange/autoimport/rules/ImportAutomatiqueProfesseurs.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vt {

class TDeclenchementEchange;
class TGrilleApercuImport;
class TMenuChoixColonne;
class TQLbsSkinButton;

VT_TEXTE(EcrMenusImportASCIIAuto, "Importation automatique des enseignants...")
VT_TEXTE(EcrImportAutomatiqueTitre, "Importation automatique des enseignants")
VT_TEXTE(EcrImportAutomatiqueModaliteImport, "Modalités de l'importation")
VT_TEXTE(EcrImportAutomatiqueChemin, "Fichier à importer :")
VT_TEXTE(EcrImportAutomatiqueActiver, "Activer l'importation automatique")
VT_TEXTE(EcrImportAutoFichierInexistant, "Le fichier à importer n'existe pas : choisissez-en un avant d'activer l'importation.")
VT_TEXTE(EcrImportAutoActivationImpossible, "Activation impossible")
VT_TEXTE(EcrExportLabelFormatImport, "Formats d'import")

class TFicheImportAutomatique : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheImportAutomatique(QWidget* parent = nullptr);
  ~TFicheImportAutomatique() override;

  // The dialogs, replaceable in tests: the file to import (false on
  // cancel), a format file to save or load, a yes-or-no question, a message
  // with its title.
  struct TDialogues {
    std::function<bool(const std::string& initial, std::string& choisi)> ChoisirFichier;
    std::function<bool(bool enregistrer, const std::string& initial, std::string& choisi)> ChoisirFormat;
    std::function<bool(const std::string& question)> Confirmer;
    std::function<void(const std::string& message, const std::string& titre)> Signaler;
  };
  static TDialogues& Dialogues();

  TImportAutomatiqueProfesseurs Import;

  // The record, then the controls it sets; the first time, the driver's
  // preparation (routines, format file).
  void ChargerParametresImport(const TParametresImportAutoASCII& parametres);
  const TParametresImportAutoASCII& Parametres() const { return Import.Parametres; }

  // The first 30 lines, or the whole file with the box ticked; nothing
  // before the window is shown unless forced.
  void PrevisualiserFichierImport(bool force);
  void ParcourirChemin();
  // The file chosen, ".TXT" appended to another extension.
  void ChoisirFichier(const std::string& nom);
  // The activation box clicked: refused without an existing file.
  void ActiverClique();
  // A column (from 1) given the field of that menu item (0: not imported).
  void ChoisirChamp(int32_t colonne, int32_t numero);
  // The format saved under the file the planner chooses: false when it was
  // not (cancelled, or the file could not be written, which is said).
  bool EnregistrerFormat();
  // A file that is no format is refused with a word, the format kept.
  void ChargerFormat();
  void Valider();
  void MettreAJourFormatImport();

  QLineEdit* EditCheminImport = nullptr;
  TDeclenchementEchange* Declenchement = nullptr;
  QLabel* LabelNomFormat = nullptr;
  QPushButton *BtnLoadFormat = nullptr, *BtnSaveFormat = nullptr;
  QButtonGroup* Separateurs = nullptr;
  QLineEdit* EditAutre = nullptr;
  QCheckBox* ChampsPremiereLigne = nullptr;
  QCheckBox* CBToutVisualiser = nullptr;
  TGrilleApercuImport* AffListe = nullptr;
  TMenuChoixColonne* PopupChoixColonne = nullptr;
  TQLbsSkinButton* BtnValider = nullptr;
  TQLbsSkinButton* BtnFermer = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void SignalerParametresModifies(bool modifie);
  void ChoisirSeparateur();

  bool montre_ = false;
  // Set once a preview was put in the grid: from then on its scrolled place is kept.
  bool apercuMontre_ = false;
  bool enMiseAJour_ = false;
  bool initialise_ = false;
};

// The Fichier menu's command: the window loaded with the base's settings,
// whose record goes back to the task-parameter service however it closed.
void CommandeImportAutomatique(QWidget* parent);
// What the import asks of the program: the registry value of its format
// file, the administrator test; the slot of the automatic exchanges.
void InstallerImportAutomatiqueFenetre();

}  // namespace vt
