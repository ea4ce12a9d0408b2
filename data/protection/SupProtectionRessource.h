#pragma once
// Resource protection: the users and groups granted a room with restricted
// access ("PROTECTIONRESSOURCE", ".RRU"). Every resource that is not a
// restricted room is open to everybody.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/commun/TableEntite.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

#pragma pack(push, 1)
struct TypeProtectionRessourceStocke {
  uint32_t Ident;
  uint8_t Genre;  // kind of the protected resource
  uint32_t IdentRessource;
  TypeAdministreTransfert Administre;
};
static_assert(sizeof(TypeProtectionRessourceStocke) == 46);

// Files before 6.0.99.
struct TypeProtectionRessourceStockeAvant7_0_0 {
  uint8_t Genre;
  uint8_t Inutilise[3];
  uint32_t Position;
  uint8_t GenreAdministre;
  TypeChaineCourte<34> Nom;
};
static_assert(sizeof(TypeProtectionRessourceStockeAvant7_0_0) == 44);

struct TypeProtectionRessourceXi {
  uint32_t Position;
  uint32_t Ident;
  uint8_t Genre;
  uint32_t Ressource;  // record number of the resource table
  TypeAdministre Administre;
};
#pragma pack(pop)

extern void* XiProtectionRessource;

class TNetProtectionRessource : public TNetXiVT {
  VT_TABLE_XI_SANS_SQL(TNetProtectionRessource, TypeProtectionRessourceStocke, TypeProtectionRessourceXi, 3)
  VT_TABLE_XI_LECTEURS
  TNetXi* TableRessources() const;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetProtectionRessourceAvant7_0_0, TNetProtectionRessource,
                         sizeof(TypeProtectionRessourceStockeAvant7_0_0))

void EnregistrerTableProtectionRessource();

void InitialiserProtectionRessource(TypeProtectionRessourceXi& protection);
VT_ROUTINES_POSITION(ProtectionRessource)
// Names in clear of the groups or users granted the resource, sorted, without duplicates.
std::vector<std::string> ListerNomsAutorises(uint32_t ressource, TypeGenreAdministre genre);
uint32_t NumeroProtectionRessource(uint32_t ressource, const TypeAdministre& item);
// On the current resource of the resource table.
bool AccesAutoriseRessourceCourante(const TypeAdministre& item);
bool RessourceCouranteProtegee();
bool RessourceProtegee(uint32_t ressource);
bool RessourceFermeeAUtilisateur(uint32_t ressource, const TypeReferenceUtilisateur& utilisateur);
uint32_t NombreRessourcesProtegees(const TCardinalDynArray& ressources);
// The resources of the current course related over the weeks, until the
// routine answers true; installed by the course layer (none until then).
using TParcoursRessourcesDuCours =
    std::function<bool(uint64_t semaines, const std::function<bool(uint32_t ressource)>& routine)>;
void InstallerParcoursRessourcesDuCours(TParcoursRessourcesDuCours parcours);
// Some resource of the current course over those weeks is closed to the
// logged-in user; never for an administrator of the profile.
bool CoursCourantAvecRessourceProtegee(uint64_t semaines);

}  // namespace vt
