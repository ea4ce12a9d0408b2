/*
 * Checks the support letter without sending it: the telephone number, stored as bare digits and
 * shown in pairs, the check of its fields, and the HTML page built from them. The user's text must
 * come out escaped and accents as entities, in lines a mail can carry.
 */
#include "messaging/rules/CourrierAssistance.h"

#include <gtest/gtest.h>

#include <string>

#include "messaging/rules/Mime.h"

namespace vt {
namespace {

// The check returns the code of the first problem it meets, so the fields are filled one at a
// time. A blank telephone gives 4 while the recipient is still missing (5), hence it is looked at
// first; 0 means nothing is wrong.
TEST(CourrierAssistance, TelephoneEtVerification) {
  TCourrierAssistance c;
  DefinirTelephone(c, "01 23 45 67 89");
  EXPECT_EQ(c.Telephone, "0123456789");
  EXPECT_EQ(TelephoneAffiche(c), "01 23 45 67 89 ");
  EXPECT_EQ(VerifierCourrierAssistance(c), 2);
  c.Description = "La grille ne s'affiche plus.";
  EXPECT_EQ(VerifierCourrierAssistance(c), 3);
  c.NomExpediteur = "Élise Durand";
  EXPECT_EQ(VerifierCourrierAssistance(c), 5);
  c.Telephone = "  ";
  EXPECT_EQ(VerifierCourrierAssistance(c), 4);
  c.Telephone = "0123456789";
  c.AdresseDestinataire = "assistance@editeur.fr";
  EXPECT_EQ(VerifierCourrierAssistance(c), 0);
  c.NomFichierBase = "/nulle/part/base.vlt";
  EXPECT_EQ(VerifierCourrierAssistance(c), 1);
}

TEST(CourrierAssistance, PageEchappeeEtLignesCoupees) {
  TCourrierAssistance c;
  c.Contact = "M. <Martin>";
  c.NomExpediteur = "Élise & Co";
  c.Telephone = "0123456789";
  c.LigneDirecte = false;
  // The 1500 x exceed a line and have to be broken; the 600 y fit in one and must stay whole.
  c.Description = "Première ligne <script>\r\n" + std::string(1500, 'x') + " " + std::string(600, 'y');
  TypeVersion v{};
  v.Nom.Definir("VELTARO");
  const std::string page = HtmlEnAscii(PageCourrierAssistance(c, v));
  EXPECT_NE(page.find("<TD><B>M. &lt;Martin&gt;</B></TD>"), std::string::npos);
  EXPECT_NE(page.find("<TD><B>&Eacute;lise &amp; Co</B></TD>"), std::string::npos);
  EXPECT_NE(page.find("<TD>T&eacute;l&eacute;phone standard :</TD>"), std::string::npos);
  EXPECT_NE(page.find("01 23 45 67 89"), std::string::npos);
  EXPECT_NE(page.find("<B><B>Premi&egrave;re ligne &lt;script&gt;<br>\r\n"), std::string::npos);
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  // No line of the mail over 998 characters; the long words are kept whole.
  size_t debut = 0;
  while (debut < page.size()) {
    size_t fin = page.find("\r\n", debut);
    if (fin == std::string::npos) fin = page.size();
    EXPECT_LE(fin - debut, 998u);
    debut = fin + 2;
  }
  EXPECT_NE(page.find(std::string(600, 'y')), std::string::npos);
}

}  // namespace
}  // namespace vt
