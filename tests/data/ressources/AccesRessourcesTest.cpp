/*
 * Checks headcounts, walks and searches by kind, the rules for rooms and room groups, use by
 * courses, display marks and the balancing of teaching quotas. Resources and links are made
 * through the fixture, and what other layers would answer comes from ports, sets of functions
 * installed before the call under test. Several functions read or move the current record behind
 * XiRessource, so tests position it first or check that it came back. Installed ports outlive a
 * test unless emptied: the fixture does it on teardown, the headcount test by itself.
 */
#include <gtest/gtest.h>

#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class AccesRessources : public BaseRessources {};

TEST(EffectifRessource, RegleDeLEffectif) {
  struct Cas {
    G genre;
    uint32_t saisi, calcule;
    bool parEleves, saisiGere;
    uint32_t attendu;
  };
  // For a class the computed figure is taken when management by students is on and either
  // saisiGere is on or nothing was entered.
  const Cas cas[] = {
      {G::Classe, 25, 30, false, false, 25},   // management by students off
      {G::Classe, 25, 30, true, false, 25},    // an entered headcount wins
      {G::Classe, 25, 30, true, true, 30},     // both on
      {G::Classe, 0, 30, true, false, 30},     // nothing entered
      {G::Groupe, 25, 30, false, true, 30},    // a group follows its students whatever the management
      {G::Groupe, 0, 30, false, false, 30},
      {G::Salle, 0, 30, true, true, 0},        // rooms and teachers: the entered value
      {G::Professeur, 4, 30, true, true, 4},
  };
  for (const Cas& c : cas) {
    TypePortRessources port;
    port.GestionParEleves = [&c] { return c.parEleves; };
    port.GestionEffectifSaisi = [&c] { return c.saisiGere; };
    InstallerPortRessources(port);
    TypeRessourceXi r{};
    r.genre = c.genre;
    r.effectifSaisi = c.saisi;
    r.effectifCalcule = c.calcule;
    EXPECT_EQ(EffectifDeLaRessource(r), c.attendu) << int(c.genre) << " " << c.parEleves << c.saisiGere;
  }
  InstallerPortRessources({});
}

// Walkers and counts of one kind leave out the default article alone.
TEST_F(AccesRessources, ParcoursEtComptesSansLArticleParDefaut) {
  const uint32_t defaut = NumeroRessourceParDefautDuGenre(G::Professeur);
  ASSERT_NE(defaut, 0u);
  Creer(G::Professeur, "Bernard");
  Creer(G::Professeur, "Adam");
  // The walk makes each resource the current record before calling the function, and goes on while
  // it returns false.
  auto noms = [] {
    std::string s;
    ParcourirRessourcesDuGenre(G::Professeur, [&s] {
      s += XiRessource->nom.Texte() + ";";
      return false;
    });
    return s;
  };
  EXPECT_EQ(noms(), "Adam;Bernard;");
  EXPECT_EQ(CompterRessourcesDuGenre(G::Professeur), 2u);
  // Without a default article the first teacher in name order is no longer skipped.
  ASSERT_FALSE(Ressources()->SupprimerArticle(defaut));
  EXPECT_EQ(noms(), "Adam;Bernard;");
  EXPECT_EQ(CompterRessourcesDuGenre(G::Professeur), 2u);
  TCardinalDynArray liste;
  EXPECT_EQ(RessourcesDuGenreHorsDefaut(G::Professeur, liste), 2u);
  // The walk restores the cursor and stops on the first true answer.
  ASSERT_TRUE(ChercherRessource(G::Salle, "", "", ""));
  // A room is made current, a record the teachers' walk does not visit, so a cursor left behind by
  // the walk would show.
  const uint32_t courant = XiArticleCourant(XiRessource);
  EXPECT_TRUE(ParcourirRessourcesDuGenre(G::Professeur, [] { return true; }));
  EXPECT_EQ(XiArticleCourant(XiRessource), courant);
}

TEST_F(AccesRessources, RecherchesEtHomonymes) {
  const uint32_t a = Creer(G::Professeur, "Martin", "MA", "Paul");
  Creer(G::Professeur, "Martin", "MB", "Luc");
  Creer(G::Professeur, "MARTIN", "MC", "Eve");
  EXPECT_EQ(CompterHomonymes(G::Professeur, "Martin"), 2u);  // exact comparison
  // Unlike the homonym count, this one ignores case: ma and martin match MA and Martin. The result
  // is 1 because the other Martins have other codes.
  EXPECT_EQ(CompterRessourcesParNomEtCode(G::Professeur, "ma", "martin"), 1u);
  EXPECT_EQ(CompterRessourcesParNomEtPrenom(G::Professeur, "Martin", "Paul"), 1u);
  ASSERT_TRUE(ChercherRessource(G::Salle, "", "", ""));
  const uint32_t avant = XiArticleCourant(XiRessource);
  EXPECT_FALSE(ChercherRessource(G::Professeur, "MA", "Martin", "Pierre"));
  EXPECT_EQ(XiArticleCourant(XiRessource), avant);  // the former record is back
  EXPECT_TRUE(ChercherRessourceParCode(G::Professeur, "ma", "martin"));
  EXPECT_EQ(XiArticleCourant(XiRessource), a);
}

TEST_F(AccesRessources, ControleNombreSalles) {
  const uint32_t seule = Salle("Seule");
  const uint32_t groupe = Salle("Groupe", 4);
  const uint32_t membre = Salle("Membre");
  ASSERT_NE(Lier(groupe, membre), 0u);
  const uint32_t prof = Creer(G::Professeur, "P");
  // The lambdas hold references, so setting cours in the loop changes what the installed port
  // answers; necessaires stays at 3.
  uint32_t cours = 0, necessaires = 3;
  TypePortAccesRessources port;
  port.NombreCoursDeLaSalle = [&cours](uint32_t) { return cours; };
  port.SallesNecessairesDuGroupe = [&necessaires](uint32_t) { return necessaires; };
  InstallerPortAccesRessources(port);
  struct Cas {
    uint32_t salle, k, cours;
    int32_t code;
  };
  // Code 6 is for what is no room or does not exist, 5 for a room already in a group. A lone room
  // going to 3 gives 1. For the group of 4 rooms with 3 needed, 6 gives 2 (more), 2 gives 7 (below
  // the need), 3 gives 3 (fewer but enough) and 4 gives 0 (no change). Going to 1 gives 4 without
  // courses and 8 with 2 courses, not 7, although 1 is below the need.
  const Cas cas[] = {
      {prof, 2, 0, 6},  {99999, 2, 0, 6}, {seule, 3, 0, 1}, {membre, 3, 0, 5}, {groupe, 6, 0, 2},
      {groupe, 2, 0, 7}, {groupe, 3, 0, 3}, {groupe, 4, 0, 0}, {groupe, 1, 0, 4}, {groupe, 1, 2, 8},
      {seule, 1, 0, 0},
  };
  for (const Cas& c : cas) {
    cours = c.cours;
    EXPECT_EQ(ControleNombreSalles(c.salle, c.k), c.code) << Nom(c.salle) << " -> " << c.k;
  }
  // A group with more than one member cannot become a single room.
  ASSERT_NE(Lier(groupe, Salle("Autre")), 0u);
  // cours is still 0 from the last case, so the second member alone turns the earlier code 4 into
  // 10.
  EXPECT_EQ(ControleNombreSalles(groupe, 1), 10);
}

TEST_F(AccesRessources, SalleCorrespond) {
  const uint32_t s30 = Salle("S30", 1, 30, 1), s31 = Salle("S31", 1, 31, 1), s0 = Salle("S0", 1, 0, 2);
  TypePortAccesRessources port;
  port.SousFamillesDeLaSalle = [s31](uint32_t salle) { return salle == s31 ? TCardinalDynArray{4, 7} : TCardinalDynArray{}; };
  InstallerPortAccesRessources(port);
  struct Cas {
    uint32_t salle, site, capacite;
    TCardinalDynArray familles;
    bool attendu;
  };
  // Site 0 accepts every site, and a room must hold strictly more than the capacity asked: 30
  // fails for 30, 31 passes. A room whose own capacity is 0 passes too. The families asked must
  // all be the room's: {7} is within {4, 7}, {7, 5} is not.
  const Cas cas[] = {
      {s30, 0, 30, {}, false}, {s31, 0, 30, {}, true},  {s0, 0, 30, {}, true},   {s31, 2, 0, {}, false},
      {s31, 1, 0, {7}, true},  {s31, 1, 0, {7, 5}, false}, {s30, 0, 0, {7}, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(SalleCorrespond(c.salle, c.site, c.capacite, c.familles), c.attendu) << Nom(c.salle);
  TCardinalDynArray trouvees;
  TSalle::SallesCorrespondantes(1, 30, {}, trouvees);
  EXPECT_EQ(trouvees, (TCardinalDynArray{s31}));
}

TEST_F(AccesRessources, GroupeEtSiteDeLaSalle) {
  const uint32_t groupe = Salle("Groupe", 2, 0, 5);
  const uint32_t salle = Salle("Salle", 1, 0, 3);
  ASSERT_NE(Lier(salle, salle), 0u);  // the room's own entry comes first in the index
  ASSERT_NE(Lier(groupe, salle), 0u);
  ASSERT_NE(Lier(groupe, groupe), 0u);
  // The search must skip the entry linking the room to itself, otherwise it would return the room
  // as its own group.
  EXPECT_EQ(TSalle::GroupeDeLaSalle(salle), groupe);
  EXPECT_EQ(TSalle::GroupeDeLaSalle(groupe), 0u);
  EXPECT_EQ(TRessource::RessourceDeReference(salle), groupe);
  // The room's own record says 3; the site of its group wins.
  EXPECT_EQ(SiteDeLaSalle(salle), 5u);
  TCardinalDynArray salles;
  TSalle::SallesDuGroupe(groupe, salles);
  EXPECT_EQ(salles, (TCardinalDynArray{salle}));

  // The verifier reports the room and its correction moves it to the group's site.
  std::pair<uint32_t, uint32_t> deplacee;
  TypePortRessources port;
  // Null means no error; the call is just recorded, and the room's record keeps site 3.
  port.ModifierSiteSalle = [&deplacee](uint32_t s, uint32_t site) -> IPtr<IResultat> {
    deplacee = {s, site};
    return nullptr;
  };
  InstallerPortRessources(port);
  TVerificateurSiteDeSalle verificateur;
  // The verifier works on the current record, so the room is read first, and the correction
  // follows while it is still current.
  ASSERT_TRUE(XiLire(XiRessource, salle));
  IPtr<IResultat> erreur = verificateur.VerifierArticle(nullptr);
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->Message().find("La salle Salle n'a pas le même site que son groupe de salles"), std::string::npos);
  verificateur.Corriger(nullptr);
  EXPECT_EQ(deplacee, std::make_pair(salle, 5u));
  ASSERT_TRUE(XiLire(XiRessource, groupe));
  EXPECT_FALSE(verificateur.VerifierArticle(nullptr));
}

TEST_F(AccesRessources, UtilisationEtHeuresSupplementaires) {
  const uint32_t classe = Creer(G::Classe, "L1");
  const uint32_t td = Creer(G::TD, "TD1");
  ASSERT_NE(Lier(classe, td), 0u);
  TypePortAccesRessources port;
  port.RessourceAvecCours = [td](uint32_t n) { return n == td; };
  port.SemainesPreferences = [] { return TypeDomaineHebdomadaire{}; };
  InstallerPortAccesRessources(port);
  EXPECT_TRUE(RessourceUtilisee(classe));  // through its TD group
  EXPECT_FALSE(RessourceUtilisee(Creer(G::Classe, "L2")));
  // The port reports no course for it: the default room counts as used all the same.
  EXPECT_TRUE(RessourceUtilisee(NumeroRessourceParDefautDuGenre(G::Salle)));

  const uint32_t prof = Creer(G::Professeur, "P");
  TypeRessourceXi r{};
  TRessource::Lire(prof, r);
  r.prof.quotiteService = 1000;  // 10 hours
  r.prof.serviceFait = 900;      // 15 hours done
  ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
  ASSERT_TRUE(XiLire(XiRessource, prof));
  EXPECT_EQ(HeuresSupplementairesCourantes(), 0.0);  // no weeks, weekly quotas
  port.SemainesPreferences = [] { return TypeDomaineHebdomadaire::Plage(1, 1); };
  InstallerPortAccesRessources(port);
  // Quotas are in hundredths of an hour and service done in minutes: 900 minutes are 15 hours, or
  // 1500, and less 1000 that gives 500.
  EXPECT_DOUBLE_EQ(HeuresSupplementairesCourantes(), 500.0);
}

TEST_F(AccesRessources, MarquesDAffichageDesLiens) {
  // s2 has no entry of its own; the record count compared at the end shows that the switch adds
  // none.
  const uint32_t groupe = Salle("G", 2), s1 = Salle("S1"), s2 = Salle("S2");
  const uint32_t l1 = Lier(groupe, s1), l2 = Lier(groupe, s2), propre = Lier(s1, s1);
  auto marques = [&] {
    std::string m;
    for (uint32_t l : {l1, l2, propre}) {
      TypeRelationRessourcesXi r{};
      TRelationRessources::Lire(l, r);
      m += char('0' + r.deplie);
    }
    return m;
  };
  EXPECT_TRUE(RessourceAvecLienObligatoire(groupe));  // a link made here carries the mark
  const uint32_t nombre = XiNombre(XiRelationRessources);
  InverserLiensObligatoires(groupe);
  EXPECT_EQ(marques(), "000");  // the room's own entry follows
  EXPECT_FALSE(RessourceAvecLienObligatoire(groupe));
  InverserLiensObligatoires(groupe);
  EXPECT_EQ(marques(), "111");
  EXPECT_EQ(XiNombre(XiRelationRessources), nombre);
}

TEST_F(AccesRessources, EquilibrageDesQuotitesCFA) {
  struct Cas {
    int32_t service, t1, t2, t3;
    int32_t serviceAttendu, t3Attendu;
  };
  // T3 takes what T1 and T2 leave of the service: 1000 - 400 - 200 = 400. When they exceed it, T3
  // is 0 and the service rises to their sum, from 500 to 400 + 200 = 600. The third case already
  // balances and stays as it is.
  const Cas cas[] = {{1000, 400, 200, 100, 1000, 400}, {500, 400, 200, 0, 600, 0}, {700, 400, 200, 100, 700, 100}};
  std::vector<uint32_t> profs;
  for (const Cas& c : cas) {
    const uint32_t n = Creer(G::Professeur, "P" + std::to_string(profs.size()));
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.prof.statut = 0;
    r.prof.quotiteService = c.service;
    r.prof.quotiteT1 = c.t1;
    r.prof.quotiteT2 = c.t2;
    r.prof.quotiteT3 = c.t3;
    ASSERT_FALSE(Ressources()->ModifierArticle(n, &r));
    profs.push_back(n);
  }
  int signalements = 0;
  TypePortAccesRessources port;
  port.SignalerModificationBase = [&signalements] { ++signalements; };
  InstallerPortAccesRessources(port);
  EquilibrerQuotitesCFA();
  EXPECT_EQ(signalements, 0);  // the apprenticeship-centre mode is off
  TypePortsTables ports;
  ports.ActivationCFA = [] { return true; };
  InstallerPortsTables(ports);
  EquilibrerQuotitesCFA();
  // One signal for the whole run, though two teachers changed.
  EXPECT_EQ(signalements, 1);
  for (size_t i = 0; i < profs.size(); ++i) {
    TypeRessourceXi r{};
    TRessource::Lire(profs[i], r);
    EXPECT_EQ(r.prof.quotiteService, cas[i].serviceAttendu) << i;
    EXPECT_EQ(r.prof.quotiteT3, cas[i].t3Attendu) << i;
  }
}

}  // namespace
}  // namespace vt::essai
