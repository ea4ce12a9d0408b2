#pragma once
// The change of the export status towards Verdane of the sheet's courses:
// the chooser of the status, the confirmation over the active period, the
// course service, the report of the courses left unchanged. The course list
// reaches it through ModificationsColonnesCours().StatutExport (its status
// cell, and the course menu's entry).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/values/TableauxDynamiques.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(SupAffSelectionnerStatusExportVerdane, "Statut d'exportation vers Verdane")
VT_TEXTE(SupAffStatusExportVerdaneSelService, "Exporter pour les services uniquement")
VT_TEXTE(SupAffStatusExportVerdaneSelKVD, "Exporter avec l'emploi du temps")
VT_TEXTE(SupAffStatusExportVerdanePasExporter, "Ne pas exporter")
VT_TEXTE(SupAffStatusExportVerdanePeriodeActive, "Période active :")
VT_TEXTE(SupAffStatusExportVerdaneLeStatutNePeutEtre,
         "Le statut d'exportation ne peut pas être modifié sur une partie de l'année seulement.")
VT_TEXTE(SupAffStatusExportVerdaneConfirmezModificationToutesPeriodesDuCours,
         "Confirmez-vous la modification sur toutes les périodes du cours ?")
VT_TEXTE(SupAffStatusExportVerdaneConfirmezModificationToutesPeriodesDesCours,
         "Confirmez-vous la modification sur toutes les périodes des cours ?")
VT_TEXTE(SupAffStatusExportVerdaneConfirmationModication,
         "Voulez-vous modifier le statut d'exportation des cours sélectionnés ?")
VT_TEXTE(SupAffStatusExportVerdaneAucunCoursModifie, "Aucun cours n'a été modifié.")
VT_TEXTE(SupAffStatusExportVerdaneDesCoursPasModifies, "Des cours n'ont pas été modifiés")

// What the action asks of the program; InstallerStatusExportVerdane fills
// every member, the tests replace them.
struct TActionsStatusExportVerdane {
  // The sheet's courses, without the sons whose father is among them.
  std::function<TCardinalDynArray()> CoursFiche;
  // The status of a course (SVD_ExporterSeulementNotation for none).
  std::function<TypeStatusExportationVerdane(uint32_t cours)> Status;
  // The weeks of a course and the display's active period, bits 1 to 52.
  std::function<uint64_t(uint32_t cours)> Semaines;
  std::function<uint64_t()> PeriodeActive;
  // false when the chooser is cancelled or closed without a row.
  std::function<bool(TypeStatusExportationVerdane& status)> Choisir;
  // Yes or no; toujours: the box is shown whatever the user's settings.
  std::function<bool(const std::string& titre, const std::string& message, bool toujours)> Confirmer;
  std::function<void(const std::string& message)> Informer;
  // The course service; false when the call itself failed. nombre: the
  // courses changed.
  std::function<bool(const TCardinalDynArray& cours, TypeStatusExportationVerdane status, uint32_t& nombre)> Modifier;
  // After a change asked from the menu (the base marked modified, the list
  // refreshed and sorted again), then in every case the courses' displays.
  std::function<void()> Conclure;
  std::function<void(const TCardinalDynArray& cours)> ActualiserAffichages;
  // The week text of a period ("DomaineEnTexte").
  std::function<std::string(uint64_t semaines)> TexteSemaines;
};
TActionsStatusExportVerdane& ActionsStatusExportVerdane();

// The action: from the list's status cell (depuisListe) or the course menu.
// True when some course changed.
bool ModifierStatusExportVerdane(bool depuisListe);
// The chooser: the selection window with the three statuses and their
// pictures, over the widget that has the focus (the course list).
bool ChoisirStatusExportVerdane(TypeStatusExportationVerdane& status);
// Fills the actions and the course list's port.
void InstallerStatusExportVerdane();

}  // namespace vt
