/*
 * Checks what a letter's text goes through: into the editor document and back, out to a stream and
 * in again, tag replacement, the envelope address, a mail body and a PDF. Each test builds its own
 * letter, so none depends on another. Exemple() supplies the rich content for the round trips, the
 * mail and the print, and the results are compared with the RTF model, the plain text or the
 * written bytes.
 */
#include "messaging/letters/Courrier.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "messaging/rules/Mime.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// A letter without a base: its models are not looked for.
class TCourrierEssai : public TCourrier {
 public:
  TCourrierEssai() : TCourrier(nullptr, true) {}
  bool ChargerLettreType(uint32_t) override { return false; }
};

// Encodes in memory: the buffer writes straight into octets, so the result is a real PNG that a
// decoder can open.
std::string Png(int largeur, int hauteur, QColor couleur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(couleur);
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  image.save(&tampon, "PNG");
  return octets.toStdString();
}

// Mixes paragraph settings, a tab stop, character attributes, a picture and a table. The
// round-trip tests compare the whole value, so an attribute added here must survive the editor
// document too.
TDocumentRtf Exemple() {
  TDocumentRtf d;
  d.MargeGauche = 1500;
  d.MargeHaut = 850;
  TBlocRtf b;
  b.Paragraphe.Paragraphe.Alignement = 1;
  b.Paragraphe.Paragraphe.RetraitGauche = 300;
  b.Paragraphe.Paragraphe.EspaceApres = 120;
  b.Paragraphe.Paragraphe.Tabulations = {{3000, 2}};
  TFragmentRtf f;
  f.Texte = "Objet :\tréunion «NomEns»";
  f.Caractere.Police = "Times New Roman";
  f.Caractere.Taille = 12;
  f.Caractere.Gras = true;
  f.Caractere.Couleur = 0x102030;
  b.Paragraphe.Fragments.push_back(f);
  TFragmentRtf image;
  // The display size, 600 by 450, is given apart from the 4 by 3 pixels but keeps their ratio, so
  // the picture is not distorted.
  image.Image = TImageRtf{"png", Png(4, 3, Qt::red), 600, 450};
  b.Paragraphe.Fragments.push_back(image);
  d.Blocs.push_back(b);
  TBlocRtf t;
  // An engaged Tableau is what tells a table block from a paragraph block; the replacement test
  // below finds its table the same way.
  t.Tableau.emplace();
  TLigneTableauRtf l;
  // These are right edges, not widths: the second cell runs from 1500 to 4500 and is 3000 wide.
  l.BordsDroits = {1500, 4500};
  TParagrapheRtf c1, c2;
  TFragmentRtf fc;
  fc.Texte = "Jour";
  c1.Fragments.push_back(fc);
  fc.Texte = "Salle";
  c2.Fragments.push_back(fc);
  l.Cellules = {{c1}, {c2}};
  t.Tableau->Lignes = {l};
  d.Blocs.push_back(t);
  TBlocRtf fin;
  TFragmentRtf ff;
  ff.Texte = "Fin";
  ff.Caractere.Italique = true;
  fin.Paragraphe.Fragments.push_back(ff);
  d.Blocs.push_back(fin);
  return d;
}

TEST(DocumentLettre, AllerRetourParLEditeur) {
  const TDocumentRtf d = Exemple();
  QTextDocument document;
  RemplirDocument(document, d);
  // Filling the document counts as loading, not as an edit by the user, so the modified flag must
  // stay clear.
  EXPECT_FALSE(document.isModified());
  const TDocumentRtf relu = LireDocument(document);
  EXPECT_EQ(relu, d) << EcrireRtf(relu) << "\n---\n" << EcrireRtf(d);
}

TEST(Courrier, FluxLuEtEcrit) {
  TCourrierEssai lettre;
  lettre.Entete().Destinataire = 1;
  lettre.Entete().Categorie = 0;
  ModifierLibelleEntete(lettre.Entete(), "Rentrée");
  lettre.ModifierAvecCadreAdresse(true);
  EXPECT_TRUE(lettre.EstModifie());
  RemplirDocument(*lettre.Document(), Exemple());
  const std::string flux = lettre.EcrireFlux();
  TCourrierEssai relue;
  ASSERT_TRUE(relue.LireFlux(flux));
  EXPECT_FALSE(relue.EstModifie());
  EXPECT_EQ(LibelleEntete(relue.Entete()), "Rentrée");
  EXPECT_EQ(relue.Entete().Destinataire, 1);
  EXPECT_EQ(relue.Entete().AvecCadreAdresse, 1);
  EXPECT_EQ(LireDocument(*relue.Document()), Exemple());
  // Refused: another version, a short stream, a document that is not RTF;
  // the letter stays as it was.
  std::string autreVersion = flux;
  autreVersion[0] = 103;
  // The brace is never closed, so the header is sound and the failure comes from the text. A
  // reader that took the header over before checking the text would lose the title here.
  const std::string pasRtf = EcrireFluxCourrier(EnteteCourrierVide(), "{\\rtf1 ouvert");
  // The three bad streams go to the same letter in turn, so each one also finds it as the previous
  // refusal left it.
  for (const std::string& mauvais : {autreVersion, flux.substr(0, 100), pasRtf}) {
    EXPECT_FALSE(relue.LireFlux(mauvais));
    EXPECT_EQ(LibelleEntete(relue.Entete()), "Rentrée");
    EXPECT_TRUE(relue.Document()->toPlainText().startsWith("Objet"));
  }
  // Without an editor the header alone is read.
  struct SansEditeur : TCourrier {
    // The false argument creates no editor, which is why Document() is null below.
    SansEditeur() : TCourrier(nullptr, false) {}
    bool ChargerLettreType(uint32_t) override { return false; }
  } sans;
  EXPECT_TRUE(sans.LireFlux(flux));
  EXPECT_EQ(sans.Entete().Destinataire, 1);
  EXPECT_EQ(sans.Document(), nullptr);
}

class TRubriqueTableau : public TRubriqueItem {
 public:
  using TRubriqueItem::TRubriqueItem;
  std::optional<TValeurTableau> ValeurTableau() const override {
    TValeurTableau v;
    v.Lignes = 2;
    v.Colonnes = 2;
    v.Cellules = {"a", "b", "c", "d"};
    // One width is given for two columns; the test checks the edge that comes from it.
    v.Largeurs = {2.5};
    return v;
  }
};

TEST(Courrier, RemplacementDesRubriques) {
  TCourrierEssai lettre;
  QTextCursor c(lettre.Document());
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  // The whole sentence is bold, so that a replaced value can be checked for the formatting of the
  // tag it took over. «X» stands twice to show that its value is computed once.
  c.insertText(QString::fromUtf8("Cher «X», «X» et «Adr» puis «T»."), gras);
  TRubriquesCourrier rubriques;
  auto* groupe = new TRubriques(rubriques, GR_Autre, "");
  int appels = 0;
  // A value that looks like RTF or HTML goes in as text.
  auto* x = new TRubriqueItem(*groupe, "", "X", "X", [&] {
    ++appels;
    return std::string("{\\b <i>Léa</i>}");
  });
  auto* action = new TRubriqueItem(*groupe, "", "Adresse", "Adr");
  action->Nature = NR_Action;
  auto* tableau = new TRubriqueTableau(*groupe, "", "T", "T");
  tableau->Nature = NR_Tableau;
  // The action tag also returns true although its text stays in the letter: success does not mean
  // that something was replaced. The cast gives the list a single element type, which the loop
  // needs.
  for (TRubriqueItem* r : {x, action, static_cast<TRubriqueItem*>(tableau)}) EXPECT_TRUE(lettre.RemplacerRubrique(*r));
  EXPECT_EQ(appels, 1);  // computed once for every occurrence
  const QString texte = lettre.Document()->toPlainText();
  EXPECT_TRUE(texte.startsWith(QString::fromUtf8("Cher {\\b <i>Léa</i>}, {\\b <i>Léa</i>} et «Adr» puis "))) << texte.toStdString();
  EXPECT_FALSE(texte.contains(QString::fromUtf8("«T»")));
  // The value keeps the tag's attributes.
  QTextCursor lu(lettre.Document());
  // charFormat() describes the character before the cursor. "Cher " takes positions 0 to 4, so
  // position 6 looks at the first character of the value.
  lu.setPosition(6);
  EXPECT_EQ(lu.charFormat().fontWeight(), QFont::Bold);
  const TDocumentRtf rtf = LireDocument(*lettre.Document());
  const TTableauRtf* t = nullptr;
  for (const TBlocRtf& b : rtf.Blocs)
    if (b.Tableau) t = &*b.Tableau;
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->Lignes.size(), 2u);
  EXPECT_EQ(t->Lignes[1].Cellules[1][0].Texte(), "d");
  // 2.5 cm at 566.929 twips per centimetre is 1417.3, rounded to 1417; the first right edge equals
  // the first width.
  EXPECT_EQ(t->Lignes[0].BordsDroits[0], int32_t(std::lround(2.5 * 566.929)));
}

TEST(Courrier, BlocAdresseEnveloppe) {
  struct Cas {
    int32_t margeHaut, margeGauche;
    int blancs;
    int32_t margeGaucheApres;
  } cas[] = {
      {850, 1134, 7, 1134},    // 1.5 cm: seven blank lines above the address
      {2494, 1134, 0, 1134},   // 4.4 cm: none
      {3000, 7000, 0, 6180},   // margins capped to 4.4 cm and 10.9 cm
  };
  for (const Cas& k : cas) {
    TCourrierEssai lettre;
    lettre.Entete().Destinataire = 0;
    TMiseEnPageLettre m;
    m.MargeHaut = k.margeHaut;
    m.MargeGauche = k.margeGauche;
    // The margins must be in place before the address is inserted, since the blank lines and the
    // caps follow from them. With 850, the 1644 twips missing to reach 2494 are made up by seven
    // lines.
    AppliquerMiseEnPage(*lettre.Document(), m);
    QTextCursor(lettre.Document()).insertText("Corps");
    lettre.ConfigurerRubriques();
    lettre.InsererAdresseEnveloppe();
    const TMiseEnPageLettre apres = MiseEnPage(*lettre.Document());
    EXPECT_EQ(apres.MargeHaut, std::min(k.margeHaut, 2494));
    EXPECT_EQ(apres.MargeGauche, k.margeGaucheApres);
    const QStringList lignes = lettre.Document()->toPlainText().split('\n');
    // A blank line holds one space and is not empty, hence the comparison with " ".
    int blancs = 0;
    while (blancs < lignes.size() && lignes[blancs] == " ") ++blancs;
    EXPECT_EQ(blancs, k.blancs) << k.margeHaut;
    ASSERT_GT(lignes.size(), blancs + 8);
    EXPECT_EQ(lignes[blancs], QString::fromUtf8("\t«CivilitéEns» «NomEns» «PrénomEns»"));
    EXPECT_EQ(lignes[blancs + 1], QString::fromUtf8("\t«Adresse1Ens»"));
    EXPECT_EQ(lignes[blancs + 3], QString::fromUtf8("\t«CodePostalEns» «VilleEns»"));
    EXPECT_EQ(lignes[blancs + 8], "Corps");
    // The tab stop puts the address 10.92 cm from the page edge.
    const QTextBlock adresse = lettre.Document()->findBlockByNumber(blancs);
    ASSERT_EQ(adresse.blockFormat().tabPositions().size(), 1);
    // The stop is measured from the left margin, so the margin is added back. With a margin of
    // 1134 the stop lies at about 5057 twips, with the capped 6180 at about 11, and both give
    // 6191. The tolerance covers the pixel conversion.
    EXPECT_NEAR(adresse.blockFormat().tabPositions()[0].position * TwipsParPixel + apres.MargeGauche, 6191, 1);
    EXPECT_EQ(adresse.charFormat().fontPointSize(), 10);
  }
}

TEST(Courrier, CorpsDeMailAvecImagesEnLigne) {
  TCourrierEssai lettre;
  TDocumentRtf d = Exemple();
  TFragmentRtf seconde;
  seconde.Image = TImageRtf{"png", Png(2, 2, Qt::blue), 0, 0};
  d.Blocs.back().Paragraphe.Fragments.push_back(seconde);
  RemplirDocument(*lettre.Document(), d);
  // A long paragraph of many runs: its HTML line passes what SMTP carries.
  QTextCursor fin(lettre.Document());
  fin.movePosition(QTextCursor::End);
  fin.insertBlock();
  QString longue;
  // Bold alternates from word to word, so that neighbouring runs cannot merge and the markup grows
  // well beyond the text.
  for (int i = 0; i < 120; ++i) {
    QTextCharFormat f;
    f.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
    const QString mot = QString("mot%1 ").arg(i);
    fin.insertText(mot, f);
    longue += mot;
  }
  // The letter fills the HTML part of a mail's related body, its pictures
  // beside it.
  TCourrierHtml mail("essai");
  TObjetMime& related = mail.PartieCorps();
  const int32_t avant = related.NombreParties();
  lettre.VersMhtml(related, true);
  // The HTML goes into part 0, which already exists, so the two pictures alone raise the count.
  // They sit at indexes avant and avant + 1.
  ASSERT_EQ(related.NombreParties(), avant + 2);
  const std::string& corps = related.Partie(0).Corps;
  const std::string ecrit = mail.Ecrire(nullptr, true);
  EXPECT_NE(ecrit.find("r&eacute;union"), std::string::npos) << ecrit;
  // Lines end with CR LF and none is longer than 998 characters; the text
  // reads back whole.
  size_t debut = 0;
  // p is the LF and debut the start of its line, so p - 1 - debut is the length without CR LF:
  // "ab" at the start of the body has p = 3 and length 2.
  for (size_t p = corps.find('\n'); p != std::string::npos; debut = p + 1, p = corps.find('\n', debut)) {
    ASSERT_GT(p, 0u);
    EXPECT_EQ(corps[p - 1], '\r');
    EXPECT_LE(p - 1 - debut, 998u);
  }
  QTextDocument relu;
  relu.setHtml(QString::fromStdString(corps));
  // Line breaks put into the HTML must fall where they read as white space, otherwise words would
  // be split or joined here. The last word's trailing space is left out of the comparison.
  EXPECT_TRUE(relu.toPlainText().contains(longue.trimmed())) << relu.toPlainText().toStdString();
  EXPECT_TRUE(corps.starts_with("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"));
  // Accents must be written as entities, which keeps the body in plain ASCII.
  for (char c : corps) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
  // Pictures are named after their part index: if avant were 1, they would be Image1 and Image2.
  // The cid: link and the Content-ID header must carry the same name, the header in angle
  // brackets, or the picture is not found.
  const std::string premiere = "Image" + std::to_string(avant), seconde2 = "Image" + std::to_string(avant + 1);
  EXPECT_NE(corps.find("cid:" + premiere), std::string::npos) << corps;
  EXPECT_NE(corps.find("cid:" + seconde2), std::string::npos) << corps;
  EXPECT_NE(corps.find("r&eacute;union"), std::string::npos);
  const TObjetMime& partie = related.Partie(avant);
  EXPECT_EQ(partie.Entetes[0].find("image/png") != std::string::npos, true) << partie.Entetes[0];
  EXPECT_NE(std::find(partie.Entetes.begin(), partie.Entetes.end(), "Content-Disposition: inline"), partie.Entetes.end());
  EXPECT_NE(std::find(partie.Entetes.begin(), partie.Entetes.end(), "Content-ID: <" + premiere + ">"),
            partie.Entetes.end());
  EXPECT_FALSE(partie.Corps.empty());
}

TEST(Courrier, ImpressionEnPdf) {
  TCourrierEssai lettre;
  TDocumentRtf d = Exemple();
  TBlocRtf page2;
  page2.Paragraphe.Paragraphe.SautDePageAvant = true;
  TFragmentRtf f;
  f.Texte = "Seconde page";
  page2.Paragraphe.Fragments.push_back(f);
  d.Blocs.push_back(page2);
  RemplirDocument(*lettre.Document(), d);
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dossier = std::filesystem::temp_directory_path() / ("vt_lettre_" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  const std::string pdf = (dossier / "lettre.pdf").string();
  {
    // The inner scope destroys the writer before the file is read, because the PDF is completed
    // when the writer closes.
    QPdfWriter ecrivain(QString::fromStdString(pdf));
    ASSERT_TRUE(lettre.Imprimer(ecrivain));
  }
  std::ifstream f2(pdf, std::ios::binary);
  std::string debut(5, '\0');
  f2.read(debut.data(), 5);
  EXPECT_EQ(debut, "%PDF-");
  // The page count is checked where pdfinfo is installed; elsewhere the signature alone is tested.
  // The shell returns grep's status, so 0 means that exactly two pages were reported.
  if (std::system("command -v pdfinfo > /dev/null 2>&1") == 0) {
    const std::string commande = "pdfinfo '" + pdf + "' | grep -q '^Pages: *2$'";
    EXPECT_EQ(std::system(commande.c_str()), 0);
    if (const QString pages = vt::essai::CheminCapture("lettre"); !pages.isEmpty())
      std::system(("pdftoppm -r 50 -png '" + pdf + "' '" + pages.toStdString() + "'").c_str());
  }
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace vt
