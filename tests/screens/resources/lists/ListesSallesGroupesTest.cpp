// The room list of the rooms tab over three rooms, with mouse and key
// events on its viewport: a room typed on the creation line, then the same
// code refused with its message and the line open again; the number of
// rooms 0 refused then 3 taken; a room group's rooms deployed from its
// name's deploy zone; the site column only with sites.
// The group list and its components display over the same base: a group
// created on the creation line becomes the selection and the main window is
// asked, after the event, for the components display; the components display
// shows only when one group is selected, with its components; a click on
// its creation line opens the picker of diplomas and parts, or says why
// there is nothing to choose, and leaves the columns where they were.

#include "screens/resources/lists/ListeSalle.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/sheets/AffichageComposantes.h"
#include "screens/resources/OperationsRessources.h"
#include <QLabel>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/RelationRessources.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "screens/selection/TextesSelection.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "services/impl/ImplServiceVT_Groupe.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/impl/ServiceRessource.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/domain/relations/BaseRelations.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// The course tables too: the group service walks a group's courses.
class ListeDesSalles : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
    EnregistrerTablesLibelles();
    EnregistrerTableProtectionRessource();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseRelations::SetUp();
    ConnecterSuperviseurEssai();
    auto* proxies = base_->ListeProxiesServices();
    Nouveau<TServiceRessource>(proxies, base_.get());
    Nouveau<TServiceSalle>(proxies, base_.get());
    Nouveau<TServiceGroupe>(proxies, base_.get());
    groupe = Creer(G::Salle, "Labos", "LAB");
    membre = Creer(G::Salle, "Labo 1", "L1");
    seule = Creer(G::Salle, "Salle 12", "S12");
    for (uint32_t s : {groupe, membre, seule}) Lier(s, s);
    ConstruireTableColonnes(false);
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t) {
      boites.push_back(texte);
      return reponse;
    });
    Ouvrir();
  }
  void TearDown() override {
    fiche.reset();
    DeploiementSalles() = false;
    DetruireTableColonnes();
    InstallerBoiteDeDialogue(ancienne_);
    ViderInfosListes();
    ViderRessourceEnSaisie();
    TerminerUtilisateurs();
    BaseRelations::TearDown();
  }
  void Ouvrir() {
    fiche.reset();
    fiche = std::make_unique<TFicheListeSalle>(nullptr);
    fiche->resize(900, 300);
    fiche->Activer();
    fiche->Actualiser(false);
    fiche->show();
    QApplication::processEvents();
  }
  TKvdStringList* Grille() const { return fiche->Liste()->Liste(); }
  // The grid column that shows the identifier.
  int32_t Colonne(const char* id) const {
    return fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne(id)) - 1;
  }
  // The rectangle of that column on data row `ligne` (from 1; 0 the creation line).
  QRect Cellule(const char* id, int32_t ligne) const {
    return Grille()->RectangleCellule(Colonne(id), Grille()->FixedRows() - 1 + ligne);
  }
  int32_t LigneDe(uint32_t salle) const {
    for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
      if (fiche->PositionnerLigne(l) && XiArticleCourant(XiRessource) == salle) return l;
    return 0;
  }
  // Types each text into the open in-place edit, one entry after the other
  // ("\x1b": Escape).
  void Taper(QStringList textes) {
    QTimer::singleShot(0, fiche.get(), [this, textes]() mutable {
      if (textes.isEmpty()) return;
      QPointer<QLineEdit> edit;
      for (QLineEdit* e : Grille()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
      if (!edit) {
        // Not open yet: the press that opens it is still being handled.
        Taper(textes);
        return;
      }
      edit->clear();
      const QString texte = textes.takeFirst();
      // An entry of one Escape leaves the edit.
      if (texte == QStringLiteral("\x1b")) {
        QTest::keyClick(edit, Qt::Key_Escape);
      } else {
        QTest::keyClicks(edit, texte);
        QTest::keyClick(edit, Qt::Key_Return);
      }
      if (!textes.isEmpty()) Taper(textes);
    });
  }
  void DoubleClic(const QPoint& p) { QTest::mouseDClick(Grille()->viewport(), Qt::LeftButton, {}, p); }
  TypeRessourceXi Lue(uint32_t n) {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(n, r));
    return r;
  }
  std::unique_ptr<TFicheListeSalle> fiche;
  std::vector<std::string> boites;
  int32_t reponse = BD_ReponseOK;
  uint32_t groupe = 0, membre = 0, seule = 0;
  TBoiteDeDialogue ancienne_;
};

TEST_F(ListeDesSalles, CreationPuisDoublonRefuseLaLigneSeRouvre) {
  ASSERT_TRUE(DroitCreerSalles());
  EXPECT_EQ(fiche->NombreLignesDonnees(), 3);
  // The creation line asks the name, then the code.
  Taper({"Atelier", "AT"});
  QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, Cellule("ColSalleNom", 0).center());
  // Once created, the line opens again: Escape leaves it.
  QTimer::singleShot(50, fiche.get(), [this] {
    for (QLineEdit* e : Grille()->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) QTest::keyClick(e, Qt::Key_Escape);
  });
  QApplication::processEvents();
  EXPECT_EQ(fiche->NombreLignesDonnees(), 4);
  EXPECT_TRUE(boites.empty()) << (boites.empty() ? "" : boites[0]);
  uint32_t cree = 0;
  for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
    if (fiche->PositionnerLigne(l) && XiRessource->code.Texte() == "AT") cree = XiArticleCourant(XiRessource);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Lue(cree).nom.Texte(), "Atelier");

  // The same room again: refused with the message, nothing created.
  RessourceEnSaisie().code.Definir("AT");
  RessourceEnSaisie().nom.Definir("Atelier");
  EXPECT_FALSE(fiche->TerminerCreation()) << "the line opens again";
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Une salle de même code ou de même nom existe déjà.");
  fiche->Actualiser(false);
  EXPECT_EQ(fiche->NombreLignesDonnees(), 4);
}

TEST_F(ListeDesSalles, NombreDeSallesZeroRefuseTroisPris) {
  const QRect nb = Cellule("ColSalleNb", LigneDe(seule));
  ASSERT_TRUE(nb.isValid());
  // 0 is refused and the edit opens again on the cell: Escape leaves it.
  Taper({"0", "\x1b"});
  DoubleClic(nb.center());
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], CellulesRes_NombreSallesSupZero.Texte());
  EXPECT_EQ(Lue(seule).salle.nombreSalles, 1u);
  Taper({"3", "\x1b"});
  DoubleClic(Cellule("ColSalleNb", LigneDe(seule)).center());
  EXPECT_EQ(Lue(seule).salle.nombreSalles, 3u);
}

TEST_F(ListeDesSalles, DeploiementDUnGroupeDeSalles) {
  TypeRessourceXi g = Lue(groupe);
  g.salle.nombreSalles = 3;
  ASSERT_FALSE(Ressources()->ModifierArticle(groupe, &g));
  const uint32_t lien = Lier(groupe, membre);
  ASSERT_TRUE(MarquerLienAffiche(groupe, membre, false));
  (void)lien;
  fiche->Actualiser(false);
  EXPECT_EQ(fiche->NombreLignesDonnees(), 3);
  EXPECT_FALSE(SallesDuGroupeDeployees(groupe));

  // A press in the deploy zone of the group's name shows its rooms under
  // it; elsewhere in the cell it would rename.
  const QRect nom = Cellule("ColSalleNom", LigneDe(groupe));
  DoubleClic(QPoint(nom.left() + 6, nom.center().y()));
  EXPECT_TRUE(SallesDuGroupeDeployees(groupe));
  EXPECT_EQ(fiche->NombreLignesDonnees(), 4);
  vt::essai::GarderCapture(fiche->grab(), "listesalles.png");
  // Folded again, the group keeps its rooms; a single room has none to show.
  EXPECT_TRUE(BasculerSallesDuGroupe(groupe));
  EXPECT_FALSE(SallesDuGroupeDeployees(groupe));
  EXPECT_FALSE(BasculerSallesDuGroupe(seule));
  fiche->Actualiser(false);
  EXPECT_EQ(fiche->NombreLignesDonnees(), 3);

  // The deploy button shows every group's rooms.
  fiche->BasculerDeploiement();
  EXPECT_TRUE(SallesDuGroupeDeployees(groupe));
  EXPECT_TRUE(fiche->Liste()->EstDeployee());
}

// The occupation menu of the room list: from the title button, and from a
// release over the first title row of an occupation column (not over the
// row of the buttons); the current choice ticked, the one clicked kept.
TEST_F(ListeDesSalles, MenuDOccupationDesTitres) {
  ParametresUtilisateur().DefinirModeTauxOccupation(0);
  std::vector<QStringList> menus;
  // Once the menu is up, its entry `entree` clicked (none: closed).
  const auto repondre = [this, &menus](int32_t entree) {
    QTimer::singleShot(50, fiche.get(), [&menus, entree] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      QStringList textes;
      for (QAction* a : menu->actions()) textes << a->text() + (a->isChecked() ? " *" : "");
      menus.push_back(textes);
      if (entree < 0) menu->close();
      else QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[entree]).center());
    });
  };
  QToolButton* bouton = fiche->BoutonTitre(TBoutonTitre::OccupationAnnuelle);
  ASSERT_TRUE(bouton->isVisible()) << "the yearly occupation column is in view";
  repondre(0);
  QTest::mouseClick(bouton, Qt::LeftButton);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], (QStringList{"Volume horaire", "Taux d'occupation *", "Durée occupée seule"}));
  EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 1) << "the hour volume over the time available";

  const int32_t colonne = Colonne("ColSalleOccPeriode");
  const QRect titre = Grille()->RectangleCellule(colonne, 0);
  // Over the row of the buttons: nothing opens.
  repondre(-1);
  QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, Grille()->RectangleCellule(colonne, 1).center());
  QTest::qWait(100);
  EXPECT_EQ(menus.size(), 1u);
  repondre(2);
  QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, titre.center());
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1][0], "Volume horaire *");
  EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 2) << "the occupied time alone";
  ParametresUtilisateur().DefinirModeTauxOccupation(0);
}

TEST_F(ListeDesSalles, ColonneDesSitesSelonLesSites) {
  EXPECT_LT(fiche->Liste()->IndiceColonne("ColSalleSite"), 0);
  TParametresSite parametres(base_.get());
  parametres.Activation = TypeGenreActivation::ToutMoment;
  Sites().DefinirParametres(&parametres);
  Ouvrir();
  EXPECT_GE(fiche->Liste()->IndiceColonne("ColSalleSite"), 0);
  fiche.reset();
  Sites().DefinirParametres(nullptr);
}

TEST_F(ListeDesSalles, GroupeCreePuisAffichageDesComposantes) {
  std::vector<std::string> demandes;
  PortsListeGroupes().AfficherParNom = [&demandes](const std::string& nom) {
    demandes.push_back(nom);
    return true;
  };
  TFicheListeGroupe liste(nullptr);
  liste.resize(600, 300);
  liste.Activer();
  liste.Actualiser(false);
  liste.show();
  EXPECT_EQ(liste.NombreLignesDonnees(), 0);
  RessourceEnSaisie().code.Definir("G1");
  RessourceEnSaisie().nom.Definir("Anglais renforcé");
  EXPECT_FALSE(liste.TerminerCreation());
  // The switch waits for the end of the creation: the list is still there.
  EXPECT_TRUE(demandes.empty());
  QApplication::processEvents();
  ASSERT_EQ(demandes, std::vector<std::string>{AffichageComposantesGroupes});
  liste.Actualiser(false);
  EXPECT_EQ(liste.NombreLignesDonnees(), 1);
  ASSERT_EQ(InfosListe(GenreListeGroupes).Selection.size(), 1u);
  const uint32_t cree = InfosListe(GenreListeGroupes).ElementCourant;
  EXPECT_EQ(Lue(cree).nom.Texte(), "Anglais renforcé");

  // The same code again: refused, nothing asked of the main window.
  RessourceEnSaisie().code.Definir("G1");
  RessourceEnSaisie().nom.Definir("Anglais renforcé");
  liste.TerminerCreation();
  QApplication::processEvents();
  EXPECT_EQ(demandes.size(), 1u);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Un regroupement de même code ou de même nom existe déjà.");
  PortsListeGroupes().AfficherParNom = nullptr;
}

TEST_F(ListeDesSalles, ComposantesDuSeulGroupeSelectionne) {
  const uint32_t g = Creer(G::Groupe, "Sciences", "SC");
  const uint32_t lien = Lier(g, g);
  const uint32_t bts = Creer(G::Classe, "BTS 1", "B1");
  const uint32_t licence = Creer(G::Classe, "Licence", "L3");
  for (uint32_t c : {bts, licence}) Lier(c, c);

  TFicheAffichageComposantes fiche;
  fiche.resize(435, 300);
  fiche.Disposer(TClasseTaille::Grande, QRect(0, 0, 435, 300), QRect(0, 0, 435, 300));
  fiche.show();
  // Nothing selected, then two groups: the message instead of the list.
  for (const std::vector<uint32_t>& selection : {std::vector<uint32_t>{}, std::vector<uint32_t>{lien, lien + 1}}) {
    InfosListe(GenreListeGroupes).Selection = selection;
    fiche.Actualiser(1);
    EXPECT_TRUE(fiche.LabelMessageAucuneSelection()->isVisible());
    EXPECT_FALSE(fiche.ListeComposantes()->isVisible());
    EXPECT_EQ(fiche.Titre()->Caption().toStdString(), " Composantes");
  }
  InfosListe(GenreListeGroupes).Selection = {lien};
  fiche.Actualiser(1);
  EXPECT_TRUE(fiche.ListeComposantes()->isVisible());
  EXPECT_EQ(fiche.Groupe(), g);
  EXPECT_TRUE(fiche.Composantes().empty());

  // Its components, in the resources' order, with a row each.
  Lier(g, licence);
  Lier(g, bts);
  fiche.Actualiser(0);
  EXPECT_EQ(fiche.Composantes().size(), 2u);
  EXPECT_EQ(fiche.ListeComposantes()->Liste()->RowCount() - fiche.ListeComposantes()->Liste()->FixedRows(), 2);
  EXPECT_NE(fiche.Titre()->Caption().toStdString().find(" - composantes"), std::string::npos)
      << fiche.Titre()->Caption().toStdString();
  vt::essai::GarderCapture(fiche.grab(), "composantes.png");
}

TEST_F(ListeDesSalles, ComposantesAjouteesPuisRetireesParLeServiceDesGroupes) {
  const uint32_t g = Creer(G::Groupe, "Sciences", "SC");
  const uint32_t lien = Lier(g, g);
  const uint32_t bts = Creer(G::Classe, "BTS 1", "B1");
  const uint32_t licence = Creer(G::Classe, "Licence", "L3");
  for (uint32_t c : {bts, licence}) Lier(c, c);
  InfosListe(GenreListeGroupes).Selection = {lien};
  TFicheAffichageComposantes fiche;
  fiche.resize(435, 300);
  fiche.Disposer(TClasseTaille::Grande, QRect(0, 0, 435, 300), QRect(0, 0, 435, 300));
  fiche.show();
  fiche.Actualiser(0);
  ASSERT_EQ(fiche.Groupe(), g);
  auto composantes = [g] {
    TCardinalDynArray c;
    ComposantesDuGroupe(g, c);
    std::sort(c.begin(), c.end());
    return std::vector<uint32_t>(c.begin(), c.end());
  };

  // The diploma chosen twice: the second is refused with its reason, the
  // others join the group.
  fiche.AjouterComposantes({bts, licence, bts});
  EXPECT_EQ(composantes(), (std::vector<uint32_t>{bts, licence}));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], SupAffGroupeAjoutImpossibleComposanteLiee.Texte());
  EXPECT_EQ(fiche.Composantes().size(), 2u);
  EXPECT_EQ(fiche.ListeComposantes()->Liste()->RowCount() - fiche.ListeComposantes()->Liste()->FixedRows(), 2);

  // The row of the licence taken out: declined, nothing changes; accepted,
  // its link goes and the sheet follows.
  const auto rang = std::find(fiche.Composantes().begin(), fiche.Composantes().end(), licence) -
                    fiche.Composantes().begin();
  boites.clear();
  reponse = 7;  // No
  fiche.ListeComposantes()->AjouterSelection(uint32_t(rang + 1));
  fiche.RetirerSelection();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find(SupAffGroupeComposanteSelectionnee.Texte()), std::string::npos) << boites[0];
  EXPECT_EQ(composantes().size(), 2u);
  reponse = BD_ReponseOui;
  fiche.ListeComposantes()->AjouterSelection(uint32_t(rang + 1));
  fiche.RetirerSelection();
  EXPECT_EQ(composantes(), std::vector<uint32_t>{bts});
  EXPECT_EQ(fiche.Composantes(), std::vector<uint32_t>{bts});
  EXPECT_TRUE(TRelationRessources::Existe(lien)) << "the group's own link stays";
}

// A diploma added to a group through the components sheet, as the planner
// does: the group list shows it under the group once the group is deployed
// (by its deploy zone or the list's button), and no longer when folded.
TEST_F(ListeDesSalles, GroupeDeployeMontreSesComposantesDAutresGenres) {
  const uint32_t g = Creer(G::Groupe, "Sciences", "SC");
  const uint32_t lien = Lier(g, g);
  const uint32_t bts = Creer(G::Classe, "BTS 1", "B1");
  Lier(bts, bts);
  InfosListe(GenreListeGroupes).Selection = {lien};
  TFicheAffichageComposantes composantes;
  composantes.resize(435, 300);
  composantes.Disposer(TClasseTaille::Grande, QRect(0, 0, 435, 300), QRect(0, 0, 435, 300));
  composantes.show();
  composantes.Actualiser(0);
  composantes.AjouterComposantes({bts});
  ASSERT_TRUE(ExisteRelationEntreRessources(g, bts));
  MarquerLienAffiche(g, bts, false);

  TFicheListeGroupe liste(nullptr);
  liste.resize(600, 300);
  liste.Activer();
  liste.Actualiser(false);
  liste.show();
  EXPECT_EQ(liste.NombreLignesDonnees(), 1);
  ASSERT_TRUE(BasculerComposantesDuGroupe(g));
  liste.Actualiser(false);
  ASSERT_EQ(liste.NombreLignesDonnees(), 2);
  ASSERT_TRUE(liste.PositionnerLigne(2));
  EXPECT_EQ(XiArticleCourant(XiRessource), bts) << "the component shows under its group";
  vt::essai::GarderCapture(liste.grab(), "listegroupes.png");
  ASSERT_TRUE(BasculerComposantesDuGroupe(g));
  liste.Actualiser(false);
  EXPECT_EQ(liste.NombreLignesDonnees(), 1);
  // The list's button deploys every group.
  liste.BasculerDeploiement();
  EXPECT_EQ(liste.NombreLignesDonnees(), 2);
  liste.BasculerDeploiement();
}

// A click where the sheet shows its creation line, sent to whatever widget
// is there: the picker opens (closed at once here) or, with nothing to
// choose, the planner is told why. Either way the columns stay in place.
TEST_F(ListeDesSalles, ClicSurLigneCreationDesComposantesOuvreLeChoix) {
  const uint32_t g = Creer(G::Groupe, "Sciences", "SC");
  const uint32_t lien = Lier(g, g);
  InfosListe(GenreListeGroupes).Selection = {lien};
  for (const bool avecDiplomes : {false, true}) {
    SCOPED_TRACE(avecDiplomes ? "with diplomas" : "without diplomas");
    if (avecDiplomes) {
      const uint32_t bts = Creer(G::Classe, "BTS 1", "B1");
      Lier(bts, bts);
      // The base's diplomas as the program's start gives them to the picker.
      PortsDiplomesEtParties().Diplomes = [bts] { return std::vector<TDiplomeSelection>{{bts, false, {}}}; };
    }
    TFicheAffichageComposantes fiche;
    fiche.resize(250, 300);
    fiche.Disposer(TClasseTaille::Petite, QRect(0, 0, 250, 300), QRect(0, 0, 250, 300));
    fiche.show();
    fiche.Actualiser(0);
    ASSERT_EQ(fiche.Groupe(), g);
    TKvdStringList* liste = fiche.ListeComposantes()->Liste();
    const QPoint centre = liste->viewport()->mapTo(&fiche, liste->RectangleCellule(0, liste->FixedRows() - 1).center());
    QWidget* cible = fiche.childAt(centre);
    ASSERT_NE(cible, nullptr);
    boites.clear();
    int ouvertures = 0;
    int lignes = -1;
    QTimer::singleShot(0, [&] {
      TFicheSelection& f = TFicheSelection::Instance();
      if (!f.isVisible()) return;
      ++ouvertures;
      lignes = f.Lignes().NombreLignesVisibles();
      f.done(2);
    });
    QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&fiche, centre));
    QApplication::processEvents();
    EXPECT_EQ(liste->ColonneGauche(), 0) << "the name column scrolled away";
    if (avecDiplomes) {
      EXPECT_EQ(ouvertures, 1);
      EXPECT_GE(lignes, 1);
      EXPECT_TRUE(boites.empty());
    } else {
      EXPECT_EQ(ouvertures, 0);
      EXPECT_EQ(boites, std::vector<std::string>{EcrSelecPasElementCorrespondantSelection.Texte()});
    }
    EXPECT_TRUE(fiche.Composantes().empty());
    vt::essai::GarderCapture(fiche.grab(), (avecDiplomes ? "composantes_clic.png" : "composantes_vide.png"));
  }
  PortsDiplomesEtParties() = {};
}

}  // namespace
}  // namespace vt::essai
