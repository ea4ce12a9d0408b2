#pragma once
// The iCalendar export screen of the teachers', diplomas', students' and
// rooms' lists ("<kind>.EXPORTICAL" of the print definitions): which rows
// (selection, extraction, all), the folder, the date in the file names, the
// folder opened afterwards and the conversion to UTC, kept in the print
// definition's settings under "OptionsExportICAL".

#include <string>

#include "foundation/text/Textes.h"
#include "printing/DefinitionImpression.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vt {

class TFrameImpGrilleChoixDonnees;
class TQLbsSkinButton;

VT_TEXTE(EcrExportICALTitre, "Export iCalendar des")
VT_TEXTE(EcrExportICALLabelExplications,
         "Un fichier iCalendar (.ics) est écrit par ressource : ses cours placés, semaine par semaine, et les jours fériés.")
VT_TEXTE(EcrExportExporterDans, "Exporter dans :")
VT_TEXTE(EcrExportICALRessourcesAExporter, "Ressources à exporter")
VT_TEXTE(EcrExportICALNomFichier, "Nom des fichiers")
VT_TEXTE(EcrExportICALLabelNomFichier, "Chaque fichier porte le nom de sa ressource.")
VT_TEXTE(EcrExportICALAjouterDate, "Ajouter la date de l'export au nom des fichiers")
VT_TEXTE(EcrExportICALOuvertureDossier, "Ouvrir le dossier à la fin de l'export")
VT_TEXTE(EcrExportExportTermine, "L'export est terminé.")
VT_TEXTE(FicheExportICAL_RS_GestionFuseaux, "Gestion des fuseaux horaires")
VT_TEXTE(FicheExportICAL_RS_AvecFuseau, "Utiliser le fuseau horaire des paramètres Windows")
VT_TEXTE(FicheExportICAL_RS_SansFuseau, "Ne pas se référer au fuseau horaire")
VT_TEXTE(FicheExportICAL_RS_RepertoireIntrouvable_S, "Le répertoire de destination \"%s\" est introuvable.")
VT_TEXTE(FicheExportICAL_RS_ExportImpossible, "Export impossible")
VT_TEXTE(EcrExportICALAucuneRessource, "Aucune ressource à exporter : aucun fichier n'a été écrit.")

class TFicheExportICAL : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheExportICAL(QWidget* parent = nullptr);

  // The kind's list genre (3 teachers, 4 diplomas, 5 students, 7 rooms) and
  // word, from the definition's key.
  uint8_t GenreListe() const;
  std::string MotDuGenre() const;
  // The folder of the open base, "ICAL" and the kind's word.
  std::string RepertoireParDefaut() const;

  bool AvecDateCreation = false;
  bool OuvertureDossier = false;
  bool GestionFuseauHoraire = false;
  std::string Repertoire;

  TFrameImpGrilleChoixDonnees* ChoixDonnees() const noexcept { return choix_; }
  QLineEdit* EditRepertoire() const noexcept { return repertoire_; }
  TQLbsSkinButton* BtnExporter() const noexcept { return exporter_; }
  TQLbsSkinButton* BtnParcourir() const noexcept { return parcourir_; }
  QCheckBox* CaseDate() const noexcept { return date_; }
  QRadioButton* BoutonAvecFuseau() const noexcept { return avecFuseau_; }

  // The export of the chosen rows; true when done (the form then closes).
  bool Exporter();
  void Parcourir();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void ChargerOptions();
  void SauverOptions();

  bool montre_ = false;
  TFrameImpGrilleChoixDonnees* choix_ = nullptr;
  QLineEdit* repertoire_ = nullptr;
  QCheckBox* date_ = nullptr;
  QCheckBox* ouvrir_ = nullptr;
  QRadioButton* avecFuseau_ = nullptr;
  QRadioButton* sansFuseau_ = nullptr;
  TQLbsSkinButton* parcourir_ = nullptr;
  TQLbsSkinButton* exporter_ = nullptr;
  TQLbsSkinButton* annuler_ = nullptr;
};

// Registers the screen under its class name for the print definitions.
void EnregistrerFicheExportICAL();

}  // namespace vt
