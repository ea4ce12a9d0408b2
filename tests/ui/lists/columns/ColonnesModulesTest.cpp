/*
 * Checks how the cursus columns draw and edit rows, using a test screen that keeps two cursus in
 * memory and logs the requests it gets. Garnir joins the two: the list's walk calls back into the
 * screen to make a row current, and the screen's methods then answer for that row without being
 * given its number. One test looks for red pixels in a grabbed image, the other sends mouse and
 * key events and compares the log. Both build the column table before adding columns.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesModules.h"
#include "tests/ui/lists/core/ListeEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// A cursus list of two rows: the first cursus has nothing in it.
struct EcranCursus : TEcranListeElements {
  struct Cursus {
    std::string nom;
    bool vide;
  };
  std::vector<Cursus> cursus{{"Cursus vide", true}, {"Cursus garni", false}};
  // Counts from 0 while AllerALaLigne takes rows from 1, so an edit on row 2 is logged as "nom 1".
  size_t courant = 0;
  // The answer given to edits and creations; false plays a screen that refuses them.
  bool accepter = true;
  std::vector<std::string> journal;
  std::string Code() override { return "C" + std::to_string(courant); }
  std::string Nom() override { return cursus[courant].nom; }
  bool ElementVide() override { return cursus[courant].vide; }
  std::string LibelleSousFamilles() override { return "Tertiaire, Industrie"; }
  uint32_t DureeCentiemes() override { return 150; }
  void AllerALaLigne(int32_t ligne) override { courant = size_t(ligne - 1); }
  // Logs before answering, so a refused edit still shows in the log. The code is not stored, since
  // Code() builds it from the row index.
  bool ModifierCode(const std::string& code) override {
    journal.push_back("code " + std::to_string(courant) + " " + code);
    return accepter;
  }
  bool ModifierNom(const std::string& nom) override {
    journal.push_back("nom " + std::to_string(courant) + " " + nom);
    if (accepter) cursus[courant].nom = nom;
    return accepter;
  }
  bool Creer(const std::string& nom) override {
    journal.push_back("creer " + nom);
    return accepter;
  }
  std::string NomEnCreation() override { return {}; }
  // With the name as sole sort column, an accepted name edit is followed by Actualiser and an
  // accepted code edit is not.
  bool EstColonneDeTri(int32_t numero) override { return numero == CM_Libelle; }
  void Actualiser() override { journal.push_back("actualiser"); }
  QWidget* LibelleFamille() override { return nullptr; }
  QWidget* ChoixFamille() override { return nullptr; }
  std::string NomFamilleChoisie() override { return "Filières"; }
  bool ChoisirFamille(int32_t, int32_t, bool&) override { return false; }
};

bool ARouge(const QImage& image, const QRect& zone) {
  // QRect's bottom and right are inclusive, hence the <= in both loops.
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 80 && c.blue() < 80) return true;
    }
  return false;
}

// The four cursus columns over the screen's two rows, the list's walk
// making each row's cursus current.
void Garnir(TQLSkinListe& l, EcranCursus& ecran) {
  l.resize(420, 120);
  for (uint8_t n : {CM_Code, CM_Libelle, CM_Famille, CM_Duree})
    l.AjouterInfoColonne(new TInfoColonneVTListeCursus(&ecran, true, "", n == CM_Libelle ? 150 : 80, n));
  // The lambda holds ecran by reference, so the screen must outlive the list; both tests declare
  // it first. Y includes the fixed rows: with one of them, Y = 2 is row 2 and Y = 3 is refused,
  // leaving the current cursus alone.
  l.SurAccederAuPremier = [&ecran](TQLSkinListe* liste, TListCoord c) {
    const int32_t ligne = c.Y - liste->Liste()->FixedRows() + 1;
    if (ligne < 1 || ligne > 2) return false;
    ecran.AllerALaLigne(ligne);
    return true;
  };
  // The row is worked out from the cell and not from the previous step, so one callback serves
  // both moves.
  l.SurAvancer = l.SurAccederAuPremier;
}

TEST(ColonnesModules, UnCursusSansRienEstEnRougeSaufSelectionne) {
  ConstruireTableColonnes(false);
  EcranCursus ecran;
  TQLSkinListe l;
  Garnir(l, ecran);
  l.InitialiserNombreLignes(2, 0, 0);
  l.show();
  const int32_t nom = l.IndiceColonne("ColModuleLibelle");
  ASSERT_GE(nom, 0);
  // The cell's rectangle is relative to the viewport but the grab covers the whole of l, so both
  // offsets are added.
  const auto zone = [&](int32_t ligne) {
    const int32_t col = l.Liste()->PositionAffichage(nom) - 1;
    return l.Liste()->RectangleCellule(col, l.Liste()->FixedRows() + ligne - 1).translated(l.Liste()->pos() + l.Liste()->viewport()->pos());
  };
  QImage image = l.grab().toImage();
  EXPECT_TRUE(ARouge(image, zone(1)));
  EXPECT_FALSE(ARouge(image, zone(2)));
  // Selecting row 1 must take the red away, which needs a second grab.
  l.Liste()->AjouterSelection(1);
  l.Liste()->NotifierSelection();
  image = l.grab().toImage();
  EXPECT_FALSE(ARouge(image, zone(1)));
  EXPECT_TRUE(essai::GarderCapture(image, "w62_liste_cursus.png"));
  // 150 hundredths of an hour are 90 minutes.
  EXPECT_EQ(MinutesVersTexte(CentiemesVersMinutes(150)), "1h30");
  DetruireTableColonnes();
}

// Types into each in-place editor that opens: the text, then the key.
class Frappe {
 public:
  // Polls for an open editor and gives it one step. dernier_ keeps later ticks from typing again
  // into the same editor, and selectAll makes the text replace what was there.
  explicit Frappe(std::deque<std::pair<QString, Qt::Key>> pas) : pas_(std::move(pas)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || e == dernier_ || pas_.empty()) return;
      dernier_ = e;
      // Copied, not referenced, because pop_front destroys the front element.
      const auto [texte, touche] = pas_.front();
      pas_.pop_front();
      e->selectAll();
      QTest::keyClicks(e, texte);
      QTest::keyClick(e, touche);
    });
    minuterie_.start(2);
  }

 private:
  std::deque<std::pair<QString, Qt::Key>> pas_;
  QTimer minuterie_;
  // Becomes null when the editor is deleted, so a new editor at the same address is not taken for
  // the old one.
  QPointer<TChampsSaisieSimple> dernier_;
};

// Editing in place as a planner does: a double click on a name or a code
// changes the element of that row through its screen (a sort column
// refreshes the list), a refusal is not taken, and a name typed in the
// creation row makes a cursus without going on to another one.
TEST(ColonnesModules, ModifierEnPlaceNomCodeEtCreation) {
  ConstruireTableColonnes(false);
  EcranCursus ecran;
  TQLSkinListe l;
  Garnir(l, ecran);
  l.Liste()->SetKvdOptions({TKvdOption::AvecModification, TKvdOption::AvecCreation});
  l.InitialiserNombreLignes(2, 0, 0);
  l.show();
  TKvdStringList& liste = *l.Liste();
  const auto colonne = [&](const char* id) { return liste.PositionAffichage(l.IndiceColonne(id)) - 1; };
  // Sends the four events Qt delivers for a real double click, the second press arriving as
  // MouseButtonDblClick.
  const auto doubleClic = [&](int32_t col, int32_t ligne) {
    const QPoint p = CentreCellule(liste, col, ligne);
    Souris(liste, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Souris(liste, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    Souris(liste, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    Souris(liste, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  };
  struct Cas {
    const char* colonne;
    int32_t ligne;
    bool accepter;
    std::vector<std::string> journal;
  } cas[] = {
      {"ColModuleLibelle", 2, true, {"nom 1 Alternance", "actualiser"}},
      {"ColModuleCode", 1, true, {"code 0 Alternance"}},
      // Refused: nothing changed, nothing to refresh.
      {"ColModuleLibelle", 1, false, {"nom 0 Alternance"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonne);
    ecran.journal.clear();
    ecran.accepter = c.accepter;
    {
      // The timer fires only while events are processed, so the typing happens during the double
      // click. The two Escape steps are for editors that open after the first.
      Frappe f({{"Alternance", Qt::Key_Return}, {"", Qt::Key_Escape}, {"", Qt::Key_Escape}});
      doubleClic(colonne(c.colonne), c.ligne);
    }
    EXPECT_EQ(ecran.journal, c.journal);
  }
  EXPECT_EQ(ecran.cursus[1].nom, "Alternance");
  EXPECT_EQ(ecran.cursus[0].nom, "Cursus vide");

  // The creation row: the name typed, trailing blanks cut, makes one cursus.
  ecran.journal.clear();
  ecran.accepter = true;
  {
    Frappe f({{"Nouveau  ", Qt::Key_Return}, {"", Qt::Key_Escape}, {"", Qt::Key_Escape}, {"", Qt::Key_Escape}});
    // Row 0 is the creation row, above rows 1 and 2 used by the cases, and a single click opens
    // it.
    const QPoint p = liste.RectangleCellule(colonne("ColModuleLibelle"), 0).center();
    Souris(liste, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Souris(liste, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  // A single entry shows that no second creation and no refresh followed.
  EXPECT_EQ(ecran.journal, (std::vector<std::string>{"creer Nouveau"}));
  DetruireTableColonnes();
}

}  // namespace
}  // namespace vt
