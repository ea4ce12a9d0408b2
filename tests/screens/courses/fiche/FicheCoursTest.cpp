// The course sheet on a small base: the refresh of course displays and which
// courses an action takes, the head texts and the memo check.

#include <gtest/gtest.h>

#include <map>

#include "data/cours/SupMemoCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "domain/ParametresTaches.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Resultat.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/screens/courses/fiche/BaseFicheCours.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

// The steps share one sheet and one selection, so their order matters: each starts from what the
// last one left. The two counters are never reset either, and every expected count covers the
// calls since the start of the test.
TEST_F(FicheCoursEcran, RefreshRebuildsTheSheetAndTheSelections) {
  int masquee = 0, actualisee = 0;
  PortAffichagesCours().FenetreFicheExiste = [] { return true; };
  PortAffichagesCours().MasquerFicheCours = [&] { ++masquee; };
  PortAffichagesCours().ActualiserFicheCours = [&] { ++actualisee; };
  const Famille f = CreerFamille();

  // A son whose father changed too comes only with its father; a father
  // shown as one block brings its sons.
  ActualiserAffichagesCours({f.a, f.pere}, true);
  EXPECT_EQ(CoursFiche(), std::vector<uint32_t>{f.pere});
  EXPECT_EQ(CoursSelectionnes(), (std::set<uint32_t>{f.pere, f.a, f.b})) << "the sons of the fathers are added";
  // Only the way the father is shown changes here. The next call names the father alone, and the
  // sheet still ends up with three courses instead of one.
  Compacter(f.pere);
  ActualiserAffichagesCours({f.pere}, true);
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{f.pere, f.a, f.b}));
  EXPECT_EQ(actualisee, 2);

  // The sheet's courses for an action: each family once.
  TCardinalDynArray choisis;
  // The sheet holds the father and both sons at this point, yet only the father comes out. An
  // action run on all three would handle the same family several times.
  SelectionnerCoursFicheTableau(choisis);
  EXPECT_EQ(choisis, std::vector<uint32_t>{f.pere});

  // Nothing changed: the sheet is hidden when rebuilt, left alone otherwise.
  ActualiserAffichagesCours({}, false);
  // An empty list with false touches nothing, so the three courses stay. The same empty list with
  // true, just below, hides the sheet and empties it, taking the counter from 0 to 1.
  EXPECT_EQ(masquee, 0);
  EXPECT_EQ(CoursFiche().size(), 3u);
  ActualiserAffichagesCours({}, true);
  EXPECT_EQ(masquee, 1);
  EXPECT_TRUE(CoursFiche().empty());

  // Deleted courses leave the selection.
  CoursSelectionnes().clear();
  // The selection was cleared first, so what it holds afterwards comes from this call alone: f.b
  // goes in, and 999, which stands for a deleted course, does not. Here the son is selected
  // without its father.
  ActualiserAffichagesCours({f.b, 999}, false);
  EXPECT_EQ(CoursSelectionnes(), std::set<uint32_t>{f.b});
}

TEST_F(FicheCoursEcran, CourseListRowsAndKeptCourses) {
  // This vector plays the rows of the course list. The ports below empty it, add to it and read it
  // back, so the refresh sees its own writes. They hold references to these locals and must not be
  // called once the test body has returned.
  std::vector<uint32_t> lignes;
  int vidages = 0;
  bool conserver = false;
  PortAffichagesCours().GenreListeCourant = [] { return GenreListeCours; };
  PortAffichagesCours().ViderSelectionListeCours = [&] {
    ++vidages;
    lignes.clear();
  };
  PortAffichagesCours().AjouterSelectionListeCours = [&](uint32_t c) { lignes.push_back(c); };
  PortAffichagesCours().CoursDesLignesSelectionnees = [&] { return lignes; };
  PortAffichagesCours().ConserverSelection = [&] { return conserver; };
  PortAffichagesCours().SelectionDepuisGrille = [] { return true; };
  // Both courses get the same weeks and differ only in the flag given to Montrer, so that flag
  // alone explains why one gets a row and the other does not.
  const uint32_t dedans = Cours(Sem(1, 4), Sem(1, 4));
  const uint32_t dehors = Cours(Sem(1, 4), Sem(1, 4));
  Montrer(dedans);
  Montrer(dehors, false);

  ActualiserAffichagesCours({}, false);
  EXPECT_EQ(vidages, 1) << "the course list's rows are emptied even for no course";
  // The port reads this variable by reference, so changing it is enough and nothing has to be
  // installed again.
  conserver = true;
  ActualiserAffichagesCours({dedans, dehors}, false);
  EXPECT_EQ(lignes, std::vector<uint32_t>{dedans}) << "a course outside the extraction selects no row";
  EXPECT_EQ(CoursSelectionnes(), std::set<uint32_t>{dedans});
  EXPECT_EQ(CoursConserves(), (std::set<uint32_t>{dedans, dehors})) << "but it is kept";
}

// The count is written as done over asked, and only when some but not all courses were handled: 3
// of 5 gives "(3 / 5).". With none done the text has no count, and with all done nothing is said.
TEST_F(FicheCoursEcran, EndOfActionReportsAndProtectedCourses) {
  std::vector<std::string> messages;
  PortAffichagesCours().Informer = [&](const std::string& t, const std::string&) { messages.push_back(t); };
  int courant = 0;
  PortAffichagesCours().ActualiserAffichageCourant = [&] { ++courant; };
  struct Cas {
    uint32_t faits, demandes;
    bool suppression;
    std::string attendu;
  };
  const Cas cas[] = {
      {3, 5, false, SupAffCoursCoursModifies.Texte() + " (3 / 5)."},
      {1, 4, true, SupAffCoursCoursSupprimes.Texte() + " (1 / 4)."},
      {0, 2, false, SupAffCoursAucunCoursEtreModifie.Texte()},
      {0, 2, true, SupConstAucun_cours_na_pu_etre_supprime_10.Texte()},
      {2, 2, false, ""},
  };
  for (const Cas& c : cas) {
    messages.clear();
    ConclureModificationCours({}, c.faits, c.demandes, false, true, c.suppression);
    // Comparing the whole list also proves that a case gives at most one message. An empty
    // expected text stands for no message at all.
    EXPECT_EQ(messages, c.attendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.attendu});
  }
  // One refresh of the current display for each of the five cases, including the two where no
  // course was changed.
  EXPECT_EQ(courant, 5);
  messages.clear();
  // No protected course means no message, hence two messages for three calls. One course gives the
  // plain text; three give the number between spaces, with the names on a new line at the end.
  SignalerCoursProteges(0, "x");
  SignalerCoursProteges(1, "");
  SignalerCoursProteges(3, "Maths");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], SupAffCoursProtegeAucuneModifAffectee.Texte());
  EXPECT_NE(messages[1].find(" 3 "), std::string::npos);
  // The last 7 characters are the two of the line break and the five of the name.
  EXPECT_EQ(messages[1].substr(messages[1].size() - 7), "\r\nMaths");
}

TEST_F(FicheCoursEcran, HeadTitles) {
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, SupConstAucun1.Texte() + " " + SupConstCours.Texte());
  const Famille f = CreerFamille();
  FicheCours().ChargerCours(f.pere, true, false);
  TypeEnteteFiche e = RemplirEnteteFicheCours(FicheCours());
  // The family's father has two sons and is not counted itself, so the title says 2 and not 3.
  EXPECT_EQ(e.titre, "2 " + SupConstCours.Texte()) << "a father counts its sons";
  EXPECT_TRUE(e.imageEtat.empty());

  FicheCours().Initialiser(DomainePlein);
  const uint32_t mobile = Cours(0, Sem(1, 10), E::APoser, true);
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(mobile, c));
  // The total in the title comes from this field, not from the ten weeks given at creation: with 4
  // here and nothing placed, it reads 4 / 4. The record is read, changed and written back before
  // the sheet loads it.
  c.nombreSemaines = 4;
  ASSERT_TRUE(XiModifierArticle(XiCours, mobile, &c));
  FicheCours().ChargerCours(mobile, true, false);
  e = RemplirEnteteFicheCours(FicheCours());
  EXPECT_EQ(e.titre, EcrFicheCoursSeances.Texte() + " 4 / 4") << "a mobile course not placed";
  EXPECT_EQ(e.imageEtat, "EtatNonPlace");

  FicheCours().ChargerCours(Cours(Sem(1, 3), Sem(1, 3), E::Pose, false, 2), true, false);
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, "2 " + SupConstCours.Texte());

  // Either debug option names the one course by its record (no block moves).
  FicheCours().Initialiser(DomainePlein);
  FicheCours().ChargerCours(mobile, true, false);
  TOptionsDebug& options = OptionsDebug();
  // The options are reached through a reference to shared state, so this copy is what restores
  // them. Putting it back between the two checks makes each option act alone, and the last check
  // shows that the usual title returns.
  const TOptionsDebug gardees = options;
  options.NumeroCoursDansFicheCours = true;
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, "#" + std::to_string(mobile));
  options = gardees;
  options.NumeroCoursDansBloc = true;
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, "#" + std::to_string(mobile));
  options = gardees;
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, EcrFicheCoursSeances.Texte() + " 4 / 4");
}

TEST_F(FicheCoursEcran, MemosWithoutACourseAreReported) {
  auto memo = [&](const std::string& texte) {
    // The creation call gives back something false when it succeeds and puts the new record's
    // number in n.
    TypeMemoCoursXi m{};
    m.texte.Definir(texte);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MEMOCOURS")->CreerArticle(&m, n));
    return n;
  };
  // The order of creation counts: the orphan comes second and gets the higher number, above the
  // only memo that a course will name.
  const uint32_t nomme = memo("Apporter les copies");
  const uint32_t orphelin = memo("Plus de cours");
  const uint32_t c = Cours(Sem(1, 2), Sem(1, 2));
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(c, x));
  x.memo = nomme;
  ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
  TVerificateurMemoCoursOrphelin* v = Nouveau<TVerificateurMemoCoursOrphelin>();
  v->Table = static_cast<TNetXiVT*>(Table("MEMOCOURS"));
  // The check is given no record and works on the one read last, so a read must come before each
  // call. A null result means that a course names the memo.
  ASSERT_TRUE(XiLire(XiMemoCours, nomme));
  EXPECT_EQ(v->VerifierArticle(nullptr), nullptr);
  ASSERT_TRUE(XiLire(XiMemoCours, orphelin));
  IPtr<IResultat> erreur = v->VerifierArticle(nullptr);
  ASSERT_NE(erreur, nullptr) << "its number is above every course's memo";
  EXPECT_NE(erreur->Message().find("Le mémo cours n°" + std::to_string(orphelin) + " n'a pas de cours associé."),
            std::string::npos);
  // The checker was made with Nouveau and no smart pointer owns it, so it is released by hand.
  Detruire(v);
}

}  // namespace
}  // namespace vt::essai
