#include <gtest/gtest.h>

#include <QTest>

#include "data/familles/SupFamille.h"
#include "tests/data/familles/BaseFamilles.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/ColonnesFamilles.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// The teaching-services display on its view by teacher: its services and
// totals lists, which declare the family columns of the chosen family genre
// each time it refreshes.
class ColonnesDesFamilles : public essai::BaseFamilles {
 protected:
  TQLSkinListe services, totaux;
  int actualisations = 0, modifications = 0;

  void SetUp() override {
    BaseFamilles::SetUp();
    ConstruireTableColonnes(false);
    ChoixColonnesFamilles() = 2;
    const uint32_t langues = Famille("Langues", TypeGenresFamilles{GF_Classes});
    SousFamille(langues, "Anglais");
    SousFamille(langues, "Allemand");
    const uint32_t options = Famille("Options", TypeGenresFamilles{GF_Matieres});
    SousFamille(options, "Latin");
    Declarer();
    TPortsEditeurColonnes& p = PortsEditeurColonnes();
    p.VueServices = [] { return std::optional<int32_t>(VS_Professeurs); };
    p.ListeServices = [this] { return &services; };
    p.ListeTotaux = [this] { return &totaux; };
    p.ActualiserServices = [this] {
      ++actualisations;
      Declarer();
    };
    p.SignalerModification = [this] { ++modifications; };
  }
  void TearDown() override {
    PortsEditeurColonnes() = {};
    ChoixColonnesFamilles() = 0;
    DetruireTableColonnes();
    BaseFamilles::TearDown();
  }
  void Declarer() {
    services.SupprimerColonnes();
    totaux.SupprimerColonnes();
    for (std::string_view id : IdentifiantsDeLaSorte(SLC_ServicesProfesseur))
      if (!EstColonneFictive(id)) services.AjouterColonne(QString::fromStdString(std::string(id)), 60, "");
    const uint32_t suite = uint32_t(DefinitionsDeLaSorte(SLC_ServicesProfesseur).size()) + 1;
    if (ChoixColonnesFamilles() != 0)
      AjouterColonnesFamilles(GenreColonnesFamilles(VS_Professeurs), suite, VS_Professeurs, services, &totaux, {});
    AppliquerTableColonnes(services, SLC_ServicesProfesseur, 0);
  }
  static std::vector<std::string> Familles() {
    std::vector<std::string> v;
    for (uint8_t sorte : {SLC_ServicesProfesseur, SLC_ServicesClasse})
      for (const TypeDefinitionColonne& d : DefinitionsDeLaSorte(sorte))
        if (d.Famille != 0) v.push_back(d.Identifiant.Texte());
    return v;
  }
};

TEST_F(ColonnesDesFamilles, UneColonneParRubriqueEtUneColonneDeFamille) {
  // The sub-families in name order, and one family column named after the first.
  EXPECT_GE(services.IndiceColonne("Langues/Allemand"), 0);
  EXPECT_LT(services.RangColonneNommee("Langues/Allemand"), services.RangColonneNommee("Langues/Anglais"));
  EXPECT_GE(totaux.IndiceColonne("Langues/Anglais"), 0);
  EXPECT_EQ(services.IndiceColonne("Options/Latin"), -1);  // a subject family, not chosen
  const auto d = RechercherDefinitionColonne(SLC_ServicesProfesseur, "Langues/Allemand");
  ASSERT_TRUE(d);
  EXPECT_EQ(LibelleCourtColonne(*d), "Langu");
  EXPECT_EQ(LibelleLongColonne(*d), "Langues");
  EXPECT_EQ(d->Indicateurs, ColonneDisponible | ColonneModifiable | ColonneOptionnelle);
  EXPECT_EQ(ColonnesDeLaFamille(*d, VS_Professeurs), (std::vector<std::string>{"Langues/Allemand", "Langues/Anglais"}));
  // Under the subject families this family is unusable.
  ChoixColonnesFamilles() = 1;
  EXPECT_TRUE(ColonnesDeLaFamille(*d, VS_Professeurs).empty());
  ChoixColonnesFamilles() = 2;
  EXPECT_EQ(IdentifiantColonneSousFamille("Une famille au nom bien long", "Sa rubrique"), "Une famille au nom bien long/S");
}

// Installed at start, the stored block names a family column's family by
// its IDENT, and the reader finds the family back from it; a family the
// table no longer holds gives 0 both ways.
TEST_F(ColonnesDesFamilles, LaFamilleStockeeParSonIdent) {
  const auto d = RechercherDefinitionColonne(SLC_ServicesProfesseur, "Langues/Allemand");
  ASSERT_TRUE(d && d->Famille != 0);
  TypeFamilleXi f{};
  ASSERT_TRUE(XiLireDans(XiFamille, d->Famille, &f));
  f.Ident = 4242;  // an IDENT other than the record number
  ASSERT_FALSE(Table("FAMILLE")->ModifierArticle(d->Famille, &f));
  const TPortsCatalogueColonnes avant = PortsCatalogueColonnes();
  PortsCatalogueColonnes() = {};
  InstallerColonnesListes();
  const TPortsCatalogueColonnes& p = PortsCatalogueColonnes();
  EXPECT_EQ(p.IdentFamille(d->Famille), 4242u);
  EXPECT_EQ(p.FamilleDeLIdent(4242), d->Famille);
  EXPECT_EQ(p.IdentFamille(9999), 0u);
  EXPECT_EQ(p.FamilleDeLIdent(d->Famille), 0u);
  PortsCatalogueColonnes() = avant;
}

// The first title row shows the family's name once, centred over its
// columns; the second the sub-family names.
TEST_F(ColonnesDesFamilles, NomDeLaFamilleCentreSurSesColonnes) {
  TKvdStringList* l = services.Liste();
  l->SetFixedRows(2);
  for (const char* id : {"Langues/Allemand", "Langues/Anglais"}) services.SetColonneVisible(id, true);
  services.resize(1400, 120);
  services.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&services));
  const int32_t a = l->PositionAffichage(services.IndiceColonne("Langues/Allemand")) - 1;
  const int32_t b = l->PositionAffichage(services.IndiceColonne("Langues/Anglais")) - 1;
  ASSERT_EQ(b, a + 1);
  l->SetColonneGauche(a);
  const QRect ra = l->RectangleCellule(a, 0), rb = l->RectangleCellule(b, 0);
  ASSERT_TRUE(ra.isValid() && rb.isValid());
  const QImage image = l->viewport()->grab().toImage();
  vt::essai::GarderCapture(image, "w62_titres_familles.png");
  // The dark pixels of a band of rows between two x limits.
  const auto encre = [&](const QRect& zone) {
    int gauche = INT32_MAX, droite = -1;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (qGray(image.pixel(x, y)) < 150) {
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
        }
    return std::pair{gauche, droite};
  };
  const QRect band(ra.left() + 1, ra.top() + 2, rb.right() - ra.left() - 1, ra.height() - 4);
  const auto [g, d] = encre(band);
  ASSERT_LE(g, d) << "no family name drawn";
  // One name across the line between the two cells, its middle over that line.
  EXPECT_LT(g, ra.right());
  EXPECT_GT(d, rb.left());
  EXPECT_NEAR((g + d) / 2.0, (ra.left() + rb.right()) / 2.0, 3.0);
  // Each sub-family's name centred in its own cell on the second row.
  for (const QRect& c : {l->RectangleCellule(a, 1), l->RectangleCellule(b, 1)}) {
    const auto [g2, d2] = encre(c.adjusted(1, 2, -1, -2));
    ASSERT_LE(g2, d2);
    EXPECT_NEAR((g2 + d2) / 2.0, c.center().x(), 3.0);
  }
  // No family chosen on the view by teacher: nothing in the titles.
  ChoixColonnesFamilles() = 0;
  const QImage vide = l->viewport()->grab().toImage();
  ChoixColonnesFamilles() = 2;
  bool encreVide = false;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) encreVide = encreVide || qGray(vide.pixel(x, y)) < 150;
  EXPECT_FALSE(encreVide);
}

TEST_F(ColonnesDesFamilles, LEditeurSurLaVueParEnseignant) {
  {
    TFicheEditionDesListes f(nullptr, &services);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(SorteListeEditee(), SLC_ServicesProfesseur);
    ASSERT_NE(f.CaseMatiere(), nullptr);
    EXPECT_FALSE(f.CaseMatiere()->Checked());
    EXPECT_TRUE(f.CaseClasse()->Checked());
    EXPECT_FALSE(f.BoutonLargeurs()->isEnabled());
    TQLSkinTransfert* t = f.Transfert();
    // The family column passes to the shown list: its two columns show, in
    // the totals list too.
    const uint32_t langues = f.ElementDe("Langues/Allemand");
    ASSERT_NE(langues, 0u);
    const auto& origine = t->ElementsOrigine();
    t->Origine()->ViderSelection();
    t->Origine()->AjouterSelection(uint32_t(std::find(origine.begin(), origine.end(), langues) - origine.begin() + 1));
    t->Passer();
    for (const char* id : {"Langues/Allemand", "Langues/Anglais"}) {
      EXPECT_TRUE(services.EstColonneVisible(id)) << id;
      EXPECT_TRUE(totaux.EstColonneVisible(id)) << id;
    }
    // A mandatory shown column does not move on the services display.
    const auto& v = t->ElementsDestination();
    const auto obligatoire = std::find_if(v.begin(), v.end(), [&](uint32_t e) {
      return !(f.DefinitionDe(e)->Indicateurs & ColonneOptionnelle);
    });
    if (obligatoire != v.end()) {
      t->Destination()->ViderSelection();
      t->Destination()->AjouterSelection(uint32_t(obligatoire - v.begin() + 1));
      EXPECT_FALSE(t->Descendre());
    }
    vt::essai::GarderCapture(f.grab(), "w62_editeur_services.png");

    // The subject box twice: no family column left, and none chosen.
    QTest::mouseClick(f.CaseMatiere(), Qt::LeftButton);
    EXPECT_EQ(ChoixColonnesFamilles(), 1);
    EXPECT_TRUE(f.CaseMatiere()->Checked());
    EXPECT_FALSE(f.CaseClasse()->Checked());
    EXPECT_EQ(Familles(), std::vector<std::string>{"Options/Latin"});
    QTest::mouseClick(f.CaseMatiere(), Qt::LeftButton);
    EXPECT_EQ(ChoixColonnesFamilles(), 0);
    EXPECT_TRUE(Familles().empty());
    // The diploma box while the subject box is ticked: the diplomas win.
    QTest::mouseClick(f.CaseMatiere(), Qt::LeftButton);
    QTest::mouseClick(f.CaseClasse(), Qt::LeftButton);
    EXPECT_EQ(ChoixColonnesFamilles(), 2);
    EXPECT_FALSE(f.CaseMatiere()->Checked());
    EXPECT_EQ(modifications, 4);
    EXPECT_EQ(actualisations, 4);
    QTest::mouseClick(f.BoutonAnnuler(), Qt::LeftButton);
  }
  // Cancel: the choice of the opening, and the display refreshed with it.
  EXPECT_EQ(ChoixColonnesFamilles(), 2);
  EXPECT_EQ(actualisations, 5);
}

}  // namespace
}  // namespace vt
