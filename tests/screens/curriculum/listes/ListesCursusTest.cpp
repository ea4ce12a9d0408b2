// The cursus and module lists over the curriculum services: the questions
// before a deletion as a table; the side panels' merged lines and grey rule;
// then the lists themselves: rows and counts, sort keys, the type-ahead, a
// cursus created on the creation line typed with QTest, deletions of free,
// occupied and mixed selections, and the panels under them.

#include "tests/AttenteQt.h"
#include "screens/curriculum/listes/ListesCursus.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <tuple>

#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "data/apports/SupApportMatiere.h"
#include "screens/curriculum/rules/ContenuModules.h"
#include "screens/curriculum/rules/DuplicationCursus.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "screens/curriculum/rules/PanneauxCursus.h"
#include "screens/curriculum/rules/SuppressionsCursus.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using L = TypeListeElements;

void Capturer(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

// ---- Rules ---------------------------------------------------------------------------------

TEST(SuppressionsCursus, QuestionSelonLesElementsOccupes) {
  // Shared opening of the confirmation texts. The ending comes from the resources and changes with
  // the list and with the singular or plural, so the table joins the two instead of spelling out
  // whole sentences.
  const std::string voulez = "Voulez-vous supprimer ";
  // The outcome depends on how occupes compares with nombre. None occupied gives a plain question,
  // all occupied gives a refusal, and anything between gives the warning followed by the question.
  // The ending follows the number selected, not the number free: with 2 selected and 1 occupied a
  // single element can go, yet the plural is expected. An empty selection gives neither question
  // nor refusal.
  struct Cas {
    L liste;
    size_t nombre, occupes;
    bool question;
    std::string texte;  // the question, or the refusal
  } cas[] = {
      {L::Cursus, 0, 0, false, ""},
      {L::Cursus, 1, 0, true, voulez + SupAffCursusVoulezVousSupprimerLeCursusSelec.Texte()},
      {L::Cursus, 3, 0, true, voulez + SupAffCursusVoulezVousSupprimerLesCursussSelec.Texte()},
      {L::Cursus, 2, 1, true,
       SupAffCursusCertainsCursussOccupes.Texte() + voulez + SupAffCursusVoulezVousSupprimerLesCursussSelec.Texte()},
      {L::Cursus, 2, 2, false, SupAffCursusSuppressionImpossible.Texte()},
      {L::Modules, 1, 0, true, voulez + SupAffModuleVoulezVousSupprimerLeModuleSelec.Texte()},
      {L::Modules, 3, 2, true,
       SupAffModuleCertainsModulesOccupes.Texte() + voulez + SupAffModuleVoulezVousSupprimerLesModulesSelec.Texte()},
      {L::Modules, 1, 1, false, SupAffModuleSuppressionImpossible.Texte()},
  };
  for (const Cas& c : cas) {
    // Declared inside the loop so that a refusal left by one row cannot leak into the next one's
    // comparison.
    std::string refus;
    const auto q = QuestionSuppressionElements(c.liste, c.nombre, c.occupes, refus);
    EXPECT_EQ(q.has_value(), c.question) << c.nombre << " " << c.occupes;
    // One comparison covers both outcomes: the question when there is one, otherwise the refusal.
    // For the row with 0 elements it also checks that the refusal stays empty.
    EXPECT_EQ(q ? *q : refus, c.texte) << c.nombre << " " << c.occupes;
  }
}

TEST(PanneauxCursus, LignesFusionneesEtGrisees) {
  // Two selected cursus: Alpha follows both, Beta one; "gamma" and "Gamma"
  // (two diplomas of one key, case ignored) share a line met twice.
  const auto lignes = FusionnerLignesPanneau({{{1, "Beta"}, {2, "Alpha"}, {3, "gamma"}}, {{2, "Alpha"}, {4, "Gamma"}}});
  // Five entries come in and three lines go out: the two Alpha entries share the key 2, and the
  // two gammas differ only by case. The result is ordered by label, although Beta was given first.
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], (TLignePanneauCursus{2, "Alpha", 2}));
  EXPECT_EQ(lignes[1], (TLignePanneauCursus{1, "Beta", 1}));
  // The merged line keeps the number and spelling met first, 3 and "gamma", and counts the second
  // meeting under them.
  EXPECT_EQ(lignes[2], (TLignePanneauCursus{3, "gamma", 2}));
  // A line is black when its count of meetings equals the number of selected elements: 2 for 2 is
  // black, 1 for 2 is grey. The later case, 2 for 1, shows that the rule is a difference and not
  // merely "fewer than".
  EXPECT_FALSE(LigneGrisee(lignes[0], 2));
  EXPECT_TRUE(LigneGrisee(lignes[1], 2));
  // With one selected cursus, a line met twice is grey too.
  EXPECT_TRUE(LigneGrisee(FusionnerLignesPanneau({{{3, "X"}, {4, "x"}}})[0], 1));
  // The last argument says whether the code leads the key, so the same diploma gets a different
  // key, and possibly another place in the order, under each setting.
  EXPECT_EQ(CleDiplomePanneau("C1", "Nom", true), "C1 Nom");
  EXPECT_EQ(CleDiplomePanneau("C1", "Nom", false), "Nom C1");
  // With no label the separator stays, so the title starts with " - " rather than with the list's
  // name.
  EXPECT_EQ(TitrePanneauCursus(L::Cursus, ""), " - " + EcrCursusLstDiplomeTitre.Texte());
  EXPECT_EQ(TitrePanneauCursus(L::Modules, "Algèbre"), "Algèbre - " + EcrModuleLstCursusTitre.Texte());
}

TEST(ContenuModules, LignesFusionneesDesModulesSelectionnes) {
  // These two functions supply the subject and type labels, which lets the rule run without a
  // base. In the data below a contribution reads as its number, subject, type and duration in
  // hundredths of an hour: {100, 1, 7, 2000} is Maths, Cours, 20h00.
  const TTextesContenu textes{[](uint32_t m) { return m == 1 ? std::string("Maths") : std::string("Latin"); },
                              [](uint32_t t) { return t == 7 ? std::string("Cours") : std::string("TD"); }};
  // Module 10 and 11 give Maths/Cours 20h00 and 30h00; 11 alone gives
  // Latin/TD; module 12 has no label and brings nothing.
  const std::vector<TModuleContenu> modules = {
      {10, "Algèbre", {{100, 1, 7, 2000}}},
      {11, "Analyse", {{101, 1, 7, 3000}, {102, 2, 8, 150}}},
      {12, "", {{103, 2, 8, 900}}},
  };
  using Attendu = std::tuple<int32_t, std::string, std::string, std::string, size_t>;
  // Flattens the lines so that a whole table is compared at once. The level goes to the duration
  // text as well, because conflicting durations are written differently on a group and on a
  // detail: blank at level 1, "XXh00" at level 2.
  const auto lire = [](const std::vector<TLigneContenuModules>& lignes) {
    std::vector<Attendu> v;
    for (const auto& l : lignes)
      v.emplace_back(l.Niveau, l.Libelle1, l.Libelle2, TexteDureeContenuModule(l.Duree, l.Niveau), l.Modules.size());
    return v;
  };
  // Maths/Cours receives 2000 from module 10 and 3000 from module 11, so no single duration can be
  // shown. Latin/TD receives only 150, which is 1h30. Had the unlabelled module's 900 been taken
  // in, Latin would disagree too and its count of modules would be 2.
  EXPECT_EQ(lire(LignesContenuModules(modules, true, 2, textes)),
            (std::vector<Attendu>{{1, "Latin", "", "1h30", 1}, {2, "Latin", "TD", "1h30", 1},
                                  {1, "Maths", "", "", 2}, {2, "Maths", "Cours", "XXh00", 2}}));
  // By type, folded to the groups: the details come after, hidden.
  const auto parType = LignesContenuModules(modules, false, 1, textes);
  // Grouping by type swaps the two label columns. Folding does not drop the details: they remain
  // in the result, but after all the groups instead of under their own.
  EXPECT_EQ(lire(parType), (std::vector<Attendu>{{1, "Cours", "", "", 2}, {1, "TD", "", "1h30", 1},
                                                 {2, "Cours", "Maths", "XXh00", 2}, {2, "TD", "Latin", "1h30", 1}}));
  // Index 1 is the last group and index 2 the first detail, so the two checks sit on either side
  // of the fold.
  EXPECT_TRUE(parType[1].Visible);
  EXPECT_FALSE(parType[2].Visible);
  // One module alone: durations agree and add up in the group.
  const auto seul = LignesContenuModules({{11, "Analyse", {{101, 1, 7, 3000}, {104, 1, 8, 50}}}}, true, 2, textes);
  // 3000 and 50 hundredths add up to 3050, that is 30 hours and a half. The sum is possible here
  // because no second module contradicts either detail.
  EXPECT_EQ(TexteDureeContenuModule(seul[0].Duree, 1), "30h30");
  EXPECT_EQ(seul[1].Apport, 101u);
}

// ---- The lists -----------------------------------------------------------------------------

class ListesCursus : public ServicesCurriculum {
 protected:
  // The column table, the ports and the message box live outside the fixture object, so TearDown
  // has to put them back. Another port set here needs its reset there, or it would reach the tests
  // that follow.
  void SetUp() override {
    ServicesCurriculum::SetUp();
    ConstruireTableColonnes(false);
    TPortsIndexElements& p = PortsIndexElements();
    p.Duree = DureeElementDesApports;
    p.Extrait = ElementExtraitDansSaTable;
    p.LibelleSousFamilles = SousFamillesElementDansSaTable;
    InstallerListesCursus();
    // The cursus of a module, as the services' start installs it.
    TypePortsCursus cursus = PortsCursus();
    // Only this port is replaced: cursus is a copy of the ports already in place and is handed
    // back whole below. The function appends to the caller's list without clearing it and skips a
    // relation that cannot be read.
    cursus.CursusDuModule = [](uint32_t module, std::vector<uint32_t>& liste) {
      TCardinalDynArray relations;
      ListerRelationsDuModule(module, relations);
      for (uint32_t n : relations) {
        TypeRelationCursusModuleXi r{};
        if (XiLireDans(XiRelationCursusModule, n, &r)) liste.push_back(r.Cursus);
      }
    };
    InstallerPortsCursus(std::move(cursus));
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t b, uint8_t genre) {
      // No real box opens, so a test cannot block on one. The text and the button set are kept for
      // the checks; the scripted answer goes to confirmations only, and other boxes get OK.
      boites.push_back(texte);
      boutons = b;
      return genre == GB_Confirmation ? reponse : BD_ReponseOK;
    });
    // Connected once but not started: SaisirCreation runs the timer only while it types. Capturing
    // this is sound because the timer is a member and dies with the fixture.
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    // The timer stops first because Piloter dereferences fiche. The form then goes before the
    // indexes, ports and column table it was opened over.
    pilote_.stop();
    fiche.reset();
    InstallerBoiteDeDialogue(ancienne_);
    LibererIndexCursus();
    LibererIndexModules();
    InstallerPortsCursus({});
    PortsIndexElements() = {};
    // The sort column is kept per list outside the form. The sorting test leaves it on the
    // families, and without this reset the next form would start from that order.
    ColonneTriListeCursus(L::Cursus) = ColonneTriListeCursus(L::Modules) = ColonneTriLibelle;
    DetruireTableColonnes();
    ViderInfosListes();
    ServicesCurriculum::TearDown();
  }
  void Ouvrir(L liste) {
    fiche = std::make_unique<TFicheListeCursus>(nullptr, liste);
    fiche->resize(520, 560);
    fiche->Activer();
    fiche->show();
  }
  // Reads the names through the form's own cursor, so the current row has moved when it returns.
  // Rows count from 1, and one that PositionnerLigne refuses is left out.
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
      if (fiche->PositionnerLigne(l)) noms.push_back(fiche->Nom());
    return noms;
  }
  // Returns 0 when the element is not listed, which is free to mean "none" since rows start at 1.
  // Selectionner passes the result on unchecked, so it must be given listed elements. The current
  // row moves here too.
  int32_t Ligne(uint32_t element) {
    for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
      if (fiche->PositionnerLigne(l) && fiche->ElementCourant() == element) return l;
    return 0;
  }
  void Selectionner(std::initializer_list<uint32_t> elements) {
    fiche->Liste()->ViderSelection();
    for (uint32_t e : elements) fiche->Liste()->AjouterSelection(uint32_t(Ligne(e)));
    // The selection was changed by code, so the handler is called by hand to have the form react
    // to it. An empty list of elements goes through here as well and reports an empty selection.
    fiche->Liste()->SurSelection(fiche->Liste());
  }
  // Runs on each tick of the timer and serves at most one visible editor, then returns: sending
  // keys may close or replace editors, which would leave the list from findChildren out of date.
  // With no step left, an editor still open is cancelled with Escape.
  void Piloter() {
    for (QLineEdit* e : fiche->Liste()->Liste()->viewport()->findChildren<QLineEdit*>()) {
      if (!e->isVisible()) continue;
      if (etapes_.empty()) {
        QTest::keyClick(e, Qt::Key_Escape);
        return;
      }
      // The text is copied and its step removed before any key is sent. The copy outlives the
      // removal, and a tick arriving while the keys are handled would not type the same step
      // again.
      const QString texte = etapes_.front();
      etapes_.pop_front();
      e->selectAll();
      QTest::keyClicks(e, texte);
      QTest::keyClick(e, Qt::Key_Return);
      return;
    }
  }
  // A click on the label cell of the creation row, then the steps typed.
  void SaisirCreation(std::deque<QString> etapes) {
    // The steps are loaded before the timer starts, since a tick that finds none presses Escape.
    // The timer in turn starts before the click, so the editor is served even if the click does
    // not return until it closes.
    etapes_ = std::move(etapes);
    TKvdStringList* l = fiche->Liste()->Liste();
    const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne("ColModuleLibelle")) - 1;
    pilote_.start(20);
    // The creation row is the last of the fixed rows, just above the first data row, hence
    // FixedRows() - 1.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->RectangleCellule(c, l->FixedRows() - 1).center());
    VT_ATTENDRE_VRAI(etapes_.empty(), 3000);
    // The queue is empty as soon as the last text is taken, before its Return has had any effect.
    // This pause lets the entry finish and leaves room for about seven ticks of 20 ms, enough to
    // cancel an editor that stayed open.
    QTest::qWait(150);
    pilote_.stop();
  }
  uint32_t Cursus(const std::string& libelle) {
    const uint32_t n = NouveauCursus(libelle);
    Apport(GA_ApportCursus, n, magistral);
    return n;
  }

  std::unique_ptr<TFicheListeCursus> fiche;
  std::vector<std::string> boites;
  uint32_t boutons = 0;
  // Answer given to confirmations. Yes by default, so a test that expects a deletion need not set
  // it.
  int32_t reponse = BD_ReponseOui;

 private:
  TBoiteDeDialogue ancienne_;
  QTimer pilote_;
  std::deque<QString> etapes_;
};

TEST_F(ListesCursus, LignesTriEtSaisieAuClavier) {
  const uint32_t licence = NouveauCursus("Licence"), master = NouveauCursus("Master");
  const uint32_t bts = NouveauCursus("BTS");
  // Two contributions of 10 hundredths to the licence: it lasts longest.
  Apport(GA_ApportCursus, licence, magistral);
  Apport(GA_ApportCursus, licence, groupes);
  Apport(GA_ApportCursus, master, magistral);
  // The BTS taken out of the extraction: a row, counted as shown, not listed.
  TypeCursusXi c{};
  ASSERT_TRUE(XiLireDans(XiCursus, bts, &c));
  // The article was read whole, so writing it back changes this one field and keeps the others.
  c.coche = 0;
  ASSERT_FALSE(Table("CURSUS")->ModifierArticle(bts, &c));
  Ouvrir(L::Cursus);
  EXPECT_EQ(fiche->GenreListe(), 9);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Licence", "Master"}));
  EXPECT_EQ(fiche->CompterLignes(0), 3);
  EXPECT_EQ(fiche->CompterLignes(1), 3);
  EXPECT_EQ(fiche->CompterLignes(2), 2);
  EXPECT_EQ(fiche->Liste()->LibelleExtraction().Caption(), QString("2 / 3"));
  // By duration (longest last), by code, by families (none: label order kept).
  struct Cas {
    const char* colonne;
    std::vector<std::string> noms;
  } cas[] = {{"ColModuleDuree", {"Master", "Licence"}}, {"ColModuleCode", {"Licence", "Master"}},
             {"ColModuleFamille", {"Licence", "Master"}}};
  // The order of the cases matters: the families come last, and the checks after the loop rely on
  // it. Row 2 is then Master with 10 hundredths; after the duration sort it would be Licence with
  // 20.
  for (const Cas& k : cas) {
    fiche->Liste()->SetColonneTri(1, k.colonne);
    fiche->Liste()->SurTrierColonnes(fiche->Liste(), {});
    EXPECT_EQ(Noms(), k.noms) << k.colonne;
  }
  EXPECT_EQ(ColonneTriListeCursus(L::Cursus), ColonneTriFamille);
  ASSERT_TRUE(fiche->PositionnerLigne(2));
  EXPECT_EQ(fiche->Code(), "Mas");
  EXPECT_EQ(fiche->DureeCentiemes(), 10u);
  // Typing jumps to the first extracted cursus at or after the text.
  const int32_t fixes = fiche->Liste()->Liste()->FixedRows();
  // Ligne counts data rows from 1 while the answer is a grid row counted from 0 with the fixed
  // rows included, hence + fixes - 1. The "b" below lands on Licence because BTS is not extracted.
  EXPECT_EQ(fiche->Liste()->SurParseur(fiche->Liste(), "Ma"), Ligne(master) + fixes - 1);
  EXPECT_EQ(fiche->Liste()->SurParseur(fiche->Liste(), "b"), Ligne(licence) + fixes - 1);
  Capturer(*fiche, "ListeCursus.png");
}

TEST_F(ListesCursus, CreationSurLaLigneDeCreation) {
  Cursus("Licence");
  Ouvrir(L::Cursus);
  SaisirCreation({"Bachelor"});
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Bachelor", "Licence"}));
  // The new cursus is selected and current.
  const uint32_t bachelor = fiche->LireSelection().empty() ? 0 : fiche->LireSelection()[0];
  EXPECT_EQ(LibelleCursus(bachelor), "Bachelor");
  // A label already taken (with the same empty code) is refused and told.
  boites.clear();
  SaisirCreation({"Bachelor"});
  EXPECT_EQ(Noms().size(), 2u);
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back(), "Ce nom est déjà dans la liste.");
}

TEST_F(ListesCursus, SuppressionsLibresOccupeesEtMelees) {
  const uint32_t licence = Cursus("Licence"), master = Cursus("Master"), bts = Cursus("BTS");
  const uint32_t diplome = DuCursus(TypeGenreRessource::Classe, "L1", licence);
  // Without this diploma the licence would be free, and the refusals below would prove nothing.
  ASSERT_NE(diplome, 0u);
  Ouvrir(L::Cursus);
  // Only occupied: refused before any question.
  Selectionner({licence});
  fiche->SupprimerSelectionnes();
  // Comparing the whole list, not just its last entry, proves that the refusal was the only box
  // and that no question was asked.
  EXPECT_EQ(boites, (std::vector<std::string>{SupAffCursusSuppressionImpossible.Texte()}));
  // Mixed, answered No: nothing goes.
  boites.clear();
  reponse = BD_Non;
  Selectionner({licence, master});
  fiche->SupprimerSelectionnes();
  ASSERT_EQ(boites.size(), 1u);
  // rfind from position 0 tests for a prefix: the warning must open the text, and the question
  // follows it.
  EXPECT_EQ(boites[0].rfind(SupAffCursusCertainsCursussOccupes.Texte(), 0), 0u);
  EXPECT_EQ(Noms().size(), 3u);
  // The message box's Enter answers No.
  const std::optional<TJeuBoutons> jeu = JeuDeBoutons(uint8_t(boutons));
  ASSERT_TRUE(jeu);
  EXPECT_EQ(jeu->defaut, TBoutonMessage::Non);
  // Mixed, answered Yes: only the free one goes.
  reponse = BD_ReponseOui;
  Selectionner({licence, master});
  fiche->SupprimerSelectionnes();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"BTS", "Licence"}));
  // Free alone.
  Selectionner({bts});
  fiche->SupprimerSelectionnes();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Licence"}));
}

TEST_F(ListesCursus, PanneauDesDiplomesDuCursus) {
  const uint32_t licence = Cursus("Licence"), master = Cursus("Master");
  DuCursus(TypeGenreRessource::Classe, "L1", licence);
  DuCursus(TypeGenreRessource::Classe, "M1", master);
  Ouvrir(L::Cursus);
  Selectionner({});
  EXPECT_TRUE(fiche->Panneau()->Lignes().empty());
  EXPECT_EQ(fiche->Panneau()->Titre()->Caption().toStdString(), " - " + EcrCursusLstDiplomeTitre.Texte());
  Selectionner({licence});
  ASSERT_EQ(fiche->Panneau()->Lignes().size(), 1u);
  EXPECT_EQ(fiche->Panneau()->TexteCellule(0, 1), "L1");
  EXPECT_FALSE(LigneGrisee(fiche->Panneau()->Lignes()[0], fiche->Panneau()->NombreSelectionnes()));
  Selectionner({licence, master});
  ASSERT_EQ(fiche->Panneau()->Lignes().size(), 2u);
  // L1 belongs to one of the two selected cursus and M1 to the other, so both are met once out of
  // two and turn grey.
  for (const auto& l : fiche->Panneau()->Lignes()) EXPECT_TRUE(LigneGrisee(l, 2));
  Capturer(*fiche, "ListeCursusDiplomes.png");
}

TEST_F(ListesCursus, ListeDesModulesEtSesCursus) {
  const uint32_t licence = Cursus("Licence"), master = Cursus("Master");
  const uint32_t algebre = curriculum::Module("Algèbre", {licence, master});
  const uint32_t langues = curriculum::Module("Langues", {licence});
  const uint32_t vide = curriculum::Module("Vide");
  Ouvrir(L::Modules);
  EXPECT_EQ(fiche->GenreListe(), 2);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Algèbre", "Langues", "Vide"}));
  // Two modules: the cursus holding both is black, the other grey.
  Selectionner({algebre, langues});
  const auto& lignes = fiche->Panneau()->Lignes();
  ASSERT_EQ(lignes.size(), 2u);
  // The licence holds both selected modules and counts 2; the master holds only Algèbre and counts
  // 1.
  EXPECT_EQ(lignes[0].Element, licence);
  EXPECT_FALSE(LigneGrisee(lignes[0], 2));
  EXPECT_TRUE(LigneGrisee(lignes[1], 2));
  Capturer(*fiche, "ListeModules.png");
  // Modules in a cursus are occupied; the free one goes.
  Selectionner({algebre, vide});
  fiche->SupprimerSelectionnes();
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back().rfind(SupAffModuleCertainsModulesOccupes.Texte(), 0), 0u);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Algèbre", "Langues"}));
}

// The (subject, type, hundredths) triples an element holds, in order.
std::vector<std::tuple<uint32_t, uint32_t, int32_t>> Apports(uint32_t element, TypeGenreApport genre) {
  std::vector<std::tuple<uint32_t, uint32_t, int32_t>> v;
  ParcourirApportsDeLElement(element, genre, [&v] {
    const TypeApportMatiereXi& a = ApportMatiereCourant();
    v.emplace_back(uint32_t(a.Matiere), uint32_t(a.Type), int32_t(a.Apport));
    return false;
  });
  // Sorting makes two elements comparable whatever order their contributions are read in. The
  // contributions' own numbers are left out of the triples, since a copy is compared by content.
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<uint32_t> ModulesDe(uint32_t c) {
  TCardinalDynArray m;
  ListerModulesDuCursus(c, m);
  std::sort(m.begin(), m.end());
  return m;
}

TEST_F(ListesCursus, DuplicationDesCursusNomsEtContenus) {
  const uint32_t licence = Cursus("Licence");
  Apport(GA_ApportCursus, licence, groupes);
  const uint32_t algebre = curriculum::Module("Algèbre", {licence});
  // Read before the duplication, so that the same value can vouch for the copy and, afterwards,
  // for the untouched source.
  const auto apportsAvant = Apports(licence, GA_ApportCursus);
  const auto copie = DupliquerElements(L::Cursus, {licence});
  ASSERT_EQ(copie.size(), 1u);
  const std::string suffixe = " - " + SupConstCopieDe.Texte();
  EXPECT_EQ(LibelleCursus(copie[0]), "Licence" + suffixe);
  EXPECT_EQ(CodeCursus(copie[0]), CodeCursus(licence));
  EXPECT_EQ(Apports(copie[0], GA_ApportCursus), apportsAvant);
  // The copy is linked to the very same module number: duplicating a cursus shares its modules and
  // does not duplicate them.
  EXPECT_EQ(ModulesDe(copie[0]), (std::vector<uint32_t>{algebre}));
  // The source is unchanged.
  EXPECT_EQ(Apports(licence, GA_ApportCursus), apportsAvant);
  EXPECT_EQ(ModulesDe(licence), (std::vector<uint32_t>{algebre}));
  // Again: the first name is taken, the second is numbered.
  const auto seconde = DupliquerElements(L::Cursus, {licence});
  ASSERT_EQ(seconde.size(), 1u);
  EXPECT_EQ(LibelleCursus(seconde[0]), "Licence" + suffixe + "  (2)");
  // A 50-character label keeps the suffix: its own end is cut.
  const std::string long50(50, 'L');
  const uint32_t longue = NouveauCursus(long50);
  // The part kept from the label is 50 less the suffix and less its closing blank. Once that blank
  // is trimmed the whole name holds 49 bytes, one short of the limit.
  const auto copieLongue = DupliquerElements(L::Cursus, {longue});
  ASSERT_EQ(copieLongue.size(), 1u);
  // The suffix counts its closing blank, trimmed once the label is cut.
  EXPECT_EQ(LibelleCursus(copieLongue[0]), std::string(50 - suffixe.size() - 1, 'L') + suffixe);
}

TEST_F(ListesCursus, DuplicationDesModulesAvecLeurCode) {
  const uint32_t algebre = NouveauModule("Algèbre");
  ASSERT_TRUE(ModifierCodeModule(algebre, "ALG"));
  Apport(GA_ApportModule, algebre, magistral);
  const auto copie = DupliquerElements(L::Modules, {algebre});
  ASSERT_EQ(copie.size(), 1u);
  EXPECT_EQ(LibelleModule(copie[0]), "Algèbre - " + SupConstCopieDe.Texte());
  // The code is carried over as it is, so the label alone tells the copy from its source.
  EXPECT_EQ(CodeModule(copie[0]), "ALG");
  EXPECT_EQ(Apports(copie[0], GA_ApportModule), Apports(algebre, GA_ApportModule));
  // A source without a label cannot be named: nothing is made from it.
  EXPECT_TRUE(DupliquerElements(L::Modules, {curriculum::Module("")}).empty());
}

TEST_F(ListesCursus, DuplicationSelectionneLesCopies) {
  const uint32_t licence = Cursus("Licence"), master = Cursus("Master"), bts = Cursus("BTS");
  Ouvrir(L::Cursus);
  Selectionner({licence, master, bts});
  fiche->DupliquerSelectionnes();
  EXPECT_EQ(Noms().size(), 6u);
  std::vector<std::string> selection;
  // After duplicating, the selection holds the three copies and no longer their sources. The names
  // are sorted below because the order of the selection is not what is tested.
  for (uint32_t c : fiche->LireSelection()) selection.push_back(LibelleCursus(c));
  std::sort(selection.begin(), selection.end());
  const std::string suffixe = " - " + SupConstCopieDe.Texte();
  EXPECT_EQ(selection, (std::vector<std::string>{"BTS" + suffixe, "Licence" + suffixe, "Master" + suffixe}));
  Capturer(*fiche, "ListeCursusDupliques.png");
}

}  // namespace
}  // namespace vt::essai
