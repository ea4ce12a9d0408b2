#pragma once
// The course service on a base with the course, relation, availability and
// protection tables, a supervisor holding every right, one subject, one
// teacher and one room.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionCours.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "services/impl/ServiceCours.h"
#include "tests/Valeur.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

using G = TypeGenreRessource;
using TD = TypeDomaineHebdomadaire;
using P = TypeParenteCours;

inline TD Dom(int premiere, int derniere) { return TD::Plage(premiere, derniere); }

class ServiceCours : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
    EnregistrerTableProtectionCours();
  }
  void SetUp() override {
    BaseRelations::SetUp();
    // The supervisor of the default users holds every right.
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant("SPR");
    Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
    service = ServiceCoursDeListe(base_->ListeProxiesServices());
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("MATH");
    m.Libelle.Definir("Mathématiques");
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
    prof = Creer(G::Professeur, "DUPONT");
    salle = Salle("B12");
  }
  void TearDown() override {
    service = nullptr;
    InstallerPortsServiceCours({});
    PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
    TerminerUtilisateurs();
    BaseRelations::TearDown();
  }

  // A course of the subject with the teacher on weeks 1-10 and the room on 3-4.
  IPtr<IResultat> CreerCours(uint32_t& numero, uint32_t sujet = 0) {
    return service->Creer(sujet ? sujet : matiere, 2, {prof, salle}, {Dom(1, 10), Dom(3, 4)}, true, Dom(1, 10),
                          Dom(1, 20), 10, true, false, numero);
  }
  uint32_t NouveauCours() {
    uint32_t n = 0;
    EXPECT_FALSE(CreerCours(n));
    return n;
  }
  TypeCoursXi LireCours(uint32_t n) {
    TypeCoursXi c{};
    EXPECT_TRUE(XiLireDans(XiCours, n, &c));
    return c;
  }
  uint32_t NombreCours() { return Cours()->NombreArticles(); }
  uint32_t NombreRelations() { return Relations()->NombreArticles(); }

  // A course on its own: fixed (weeks = potential) or mobile (no weeks yet).
  uint32_t CoursDe(bool mobile, uint64_t cours, uint64_t potentiel, uint32_t nombre) {
    uint32_t n = 0;
    EXPECT_FALSE(service->Creer(matiere, 2, {prof}, {TD::DepuisEntier64(potentiel)}, true,
                                TD::DepuisEntier64(cours), TD::DepuisEntier64(potentiel), int32_t(nombre), mobile,
                                false, n));
    return n;
  }
  TCardinalDynArray Fils(uint32_t pere) {
    TCardinalDynArray fils;
    TCours::ListeFils(pere, fils);
    return fils;
  }

  // A memo table held in memory.
  void InstallerMemos() {
    TPortsServiceCours ports;
    ports.LireMemo = [this](uint32_t m, std::string& t) {
      auto it = memos.find(m);
      if (it == memos.end()) return false;
      t = it->second;
      return true;
    };
    ports.CreerMemo = [this](const std::string& t) {
      memos[++dernierMemo] = t;
      return dernierMemo;
    };
    ports.ModifierMemo = [this](uint32_t m, const std::string& t) { memos.at(m) = t; };
    ports.SupprimerMemo = [this](uint32_t m) { memos.erase(m); };
    InstallerPortsServiceCours(ports);
  }
  std::string Memo(uint32_t cours) {
    const uint32_t memo = LireCours(cours).memo;
    auto it = memos.find(memo);
    return it == memos.end() ? "" : it->second;
  }

  IPtr<IServiceCours> service;
  uint32_t matiere = 0, prof = 0, salle = 0;
  std::map<uint32_t, std::string> memos;
  uint32_t dernierMemo = 0;
};

}  // namespace vt::essai
