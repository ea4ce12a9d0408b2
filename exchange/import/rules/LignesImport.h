#pragma once
// What every kind of the manual import shares: the run with its counters and
// the refusal of a line, the notations inside a field (families, brackets,
// lists) and the small find-or-create operations over the base.
//
//   auto execution = TExecutionImport::Ouvrir(false);   // nullptr: a run is open
//   execution->Lier(lecteur);                            // start of run and of line
//   lecteur.ImporterTexte(texte, 0);                     // the kind's end of line
//
// Every creation and change goes through the services, one call one
// transaction (a course line's, all of them in one: see ImportCours.h):
// nothing of a run is undone as a whole, and the data a line creates are
// found by the lines after it.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "exchange/importchecks/ImportEnCours.h"
#include "foundation/text/Textes.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

VT_TEXTE(EcrImportFamilleNonDesigne, "Non désignée")
// The refusal of a line of any resource kind that names nothing.
VT_TEXTE(EcrImportNomRessourceIdentVide, "Le nom et l'identifiant sont vides")

// A line ignored for a contradiction with the base, where its kind names no
// closer reason.
VT_TEXTE(EcrImportErreurLigneContredit, "La ligne contredit les données existantes")

// The lines a run refused, by reason in the order the reasons came, each
// reason's lines as runs of consecutive numbers (the file's line numbers).
// A file refused on every line keeps a few runs, not a number a line; past
// the runs kept, the lines are only counted.
class TLignesRefusees {
 public:
  struct TRaison {
    std::string Texte;
    std::vector<std::pair<uint32_t, uint32_t>> Plages;
    uint32_t Lignes = 0;
    // Lines counted whose runs were not kept.
    uint32_t NonGardees = 0;
  };
  static constexpr size_t PlagesGardees = 1000;
  void Ajouter(uint32_t ligne, const std::string& raison);
  const std::vector<TRaison>& Raisons() const noexcept { return raisons_; }
  bool Vide() const noexcept { return raisons_.empty(); }

 private:
  std::vector<TRaison> raisons_;
  size_t derniere_ = 0;
};

// The counts a run reports (the kinds pass them to the end report in their
// own order); a line undone whole takes its counts back with it.
struct TNombresImport {
  int32_t LignesIgnorees = 0;
  int32_t MatieresCreees = 0, MatieresModifiees = 0;
  int32_t ProfesseursCrees = 0, ProfesseursModifies = 0;
  int32_t ElevesCrees = 0, ElevesModifies = 0;
  int32_t GroupesCrees = 0, GroupesModifies = 0;
  int32_t DiplomesModifies = 0, PartiesModifiees = 0;
  int32_t SallesCreees = 0, SallesModifiees = 0;
  int32_t CoursCrees = 0;
  int32_t ClassesCreees = 0, TDsCrees = 0, OptionsCreees = 0, PartitionsCreees = 0;
  int32_t HomonymesCrees = 0;
  int32_t CivilitesCreees = 0, PaysCrees = 0, LieuxCrees = 0, ModalitesCreees = 0;
  int32_t FamillesCreees = 0, SousFamillesCreees = 0;
  int32_t SitesCrees = 0, TypologiesCreees = 0, PonderationsCreees = 0;
  int32_t LiensComposantesCrees = 0, LiensPartiesCrees = 0;
  int32_t ModulesCrees = 0, CursusCrees = 0, CursusIgnores = 0;
  int32_t NumerosNationauxIgnores = 0;
  int32_t CalendriersCrees = 0, CalendriersModifies = 0;
};
struct TCompteursImport : TNombresImport {
  // Each counted once however many lines name it.
  std::set<uint32_t> CursusMisAJour, ModulesMisAJour;
  // Every line ignored, with why (the report names them).
  TLignesRefusees Refus;
};

// A subject as the import compares it.
struct TMatiereImport {
  std::string Code, Libelle, LibelleLong, Identifiant;
  int32_t MaxHeuresJour = 0, MaxHeuresSemaine = 0, Coefficient = 0;
};

// What the import reads of the base and asks of the services. The program's
// answers go to the tables and the service contracts; a test can refuse any
// of them. A number 0 is "none" or "refused".
class TBaseImport {
 public:
  virtual ~TBaseImport() = default;
  // Subjects.
  virtual uint32_t MatiereParIdentifiant(const std::string& identifiant);
  // Whether some subject has the label, case ignored.
  virtual bool ExisteMatiereDeLibelle(const std::string& libelle);
  virtual uint32_t MatiereParCodeEtLibelle(const std::string& code, const std::string& libelle);
  virtual bool LireMatiere(uint32_t matiere, TMatiereImport& m);
  // Shown at once in the subjects' current extraction.
  virtual uint32_t CreerMatiere(const std::string& code, const std::string& libelle);
  virtual bool ModifierChampsImportation(uint32_t matiere, const TMatiereImport& m);
  virtual bool ModifierCoefficient(uint32_t matiere, int32_t coefficient);
  // Whether the apprenticeship centre is active (coefficients taken).
  virtual bool CentreApprentissageActif();
  // Families.
  virtual uint32_t FamilleDeNom(const std::string& nom);
  virtual bool FamilleDuGenre(uint32_t famille, TypeGenreFamilles genre);
  virtual bool AjouterGenreFamille(uint32_t famille, TypeGenreFamilles genre);
  virtual uint32_t CreerFamille(const std::string& nom, TypeGenreFamilles genre);
  virtual uint32_t SousFamilleDeNom(uint32_t famille, const std::string& nom);
  virtual uint32_t CreerSousFamille(uint32_t famille, const std::string& nom);
  // Whether the element was not already in the sub-family and now is.
  virtual bool LierSousFamille(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre);
  // Cursus, modules, typologies.
  virtual uint32_t ModuleDeNomEtCode(const std::string& nom, const std::string& code);
  virtual uint32_t CreerModule(const std::string& nom, const std::string& code);
  virtual uint32_t CursusDeNomEtCode(const std::string& nom, const std::string& code);
  virtual uint32_t CreerCursus(const std::string& nom, const std::string& code);
  // 0 when none has the name; `utilisable` false for a typology without structure.
  virtual uint32_t TypologieDeNom(const std::string& nom, bool& utilisable);
  virtual uint32_t CreerTypologie(const std::string& nom);
  virtual bool AjouterModuleAuCursus(uint32_t cursus, uint32_t module);
  virtual bool AjouterApport(int32_t duree, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                             uint32_t typologie);
  // Civilities and places (towns, birthplaces) by name; `exacte` compares
  // the case too, otherwise the index's case-blind order decides.
  virtual uint32_t CiviliteDeNom(const std::string& nom, bool exacte);
  virtual uint32_t CreerCivilite(const std::string& nom);
  virtual std::string NomCivilite(uint32_t civilite);
  virtual uint32_t LieuDeLibelle(const std::string& libelle, bool exacte);
  virtual uint32_t CreerLieu(const std::string& libelle, uint32_t pays);
  virtual std::string LibelleLieu(uint32_t lieu);
};
TBaseImport& BaseImportParDefaut();

// A civility (at most 5 characters) or a place (30) found by its name, else
// created, `creees` counting a creation; 0 when neither. The manual import
// matches names whatever their case and gives a new place the default
// country; the automatic teacher import wants the exact name and no
// country. A call that raises counts as refused.
uint32_t ChercherOuCreerCivilite(TBaseImport& base, const std::string& nom, bool exacte, int32_t* creees);
uint32_t ChercherOuCreerLieu(TBaseImport& base, const std::string& libelle, bool exacte, uint32_t pays,
                             int32_t* crees);

// One run of the manual import: the line values and the preview cells of
// the field routines' run (TImportEnCours), the counters, the line's error
// and the base it works on. A second run at the same time is refused.
class TExecutionImport {
 public:
  // nullptr while another run is open.
  static std::unique_ptr<TExecutionImport> Ouvrir(bool modeLecture, TBaseImport* base = nullptr);
  static TExecutionImport* Courante() noexcept;
  ~TExecutionImport();
  TExecutionImport(const TExecutionImport&) = delete;
  TExecutionImport& operator=(const TExecutionImport&) = delete;

  // The reader's start of run (counters to 0) and start of line (values
  // reset, error cleared); former handlers are called first.
  void Lier(TKvdFichierImport& lecteur);
  void DebutImport();
  void DebutDeLigne();

  // The line refused for that reason: one more ignored line; in the
  // preview every cell of the line says why.
  void RefuserLigne(const TChaineRessource& raison);
  // A line found that contradicts the base or that the base refused:
  // ignored, its reason kept for the report (not shown in the preview,
  // which does not ask the base).
  void IgnorerLigne(const TChaineRessource& raison = EcrImportErreurLigneContredit);

  bool Apercu() const noexcept { return run_->ModeLecture; }
  TImportEnCours& Run() noexcept { return *run_; }
  TLigneImport& Ligne() noexcept { return run_->Ligne; }
  TBaseImport& Base() noexcept { return *base_; }

  TCompteursImport Compteurs;
  bool ErreurLigne = false;
  std::string TexteErreurLigne;

  // The family column applied to an element of that genre; answers whether
  // a link was made.
  bool AppliquerFamilles(const std::string& colonne, uint32_t element, TypeGenreFamilles genre);
  // Find or create, each creation counted; 0 when refused.
  uint32_t ChercherOuCreerFamille(const std::string& nom, TypeGenreFamilles genre);
  uint32_t ChercherOuCreerSousFamille(uint32_t famille, const std::string& nom, TypeGenreFamilles genre);
  uint32_t ChercherOuCreerModule(const std::string& nom, const std::string& code);
  uint32_t ChercherOuCreerCursus(const std::string& nom, const std::string& code);
  // The name of the default typologies in the user's language read as theirs.
  uint32_t ChercherOuCreerTypologie(const std::string& nom);

 private:
  TExecutionImport(std::unique_ptr<TImportEnCours> run, TBaseImport* base);
  std::unique_ptr<TImportEnCours> run_;
  TBaseImport* base_;
};

// ---- Notations inside a field ----

// One item of a family column: "<Family> Sub-family" or a sub-family alone
// (its family unnamed).
struct TElementFamille {
  std::string Famille;  // empty: the family "not designated"
  std::string SousFamille;
  bool FamilleNommee = false;
};
// Items split at commas; a plain item is kept whole, spaces included.
std::vector<TElementFamille> DecouperFamilles(std::string_view colonne);

// "<A> <B> C", "<A> C" or "C": the parts trimmed, `crochets` the number of
// bracketed parts (2, 1 or 0).
struct TCrochets {
  std::string A, B, C;
  int32_t crochets = 0;
};
TCrochets DecouperCrochets(std::string_view texte);
// The course's diploma field: "[G]" names a group; its name without brackets.
bool EstGroupeEntreCrochets(std::string_view texte, std::string& groupe);

// Items separated by ";", ",", "+" or "&", each trimmed.
std::vector<std::string> DecouperListe(std::string_view texte);
// Walks name, code and identifier lists side by side until all are done.
struct TTripletListe {
  std::string Nom, Code, Identifiant;
};
std::vector<TTripletListe> ListesEnParallele(std::string_view noms, std::string_view codes,
                                             std::string_view identifiants);

// Makes current the resource of that genre with the code, name and first
// name; a line that gives no code names it by name and first name alone.
bool ChercherRessourceNommee(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                             const std::string& prenom);

// Texts compared as the base compares names: case ignored.
bool MemeNom(std::string_view a, std::string_view b);

}  // namespace vt
