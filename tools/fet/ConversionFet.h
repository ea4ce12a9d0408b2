#pragma once
// The converter of an instance of the other timetabling program into one of
// our bases, built through the services as a user would build it: one week,
// one of its hours is one place; each atomic students set is a class; each
// activity a course with its teachers, every class it covers and the room
// it must be in. The constraints that have a counterpart are kept (and
// mapped); the others are dropped and listed. The stripped instance,
// holding only the kept constraints, is what both programs then solve.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/fet/InstanceFet.h"
#include "tools/fet/VerificationFet.h"

namespace vt::fet {

struct TTri {
  // Per time constraint of the instance, in order: kept or not; the same
  // for the space constraints.
  std::vector<bool> gardees, gardeesEspace;
  // The room each activity must be in, when a kept constraint says so: a
  // resource of its course.
  std::map<int32_t, std::string> salles;
  // "kind (what): why", one per dropped constraint, space ones included.
  std::vector<std::string> abandonnees;
  // The same, counted by kind and why.
  std::map<std::pair<std::string, std::string>, int32_t> motifs;
  // Per activity, the hours (day * hours + hour) its course may not cover,
  // so that it starts only where its preferred times allow; in increasing
  // order, each once.
  std::map<int32_t, std::vector<int32_t>> heuresInterdites;
  // Groups of activities merged into one course (same starting time, equal
  // durations), each activity in at most one; the others stand alone.
  std::vector<std::vector<int32_t>> fusions;
  // Kept spacing constraints (one day at least between the activities): a
  // subject of its own each, incompatible with itself, so one course of it a
  // day per class.
  std::vector<std::vector<int32_t>> espacements;
  // The spacings (indexes in `espacements`) of which two activities share
  // no students set: their courses are given a class of their own besides,
  // through which the subject's one course a day is counted.
  std::set<size_t> espacementsSansClasseCommune;
  // Kept sets of activities that may not overlap: a class of their own each.
  std::vector<std::vector<int32_t>> disjointes;
};

// Decides which time constraints have a counterpart in our placement.
TTri Trier(const TInstance& instance);

// What was kept and dropped of one kind of constraint, hard (weight 100%)
// and soft apart.
struct TCompteGenre {
  int32_t gardeesDures = 0, gardeesSouples = 0, abandonneesDures = 0, abandonneesSouples = 0;
  bool operator==(const TCompteGenre&) const = default;
};
// Per kind, the time constraints (or the space ones), and under "" their total.
std::map<std::string, TCompteGenre> CompterParGenre(const TInstance& instance, const TTri& tri, bool espace);

// The instance with only the kept time and space constraints, written
// beside the target and renamed over it.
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

// The conversion command: reads the instance, prints what the sort kept and
// dropped (the totals, then kind by kind, hard and soft apart, then how many
// were dropped for each reason), converts it into the base and writes the
// stripped instance. Returns 0, or 1 when a file cannot be read or written,
// 3 when the instance is refused; either way neither the stripped instance
// nor the base nor the users file is left behind, so that nothing is solved by the
// other program alone.
int ConvertirInstance(const std::string& source, const std::string& cheminBase, const std::string& allegee,
                      const std::string& fichierUtilisateurs, std::ostream& sortie, std::ostream& erreurs);

}  // namespace vt::fet
