// The establishment pages' rules: hour labels' ripple and reset, the
// holidays calendar, dragged bars, breaks, the sites page's breaks, the
// delay dialog's placement, the backup's next time, journal names, the
// address lines and the logo's bars.

#include <gtest/gtest.h>

#include "screens/settings/rules/ReglesEtablissement.h"

namespace vt {
namespace {

std::vector<TLibellesPlace> Jour(std::initializer_list<const char*> debuts) {
  std::vector<TLibellesPlace> v;
  for (const char* d : debuts) v.push_back({d, d});
  return v;
}

std::vector<std::string> Debuts(const std::vector<TLibellesPlace>& v) {
  std::vector<std::string> d;
  for (const auto& l : v) d.push_back(l.debut);
  return d;
}

TEST(ReglesEtablissement, RippleMovesTheFollowingLabelsWithTheirFiller) {
  struct Cas {
    std::vector<TLibellesPlace> jour;
    uint32_t place;
    std::string texte;
    bool repartir;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {Jour({"08h00", "08h30", "09h00"}), 0, "08h15", true, {"08h15", "08h45", "09h15"}},
      {Jour({"08h00", "08h30", "09h00"}), 0, "08h15", false, {"08h15", "08h30", "09h00"}},
      // An earlier time with a blank filler.
      {Jour({" 9h00", " 9h30", "10h00"}), 0, "8h00", true, {" 8h00", " 8h30", " 9h00"}},
      // The same time, another filler: the labels are written again.
      {Jour({" 8h00", " 8h30", " 9h00"}), 0, "08h00", true, {"08h00", "08h30", "09h00"}},
      // Nothing changes when time and filler are the same.
      {Jour({"08h00", "08h30"}), 0, "08h00", true, {"08h00", "08h30"}},
      // Midnight wraps; a text that does not begin with "0" fills with a blank.
      {Jour({"09h00", "23h45"}), 0, "09h30", true, {"09h30", "00h15"}},
      {Jour({"23h00", "23h45"}), 0, "23h30", true, {"23h30", " 0h15"}},
      // Labels that are not valid are cleared; a later place only moves what follows.
      {Jour({"08h00", "09h00", "", "xx"}), 1, "09h30", true, {"08h00", "09h30", "", ""}},
      // An empty old or new text replaces the label alone.
      {Jour({"", "09h00"}), 0, "08h00", true, {"08h00", "09h00"}},
      {Jour({"08h00", "09h00"}), 0, "", true, {"", "09h00"}},
  };
  for (const Cas& c : cas) {
    std::vector<TLibellesPlace> v = c.jour;
    AppliquerLibelle(v, c.place, true, c.texte, c.repartir);
    EXPECT_EQ(Debuts(v), c.attendus) << c.texte;
  }
  // An end moves only where the start is valid.
  std::vector<TLibellesPlace> v = {{"08h00", "08h30"}, {"", "09h00"}, {"09h00", "09h30"}};
  AppliquerLibelle(v, 0, false, "08h45", true);
  EXPECT_EQ(v[0].fin, "08h45");
  EXPECT_EQ(v[1].fin, "");
  EXPECT_EQ(v[2].fin, "09h45");
}

TEST(ReglesEtablissement, ResetStartsAtEightOrEarlierForLongDays) {
  struct Cas {
    uint32_t places, parHeure;
    TLibellesPlace premiere, derniere;
  };
  const Cas cas[] = {{20, 2, {"08h00", "08h30"}, {"17h30", "18h00"}},
                     {48, 2, {"00h00", "00h30"}, {"23h30", "00h00"}},
                     {36, 2, {"06h00", "06h30"}, {"23h30", "00h00"}},
                     {10, 1, {"08h00", "09h00"}, {"17h00", "18h00"}},
                     {40, 4, {"08h00", "08h15"}, {"17h45", "18h00"}}};
  for (const Cas& c : cas) {
    const auto v = LibellesReinitialises(c.places, c.parHeure);
    ASSERT_EQ(v.size(), c.places);
    EXPECT_EQ(v.front(), c.premiere) << c.places;
    EXPECT_EQ(v.back(), c.derniere) << c.places;
  }
}

TEST(ReglesEtablissement, TypedLabels) {
  struct Cas {
    const char* saisi;
    bool valide;
    const char* libelle;
  };
  const Cas cas[] = {{"08:30", true, "08h30"}, {"8:00", true, "8h00"},   {" 9h15 ", true, "9h15"},
                     {"  h  ", true, ""},      {"", true, ""},           {"24h00", false, ""},
                     {"08h60", false, ""},     {"0830", false, ""},      {"ab:cd", false, ""}};
  for (const Cas& c : cas) {
    std::string l = "inchange";
    EXPECT_EQ(LibelleSaisiValide(c.saisi, l), c.valide) << c.saisi;
    if (c.valide) {
      EXPECT_EQ(l, c.libelle) << c.saisi;
    }
  }
}

TEST(ReglesEtablissement, MonthTabsAndTheirFirstCells) {
  const TDateTime f = EncoderDate(2026, 9, 7);
  const std::vector<int32_t> mois = MoisDesOnglets(f);
  EXPECT_EQ(mois, (std::vector<int32_t>{9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(MoisDesOnglets(EncoderDate(2029, 1, 1)).size(), 12u);
  EXPECT_EQ(PremiereCaseOnglet(f, 0), EncoderDate(2026, 8, 31));
  EXPECT_EQ(PremiereCaseOnglet(f, 4), EncoderDate(2026, 12, 28));  // 1 January 2027 is a Friday
  EXPECT_EQ(PremiereCaseOnglet(f, 12), EncoderDate(2027, 8, 30));
  struct Cas {
    TDateTime aujourdhui;
    int32_t onglet;
  };
  const Cas cas[] = {{EncoderDate(2026, 6, 1), 0},
                     {EncoderDate(2026, 10, 3), 1},
                     {EncoderDate(2027, 1, 15), 4},
                     {EncoderDate(2027, 12, 1), 12},
                     {EncoderDate(2025, 11, 1), 0}};
  for (const Cas& c : cas) EXPECT_EQ(OngletDuJour(f, c.aujourdhui), c.onglet) << c.aujourdhui;
  EXPECT_EQ(OngletDeLaDate(f, EncoderDate(2027, 2, 10)), 5);
  EXPECT_EQ(OngletDeLaDate(f, EncoderDate(2027, 9, 1)), 12);
}

TEST(ReglesEtablissement, PaintedRectanglesGiveOnePeriodPerRowWithinTheYear) {
  const TDateTime f = EncoderDate(2026, 9, 7), c = EncoderDate(2026, 8, 31);
  EXPECT_EQ(PeriodesDuRectangle(c, f, 3, 2, 1, 1),
            (std::vector<TPeriode>{{EncoderDate(2026, 9, 8), EncoderDate(2026, 9, 10)},
                                   {EncoderDate(2026, 9, 15), EncoderDate(2026, 9, 17)}}));
  // The row before the first Monday is out of the year.
  EXPECT_EQ(PeriodesDuRectangle(c, f, 0, 0, 2, 1),
            (std::vector<TPeriode>{{EncoderDate(2026, 9, 7), EncoderDate(2026, 9, 9)}}));
  EXPECT_FALSE(DateDansAnnee(f, f - 1));
  EXPECT_TRUE(DateDansAnnee(f, f + 363));
  EXPECT_FALSE(DateDansAnnee(f, f + 364));
  // A rectangle that passes the year's end is cut at its last day.
  const TDateTime fin = PremiereCaseOnglet(f, 12);
  const auto v = PeriodesDuRectangle(fin, f, 0, 0, 6, 5);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.back().fin, f + 363);
}

TEST(ReglesEtablissement, FirstMondayAndWhatItLoses) {
  struct Cas {
    TDateTime saisie, lundi;
  };
  const Cas cas[] = {{EncoderDate(2026, 9, 7), EncoderDate(2026, 9, 7)},
                     {EncoderDate(2026, 9, 10), EncoderDate(2026, 9, 7)},
                     {EncoderDate(2026, 9, 11), EncoderDate(2026, 9, 14)},
                     {EncoderDate(2026, 9, 13), EncoderDate(2026, 9, 14)}};
  for (const Cas& c : cas) EXPECT_EQ(LundiLePlusProche(c.saisie), c.lundi) << c.saisie;

  const TDateTime f = EncoderDate(2026, 9, 7), n = f + 7;
  struct Perte {
    TDateTime debut, fin;
    bool perdue;
  };
  const Perte pertes[] = {{f, f + 1, true},          {f + 3, f + 8, true},           {f + 13, f + 14, false},
                          {n + 363, n + 363, false}, {n + 364, n + 364, true},       {n + 360, n + 370, true}};
  for (const Perte& p : pertes) EXPECT_EQ(PeriodePerdue({p.debut, p.fin}, n), p.perdue) << p.debut - f;
  EXPECT_EQ(JoursPerdus(f, n), (TPeriode{f, n}));
  EXPECT_EQ(JoursPerdus(f, f - 7), (TPeriode{f - 7 + 364, f + 363}));
}

TEST(ReglesEtablissement, DraggedBarsStayWithinTheirLimits) {
  // Rows of 20 pixels, 10 rows.
  EXPECT_EQ(LigneGlissee(95, 20, 200, 0, 10), 5);
  EXPECT_EQ(LigneGlissee(-50, 20, 200, 0, 10), 0);
  EXPECT_EQ(LigneGlissee(500, 20, 200, 0, 10), 10);
  EXPECT_EQ(LigneGlissee(95, 20, 200, 2, 10), 3);
  // Lunch from 8 to 11: the start stops one row above the end, and back.
  EXPECT_EQ(BornerBarreDemiPension(11, true, 8, 11), 10);
  EXPECT_EQ(BornerBarreDemiPension(5, true, 8, 11), 5);
  EXPECT_EQ(BornerBarreDemiPension(7, false, 8, 11), 9);
  EXPECT_EQ(DureeDemiPensionBornee(0, 8, 11), 1u);
  EXPECT_EQ(DureeDemiPensionBornee(5, 8, 11), 3u);
  EXPECT_EQ(DureeDemiPensionBornee(2, 8, 11), 2u);
}

TEST(ReglesEtablissement, BreaksKeepTheirOrderAndTheirOwnPlaces) {
  TEtatPauses e;
  // A day of 20 places offers 21 boundaries, less the other active breaks'.
  EXPECT_EQ(BornesPause(e, 1, 20).size(), 21u);
  e.actives[0] = true;
  e.places[0] = 4;
  e.actives[1] = true;
  e.places[1] = 7;
  e.places[2] = 9;  // break 3 off: its place is free
  const auto b2 = BornesPause(e, 2, 20);
  EXPECT_EQ(b2.size(), 20u);
  EXPECT_EQ(std::count(b2.begin(), b2.end(), 4u), 0);
  EXPECT_EQ(std::count(b2.begin(), b2.end(), 7u), 1);
  EXPECT_FALSE(PauseDecochable(e, 1));  // break 2 is on
  EXPECT_TRUE(PauseDecochable(e, 2));
  EXPECT_TRUE(PauseSuivanteActivable(e, 2, 20));
  EXPECT_FALSE(PauseSuivanteActivable(e, 3, 20));  // break 3 is off
  TEtatPauses court;
  court.actives[0] = true;
  EXPECT_FALSE(PauseSuivanteActivable(court, 1, 0));  // one boundary only
  // Dropping break 2 on active break 1's row leaves it where it was.
  EXPECT_FALSE(PauseDeposable(e, 2, 4));
  EXPECT_FALSE(PauseDeposable(e, 2, 7));
  EXPECT_TRUE(PauseDeposable(e, 2, 9));
}

TEST(ReglesEtablissement, SiteBreaksPushTheLaterOnes) {
  TPausesSites p;
  p.actives[0] = p.actives[1] = p.actives[2] = true;
  p.places[0] = 2;
  p.places[1] = 5;
  p.places[2] = 6;
  EXPECT_EQ(PlacesPauseSite(p, 0, 10), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(PlacesPauseSite(p, 1, 10), (std::vector<uint32_t>{3, 4, 5}));
  EXPECT_EQ(PlacesPauseSite(p, 2, 10), (std::vector<uint32_t>{6, 7, 8, 9}));
  ChoisirPauseSite(p, 0, 4);  // place 5: break 2 goes to 6, break 3 to 7
  EXPECT_EQ(p.places[0], 5u);
  EXPECT_EQ(p.places[1], 6u);
  EXPECT_EQ(p.places[2], 7u);
  ChoisirPauseSite(p, 2, 1);
  EXPECT_EQ(p.places[2], 8u);
  EXPECT_FALSE(PauseSiteBasculable(p, 0, false));
  EXPECT_FALSE(PauseSiteBasculable(p, 1, false));  // break 3 is on
  p.actives[1] = false;
  p.actives[2] = false;
  EXPECT_FALSE(PauseSiteBasculable(p, 2, true));  // break 2 is off
  EXPECT_TRUE(PauseSiteBasculable(p, 1, true));
  EXPECT_EQ(MaximumChangementsSites(20), 3u);
  EXPECT_EQ(MaximumChangementsSites(3), 2u);
}

TEST(ReglesEtablissement, DelayDialogStaysInTheMainWindow) {
  const TRectangle principale{0, 0, 1000, 700};
  struct Cas {
    TRectangle r;
    std::pair<int32_t, int32_t> attendu;
  };
  const Cas cas[] = {{{100, 100, 300, 200}, {400, 88}},
                     // No room on the right: on the left of the rectangle.
                     {{600, 100, 300, 200}, {400, 88}},
                     // No room on either side: 50 pixels right of the window's left.
                     {{100, 100, 850, 200}, {50, 88}},
                     // Too low: a third of the window's height under its top.
                     {{100, 600, 300, 50}, {400, 233}}};
  for (const Cas& c : cas) EXPECT_EQ(PlacerDialogueDelai(c.r, 200, 150, principale), c.attendu) << c.r.gauche;
}

TEST(ReglesEtablissement, NextBackupComesCloserOnlyForAShorterFrequency) {
  const TDateTime maintenant = EncoderDate(2026, 12, 10) + 0.5;
  const TDateTime dans20h = maintenant + 20.0 / 24;
  const TDateTime six = IntervalleSauvegarde(3, false);
  EXPECT_DOUBLE_EQ(six, 6.0 / 24);
  EXPECT_DOUBLE_EQ(ProchaineSauvegardeApresFrequence(dans20h, maintenant, six), maintenant + six);
  EXPECT_DOUBLE_EQ(ProchaineSauvegardeApresFrequence(dans20h, maintenant, IntervalleSauvegarde(5, false)), dans20h);
  EXPECT_DOUBLE_EQ(IntervalleSauvegarde(9, false), 1.0 / 24);  // an unknown index: one hour
  EXPECT_DOUBLE_EQ(IntervalleSauvegarde(1, true), 2.0 / (24 * 60));
}

TEST(ReglesEtablissement, JournalNamesAndPasswordLength) {
  EXPECT_EQ(CheminJournal("/plannings/Lycee.vlt", EncoderDate(2026, 12, 10)), "/plannings/Journal_Lycee/26-12-10.Txt");
  EXPECT_EQ(RepertoireJournal("/plannings/Essai"), "/plannings/Journal_");
  EXPECT_EQ(NomBaseSansExtension("a.b.vlt"), "a");
  EXPECT_EQ(NomFichierJournal(EncoderDate(2031, 1, 2)), "31-01-02.Txt");
  for (auto [stockee, affichee] : {std::pair{0u, 12u}, {8u, 8u}, {10u, 10u}, {12u, 12u}, {9u, 12u}})
    EXPECT_EQ(LongueurMotDePasseAffichee(stockee), affichee);
}

TEST(ReglesEtablissement, AddressLinesKeepEachOtherWhole) {
  const std::string ligne2(100, 'b');
  const std::string adresse = AdresseAvecLigne2(AdresseAvecLigne1("", "1 rue Haute"), ligne2);
  EXPECT_EQ(adresse.size(), 140u);
  EXPECT_EQ(adresse.substr(0, 40), "1 rue Haute" + std::string(29, ' '));
  EXPECT_EQ(Ligne1Adresse(adresse), "1 rue Haute");
  EXPECT_EQ(Ligne2Adresse(adresse), ligne2);
  // Saving line 1 keeps the whole of line 2.
  EXPECT_EQ(Ligne2Adresse(AdresseAvecLigne1(adresse, "2 rue Basse")), ligne2);
  // Characters, not bytes: an accented line 1 still ends at character 40.
  const std::string accent = AdresseAvecLigne2(AdresseAvecLigne1("", "é"), "suite");
  EXPECT_EQ(Ligne2Adresse(accent), "suite");
  EXPECT_EQ(Ligne1Adresse(accent), "é");
}

TEST(ReglesEtablissement, LogoBarsFollowItsAspect) {
  EXPECT_EQ(BornesLogo(2.0, true), (TBornesLogo{28, 168, 14, 84}));
  EXPECT_EQ(BornesLogo(4.0, true), (TBornesLogo{28, 252, 7, 63}));
  EXPECT_EQ(BornesLogo(2.0, false), (TBornesLogo{28, 252, 28, 84}));
  EXPECT_EQ(BornesLogo(0.0, true), (TBornesLogo{28, 84, 28, 84}));  // an empty logo counts as square
}

}  // namespace
}  // namespace vt
