/*
 * Checks the confirmation questions without a real message box: the fixture installs a replacement
 * that records the text and button flags, lets the test act on the body, then returns a preset
 * answer. Two tables of cases cover when the user's preference silences a question, what happens
 * to the tick state, and which button is the default. A further test covers two exclusive choices,
 * and the last one lays out the panel directly, without the replacement box. The box hook and the
 * preference are shared state, so TearDown puts the former box back and turns the preference on
 * again.
 */
#include "screens/selection/Confirmation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/ReglesConfirmation.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void Capturer(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

// The box as the user answers it: `jouer` acts on the body, then the button.
class Confirmations : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                int32_t, int32_t, TObject* controle, uint32_t b, uint8_t) {
      ++montrees;
      textes.push_back(texte);
      boutons = b;
      auto* corps = dynamic_cast<TControleIncorpore*>(controle);
      // The clicks come before the answer is returned, so the caller finds the choices already
      // changed when it reads them. A box without a body, or a test without `jouer`, skips this
      // step.
      if (corps && corps->widget && jouer) jouer(*corps->widget);
      return reponse;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    ParametresUtilisateur().DefinirMessageEdt(true);
  }
  int32_t montrees = 0;
  uint32_t boutons = 0;
  int32_t reponse = ReponseOui;
  std::vector<std::string> textes;
  std::function<void(QWidget&)> jouer;
  TBoiteDeDialogue ancienne_;
};

// Clicks the label of choice i (from 1): it toggles like the box.
void CliquerLibelle(QWidget& corps, int i) {
  auto* panel = qobject_cast<TFichePanelKVDMessage*>(corps.parentWidget());
  // A fatal assertion leaves this helper alone; the calling test goes on and still gets its answer
  // from the box.
  ASSERT_NE(panel, nullptr);
  QTest::mouseClick(panel->LibelleChoix(i), Qt::LeftButton);
}

TEST_F(Confirmations, RèglesDAffichageEtReponses) {
  // `reponseBoite` is what the box would answer, `reponseAttendue` what the caller gets. They
  // differ in the first case: the box is set to Non, yet the silenced question gives Oui, which
  // shows that it was not consulted.
  struct Cas {
    const char* nom;
    bool preference;
    std::function<int32_t(bool& etat)> appel;
    int32_t reponseBoite;
    bool cocher;
    bool etatInitial;
    int32_t montreesAttendues;
    int32_t reponseAttendue;
    bool etatAttendu;
  };
  const Cas cas[] = {
      {"question tue par la preference", false, [](bool&) { return DemanderConfirmation("Supprimer ?"); },
       ReponseNon, false, false, 0, ReponseOui, false},
      {"question montree", true, [](bool&) { return DemanderConfirmation("Supprimer ?"); }, ReponseNon, false,
       false, 1, ReponseNon, false},
      {"question forcee", false, [](bool&) { return DemanderConfirmationForcee("Supprimer ?"); }, ReponseNon, false,
       false, 1, ReponseNon, false},
      {"question avec case malgre la preference", false,
       [](bool&) { return DemanderConfirmation("Supprimer ?", "Ne plus demander", true); }, ReponseOui, false,
       false, 1, ReponseOui, false},
      {"Oui rend l'etat de la case", true,
       [](bool& e) { return DemanderConfirmationAvecCoche("Supprimer ?", "Aussi les cours", true, true, e); },
       ReponseOui, true, false, 1, ReponseOui, true},
      {"Non laisse l'etat", true,
       [](bool& e) { return DemanderConfirmationAvecCoche("Supprimer ?", "Aussi les cours", true, true, e); },
       ReponseNon, true, false, 1, ReponseNon, false},
      {"information: OK rend l'etat", false,
       [](bool& e) { return AfficherInformationAvecCoche("Fait.", "Ne plus afficher", true, true, e); }, ReponseOK,
       true, true, 1, ReponseOK, false},
      {"information tue par la preference", false,
       [](bool& e) { return AfficherInformationAvecCoche("Fait.", "", false, false, e); }, ReponseOK, false, false,
       0, ReponseOK, false},
  };
  for (const auto& c : cas) {
    montrees = 0;
    ParametresUtilisateur().DefinirMessageEdt(c.preference);
    reponse = c.reponseBoite;
    jouer = [&c](QWidget& corps) {
      if (c.cocher) CliquerLibelle(corps, 1);
    };
    // The click toggles, so the expected state depends on the initial one: Oui turns false into
    // true, and OK on the information turns true into false. With Non the box is ticked too, but
    // the caller's variable stays false.
    bool etat = c.etatInitial;
    EXPECT_EQ(c.appel(etat), c.reponseAttendue) << c.nom;
    EXPECT_EQ(montrees, c.montreesAttendues) << c.nom;
    EXPECT_EQ(etat, c.etatAttendu) << c.nom;
  }
}

// A question whose Yes deletes, overwrites or loses has "Non" for the
// button Enter presses; the others keep "Oui". The preference silences a
// deletion's question as any other, unless it is forced or has a box.
TEST_F(Confirmations, CeQuiPerdAPourDefautLeRefus) {
  using B = TBoutonMessage;
  struct Cas {
    const char* nom;
    bool preference;
    std::function<int32_t(bool& etat)> appel;
    int32_t montreesAttendues;
    B defaut;
  };
  const Cas cas[] = {
      {"question ordinaire", true, [](bool&) { return DemanderConfirmation("Continuer ?"); }, 1, B::Oui},
      {"suppression", true, [](bool&) { return DemanderSuppression("Supprimer ?"); }, 1, B::Non},
      {"suppression tue par la preference", false, [](bool&) { return DemanderSuppression("Supprimer ?"); }, 0,
       B::Oui},
      {"suppression forcee", false, [](bool&) { return DemanderSuppression("Supprimer ?", true); }, 1, B::Non},
      {"suppression avec case", false,
       [](bool& e) { return DemanderSuppressionAvecCoche("Abandonner ?", "Aussi les etudiants", e); }, 1, B::Non},
      {"deux choix qui perdent", true,
       [](bool& e) {
         // The second state is needed for the call but not checked; this case is about the default
         // button.
         bool autre = false;
         return DemanderConfirmationAvecDeuxChoix("Groupes ?", "Garder", "Supprimer", true, true, false, e, autre,
                                                  {}, false, true);
       },
       1, B::Non},
      {"deux choix ordinaires", true,
       [](bool& e) {
         bool autre = false;
         return DemanderConfirmationAvecDeuxChoix("Comment ?", "Ainsi", "Autrement", true, true, false, e, autre);
       },
       1, B::Oui},
  };
  for (const auto& c : cas) {
    montrees = 0;
    // A silenced question never reaches the box, so `boutons` keeps this value. Without the reset
    // it would still hold the previous case's flags, here those of a deletion whose default is
    // Non.
    boutons = MDB_Oui | MDB_Non;
    ParametresUtilisateur().DefinirMessageEdt(c.preference);
    reponse = ReponseOui;
    bool etat = false;
    c.appel(etat);
    EXPECT_EQ(montrees, c.montreesAttendues) << c.nom;
    const std::optional<TJeuBoutons> jeu = JeuDeBoutons(uint8_t(boutons));
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(jeu) << c.nom;
    EXPECT_EQ(jeu->defaut, c.defaut) << c.nom;
  }
}

TEST_F(Confirmations, DeuxChoixEnBoutonsRadio) {
  bool un = false, deux = false;
  // Before any click both answers are the initial states.
  reponse = ReponseNon;
  // Choice 2 is clicked but the answer is Non, so neither variable may change.
  jouer = [](QWidget& corps) { CliquerLibelle(corps, 2); };
  DemanderConfirmationAvecDeuxChoix("Comment ?", "Ainsi", "Autrement", true, true, true, un, deux);
  EXPECT_FALSE(un || deux);
  reponse = ReponseOui;
  // Clicking 2 and then 1 proves the choices exclude each other: independent boxes would leave
  // both set.
  jouer = [](QWidget& corps) {
    CliquerLibelle(corps, 2);
    CliquerLibelle(corps, 1);
    Capturer(*corps.parentWidget(), "confirmation-deux-choix.png");
  };
  EXPECT_EQ(DemanderConfirmationAvecDeuxChoix("Comment ?", "Ainsi", "Autrement", true, true, true, un, deux),
            ReponseOui);
  EXPECT_TRUE(un);
  EXPECT_FALSE(deux);
}

// The text has spaces so that it can wrap: 1500 words make 6000 characters, enough to pass the
// maximum height.
std::string Mots(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "mot ";
  return t;
}

TEST_F(Confirmations, DispositionDuPanneau) {
  struct Cas {
    const char* nom;
    std::string titre, message;
    int32_t choix;
    int32_t hauteurMin, hauteurMax;
    bool barre;
  };
  // Heights must stay between 118 and 418. The empty panel sits exactly on the minimum and the
  // long text exactly on the maximum, the one case where the scroll bar appears; the other two
  // have a range, as their height depends on the text and choices.
  const Cas cas[] = {
      {"vide", "", "", 0, 118, 118, false},
      {"court", "Titre", "Une ligne.", 1, 118, 160, false},
      {"dix choix", "Titre", "Message", 10, 200, 418, false},
      {"trop long", "Titre", Mots(1500), 2, 418, 418, true},
  };
  for (const auto& c : cas) {
    TConfirmation p;
    TChoixPanel choix{};
    // The array counts from 0, whereas the labels and CaseACocher count from 1, so
    // CaseACocher(c.choix) below is the last choice.
    for (int i = 0; i < c.choix; ++i) choix[size_t(i)].Texte = "Choix " + std::to_string(i + 1);
    QWidget* corps = p.CreerPanelKVDMessageAvecCheckBox(c.titre, c.message, 418, 118, 418, false, false, c.choix, choix);
    EXPECT_GE(corps->height(), c.hauteurMin) << c.nom;
    EXPECT_LE(corps->height(), c.hauteurMax) << c.nom;
    // The panel is never shown, hence visibility relative to it.
    EXPECT_EQ(p.ScrollBarPanel()->isVisibleTo(&p), c.barre) << c.nom;
    // The scroll bar widens the body by 15 rather than narrowing the text: 418 + 15 = 433.
    EXPECT_EQ(corps->width(), c.barre ? 433 : 418) << c.nom;
    if (c.choix) {
      EXPECT_NE(p.CaseACocher(c.choix), nullptr) << c.nom;
      // The choices stay under the text, in view.
      EXPECT_LE(p.PanelChoix()->geometry().bottom(), corps->height()) << c.nom;
    }
    // Converted to std::string because == on two char pointers would compare addresses, not text.
    if (std::string(c.nom) == "dix choix") Capturer(p, "confirmation-dix-choix.png");
  }
  // The layout rule alone, with nothing to place: the text gets no height and the container still
  // takes the full minimum of 118.
  const auto d = DisposerPanelMessage(0, 0, 418, 118, 418, false);
  EXPECT_EQ(d.HauteurTexte, 0);
  EXPECT_EQ(d.HauteurConteneur, 118);
}

}  // namespace
}  // namespace vt
