/*
 * Keeps the course groupings and finds them by name. Records pass between a packed 13-byte stored
 * form and a 20-byte form in memory, and older files go through a reader of their own. The search
 * by name relies on the unique name index that DeclarerIndex sets up.
 */
#include "data/cours/SupRegroupementCours.h"

#include <cstring>

#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiRegroupementCours = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetRegroupementCours, {{6, 0, 99}, ClasseLecteur<TNetRegroupementCoursAvant7_0_0>})

void TNetRegroupementCours::DeclarerIndex() {
  auto* r = static_cast<TypeRegroupementCoursXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexRegroupementCoursNom, true, {ChampTexte(r->nom)});
}

IPtr<IResultat> TNetRegroupementCours::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeRegroupementCoursXi*>(xi);
  x.ident = MotDepuisOctets(stocke, 0);
  ChaineDepuisOctets(x.nom, stocke, 4, sizeof(TypeChaineCourte8));
  return nullptr;
}

IPtr<IResultat> TNetRegroupementCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The old record is the name and nothing else, hence the new ident and a name read from offset
  // 0.
  auto& x = ArticleNeuf<TypeRegroupementCoursXi>(xi, NouvelIdent());
  ChaineDepuisOctets(x.nom, stocke, 0, sizeof(TypeChaineCourte8));
  return nullptr;
}

IPtr<IResultat> TNetRegroupementCours::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& x = *static_cast<const TypeRegroupementCoursXi*>(xi);
  // The position and the three padding bytes exist only in memory, so the fields are copied one by
  // one and not as a block.
  TypeRegroupementCoursStocke s{x.ident, x.nom};
  std::memcpy(stocke, &s, sizeof s);
  return nullptr;
}

VT_DEFINIR_SQL_UN_TEXTE(TNetRegroupementCours, TypeRegroupementCoursStocke, "VLT_REGROUPEMENTCOURS", "NOM", nom, 8,
                        true, "IX_VLT_REGROUPEMENTCOURS")

TNetRegroupementCours* DeclarerTableRegroupementsCours(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetRegroupementCours>(base, version, XiRegroupementCours, ".RGC", "REGROUPEMENTCOURS");
}

void InitialiserRegroupementCours(TypeRegroupementCoursXi& regroupement) {
  regroupement = TypeRegroupementCoursXi{};
}

VT_DEFINIR_ROUTINES_POSITION(RegroupementCours, XiRegroupementCours)

bool AllerARegroupementCoursDeNom(const TypeChaineCourte8& nom) {
  if (!XiRegroupementCours) return false;
  // Only the name matters in the key, because the index has no other field.
  TypeRegroupementCoursXi cle{};
  cle.nom = nom;
  const uint32_t numero = XiTrouverEgal(XiRegroupementCours, IndexRegroupementCoursNom, &cle);
  // A search that finds nothing gives 0, and the read that would change the current record is then
  // skipped.
  return numero && XiLire(XiRegroupementCours, numero);
}

}  // namespace vt
