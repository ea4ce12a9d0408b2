#pragma once
// The service extraction requests that the teaching services replay in
// order at each computation: extract (replacing what was counted), extract
// among the services already extracted, add, remove. Each names subjects,
// teachers, diplomas and rooms by record number; a request that names
// nothing stands for the extracted courses. No Qt: the extraction dialog
// appends them, the services display adds its own retained request, the
// computation (`CalculerServices`) replays them.
//
//   TDemandesServices& d = DemandesServices();
//   d.Ajouter(DS_Ajouter, criteres);  // what a button of the dialog appends

#include <cstdint>
#include <vector>

namespace vt::services {

enum TGenreDemandeService : uint8_t {
  DS_Extraire = 0,        // the services of the request only
  DS_ExtraireParmi = 1,   // among those already extracted
  DS_Ajouter = 2,
  DS_Enlever = 3,
};

// What a request names, each list sorted without duplicates.
struct TCriteresDemande {
  std::vector<uint32_t> Matieres, Enseignants, Diplomes, Salles;
  bool Vides() const noexcept { return Matieres.empty() && Enseignants.empty() && Diplomes.empty() && Salles.empty(); }
  bool operator==(const TCriteresDemande&) const = default;
};

struct TDemandeService {
  TGenreDemandeService Genre = DS_Extraire;
  // A retained request outlives a plain extraction (the display's own).
  bool Retenue = false;
  TCriteresDemande Criteres;
};

class TDemandesServices {
 public:
  const std::vector<TDemandeService>& Liste() const noexcept { return demandes_; }
  bool Vide() const noexcept { return demandes_.empty(); }
  // A request of the extraction dialog, not retained: a plain extraction
  // first drops every request not retained; an addition that names nothing
  // adds nothing. False when nothing was appended.
  bool Ajouter(TGenreDemandeService genre, TCriteresDemande criteres);
  // The display's request for "extracted courses only": kept first and
  // retained, or taken off.
  void DefinirUniquementExtraits(bool oui);
  void SupprimerNonRetenues();
  // The extraction in force is the planner's own: a request that names
  // something or another kind than a plain extraction, or several requests
  // besides the retained ones (one plain extraction of nothing is the
  // default: every course).
  bool Personnalisee() const noexcept;
  void Vider() { demandes_.clear(); }

 private:
  std::vector<TDemandeService> demandes_;
};

// The request a button of the extraction dialog appends: "Extraire" with
// the search limited to the services already extracted extracts among them.
inline TGenreDemandeService GenreDemandeDuBouton(TGenreDemandeService bouton, bool depuisExtraction) noexcept {
  return bouton == DS_Extraire && depuisExtraction ? DS_ExtraireParmi : bouton;
}

// The requests of the session, kept between computations.
TDemandesServices& DemandesServices();

// Sorted without duplicates: how the criteria lists are kept.
void InsererTrie(std::vector<uint32_t>& liste, uint32_t valeur);
bool ContientTrie(const std::vector<uint32_t>& liste, uint32_t valeur);

}  // namespace vt::services
