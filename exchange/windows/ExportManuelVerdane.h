#pragma once
// The manual export to Verdane: the window that asks the folder receiving
// the tables and the date from which the timetable is valid, showing how the
// courses stand from that date on, and keeping both in the options of its
// print definition for the next opening; and the Fichier menu's command that
// then runs the export through PortsVerdane().

#include <QDialog>
#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace vt {

class TProprietes;
class TQLbsSkinButton;
class TQLbsSkinDateEdit;

VT_TEXTE(EcrExportManuelVerdaneExportVerdane, "Exportation vers Verdane")
VT_TEXTE(EcrExportManuelVerdaneToutesLesDonnees, "Toutes les données de la base sont exportées.")
VT_TEXTE(EcrExportManuelVerdaneChoisissezLaDate, "Choisissez la date à partir de laquelle")
VT_TEXTE(EcrExportManuelVerdaneCadLaDateAPartir, "l'emploi du temps est valable :")
VT_TEXTE(EcrExportationTextTitreStatusVERDANE, "Statut d'exportation des cours")
VT_TEXTE(EcrExportationTextMessageVERDANEService, "%d cours sur %d exportés pour les services uniquement")
VT_TEXTE(EcrExportationTextMessageVERDANEKVD, "%d cours sur %d exportés avec l'emploi du temps")
VT_TEXTE(EcrExportationTextMessageVERDANEPasExporter, "%d cours sur %d non exportés")
VT_TEXTE(EcrMenusTitreCmdexportVerdane, "Dossier de l'exportation vers Verdane")
VT_TEXTE(EcrExportManuelVerdaneIndisponible, "L'exportation vers Verdane n'est pas disponible dans cette version.")
VT_TEXTE(EcrExportManuelVerdaneEchec, "L'exportation vers Verdane a échoué :\n%s")
VT_TEXTE(EcrExportManuelVerdaneDateHorsCalendrier_SS,
         "La date saisie n'est pas une date du calendrier de la base : indiquez un jour du %s au %s.")

class TFicheExportManuelVerdane : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // The date now and the open base's folder until the options say otherwise.
  explicit TFicheExportManuelVerdane(QWidget* parent = nullptr);

  // A date outside the base's calendar becomes its first date.
  void DefinirDate(TDateTime date);
  void DefinirRepertoire(const std::string& dossier);
  void ChargerOptionsExport(const TProprietes* proprietes);
  void EnregistrerOptionsExport(TProprietes* proprietes) const;
  void AfficherStatutExport();

  // Exporter: the folder and the date as typed, each checked; a refusal
  // says why and keeps the window open.
  bool Valider();

  TDateTime Date() const { return date_; }
  const std::string& Repertoire() const { return repertoire_; }
  // The print definition's options, stored when Exporter closes the window.
  TProprietes* Proprietes = nullptr;

  TQLbsSkinDateEdit* SaisieDateDuJour = nullptr;
  QLineEdit* EditRepertoire = nullptr;
  QLabel* LabelTitre = nullptr;
  QLabel* LabelMessage = nullptr;
  TQLbsSkinButton* BtnValider = nullptr;
  TQLbsSkinButton* BtnAnnule = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TDateTime date_ = 0;
  std::string repertoire_;
};

// Shows the window over the print definition's options; true with the date
// and folder when the user chose to export.
bool ExecuterExportManuelVerdane(QWidget* parent, TDateTime& date, std::string& dossier);
// The Fichier menu's command: the window, then the export (with the groups
// it makes left to the user), or the reason it cannot run.
void CommandeExporterVersVerdane(QWidget* parent);

}  // namespace vt
