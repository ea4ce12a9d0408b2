// Week grids printed from a small source: grids per page, early page breaks,
// empty grids, footnotes under the grid or in footnote blocks, the frame in
// both layouts and its hour modes, and a page of grids written to PDF.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/Cibles.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/RenvoisImp.h"
#include "printing/rules/Unites.h"
#include "tests/Captures.h"

namespace vt {
namespace {

struct CoursEssai {
  int32_t jour;
  uint32_t debut, duree;  // hours of the day
  TypeInfosCours textes;
  uint32_t couleur = 0xC0FFC0;
  int32_t demi = 0;
};

struct GrilleEssai {
  std::string titre;
  uint32_t groupe = 0;
  std::vector<CoursEssai> cours;
  std::string fond;  // background text of Wednesday
};

constexpr uint32_t kPlaces = 24;  // horaire = day x 24 + hour when the grid runs by day

class TCoordsJours : public TCoordsUtilesGrille {
 public:
  using TCoordsUtilesGrille::TCoordsUtilesGrille;
  void ListerTranches(const TOptionsImprimableGrille&, std::vector<int32_t>& t) override {
    t = PlacesParJour ? std::vector<int32_t>{0} : std::vector<int32_t>{0, 1, 2, 3, 4};
  }
  // With start labels only, an hour scale names each hour once, at its start.
  static inline bool DebutsSeuls = false;
  std::string LibelleHoraire(int32_t genre, uint32_t h, bool force) override {
    if (DebutsSeuls && genre == 1 && !force) return {};
    const uint32_t s = (PlacesParJour ? h % PlacesParJour : h) + uint32_t(genre);
    return std::to_string(s) + "h00";
  }
  std::string LibelleJour(uint32_t j, bool longue) override {
    static const char* noms[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    return longue ? noms[j % 7] : std::string(noms[j % 7]).substr(0, 3);
  }
  std::string LibelleSequence(uint32_t n) override { return "S" + std::to_string(n); }
};

class TCoursGrilleEssai : public TCoursDansGrille {
 public:
  TCoursGrilleEssai(const GrilleEssai& g, uint32_t places) : g_(g), places_(places) {
    FixerCoordonnees(std::make_unique<TCoordsJours>(places));
  }
  void Couleurs(const TOptionsImprimableGrille&, uint32_t& fond, uint32_t& texte) override {
    fond = g_.cours[NumeroCours()].couleur;
    texte = 0;
  }
  void Remplir(const TOptionsImprimableGrille&, bool arret) override {
    Initialiser();
    for (uint32_t i = 0; i < g_.cours.size(); ++i) {
      const auto& c = g_.cours[i];
      TypeCoursDansGrille x;
      x.NumeroCours = i;
      // Timetables: tranches are days and horaires hours; by day: one tranche.
      x.Tranche = places_ ? 0 : c.jour;
      x.Debut = places_ ? uint32_t(c.jour) * places_ + c.debut : c.debut;
      x.Duree = c.duree;
      x.Demi = c.demi;
      Ajouter(x);
      if (arret) break;
    }
  }
  void InfosCours(const TOptionsImprimableGrille&, TypeInfosCours& infos) override {
    infos = g_.cours[NumeroCours()].textes;
  }

 private:
  const GrilleEssai& g_;
  uint32_t places_;
};

class TSourceEssai : public TSourcesGrilles {
 public:
  TSourceEssai(std::vector<GrilleEssai> grilles, uint32_t places = 0) : grilles_(std::move(grilles)), places_(places) {}
  std::vector<int32_t> pages;  // page of each grid, 0 until printed
  int32_t Initialiser(const TOptionsImprimableGrille&) override {
    i_ = 0;
    pages.assign(grilles_.size(), 0);
    return int32_t(grilles_.size());
  }
  void Vider() override {}
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille&) override {
    return std::make_unique<TCoursGrilleEssai>(grilles_[i_], places_);
  }
  uint32_t GrilleCourante() override { return i_ < grilles_.size() ? uint32_t(i_ + 1) : 0; }
  bool EstTermine() override { return i_ >= grilles_.size(); }
  void Suivante() override { ++i_; }
  void Positionner(uint32_t g) override { i_ = g - 1; }
  bool EstDebutGroupe() override { return i_ == 0 || grilles_[i_].groupe != grilles_[i_ - 1].groupe; }
  std::string LibelleTranche(int32_t t, bool longue, const TOptionsImprimableGrille&) override {
    return TCoordsJours(0).LibelleJour(uint32_t(t), longue);
  }
  std::string TitreGrille(const TOptionsImprimableGrille&, int32_t) override { return grilles_[i_].titre; }
  std::string TexteFond(int32_t tranche, uint32_t, const TOptionsImprimableGrille&) override {
    return tranche == 2 ? grilles_[i_].fond : std::string();
  }
  void NoterPage(int32_t page) override { pages[i_] = page; }
  bool disponibilites = false;
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                     TCoordsUtilesGrille& c) override {
    struct TMatrice : TMatriceDisponibilites {
      std::unique_ptr<TCelluleDisponibilite> CreerCellule() override { return std::make_unique<TCelluleDisponibilite>(); }
    };
    if (!disponibilites) return nullptr;
    auto m = std::make_unique<TMatrice>();
    m->Dimensionner(c.NombreTranches(), c.NombreHoraires());
    return m;
  }

 private:
  std::vector<GrilleEssai> grilles_;
  uint32_t places_;
  size_t i_ = 0;
};

class TImprimableGrilleEssai : public TImprimableGrille {
 public:
  TImprimableGrilleEssai(TRapport& r, TSourceEssai* source) : TImprimableGrille(r, std::unique_ptr<TSourceEssai>(source)) {}
  int32_t dessins = 0;
  std::vector<TRectImp> blocs;
  std::vector<std::string> entete;
  void LignesEntete(std::vector<std::string>& lignes) override { lignes = entete; }
  std::vector<std::tuple<bool, int32_t, int32_t>> disponibilites;  // first pass, rows, columns
  void DessinerDisponibilites(bool, bool premier, TMatriceDisponibilites* m, TBlocImpression&) override {
    disponibilites.emplace_back(premier, m ? m->NombreLignes() : -1, m ? m->NombreColonnes() : -1);
  }
  int32_t hauteurLigne = 0;
  void ImprimerTitreGrille(TBlocImpression& bloc) override {
    ++dessins;
    hauteurLigne = Options().HauteurLigne();
    blocs.push_back(bloc.Rect());
    QPainter& p = PeintreDuBloc(bloc);
    p.save();
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    bloc.FixerHauteurLigne(Options().HauteurLigne(2));
    EcrireTexteCellule(p, bloc.RectLignes(0, 1), ".", true, kAlignCentre, kAlignCentre,
                       QString::fromStdString(Sources().TitreGrille(OptionsGrille(), 0)));
    bloc.AvancerLignes(1, false);
    p.restore();
  }
};

TypeInfosCours Textes(std::initializer_list<const char*> t) {
  TypeInfosCours r;
  bool premier = true;
  for (const char* s : t) {
    r.push_back({s, uint8_t(premier ? kStyleGras : 0), kEnchainementNouvelleLigne});
    premier = false;
  }
  return r;
}

GrilleEssai Semaine(const std::string& titre, uint32_t groupe = 0) {
  GrilleEssai g{titre, groupe, {}, {}};
  g.cours = {
      {0, 8, 2, Textes({"MATHEMATIQUES", "M. DURAND", "Salle 101"}), 0xFFE0C0},
      {0, 10, 1, Textes({"ANGLAIS", "Mme SMITH"}), 0xC0E0FF},
      {1, 9, 2, Textes({"PHYSIQUE", "M. MARTIN", "Labo 2"}), 0xE0C0FF},
      {1, 9, 2, Textes({"CHIMIE", "Mme PETIT", "Labo 3"}), 0xC0FFE0},  // same hours: two lanes
      {3, 14, 3, Textes({"EDUCATION PHYSIQUE ET SPORTIVE", "M. LEROY", "Gymnase"}), 0xC0FFFF},
      {4, 16, 1, Textes({"HISTOIRE-GEOGRAPHIE ET EDUCATION CIVIQUE", "Mme BERNARD"}), 0xFFC0C0},
  };
  g.fond = "Férié";
  return g;
}

// A run to a PDF target at 150 dpi, landscape, no header.
struct Essai {
  TRapport rapport;
  TCibleRapportPDF cible{rapport, 150, 150};
  Essai() {
    cible.OptionsPDF().DemanderFichier = false;
    cible.OptionsPDF().RenduImage.Format = 1;  // A4
    auto& o = rapport.Options();
    o.Orientation = 1;
    o.Date = o.NumPage = o.NomEtablissement = o.NomBase = false;
    o.MarqueVisible = false;
    rapport.FixerCible(&cible, kCiblePDF);
  }
};

TOptionsImprimableGrille& Reglages(TImprimableGrille& g) {
  auto& o = g.OptionsGrille();
  o.RenduGrille.HeureDebut = 8;
  o.RenduGrille.HeureFin = 17;
  o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  o.RenduGrille.PasHoraire = 1;
  o.PositionsHoraire = 1;
  o.PositionsTranche = 1;
  return o;
}

TEST(ImprimableGrille, GrillesParPageSautsAnticipesEtGrillesVides) {
  {
    // Four at most, counted per page: two grids of A, then B on its own page.
    Essai run;
    auto* source = new TSourceEssai({Semaine("A1", 1), Semaine("A2", 1), Semaine("B1", 2), Semaine("B2", 2),
                                     Semaine("B3", 2)});
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.NbGrillesMaxParPage = 4;
    o.OptimiserNbGrillesParPage = o.AutoriserSautPageAnticipe = true;
    run.rapport.Generer();
    EXPECT_EQ(source->pages, (std::vector<int32_t>{1, 1, 2, 2, 2}));
    ASSERT_EQ(imp.blocs.size(), 5u);
    // Two grids share the page side by side in landscape; three share it too.
    EXPECT_GT(imp.blocs[0].Largeur(), run.rapport.Zone().width() / 3);
    EXPECT_EQ(imp.blocs[0].Haut, imp.blocs[1].Haut);
    EXPECT_LT(imp.blocs[2].Largeur(), imp.blocs[0].Largeur());
    run.rapport.Liberer();
  }
  {
    // An empty grid leaves no hole: the next grid takes its place.
    Essai run;
    GrilleEssai vide{"Vide", 0, {}, {}};
    auto* source = new TSourceEssai({Semaine("X"), vide, Semaine("Y")});
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.NbGrillesMaxParPage = 2;
    o.IgnorerGrillesVides = true;
    run.rapport.Generer();
    EXPECT_EQ(source->pages, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(run.rapport.NombrePages(), 1);
    ASSERT_EQ(imp.blocs.size(), 2u);
    EXPECT_NE(imp.blocs[0].Gauche, imp.blocs[1].Gauche);
    run.rapport.Liberer();
  }
  {
    // Copies per sheet: one grid per page whatever the options say.
    Essai run;
    run.rapport.Options().ExemplairesParFeuille = 2;
    auto* source = new TSourceEssai({Semaine("X"), Semaine("Y")});
    TImprimableGrilleEssai imp(run.rapport, source);
    Reglages(imp).NbGrillesMaxParPage = 4;
    run.rapport.Generer();
    EXPECT_EQ(imp.GrillesParPage(), 1);
    EXPECT_EQ(source->pages, (std::vector<int32_t>{1, 2}));
    run.rapport.Liberer();
  }
}

TEST(ImprimableGrille, RenvoisSousLaGrilleOuEnBlocs) {
  // Narrow blocks: the long texts cannot fit and become footnotes.
  auto grille = [](int n) {
    GrilleEssai g{"Groupe 1A", 0, {}, {}};
    for (int i = 0; i < n; ++i)
      g.cours.push_back({i % 5, uint32_t(8 + i / 5), 1,
                         Textes({"ENSEIGNEMENT DE SPECIALITE NUMERO", std::to_string(i).c_str(),
                                 "Mme MARTIN-DUPONT"}),
                         0xE0E0E0});
    return g;
  };
  struct Cas {
    int cours;
    int dessins;  // drawings of the grid
    int pages;
  } cas[] = {
      {1, 2, 1},   // one line under the grid: reserved 0, then 1
      {12, 5, 2},  // cannot fit in three lines: the grid at full height, a footnote block after
  };
  for (const auto& c : cas) {
    Essai run;
    auto* source = new TSourceEssai({grille(c.cours)});
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.GestionRenvois = 1;
    o.Police = {18, 14, "Arial"};
    run.rapport.Generer();
    EXPECT_EQ(imp.dessins, c.dessins) << c.cours;
    EXPECT_EQ(run.rapport.NombrePages(), c.pages) << c.cours;
    EXPECT_TRUE(imp.Renvois().EstVide()) << c.cours;
    run.rapport.LibererCanvas();
    if (c.cours > 1)
      vt::essai::GarderCapture(QImage::fromData(run.rapport.PageEnPNG(2), "PNG"), "veltaro-grille-renvois.png");
    run.rapport.Liberer();
  }
  // Footnotes for mail: identical texts share a number, the group is used up.
  Essai run;
  auto* source = new TSourceEssai({grille(3)});
  TImprimableGrilleEssai imp(run.rapport, source);
  source->Initialiser(imp.OptionsGrille());
  const TypeInfosCours a = Textes({"A"}), b = Textes({"B"});
  EXPECT_EQ(imp.NumeroRenvoi(a), 1u);
  EXPECT_EQ(imp.NumeroRenvoi(b), 2u);
  EXPECT_EQ(imp.NumeroRenvoi(a), 1u);
  const std::string html = imp.RenvoisHTML({1}, true);
  EXPECT_NE(html.find("Groupe 1A"), std::string::npos);
  EXPECT_NE(html.find("(2)"), std::string::npos);
  EXPECT_TRUE(imp.Renvois().EstVide());
  EXPECT_EQ(imp.RenvoisHTML({1}, true), "");
  // Published grids: one inline line per footnote under the grid's title.
  imp.Renvois().RemettreAUn();
  imp.NumeroRenvoi({{"Éco", kStyleGras, 1}});
  TypePublicationRenvois publication;
  imp.RenvoisPublication({1}, publication);
  ASSERT_EQ(publication.Entrees.size(), 1u);
  EXPECT_EQ(publication.Entrees[0].Titre, "Groupe 1A");
  EXPECT_EQ(publication.Entrees[0].Lignes, (std::vector<std::string>{"<b>&Eacute;co</b>;"}));
  EXPECT_TRUE(imp.Renvois().EstVide());
}

TEST(ImprimableGrille, LignesDEnteteAuDessusDesGrilles) {
  int32_t haut[2] = {0, 0}, ligne = 0;
  for (int k = 0; k < 2; ++k) {
    Essai run;
    TImprimableGrilleEssai imp(run.rapport, new TSourceEssai({Semaine("X")}));
    Reglages(imp);
    if (k == 1) imp.entete = {"Lycée Jean Moulin", "Année 2026-2027"};
    run.rapport.Generer();
    ASSERT_EQ(imp.blocs.size(), 1u);
    haut[k] = imp.blocs[0].Haut;
    ligne = imp.hauteurLigne;
    run.rapport.Liberer();
  }
  // Two lines and the comment spacing above the grid.
  EXPECT_GE(haut[1] - haut[0], 2 * ligne);
  EXPECT_LT(haut[1] - haut[0], 3 * ligne);
}

TEST(ImprimableGrille, OptionsDeGrilleLuesAvantCellesDeLImprimable) {
  TRapport rapport;
  TImprimableGrilleEssai imp(rapport, new TSourceEssai({}));
  TOptionsImprimableGrille grille;
  grille.NbGrillesMaxParPage = 3;
  grille.Police.Nom = "Verdana";
  TOptionsImprimable base;
  base.Police.Nom = "Arial";
  TProprietes p;
  auto* a = new TProprietes();
  grille.Sauver(*a);
  p.DefinirValeur("OptionsGrille", ValeurPropDepuisProprietes(a));
  auto* b = new TProprietes();
  base.Sauver(*b);
  p.DefinirValeur("OptionsImprimable", ValeurPropDepuisProprietes(b));
  imp.ChargerOptions(p);
  EXPECT_EQ(imp.OptionsGrille().NbGrillesMaxParPage, 3);
  EXPECT_EQ(imp.OptionsGrille().Police.Nom, "Arial");  // read later, it wins

  // The run loads each printable through the printable: the same set as the
  // first printable's sub-set is read the same way, and the run's own form
  // (the options straight in that sub-set) still loads.
  TOptionsRapport rapportOptions;
  auto* r = new TProprietes();
  rapportOptions.Sauver(*r);
  TProprietes run;
  run.DefinirValeur("OptionsRapport", ValeurPropDepuisProprietes(r));
  grille.NbGrillesMaxParPage = 4;
  auto* a2 = new TProprietes();
  grille.Sauver(*a2);
  auto* premier = new TProprietes();
  premier->DefinirValeur("OptionsGrille", ValeurPropDepuisProprietes(a2));
  run.DefinirValeur("Imprimable1", ValeurPropDepuisProprietes(premier));
  EXPECT_TRUE(rapport.ChargerOptions(run));
  EXPECT_EQ(imp.OptionsGrille().NbGrillesMaxParPage, 4);
  imp.OptionsGrille().NbGrillesMaxParPage = 2;
  TProprietes saved;
  EXPECT_TRUE(rapport.SauverOptions(saved));
  imp.OptionsGrille().NbGrillesMaxParPage = 1;
  EXPECT_TRUE(rapport.ChargerOptions(saved));
  EXPECT_EQ(imp.OptionsGrille().NbGrillesMaxParPage, 2);
}

TEST(ImprimableGrille, DisponibilitesAvantEtApresLesLignes) {
  for (bool avec : {false, true}) {
    Essai run;
    auto* source = new TSourceEssai({Semaine("X")});
    source->disponibilites = avec;
    TImprimableGrilleEssai imp(run.rapport, source);
    Reglages(imp);
    run.rapport.Generer();
    const int32_t n = avec ? 5 : -1, h = avec ? 10 : -1;
    EXPECT_EQ(imp.disponibilites, (std::vector<std::tuple<bool, int32_t, int32_t>>{{true, n, h}, {false, n, h}}));
    run.rapport.Liberer();
  }
}

TEST(ImprimableGrille, EtiquettesHorairesDansLesCoins) {
  FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96));
  TRapport rapport;
  TImprimableGrilleEssai imp(rapport, new TSourceEssai({}));
  QImage image(400, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const TRectImp cours{100, 100, 300, 300};
  TypeCoinsCours coins{};
  imp.DessinerEtiquette(p, cours, coins, 2, 0, 0, 0xFFFFFF, 0, 0, "8h00");
  const QSize taille = imp.TailleEtiquette(p, cours, 2, 0, "8h00");
  EXPECT_EQ(coins[0], std::make_pair(taille.width(), taille.height()));
  EXPECT_EQ(qGray(image.pixel(100, 100)), 0);  // framed from the course's corner
  // Corner 2 is the end of the time axis: bottom-left in rows, top-right across.
  imp.DessinerEtiquette(p, cours, coins, 2, 0, 0, 0xFFFFFF, 0, 2, "10h00");
  EXPECT_GT(coins[2].second, 0);
  imp.OptionsGrille().RenduGrille.HorairesEnLignes = false;
  TypeCoinsCours travers{};
  imp.DessinerEtiquette(p, cours, travers, 2, 0, 0, 0xFFFFFF, 0, 2, "10h00");
  EXPECT_GT(travers[1].first, 0);
  EXPECT_EQ(travers[2].first, 0);
  imp.OptionsGrille().RenduGrille.HorairesEnLignes = true;
  // A triangle keeps twice its box; one whose point would leave the course is a box.
  TypeCoinsCours triangles{};
  imp.DessinerEtiquette(p, cours, triangles, 2, 0, 0, 0xFFFFFF, 1, 3, "9h00");
  const QSize t9 = imp.TailleEtiquette(p, cours, 2, 0, "9h00");
  EXPECT_EQ(triangles[3], std::make_pair(2 * t9.width(), 2 * t9.height()));
  imp.DessinerEtiquette(p, cours, triangles, 2, 0, 0, 0xFFFFFF, 1, 0, "9h00");
  EXPECT_EQ(triangles[0], std::make_pair(t9.width(), t9.height()));
  p.end();
  FixerConvertisseurUnitesCourant(nullptr);
}

TEST(ImprimableGrille, RenvoiAuRetourALaLigne) {
  FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96));
  TRenvoisCoursImp store;
  auto& g = store.CreerRenvoisGrille(1, "T");
  g.NumeroRenvoi({{"MATHEMATIQUES", kStyleGras, 1}, {"M. DURAND", 0, 2}, {"Salle 101", 0, 3}});
  g.NumeroRenvoi({{"UN TRES LONG INTITULE QUI NE TIENT PAS SUR LA LIGNE", 0, 1}});
  QImage image(1200, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  TSurfacePeintre surface(p);
  const TPoliceImpression police{10, 6, "Arial"};
  const int32_t largeur = LargeurRenvoi(g, 1, p, police);
  auto lignes = [&](int32_t l, uint32_t n) {
    TBlocImpression bloc;
    bloc.Initialiser(&surface, {0, 0, l, 400});
    TColonnesImprimableGrille colonnes;
    colonnes.LargeurPremiere = 40;
    bloc.FixerColonnes(&colonnes);
    colonnes.FixerNombre(1, 1);
    bloc.FixerHauteurLigne(20);
    return NombreLignesRenvoi(g, n, bloc, police, 0);
  };
  EXPECT_EQ(lignes(1200, 1), 1);                // fits on the line
  EXPECT_EQ(lignes(40 + largeur * 2 / 3, 1), 2);  // wraps after a separator into the text column
  EXPECT_GE(lignes(40 + largeur / 3, 1), 3);
  EXPECT_EQ(lignes(200, 2), 2);  // the first item never wraps: cut, then the closing on the next line
  p.end();
  FixerConvertisseurUnitesCourant(nullptr);
}

// Builds the pages, checks that every footnote was placed, keeps page n as a PNG to look at.
void GenererEtGarderPage(Essai& run, TImprimableGrille& imp, int32_t pages, int32_t n, const QString& png) {
  run.rapport.Generer();
  EXPECT_EQ(run.rapport.NombrePages(), pages);
  EXPECT_TRUE(imp.Renvois().EstVide());
  run.rapport.LibererCanvas();
  vt::essai::GarderCapture(QImage::fromData(run.rapport.PageEnPNG(n), "PNG"), png);
  run.rapport.Liberer();
}

TEST(ImprimableGrille, RenvoisParBlocSousLaMemeDisposition) {
  // Each footnote block stands where its grid stood on the page before.
  Essai run;
  auto* source = new TSourceEssai({Semaine("Classe 1A"), Semaine("Classe 1B")});
  TImprimableGrilleEssai imp(run.rapport, source);
  auto& o = Reglages(imp);
  o.NbGrillesMaxParPage = 2;
  o.GestionRenvois = 2;
  o.EstRenvoisParBloc = true;
  GenererEtGarderPage(run, imp, 2, 2, "veltaro-grille-renvois-par-bloc.png");
}

TEST(ImprimableGrille, BlocsDeRenvoisRepris) {
  GrilleEssai g{"Groupe 1A", 0, {}, {}};
  for (int i = 0; i < 50; ++i)
    g.cours.push_back({i % 5, uint32_t(8 + i / 5), 1,
                       Textes({"ENSEIGNEMENT DE SPECIALITE", std::to_string(i).c_str(), "Mme MARTIN-DUPONT"}),
                       0xE0E0E0});
  {
    // Fifty footnotes at 24 points: the group runs on over four blocks, each
    // under its title standing over two lines.
    Essai run;
    auto* source = new TSourceEssai({g});
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.GestionRenvois = 2;
    o.Police = {24, 20, "Arial"};
    GenererEtGarderPage(run, imp, 5, 3, "veltaro-grille-renvois-suite.png");
  }
  {
    // A footnote taller than an empty block: one question; Yes stops the run.
    int questions = 0;
    auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t,
                                                 int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      ++questions;
      EXPECT_NE(texte.find(ImpressionMecanismeMessageAvertInterruption.Texte()), std::string::npos);
      return BD_ReponseOui;
    });
    Essai run;
    auto* source = new TSourceEssai({g});
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.GestionRenvois = 2;
    o.Police = {400, 300, "Arial"};
    EXPECT_THROW(run.rapport.Generer(), EExceptionImpressionInterruption);
    EXPECT_EQ(questions, 1);
    InstallerBoiteDeDialogue(ancienne);
  }
}

TEST(ImprimableGrille, CadreDansLesDeuxSensEtLesTroisModes) {
  struct Cas {
    const char* nom;
    bool enLignes;
    uint8_t mode;
    uint8_t positions;
    uint32_t places;
    bool vide;
    uint32_t pas = 1;  // sequence length
  } cas[] = {
      {"lignes-echelle", true, 0, 3, 0, false}, {"lignes-cours", true, 1, 1, 0, false},
      {"lignes-jours", true, 0, 3, kPlaces, false},
      {"colonnes-echelle", false, 0, 3, 0, false}, {"colonnes-jours", false, 0, 1, kPlaces, false},
      {"colonnes-sequences", false, 2, 2, 0, false, 2}, {"sans-horaire", true, 0, 1, 0, true},
      {"lignes-sequences", true, 2, 2, 0, false, 2},
      // A sequence of no slot counts as one instead of dividing by zero.
      {"sequences-nulles", true, 2, 1, 0, false, 0},
  };
  for (const auto& c : cas) {
    Essai run;
    GrilleEssai g = Semaine(c.nom);
    if (c.places) {
      // By day: one tranche, the days one after the other.
      for (auto& x : g.cours) x.jour %= 2;
    }
    auto* source = new TSourceEssai({g}, c.places);
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.RenduGrille.HorairesEnLignes = c.enLignes;
    o.HorairesAffiches = c.mode;
    o.PositionsHoraire = c.positions;
    o.PositionsTranche = 3;
    o.RenduGrille.PasHoraire = c.pas;
    o.RenduGrille.FinSequences = 18;
    o.RenduGrille.QuadrillerFond = true;
    o.RenduGrille.EncadrerHoraires = true;
    o.RenduGrille.DebutDemiPension = 12;
    o.RenduGrille.FinDemiPension = 13;
    if (c.places) o.RenduGrille.JoursUtiles = {0, 1};
    if (c.vide) o.RenduGrille.HeureFin = 7;
    EXPECT_NO_THROW(run.rapport.Generer()) << c.nom;
    ASSERT_EQ(run.rapport.NombrePages(), 1) << c.nom;
    run.rapport.LibererCanvas();
    const QImage page = QImage::fromData(run.rapport.PageEnPNG(1), "PNG");
    vt::essai::GarderCapture(page, QString("veltaro-cadre-%1.png").arg(c.nom));
    // Something was drawn inside the zone.
    const QRect zone = run.rapport.Zone();
    int sombres = 0;
    for (int y = zone.top(); y < zone.bottom(); y += 3)
      for (int x = zone.left(); x < zone.right(); x += 3) sombres += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(sombres, 50) << c.nom;
    run.rapport.Liberer();
  }
}

TEST(ImprimableGrille, PageDeGrillesEnPDF) {
  QTemporaryDir dossier;
  Essai run;
  run.rapport.Options().Titre = "Emplois du temps";
  run.cible.OptionsPDF().Dossier = dossier.path().toStdString();
  auto* source = new TSourceEssai({Semaine("Classe 1A"), Semaine("Classe 1B"), Semaine("Classe 2A"),
                                   Semaine("Classe 2B"), Semaine("Classe 3A")});
  TImprimableGrilleEssai imp(run.rapport, source);
  auto& o = Reglages(imp);
  o.NbGrillesMaxParPage = 4;
  o.GestionRenvois = 2;
  o.PiedGrilles = "Semaine A";
  o.RenduGrille.QuadrillerFond = true;
  o.RenduGrille.DebutDemiPension = 12;
  o.RenduGrille.FinDemiPension = 13;
  EXPECT_TRUE(run.rapport.Executer());
  const QString fichier = dossier.path() + "/Emplois du temps.pdf";
  ASSERT_TRUE(QFile::exists(fichier));
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (info.waitForFinished(20000)) {
    const QString sortie = info.readAllStandardOutput();
    EXPECT_TRUE(sortie.contains(QRegularExpression("Pages:\\s+4"))) << sortie.toStdString();
  }
  QProcess verif;
  verif.start("qpdf", {"--check", fichier});
  if (verif.waitForFinished(20000)) {
    EXPECT_EQ(verif.exitCode(), 0) << verif.readAllStandardOutput().toStdString();
  }
  QProcess::execute("pdftoppm", {"-png", "-r", "90", fichier, dossier.filePath("veltaro-grilles")});
  // Pages recorded at 150 dpi keep their size in the PDF: the second column
  // of grids is on the page and the right margin (1 cm) stays white.
  const QImage page(dossier.filePath("veltaro-grilles-1.png"));
  vt::essai::GarderCapture(page, "veltaro-grilles-1.png");
  if (!page.isNull()) {
    int32_t marge = 0, grille = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = page.width() - 12; x < page.width(); ++x) marge += qGray(page.pixel(x, y)) < 128;
      for (int x = page.width() * 3 / 4; x < page.width() * 7 / 8; ++x) grille += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_EQ(marge, 0);
    EXPECT_GT(grille, 100);
  }
  // Each page of grids is followed by the page of its footnotes.
  EXPECT_EQ(source->pages, (std::vector<int32_t>{1, 1, 1, 1, 3}));
}

TEST(ImprimableGrille, EchelleEnLigneEtageeEnHautEtEnBas) {
  // Hours across narrow columns in a large hour font: start labels wider than
  // their box are staggered, in the top scale downwards and in the bottom one
  // upwards; with days, the day names stand below the bottom scale within the
  // height reserved for them.
  struct Cas {
    const char* nom;
    uint32_t places;
    uint8_t mode;
  } cas[] = {
      {"etagee", 0, 0},
      {"etagee-jours", kPlaces, 0},
      {"cours-jours", kPlaces, 1},
  };
  TCoordsJours::DebutsSeuls = true;
  for (const auto& c : cas) {
    Essai run;
    GrilleEssai g = Semaine(c.nom);
    if (c.places)
      for (auto& x : g.cours) x.jour %= 2;
    auto* source = new TSourceEssai({g, g, g, g}, c.places);
    TImprimableGrilleEssai imp(run.rapport, source);
    auto& o = Reglages(imp);
    o.NbGrillesMaxParPage = 4;
    o.RenduGrille.HorairesEnLignes = false;
    o.HorairesAffiches = c.mode;
    o.PositionsHoraire = 3;
    o.PoliceHoraires = {16, 14, "Arial"};  // labels cannot shrink below 14 points
    o.RenduGrille.HeureFin = 19;
    o.RenduGrille.EncadrerHoraires = true;
    if (c.places) o.RenduGrille.JoursUtiles = {0, 1};
    EXPECT_NO_THROW(run.rapport.Generer()) << c.nom;
    EXPECT_EQ(run.rapport.NombrePages(), 1) << c.nom;
    run.rapport.LibererCanvas();
    vt::essai::GarderCapture(QImage::fromData(run.rapport.PageEnPNG(1), "PNG"), QString("veltaro-echelle-%1.png").arg(c.nom));
    if (c.places) {
      // The day rectangles run from the top scale to below the bottom one,
      // inside the grid's block.
      ASSERT_FALSE(imp.RectsJours().empty()) << c.nom;
      EXPECT_LE(imp.RectsJours().front().Rect.Bas, imp.blocs.back().Bas) << c.nom;
    }
    run.rapport.Liberer();
  }
  TCoordsJours::DebutsSeuls = false;
}

TEST(ImprimableGrille, TitreDesRenvoisCentreSurDeuxLignes) {
  struct Cas {
    const char* titre;
    bool suite;
    int32_t largeur;
    int32_t lignesMin;  // lines of the title at least
  } cas[] = {
      {"Classe 1A", false, 600, 1},
      {"Classe 1A", true, 600, 1},
      {"Emploi du temps de la classe de terminale option sciences de l'ingenieur", false, 260, 2},
  };
  for (const auto& c : cas) {
    TRapport rapport;
    TImprimableGrilleEssai imp(rapport, new TSourceEssai({}));
    FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96));
    auto& g = imp.Renvois().CreerRenvoisGrille(1, c.titre);
    g.NumeroRenvoi(Textes({"MATHS"}));
    g.NumeroRenvoi(Textes({"PHYSIQUE"}));
    if (c.suite) g.NumeroReprise = 2;
    QImage image(c.largeur, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TSurfacePeintre surface(p);
    TBlocImpression bloc;
    bloc.Initialiser(&surface, {0, 0, c.largeur, 400});
    PoliceRenvois(p, imp.Options().Police);
    const int32_t t = LignesTitreRenvois(g, bloc, c.suite);
    imp.ImprimerRenvois(bloc, true);  // prints the group and drops it
    p.end();
    EXPECT_GE(t, c.lignesMin) << c.titre;
    const int32_t h = bloc.HauteurLigne();
    // Runs of inked rows: the title's lines, then the footnotes.
    std::vector<std::pair<int32_t, int32_t>> encres;
    for (int y = 0; y < image.height(); ++y) {
      bool encre = false;
      for (int x = 0; x < image.width() && !encre; ++x) encre = qGray(image.pixel(x, y)) < 128;
      if (!encre) continue;
      if (!encres.empty() && encres.back().second >= y - 1)
        encres.back().second = y;
      else
        encres.push_back({y, y});
    }
    const size_t attendues = size_t(t) + (c.suite ? 1 : 2);
    ASSERT_EQ(encres.size(), attendues) << c.titre;
    // Each title line is centred on the boundary below its own line, so the
    // title stands over t + 1 lines and the first footnote is on line t + 1.
    for (int32_t i = 0; i < t; ++i) {
      const int32_t centre = (encres[size_t(i)].first + encres[size_t(i)].second) / 2;
      EXPECT_NEAR(centre, (i + 1) * h, h / 4) << c.titre << " line " << i;
    }
    const auto& premier = encres[size_t(t)];
    EXPECT_GE(premier.first, (t + 1) * h) << c.titre;
    EXPECT_LT(premier.second, (t + 2) * h) << c.titre;
    EXPECT_TRUE(imp.Renvois().EstVide()) << c.titre;
    if (c.lignesMin > 1) vt::essai::GarderCapture(image, "veltaro-titre-renvois.png");
  }
  FixerConvertisseurUnitesCourant(nullptr);
}

}  // namespace
}  // namespace vt
