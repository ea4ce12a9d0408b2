#pragma once
// Partitions of classes ("PARTITION") and links between parts
// ("LIENSPARTIE"). A class is divided into partitions, each grouping parts of
// the class: its TD groups (named partitions) or its options (the one
// partition without a name). A TD group or an option names its partition by
// the partition's IDENT. A link between parts joins two resources among
// classes, TD groups and options and says whether it is mandatory.

#include <cstdint>
#include <string>

#include "data/commun/DeclarationTable.h"
#include "data/ressources/RelationRessources.h"
#include "database/verification/VerificationArticles.h"

namespace vt {

VT_TEXTE(SupPartition_RS_Classe, "NumeroClasse incorrect")
// The key holds characters that a name cannot.
inline const TChaineRessource SupConstLien_impossible_ressources_appartiennent{
    "SupConstLien_impossible_:_les_ressources_apparti7",
    "Lien impossible : les ressources appartiennent à un même groupe ou à la même classe."};
VT_TEXTE(EcrAffLiensLienImpossible, "Lien impossible")
VT_TEXTE(EcrAffLiensCoursCommun, "Lien impossible : les ressources ont des cours en commun.")

inline constexpr uint32_t CouleurPartitionOptions = 0xFFFF;

#pragma pack(push, 1)
struct TypePartitionStockee {
  uint32_t ident;
  TypeChaineCourte30 nom;
  uint32_t identClasse;
  uint32_t couleurParties;
};
static_assert(sizeof(TypePartitionStockee) == 43);
struct TypePartitionXi {
  uint32_t position;
  uint32_t ident;
  TypeChaineCourte30 nom;
  uint32_t classe;  // record number of the resource table
  uint32_t couleurParties;
};
static_assert(sizeof(TypePartitionXi) == 47);

struct TypeLiensPartieStockee {
  uint32_t ident;
  uint32_t identRessource1;
  uint32_t identRessource2;
  uint8_t obligatoire;
};
static_assert(sizeof(TypeLiensPartieStockee) == 13);
struct TypeLiensPartieXi {
  uint32_t position;
  uint32_t ident;
  uint8_t obligatoire;
  uint32_t ressource1;  // record numbers of the resource table
  uint32_t ressource2;
};
static_assert(sizeof(TypeLiensPartieXi) == 17);
#pragma pack(pop)

enum IndexPartition : int32_t { IP_Ident = 1, IP_Position = 2, IP_ClasseNom = 3 };
enum IndexLiensPartie : int32_t { ILP_Ident = 1, ILP_Position = 2, ILP_Ressource1 = 3, ILP_Ressource2 = 4 };

extern TypePartitionXi* XiPartition;
extern TypeLiensPartieXi* XiLiensPartie;

class TNetPartition : public TNetXiVT {
  VT_TABLE_XI(TNetPartition, TypePartitionStockee, TypePartitionXi, 3)
  VT_TABLE_XI_LECTEURS
  void Vider() override;
};

// Older layouts: the name as a short string of 15 (before 4.0.8) or 31
// characters, the IDENT, the class's file position, the colour.
VT_CLASSE_LECTEUR_ANCIEN(TNetPartitionAvant4_0_8, TNetPartition, 28)
VT_CLASSE_LECTEUR_ANCIEN(TNetPartitionAvant7_0_0, TNetPartition, 44)

class TNetLiensPartie : public TNetXiVT {
  VT_TABLE_XI(TNetLiensPartie, TypeLiensPartieStockee, TypeLiensPartieXi, 4)
  VT_TABLE_XI_LECTEURS
  void Vider() override;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetLiensPartieAvant7_0_0, TNetLiensPartie, 12)

VT_CLASSE_VERIFICATEUR(TVerificateurClasseDePartition, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurRessource1DeLiensPartie, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurRessource2DeLiensPartie, TVerificationArticleCorrectionSuppression)

void EnregistrerTablesPartitions();

class TPartition : public TClasseNonInstanciable {
  VT_CLASSE(TPartition, TClasseNonInstanciable)
 public:
  static bool Lire(uint32_t partition, TypePartitionXi& r);
  static bool ChercherParIdent(uint32_t ident, uint32_t& partition, TypePartitionXi& r);
  static bool LireParIdent(uint32_t ident, TypePartitionXi& r);
  static void PartiesDeLaPartition(uint32_t identPartition, TCardinalDynArray& parties);
};

void InitialiserPartition(TypePartitionXi& r);
VT_ROUTINES_POSITION(Partition)
uint32_t IdentPartition(uint32_t partition);
uint32_t NumeroPartitionParIdent(uint32_t ident);
std::string NomPartitionCourante();
std::string NomPartitionParIdent(uint32_t ident);
bool ChercherPartition(uint32_t classe, const std::string& nom);
bool ChercherPartitionSansNom(uint32_t classe);
uint32_t PartitionParNom(uint32_t classe, const std::string& nom);
uint32_t PartitionSansNom(uint32_t classe);
uint32_t PartitionDeLaClasseParNom(uint32_t classe, const std::string& nom);
uint32_t PartitionsDeLaClasse(uint32_t classe, TCardinalDynArray& partitions);
uint32_t PartitionsDeLaClasseDuGenre(uint32_t classe, TypeGenreRessource genre, TCardinalDynArray& partitions);
bool ParcourirPartitionsNommeesDeLaClasse(uint32_t classe, const TAppelParcours& appel);
bool ParcourirPartiesDeLaPartitionCourante(const TAppelParcours& appel);
void TDDeLaPartition(uint32_t partition, TCardinalDynArray& parties);
void OptionsDeLaPartition(uint32_t partition, TCardinalDynArray& parties);
uint32_t ChercherRessourceDeLaPartition(uint32_t partition, const std::string& nom, const std::string& code,
                                        TypeGenreRessource genre);
bool AllerALaPartitionDeLaRessource(uint32_t ressource);
bool PartitionCouranteUtilisee();
bool PartitionUtilisee(uint32_t partition);
bool AttribuerCouleurPartition(uint32_t partition, uint32_t& couleur);
bool AttribuerCouleursPartitionsDeLaClasse(uint32_t classe);
// The same on the current partition (a walk callback: answers false) and
// on the current class.
bool AttribuerCouleurPartitionCourante(uint32_t& couleur);
void AttribuerCouleursPartitionsDeLaClasseCourante();

void InitialiserLiensPartie(TypeLiensPartieXi& r);
VT_ROUTINES_POSITION(LiensPartie)
bool ExisteLienPartie(uint32_t a, uint32_t b, bool restreint);
bool LienEntreParties(uint32_t a, uint32_t b, uint8_t& obligatoire);
bool ExisteLienEntreParties(uint32_t a, uint32_t b);
// 0 allowed; 1 kinds refused; 2 same class or common group; 3 common
// course; 4 a resource missing or a = b.
int32_t TesterCreationLienPartie(uint32_t a, uint32_t b);
bool LienInterneALaClasse(uint32_t lien, uint32_t classe);
bool LienEntreClassesDifferentes(uint32_t lien);
uint32_t TousLesLiensPartie(TCardinalDynArray& liens);
uint32_t ChercherLienPartie(uint32_t a, uint32_t b, bool restreint, TypeLiensPartieXi& r);
uint32_t LiensPartieDeLaRessource(uint32_t a, bool autresClassesSeules, TCardinalDynArray& liens);
uint32_t LiensPartieInternesALaClasse(uint32_t classe, TCardinalDynArray& liens);
uint32_t LiensPartieEntreClasses(TCardinalDynArray& liens);
uint32_t PartenairesDeLaPartie(uint32_t a, bool memeClasseSeule, bool autresClassesSeules, TCardinalDynArray& partenaires);
bool ParcourirPartenaires(const TAppelParcours& appel, bool memeClasseSeule, bool autresClassesSeules);
bool ParcourirPartenairesDe(uint32_t ressource, const TAppelParcours& appel, bool memeClasseSeule,
                            bool autresClassesSeules);

}  // namespace vt
