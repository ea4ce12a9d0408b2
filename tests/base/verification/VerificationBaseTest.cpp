#include "base/verification/VerificationBase.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

using C = TCorrectionDisponibilite;

// The corrections given back are those expected, in order.
void ComparerCorrections(const std::vector<C>& obtenues, const std::vector<C>& attendues, const char* nom) {
  ASSERT_EQ(obtenues.size(), attendues.size()) << nom;
  for (size_t i = 0; i < obtenues.size(); ++i) {
    EXPECT_EQ(obtenues[i].Action, attendues[i].Action) << nom;
    EXPECT_EQ(obtenues[i].Numero, attendues[i].Numero) << nom;
    EXPECT_EQ(obtenues[i].Debut, attendues[i].Debut) << nom;
    EXPECT_EQ(obtenues[i].Fin, attendues[i].Fin) << nom;
    EXPECT_EQ(obtenues[i].DebutNouvelle, attendues[i].DebutNouvelle) << nom;
    EXPECT_EQ(obtenues[i].FinNouvelle, attendues[i].FinNouvelle) << nom;
  }
}

TEST(VerificationBase, ChevauchementsDeDisponibilites) {
  struct Cas {
    const char* nom;
    TPlageDisponibilite seconde;
    std::vector<C> attendues;
  };
  // Against a room availability of places 10 to 20.
  const Cas cas[] = {
      {"fin couverte", {2, 15, 25}, {{C::Modifier, 2, 21, 25, 0, 0}}},
      {"début couvert", {2, 5, 12}, {{C::Modifier, 2, 5, 9, 0, 0}}},
      {"à l'intérieur", {2, 12, 14}, {{C::Supprimer, 2, 0, 0, 0, 0}}},
      {"autour", {2, 5, 30}, {{C::Scinder, 2, 5, 9, 21, 30}}},
      {"à côté", {2, 21, 30}, {}},
  };
  for (const Cas& c : cas)
    ComparerCorrections(CorrigerChevauchements({{1, 10, 20}, c.seconde}, 100), c.attendues, c.nom);
}

// One damaged record among sound ones of the same owner: the repair changes
// the damaged one alone, wherever it stands among them.
TEST(VerificationBase, UneDisponibiliteAbimeeNeTouchePasAuxSaines) {
  struct Cas {
    const char* nom;
    TPlageDisponibilite abimee;
    C attendue;
  };
  const Cas cas[] = {
      {"fin hors de la semaine", {1, 10, 0x01000014}, {C::Supprimer, 1, 0, 0, 0, 0}},
      {"début après la fin", {1, 50, 12}, {C::Supprimer, 1, 0, 0, 0, 0}},
      {"plage sur plusieurs saines", {1, 5, 60}, {C::Scinder, 1, 5, 9, 41, 60}},
  };
  for (const Cas& c : cas)
    for (bool abimeeDabord : {true, false}) {
      std::vector<TPlageDisponibilite> plages = {{2, 10, 20}, {3, 30, 40}};
      plages.insert(abimeeDabord ? plages.begin() : plages.end(), c.abimee);
      ComparerCorrections(CorrigerChevauchements(plages, 100), {c.attendue}, c.nom);
    }
}

// Two records of one owner that overlap: one that disagrees with the owner
// it names is the damaged one and goes whole, whatever the order; the one
// overlapping fewer others keeps its places. Two held against their owner
// and both agreeing, nothing tells apart: both stay whole and the pair is
// given back for the planner to choose. Otherwise the first keeps its
// places. Each record kept whole is given back once, with why.
TEST(VerificationBase, LaDisponibiliteEnDesaccordCedeSaPlace) {
  using G = TConservationDisponibilite;
  struct Cas {
    const char* nom;
    std::vector<TPlageDisponibilite> plages;
    std::vector<C> attendues;
    std::vector<std::pair<uint32_t, G::Raison>> gardees;
    std::vector<TPaireDisponibilites> paires = {};
  };
  const Cas cas[] = {
      {"en désaccord d'abord", {{1, 4, 12, true}, {2, 0, 5}}, {{C::Supprimer, 1, 0, 0, 0, 0}}, {{2, G::EnAccord}}},
      {"en désaccord ensuite", {{2, 0, 5}, {1, 4, 12, true}}, {{C::Supprimer, 1, 0, 0, 0, 0}}, {{2, G::EnAccord}}},
      {"accord non examiné", {{1, 4, 12}, {2, 0, 5}}, {{C::Modifier, 2, 0, 3, 0, 0}}, {{1, G::ParOrdre}}},
      {"deux en désaccord", {{1, 4, 12, true, true}, {2, 0, 5, true, true}}, {{C::Modifier, 2, 0, 3, 0, 0}}, {{1, G::ParOrdre}}},
      {"rien ne les distingue", {{1, 4, 12, false, true}, {2, 0, 5, false, true}}, {}, {}, {{1, 2}}},
      {"doublon exact", {{1, 4, 12, false, true}, {2, 4, 12, false, true}}, {}, {}, {{1, 2}}},
      {"moins de recouvrements",
       {{1, 0, 30}, {2, 5, 8}, {3, 20, 25}},
       {{C::Scinder, 1, 0, 4, 26, 30}},
       {{2, G::MoinsDeRecouvrements}, {3, G::MoinsDeRecouvrements}}},
      {"sans recouvrement, le désaccord reste", {{1, 0, 5, true}, {2, 6, 9}}, {}, {}},
  };
  for (const Cas& c : cas) {
    std::vector<G> gardees;
    std::vector<TPaireDisponibilites> paires;
    ComparerCorrections(CorrigerChevauchements(c.plages, 100, &gardees, &paires), c.attendues, c.nom);
    EXPECT_EQ(paires, c.paires) << c.nom;
    std::vector<std::pair<uint32_t, G::Raison>> obtenues;
    for (const G& g : gardees) obtenues.emplace_back(g.Numero, g.Pourquoi);
    EXPECT_EQ(obtenues, c.gardees) << c.nom;
  }
  EXPECT_NE(RaisonConservation(G::ParOrdre).find("rien ne les distinguait"), std::string::npos);
}

TEST(VerificationBase, ListeDesCoursEtCompteurs) {
  TEtatVerification& e = EtatVerification();
  e.Debuter(AvecReparation, true);
  e.SignalerAnomalie(10, CA_Cours, true, {5, false});          // potential weeks of a fixed course: not listed
  e.SignalerAnomalie(10, CA_Cours, true, {6, true});           // of a mobile one: listed
  e.SignalerAnomalie(22, CA_Cours, true, {7, true});           // never listed
  e.SignalerAnomalie(3, CA_Cours, true, {8, false, true, 2});  // a child lists itself
  e.SignalerAnomalie(3, CA_Cours, true, {9, false, true, 4, true});  // by number: its father
  e.SignalerAnomalie(3, CA_Cours, false, {11});                // not counted
  e.SignalerAnomalie(26, CA_Ressource, true);
  e.SignalerAnomalie(45, CA_Autre, true);                      // counted, not recorded
  EXPECT_EQ(e.Cours(), (std::set<uint32_t>{4, 6, 8}));
  EXPECT_EQ(e.Compteur(CA_Cours), 6);
  EXPECT_EQ(e.Compteur(CA_Ressource), 1);
  EXPECT_EQ(e.Compteur(CA_Autre), 1);
  EXPECT_TRUE(e.Contient(10) && e.Contient(26) && !e.Contient(45 % 40));
  // Stopping mode lists nothing.
  e.Debuter(AvecArret, true);
  e.SignalerAnomalie(3, CA_Cours, true, {8});
  EXPECT_TRUE(e.Cours().empty());
  EXPECT_EQ(NomAnomalie(34), "");
  EXPECT_EQ(NomAnomalie(18), "Superposition");
}

TEST(VerificationBase, ArretApresLaPremierePasseQuiTrouve) {
  std::vector<std::string> passes;
  TPortsVerification ports;
  ports.VerifierDisponibilitesCours = [&] { passes.push_back("dispo cours"); };
  ports.VerifierDisponibilitesRessources = [&] {
    passes.push_back("dispo ressources");
    EtatVerification().SignalerAnomalie(34, CA_Autre, true);
  };
  ports.VerifierCours = [&] { passes.push_back("cours"); };
  ports.VerifierSuperpositions = [&] { passes.push_back("superpositions"); };
  ports.VerifierUnCours = [&](uint32_t, bool) { passes.push_back("un cours"); return false; };
  InstallerPortsVerification(ports);
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecArret));
  EXPECT_EQ(passes, (std::vector<std::string>{"dispo cours", "dispo ressources"}));
  EXPECT_TRUE(EtatVerification().Cours().empty());
  passes.clear();
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecExtraction));
  EXPECT_EQ(passes, (std::vector<std::string>{"dispo cours", "dispo ressources", "cours", "superpositions"}));
  EXPECT_FALSE(VerifierCoursNumero(3, true));
  InstallerPortsVerification({});

  TInfosVerificationBase infos;
  infos.Actualiser(EtatVerification(), AvecExtraction, 100);
  EXPECT_EQ(infos.DerniereVerification, 0);  // found something without repairing
  infos.Actualiser(EtatVerification(), AvecReparation, 200);
  EXPECT_EQ(infos.DerniereVerification, 200);
  EXPECT_EQ(infos.DerniereReparation, 200);
}

TEST(VerificationBase, RelationsDeRessources) {
  struct Cas {
    uint8_t g1, g2;
    bool meme, valide;
  };
  for (Cas c : {Cas{0, 0, true, true}, Cas{0, 0, false, false}, Cas{0, 2, false, false}, Cas{1, 3, false, true},
                Cas{1, 1, false, false}, Cas{2, 4, false, true}, Cas{2, 1, false, false}, Cas{3, 4, false, true},
                Cas{5, 5, false, true}, Cas{5, 2, false, false}, Cas{7, 0, false, true}})
    EXPECT_EQ(RelationRessourceValide(c.g1, c.g2, c.meme), c.valide) << int(c.g1) << "-" << int(c.g2);
}

}  // namespace
}  // namespace vt
