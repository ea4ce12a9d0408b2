#pragma once
// Sites of an establishment, travel times between them and the site
// parameters. The site table "SITE" holds one article per site (name and
// colour); the travel table "TRAJETSITE" one article per ordered pair of
// sites with the delay from the first to the second; the parameter set "SIT"
// says whether and how sites are managed, three pauses of the day during
// which changes of site may happen, and the most changes of site per day.
//
// The default site is the one named by the translation of
// "SupEtatNomSiteDefaut": it goes by its name, so renaming it makes it an
// ordinary site. It is created after a read whenever no site has its name,
// and every site is joined to it both ways by a travel of no delay.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "database/bases/ParametresBase.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupEtatNomSiteDefaut, "Site principal")
VT_TEXTE(SupSites_RS_NumeroSiteAIncorrect, "NumeroSiteA incorrect")
VT_TEXTE(SupSites_RS_NumeroSiteBIncorrect, "NumeroSiteB incorrect")

// The colour of a site that does not exist, and of the default site when it
// is created: the system colour of button faces.
inline constexpr int32_t CouleurSiteParDefaut = int32_t(0xFF00000F);

#pragma pack(push, 1)
struct TypeSiteStocke {
  uint32_t ident;
  TypeChaineCourte<30> nom;
  int32_t couleur;
};
static_assert(sizeof(TypeSiteStocke) == 39);

// Files before 6.0.99: a name of up to 31 characters.
struct TypeSiteStockeAvant7_0_0 {
  uint32_t ident;
  TypeChaineCourte<31> nom;
  int32_t couleur;
};
static_assert(sizeof(TypeSiteStockeAvant7_0_0) == 40);

struct TypeSiteXi {
  uint32_t position;
  uint32_t ident;
  TypeChaineCourte<30> nom;
  uint8_t remplissage;
  int32_t couleur;
};
static_assert(sizeof(TypeSiteXi) == 44 && offsetof(TypeSiteXi, couleur) == 40);

struct TypeTrajetSiteStocke {
  uint32_t ident;
  uint32_t identSiteA;
  uint32_t identSiteB;
  int32_t dureeTrajet;
};
static_assert(sizeof(TypeTrajetSiteStocke) == 16);

struct TypeTrajetSiteXi {
  uint32_t position;
  uint32_t ident;
  uint32_t siteA;  // article numbers of the site table
  uint32_t siteB;
  int32_t dureeTrajet;
};
static_assert(sizeof(TypeTrajetSiteXi) == 20);
#pragma pack(pop)

// ---- Travel delays -------------------------------------------------------------------------

enum class TypeGenreDelaiTrajet : uint8_t {
  Aucun,               // 0
  Minutes,             // a travel time of n minutes
  Jours,               // no change before n days (1: tomorrow, 2: the day after)
  SemaineSuivante,     // no change before next week
  QuinzaineSuivante,   // no change before the next fortnight
  MoisSuivant,         // no change before next month
};
struct TypeDelaiTrajet {
  TypeGenreDelaiTrajet genre = TypeGenreDelaiTrajet::Aucun;
  uint32_t valeur = 0;  // minutes or days
  bool operator==(const TypeDelaiTrajet&) const = default;
};
inline constexpr int32_t DureeTrajetSemaineSuivante = -2147483647;
inline constexpr int32_t DureeTrajetQuinzaineSuivante = -2147483646;
inline constexpr int32_t DureeTrajetMoisSuivant = -2147483645;
TypeDelaiTrajet DelaiDeDureeTrajet(int32_t duree);
// The stored value of a delay; days and minutes beyond what the encoding can
// hold are bounded to its largest value of that kind.
int32_t DureeTrajetDeDelai(const TypeDelaiTrajet& delai);

// ---- Tables --------------------------------------------------------------------------------

// The handles of the two tables (their current records).
inline void* XiSites = nullptr;
inline void* XiTrajetsSites = nullptr;

class TNetSite : public TNetXiVT {
  VT_TABLE_XI(TNetSite, TypeSiteStocke, TypeSiteXi, 3)
  VT_TABLE_XI_LECTEURS

  // The default site created when missing.
  void ApresLecture() override;
  bool EstArticleParDefaut(const void* xi) override;
  bool NumeroEstArticleParDefaut(uint32_t numero) override;

  TypeSiteXi& Courant() const { return *static_cast<TypeSiteXi*>(Xi()); }
};

VT_CLASSE_LECTEUR_ANCIEN(TNetSiteAvant7_0_0, TNetSite, sizeof(TypeSiteStockeAvant7_0_0))

class TNetTrajetSite : public TNetXiVT {
  VT_TABLE_XI(TNetTrajetSite, TypeTrajetSiteStocke, TypeTrajetSiteXi, 4)
  VT_TABLE_XI_LECTEURS

  // The two verifiers of the sites attached again.
  void Vider() override;
  // The travels between the default site and every other one, both ways.
  void ApresLecture() override;

  TypeTrajetSiteXi& Courant() const { return *static_cast<TypeTrajetSiteXi*>(Xi()); }
  TNetSite* Sites() const;
};

// Files before 6.0.99 hold the same record.
class TNetTrajetSiteAvant7_0_0 : public TNetTrajetSite {
  VT_CLASSE(TNetTrajetSiteAvant7_0_0, TNetTrajetSite)
 public:
  using TNetTrajetSite::TNetTrajetSite;
};

class TVerificateurSiteADeTrajetSite : public TVerificationArticleCorrectionSuppression {
  VT_VERIFICATEUR(TVerificateurSiteADeTrajetSite, TVerificationArticleCorrectionSuppression)
};

class TVerificateurSiteBDeTrajetSite : public TVerificationArticleCorrectionSuppression {
  VT_VERIFICATEUR(TVerificateurSiteBDeTrajetSite, TVerificationArticleCorrectionSuppression)
};

// ---- Site table helpers (on the site table of the current base) ------------------------

// Registers "SITE" (".SIT", data-object version 5.0.0.0) with the reader of
// the file's version, over XiSites.
TNetSite* CreerTableSites(TNetBase* base, const TypeVersion& version);
TNetSite* TableSites();
void CreerSiteParDefaut();
bool EstNomSiteParDefaut(const std::string& nom);
uint32_t NumeroSiteParDefaut();
// Positions the table on the site of that name (case ignored); true when found.
bool ChercherSite(const TypeChaineCourte<30>& nom);
// The site whose name is exactly that one (case counts), 0 when none.
uint32_t NumeroSiteDeNom(const std::string& nom);
uint32_t ListerSites(std::vector<uint32_t>& numeros);
uint32_t NombreSitesTable();
// Calls the routine for each site in the order of the index, until it answers true.
bool ParcourirSites(int32_t index, const std::function<bool(uint32_t numero)>& routine);
std::string LireNomSite(uint32_t numero);
std::string NomSiteCourant();
int32_t LireCouleurSite(uint32_t numero);
int32_t CouleurSiteCourant();

// ---- Travel table helpers ---------------------------------------------------------------

TNetTrajetSite* CreerTableTrajetsSites(TNetBase* base, const TypeVersion& version);
TNetTrajetSite* TableTrajetsSites();
// The travels that leave the site, then those that reach it.
uint32_t ListerTrajetsDuSite(uint32_t site, std::vector<uint32_t>& trajets);
uint32_t SiteATrajet(uint32_t numero);
uint32_t SiteBTrajet(uint32_t numero);
int32_t DureeTrajet(uint32_t numero);
// The travel from site A to site B, 0 when none.
uint32_t TrajetEntre(uint32_t siteA, uint32_t siteB);
void EmpilerPositionTrajetsSites();
void DepilerPositionTrajetsSites();
uint32_t NombreTrajetsSites();

// Pairs of site names sorted without regard to case, each with its travel
// article (0 when the pair has none).
class TListeCouplesNoms {
 public:
  TListeCouplesNoms();
  ~TListeCouplesNoms();
  TListeCouplesNoms(const TListeCouplesNoms&) = delete;
  TListeCouplesNoms& operator=(const TListeCouplesNoms&) = delete;
  // Nothing when A = B or when the pair of names is already there.
  void AjouterCoupleNoms(uint32_t siteA, uint32_t siteB);
  uint32_t NombreCouplesNoms() const;
  // Pair of that rank (from 1) in name order: names and travel.
  bool Couple(uint32_t rang, std::string& nomA, std::string& nomB, uint32_t& trajet) const;

 private:
  void* xi_ = nullptr;
};

// ---- Site parameters -------------------------------------------------------------------------

enum class TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };

class TParametresSite : public TParametresBaseVT {
  // Initialiser: the defaults; the pauses follow the grid's places per day.
  // LireNom: files before 7.0.0 hold nine 4-byte slots without the name.
  VT_PARAMETRES_BASE(TParametresSite)

  void ModifierActivation(TypeGenreActivation activation);
  void ModifierPauseActive1(bool active) { ModifierPauseActive(1, active); }
  void ModifierPauseActive2(bool active) { ModifierPauseActive(2, active); }
  void ModifierPauseActive3(bool active) { ModifierPauseActive(3, active); }
  void ModifierPausePosition1(uint32_t position) { ModifierPausePosition(1, position); }
  void ModifierPausePosition2(uint32_t position) { ModifierPausePosition(2, position); }
  void ModifierPausePosition3(uint32_t position) { ModifierPausePosition(3, position); }
  void ModifierMaxChangementsProf(uint32_t maximum) { ModifierMaxChangements(0, maximum); }
  void ModifierMaxChangementsEleves(uint32_t maximum) { ModifierMaxChangements(1, maximum); }
  // Pause 1 to 3; another pause changes nothing.
  void ModifierPauseActive(uint32_t pause, bool active);
  void ModifierPausePosition(uint32_t pause, uint32_t position);
  // 0 for teachers, 1 for students.
  void ModifierMaxChangements(uint32_t genre, uint32_t maximum);

  TypeGenreActivation Activation = TypeGenreActivation::Aucune;
  bool PauseActive[3] = {};
  uint32_t PausePosition[3] = {};
  uint32_t MaxChangementsProf = 0;
  uint32_t MaxChangementsEleves = 0;
};

}  // namespace vt
