// Cost of the student list print's rows for 10,000 students on all data,
// sorted on two keys (name, first name) and the cells of the printed
// columns filled (six placed, and the TD, option and family columns the
// editor keeps), against the bare work under it in the same run: the same
// key pairs read and sorted, then the same texts formatted, nothing kept.
// Each side is warmed once; the medians of nine rounds are compared.
// Good: the print's rows within 3 times the bare work.
//
// Run it by hand in a Release or RelWithDebInfo build:
//   build/printing/screens/kinds/bench_printing_screens_kinds_eleves

#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/commun/bench/MedianeDeBanc.h"
#include "data/eleves/SupEleve.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpEleveListe.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/TextesEleves.h"

namespace vt::essai {
namespace {

constexpr int kEleves = 10000, kClasses = 20, kTours = 9;

class BancListeEleves : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ports_ = PortsImpression();
    preferences_ = PreferencesTri();
    std::vector<uint32_t> classes;
    for (int c = 0; c < kClasses; ++c) classes.push_back(NouvelleClasse("CLASSE" + std::to_string(c)));
    // Names in no order, ten students a name so the second key counts.
    eleves_.reserve(kEleves);
    for (int i = 0; i < kEleves; ++i) {
      uint32_t e = 0;
      ASSERT_FALSE(eleves->Creer("NOM" + std::to_string((i * 7919) % 1000), "P" + std::to_string(9 - i / 1000),
                                 40000.0, e));
      Inscrire(e, classes[size_t(i % kClasses)]);
      eleves_.push_back(e);
    }
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t n : eleves_) e.push_back(n);
      return e;
    };
    ConstruireTableColonnes(false);
    uint32_t rang = 1;
    for (const char* id : {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColEleveClasse",
                           "ColEleveNbJoursPresent"}) {
      auto d = RechercherDefinitionColonne(13, id);
      ASSERT_TRUE(d) << id;
      d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
      d->Rang = rang++;
      ASSERT_TRUE(ModifierDefinitionColonne(*d));
    }
    PreferencesTri().Eleves1 = uint8_t(NumeroColonneEleve("ColEleveNom"));
    PreferencesTri().Eleves2 = uint8_t(NumeroColonneEleve("ColElevePrenom"));
  }
  void TearDown() override {
    PreferencesTri() = preferences_;
    PortsImpression() = ports_;
    DetruireTableColonnes();
    BaseEleves::TearDown();
  }
  // The bare work: the key pairs sorted, then the texts of each row.
  size_t TravailNu() {
    const uint8_t cle1 = PreferencesTri().Eleves1, cle2 = PreferencesTri().Eleves2;
    std::vector<std::pair<std::pair<std::string, std::string>, uint32_t>> cles;
    cles.reserve(eleves_.size());
    for (uint32_t e : eleves_) cles.push_back({{CleEleve(cle1, e), CleEleve(cle2, e)}, e});
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t taille = 0;
    for (const auto& c : cles) {
      if (!XiLire(XiEleve, c.second)) continue;
      for (const std::string& t : {NomEleveCourant(), PrenomEleveCourant(), DateNaissanceEleveCourant(),
                                   SexeEleveCourant(true), TexteClassesEleveCourant(), TexteTDEleveCourant(),
                                   TexteOptionsEleveCourant(), TexteNombreJoursPresenceEleveCourant()})
        taille += t.size();
    }
    return taille;
  }
  std::vector<uint32_t> eleves_;
  TPortsImpression ports_;
  TypePreferencesTri preferences_;
};

TEST_F(BancListeEleves, LignesContreTriEtTextes) {
  TFicheImpEleveListe f;
  TProprietes proprietes;
  f.ProprietesDefinition = &proprietes;
  f.Construire();
  size_t lignes = 0, taille = 0;
  lignes = f.Lignes(2).size();
  taille = TravailNu();
  ASSERT_EQ(lignes, size_t(kEleves));
  ASSERT_GT(taille, 0u);
  const double impression = banc::Mediane(kTours, [&] { lignes = f.Lignes(2).size(); });
  const double nu = banc::Mediane(kTours, [&] { taille = TravailNu(); });
  std::printf("%d students, two sort keys: print rows %.1f ms, sorting and row texts alone %.1f ms, ratio %.2f\n",
              kEleves, impression, nu, nu > 0 ? impression / nu : 0.0);
  EXPECT_LE(impression, 3 * nu);
}

}  // namespace
}  // namespace vt::essai
