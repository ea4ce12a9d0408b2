// The resource, class and course services as the program makes them at
// start, on a base holding every table: a class is born with its label,
// first partition and link with itself, and its deletion takes them away; a
// room closed to the user is refused to his courses; the other resource
// services are there.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/Demarrage.h"
#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/libelles/SupLibelles.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "foundation/services/Patience.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "database/transactions/ResultatsBase.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/impl/ServiceCours.h"
#include "screens/courses/documents/FenetreDocumentsJoints.h"
#include "database/stores/FluxSerialisable.h"
#include "data/programmes/SupDocumentJoint.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt {
namespace {

class ServicesRessourceDuProgramme : public essai::ProgrammeSurDisque {};

TEST_F(ServicesRessourceDuProgramme, UneClasseNaitEtDisparaitAvecCeQuiLaSuit) {
  IPtr<IServiceClasse> classes = ServiceClasseDeListe(base_->ListeProxiesServices());
  IPtr<IServiceRessource> ressources = ServiceRessourceDeListe(base_->ListeProxiesServices());
  uint32_t classe = 0;
  ASSERT_FALSE(classes->Creer("2A", "Seconde A", 30, classe));
  EXPECT_NE(NumeroLibelleDeClasse(classe), 0u);
  TCardinalDynArray partitions;
  EXPECT_EQ(PartitionsDeLaClasse(classe, partitions), 1u);
  EXPECT_TRUE(ExisteRelationReflexive(classe));
  ASSERT_FALSE(ressources->Supprimer(classe));
  EXPECT_FALSE(TRessource::Existe(classe));
  EXPECT_EQ(NumeroLibelleDeClasse(classe), 0u);
  EXPECT_EQ(PartitionsDeLaClasse(classe, partitions), 0u);
}

// The course service asks the check of a course's student groups after a
// change of its groups or parts: a group whose class the course does not
// hold leaves it.
TEST_F(ServicesRessourceDuProgramme, UnGroupeSansSaClasseQuitteLeCours) {
  auto* proxies = base_->ListeProxiesServices();
  uint32_t classe = 0, groupe = 0, cours = 0, relation = 0;
  ASSERT_FALSE(ServiceClasseDeListe(proxies)->Creer("2A", "Seconde A", 30, classe));
  ASSERT_FALSE(ServiceGroupeDeListe(proxies)->Creer("GR", "Groupe", 0, groupe));
  ASSERT_FALSE(ServiceGroupeDeListe(proxies)->AjouterComposante(classe, groupe));
  auto* table = static_cast<TNetCours*>(base_->TableParNom("COURS"));
  TypeCoursXi c;
  InitialiserCours(*table, c);
  c.domaineCours.semaines = c.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1, 10);
  c.nombreSemaines = 10;
  c.duree = 2;
  ASSERT_FALSE(table->CreerArticle(&c, cours));
  TypeRelationCoursXi r{};
  r.cours = cours;
  r.ressource = groupe;
  r.genre = TypeGenreRessource::Groupe;
  r.semaines = TypeDomaineHebdomadaire::Plage(1, 10).Semaines();
  ASSERT_FALSE(base_->TableParNom("RELATIONCOURS")->CreerArticle(&r, relation));
  ASSERT_TRUE(PortsServiceCours().VerifierGroupesDuCours);
  PortsServiceCours().VerifierGroupesDuCours(cours);
  EXPECT_FALSE(TRelationCours::Lire(relation, r));
}

// Each kind of resource has its service among the program's.
TEST_F(ServicesRessourceDuProgramme, ChaqueGenreDeRessourceASonService) {
  auto* proxies = base_->ListeProxiesServices();
  EXPECT_NO_THROW(ServiceProfesseurDeListe(proxies));
  EXPECT_NO_THROW(ServiceDocumentJointDeListe(proxies));
  EXPECT_NO_THROW(ServiceSalleDeListe(proxies));
  EXPECT_NO_THROW(ServiceDemandeReservationDeListe(proxies));
  EXPECT_NO_THROW(ServiceCursusDeListe(proxies));
  EXPECT_NO_THROW(ServiceProgrammeDeListe(proxies));
}

// The documents window deletes the document it was asked to delete (it
// once handed the service an empty list and deleted nothing).
TEST_F(ServicesRessourceDuProgramme, LaFenetreDesDocumentsSupprimeLeDocument) {
  auto* proxies = base_->ListeProxiesServices();
  uint32_t prof = 0, garde = 0, document = 0;
  ASSERT_FALSE(ServiceProfesseurDeListe(proxies)->Creer("DUP", "DUPONT", "Jean", prof));
  TFluxSerialisable flux(std::string_view("pdf"));
  IPtr<IServiceDocumentJoint> documents = ServiceDocumentJointDeListe(proxies);
  ASSERT_FALSE(documents->Creer(prof, "plan.pdf", "plan.pdf", &flux, 0, document));
  ASSERT_FALSE(documents->Creer(prof, "garde.pdf", "garde.pdf", &flux, 0, garde));
  ASSERT_EQ(Nombre("DOJ"), 2u);
  EXPECT_TRUE(ActionsDocumentsJointsDuProgramme().Supprimer(document));
  EXPECT_EQ(Nombre("DOJ"), 1u);
  TypeDocumentJointXi d{};
  EXPECT_FALSE(TDocumentJoint::Lire(document, d));
  EXPECT_TRUE(TDocumentJoint::Lire(garde, d));
}

// A restricted room that the user neither owns nor is granted is refused to
// his courses, whichever way he adds it, and nothing is written; granted it,
// he may.
TEST_F(ServicesRessourceDuProgramme, UneSalleFermeeALUtilisateurEstRefuseeASesCours) {
  using TD = TypeDomaineHebdomadaire;
  auto* proxies = base_->ListeProxiesServices();
  IPtr<IServiceCours> cours = ServiceCoursDeListe(proxies);
  IPtr<IServiceSalle> salles = ServiceSalleDeListe(proxies);
  uint32_t prof = 0, salle = 0, matiere = 0, c = 0;
  ASSERT_FALSE(ServiceProfesseurDeListe(proxies)->Creer("DUP", "DUPONT", "Jean", prof));
  ASSERT_FALSE(ServiceMatiereDeListe(proxies)->Creer("MATH", "Mathématiques", matiere));
  ASSERT_FALSE(salles->Creer("B12", "Salle B12", 30, salle));
  ASSERT_FALSE(salles->ModifierAccesLimite(salle, TypeProtectionAcces::AccesProtege, "SPR"));
  const TD s = TD::Plage(1, 10);
  ASSERT_FALSE(cours->Creer(matiere, 2, {prof}, {s}, true, s, s, 10, false, false, c));

  ConnecterEnModification("MARTIN");
  ASSERT_TRUE(DroitModifierCours());
  const uint32_t lesCours = Nombre("COURS"), relations = Nombre("RELATIONCOURS");
  uint32_t n = 0;
  const std::pair<const char*, std::function<void()>> ajouts[] = {
      {"Creer", [&] { cours->Creer(matiere, 2, {prof, salle}, {s, s}, true, s, s, 10, false, false, n); }},
      {"CreerRelationCours", [&] { cours->CreerRelationCours(c, salle, s, true, n); }},
      {"AjouterRessourceNumero", [&] { cours->AjouterRessourceNumero(c, salle, s, false); }},
  };
  for (const auto& [nom, ajout] : ajouts) {
    SCOPED_TRACE(nom);
    try {
      ajout();
      ADD_FAILURE() << "accepted";
    } catch (EResultat& e) {
      IPtr<IResultat> r = e.GetResultat();
      EXPECT_NE(dynamic_cast<TResultatBaseDroitsInsuffisants*>(static_cast<IInterface*>(r.get())), nullptr);
    }
    EXPECT_EQ(Nombre("COURS"), lesCours);
    EXPECT_EQ(Nombre("RELATIONCOURS"), relations);
  }

  DefinirLoginCourant("SPR");
  ASSERT_FALSE(salles->AjouterProtectionsAuTableau({salle}, {}, {"MARTIN"}, OOT_AnnulerSiErreur));
  DefinirLoginCourant("MARTIN");
  EXPECT_FALSE(cours->CreerRelationCours(c, salle, s, true, n));
  EXPECT_EQ(Nombre("RELATIONCOURS"), relations + 1);
}

// A course the course service creates or splits is checked as the base
// verification checks one course.
TEST_F(ServicesRessourceDuProgramme, LeServiceDeCoursVerifieSesCours) {
  using TD = TypeDomaineHebdomadaire;
  auto* proxies = base_->ListeProxiesServices();
  uint32_t prof = 0, matiere = 0, c = 0;
  ASSERT_FALSE(ServiceProfesseurDeListe(proxies)->Creer("DUP", "DUPONT", "Jean", prof));
  ASSERT_FALSE(ServiceMatiereDeListe(proxies)->Creer("MATH", "Mathématiques", matiere));
  const TD s = TD::Plage(1, 10);
  ASSERT_FALSE(ServiceCoursDeListe(proxies)->Creer(matiere, 2, {prof}, {s}, true, s, s, 10, false, false, c));
  const auto& verifier = PortsServiceCours().VerifierCoursNumero;
  ASSERT_TRUE(verifier);
  EXPECT_TRUE(verifier(c));
  // A course of no duration is an anomaly.
  auto* table = static_cast<TNetCours*>(base_->TableParNom("COURS"));
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(c, x));
  x.duree = 0;
  ASSERT_FALSE(table->ModifierArticle(c, &x));
  EXPECT_FALSE(verifier(c));
}

}  // namespace
}  // namespace vt
