/*
 * Keeps the numbers of a batch's addressees and finds their e-mail addresses on demand. Only
 * numbers are stored, so the genre given at construction decides which table Email reads and which
 * field it takes. NombreAvecEmail goes through Email for each person, and therefore reads the
 * records again at each call.
 */
#include "messaging/rules/ListeDestinataires.h"

#include <algorithm>

#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/commun/RoutinesTable.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

bool TListeDestinataires::Ajouter(uint32_t numero) {
  // A linear search keeps the order of addition while refusing repeats; AjouterListe relies on it
  // to merge lists.
  if (std::find(numeros_.begin(), numeros_.end(), numero) != numeros_.end()) return false;
  numeros_.push_back(numero);
  return true;
}

void TListeDestinataires::AjouterListe(const TListeDestinataires& liste) {
  for (uint32_t n : liste.numeros_) Ajouter(n);
}

std::string TListeDestinataires::Email(int32_t i) const {
  const uint32_t n = Numero(i);
  if (!n) return {};
  // Records are copied out: the tables' cursors stay where they were.
  if (genre_ == GD_Etudiants) {
    TypeEleveXi e;
    if (!XiEleve || !LireArticle(XiEleve, n, e)) return {};
    return SansBlancsAutour(e.Email.Texte());
  }
  TypeRessourceXi r;
  // The other genres all number resources; a resource that cannot be read has no address.
  if (!TRessource::Lire(n, r)) return {};
  if (genre_ == GD_ResponsablesDeSalle) return SansBlancsAutour(r.salle.EmailResponsable().Texte());
  if (genre_ == GD_Enseignants || genre_ == GD_EquipePedagogique) return SansBlancsAutour(r.email.Texte());
  return {};
}

int32_t TListeDestinataires::NombreAvecEmail() const {
  int32_t n = 0;
  for (int32_t i = 0; i < Nombre(); ++i)
    if (!Email(i).empty()) ++n;
  return n;
}

}  // namespace vt
