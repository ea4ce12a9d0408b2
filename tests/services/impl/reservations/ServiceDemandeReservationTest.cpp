#include "services/impl/ImplServiceVT_DemandeReservation.h"

#include <gtest/gtest.h>

#include "base/parametres/EnregistrementParametres.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionCours.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "domain/ParametresTemps.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ServiceParametresTemps.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt {
namespace {

using essai::Dom;
using essai::Refus;
using E = TypeEtatDemandeReservation;
using ERD = TypeEtatRessourceDemande;

// The supervisor logged in; a teacher, a room, the course service, the
// subject service and the request service on the base.
class DemandesReservation : public essai::ServiceCours {
 protected:
  void EnregistrerAutresTables() override {
    ServiceCours::EnregistrerAutresTables();
    EnregistrerParametresTemps();
    EnregistrerTablesFamillesEtEleves();
    EnregistrerTablesDemandesReservation();
    EnregistrerTableDemandeReservationFamille();
    EnregistrerTableDemandeReservationRessource();
    EnregistrerServiceDemandeReservation();
  }
  void SetUp() override {
    ServiceCours::SetUp();
    Nouveau<TServiceMatiere>(base_->ListeProxiesServices(), base_.get());
    Nouveau<TServiceDemandeReservation>(base_->ListeProxiesServices(), base_.get());
    demandes = ServiceDemandeReservationDeListe(base_->ListeProxiesServices());
    ASSERT_TRUE(demandes);
  }
  void TearDown() override {
    demandes = nullptr;
    InstallerPortsParametresTemps({});
    InstallerPortAccesCours({});
    ServiceCours::TearDown();
    XiDemandeReservation = XiDemandeReservationDestinataire = XiDemandeReservationRessource = nullptr;
    XiDemandeReservationFamille = nullptr;
  }

  // A request of the teacher for the room, weeks 3 to 4, placed at place 0.
  uint32_t Demander(uint32_t& cours, TCardinalDynArray ressources = {}) {
    if (ressources.empty()) ressources = {prof, salle};
    uint32_t demande = 0;
    EXPECT_EQ(Refus([&] {
                demandes->Creer(prof, 2, Dom(3, 4), 0, 0, 0, 12, 25, TypeEtatLorsDemande::eld_Libre, ressources, {salle},
                                {}, cours, demande);
              }),
              "");
    return demande;
  }
  uint32_t Demander() {
    uint32_t cours = 0;
    return Demander(cours);
  }
  static TypeDemandeReservationXi Lire(uint32_t demande) {
    TypeDemandeReservationXi d{};
    EXPECT_TRUE(LireDemandeReservation(demande, d));
    return d;
  }
  static E Etat(uint32_t demande) { return E(Lire(demande).EtatDemande); }
  IPtr<IResultat> Changer(const TCardinalDynArray& liste, E etat, TypeOptionOperationTableau option = OOT_AnnulerSiErreur,
                          const std::string& login = "") {
    return demandes->ModifierEtatDemandeTableau(liste, etat, login, option);
  }
  // The refusal class of one request's change ("" when it passed).
  std::string RefusChangement(uint32_t demande, E etat, const std::string& login = "") {
    IPtr<IResultat> r;
    const std::string leve = Refus([&] { r = Changer({demande}, etat, OOT_ContinuerSiErreur, login); });
    if (!leve.empty() || !r) return leve;
    return r->NombreResultats() ? std::string(ObjetInterface(r->Resultats()[0].get())->ClassName()) : "";
  }
  static std::string Hexa(const std::string& login) { return LoginCrypteVersHexadecimal(LoginCrypteDeChaine(login)); }
  // The room copied into the request's course.
  void CopierSalle(uint32_t demande) { ASSERT_FALSE(demandes->CopierSallesDemandeReservationDansCoursAssocie({demande}, OOT_AnnulerSiErreur)); }

  static TCardinalDynArray Ressources(uint32_t demande, TypeEnsembleEtatsRessourceDemande etats) {
    TCardinalDynArray v;
    TDemandeReservationRessource::ListerRessourcesDemande(demande, TousGenresRessource, etats, v);
    return v;
  }
  static TCardinalDynArray Lignes(uint32_t demande) {
    TCardinalDynArray v;
    TDemandeReservationRessource::LignesDeLaDemande(demande, v);
    return v;
  }

  IPtr<IServiceDemandeReservation> demandes;
};

// Made with its resources and recipients, then its course, handed to the
// supervisor and protected for the recipients.
TEST_F(DemandesReservation, ARequestComesWithItsCourse) {
  uint32_t cours = 0;
  const uint32_t demande = Demander(cours);
  ASSERT_NE(demande, 0u);
  ASSERT_NE(cours, 0u);
  const TypeDemandeReservationXi d = Lire(demande);
  EXPECT_EQ(+d.Cours, cours);
  EXPECT_EQ(Etat(demande), E::tdrDemandeAttente);
  EXPECT_EQ(DemandeDuCours(cours), demande);
  EXPECT_TRUE(TCours::AReservationSalle(cours));
  EXPECT_EQ(Ressources(demande, {ERD::erd_InitialLibre}), TCardinalDynArray{prof});
  EXPECT_EQ(Ressources(demande, {ERD::erd_InitialProblemes}), TCardinalDynArray{salle});

  // The course holds the teacher only, imposed at the place, on the weeks.
  const TypeCoursXi c = LireCours(cours);
  EXPECT_EQ(+c.etat, uint8_t(TypeEtatCours::Impose));
  EXPECT_EQ(+c.place, 25u);
  EXPECT_EQ(+c.effectif, 12u);
  EXPECT_EQ(c.domaineCours.semaines.Semaines(), Dom(3, 4).Semaines());
  TypeMatiereXi m{};
  ASSERT_TRUE(XiLireDans(XiMatiere, c.matiere, &m));
  EXPECT_EQ(m.Libelle.Texte(), TexteReservationSalles());
  EXPECT_EQ(+c.protection, uint8_t(TypeProtectionAcces::AccesProtege));
  EXPECT_EQ(c.proprietaire.EnChaine(), "SPR");
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  ASSERT_EQ(relations.size(), 1u);
  const size_t destinataires = ListerDestinatairesDeLaDemande(demande, 0b11).size();
  ASSERT_GT(destinataires, 0u);
  EXPECT_EQ(ProtectionsDuCours(cours).size(), destinataires);

  // A second request reuses the reservation subject.
  uint32_t autre = 0;
  Demander(autre);
  EXPECT_EQ(+LireCours(autre).matiere, c.matiere);
  // Its course cannot be made again while it has one.
  TCardinalDynArray crees;
  IPtr<IResultat> r = demandes->CreerCoursTableau({demande}, crees, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r && r->EstErreur());
  EXPECT_TRUE(crees.empty());
}

// A requester who administers nothing and is no recipient still gets the
// course, granted to the recipients before it is handed to the supervisor.
TEST_F(DemandesReservation, AnOrdinaryUsersRequestGetsItsCourse) {
  Demander();  // the reservation subject exists
  AjouterUtilisateur("DUPONT");
  DefinirLoginCourant("DUPONT");
  ASSERT_FALSE(UtilisateurCourantEstAdministrateur());
  uint32_t cours = 0;
  const uint32_t demande = Demander(cours);
  ASSERT_NE(cours, 0u);
  EXPECT_EQ(+Lire(demande).Cours, cours);
  EXPECT_EQ(LireCours(cours).proprietaire.EnChaine(), "SPR");
  EXPECT_EQ(ProtectionsDuCours(cours).size(), ListerDestinatairesDeLaDemande(demande, 0b11).size());
  EXPECT_FALSE(PeutRepondre(demande, LireLoginCourant()));
}

// Every change of state, including to the same one, with the course it
// creates or removes.
TEST_F(DemandesReservation, EveryStateChange) {
  uint32_t coursValidee = 0, coursAnnulee = 0, coursRefusee = 0;
  const uint32_t validee = Demander(coursValidee), annulee = Demander(coursAnnulee), refusee = Demander(coursRefusee);

  EXPECT_EQ(RefusChangement(validee, E::tdrDemandeAttente), "TResultatBaseContexteIncorrect");
  // No room in the course yet: refused, nothing changed.
  EXPECT_EQ(RefusChangement(validee, E::tdrDemandeValidee), "TResultatBaseAnnulationTraitementAvecErreur");
  EXPECT_EQ(+Lire(validee).Cours, coursValidee);
  EXPECT_EQ(Etat(validee), E::tdrDemandeAttente);
  EXPECT_TRUE(Ressources(validee, EtatsRessourcesAffectees).empty());

  CopierSalle(validee);
  ASSERT_EQ(RefusChangement(validee, E::tdrDemandeValidee), "");
  TypeDemandeReservationXi d = Lire(validee);
  EXPECT_EQ(+d.Cours, 0u);
  EXPECT_NE(+d.DateReponse, 0.0);
  EXPECT_EQ(LoginCrypteVersChaine(d.UtilisateurReponse), "SPR");
  EXPECT_EQ(Ressources(validee, EtatsRessourcesAffectees), TCardinalDynArray{salle});
  // The course stays, its own now, no longer the request's.
  ASSERT_TRUE(Cours()->ArticleExiste(coursValidee));
  EXPECT_EQ(DemandeDuCours(coursValidee), 0u);

  ASSERT_EQ(RefusChangement(annulee, E::tdrDemandeAnnulee), "");
  EXPECT_FALSE(Cours()->ArticleExiste(coursAnnulee));
  EXPECT_EQ(+Lire(annulee).Cours, 0u);
  EXPECT_TRUE(LoginCrypteEstVide(Lire(annulee).UtilisateurReponse));

  ASSERT_EQ(RefusChangement(refusee, E::tdrDemandeRefusee), "");
  EXPECT_FALSE(Cours()->ArticleExiste(coursRefusee));
  EXPECT_EQ(LoginCrypteVersChaine(Lire(refusee).UtilisateurReponse), "SPR");

  // Answered for good: the same state is a cancellation without error, any
  // other refused.
  const struct {
    uint32_t demande;
    E etat;
    const char* refus;
  } ensuite[] = {
      {validee, E::tdrDemandeValidee, "TResultatBaseAnnulationTraitementSansErreur"},
      {validee, E::tdrDemandeRefusee, "TResultatBaseAnnulationTraitementAvecErreur"},
      {validee, E::tdrDemandeAnnulee, "TResultatBaseAnnulationTraitementAvecErreur"},
      {annulee, E::tdrDemandeAnnulee, "TResultatBaseAnnulationTraitementSansErreur"},
      {annulee, E::tdrDemandeValidee, "TResultatBaseAnnulationTraitementAvecErreur"},
      {refusee, E::tdrDemandeRefusee, "TResultatBaseAnnulationTraitementSansErreur"},
      {refusee, E::tdrDemandeAnnulee, "TResultatBaseAnnulationTraitementAvecErreur"},
  };
  for (const auto& e : ensuite) {
    EXPECT_EQ(RefusChangement(e.demande, e.etat), e.refus) << e.demande << " " << int(e.etat);
    EXPECT_EQ(+Lire(e.demande).Cours, 0u);
  }
  EXPECT_EQ(Etat(validee), E::tdrDemandeValidee);
  EXPECT_EQ(Etat(annulee), E::tdrDemandeAnnulee);
  EXPECT_EQ(Etat(refusee), E::tdrDemandeRefusee);
  // The same state only cancels: the array answers it without an error,
  // the request among the cancelled.
  IPtr<IResultat> r = Changer({validee}, E::tdrDemandeValidee);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->EstErreur());
  IPtr<IResultatOperationTableau> tableau = r.Query<IResultatOperationTableau>();
  ASSERT_TRUE(tableau);
  EXPECT_TRUE(tableau->NumerosAnnules()->Contient(validee));
}

// The course service's deletion of a course leaves its request without one;
// the request's course can then be made again.
TEST_F(DemandesReservation, ACourseDeletedUnlinksItsRequest) {
  uint32_t cours = 0;
  const uint32_t demande = Demander(cours);
  ASSERT_FALSE(service->SupprimerTableau({cours}, DomainePlein, {}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Cours()->ArticleExiste(cours));
  EXPECT_EQ(+Lire(demande).Cours, 0u);
  TCardinalDynArray crees;
  ASSERT_FALSE(demandes->CreerCoursTableau({demande}, crees, OOT_AnnulerSiErreur));
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(+Lire(demande).Cours, crees[0]);
  EXPECT_EQ(Refus([&] { demandes->SupprimerLienDuCours(9999); }), "TResultatBaseContexteIncorrect");
}

// The answer is the session user's: another login is refused before any
// request changes, whatever the option.
TEST_F(DemandesReservation, TheAnswerIsTheSessionUsers) {
  const uint32_t a = Demander(), b = Demander();
  for (const std::string& autre : {Hexa("DUPONT"), std::string("pas un login"), Hexa("")}) {
    EXPECT_EQ(Refus([&] { Changer({a, b}, E::tdrDemandeRefusee, OOT_ContinuerSiErreur, autre); }),
              "TResultatBaseDroitsInsuffisants")
        << autre;
    EXPECT_EQ(Etat(a), E::tdrDemandeAttente);
    EXPECT_EQ(Etat(b), E::tdrDemandeAttente);
  }
  // His own login, in any case, answers as him.
  EXPECT_FALSE(Changer({a}, E::tdrDemandeRefusee, OOT_AnnulerSiErreur, Hexa("spr")));
  EXPECT_EQ(LoginCrypteVersChaine(Lire(a).UtilisateurReponse), "SPR");
}

// Answering is a recipient's (or an administrator's); deleting an
// administrator's, and a waiting request only when forced.
TEST_F(DemandesReservation, MissingRightsAreRefused) {
  const uint32_t demande = Demander();
  const uint32_t cours = Lire(demande).Cours;
  CopierSalle(demande);
  AjouterUtilisateur("DUPONT");
  DefinirLoginCourant("DUPONT");
  ASSERT_FALSE(UtilisateurCourantEstAdministrateur());
  EXPECT_EQ(RefusChangement(demande, E::tdrDemandeValidee), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Refus([&] { demandes->SupprimerTableau({demande}, true, OOT_AnnulerSiErreur); }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_TRUE(ExisteDemandeReservation(demande));

  // Once a recipient, he answers.
  DefinirLoginCourant("SPR");
  ASSERT_FALSE(demandes->AjouterDemandeReservationDestinatairesTableau({demande}, {"DUPONT"}, {}, OOT_AnnulerSiErreur));
  DefinirLoginCourant("DUPONT");
  EXPECT_EQ(RefusChangement(demande, E::tdrDemandeValidee, Hexa("DUPONT")), "");
  EXPECT_EQ(LoginCrypteVersChaine(Lire(demande).UtilisateurReponse), "DUPONT");
  EXPECT_EQ(LireCours(cours).proprietaire.EnChaine(), "DUPONT");

  DefinirLoginCourant("SPR");
  const uint32_t attente = Demander();
  EXPECT_EQ(Refus([&] { demandes->SupprimerTableau({attente}, false, OOT_AnnulerSiErreur); }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_TRUE(ExisteDemandeReservation(attente));
  const uint32_t coursAttente = Lire(attente).Cours;
  ASSERT_FALSE(demandes->SupprimerTableau({demande, attente}, true, OOT_AnnulerSiErreur));
  EXPECT_FALSE(ExisteDemandeReservation(demande));
  EXPECT_FALSE(ExisteDemandeReservation(attente));
  EXPECT_TRUE(Lignes(attente).empty());
  EXPECT_TRUE(ListerDestinatairesDeLaDemande(attente, 0b11).empty());
  EXPECT_TRUE(Cours()->ArticleExiste(coursAttente));
}

// Recipients: added once, removed but never the last, only while waiting;
// the course's grants follow them.
TEST_F(DemandesReservation, RecipientsAndTheCoursesGrants) {
  const uint32_t demande = Demander();
  const uint32_t cours = Lire(demande).Cours;
  const size_t avant = ListerDestinatairesDeLaDemande(demande, 0b11).size();
  for (int fois = 0; fois < 2; ++fois)
    ASSERT_FALSE(demandes->AjouterDemandeReservationDestinatairesTableau({demande}, {"DUPONT", ""}, {"PROFS"},
                                                                         OOT_AnnulerSiErreur));
  EXPECT_EQ(ListerDestinatairesDeLaDemande(demande, 0b11).size(), avant + 2);
  EXPECT_EQ(ProtectionsDuCours(cours).size(), avant + 2);

  ASSERT_FALSE(demandes->SupprimerDemandeReservationDestinatairesTableau({demande}, {"DUPONT"}, {},
                                                                         OOT_AnnulerSiErreur));
  EXPECT_EQ(ProtectionsDuCours(cours).size(), avant + 1);
  // Every one of them at once would leave nobody to answer: refused whole.
  TStringDynArray groupes;
  for (const std::string& nom : ListerNomsDestinataires(demande, 0b01)) groupes.push_back(nom);
  TStringDynArray utilisateurs;
  for (const std::string& nom : ListerNomsDestinataires(demande, 0b10)) utilisateurs.push_back(nom);
  EXPECT_EQ(Refus([&] {
              demandes->SupprimerDemandeReservationDestinatairesTableau({demande}, utilisateurs, groupes,
                                                                        OOT_AnnulerSiErreur);
            }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(ListerDestinatairesDeLaDemande(demande, 0b11).size(), avant + 1);

  ASSERT_FALSE(Changer({demande}, E::tdrDemandeAnnulee));
  EXPECT_TRUE(demandes->AjouterDemandeReservationDestinatairesTableau({demande}, {"MARTIN"}, {}, OOT_ContinuerSiErreur)
                  ->EstErreur());
}

// Locked weeks: a request all of whose weeks are locked is not made, and
// cannot change state.
TEST_F(DemandesReservation, LockedWeeks) {
  const uint32_t demande = Demander();
  TParametresTemps* temps = ParametresTempsDe(base_.get());
  ASSERT_TRUE(temps);
  temps->ModifierDomaineVerrouillage(Dom(1, 4));
  uint32_t cours = 0, autre = 0;
  EXPECT_EQ(Refus([&] {
              demandes->Creer(prof, 2, Dom(3, 4), 0, 0, 0, 0, 0, TypeEtatLorsDemande::eld_Libre, {prof}, {}, {}, cours,
                              autre);
            }),
            "TResultatBaseAnnulationTraitementAvecErreur");
  EXPECT_EQ(autre, 0u);
  EXPECT_EQ(RefusChangement(demande, E::tdrDemandeAnnulee), "TResultatBaseAnnulationTraitementAvecErreur");
  EXPECT_EQ(Etat(demande), E::tdrDemandeAttente);
  temps->ModifierDomaineVerrouillage({});
  // Other refusals of a creation.
  EXPECT_EQ(Refus([&] {
              demandes->Creer(salle, 2, Dom(3, 4), 0, 0, 0, 0, 0, TypeEtatLorsDemande::eld_Libre, {prof}, {}, {},
                              cours, autre);
            }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Refus([&] {
              demandes->Creer(prof, 2, Dom(3, 4), 0, 0, 0, 0, 0, TypeEtatLorsDemande::eld_Libre, {}, {}, {}, cours,
                              autre);
            }),
            "TResultatBaseContexteIncorrect");
}

// The array variants open no transaction: under OOT_AnnulerSiErreur the
// request before a failing one stays changed and the one after is not run;
// under OOT_ContinuerSiErreur both others change.
TEST_F(DemandesReservation, AFailingMiddleRequest) {
  for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
    uint32_t coursPremiere = 0, coursTroisieme = 0;
    const uint32_t premiere = Demander(coursPremiere);
    const uint32_t milieu = Demander();
    const uint32_t troisieme = Demander(coursTroisieme);
    ASSERT_FALSE(Changer({milieu}, E::tdrDemandeRefusee));

    IPtr<IResultat> r;
    const std::string leve = Refus([&] { r = Changer({premiere, milieu, troisieme}, E::tdrDemandeAnnulee, option); });
    EXPECT_EQ(Etat(premiere), E::tdrDemandeAnnulee) << option;
    EXPECT_FALSE(Cours()->ArticleExiste(coursPremiere));
    EXPECT_EQ(Etat(milieu), E::tdrDemandeRefusee);
    if (option == OOT_AnnulerSiErreur) {
      EXPECT_EQ(leve, "TResultatBaseModificationTableauPartielle");
      EXPECT_EQ(Etat(troisieme), E::tdrDemandeAttente);
      EXPECT_TRUE(Cours()->ArticleExiste(coursTroisieme));
    } else {
      EXPECT_EQ(leve, "");
      ASSERT_TRUE(r && r->EstErreur());
      IPtr<IResultatOperationTableau> tableau = r.Query<IResultatOperationTableau>();
      ASSERT_TRUE(tableau);
      EXPECT_EQ(tableau->NombreSucces(), 2);
      ASSERT_EQ(tableau->NumerosEchecs()->GetNombreElements(), 1);
      EXPECT_EQ(Etat(troisieme), E::tdrDemandeAnnulee);
      EXPECT_FALSE(Cours()->ArticleExiste(coursTroisieme));
    }
  }
}

TEST_F(DemandesReservation, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServiceDemandeReservation::IID);
  essai::VerifierTables<IServiceDemandeReservation>(proxy);
  essai::VerifierTablesAttendues({
      {proxy, "Creer", "ANumeroCree", "DEMRESERVATION"},
      {proxy, "Creer", "ANumeroCoursCree", "COURS"},
      {proxy, "Creer", "ANumeroTypologie", "TYPOLOGIECOURS"},
      {proxy, "Creer", "ATableauSousFamille", "SOUSFAMILLE"},
      {proxy, "Creer", "ATableauRessourceProbleme", "RESSOURCE"},
      {proxy, "CreerCoursTableau", "ATableauCoursCrees", "COURS"},
      {proxy, "SupprimerTableau", "ATableauDemandeReservation", "DEMRESERVATION"},
  });
}

}  // namespace
}  // namespace vt
