#pragma once
// The students' services' base with students made visible to the user (as
// the visibility layer does at start), courses placed at a weekday, and a
// box that records what it is shown and answers as told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "domain/cours/Cours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {

inline uint64_t Semaines(int premiere, int derniere) {
  return TypeDomaineHebdomadaire::Plage(premiere, derniere).Semaines();
}

class BaseEleves : public BaseServicesEleves {
 protected:
  void SetUp() override {
    BaseServicesEleves::SetUp();
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(Semaines(1, 52)));
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t b, uint8_t genre) {
      boites.push_back({texte, titre, b});
      return genre == GB_Confirmation ? reponse : BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    ReinitialiserParametresUtilisateur();
    BaseServicesEleves::TearDown();
  }
  // A student visible to the user, extracted or not.
  uint32_t Etudiant(const std::string& nom, bool extrait = true) {
    const uint32_t n = NouvelEleve(nom);
    TypeEleveXi e = EleveLu(n);
    e.Visible = 1;
    e.Affiche = extrait ? 1 : 0;
    EXPECT_TRUE(XiModifierArticle(XiEleve, n, &e));
    return n;
  }
  static bool Extrait(uint32_t n) { return EleveLu(n).Affiche != 0; }
  // A course of that state at place `place` over `domaine`, linked to the
  // resource for `semainesLien`.
  uint32_t CoursPlace(uint32_t ressource, uint32_t place, uint64_t domaine, uint64_t semainesLien,
                      TypeEtatCours etat = TypeEtatCours::Pose) {
    TypeCoursXi c;
    InitialiserCours(*TableCours(base_.get()), c);
    c.domaineCours.semaines = TypeDomaineHebdomadaire::DepuisEntier64(domaine);
    c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(domaine);
    c.etat = uint8_t(etat);
    c.duree = 2;
    c.place = place;
    uint32_t n = 0;
    EXPECT_FALSE(TableCours(base_.get())->CreerArticle(&c, n));
    TypeRelationCoursXi r{};
    r.cours = n;
    r.ressource = ressource;
    r.genre = TRessource::Genre(ressource);
    r.semaines = semainesLien;
    uint32_t l = 0;
    EXPECT_FALSE(Table("RELATIONCOURS")->CreerArticle(&r, l));
    return n;
  }
  struct Boite {
    std::string texte, titre;
    uint32_t boutons;
  };
  std::vector<Boite> boites;
  int32_t reponse = BD_ReponseOui;

 private:
  TBoiteDeDialogue ancienne_;
};

}  // namespace vt::essai
