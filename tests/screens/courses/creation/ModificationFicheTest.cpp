// The rows of the extraction's criteria changed through the choice lists,
// the course sheet's subject change, and which courses a resource can join.

#include <gtest/gtest.h>

#include <QLayout>
#include <QTableWidget>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Sessions.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/EvaluationAjout.h"
#include "screens/courses/creation/ModificationFiche.h"
#include "screens/selection/FicheSelection.h"
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {
namespace {
using namespace ecrcreat;
using E = TypeEtatCours;
// Checks three operations on the course sheet: changing a subject or resource from a row, editing
// the rows of a sheet, and working out which courses a resource can join. The fixture puts its own
// answers in place of the choice lists and message box, so a test presets what the user would
// pick, runs the operation, then reads the recorded messages and changes. Ports, selected weeks
// and the sheet are shared by the whole process, so SetUp saves or resets them and TearDown puts
// them back. Table tests rebuild the fixture between rows.
constexpr uint8_t K_ClasseModification = 3;

// The functions installed in the ports capture this object, so none may stay installed once the
// test is over.
class ModificationFiche : public BaseCreation {
 public:
  // Also called by hand between table rows, on the same object, hence the lists cleared here.
  // matiereChoisie and reponse keep their values, so a row that depends on them must set them
  // itself.
  void SetUp() override {
    BaseCreation::SetUp();
    matieres.clear();
    for (const char* nom : {"MATHS", "PHYSIQUE", "CHIMIE"}) matieres.push_back(NouvelleMatiere(nom));
    semainesAvant_ = ParametresUtilisateur().SemainesSelectionnees();
    // Weeks 1 to 10 become the processing weeks; a course of weeks 20 to 30 therefore counts as
    // outside them. Reinitialiser follows the selection here and in TearDown.
    ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 10));
    ParametresTraitement().Reinitialiser();
    changes.clear();
    messages.clear();
    reponses.clear();
    choixMatiere = 0;
    // Installing returns the previous box, kept for TearDown. This one opens no window: it notes
    // the text and answers at once with reponse.
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return reponse;
    });
    // The ports are copied before they are overwritten below; afterwards the originals could not
    // be recovered.
    ancienneMatiere_ = PortChoixMatiere();
    anciennesMatieres_ = PortChoixMatieres();
    ancienChoix_ = PortChoixRessources();
    ancienneModification_ = ModificationMatiere();
    // Counts its calls so that a test can prove the user was not even asked.
    PortChoixMatiere() = [this](const QRect&) {
      ++choixMatiere;
      return matiereChoisie;
    };
    // Always gives ranks 0 and 2, two subjects, which makes this port's result distinguishable
    // from the single choice above.
    PortChoixMatieres() = [this](const QRect&) { return std::vector<uint32_t>{matieres[0], matieres[2]}; };
    PortChoixRessources() = [this](TypeGenreRessource, bool, const QRect&) { return reponses; };
    // Reports success without writing anything, so the courses in the base keep their subject and
    // only the request is checked.
    ModificationMatiere() = [this](uint32_t cours, uint32_t matiere) {
      changes.push_back({cours, matiere});
      return true;
    };
  }
  void TearDown() override {
    ModificationMatiere() = ancienneModification_;
    PortChoixRessources() = ancienChoix_;
    PortChoixMatieres() = anciennesMatieres_;
    PortChoixMatiere() = ancienneMatiere_;
    InstallerBoiteDeDialogue(ancienneBoite_);
    // The criteria sheet is a local of the test's body, already gone at this point, so the pointer
    // to it is dropped.
    InstallerFicheExtraction(nullptr);
    FicheCours().Initialiser(D{});
    ParametresUtilisateur().DefinirSemainesSelectionnees(semainesAvant_);
    ParametresTraitement().Reinitialiser();
    TFicheSelection::Liberer();
    BaseCreation::TearDown();
  }
  void EnregistrerAutresTables() override {
    BaseCreation::EnregistrerAutresTables();
    EnregistrerClasseTable("DISPONIBILITERESSOURCE", TNetDisponibiliteRessource::ReferenceClasse(),
                           &XiDisponibiliteRessource);
  }
  // The sheet is always opened on weeks 1 to 10, even when a course lies outside them.
  void Charger(const std::vector<uint32_t>& cours) {
    FicheCours().Initialiser(D::Plage(1, 10));
    for (uint32_t c : cours) FicheCours().ChargerCours(c, false, false);
  }

  // Tables name subjects by rank here (0 MATHS, 1 PHYSIQUE, 2 CHIMIE), because their numbers exist
  // only once SetUp has run.
  std::vector<uint32_t> matieres;
  uint32_t matiereChoisie = 0;
  int choixMatiere = 0;
  std::vector<TypeRessourceChoisie> reponses;
  std::vector<std::string> messages;
  std::vector<std::pair<uint32_t, uint32_t>> changes;
  int32_t reponse = BD_ReponseOui;

 private:
  D semainesAvant_;
  TBoiteDeDialogue ancienneBoite_;
  TChoixMatiere ancienneMatiere_;
  TChoixMatieres anciennesMatieres_;
  TChoixRessources ancienChoix_;
  TModificationMatiere ancienneModification_;
};

// The subject of the sheet's courses, as a table of sheets: the creation
// row changes the one subject the courses share, never one of several; with
// two courses or more the user confirms; a course of another subject or
// outside the processing weeks keeps its own.
TEST_F(ModificationFiche, SubjectOfTheSheetsCourses) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, uint64_t>> cours;  // subject rank, weeks
    uint32_t ligne;
    int32_t reponse;
    // The value returned: 2 as soon as one course changes, even if another is left alone, and 0
    // when nothing changes.
    int32_t attendu;
    std::vector<int> changes;  // ranks of the courses changed
    // Asking depends on how many courses the sheet holds, not on how many change: the row changing
    // one course of two still asks.
    bool question;
  };
  const std::vector<Cas> cas = {
      {"one course, creation row", {{0, Sem(1, 10)}}, 0, BD_ReponseOui, 2, {0}, false},
      {"two subjects: the creation row does nothing", {{0, Sem(1, 10)}, {1, Sem(1, 10)}}, 0, BD_ReponseOui, 0, {},
       false},
      {"two subjects, the first row", {{0, Sem(1, 10)}, {1, Sem(1, 10)}}, 1, BD_ReponseOui, 2, {0}, true},
      {"two courses declined", {{0, Sem(1, 10)}, {0, Sem(1, 10)}}, 0, 7, 0, {}, true},
      {"outside the processing weeks", {{0, Sem(1, 10)}, {0, Sem(20, 30)}}, 0, BD_ReponseOui, 2, {0}, true},
  };
  for (const Cas& c : cas) {
    // The first row uses the fixture gtest has prepared and the last is cleaned up by gtest, so
    // five rows make five SetUp and five TearDown calls.
    if (&c != &cas.front()) {
      TearDown();
      SetUp();
    }
    std::vector<uint32_t> cours;
    for (const auto& [rang, semaines] : c.cours)
      cours.push_back(CoursDeMatiere(matieres[size_t(rang)], semaines, E::Pose, prof));
    Charger(cours);
    // No row gives its courses rank 2, so an accepted change always differs from the current
    // subject.
    matiereChoisie = matieres[2];
    reponse = c.reponse;
    EXPECT_EQ(ModifierRessourceCoursSelectionnes(CategorieMatiere, c.ligne), c.attendu) << c.nom;
    std::vector<std::pair<uint32_t, uint32_t>> attendus;
    for (int r : c.changes) attendus.push_back({cours[size_t(r)], matieres[2]});
    EXPECT_EQ(changes, attendus) << c.nom;
    // The emptiness test must come first, as messages[0] does not exist when nothing was asked.
    EXPECT_EQ(!messages.empty() && messages[0].starts_with(SupEditeConfirmezModificationMatiere.Texte()), c.question)
        << c.nom;
  }
}

// Under consultation nothing is asked nor changed.
TEST_F(ModificationFiche, ConsultationChangesNothing) {
  Charger({CoursDeMatiere(matieres[0], Sem(1, 10), E::Pose, prof)});
  // TearDown does not restore the connection mode, so the test does; the check in between is an
  // EXPECT, which lets execution reach the restoring line.
  const uint8_t avant = ModeConnexion();
  DefinirModeConnexion(MC_Consultation);
  matiereChoisie = matieres[1];
  EXPECT_EQ(ModifierRessourceCoursSelectionnes(CategorieMatiere, 0), 0);
  DefinirModeConnexion(avant);
  EXPECT_EQ(choixMatiere, 0);
  EXPECT_TRUE(changes.empty());
}

// The extraction's criteria take several subjects and may lose one; the
// creation sheet keeps its one subject. Both take the class chosen.
TEST_F(ModificationFiche, ExtractionCriteriaAgainstTheCreationSheet) {
  TypeFicheCours criteres;
  criteres.Initialiser(D::Plage(1, 10));
  criteres.SemainesCours = criteres.SemainesPotentielles = D::Plage(1, 10);
  InstallerFicheExtraction(&criteres);
  for (TypeModeFiche mode : {TypeModeFiche::Extraction, TypeModeFiche::Creation}) {
    const char* nom = mode == TypeModeFiche::Extraction ? "extraction" : "creation";
    TGardeModeFiche garde(mode);
    TypeFicheCours& fiche = mode == TypeModeFiche::Extraction ? criteres : Fiche();
    matiereChoisie = matieres[1];
    ModifierRubriqueFiche(CategorieMatiere, 0, {});
    reponses = {{c1, 1}};
    ModifierRubriqueFiche(K_ClasseModification, 0, {});
    // One is added below for the creation row: three rows for the extraction, two for the creation
    // sheet.
    const size_t matieresAttendues = mode == TypeModeFiche::Extraction ? 2 : 1;
    EXPECT_EQ(fiche.ListeRubriquesDeCategorie(CategorieMatiere).size(), matieresAttendues + 1) << nom;
    EXPECT_EQ(fiche.ListeRubriquesDeCategorie(K_ClasseModification).size(), 2u) << nom;
    RetirerRubriqueFiche(fiche.RubriqueDeCategorie(2, CategorieMatiere));
    // Two rows in both modes for different reasons: the extraction went from three to two, the
    // creation sheet refused the removal.
    EXPECT_EQ(fiche.ListeRubriquesDeCategorie(CategorieMatiere).size(), 2u) << nom;
  }
}

// Which courses a teacher can join, as a table of neighbouring courses and
// replacements; a course placed at places 4-5 in weeks 1 to 10.
TEST_F(ModificationFiche, CoursesAResourceCanJoin) {
  struct Cas {
    const char* nom;
    std::function<void(ModificationFiche&, uint32_t cours)> avant;
    bool remplacer;  // prof2 in place of the course's teacher
    bool restreindre;
    int attendu;  // 0 neither, 1 in part, 2 wholly, -1 dropped
    uint64_t semaines;
  };
  const std::vector<Cas> cas = {
      {"free", [](ModificationFiche&, uint32_t) {}, false, true, 2, Sem(1, 10)},
      {"busy in weeks 3-4",
       [](ModificationFiche& t, uint32_t) {
         // Starting at place 5, this course overlaps places 4-5 by one place, which is enough to
         // lose weeks 3 and 4.
         t.Relation(t.Cours(Sem(3, 4), Sem(3, 4), E::Pose, false, 5), t.prof2, Sem(3, 4));
       },
       false, true, 1, Sem(1, 10) & ~Sem(3, 4)},
      {"busy just after: touching edges do not count",
       [](ModificationFiche& t, uint32_t) {
         t.Relation(t.Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 6), t.prof2, Sem(1, 10));
       },
       false, true, 2, Sem(1, 10)},
      {"busy every week, gathered",
       [](ModificationFiche& t, uint32_t) {
         t.Relation(t.Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4), t.prof2, Sem(1, 10));
       },
       false, false, 0, 0},
      {"already in the course", [](ModificationFiche& t, uint32_t c) { t.Relation(c, t.prof2, Sem(1, 10)); }, false,
       true, 0, Sem(1, 10)},
      {"replacing a teacher of weeks 1-5",
       [](ModificationFiche& t, uint32_t c) {
         // Only the replaced teacher's weeks, 1 to 5, have to be free, so being busy in weeks 6 to
         // 10 still gives a whole replacement.
         t.Relation(c, t.prof, Sem(1, 5));
         t.Relation(t.Cours(Sem(6, 10), Sem(6, 10), E::Pose, false, 4), t.prof2, Sem(6, 10));
       },
       true, true, 2, Sem(1, 5)},
      {"replacing a teacher the course lacks", [](ModificationFiche&, uint32_t) {}, true, true, -1, Sem(1, 10)},
  };
  for (const Cas& c : cas) {
    if (&c != &cas.front()) {
      TearDown();
      SetUp();
    }
    const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
    c.avant(*this, cours);
    TypeDemandeAjoutRessource d;
    d.Cours = {cours};
    d.Ressource = prof2;
    d.Remplacee = c.remplacer ? prof : 0;
    d.Semaines = Sem(1, 10);
    d.Restreindre = c.restreindre;
    const TypeEvaluationAjout e = EvaluerAjoutRessourceCours(d);
    // The order matters: an empty Restants means the course was dropped, whereas 0 means it
    // remains but appears in neither list.
    const int obtenu = e.Restants.empty()            ? -1
                       : !e.EnTotalite.empty()       ? 2
                       : !e.EnPartie.empty()         ? 1
                                                     : 0;
    EXPECT_EQ(obtenu, c.attendu) << c.nom;
    EXPECT_EQ(e.Semaines, c.semaines) << c.nom;
  }
}

// A father course is answered through its sons: one free, one busy.
TEST_F(ModificationFiche, AFatherJoinedThroughItsSons) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t a = Cours(Sem(1, 5), Sem(1, 10), E::Pose, false, 4);
  const uint32_t b = Cours(Sem(6, 10), Sem(1, 10), E::Pose, false, 10);
  LierFils(pere, a);
  LierFils(pere, b);
  // Same place and weeks as son b, which therefore has no free week left, while son a is
  // untouched.
  Relation(Cours(Sem(6, 10), Sem(6, 10), E::Pose, false, 10), prof2, Sem(6, 10));
  TypeDemandeAjoutRessource d;
  d.Cours = {pere};
  d.Ressource = prof2;
  d.Semaines = Sem(1, 10);
  const TypeEvaluationAjout e = EvaluerAjoutRessourceCours(d);
  // Only the father was asked about, yet the answer lists its two sons in its place.
  EXPECT_EQ(e.Restants, (TCardinalDynArray{a, b}));
  EXPECT_EQ(e.EnTotalite, TCardinalDynArray{a});
  EXPECT_TRUE(e.EnPartie.empty());
}

}  // namespace
}  // namespace vt::essai
