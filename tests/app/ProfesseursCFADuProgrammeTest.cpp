// The apprenticeship-centre teacher list reached from the teachers tab with
// the centre's follow-up on: the statutory base's columns and its in-place
// entries (months, yearly quota, calculation mode), the annual recap's base
// menu opened from its title, which takes the quota entries away, and its
// preferences window, each box changing the columns at once. An entry goes
// on along the row when it is validated: every entry the walk opens past the
// typed texts is left with Escape, so that none stays waiting.

#include <QCheckBox>
#include <QMenu>
#include <QRegularExpression>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "screens/courses/detail/DetailCours.h"
#include "screens/resources/lists/ListeProfesseursCFA.h"
#include "screens/resources/rules/ProfesseursCFA.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ProfesseursCFADuProgramme : public ListeProfesseurs {
 protected:
  TFicheListeProfesseursCFA* Afficher(const char* nom) {
    if (!ecran_->AfficherParNom(std::string("PRINCIPAL.PROFESSEURS.") + nom)) return nullptr;
    Attendre();
    return dynamic_cast<TFicheListeProfesseursCFA*>(AffichageListeCourant());
  }
  // The cell of a column on the first teacher's row, in the list's viewport.
  static QRect CelluleDe(TFicheListeProfesseursCFA* liste, uint8_t numero) {
    TQLSkinListe* l = liste->Liste();
    const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(IdentifiantColonneDeLaSorte(4, numero))) - 1;
    return l->Liste()->RectangleCellule(x, l->Liste()->FixedRows());
  }
  // Opens the entry of that cell and types the text, then Return; the walk
  // that goes on to the next cells is ended by Escape on its next entry.
  void Saisir(TFicheListeProfesseursCFA* liste, uint8_t numero, const QString& texte) {
    const QRect cellule = CelluleDe(liste, numero);
    TEntreesEnLigne entrees;
    entrees.Repondre({texte});
    QTest::mouseDClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::mouseClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
    Attendre(400);
    ASSERT_TRUE(QTest::qWaitFor([] { return !TChampsSaisieSimple::Ouvert(); }, 3000)) << "an entry left open";
  }
  // The first teacher shown, as its record stands.
  static TypeRessourceXi PremierProfesseur(TFicheListeProfesseursCFA* liste) {
    TypeRessourceXi r{};
    if (liste->PositionnerLigne(1)) r = *XiRessource;
    return r;
  }
};

TEST_F(ProfesseursCFADuProgramme, BaseStatutaireEtRecapitulatifDepuisLOnglet) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  ParametresUtilisateur().DefinirAffichageCFA(false);
  ParametresUtilisateur().DefinirColonnesRecapitulatifAnnuelCFA(7);

  TFicheListeProfesseursCFA* liste = Afficher("CFABASESTATUTAIRE");
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(liste->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  EXPECT_EQ(liste->Liste()->NombreColonnes(), 14);
  ASSERT_GT(liste->NombreLignesDonnees(), 0);
  Capturer("i108_cfa_base_statutaire.png");

  // Months: 13 refused with its message, 7 taken.
  const int32_t moisAvant = PremierProfesseur(liste).prof.nombreMoisDeTravail;
  Saisir(liste, CP_NbMois, "13");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), EcrRessoNBMoisDeTravail.Texte());
  EXPECT_EQ(int32_t(PremierProfesseur(liste).prof.nombreMoisDeTravail), moisAvant);
  messages.clear();
  Saisir(liste, CP_NbMois, "7");
  EXPECT_EQ(int32_t(PremierProfesseur(liste).prof.nombreMoisDeTravail), 7);

  // The yearly quota: 12h30 stored as 1250 hundredths.
  Saisir(liste, CP_ApportAnnuel, "12h30");
  EXPECT_EQ(int32_t(PremierProfesseur(liste).prof.quotiteService), 1250);

  // The calculation mode toggles on a double click.
  const TypeModeCalculHS mode = PremierProfesseur(liste).prof.modeCalculHS;
  const QRect modeCellule = CelluleDe(liste, CP_ModeCalcul);
  QTest::mouseDClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, modeCellule.center());
  QTest::mouseClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, modeCellule.center());
  Attendre(400);
  const TypeModeCalculHS apres = PremierProfesseur(liste).prof.modeCalculHS;
  EXPECT_NE(apres, mode);
  Capturer("i108_cfa_base_statutaire_saisies.png");
  EXPECT_TRUE(messages.empty()) << messages.front();

  // The recap: the base menu from its title's first row.
  liste = Afficher("CFARECAPANNUEL");
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Liste()->NombreColonnes(), 16);
  bool menuVu = false;
  QTimer menus;
  menus.setInterval(20);
  QObject::connect(&menus, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != "MenuBaseCFA" || menuVu) return;
    menuVu = true;
    const auto actions = menu->actions();
    if (actions.size() != 2) {
      menu->close();
      return;
    }
    EXPECT_TRUE(actions[0]->isChecked());
    // Clicked as the planner does: the menu answers the action it was given.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[1]).center());
  });
  menus.start();
  TKvdStringList* l = liste->Liste()->Liste();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(3, 0).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return menuVu; }, 5000)) << "no base menu";
  menus.stop();
  Attendre(400);
  EXPECT_TRUE(menuVu);
  EXPECT_TRUE(ParametresUtilisateur().AffichageCFA());
  EXPECT_TRUE(liste->QuotitesCalculees());
  Capturer("i108_cfa_recap_actualise.png");
  // On the actualised base the quota cells take no entry.
  const int32_t quotite = PremierProfesseur(liste).prof.quotiteService;
  Saisir(liste, CP_ApportAnnuel, "1h00");
  EXPECT_FALSE(TesterSaisieEnCours());
  EXPECT_EQ(int32_t(PremierProfesseur(liste).prof.quotiteService), quotite);

  // The preferences: HS/A unticked takes its column away at once.
  bool fenetreVue = false;
  int32_t colonnesPendant = 0;
  TRepondeur repondeur({[&](QWidget* modale) {
    auto* fiche = qobject_cast<TFicheParamRecapitulatifAnnuelCFA*>(modale);
    if (!fiche) return;
    fenetreVue = true;
    EXPECT_TRUE(fiche->Case(OptionRecapHSA)->isChecked());
    QTest::mouseClick(fiche->Case(OptionRecapHSA), Qt::LeftButton, {}, QPoint(5, fiche->Case(OptionRecapHSA)->height() / 2));
    if (auto* courante = dynamic_cast<TFicheListeProfesseursCFA*>(AffichageListeCourant()))
      colonnesPendant = courante->Liste()->NombreColonnes();
    vt::essai::GarderCapture(fiche->grab(), "i108_cfa_recap_parametres.png");
    fiche->done(2);
  }});
  QWidget* bouton = liste->PanelTitre()->BoutonConfigurationControle();
  ASSERT_NE(bouton, nullptr);
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  Attendre();
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_TRUE(fenetreVue);
  EXPECT_EQ(colonnesPendant, 15);
  EXPECT_EQ(ParametresUtilisateur().ColonnesRecapitulatifAnnuelCFA(), uint32_t(OptionRecapHSS | OptionRecapHC));
  EXPECT_EQ(liste->Liste()->IndiceColonne(IdentifiantColonneDeLaSorte(4, CP_HSA)), -1);
  Capturer("i108_cfa_recap.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The centre's hours of a teacher as the program gives them to the screens
// above the lists: the table printed under a teacher's timetable has its
// eight figures, and a click on an hours cell shows that rubric's courses,
// or says why there are none to show.
TEST_F(ProfesseursCFADuProgramme, HeuresDUnProfesseurPourLImpressionEtLeDetail) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierActivationCFA(true);
  TFicheListeProfesseursCFA* liste = Afficher("CFABASESTATUTAIRE");
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  ASSERT_TRUE(liste->PositionnerLigne(1));
  const uint32_t professeur = XiArticleCourant(XiRessource);

  ASSERT_TRUE(PortSuiviCFAImpression().Textes);
  const std::vector<std::string> textes = PortSuiviCFAImpression().Textes(professeur, DomainePlein.Semaines());
  // The print's eight columns, from the contribution to A2.
  EXPECT_EQ(textes.size(), 8u);
  // An unknown teacher prints blank cells rather than another's figures.
  EXPECT_TRUE(PortSuiviCFAImpression().Textes(0xFFFFFFF0u, DomainePlein.Semaines()).empty());

  ASSERT_TRUE(PortsSuiviCFAProfesseurs().Modifier);
  bool detailVu = false;
  TRepondeur repondeur({[&](QWidget* modale) {
    auto* detail = qobject_cast<TFicheDetailCours*>(modale);
    if (!detail) return;
    detailVu = true;
    detail->done(0);
  }});
  PortsSuiviCFAProfesseurs().Modifier(professeur, "T1");
  EXPECT_TRUE(detailVu);
  messages.clear();
  PortsSuiviCFAProfesseurs().Modifier(professeur, "T9");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 3000));
  EXPECT_NE(messages.front().find("T9"), std::string::npos) << messages.front();
  ecran_->close();
}

// The centre lists' figures read whole on the screens the program starts
// on: a yearly quota of 1200 hours shows "1200h00" inside its cell in the
// statutory base and beside the weekly follow-up, and a quota no year holds
// shows that it is cut ("…") rather than a smaller number. Before, the
// columns kept 42 pixels and the cell showed "200h00".
class ChiffresCFAEntiers : public ProfesseursCFADuProgramme, public testing::WithParamInterface<QSize> {};

TEST_P(ChiffresCFAEntiers, UneDureeNeSeLitJamaisPourUneAutre) {
  Programme programme(GetParam());
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierActivationCFA(true);
  const TCardinalDynArray professeurs = Professeurs();
  ASSERT_GE(professeurs.size(), 2u);
  ASSERT_TRUE(ModifierQuotiteServiceProfesseur(professeurs[0], 120000));
  ASSERT_TRUE(ModifierQuotiteServiceProfesseur(professeurs[1], 25000000));
  const QRegularExpression duree(QStringLiteral("^-?[0-9]+h[0-9]{2}$"));
  for (const char* affichage : {"CFABASESTATUTAIRE", "CFASUIVIHEBDO"}) {
    TFicheListeProfesseursCFA* liste = Afficher(affichage);
    ASSERT_NE(liste, nullptr) << affichage;
    ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
    Attendre(200);
    TKvdStringList* l = liste->Liste()->Liste();
    const int32_t haut = l->RectangleCellule(0, l->FixedRows()).top();
    bool entier = false, coupe = false;
    for (const TTextePeint& t : TEnregistreurTextes::De(l->viewport())) {
      if (t.Position.y() < haut) continue;
      const bool chiffre = duree.match(t.Texte).hasMatch();
      if (!chiffre && !t.Texte.endsWith(QChar(0x2026))) continue;
      entier = entier || t.Texte == "1200h00";
      coupe = coupe || (t.Texte.startsWith('2') && t.Texte.endsWith(QChar(0x2026)));
      // The cell the text ends in (it is right-aligned) holds all of it.
      int32_t colonne = -1, rangee = -1;
      l->PointVersCellule(int(t.Position.x() + t.Largeur) - 1, int(t.Position.y()) - 2, colonne, rangee);
      ASSERT_GE(colonne, 0) << affichage << ": " << t.Texte.toStdString();
      const QRect cellule = l->RectangleCellule(colonne, rangee);
      EXPECT_GE(t.Position.x(), cellule.left()) << affichage << " " << GetParam().width() << ": "
                                                << t.Texte.toStdString() << " cut on the left of its cell";
    }
    EXPECT_TRUE(entier) << affichage << " " << GetParam().width() << ": no whole 1200h00";
    EXPECT_TRUE(coupe) << affichage << " " << GetParam().width() << ": the quota past a year not shown cut";
  }
  ecran_->close();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ChiffresCFAEntiers, testing::Values(QSize(1280, 1024), QSize(1024, 768)),
                         [](const testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace vt::essai
