#pragma once
// Failures injected into the file calls of this test program: the system's
// write, fsync, ftruncate and rename are replaced here by versions that fail
// the Nth call made on a file below a folder, then pass each call on to the
// system. Nothing fails while no failure is armed.

#include <cerrno>
#include <string>

namespace vt::essai {

enum class TypeAppel { Ecriture, Vidage, VidageDossier, Troncature, Renommage };

struct Defaillance {
  TypeAppel appel = TypeAppel::Ecriture;
  int rang = 1;             // the Nth call of that kind fails
  bool persistante = false; // and every later one too
  int erreur = EIO;
};

// Arms a failure for the calls on files below the folder; answers nothing.
void ArmerDefaillance(const std::string& dossier, Defaillance defaillance);
void DesarmerDefaillance();
// Whether the armed failure struck (its Nth call came).
bool DefaillanceSurvenue();
// The calls of each kind counted since arming.
int AppelsComptes(TypeAppel appel);

}  // namespace vt::essai
