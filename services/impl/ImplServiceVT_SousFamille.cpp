/*
 * Creates, renames and deletes sub-families, each tied to a family by the number in its record.
 * Creation checks that family first, and renaming rewrites the stored record with a new name.
 * Deletion touches two tables, so it alone of these three opens a transaction.
 */
#include "services/impl/ImplServiceVT_SousFamille.h"

#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"

namespace vt {

VT_RECENSER_PAR_TABLES(TServiceSousFamille, IServiceSousFamille,
    {"SOUSFAMILLE", {"ANumeroCree", "ANumeroSousFamille", "ATableauSousFamilles"}},
    {"FAMILLE", {"ANumeroFamille"}})

IPtr<IResultat> TServiceSousFamille::Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  // Checked before the insert, so that no sub-family is stored under a family number that fails
  // the check.
  VerifierArticle(TableService("FAMILLE"), ANumeroFamille, 0);
  TypeSousFamilleXi s{};
  s.Famille = ANumeroFamille;
  s.Nom.Definir(ANom);
  CreerArticle(TableService("SOUSFAMILLE"), &s, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) {
  TNetXi* table = TableService("SOUSFAMILLE");
  TypeSousFamilleXi s;
  // The whole record is read so that writing it back keeps the family number.
  LireArticleVerifie(table, ANumeroSousFamille, 0, &s);
  s.Nom.Definir(ANom);
  ModifierArticle(table, ANumeroSousFamille, &s);
  return nullptr;
}

IPtr<IResultat> TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
  TTransactionService transaction(this);
  TNetXi* table = TableService("SOUSFAMILLE");
  VerifierArticle(table, ANumeroSousFamille, 0);
  TNetXi* relations = TableService("RELATIONFAMILLE");
  auto liste = NouveauTableauNumeros();
  // Memberships are listed in full before the first deletion, then removed ahead of the sub-family
  // they point to.
  RelationsDeLaSousFamille(ANumeroSousFamille, liste.get());
  for (uint32_t relation : *liste) SupprimerArticle(relations, relation);
  SupprimerArticle(table, ANumeroSousFamille);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceSousFamille, TArrayOfNumero*, TableService("SOUSFAMILLE"))

}  // namespace vt
