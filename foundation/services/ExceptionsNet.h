#pragma once
// Failures of files and of the network: the EExceptionNet family. Every one is
// an EResultat, carrying a result (possibly nil) whose message is its own.
// Callers catch the whole family through EExceptionNet. They live this low
// because the kernel's readers and parameter sets raise them too.

#include <cstdint>

#include "foundation/services/Resultat.h"

namespace vt {

#define VT_EXCEPTION_NET(Nom, Parent) \
  class Nom : public Parent {         \
    VT_CLASSE(Nom, Parent)            \
   public:                            \
    using Parent::Parent;             \
  };

VT_EXCEPTION_NET(EExceptionNet, EResultat)
VT_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
VT_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
VT_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
VT_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
VT_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
VT_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
VT_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
VT_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
VT_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
VT_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
VT_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
VT_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
VT_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)
VT_EXCEPTION_NET(EExceptionArretServeurNecessaire, EExceptionNet)

#undef VT_EXCEPTION_NET

// A reading abandoned by decision; Raison is 6 for the abandons of this program.
class EExceptionAbandonLecture : public EExceptionNet {
  VT_CLASSE(EExceptionAbandonLecture, EExceptionNet)
 public:
  EExceptionAbandonLecture() : EExceptionNet(std::string()) {}
  explicit EExceptionAbandonLecture(std::string message) : EExceptionNet(std::move(message)) {}
  explicit EExceptionAbandonLecture(IPtr<IResultat> resultat, int32_t raison = 0)
      : EExceptionNet(std::move(resultat)), raison_(raison) {}
  int32_t Raison() const noexcept { return raison_; }

 private:
  int32_t raison_ = 0;
};

// An EExceptionNet-family exception carrying a new error with that message.
template <class E>
[[noreturn]] void LeverErreurNet(const std::string& message) {
  throw E(NouvelleErreur(message));
}

}  // namespace vt
