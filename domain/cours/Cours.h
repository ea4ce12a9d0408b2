#pragma once
// The course table "COURS": one article per course. A course is a subject
// taught for a duration to a set of resources (through the course relations)
// during a set of weeks, at one place of the week or not placed yet.
//
// Two forms of a course: the stored record (166 bytes, the base file's and
// the journal's, references as IDENTs) and the memory record (references as
// article numbers, with view flags, working zones and the local-course mark
// that exist in memory only). Older files are read by reader classes of
// their own layouts, chosen from the file's version.
//
// Every course written inside a user operation is stamped with the
// operation's kind, the logged-in user and the time, unless stamping is
// suspended. What the course table must tell the layers above it (screens,
// grids, visibility) goes through the hooks below, which they fill.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/users/Utilisateurs.h"
#include "data/commun/DeclarationTable.h"
#include "data/cours/EnregistrementCours.h"
#include "database/formats/NetXiVT.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(SupCours_RS_ProprietaireVide, "Propriètaire du cours vide")
VT_TEXTE(SupCours_RS_DeserialiserCours, "Deserialiser TNetCours")
VT_TEXTE(SupCours_RS_CoursLocal, "Cours local")
VT_TEXTE(SupCours_RS_TypologieInaccessible, "Impossible d'accèder au type no = ")
VT_TEXTE(SupCours_RS_MemoInaccessible, "Impossible d'accèder au mémo cours n° = ")
VT_TEXTE(SupCours_RS_EtatIncorrect, "Problème avec l'état du cours n° = ")
VT_TEXTE(SupCours_RS_RespecterPausesDifferent, "Problème avec du RespecterPauses différent du père")
VT_TEXTE(SupCours_RS_PlaceHorsSemaine_DDD, "Cours IDENT = %d : place %d hors de la semaine (%d places)")
VT_TEXTE(SupCours_RS_GrilleIncorrecte, "Grille horaire incorrecte : les cours ne sont pas convertis")

// The names of the values; an empty text out of range. The state and
// failure-reason texts ignore the value's top bit.
std::string TexteParenteCours(uint8_t valeur);
std::string TexteEtatCours(uint8_t valeur);
std::string TexteFractionnement(uint8_t valeur);
std::string TexteRaisonEchec(uint8_t valeur);
std::string TexteStatusExportationVerdane(uint8_t valeur);
std::string TexteCompactabilite(uint8_t valeur);
// The names of the bits set (bits 0 to 2), in value order, joined by ", ".
std::string TexteEnsembleCompactabilite(uint8_t ensemble);
std::string TexteProtectionAccesCours(uint8_t valeur);

// ---- The time grid a course place is read in -----------------------------------------

// Places per day, places per hour and the weekday of each working-day index
// (0 Monday .. 6 Sunday), as the time parameters hold them.
struct TypeGrilleCours {
  // Monday to Friday.
  static std::vector<uint8_t> CinqJours() {
    std::vector<uint8_t> jours(5);
    for (uint8_t j = 0; j < 5; ++j) jours[j] = j;
    return jours;
  }
  uint32_t placesParJour = 20;
  uint32_t placesParHeure = 2;
  std::vector<uint8_t> joursOuvres = CinqJours();

  // A grid places can be computed on: at least one place per day, one per
  // hour and one working day, no weekday twice, and a week that fits 32 bits.
  bool Valide() const;
  // Working days x places per day: the place meaning "not placed".
  uint32_t NombrePlaces() const noexcept { return uint32_t(joursOuvres.size()) * placesParJour; }
  // The rank of a weekday among the working days, -1 when it is not one.
  int32_t RangJourOuvre(uint8_t jour) const noexcept;
  bool operator==(const TypeGrilleCours&) const = default;
};

// The grid of the open base, and the grid it is converted from, as the
// time grid holds them (days numbered from Monday 0).
TypeGrilleCours GrilleCoursCourante();
TypeGrilleCours GrilleCoursAncienne();

// What the position map keeps of a course read while the grid was converted.
struct TypePositionCoursConvertie {
  uint32_t place = 0;
  uint8_t etat = 0;
  TypeDomaineHebdomadaire domaine;
};

// Converts the duration, place and state of a course from the file's grid to
// the current one (both checked valid), in 64-bit arithmetic. Answers the
// place the course takes back after every table is read; the record itself
// is left not placed (the current grid's number of places).
TypePositionCoursConvertie ConvertirCoursSelonGrille(TypeCoursXi& cours, const TypeGrilleCours& fichier,
                                                 const TypeGrilleCours& courante);

// ---- Hooks filled by the layers above -------------------------------------------------

class TNetCours;

struct TypeCrochetsCours {
  // The period flag of the course just read (displayed period); true when unset.
  std::function<bool(const TypeCoursXi&)> CoursVisibleSurDomaine;
  // The filter flag of the course (of its family) recomputed and rewritten.
  std::function<void(TNetCours&, uint32_t numero)> ActualiserFiltre;
  // The resources of the course queued for refreshing.
  std::function<void(TNetCours&, uint32_t numero)> RafraichirRessourcesDuCours;
  // The timetable grids on screen refreshed.
  std::function<void()> RafraichirGrilles;
  // A course changed by a replayed command: the family's extraction flag set
  // (son courses) and the course added to the courses changed outside the screens.
  std::function<void(TNetCours&, uint32_t numero)> CoursModifieHorsEcrans;
  // The time grid of the base; the time grid's when unset.
  std::function<TypeGrilleCours(TNetBase*)> GrilleCourante;
  // The site of a new course (the undefined site: 0 when unset).
  std::function<uint32_t()> SiteParDefautCours;
  // Whether the memo of that number can be read; true when unset.
  std::function<bool(uint32_t memo)> MemoExiste;
  // The typology of the course set to the default one through the course
  // service; false when unset.
  std::function<bool(uint32_t cours, uint32_t typologie)> ModifierTypologieParService;
};
TypeCrochetsCours& CrochetsCours();

// ---- The table -------------------------------------------------------------------------

// The tables a course refers to, by data-object name.
inline constexpr const char* NomTableMatieres = "MATIERE";
inline constexpr const char* NomTablePonderations = "PONDERATION";
inline constexpr const char* NomTableTypologies = "TYPOLOGIECOURS";
inline constexpr const char* NomTableRegroupements = "REGROUPEMENTCOURS";
inline constexpr const char* NomTableMemos = "MEMOCOURS";
inline constexpr const char* NomTableSites = "SITE";

class TNetCours : public TNetXiVT {
  VT_TABLE_XI(TNetCours, TypeCoursStocke, TypeCoursXi, 10)
 public:
  TNetCours(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi);

  // The reader of the file's version: before 4.0.99, before 6.0.99, current.
  static const TClasseNetXi& Table(const TypeVersion& version);

  // The verifiers attached again after the emptying.
  void Vider() override;
  // The users resolved while reading are forgotten.
  void ApresLecture() override;


  // Stamped before the inherited creation or modification (unless suspended).
  IPtr<IResultat> CreerArticle(void* xi, uint32_t& numero) override;
  IPtr<IResultat> ModifierArticle(uint32_t numero, const void* xi) override;
  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  void ApresModification(uint8_t genre, uint32_t numero) override;
  void ApresModificationExterne(uint8_t genre, uint32_t numero) override;
  // A replayed change keeps the extraction the course already had.
  IPtr<IResultat> AppliquerCommande(const void* octets, uint8_t genre, uint32_t ident) override;
  // The course rewritten unchanged so that what depends on it follows
  // (MarquerCoursModifie: only inside a user operation).
  void RafraichirCours(uint32_t numero);
  // A course rewritten by a placement. When the stored record and `xi`
  // differ only in what a placement changes, the filter flag, which is
  // worked out from none of it, stays as it stands instead of being worked
  // out again at every write of the course; the grids are refreshed still.
  IPtr<IResultat> ModifierPlacement(uint32_t numero, const TypeCoursXi& xi);
  // The filter flag of the next course created left to its creator, who
  // makes its relations first: TerminerFiltreDiffere(faire) works it out
  // when `faire` (no relation was created, whose stamp would have worked it
  // out again) and stops deferring. Worked out at the creation, it would
  // be worked out again at the first stamp, and only the last one's stays.
  void DiffererFiltreCreation() noexcept {
    filtreADifferer_ = true;
    filtreDiffere_ = 0;
  }
  void TerminerFiltreDiffere(bool faire);
  void DebutEtatBase(uint8_t etat) override;
  void FinEtatBase(uint8_t etat) override;


  // The current operation: the kind of the outermost user operation in
  // progress, 0 when none.
  uint8_t OperationCourante = 0;
  bool PrendreOperation(uint8_t genre) noexcept;
  void RendreOperation(uint8_t genre, bool pris) noexcept;

  // The grid of the file being read when it differs from the current one:
  // each course read is converted, its place kept in the position map.
  void DefinirConversionGrille(const TypeGrilleCours& fichier);
  void TerminerConversionGrille();
  bool ConversionGrilleEnCours() const noexcept { return conversion_; }
  bool LirePositionAvantConversion(uint32_t ident, TypePositionCoursConvertie& infos) const;

  TypeCoursXi& Courant() const { return *static_cast<TypeCoursXi*>(Xi()); }
  // The current grid's number of places (not placed).
  uint32_t NombrePlaces() const;

 protected:
  // The fields common to every reader after the layout's own: extraction
  // flag, view flags, local mark, bound of the place, grid conversion.
  IPtr<IResultat> TerminerLecture(TypeCoursXi& cours, uint8_t genre, IPtr<IResultat> erreur);
  // A user reference from its stored name; whether the name is empty.
  void AffecterUtilisateur(TypeReferenceUtilisateur& reference, const TypeLoginCrypte& nom, bool* vide);
  // The owner from a name in clear; an empty one gives the error and "SPR".
  void AffecterProprietaire(TypeCoursXi& cours, const TypeLoginCrypte& nom, IPtr<IResultat>& erreur);
  TNetXi* TableReferencee(const char* nom) const;
  // The default weighting and typology of the base (0 when none), found once
  // per read.
  uint32_t PonderationParDefaut();
  uint32_t TypologieParDefaut();
  uint32_t ReferenceDepuisIdent(const char* table, uint32_t ident, bool zeroManquant, uint32_t defaut,
                                bool utiliserDefaut, IPtr<IResultat>& erreur);
  uint32_t ReferenceDepuisPosition(const char* table, uint32_t position, bool zeroManquant, uint32_t defaut,
                                   bool tolerant);
  // The conversion of a record of the two older layouts (defined by the unit).
  template <class Stocke>
  IPtr<IResultat> LireCoursAncien(const void* stocke, void* xi, uint8_t genre);

 private:
  TypeGrilleCours grilleFichier_;
  TypeGrilleCours grilleCourante_;
  bool conversion_ = false;
  bool rejeu_ = false;
  bool conversionValide_ = false;
  std::unordered_map<uint32_t, TypePositionCoursConvertie> positions_;
  int64_t ponderationDefaut_ = -1, typologieDefaut_ = -1;
  std::unordered_map<std::string, uint32_t> utilisateursLus_;  // login in clear -> user number
  // The next creation leaves its filter flag; the course created that left it.
  bool filtreADifferer_ = false;
  uint32_t filtreDiffere_ = 0;
  // The course whose next change keeps its filter flag (ModifierPlacement).
  uint32_t filtreGarde_ = 0;

  // The course's filter flag worked out, then the grids refreshed.
  void ActualiserFiltreEtGrilles(uint32_t numero, bool filtre);
};

VT_CLASSE_LECTEUR_ANCIEN(TNetCoursAvant4_0_99, TNetCours, sizeof(TypeCoursStockeAvant4_0_99))

VT_CLASSE_LECTEUR_ANCIEN(TNetCoursAvant7_0_0, TNetCours, sizeof(TypeCoursStockeAvant7_0_0))

// ---- Verifiers (each skips local courses) ------------------------------------------------

class TCoursAIgnorerCoursLocal : public TIgnorerVerificationArticle {
  VT_CLASSE(TCoursAIgnorerCoursLocal, TIgnorerVerificationArticle)
 public:
  bool AIgnorer(uint32_t numero, const void* xi) override;
};

class TVerificateurTypologieCours : public TVerificationArticle {
  VT_VERIFICATEUR_CORRIGEANT(TVerificateurTypologieCours, TVerificationArticle)
};

class TVerificateurMemoCours : public TVerificationArticle {
  VT_VERIFICATEUR_CORRIGEANT(TVerificateurMemoCours, TVerificationArticle)
};

class TVerificateurEtatCours : public TVerificationArticle {
  VT_VERIFICATEUR_CORRIGEANT(TVerificateurEtatCours, TVerificationArticle)
};

class TVerificateurRespecterPausesCours : public TVerificationArticle {
  VT_VERIFICATEUR_CORRIGEANT(TVerificateurRespecterPausesCours, TVerificationArticle)

 private:
  // The father's value, false when the course is not a son or has none.
  bool ValeurDuPere(uint8_t& valeur) const;
};

// ---- Routines -------------------------------------------------------------------------

// Creates the table for the file's version, declares it to the base as
// "COURS" (".CRS") with XiCours, current operation 0.
TNetXiVT* DeclarerTableCours(TNetBase* base, const TypeVersion& version);
// The default weighting of that base (of the default value), 0 when none:
// the weighting of a course that names none it can find, rather than
// article 1, which the weightings' creation order does not make the default.
uint32_t PonderationParDefautDe(TNetBase* base);
// The typology named "Aucun" of that base, 0 when none: the typology of a
// course that names none it can find.
uint32_t TypologieParDefautDe(TNetBase* base);
// The course table of a base, nil when it has none.
TNetCours* TableCours(TNetBase* base);

// The initial values of a new course on that table's grid and defaults.
void InitialiserCours(TNetCours& table, TypeCoursXi& cours);

// Rewrites the course unchanged so that it is stamped, when an operation is
// in progress and the course can be read; failures are ignored. The gate of
// the relation and availability tables' refresh.
void MarquerCoursModifie(TNetCours* table, uint32_t numero);
// False suspends stamping once more; true takes one suspension off.
void AutoriserMarquageModification(bool autoriser);
bool MarquageModificationSuspendu();

// The position map entry of a course read with a grid conversion.
bool LirePositionCoursAvantConversion(TNetCours* table, uint32_t ident, TypePositionCoursConvertie& infos);

// The unit's working state back to rest, as when the graphical base is
// emptied: stamping no longer suspended, the current-course buffer cleared.
void ReinitialiserEtatCours();

}  // namespace vt
