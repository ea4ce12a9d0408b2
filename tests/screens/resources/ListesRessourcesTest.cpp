/*
 * Checks what the resource lists show in two kinds of cell: a teacher's subjects, as text, as
 * record numbers and drawn, and a room's owner, drawn. The fixture writes one teacher, two
 * subjects and their links into the test base, and the tests pass record numbers to the list
 * functions. Drawing is judged by pixels: a cell is painted on white and compared with another
 * cell or a blank image of the same size.
 */
#include "screens/resources/ListesRessources.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "tests/data/ressources/BaseRessources.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// A teacher who teaches French and English, linked in that order.
class MatieresEnseignant : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override { EnregistrerTableRelationRessourceMatiere(); }
  void SetUp() override {
    BaseRessources::SetUp();
    prof = Creer(TypeGenreRessource::Professeur, "Dupont");
    francais = Matiere("FRA", "Français", 0x0000FF);
    anglais = Matiere("ANG", "Anglais", 0x00FF00);
    Enseigner(francais);
    Enseigner(anglais);
    // A repeated link: the base now holds three links for two subjects, and the results must still
    // give French once.
    Enseigner(francais);
  }
  uint32_t Matiere(const std::string& code, const std::string& libelle, uint32_t couleur) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(libelle);
    m.Couleur = couleur;
    uint32_t n = 0;
    // CreerArticle gives 0 on success, so a failed creation comes back as subject number 0.
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  void Enseigner(uint32_t matiere) {
    TypeRelationRessourceMatiereXi l;
    InitialiserRelationRessourceMatiere(l);
    l.Genre = TypeGenreRessource::Professeur;
    l.Ressource = prof;
    l.Matiere = matiere;
    uint32_t n = 0;
    Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&l, n);
  }
  uint32_t prof = 0, francais = 0, anglais = 0;
};

TEST_F(MatieresEnseignant, DansLOrdreDeLeursLibellesChacuneUneFois) {
  // The user's list format of subjects: the colour patch and the label.
  TFormatsAffichage& formats = ParametresUtilisateur().EtatListes();
  const TFormatsAffichage avant = formats;
  InitialiserFormatsAffichage(formats);
  ASSERT_TRUE(SetFormatAffichageGenre(formats, CR_Matieres, GA_Liste, (1u << PAI_Couleur) | (1u << PAI_Nom)));
  // French was created and linked first, so "Anglais" in front shows that the labels decide the
  // order, not the record numbers or the links.
  EXPECT_EQ(TexteMatieresRessource(prof), "Anglais, Français");
  EXPECT_EQ(MatieresDeLaRessource(prof), (std::vector<uint32_t>{anglais, francais}));
  EXPECT_TRUE(MatieresDeLaRessource(9999).empty());
  QImage image(220, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved and compared.
    QPainter p(&image);
    DessinerMatieresEnseignant(prof, p, image.rect());
  }
  vt::essai::GarderCapture(image, "i96_matieres_enseignant.png");
  // Something was drawn in the cell, and nothing for a teacher without subjects.
  QImage vide(220, 20, QImage::Format_RGB32);
  vide.fill(Qt::white);
  {
    QPainter p(&vide);
    // Durand is created in the call itself and has no link, so the cell must stay as white as
    // blanc below.
    DessinerMatieresEnseignant(Creer(TypeGenreRessource::Professeur, "Durand"), p, vide.rect());
  }
  EXPECT_NE(image, vide);
  QImage blanc(220, 20, QImage::Format_RGB32);
  blanc.fill(Qt::white);
  EXPECT_EQ(vide, blanc);
  formats = avant;
}

// The owner cell of rooms: a dot only for a restricted room, the owner's
// name at the same place with or without it; in the search list the cell
// takes the list's background.
TEST_F(MatieresEnseignant, ProprietaireDesSalles) {
  // Protection and owner are set by reading the new room's record, changing it and writing it
  // back; ModifierArticle gives 0 on success.
  const auto salle = [&](const std::string& nom, TypeProtectionAcces protection) {
    const uint32_t n = Salle(nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.salle.protection = uint32_t(protection);
    r.proprietaire.DepuisChaine("PROF");
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  };
  const uint32_t libre = salle("S1", TypeProtectionAcces::AccesLibre);
  const uint32_t restreinte = salle("S2", TypeProtectionAcces::AccesProtege);
  const auto cellule = [](uint32_t s, const QColor* fond) {
    QImage image(120, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DessinerProprietaireSalleRecherche(s, p, image.rect(), fond);
    return image;
  };
  const QImage a = cellule(libre, nullptr), b = cellule(restreinte, nullptr);
  vt::essai::GarderCapture(b, "i96_proprietaire_salle.png");
  EXPECT_EQ(a.pixelColor(4, 4), QColor(Qt::white)) << "no dot for an open room";
  EXPECT_NE(b.pixelColor(4, 4), QColor(Qt::white)) << "a dot for a restricted one";
  // Columns 14 to 119 hold the name, 14 + 106 being the full width of 120; the dot tested at (4,
  // 4) lies to their left.
  EXPECT_EQ(a.copy(14, 0, 106, 18), b.copy(14, 0, 106, 18)) << "the owner's name at the same place";
  QImage blanc(106, 18, QImage::Format_RGB32);
  blanc.fill(Qt::white);
  EXPECT_NE(a.copy(14, 0, 106, 18), blanc) << "and written";
  const QColor fond(0xE0, 0xF0, 0xFF);
  const QImage c = cellule(libre, &fond);
  // The last pixel of the 120 by 18 cell: the background must reach the far corner.
  EXPECT_EQ(c.pixelColor(119, 17), fond);
  EXPECT_NE(c.copy(14, 0, 106, 18), a.copy(14, 0, 106, 18)) << "no margin and black in the search list";
}

}  // namespace
}  // namespace vt::essai
