#pragma once
// The contents of programmes ("CTN"): each content of a programme has a
// name, a description, an order number (from 1) and a number of lessons.
// Lessons are numbered across the programme in content order: a content of
// three lessons after contents of five lessons in all covers lessons 6 to 8.
// Two contents of one programme never share a name, whatever the case; they
// may share an order number. From version 7.0 on, no older layout.

#include <cstdint>
#include <functional>
#include <string>

#include "data/commun/TableEntite.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupProgrammeContenuNumeroSeance, "Séance ")

#pragma pack(push, 1)
struct TypeProgrammeContenuStocke {
  uint32_t Ident;
  uint32_t IdentProgramme;
  TypeChaineCourte20 Nom;
  TypeChaineCourte<80> Description;
  uint8_t Inutilise[2];
  int32_t NbSeance;
  int32_t NoOrdre;
};
struct TypeProgrammeContenuXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Programme;
  TypeChaineCourte20 Nom;
  TypeChaineCourte<80> Description;
  int32_t NbSeance;
  int32_t NoOrdre;
};
#pragma pack(pop)
static_assert(sizeof(TypeProgrammeContenuStocke) == 120 && offsetof(TypeProgrammeContenuStocke, Description) == 29 &&
              offsetof(TypeProgrammeContenuStocke, NbSeance) == 112 && offsetof(TypeProgrammeContenuStocke, NoOrdre) == 116);

inline constexpr int32_t IndexContenuProgrammeNom = 3;
inline constexpr int32_t IndexContenuProgrammeNoOrdre = 4;

VT_POIGNEE_TABLE(XiProgrammeContenu, TypeProgrammeContenuXi, ProgrammeContenuCourant)

VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetProgrammeContenu, TypeProgrammeContenu, 4, VT_TABLE_XI_SANS_LECTEUR)

TNetProgrammeContenu* DeclarerTableProgrammesContenus(TNetBase* base, const TypeVersion& version);

void InitialiserProgrammeContenu(TypeProgrammeContenuXi& contenu);
// The contents of the programme in the order of index 3 (name) or 4 (order number).
uint32_t ContenusDuProgrammeSelonIndex(uint32_t programme, TCardinalDynArray& contenus, int32_t index);
uint32_t ContenusDuProgramme(uint32_t programme, TCardinalDynArray& contenus);
uint32_t ContenuDeNoOrdre(uint32_t programme, int32_t noOrdre);
// The contents whose order number is below the maximum (all for 0), each
// made current in increasing record order; true stops.
bool ParcourirContenusDuProgramme(uint32_t programme, int32_t noOrdreMaximum, const std::function<bool()>& routine);
int32_t NombreContenusDuProgramme(uint32_t programme);
int32_t NombreSeancesDuProgramme(uint32_t programme);
int32_t NoOrdreSuivant(uint32_t programme);
// Moves the order numbers through the content service: those above n down
// by one; those from n up by one.
void DecalerContenusApres(uint32_t programme, int32_t noOrdre);
void DecalerContenusAPartirDe(uint32_t programme, int32_t noOrdre);
// The content that covers lesson n of the programme; 0 when none.
uint32_t ContenuDeLaSeance(int32_t seance, uint32_t programme);
// Lessons before the content in its programme (the S of lessons S+1..S+n).
int32_t SeancesAvantContenu(uint32_t contenu);

std::string NomContenuCourant();
std::string NomContenu(uint32_t contenu);
std::string DescriptionContenuCourant();
std::string DescriptionContenu(uint32_t contenu);
int32_t NoOrdreContenuCourant();
int32_t NoOrdreContenu(uint32_t contenu);
int32_t NombreSeancesContenuCourant();
int32_t NombreSeancesContenu(uint32_t contenu);
uint32_t ProgrammeDuContenu(uint32_t contenu);
// "Séance 3 - Séance 5"; "Séance 6" for one lesson.
std::string TexteSeancesContenuCourant();
std::string TexteSeancesContenu(uint32_t contenu);
// "6" for one lesson, "3, 4" for two, "3 - 5" above; empty without lesson.
std::string TexteNumerosSeancesContenuCourant();
std::string TexteNumerosSeancesContenu(uint32_t contenu);

// Client side: each calls the content service of the default context and
// answers whether it succeeded; the creation leaves the new content current.
bool CreerProgrammeContenu(uint32_t programme, const TypeChaineCourte20& nom, uint32_t& contenu);
bool ModifierNomProgrammeContenu(uint32_t contenu, const TypeChaineCourte20& nom);
bool ModifierDescriptionProgrammeContenu(uint32_t contenu, const TypeChaineCourte<80>& description);
bool ModifierDescriptionProgrammeContenuCourant(const TypeChaineCourte<80>& description);
bool ModifierNoOrdreProgrammeContenu(uint32_t contenu, int32_t noOrdre, bool avecInversion);
bool ModifierNoOrdreProgrammeContenuCourant(int32_t noOrdre, bool avecInversion);
bool ModifierNbSeanceProgrammeContenu(uint32_t contenu, int32_t nombre);
bool ModifierNbSeanceProgrammeContenuCourant(int32_t nombre);
bool SupprimerProgrammesContenus(const TCardinalDynArray& contenus);

// What copies of contents ask of the document service: attaching a document
// to a content; without it the copies get no documents.
struct TypePortDuplicationContenus {
  std::function<bool(uint32_t document, uint32_t contenu)> AttacherDocument;
};
void InstallerPortDuplicationContenus(TypePortDuplicationContenus port);
const TypePortDuplicationContenus& PortDuplicationContenus();
// Copies each content under a copy name in its programme (with its
// description, lessons and documents); the array then holds the copies. A
// content for which no name is accepted within 100 tries is left out.
void DupliquerProgrammesContenus(TCardinalDynArray& contenus);
// Copies a content's name, description, lessons, order number and documents
// into another programme; the copy's number, 0 when refused.
uint32_t CopierContenuDansProgramme(uint32_t contenu, uint32_t programme);

}  // namespace vt
