// Print screens: the printer check, the refusal of a screen with nothing to
// print, the key parts, and controls set without running their handlers.
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/DefinitionImpression.h"
#include "printing/UtilitairesImpression.h"

namespace vt {
namespace {

// Opens print screens and sets controls while Boites stands in for the message box. It records the
// caption and text of each box and answers OK, so a refusal can be read from vues instead of
// waiting for a user. Its lambda keeps the object's address, so Boites must outlive the calls that
// may open a box, and its destructor puts the earlier box back.
struct Boites {
  std::vector<std::pair<std::string, std::string>> vues;  // caption, text
  TBoiteDeDialogue ancienne;
  Boites() {
    ancienne = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                               int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      vues.push_back({titre, texte});
      return BD_ReponseOK;
    });
  }
  ~Boites() { InstallerBoiteDeDialogue(ancienne); }
};

TEST(DefinitionsImpression, SansImprimanteAucunEcranNeSOuvre) {
  Boites boites;
  // Qt's PDF output counts as a printer.
  EXPECT_TRUE(ListeImprimantes()().contains("PDF"));
  EXPECT_TRUE(ImprimanteDisponibleSinonMessage());
  EXPECT_TRUE(boites.vues.empty());

  // The list of printers is a replaceable function shared by the process. It is copied before
  // being emptied and restored at the end, so that later tests find the PDF output again.
  auto liste = ListeImprimantes();
  ListeImprimantes() = [] { return QStringList(); };
  TQLSkinFormImpression ecran;
  EXPECT_FALSE(OuvrirFiche(ecran, "PROF.EDT", nullptr, nullptr));
  ASSERT_EQ(boites.vues.size(), 1u);
  EXPECT_EQ(boites.vues[0].second, "Aucune imprimante n'est disponible");
  TDefinitionImpression definition;
  // The definition makes the same check by itself: a second box appears, so the first refusal does
  // not silence the next.
  EXPECT_FALSE(definition.ImprimerDefinition({"PROF", "EDT"}));
  EXPECT_EQ(boites.vues.size(), 2u);
  ListeImprimantes() = liste;
}

TEST(DefinitionsImpression, RefusEtClesDeLaDefinition) {
  Boites boites;
  TProprietes proprietes;
  TQLSkinFormImpression refuse;
  refuse.MessageRefus = "Rien à imprimer";
  EXPECT_FALSE(OuvrirFiche(refuse, "SALLE.PUBLIHTMLX", &proprietes, nullptr));
  ASSERT_EQ(boites.vues.size(), 1u);
  EXPECT_EQ(boites.vues[0], std::make_pair(std::string("Impression impossible"), std::string("Rien à imprimer")));
  EXPECT_FALSE(refuse.isVisible());
  // The keys and properties are handed over even when the screen refuses to open. The key ends in
  // PUBLIHTMLX so that a search for PUBLIHTML inside the text would wrongly succeed.
  EXPECT_EQ(refuse.ClesDefinition, (std::vector<std::string>{"SALLE", "PUBLIHTMLX"}));
  EXPECT_EQ(refuse.ProprietesDefinition, &proprietes);
  EXPECT_FALSE(refuse.ContientCle("PUBLIHTML"));  // whole parts only
  EXPECT_TRUE(refuse.ContientCle("SALLE"));

  TQLSkinFormImpression montre;
  // Queued before the screen opens, this runs once its event loop starts and accepts it; otherwise
  // the modal call would wait for a user.
  QTimer::singleShot(0, &montre, &QDialog::accept);
  int valeur = 3;
  EXPECT_TRUE(OuvrirFiche(montre, "PROF..PUBLIHTML", nullptr, &valeur));
  // An empty part is dropped, as the key's cutting does.
  EXPECT_EQ(montre.ClesDefinition, (std::vector<std::string>{"PROF", "PUBLIHTML"}));
  EXPECT_EQ(montre.ValeurInitiale, &valeur);
}

TEST(DefinitionsImpression, ControlesFixesSansLeursGestionnaires) {
  int clics = 0;
  TQLCheckBox caseSkin;
  caseSkin.OnClick = [&](QObject*) { ++clics; };
  ModifierCocheSansEvenement(caseSkin, true);
  EXPECT_TRUE(EstCoche(caseSkin));
  CocherSansEvenement(caseSkin, false);
  EXPECT_FALSE(caseSkin.Checked());
  EXPECT_EQ(clics, 0);
  caseSkin.SetAllowGrayed(true);
  caseSkin.SetState(cbGrayed);
  EXPECT_FALSE(EstCoche(caseSkin));  // greyed is not ticked
  // The count restarts because the direct state change may have run the handler. Going back to
  // unticked first makes the next tick a real change, and the test asks for at least one run, not
  // an exact number.
  clics = 0;
  caseSkin.SetState(cbUnchecked);
  caseSkin.SetChecked(true);  // a change the user makes still reaches the handler
  EXPECT_GT(clics, 0);

  QCheckBox plate;
  int signaux = 0;
  // Qt emits toggled for changes made by code as well, unlike clicked, so a count of zero shows
  // that the signal was really held back.
  QObject::connect(&plate, &QCheckBox::toggled, [&] { ++signaux; });
  ModifierCaseSansEvenement(plate, true);
  EXPECT_TRUE(plate.isChecked());
  EXPECT_EQ(signaux, 0);

  TQLSkinMemo memo;
  int changements = 0;
  QObject::connect(&memo, &QPlainTextEdit::textChanged, [&] { ++changements; });
  // Lines are joined by a newline with none at the end, and the next call replaces the text
  // instead of adding to it.
  RemplirMemoSansEvenement(memo, {"un", "deux"});
  EXPECT_EQ(memo.toPlainText(), "un\ndeux");
  FixerTexteMemoSansEvenement(memo, "trois");
  EXPECT_EQ(memo.toPlainText(), "trois");
  EXPECT_EQ(changements, 0);
}

}  // namespace
}  // namespace vt
