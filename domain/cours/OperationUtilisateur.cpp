/*
 * Gives a course operation its printable name, maps the codes stored by older versions to current
 * kinds, and opens operations on a course table. An operation lasts as long as its notifier
 * object: construction asks the table for its current operation, and destruction hands back the
 * answer received. The creation functions narrow from service to base to table, and all end in
 * CreerNotifieur. The two lookup tables are constant, so the state that changes lives in the
 * notifier and the course table.
 */
#include "domain/cours/OperationUtilisateur.h"

#include <array>

#include "database/bases/NetBase.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "domain/cours/Cours.h"

namespace vt {

namespace {

// Indexed directly by kind, so the order must follow TypeOperationUtilisateur: index 14 is the
// placement text for OU_Placement. A new kind needs its entry here at the same rank and a higher
// DerniereOperationUtilisateur; an entry left out at the end would be a null pointer that Libelle
// dereferences.
const std::array<const TChaineRessource*, DerniereOperationUtilisateur + 1> Libelles = {
    &SupTraitementInconnu,
    &SupTraitementInconnu,
    &SupTraitementChangementVersion,
    &SupTraitementCreation,
    &SupTraitementDuplication,
    &SupTraitementModification,
    &SupTraitementModificationPonderation,
    &SupTraitementModificationPonderationT2,
    &SupTraitementModificationType,
    &SupTraitementFractionnement,
    &SupTraitementModifDroitsAcces,
    &SupTraitementModificationMemo,
    &SupTraitementModificationMatiere,
    &SupTraitementModificationDuree,
    &SupTraitementPlacement,
    &SupTraitementModificationMobilite,
    &SupTraitementModificationEffectif,
    &SupTraitementModificationNoGroupe,
    &SupTraitementGenerationNoGroupe,
    &SupTraitementModifStatutPlace,
    &SupTraitementModificationSite,
    &SupTraitementDepositionnement,
    &SupTraitementVerrouillage,
    &SupTraitementDeverrouillage,
    &SupTraitementRenduPlacable,
    &SupTraitementRenduNonPlacable,
    &SupTraitementVerrouillageSouple,
    &SupTraitementSuppression,
    &SupTraitementCompactage,
    &SupTraitementAjoutRessources,
    &SupTraitementRemplacementRessources,
    &SupTraitementRetraitRessources,
    &SupTraitementModifPresenceRessources,
    &SupTraitementPlacamentAutomatique,
    &SupTraitementResolutionEchecs,
    &SupTraitementModificationPeriode,
    &SupTraitementModifVerificationBase,
    &SupTraitementModifIndispo,
    &SupTraitementModificationPeriodeRessource,
    &SupTraitementPermutationsPossibles,
    &SupTraitementModificationExportVerdane,
    &SupTraitementPlacerAmenager,
    &SupTraitementRespecterPauses,
};

// The codes older versions stored, by ranges (both ends included).
struct PlageCodes {
  uint32_t premier, dernier;
  uint8_t genre;
};
// Rows are grouped by resulting kind, not sorted by code, so a binary search would not work. The
// ranges do not overlap, so row order does not affect the result. No row yields a kind above 37.
constexpr PlageCodes CodesAnciens[] = {
    {0x800100FF, 0x800100FF, 2},  {0x80190000, 0x80190000, 3},  {0x80190100, 0x80190100, 3},
    {0x80190101, 0x80190102, 4},  {0x801A0102, 0x801A0102, 4},  {0x80190200, 0x80190200, 5},
    {0x80190201, 0x80190202, 6},  {0x80190203, 0x80190204, 7},  {0x80190205, 0x80190206, 8},
    {0x80190207, 0x80190208, 9},  {0x80190402, 0x80190402, 9},  {0x801B0000, 0x801B0000, 9},
    {0x801B0100, 0x801B0100, 9},  {0x80190209, 0x8019020A, 10}, {0x8019020B, 0x8019020C, 11},
    {0x80270000, 0x80270003, 11}, {0x8019020D, 0x80190210, 12}, {0x80190211, 0x80190212, 13},
    {0x80190213, 0x80190213, 14}, {0x80190214, 0x80190215, 15}, {0x80190216, 0x80190217, 16},
    {0x80190218, 0x80190219, 17}, {0x8019021A, 0x8019021A, 18}, {0x8019021B, 0x8019021C, 19},
    {0x8019021D, 0x8019021E, 20}, {0x80190280, 0x80190281, 21}, {0x80190282, 0x80190283, 22},
    {0x80190284, 0x80190285, 23}, {0x80190286, 0x80190287, 24}, {0x80190288, 0x80190289, 25},
    {0x8019028A, 0x8019028B, 26}, {0x80190300, 0x80190302, 27}, {0x80190400, 0x80190401, 28},
    {0x801B0300, 0x801B0301, 28}, {0x801B0303, 0x801B0303, 28}, {0x80190501, 0x80190501, 29},
    {0x801A0000, 0x801A0000, 29}, {0x801A0100, 0x801A0100, 29}, {0x801A0400, 0x801A0400, 29},
    {0x80190502, 0x80190502, 30}, {0x80190503, 0x80190503, 31}, {0x801A0300, 0x801A0302, 31},
    {0x801A0500, 0x801A0500, 31}, {0x801A0200, 0x801A0200, 32}, {0x80191000, 0x80191000, 33},
    {0x80191001, 0x80191001, 34}, {0x801C0200, 0x801C0202, 35}, {0x80260000, 0x80260000, 36},
    {0x80260400, 0x80260400, 36}, {0x801D0000, 0x801D0004, 37}, {0x801E0000, 0x801E0004, 37},
    {0x801F0100, 0x801F0101, 37}, {0x801F0300, 0x801F0303, 37},
};

}  // namespace

std::string TOperationUtilisateur::Libelle(uint32_t genre) {
  // The bound is tested on the full 32 bits before indexing: 261 reads as unknown, whereas cut to
  // a byte it would become 5, a modification.
  const TChaineRessource* cle = genre <= DerniereOperationUtilisateur ? Libelles[genre] : &SupTraitementInconnu;
  return cle->Texte();
}

uint32_t TOperationUtilisateur::GenreDepuisCodeAncien(uint32_t code) {
  // Both bounds count: 0x8019020E lies within 0x8019020D to 0x80190210 and gives 12, while
  // 0x801B0302 falls in a gap between two rows and matches nothing.
  for (const auto& plage : CodesAnciens)
    if (code >= plage.premier && code <= plage.dernier) return plage.genre;
  return OU_Inconnu;
}

TNotifieurDebutFinOperationCours::TNotifieurDebutFinOperationCours(uint8_t genre, TNetCours* table)
    : TObjetInterfacable(nullptr, true), table_(table), genre_(genre) {
  // Without a table pris_ keeps its initial false. The table pointer is not owned, and the
  // destructor uses it again, so the table must outlive the notifier.
  if (table_) pris_ = table_->PrendreOperation(genre_);
}

TNotifieurDebutFinOperationCours::~TNotifieurDebutFinOperationCours() {
  // Called even when pris_ is false, as for a nested operation; the flag tells the table whether
  // this notifier held the operation.
  if (table_) table_->RendreOperation(genre_, pris_);
}

IPtr<INotifieurDebutFinOperationCours> TOperationUtilisateur::CreerNotifieur(uint8_t genre, TNetCours* table) {
  // The caller must keep the returned reference for the whole operation; dropping it at once
  // destroys the notifier and ends the operation before any course is written.
  return IPtr<INotifieurDebutFinOperationCours>(Nouveau<TNotifieurDebutFinOperationCours>(genre, table));
}

IPtr<INotifieurDebutFinOperationCours> TOperationUtilisateur::CreerNotifieurPourBase(uint8_t genre, TNetBase* base) {
  return CreerNotifieur(genre, TableCours(base));
}

}  // namespace vt

namespace vt {

IPtr<INotifieurDebutFinOperationCours> TOperationUtilisateur::CreerNotifieurPourService(uint8_t genre,
                                                                                      TServicesBase* service) {
  return CreerNotifieurPourBase(genre, service ? service->BaseServices() : nullptr);
}

}  // namespace vt
