#include "screens/resources/rules/ElevesEnCommun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/resources/rules/ElevesDesRessources.h"
#include "screens/resources/rules/LiensDiplome.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

namespace vt::essai {
namespace {

// A diploma with three TD groups in two partitions: A and B share two
// students, C shares none; an option shares one with A.
class ElevesEnCommunTest : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    diplome = NouvelleClasse("BTS");
    a = NouveauTD(diplome, "A", "P1");
    b = NouveauTD(diplome, "B", "P2");
    c = NouveauTD(diplome, "C", "P2");
    option = NouvelleOption(diplome, "Latin");
    for (const char* nom : {"e1", "e2", "e3", "e4"}) eleve.push_back(Etudiant(nom));
    for (uint32_t r : {diplome}) for (uint32_t e : eleve) Inscrire(e, r);
    Inscrire(eleve[0], a);
    Inscrire(eleve[1], a);
    Inscrire(eleve[2], a);
    Inscrire(eleve[0], b);
    Inscrire(eleve[1], b);
    Inscrire(eleve[3], c);
    Inscrire(eleve[0], option);
    // Joining both made the link; the pairs are those without one.
    SupprimerLienRessources(a, b, true);
      // Links made by hand: the check runs when they are switched to follow.
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(diplome, r));
    r.groupe.liensSelonEleves = 0;
    ASSERT_TRUE(XiModifierArticle(XiRessource, diplome, &r));
  }
  uint32_t diplome = 0, a = 0, b = 0, c = 0, option = 0;
  std::vector<uint32_t> eleve;
};

TEST_F(ElevesEnCommunTest, PairsFoundByTableOfCases) {
  ASSERT_FALSE(Lien(a, b));
  struct Cas {
    const char* nom;
    TCardinalDynArray ressources;
    bool forcer;
    size_t lignes;
  };
  const std::vector<Cas> cas = {
      {"links not following, not forced", {diplome}, false, 0},
      {"forced: heading and the pair A-B only", {diplome}, true, 2},
      {"no diploma given", {}, true, 0},
      {"a TD given is not a diploma", {a}, true, 0},
  };
  for (const Cas& k : cas) {
    const TPairesParties p = ChercherPairesParties(k.ressources, k.forcer, false);
    EXPECT_EQ(p.Nombre(), k.lignes) << k.nom;
  }
  const TPairesParties p = ChercherPairesParties({diplome}, true, false);
  ASSERT_EQ(p.Nombre(), 2u);
  EXPECT_TRUE(p.Lignes()[0].EstEntete());
  EXPECT_EQ(p.Lignes()[0].Diplome, diplome);
  const TPairePartie& paire = p.Lignes()[1];
  EXPECT_EQ(paire.Partie1, a);
  EXPECT_EQ(paire.Partie2, b);
  EXPECT_EQ(paire.Etat, EP_SansLienAvecEleves);
  // Both-part students first, then part 1 only.
  ASSERT_EQ(paire.Eleves.size(), 3u);
  EXPECT_EQ(paire.Eleves[0].Appartenance, AP_Deux);
  EXPECT_EQ(paire.Eleves[1].Appartenance, AP_Deux);
  EXPECT_EQ(paire.Eleves[2].Appartenance, AP_Partie1);
  EXPECT_EQ(paire.Eleves[2].Eleve, eleve[2]);

  // A linked pair is no pair.
  ASSERT_TRUE(AjouterLienRessources(a, b, false));
  EXPECT_EQ(ChercherPairesParties({diplome}, true, false).Nombre(), 0u);
}

TEST_F(ElevesEnCommunTest, LinksFollowingStudentsAreCheckedWithoutForce) {
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(diplome, r));
  r.groupe.liensSelonEleves = 1;
  ASSERT_TRUE(XiModifierArticle(XiRessource, diplome, &r));
  EXPECT_TRUE(ExistePartiesElevesEnCommunSansLien({diplome}));
  EXPECT_EQ(ChercherPairesParties({diplome}, false, false).Nombre(), 2u);
}

// The search reads the TD groups' students and links diploma after diploma,
// going on from where the last group's ended: with the TD groups of two
// diplomas created in turn (their numbers interleaved), a group without
// students, and the diplomas given in either order, each diploma still gets
// its own pairs with their students, as when searched alone.
TEST_F(ElevesEnCommunTest, SeveralDiplomasGiveEachItsOwnPairsInAnyOrder) {
  const uint32_t d2 = NouvelleClasse("DUT"), d3 = NouvelleClasse("LP");
  const uint32_t x = NouveauTD(d2, "X", "P1"), u = NouveauTD(d3, "U", "P1");
  const uint32_t vide = NouveauTD(d2, "Vide", "P2"), v = NouveauTD(d3, "V", "P2");
  const uint32_t y = NouveauTD(d2, "Y", "P2");
  const uint32_t s1 = Etudiant("s1"), s2 = Etudiant("s2"), s3 = Etudiant("s3");
  for (const auto& [e, r] : std::vector<std::pair<uint32_t, uint32_t>>{
           {s1, d2}, {s1, x}, {s1, y}, {s2, d3}, {s2, u}, {s2, v}, {s3, d3}, {s3, v}})
    Inscrire(e, r);
  SupprimerLienRessources(x, y, true);
  SupprimerLienRessources(u, v, true);
  ASSERT_FALSE(Lien(x, y));
  using Ligne = std::tuple<uint32_t, uint32_t, uint32_t, std::vector<std::pair<uint8_t, uint32_t>>>;
  const auto lignes = [](const TCardinalDynArray& diplomes) {
    std::vector<Ligne> l;
    const TPairesParties paires = ChercherPairesParties(diplomes, true, false);
    for (const TPairePartie& p : paires.Lignes()) {
      std::vector<std::pair<uint8_t, uint32_t>> eleves;
      for (const TElevePaire& e : p.Eleves) eleves.emplace_back(e.Appartenance, e.Eleve);
      l.emplace_back(p.Diplome, p.Partie1, p.Partie2, eleves);
    }
    return l;
  };
  std::vector<Ligne> seuls;
  for (uint32_t d : {diplome, d2, d3})
    for (Ligne& l : lignes({d})) seuls.push_back(std::move(l));
  std::sort(seuls.begin(), seuls.end());
  // A heading and one pair per diploma.
  ASSERT_EQ(seuls.size(), 6u);
  const std::vector<Ligne> attendue = {
      Ligne{d3, u, v, {{AP_Deux, s2}, {AP_Partie2, s3}}},
  };
  EXPECT_NE(std::find(seuls.begin(), seuls.end(), attendue[0]), seuls.end());
  std::vector<Ligne> tous = lignes({diplome, d2, d3}), inverse = lignes({d3, d2, diplome});
  std::sort(tous.begin(), tous.end());
  std::sort(inverse.begin(), inverse.end());
  EXPECT_EQ(tous, seuls);
  EXPECT_EQ(inverse, seuls);
  for (const Ligne& l : tous) EXPECT_TRUE(std::get<1>(l) != vide && std::get<2>(l) != vide);
}

// Between diplomas: a student of the first diploma's A and B also in a
// second diploma and its TD group X. The pairs come under heading 0, first,
// each joining resources of different diplomas that share students and
// have no link, in resource order; resources sharing nobody stay out.
TEST_F(ElevesEnCommunTest, PairsBetweenDiplomasFromTheStudentsResources) {
  const uint32_t autre = NouvelleClasse("DUT");
  const uint32_t x = NouveauTD(autre, "X", "P1");
  Inscrire(eleve[0], autre);
  Inscrire(eleve[0], x);
  const TPairesParties p = ChercherPairesParties({}, true, true);
  ASSERT_GE(p.Nombre(), 2u);
  EXPECT_TRUE(p.Lignes()[0].EstEntete());
  EXPECT_EQ(p.Lignes()[0].Diplome, 0u);
  // What the definition gives, pair by pair over every TD group and diploma.
  const std::vector<uint32_t> membres = [&] {
    std::vector<uint32_t> m = {diplome, a, b, c, autre, x};
    std::sort(m.begin(), m.end());
    return m;
  }();
  std::vector<std::pair<uint32_t, uint32_t>> attendues, trouvees;
  for (size_t i = 0; i < membres.size(); ++i)
    for (size_t j = i + 1; j < membres.size(); ++j) {
      TCardinalDynArray e1, e2;
      if (RessourcePrincipale(membres[i]) != RessourcePrincipale(membres[j]) &&
          !ExisteLienEntreParties(membres[i], membres[j]) && ElevesEnCommun(membres[i], membres[j], e1, e2))
        attendues.emplace_back(membres[i], membres[j]);
    }
  for (size_t i = 1; i < p.Nombre(); ++i) {
    EXPECT_EQ(p.Lignes()[i].Diplome, 0u);
    trouvees.emplace_back(p.Lignes()[i].Partie1, p.Lignes()[i].Partie2);
  }
  EXPECT_EQ(trouvees, attendues);
  EXPECT_NE(std::find(trouvees.begin(), trouvees.end(), std::make_pair(a, x)), trouvees.end());
  for (const auto& [p1, p2] : trouvees) EXPECT_TRUE(p1 != c && p2 != c);
}

// Three TD groups sharing students two by two under one heading, as the
// dialog sees them.
TPairesParties TroisPaires() {
  TPairesParties p;
  p.AjouterEntete(9);
  p.AjouterPaire(9, 1, 10, 2, 20, {1, 2, 3}, {1, 2});  // row 1: 1 and 2 in both, 3 in part 1
  p.AjouterPaire(9, 1, 10, 3, 30, {1}, {1, 4});       // row 2: 1 in both, 4 in part 2
  p.AjouterEntete(9);                                  // refused: once
  return p;
}

TEST(PairesParties, TicksFollowAcrossPairsOfOneHeading) {
  TPairesParties p = TroisPaires();
  ASSERT_EQ(p.Nombre(), 3u);
  EXPECT_FALSE(p.ValidationPermise());
  // Unticking student 1 from part 10 in the first pair unticks it in the
  // second pair too, where 10 is part 1 as well.
  EXPECT_TRUE(p.BasculerEleve(1, 0, true));
  EXPECT_EQ(p.Lignes()[1].Eleves[0].AppartenanceRetenue, AP_Partie2);
  EXPECT_EQ(p.Lignes()[2].Eleves[0].AppartenanceRetenue, AP_Partie2);
  // The second pair has no student in both left: no link, none kept.
  EXPECT_EQ(p.Lignes()[2].Etat, EP_SansLienSansEleve);
  EXPECT_EQ(p.Lignes()[1].Etat, EP_SansLienAvecEleves);
  EXPECT_FALSE(p.ValidationPermise());
  // A one-part student cannot be clicked.
  EXPECT_FALSE(p.BasculerEleve(1, 2, true));
  // Student 2 unticked from part 20: the first pair is free.
  EXPECT_TRUE(p.BasculerEleve(1, 1, false));
  EXPECT_EQ(p.Lignes()[1].Etat, EP_SansLienSansEleve);
  EXPECT_TRUE(p.ValidationPermise());
  // Ticking back puts the pair back into the blocking state.
  EXPECT_TRUE(p.BasculerEleve(1, 1, false));
  EXPECT_EQ(p.Lignes()[1].Etat, EP_SansLienAvecEleves);
  EXPECT_FALSE(p.ValidationPermise());
}

TEST(PairesParties, LinkCellAndRestoreAll) {
  TPairesParties p = TroisPaires();
  // A heading is left alone.
  EXPECT_TRUE(p.BasculerLien(0, false));
  EXPECT_EQ(p.Lignes()[0].Etat, 0);
  EXPECT_TRUE(p.BasculerLien(1, false));
  EXPECT_EQ(p.Lignes()[1].Etat, EP_LienAvecEleves);
  EXPECT_FALSE(p.ValidationPermise());  // the second pair still blocks
  EXPECT_TRUE(p.BasculerLien(1, false));
  EXPECT_EQ(p.Lignes()[1].Etat, EP_SansLienAvecEleves);
  // Two diplomas without students in common cannot get a link.
  TPairesParties d;
  d.AjouterEntete(0);
  d.AjouterPaire(0, 0, 5, 0, 6, {1}, {1});
  d.Ligne(1).Etat = EP_SansLienSansEleve;
  EXPECT_FALSE(d.BasculerLien(1, true));
  EXPECT_EQ(d.Lignes()[1].Etat, EP_SansLienSansEleve);
  // Restoring all: 0 becomes 3, 1 becomes 2, 2 and 3 stay.
  p.Ligne(1).Etat = EP_SansLienSansEleve;
  p.Ligne(2).Etat = EP_LienAvecEleves;
  p.RetablirTout();
  EXPECT_EQ(p.Lignes()[1].Etat, EP_LienSansEleve);
  EXPECT_EQ(p.Lignes()[2].Etat, EP_LienAvecEleves);
  EXPECT_TRUE(p.ValidationPermise());
}

TEST(RapportCoherence, SingularPluralAndBox) {
  TBilanPartiesElevesEnCommun b;
  EXPECT_EQ(MessageCoherenceAffectation(b), "");
  b.NbCoursModifies = 1;
  b.NbGroupesModifies = 3;
  const std::string m = MessageCoherenceAffectation(b);
  EXPECT_EQ(m, ElevesCommuns_Coherence.Texte() + "\r\n\r\n    - 1 " + ElevesCommuns_CoursModifie.Texte() +
                   "\r\n    - 3 " + ElevesCommuns_GroupesModifies.Texte() + "\r\n");
  EXPECT_EQ(CaseCoherenceAffectation(b), ElevesCommuns_ExtraireCoursEtGroupes.Texte());
  b.NbCoursModifies = 0;
  EXPECT_EQ(CaseCoherenceAffectation(b), ElevesCommuns_ExtraireGroupes.Texte());
  b.NbGroupesModifies = 0;
  b.NbCoursDepositionnes = 2;
  EXPECT_NE(MessageCoherenceAffectation(b).find("2 " + ElevesCommuns_CoursDepositionnes.Texte()), std::string::npos);
  EXPECT_EQ(CaseCoherenceAffectation(b), ElevesCommuns_ExtraireCours.Texte());
}

TEST_F(ElevesEnCommunTest, DiplomaCountersAndComponentsDeploy) {
  const TCompteursDiplomes c0{};
  EXPECT_EQ(TexteCompteursDiplomes(c0), "0 / 0 - 0 / 0 - 0 / 0");
  TCompteursDiplomes c;
  c.diplomes[0] = 1;
  c.diplomes[1] = 2;
  c.td[0] = 3;
  c.td[1] = 4;
  c.options[1] = 1;
  EXPECT_EQ(TexteCompteursDiplomes(c), "1 / 2 - 3 / 4 - 0 / 1");
  EXPECT_EQ(IndicationCompteursDiplomes(c), Diplomes_Diplomes.Texte() + " : 1/2 - " + Diplomes_TD.Texte() +
                                                " : 3/4 - " + Diplomes_Options.Texte() + " : 0/1");
  const bool avant = ComposantesDiplomeAffichees(diplome);
  EXPECT_TRUE(BasculerComposantesDiplome(diplome));
  EXPECT_NE(ComposantesDiplomeAffichees(diplome), avant);
  DefinirComposantesDiplomes(true);
  EXPECT_TRUE(ComposantesDiplomeAffichees(diplome));
  // A TD group has no components.
  EXPECT_FALSE(BasculerComposantesDiplome(a));
}

TEST_F(ElevesEnCommunTest, LinkTablesOfOneResource) {
  // Without the display nothing is filled.
  RemplirLiensDiplome(a);
  TEtatAffichageLiens etat;
  EtatAffichageLiens() = &etat;
  // A diploma lists all its TD groups and options; a TD group the others.
  RemplirLiensDiplome(diplome);
  EXPECT_EQ(etat.LiensDiplome.size(), 4u);
  RemplirLiensDiplome(a);
  ASSERT_EQ(etat.LiensDiplome.size(), 3u);
  for (const TLigneLienDiplome& l : etat.LiensDiplome) {
    EXPECT_NE(l.Composante, a);
    EXPECT_EQ(l.Ressource, a);
  }
  EXPECT_TRUE(ElevesEnCommunRessources(a, b));
  EXPECT_FALSE(ElevesEnCommunRessources(a, c));
  // Students all inside the diploma: no part of another diploma.
  RemplirPartiesAutresClasses(a);
  EXPECT_TRUE(etat.PartiesAutresClasses.empty());
  // A student of A also in another diploma brings that diploma.
  const uint32_t autre = NouvelleClasse("Autre");
  Inscrire(eleve[2], autre);
  RemplirPartiesAutresClasses(a);
  ASSERT_EQ(etat.PartiesAutresClasses.size(), 1u);
  EXPECT_EQ(etat.PartiesAutresClasses[0].Partie, autre);
  EXPECT_FALSE(etat.PartiesAutresClasses[0].Lie);
  // A resource that does not exist empties the other table.
  RemplirPartiesAutresClasses(999999);
  EXPECT_TRUE(etat.PartiesAutresClasses.empty());
  EtatAffichageLiens() = nullptr;
}

TEST(CompteRenduLiens, TitleByCountOfRefusals) {
  struct Cas {
    uint32_t demandes, crees;
    std::string titre;
  };
  for (const Cas& k : std::vector<Cas>{{1, 0, LiensDiplome_LienImpossible.Texte()},
                                       {3, 2, LiensDiplome_CertainsImpossibles.Texte()},
                                       {3, 0, LiensDiplome_LiensImpossibles.Texte()},
                                       {3, 3, ""}})
    EXPECT_EQ(TitreCompteRenduLiens(k.demandes, k.crees), k.titre) << k.demandes << " " << k.crees;
}

TEST_F(ElevesEnCommunTest, StudentsOfTheSelection) {
  // One element; several, each student once; bold for those in every
  // retained element.
  auto numeros = [](const std::vector<TEleveAffiche>& v) {
    std::vector<uint32_t> r;
    for (const TEleveAffiche& e : v) r.push_back(e.Eleve);
    return r;
  };
  EXPECT_EQ(numeros(ElevesDesRessources({a}, {a})), (std::vector<uint32_t>{eleve[0], eleve[1], eleve[2]}));
  const std::vector<TEleveAffiche> deux = ElevesDesRessources({a, b}, {a, b});
  ASSERT_EQ(deux.size(), 3u);
  EXPECT_TRUE(deux[0].DansToutesLesRessources);
  EXPECT_TRUE(deux[1].DansToutesLesRessources);
  EXPECT_FALSE(deux[2].DansToutesLesRessources);
  // A group through its components.
  uint32_t groupe = 0;
  ASSERT_FALSE(groupes->Creer("G", "G", 0, groupe));
  ASSERT_FALSE(groupes->AjouterComposante(b, groupe));
  ASSERT_FALSE(groupes->AjouterComposante(c, groupe));
  EXPECT_EQ(numeros(ElevesDesRessources({groupe}, {groupe})), (std::vector<uint32_t>{eleve[0], eleve[1], eleve[3]}));
  EXPECT_TRUE(EleveDansElement(eleve[3], groupe));
  EXPECT_FALSE(EleveDansElement(eleve[2], groupe));
  EXPECT_EQ(TexteAffectationImpossible(2).find("2"), 0u);
}

TEST(EtapesCocheEleves, RemovalsBeforeAdditionsAndGreyDiplomasUntouched) {
  // Moving from TD 10 to TD 11: untick 10, tick 11; an option ticked, a
  // diploma unchanged, one left grey, one unticked.
  const std::vector<TRangeeCocheEleves> rangees = {
      {1, 0, false, false, true, true},    // diploma grey: nothing
      {1, 11, false, true, false, true},   // TD ticked
      {1, 10, false, false, false, true},  // TD unticked
      {1, 12, true, true, false, true},    // option ticked
      {1, 13, false, true, false, false},  // not changed
      {2, 0, false, false, false, true},   // diploma unticked
  };
  const std::vector<TEtapeCocheEleves> e = EtapesCocheEleves(rangees);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].Action, TActionCocheEleves::RetirerDeLaPartie);
  EXPECT_EQ(e[0].Element, 10u);
  EXPECT_EQ(e[1].Action, TActionCocheEleves::RetirerDuDiplome);
  EXPECT_EQ(e[1].Element, 2u);
  EXPECT_EQ(e[2].Action, TActionCocheEleves::InsererDansPartie);
  EXPECT_EQ(e[2].Element, 11u);
  EXPECT_TRUE(e[2].Filtrer);
  // An option never counts refusals.
  EXPECT_EQ(e[3].Element, 12u);
  EXPECT_FALSE(e[3].Filtrer);
}

}  // namespace
}  // namespace vt::essai
