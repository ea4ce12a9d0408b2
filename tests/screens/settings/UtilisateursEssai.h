#pragma once
// A users base in memory (no file): the default accounts and groups, the
// server profile "Bidon" current, and users of each kind for the tests.

#include <gtest/gtest.h>

#include <string>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"

namespace vt::essai {

class UtilisateursEnMemoire : public ::testing::Test {
 protected:
  void SetUp() override {
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom(NomProfilServeurParDefaut));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginPropose("SPR");
    FermerSessionUtilisateur();
    modification = Ajouter("ABC", "secretsecret", NomGroupeModification());
    consultation = Ajouter("CON", "vue", NomGroupeConsultation());
    sansProfil = Ajouter("SAN", "seul", "");
    fige = Ajouter("FIG", "fige", NomGroupeModification(), false);
  }
  void TearDown() override {
    FermerSessionUtilisateur();
    TerminerUtilisateurs();
  }

  // A user with that password, in the named group (none when empty).
  static uint32_t Ajouter(const std::string& login, const std::string& motDePasse, const std::string& groupe,
                          bool modifiable = true) {
    EXPECT_TRUE(AjouterUtilisateur(login)) << login;
    TypeUtilisateur u = *XiUtilisateurs;
    u.Nom.Definir(login);
    u.MotDePasse = MotDePasseCrypteDeChaine(motDePasse);
    u.MotDePasseModifiable = modifiable ? 1 : 0;
    EXPECT_TRUE(ModifierUtilisateur(u));
    if (!groupe.empty()) {
      EXPECT_TRUE(ChercherGroupeUtilisateursParNom(groupe));
      EXPECT_TRUE(AffecterUtilisateur(u.Numero, XiGroupesUtilisateurs->Numero, NumeroProfilCourant()));
    }
    return u.Numero;
  }

  uint32_t modification = 0, consultation = 0, sansProfil = 0, fige = 0;
};

}  // namespace vt::essai
