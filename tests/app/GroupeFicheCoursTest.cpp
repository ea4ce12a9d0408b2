// The course sheet's two group commands in the program: a group made of the
// sheet's diplomas joins the sheet's course, is renamed, and a name already
// taken is refused with the reason; such a group keeps its last component.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Sessions.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "data/commun/GenresListes.h"
#include "screens/resources/OperationsRessources.h"
#include "screens/selection/SaisieGroupe.h"
#include "screens/selection/affichages/GroupeFicheCours.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;

class GroupeFicheCours : public essai::ProgrammeAvecCours {
 protected:
  void SetUp() override {
    essai::ProgrammeAvecCours::SetUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<TApplicationVT>(argc_, argv_);
    application_->Demarrer();
    DefinirModeConnexion(MC_Modification);
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages_.push_back(texte);
      return int32_t(BD_ReponseOK);
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienneBoite_);
    application_.reset();
    essai::ProgrammeAvecCours::TearDown();
  }
  // The name typed in the group dialog, validated.
  static std::function<void(QWidget*)> Nommer(const char* nom) {
    return [nom](QWidget* w) {
      auto* f = qobject_cast<TFicheSaisieGroupe*>(w);
      ASSERT_NE(f, nullptr);
      f->SaisieNomGroupe()->selectAll();
      QTest::keyClicks(f->SaisieNomGroupe(), nom);
      QTest::mouseClick(f->OKBtn(), Qt::LeftButton);
    };
  }
  // A course of these diplomas to place, loaded alone into the sheet.
  uint32_t CoursSurLaFiche(std::vector<uint32_t> diplomes, TD semaines) {
    const uint32_t cours = CoursAPoser(std::move(diplomes), semaines, 2);
    ParametresUtilisateur().DefinirSemainesSelectionnees(TD::Plage(1, 52));
    FicheCours().Initialiser(semaines);
    FicheCours().ChargerCours(cours, true, true);
    return cours;
  }
  // The course's one group; 0 when it has none or several.
  static uint32_t GroupeDuCours(uint32_t cours) {
    TCardinalDynArray groupes;
    TRelationCours::RelationsDuCoursDuGenre(cours, TypeGenreRessource::Groupe, groupes);
    TypeRelationCoursXi relation{};
    return groupes.size() == 1 && TRelationCours::Lire(groupes[0], relation) ? relation.ressource : 0;
  }
  static std::string Nom(uint32_t ressource) {
    TypeRessourceXi r{};
    return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
  }
  int argc_ = 1;
  char nom_[8] = "veltaro";
  char* argv_[2] = {nom_, nullptr};
  std::unique_ptr<TApplicationVT> application_;
  TBoiteDeDialogue ancienneBoite_;
  std::vector<std::string> messages_;
};

TEST_F(GroupeFicheCours, CreeAvecLesPartiesPuisRenommeOuRefuse) {
  const uint32_t s1 = Classe("S1"), s2 = Classe("S2");
  const TD semaines = TD::Plage(1, 10);
  const uint32_t cours = CoursSurLaFiche({s1, s2}, semaines);
  {
    TRepondeur repondeur({Nommer("Sciences")});
    NommerRegroupementFicheCours();
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  const uint32_t groupe = GroupeDuCours(cours);
  ASSERT_NE(groupe, 0u) << "the group joins the sheet's course";
  EXPECT_EQ(Nom(groupe), "Sciences");
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, s1));
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, s2));

  // The group shows on the sheet, which renames it; a name another group
  // holds is refused.
  const auto charger = [&](uint32_t n) {
    FicheCours().Initialiser(semaines);
    FicheCours().ChargerCours(n, true, true);
  };
  charger(cours);
  {
    TRepondeur repondeur({Nommer("Sciences et arts")});
    ModifierNomGroupeFicheCours();
  }
  EXPECT_EQ(Nom(groupe), "Sciences et arts");
  EXPECT_TRUE(messages_.empty());
  {
    TRepondeur repondeur({Nommer("Chorale")});
    charger(CoursAPoser({s1}, semaines, 1));
    NommerRegroupementFicheCours();
  }
  charger(cours);
  {
    TRepondeur repondeur({Nommer("Chorale")});
    ModifierNomGroupeFicheCours();
  }
  EXPECT_EQ(Nom(groupe), "Sciences et arts");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "Ce nom est déjà dans la liste.");
}

// Both components of a group with a course deleted at once from the groups
// list: they go without a question, the first leaves, and the last one stays
// with the reason, not silently.
TEST_F(GroupeFicheCours, SesComposantesSupprimeesEnsembleGardentLaDerniereEnDisantPourquoi) {
  const uint32_t s1 = Classe("S1"), s2 = Classe("S2");
  const uint32_t cours = CoursSurLaFiche({s1, s2}, TD::Plage(1, 10));
  {
    TRepondeur repondeur({Nommer("Sciences")});
    NommerRegroupementFicheCours();
  }
  const uint32_t groupe = GroupeDuCours(cours);
  ASSERT_NE(groupe, 0u);
  uint32_t lien1 = 0, lien2 = 0, inverse = 0;
  ASSERT_TRUE(RelationsEntreRessources(groupe, s1, lien1, inverse));
  ASSERT_TRUE(RelationsEntreRessources(groupe, s2, lien2, inverse));
  messages_.clear();

  std::vector<uint32_t> selection{lien1, lien2};
  SupprimerRessourcesSelection(selection, GenreListeGroupes);
  EXPECT_FALSE(ExisteRelationEntreRessources(groupe, s1));
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, s2)) << "a group with courses keeps its last component";
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], SupAffGroupeSuppressionComposanteImpossible.Texte());
  EXPECT_EQ(selection, std::vector<uint32_t>{lien2}) << "the row that stays stays selected";
}

}  // namespace
}  // namespace vt
