// The course service through its contract: creation and its checks, the
// relations, the property changes of arrays of courses, the deletion of whole
// courses, and the rights at each entry point.

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/ressources/VisibiliteCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "services/impl/ServiceCours.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {
namespace {

// The courses whose filter flag the course hook is asked to work out, in
// order, while it lives; the hook put back after.
struct TFiltresCalcules {
  std::vector<uint32_t> cours;
  std::function<void(TNetCours&, uint32_t)> ancien = CrochetsCours().ActualiserFiltre;
  TFiltresCalcules() {
    CrochetsCours().ActualiserFiltre = [this](TNetCours&, uint32_t n) { cours.push_back(n); };
  }
  ~TFiltresCalcules() { CrochetsCours().ActualiserFiltre = std::move(ancien); }
};

TEST_F(ServiceCours, CreationEtEnregistrementInitial) {
  uint32_t n = 0;
  EXPECT_FALSE(CreerCours(n));
  ASSERT_NE(n, 0u);
  const TypeCoursXi c = LireCours(n);
  EXPECT_EQ(Parente(c), TypeParenteCours::CoursSimple);
  EXPECT_EQ(Etat(c), TypeEtatCours::APoser);
  EXPECT_EQ(c.domaineCours.semaines.Semaines(), Sem(1, 10));
  EXPECT_EQ(c.domainePotentiel.semaines.Semaines(), Sem(1, 20));
  EXPECT_EQ(Valeur(c.coursMobile), 1);
  EXPECT_EQ(Valeur(c.fractionnement), uint8_t(TypeFractionnement::SansSuperposition));
  EXPECT_EQ(Valeur(c.place), Cours()->NombrePlaces());
  EXPECT_EQ(Valeur(c.secondePlace), Cours()->NombrePlaces());
  EXPECT_EQ(Valeur(c.duree), 2u);
  EXPECT_EQ(Valeur(c.nombreSemaines), 10u);
  EXPECT_EQ(Valeur(c.matiere), matiere);
  EXPECT_EQ(Valeur(c.site), 0u);
  EXPECT_EQ(Valeur(c.protection), uint8_t(TypeProtectionAcces::AccesLibre));
  EXPECT_EQ(c.proprietaire.EnChaine(), "SPR");
  EXPECT_EQ(Valeur(c.extraction), 1);
  EXPECT_EQ(Valeur(c.filtre), 1);

  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(n, relations);
  ASSERT_EQ(relations.size(), 2u);
  std::map<uint32_t, uint64_t> semaines;
  for (uint32_t r : relations) {
    TypeRelationCoursXi x;
    ASSERT_TRUE(TRelationCours::Lire(r, x));
    semaines[x.ressource] = x.semaines;
  }
  EXPECT_EQ(semaines[prof], Sem(1, 10));
  EXPECT_EQ(semaines[salle], Sem(3, 4));

  // Not variable: not fractionable whatever the cumulation; cumulable: superposable.
  uint32_t m = 0;
  ASSERT_FALSE(service->Creer(matiere, 1, {prof}, {Dom(1, 1)}, false, Dom(1, 1), Dom(1, 1), 1, false, true, m));
  EXPECT_EQ(Valeur(LireCours(m).fractionnement), uint8_t(TypeFractionnement::NonFractionnable));
  ASSERT_FALSE(service->Creer(matiere, 1, {prof}, {Dom(1, 1)}, true, Dom(1, 1), Dom(1, 1), 1, false, true, m));
  EXPECT_EQ(Valeur(LireCours(m).fractionnement), uint8_t(TypeFractionnement::Superposable));
}

// A new course is stamped, and its visible mark worked out, once after all
// its relations rather than after each: only the last one's would stay.
TEST_F(ServiceCours, UnNouveauCoursEstMarqueUneFoisApresSesRelations) {
  const uint64_t avant = ActualisationsVisibilite().Nombre;
  uint32_t n = 0;
  ASSERT_FALSE(CreerCours(n));
  EXPECT_EQ(ActualisationsVisibilite().Nombre - avant, 1u);
  EXPECT_EQ(uint32_t(LireCours(n).derniereModif), uint32_t(OU_Creation));
  // A relation added later stamps its course at once, as before.
  uint32_t relation = 0;
  ASSERT_FALSE(service->CreerRelationCours(n, Creer(G::Classe, "6A"), Dom(1, 10), false, relation));
  EXPECT_EQ(ActualisationsVisibilite().Nombre - avant, 2u);
  EXPECT_EQ(uint32_t(LireCours(n).derniereModif), uint32_t(OU_ModificationPeriode));
}

// The filter flag of a new course is worked out once: by the stamp after
// its relations, or after the creation when no relation was made.
TEST_F(ServiceCours, LeFiltreDUnNouveauCoursEstCalculeUneFois) {
  TFiltresCalcules filtres;
  std::vector<uint32_t>& calcules = filtres.cours;
  uint32_t n = 0;
  ASSERT_FALSE(CreerCours(n));
  EXPECT_EQ(calcules, std::vector<uint32_t>{n});
  // Fixed on weeks 1-2, the teacher's weeks 5-6 make no relation.
  calcules.clear();
  uint32_t m = 0;
  ASSERT_FALSE(service->Creer(matiere, 1, {prof}, {Dom(5, 6)}, false, Dom(1, 2), Dom(1, 2), 2, false, false, m));
  EXPECT_EQ(NombreRelations(), 2u);
  EXPECT_EQ(calcules, std::vector<uint32_t>{m});
  // A creation refused leaves the next one's flag worked out.
  calcules.clear();
  uint32_t refuse = 0;
  EXPECT_THROW(service->Creer(matiere, 1, {prof, 999}, {Dom(1, 2), Dom(1, 2)}, false, Dom(1, 2), Dom(1, 2), 2, false,
                              false, refuse),
               EResultat);
  calcules.clear();
  ASSERT_FALSE(service->Creer(matiere, 1, {prof}, {Dom(5, 6)}, false, Dom(1, 2), Dom(1, 2), 2, false, false, m));
  EXPECT_EQ(calcules, std::vector<uint32_t>{m});
}

// A placement's rewrite of a course keeps its filter flag when it changes
// only what a placement changes; any other change, the flag's own included,
// has the flag worked out again, and the next write is not kept.
TEST_F(ServiceCours, UneReecriturePlacementGardeLeFiltreDuCours) {
  uint32_t n = 0;
  ASSERT_FALSE(CreerCours(n));
  TFiltresCalcules filtres;
  std::vector<uint32_t>& calcules = filtres.cours;
  struct Cas {
    const char* quoi;
    void (*changer)(TypeCoursXi&);
    bool calcule;
  };
  const Cas cas[] = {
      {"placed: state, weeks, place, period, work bytes", [](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         c.domaineCours.semaines = Dom(1, 2);
         c.place = 3;
         c.periode = 0;
         c.travail[0] = 7;
         c.drapeauxTravail = 1;
       }, false},
      {"rewritten unchanged", [](TypeCoursXi&) {}, false},
      {"subject", [](TypeCoursXi& c) { c.matiere = 0; }, true},
      {"kin", [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); }, true},
      {"its own flag", [](TypeCoursXi& c) { c.filtre = 0; }, true},
      {"weighting", [](TypeCoursXi& c) { c.ponderation = 0; }, true},
      {"potential weeks", [](TypeCoursXi& c) { c.domainePotentiel.semaines = Dom(1, 2); }, true},
  };
  for (const Cas& k : cas) {
    const TypeCoursXi avant = LireCours(n);
    TypeCoursXi c = avant;
    k.changer(c);
    calcules.clear();
    ASSERT_FALSE(Cours()->ModifierPlacement(n, c)) << k.quoi;
    EXPECT_EQ(calcules, k.calcule ? std::vector<uint32_t>{n} : std::vector<uint32_t>{}) << k.quoi;
    EXPECT_EQ(Valeur(LireCours(n).place), Valeur(c.place)) << k.quoi;
    ASSERT_FALSE(Cours()->ModifierPlacement(n, avant)) << k.quoi;
  }
  calcules.clear();
  TypeCoursXi c = LireCours(n);
  c.place = 5;
  ASSERT_FALSE(Cours()->ModifierPlacement(n, c));
  ASSERT_FALSE(Cours()->ModifierArticle(n, &c));
  EXPECT_EQ(calcules, std::vector<uint32_t>{n});
}

TEST_F(ServiceCours, CreationRefuseeNeLaisseRien) {
  struct Cas {
    const char* pourquoi;
    uint32_t matiere;
    TCardinalDynArray ressources;
    TDomaineDynArray domaines;
    bool anomalie;
  };
  const Cas cas[] = {
      {"no resource", 1, {}, {}, false},
      {"fewer week sets than resources", 1, {1, 2}, {Dom(1, 2)}, false},
      {"subject 0", 0, {1}, {Dom(1, 2)}, false},
      {"unknown subject", 999, {1}, {Dom(1, 2)}, false},
      {"unknown second resource: the course and first relation rolled back", 1, {1, 999}, {Dom(1, 2), Dom(1, 2)},
       false},
      {"the new course fails its check", 1, {1, 2}, {Dom(1, 2), Dom(1, 2)}, true},
      {"a teacher given twice: the course and first relation rolled back", 1, {1, 2, 1},
       {Dom(1, 2), Dom(1, 2), Dom(1, 2)}, false},
  };
  for (const Cas& k : cas) {
    TPortsServiceCours ports;
    ports.VerifierCoursNumero = [&](uint32_t) { return !k.anomalie; };
    InstallerPortsServiceCours(ports);
    TCardinalDynArray ressources;
    for (uint32_t r : k.ressources) ressources.push_back(r == 1 ? prof : r == 2 ? salle : r);
    uint32_t n = 77;
    EXPECT_THROW(service->Creer(k.matiere == 1 ? matiere : k.matiere, 2, ressources, k.domaines, false, Dom(1, 2),
                                Dom(1, 2), 2, false, false, n),
                 EResultat)
        << k.pourquoi;
    EXPECT_EQ(n, 0u) << k.pourquoi;
    EXPECT_EQ(NombreCours(), 0u) << k.pourquoi;
    EXPECT_EQ(NombreRelations(), 0u) << k.pourquoi;
  }
}

TEST_F(ServiceCours, RelationsCreeesModifieesSupprimees) {
  const uint32_t n = NouveauCours();
  const uint32_t autre = Creer(G::Professeur, "MARTIN");
  uint32_t relation = 0;
  EXPECT_FALSE(service->CreerRelationCours(n, autre, Dom(5, 6), true, relation));
  TypeRelationCoursXi r;
  ASSERT_TRUE(TRelationCours::Lire(relation, r));
  EXPECT_EQ(Valeur(r.cours), n);
  EXPECT_EQ(Valeur(r.genre), G::Professeur);
  EXPECT_EQ(Valeur(r.semaines), Sem(5, 6));
  EXPECT_FALSE(service->ModifierRelationCours(relation, Dom(7, 9)));
  ASSERT_TRUE(TRelationCours::Lire(relation, r));
  EXPECT_EQ(Valeur(r.semaines), Sem(7, 9));

  // A protected resource is refused when asked, accepted when not.
  TPortsServiceCours ports;
  ports.RessourceProtegee = [&](uint32_t ressource, uint64_t) { return ressource == autre; };
  InstallerPortsServiceCours(ports);
  const uint32_t troisieme = Creer(G::Professeur, "DURAND");
  uint32_t refusee = 5;
  EXPECT_THROW(service->CreerRelationCours(n, autre, Dom(1, 1), true, refusee), EResultat);
  EXPECT_EQ(refusee, 5u);
  // A resource that is not a room group takes part once.
  EXPECT_THROW(service->CreerRelationCours(n, autre, Dom(1, 1), false, refusee), EResultat);
  EXPECT_FALSE(service->CreerRelationCours(n, troisieme, Dom(1, 1), false, refusee));
  EXPECT_NE(refusee, 5u);
  // Weeks outside the course's: nothing created, the number left as it was.
  uint32_t rien = 5;
  EXPECT_FALSE(service->CreerRelationCours(n, Creer(G::Classe, "6A"), Dom(30, 31), false, rien));
  EXPECT_EQ(rien, 5u);
  EXPECT_EQ(NombreRelations(), 4u);

  EXPECT_FALSE(service->SupprimerRelationCoursCoursEtRessource(n, autre));
  EXPECT_EQ(NombreRelations(), 3u);
  TCardinalDynArray restantes;
  TRelationCours::RelationsDuCours(n, restantes);
  EXPECT_FALSE(service->SupprimerRelationCours(restantes[0], false));
  EXPECT_EQ(NombreRelations(), 2u);
  // No week left: the relation goes.
  restantes.clear();
  TRelationCours::RelationsDuCours(n, restantes);
  EXPECT_FALSE(service->ModifierRelationCours(restantes[0], TD{}));
  EXPECT_EQ(NombreRelations(), 1u);
  EXPECT_THROW(service->CreerRelationCours(999, autre, Dom(1, 1), false, refusee), EResultat);
}

TEST_F(ServiceCours, ProprietesDUnTableauEtRetour) {
  const uint32_t a = NouveauCours(), b = NouveauCours();
  EXPECT_FALSE(service->ModifierEffectifTableau({a, b}, 28, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->ModifierRespecterPausesTableau({a, b}, true, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->ModifierProprietesPlacementTableau({a}, false, TypeMobiliteCours(0), OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(a).effectif), 28u);
  EXPECT_EQ(Valeur(LireCours(b).respecterPauses), 1);
  EXPECT_EQ(Valeur(LireCours(a).fractionnement), uint8_t(TypeFractionnement::NonFractionnable));
  EXPECT_EQ(Valeur(LireCours(a).coursMobile), 0);
  EXPECT_FALSE(service->ModifierRespecterPausesTableau({a, b}, false, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->ModifierProprietesPlacementTableau({a}, true, TypeMobiliteCours(1), OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(a).respecterPauses), 0);
  EXPECT_EQ(Valeur(LireCours(a).fractionnement), uint8_t(TypeFractionnement::SansSuperposition));

  // A missing course in the array: the array stops there, what was done
  // before stays; or the others go on.
  EXPECT_THROW(service->ModifierEffectifTableau({a, 999, b}, 5, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Valeur(LireCours(a).effectif), 5u);
  EXPECT_EQ(Valeur(LireCours(b).effectif), 28u);
  IPtr<IResultat> r = service->ModifierEffectifTableau({a, 999, b}, 6, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r.Query<IResultatOperationTableau>()->NombreSucces(), 2);
  EXPECT_EQ(Valeur(LireCours(a).effectif), 6u);
  EXPECT_EQ(Valeur(LireCours(b).effectif), 6u);
}

TEST_F(ServiceCours, ProprietesDUneFamille) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, Dom(1, 4), 0, dans, hors));
  // The size of a son is its father's too; the father's reaches its sons.
  ASSERT_FALSE(service->ModifierEffectifTableau({dans}, 12, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(c).effectif), 12u);
  EXPECT_EQ(Valeur(LireCours(hors).effectif), 0u);
  ASSERT_FALSE(service->ModifierEffectifTableau({c}, 30, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(hors).effectif), 30u);
  // An export status given to a son alone changes nothing; breaks are refused for a son.
  ASSERT_FALSE(service->ModifierStatusExportVerdaneTableau({dans}, TypeStatusExportationVerdane(1), OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(dans).statusExportationVerdane), 0);
  ASSERT_FALSE(service->ModifierStatusExportVerdaneTableau({c}, TypeStatusExportationVerdane(1), OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(dans).statusExportationVerdane), 1);
  EXPECT_THROW(service->ModifierRespecterPausesTableau({dans}, true, OOT_AnnulerSiErreur), EResultat);
  ASSERT_FALSE(service->ModifierRespecterPausesTableau({c}, true, OOT_AnnulerSiErreur));
  for (uint32_t n : {c, dans, hors}) EXPECT_EQ(Valeur(LireCours(n).respecterPauses), 1);
}

TEST_F(ServiceCours, SuppressionDeCoursEntiers) {
  const uint32_t a = NouveauCours(), b = NouveauCours(), c = NouveauCours();
  EXPECT_FALSE(service->SupprimerTableau({a}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 2u);
  EXPECT_EQ(NombreRelations(), 4u);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(a, relations);
  EXPECT_TRUE(relations.empty());

  // A placed course keeps its locked week and what it teaches there; the other courses go.
  TypeCoursXi x = LireCours(b);
  x.etat = uint8_t(TypeEtatCours::Pose);
  x.place = 3;
  ASSERT_FALSE(Cours()->ModifierArticle(b, &x));
  PortsParametresUtilisateur().SemainesVerrouillees = [] { return Dom(2, 2); };
  EXPECT_FALSE(service->SupprimerTableau({b, c}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 1u);
  x = LireCours(b);
  EXPECT_EQ(x.domaineCours.semaines.Semaines(), Sem(2, 2));
  EXPECT_EQ(Valeur(x.nombreSemaines), 1u);
  TCardinalDynArray restantes;
  TRelationCours::RelationsDuCours(b, restantes);
  ASSERT_EQ(restantes.size(), 1u);
  TypeRelationCoursXi r;
  ASSERT_TRUE(TRelationCours::Lire(restantes[0], r));
  EXPECT_EQ(Valeur(r.ressource), prof);
  EXPECT_EQ(Valeur(r.semaines), Sem(2, 2));
}

// The right to change courses is what the base asks of a deletion: a planner
// of the modification group whose group may not delete courses deletes, in
// the service, a course that is not his as well as one of his own (the
// course list decides which of them he may ask to delete).
TEST_F(ServiceCours, LeDroitDeModifierLesCoursSuffitAUneSuppression) {
  const uint32_t autre = NouveauCours();
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeModification()));
  const uint32_t groupe = XiGroupesUtilisateurs->Numero;
  ASSERT_TRUE(AjouterUtilisateur("MARTIN"));
  ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, groupe, NumeroProfilCourant()));
  DefinirLoginCourant("MARTIN");
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeModification()));
  TypeAutorisations a = AutorisationsGroupeCourant();
  a[31] = false;
  ASSERT_TRUE(EnregistrerAutorisationsGroupe(a));
  ASSERT_TRUE(DroitModifierCours());
  ASSERT_FALSE(DroitSupprimerCours());
  const uint32_t sien = NouveauCours();
  ASSERT_EQ(LireCours(sien).proprietaire.EnChaine(), "MARTIN");

  EXPECT_FALSE(service->SupprimerTableau({autre, sien}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 0u);
}

TEST_F(ServiceCours, SansLeDroitRienNEstEcrit) {
  const uint32_t n = NouveauCours();
  const uint32_t cours = NombreCours(), relations = NombreRelations();
  TCardinalDynArray relationsCopie;
  DefinirLoginCourant("");
  uint32_t cree = 0;
  EXPECT_THROW(CreerCours(cree), EResultat);
  EXPECT_THROW(service->CreerRelationCours(n, prof, Dom(1, 1), false, cree), EResultat);
  EXPECT_THROW(service->ModifierRelationCours(1, Dom(1, 1)), EResultat);
  EXPECT_THROW(service->SupprimerRelationCours(1, false), EResultat);
  EXPECT_THROW(service->SupprimerRelationCoursCoursEtRessource(n, prof), EResultat);
  EXPECT_THROW(service->ModifierRespecterPausesTableau({n}, true, OOT_ContinuerSiErreur), EResultat);
  EXPECT_THROW(service->ModifierEffectifTableau({n}, 3, OOT_ContinuerSiErreur), EResultat);
  EXPECT_THROW(service->SupprimerTableau({n}, Dom(1, 52), {}, OOT_ContinuerSiErreur), EResultat);
  EXPECT_THROW(service->ModifierProtection(n, TypeProtectionAcces(1), "X"), EResultat);
  EXPECT_THROW(service->CompacterTableau({n}, relationsCopie, OOT_ContinuerSiErreur), EResultat);
  uint32_t d = 0, h = 0;
  EXPECT_THROW(service->Fractionner(n, Dom(1, 2), 0, d, h), EResultat);
  auto rmi = TypeResultatModificationDisponibilite::RMI_OK;
  EXPECT_THROW(service->AjouterUneDisponibilite(n, TypeGenreDisponibilite::GRDisponibilite, Dom(1, 52), 0, 0, 0, 1,
                                                rmi),
               EResultat);
  EXPECT_EQ(rmi, TypeResultatModificationDisponibilite::RMI_Erreur);
  EXPECT_THROW(service->CreerProtection(n, TypeGenreAdministre::Grp, "PROFS"), EResultat);
  EXPECT_THROW(service->SupprimerProtections(n), EResultat);
  EXPECT_THROW(service->ModifierMatiere(n, matiere, Dom(1, 52), cree), EResultat);
  EXPECT_THROW(service->ModifierMatiereTableauPere({n}, matiere, OOT_AnnulerSiErreur), EResultat);
  EXPECT_THROW(service->ModifierDureeTableau({n}, 3, false, false, Dom(1, 52), relationsCopie, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_THROW(service->ModifierMemoTableau({n}, "x", Dom(1, 52), relationsCopie, OOT_AnnulerSiErreur), EResultat);
  EXPECT_THROW(service->DupliquerTableau({n}, Dom(1, 52), relationsCopie, OOT_AnnulerSiErreur), EResultat);
  EXPECT_THROW(service->AjouterGroupeDeSalles(n, salle, Dom(1, 2)), EResultat);
  EXPECT_THROW(service->AjouterDisponibilite(n, 0, 3, Dom(1, 52), TypeGenreDisponibilite::GRVoeu), EResultat);
  EXPECT_THROW(service->EnleverDisponibilite(n, 0, 3, Dom(1, 52), TypeGenreDisponibilite::GRVoeu), EResultat);
  EXPECT_THROW(service->SupprimerDisponibilitesDuGenre(n, TypeGenreDisponibilite::GRVoeu), EResultat);
  EXPECT_THROW(service->MAJRelationsCoursPourPereNumero(n), EResultat);
  EXPECT_THROW(service->AjouterRessourceNumero(n, salle, Dom(1, 2), false), EResultat);
  EXPECT_THROW(service->ModifierPlaceSurDomaine(n, cree, 1, TypeEtatCours::Pose, Dom(1, 52), false, false, false, {},
                                                Dom(1, 52)),
               EResultat);
  EXPECT_THROW(service->VerrouillerTableau({n}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Table("DISPONIBILITECOURS")->NombreArticles(), 0u);
  EXPECT_EQ(Table("PROTECTIONCOURS")->NombreArticles(), 0u);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(NombreRelations(), relations);
  EXPECT_EQ(Valeur(LireCours(n).effectif), 0u);
  EXPECT_EQ(Valeur(LireCours(n).respecterPauses), 0);
}

}  // namespace
}  // namespace vt::essai
