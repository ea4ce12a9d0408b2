/*
 * Records which subjects are incompatible, as mirrored records of RELATIONMATIERE. Creer writes
 * the direct record and its mirror, RendreCompatible finds and deletes both, and Supprimer turns a
 * record number into its two subjects before calling RendreCompatible. Creer and RendreCompatible
 * open the transaction that keeps the two directions in step.
 */
#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"

#include "data/matieres/SupRelationMatieres.h"
#include "database/transactions/ResultatsBase.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"

namespace vt {

namespace {

TNetXi* Incompatibilites() { return TableService("RELATIONMATIERE"); }

void VerifierMatieres(uint32_t m1, uint32_t m2) {
  TNetXi* matieres = TableService("MATIERE");
  TServicesBaseTransactionnel::VerifierArticle(matieres, m1, 0);
  TServicesBaseTransactionnel::VerifierArticle(matieres, m2, 0);
}

// Turns a missing direction into a refusal, so callers always receive a number they can delete.
uint32_t RelationExistante(TNetXi* table, uint32_t m1, uint32_t m2) {
  uint32_t numero = 0;
  if (!NumeroIncompatibilite(m1, m2, numero)) RefuserSurTable<TResultatBaseSuppressionImpossible>(table);
  return numero;
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceIncompatibiliteMatieres, IServiceIncompatibiliteMatieres,
    {"MATIERE", {"ANumeroMatiere1", "ANumeroMatiere2"}},
    {"RELATIONMATIERE", {"ANumeroCree", "ANumeroIncompatibiliteMatieres", "ATableauIncompatibiliteMatieres"}})

IPtr<IResultat> TServiceIncompatibiliteMatieres::Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TTransactionService transaction(this);
  VerifierMatieres(ANumeroMatiere1, ANumeroMatiere2);
  TNetXi* table = Incompatibilites();
  auto creer = [&](uint32_t m1, uint32_t m2) {
    TypeRelationMatieresXi r{};
    InitialiserRelationMatieres(r);
    r.Matiere1 = m1;
    r.Matiere2 = m2;
    uint32_t numero = 0;
    CreerArticle(table, &r, numero);
    return numero;
  };
  const uint32_t cree = creer(ANumeroMatiere1, ANumeroMatiere2);
  // Subjects 3 and 7 give the records 3-7 and 7-3; subject 3 with itself gives 3-3 alone, since
  // its mirror would be the same record.
  if (ANumeroMatiere1 != ANumeroMatiere2) creer(ANumeroMatiere2, ANumeroMatiere1);
  // Set once both records exist, and to the direct one. A refusal before this point leaves 0.
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServiceIncompatibiliteMatieres::RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) {
  TTransactionService transaction(this);
  VerifierMatieres(ANumeroMatiere1, ANumeroMatiere2);
  TNetXi* table = Incompatibilites();
  const uint32_t directe = RelationExistante(table, ANumeroMatiere1, ANumeroMatiere2);
  // The mirror is looked up before the first deletion, so a missing direction is refused while
  // both tables entries are still untouched. For a single subject, the direct record is the whole
  // pair.
  if (ANumeroMatiere1 != ANumeroMatiere2) SupprimerArticle(table, RelationExistante(table, ANumeroMatiere2, ANumeroMatiere1));
  SupprimerArticle(table, directe);
  return nullptr;
}

IPtr<IResultat> TServiceIncompatibiliteMatieres::Supprimer(uint32_t ANumeroIncompatibiliteMatieres) {
  TypeRelationMatieresXi r;
  LireArticleVerifie(Incompatibilites(), ANumeroIncompatibiliteMatieres, 0, &r);
  // The subjects are copied out because the deletion works from them, not from the record number.
  const uint32_t m1 = r.Matiere1, m2 = r.Matiere2;
  return RendreCompatible(m1, m2);
}

VT_SUPPRIMER_TABLEAU(TServiceIncompatibiliteMatieres, const TCardinalDynArray&, Incompatibilites())

}  // namespace vt
