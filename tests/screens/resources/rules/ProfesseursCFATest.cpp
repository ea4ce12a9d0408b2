#include "screens/resources/rules/ProfesseursCFA.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vt {
namespace {

using A = TAffichageCFA;

// The columns of each display: the quota columns only with the occupation
// right, the recap's overtime columns by their options, placed between the
// availabilities and A2 (HC last).
TEST(ProfesseursCFA, ColumnsByDisplayRightAndOptions) {
  struct Cas {
    A affichage;
    bool droit;
    uint32_t options;
    std::vector<uint8_t> attendues;
  };
  const Cas cas[] = {
      {A::Suivi, true, 7, {1, 3, 5, CP_ApportAnnuel, CP_T1, CP_T2Th, CP_T3}},
      {A::Suivi, false, 7, {1, 3, 5}},
      {A::BaseStatutaire, true, 0,
       {1, 3, 5, CP_ApportAnnuel, CP_NbMois, CP_QuotiteMensuelle, CP_ModeCalcul, CP_T1, CP_Statut, CP_Coefficient,
        CP_T2Th, CP_T3, CP_T1MaxHebdo, CP_T1MaxCycle}},
      {A::Recapitulatif, true, 0,
       {3, 5, CP_ApportAnnuel, CP_T1, CP_T2Th, CP_T3, CP_T1Annuel, CP_T2ThAnnuel, CP_T3AnnuelPourHS, CP_A1,
        CP_T1Disponible, CP_T3Disponible, CP_A2}},
      {A::Recapitulatif, true, OptionRecapHSA,
       {3, 5, CP_ApportAnnuel, CP_T1, CP_T2Th, CP_T3, CP_T1Annuel, CP_T2ThAnnuel, CP_T3AnnuelPourHS, CP_A1,
        CP_T1Disponible, CP_T3Disponible, CP_HSA, CP_A2}},
      {A::Recapitulatif, false, 7,
       {3, 5, CP_T1Annuel, CP_T2ThAnnuel, CP_T3AnnuelPourHS, CP_A1, CP_T1Disponible, CP_T3Disponible, CP_HSS, CP_HSA,
        CP_A2, CP_HC}},
      {A::Aucun, true, 7, {}},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(ColonnesProfesseursCFA(k.affichage, k.droit, k.options), k.attendues)
        << int(k.affichage) << " " << k.droit << " " << k.options;
  EXPECT_EQ(AffichageCFADeNom("CFARECAPANNUEL"), A::Recapitulatif);
  EXPECT_EQ(AffichageCFADeNom("CFAECARTST3"), A::Aucun);
}

// Identity columns span both title rows; the others sit under a group
// title cut to the columns there are; the recap's base title follows the
// base chosen.
TEST(ProfesseursCFA, TwoRowTitlesAndGroups) {
  EXPECT_TRUE(ColonneSurDeuxLignesCFA(A::BaseStatutaire, 2));
  EXPECT_FALSE(ColonneSurDeuxLignesCFA(A::Recapitulatif, 2));
  EXPECT_TRUE(ColonneSurDeuxLignesCFA(A::Recapitulatif, 1));
  EXPECT_EQ(GroupeTitreCFA(A::Suivi, 1, 7, false).Debut, -1);

  struct Cas {
    A affichage;
    int32_t position, nombre;
    bool actualisee;
    int32_t debut, fin;
    std::string titre;
  };
  const Cas cas[] = {
      {A::BaseStatutaire, 3, 14, false, 3, 13, ProfCFA_BaseStatutaire.Texte()},
      {A::BaseStatutaire, 13, 14, true, 3, 13, ProfCFA_BaseStatutaire.Texte()},
      {A::Recapitulatif, 2, 13, false, 2, 5, ProfCFA_BaseStatutaire.Texte()},
      {A::Recapitulatif, 5, 13, true, 2, 5, EcrProfesseurBaseAnnuelleActualisee.Texte()},
      {A::Recapitulatif, 6, 13, true, 6, 12, ProfCFA_Recapitulatif.Texte()},
      {A::Recapitulatif, 15, 16, false, 6, 15, ProfCFA_Recapitulatif.Texte()},
      {A::Suivi, 6, 7, false, 3, 6, EcrProfesseurSuiviPeriode.Texte()},
      {A::Suivi, 7, 7, false, -1, -1, ""},
  };
  for (const Cas& k : cas) {
    const TGroupeTitreCFA g = GroupeTitreCFA(k.affichage, k.position, k.nombre, k.actualisee);
    EXPECT_EQ(g.Debut, k.debut) << int(k.affichage) << " " << k.position;
    EXPECT_EQ(g.Fin, k.fin) << int(k.affichage) << " " << k.position;
    EXPECT_EQ(g.Titre, k.titre) << int(k.affichage) << " " << k.position;
  }
  EXPECT_EQ(SousTitreColonneCFA(CP_T2ThAnnuel), "T2 conv.");
  EXPECT_EQ(SousTitreColonneCFA(CP_T3AnnuelPourHS), SousTitreColonneCFA(CP_T3));
  EXPECT_TRUE(QuotitesCalculeesCFA(A::Recapitulatif, true));
  EXPECT_FALSE(QuotitesCalculeesCFA(A::Recapitulatif, false));
  EXPECT_FALSE(QuotitesCalculeesCFA(A::BaseStatutaire, true));
  EXPECT_STREQ(RubriqueDeColonneCFA(CP_A1), "A1");
  EXPECT_EQ(RubriqueDeColonneCFA(CP_T3), nullptr);
}

// Months typed with blanks, unreadable or out of range; the yearly quota
// converted on 64 bits, refused past 32 bits of hundredths.
TEST(ProfesseursCFA, TypedMonthsAndQuota) {
  struct Mois {
    const char* texte;
    int32_t lu;
    bool valide;
  };
  for (const Mois& k : {Mois{"1 2", 12, true}, Mois{"13", 13, false}, Mois{"0", 0, false}, Mois{"-3", -3, false},
                        Mois{"ab", 9, true}, Mois{"", 9, true}, Mois{" 7 ", 7, true}}) {
    EXPECT_EQ(LireNombreMoisCFA(k.texte, 9), k.lu) << k.texte;
    EXPECT_EQ(NombreMoisValideCFA(LireNombreMoisCFA(k.texte, 9)), k.valide) << k.texte;
  }

  int32_t c = -1;
  EXPECT_TRUE(ApportSaisiEnCentiemesCFA(750, c));  // 12h30
  EXPECT_EQ(c, 1250);
  EXPECT_TRUE(ApportSaisiEnCentiemesCFA(1, c));  // 1.67 hundredths, to the nearest
  EXPECT_EQ(c, 2);
  const int64_t maximum = int64_t(std::numeric_limits<int32_t>::max()) * 60 / 100;
  EXPECT_TRUE(ApportSaisiEnCentiemesCFA(maximum, c));
  EXPECT_GT(c, 0);
  // The entry's own upper bound: far past what a quota holds, never wrapped.
  c = 7;
  EXPECT_FALSE(ApportSaisiEnCentiemesCFA(std::numeric_limits<int32_t>::max(), c));
  EXPECT_FALSE(ApportSaisiEnCentiemesCFA(-1, c));
  EXPECT_EQ(c, 7);
}

}  // namespace
}  // namespace vt
