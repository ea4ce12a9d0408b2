// The user stream keeps the extraction marks of modules and cursus through
// the tables the visibility layer gives it.

#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/programmes/EnregistrementCurriculum.h"
#include "database/xi/Xi.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/data/visibilite/BaseVisibilite.h"

namespace vt::essai {
namespace {

class ExtractionCurriculum : public Visibilite {
 protected:
  // The base's tables come first, then the cursus and curriculum ones, so that the articles the
  // test makes have tables to live in.
  void EnregistrerAutresTables() override {
    Visibilite::EnregistrerAutresTables();
    EnregistrerClasseTable("CURSUS", TNetCursus::ReferenceClasse(), &XiCursus);
    EnregistrerTablesCurriculum();
  }
};

TEST_F(ExtractionCurriculum, ModulesEtCursusGardentLeurMarqueDExtraction) {
  const uint32_t cursus = curriculum::Cursus("BTS");
  const uint32_t module = curriculum::Module("M1", {cursus});
  ASSERT_NE(cursus, 0u);
  ASSERT_NE(module, 0u);
  struct Cas {
    int table;
    uint32_t numero;
    void* xi;
  } cas[] = {{4, module, XiModule}, {5, cursus, XiCursus}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.table);
    const TypeTableExtraction& t = PortsFluxParametresUtilisateur().TablesExtraction[size_t(c.table)];
    ASSERT_TRUE(t.Articles && t.Drapeaux && t.Appliquer);
    // Articles() yields pairs whose second member is the record number; one match is enough,
    // whatever other records are listed.
    bool liste = false;
    for (const auto& [ident, numero] : t.Articles()) liste = liste || numero == c.numero;
    EXPECT_TRUE(liste);
    // The first flag is set and then cleared, since a flag that Appliquer left untouched would
    // fail one of the two checks.
    t.Appliquer(c.numero, {1, 0});
    EXPECT_EQ(t.Drapeaux(c.numero)[0], 1);
    t.Appliquer(c.numero, {0, 0});
    EXPECT_EQ(t.Drapeaux(c.numero)[0], 0);
  }
  // The loop ended on {0, 0}, so the stored module record must hold 0 in Selection, not just the
  // flags given back by Drapeaux.
  TypeModuleXi m{};
  ASSERT_TRUE(XiLireDans(XiModule, module, &m));
  EXPECT_EQ(m.Selection, 0);
}

}  // namespace
}  // namespace vt::essai
