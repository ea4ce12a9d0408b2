#pragma once
// The resource extraction without its window: the criteria (places painted
// occupied or free on a week grid, weeks, sub-families, owner, access,
// sites), the brush stroke that paints the places, the test of one
// resource, and the walk that sets the extracted mark of every resource of
// a kind by the button pressed.
//
//   TCriteresRessources k;  k.Occupees = ...; k.Semaines = ...;
//   ExecuterExtractionRessources(TypeGenreRessource::Salle, k, OR_Ajouter);

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/TypesValeurs.h"
#include "database/services/TypesNoyau.h"

namespace vt {

// The buttons' operations, by their Tag.
enum TOperationRessources : uint8_t { OR_Extraire = 0, OR_Ajouter = 1, OR_Enlever = 2 };

// How the painted places judge a resource: 0 none painted, 2 occupied
// only, 3 free only, 4 both.
uint8_t GenreCritereOccupation(const std::vector<bool>& occupees, const std::vector<bool>& libres);

// A resource's occupation codes per place over the chosen weeks: a free
// place with a course or an unavailability fails it; an occupied place
// needs one course.
bool RespecteOccupation(const std::vector<uint32_t>& codes, const std::vector<bool>& occupees,
                        const std::vector<bool>& libres);

// A stroke of the brush: a rubber band from the cell pressed to the cell
// reached, over the sets as they were when it began. Started on a place
// its brush has not painted it paints (clearing the other brush there),
// else it rubs its own paint off.
class TTraitPinceau {
 public:
  void Presser(int32_t jour, int32_t tranche, uint32_t placesParJour, bool pinceauOccupe, std::vector<bool>& occupees,
               std::vector<bool>& libres);
  // True when the sets changed (the cell is another one).
  bool Glisser(int32_t jour, int32_t tranche, std::vector<bool>& occupees, std::vector<bool>& libres);
  void Relacher() { enCours_ = false; }
  bool EnCours() const { return enCours_; }

 private:
  bool enCours_ = false, premier_ = false, occupe_ = true, ajout_ = true;
  int32_t jourAncre_ = 0, trancheAncre_ = 0, dernierJour_ = -1, derniereTranche_ = -1;
  uint32_t placesParJour_ = 1;
  std::vector<bool> copieOccupees_, copieLibres_;
};

struct TCriteresRessources {
  std::vector<bool> Occupees, Libres;
  uint64_t Semaines = 0;
  std::set<uint32_t> SousFamilles;
  bool Toutes = false;  // every ticked sub-family, else at least one
  bool AvecProprietaire = false, AvecAcces = false;
  TypeReferenceUtilisateur Proprietaire{}, Acces{};
  std::set<uint32_t> Sites;
  bool LimiterAuxExtraites = false;
  bool AvecParties = false;
};

// What the test reads of one resource.
struct TRessourceAJuger {
  TypeReferenceUtilisateur Proprietaire{};
  bool FermeeAAcces = false;
  std::vector<uint32_t> Codes;  // occupation per place over the weeks
  std::set<uint32_t> SousFamilles;
  bool Salle = false;
  uint32_t Site = 0;  // the default site for a room without one
};
bool RessourceRespecteCriteres(const TRessourceAJuger& r, const TCriteresRessources& k);

// The new extracted state of a resource whose state is `extraite`, or the
// state kept; `correspond` is asked only when the resource is examined.
bool NouvelEtatExtraction(TOperationRessources operation, bool limiter, bool extraite,
                          const std::function<bool()>& correspond);

// What the walk reads of the base; filled from the tables by default.
struct TPortsExtractionRessources {
  std::function<bool(uint32_t ressource)> Extraite;
  std::function<void(uint32_t ressource, bool extraite)> Marquer;
  // The resource's occupation codes per place over the weeks.
  std::function<std::vector<uint32_t>(uint32_t ressource, uint64_t semaines)> Occupation;
};
TPortsExtractionRessources& PortsExtractionRessources();

// Every resource of the kind (its main resource) examined and marked.
void ExecuterExtractionRessources(TypeGenreRessource genre, const TCriteresRessources& k,
                                  TOperationRessources operation);

}  // namespace vt
