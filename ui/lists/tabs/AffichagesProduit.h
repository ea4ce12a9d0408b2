#pragma once
// What the program's screens add to the display model: the work group that
// shares its displays' pictures, and the displays that name the frames to
// build and the mail-merge actions offered with them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/lists/tabs/ObjetsAffichage.h"

namespace vt {

class TGroupeDeTravailVT : public TGroupeDeTravail {
 public:
  explicit TGroupeDeTravailVT(std::string nom) : TGroupeDeTravail(std::move(nom)) {}
  ~TGroupeDeTravailVT() override;
  // The picture strip of that resource, loaded once and shared by every
  // display that asks (case ignored).
  std::shared_ptr<const TQLPngObject> ImageParNom(const std::string& nom);
  size_t NombreImagesEnCache() const noexcept { return cache_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const TQLPngObject>> cache_;
};

// Frames are named by class: the screens that implement them register their
// factory under that name (RegistreCadres.h).
class TAffichageCommun : public TAffichage {
 public:
  using TAffichage::TAffichage;
  std::string ClasseInfosPublipostage;
  std::string ClasseActionCourrier;  // empty: no letter action
  std::vector<uint32_t> DonneesActionCourrier;
  std::string ClasseActionSMS;       // empty: no SMS action
  std::vector<uint32_t> DonneesActionSMS;
};

class TAffichageVT : public TAffichageCommun {
 public:
  using TAffichageCommun::TAffichageCommun;
  std::string ClasseFiche;
};

// The display of a main-window tab: a list frame on the left (none when
// empty) and a sheet frame beside it.
class TListeEtAffichageVT : public TAffichageCommun {
 public:
  explicit TListeEtAffichageVT(std::string nom);
  std::string ClasseListe;
  std::string ClasseFiche;
};

inline constexpr char FicheAffichageNulle[] = "TFicheAffichageNulle";

}  // namespace vt
