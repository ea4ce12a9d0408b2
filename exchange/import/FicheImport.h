#pragma once
// The manual import dialogue: one kind of data read from a text file or the
// clipboard. The planner chooses the source and the kind, the separator and
// whether the first line names the columns, tells on the preview which field
// each column of the file feeds, may keep all of it as a named format
// (".FIM"), and imports; the run's lines create or update the data and a
// report ends it.
//
//   OuvrirFicheImport(0);   // the file (menu "Import ASCII"); 1: the clipboard

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/files/ChampsImportExport.h"
#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vt {

class TGrilleApercuImport;
class TMenuChoixColonne;

VT_TEXTE(EcrMenusImportASCII, "Import ASCII")
VT_TEXTE(EcrMenusImporterPressePapier, "Coller le presse-papier ...")
VT_TEXTE(EcrImportTitre, "Import de données")
VT_TEXTE(EcrImportParcourir, "Parcourir...")
VT_TEXTE(EcrImportChoixDonnees, "Données à importer")
VT_TEXTE(EcrImportSelectionTypeImport, "Séparateur")
VT_TEXTE(EcrImportPointVirgule, "Point-virgule")
VT_TEXTE(EcrImportChampsLigneUn, "La première ligne contient le nom des champs")
VT_TEXTE(EcrImportMethodeImport, "Méthode d'importation")
VT_TEXTE(EcrImportVisualisation, "Aperçu")
VT_TEXTE(EcrImportVoir, "Voir tout le fichier")
VT_TEXTE(EcrImportFermerImport, "Fermer après l'import")
VT_TEXTE(EcrImportImporter, "Importer")
VT_TEXTE(EcrImportLectureEnCours, "Lecture en cours...")
VT_TEXTE(EcrImportImportEnCours, "Import en cours...")
VT_TEXTE(EcrImportClipboardVide, "Le presse-papier ne contient pas de texte.")
VT_TEXTE(EcrImportFormatFichierNonExistant, "Le fichier %s n'existe pas.")
VT_TEXTE(EcrImportFormatOuvertureImpossible, "Le fichier %s ne peut pas être ouvert.")
VT_TEXTE(EcrImportFormatErreurDeLecture, "Erreur de lecture du fichier %s.")
VT_TEXTE(EcrImportFormatFichierVide, "Le fichier %s est vide : il n'y a rien à importer.")
VT_TEXTE(EcrImportPressePapierSansDonnees, "Le presse-papier ne contient que des blancs : il n'y a rien à importer.")
VT_TEXTE(EcrImportFormatFichierIllisible,
         "Le fichier %s n'est pas un fichier texte lisible (fichier binaire ou encodage inconnu : il doit être en "
         "UTF-8, UTF-16 avec sa marque ou Windows-1252). Rien n'a été importé.")
VT_TEXTE(EcrImportImportImpossible, "Import impossible")
VT_TEXTE(EcrImportMessageBtnImporter1, "Il faut indiquer la colonne d'au moins un de ces champs :")
VT_TEXTE(EcrImportMessageBtnImporter2,
         "Des données existantes ont un identifiant, et le fichier n'en donne pas : elles seront retrouvées par leur nom.")
VT_TEXTE(EcrImportVoulezVousContinuerImport, "Voulez-vous continuer l'import ?")
VT_TEXTE(EcrImportConfirmerEnregistrementFormatImport, "Le format a été modifié. Voulez-vous l'enregistrer ?")
VT_TEXTE(EcrImportDonneeNonDisponible, "L'import de ces données n'est pas encore disponible.")
VT_TEXTE(EcrImportAutreImportEnCours, "Un autre import est en cours.")
VT_TEXTE(EcrImportLiensAjouter, "Ajouter les liens importés aux liens existants")
VT_TEXTE(EcrImportLiensRemplacerRencontres, "Remplacer les liens des diplômes rencontrés par les liens importés")
VT_TEXTE(EcrImportLiensRemplacerTous, "Remplacer tous les liens par les liens importés")

// The kind the screen starts on, from the main window's current tab and
// display (their code names).
int32_t DonneeImportDeLAffichage(const std::string& onglet, const std::string& affichage);

// The lines of the box that refuses an import whose mandatory fields have no
// column ("- " and the captions in double quotes); empty when nothing lacks.
std::vector<std::string> ChampsObligatoiresManquants(TDonneeImportExport& donnee, int32_t nombreColonnes);
// Whether the kind's identifier has no column while some item of the kind
// in the base has an identifier (the import would then match by name).
bool IdentifiantsIgnores(TDonneeImportExport& donnee, int32_t nombreColonnes);

class TFicheImport : public QDialog {
  Q_OBJECT
 public:
  // source 0: the file named on the screen; 1: the clipboard.
  explicit TFicheImport(uint8_t source, QWidget* parent = nullptr);
  ~TFicheImport() override;

  // Prepares the screen; false when it must not be shown (no text in the
  // clipboard, the file's dialogue cancelled).
  bool QueryFormShow();
  TDonneeImportExport* ImportChoisi() const;
  // A preview (first 30 lines, or all with the box ticked) or an import of
  // every line. False when the run could not start or the reader failed.
  bool Importer(bool apercu, int32_t limite);
  void Previsualiser();
  // The button: the mandatory fields, the identifier question, the run.
  void ImporterDonnees();
  // The source file chosen (".TXT" added to another extension).
  void ChoisirFichier(const std::string& nom);
  // A column (from 1) given the field of that item number (0: not imported).
  void ChoisirChamp(int32_t colonne, int32_t numero);
  // Whether the format differs from the one loaded or saved; it enables
  // the format's saving and the question at closing.
  void SignalerParametresModifies(bool modifie);

  int32_t NombreColonnes() const noexcept { return nombreColonnes_; }
  bool FormatModifie() const noexcept { return formatModifie_; }
  const std::string& NomFichier() const noexcept { return fichier_; }
  TGrilleApercuImport* Grille() const noexcept { return grille_; }
  TMenuChoixColonne* Menu() const noexcept { return menu_; }
  // The report of the last import, as shown.
  const std::string& DernierRapport() const noexcept { return dernierRapport_; }

 protected:
  void done(int r) override;

 private:
  void AjusterListeALaBase();
  void Construire();
  void MontrerOptions();
  void InitialiserChamps();
  void PreparerDialogueFormat(QFileDialog& dialogue, int mode) const;
  void ChargerFormat();
  void EnregistrerFormat();
  bool ParcourirSource();
  void FinImport(TExecutionImport& execution);
  void DefinirColonnes(TKvdFichierImport& lecteur, TDonneeImportExport& donnee);

  // The reader's refusal said in a box; empty when the run read its source.
  std::string MessageStatut(uint8_t statut) const;

  uint8_t source_;
  // The last run's reader status: an empty or unreadable source is said
  // before anything else is asked of the planner.
  uint8_t dernierStatut_ = 0;
  int32_t nombreColonnes_ = 0;
  bool formatModifie_ = false;
  bool ouverture_ = false, ferme_ = false;
  std::string fichier_, format_;
  std::string dernierRapport_;
  // The preview's run, kept for the grid until the next run.
  std::unique_ptr<TExecutionImport> apercu_;
  std::unique_ptr<TKvdFichierImport> lecteur_;

  QLabel* labelNomFichier_ = nullptr;
  QWidget* panneauFichier_ = nullptr;
  QPushButton* btnChangerSource_ = nullptr;
  QComboBox* choixDonnees_ = nullptr;
  QLabel* labelNomFormat_ = nullptr;
  QPushButton *btnLoadFormat_ = nullptr, *btnSaveFormat_ = nullptr;
  QButtonGroup* separateurs_ = nullptr;
  QLineEdit* editAutre_ = nullptr;
  QCheckBox* champsPremiereLigne_ = nullptr;
  QWidget* panneauMode_ = nullptr;
  QButtonGroup* modes_ = nullptr;
  TGrilleApercuImport* grille_ = nullptr;
  TMenuChoixColonne* menu_ = nullptr;
  QCheckBox* toutVisualiser_ = nullptr;
  QCheckBox* fermerImport_ = nullptr;
  QPushButton *btnImporter_ = nullptr, *btnFermer_ = nullptr;
};

// The menu's entries: the dialogue shown modally when it may be.
void OuvrirFicheImport(uint8_t source, QWidget* parent = nullptr);

}  // namespace vt
