#pragma once
// The base verification's test base: a small sound base of relations, a
// teacher, a room, a class and a course, with what a case damaged.

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/creation/TraitementApresLecture.h"
#include "base/parametres/ParametresVerification.h"
#include "base/verification/VerificationBase.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupRelationFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/verification/GroupesDuCours.h"
#include "domain/verification/VerificationDonnees.h"
#include "domain/verification/VerificationParService.h"
#include "foundation/services/Patience.h"
#include "services/impl/ImplServiceVT_Famille.h"
#include "services/impl/ImplServiceVT_Tests.h"
#include "services/impl/ServiceCours.h"
#include "tests/Valeur.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

using G = TypeGenreRessource;


class BaseVerifiee : public BaseRelations {
 public:
  using BaseRelations::Cours;
  using BaseRelations::Relation;
  using BaseRessources::Creer;
  using BaseRessources::Liens;
  using BaseRessources::Lier;
  using BaseRessources::LienPartie;
  using BaseRessources::Partition;
  using BaseRessources::Table;
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
    EnregistrerTablesFamillesEtEleves();
  }
  void SetUp() override {
    BaseRelations::SetUp();
    // The supervisor holds every right the course service asks.
    ConnecterSuperviseurEssai();
    Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
    InstallerVerificationDonnees();

    prof = Nommee(G::Professeur, "DUPONT");
    salle = Nommee(G::Salle, "B12");
    classe = Nommee(G::Classe, "6A");
    if (!PartitionSansNom(classe)) Partition(classe, "");
    cours = CoursFixe(Sem(1, 10));
    Relation(cours, prof, Sem(1, 10));
  }
  void TearDown() override {
    InstallerCrochetsPatience({});
    InstallerPortFicheVerification({});
    InstallerSuppressionFamilles({});
    InstallerMiseAJourClassementMatiere({});
    InstallerPortsVerification({});
    InstallerPortsServiceCours({});
    TerminerUtilisateurs();
    BaseRelations::TearDown();
  }

  // The family service, through which the repair deletes family relations.
  void AvecServiceFamille() { Nouveau<TServiceFamille>(base_->ListeProxiesServices(), base_.get()); }
  // A family of these kinds with one sub-family; the sub-family's number.
  uint32_t SousFamille(TypeGenresFamilles genres, uint32_t& famille) {
    TypeFamilleXi f;
    InitialiserFamille(f);
    f.Nom.Definir("Disciplines");
    f.Genres = genres;
    uint32_t sousFamille = 0;
    EXPECT_FALSE(Table("FAMILLE")->CreerArticle(&f, famille));
    TypeSousFamilleXi s;
    InitialiserSousFamille(s);
    s.Famille = famille;
    s.Nom.Definir("Sciences");
    EXPECT_FALSE(Table("SOUSFAMILLE")->CreerArticle(&s, sousFamille));
    return sousFamille;
  }
  // The wait screens asked for, by text; the task runs.
  void EnregistrerAttentes() {
    attentes.clear();
    TCrochetsPatience c;
    c.Patienter = [this](const std::string& texte, const TRoutinePatience& tache) {
      attentes.push_back(texte);
      tache();
    };
    InstallerCrochetsPatience(c);
  }

  // A named resource, linked to itself as every named one is.
  uint32_t Nommee(G genre, const std::string& nom, uint32_t identPartition = 0) {
    const uint32_t n = Creer(genre, nom, "", "", identPartition);
    if (!ExisteRelationReflexive(n)) Lier(n, n);
    return n;
  }
  // A part of the class, in a partition of its own, linked to the class.
  uint32_t Partie(uint32_t c, G genre, const std::string& nom) {
    const uint32_t n = Nommee(genre, nom, Partition(c, "P" + nom));
    Lier(c, n);
    return n;
  }
  void LierParente(uint32_t pere, uint32_t fils) {
    TypeRelationParenteCoursXi r{};
    r.coursPere = pere;
    r.coursFils = fils;
    uint32_t n = 0;
    EXPECT_FALSE(Table("RELATIONPARENTECOURS")->CreerArticle(&r, n));
  }
  TypeCoursXi LireCours(uint32_t n) {
    TypeCoursXi c{};
    XiLireDans(XiCours, n, &c);
    return c;
  }
  // Damage written straight into the store, past every check of the table.
  void Abimer(uint32_t n, const std::function<void(TypeCoursXi&)>& f) {
    TypeCoursXi c = LireCours(n);
    f(c);
    ASSERT_TRUE(XiModifierArticle(XiCours, n, &c));
  }
  void AbimerRessource(uint32_t n, const std::function<void(TypeRessourceXi&)>& f) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(n, r));
    f(r);
    ASSERT_TRUE(XiModifierArticle(XiRessource, n, &r));
  }
  uint32_t Disponibilite(uint32_t ressource, uint32_t debut, uint32_t fin) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = GRDisponibilite;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = Sem(1, 52);
    uint32_t n = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
    return n;
  }
  std::vector<std::pair<uint32_t, uint32_t>> Plages(uint32_t ressource) {
    std::vector<std::pair<uint32_t, uint32_t>> plages;
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(ressource, Sem(1, 52))) {
      TypeDisponibiliteXi d{};
      XiLireDans(XiDisponibiliteRessource, n, &d);
      plages.emplace_back(Valeur(d.PlaceDebut), Valeur(d.PlaceFin));
    }
    std::sort(plages.begin(), plages.end());
    return plages;
  }
  static std::vector<uint64_t> SemainesDesRelations(const TCardinalDynArray& relations) {
    std::vector<uint64_t> semaines;
    for (uint32_t n : relations) {
      TypeRelationCoursXi r;
      TRelationCours::Lire(n, r);
      semaines.push_back(Valeur(r.semaines));
    }
    return semaines;
  }
  std::vector<uint64_t> SemainesRelations(uint32_t c) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(c, relations);
    return SemainesDesRelations(relations);
  }
  // The grid of the course table (its default one while the base has none).
  static TypeGrilleCours Grille() {
    const TypeGrilleCours g = GrilleCoursCourante();
    return g.Valide() ? g : TypeGrilleCours{};
  }
  uint32_t PlacesParJour() const { return Grille().placesParJour; }
  uint32_t PlacesParHeure() const { return Grille().placesParHeure; }
  uint32_t NombrePlaces() const { return Cours()->NombrePlaces(); }
  // A fixed course on these weeks, sound.
  uint32_t CoursFixe(uint64_t semaines) {
    const uint32_t n = Cours(semaines, semaines);
    Abimer(n, [&](TypeCoursXi& c) { c.nombreSemaines = uint32_t(std::popcount(semaines)); });
    return n;
  }

  // A student group of these parts.
  uint32_t Groupe(const std::string& nom, std::initializer_list<uint32_t> parties) {
    const uint32_t g = Nommee(G::Groupe, nom);
    for (uint32_t p : parties) Lier(g, p);
    return g;
  }
  // The weeks of the course's relations to groups, in index order.
  std::vector<uint64_t> SemainesGroupes(uint32_t c) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCoursDuGenre(c, G::Groupe, relations);
    return SemainesDesRelations(relations);
  }
  // A father of these children (made by hand, as a damaged base holds them).
  uint32_t Famille(std::initializer_list<uint32_t> fils) {
    const uint32_t pere = CoursFixe(Sem(1, 10));
    Abimer(pere, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); });
    for (uint32_t f : fils) {
      Abimer(f, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); });
      LierParente(pere, f);
    }
    return pere;
  }

  uint32_t prof = 0, salle = 0, classe = 0, cours = 0;
  uint32_t cible = 0;  // what a case damaged
  std::vector<std::string> attentes;
};

}  // namespace vt::essai
