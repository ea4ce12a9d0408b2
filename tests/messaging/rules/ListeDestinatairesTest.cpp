/*
 * Checks that a recipient list refuses duplicates, keeps the order of arrival and answers 0
 * outside its range, and that plain message text becomes HTML with its special characters as
 * entities.
 */
#include "messaging/rules/ListeDestinataires.h"

#include <gtest/gtest.h>

#include "messaging/rules/EnvoiCourriers.h"

namespace vt {
namespace {

TEST(ListeDestinataires, SansDoublonEtHorsBornes) {
  TListeDestinataires liste(GD_Etudiants);
  EXPECT_TRUE(liste.Ajouter(7));
  EXPECT_TRUE(liste.Ajouter(3));
  EXPECT_FALSE(liste.Ajouter(7));
  TListeDestinataires autre(GD_Etudiants);
  autre.Ajouter(9);
  autre.Ajouter(3);
  autre.Ajouter(1);
  // Of 9, 3 and 1, the 3 is already there and is skipped, so the merged list reads 7, 3, 9, 1.
  liste.AjouterListe(autre);
  ASSERT_EQ(liste.Nombre(), 4);
  EXPECT_EQ(liste.Numero(0), 7u);
  EXPECT_EQ(liste.Numero(2), 9u);
  EXPECT_EQ(liste.Numero(3), 1u);
  EXPECT_EQ(liste.Numero(-1), 0u);
  EXPECT_EQ(liste.Numero(liste.Nombre()), 0u);
  // Without an open base nobody has an address.
  EXPECT_EQ(liste.NombreAvecEmail(), 0);
  liste.Vider();
  EXPECT_EQ(liste.Nombre(), 0);
}

TEST(EnvoiMail, TexteVersHtml) {
  EXPECT_EQ(TEnvoiMail::TexteVersHtml("Salle <B12> & été\r\nà 8 h"),
            "Salle &lt;B12&gt; &amp; &eacute;t&eacute;<BR>&agrave; 8 h");
  // The message forms' editors give LF alone.
  EXPECT_EQ(TEnvoiMail::TexteVersHtml("un\ndeux\n\ntrois"), "un<BR>deux<BR><BR>trois");
}

}  // namespace
}  // namespace vt
