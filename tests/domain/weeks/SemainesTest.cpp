// The week editor's rules apart from any window: selection gestures, marks,
// months, layouts, markers, shortcuts and menus.

#include <gtest/gtest.h>

#include "domain/weeks/CouleursSemaines.h"
#include "domain/weeks/GeometrieSemaines.h"
#include "domain/weeks/RaccourcisSemaines.h"
#include "domain/weeks/SelectionSemaines.h"
#include "foundation/calendar/Domaine.h"
#include "tests/domain/SemainesEssai.h"

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;

using essai::Semaines;

// One gesture: a mouse down on `de` with keys, dragged to `a`, released there.
struct Geste {
  // Both weeks are included, and equal values make a plain click. The same keys are held from the
  // press to the release.
  int de, a;
  uint8_t touches;
};
// The starting set, the weeks that answer the mouse, the gestures in order and the set expected
// after the last one. The gestures of a case share one selection object.
struct CasSelection {
  const char* nom;
  TypeModeEditionCustomDomaine mode;
  D depart;
  D actif;
  std::vector<Geste> gestes;
  D attendu;
};

TEST(SelectionSemaines, ModesDepartsEtGestes) {
  const D tout = DomainePlein;
  // In a free set the state of the pressed week decides between adding and removing; in list mode
  // a plain gesture replaces the set. For example, Ctrl from 3 to 8 over 1 to 5 starts on a chosen
  // week, so it removes the range and leaves 1 and 2.
  const std::vector<CasSelection> cas = {
      {"click on the only chosen week clears it", meDomaine, Semaines({3}), tout, {{3, 3, 0}}, {}},
      {"drag from a free week adds the range", meDomaine, Semaines({3}), tout, {{5, 8, 0}}, Semaines({3, 5, 6, 7, 8})},
      {"drag from a chosen week removes the range", meDomaine, D::Plage(1, 10), tout, {{4, 6, 0}},
       Semaines({1, 2, 3, 7, 8, 9, 10})},
      {"drag backwards", meDomaine, {}, tout, {{9, 7, 0}}, Semaines({7, 8, 9})},
      {"inert weeks keep their state", meDomaine, Semaines({6}), Semaines({4, 5, 7, 8}), {{4, 8, 0}},
       Semaines({4, 5, 6, 7, 8})},
      {"inert weeks stay unchosen", meDomaine, {}, Semaines({4, 5, 7, 8}), {{4, 8, 0}}, Semaines({4, 5, 7, 8})},
      {"a click on an inert week starts nothing", meDomaine, Semaines({2}), Semaines({4}), {{3, 5, 0}}, Semaines({2})},
      {"list click then Shift-click", meDomaineCommeListe, Semaines({20}), tout,
       {{4, 4, 0}, {9, 9, ModificateurShift}}, D::Plage(4, 9)},
      {"list: a second Shift-click runs from the first click", meDomaineCommeListe, {}, tout,
       {{4, 4, 0}, {9, 9, ModificateurShift}, {6, 6, ModificateurShift}}, D::Plage(4, 6)},
      {"list: a plain drag replaces the set", meDomaineCommeListe, Semaines({1, 30}), tout, {{5, 7, 0}},
       D::Plage(5, 7)},
      {"list: Ctrl toggles a range", meDomaineCommeListe, D::Plage(1, 5), tout, {{3, 8, ModificateurCtrl}},
       Semaines({1, 2})},
      {"list: Ctrl adds a range", meDomaineCommeListe, Semaines({1}), tout, {{3, 4, ModificateurCtrl}},
       Semaines({1, 3, 4})},
      {"Shift in a free set keeps toggling from the anchor", meDomaine, {}, tout,
       {{4, 4, 0}, {8, 8, ModificateurShift}}, D::Plage(4, 8)},
      {"one week only", meUneSeuleSemaine, Semaines({2, 9}), tout, {{4, 12, 0}}, Semaines({12})},
      {"periods take no clicks", mePeriode, Semaines({2}), tout, {{4, 8, 0}}, Semaines({2})},
      {"months take no clicks on the row", meMois, Semaines({2}), tout, {{4, 8, 0}}, Semaines({2})},
  };
  for (const auto& c : cas) {
    // A new object for each case, since it keeps the anchor between gestures. Clicking 4, then
    // Shift-clicking 9 and 6, gives 4 to 6 because the anchor stays on 4.
    TSelectionSemaines sel;
    // The gestures change this copy in place, and the table keeps its starting set.
    D domaine = c.depart;
    for (const auto& g : c.gestes) {
      sel.Appuyer(g.de, g.touches, c.mode, domaine, c.actif);
      // The pointer passes through each week in turn, forwards or backwards. For a click the loop
      // does not run, which leaves a press and a release.
      for (int s = g.de; s != g.a;) {
        s += g.a > g.de ? 1 : -1;
        sel.Deplacer(s, g.touches, c.mode, domaine, c.actif);
      }
      sel.Relacher(g.a, g.touches, c.mode, domaine, c.actif);
    }
    EXPECT_EQ(DomaineEnTexte(domaine), DomaineEnTexte(c.attendu)) << c.nom;
  }
}

TEST(SelectionSemaines, CellulesSousLePointeur) {
  TCellulesSemaines c{52, 14};
  // 730 pixels over 52 cells give 14 whole pixels, and a width of zero gives cells of zero.
  EXPECT_EQ(TCellulesSemaines::LargeurCellule(730, 52), 14);
  EXPECT_EQ(TCellulesSemaines::LargeurCellule(0, 52), 0);
  // A pointer beyond either end is held to the first or last week, so a drag that leaves the row
  // still gives a valid week.
  EXPECT_EQ(c.CelluleDeX(-30), 1);
  // Pixel 13 is the last of the first cell and pixel 14 opens the second.
  EXPECT_EQ(c.CelluleDeX(13), 1);
  EXPECT_EQ(c.CelluleDeX(14), 2);
  EXPECT_EQ(c.CelluleDeX(5000), 52);
  // Two cells of 14 pixels after a one-pixel border: 1 + 28. A week of 99 is held to 52 before the
  // same calculation.
  EXPECT_EQ(c.GaucheCellule(3), 29);
  EXPECT_EQ(c.GaucheCellule(99), 1 + 51 * 14);
  // The zone includes its limits: x from 1 to 729 and y from 0 to 20.
  EXPECT_TRUE(c.DansZone(1, 0, 20));
  EXPECT_TRUE(c.DansZone(52 * 14 + 1, 20, 20));
  EXPECT_FALSE(c.DansZone(52 * 14 + 2, 5, 20));
  EXPECT_FALSE(c.DansZone(0, 5, 20));
}

TEST(SelectionSemaines, MarquesEtNumeros) {
  // The sets overlap on purpose, to show which mark wins: week 2 is a holiday, crossed and
  // numbered, week 3 a holiday with a soft cross, week 5 soft-crossed and numbered.
  TMarquesSemaines m;
  m.ferie = Semaines({1, 2, 3, 4});
  m.croix = Semaines({2});
  m.croixSouple = Semaines({3, 5});
  m.marqueS = Semaines({6});
  m.numerote = Semaines({2, 5, 9});
  EXPECT_EQ(MarqueSemaine(1, m), TypeMarqueSemaine::Ferie);
  EXPECT_EQ(MarqueSemaine(2, m), TypeMarqueSemaine::Croix);  // the cross wins over the holiday
  EXPECT_EQ(MarqueSemaine(3, m), TypeMarqueSemaine::Ferie);
  EXPECT_EQ(MarqueSemaine(5, m), TypeMarqueSemaine::CroixSouple);
  EXPECT_EQ(MarqueSemaine(6, m), TypeMarqueSemaine::MarqueS);
  EXPECT_EQ(MarqueSemaine(9, m), TypeMarqueSemaine::Numero);
  EXPECT_EQ(MarqueSemaine(10, m), TypeMarqueSemaine::Aucune);
  // This reverses the order of holiday and soft cross, so week 3 changes its mark.
  m.feriesSurCroixSouples = false;
  EXPECT_EQ(MarqueSemaine(3, m), TypeMarqueSemaine::CroixSouple);
  // The number is the week's place in the set: 9 comes third in 2, 5, 9.
  EXPECT_EQ(RangDansDomaine(9, m.numerote), 3);
  // Either flag alone cuts the label to its last digit.
  EXPECT_EQ(RaccourcirLibelle("12", true, false), "2");
  EXPECT_EQ(RaccourcirLibelle("12", false, true), "2");
  EXPECT_EQ(RaccourcirLibelle("12", false, false), "12");
}

TEST(SelectionSemaines, MoisALEchelleEtSelectionDeMois) {
  // Monday 1 September 2025, 52 weeks of 14 pixels from x = 0.
  const TDateTime premier = EncoderDate(2025, 9, 1);
  const TGeometrieMois g = TGeometrieMois::Calculer(premier, 52, 14, 0);
  // 52 weeks are 364 days, and the last one is 363 days after the first.
  EXPECT_EQ(g.dateFin - g.premierJour, 363);
  // Pixels per day, times 1000 to keep precision in whole numbers: 728 pixels over 363 days.
  EXPECT_EQ(g.echelle, MulDiv(728, 1000, 363));
  EXPECT_EQ(g.origineX, 0);
  // The last day falls at the end of August 2026, so September to August makes twelve months.
  EXPECT_EQ(g.NombreMois(), 12);
  EXPECT_EQ(g.MoisDeX(5), 1);
  EXPECT_EQ(g.MoisDeX(g.DroiteMois(1) + 2), 2);
  // Neighbouring months share their border, with no gap between them.
  EXPECT_EQ(g.GaucheMois(2), g.DroiteMois(1));
  EXPECT_EQ(g.MoisDeX(727), 12);

  // A month drag chooses months, never weeks; Shift extends from the anchor.
  TSelectionMois sel;
  // Bit n stands for month n, so months 2 to 4 are bits 2 to 4.
  TypeEnsembleMois mois = 0;
  EXPECT_TRUE(sel.Appuyer(2, 0, true, mois));
  sel.Deplacer(3, mois);
  sel.Relacher(4, mois);
  EXPECT_EQ(mois, (1 << 2) | (1 << 3) | (1 << 4));
  // The anchor is still month 2 from the first gesture, so Shift on 6 gives months 2 to 6.
  sel.Appuyer(6, ModificateurShift, true, mois);
  sel.Relacher(6, mois);
  EXPECT_EQ(mois, 0b1111100);
  TSelectionMois inerte;
  TypeEnsembleMois aucun = 0;
  // With its third argument false, the press is refused and the set stays as it was.
  EXPECT_FALSE(inerte.Appuyer(2, 0, false, aucun));
  EXPECT_EQ(aucun, 0);
}

// A default place among the expected ones means that this part is not laid out for the case.
struct CasEditeur {
  const char* nom;
  TEntreeDispositionEditeur e;
  int gauche;
  TPlace rangee, valeur, bouton;
};

TEST(GeometrieSemaines, DispositionDeLEditeur) {
  // The other entries are copies of this one or of the button entry with a few fields changed, so
  // each case shows the effect of those fields.
  TEntreeDispositionEditeur nu;
  nu.largeur = 980;
  nu.hauteur = 40;
  TEntreeDispositionEditeur valeur = nu;
  valeur.editionValeur = true;
  valeur.leftDomaine = 20;
  TEntreeDispositionEditeur bouton = nu;
  bouton.libelle = true;
  // The places fill the width of 980. After a left part of 122, a wide button gives 122 + 730 +
  // 128 and a narrow one 122 + 782 + 76.
  bouton.bouton = bouton.boutonLarge = true;
  TEntreeDispositionEditeur boutonEtroit = bouton;
  boutonEtroit.boutonLarge = false;
  TEntreeDispositionEditeur verrou = bouton;
  // The lock narrows the row to 678 and the button to 120, which leaves 60 pixels to the right of
  // the button.
  verrou.verrou = true;
  const std::vector<CasEditeur> cas = {
      {"no label, total or value: the row takes everything", nu, 0, TPlace::Montree(0, 1, 980, 38), {}, {}},
      {"a value widens the left part to 32", valeur, 32, TPlace::Montree(32, 1, 948, 38),
       TPlace::Montree(1, 1, 30, 37), {}},
      {"label and wide button", bouton, 122, TPlace::Montree(122, 1, 730, 38), {}, TPlace::Montree(852, 1, 128, 38)},
      {"label and narrow button", boutonEtroit, 122, TPlace::Montree(122, 1, 782, 38), {},
       TPlace::Montree(904, 1, 76, 38)},
      {"button and lock", verrou, 122, TPlace::Montree(122, 1, 678, 38), {}, TPlace::Montree(800, 1, 120, 38)},
  };
  for (const auto& c : cas) {
    const TDispositionEditeur d = DisposerEditeur(c.e);
    EXPECT_EQ(d.gauche, c.gauche) << c.nom;
    EXPECT_EQ(d.rangee, c.rangee) << c.nom;
    EXPECT_EQ(d.valeur, c.valeur) << c.nom;
    EXPECT_EQ(d.bouton, c.bouton) << c.nom;
  }
  // The month strip takes its font's height and six pixels under the row.
  TEntreeDispositionEditeur mois = nu;
  mois.infosMois = true;
  mois.hauteurPoliceMois = 11;
  const TDispositionEditeur d = DisposerEditeur(mois);
  EXPECT_EQ(d.mois, TPlace::Montree(1, 22, 978, 15));
  // The strip is 15 high, so the row keeps 23: 23 + 15 + 2 fill the height of 40. HauteurMois
  // gives 17, the font's 11 plus six.
  EXPECT_EQ(d.rangee.hauteur + d.mois.hauteur + 2, 40);
  EXPECT_EQ(HauteurMois(true, 11), 17);
  // Periods above the row in mePeriode.
  TEntreeDispositionEditeur periodes = nu;
  periodes.mode = mePeriode;
  // The 14 in the height check below is the cell width for this row, 729 div 52.
  periodes.largeurRangeeActuelle = 729;
  periodes.hauteurPolicePeriodes = 8;
  const TDispositionEditeur p = DisposerEditeur(periodes);
  EXPECT_EQ(p.hauteurPeriodes, 12);  // min(38 div 3, 14 - 2)
  EXPECT_EQ(p.periodes, TPlace::Montree(0, 1, 980, 12));
  // The row begins right under the periods, at 1 + 12.
  EXPECT_EQ(p.rangee, TPlace::Montree(0, 13, 980, 24));
}

TEST(GeometrieSemaines, EmpilementEtDispositionDuControle) {
  TEntreeDispositionObjet o;
  o.largeur = 906;
  o.hauteur = 80;
  o.option = OdEdition;
  o.nombreDomaines = 4;
  const TDispositionObjet d = DisposerObjet(o);
  EXPECT_EQ(d.conteneur, TPlace::Montree(1, 1, 881, 79));
  // The calendar list sits in the bottom right corner: 786 + 120 = 906 and 62 + 18 = 80.
  EXPECT_EQ(d.calendrier, TPlace::Montree(786, 62, 120, 18));
  EXPECT_FALSE(d.info.visible);
  EXPECT_FALSE(d.boutons.visible);
  const TDispositionCalendrier cal = DisposerCalendrier(120, 18);
  EXPECT_EQ(cal.liste, TPlace::Montree(1, 0, 95, 17));
  EXPECT_EQ(cal.bouton.x, 95);

  TEntreeEmpilement e;
  e.largeur = 881;
  e.hauteur = 79;
  e.hauteursMois = {17, 0, 0, 0};
  e.separateursVisibles = {false, true, true, true};
  e.hauteursSeparateurs = {1, 1, 1, 1};
  const TEmpilement p = EmpilerDomaines(e);
  // Three gaps of 5 pixels and a month strip of 17 leave 47 of the 79 pixels. Four editors share
  // them at 11 each, and the 3 left over stay at the top, where the last editor begins.
  EXPECT_EQ(p.hauteurEditeur, 11);
  // Editor 0 is at the bottom and alone has months, so it takes 11 + 17 = 28 and ends at 79.
  // Higher indexes stack upwards in steps of 16.
  EXPECT_EQ(p.editeurs[0], TPlace::Montree(0, 51, 880, 28));
  EXPECT_EQ(p.editeurs[1], TPlace::Montree(0, 35, 880, 11));
  // The separator has two pixels free on each side: editor 1 ends at 46, the line is at 48 and
  // editor 0 starts at 51.
  EXPECT_EQ(p.separateurs[1], TPlace::Montree(2, 48, 874, 1));
  EXPECT_EQ(p.editeurs[2].y, 19);
  EXPECT_EQ(p.editeurs[3].y, 3);
  // An entry with no sets gives no editors at all.
  EXPECT_TRUE(EmpilerDomaines(TEntreeEmpilement{}).editeurs.empty());

  // Without buttons: the container takes all but one pixel on each side but
  // the bottom, and neither the calendar list nor the information panel shows.
  o.option = OdSansBouton;
  // The handler stays set through the next checks; under OdSansBouton it does not bring up the
  // panel.
  o.infoAssigne = o.clicInfoAssigne = true;
  const TDispositionObjet s = DisposerObjet(o);
  EXPECT_EQ(s.conteneur, TPlace::Montree(1, 1, 904, 79));
  EXPECT_FALSE(s.calendrier.visible);
  EXPECT_FALSE(s.info.visible);
  // With an information handler, the panel stands at the right.
  o.option = OdNormal;
  const TDispositionObjet i = DisposerObjet(o);
  // The panel ends at the right edge: 881 + 25 = 906.
  EXPECT_EQ(i.info, TPlace::Montree(881, 1, 25, 79));
  EXPECT_TRUE(i.placerBoutonsInfo);
  o.nombreDomaines = 2;
  o.avecCopie = true;
  // Two sets with the copy option no longer place the information buttons, where four sets without
  // it did.
  EXPECT_FALSE(DisposerObjet(o).placerBoutonsInfo);
  o.orientation = ObHaut;
  EXPECT_TRUE(DisposerObjet(o).boutons.visible);
}

TEST(GeometrieSemaines, MarqueursDePeriodes) {
  EXPECT_EQ(GaucheMarqueur(1, 12, 730), 1);  // a negative left sits at 1
  // The marker is centred on the start of its week: half of its 12 pixels is taken off.
  EXPECT_EQ(GaucheMarqueur(5, 12, 730), 4 * 14 - 6);
  // The last week's marker is held at the right end of the row, at 687.
  EXPECT_EQ(GaucheMarqueur(52, 12, 700), 700 - 12 - 1);
  // Markers at 1, 10 and 20 on cells of 14 pixels.
  const auto vers = [](int semaine) { return 1 + (semaine - 1) * 14; };
  // The arguments begin with the marker's own week, then those of the previous and next markers, 0
  // meaning no next one. Dropped on the next marker, this one disappears and the previous period
  // grows over its weeks.
  const TIssueMarqueur suivant = IssueMarqueur(10, 1, 20, vers(20), 14, 12, 52);
  EXPECT_EQ(suivant.issue, TypeIssueMarqueur::Suppression);
  EXPECT_TRUE(suivant.agrandirPrecedent);
  // Dropped on the previous marker it also disappears, but the previous period is not the one that
  // grows.
  const TIssueMarqueur precedent = IssueMarqueur(20, 10, 0, vers(10) + 3, 14, 12, 52);
  EXPECT_EQ(precedent.issue, TypeIssueMarqueur::Suppression);
  EXPECT_FALSE(precedent.agrandirPrecedent);
  // With no next marker, the end of the row plays that part: the last period goes and the one
  // before takes its weeks.
  const TIssueMarqueur fin = IssueMarqueur(20, 10, 0, 52 * 14 - 2, 14, 12, 52);
  EXPECT_EQ(fin.issue, TypeIssueMarqueur::Suppression);
  EXPECT_TRUE(fin.agrandirPrecedent);
  // Five pixels into the cell still count as week 13.
  const TIssueMarqueur deplace = IssueMarqueur(10, 1, 20, vers(13) + 5, 14, 12, 52);
  EXPECT_EQ(deplace.issue, TypeIssueMarqueur::Deplacement);
  EXPECT_EQ(deplace.semaine, 13);
  // Four pixels from its own place is not a move: the marker is just selected.
  EXPECT_EQ(IssueMarqueur(10, 1, 20, vers(10) - 4, 14, 12, 52).issue, TypeIssueMarqueur::Selection);

  // Week 60 is beyond the 52 of the year and gives no period.
  const auto debuts = DebutsPeriodes(Semaines({1, 10, 20, 60}), 52);
  EXPECT_EQ(debuts, (std::vector<int32_t>{1, 10, 20}));
  // Periods are ranked from 0, each running up to the week before the next start, and the last one
  // to the end of the year.
  EXPECT_EQ(PeriodeDeSemaine(debuts, 9), 0);
  EXPECT_EQ(PeriodeDeSemaine(debuts, 10), 1);
  EXPECT_EQ(PeriodeDeSemaine(debuts, 52), 2);
  // The first period is purple, not green: colour (p + 1) mod 10.
  EXPECT_EQ(CouleurPeriodeDeRang(0), 0x800080u);
  // Rank 9 wraps round to colour 0, the green.
  EXPECT_EQ(CouleurPeriodeDeRang(9), 0x008000u);
}

TEST(GeometrieSemaines, ValeurDernierJourEtCalendriers) {
  EXPECT_EQ(TexteValeur(-1), "xxx");
  EXPECT_EQ(TexteValeur(12), "12");
  int32_t n = 0;
  // The last argument receives the value to keep whatever the outcome: the old one when the entry
  // is unchanged or refused, the new one when accepted.
  EXPECT_EQ(ConfirmerValeur("999", -1, 1, 52, n), TypeSaisieValeur::Inchangee);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(ConfirmerValeur("60", 4, 1, 52, n), TypeSaisieValeur::HorsIntervalle);
  EXPECT_EQ(n, 4);
  // Bounds of -1 turn the range check off, so the 60 refused just above is accepted.
  EXPECT_EQ(ConfirmerValeur("60", 4, -1, -1, n), TypeSaisieValeur::Modifiee);
  EXPECT_EQ(n, 60);
  EXPECT_EQ(ConfirmerValeur("", 4, 1, 52, n), TypeSaisieValeur::Inchangee);
  EXPECT_FALSE(ValeurEditable(0, 0));
  EXPECT_TRUE(ValeurEditable(-1, 10));
  // A value above the bound is brought down to it, while -1 passes through as it is.
  EXPECT_EQ(ValeurDansBorne(60, 52, false), 52);
  EXPECT_EQ(ValeurDansBorne(-1, 52, false), -1);

  // A Wednesday after a Monday start ends on the following Sunday.
  const TDateTime lundi = EncoderDate(2025, 9, 1);
  int32_t semaines = 0;
  EXPECT_EQ(AjusterDernierJour(lundi, EncoderDate(2025, 9, 17), semaines), EncoderDate(2025, 9, 21));
  // From the 1st to the 21st, both included, there are 21 days, hence three weeks.
  EXPECT_EQ(semaines, 3);
  // This day is already the Sunday of week 52, so it does not move.
  EXPECT_EQ(AjusterDernierJour(lundi, lundi + 363, semaines), lundi + 363);
  EXPECT_EQ(semaines, 52);

  // The index is an output. A requested entry outside the list falls back to 0, a valid one is
  // kept, and an empty list gives -1.
  int32_t index = 5;
  EXPECT_EQ(EntreesCalendriers(3, 5, index), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(EntreesCalendriers(3, 1, index).size(), 3u);
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(EntreesCalendriers(0, 1, index).empty());
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(EntreesCalendriers(-4, 1, index).empty());
}

TEST(RaccourcisSemaines, TextesDuBoutonSurPlusieursEnsembles) {
  TRaccourcisDomaine r;
  // The full and empty sets have names of their own. Other sets are named when they match a period
  // or a run of periods exactly, so week 1 alone gives an empty text.
  EXPECT_EQ(r.TexteBouton(D::Plage(1, 52)), "Plein");
  EXPECT_EQ(r.TexteBouton(D{}), "Vide");
  EXPECT_EQ(r.TexteBouton(D::Plage(26, 39)), "Période 3");
  EXPECT_EQ(r.TexteBouton(D::Plage(40, 52)), "Période 4, Période 5");
  EXPECT_EQ(r.TexteBouton(Semaines({1})), "");
  r.SetNom(BoutonP1, "Automne");
  EXPECT_EQ(r.TexteBouton(D::Plage(1, 13)), "Automne");
  // An empty name brings back the default one instead of leaving the period unnamed.
  r.SetNom(BoutonP1, "");
  EXPECT_EQ(r.Nom(BoutonP1), "Période 1");
}

TEST(RaccourcisSemaines, MenusEtLeursActions) {
  TRaccourcisDomaine r;
  // Thinning in the definition menu.
  const auto un = ActionMenu(3, OdDefinition, Semaines({3, 4, 5, 6, 7}), DomainePlein, {}, r);
  EXPECT_TRUE(un.changer);
  EXPECT_EQ(DomaineEnTexte(un.domaine), "[3,5,7]");
  // The step counts calendar weeks, not chosen ones: from 3 it lands on 5 and 7, which are not
  // chosen, so 6 and 8 are dropped.
  EXPECT_EQ(DomaineEnTexte(ActionMenu(3, OdDefinition, Semaines({3, 6, 8}), DomainePlein, {}, r).domaine), "[3]");
  EXPECT_FALSE(ActionMenu(0, OdDefinition, DomainePlein, DomainePlein, {}, r).changer);
  EXPECT_EQ(DomaineEnTexte(ActionMenu(5, OdDefinition, D::Plage(1, 9), DomainePlein, {}, r).domaine), "[1,5,9]");

  // Assigning period 3 over active weeks 1..30: effective 26..30, the
  // inert weeks untouched, the active ones out of the hatched set.
  const D actif = D::Plage(1, 30);
  // Week 2 is active and outside period 3, so the assignment removes it; 40 and 45 are inert and
  // stay.
  const D ancien = Semaines({2, 40, 45});
  const auto affecte = ActionMenu(BoutonP3, OdEdition, IntersectionDomaines(ancien, actif), actif,
                                  Semaines({5, 35}), r);
  EXPECT_TRUE(affecte.changer);
  EXPECT_TRUE(affecte.affectation);
  EXPECT_EQ(DomaineEnTexte(DomaineRestreint(affecte.domaine, ancien, actif)), "[26..30,40,45]");
  // Week 5 is active and leaves the hatched set, while 35 is inert and remains.
  EXPECT_EQ(DomaineEnTexte(affecte.secondaire), "[35]");
  // Adding a period with nothing active still runs while weeks are hatched.
  const auto vide = ActionMenu(BoutonP5 + 7, OdEdition, {}, Semaines({1}), Semaines({9}), r);
  EXPECT_TRUE(vide.changer);
  EXPECT_FALSE(vide.affectation);
  EXPECT_FALSE(ActionMenu(BoutonP5 + 7, OdEdition, {}, Semaines({1}), {}, r).changer);
  // Removing.
  const auto enleve = ActionMenu(BoutonP1 + 14, OdEdition, D::Plage(10, 20), DomainePlein, {}, r);
  // Period 1 covers weeks 1 to 13, so taking it from 10 to 20 leaves 14 to 20.
  EXPECT_EQ(DomaineEnTexte(enleve.domaine), "[14..20]");

  const auto items = MenuEdition("Groupe", r, true, "Classe");
  // Stops the test before the reads by position if the menu is too short for them.
  ASSERT_GE(items.size(), 7u);
  EXPECT_EQ(items.front().libelle, "Groupe");
  // The title is an entry of its own, and its tag of -1 matches no period.
  EXPECT_EQ(items.front().tag, -1);
  EXPECT_EQ(items[1].tag, 2);
  EXPECT_EQ(items.back().libelle, "Ajuster sur Classe");
  EXPECT_TRUE(items.back().ajuster);
  r.SetDomaine(BoutonP2, {});
  // Without a title or an adjustment the menu ends on the entry tagged 0.
  const auto sans = MenuEdition("", r, false, "");
  int periodes = 0;
  for (const auto& i : sans)
    if (i.tag >= 2 && i.tag <= 6) ++periodes;
  EXPECT_EQ(periodes, 4);  // an empty period is not offered
  EXPECT_EQ(sans.back().tag, 0);
  EXPECT_EQ(MenuDefinition().size(), 5u);
}

TEST(CouleursSemaines, LuminanceEtContraste) {
  // Luminance runs from 0 for black to 240 for white.
  EXPECT_EQ(Luminance240(0xFFFFFF), 240);
  EXPECT_EQ(Luminance240(0), 0);
  EXPECT_EQ(CouleurTexteContrastee(0x000000), 0xFFFFFFu);
  EXPECT_EQ(CouleurTexteContrastee(0xFFFFFF), 0u);
  EXPECT_EQ(CouleurGrisee(false, 0x0000FF), 0x0000FFu);
  // Greying moves black to the middle of the scale, while a false flag leaves the colour
  // untouched.
  EXPECT_EQ(Luminance240(CouleurGrisee(true, 0x000000)), 120);
  // Red on a dark cell turns light; on a light cell it darkens.
  EXPECT_NEAR(Luminance240(CouleurContrastee(0x0000FF, 0x000000)), 210, 1);
  // Red keeps its hue and changes luminance with the background, to about 90 here against 210 on
  // black. The tolerance of 1 allows for rounding.
  EXPECT_NEAR(Luminance240(CouleurContrastee(0x0000FF, 0xFFFFFF)), 90, 1);
  for (int i = 0; i < NombreCouleursPeriodes; ++i) {
    const TCouleurSemaine c = CouleurPeriode(i);
    // The conversion must return exactly the same colour, so rounding may not shift any of the
    // period colours.
    EXPECT_EQ(TSL240VersCouleur(CouleurVersTSL240(c)), c) << i;
  }
}

}  // namespace
}  // namespace vt
