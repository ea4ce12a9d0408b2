// The printables of lists on a PDF target: titles, page flags, rows per
// page, the positions of the rows, no data, no room, black and white, and
// the cell kit's texts.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <set>

#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/listes/ImprimableOldListe.h"

namespace vt {
namespace {

// A run on a PDF target at 100 dpi, portrait A4.
struct Tirage {
  TRapport rapport;
  TCibleRapportPDF cible{rapport, 100, 96};
  Tirage() {
    cible.OptionsPDF().RenduImage.Format = 1;
    rapport.Options().Orientation = 0;
    rapport.FixerCible(&cible, kCiblePDF);
  }
  ~Tirage() { rapport.Liberer(); }
};

// What each cell routine was asked, and the rows positioned.
struct Appel {
  int32_t page, ligne;
  uint16_t nature;
  int32_t donnee;
  TRectImp rect;
};

class OldListeEssai : public TImprimableOldListe {
 public:
  OldListeEssai(TRapport& r, int32_t lignes, int32_t points) : TImprimableOldListe(r), lignes_(lignes) {
    OptionsOld().Titre = "Matières";
    OptionsOld().Police = TPoliceImpression{points, 3, "Arial"};
  }
  void Debuter() override {
    FixerNombreLignes(lignes_);
    TImprimableOldListe::Debuter();
  }
  void DeclarerColonnes() override {
    for (int32_t c = 0; c < 3; ++c)
      AjouterColonneDonnee(
          c,
          [this](TImprimableOldListe& i, int32_t ligne, uint16_t nature, int32_t donnee, const TRectImp& r,
                 QPainter& p) {
            appels.push_back({i.NumeroPage(), ligne, nature, donnee, r});
            i.EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, Qt::AlignLeft | Qt::AlignVCenter,
                            nature & kNatureTitre ? "Titre" : QString::number(article));
          },
          800);  // the third column is clipped at the right edge
  }
  void PositionnerArticle(int32_t numero) override {
    article = numero;
    positions.push_back(numero);
  }

  std::vector<Appel> appels;
  std::vector<int32_t> positions;
  int32_t article = 0;

 private:
  int32_t lignes_;
};

TEST(ImprimableOldListe, LignesParPageTitresSurChaquePageEtArticles) {
  Tirage t;
  OldListeEssai liste(t.rapport, 25, 24);
  t.rapport.Generer();
  const int32_t parPage = liste.OptionsOld().LignesParPage;
  ASSERT_GT(parPage, 0);
  ASSERT_LT(parPage, 25);
  const int32_t pages = (25 + parPage - 1) / parPage;
  EXPECT_EQ(t.rapport.NombrePages(), pages);

  // Per page and column 0: the title line first, then its rows.
  std::map<int32_t, std::vector<std::pair<int32_t, uint16_t>>> lignes;
  for (const Appel& a : liste.appels)
    if (a.donnee == 0) lignes[a.page].push_back({a.ligne, a.nature});
  ASSERT_EQ(int32_t(lignes.size()), pages);
  int32_t reste = 25;
  for (const auto& [page, l] : lignes) {
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), std::make_pair(0, kNatureTitre)) << page;
    EXPECT_EQ(int32_t(l.size()) - 1, std::min(parPage, reste)) << page;
    EXPECT_EQ(l.back().second, kNatureDonnee);
    reste -= parPage;
  }
  // Rows 1 .. 25 positioned, then one past the last.
  EXPECT_EQ(liste.positions.back(), 26);
  EXPECT_EQ(std::set<int32_t>(liste.positions.begin(), liste.positions.end()).size(), 26u);
  // Columns in tenths of a millimetre, the last one cut at the block's edge.
  const Appel& a0 = liste.appels[0];
  const Appel& a2 = liste.appels[2];
  EXPECT_EQ(a0.rect.Largeur(), 315);  // 80 mm at 100 dpi
  EXPECT_EQ(a2.rect.Droite, t.rapport.Zone().right() + 1);
}

TEST(ImprimableOldListe, SansPlacePourUneLigneOuSansDonnee) {
  {
    Tirage t;
    OldListeEssai geante(t.rapport, 5, 400);
    try {
      t.rapport.Generer();
      ADD_FAILURE() << "a font too large printed";
    } catch (const EExceptionImpressionAnnoncee& e) {
      EXPECT_EQ(std::string(e.what()), ImprimableListeTransEspaceInsuffisant.Texte());
    }
  }
  Tirage t;
  OldListeEssai vide(t.rapport, 0, 10);
  try {
    t.rapport.Generer();
  } catch (const EExceptionImpressionAucuneDonnee&) {
  }
  EXPECT_EQ(t.rapport.NombrePages(), 0);
  EXPECT_TRUE(vide.appels.empty());
}

TEST(ImprimableOldListe, NoirEtBlancEtTextesCoupes) {
  QPrinter imprimante(QPrinter::ScreenResolution);
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  TRapport rapport;
  TCibleRapportImprimante cible(rapport, &imprimante);
  rapport.FixerCible(&cible, 1);
  OldListeEssai liste(rapport, 1, 10);
  QImage image(40, 10, QImage::Format_RGB32);
  auto fond = [&](uint32_t couleur) {
    image.fill(Qt::white);
    QPainter p(&image);
    liste.PeindreFond(p, TRectImp{0, 0, 40, 10}, true, couleur);
    p.end();
    return image.pixelColor(20, 5);
  };
  auto police = [&](uint32_t couleur) {
    QPainter p(&image);
    liste.FixerPoliceCellule(p, couleur, kStyleGras);
    const QColor c = p.pen().color();
    EXPECT_TRUE(p.font().bold());
    return c;
  };
  EXPECT_FALSE(liste.EnNoirEtBlanc());
  EXPECT_EQ(fond(0x00FF00), QColor(0, 255, 0));
  EXPECT_EQ(police(kCouleurRouge), QColor(255, 0, 0));
  cible.OptionsImprimante().NoirEtBlanc = true;
  EXPECT_TRUE(liste.EnNoirEtBlanc());
  EXPECT_EQ(fond(kCouleurArgent), QColor(192, 192, 192));
  EXPECT_EQ(fond(0x00FF00), QColor(255, 255, 255));
  EXPECT_EQ(police(kCouleurRouge), QColor(0, 0, 0));
  EXPECT_EQ(police(kCouleurGrise), QColor(128, 128, 128));

  QPainter p(&image);
  QString court = "ab";
  EXPECT_FALSE(TImprimableOldListe::TronquerTexte(court, p, 1000, ".", TRectImp{}));
  EXPECT_EQ(court, "ab");
  QString long_ = "Mathématiques appliquées";
  const int32_t largeur = QFontMetrics(p.font()).horizontalAdvance("Math.") +
                          2 * QFontMetrics(p.font()).horizontalAdvance('i');
  EXPECT_TRUE(TImprimableOldListe::TronquerTexte(long_, p, largeur, ".", TRectImp{}));
  EXPECT_EQ(long_, "Math.");
  QString rien = "x";
  EXPECT_TRUE(TImprimableOldListe::TronquerTexte(rien, p, 1, ".", TRectImp{}));
  EXPECT_TRUE(rien.isEmpty());
}

// The font lowered to fit, not under its floor; slanted bars stacked by level.
TEST(ImprimableOldListe, PoliceReduiteEtParallelogrammes) {
  QImage image(100, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont f("Arial");
  f.setPixelSize(30);
  p.setFont(f);
  const QString texte = "Mathématiques";
  TImprimableOldListe::ReduirePoliceLargeur(p, texte, 1, 100);
  const QFontMetrics m(p.font());
  EXPECT_LT(p.font().pixelSize(), 30);
  EXPECT_LE(m.horizontalAdvance(texte), 100 - 2 * m.horizontalAdvance('i'));
  // A floor above what would fit stops the lowering there.
  p.setFont(f);
  TImprimableOldListe::ReduirePoliceLargeur(p, texte, 25, 10);
  EXPECT_EQ(p.font().pixelSize(), 25);
  p.setFont(f);
  TImprimableOldListe::ReduirePoliceHauteur(p, texte, 1, 12);
  EXPECT_LE(QFontMetrics(p.font()).boundingRect(texte).height(), 12);
  p.setFont(f);
  TImprimableOldListe::ReduirePoliceHauteur(p, texte, 1, 1000);
  EXPECT_EQ(p.font().pixelSize(), 30);

  // Level 1 covers the rectangle's own band; level 2 the band above it,
  // shifted right by tan(45°) × height.
  const TRectImp r{10, 30, 30, 40};
  TImprimableOldListe::DessinerParallelogramme(p, r, kCouleurNoire, 45, 1);
  TImprimableOldListe::DessinerParallelogramme(p, r, kCouleurRouge, 45, 2);
  p.end();
  auto couleur = [&](int x, int y) { return image.pixelColor(x, y); };
  EXPECT_EQ(couleur(20, 37), QColor(Qt::black));
  EXPECT_EQ(couleur(38, 25), QColor(255, 0, 0));
  EXPECT_EQ(couleur(22, 25), QColor(Qt::white));  // left of the second bar
  EXPECT_EQ(couleur(50, 10), QColor(Qt::white));  // nothing above level 2

  // A text turned a quarter, started at the left: it rises along the left edge.
  QImage oblique(60, 100, QImage::Format_RGB32);
  oblique.fill(Qt::white);
  QPainter q(&oblique);
  QFont petite("Arial");
  petite.setPixelSize(10);
  q.setFont(petite);
  TImprimableOldListe::EcrireTexteOblique(q, TRectImp{0, 0, 60, 100}, 0, 90, "Lundi");
  q.end();
  int sombres = 0, aDroite = 0, enBas = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 60; ++x)
      if (oblique.pixelColor(x, y).lightness() < 128) {
        ++sombres;
        aDroite += x >= 30;
        enBas += y >= 98;
      }
  EXPECT_GT(sombres, 0);
  EXPECT_EQ(aDroite, 0);
  EXPECT_EQ(enBas, 0);  // it starts half a "T" above the bottom
}

// Lists of a few rows with a one-line heading; rows recorded with their page and height on it.
class ListesEssai : public TImprimableListe {
 public:
  ListesEssai(TRapport& r, std::vector<int32_t> tailles) : TImprimableListe(r), tailles_(std::move(tailles)) {
    OptionsListe().Titre = "Listes";
    OptionsListe().Police = TPoliceImpression{10, 3, "Arial"};
  }
  class Liste : public TListe {
   public:
    std::string nom;
    std::string Nom() const override { return nom; }
    bool MemeDocument(const TListe& autre) const override { return static_cast<const Liste&>(autre).nom == nom; }
  };
  void Debuter() override {
    Sources.Vider();
    for (size_t i = 0; i < tailles_.size(); ++i) {
      auto l = std::make_unique<Liste>();
      l->NombreLignes = tailles_[i];
      l->Drapeaux = OptionsListe().AutoriserSautPageAnticipe ? kListePagesPropres : kListeALaSuite;
      l->nom = i < noms.size() ? noms[i] : "";
      Sources.Ajouter(std::move(l), true);
    }
    AdapterPolices();
    TImprimableListe::Debuter();
  }
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool) override { return bloc.HauteurLigne(); }
  void ImprimerEnteteListe(TBlocImpression& bloc, bool) override { bloc.AvancerLignes(1, true); }
  bool ImprimerLignes(TBlocImpression& bloc, bool) override {
    TListe* l = ListeCourante();
    bool imprime = false;
    while (!l->LignesTerminees() && !PlaceEpuisee(bloc)) {
      lignes.push_back({Rapport().NombrePages(), Sources.Indice, l->LigneCourante, bloc.Rect().Haut + bloc.HauteurUtilisee});
      bloc.AvancerLignes(1, true);
      l->LigneSuivante();
      imprime = true;
    }
    return imprime;
  }
  struct Ligne {
    int32_t page, liste, ligne, haut;
  };
  std::vector<Ligne> lignes;
  std::vector<std::string> noms;

 private:
  std::vector<int32_t> tailles_;
};

TEST(ImprimableListe, ListesALaSuiteOuUneParPageEtTitre) {
  {
    // Two short lists share a page; an empty one is skipped.
    Tirage t;
    ListesEssai l(t.rapport, {3, 0, 4});
    t.rapport.Generer();
    EXPECT_EQ(t.rapport.NombrePages(), 1);
    ASSERT_EQ(l.lignes.size(), 7u);
    EXPECT_EQ(l.lignes[3].liste, 1);
    EXPECT_GT(l.lignes[3].haut, l.lignes[2].haut);
  }
  {
    // One list a page.
    Tirage t;
    ListesEssai l(t.rapport, {3, 4});
    l.OptionsListe().AutoriserSautPageAnticipe = true;
    t.rapport.Generer();
    EXPECT_EQ(t.rapport.NombrePages(), 2);
    ASSERT_EQ(l.lignes.size(), 7u);
    EXPECT_EQ(l.lignes[3].page, 2);
  }
  // Without a title the first list starts higher.
  int32_t avecTitre = 0, sansTitre = 0;
  for (bool titre : {true, false}) {
    Tirage t;
    ListesEssai l(t.rapport, {2});
    l.OptionsListe().AvecTitre = titre;
    t.rapport.Generer();
    ASSERT_FALSE(l.lignes.empty());
    (titre ? avecTitre : sansTitre) = l.lignes[0].haut;
  }
  EXPECT_LT(sansTitre, avecTitre);
}

TEST(ImprimableListe, LongueListeSurPlusieursPagesEtDocuments) {
  Tirage t;
  ListesEssai l(t.rapport, {200, 2, 2});
  l.noms = {"Dupont", "Martin", "Martin"};
  l.OptionsListe().AutoriserSautPageAnticipe = true;
  t.rapport.Generer();
  const int32_t pages = t.rapport.NombrePages();
  ASSERT_GE(pages, 4);
  // Every row once, in order, each page's rows below one another.
  ASSERT_EQ(l.lignes.size(), 204u);
  for (size_t i = 1; i < 200; ++i) {
    EXPECT_EQ(l.lignes[i].ligne, l.lignes[i - 1].ligne + 1);
    if (l.lignes[i].page == l.lignes[i - 1].page) {
      EXPECT_GT(l.lignes[i].haut, l.lignes[i - 1].haut);
    }
  }
  std::string nom;
  EXPECT_TRUE(l.NomDocument(1, nom));
  EXPECT_EQ(nom, "Dupont");
  EXPECT_FALSE(l.NomDocument(2, nom));  // the same list goes on
  EXPECT_TRUE(l.NomDocument(pages - 1, nom));
  EXPECT_EQ(nom, "Martin");
  EXPECT_FALSE(l.NomDocument(pages, nom));  // the same document as the page before
  EXPECT_FALSE(l.NomDocument(pages + 1, nom));
  EXPECT_TRUE(nom.empty());
}

TEST(ImprimableListe, PoliceTropGrandePourUneLigneEnDebutDePage) {
  Tirage t;
  ListesEssai l(t.rapport, {2});
  l.OptionsListe().Police.TailleSouhaitee = 600;
  try {
    t.rapport.Generer();
    ADD_FAILURE() << "printed with no room";
  } catch (const EExceptionImpressionImpossibleEspace& e) {
    EXPECT_EQ(std::string(e.what()), ImprimableListe_RS_ReduisezPolice.Texte());
  }
}

TEST(OptionsImprimableListe, ClesLuesSeulementPresentes) {
  TOptionsImprimableListe o;
  EXPECT_TRUE(o.Titre.empty());
  EXPECT_TRUE(o.AvecTitre);
  o.Titre = "Salles";
  o.AvecTitre = false;
  o.AutoriserSautPageAnticipe = true;
  TProprietes p;
  o.Sauver(p);
  TOptionsImprimableListe relue;
  relue.Charger(p);
  EXPECT_EQ(relue.Titre, "Salles");
  EXPECT_FALSE(relue.AvecTitre);
  EXPECT_TRUE(relue.AutoriserSautPageAnticipe);
  TProprietes vide;
  TOptionsImprimableListe defaut;
  defaut.Titre = "Gardé";
  defaut.Charger(vide);
  EXPECT_EQ(defaut.Titre, "Gardé");
}

}  // namespace
}  // namespace vt
