// The personalised subjects of two diplomas: one common list shows "XXX"
// where they rename a subject differently, one list a diploma each its own;
// only the personalised subjects; the screen's boxes; PDFs checked with
// qpdf and pdfinfo, a page rendered to a picture.
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"

#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpMatierePerso.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Creates two classes that serve as diplomas, links some of their subjects to replacement
// subjects, and checks the rows computed from those links and then the pages printed from them.
// The row tests go through Lignes, which builds the list directly and needs no screen. The PDF
// test opens two forms in turn over one properties object. The forms find their diplomas through
// the EntreesListe port, whose lambda reads the fixture's own members, so it is installed in SetUp
// and emptied in TearDown.
class ImpMatierePerso : public BaseImpressions {
 protected:
  // Perso writes to this extra table during SetUp, so it has to be registered along with the
  // base's own tables.
  void EnregistrerAutresTables() override {
    BaseImpressions::EnregistrerAutresTables();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseImpressions::SetUp();
    for (const char* nom : {"BTS1", "BTS2"}) diplomes.push_back(Afficher(Creer(G::Classe, nom)));
    anglais = Matiere("ANGLAIS");
    algebre = Matiere("ALGEBRE");
    analyse = Matiere("ANALYSE");
    // Both rename maths, each its own way; only the first renames English.
    Perso(diplomes[0], maths, algebre);
    Perso(diplomes[1], maths, analyse);
    Perso(diplomes[0], anglais, algebre);
    // The port answers with list entries, not record numbers, hence the passage through entree for
    // each diploma.
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t d : diplomes) e.push_back(entree[d]);
      return e;
    };
  }
  void TearDown() override {
    // Emptied first, because the lambda holds this fixture's address and must not outlive it.
    PortsImpression().EntreesListe = {};
    ViderInfosListes();
    BaseImpressions::TearDown();
  }
  uint32_t Matiere(const char* nom) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(nom);
    m.Couleur = 0x40A040;
    uint32_t n = 0;
    // CreerArticle gives a false value on success and puts the new record's number in n. EXPECT is
    // used since ASSERT cannot return from a function that gives a value.
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  void Perso(uint32_t diplome, uint32_t matiere, uint32_t perso) {
    TypeRelationRessourceMatiereXi r{};
    r.Genre = TypeGenreRessource::Classe;
    r.Ressource = diplome;
    r.Matiere = matiere;
    r.MatierePerso = perso;
    uint32_t n = 0;
    EXPECT_FALSE(Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&r, n));
  }
  // Reduces each row to the subject and its replacement: 0 when no diploma of the list renames it,
  // kPlusieurs when they disagree, otherwise the replacing subject's number.
  std::vector<std::pair<uint32_t, int64_t>> Lignes(std::vector<uint32_t> d, bool uniquementPerso) {
    TOptionsMatierePerso o;
    o.UniquementMatieresPerso = uniquementPerso;
    TListeMatierePerso l(std::move(d), false, o);
    std::vector<std::pair<uint32_t, int64_t>> v;
    for (const auto& x : l.Lignes()) v.push_back({x.Matiere, x.Perso});
    return v;
  }
  std::vector<uint32_t> diplomes;
  uint32_t anglais = 0, algebre = 0, analyse = 0;
};

// A missing rename counts as a disagreement too: ANGLAIS becomes ALGEBRE for BTS1 and stays as it
// is for BTS2, so the common list gives kPlusieurs. BTS2 alone gives 0 for it. With only the
// personalised subjects, BTS1 keeps ANGLAIS and MATHEMATIQUES, and the two subjects without a link
// drop out.
TEST_F(ImpMatierePerso, LignesCommunesEtParDiplome) {
  using V = std::vector<std::pair<uint32_t, int64_t>>;
  // Name order: ALGEBRE, ANALYSE, ANGLAIS, MATHEMATIQUES.
  EXPECT_EQ(Lignes(diplomes, false),
            (V{{algebre, 0}, {analyse, 0}, {anglais, impmatperso::kPlusieurs}, {maths, impmatperso::kPlusieurs}}));
  EXPECT_EQ(Lignes({diplomes[1]}, false), (V{{algebre, 0}, {analyse, 0}, {anglais, 0}, {maths, analyse}}));
  EXPECT_EQ(Lignes({diplomes[0]}, true), (V{{anglais, algebre}, {maths, algebre}}));
  TOptionsMatierePerso o;
  TListeMatierePerso l(diplomes, false, o);
  EXPECT_EQ(l.Titre(), "BTS1, BTS2");
}

// An invisible subject is listed unless the planner filters invisible data
// out of the lists.
TEST_F(ImpMatierePerso, MatiereInvisibleSelonLeFiltrage) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Libelle.Definir("CACHEE");
  m.Visible = 0;
  uint32_t cachee = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, cachee));
  const uint8_t avant = ParametresUtilisateur().RessourcesVisualisables();
  for (uint8_t filtrage : {uint8_t(0), uint8_t(1)}) {
    // The list is built anew after each change of the setting, so each pass sees its own value.
    // The former value is put back at the end because the setting is shared outside this fixture.
    ParametresUtilisateur().DefinirRessourcesVisualisables(filtrage);
    const auto lignes = Lignes(diplomes, false);
    const bool listee = std::any_of(lignes.begin(), lignes.end(), [&](const auto& l) { return l.first == cachee; });
    EXPECT_EQ(listee, filtrage == 0) << int(filtrage);
  }
  ParametresUtilisateur().DefinirRessourcesVisualisables(avant);
}

TEST_F(ImpMatierePerso, PDFUneListeEtUneParDiplome) {
  QTemporaryDir dossier;
  // Outlives both forms, so the second one starts from the settings the first one left, and the
  // final checks can read what the second one wrote.
  TProprietes proprietes;
  {
    TFicheImpMatierePerso f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.ProprietesDefinition = &proprietes;
    f.Construire();
    EXPECT_FALSE(f.CaseParPage()->isEnabled());
    const QString fichier = dossier.path() + "/perso.pdf";
    ExecuterFicheEnPDF(f, fichier);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_TRUE(PDFValide(fichier));
    EXPECT_EQ(PagesDuPDF(fichier), 1);
    const QString texte = TexteDuPDFImprime(fichier);
    for (const char* attendu : {"BTS1, BTS2", "MATHEMATIQUES", "XXX", "Matière personnalisée", "Code"})
      EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
    if (const QString pages = vt::essai::CheminCapture("h7/matieres_perso"); !pages.isEmpty())
      QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
  }
  {
    // One list a diploma, each on its page, only the personalised subjects.
    TFicheImpMatierePerso f;
    f.ProprietesDefinition = &proprietes;
    f.Construire();
    // The order of the clicks matters: the page-per-list box is disabled until this one is ticked,
    // and a click on a disabled box does nothing.
    f.CaseListeParDiplome()->click();
    EXPECT_TRUE(f.CaseParPage()->isEnabled());
    f.CaseParPage()->click();
    f.CaseUniquementPerso()->click();
    const QString fichier = dossier.path() + "/perso2.pdf";
    ExecuterFicheEnPDF(f, fichier);
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_TRUE(PDFValide(fichier));
    EXPECT_EQ(PagesDuPDF(fichier), 2);
    const QString texte = TexteDuPDFImprime(fichier);
    // With one diploma in each list no disagreement is possible, so the mark for several values
    // cannot appear. ANALYSE shows only as BTS2's replacement for maths, having no rename of its
    // own.
    EXPECT_FALSE(texte.contains("XXX")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("ANALYSE")) << texte.toStdString();
    // English only in the first diploma's list.
    EXPECT_EQ(texte.count("ANGLAIS"), 1) << texte.toStdString();
  }
  // Read with false as the default, so a setting that was never written fails the check.
  EXPECT_TRUE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.UniquementMatieresPerso", false));
  EXPECT_TRUE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.UneListeParDiplome", false));
}

class ImpMatierePersoVide : public BaseImpressions {};
TEST_F(ImpMatierePersoVide, SansDiplomeAucuneFiche) {
  TFicheImpMatierePerso f;
  EXPECT_FALSE(f.MessageRefus.isEmpty());
}

}  // namespace
}  // namespace vt::essai
