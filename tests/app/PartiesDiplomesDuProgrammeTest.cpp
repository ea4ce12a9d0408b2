// The parts and links of diplomas reached as a planner does: a diploma
// chosen in the diplomas tab's list, then the tab strip's "COMPOSANTE"
// button clicked; a partition typed on its list's creation row, and the TD
// creation row that then opens takes a TD. The strip's "LIENS" button shows
// the links of the diploma's parts; the students tab's "COMPOSANTE" shows
// the parts of the selected students; the automatic creation of options
// reads whole and in order.

#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <deque>

#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "screens/curriculum/liens/AffichageLiens.h"
#include "screens/selection/affichages/AffLstParties.h"
#include "screens/selection/affichages/AffichageParties.h"
#include "screens/selection/affichages/CreationComposant.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include <QGroupBox>
#include <QLineEdit>
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class PartiesDiplomesDuProgramme : public ListeProfesseurs {
 protected:
  // The frame of that class the main window shows.
  template <class T>
  T* Visible() const {
    for (T* f : ecran_->findChildren<T*>())
      if (f->isVisible()) return f;
    return nullptr;
  }
  // The diploma list shown, its first diploma chosen in it; 0 when none.
  uint32_t PremierDiplome() {
    if (!ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE")) return 0;
    Attendre();
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) return 0;
    TCardinalDynArray diplomes;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
    if (diplomes.empty()) return 0;
    uint32_t aller = 0, retour = 0;
    RelationsEntreRessources(diplomes.front(), diplomes.front(), aller, retour);
    AffichageListeCourant()->SelectionnerElements({aller});
    NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
    Attendre();
    return diplomes.front();
  }
  // The parts display of the diplomas tab, from its button on the tab strip.
  TFicheAffichageParties* AfficherParties() {
    return CliquerAffichage("COMPOSANTE", "CLASSES") ? Visible<TFicheAffichageParties>() : nullptr;
  }
  // Clicks the creation row of a list; the entries the click opens (also
  // the ones that open by themselves afterwards) get the texts in turn.
  static bool CliquerEtSaisir(TQLSkinListe* liste, std::deque<QString> textes) {
    QTimer minuterie;
    minuterie.setInterval(10);
    int32_t tours = 0;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e) return;
      if (textes.empty() || ++tours > 1000) {
        e->TerminerSaisie(false);
        return;
      }
      QTest::keyClicks(e, textes.front());
      textes.pop_front();
      QTest::keyClick(e, Qt::Key_Return);
    });
    minuterie.start();
    TKvdStringList* l = liste->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->RectangleCellule(0, 1).center());
    const bool fini = QTest::qWaitFor([&] { return textes.empty() && !TChampsSaisieSimple::Ouvert(); }, 10000);
    minuterie.stop();
    return fini;
  }
};

TEST_F(PartiesDiplomesDuProgramme, PartitionEtTDCreesPuisLiensEtPartiesDesEtudiants) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t diplome = PremierDiplome();
  ASSERT_NE(diplome, 0u);
  TFicheAffichageParties* parties = AfficherParties();
  ASSERT_NE(parties, nullptr);
  ASSERT_FALSE(parties->Diplomes().empty());
  EXPECT_EQ(parties->Diplomes().front(), diplome);
  ASSERT_EQ(PartitionDeLaClasseParNom(diplome, "Ateliers"), 0u);

  // The partition, then the TD whose creation row opens after it.
  ASSERT_TRUE(CliquerEtSaisir(parties->Liste(TFicheAffichageParties::LPartitions), {"Ateliers", "Bois", "BOIS"}));
  const uint32_t partition = PartitionDeLaClasseParNom(diplome, "Ateliers");
  ASSERT_NE(partition, 0u);
  TCardinalDynArray td;
  TDDeLaPartition(partition, td);
  EXPECT_EQ(td.size(), 1u);
  EXPECT_TRUE(messages.empty()) << messages.front();
  vt::essai::GarderCapture(parties->window()->grab(), "parties-diplome.png");

  ASSERT_TRUE(CliquerAffichage("LIENS", "CLASSES"));
  auto* liens = Visible<TFicheAffichageLiens>();
  ASSERT_NE(liens, nullptr);
  vt::essai::GarderCapture(liens->window()->grab(), "liens-diplome.png");

  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.LISTE"));
  Attendre();
  ASSERT_TRUE(CliquerAffichage("COMPOSANTE", "ETUDIANTS"));
  EXPECT_NE(Visible<TFicheAffLstParties>(), nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The automatic creation of TD from the parts display's button: a partition
// typed on the creation row of the dialog's partition list is made in the
// diploma and chosen; the two TD asked are made in it, and the result says
// so; a second partition of the same name is refused in words.
TEST_F(PartiesDiplomesDuProgramme, PartitionCreeeDansLaCreationAutomatique) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t diplome = PremierDiplome();
  ASSERT_NE(diplome, 0u);
  TFicheAffichageParties* parties = AfficherParties();
  ASSERT_NE(parties, nullptr);
  ASSERT_EQ(PartitionDeLaClasseParNom(diplome, "Groupes"), 0u);

  bool creee = false, refusee = false, choisie = false, resteOuverte = false;
  QString titre;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheCreationComposant*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(f);
    TKvdStringList* l = f->ListeChoixPartition()->Liste();
    // The creation row, under the title row.
    const QPoint nouvelle = l->viewport()->mapTo(f, l->RectangleCellule(0, 1).center());
    auto taper = [&](const QString& texte) {
      QTimer::singleShot(100, [texte] {
        if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) {
          QTest::keyClicks(e, texte);
          QTest::keyClick(e, Qt::Key_Return);
        }
      });
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, nouvelle);
      VT_ATTENDRE_VRAI(!TChampsSaisieSimple::Ouvert(), 3000);
      Attendre(100);
    };
    // Escape in the entry ends the entry, not the dialog.
    QTimer::singleShot(100, [] {
      if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) QTest::keyClick(e, Qt::Key_Escape);
    });
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, nouvelle);
    VT_ATTENDRE_VRAI(!TChampsSaisieSimple::Ouvert(), 3000);
    Attendre(100);
    resteOuverte = f->isVisible();
    taper("Groupes");
    creee = PartitionDeLaClasseParNom(diplome, "Groupes") != 0;
    choisie = f->PartitionsChoisies() == std::vector<uint32_t>{PartitionDeLaClasseParNom(diplome, "Groupes")};
    titre = f->findChild<QGroupBox*>("GroupBox1")->title();
    // The same name again: refused, with its reason.
    const size_t avant = messages.size();
    taper("Groupes");
    refusee = messages.size() == avant + 1;
    // The entry emptied the choice: the partition, the diploma's only one,
    // is chosen again on its row.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      l->viewport()->mapTo(f, l->RectangleCellule(0, l->FixedRows()).center()));
    Attendre(100);
    vt::essai::GarderCapture(f->grab(), "creation-composant-partition.png");
    f->EditNombre()->selectAll();
    QTest::keyClicks(f->EditNombre(), "2");
    // The refusal's box took the activation away; a skinned button takes a
    // press in the active window only.
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      f->BtnValider()->mapTo(f, f->BtnValider()->rect().center()));
    if (f->isVisible()) f->done(2);
  }});
  // A skinned button takes a press in the active window only.
  QApplication::setActiveWindow(ecran_);
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {},
                    parties->BtnCreerTD()->mapTo(ecran_, parties->BtnCreerTD()->rect().center()));
  Attendre(300);
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_TRUE(resteOuverte);
  EXPECT_TRUE(creee);
  EXPECT_TRUE(choisie);
  EXPECT_TRUE(titre.startsWith("Groupes")) << titre.toStdString();
  EXPECT_TRUE(refusee);
  const uint32_t partition = PartitionDeLaClasseParNom(diplome, "Groupes");
  ASSERT_NE(partition, 0u);
  TCardinalDynArray td;
  TDDeLaPartition(partition, td);
  EXPECT_EQ(td.size(), 2u);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "2 TD créés sur 2 demandés.");
  ecran_->close();
}

// "Créer des options..." for a diploma of a long name: the window's title
// stands on one line, whole; the name's prefix and its box stand under the
// name, in the order of the TD window, each label whole in its box. Before,
// the title wrapped and cut "d'options", "Préfixer le nom par :" stood
// between the code and the name, and "le nom du diplôme" under the name.
TEST_F(PartiesDiplomesDuProgramme, LaCreationDOptionsSeLitDansLOrdre) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t diplome = PremierDiplome();
  ASSERT_NE(diplome, 0u);
  ASSERT_TRUE(ModifierNomRessource(diplome, "BTS Électrotechnique alternance"));
  ASSERT_TRUE(ModifierCodeRessource(diplome, "BTS Électrotechnique"));
  TFicheAffichageParties* parties = AfficherParties();
  ASSERT_NE(parties, nullptr);
  bool vue = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheCreationComposant*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    vue = true;
    const auto fermer = qScopeGuard([f] { f->done(2); });
    Attendre(100);
    const QLabel* titre = f->PanelTitre()->Libelle();
    EXPECT_TRUE(f->Caption().endsWith(QString::fromStdString(EcrCrComTitreFenetreOption.Texte())))
        << f->Caption().toStdString();
    EXPECT_LE(titre->fontMetrics().horizontalAdvance(titre->text()), titre->width()) << titre->text().toStdString();
    EXPECT_LT(titre->height(), 2 * titre->fontMetrics().height()) << "the title on one line";
    const QGroupBox* groupe = f->findChild<QGroupBox*>("GroupBox1");
    ASSERT_NE(groupe, nullptr);
    const QLabel* prefixe = nullptr;
    for (const QLabel* l : groupe->findChildren<QLabel*>()) {
      if (l->text() == QString::fromStdString(EcrCrComPrefixePar.Texte())) prefixe = l;
      if (l->isVisible()) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
      }
    }
    ASSERT_NE(prefixe, nullptr);
    // From the top: the code, its box, the name, the prefix, its box.
    const QRect code = f->EditCode()->geometry(), nom = f->EditNom()->geometry();
    const QRect boiteCode = f->CodeDiplome()->geometry(), boiteNom = f->NomDiplome()->geometry();
    EXPECT_LE(code.bottom(), boiteCode.top());
    EXPECT_LE(boiteCode.bottom(), nom.top());
    EXPECT_LE(nom.bottom(), prefixe->geometry().top());
    EXPECT_LE(prefixe->geometry().bottom(), boiteNom.top());
    EXPECT_LE(boiteNom.bottom(), groupe->contentsRect().bottom());
    EXPECT_FALSE(f->NomPartition()->isVisible());
  }});
  QApplication::setActiveWindow(ecran_);
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {},
                    parties->BtnCreerOption()->mapTo(ecran_, parties->BtnCreerOption()->rect().center()));
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 15000);
  EXPECT_TRUE(vue);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
