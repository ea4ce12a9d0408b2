/*
 * Drives the real message windows through the dialog hooks and checks the answers, layout and
 * queue that result. Showing a message blocks until its window closes, so a test sets up a
 * TRepondeur first, with one action for each window it expects, and that action presses a button
 * or sends a key from inside the call. Other tests build a TKvdMessageForm without showing it and
 * read its geometry. The fixture starts the queue and default handlers for each test; the last
 * test does without them and covers the platform's message box.
 */
#include "ui/toolkit/legacy/Dialogue.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <chrono>
#include <string>
#include <vector>

#include "Reponses.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/MessageAvecDelai.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/legacy/Panneau.h"

namespace vt {
namespace {

// Gives null for a window of another class. Presser and the tests use the result unchecked, so
// they suit only windows known to be a TKvdMessageForm.
TKvdMessageForm* Fenetre(QWidget* w) { return qobject_cast<TKvdMessageForm*>(w); }

void Presser(QWidget* fenetre, TBoutonMessage b) { Fenetre(fenetre)->Bouton(b)->Click(); }

void Touche(QWidget* fenetre, int touche) {
  // Letters carry their lower-case text, as Key_N gives "n", so that a caption's marked letter can
  // be matched; other keys carry no text.
  QString texte = touche >= Qt::Key_A && touche <= Qt::Key_Z ? QString(QChar('a' + (touche - Qt::Key_A))) : QString();
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(fenetre, &appui);
}

TMessageEnAttente Message(std::string texte, uint8_t boutons, uint8_t genre = 0) {
  TMessageEnAttente m;
  m.texte = std::move(texte);
  m.titre = "Titre";
  m.boutons = boutons;
  m.genre = genre;
  return m;
}

// Starts the queue and the default handlers for one test, and puts the hooks back.
class Dialogues : public testing::Test {
 protected:
  // Installing an empty hook returns the one in place, which is how the previous hooks are saved.
  // This has to come before InstallerDialoguesParDefaut, or the defaults would be saved instead.
  void SetUp() override {
    DemarrerDialogues();
    boite_ = InstallerBoiteDeDialogue({});
    delai_ = InstallerMessageAvecDelai({});
    InstallerDialoguesParDefaut();
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(boite_);
    InstallerMessageAvecDelai(delai_);
    ArreterDialogues();
  }
  TBoiteDeDialogue boite_;
  TMessageAvecDelai delai_;
};

// When nothing may be shown, a set holding the Ok bit, 8, answers 1, even beside another button as
// in 12 and 9. The rest answer 6, including 4 and 0, which have no Oui bit.
TEST_F(Dialogues, SansAffichageOkSinonOui) {
  for (uint32_t boutons : {8u, 12u, 9u}) EXPECT_EQ(AfficherBoiteDeDialogue(false, "t", "", true, 0, 0, 0, nullptr, boutons, 0), 1);
  for (uint32_t boutons : {3u, 7u, 4u, 0u}) EXPECT_EQ(AfficherBoiteDeDialogue(false, "t", "", true, 0, 0, 0, nullptr, boutons, 0), 6);
  EXPECT_EQ(BoiteDeDialogueParDefaut(false, "t", "", true, 0, 0, 0, nullptr, 3, 1), 6);
  EXPECT_EQ(FileDesMessages()->Nombre(), 0u);
}

TEST_F(Dialogues, FileEnOrdreAffichageImbriqueEtMessageDiffere) {
  std::vector<std::string> vus;
  int32_t imbrique = -1;
  auto noter = [&](QWidget* w) { vus.push_back(Fenetre(w)->LabelTexte()->text().toStdString()); };
  // The actions follow the order of showing, not of asking: "differe" was queued first, so the
  // nested question is asked from inside its window and comes up third.
  TRepondeur repondeur({
      [&](QWidget* w) {
        noter(w);
        // Asked for from inside the first message: answers at once.
        imbrique = AfficherBoiteDeDialogue(true, "imbrique", "", true, 0, 0, 0, nullptr, 3, 1);
        Presser(w, TBoutonMessage::Ok);
      },
      [&](QWidget* w) {
        noter(w);
        Presser(w, TBoutonMessage::Ok);
      },
      [&](QWidget* w) {
        noter(w);
        Presser(w, TBoutonMessage::Non);
      },
  });
  // Not shown now: waits for the next showing, and answers Cancel meanwhile.
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "differe", "", false, 0, 0, 0, nullptr, 8, 0), 2);
  // This call empties the whole queue, so it returns 7, the Non given to "imbrique", and not the
  // Ok pressed on its own message.
  int32_t resultat = AfficherBoiteDeDialogue(true, "maintenant", "", true, 0, 0, 0, nullptr, 8, 0);
  EXPECT_EQ(vus, (std::vector<std::string>{"differe", "maintenant", "imbrique"}));
  EXPECT_EQ(imbrique, 2);
  EXPECT_EQ(resultat, 7);  // the last message shown
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_EQ(FileDesMessages()->Nombre(), 0u);
}

// Left for later with nothing asked at once after it, an OK message is
// shown at the next pass of the event loop rather than never; a question
// is asked at once whatever its flag, since its caller acts on the answer.
TEST_F(Dialogues, UnMessageDiffereSeMontreEtUneQuestionSePoseAussitot) {
  std::vector<std::string> vus;
  auto noter = [&](QWidget* w) { vus.push_back(Fenetre(w)->LabelTexte()->text().toStdString()); };
  TRepondeur repondeur({
      [&](QWidget* w) {
        noter(w);
        Presser(w, TBoutonMessage::Non);
      },
      [&](QWidget* w) {
        noter(w);
        Presser(w, TBoutonMessage::Ok);
      },
  });
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "question", "", false, 0, 0, 0, nullptr, 3, 1), 7);
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "plus tard", "", false, 0, 0, 0, nullptr, 8, 0), 2);
  EXPECT_EQ(vus, std::vector<std::string>{"question"});
  // The wait is bounded to three seconds, so a message that never shows fails the test instead of
  // hanging it.
  QElapsedTimer chrono;
  chrono.start();
  while (vus.size() < 2 && chrono.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(vus, (std::vector<std::string>{"question", "plus tard"}));
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_EQ(FileDesMessages()->Nombre(), 0u);
}

TEST_F(Dialogues, LeMessageAvecDelaiSeFermeSeulAvecOk) {
  QElapsedTimer chrono;
  chrono.start();
  TMessageEnAttente m = Message("bientot ferme", 8);
  // No TRepondeur is set up here, so only the delay can close the window; without it the call
  // would not return.
  m.delaiMs = 60;
  EXPECT_EQ(AfficherMessageCourant(m), 1);
  // The limit is 10 ms under the delay, which tolerates a timer that fires slightly early.
  EXPECT_GE(chrono.elapsed(), 50);
  // Through the hook: shown now, closed by its delay, nothing left queued.
  AfficherMessageAvecDelai("sauvegarde faite", "", 30, 0, 8, 0, true);
  EXPECT_EQ(FileDesMessages()->Nombre(), 0u);
}

TEST_F(Dialogues, EntreeEtEchappePressentLesBoutonsDuJeu) {
  struct Cas {
    uint8_t boutons;
    int touche;
    int32_t attendu;
  };
  // Escape gives the refusing button where there is one: 2 with Annuler, 7 in sets 3 and 195. In
  // set 8 the lone Ok also serves as the escape button and gives 1. Key_N reaches Non through the
  // letter marked in its caption.
  for (const Cas& c : {Cas{12, Qt::Key_Return, 1}, Cas{12, Qt::Key_Escape, 2}, Cas{3, Qt::Key_Escape, 7},
                       Cas{3, Qt::Key_Enter, 6}, Cas{7, Qt::Key_Escape, 2}, Cas{8, Qt::Key_Escape, 1},
                       Cas{195, Qt::Key_Escape, 7}, Cas{3, Qt::Key_N, 7}}) {
    SCOPED_TRACE(testing::Message() << int(c.boutons) << " " << c.touche);
    // A new responder for each case, made before the call because the call returns only once the
    // window has been answered.
    TRepondeur repondeur({[&](QWidget* w) { Touche(w, c.touche); }});
    EXPECT_EQ(AfficherMessageCourant(Message("question", c.boutons)), c.attendu);
  }
  // A set the window does not know has no button: Escape does nothing, the
  // close box answers Cancel.
  TRepondeur repondeur({[&](QWidget* w) {
    Touche(w, Qt::Key_Escape);
    Touche(w, Qt::Key_Return);
    // Still being visible after both keys shows that neither closed the window, so the 2 below
    // comes from close().
    EXPECT_TRUE(w->isVisible());
    w->close();
  }});
  EXPECT_EQ(AfficherMessageCourant(Message("sans bouton", 16)), 2);
}

TEST_F(Dialogues, BoutonsPlacesLibellesEtGenre) {
  TMessageEnAttente m = Message("Voulez-vous enregistrer ?", 12, 1);
  TKvdMessageForm f(m, nullptr);
  TKvdSpeedButton* valider = f.Bouton(TBoutonMessage::Ok);
  TKvdSpeedButton* annuler = f.Bouton(TBoutonMessage::Annuler);
  EXPECT_EQ(valider->Caption(), " Valider ");
  // The form is never shown, so isVisible would be false for all its buttons; isVisibleTo tells
  // whether they would appear along with the form.
  EXPECT_TRUE(valider->isVisibleTo(&f));
  EXPECT_TRUE(annuler->isVisibleTo(&f));
  EXPECT_FALSE(f.Bouton(TBoutonMessage::Oui)->isVisibleTo(&f));
  // The same places PlacerBoutons gives for set 12 in 500 pixels: 421 for Ok and 342 for Annuler.
  EXPECT_EQ(valider->x(), 421);
  EXPECT_EQ(annuler->x(), 342);
  EXPECT_TRUE(valider->Default());
  EXPECT_TRUE(annuler->Cancel());
  EXPECT_TRUE(f.windowTitle().endsWith(" - Confirmation"));
  EXPECT_EQ(f.PanneauBoutons()->Color(), QColor(204, 153, 153));
  TKvdMessageForm seul(Message("Fini.", 8), nullptr);
  EXPECT_EQ(seul.Bouton(TBoutonMessage::Ok)->Caption(), " Fermer ");
  EXPECT_TRUE(seul.windowTitle().endsWith(" - Information"));
}

TEST_F(Dialogues, TailleEtBarreQuandLeTexteGranditEtSautsDeLigne) {
  TKvdMessageForm court(Message("Une ligne.", 8), nullptr);
  EXPECT_EQ(court.height(), 155);
  EXPECT_EQ(court.width(), 500);
  EXPECT_FALSE(court.Barre()->isVisibleTo(&court));

  // Twelve lines fall between the two limits, so the height follows the content, plus 37, without
  // a bar.
  std::string moyen;
  for (int i = 0; i < 12; ++i) moyen += "Ligne " + std::to_string(i) + "\\crlf\\";
  TKvdMessageForm milieu(Message(moyen, 8), nullptr);
  EXPECT_TRUE(milieu.LabelTexte()->text().contains("Ligne 0\nLigne 1\n"));
  EXPECT_FALSE(milieu.Barre()->isVisibleTo(&milieu));
  EXPECT_GT(milieu.height(), 155);
  EXPECT_LT(milieu.height(), 455);
  EXPECT_EQ(milieu.height(), milieu.Disposition().hauteurContenu + 37);

  std::string long_;
  for (int i = 0; i < 60; ++i) long_ += "Ligne " + std::to_string(i) + "\\crlf\\";
  TMessageEnAttente m = Message(long_, 3);
  m.titre = "Un titre\\crlf\\sur deux lignes";
  TKvdMessageForm grand(m, nullptr);
  EXPECT_EQ(grand.LabelTitre()->text(), "Un titre\nsur deux lignes");
  EXPECT_TRUE(grand.Barre()->isVisibleTo(&grand));
  EXPECT_EQ(grand.height(), 455);
  EXPECT_EQ(grand.PanneauTexte()->height(), 418);
  // The label gives up the bar's width, and the bar's range is the part of the content that does
  // not fit in the 418 pixel panel.
  EXPECT_EQ(grand.LabelTexte()->width(), 408 - grand.Barre()->width());
  EXPECT_EQ(grand.Barre()->maximum(), grand.PanneauTitreEtTexte()->height() - 418);
  // Scrolling moves the whole title and text panel up by the bar's value. QScrollBar clamps to its
  // maximum, so -100 also requires at least 100 pixels of hidden content.
  grand.Barre()->setValue(100);
  EXPECT_EQ(grand.PanneauTitreEtTexte()->y(), -100);
  grand.Barre()->setValue(0);
}

TEST_F(Dialogues, LeControleIncorporeRevientASonParent) {
  QWidget parent;
  auto* controle = new QLabel("incorpore", &parent);
  // A place and size unlike those taken in the window, so the last check can tell that the
  // original geometry came back.
  controle->setGeometry(10, 20, 200, 80);
  TControleIncorpore incorpore(controle);
  QSize taille;
  TRepondeur repondeur({[&](QWidget* w) {
    taille = w->size();
    EXPECT_EQ(controle->window(), w);
    // The control starts at 58 and is 200 wide, so it ends at 258 and leaves 4 pixels at the right
    // of the 262 pixel window.
    EXPECT_EQ(controle->pos(), QPoint(58, 4));
    Presser(w, TBoutonMessage::Ok);
  }});
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "", "", true, 0, 0, 0, &incorpore, 8, 4), 1);
  EXPECT_EQ(taille, QSize(262, 117));
  // The control has to leave the window before the window is destroyed, since a Qt parent deletes
  // its children.
  EXPECT_EQ(controle->parentWidget(), &parent);
  EXPECT_EQ(controle->geometry(), QRect(10, 20, 200, 80));
}

// A plain TEST and not the fixture: DemarrerDialogues is not called, so there is no queue and
// FileDesMessages gives null.
TEST(DialoguesSansFile, LaBoitePlateformeSelonLesBoutons) {
  struct Cas {
    uint32_t boutons;
    QMessageBox::StandardButtons attendus;
    int32_t defaut;
  };
  // The platform box knows other sets than the form does: 20 gives Retry and Cancel here though
  // JeuDeBoutons refuses it, and 5 falls back to a lone Ok though the form shows Oui and Annuler.
  for (const Cas& c : {Cas{7, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 6},
                       Cas{3, QMessageBox::Yes | QMessageBox::No, 6},
                       Cas{20, QMessageBox::Retry | QMessageBox::Cancel, 4},
                       Cas{12, QMessageBox::Ok | QMessageBox::Cancel, 1}, Cas{8, QMessageBox::Ok, 1},
                       Cas{5, QMessageBox::Ok, 1}}) {
    SCOPED_TRACE(c.boutons);
    EXPECT_EQ(BoutonsBoitePlateforme(c.boutons), c.attendus);
    EXPECT_EQ(ReponseParDefautBoitePlateforme(c.boutons), c.defaut);
  }
  // The box's own button code is turned into the same number ResultatBouton gives, so callers need
  // not know which window answered.
  EXPECT_EQ(ReponseBoitePlateforme(QMessageBox::No), 7);
  EXPECT_EQ(FileDesMessages(), nullptr);
}

}  // namespace
}  // namespace vt
