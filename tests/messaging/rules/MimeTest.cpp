/*
 * Pins the exact text of outgoing mail, from single header words up to whole messages. The first
 * tests call the helpers one at a time: encoded header words, file names and parameters,
 * addresses, HTML, dates and base64. The last two build complete mails in which those same forms
 * reappear, one compared as a whole with the recipients handed to the SMTP client, the other
 * searched for expected fragments. The fixture sets the time zone around each test, because the
 * date header carries an offset.
 */
#include "messaging/rules/Mime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "foundation/calendar/Dates.h"
#include "messaging/rules/ClientSmtp.h"

namespace vt {
namespace {

// The dates of these tests are read in UTC.
class Mime : public ::testing::Test {
 protected:
  void SetUp() override {
    // A TZ that was unset differs from an empty one, so the flag is kept beside the value. The
    // text is copied because setenv may invalidate the pointer getenv returned.
    const char* tz = std::getenv("TZ");
    ancienTz_ = tz ? tz : "";
    avecTz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    // The C library's zone data follows the changed variable once tzset has run, hence the call
    // here and again after the restoration.
    tzset();
  }
  void TearDown() override {
    if (avecTz_) setenv("TZ", ancienTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::string ancienTz_;
  bool avecTz_ = false;
};

// The time is a fraction of a day added to the date: 14:03:09 is 50589 s, about 0.5855. Dividing
// by 86400.0 rather than an integer keeps that fraction from being cut to 0.
TDateTime Date(int a, int m, int j, int h, int mi, int s) {
  return EncoderDate(a, m, j) + (h * 3600 + mi * 60 + s) / 86400.0;
}

// In an encoded word each UTF-8 byte of an accented letter is written in hexadecimal, é giving
// =C3=A9, and a blank gives =20.
TEST_F(Mime, EncodageDesMotsDEntete) {
  struct Cas {
    const char* ligne;
    const char* attendu;
  } cas[] = {
      {"Subject: Emploi du temps", "Subject: Emploi du temps"},
      // The cheap plain word between two encoded ones joins them; the blank
      // after the header name stays plain.
      {"Subject: Été en Août", "Subject: =?utf-8?Q?=C3=89t=C3=A9=20en=20Ao=C3=BBt?="},
      // A stretch costing 12 or more stays plain.
      {"Subject: Été : (((( Août", "Subject: =?utf-8?Q?=C3=89t=C3=A9?= : (((( =?utf-8?Q?Ao=C3=BBt?="},
      // A double quote in an encoded word takes every quoted word with it;
      // the quotes around a name give way to the encoded word.
      {"TO: \"Durand Élise\" <elise@college.fr>", "TO: =?utf-8?Q?Durand=20=C3=89lise?= <elise@college.fr>"},
      {"Subject: Le \"Bâtiment\" C", "Subject: Le =?utf-8?Q?B=C3=A2timent?= C"},
      {"Subject: \"Été\" ou \"hiver\"", "Subject: =?utf-8?Q?=C3=89t=C3=A9=22=20ou=20=22hiver?="},
      {"\tcharset=\"us-ascii\"", "\tcharset=\"us-ascii\""},
  };
  for (const Cas& c : cas) EXPECT_EQ(EncoderEntete(c.ligne), c.attendu) << c.ligne;
}

TEST_F(Mime, MotEncodeLongReplieSur75Caracteres) {
  std::string sujet = "Subject: ";
  for (int i = 0; i < 40; ++i) sujet += "é";
  const std::string r = EncoderEntete(sujet);
  size_t debut = 0;
  int mots = 0;
  // Walks the folded header line by line; the last line has no CR LF after it and ends the loop.
  for (;;) {
    const size_t fin = r.find("\r\n", debut);
    const std::string ligne = r.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    const size_t mot = ligne.find("=?utf-8?Q?");
    ASSERT_NE(mot, std::string::npos) << ligne;
    // The word's frame takes 12 characters, ten before and two after, leaving 63 for content. Ten
    // letters of 6 make 72 in all; an eleventh would give 78.
    EXPECT_LE(ligne.size() - mot, 75u) << ligne;
    // Never a character cut between two words.
    EXPECT_EQ((ligne.size() - mot - 12) % 6, 0u) << ligne;
    ++mots;
    if (fin == std::string::npos) break;
    EXPECT_EQ(r[fin + 2], ' ');
    // Skips CR, LF and the blank that marks a continuation line.
    debut = fin + 3;
  }
  EXPECT_EQ(mots, 4);  // 40 characters of 6 encoded bytes, 10 a word
}

TEST_F(Mime, TypesEtNoms) {
  // With a second dot in the name the type falls back to the generic one, although the mail tree
  // below declares a one-dot pdf name as application/pdf.
  EXPECT_EQ(TypeMime(ExtensionFichier("2023.2024.pdf")), "application/octet-stream");
  EXPECT_EQ(TypeMime(ExtensionFichier("grille.png")), "image/png");
  // The extension is compared with its case.
  EXPECT_EQ(TypeMime(ExtensionFichier("grille.PNG")), "application/octet-stream");
  EXPECT_EQ(TypeMime(ExtensionFichier("sans-extension")), "application/octet-stream");
  EXPECT_EQ(TypeMime("tif"), "image/tiff");
  EXPECT_EQ(NomPieceJointe("Élève \"n°1\"*?:<>|~\\/,.pdf"), "Élève n°1.pdf");
  // The identifier is plain ASCII: accents are dropped from their letters and the degree sign
  // disappears, where the attachment's name keeps both.
  EXPECT_EQ(IdentifiantPartie("Élève \"n°1\"*?:<>|~\\/,.pdf"), "Eleve n1.pdf");
  // CR and LF each become a blank, so a file name cannot start a header line of its own.
  EXPECT_EQ(NomPieceJointe("a\r\nContent-Type: x.pdf"), "a  Content-Type x.pdf");
  EXPECT_EQ(ParametreEntete("name", "Annee 2024.pdf"), "name=\"Annee 2024.pdf\"");
  // A non-ASCII value switches to the extended form, without quotes and with its bytes
  // percent-encoded.
  EXPECT_EQ(ParametreEntete("name", "Année 2024.pdf"), "name*=utf-8''Ann%C3%A9e%202024.pdf");
  // A long name in numbered sections, a character's bytes never split between two.
  EXPECT_EQ(ParametreEntete("filename", std::string(19, 'a') + "ééééééé.pdf"),
            "filename*0*=utf-8''aaaaaaaaaaaaaaaaaaa%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9; "
            "filename*1*=%C3%A9.pdf");
  EXPECT_EQ(FormaterAdresse("Durand", "Élise", "e@c.fr"), "\"Durand Élise\" <e@c.fr>");
  // A missing part of the name leaves no stray blank, and with both missing the quotes go too.
  EXPECT_EQ(FormaterAdresse("", "Élise", "e@c.fr"), "\"Élise\" <e@c.fr>");
  EXPECT_EQ(FormaterAdresse("", "", "e@c.fr"), "<e@c.fr>");
  EXPECT_EQ(FormaterAdresse("Du\r\nBcc: x", "", "e@c.fr"), "\"Du  Bcc: x\" <e@c.fr>");
  EXPECT_EQ(TexteEnHtml("a\r\nb"), "a<BR>b");
  EXPECT_EQ(TexteEnHtml("a\nb\rc"), "a<BR>b<BR>c");
  // Only the accented letters change; the markup is left as it is.
  EXPECT_EQ(HtmlEnAscii("Été <b>"), "&Eacute;t&eacute; <b>");
  EXPECT_EQ(DateRfc822(Date(2024, 3, 5, 14, 3, 9)), "Tue, 5 Mar 2024 14:03:09 +0000");
}

TEST_F(Mime, Base64En72CaracteresParLigne) {
  // 54 bytes are 18 groups of three, hence 72 characters without padding, plus CR LF. The 55th
  // byte opens a second line.
  const std::string ligne = EncoderBase64(std::string(54, 'a'));
  EXPECT_EQ(ligne.size(), 74u);
  EXPECT_EQ(ligne.find("\r\n"), 72u);
  EXPECT_EQ(EncoderBase64(std::string(55, 'a')), EncoderBase64(std::string(54, 'a')) + "YQ==\r\n");
  EXPECT_EQ(EncoderBase64(""), "");
  EXPECT_EQ(EncoderBase64("Man"), "TWFu\r\n");
}

// A mail without image nor attachment is one HTML part.
TEST_F(Mime, CourrierSimpleExact) {
  TCourrierHtml c("B");
  c.Destinataires(DEST_A).push_back("\"Durand Élise\" <elise@college.fr>");
  c.Destinataires(DEST_A).push_back("<marc@college.fr>");
  // The hidden copy must appear in the envelope's recipients but in no header of the message.
  c.Destinataires(DEST_CopieCachee).push_back("<cache@college.fr>");
  c.Sujet = "Réunion\r\nBcc: espion@ailleurs.fr";
  c.Logiciel = "VELTARO 7.0.0.0";
  c.Identifiant = "1.VELTARO@hote";
  c.DateEnvoi = Date(2024, 3, 5, 14, 3, 9);
  // The blanks around the body are trimmed and a single CR LF ends it.
  c.DefinirCorps("  <p>Bonjour</p>\r\n  ");
  TClientSmtp client;
  client.FromName = "\"Scolarite\" <scolarite@college.fr>";
  client.HdrReplyTo = "secretariat@college.fr";
  c.Preparer(client);
  EXPECT_EQ(client.MailMessage,
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/html;\r\n"
            "\tcharset=\"us-ascii\"\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "From: \"Scolarite\" <scolarite@college.fr>\r\n"
            "Reply-To: secretariat@college.fr\r\n"
            "TO: =?utf-8?Q?Durand=20=C3=89lise?= <elise@college.fr>,\r\n"
            "\t<marc@college.fr>\r\n"
            "Subject: =?utf-8?Q?R=C3=A9union?=  Bcc: espion@ailleurs.fr\r\n"
            "Date: Tue, 5 Mar 2024 14:03:09 +0000\r\n"
            "X-Mailer: VELTARO 7.0.0.0\r\n"
            "Message-Id: <1.VELTARO@hote>\r\n"
            "\r\n"
            "<p>Bonjour</p>\r\n");
  // The envelope takes bare addresses, without names or angle brackets; comparing vectors also
  // fixes their order.
  EXPECT_EQ(client.RcptName,
            (std::vector<std::string>{"cache@college.fr", "elise@college.fr", "marc@college.fr"}));
}

TEST_F(Mime, ArbreAvecImageEtPieceJointe) {
  // The letter given here ends the boundary names expected below.
  TCourrierImagesHtmlMhtml c("S");
  c.Sujet = "Grille";
  c.CorpsHtml = "<p>Voici</p>\r\n";
  // The three bytes PNG stand for the image's content and come out as UE5H in base64.
  c.AjouterImage("PNG", "image/png", true, "Légende <1>", "alt \"x\"", "grille.png");
  c.AjouterImageMhtml("PNG", "image/png", false, "", "alt", "grille.png");
  const std::string pdf(54, 'p');
  c.AjouterPieceJointe(&pdf, "Année 2024.pdf");
  c.Finaliser();
  const std::string texte = c.Ecrire(nullptr, true);
  // Each fragment is searched for from the start of the message, so their relative order is not
  // checked.
  for (const char* attendu : {
           "Content-Type: multipart/mixed;\r\n\tboundary=\"CorpsEMailS\"\r\n",
           "\r\nThis is a multi-part message in MIME format.\r\n",
           "\r\n--CorpsEMailS\r\nContent-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"CorpsEMailS_Corps\"",
           "Content-Type: image/png;\r\n\tname=\"grille.png\"\r\nContent-Transfer-Encoding: base64\r\n"
           "Content-Disposition: inline\r\nContent-ID: <grille.png>\r\nContent-Description: grille.png\r\n"
           "Content-Location: grille.png\r\n\r\nUE5H\r\n",
           "alt=\"alt &quot;x&quot;\"\r\n           width=\"100%\">\r\n      <span>L&eacute;gende &lt;1&gt;</span>",
           "Content-Type: application/pdf;\r\n\tname*=utf-8''Ann%C3%A9e%202024.pdf\r\nContent-Transfer-Encoding: base64\r\n"
           "Content-Description: =?utf-8?Q?Ann=C3=A9e?= 2024.pdf\r\nContent-Disposition: attachment;\r\n"
           "\tfilename*=utf-8''Ann%C3%A9e%202024.pdf",
           "Content-Type: text/mhtml ; Cf. https://www.rfc-editor.org/rfc/rfc2557\r\n",
           "boundary=\"VersionImprimableS\"",
           "filename=\"Version imprimable.mhtml\"",
           "\r\n--CorpsEMailS--\r\n",
       })
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu;
  // The printable copy's image is not inline.
  const size_t copie = texte.find("VersionImprimableS");
  // Searching from the copy's first mention passes over the body's own image, which is inline.
  EXPECT_EQ(texte.find("Content-Disposition: inline", copie), std::string::npos);
}

}  // namespace
}  // namespace vt
