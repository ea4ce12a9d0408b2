#pragma once
// Family relations: one element (subject, teacher, diploma, student, room,
// cursus or module) in one sub-family. An element is linked at most once to
// a sub-family, and may be in several sub-families of one family.

#include <cstdint>
#include <functional>
#include <string>

#include "data/commun/DeclarationTable.h"
#include "data/familles/SupSousFamille.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/serialisation/Formateur.h"

namespace vt {

VT_TEXTE(SupRelationFamille_RS_Famille, "NumeroFamille incorrect")
VT_TEXTE(SupRelationFamille_RS_SousFamille, "NumeroSousFamille incorrect")
VT_TEXTE(SupRelationFamille_RS_Genre, "GenreFamille incorrect")
VT_TEXTE(SupRelationFamille_RS_Matiere, "NumeroMatiere incorrect")
VT_TEXTE(SupRelationFamille_RS_Eleve, "NumeroEleve incorrect")
VT_TEXTE(SupRelationFamille_RS_Cursus, "NumeroCursus incorrect")
VT_TEXTE(SupRelationFamille_RS_Module, "NumeroModule incorrect")
VT_TEXTE(SupRelationFamille_RS_Ressource, "NumeroRessource incorrect")

#pragma pack(push, 1)
struct TypeRelationFamilleStocke {
  uint32_t Ident;
  uint32_t IdentElement;
  TypeGenreFamilles Genre;
  uint32_t IdentFamille;
  uint32_t IdentSousFamille;
};
struct TypeRelationFamilleXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Element;  // record number in the table of its kind
  TypeGenreFamilles Genre;
  uint32_t Famille;
  uint32_t SousFamille;
};
// Files before 6.0.99: file positions of the element, family and sub-family.
struct TypeRelationFamilleAncienne {
  uint32_t PositionElement;
  uint32_t PositionFamille;
  uint32_t PositionSousFamille;
};
#pragma pack(pop)
static_assert(sizeof(TypeRelationFamilleStocke) == 17 && sizeof(TypeRelationFamilleXi) == 21 &&
              sizeof(TypeRelationFamilleAncienne) == 12);

enum : int32_t {
  IndexRelationFamilleElement = 3,        // element, family, kind, sub-family (unique)
  IndexRelationFamilleFamilleElement = 4, // family, element
  IndexRelationFamilleFamilleGenre = 5,   // family, kind, element
  IndexRelationFamilleSousFamille = 6,    // family, sub-family
  IndexRelationFamilleElementGenre = 7,   // element, kind
};

VT_POIGNEE_TABLE(XiRelationFamille, TypeRelationFamilleXi, RelationFamilleCourante)

// The data object holding the elements of a kind.
const char* DonneeDuGenreFamille(TypeGenreFamilles genre);

class TNetRelationFamille : public TNetXiVT {
  VT_TABLE_XI(TNetRelationFamille, TypeRelationFamilleStocke, TypeRelationFamilleXi, 7)
  VT_TABLE_XI_LECTEURS

  void Vider() override;
  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  void ApresModification(uint8_t genre, uint32_t numero) override;

 protected:
  TNetXi* TableDe(const char* donnee) const;
  TNetXi* TableElements(TypeGenreFamilles genre) const { return TableDe(DonneeDuGenreFamille(genre)); }
};

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationFamilleAvant7_0_0, TNetRelationFamille, sizeof(TypeRelationFamilleAncienne))

VT_CLASSE_VERIFICATEUR(TVerificateurFamilleDeRelationFamille, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurSousFamilleDeRelationFamille, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurElementDeRelationFamille, TVerificationArticleCorrectionSuppression)

// Told with the subject whenever a subject's classification changes (before
// a relation goes, after one is made or changed), so that the resource
// screens refresh the resources of that subject's courses. Installed by the
// layer that holds courses and the resource screens; nothing until then.
using TMiseAJourClassementMatiere = std::function<void(uint32_t matiere)>;
void InstallerMiseAJourClassementMatiere(TMiseAJourClassementMatiere miseAJour);

VT_ROUTINES_POSITION(RelationFamille)
uint32_t RelationsDeLaFamille(uint32_t famille, TArrayOfNumero* relations);
uint32_t RelationsDeLaFamilleDuGenre(uint32_t famille, TypeGenreFamilles genre, TArrayOfNumero* relations);
uint32_t RelationsDeLElementDansLaFamille(uint32_t famille, uint32_t element, TypeGenreFamilles genre,
                                          TArrayOfNumero* relations);
uint32_t RelationsDeLaSousFamille(uint32_t sousFamille, TArrayOfNumero* relations);
uint32_t RelationDeLElementDansLaSousFamille(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre);
// Each sub-family once, in increasing record number.
void SousFamillesDeLElement(uint32_t element, TypeGenreFamilles genre, TCardinalDynArray& sousFamilles);
void RelationsDesFamillesDuGenre(TypeGenreFamilles genre, TCardinalDynArray& relations);
bool ParcourirRelationsDeLaFamille(uint32_t famille, const TypeRoutineParcours& routine, void* donnees);
bool ParcourirRelationsDeLaFamilleCourante(const TypeRoutineParcours& routine, void* donnees);
bool ParcourirRelationsDeLaSousFamilleCourante(const TypeRoutineParcours& routine, void* donnees);
std::string TexteGenreFamille(TypeGenreFamilles genre);
// Elements with their kind as they cross a stream: IDENTs instead of record
// numbers, so that they stay valid in another process (0 for an element that
// does not exist, read back as 0). The table of the kind is found by its
// data-object name in the current base. These give the content after the
// serialisable object's own data.
uint32_t IdentElementDuGenre(TypeGenreFamilles genre, uint32_t numero);
uint32_t NumeroElementDuGenre(TypeGenreFamilles genre, uint32_t ident);
void EcrireNumeroEtGenreFamille(IFormatter* formateur, const TNumeroEtGenreFamille& element);
void LireNumeroEtGenreFamille(IFormatter* formateur, TNumeroEtGenreFamille& element);
void EcrireTableauNumerosEtGenreFamille(IFormatter* formateur, const TTableauNumerosEtGenreFamille& elements);
// A new array replaces the object's; a count that the bytes left cannot hold
// raises EReadError before anything is allocated.
void LireTableauNumerosEtGenreFamille(IFormatter* formateur, TTableauNumerosEtGenreFamille& elements);

// Bases before 6.0.6: every TD group and option of a class in a sub-family
// of diplomas joins that sub-family too.
void ConvertirRelationsFamilleAvant6(const TypeVersion& version);

}  // namespace vt
