#include "ui/lists/tabs/CompositionAffichage.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <string>
#include <vector>

#include "foundation/serialisation/Proprietes.h"
#include "ui/lists/tabs/ClassesLargeur.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {
namespace {

// A sheet that writes down what the composer asks of it.
class FicheEssai : public QLabel, public IAffichageFiche {
 public:
  FicheEssai(QWidget* parent, std::vector<std::string>& journal, bool sansSeparateur)
      : QLabel(parent), journal_(journal), sansSeparateur_(sansSeparateur) {}
  QSize CalculerDimensions(TClasseTaille, const QRect&, bool& sansSeparateur) override {
    sansSeparateur = sansSeparateur || sansSeparateur_;
    return {};
  }
  void Afficher() override { journal_.push_back("afficher"); }
  void Masquer() override { journal_.push_back("masquer"); }
  void Actualiser(int32_t code) override { journal_.push_back("actualiser " + std::to_string(code)); }

 private:
  std::vector<std::string>& journal_;
  bool sansSeparateur_;
};

struct Groupe {
  TGroupeDeTravailVT groupe{"PRINCIPAL"};
  TOnglet* onglet = CreerDans<TOnglet>(groupe.Onglets(), "CLASSES");
  TListeEtAffichageVT* affichage = CreerDans<TListeEtAffichageVT>(onglet->Affichages(), "LISTEELEVES");
  Groupe() {
    onglet->Libelle = "Classes";
    affichage->Libelle = "Eleves";
    affichage->ClasseListe = "TListeEssai";
    affichage->ClasseFiche = "TFicheEssai";
  }
};

TEST(CompositionAffichage, FicheAfficheeActualiseeEtMasquee) {
  std::vector<std::string> journal;
  bool sansSeparateur = false;
  EnregistrerCadre("TFicheEssai", [&](QWidget* parent, TAffichage&) -> QWidget* {
    return new FicheEssai(parent, journal, sansSeparateur);
  });
  Groupe g;
  g.affichage->LargeurListe = 150;
  QWidget fenetre;
  fenetre.resize(800, 400);
  {
    TCompositionAffichage* c = ComposerAffichage(&fenetre, *g.affichage);
    c->resize(800, 400);
    fenetre.show();
    ASSERT_NE(c->Fiche(), nullptr);
    c->Actualiser(7);
    // The splitter gives the list the stored width, to the pixel its handle takes.
    EXPECT_NEAR(c->sizes().at(0), 150, 1);
    EXPECT_GT(c->handleWidth(), 0);
    delete c;
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"afficher", "actualiser 1", "actualiser 7", "masquer"}));
  // A sheet that keeps the list at its own width takes the splitter away.
  sansSeparateur = true;
  std::unique_ptr<TCompositionAffichage> c(ComposerAffichage(&fenetre, *g.affichage));
  EXPECT_EQ(c->handleWidth(), 0);
  c.reset();
  // Taken out of the registry, the class composes as a placeholder again.
  EnregistrerCadre("TFicheEssai", {});
  EXPECT_FALSE(CadreEnregistre("TFicheEssai"));
  c.reset(ComposerAffichage(&fenetre, *g.affichage));
  EXPECT_EQ(c->Fiche(), nullptr);
  EXPECT_EQ(c->CadreFiche()->objectName(), "TFicheEssai");
}

// The width class counts the thresholds the window reaches: each edge is
// the first width of its class.
TEST(CompositionAffichage, SeptClassesDeLargeur) {
  const struct {
    int32_t largeur, classe, fiche;
  } cas[] = {{0, 1, 400},    {639, 1, 400},   {640, 2, 540},   {799, 2, 540},   {800, 3, 700},
             {1023, 3, 700}, {1024, 4, 850},  {1152, 5, 950},  {1279, 5, 950},  {1280, 6, 1050},
             {1599, 6, 1050}, {1600, 7, 1300}, {4000, 7, 1300}};
  for (const auto& c : cas) {
    EXPECT_EQ(ClasseLargeurDe(QSize(c.largeur, 768)), c.classe) << c.largeur;
    EXPECT_EQ(LargeurFicheSelonClasse(ClasseLargeurDe(QSize(c.largeur, 768))), c.fiche) << c.largeur;
  }
  EXPECT_EQ(LargeurFicheSelonClasse(0), 400);
  EXPECT_EQ(LargeurFicheSelonClasse(9), 1300);
}

TEST(CompositionAffichage, ActionsDePublipostageAvecLAffichage) {
  std::vector<std::string> faites;
  EnregistrerActionPublipostage("TQLActionPublipostageCourrierVT",
                                [&](QObject* proprietaire, const std::string& infos, const std::vector<uint32_t>& d) {
                                  faites.push_back(infos + " " + std::to_string(d.size() ? d[0] : 99));
                                  return new QAction(proprietaire);
                                });
  Groupe g;
  g.affichage->ClasseActionCourrier = "TQLActionPublipostageCourrierVT";
  g.affichage->DonneesActionCourrier = {1};
  // No SMS action registered: none is made.
  g.affichage->ClasseActionSMS = "TQLActionPublipostageSMSVT";
  QWidget fenetre;
  TCompositionAffichage* c = ComposerAffichage(&fenetre, *g.affichage);
  ASSERT_NE(c->ActionCourrier(), nullptr);
  EXPECT_EQ(c->ActionSMS(), nullptr);
  EXPECT_EQ(faites, (std::vector<std::string>{"TInfosPublipostageVTListe 1"}));
  QPointer<QObject> action = c->ActionCourrier();
  delete c;
  EXPECT_TRUE(action.isNull());
  EnregistrerActionPublipostage("TQLActionPublipostageCourrierVT", {});
}

TEST(CompositionAffichage, LargeursDesListesParUtilisateur) {
  Groupe g;
  TProprietes proprietes;
  g.affichage->LargeurListe = 230;
  EXPECT_EQ(CleLargeurListe(*g.affichage), "ClassesEleves");
  EnregistrerLargeurListe(*g.affichage, proprietes);
  g.affichage->LargeurListe = 0;
  TListeEtAffichageVT* autre = CreerDans<TListeEtAffichageVT>(g.onglet->Affichages(), "LISTE");
  autre->Libelle = "Liste";
  autre->LargeurListe = 80;
  RechargerLargeursListes(g.groupe, proprietes);
  EXPECT_EQ(g.affichage->LargeurListe, 230);
  // Nothing stored: the composer's own width.
  EXPECT_EQ(autre->LargeurListe, 0);
  // A caption the property paths refuse keeps nothing and raises nothing.
  g.onglet->Libelle = ".Classes";
  EXPECT_NO_THROW(EnregistrerLargeurListe(*g.affichage, proprietes));
  EXPECT_NO_THROW(RechargerLargeursListes(g.groupe, proprietes));
}

TEST(CompositionAffichage, IconeCoupeeDansLaBandeALaDemande) {
  Groupe g;
  EXPECT_EQ(g.affichage->Image(), nullptr);
  // Five 20-pixel frames, each of its own colour; the fifth is blue.
  QImage bande(100, 20, QImage::Format_ARGB32);
  const QColor couleurs[] = {Qt::red, Qt::green, Qt::yellow, Qt::cyan, Qt::blue};
  {
    QPainter p(&bande);
    for (int i = 0; i < 5; ++i) p.fillRect(20 * i, 0, 20, 20, couleurs[i]);
  }
  auto png = std::make_shared<TQLPngObject>();
  png->SetImage(bande);
  g.affichage->SetImage(png);
  const TBitmap* icone = g.affichage->Image();
  ASSERT_NE(icone, nullptr);
  EXPECT_EQ(icone->Image().size(), QSize(20, 20));
  EXPECT_EQ(icone->Image().pixelColor(10, 10), QColor(Qt::blue));
  EXPECT_TRUE(icone->transparent);
  // Kept: a later strip does not change the icon already cut.
  g.affichage->SetImage(std::make_shared<TQLPngObject>());
  EXPECT_EQ(g.affichage->Image(), icone);
  // Tabs and work groups have none.
  EXPECT_EQ(g.onglet->Image(), nullptr);
}

// One strip per picture name, whatever its case, shared by the displays
// that show it and freed once, when the group and its displays are gone.
TEST(CompositionAffichage, ImagesPartageesParLeGroupe) {
  std::weak_ptr<const TQLPngObject> suivie;
  {
    TGroupeDeTravailVT groupe("PRINCIPAL");
    auto* onglet = CreerDans<TOnglet>(groupe.Onglets(), "CLASSES");
    auto* liste = CreerDans<TListeEtAffichageVT>(onglet->Affichages(), "LISTE");
    auto* grille = CreerDans<TListeEtAffichageVT>(onglet->Affichages(), "GRILLE");
    liste->SetImage(groupe.ImageParNom("AffichageListe"));
    grille->SetImage(groupe.ImageParNom("AffichageListe"));
    EXPECT_EQ(liste->ImagePNG(), grille->ImagePNG());
    EXPECT_EQ(groupe.ImageParNom("affichageliste"), liste->ImagePNG());
    EXPECT_NE(groupe.ImageParNom("AffichageEmploiDuTemps"), liste->ImagePNG());
    EXPECT_EQ(liste->ClasseInfosPublipostage, "TInfosPublipostageVTListe");
    suivie = liste->ImagePNG();
  }
  EXPECT_TRUE(suivie.expired());
}

}  // namespace
}  // namespace vt
