/*
 * Checks the texts that lists show for teachers, classes, groups, rooms, subjects and students,
 * from the building of a label to its place and drawing in a cell. The fixture writes one small
 * set of linked records and keeps their numbers, and the tests ask for labels by number, format
 * and category. Placement is tested alone with given widths, and drawing through pixels read back
 * from an image. Two tests change the user's shared format table, so they copy it first and put it
 * back at the end.
 */
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/libelles/SupLibelles.h"
#include "data/matieres/SupMatiere.h"
#include "data/textes/TextesRessources.h"
#include "tests/data/ressources/BaseRessources.h"
#include "ui/lists/labels/DessinLibelles.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// A small college: a teacher with a civility, a class with a TD group, a
// grouping, a room in a room group, a subject and a student.
class LibellesElements : public BaseRessources {
 protected:
  // SetUp writes to label and student tables by name, so they have to be registered beside those
  // of the base fixture.
  void EnregistrerAutresTables() override {
    EnregistrerTablesLibelles();
    EnregistrerTablesFamillesEtEleves();
  }
  // The order matters: the civility comes before the teacher and student who hold its number, the
  // class before the partition its TD group belongs to, and the room before its long label.
  void SetUp() override {
    BaseRessources::SetUp();
    TypeCiviliteXi c;
    InitialiserCivilite(c);
    c.Nom.Definir("Dr");
    // A false result means success, and the new record's number comes back in the second argument;
    // the same holds for the other records created here.
    ASSERT_FALSE(Table("CIVILITE")->CreerArticle(&c, civilite));

    prof = Creer(G::Professeur, "Dupont", "DUP", "jean-marc");
    // Creer takes no civility, so the teacher is read back, completed and written again whole.
    TypeRessourceXi r{};
    TRessource::Lire(prof, r);
    r.prof.civilite = civilite;
    ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
    // Has neither code nor civility, to show that a missing part takes its separator away with it.
    profSansCode = Creer(G::Professeur, "Durand", "", "Anne");

    classe = Creer(G::Classe, "Terminale S", "TS");
    td = Creer(G::TD, "Groupe 1", "G1", "", Partition(classe, "Langues"));
    groupe = Creer(G::Groupe, "Chorale", "CHO");
    groupeSalles = Creer(G::Salle, "Bâtiment A", "BA");
    salle = Creer(G::Salle, "Salle 12", "S12");
    ASSERT_NE(Lier(groupeSalles, salle), 0u);
    Libeller("LIBELLESALLE", salle, "Grande salle du fond");

    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("MATH");
    m.Libelle.Definir("Mathématiques");
    // Red is the low byte: the drawing test finds this value as QColor(255, 0, 0).
    m.Couleur = 0x0000FF;
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));

    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir("Martin");
    e.Prenom.Definir("paul");
    e.Civilite = civilite;
    ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  }
  void TearDown() override {
    // The label builder that InstallerLibellesAffichage sets outlives a test, so it is emptied
    // here, before the base fixture closes, and the next test starts without it.
    InstallerConstructionLibelleAffichage({});
    BaseRessources::TearDown();
  }
  // Attaches a long label to a resource. The label's own number is dropped, since it is found
  // again through the resource it names.
  void Libeller(const char* table, uint32_t ressource, const std::string& nom) {
    TypeLibelleXi l;
    InitialiserLibelleSalle(l);
    l.Ressource = ressource;
    l.NomComplet.Definir(nom);
    uint32_t n = 0;
    ASSERT_FALSE(Table(table)->CreerArticle(&l, n));
  }

 public:
  // Public because the table of cases takes addresses such as &LibellesElements::prof: each TEST_F
  // is a derived class, and C++ does not let it form a pointer to a protected member through the
  // base's name.
  uint32_t civilite = 0, prof = 0, profSansCode = 0, classe = 0, td = 0, groupe = 0, groupeSalles = 0, salle = 0,
           matiere = 0, eleve = 0;
};

TEST_F(LibellesElements, DispositionsParGenreEtFormat) {
  TFormatsAffichage defauts;
  InitialiserFormatsAffichage(defauts);
  struct Cas {
    TypeFormatAffichage format;
    uint8_t disposition;
    // Names the fixture's field; its number is read through this when the case runs.
    uint32_t LibellesElements::*element;
    // Changes the punctuation around the text: square brackets around a grouping, an empty "<>"
    // before a TD group whose format shows neither diploma nor partition.
    bool extra;
    const char* attendu;
  };
  // Code and name are joined by " - ", and what an item belongs to goes before it in angle
  // brackets. The room group is repeated for each part, its code before the code and its name
  // before the name: "<BA>S12 - <Bâtiment A>Salle 12". PAI_EnMajuscule raises the name and leaves
  // the civility as it is, hence "Dr MARTIN P.".
  const Cas cas[] = {
      // A new table: civility, name, first name.
      {FormatAffichageGenre(defauts, CR_Enseignants, GA_Grille), CR_Enseignants, &LibellesElements::prof, false,
       "Dr Dupont jean-marc"},
      {Format({PAI_Code, PAI_Nom}), CR_Enseignants, &LibellesElements::prof, false, "DUP - Dupont"},
      {Format({PAI_Code, PAI_Nom, PAI_EnMajuscule}), CR_Enseignants, &LibellesElements::prof, false, "DUP - DUPONT"},
      {Format({PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom}), CR_Enseignants, &LibellesElements::prof, false,
       "Dupont J.-M."},
      // No code: nothing before the name.
      {Format({PAI_Code, PAI_Nom, PAI_Prenom}), CR_Enseignants, &LibellesElements::profSansCode, false,
       "Durand Anne"},
      {Format({PAI_Diplome, PAI_CodeDiplome, PAI_NomDiplome, PAI_NomTDOpt}), CR_Diplomes, &LibellesElements::td,
       false, "<TS - Terminale S> Groupe 1"},
      {Format({PAI_Diplome, PAI_CodeDiplome, PAI_NomTDOpt}), CR_Diplomes, &LibellesElements::td, false,
       "<TS> Groupe 1"},
      {Format({PAI_Partition, PAI_CodeTDOpt, PAI_NomTDOpt}), CR_Diplomes, &LibellesElements::td, false,
       "<Langues> G1 - Groupe 1"},
      {Format({PAI_CodeTDOpt, PAI_NomTDOpt}), CR_Diplomes, &LibellesElements::td, true, "<>G1 - Groupe 1"},
      {Format({PAI_CodeDiplome, PAI_NomDiplome}), CR_Diplomes, &LibellesElements::classe, false, "TS - Terminale S"},
      // A grouping where a diploma was asked for: not a diploma, no text.
      {Format({PAI_NomDiplome}), CR_Diplomes, &LibellesElements::groupe, false, ""},
      {Format({PAI_Code, PAI_Nom}), CR_Regroupements, &LibellesElements::groupe, true, "[CHO - Chorale]"},
      {Format({PAI_Nom}), CR_Regroupements, &LibellesElements::groupe, true, "[Chorale]"},
      {Format({PAI_Code, PAI_Nom}), CR_Regroupements, &LibellesElements::groupe, false, "CHO - Chorale"},
      {Format({PAI_GroupeSalle, PAI_Code}), CR_Salles, &LibellesElements::salle, false, "<BA>S12"},
      {Format({PAI_GroupeSalle, PAI_Code, PAI_Nom}), CR_Salles, &LibellesElements::salle, false,
       "<BA>S12 - <Bâtiment A>Salle 12"},
      {Format({PAI_Code, PAI_Nom, PAI_LibelleLong}), CR_Salles, &LibellesElements::salle, false,
       "S12 - Salle 12 - Grande salle du fond"},
      // Without sites managed the site is left out.
      {Format({PAI_Nom, PAI_Site}), CR_Salles, &LibellesElements::salle, false, "Salle 12"},
      {Format({PAI_Code, PAI_Nom}), CR_Matieres, &LibellesElements::matiere, false, "MATH - Mathématiques"},
      // A student without a first name shown ends with a space.
      {Format({PAI_Nom}), CR_Etudiants, &LibellesElements::eleve, false, "Martin "},
      {Format({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_EnMajuscule, PAI_InitialeDuPrenom}), CR_Etudiants,
       &LibellesElements::eleve, false, "Dr MARTIN P."},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LibelleAffichage(c.format, c.disposition, this->*c.element, c.extra), c.attendu) << c.attendu;
}

TEST_F(LibellesElements, ElementAbsentEtCouleurDeMatiere) {
  // Filled beforehand to show that an unknown item empties the caller's text instead of leaving
  // the old one.
  std::string texte = "ancien";
  ConstruireLibelleAffichage(Format({PAI_Nom}), CR_Enseignants, 9999, texte, false);
  EXPECT_EQ(texte, "");
  EXPECT_EQ(LibelleAffichage(Format({PAI_Nom}), CR_Etudiants, 9999), "");
  // The teacher exists here; it is the category that has no layout, and the result is empty as
  // well.
  EXPECT_EQ(LibelleAffichage(Format({PAI_Nom}), 12, prof), "");

  std::optional<uint32_t> couleur;
  ConstruireLibelleAffichage(Format({PAI_Couleur, PAI_Code}), CR_Matieres, matiere, texte, false, &couleur);
  EXPECT_EQ(texte, "MATH");
  ASSERT_TRUE(couleur.has_value());
  EXPECT_EQ(*couleur, 0x0000FFu);
  // The same variable still holds the colour of the call before, so this shows that a format
  // without PAI_Couleur resets it.
  ConstruireLibelleAffichage(Format({PAI_Code}), CR_Matieres, matiere, texte, false, &couleur);
  EXPECT_FALSE(couleur.has_value());
}

// The data layer's labels of resources follow the user's list formats once
// installed.
TEST_F(LibellesElements, LibellesDesRessourcesSelonLUtilisateur) {
  // From here on the data layer's own label functions go through the display formats; TearDown
  // undoes it.
  InstallerLibellesAffichage();
  TFormatsAffichage& table = ParametresUtilisateur().EtatListes();
  // The table belongs to the user's settings, not to this test, so a copy is kept to restore it.
  const TFormatsAffichage avant = table;
  InitialiserFormatsAffichage(table);
  ASSERT_TRUE(SetFormatAffichageGenre(table, CR_Enseignants, GA_Liste, Format({PAI_Code, PAI_Nom})));
  // The label functions below take no number: they work on the resource read last, so each needs
  // its own read just before.
  XiLire(XiRessource, prof);
  EXPECT_EQ(LibelleAffichageProfesseur(), "DUP - Dupont");
  XiLire(XiRessource, groupe);
  EXPECT_EQ(LibelleAffichageGroupeCourant(), "Chorale");
  table = avant;
}

TEST(PlacementLibelles, TroisElementsDansUneCelluleEtroite) {
  // Widths 30, 30, 30, ", " of 6: the first from 3 to 33, the second after
  // its comma at 41..71; the third's comma would reach the edge.
  const TRect R{0, 0, 76, 20};
  // After the second text ends at 71, the third comma would run from 72 to 78, past the cell's 76,
  // so only two places come back. Items that do not fit are left out of the result, not marked in
  // it.
  const auto places = PlacerLibelles(R, {{30, false}, {30, false}, {30, false}}, 6, false, 0);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].texte, (TRect{3, 0, 33, 20}));
  EXPECT_EQ(places[1].virgule, (TRect{34, 0, 40, 20}));
  EXPECT_EQ(places[1].texte, (TRect{41, 0, 71, 20}));
  // A cell wide enough takes all three.
  EXPECT_EQ(PlacerLibelles({0, 0, 200, 20}, {{30, false}, {30, false}, {30, false}}, 6, false, 0).size(), 3u);
  // A text cut at the edge drops the alignment for itself and those after.
  const auto coupe = PlacerLibelles({0, 0, 60, 20}, {{100, false}}, 6, false, 0);
  ASSERT_EQ(coupe.size(), 1u);
  // From 3, a width of 100 would end at 103; the text is held to 58, 2 short of the cell's edge.
  EXPECT_EQ(coupe[0].texte, (TRect{3, 0, 58, 20}));
  EXPECT_FALSE(coupe[0].avecDrapeaux);
}

// The last argument is the style, which sets the chip's size and place. In styles 0 and 1 the text
// starts 3 after the chip: a chip ending at 13 gives 16, one ending at 12 gives 15. Without a chip
// it starts at 3, as in the test above.
TEST(PlacementLibelles, PastillesDeCouleurParStyle) {
  const TRect R{0, 0, 100, 20};
  const auto normal = PlacerLibelles(R, {{20, true}}, 6, false, 0);
  EXPECT_EQ(normal[0].texte.left, 16);
  EXPECT_EQ(*normal[0].pastille, (TRect{5, 3, 13, 16}));
  const auto etroit = PlacerLibelles(R, {{20, true}}, 6, false, 1);
  EXPECT_EQ(etroit[0].texte.left, 15);
  EXPECT_EQ(*etroit[0].pastille, (TRect{5, 2, 12, 19}));
  const auto centre = PlacerLibelles(R, {{20, true}}, 6, false, 2);
  // Centred over the text's rectangle (16..100): 84 / 2 - 20 / 2 + 2.
  EXPECT_EQ(*centre[0].pastille, (TRect{34, 1, 41, 19}));
  EXPECT_FALSE(PlacerLibelles(R, {{20, false}}, 6, false, 0)[0].pastille.has_value());
}

TEST_F(LibellesElements, DessinDUneMatiereAvecSaPastille) {
  QImage image(120, 20, QImage::Format_RGB32);
  // Black at first, so that a white corner afterwards can only come from the cell's background
  // being filled with the brush.
  image.fill(Qt::black);
  {
    // The inner block ends the painter before the image is read and saved.
    QPainter p(&image);
    p.setBrush(Qt::white);
    DessinerLibelleElement(p, QRect(0, 0, 120, 20), Format({PAI_Couleur, PAI_Code}), Qt::AlignLeft, 0, false, matiere,
                           CR_Matieres);
    // The brush is the caller's again.
    EXPECT_EQ(p.brush().color(), QColor(Qt::white));
  }
  // The cell is filled, the chip holds the subject's red inside a border.
  EXPECT_EQ(image.pixelColor(119, 0), QColor(Qt::white));
  // These two points fit the style 0 chip, which spans 5 to 13 across: 9 is well inside it, 5 is
  // on its left border.
  EXPECT_EQ(image.pixelColor(9, 9), QColor(255, 0, 0));
  EXPECT_NE(image.pixelColor(5, 9), QColor(255, 0, 0));
  // Three items side by side, as a list cell shows them.
  QImage cellule(260, 22, QImage::Format_RGB32);
  cellule.fill(Qt::white);
  {
    QPainter p(&cellule);
    p.setBrush(QColor(255, 255, 220));
    // The same room may appear twice: items are drawn in the order given. This cell is only kept
    // as a capture, with no pixel compared.
    DessinerLibellesElements(p, QRect(0, 0, 260, 22), Format({PAI_GroupeSalle, PAI_Code, PAI_Nom}), Qt::AlignLeft,
                             0, false, {salle, groupeSalles, salle}, CR_Salles);
  }
  vt::essai::GarderCapture(image, "libelle_matiere.png");
  vt::essai::GarderCapture(cellule, "libelles_salles.png");
  // An unknown item leaves the background only.
  QImage vide(60, 20, QImage::Format_RGB32);
  vide.fill(Qt::black);
  {
    QPainter p(&vide);
    p.setBrush(Qt::white);
    DessinerLibellesElements(p, QRect(0, 0, 60, 20), Format({PAI_Nom}), Qt::AlignLeft, 0, false, {9999}, CR_Salles);
  }
  // Samples the middle row, where a text would leave marks other than the brush's white.
  for (int x = 0; x < 60; x += 7) EXPECT_EQ(vide.pixelColor(x, 10), QColor(Qt::white)) << x;
}

// The siblings of a resource's label take the user's format of their
// category, a TD group where its diploma is seen leaving the diploma out.
TEST_F(LibellesElements, LibellesParCategorieEtSansDiplome) {
  TFormatsAffichage& table = ParametresUtilisateur().EtatListes();
  const TFormatsAffichage avant = table;
  InitialiserFormatsAffichage(table);
  // Adds to the default set instead of replacing it, so that diploma and partition are both there
  // for the next labels to leave out.
  ASSERT_TRUE(AjouterFormatAffichageGenre(table, CR_Diplomes, GA_Liste,
                                          Format({PAI_Diplome, PAI_CodeDiplome, PAI_Partition, PAI_NomTDOpt})));
  ASSERT_TRUE(SetFormatAffichageGenre(table, CR_Regroupements, GA_Liste, Format({PAI_Code, PAI_Nom})));
  // The diploma's flags are dropped and the partition kept; the next call drops the partition too,
  // leaving the group's name alone.
  EXPECT_EQ(LibelleTDOptionSelonAffichage(td, false, GA_Liste), "<Langues> Groupe 1");
  EXPECT_EQ(LibelleTDOptionSansPartitionSelonAffichage(td, false, GA_Liste), "Groupe 1");
  EXPECT_EQ(LibelleRessourceSelonAffichage(groupe, true, GA_Liste), "[CHO - Chorale]");
  // The general function must pick the diploma's format from the resource itself, so both calls
  // have to agree.
  EXPECT_EQ(LibelleRessourceSelonAffichage(td, false, GA_Liste), LibelleDiplomeSelonAffichage(td, false, GA_Liste));
  // Takes its format from the argument, so the user's table plays no part.
  EXPECT_EQ(LibelleEnseignantSelonParametres(prof, Format({PAI_Code, PAI_Nom, PAI_EnMajuscule})), "DUP - DUPONT");
  EXPECT_EQ(LibelleSalleSelonAffichage(9999, GA_Liste), "");
  table = avant;
}

// A list's selection summed up: diploma-list items are display links counted
// by their resource's kind; the nouns of the plain lists never change.
TEST_F(LibellesElements, TexteNombreElementsSelection) {
  const uint32_t option = Creer(G::Option, "Latin", "LAT", "", Partition(classe, "Options"));
  const uint32_t td2 = Creer(G::TD, "Groupe 2", "G2", "", Partition(classe, "Sport"));
  // For diplomas and groupings the selection holds the numbers of links, not of resources. An item
  // at the top level is linked to itself, as the class is here and the grouping below.
  const uint32_t lClasse = Lier(classe, classe), lTd = Lier(classe, td), lTd2 = Lier(classe, td2),
                 lOption = Lier(classe, option);
  const uint32_t lGroupe = Lier(groupe, groupe), lComposante = Lier(groupe, classe);
  // Builds the expected text from the program's own string constants, so that a change of wording
  // does not break the cases.
  const auto n = [](int64_t compte, const TChaineRessource& nom) { return std::to_string(compte) + " " + nom.Texte(); };
  struct Cas {
    uint8_t genre;
    std::vector<uint32_t> selection;
    bool diplomesSeulement;
    std::string attendu;
  } cas[] = {
      {4, {lClasse, lTd, lTd2, lOption}, false,
       n(1, SupConstDiplome1) + ", " + n(2, SupConstTd2) + ", " + n(1, SupConstOption2)},
      {4, {lClasse, lTd, lOption}, true, n(1, SupConstDiplome1)},
      {4, {lTd, lOption}, false, n(1, SupConstTd2) + ", " + n(1, SupConstOption2)},
      {6, {lGroupe}, false, n(1, SupConstRegroupement)},
      {6, {lComposante}, false, n(1, SupConstComposante2)},
      {6, {}, false, n(0, SupConstComposantes2)},
      {6, {lGroupe, lComposante}, false, n(1, SupConstRegroupement) + ", " + n(1, SupConstComposante2)},
      {3, {prof, profSansCode}, false, n(2, SupConstEnseignants)},
      {1, {matiere}, false, "???"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteNombreElementsSelection(c.genre, c.selection, int32_t(c.selection.size()), c.diplomesSeulement),
              c.attendu)
        << c.attendu;
  // Only the first items asked are read.
  EXPECT_EQ(TexteNombreElementsSelection(4, {lClasse, lTd}, 1, false), n(1, SupConstDiplome1));
}

}  // namespace
}  // namespace vt::essai
