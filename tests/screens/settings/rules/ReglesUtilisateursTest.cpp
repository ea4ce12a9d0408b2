#include "screens/settings/rules/ReglesUtilisateurs.h"

#include <gtest/gtest.h>

#include "tests/screens/settings/UtilisateursEssai.h"

namespace vt {
namespace {

// Who may change which cell: row of the supervisor or not, administrator
// the supervisor or not.
TEST(ReglesUtilisateurs, CellulesModifiablesSelonLAdministrateur) {
  using C = TColonneUtilisateur;
  using R = TRefusUtilisateur;
  struct Cas {
    C colonne;
    bool ligneSPR, adminSPR, retrait;
    R attendu;
  };
  const Cas cas[] = {
      {C::Code, true, true, false, R::CodeSuperviseur},
      {C::Code, false, false, false, R::Aucun},
      {C::Nom, true, true, false, R::NomSuperviseur},
      {C::Nom, false, false, false, R::Aucun},
      {C::Administrateur, true, true, false, R::SuperviseurToujoursAdministrateur},
      {C::Administrateur, false, false, false, R::SeulSuperviseurAffecteAdministrateur},
      {C::Administrateur, false, true, false, R::Aucun},
      // Even the supervisor keeps the mark of whoever administers a configuration.
      {C::Administrateur, false, true, true, R::AdministrateurDUneConfiguration},
      // Only the supervisor changes his own password.
      {C::MotDePasse, true, false, false, R::MotDePasseSuperviseur},
      {C::MotDePasse, true, true, false, R::Aucun},
      {C::MotDePasse, false, false, false, R::Aucun},
      {C::Verrou, true, true, false, R::VerrouSuperviseur},
      {C::Verrou, false, false, false, R::Aucun},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RefusModificationUtilisateur(c.colonne, c.ligneSPR, c.adminSPR, c.retrait), c.attendu)
        << int(c.colonne) << c.ligneSPR << c.adminSPR << c.retrait;
}

TEST(ReglesUtilisateurs, SuppressionEtModificationDesProfils) {
  using S = TSuppressionUtilisateur;
  EXPECT_EQ(SuppressionUtilisateur(true, true, false), S::RefuseeSuperviseur);
  EXPECT_EQ(SuppressionUtilisateur(false, false, true), S::RefuseeAffecte);
  EXPECT_EQ(SuppressionUtilisateur(false, false, false), S::Demander);
  EXPECT_EQ(SuppressionUtilisateur(false, true, true), S::Demander);
  EXPECT_EQ(RefusModificationProfil(0, true, false), TRefusProfil::Administration);
  EXPECT_EQ(RefusModificationProfil(1, false, true), TRefusProfil::Utilise);
  EXPECT_EQ(RefusModificationProfil(3, true, true), TRefusProfil::Aucun);
  EXPECT_EQ(RefusModificationProfil(3, false, false), TRefusProfil::Aucun);
}

class LignesDesPages : public essai::UtilisateursEnMemoire {};

TEST_F(LignesDesPages, UtilisateursSansLInviteParCode) {
  std::vector<std::string> logins;
  for (uint32_t n : LignesUtilisateurs()) {
    ASSERT_TRUE(ChercherUtilisateur(n));
    logins.push_back(LoginCrypteVersChaine(XiUtilisateurs->Login));
  }
  EXPECT_EQ(logins, (std::vector<std::string>{"ABC", "CON", "FIG", "SAN", "SPR"}));
}

TEST_F(LignesDesPages, ChaqueProfilSuiviDeSesUtilisateurs) {
  // A profile of its own without users, and the supervisor assigned by hand:
  // the row stays, he never shows.
  ASSERT_TRUE(AjouterGroupeUtilisateurs("Vide"));
  ASSERT_TRUE(ChercherPremierGroupeAdministration());
  const uint32_t administration = XiGroupesUtilisateurs->Numero;
  ASSERT_TRUE(ChercherSuperviseur());
  AffecterUtilisateur(XiUtilisateurs->Numero, administration, NumeroProfilCourant());
  const auto lignes = LignesAffectation(NumeroProfilCourant());
  std::vector<std::string> vus;
  for (const TLigneAffectation& l : lignes) {
    if (l.EstProfil()) {
      ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(l.Numero));
      vus.push_back("[" + XiGroupesUtilisateurs->Nom.Texte() + "]");
    } else {
      ASSERT_TRUE(ChercherUtilisateur(l.Numero));
      vus.push_back(LoginCrypteVersChaine(XiUtilisateurs->Login));
    }
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"[" + NomGroupeAdministration() + "]", "[" + NomGroupeConsultation() + "]",
                                           "CON", "[" + NomGroupeModification() + "]", "ABC", "FIG", "[Vide]"}));
  // Another configuration has its profiles and no users.
  for (const TLigneAffectation& l : LignesAffectation(NumeroProfilCourant() + 1)) EXPECT_TRUE(l.EstProfil());

  // Where a dragged user goes: rows 4 ABC, 5 FIG (modification), 2 CON (consultation).
  const size_t abc = 4, fig = 5, con = 2, consultation = 1, modification = 3;
  EXPECT_EQ(ProfilCibleGlisser(lignes, abc, consultation), lignes[consultation].Numero);
  EXPECT_EQ(ProfilCibleGlisser(lignes, abc, con), lignes[consultation].Numero);
  EXPECT_EQ(ProfilCibleGlisser(lignes, abc, modification), 0u);  // his own profile
  EXPECT_EQ(ProfilCibleGlisser(lignes, abc, fig), 0u);           // a user of his own profile
  EXPECT_EQ(ProfilCibleGlisser(lignes, modification, consultation), 0u);  // a profile row is not dragged
  EXPECT_EQ(ProfilCibleGlisser(lignes, abc, lignes.size()), 0u);
}

}  // namespace
}  // namespace vt
