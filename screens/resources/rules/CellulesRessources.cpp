/*
 * Holds the record being typed in a resource list and the checks and messages around a cell entry.
 * The record is a single shared one: it is emptied for a creation or filled from the table's
 * current resource, and whoever holds the reference sees each change. The other functions keep no
 * state; they test a code against its list, read a number and word the refusals.
 */
#include "screens/resources/rules/CellulesRessources.h"

#include <cctype>
#include <cstring>

#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/Collation.h"

namespace vt {

TypeRessourceXi& RessourceEnSaisie() {
  static TypeRessourceXi enSaisie{};
  return enSaisie;
}

void ViderRessourceEnSaisie() { RessourceEnSaisie() = TypeRessourceXi{}; }

void CopierRessourceCouranteEnSaisie() {
  const uint32_t courante = XiRessource ? XiArticleCourant(XiRessource) : 0;
  // The read writes straight into the shared record, so a failure empties it and leaves no values
  // from an earlier entry.
  if (courante == 0 || !TRessource::Lire(courante, RessourceEnSaisie())) ViderRessourceEnSaisie();
}

bool CodeDejaDansLaListe(uint32_t ressource, std::string_view code) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return false;
  // The resource itself is left out, so typing its own code again is not a duplicate.
  return CodeDejaDansLeGenre(r.genre, r.identPartition, ressource, code);
}

bool CodeDejaDansLeGenre(TypeGenreRessource genre, uint32_t partition, uint32_t exclue, std::string_view code) {
  const std::string_view espaces = " \t";
  const size_t debut = code.find_first_not_of(espaces);
  if (debut == std::string_view::npos) return false;
  // Both ends are inclusive, hence the + 1: "  M1 " starts at 2, ends at 3 and keeps 2 characters.
  code = code.substr(debut, code.find_last_not_of(espaces) - debut + 1);
  const bool partie = genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
  // The list edited reads the table's current record: the walk leaves it.
  TPositionXi garde(XiRessource);
  TCardinalDynArray autres;
  RessourcesDuGenreHorsDefaut(genre, autres);
  for (uint32_t n : autres) {
    TypeRessourceXi a{};
    if (n == exclue || !TRessource::Lire(n, a)) continue;
    if (partie && a.identPartition != partition) continue;
    if (TextesEgauxSansCasse(a.code.Texte(), code)) return true;
  }
  return false;
}

std::string TexteRessourceProtegee(const std::string& libelle, const std::string& proprietaire) {
  return CellulesRes_AccesA.Texte() + " " + libelle + " " + CellulesRes_EstProtege.Texte() + " " + proprietaire + " " +
         CellulesRes_PeutLEditer.Texte();
}

// Spaces are skipped wherever they stand, so "12 500" gives 12500 when 5 digits are allowed.
// Leading zeros count as digits, and a sign is refused.
std::optional<uint32_t> LireNombreSaisi(std::string_view texte, uint32_t chiffres) {
  uint64_t valeur = 0;
  uint32_t lus = 0;
  for (char c : texte) {
    if (c == ' ') continue;
    // The cast is needed because std::isdigit is undefined for negative char values, such as
    // accented bytes.
    if (!std::isdigit(static_cast<unsigned char>(c)) || ++lus > chiffres) return std::nullopt;
    valeur = valeur * 10 + uint64_t(c - '0');
  }
  if (lus == 0 || valeur > UINT32_MAX) return std::nullopt;
  return uint32_t(valeur);
}

int32_t BorneMaxJours(uint8_t quoi, int32_t joursOuvres) {
  switch (quoi) {
    case 0: return 364;
    case 1: return joursOuvres;
    default: return 2 * joursOuvres;
  }
}

// Replaces only the first %d, so a format with two is filled by two calls, in the order the
// markers stand. Without a marker the value goes at the end.
std::string FormaterAvecNombre(const std::string& format, int64_t valeur) {
  const size_t p = format.find("%d");
  if (p == std::string::npos) return format + " " + std::to_string(valeur);
  return format.substr(0, p) + std::to_string(valeur) + format.substr(p + 2);
}

std::string TextePasUnNombre(std::string_view texte, int64_t minimum, int64_t maximum) {
  return "« " + std::string(texte) + " » " +
         FormaterAvecNombre(FormaterAvecNombre(CellulesRes_PasUnNombre.Texte(), minimum), maximum);
}

int32_t LongueurMinimaleMotDePasse(int32_t longueurStockee) { return longueurStockee > 0 ? longueurStockee : 12; }

}  // namespace vt
