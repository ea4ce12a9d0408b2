#pragma once
// Modules ("MODULE"): named groups of subject contributions that cursus
// contain; the cursus links ("RELATIONCURSUSMODULE"): which modules a cursus
// contains, each pair once; and the cursus personalisations
// ("RELATIONAPPORTPERIODE"): for one class, TD or option and one subject
// contribution, the calendar and period in which it is taught and whether it
// is ticked, one per pair. None of the three has a default article.

#include <cstdint>
#include <functional>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupRelationCursusModule_RS_Cursus, "Impossible d'accèder au cursus = ")
VT_TEXTE(SupRelationCursusModule_RS_Module, "Impossible d'accèder au module = ")
VT_TEXTE(SupRelationApportPeriode_RS_Ressource, "Impossible d'accèder à la ressource no = ")
VT_TEXTE(SupRelationApportPeriode_RS_GenreRessource, "Genre de ressource incompatible")
VT_TEXTE(SupRelationApportPeriode_RS_Apport, "Impossible d'accèder à l'apport matière no = ")
VT_TEXTE(SupRelationApportPeriode_RS_Calendrier, "Impossible d'accèder au calendrier no =")
VT_TEXTE(SupRelationApportPeriode_RS_Structure, "Structure d'apport période incompatible")
VT_TEXTE(SupRelationApportPeriode_RS_Genre, "Genre d'apport période incompatible ")

#pragma pack(push, 1)
struct TypeModuleStocke {
  uint32_t Ident;
  TypeChaineCourte50 Libelle;
  TypeChaineCourte20 Code;
  uint8_t Inutilise;
};
struct TypeModuleXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte50 Libelle;
  TypeChaineCourte20 Code;
  uint8_t Selection;  // in memory only
};
struct TypeRelationCursusModuleStocke {
  uint32_t Ident;
  uint32_t IdentCursus;
  uint32_t IdentModule;
};
struct TypeRelationCursusModuleXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Cursus;
  uint32_t Module;
};
struct TypeRelationApportPeriodeStocke {
  uint32_t Ident;
  uint32_t IdentRessource;
  uint32_t IdentApportMatiere;
  uint32_t IdentCalendrier;
  uint32_t IdentPeriode;
  uint8_t EstCoche;
};
struct TypeRelationApportPeriodeXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Ressource;
  uint32_t Apport;
  uint32_t Calendrier;
  uint32_t Periode;
  uint8_t EstCoche;
};
#pragma pack(pop)
static_assert(sizeof(TypeModuleStocke) == 77 && offsetof(TypeModuleStocke, Code) == 55);
static_assert(sizeof(TypeRelationCursusModuleStocke) == 12 && sizeof(TypeRelationApportPeriodeStocke) == 21);

inline constexpr int32_t IndexModuleLibelleCode = 3;
inline constexpr int32_t IndexModuleCodeLibelle = 4;
inline constexpr int32_t IndexModuleSelection = 5;
inline constexpr int32_t IndexRelationCursusModule = 3;
inline constexpr int32_t IndexRelationModuleCursus = 4;
inline constexpr int32_t IndexPersonnalisationRessourceApport = 3;
inline constexpr int32_t IndexPersonnalisationApport = 4;
inline constexpr int32_t IndexPersonnalisationCalendrier = 5;

VT_POIGNEE_TABLE(XiModule, TypeModuleXi, ModuleCourant)
VT_POIGNEE_TABLE(XiRelationCursusModule, TypeRelationCursusModuleXi, RelationCursusModuleCourante)
VT_POIGNEE_TABLE(XiRelationApportPeriode, TypeRelationApportPeriodeXi, RelationApportPeriodeCourante)

VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetModule, TypeModule, 5, VT_TABLE_XI_LECTEURS)
// Files before 6.0.99: a 30-character label and a 20-character code, no IDENT.
VT_CLASSE_LECTEUR_ANCIEN(TNetModuleAvant7_0_0, TNetModule, 52)

class TNetRelationCursusModule : public TNetXiVT {
  VT_TABLE_XI(TNetRelationCursusModule, TypeRelationCursusModuleStocke, TypeRelationCursusModuleXi, 4)
  VT_TABLE_XI_LECTEURS
  void Vider() override;
};
// Files before 6.0.99: the file positions of the cursus and the module.
VT_CLASSE_LECTEUR_ANCIEN(TNetRelationCursusModuleAvant7_0_0, TNetRelationCursusModule, 8)

class TNetRelationApportPeriode : public TNetXiVT {
  VT_TABLE_XI(TNetRelationApportPeriode, TypeRelationApportPeriodeStocke, TypeRelationApportPeriodeXi, 5)
  VT_TABLE_XI_LECTEURS
  void Vider() override;
};
// Files before 6.0.99: file positions of the resource, the contribution and
// the calendar, the period and the tick.
VT_CLASSE_LECTEUR_ANCIEN(TNetRelationApportPeriodeAvant7_0_0, TNetRelationApportPeriode, 20)

VT_CLASSE_VERIFICATEUR(TVerificateurCursusRelationCursusModule, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurModuleRelationCursusModule, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurRessourceRelationApportPeriode, TVerificationArticle)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurApportMatiereRelationApportPeriode, TVerificationArticle)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurCalendrierRelationApportPeriode, TVerificationArticle)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurCocheRelationApportPeriode, TVerificationArticle)

TNetModule* DeclarerTableModules(TNetBase* base, const TypeVersion& version);
TNetRelationCursusModule* DeclarerTableRelationsCursusModule(TNetBase* base, const TypeVersion& version);
TNetRelationApportPeriode* DeclarerTableRelationsApportPeriode(TNetBase* base, const TypeVersion& version);

// ---- Modules ----
void InitialiserModule(TypeModuleXi& module);
VT_ROUTINES_POSITION(Module)
bool ModuleDansUnCursus(uint32_t module);
// Incremental search on index 5: always true, the table on the entry found
// or on the last entry of the index.
bool ChercherModuleParLibelle(const std::string& libelle);
bool ChercherModuleParLibelleEtCode(const std::string& code, const std::string& libelle);
// Appends (without emptying) the modules of the cursus; answers how many.
uint32_t ListerModulesDuCursus(uint32_t cursus, TCardinalDynArray& modules);
bool ParcourirModules(const std::function<bool()>& routine);
// Sum of the quotités of the contributions whose element is the current module.
int32_t VolumeModuleCourant();
// The display text of a module for that variant of the user's display
// format (the lists' layer gives it); its label when none is installed.
void InstallerTexteAffichageModule(std::function<std::string(uint32_t module, int32_t variante)> texte);
std::string TexteAffichageModule(uint32_t module, int32_t variante);
std::string LibelleModule(uint32_t module);
std::string CodeModule(uint32_t module);

// ---- Cursus links ----
void InitialiserRelationCursusModule(TypeRelationCursusModuleXi& relation);
bool NumeroRelationCursusModule(uint32_t cursus, uint32_t module, uint32_t& numero);
uint32_t ListerRelationsDuModule(uint32_t module, TCardinalDynArray& relations);
// Appends without emptying.
uint32_t ListerRelationsDuCursus(uint32_t cursus, TCardinalDynArray& relations);
// Each link of the cursus made current in turn; true stops.
bool ParcourirModulesDuCursus(uint32_t cursus, const std::function<bool()>& routine);
bool ParcourirModulesDuCursusCourant(const std::function<bool()>& routine);
bool ParcourirCursusDuModuleCourant(const std::function<bool()>& routine);
int32_t NombreModulesDuCursusCourant();

// ---- Personalisations ----
void InitialiserRelationApportPeriode(TypeRelationApportPeriodeXi& relation);
bool ChercherPersonnalisation(uint32_t ressource, uint32_t apport);
uint32_t NumeroPersonnalisation(uint32_t ressource, uint32_t apport);
uint32_t ListerPersonnalisationsDeLApport(uint32_t apport, TCardinalDynArray& relations);
uint32_t ListerPersonnalisationsDuCalendrier(uint32_t calendrier, TCardinalDynArray& relations);
uint32_t ListerPersonnalisationsDeLaRessource(uint32_t ressource, TCardinalDynArray& relations);

}  // namespace vt
