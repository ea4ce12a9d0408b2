// The curriculum displays driven with the mouse on the main window: the
// contents of the modules selected in the modules-and-cursus tab, a detail
// line's duration typed in its cell, and a duration the selected modules
// disagree on, which one cell cannot give them; the programme display's
// menu entry that takes a programme off its course when it has none.

#include "base/parametres/ParametresConfiguration.h"
#include "data/apports/SupApportMatiere.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/programmes/SupProgramme.h"
#include "data/typologies/SupTypologieCours.h"
#include "screens/curriculum/listes/AffichageContenu.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {
namespace {

class AffichagesDuCursusALaSouris : public ListeProfesseurs {
 protected:
  static uint32_t ModuleDe(const std::string& libelle) {
    uint32_t numero = 0;
    ParcourirModules([&] {
      if (LibelleModule(XiArticleCourant(XiModule)) == libelle) numero = XiArticleCourant(XiModule);
      return numero != 0;
    });
    return numero;
  }
  // The hundredths a module's contribution of that subject asks, -1 when none.
  static int32_t ApportDuModule(uint32_t module, uint32_t matiere) {
    for (uint32_t rang = 1; XiApportMatiere && rang <= XiNombre(XiApportMatiere); ++rang) {
      const uint32_t a = XiArticleDeRang(XiApportMatiere, rang, 0);
      TPositionXi position(XiApportMatiere);
      if (!a || !XiLire(XiApportMatiere, a)) continue;
      const TypeApportMatiereXi x = ApportMatiereCourant();
      if (x.Element == module && x.Matiere == matiere) return x.Apport;
    }
    return -1;
  }
  // Two modules: A asks 2h of the first subject and 1h of the second, B 3h
  // of the first; the tab shown with its modules list.
  void Preparer() {
    ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
    ASSERT_TRUE(CreerModule("Module A"));
    ASSERT_TRUE(CreerModule("Module B"));
    a_ = ModuleDe("Module A");
    b_ = ModuleDe("Module B");
    ASSERT_TRUE(a_ && b_);
    ASSERT_TRUE(CreerTypologieCours("Magistral", TypeStructureTypologie::ST_Classe));
    uint32_t typologie = 0;
    for (uint32_t rang = 1; rang <= XiNombre(XiTypologieCours); ++rang) {
      const uint32_t t = XiArticleDeRang(XiTypologieCours, rang, IndexTypologieNom);
      TypeTypologieCoursXi x{};
      if (t && TTypologieCours::Lire(t, x) && x.Nom.Texte() == "Magistral") typologie = t;
    }
    ASSERT_NE(typologie, 0u);
    for (uint32_t rang = 1; rang <= XiNombre(XiMatiere); ++rang)
      if (const uint32_t m = XiArticleDeRang(XiMatiere, rang, 0); m && m != NumeroMatiereParDefaut())
        matieres_.push_back(m);
    ASSERT_GE(matieres_.size(), 2u);
    ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(200, matieres_[0], a_, GA_ApportModule, false, typologie));
    ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(100, matieres_[1], a_, GA_ApportModule, false, typologie));
    ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(300, matieres_[0], b_, GA_ApportModule, false, typologie));
    ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.MODULESCURSUS.MODULES"));
    // The modules list comes up once the tab has shown its display: slower
    // under the sanitizer than any fixed wait.
    VT_ATTENDRE_VRAI((modules_ = dynamic_cast<TFicheListeCursus*>(AffichageListeCourant())) != nullptr, 5000);
    ASSERT_NE(modules_, nullptr);
    Attendre(400);
  }
  // A click on a module's row of the modules list, Ctrl held to add it.
  void CliquerModule(uint32_t module, Qt::KeyboardModifiers touches = {}) {
    TKvdStringList* l = modules_->Liste()->Liste();
    for (int32_t r = l->FixedRows(); r < l->RowCount(); ++r) {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, l->RectangleCellule(1, r).center());
      Attendre();
      const std::vector<uint32_t> s = modules_->LireSelection();
      if (std::find(s.begin(), s.end(), module) != s.end()) return;
      if (touches) QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, l->RectangleCellule(1, r).center());
      Attendre();
    }
    ADD_FAILURE() << "module not in its list";
  }
  // The shown detail line of that subject, -1 when none.
  static int32_t LigneDeLaMatiere(const TFicheAffichageContenu* c, uint32_t matiere) {
    for (size_t i = 0; i < c->Montrees().size(); ++i)
      if (const TLigneContenuModules& l = c->Lignes()[c->Montrees()[i]]; l.Niveau == 2 && l.Matiere == matiere)
        return int32_t(i);
    return -1;
  }
  // A double click on the duration cell of that subject's line, the texts
  // typed into the entry it opens (Escape once they are used up).
  void SaisirDuree(uint32_t matiere, QStringList textes) {
    TFicheAffichageContenu* c = TFicheAffichageContenu::Courante();
    ASSERT_NE(c, nullptr);
    const int32_t ligne = LigneDeLaMatiere(c, matiere);
    ASSERT_GE(ligne, 0) << "no line of the subject";
    TQLSkinListe* l = c->Liste();
    const QRect cellule = l->Liste()->RectangleCellule(l->PositionAffichageColonne(l->IndiceColonne("3")) - 1,
                                                       l->Liste()->FixedRows() + ligne);
    entrees_.Repondre(std::move(textes));
    QTest::mouseDClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
    Attendre(400);
  }
  TEntreesEnLigne entrees_;
  TFicheListeCursus* modules_ = nullptr;
  uint32_t a_ = 0, b_ = 0;
  std::vector<uint32_t> matieres_;
};

// One module selected: the duration typed and validated is its
// contribution's; given up with Escape, nothing changes.
TEST_F(AffichagesDuCursusALaSouris, LaDureeTapeeEstCelleDuModuleDeLaLigne) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  CliquerModule(a_);
  ASSERT_EQ(modules_->LireSelection(), std::vector<uint32_t>{a_});
  SaisirDuree(matieres_[1], {"3h30"});
  EXPECT_EQ(ApportDuModule(a_, matieres_[1]), 350);
  EXPECT_EQ(ApportDuModule(a_, matieres_[0]), 200) << "the other line of the module";
  EXPECT_EQ(ApportDuModule(b_, matieres_[0]), 300) << "the module not selected";
  SaisirDuree(matieres_[1], {});
  EXPECT_EQ(ApportDuModule(a_, matieres_[1]), 350);
  EXPECT_TRUE(messages.empty());
  ecran_->close();
}

// Both modules selected: the subject they ask 2h and 3h of shows no
// duration of its own; a double click on it says why it is not typed there
// and where it is, and leaves both durations as they were; the pencil the
// message names gives both modules the duration typed in its dialog.
TEST_F(AffichagesDuCursusALaSouris, UneDureeQueLesModulesNePartagentPasEstRefuseeEnDisantPourquoi) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  CliquerModule(a_);
  CliquerModule(b_, Qt::ControlModifier);
  std::vector<uint32_t> selection = modules_->LireSelection();
  std::sort(selection.begin(), selection.end());
  ASSERT_EQ(selection.size(), 2u);
  messages.clear();
  SaisirDuree(matieres_[0], {"4h00"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("EcrAffContenuDureesDifferentes"));
  EXPECT_EQ(ApportDuModule(a_, matieres_[0]), 200);
  EXPECT_EQ(ApportDuModule(b_, matieres_[0]), 300);

  TFicheAffichageContenu* contenu = TFicheAffichageContenu::Courante();
  ASSERT_NE(contenu, nullptr);
  const int32_t ligne = LigneDeLaMatiere(contenu, matieres_[0]);
  ASSERT_GE(ligne, 0);
  contenu->Liste()->CliquerLigne(uint32_t(ligne + 1));
  Attendre();
  ASSERT_TRUE(contenu->CrayonDuree()->isEnabled());
  bool vue = false;
  TRepondeur repondeur({[&vue, this](QWidget* w) {
    auto* fiche = qobject_cast<TFicheApport*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    vue = true;
    entrees_.Repondre({QStringLiteral("4h00")});
    QTest::mouseClick(fiche->Panneau(), Qt::LeftButton);
    Attendre(300);
    QTest::mouseClick(fiche->Valider(), Qt::LeftButton);
  }});
  QTest::mouseClick(contenu->CrayonDuree(), Qt::LeftButton);
  Attendre(400);
  EXPECT_TRUE(vue);
  EXPECT_EQ(ApportDuModule(a_, matieres_[0]), 400);
  EXPECT_EQ(ApportDuModule(b_, matieres_[0]), 400);
  EXPECT_EQ(ApportDuModule(a_, matieres_[1]), 100) << "the line not selected";
  ecran_->close();
}

// A teacher's programme typed on the creation row, on no course: its row's
// menu entry that takes a programme off its course says there is nothing
// to take off.
TEST_F(AffichagesDuCursusALaSouris, EnleverLAssociationDUnProgrammeSansCoursLeDit) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  liste->Liste()->CliquerLigne(1);
  Attendre();
  ASSERT_EQ(AffichageListeCourant()->LireSelection().size(), 1u);
  const uint32_t professeur = Ressource2Existante(AffichageListeCourant()->LireSelection().front());
  ASSERT_TRUE(CliquerAffichage("PROGRAMME"));
  TFicheAffichageProgramme* fiche = TFicheAffichageProgramme::Instance();
  ASSERT_NE(fiche, nullptr);
  TKvdStringList* l = fiche->Liste()->Liste();
  entrees_.Repondre({QStringLiteral("Algebre")});
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, 1).center());
  Attendre(400);
  TCardinalDynArray programmes;
  ProgrammesDeLaRessource(professeur, programmes);
  ASSERT_EQ(programmes.size(), 1u);
  ASSERT_FALSE(ProgrammeAUnService(programmes[0]));

  // The programme's row clicked, then right-clicked, the entry picked.
  const QPoint ligne = l->viewport()->mapToGlobal(l->RectangleCellule(1, l->FixedRows()).center());
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ecran_->mapFromGlobal(ligne));
  Attendre();
  messages.clear();
  ASSERT_TRUE(ClicDroitPuis(ligne, QString::fromStdString(EcrAffProgrammeEleverAssociationCours.Texte())))
      << "the entry in the row's menu";
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EcrAffProgrammeAucunServiceAssocie.Texte());
  EXPECT_EQ(NomProgramme(programmes[0]), "Algebre");
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
