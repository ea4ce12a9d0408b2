#pragma once
// The contracts of families, sub-families, places, countries, weightings,
// programmes, programme contents and course types: creation with its refused
// duplicate, fields changed and read back, deletions that reset references to
// the default or take links with them, and deletions refused while in use.

#include "diagnostics/servicetests/rules/TestServiceVT.h"

namespace vt {

class TTestServiceFamille : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterModifierNom();
  void TesterSupprimer();
  VT_TESTS(TTestServiceFamille, TesterCreer, TesterModifierNom, TesterSupprimer)
};

class TTestServiceLieu : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterSupprimer();
  void TesterModifierLibelle();
  void TesterModifierPays();
  VT_TESTS(TTestServiceLieu, TesterCreer, TesterSupprimer, TesterModifierLibelle, TesterModifierPays)

 private:
  uint32_t pays_[2] = {};
};

class TTestServicePays : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterModifierNom();
  void TesterModifierNationalite();
  void TesterModifierCode();
  void TesterSupprimer();
  VT_TESTS(TTestServicePays, TesterCreer, TesterModifierNom, TesterModifierNationalite, TesterModifierCode,
           TesterSupprimer)
};

class TTestServicePonderation : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterModifierValeur();
  void TesterSupprimer();
  VT_TESTS(TTestServicePonderation, TesterCreer, TesterModifierValeur, TesterSupprimer)
};

class TTestServiceProgramme : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterModifierNom();
  void TesterSupprimerTableau();
  void TesterAssocierUnService();
  void TesterEnleverLeServiceAssocie();
  VT_TESTS(TTestServiceProgramme, TesterCreer, TesterModifierNom, TesterSupprimerTableau, TesterAssocierUnService,
           TesterEnleverLeServiceAssocie)

 private:
  // A new programme associated to a new subject, class and teacher; the
  // subject is answered through matiere.
  uint32_t ProgrammeAssocie(uint32_t& matiere);
  uint32_t ressources_[2] = {}, matieres_[2] = {};
};

class TTestServiceProgrammeContenu : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterModifierNom();
  void TesterModifierDescription();
  void TesterModifierNoOrdre();
  void TesterModifierNbSeance();
  void TesterSupprimerTableau();
  VT_TESTS(TTestServiceProgrammeContenu, TesterCreer, TesterModifierNom, TesterModifierDescription,
           TesterModifierNoOrdre, TesterModifierNbSeance, TesterSupprimerTableau)

 private:
  uint32_t programmes_[2] = {};
};

class TTestServiceSousFamille : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterModifierNom();
  void TesterSupprimer();
  VT_TESTS(TTestServiceSousFamille, TesterCreer, TesterModifierNom, TesterSupprimer)

 private:
  uint32_t familles_[2] = {};
};

class TTestServiceTypologieCours : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterModifierNom();
  void TesterModifierDuree();
  void TesterModifierStructure();
  void TesterModifierCouleur();
  void TesterSupprimer();
  VT_TESTS(TTestServiceTypologieCours, TesterCreer, TesterModifierNom, TesterModifierDuree, TesterModifierStructure,
           TesterModifierCouleur, TesterSupprimer)
};

}  // namespace vt
