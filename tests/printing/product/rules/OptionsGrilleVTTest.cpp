// The options of the product's grid prints: saved and read back, the order
// of the course elements, and the two warnings.

#include <gtest/gtest.h>

#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "printing/product/rules/OptionsGrilleVT.h"

namespace vt::essai {
namespace {

// Takes the grid options through their properties and checks both what comes back and what is left
// out. The rendering of a course is then tested alone: its defaults, its bit setters, and the
// order of its elements, which is read whole or not at all. The last test replaces the dialogue
// hook to record the two warnings, whose texts are chosen from flags and bits.
TEST(OptionsImprimableEmploi, SavedAndReadBackWithoutStylesWeeksOrMonths) {
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = 3;
  o.OrdonnerParMois = o.CompositionRegroupements = o.GenererEmploisModifies = true;
  o.FiltreCours = 0x182;
  o.CouleurCours = 6;
  o.NbLignesParGrille = 7;
  o.AvecLibelleSemaineEnNumero = true;
  o.Titre.TexteTitre = "<<Nom>>";
  o.Titre.AvecReglette = true;
  // Switched off and given another style at once: the off state must come back, but the style must
  // not, and the reader keeps its default italic.
  o.Rendu().Element(kElementSalle) = {0, kStyleGras};
  o.Rendu().Element(kElementMemo).Actif = 1;
  // Sets bit 0 on top of the default 0x0A, which gives 0x0B after reading.
  o.Rendu().FixerRenduEnseignant(0, true);
  // The two ends are swapped, so the order still holds each of the 13 elements once.
  o.Rendu().Ordre.SetElement(0, 12);
  o.Rendu().Ordre.SetElement(12, 0);
  // The week domain, the numbering and the month are changed only to prove that they are not
  // saved; the reader must still have its own defaults.
  o.FixerDomaine(DomainePlein);
  o.NumerotationCalendaire = true;
  o.Mois[0] = 2;
  TProprietes p;
  o.Sauver(p);
  EXPECT_TRUE(p.Existe("Salle.Rendu"));
  EXPECT_TRUE(p.Existe("OrdreContenu.Elt_12"));

  TOptionsImprimableEmploi lu;
  lu.Charger(p);
  EXPECT_EQ(lu.GrilleAImprimer, 3);
  // Not a saved field of its own: it follows from GrilleAImprimer being 3.
  EXPECT_TRUE(lu.TranchesSemaines());
  EXPECT_TRUE(lu.OrdonnerParMois && lu.CompositionRegroupements && lu.GenererEmploisModifies);
  EXPECT_FALSE(lu.OrdonnerParDomaine);
  EXPECT_EQ(lu.FiltreCours, 0x182);
  EXPECT_EQ(lu.CouleurCours, 6);
  EXPECT_EQ(lu.NbLignesParGrille, 7);
  EXPECT_TRUE(lu.AvecLibelleSemaineEnNumero);
  EXPECT_EQ(lu.Titre.TexteTitre, "<<Nom>>");
  // Tells a title that was read from one that was never stored.
  EXPECT_TRUE(lu.Titre.TexteTitreLu);
  EXPECT_TRUE(lu.Titre.AvecReglette);
  EXPECT_FALSE(lu.Rendu().Actif(kElementSalle));
  EXPECT_TRUE(lu.Rendu().Actif(kElementMemo));
  EXPECT_EQ(lu.Rendu().Rendu(kElementEnseignant), 0x0B);
  EXPECT_EQ(lu.Rendu().Ordre.Element(0), 12);
  EXPECT_EQ(lu.Rendu().Ordre.Element(12), 0);
  // Not part of the saved set: the weeks, the months, the numbering, the styles.
  EXPECT_TRUE(lu.Domaine().EstVide());
  EXPECT_EQ(lu.Mois[0], 0);
  EXPECT_FALSE(lu.NumerotationCalendaire);
  EXPECT_EQ(lu.Rendu().Element(kElementSalle).Style, kStyleItalique);
}

TEST(RenduCoursVT, DefaultsAndSetters) {
  TRenduCoursVT r;
  EXPECT_TRUE(r.Actif(kElementMatiere) && r.Actif(kElementEnseignant) && r.Actif(kElementDiplome) &&
              r.Actif(kElementSalle));
  // One EXPECT_FALSE over an "or", so all three elements must be off.
  EXPECT_FALSE(r.Actif(kElementRegroupement) || r.Actif(kElementSite) || r.Actif(kElementEffectif));
  EXPECT_EQ(r.Element(kElementMatiere).Style, kStyleGras);
  EXPECT_EQ(r.Element(kElementDateSeance).Style, kStyleSouligne);
  EXPECT_EQ(r.Rendu(kElementEnseignant), 0x0A);
  EXPECT_EQ(r.Rendu(kElementSalle), 0x02);
  // An index out of range is ignored and leaves the bits as they were.
  r.FixerRenduSalle(9, true);
  EXPECT_EQ(r.Rendu(kElementSalle), 0x02);
  // Each index is a bit: clearing bit 1 takes 0x02 to 0, then setting bit 2 gives 0x04.
  r.FixerRenduSalle(1, false);
  r.FixerRenduSalle(2, true);
  EXPECT_EQ(r.Rendu(kElementSalle), 0x04);
  for (int i = 0; i < kNombreElementsCours; ++i) EXPECT_EQ(r.Ordre.Element(i), i);
}

TEST(OrdresNodeTreeControlVT, AnOrderOfTheWrongSizeOrWithAHoleIsIgnored) {
  // Builds stored orders that run backwards, so an order that is read puts 12 first, while an
  // ignored one leaves 0 first.
  auto ordre = [](int n, int manquant) {
    TProprietes p;
    for (int i = 0; i < n; ++i)
      if (i != manquant) p.DefinirValeur("OrdreContenu.Elt_" + std::to_string(i), ValeurPropDepuisInteger(12 - i));
    // Fills the gap with an entry of another name, so the count is still 13 and only the missing
    // number can make the order fail.
    if (manquant >= 0) p.DefinirValeur("OrdreContenu.Autre", ValeurPropDepuisInteger(0));
    return p.Cloner();
  };
  struct Cas {
    const char* nom;
    int nombre, manquant;
    bool lu;
  };
  const Cas cas[] = {{"12 entries", 12, -1, false}, {"13 entries, entry 7 missing", 13, 7, false},
                     {"13 entries", 13, -1, true}};
  for (const Cas& c : cas) {
    TRenduCoursVT r;
    // The lambda returns a clone that belongs to its caller; this holder frees it at the end of
    // each turn.
    TPossede<TProprietes> p(ordre(c.nombre, c.manquant));
    r.Charger(*p);
    EXPECT_EQ(r.Ordre.Element(0), c.lu ? 12 : 0) << c.nom;
    EXPECT_EQ(r.Ordre.Element(12), c.lu ? 0 : 12) << c.nom;
  }
}

TEST(MessageGrille, ResetAndIncompatibleOptionsTexts) {
  std::vector<std::pair<std::string, std::string>> montres;
  // The callback captures a local vector by reference, so the former hook has to be put back
  // before the test returns.
  TBoiteDeDialogue ancienne = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string& titre, bool, int32_t, int32_t, int32_t, TObject*, uint32_t,
          uint8_t) {
        montres.emplace_back(texte, titre);
        return 0;
      });
  struct Cas {
    bool emplois, plannings;
    std::string attendu;
  };
  // When both sets of parameters were lost, one joint text is shown instead of two dialogues in a
  // row.
  const Cas cas[] = {{true, true, SupConstImpressionReinitParamsEmplois.Texte()},
                     {true, false, SupImpressionCommunGrilleVTReinitParamsKVD.Texte()},
                     {false, true, SupImpressionCommunGrilleVTReinitParamsPlanning.Texte()},
                     {false, false, ""}};
  for (const Cas& c : cas) {
    montres.clear();
    TOptionsImpressionCommun o;
    o.RemonterExceptions = c.emplois;
    o.ParametresPlanningPerdus = c.plannings;
    TMessageGrille::AvertirReinitialisation(o);
    // The flags are cleared once the user has been told, so the same loss isn't announced again.
    EXPECT_FALSE(o.RemonterExceptions || o.ParametresPlanningPerdus);
    if (c.attendu.empty()) {
      EXPECT_TRUE(montres.empty());
    } else {
      ASSERT_EQ(montres.size(), 1u);
      EXPECT_EQ(montres[0].first, c.attendu);
      EXPECT_EQ(montres[0].second, SupConstAttentionExclamation.Texte());
    }
  }

  montres.clear();
  // Three calls but two messages: 0 shows nothing. 0xFC00 has only bits 10 to 15, which name no
  // option, so the opening text comes alone. 0b101 adds one line for bit 0 and one for bit 2,
  // lowest bit first.
  TMessageGrille::AvertirOptionsIncompatibles(0);
  TMessageGrille::AvertirOptionsIncompatibles(0xFC00);
  TMessageGrille::AvertirOptionsIncompatibles(0b101);
  ASSERT_EQ(montres.size(), 2u);
  EXPECT_EQ(montres[0].first, SupImpressionMsgOptionsIncompatiblesCorps1.Texte() + "\r\n");
  EXPECT_EQ(montres[1].first, SupImpressionMsgOptionsIncompatiblesCorps1.Texte() + "\r\n  - " +
                                  SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine.Texte() + "\r\n  - " +
                                  SupImpressionMsgOptionsIncompatiblesSuspendReglette.Texte());
  EXPECT_EQ(montres[1].second, SupImpressionMsgOptionsIncompatiblesTitre.Texte());
  // Must stay after the last warning of the test, as it ends the recording.
  InstallerBoiteDeDialogue(ancienne);
}

}  // namespace
}  // namespace vt::essai
