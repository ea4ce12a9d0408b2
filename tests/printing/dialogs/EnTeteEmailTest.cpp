// The e-mail header frame: recipient kinds offered, the texts of each kind
// edited in place, the tags by list genre and the insert button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "printing/dialogs/EnTeteEmail.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Checks the rules behind the e-mail header frame and then the frame itself: which tag a list
// genre gives to a recipient kind, which kind a caption stands for, and how edits travel. The
// frame works directly on the TOptionsEmail passed to InitialiserGenre, so the second test types
// into the memos and reads the texts back from that same object, which must outlive the frame's
// use. The chosen tab goes another way, through a TProprietes.
TEST(EnTeteEmail, RulesByListGenre) {
  struct Cas {
    uint8_t genreListe;
    uint8_t destinataire;
    const char* libelle;
  };
  const Cas cas[] = {
      {kListeProfesseurs, kDestinataireAutre, "Insérer le nom de l'enseignant"},
      {kListeClasses, kDestinataireEleve, "Insérer le nom de : Promotion/TD/option"},
      {kListeEleves, kDestinataireAutre, "Insérer le nom de l'étudiant"},
      {kListeSalles, kDestinataireResponsableSalle, "Insérer le nom de la salle"},
  };
  for (const Cas& c : cas) {
    TOptionsEmail o;
    enteteemail::AjouterBalises(o, c.genreListe);
    EXPECT_EQ(enteteemail::LibelleInsertion(o.Balises(c.destinataire)), c.libelle) << int(c.genreListe);
    // The same genre added a second time must change nothing: the last index stays 0, so the list
    // still holds one tag.
    enteteemail::AjouterBalises(o, c.genreListe);
    EXPECT_EQ(o.Balises(c.destinataire).Dernier(), 0) << "each tag once";
  }
  TOptionsEmail o;
  // With one kind allowed, the caption does not count and that kind comes back. With the four low
  // bits set (15), the caption decides, and an unknown one gives the teachers.
  o.DestinatairesPossibles = 1 << kDestinataireResponsableSalle;
  EXPECT_EQ(enteteemail::DestinataireCourant(o, "Étudiants"), kDestinataireResponsableSalle);
  o.DestinatairesPossibles = 15;
  EXPECT_EQ(enteteemail::DestinataireCourant(o, "Autres"), kDestinataireAutre);
  EXPECT_EQ(enteteemail::DestinataireCourant(o, "?"), kDestinataireProfesseur);
}

TEST(EnTeteEmail, TextsOfEachKindEditedInPlace) {
  TOptionsEmail o;
  o.DestinatairesPossibles = (1 << kDestinataireProfesseur) | (1 << kDestinataireAutre);
  o.FixerTextes(kDestinataireProfesseur, "Objet prof", "Corps prof", "T");
  o.FixerTextes(kDestinataireAutre, "Objet autre", "Corps autre", "T");
  TFrameImpEnTeteEmail frame;
  frame.resize(480, 260);
  frame.InitialiserGenre(o, kListeProfesseurs);
  frame.show();
  ASSERT_EQ(frame.ComboBoxDestinataire()->count(), 2);
  EXPECT_EQ(frame.MemoObjet()->toPlainText(), "Objet prof");
  EXPECT_FALSE(frame.ButtonInserer()->isVisible()) << "no tag for the teachers themselves";

  // setCurrentIndex does not send activated, which Qt keeps for the user's own choice, so the
  // signal is emitted by hand.
  frame.ComboBoxDestinataire()->setCurrentIndex(1);
  emit frame.ComboBoxDestinataire()->activated(1);
  EXPECT_EQ(frame.Onglet, 1);
  EXPECT_EQ(frame.MemoContenu()->toPlainText(), "Corps autre");
  EXPECT_TRUE(frame.ButtonInserer()->isVisible());
  EXPECT_EQ(frame.ButtonInserer()->text(), "Insérer le nom de l'enseignant");
  EXPECT_FALSE(frame.ButtonInserer()->isEnabled()) << "no memo has the focus";
  frame.InsererBalise(o.Balises(kDestinataireAutre), 0);
  EXPECT_EQ(frame.MemoContenu()->toPlainText(), "Corps autre") << "nothing inserted without a caret";

  frame.activateWindow();
  frame.MemoObjet()->setFocus();
  QApplication::processEvents();
  // Whether the window gets the focus depends on the platform, so the insertion is checked only
  // when the memo really has it.
  if (frame.MemoObjet()->hasFocus()) {
    EXPECT_TRUE(frame.ButtonInserer()->isEnabled());
    frame.MemoObjet()->moveCursor(QTextCursor::End);
    QTest::mouseClick(frame.ButtonInserer(), Qt::LeftButton);
    EXPECT_EQ(o.Textes(kDestinataireAutre).Objet, "Objet autre<<NomEnseignant>>");
  }
  frame.MemoContenu()->setPlainText("Nouveau");
  EXPECT_EQ(o.Textes(kDestinataireAutre).Contenu, "Nouveau");
  EXPECT_EQ(o.Textes(kDestinataireProfesseur).Contenu, "Corps prof") << "the other kind's texts kept";
  vt::essai::GarderCapture(frame.grab(), "veltaro-entete-email.png");

  // The second frame gets no options at all, so its tab can come only from the property set.
  TProprietes p;
  frame.Sauver(p);
  TFrameImpEnTeteEmail autre;
  autre.Charger(p);
  EXPECT_EQ(autre.Onglet, 1);

  TOptionsEmail seul;
  seul.DestinatairesPossibles = 1 << kDestinataireAutre;
  TFrameImpEnTeteEmail cache;
  cache.InitialiserGenre(seul, kListeProfesseurs);
  EXPECT_TRUE(cache.PanelDestinataires()->isHidden()) << "one kind: no choice";
  EXPECT_EQ(cache.TypeDestinataireCourant(), kDestinataireAutre);
}

}  // namespace
}  // namespace vt::essai
