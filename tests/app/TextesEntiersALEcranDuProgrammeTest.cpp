// The program on a screen of 1280 x 1024 and on one of 1024 x 768, the
// smallest it starts on: its main window lies whole on the screen, title bar
// and frame included, and the texts a planner reads fit the boxes they are
// drawn in, whole: the main tabs' captions, the creation row of the
// weightings, the birth date being typed, the file dialog's columns in the
// program's language.

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/settings/establishment/ListesParametresPages.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "tests/app/TextesPeints.h"
#include "ui/lists/tabs/BandeauOnglets.h"

namespace vt {
// The diploma list's deploy switch (its header's column names clash with the
// course list's in this program's combined units).
bool& DiplomesDeployes();
bool ComposantesDiplomeAffichees(uint32_t diplome);
}  // namespace vt

namespace vt::essai {
namespace {

struct TEcranEssai {
  const char* nom;
  QSize taille;
};
const TEcranEssai Ecrans[] = {{"1280x1024", {1280, 1024}}, {"1024x768", {1024, 768}}};

class TextesEntiersALEcran : public ListeEtudiantsEssai, public testing::WithParamInterface<TEcranEssai> {
 protected:
  // The texts a widget paints that pass its right edge (or a box's width
  // from where they start), each with where it ends.
  static QStringList Coupes(const std::vector<TTextePeint>& textes, int droite) {
    QStringList coupes;
    for (const TTextePeint& t : textes)
      if (t.Position.x() + t.Largeur > droite + 0.5)
        coupes << QString("%1 (%2 > %3)").arg(t.Texte).arg(t.Position.x() + t.Largeur).arg(droite);
    return coupes;
  }
  // Each main tab inside the strip, showing its whole caption (or the
  // short one it has for a strip short of room).
  void OngletsEntiers(const char* quand);
};

// The main window, as the program shows it at its first start: whole on the
// screen with its frame, and each main tab showing its whole caption inside
// the strip, at the start and after a modal window. Before, the window was 1024 pixels wide inside its frame, which
// passed a screen of 1024.
TEST_P(TextesEntiersALEcran, LaFenetrePrincipaleEtSesOnglets) {
  Programme programme(GetParam().taille);
  ASSERT_NE(Ouvrir(programme), nullptr);
  ecran_->activateWindow();
  const QRect zone = ecran_->screen()->availableGeometry();
  VT_ATTENDRE_VRAI(zone.contains(ecran_->frameGeometry()), 3000);
  EXPECT_TRUE(zone.contains(ecran_->frameGeometry()))
      << "frame " << ecran_->frameGeometry().x() << "," << ecran_->frameGeometry().y() << " "
      << ecran_->frameGeometry().width() << "x" << ecran_->frameGeometry().height() << " on " << zone.width() << "x"
      << zone.height();
  Attendre(300);
  ASSERT_NO_FATAL_FAILURE(OngletsEntiers("at the start"));
  // A modal window opened and closed (the strip disabled under it), then
  // the diplomas' tab clicked: laid out while the window was disabled, the
  // strip kept the room of a narrow tab and the last tab went past its edge.
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [] {
    if (auto* fiche = Modale<TFicheOnglets>(); fiche && fiche->isVisible()) fiche->reject();
  });
  guet.start();
  ChoisirDans(ecran_, "Paramètres", "Autres", "Pondérations");
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 5000);
  guet.stop();
  TOnglet* diplomes = ecran_->GroupePrincipal().Onglets().Rechercher("CLASSES");
  ASSERT_NE(diplomes, nullptr);
  TGraphicTab* bouton = ecran_->ControleOnglets()->OngletDe(diplomes);
  ASSERT_NE(bouton, nullptr);
  VT_ATTENDRE_VRAI(!PositionnementEnCours(), 5000);
  Cliquer(bouton, bouton->rect().center());
  VT_ATTENDRE_VRAI(ecran_->GroupePrincipal().Onglets().Courant() == diplomes && !PositionnementEnCours(), 5000);
  Attendre(300);
  ASSERT_NO_FATAL_FAILURE(OngletsEntiers("after a modal window, on the diplomas"));
  GarderCapture(ecran_->grab().toImage(), QString("vt-ecran-") + GetParam().nom + ".png");
  ecran_->FermerSansQuestion();
}

void TextesEntiersALEcran::OngletsEntiers(const char* quand) {
  SCOPED_TRACE(quand);
  TQLControleOngletsEtAffichages* bandeau = ecran_->ControleOnglets();
  ASSERT_FALSE(bandeau->OngletsGraphiques().empty());
  for (TGraphicTab* onglet : bandeau->OngletsGraphiques()) {
    const QString libelle = QString::fromStdString(onglet->Objet()->Libelle);
    const QString court = QString::fromStdString(onglet->Objet()->LibelleCourt);
    SCOPED_TRACE(libelle.toStdString());
    EXPECT_LE(onglet->geometry().right(), bandeau->width() - 1) << "the tab lies inside the strip";
    // Its caption, or the short one it has for a strip short of room.
    const QString peint = onglet->Texte();
    EXPECT_TRUE(peint == libelle || (!court.isEmpty() && peint == court)) << peint.toStdString();
    EXPECT_TRUE(Coupes(TEnregistreurTextes::De(onglet), onglet->width()).isEmpty());
  }
}

// The weightings' page: its creation row reads whole. Before, the list was
// 180 pixels wide and showed "< Cliquez ici pour créer une ponde".
TEST_P(TextesEntiersALEcran, LaLigneDeCreationDesPonderations) {
  Programme programme(GetParam().taille);
  ASSERT_NE(Ouvrir(programme), nullptr);
  QStringList coupes;
  bool vue = false;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* fiche = Modale<TFicheOnglets>();
    if (!fiche || !fiche->isVisible() || vue) return;
    auto* page = qobject_cast<TFicheParametresListePonderations*>(fiche->Page());
    if (!page) return;
    vue = true;
    QWidget* vue = page->ListePonderations()->Liste()->viewport();
    coupes = Coupes(TEnregistreurTextes::De(vue), vue->width());
    GarderCapture(fiche->grab().toImage(), QString("vt-ponderations-") + GetParam().nom + ".png");
    fiche->reject();
  });
  guet.start();
  ChoisirDans(ecran_, "Paramètres", "Autres", "Pondérations");
  VT_ATTENDRE_VRAI(vue && !QApplication::activeModalWidget(), 5000);
  EXPECT_TRUE(coupes.isEmpty()) << coupes.join(" | ").toStdString();
  ecran_->FermerSansQuestion();
}

// A student's birth date typed in its cell (here the creation row's, which
// starts on today's date): the entry shows the whole date
// beside its calendar button. Before, it took the cell's width and showed
// "25/12/202".
TEST_P(TextesEntiersALEcran, LaDateDeNaissanceEnSaisie) {
  Programme programme(GetParam().taille);
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);
  TQLSkinListe* l = liste->Liste();
  const int32_t colonne = l->IndiceColonne("ColEleveNaissance");
  ASSERT_GE(colonne, 0);
  // The creation row, clicked on its name: its walk goes on to the date,
  // which starts on today's.
  const QRect cellule = l->Liste()->RectangleCellule(l->PositionAffichageColonne(l->IndiceColonne("ColEleveNom")) - 1,
                                                     l->Liste()->FixedRows() - 1);
  ASSERT_FALSE(cellule.isEmpty());
  int largeurTexte = 0, largeurChamp = 0;
  bool vue = false;
  QTimer guet;
  guet.setInterval(20);
  // The creation row's walk asks the name and first name before the date;
  // after it, each entry is given up.
  QStringList textes{"DUPONT", "Jean"};
  QPointer<TChampsSaisieSimple> repondue;
  QObject::connect(&guet, &QTimer::timeout, [&] {
    if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert(); e && e->isVisible() && e != repondue) {
      repondue = e;
      if (vue || textes.isEmpty()) return QTest::keyClick(e, Qt::Key_Escape);
      e->clear();
      QTest::keyClicks(e, textes.takeFirst());
      return QTest::keyClick(e, Qt::Key_Return);
    }
    QDateEdit* edit = nullptr;
    for (auto* d : l->findChildren<QDateEdit*>())
      if (d->isVisible()) edit = d;
    if (!edit || vue) return;
    vue = true;
    QLineEdit* texte = edit->findChild<QLineEdit*>();
    largeurTexte = texte->fontMetrics().horizontalAdvance(texte->text());
    largeurChamp = texte->width();
    QTest::keyClick(edit, Qt::Key_Escape);
  });
  guet.start();
  QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  VT_ATTENDRE_VRAI(vue, 5000);
  EXPECT_LE(largeurTexte, largeurChamp);
  ecran_->FermerSansQuestion();
}

// "Ouvrir une base...": the dialog's columns show their texts whole, and a
// folder's type is French. Before, "Dernière modifica" and "Folder".
TEST_P(TextesEntiersALEcran, LesColonnesDuDialogueDeFichiers) {
  Programme programme(GetParam().taille);
  ASSERT_NE(Ouvrir(programme), nullptr);
  QStringList coupes, types;
  bool vue = false;
  QTimer guet;
  guet.setInterval(50);
  int tours = 0;
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || vue) return;
    auto* arbre = d->findChild<QTreeView*>("treeView");
    auto* modele = qobject_cast<QFileSystemModel*>(arbre ? arbre->model() : nullptr);
    if (!modele) return;
    const QModelIndex racine = arbre->rootIndex();
    // The folder is read in a thread of the model's: its rows come later.
    if (modele->rowCount(racine) == 0 && ++tours < 40) return;
    // The columns widen once the rows are there.
    if (++tours < 10) return;
    vue = true;
    const QFontMetrics fm = arbre->fontMetrics();
    QHeaderView* titres = arbre->header();
    for (int c = 0; c < titres->count(); ++c) {
      const QString titre = modele->headerData(c, Qt::Horizontal).toString();
      if (titres->fontMetrics().horizontalAdvance(titre) > titres->sectionSize(c)) coupes << titre;
      for (int r = 0; r < modele->rowCount(racine); ++r) {
        const QModelIndex i = modele->index(r, c, racine);
        const QString texte = modele->data(i).toString();
        const int icone = c == 0 ? arbre->iconSize().width() + 8 : 0;
        if (c > 0 && fm.horizontalAdvance(texte) + icone > titres->sectionSize(c)) coupes << texte;
        if (c == 2 && modele->isDir(i)) types << texte;
      }
    }
    GarderCapture(d->grab().toImage(), QString("vt-dialogue-fichiers-") + GetParam().nom + ".png");
    d->reject();
  });
  guet.start();
  Choisir(ecran_, "Fichier", "Ouvrir une base...");
  VT_ATTENDRE_VRAI(vue && !QApplication::activeModalWidget(), 8000);
  EXPECT_TRUE(coupes.isEmpty()) << coupes.join(" | ").toStdString();
  ASSERT_FALSE(types.isEmpty()) << "the base's folder holds folders";
  for (const QString& t : types) EXPECT_EQ(t.toStdString(), "Dossier");
  ecran_->FermerSansQuestion();
}

// The diplomas' list unfolded at a diploma's mark (a click that selects it,
// then a double click, which opens nothing else): a TD named after its
// diploma reads whole under it ("INF1 TD01", under "INF1"), and one too long
// for its place ends with "…" inside its cell and gives its whole name in
// its hint. Before, a TD's name was clipped at the cell's edge, so that
// "INF1 TD01" could read "INF1 TD0", and the list offered no hint for a name
// that its indent cut.
TEST_P(TextesEntiersALEcran, LesTDSousLeurDiplome) {
  Programme programme(GetParam().taille);
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray tds;
  const uint32_t diplome = PremierDiplomeAvecTD(tds);
  ASSERT_NE(diplome, 0u);
  ASSERT_TRUE(ModifierNomRessource(diplome, "INF1"));
  TCardinalDynArray autres;
  ASSERT_TRUE(CreerTDsPourTableauPartition("L", "L", {PartitionDeLaClasseParNom(diplome, "Groupes")}, false, 0, autres));
  ASSERT_FALSE(autres.empty());
  const std::vector<std::pair<uint32_t, std::string>> noms = {{tds.front(), "INF1 TD01"},
                                                              {autres.front(), "INF1 Énergies renouv. TD02"}};
  for (const auto& [td, nom] : noms) ASSERT_TRUE(ModifierNomRessource(td, nom));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  Attendre();
  auto* liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  TKvdStringList* k = liste->Liste()->Liste();
  const QRect marque = CelluleDe(liste, "ColClasseNom", diplome);
  ASSERT_FALSE(marque.isEmpty());
  std::string ouverte;
  QTimer guet;
  guet.setInterval(50);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      ouverte = m->metaObject()->className();
      m->close();
    }
    if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert(); e && e->isVisible()) {
      ouverte = "in-place entry";
      QTest::keyClick(e, Qt::Key_Escape);
    }
  });
  guet.start();
  const QPoint surMarque(marque.left() + 7, marque.center().y());
  Cliquer(k->viewport(), surMarque);
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, k->viewport()->mapTo(ecran_, surMarque));
  Attendre(500);
  guet.stop();
  EXPECT_EQ(ouverte, "");
  ASSERT_TRUE(ComposantesDiplomeAffichees(diplome));
  const std::vector<TTextePeint> textes = TEnregistreurTextes::De(k->viewport());
  TQLSkinListe* l = liste->Liste();
  for (const auto& [td, nom] : noms) {
    SCOPED_TRACE(nom);
    // The TD's row: the one whose name cell, under the diploma's, starts
    // with the TD's name.
    const QString entier = QString::fromStdString(nom);
    QString peint;
    double fin = 0;
    QRect cellule;
    for (const TTextePeint& t : textes) {
      const QPoint p = t.Position.toPoint() - QPoint(0, 2);
      if (p.x() < marque.left() || p.x() > marque.right() || p.y() <= marque.bottom()) continue;
      if (t.Texte.isEmpty() || !entier.startsWith(t.Texte.left(6))) continue;
      const TListCoord c = k->SourisVersCellule(p.x(), p.y());
      cellule = k->RectangleCellule(c.X, c.Y);
      peint = t.Texte, fin = t.Position.x() + t.Largeur;
    }
    ASSERT_FALSE(cellule.isEmpty()) << "the TD is listed under its diploma";
    EXPECT_LE(fin, cellule.right() + 1.5) << peint.toStdString();
    const bool coupe = peint != entier;
    if (coupe) {
      EXPECT_TRUE(peint.endsWith(QChar(0x2026)) && entier.startsWith(peint.chopped(1))) << peint.toStdString();
    }
    // The hint as the list asks for it under the mouse: the column counted
    // from 1, the row from the first data row.
    const uint32_t colonne = uint32_t(l->PositionAffichageColonne(l->IndiceColonne("ColClasseNom")));
    const TListCoord c = k->SourisVersCellule(cellule.center().x(), cellule.center().y());
    const uint32_t ligne = uint32_t(c.Y - k->FixedRows() + 1);
    QString nomColonne;
    int32_t sup = 0;
    const QString bulle = l->SurAccederHint ? l->SurAccederHint(l, colonne, ligne, nomColonne, sup) : QString();
    EXPECT_EQ(bulle.toStdString(), coupe ? nom : "");
  }
  GarderCapture(ecran_->grab().toImage(), QString("vt-diplomes-td-") + GetParam().nom + ".png");
  ecran_->FermerSansQuestion();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, TextesEntiersALEcran, testing::ValuesIn(Ecrans),
                         [](const testing::TestParamInfo<TEcranEssai>& i) { return std::string("E") + i.param.nom; });

}  // namespace
}  // namespace vt::essai
