#pragma once
// The access rights a course holds, as the tests of the program read them
// back from its protection table: "G:group" for a user group, "U:login" for
// a user.

#include <set>
#include <string>

#include "data/protection/SupProtectionCours.h"
#include "database/xi/Xi.h"
#include "screens/courses/protection/FicheProtection.h"

namespace vt::essai {

inline std::set<std::string> DroitsDuCours(uint32_t cours) {
  std::set<std::string> r;
  EmpilerPositionProtectionCours();
  for (uint32_t n : ProtectionsDuCours(cours)) {
    if (!XiLire(XiProtectionCours, n)) continue;
    TypeAdministre a = static_cast<TypeProtectionCoursXi*>(XiProtectionCours)->Administre;
    if (a.genre == TypeGenreAdministre::Grp)
      r.insert("G:" + a.EnChaine());
    else
      r.insert("U:" + PortProtection().LoginDe(a.NumeroUtilisateur()));
  }
  DepilerPositionProtectionCours();
  return r;
}

}  // namespace vt::essai
