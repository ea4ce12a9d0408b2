#pragma once
// The users module started afresh for each test, with the application's
// after-defaults routines, and helpers that build the bytes of users files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "../../foundation/DossierEssai.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "database/xi/Xi.h"
#include "foundation/text/Cryptage.h"

namespace vt::essai {

class UtilisateursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  }
  void TearDown() override { TerminerUtilisateurs(); }

  // Loads these bytes as a users file would be, with the rights upgrade.
  static void Lire(std::string_view octets) { LireBaseUtilisateurs(octets, MettreAJourDroitsGroupe, "essai"); }
  static void ChargerDefauts() { Lire(""); }

  static uint32_t NumeroDe(std::string_view login) { return NumeroUtilisateurDeLogin(LoginCrypteDeChaine(login)); }
  static void DonnerMotDePasse(std::string_view login, std::string_view motDePasse) {
    ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine(login)));
    TypeUtilisateur u = *XiUtilisateurs;
    u.MotDePasse = MotDePasseCrypteDeChaine(motDePasse);
    ASSERT_TRUE(ModifierUtilisateur(u));
  }
  static uint32_t ProfilBidon() {
    EXPECT_TRUE(ChercherProfilServeurParNom("Bidon"));
    return XiProfilsServeurs->Numero;
  }
  static uint32_t NumeroGroupe(std::string_view nom) {
    EXPECT_TRUE(ChercherGroupeUtilisateursParNom(nom)) << nom;
    return XiGroupesUtilisateurs->Numero;
  }
  static void ConnecterEnConsultation(const std::string& nom);
};

// A user of a new consultation group of the same name, logged in.
inline void ConnecterEnConsultation(const std::string& nom) {
  ASSERT_TRUE(AjouterGroupeUtilisateurs(nom));
  TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
  g.Genre = TypeGenreGroupeUtilisateurs::GG_Consultation;
  ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
  ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
  const uint32_t profil = XiProfilsServeurs->Numero;
  ASSERT_TRUE(AjouterUtilisateur(nom));
  ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, g.Numero, profil));
  DefinirLoginCourant(nom);
}
inline void UtilisateursEssai::ConnecterEnConsultation(const std::string& nom) { essai::ConnecterEnConsultation(nom); }

// For the fixtures of other kinds: the default users file loaded, the
// server profile "Bidon" in force and that login logged in; the profile's number.
inline uint32_t DemarrerUtilisateursParDefaut(std::string_view login) {
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
  EXPECT_TRUE(ChercherProfilServeurParNom("Bidon"));
  const uint32_t profil = XiProfilsServeurs->Numero;
  DefinirNumeroProfilCourant(profil);
  DefinirLoginCourant(login);
  return profil;
}

// The supervisor (who holds every right) logged in on the tests' server profile.
inline void ConnecterSuperviseurEssai() {
  DemarrerUtilisateursParDefaut("SPR");
}

// The bytes of a users file, section by section.
struct Octets {
  std::string o;
  Octets& Entier(uint32_t v) {
    o.append(reinterpret_cast<const char*>(&v), 4);
    return *this;
  }
  Octets& Octet(uint8_t v) {
    o += char(v);
    return *this;
  }
  Octets& Zeros(size_t n) {
    o.append(n, '\0');
    return *this;
  }
  // A short string of that capacity: length byte, characters, zeros.
  Octets& Chaine(std::string_view texte, size_t capacite) {
    Octet(uint8_t(texte.size()));
    o.append(texte);
    return Zeros(capacite - texte.size());
  }
  // A text scrambled into a field of that size, as older versions stored passwords.
  Octets& Crypte(std::string_view texte, size_t taille) {
    std::string champ(taille, '\0');
    CrypterChaine(texte, champ.data(), taille);
    o += champ;
    return *this;
  }
  Octets& Droits(const TypeDroitsFonctionnels& d) {
    o.append(reinterpret_cast<const char*>(d.Octets()), 32);
    return *this;
  }
  // An empty groups section; an empty assignments section.
  Octets& SansGroupes() { return Section(9, 0, 0).Entier(666); }
  Octets& SansAffectations() { return Section(1, 0, 0).Entier(555); }
  // The header of a section: version, count, last number issued.
  Octets& Section(uint32_t version, uint32_t nombre, uint32_t dernier) {
    return Entier(version).Entier(nombre).Entier(dernier);
  }
};

inline uint32_t Entier32(const std::string& o, size_t position) {
  uint32_t v;
  std::memcpy(&v, o.data() + position, 4);
  return v;
}

}  // namespace vt::essai
