/*
 * Keeps the current wait screen in one shared slot, which scoped objects replace and then restore;
 * nested ones must end in reverse order.
 */
#include "foundation/services/Progression.h"

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Courante, IPtr<IProgression>)
}  // namespace

IProgression* PatienceCourante() { return Courante().get(); }

TPatienceCouranteEnCours::TPatienceCouranteEnCours(IProgression* p) : precedente_(Courante()) { Courante() = p; }
TPatienceCouranteEnCours::~TPatienceCouranteEnCours() { Courante() = precedente_; }

}  // namespace vt
