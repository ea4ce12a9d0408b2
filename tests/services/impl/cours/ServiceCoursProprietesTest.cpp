// The course service: protections, availabilities, memo, subject and
// duration of courses, with a memo table held in memory.

#include "base/parametres/ParametresUtilisateur.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionCours.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {
namespace {

using GD = TypeGenreDisponibilite;
using RMI = TypeResultatModificationDisponibilite;

// Drives the course service through its public calls, then reads the tables back to check what was
// really written. SetUp runs the base fixture first and then installs the memo table, which the
// memo test inspects through memos. The helpers turn a course's availability records into
// comparable tuples, switch the current login, or protect a course. The tests share one pattern: a
// null result means success, OOT_AnnulerSiErreur reports a failure by throwing EResultat, and
// OOT_ContinuerSiErreur returns an error result instead.
class ProprietesCours : public ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    InstallerMemos();
  }
  // (genre, first place, last place, weeks) of the course's records.
  std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> Disponibilites(uint32_t cours) {
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> v;
    for (uint32_t n : DisponibilitesDuCoursSurDomaine(cours, TD::MasqueSemaines)) {
      TypeDisponibiliteXi d{};
      XiLireDans(XiDisponibiliteCours, n, &d);
      // The field order matters to callers: sorting goes by genre and then first place, and
      // std::get<2> is the last place.
      v.emplace_back(d.Genre, d.PlaceDebut, d.PlaceFin, d.Domaine);
    }
    return v;
  }
  // A user with the right to change courses who administers nothing.
  void DevenirDupont() {
    AjouterUtilisateur("DUPONT");
    DefinirLoginCourant("DUPONT");
    // Proves that later refusals come from the course's protection and not from a missing general
    // right.
    ASSERT_TRUE(DroitModifierCours());
  }
  void Proteger(uint32_t cours, const char* proprietaire) {
    // A fatal assertion leaves only this helper, not the calling test.
    ASSERT_FALSE(service->ModifierProtection(cours, TypeProtectionAcces::AccesProtege, proprietaire));
  }
};

TEST_F(ProprietesCours, ProtectionsCreeesEtSupprimees) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  ASSERT_FALSE(service->CreerProtection(c, TypeGenreAdministre::Grp, "PROFS"));
  ASSERT_FALSE(service->CreerProtection(c, TypeGenreAdministre::Grp, "VIE SCOLAIRE"));
  ASSERT_EQ(ProtectionsDuCours(c).size(), 2u);
  // The size asserted just above guarantees that index 0 exists. Removal here is by record number,
  // not by course.
  EXPECT_FALSE(service->SupprimerProtectionNumero(ProtectionsDuCours(c)[0]));
  EXPECT_EQ(ProtectionsDuCours(c).size(), 1u);
  EXPECT_FALSE(service->SupprimerProtections(c));
  EXPECT_TRUE(ProtectionsDuCours(c).empty());
  EXPECT_THROW(service->SupprimerProtectionNumero(999), EResultat);

  // A family's grants are its father's.
  uint32_t dans = 0, hors = 0;
  // Weeks 1-4 go to the son dans and the other weeks of 1-10 to hors; c stays as their father.
  ASSERT_FALSE(service->Fractionner(c, Dom(1, 4), 0, dans, hors));
  EXPECT_THROW(service->CreerProtection(dans, TypeGenreAdministre::Grp, "PROFS"), EResultat);

  // A course closed to the caller: its grants are not the caller's to change.
  ASSERT_FALSE(service->CreerProtection(c, TypeGenreAdministre::Grp, "PROFS"));
  // The grant is made before the course is closed, so that there is one for the refused deletions
  // to aim at.
  Proteger(c, "MARTIN");
  DevenirDupont();
  ASSERT_TRUE(CoursProtege(c));
  EXPECT_THROW(service->CreerProtection(c, TypeGenreAdministre::Grp, "ELEVES"), EResultat);
  EXPECT_THROW(service->SupprimerProtectionNumero(ProtectionsDuCours(c)[0]), EResultat);
  EXPECT_THROW(service->SupprimerProtections(c), EResultat);
  // The three refusals must leave the earlier grant in place, neither doubled nor removed.
  EXPECT_EQ(ProtectionsDuCours(c).size(), 1u);
  DefinirLoginCourant("SPR");
}

TEST_F(ProprietesCours, DisponibilitesParJoursEtPlaces) {
  // Places are numbered through the whole week: day j, place q is j * p + q. Place 4 on day 2 is
  // therefore 2 * p + 4.
  const uint32_t p = PlacesParJour();
  const uint64_t s = Sem(1, 52);
  struct Cas {
    const char* pourquoi;
    uint32_t j1, j2, p1, p2;
    std::vector<std::pair<uint32_t, uint32_t>> plages;
  };
  const Cas cas[] = {
      {"whole days Monday to Wednesday: one range", 0, 2, 0, p - 1, {{0, 3 * p - 1}}},
      {"two places on three days: three ranges", 0, 2, 4, 5, {{4, 5}, {p + 4, p + 5}, {2 * p + 4, 2 * p + 5}}},
      {"one day: one range", 1, 1, 2, 7, {{p + 2, p + 7}}},
  };
  for (const Cas& k : cas) {
    const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
    // Starts as an error, so the RMI_OK expected below can only have been written by the call.
    RMI r = RMI::RMI_Erreur;
    ASSERT_FALSE(service->AjouterUneDisponibilite(c, GD::GRDisponibilite, TD::DepuisEntier64(s), k.j1, k.j2, k.p1,
                                                  k.p2, r))
        << k.pourquoi;
    EXPECT_EQ(r, RMI::RMI_OK) << k.pourquoi;
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> attendu;
    // The ranges in the table are listed in ascending order, so attendu needs no sorting; only the
    // records read back do.
    for (auto [d, f] : k.plages) attendu.emplace_back(uint8_t(GD::GRDisponibilite), d, f, s);
    auto obtenu = Disponibilites(c);
    std::sort(obtenu.begin(), obtenu.end());
    EXPECT_EQ(obtenu, attendu) << k.pourquoi;
    // Removing exactly what was added must leave no record, even where one call had created three
    // ranges.
    ASSERT_FALSE(service->EnleverUneDisponibilite(c, GD::GRDisponibilite, TD::DepuisEntier64(s), k.j1, k.j2, k.p1,
                                                  k.p2, r))
        << k.pourquoi;
    EXPECT_TRUE(Disponibilites(c).empty()) << k.pourquoi;
  }
  // Places past the day would be another day's.
  RMI r = RMI::RMI_OK;
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  // Places of a day run from 0 to p - 1, so p is the first one out of range.
  EXPECT_THROW(service->AjouterUneDisponibilite(c, GD::GRDisponibilite, Dom(1, 52), 0, 1, 0, p, r), EResultat);
  // Here the places are valid but the first day, 2, comes after the last day, 1.
  EXPECT_THROW(service->AjouterUneDisponibilite(c, GD::GRDisponibilite, Dom(1, 52), 2, 1, 0, 1, r), EResultat);
  EXPECT_TRUE(Disponibilites(c).empty());
}

TEST_F(ProprietesCours, DisponibilitesDUnTableauDeFilsEtDeCoursProteges) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, Dom(1, 4), 0, dans, hors));
  const uint32_t ferme = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  Proteger(ferme, "MARTIN");
  DevenirDupont();
  // The counters start at 9, a value none of them should end with, so one left unwritten would
  // show.
  uint32_t total = 9, partiel = 9, proteges = 9;
  // One call mixes a son that can be treated with a course closed to DUPONT. With
  // OOT_ContinuerSiErreur the closed one is counted in proteges and the other is still done.
  IPtr<IResultat> r = service->AjouterUneDisponibiliteDuTableau({dans, ferme}, GD::GRVoeu, Dom(1, 52), 0, 0, 0, 3,
                                                                total, partiel, proteges, OOT_ContinuerSiErreur);
  // The login goes back to SPR before the direct calls below, which change the course that was
  // closed to DUPONT.
  DefinirLoginCourant("SPR");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(total, 1u);
  EXPECT_EQ(partiel, 0u);
  EXPECT_EQ(proteges, 1u);
  // The son's wish is its father's; the closed course has none.
  EXPECT_TRUE(Disponibilites(dans).empty());
  EXPECT_EQ(Disponibilites(c).size(), 1u);
  EXPECT_TRUE(Disponibilites(ferme).empty());

  // The direct forms, then the deletion of a genre and of the course.
  EXPECT_FALSE(service->AjouterDisponibilite(ferme, 10, 12, Dom(1, 52), GD::GRDisponibilite));
  EXPECT_FALSE(service->AjouterDisponibilite(ferme, 20, 22, Dom(1, 52), GD::GRVoeu));
  // Taking place 12 out of 10-12 shortens the record to 10-11 and does not delete it, so two
  // records remain, one of each genre.
  EXPECT_FALSE(service->EnleverDisponibilite(ferme, 12, 12, Dom(1, 52), GD::GRDisponibilite));
  EXPECT_EQ(Disponibilites(ferme).size(), 2u);
  EXPECT_FALSE(service->SupprimerDisponibilitesDuGenre(ferme, GD::GRVoeu));
  ASSERT_EQ(Disponibilites(ferme).size(), 1u);
  EXPECT_EQ(std::get<2>(Disponibilites(ferme)[0]), 11u);
  ASSERT_FALSE(service->ModifierProtection(ferme, TypeProtectionAcces::AccesLibre, "SPR"));
  ASSERT_FALSE(service->CreerProtection(ferme, TypeGenreAdministre::Grp, "PROFS"));
  ASSERT_FALSE(service->SupprimerTableau({ferme}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
  // The record left is the wish stored on the father c; those of the deleted course went with it.
  EXPECT_EQ(Table("DISPONIBILITECOURS")->NombreArticles(), 1u);
  EXPECT_EQ(Table("PROTECTIONCOURS")->NombreArticles(), 0u);
}

TEST_F(ProprietesCours, MemoSurUnePartieDesSemainesEtRetour) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  TCardinalDynArray dest;
  ASSERT_FALSE(service->ModifierMemoTableau({c}, "Labo", Dom(1, 52), dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(dest, TCardinalDynArray{c});
  EXPECT_EQ(Memo(c), "Labo");
  // On weeks 3-4 only: a son of its own memo; each course owns its article.
  ASSERT_FALSE(service->ModifierMemoTableau({c}, "Sortie", Dom(3, 4), dest, OOT_AnnulerSiErreur));
  ASSERT_EQ(Fils(c).size(), 2u);
  // dest now holds the son on weeks 3-4, not the course that was passed in.
  ASSERT_EQ(dest.size(), 1u);
  EXPECT_EQ(Memo(dest[0]), "Sortie");
  for (uint32_t f : Fils(c))
    if (f != dest[0]) {
      EXPECT_EQ(Memo(f), "Labo");
    }
  // The two sons have different texts, which accounts for both articles: the father adds none of
  // its own.
  EXPECT_EQ(memos.size(), 2u);
  // The same text again, letter case aside: the family is one course again.
  ASSERT_FALSE(service->ModifierMemoTableau({dest[0]}, "LABO", Dom(1, 52), dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(Parente(LireCours(c)), P::CoursSimple);
  EXPECT_EQ(NombreCours(), 1u);
  EXPECT_EQ(memos.size(), 1u);
  // An empty text deletes the article; a longer one is cut.
  ASSERT_FALSE(service->ModifierMemoTableau({c}, "", Dom(1, 52), dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(c).memo), 0u);
  EXPECT_TRUE(memos.empty());
  ASSERT_FALSE(service->ModifierMemoTableau({c}, std::string(300, 'x'), Dom(1, 52), dest, OOT_AnnulerSiErreur));
  // The 300 characters are cut to 255 and the call still succeeds.
  EXPECT_EQ(Memo(c).size(), 255u);
  // Treated weeks that miss the course.
  EXPECT_THROW(service->ModifierMemoTableau({c}, "y", Dom(30, 31), dest, OOT_AnnulerSiErreur), EResultat);
  ASSERT_FALSE(service->SupprimerTableau({c}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(memos.empty());
}

TEST_F(ProprietesCours, MatiereSurUnePartieDesSemainesEtDesPeres) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("PHYS");
  uint32_t physique = 0;
  // The second subject is written straight into the table, and physique receives its number;
  // matiere is the one the course starts with.
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, physique));
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t dest = 0;
  ASSERT_FALSE(service->ModifierMatiere(c, physique, Dom(1, 5), dest));
  // Unlike the memo change, the number given back is the father's, although the change lands on a
  // son.
  EXPECT_EQ(dest, c);
  ASSERT_EQ(Parente(LireCours(c)), P::CoursPere);
  for (uint32_t f : Fils(c)) {
    const TypeCoursXi s = LireCours(f);
    // The split at week 5 puts each son wholly inside or outside weeks 1-5, so one common week is
    // enough to tell which it is.
    EXPECT_EQ(Valeur(s.matiere), (s.domaineCours.semaines.Semaines() & Sem(1, 5)) ? physique : matiere);
  }
  // The father's own subject; its sons keep theirs.
  ASSERT_FALSE(service->ModifierMatiereTableauPere({c}, physique, OOT_AnnulerSiErreur));
  EXPECT_EQ(Valeur(LireCours(c).matiere), physique);
  // Locked weeks are never changed: nothing left to change.
  PortsParametresUtilisateur().SemainesVerrouillees = [] { return Dom(1, 52); };
  EXPECT_THROW(service->ModifierMatiere(c, matiere, Dom(1, 10), dest), EResultat);
  EXPECT_THROW(service->ModifierMatiereTableauPere({c}, matiere, OOT_AnnulerSiErreur), EResultat);
  PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
  // Back on every week: one course again.
  ASSERT_FALSE(service->ModifierMatiere(c, matiere, Dom(1, 52), dest));
  EXPECT_EQ(Parente(LireCours(c)), P::CoursSimple);
  EXPECT_EQ(Valeur(LireCours(c).matiere), matiere);
  EXPECT_THROW(service->ModifierMatiere(c, 999, Dom(1, 52), dest), EResultat);
}

TEST_F(ProprietesCours, DureeParLeHautEtSurUnePartieDesSemaines) {
  const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  TypeCoursXi x = LireCours(c);
  // The course is placed by writing its record directly, because the start can only be checked on
  // a course that has one.
  x.etat = uint8_t(TypeEtatCours::Pose);
  x.place = 5;
  ASSERT_FALSE(Cours()->ModifierArticle(c, &x));
  TCardinalDynArray dest;
  // Two places more from the top: the start moves two places earlier.
  ASSERT_FALSE(service->ModifierDureeTableau({c}, 4, true, false, Dom(1, 52), dest, OOT_AnnulerSiErreur));
  EXPECT_EQ(dest, TCardinalDynArray{c});
  EXPECT_EQ(Valeur(LireCours(c).duree), 4u);
  EXPECT_EQ(Valeur(LireCours(c).place), 3u);
  // From the bottom the start stays; on weeks 1-5 only, a son takes it.
  ASSERT_FALSE(service->ModifierDureeTableau({c}, 3, false, false, Dom(1, 5), dest, OOT_AnnulerSiErreur));
  ASSERT_EQ(Fils(c).size(), 2u);
  for (uint32_t f : Fils(c)) {
    const TypeCoursXi s = LireCours(f);
    // The son on weeks 1-5 loses its last place, and the other keeps the four places set before.
    EXPECT_EQ(Valeur(s.duree), (s.domaineCours.semaines.Semaines() & Sem(1, 5)) ? 3u : 4u);
    EXPECT_EQ(Valeur(s.place), 3u);
  }
  // A start moved off the week, a duration of nothing, weeks that miss the course.
  IPtr<IResultat> r = service->ModifierDureeTableau({c}, 10, true, false, Dom(1, 52), dest, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  // The course is still listed in dest although the change failed.
  EXPECT_EQ(dest, TCardinalDynArray{c});
  EXPECT_THROW(service->ModifierDureeTableau({c}, 0, false, false, Dom(1, 52), dest, OOT_AnnulerSiErreur), EResultat);
  EXPECT_THROW(service->ModifierDureeTableau({c}, 2, false, false, Dom(30, 31), dest, OOT_AnnulerSiErreur), EResultat);
}

}  // namespace
}  // namespace vt::essai
