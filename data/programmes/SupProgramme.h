#pragma once
// The programmes ("PRO"): the teaching programme that a resource (a teacher
// or a class) keeps, a named list of contents; and the programme-resource
// relations ("RELATIONPROGRAMMERESSOURCE"), the resources and teachers of the
// teaching service a programme is associated with (its subject is the
// programme's). Both exist from version 7.0 on and have no older layout.
// The programmes of one resource have distinct names, whatever the case.

#include <cstdint>
#include <functional>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

#pragma pack(push, 1)
struct TypeProgrammeStocke {
  uint32_t Ident;
  TypeChaineCourte40 Nom;
  uint8_t Inutilise1[3];
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
  uint8_t EstDeploye;
  uint8_t Inutilise2[3];
};
struct TypeProgrammeXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte40 Nom;
  uint32_t Ressource;
  uint32_t Matiere;
  uint8_t EstDeploye;
};
struct TypeRelationProgrammeRessourceStocke {
  uint32_t Ident;
  uint32_t IdentProgramme;
  uint32_t IdentRessource;
};
struct TypeRelationProgrammeRessourceXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Programme;
  uint32_t Ressource;
};
#pragma pack(pop)
static_assert(sizeof(TypeProgrammeStocke) == 60 && offsetof(TypeProgrammeStocke, IdentRessource) == 48 &&
              offsetof(TypeProgrammeStocke, EstDeploye) == 56);
static_assert(sizeof(TypeRelationProgrammeRessourceStocke) == 12);

inline constexpr int32_t IndexProgrammeRessourceNom = 3;
inline constexpr int32_t IndexProgrammeMatiere = 4;
inline constexpr int32_t IndexProgrammeRessource = 5;
inline constexpr int32_t IndexRelationProgrammeRessource = 3;
inline constexpr int32_t IndexRelationRessourceProgramme = 4;

VT_POIGNEE_TABLE(XiProgramme, TypeProgrammeXi, ProgrammeCourant)
VT_POIGNEE_TABLE(XiRelationProgrammeRessource, TypeRelationProgrammeRessourceXi, RelationProgrammeRessourceCourante)

VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetProgramme, TypeProgramme, 5, VT_TABLE_XI_SANS_LECTEUR)

class TNetRelationProgrammeRessource : public TNetXiVT {
  VT_TABLE_XI(TNetRelationProgrammeRessource, TypeRelationProgrammeRessourceStocke, TypeRelationProgrammeRessourceXi, 4)
  VT_TABLE_XI_SANS_LECTEUR
  void Vider() override;
};

VT_TEXTE(SupProgramme_RS_ProgrammeIncorrect, "NumeroProgramme incorrect")
VT_TEXTE(SupProgramme_RS_RessourceIncorrecte, "NumeroRessource incorrect")

// The relation's programme, and its resource, must exist; the correction
// deletes the relation.
VT_CLASSE_VERIFICATEUR(TVerificateurProgrammeDeRelationProgrammeRessource, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurRessourceDeRelationProgrammeRessource, TVerificationArticleCorrectionSuppression)

TNetProgramme* DeclarerTableProgrammes(TNetBase* base, const TypeVersion& version);
TNetRelationProgrammeRessource* DeclarerTableRelationsProgrammeRessource(TNetBase* base, const TypeVersion& version);

// The display texts the lists give (display context 0); an empty entry
// answers the name of the resource or the label of the subject.
struct TypePortAffichageProgrammes {
  std::function<std::string(uint32_t ressource)> LibelleRessource;
  std::function<std::string(uint32_t matiere)> LibelleMatiere;
};
void InstallerPortAffichageProgrammes(TypePortAffichageProgrammes port);
const TypePortAffichageProgrammes& PortAffichageProgrammes();

void InitialiserProgramme(TypeProgrammeXi& programme);
void InitialiserRelationProgrammeRessource(TypeRelationProgrammeRessourceXi& relation);
uint32_t ProgrammesDeLaRessource(uint32_t ressource, TCardinalDynArray& programmes);
uint32_t ProgrammesDeLaMatiere(uint32_t matiere, TCardinalDynArray& programmes);
// Incremental search: the first programme of the resource not below the
// name, else the last entry of the index; always true.
bool AllerAuProgrammeDeNom(const std::string& nom, uint32_t ressource);
bool ParcourirProgrammesDeLaRessource(uint32_t ressource, const std::function<bool()>& routine);
bool ProgrammeAUnService(uint32_t programme);
bool ProgrammeEstDeploye(uint32_t programme);
uint32_t RessourceDuProgramme(uint32_t programme);
uint32_t MatiereDuProgramme(uint32_t programme);
std::string NomProgrammeCourant();
std::string NomProgramme(uint32_t programme);
std::string TexteMatiereProgrammeCourant();
std::string TexteMatiereProgramme(uint32_t programme);
// "(subject - other resources - teachers)"; empty when nothing is associated.
std::string TexteServiceProgramme(uint32_t programme);
std::string TexteRessourcesDuProgramme(uint32_t programme);
std::string TexteProfesseursDuProgramme(uint32_t programme);
// Each programme of the resource in name order, made current; the last answer.
bool ParcourirProgrammesDeLaRessourceParNom(uint32_t ressource, const std::function<bool()>& routine);
// "contents/lessons" of the programme.
std::string TexteContenusEtSeancesProgramme(uint32_t programme);

// The linked resources of the programme: the teachers with the flag, the
// others without, in relation order.
void RessourcesDuProgramme(uint32_t programme, bool professeurs, TCardinalDynArray& ressources);
uint32_t ProgrammesLiesALaRessource(uint32_t ressource, bool professeurs, TCardinalDynArray& programmes);
uint32_t RelationsDuProgramme(uint32_t programme, TCardinalDynArray& relations);
// The programmes of the subject whose other resources and teachers are
// exactly those given (an empty side never matches).
bool ParcourirProgrammesDuService(uint32_t matiere, const TCardinalDynArray& ressources,
                                  const TCardinalDynArray& professeurs, const std::function<bool()>& routine);
uint32_t ProgrammesDuService(uint32_t matiere, const TCardinalDynArray& ressources, const TCardinalDynArray& professeurs,
                             TCardinalDynArray& programmes);
// Copies each programme for its resource under a copy name, with its
// contents; the array then holds the copies. A programme for which no name
// is accepted within 100 tries is left out.
void DupliquerProgrammes(TCardinalDynArray& programmes);
uint32_t ProgrammeDuServicePourLaRessource(uint32_t ressource, const TCardinalDynArray& professeurs, uint32_t matiere,
                                           const TCardinalDynArray& ressources);

}  // namespace vt
