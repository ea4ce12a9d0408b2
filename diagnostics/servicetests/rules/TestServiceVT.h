#pragma once
// The creators of the service tests: each makes one record of a kind through
// its contract, with drawn data, checks that the number returned exists in
// the table of that kind and returns it. A refusal of the service leaves the
// creator as an exception and fails the test that called it.

#include <cstdint>

#include "diagnostics/servicetests/rules/TestService.h"

namespace vt {

class TTestServiceVT : public TTestService {
 protected:
  // A word of that bound (TRandomMot) and a number from a up to b - 1.
  static std::string Mot(int32_t borne);
  static int32_t Nombre(int32_t a, int32_t b);

  uint32_t NouvelApportMatiere();
  uint32_t NouveauCalendrier();
  uint32_t NouvelleCivilite();
  uint32_t NouvelleClasse();
  uint32_t NouvelleSalle(uint32_t effectif);
  uint32_t NouveauCours();
  uint32_t NouveauCursus();
  uint32_t NouvelleMatiere();
  uint32_t NouvellePonderation();
  uint32_t NouveauProfesseur();
  uint32_t NouveauRegroupementCours();
  uint32_t NouvelleRessource();
  uint32_t NouveauSite();
  uint32_t NouvelleTypologieCours(uint8_t structure);
  // The user "ZZ" of the users table, added without a password when absent.
  uint32_t UtilisateurDeTest();

  // The number when it exists in the table, else the test fails.
  static uint32_t Cree(const char* table, uint32_t numero, const char* message);
};

}  // namespace vt
