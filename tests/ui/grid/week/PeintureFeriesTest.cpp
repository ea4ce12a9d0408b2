// The public-holiday text and the weekly planning's patch: the text lies over
// the days whose every shown week is a holiday, over the whole grid on the
// day planning; the patch of a weekly planning is one colour. And which of the
// lunch break's lines or the half-day line a row's cells draw.

#include <gtest/gtest.h>

#include "data/joursferies/SupJourFerie.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/CouleursCellule.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class PeintureFeries : public BaseGrille {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerTableJoursFeries();
    BaseGrille::EnregistrerAutresTables();
  }
  // Mondays of the weeks given are holidays.
  void LundisFeries(int32_t premiere, int32_t derniere) {
    for (int32_t n = premiere; n <= derniere; ++n) {
      TypeJourFerieXi j;
      InitialiserJourFerie(j);
      j.DateDebut = j.DateFin = TJourVT::DateJourSemaine(1, n, TTempsVT::PremiereDate());
      uint32_t numero = 0;
      ASSERT_FALSE(Table("JOURFERIE")->CreerArticle(&j, numero));
    }
  }
  // Pixels of the holiday text's colour in a band of columns of the cells.
  static int32_t Gris(const QImage& image, const QRect& bande) {
    int32_t n = 0;
    for (int32_t x = bande.left(); x <= bande.right(); ++x)
      for (int32_t y = bande.top(); y <= bande.bottom(); ++y) n += image.pixel(x, y) == qRgb(0xE1, 0xE1, 0xE1);
    return n;
  }
};

TEST_F(PeintureFeries, TexteParJourOuSurToutLaGrille) {
  TGrilleZoom& g = Emploi(prof, 640, 420);
  auto colonne = [&g](int32_t jour) {
    const TRect haut = g.RectangleCellule({jour, 0}), bas = g.RectangleCellule({jour, 19});
    return QRect(QPoint(haut.left, haut.top), QPoint(bas.right - 1, bas.bottom - 1));
  };
  const QRect lundi = colonne(0), samedi = colonne(5);
  auto image = [&g] { return g.CellArea()->grab().toImage(); };
  struct Cas {
    const char* nom;
    int32_t derniereSemaine;  // Mondays holidays from week 1
    bool grilleEntiere;
    bool surLundi, surSamedi;
  };
  const std::vector<Cas> cas = {
      {"every Monday shown: the text along Monday", 30, false, true, false},
      {"the day planning: over the whole grid", 30, true, true, true},
  };
  LundisFeries(1, 29);
  EXPECT_EQ(Gris(image(), lundi), 0) << "one working Monday among the weeks shown removes the text";
  g.FeriesSurGrilleEntiere = true;
  EXPECT_EQ(Gris(image(), samedi), 0);
  LundisFeries(30, 30);
  for (const Cas& c : cas) {
    g.FeriesSurGrilleEntiere = c.grilleEntiere;
    const QImage vue = image();
    vt::essai::GarderCapture(vue, QString("w59_feries_%1.png").arg(c.grilleEntiere));
    EXPECT_EQ(Gris(vue, lundi) > 0, c.surLundi) << c.nom;
    EXPECT_EQ(Gris(vue, samedi) > 0, c.surSamedi) << c.nom;
  }
}

TEST(CouleursCellule, PlanningHebdomadaire) {
  auto etat = [](uint64_t z, uint64_t b, uint64_t t, uint64_t f, int32_t semaines) {
    TEtatCelluleSemaines e;
    e.Z = z;
    e.B = b;
    e.T = t;
    e.F = f;
    e.PlusieursSemaines = true;
    e.NombreSemaines = semaines;
    return e;
  };
  TEtatCelluleSemaines indispo = etat(Sem(1, 4), 0, 0, Sem(1, 4), 4);
  indispo.Indispo = true;
  TEtatCelluleSemaines uneSemaine = etat(Sem(1, 4), 0, 0, 0, 4);
  uneSemaine.PlusieursSemaines = false;
  struct Cas {
    const char* nom;
    TEtatCelluleSemaines e;
    uint32_t couleur;
  };
  const std::vector<Cas> cas = {
      {"no week of the course here: the cell's colour", etat(0, 0, 0, 0, 4), CelluleGrilleSemaine},
      {"an occupied week among them", etat(Sem(1, 4), Sem(4, 4), 0, Sem(1, 3), 4), CelluleGrilleSemaine},
      {"a tolerated constraint", etat(Sem(1, 4), 0, Sem(2, 2), Sem(1, 4), 4), CelluleTolere},
      {"unavailable on some weeks", indispo, CelluleIndispo},
      {"too few free weeks: others must move", etat(Sem(1, 4), 0, 0, Sem(1, 2), 4), CelluleDeplacer},
      {"enough free weeks", etat(Sem(1, 4), 0, 0, Sem(1, 4), 4), CelluleLibre},
      {"one week processed: never yellow", uneSemaine, CelluleLibre},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouleurCelluleSemaines(c.e), c.couleur) << c.nom;
}

// The lunch break as the establishment's settings record it: the teachers
// alone, or the diplomas with their parts, which groups follow too.
TEST_F(PeintureFeries, LignesDuDejeunerSelonLaRessourceDeLaLigne) {
  using G = TypeGenreRessource;
  const uint32_t groupe = Creer(G::Groupe, "CHORALE");
  const uint8_t enseignants = 1u << uint8_t(G::Professeur);
  const uint8_t diplomes = (1u << uint8_t(G::Classe)) | (1u << uint8_t(G::TD)) | (1u << uint8_t(G::Option));
  struct Cas {
    const char* nom;
    uint32_t ressource;
    uint8_t genres;
    bool dejeuner;
  };
  const Cas cas[] = {
      {"a teacher, the lunch break for teachers", prof, enseignants, true},
      {"a teacher, the lunch break for diplomas only", prof, diplomes, false},
      {"a diploma", classe, diplomes, true},
      {"a group follows the diplomas", groupe, diplomes, true},
      {"a group, the lunch break for teachers only", groupe, enseignants, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TGrilleZoom& g = Emploi(c.ressource, 640, 420);
    TLimitesJournee l;
    l.placesParJour = 20;
    l.debutDemiPension = 8;
    l.finDemiPension = 10;
    l.placeDemiJournee = 8;
    l.genresDemiPension = c.genres;
    g.SetLimites(l);
    const QImage vue = g.CellArea()->grab().toImage();
    // The top edge of Monday's ninth place: green for the lunch break, magenta for the half-day.
    const TRect r = g.RectangleCellule({0, 8});
    int32_t vert = 0, magenta = 0;
    for (int32_t x = r.left + 3; x < r.right - 3; ++x)
      for (int32_t y = r.top - 3; y <= r.top + 3; ++y) {
        vert += vue.pixel(x, y) == qRgb(0, 0xFF, 0);
        magenta += vue.pixel(x, y) == qRgb(0xFF, 0, 0xFF);
      }
    EXPECT_EQ(vert > 0, c.dejeuner);
    EXPECT_EQ(magenta > 0, !c.dejeuner);
  }
}

}  // namespace
}  // namespace vt::essai
