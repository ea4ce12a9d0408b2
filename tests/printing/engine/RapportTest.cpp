// A print run end to end: blocks laid out on pages, headers and footers,
// copies per sheet, page numbers, and the PDF written from the pages.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/Cibles.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// Prints one block per element, of the element's size, and records where.
class TImprimableEssai : public TImprimable {
 public:
  TImprimableEssai(TRapport& r, std::vector<QSize> elements) : TImprimable(r), elements_(std::move(elements)) {}
  std::vector<std::pair<int32_t, TRectImp>> places;  // page, rectangle
  std::vector<uint32_t> drapeaux;                    // per element, added to the block flags
  std::function<std::string(int32_t)> document;       // the document of a page
  bool rienAImprimer = false;
  bool paysage = false;

  void Debuter() override {
    TImprimable::Debuter();
    i_ = 0;
  }
  void DimensionnerBloc(bool, bool, QSize& taille, uint32_t& d) override {
    taille = i_ < elements_.size() ? elements_[i_] : QSize(10, 10);
    // The row keeps each block's full height: these blocks draw no lines.
    d = kBlocHauteurEntiere | (i_ < drapeaux.size() ? drapeaux[i_] : 0);
  }
  bool ImprimerBloc(TBlocImpression& bloc, bool) override {
    if (rienAImprimer) return false;
    places.push_back({Rapport().NombrePages(), bloc.Rect()});
    QPainter& p = PeintreDuBloc(bloc);
    AppliquerPolice(bloc);
    TDessinImp::DessinerBordures(p, bloc.Rect(), kBordCadre);
    EcrireTexteCellule(p, bloc.Rect(), ".", true, kAlignCentre, kAlignCentre,
                       QString("Bloc %1").arg(int(places.size())));
    return true;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= elements_.size(); }
  bool NomDocument(int32_t page, std::string& nom) override {
    nom = document ? document(page) : "";
    return true;
  }
  bool Orientation() override { return paysage; }

 private:
  std::vector<QSize> elements_;
  size_t i_ = 0;
};

// A run on an A4 image target at 100 dpi (827 x 1169 pixels in portrait),
// margins 1 cm (39 pixels), no header, no footer lines, no mark line.
struct EssaiRapport {
  TRapport rapport;
  TCibleRapportPDF cible{rapport, 100, 100};
  EssaiRapport() {
    cible.OptionsPDF().RenduImage.Format = 1;
    cible.OptionsPDF().DemanderFichier = false;
    auto& o = rapport.Options();
    o.Orientation = 0;
    o.Date = o.NumPage = o.NomEtablissement = o.NomBase = false;
    o.MarqueVisible = false;
    rapport.FixerCible(&cible, kCiblePDF);
  }
};

TEST(RapportImpression, ZoneDeLaPageSansEnteteNiPied) {
  EssaiRapport run;
  TImprimableEssai imp(run.rapport, {QSize(100, 100)});
  imp.Options().Gouttieres = TGouttieres(0, 0);
  run.rapport.Generer();
  ASSERT_EQ(run.rapport.NombrePages(), 1);
  QRect zone = run.rapport.Zone();
  EXPECT_EQ(zone.left(), 39);
  EXPECT_EQ(zone.top(), 39);  // no header band: the zone starts at the top margin
  EXPECT_EQ(run.rapport.HauteurPied(), std::max(11, 12));  // footer band 8 pt vs spacing 0.3 cm
  EXPECT_EQ(zone.height(), 1169 - 39 - 39 - run.rapport.HauteurPied());
  EXPECT_EQ(run.rapport.TaillePageDixiemesMm(), QSize(2100, 2969));
  // A page as a PNG image at the screen's resolution (here the device's).
  QImage png = QImage::fromData(run.rapport.PageEnPNG(1), "PNG");
  EXPECT_EQ(png.size(), QSize(827, 1169));
  EXPECT_TRUE(run.rapport.PageEnPNG(2).isEmpty());
  run.rapport.Liberer();
}

TEST(RapportImpression, BlocsEnLignesPuisEnPages) {
  EssaiRapport run;
  // Zone 749 x 1079 (less the footer); gutters 1 cm = 39 pixels.
  TImprimableEssai imp(run.rapport, {QSize(300, 400), QSize(300, 300), QSize(300, 400), QSize(700, 500),
                                     QSize(300, 300), QSize(2000, 2000)});
  run.rapport.Generer();
  ASSERT_EQ(imp.places.size(), 6u);
  const int32_t g = 39, x0 = 39, y0 = 39;
  EXPECT_EQ(imp.places[0], std::make_pair(1, TRectImp{x0, y0, x0 + 300, y0 + 400}));
  EXPECT_EQ(imp.places[1], std::make_pair(1, TRectImp{x0 + 300 + g, y0, x0 + 600 + g, y0 + 300}));
  // No room beside: a new row under the tallest block of the row.
  EXPECT_EQ(imp.places[2], std::make_pair(1, TRectImp{x0, y0 + 400 + g, x0 + 300, y0 + 800 + g}));
  // No room below: a new page.
  EXPECT_EQ(imp.places[3], std::make_pair(2, TRectImp{x0, y0, x0 + 700, y0 + 500}));
  EXPECT_EQ(imp.places[4].first, 2);
  // Larger than a page: the whole zone of a fresh page.
  EXPECT_EQ(imp.places[5].first, 3);
  EXPECT_EQ(imp.places[5].second.Gauche, x0);
  EXPECT_EQ(imp.places[5].second.Largeur(), run.rapport.Zone().width());
  EXPECT_EQ(run.rapport.NombrePages(), 3);
  EXPECT_EQ(run.cible.Documents().NombrePages(), 3);
  run.rapport.Liberer();
}

TEST(RapportImpression, RienAImprimerEtPageVideRetiree) {
  {
    EssaiRapport run;
    TImprimableEssai imp(run.rapport, {QSize(100, 100)});
    imp.rienAImprimer = true;
    EXPECT_THROW(run.rapport.Generer(), EExceptionImpressionAucuneDonnee);
    EXPECT_EQ(run.rapport.NombrePages(), 0);
    EXPECT_EQ(ConvertisseurUnitesCourant(), nullptr);
  }
  {
    // A block asking for a new page as the last element leaves no blank page.
    EssaiRapport run;
    TImprimableEssai imp(run.rapport, {QSize(100, 100), QSize(100, 100)});
    imp.drapeaux = {0, kBlocNouvellePage};
    run.rapport.Generer();
    EXPECT_EQ(run.rapport.NombrePages(), 2);
    run.rapport.Liberer();
  }
  {
    // A second block while one is held is a programming error.
    EssaiRapport run;
    TImprimableEssai imp(run.rapport, {});
    FixerConvertisseurUnitesCourant(run.cible.CreerConvertisseurUnites());
    run.rapport.Construire(true);
    TBlocImpression* b = run.rapport.ObtenirBloc(nullptr, QSize(10, 10), false);
    ASSERT_NE(b, nullptr);
    EXPECT_THROW(run.rapport.ObtenirBloc(nullptr, QSize(10, 10), false), EExceptionImpression);
    run.rapport.LibererBloc(b, true);
  }
}

TEST(RapportImpression, SourcesEtOrientation) {
  for (bool nouvellePage : {true, false}) {
    EssaiRapport run;
    TImprimableEssai imp(run.rapport, {QSize(100, 100)});
    for (int i = 0; i < 2; ++i) {
      auto s = std::make_unique<TSourceImprimable>();
      s->NouvellePage = nouvellePage;
      run.rapport.AjouterSource(std::move(s));
    }
    run.rapport.Generer();
    EXPECT_EQ(run.rapport.NombrePages(), nouvellePage ? 2 : 1) << nouvellePage;
    run.rapport.Liberer();
  }
  EssaiRapport run;
  TImprimableEssai a(run.rapport, {QSize(100, 100)});
  TImprimableEssai b(run.rapport, {QSize(100, 100)});
  b.paysage = true;
  run.rapport.Generer();
  ASSERT_EQ(run.rapport.NombrePages(), 2);
  // The landscape printable's page is wider than high, its zone computed again.
  EXPECT_GT(run.rapport.Zone().width(), run.rapport.Zone().height());
  EXPECT_EQ(run.cible.Documents().Tous().Pages()[1].Paysage, true);
  EXPECT_EQ(run.rapport.Options().Orientation, 0);  // given back at the end of the run
  run.rapport.Liberer();
}

TEST(RapportImpression, ExemplairesParFeuilleEtNumerosDePage) {
  EssaiRapport run;
  run.rapport.Options().ExemplairesParFeuille = 6;
  TImprimableEssai imp(run.rapport, {QSize(50, 50)});
  run.rapport.Generer();
  ASSERT_EQ(run.rapport.NombrePages(), 1);
  // The page is drawn in 2 x 3 cells of the sheet.
  run.rapport.LibererCanvas();
  QImage feuille(827, 1169, QImage::Format_RGB32);
  feuille.fill(Qt::white);
  QPainter p(&feuille);
  RejouerPage(p, *run.rapport.Page(1));
  p.end();
  vt::essai::GarderCapture(feuille, "veltaro-feuille-6.png");
  int cellules = 0;
  for (int c = 0; c < 2; ++c)
    for (int l = 0; l < 3; ++l) {
      int x = c * (827 / 2) + 39 / 2, y = l * (1169 / 3) + 39 / 3;
      if (qGray(feuille.pixel(x, y)) < 128) ++cellules;
    }
  EXPECT_EQ(cellules, 6);
  run.rapport.Liberer();

  // Page numbers restart with each document when asked.
  EssaiRapport numeros;
  numeros.cible.Options().UnDocumentParRessource = true;
  TImprimableEssai parPage(numeros.rapport, {QSize(700, 700), QSize(700, 700), QSize(700, 700)});
  parPage.document = [](int32_t page) { return page <= 2 ? "Dupont" : "Martin"; };
  numeros.rapport.Generer();
  ASSERT_EQ(numeros.cible.Documents().NombreDocuments(), 2);
  EXPECT_EQ(numeros.cible.Documents().DocumentParIndice(0)->Pages().size(), 2u);
  numeros.rapport.Liberer();
}

TEST(RapportImpression, PDFEcritSurLeDisqueOuDansUnFlux) {
  QTemporaryDir dossier;
  EssaiRapport run;
  run.rapport.Options().Titre = "Emplois du temps";
  run.rapport.Options().Date = run.rapport.Options().NumPage = true;
  run.rapport.Options().NomEtablissement = true;
  run.rapport.Options().TexteNomEtablissement = "Lycée Jean Moulin";
  run.rapport.Options().Pied = {"Pied de page"};
  run.rapport.Options().MarqueVisible = true;
  run.rapport.Options().NomProduit = "Veltaro";
  run.cible.OptionsPDF().Dossier = dossier.path().toStdString();
  TImprimableEssai imp(run.rapport, {QSize(300, 200), QSize(300, 200), QSize(700, 900)});
  EXPECT_TRUE(run.rapport.Executer());
  const QString fichier = dossier.path() + "/Emplois du temps.pdf";
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 1);  // nothing left beside it
  EXPECT_EQ(run.rapport.NombrePages(), 0);                            // the run ends freed
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (info.waitForFinished(20000)) {
    QString sortie = info.readAllStandardOutput();
    EXPECT_TRUE(sortie.contains(QRegularExpression("Pages:\\s+2"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QRegularExpression("Encrypted:\\s+no"))) << sortie.toStdString();
  }
  if (const QString pages = vt::essai::CheminCapture("veltaro-rapport"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", fichier, pages});

  // A PDF that may not be printed: every permission but printing.
  EssaiRapport protege;
  protege.cible.PDFImprimable = false;
  protege.rapport.Options().Titre = "Protégé";
  protege.cible.OptionsPDF().Dossier = dossier.path().toStdString();
  TImprimableEssai autre(protege.rapport, {QSize(300, 200)});
  EXPECT_TRUE(protege.rapport.Executer());
  const QString fichierProtege = dossier.path() + "/Protégé.pdf";  // the title's letters kept
  ASSERT_TRUE(QFile::exists(fichierProtege)) << QDir(dossier.path()).entryList().join(",").toStdString();
  QProcess chiffre;
  chiffre.start("qpdf", {"--show-encryption", fichierProtege});
  if (chiffre.waitForFinished(20000)) {
    QString sortie = chiffre.readAllStandardOutput();
    EXPECT_TRUE(sortie.contains("print low resolution: not allowed")) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("extract for any purpose: allowed")) << sortie.toStdString();
  }

  // Into a stream: no file is left anywhere.
  EssaiRapport flux;
  TImprimableEssai troisieme(flux.rapport, {QSize(300, 200)});
  flux.rapport.Generer();
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  EXPECT_TRUE(flux.cible.EcrireDocument(flux.cible.Documents().Tous(), &tampon));
  EXPECT_TRUE(octets.startsWith("%PDF"));
  flux.rapport.Liberer();
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 2);
}

TEST(RapportImpression, PDFImpossibleAEcrireDitPourquoi) {
  std::vector<std::string> titres;
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string&, const std::string& titre, bool, int32_t, int32_t,
                                               int32_t, TObject*, uint32_t, uint8_t) {
    titres.push_back(titre);
    return BD_ReponseOK;
  });
  EssaiRapport run;
  run.rapport.Options().Titre = "/dossier/qui/n/existe/pas/sortie";
  TImprimableEssai imp(run.rapport, {QSize(300, 200)});
  EXPECT_FALSE(run.rapport.Executer()) << "a file not written is not a print done";
  ASSERT_EQ(titres.size(), 1u);
  EXPECT_NE(titres[0].find("\"sortie.pdf\""), std::string::npos) << titres[0];
  InstallerBoiteDeDialogue(ancienne);
}

TEST(RapportImpression, DossierEtFichierChoisis) {
  QTemporaryDir racine;
  std::string dossier = (racine.path() + "/nouveau/PDF").toStdString();
  std::string nom = "3A/B?";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [](std::string&, const std::string&, const std::string&, const std::string&, bool) { return false; });
  // Refused: the folder made for the dialog goes again.
  EXPECT_FALSE(TPDFQuarlo::ChoisirFichierPDF(dossier, nom, true));
  EXPECT_EQ(nom, "3AB");
  EXPECT_FALSE(QDir(racine.path() + "/nouveau/PDF").exists());
  std::string choisi = (racine.path() + "/ailleurs.pdf").toStdString();
  TPDFQuarlo::InstallerDialogueEnregistrer([&](std::string& f, const std::string&, const std::string&,
                                               const std::string&, bool) {
    f = choisi;
    return true;
  });
  dossier = racine.path().toStdString();
  nom = "x";
  EXPECT_TRUE(TPDFQuarlo::ChoisirFichierPDF(dossier, nom, true));
  EXPECT_EQ(dossier, racine.path().toStdString());
  EXPECT_EQ(nom, (racine.path() + "/ailleurs").toStdString());
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
}

// The first export of a run has no folder yet: the dialog opens in the
// default folder, and no empty name is given to the folder making (which
// warned "QDir::mkpath: Empty or null file name" on standard error).
TEST(RapportImpression, SansDossierLeDossierParDefaut) {
  static std::vector<std::string> avertissements;
  avertissements.clear();
  const QtMessageHandler precedent = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { avertissements.push_back(m.toStdString()); });
  std::string initial;
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string&, const std::string&, const std::string&, const std::string& d, bool) {
        initial = d;
        return false;
      });
  std::string dossier, nom = "Taux";
  EXPECT_FALSE(TPDFQuarlo::ChoisirFichierPDF(dossier, nom, true));
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  qInstallMessageHandler(precedent);
  EXPECT_EQ(initial, TPDFQuarlo::DossierPDFParDefaut() + "/");
  EXPECT_TRUE(avertissements.empty()) << avertissements.front();
  EXPECT_TRUE(dossier.empty());  // refused: no folder kept
}

TEST(RapportImpression, ListeDesCiblesEtOptions) {
  TRapport rapport;
  TListeCibleRapport liste;
  liste.FixerCible(std::make_unique<TCibleRapportPDF>(rapport, 100, 100), kCiblePDF);
  EXPECT_EQ(liste.Cible(0), nullptr);
  EXPECT_EQ(liste.Cible(5), nullptr);
  ASSERT_NE(liste.Cible(kCiblePDF), nullptr);
  EXPECT_EQ(TListeCibleRapport::CleOptions(kCiblePDF), "OptionsCiblePDF");
  static_cast<TCibleRapportPDF*>(liste.Cible(kCiblePDF))->OptionsPDF().OuvertureDossier = true;
  TProprietes p;
  liste.SauverOptions(p);
  EXPECT_TRUE(p.LireBoolean("OptionsCiblePDF.OuvertureDossier", false));
  TListeCibleRapport autre;
  autre.FixerCible(std::make_unique<TCibleRapportPDF>(rapport, 100, 100), kCiblePDF);
  autre.ChargerOptions(p);
  EXPECT_TRUE(static_cast<TCibleRapportPDF*>(autre.Cible(kCiblePDF))->OptionsPDF().OuvertureDossier);

  TImprimableEssai imp(rapport, {});
  TProprietes q;
  EXPECT_TRUE(rapport.SauverOptions(q));
  EXPECT_TRUE(q.Existe("OptionsRapport.Orientation"));
  // Each printable writes its options in a sub-set of its own.
  EXPECT_TRUE(q.Existe("Imprimable1.OptionsImprimable.Police.Nom"));
  EXPECT_FALSE(q.Existe("Imprimable1.Police.Nom"));
  imp.Options().Police.Nom = "Autre";
  EXPECT_TRUE(rapport.ChargerOptions(q));
  EXPECT_NE(imp.Options().Police.Nom, "Autre");
  // A set saved by earlier versions, the options straight in the printable's
  // sub-set, is still read.
  TProprietes ancien;
  auto* ancienRapport = new TProprietes();
  rapport.Options().Sauver(*ancienRapport);
  ancien.DefinirValeur("OptionsRapport", ValeurPropDepuisProprietes(ancienRapport));
  auto* ancienImprimable = new TProprietes();
  imp.Options().Police.Nom = "Ancienne";
  imp.Options().Sauver(*ancienImprimable);
  ancien.DefinirValeur("Imprimable1", ValeurPropDepuisProprietes(ancienImprimable));
  imp.Options().Police.Nom = "Autre";
  EXPECT_TRUE(rapport.ChargerOptions(ancien));
  EXPECT_EQ(imp.Options().Police.Nom, "Ancienne");
  TProprietes vide;
  EXPECT_THROW(rapport.ChargerOptions(vide), EExceptionProprieteInexistante);
}

}  // namespace
}  // namespace vt
