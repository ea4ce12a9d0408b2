#pragma once
// The cursus ("CURSUS"): courses of study that group modules and carry
// subject contributions; a class, TD or option may belong to one. Two
// cursus share a label only with different codes, whatever the case. The
// tick of the cursus lists lives in memory only: nothing is ticked after a
// read, a cursus created since is ticked until a list clears it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

#pragma pack(push, 1)
struct TypeCursusStocke {
  uint32_t ident;
  TypeChaineCourte50 libelle;
  TypeChaineCourte20 code;
};
static_assert(sizeof(TypeCursusStocke) == 76);

struct TypeCursusXi {
  uint32_t position;
  uint32_t ident;
  TypeChaineCourte50 libelle;
  TypeChaineCourte20 code;
  uint8_t coche;
};
static_assert(sizeof(TypeCursusXi) == 81);
#pragma pack(pop)

inline constexpr int32_t IndexCursusLibelleCode = 3;
inline constexpr int32_t IndexCursusCodeLibelle = 4;
inline constexpr int32_t IndexCursusCoche = 5;

extern void* XiCursus;

class TNetCursus : public TNetXiVT {
  VT_TABLE_XI(TNetCursus, TypeCursusStocke, TypeCursusXi, 5)
  VT_TABLE_XI_LECTEURS

};

// Files before 4.0.99: a label of up to 30 characters, no code.
VT_CLASSE_LECTEUR_ANCIEN(TNetCursusAvant4_0_99, TNetCursus, 31)

// Files from 4.0.99 to before 6.0.99: the label (30) and the code (20).
VT_CLASSE_LECTEUR_ANCIEN(TNetCursusAvant7_0_0, TNetCursus, 52)

// What the cursus ask of the tables that land after them (resources,
// contributions, cursus-module relations, display formats); each answers
// its default when left empty.
struct TypePortsCursus {
  // The resource's cursus (0 without one), the resource table's current
  // one for 0; false when the resource cannot be read.
  std::function<bool(uint32_t ressource, uint32_t& cursus)> CursusDeRessource;
  // The cursus of the module, in relation order.
  std::function<void(uint32_t module, std::vector<uint32_t>& cursus)> CursusDuModule;
  // The sum of the contributions of the modules of the cursus and of its own.
  std::function<int64_t(uint32_t cursus)> TotalApports;  // 0
  // The display label of the cursus in that variant (its label when empty).
  std::function<std::string(uint32_t cursus, int32_t variante)> TexteAffichage;
};
void InstallerPortsCursus(TypePortsCursus ports);
const TypePortsCursus& PortsCursus();

// Declared as "CURSUS" (".CUR") with XiCursus.
TNetCursus* DeclarerTableCursus(TNetBase* base, const TypeVersion& version);
// Zero-filled and ticked.
void InitialiserCursus(TypeCursusXi& cursus);
VT_ROUTINES_POSITION(Cursus)
// Whether a class has that cursus.
bool CursusCourantUtilise();
bool CursusUtilise(uint32_t cursus);
// Stays on the first ticked cursus whose label is not below the text, or on
// the last entry of the tick index when none; always true.
bool AllerAuCursusCocheDeLibelle(const std::string& texte);
// The cursus of that label and code (case ignored) made current.
bool ChercherCursusDeLibelleEtCode(const TypeChaineCourte20& code, const TypeChaineCourte50& libelle);
uint32_t CursusDuModule(uint32_t module, std::vector<uint32_t>& cursus);
// Each cursus in label then code order, loaded, until the routine answers true.
bool ParcourirCursus(const std::function<bool(void* donnees)>& routine, void* donnees);
int64_t TotalApportsDuCursusCourant();
std::string LibelleCursus(uint32_t cursus);
std::string CodeCursus(uint32_t cursus);
std::string TexteAffichageCursus(uint32_t cursus, int32_t variante);
bool RessourceAUnCursus(uint32_t ressource);
// Whether the current resource's cursus is that one.
bool RessourceCouranteDuCursus(uint32_t cursus);

}  // namespace vt
