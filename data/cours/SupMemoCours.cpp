/*
 * Keeps the texts of course memos and hands them out by record number. The table converts records
 * between their stored bytes and the in-memory form, with a separate reader for the older layout,
 * and its verifier searches the course table for a course that names the memo being checked.
 * TMemoCours reads a memo through XiMemoCours, then TexteMemoParMode shapes a copy of the text, so
 * the record itself stays whole. In TMemoCours, number 0 and a null XiMemoCours both read as no
 * memo.
 */
#include "data/cours/SupMemoCours.h"

#include <cstddef>
#include <cstring>

#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "data/cours/EnregistrementCours.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"

namespace vt {

void* XiMemoCours = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetMemoCours, {{6, 0, 99}, ClasseLecteur<TNetMemoCoursAvant7_0_0>})

void TNetMemoCours::DeclarerIndex() {
  DeclarerIndexChaine(Xi(), IndexMemoCoursTexte, &static_cast<TypeMemoCoursXi*>(Xi())->texte,
                      sizeof(TypeChaineCourte255), false);
}

VT_VIDER_AVEC_VERIFICATEURS(TNetMemoCours, TNetXiVT, TVerificateurMemoCoursOrphelin)

IPtr<IResultat> TNetMemoCours::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeMemoCoursXi*>(xi);
  // The offsets 0 and 4 are those of the packed TypeMemoCoursStocke and must follow it if its
  // layout changes.
  x.ident = MotDepuisOctets(stocke, 0);
  ChaineDepuisOctets(x.texte, stocke, 4, sizeof(TypeChaineCourte255));
  return nullptr;
}

IPtr<IResultat> TNetMemoCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeMemoCoursXi*>(xi);
  // The old record keeps its IDENT behind the ignored word, so it is read at offset 4 and the text
  // at offset 8. The memo keeps its number and needs no new one.
  x.ident = MotDepuisOctets(stocke, offsetof(TypeMemoCoursAvant7_0_0, ident));
  // Only the announced characters: what lies after them in the file is not text.
  ChaineDepuisOctets(x.texte, stocke, offsetof(TypeMemoCoursAvant7_0_0, texte), sizeof(TypeChaineCourte255));
  return nullptr;
}

IPtr<IResultat> TVerificateurMemoCoursOrphelin::VerifierArticle(TOptionsVerificationArticle*) {
  // The verifier works on the record that is current in the memo table. This is its record number,
  // the value a course holds in its memo field, and not its IDENT.
  const uint32_t memo = XiArticleCourant(Table->Xi());
  // The course table is ordered by memo number (index 10): the first course
  // at or above this memo names it, or no course does.
  bool associe = false;
  if (XiCours) {
    TPositionXi position(XiCours);
    TypeCoursXi cle{};
    // If the courses name memos 3, 5 and 9, a search for 7 stops at 9, and the comparison below
    // reports memo 7 as having no course.
    cle.memo = memo;
    TypeCurseurXi curseur;
    XiCurseurChercher(curseur, XiCours, 10, &cle);
    const void* adresse = nullptr;
    if (XiCurseurSuivantArticle(curseur, adresse))
      associe = static_cast<const TypeCoursXi*>(adresse)->memo == memo;
  }
  if (associe) return nullptr;
  return CreerErreur(SupMemoCours_RS_SansCours1.Texte() + std::to_string(memo) + SupMemoCours_RS_SansCours2.Texte());
}

std::vector<std::string> LignesMemo(const std::string& texte) {
  std::vector<std::string> lignes(1);
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c != '\r' && c != '\n') {
      lignes.back() += c;
      continue;
    }
    // A different break character right after this one belongs to the same break: "a\r\nb" gives
    // two lines. The same character twice is two breaks, so "a\n\nb" gives "a", "" and "b".
    if (i + 1 < texte.size() && (texte[i + 1] == '\r' || texte[i + 1] == '\n') && texte[i + 1] != c) ++i;
    lignes.emplace_back();
  }
  return lignes;
}

std::string TexteMemoParMode(const std::string& texte, int32_t mode, int32_t ligne, const std::string& remplacement,
                             bool& coupe) {
  coupe = false;
  std::string resultat = texte;
  switch (mode) {
    case MTM_Remplacer:
      // The two-character breaks first, so that each pair gives one replacement.
      for (const char* saut : {"\n\r", "\r\n", "\n", "\r"}) {
        const std::string motif = saut;
        // The search resumes after the inserted text; otherwise a replacement containing the
        // pattern would be found again without end.
        for (size_t i = resultat.find(motif); i != std::string::npos;
             i = resultat.find(motif, i + remplacement.size()))
          resultat.replace(i, motif.size(), remplacement);
      }
      break;
    case MTM_PremiereLigne: {
      const size_t saut = resultat.find_first_of("\r\n");
      // A break in first position still counts as a cut: "\nabc" gives an empty text with coupe
      // true.
      coupe = saut != std::string::npos;
      if (coupe) resultat.resize(saut);
      break;
    }
    case MTM_Ligne: {
      const std::vector<std::string> lignes = LignesMemo(resultat);
      if (ligne >= 0 && size_t(ligne) < lignes.size()) resultat = lignes[size_t(ligne)];
      break;
    }
    default:
      break;
  }
  return resultat;
}

bool TMemoCours::Lire(uint32_t n, TypeMemoCoursXi& memo) {
  memo = {};
  return n != 0 && XiMemoCours && XiLireDans(XiMemoCours, n, &memo);
}

bool TMemoCours::Existe(uint32_t n) { return n != 0 && XiMemoCours && XiExiste(XiMemoCours, n); }

void TMemoCours::Texte(uint32_t n, int32_t mode, std::string& texte, bool& coupe, const std::string& remplacement,
                       int32_t ligne) {
  texte.clear();
  coupe = false;
  TypeMemoCoursXi m;
  if (!Lire(n, m)) return;
  texte = TexteMemoParMode(m.texte.Texte(), mode, ligne, remplacement, coupe);
}

std::string TMemoCours::PremiereLigne(uint32_t n) {
  if (n == 0) return {};
  std::string texte;
  bool coupe = false;
  Texte(n, MTM_PremiereLigne, texte, coupe);
  return texte;
}

IPtr<IResultat> TNetMemoCours::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& x = *static_cast<const TypeMemoCoursXi*>(xi);
  // The kernel's position is left out: only the 260 bytes of the stored layout are written.
  TypeMemoCoursStocke s{x.ident, x.texte};
  std::memcpy(stocke, &s, sizeof s);
  return nullptr;
}

bool TNetMemoCours::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_MEMOCOURS");
  AjouterColonne<TStructureChampChaine>(t, false, "TEXTE", 255);
  return true;
}

VT_LIGNE_SQL(TNetMemoCours, TypeMemoCoursStocke, s) {
  ValeurTexte(ligne, "TEXTE", s.texte);
}

TNetMemoCours* TableMemosCours(TNetBase* base) {
  return dynamic_cast<TNetMemoCours*>(TableDeBase(base, "MEMOCOURS"));
}

bool LireMemoCours(uint32_t memo, std::string& texte) {
  TypeMemoCoursXi m;
  // On failure texte keeps what the caller had in it, unlike TMemoCours::Texte, which clears it
  // first.
  if (memo == 0 || !LireArticle(XiMemoCours, memo, m)) return false;
  texte = m.texte.Texte();
  return true;
}

VT_DEFINIR_ROUTINES_POSITION(MemoCours, XiMemoCours)

}  // namespace vt
