/*
 * Checks the rules behind the message window without opening one: which buttons a set of bits
 * gives, where they go, how the window's height follows its text, and how queued messages are
 * shown. JeuDeBoutons turns a bit set into an ordered list of buttons with a default and an escape
 * one, and PlacerBoutons works from that list. DisposerMessage takes a measuring function in place
 * of real labels. For TFileMessages a callback plays the window and returns the answer.
 */
#include "ui/toolkit/legacy/BoutonsDialogue.h"

#include <gtest/gtest.h>

#include "ui/toolkit/legacy/FileMessages.h"

namespace vt {
namespace {

using B = TBoutonMessage;

TEST(BoutonsDialogue, LesJeuxConnusLeursLegendesOrdreDefautEtEchappe) {
  struct Cas {
    uint8_t jeu;
    std::vector<std::string> legendes;  // left to right
    B defaut, echappe;
  };
  const Cas cas[] = {
      {3, {" &Oui ", " &Non "}, B::Oui, B::Non},
      {5, {" &Oui ", " Annuler "}, B::Oui, B::Annuler},
      {7, {" &Oui ", " &Non ", " Annuler "}, B::Oui, B::Annuler},
      {8, {" Fermer "}, B::Ok, B::Ok},
      {12, {" Annuler ", " Valider "}, B::Ok, B::Annuler},
      {195, {" &Oui ", " Oui pour tous ", " &Non ", " Non pour tous "}, B::Oui, B::Non},
      // A deletion's question: Enter presses what Escape presses.
      {3 | MDB_DefautRefus, {" &Oui ", " &Non "}, B::Non, B::Non},
      {5 | MDB_DefautRefus, {" &Oui ", " Annuler "}, B::Annuler, B::Annuler},
      {7 | MDB_DefautRefus, {" &Oui ", " &Non ", " Annuler "}, B::Annuler, B::Annuler},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.jeu));
    auto jeu = JeuDeBoutons(c.jeu);
    ASSERT_TRUE(jeu.has_value());
    std::vector<std::string> legendes;
    // The set is passed along with the button because the same Ok is worded by its company: "
    // Fermer " alone in set 8, " Valider " beside Annuler in set 12.
    for (B b : jeu->gaucheADroite) legendes.push_back(LegendeBouton(b, c.jeu));
    EXPECT_EQ(legendes, c.legendes);
    EXPECT_EQ(jeu->defaut, c.defaut);
    EXPECT_EQ(jeu->echappe, c.echappe);
  }
  // Any other set has no button: Retry, the meaningless bit 32, Ok with Yes.
  for (uint8_t autre : {0, 16, 20, 32, 9, 1, 255}) EXPECT_FALSE(JeuDeBoutons(autre).has_value()) << int(autre);
}

TEST(BoutonsDialogue, ResultatsDesBoutons) {
  EXPECT_EQ(ResultatBouton(B::Oui), 6);
  EXPECT_EQ(ResultatBouton(B::Non), 7);
  EXPECT_EQ(ResultatBouton(B::Annuler), 2);
  EXPECT_EQ(ResultatBouton(B::Ok), 1);
  EXPECT_EQ(ResultatBouton(B::OuiPourTous), 10);
  EXPECT_EQ(ResultatBouton(B::NonPourTous), 9);
}

// Buttons are laid out from the right edge with gaps of 4 pixels but returned from left to right.
// In 500 pixels Ok, 75 wide, starts at 500 - 4 - 75 = 421 and Annuler at 421 - 4 - 75 = 342.
TEST(BoutonsDialogue, PlacementADroiteDeDroiteAGauche) {
  // "Valider" is placed first, at the right edge, 4 pixels in.
  auto p = PlacerBoutons(*JeuDeBoutons(12), 500);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].bouton, B::Annuler);
  EXPECT_EQ(p[0].gauche, 500 - 79 - 75 - 4);
  EXPECT_EQ(p[1].bouton, B::Ok);
  EXPECT_EQ(p[1].gauche, 421);
  // The wide "to all" buttons.
  auto q = PlacerBoutons(*JeuDeBoutons(195), 500);
  // The "to all" buttons are 97 wide against 75 for the other two, so the left edges come to 140,
  // 219, 320 and 399.
  std::vector<int32_t> gauches;
  for (auto& x : q) gauches.push_back(x.gauche);
  EXPECT_EQ(gauches, (std::vector<int32_t>{500 - 4 - 97 - 4 - 75 - 4 - 97 - 4 - 75, 500 - 4 - 97 - 4 - 75 - 4 - 97,
                                           500 - 4 - 97 - 4 - 75, 500 - 4 - 97}));
}

TEST(BoutonsDialogue, ApparenceParGenre) {
  EXPECT_EQ(ApparenceGenre(0, MDB_Ok).legende, "Information");
  // Kind 0 takes its caption from the buttons: a lone Ok only informs, and adding Annuler turns it
  // into a confirmation.
  EXPECT_EQ(ApparenceGenre(0, MDB_Ok | MDB_Annuler).legende, "Confirmation");
  // Red sits in the low byte: 0x9999CC is red 204, green 153, blue 153.
  EXPECT_EQ(ApparenceGenre(1, MDB_Ok).couleur, 0x9999CCu);
  EXPECT_EQ(ApparenceGenre(4, MDB_Ok).image, TImageMessage::Aide);
  EXPECT_EQ(ApparenceGenre(4, MDB_Ok).legende, "Aide");
  TApparenceGenre alerte = ApparenceGenre(5, MDB_Ok);
  EXPECT_EQ(alerte.legende, "Alerte");
  EXPECT_EQ(alerte.couleur, 0x0000FFu);
  EXPECT_EQ(alerte.image, TImageMessage::Aucune);
}

TEST(BoutonsDialogue, TailleDeLaFenetreQuandLeTexteGrandit) {
  // The labels need (lines x 20) pixels; narrower labels need one more line.
  struct Cas {
    int32_t hauteurLibelles;  // at 408 pixels
    bool barre;
    int32_t client, panneau;
  };
  // The content is the labels' height plus 23, the text panel is that value held between 118 and
  // 418, and the client area is 37 taller than the panel. With 200 this gives 223 and 260; with
  // 396 the content is 419, one past the limit, so the bar appears.
  for (const Cas& c : {Cas{40, false, 155, 118},      // short: the minimum window
                       Cas{94, false, 155, 118},      // 117 still below 118
                       Cas{95, false, 155, 118},      // exactly 118
                       Cas{200, false, 260, 223},     // grows with the text
                       Cas{394, false, 454, 417},     // 417
                       Cas{395, false, 455, 418},     // 418 exactly: no bar
                       Cas{396, true, 455, 418},      // 419: the bar, the largest window
                       Cas{2000, true, 455, 418}}) {
    SCOPED_TRACE(c.hauteurLibelles);
    std::vector<int32_t> largeurs;
    TDispositionMessage d = DisposerMessage(
        [&](int32_t largeur) {
          largeurs.push_back(largeur);
          return largeur == 408 ? c.hauteurLibelles : c.hauteurLibelles + 20;
        },
        16);
    EXPECT_EQ(d.barreDefilement, c.barre);
    EXPECT_EQ(d.hauteurClient, c.client);
    EXPECT_EQ(d.hauteurPanneau, c.panneau);
    if (c.barre) {
      // Measured again at the narrower width, which is the one kept.
      EXPECT_EQ(largeurs, (std::vector<int32_t>{408, 392}));
      EXPECT_EQ(d.largeurLibelles, 392);
      // The bar takes 16 of the 408 pixels, and at 392 the labels are 20 higher. For 396 the
      // content is therefore 396 + 20 + 23 = 439, while the panel stays at 418.
      EXPECT_EQ(d.hauteurContenu, c.hauteurLibelles + 20 + 23);
    } else {
      EXPECT_EQ(d.largeurLibelles, 408);
    }
  }
}

TEST(BoutonsDialogue, SautsDeLigneEtTitreCoupe) {
  // The marker is crlf between two backslashes. Two markers in a row give two newlines, so an
  // empty line survives.
  EXPECT_EQ(RemplacerSautsDeLigne("a\\crlf\\b\\crlf\\\\crlf\\c"), "a\nb\n\nc");
  EXPECT_EQ(RemplacerSautsDeLigne("sans"), "sans");
  EXPECT_EQ(TitreCoupe(std::string(300, 'x')), std::string(255, 'x'));
  // Characters, not bytes: 300 "é" keep 255 of them whole.
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "é";
  // Each é takes two bytes here, so 255 characters are 510 bytes; a cut at byte 255 would split
  // one in half.
  EXPECT_EQ(TitreCoupe(accents), accents.substr(0, 510));
  EXPECT_EQ(TitreCoupe("court"), "court");
}

TEST(FileMessages, OrdreEtAffichageImbrique) {
  TFileMessages file;
  std::vector<std::string> vus;
  file.Ajouter("premier", "", 0, 8, nullptr, 0);
  file.Ajouter("deuxieme", "", 0, 8, nullptr, 0);
  int32_t imbrique = -1;
  int32_t resultat = file.AfficherMessagesEnAttente([&](const TMessageEnAttente& m) {
    vus.push_back(m.texte);
    if (m.texte == "premier") {
      // Asked for while the first message shows: answers at once, shown after
      // the messages already waiting.
      file.Ajouter("imbrique", "", 0, 3, nullptr, 0);
      // The nested call returns 2 without running its own callback, or 99 would come back. The
      // loop already running shows the message later.
      imbrique = file.AfficherMessagesEnAttente([](const TMessageEnAttente&) { return 99; });
    }
    return m.texte == "imbrique" ? 7 : 1;
  });
  EXPECT_EQ(imbrique, 2);
  EXPECT_EQ(vus, (std::vector<std::string>{"premier", "deuxieme", "imbrique"}));
  EXPECT_EQ(resultat, 7);  // the last one shown
  EXPECT_EQ(file.Nombre(), 0u);
  EXPECT_FALSE(file.EnCours());
  // An empty queue answers Cancel.
  EXPECT_EQ(file.AfficherMessagesEnAttente([](const TMessageEnAttente&) { return 1; }), 2);
}

TEST(FileMessages, UneErreurDAffichageNeBloquePasLaFile) {
  TFileMessages file;
  file.Ajouter("casse", std::string(300, 't'), 0, 8, nullptr, 0);
  file.Ajouter("suivant", "", 0, 8, nullptr, 0);
  // The message leaves the queue and the in-progress state ends even though the callback throws.
  // Otherwise the next call would show "casse" again, or be taken for a nested one and show
  // nothing.
  EXPECT_THROW(file.AfficherMessagesEnAttente([](const TMessageEnAttente& m) -> int32_t {
    EXPECT_EQ(m.titre.size(), 255u);
    throw std::runtime_error("x");
  }),
               std::runtime_error);
  EXPECT_FALSE(file.EnCours());
  std::vector<std::string> vus;
  file.AfficherMessagesEnAttente([&](const TMessageEnAttente& m) {
    vus.push_back(m.texte);
    return 1;
  });
  EXPECT_EQ(vus, (std::vector<std::string>{"suivant"}));
}

}  // namespace
}  // namespace vt
