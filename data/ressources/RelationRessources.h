#pragma once
// Composition links between resources ("RELATIONRESSOURCES"): a group is made
// of classes, TD groups and options, a class of its TD groups and options, a
// room group of rooms. A link joins a first resource (the container) to a
// second one (the component). Each link keeps in memory a copy of the kind,
// code and name of both resources and four sort keys, so that the group,
// class and room trees walk in display order straight from this table's
// indexes, and two display flags (visible to the user, expanded in a tree).
//
// Also here: the queries on related resources that the whole program uses
// (components, containers, the reference resource of a TD group, option or
// room) and their walks.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "database/services/TypesNoyau.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupRelationRessources_RS_Ressource1, "NumeroRessource1 incorrect")
VT_TEXTE(SupRelationRessources_RS_Ressource2, "NumeroRessource2 incorrect")

#pragma pack(push, 1)
struct TypeRelationRessourcesStockee {
  uint32_t ident;
  uint32_t identRessource1;
  uint32_t identRessource2;
  uint8_t obligatoire;
};
static_assert(sizeof(TypeRelationRessourcesStockee) == 13);

struct TypeRelationRessourcesXi {
  uint32_t position;
  uint32_t ident;
  int32_t cleTri4;  // least significant of the display sort keys
  int32_t cleTri3;
  int32_t cleTri2;
  int32_t cleTri1;  // most significant
  uint8_t deplie;
  uint8_t obligatoire;
  uint8_t visible;
  TypeGenreRessource genre1;
  uint32_t ressource1;  // record numbers of the resource table
  TypeChaineCourte16 code1;
  TypeChaineCourte30 nom1;
  TypeGenreRessource genre2;
  uint32_t ressource2;
  TypeChaineCourte16 code2;
  TypeChaineCourte30 nom2;
};
static_assert(offsetof(TypeRelationRessourcesXi, genre1) == 27);
static_assert(sizeof(TypeRelationRessourcesXi) == 133);
#pragma pack(pop)

enum IndexRelationRessources : int32_t {
  IRR_Ident = 1,
  IRR_Position = 2,
  IRR_Ressource1Ressource2 = 3,  // genre 1, resource 1, genre 2, resource 2 (unique)
  IRR_Ressource2Ressource1 = 4,
  IRR_VisibleDeplieTri = 5,
  IRR_Noms = 6,
  IRR_Tri = 7,
  IRR_GenresVisibleDeplie = 8,
  IRR_GenresTri = 9,
  IRR_VisibleTri = 10,
  IRR_VisibleGenresTri = 11,
};

extern TypeRelationRessourcesXi* XiRelationRessources;

// A walk's callback: reads the current records; true stops the walk.
using TAppelParcours = std::function<bool()>;

// What these links ask of other parts of the program.
struct TypePortRelations {
  // The visible flag of a new link (the link-visibility rule of the
  // resource visibility), the link being current.
  std::function<bool()> VisibiliteNouveauLien;
  // The re-sort marker of a list: 2 classes, 1 groups, 5 rooms.
  std::function<void(TypeGenreRessource liste)> ListeARetrier;
  // Whether two resources have a course in common (without their reference
  // resources).
  std::function<bool(uint32_t a, uint32_t b)> CoursCommun;
  // The students of a resource, sorted.
  std::function<TCardinalDynArray(uint32_t ressource)> ElevesDeLaRessource;
};
void InstallerPortRelations(TypePortRelations port);
const TypePortRelations& PortRelations();

class TNetRelationRessources : public TNetXiVT {
  VT_TABLE_XI(TNetRelationRessources, TypeRelationRessourcesStockee, TypeRelationRessourcesXi, 11)
  VT_TABLE_XI_LECTEURS

  void Vider() override;
  void ApresModification(uint8_t genre, uint32_t numero) override;
  void AvantModificationExterne(uint8_t genre, uint32_t numero) override;
  void ApresModificationExterne(uint8_t genre, uint32_t numero) override;

 protected:
  // The copies of kind, code and name of a resource into the link.
  void CopierRessource(uint32_t numero, TypeGenreRessource& genre, TypeChaineCourte16& code,
                       TypeChaineCourte30& nom);
  // The display flags of a link converted from its stored form.
  static void FlagsAffichage(TypeRelationRessourcesXi& r, uint8_t genre);
};

// Files older than 6.0.99: the two resources as file positions, no IDENT.
VT_CLASSE_LECTEUR_ANCIEN(TNetRelationRessourcesAvant7_0_0, TNetRelationRessources, 12)

VT_CLASSE_VERIFICATEUR(TVerificateurRessource1DeRelationRessources, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurRessource2DeRelationRessources, TVerificationArticleCorrectionSuppression)

void EnregistrerTableRelationRessources();

class TRelationRessources : public TClasseNonInstanciable {
  VT_CLASSE(TRelationRessources, TClasseNonInstanciable)
 public:
  static bool Lire(uint32_t lien, TypeRelationRessourcesXi& r);
  static bool Existe(uint32_t lien);
  // 0 when the link does not exist.
  static uint32_t Ressource2(uint32_t lien);
  // The second resources of the links that exist, ascending, each once.
  static TCardinalDynArray RessourcesDesRelations(const TCardinalDynArray& liens);
  // The links of which the resource is first, then second resource; sorted, each once.
  static void RelationsDeLaRessource(uint32_t ressource, TCardinalDynArray& liens);
};

void InitialiserRelationRessources(TypeRelationRessourcesXi& r);
// A new link from a to b, with the kinds of both.
void InitialiserRelationEntre(TypeRelationRessourcesXi& r, uint32_t a, uint32_t b);
VT_ROUTINES_POSITION(RelationRessources)
// Leaves the link current on an exact match.
bool ExisteRelationEntreRessources(uint32_t ressource1, uint32_t ressource2);
bool RelationsEntreRessources(uint32_t a, uint32_t b, uint32_t& lienAB, uint32_t& lienBA);
bool ExisteRelationReflexive(uint32_t ressource);
bool PositionnerRessourceDeLaRelation(uint32_t lien);
uint32_t Ressource2Existante(uint32_t lien);
bool RessourceAppartientAUnGroupe(TypeGenreRessource genre, uint32_t ressource);
bool RessourceCouranteAppartientAUnGroupe();
uint32_t GroupesContenantLaRessource(TypeGenreRessource genre, uint32_t ressource, TCardinalDynArray& groupes);
// The components of that kind whose partition is not the one given (0: none excluded).
uint32_t ComposantesDuGenreHorsPartition(uint32_t ressource, TypeGenreRessource genre, uint32_t partition,
                                         TCardinalDynArray& composantes);
// Appends, without emptying first.
uint32_t SallesDuGroupeDeSalles(uint32_t groupe, TCardinalDynArray& salles);
uint32_t ComposantesDuGroupe(uint32_t groupe, TCardinalDynArray& composantes);
bool ContenantUnique(uint32_t ressource, TypeGenreRessource genre, uint32_t& contenant);
void RessourcesLiees(uint32_t ressource, bool autresClasses, TCardinalDynArray& liees);
uint32_t NombreRessourcesLieesCourante();
bool ParcourirComposantesDeLaRessource(bool autresClasses, const TAppelParcours& appel);
bool ParcourirRessourcesContenantLaRessource(TypeGenreRessource genre, const TAppelParcours& appel);
void ListeRessourcesContenant(uint32_t ressource, TypeGenreRessource genre, TCardinalDynArray& contenants);
// On the current resource, a class or of that kind; partitionExclue is a
// partition record number (0: none).
bool ParcourirComposantesDuGenre(TypeGenreRessource genre, uint32_t partitionExclue, const TAppelParcours& appel);
bool ParcourirComposantesDuGroupe(uint32_t groupe, const TAppelParcours& appel);
bool ParcourirComposantesDuGroupeCourant(const TAppelParcours& appel);
uint32_t NombreComposantesDuGroupe(uint32_t groupe);
std::string NomsDesComposantesDuGroupeCourant(const std::string& separateur);
std::string NomsDesComposantesDuGroupe(uint32_t groupe, const std::string& separateur);
bool ParcourirContenantsDuGenre(TypeGenreRessource genre, uint32_t ressource, const TAppelParcours& appel);
bool ParcourirContenantsDuGenreCourant(const TAppelParcours& appel);
uint32_t NombreLiensDeGroupesDuGenre(TypeGenreRessource genre, int32_t mode);
bool ParcourirLiensDeGroupes(int32_t mode, const TAppelParcours& appel);
bool PositionnerRelationRessourcesAuRang(TypeGenreRessource genre, int32_t mode, uint32_t rang);
bool PositionnerRelationRessourcesAuRangMemeGenre(TypeGenreRessource genre, int32_t mode, uint32_t rang);
// The place of the current link among the displayed links of its first
// kind (from 1; 0 when it lies before them); the same for a given link.
uint32_t RangDansRelationsDuGenre(TypeGenreRessource genre);
uint32_t RangDeLaRelation(uint32_t lien, TypeGenreRessource genre);

// The class of a class, TD group or option; 0 otherwise.
uint32_t ClasseDeLaRessource(uint32_t ressource);
uint32_t ClasseDeLaRessourceCourante();
// The reference resource: the class of a TD group's or option's partition,
// the room group of a room, else the resource itself.
uint32_t RessourcePrincipale(uint32_t ressource);
uint32_t NumeroRessourceDeReferenceCourante();
uint32_t GroupeDeSallesDeLaRessource(uint32_t ressource);
uint32_t NumeroRessourcePrincipaleCourante();
bool AllerALaRessourcePrincipale();
bool AllerALaRessourcePrincipaleDe(uint32_t ressource);
// On the current resource a.
bool GroupeOuCoursCommun(uint32_t b);
// Walk callbacks into a sorted set: the current link; the groups that hold
// the current resource; the second resource of each link of a set.
TAppelParcours AjouterRelationCourante(std::set<uint32_t>& ensemble);
TAppelParcours AjouterGroupesDeLaRessourceCourante(std::set<uint32_t>& ensemble);
void AjouterRessourcesDesRelations(const std::set<uint32_t>& liens, std::set<uint32_t>& ensemble);
bool AutresElevesCommuns(uint32_t a, uint32_t b, uint32_t eleve);

}  // namespace vt
