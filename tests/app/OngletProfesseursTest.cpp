// The teachers tab of the main window: its displays offered by the rights
// and the apprenticeship-centre switch, a display refused while a cell is
// edited, and the identity sheet beside the teacher list, driven by clicks
// and keys on its panels.

#include <algorithm>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QTableWidget>
#include <QToolButton>

#include "app/ApplicationVT.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Jours.h"
#include "data/commun/GenresListes.h"
#include "data/lieux/SupLieu.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/resources/lists/OngletProfesseurs.h"
#include "screens/resources/sheets/DebutCours.h"
#include "screens/resources/sheets/EquipePedagogique.h"
#include "screens/resources/sheets/InfosProfIdent.h"
#include "screens/resources/sheets/ListeEdition.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt {
// The diploma list's deploy switch (its header's column names clash with the
// course list's in this program's combined units).
bool& DiplomesDeployes();
}  // namespace vt

namespace vt::essai {
namespace {

const std::vector<std::string> AffichagesDansLOrdre = {
    "LISTE",          "IDENTITE",          "GRILLEINDISPO",  "GRILLEEDT",     "PLANNINGJOUR",
    "PLANNINGHEBDO",  "PLANNINGRESS",      "COURSRESSOURCE", "SERVICE",       "DEBUTCOURS",
    "OCCUPATION",     "PRESENCE",          "PROGRAMME",      "ARCHIVELETTRETYPE", "ARCHIVESMSTYPE",
    "CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFAECARTST3",    "CFARECAPANNUEL"};

// Which displays each right and the centre's switch take away.
TEST(ConditionsOngletProfesseurs, AffichagesSelonDroitsEtConfiguration) {
  struct Cas {
    const char* nom;
    std::function<void(TConditionsOngletProfesseurs&)> retirer;
    std::vector<std::string> caches;
  };
  const std::vector<std::string> cfa = {"CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFAECARTST3", "CFARECAPANNUEL"};
  std::vector<std::string> occupation = cfa;
  occupation.insert(occupation.begin(), "OCCUPATION");
  const std::vector<Cas> cas = {
      {"tout", [](auto&) {}, {}},
      {"sans centre", [](auto& c) { c.suiviCFA = false; }, cfa},
      {"sans occupation", [](auto& c) { c.occupationEnseignants = false; }, occupation},
      {"sans services", [](auto& c) { c.servicesEnseignants = false; }, {"SERVICE"}},
      {"sans courriers", [](auto& c) { c.archiveCourriers = false; }, {"ARCHIVELETTRETYPE"}},
      {"sans SMS", [](auto& c) { c.envoiSMS = false; }, {"ARCHIVESMSTYPE"}},
  };
  for (const Cas& c : cas) {
    TConditionsOngletProfesseurs conditions;
    conditions.suiviCFA = true;
    c.retirer(conditions);
    for (const std::string& nom : AffichagesDansLOrdre) {
      const bool cache = std::find(c.caches.begin(), c.caches.end(), nom) != c.caches.end();
      EXPECT_EQ(AffichageProfesseursDisponible(nom, conditions), !cache) << c.nom << " " << nom;
    }
  }
  TConditionsOngletProfesseurs sans;
  sans.consulterEnseignants = false;
  EXPECT_FALSE(AffichageProfesseursDisponible("", sans));
  EXPECT_FALSE(AffichageProfesseursDisponible("INCONNU", sans));
}

class OngletProfesseurs : public ListeProfesseurs {
 protected:
  TOnglet* Onglet() { return ecran_->GroupePrincipal().Onglets().Rechercher("PROFESSEURS"); }
  // Clicks the display's button of the tab strip, once the buttons stand.
  bool Cliquer(const char* nom) {
    TQLControleOngletsEtAffichages* controle = ecran_->ControleOnglets();
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) return false;
    auto* affichage = dynamic_cast<TAffichage*>(Onglet()->Affichages().Rechercher(nom));
    TQLFlatBoutonImage* bouton = affichage ? controle->BoutonDe(affichage) : nullptr;
    if (!bouton || !bouton->isVisible()) return false;
    QTest::mouseClick(bouton, Qt::LeftButton);
    Attendre();
    return true;
  }
  std::string Compose() { return ecran_->AffichageCompose() ? ecran_->AffichageCompose()->GetNomComplet() : ""; }
  // The first teacher's row selected in the list.
  uint32_t Selectionner(TFicheListeProfesseur* liste, size_t rang = 0) {
    TCardinalDynArray profs;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
    if (profs.size() <= rang) return 0;
    uint32_t aller = 0, retour = 0;
    RelationsEntreRessources(profs[rang], profs[rang], aller, retour);
    liste->SelectionnerElements({aller});
    liste->SelectionChangee(true);
    Attendre();
    return profs[rang];
  }
  // Types the text into the in-place entry open over the sheet, then Return.
  void TaperDansLaFiche(QWidget* fiche, QString texte) {
    QTimer::singleShot(50, fiche, [fiche, texte] {
      for (QLineEdit* e : fiche->findChildren<QLineEdit*>())
        if (e->isVisible() && !qobject_cast<QComboBox*>(e->parent())) {
          e->selectAll();
          QTest::keyClicks(e, texte);
          QTest::keyClick(e, Qt::Key_Return);
          return;
        }
    });
  }
  static void Relacher(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
  }
};

// On a base without the centre, the supervisor's tab opens on its list and
// shows all but the four centre displays; with the centre on, they come.
TEST_F(OngletProfesseurs, AffichagesDuBandeauEtCentreDApprentissage) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TOnglet* onglet = Onglet();
  ASSERT_NE(onglet, nullptr);
  std::vector<std::string> noms;
  for (int i = 0; i < onglet->Affichages().Nombre(); ++i) noms.push_back(onglet->Affichages().Element(i)->Nom());
  EXPECT_EQ(noms, AffichagesDansLOrdre);
  EXPECT_EQ(Compose(), "PRINCIPAL.PROFESSEURS.LISTE");
  auto visible = [onglet](const char* nom) { return onglet->Affichages().Rechercher(nom)->Visible; };
  EXPECT_TRUE(visible("OCCUPATION"));
  EXPECT_TRUE(visible("IDENTITE"));
  EXPECT_FALSE(visible("CFASUIVIHEBDO"));
  EXPECT_FALSE(visible("CFARECAPANNUEL"));
  // Every shown display is reached from its button.
  for (const std::string& nom : AffichagesDansLOrdre) {
    if (!visible(nom.c_str())) continue;
    ASSERT_TRUE(Cliquer(nom.c_str())) << nom;
    EXPECT_EQ(Compose(), "PRINCIPAL.PROFESSEURS." + nom);
  }
  Capturer("i108_onglet_professeurs_sans_cfa.png");

  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  bool modifie = false;
  ecran_->GroupePrincipal().Onglets().Actualiser(0, modifie);
  Attendre();
  for (const char* nom : {"CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFAECARTST3", "CFARECAPANNUEL"}) {
    EXPECT_TRUE(visible(nom)) << nom;
    // The strip's buttons follow at the next visit of the tab; the menus reach them by name.
    ASSERT_TRUE(ecran_->AfficherParNom(std::string("PRINCIPAL.PROFESSEURS.") + nom)) << nom;
    Attendre();
    EXPECT_EQ(Compose(), std::string("PRINCIPAL.PROFESSEURS.") + nom);
  }
  Capturer("i108_onglet_professeurs_cfa.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A click on another display while a name cell is being edited cancels the
// entry and keeps the list.
TEST_F(OngletProfesseurs, ChangementRefusePendantUneSaisie) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  TQLSkinListe* l = liste->Liste();
  const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("ColProfNom")) - 1;
  const QRect cellule = l->Liste()->RectangleCellule(colonne, l->Liste()->FixedRows());
  bool ouverte = false;
  std::string pendant;
  QTimer::singleShot(150, liste, [&] {
    ouverte = TesterSaisieEnCours();
    auto* affichage = dynamic_cast<TAffichage*>(Onglet()->Affichages().Rechercher("IDENTITE"));
    QTest::mouseClick(ecran_->ControleOnglets()->BoutonDe(affichage), Qt::LeftButton);
    pendant = Compose();
  });
  QTest::mouseDClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  Attendre(500);
  EXPECT_TRUE(ouverte) << "the name entry opened";
  EXPECT_EQ(pendant, "PRINCIPAL.PROFESSEURS.LISTE");
  EXPECT_FALSE(TesterSaisieEnCours());
  EXPECT_EQ(Compose(), "PRINCIPAL.PROFESSEURS.LISTE");
  // The user repeats the click: the display changes.
  ASSERT_TRUE(Cliquer("IDENTITE"));
  EXPECT_EQ(Compose(), "PRINCIPAL.PROFESSEURS.IDENTITE");
  ecran_->close();
}

// The identity sheet: nothing selected says so; a teacher's fields typed
// in place; an empty name refused; today as birth date clears it; the city
// chosen in its editing list.
TEST_F(OngletProfesseurs, FicheIdentite) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  liste->SelectionnerElements({});
  liste->SelectionChangee(true);
  ASSERT_TRUE(Cliquer("IDENTITE"));
  auto* fiche = ecran_->findChild<TFicheAffichageInfosProfIdent*>();
  ASSERT_NE(fiche, nullptr);
  liste = dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  if (InfosListe(3).Selection.empty()) {
    EXPECT_TRUE(fiche->Message()->isVisible());
    EXPECT_FALSE(fiche->PanelProf()->isVisible());
  }
  const uint32_t prof = Selectionner(liste, 1);
  ASSERT_NE(prof, 0u);
  ASSERT_TRUE(fiche->PanelProf()->isVisible());
  EXPECT_FALSE(fiche->Message()->isVisible());
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(prof, r));
  const std::string nom = r.nom.Texte();
  EXPECT_EQ(fiche->Champ("EditNom")->text().toStdString(), nom);
  EXPECT_TRUE(fiche->Titre()->text().contains(Q(EcrAffInfosEleveIdentIdentiteDe)));

  // A first name typed with blanks around; then an empty name, which is not sent.
  TaperDansLaFiche(fiche, "  Jeanne  ");
  Relacher(fiche->Champ("EditPrenoms"));
  Attendre(300);
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(r.prenom.Texte(), "Jeanne");
  EXPECT_EQ(fiche->Champ("EditPrenoms")->text(), "Jeanne");
  TaperDansLaFiche(fiche, "");
  Relacher(fiche->Champ("EditNom"));
  Attendre(300);
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(r.nom.Texte(), nom);
  TaperDansLaFiche(fiche, "12345678");
  Relacher(fiche->Champ("EditCodePostal"));
  Attendre(300);
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(r.codePostal.Texte(), "12345") << "five characters at most";

  // A birth date typed, then today, which means none.
  ASSERT_TRUE(ModifierDateProfesseur(prof, 30000));
  fiche->Actualiser(0);
  EXPECT_FALSE(fiche->PanneauDate()->text().isEmpty());
  QTimer::singleShot(80, fiche, [fiche] {
    for (QDateEdit* e : fiche->findChildren<QDateEdit*>())
      if (e->isVisible()) {
        e->setDate(QDate::currentDate());
        QTest::keyClick(e, Qt::Key_Return);
      }
  });
  QTest::mouseDClick(fiche->PanneauDate(), Qt::LeftButton, {}, fiche->PanneauDate()->rect().center());
  Attendre(300);
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(double(r.infoNaissanceDate), 0.0);
  EXPECT_TRUE(fiche->PanneauDate()->text().isEmpty());

  // The SMS box and the civility combo, by clicks.
  const bool sms = r.avecReceptionSMS != 0;
  QTest::mouseClick(fiche->CaseSMS(), Qt::LeftButton, {}, QPoint(6, fiche->CaseSMS()->height() / 2));
  Attendre();
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(r.avecReceptionSMS != 0, !sms);

  // The city chosen in its editing list: the row clicked, then "Valider".
  ASSERT_TRUE(CreerLieu("Valence", 0));
  ASSERT_TRUE(CreerLieu("Avignon", 0));
  const uint32_t valence = LieuNomme("Valence");
  ASSERT_NE(valence, 0u);
  bool choisie = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fenetre = qobject_cast<TFicheListeEdition*>(w);
    ASSERT_NE(fenetre, nullptr);
    // Offscreen no window manager activates the box; the entry's end by
    // loss of focus needs it active.
    QApplication::setActiveWindow(fenetre);
    // A click on a row chooses it; "Valider" then closes the box on it.
    const QWidget* vue = fenetre->ListeEdition()->Liste()->viewport();
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {},
                      vue->mapTo(fenetre, fenetre->Cellule(fenetre->LigneDe(valence), 0).center()));
    choisie = fenetre->ChoisirSelection() == valence;
    QTest::mouseClick(fenetre->BoutonValider(), Qt::LeftButton);
  }});
  QTest::mouseClick(fiche->BoutonVille(), Qt::LeftButton);
  Attendre();
  EXPECT_TRUE(choisie);
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(uint32_t(r.lieu), valence);
  EXPECT_EQ(fiche->ComboVille()->currentText(), "Valence");
  // The combo's blank item clears the city.
  fiche->ComboVille()->setCurrentIndex(0);
  Attendre();
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(uint32_t(r.lieu), 0u);
  Capturer("i108_fiche_identite.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The course start dates of a teacher with courses, then of a folded
// diploma, whose title says its parts are in; two diplomas show the label.
TEST_F(OngletProfesseurs, DebutDesCours) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  size_t rang = 0;
  for (; rang < profs.size(); ++rang) {
    TCardinalDynArray cours;
    CoursDeLaRessource(profs[rang], false, true, false, 0, false, cours);
    if (!cours.empty()) break;
  }
  ASSERT_LT(rang, profs.size()) << "a teacher with courses";
  ASSERT_NE(Selectionner(liste, rang), 0u);
  ASSERT_TRUE(Cliquer("DEBUTCOURS"));
  auto* fiche = ecran_->findChild<TFicheAffichageDebutCours*>();
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(fiche->Liste()->isVisible());
  ASSERT_GT(fiche->Table().Nombre(), 0u);
  // Two title rows, then a row a course.
  EXPECT_EQ(fiche->Liste()->Liste()->RowCount(), 2 + int32_t(fiche->Table().Nombre()));
  for (size_t i = 0; i < fiche->Table().Nombre(); ++i) {
    EXPECT_FALSE(fiche->TexteCelluleDebutCours("DateDebut", int32_t(i) + 2).empty()) << i;
    EXPECT_GE(fiche->Table().Ligne(i).nombreSeances, 1);
  }
  EXPECT_EQ(fiche->TexteCelluleDebutCours("Autre", 2), "?");
  Attendre();
  // The first row's weeks over its period cell, the months over the title.
  ASSERT_NE(fiche->DomaineLigne(2), nullptr);
  EXPECT_TRUE(fiche->DomaineLigne(2)->isVisible());
  EXPECT_EQ(fiche->DomaineLigne(2)->Domaine().Semaines(), fiche->Table().Ligne(0).semaines);
  EXPECT_TRUE(fiche->DomaineTitre()->isVisible());
  Capturer("i108_debut_cours_enseignant.png");

  // The diplomas tab, its components folded.
  DiplomesDeployes() = false;
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  Attendre();
  IAffichageListe* diplomes = AffichageListeCourant();
  ASSERT_NE(diplomes, nullptr);
  TCardinalDynArray classes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, classes);
  ASSERT_GE(classes.size(), 2u);
  auto lien = [](uint32_t r) {
    uint32_t aller = 0, retour = 0;
    RelationsEntreRessources(r, r, aller, retour);
    return aller;
  };
  diplomes->SelectionnerElements({lien(classes[0])});
  NoterSelectionListe(uint8_t(diplomes->GenreListe()), diplomes->LireSelection());
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.DEBUTCOURS"));
  Attendre();
  fiche = ecran_->findChild<TFicheAffichageDebutCours*>();
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(fiche->Titre()->Caption().contains(Q(SupAffCoursDeRessourceEtSesParties)))
      << fiche->Titre()->Caption().toStdString();
  EXPECT_NE(fiche->GenreListe(), GenreListeProfesseurs);
  Capturer("i108_debut_cours_diplome.png");
  // The same diploma's teaching team, from the tab strip's display.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.INTERVENANT"));
  Attendre();
  auto* equipe = ecran_->findChild<TFicheAffEquipePedagogique*>();
  ASSERT_NE(equipe, nullptr);
  EXPECT_FALSE(equipe->LabelMessageAucuneSelection()->isVisible());
  EXPECT_TRUE(equipe->Liste()->isVisible());
  EXPECT_TRUE(equipe->Titre()->Caption().contains(Q(EcrAffEquipePedagogiqueTitre)));
  Capturer("i108_equipe_pedagogique.png");
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.DEBUTCOURS"));
  Attendre();
  fiche = ecran_->findChild<TFicheAffichageDebutCours*>();
  ASSERT_NE(fiche, nullptr);
  diplomes = AffichageListeCourant();
  ASSERT_NE(diplomes, nullptr);
  diplomes->SelectionnerElements({lien(classes[0]), lien(classes[1])});
  NoterSelectionListe(uint8_t(diplomes->GenreListe()), diplomes->LireSelection());
  fiche->Actualiser(0);
  EXPECT_TRUE(fiche->Message()->isVisible());
  EXPECT_FALSE(fiche->Liste()->isVisible());
  ecran_->close();
}

// The occupation display stands for the teacher list in its tab: a click on
// a teacher's row makes him the list's selection, so that the main menu's
// "Affecter un maximum d'heures par jour..." opens its choice and gives him
// the hours chosen, another teacher keeping his; a right-click on his row
// opens the lists' menu, whose same entry acts on him again.
TEST_F(OngletProfesseurs, OccupationTientLieuDeLaListe) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(Cliquer("OCCUPATION"));
  TFicheListeSallesTauxOccupation* taux = ecran_->findChild<TFicheListeSallesTauxOccupation*>();
  ASSERT_NE(taux, nullptr);
  // The tab's list frame, of the teachers.
  IAffichageListe* liste = AffichageListeCourant();
  EXPECT_EQ(dynamic_cast<QWidget*>(liste), taux);
  EXPECT_EQ(liste ? liste->GenreListe() : 0, GenreListeProfesseurs);
  VT_ATTENDRE_VRAI(taux->ListeNoms()->isVisible() && taux->NombreLignesAffichees() >= 2, 5000);
  // The second row: a teacher, the first one another.
  ASSERT_EQ(taux->LigneAffichee(1), 1);
  const uint32_t prof = taux->Table().Ressources()[1].numero;
  const uint32_t autre = taux->Table().Ressources()[0].numero;
  auto maximum = [](uint32_t p) {
    TypeRessourceXi r{};
    TRessource::Lire(p, r);
    return r.maxHeuresJour;
  };
  const uint32_t avantAutre = maximum(autre);
  TKvdStringList* noms = taux->ListeNoms()->Liste();
  const QPoint cellule = noms->RectangleCellule(0, noms->FixedRows() + 1).center();
  QTest::mouseClick(noms->viewport(), Qt::LeftButton, {}, cellule);
  Attendre();
  const std::vector<uint32_t> lien{LienDe(prof)};
  if (liste) {
    EXPECT_EQ(liste->LireSelection(), lien);
  }
  EXPECT_EQ(InfosListe(GenreListeProfesseurs).Selection, lien);

  // Daily row i of the choice is i places a day.
  auto choisirLigne = [](int32_t r, QString& titre) {
    return [r, &titre](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      titre = f->windowTitle();
      vt::essai::GarderCapture(f->grab(), "occ-choix-maximum.png");
      TKvdStringList* s = f->ListeSelection()->Liste();
      const QPoint p = s->viewport()->mapTo(f, s->RectangleCellule(0, s->FixedRows() + r).center());
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
    };
  };
  // Rows in view of the choice, other than the teacher's own maximum.
  const int32_t premier = maximum(prof) == 3 ? 2 : 3;
  QString titre;
  {
    TRepondeur repondeur({choisirLigne(premier, titre)});
    Choisir(ecran_, "CmdAffecterMaxHeuresJour");
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini()) << "no choice opened";
  }
  EXPECT_FALSE(titre.isEmpty());
  EXPECT_EQ(maximum(prof), uint32_t(premier));
  EXPECT_EQ(maximum(autre), avantAutre);
  // The display, computed again, keeps the teacher chosen.
  VT_ATTENDRE_VRAI(taux->ListeNoms()->isVisible(), 5000);
  if (liste) {
    EXPECT_EQ(liste->LireSelection(), lien);
  }
  vt::essai::GarderCapture(taux->grab(), "occ-onglet-professeurs.png");
  vt::essai::GarderCapture(ecran_->grab(), "occ-ecran-professeurs.png");

  // The right-click on his row: the lists' menu, with the entry.
  const QString entreeMaximum = QStringLiteral("Affecter un maximum d'heures par jour...");
  QStringList entrees;
  QTimer menu;
  menu.setInterval(30);
  QObject::connect(&menu, &QTimer::timeout, [&] {
    auto* ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!ouvert || !entrees.isEmpty()) return;
    QAction* entree = nullptr;
    for (QAction* a : ouvert->actions()) {
      entrees << a->text();
      if (a->text() == entreeMaximum) entree = a;
    }
    vt::essai::GarderCapture(ouvert->grab(), "occ-menu-professeur.png");
    if (entree) QTest::mouseClick(ouvert->windowHandle(), Qt::LeftButton, {}, ouvert->actionGeometry(entree).center());
    else ouvert->close();
  });
  menu.start();
  const int32_t second = premier - 1;
  {
    TRepondeur repondeur({choisirLigne(second, titre)});
    QContextMenuEvent clic(QContextMenuEvent::Mouse, cellule, noms->viewport()->mapToGlobal(cellule));
    QApplication::sendEvent(noms->viewport(), &clic);
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini()) << "no choice from the menu";
  }
  menu.stop();
  EXPECT_TRUE(entrees.contains(entreeMaximum)) << entrees.join(" | ").toStdString();
  EXPECT_EQ(maximum(prof), uint32_t(second));
  EXPECT_EQ(maximum(autre), avantAutre);
  EXPECT_TRUE(messages.empty()) << messages.front();

  // "Tout sélectionner" takes every teacher's row, and the refresh that
  // follows the command keeps them all.
  Choisir(ecran_, "CmdSelectionnerTout");
  Attendre(300);
  std::vector<uint32_t> tous;
  for (int i = 0; i < taux->NombreLignesAffichees(); ++i)
    tous.push_back(LienDe(taux->Table().Ressources()[size_t(taux->LigneAffichee(i))].numero));
  std::sort(tous.begin(), tous.end());
  ASSERT_GE(tous.size(), 2u);
  EXPECT_EQ(InfosListe(GenreListeProfesseurs).Selection, tous);
  if (liste) {
    EXPECT_EQ(liste->LireSelection(), tous);
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
