// A group's components added from the groups tab's "COMPOSANTE" display, as
// a planner adds them: the creation row clicked, rows of the window picked,
// Valider. A diploma's partition is a heading of its parts, shown by its
// name; picked, it adds nothing; unfolded, it shows its TD, which can be
// taken. Its rows were blank, picking one gave the group a component named
// by nothing (its number read as a resource's), and no TD was offered.

#include <QTest>

#include "data/ressources/Partitions.h"
#include "screens/resources/rules/CreationsAffichees.h"
#include "screens/resources/sheets/AffichageComposantes.h"
#include "screens/selection/FicheSelection.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class ComposantesDuGroupe : public ListeProfesseurs {
 protected:
  // The window opened from the creation row; `choisir` picks the rank on
  // screen (from 0) of the row to take, or -1, then Valider.
  void Ajouter(TFicheAffichageComposantes* fiche, const std::function<int32_t(TFicheSelection*)>& choisir) {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      const int32_t rang = choisir(f);
      TKvdStringList* k = f->ListeSelection()->Liste();
      if (rang >= 0)
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                          k->viewport()->mapTo(f, k->RectangleCellule(0, k->FixedRows() + rang).center()));
      QTest::mouseClick(f->BoutonValider(), Qt::LeftButton, {}, f->BoutonValider()->rect().center());
    }});
    TKvdStringList* l = fiche->ListeComposantes()->Liste();
    const QPoint creation = l->viewport()->mapTo(ecran_, l->RectangleCellule(0, l->FixedRows() - 1).center());
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, creation);
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 10000);
    Attendre();
  }
  // The rank on screen of the window's first row of that kind (partition or
  // not) and number; -1 when none.
  static int32_t Rang(TFicheSelection* f, bool partition, uint32_t numero) {
    for (int32_t i = 0; i < f->Lignes().NombreLignesVisibles(); ++i)
      if (const TLigneSelection* l = f->Lignes().Ligne(i);
          l && !l->EstRubrique && bool(l->EstPartition) == partition && l->Numero == numero)
        return i;
    return -1;
  }
};

TEST_F(ComposantesDuGroupe, UnePartitionChoisieNAjouteRien) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray tds;
  const uint32_t diplome = PremierDiplomeAvecTD(tds);
  ASSERT_TRUE(diplome && !tds.empty());
  const uint32_t partition = PartitionDeLaClasseParNom(diplome, "Groupes");
  ASSERT_NE(partition, 0u);
  const uint32_t groupe = CreerGroupeAffiche("GA", "Groupe A", 0);
  ASSERT_NE(groupe, 0u);
  ChoisirDansLaListe<TFicheListeRessource>("PRINCIPAL.GROUPES.LISTE", groupe);
  ASSERT_TRUE(CliquerAffichage("COMPOSANTE", "GROUPES"));
  TFicheAffichageComposantes* fiche = nullptr;
  VT_ATTENDRE_VRAI((fiche = TFicheAffichageComposantes::Courante()) && fiche->isVisible(), 10000);
  ASSERT_TRUE(fiche->Composantes().empty());

  // The diploma's row unfolded by a click, its partition's row picked.
  bool vue = false;
  Ajouter(fiche, [&](TFicheSelection* f) {
    const int32_t d = Rang(f, false, diplome);
    if (d < 0) return -1;
    TKvdStringList* k = f->ListeSelection()->Liste();
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      k->viewport()->mapTo(f, k->RectangleCellule(0, k->FixedRows() + d).center()));
    QApplication::processEvents();
    const int32_t p = Rang(f, true, partition);
    vue = p >= 0;
    GarderCapture(f->grab(), "composantes-partition.png");
    return p;
  });
  EXPECT_TRUE(vue) << "the partition's row is shown under its diploma";
  EXPECT_TRUE(fiche->Composantes().empty()) << "a partition became a component";

  // Unfolded, the partition shows its TD, one of which is taken.
  Ajouter(fiche, [&](TFicheSelection* f) {
    TKvdStringList* k = f->ListeSelection()->Liste();
    for (const bool enPartition : {false, true}) {
      const int32_t r = Rang(f, enPartition, enPartition ? partition : diplome);
      if (r < 0) return -1;
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                        k->viewport()->mapTo(f, k->RectangleCellule(0, k->FixedRows() + r).center()));
      QApplication::processEvents();
    }
    GarderCapture(f->grab(), "composantes-td.png");
    return Rang(f, false, tds.front());
  });
  EXPECT_EQ(fiche->Composantes(), std::vector<uint32_t>{tds.front()}) << "the TD is not the group's component";
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
