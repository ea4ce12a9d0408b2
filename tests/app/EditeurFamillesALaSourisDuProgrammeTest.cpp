// The families editor reached from the main menu (settings, "Autres",
// "Familles"): a rubric typed on the creation row under one family, then
// another family clicked while the entry is open. The click ends the entry
// and selects the other family: the rubric is made in the family it was
// typed under. Before, it went to the family clicked.
//
// Deletions there that the services refuse, in whole or in part: the
// planner is told once what stayed, the editor shows what the tables hold,
// and the base is marked modified only when something went. Before, a
// refused rubric was silent, and a family refused after its rubrics went
// still showed them with the base left unmodified.

#include <QMenu>
#include <QMenuBar>

#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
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
  // The editor opened from the settings menu, faire run in it once shown,
  // then the window closed by its button; false when it never showed.
  bool DansLEditeur(const std::function<void(TFicheFamille*)>& faire) {
    QAction* familles = EntreeDesParametres("Autres", "Familles");
    if (!familles) return false;
    bool fait = false;
    QTimer fenetre;
    fenetre.setInterval(50);
    QObject::connect(&fenetre, &QTimer::timeout, [&] {
      auto* f = Modale<TFicheOnglets>();
      TFicheFamille* editeur = f ? f->findChild<TFicheFamille*>() : nullptr;
      if (!editeur || !editeur->isVisible()) return;
      fenetre.stop();
      faire(editeur);
      fait = true;
      // The message boxes took the activation; the planner comes back to the window.
      QApplication::setActiveWindow(f);
      QTest::mouseClick(f->BtnFermer(), Qt::LeftButton, {}, f->BtnFermer()->rect().center());
    });
    fenetre.start();
    familles->trigger();
    return fait;
  }
  // The row of that number clicked in the list, then the Delete key typed
  // in the settings window; the question is answered by its first button.
  static void SupprimerLigne(TFicheFamille* editeur, TQLSkinListe* liste, const std::vector<uint32_t>& lignes,
                             uint32_t numero) {
    const auto p = std::find(lignes.begin(), lignes.end(), numero);
    ASSERT_NE(p, lignes.end());
    CliquerLigne(editeur, liste, int32_t(p - lignes.begin()) + 1);
    QTest::keyClick(editeur->window()->windowHandle(), Qt::Key_Delete);
  }
  // A family of teachers with its rubrics, the base then taken as saved.
  static uint32_t FamilleAvec(const std::string& nom, const std::vector<std::string>& rubriques) {
    TypeGenresFamilles genres;
    genres.Inclure(GF_Professeurs);
    EXPECT_TRUE(CreerFamille(genres, nom));
    const uint32_t famille = XiArticleCourant(XiFamille);
    for (const std::string& r : rubriques) EXPECT_TRUE(CreerSousFamille(r, famille));
    NetBaseApplication(ContexteParDefaut)->MarquerEnregistre();
    return famille;
  }
  static bool BaseModifiee() { return NetBaseApplication(ContexteParDefaut)->EstModifie(); }
  static std::vector<std::string> Noms(const std::vector<uint32_t>& rubriques) {
    std::vector<std::string> noms;
    for (uint32_t r : rubriques) noms.push_back(NomSousFamille(r));
    return noms;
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

// The rubric service refuses: the planner is told which rubric stayed, the
// editor still shows it, and the base is not marked modified.
TEST_F(EditeurFamillesALaSouris, UneRubriqueRefuseeEstDiteEtResteAffichee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t niveau = FamilleAvec("Niveau", {"N1", "N2"});
  uint32_t n1 = 0;
  {
    TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
    SousFamillesDeLaFamille(niveau, numeros.get());
    for (int32_t i = 0; i < numeros->GetNombreElements(); ++i)
      if (NomSousFamille(numeros->Element(i)) == "N1") n1 = numeros->Element(i);
  }
  ASSERT_NE(n1, 0u);
  InstallerPortSuppressionListes({{}, {}, [](TArrayOfNumero*) { return false; }});
  std::vector<std::string> affichees;
  EXPECT_TRUE(DansLEditeur([&](TFicheFamille* editeur) {
    const auto& lignes = editeur->Familles();
    const auto p = std::find(lignes.begin(), lignes.end(), niveau);
    ASSERT_NE(p, lignes.end());
    CliquerLigne(editeur, editeur->ListeFamilles(), int32_t(p - lignes.begin()) + 1);
    ASSERT_EQ(editeur->FamilleSelectionnee(), niveau);
    SupprimerLigne(editeur, editeur->ListeRubriques(), editeur->Rubriques(), n1);
    affichees = Noms(editeur->Rubriques());
  }));
  InstallerPortSuppressionListes({});
  ASSERT_EQ(messages.size(), 2u) << "the question, then the refusal";
  EXPECT_EQ(messages[0], "Voulez-vous supprimer la rubrique sélectionnée ?");
  EXPECT_NE(messages[1].find("Suppression impossible :"), std::string::npos) << messages[1];
  EXPECT_NE(messages[1].find("N1"), std::string::npos) << messages[1];
  EXPECT_EQ(messages[1].find("N2"), std::string::npos) << messages[1];
  EXPECT_EQ(affichees, (std::vector<std::string>{"N1", "N2"}));
  EXPECT_FALSE(BaseModifiee());
  ecran_->close();
}

// The family service takes the family's rubrics, then refuses the family:
// the refusal is told once, the editor shows the family without its
// rubrics, and the base is marked modified.
TEST_F(EditeurFamillesALaSouris, UneFamilleRefuseeApresSesRubriquesMontreCeQuiReste) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t niveau = FamilleAvec("Niveau", {"N1", "N2"});
  InstallerSuppressionFamilles([](TArrayOfNumero* familles) {
    TPossede<TArrayOfNumero> rubriques(TArrayOfNumero::Create(false, false));
    for (int32_t i = 0; i < familles->GetNombreElements(); ++i)
      SousFamillesDeLaFamille(familles->Element(i), rubriques.get());
    EXPECT_TRUE(SupprimerSousFamillesParService(rubriques.get()));
    return false;
  });
  std::vector<uint32_t> familles, affichees;
  uint32_t selectionnee = 0;
  EXPECT_TRUE(DansLEditeur([&](TFicheFamille* editeur) {
    SupprimerLigne(editeur, editeur->ListeFamilles(), editeur->Familles(), niveau);
    familles = editeur->Familles();
    selectionnee = editeur->FamilleSelectionnee();
    affichees = editeur->Rubriques();
  }));
  InstallerSuppressionFamilles({});
  ASSERT_EQ(messages.size(), 2u) << "the question, then the refusal";
  EXPECT_EQ(messages[0], "Voulez-vous supprimer la famille sélectionnée ?");
  EXPECT_NE(messages[1].find("Suppression impossible :"), std::string::npos) << messages[1];
  EXPECT_NE(messages[1].find("Niveau"), std::string::npos) << messages[1];
  EXPECT_NE(std::find(familles.begin(), familles.end(), niveau), familles.end());
  EXPECT_EQ(selectionnee, niveau);
  EXPECT_TRUE(Rubriques(niveau).empty());
  EXPECT_TRUE(affichees.empty()) << "the rubrics that went are no longer shown";
  EXPECT_TRUE(BaseModifiee());
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
