/*
 * Stores the pairs of incompatible subjects and answers whether, and with which others, a subject
 * is incompatible. Older records are converted on reading, with a new identifier, and the
 * verifiers check both subjects of a pair. Searches take a pair in the order given, so (a, b) says
 * nothing of (b, a). MatieresIncompatibles and MatieresIncompatiblesAvec set aside a subject's
 * pair with itself when it has a daily maximum, read through TMatiere; the two routines that give
 * record numbers do not.
 */
#include "data/matieres/SupRelationMatieres.h"

#include "data/commun/CorpsLiens.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/matieres/SupMatiere.h"
#include "database/bases/NetBase.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiRelationMatieres = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetRelationMatieres, {{4, 0, 99}, &ClasseLecteur<TNetRelationMatieresAvant4_0_99>},
                                                {{6, 0, 99}, &ClasseLecteur<TNetRelationMatieresAvant7_0_0>})

TNetXi* TNetRelationMatieres::TableMatieres() const { return TableDeBase(Base(), "MATIERE"); }

uint32_t TNetRelationMatieres::PositionEnNumero(uint32_t position) {
  // The subject table is the one of this table's own base, which need not be the current one.
  return NumeroDePosition(TableMatieres(), position, this);
}

void TNetRelationMatieres::DeclarerIndex() {
  TypeRelationMatieresXi& r = RelationMatieresCourante();
  // The same pair keyed in both orders, so the relations can be ranged by either subject. Both are
  // declared unique: a pair in a given order exists once.
  DeclarerIndexChamps(Xi(), IndexRelationMatiere1, true, {ChampCardinal(r.Matiere1), ChampCardinal(r.Matiere2)});
  DeclarerIndexChamps(Xi(), IndexRelationMatiere2, true, {ChampCardinal(r.Matiere2), ChampCardinal(r.Matiere1)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationMatieres, TNetXiVT,
                            TVerificateurMatiere2DeRelationMatieres, TVerificateurMatiere1DeRelationMatieres)

VT_LIEN_DEUX_REFERENCES(RelationMatieres, ReferencesVersXi, ReferencesVersStocke,
                        "VLT_RELATIONMATIERES", "PK_VLT_RELATIONMATIERES", "IX_VLT_RELATIONMATIERES",
                        (IdentMatiere1, Matiere1, "MATIERE", "IDENTMATIERE1", "FK_RELATIONMATIERESMATIERE1"),
                        (IdentMatiere2, Matiere2, "MATIERE", "IDENTMATIERE2", "FK_RELATIONMATIERESMATIERE2"))

IPtr<IResultat> TNetRelationMatieresAvant4_0_99::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // This layout already holds record numbers, which are copied as they are; the next one holds
  // file positions.
  const auto& a = *static_cast<const TypeRelationMatieresAncienne*>(stocke);
  auto& r = ArticleNeuf<TypeRelationMatieresXi>(xi, NouvelIdent());
  r.Matiere1 = a.Matiere1;
  r.Matiere2 = a.Matiere2;
  return nullptr;
}

IPtr<IResultat> TNetRelationMatieresAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& a = *static_cast<const TypeRelationMatieresAncienne*>(stocke);
  auto& r = ArticleNeuf<TypeRelationMatieresXi>(xi, NouvelIdent());
  // Positions are translated through the subjects already read, so the subject table must be
  // loaded before this one.
  r.Matiere1 = PositionEnNumero(a.Matiere1);
  r.Matiere2 = PositionEnNumero(a.Matiere2);
  // Each translated number goes with its original position, so the error can name the position
  // that gave 0.
  return ErreurPremierePositionInconnue(*this, {{r.Matiere1, a.Matiere1}, {r.Matiere2, a.Matiere2}});
}

VT_VERIFIER_LIEN(TVerificateurMatiere1DeRelationMatieres, TNetXiVT, &TypeRelationMatieresXi::Matiere1, "MATIERE",
                 SupRelationMatieres_RS_Matiere1)

VT_VERIFIER_LIEN(TVerificateurMatiere2DeRelationMatieres, TNetXiVT, &TypeRelationMatieresXi::Matiere2, "MATIERE",
                 SupRelationMatieres_RS_Matiere2)

void InitialiserRelationMatieres(TypeRelationMatieresXi& relation) { relation = TypeRelationMatieresXi{}; }

VT_DEFINIR_ROUTINES_POSITION(RelationMatieres, XiRelationMatieres)

bool MatieresIncompatibles(uint32_t a, uint32_t b) {
  // Without the table nothing is incompatible. The search moves the current relation, hence the
  // TPositionXi.
  if (!XiRelationMatieres) return false;
  TPositionXi position(XiRelationMatieres);
  RelationMatieresCourante().Matiere1 = a;
  RelationMatieresCourante().Matiere2 = b;
  bool trouve = ChercherExact(XiRelationMatieres, IndexRelationMatiere1);
  // For a subject paired with itself, the daily maximum takes over: with a maximum of 4 the answer
  // is false, with 0 it is true.
  if (trouve && a == b) {
    TypeMatiereXi m;
    if (TMatiere::Lire(a, m) && m.MaxHeuresJour != 0) trouve = false;
  }
  return trouve;
}

uint32_t ListerIncompatibilitesDeMatiere(uint32_t a, TCardinalDynArray& numeros) {
  // The second subject stays 0 in the key, so the range starts at the first pair of this subject.
  // The numbers returned are those of relations, not of subjects.
  TypeRelationMatieresXi cle{};
  cle.Matiere1 = a;
  numeros = PlageDeCle(XiRelationMatieres, IndexRelationMatiere1, cle,
                       [&](const TypeRelationMatieresXi& r) { return r.Matiere1 == a; });
  return uint32_t(numeros.size());
}

// Tells whether the record exists, self-pair included, without looking at the daily maximum;
// numero is 0 when there is none.
bool NumeroIncompatibilite(uint32_t a, uint32_t b, uint32_t& numero) {
  numero = ArticleDeDeuxValeurs(XiRelationMatieres, IndexRelationMatiere1, &TypeRelationMatieresXi::Matiere1, a,
                                &TypeRelationMatieresXi::Matiere2, b);
  return numero != 0;
}

void MatieresIncompatiblesAvec(uint32_t numero, TCardinalDynArray& numeros) {
  numeros.clear();
  TCardinalDynArray relations;
  ListerIncompatibilitesDeMatiere(numero, relations);
  TypeMatiereXi m;
  // A subject that cannot be read is treated as having no maximum, as in MatieresIncompatibles.
  const bool sansMaximum = !TMatiere::Lire(numero, m) || m.MaxHeuresJour == 0;
  TypeRelationMatieresXi r;
  for (uint32_t n : relations) {
    XiLireDans(XiRelationMatieres, n, &r);
    // With relations (5, 3) and (5, 5), subject 5 gives 3 and 5 without a daily maximum, but 3
    // alone with one.
    if (r.Matiere2 != numero || sansMaximum) numeros.push_back(uint32_t{r.Matiere2});
  }
}

}  // namespace vt
