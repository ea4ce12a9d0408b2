// The display order of course blocks: defaults, the stream block across
// versions and record sizes, row moves with and without sites, the session
// numbers, and the order frame drawing a block in the chosen order.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <map>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Flux.h"
#include "screens/planning/affichage/InstallationAffichage.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "tests/AttenteQt.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using V = std::vector<uint8_t>;

struct AvecSites {
  explicit AvecSites(bool actif) { SitesGeres() = [actif] { return actif; }; }
  ~AvecSites() { SitesGeres() = {}; }
};

std::string Bloc(const std::vector<TypeOrdreAffichage>& enregistrements, uint32_t taille = 8, int32_t nombre = -1) {
  std::string s(8, '\0');
  const uint32_t n = nombre < 0 ? uint32_t(enregistrements.size()) : uint32_t(nombre);
  std::memcpy(s.data(), &n, 4);
  std::memcpy(s.data() + 4, &taille, 4);
  for (const TypeOrdreAffichage& e : enregistrements) {
    s.append(reinterpret_cast<const char*>(&e), 8);
    s.append(taille > 8 ? taille - 8 : 0, '\0');
  }
  return s;
}

TEST(OrdreAffichage, DefaultOrderOfEachKind) {
  AvecSites sites(true);
  OrdreAffichageParDefaut();
  EXPECT_EQ(OrdreAffichage().Nombre(), 30u);
  EXPECT_EQ(ElementsAffiches(0), (V{0, 2, 3, 7, 4, 5, 6}));
  EXPECT_EQ(ElementsAffiches(1), (V{2, 0, 1, 3, 7, 4, 5, 6}));
  EXPECT_EQ(ElementsAffiches(2), (V{2, 0, 1, 3, 7, 4, 5, 6}));
  EXPECT_EQ(ElementsAffiches(5), (V{0, 1, 2, 7, 4, 5, 6}));
  EXPECT_EQ(ElementsAffiches(4), ElementsAffiches(2)) << "option timetables follow the diplomas'";
}

TEST(OrdreAffichage, StreamBlockAcrossVersionsAndRecordSizes) {
  AvecSites sites(true);
  const TypeVersion actuelle = TypeVersion::De("", 7, 0, 7, 5);
  // Written and read back, then the next block of the stream still reads.
  OrdreAffichageParDefaut();
  MonterElementAffichage(0, 3);
  TMemoryStream ecrit;
  ASSERT_TRUE(EcrireOrdreAffichage(ecrit));
  const uint32_t suite = 0xABCD;
  ecrit.Write(&suite, 4);
  EXPECT_EQ(ecrit.Size(), 8 + 30 * 8 + 4);
  ecrit.SetPosition(0);
  CreerOrdreAffichage();
  ASSERT_TRUE(LireOrdreAffichage(ecrit, actuelle));
  EXPECT_EQ(ElementsAffiches(0), (V{0, 3, 2, 7, 4, 5, 6}));
  uint32_t lu = 0;
  ecrit.Read(&lu, 4);
  EXPECT_EQ(lu, suite);

  // N = 0 gives the defaults; a record size of 16 answers false and leaves
  // the stream after the block.
  TMemoryStream vide(Bloc({}));
  EXPECT_TRUE(LireOrdreAffichage(vide, actuelle));
  EXPECT_EQ(OrdreAffichage().Nombre(), 30u);
  std::string seize = Bloc({{0, 0, 1, 0, 1}, {0, 2, 1, 0, 2}}, 16) + "XY";
  TMemoryStream s16(seize);
  EXPECT_FALSE(LireOrdreAffichage(s16, actuelle));
  EXPECT_EQ(s16.Position(), int64_t(seize.size() - 2));

  // A count past the bytes left is bounded by them: the records there are
  // kept, the answer is false, the stream at its end.
  TMemoryStream trop(Bloc({{0, 0, 1, 0, 1}, {0, 2, 0, 0, 2}}, 8, 1000000));
  EXPECT_FALSE(LireOrdreAffichage(trop, actuelle));
  EXPECT_EQ(OrdreAffichage().Nombre(), 2u);
  EXPECT_EQ(trop.Position(), trop.Size());
  // Counts whose product passes 64 signed bits (found by the fuzz target).
  TMemoryStream enorme(std::string("\xB6\xB6\xB6\xB6\xB6\xB6\xB6\xB6", 8) + "ABC");
  EXPECT_FALSE(LireOrdreAffichage(enorme, actuelle));
  EXPECT_EQ(enorme.Position(), enorme.Size());
  // A short header.
  TMemoryStream court(std::string(6, '\0'));
  EXPECT_FALSE(LireOrdreAffichage(court, actuelle));

  // Before 4.0.99: no site items and no item 2 for diplomas.
  std::vector<TypeOrdreAffichage> ancien;
  const std::vector<std::pair<uint8_t, V>> anciens{
      {0, {0, 2, 3, 4, 5, 6}}, {1, {0, 1, 2, 3, 4, 5, 6}}, {2, {0, 1, 3, 4, 5, 6}}, {5, {0, 1, 2, 4, 5, 6}}};
  for (const auto& [genre, elements] : anciens)
    for (size_t i = 0; i < elements.size(); ++i) ancien.push_back({genre, elements[i], 1, 0, int32_t(i + 1)});
  TMemoryStream vieux(Bloc(ancien));
  EXPECT_TRUE(LireOrdreAffichage(vieux, TypeVersion::De("", 4, 0, 50, 0)));
  EXPECT_EQ(ElementsAffiches(0), (V{0, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ElementsAffiches(1), (V{2, 0, 1, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ElementsAffiches(2), (V{2, 0, 1, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ElementsAffiches(5), (V{0, 1, 2, 4, 5, 6, 7}));
}

TEST(OrdreAffichage, RowsMovesAndTogglesWithAndWithoutSites) {
  {
    AvecSites sites(false);
    OrdreAffichageParDefaut();
    // Without sites the teachers show 6 rows and the site never.
    EXPECT_EQ(LignesOrdreAffichage(0), (V{0, 2, 3, 4, 5, 6}));
    // Row 4 (weighting) sits after the hidden site: it moves over the room,
    // swapping with the visible neighbour only.
    EXPECT_TRUE(MonterElementAffichage(0, 4));
    EXPECT_EQ(LignesOrdreAffichage(0), (V{0, 2, 4, 3, 5, 6}));
    EXPECT_TRUE(BasculerElementAffichage(0, 5));
    EXPECT_EQ(ElementsAffiches(0), (V{0, 2, 4, 3, 6}));
    EXPECT_FALSE(MonterElementAffichage(0, 1)) << "row 1 does not move up";
    EXPECT_FALSE(DescendreElementAffichage(0, 6));
  }
  AvecSites sites(true);
  OrdreAffichageParDefaut();
  EXPECT_EQ(LignesOrdreAffichage(0).size(), 7u);
  // Groups: item 2 is fixed first; the row below it cannot go up.
  EXPECT_FALSE(FlecheHautActive(1, 1));
  EXPECT_FALSE(FlecheBasActive(1, 1));
  EXPECT_FALSE(FlecheHautActive(1, 2));
  EXPECT_TRUE(FlecheBasActive(1, 2));
  EXPECT_TRUE(FlecheHautActive(1, 3));
  EXPECT_EQ(PremierGenreRessourceParDefaut(4), 2);
  EXPECT_EQ(GenreDeLEntree(3), 5);
}

TEST(ChoixAffichage, OrderFrameAndSessionNumbers) {
  AvecSites sites(false);
  OrdreAffichageParDefaut();
  TPortsChoixAffichage& p = PortsChoixAffichage();
  uint8_t couleur = 0, numero = 2;
  int actualisations = 0;
  p.AffichageSites = [&] { return couleur; };
  p.ChangerAffichageSites = [&](uint8_t v) { couleur = v; };
  p.NumeroOrdreSeance = [&] { return numero; };
  p.ChangerNumeroOrdreSeance = [&](uint8_t v) { numero = v; };
  p.ActualiserListeCours = [&] { ++actualisations; };
  p.TexteExemple = [](uint8_t e) {
    static const char* t[8] = {"MATHS", "DUPONT", "2NDE A", "S12", "x1,5", "mémo", "TP", "Nord"};
    return std::string(t[e]);
  };
  {
    TFicheChoixAffichageCoursOrdre cadre;
    cadre.resize(560, 360);
    cadre.show();
    EXPECT_FALSE(cadre.CouleurSite()->isVisibleTo(&cadre)) << "no site colour without sites";
    cadre.SetGenreRessource(1);
    TKvdStringList* l = cadre.Liste()->Liste();
    EXPECT_EQ(l->FixedRows(), 1);
    EXPECT_EQ(l->RowCount(), 1 + 7);
    // A click on a name selects its row.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, l->FixedRows() + 2).center());
    VT_ATTENDRE_EGAL(cadre.LigneSelectionnee(), 3, 3000);
    cadre.SelectionnerLigne(1);
    EXPECT_FALSE(cadre.BtnUp()->isEnabled());
    EXPECT_FALSE(cadre.BtnDown()->isEnabled());
    cadre.SelectionnerLigne(2);
    EXPECT_FALSE(cadre.BtnUp()->isEnabled());
    // The room moves above the teacher; the weighting is hidden.
    cadre.SelectionnerLigne(4);
    ASSERT_TRUE(cadre.BtnUp()->isEnabled());
    QTest::mouseClick(cadre.BtnUp(), Qt::LeftButton);
    EXPECT_EQ(cadre.LigneSelectionnee(), 3);
    // A click on the tick of row 5 hides its item.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows() + 4).center());
    VT_ATTENDRE_EGAL(ElementsAffiches(1), (V{2, 0, 3, 1, 5, 6}), 3000);
    cadre.findChild<QRadioButton*>("RadioBtnCouleurTypologie")->click();
    EXPECT_EQ(couleur, 1);
    (void)vt::essai::GarderCapture(cadre.grab(), "choix_affichage.png");

    // Session numbers: unchecking gives 0 and disables the buttons;
    // checking gives 1.
    auto* numeros = cadre.findChild<TFicheChoixAffichageNumeroOrdreSeance*>();
    ASSERT_TRUE(numeros);
    EXPECT_TRUE(numeros->Bouton(2)->isChecked());
    numeros->Case()->click();
    EXPECT_EQ(numero, 0);
    EXPECT_FALSE(numeros->Bouton(1)->isEnabled());
    numeros->Case()->click();
    EXPECT_EQ(numero, 1);
    numeros->Bouton(3)->click();
    EXPECT_EQ(numero, 3);
    EXPECT_EQ(actualisations, 3);
  }
  p = {};
}

// Through the layer's registration the frame writes the user's own
// settings, which the next opening reads back.
TEST(ChoixAffichage, DaysFrameOfTheRegistrationWritesTheUsersSettings) {
  const TPortsChoixAffichage sauves = PortsChoixAffichage();
  InstallerAffichagePlanning();
  TParametresUtilisateur& u = ParametresUtilisateur();
  u.DefinirJoursVerticaux(false);
  u.DefinirDateDansHintGrille(false);
  {
    TFicheChoixAffichageCoursAffichage cadre;
    EXPECT_FALSE(cadre.Verticaux()->isChecked());
    cadre.Verticaux()->click();
    cadre.DateDansHint()->click();
  }
  EXPECT_TRUE(u.JoursVerticaux());
  EXPECT_TRUE(u.DateDansHintGrille());
  {
    TFicheChoixAffichageCoursAffichage cadre;
    EXPECT_TRUE(cadre.Verticaux()->isChecked());
    EXPECT_TRUE(cadre.DateDansHint()->isChecked());
  }
  u.DefinirJoursVerticaux(false);
  u.DefinirDateDansHintGrille(false);
  PortsChoixAffichage() = sauves;
}

// Through the registration, the way of numbering the planner ticks stays
// ticked (the preference itself is only whether sessions are numbered).
TEST(ChoixAffichage, TheSessionNumberingTickedStaysTicked) {
  const TPortsChoixAffichage sauves = PortsChoixAffichage();
  InstallerAffichagePlanning();
  TParametresUtilisateur& u = ParametresUtilisateur();
  u.DefinirNumeroOrdreSeance(false);
  {
    TFicheChoixAffichageNumeroOrdreSeance cadre;
    auto* boite = cadre.findChild<QCheckBox*>("CheckBoxNumeroOrdreSession");
    auto* deux = cadre.findChild<QRadioButton*>("RBNumeroOrdre2");
    auto* un = cadre.findChild<QRadioButton*>("RBNumeroOrdre1");
    ASSERT_TRUE(boite && deux && un);
    boite->click();
    EXPECT_TRUE(un->isChecked());
    deux->click();
    EXPECT_TRUE(deux->isChecked());
    EXPECT_FALSE(un->isChecked());
    EXPECT_TRUE(u.NumeroOrdreSeance());
  }
  {
    TFicheChoixAffichageNumeroOrdreSeance cadre;
    EXPECT_TRUE(cadre.findChild<QRadioButton*>("RBNumeroOrdre2")->isChecked());
    cadre.findChild<QCheckBox*>("CheckBoxNumeroOrdreSession")->click();
    EXPECT_FALSE(u.NumeroOrdreSeance());
    EXPECT_FALSE(cadre.findChild<QRadioButton*>("RBNumeroOrdre2")->isEnabled());
  }
  PortsChoixAffichage() = sauves;
}

// The grid tab of the planning configuration is the days-display frame
// with the first and last days; the opener's choices hide its boxes.
TEST(ChoixAffichage, TheGridTabOfThePlanningConfigurationIsTheDaysFrame) {
  const TFabriqueOngletGrille sauvee = FabriqueOngletGrillePlanning();
  InstallerAffichagePlanning();
  TFicheConfigurationPlanning dialogue;
  dialogue.SetNombreJoursVisible(false);
  dialogue.show();
  // Once only: two frames would each write their number of days on leaving.
  ASSERT_EQ(dialogue.findChildren<TFicheChoixAffichageCoursAffichage*>().size(), 1);
  auto* cadre = dialogue.findChild<TFicheChoixAffichageCoursAffichage*>();
  EXPECT_NE(cadre->findChild<TFicheParametresGrilleJours*>(), nullptr);
  EXPECT_FALSE(cadre->findChild<QWidget*>("PanelJours")->isHidden());
  EXPECT_TRUE(cadre->findChild<QWidget*>("PanelNombreJourMaximun")->isHidden());
  vt::essai::GarderCapture(dialogue.grab(), "w50_configuration_grille.png");
  dialogue.hide();
  FabriqueOngletGrillePlanning() = sauvee;
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The flag words in a map instead of the user's preferences.
struct MotsEnMemoire {
  std::map<std::pair<int, int>, uint32_t> mots;
  TPortsChampsAffichage sauves = PortsChampsAffichage();
  MotsEnMemoire() {
    PortsChampsAffichage().Lire = [this](TypeCategorieRessource c, TypeGenreAffichage g) { return mots[{c, g}]; };
    PortsChampsAffichage().Ecrire = [this](TypeCategorieRessource c, TypeGenreAffichage g, uint32_t m) {
      mots[{c, g}] = m;
      return true;
    };
  }
  ~MotsEnMemoire() { PortsChampsAffichage() = sauves; }
};

TEST(ChampsAffichage, WordsRequiredBoxesAndTeacherRules) {
  using S = SorteChampsAffichage;
  EXPECT_EQ(MotChamps(S::Matieres, CR_Matieres, 0xFFFF, 0x4 | 0x100), 0x4u);
  EXPECT_EQ(MotChamps(S::TDOptions, CR_Diplomes, 0x1004, 0x100 | 0x200), 0x1004u | 0x300);
  EXPECT_EQ(MotChamps(S::Promotions, CR_Diplomes, 0x0180, 0x2000), 0x2180u) << "diplomas keep the other bits";
  EXPECT_EQ(MotChamps(S::Promotions, CR_Salles, 0x0180, 0x10), 0x10u);
  EXPECT_EQ(MotChamps(S::Enseignants, CR_Enseignants, 0, 0x10), 0x10u | 0x10000) << "the full first name by default";
  EXPECT_EQ(MotChamps(S::Enseignants, CR_Enseignants, 0, 0x20 | 0x8000), 0x20u | 0x8000);

  AvecSites sites(false);
  MotsEnMemoire m;
  m.mots[{CR_Salles, GA_Grille}] = 0x10 | 0x40;
  {
    TFicheChoixChampsAffichage salles(nullptr, S::Salles, GA_Grille, CR_Salles);
    EXPECT_TRUE(salles.Case("cbChampsAffichageNom")->isChecked());
    // The last required box cannot be unticked; the site's bit goes without sites.
    salles.Case("cbChampsAffichageNom")->click();
    EXPECT_TRUE(salles.Case("cbChampsAffichageNom")->isChecked());
    EXPECT_EQ((m.mots[{CR_Salles, GA_Grille}]), 0x10u);
  }
  m.mots[{CR_Enseignants, GA_Grille}] = 0x4 | 0x20 | 0x10 | 0x20000 | 0x8000;
  TFicheChoixChampsAffichage profs(nullptr, S::Enseignants, GA_Grille, CR_Enseignants);
  EXPECT_TRUE(profs.Radio("rbInitialePrenom")->isChecked());
  profs.Case("cbChNom")->click();
  EXPECT_FALSE(profs.Case("cbChEnMajuscule")->isEnabled());
  profs.Case("cbChPrenom")->click();
  EXPECT_FALSE(profs.Radio("rbPrenomComplet")->isEnabled());
  EXPECT_EQ((m.mots[{CR_Enseignants, GA_Grille}]), 0x4u | 0x8000 | 0x20000) << "a disabled box keeps its tick";
  profs.Case("cbChCode")->click();
  EXPECT_TRUE(profs.Case("cbChCode")->isChecked()) << "code was the last required box";
}

// The code-and-name and students frames: their words as a table of cases,
// then the clicks that must keep a box ticked.
TEST(ChampsAffichage, CodeNameAndStudentFrames) {
  using S = SorteChampsAffichage;
  struct Cas {
    S sorte;
    TypeCategorieRessource categorie;
    uint32_t ancien, coches, attendu;
  };
  const Cas cas[] = {{S::CodeNom, CR_Regroupements, 0xFFFF, 0x4, 0x4},
                     {S::CodeNom, CR_Regroupements, 0, 0x10, 0x10},
                     {S::CodeNom, CR_Regroupements, 0, 0x4 | 0x10 | 0x8, 0x14},
                     {S::CodeNom, CR_Diplomes, 0x0184, 0x2000, 0x2184},
                     {S::CodeNom, CR_Diplomes, 0x3000, 0x1000, 0x1000},
                     {S::Etudiants, CR_Etudiants, 0, 0x2 | 0x10, 0x12 | 0x10000},
                     {S::Etudiants, CR_Etudiants, 0, 0x20 | 0x8000 | 0x20000, 0x20 | 0x8000 | 0x20000}};
  for (const Cas& c : cas)
    EXPECT_EQ(MotChamps(c.sorte, c.categorie, c.ancien, c.coches), c.attendu) << std::hex << c.coches;

  MotsEnMemoire m;
  m.mots[{CR_Regroupements, GA_Liste}] = 0x4;
  {
    TFicheChoixChampsAffichage groupes(nullptr, S::CodeNom, GA_Liste, CR_Regroupements);
    EXPECT_TRUE(groupes.Case("cbChAffCode")->isChecked());
    EXPECT_FALSE(groupes.Case("cbChAffNom")->isChecked());
    groupes.Case("cbChAffCode")->click();
    EXPECT_TRUE(groupes.Case("cbChAffCode")->isChecked()) << "the only ticked box stays";
    EXPECT_EQ((m.mots[{CR_Regroupements, GA_Liste}]), 0x4u);
    groupes.Case("cbChAffNom")->click();
    EXPECT_EQ((m.mots[{CR_Regroupements, GA_Liste}]), 0x14u);
  }
  m.mots[{CR_Etudiants, GA_Liste}] = 0x10 | 0x20 | 0x20000 | 0x8000;
  TFicheChoixChampsAffichage etudiants(nullptr, S::Etudiants, GA_Liste, CR_Etudiants);
  EXPECT_EQ(etudiants.Case("cbChCode"), nullptr);
  EXPECT_TRUE(etudiants.Radio("rbInitialePrenom")->isChecked());
  etudiants.Case("cbChNom")->click();
  EXPECT_FALSE(etudiants.Case("cbChEnMajuscule")->isEnabled());
  EXPECT_EQ((m.mots[{CR_Etudiants, GA_Liste}]), 0x20u | 0x8000 | 0x20000) << "capitals keep their tick";
  etudiants.Case("cbChPrenom")->click();
  EXPECT_TRUE(etudiants.Case("cbChPrenom")->isChecked()) << "the first name or the name stays";
  etudiants.Radio("rbPrenomComplet")->click();
  EXPECT_EQ((m.mots[{CR_Etudiants, GA_Liste}]), 0x20u | 0x10000 | 0x20000);
}

TEST(ChampsAffichage, TheOrderFrameShowsTheFieldsOfTheSelectedItem) {
  AvecSites sites(false);
  MotsEnMemoire m;
  OrdreAffichageParDefaut();
  TFicheChoixAffichageCoursOrdre cadre;
  cadre.resize(560, 420);
  cadre.show();
  TQLSkinPuceTitre* titre = cadre.PuceTitreChamps();
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->objectName(), "PuceTitreChampsAffichage");
  EXPECT_FALSE(titre->isVisible()) << "no row selected, no fields: no title";
  // A title shown is shown whole, once the layout has placed it.
  const auto entier = [](TQLSkinPuceTitre* t) { return t->isVisible() && t->width() >= t->sizeHint().width(); };
  cadre.SetGenreRessource(2);
  cadre.SelectionnerLigne(1);
  ASSERT_TRUE(cadre.CadreChamps());
  EXPECT_EQ(cadre.TitreChamps().toStdString(), "Affichage du nom des parties");
  VT_ATTENDRE_VRAI(entier(titre), 2000);
  cadre.SetGenreRessource(0);
  cadre.SelectionnerLigne(3);  // the rooms
  EXPECT_EQ(cadre.TitreChamps().toStdString(), "Affichage des salles");
  VT_ATTENDRE_VRAI(entier(titre), 2000);
  // The diplomas' item on a teacher's timetable: the promotions and the
  // parts, each under its own title, the frame's own title hidden.
  cadre.SelectionnerLigne(2);
  ASSERT_TRUE(cadre.CadreChamps());
  EXPECT_FALSE(titre->isVisible());
  EXPECT_EQ(cadre.TitreChamps(), QString());
  for (const auto& [nom, texte] : std::vector<std::pair<const char*, const char*>>{
           {"PuceTitrePromo", "Affichage des promotions"}, {"PuceTitreTdOpt", "Affichage du nom des parties"}}) {
    auto* t = cadre.CadreChamps()->findChild<TQLSkinPuceTitre*>(nom);
    ASSERT_NE(t, nullptr) << nom;
    EXPECT_EQ(t->Caption().toStdString(), texte);
    VT_ATTENDRE_VRAI(entier(t), 2000);
  }
  vt::essai::GarderCapture(cadre.grab(), "choix-affichage-promotions-parties.png");
  cadre.SelectionnerLigne(4);  // the weighting: no fields, no title
  EXPECT_EQ(cadre.CadreChamps(), nullptr);
  EXPECT_FALSE(titre->isVisible());
  cadre.SelectionnerLigne(1);
  vt::essai::GarderCapture(cadre.grab(), "w70_choix_affichage_champs.png");
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(ChoixAffichage, DaysFrameWritesDirectionHintAndCountOnLeaving) {
  TPortsChoixAffichage& p = PortsChoixAffichage();
  const TPortsChoixAffichage sauves = p;
  uint32_t nombre = 9;  // more than the working days: the combo shows their count
  bool vertical = false, hint = false;
  p.NombreJoursOuvres = [] { return 5u; };
  p.NombreJoursAffiches = [&] { return nombre; };
  p.ChangerNombreJoursAffiches = [&](uint32_t n) { nombre = n; };
  p.JoursVerticaux = [&] { return vertical; };
  p.ChangerJoursVerticaux = [&](bool v) { vertical = v; };
  p.DateDansHintGrille = [&] { return hint; };
  p.ChangerDateDansHintGrille = [&](bool v) { hint = v; };
  {
    TFicheChoixAffichageCoursAffichage cadre;
    EXPECT_EQ(cadre.NombreJours()->count(), 5);
    EXPECT_EQ(cadre.NombreJours()->currentIndex(), 4);
    cadre.Verticaux()->click();
    EXPECT_TRUE(vertical);
    cadre.DateDansHint()->click();
    EXPECT_TRUE(hint);
    cadre.NombreJours()->setCurrentIndex(2);
    EXPECT_EQ(nombre, 9u) << "the count is written when the frame goes";
  }
  EXPECT_EQ(nombre, 3u);
  p = sauves;
}

}  // namespace
}  // namespace vt
