// What the program does with the courses of its resources once its start has
// installed every layer's answers: a grid conversion puts courses back where
// their resources are free, the grids see a resource's courses, two
// resources are compared on their courses and unavailabilities, and the
// processing after reading repairs what older or converted bases hold.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/creation/TraitementApresLecture.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresVerification.h"
#include "base/verification/VerificationBase.h"
#include "base/product/SupNetBase.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cours/SupMemoCours.h"
#include "data/cursus/SupCursus.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/ParametresTemps.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/occupation/Occupation.h"
#include "domain/occupation/OccupationSalles.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/placement/Placement.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/sites/ServiceSite.h"
#include "domain/sites/SingletonSites.h"
#include "domain/services/TraitementsCours.h"
#include "domain/sites/Sites.h"
#include "domain/textes/TextesCours.h"
#include "foundation/values/Indices.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"
#include "services/contrats/ServiceVT_Partition.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_TD.h"
#include "services/contrats/ServiceVT_Tests.h"
#include "services/impl/ServiceCours.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "ui/lists/labels/FormatsAffichage.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

class CrochetsRemplisCours : public essai::ProgrammeAvecCours {};

// Courses read while the grid changes from 10 places a day (one an hour) to
// 20 (two an hour): place 3 of Monday becomes place 6, one place two. Each
// takes back its place where its resources are free, in creation order; a
// room holds as many students as its capacity in each week.
TEST_F(CrochetsRemplisCours, UneConversionDeGrilleRemetLesCoursOuLeursRessourcesSontLibres) {
  const uint32_t a = Professeur("A"), b = Professeur("B"), salle = Salle("S1", 30), sansCapacite = Salle("S0", 0);
  struct Ligne {
    const char* nom;
    uint32_t cours;
    E etat;
    TD semaines;
  };
  const uint32_t c1 = CoursPlace({a}, TD::Plage(1, 10), 3, 1);
  const uint32_t c2 = CoursPlace({a}, TD::Plage(5, 6), 3, 1);
  const uint32_t c3 = CoursPlace({b, salle}, TD::Plage(1, 5), 3, 1, 20);
  const uint32_t c4 = CoursPlace({salle}, TD::Plage(6, 10), 3, 1, 20);
  const uint32_t c5 = CoursPlace({salle}, TD::Plage(1, 10), 3, 1, 5);
  const uint32_t c6 = CoursPlace({salle}, TD::Plage(1, 10), 3, 1, 10);
  const uint32_t c7 = CoursPlace({sansCapacite}, TD::Plage(1, 10), 3, 1, 40);
  const Ligne lignes[] = {
      {"the first course of its teacher", c1, E::Pose, TD::Plage(1, 10)},
      {"its teacher already there in weeks 5 and 6", c2, E::EnEchec, TD::Plage(5, 6)},
      {"a free teacher and room", c3, E::Pose, TD::Plage(1, 5)},
      {"the room taken in other weeks only", c4, E::Pose, TD::Plage(6, 10)},
      {"25 students in the room each week, 45 over the weeks", c5, E::Pose, TD::Plage(1, 10)},
      {"35 students in the room in weeks 1 to 5", c6, E::EnEchec, TD::Plage(1, 10)},
      {"a room without capacity", c7, E::Pose, TD::Plage(1, 10)},
  };

  // What the course table does with each course it reads under a conversion.
  TNetCours* table = TableCours(base_.get());
  ASSERT_NE(table, nullptr);
  base_->AjouterEtat(EB_ConstructionNouvelle);
  table->DefinirConversionGrille(TypeGrilleCours{10, 1, {0, 1, 2, 3, 4, 5}});
  ASSERT_TRUE(table->ConversionGrilleEnCours());
  std::vector<uint8_t> stocke(table->TailleEnregistrement());
  for (const Ligne& l : lignes) {
    TypeCoursXi c = Lu(l.cours);
    ASSERT_FALSE(table->XiVersEnregistrement(&c, stocke.data(), l.cours, false));
    TypeCoursXi relu{};
    ASSERT_FALSE(table->EnregistrementVersXi(stocke.data(), &relu, 0));
    ASSERT_EQ(relu.place, table->NombrePlaces()) << l.nom;
    ASSERT_TRUE(XiModifierArticle(XiCours, l.cours, &relu));
  }
  table->TerminerConversionGrille();
  ASSERT_TRUE(PortsTraitementApresLecture().CorrigerPlacesCours);
  EXPECT_TRUE(PortsTraitementApresLecture().CorrigerPlacesCours(*base_, true));
  base_->RetirerEtat(EB_ConstructionNouvelle);

  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.nom);
    const TypeCoursXi c = Lu(l.cours);
    EXPECT_EQ(c.etat, uint8_t(l.etat));
    EXPECT_EQ(c.place, l.etat == E::Pose ? 6u : table->NombrePlaces());
    EXPECT_EQ(c.duree, 2u);
    EXPECT_EQ(c.domaineCours.semaines, l.semaines);
  }
}

// The grids see the courses of the resource on screen, and of a class's
// related resources; the resource on screen stays current.
TEST_F(CrochetsRemplisCours, LesGrillesVoientLesCoursDeLaRessource) {
  const uint32_t a = Professeur("A"), classe = Classe("6A");
  const uint32_t cours = CoursPlace({a, classe}, TD::Plage(1, 10), 4, 2);
  ASSERT_TRUE(XiLire(XiRessource, a));
  CalculerOccupationHebdomadaire(false, TD::Plage(1, 52));
  const POccupationHebdomadaire& semaines = OccupationHebdomadaireCourante();
  ASSERT_TRUE(semaines);
  for (uint32_t s : {1u, 10u, 11u}) {
    SCOPED_TRACE(s);
    const uint32_t attendu = s <= 10 ? cours : 0;
    EXPECT_EQ(semaines->tableaux[s][4] & MasqueValeurOccupation, attendu);
    EXPECT_EQ(semaines->tableaux[s][5] & MasqueValeurOccupation, attendu);
    EXPECT_EQ(semaines->tableaux[s][6] & MasqueValeurOccupation, 0u);
  }

  ASSERT_TRUE(XiLire(XiRessource, classe));
  PTableauParPlace tableau = CreerTableauParPlace();
  CalculerOccupationRessourceCourante(true, TD::Plage(1, 52), *tableau);
  EXPECT_EQ((*tableau)[4] & MasqueValeurOccupation, cours);
  EXPECT_EQ((*tableau)[6] & MasqueValeurOccupation, 0u);
  EXPECT_EQ(XiArticleCourant(XiRessource), classe);

  // The days a teacher comes in: Monday, in each of the course's weeks.
  ASSERT_TRUE(XiLire(XiRessource, a));
  EXPECT_EQ(NombreJoursDePresenceCourant(), 10u);

  // A TD group shows its class's unavailabilities, and stays on screen.
  uint32_t partition = 0, td = 0;
  ASSERT_FALSE(ServicePartitionDeListe(Proxies())->Creer("Groupes", classe, partition));
  ASSERT_FALSE(ServiceTDDeListe(Proxies())->Creer("G1", "G1", partition, false, 0, td));
  ASSERT_FALSE(ServiceRessourceDeListe(Proxies())->AjouterDisponibilite(classe, 9, 9, TD::Plage(1, 52),
                                                                        TypeGenreDisponibilite::GRDisponibilite));
  ASSERT_TRUE(XiLire(XiRessource, td));
  PTableauParPlace disponibilites = CreerTableauParPlace();
  CalculerDisponibilitesRessourceCourante(*disponibilites, TD::Plage(1, 52));
  EXPECT_TRUE((*disponibilites)[9] & BitIndispo);
  EXPECT_FALSE((*disponibilites)[8] & BitIndispo);
  EXPECT_EQ(XiArticleCourant(XiRessource), td);
}

// Whether one resource could stand beside another in all its courses: not
// when it has a course at the same places in a common week, nor when it is
// unavailable there.
TEST_F(CrochetsRemplisCours, DeuxRessourcesSeComparentSurLeursCoursEtIndisponibilites) {
  const uint32_t a = Professeur("A"), prise = Professeur("B"), ailleurs = Professeur("C"),
                 indisponible = Professeur("D");
  CoursPlace({a}, TD::Plage(1, 10), 6, 2);
  CoursPlace({prise}, TD::Plage(10, 12), 7, 2);
  CoursPlace({ailleurs}, TD::Plage(1, 10), 8, 2);
  ASSERT_FALSE(ServiceRessourceDeListe(Proxies())->AjouterDisponibilite(indisponible, 7, 7, TD::Plage(1, 52),
                                                                        TypeGenreDisponibilite::GRDisponibilite));
  EXPECT_FALSE(RessourcesSansConflit(a, prise, false));
  EXPECT_TRUE(RessourcesSansConflit(a, ailleurs, false));
  EXPECT_FALSE(RessourceDisponiblePourCoursDe(indisponible, a));
  EXPECT_TRUE(RessourceDisponiblePourCoursDe(ailleurs, a));
}

// The sites and rooms of a course: the site its room is on, and how many
// times the course holds the room on screen in a week.
TEST_F(CrochetsRemplisCours, UnCoursPrendLeSiteDeSaSalle) {
  uint32_t site = 0;
  ASSERT_FALSE(ServiceSiteDeListe(Proxies())->Creer("Nord", TColor{}, site));
  const uint32_t salle = Salle("S1", 30);
  ASSERT_FALSE(ServiceSalleDeListe(Proxies())->ModifierSite(salle, site));
  const uint32_t cours = CoursPlace({Professeur("A"), salle}, TD::Plage(1, 10), 6, 2);
  const uint32_t avant = CoursPlace({Professeur("B")}, TD::Plage(1, 10), 8, 2);

  ASSERT_TRUE(XiLire(XiCours, avant));
  std::unique_ptr<TUsedSites> sites = Sites().SitesUtilisesParCours(TD::Plage(1, 52), {cours}, 0);
  ASSERT_TRUE(sites);
  EXPECT_EQ(sites->NombreSites(), 1u);
  EXPECT_EQ(XiArticleCourant(XiCours), avant);

  ASSERT_TRUE(XiLire(XiCours, cours));
  ASSERT_TRUE(XiLire(XiRessource, salle));
  EXPECT_EQ(NombreMaxRelationsRessourceDuCours(TD::Plage(1, 52)), 1u);
  EXPECT_EQ(NombreMaxRelationsRessourceDuCours(TD::Plage(11, 52)), 0u);
  uint32_t siteSalle = 0;
  bool desSalles = false;
  Sites().SiteDuCours(1, siteSalle, desSalles, TD::Plage(1, 52));
  EXPECT_EQ(siteSalle, site);

  // A site that only a course names of its own is in use.
  uint32_t sud = 0;
  ASSERT_FALSE(ServiceSiteDeListe(Proxies())->Creer("Sud", TColor{}, sud));
  EXPECT_FALSE(Sites().SiteUtilise(sud));
  TypeCoursXi c = Lu(avant);
  c.site = sud;
  ASSERT_TRUE(XiModifierArticle(XiCours, avant, &c));
  EXPECT_TRUE(Sites().SiteUtilise(sud));
  // Its own site counts over the weeks it is placed in.
  ASSERT_TRUE(XiLire(XiCours, avant));
  std::unique_ptr<TUsedSites> propre;
  Sites().SitesDuCoursPourCalcul(propre, TD::Plage(1, 52), false, true);
  ASSERT_TRUE(propre && propre->UsedSite(sud));
  EXPECT_EQ(propre->UsedSite(sud)->Semaines(), TD::Plage(1, 10));
}

// A user who is neither administrator nor owner sees which courses and
// rooms are closed to him.
TEST_F(CrochetsRemplisCours, UnUtilisateurVoitCeQuiLuiEstFerme) {
  const uint32_t a = Professeur("A"), salle = Salle("S1", 30);
  const uint32_t ouvert = CoursPlace({a}, TD::Plage(1, 10), 2, 2);
  const uint32_t ferme = CoursPlace({a, salle}, TD::Plage(1, 10), 6, 2);
  TypeCoursXi c = Lu(ferme);
  c.protection = uint8_t(TypeProtectionAcces::AccesProtege);
  ASSERT_FALSE(base_->TableParNom("COURS")->ModifierArticle(ferme, &c));
  ASSERT_TRUE(XiLire(XiRessource, salle));
  XiRessource->salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
  ASSERT_TRUE(XiModifier(XiRessource));
  ConnecterEnModification("MARTIN");

  ASSERT_TRUE(XiLire(XiRessource, a));
  TypeIndices fermes;
  InitialiserIndices(fermes);
  CoursProtegesRessourceCourante(fermes);
  EXPECT_TRUE(ContientIndice(fermes, ferme));
  EXPECT_FALSE(ContientIndice(fermes, ouvert));
  LibererIndices(fermes);

  SalleProtegeeRencontree = false;
  EXPECT_EQ(TexteSallesCours(ferme, TD::Plage(1, 52).Semaines(), Format({PAI_Code}), false), "S1");
  EXPECT_TRUE(SalleProtegeeRencontree);
}

// A resource joins a placed course only in the weeks where its other
// courses leave those places free.
TEST_F(CrochetsRemplisCours, UneRessourceNeRejointUnCoursQueDansSesSemainesLibres) {
  const uint32_t a = Professeur("A"), b = Professeur("B");
  const uint32_t cours = CoursPlace({a}, TD::Plage(1, 10), 6, 2);
  CoursPlace({b}, TD::Plage(3, 4), 7, 1);
  const auto& libres = PortsServiceCours().SemainesLibresRessource;
  ASSERT_TRUE(libres);
  EXPECT_EQ(libres(b, cours, TD::Plage(1, 10).Semaines()), TD::Plage(1, 10).Semaines() & ~TD::Plage(3, 4).Semaines());
}

// Read again with the apprenticeship centre switched on, a base counting
// service by the week counts it by the year, its teachers' figures with it.
TEST_F(CrochetsRemplisCours, UnCentreDApprentisLuEnHebdomadairePasseALAnnee) {
  const uint32_t a = Professeur("A");
  ASSERT_TRUE(XiLire(XiRessource, a));
  XiRessource->prof.quotiteService = 1800;
  ASSERT_TRUE(XiModifier(XiRessource));
  ParametresConfigurationDe(base_.get())->ModifierActivationCFA(true);
  ParametresStatutProfesseurDe(base_.get())->ModifierApportEnAnnuel(false);

  ASSERT_FALSE(Relire());
  EXPECT_TRUE(ParametresStatutProfesseurDe(base_.get())->ApportEnAnnuel);
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(a, r));
  EXPECT_EQ(r.prof.quotiteService, 1800 * 52);
}

// After reading: availability records a conversion left without owner go,
// and an older base's courses store the head-count they computed.
TEST_F(CrochetsRemplisCours, LaLectureReprendLesDisponibilitesEtLesEffectifs) {
  const uint32_t a = Professeur("A"), classe = Classe("6A");
  ASSERT_FALSE(ServiceRessourceDeListe(Proxies())->AjouterDisponibilite(a, 2, 3, TD::Plage(1, 52),
                                                                        TypeGenreDisponibilite::GRDisponibilite));
  ASSERT_EQ(XiNombre(XiDisponibiliteRessource), 1u);
  TypeDisponibiliteXi sansProprietaire{};
  sansProprietaire.Ident = 999;
  sansProprietaire.PlaceDebut = sansProprietaire.PlaceFin = 4;
  sansProprietaire.Domaine = TD::Plage(1, 52).Semaines();
  ASSERT_NE(XiAjouterDepuis(XiDisponibiliteRessource, &sansProprietaire), 0u);
  TPortsTraitementApresLecture& ports = PortsTraitementApresLecture();
  ASSERT_TRUE(ports.SupprimerDisponibilitesSansProprietaire);
  EXPECT_TRUE(ports.SupprimerDisponibilitesSansProprietaire(*base_));
  EXPECT_EQ(DisponibilitesDeLaRessourceSurDomaine(a, TD::Plage(1, 52).Semaines()).size(), 1u);
  EXPECT_FALSE(ports.SupprimerDisponibilitesSansProprietaire(*base_));

  const uint32_t cours = CoursPlace({a, classe}, TD::Plage(1, 10), 4, 2, 3);
  const uint32_t effectifClasse = EffectifRessource(classe);
  ASSERT_NE(effectifClasse, 3u);
  ASSERT_TRUE(ports.RecalculerEffectifsCours);
  ports.RecalculerEffectifsCours(*base_);
  EXPECT_EQ(uint32_t{Lu(cours).effectif}, effectifClasse);
}

// A base older than part links joined two TD groups by a resource
// relation: after reading, a part link joins them in each direction, with
// the relation's obligation, and the relation is gone; a TD group's
// relation with a class stays as it was.
TEST_F(CrochetsRemplisCours, LesRelationsEntrePartiesDevienentDesLiensParties) {
  const uint32_t a = Classe("6A"), b = Classe("6B");
  uint32_t partitionA = 0, partitionB = 0, tdA = 0, tdB = 0;
  ASSERT_FALSE(ServicePartitionDeListe(Proxies())->Creer("Groupes", a, partitionA));
  ASSERT_FALSE(ServicePartitionDeListe(Proxies())->Creer("Groupes", b, partitionB));
  ASSERT_FALSE(ServiceTDDeListe(Proxies())->Creer("G1", "G1", partitionA, false, 0, tdA));
  ASSERT_FALSE(ServiceTDDeListe(Proxies())->Creer("G2", "G2", partitionB, false, 0, tdB));
  TNetXi* relations = base_->TableParNom("RELATIONRESSOURCES");
  auto relation = [&](TypeGenreRessource genre1, uint32_t r1, TypeGenreRessource genre2, uint32_t r2) {
    TypeRelationRessourcesXi r{};
    r.genre1 = genre1;
    r.ressource1 = r1;
    r.genre2 = genre2;
    r.ressource2 = r2;
    r.obligatoire = 1;
    uint32_t n = 0;
    EXPECT_FALSE(relations->CreerArticle(&r, n));
    return n;
  };
  using G = TypeGenreRessource;
  const uint32_t entreParties = relation(G::TD, tdA, G::TD, tdB);
  const uint32_t avecClasse = relation(G::TD, tdA, G::Classe, b);
  ASSERT_NE(entreParties, 0u);
  const uint32_t liensAvant = Nombre("LIENSPARTIE");

  ASSERT_TRUE(PortsTraitementApresLecture().ConvertirRelationsEnLiensParties);
  PortsTraitementApresLecture().ConvertirRelationsEnLiensParties(*base_);
  EXPECT_EQ(Nombre("LIENSPARTIE"), liensAvant + 2);
  uint8_t obligatoire = 0;
  EXPECT_TRUE(ExisteLienPartie(tdA, tdB, false));
  EXPECT_TRUE(ExisteLienPartie(tdB, tdA, false));
  EXPECT_TRUE(LienEntreParties(tdA, tdB, obligatoire));
  EXPECT_EQ(obligatoire, 1);
  EXPECT_FALSE(relations->ArticleExiste(entreParties));
  EXPECT_TRUE(relations->ArticleExiste(avecClasse));
}

// The repair after reading an older base is the user's verification: the
// tables' own checks repair a contribution to a subject that is gone, the
// course checks a course without duration; the repaired courses are listed
// and the run's date is left in the base, which the older file did not carry.
TEST_F(CrochetsRemplisCours, LaReparationApresLectureVerifieToutesLesTables) {
  const uint32_t cours = CoursPlace({Professeur("A")}, TD::Plage(1, 10), 6, 2);
  TypeCoursXi c = Lu(cours);
  c.duree = 0;
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  TypeApportMatiereXi orphelin{};
  orphelin.Ident = 999;
  orphelin.Apport = 10;
  orphelin.Matiere = 987;
  orphelin.GenreApport = GA_ApportCursus;
  ASSERT_NE(XiAjouterDepuis(XiApportMatiere, &orphelin), 0u);
  ASSERT_EQ(Nombre("APPORTMATIERE"), 1u);

  std::vector<uint32_t> repares;
  ASSERT_TRUE(PortsTraitementApresLecture().VerifierAvecReparation);
  EXPECT_TRUE(PortsTraitementApresLecture().VerifierAvecReparation(*base_, repares));
  EXPECT_EQ(repares, (std::vector<uint32_t>{cours}));
  EXPECT_EQ(Nombre("APPORTMATIERE"), 0u);
  const TInfosVerificationBase infos = InfosVerificationDe(base_.get());
  EXPECT_GT(infos.DerniereReparation, 0);
  EXPECT_GE(infos.CompteurCours, 1);
}

// A mobile course whose teacher lost some of its potential weeks in the file
// gets them back from the verification with repair, which only took weeks
// away from relations before.
TEST_F(CrochetsRemplisCours, LaReparationRendAuCoursMobileLesSemainesDeSesRessources) {
  const uint32_t cours = CoursAPoser({Professeur("A")}, TD::Plage(1, 10), 2);
  ASSERT_NE(cours, 0u);
  TypeCoursXi c = Lu(cours);
  c.coursMobile = 1;
  c.domaineCours.semaines = {};
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  ASSERT_EQ(relations.size(), 1u);
  TypeRelationCoursXi r{};
  ASSERT_TRUE(TRelationCours::Lire(relations[0], r));
  r.semaines = TD::Plage(1, 5).Semaines();
  ASSERT_TRUE(XiModifierArticle(XiRelationCours, relations[0], &r));

  Reparer();
  relations.clear();
  TRelationCours::RelationsDuCours(cours, relations);
  ASSERT_EQ(relations.size(), 1u);
  ASSERT_TRUE(TRelationCours::Lire(relations[0], r));
  EXPECT_EQ(r.semaines & TD::MasqueSemaines, TD::Plage(1, 10).Semaines());
}

// The courses left to be looked at again after a placement outside the
// service are numbers of the base they were placed in: a base made or
// released drops them, where the next base's automatic placement found them.
TEST_F(CrochetsRemplisCours, UneBaseVideeOublieLesCoursAReexaminer) {
  for (const TypeEtapeBase etape : {TypeEtapeBase::ApresInitialiserDonnees, TypeEtapeBase::Vider}) {
    CoursAReexaminer().insert(7);
    ExecuterEtapeBase(etape, *base_);
    EXPECT_TRUE(CoursAReexaminer().empty());
  }
}

// A class given a cursus has one; a module added to a cursus belongs to it.
TEST_F(CrochetsRemplisCours, UneClasseEtUnModuleConnaissentLeurCursus) {
  const uint32_t classe = Classe("6A"), autre = Classe("6B");
  uint32_t cursus = 0, module = 0, lien = 0;
  ASSERT_FALSE(ServiceCursusDeListe(Proxies())->Creer("Bac pro", "BP", cursus));
  ASSERT_FALSE(ServiceModuleDeListe(Proxies())->Creer("Atelier", module));
  ASSERT_FALSE(ServiceCursusDeListe(Proxies())->AjouterModule(cursus, module, lien));
  ASSERT_FALSE(ServiceClasseDeListe(Proxies())->ModifierCursus(classe, cursus));
  EXPECT_TRUE(RessourceAUnCursus(classe));
  EXPECT_FALSE(RessourceAUnCursus(autre));
  ASSERT_TRUE(XiLire(XiRessource, classe));
  EXPECT_TRUE(RessourceCouranteDuCursus(cursus));
  std::vector<uint32_t> duModule;
  EXPECT_EQ(CursusDuModule(module, duModule), 1u);
  EXPECT_EQ(duModule, std::vector<uint32_t>{cursus});
}

// A subject named by its label alone is made once; the courses of a subject
// are walked, each current in turn.
TEST_F(CrochetsRemplisCours, UneMatiereNommeeEstCreeeEtSesCoursParcourus) {
  const uint32_t premier = CoursPlace({Professeur("A")}, TD::Plage(1, 10), 6, 2);
  const uint32_t second = CoursPlace({Professeur("B")}, TD::Plage(1, 10), 6, 2);
  const uint32_t physique = NumeroMatiereDeLibelle("Physique", 0);
  EXPECT_NE(physique, 0u);
  EXPECT_NE(physique, Matiere());
  EXPECT_EQ(NumeroMatiereDeLibelle("Physique", 0), physique);

  ASSERT_TRUE(XiLire(XiMatiere, Matiere()));
  std::vector<uint32_t> vus;
  EXPECT_FALSE(ParcourirCoursDeLaMatiereCourante(
      [&](void*) {
        vus.push_back(XiArticleCourant(XiCours));
        return false;
      },
      nullptr));
  EXPECT_EQ(vus, (std::vector<uint32_t>{premier, second}));
  ASSERT_TRUE(XiLire(XiMatiere, physique));
  EXPECT_FALSE(ParcourirCoursDeLaMatiereCourante([](void*) { return true; }, nullptr));
}

// A new school year keeps only the public holidays that fall within it.
TEST_F(CrochetsRemplisCours, UneNouvelleAnneeGardeSesSeulsJoursFeries) {
  const TParametresTemps* temps = ParametresTempsDe(base_.get());
  ASSERT_NE(temps, nullptr);
  const TDateTime debut = temps->PremiereDate();
  uint32_t dedans = 0, dehors = 0;
  ASSERT_FALSE(ServiceJourFerieDeListe(Proxies())->Ajouter(debut + 400, debut + 401, dedans));
  ASSERT_FALSE(ServiceJourFerieDeListe(Proxies())->Ajouter(debut + 20, debut + 20, dehors));
  ASSERT_EQ(Nombre("JOURFERIE"), 2u);
  ServiceParametresTempsDeListe(Proxies())->ModifierPremiereDate(debut + 364);
  ASSERT_EQ(ParametresTempsDe(base_.get())->PremiereDate(), debut + 364);
  EXPECT_EQ(Nombre("JOURFERIE"), 1u);
  EXPECT_TRUE(base_->TableParNom("JOURFERIE")->ArticleExiste(dedans));
}

// An imported class or room without a label gets an empty one, once.
TEST_F(CrochetsRemplisCours, UneClasseOuUneSalleImporteeRecoitUnLibelle) {
  const uint32_t classe = Classe("6A"), salle = Salle("S1", 30);
  ASSERT_TRUE(XiLire(XiRessource, classe));
  CreerLibelleClasseSiAbsent();
  CreerLibelleSalleSiAbsent(salle);
  const uint32_t libelleClasse = NumeroLibelleDeClasse(classe), libelleSalle = NumeroLibelleDeSalle(salle);
  EXPECT_NE(libelleClasse, 0u);
  EXPECT_NE(libelleSalle, 0u);
  ASSERT_TRUE(XiLire(XiRessource, classe));
  CreerLibelleClasseSiAbsent();
  CreerLibelleSalleSiAbsent(salle);
  EXPECT_EQ(NumeroLibelleDeClasse(classe), libelleClasse);
  EXPECT_EQ(NumeroLibelleDeSalle(salle), libelleSalle);
}

// Rooms left without a site take the base's default one through the room
// service; one that has a site keeps it.
TEST_F(CrochetsRemplisCours, LesSallesSansSitePrennentLeSiteParDefaut) {
  uint32_t nord = 0;
  ASSERT_FALSE(ServiceSiteDeListe(Proxies())->Creer("Nord", TColor{}, nord));
  const uint32_t sansSite = Salle("S1", 30), avecSite = Salle("S2", 30);
  ASSERT_FALSE(ServiceSalleDeListe(Proxies())->ModifierSite(avecSite, nord));
  ASSERT_TRUE(XiLire(XiRessource, sansSite));
  XiRessource->salle.site = 0;
  ASSERT_TRUE(XiModifier(XiRessource));
  ASSERT_NE(NumeroSiteParDefaut(), 0u);
  AffecterSiteParDefautAuxSalles();
  EXPECT_EQ(SiteDeLaSalle(sansSite), NumeroSiteParDefaut());
  EXPECT_EQ(SiteDeLaSalle(avecSite), nord);
}

// While a verification runs, a second resource without code and name is
// no default article: it is checked as any other.
TEST_F(CrochetsRemplisCours, UneVerificationNeTientPourDefautQueLaPremiereRessourceVide) {
  TypeRessourceXi premiere{};
  LirePremiereRessourceDuGenre(TypeGenreRessource::Professeur, premiere);
  ASSERT_TRUE(TRessource::EstRessourceParDefaut(premiere));
  TypeRessourceXi seconde = premiere;
  seconde.ident = premiere.ident + 1000;
  TNetRessource* table = TableRessources();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->EstArticleParDefaut(&seconde));
  EtatVerification().Debuter(AvecArret, true);
  EXPECT_FALSE(table->EstArticleParDefaut(&seconde));
  EXPECT_TRUE(table->EstArticleParDefaut(&premiere));
  EtatVerification().Terminer();
}

// A course's memo is kept in the base, changed and dropped through the
// course service; a course naming a memo that is gone loses it on repair.
TEST_F(CrochetsRemplisCours, LeMemoDUnCoursEstGardeDansLaBase) {
  const uint32_t cours = CoursPlace({Professeur("A")}, TD::Plage(1, 10), 6, 2);
  ModifierMemoCoursParService(cours, TypeChaineCourte255::De("Apporter la calculatrice"), DomainePlein);
  ASSERT_NE(uint32_t{Lu(cours).memo}, 0u);
  ASSERT_FALSE(Relire());
  std::string texte;
  ASSERT_TRUE(LireMemoCours(Lu(cours).memo, texte));
  EXPECT_EQ(texte, "Apporter la calculatrice");

  ModifierMemoCoursParService(cours, TypeChaineCourte255::De("Salle informatique"), DomainePlein);
  EXPECT_EQ(TexteMemoCours(cours, 0), "Salle informatique");
  EXPECT_EQ(Nombre("MEMOCOURS"), 1u);
  ModifierMemoCoursParService(cours, TypeChaineCourte255::De(""), DomainePlein);
  EXPECT_EQ(uint32_t{Lu(cours).memo}, 0u);
  EXPECT_EQ(Nombre("MEMOCOURS"), 0u);

  ModifierMemoCoursParService(cours, TypeChaineCourte255::De("Perdu"), DomainePlein);
  const uint32_t memo = Lu(cours).memo;
  ASSERT_TRUE(XiSupprimerArticle(XiMemoCours, memo));
  Reparer();
  EXPECT_EQ(uint32_t{Lu(cours).memo}, 0u);
}

// The repair of a base gives a course that lost its typology the default
// one, through the course service.
TEST_F(CrochetsRemplisCours, LaReparationRendSaTypologieAuCours) {
  const uint32_t cours = CoursPlace({Professeur("A")}, TD::Plage(1, 10), 6, 2);
  const uint32_t typologie = Lu(cours).typologie;
  ASSERT_NE(typologie, 0u);
  TypeCoursXi c = Lu(cours);
  c.typologie = 0;
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  Reparer();
  EXPECT_EQ(uint32_t{Lu(cours).typologie}, typologie);
}

// A base older than 5.0.1 gave its contributions to classes: after reading,
// the class's contribution is a module's, the module named after the class.
TEST_F(CrochetsRemplisCours, LesApportsDeClasseDevienentDesApportsDeModule) {
  const uint32_t classe = Classe("BTS1");
  CreerTypologiesParDefautSiAbsentes();
  TypeApportMatiereXi a;
  InitialiserApportMatiere(a);
  a.GenreApport = GA_ApportClasse;
  a.Element = classe;
  a.Matiere = Matiere();
  a.Type = NumeroTypologieCoursParNom("Cours");
  a.Apport = 6;
  uint32_t apport = 0;
  ASSERT_FALSE(base_->TableParNom("APPORTMATIERE")->CreerArticle(&a, apport));
  TPortsTraitementApresLecture& ports = PortsTraitementApresLecture();
  ASSERT_TRUE(ports.ConvertirApportsEnApportsDeModule);
  ports.ConvertirApportsEnApportsDeModule(*base_);
  TypeApportMatiereXi lu;
  ASSERT_TRUE(XiLireDans(XiApportMatiere, apport, &lu));
  EXPECT_EQ(uint32_t(lu.GenreApport), uint32_t(GA_ApportModule));
  EXPECT_EQ(LibelleModule(uint32_t(lu.Element)), NomRessource(classe));
}

}  // namespace
}  // namespace vt
