/*
 * Keeps the table of admission modes, whose records hold a single label and no link to another
 * table. Loading therefore needs no lookup elsewhere, and the SQL form is one text column. The
 * free routines read, search and test the use of modes through the XiModaliteAdmission handle.
 */
#include "data/lieux/SupModaliteAdmission.h"

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiModaliteAdmission = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetModaliteAdmission, {{6, 0, 99}, &ClasseLecteur<TNetModaliteAdmissionAvant7_0_0>})

void TNetModaliteAdmission::DeclarerIndex() {
  // The label is the unique key, and its 60 characters agree with the width of the SQL column
  // below.
  DeclarerIndexChaine(Xi(), IndexModaliteAdmissionLibelle, &ModaliteAdmissionCourante().Libelle,
                      sizeof(TypeChaineCourte<60>), true);
}

VT_DEFINIR_SQL_UN_TEXTE(TNetModaliteAdmission, TypeModaliteAdmissionStocke, "VLT_MODALITEADMISSION", "LIBELLE", Libelle, 60, true,
                        "IX_VLT_MODALITEADMISSION")

IPtr<IResultat> TNetModaliteAdmissionAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The old record is the label alone, a length byte and 60 characters, so a new IDENT is drawn.
  // With nothing to resolve, this conversion reports no error.
  auto& m = ArticleNeuf<TypeModaliteAdmissionXi>(xi, NouvelIdent());
  ChaineDepuisOctets(m.Libelle, stocke, 0, 61);
  return nullptr;
}

// ---- Routines ---------------------------------------------------------------------

void InitialiserModaliteAdmission(TypeModaliteAdmissionXi& modalite) { modalite = TypeModaliteAdmissionXi{}; }

VT_DEFINIR_ROUTINES_POSITION(ModaliteAdmission, XiModaliteAdmission)

// Admission modes have no default article.
uint32_t NumeroModaliteAdmissionParDefaut() { return 0; }

void LibelleModaliteAdmissionCourante(std::string& texte) {
  texte = XiModaliteAdmission ? ModaliteAdmissionCourante().Libelle.Texte() : std::string();
}
// A number that can't be read gives an empty text; m is used only after a successful read.
void LibelleModaliteAdmission(uint32_t numero, std::string& texte) {
  TypeModaliteAdmissionXi m;
  texte = LireArticle(XiModaliteAdmission, numero, m) ? m.Libelle.Texte() : std::string();
}

// The search runs on the label index, with the key laid in the current record by the callback.
bool ChercherModaliteAdmissionParLibelle(const TypeChaineCourte<60>& libelle) {
  return ChercherParCle(XiModaliteAdmission, IndexModaliteAdmissionLibelle,
                        [&] { ModaliteAdmissionCourante().Libelle = libelle; });
}

bool ModaliteAdmissionCouranteUtilisee() {
  return ArticleCourantReference(XiModaliteAdmission, "MODALITEADMISSION", {"ELEVE"});
}

}  // namespace vt
