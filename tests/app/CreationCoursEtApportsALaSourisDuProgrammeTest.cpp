// The courses created from a diploma's cursus and the teachers' contribution
// entry, driven with the mouse on the program: the session length chosen
// with the duration pencil of the creation screen is the one the picker
// showed; the creation screen is titled with its diploma, its button and
// its titles read whole, and the weeks dragged on its ruler show on the
// line at once; the subject contributions' durations and subjects read
// whole on both screen sizes, and so do the cursus picker's names; a contribution the teachers did not receive is
// told, not taken for given.

#include <QAbstractButton>
#include <QPushButton>
#include <QScopeGuard>
#include <map>

#include "app/Lancement.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "screens/curriculum/creation/AffichageApportMatiere.h"
#include "screens/curriculum/creation/CreationCoursDuCursus.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/selection/FicheSelection.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt::essai {
namespace {

// Counts the paintings of the widgets it watches.
class TCompteurPeinturesCreation : public QObject {
 public:
  int32_t Nombre = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Nombre;
    return false;
  }
};

class CreationCoursEtApportsALaSouris : public ListeProfesseurs {
 protected:
  static uint32_t TypologieNommee(const std::string& nom) {
    for (uint32_t rang = 1; rang <= XiNombre(XiTypologieCours); ++rang) {
      const uint32_t t = XiArticleDeRang(XiTypologieCours, rang, IndexTypologieNom);
      TypeTypologieCoursXi x{};
      if (t && TTypologieCours::Lire(t, x) && x.Nom.Texte() == nom) return t;
    }
    return 0;
  }
  // A click at a point of a dialog, sent to its system window.
  static void CliquerDans(QWidget* dialogue, const QWidget* cible, QPoint p) {
    QApplication::setActiveWindow(dialogue);
    QTest::mouseClick(dialogue->windowHandle(), Qt::LeftButton, {}, cible->mapTo(dialogue, p));
    Attendre(100);
  }
  // The first diploma follows a cursus asking 20h (or `apport` hundredths)
  // of a subject (renamed `nomMatiere` when given) in sessions of a two-hour
  // typology; the diploma alone clicked in the diplomas list, its subject
  // contributions shown.
  void PreparerDiplome(int32_t apport = 2000, const char* nomMatiere = nullptr) {
    ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
    TCardinalDynArray diplomes;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
    ASSERT_FALSE(diplomes.empty());
    diplome_ = diplomes.front();
    ASSERT_TRUE(CreerCursus("CU1", "Cursus un"));
    ASSERT_TRUE(ModifierCursusDuTableauRessources({diplome_}, XiArticleCourant(XiCursus)));
    const uint32_t cursus = XiArticleCourant(XiCursus);
    ASSERT_TRUE(CreerTypologieCours("Magistral", TypeStructureTypologie::ST_Classe));
    const uint32_t magistral = TypologieNommee("Magistral");
    ASSERT_NE(magistral, 0u);
    ASSERT_TRUE(ModifierDureeTypologieCours(magistral, int32_t(2 * PlacesParHeure())));
    uint32_t matiere = 0;
    for (uint32_t rang = 1; rang <= XiNombre(XiMatiere) && !matiere; ++rang)
      if (const uint32_t m = XiArticleDeRang(XiMatiere, rang, 0); m && m != NumeroMatiereParDefaut()) matiere = m;
    ASSERT_NE(matiere, 0u);
    if (nomMatiere) {
      ASSERT_TRUE(ModifierLibelleMatiere(matiere, nomMatiere));
    }
    ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(apport, matiere, cursus, GA_ApportCursus, false, magistral));

    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe<TFicheListeClasse>("PRINCIPAL.CLASSES.LISTE", diplome_));
    ASSERT_TRUE(CliquerAffichage("APPMATIERE", "CLASSES"));
    for (auto* a : ecran_->findChildren<TFicheAffichageApportMatiere*>())
      if (a->isVisible()) apports_ = a;
    ASSERT_NE(apports_, nullptr);
    ASSERT_EQ(apports_->Ressources(), std::vector<uint32_t>{diplome_});
    ASSERT_TRUE(apports_->BtnCreationCours()->isEnabled());
  }
  static int32_t QuotiteDe(uint32_t professeur) {
    TypeRessourceXi r{};
    return TRessource::Lire(professeur, r) ? r.prof.quotiteService : -1;
  }
  uint32_t diplome_ = 0;
  TFicheAffichageApportMatiere* apports_ = nullptr;
  TEntreesEnLigne entrees_;
};

// The course line selected, the duration pencil clicked, the picker's second
// row (two places) double-clicked: the line's sessions last two places, not
// four, and its total follows; Annuler creates nothing.
TEST_F(CreationCoursEtApportsALaSouris, LaDureeChoisieAuCrayonEstCelleDuSelecteur) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(PreparerDiplome());
  const uint32_t coursAvant = XiNombre(XiCours);
  const int32_t pph = int32_t(PlacesParHeure());
  bool vue = false, choisie = false;
  int32_t duree = -1, total = -1, seances = 0, exemplaires = 0;
  // The creation screen answered first; the picker it opens, modal over
  // it, by an answerer of its own.
  const auto choisirDeuxPlaces = [&choisie](QWidget* w) {
    auto* f = qobject_cast<TFicheSelection*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    TKvdStringList* s = f->ListeSelection()->Liste();
    ASSERT_GE(s->RowCount() - s->FixedRows(), 2);
    choisie = true;
    const QPoint p = s->viewport()->mapTo(f, s->RectangleCellule(0, s->FixedRows() + 1).center());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
  };
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* fiche = qobject_cast<TFicheListeCreationCoursDuCursus*>(w);
      ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
      vue = true;
      int32_t periode = -1;
      for (int32_t i = 0; i < fiche->Lignes().Nombre() && periode < 0; ++i)
        if (fiche->Lignes().Ligne(i).EstPeriode()) periode = i;
      ASSERT_GE(periode, 0) << "a course line";
      EXPECT_EQ(fiche->Lignes().Ligne(periode).DureeSeance, 200);
      TKvdStringList* l = fiche->Liste()->Liste();
      CliquerDans(fiche, l->viewport(), l->RectangleCellule(1, l->FixedRows() + periode).center());
      ASSERT_EQ(fiche->Selection(), std::vector<int32_t>{periode});
      QWidget* crayon = fiche->Crayon(1);
      ASSERT_TRUE(crayon->isEnabled());
      {
        TRepondeur selecteur({choisirDeuxPlaces});
        CliquerDans(fiche, crayon, crayon->rect().center());
        VT_ATTENDRE_VRAI(selecteur.Fini() && QApplication::activeModalWidget() == fiche, 15000);
      }
      const TLigneCreationCours& x = fiche->Lignes().Ligne(periode);
      duree = x.DureeSeance;
      total = x.DureeTotale;
      seances = x.NombreSeances;
      exemplaires = x.NombreExemplaires;
      auto* annuler = fiche->findChild<QAbstractButton*>("BtnAnnuler");
      ASSERT_NE(annuler, nullptr);
      CliquerDans(fiche, annuler, annuler->rect().center());
    }});
    QApplication::setActiveWindow(ecran_);
    Cliquer(apports_->BtnCreationCours(), apports_->BtnCreationCours()->rect().center());
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  }
  ASSERT_TRUE(vue);
  ASSERT_TRUE(choisie);
  EXPECT_EQ(duree, PlacesVersCentiemes(2, pph)) << pph << " places an hour";
  EXPECT_EQ(total, duree * seances * exemplaires);
  EXPECT_EQ(XiNombre(XiCours), coursAvant) << "Annuler creates no course";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The creation screen opened from the diploma's contributions: its title
// names the diploma, its button shows its whole caption, the title rows
// show "Détail séances" over "Nb" and "Durée" (each title once), and the
// weeks dragged on the ruler for the selected line are painted on the list
// as soon as the mouse is released. Before, the window had no title, the
// button was cut to "s cours corresp", the two title rows repeated each
// title, and the line kept "A renseigner" until another line was clicked.
TEST_F(CreationCoursEtApportsALaSouris, LEcranDeCreationSeLitEtMontreLesSemainesGlissees) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(PreparerDiplome());
  // A skin that holds a pencil: the five pencils take it, at its size.
  QImage crayonSkin(100, 20, QImage::Format_RGB32);
  crayonSkin.fill(QColor(0, 0, 200));
  ServicesApplicationToolkit().GetSkinData(0)->AjouterImage(crayonSkin, "crayon", nullptr, false);
  bool vue = false;
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* fiche = qobject_cast<TFicheListeCreationCoursDuCursus*>(w);
      ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
      vue = true;
      auto* annuler = fiche->findChild<QAbstractButton*>("BtnAnnuler");
      ASSERT_NE(annuler, nullptr);
      const auto fermer = qScopeGuard([&] { CliquerDans(fiche, annuler, annuler->rect().center()); });
      EXPECT_EQ(fiche->Caption(), QString::fromStdString(EcrAffApportMatiereCreerCoursDuCursus.Texte() + " " +
                                                         LibelleRessourceSelonAffichage(diplome_)));

      const QString legende = QString::fromStdString(EcrLstCreationCoursDuCursusBtnValider.Texte());
      const std::vector<TTextePeint> bouton = TEnregistreurTextes::De(fiche->BtnValider());
      ASSERT_EQ(bouton.size(), 1u);
      EXPECT_EQ(bouton[0].Texte, legende);
      EXPECT_GE(bouton[0].Position.x(), 0.0);
      EXPECT_LE(bouton[0].Position.x() + bouton[0].Largeur, fiche->BtnValider()->width() + 0.5);

      TKvdStringList* l = fiche->Liste()->Liste();
      const int32_t basTitres = l->RectangleCellule(0, l->FixedRows()).top();
      const auto rectColonne = [l](const char* id, int32_t rangee) {
        return l->RectangleCellule(l->PositionAffichage(l->IndiceColonne(QString::fromLatin1(id))) - 1, rangee);
      };
      // A title over both rows is drawn by each, at one place: one text read.
      std::map<QString, std::vector<TTextePeint>> titres;
      for (const TTextePeint& t : TEnregistreurTextes::De(l->viewport())) {
        if (t.Position.y() >= basTitres) continue;
        std::vector<TTextePeint>& places = titres[t.Texte];
        if (std::none_of(places.begin(), places.end(), [&t](const TTextePeint& a) { return a.Position == t.Position; }))
          places.push_back(t);
      }
      for (const auto& [texte, places] : titres) EXPECT_EQ(places.size(), 1u) << texte.toStdString() << " read twice";
      const QString detail = QString::fromStdString(SupConstDetailSeances.Texte());
      ASSERT_EQ(titres.count(detail), 1u);
      const TTextePeint& groupe = titres[detail].front();
      const QRect nb = rectColonne("5", 1), duree = rectColonne("6", 1);
      EXPECT_LT(groupe.Position.y(), nb.top()) << "in the first title row";
      EXPECT_GE(groupe.Position.x(), nb.left());
      EXPECT_LE(groupe.Position.x() + groupe.Largeur, duree.right() + 1);
      for (const auto& [cle, rect] : {std::pair{"SupConstNb1", nb}, std::pair{"SupConstDurée", duree}}) {
        const QString texte = QString::fromStdString(TraduireCle(cle));
        ASSERT_EQ(titres.count(texte), 1u) << cle;
        const TTextePeint& t = titres[texte].front();
        EXPECT_GT(t.Position.y(), groupe.Position.y()) << cle << " under the group's title";
        EXPECT_GE(t.Position.x(), rect.left()) << cle;
        EXPECT_LE(t.Position.x() + t.Largeur, rect.right() + 1) << cle;
      }
      // The five pencils stand in the third title row, each in its column,
      // under the titles of "7" to "9" that take the first two rows.
      ASSERT_EQ(l->FixedRows(), 3);
      const char* colonnesCrayons[] = {"5", "6", "7", "8", "9"};
      for (int32_t i = 0; i < 5; ++i) {
        TQLFlatBoutonImage* crayon = fiche->Crayon(i);
        const QRect cellule = rectColonne(colonnesCrayons[i], 2);
        ASSERT_TRUE(crayon->isVisible()) << colonnesCrayons[i];
        EXPECT_EQ(crayon->size(), QSize(20, 20)) << colonnesCrayons[i];
        ASSERT_NE(crayon->Bande(), nullptr) << colonnesCrayons[i];
        EXPECT_EQ(crayon->Bande()->Image().pixelColor(1, 1), QColor(0, 0, 200)) << colonnesCrayons[i];
        EXPECT_EQ(crayon->parentWidget(), l->viewport());
        EXPECT_EQ(crayon->y(), cellule.top() - 1) << colonnesCrayons[i];
        EXPECT_EQ(crayon->x(), cellule.left() + (cellule.width() - crayon->width()) / 2 + 2) << colonnesCrayons[i];
      }
      for (const char* cle : {"SupConstSp.3", "SupConstMb.2"}) {
        const QString texte = QString::fromStdString(TraduireCle(cle));
        if (!titres.count(texte)) continue;
        EXPECT_LT(titres[texte].front().Position.y(), rectColonne("7", 2).top()) << cle << " above the pencils";
      }


      // The course line selected, weeks 5 to 8 dragged on the ruler.
      int32_t periode = -1;
      for (int32_t i = 0; i < fiche->Lignes().Nombre() && periode < 0; ++i)
        if (fiche->Lignes().Ligne(i).EstPeriode()) periode = i;
      ASSERT_GE(periode, 0);
      ASSERT_EQ(fiche->Lignes().Ligne(periode).NombreSemaines, 0);
      CliquerDans(fiche, l->viewport(), l->RectangleCellule(1, l->FixedRows() + periode).center());
      ASSERT_EQ(fiche->Selection(), std::vector<int32_t>{periode});
      TQLSkinCustomPanelDomaine* regle = fiche->DomainePotentiel()->Domaine(1)->Rangee();
      Attendre(100);
      TCompteurPeinturesCreation peintures;
      l->viewport()->installEventFilter(&peintures);
      QTest::mousePress(regle, Qt::LeftButton, {}, regle->RectCellule(5).center());
      for (int32_t s = 6; s <= 8; ++s) {
        QMouseEvent glisse(QEvent::MouseMove, regle->RectCellule(s).center(), regle->mapToGlobal(regle->RectCellule(s).center()),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(regle, &glisse);
      }
      QTest::mouseRelease(regle, Qt::LeftButton, {}, regle->RectCellule(8).center());
      Attendre(300);
      EXPECT_EQ(fiche->Lignes().Ligne(periode).NombreSemaines, 4);
      EXPECT_GT(peintures.Nombre, 0) << "the lines were not painted again after the drag";
      l->viewport()->removeEventFilter(&peintures);
    }});
    QApplication::setActiveWindow(ecran_);
    Cliquer(apports_->BtnCreationCours(), apports_->BtnCreationCours()->rect().center());
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  }
  ASSERT_TRUE(vue);
  ecran_->close();
}

// The subject contributions on the screens the program starts on: the
// cursus' 170 hours read "170h00" inside the duration's cell on every row,
// the groups' bold totals too, and the subject's name is whole or shows
// that it is cut. Before, at 1024 x 768 the duration's 40 pixels showed
// "70h00" and the subject's "Pâtisse".
class ApportsEntiersALEcran : public CreationCoursEtApportsALaSouris, public testing::WithParamInterface<QSize> {};

TEST_P(ApportsEntiersALEcran, DureesEtMatieresSeLisent) {
  Programme programme(GetParam());
  ASSERT_NE(Ouvrir(programme), nullptr);
  const QString matiere = QStringLiteral("Pâtisserie boulangerie");
  ASSERT_NO_FATAL_FAILURE(PreparerDiplome(17000, "Pâtisserie boulangerie"));
  // Every level unfolded: the contributions and their groups.
  ParametresUtilisateur().DefinirAffichageApportMatiere(3);
  apports_->Actualiser(0);
  Attendre(200);
  TKvdStringList* l = apports_->Liste()->Liste();
  const int32_t haut = l->RectangleCellule(0, l->FixedRows()).top();
  int32_t durees = 0, matieres = 0;
  for (const TTextePeint& t : TEnregistreurTextes::De(l->viewport())) {
    if (t.Position.y() < haut) continue;
    int32_t colonne = -1, rangee = -1;
    l->PointVersCellule(int(t.Position.x()) + 1, int(t.Position.y()) - 2, colonne, rangee);
    ASSERT_GE(colonne, 0) << t.Texte.toStdString();
    const QRect cellule = l->RectangleCellule(colonne, rangee);
    const TInfoColonne* c = l->ColonneALaPosition(colonne);
    ASSERT_NE(c, nullptr);
    const QString id = QString::fromStdString(c->Identifiant.Texte());
    if (id == "3") {
      ++durees;
      EXPECT_EQ(t.Texte, "170h00");
    } else if (id == "2") {
      ++matieres;
      EXPECT_TRUE(t.Texte == matiere || (t.Texte.endsWith(QChar(0x2026)) && matiere.startsWith(t.Texte.chopped(1))))
          << t.Texte.toStdString();
    } else {
      continue;
    }
    EXPECT_LE(t.Position.x() + t.Largeur, cellule.right() + 1.5) << id.toStdString() << " " << t.Texte.toStdString();
    EXPECT_GE(t.Position.x(), cellule.left()) << id.toStdString() << " " << t.Texte.toStdString();
  }
  EXPECT_GE(durees, 2) << "the contribution and its groups";
  EXPECT_GE(matieres, 1);
  ecran_->close();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ApportsEntiersALEcran, testing::Values(QSize(1280, 1024), QSize(1024, 768)),
                         [](const testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

// "Affecter un cursus" on the selected diploma: the picker shows each
// cursus' label whole in its row. Before, its column kept 140 pixels and
// "Cursus BTS Électrotechnique alternance" read "Cursus BTS Électrotechnic".
TEST_F(CreationCoursEtApportsALaSouris, LeChoixDuCursusMontreSesNomsEntiers) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(PreparerDiplome());
  ASSERT_TRUE(CreerCursus("CU2", "Cursus BTS Électrotechnique alternance"));
  ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe<TFicheListeClasse>("PRINCIPAL.CLASSES.LISTE", diplome_));
  QAction* commande = Commande("CmdAffecterCursus");
  ASSERT_NE(commande, nullptr);
  ActualiserMenusPrincipaux();
  ASSERT_TRUE(commande->isEnabled());
  bool vue = false, nomVu = false;
  {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      vue = true;
      const auto fermer = qScopeGuard([f] { f->done(2); });
      TKvdStringList* l = f->ListeSelection()->Liste();
      for (const TTextePeint& t : TEnregistreurTextes::De(l->viewport())) {
        int32_t colonne = -1, rangee = -1;
        l->PointVersCellule(int(t.Position.x()) + 1, int(t.Position.y()) - 2, colonne, rangee);
        if (rangee < l->FixedRows()) continue;
        nomVu = nomVu || t.Texte == "Cursus BTS Électrotechnique alternance";
        EXPECT_LE(t.Position.x() + t.Largeur, l->RectangleCellule(colonne, rangee).right() + 1.5)
            << t.Texte.toStdString();
        EXPECT_LE(t.Position.x() + t.Largeur, l->viewport()->width()) << t.Texte.toStdString();
      }
    }});
    commande->trigger();
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 15000);
  }
  EXPECT_TRUE(vue);
  EXPECT_TRUE(nomVu);
  ecran_->close();
}

// A teacher selected, "Affecter un apport..." from the main menu: a value
// typed and validated becomes his contribution; one that no quota can hold
// (past the service's bound, past 32 bits of hundredths) leaves it as it was
// and says so.
TEST_F(CreationCoursEtApportsALaSouris, UnApportQueLEnseignantNeRecoitPasLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray professeurs = Professeurs();
  ASSERT_FALSE(professeurs.empty());
  const uint32_t professeur = professeurs.front();
  CliquerProfesseur(professeur);
  ASSERT_EQ(AffichageListeCourant()->LireSelection(), std::vector<uint32_t>{LienDe(professeur)});
  QAction* commande = Commande("CmdAffecterApport");
  ASSERT_NE(commande, nullptr);
  ActualiserMenusPrincipaux();
  ASSERT_TRUE(commande->isEnabled());
  const struct {
    const char* texte;
    int32_t quotite;  // -1: the former one stays, with the message
  } cas[] = {{"35h00", 3500}, {"600000h00", -1}, {"30000000h00", -1}};
  for (const auto& c : cas) {
    const int32_t avant = QuotiteDe(professeur);
    messages.clear();
    bool vue = false;
    {
      TRepondeur repondeur({[&](QWidget* w) {
        auto* fiche = qobject_cast<TFicheApport*>(w);
        ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
        vue = true;
        entrees_.Repondre({QString::fromLatin1(c.texte)});
        CliquerDans(fiche, fiche->Panneau(), fiche->Panneau()->rect().center());
        Attendre(300);
        EXPECT_EQ(fiche->Panneau()->text(), QString::fromLatin1(c.texte));
        CliquerDans(fiche, fiche->Valider(), fiche->Valider()->rect().center());
      }});
      commande->trigger();
      VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 15000);
    }
    ASSERT_TRUE(vue) << c.texte;
    if (c.quotite >= 0) {
      EXPECT_EQ(QuotiteDe(professeur), c.quotite) << c.texte;
      EXPECT_TRUE(messages.empty()) << c.texte << ": " << messages.front();
    } else {
      EXPECT_EQ(QuotiteDe(professeur), avant) << c.texte;
      ASSERT_EQ(messages.size(), 1u) << c.texte;
      EXPECT_EQ(messages[0], EcrApporApportNonAffecte.Texte()) << c.texte;
    }
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
