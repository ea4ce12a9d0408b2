// The student service's memberships through its contract: the links between
// parts they make and undo, and deleting a student or a resource with
// everything that names it; the setters are in ServiceEleveTest.cpp.

#include <gtest/gtest.h>

#include "data/familles/SupRelationFamille.h"
#include "services/impl/Refus.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

// One test suite with ServiceEleveTest.cpp: the same fixture type.
using ServiceEleve = BaseServicesEleves;

// Leaving a class leaves its TD groups and options; ModifierDiplome with 0
// leaves every class, with a class adds it and keeps the others.
TEST_F(ServiceEleve, LeavingAClassLeavesItsParts) {
  const uint32_t c = NouvelleClasse("2A"), autre = NouvelleClasse("2B");
  const uint32_t td = NouveauTD(c, "2A1"), option = NouvelleOption(c, "Latin"), tdAutre = NouveauTD(autre, "2B1");
  const uint32_t e = NouvelEleve("Durand");
  for (uint32_t r : {c, td, option, tdAutre}) Inscrire(e, r);
  EXPECT_EQ(EffectifCalcule(td), 1u);

  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, c, false));
  EXPECT_FALSE(Membre(e, c));
  EXPECT_FALSE(Membre(e, td));
  EXPECT_FALSE(Membre(e, option));
  EXPECT_TRUE(Membre(e, tdAutre)) << "a part of another class is kept";
  EXPECT_EQ(EffectifCalcule(td), 0u);
  EXPECT_EQ(Refus([&] { eleves->RetirerDeLaRessource(e, c, false); }), "TResultatBaseArticleInexistant");

  EXPECT_FALSE(eleves->ModifierDiplome(e, c));
  EXPECT_FALSE(eleves->ModifierDiplome(e, autre));
  EXPECT_TRUE(Membre(e, c));
  EXPECT_TRUE(Membre(e, autre));
  EXPECT_FALSE(eleves->ModifierDiplome(e, 0));
  EXPECT_FALSE(EleveAUneClasse(e));
}

// Two TD groups of one class whose links follow the students: a student in
// both links them (mandatory). When the last student they share leaves one,
// the link becomes optional, or goes when asked; a link to another class's
// part goes whatever the flag.
TEST_F(ServiceEleve, LinksBetweenPartsFollowTheStudents) {
  const uint32_t c = NouvelleClasse("1S");
  LiensSelonEleves(c);
  const uint32_t td1 = NouveauTD(c, "1S1"), td2 = NouveauTD(c, "Lab", "Labos");
  const uint32_t e = NouvelEleve("Petit");
  Inscrire(e, td1);
  Inscrire(e, td2);
  bool obligatoire = false;
  ASSERT_TRUE(Lien(td1, td2, &obligatoire));
  EXPECT_TRUE(obligatoire);

  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, td2, false));
  ASSERT_TRUE(Lien(td1, td2, &obligatoire));
  EXPECT_FALSE(obligatoire) << "kept, optional";
  Inscrire(e, td2);
  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, td2, true));
  EXPECT_FALSE(Lien(td1, td2));

  LiensSelonAutresClasses(true);
  const uint32_t autre = NouvelleClasse("1ES");
  const uint32_t tdAutre = NouveauTD(autre, "1ES1");
  Inscrire(e, tdAutre);
  ASSERT_TRUE(Lien(tdAutre, td1, &obligatoire));
  const uint32_t f = NouvelEleve("Grand");
  Inscrire(f, td1);
  Inscrire(f, tdAutre);
  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, tdAutre, false));
  EXPECT_TRUE(Lien(tdAutre, td1)) << "another student still joins them";
  EXPECT_FALSE(eleves->RetirerTableauDuTableauRessources({f, f}, {td1, tdAutre}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Membre(f, td1));
  EXPECT_FALSE(Membre(f, tdAutre));
  EXPECT_FALSE(Lien(tdAutre, td1));
}

// A membership whose link cannot be made (the two parts share a group) is
// refused and leaves nothing behind.
TEST_F(ServiceEleve, AMembershipThatNoLinkAllowsIsRefused) {
  LiensSelonAutresClasses(true);
  const uint32_t a = NouvelleClasse("BTS1"), b = NouvelleClasse("BTS2");
  const uint32_t tdA = NouveauTD(a, "A1"), tdB = NouveauTD(b, "B1");
  uint32_t g = 0;
  ASSERT_FALSE(groupes->Creer("LV", "Langues", 0, g));
  ASSERT_FALSE(groupes->AjouterComposante(tdA, g));
  ASSERT_FALSE(groupes->AjouterComposante(tdB, g));
  const uint32_t e = NouvelEleve("Faure");
  Inscrire(e, tdA);
  uint32_t n = 5;
  EXPECT_EQ(Refus([&] { eleves->InsererDansLaRessource(e, tdB, n); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(Membre(e, tdB));
  EXPECT_FALSE(Lien(tdA, tdB));
}

// A resource deleted through the resource service takes its students out.
TEST_F(ServiceEleve, DeletingAResourceTakesItsStudentsOut) {
  const uint32_t c = NouvelleClasse("TS");
  const uint32_t td = NouveauTD(c, "TS1");
  const uint32_t e = NouvelEleve("Moreau");
  Inscrire(e, c);
  Inscrire(e, td);
  EXPECT_FALSE(ressources->Supprimer(c));
  EXPECT_FALSE(TRessource::Existe(c));
  EXPECT_FALSE(TRessource::Existe(td)) << "its partitions' parts go with it";
  TCardinalDynArray appartenances;
  EXPECT_EQ(AppartenancesDeLEleve(e, appartenances), 0u);
}

// Deleting a student removes its memberships, sub-families, letters and text
// messages in one transaction; a refused step rolls all of it back.
TEST_F(ServiceEleve, DeletionTakesEverythingOrNothing) {
  const uint32_t c = NouvelleClasse("3A");
  const uint32_t td = NouveauTD(c, "3A1");
  const uint32_t e = NouvelEleve("Roux");
  Inscrire(e, c);
  Inscrire(e, td);
  // A teacher counts no students: joining one asks no headcount.
  uint32_t prof = 0;
  ASSERT_FALSE(ressources->CreerRessource(G::Professeur, "MAR", "Martin", "", 0, false, 0, prof));
  Inscrire(e, prof);
  const uint32_t famille = Famille("Sport", TypeGenresFamilles{GF_Eleves});
  const uint32_t sous = SousFamille(famille, "Rugby");
  const uint32_t relation = Relation(sous, e, GF_Eleves);
  ASSERT_NE(relation, 0u);

  std::vector<std::string> appels;
  bool refuserSMS = true;
  TPortsServiceEleve ports;
  ports.SupprimerCourriers = [&](TListeProxiesServicesInvocables* proxies, uint32_t eleve) {
    EXPECT_EQ(proxies, base_->ListeProxiesServices());
    appels.push_back("courriers " + std::to_string(eleve));
  };
  ports.SupprimerSMS = [&](TListeProxiesServicesInvocables*, uint32_t eleve) {
    appels.push_back("sms " + std::to_string(eleve));
    if (refuserSMS) RefuserSurTable<TResultatBaseSuppressionImpossible>(Table("ELEVE"));
  };
  InstallerPortsServiceEleve(ports);

  EXPECT_EQ(Refus([&] { eleves->Supprimer(e); }), "TResultatBaseSuppressionImpossible");
  EXPECT_TRUE(XiExiste(XiEleve, e));
  EXPECT_TRUE(Membre(e, c));
  EXPECT_TRUE(Membre(e, td));
  EXPECT_TRUE(Membre(e, prof));
  EXPECT_TRUE(XiExiste(XiRelationFamille, relation)) << "rolled back with the rest";
  EXPECT_EQ(EffectifCalcule(td), 1u);

  refuserSMS = false;
  appels.clear();
  EXPECT_FALSE(eleves->Supprimer(e));
  EXPECT_EQ(appels, (std::vector<std::string>{"courriers " + std::to_string(e), "sms " + std::to_string(e)}));
  EXPECT_FALSE(XiExiste(XiEleve, e));
  EXPECT_FALSE(XiExiste(XiRelationFamille, relation));
  TCardinalDynArray appartenances;
  EXPECT_EQ(AppartenancesDeLEleve(e, appartenances), 0u);
  EXPECT_EQ(EffectifCalcule(td), 0u);
}

}  // namespace
}  // namespace vt::essai
