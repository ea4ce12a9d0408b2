#pragma once
// The teachers tab of the program on a small base with teachers, subjects
// and courses: the session opened as the supervisor, the teacher list shown,
// every message box answered and its text kept.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "data/relations/ParcoursCours.h"
#include "data/lieux/SupLieu.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "domain/fiche/FicheCours.h"
#include "screens/resources/lists/ListeProfesseur.h"
#include "screens/resources/sheets/DiplomesPreferentiels.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "data/ressources/Partitions.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/SessionEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "tests/Captures.h"

namespace vt::essai {

namespace fs = std::filesystem;

// Answers the in-place entries as they open: each takes the next text and
// Return; once the texts are used up, Escape, so that an entry a walk opens
// past them is not left waiting.
class TEntreesEnLigne {
 public:
  TEntreesEnLigne() {
    minuterie_.setInterval(20);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || e == repondue_ || !e->isVisible()) return;
      repondue_ = e;
      if (textes_.isEmpty()) return QTest::keyClick(e, Qt::Key_Escape);
      e->clear();
      QTest::keyClicks(e, textes_.takeFirst());
      QTest::keyClick(e, Qt::Key_Return);
    });
  }
  void Repondre(QStringList textes) {
    textes_ = std::move(textes);
    minuterie_.start();
  }

 private:
  QTimer minuterie_;
  QStringList textes_;
  QPointer<TChampsSaisieSimple> repondue_;
};

// The display link that shows a resource in its list.
inline uint32_t LienDe(uint32_t ressource) {
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(ressource, ressource, aller, retour);
  return aller;
}
// The cell of a resource's row in a column of a resource list, in the
// list's viewport; empty when the column is not shown.
inline QRect CelluleDe(TFicheListeRessource* liste, const char* colonne, uint32_t ressource) {
  TQLSkinListe* l = liste->Liste();
  const int32_t indice = l->IndiceColonne(colonne);
  if (indice < 0) return {};
  const int32_t x = l->PositionAffichageColonne(indice) - 1;
  const int32_t y = int32_t(RangDeLaRelation(LienDe(ressource), liste->GenreRessource())) + l->Liste()->FixedRows() - 1;
  return l->Liste()->RectangleCellule(x, y);
}

// A box's text; a question with a box to tick has no text label of its
// own, and gives its labels' texts.
inline std::string TexteDeLaBoite(TQLBoiteMessageSkinnee* boite) {
  if (boite->LabelTexte()) return boite->LabelTexte()->text().toStdString();
  std::string texte;
  for (QLabel* l : boite->findChildren<QLabel*>()) texte += l->text().toStdString() + " ";
  return texte;
}

class ListeProfesseurs : public SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    // A small base with teachers, subjects and courses.
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt", Chemin("PetitConverti.vlt"));
    pilote_.setInterval(20);
    QObject::connect(&pilote_, &QTimer::timeout, [this] {
      if (auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(QApplication::activeModalWidget())) {
        messages.push_back(TexteDeLaBoite(boite));
        TKvdSpeedButton* bouton = boite->Boutons().front();
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
      }
    });
  }
  void TearDown() override {
    pilote_.stop();
    touche_.stop();
    TFicheSelection::Liberer();
    SessionSurDisque::TearDown();
  }
  // From then on, the questions are answered with that key instead of their
  // first button (Return takes the default button, as a planner who accepts
  // what the box offers; Escape refuses, as one who changes their mind),
  // their texts kept; 0 gives them back to their first button.
  void RepondreParTouche(int touche) {
    if (!toucheBranchee_) {
      toucheBranchee_ = true;
      touche_.setInterval(20);
      QObject::connect(&touche_, &QTimer::timeout, [this] {
        auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) return;
        messages.push_back(TexteDeLaBoite(boite));
        QTest::keyClick(boite, Qt::Key(cle_));
      });
    }
    cle_ = touche;
    if (touche) {
      pilote_.stop();
      touche_.start();
    } else {
      touche_.stop();
      pilote_.start();
    }
  }
  // The course list shown and its row clicked where it is drawn; the one
  // course it brings into the sheet, 0 when not one.
  uint32_t ChoisirCours(int rang) {
    EXPECT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
    Attendre();
    // The course list is the one list its page shows.
    QWidget* page = ecran_->Pages() ? ecran_->Pages()->currentWidget() : nullptr;
    TKvdStringList* k = nullptr;
    for (TQLSkinListe* l : page ? page->findChildren<TQLSkinListe*>() : QList<TQLSkinListe*>())
      if (l->isVisible() && l->Liste() && l->Liste()->isVisible()) k = k ? k : l->Liste();
    if (!k) {
      ADD_FAILURE() << "no course list";
      return 0;
    }
    Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols() + 1, k->FixedRows() + rang - 1).center());
    Attendre(300);
    return FicheCours().Cours.Nombre == 1 ? IndiceA(FicheCours().Cours, 1) : 0;
  }
  TFicheListeProfesseur* Ouvrir(Programme& programme) {
    programme.application.Demarrer();
    pilote_.start();
    const int32_t statut = LancerSession(programme.application, Chemin("PetitConverti.vlt"),
                                         Crochets([](TPasswordDlgSkinee& d) {
                                           QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                                           QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                                         }));
    if (statut != -1) {
      ADD_FAILURE() << "session " << statut;
      return nullptr;
    }
    ecran_ = programme.application.EcranPrincipal();
    Attendre();
    if (!ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE")) {
      ADD_FAILURE() << "no teachers tab";
      return nullptr;
    }
    Attendre();
    return dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
  }
  static void Attendre(int ms = 200) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }
  // Types each text into the in-place entry open at the time, then Return.
  void Taper(TFicheListeProfesseur* liste, QStringList textes) {
    QTimer::singleShot(50, liste, [this, liste, textes]() mutable {
      QPointer<QLineEdit> edit;
      for (QLineEdit* e : liste->Liste()->Liste()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
      if (!edit || textes.isEmpty()) return;
      edit->clear();
      QTest::keyClicks(edit, textes.takeFirst());
      QTest::keyClick(edit, Qt::Key_Return);
      if (!textes.isEmpty()) Taper(liste, textes);
    });
  }
  void Capturer(const char* nom) {
    vt::essai::GarderCapture(ecran_->grab(), nom);
  }
  // The place of that label, 0 when none.
  static uint32_t LieuNomme(const std::string& libelle) {
    for (uint32_t rang = 1; XiLieu && rang <= XiNombre(XiLieu); ++rang) {
      const uint32_t lieu = XiArticleDeRang(XiLieu, rang, IndexLieuLibelle);
      TypeChaineCourte30 l;
      LibelleLieu(lieu, l);
      if (l.Texte() == libelle) return lieu;
    }
    return 0;
  }
  // Clicks the button of a display of the tab on the tab strip, once the
  // buttons stand.
  bool CliquerAffichage(const char* nom, const char* onglet = "PROFESSEURS") {
    // The tab clicked just before shows its displays' buttons once its
    // change is through: waited for, as slow as a sanitized program is.
    // A button stands visible while the next ones are still being placed,
    // and the strip refuses clicks until the last one is: both waited for.
    TQLFlatBoutonImage* bouton = nullptr;
    const bool pret = QTest::qWaitFor([&] {
      TOnglet* o = ecran_->GroupePrincipal().Onglets().Rechercher(onglet);
      auto* affichage = o ? dynamic_cast<TAffichage*>(o->Affichages().Rechercher(nom)) : nullptr;
      bouton = affichage ? ecran_->ControleOnglets()->BoutonDe(affichage) : nullptr;
      return bouton && bouton->isVisible() && !PositionnementEnCours();
    }, 10000);
    if (!pret) return false;
    QTest::mouseClick(bouton, Qt::LeftButton);
    Attendre();
    return true;
  }
  // The base's teachers, the default one left out.
  // The base's first diploma, given a partition "Groupes" of TD groups
  // (put in `tds`); 0 when the base has none.
  static uint32_t PremierDiplomeAvecTD(TCardinalDynArray& tds) {
    TCardinalDynArray diplomes;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
    EXPECT_FALSE(diplomes.empty());
    if (diplomes.empty()) return 0;
    EXPECT_TRUE(CreerPartition("Groupes", diplomes.front()));
    EXPECT_TRUE(CreerTDsPourTableauPartition("G", "G", {PartitionDeLaClasseParNom(diplomes.front(), "Groupes")}, false,
                                             0, tds));
    EXPECT_FALSE(tds.empty());
    return diplomes.front();
  }
  static TCardinalDynArray Professeurs() {
    TCardinalDynArray profs;
    RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
    return profs;
  }
  // A click at that point of a widget, sent to the main window's system
  // window, which finds the widget under it as for a planner's mouse.
  void Cliquer(const QWidget* w, QPoint p, Qt::KeyboardModifiers touches = {}) {
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, touches, w->mapTo(ecran_, p));
    Attendre();
  }
  // A right-click at that point of the screen, then the menu's entry of
  // that caption clicked where the menu draws it: false when no menu
  // opened or it had no such entry offered. The menu's entries, disabled
  // ones marked "(off)", go to entrees when it is given.
  bool ClicDroitPuis(QPoint ecran, const QString& entree, std::vector<std::string>* entrees = nullptr) {
    QCursor::setPos(ecran);
    bool clique = false, ouvert = false;
    QTimer t;
    t.setInterval(30);
    QObject::connect(&t, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      t.stop();
      ouvert = true;
      QAction* choisie = nullptr;
      for (QAction* a : menu->actions()) {
        if (entrees) entrees->push_back(a->text().toStdString() + (a->isEnabled() ? "" : "(off)"));
        if (!choisie && a->text() == entree && a->isEnabled()) choisie = a;
      }
      clique = choisie != nullptr;
      if (choisie) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choisie).center());
      else menu->close();
    });
    t.start();
    QTest::mouseClick(ecran_->windowHandle(), Qt::RightButton, {}, ecran_->mapFromGlobal(ecran));
    if (!QTest::qWaitFor([&] { return ouvert; }, 3000)) return false;
    Attendre(300);
    return clique;
  }
  // A click on a teacher's name in the teacher list shown (with Ctrl, the
  // teacher joins the selection).
  void CliquerProfesseur(uint32_t professeur, Qt::KeyboardModifiers touches = {}) {
    auto* liste = dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
    ASSERT_NE(liste, nullptr);
    const QRect cellule = CelluleDe(liste, "ColProfNom", professeur);
    ASSERT_FALSE(cellule.isEmpty());
    Cliquer(liste->Liste()->Liste()->viewport(), cellule.center(), touches);
  }
  // The list display shown and the resource's row clicked: it alone is
  // selected. `Liste` is the display's class (the diplomas' list...).
  template <class Liste>
  void ChoisirDansLaListe(const char* affichage, uint32_t ressource) {
    ASSERT_TRUE(ecran_->AfficherParNom(affichage));
    Attendre();
    auto* liste = dynamic_cast<Liste*>(AffichageListeCourant());
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
    int32_t ligne = 0;
    for (int32_t n = 1; n <= liste->NombreLignesDonnees() && !ligne; ++n)
      if (liste->PositionnerLigne(n) && XiArticleCourant(XiRessource) == ressource) ligne = n;
    ASSERT_NE(ligne, 0) << "the resource is listed";
    liste->Liste()->CliquerLignes({uint32_t(ligne)});
    Attendre();
    ASSERT_EQ(liste->LireSelection(), std::vector<uint32_t>{LienDe(ressource)});
  }
  // A command of the main window's menus, by its name.
  QAction* Commande(const char* nom) const { return ecran_ ? ecran_->findChild<QAction*>(nom) : nullptr; }
  // The modal window shown at the time, when it is of that class.
  template <class T>
  static T* Modale() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
  }
  QTimer pilote_;
  TEcranPrincipal* ecran_ = nullptr;

 private:
  QTimer touche_;
  int cle_ = 0;
  bool toucheBranchee_ = false;
};

}  // namespace vt::essai
