// The special states print's rules: the courses that make a notice, the
// absent teachers listed over a period, the page rule, the notices' genres
// and labels, the tables' blocks with their comment under every page (a
// comment longer than a page included), the tables' widths and the month
// band over the teachers' weeks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "printing/screens/kinds/rules/EtatsParticuliers.h"

namespace vt::etatspart {
namespace {

uint64_t S(int premiere, int derniere) {
  uint64_t s = 0;
  for (int w = premiere; w <= derniere; ++w) s |= uint64_t(1) << w;
  return s;
}

Libelles Textes() {
  Libelles l;
  l.enseignant = "Enseignant";
  l.absent = "Sera absent";
  l.diplome = "Diplôme";
  l.matiere = "Matière";
  l.date = "Date";
  l.horaire = "Horaire";
  l.salle = "Salle";
  l.memo = "Mémo";
  l.type = "Type";
  l.commentaire = "Commentaire";
  l.suite = "(suite)";
  return l;
}

TEST(EtatsParticuliers, CoursQualifies) {
  struct Cas {
    const char* nom;
    uint8_t etat;
    uint64_t semaines;
    uint32_t place, duree;
    bool attendu;
  } cas[] = {
      {"placed in the period", 2, S(3, 5), 10, 2, true},
      {"imposed", 1, S(3, 5), 10, 2, true},
      {"state's high bit left aside", 0x82, S(3, 5), 10, 2, true},
      {"to place", 3, S(3, 5), 10, 2, false},
      {"failed", 0, S(3, 5), 10, 2, false},
      {"not placeable", 4, S(3, 5), 10, 2, false},
      {"weeks outside the period", 2, S(20, 22), 10, 2, false},
      {"ends on the grid's last place", 2, S(3, 5), 98, 2, false},
      {"ends a place before", 2, S(3, 5), 97, 2, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CoursQualifie(c.etat, c.semaines, S(1, 10), c.place, c.duree, 100), c.attendu) << c.nom;
  }
  EXPECT_STREQ(SousEnsembleSorte(ChangementHoraire), "ChangementHoraire");
  EXPECT_STREQ(SousEnsembleSorte(9), "Absences");
}

TEST(EtatsParticuliers, ProfsAbsentsSurLaPeriode) {
  // Course 7 (weeks 1-10) by Zoé and Adam, course 3 (weeks 30-40) by Adam,
  // course 9 (weeks 30-40) by Bob alone.
  const std::vector<CoursChoisi> cours{{7, {{1, "Zoé"}, {2, "Adam"}}}, {3, {{2, "Adam"}}}, {9, {{4, "Bob"}}}};
  auto profs = ConstruireProfsAbsents(cours);
  ASSERT_EQ(profs.size(), 3u);
  EXPECT_EQ(profs[1].cours, (std::vector<uint32_t>{3, 7}));
  EXPECT_TRUE(profs[0].choisi);
  EXPECT_EQ(profs[0].semainesAbsence, kToutesSemaines);

  const auto semainesCours = [](uint32_t c) { return c == 7 ? S(1, 10) : S(30, 40); };
  const auto enseigne = [&](uint32_t c, uint32_t, uint64_t periode) { return (semainesCours(c) & periode) != 0; };
  RestreindreAPeriode(profs, S(1, 20), enseigne);
  EXPECT_EQ(ProfsListes(profs), (std::vector<size_t>{1, 0}));  // Adam, Zoé: Bob teaches outside
  EXPECT_EQ(profs[0].semainesAbsence, S(1, 20));
  EXPECT_FALSE(AucunChoisi(profs));

  // A shorter period trims the absence weeks, never gives them back.
  RestreindreAPeriode(profs, S(5, 8), enseigne);
  RestreindreAPeriode(profs, S(1, 52), enseigne);
  EXPECT_EQ(profs[0].semainesAbsence, S(5, 8));
  EXPECT_EQ(ProfsListes(profs).size(), 3u);
  for (auto& p : profs) p.choisi = false;
  EXPECT_TRUE(AucunChoisi(profs));
}

TEST(EtatsParticuliers, RegleDePage) {
  struct Cas {
    int deja, n;
    bool tient;
  } cas[] = {
      {0, 5, true},   // nothing written yet
      {3, 5, true},   // rows 3 to 7 of a page of 10
      {7, 5, false},  // 5 rows starting 3 rows before the page end
      {5, 5, false},  // the page's end is the multiple met
      {10, 3, false}, // a page's top is a multiple too: the block stays there
      {7, 10, true},  // no shorter than a page
      {7, 0, true},
  };
  Options o;
  o.lignesParPage = 10;
  for (const Cas& c : cas) {
    Pages p(o);
    for (int i = 0; i < c.deja; ++i) p.Vide();
    EXPECT_EQ(p.Tient(c.n), c.tient) << c.deja << " + " << c.n;
  }
  Pages p(o);
  for (int i = 0; i < 7; ++i) p.Vide();
  p.Placer(5);
  EXPECT_EQ(p.Ecrites(), 10);
  p.Placer(5);
  EXPECT_EQ(p.Ecrites(), 10);
}

CoursEtat Cours(const std::string& matiere, std::vector<std::string> dates) {
  CoursEtat c;
  c.matiere = matiere;
  c.diplomes = {"3A", "3B"};
  c.salles = {"S1"};
  c.horaire = "lundi  8h00-10h00";
  c.dates = std::move(dates);
  c.memo = {"apporter", "la calculatrice"};
  c.type = "TD";
  return c;
}

// The notice as "label|value" per row, blanks as "".
std::vector<std::string> Rangs(const std::vector<Ligne>& lignes) {
  std::vector<std::string> t;
  for (const Ligne& l : lignes) t.push_back(l.type == TypeLigne::Vide ? "" : l.libelle + "|" + l.valeur);
  return t;
}

TEST(EtatsParticuliers, NoticesGenresEtLibelles) {
  Options o;
  o.lignesParPage = 30;
  o.avecType = true;
  o.avecCommentaire = true;
  o.commentaire = {"Salle changée"};
  const auto lignes =
      LignesNotices({Cours("Maths", {"du 02 au 09 sept.", "le 30 sept."}), Cours("Physique", {"le 07 oct."})}, o,
                    Textes());
  const std::vector<std::string> attendu{
      "Diplôme :|3A", "|3B", "", "Matière :|Maths", "", "Enseignant :|", "", "Date :|du 02 au 09 sept.",
      "|le 30 sept.", "", "Horaire :|lundi  8h00-10h00", "", "Salle :|S1", "", "Type :|TD", "",
      "Commentaire :|Salle changée", ""};
  const auto t = Rangs(lignes);
  ASSERT_GE(t.size(), 31u);
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + long(attendu.size())), attendu);
  // The second notice on the next page.
  EXPECT_EQ(t[30], "Diplôme :|3A");
  EXPECT_EQ(t[33], "Matière :|Physique");

  // Absences: the teacher, his absence runs and the schedule come first.
  AbsenceCours a{"M. Durand", Cours("Maths", {"x"}), {"du 02 au 09 sept.", "le 30 sept."}};
  o.avecType = o.avecCommentaire = false;
  o.avecMemo = true;
  const auto absences = Rangs(LignesNoticesAbsences({a, a}, o, Textes()));
  const std::vector<std::string> debut{"Enseignant :|M. Durand", "", "Sera absent :|du 02 au 09 sept.",
                                       "|le 30 sept.", "", "Horaire :|lundi  8h00-10h00", "", "Diplôme :|3A",
                                       "|3B", "", "Matière :|Maths", "", "Salle :|S1", "", "Mémo :|apporter",
                                       "|la calculatrice", ""};
  EXPECT_EQ(std::vector<std::string>(absences.begin(), absences.begin() + long(debut.size())), debut);
  // Each notice ends its page.
  ASSERT_EQ(absences.size(), 60u);
  EXPECT_EQ(absences[30], "Enseignant :|M. Durand");
}

TEST(EtatsParticuliers, NoticeBlocDeplaceEtSansBlancEnFinDePage) {
  // Pages of 8: the diplomas (2) from row 0, blank, subject at 3, blank,
  // no teacher (1 empty line) at 5, blank, then the 3 dates starting one
  // row before the end move to the next page.
  Options o;
  o.lignesParPage = 8;
  const auto t = Rangs(LignesNotices({Cours("Maths", {"a", "b", "c"})}, o, Textes()));
  ASSERT_GE(t.size(), 11u);
  EXPECT_EQ(t[5], "Enseignant :|");
  EXPECT_EQ(t[6], "");
  EXPECT_EQ(t[7], "");
  EXPECT_EQ(t[8], "Date :|a");
  EXPECT_EQ(t[10], "|c");
  // The blank after the dates would end a page only at row 15: written.
  EXPECT_EQ(t[11], "");
  // Pages of 4: the last row of a page takes no block; the subject moves
  // to the next page after the diplomas' blank row.
  o.lignesParPage = 4;
  const auto u = Rangs(LignesNotices({Cours("M", {"a"})}, o, Textes()));
  const std::vector<std::string> attendu{"Diplôme :|3A", "|3B", "", "", "Matière :|M", "", "Enseignant :|", "",
                                         "Date :|a"};
  ASSERT_GE(u.size(), attendu.size());
  EXPECT_EQ(std::vector<std::string>(u.begin(), u.begin() + long(attendu.size())), attendu);
}

TEST(EtatsParticuliers, TableauCommentaireSousChaquePage) {
  Options o;
  o.lignesParPage = 10;
  o.avecCommentaire = true;
  o.commentaire = {"ligne 1", "ligne 2"};
  o.libelleCommentaire = "Commentaire :";
  std::vector<CoursEtat> cours;
  for (int i = 0; i < 5; ++i) cours.push_back(Cours("M" + std::to_string(i), {"a", "b"}));
  const auto lignes = LignesTableau(cours, o);
  ASSERT_EQ(lignes.size() % 10, 0u);
  for (size_t page = 0; page < lignes.size() / 10; ++page) {
    const size_t fin = page * 10 + 9;
    EXPECT_EQ(lignes[fin].type, TypeLigne::Commentaire) << page;
    EXPECT_EQ(lignes[fin].valeur, "ligne 2");
    EXPECT_EQ(lignes[fin - 1].libelle, "Commentaire :");
    EXPECT_EQ(lignes[fin - 2].type, TypeLigne::Vide);
    // The frames stop above the comment.
    EXPECT_TRUE(lignes[fin - 3].finDePage) << page;
    for (size_t i = page * 10; i < fin - 3; ++i) EXPECT_FALSE(lignes[i].finDePage) << i;
  }
  // A block of 2 lines a run: dates and subject on its first line only.
  EXPECT_EQ(lignes[0].textes[TxMatiere], "M0");
  EXPECT_EQ(lignes[0].textes[TxPeriode], "a");
  EXPECT_EQ(lignes[0].textes[TxDiplome], "3A");
  EXPECT_EQ(lignes[0].textes[TxMemo], "apporter");
  EXPECT_EQ(lignes[1].textes[TxDiplome], "3B");
  EXPECT_EQ(lignes[1].textes[TxMatiere], "");
  EXPECT_EQ(lignes[2].type, TypeLigne::Vide);
  EXPECT_EQ(lignes[3].textes[TxPeriode], "b");
  // Every run printed: 5 courses x 2 runs.
  int runs = 0;
  for (const Ligne& l : lignes) runs += !l.textes[TxPeriode].empty();
  EXPECT_EQ(runs, 10);
}

TEST(EtatsParticuliers, CommentaireAussiLongQuUnePage) {
  // Pages of 4, a comment of 6 lines: it always "fits", the page closes
  // without padding (the padding would never end) and the comment runs on.
  Options o;
  o.lignesParPage = 4;
  o.avecCommentaire = true;
  o.commentaire = {"1", "2", "3", "4", "5", "6"};
  const auto lignes = LignesTableau({Cours("M", {"a", "b"})}, o);
  ASSERT_EQ(lignes.size(), 2u + 1 + 2 + 1 + 7);
  EXPECT_TRUE(lignes[5].finDePage);
  EXPECT_EQ(lignes[6].type, TypeLigne::Vide);
  EXPECT_EQ(lignes.back().valeur, "6");
  // Without a comment the last page is filled with blank rows.
  o.avecCommentaire = false;
  const auto sans = LignesTableau({Cours("M", {"a"})}, o);
  ASSERT_EQ(sans.size(), 4u);
  EXPECT_TRUE(sans[3].finDePage);
  // Nothing to print: no row.
  EXPECT_TRUE(LignesTableau({}, o).empty());
}

TEST(EtatsParticuliers, TableauAbsencesProfEtSuite) {
  Options o;
  o.lignesParPage = 6;
  AbsenceCours a{"M. Durand", Cours("Maths", {}), {"sem 1", "sem 2", "sem 3", "sem 4"}};
  const auto lignes = LignesTableauAbsences({a}, o, Textes());
  // 4 runs of 2 lines: rows 0-5 on page 1, the fourth run on page 2.
  ASSERT_GE(lignes.size(), 8u);
  EXPECT_EQ(lignes[0].textes[TxProf], "M. Durand");
  EXPECT_EQ(lignes[1].textes[TxProf], "");
  EXPECT_EQ(lignes[2].textes[TxPeriode], "sem 2");
  EXPECT_EQ(lignes[2].textes[TxProf], "");
  EXPECT_TRUE(lignes[5].finDePage);
  EXPECT_EQ(lignes[6].textes[TxProf], "M. Durand (suite)");
  EXPECT_EQ(lignes[6].textes[TxPeriode], "sem 4");
  EXPECT_EQ(lignes[6].textes[TxMatiere], "Maths");
}

TEST(EtatsParticuliers, LargeursEtColonnes) {
  struct Cas {
    const char* nom;
    int32_t W, D, S;
    int k;
    Largeurs attendu;
  } cas[] = {
      {"even shares", 1800, 100, 100, 0, {300, 300, 300}},
      {"wide period", 1800, 600, 100, 0, {240, 600, 240}},
      {"wide period and schedule", 1800, 600, 500, 0, {175, 600, 500}},
      {"with memo and typology", 1600, 100, 100, 2, {200, 200, 200}},
      // Wider than the page: the others keep half a share, the two wide
      // ones share the rest in proportion.
      {"texts wider than the page", 1200, 1500, 1500, 0, {100, 400, 400}},
      {"no width", 0, 100, 100, 0, {0, 0, 0}},
  };
  for (const Cas& c : cas) {
    const Largeurs l = LargeursTableau(c.W, c.D, c.S, c.k);
    EXPECT_EQ(l.autre, c.attendu.autre) << c.nom;
    EXPECT_EQ(l.periode, c.attendu.periode) << c.nom;
    EXPECT_EQ(l.horaire, c.attendu.horaire) << c.nom;
    EXPECT_GE(l.autre, 0) << c.nom;
    EXPECT_LE(l.periode + l.horaire + (c.k + 4) * l.autre, c.W) << c.nom;
  }
  EXPECT_EQ(ColonnesTableau(false, false, true),
            (std::vector<Texte>{TxDiplome, TxMatiere, TxProf, TxPeriode, TxHoraire, TxSalle, TxType}));
  EXPECT_EQ(ColonnesTableau(true, true, false),
            (std::vector<Texte>{TxProf, TxPeriode, TxHoraire, TxDiplome, TxMatiere, TxSalle, TxMemo}));
}

// The month band over the teachers' week cells (52 cells of 9 from x = 1):
// each month as wide as its days, its separators in the weeks that hold the
// months' first days, a school year across a year end.
TEST(EtatsParticuliers, BandeDesMoisSurLesSemaines) {
  const TDateTime lundi = EncoderDate(2025, 9, 1);
  auto jours = [](int32_t a, int32_t m) { return JoursDansMois(a, m); };
  auto semaineDuJour = [&](TDateTime d) { return (JourEntier(d) - JourEntier(lundi)) / 7 + 1; };
  const dessincal::TBandesMois b = BandeMois(1, 9, kSemainesListe, 16, lundi, lundi + 363);
  ASSERT_EQ(b.Bandes.size(), 12u);
  ASSERT_EQ(b.Lignes.size(), 11u);
  EXPECT_EQ(b.Bandes.front().Rect.Gauche, 1);
  EXPECT_EQ(b.Bandes.back().Rect.Droite, 1 + 52 * 9);
  int32_t annee = 2025, mois = 9;
  for (size_t i = 0; i < b.Bandes.size(); ++i) {
    const dessincal::TBandeMois& m = b.Bandes[i];
    EXPECT_EQ(std::make_pair(m.Annee, m.Mois), std::make_pair(annee, mois)) << i;
    EXPECT_EQ(m.Rect.Haut, 0);
    EXPECT_EQ(m.Rect.Bas, 16);
    // Its share of the base's 364 days over 468 pixels (August to the 30th),
    // within the separator and the rounding of the scale.
    EXPECT_NEAR(m.Rect.Largeur(), (i == 11 ? 30 : jours(annee, mois)) * 468.0 / 364, 3.0) << i;
    if (i + 1 < b.Bandes.size()) {
      // The separator after it: in the cell of the week of the next 1st.
      const int32_t x = b.Lignes[i];
      EXPECT_EQ(m.Rect.Droite, x) << i;
      EXPECT_EQ(b.Bandes[i + 1].Rect.Gauche, x + 1) << i;
      const TDateTime premier = EncoderDate(mois == 12 ? annee + 1 : annee, mois == 12 ? 1 : mois + 1, 1);
      const int32_t s = semaineDuJour(premier);
      EXPECT_GE(x, 1 + (s - 1) * 9) << i;
      EXPECT_LE(x, 1 + s * 9) << i;
    }
    if (++mois == 13) {
      mois = 1;
      ++annee;
    }
  }

  // A base from mid-September to the end of June: its 42 weeks (the last
  // one begun) only, a partial first month, no July.
  const TDateTime debut = EncoderDate(2025, 9, 15), fin = EncoderDate(2026, 6, 30);
  const dessincal::TBandesMois c = BandeMois(1, 9, kSemainesListe, 16, debut, fin);
  ASSERT_EQ(c.Bandes.size(), 10u);
  EXPECT_EQ(std::make_pair(c.Bandes.front().Annee, c.Bandes.front().Mois), std::make_pair(2025, 9));
  EXPECT_NEAR(c.Bandes.front().Rect.Largeur(), 16 * 9.0 / 7, 2.0);
  EXPECT_EQ(std::make_pair(c.Bandes.back().Annee, c.Bandes.back().Mois), std::make_pair(2026, 6));
  EXPECT_EQ(c.Bandes.back().Rect.Droite, 1 + 42 * 9);
  EXPECT_EQ(c.Lignes.size(), 9u);
  EXPECT_LT(c.Lignes.back(), c.Bandes.back().Rect.Gauche);

  // No last day (a base without dates): every cell.
  EXPECT_EQ(BandeMois(1, 9, kSemainesListe, 16, lundi, 0).Bandes.back().Rect.Droite, 1 + 52 * 9);
}

}  // namespace
}  // namespace vt::etatspart
