// The teachers' timetables published from the timetable print screen opened
// for the web: the site's only output, one image and one grid file per
// teacher, the site's pages with the periods' dates, a second publication
// that replaces the first one's images, a grid file printed again, an older
// site converted, a site file that cannot be written, and the images made
// several at a time against one after the other, stopped mid-way.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/parametres/EnregistrementParametres.h"
#include "base/parametres/ParametresConfiguration.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Progression.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/PortsImpression.h"
#include "publishing/rules/DossierSite.h"
#include "publishing/rules/FichierGrille.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/site/CiblePublication.h"
#include "publishing/site/PagesWeb.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Fichiers(const fs::path& dossier, const std::string& extension) {
  std::vector<std::string> r;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.path().extension() == extension) r.push_back(e.path().stem().string());
  std::sort(r.begin(), r.end());
  return r;
}

class Publication : public essai::ImpressionEmplois {
 protected:
  void EnregistrerAutresTables() override {
    ImpressionEmplois::EnregistrerAutresTables();
    EnregistrerParametresBaseProduit();
  }
  void SetUp() override {
    ImpressionEmplois::SetUp();
    ASSERT_TRUE(dossier_.isValid());
    site_ = fs::path(dossier_.path().toStdString()) / "site";
    TParametresConfiguration* c = ParametresConfigurationDe(base_.get());
    ASSERT_NE(c, nullptr);
    c->ModifierFichierHTML((site_ / "index.htm").string());
    ports_ = PortsPagesWeb();
    port_ = PortPublicationEmploi();
    InstallerPublicationEmplois();
    ListerLesEnseignants();
  }
  void TearDown() override {
    PortsImpression().EntreesListe = {};
    PortsPagesWeb() = ports_;
    PortPublicationEmploi() = port_;
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
  // The screen opened for the web on all three teachers, weeks 1 to 4.
  std::unique_ptr<TFicheImpressionEmploi> Ecran() {
    auto fiche = std::make_unique<TFicheImpressionEmploi>();
    fiche->FixerDefinition({"PROFESSEURS", "GRILLEKVD", "PUBLIHTML"}, &proprietes_, nullptr);
    EXPECT_TRUE(fiche->Construire()) << fiche->MessageRefus.toStdString();
    fiche->Emploi().OptionsEmploi().FixerDomaine(TypeDomaineHebdomadaire::Plage(1, 4));
    return fiche;
  }
  fs::path Enseignants() const { return site_ / GenreSite(TypeGenreRessource::Professeur)->dossier; }
  std::string NomDe(uint32_t prof) const {
    return NomFichierWeb(TypeGenreRessource::Professeur, prof, PeriodeSemaines,
                         CodeSemaines(TypeDomaineHebdomadaire::Plage(1, 4)));
  }

  QTemporaryDir dossier_;
  fs::path site_;
  TProprietes proprietes_;
  TPortsPagesWeb ports_;
  TPortPublicationEmploi port_;
};

TEST_F(Publication, EachTeacherGetsAnImageAndAGridFileAndTheSiteItsPages) {
  auto fiche = Ecran();
  ASSERT_TRUE(fiche->Publication);
  ASSERT_NE(fiche->Cibles().Cible(kCiblePublication), nullptr);
  EXPECT_EQ(fiche->Cibles().Cible(kCibleImprimante), nullptr);
  EXPECT_EQ(fiche->Cibles().Cible(kCiblePDF), nullptr);
  EXPECT_EQ(fiche->CibleMail(), nullptr);
  EXPECT_EQ(fiche->CadreCible()->CibleCourante, kCiblePublication);

  ASSERT_TRUE(fiche->Lancer(false));
  EXPECT_TRUE(fiche->PagesPubliees) << "the supervision follows";

  std::vector<std::string> attendus;
  for (uint32_t p : profs) attendus.push_back(NomDe(p));
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Fichiers(Enseignants(), ".xml"), attendus);
  EXPECT_EQ(Fichiers(Enseignants(), ".png"), attendus) << "one page each, the image named as its grid file";
  for (const std::string& nom : attendus) {
    EXPECT_EQ(Lire(Enseignants() / (nom + ".png")).substr(1, 3), "PNG") << nom;
    TypeFichierGrille g;
    ASSERT_TRUE(LireFichierGrille(Lire(Enseignants() / (nom + ".xml")), g)) << nom;
    ASSERT_EQ(g.images.size(), 1u) << nom;
    EXPECT_EQ(g.images[0].nom, nom);
    EXPECT_EQ(g.placesParJour, 20);
    EXPECT_EQ(g.joursOuvres, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  }
  if (const QString garde = vt::essai::CheminCapture("publication_enseignant.png"); !garde.isEmpty()) {
    std::error_code ec;
    fs::copy_file(Enseignants() / (attendus.front() + ".png"), garde.toStdString(), fs::copy_options::overwrite_existing, ec);
  }
  for (const char* page : {"index.htm", "enseignants.htm", "_ressource.js", "_grille.js"})
    EXPECT_TRUE(fs::exists(site_ / page)) << page;
  EXPECT_NE(Lire(site_ / "_grille.js").find(attendus.front()), std::string::npos);
}

// A wait screen whose stop button is pressed once `pages` pages of the
// site have begun (the steps of the layout before them do not count).
class TArretApres : public TObjetInterfacable, public IProgression {
  VT_CLASSE(TArretApres, TObjetInterfacable)
  VT_INTERFACES(IProgression)
 public:
  explicit TArretApres(int32_t pages) : TObjetInterfacable(nullptr, false), pages_(pages) {}
  bool Interrompu() override { return pagesEnCours_ && commencees_ >= pages_; }
  void SetMessage(const std::string& texte) override {
    if (texte == SupImpressionGenerationEnCours.Texte()) pagesEnCours_ = true;
  }
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeur(uint32_t) override {}
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t) override {}
  void Avancer(uint32_t) override {
    if (pagesEnCours_) ++commencees_;
  }
  void Afficher() override {}
  void Masquer() override {}

 private:
  int32_t pages_, commencees_ = 0;
  bool pagesEnCours_ = false;
};

// The images made several at a time are, byte for byte, those made one
// after the other; a stop asked for while pages are being made leaves the
// pages written before it, listed by the site, and the run is no success.
TEST_F(Publication, PagesMadeTogetherAreThoseMadeOneAfterTheOtherAndAStopStops) {
  struct TRetour {
    ~TRetour() { TCiblePublicationHTMLEmploi::PagesEncodeesEnParallele = 0; }
  } retour;
  auto publier = [&](int32_t ensemble, IProgression* progression) {
    TCiblePublicationHTMLEmploi::PagesEncodeesEnParallele = ensemble;
    auto fiche = Ecran();
    // Without the time of day on the pages, two runs draw the same pixels.
    fiche->Rapport().Options().Date = false;
    fiche->Rapport().FixerProgression(progression);
    const bool fait = fiche->Lancer(false);
    fiche->Rapport().FixerProgression(nullptr);
    return fait;
  };
  auto contenu = [&] {
    std::map<std::string, std::string> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(site_))
      if (e.is_regular_file()) fichiers[fs::relative(e.path(), site_).string()] = Lire(e.path());
    return fichiers;
  };
  ASSERT_TRUE(publier(1, nullptr));
  const std::map<std::string, std::string> uneApresLAutre = contenu();
  ASSERT_EQ(Fichiers(Enseignants(), ".png").size(), profs.size());
  fs::remove_all(site_);
  ASSERT_TRUE(publier(4, nullptr));
  const std::map<std::string, std::string> ensemble = contenu();
  ASSERT_EQ(ensemble.size(), uneApresLAutre.size());
  for (const auto& [nom, octets] : uneApresLAutre) {
    ASSERT_TRUE(ensemble.count(nom)) << nom;
    EXPECT_TRUE(ensemble.at(nom) == octets) << nom << " differs";
  }

  // Stopped as the second page begins: the first one alone is written.
  fs::remove_all(site_);
  TArretApres arret(1);
  EXPECT_FALSE(publier(4, &arret)) << "a stopped run is no success";
  const std::vector<std::string> images = Fichiers(Enseignants(), ".png");
  ASSERT_EQ(images.size(), 1u);
  const std::string chemin = (fs::path(GenreSite(TypeGenreRessource::Professeur)->dossier) / (images[0] + ".png")).string();
  EXPECT_TRUE(Lire(Enseignants() / (images[0] + ".png")) == uneApresLAutre.at(chemin));
  EXPECT_EQ(Fichiers(Enseignants(), ".xml"), images);
  const std::string grilles = Lire(site_ / "_grille.js");
  for (uint32_t p : profs)
    EXPECT_EQ(grilles.find(NomDe(p)) != std::string::npos, NomDe(p) == images[0]) << NomDe(p);
}

// A second run over the same weeks rewrites the grid file; the images the
// first one listed and the second does not are gone.
TEST_F(Publication, PublishingAgainReplacesTheImagesOfTheSamePrint) {
  ASSERT_TRUE(Ecran()->Lancer(false));
  const std::string nom = NomDe(profs[0]);
  TypeFichierGrille g;
  ASSERT_TRUE(LireFichierGrille(Lire(Enseignants() / (nom + ".xml")), g));
  TypeImagePubliee ancienne;
  ancienne.nom = NomFichierWeb(TypeGenreRessource::Professeur, profs[0], PeriodeSemaines,
                               CodeSemaines(TypeDomaineHebdomadaire::Plage(2, 2)));
  g.images.push_back(ancienne);
  std::ofstream(Enseignants() / (nom + ".xml"), std::ios::binary) << EcrireFichierGrille(g);
  std::ofstream(Enseignants() / (ancienne.nom + ".png"), std::ios::binary) << "ancienne";

  ASSERT_TRUE(Ecran()->Lancer(false));
  EXPECT_FALSE(fs::exists(Enseignants() / (ancienne.nom + ".png")));
  EXPECT_TRUE(fs::exists(Enseignants() / (nom + ".png")));
  ASSERT_TRUE(LireFichierGrille(Lire(Enseignants() / (nom + ".xml")), g));
  EXPECT_EQ(g.images.size(), 1u);
}

TEST_F(Publication, AGridFileIsPrintedAgainFromItsContent) {
  ASSERT_TRUE(Ecran()->Lancer(false));
  const std::string nom = NomDe(profs[1]);
  const std::string contenu = Lire(Enseignants() / (nom + ".xml"));
  fs::remove(Enseignants() / (nom + ".png"));
  TFichierARegenerer f;
  f.genre = TypeGenreRessource::Professeur;
  f.ressource = profs[1];
  f.semaines = TypeDomaineHebdomadaire::Plage(1, 4);
  f.nom = nom;
  ASSERT_TRUE(PortsPagesWeb().RegenererDepuisFichier);
  EXPECT_EQ(PortsPagesWeb().RegenererDepuisFichier(f, contenu), TypeRegenerationGrille::Faite);
  EXPECT_EQ(Lire(Enseignants() / (nom + ".png")).substr(1, 3), "PNG");
  EXPECT_EQ(Fichiers(Enseignants(), ".xml").size(), 3u) << "the other teachers' files stay";

  // A content that does not read, or a resource no longer in the base:
  // nothing printed, and the cause answered for the planner.
  TFichierARegenerer sansRessource = f;
  sansRessource.ressource = 0x7FFFFFF0u;
  const struct {
    TFichierARegenerer fichier;
    std::string contenu;
    TypeRegenerationGrille attendu;
  } cas[] = {{f, "pas une grille", TypeRegenerationGrille::FichierIllisible},
             {f, "<Document", TypeRegenerationGrille::FichierIllisible},
             {sansRessource, contenu, TypeRegenerationGrille::RessourceAbsente}};
  for (const auto& c : cas) {
    fs::remove(Enseignants() / (nom + ".png"));
    EXPECT_EQ(PortsPagesWeb().RegenererDepuisFichier(c.fichier, c.contenu), c.attendu) << c.contenu;
    EXPECT_FALSE(fs::exists(Enseignants() / (nom + ".png"))) << c.contenu;
  }
}

// An index page without the version meta is a site of an older program: its
// pages go and its kind folders with them before the publication.
TEST_F(Publication, AnOlderSiteIsClearedBeforeThePublication) {
  fs::create_directories(Enseignants());
  std::ofstream(site_ / "index.htm") << "<html><head></head></html>";
  std::ofstream(site_ / "ancienne.htm") << "<html></html>";
  std::ofstream(Enseignants() / "P0000000001.gif") << "gif";
  ASSERT_TRUE(Ecran()->Lancer(false));
  EXPECT_FALSE(fs::exists(site_ / "ancienne.htm"));
  EXPECT_FALSE(fs::exists(Enseignants() / "P0000000001.gif"));
  EXPECT_EQ(Fichiers(Enseignants(), ".png").size(), 3u);
  EXPECT_FALSE(VersionObsolete(LireVersionPages((site_ / "index.htm").string()).value_or("")));
}

// The site lists each image under its weeks as the base's dates give them:
// day without a leading zero, the month's full name.
TEST_F(Publication, ThePeriodOfAnImageIsLabelledWithItsDates) {
  ASSERT_TRUE(Ecran()->Lancer(false));
  const std::string periodes = Lire(site_ / "_periode.js");
  const std::string nom = NomDe(profs[0]);
  EXPECT_NE(periodes.find("(\"" + nom.substr(0, 11) + "\",\"du 7 septembre au 3 octobre 2026\",\"" + nom + "\")"),
            std::string::npos)
      << periodes;
}

// A site file that cannot be written (a folder stands at its name) fails the
// run, and the planner is told which file and why.
TEST_F(Publication, ASiteFileNotWrittenIsToldToThePlanner) {
  fs::create_directories(site_ / "_grille.js" / "occupe");
  std::vector<std::string> boites;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        boites.push_back(texte);
        return BD_ReponseOK;
      });
  const bool fait = Ecran()->Lancer(false);
  InstallerBoiteDeDialogue(avant);
  EXPECT_FALSE(fait);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find((site_ / "_grille.js").string()), std::string::npos) << boites[0];
  EXPECT_NE(boites[0].find(std::strerror(EISDIR)), std::string::npos) << boites[0];
  EXPECT_EQ(Fichiers(Enseignants(), ".png").size(), 3u) << "the images made before stay";
}

TEST_F(Publication, WithoutTheSiteLayerTheScreenSaysItCannotPublish) {
  PortPublicationEmploi() = {};
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD", "PUBLIHTML"}, &proprietes_, nullptr);
  EXPECT_FALSE(fiche.Construire());
  EXPECT_EQ(fiche.MessageRefus, Q(EcrImpressionEmploiPublicationIndisponible));
}

}  // namespace
}  // namespace vt
