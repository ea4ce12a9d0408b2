// The subject-and-type choice of the modules and cursus contents: the rows
// under their headers by each order, folding and ticks; the attempts and
// their refusal message; then the dialog over the curriculum services
// (offers, Valider's state, ticks by clicks, contributions added and
// refused) and the contents display it opens from (merged, grey, folded).

#include "screens/curriculum/listes/ChoixMatieresModules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <tuple>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/apports/SupApportMatiere.h"
#include "data/commun/TableEntite.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/curriculum/listes/AffichageContenu.h"
#include "screens/curriculum/listes/ChoixModulesCursus.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "screens/selection/TextesSelection.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using LC = TypeListeElements;

void CapturerChoix(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

std::vector<std::tuple<std::string, uint32_t, bool>> MontreesChoix(const std::vector<TLigneChoixMatiere>& lignes) {
  std::vector<std::tuple<std::string, uint32_t, bool>> v;
  for (size_t i : LignesMontrees(lignes)) v.emplace_back(lignes[i].Cle, lignes[i].Matiere, lignes[i].Coche);
  return v;
}

TEST(ChoixMatieres, EnTetesPliesParOrdre) {
  const std::vector<TMatiereOfferte> matieres = {
      {1, "Algèbre", "ALG", "Sciences"}, {2, "anglais", "ANG", "Langues"}, {3, "Économie", "ECO", ""},
      {4, "Zoologie", "ZOO", "Sciences"}};
  using M = std::tuple<std::string, uint32_t, bool>;
  // By name: accented initials fall under their plain letter; only headers at first.
  auto parNom = LignesChoixMatieres(matieres, {});
  EXPECT_EQ(MontreesChoix(parNom), (std::vector<M>{{"A", 0, false}, {"E", 0, false}, {"Z", 0, false}}));
  // A click on a header unfolds its subjects; on a subject, ticks it; again on the header, folds.
  CliquerLigneChoixMatiere(parNom, 0);
  EXPECT_EQ(MontreesChoix(parNom), (std::vector<M>{{"A", 0, false}, {"Algèbre ALG", 1, false}, {"anglais ANG", 2, false},
                                              {"E", 0, false}, {"Z", 0, false}}));
  CliquerLigneChoixMatiere(parNom, 2);
  EXPECT_EQ(MatieresCochees(parNom), (std::vector<uint32_t>{2}));
  CliquerLigneChoixMatiere(parNom, 0);
  EXPECT_EQ(LignesMontrees(parNom).size(), 3u);
  // By code: headers by the code's initial, keys code then name.
  auto parCode = LignesChoixMatieres(matieres, {0, true});
  CliquerLigneChoixMatiere(parCode, 0);
  EXPECT_EQ(std::get<0>(MontreesChoix(parCode)[1]), "ALG Algèbre");
  // By a family: the rubrics head their subjects; none falls under "Sans rubrique".
  const TTriChoixMatieres famille{1, false};
  const auto parFamille = LignesChoixMatieres(matieres, famille);
  const auto entetes = MontreesChoix(parFamille);
  ASSERT_EQ(entetes.size(), 3u);
  EXPECT_EQ(TexteEnTeteChoixMatiere(std::get<0>(entetes[0]), famille), SupConstSans_rubrique2.Texte());
  EXPECT_EQ(TexteEnTeteChoixMatiere("Langues", famille), "LANGUES");
  EXPECT_EQ(TexteEnTeteChoixMatiere("", {}), SupConstSans.Texte());
  // Keys hold 30 characters at most, cut on a character.
  const auto longue = LignesChoixMatieres({{5, std::string(28, 'x') + "éé", "C", ""}}, {});
  EXPECT_EQ(longue[1].Cle, std::string(28, 'x') + "é");
}

TEST(ChoixMatieres, TentativesEtMessageDEchec) {
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> essais;
  // Three modules, two subjects, two types: twelve attempts; the third module refuses all.
  const auto bilan = AjouterApportsChoisis({10, 11, 12}, {1, 2}, {7, 8}, [&](uint32_t e, uint32_t m, uint32_t t) {
    essais.emplace_back(e, m, t);
    return e != 12;
  });
  EXPECT_EQ(bilan.Tentatives, 12);
  EXPECT_EQ(bilan.Echecs, 4);
  EXPECT_EQ(essais[1], std::make_tuple(10u, 1u, 8u));
  const auto texte = [](uint32_t e) { return "M" + std::to_string(e); };
  struct Cas {
    LC liste;
    std::vector<uint32_t> elements;
    TBilanApportsChoisis bilan;
    std::string attendu;
  } cas[] = {
      {LC::Modules, {10}, {4, 0}, ""},
      {LC::Modules, {10}, {4, 1},
       EcrLstSelectionModuleMessageEchec.Texte() + " " + EcrLstSelectionModuleMessageEchecMono.Texte() + " M10 : 1/4"},
      {LC::Cursus, {10}, {2, 2},
       EcrLstSelectionModuleMessageEchec.Texte() + " " + EcrLstSelectionModuleMessageEchecCursusMono.Texte() +
           " M10 : 2/2"},
      {LC::Modules, {10, 11}, {8, 3},
       EcrLstSelectionModuleMessageEchec.Texte() + " " + EcrLstSelectionModuleMessageEchecMulti.Texte() + " : 3/8"},
      {LC::Cursus, {10, 11}, {8, 3},
       EcrLstSelectionModuleMessageEchec.Texte() + " " + EcrLstSelectionModuleMessageEchecCursusMulti.Texte() +
           " : 3/8"},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageEchecApportsChoisis(c.liste, c.elements, c.bilan, texte), c.attendu);
}

class ChoixMatieresFiche : public ServicesCurriculum {
 protected:
  void SetUp() override {
    ServicesCurriculum::SetUp();
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t) {
      boites.push_back(texte);
      return BD_ReponseOui;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    TriChoixMatieres() = {};
    // The display levels as a new user has them.
    TParametresUtilisateur& p = ParametresUtilisateur();
    p.DefinirAffichageModules(2);
    p.DefinirAffichageCursus(3);
    p.DefinirAffichageCursusDiplomes(2);
    p.DefinirAffichageSelectionCursus(1);
    ViderInfosListes();
    ServicesCurriculum::TearDown();
  }
  uint32_t Matiere(const std::string& libelle, const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    m.Code.Definir(code);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  // Algèbre and Analyse both give Maths in Magistral, Analyse also Latin in
  // Groupes (1h30); both selected in the module list.
  struct TDeuxModules {
    uint32_t latin, algebre, analyse, mathsAnalyse;
  };
  TDeuxModules DeuxModulesSelectionnes() {
    TDeuxModules d{Matiere("Latin", "LAT"), NouveauModule("Algèbre"), NouveauModule("Analyse"), 0};
    Apport(GA_ApportModule, d.algebre, magistral);
    d.mathsAnalyse = Apport(GA_ApportModule, d.analyse, magistral);
    TNumeroEtGenreApport e(d.analyse, GA_ApportModule);
    uint32_t n = 0;
    EXPECT_FALSE(apports->AjouterApportALaMatierePourLElementDuGenre(150, d.latin, &e, false, n, groupes));
    NoterSelectionListe(2, {d.algebre, d.analyse});
    return d;
  }
  static void Cliquer(TQLSkinListe* liste, int32_t colonne, int32_t ligne) {
    TKvdStringList* l = liste->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                      l->RectangleCellule(colonne, l->FixedRows() + ligne).center());
  }
  std::vector<std::string> boites;

 private:
  TBoiteDeDialogue ancienne_;
};

TEST_F(ChoixMatieresFiche, OffresCochesEtValidation) {
  const uint32_t latin = Matiere("Latin", "LAT");
  const uint32_t sansStructure = Typologie("Sans structure", TypeStructureTypologie::ST_Aucune);
  const uint32_t algebre = NouveauModule("Algèbre"), analyse = NouveauModule("Analyse");
  // Analyse already has Latin in Groupes: that one is refused.
  TNumeroEtGenreApport e(analyse, GA_ApportModule);
  uint32_t n = 0;
  ASSERT_FALSE(apports->AjouterApportALaMatierePourLElementDuGenre(10, latin, &e, false, n, groupes));
  TFicheListeSelectionModule fiche(nullptr, LC::Modules, {algebre, analyse});
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  // Only the named, structured typologies (by name); only headers of subjects.
  const std::vector<uint32_t> offertes = TypologiesOffertes();
  const auto rang = [&offertes](uint32_t t) {
    return int32_t(std::find(offertes.begin(), offertes.end(), t) - offertes.begin());
  };
  EXPECT_EQ(rang(sansStructure), int32_t(offertes.size()));
  ASSERT_LT(rang(magistral), int32_t(offertes.size()));
  ASSERT_LT(rang(groupes), rang(magistral));
  EXPECT_EQ(fiche.ListeTypes()->Liste()->RowCount() - fiche.ListeTypes()->Liste()->FixedRows(), int32_t(offertes.size()));
  EXPECT_EQ(fiche.ListeMatieres()->Liste()->RowCount() - fiche.ListeMatieres()->Liste()->FixedRows(), 2);
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
  // The headers "L" and "M": "L" unfolded, Latin ticked in the first column.
  Cliquer(fiche.ListeMatieres(), 1, 0);
  EXPECT_EQ(fiche.ListeMatieres()->Liste()->RowCount() - fiche.ListeMatieres()->Liste()->FixedRows(), 3);
  Cliquer(fiche.ListeMatieres(), 1, 1);  // not the tick column: nothing
  EXPECT_FALSE(fiche.Lignes()[1].Coche);
  Cliquer(fiche.ListeMatieres(), 0, 1);
  EXPECT_TRUE(fiche.Lignes()[1].Coche);
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
  Cliquer(fiche.ListeTypes(), 0, rang(groupes));
  Cliquer(fiche.ListeTypes(), 0, rang(magistral));
  EXPECT_TRUE(fiche.BtnValider()->isEnabled());
  CapturerChoix(fiche, "ChoixMatieresModules.png");
  const TBilanApportsChoisis bilan = fiche.AjouterApportsChoisis();
  EXPECT_EQ(bilan.Tentatives, 4);
  EXPECT_EQ(bilan.Echecs, 1);
  EXPECT_NE(ApportExact(GA_ApportModule, algebre, latin, magistral), 0u);
  EXPECT_NE(ApportExact(GA_ApportModule, algebre, latin, groupes), 0u);
  EXPECT_NE(ApportExact(GA_ApportModule, analyse, latin, magistral), 0u);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find(" : 1/4"), std::string::npos);
  // Changing the order drops the ticks.
  fiche.ChangerTri({0, true});
  EXPECT_TRUE(MatieresCochees(fiche.Lignes()).empty());
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
}

TEST_F(ChoixMatieresFiche, AffichageDuContenuFusionne) {
  const uint32_t latin = DeuxModulesSelectionnes().latin;
  TFicheAffichageContenu contenu(nullptr, LC::Modules);
  contenu.resize(420, 300);
  contenu.Actualiser(1);
  contenu.show();
  // Latin (Analyse only, grey) and Maths (both): a group and a detail each.
  ASSERT_EQ(contenu.Montrees().size(), 4u);
  size_t groupeLatin = 4;
  for (size_t i = 0; i < 4; ++i) {
    const TLigneContenuModules& l = contenu.Lignes()[contenu.Montrees()[i]];
    EXPECT_EQ(l.Modules.size(), l.Matiere == latin ? 1u : 2u) << i;
    if (l.Matiere == latin && l.Niveau == 1) groupeLatin = i;
  }
  ASSERT_LT(groupeLatin, 3u);
  // Its detail right under it: the type and the duration.
  EXPECT_EQ(contenu.TexteCellule(groupeLatin + 1, 2), "Groupes");
  EXPECT_EQ(contenu.TexteCellule(groupeLatin + 1, 3), "1h30");
  CapturerChoix(contenu, "AffichageContenuModules.png");
  // A click on the Latin group folds its detail.
  Cliquer(contenu.Liste(), 0, int32_t(groupeLatin));
  EXPECT_EQ(contenu.Montrees().size(), 3u);
  // No selection: the message instead of the list.
  NoterSelectionListe(2, {});
  contenu.Actualiser(1);
  EXPECT_TRUE(contenu.Liste()->isHidden());
}

TEST(ContenuModules, MinutesSaisiesEnCentiemes) {
  const std::pair<int64_t, std::optional<int32_t>> cas[] = {
      {0, 0}, {90, 150}, {1, 2}, {-1, std::nullopt},
      // 2147483647 minutes pass what a contribution holds: refused, not wrapped.
      {2147483647, std::nullopt}, {1288490188, std::nullopt}, {1288490187, 2147483645}};
  for (const auto& [minutes, attendu] : cas) EXPECT_EQ(CentiemesDeMinutesSaisies(minutes), attendu) << minutes;
}

TEST_F(ChoixMatieresFiche, DureeEtTypeDUneLigneSurChaqueModule) {
  const uint32_t algebre = NouveauModule("Algèbre"), analyse = NouveauModule("Analyse");
  const uint32_t a1 = Apport(GA_ApportModule, algebre, magistral), a2 = Apport(GA_ApportModule, analyse, magistral);
  const auto lignes = LignesContenuModules(ContenuDesModules({algebre, analyse}), true, 2, {});
  const auto detail = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Niveau == 2; });
  ASSERT_NE(detail, lignes.end());
  ASSERT_EQ(detail->Modules.size(), 2u);
  // One element already at the value: only the other is changed.
  ASSERT_TRUE(ModifierQuotiteApportMatiere(a2, 150));
  std::vector<uint32_t> modifies;
  const auto duree = ModifierDureeLigneContenu(*detail, false, 150, [&](uint32_t apport, int32_t valeur) {
    modifies.push_back(apport);
    return ModifierQuotiteApportMatiere(apport, valeur);
  });
  EXPECT_EQ(modifies, (std::vector<uint32_t>{a1}));
  EXPECT_EQ(duree.Faits, 1);
  // The type of both, one refused.
  const auto type = ModifierTypeLigneContenu(*detail, false, groupes, [&](uint32_t apport, uint32_t t) {
    return apport == a1 && ModifierTypeApportMatiere(apport, t);
  });
  EXPECT_EQ(type.Faits, 1);
  EXPECT_EQ(type.Echecs, 1);
  EXPECT_EQ(TypeApport(a1), groupes);
  EXPECT_EQ(TypeApport(a2), magistral);
}


TEST(SaisieApport, PhrasesValeursEtCentiemes) {
  EXPECT_EQ(TexteModeApport(MA_Total, true, true), EcrApporApportTotal.Texte());
  EXPECT_EQ(TexteModeApport(MA_Total, false, true), Apport_Annuel.Texte() + " :");
  EXPECT_EQ(TexteModeApport(MA_Total, false, false), Apport_Hebdo.Texte() + " :");
  EXPECT_EQ(TexteModeApport(MA_Mois, true, true), EcrApporNBMoisTravail.Texte());
  EXPECT_EQ(TexteModeApport(MA_DureeModule, false, true), EcrApporApportDureeModule.Texte());
  EXPECT_EQ(TexteValeurApport(MA_T1, 90), "1h30");
  EXPECT_EQ(TexteValeurApport(MA_Mois, 10), "10");
  for (const auto& [mois, pris] : {std::pair{0, false}, {1, true}, {12, true}, {13, false}})
    EXPECT_EQ(MoisApportValide(mois), pris) << mois;
  struct Cas {
    uint8_t mode;
    int64_t minutes;
    int32_t semaines;
    std::optional<int32_t> centiemes;
  } cas[] = {
      {MA_Total, 90, 36, 150},
      // The weekly contribution over the teacher's status weeks.
      {MA_Hebdo, 60, 36, 3600},
      {MA_Hebdo, 60, 0, 0},
      {MA_T1, -1, 0, std::nullopt},
      // Past what a quota holds, in 64 bits: refused, not wrapped.
      {MA_Hebdo, 2147483647 / 100, 100, std::nullopt},
      {MA_Total, 2147483647, 0, std::nullopt},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CentiemesApportProfesseur(c.mode, c.minutes, c.semaines), c.centiemes) << int(c.mode) << " " << c.minutes;
}

// The duration pencil of the module contents: the contribution entry in its
// lines mode gives both modules' contributions the value typed, and leaves
// one that has it already.
TEST_F(ChoixMatieresFiche, CrayonDureeParLaSaisieDApport) {
  const uint32_t algebre = NouveauModule("Algèbre"), analyse = NouveauModule("Analyse");
  const uint32_t a1 = Apport(GA_ApportModule, algebre, magistral), a2 = Apport(GA_ApportModule, analyse, magistral);
  ASSERT_TRUE(ModifierQuotiteApportMatiere(a2, 150));
  NoterSelectionListe(2, {algebre, analyse});
  auto& onglet = PortAffichageCourant().NomOngletCourant;
  const auto ancien = onglet;
  onglet = [] { return std::string("MODULESCURSUS"); };
  TFicheAffichageContenu contenu(nullptr, LC::Modules);
  contenu.resize(420, 300);
  contenu.Actualiser(1);
  contenu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&contenu));
  EXPECT_FALSE(contenu.CrayonDuree()->isEnabled());
  // The detail line (the second shown) selected.
  Cliquer(contenu.Liste(), 0, 1);
  ASSERT_TRUE(contenu.CrayonDuree()->isEnabled());
  bool vue = false;
  TRepondeur repondeur({[&vue](QWidget* w) {
    auto* fiche = qobject_cast<TFicheApport*>(w);
    ASSERT_NE(fiche, nullptr);
    vue = fiche->Mode() == MA_DureeModule;
    EXPECT_EQ(fiche->Panneau()->text(), "0h00");
    EXPECT_TRUE(fiche->DefinirValeur(90));
    EXPECT_EQ(fiche->Panneau()->text(), "1h30");
    CapturerChoix(*fiche, "FicheApportDuree.png");
    QTest::mouseClick(fiche->Valider(), Qt::LeftButton);
  }});
  QTest::mouseClick(contenu.CrayonDuree(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 30000));
  EXPECT_TRUE(vue);
  for (uint32_t a : {a1, a2}) {
    TypeApportMatiereXi lu{};
    ASSERT_TRUE(LireEnregistrement(XiApportMatiere, a, &lu, sizeof lu));
    EXPECT_EQ(int32_t(lu.Apport), 150) << a;
  }
  onglet = ancien;
}

TEST_F(ChoixMatieresFiche, SaisieApportDesMoisBornee) {
  TFicheApport fiche(nullptr, MA_Mois);
  EXPECT_FALSE(fiche.DefinirValeur(13));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], EcrApporNBMoisFourchette.Texte());
  EXPECT_TRUE(fiche.DefinirValeur(12));
  EXPECT_EQ(fiche.Valeur(), 12);
  EXPECT_EQ(fiche.Panneau()->text(), "12");
}


// ---- The modules of the selected cursus and the module choice -------------------------------

TEST(ModulesCursus, LignesFusionneesPliagesEtOffres) {
  const TTextesContenu textes{[](uint32_t m) { return "S" + std::to_string(m); },
                              [](uint32_t t) { return "T" + std::to_string(t); }};
  const TModuleContenu m1{1, "Alpha", {{11, 5, 10, 100}, {12, 6, 10, 50}}}, m2{2, "Beta", {{21, 5, 20, 200}}};
  // C1 holds Alpha, C2 Alpha and Beta.
  auto lignes = LignesModulesCursus({{100, {m1}}, {200, {m1, m2}}}, true, 2, textes);
  ASSERT_EQ(lignes.size(), 8u);
  std::vector<std::tuple<int32_t, std::string, std::string, std::string, size_t, bool>> vues;
  for (const auto& l : lignes) vues.emplace_back(l.Niveau, l.Libelle1, l.Libelle2, l.Libelle3, l.Cursus.size(), l.Visible);
  const decltype(vues) attendues = {
      {1, "Alpha", "", "", 2, true},       {2, "Alpha", "S5", "", 2, true},  {3, "Alpha", "S5", "T10", 2, false},
      {2, "Alpha", "S6", "", 2, true},     {3, "Alpha", "S6", "T10", 2, false}, {1, "Beta", "", "", 1, true},
      {2, "Beta", "S5", "", 1, true},      {3, "Beta", "S5", "T20", 1, false}};
  EXPECT_EQ(vues, attendues);
  EXPECT_EQ(lignes[0].Duree, 150);
  EXPECT_EQ(TexteDureeModulesCursus(lignes[0].Duree, 1), "1h30");
  EXPECT_EQ(TexteDureeModulesCursus(DureeDifferente, 3), "XXh00");
  EXPECT_EQ(TexteDureeModulesCursus(DureeDifferente, 2), "");
  // A level-2 line shows its level-3 line; the module line then folds all,
  // and unfolds only level 2.
  BasculerLigneModulesCursus(lignes, 1);
  EXPECT_TRUE(lignes[2].Visible);
  BasculerLigneModulesCursus(lignes, 0);
  for (size_t i = 1; i <= 4; ++i) EXPECT_FALSE(lignes[i].Visible) << i;
  BasculerLigneModulesCursus(lignes, 0);
  for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(lignes[i].Visible, lignes[i].Niveau == 2) << i;
  AppliquerNiveauModulesCursus(lignes, 3);
  EXPECT_TRUE(std::all_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.Visible; }));

  // Offers to the two cursus: Alpha is in both, Beta in one; Gamma repeats
  // (S6, T10), which both hold through Alpha; Delta repeats (S7, T30), which
  // both hold outside modules; Epsilon is new.
  TLigneContenuModules direct;
  direct.Niveau = 2;
  direct.Matiere = 7;
  direct.Typologie = 30;
  direct.Modules = {100, 200};
  const TModuleContenu gamma{3, "Gamma", {{31, 6, 10, 60}}}, delta{4, "Delta", {{41, 7, 30, 60}}},
      epsilon{5, "Epsilon", {{51, 8, 30, 60}}};
  const struct {
    const TModuleContenu* module;
    bool offert;
  } cas[] = {{&m1, false}, {&m2, true}, {&gamma, false}, {&delta, false}, {&epsilon, true}};
  for (const auto& c : cas)
    EXPECT_EQ(ModuleOffertAuxCursus(*c.module, 2, {direct}, lignes), c.offert) << c.module->Libelle;
  // To one cursus, all it lacks is what the other holds.
  EXPECT_TRUE(ModuleOffertAuxCursus(gamma, 3, {direct}, lignes));
  EXPECT_EQ(TFicheListeSelectionCursus::MessageEchec({}, 0, 2), "");
  EXPECT_EQ(TFicheListeSelectionCursus::MessageEchec({1, 2}, 1, 2),
            EcrLstSelectionCursuMessageEchec.Texte() + " " + EcrLstSelectionCursusMessageEchecMulti.Texte() + " : 1/2");
}

// The cursus display: two cursus, one holding a module; the module choice
// opened from the modules list's creation line offers it, and adding it to
// both reports the one refusal.
TEST_F(ChoixMatieresFiche, ModulesDesCursusEtChoixDesModules) {
  const uint32_t c1 = NouveauCursus("C1"), c2 = NouveauCursus("C2");
  const uint32_t algebre = NouveauModule("Algèbre");
  Apport(GA_ApportModule, algebre, magistral);
  ASSERT_TRUE(AjouterModuleAuCursus(c1, algebre));
  NoterSelectionListe(9, {c1, c2});
  ParametresUtilisateur().DefinirAffichageCursus(2);
  ParametresUtilisateur().DefinirAffichageSelectionCursus(2);
  TFicheAffichageContenu contenu(nullptr, LC::Cursus);
  contenu.resize(480, 500);
  contenu.Actualiser(1);
  contenu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&contenu));
  ASSERT_NE(contenu.ListeModules(), nullptr);
  // The module and its subject, held by C1 only.
  ASSERT_EQ(contenu.ModulesMontres().size(), 2u);
  EXPECT_EQ(contenu.LignesModules()[0].Cursus, (std::vector<uint32_t>{c1}));
  // The level buttons: 3 shows the subject with its type, 1 the modules
  // alone; the level is the user's from then on.
  contenu.ListeModules()->CliquerNiveau(0);
  EXPECT_EQ(contenu.ModulesMontres().size(), 3u);
  contenu.ListeModules()->CliquerNiveau(2);
  EXPECT_EQ(contenu.ModulesMontres().size(), 1u);
  EXPECT_EQ(ParametresUtilisateur().AffichageCursus(), 1u);
  contenu.ListeModules()->CliquerNiveau(1);
  // The modules list's permutation: the type, then the subject.
  QTest::mouseClick(contenu.BtnInverser2(), Qt::LeftButton);
  EXPECT_FALSE(contenu.ParMatiereModules());
  ASSERT_EQ(contenu.ModulesMontres().size(), 2u);
  const TLigneModulesCursus& parType = contenu.LignesModules()[contenu.ModulesMontres()[1]];
  EXPECT_EQ(parType.Typologie, magistral);
  EXPECT_EQ(parType.Matiere, 0u);
  CapturerChoix(contenu, "AffichageCursusModules.png");
  QTest::mouseClick(contenu.BtnInverser2(), Qt::LeftButton);
  EXPECT_TRUE(contenu.ParMatiereModules());
  bool vue = false;
  TRepondeur repondeur({[&vue, type = magistral](QWidget* w) {
    auto* fiche = qobject_cast<TFicheListeSelectionCursus*>(w);
    ASSERT_NE(fiche, nullptr);
    vue = true;
    EXPECT_FALSE(fiche->BtnValider()->isEnabled());
    ASSERT_FALSE(fiche->Montrees().empty());
    // A subject line has no tick; the module line has.
    fiche->Cocher(1);
    EXPECT_FALSE(fiche->BtnValider()->isEnabled());
    TKvdStringList* l = fiche->Liste()->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows()).center());
    EXPECT_TRUE(fiche->BtnValider()->isEnabled());
    // Permuting the subject and type columns keeps the tick.
    QTest::mouseClick(fiche->BtnInverser(), Qt::LeftButton);
    EXPECT_FALSE(fiche->ParMatiere());
    ASSERT_FALSE(fiche->Lignes().empty());
    EXPECT_TRUE(fiche->Lignes()[0].Coche);
    EXPECT_EQ(fiche->Lignes()[1].Typologie, type);
    EXPECT_TRUE(fiche->BtnValider()->isEnabled());
    // Every column shows whole, the duration last.
    const QRect duree = l->RectangleCellule(l->PositionAffichage(l->IndiceColonne("5")) - 1, 0);
    EXPECT_FALSE(duree.isEmpty());
    EXPECT_EQ(duree.width(), l->LargeurColonne(l->IndiceColonne("5"))) << "cut off";
    CapturerChoix(*fiche, "ChoixModulesCursus.png");
    QTest::mouseClick(fiche->BtnValider(), Qt::LeftButton);
  }});
  // A click on the creation line of the modules list.
  TKvdStringList* m = contenu.ListeModules()->Liste();
  QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->RectangleCellule(0, m->FixedRows() - 1).center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 30000));
  EXPECT_TRUE(vue);
  TCardinalDynArray modules;
  ListerModulesDuCursus(c2, modules);
  EXPECT_EQ(modules.size(), 1u);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find(" : 1/2"), std::string::npos);
}

// The module contents: the permutation groups the lines by type and back, the
// level buttons fold them to the groups and keep the level, and a line the
// selected modules disagree on tells each module's duration.
TEST_F(ChoixMatieresFiche, PermutationNiveauxEtHintDesDurees) {
  const TDeuxModules d = DeuxModulesSelectionnes();
  const uint32_t latin = d.latin, algebre = d.algebre, analyse = d.analyse;
  ASSERT_TRUE(ModifierQuotiteApportMatiere(d.mathsAnalyse, 2000));
  TFicheAffichageContenu contenu(nullptr, LC::Modules);
  contenu.resize(420, 300);
  contenu.Actualiser(1);
  contenu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&contenu));
  const auto groupesEtDetails = [&contenu] {
    std::vector<std::pair<int32_t, uint32_t>> v;
    for (size_t i : contenu.Montrees()) {
      const TLigneContenuModules& l = contenu.Lignes()[i];
      v.emplace_back(l.Niveau, contenu.ParMatiere() ? l.Matiere : l.Typologie);
    }
    return v;
  };
  // Each detail under its group, whichever column groups.
  for (bool parMatiere : {true, false, true}) {
    SCOPED_TRACE(parMatiere);
    if (contenu.ParMatiere() != parMatiere) QTest::mouseClick(contenu.BtnInverser(), Qt::LeftButton);
    ASSERT_EQ(contenu.ParMatiere(), parMatiere);
    // Each pencil stands in its own column's title, whichever rank it has.
    TKvdStringList* l = contenu.Liste()->Liste();
    for (const auto& [crayon, colonne] : {std::pair{contenu.CrayonType(), "2"}, std::pair{contenu.CrayonDuree(), "3"}}) {
      EXPECT_TRUE(crayon->isVisibleTo(&contenu)) << colonne;
      EXPECT_EQ(l->ColonneSousX(crayon->mapTo(l, QPoint(crayon->width() / 2, 0)).x()), colonne);
    }
    const auto v = groupesEtDetails();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].first, 1);
    EXPECT_EQ(v[1], (std::pair<int32_t, uint32_t>{2, v[0].second}));
    EXPECT_EQ(v[3], (std::pair<int32_t, uint32_t>{2, v[2].second}));
    // The type column shows the type whichever rank it stands at.
    for (size_t i = 0; i < 4; ++i) {
      const TLigneContenuModules& l = contenu.Lignes()[contenu.Montrees()[i]];
      if (l.Niveau == 2) {
        EXPECT_EQ(contenu.TexteCellule(i, 2).toStdString(), TextesContenuDesTables().Typologie(l.Typologie)) << i;
      }
    }
    if (!parMatiere) CapturerChoix(contenu, "AffichageContenuParType.png");
  }
  // Level 1: the groups alone, kept for the next display.
  contenu.Liste()->CliquerNiveau(1);
  EXPECT_EQ(contenu.Montrees().size(), 2u);
  EXPECT_EQ(ParametresUtilisateur().AffichageModules(), 1u);
  contenu.Liste()->CliquerNiveau(0);
  ASSERT_EQ(contenu.Montrees().size(), 4u);
  // The disagreeing line's hint: one line per module, durations lined up.
  const auto maths = std::find_if(contenu.Lignes().begin(), contenu.Lignes().end(),
                                  [&](const auto& l) { return l.Niveau == 2 && l.Matiere != latin; });
  ASSERT_NE(maths, contenu.Lignes().end());
  EXPECT_EQ(HintDureesContenuModules(*maths),
            TexteAffichageModule(algebre, 0) + " :        0h06\r\n" + TexteAffichageModule(analyse, 0) + " :      20h00");
  const auto latinDetail = std::find_if(contenu.Lignes().begin(), contenu.Lignes().end(),
                                        [&](const auto& l) { return l.Niveau == 2 && l.Matiere == latin; });
  ASSERT_NE(latinDetail, contenu.Lignes().end());
  EXPECT_EQ(HintDureesContenuModules(*latinDetail), "");
}

TEST(ContenuModules, HintDesDureesAligneesEtGroupesParType) {
  EXPECT_EQ(HintDureesContenu({{"A", 999}, {"B", 1000}, {"C", 9999}, {"D", 99999}, {"E", 100000}}),
            "A :        9h59\r\nB :      10h00\r\nC :      99h59\r\nD :    999h59\r\nE :  1000h00");
  EXPECT_EQ(HintDureesContenu({}), "");
  const TTextesContenu textes{[](uint32_t m) { return "S" + std::to_string(m); },
                              [](uint32_t t) { return "T" + std::to_string(t); }};
  // By type, folded: the sort puts the hidden details last; grouped, each
  // follows its type.
  auto lignes = LignesContenuModules({{1, "M", {{10, 5, 20, 100}, {11, 6, 10, 50}, {12, 5, 10, 25}}}}, false, 1, textes);
  GrouperLignesContenu(lignes);
  std::vector<std::pair<int32_t, uint32_t>> types;
  for (const auto& l : lignes) types.emplace_back(l.Niveau, l.Typologie);
  EXPECT_EQ(types, (std::vector<std::pair<int32_t, uint32_t>>{{1, 10}, {2, 10}, {2, 10}, {1, 20}, {2, 20}}));
  AppliquerNiveauContenu(lignes, 2);
  EXPECT_TRUE(std::all_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.Visible; }));
}

// With the reduced lists on, a module whose subjects the lists hide is not
// offered to the cursus; with them off it is.
TEST_F(ChoixMatieresFiche, ChoixDesModulesSelonLesListesReduites) {
  const uint32_t c1 = NouveauCursus("C1");
  const uint32_t cache = NouveauModule("Caché"), visible = NouveauModule("Visible");
  Apport(GA_ApportModule, cache, magistral);
  Apport(GA_ApportModule, visible, groupes);
  TPortsIndexElements& p = PortsIndexElements();
  const TPortsIndexElements avant = p;
  bool reduites = true;
  p.FiltrageListes = [&reduites] { return reduites; };
  p.Filtre = [cache](TypeListeElements, uint32_t m) { return m == cache; };
  const auto offerts = [c1] {
    TFicheListeSelectionCursus fiche(nullptr, {c1}, {}, {});
    std::vector<uint32_t> modules;
    for (const TLigneModulesCursus& l : fiche.Lignes())
      if (l.Niveau == 1) modules.push_back(l.Module);
    return modules;
  };
  EXPECT_EQ(offerts(), (std::vector<uint32_t>{visible}));
  reduites = false;
  EXPECT_EQ(offerts(), (std::vector<uint32_t>{cache, visible}));
  p = avant;
}

}  // namespace
}  // namespace vt::essai
