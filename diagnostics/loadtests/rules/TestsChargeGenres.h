#pragma once
// The load tests of every kind of data: for each kind a creation test, most
// often a modification test and a deletion test, each given its step for one
// record at registration. A test's registration name is the name of the
// kind's test ("TTestDeChargeCreationProfesseurs" ...), by which the
// modification and deletion tests find the records the creation test made.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diagnostics/loadtests/rules/TestDeCharge.h"

namespace vt {

class TTestDeChargeCreationGenre : public TTestDeChargeCreationStd {
 public:
  using TCreer = std::function<void(TTestDeCharge& test, uint32_t& ident, std::string& texte)>;
  // The count is the console's count times facteur, at most plafond (0: no bound).
  TTestDeChargeCreationGenre(std::string nomClasse, std::string genre, int32_t facteur, int32_t plafond,
                             TCreer creer);
  const char* NomClasse() const override { return nomClasse_.c_str(); }
  int32_t NombreACreer() override;

 protected:
  void CreerEntite(uint32_t& ident, std::string& texte) override { creer_(*this, ident, texte); }

 private:
  std::string nomClasse_;
  int32_t facteur_, plafond_;
  TCreer creer_;
};

class TTestDeChargeModificationGenre : public TTestDeChargeModificationStd {
 public:
  using TModifier = std::function<void(TTestDeCharge& test, uint32_t numero, std::string& texte)>;
  TTestDeChargeModificationGenre(std::string nomClasse, std::string genre, std::string table,
                                 std::vector<std::string> sources, TModifier modifier);
  const char* NomClasse() const override { return nomClasse_.c_str(); }

 protected:
  void SourcesModification(TNetXi*& table, std::vector<std::string>& noms) override;
  void ModifierEntite(uint32_t numero, std::string& texte) override { modifier_(*this, numero, texte); }

 private:
  std::string nomClasse_, table_;
  std::vector<std::string> sources_;
  TModifier modifier_;
};

class TTestDeChargeSuppressionGenre : public TTestDeChargeSuppressionStd {
 public:
  using TSupprimer = std::function<void(uint32_t numero)>;
  TTestDeChargeSuppressionGenre(std::string nomClasse, std::string genre, std::string table, std::string source,
                                TSupprimer supprimer);
  const char* NomClasse() const override { return nomClasse_.c_str(); }

 protected:
  void SourceSuppression(TNetXi*& table, std::string& nom) override;
  void SupprimerEntite(uint32_t numero) override { supprimer_(numero); }

 private:
  std::string nomClasse_, table_, source_;
  TSupprimer supprimer_;
};

// The establishment's teacher-status parameters, changed at random: no
// start, end or state of its own, it stays to do.
class TTestDeChargeModificationParamStatutProfesseur : public TTestDeChargeModification {
  VT_TEST_DE_CHARGE(TTestDeChargeModificationParamStatutProfesseur)
 public:
  TTestDeChargeModificationParamStatutProfesseur() : TTestDeChargeModification("parametres statut professeur") {}
  bool Executer(bool executer) override;
};

// Draws stop after this many tries when no record fits, and nothing is created.
inline constexpr int32_t TiragesMaxTestsCharge = 1000;

// The three groups of tests of the kinds, in registration order; each
// registers its tests with the tester.
void EnregistrerCreationsParGenre(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire);
void EnregistrerModificationsParGenre(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire);
void EnregistrerSuppressionsParGenre(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire);

}  // namespace vt
