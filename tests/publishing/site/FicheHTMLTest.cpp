// The supervision of the published timetables over a small site in a
// temporary folder: counts and filters, the regeneration of a grid file
// with the ones whose weeks meet it (transitively), and the deletion of two
// rows with the images they list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "publishing/rules/FichierGrille.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/PagesWeb.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Creates the missing folders first, since an output stream does not make them. The temporary
// stream closes at the end of its statement, so the file is complete before the next reader opens
// it.
void Ecrire(const fs::path& p, std::string_view contenu) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contenu;
}

// A grid file of a teacher over a range of weeks, with one image.
std::string Publier(const fs::path& site, uint32_t prof, int32_t premiere, int32_t derniere) {
  // One name serves as file stem, as image name inside the grid file and as return value, so the
  // tests can identify a published file by this string alone.
  const std::string nom = NomFichierWeb(TypeGenreRessource::Professeur, prof, 'S',
                                        CodeSemaines(TypeDomaineHebdomadaire::Plage(premiere, derniere)));
  TypeFichierGrille g;
  g.joursOuvres = {1, 2, 3, 4, 5};
  TypeImagePubliee image;
  image.nom = nom;
  g.images.push_back(image);
  Ecrire(site / "enseignants" / (nom + ".xml"), EcrireFichierGrille(g));
  // Three bytes stand in for the picture: the tests only look at whether the file exists.
  Ecrire(site / "enseignants" / (nom + ".png"), "png");
  return nom;
}

// Each test gets its own site of four grid files and builds its form over parametres_, which it
// may alter beforehand. SetUp swaps the process-wide message box and keeps a copy of the ports;
// TearDown puts both back, so a test may replace a port freely.
class FicheHTMLEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so this has to be a modifiable array.
    char modele[] = "/tmp/vt_supervision_XXXXXX";
    site_ = mkdtemp(modele);
    // Teacher 1: weeks 1-4 (modified in week 2), 3-6 and 10-12; teacher 2: 1-2.
    a_ = Publier(site_, 1, 1, 4);
    b_ = Publier(site_, 1, 3, 6);
    c_ = Publier(site_, 1, 10, 12);
    d_ = Publier(site_, 2, 1, 2);
    parametres_.cheminIndex = (site_ / "index.htm").string();
    parametres_.miseEnEvidence = true;
    // Only teachers 1 and 2 have a name; any other kind or number yields no value.
    parametres_.source.libelle = [](TypeGenreRessource g, uint32_t r) -> std::optional<std::string> {
      if (g != TypeGenreRessource::Professeur || r < 1 || r > 2) return std::nullopt;
      return "Prof " + std::to_string(r);
    };
    // Week 2 lies in a_ (1-4) but not in b_ (3-6) or c_ (10-12), and teacher 2 has no modified
    // week: one modified file against three up to date.
    parametres_.source.semainesModifiees = [](uint32_t r) {
      return r == 1 ? TypeDomaineHebdomadaire::Plage(2, 2) : TypeDomaineHebdomadaire{};
    };
    parametres_.source.semainesDesMois = [](uint16_t) { return TypeDomaineHebdomadaire{}; };
    parametres_.source.libelleSemaines = [](const TypeDomaineHebdomadaire&) { return std::string("semaines"); };
    parametres_.source.libelleMois = [](int32_t) { return std::string("mois"); };
    // The filters are the user's: each test starts with both checked.
    for (const char* cle : {"PagesWeb.Modifies", "PagesWeb.AJour"})
      ParametresUtilisateur().ProprietesSupplementaires().DefinirValeur(cle, ValeurPropDepuisBoolean(true));
    ports_ = PortsPagesWeb();
    // Answers yes to every question, so that no modal box stops a test, and records the texts in
    // the order shown. The previous handler is returned and kept for TearDown.
    boite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                             int32_t, TObject*, uint32_t, uint8_t) {
      messages_.push_back(texte);
      return BD_ReponseOui;
    });
  }
  void TearDown() override {
    // The installed handler captures this fixture, so it must not outlive it.
    InstallerBoiteDeDialogue(boite_);
    PortsPagesWeb() = ports_;
    fs::remove_all(site_);
  }
  // Lignes() holds positions in Index(), not names. The result is sorted, so expected lists must
  // be in ascending order too, whatever order the form displays.
  std::vector<std::string> Noms(const TFicheHTML& f) const {
    std::vector<std::string> r;
    for (size_t i : f.Lignes()) r.push_back(f.Index()[i].nom);
    std::sort(r.begin(), r.end());
    return r;
  }
  // Selects by name among the rows currently displayed; a name hidden by a filter is silently left
  // out. List rows count from 1, so Lignes()[0] is row 1.
  void Choisir(TFicheHTML& f, const std::vector<std::string>& noms) {
    f.Liste()->ViderSelection();
    for (size_t r = 0; r < f.Lignes().size(); ++r)
      if (std::find(noms.begin(), noms.end(), f.Index()[f.Lignes()[r]].nom) != noms.end())
        f.Liste()->AjouterSelection(uint32_t(r + 1));
    // Called by hand so that the form has handled the final selection before the test reads a
    // button or starts an action.
    if (f.Liste()->SurSelection) f.Liste()->SurSelection(f.Liste());
  }
  fs::path site_;
  std::string a_, b_, c_, d_;
  TParametresFicheHTML parametres_;
  TPortsPagesWeb ports_;
  TBoiteDeDialogue boite_;
  std::vector<std::string> messages_;
};

TEST_F(FicheHTMLEssai, CountsAndFiltersThatNeverShowNothing) {
  TFicheHTML fiche(parametres_, nullptr);
  fiche.show();
  EXPECT_EQ(fiche.LabelModifies(0)->text(), "1");
  EXPECT_EQ(fiche.LabelModifies(1)->text(), "0");
  EXPECT_TRUE(fiche.BtnButtonToutRegenerer()->isEnabled());
  EXPECT_EQ(fiche.Lignes().size(), 4u);
  EXPECT_TRUE(fiche.CheckBoxModifies()->Caption().endsWith("(1)"));
  EXPECT_TRUE(fiche.CheckBoxAjour()->Caption().endsWith("(3)"));
  EXPECT_FALSE(fiche.BtnSupprimerSelection()->isEnabled()) << "nothing selected";
  EXPECT_TRUE(fiche.BtnVisualiser()->isEnabled());
  vt::essai::GarderCapture(fiche.grab(), "veltaro-supervision.png");

  // Hiding the modified files takes a_ away and leaves the three others.
  QTest::mouseClick(fiche.CheckBoxModifies(), Qt::LeftButton);
  EXPECT_EQ(Noms(fiche), (std::vector<std::string>{b_, c_, d_}));
  // Unchecking the up-to-date rows while the modified ones are unchecked
  // checks those again.
  QTest::mouseClick(fiche.CheckBoxAjour(), Qt::LeftButton);
  EXPECT_TRUE(fiche.Filtre().modifies);
  EXPECT_FALSE(fiche.Filtre().aJour);
  EXPECT_TRUE(fiche.CheckBoxModifies()->Checked());
  EXPECT_EQ(Noms(fiche), (std::vector<std::string>{a_}));

  // Another tab: no rooms are published.
  fiche.Onglets()->setCurrentIndex(2);
  EXPECT_EQ(fiche.Genre(), TypeGenreRessource::Salle);
  EXPECT_TRUE(fiche.Lignes().empty());
  EXPECT_FALSE(fiche.BtnVisualiser()->isEnabled());
}

TEST_F(FicheHTMLEssai, WithoutHighlightingEveryFileAndNoCounts) {
  parametres_.miseEnEvidence = false;
  TFicheHTML fiche(parametres_, nullptr);
  // The form must be shown before the visibility checks: children of a hidden window report
  // themselves invisible, and the checks would pass for nothing.
  fiche.show();
  EXPECT_EQ(fiche.Lignes().size(), 4u);
  EXPECT_FALSE(fiche.LabelModifies(0)->isVisible());
  EXPECT_FALSE(fiche.CheckBoxModifies()->isVisible());
}

TEST_F(FicheHTMLEssai, RegeneratesTheOverlappingFilesTransitively) {
  std::vector<std::string> regeneres;
  // Stands in for the print screens: checks that the content handed over parses as a grid file,
  // notes the name and reports success.
  PortsPagesWeb().RegenererDepuisFichier = [&](const TFichierARegenerer& f, const std::string& contenu) {
    TypeFichierGrille g;
    EXPECT_TRUE(LireFichierGrille(contenu, g)) << "the grid file's content";
    regeneres.push_back(f.nom);
    return TypeRegenerationGrille::Faite;
  };
  TFicheHTML fiche(parametres_, nullptr);
  fiche.show();
  // A skinned button takes the focus before it clicks: the window must be active.
  fiche.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche, 2000));
  // Weeks 1-2 of d_ also fall within a_, but that file is another teacher's, so d_ goes alone.
  Choisir(fiche, {d_});
  fiche.RegenererSelection();
  EXPECT_EQ(regeneres, (std::vector<std::string>{d_}));
  regeneres.clear();
  // Weeks 10-12 meet nothing; 3-6 meets 1-4.
  Choisir(fiche, {b_});
  ASSERT_TRUE(fiche.BtnGenererSelection()->isEnabled());
  QTest::mouseClick(fiche.BtnGenererSelection(), Qt::LeftButton);
  // Sorted because only the set of files matters here, not their order.
  std::sort(regeneres.begin(), regeneres.end());
  EXPECT_EQ(regeneres, (std::vector<std::string>{a_, b_}));
  regeneres.clear();
  // Every modified file of every kind.
  ASSERT_TRUE(fiche.BtnButtonToutRegenerer()->isEnabled());
  QTest::mouseClick(fiche.BtnButtonToutRegenerer(), Qt::LeftButton);
  // a_ is still modified, as the source's answer is fixed at week 2. Although b_ shares weeks 3
  // and 4 with it and is still selected, it is not expected here.
  EXPECT_EQ(regeneres, (std::vector<std::string>{a_}));

  // Without the print screens' regeneration the planner is told so.
  PortsPagesWeb().RegenererDepuisFichier = {};
  Choisir(fiche, {c_});
  fiche.RegenererSelection();
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), EcrWebRegenerationIndisponible.Texte());
}

// Files the print screens could not print again are named with their cause,
// each under its own words, and nothing is said of the ones done.
TEST_F(FicheHTMLEssai, FilesNotRegeneratedAreNamedWithTheirCause) {
  PortsPagesWeb().RegenererDepuisFichier = [&](const TFichierARegenerer& f, const std::string&) {
    if (f.nom == c_) return TypeRegenerationGrille::FichierIllisible;
    if (f.nom == d_) return TypeRegenerationGrille::RessourceAbsente;
    return TypeRegenerationGrille::Faite;
  };
  TFicheHTML fiche(parametres_, nullptr);
  fiche.show();
  Choisir(fiche, {a_, c_, d_});
  fiche.RegenererSelection();
  // The whole list is compared, so a third message would fail the test. a_ also belongs to Prof 1,
  // yet that name appears once, for c_.
  EXPECT_EQ(messages_, (std::vector<std::string>{EcrWebGrillesIllisibles.Texte() + "\nProf 1",
                                                 EcrWebRessourcesDisparues.Texte() + "\nProf 2"}));
}

TEST_F(FicheHTMLEssai, DeletesTwoRowsWithTheirImagesAndWritesTheScripts) {
  TFicheHTML fiche(parametres_, nullptr);
  fiche.show();
  Choisir(fiche, {a_, c_});
  fiche.SupprimerSelection();
  // Stops here when nothing was asked, because front() on an empty vector is undefined.
  ASSERT_FALSE(messages_.empty());
  EXPECT_NE(messages_.front().find(EcrWebFichiersSélectionnés.Texte()), std::string::npos) << messages_.front();
  for (const std::string& nom : {a_, c_}) {
    EXPECT_FALSE(fs::exists(site_ / "enseignants" / (nom + ".xml"))) << nom;
    EXPECT_FALSE(fs::exists(site_ / "enseignants" / (nom + ".png"))) << nom;
  }
  // b_ overlaps a_ in weeks 3 and 4, but deletion does not spread to it as regeneration does.
  EXPECT_TRUE(fs::exists(site_ / "enseignants" / (b_ + ".png")));
  EXPECT_EQ(Noms(fiche), (std::vector<std::string>{b_, d_}));
  std::ifstream script(site_ / "_grille.js");
  const std::string grilles{std::istreambuf_iterator<char>(script), std::istreambuf_iterator<char>()};
  EXPECT_EQ(grilles.find(a_), std::string::npos);
  // Gives the previous check its worth: a script that was never written reads as an empty string,
  // in which a_ would be absent too.
  EXPECT_NE(grilles.find(b_), std::string::npos);
}

}  // namespace
}  // namespace vt
