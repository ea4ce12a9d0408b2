#pragma once
// The course sheet's screens on a small base: the fixture the sheet's test
// units share. Its bodies are in BaseFicheCours.cpp, compiled once.

#include <cstdint>
#include <vector>

#include "base/temps/Jours.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt {
struct TypePortSaisieDomaines;
}  // namespace vt

namespace vt::essai {

class FicheCoursEcran : public BaseRelations {
 protected:
  // Out of line, so that a test unit does not make the bases' inline
  // virtual bodies and tables again: those were most of its compile time.
  FicheCoursEcran();
  ~FicheCoursEcran() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;
  // Extracted and through the filter, so that the lists show it.
  void Montrer(uint32_t cours, bool extrait = true);
  void Compacter(uint32_t cours);
  std::vector<uint32_t> CoursFiche();
  // A father and two sons, all shown.
  struct Famille {
    uint32_t pere, a, b;
  };
  Famille CreerFamille();
  // The week-domain entry on the sheet's courses, with the right to change them.
  TypePortSaisieDomaines& InstallerSaisieSurFiche();
  TJoursOuvres ouvres_{TypeEnsembleJours(0x3E)};
};

}  // namespace vt::essai
