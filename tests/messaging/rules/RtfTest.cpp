#include "messaging/rules/Rtf.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace vt {
namespace {

TDocumentRtf Lu(std::string_view rtf) {
  TDocumentRtf d;
  EXPECT_TRUE(LireRtf(rtf, d)) << rtf;
  return d;
}

TEST(Rtf, FixturesEcritesALaMain) {
  struct Cas {
    const char* rtf;
    const char* texte;
  } cas[] = {
      {R"({\rtf1\ansi Bonjour\par le monde\par})", "Bonjour\nle monde\n"},
      // Windows-1252 escapes, Unicode with its fallback skipped, symbols.
      {R"({\rtf1\ansi\uc1 \'e9t\'e9 \u8364? \u-3966?\~\emdash\par})", "été € \uF082\u00A0—\n"},
      // A fallback of two characters with \uc2; a surrogate pair.
      {R"({\rtf1\ansi\uc2\u233\'65\'65 \uc1\u-10179?\u-8704?\par})", "é 😀\n"},
      // Unknown destinations, ignorable ones, field instructions are skipped;
      // the field's result is kept.
      {R"({\rtf1{\*\inconnu x}{\info{\title T}}{\stylesheet{\s0 Normal;}}A{\field{\*\fldinst PAGE}{\fldrslt 3}}\par})",
       "A3\n"},
      // Escaped braces and backslash; tab and line break.
      {R"({\rtf1 \{a\}\\\tab b\line c\par})", "{a}\\\tb\u2028c\n"},
      // A last paragraph without \par.
      {R"({\rtf1 un\par deux})", "un\ndeux\n"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Lu(c.rtf).Texte(), c.texte) << c.rtf;
}

TEST(Rtf, AttributsLus) {
  const TDocumentRtf d = Lu(
      R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
      R"(\paperw12240\paperh15840\margl1800\margr1700\margt1440\margb1000)"
      R"(\pard\qc\li567\ri283\fi-200\sb120\sa240\tqr\tx5000\tx6000 )"
      R"({\f0\fs28\b\i\ul\cf1\cb2 Gros}{\plain normal}\par})");
  EXPECT_EQ(d.LargeurPage, 12240);
  EXPECT_EQ(d.HauteurPage, 15840);
  EXPECT_EQ(d.MargeGauche, 1800);
  EXPECT_EQ(d.MargeDroite, 1700);
  EXPECT_EQ(d.MargeHaut, 1440);
  EXPECT_EQ(d.MargeBas, 1000);
  ASSERT_EQ(d.Blocs.size(), 1u);
  const TParagrapheRtf& p = d.Blocs[0].Paragraphe;
  EXPECT_EQ(p.Paragraphe.Alignement, 1);
  EXPECT_EQ(p.Paragraphe.RetraitGauche, 567);
  EXPECT_EQ(p.Paragraphe.RetraitDroit, 283);
  EXPECT_EQ(p.Paragraphe.RetraitPremiereLigne, -200);
  EXPECT_EQ(p.Paragraphe.EspaceAvant, 120);
  EXPECT_EQ(p.Paragraphe.EspaceApres, 240);
  EXPECT_EQ(p.Paragraphe.Tabulations, (std::vector<TTabulationRtf>{{5000, 2}, {6000, 0}}));
  ASSERT_EQ(p.Fragments.size(), 2u);
  const TAttributsCaractereRtf& g = p.Fragments[0].Caractere;
  EXPECT_EQ(g.Police, "Times New Roman");
  EXPECT_EQ(g.Taille, 14);
  EXPECT_TRUE(g.Gras && g.Italique && g.Souligne);
  EXPECT_EQ(g.Couleur, 0xFF0000u);
  EXPECT_EQ(g.Fond, 0x0000FFu);
  // \plain: the default font of \deff, 12 points.
  const TAttributsCaractereRtf& n = p.Fragments[1].Caractere;
  EXPECT_EQ(n.Police, "Arial");
  EXPECT_EQ(n.Taille, 10);
  EXPECT_FALSE(n.Gras);
  EXPECT_EQ(n.Couleur, CouleurRtfAucune);
}

TEST(Rtf, TableauEtImageLus) {
  const TDocumentRtf d = Lu(
      R"({\rtf1 avant\par\trowd\cellx2000\cellx4000\pard\intbl a\cell b1\par b2\cell\row)"
      R"(\trowd\cellx2000\cellx4000\pard\intbl c\cell d\cell\row\pard apr\'e8s)"
      R"({\*\shppict{\pict\pngblip\picwgoal567\pichgoal283\picscalex200 89504e47}}{\nonshppict{\pict\wmetafile8 0102}})"
      R"({\pict\wmetafile8 0102}\par})");
  ASSERT_EQ(d.Blocs.size(), 3u);
  ASSERT_TRUE(d.Blocs[1].Tableau);
  const TTableauRtf& t = *d.Blocs[1].Tableau;
  ASSERT_EQ(t.Lignes.size(), 2u);
  EXPECT_EQ(t.Lignes[0].BordsDroits, (std::vector<int32_t>{2000, 4000}));
  ASSERT_EQ(t.Lignes[0].Cellules.size(), 2u);
  EXPECT_EQ(t.Lignes[0].Cellules[1].size(), 2u);
  EXPECT_EQ(t.Lignes[0].Cellules[1][1].Texte(), "b2");
  EXPECT_EQ(t.Lignes[1].Cellules[0][0].Texte(), "c");
  const TParagrapheRtf& apres = d.Blocs[2].Paragraphe;
  EXPECT_EQ(apres.Texte(), "après");
  // The PNG is kept; the metafiles (a kind not shown) are not.
  ASSERT_EQ(apres.Fragments.size(), 2u);
  ASSERT_TRUE(apres.Fragments[1].Image);
  EXPECT_EQ(apres.Fragments[1].Image->Format, "png");
  EXPECT_EQ(apres.Fragments[1].Image->Octets, "\x89PNG");
  EXPECT_EQ(apres.Fragments[1].Image->Largeur, 1134);
  EXPECT_EQ(apres.Fragments[1].Image->Hauteur, 283);
}

TEST(Rtf, FluxRefusesSansToucherLeDocument) {
  std::string profond = "{\\rtf1 ";
  for (int i = 0; i < 200; ++i) profond += "{";
  for (int i = 0; i < 200; ++i) profond += "}";
  profond += "}";
  const std::string refus[] = {
      "",
      "du texte",
      R"({\rtf1 ouvert)",
      R"({\rtf1 a}})",
      R"({\rtf1 \'zz})",
      R"({\rtf1 \'e)",
      R"({\rtf1 {\pict\pngblip 123}})",      // odd hex digits
      R"({\rtf1 {\pict\pngblip\bin99 ab}})",  // more binary than bytes
      R"({\rtf1 \fs12345678901})",           // parameter too long
      R"({\rtf1 \)",
      "{\\rtf1 \\" + std::string(40, 'a') + " x}",
      profond,
  };
  for (const std::string& r : refus) {
    TDocumentRtf d;
    d.MargeGauche = 7;
    d.Blocs.resize(1);
    EXPECT_FALSE(LireRtf(r, d)) << r;
    EXPECT_EQ(d.MargeGauche, 7);
    EXPECT_EQ(d.Blocs.size(), 1u);
  }
  // Images beyond their bound fail the read.
  TLimitesLectureRtf petit;
  petit.OctetsImages = 2;
  TDocumentRtf d;
  EXPECT_FALSE(LireRtf(R"({\rtf1 {\pict\pngblip\bin3 abc}})", d, petit));
}

TEST(Rtf, LettreDUnTraitementDeTexte) {
  std::ifstream f(VT_DONNEES_MESSAGERIE "/lettre_traitement_de_texte.rtf", std::ios::binary);
  ASSERT_TRUE(f);
  std::stringstream octets;
  octets << f.rdbuf();
  const TDocumentRtf d = Lu(octets.str());
  const std::string texte = d.Texte();
  EXPECT_NE(texte.find("Convocation à la réunion de l’équipe — 15 €\nMadame, Monsieur,\n"), std::string::npos)
      << texte;
  // Style sheet, list tags and the writer's own destinations are not text.
  EXPECT_EQ(texte.find("Heading"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("attach"), std::string::npos) << texte;
  const TTableauRtf* tableau = nullptr;
  const TFragmentRtf *rouge = nullptr, *souligne = nullptr, *image = nullptr;
  for (const TBlocRtf& b : d.Blocs) {
    if (b.Tableau) tableau = &*b.Tableau;
    for (const TFragmentRtf& f : b.Paragraphe.Fragments) {
      if (f.Texte == "Texte rouge") rouge = &f;
      if (f.Texte == "souligné") souligne = &f;
      if (f.Image) image = &f;
    }
    if (b.Paragraphe.Texte().starts_with("Convocation")) {
      EXPECT_EQ(b.Paragraphe.Paragraphe.Alignement, 1);
      EXPECT_TRUE(b.Paragraphe.Fragments[0].Caractere.Gras);
      EXPECT_EQ(b.Paragraphe.Fragments[0].Caractere.Police, "Liberation Serif");
      EXPECT_EQ(b.Paragraphe.Fragments[0].Caractere.Taille, 12);
    }
  }
  ASSERT_TRUE(tableau);
  ASSERT_EQ(tableau->Lignes.size(), 2u);
  EXPECT_EQ(tableau->Lignes[1].BordsDroits, (std::vector<int32_t>{4530, 9025}));
  ASSERT_EQ(tableau->Lignes[1].Cellules.size(), 2u);
  EXPECT_EQ(tableau->Lignes[1].Cellules[0][0].Texte(), "Lundi");
  EXPECT_EQ(tableau->Lignes[1].Cellules[1][0].Texte(), "B12");
  ASSERT_TRUE(rouge && souligne && image);
  EXPECT_EQ(rouge->Caractere.Couleur, 0xFF0000u);
  EXPECT_TRUE(souligne->Caractere.Souligne);
  EXPECT_EQ(image->Image->Format, "png");
  EXPECT_TRUE(image->Image->Octets.starts_with("\x89PNG"));
  EXPECT_EQ(image->Image->Largeur, 159 * 399 / 100);
  // What we write of it reads back the same.
  TDocumentRtf relu;
  ASSERT_TRUE(LireRtf(EcrireRtf(d), relu));
  EXPECT_EQ(relu, d);
}

TDocumentRtf DocumentComplet() {
  TDocumentRtf d;
  d.MargeGauche = 1500;
  d.HauteurPage = 16000;
  TBlocRtf b;
  b.Paragraphe.Paragraphe.Alignement = 3;
  b.Paragraphe.Paragraphe.RetraitGauche = 100;
  b.Paragraphe.Paragraphe.Tabulations = {{6192, 0}, {8000, 2}};
  TFragmentRtf f;
  f.Texte = "Éléphant {x} \\ € 😀\ttab\u2028ligne";
  f.Caractere.Police = "Times New Roman";
  f.Caractere.Taille = 11.5;
  f.Caractere.Gras = true;
  f.Caractere.Couleur = 0x123456;
  b.Paragraphe.Fragments.push_back(f);
  TFragmentRtf image;
  image.Image = TImageRtf{"jpeg", std::string("\xFF\xD8\x00\x01", 4), 567, 0};
  b.Paragraphe.Fragments.push_back(image);
  d.Blocs.push_back(b);
  TBlocRtf t;
  t.Tableau.emplace();
  TLigneTableauRtf l;
  l.BordsDroits = {1000, 3000};
  TParagrapheRtf c1, c2a, c2b;
  TFragmentRtf fc;
  fc.Texte = "c1";
  c1.Fragments.push_back(fc);
  fc.Texte = "c2a";
  c2a.Fragments.push_back(fc);
  fc.Texte = "c2b";
  fc.Caractere.Italique = true;
  c2b.Fragments.push_back(fc);
  l.Cellules = {{c1}, {c2a, c2b}};
  t.Tableau->Lignes = {l, l};
  d.Blocs.push_back(t);
  TBlocRtf fin;
  fin.Paragraphe.Paragraphe.SautDePageAvant = true;
  TFragmentRtf ff;
  ff.Texte = "fin";
  fin.Paragraphe.Fragments.push_back(ff);
  d.Blocs.push_back(fin);
  return d;
}

TEST(Rtf, AllerRetour) {
  const TDocumentRtf d = DocumentComplet();
  const std::string rtf = EcrireRtf(d);
  // Seven-bit text only: everything else is escaped.
  for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  TDocumentRtf relu;
  ASSERT_TRUE(LireRtf(rtf, relu)) << rtf;
  EXPECT_EQ(relu, d) << rtf;
  EXPECT_EQ(EcrireRtf(relu), rtf);
}

std::string Executer(const std::string& commande) {
  std::string sortie;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(commande.c_str(), "r"), pclose);
  if (!p) return sortie;
  std::array<char, 4096> tampon;
  size_t n;
  while ((n = fread(tampon.data(), 1, tampon.size(), p.get())) > 0) sortie.append(tampon.data(), n);
  return sortie;
}

TEST(Rtf, EcritLisibleParUnAutreLecteur) {
  if (std::system("command -v unrtf > /dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf absent (tools/setup)";
  // The reader writes the document's pictures into the folder it runs in:
  // a folder of the test's own, removed after it.
  const auto dossier = std::filesystem::temp_directory_path() / ("vt_rtf_" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  const auto chemin = dossier / "lettre.rtf";
  {
    std::ofstream f(chemin, std::ios::binary);
    f << EcrireRtf(DocumentComplet());
  }
  const std::string html = Executer("cd '" + dossier.string() + "' && unrtf --html lettre.rtf 2>/dev/null");
  std::filesystem::remove_all(dossier);
  EXPECT_NE(html.find("&Eacute;l&eacute;phant {x} \\ &euro;"), std::string::npos) << html;
  EXPECT_NE(html.find("Times New Roman"), std::string::npos) << html;
  EXPECT_NE(html.find("<b>"), std::string::npos) << html;
  EXPECT_NE(html.find("c2b"), std::string::npos) << html;
  EXPECT_NE(html.find("fin"), std::string::npos) << html;
}

}  // namespace
}  // namespace vt
