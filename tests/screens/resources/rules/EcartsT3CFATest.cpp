/*
 * Checks the rules behind a table of fourteen columns: their order, the group each belongs to, and
 * the titles shown above them. Expected titles mostly come from named text constants, so the test
 * pins which text is chosen rather than its wording.
 */
#include "screens/resources/rules/EcartsT3CFA.h"

#include <gtest/gtest.h>

#include <string>

namespace vt {
namespace {

// The columns in their order and groups; the remaining T2's sub-title by
// the remaining mode; the group titles by mode, the filter's one empty
// with an empty filter.
TEST(EcartsT3CFA, ColumnsTitlesAndGroups) {
  const auto& c = ColonnesEcartsT3();
  // A wrong size stops the test here, since the checks below index up to c[13].
  ASSERT_EQ(c.size(), 14u);
  EXPECT_EQ(c[0].Numero, 3);
  EXPECT_EQ(c[1].Numero, 5);
  for (size_t i = 2; i < 8; ++i) EXPECT_EQ(c[i].Groupe, TGroupeEcartT3::Realise) << i;
  // Column 8 stands alone between the Realise run (2 to 7) and the Restant run (9 to 13).
  EXPECT_EQ(c[8].Numero, CP_TempDisponible);
  EXPECT_EQ(c[8].Groupe, TGroupeEcartT3::Aucun);
  for (size_t i = 9; i < 14; ++i) EXPECT_EQ(c[i].Groupe, TGroupeEcartT3::Restant) << i;
  // A number that is no column falls back to no group.
  EXPECT_EQ(GroupeEcartT3(99), TGroupeEcartT3::Aucun);

  struct Cas {
    uint8_t mode;
    const char* t2;
    std::string titre;
  };
  // Mode 7 is not a listed mode: the sub-title falls back to plain T2 and the title is empty.
  for (const Cas& k : {Cas{0, "T2", EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant.Texte()},
                       Cas{1, "T2 conv.", EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant.Texte()},
                       Cas{2, "T2", EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant.Texte()},
                       Cas{7, "T2", ""}}) {
    EXPECT_EQ(SousTitreEcartT3(CP_T2ThRestant, k.mode), k.t2) << int(k.mode);
    EXPECT_EQ(TitreRestantEcartsT3(k.mode), k.titre) << int(k.mode);
  }
  EXPECT_EQ(SousTitreEcartT3(CP_T1Realise, 0), SousTitreEcartT3(CP_T1Restant, 1));
  EXPECT_EQ(SousTitreEcartT3(CP_TempDisponible, 0), EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv.Texte());

  // The date passed with mode 0 must not appear in the title.
  EXPECT_EQ(TitreRealiseEcartsT3(0, "05/07/2026"), EcartsT3_RealiseSemaineDerniere.Texte());
  EXPECT_EQ(TitreRealiseEcartsT3(1, ""), EcartsT3_RealiseCetteSemaine.Texte());
  EXPECT_EQ(TitreRealiseEcartsT3(2, "05/07/2026"),
            EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre.Texte() + " 05/07/2026");
  EXPECT_EQ(TitreRealiseEcartsT3(2, ""), "");

  const std::string hint = HintT2RealiseEcartsT3("35h00");
  // Only the hint's first line is compared.
  EXPECT_EQ(hint.substr(0, hint.find('\n')), EcartsT3_SiSeuil.Texte() + " 35h00");
}

}  // namespace
}  // namespace vt
