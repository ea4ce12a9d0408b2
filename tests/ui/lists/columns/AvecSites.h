/*
 * Extends a fixture given as parameter: the site tables are registered after the base's own, and
 * Site() returns the new record's number.
 */
#pragma once
// A test base with the site tables, and sites created by name.

#include "base/product/RegistresProduit.h"
#include "domain/sites/Sites.h"

namespace vt::essai {

template <class Base>
class AvecSites : public Base {
 protected:
  void EnregistrerAutresTables() override {
    Base::EnregistrerAutresTables();
    EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
    EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
  }
  void TearDown() override {
    Base::TearDown();
    // Cleared after the base has torn down, so that neither pointer reaches the next test.
    XiSites = XiTrajetsSites = nullptr;
  }
  uint32_t Site(const char* nom) {
    TypeSiteXi x{};
    x.nom.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(this->Table("SITE")->CreerArticle(&x, n));
    return n;
  }
};

}  // namespace vt::essai
