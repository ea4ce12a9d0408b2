#pragma once
// The converter of an instance of the other timetabling program into one of
// our bases, built through the services as a user would build it: one week,
// one of its hours is one place; each atomic students set is a class; each
// activity a course with its teachers and every class it covers. The time
// constraints that have a counterpart are kept (and mapped); the others and
// every space constraint but the basic one are dropped and listed. The stripped instance,
// holding only the kept constraints, is what both programs then solve.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/fet/InstanceFet.h"
#include "tools/fet/VerificationFet.h"

namespace vt::fet {

struct TTri {
  // Per time constraint of the instance, in order: kept or not.
  std::vector<bool> gardees;
  // "kind (what): why", one per dropped constraint, space ones included.
  std::vector<std::string> abandonnees;
  // Groups of activities merged into one course (same starting time, equal
  // durations), each activity in at most one; the others stand alone.
  std::vector<std::vector<int32_t>> fusions;
  // Kept spacing constraints (one day at least between the activities): a
  // subject of its own each, incompatible with itself.
  std::vector<std::vector<int32_t>> espacements;
};

// Decides which time constraints have a counterpart in our placement.
TTri Trier(const TInstance& instance);

// The instance with only the kept time constraints and no space constraint
// but the basic one (no room is left, so it holds by itself),
// written beside the target and renamed over it.
bool EcrireInstanceAllegee(const TInstance& instance, const TTri& tri, const std::string& chemin, std::string& erreur);

// Why an instance cannot be put on our grid (more days than its working
// days, more hours than its places a day); empty when it can.
std::string RefusGrille(const TInstance& instance);

struct TBaseConvertie {
  // Course number -> the activities it holds.
  std::map<uint32_t, std::vector<int32_t>> activitesDuCours;
  // Activities left out: no teacher and no students set.
  std::vector<int32_t> sansRessource;
  uint32_t heuresParJour = 0;
};

// The program's units registered (once), a user with every right, and a new
// empty base under that name holding the instance; it stays the open base
// until the object goes. Refusals of the services are raised.
class TConvertisseur {
 public:
  TConvertisseur();
  ~TConvertisseur();
  TConvertisseur(const TConvertisseur&) = delete;
  TConvertisseur& operator=(const TConvertisseur&) = delete;

  // False with the reason when the instance does not fit the grid.
  bool Convertir(const TInstance& instance, const TTri& tri, const std::string& cheminBase, TBaseConvertie& resultat,
                 std::string& erreur);
  void Enregistrer();
  // An existing base, opened as the open base under the same user; false
  // with the reason when it cannot be read.
  bool Ouvrir(const std::string& cheminBase, std::string& erreur);
  // The starting slot of every activity whose course is placed.
  TPlacement Placement(const TBaseConvertie& base) const;
  // The users of the session are read from this file when it holds them,
  // else made as at a first start and written there (owner-only), as the
  // program keeps its users file: the default accounts' password digests
  // are then not derived again at every run.
  void GarderUtilisateurs(const std::string& chemin);

 private:
  void OuvrirSession();
  struct TEtat;
  TEtat* etat_;
};

}  // namespace vt::fet
