// The base verification over real tables: a small sound base is found
// clean; each kind of damage is found, repaired as the run says, and a
// second run finds nothing left.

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
namespace {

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

// The damage of one case, what the run must record (-1: a repair that
// records no kind), and what the repair left.
struct Cas {
  const char* nom;
  int32_t genre;
  std::function<void(BaseVerifiee&)> abimer;
  std::function<void(BaseVerifiee&)> verifier;
};

std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

const Cas Cas_[] = {
    {"élément d'un genre que sa famille refuse", -1,
     [](BaseVerifiee& b) {
       b.AvecServiceFamille();
       uint32_t famille = 0;
       const uint32_t sousFamille = b.SousFamille(TypeGenresFamilles{GF_Matieres}, famille);
       const TypeRelationFamilleXi r{0, 0, b.prof, GF_Professeurs, famille, sousFamille};
       ASSERT_NE(XiAjouterDepuis(XiRelationFamille, &r), 0u);
     },
     [](BaseVerifiee&) { EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 0u); }},
    {"disponibilités chevauchantes", 34,
     [](BaseVerifiee& b) {
       b.Disponibilite(b.salle, 10, 20);
       b.Disponibilite(b.salle, 15, 25);
       b.Disponibilite(b.prof, 10, 20);
       b.Disponibilite(b.prof, 5, 30);
     },
     [](BaseVerifiee& b) {
       using P = std::vector<std::pair<uint32_t, uint32_t>>;
       EXPECT_EQ(b.Plages(b.salle), (P{{10, 20}, {21, 25}}));
       EXPECT_EQ(b.Plages(b.prof), (P{{5, 9}, {10, 20}, {21, 30}}));
     }},
    {"durée nulle", 3, [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.duree = 0; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Valeur(b.LireCours(b.cours).duree), b.PlacesParHeure()); }},
    {"durée plus longue qu'un jour", 3,
     [](BaseVerifiee& b) { b.Abimer(b.cours, [&](TypeCoursXi& c) { c.duree = b.PlacesParJour() + 3; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Valeur(b.LireCours(b.cours).duree), b.PlacesParJour()); }},
    {"placé au-delà de la fin du jour", 1,
     [](BaseVerifiee& b) {
       b.Abimer(b.cours, [&](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         c.place = b.PlacesParJour() - 1;
       });
     },
     [](BaseVerifiee& b) {
       const TypeCoursXi c = b.LireCours(b.cours);
       EXPECT_EQ(Valeur(c.place), b.NombrePlaces());
       EXPECT_EQ(Etat(c), TypeEtatCours::EnEchec);
     }},
    {"état inconnu", 4, [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.etat = 9; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Etat(b.LireCours(b.cours)), TypeEtatCours::EnEchec); }},
    {"semaines hors de l'année", 9,
     [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.domaineCours.semaines.octets[6] |= 0xE0; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(b.LireCours(b.cours).domaineCours.semaines.EnEntier64(), Sem(1, 10)); }},
    {"semaines potentielles d'un cours fixe", 10,
     [](BaseVerifiee& b) {
       b.Abimer(b.cours, [](TypeCoursXi& c) {
         c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 20));
       });
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.LireCours(b.cours).domainePotentiel.semaines.Semaines(), Sem(1, 10));
       // Repaired without the user's review: not listed.
       EXPECT_TRUE(EtatVerification().Cours().empty());
     }},
    {"nombre de séances", 13, [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.nombreSemaines = 30; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Valeur(b.LireCours(b.cours).nombreSemaines), 10u); }},
    {"deux relations à une ressource", 24,
     [](BaseVerifiee& b) {
       b.Relation(b.cours, b.salle, Sem(1, 4));
       b.Relation(b.cours, b.prof, Sem(1, 10));
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10), Sem(1, 4)}));
       EXPECT_EQ(EtatVerification().Cours(), (std::set<uint32_t>{b.cours}));
     }},
    {"relation hors des semaines du cours", 19,
     [](BaseVerifiee& b) {
       b.Relation(b.cours, b.salle, Sem(5, 20));
       b.Relation(b.cours, b.classe, Sem(30, 40));
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10), Sem(5, 10)}));
     }},
    {"cours fils sans père", 0,
     [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Parente(b.LireCours(b.cours)), TypeParenteCours::CoursSimple); }},
    {"relation de parenté d'un cours simple", 23,
     [](BaseVerifiee& b) {
       const uint32_t autre = b.CoursFixe(Sem(1, 10));
       b.Relation(autre, b.prof, Sem(1, 10));
       b.LierParente(b.cours, autre);
     },
     [](BaseVerifiee&) { EXPECT_EQ(NombreEnregistrements(XiRelationParenteCours), 0u); }},
    {"père à un seul fils", 6,
     [](BaseVerifiee& b) {
       b.cible = b.Cours(Sem(1, 10), Sem(1, 10));
       b.Relation(b.cible, b.prof, Sem(1, 10));
       const uint32_t fils = b.Cours(Sem(1, 10), Sem(1, 10));
       b.Relation(fils, b.prof, Sem(1, 10));
       b.Abimer(b.cible, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); });
       b.Abimer(fils, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); });
       b.LierParente(b.cible, fils);
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(Parente(b.LireCours(b.cible)), TypeParenteCours::CoursSimple);
       EXPECT_EQ(NombreEnregistrements(XiRelationParenteCours), 0u);
       EXPECT_EQ(b.Cours()->NombreArticles(), 2u);
     }},
    {"relations du père sans celles des fils", 28,
     [](BaseVerifiee& b) {
       b.cible = b.CoursFixe(Sem(1, 10));
       b.Abimer(b.cible, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); });
       for (uint64_t semaines : {Sem(1, 5), Sem(6, 10)}) {
         const uint32_t fils = b.CoursFixe(semaines);
         b.Relation(fils, b.prof, semaines);
         b.Abimer(fils, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); });
         b.LierParente(b.cible, fils);
       }
     },
     [](BaseVerifiee& b) { EXPECT_EQ(b.SemainesRelations(b.cible), (std::vector<uint64_t>{Sem(1, 10)})); }},
    {"professeur placé deux fois au même endroit", 18,
     [](BaseVerifiee& b) {
       b.cible = b.CoursFixe(Sem(1, 10));
       b.Relation(b.cible, b.prof, Sem(4, 6));
       for (uint32_t n : {b.cours, b.cible})
         b.Abimer(n, [](TypeCoursXi& c) {
           c.etat = uint8_t(TypeEtatCours::Pose);
           c.place = 1;
         });
     },
     [](BaseVerifiee& b) {
       // The first one met is unplaced and listed; the other keeps its place.
       EXPECT_EQ(Valeur(b.LireCours(b.cours).place), b.NombrePlaces());
       EXPECT_EQ(Valeur(b.LireCours(b.cible).place), 1u);
       EXPECT_EQ(EtatVerification().Cours(), (std::set<uint32_t>{b.cours}));
     }},
    {"classe placée deux fois au même endroit", 18,
     [](BaseVerifiee& b) {
       b.Relation(b.cours, b.classe, Sem(1, 10));
       b.cible = b.CoursFixe(Sem(1, 10));
       b.Relation(b.cible, b.classe, Sem(5, 10));
       b.Abimer(b.cours, [](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         c.place = 2;
       });
       b.Abimer(b.cible, [](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         c.place = 3;
       });
     },
     [](BaseVerifiee& b) {
       // The class leaves the weeks in which it is taken; both stay placed.
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10), Sem(1, 4)}));
       EXPECT_EQ(b.SemainesRelations(b.cible), (std::vector<uint64_t>{Sem(5, 10)}));
       EXPECT_EQ(Etat(b.LireCours(b.cours)), TypeEtatCours::Pose);
     }},
    {"cours sans semaines ni ressource", 16,
     [](BaseVerifiee& b) { b.cible = b.Cours(0, 0); },
     [](BaseVerifiee& b) {
       EXPECT_FALSE(TCours::Existe(b.cible));
       EXPECT_TRUE(TCours::Existe(b.cours));
     }},
    {"lien de composition invalide", 22, [](BaseVerifiee& b) { b.Lier(b.prof, b.salle); },
     [](BaseVerifiee& b) {
       uint32_t ab = 0, ba = 0;
       EXPECT_FALSE(RelationsEntreRessources(b.prof, b.salle, ab, ba));
     }},
    {"TD sans lien à sa classe", 22,
     [](BaseVerifiee& b) {
       const uint32_t td = b.Partie(b.classe, G::TD, "G1");
       uint32_t ab = 0, ba = 0;
       RelationsEntreRessources(b.classe, td, ab, ba);
       EXPECT_FALSE(b.Liens()->SupprimerArticle(ab));
     },
     [](BaseVerifiee& b) {
       TCardinalDynArray td;
       TDDeLaClasse(b.classe, td);
       ASSERT_EQ(td.size(), 1u);
       EXPECT_TRUE(ExisteRelationEntreRessources(b.classe, td[0]));
     }},
    {"groupe sans nom, sans lien ni cours", 26, [](BaseVerifiee& b) { b.cible = b.Creer(G::Groupe, "", "GR"); },
     [](BaseVerifiee& b) { EXPECT_FALSE(TRessource::Existe(b.cible)); }},
    {"ressource sans nom avec un code", 26,
     [](BaseVerifiee& b) { b.Creer(G::Professeur, "", "MAR"); },
     [](BaseVerifiee&) { EXPECT_EQ(CompterRessourcesParNomEtCode(G::Professeur, "MAR", "MAR"), 1u); }},
    {"numéro de partition d'un professeur", 25,
     [](BaseVerifiee& b) { b.AbimerRessource(b.prof, [](TypeRessourceXi& r) { r.identPartition = 77; }); },
     [](BaseVerifiee& b) {
       TypeRessourceXi r{};
       TRessource::Lire(b.prof, r);
       EXPECT_EQ(Valeur(r.identPartition), 0u);
     }},
    {"prénom d'une salle", 27,
     [](BaseVerifiee& b) { b.AbimerRessource(b.salle, [](TypeRessourceXi& r) { r.prenom.Definir("Jean"); }); },
     [](BaseVerifiee& b) {
       TypeRessourceXi r{};
       TRessource::Lire(b.salle, r);
       EXPECT_EQ(r.prenom.Texte(), "");
       EXPECT_EQ(r.nom.Texte(), "B12");
     }},
    {"classe sans partition sans nom", 31,
     [](BaseVerifiee& b) { EXPECT_FALSE(b.Table("PARTITION")->SupprimerArticle(PartitionSansNom(b.classe))); },
     [](BaseVerifiee& b) { EXPECT_NE(PartitionSansNom(b.classe), 0u); }},
    {"genre inconnu", 32,
     [](BaseVerifiee& b) {
       b.cible = b.Nommee(G::Salle, "X");
       b.AbimerRessource(b.cible, [](TypeRessourceXi& r) { r.genre = G(7); });
     },
     [](BaseVerifiee& b) { EXPECT_FALSE(TRessource::Existe(b.cible)); }},
    {"salle protégée sans propriétaire", 15,
     [](BaseVerifiee& b) {
       b.AbimerRessource(b.salle, [](TypeRessourceXi& r) {
         r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
         r.proprietaire = {};
       });
     },
     [](BaseVerifiee& b) {
       TypeRessourceXi r{};
       TRessource::Lire(b.salle, r);
       EXPECT_EQ(Valeur(r.salle.protection), uint32_t(TypeProtectionAcces::AccesLibre));
     }},
    {"groupe d'élèves sans les parties qu'il représente", 28,
     [](BaseVerifiee& b) {
       const uint32_t td = b.Partie(b.classe, G::TD, "G1");
       b.Relation(b.cours, b.Groupe("GR", {td}), Sem(1, 10));
     },
     [](BaseVerifiee& b) {
       EXPECT_TRUE(b.SemainesGroupes(b.cours).empty());
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10)}));
     }},
    {"groupe d'élèves d'un fils présent où son TD manque", 28,
     [](BaseVerifiee& b) {
       const uint32_t td = b.Partie(b.classe, G::TD, "G1");
       const uint32_t groupe = b.Groupe("GR", {td});
       b.cible = b.CoursFixe(Sem(1, 5));
       const uint32_t autre = b.CoursFixe(Sem(6, 10));
       b.Relation(b.cible, td, Sem(1, 3));
       b.Relation(b.cible, groupe, Sem(1, 5));
       b.Relation(autre, b.salle, Sem(6, 10));
       const uint32_t pere = b.Famille({b.cible, autre});
       b.Relation(pere, td, Sem(1, 3));
       b.Relation(pere, groupe, Sem(1, 5));
       b.Relation(pere, b.salle, Sem(6, 10));
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.SemainesGroupes(b.cible), (std::vector<uint64_t>{Sem(1, 3)}));
       // The father takes its relations from its children again.
       EXPECT_EQ(b.SemainesGroupes(TCours::NumeroPere(b.cible)), (std::vector<uint64_t>{Sem(1, 3)}));
     }},
    {"lien entre parties de deux classes", 33,
     [](BaseVerifiee& b) {
       const uint32_t autre = b.Nommee(G::Classe, "6B");
       b.Partition(autre, "");
       b.LienPartie(b.Partie(b.classe, G::TD, "G1"), b.Partie(autre, G::TD, "G2"));
     },
     [](BaseVerifiee&) { EXPECT_EQ(NombreEnregistrements(XiLiensPartie), 0u); }},
};

class Verification : public BaseVerifiee, public testing::WithParamInterface<Cas> {};

TEST_F(BaseVerifiee, BaseSaineSansAnomalie) {
  const uint32_t td = Partie(classe, G::TD, "G1");
  Relation(CoursFixe(Sem(1, 10)), td, Sem(2, 3));
  Disponibilite(salle, 10, 20);
  Disponibilite(salle, 21, 25);
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction)) << EtatVerification().Ensemble();
  EXPECT_TRUE(VerifierCoursNumero(cours, true));
}

TEST_P(Verification, ReparationParGenreDAnomalie) {
  const Cas& c = GetParam();
  c.abimer(*this);
  EXPECT_EQ(VerifierToutesLesDonnees(AvecReparation), c.genre < 0);
  if (c.genre >= 0) {
    EXPECT_TRUE(EtatVerification().Contient(c.genre)) << EtatVerification().Ensemble();
  }
  c.verifier(*this);
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction)) << "left: " << EtatVerification().Ensemble();
}

INSTANTIATE_TEST_SUITE_P(Genres, Verification, testing::ValuesIn(Cas_));

// Stopping mode: the first anomaly is an overlapping availability; the run
// stops after the availability passes and lists no course, though a course
// is damaged too.
TEST_F(BaseVerifiee, ArretApresLesDisponibilites) {
  Disponibilite(salle, 10, 20);
  Disponibilite(salle, 15, 25);
  Abimer(cours, [](TypeCoursXi& c) { c.duree = 0; });
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecArret));
  EXPECT_TRUE(EtatVerification().Contient(34));
  EXPECT_FALSE(EtatVerification().Contient(3));
  EXPECT_TRUE(EtatVerification().Cours().empty());
  EXPECT_EQ(Plages(salle).size(), 2u);  // nothing repaired
  // One course alone by number, with repair.
  EXPECT_FALSE(VerifierCoursNumero(cours, true));
  EXPECT_EQ(Valeur(LireCours(cours).duree), PlacesParHeure());
  EXPECT_TRUE(VerifierCoursNumero(cours, false));
}

// One damaged availability beside sound ones of the same room: the repair
// deletes the damaged one alone, whether it comes first or last, and the
// report names it.
TEST_F(BaseVerifiee, DisponibiliteAbimeeParmiDesSaines) {
  for (bool abimeeDabord : {true, false}) {
    const uint32_t salle2 = Nommee(G::Salle, abimeeDabord ? "C1" : "C2");
    const uint32_t nombre = NombrePlaces();
    uint32_t abimee = abimeeDabord ? Disponibilite(salle2, 10, nombre + 0x01000000) : 0;
    Disponibilite(salle2, 10, 20);
    Disponibilite(salle2, 30, 40);
    if (!abimeeDabord) abimee = Disponibilite(salle2, 2, nombre + 0x01000000);
    const uint32_t ident = Table("DISPONIBILITERESSOURCE")->IdentDeNumero(abimee);
    EXPECT_FALSE(VerifierToutesLesDonnees(AvecReparation));
    EXPECT_TRUE(EtatVerification().Contient(34));
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(Plages(salle2), (P{{10, 20}, {30, 40}})) << abimeeDabord;
    ASSERT_EQ(EtatVerification().Suppressions().size(), 1u);
    EXPECT_EQ(EtatVerification().Suppressions()[0].Ident, ident);
    const std::string rapport = TexteSuppressionsVerification(EtatVerification());
    EXPECT_NE(rapport.find("DISPONIBILITERESSOURCE n° " + std::to_string(ident)), std::string::npos) << rapport;
    EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction)) << EtatVerification().Ensemble();
  }
}

// Two relations of a course to one teacher, the first damaged (it names a
// kind that is not the teacher's): the damaged one goes and the sound one
// keeps the weeks, whatever their order.
TEST_F(BaseVerifiee, DoublonDeRelationGardeLaSaine) {
  const uint32_t autre = CoursFixe(Sem(1, 10));
  const uint32_t abimee = Relation(autre, prof, Sem(1, 10));
  const uint32_t saine = Relation(autre, prof, Sem(1, 10));
  TypeRelationCoursXi r{};
  ASSERT_TRUE(TRelationCours::Lire(abimee, r));
  r.genre = G::Classe;
  ASSERT_TRUE(XiModifierArticle(XiRelationCours, abimee, &r));
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_TRUE(EtatVerification().Contient(24));
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(autre, relations);
  EXPECT_EQ(relations, TCardinalDynArray{saine});
  EXPECT_EQ(SemainesRelations(autre), (std::vector<uint64_t>{Sem(1, 10)}));
  ASSERT_EQ(EtatVerification().Suppressions().size(), 1u);
  EXPECT_EQ(EtatVerification().Suppressions()[0].Table, "RELATIONCOURS");
}

// Family relations of a kind their family refuses, or of a subject that is
// gone, are deleted by the family service under the wait screen, in repair
// mode only; the sound one stays. Without the service they stay and the
// run goes on.
TEST_F(BaseVerifiee, RelationsDeFamilleParLeService) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  m.Libelle.Definir("MATH");
  uint32_t matiere = 0, famille = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  const uint32_t sousFamille = SousFamille(TypeGenresFamilles{GF_Matieres, GF_Salles}, famille);
  // Written straight into the store, each with an identifier of its own.
  uint32_t ident = 100;
  const auto relation = [&](uint32_t element, TypeGenreFamilles genre) {
    const TypeRelationFamilleXi r{0, ++ident, element, genre, famille, sousFamille};
    return XiAjouterDepuis(XiRelationFamille, &r);
  };
  const uint32_t saine = relation(matiere, GF_Matieres);
  relation(salle, GF_Salles);
  relation(prof, GF_Professeurs);
  relation(classe, GF_Classes);
  relation(matiere + 1000, GF_Matieres);
  EnregistrerAttentes();

  EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction));
  EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 5u);
  EXPECT_TRUE(attentes.empty());

  EXPECT_TRUE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 5u) << "no service, nothing deleted";

  AvecServiceFamille();
  attentes.clear();
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 2u);
  EXPECT_TRUE(XiExiste(XiRelationFamille, saine));
  EXPECT_EQ(attentes, (std::vector<std::string>{SupConstTraitementEnCours.Texte()}));

  attentes.clear();
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_TRUE(attentes.empty()) << "nothing left to delete, no wait screen";
}

// The verification as the user's command runs it: through the tests
// service, under the wait screen when asked. A repair lists what it
// repaired and refreshes the courses the course sheet showed before it;
// the report of the run lands in the log beside the base. A refusal or a
// failure answers false; a report that cannot be written is dropped.
TEST_F(BaseVerifiee, VerificationParLeServiceDesTests) {
  base_->DictionnaireParametres()->Ajouter(Nouveau<TParametresVerification>(base_.get()));
  Nouveau<TServiceTests>(base_->ListeProxiesServices(), base_.get());
  EnregistrerAttentes();
  std::vector<std::vector<uint32_t>> rafraichis;
  InstallerPortFicheVerification({[this] { return std::vector<uint32_t>{cours, 4242}; },
                                  [&](const std::vector<uint32_t>& c) { rafraichis.push_back(c); }});
  Abimer(cours, [](TypeCoursXi& c) { c.duree = 0; });

  std::vector<uint32_t> liste{77};
  EXPECT_FALSE(VerifierBaseParService(AvecReparation, true, liste));
  EXPECT_EQ(liste, (std::vector<uint32_t>{cours}));
  EXPECT_EQ(Valeur(LireCours(cours).duree), PlacesParHeure());
  EXPECT_EQ(attentes, (std::vector<std::string>{VerificationBase_SupTestsVerificationEnCours.Texte()}));
  EXPECT_EQ(rafraichis, (std::vector<std::vector<uint32_t>>{{cours, 4242}}));
  EXPECT_GT(InfosVerificationDe(base_.get()).DerniereReparation, 0);

  EcrireInfosVerificationsParService();
  std::ifstream f(Chemin("Base.LOG"), std::ios::binary);
  std::ostringstream journal;
  journal << f.rdbuf();
  EXPECT_NE(journal.str().find("\tDureeInvalide"), std::string::npos) << journal.str();

  // Nothing left: true, no list; an extraction refreshes nothing, and
  // without the wait screen asked none shows.
  attentes.clear();
  rafraichis.clear();
  EXPECT_TRUE(VerifierBaseParService(AvecExtraction, false, liste));
  EXPECT_TRUE(liste.empty());
  EXPECT_TRUE(attentes.empty());
  EXPECT_TRUE(rafraichis.empty());

  // A log that cannot be written leaves the caller untouched.
  std::filesystem::remove(Chemin("Base.LOG"));
  std::filesystem::create_directory(Chemin("Base.LOG"));
  EXPECT_NO_THROW(EcrireInfosVerificationsParService());

  // A pass that fails, then a user who may only consult: false, nothing repaired.
  Abimer(cours, [](TypeCoursXi& c) { c.duree = 0; });
  TPortsVerification ports;
  ports.VerifierCours = [] { throw std::runtime_error("panne"); };
  InstallerPortsVerification(ports);
  EXPECT_FALSE(VerifierBaseParService(AvecReparation, true, liste));
  InstallerVerificationDonnees();
  ConnecterEnConsultation("LECTEUR");
  EXPECT_FALSE(VerifierBaseParService(AvecReparation, false, liste));
  EXPECT_EQ(Valeur(LireCours(cours).duree), 0u);
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// The check of a course's student groups, case by case: what it answers
// before correcting (nothing changed), what the correction leaves of the
// course's groups, and that a second check finds nothing.
struct CasGroupes {
  const char* nom;
  bool correction;
  // Answers the course to check.
  std::function<uint32_t(BaseVerifiee&, uint32_t td1, uint32_t td2, uint32_t groupe)> preparer;
  std::vector<uint64_t> groupesApres;
};

std::ostream& operator<<(std::ostream& os, const CasGroupes& c) { return os << c.nom; }

const CasGroupes CasGroupes_[] = {
    {"groupe de ses deux TD", false,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, td2, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(1, 10));
       return b.cours;
     },
     {Sem(1, 10)}},
    {"groupe autre que celui des parties, aux mêmes composantes", false,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, td2, Sem(1, 10));
       b.Relation(b.cours, b.Groupe("GR2", {td2, td1}), Sem(1, 10));
       return b.cours;
     },
     {Sem(1, 10)}},
    {"deux groupes dans ses semaines", true,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, td2, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(1, 10));
       b.Relation(b.cours, b.Groupe("GR2", {td1}), Sem(3, 4));
       return b.cours;
     },
     {}},
    {"groupe présent où un TD manque", true,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t groupe) -> uint32_t {
       // Mobile: its relations may hold weeks beyond its potential ones.
       const uint32_t n = b.Cours(0, Sem(1, 10), TypeEtatCours::APoser, true);
       b.Relation(n, td1, Sem(1, 10));
       b.Relation(n, td2, Sem(1, 6));
       b.Relation(n, groupe, Sem(1, 12));
       return n;
     },
     // Its weeks outside the course's stay; inside, those common to both TD.
     {Sem(1, 6) | Sem(11, 12)}},
    {"groupe sans aucune partie", true,
     [](BaseVerifiee& b, uint32_t, uint32_t, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, groupe, Sem(1, 10));
       return b.cours;
     },
     {}},
    {"groupe d'autres parties que les siennes", true,
     [](BaseVerifiee& b, uint32_t td1, uint32_t, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(1, 10));
       return b.cours;
     },
     {}},
    {"groupe hors de ses semaines, parties ailleurs", false,
     [](BaseVerifiee& b, uint32_t td1, uint32_t, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(20, 22));
       return b.cours;
     },
     {Sem(20, 22)}},
};

class GroupesDuCours : public BaseVerifiee, public testing::WithParamInterface<CasGroupes> {};

TEST_P(GroupesDuCours, VerificationEtCorrection) {
  const CasGroupes& c = GetParam();
  const uint32_t td1 = Partie(classe, G::TD, "G1"), td2 = Partie(classe, G::TD, "G2");
  const uint32_t groupe = Groupe("GR", {td1, td2});
  const uint32_t n = c.preparer(*this, td1, td2, groupe);
  const std::vector<uint64_t> avant = SemainesRelations(n);
  EXPECT_EQ(VerifierGroupesDuCoursNumero(n, false), c.correction);
  EXPECT_EQ(SemainesRelations(n), avant) << "checked only";
  EXPECT_EQ(VerifierGroupesDuCoursNumero(n, true), c.correction);
  EXPECT_EQ(SemainesGroupes(n), c.groupesApres);
  EXPECT_FALSE(VerifierGroupesDuCoursNumero(n, true)) << "left to correct";
}

INSTANTIATE_TEST_SUITE_P(Cas, GroupesDuCours, testing::ValuesIn(CasGroupes_));

// A father is checked through its children; a course that is gone, never.
TEST_F(BaseVerifiee, GroupesDUnPereOuDUnCoursAbsent) {
  const uint32_t groupe = Groupe("GR", {Partie(classe, G::TD, "G1")});
  const uint32_t a = CoursFixe(Sem(1, 5)), b = CoursFixe(Sem(6, 10));
  const uint32_t pere = Famille({a, b});
  Relation(pere, groupe, Sem(1, 10));
  EXPECT_FALSE(VerifierGroupesDuCoursNumero(pere, true));
  EXPECT_EQ(SemainesGroupes(pere), (std::vector<uint64_t>{Sem(1, 10)}));
  EXPECT_FALSE(VerifierGroupesDuCoursNumero(987654, true));
}

// A course without weeks is looked for in the whole family of the course
// verified: verifying one child deletes its empty brother.
TEST_F(BaseVerifiee, CoursSansRessourceDansLaFamille) {
  const uint32_t a = CoursFixe(Sem(1, 5)), b = CoursFixe(Sem(6, 10)), vide = Cours(0, 0);
  Relation(a, prof, Sem(1, 5));
  Relation(b, salle, Sem(6, 10));
  const uint32_t pere = Famille({a, b, vide});
  Relation(pere, prof, Sem(1, 5));
  Relation(pere, salle, Sem(6, 10));
  EXPECT_FALSE(VerifierCoursNumero(a, false));
  EXPECT_TRUE(EtatVerification().Contient(16));
  EXPECT_TRUE(TCours::Existe(vide)) << "found, not repaired";
  EXPECT_FALSE(VerifierCoursNumero(a, true));
  EXPECT_FALSE(TCours::Existe(vide));
  // The rest of the family stays (the course service compacts it again).
  EXPECT_TRUE(TCours::Existe(pere));
}

}  // namespace
}  // namespace vt::essai
