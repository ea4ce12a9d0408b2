// The parts and links of diplomas reached as a planner does: a diploma
// chosen in the diplomas tab's list, then the tab strip's "COMPOSANTE"
// button clicked; a partition typed on its list's creation row, and the TD
// creation row that then opens takes a TD. The strip's "LIENS" button shows
// the links of the diploma's parts; the students tab's "COMPOSANTE" shows
// the parts of the selected students.

#include <QLabel>
#include <QTimer>
#include <deque>

#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/curriculum/liens/AffichageLiens.h"
#include "screens/selection/affichages/AffLstParties.h"
#include "screens/selection/affichages/AffichageParties.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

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
  const QString captures = std::getenv("VT_CAPTURES") ? std::getenv("VT_CAPTURES") : "/tmp";
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  Attendre();
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  const uint32_t diplome = diplomes.front();
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(diplome, diplome, aller, retour);
  AffichageListeCourant()->SelectionnerElements({aller});
  NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
  Attendre();

  ASSERT_TRUE(CliquerAffichage("COMPOSANTE", "CLASSES"));
  auto* parties = Visible<TFicheAffichageParties>();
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
  parties->window()->grab().save(captures + "/parties-diplome.png");

  ASSERT_TRUE(CliquerAffichage("LIENS", "CLASSES"));
  auto* liens = Visible<TFicheAffichageLiens>();
  ASSERT_NE(liens, nullptr);
  liens->window()->grab().save(captures + "/liens-diplome.png");

  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.LISTE"));
  Attendre();
  ASSERT_TRUE(CliquerAffichage("COMPOSANTE", "ETUDIANTS"));
  EXPECT_NE(Visible<TFicheAffLstParties>(), nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
