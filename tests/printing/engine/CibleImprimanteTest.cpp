// The printer target over Qt's printer writing PDF files: one job per
// document, the alert beyond the limit, papers and the user's settings.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/CibleImprimante.h"

namespace vt {
namespace {

class TPages : public TImprimable {
 public:
  TPages(TRapport& r, int32_t n, std::function<std::string(int32_t)> document = {})
      : TImprimable(r), n_(n), document_(std::move(document)) {}
  void Debuter() override {
    TImprimable::Debuter();
    i_ = 0;
  }
  void DimensionnerBloc(bool, bool, QSize& taille, uint32_t& d) override {
    taille = Rapport().TailleBloc(1, 1, nullptr);  // one page each
    d = kBlocHauteurEntiere;
  }
  bool ImprimerBloc(TBlocImpression& bloc, bool) override {
    TDessinImp::DessinerBordures(PeintreDuBloc(bloc), bloc.Rect(), kBordCadre);
    return true;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= n_; }
  bool NomDocument(int32_t page, std::string& nom) override {
    nom = document_ ? document_(page) : "";
    return true;
  }

 private:
  int32_t n_, i_ = 0;
  std::function<std::string(int32_t)> document_;
};

struct Imprimante {
  QTemporaryDir dossier;
  QPrinter printer{QPrinter::ScreenResolution};
  TRapport rapport;
  TCibleRapportImprimante cible{rapport, &printer};
  std::vector<std::string> travaux;
  Imprimante() {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    rapport.Options().Orientation = 0;
    rapport.Options().Titre = "Edt";
    rapport.FixerCible(&cible, 1);
    cible.AvantTravail = [this](QPrinter& p, const std::string& titre) {
      travaux.push_back(titre);
      p.setOutputFileName(dossier.path() + "/" + QString::number(travaux.size()) + ".pdf");
    };
  }
  int PagesDuFichier(int n) {
    QProcess info;
    info.start("pdfinfo", {dossier.path() + "/" + QString::number(n) + ".pdf"});
    if (!info.waitForFinished(20000)) return -1;
    auto m = QRegularExpression("Pages:\\s+(\\d+)").match(info.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
};

TEST(CibleImprimante, UnTravailParDocumentOuUnSeul) {
  {
    Imprimante i;
    TPages pages(i.rapport, 3, [](int32_t p) { return p == 1 ? "Dupont" : "Martin: 2A"; });
    i.cible.Options().UnDocumentParRessource = true;
    EXPECT_TRUE(i.rapport.Executer());
    EXPECT_EQ(i.travaux, (std::vector<std::string>{"EdtDupont", "EdtMartin 2A"}));
    EXPECT_EQ(i.PagesDuFichier(1), 1);
    EXPECT_EQ(i.PagesDuFichier(2), 2);
    EXPECT_EQ(i.rapport.NombrePages(), 0);
  }
  {
    // One job within the range asked.
    Imprimante i;
    TPages pages(i.rapport, 4);
    i.rapport.Preparer();
    i.rapport.FixerPlagePages(2, 3);
    EXPECT_TRUE(i.rapport.Executer());
    EXPECT_EQ(i.travaux.size(), 1u);
    EXPECT_EQ(i.PagesDuFichier(1), 2);
  }
}

TEST(CibleImprimante, PageAuxDimensionsDeLaFeuille) {
  // At the printer's own resolution, a page framed at its zone's edges keeps
  // its size on the sheet: the frame's right side is on the page.
  Imprimante i;
  i.printer.setResolution(600);
  TPages pages(i.rapport, 1);
  EXPECT_TRUE(i.rapport.Executer());
  const QString png = i.dossier.path() + "/page";
  QProcess::execute("pdftoppm", {"-png", "-r", "30", "-singlefile", i.dossier.path() + "/1.pdf", png});
  const QImage page(png + ".png");
  if (!page.isNull()) {
    // The frame's lines are thinner than a pixel at this rendering: any ink
    // counts. A page drawn too large leaves its right side off the sheet, too
    // small leaves the right quarter blank; either way no vertical line runs
    // down that quarter, and the last inked column falls short of the edge.
    int32_t encre = 0, derniere = -1;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 250) {
          if (x >= page.width() * 3 / 4) ++encre;
          derniere = std::max(derniere, x);
        }
    EXPECT_GT(encre, page.height() / 2);
    EXPECT_GE(derniere, page.width() * 9 / 10);
  }
}

TEST(CibleImprimante, AlerteAuDelaDeLaLimiteEtReglagesRendus) {
  std::vector<std::string> questions;
  int32_t reponse = 7;
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                               int32_t, TObject*, uint32_t, uint8_t) {
    questions.push_back(texte);
    return reponse;
  });
  for (int32_t pagesImprimees : {10, 11}) {
    Imprimante i;
    i.cible.Options().DeclencherAlerte = true;
    i.cible.Options().LimiteAlerte = 10;
    i.cible.OptionsImprimante().Copies = 3;
    i.printer.setCopyCount(1);
    TPages pages(i.rapport, pagesImprimees);
    questions.clear();
    if (pagesImprimees == 10) {
      EXPECT_TRUE(i.rapport.Executer());
      EXPECT_TRUE(questions.empty());
    } else {
      EXPECT_THROW(i.rapport.Executer(), EExceptionImpressionInterruption);
      ASSERT_EQ(questions.size(), 1u);
      EXPECT_NE(questions[0].find("11 pages"), std::string::npos);
      EXPECT_TRUE(i.travaux.empty());
    }
    // The user's printer settings come back after the run, however it ended.
    EXPECT_EQ(i.printer.copyCount(), 1);
  }
  InstallerBoiteDeDialogue(ancienne);
}

TEST(CibleImprimante, FormatDePapierVerifie) {
  TRapport rapport;
  QPrinter printer(QPrinter::ScreenResolution);
  TCibleRapportImprimante cible(rapport, &printer);
  auto& o = cible.OptionsImprimante();
  struct Cas {
    std::vector<std::pair<std::string, int16_t>> papiers;
    int16_t avant, apres;
  };
  for (const Cas& k : std::vector<Cas>{{{{"A3", 8}, {"A4", 9}}, 8, 8},
                                       {{{"A3", 8}, {"A4", 9}}, 70, 9},
                                       {{{"Letter", 1}, {"A3", 8}}, 70, 1},
                                       {{}, 70, 70}}) {
    o.Papiers = k.papiers;
    o.FormatPapier = k.avant;
    cible.VerifierFormatPapier();
    EXPECT_EQ(o.FormatPapier, k.apres) << k.avant;
  }
  // Reading the settings fills the papers, sorted by name, and keeps a listed code.
  cible.LireReglages();
  EXPECT_FALSE(o.Papiers.empty());
  EXPECT_TRUE(std::is_sorted(o.Papiers.begin(), o.Papiers.end()));
  EXPECT_GT(rapport.TaillePageDixiemesMm().width(), 0);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(CibleImprimante, CibleDeCourrier) {
  TRapport rapport;
  QPrinter printer(QPrinter::ScreenResolution);
  TCibleRapportMailImprimante cible(rapport, &printer);
  EXPECT_THROW(cible.OptionsImprimante(), EExceptionImpression);
  TOptionsCibleImprimante imprimante;
  cible.FixerOptionsImprimante(&imprimante);
  EXPECT_EQ(&cible.OptionsImprimante(), &imprimante);
  // Its saved options are the mail's.
  cible.OptionsEmail().TypeDocument = 2;
  TProprietes p;
  cible.SauverOptions(p);
  EXPECT_EQ(p.LireInteger("TypeDocument", 0), 2);
  EXPECT_FALSE(p.Existe("CopiesTriees"));
}

}  // namespace
}  // namespace vt
