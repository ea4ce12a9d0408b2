#pragma once
// The current user's subject visibility: one entry per subject telling
// whether he shows it. A private store of the unit saved in the per-user
// stream; the subject list copies it into the subjects' in-memory flag.

#include <cstdint>
#include <string>

#include "data/visibilite/BlocVisibilite.h"
#include "foundation/serialisation/Flux.h"

namespace vt {

#pragma pack(push, 1)
// Also its form in the per-user stream.
struct TypeVisibiliteMatiere {
  uint32_t Ident;  // of the subject
  uint8_t Visible;
  uint8_t Zero[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeVisibiliteMatiere) == 8);

// Reading drops the entries of subjects no longer in the base.
VT_ROUTINES_STOCK_VISIBILITE(XiVisibiliteMatiere, CreerVisibilitesMatieres, DetruireVisibilitesMatieres,
                             VisibiliteMatiere, LireVisibilitesMatieres, EcrireVisibilitesMatieres)
bool AjouterVisibiliteMatiere(uint32_t matiere, bool visible);
// The first entry of a subject, from its owner's preference; nothing (true)
// while the base reads its files, false when the subject has one.
bool InitialiserVisibiliteMatiere(uint32_t matiere);
void InitialiserVisibilitesMatieres();
bool SupprimerVisibiliteMatiere(uint32_t matiere);
bool ChercherVisibiliteMatiereCourante();
bool ExisteVisibiliteMatiere(uint32_t matiere);
// False without an entry.
bool MatiereCouranteVisible();
bool MatiereVisible(uint32_t matiere);
// Shown in the lists: the entry's flag while the user applies visibility,
// else always.
bool MatiereCouranteAffichee();
bool ModifierVisibiliteMatiereCourante(bool visible);
void ModifierVisibiliteMatieresSelection(bool visible);
void ModifierVisibiliteToutesMatieres(bool visible);
// Subjects owned by a known user, not the supervisor, whose group for the
// current server profile bears exactly that name.
void ModifierVisibiliteMatieresDuGroupe(bool visible, const std::string& groupe);
// Subjects owned by the known user of that login.
void ModifierVisibiliteMatieresDuProprietaire(bool visible, const std::string& login);
// Walk routine of the subject list: the current subject's in-memory flag
// from its entry when the byte given is set, else shown; never stops.
bool ReporterVisibiliteMatiere(void* appliquer);
bool SelectionContientMatiereVisible();
bool SelectionContientMatiereMasquee();
bool ExisteMatiereMasquee();

}  // namespace vt
