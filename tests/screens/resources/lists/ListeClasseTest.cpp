// The diploma list over the students' services' base: its columns follow the
// configuration, a diploma is created from the creation row and a duplicate
// refused, a diploma's components shown by a click left of its name, a TD
// group put outside teaching, and links switched to follow the students,
// which opens the pairs dialog over two TD groups sharing two students.

#include "tests/AttenteQt.h"
#include "screens/resources/lists/ListeClasse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/resources/sheets/AffEleves.h"
#include "screens/resources/sheets/PartieElevesEnCommun.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/rules/ReglesConfirmation.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/screens/resources/lists/AffichageListeClasse.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ListeClasseTest : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ConstruireTableColonnes(false);
    InstallerVerificationPartiesElevesEnCommun();
    diplome = NouvelleClasse("BTS");
    a = NouveauTD(diplome, "A", "P1");
    b = NouveauTD(diplome, "B", "P2");
    for (const char* nom : {"e1", "e2", "e3"}) {
      const uint32_t e = Etudiant(nom);
      Inscrire(e, diplome);
      eleves.push_back(e);
    }
    for (uint32_t e : {eleves[0], eleves[1]}) {
      Inscrire(e, a);
      Inscrire(e, b);
    }
    // Joining both made the link; the pair is one without.
    SupprimerLienRessources(a, b, true);
    // Links made by hand: the check runs when they are switched to follow.
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(diplome, r));
    r.groupe.liensSelonEleves = 0;
    ASSERT_TRUE(XiModifierArticle(XiRessource, diplome, &r));
    DefinirComposantesDiplomes(false);
    // The diploma is extracted, so that the list shows it.
    TPositionXi position(XiRelationRessources);
    if (ExisteRelationEntreRessources(diplome, diplome)) {
      XiRelationRessources->deplie = 1;
      XiModifier(XiRelationRessources);
    }
  }
  void TearDown() override {
    fiche.reset();
    PortMontrerPartieElevesEnCommun() = {};
    InstallerVerificationElevesEnCommun({});
    DetruireTableColonnes();
    ViderInfosListes();
    ViderRessourceEnSaisie();
    BaseEleves::TearDown();
  }
  void Ouvrir(bool presence = false) {
    fiche = std::make_unique<TFicheListeClasse>(nullptr, presence);
    fiche->resize(900, 400);
    fiche->Activer();
    for (const char* id : {"ColClasseHE", "ColClasseLiensEleve"})
      if (AColonne(id)) fiche->Liste()->SetColonneVisible(id, true);
    fiche->Actualiser(false);
    fiche->show();
  }
  bool AColonne(const char* id) const { return fiche->Liste()->IndiceColonne(id) >= 0; }
  // The row of the diploma's or part's display link (from 1), 0 when not shown.
  int32_t Ligne(uint32_t ressource) const {
    for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
      if (fiche->PositionnerLigne(l) && XiArticleCourant(XiRessource) == ressource) return l;
    return 0;
  }
  // Presses the mouse in the cell (as the list's click does), then edits it.
  void Modifier(const char* identifiant, int32_t ligne, int32_t x = 30) {
    TKvdStringList* l = fiche->Liste()->Liste();
    const int32_t colonne = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne(identifiant)) - 1;
    ASSERT_NE(l->ColonneALaPosition(colonne), nullptr) << identifiant;
    const int32_t rangee = l->FixedRows() + ligne - 1;
    const QRect cellule = l->RectangleCellule(colonne, rangee);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(cellule.left() + x, cellule.center().y()),
                      l->viewport()->mapToGlobal(QPointF(cellule.left() + x, cellule.center().y())), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    fiche->eventFilter(l->viewport(), &appui);
    ASSERT_TRUE(fiche->PositionnerLigne(ligne));
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = true;
    l->ColonneALaPosition(colonne)->Modifier(colonne, rangee, touche, continuer);
  }
  std::unique_ptr<TFicheListeClasse> fiche;
  uint32_t diplome = 0, a = 0, b = 0;
  std::vector<uint32_t> eleves;
};

TEST_F(ListeClasseTest, ColumnsFollowTheConfigurationAndCounters) {
  TParametresConfiguration* configuration = ParametresConfigurationDe(base_.get());
  ASSERT_NE(configuration, nullptr);
  struct Cas {
    bool eleves, presence;
    std::vector<const char*> presentes, absentes;
  };
  const std::vector<Cas> cas = {
      {true, false, {"ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseLiensEleve"}, {"ColClasseEffectif"}},
      {false, false, {"ColClasseEffectif"}, {"ColClasseEffSaisi", "ColClasseLiensEleve"}},
      {true, true, {"ColClasseCode", "ColClasseNom", "ColClasseIdentifiant", "ColClasseNbJoursPresent",
                    "ColClassePresents"}, {"ColClasseFamille", "ColClasseLiensEleve", "ColClasseHE"}},
  };
  for (const Cas& k : cas) {
    configuration->ModifierGestionParEleves(k.eleves);
    Ouvrir(k.presence);
    for (const char* id : k.presentes) EXPECT_TRUE(AColonne(id)) << id << " " << k.eleves << k.presence;
    for (const char* id : k.absentes) EXPECT_FALSE(AColonne(id)) << id << " " << k.eleves << k.presence;
    EXPECT_EQ(fiche->Liste()->Liste()->KvdOptions().Contient(TKvdOption::AvecCreation), !k.presence);
  }
  fiche->AfficherCompteursDiplomes();
  EXPECT_EQ(fiche->Liste()->LibelleExtraction().Caption().toStdString(), TexteCompteursDiplomes(CompterDiplomes()));
}

TEST_F(ListeClasseTest, CreateThenRefuseADuplicate) {
  Ouvrir();
  const int32_t avant = fiche->NombreLignesDonnees();
  RessourceEnSaisie().code.Definir("LIC");
  RessourceEnSaisie().nom.Definir("Licence");
  fiche->TerminerCreation();
  EXPECT_EQ(fiche->NombreLignesDonnees(), avant + 1);
  EXPECT_TRUE(boites.empty());
  RessourceEnSaisie().code.Definir("LIC");
  RessourceEnSaisie().nom.Definir("Licence");
  fiche->TerminerCreation();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(fiche->NombreLignesDonnees(), avant + 1);
}

TEST_F(ListeClasseTest, DeployPartsAndToggleOutsideTeaching) {
  Ouvrir();
  const int32_t ligne = Ligne(diplome);
  ASSERT_GT(ligne, 0);
  ASSERT_EQ(Ligne(a), 0);
  // A click right of the deploy zone renames; inside it shows the parts.
  Modifier("ColClasseNom", ligne, 5);
  EXPECT_GT(Ligne(a), 0);
  EXPECT_GT(Ligne(b), 0);
  // The HE cell of a TD group toggles; that of the diploma changes nothing.
  Modifier("ColClasseHE", Ligne(a));
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(a, r));
  EXPECT_EQ(r.horsEnseignement, 1);
  Modifier("ColClasseHE", Ligne(diplome));
  ASSERT_TRUE(TRessource::Lire(diplome, r));
  EXPECT_EQ(r.horsEnseignement, 0);
  Modifier("ColClasseNom", Ligne(diplome), 5);
  EXPECT_EQ(Ligne(a), 0);
}

// Parts made while the list shows their diploma come under it, TD groups
// before options: a new link carries the key that sorts first, and the TD
// group and the option made in the parts display showed above their diploma
// until the list was sorted by hand.
TEST_F(ListeClasseTest, PartsMadeLaterShowUnderTheirDiploma) {
  // As the program does at start: a new link marks its list for sorting.
  const TypePortRelations avant = PortRelations();
  TypePortRelations relations = avant;
  relations.ListeARetrier = MarquerListeARetrier;
  InstallerPortRelations(relations);
  Ouvrir();
  const uint32_t td = NouveauTD(diplome, "C", "P3"), option = NouvelleOption(diplome, "Anglais");
  DefinirComposantesDiplomes(true);
  fiche->Actualiser(false);
  const int32_t ligne = Ligne(diplome);
  EXPECT_GT(ligne, 0);
  EXPECT_GT(Ligne(td), ligne);
  EXPECT_GT(Ligne(option), Ligne(td));
  InstallerPortRelations(avant);
}

// A click on the creation row while a diploma's name is being entered ends
// that entry and opens the creation's: before, it only ended the renaming and
// what the planner typed next went nowhere. The entry open after the click
// must be a new one, on the creation row.
TEST_F(ListeClasseTest, AClickOnTheCreationRowAlwaysOpensTheEntry) {
  Ouvrir();
  TKvdStringList* l = fiche->Liste()->Liste();
  const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne("ColClasseNom")) - 1;
  const QRect creation = l->RectangleCellule(c, l->FixedRows() - 1);
  const QRect nom = l->RectangleCellule(c, l->FixedRows() + Ligne(diplome) - 1);
  // Right of the deploy zone: a double click there renames.
  const QPoint renommer(nom.right() - 10, nom.center().y());
  QPointer<TChampsSaisieSimple> premier;
  bool renomme = false, surLaLigneDeCreation = false;
  QTimer::singleShot(0, [&] {
    premier = TChampsSaisieSimple::Ouvert();
    renomme = premier != nullptr;
    if (!renomme) return;
    QTimer::singleShot(100, [&] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e) return;
      const QPoint centre = l->viewport()->mapFromGlobal(e->mapToGlobal(e->rect().center()));
      surLaLigneDeCreation = e != premier && creation.adjusted(-2, -2, 2, 2).contains(centre);
      (void)vt::essai::GarderCapture(e->grab(), "i103_editeur_creation.png");
      QTest::keyClick(e, Qt::Key_Escape);
      // Whatever went wrong, no entry is left waiting.
      QTimer::singleShot(50, [] {
        if (TChampsSaisieSimple* reste = TChampsSaisieSimple::Ouvert()) QTest::keyClick(reste, Qt::Key_Escape);
      });
    });
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, creation.center());
  });
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, renommer);
  QTest::qWait(400);
  EXPECT_TRUE(renomme) << "the double click opened no renaming";
  EXPECT_TRUE(surLaLigneDeCreation);
  EXPECT_EQ(TChampsSaisieSimple::Ouvert(), nullptr);
  EXPECT_NE(Ligne(diplome), 0);
}

// The creation walk's name typed with Return; while the code's entry waits,
// a click on the creation row's name takes the walk back there with the
// name kept, and the walk then ends on the code. The window is not active,
// as headless: the click does not take the focus from the entry.
TEST_F(ListeClasseTest, AClickWhileTheCodeWaitsKeepsTheName) {
  Ouvrir();
  TKvdStringList* l = fiche->Liste()->Liste();
  const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne("ColClasseNom")) - 1;
  const QRect nom = l->RectangleCellule(c, l->FixedRows() - 1);
  // Each entry as it opens: its text noted, then the step's keys.
  struct Etape {
    QString texte;
    bool clicSurLeNom = false;
  };
  std::deque<Etape> etapes{{"LICENCE"}, {"", true}, {""}, {"LIC"}};
  std::vector<QString> vus;
  QPointer<TChampsSaisieSimple> repondue;
  QTimer pilote;
  pilote.setInterval(10);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || e == repondue || !e->isVisible()) return;
    repondue = e;
    vus.push_back(e->text());
    if (etapes.empty()) return QTest::keyClick(e, Qt::Key_Escape);
    const Etape etape = etapes.front();
    etapes.pop_front();
    if (etape.clicSurLeNom) return QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, nom.center());
    if (!etape.texte.isEmpty()) {
      e->clear();
      QTest::keyClicks(e, etape.texte);
    }
    QTest::keyClick(e, Qt::Key_Return);
  });
  pilote.start();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, nom.center());
  VT_ATTENDRE_VRAI(etapes.empty() && !TChampsSaisieSimple::Ouvert(), 3000);
  QTest::qWait(50);
  pilote.stop();
  // The name's entry, the code's (left by the click), the name's again
  // with what was typed, then the code's.
  ASSERT_GE(vus.size(), 4u);
  EXPECT_EQ(vus[2], "LICENCE");
  bool cree = false;
  TCardinalDynArray diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  for (uint32_t d : diplomes) {
    TypeRessourceXi r{};
    if (TRessource::Lire(d, r) && r.nom.Texte() == "LICENCE") cree = r.code.Texte() == "LIC";
  }
  EXPECT_TRUE(cree) << "the diploma made with its name and code";
  EXPECT_TRUE(boites.empty()) << boites.front().texte;
}

// A click (or a double click) in a cell of a skinned list, as the mouse makes it.
void CliquerCellule(TQLSkinListe* liste, const char* colonne, int32_t ligne, bool doubleClic = false) {
  TKvdStringList* l = liste->Liste();
  const int32_t c = liste->PositionAffichageColonne(liste->IndiceColonne(colonne)) - 1;
  const QPoint centre = l->RectangleCellule(c, l->FixedRows() + ligne - 1).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  if (doubleClic) QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

int32_t LignesDonnees(TQLSkinListe* liste) { return liste->Liste()->RowCount() - liste->Liste()->FixedRows(); }

TEST_F(ListeClasseTest, LinksFollowingStudentsOpenThePairsDialog) {
  ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(true);
  // A planner's display formats as the program starts them: without them
  // every name the dialog draws is empty.
  TFormatsAffichage& formats = ParametresUtilisateur().EtatListes();
  const TFormatsAffichage avant = formats;
  InitialiserFormatsAffichage(formats);
  struct Remettre {
    TFormatsAffichage& f;
    TFormatsAffichage v;
    ~Remettre() { f = v; }
  } remettre{formats, avant};
  Ouvrir();
  int ouvertures = 0;
  bool valider = false;
  PortMontrerPartieElevesEnCommun() = [&](TFichePartieElevesEnCommun& d) {
    ++ouvertures;
    d.show();
    (void)d.grab();
    // The heading, then the pair, which is current; its two students in both.
    EXPECT_EQ(LignesDonnees(d.ListeDeParties()), 2);
    EXPECT_EQ(d.PaireCourante(), 1u);
    EXPECT_EQ(LignesDonnees(d.ListeEleves()), 2);
    EXPECT_EQ(d.TitreEleveConcerne()->Caption().toStdString(), "Étudiants concernés : 2/2");
    EXPECT_FALSE(d.BoutonValider()->isEnabled());
    if (!valider) {
      d.BoutonAnnuler()->click();
      return d.result();
    }
    // A click on the heading is refused; the students list never selects.
    CliquerCellule(d.ListeDeParties(), "1", 1);
    EXPECT_EQ(d.PaireCourante(), 1u);
    // The first student taken out of part 1, then put back: the pair keeps
    // one student in both, then two.
    CliquerCellule(d.ListeEleves(), "2", 1);
    EXPECT_EQ(d.ListeEleves()->NombreSelections(), 0);
    EXPECT_EQ(d.TitreEleveConcerne()->Caption().toStdString(), "Étudiants concernés : 1/2");
    CliquerCellule(d.ListeEleves(), "2", 1);
    EXPECT_EQ(d.TitreEleveConcerne()->Caption().toStdString(), "Étudiants concernés : 2/2");
    // The link restored by a double click on its cell: validation allowed.
    CliquerCellule(d.ListeDeParties(), "2", 2, true);
    EXPECT_EQ(d.Paires().Lignes()[1].Etat, EP_LienAvecEleves);
    EXPECT_TRUE(d.BoutonValider()->isEnabled());
    vt::essai::GarderCapture(d.grab(), "i103_paires.png");
    // The names the dialog draws come from the planner's display formats.
    EXPECT_NE(LibelleDiplomeSelonAffichage(diplome, true, GA_Liste).find("BTS"), std::string::npos);
    EXPECT_FALSE(LibelleTDOptionSelonAffichage(a, false, GA_Liste).empty());
    EXPECT_NE(LibelleEtudiantSelonAffichage(eleves[0]).find("e1"), std::string::npos);
    d.BoutonValider()->click();
    return d.result();
  };
  auto suit = [this] {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(diplome, r));
    return r.groupe.liensSelonEleves != 0;
  };
  // Cancelled: the diploma keeps its hand-made links.
  Modifier("ColClasseLiensEleve", Ligne(diplome));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_FALSE(suit());
  EXPECT_FALSE(Lien(a, b));
  // Validated with the link restored: the parts are linked, the links follow.
  valider = true;
  Modifier("ColClasseLiensEleve", Ligne(diplome));
  EXPECT_EQ(ouvertures, 2);
  EXPECT_TRUE(Lien(a, b));
  EXPECT_TRUE(suit());
}

// The report after the pairs' choices: ticking its box extracts the groups
// that lost a part (and only them) with the courses concerned.
TEST_F(ListeClasseTest, TheReportsBoxExtractsTheModifiedGroups) {
  uint32_t modifie = 0, autre = 0;
  ASSERT_FALSE(groupes->Creer("G1", "G1", 10, modifie));
  ASSERT_FALSE(groupes->Creer("G2", "G2", 10, autre));
  CocherRessource(modifie, false);
  CocherRessource(autre, true);
  int montrees = 0;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject* controle, uint32_t,
          uint8_t) {
        ++montrees;
        // The box ticked, as the planner does on its label.
        auto* corps = dynamic_cast<TControleIncorpore*>(controle);
        auto* panel = corps && corps->widget ? qobject_cast<TFichePanelKVDMessage*>(corps->widget->parentWidget())
                                             : nullptr;
        if (panel) QTest::mouseClick(panel->LibelleChoix(1), Qt::LeftButton);
        return ReponseOK;
      });
  TBilanPartiesElevesEnCommun bilan;
  bilan.NbGroupesModifies = 1;
  bilan.GroupesModifies = {modifie};
  SignalerCoherenceAffectation(bilan);
  InstallerBoiteDeDialogue(avant);
  EXPECT_EQ(montrees, 1);
  EXPECT_TRUE(RessourceMarquee(modifie));
  EXPECT_FALSE(RessourceMarquee(autre));
}

// The presence display: each visible row gets a week editor of the pool laid
// over its strip cell, the header sits in the second title row, and
// scrolling takes the editors off until the rows are drawn again.
TEST_F(ListeClasseTest, PresenceStripsLaidOverTheirCells) {
  CoursPlace(diplome, 2, Semaines(3, 8), Semaines(3, 8));
  TFicheAffichageDomaineDePresence presence(nullptr, 4);
  presence.Afficher();
  Ouvrir(true);
  TKvdStringList* l = fiche->Liste()->Liste();
  (void)fiche->grab();
  const int32_t colonne = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne("ColClassePresents")) - 1;
  const int32_t rangee = l->FixedRows() + Ligne(diplome) - 1;
  const int32_t indice = rangee - l->LigneHaut() + 1;
  ASSERT_GT(indice, 0);
  TQLSkinCustomDomaine* bande = EditeurDePresence(indice);
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->parentWidget(), l->viewport());
  EXPECT_EQ(bande->Domaine().Semaines(), Semaines(3, 8));
  EXPECT_TRUE(l->RectangleCellule(colonne, rangee).contains(bande->geometry().center()));
  TQLSkinCustomDomaine* entete = EditeurDePresence(0);
  EXPECT_EQ(entete->parentWidget(), l->viewport());
  EXPECT_TRUE(entete->InfosMois());
  EXPECT_TRUE(l->RectangleCellule(colonne, l->FixedRows() - 1).contains(entete->geometry().center()));
  vt::essai::GarderCapture(fiche->grab(), "i103_presence_diplomes.png");
  l->OnPreTopLeftChanged(l, {0, 2}, {0, 3});
  EXPECT_EQ(bande->parentWidget(), nullptr);
  presence.Masquer();
}

// Beside the timetable on a base managed by students, the students panel
// shares the height with the list; its button folds it to a tenth, and the
// students list is put in only while it is unfolded.
TEST_F(ListeClasseTest, StudentsPanelFoldsUnderTheList) {
  auto& nom = PortsColonnesProduit().NomAffichageCourant;
  const auto avant = nom;
  // The display's name as the diplomas tab gives it; the timetable's zoomed
  // grid built earlier shows no panel on another display.
  std::string affichage = AffichageEmploiDuTemps;
  nom = [&affichage] { return affichage; };
  auto& zoom = PortAffichagesCours().ZoomOuvert;
  const auto zoomAvant = zoom;
  zoom = [] { return true; };
  std::vector<QWidget*> integres;
  auto& integrer = PortsListeGroupes().Integrer;
  const auto integrerAvant = integrer;
  integrer = [&](QWidget* w) { integres.push_back(w); };
  PanneauEtudiantsDiplomesDeplie() = true;
  ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(false);
  Ouvrir();
  EXPECT_FALSE(fiche->PanneauEtudiants()->isVisible()) << "a base not managed by students";
  EXPECT_TRUE(integres.empty());
  ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(true);
  affichage = "LISTE";
  fiche->Activer();
  QTest::qWait(1);
  EXPECT_FALSE(fiche->PanneauEtudiants()->isVisible()) << "the list display";
  // The main window names the new display only after activating the list.
  fiche->Activer();
  affichage = AffichageEmploiDuTemps;
  QTest::qWait(1);
  ASSERT_TRUE(fiche->PanneauEtudiants()->isVisible()) << "the timetable, named once the list was activated";
  ASSERT_EQ(integres.size(), 1u);
  EXPECT_NE(integres.back(), nullptr);
  const int32_t deplie = fiche->PanneauEtudiants()->height();
  EXPECT_NEAR(fiche->Liste()->height(), deplie, 2);
  vt::essai::GarderCapture(fiche->grab(), "i103_panneau_deplie.png");
  fiche->BoutonPanneauEtudiants()->click();
  EXPECT_FALSE(PanneauEtudiantsDiplomesDeplie());
  ASSERT_EQ(integres.size(), 2u);
  EXPECT_EQ(integres.back(), nullptr);
  EXPECT_NEAR(fiche->PanneauEtudiants()->height() * 9, fiche->Liste()->height(), 10);
  fiche->BoutonPanneauEtudiants()->click();
  EXPECT_EQ(integres.size(), 3u);
  fiche.reset();
  EXPECT_EQ(integres.size(), 4u) << "the students list taken out when the list goes";
  EXPECT_EQ(integres.back(), nullptr);
  integrer = integrerAvant;
  nom = avant;
  zoom = zoomAvant;
}

// The students sheet beside the diploma list, as the main window composes
// the display: nothing selected shows the message; the selected diploma
// shows its students under their five titles, the message gone.
TEST_F(ListeClasseTest, StudentsSheetShowsTheSelectedDiploma) {
  Ouvrir();
  TFicheAffEleves feuille(nullptr, 4);
  feuille.resize(700, 400);
  feuille.show();
  NoterSelectionListe(4, {});
  feuille.Actualiser(1);
  EXPECT_TRUE(feuille.LabelMessageAucuneSelection()->isVisible());
  EXPECT_FALSE(feuille.ListeEleve()->isVisible());
  uint32_t lien = 0;
  {
    TPositionXi position(XiRelationRessources);
    ASSERT_TRUE(ExisteRelationEntreRessources(diplome, diplome));
    lien = XiArticleCourant(XiRelationRessources);
  }
  fiche->SelectionnerElements({lien});
  fiche->SelectionChangee(false);
  ASSERT_FALSE(InfosListe(4).Selection.empty());
  feuille.Actualiser(1);
  EXPECT_FALSE(feuille.LabelMessageAucuneSelection()->isVisible());
  ASSERT_TRUE(feuille.ListeEleve()->isVisible());
  EXPECT_EQ(feuille.Eleves().size(), eleves.size());
  TKvdStringList* l = feuille.ListeEleve()->Liste();
  ASSERT_EQ(l->NombreColonnes(), 5);
  int32_t largeur = 0;
  for (int32_t c = 0; c < 5; ++c) largeur += l->LargeurColonneAffichee(c);
  EXPECT_GT(largeur, 600) << "the five columns share the sheet's width";
  EXPECT_GE(feuille.ListeEleve()->LargeurColonneNommee("ColEleveNom"),
            4 * feuille.ListeEleve()->LargeurColonneNommee("ColEleveNaissance"))
      << "the name takes four thirteenths, the birth date one";
  EXPECT_EQ(l->RowCount(), l->FixedRows() + int32_t(eleves.size()));
  vt::essai::GarderCapture(feuille.grab(), "i103_feuille_eleves.png");
}

// A click on the sheet's creation row, as the mouse makes it, opens the
// student picker for the selected diploma, even when the only student who
// may join has no diploma yet (hidden until the picker's box is ticked):
// before, an empty picker was not shown and the click did nothing.
TEST_F(ListeClasseTest, TheSheetsCreationRowOpensTheStudentPicker) {
  InstallerListeClasse();
  InstallerFicheAffEleves();
  NouvelEleve("Libre");
  TAffichageListeClasse affichage("LISTEELEVES", "TFicheAffEleves", 1200, 500);
  TFicheListeClasse* liste = affichage.liste;
  ASSERT_NE(liste, nullptr);
  auto* f = affichage.Fiche<TFicheAffEleves>();
  ASSERT_NE(f, nullptr);
  TFicheAffEleves& feuille = *f;
  ASSERT_TRUE(affichage.SelectionnerDiplome(diplome, false));
  feuille.Actualiser(1);
  TKvdStringList* l = feuille.ListeEleve()->Liste();
  const QPoint p = l->RectangleCellule(0, l->FixedRows() - 1).center();
  QString ouverte;
  TRepondeur repondeur({[&](QWidget* w) {
    ouverte = w->metaObject()->className();
    w->close();
  }});
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  EXPECT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini(); }, 2000)) << "no window opened";
  EXPECT_EQ(ouverte, "vt::TFicheListeSelection") << "the picker is shown";
}

// The same through the main window's composition of the display: the list
// frame, then the sheet, then the list made current; a diploma selected in
// the list reaches the sheet.
TEST_F(ListeClasseTest, StudentsSheetComposedBesideTheDiplomaList) {
  InstallerListeClasse();
  InstallerFicheAffEleves();
  TAffichageListeClasse affichage("LISTEELEVES", "TFicheAffEleves", 1200, 500);
  TFicheListeClasse* liste = affichage.liste;
  ASSERT_NE(liste, nullptr);
  auto* feuille = affichage.Fiche<TFicheAffEleves>();
  ASSERT_NE(feuille, nullptr);
  EXPECT_EQ(affichage.composition->findChildren<TFicheAffEleves*>().size(), 1);
  const auto& port = PortAffichageCourant().ActualiserFiche;
  const auto avant = port;
  PortAffichageCourant().ActualiserFiche = [&affichage](int32_t code) { affichage.composition->Actualiser(code); };
  liste->Liste()->ViderSelection();
  const bool selectionne = affichage.SelectionnerDiplome(diplome, true);
  PortAffichageCourant().ActualiserFiche = avant;
  ASSERT_TRUE(selectionne);
  EXPECT_FALSE(feuille->LabelMessageAucuneSelection()->isVisible());
  ASSERT_TRUE(feuille->ListeEleve()->isVisible());
  EXPECT_EQ(feuille->ListeEleve()->Liste()->NombreColonnes(), 5);
  EXPECT_EQ(feuille->Eleves().size(), eleves.size());
  vt::essai::GarderCapture(affichage.fenetre.grab(), "i103_composition_eleves.png");
}

}  // namespace
}  // namespace vt::essai
