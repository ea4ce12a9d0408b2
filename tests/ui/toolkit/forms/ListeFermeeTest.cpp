#include "ui/toolkit/forms/ListeFermee.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

// Keys typed on a closed list, each typing after a pause: the item chosen
// and what the planner is told.
TEST(ListeFermee, FrappesChoisissentOuSontRefusees) {
  std::vector<std::string> textes;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        textes.push_back(texte);
        return int32_t(BD_ReponseOK);
      });
  TQLbsSkinComboBox liste;
  // Aligned as the durations are, blanks before the short ones.
  liste.addItems({" 1h00", " 2h00", "10h00", "Aucun", "Anglais"});
  int activations = 0;
  QObject::connect(&liste, &QComboBox::activated, [&](int) { ++activations; });
  struct Cas {
    const char* frappe;
    int depart;
    int choisi;
    bool dit;
  };
  const Cas cas[] = {
      {"10", 0, 2, false},     // the whole text read, not its first key alone
      {"1", 2, 2, false},      // the choice kept when it already starts so
      {"12h00", 0, 0, true},   // none starts so: kept and told
      {"12h00", 2, 2, true},   // from any choice
      {"an", 0, 4, false},     // letter case ignored
      {"aa", 3, 4, false},     // a key struck again steps to the next item
      {"z", 1, 1, true},
  };
  for (const Cas& c : cas) {
    liste.setCurrentIndex(c.depart);
    textes.clear();
    activations = 0;
    QTest::keyClicks(&liste, c.frappe);
    QApplication::processEvents();
    EXPECT_EQ(liste.currentIndex(), c.choisi) << c.frappe;
    EXPECT_EQ(activations > 0, c.choisi != c.depart) << c.frappe;
    ASSERT_EQ(textes.size(), c.dit ? 1u : 0u) << c.frappe;
    if (c.dit) {
      EXPECT_EQ(textes[0], Q(ListeFermeeValeurAbsente)
                               .arg(c.frappe, liste.itemText(c.depart).trimmed())
                               .arg("1h00", "Anglais")
                               .toStdString());
    }
    QTest::qWait(1100);  // the next typing starts afresh
  }
  // An editable list takes the keys as its text.
  liste.setEditable(true);
  liste.setCurrentIndex(0);
  textes.clear();
  QTest::keyClicks(&liste, "12h00");
  QApplication::processEvents();
  EXPECT_TRUE(textes.empty());
  InstallerBoiteDeDialogue(avant);
}

}  // namespace
}  // namespace vt
