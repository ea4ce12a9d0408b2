#pragma once
// The base with the visibility stores joined to its tables and a users file
// with two groups: what the visibility tests of the data layer and of the
// lists stand on.

#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/EnregistrementVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {

// The base with the tables and a users file: the supervisor, "PROF" in the
// group "Profs" and "ADMIN" in "Direction" for the server profile in force.
class Visibilite : public BaseFamilles {
 protected:
  // Made and run in BaseVisibilite.cpp, compiled once into a small library.
  Visibilite();
  ~Visibilite() override;
  void SetUp() override;
  void EnregistrerAutresTables() override;
  void TearDown() override;

  uint32_t Groupe(const std::string& nom) {
    EXPECT_TRUE(AjouterGroupeUtilisateurs(nom));
    return XiGroupesUtilisateurs->Numero;
  }
  uint32_t Utilisateur(const std::string& login, uint32_t groupe) {
    EXPECT_TRUE(AjouterUtilisateur(login));
    const uint32_t n = XiUtilisateurs->Numero;
    EXPECT_TRUE(AffecterUtilisateur(n, groupe, profil_));
    return n;
  }
  static uint32_t NumeroSuperviseur() {
    EXPECT_TRUE(ChercherSuperviseur());
    return XiUtilisateurs->Numero;
  }
  static TypeReferenceUtilisateur Proprietaire(const std::string& login) {
    TypeReferenceUtilisateur r{};
    r.DepuisChaine(login);
    return r;
  }
  uint32_t Matiere(const std::string& libelle, const std::string& proprietaire) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    m.Proprietaire = Proprietaire(proprietaire);
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  uint32_t RessourceDe(TypeGenreRessource genre, const std::string& nom, const std::string& proprietaire, uint32_t partition = 0) {
    const uint32_t n = Creer(genre, nom, "", "", partition);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.proprietaire = Proprietaire(proprietaire);
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    // Its first entry came from the owner it was made with.
    SupprimerVisibiliteRessource(n);
    InitialiserVisibiliteRessource(n);
    return n;
  }
  static void Connecter(const std::string& login) {
    DefinirLoginCourant(login);
    CreerPreferencesVisibilite();
    SynchroniserPreferencesVisibilite();
  }
  static void Gestion(bool active) { ParametresUtilisateur().DefinirRessourcesVisualisables(active ? 1 : 0); }

  uint32_t profil_ = 0, profs_ = 0, direction_ = 0, prof_ = 0, admin_ = 0;
};

}  // namespace vt::essai
