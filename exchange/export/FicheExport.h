#pragma once
// The export screen of the Fichier menu: one kind of data of the base to a
// text file (a separator or fixed widths), a dBase table or the clipboard.
// The user picks the kind, moves fields between the available ones and the
// ordered ones to export, sets the format and its options, sees the first
// lines as they will be written, keeps these choices as a named format file
// (".FEX") and exports. The options live in the catalogue's list, which the
// screen only edits.
//
// OuvrirExport(0) shows it with the last format used; OuvrirExport(2) takes
// the columns of the list shown in the main window and copies its rows to
// the clipboard at once, without showing it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "exchange/export/rules/LignesExport.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/files/LecteursChamps.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

namespace vt {

class TListeApercuExport;
class TListeChamps;
class TQLbsSkinButton;

class TFicheExport : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheExport(QWidget* parent = nullptr);
  ~TFicheExport() override;

  // 0: the screen on the last format used; 2: the columns of the list shown.
  void InitialiserExport(uint8_t mode);
  // destination 0 the file, 1 the preview, 2 the clipboard; nbLignes 0 for
  // all. False when nothing was written (refused, cancelled or failed).
  bool Exporter(uint8_t destination, int32_t nbLignes);
  void Previsualiser();

  // The kind shown (DIE_...), and its writer.
  int32_t DonneeCourante() const { return donnee_; }
  TKvdFichierExport* FichierCourant() const;
  // Chooses a kind as the list does; false when it is refused.
  bool ChoisirDonnee(int32_t donnee);
  const std::string& FichierExport() const { return fichierExport_; }
  const std::string& FichierFormat() const { return fichierFormat_; }
  bool ParametresModifies() const { return modifie_; }
  const TApercuExport& Apercu() const { return apercu_; }
  uint8_t Mode() const { return mode_; }
  // The fields to export, in the list.
  int32_t ChampsAExporter() const;

  // The file dialogs: the chosen name, empty when cancelled. Tests and the
  // program both go through them; the screen's own open a modal Qt dialog.
  std::function<std::string(const std::string& depart)> DemanderFichierExport;
  std::function<std::string(bool sauver, const std::string& depart)> DemanderFichierFormat;

  // The handlers of the controls.
  // The file chosen, ".TXT" or ".DBF" added; false when cancelled.
  bool SpecifierDestination();
  void BtnExporterClick();
  void BtnSaveFormatClick();
  void BtnLoadFormatClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Construire();
  void CBTypeDonneesOnChange();
  void InitialiserChamps();
  void RemplirListes();
  void MettreAJourOptions();
  void MettreAJourChoixSeparateur();
  void MettreAJourBoutons();
  void MettreAJourFormatExport();
  void AppliquerCapValley();
  void DisponibiliteChamps();
  void OptionChangee();
  void DeplacerChamp(int32_t sens);
  void Ajouter();
  void Supprimer();
  void Tous();
  void Aucun();
  void ChoixFormat(uint8_t format);
  void ChoixSeparateur();
  // The format file to save under or to load: the test's port, else the
  // dialog; empty on cancel.
  std::string DemanderFormat(bool sauver);
  // The format file now the window's: its name shown, kept for the session.
  void RetenirFormat(const std::string& nom);
  void Modifie();
  // What follows a change of the list's options: the options shown, the
  // buttons and the preview.
  void SuivreOptions();
  TDonneeImportExport* Donnee() const;
  TChampImportExport* ChampSelectionne(TListeChamps* liste) const;
  TypeDonneeExport GenreExport() const;
  bool FamillesDansFichier();
  std::string ExtensionFormat() const;
  TEcranExport Ecran() const;

  TListeDonneesImportExportVT& liste_;
  std::map<int32_t, std::shared_ptr<TKvdFichierExport>> fichiers_;
  TApercuExport apercu_;
  int32_t donnee_ = -1;
  uint8_t mode_ = 0;
  bool modifie_ = false;
  bool suspendu_ = true;
  bool miseAJour_ = false;
  bool annule_ = true;
  std::string fichierExport_;
  std::string fichierFormat_;

  QComboBox* cbTypeDonnees_ = nullptr;
  TListeChamps* listDisponibles_ = nullptr;
  TListeChamps* listAExporter_ = nullptr;
  QToolButton* btnAjouter_ = nullptr;
  QToolButton* btnSupprimer_ = nullptr;
  QToolButton* btnTous_ = nullptr;
  QToolButton* btnAucun_ = nullptr;
  QRadioButton* rbFormat_[3] = {};
  QGroupBox* gbSeparateur_ = nullptr;
  QRadioButton* rbTab_ = nullptr;
  QRadioButton* rbEspace_ = nullptr;
  QRadioButton* rbVirgule_ = nullptr;
  QRadioButton* rbPointVirgule_ = nullptr;
  QRadioButton* rbAutre_ = nullptr;
  QLineEdit* editAutre_ = nullptr;
  QCheckBox* cbEntete_ = nullptr;
  QCheckBox* cbDecimales_ = nullptr;
  QCheckBox* cbDeployes_ = nullptr;
  QCheckBox* cbSeances_ = nullptr;
  QCheckBox* cbNomsComplets_ = nullptr;
  QCheckBox* cbDiplomes_ = nullptr;
  QWidget* panelNomsProfs_ = nullptr;
  QCheckBox* cbCivilite_ = nullptr;
  QCheckBox* cbNom_ = nullptr;
  QCheckBox* cbPrenom_ = nullptr;
  QWidget* panelFamilles_ = nullptr;
  QCheckBox* cbFamilles_ = nullptr;
  QCheckBox* cbCapValley_ = nullptr;
  QLabel* labelFormat_ = nullptr;
  TQLbsSkinButton* btnLoad_ = nullptr;
  TQLbsSkinButton* btnSave_ = nullptr;
  TListeApercuExport* affListe_ = nullptr;
  QCheckBox* cbToutVisualiser_ = nullptr;
  TQLbsSkinButton* btnExporter_ = nullptr;
  TQLbsSkinButton* btnFermer_ = nullptr;
  QCheckBox* cbFermerExport_ = nullptr;
};

// Creates the screen, initialises it in the mode, then exports at once
// (mode 2) or shows it modally.
void OuvrirExport(uint8_t mode);

}  // namespace vt
