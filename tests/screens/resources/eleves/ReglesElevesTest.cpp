// The student list's filter and working set, the days of presence and the
// checks of what is typed for a student.

#include "screens/resources/rules/ReglesEleves.h"

#include <gtest/gtest.h>

#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/eleves/SupEleve.h"
#include "foundation/serialisation/Proprietes.h"
#include "database/xi/Xi.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

namespace vt::essai {
namespace {

// Two diplomas, the first inside a group; Durand in the first, Martin in a
// TD group of the second, Petit in nothing; Bernard not visible.
class FiltreElevesEssai : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    a = NouvelleClasse("A1");
    b = NouvelleClasse("B2");
    td = NouveauTD(b, "B2-TD1");
    uint32_t n = 0;
    ASSERT_FALSE(groupes->Creer("CHO", "Chorale", 0, n));
    groupe = n;
    ASSERT_FALSE(groupes->AjouterComposante(a, groupe));
    durand = Etudiant("DURAND");
    martin = Etudiant("MARTIN");
    petit = Etudiant("PETIT");
    // Not visible to the user: no filter lists him.
    const uint32_t bernard = NouvelEleve("BERNARD");
    TypeEleveXi e = EleveLu(bernard);
    e.Visible = 0;
    ASSERT_TRUE(XiModifierArticle(XiEleve, bernard, &e));
    Inscrire(durand, a);
    Inscrire(martin, td);
  }
  static std::string Libelle(uint32_t n) { return "«" + std::to_string(n) + "»"; }
  uint32_t a = 0, b = 0, td = 0, groupe = 0, durand = 0, martin = 0, petit = 0;
};

TEST_F(FiltreElevesEssai, ItemsDuFiltreEtTitre) {
  const std::vector<uint32_t> diplomes = RessourcesFiltreEleves(FiltreParDiplomes);
  const std::vector<uint32_t> regroupements = RessourcesFiltreEleves(FiltreParGroupes);
  ASSERT_EQ(diplomes, (std::vector<uint32_t>{a, b}));
  ASSERT_EQ(regroupements, std::vector<uint32_t>{groupe});
  EXPECT_EQ(ItemsFiltreEleves(FiltreParDiplomes, diplomes, Libelle).size(), 5u);

  struct Cas {
    uint8_t genre;
    int32_t item;
    std::set<uint32_t> eleves;
    std::string titre;
  };
  const std::string du = EcrListeEleveConstElevesDeLaClasse.Texte() + " ";
  const std::vector<Cas> cas{
      {FiltreParDiplomes, 0, {durand, martin, petit}, EcrListeEleveConstEleves.Texte()},
      {FiltreParDiplomes, 1, {durand}, EcrListeEleveToutesLesClasses.Texte()},  // a TD group is no diploma
      {FiltreParDiplomes, 2, {martin, petit}, EcrListeEleveElevesSansClasse.Texte()},
      {FiltreParDiplomes, 3, {durand}, du + Libelle(a)},
      {FiltreParDiplomes, 4, {}, du + Libelle(b)},
      // A diploma deleted elsewhere: the item points past the list.
      {FiltreParDiplomes, 5, {}, EcrListeEleveConstEleves.Texte()},
      {FiltreParGroupes, 1, {durand}, EcrListeEleveTousLesGroupes.Texte()},
      {FiltreParGroupes, 2, {martin, petit}, EcrListeEleveElevesSansGroupe.Texte()},
      {FiltreParGroupes, 3, {durand}, EcrListeEleveConstElevesDuGroupe.Texte() + " " + Libelle(groupe)},
  };
  for (const Cas& c : cas) {
    const auto& offerts = c.genre == FiltreParGroupes ? regroupements : diplomes;
    SCOPED_TRACE(std::to_string(c.genre) + "/" + std::to_string(c.item));
    AppliquerFiltreEleves(c.genre, c.item, offerts);
    const std::vector<uint32_t> listes = ElevesListes();
    EXPECT_EQ(std::set<uint32_t>(listes.begin(), listes.end()), c.eleves);
    EXPECT_EQ(TitreListeEleves(c.genre, c.item, offerts, Libelle), c.titre);
  }
  // No item chosen: the working set stays as it was.
  AppliquerFiltreEleves(FiltreParDiplomes, -1, diplomes);
  EXPECT_EQ(ElevesListes(), std::vector<uint32_t>{durand});
  EXPECT_EQ(TitreListeEleves(FiltreParDiplomes, -1, diplomes, Libelle), EcrListeEleveConstEleves.Texte());
}

TEST_F(FiltreElevesEssai, ExtractionEtOubliDuFiltre) {
  EXPECT_FALSE(MarquerElevesExtraits(true)) << "every visible student already extracted";
  EXPECT_TRUE(MarquerElevesExtraits(false));
  EXPECT_TRUE(ElevesListes().empty());
  MarquerElevesDonnesExtraits({petit}, true);
  EXPECT_EQ(ElevesListes(), std::vector<uint32_t>{petit});

  struct Cas {
    int32_t raison;
    uint8_t genre;
    int32_t item;
    bool reste;
  };
  for (const Cas& c : std::vector<Cas>{{1, 0, 2, true},
                                       {1, 0, 0, true},
                                       {1, 0, 3, false},
                                       {1, 1, 2, true},
                                       {2, 0, 1, true},
                                       {2, 0, 2, false},
                                       {2, 1, 0, false},
                                       {3, 0, 0, false},
                                       {7, 0, 4, true}}) {
    FiltreEleves() = {c.genre, c.item};
    OublierFiltreEleves(c.raison);
    EXPECT_EQ(FiltreEleves().item, c.reste ? c.item : -1)
        << "reason " << c.raison << ", grouping " << int(c.genre) << ", item " << c.item;
  }
  FiltreEleves() = {};
}

// The filter is kept in the user's properties: written at each change, read
// back in the next session; a forgotten filter is kept as forgotten, and
// entries of another kind read as the defaults.
TEST_F(FiltreElevesEssai, KeptBetweenSessionsInTheUsersProperties) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  u.MarquerModifie(false);
  FiltreEleves() = {FiltreParGroupes, 4};
  NoterFiltreEleves();
  EXPECT_TRUE(u.EstModifie());
  FiltreEleves() = {};
  RelireFiltreEleves();
  EXPECT_EQ(FiltreEleves().genre, FiltreParGroupes);
  EXPECT_EQ(FiltreEleves().item, 4);
  // The same grouping again: only the item's entry marks the parameters.
  u.MarquerModifie(false);
  const int32_t avant = u.ProprietesSupplementaires().LireInteger("GenreFiltreEleves", -1);
  FiltreEleves().item = 5;
  NoterFiltreEleves();
  EXPECT_EQ(u.ProprietesSupplementaires().LireInteger("GenreFiltreEleves", -1), avant);
  EXPECT_EQ(u.ProprietesSupplementaires().LireInteger("FiltreEleves", 0), 5);
  // Another screen changed the working set.
  OublierFiltreEleves(3);
  FiltreEleves() = {};
  RelireFiltreEleves();
  EXPECT_EQ(FiltreEleves().item, -1);
  // A damaged file.
  u.ProprietesSupplementaires().DefinirValeur("FiltreEleves", ValeurPropDepuisString("x"));
  u.ProprietesSupplementaires().DefinirValeur("GenreFiltreEleves", ValeurPropDepuisInteger(9));
  RelireFiltreEleves();
  EXPECT_EQ(FiltreEleves().genre, FiltreParDiplomes);
  EXPECT_EQ(FiltreEleves().item, 0);
  FiltreEleves() = {};
}

TEST_F(FiltreElevesEssai, JoursDePresence) {
  const uint32_t lundi = 0, mardi = PlacesParJour(), mercredi = 2 * PlacesParJour();
  // Twice on Monday of weeks 1 to 4: one day a week.
  CoursPlace(a, lundi, Semaines(1, 4), Semaines(1, 4));
  CoursPlace(a, lundi + 2, Semaines(1, 4), Semaines(1, 4));
  // Tuesday, the link on weeks 2 and 3 only.
  CoursPlace(a, mardi, Semaines(1, 10), Semaines(2, 3));
  // Unplaced and failed courses count for nothing.
  CoursPlace(a, mercredi, Semaines(1, 10), Semaines(1, 10), TypeEtatCours::APoser);
  CoursPlace(a, mercredi, Semaines(1, 10), Semaines(1, 10), TypeEtatCours::EnEchec);
  // A course of a diploma the student is not in.
  CoursPlace(b, mercredi, Semaines(1, 10), Semaines(1, 10));
  ASSERT_TRUE(XiLire(XiEleve, durand));
  EXPECT_EQ(NombreJoursPresenceEleveCourant(), 6u);
  // The presence strip: the weeks with a course on any day.
  EXPECT_EQ(SemainesPresenceEleveCourant(), Semaines(1, 4));
  // The user's period bounds the weeks.
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(Semaines(3, 52)));
  ASSERT_TRUE(XiLire(XiEleve, durand));
  EXPECT_EQ(TexteNombreJoursPresenceEleveCourant(), "3");
  ASSERT_TRUE(XiLire(XiEleve, petit));
  EXPECT_EQ(NombreJoursPresenceEleveCourant(), 0u);

  std::array<uint64_t, 7> jours{};
  jours[0] = ~uint64_t(0);  // bit 0 and the bits past week 52 are no weeks
  EXPECT_EQ(CompterJoursPresence(jours), 52u);
}

TEST_F(FiltreElevesEssai, NumeroNationalDejaPris) {
  ASSERT_FALSE(eleves->ModifierNumeroNational(durand, "1234567890123"));
  EXPECT_TRUE(NumeroNationalPrisParUnAutre("1234567890123", martin));
  EXPECT_FALSE(NumeroNationalPrisParUnAutre("1234567890123", durand)) << "its own number again";
  EXPECT_FALSE(NumeroNationalPrisParUnAutre("", martin));
  EXPECT_FALSE(NumeroNationalPrisParUnAutre("999", martin));
}

TEST(SaisiesEleve, SexeEtDateDeNaissance) {
  struct Cas {
    const char* texte;
    std::optional<bool> sexe;
  };
  for (const Cas& c : std::vector<Cas>{
           {"M", false}, {"m", false}, {" f ", true}, {"F", true}, {"X", std::nullopt}, {"", std::nullopt}})
    EXPECT_EQ(SexeSaisi(c.texte), c.sexe) << c.texte;

  const TDateTime aujourdhui = 46000;
  EXPECT_TRUE(DateNaissanceAcceptable(40000, aujourdhui));
  EXPECT_TRUE(DateNaissanceAcceptable(aujourdhui + 0.5, aujourdhui)) << "today, at any hour";
  EXPECT_FALSE(DateNaissanceAcceptable(aujourdhui + 1, aujourdhui)) << "a future date";
  EXPECT_FALSE(DateNaissanceAcceptable(-1, aujourdhui));
  EXPECT_EQ(DateNaissanceSaisie(aujourdhui, aujourdhui), 0) << "today means no date";
  EXPECT_EQ(DateNaissanceSaisie(40000, aujourdhui), 40000);
}

}  // namespace
}  // namespace vt::essai
