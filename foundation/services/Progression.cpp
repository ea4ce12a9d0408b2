#include "foundation/services/Progression.h"

namespace vt {

namespace {
IPtr<IProgression>& Courante() {
  static IPtr<IProgression> courante;
  return courante;
}
}  // namespace

IProgression* PatienceCourante() { return Courante().get(); }

TPatienceCouranteEnCours::TPatienceCouranteEnCours(IProgression* p) : precedente_(Courante()) { Courante() = p; }
TPatienceCouranteEnCours::~TPatienceCouranteEnCours() { Courante() = precedente_; }

}  // namespace vt
