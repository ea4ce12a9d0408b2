/*
 * Checks the drawing helpers of the product's columns: title choice, number texts, icons, detail
 * buttons taken from the skin, and a full room list drawn from database links. In the last test
 * the rooms are created and linked, the links sorted, and the list's walk makes one link current
 * for TColonneSalle to draw. That column also records where its drawing ended, so the layout can
 * be checked without reading pixels. Ports and services are global, so the test that replaces them
 * puts the ports back and uninstalls its services.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "tests/data/ressources/BaseRessources.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

TEST(ColonnesProduit, TitreCourtOuLongSelonLaLargeur) {
  TypeDefinitionColonne d = DefinitionVide(10, "ColSalleEff");
  ModifierLibelleCourtColonne(d, "Cap.");
  ModifierLibelleLongColonne(d, "Capacité");
  const QFontMetrics m(QFont("DejaVu Sans", 9));
  // Measured with the same metrics as the call under test, so the long title fits exactly and one
  // pixel less forces the short one.
  const int32_t largeur = m.horizontalAdvance("Capacité");
  EXPECT_EQ(TitreSelonLargeur(m, largeur, d), "Capacité");
  EXPECT_EQ(TitreSelonLargeur(m, largeur - 1, d), "Cap.");
  // Zero becomes a dash, and a trailing zero is dropped: 250 gives "2.5", not "2.50".
  EXPECT_EQ(TexteCentiemes(0), "-");
  EXPECT_EQ(TexteCentiemes(250), "2.5");
  EXPECT_EQ(TexteCentiemes(150), "1.5");
  for (const char* nom : {"Oeil", "OeilBarre", "CocheVerte", "Publiable", "PaletteDesCouleurs", "Trombone"})
    EXPECT_FALSE(ImageColonne(nom).isNull()) << nom;
}

// Installed at start, the detail buttons come from the application's skin
// data; a skin without the picture, or no skin, leaves the columns' own.
TEST(ColonnesProduit, BoutonsDeDetailPrisDansLeSkinDeLApplication) {
  struct TServices : IServicesApplicationToolkit {
    // Only number 1 has a skin; the null returned for 2 covers the case of no skin.
    TQLbsSkinData* GetSkinData(int32_t numero) override { return numero == 1 ? &skin : nullptr; }
    TQLbsSkinData skin;
  } services;
  // The odd size identifies the picture when it comes back through the port.
  QImage bouton(7, 9, QImage::Format_RGB32);
  bouton.fill(Qt::red);
  services.skin.AjouterImage(bouton, "DeployerDetailLigneOuvert", nullptr, false);
  InstallerServicesApplicationToolkit(&services);
  // Saved by value, then emptied, so that a filled ImageSkin can only come from
  // InstallerColonnesListes.
  const TPortsColonnesProduit avant = PortsColonnesProduit();
  PortsColonnesProduit() = {};
  InstallerColonnesListes();
  // A reference into the global ports, to be used before they are restored below.
  const auto& image = PortsColonnesProduit().ImageSkin;
  ASSERT_TRUE(image);
  EXPECT_EQ(image(1, "DeployerDetailLigneOuvert").size(), QSize(7, 9));
  EXPECT_TRUE(image(1, "DeployerDetailLigneFerme").isNull());
  // A picture of the skin pack itself serves as well.
  TImageNommee ferme{"DeployerDetailLigneFerme", {}};
  ferme.image.SetImage(QImage(5, 5, QImage::Format_RGB32));
  // Added after the same name was looked up in vain, so the lookup must not remember a miss.
  services.skin.ImagesSkin().push_back(ferme);
  EXPECT_EQ(image(1, "DeployerDetailLigneFerme").size(), QSize(5, 5));
  EXPECT_TRUE(image(2, "DeployerDetailLigneOuvert").isNull());
  PortsColonnesProduit() = avant;
  // services is local to the test, so its pointer must be withdrawn before it goes out of scope.
  InstallerServicesApplicationToolkit(nullptr);
}

// A room column of the screen: draws from the link the list's walk made current.
class TColonneSalle : public TInfoColonneVTClientGraphique {
 public:
  TColonneSalle(const char* id, int32_t largeur)
      : TInfoColonneVTClientGraphique(TypeChaineCourte30::De(id), largeur, id), id_(id) {}

  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    if (id_ == "ColSalleVisible") return DessinerTitreOeil(aRow, rect);
    if (id_ == "ColSallePubliable") return DessinerTitreCoche(aRow, rect);
    // An id missing from the catalogue gets no title.
    if (const auto d = RechercherDefinitionColonne(SLC_Salles, id_)) DessinerTitreTexte(aRow, rect, *d);
  }
  void DessinerCellule(int32_t, int32_t, const QRect& rect, TListKvdDrawState etat) override {
    const TypeRelationRessourcesXi& l = *XiRelationRessources;
    TypeRessourceXi r{};
    TRessource::Lire(l.ressource2, r);
    // A room linked to itself stands at the top level; a link between two different records is a
    // group's member, indented by 12 pixels.
    const bool dansGroupe = l.ressource1 != l.ressource2;
    if (id_ == "ColSalleNom") {
      // What is left of the cell: the detail button and the texts each move its left edge on, so
      // the order of the calls is the order on screen.
      QRect reste = rect.adjusted(dansGroupe ? 12 : 0, 0, 0, 0);
      if (TSalle::EnregistrementEstGroupeDeSalles(r)) {
        // A group's detail button before its name.
        const int32_t gauche = reste.left();
        DessinerDeploiement(reste, true, 1, true);
        Decalages.push_back(reste.left() - gauche);
      }
      DessinerTexteEtAvancer(reste, etat, false, Qt::AlignLeft, QString::fromStdString(r.nom.Texte()));
      if (TSalle::EnregistrementEstGroupeDeSalles(r))
        DessinerTexteEtAvancer(reste, etat, false, Qt::AlignLeft, "(groupe)", true, 0x00808080);
      Restes.push_back(reste);
    } else if (id_ == "ColSalleCode") {
      DessinerTexte(rect, etat, false, Qt::AlignLeft, QString::fromStdString(r.code.Texte()));
    } else if (id_ == "ColSalleEff") {
      // A capacity of 0 is drawn as an empty cell.
      DessinerTexte(rect, etat, true, Qt::AlignRight, r.effectifSaisi ? QString::number(r.effectifSaisi) : "");
    } else if (id_ == "ColSalleNb") {
      DessinerTexte(rect, etat, false, Qt::AlignRight, QString::number(r.salle.nombreSalles));
    } else if (id_ == "ColSalleOccAnnuelle") {
      // An invented figure that varies with the capacity: 30 gives 1110.
      DessinerCentiemes(rect, r.effectifSaisi * 37, Qt::AlignRight);
    } else if (id_ == "ColSalleVisible") {
      // Among the rooms of this test, only "Info 2", with capacity 10, gets the other state of the
      // eye.
      DessinerOeil(rect, r.effectifSaisi != 10);
    } else if (id_ == "ColSallePubliable") {
      DessinerPubliable(rect, r.estPublie != 0);
    }
  }

  // Space left after the name cell's texts, one entry per drawing, so repaints add more.
  std::vector<QRect> Restes;
  // Width taken by the detail button, recorded for groups only.
  std::vector<int32_t> Decalages;

 private:
  std::string id_;
};

class ListeDesSalles : public essai::BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    ConstruireTableColonnes(false);
  }
  // Undone in the reverse order of SetUp.
  void TearDown() override {
    DetruireTableColonnes();
    BaseRessources::TearDown();
  }
  // Creates a room, then rereads its record to add the code and the published flag, set above 20
  // places. Pass propre as false for a group's member, which then has no link of its own and
  // appears only under its group.
  uint32_t Salle(const char* nom, const char* code, uint32_t nombre, uint32_t capacite, bool propre = true) {
    const uint32_t s = BaseRessources::Salle(nom, nombre, capacite);
    TypeRessourceXi r{};
    TRessource::Lire(s, r);
    r.code.Definir(code);
    r.estPublie = capacite > 20;
    // ModifierArticle is expected to return false when the write succeeds.
    EXPECT_FALSE(Ressources()->ModifierArticle(s, &r));
    if (propre) Lier(s, s);
    return s;
  }
};

TEST_F(ListeDesSalles, TrieeParCapaciteAvecLesTitresDuProduit) {
  Salle("Amphi Curie", "AMC", 1, 180);
  Salle("Labo chimie", "LCH", 1, 24);
  Salle("Salle 101", "101", 1, 30);
  Salle("Salle 102", "102", 1, 30);
  Salle("Réserve", "", 1, 0);
  const uint32_t gs = Salle("Salles informatiques", "INF", 2, 28);
  Lier(gs, Salle("Info 1", "IN1", 1, 14, false));
  Lier(gs, Salle("Info 2 (la salle du fond, à droite)", "IN2", 1, 10, false));
  TrierListeSalles(0, false, false);
  // Set between the two calls, so that the second one works with capacity as the criterion.
  EtatTri(TypeListeTriee::Salles).Courant = uint8_t(NumeroColonneSalle("ColSalleEff"));
  TrierListeSalles(2, false, false);

  TQLSkinListe l;
  l.resize(700, 250);
  std::vector<TColonneSalle*> colonnes;
  for (auto [id, largeur] : std::initializer_list<std::pair<const char*, int32_t>>{
           {"ColSalleCode", 50}, {"ColSalleNom", 150}, {"ColSalleEff", 60}, {"ColSalleNb", 40},
           {"ColSalleOccAnnuelle", 80}, {"ColSalleVisible", 26}, {"ColSallePubliable", 26}}) {
    // The pointers are kept to read Restes and Decalages once the list is drawn.
    colonnes.push_back(new TColonneSalle(id, largeur));
    l.AjouterInfoColonne(colonnes.back());
  }
  // Both picture columns are marked as shown before the table is applied to the list.
  ModifierIndicateursColonne(SLC_Salles, "ColSalleVisible", true, ColonneAffichee);
  ModifierIndicateursColonne(SLC_Salles, "ColSallePubliable", true, ColonneAffichee);
  // The 3 selects the set of widths, compared below with Largeurs[3].
  AppliquerTableColonnes(l, SLC_Salles, 3);
  EXPECT_TRUE(l.Liste()->EstColonneVisible("ColSalleNb"));
  // The catalogue knows the list's columns and no others.
  EXPECT_TRUE(RechercherDefinitionColonne(SLC_Salles, "ColSalleEff")->Indicateurs & ColonneDisponible);
  EXPECT_FALSE(RechercherDefinitionColonne(SLC_Salles, "ColSalleSite")->Indicateurs & ColonneDisponible);
  EXPECT_EQ(l.LargeurColonneNommee("ColSalleNom"), RechercherDefinitionColonne(SLC_Salles, "ColSalleNom")->Largeurs[3]);

  // Ranks count from 1 below the fixed rows. The link made current here is the one DessinerCellule
  // reads through XiRelationRessources.
  l.SurAccederAuPremier = [](TQLSkinListe* liste, TListCoord c) {
    return PositionnerRelationRessourcesAuRang(G::Salle, 0, uint32_t(c.Y - liste->Liste()->FixedRows() + 1));
  };
  l.SurAvancer = l.SurAccederAuPremier;
  // Six self links, the group's included, and two member links make 8 rows.
  l.InitialiserNombreLignes(8, 0, 0);
  l.show();
  const QImage image = l.grab().toImage();
  EXPECT_TRUE(essai::GarderCapture(image, "w62_salles_par_capacite.png"));
  EXPECT_FALSE(image.isNull());

  // The long room name leaves no room for a second text in its cell.
  const TColonneSalle* nom = colonnes[1];
  ASSERT_FALSE(nom->Restes.empty());
  bool auBord = false;
  // QRect's right is left + width - 1, so equal edges mean one pixel is left.
  for (const QRect& r : nom->Restes) auBord |= r.left() == r.right();
  EXPECT_TRUE(auBord);
  // The group's name starts after its detail button.
  ASSERT_FALSE(nom->Decalages.empty());
  // The name starts 2 pixels after the button's picture.
  EXPECT_EQ(nom->Decalages.front(), ImageColonne("DeployerDetailLigneOuvert").width() + 2);
}

}  // namespace
}  // namespace vt
