/*
 * Keeps the table of places, each with a label and an optional link to a country. The country is
 * an IDENT in files and SQL, a file position in old files and a record number of PAYS in memory,
 * and the conversions translate between them. The free routines work on the XiLieu handle, either
 * on its current record or on a number given by the caller.
 */
#include "data/lieux/SupLieu.h"

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiLieu = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetLieu, {{6, 0, 99}, &ClasseLecteur<TNetLieuAvant7_0_0>})

TNetXi* TNetLieu::TablePays() const { return TableDeBase(Base(), "PAYS"); }

void TNetLieu::DeclarerIndex() {
  // Many places may share a country, so this index admits equal keys; the label index below does
  // not.
  DeclarerIndexChamps(Xi(), IndexLieuPays, false, {TypeChampIndex{&LieuCourant().Pays, 4, ComparerCardinal}});
  DeclarerIndexChaine(Xi(), IndexLieuLibelle, &LieuCourant().Libelle, sizeof(TypeChaineCourte30), true);
}

// ZeroAdmis lets a place have no country: 0 is a valid value here, unlike the resource of a label.
constexpr TypeReferenceLien<TypeLieuStocke, TypeLieuXi> ReferencesLieu[] = {
    {&TypeLieuStocke::IdentPays, &TypeLieuXi::Pays, "PAYS", TypeAbsenceReference::ZeroAdmis}};

VT_DEFINIR_CONVERSIONS(TNetLieu, ReferencesVersXi, ReferencesVersStocke, ReferencesLieu, Libelle)

bool TNetLieu::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_LIEU");
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, true, "LIBELLE", 30);
  auto* pays = AjouterColonne<TStructureChampReference>(s, false, "IDENTPAYS");
  AjouterCleEtrangere(s, "FK_LIEUPAYS", pays, "PAYS");
  return FermerTableSQL(s, "IX_VLT_LIEU", {libelle});
}

VT_LIGNE_SQL(TNetLieu, TypeLieuStocke, l) {
  ValeurTexte(ligne, "LIBELLE", l.Libelle);
  ValeurCardinal(ligne, "IDENTPAYS", l.IdentPays);
}

// The old record is 36 bytes: 32 for the label, then the country's position. Position 0 means no
// country and is accepted; any other position must resolve, so 120 with no matching country is an
// error.
IPtr<IResultat> TNetLieuAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& l = ArticleNeuf<TypeLieuXi>(xi, NouvelIdent());
  ChaineDepuisOctets(l.Libelle, stocke, 0, 32);
  const uint32_t position = MotDepuisOctets(stocke, 32);
  auto* pays = dynamic_cast<TNetXiVT*>(TablePays());
  // Without a country table the link stays 0, and the test below then refuses a record that names
  // a country.
  l.Pays = pays ? pays->ResoudrePosition(position, false, 0, false, this) : 0;
  if (position != 0 && l.Pays == 0)
    return ErreurPositionInconnue(*this, position);
  return nullptr;
}

// ---- Routines ---------------------------------------------------------------------

void InitialiserLieu(TypeLieuXi& lieu) { lieu = TypeLieuXi{}; }
VT_DEFINIR_ROUTINES_POSITION(Lieu, XiLieu)
// Places have no default article; nor has a new place a default country.
uint32_t NumeroLieuParDefaut() { return 0; }
// Follows the country table's own answer, which is 0.
uint32_t PaysParDefautDuLieu() { return NumeroPaysParDefaut(); }

void LibelleLieuCourant(TypeChaineCourte30& valeur) { valeur = XiLieu ? LieuCourant().Libelle : TypeChaineCourte30{}; }
void LibelleLieu(uint32_t numero, TypeChaineCourte30& valeur) {
  TypeLieuXi l;
  LireArticle(XiLieu, numero, l);
  valeur = l.Libelle;
}

// The callback puts the wanted label in the current record, in the very field DeclarerIndex gave
// as the key of this index.
bool ChercherLieuParLibelle(const TypeChaineCourte30& libelle) {
  return ChercherParCle(XiLieu, IndexLieuLibelle, [&] { LieuCourant().Libelle = libelle; });
}

// The list is emptied first, so the caller never keeps old numbers, even when the table is absent
// and the count is 0. Only Pays matters in the key.
uint32_t ListerLieuxDuPays(uint32_t pays, TCardinalDynArray& numeros) {
  numeros.clear();
  if (!XiLieu) return 0;
  TypeLieuXi cle{};
  cle.Pays = pays;
  TListeCardinal liste;
  XiListerEgaux(XiLieu, IndexLieuPays, &cle, liste);
  for (uint32_t n : liste.ToArray()) numeros.push_back(n);
  return uint32_t(numeros.size());
}

bool LieuCourantUtilise() { return ArticleCourantReference(XiLieu, "LIEU", {"ELEVE", "RESSOURCE"}); }

}  // namespace vt
