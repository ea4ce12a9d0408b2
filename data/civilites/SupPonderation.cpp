/*
 * Fills in the weighting table: its value index, its SQL description and row, its older reader and
 * its default records. Once a file has been read, a table left empty receives thirteen values.
 * Searches go through the current record behind XiPonderation, where the sought value is written
 * first.
 */
#include "data/civilites/SupPonderation.h"

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiPonderation = nullptr;

namespace {
TNetXi* TablePonderations() { return TableDeBase(BaseCourante(), "PONDERATION"); }
}  // namespace

// A 6.0.98 file gets the older reader, a 6.0.99 file the table's own class.
VT_DEFINIR_TABLE_LECTEURS(TNetPonderation, {{6, 0, 99}, &ClasseLecteur<TNetPonderationAvant7_0_0>})

void TNetPonderation::DeclarerIndex() {
  // The key is an address inside the current record, so XiPonderation must be set before this
  // runs.
  DeclarerIndexChamps(Xi(), IndexPonderationValeur, true, {TypeChampIndex{&PonderationCourante().Valeur, 4, ComparerCardinal}});
}

void TNetPonderation::ApresLecture() { CreerPonderationsParDefaut(); }

// Of the thirteen values created below, only 36000 counts as default; 9000, for one, does not.
bool TNetPonderation::EstArticleParDefaut(const void* xi) {
  return static_cast<const TypePonderationXi*>(xi)->Valeur == ValeurPonderationParDefaut;
}

bool TNetPonderation::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_PONDERATION");
  auto* valeur = AjouterColonne<TStructureChampCardinal>(s, true, "VALEUR");
  return FermerTableSQL(s, "IX_VLT_PONDERATION", {valeur});
}

VT_LIGNE_SQL(TNetPonderation, TypePonderationStocke, p) {
  ValeurCardinal(ligne, "VALEUR", p.Valeur);
}

IPtr<IResultat> TNetPonderationAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The older record is the four-byte value alone, so a new IDENT is drawn for it.
  auto& p = ArticleNeuf<TypePonderationXi>(xi, NouvelIdent());
  p.Valeur = MotDepuisOctets(stocke, 0);
  return nullptr;
}

void InitialiserPonderation(TypePonderationXi& p) {
  p = TypePonderationXi{};
  p.Valeur = ValeurPonderationParDefaut;
}

VT_DEFINIR_ROUTINES_POSITION(Ponderation, XiPonderation)

bool ChercherPonderationParDefaut() {
  if (!XiPonderation) return false;
  // The search key overwrites the value held in the current record.
  PonderationCourante().Valeur = ValeurPonderationParDefaut;
  return ChercherExact(XiPonderation, IndexPonderationValeur);
}

uint32_t NumeroPonderationParDefaut() { return NumeroTrouve(XiPonderation, ChercherPonderationParDefaut); }

bool PonderationCouranteUtilisee() { return ArticleCourantReference(XiPonderation, "PONDERATION", {"COURS"}); }

bool PonderationUtilisee(uint32_t numero) { return ArticleUtilise(XiPonderation, numero, PonderationCouranteUtilisee); }

void CreerPonderationsParDefaut() {
  // A table that already holds a record is left as it is, so repeated calls add no duplicates.
  if (!XiPonderation || XiNombre(XiPonderation) != 0) return;
  for (uint32_t valeur : {0u, 9000u, 12000u, 18000u, 24000u, 27000u, 36000u, 45000u, 48000u, 54000u, 60000u, 63000u,
                          72000u}) {
    // The record the weighting service writes for a value.
    TypePonderationXi p;
    // Zeroes Position and Ident, which are otherwise uninitialised; the 36000 it sets is replaced
    // just after.
    InitialiserPonderation(p);
    p.Valeur = valeur;
    CreerArticleInterne(TablePonderations(), &p);
  }
}

}  // namespace vt
