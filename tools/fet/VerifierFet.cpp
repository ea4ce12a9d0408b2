// veltaro-fet-verifier: checks a placement of the activities (ours, or the
// other program's output file) against the hard time constraints of an
// instance; prints the activities placed, the gaps and every violation.
//
//   veltaro-fet-verifier ALLEGEE.fet PLACEMENT.xml
// Exit status: 0 valid, 1 violations, 2 bad use or unreadable files.

#include <iostream>

#include "tools/fet/VerificationFet.h"

int main(int argc, char** argv) {
  using namespace vt::fet;
  if (argc != 3) {
    std::cerr << "usage: veltaro-fet-verifier INSTANCE.fet PLACEMENT.xml\n";
    return 2;
  }
  TInstance instance;
  TPlacement placement;
  std::string erreur;
  if (!instance.Lire(argv[1], erreur) || !LirePlacement(argv[2], instance, placement, erreur)) {
    std::cerr << "cannot read " << erreur << "\n";
    return 2;
  }
  const TRapport r = Verifier(instance, placement);
  std::cout << "placed " << r.placees << "/" << r.activites << "\n";
  std::cout << "gaps students " << r.trousEleves << " teachers " << r.trousProfesseurs << "\n";
  for (const std::string& genre : r.nonVerifiees) std::cout << "not checked: " << genre << "\n";
  std::cout << "violations " << r.violations.size() << "\n";
  for (const std::string& v : r.violations) std::cout << "  " << v << "\n";
  return r.Valide() ? 0 : 1;
}
