#include <gtest/gtest.h>

#include <utility>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "foundation/services/ExceptionsNet.h"

namespace vt {
namespace {

constexpr TypeEnsembleJours Ensemble(std::initializer_list<int> jours) {
  TypeEnsembleJours e = 0;
  for (int j : jours) e = TypeEnsembleJours(e | (1u << j));
  return e;
}

// Installs working days and a grid for one test, and puts the defaults back.
struct ContexteJours {
  ContexteJours(TypeEnsembleJours jours, uint32_t places = 20, uint32_t heures = 10) : ouvres(jours) {
    TTempsVT::InstallerContexte(&ouvres, 0, 0, 0);
    DefinirGrille(places, heures);
  }
  ~ContexteJours() {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InitialiserGrille();
  }
  TJoursOuvres ouvres;
};

TEST(Jours, NumerotationsEtDates) {
  EXPECT_EQ(TJourVT::JourEnIndiceDimanche(7), 0);
  EXPECT_EQ(TJourVT::JourEnIndiceDimanche(0), 1);
  EXPECT_EQ(TJourVT::JourEnIndiceDimanche(9), 1);
  EXPECT_EQ(TJourVT::JourDepuisIndiceDimanche(0), 7);
  EXPECT_EQ(TJourVT::JourDepuisIndiceDimanche(3), 3);
  EXPECT_EQ(TJourVT::JourDepuisIndiceDimanche(7), 1);
  const TDateTime dimanche = EncoderDate(2024, 9, 8) + 0.25;
  EXPECT_EQ(TJourVT::JourDeLaDate(dimanche), 7);
  EXPECT_DOUBLE_EQ(TJourVT::DateJourDansSemaine(1, dimanche), EncoderDate(2024, 9, 2) + 0.25);
  const TDateTime lundi = EncoderDate(2024, 9, 2);
  EXPECT_DOUBLE_EQ(TJourVT::DateJourSemaine(5, 3, lundi), lundi + 18);
  int32_t effectif = 0;
  EXPECT_EQ(TJourVT::DecalerJour(3, 10, 1, effectif), 7);
  EXPECT_EQ(effectif, 4);
  EXPECT_EQ(TJourVT::DecalerJour(3, -5, 1, effectif), 1);
  EXPECT_EQ(effectif, -2);
}

TEST(Jours, Noms) {
  EXPECT_EQ(TJourVT::NomJour(0, true, true, true), "");
  EXPECT_EQ(TJourVT::NomJour(8, false, false, true), "");
  EXPECT_EQ(TJourVT::NomJour(3, true, false, true), "Mercredi");
  EXPECT_EQ(TJourVT::NomJour(3, false, true, false), "MER.");
  EXPECT_EQ(TJourVT::NomJour(7, true, false, false), "dimanche");
}

// Working days, places and windows over several sets of working days.
TEST(Jours, ArithmetiqueDesJoursOuvresEtDesPlaces) {
  struct Cas {
    TypeEnsembleJours jours;
    int32_t nombre, premier, dernier;
    uint8_t interdits;                       // Sunday-zero
    int32_t jourIndice0, jourIndice4, jourIndice5;
    int32_t rangSamedi;                      // RangJourOuvre(6, 1)
    int32_t jourPlace0, jourPlace4, jourPlace5;  // JourDeLaPlace(n x 20)
    uint32_t nombrePlaces;
  };
  const Cas cas[] = {
      {JoursLundiASamedi, 6, 1, 6, 0b0000001, 1, 5, 6, 5, 1, 5, 6, 120},
      {Ensemble({2, 3, 4, 5, 6}), 5, 2, 6, 0b0000011, 2, 6, 1, 4, 2, 6, 1, 100},
      {Ensemble({1, 3, 5}), 3, 1, 5, 0b1010101, 1, 1, 1, 3, 1, 1, 1, 60},
      // A week worked on Sunday but not on Saturday: Sunday comes last.
      {Ensemble({1, 2, 3, 4, 5, 7}), 6, 1, 7, 0b1000000, 1, 5, 7, 5, 1, 5, 7, 120},
      {0, 0, 1, 1, 0b1111111, 1, 1, 1, 0, 1, 1, 1, 0},
  };
  for (const Cas& c : cas) {
    ContexteJours ctx(c.jours);
    const TJoursOuvres& o = ctx.ouvres;
    SCOPED_TRACE(int(c.jours));
    EXPECT_EQ(o.Nombre(), c.nombre);
    EXPECT_EQ(o.PremierJour(), c.premier);
    EXPECT_EQ(o.DernierJour(), c.dernier);
    EXPECT_EQ(o.JoursInterdits(), c.interdits);
    EXPECT_EQ(o.JourDIndice(0), c.jourIndice0);
    EXPECT_EQ(o.JourDIndice(4), c.jourIndice4);
    EXPECT_EQ(o.JourDIndice(5), c.jourIndice5);
    EXPECT_EQ(o.RangJourOuvre(6, 1), c.rangSamedi);
    EXPECT_EQ(o.JourDeLaPlace(0), c.jourPlace0);
    EXPECT_EQ(o.JourDeLaPlace(4 * 20 + 19), c.jourPlace4);
    EXPECT_EQ(o.JourDeLaPlace(5 * 20), c.jourPlace5);
    EXPECT_EQ(NombrePlaces(), c.nombrePlaces);
    EXPECT_EQ(NombreMotsPlaces(), c.nombrePlaces / 32 + 1);
    EXPECT_FALSE(o.EstJourOuvre(8));
  }
}

TEST(Jours, GrilleQuiCommenceUnMercredi) {
  ContexteJours ctx(JoursLundiASamedi);
  EXPECT_EQ(ctx.ouvres.JourDeLaPlaceDepuis(0, 3), 3);
  EXPECT_EQ(ctx.ouvres.JourDeLaPlaceDepuis(20, 3), 4);
}

TEST(Jours, Fenetres) {
  TJoursOuvres o(Ensemble({2, 3, 4, 5, 6}));
  int32_t p = -1, d = -1;
  // Monday to Wednesday: Tuesday and Wednesday, ranks 0 and 1.
  EXPECT_TRUE(o.BornesOuvrees(1, 3, p, d, 1));
  EXPECT_EQ(p, 0);
  EXPECT_EQ(d, 1);
  // Sunday alone: no working day, nothing written.
  p = d = -1;
  EXPECT_FALSE(o.BornesOuvrees(7, 7, p, d, 1));
  EXPECT_EQ(p, -1);
  // The last two days of the week from Monday: Saturday (Sunday is not worked).
  EXPECT_TRUE(o.BornesFenetre(2, false, p, d, 1));
  EXPECT_EQ(p, 4);
  EXPECT_EQ(d, 4);
  EXPECT_FALSE(o.BornesFenetre(0, true, p, d, 1));
  // A window past Sunday of a week that begins on Friday.
  EXPECT_TRUE(o.BornesFenetre(7, true, p, d, 5));
  EXPECT_EQ(p, 0);
  EXPECT_EQ(d, 1);
}

TEST(Jours, EnsemblesEtTexte) {
  TJoursOuvres o;
  EXPECT_EQ(o.Jours(), 126);
  EXPECT_EQ(o.TexteJours(), "lundi, mardi, mercredi, jeudi, vendredi, samedi");
  // A stored set keeps its low byte, Sunday (bit 7) included; bit 0 is no weekday.
  const std::pair<uint32_t, TypeEnsembleJours> stockes[] = {
      {382, 126}, {0x1FF, 0xFE}, {0x80, Ensemble({7})}, {0xBE, Ensemble({1, 2, 3, 4, 5, 7})}};
  for (const auto& [n, ensemble] : stockes) EXPECT_EQ(TJourVT::EntierEnEnsemble(n), ensemble) << n;
  EXPECT_EQ(TJoursOuvres(TJourVT::EntierEnEnsemble(0xC0)).TexteJours(), "samedi, dimanche");
  o.SetJours(0);
  EXPECT_EQ(o.TexteJours(), "");
  EXPECT_EQ(TJourVT::EnsembleEnEntier(Ensemble({1, 7})), 130u);

  uint32_t a[3] = {1, 0, 4}, b[3] = {2, 0, 8}, r[3] = {7, 7, 7};
  EXPECT_TRUE(TMethodesBitSet::EstVide(r, 0));
  TMethodesBitSet::Union(a, 33, r, b);
  EXPECT_EQ(r[0], 3u);
  EXPECT_EQ(r[1], 0u);
  EXPECT_EQ(r[2], 7u);  // beyond the covered words
  TMethodesBitSet::Inclure(70, a);
  EXPECT_TRUE(TMethodesBitSet::Contient(70, a));
  TMethodesBitSet::Exclure(70, a);
  EXPECT_FALSE(TMethodesBitSet::Contient(70, a));
}

TEST(Grille, GrillesRefusees) {
  struct Cas {
    uint32_t places, heures;
    bool valide;
  };
  const Cas cas[] = {{20, 10, true}, {10, 10, true}, {144, 24, true}, {20, 0, false},
                     {21, 10, false}, {5, 10, false}, {0, 0, false},  {288, 24, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.places << "/" << c.heures);
    EXPECT_EQ(EstGrilleValide(c.places, c.heures), c.valide);
    if (c.valide) continue;
    EXPECT_THROW(DefinirGrille(c.places, c.heures), EGrilleInvalide);
    EXPECT_THROW(DefinirGrilleLue(c.places, c.heures), EExceptionLectureFichier);
    EXPECT_EQ(PlacesParJour(), 20u);  // unchanged
    EXPECT_EQ(HeuresParJour(), 10u);
  }
  EXPECT_THROW(DefinirAncienneGrille(20, 0, JoursLundiASamedi), EExceptionLectureFichier);
  EXPECT_THROW(DefinirAncienneGrille(20, 3, JoursLundiASamedi), EExceptionLectureFichier);
}

TEST(Grille, ConversionDePlagesStockees) {
  struct Cas {
    TypeEnsembleJours anciens, courants;
    uint32_t pf, hf, pj, hj;
    uint32_t s, f;
    bool resultat;
    uint32_t s2, f2;
  };
  const TypeEnsembleJours lundiVendredi = Ensemble({1, 2, 3, 4, 5});
  const Cas cas[] = {
      // 20 places at 2 an hour to 40 at 4 an hour.
      {JoursLundiASamedi, JoursLundiASamedi, 20, 2, 40, 10, 25, 27, true, 50, 54},
      // The end on the first place of the next day moves to the end of the day before.
      {JoursLundiASamedi, JoursLundiASamedi, 20, 2, 40, 10, 25, 40, true, 50, 79},
      // A range on a Saturday no longer worked.
      {JoursLundiASamedi, lundiVendredi, 20, 2, 20, 10, 100, 105, false, 100, 105},
      // From Friday to Saturday: Friday only is left.
      {JoursLundiASamedi, lundiVendredi, 20, 2, 20, 10, 85, 105, true, 85, 99},
      // From Monday, no longer worked, to Tuesday: the start moves to Tuesday.
      {JoursLundiASamedi, Ensemble({2, 3, 4, 5, 6}), 20, 2, 20, 10, 0, 35, true, 0, 15},
      // Ending on the first place of its own day.
      {JoursLundiASamedi, JoursLundiASamedi, 20, 2, 20, 10, 20, 20, false, 20, 20},
      // Fewer hours a day: a start past the new day moves to the next day.
      {JoursLundiASamedi, JoursLundiASamedi, 20, 2, 16, 8, 18, 30, true, 16, 26},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.s << ".." << c.f);
    ContexteJours ctx(c.courants, c.pj, c.hj);
    DefinirAncienneGrille(c.pf, c.hf, c.anciens);
    uint32_t s = c.s, f = c.f;
    EXPECT_EQ(ConvertirPlacesAncienneGrille(s, f), c.resultat);
    EXPECT_EQ(s, c.s2);
    EXPECT_EQ(f, c.f2);
  }
}

TEST(Grille, SuppressionDesDisponibilites) {
  TCardinalDynArray recus;
  int appels = 0;
  InstallerSuppressionDisponibilitesRessources([&](const TCardinalDynArray& r) {
    ++appels;
    recus = r;
    return true;
  });
  SupprimerDisponibilitesDesRessources({});
  EXPECT_EQ(appels, 0);
  SupprimerDisponibilitesDesRessources({7, 3, 7, 1});
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(recus, (TCardinalDynArray{1, 3, 7}));
  InstallerSuppressionDisponibilitesRessources(nullptr);
  EXPECT_EQ(NomGenreDisponibilite(1), "GRDisponibilite");
  EXPECT_EQ(NomGenreDisponibilite(2), "");
}

}  // namespace
}  // namespace vt
