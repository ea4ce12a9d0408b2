#pragma once
// The automatic export of the courses: each time the base is saved or
// closed, as its settings ask, the courses go to one file in a fixed folder,
// with the columns, order and options of the automatic catalogue's format
// file. The driver below holds one export's settings and runs it; the
// settings window shows and edits the same driver, and an unattended run uses
// it without any window.
//
//   TExportAutomatiqueCours exportCours;
//   exportCours.ChargerParametres(taches->ExportASCII());
//   exportCours.InitialiserExport();
//   exportCours.Exporter(nullptr, 0);

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "domain/ParametresTaches.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/files/LecteursChamps.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrExportFichierDejaOuvert, "Le fichier d'exportation ne peut pas être créé : il est peut-être ouvert dans un autre programme.")
VT_TEXTE(ExportAutoCours_RS_Echange, "Export automatique des cours")

inline constexpr const char* NomFichierExportAutoParDefaut = "EXPAUTO_CRS";
inline constexpr const char* NomFormatExportAutoParDefaut = "DefautAuto.FEX";

// The numbers of the courses' columns the export treats by name.
enum : int32_t {
  CEA_Numero = 1,
  CEA_Duree = 2,
  CEA_DureeAnnuelle = 3,
  CEA_CodeMatiere = 5,
  CEA_DateDebut = 7,
  CEA_DateFin = 8,
  CEA_HeureDebut = 11,
  CEA_HeureFin = 12,
  CEA_Professeur = 13,
  CEA_Salle = 15,
  CEA_CapValleyDiplome = 20,
  CEA_CapValleyOption = 22,
  CEA_PonderationT2 = 27,
  CEA_Site = 36,
  CEA_Etudiants = 38,
};

// What the export asks of the program around it; each member may be empty.
struct TPortsExportAutomatique {
  // The registry's value "Format Export Automatique" under "Session"
  // (the machine's read before the user's), and its change.
  std::function<std::string()> LireFormat;
  std::function<void(const std::string& chemin)> EcrireFormat;
  // The message box of the toolkit.
  std::function<void(const std::string& message)> Signaler;
  // The wait screen of a full preview.
  TAttenteEchange Attente;
};
TPortsExportAutomatique& PortsExportAutomatique();

// The name typed for the output file, kept US-ASCII and without the
// characters " * , . / : < > ? \ | ~; blank gives "EXPAUTO_CRS".
std::string FiltrerNomFichierExport(std::string_view nom);
// The output file: the folder (with "/" added when it lacks one: a folder
// given bare holds the file), the filtered name and ".DBF" for a dBase
// table, ".TXT" for text.
std::string FichierSortieExportAuto(const TParametresExportAutoASCII& parametres, bool dBase);

class TExportAutomatiqueCours {
 public:
  explicit TExportAutomatiqueCours(TListeDonneesImportExportVT& catalogue = ListeDonneesImportExportAuto());

  TListeDonneesImportExportVT& Catalogue;
  TParametresExportAutoASCII Parametres;
  std::string FichierFormat;
  bool FormatModifie = false;

  TDonneeImportExport* Cours() const { return Catalogue.ChercherDonnee(DIE_CoursAuto); }

  // The record copied, its name filtered ("EXPAUTO_CRS" for a blank one).
  void ChargerParametres(const TParametresExportAutoASCII& parametres);
  // The folder (the base's when the stored one does not exist), the format
  // file named by the registry or "DefautAuto.FEX" in the folder and loaded
  // when it exists, the columns offered by the base's settings, the Cap
  // Valley layout when its option is on.
  void InitialiserExport();
  // The columns the base and the options offer (students, second weighting,
  // Cap Valley, site); a column withdrawn leaves the export.
  void AppliquerDisponibilites();
  // The options and the eight columns of the Cap Valley layout.
  void AppliquerCapValley();
  // Loads or saves the format file; the registry then names it.
  // False, the format as it was, when the file is no format (a text or a
  // picture chosen by mistake) or cannot be read or written.
  bool ChargerFormat(const std::string& chemin);
  bool SauverFormat(const std::string& chemin);

  // Named by what is written: a format whose kind is not the stored
  // extension's (a change of kind left unsaved) never puts text under ".DBF".
  std::string FichierSortie() const { return FichierSortieExportAuto(Parametres, Catalogue.TypeFormat == 0); }
  // The separator the lines are written with: none unless the format is
  // text with a separator, a tab for the Cap Valley layout.
  std::string Separateur() const;

  // One export into the file, or, with a preview, into its lines (a dBase
  // format previewed as text with its heading); `limite` lines at most, 0
  // for all. False when the file could not be written (said through the
  // port; the former file is kept).
  bool Exporter(TApercuExport* apercu, int32_t limite);
};

// The unattended run: only when the settings are active, set to this
// trigger (closing or saving) and their folder exists. True when the file
// was written; a run that failed is told (`SignalerEchecEchangeAutomatique`).
bool LancerExportAutomatique(const TParametresExportAutoASCII& parametres, TypeFrequenceImportExport declencheur);
// Fills the course-export slot of the automatic exchanges.
void InstallerExportAutomatiqueCours();

}  // namespace vt
