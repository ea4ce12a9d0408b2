// The subject contributions of the diplomas tab as a planner uses them: a
// diploma with its cursus and two TD groups, the contributions of the cursus
// for the whole diploma and for the TD groups; the display's settings from
// its title's button, its level buttons, the tick and period of a TD's
// contribution typed in their cells and given by the two pencils, and the
// diploma's row that sums up its TD groups. Mouse and keys go to the main
// window's and the dialogs' system windows; the base is read after each.

#include <algorithm>
#include <set>

#include <QRadioButton>
#include <QWindow>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/Partitions.h"
#include "data/typologies/SupTypologieCours.h"
#include "screens/curriculum/creation/AffichageApportMatiere.h"
#include "screens/selection/affichages/rules/ReglesCreationComposant.h"
#include "services/contrats/TypesCurriculum.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ApportsMatiereDuProgramme : public ListeProfesseurs {
 protected:
  // The contribution of that element and typology, 0 when none.
  static uint32_t ApportDe(uint32_t element, uint32_t typologie) {
    for (uint32_t rang = 1; XiApportMatiere && rang <= XiNombre(XiApportMatiere); ++rang) {
      const uint32_t a = XiArticleDeRang(XiApportMatiere, rang, 0);
      TPositionXi position(XiApportMatiere);
      if (!a || !XiLire(XiApportMatiere, a)) continue;
      const TypeApportMatiereXi x = ApportMatiereCourant();
      if (x.Element == element && x.Type == typologie) return a;
    }
    return 0;
  }
  static uint32_t TypologieNommee(const std::string& nom) {
    for (uint32_t rang = 1; rang <= XiNombre(XiTypologieCours); ++rang) {
      const uint32_t t = XiArticleDeRang(XiTypologieCours, rang, IndexTypologieNom);
      TypeTypologieCoursXi x{};
      if (t && TTypologieCours::Lire(t, x) && x.Nom.Texte() == nom) return t;
    }
    return 0;
  }
  // The base: the diploma's cursus asks 2h of a subject for the whole
  // diploma and 3h for its TD groups; two TD groups in a partition.
  void Preparer() {
    ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
    TCardinalDynArray diplomes;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
    ASSERT_FALSE(diplomes.empty());
    diplome_ = diplomes.front();
    ASSERT_TRUE(CreerCursus("CU1", "Cursus un"));
    const uint32_t cursus = XiArticleCourant(XiCursus);
    ASSERT_TRUE(ModifierCursusDuTableauRessources({diplome_}, cursus));
    ASSERT_TRUE(CreerTypologieCours("Magistral", TypeStructureTypologie::ST_Classe));
    ASSERT_TRUE(CreerTypologieCours("Travaux", TypeStructureTypologie::ST_Td));
    magistral_ = TypologieNommee("Magistral");
    travaux_ = TypologieNommee("Travaux");
    ASSERT_NE(magistral_, 0u);
    ASSERT_NE(travaux_, 0u);
    TCardinalDynArray matieres;
    for (uint32_t rang = 1; rang <= XiNombre(XiMatiere); ++rang)
      if (const uint32_t m = XiArticleDeRang(XiMatiere, rang, 0); m && m != NumeroMatiereParDefaut()) matieres.push_back(m);
    ASSERT_FALSE(matieres.empty());
    ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(200, matieres.front(), cursus, GA_ApportCursus, false,
                                                           magistral_));
    ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(300, matieres.front(), cursus, GA_ApportCursus, false,
                                                           travaux_));
    surTD_ = ApportDe(cursus, travaux_);
    ASSERT_NE(surTD_, 0u);
    TPossede<TArrayOfNumero> classes(TArrayOfNumero::Create(false, false));
    classes->Ajouter(diplome_);
    ASSERT_TRUE(CreerPartitionPourTableauClasse("Groupes", classes.get()));
    std::vector<uint32_t> crees;
    TChoixCreationComposant choix;
    ASSERT_EQ(CreerComposantsAutomatiquement(choix, "", "TD##", 2, {PartitionDeLaClasseParNom(diplome_, "Groupes")},
                                             true, crees),
              2);
    ASSERT_EQ(crees.size(), 2u);
    td_ = crees;
    // The TD groups follow their diploma's cursus.
    ASSERT_TRUE(ModifierCursusDuTableauRessources({td_[0], td_[1]}, cursus));
    // The diploma and its two TD groups selected in the diploma list.
    ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
    Attendre();
    ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
    std::vector<uint32_t> liens;
    for (uint32_t r : {diplome_, td_[0], td_[1]}) {
      uint32_t aller = 0, retour = 0;
      RelationsEntreRessources(r, r, aller, retour);
      liens.push_back(aller);
    }
    std::sort(liens.begin(), liens.end());
    ASSERT_TRUE(CliquerAffichage("APPMATIERE", "CLASSES"));
    for (auto* a : ecran_->findChildren<TFicheAffichageApportMatiere*>())
      if (a->isVisible()) apports_ = a;
    ASSERT_NE(apports_, nullptr);
    // The TD groups' rows lie folded under the diploma's: the selection the
    // list keeps is given as the deployed list gives it.
    NoterSelectionListe(4, liens);
    apports_->Actualiser(0);
    Attendre();
    ASSERT_EQ(apports_->Ressources().size(), 3u);
  }
  // A point of a widget of the main window clicked, as the window system
  // sends it.
  void Cliquer(QWidget* w, QPoint p) {
    QApplication::setActiveWindow(ecran_);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, w->mapTo(ecran_, p));
    Attendre(100);
  }
  // The shown row of that resource, contribution and level; -1 when none.
  int32_t Ligne(uint32_t ressource, uint32_t apport) const {
    for (size_t i = 0; i < apports_->Montrees().size(); ++i) {
      const TLigneApportDiplome& l = apports_->Lignes()[apports_->Montrees()[i]];
      if (l.Niveau == 3 && l.Ressource == ressource && l.Apport == apport) return int32_t(i);
    }
    return -1;
  }
  // The cell of a shown row in a column, in the list's viewport.
  QRect Cellule(int32_t ligne, const char* colonne) const {
    TKvdStringList* l = apports_->Liste()->Liste();
    const int32_t n = l->IndiceColonne(colonne);
    return l->RectangleCellule(l->PositionAffichage(n) - 1, l->FixedRows() + ligne);
  }
  // A row picked with a click on its first cell.
  void Choisir(int32_t ligne, Qt::KeyboardModifiers mods = {}) {
    TKvdStringList* l = apports_->Liste()->Liste();
    QApplication::setActiveWindow(ecran_);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, mods,
                      l->viewport()->mapTo(ecran_, l->RectangleCellule(0, l->FixedRows() + ligne).center()));
    Attendre(100);
  }
  // A cell double-clicked: a click, then the double click.
  void DoubleCliquer(int32_t ligne, const char* colonne) {
    QWidget* v = apports_->Liste()->Liste()->viewport();
    const QPoint p = v->mapTo(ecran_, Cellule(ligne, colonne).center());
    QApplication::setActiveWindow(ecran_);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, p);
    Attendre(300);
  }
  QString Texte(uint32_t ressource, uint32_t apport, const char* colonne) const {
    const int32_t l = Ligne(ressource, apport);
    return l < 0 ? QString("?") : apports_->TexteCellule(size_t(l), colonne);
  }
  static void CliquerDans(QWidget* dialogue, QWidget* cible) {
    QApplication::setActiveWindow(dialogue);
    QTest::mouseClick(dialogue->windowHandle(), Qt::LeftButton, {}, cible->mapTo(dialogue, cible->rect().center()));
    Attendre(100);
  }
  uint32_t diplome_ = 0, magistral_ = 0, travaux_ = 0, surTD_ = 0;
  std::vector<uint32_t> td_;
  TFicheAffichageApportMatiere* apports_ = nullptr;
};

// The settings dialog from the title's button: the subject order and the
// modules; then the level buttons fold the table to its groups and unfold
// it again.
TEST_F(ApportsMatiereDuProgramme, ReglagesEtNiveaux) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A skin that holds a pencil: the display's pencils take it.
  QImage crayon(100, 20, QImage::Format_RGB32);
  crayon.fill(QColor(200, 0, 0));
  ServicesApplicationToolkit().GetSkinData(0)->AjouterImage(crayon, "crayon", nullptr, false);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  ParametresUtilisateur().DefinirApportMatiereParDiplome(1);
  ParametresUtilisateur().DefinirApportMatiereModules(0);
  apports_->Actualiser(0);
  Attendre();
  Capturer("apports_par_diplome.png");
  for (TQLFlatBoutonImage* b : {apports_->CrayonPeriode(), apports_->CrayonCoche()}) {
    EXPECT_EQ(b->size(), QSize(20, 20));
    ASSERT_NE(b->Bande(), nullptr);
    EXPECT_EQ(b->Bande()->Image().pixelColor(1, 1), QColor(200, 0, 0));
  }
  // The group rows on the skin's shades 6, 5 and 3 by level, their duration
  // cells two shades lighter; the list's bottom-right corner round.
  {
    TKvdStringList* l = apports_->Liste()->Liste();
    const QImage image = l->viewport()->grab().toImage();
    const TJeuxCouleurs jeu = ServicesApplicationToolkit().GetSkinData(0)->SkinJeuxCouleurs();
    ASSERT_FALSE(jeu.EstVide());
    const int32_t fonds[] = {6, 5, 3}, durees[] = {4, 3, 1};
    std::set<int32_t> niveaux;
    for (size_t i = 0; i < apports_->Montrees().size(); ++i) {
      const int32_t niveau = apports_->Lignes()[apports_->Montrees()[i]].Niveau;
      if (niveau == 3 || l->EstSelectionnee(uint32_t(l->FixedRows()) + uint32_t(i))) continue;
      const QRect type = Cellule(int32_t(i), "5"), duree = Cellule(int32_t(i), "3");
      EXPECT_EQ(image.pixelColor(type.right() - 3, type.bottom() - 3), VersQColor(jeu.Teinte(fonds[niveau]))) << i;
      EXPECT_EQ(image.pixelColor(duree.left() + 3, duree.bottom() - 3), VersQColor(jeu.Teinte(durees[niveau]))) << i;
      niveaux.insert(niveau);
    }
    EXPECT_EQ(niveaux.size(), 2u) << "the diploma's and the subjects' groups";
    EXPECT_EQ(apports_->Liste()->Arrondi().CoinsArrondis(), akBasDroit);
    EXPECT_EQ(apports_->Liste()->Arrondi().RayonCourbure(), 8);
  }
  // The display asks for the width of the main window's width class, the
  // sixth for the widest; its columns follow the size its width holds, and
  // widen past it only for a text they would cut (the smallest size's).
  {
    const QSize taille = ecran_->size();
    struct {
      int32_t fenetre, demandee, largeur, matiere, duree;
      bool exacte;
    } classes[] = {{700, 540, 500, 40, 32, false}, {1200, 950, 960, 225, 59, true}, {1700, 1050, 1100, 275, 59, true}};
    for (const auto& c : classes) {
      ecran_->resize(c.fenetre, taille.height());
      Attendre();
      bool sansSeparateur = false;
      EXPECT_EQ(apports_->CalculerDimensions(TClasseTaille::Moyenne, QRect(0, 0, 2000, 700), sansSeparateur).width(),
                c.demandee)
          << c.fenetre;
      apports_->resize(c.largeur, apports_->height());
      if (c.exacte) {
        EXPECT_EQ(apports_->Liste()->LargeurColonneNommee("2"), c.matiere) << c.largeur;
        EXPECT_EQ(apports_->Liste()->LargeurColonneNommee("3"), c.duree) << c.largeur;
      } else {
        EXPECT_GE(apports_->Liste()->LargeurColonneNommee("2"), c.matiere) << c.largeur;
        EXPECT_GE(apports_->Liste()->LargeurColonneNommee("3"), c.duree) << c.largeur;
      }
    }
    ecran_->resize(taille);
    Attendre();
  }
  // By diploma: the diploma's column first, three level buttons.
  EXPECT_EQ(QString::fromStdString(apports_->Liste()->Liste()->ColonneALaPosition(0)->Identifiant.Texte()), "1");
  EXPECT_EQ(apports_->Liste()->NombreNiveaux(), 3);
  bool vu = false;
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheParamApportMatiere*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      vu = true;
      // A radio button takes a click on its circle or its text.
      QRadioButton* parMatiere = f->RadioBtnMode(0);
      QApplication::setActiveWindow(f);
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, parMatiere->mapTo(f, QPoint(8, parMatiere->height() / 2)));
      Attendre(100);
      CliquerDans(f, f->CheckBoxModule());
      vt::essai::GarderCapture(f->grab(), "apports_parametres.png");
      CliquerDans(f, f->BtnFermer());
      if (f->isVisible()) f->done(2);
    }});
    QWidget* bouton = apports_->Titre()->BoutonConfigurationControle();
    ASSERT_NE(bouton, nullptr);
    Cliquer(bouton, bouton->rect().center());
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_TRUE(vu);
  EXPECT_EQ(ModeApportsUtilisateur(), 0);
  EXPECT_TRUE(ModulesApportsUtilisateur());
  // By subject with modules: the module column first, four level buttons.
  TKvdStringList* l = apports_->Liste()->Liste();
  EXPECT_EQ(QString::fromStdString(l->ColonneALaPosition(0)->Identifiant.Texte()), "6");
  ASSERT_EQ(apports_->Liste()->NombreNiveaux(), 4);
  // Button "1": the top groups alone.
  TQLFlatBoutonImage* un = nullptr;
  TQLFlatBoutonImage* quatre = nullptr;
  for (auto* b : apports_->Liste()->findChildren<TQLFlatBoutonImage*>()) {
    if (b->Caption() == "1" && b->isVisible()) un = b;
    if (b->Caption() == "4" && b->isVisible()) quatre = b;
  }
  ASSERT_NE(un, nullptr);
  ASSERT_NE(quatre, nullptr);
  Cliquer(un, un->rect().center());
  EXPECT_EQ(ParametresUtilisateur().AffichageApportMatiere(), 0u);
  ASSERT_FALSE(apports_->Montrees().empty());
  for (size_t i : apports_->Montrees()) EXPECT_EQ(apports_->Lignes()[i].Niveau, 0);
  Capturer("apports_niveau_1.png");
  Cliquer(quatre, quatre->rect().center());
  EXPECT_EQ(ParametresUtilisateur().AffichageApportMatiere(), 3u);
  EXPECT_NE(Ligne(td_[0], surTD_), -1);
  // The compatible contributions alone: the diploma's row of the TD groups'
  // contribution goes, the TD groups' stays.
  ParametresUtilisateur().DefinirUECompatible(false);
  apports_->Actualiser(0);
  ASSERT_NE(Ligne(diplome_, surTD_), -1);
  Cliquer(apports_->Compatibles(), QPoint(6, apports_->Compatibles()->height() / 2));
  EXPECT_TRUE(ParametresUtilisateur().UECompatible());
  EXPECT_EQ(Ligne(diplome_, surTD_), -1);
  EXPECT_NE(Ligne(td_[0], surTD_), -1);
  ParametresUtilisateur().DefinirUECompatible(false);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A TD's contribution ticked in its cell makes the diploma's row of it grey;
// the other TD ticked through the tick pencil makes it green. A period
// given to one TD by the period pencil, the other without: the diploma's
// row says "XXX".
TEST_F(ApportsMatiereDuProgramme, CochesEtPeriodesDesTD) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Preparer());
  ParametresUtilisateur().DefinirApportMatiereParDiplome(1);
  ParametresUtilisateur().DefinirApportMatiereModules(0);
  ParametresUtilisateur().DefinirAffichageApportMatiere(3);
  ParametresUtilisateur().DefinirUECompatible(false);
  apports_->Actualiser(0);
  Attendre();
  ASSERT_NE(Ligne(td_[0], surTD_), -1);
  EXPECT_EQ(Texte(diplome_, surTD_, "8"), "");

  DoubleCliquer(Ligne(td_[0], surTD_), "8");
  EXPECT_TRUE(CocheApport(td_[0], surTD_));
  EXPECT_FALSE(CocheApport(td_[1], surTD_));
  EXPECT_EQ(Texte(diplome_, surTD_, "8").toStdString(), CocheGrise);

  Choisir(Ligne(td_[1], surTD_));
  bool coche = false;
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSaisieCoche*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      coche = f->RBMettreSelection()->isChecked();
      CliquerDans(f, f->BtnValider());
      if (f->isVisible()) f->done(2);
    }});
    Cliquer(apports_->CrayonCoche(), apports_->CrayonCoche()->rect().center());
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_TRUE(coche);
  EXPECT_TRUE(CocheApport(td_[1], surTD_));
  EXPECT_EQ(Texte(diplome_, surTD_, "8").toStdString(), CocheVerte);

  // The period pencil on the first TD's row; the picker's second row is the
  // calendar's first period.
  Choisir(Ligne(td_[0], surTD_));
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      TKvdStringList* s = f->ListeSelection()->Liste();
      const QPoint p = s->viewport()->mapTo(f, s->RectangleCellule(0, s->FixedRows() + 1).center());
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
    }});
    Cliquer(apports_->CrayonPeriode(), apports_->CrayonPeriode()->rect().center());
    Attendre(300);
    EXPECT_TRUE(repondeur.Fini());
  }
  ASSERT_TRUE(PeriodeApport(td_[0], surTD_).has_value());
  EXPECT_FALSE(PeriodeApport(td_[1], surTD_).has_value());
  EXPECT_EQ(Texte(td_[0], surTD_, "7").toStdString(), *PeriodeApport(td_[0], surTD_));
  EXPECT_EQ(Texte(diplome_, surTD_, "7"), "XXX");
  Capturer("apports_coches_periodes.png");

  // The period cell double-clicked, the picker's first row chosen: the
  // period goes.
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      TKvdStringList* s = f->ListeSelection()->Liste();
      const QPoint p = s->viewport()->mapTo(f, s->RectangleCellule(0, s->FixedRows()).center());
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
    }});
    DoubleCliquer(Ligne(td_[0], surTD_), "7");
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_FALSE(PeriodeApport(td_[0], surTD_).has_value());
  EXPECT_EQ(Texte(diplome_, surTD_, "7"), "");
  // Three resources: no course creation.
  EXPECT_FALSE(apports_->BtnCreationCours()->isEnabled());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
