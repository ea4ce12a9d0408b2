/*
 * Finds a kind's table by name in the default context's base, reads or moves its cursor, and cuts
 * texts to their stored width.
 */
#include "services/traitements/TraitementsReference.h"

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"
#include "foundation/text/Cp1252.h"
#include "services/contrats/Accesseurs.h"

namespace vt {

void* HandleDe(std::string_view nomDonnee) {
  TNetBase* base = NetBaseApplication(ContexteParDefaut);
  TNetXi* table = base ? base->TableParNom(std::string(nomDonnee)) : nullptr;
  return table ? table->Xi() : nullptr;
}

uint32_t ArticleCourantDe(std::string_view nomDonnee) {
  void* xi = HandleDe(nomDonnee);
  return xi ? XiArticleCourant(xi) : 0;
}

bool RelireArticle(std::string_view nomDonnee, uint32_t numero) {
  void* xi = HandleDe(nomDonnee);
  return xi && numero != 0 && XiLire(xi, numero);
}

std::string TexteCourt(std::string_view texte, unsigned largeur) {
  // The width counts Cp1252 bytes, one per character, so an accented letter is not split:
  // "Éléonore" cut to 5 gives "Éléon".
  std::string octets = Utf8VersCp1252(texte);
  if (octets.size() > largeur) octets.resize(largeur);
  return Cp1252VersUtf8(octets);
}

}  // namespace vt
