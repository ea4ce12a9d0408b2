/*
 * Collects the numbers of a student's resources, sorts them in some cases by their rank in an
 * index of the resource table, and joins their labels into one text. The functions that take no
 * student number work on the current record of the student table, so the caller has to position
 * that table first. Resource texts come back empty when there is no student or the resource table
 * is not open.
 */
#include "ui/lists/labels/TextesEleves.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/users/Utilisateurs.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Zero means no student; the callers test for it before they look anything up.
uint32_t EleveCourantNumero() { return XiEleve ? XiArticleCourant(XiEleve) : 0; }

// The resources ordered by their rank in an index of the resource table.
std::vector<uint32_t> DansLOrdre(const TCardinalDynArray& ressources, int32_t index) {
  // The rank comes first in the pair, so the plain pair comparison sorts by it and the number only
  // settles equal ranks. Ranks 7 and 2 for resources 10 and 11 give the order 11, 10.
  std::vector<std::pair<uint32_t, uint32_t>> rangs;
  for (uint32_t n : ressources)
    if (TRessource::Existe(n)) rangs.emplace_back(XiRangArticle(XiRessource, n, index), n);
  std::sort(rangs.begin(), rangs.end());
  std::vector<uint32_t> ordre;
  for (const auto& [rang, n] : rangs) ordre.push_back(n);
  return ordre;
}

template <typename Numeros, typename Libelle>
std::string Joindre(const Numeros& numeros, Libelle&& libelle, const char* separateur) {
  std::string texte;
  for (uint32_t n : numeros) {
    // The test is on the text built so far, not on the position: empty labels at the start leave
    // no separator in front, while an empty label further on still gets one.
    if (!texte.empty()) texte += separateur;
    texte += libelle(n);
  }
  return texte;
}

std::string Parties(G genre, bool enLignes) {
  const uint32_t eleve = EleveCourantNumero();
  if (!eleve || !XiRessource) return {};
  // The order is that of the lookup, without the sort that the current student's diplomas and
  // groups go through.
  return Joindre(
      RessourcesDeLEleveDuGenre(eleve, genre),
      [](uint32_t n) { return LibelleTDOptionSelonAffichage(n, false, GA_Liste); }, enLignes ? "\r\n" : ", ");
}

}  // namespace

std::string TexteClassesEleveCourant() {
  const uint32_t eleve = EleveCourantNumero();
  if (!eleve || !XiRessource) return {};
  return Joindre(
      DansLOrdre(RessourcesDeLEleveDuGenre(eleve, G::Classe), IR_GenrePartitionNomPrenomCode),
      [](uint32_t n) { return LibelleDiplomeSelonAffichage(n, true, GA_Liste); }, ", ");
}

std::string TexteClassesEleve(uint32_t eleve) {
  if (!eleve || !XiRessource) return {};
  return Joindre(
      RessourcesDeLEleveDuGenre(eleve, G::Classe),
      [](uint32_t n) { return LibelleDiplomeSelonAffichage(n, true, GA_Liste); }, ", ");
}

std::string TexteTDEleveCourant(bool enLignes) { return Parties(G::TD, enLignes); }
std::string TexteOptionsEleveCourant(bool enLignes) { return Parties(G::Option, enLignes); }

std::string TexteGroupesEleveCourant() {
  const uint32_t eleve = EleveCourantNumero();
  if (!eleve || !XiRessource) return {};
  // The set keeps a group once even when several resources lead to it. Its numeric order is then
  // replaced by the name order.
  std::set<uint32_t> groupes;
  AjouterGroupesDesRessourcesDeLEleve(eleve, groupes);
  return Joindre(
      DansLOrdre(TCardinalDynArray(groupes.begin(), groupes.end()), IR_Nom),
      [](uint32_t n) { return LibelleRegroupementSelonAffichage(n, false, GA_Liste); }, ", ");
}

std::string TexteEmailEleveCourant() { return EmailEleveCourant(); }

std::string TexteProfilEleveCourant() {
  // The owner is read from the current record, so there must be one before EleveCourant is used.
  if (!EleveCourantNumero()) return {};
  return NomGroupeUtilisateurDeLogin(EleveCourant().Proprietaire.NomProtege(), NumeroProfilCourant());
}

std::string LibelleEtudiantSelonAffichage(uint32_t eleve) {
  if (!XiEleve || !XiExiste(XiEleve, eleve)) return {};
  return LibelleAffichage(FormatAffichageUtilisateur(CR_Etudiants, GA_Liste), CR_Etudiants, eleve, true);
}

}  // namespace vt
