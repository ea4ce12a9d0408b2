// Teachers' quotas under their statuses, the teachers of a deleted status,
// their attached documents, the teacher steps of the resource service and
// their preferred diplomas.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/lieux/SupLieu.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ImplServiceVT_DocumentJoint.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ImplServiceVT_StatutProfesseur.h"
#include "services/impl/ServiceCours.h"
#include "services/invocation/SerialisateursParametres.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/curriculum/BaseCurriculum.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/professeurs/BaseProfesseurs.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

using essai::Refus;
using essai::TableDe;
using essai::VerifierTables;
using G = TypeGenreRessource;
using essai::Professeurs;

// ---- The quota split ------------------------------------------------------------------------------

TEST_F(Professeurs, QuotaSplitUnderStatuses) {
  struct Cas {
    int32_t quotite, t1, t3, t2Forfait;  // the status
    int32_t service;
    TypeRepartitionService attendu;
  } const cas[] = {
      // T3 at its default minimum; T1 and T2 share the rest as the status does.
      {143500, 84000, 18450, 0, 143500, {84000, 41050, 18450}},
      {143500, 84000, 18450, 0, 71750, {42000, 20525, 9225}},
      {143500, 84000, 18450, 5000, 100000, {57476, 24667, 12857}},
      // No T1: no T2.
      {143500, 0, 18450, 0, 143500, {0, 0, 18450}},
      // A status whose total is 0: the multiply-divide's error answer, no crash.
      {0, 0, 0, 0, 143500, {-1, 0, -1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quotite * 10 + c.t1);
    const uint32_t statut = Statut(c.quotite, c.t1, c.t3, c.t2Forfait);
    TypeStatutProfesseurXi s{};
    ASSERT_TRUE(LireEnregistrement(XiStatutProfesseur, statut, &s, sizeof s));
    const TypeRepartitionService r = RepartirQuotiteService(c.service, 18450, s);
    EXPECT_EQ(r.t1, c.attendu.t1);
    EXPECT_EQ(r.t2, c.attendu.t2);
    EXPECT_EQ(r.t3, c.attendu.t3);

    // Through the service: the status given, then the service quota.
    ASSERT_FALSE(service->ModifierStatut(prof, statut, false));
    ASSERT_FALSE(service->ModifierQuotiteService(prof, c.service));
    const TypeRessourceXi lu = Lu(prof);
    EXPECT_EQ(lu.prof.quotiteT1, c.attendu.t1);
    EXPECT_EQ(lu.prof.quotiteT2, c.attendu.t2);
    EXPECT_EQ(lu.prof.quotiteT3, c.attendu.t3);
  }
  // Outside the apprenticeship-centre mode the yearly quota is spread over
  // the weeks, 52 of them when none had a value.
  EXPECT_EQ(Quotites(prof).Quotites.Lire(1), 143500 / 52);
  EXPECT_EQ(Quotites(prof).Quotites.Lire(52), 143500 / 52);
  EXPECT_EQ(Refus([&] { service->ModifierQuotiteService(prof, 50000001); }), "TResultatBaseContexteIncorrect");
}

// ---- Statuses ------------------------------------------------------------------------------------

// A deleted status takes its teachers, through the teacher service, to the
// status nearest to the replacement ratio among the others, even when the
// deleted one is nearest; a teacher that cannot be moved keeps the status.
TEST_F(Professeurs, ADeletedStatusMovesItsTeachersToAnother) {
  auto* statuts = Nouveau<TServiceStatutProfesseur>(base_->ListeProxiesServices(), base_.get());
  IPtr<IInterface> garde(static_cast<IServiceStatutProfesseur*>(statuts));
  // T2 / T1 = 0.4887, the replacement ratio itself.
  const uint32_t exact = Statut(14887, 10000, 0);
  ASSERT_EQ(TServiceStatutProfesseur::StatutLePlusProcheDuRatio(4887), exact);
  const uint32_t remplacant = TServiceStatutProfesseur::StatutLePlusProcheDuRatio(4887, exact);
  ASSERT_NE(remplacant, 0u);
  const uint32_t autre = Creer(G::Professeur, "MARTIN");
  for (uint32_t p : {prof, autre}) ASSERT_FALSE(service->ModifierStatut(p, exact, false));

  DefinirLoginCourant("");
  EXPECT_EQ(Refus([&] { statuts->Supprimer(exact); }), "TResultatBaseDroitsInsuffisants");
  DefinirLoginCourant("SPR");
  TypeStatutProfesseurXi s{};
  EXPECT_TRUE(LireEnregistrement(XiStatutProfesseur, exact, &s, sizeof s));
  EXPECT_EQ(uint32_t(Lu(prof).prof.statut), exact);

  ASSERT_FALSE(statuts->Supprimer(exact));
  EXPECT_FALSE(LireEnregistrement(XiStatutProfesseur, exact, &s, sizeof s));
  ASSERT_TRUE(LireEnregistrement(XiStatutProfesseur, remplacant, &s, sizeof s));
  for (uint32_t p : {prof, autre}) {
    const TypeRessourceXi r = Lu(p);
    EXPECT_EQ(uint32_t(r.prof.statut), remplacant) << p;
    EXPECT_EQ(int32_t(r.prof.quotiteT1), int32_t(s.T1)) << p;
  }
}

// ---- Attached documents ------------------------------------------------------------------------------

TEST_F(Professeurs, HostileDocumentNamesAreRefusedAndWriteNothing) {
  TFluxSerialisable flux(std::string_view("contenu"));
  for (const std::string& nom : {std::string(), std::string(".."), std::string("a..b"), std::string("../x"),
                                 std::string("a/b"), std::string("a\\b"), std::string("a\0b", 3), std::string("."),
                                 std::string("C:x"), std::string("x\ny")}) {
    SCOPED_TRACE(nom);
    uint32_t n = 7;
    EXPECT_EQ(Refus([&] { documents->Creer(prof, nom, "C:\\x", &flux, 0, n); }), "TResultatBaseContexteIncorrect");
    EXPECT_EQ(n, 0u);
  }
  EXPECT_EQ(Table("DOJ")->NombreArticles(), 0u);
  EXPECT_FALSE(fs::exists(DossierDocuments()));

  // A good one, then a new name that would leave the folder.
  uint32_t document = 0;
  ASSERT_FALSE(documents->Creer(prof, "plan.pdf", "C:\\Cours\\plan.pdf", &flux, 0, document));
  EXPECT_EQ(Refus([&] { documents->ModifierNom(document, "../../evade.pdf"); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(TDocumentJoint::Nom(document), "plan.pdf");
}

TEST_F(Professeurs, DocumentLifeCycle) {
  TypeProgrammeXi p;
  InitialiserProgramme(p);
  p.Ressource = prof;
  p.Nom.Definir("Algèbre");
  uint32_t programme = 0;
  ASSERT_FALSE(Table("PRO")->CreerArticle(&p, programme));
  uint32_t contenus[2] = {};
  for (uint32_t& c : contenus) {
    TypeProgrammeContenuXi t;
    InitialiserProgrammeContenu(t);
    t.Programme = programme;
    t.Nom.Definir("C" + std::to_string(&c - contenus));
    ASSERT_FALSE(Table("CTN")->CreerArticle(&t, c));
  }

  TFluxSerialisable flux(std::string_view("pdf"));
  uint32_t document = 0;
  ASSERT_FALSE(documents->Creer(prof, "plan.pdf", "C:\\Cours\\plan.pdf", &flux, contenus[0], document));
  const std::string dossier = DossierDocuments() + "/" + std::to_string(Lu(prof).ident);
  EXPECT_EQ(LireFichier(dossier + "/plan.pdf"), "pdf");
  // The stored path keeps its "\".
  TypeDocumentJointXi d{};
  ASSERT_TRUE(TDocumentJoint::Lire(document, d));
  EXPECT_EQ(Fichiers()->CheminFichier(d.FichierExterne, false), std::to_string(Lu(prof).ident) + "\\plan.pdf");

  EXPECT_EQ(Refus([&] { documents->AjouterAuProgrammeContenu(document, contenus[0]); }),
            "TResultatBaseCreationImpossible");
  EXPECT_FALSE(documents->AjouterAuProgrammeContenu(document, contenus[1]));

  EXPECT_FALSE(documents->ModifierNom(document, "plan-v2.pdf"));
  EXPECT_FALSE(fs::exists(dossier + "/plan.pdf"));
  EXPECT_EQ(LireFichier(dossier + "/plan-v2.pdf"), "pdf");
  EXPECT_EQ(TDocumentJoint::Nom(document), "plan-v2.pdf");

  TFluxSerialisable relu;
  EXPECT_FALSE(documents->RecupererDocumentJointClient(document, &relu));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(relu.Memory()), size_t(relu.Size())), "pdf");

  TPossede<TArrayOfNumero> tableau = NouveauTableauNumeros();
  tableau->Ajouter(document);
  EXPECT_FALSE(documents->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
  EXPECT_EQ(Table("DOJ")->NombreArticles(), 0u);
  EXPECT_EQ(Table("RDJ")->NombreArticles(), 0u);
  EXPECT_FALSE(fs::exists(dossier + "/plan-v2.pdf"));
}

// The resource service's teacher steps go through the teacher and document
// services: a new teacher gets its quotas, a deleted one loses its quotas and
// its documents with their files. A weekly quota refused after the quota
// article was made on the way leaves none behind.
TEST_F(Professeurs, TeacherStepsOfTheResourceServiceAndTheirRollback) {
  CompleterPortsRessourceProfesseur();
  CompleterPortsDocumentsJoints();
  uint32_t n = 0;
  ASSERT_FALSE(service->Creer("DUR", "DURAND", "Ana", n));
  EXPECT_NE(NumeroQuotitesProfesseur(n), 0u);

  EXPECT_FALSE(service->EnleverQuotites(n));
  EXPECT_EQ(Refus([&] { service->EnleverQuotites(n); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(Refus([&] { service->ModifierQuotiteHebdomadaire(n, 50000001, DomainePlein); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(NumeroQuotitesProfesseur(n), 0u);
  EXPECT_FALSE(service->ModifierQuotiteHebdomadaire(n, 1500, TypeDomaineHebdomadaire::Plage(1, 10)));
  EXPECT_EQ(Quotites(n).Quotites.Lire(10), 1500);
  EXPECT_EQ(Quotites(n).Quotites.Lire(11), 0);

  TFluxSerialisable flux(std::string_view("pdf"));
  uint32_t document = 0;
  ASSERT_FALSE(documents->Creer(n, "plan.pdf", "plan.pdf", &flux, 0, document));
  const std::string fichier = DossierDocuments() + "/" + std::to_string(Lu(n).ident) + "/plan.pdf";
  ASSERT_TRUE(fs::exists(fichier));
  ASSERT_FALSE(service->Supprimer(n));
  EXPECT_EQ(Table("DOJ")->NombreArticles(), 0u);
  EXPECT_EQ(Table("QUOTITEPROF")->NombreArticles(), 0u);
  EXPECT_FALSE(fs::exists(fichier));
}

// ---- Preferred diplomas ----------------------------------------------------------------------------

// Classes, TD groups and options, one link per pair, removed per teacher, per
// diploma, and with either resource when it is deleted.
TEST_F(Professeurs, PreferredDiplomas) {
  CompleterPortsRessourceProfesseur();
  const uint32_t autre = Creer(G::Professeur, "MARTIN");
  const uint32_t bts = Creer(G::Classe, "BTS");
  const uint32_t latin = Creer(G::Option, "Latin", "", "", Partition(bts, "Langues"));
  const uint32_t seconde = Creer(G::Classe, "Seconde");
  const uint32_t salle = Creer(G::Salle, "B12");
  TNetXi* liens = Table("RELPROFDIPLOME");
  const auto diplomes = [](uint32_t professeur) {
    TCardinalDynArray v;
    TRelationProfesseurDiplome::DiplomesDuProfesseur(professeur, v);
    return v;
  };
  const auto professeurs = [](uint32_t diplome) {
    TCardinalDynArray v;
    TRelationProfesseurDiplome::ProfesseursDuDiplome(diplome, v);
    return v;
  };

  // The same pair twice leaves one link.
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_FALSE(service->AjouterDiplomePreferentielTableau({prof, autre}, latin, OOT_AnnulerSiErreur));
    EXPECT_FALSE(service->AjouterDiplomePreferentielTableau({prof}, seconde, OOT_AnnulerSiErreur));
    EXPECT_FALSE(service->AjouterDiplomePreferentielTableau({prof}, bts, OOT_AnnulerSiErreur));
  }
  EXPECT_EQ(liens->NombreArticles(), 4u);
  EXPECT_EQ(diplomes(prof), (TCardinalDynArray{bts, latin, seconde}));
  EXPECT_EQ(professeurs(latin), (TCardinalDynArray{prof, autre}));
  EXPECT_NE(TRelationProfesseurDiplome::ChercherRelation(autre, latin), 0u);
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(autre, bts), 0u);

  // A room is neither a diploma nor a teacher; going on past a refusal keeps
  // the teachers that pass.
  EXPECT_EQ(Refus([&] { service->AjouterDiplomePreferentielTableau({prof}, salle, OOT_AnnulerSiErreur); }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_TRUE(service->AjouterDiplomePreferentielTableau({salle, autre}, bts, OOT_ContinuerSiErreur));
  EXPECT_EQ(diplomes(autre), (TCardinalDynArray{bts, latin}));
  EXPECT_EQ(Refus([&] { service->SupprimerDiplomePreferentiel(prof); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(liens->NombreArticles(), 5u);

  // Removed for some teachers; removing a pair that is not linked is no fault.
  EXPECT_FALSE(service->SupprimerDiplomePreferentielTableau({autre}, bts, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->SupprimerDiplomePreferentielTableau({autre}, seconde, OOT_AnnulerSiErreur));
  EXPECT_EQ(diplomes(autre), TCardinalDynArray{latin});
  // Without the right nothing goes.
  DefinirLoginCourant("");
  EXPECT_TRUE(service->SupprimerDiplomePreferentielTableau({prof}, bts, OOT_ContinuerSiErreur));
  DefinirLoginCourant("SPR");
  EXPECT_EQ(diplomes(prof), (TCardinalDynArray{bts, latin, seconde}));

  // Removed for every teacher.
  EXPECT_FALSE(service->SupprimerDiplomePreferentiel(seconde));
  EXPECT_EQ(diplomes(prof), (TCardinalDynArray{bts, latin}));
  // A deleted option leaves every teacher's preferences; a deleted teacher,
  // whose last preference is a class, takes its own links with it.
  ASSERT_FALSE(service->Supprimer(latin));
  EXPECT_TRUE(professeurs(latin).empty());
  EXPECT_EQ(diplomes(prof), TCardinalDynArray{bts});
  ASSERT_FALSE(service->AjouterDiplomePreferentielTableau({autre}, bts, OOT_AnnulerSiErreur));
  ASSERT_FALSE(service->Supprimer(prof));
  EXPECT_EQ(professeurs(bts), TCardinalDynArray{autre});
  EXPECT_EQ(liens->NombreArticles(), 1u);
}

// A teacher with an option among its preferred diplomas can lose it and be
// deleted: the removal takes options as the addition does.
TEST_F(Professeurs, AnOptionPreferredCanBeRemovedAndItsTeacherDeleted) {
  CompleterPortsRessourceProfesseur();
  const uint32_t latin = Creer(G::Option, "Latin", "", "", Partition(Creer(G::Classe, "BTS"), "Langues"));
  ASSERT_FALSE(service->AjouterDiplomePreferentielTableau({prof}, latin, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->SupprimerDiplomePreferentielTableau({prof}, latin, OOT_AnnulerSiErreur));
  EXPECT_EQ(Table("RELPROFDIPLOME")->NombreArticles(), 0u);
  ASSERT_FALSE(service->AjouterDiplomePreferentielTableau({prof}, latin, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->Supprimer(prof));
  EXPECT_EQ(Table("RELPROFDIPLOME")->NombreArticles(), 0u);
}

}  // namespace
}  // namespace vt
