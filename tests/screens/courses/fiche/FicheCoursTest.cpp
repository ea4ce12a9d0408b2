// The course sheet on a small base: the refresh of course displays and which
// courses an action takes, the head texts, the markers of a move, the memo
// check, and the window itself driven offscreen (saved as a picture).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <QToolButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/contrats/ServiceVT_RegroupementCours.h"
#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Resultat.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/HintLibelleFiche.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/fiche/HintSiteFiche.h"
#include "screens/courses/fiche/HintsSemainesFiche.h"
#include "screens/courses/rules/EditionLignesFiche.h"
#include "screens/courses/fiche/InstallationFicheCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "screens/courses/rules/BarreSemainesFiche.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/courses/rules/RegroupementsCours.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

class FicheCoursEcran : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
    EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
    BaseRelations::EnregistrerAutresTables();
  }
  void SetUp() override {
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 11, 2), EncoderDate(2026, 11, 2) + 364, 0);
    BaseRelations::SetUp();
    FicheCours().Initialiser(DomainePlein);
    PortAffichagesCours() = {};
    CoursSelectionnes().clear();
    CoursConserves().clear();
  }
  void TearDown() override {
    PortAffichagesCours() = {};
    FicheCours().Initialiser(DomainePlein);
    BaseRelations::TearDown();
    XiMemoCours = nullptr;
    XiRegroupementCours = nullptr;
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  }
  // Extracted and through the filter, so that the lists show it.
  void Montrer(uint32_t cours, bool extrait = true) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    c.extraction = extrait;
    c.filtre = 1;
    c.periode = 1;
    ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  }
  void Compacter(uint32_t cours) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    c.compactabilite |= 4;
    ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  }
  std::vector<uint32_t> CoursFiche() {
    TCardinalDynArray t;
    IndicesVersTableau(FicheCours().Cours, t);
    return t;
  }
  // A father and two sons, all shown.
  struct Famille {
    uint32_t pere, a, b;
  };
  Famille CreerFamille() {
    Famille f{Cours(Sem(1, 10), Sem(1, 10)), Cours(Sem(1, 5), Sem(1, 10)), Cours(Sem(6, 10), Sem(1, 10))};
    LierFils(f.pere, f.a);
    LierFils(f.pere, f.b);
    for (uint32_t c : {f.pere, f.a, f.b}) Montrer(c);
    return f;
  }
  // The week-domain entry on the sheet's courses, with the right to change them.
  TypePortSaisieDomaines& InstallerSaisieSurFiche() {
    InstallerFicheCours();
    TypePortSaisieDomaines& port = PortSaisieDomaines();
    port.DroitModifierCours = [] { return true; };
    port.CoursFiche = [this] { return CoursFiche(); };
    port.SemainesFiche = [] {
      TypeSemainesFicheSaisie s;
      s.unionCours = FicheCours().SemainesCours;
      s.unionPotentiel = FicheCours().SemainesPotentielles;
      s.nombreCours = FicheCours().Cours.Nombre;
      return s;
    };
    port.SemainesTravail = [] { return DomainePlein; };
    return port;
  }
  TJoursOuvres ouvres_{TypeEnsembleJours(0x3E)};
};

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
  Compacter(f.pere);
  ActualiserAffichagesCours({f.pere}, true);
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{f.pere, f.a, f.b}));
  EXPECT_EQ(actualisee, 2);

  // The sheet's courses for an action: each family once.
  TCardinalDynArray choisis;
  SelectionnerCoursFicheTableau(choisis);
  EXPECT_EQ(choisis, std::vector<uint32_t>{f.pere});

  // Nothing changed: the sheet is hidden when rebuilt, left alone otherwise.
  ActualiserAffichagesCours({}, false);
  EXPECT_EQ(masquee, 0);
  EXPECT_EQ(CoursFiche().size(), 3u);
  ActualiserAffichagesCours({}, true);
  EXPECT_EQ(masquee, 1);
  EXPECT_TRUE(CoursFiche().empty());

  // Deleted courses leave the selection.
  CoursSelectionnes().clear();
  ActualiserAffichagesCours({f.b, 999}, false);
  EXPECT_EQ(CoursSelectionnes(), std::set<uint32_t>{f.b});
}

TEST_F(FicheCoursEcran, CourseListRowsAndKeptCourses) {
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
  const uint32_t dedans = Cours(Sem(1, 4), Sem(1, 4));
  const uint32_t dehors = Cours(Sem(1, 4), Sem(1, 4));
  Montrer(dedans);
  Montrer(dehors, false);

  ActualiserAffichagesCours({}, false);
  EXPECT_EQ(vidages, 1) << "the course list's rows are emptied even for no course";
  conserver = true;
  ActualiserAffichagesCours({dedans, dehors}, false);
  EXPECT_EQ(lignes, std::vector<uint32_t>{dedans}) << "a course outside the extraction selects no row";
  EXPECT_EQ(CoursSelectionnes(), std::set<uint32_t>{dedans});
  EXPECT_EQ(CoursConserves(), (std::set<uint32_t>{dedans, dehors})) << "but it is kept";
}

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
    EXPECT_EQ(messages, c.attendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.attendu});
  }
  EXPECT_EQ(courant, 5);
  messages.clear();
  SignalerCoursProteges(0, "x");
  SignalerCoursProteges(1, "");
  SignalerCoursProteges(3, "Maths");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], SupAffCoursProtegeAucuneModifAffectee.Texte());
  EXPECT_NE(messages[1].find(" 3 "), std::string::npos);
  EXPECT_EQ(messages[1].substr(messages[1].size() - 7), "\r\nMaths");
}

TEST_F(FicheCoursEcran, HeadTitles) {
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, SupConstAucun1.Texte() + " " + SupConstCours.Texte());
  const Famille f = CreerFamille();
  FicheCours().ChargerCours(f.pere, true, false);
  TypeEnteteFiche e = RemplirEnteteFicheCours(FicheCours());
  EXPECT_EQ(e.titre, "2 " + SupConstCours.Texte()) << "a father counts its sons";
  EXPECT_TRUE(e.imageEtat.empty());

  FicheCours().Initialiser(DomainePlein);
  const uint32_t mobile = Cours(0, Sem(1, 10), E::APoser, true);
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(mobile, c));
  c.nombreSemaines = 4;
  ASSERT_TRUE(XiModifierArticle(XiCours, mobile, &c));
  FicheCours().ChargerCours(mobile, true, false);
  e = RemplirEnteteFicheCours(FicheCours());
  EXPECT_EQ(e.titre, EcrFicheCoursSeances.Texte() + " 4 / 4") << "a mobile course not placed";
  EXPECT_EQ(e.imageEtat, "EtatNonPlace");

  FicheCours().ChargerCours(Cours(Sem(1, 3), Sem(1, 3), E::Pose, false, 2), true, false);
  EXPECT_EQ(RemplirEnteteFicheCours(FicheCours()).titre, "2 " + SupConstCours.Texte());
}

TEST(MarquesFiche, CountsOutsideAMoveAndReasonsDuringIt) {
  TRubrique prof(7, 1), diplome(8, 3), cours(0, CategorieMatiere);
  prof.Nombre = 3;
  prof.SemainesRelation = D::Plage(1, 10);
  diplome.SemainesRelation = D::Plage(1, 10);
  auto images = [](const std::vector<TypeMarqueFiche>& m) {
    std::vector<std::string> r;
    for (const auto& x : m) r.push_back(x.nombre ? std::to_string(x.valeur) : x.image);
    return r;
  };
  EXPECT_EQ(images(MarquesRubrique(prof, true, false, "Martin", nullptr)), std::vector<std::string>{"3"});
  EXPECT_TRUE(MarquesRubrique(prof, false, false, "Martin", nullptr).empty()) << "one course, no move";
  EXPECT_EQ(images(MarquesRubrique(prof, false, true, "B1-B4", nullptr)), std::vector<std::string>{"GroupeSalle"});

  // The grid's diagnosis: the symptoms found, in weeks 3 and 4.
  TypeEnsembleSymptomes presents = 0;
  D filtreVu;
  TypeDeplacementFiche d;
  d.semainesBloc = D::Plage(1, 10);
  d.semainesCours = D::Plage(1, 10);
  d.SymptomesRessource = [&](uint32_t, uint32_t, TypeEnsembleSymptomes s, const D& filtre) {
    filtreVu = filtre;
    return (s & presents) ? D::Plage(3, 4) : D{};
  };
  d.SymptomesCours = [&](TypeEnsembleSymptomes s, const D&) { return (s & presents) ? D::Plage(3, 4) : D{}; };
  d.SemainesFeriees = [] { return D::Plage(20, 20); };
  struct Cas {
    const char* nom;
    const TRubrique* rubrique;
    TypeEnsembleSymptomes symptomes;
    std::vector<std::string> attendu;
    const char* hint;
  };
  const Cas cas[] = {
      {"unavailability wins over a wish", &prof, (1u << DIndispoRessource) | (1u << DVoeuRessource),
       {"DiagFicheCoursIndispo"}, "Martin est indisponible sur ce créneau"},
      {"a wish alone", &prof, 1u << DVoeuRessource, {"DiagFicheCoursVoeu"}, nullptr},
      {"lock, protection and a site in order", &prof,
       (1u << DOccupeProtege) | (1u << DOccupeVerrouille) | (1u << DSitesDureeTrajet),
       {"VerrouRougePetit", "PointRougeEnRelief", "IncompatibiliteSite"}, nullptr},
      {"a diploma takes the variant", &diplome, 1u << DIndispoRessource, {"DiagFicheCoursIndispo"},
       "La promotion Martin est indisponible sur ce créneau"},
      {"day counts have no variant", &diplome, 1u << DMaxJoursTravailles, {"MaximumJoursParSemaine"},
       "Martin : maximum de jours par semaine"},
      {"course row: unavailability and breaks", &cours, (1u << DIndispoCours) | (1u << DPauses),
       {"DiagFicheCoursIndispo", "Pauses"}, nullptr},
  };
  for (const Cas& c : cas) {
    presents = c.symptomes;
    const auto m = MarquesRubrique(*c.rubrique, false, false, "Martin", &d);
    EXPECT_EQ(images(m), c.attendu) << c.nom;
    if (c.hint && !m.empty()) {
      EXPECT_EQ(m[0].hint, c.hint) << c.nom;
    }
  }
  // A move over some of the processing weeks checks the block's weeks; one
  // whose weeks miss the symptoms shows nothing.
  presents = 1u << DIndispoRessource;
  d.surDomainePartiel = true;
  d.semainesBloc = D::Plage(5, 6);
  EXPECT_TRUE(MarquesRubrique(prof, false, false, "Martin", &d).empty());
  EXPECT_EQ(filtreVu, D::Plage(5, 6));
  d.semainesBloc = D::Plage(20, 21);
  presents = 0;
  EXPECT_EQ(images(MarquesRubrique(cours, false, false, "", &d)), std::vector<std::string>{"JoursFeries"});
}

// The hint of a row's name while a block moves: taken, then by a locked or
// a protected course; the diploma variant; nothing on the course row, nor
// when the symptoms miss the block's weeks, nor outside a move.
TEST(MarquesFiche, NameHintDuringAMove) {
  TRubrique prof(7, 1), diplome(8, 3), cours(0, CategorieMatiere);
  prof.SemainesRelation = diplome.SemainesRelation = D::Plage(1, 10);
  TypeEnsembleSymptomes presents = 0;
  D filtreVu;
  TypeDeplacementFiche d;
  d.semainesBloc = D::Plage(1, 10);
  d.SymptomesRessource = [&](uint32_t, uint32_t, TypeEnsembleSymptomes s, const D& filtre) {
    filtreVu = filtre;
    return (s & presents) ? D::Plage(3, 4) : D{};
  };
  const TypeEnsembleSymptomes occupe = 1u << DOccupe, verrou = 1u << DOccupeVerrouilleSouple,
                              protege = 1u << DOccupeProtege;
  struct Cas {
    const char* nom;
    const TRubrique* rubrique;
    TypeEnsembleSymptomes symptomes;
    std::string attendu;
  } cas[] = {
      {"taken", &prof, occupe, "Martin est déjà occupé sur ce créneau"},
      {"taken by a locked course", &prof, occupe | verrou, "Martin est occupé par un cours verrouillé"},
      {"by a protected course", &prof, protege, "Martin est occupé par un cours protégé"},
      {"both", &prof, occupe | verrou | protege, "Martin est occupé par un cours verrouillé et protégé"},
      {"a diploma's variant", &diplome, occupe, "La promotion Martin est déjà occupée sur ce créneau"},
      {"nothing found", &prof, 0, ""},
      {"the course row", &cours, occupe, ""},
  };
  for (const auto& c : cas) {
    presents = c.symptomes;
    EXPECT_EQ(HintLibelleRubrique(*c.rubrique, "Martin", &d), c.attendu) << c.nom;
  }
  EXPECT_EQ(filtreVu, D::Plage(1, 10)) << "within the row's weeks";
  presents = occupe;
  d.semainesBloc = D::Plage(5, 6);
  EXPECT_EQ(HintLibelleRubrique(prof, "Martin", &d), "") << "the block's weeks miss the symptoms";
  EXPECT_EQ(HintLibelleRubrique(prof, "Martin", nullptr), "");
}

// What a row's week editor marks while a block moves, as a table: holidays
// and soft crosses on the course row, the resource's own hard and soft
// crosses (for its link) on its row, nothing outside a move.
TEST(MarquesFiche, WeekEditorsMarksDuringAMove) {
  TRubrique prof(7, 1), salle(9, CategorieSalle), cours(0, CategorieMatiere);
  prof.Relation = 70;
  salle.Relation = 90;
  TypeDeplacementFiche d;
  d.SemainesFeriees = [] { return D::Plage(20, 20); };
  d.SemainesSignaleesCours = [] { return D::Plage(3, 4); };
  d.SemainesOccupeesRessource = [](uint32_t r, uint32_t lien) {
    return r == 7 && lien == 70 ? D::Plage(5, 5) : D::Plage(8, 8);
  };
  d.SemainesSignaleesRessource = [](uint32_t r, uint32_t) { return r == 7 ? D::Plage(6, 6) : D{}; };
  const struct {
    const char* nom;
    const TRubrique* rubrique;
    const TypeDeplacementFiche* deplacement;
    TypeMarquesEditeurFiche attendu;
  } cas[] = {
      {"course row", &cours, &d, {D::Plage(20, 20), D{}, D::Plage(3, 4)}},
      {"teacher row", &prof, &d, {D{}, D::Plage(5, 5), D::Plage(6, 6)}},
      {"room row", &salle, &d, {D{}, D::Plage(8, 8), D{}}},
      {"no move", &prof, nullptr, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(MarquesEditeurFiche(*c.rubrique, c.deplacement), c.attendu) << c.nom;
}

// A week cell's hint: the week's text, then for a resource row of a shown
// sheet the holiday or the resource's time that week.
TEST(HintsSemainesFiche, HolidayOrVolumeOfResourceRows) {
  const TypeSourcesHintSemaine avant = SourcesHintSemaine();
  SourcesHintSemaine().SemaineFeriee = [](int s) { return s == 2; };
  SourcesHintSemaine().Volume = [](uint32_t r, int, int s) { return r == 7 ? std::to_string(s) + "h00" : ""; };
  const struct {
    const char* nom;
    int categorie;
    uint32_t ressource;
    int semaine;
    bool visible;
    const char* attendu;
  } cas[] = {
      {"course row", 0, 0, 3, true, "S3"},
      {"teacher, ordinary week", 1, 7, 3, true, "S3 - 3h00"},
      {"teacher, holiday week", 1, 7, 2, true, "S2 - Férié"},
      {"hidden sheet", 1, 7, 3, false, "S3"},
      {"no time known", 6, 9, 3, true, "S3"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(HintSemaineFiche("S" + std::to_string(c.semaine), c.categorie, c.ressource, c.semaine, c.visible),
              c.attendu)
        << c.nom;
  SourcesHintSemaine() = avant;
}

TEST_F(FicheCoursEcran, MemosWithoutACourseAreReported) {
  auto memo = [&](const std::string& texte) {
    TypeMemoCoursXi m{};
    m.texte.Definir(texte);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MEMOCOURS")->CreerArticle(&m, n));
    return n;
  };
  const uint32_t nomme = memo("Apporter les copies");
  const uint32_t orphelin = memo("Plus de cours");
  const uint32_t c = Cours(Sem(1, 2), Sem(1, 2));
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(c, x));
  x.memo = nomme;
  ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
  TVerificateurMemoCoursOrphelin* v = Nouveau<TVerificateurMemoCoursOrphelin>();
  v->Table = static_cast<TNetXiVT*>(Table("MEMOCOURS"));
  ASSERT_TRUE(XiLire(XiMemoCours, nomme));
  EXPECT_EQ(v->VerifierArticle(nullptr), nullptr);
  ASSERT_TRUE(XiLire(XiMemoCours, orphelin));
  IPtr<IResultat> erreur = v->VerifierArticle(nullptr);
  ASSERT_NE(erreur, nullptr) << "its number is above every course's memo";
  EXPECT_NE(erreur->Message().find("Le mémo cours n°" + std::to_string(orphelin) + " n'a pas de cours associé."),
            std::string::npos);
  Detruire(v);
}

TEST_F(FicheCoursEcran, WindowShowsTheSheetAndRemovesDraggedRows) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t salle = Salle("B12");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 2);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10), E::APoser);
  for (uint32_t c : {a, b}) {
    Relation(c, martin, Sem(1, 10));
    Relation(c, salle, Sem(1, 10));
  }
  Relation(b, durand, Sem(1, 10));
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, true);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(fiche->isVisible());
  EXPECT_EQ(fiche->Titre()->text().toStdString(), "2 " + SupConstCours.Texte());
  EXPECT_EQ(fiche->Liste(1)->rowCount(), 3) << "the creation row, Durand, Martin";
  EXPECT_EQ(fiche->Liste(1)->item(2, 0)->text().toStdString(), "Martin");
  EXPECT_EQ(fiche->Liste(1)->item(2, 1)->text().toStdString(), "2") << "both courses use Martin";
  EXPECT_EQ(fiche->Liste(1)->item(1, 1)->text().toStdString(), "1");
  EXPECT_EQ(fiche->Liste(6)->rowCount(), int(FicheCours().NombreRubriques(CategorieSalle)));
  fiche->grab().save("/tmp/fiche-cours.png");
  // The outline keeps the lists and cuts the hollow corners beside them.
  const QPoint liste = fiche->Liste(1)->geometry().center();
  EXPECT_TRUE(fiche->mask().contains(liste));
  EXPECT_FALSE(fiche->mask().contains(QPoint(2, liste.y())));
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
  EXPECT_TRUE(fiche->Etendue());
  EXPECT_NE(fiche->Liste(1)->cellWidget(2, 2), nullptr) << "a week editor per row";
  fiche->grab().save("/tmp/fiche-cours-etendue.png");
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);

  // Rows dragged out go to the service; a drag ending on the sheet does nothing.
  std::vector<std::pair<uint32_t, uint32_t>> retraits;
  const auto ancien = RetraitRessourceCours();
  RetraitRessourceCours() = [&](uint32_t c, uint32_t r) {
    retraits.emplace_back(c, r);
    return c == a;
  };
  std::vector<std::string> messages;
  PortAffichagesCours().Informer = [&](const std::string& t, const std::string&) { messages.push_back(t); };
  int actualisations = 0;
  PortAffichagesCours().ActualiserFicheCours = [&] { ++actualisations; };
  fiche->Liste(1)->selectRow(2);
  fiche->RetirerSelection(1, true, fiche->frameGeometry().center());
  EXPECT_TRUE(retraits.empty());
  fiche->RetirerSelection(0, false, {});
  EXPECT_TRUE(retraits.empty()) << "the course row is never removed";
  // Nobody is logged in: no right to modify courses. A teacher stays, with
  // a message; rooms of courses open to the user still leave.
  ASSERT_FALSE(DroitModifierCours());
  const QPoint dehors = fiche->frameGeometry().bottomRight() + QPoint(50, 50);
  fiche->RetirerSelection(1, true, dehors);
  EXPECT_TRUE(retraits.empty());
  EXPECT_EQ(messages, std::vector<std::string>{SupRessourceSuppressionImpossibleDroitUtilisateur.Texte()});
  messages.clear();
  fiche->Liste(6)->clearSelection();
  fiche->Liste(6)->selectRow(1);
  fiche->RetirerSelection(6, true, dehors);
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{a, salle}, {b, salle}}));
  ASSERT_EQ(messages.size(), 1u) << "one of two done is reported";
  EXPECT_EQ(messages[0], SupAffCoursCoursModifies.Texte() + " (1 / 2).");
  EXPECT_EQ(actualisations, 1) << "the sheet is refreshed after the change";
  RetraitRessourceCours() = ancien;
  MasquerFicheCours();
  EXPECT_FALSE(fiche->isVisible());
}

// The rows selected stay selected when the sheet reloads: by their
// resource, wherever its row went; one row at most once the sheet holds
// several courses; rows without a resource by their place.
TEST_F(FicheCoursEcran, SelectedRowsSurviveAReload) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t salle = Salle("B12");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10));
  Relation(a, martin, Sem(1, 10));
  Relation(a, salle, Sem(1, 10));
  Relation(b, martin, Sem(1, 10));
  Relation(b, durand, Sem(1, 10));
  FicheCours().ChargerCours(a, true, false);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  ASSERT_EQ(fiche->Liste(1)->item(1, 0)->text().toStdString(), "Martin");
  fiche->Liste(1)->selectRow(1);
  fiche->Liste(6)->selectionModel()->select(fiche->Liste(6)->model()->index(1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ASSERT_EQ(fiche->RangsSelectionnes(6), std::vector<uint32_t>{2});
  fiche->Charger();
  EXPECT_EQ(fiche->RangsSelectionnes(1), std::vector<uint32_t>{2});
  EXPECT_EQ(fiche->RangsSelectionnes(6), std::vector<uint32_t>{2});

  // Durand comes before Martin; only Martin's row, the first found, stays.
  FicheCours().ChargerCours(b, true, true);
  fiche->Charger();
  ASSERT_EQ(fiche->Liste(1)->item(2, 0)->text().toStdString(), "Martin");
  EXPECT_EQ(fiche->RangsSelectionnes(1), std::vector<uint32_t>{3});
  EXPECT_TRUE(fiche->RangsSelectionnes(6).empty());

  // The course row has no resource: kept by its place.
  fiche->Liste(1)->clearSelection();
  fiche->Liste(0)->selectRow(1);
  fiche->Charger();
  EXPECT_EQ(fiche->RangsSelectionnes(0), std::vector<uint32_t>{2});
  MasquerFicheCours();
  EXPECT_TRUE(fiche->RangsSelectionnes(0).empty()) << "a hidden sheet forgets its selection";
}

// A row's week editor changed by the planner goes through the week-domain
// entry: the course row as course weeks (potential weeks while no course has
// course weeks), a resource row as that resource's weeks; the service gets
// the change once even when the reload after it notifies again.
TEST_F(FicheCoursEcran, WeekEditorsOfTheRowsGoThroughTheDomainChange) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  for (uint32_t c : {a, b}) Relation(c, martin, Sem(1, 10));
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, true);
  // What the course summaries give in the program: resource weeks change within these.
  FicheCours().Synthese.SemainesAutorisees = D::Plage(2, 20);

  const TypePortSaisieDomaines ancien = PortSaisieDomaines();
  TypePortSaisieDomaines& port = InstallerSaisieSurFiche();
  port.LireCours = [](uint32_t n, TypeCoursSaisie& c) {
    c = {};
    c.numero = n;
    return true;
  };
  port.Evaluer = [](uint32_t, TypeParametresModificationDomaines&) { return uint8_t(0); };
  std::vector<std::string> questions;
  port.Confirmer = [&](const std::string& t) {
    questions.push_back(t);
    return true;
  };
  std::vector<TypeParametresModificationDomaines> changements;
  std::vector<std::vector<uint32_t>> coursChanges;
  port.ModifierDomaines = [&](const std::vector<uint32_t>& cours, const TypeParametresModificationDomaines& p) {
    changements.push_back(p);
    coursChanges.push_back(cours);
    // The refresh after the change reloads the sheet under the editor.
    ActualiserFicheCours();
    return uint32_t(cours.size());
  };
  std::vector<std::pair<uint32_t, TypeDemandeModificationDomaineRessource>> ressources;
  port.ModifierDomaineRessource = [&](uint32_t r, const std::vector<uint32_t>& cours,
                                      const TypeDemandeModificationDomaineRessource& d) {
    ressources.emplace_back(r, d);
    return uint32_t(cours.size());
  };
  std::vector<int32_t> succes;
  port.ApresSucces = [&](int32_t genre) { succes.push_back(genre); };

  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  if (!fiche->Etendue()) fiche->BasculerEtendue();
  auto editeur = [&](int kind, int ligne) {
    return qobject_cast<TQLSkinCustomDomaine*>(fiche->Liste(kind)->cellWidget(ligne - 1, 2));
  };

  // The course row: weeks 11 and 12 added to both courses.
  TQLSkinCustomDomaine* cours = editeur(CategorieMatiere, 2);
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(cours->Domaine(), D::Plage(1, 10));
  cours->SetDomaine(D::Plage(1, 12));
  cours->SurPostModificationDomaine(cours);
  ASSERT_EQ(changements.size(), 1u);
  EXPECT_EQ(changements[0].ADCAAjouter, D::Plage(11, 12));
  EXPECT_TRUE(changements[0].ADCAEnlever.EstVide());
  EXPECT_EQ(coursChanges[0], (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(succes, std::vector<int32_t>{GenreEditeurCours});
  EXPECT_EQ(questions.size(), 1u);

  // A resource row: the row becomes the only selection and its resource's
  // weeks change; weeks outside the sheet's allowed weeks are not touched.
  ASSERT_GE(fiche->Liste(1)->rowCount(), 2);
  TQLSkinCustomDomaine* ligne = editeur(1, 2);
  ASSERT_NE(ligne, nullptr);
  fiche->Liste(6)->selectAll();
  ligne->SurPreModificationDomaine(ligne);
  EXPECT_EQ(fiche->RubriqueSelectionnee(), FicheCours().RubriqueDeCategorie(2, 1));
  ligne->SetDomaine(D::Plage(3, 10));
  ligne->SurPostModificationDomaine(ligne);
  ASSERT_EQ(ressources.size(), 1u);
  EXPECT_EQ(ressources[0].first, martin);
  EXPECT_EQ(ressources[0].second.aEnlever, D::Plage(2, 2)) << "week 1 lies outside the allowed weeks";
  EXPECT_TRUE(ressources[0].second.aAjouter.EstVide());
  EXPECT_EQ(succes.back(), GenreEditeurRessource);

  // With no course weeks the course row changes the potential weeks.
  EXPECT_EQ(GenreEditeurFiche(FicheCours(), CategorieMatiere), GenreEditeurCours);
  TypeFicheCours vide;
  vide.Initialiser(DomainePlein);
  EXPECT_EQ(GenreEditeurFiche(vide, CategorieMatiere), GenreEditeurPotentiel);
  EXPECT_EQ(GenreEditeurFiche(vide, CategorieSalle), GenreEditeurRessource);

  // Without the right to modify courses nothing reaches the service.
  port.DroitModifierCours = [] { return false; };
  port.Informer = [](const std::string&, const std::string&) {};
  cours = editeur(CategorieMatiere, 2);
  cours->SetDomaine(D::Plage(1, 5));
  cours->SurPostModificationDomaine(cours);
  EXPECT_EQ(changements.size(), 1u);
  PortSaisieDomaines() = ancien;
  fiche->BasculerEtendue();
  MasquerFicheCours();
}

// Courses a change of weeks cannot take as asked: among several, they may
// become the extraction, nothing changes and the sheet's editors go back to
// the courses' own weeks once the editor's handling is over.
TEST_F(FicheCoursEcran, ProblemCoursesBecomeTheExtractionAndTheEditorsComeBack) {
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t autre = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  Montrer(a, false);
  Montrer(b, false);
  Montrer(autre);
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, true);

  const TypePortSaisieDomaines ancien = PortSaisieDomaines();
  TypePortSaisieDomaines& port = InstallerSaisieSurFiche();
  port.Evaluer = [](uint32_t, TypeParametresModificationDomaines&) { return uint8_t(ModificationIncoherente); };
  bool extraire = false;
  port.InformerAvecCoche = [&](const std::string&, const std::string&, const std::string&) { return extraire; };
  int changements = 0;
  port.ModifierDomaines = [&](const std::vector<uint32_t>&, const TypeParametresModificationDomaines&) {
    return uint32_t(++changements);
  };

  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  if (!fiche->Etendue()) fiche->BasculerEtendue();
  auto editeur = [&] { return qobject_cast<TQLSkinCustomDomaine*>(fiche->Liste(CategorieMatiere)->cellWidget(1, 2)); };
  auto extraits = [&] {
    std::set<uint32_t> r;
    for (uint32_t n : {a, b, autre}) {
      TypeCoursXi c;
      if (TCours::Lire(n, c) && c.extraction) r.insert(n);
    }
    return r;
  };
  for (bool coche : {false, true}) {
    extraire = coche;
    ASSERT_NE(editeur(), nullptr);
    editeur()->SetDomaine(D::Plage(1, 12));
    editeur()->SurPostModificationDomaine(editeur());
    EXPECT_EQ(changements, 0);
    QTest::qWait(20);
    ASSERT_NE(editeur(), nullptr);
    EXPECT_EQ(editeur()->Domaine(), D::Plage(1, 10)) << coche;
    EXPECT_EQ(extraits(), coche ? (std::set<uint32_t>{a, b}) : (std::set<uint32_t>{autre})) << coche;
  }
  PortSaisieDomaines() = ancien;
  fiche->BasculerEtendue();
  MasquerFicheCours();
}

// A room row's name hint names the room's site only when sites are in use
// and some course of the sheet has no site of its own.
TEST_F(FicheCoursEcran, RoomRowHintNamesTheSiteOfCoursesWithoutOne) {
  struct Cas {
    const char* hint;
    uint8_t categorie;
    bool avecSites, sansSite;
    const char* attendu;
  };
  const std::string site = ecrcreat::EcrCreatSite.Texte() + " Nord";
  for (const Cas& c : std::vector<Cas>{{"", CategorieSalle, true, true, ""},
                                       {"occupied", CategorieSalle, true, true, "occupied\n"},
                                       {"occupied", CategorieSalle, false, true, nullptr},
                                       {"occupied", CategorieSalle, true, false, nullptr},
                                       {"", 1, true, true, nullptr}}) {
    const std::string attendu = c.attendu ? std::string(c.attendu) + site : std::string(c.hint);
    EXPECT_EQ(HintAvecSiteSalle(c.hint, c.categorie, c.avecSites, c.sansSite, "Nord"), attendu)
        << c.hint << int(c.categorie) << c.avecSites << c.sansSite;
  }

  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10));
  for (uint32_t n : {a, b}) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.site = 3;
    ASSERT_TRUE(XiModifierArticle(XiCours, n, &c));
  }
  FicheCours().ChargerCours(a, true, true);
  EXPECT_FALSE(FicheAvecCoursSansSite(FicheCours()));
  const uint32_t sansSite = Cours(Sem(1, 10), Sem(1, 10));
  FicheCours().AjouterCours(sansSite, true, false, DomainePlein, false);
  EXPECT_TRUE(FicheAvecCoursSansSite(FicheCours()));
}

TEST_F(FicheCoursEcran, LegendContextMenuAndShowingAgain) {
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  FicheCours().ChargerCours(a, true, true);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);

  // The legend follows its button and the sheet's visibility.
  std::string legende;
  PortLegendeFicheCours() = {[&](const QRect&) { legende += "+"; }, [&] { legende += "-"; }};
  QTest::mouseClick(fiche->BoutonLegende(), Qt::LeftButton);
  EXPECT_TRUE(fiche->LegendeAffichee());
  EXPECT_EQ(fiche->BoutonLegende()->toolTip().toStdString(), EcrFicheCoursHintMasquerLegende.Texte());
  fiche->hide();
  fiche->show();
  QTest::mouseClick(fiche->BoutonLegende(), Qt::LeftButton);
  EXPECT_EQ(legende, "+-+-");
  EXPECT_EQ(fiche->BoutonLegende()->toolTip().toStdString(), EcrFicheCoursHintMontrerLegende.Texte());
  PortLegendeFicheCours() = {};

  // The right-click menu holds the block commands of the shared catalogue;
  // a right click on a list opens nothing.
  QAction bloc("Verrouiller"), liste("Trier");
  const size_t avant = CatalogueMenuContextuel().Items().size();
  CatalogueMenuContextuel().Ajouter(&bloc, 15, -1, -1, {}, 0);
  CatalogueMenuContextuel().Ajouter(&liste, 5, -1, -1, {}, 0);
  QContextMenuEvent surListe(QContextMenuEvent::Mouse, QPoint(5, 5), fiche->Liste(1)->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(fiche->Liste(1)->viewport(), &surListe);
  EXPECT_EQ(fiche->Menu(), nullptr);
  // Its entries take the sheet's state first, as the grids' block menu has
  // them take it.
  const TypePortsGrilleCours grilles = PortsGrilleCours();
  TypePortsGrilleCours preparation = grilles;
  preparation.PreparerMenuBlocs = [&bloc] { bloc.setEnabled(false); };
  InstallerPortsGrilleCours(preparation);
  QContextMenuEvent surFiche(QContextMenuEvent::Mouse, QPoint(2, 2), fiche->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(fiche, &surFiche);
  InstallerPortsGrilleCours(grilles);
  ASSERT_NE(fiche->Menu(), nullptr);
  QStringList textes;
  for (QAction* x : fiche->Menu()->actions())
    if (!x->isSeparator()) textes << x->text();
  EXPECT_EQ(textes, QStringList{"Verrouiller"});
  EXPECT_FALSE(bloc.isEnabled());
  fiche->Menu()->hide();
  CatalogueMenuContextuel().Items().resize(avant);

  // Shown again after a modal window only where the display works with the sheet.
  fiche->hide();
  std::string nom = "OCCUPATION";
  PortAffichagesCours().NomAffichageCourant = [&] { return nom; };
  ReafficherFicheCours();
  EXPECT_FALSE(fiche->isVisible());
  nom = "PLANNINGHEBDO";
  ReafficherFicheCours();
  EXPECT_TRUE(fiche->isVisible());
  fiche->hide();
  FicheCours().Initialiser(DomainePlein);
  ReafficherFicheCours();
  EXPECT_FALSE(fiche->isVisible()) << "an empty sheet stays hidden";
}

// Who may change a row of the sheet, as a table: list, rights, protection,
// display and weeks.
TEST(EditionLignesFiche, RowsOpenToTheUserDisplayAndWeeks) {
  using R = TypeDroitsLigneFiche;
  const R modif{false, true, false, false}, sansDroit{}, consultation{true, false, false, false};
  const R protegeSansSalles{false, false, true, false}, protegeAvecSalles{false, false, true, true};
  const struct {
    const char* nom;
    int categorie;
    R droits;
    bool affichage, semaines, attendu;
  } cas[] = {
      {"a teacher with the right", 1, modif, true, true, true},
      {"the subject with the right", 0, modif, true, true, true},
      {"the subject under consultation", 0, consultation, true, true, false},
      {"a teacher without the right", 1, sansDroit, true, true, false},
      {"a room without the right", 6, sansDroit, true, true, true},
      {"a room of a protected course", 6, protegeSansSalles, true, true, false},
      {"a room of a protected course, rooms right", 6, protegeAvecSalles, true, true, true},
      {"a display without the sheet", 1, modif, false, true, false},
      {"no week to process", 1, modif, true, false, false},
      {"the eighth list", 7, modif, true, true, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(LigneFicheModifiable(c.categorie, c.droits, c.affichage, c.semaines), c.attendu) << c.nom;
}

// A double click on a row of the window hands it to the course editing when
// the display and the rights let it: nobody is logged in here, so a room
// row opens the room choice and a teacher row opens nothing.
TEST_F(FicheCoursEcran, DoubleClickOnARowOpensTheResourceChoice) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t salle = Salle("B12");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  Relation(a, martin, Sem(1, 10));
  Relation(a, salle, Sem(1, 10));
  const D semainesAvant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 10));
  FicheCours().Initialiser(D::Plage(1, 10));
  FicheCours().ChargerCours(a, true, true);
  // The program's course summary gives the allowed weeks; here they are set.
  FicheCours().Synthese.SemainesAutorisees = D::Plage(1, 10);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  ASSERT_FALSE(DroitModifierCours());
  std::vector<TypeGenreRessource> choix;
  const auto ancien = PortChoixRessources();
  PortChoixRessources() = [&](TypeGenreRessource genre, bool, const QRect&) {
    choix.push_back(genre);
    return std::vector<TypeRessourceChoisie>{};
  };
  auto doubleClic = [&](int kind, int ligne) {
    QTableWidget* l = fiche->Liste(kind);
    ASSERT_LT(ligne, l->rowCount());
    emit l->cellDoubleClicked(ligne, 0);
  };
  int32_t genre = 0;
  PortAffichagesCours().GenreListeCourant = [&] { return genre; };
  doubleClic(6, 1);
  EXPECT_TRUE(choix.empty()) << "no display working with the sheet";
  genre = GenreListeCours;
  doubleClic(1, 1);
  EXPECT_TRUE(choix.empty()) << "teachers need the right to modify courses";
  doubleClic(6, 1);
  doubleClic(6, 0);
  EXPECT_EQ(choix, (std::vector<TypeGenreRessource>{TypeGenreRessource::Salle, TypeGenreRessource::Salle}))
      << "the room row and the creation row of rooms";
  // Outside the weeks worked on, nothing opens.
  choix.clear();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(20, 30));
  doubleClic(6, 1);
  EXPECT_TRUE(choix.empty());
  ParametresUtilisateur().DefinirSemainesSelectionnees(semainesAvant);
  PortChoixRessources() = ancien;
  MasquerFicheCours();
}

// The accord reads the base: groupings made of a class, the diploma and
// partition of a TD group; with them a TD row stands for its diploma and for
// the TD groups of its partition, not for one of another partition.
TEST_F(FicheCoursEcran, TheAccordReadsGroupingsDiplomasAndPartitions) {
  using G = TypeGenreRessource;
  const uint32_t classe = Creer(G::Classe, "1A");
  const uint32_t groupes = Partition(classe, "Groupes");
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", groupes), td2 = Creer(G::TD, "TD2", "", "", groupes);
  const uint32_t langue = Creer(G::TD, "ANG", "", "", Partition(classe, "Langues"));
  for (uint32_t t : {td1, td2, langue}) Lier(classe, t);
  const uint32_t regroupement = Creer(G::Groupe, "G1");
  Lier(regroupement, classe);
  InstallerAccordSelections();
  const auto& port = PortAccordSelections();
  EXPECT_TRUE(port.RegroupementComposeDe(regroupement, classe));
  EXPECT_FALSE(port.RegroupementComposeDe(regroupement, td1));
  EXPECT_FALSE(port.RegroupementComposeDe(classe, classe)) << "a class is no grouping";
  EXPECT_EQ(port.DiplomeDe(td1), classe);
  EXPECT_EQ(port.DiplomeDe(classe), 0u);
  EXPECT_EQ(port.PartitionDe(td1), port.PartitionDe(td2));
  EXPECT_NE(port.PartitionDe(td1), port.PartitionDe(langue));
  EXPECT_EQ(port.PartitionDe(classe), 0u);
  const TRubrique ligne(td1, 4);  // a TD row
  EXPECT_TRUE(RubriqueDesigneRessource(ligne, classe, false, false, false));
  EXPECT_TRUE(RubriqueDesigneRessource(ligne, td2, false, false, false));
  EXPECT_FALSE(RubriqueDesigneRessource(ligne, langue, false, false, false));
  // Plannings and the zoom count; another display does not.
  std::string nom = "PLANNINGHEBDO";
  PortAffichagesCours().NomAffichageCourant = [&] { return nom; };
  EXPECT_TRUE(port.PlanningAffiche());
  nom = "OCCUPATION";
  EXPECT_FALSE(port.PlanningAffiche());
  PortAccordSelections() = {};
}

// The grouping service as the screens reach it, in its three outcomes.
class ServiceRegroupementsEssai : public TServicesBaseTransactionnel, public IServiceRegroupementCours {
  VT_CLASSE(ServiceRegroupementsEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceRegroupementCours)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override {
    RecenserService(IServiceRegroupementCours::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  IPtr<IResultat> Creer(const std::string& nom, uint32_t& numero) override {
    if (nom == "refuse") return NouvelleErreur("refusé");
    if (nom == "exception") throw Exception("panne");
    // "fantome" answers a number the table does not hold.
    if (nom == "fantome") {
      numero = 999;
      return nullptr;
    }
    TypeRegroupementCoursXi r{};
    r.nom.Definir(nom);
    numero = XiAjouterDepuis(XiRegroupementCours, &r);
    dernier = numero;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
  static inline uint32_t dernier = 0;
};

TEST_F(FicheCoursEcran, GroupingsAreMadeThroughTheService) {
  EXPECT_FALSE(CreerRegroupementCoursParService("TP")) << "no grouping service registered";
  ASSERT_NE(XiRegroupementCours, nullptr);
  Nouveau<ServiceRegroupementsEssai>(base_->ListeProxiesServices(), base_.get());
  const struct {
    const char* nom;
    bool cree;
  } cas[] = {{"refuse", false}, {"exception", false}, {"fantome", false}, {"TP", true}};
  for (const auto& c : cas) EXPECT_EQ(CreerRegroupementCoursParService(c.nom), c.cree) << c.nom;
  ASSERT_NE(ServiceRegroupementsEssai::dernier, 0u);
  EXPECT_EQ(XiArticleCourant(XiRegroupementCours), ServiceRegroupementsEssai::dernier)
      << "the table stands on the new grouping";
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

TEST(BarreSemainesFiche, SelectedRowsFeedTheWeekBar) {
  TypeFicheCours fiche;
  fiche.Initialiser(DomainePlein);
  fiche.Synthese.SemainesAutorisees = D::Plage(1, 30);
  TRubrique a(7, 1), b(8, 1);
  a.SemainesRelation = D::Plage(1, 10);
  b.SemainesRelation = D::Plage(5, 20);
  b.SemainesComplementaires = D::Plage(6, 6);
  auto libelle = [](const TRubrique& r) { return "R" + std::to_string(r.Element); };
  auto pluriel = [](uint8_t) { return std::string("Enseignants"); };

  TypeBarreSemainesFiche vide = BarreSemainesSelection(fiche, {}, libelle, pluriel);
  EXPECT_EQ(vide.libelle, SupConstRessource_4.Texte());
  EXPECT_EQ(vide.inertes, DomainePlein);
  EXPECT_TRUE(vide.semaines.EstVide());

  TypeBarreSemainesFiche une = BarreSemainesSelection(fiche, {&b}, libelle, pluriel);
  EXPECT_EQ(une.libelle, "R8");
  EXPECT_EQ(une.secondaires, D::Plage(6, 6));
  EXPECT_EQ(une.inertes, D::Plage(1, 30));
  EXPECT_FALSE(une.avecValeurs);

  // Several rows of several courses: no counts.
  AjouterIndice(fiche.Cours, 1);
  AjouterIndice(fiche.Cours, 2);
  TypeBarreSemainesFiche plusieurs = BarreSemainesSelection(fiche, {&a, &b}, libelle, pluriel);
  EXPECT_EQ(plusieurs.libelle, "Enseignants (2)");
  EXPECT_FALSE(plusieurs.avecValeurs);
  EXPECT_EQ(plusieurs.secondaires, D::Plage(1, 20));

  // Several rows of one course: a count per week, "+" beyond 99.
  SupprimerIndice(fiche.Cours, 2);
  std::vector<std::unique_ptr<TRubrique>> cent;
  std::vector<const TRubrique*> lignes{&a, &b};
  for (int i = 0; i < 98; ++i) {
    cent.push_back(std::make_unique<TRubrique>(100 + i, 1));
    cent.back()->SemainesRelation = D::Plage(5, 5);
    lignes.push_back(cent.back().get());
  }
  TypeBarreSemainesFiche comptes = BarreSemainesSelection(fiche, lignes, libelle, pluriel);
  EXPECT_TRUE(comptes.avecValeurs);
  EXPECT_TRUE(comptes.inertes.EstVide());
  EXPECT_EQ(comptes.Valeur(1), "1");
  EXPECT_EQ(comptes.Valeur(6), "2");
  EXPECT_EQ(comptes.Valeur(5), "+") << "100 rows in week 5";
  EXPECT_EQ(comptes.Valeur(25), "0");
  EXPECT_EQ(comptes.Valeur(40), "") << "outside the allowed weeks";
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

class AccordSelections : public ::testing::Test {
 protected:
  void SetUp() override {
    PortAccordSelections() = {};
    PortAffichagesCours() = {};
    fiche.Initialiser(DomainePlein);
    AjouterIndice(fiche.Cours, 1);
  }
  void TearDown() override {
    PortAccordSelections() = {};
    PortAffichagesCours() = {};
  }
  void Ligne(uint32_t element, uint8_t categorie, const D& semaines = D::Plage(1, 10)) {
    auto r = std::make_unique<TRubrique>(element, categorie);
    r->SemainesRelation = semaines;
    fiche.Rubriques->Ajouter(std::move(r), DomainePlein, false);
  }
  TypeFicheCours fiche;
};

// Diploma 40 holds TD 41 and 42 (one partition 7); grouping 50 is made of 41.
TEST_F(AccordSelections, ARubricStandsForItsResourceAndItsRelatives) {
  auto& port = PortAccordSelections();
  port.RegroupementComposeDe = [](uint32_t r, uint32_t d) { return r == 50 && d == 41; };
  port.DiplomeDe = [](uint32_t t) { return t == 41 || t == 42 ? 40u : 0u; };
  port.PartitionDe = [](uint32_t t) { return t == 41 || t == 42 ? 7u : 0u; };
  TRubrique td(41, 4), diplome(40, 3), prof(40, 1);
  const struct {
    const TRubrique* r;
    uint32_t ressource;
    bool sansTd, sansRegroupement, sansDiplome, attendu;
  } cas[] = {
      {&td, 41, true, true, true, true},     {&td, 50, false, false, false, true},
      {&td, 50, false, true, false, false},  {&td, 40, false, false, false, true},
      {&td, 40, false, false, true, false},  {&td, 42, false, false, false, true},
      {&td, 42, true, false, false, false},  {&diplome, 42, false, false, false, false},
      {&prof, 50, false, false, false, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(RubriqueDesigneRessource(*c.r, c.ressource, c.sansTd, c.sansRegroupement, c.sansDiplome), c.attendu)
        << c.r->Element << " for " << c.ressource;
}

TEST_F(AccordSelections, DisplaysFollowTheSheetsResources) {
  Ligne(10, 1);                   // a teacher hidden from the displays
  Ligne(11, 1);                   // a teacher shown
  Ligne(41, 4);                   // a TD of diploma 40
  Ligne(60, 6, D::Plage(20, 30));  // a room outside the user's weeks
  std::map<int32_t, uint32_t> courantes{{3, 0}, {4, 40}, {6, 99}, {7, 60}};
  std::vector<std::string> journal;
  auto& port = PortAccordSelections();
  port.PlanningAffiche = [] { return true; };
  port.RessourceCourante = [&](int32_t g) { return courantes[g]; };
  port.RessourceAffichee = [](uint32_t r, bool) { return r != 10; };
  port.SemainesUtilisateur = [] { return D::Plage(1, 15); };
  port.DiplomeDe = [](uint32_t t) { return t == 41 ? 40u : 0u; };
  port.SelectionnerRessourceCourante = [&](int32_t g, uint32_t r) {
    journal.push_back(std::to_string(g) + "=" + std::to_string(r));
  };
  port.ViderRessourceCourante = [&](int32_t g) { journal.push_back(std::to_string(g) + "=0"); };

  // Teachers take the first shown one; the diploma of the TD stays; no group
  // row: cleared; the room meets no user week: cleared.
  AccorderSelectionsAvecFiche(fiche, false, false, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"3=11", "6=0", "7=0"}));

  // The current list's own kind is left alone; so is everything without a
  // planning shown or without courses.
  journal.clear();
  PortAffichagesCours().GenreListeCourant = [] { return int32_t(3); };
  AccorderSelectionsAvecFiche(fiche, false, false, true);
  EXPECT_EQ(journal, (std::vector<std::string>{"4=41", "6=0", "7=0"})) << "the diploma left out: the TD is taken";
  journal.clear();
  port.PlanningAffiche = [] { return false; };
  AccorderSelectionsAvecFiche(fiche, false, false, false);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace vt::essai
