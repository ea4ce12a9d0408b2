#include "screens/curriculum/Ponderations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <set>

#include "foundation/services/BoiteDeDialogue.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

void Capturer(QWidget& w, const char* nom) {
  const char* dossier = std::getenv("VT_CAPTURES");
  w.grab().save(QString(dossier && *dossier ? dossier : "/tmp") + "/" + nom);
}

class Ponderations : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t, uint8_t genre) {
      messages.push_back(texte);
      return genre == GB_Confirmation ? reponse : BD_ReponseOK;
    });
  }
  void TearDown() override { InstallerBoiteDeDialogue(ancienne_); }
  std::vector<std::string> messages;
  int32_t reponse = BD_ReponseOui;
  TBoiteDeDialogue ancienne_;
};

TEST_F(Ponderations, SaisieDeFractionsEtDecimaux) {
  TSaisiePonderation s;
  std::string refus;
  s.SetValeur(54000);
  EXPECT_EQ(s.Numerateur(), "3");
  EXPECT_EQ(s.Denominateur(), "2");
  EXPECT_FALSE(s.ApercuVisible());  // typed reduced: nothing to show beside it
  ASSERT_TRUE(s.SaisirNumerateur("2"));
  ASSERT_TRUE(s.SaisirDenominateur("6", refus));
  EXPECT_EQ(s.Valeur(), 12000u);
  EXPECT_TRUE(s.ApercuVisible());  // 2/6 shows 1/3
  EXPECT_FALSE(s.SaisirDenominateur("0", refus));
  EXPECT_EQ(refus, EcrSaisiePonderationDivisionParZero.Texte());
  EXPECT_EQ(s.Denominateur(), "6");
  EXPECT_FALSE(s.SaisirNumerateur("1234567"));  // 6 digits at most
  ASSERT_TRUE(s.SaisirDenominateur("1", refus));
  ASSERT_TRUE(s.SaisirNumerateur("999999"));
  EXPECT_TRUE(s.TropGrande());
  EXPECT_FALSE(s.PeutValider(refus));
  EXPECT_EQ(refus, EcrSaisiePonderationValeurTropGrande.Texte());
  ASSERT_TRUE(s.SaisirDecimal("1,5"));
  EXPECT_EQ(s.Valeur(), 54000u);
  EXPECT_EQ(s.Numerateur(), "3");
  EXPECT_FALSE(s.SaisirDecimal("1000"));
  ASSERT_TRUE(s.SaisirDecimal("2"));
  EXPECT_TRUE(s.ApercuVisible());  // a whole value is always shown
}

TEST_F(Ponderations, TouchesDeValidation) {
  using T = TypeToucheDeValidation;
  struct Cas {
    int touche;
    Qt::KeyboardModifiers etat;
    T attendu;
  };
  const Cas cas[] = {{Qt::Key_Return, {}, T::tvRetour},
                     {Qt::Key_Tab, {}, T::tvTabulationAvant},
                     {Qt::Key_Tab, Qt::ShiftModifier, T::tvTabulationArriere},
                     {Qt::Key_Slash, Qt::KeypadModifier, T::tvTabulationAvant},
                     {Qt::Key_Slash, {}, T::tvAucune},
                     {Qt::Key_PageUp, {}, T::tvFlecheHaut},
                     {Qt::Key_Down, {}, T::tvFlecheBas},
                     {Qt::Key_A, {}, T::tvAucune}};
  for (const auto& c : cas) EXPECT_EQ(ToucheValidationPonderation(c.touche, c.etat), c.attendu) << c.touche;
}

TEST_F(Ponderations, DialogueAuClavier) {
  TFichePonderation f;
  f.SetValeur(36000);
  int32_t resultat = -1;
  QTimer::singleShot(0, [&] {
    QApplication::setActiveWindow(&f);
    f.Numerateur()->setFocus();
    f.Numerateur()->selectAll();
    QTest::keyClicks(f.Numerateur(), "999999");
    QTest::keyClick(f.Numerateur(), Qt::Key_Tab);
    EXPECT_TRUE(f.Denominateur()->hasFocus());
    f.BtnValider()->setFocus();
    f.BtnValider()->click();  // refused: too large
    EXPECT_TRUE(f.isVisible());
    f.Denominateur()->setFocus();
    f.Denominateur()->selectAll();
    QTest::keyClicks(f.Denominateur(), "0");
    QTest::keyClick(f.Denominateur(), Qt::Key_Return);  // refused: division by zero
    f.Numerateur()->setFocus();
    f.Numerateur()->selectAll();
    QTest::keyClicks(f.Numerateur(), "2");
    QTest::keyClick(f.Numerateur(), Qt::Key_Tab);
    f.Denominateur()->selectAll();
    QTest::keyClicks(f.Denominateur(), "6");
    QTest::keyClick(f.Denominateur(), Qt::Key_Return);
    EXPECT_EQ(f.Valeur(), 12000u);
    EXPECT_TRUE(f.Apercu()->isVisibleTo(&f));
    EXPECT_FALSE(f.DrapeauValeurApprochee()->text().isEmpty());
    Capturer(f, "saisie-ponderation.png");
    f.BtnValider()->setFocus();
    f.BtnValider()->click();
    if (f.isVisible()) f.done(3);
  });
  resultat = f.exec();
  EXPECT_EQ(resultat, 1);
  EXPECT_EQ(f.Valeur(), 12000u);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], EcrSaisiePonderationValeurTropGrande.Texte());
  EXPECT_EQ(messages[1], EcrSaisiePonderationDivisionParZero.Texte());
}

TEST_F(Ponderations, SuppressionSelonLUsage) {
  const uint32_t defaut = 1;
  const std::set<uint32_t> utilisees = {3};
  struct Cas {
    const char* nom;
    std::vector<uint32_t> selection;
    int32_t reponse;
    std::vector<uint32_t> supprimees;
    bool question;
  };
  const Cas cas[] = {
      {"aucune utilisee", {2, 4}, BD_ReponseOui, {2, 4}, true},
      {"une sur trois utilisee", {2, 3, 4}, BD_ReponseOui, {2, 4}, true},
      {"refus de l'utilisateur", {2, 4}, 7, {}, true},
      {"toutes utilisees", {3}, BD_ReponseOui, {}, false},
      {"la ponderation par defaut seule", {1}, BD_ReponseOui, {}, false},
      {"la ponderation par defaut n'est jamais envoyee", {1, 2}, BD_ReponseOui, {2}, true},
  };
  for (const auto& c : cas) {
    messages.clear();
    reponse = c.reponse;
    std::vector<uint32_t> envoyees;
    const bool r = SupprimerPonderations(
        c.selection, defaut, [&](uint32_t n) { return utilisees.count(n) > 0; },
        [&](TArrayOfNumero* t) {
          for (int32_t i = 0; i < t->GetNombreElements(); ++i) envoyees.push_back(t->Element(i));
          return true;
        });
    EXPECT_EQ(envoyees, c.supprimees) << c.nom;
    EXPECT_EQ(r, !c.supprimees.empty()) << c.nom;
    EXPECT_EQ(messages.size(), 1u) << c.nom;
  }
}

}  // namespace
}  // namespace vt
