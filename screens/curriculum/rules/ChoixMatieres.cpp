/*
 * Builds the list in which subjects are picked and turns the picks into contributions.
 * MatieresOffertes reads the subject table, LignesChoixMatieres arranges the result as one flat
 * vector of headers and subjects, clicks change that vector in place, and MatieresCochees takes
 * the ticked numbers out for AjouterApportsChoisis. A zero Matiere is the sole mark of a header,
 * so the order of the rows carries the grouping. Reading and arranging must be given the same
 * order, because the rubrics are filled in for a family order only.
 */
#include "screens/curriculum/rules/ChoixMatieres.h"

#include <algorithm>
#include <map>

#include "data/commun/TableEntite.h"
#include "data/matieres/SupMatiere.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/MethodesChaine.h"
#include "screens/selection/TextesSelection.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/logic/LogiqueRubriques.h"

namespace vt {

namespace {

// Cut to the key's length without splitting a character.
std::string CouperCleChoix(std::string texte) {
  // Lengths are in bytes. This return also guarantees that texte[n] exists below. If a two-byte
  // UTF-8 character sits at bytes 29 and 30, texte[30] is a continuation byte, n drops to 29 and
  // the whole character goes.
  if (texte.size() <= LongueurCleChoixMatiere) return texte;
  size_t n = LongueurCleChoixMatiere;
  while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
  texte.resize(n);
  return texte;
}

// Serves both the header map and the sort inside a header, so the two agree on case. Headers
// differing only by case share one map entry, which keeps the first spelling met.
bool AvantSansCasseChoix(const std::string& a, const std::string& b) { return ComparerChainesSansCasse(a, b) < 0; }

}  // namespace

std::vector<TLigneChoixMatiere> LignesChoixMatieres(const std::vector<TMatiereOfferte>& matieres,
                                                    TTriChoixMatieres tri) {
  // Per header, its subjects by key; a header's key is unique, case ignored.
  std::map<std::string, std::vector<TLigneChoixMatiere>, decltype(&AvantSansCasseChoix)> groupes(&AvantSansCasseChoix);
  for (const TMatiereOfferte& m : matieres) {
    std::string cle, groupe;
    // A family order wins over ParCode when both are set.
    if (tri.Famille > 0) {
      cle = m.SousFamilles + " " + m.Nom + " " + m.Code;
      groupe = m.SousFamilles;
    } else if (tri.ParCode) {
      cle = m.Code + " " + m.Nom;
      groupe = TMethodesChaine::InitialeAscii(m.Code);
    } else {
      cle = m.Nom + " " + m.Code;
      groupe = TMethodesChaine::InitialeAscii(m.Nom);
    }
    // Cut before the lookup, so rubric texts with the same first 30 bytes fall under one header.
    groupe = CouperCleChoix(groupe);
    std::vector<TLigneChoixMatiere>& v = groupes[groupe];
    TLigneChoixMatiere l;
    // The cut comes before the duplicate test below: keys that differ only past the limit count as
    // equal, and the first subject read keeps the row.
    l.Cle = CouperCleChoix(cle);
    l.Groupe = groupe;
    l.Matiere = m.Matiere;
    // Key 1 is unique: a second subject of the same key is not listed twice.
    if (std::none_of(v.begin(), v.end(), [&l](const auto& a) { return ComparerChainesSansCasse(a.Cle, l.Cle) == 0; }))
      v.push_back(std::move(l));
  }
  std::vector<TLigneChoixMatiere> lignes;
  for (auto& [groupe, v] : groupes) {
    lignes.push_back({groupe, groupe, 0, false, true});
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return AvantSansCasseChoix(a.Cle, b.Cle); });
    for (TLigneChoixMatiere& l : v) lignes.push_back(std::move(l));
  }
  return lignes;
}

void CliquerLigneChoixMatiere(std::vector<TLigneChoixMatiere>& lignes, size_t ligne) {
  if (ligne >= lignes.size()) return;
  if (lignes[ligne].Matiere) {
    lignes[ligne].Coche = !lignes[ligne].Coche;
    return;
  }
  // The next header, recognised by its zero Matiere, ends the run. Each row is flipped rather than
  // set, so a group folds as a whole as long as its rows share the same state.
  for (size_t i = ligne + 1; i < lignes.size() && lignes[i].Matiere; ++i) lignes[i].Visible = !lignes[i].Visible;
}

std::string TexteEnTeteChoixMatiere(const std::string& cle, TTriChoixMatieres tri) {
  // The key is empty when the subject has no rubric in the chosen family, or no code or name to
  // take an initial from.
  if (cle.empty()) return tri.Famille > 0 ? SupConstSans_rubrique2.Texte() : SupConstSans.Texte();
  return EnMajuscules(cle);
}

std::vector<uint32_t> MatieresCochees(const std::vector<TLigneChoixMatiere>& lignes) {
  std::vector<uint32_t> cochees;
  // Visible is not looked at: a subject ticked and then folded away still counts.
  for (const TLigneChoixMatiere& l : lignes)
    if (l.Matiere && l.Coche) cochees.push_back(l.Matiere);
  return cochees;
}

TBilanApportsChoisis AjouterApportsChoisis(
    const std::vector<uint32_t>& elements, const std::vector<uint32_t>& matieres,
    const std::vector<uint32_t>& typologies,
    const std::function<bool(uint32_t element, uint32_t matiere, uint32_t typologie)>& ajouter) {
  // A refusal does not stop the run. Two elements, three subjects and two typologies give 12
  // attempts, and one empty list gives none.
  TBilanApportsChoisis bilan;
  for (uint32_t e : elements)
    for (uint32_t m : matieres)
      for (uint32_t t : typologies) {
        ++bilan.Tentatives;
        if (!ajouter(e, m, t)) ++bilan.Echecs;
      }
  return bilan;
}

std::string MessageEchecApportsChoisis(TypeListeElements liste, const std::vector<uint32_t>& elements,
                                       const TBilanApportsChoisis& bilan,
                                       const std::function<std::string(uint32_t)>& texteElement) {
  if (bilan.Echecs == 0) return {};
  const bool cursus = liste == TypeListeElements::Cursus;
  std::string texte = EcrLstSelectionModuleMessageEchec.Texte() + " ";
  if (elements.size() == 1) {
    texte += (cursus ? EcrLstSelectionModuleMessageEchecCursusMono : EcrLstSelectionModuleMessageEchecMono).Texte();
    texte += " " + (texteElement ? texteElement(elements[0]) : std::string());
  } else {
    texte += (cursus ? EcrLstSelectionModuleMessageEchecCursusMulti : EcrLstSelectionModuleMessageEchecMulti).Texte();
  }
  // The figures are refusals over attempts, so 3 refusals out of 12 end the text with " : 3/12".
  return texte + " : " + std::to_string(bilan.Echecs) + "/" + std::to_string(bilan.Tentatives);
}

std::vector<TMatiereOfferte> MatieresOffertes(bool extraitesSeulement, TTriChoixMatieres tri) {
  std::vector<TMatiereOfferte> matieres;
  if (!XiMatiere) return matieres;
  TPositionXi position(XiMatiere);
  for (bool suite = XiPremier(XiMatiere, 1); suite; suite = XiSuivant(XiMatiere, 1)) {
    const TypeMatiereXi& m = MatiereCourante();
    // A subject without a label (the base's "none") cannot be told apart.
    if (!m.Visible || (extraitesSeulement && !m.Extrait) || m.Libelle.Texte().empty()) continue;
    TMatiereOfferte o;
    o.Matiere = XiArticleCourant(XiMatiere);
    o.Nom = m.Libelle.Texte();
    o.Code = m.Code.Texte();
    if (tri.Famille > 0) LibelleSousFamilles(uint32_t(tri.Famille), GF_Matieres, false, o.SousFamilles);
    matieres.push_back(std::move(o));
  }
  return matieres;
}

std::vector<uint32_t> TypologiesOffertes() {
  std::vector<uint32_t> typologies;
  if (!XiTypologieCours) return typologies;
  TypeTypologieCoursXi t{};
  uint32_t n = 0;
  // Ranks start at 1 and the first failed read ends the walk. The record number n is what gets
  // stored, since a rank is only a place in the name index.
  for (uint32_t rang = 1; LireEnregistrementRang(XiTypologieCours, IndexTypologieNom, rang, &t, sizeof t, n); ++rang)
    if (!t.Nom.Texte().empty() && t.Structure != TypeStructureTypologie::ST_Aucune) typologies.push_back(n);
  return typologies;
}

bool AjouterApportChoisi(TypeListeElements liste, uint32_t element, uint32_t matiere, uint32_t typologie) {
  // Any list kind other than Cursus is handled as modules.
  const TypeGenreApport genre = liste == TypeListeElements::Cursus ? GA_ApportCursus : GA_ApportModule;
  return AjouterApportALaMatierePourLElementDuGenre(0, matiere, element, genre, true, typologie);
}

}  // namespace vt
