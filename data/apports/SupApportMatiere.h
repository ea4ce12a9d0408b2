#pragma once
// Subject contributions ("APPORTMATIERE"): a cursus or a module carries a
// quantity (its quotité) of one subject, as one course typology. A cursus
// or a module carries at most one contribution per subject and typology.
// Class contributions (kind 1) exist only in older bases: reading a current
// base refuses them.

#include <cstdint>
#include <functional>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/values/TableauxDynamiques.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

VT_TEXTE(SupApportMatiere_RS_PlusDApportDeClasse, "Plus d'apport de classe dans RelationApportMatiere")
VT_TEXTE(SupApportMatiere_RS_Export, "Export TNetRelationApportMatiere")
VT_TEXTE(SupApportMatiere_RS_Matiere, "Impossible d'accèder à la matière no = ")
VT_TEXTE(SupApportMatiere_RS_Type, "Impossible d'accèder au type no = ")
VT_TEXTE(SupApportMatiere_RS_StructureType, "Structure de type incompatible avec l'apport matière")
VT_TEXTE(SupApportMatiere_RS_Genre, "Genre apport matière incompatible")
VT_TEXTE(SupApportMatiere_RS_Cursus, "Impossible d'accèder au cursus no = ")
VT_TEXTE(SupApportMatiere_RS_Module, "Impossible d'accèder au module no = ")

#pragma pack(push, 1)
struct TypeApportMatiereStocke {
  uint32_t Ident;
  int32_t Apport;
  uint32_t IdentMatiere;
  uint8_t GenreApport;
  uint32_t IdentElement;
  uint32_t IdentType;
};
struct TypeApportMatiereXi {
  uint32_t Position;
  uint32_t Ident;
  int32_t Apport;
  uint32_t Matiere;
  uint8_t GenreApport;
  uint32_t Element;
  uint32_t Type;
};
#pragma pack(pop)
static_assert(sizeof(TypeApportMatiereStocke) == 21 && offsetof(TypeApportMatiereStocke, IdentElement) == 13);

inline constexpr int32_t IndexApportGenreElementMatiereType = 3;
inline constexpr int32_t IndexApportMatiere = 4;

VT_POIGNEE_TABLE(XiApportMatiere, TypeApportMatiereXi, ApportMatiereCourant)

class TNetApportMatiere : public TNetXiVT {
  VT_TABLE_XI(TNetApportMatiere, TypeApportMatiereStocke, TypeApportMatiereXi, 4)
  VT_TABLE_XI_LECTEURS
  void Vider() override;

 protected:
  // The older layouts: file positions in place of IDENTs, the typology at
  // offset 16 only in the 20-byte one.
  IPtr<IResultat> DepuisPositions(const void* stocke, void* xi, bool avecType);
};

// Files before 4.0.99 (16 bytes): no typology, the typology "Cours" is taken.
VT_CLASSE_LECTEUR_ANCIEN(TNetApportMatiereAvant4_0_99, TNetApportMatiere, 16)
// Files from 4.0.99 to before 6.0.99 (20 bytes).
VT_CLASSE_LECTEUR_ANCIEN(TNetApportMatiereAvant7_0_0, TNetApportMatiere, 20)

VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurMatiereApportMatiere, TVerificationArticle)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurTypeApportMatiere, TVerificationArticle)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurGenreApportMatiere, TVerificationArticle)
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurNumeroElementApportMatiere, TVerificationArticle)

TNetApportMatiere* DeclarerTableApportsMatiere(TNetBase* base, const TypeVersion& version);

void InitialiserApportMatiere(TypeApportMatiereXi& apport);
VT_ROUTINES_POSITION(ApportMatiere)
uint32_t ApportExact(TypeGenreApport genre, uint32_t element, uint32_t matiere, uint32_t type);
uint32_t ApportDeLaMatierePourLElement(uint32_t matiere, uint32_t element, TypeGenreApport genre);
uint32_t ApportsDeLaMatiere(uint32_t matiere, TCardinalDynArray& apports);
uint32_t ApportsDeLElement(uint32_t element, TypeGenreApport genre, TCardinalDynArray& apports);
uint32_t ApportsDuType(uint32_t type, TCardinalDynArray& apports);
// The typology of a contribution; 0 when none or absent.
uint32_t TypeApport(uint32_t apport);
// Each contribution made current in turn; true stops.
bool ParcourirApportsDeLElement(uint32_t element, TypeGenreApport genre, const std::function<bool()>& routine);
int32_t NombreApportsDeLElement(uint32_t element, TypeGenreApport genre);
bool ParcourirApportsDeLaMatiereCourante(const std::function<bool()>& routine);
// The cursus's own, then those of each of its modules in link order.
bool ParcourirApportsDuCursusEtDeSesModules(uint32_t cursus, const std::function<bool()>& routine);
// The contributions that reach a class (typology of structure "class"), a TD
// or an option (its structure, and ticked for the resource).
bool ParcourirApportsDeLaRessource(uint32_t ressource, const std::function<bool()>& routine);
bool ParcourirApportsDeLaRessourcePourLaMatiere(uint32_t ressource, uint32_t matiere,
                                                const std::function<bool()>& routine);
std::string TexteGenreApport(uint8_t genre);

}  // namespace vt
