#pragma once
// The program's start on a base of its own: every unit registered as
// Demarrage registers it, a base holding every table created empty on disk,
// the users read with their default groups and the administrator logged in.

#include <gtest/gtest.h>

#include <string>

#include "app/Demarrage.h"
#include "base/creation/ParametrageCreation.h"
#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "foundation/services/Patience.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {

// A user of that default group (modification, consultation), who
// administers nothing, made and logged in.
inline void ConnecterUtilisateurDuGroupe(const std::string& login, const std::string& nomGroupe) {
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom(nomGroupe));
  const uint32_t groupe = XiGroupesUtilisateurs->Numero;
  ASSERT_TRUE(AjouterUtilisateur(login));
  ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, groupe, NumeroProfilCourant()));
  DefinirLoginCourant(login);
  ASSERT_FALSE(UtilisateurCourantEstAdministrateur());
}
inline void ConnecterUtilisateurEnModification(const std::string& login) {
  ConnecterUtilisateurDuGroupe(login, NomGroupeModification());
}

class ProgrammeSurDisque : public BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    // Waits run plainly here, whatever screens an earlier test left installed.
    patiences_ = InstallerCrochetsPatience({});
    EnregistrerUnites();
    base_.reset(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    // As the file manager creates a base: with its creation parameters.
    TSupParametrageCreationBase parametres;
    parametres.NomFichier = Chemin("Base.vlt");
    base_->CreerVide(parametres.NomFichier, {}, nullptr, &parametres);
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant("SPR");
  }
  void TearDown() override {
    TerminerUtilisateurs();
    base_.reset();
    OublierRegistresProduit();
    InstallerCrochetsPatience(patiences_);
    BaseSurDisque::TearDown();
  }

  static void ConnecterEnModification(const std::string& login) { ConnecterUtilisateurEnModification(login); }
  uint32_t Nombre(const char* table) { return base_->TableParNom(table)->NombreArticles(); }
  // Saved, then read again in a new base: the processing after reading runs.
  IPtr<IResultat> Relire() {
    base_->Enregistrer(nullptr);
    base_.reset();
    base_.reset(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    return base_->Lire(Chemin("Base.vlt"), {}, nullptr);
  }

  TPossede<TBaseTables> base_;
  TCrochetsPatience patiences_;
};

}  // namespace vt::essai
