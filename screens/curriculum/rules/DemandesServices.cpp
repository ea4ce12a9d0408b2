/*
 * Holds an ordered list of extraction requests in one shared object and tells whether it departs
 * from the default. Requests from the dialog are appended unretained, the display's own goes in
 * front retained, and that flag drives both the purge and the test.
 */
#include "screens/curriculum/rules/DemandesServices.h"

#include <algorithm>

namespace vt::services {

bool TDemandesServices::Ajouter(TGenreDemandeService genre, TCriteresDemande criteres) {
  if (genre == DS_Ajouter && criteres.Vides()) return false;
  if (genre == DS_Extraire) SupprimerNonRetenues();
  demandes_.push_back({genre, false, std::move(criteres)});
  return true;
}

void TDemandesServices::DefinirUniquementExtraits(bool oui) {
  // Ajouter stores its requests unretained, so an equal one from the dialog never matches.
  // Removing before inserting keeps a repeated call from leaving two.
  const auto propre = [](const TDemandeService& d) {
    return d.Retenue && d.Genre == DS_ExtraireParmi && d.Criteres.Vides();
  };
  std::erase_if(demandes_, propre);
  // First, so that every later request works on the extracted courses.
  if (oui) demandes_.insert(demandes_.begin(), TDemandeService{DS_ExtraireParmi, true, {}});
}

void TDemandesServices::SupprimerNonRetenues() {
  std::erase_if(demandes_, [](const TDemandeService& d) { return !d.Retenue; });
}

bool TDemandesServices::Personnalisee() const noexcept {
  size_t propres = 0;
  for (const TDemandeService& d : demandes_) {
    if (d.Retenue) continue;
    if (d.Genre != DS_Extraire || !d.Criteres.Vides()) return true;
    ++propres;
  }
  return propres > 1;
}

TDemandesServices& DemandesServices() {
  static TDemandesServices demandes;
  return demandes;
}

void InsererTrie(std::vector<uint32_t>& liste, uint32_t valeur) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
  // Adding 5 to {2, 5, 9} stops on the 5 and inserts nothing; 6 stops on the 9 and goes before it.
  if (it == liste.end() || *it != valeur) liste.insert(it, valeur);
}

bool ContientTrie(const std::vector<uint32_t>& liste, uint32_t valeur) {
  return std::binary_search(liste.begin(), liste.end(), valeur);
}

}  // namespace vt::services
