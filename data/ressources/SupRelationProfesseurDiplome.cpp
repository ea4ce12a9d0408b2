/*
 * Keeps the links between teachers and diplomas: their indexes, the check of one link and the
 * lookups both ways. The lookups go through the global XiRelationProfesseurDiplome, whose address
 * is given at registration, and follow an index from one end of the link to collect the other. The
 * verifier works on the table's current record and accepts a link when both ends exist in the
 * resource table.
 */
#include "data/ressources/SupRelationProfesseurDiplome.h"

#include <algorithm>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsLiens.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/TablesLiens.h"
#include "data/commun/RoutinesTable.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// The keys are described by fields of the table's own record buffer, so l must be a reference into
// Xi() and not a copy.
void TNetRelationProfesseurDiplome::DeclarerIndex() {
  auto& l = *static_cast<TypeRelationProfesseurDiplomeXi*>(Xi());
  // The unique key refuses a second link for the same pair, which is what lets
  // DiplomesDuProfesseur do without removing duplicates.
  DeclarerIndexChamps(Xi(), IRPD_ProfesseurDiplome, true, {ChampCardinal(l.Professeur), ChampCardinal(l.Diplome)});
  DeclarerIndexChamps(Xi(), IRPD_Diplome, false, {ChampCardinal(l.Diplome)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationProfesseurDiplome, TNetXiVT,
                            TVerificateurNumeroProfesseurNumeroDiplomeDeRelationProfesseurDiplome)

VT_LIEN_DEUX_REFERENCES(RelationProfesseurDiplome, LienVersXi, XiVersLien,
                        "VLT_RELATIONPROFESSEURDIPLOME", "PK_VLT_RELATIONPROFESSEURDIPL", "IX_VLT_RELATIONPROFESSEURDIPL",
                        (IdentNumeroProfesseur, Professeur, "RESSOURCE", "IDENTNUMEROPROFESSEUR", "FK_RELATIONPROFESSEURDIPLPROF"),
                        (IdentNumeroDiplome, Diplome, "RESSOURCE", "IDENTNUMERODIPLOME", "FK_RELATIONPROFESSEURDIPLEDIPL"))

IPtr<IResultat> TVerificateurNumeroProfesseurNumeroDiplomeDeRelationProfesseurDiplome::VerifierArticle(
    TOptionsVerificationArticle*) {
  auto* table = dynamic_cast<TNetRelationProfesseurDiplome*>(Table);
  if (!table) return nullptr;
  TypeRelationProfesseurDiplomeXi l;
  // The two numbers are checked from a local copy of the current link.
  std::memcpy(&l, table->Xi(), sizeof l);
  // With no resource table neither end can be confirmed, and the link is reported under the
  // teacher's message. The teacher is tested first, so a link with both ends gone gives that one
  // error.
  TNetXi* ressources = table->TableDe("RESSOURCE");
  if (!ressources || !ressources->ArticleExiste(l.Professeur))
    return CreerErreur(SupRelationProfesseurDiplome_RS_Professeur.Texte());
  if (!ressources->ArticleExiste(l.Diplome)) return CreerErreur(SupRelationProfesseurDiplome_RS_Diplome.Texte());
  return nullptr;
}

void EnregistrerTableRelationProfesseurDiplome() {
  EnregistrerClasseTable("RELPROFDIPLOME", TNetRelationProfesseurDiplome::ReferenceClasse(),
                         &XiRelationProfesseurDiplome);
}

bool TRelationProfesseurDiplome::Lire(uint32_t n, TypeRelationProfesseurDiplomeXi& lien) {
  return LireEnregistrement(XiRelationProfesseurDiplome, n, &lien, sizeof lien);
}

void TRelationProfesseurDiplome::DiplomesDuProfesseur(uint32_t professeur, TCardinalDynArray& diplomes) {
  diplomes.clear();
  // Index 3 gives them ascending, each once.
  if (professeur == 0) return;
  ParcourirLiensDe(XiRelationProfesseurDiplome, IRPD_ProfesseurDiplome, &TypeRelationProfesseurDiplomeXi::Professeur,
                   professeur,
                   [&](uint32_t, const TypeRelationProfesseurDiplomeXi& l) { diplomes.push_back(l.Diplome); });
}

void TRelationProfesseurDiplome::ProfesseursDuDiplome(uint32_t diplome, TCardinalDynArray& professeurs) {
  // The output is emptied before the test on zero, so a call with no diploma gives an empty list
  // and not the caller's old content.
  professeurs.clear();
  if (diplome == 0) return;
  ParcourirLiensDe(XiRelationProfesseurDiplome, IRPD_Diplome, &TypeRelationProfesseurDiplomeXi::Diplome, diplome,
                   [&](uint32_t, const TypeRelationProfesseurDiplomeXi& l) { professeurs.push_back(l.Professeur); });
  // Index 4 is keyed on the diploma alone and says nothing of the teachers' order. std::unique
  // drops only neighbours, hence the sort first: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
}

uint32_t TRelationProfesseurDiplome::ChercherRelation(uint32_t professeur, uint32_t diplome) {
  // Zero stands for no record on either side and is answered without a search.
  if (professeur == 0 || diplome == 0) return 0;
  return ArticleDeDeuxValeurs(XiRelationProfesseurDiplome, IRPD_ProfesseurDiplome,
                              &TypeRelationProfesseurDiplomeXi::Professeur, professeur,
                              &TypeRelationProfesseurDiplomeXi::Diplome, diplome);
}

}  // namespace vt
