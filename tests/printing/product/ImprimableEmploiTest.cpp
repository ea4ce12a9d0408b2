// The timetable printable: teachers' timetables written to PDF (one file,
// then one per teacher), document names by resource, the title's level, the
// tables under a grid, the comment line, the availability marks and the
// fonts derived from the main font.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "foundation/calendar/Dates.h"
#include "printing/Cibles.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

// pdfinfo's page count of a file, -1 when the tool is missing.
int32_t PagesPDF(const QString& fichier) {
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (!info.waitForFinished(20000) || info.exitStatus() != QProcess::NormalExit) return -1;
  const QRegularExpressionMatch m =
      QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(info.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int32_t VerifierPDF(const QString& fichier) {
  QProcess verif;
  verif.start("qpdf", {"--check", fichier});
  if (!verif.waitForFinished(20000)) return -1;
  return verif.exitCode();
}

class ImpressionEmplois : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
    // Week 1 starts on Monday 7 September 2026.
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    DefinirGrille(20, 10);
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) profs.push_back(Afficher(Creer(G::Professeur, nom)));
    salle = Salle("B12");
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("MATHEMATIQUES");
    m.Couleur = 0x80C0FF;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, maths));
    // Two courses a day for DUPONT and MARTIN, PETIT on Wednesdays only.
    for (uint32_t jour = 0; jour < 5; ++jour) {
      CoursPlace(jour * 20 + 2, {profs[0], salle});
      CoursPlace(jour * 20 + 8, {profs[1], salle});
    }
    CoursPlace(2 * 20 + 12, {profs[2]});
  }
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InstallerLecteurCoursMatierePerso({});
    InitialiserGrille();
    BaseRelations::TearDown();
  }
  uint32_t Afficher(uint32_t r) {
    if (!ExisteRelationEntreRessources(r, r)) Lier(r, r);
    EXPECT_TRUE(ExisteRelationEntreRessources(r, r));  // positions the link
    entree[r] = XiArticleCourant(XiRelationRessources);
    return r;
  }
  uint32_t Position(uint32_t r) { return XiRangArticle(XiRelationRessources, entree[r], IRR_Tri); }
  void CoursPlace(uint32_t place, std::vector<uint32_t> ressources) {
    const uint32_t n = Cours(Sem(1, 30), Sem(1, 30), TypeEtatCours::Pose, false, place);
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.duree = 3;
    c.matiere = maths;
    ASSERT_FALSE(Cours()->ModifierArticle(n, &c));
    for (uint32_t r : ressources) Relation(n, r, Sem(1, 30));
  }

  // A run of the teachers' timetables to PDF files in the folder.
  struct Impression {
    TRapport rapport;
    TCibleRapportPDF cible{rapport, 150, 150};
    TImprimableEmploi* emploi = nullptr;
    std::unique_ptr<TImprimableEmploi> garde;
  };
  std::unique_ptr<Impression> Preparer(const std::vector<uint32_t>& ressources, const QString& dossier) {
    auto i = std::make_unique<Impression>();
    i->cible.OptionsPDF().DemanderFichier = false;
    i->cible.OptionsPDF().RenduImage.Format = 1;
    i->cible.OptionsPDF().Dossier = dossier.toStdString();
    auto& ro = i->rapport.Options();
    ro.Orientation = 1;
    ro.Titre = "Emplois du temps";
    ro.Date = ro.NumPage = ro.NomEtablissement = ro.NomBase = false;
    ro.MarqueVisible = false;
    i->rapport.FixerCible(&i->cible, kCiblePDF);
    auto source = std::make_unique<TRessourcesGrilles>(kGenreImpProfesseur);
    TTableauIndices positions;
    for (uint32_t r : ressources) positions.AjouterFin(Position(r));
    source->FixerRessources(positions);
    i->garde = std::make_unique<TImprimableEmploi>(i->rapport, std::move(source));
    i->emploi = i->garde.get();
    auto& o = i->emploi->OptionsEmploi();
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
    o.NbGrillesMaxParPage = 1;
    o.FixerDomaine(D::Plage(1, 4));
    o.Titre.AvecReglette = true;
    o.Titre.AvecDateSurReglette = true;
    o.Titre.AvecSemaineSurReglette = true;
    o.Titre.TexteTitre = "Emploi du temps";
    i->emploi->FixerCommentaire("Semestre 1");
    return i;
  }

  TJoursOuvres ouvres_{JoursLundiASamedi};
  std::map<uint32_t, uint32_t> entree;
  std::vector<uint32_t> profs;
  uint32_t salle = 0, maths = 0;
};

TEST_F(ImpressionEmplois, TeachersTimetablesAsOnePDFThenOnePerTeacher) {
  QTemporaryDir dossier;
  {
    auto i = Preparer(profs, dossier.path());
    ASSERT_TRUE(i->rapport.Executer());
    const QString fichier = dossier.path() + "/Emplois du temps.pdf";
    ASSERT_TRUE(QFile::exists(fichier));
    const int32_t pages = PagesPDF(fichier);
    if (pages >= 0) {
      EXPECT_EQ(pages, 3);
    }
    const int32_t verif = VerifierPDF(fichier);
    if (verif >= 0) {
      EXPECT_EQ(verif, 0);
    }
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, "/tmp/veltaro-emploi"});
    const QImage page("/tmp/veltaro-emploi-1.png");
    if (!page.isNull()) {
      // The ruler's printed weeks are filled light yellow (255, 255, 204).
      int32_t jaunes = 0;
      for (int y = 0; y < page.height() / 4; ++y)
        for (int x = 0; x < page.width(); ++x) {
          const QRgb c = page.pixel(x, y);
          jaunes += qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 180 && qBlue(c) < 225;
        }
      EXPECT_GT(jaunes, 20);
    }
  }
  {
    auto i = Preparer(profs, dossier.path());
    i->cible.OptionsPDF().UnDocumentParRessource = true;
    ASSERT_TRUE(i->rapport.Executer());
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) {
      const QStringList trouves = QDir(dossier.path()).entryList({QString("*%1*.pdf").arg(nom)});
      ASSERT_EQ(trouves.size(), 1) << nom;
      const int32_t pages = PagesPDF(dossier.path() + "/" + trouves[0]);
      if (pages >= 0) {
        EXPECT_EQ(pages, 1) << nom;
      }
    }
  }
}

TEST_F(ImpressionEmplois, DocumentNamesFollowTheResourceOfEachPage) {
  QTemporaryDir dossier;
  auto i = Preparer({profs[0], profs[1]}, dossier.path());
  i->rapport.Generer();
  ASSERT_EQ(i->rapport.NombrePages(), 2);
  std::string nom;
  EXPECT_TRUE(i->emploi->NomDocument(1, nom));
  EXPECT_NE(nom.find("DUPONT"), std::string::npos);
  EXPECT_TRUE(i->emploi->NomDocument(2, nom));
  EXPECT_NE(nom.find("MARTIN"), std::string::npos);
  EXPECT_FALSE(i->emploi->NomDocument(3, nom)) << "a page after the last belongs to MARTIN";
  EXPECT_NE(nom.find("MARTIN"), std::string::npos);
}

TEST_F(ImpressionEmplois, TitleLevelTablesCommentMarksAndFonts) {
  QTemporaryDir dossier;
  auto i = Preparer({profs[0]}, dossier.path());
  TImprimableEmploi& e = *i->emploi;
  auto& o = e.OptionsEmploi();
  // The title falls back to the shortest level, then is cut.
  o.Titre.TexteTitre = "Emploi du temps <Période>";
  o.Titre.RecenserBalises();
  e.Sources().Initialiser(o);
  QImage image(400, 400, QImage::Format_RGB32);
  QPainter p(&image);
  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  std::string texte;
  EXPECT_EQ(e.NiveauTitre(p, 100000, texte), 0);
  EXPECT_EQ(e.NiveauTitre(p, 5, texte), 2);

  // The comment prints only when it holds more than spaces, untrimmed.
  std::vector<std::string> lignes;
  e.FixerCommentaire("   ");
  e.LignesEntete(lignes);
  EXPECT_TRUE(lignes.empty());
  e.FixerCommentaire(" a ");
  e.LignesEntete(lignes);
  EXPECT_EQ(lignes, std::vector<std::string>{" a "});

  // The follow-up table: 2 or 3 lines, a line of week numbers over several
  // weeks unless the ruler shows them.
  FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(254, 254, 96, 96));
  o.RecapitulatifCCCAPourProf = true;
  const int32_t L = o.HauteurLigneCommentaire(0), S = o.EspaceCommentaire.EnPixels(1);
  if (o.AvecRecapitulatifCCCA()) {
    o.Titre.AvecSemaineSurReglette = false;
    EXPECT_EQ(e.HauteurRecapitulatifCCCA(), S + 2 * L + L + S);
    o.CumulDebutAnneePourProf = true;
    o.FixerDomaine(D::Plage(3, 3));
    EXPECT_EQ(e.HauteurRecapitulatifCCCA(), S + 3 * L);
  } else {
    EXPECT_EQ(e.HauteurRecapitulatifCCCA(), 0) << "not an apprenticeship centre";
  }

  // Marks along a 1 cm wide cell with a 3 mm font: two, half a width apart.
  f.setPixelSize(30);
  p.setFont(f);
  const std::vector<TRectImp> marques = e.DessinerMarques(p, TRectImp{0, 0, 100, 40}, true, 0);
  ASSERT_EQ(marques.size(), 2u);
  EXPECT_EQ(marques[1].Gauche - marques[0].Gauche, 50);
  p.end();

  struct CasPolice {
    int32_t souhaitee, min, horaires, horairesMin;
  };
  for (const CasPolice c : {CasPolice{12, 8, 11, 6}, {9, 5, 8, 5}, {8, 3, 8, 3}}) {
    o.Police.Nom = "Courier";
    o.Police.TailleSouhaitee = c.souhaitee;
    o.Police.TailleMin = c.min;
    e.AdapterPolices();
    EXPECT_EQ(o.PoliceHoraires.TailleSouhaitee, c.horaires) << c.souhaitee;
    EXPECT_EQ(o.PoliceHoraires.TailleMin, c.horairesMin) << c.souhaitee;
    EXPECT_EQ(o.PoliceTranches.TailleSouhaitee, c.horaires);
    EXPECT_EQ(o.RenduTitre.Police.Nom, "Courier");
    EXPECT_EQ(i->rapport.Options().PolicePied.Nom, "Courier");
  }
  FixerConvertisseurUnitesCourant(nullptr);
}

}  // namespace
}  // namespace vt::essai
