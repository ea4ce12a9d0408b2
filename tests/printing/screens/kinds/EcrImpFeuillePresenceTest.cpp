// The attendance sheet over the students' services' base: the students of
// the course's classes, TD groups and options linked on its weeks, each once
// by number; the heading; a PDF of the sheet checked with pdfinfo, qpdf and
// its text; a course without students refused as no data.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/relations/RelationsCours.h"
#include "printing/Cibles.h"
#include "printing/listes/RapportListe.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/screens/kinds/EcrImpFeuillePresence.h"
#include "printing/screens/kinds/rules/FeuillePresence.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

namespace vt::essai {
namespace {

TEST(FeuillePresence, EnteteEtElevesUniques) {
  EXPECT_EQ(feuillepresence::TexteEntete("Maths", "lundi", "au 01 septembre", "8h00", "10h00"),
            "Maths du lundi au 01 septembre de 8h00 à 10h00");
  EXPECT_EQ(feuillepresence::TexteEntete("M", "mardi", "d", "a", "b", "(suite)"), "M du mardi d de a à b (suite)");
  EXPECT_EQ(feuillepresence::ElevesUniques({{12, 7}, {3, 7}, {}}), (std::vector<uint32_t>{3, 7, 12}));
}

class ImpFeuillePresence : public BaseEleves {
 protected:
  // A second link of the course to a resource.
  void Lier(uint32_t cours, uint32_t ressource, uint64_t semaines) {
    TypeRelationCoursXi r{};
    r.cours = cours;
    r.ressource = ressource;
    r.genre = TRessource::Genre(ressource);
    r.semaines = semaines;
    uint32_t l = 0;
    EXPECT_FALSE(Table("RELATIONCOURS")->CreerArticle(&r, l));
  }
};

TEST_F(ImpFeuillePresence, ElevesDuCoursSurSesSemainesPuisPDF) {
  const uint32_t a = NouvelleClasse("3A"), b = NouvelleClasse("3B");
  const uint32_t option = NouvelleOption(a, "Latin");
  // Numbered in creation order: Zed first, so that the order is not the names'.
  const uint32_t zed = NouvelEleve("Zed"), alix = NouvelEleve("Alix"), bea = NouvelEleve("Béa"),
                 horsSemaines = NouvelEleve("Horssemaines");
  Inscrire(zed, a);
  Inscrire(alix, a);
  Inscrire(alix, option);  // a class and an option: one row
  Inscrire(bea, option);
  Inscrire(horsSemaines, b);
  // Weeks 1 to 5; 3A for weeks 1 to 10, the option for 1 to 5, 3B only for 20 to 30.
  const uint32_t cours = CoursPlace(a, 0, Semaines(1, 5), Semaines(1, 10));
  Lier(cours, option, Semaines(1, 5));
  Lier(cours, b, Semaines(20, 30));

  TListeFeuillePresence liste(cours);
  EXPECT_EQ(liste.Eleves(), (std::vector<uint32_t>{zed, alix, bea}));

  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/feuille.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  {
    TRapportListeVT rapport;
    rapport.DroitImpression = false;
    rapport.DroitPDF = true;
    auto* feuille = new TImprimableFeuillePresence(rapport);
    rapport.LierImprimanteListe(nullptr);
    feuille->OptionsListe().Titre = EcrImpFeuillePresenceTitrePage.Texte();
    feuille->FixerCours(cours);
    EXPECT_NE(feuille->TexteEntete(false).find(" du "), std::string::npos);
    ASSERT_TRUE(rapport.Executer(false));

    // A course without students: no data.
    const uint32_t vide = CoursPlace(b, 0, Semaines(1, 5), Semaines(20, 30));
    feuille->FixerCours(vide);
    EXPECT_THROW(rapport.Executer(false), EExceptionImpressionAnnoncee);
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_TRUE(QFile::exists(fichier));
  QProcess qpdf;
  qpdf.start("qpdf", {"--check", fichier});
  ASSERT_TRUE(qpdf.waitForFinished(20000));
  EXPECT_EQ(qpdf.exitCode(), 0);
  QProcess info;
  info.start("pdfinfo", {fichier});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:"));
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
  EXPECT_TRUE(contenu.contains("Feuille de présence")) << contenu.toStdString();
  EXPECT_TRUE(contenu.contains("Signature"));
  const auto z = contenu.indexOf("Zed"), al = contenu.indexOf("Alix"), be = contenu.indexOf("Béa");
  EXPECT_TRUE(z >= 0 && al > z && be > al) << contenu.toStdString();
  EXPECT_FALSE(contenu.contains("Horssemaines"));
  EXPECT_EQ(contenu.count("Alix"), 1);
  if (const char* copie = std::getenv("VT_PDF_FEUILLE")) QFile::copy(fichier, copie);
}

}  // namespace
}  // namespace vt::essai
