#pragma once
// Teachers and their attached documents through their services, on the
// curriculum base with the tables a deletion walks: the fixture the
// teachers' test units share. Its bodies are in BaseProfesseurs.cpp.

#include <cstdint>
#include <string>

#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "services/impl/ImplServiceVT_DocumentJoint.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/invocation/InvocationServices.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {

class Professeurs : public BaseCurriculum {
 protected:
  // Out of line, so that a test unit does not make the bases' inline
  // virtual bodies and tables again: those were most of its compile time.
  Professeurs();
  ~Professeurs() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;
  static TypeRessourceXi Lu(uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r;
  }
  uint32_t Statut(int32_t quotite, int32_t t1, int32_t t3, int32_t t2Forfait = 0);
  static TypeQuotitesProfesseurXi Quotites(uint32_t professeur);
  TProxyAutoService* ProxyDe(const TGUID& contrat);

  TServiceProfesseur* service = nullptr;
  TServiceDocumentJoint* documents = nullptr;
  IPtr<IInterface> gardes[2];
  uint32_t prof = 0;
  int statuts_ = 0;
};

}  // namespace vt::essai
