#pragma once
// Sub-families: the named values of a family. Two sub-families of one family
// never share a name whatever its case; in the apprenticeship-centre mode
// the family "CFA" carries the five fixed years "T1", "T2", "T3", "A1", "A2".

#include <cstdint>
#include <string>

#include "data/commun/DeclarationTable.h"
#include "data/familles/SupFamille.h"
#include "database/verification/VerificationArticles.h"

namespace vt {

VT_TEXTE(SupSousFamille_RS_Famille, "NumeroFamille incorrect")

#pragma pack(push, 1)
// The family: in memory, its record number in the family table.
VT_ENREGISTREMENTS_XI_REFERENCE(TypeSousFamille, (), Famille, TypeChaineCourte30 Nom;)
// Files before 6.0.99: the family's file position, then 15 characters.
struct TypeSousFamilleAncienne {
  uint32_t PositionFamille;
  TypeChaineCourte15 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeSousFamilleStocke) == 39 && sizeof(TypeSousFamilleXi) == 43 &&
              sizeof(TypeSousFamilleAncienne) == 20);

inline constexpr int32_t IndexSousFamilleNom = 3;

VT_POIGNEE_TABLE(XiSousFamille, TypeSousFamilleXi, SousFamilleCourante)

class TNetSousFamille : public TNetXiVT {
  VT_TABLE_XI(TNetSousFamille, TypeSousFamilleStocke, TypeSousFamilleXi, 3)
  VT_TABLE_XI_LECTEURS

  void Vider() override;
  VT_TABLE_XI_DEFAUTS(TypeSousFamilleXi)

 protected:
  TNetXi* TableFamilles() const;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetSousFamilleAvant7_0_0, TNetSousFamille, sizeof(TypeSousFamilleAncienne))

// The family must exist; the correction deletes the sub-family.
VT_CLASSE_VERIFICATEUR(TVerificateurFamilleDeSousFamille, TVerificationArticleCorrectionSuppression)

struct TSousFamille {
  static bool Lire(uint32_t numero, TypeSousFamilleXi& tampon);
};

void InitialiserSousFamille(TypeSousFamilleXi& sousFamille);
VT_ROUTINES_POSITION(SousFamille)
uint32_t FamilleDeLaSousFamille(uint32_t sousFamille);
bool NomSousFamille(uint32_t sousFamille, TypeChaineCourte30& nom);
uint32_t SousFamillesDeLaFamille(uint32_t famille, TArrayOfNumero* sousFamilles);
// Index search: the name compared without case.
bool AllerASousFamilleDeNom(const TypeChaineCourte30& nom, uint32_t famille);
// The name compared exactly, case included.
uint32_t NumeroSousFamilleDeNom(const TypeChaineCourte30& nom, uint32_t famille);
bool AllerAuRangSousFamille(uint32_t rang, uint32_t famille);
uint32_t NumeroSousFamilleAuRang(uint32_t rang, uint32_t famille);
uint32_t RangSousFamille(uint32_t sousFamille);
bool ParcourirSousFamillesDeLaFamille(uint32_t famille, const TypeRoutineParcours& routine, void* donnees,
                                      bool sauver);
bool ParcourirSousFamillesDeLaFamilleCourante(const TypeRoutineParcours& routine, void* donnees, bool sauver);
uint32_t NombreSousFamillesDeLaFamilleCourante();
uint32_t NombreSousFamillesDeLaFamille(uint32_t famille);
uint32_t NombreSousFamillesDuGenre(TypeGenreFamilles genre);
uint32_t NombreMaxSousFamillesDuGenre(TypeGenreFamilles genre);
bool SousFamilleCouranteUtilisee();
bool SousFamilleUtilisee(uint32_t sousFamille);
bool SousFamillesCorrespondent(const TCardinalDynArray& a, const TCardinalDynArray& b, bool toutes);
bool SousFamillesRessourceCorrespondent(uint32_t ressource, const TCardinalDynArray& sousFamilles, bool toutes);

}  // namespace vt
