#pragma once
// The current user's resource visibility: one entry per resource (IDENT and
// kind) with its flag; a resource without an entry counts as hidden. Saved in
// the per-user stream; the composition links carry a flag computed from it.

#include <cstdint>
#include <string>

#include "data/visibilite/BlocVisibilite.h"
#include "database/services/TypesNoyau.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

#pragma pack(push, 1)
// Also its form in the per-user stream.
struct TypeVisibiliteRessource {
  uint32_t Ident;
  TypeGenreRessource Genre;
  uint8_t Visible;
  uint8_t Inutilise[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeVisibiliteRessource) == 8);

// Reading keeps an entry only when the resource of that IDENT exists with
// that kind.
VT_ROUTINES_STOCK_VISIBILITE(XiVisibiliteRessource, CreerVisibiliteRessource, DetruireVisibiliteRessource,
                             VisibiliteRessource, LireVisibiliteRessource, EcrireVisibiliteRessource)
void ViderEnregistrementVisibiliteRessource();
bool DefinirVisibiliteRessource(uint32_t ressource, bool visible);
// The first entry from the owner's preference; nothing (true) while the base
// reads its files; false when the resource has one.
bool InitialiserVisibiliteRessource(uint32_t ressource);
void InitialiserVisibiliteToutesRessources();
bool ModifierVisibiliteRessourceCourante(bool visible);
// The second resource of each selected composition link of the current list.
bool ModifierVisibiliteSelection(bool visible);
void ModifierVisibiliteDuGenre(TypeGenreRessource genre, bool visible);
void ModifierVisibiliteDuGroupeUtilisateur(bool visible, const std::string& groupe);
void ModifierVisibiliteDuProprietaire(bool visible, TypeReferenceUtilisateur utilisateur);
bool SupprimerVisibiliteRessource(uint32_t ressource);
bool ChercherVisibiliteRessourceCourante();
bool EstDansVisibiliteRessource(uint32_t ressource);
bool RessourceCouranteVisible();
bool RessourceCouranteInvisible();
bool RessourceVisible(uint32_t ressource);
// Shown while the user does not apply visibility; a visible TD group or
// option also needs its class visible.
bool RessourceCouranteVisibleSelonParametres();
bool RessourceVisibleSelonParametres(uint32_t ressource);
// The flag of the current composition link, without writing it.
bool VisibiliteRelationCourante(bool gestion);
// Writes that flag into the current link in place (not journalled); false,
// so that it serves as a walk routine.
bool CalculerVisibiliteRelationCourante(bool gestion);
bool SelectionContientRessourceVisible();
bool SelectionContientRessourceInvisible();
bool ExisteRessourceInvisibleDansLaListe();

}  // namespace vt
