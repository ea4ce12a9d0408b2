/*
 * Builds the displayed rows of two tick pickers. The plain one filters and orders pointers to the
 * caller's rows, while the subject one creates its own rows and headers. Trier rebuilds the
 * subject rows from Matieres on each call, so it must run again after a change to the subjects,
 * the order or the filter.
 */
#include "screens/selection/rules/LignesACocher.h"

#include <algorithm>
#include <set>

#include "foundation/text/Collation.h"
#include "foundation/text/Cp1252.h"
#include "screens/selection/rules/CochesDeploie.h"

namespace vt {

// The pointers refer to the caller's vector, so ticks set through them reach it, and they dangle
// once it reallocates.
std::vector<TLigneACocher*> LignesACocherAffichees(std::vector<TLigneACocher>& lignes, bool extraitsSeuls) {
  std::vector<TLigneACocher*> affichees;
  for (auto& l : lignes)
    if (!extraitsSeuls || l.Extrait) affichees.push_back(&l);
  std::stable_sort(affichees.begin(), affichees.end(),
                   [](const TLigneACocher* a, const TLigneACocher* b) { return a->Ordre < b->Ordre; });
  return affichees;
}

namespace {

// The initial in upper case US-ASCII: accented initials fall under their
// plain letter.
std::string Initiale(const std::string& texte) {
  // Four bytes always hold the first UTF-8 character whole, since none is longer.
  const char c = InitialeAscii(Utf8VersCp1252(texte.substr(0, 4)));
  return c ? std::string(1, c) : std::string();
}

}  // namespace

void TLignesMatieres::Trier(int32_t ordre, bool extraitsSeuls) {
  affichees_.clear();
  std::set<std::string> rubriques;
  for (const auto& m : Matieres) {
    if (extraitsSeuls && !m.Extrait) continue;
    TLigneMatiere ligne;
    ligne.Matiere = m.Matiere;
    std::string rubrique;
    if (ordre == TriMatiereNom) {
      ligne.Cle = m.Nom + " " + m.Code;
      rubrique = Initiale(m.Nom);
    } else if (ordre > 0) {
      std::string sousFamille = SousFamille ? SousFamille(m.Matiere, ordre) : std::string();
      // A subject without a sub-family gets a blank key, so these subjects share one header.
      if (sousFamille.empty()) sousFamille = " ";
      ligne.Cle = sousFamille + " " + m.Nom + " " + m.Code;
      rubrique = sousFamille;
    } else if (m.Code.empty()) {
      ligne.Cle = "... " + m.Nom;
      rubrique = "...";
    } else {
      ligne.Cle = m.Code + " " + m.Nom;
      rubrique = Initiale(m.Code);
    }
    ligne.Rubrique = rubrique;
    affichees_.push_back(std::move(ligne));
    // insert reports true only the first time a key is seen, which gives one header per key. The
    // row's number 0 is what marks it as a header, so no subject may be numbered 0.
    if (rubriques.insert(rubrique).second) affichees_.push_back(TLigneMatiere{0, rubrique, rubrique});
  }
  std::stable_sort(affichees_.begin(), affichees_.end(), [](const TLigneMatiere& a, const TLigneMatiere& b) {
    if (const int8_t c = ComparerTexteSansCasse(a.Rubrique, b.Rubrique); c != 0) return c < 0;
    // Within one key the header goes ahead of its subjects.
    if (a.EstRubrique() != b.EstRubrique()) return a.EstRubrique();
    return ComparerTexteSansCasse(a.Cle, b.Cle) < 0;
  });
}

// Searches the full list, so a subject hidden by the filter is still found. The pointer lasts only
// until Matieres changes.
const TMatiereACocher* TLignesMatieres::Matiere(uint32_t numero) const {
  for (const auto& m : Matieres)
    if (m.Matiere == numero) return &m;
  return nullptr;
}

}  // namespace vt
