// The course service: duplication, deletion on some weeks, a father's
// relations rebuilt from its sons, room groups, and the deposited-by pairs.

#include "tests/services/impl/cours/BaseServiceCours.h"

#include "data/civilites/SupPonderation.h"
#include "data/protection/SupProtectionCours.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursDeposePar.h"

namespace vt::essai {
namespace {

class FamillesCours : public ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    InstallerMemos();
    TypePonderationXi pond{0, 0, 12345};
    ASSERT_FALSE(Table("PONDERATION")->CreerArticle(&pond, demi));
  }
  // A fixed course on weeks 1-10 whose weeks 3-4 are a son of another
  // weighting; the father's number, the sons' in a and b (b on 3-4).
  uint32_t Famille(uint32_t& a, uint32_t& b) {
    const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
    TCardinalDynArray dest;
    EXPECT_FALSE(service->ModifierPonderationTableau({c}, demi, Dom(3, 4), dest, OOT_AnnulerSiErreur));
    b = dest.at(0);
    const TCardinalDynArray fils = Fils(c);
    a = fils.at(0) == b ? fils.at(1) : fils.at(0);
    return c;
  }
  uint32_t demi = 0;
};

TEST_F(FamillesCours, DuplicationDUnPereDeSesFilsEtDUnFilsSeul) {
  uint32_t a = 0, b = 0;
  const uint32_t c = Famille(a, b);
  TCardinalDynArray copies;
  ASSERT_FALSE(service->ModifierMemoTableau({c}, "Labo", Dom(1, 52), copies, OOT_AnnulerSiErreur));
  ASSERT_FALSE(service->DupliquerTableau({c}, Dom(1, 6), copies, OOT_AnnulerSiErreur));
  ASSERT_EQ(copies.size(), 1u);
  const uint32_t n = copies[0];
  const TypeCoursXi p = LireCours(n);
  EXPECT_EQ(Parente(p), P::CoursPere);
  EXPECT_EQ(p.domaineCours.semaines.Semaines(), Sem(1, 6));
  EXPECT_EQ(Etat(p), TypeEtatCours::APoser);
  EXPECT_EQ(SemainesRelations(prof, n), std::vector<uint64_t>{Sem(1, 6)});
  ASSERT_EQ(Fils(n).size(), 2u);
  for (uint32_t f : Fils(n)) {
    const TypeCoursXi s = LireCours(f);
    const bool labo = s.ponderation == demi;
    EXPECT_EQ(s.domaineCours.semaines.Semaines(), labo ? Sem(3, 4) : Sem(1, 2) | Sem(5, 6));
    EXPECT_EQ(SemainesRelations(prof, f), std::vector<uint64_t>{labo ? Sem(3, 4) : Sem(1, 2) | Sem(5, 6)});
    EXPECT_EQ(TCours::NumeroPere(f), n);
    // Each copy owns a memo article of the same text.
    EXPECT_EQ(Memo(f), "Labo");
    EXPECT_NE(Valeur(s.memo), Valeur(LireCours(a).memo));
  }
  // A son copied alone stands on its own.
  ASSERT_FALSE(service->DupliquerTableau({b}, Dom(1, 52), copies, OOT_AnnulerSiErreur));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Parente(LireCours(copies[0])), P::CoursSimple);
  EXPECT_EQ(LireCours(copies[0]).domaineCours.semaines.Semaines(), Sem(3, 4));
  EXPECT_EQ(Valeur(LireCours(copies[0]).ponderation), demi);
}

TEST_F(FamillesCours, DuplicationSansRessourceOuverteNiSemaineEtProtections) {
  const uint32_t tot = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  const uint32_t tard = CoursDe(false, Sem(30, 45), Sem(30, 45), 16);
  // Weeks that miss the first course: it fails, the second is copied.
  TCardinalDynArray copies;
  IPtr<IResultat> r = service->DupliquerTableau({tot, tard}, Dom(40, 41), copies, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(LireCours(copies[0]).domaineCours.semaines.Semaines(), Sem(40, 41));
  EXPECT_EQ(Valeur(LireCours(copies[0]).nombreSemaines), 2u);

  // A room closed to the caller is not copied; a course of only closed resources is not either.
  uint32_t deux = 0;
  ASSERT_FALSE(service->CreerRelationCours(tot, salle, Dom(1, 2), false, deux));
  TPortsServiceCours ports;
  ports.RessourceProtegee = [&](uint32_t ressource, uint64_t) { return ressource == salle; };
  InstallerPortsServiceCours(ports);
  // The source's owner keeps access to the copy of a protected course.
  ASSERT_FALSE(service->ModifierProtection(tot, TypeProtectionAcces::AccesProtege, "MARTIN"));
  ASSERT_FALSE(service->CreerProtection(tot, TypeGenreAdministre::Grp, "PROFS"));
  ASSERT_FALSE(service->DupliquerTableau({tot}, Dom(1, 52), copies, OOT_AnnulerSiErreur));
  ASSERT_EQ(copies.size(), 1u);
  const uint32_t copie = copies[0];
  EXPECT_EQ(SemainesRelations(prof, copie), std::vector<uint64_t>{Sem(1, 10)});
  EXPECT_TRUE(SemainesRelations(salle, copie).empty());
  EXPECT_EQ(LireCours(copie).proprietaire.EnChaine(), "SPR");
  std::set<std::string> accords;
  for (uint32_t n : ProtectionsDuCours(copie)) {
    TypeProtectionCoursXi p;
    ASSERT_TRUE(XiLireDans(XiProtectionCours, n, &p));
    accords.insert(p.Administre.EnChaine());
  }
  EXPECT_EQ(accords, (std::set<std::string>{"PROFS", "MARTIN"}));
}

TEST_F(FamillesCours, SuppressionSurUnePartieDesSemaines) {
  struct Cas {
    const char* pourquoi;
    bool mobile;
    uint64_t cours, potentiel;
    uint32_t nombre;
    uint64_t supprimees;
    uint64_t coursApres, potentielApres;
    uint32_t nombreApres;
    uint64_t relationApres;
  };
  const Cas cas[] = {
      {"fixed: the other half stays", false, Sem(1, 10), Sem(1, 10), 10, Sem(1, 5), Sem(6, 10), Sem(6, 10), 5,
       Sem(6, 10)},
      {"mobile: the potential weeks and the count shrink", true, 0, Sem(1, 20), 10, Sem(1, 15), 0, Sem(16, 20), 5,
       Sem(16, 20)},
  };
  for (const Cas& k : cas) {
    const uint32_t c = CoursDe(k.mobile, k.cours, k.potentiel, k.nombre);
    ASSERT_FALSE(service->SupprimerTableau({c}, TD::DepuisEntier64(k.supprimees), {}, OOT_AnnulerSiErreur))
        << k.pourquoi;
    const TypeCoursXi x = LireCours(c);
    EXPECT_EQ(x.domaineCours.semaines.Semaines(), Valeur(k.coursApres)) << k.pourquoi;
    EXPECT_EQ(x.domainePotentiel.semaines.Semaines(), Valeur(k.potentielApres)) << k.pourquoi;
    EXPECT_EQ(Valeur(x.nombreSemaines), Valeur(k.nombreApres)) << k.pourquoi;
    EXPECT_EQ(SemainesRelations(prof, c), std::vector<uint64_t>{k.relationApres}) << k.pourquoi;
    ASSERT_FALSE(service->SupprimerTableau({c}, Dom(1, 52), {}, OOT_AnnulerSiErreur)) << k.pourquoi;
  }

  // A son loses some weeks; the father follows.
  uint32_t a = 0, b = 0;
  const uint32_t c = Famille(a, b);
  ASSERT_FALSE(service->SupprimerTableau({a}, Dom(5, 6), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(LireCours(a).domaineCours.semaines.Semaines(), Sem(1, 2) | Sem(7, 10));
  EXPECT_EQ(LireCours(c).domaineCours.semaines.Semaines(), Sem(1, 4) | Sem(7, 10));
  EXPECT_EQ(Valeur(LireCours(c).nombreSemaines), 8u);
  EXPECT_EQ(SemainesRelations(prof, c), std::vector<uint64_t>{Sem(1, 4) | Sem(7, 10)});
  // Weeks that change nothing: that course fails, answered, not raised.
  IPtr<IResultat> r = service->SupprimerTableau({b}, Dom(30, 31), {}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  const uint32_t seul = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  r = service->SupprimerTableau({seul}, Dom(30, 31), {}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(LireCours(seul).domaineCours.semaines.Semaines(), Sem(1, 10));
}

TEST_F(FamillesCours, RelationsDuPereEtGroupesDeSalles) {
  uint32_t a = 0, b = 0;
  const uint32_t c = Famille(a, b);
  TCardinalDynArray rel;
  RelationsRessourceCours(prof, b, rel);
  ASSERT_EQ(rel.size(), 1u);
  // A son's relation changes: the father's is the union of its sons'.
  ASSERT_FALSE(service->ModifierRelationCours(rel[0], Dom(3, 3)));
  EXPECT_EQ(SemainesRelations(prof, c), std::vector<uint64_t>{Sem(1, 3) | Sem(5, 10)});
  // Deleted on the father with its sons: the homologous relations go too.
  RelationsRessourceCours(prof, c, rel);
  ASSERT_FALSE(service->SupprimerRelationCours(rel.at(0), true));
  EXPECT_TRUE(SemainesRelations(prof, a).empty());
  EXPECT_TRUE(SemainesRelations(prof, b).empty());
  EXPECT_THROW(service->MAJRelationsCoursPourPereNumero(a), EResultat);
  EXPECT_FALSE(service->MAJRelationsCoursPourPereNumero(c));

  // A room group used twice on overlapping weeks gets a second relation there.
  const uint32_t gs = Salle("GS", 2);
  const uint32_t simple = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  ASSERT_FALSE(service->AjouterGroupeDeSalles(simple, gs, Dom(1, 4)));
  ASSERT_FALSE(service->AjouterGroupeDeSalles(simple, gs, Dom(3, 6)));
  EXPECT_EQ(SemainesRelations(gs, simple), (std::vector<uint64_t>{Sem(1, 6), Sem(3, 4)}));
}

TEST(DeposePar, PairesRenommeesEtDoublonsRetires) {
  // The program never creates the unit's store: renaming changes nothing.
  EXPECT_EQ(DeposePar(), nullptr);
  RemplacerCoursDansDeposePar(1, 5);

  TDeposePar d;
  ASSERT_TRUE(d.Ajouter(1, 2));
  ASSERT_TRUE(d.Ajouter(3, 1));
  ASSERT_TRUE(d.Ajouter(5, 2));
  ASSERT_TRUE(d.Ajouter(1, 4));
  EXPECT_FALSE(d.Ajouter(1, 2));
  d.Remplacer(1, 5);
  EXPECT_EQ(d.Nombre(), 3u);
  EXPECT_TRUE(d.Contient(5, 2));
  EXPECT_TRUE(d.Contient(5, 4));
  EXPECT_TRUE(d.Contient(3, 5));
  EXPECT_FALSE(d.Contient(1, 4));
  std::vector<uint32_t> vus;
  EXPECT_TRUE(d.ParcourirDeposesPar(5, [&](uint32_t s) {
    vus.push_back(s);
    return s == 4;
  }));
  EXPECT_EQ(vus, (std::vector<uint32_t>{2, 4}));
}

}  // namespace
}  // namespace vt::essai
