// The service extraction dialog over a small base: its four lists show the
// extraction sheet's rows of subjects, teachers, diplomas and rooms, a
// title row goes to the row editor of its category, and each button
// appends its request with the sheet's criteria.

#include "screens/selection/affichages/ExtractionServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <set>

#include "screens/courses/extraction/FicheExtractionCours.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/toolkit/forms/CheckBox.h"

namespace vt::essai {
namespace {

using namespace vt::services;

class ExtractionServices : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    avant_ = PortsDialogueExtraction();
    TPortsDialogueExtraction& p = PortsDialogueExtraction();
    // The extraction sheet stood in by its rows per category.
    p.Rubriques = [this](uint8_t k) {
      std::vector<TypeLigneRubriqueExtraction> v;
      for (uint32_t n : lignes_[k]) v.push_back({k == 0 ? std::string("Maths") : Nom(n)});
      return v;
    };
    p.MatieresChoisies = [this] { return std::set<uint32_t>(lignes_[0].begin(), lignes_[0].end()); };
    p.RessourcesChoisies = [this] {
      std::set<uint32_t> r;
      for (uint8_t k = 1; k < 7; ++k) r.insert(lignes_[k].begin(), lignes_[k].end());
      return r;
    };
    p.ModifierRubrique = [this](uint8_t k, uint32_t ligne, const QRect&) { modifiees_.push_back({k, ligne}); };
    DemandesServices().Vider();
  }
  void TearDown() override {
    PortsDialogueExtraction() = avant_;
    DemandesServices().Vider();
    BaseGrille::TearDown();
  }
  std::array<std::vector<uint32_t>, 7> lignes_;
  std::vector<std::pair<uint8_t, uint32_t>> modifiees_;
  TPortsDialogueExtraction avant_;
};

TEST_F(ExtractionServices, ListesEtBoutons) {
  const uint32_t td = Creer(G::TD, "TD1");
  lignes_[0] = {maths};
  lignes_[1] = {prof};
  lignes_[3] = {classe};
  lignes_[4] = {td};  // a TD row is no criterion of a request
  lignes_[6] = {salle};
  const TCriteresDemande tout{{maths}, {prof}, {classe}, {salle}};
  struct Cas {
    const char* quoi;
    const char* bouton;
    bool depuis;
    bool vide;
    std::vector<TGenreDemandeService> attendu;
  } cas[] = {
      {"Extraire replaces the requests not retained", "BtnRemplacer", false, false, {DS_Extraire}},
      {"Extraire among the services extracted", "BtnRemplacer", true, false, {DS_Ajouter, DS_ExtraireParmi}},
      {"Ajouter", "BtnAjouter", false, false, {DS_Ajouter, DS_Ajouter}},
      {"Ajouter of nothing appends nothing", "BtnAjouter", false, true, {DS_Ajouter}},
      {"Enlever", "BtnEnlever", false, false, {DS_Ajouter, DS_Enlever}},
  };
  for (const Cas& c : cas) {
    DemandesServices().Vider();
    DemandesServices().Ajouter(DS_Ajouter, {{}, {prof}, {}, {}});
    const auto garde = lignes_;
    if (c.vide) lignes_ = {};
    TFicheExtractionService f;
    f.show();
    // The skinned buttons act on a press that gives them the focus, which
    // only the active window hands out.
    QApplication::setActiveWindow(&f);
    if (!c.vide) {
      EXPECT_EQ(f.Lignes(2), std::vector<std::string>{"DUPONT"}) << c.quoi;
      EXPECT_EQ(f.Lignes(4), std::vector<std::string>{"B12"}) << c.quoi;
    }
    if (c.depuis) QTest::mouseClick(f.DepuisExtraction(), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QAbstractButton*>(c.bouton), Qt::LeftButton);
    EXPECT_EQ(f.result(), 1) << c.quoi;
    std::vector<TGenreDemandeService> genres;
    for (const TDemandeService& d : DemandesServices().Liste()) genres.push_back(d.Genre);
    EXPECT_EQ(genres, c.attendu) << c.quoi;
    if (!c.vide) {
      EXPECT_EQ(DemandesServices().Liste().back().Criteres, tout) << c.quoi;
    }
    lignes_ = garde;
  }
}

// A list's title row asks the row editor for a row of that list's category.
TEST_F(ExtractionServices, LigneTitreVersLEditeur) {
  TFicheExtractionService f;
  f.show();
  f.ModifierLigne(3, 0);
  f.ModifierLigne(4, 0);
  EXPECT_EQ(modifiees_, (std::vector<std::pair<uint8_t, uint32_t>>{{3, 0}, {6, 0}}));
  QApplication::setActiveWindow(&f);
  QTest::mouseClick(f.Annuler(), Qt::LeftButton);
  EXPECT_EQ(f.result(), 2);
  EXPECT_TRUE(DemandesServices().Vide());
}

}  // namespace
}  // namespace vt::essai
