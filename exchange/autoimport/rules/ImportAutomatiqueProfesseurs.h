#pragma once
// The automatic import of teachers: each time the base is saved or closed,
// as its settings ask, a text file of teachers is read with the automatic
// catalogue's teacher columns and every line creates or updates a teacher.
// The driver below holds the settings and runs a preview or an import; the
// settings window is a view over it, and an unattended run uses it without
// any window.
//
//   TImportAutomatiqueProfesseurs import;
//   import.ChargerParametres(taches->ImportASCII());
//   import.InitialiserImport();
//   import.Importer(false, 0);
//
// A line finds its teacher by identifier, or by name, first name and code
// (case ignored), and updates it, or creates one; a line whose values
// contradict the teacher found is ignored. Its civility, family, sub-family,
// town and subjects are found or created on the way. Every change goes
// through the services, one call one transaction.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "domain/ParametresTaches.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ImportAuto_RS_Echange, "Import automatique des enseignants")
VT_TEXTE(ImportAuto_RS_FichierIllisible_S, "le fichier \"%s\" n'a pas pu être lu.")
VT_TEXTE(ImportAuto_RS_FichierVide_S, "le fichier \"%s\" est vide : aucun enseignant n'a été importé.")
VT_TEXTE(ImportAuto_RS_FichierPasTexte_S,
         "le fichier \"%s\" n'est pas un fichier texte lisible (UTF-8, UTF-16 avec sa marque ou Windows-1252) : aucun "
         "enseignant n'a été importé.")
VT_TEXTE(ImportAuto_RS_LectureArretee_SD,
         "la lecture du fichier \"%s\" s'est arrêtée à sa ligne %d, de plus d'un mégaoctet : les lignes suivantes "
         "n'ont pas été lues.")
VT_TEXTE(ImportAuto_RS_LignesRefusees_D, "%d ligne(s) refusée(s), les autres importées :")
VT_TEXTE(ImportAuto_RS_ProfesseurNonEnregistre, "L'enseignant n'a pas pu être enregistré")

inline constexpr const char* NomFormatImportAutoParDefaut = "DefautAuto.FIM";
// The lines a preview reads unless the whole file is asked for.
inline constexpr int32_t LignesApercuImportAuto = 30;
// The teachers' password column of the automatic kind.
inline constexpr int32_t ColonneMotDePasseAuto = 28;

// A teacher as the import compares and writes it.
struct TProfesseurImport {
  std::string Identifiant, Code, Nom, Prenom, NomJeuneFille, EMail, Adresse1, Adresse2, CodePostal, TelFixe,
      TelPortable, MotDePasse;
  uint32_t Civilite = 0, Lieu = 0;
  int32_t Apport = 0, MaxHeuresJour = 0, MaxHeuresSemaine = 0;
  TDateTime DateNaissance = 0;
};

// What the teacher import reads of the base and asks of the services, over
// what every import asks. A test refuses any call through its own; a call
// that raises counts as refused. A number 0 is "none" or "refused".
class TBaseImportProfesseurs : public TBaseImport {
 public:
  // Searches of the resource table, case ignored.
  virtual uint32_t ProfesseurParIdentifiant(const std::string& identifiant);
  virtual uint32_t ProfesseurParNomPrenomCode(const std::string& nom, const std::string& prenom,
                                              const std::string& code);
  virtual int32_t CompterHomonymes(const std::string& nom);
  virtual bool LireProfesseur(uint32_t professeur, TProfesseurImport& p);
  // The new teacher is marked shown in the lists.
  virtual uint32_t CreerProfesseur(const std::string& code, const std::string& nom, const std::string& prenom);
  // The whole record written in one call.
  virtual bool ModifierProfesseur(uint32_t professeur, const TProfesseurImport& p);
  // A teacher's subjects.
  virtual bool EnseigneMatiere(uint32_t professeur, uint32_t matiere);
  virtual bool AjouterMatiere(uint32_t professeur, uint32_t matiere);
  virtual bool ModifierIdentifiantMatiere(uint32_t matiere, const std::string& identifiant);
};
TBaseImportProfesseurs& BaseImportProfesseursParDefaut();

// What became of a line.
enum class TSortLigneProfesseur : uint8_t { Rejetee, Ignoree, Creee, Modifiee, Echec };

// The end of a teacher line in the import pass (the preview only marks a
// refused line), by what it gives: identifier, name, or both.
TSortLigneProfesseur FinDeLigneProfesseur(TExecutionImport& execution, TBaseImportProfesseurs& base);

// "<Family> Sub-family" or a sub-family alone: the teacher put into it, both
// found or created; true when the teacher joined it.
bool AppliquerFamilleProfesseur(TExecutionImport& execution, const std::string& expression, uint32_t professeur);
// The subjects of the three lists, found or created, added to the teacher;
// true when one was added.
bool AjouterMatieresImportees(TExecutionImport& execution, TBaseImportProfesseurs& base, uint32_t professeur);

// What the import asks of the program around it; each member may be empty.
struct TPortsImportAutomatique {
  // The registry's value "Format Import Automatique" under "Session", and
  // its change.
  std::function<std::string()> LireFormat;
  std::function<void(const std::string& chemin)> EcrireFormat;
  // Whether the session may import teachers' passwords (administrators).
  std::function<bool()> Administrateur;
  // The wait screen of a whole-file preview, its progress in hundredths of
  // the file read.
  TAttenteEchange Attente;
};
TPortsImportAutomatique& PortsImportAutomatique();

class TImportAutomatiqueProfesseurs {
 public:
  explicit TImportAutomatiqueProfesseurs(TListeDonneesImportExportVT& catalogue = ListeDonneesImportAuto(),
                                         TBaseImportProfesseurs* base = nullptr);
  ~TImportAutomatiqueProfesseurs();
  TImportAutomatiqueProfesseurs(const TImportAutomatiqueProfesseurs&) = delete;
  TImportAutomatiqueProfesseurs& operator=(const TImportAutomatiqueProfesseurs&) = delete;

  TListeDonneesImportExportVT& Catalogue;
  TParametresImportAutoASCII Parametres;
  std::string FichierFormat;
  bool FormatModifie = false;
  // 0 the file is read; 1 the clipboard.
  uint8_t Source = 0;

  TDonneeImportExport* Professeurs() const { return Catalogue.ChercherDonnee(DIE_ProfesseursAuto); }

  void ChargerParametres(const TParametresImportAutoASCII& parametres);
  // The teacher columns given their routines, the password column offered
  // to administrators only, the format file named by the registry or
  // "DefautAuto.FIM" beside the file loaded (every column in its default
  // place when there is none).
  void InitialiserImport();
  // False, the format as it was, when the file is no format (a text or a
  // picture chosen by mistake) or cannot be read or written.
  bool ChargerFormat(const std::string& chemin);
  bool SauverFormat(const std::string& chemin);

  // One run over the file: a preview of `lignes` lines (0 for all), whose
  // cells stay for the grid until the next run, or the import of every line.
  // False when nothing could be read.
  bool Importer(bool apercu, int32_t lignes);
  // Why the last run stopped before the file's end (the reader's error, a
  // file that could not be opened); empty when it read it all.
  std::string Echec;

  // The last preview: its run (cells), lines, columns, and whether more of
  // the file may follow.
  TExecutionImport* Apercu() const { return apercu_.get(); }
  int32_t LignesApercu = 0, ColonnesApercu = 0;
  bool SuiteApercu = false;
  // What the last import did.
  TCompteursImport Compteurs;
  int32_t ProfesseursCrees = 0, ProfesseursModifies = 0, LignesIgnorees = 0;
  uint8_t StatutLecture = 0;

 private:
  // The format file just loaded or saved: the import's own, with no change
  // pending, and named to the registry.
  void RetenirFormat(const std::string& chemin);

  TBaseImportProfesseurs* base_;
  std::unique_ptr<TExecutionImport> apercu_;
};

// The unattended run: only when the settings are active, set to this
// trigger (closing or saving) and their file exists. True when it ran; a
// run that failed is told (`SignalerEchecEchangeAutomatique`).
bool LancerImportAutomatique(const TParametresImportAutoASCII& parametres, TypeFrequenceImportExport declencheur,
                             TBaseImportProfesseurs* base = nullptr);
// Fills the teacher-import slot of the automatic exchanges.
void InstallerImportAutomatiqueProfesseurs();

}  // namespace vt
