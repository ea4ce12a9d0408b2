#include "screens/settings/rules/ReglesConnexion.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "tests/screens/settings/UtilisateursEssai.h"

namespace vt {
namespace {

class ReglesConnexion : public essai::UtilisateursEnMemoire {};

// Codes and passwords as typed: letter case and blanks around the code do
// not count, nor what follows the twelfth character of a password.
TEST_F(ReglesConnexion, VerificationParCodeEtMotDePasse) {
  struct Cas {
    const char* login;
    const char* motDePasse;
    bool sansControleProfil;
    int32_t raison;
  };
  const Cas cas[] = {
      {"ABC", "SECRETSECRET", false, RC_Accepte},
      {"abc", "secretSecret", false, RC_Accepte},
      {" abc ", "secretsecretEnTrop", false, RC_Accepte},
      {"ABC", "secret", false, RC_MotDePasseIncorrect},
      {"ABC", "", false, RC_MotDePasseIncorrect},
      {"ZZZ", "secretsecret", false, RC_LoginInconnu},
      {"", "", false, RC_LoginInconnu},
      {"SAN", "seul", false, RC_SansProfil},
      {"SAN", "seul", true, RC_Accepte},
      {"SAN", "faux", true, RC_MotDePasseIncorrect},
      // The supervisor and the guest need no group; their passwords are empty at first.
      {"SPR", "", false, RC_Accepte},
      {"INV", "", false, RC_Accepte},
      {"SPR", "x", false, RC_MotDePasseIncorrect},
  };
  for (const Cas& c : cas) {
    uint32_t utilisateur = 99;
    EXPECT_EQ(VerifierConnexion(c.login, c.motDePasse, c.sansControleProfil, NumeroProfilCourant(), utilisateur),
              c.raison)
        << c.login << " / " << c.motDePasse;
    EXPECT_EQ(utilisateur != 0, c.raison == RC_Accepte) << c.login;
  }
}

// The dialog's answers played in turn; each failure's reason is kept.
struct Scenario {
  std::deque<TReponseConnexion> reponses;
  std::vector<int32_t> echecs;
  int montres = 0;
  TDemandeConnexion Demande(bool memoriser, bool sansControleProfil) {
    TDemandeConnexion d;
    d.Memoriser = memoriser;
    d.SansControleProfil = sansControleProfil;
    d.Profil = NumeroProfilCourant();
    d.Montrer = [this] {
      ++montres;
      if (reponses.empty()) return TReponseConnexion{};
      TReponseConnexion r = reponses.front();
      reponses.pop_front();
      return r;
    };
    d.Echec = [this](int32_t raison) { echecs.push_back(raison); };
    return d;
  }
};

TEST_F(ReglesConnexion, TroisEssaisEtCodeVideGratuit) {
  EXPECT_EQ(LoginPropose(), "SPR");
  Scenario s;
  s.reponses = {{true, "", "x"}, {true, "ABC", "faux"}, {true, "   ", ""}, {true, "SAN", "seul"},
                {true, "ZZZ", ""}, {true, "ABC", "secretsecret"}};
  EXPECT_EQ(DemanderConnexion(s.Demande(true, false)), 0u);
  // Two empty codes shown again for nothing; the third failure ends it before the right answer.
  EXPECT_EQ(s.montres, 5);
  EXPECT_EQ(s.echecs, (std::vector<int32_t>{RC_MotDePasseIncorrect, RC_SansProfil, RC_LoginInconnu}));
  EXPECT_EQ(LoginPropose(), "SPR");
  EXPECT_EQ(NumeroUtilisateurCourant(), 0u);
}

TEST_F(ReglesConnexion, AnnulationEtCodeProposeEnsuite) {
  Scenario annule;
  annule.reponses = {{true, "ABC", "faux"}, {false, "ABC", "secretsecret"}};
  EXPECT_EQ(DemanderConnexion(annule.Demande(true, false)), 0u);
  EXPECT_EQ(annule.echecs.size(), 1u);

  Scenario connexion;
  connexion.reponses = {{true, "abc", "faux"}, {true, "abc", "SECRETSECRET"}};
  EXPECT_EQ(DemanderConnexion(connexion.Demande(true, false)), modification);
  // The next dialog proposes his code, as stored; he is the current user.
  EXPECT_EQ(LoginPropose(), "ABC");
  EXPECT_EQ(LoginCourant(), "ABC");
  EXPECT_EQ(NumeroUtilisateurCourant(), modification);

  // A confirmation remembers nobody and accepts a user without a group.
  Scenario confirmation;
  confirmation.reponses = {{true, "SAN", "seul"}};
  EXPECT_EQ(DemanderConnexion(confirmation.Demande(false, true)), sansProfil);
  EXPECT_EQ(LoginPropose(), "ABC");
  EXPECT_EQ(LoginCourant(), "ABC");
}

// The session's kind, and the mode, follow the kind of the user's group.
TEST_F(ReglesConnexion, ModeDeLaSessionParGenreDeProfil) {
  ASSERT_TRUE(ChercherSuperviseur());
  const uint32_t superviseur = XiUtilisateurs->Numero;
  struct Cas {
    uint32_t utilisateur;
    uint8_t mode;
  } cas[] = {{modification, MC_Modification}, {superviseur, MC_Modification}, {consultation, MC_Consultation},
             {sansProfil, MC_Consultation}};
  for (const Cas& c : cas) {
    EXPECT_EQ(OuvrirSessionUtilisateur(c.utilisateur, NumeroProfilCourant()), c.mode) << c.utilisateur;
    EXPECT_EQ(ModeConnexion(), c.mode);
    EXPECT_EQ(UtilisateurDeLaSession(CleMachine), c.utilisateur);
    EXPECT_EQ(GenreDeLaSession(CleMachine), c.mode == MC_Modification ? GS_Modification : GS_Consultation);
    EXPECT_EQ(NumeroUtilisateurCourant(), c.utilisateur);
  }
  FermerSessionUtilisateur();
  EXPECT_EQ(UtilisateurDeLaSession(CleMachine), 0u);
  EXPECT_EQ(ModeConnexion(), MC_Modification);
  EXPECT_FALSE(UtilisateurConnecte());
}

TEST_F(ReglesConnexion, EtatsDuChangementDeMotDePasse) {
  struct Cas {
    const char* login;
    const char* ancien;
    const char* nouveau;
    const char* confirmation;
    int32_t etat;
  };
  const Cas cas[] = {
      {"", "", "", "", 0},
      {"ZZZ", "", "", "", 0},
      {"ABC", "faux", "n", "n", 1},
      {"abc", "SecretSecret", "", "x", 2},
      {"ABC", "secretsecret", "Neuf", "neuf", 2},
      {"ABC", "secretsecret", "Neuf", "Neuf", 3},
      {"ABC", "secretsecret", "", "", 3},
      // A user who may not change his password stays at the first step.
      {"FIG", "fige", "n", "n", 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EtatChangementMotDePasse(c.login, c.ancien, c.nouveau, c.confirmation), c.etat)
        << c.login << " / " << c.ancien << " / " << c.nouveau << " / " << c.confirmation;
  EXPECT_TRUE(MotDePasseNonModifiable("fig"));
  EXPECT_FALSE(MotDePasseNonModifiable("ABC"));
  EXPECT_FALSE(MotDePasseNonModifiable("ZZZ"));
}

TEST_F(ReglesConnexion, NouveauMotDePasseEnregistre) {
  int32_t code = 0;
  // Kept upper-cased and cut at twelve characters.
  ASSERT_TRUE(EnregistrerNouveauMotDePasse("abc", "nouveaumotdepasse"));
  EXPECT_TRUE(VerifierLoginMotDePasse("ABC", "NOUVEAUMOTDE", code));
  EXPECT_TRUE(VerifierLoginMotDePasse("ABC", "nouveaumotdeXYZ", code));
  EXPECT_FALSE(VerifierLoginMotDePasse("ABC", "secretsecret", code));
  // An empty new password empties it.
  ASSERT_TRUE(EnregistrerNouveauMotDePasse("ABC", ""));
  EXPECT_TRUE(VerifierLoginMotDePasse("ABC", "", code));
  EXPECT_FALSE(EnregistrerNouveauMotDePasse("ZZZ", "x"));
}

}  // namespace
}  // namespace vt
