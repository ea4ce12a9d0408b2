// Label sheets: the positions a print fills by fill order, the column and
// row of a position, the size checks of a sheet on a page, the padding, the
// options' keys and the address lines of a teacher's and a student's label.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "data/eleves/SupEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "printing/product/rules/Etiquettes.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

// Checks label sheets from the count of labels to the lines printed on one. A source turns its
// number of labels into a number of positions, then Suivant walks these until Termine, and
// NumeroEtiquette says which label belongs at each position. Positions, labels, columns and rows
// count from 1, and positions run along the rows whatever the fill order. The size, padding and
// key tests work on options alone, while the address test needs the database fixture.
std::unique_ptr<TOptionsImprimableEtiquette> Options(int32_t x, int32_t y, uint8_t ordre) {
  auto o = std::make_unique<TOptionsImprimableEtiquette>(std::make_unique<TRenduEtiquette>(TMarges{}));
  o->Planche.FixerNombreEtiquettesX(x);
  o->Planche.FixerNombreEtiquettesY(y);
  o->OrdreParcours = ordre;
  return o;
}

// A source of n labels.
class Source : public TSourcesEtiquettes {
 public:
  explicit Source(int32_t n) : n_(n) {}
  // The order matters: FixerNombre sets the count of positions from the labels and the sheet,
  // Termine is cleared, and only then does Suivant step onto the first position.
  int32_t Initialiser(const TOptionsImprimableEtiquette& o) override {
    FixerNombre(n_, o);
    Termine = false;
    Suivant();
    return Nombre;
  }

 private:
  // The number of labels, which can be smaller than Nombre, the number of positions to walk.
  int32_t n_;
};

TEST(EtiquettesPositions, PositionsByFillOrder) {
  struct Cas {
    int32_t x, y;
    uint8_t ordre;
    int32_t labels, positions;
  };
  // Filling by columns needs positions up to the lowest row used. On 2 x 8, 9 labels fill column 1
  // down to row 8, which is position 7 * 2 + 1 = 15, while label 9 sits at position 2. On 3 x 8,
  // label 16 ends column 2 at 7 * 3 + 2 = 23. On 2 x 8, 20 labels fill one sheet and four rows of
  // the next: 16 + 3 * 2 + 1 = 23.
  const Cas cas[] = {
      {2, 8, kParcoursLignes, 3, 3},     {2, 8, kParcoursColonnes, 9, 15},  {2, 8, kParcoursColonnes, 16, 16},
      {2, 8, kParcoursColonnes, 17, 17}, {3, 8, kParcoursColonnes, 16, 23}, {2, 8, kParcoursColonnes, 8, 15},
      {2, 8, kParcoursColonnes, 1, 1},   {2, 8, kParcoursColonnes, 32, 32}, {2, 8, kParcoursColonnes, 20, 23},
  };
  for (const Cas& c : cas) {
    auto o = Options(c.x, c.y, c.ordre);
    Source s(c.labels);
    EXPECT_EQ(s.Initialiser(*o), c.positions) << c.x << "x" << c.y << " " << int(c.ordre) << " " << c.labels;
    // Every label number a position prints is within the labels, and each once.
    std::vector<int32_t> vus;
    int32_t walked = 0;
    while (!s.Termine) {
      ++walked;
      const int32_t n = NumeroEtiquette(s.Indice, o->Planche, o->OrdreParcours);
      // A number above the count marks a position that stays blank: with 9 labels by columns,
      // position 4 would hold label 10.
      if (n <= c.labels) vus.push_back(n);
      s.Suivant();
    }
    EXPECT_EQ(walked, c.positions);
    // Filling by columns meets the labels out of order, so they are sorted before being compared
    // with 1 to n; a gap or a repeat would show.
    std::sort(vus.begin(), vus.end());
    std::vector<int32_t> tous(size_t(c.labels));
    std::iota(tous.begin(), tous.end(), 1);
    EXPECT_EQ(vus, tous) << c.labels << " labels all printed";
  }
  Source vide(0);
  auto o = Options(2, 8, kParcoursLignes);
  EXPECT_EQ(vide.Initialiser(*o), 0);
  // Going on past the end of an empty source must change nothing.
  vide.Suivant();
  EXPECT_TRUE(vide.Termine);
  EXPECT_EQ(vide.Indice, 0);

  int32_t colonne = 0, ligne = 0;
  // On 2 x 8 a sheet holds 16 labels, so 17 starts again at column 1, row 1, and 16 is the last
  // corner.
  PositionEtiquette(17, o->Planche, colonne, ligne);
  EXPECT_EQ(std::make_pair(colonne, ligne), std::make_pair(1, 1)) << "first label of the second sheet";
  PositionEtiquette(16, o->Planche, colonne, ligne);
  EXPECT_EQ(std::make_pair(colonne, ligne), std::make_pair(2, 8));
  EXPECT_EQ(NumeroEtiquette(2, o->Planche, kParcoursColonnes), 9) << "second column starts at Y + 1";
  // Position 18 is the same place as position 2, one sheet later: 16 + 9 = 25.
  EXPECT_EQ(NumeroEtiquette(18, o->Planche, kParcoursColonnes), 25);
}

TEST(EtiquettesTailles, SheetLabelsAndGuttersAgainstThePage) {
  struct Cas {
    const char* nom;
    TypeAxeEtiquettes axe;
    bool compatibles, dernierAAjuster;
  };
  // Each axis gives the page length, the two margins, the gutter, the number of labels and their
  // size, in tenths of a millimetre. Labels may exceed the space by 1 %, and then the last one is
  // to be adjusted: 8 x 373 = 2984 is under 2999.7, while 8 x 380 = 3040 is not. With two gutters
  // of 30 the space is 2040 and the limit 2060.4, so 3 x 687 = 2061 fails.
  const Cas cas[] = {
      {"2 x 1050 on 2100", {2100, 0, 0, 0, 2, 1050}, true, false},
      {"8 x 370 on 2970", {2970, 0, 0, 0, 8, 370}, true, false},
      {"8 x 380: 3040 over 2970", {2970, 0, 0, 0, 8, 380}, false, false},
      {"8 x 373: within 1 %, the last shrinks", {2970, 0, 0, 0, 8, 373}, true, true},
      {"margins and gutters", {2100, 50, 50, 20, 2, 990}, true, false},
      // The gutters are out of the space once: 3 x 686 = 2058 is within 1 % of 2040.
      {"gutters, 1 % over", {2100, 0, 0, 30, 3, 686}, true, true},
      {"gutters, just over 1 %", {2100, 0, 0, 30, 3, 687}, false, false},
      {"no space left", {2100, 1050, 1050, 0, 2, 100}, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.axe.TaillesCompatibles(), c.compatibles) << c.nom;
    EXPECT_EQ(c.axe.DernierAAjuster(), c.dernierAAjuster) << c.nom;
  }
  auto o = Options(2, 8, kParcoursLignes);
  o->Planche.Marges.Gauche() = 0.5L;            // centimetres
  o->Planche.Gouttieres.Vertical() = 0.2L;      // between columns
  o->Planche.Gouttieres.Horizontal() = 0.1L;    // between rows
  // True asks for the axis across the page, which takes the left margin and the gutter between
  // columns; false takes the gutter between rows. Centimetres are turned into the page's unit, so
  // 0.5 becomes 50.
  const TypeAxeEtiquettes x = AxeEtiquettes(true, 2100, *o), y = AxeEtiquettes(false, 2970, *o);
  EXPECT_EQ(x.Marge1, 50);
  EXPECT_EQ(x.Gouttiere, 20);
  EXPECT_EQ(y.Gouttiere, 10);
  // Two columns have one gutter between them, and the right margin is zero.
  EXPECT_EQ(x.EspaceDisponible(), 2100 - 50 - 20);
  // The options set no label size, so this is the default height.
  EXPECT_EQ(y.Taille, 370);
}

TEST(EtiquettesRendu, PaddingAndKeys) {
  TRenduEtiquetteVT e(TMarges{});
  e.PaddingParDefaut(TMarges{});
  // The default height of 370 is 3.7 cm, and it is the smaller side.
  EXPECT_NEAR(double(e.Padding.Valeurs[0]), 3.7 / 7, 1e-9) << "the smaller side over 7, in centimetres";
  // Only the first side exceeds 3.7 / 7, about 0.53, so the larger value has to be chosen side by
  // side and not for the whole label.
  TMarges peripherique(0.6L, 0.1L, 0.1L, 0.1L);
  e.PaddingParDefaut(peripherique);
  EXPECT_NEAR(double(e.Padding.Valeurs[0]), 0.6, 1e-9) << "the device margin when larger";
  EXPECT_NEAR(double(e.Padding.Valeurs[1]), 3.7 / 7, 1e-9);

  auto o = Options(3, 7, kParcoursColonnes);
  o->Etiquette().FixerLargeur(700);
  o->Etiquette().AvecStyleBold = true;
  o->Planche.Marges.Haut() = 1.5L;
  o->Planche.Gouttieres.Vertical() = 0.3L;
  TProprietes p;
  o->Sauver(p);
  EXPECT_TRUE(p.Existe("RenduPlanche.Marges.Haut"));
  EXPECT_TRUE(p.Existe("Padding.Gauche"));
  // Starts from another grid and another order, so that the values checked below can only come
  // from the properties.
  auto lu = Options(2, 8, kParcoursLignes);
  lu->Charger(p);
  EXPECT_EQ(lu->OrdreParcours, kParcoursColonnes);
  EXPECT_EQ(lu->Planche.NombreEtiquettes(), 21);
  EXPECT_EQ(lu->Etiquette().Largeur(), 700);
  // The height was never changed, so it must come through unchanged beside the new width.
  EXPECT_EQ(lu->Etiquette().Hauteur(), 370);
  EXPECT_TRUE(lu->Etiquette().AvecStyleBold);
  // Index 1 is the top margin, and for gutters the one between columns. The comparison is exact:
  // saving must not round these values.
  EXPECT_EQ(double(lu->Planche.Marges.Valeurs[1]), 1.5);
  EXPECT_EQ(double(lu->Planche.Gouttieres.Valeurs[1]), 0.3);
}

class AdressesEtiquettes : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override { EnregistrerTablesFamillesEtEleves(); }
};

TEST_F(AdressesEtiquettes, TeacherAndStudentLines) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "", "Marie");
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(prof, r));
  r.adresse1.Definir("12 rue des Lilas");
  // Spaces only, to show that a line is judged by its trimmed text and not by its length.
  r.adresse2.Definir("  ");
  r.codePostal.Definir("75011");
  ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
  TypeInfosCours infos;
  AdresseEtiquette(prof, kGenreImpProfesseur, true, infos);
  ASSERT_EQ(infos.size(), 3u) << "a blank line and an unknown town are left out";
  // Only searched for, because the name line may hold more than the surname.
  EXPECT_NE(infos[0].Texte.find("DUPONT"), std::string::npos);
  EXPECT_EQ(infos[1].Texte, "12 rue des Lilas");
  EXPECT_EQ(infos[2].Texte, "75011");
  // The third argument asks for bold and applies to all the lines; with false the style is 0, as
  // for the student below.
  for (const auto& i : infos) EXPECT_EQ(i.Style, kStyleGras);

  TypeEleveXi e{};
  InitialiserEleve(e);
  e.Nom.Definir("BERNARD");
  e.Prenom.Definir("Luc");
  e.CodePostal.Definir("69001");
  uint32_t eleve = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  // Emptied first so that the count below is the student's alone.
  infos.clear();
  AdresseEtiquette(eleve, kGenreImpEleve, false, infos);
  ASSERT_EQ(infos.size(), 2u) << "a student without address lines: name and postcode";
  EXPECT_NE(infos[0].Texte.find("BERNARD"), std::string::npos);
  EXPECT_EQ(infos[1].Texte, "69001");
  EXPECT_EQ(infos[1].Style, 0);

  infos.clear();
  AdresseEtiquette(Creer(TypeGenreRessource::Salle, "B12"), kGenreImpSalle, false, infos);
  EXPECT_TRUE(infos.empty()) << "a room has no address";
}

}  // namespace
}  // namespace vt::essai
