// The modules and cursus lists of the modules-and-cursus tab driven with
// the mouse on the main window: a name typed in a row's cell goes to that
// row's element, Escape keeps the name it had, a name emptied is refused in
// words that say so; the copy of the selected elements, with none selected,
// says what to select.

#include "base/parametres/ParametresConfiguration.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {
namespace {

struct CasListe {
  const char* affichage;
  bool cursus;
};

class ListesDesModulesALaSouris : public ListeProfesseurs, public ::testing::WithParamInterface<CasListe> {
 protected:
  // The name of the list's element, module or cursus.
  std::string Nom(uint32_t element) const {
    return GetParam().cursus ? LibelleCursus(element) : LibelleModule(element);
  }
  uint32_t ElementNomme(const std::string& nom) const {
    uint32_t numero = 0;
    if (GetParam().cursus) {
      ParcourirCursus([&](void*) {
        if (LibelleCursus(XiArticleCourant(XiCursus)) == nom) numero = XiArticleCourant(XiCursus);
        return numero != 0;
      }, nullptr);
    } else {
      ParcourirModules([&] {
        if (LibelleModule(XiArticleCourant(XiModule)) == nom) numero = XiArticleCourant(XiModule);
        return numero != 0;
      });
    }
    return numero;
  }
  // Two elements, A and B, in the list of the tab's display shown.
  void Preparer() {
    ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
    for (const char* nom : {"A", "B"}) {
      const std::string libelle = std::string(GetParam().cursus ? "Cursus " : "Module ") + nom;
      ASSERT_TRUE(GetParam().cursus ? CreerCursus(nom, libelle) : CreerModule(libelle));
    }
    a_ = ElementNomme(GetParam().cursus ? "Cursus A" : "Module A");
    b_ = ElementNomme(GetParam().cursus ? "Cursus B" : "Module B");
    ASSERT_TRUE(a_ && b_);
    ASSERT_TRUE(ecran_->AfficherParNom(GetParam().affichage));
    VT_ATTENDRE_VRAI((liste_ = dynamic_cast<TFicheListeCursus*>(AffichageListeCourant())) != nullptr, 5000);
    ASSERT_NE(liste_, nullptr);
    Attendre(400);
  }
  // The name cell of a data row (from 1), sorted by name: A on row 1.
  QPoint CelluleNom(int32_t ligne) const {
    TQLSkinListe* l = liste_->Liste();
    const QRect r = l->Liste()->RectangleCellule(l->PositionAffichageColonne(l->IndiceColonne("ColModuleLibelle")) - 1,
                                                 l->Liste()->FixedRows() + ligne - 1);
    return l->Liste()->viewport()->mapTo(ecran_, r.center());
  }
  // A double click on the row's name cell; the entry it opens gets the
  // text, then the key; any entry the walk opens after it is escaped.
  void Saisir(int32_t ligne, const QString& texte, Qt::Key touche) {
    QPointer<TChampsSaisieSimple> repondue;
    bool tapee = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || e == repondue || !e->isVisible()) return;
      repondue = e;
      if (tapee) return QTest::keyClick(e, Qt::Key_Escape);
      tapee = true;
      e->clear();
      QTest::keyClicks(e, texte);
      QTest::keyClick(e, touche);
    });
    t.start();
    QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, CelluleNom(ligne));
    VT_ATTENDRE_VRAI(tapee, 3000);
    Attendre(600);
    VT_ATTENDRE_VRAI(TChampsSaisieSimple::Ouvert() == nullptr, 3000);
  }
  TFicheListeCursus* liste_ = nullptr;
  uint32_t a_ = 0, b_ = 0;
};

// The name typed and validated is the one of the row's element, and only
// its; typed then given up with Escape, it changes nothing; emptied, it is
// refused with a message that tells the name cannot be empty (it said the
// name was already in the list) and the element keeps its name.
TEST_P(ListesDesModulesALaSouris, LeNomTapeVaALElementDeLaLigneEtUnNomVideEstRefuseEnLeDisant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  const std::string b = Nom(b_);
  messages.clear();

  Saisir(1, QStringLiteral("Atelier"), Qt::Key_Return);
  EXPECT_EQ(Nom(a_), "Atelier");
  EXPECT_EQ(Nom(b_), b);
  EXPECT_TRUE(messages.empty()) << messages.front();

  Saisir(1, QStringLiteral("Autre"), Qt::Key_Escape);
  EXPECT_EQ(Nom(a_), "Atelier");
  EXPECT_TRUE(messages.empty()) << messages.front();

  Saisir(1, QStringLiteral("   "), Qt::Key_Return);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("EcrListeModuleNomVide"));
  EXPECT_EQ(Nom(a_), "Atelier");
  EXPECT_EQ(Nom(b_), b);
  ecran_->close();
}

// The main menu's copy of the selected elements, with none selected, says
// what to select first (it did nothing and said nothing), and copies none.
TEST_P(ListesDesModulesALaSouris, DupliquerSansSelectionDitQuoiSelectionner) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  ASSERT_TRUE(liste_->LireSelection().empty());
  void* table = GetParam().cursus ? XiCursus : XiModule;
  const uint32_t avant = XiNombre(table);
  messages.clear();
  Choisir(ecran_, GetParam().cursus ? "CmdDupliquerCursus" : "CmdDupliquerModule");
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle(GetParam().cursus ? "EcrAffCursusMessageAucuneSelection"
                                                       : "EcrAffModuleMessageAucuneSelection"));
  EXPECT_EQ(XiNombre(table), avant);
  ecran_->close();
}

// The list's right-click menu offers the copy over a selected row, and the
// copy it makes is of that element. The menu copied the state the main
// menu's entry had when the main menu was last opened: greyed, as no list
// of modules was shown then.
TEST_P(ListesDesModulesALaSouris, LeMenuDeLaListeOffreLaCopieDeLaLigneChoisie) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  void* table = GetParam().cursus ? XiCursus : XiModule;
  const uint32_t avant = XiNombre(table);
  Cliquer(ecran_, CelluleNom(1));
  ASSERT_EQ(liste_->LireSelection(), std::vector<uint32_t>{a_});
  std::vector<std::string> entrees;
  const QString copie =
      QString::fromStdString(TraduireCle(GetParam().cursus ? "EcrMenusDupliquerCursus" : "EcrMenusDupliquerModule"));
  EXPECT_TRUE(ClicDroitPuis(ecran_->mapToGlobal(CelluleNom(1)), copie, &entrees))
      << ::testing::PrintToString(entrees);
  VT_ATTENDRE_EGAL(XiNombre(table), avant + 1, 3000);
  EXPECT_EQ(liste_->LireSelection().size(), 1u);
  EXPECT_NE(liste_->LireSelection().front(), a_) << "the copy is selected";
  ecran_->close();
}

INSTANTIATE_TEST_SUITE_P(ModulesEtCursus, ListesDesModulesALaSouris,
                         ::testing::Values(CasListe{"PRINCIPAL.MODULESCURSUS.MODULES", false},
                                           CasListe{"PRINCIPAL.MODULESCURSUS.CURSUS", true}),
                         [](const ::testing::TestParamInfo<CasListe>& i) {
                           return std::string(i.param.cursus ? "Cursus" : "Modules");
                         });

}  // namespace
}  // namespace vt::essai
