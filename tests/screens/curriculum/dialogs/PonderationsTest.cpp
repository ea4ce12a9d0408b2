/*
 * Exercises weighting entry and upkeep: the fraction and decimal model, its key mapping, the modal
 * dialog built on it, then deletion and editing in a list, and last the hooks given to the course
 * screens. Weightings are integers in which 36000 stands for 1, so 54000 is 3/2 and 12000 is 1/3.
 * Message boxes are replaced by a recorder that also supplies the answer, and the list is an
 * in-memory table reached through replaceable ports. Both replacements are process-wide, so the
 * fixtures save what was installed and put it back after each test.
 */
#include "screens/curriculum/Ponderations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/curriculum/InstallationCurriculum.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void Capturer(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

class Ponderations : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every box is recorded by its text and answered at once, so no test waits on a user. Only a
    // confirmation gets the answer chosen by the test; other kinds get OK.
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t, uint8_t genre) {
      messages.push_back(texte);
      return genre == GB_Confirmation ? reponse : BD_ReponseOK;
    });
  }
  // The installed handler captures this fixture, so it must be gone before the fixture is
  // destroyed.
  void TearDown() override { InstallerBoiteDeDialogue(ancienne_); }
  std::vector<std::string> messages;
  // Confirmations are accepted unless a test sets another answer; the service refusal test relies
  // on this default.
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
  // 36000 * 2 / 6 = 12000, the same value as 1/3.
  EXPECT_EQ(s.Valeur(), 12000u);
  EXPECT_TRUE(s.ApercuVisible());  // 2/6 shows 1/3
  EXPECT_FALSE(s.SaisirDenominateur("0", refus));
  EXPECT_EQ(refus, EcrSaisiePonderationDivisionParZero.Texte());
  // A refused denominator leaves the previous one in place.
  EXPECT_EQ(s.Denominateur(), "6");
  EXPECT_FALSE(s.SaisirNumerateur("1234567"));  // 6 digits at most
  ASSERT_TRUE(s.SaisirDenominateur("1", refus));
  // Six digits pass at entry even though the value is out of range: the size is judged by
  // TropGrande and PeutValider, not by the field.
  ASSERT_TRUE(s.SaisirNumerateur("999999"));
  EXPECT_TRUE(s.TropGrande());
  EXPECT_FALSE(s.PeutValider(refus));
  EXPECT_EQ(refus, EcrSaisiePonderationValeurTropGrande.Texte());
  ASSERT_TRUE(s.SaisirDecimal("1,5"));
  // Decimal entry rewrites the fraction too: 1.5 * 36000 = 54000, shown again as 3 over 2.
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
  // The keypad slash moves forward like Tab, so a fraction can be typed as it is written; the same
  // key without the keypad modifier does nothing. Page Up gives the same result as an up arrow.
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
  // exec() blocks until the dialog closes, so the typing is queued first and runs inside the
  // dialog's own event loop. Capturing locals by reference is sound because exec() returns before
  // they go out of scope.
  QTimer::singleShot(0, [&] {
    QApplication::setActiveWindow(&f);
    f.Numerateur()->setFocus();
    // Selecting the text first makes the typed digits replace the old value instead of being added
    // to it.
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
    // 1/3 has no finite decimal form, so the approximate-value mark must carry text.
    EXPECT_FALSE(f.DrapeauValeurApprochee()->text().isEmpty());
    Capturer(f, "saisie-ponderation.png");
    f.BtnValider()->setFocus();
    f.BtnValider()->click();
    // If validation was refused the dialog would stay open and exec() would never return. Closing
    // with 3 turns that hang into a failure of the check for 1.
    if (f.isVisible()) f.done(3);
  });
  resultat = f.exec();
  EXPECT_EQ(resultat, 1);
  EXPECT_EQ(f.Valeur(), 12000u);
  // One message per refusal, in the order they were provoked; the final valid entry adds none.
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
  // Used weightings and the default one are dropped from the selection before sending: with 3 in
  // use, {2, 3, 4} sends {2, 4}. When nothing is left, as with {3} or {1}, the service is not
  // called.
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
        },
        [](uint32_t n) { return std::to_string(n); });
    EXPECT_EQ(envoyees, c.supprimees) << c.nom;
    EXPECT_EQ(r, !c.supprimees.empty()) << c.nom;
    // One box in every case: either the confirmation or the notice that nothing can be deleted.
    EXPECT_EQ(messages.size(), 1u) << c.nom;
  }
}

// The service keeps some of the weightings sent: the planner is told which,
// by the name the list shows, and the list is read again only when some went.
TEST_F(Ponderations, RefusalByTheServiceNamesTheWeightingsThatStayed) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> gardees;  // left in the array by the service
    bool relire;
    std::string noms;
  };
  const Cas cas[] = {
      {"one of two kept", {4}, true, "3/2"},
      {"both kept", {2, 4}, false, "1/2, 3/2"},
      {"none named: all kept", {}, false, "1/2, 3/2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages.clear();
    const bool r = SupprimerPonderations(
        {2, 4}, 1, [](uint32_t) { return false; },
        [&](TArrayOfNumero* t) {
          // The array that carried the request also carries the reply: on failure it holds the
          // numbers the service kept. Left empty with a false return, it is read as all of them
          // kept.
          t->Vider();
          for (uint32_t n : c.gardees) t->Ajouter(n);
          return false;
        },
        [](uint32_t n) { return n == 2 ? std::string("1/2") : std::string("3/2"); });
    // True as soon as one weighting went: {2, 4} sent and {4} kept means 2 is gone, so the list
    // must be read again.
    EXPECT_EQ(r, c.relire);
    ASSERT_EQ(messages.size(), 2u);
    // The first message is the confirmation; the second names those that stayed.
    EXPECT_EQ(messages[1], Suppression_Impossible.Texte() + " \r\n" + c.noms);
  }
}


// A weighting list held in memory: numbers 1 (1), 2 (3/2) and 3 (2).
class EditionDansLaListe : public Ponderations {
 protected:
  void SetUp() override {
    Ponderations::SetUp();
    ancien_ = PortsEditionPonderation();
    TPortsEditionPonderation& p = PortsEditionPonderation();
    // The argument is both the value the entry opens on and the value typed. A cancelled entry
    // returns false and leaves it untouched.
    p.Saisir = [this](uint32_t& v) {
      depart.push_back(v);
      if (!saisie) return false;
      v = *saisie;
      return true;
    };
    p.Liste = [this] {
      std::vector<std::pair<uint32_t, uint32_t>> r(table.begin(), table.end());
      // Rows are ordered by value, not by number, so changing a value can move its row.
      std::sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.second < b.second; });
      return r;
    };
    p.Creer = [this](uint32_t v) {
      for (const auto& [n, w] : table)
        if (w == v) return false;
      table.emplace_back(uint32_t(table.size() + 1), v);
      return true;
    };
    p.Modifier = [this](uint32_t numero, uint32_t v) {
      // Duplicates are looked for before anything is written, so a refusal leaves the table as it
      // was. The weighting's own current value counts as a duplicate too.
      for (const auto& [n, w] : table)
        if (w == v) return false;
      for (auto& [n, w] : table)
        if (n == numero) w = v;
      return true;
    };
    p.ApresModification = [this] { ++recalculs; };
    p.SignalerModification = [this] { ++signalements; };
  }
  void TearDown() override {
    PortsEditionPonderation() = ancien_;
    Ponderations::TearDown();
  }
  std::vector<std::pair<uint32_t, uint32_t>> table{{1, 36000}, {2, 54000}, {3, 72000}};
  std::optional<uint32_t> saisie;
  std::vector<uint32_t> depart;
  int recalculs = 0, signalements = 0;
  TPortsEditionPonderation ancien_;
};

TEST_F(EditionDansLaListe, CreationModificationEtRefus) {
  struct Cas {
    const char* nom;
    bool creation;
    uint32_t numero;
    std::optional<uint32_t> saisie;
    bool accepte;
    bool remonteAvant, remonteApres;  // the list's flag before and after
    // Creation opens on 0; empty means the entry must not open at all, as for the default
    // weighting.
    std::optional<uint32_t> depart;   // the value the entry opened on
    const TChaineRessource* message;
    int recalculs, signalements;
  };
  // Creating signals a change without recalculating, while a successful modification does both.
  // Taking number 3 from 72000 to 18000 puts it ahead of 36000 and flips both flags; 80000 keeps
  // it last and leaves them alone.
  const Cas cas[] = {
      {"creation", true, 0, 12000, true, true, true, 0, nullptr, 0, 1},
      {"creation d'une valeur deja la", true, 0, 54000, true, true, false, 0, &EcrEtatValeurDejaDansListe, 0, 0},
      {"creation annulee", true, 0, std::nullopt, false, true, true, 0, nullptr, 0, 0},
      {"la ponderation par defaut", false, 1, 90000, false, true, true, std::nullopt,
       &EcrEtatModifImpossiblePonderation, 0, 0},
      {"descend apres 3/2", false, 2, 90000, false, true, false, 54000, nullptr, 1, 1},
      {"remonte avant 1", false, 3, 18000, false, false, true, 72000, nullptr, 1, 1},
      {"garde sa place", false, 3, 80000, false, true, true, 72000, nullptr, 1, 1},
      {"valeur deja la", false, 3, 54000, false, true, false, 72000, &EcrEtatValeurDejaDansListe, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    table = {{1, 36000}, {2, 54000}, {3, 72000}};
    saisie = c.saisie;
    depart.clear();
    messages.clear();
    recalculs = signalements = 0;
    // Creation starts from false and modification from true, so a case expecting the other value
    // proves the call wrote the flag.
    bool accepte = !c.creation, remonte = c.remonteAvant;
    ModifierPonderationDeLaListe(c.creation, c.numero, accepte, remonte);
    EXPECT_EQ(accepte, c.accepte);
    EXPECT_EQ(remonte, c.remonteApres);
    EXPECT_EQ(depart, c.depart ? std::vector<uint32_t>{*c.depart} : std::vector<uint32_t>{});
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message->Texte()} : std::vector<std::string>{});
    EXPECT_EQ(recalculs, c.recalculs);
    EXPECT_EQ(signalements, c.signalements);
  }
  // The table still holds the last case, where giving number 3 the value 54000 was refused because
  // number 2 has it.
  EXPECT_EQ(table[2].second, 72000u) << "the refused value leaves the weighting unchanged";
}


// The course commands and the extraction dialog reach the weightings once
// the program has installed the curriculum screens.
TEST_F(EditionDansLaListe, ChoixDesEcransDeCours) {
  // Emptied first, so that finding them filled afterwards can only come from the installation.
  PortsCommandesCours().ChoisirPonderation = nullptr;
  PortsDialogueExtraction().Ponderations = nullptr;
  InstallerEcransCurriculum();
  EXPECT_TRUE(PortsCommandesCours().ChoisirPonderation);
  ASSERT_TRUE(PortsDialogueExtraction().Ponderations);
  // Changed after the installation: the installed function must read the list when called, not
  // keep a copy.
  table = {{1, 36000}, {2, 54000}, {3, 12000}};
  // Sorted by value, so number 3 comes first. Each text is the fraction, a tab and three decimals;
  // 12000 / 36000 does not end, hence the trailing ellipsis, written as its UTF-8 bytes.
  const TPortsDialogueExtraction::TLignes attendu{{3, "1/3\t0,333\xE2\x80\xA6"}, {1, "1\t1,000"}, {2, "3/2\t1,500"}};
  EXPECT_EQ(PortsDialogueExtraction().Ponderations(), attendu);
}

}  // namespace
}  // namespace vt
