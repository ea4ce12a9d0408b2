/*
 * Tests the settings in memory: defaults, the modified flag, limits applied by the setters, and
 * the effects of a week selection on periods and processing weeks. A last test sends two parts of
 * the settings through a stream. The settings are global, so each test first creates a Contexte,
 * which installs working days and resets them, and undoes both when it goes out of scope. Ports
 * are set inside the tests that need them and emptied by the same destructor.
 */
#include "base/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include "foundation/calendar/Dates.h"

namespace vt {
namespace {

const TDateTime LundiParametres = EncoderDate(2024, 9, 2);

// Working days and a first date in the time context, fresh current instances.
struct Contexte {
  // The context is installed before the reset because the default displayed days are taken from
  // the working days. The argument lets a test choose another set of days.
  explicit Contexte(TypeEnsembleJours j = JoursLundiASamedi) : jours(j) {
    TTempsVT::InstallerContexte(&jours, LundiParametres, LundiParametres + 364, 0);
    ReinitialiserParametresUtilisateur();
  }
  // A test's locals are destroyed before its Contexte, since that is declared first. Emptying the
  // ports before the final reset keeps the reset from calling a lambda whose captured locals are
  // gone.
  ~Contexte() {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    PortsParametresUtilisateur() = {};
    ReinitialiserParametresUtilisateur();
  }
  // The installed context points at this member, so it has to live until the destructor removes
  // the context.
  TJoursOuvres jours;
};

TEST(ParametresUtilisateur, Defauts) {
  // Bit n of the mask stands for day n, with Monday as 1. Bits 2 to 6 are set, hence a first day
  // of 2, a last day of 6 and five days shown.
  Contexte c(0b01111100);  // Tuesday to Saturday
  TParametresUtilisateur& p = ParametresUtilisateur();
  EXPECT_FALSE(p.EstModifie());
  EXPECT_EQ(p.PremierJourAffiche(), 2);
  EXPECT_EQ(p.DernierJourAffiche(), 6);
  EXPECT_EQ(p.NombreJoursAffiches(), 5u);
  EXPECT_EQ(p.SemainesSelectionnees().Semaines(), TypeDomaineHebdomadaire::MasqueSemaines);
  EXPECT_EQ(p.PoidsPlacement()[2], -10);
  EXPECT_EQ(p.OptionGenre(3), 1);
  EXPECT_EQ(p.OngletCourant(), "MATIERES");
  EXPECT_EQ(p.TriArchives()[1].premiere, "ColArcCourrierClasse");
  EXPECT_EQ(p.CouleurFondPeriode(), 0xF0F0F0u);
  EXPECT_TRUE(ParametresTraitement().SemainesTraitement.EstVide());
}

// A setter given the current value leaves the flag down, and one given another value raises it.
// The flag does not compare with a saved state, so going back to the old value does not lower it.
TEST(ParametresUtilisateur, RegleDeChangement) {
  Contexte c;
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirPasSansRubrique(true);  // its value
  p.DefinirOngletCourant("MATIERES");
  EXPECT_FALSE(p.EstModifie());
  p.DefinirPasSansRubrique(false);
  EXPECT_TRUE(p.EstModifie());
  p.DefinirPasSansRubrique(true);  // the old value back: still changed
  EXPECT_TRUE(p.EstModifie());
  p.MarquerModifie(false);
  EXPECT_FALSE(p.EstModifie());
  // These writers always raise the flag.
  p.DefinirEtatsDemandesAffiches(15);
  EXPECT_TRUE(p.EstModifie());
  p.MarquerModifie(false);
  p.DefinirOptionGenre(0, 2);
  EXPECT_TRUE(p.EstModifie());
  p.MarquerModifie(false);
  // The list states are changed directly, without a setter. EstModifie therefore also looks at
  // their own change field, and MarquerModifie(false) clears both.
  p.EtatListes().change = 1;
  EXPECT_TRUE(p.EstModifie());
  p.MarquerModifie(false);
  EXPECT_EQ(p.EtatListes().change, 0);
}

TEST(ParametresUtilisateur, EcrivainsAvecLeurRegle) {
  Contexte c;
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirPremierJourAffiche(7);  // Sunday is not worked
  EXPECT_EQ(p.PremierJourAffiche(), 1);
  p.DefinirDernierJourAffiche(7);
  EXPECT_EQ(p.DernierJourAffiche(), 6);
  // Six days are worked from Monday to Saturday, so 9 is cut to 6.
  p.DefinirNombreJoursAffiches(9);
  EXPECT_EQ(p.NombreJoursAffiches(), 6u);
  // The first byte keeps its four bits, while the second keeps just the two low ones: 0b1011
  // becomes 0b0011.
  p.DefinirOptionsCreationComposant({0b1111, 0b1011});
  EXPECT_EQ(p.OptionsCreationComposant()[0], 0b1111);
  EXPECT_EQ(p.OptionsCreationComposant()[1], 0b0011);
  p.DefinirPoidsPlacement(9, 1);  // no such weight
  p.DefinirPoidsPlacement(0, 11);
  EXPECT_EQ(p.PoidsPlacement()[0], 11);
  // The options are unpacked from the lowest byte up: 0x01 goes to option 0 and 0x04 to option 3.
  p.DefinirOptionsGenre(0x04030201);
  EXPECT_EQ(p.OptionGenre(0), 1);
  EXPECT_EQ(p.OptionGenre(3), 4);
  p.DefinirOngletCourant(std::string(300, 'x'));
  EXPECT_EQ(p.OngletCourant().size(), 255u);
  p.DefinirPremierJourAffiche(2);
  p.DefinirDernierJourAffiche(4);
  // First day 2 and last day 4 give bits 2, 3 and 4, both ends included.
  EXPECT_EQ(p.JoursAffiches(), 0b00011100);
}

TEST(ParametresUtilisateur, SelectionDesSemaines) {
  Contexte c;
  TParametresUtilisateur& p = ParametresUtilisateur();
  ParametresTraitement().SemainesTraitement = TypeDomaineHebdomadaire::Plage(5, 15);
  TypePeriodes periodes{};
  periodes[0] = {LundiParametres + 1, LundiParametres + 4};  // a Tuesday and a Friday
  p.DefinirDatesPeriodes(periodes);
  // Lowers the flag after the preparation, so that the next check depends on the week selection
  // alone.
  p.MarquerModifie(false);

  // A period keeps its weekdays and moves to the first and last selected weeks. Week n begins 7 *
  // (n - 1) days after the first Monday, so week 10 is at + 63 and week 20 at + 133. The
  // processing weeks are cut to what they share with the selection: 5 to 15 and 10 to 20 leave 10
  // to 15.
  p.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(10, 20));
  EXPECT_TRUE(p.EstModifie());
  EXPECT_DOUBLE_EQ(p.DatesPeriodes()[0].debut, LundiParametres + 1 + 7 * 9);   // Tuesday of week 10
  EXPECT_DOUBLE_EQ(p.DatesPeriodes()[0].fin, LundiParametres + 4 + 7 * 19);    // Friday of week 20
  EXPECT_DOUBLE_EQ(p.DatesPeriodes()[1].debut, LundiParametres + 7 * 9);       // a date 0: the first working day
  EXPECT_DOUBLE_EQ(p.DatesPeriodes()[1].fin, LundiParametres + 5 + 7 * 19);    // the last working day
  EXPECT_EQ(ParametresTraitement().SemainesTraitement.Semaines(), TypeDomaineHebdomadaire::Plage(10, 15).Semaines());

  p.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(1ull << 53));  // beyond week 52: empty
  EXPECT_TRUE(p.SemainesSelectionnees().EstVide());
  // An empty selection has no week to place dates in, so display and archive periods go back to
  // their zero value.
  for (const TypePeriode& periode : p.DatesPeriodes()) EXPECT_EQ(periode, TypePeriode{});
  for (const TypePeriode& periode : p.PeriodesArchives()) EXPECT_EQ(periode, TypePeriode{});
  EXPECT_TRUE(ParametresTraitement().SemainesTraitement.EstVide());
}

TEST(ParametresUtilisateur, DomaineDeTraitement) {
  Contexte c;
  PortsParametresUtilisateur().SemainesVerrouillees = [] { return TypeDomaineHebdomadaire::Plage(1, 3); };
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(2, 6));
  TParametresTraitement& t = ParametresTraitement();
  // No processing weeks are set, so the selection 2 to 6 is used even with true; removing the
  // locked weeks 1 to 3 leaves 4 to 6.
  EXPECT_EQ(t.DomaineTraitement(true).Semaines(), TypeDomaineHebdomadaire::Plage(4, 6).Semaines());
  t.SemainesTraitement = TypeDomaineHebdomadaire::Plage(3, 4);
  // With true, the processing weeks 3 to 4 now replace the selection, and the lock leaves week 4.
  // With false they are ignored and the result is 4 to 6 again.
  EXPECT_EQ(t.DomaineTraitement(true).Semaines(), TypeDomaineHebdomadaire::Plage(4, 4).Semaines());
  EXPECT_EQ(t.DomaineTraitement(false).Semaines(), TypeDomaineHebdomadaire::Plage(4, 6).Semaines());
}

TEST(ParametresUtilisateur, SitesEtCouleurs) {
  Contexte c;
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirCouleurCours(2);
  // The stored 2 is reported as 0 while no port says that sites are in use, and shows again once
  // the port answers true.
  EXPECT_EQ(p.AffichageSites(), 0);
  bool avecSites = true;
  PortsParametresUtilisateur().AvecSites = [&] { return avecSites; };
  EXPECT_EQ(p.AffichageSites(), 2);
  std::string jeu1 = "Classique";
  // Stands in for the layer that owns the colour sets: it accepts set 1 with one name, and a
  // refusal leaves jeu1 as it was.
  PortsParametresUtilisateur().ChoisirJeuCouleurs = [&](int32_t jeu, const std::string& nom) {
    if (jeu != 1 || nom != "Pastel") return false;
    jeu1 = nom;
    return true;
  };
  p.JeuCouleurs(1, "Inconnu");
  EXPECT_EQ(jeu1, "Classique");
  p.JeuCouleurs(1, "Pastel");
  EXPECT_EQ(jeu1, "Pastel");
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(ParametresUtilisateur, ArbresEtEtatDesListesDansUnFlux) {
  Contexte c;
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.ProprietesAffichages().DefinirValeur("Onglet.Affichage", ValeurPropDepuisInteger(3));
  p.EtatListes().affiches[CR_Salles][GA_Grille] = (1u << PAI_Code) | (1u << PAI_GroupeSalle);
  p.EtatListes().affiches[CR_Matieres][GA_Liste] = 1u << PAI_Couleur;
  TMemoryStream flux;
  // The two parts follow each other in one stream with no rewind between them, so they must be
  // read back in this order.
  p.EcrireProprietesAffichages(flux);
  p.EcrireEtatListes(flux);

  // The reset removes the values set above, so those checked below come from the stream. The
  // reference is taken again because the reset renews the current instance.
  ReinitialiserParametresUtilisateur();
  TParametresUtilisateur& relu = ParametresUtilisateur();
  flux.SetPosition(0);
  ASSERT_TRUE(relu.LireProprietesAffichages(flux));
  EXPECT_EQ(relu.ProprietesAffichages().LireInteger("Onglet.Affichage", 0), 3);
  ASSERT_TRUE(relu.LireEtatListes(flux));
  EXPECT_EQ(relu.EtatListes().affiches[CR_Salles][GA_Grille], (1u << PAI_Code) | (1u << PAI_GroupeSalle));
  EXPECT_EQ(relu.EtatListes().affiches[CR_Matieres][GA_Liste], 1u);
  EXPECT_EQ(relu.EtatListes().affiches[CR_Salles][GA_Liste], 0u);

  // A damaged block resets the states.
  TMemoryStream abime(std::string("TLVtlv\xff\xff\xff\x7f", 10));
  EXPECT_FALSE(relu.LireEtatListes(abime));
  EXPECT_EQ(relu.EtatListes().affiches[CR_Salles][GA_Grille], 0u);
}

}  // namespace
}  // namespace vt
