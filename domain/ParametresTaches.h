#pragma once
// The scheduled tasks of a base ("PT"): the automatic SQL, school-management
// and text exports, the automatic text import, the backup and the archiving
// made by a base server, and the automatic backup of the single-user
// edition. The set only keeps these settings; the schedulers read them.
//
// Stored after the set's name, groups separated by canaries:
//   school-management export | canary | server backup | canary |
//   server archive | canary | text export, text import, automatic backup,
//   SQL export.
// A group that an older file lacks keeps the value it had (see LireNom).
//
// Each record but the automatic backup changes as a whole through its
// setter, which journals one command of its kind carrying only the values
// that changed, under short names ("AC", "REP" ...). The automatic backup is
// a machine-local matter: its changes mark the session modified and are
// never journalled.

#include <cstdint>
#include <string>

#include "database/bases/ParametresBase.h"
#include "services/contrats/TypesTaches.h"
#include "database/formats/StructuresSQL.h"
#include "foundation/calendar/Dates.h"
#include "foundation/services/OptionsWrapper.h"

namespace vt {

inline constexpr const char* NomParametresTaches = "PT";

VT_TEXTE(ParametresTaches_EcrArchivageEtSauvegardeRepSauvegarde, "Sauvegardes")
VT_TEXTE(ParametresTaches_EcrArchivageEtSauvegardeRepArchive, "Archives")
VT_TEXTE(ParametresTaches_NomAvecSeparateur_S, "Le nom de fichier \"%s\" ne doit pas contenir de séparateur de dossiers")
VT_TEXTE(ParametresTaches_DossierInexistant_S, "Le dossier \"%s\" n'existe pas")


// When a scheduled import or export runs, the same four fields in each of
// them and in this order: whether it is on, what starts it, the hour of a
// fixed-hour run and the interval of a regular one.
#define VT_CHAMPS_PLANIFICATION                         \
  bool Actif = false;                                   \
  TypeFrequenceImportExport Frequence = FE_Fermeture;   \
  TDateTime Heure = 0;                                  \
  int32_t Intervalle = 0;

struct TParametresExportAutoSQL {
  std::string Repertoire;
  VT_CHAMPS_PLANIFICATION
  TypeFormatSpecifiqueSQL Format = FSSQL_Aucun;
  std::string NomFichier;
};

struct TParametresExportAutoVerdane {
  std::string Repertoire;
  VT_CHAMPS_PLANIFICATION
  TypeGestionGroupeExportVersVerdane GestionGroupe = GGEP_ConservationDansListeGroupe;
};

struct TParametresExportAutoASCII {
  std::string Repertoire;
  std::string NomFichier;
  std::string Extension;
  VT_CHAMPS_PLANIFICATION
};

struct TParametresImportAutoASCII {
  std::string Repertoire;
  VT_CHAMPS_PLANIFICATION
};

struct TypeParametresSauvegarde {
  bool Active = false;
  uint32_t Frequence = 0;  // hours between two backups
  std::string Repertoire;
  TDateTime DateProchaine = 0;
};

struct TypeParametresArchivage {
  bool Active = false;
  bool AvecFichierExterne = false;
  TDateTime Heure = 0;  // hour of the day
  uint32_t NombreArchives = 0;
  std::string Repertoire;
  TDateTime DateProchaine = 0;
};

struct TypeSauvegardeAutomatique {
  bool Active = false;
  std::string Repertoire;
  uint32_t Frequence = 0;  // index into HeuresFrequenceSauvegarde
  TDateTime DateProchaine = 0;
};

class TParametresParametresTaches : public TParametresBaseVT {
  VT_CLASSE(TParametresParametresTaches, TParametresBaseVT)
 public:
  explicit TParametresParametresTaches(TNetBase* base);

  void Initialiser() override;
  // The defaults of the server backup and archive, and of the automatic
  // backup, that follow from the base file's name (also used when a new
  // base is created under its chosen name).
  void InitialiserSauvegardeEtArchivage(const std::string& nomFichierBase);
  void InitialiserSauvegardeAutomatique(const std::string& nomFichierBase);

  void EcrireNom(IFormatter* formateur) override;
  void LireNom(IFormatter* formateur) override;
  // The groups one by one, as the reader of older files calls them.
  void LireExportVerdane(IFormatter* formateur);
  void LireSauvegardeServeur(IFormatter* formateur);
  void LireArchivageServeur(IFormatter* formateur);
  void LireSauvegardeAutomatique(IFormatter* formateur);

  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;
  bool StructureSQL(TStructureTable& structure) override;
  void RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;

  // Journalled setters (kinds 5, 0, 3, 4, 1 and 2). Dates within a
  // millisecond of the stored one are no change.
  void ModifierExportSQL(const TParametresExportAutoSQL& valeur);
  void ModifierExportVerdane(const TParametresExportAutoVerdane& valeur);
  void ModifierExportASCII(const TParametresExportAutoASCII& valeur);
  void ModifierImportASCII(const TParametresImportAutoASCII& valeur);
  void ModifierSauvegardeServeur(const TypeParametresSauvegarde& valeur);
  void ModifierArchivageServeur(const TypeParametresArchivage& valeur);
  // The automatic backup: not journalled.
  void ModifierSauvegardeAutomatiqueActive(bool active);
  void ModifierRepertoireSauvegardeAutomatique(const std::string& repertoire);
  void ModifierFrequenceSauvegardeAutomatique(uint32_t index);
  void ModifierDateProchaineSauvegardeAutomatique(TDateTime date);

  // Hours between two automatic backups for a frequency index (1 for an
  // unknown index).
  static uint32_t HeuresFrequenceSauvegarde(uint32_t index);

  const TParametresExportAutoSQL& ExportSQL() const noexcept { return exportSQL_; }
  const TParametresExportAutoVerdane& ExportVerdane() const noexcept { return exportVerdane_; }
  const TParametresExportAutoASCII& ExportASCII() const noexcept { return exportASCII_; }
  const TParametresImportAutoASCII& ImportASCII() const noexcept { return importASCII_; }
  const TypeParametresSauvegarde& SauvegardeServeur() const noexcept { return sauvegarde_; }
  const TypeParametresArchivage& ArchivageServeur() const noexcept { return archivage_; }
  const TypeSauvegardeAutomatique& SauvegardeAutomatique() const noexcept { return sauvegardeAuto_; }

 private:
  template <class T>
  void ModifierChamp(T& champ, const T& valeur);

  TParametresExportAutoSQL exportSQL_;
  TParametresExportAutoVerdane exportVerdane_;
  TParametresExportAutoASCII exportASCII_;
  TParametresImportAutoASCII importASCII_;
  TypeParametresSauvegarde sauvegarde_;
  TypeParametresArchivage archivage_;
  TypeSauvegardeAutomatique sauvegardeAuto_;
};

// Whether a record holds the same values as another, by the setters' rule
// (dates within a millisecond are equal); ValeursModifiees gives the named
// values a setter journals for the change from ancien to nouveau.
// Defined for the six task records.
template <class T>
int32_t ValeursModifiees(const T& ancien, const T& nouveau, TDictionnaireParametres& valeurs);
template <class T>
bool MemesValeurs(const T& a, const T& b);

// The task parameters of a base; nil when it has none.
TParametresParametresTaches* ParametresTachesDe(TNetBase* base);

// The names of the enumerations' values, as the SQL row shows them.
const char* NomFrequenceImportExport(TypeFrequenceImportExport frequence);
const char* NomGestionGroupe(TypeGestionGroupeExportVersVerdane gestion);
const char* NomFormatSQL(TypeFormatSpecifiqueSQL format);

// The full name of an export's file: its folder and its name joined. The
// folder must exist and the name must be a bare name (no folder separator,
// not "." or ".."), so that a setting can never send an export elsewhere.
// A refusal raises an Exception with the reason.
void VerifierDossierEtNomExport(const std::string& repertoire, const std::string& nomFichier);
std::string CheminFichierExport(const std::string& repertoire, const std::string& nomFichier);

// The program-wide debug options ("Options VT Debug").
struct TOptionsDebug {
  bool NumeroCoursDansColonne = false;
  bool NumeroCoursDansBloc = false;
  bool NumeroCoursDansFicheCours = false;
  bool SauvegardeEnMinutes = false;
  bool NouveauCalculateurPermutationsEtCreationManuelle = true;
  int32_t LimiteNbMessagesNouveauCalculateur = 0;
  bool NumeroMemoCours = false;
};
TOptionsDebug& OptionsDebug();

class TOptionsWrapperDebug : public TOptionsWrapper {
  VT_CLASSE(TOptionsWrapperDebug, TOptionsWrapper)
 public:
  TOptionsWrapperDebug() : TOptionsWrapper("Options VT Debug") {}
  void Declarer(bool appliquer) override;
};

// The developer-mode start: the first three options on, a limit of 2, the
// memo number as given, then the saved options loaded.
void DemarrerOptionsDebugDeveloppeur(bool numeroMemoCours);

// The task parameters join the product base.
void EnregistrerParametresTaches();

}  // namespace vt
