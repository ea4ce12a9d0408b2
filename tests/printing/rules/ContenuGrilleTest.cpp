// The content of printed grids without a device: clusters and lanes, the
// tranches and horaires shown, hour segments, footnotes, title tags and the
// search for the largest course text.
#include <gtest/gtest.h>

#include "printing/rules/grille/Balises.h"
#include "printing/rules/grille/ContenuGrille.h"
#include "printing/rules/grille/FormatageCours.h"
#include "printing/rules/grille/Renvois.h"

namespace vt {
namespace {

// Horaires are hours of the day (24 places per day, or plain hours when
// placesParJour is 0). Start labels "8h", end labels "9h" for the 8h slot;
// unforced labels only on even hours.
class TCoordsEssai : public TCoordsUtilesGrille {
 public:
  explicit TCoordsEssai(uint32_t placesParJour, std::vector<int32_t> tranches = {0, 1, 2, 3, 4})
      : TCoordsUtilesGrille(placesParJour), tranches_(std::move(tranches)) {}
  void ListerTranches(const TOptionsImprimableGrille&, std::vector<int32_t>& t) override { t = tranches_; }
  std::string LibelleHoraire(int32_t genre, uint32_t h, bool force) override {
    const uint32_t s = (PlacesParJour ? h % PlacesParJour : h) + uint32_t(genre);
    if (!force && s % 2) return {};
    return std::to_string(s) + "h";
  }
  std::string LibelleJour(uint32_t j, bool) override { return "J" + std::to_string(j); }

 private:
  std::vector<int32_t> tranches_;
};

class TCoursEssai : public TCoursDansGrille {
 public:
  explicit TCoursEssai(uint32_t placesParJour = 0) {
    FixerCoordonnees(std::make_unique<TCoordsEssai>(placesParJour));
  }
  void Couleurs(const TOptionsImprimableGrille&, uint32_t& f, uint32_t& t) override { f = 0xFFFFFF, t = 0; }
  void Remplir(const TOptionsImprimableGrille&, bool) override {}
  void InfosCours(const TOptionsImprimableGrille&, TypeInfosCours& i) override { i = {{"Cours"}}; }
};

TypeCoursDansGrille Cours(uint32_t numero, int32_t tranche, uint32_t debut, uint32_t duree, int32_t demi = 0,
                          uint32_t lien = 0) {
  TypeCoursDansGrille c;
  c.NumeroCours = numero, c.Tranche = tranche, c.Debut = debut, c.Duree = duree, c.Demi = demi, c.Lien = lien;
  return c;
}

struct Place {
  uint32_t numero;
  int32_t indiceTranche;
  double decalage, largeur;
};

TEST(ContenuGrille, AmasEtCouloirs) {
  struct Cas {
    const char* nom;
    std::vector<TypeCoursDansGrille> cours;
    std::vector<Place> attendu;  // in drawing order
  } cas[] = {
      {"chevauchement", {Cours(1, 0, 8, 2), Cours(2, 0, 9, 2)}, {{1, 0, 0, 0.5}, {2, 0, 0.5, 0.5}}},
      // 8-9 and 9-10 only touch, 8-10 overlaps both: two lanes, 9-10 back in lane 1.
      {"trois cours", {Cours(1, 0, 8, 1), Cours(2, 0, 9, 1), Cours(3, 0, 8, 2)},
       {{1, 0, 0, 0.5}, {3, 0, 0.5, 0.5}, {2, 0, 0, 0.5}}},
      {"contact seul", {Cours(1, 0, 8, 1), Cours(2, 0, 9, 1)}, {{1, 0, 0, 1}, {2, 0, 0, 1}}},
      {"autre tranche", {Cours(1, 0, 8, 2), Cours(2, 2, 8, 2)}, {{1, 0, 0, 1}, {2, 2, 0, 1}}},
      {"demis seuls", {Cours(1, 0, 8, 1, 2), Cours(2, 1, 8, 1, 1)}, {{1, 0, 0.5, 0.5}, {2, 1, 0, 0.5}}},
      {"demi partage ignore", {Cours(1, 0, 8, 2, 2), Cours(2, 0, 9, 2, 2)}, {{1, 0, 0, 0.5}, {2, 0, 0.5, 0.5}}},
      // Linked courses that touch make one cluster and share one lane.
      {"lies", {Cours(1, 0, 8, 1, 0, 7), Cours(2, 0, 9, 1, 0, 7), Cours(3, 0, 9, 2)},
       {{1, 0, 0, 0.5}, {2, 0, 0, 0.5}, {3, 0, 0.5, 0.5}}},
  };
  TOptionsImprimableGrille options;
  options.RenduGrille.HeureDebut = 0;
  options.RenduGrille.HeureFin = 23;
  for (const auto& c : cas) {
    TCoursEssai grille;
    for (const auto& x : c.cours) grille.Ajouter(x);
    grille.Calculer(options);
    std::vector<Place> vu;
    TypeGeometrieCours g;
    while (grille.Suivant()) {
      grille.Geometrie(g);
      vu.push_back({grille.NumeroCours(), g.IndiceTranche, g.Decalage, g.Largeur});
      EXPECT_EQ(g.IndiceHoraire, grille.Coordonnees().IndiceHoraire(grille.Courant()->Debut)) << c.nom;
    }
    ASSERT_EQ(vu.size(), c.attendu.size()) << c.nom;
    for (size_t i = 0; i < vu.size(); ++i) {
      EXPECT_EQ(vu[i].numero, c.attendu[i].numero) << c.nom << " " << i;
      EXPECT_EQ(vu[i].indiceTranche, c.attendu[i].indiceTranche) << c.nom << " " << i;
      EXPECT_DOUBLE_EQ(vu[i].decalage, c.attendu[i].decalage) << c.nom << " " << i;
      EXPECT_DOUBLE_EQ(vu[i].largeur, c.attendu[i].largeur) << c.nom << " " << i;
    }
  }
}

std::vector<uint32_t> Visibles(const TCoordsUtilesGrille& c) { return c.HorairesVisibles.Valeurs(); }

TEST(ContenuGrille, CoordonneesUtiles) {
  TOptionsImprimableGrille o;
  o.RenduGrille.HeureDebut = 8;
  o.RenduGrille.HeureFin = 17;
  o.RenduGrille.JoursUtiles = {0, 1};

  // Only useful hours: Monday 8-10 and Tuesday 14-15, two separate runs.
  o.RenduGrille.SeulementHorairesUtiles = true;
  TCoursEssai jours(24);
  jours.Ajouter(Cours(1, 0, 8, 2));
  jours.Ajouter(Cours(2, 1, 24 + 14, 1));
  jours.Calculer(o);
  auto& c = jours.Coordonnees();
  EXPECT_EQ(Visibles(c), (std::vector<uint32_t>{8, 9, 38}));
  TypeSegmentsHoraires s;
  c.CalculerSegments(s);
  ASSERT_EQ(s.Nombre(), 2);
  EXPECT_EQ(s.Segments[0], (TypeSegmentHoraire{0, 1, "8h", "10h", kSegmentPremier}));
  EXPECT_EQ(s.Segments[1], (TypeSegmentHoraire{2, 2, "14h", "15h", kSegmentDernier}));
  EXPECT_EQ(c.Jour(-1, 2), 1u);
  EXPECT_EQ(c.Creneau(2), 14u);

  // Every hour of both days: one run per day; tranches only where courses are.
  o.RenduGrille.SeulementHorairesUtiles = false;
  o.RenduGrille.SeulementTranchesUtiles = true;
  jours.Calculer(o);
  EXPECT_EQ(c.NombreHoraires(), 20);
  EXPECT_EQ(c.Tranches, (std::vector<int32_t>{0, 1}));
  c.CalculerSegments(s);
  ASSERT_EQ(s.Nombre(), 5);  // 8-10, 10-17 on Monday; 8-14, 14-15, 15-18 on Tuesday
  EXPECT_EQ(s.Segments[1].LibelleFin, "18h");
  EXPECT_EQ(s.Segments[2].LibelleDebut, "8h");

  // An empty grid keeps every tranche; an inverted range shows no horaire.
  TCoursEssai vide(24);
  o.RenduGrille.HeureFin = 7;
  vide.Calculer(o);
  EXPECT_EQ(vide.Coordonnees().NombreTranches(), 5);
  EXPECT_EQ(vide.Coordonnees().NombreHoraires(), 0);
  // Only used places asked and none used: every place of the days, unless
  // the grid is to stay empty (with days or plain positions).
  o.RenduGrille.HeureFin = 17;
  o.RenduGrille.SeulementHorairesUtiles = true;
  vide.Calculer(o);
  EXPECT_EQ(vide.Coordonnees().NombreHoraires(), 20);
  o.RenduGrille.GarderGrilleVide = true;
  for (uint32_t placesParJour : {24u, 0u}) {
    TCoursEssai sansCours(placesParJour);
    sansCours.Calculer(o);
    EXPECT_EQ(sansCours.Coordonnees().NombreHoraires(), 0) << placesParJour;
    EXPECT_EQ(sansCours.Coordonnees().NombreTranches(), 5) << placesParJour;
  }
  // A grid with courses shows them as before.
  jours.Calculer(o);
  EXPECT_EQ(Visibles(jours.Coordonnees()), (std::vector<uint32_t>{8, 9, 38}));
  o.RenduGrille.GarderGrilleVide = false;

  // Plain positions: from the first to the last occupied within the range.
  o.RenduGrille.HeureFin = 17;
  o.RenduGrille.SeulementHorairesUtiles = true;
  TCoursEssai simple(0);
  simple.Ajouter(Cours(1, 0, 6, 4));
  simple.Ajouter(Cours(2, 1, 12, 1));
  simple.Calculer(o);
  EXPECT_EQ(Visibles(simple.Coordonnees()), (std::vector<uint32_t>{8, 9, 10, 11, 12}));
  // Unforced labels on even hours only: segments 8-9, 10-11, 12 (forced end).
  simple.Coordonnees().CalculerSegments(s);
  ASSERT_EQ(s.Nombre(), 3);
  EXPECT_EQ(s.Segments[0], (TypeSegmentHoraire{0, 1, "8h", "10h", kSegmentPremier}));
  EXPECT_EQ(s.Segments[2], (TypeSegmentHoraire{4, 4, "12h", "13h", kSegmentDernier}));
}

TEST(ContenuGrille, LibellesHorairesDesCours) {
  TOptionsImprimableGrille o;
  o.HorairesAffiches = 1;
  o.RenduGrille.HeureDebut = 8;
  o.RenduGrille.HeureFin = 11;
  o.RenduGrille.JoursUtiles = {0};
  TCoursEssai g(24);
  g.Ajouter(Cours(1, 0, 8, 1));   // starts the day: no start label
  g.Ajouter(Cours(2, 1, 9, 1));   // inside
  g.Ajouter(Cours(3, 2, 10, 2));  // ends the day: no end label
  g.Calculer(o);
  std::string debut, fin;
  bool dedans = false;
  ASSERT_TRUE(g.Suivant());
  g.LibellesHoraires(debut, fin, dedans);
  // 9h starts the next horaire with the same text: the end is not inside.
  EXPECT_EQ(debut, "");
  EXPECT_EQ(fin, "9h");
  EXPECT_FALSE(dedans);
  ASSERT_TRUE(g.Suivant());
  g.LibellesHoraires(debut, fin, dedans);
  EXPECT_EQ(debut, "9h");
  EXPECT_EQ(fin, "10h");
  ASSERT_TRUE(g.Suivant());
  g.LibellesHoraires(debut, fin, dedans);
  EXPECT_EQ(debut, "10h");
  EXPECT_EQ(fin, "");
  EXPECT_TRUE(dedans);  // ends on the last shown horaire
  EXPECT_FALSE(g.Suivant());
}

TEST(ContenuGrille, BoitesDesSequences) {
  using B = TypeBoiteSequence;
  struct Cas {
    const char* nom;
    uint32_t debut, fin, L, e, E;
    bool reprise;
    std::vector<B> attendu;
  } cas[] = {
      // From slot 0 with E = 0: a first box of one slot without label, then whole sequences.
      {"borne nulle", 0, 5, 2, 0, 0, false, {{0, 1, false, -1}, {2, 2, true, 1}, {4, 2, true, 2}}},
      // The sequences stop at E: the last box is cut and carries no label.
      {"borne", 0, 5, 2, 0, 5, false, {{0, 2, true, 0}, {2, 2, true, 1}, {4, 1, false, -1}}},
      // Restarting after the lunch break at slot 3: 0-1, 2 (cut by the break), 3-4, 5.
      {"reprise", 0, 5, 2, 3, 99, true, {{0, 2, true, 0}, {2, 1, false, -1}, {3, 2, true, 1}, {5, 1, false, -1}}},
      // A sequence of no slot counts as one.
      {"pas nul", 4, 6, 0, 0, 99, false, {{0, 1, true, 4}, {1, 1, true, 5}, {2, 1, true, 6}}},
  };
  TOptionsImprimableGrille o;
  o.RenduGrille.JoursUtiles = {0};
  for (const auto& c : cas) {
    TCoursEssai g(0);
    o.RenduGrille.HeureDebut = c.debut;
    o.RenduGrille.HeureFin = c.fin;
    g.Calculer(o);
    EXPECT_EQ(BoitesSequences(g.Coordonnees(), c.L, c.e, c.E, c.reprise), c.attendu) << c.nom;
  }
  // Inner grid lines: every L slots, counted from the lunch break's end when restarting.
  TCoursEssai g(0);
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = 6;
  g.Calculer(o);
  std::vector<int32_t> lignes, reprises;
  for (int32_t i = 0; i < 7; ++i) {
    if (DebutSequence(g.Coordonnees(), i, 2, 3, false)) lignes.push_back(i);
    if (DebutSequence(g.Coordonnees(), i, 2, 3, true)) reprises.push_back(i);
  }
  EXPECT_EQ(lignes, (std::vector<int32_t>{0, 2, 4, 6}));
  EXPECT_EQ(reprises, (std::vector<int32_t>{0, 2, 3, 5}));
}

TEST(ContenuGrille, ColonnesDeLaGrille) {
  TColonnesImprimableGrille c;
  c.LargeurPremiere = 10;
  c.LargeurDerniere = 20;
  c.FixerLargeurTotale(130);
  c.FixerNombre(5, 3);  // sized for five, three drawn
  EXPECT_EQ(c.Nombre(), 3);
  EXPECT_EQ(c.LargeurColonne, 20);
  EXPECT_EQ(c.Position(1), 10);
  EXPECT_EQ(c.Position(4), 70);
  EXPECT_EQ(c.Position(5), 70);  // the right header after the empty column
  EXPECT_EQ(c.Position(6), 90);
  c.FixerNombre(0, 0);  // no column: no division by zero
  EXPECT_EQ(c.LargeurColonne, 100);
}

TEST(RenvoisGrille, NumerotationEtReutilisation) {
  TRenvoisCoursImp store;
  EXPECT_EQ(store.GabaritNumeros(), "() ");
  auto& a = store.CreerRenvoisGrille(5, "Grille A");
  const TypeInfosCours maths{{"Maths", kStyleGras, 1}, {"M. Durand", 0, 2}};
  TypeInfosCours mathsItalique = maths;
  mathsItalique[1].Style = kStyleItalique;
  EXPECT_EQ(a.NumeroRenvoi(maths), 1u);
  EXPECT_EQ(a.NumeroRenvoi(maths), 1u);          // same texts, same number
  EXPECT_EQ(a.NumeroRenvoi(mathsItalique), 2u);  // a style alone differs
  for (int i = 0; i < 10; ++i) a.NumeroRenvoi({{"C" + std::to_string(i)}});
  EXPECT_EQ(a.DernierNumero(), 12u);
  EXPECT_EQ(store.GabaritNumeros(), "(88) ");
  // A second grid continues the numbering; dropping it brings it back.
  auto& b = store.CreerRenvoisGrille(2, "Grille B");
  EXPECT_EQ(b.NumeroRenvoi(maths), 13u);
  EXPECT_EQ(store.PremiereGrilleEnAttente(), 2u);
  store.Retirer(2);
  EXPECT_EQ(store.NumeroSuivant(), 13u);
  EXPECT_EQ(store.RenvoisGrille(2), nullptr);
  EXPECT_EQ(a.TitreAvecSuite(true), "Grille A (suite)");
  // A group that numbered nothing does not send the numbering to 0.
  store.CreerRenvoisGrille(7, "Vide");
  store.Retirer(7);
  EXPECT_EQ(store.ProchainNumero(), 1u);

  const auto m = a.Morceaux(1);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].Texte, "(1) ");
  EXPECT_EQ(m[1].Separateur, "");
  EXPECT_EQ(m[2].Separateur, " - ");
  EXPECT_EQ(m[3].Texte, " ; ");
}

TEST(RenvoisGrille, FormesHTML) {
  TRenvoisCoursImp store;
  auto& g = store.CreerRenvoisGrille(1, "T");
  g.NumeroRenvoi({{"Éco & <droit>", kStyleGras | kStyleSouligne, 1}, {"B", 0, 3}, {"C", kStyleItalique, 2}});
  std::string html;
  ASSERT_TRUE(g.RenvoiHTML(1, html));
  EXPECT_EQ(html,
            "<tr>\r\n<td width=\"20px\" valign=\"top\">(1)</td>\r\n<td><font style=\"font-weight:bold; "
            "text-decoration:underline; \">&Eacute;co &amp; &lt;droit&gt;</font>, B - <font "
            "style=\"font-style:italic; \">C</font> ; </td></tr>\r\n");
  std::string ligne;
  ASSERT_TRUE(g.RenvoiHTMLLigne(1, ligne));
  EXPECT_EQ(ligne, "<b><u>&Eacute;co &amp; &lt;droit&gt;</u></b>, B - <i>C</i>;");
  EXPECT_FALSE(g.RenvoiHTML(9, html));
  // A font name cannot close the style attribute.
  EXPECT_EQ(OuvertureTableRenvois("Arial\"><script>", 8),
            "<table style=\"font-family:Arial&quot;&gt;&lt;script&gt;;font-size:8px\">");
}

TEST(BalisesTitre, ListesLibellesEtMenu) {
  TImpBaliseListe l;
  l.Ajouter(kBaliseProfesseur, 0);
  l.Ajouter(kBaliseProfesseur, 2);
  l.Ajouter(kBaliseDomaine, 10);
  l.AjouterAvecIndicateur(kBaliseClasse, 14, 0);
  EXPECT_EQ(l.Dernier(), 3);
  EXPECT_TRUE(l.NouvelleFamille(0));
  EXPECT_FALSE(l.NouvelleFamille(1));
  EXPECT_TRUE(l.NouvelleFamille(2));
  EXPECT_EQ(l.LibelleFamille(0), "PROFESSEUR");
  EXPECT_EQ(l.LibelleFamille(2), "DOMAINE");
  EXPECT_EQ(l.LibelleFamille(3), "PROMOTION(S)");
  EXPECT_EQ(l.TexteBalise(0), "<<Code>>");
  EXPECT_EQ(l.TexteBalise(3), "<<NomPromotion>>");
  EXPECT_EQ(l.Description(0), "Code ou nom");
  EXPECT_EQ(TImpBalise::TexteBalise(26), "");
  EXPECT_TRUE(l.ContientBalise(kBaliseDomaine, 10));
  EXPECT_FALSE(l.Contient(TImpBalise(kBaliseSalle, 10)));
  EXPECT_TRUE(l.EstDansTexte(2, "Du <<Date>>"));
  EXPECT_FALSE(l.EstDansTexte(2, "Du <<date>>"));
  EXPECT_FALSE(l.EstDansTexte(2, "Du Date"));
}

// Fixed-width metrics: a character is half the height wide; the text is
// written into a list.
class TTexteFixe : public ITexteBloc {
 public:
  int32_t Largeur(const std::string& t, uint8_t, int32_t h) override { return int32_t(t.size()) * h / 2; }
  int32_t Hauteur(const std::string&, uint8_t, int32_t h) override { return h; }
  void Ecrire(const std::string& t, uint8_t, int32_t h, int32_t x, int32_t y) override {
    ecrits.push_back({t, h, x, y});
  }
  struct Ecrit {
    std::string texte;
    int32_t hauteur, x, y;
  };
  std::vector<Ecrit> ecrits;
};

TEST(FormatageCours, PlusGrandeHauteurEtRenvoi) {
  struct Cas {
    const char* nom;
    TRectImp rect;
    TypeCoinsCours coins;
    TypeInfosCours infos;
    int32_t hauteur;                    // expected font height, 0: footnote
    std::vector<int32_t> lignesY;       // top of each written item
    std::vector<std::string> textes;    // what is written
  };
  const TypeInfosCours deux{{"MATHS", 0, 2}, {"DUPONT", 0, 2}};
  Cas cas[] = {
      // 2 lines of 10 within 100 x 100: written at the wanted size, centred.
      {"tient", {0, 0, 100, 100}, {}, deux, 10, {39, 51}, {"MATHS", "DUPONT"}},
      // 6 characters in 30 pixels: height 10; 30 / (6 x 5) keeps 10... narrower shrinks.
      {"trop large", {0, 0, 24, 100}, {}, {{"DUPONT", 0, 2}}, 8, {46}, {"DUPONT"}},
      // Two lines in 14 pixels: joined on one line at 10 rather than shrunk.
      {"trop haut", {0, 0, 100, 14}, {}, deux, 10, {2, 2}, {"MATHS", "DUPONT"}},
      // A long line split in two gains height.
      {"decoupe", {0, 0, 40, 100}, {}, {{"AAAA", 0, 2}, {"BBBB", 0, 3}}, 10, {39, 51}, {"AAAA", "BBBB"}},
      // The top-left box pushes the line right of it.
      {"coin", {0, 0, 100, 20}, {{{30, 12}, {0, 0}, {0, 0}, {0, 0}}}, {{"AB", 0, 2}}, 10, {10}, {"AB"}},
      // Below the minimum: the grid's footnote number.
      {"renvoi", {0, 0, 20, 100}, {}, {{"PHYSIQUE-CHIMIE", 0, 2}}, 0, {}, {"(4)"}},
  };
  for (const auto& c : cas) {
    TTexteFixe t;
    TParametresFormatage p;
    p.Rect = c.rect;
    p.Coins = c.coins;
    p.MargeHaut = p.MargeBas = 1;
    p.HauteurSouhaitee = 10;
    p.HauteurMin = 6;
    p.HauteurMinRenvoi = 2;
    TFormatteurContenu f(t, p);
    f.Ecrire(c.infos, [](const TypeInfosCours&) { return 4u; });
    ASSERT_EQ(t.ecrits.size(), c.textes.size()) << c.nom;
    for (size_t i = 0; i < t.ecrits.size(); ++i) {
      EXPECT_EQ(t.ecrits[i].texte, c.textes[i]) << c.nom;
      if (c.hauteur) {
        EXPECT_EQ(t.ecrits[i].hauteur, c.hauteur) << c.nom;
        EXPECT_EQ(t.ecrits[i].y, c.lignesY[i]) << c.nom << " " << i;
      }
    }
    if (std::string(c.nom) == "coin") {
      EXPECT_EQ(t.ecrits[0].x, (30 + 100 - 10) / 2);
    }
    if (std::string(c.nom) == "tient") {
      EXPECT_EQ(t.ecrits[0].x, (100 - 25) / 2);
    }
  }
  // Without footnotes the block shows "...".
  TTexteFixe t;
  TParametresFormatage p;
  p.Rect = {0, 0, 20, 100};
  p.HauteurSouhaitee = 10;
  p.HauteurMin = 6;
  TFormatteurContenu f(t, p);
  f.Ecrire({{"PHYSIQUE-CHIMIE"}}, nullptr);
  ASSERT_EQ(t.ecrits.size(), 1u);
  EXPECT_EQ(t.ecrits[0].texte, "...");
}

TEST(FormatageCours, DecoupageEtJonction) {
  TTexteFixe t;
  TFormatteurContenu f(t, {});
  const TypeInfosCours i{{"AAAAAA", 0, 2}, {"B", 0, 3}, {"CC", 0, 3}, {"DDDDD", 0, 1}};
  std::vector<uint8_t> e{2, 3, 3, 1};
  // The longest line (A, B, CC: 7 + 2 + 3) is cut where its halves are closest.
  ASSERT_TRUE(f.DecouperLigne(i, e));
  EXPECT_EQ(e, (std::vector<uint8_t>{2, 2, 3, 1}));
  // A line opened by a kind-1 item is never joined to the one before it.
  ASSERT_TRUE(f.JoindreLignes(i, e));
  EXPECT_EQ(e, (std::vector<uint8_t>{2, 3, 3, 1}));
  EXPECT_FALSE(f.JoindreLignes(i, e));
  std::vector<uint8_t> seul{2};
  EXPECT_FALSE(f.DecouperLigne({{"X"}}, seul));
}

}  // namespace
}  // namespace vt
