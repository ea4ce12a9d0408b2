/*
 * Declares four test classes derived from TTestServiceVT, each handing its test methods to
 * VT_TESTS. Three of them override SetUp to create records in advance and keep their numbers in
 * private fields, which hold zero until then. A new test has to be declared, defined in the source
 * file and added to its class's VT_TESTS list.
 */
#pragma once
// The contracts of attached documents, students, establishments and kinds of
// establishment: creation with its refused duplicate, every field changed and
// read back as stored (cut to its width), the document streams read back
// byte for byte, and deletions that take their links with them.

#include "diagnostics/servicetests/rules/TestServiceVT.h"

namespace vt {

// Content is compared through streams, by size and digest, while links to programme contents are
// checked by listing the documents of a content.
class TTestServiceDocumentJoint : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterModifierDocumentJoint();
  void TesterModifierNom();
  void TesterRecupererDocumentJointClient();
  void TesterSupprimerTableau();
  void TesterAjouterAuProgrammeContenu();
  void TesterEnleverAuProgrammeContenu();
  VT_TESTS(TTestServiceDocumentJoint, TesterCreer, TesterModifierDocumentJoint, TesterModifierNom,
           TesterRecupererDocumentJointClient, TesterSupprimerTableau, TesterAjouterAuProgrammeContenu,
           TesterEnleverAuProgrammeContenu)

 private:
  // The document added to a new programme content of its teacher; answers
  // the content.
  uint32_t AjouterAUnContenu(uint32_t document);
  // Number of the teacher created by SetUp, under whom tests create documents directly; zero
  // before SetUp has run.
  uint32_t professeur_ = 0;
};

// The tests of texts, references and flags have no written-out definition: macros in the source
// file generate them from a line each. Renaming one here means changing the first argument of its
// macro line and its entry in VT_TESTS.
class TTestServiceEleve : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterModifierNom();
  void TesterModifierNomJF();
  void TesterModifierPrenom();
  void TesterModifierNumeroNational();
  void TesterModifierDate();
  void TesterModifierLieu();
  void TesterModifierPays();
  void TesterModifierSexe();
  void TesterModifierCursus();
  void TesterModifierRedoublant();
  void TesterModifierModaliteAdmission();
  void TesterModifierEmail();
  void TesterModifierAdresse1();
  void TesterModifierAdresse2();
  void TesterModifierCodePostal();
  void TesterModifierVille();
  void TesterModifierTelephoneFixe();
  void TesterModifierTelephonePortable();
  void TesterModifierTelephonePortableIndicatif();
  void TesterModifierProprio();
  void TesterModifierReceptionSMS();
  void TesterModifierIdentifiant();
  void TesterModifierPublication();
  void TesterSupprimer();
  void TesterInsererDansLaRessource();
  VT_TESTS(TTestServiceEleve, TesterCreer, TesterModifierNom, TesterModifierNomJF, TesterModifierPrenom,
           TesterModifierNumeroNational, TesterModifierDate, TesterModifierLieu, TesterModifierPays, TesterModifierSexe,
           TesterModifierCursus, TesterModifierRedoublant, TesterModifierModaliteAdmission, TesterModifierEmail,
           TesterModifierAdresse1, TesterModifierAdresse2, TesterModifierCodePostal, TesterModifierVille,
           TesterModifierTelephoneFixe, TesterModifierTelephonePortable, TesterModifierTelephonePortableIndicatif,
           TesterModifierProprio, TesterModifierReceptionSMS, TesterModifierIdentifiant, TesterModifierPublication,
           TesterSupprimer, TesterInsererDansLaRessource)

 private:
  // Numbers of the records that SetUp creates, two of each sort.
  uint32_t lieux_[2] = {}, pays_[2] = {}, modalites_[2] = {};
};

// Several text tests come from a macro in the source file; the others are written out there.
class TTestServiceEtablissement : public TTestServiceVT {
 public:
  void SetUp() override;
  void TesterCreer();
  void TesterModifierNom();
  void TesterModifierRangEtablissement();
  void TesterModifierAdresse();
  void TesterModifierGenreEtablissement();
  void TesterModifierNumeroRNE();
  void TesterModifierCP();
  void TesterModifierVille();
  void TesterModifierTelSecretariat();
  void TesterModifierFax();
  void TesterModifierOrigineConstruction();
  void TesterModifierCheminExportVerdane();
  VT_TESTS(TTestServiceEtablissement, TesterCreer, TesterModifierNom, TesterModifierRangEtablissement,
           TesterModifierAdresse, TesterModifierGenreEtablissement, TesterModifierNumeroRNE, TesterModifierCP,
           TesterModifierVille, TesterModifierTelSecretariat, TesterModifierFax, TesterModifierOrigineConstruction,
           TesterModifierCheminExportVerdane)

 private:
  // Numbers of the two kinds of establishment created by SetUp.
  uint32_t genres_[2] = {};
};

// Needs no SetUp of its own, because each test creates the kind it works on.
class TTestServiceGenreEtablissement : public TTestServiceVT {
 public:
  void TesterCreer();
  void TesterSupprimer();
  void TesterModifierLibelle();
  VT_TESTS(TTestServiceGenreEtablissement, TesterCreer, TesterSupprimer, TesterModifierLibelle)
};

}  // namespace vt
