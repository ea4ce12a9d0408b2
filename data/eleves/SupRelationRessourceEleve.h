#pragma once
// Which students attend which classes, TD groups and options: one article
// per (kind, resource, student); a student belongs at most once to a
// resource. Also the walks over the resources of a student and over the
// students of a resource, and the memberships a new one conflicts with.

#include <cstdint>
#include <functional>
#include <set>

#include "data/commun/TableEntite.h"
#include "database/services/TypesNoyau.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/serialisation/Flux.h"

namespace vt {

inline const TChaineRessource SupRelationRessourceEleve_RS_Ressource{"SupRelationRessourceEleve_RS_Ressource",
                                                                     "NumeroRessource incorrect"};
inline const TChaineRessource SupRelationRessourceEleve_RS_Eleve{"SupRelationRessourceEleve_RS_Eleve",
                                                                 "NumeroEleve incorrect"};

#pragma pack(push, 1)
struct TypeRelationRessourceEleveStocke {
  uint32_t Ident;
  TypeGenreRessource Genre;
  uint32_t IdentRessource;
  uint32_t IdentEleve;
};
struct TypeRelationRessourceEleveXi {
  uint32_t Position;
  uint32_t Ident;
  TypeGenreRessource Genre;
  uint32_t Ressource;  // record numbers
  uint32_t Eleve;
};
// Files before 6.0.99: the kind (then 3 unused bytes), the file positions of
// the resource and of the student.
struct TypeRelationRessourceEleveAncienne {
  uint8_t Genre;
  uint8_t Inutilise[3];
  uint32_t PositionRessource;
  uint32_t PositionEleve;
};
#pragma pack(pop)
static_assert(sizeof(TypeRelationRessourceEleveStocke) == 13 && sizeof(TypeRelationRessourceEleveXi) == 17 &&
              sizeof(TypeRelationRessourceEleveAncienne) == 12);

enum : int32_t {
  IndexAppartenanceRessource = 3,  // kind, resource, student (unique)
  IndexAppartenanceEleve = 4,      // student, kind, resource
  IndexAppartenanceGenre = 5,      // kind, student
};

VT_POIGNEE_TABLE(XiRelationRessourceEleve, TypeRelationRessourceEleveXi, AppartenanceCourante)

class TNetRelationRessourceEleve : public TNetXiVT {
  VT_TABLE_XI(TNetRelationRessourceEleve, TypeRelationRessourceEleveStocke, TypeRelationRessourceEleveXi, 5)
  VT_TABLE_XI_LECTEURS

  void Vider() override;

 protected:
  TNetXi* TableDe(const char* donnee) const;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationRessourceEleveAvant7_0_0, TNetRelationRessourceEleve,
                         sizeof(TypeRelationRessourceEleveAncienne))

VT_CLASSE_VERIFICATEUR(TVerificateurRessourceDeRelationRessourceEleve, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurEleveDeRelationRessourceEleve, TVerificationArticleCorrectionSuppression)

// Fills the resource tables' questions about students (the students of a
// resource, the resources of a student, the sub-families of a room) in the
// ports they installed, keeping their other entries.
void CompleterPortsRessourcesEleves();

void InitialiserRelationRessourceEleve(TypeRelationRessourceEleveXi& relation);
VT_ROUTINES_POSITION(RelationRessourceEleve)
bool ChercherAppartenance(uint32_t eleve, TypeGenreRessource genre, uint32_t ressource);
bool ChercherAppartenanceDuGenre(TypeGenreRessource genre, uint32_t eleve);
uint32_t AppartenancesDeLEleve(uint32_t eleve, TCardinalDynArray& appartenances);
uint32_t AppartenancesDeLaRessource(uint32_t ressource, TCardinalDynArray& appartenances);
uint32_t AppartenanceDeLEleveALaRessource(uint32_t ressource, uint32_t eleve);
uint32_t TDDeLEleveDansLaClasse(uint32_t classe, uint32_t eleve, TCardinalDynArray& tds);
uint32_t OptionsDeLEleveDansLaClasse(uint32_t classe, uint32_t eleve, TCardinalDynArray& options);
bool EleveDansLaClasse(uint32_t eleve, uint32_t classe);
bool EleveDansLaPartie(uint32_t eleve, uint32_t ressource);
bool EleveAUneClasse(uint32_t eleve);
bool EleveCourantAUneClasse();
// The resources of a student of one kind, in resource order.
TCardinalDynArray RessourcesDeLEleveDuGenre(uint32_t eleve, TypeGenreRessource genre);
// Classes, then TD groups, then options of the student, each current in the
// resource table in turn; true stops.
bool ParcourirRessourcesDeLEleveParType(uint32_t eleve, const std::function<bool()>& routine);
uint32_t PremiereRessourceDeLEleve(uint32_t eleve);
// The students of a class, TD group or option (kinds 2 to 4), in student order.
TCardinalDynArray ElevesDeLaRessource(uint32_t ressource);
// The same when the caller knows the resource's kind: its record is not read
// again (the checks over many resources have read it already).
TCardinalDynArray ElevesDeLaRessource(uint32_t ressource, TypeGenreRessource genre);
// Each student of the resource current in the student table; true stops.
bool ParcourirElevesDuGenre(TypeGenreRessource genre, uint32_t ressource, const std::function<bool()>& routine);
// Each membership of the student (gathered first, in membership order) with
// it current and its resource current in the resource table; true stops.
bool ParcourirRessourcesDeLEleve(uint32_t eleve, const std::function<bool()>& routine);
bool ParcourirRessourcesDeLEleveCourant(const std::function<bool()>& routine);
// The classes (TD groups, options) of the current student, each current in
// the resource table; true stops.
bool ParcourirClassesDeLEleveCourant(const std::function<bool()>& routine);
bool ParcourirTDDeLEleveCourant(const std::function<bool()>& routine);
bool ParcourirOptionsDeLEleveCourant(const std::function<bool()>& routine);
uint32_t NombreClassesDeLEleveCourant();
uint32_t NombreTDDeLEleveCourant();
uint32_t NombreOptionsDeLEleveCourant();
bool EleveCourantSansClasse();
// One of the current student's resources belongs to a group.
bool EleveCourantDansUnGroupe();
bool EleveCourantHorsGroupe();
// The student is a member of the current resource as a class.
bool EleveDeLaClasseCourante(uint32_t eleve);
// The groups that hold each of the student's resources, added to the set.
void AjouterGroupesDesRessourcesDeLEleve(uint32_t eleve, std::set<uint32_t>& groupes);
bool AppartenancesEnConflit(uint32_t eleve, uint32_t ressource, TCardinalDynArray& conflits);
bool AppartenancesEnConflitSansTableau(uint32_t eleve, uint32_t ressource);
// What the student service asks before a membership: the student's other
// classes and TD groups that the resource must be linked to by the rules of
// links between parts (the memberships the new one conflicts with), and
// false when one of those links cannot be made (a group or a course in
// common). Another kind of resource answers true with nothing to link.
inline bool ControlerInsertionEleve(uint32_t eleve, uint32_t ressource, TCardinalDynArray& aLier) {
  return AppartenancesEnConflit(eleve, ressource, aLier);
}

// ---- Student visibility for the current user ----------------------------------

#pragma pack(push, 1)
struct TypeVisibiliteEleve {
  uint32_t Ident;
  uint8_t Visible;
  uint8_t Inutilise[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeVisibiliteEleve) == 8);
extern void* XiVisibiliteEleve;

// What the visibility asks of the user layer: the first flag of a student's
// entry from its owner (the owner's visibility preference). Unset: 1.
using TVisibiliteInitialeEleve = std::function<bool(const TypeReferenceUtilisateur& proprietaire)>;
void InstallerVisibiliteInitialeEleve(TVisibiliteInitialeEleve regle);

void CreerVisibiliteEleve();
void DetruireVisibiliteEleve();
// The block of the per-user stream: count, entry size 8, the entries; an
// entry is kept only when a student of that IDENT exists.
bool LireVisibiliteEleve(TStream& flux);
bool EcrireVisibiliteEleve(TStream& flux);
bool DefinirVisibiliteEleve(uint32_t eleve, bool visible);
bool InitialiserVisibiliteEleve(uint32_t eleve);
void InitialiserVisibiliteTousEleves();
bool SupprimerVisibiliteEleve(uint32_t eleve);
bool EstDansVisibiliteEleve(uint32_t eleve);
void ModifierVisibiliteTousEleves(bool visible);
bool ModifierVisibiliteEleve(uint32_t eleve, bool visible);
// False for a student without surname or without entry.
bool EleveCourantVisible();
// Sets the current student's visible byte (1 without the user's visibility
// management) in place, not journalled; answers false.
bool CalculerVisibiliteEleveCourant(bool gestion);
bool ChercherVisibiliteEleveCourant();
// Every entry whose student's owner is that user.
void ModifierVisibiliteElevesDuProprietaire(bool visible, const TypeReferenceUtilisateur& proprietaire);

}  // namespace vt
