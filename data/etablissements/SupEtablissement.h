#pragma once
// Establishments ("ETABLISSEMENT") and their kinds ("GENREETABLISSEMENT").
// A base plans for its principal establishment (rank 0) and may describe
// secondary ones (rank 1); each has a kind (a training centre, a
// university, a secondary school or one the user adds), an identity for
// printouts and a national register number (RNE) that no two share,
// whatever its case. After reading, the base holds the four default kinds
// and exactly one establishment without register number.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"
#include "services/contrats/ServiceVT_Etablissement.h"  // TypeOrigineConstruction

namespace vt {

VT_TEXTE(SupEtablissement_RS_CentreDeFormation, "Centre de formation")
VT_TEXTE(SupEtablissement_RS_Universite, "Université")
VT_TEXTE(SupEtablissement_RS_Lycee, "Lycée")
VT_TEXTE(SupEtablissement_RS_NumeroGenreEtablissementIncorrect, "NumeroGenreEtablissement incorrect")

// The name of an establishment that has none of its own.
inline constexpr const char* NomEtablissementParDefaut = "ETABLISSEMENT";

using TypeChaineCourte8 = TypeChaineCourte<8>;
// The text cut at 8 characters (Windows-1252), the rest zero.
TypeChaineCourte8 TexteEnChaine8(const std::string& texte);

inline constexpr uint32_t RangPrincipal = 0;
inline constexpr uint32_t RangSecondaire = 1;

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI_REMPLIS(TypeGenreEtablissement, 2, TypeChaineCourte25 Libelle;)
// The kind: in memory, its record number in the kind table; 0 for none.
VT_ENREGISTREMENTS_XI_REFERENCE_REMPLIS(TypeEtablissement, 2,
                                        (TypeChaineCourte255 Nom; uint32_t RangEtablissement;
                                         TypeChaineCourte255 Adresse;),
                                        GenreEtablissement,
                                        TypeChaineCourte8 NumeroRNE;
                                        TypeChaineCourte5 CP;
                                        TypeChaineCourte30 Ville;
                                        TypeChaineCourte20 TelSecretariat;
                                        TypeChaineCourte20 Fax;
                                        uint8_t Sensible;
                                        TypeOrigineConstruction OrigineConstruction;
                                        TypeChaineCourte255 CheminExportationVerdane;)
#pragma pack(pop)
static_assert(sizeof(TypeGenreEtablissementStocke) == 30 && sizeof(TypeGenreEtablissementXi) == 36);
static_assert(sizeof(TypeEtablissementStocke) == 870 && offsetof(TypeEtablissementStocke, RangEtablissement) == 260 &&
              offsetof(TypeEtablissementStocke, IdentGenreEtablissement) == 520 &&
              offsetof(TypeEtablissementStocke, NumeroRNE) == 524 && offsetof(TypeEtablissementStocke, CP) == 533 &&
              offsetof(TypeEtablissementStocke, Ville) == 539 &&
              offsetof(TypeEtablissementStocke, TelSecretariat) == 570 && offsetof(TypeEtablissementStocke, Fax) == 591 &&
              offsetof(TypeEtablissementStocke, Sensible) == 612 &&
              offsetof(TypeEtablissementStocke, CheminExportationVerdane) == 614);
static_assert(sizeof(TypeEtablissementXi) == 876);

inline constexpr int32_t IndexGenreEtablissementLibelle = 3;
inline constexpr int32_t IndexEtablissementRang = 3;
inline constexpr int32_t IndexEtablissementRNE = 4;

VT_POIGNEE_TABLE(XiGenreEtablissement, TypeGenreEtablissementXi, GenreEtablissementCourant)
VT_POIGNEE_TABLE(XiEtablissement, TypeEtablissementXi, EtablissementCourant)

class TNetGenreEtablissement : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetGenreEtablissement, TypeGenreEtablissementStocke, TypeGenreEtablissementXi, 3)
  // No older layout: files before 7.0.0 have no kinds.
  VT_TABLE_XI_SANS_LECTEUR

  void ApresLecture() override;
  bool EstArticleParDefaut(const void* xi) override;
};

class TNetEtablissement : public TNetXiVT {
  VT_TABLE_XI(TNetEtablissement, TypeEtablissementStocke, TypeEtablissementXi, 4)
  VT_TABLE_XI_SANS_LECTEUR

  void Vider() override;
  void ApresLecture() override;

  TNetXi* TableGenres() const;
};

// An establishment whose kind does not exist (0 included): repaired to the
// kind with the empty label.
class TVerificateurGenreEtablissementDeEtablissement : public TVerificationArticleCorrectionModification {
  VT_VERIFICATEUR(TVerificateurGenreEtablissementDeEtablissement, TVerificationArticleCorrectionModification)
  void CorrigerArticle(void* xi) override;
};

// Kinds before establishments: an establishment names its kind.
void EnregistrerTablesEtablissements();

class TGenreEtablissement : public TClasseNonInstanciable {
  VT_CLASSE(TGenreEtablissement, TClasseNonInstanciable)
 public:
  static void Initialiser(TypeGenreEtablissementXi& genre);
  static bool Lire(uint32_t numero, TypeGenreEtablissementXi& genre);
  static void Libelle(uint32_t numero, std::string& texte);
  // The empty label or one of the three default labels, byte for byte.
  static bool EstParDefaut(const TypeGenreEtablissementXi& genre);
};

// Makes the kind with the empty label current.
bool AllerAuGenreEtablissementVide();
uint32_t NumeroGenreEtablissementVide();
bool GenreEtablissementExiste(uint32_t numero);
// Some establishment has it, or it is a default kind.
bool GenreEtablissementCourantUtilise();

class TEtablissement : public TClasseNonInstanciable {
  VT_CLASSE(TEtablissement, TClasseNonInstanciable)
 public:
  static void InitialiserParDefaut(TypeEtablissementXi& etablissement);
  static bool Lire(uint32_t numero, TypeEtablissementXi& etablissement);
  static bool EstPrincipal(const TypeEtablissementXi& etablissement) { return etablissement.RangEtablissement == 0; }
  static void EtablissementsDuGenre(uint32_t genre, TCardinalDynArray& numeros);
  static bool ChercherPrincipal(uint32_t& numero);
  static uint32_t NumeroPrincipal();
  static void NomPrincipal(std::string& texte);
  static void NumeroRNE(uint32_t numero, std::string& texte);
  // Texts of the SQL rows; a value outside the enumeration leaves the text as it is.
  static void LibelleOrigineConstruction(uint32_t valeur, std::string& texte);
  static void LibelleRang(uint32_t valeur, std::string& texte);
};

// Client side of the kind service; false on any refusal or exception.
bool CreerGenreEtablissement(const std::string& libelle);
bool SupprimerGenreEtablissement(uint32_t numero, bool forcerSiParDefaut);
bool SupprimerGenreEtablissementCourant(bool forcerSiParDefaut);
bool ModifierLibelleGenreEtablissement(uint32_t numero, const std::string& libelle);

}  // namespace vt
