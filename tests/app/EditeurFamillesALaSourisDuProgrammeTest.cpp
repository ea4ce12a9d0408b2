// The families editor reached from the main menu (settings, "Autres",
// "Familles"): a rubric typed on the creation row under one family, then
// another family clicked while the entry is open. The click ends the entry
// and selects the other family: the rubric is made in the family it was
// typed under. Before, it went to the family clicked.

#include <QMenu>
#include <QMenuBar>

#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/xi/Xi.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {
namespace {

class EditeurFamillesALaSouris : public ListeProfesseurs {
 protected:
  // The entry of the settings menu's sub-menu of that caption, 0 when none.
  QAction* EntreeDesParametres(const QString& sousMenu, const QString& entree) const {
    for (QMenu* m : ecran_->menuBar()->findChildren<QMenu*>()) {
      if (m->title() != sousMenu) continue;
      for (QAction* a : m->actions())
        if (a->text() == entree) return a;
    }
    return nullptr;
  }
  // A click at the centre of a row of one of the editor's lists (0 the
  // creation row), sent to the settings window's system window.
  static void CliquerLigne(TFicheFamille* editeur, TQLSkinListe* liste, int32_t ligne) {
    QWidget* fenetre = editeur->window();
    TKvdStringList* l = liste->Liste();
    const QPoint ici = l->viewport()->mapTo(fenetre, l->RectangleCellule(0, ligne + l->FixedRows() - 1).center());
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, ici);
  }
  static std::vector<std::string> Rubriques(uint32_t famille) {
    std::vector<std::string> noms;
    TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
    SousFamillesDeLaFamille(famille, numeros.get());
    for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) noms.push_back(NomSousFamille(numeros->Element(i)));
    return noms;
  }
};

TEST_F(EditeurFamillesALaSouris, LaRubriqueTapeeVaALaFamilleSousLaquelleElleLEtait) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TypeGenresFamilles genres;
  genres.Inclure(GF_Professeurs);
  ASSERT_TRUE(CreerFamille(genres, "Niveau"));
  const uint32_t niveau = XiArticleCourant(XiFamille);
  ASSERT_TRUE(CreerFamille(genres, "Filiere"));
  const uint32_t filiere = XiArticleCourant(XiFamille);
  QAction* familles = EntreeDesParametres("Autres", "Familles");
  ASSERT_NE(familles, nullptr);

  // Inside the settings window: the family clicked, then the rubrics'
  // creation row, whose entry is a loop of its own; the entry's pilot types
  // the rubric and clicks the other family. Then the window is closed.
  TFicheFamille* editeur = nullptr;
  bool tapee = false, finie = false;
  QPointer<QWidget> entree;
  QTimer saisie;
  saisie.setInterval(20);
  QObject::connect(&saisie, &QTimer::timeout, [&] {
    if (tapee) return;
    if (!entree) {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || !e->isVisible()) return;
      entree = e;
      e->window()->activateWindow();
      e->setFocus(Qt::OtherFocusReason);
      QTest::keyClicks(e, "N3");
      return;
    }
    if (QApplication::focusWidget() != entree) return;
    tapee = true;
    const auto& lignes = editeur->Familles();
    const auto p = std::find(lignes.begin(), lignes.end(), filiere);
    if (p != lignes.end()) CliquerLigne(editeur, editeur->ListeFamilles(), int32_t(p - lignes.begin()) + 1);
  });
  QTimer fenetre;
  fenetre.setInterval(50);
  QObject::connect(&fenetre, &QTimer::timeout, [&] {
    auto* f = Modale<TFicheOnglets>();
    editeur = f ? f->findChild<TFicheFamille*>() : nullptr;
    if (!editeur || !editeur->isVisible()) return;
    fenetre.stop();
    const auto& lignes = editeur->Familles();
    const auto p = std::find(lignes.begin(), lignes.end(), niveau);
    if (p != lignes.end()) {
      CliquerLigne(editeur, editeur->ListeFamilles(), int32_t(p - lignes.begin()) + 1);
      saisie.start();
      CliquerLigne(editeur, editeur->ListeRubriques(), 0);
    }
    saisie.stop();
    finie = true;
    QTest::mouseClick(f->BtnFermer(), Qt::LeftButton, {}, f->BtnFermer()->rect().center());
  });
  fenetre.start();
  familles->trigger();
  EXPECT_TRUE(finie);
  EXPECT_TRUE(tapee) << "the entry was opened and typed in";
  EXPECT_EQ(Rubriques(niveau), std::vector<std::string>{"N3"}) << "the family it was typed under";
  EXPECT_TRUE(Rubriques(filiere).empty()) << "the family clicked";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
