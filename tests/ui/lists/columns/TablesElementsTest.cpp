/*
 * Computes durations, filtering, extraction marks, rubrics and sort keys from real database tables
 * and checks them against small hand-made data. The fixture creates three subjects, one of them
 * hidden; each test adds its own records and then calls the functions under test. The first test
 * ends by plugging those functions into the index ports, so that the module list is sorted with
 * the figures checked just before.
 */
#include <gtest/gtest.h>

#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupRelationFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "database/xi/Xi.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/data/curriculum/BaseCurriculum.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/columns/InstallationColonnes.h"

namespace vt {
namespace {

namespace curriculum = essai::curriculum;

// Modules and cursus with their subject contributions, one subject hidden
// from the user's lists.
class ElementsDesTables : public essai::BaseCurriculum {
 protected:
  void EnregistrerAutresTables() override {
    // The base class registers its own tables first; the family tables come on top of them.
    BaseCurriculum::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  void SetUp() override {
    // The tables must exist before the subjects are created, and the visibility store before their
    // entries are added.
    BaseCurriculum::SetUp();
    CreerVisibilitesMatieres();
    maths = Matiere("Maths", true);
    physique = Matiere("Physique", true);
    latin = Matiere("Latin", false);
  }
  void TearDown() override {
    LibererIndexModules();
    PortsIndexElements() = {};
    DetruireVisibilitesMatieres();
    BaseCurriculum::TearDown();
  }
  uint32_t Matiere(const char* libelle, bool visible) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    uint32_t n = 0;
    // CreerArticle returns a false value on success and puts the new record's number in n. EXPECT
    // is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    EXPECT_TRUE(AjouterVisibiliteMatiere(n, visible));
    return n;
  }
  void Apport(TypeGenreApport genre, uint32_t element, uint32_t matiere, int32_t centiemes) {
    TypeApportMatiereXi a;
    InitialiserApportMatiere(a);
    a.GenreApport = genre;
    a.Element = element;
    a.Matiere = matiere;
    a.Apport = centiemes;
    uint32_t n = 0;
    EXPECT_FALSE(Table("APPORTMATIERE")->CreerArticle(&a, n));
  }
  uint32_t maths = 0, physique = 0, latin = 0;
};

TEST_F(ElementsDesTables, DureesFiltreExtractionEtRubriques) {
  const uint32_t licence = curriculum::Cursus("Licence"), master = curriculum::Cursus("Master");
  const uint32_t algebre = curriculum::Module("Algèbre", {licence, master});
  const uint32_t langues = curriculum::Module("Langues", {licence}), vide = curriculum::Module("Vide");
  // Algèbre belongs to both cursus and so counts in both: Licence gets 500 + 4250 + 900 = 5650,
  // Master 100 + 4250 = 4350. Licence is filtered through Langues, whose only subject is the
  // hidden one.
  Apport(GA_ApportModule, algebre, maths, 3000);
  Apport(GA_ApportModule, algebre, physique, 1250);
  Apport(GA_ApportModule, langues, latin, 900);
  Apport(GA_ApportCursus, licence, maths, 500);
  Apport(GA_ApportCursus, master, maths, 100);
  using L = TypeListeElements;
  struct Cas {
    L liste;
    uint32_t element;
    int32_t duree;
    bool filtre;
  } cas[] = {
      {L::Modules, algebre, 4250, false},
      {L::Modules, langues, 900, true},  // Latin is hidden
      {L::Modules, vide, 0, false},
      {L::Cursus, licence, 500 + 4250 + 900, true},  // through its module
      {L::Cursus, master, 100 + 4250, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(DureeElementDesApports(c.liste, c.element), c.duree) << c.element;
    EXPECT_EQ(ElementFiltreParSesApports(c.liste, c.element), c.filtre) << c.element;
  }
  // A cursus's own contribution on a hidden subject filters it too.
  Apport(GA_ApportCursus, master, latin, 100);
  // Master was not filtered in the loop above, so the answer follows the tables as they stand at
  // the call.
  EXPECT_TRUE(ElementFiltreParSesApports(L::Cursus, master));

  // New elements are extracted; a module taken out of the extraction keeps
  // its mark in its record.
  EXPECT_TRUE(ElementExtraitDansSaTable(L::Cursus, licence));
  TypeModuleXi m;
  // The whole record is read first because the change writes all of it back; only the extraction
  // mark differs.
  ASSERT_TRUE(XiLireDans(XiModule, vide, &m));
  m.Selection = 0;
  ASSERT_FALSE(Table("MODULE")->ModifierArticle(vide, &m));
  EXPECT_FALSE(ElementExtraitDansSaTable(L::Modules, vide));
  EXPECT_TRUE(ElementExtraitDansSaTable(L::Modules, algebre));

  // Rubrics of the first family of modules.
  TypeFamilleXi famille;
  InitialiserFamille(famille);
  famille.Nom.Definir("Niveau");
  famille.Genres = TypeGenresFamilles{GF_Modules};
  uint32_t nf = 0, ns = 0, nr = 0;
  ASSERT_FALSE(Table("FAMILLE")->CreerArticle(&famille, nf));
  // Created in reverse order, so that "L1, L2" below shows a sort by name and not by record
  // number.
  for (const char* nom : {"L2", "L1"}) {
    TypeSousFamilleXi sf;
    InitialiserSousFamille(sf);
    sf.Famille = nf;
    sf.Nom.Definir(nom);
    ASSERT_FALSE(Table("SOUSFAMILLE")->CreerArticle(&sf, ns));
    TypeRelationFamilleXi r{};
    r.Element = algebre;
    r.Genre = GF_Modules;
    r.Famille = nf;
    r.SousFamille = ns;
    ASSERT_FALSE(Table("RELATIONFAMILLE")->CreerArticle(&r, nr));
  }
  // Makes this module the current record, to check below that looking up the rubrics of others
  // does not move the cursor.
  XiLire(XiModule, vide);
  EXPECT_EQ(SousFamillesElementDansSaTable(L::Modules, algebre), "L1, L2");
  EXPECT_EQ(SousFamillesElementDansSaTable(L::Modules, langues), "");
  EXPECT_EQ(XiArticleCourant(XiModule), vide);

  // The module list by duration, filtered: shown modules first, the
  // extracted before the one taken out; the hidden one after them.
  TPortsIndexElements& p = PortsIndexElements();
  // The ports are set before the index is filled, as the filling takes its figures from them.
  p.Duree = DureeElementDesApports;
  p.Filtre = ElementFiltreParSesApports;
  p.Extrait = ElementExtraitDansSaTable;
  p.FiltrageListes = [] { return true; };
  p.ColonneTri = [](L) { return ColonneTriDuree; };
  RemplirIndexModules();
  std::vector<uint32_t> lignes;
  // Lines are numbered from 1, not 0.
  for (uint32_t r = 1; r <= XiNombre(IndexElements(L::Modules)); ++r) lignes.push_back(ElementDeLaLigne(L::Modules, r));
  // The durations in this order are 4250, 0 and 900, neither rising nor falling: filtering and
  // extraction weigh more than the sort column.
  EXPECT_EQ(lignes, (std::vector<uint32_t>{algebre, vide, langues}));
}

// The subject sort's figures from the same tables: the user's visibility
// (nothing without an entry) and the rubric of the first subject family,
// subjects without one last.
TEST_F(ElementsDesTables, VisibiliteEtFamilleDesMatieres) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Libelle.Definir("Dessin");
  uint32_t dessin = 0;
  // Created directly and not through Matiere(), which would have given it a visibility entry.
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, dessin));
  EXPECT_EQ(ValeurTriMatiere("ColMatiereVisible", maths), 1);
  EXPECT_EQ(ValeurTriMatiere("ColMatiereVisible", latin), 0);
  EXPECT_EQ(ValeurTriMatiere("ColMatiereVisible", dessin), std::nullopt);

  TypeFamilleXi famille;
  InitialiserFamille(famille);
  famille.Nom.Definir("Domaine");
  famille.Genres = TypeGenresFamilles{GF_Matieres};
  uint32_t nf = 0, ns = 0, nr = 0;
  ASSERT_FALSE(Table("FAMILLE")->CreerArticle(&famille, nf));
  // Sciences is created before Lettres, so the order of the keys cannot come from the record
  // numbers.
  for (const auto& [nom, matiere] : {std::pair{"Sciences", maths}, std::pair{"Lettres", latin}}) {
    TypeSousFamilleXi sf;
    InitialiserSousFamille(sf);
    sf.Famille = nf;
    sf.Nom.Definir(nom);
    ASSERT_FALSE(Table("SOUSFAMILLE")->CreerArticle(&sf, ns));
    TypeRelationFamilleXi r{};
    r.Element = matiere;
    r.Genre = GF_Matieres;
    r.Famille = nf;
    r.SousFamille = ns;
    ASSERT_FALSE(Table("RELATIONFAMILLE")->CreerArticle(&r, nr));
  }
  // Dereferencing requires a key for each subject, including those without a rubric.
  const auto cle = [](uint32_t n) { return *ValeurTriMatiere("ColMatiereFamille", n); };
  EXPECT_LT(cle(latin), cle(maths));    // Lettres before Sciences
  EXPECT_LT(cle(maths), cle(physique));  // no rubric: after
  // Dessin was created after Physique, so its smaller key comes from the name.
  EXPECT_LT(cle(dessin), cle(physique));  // then by name
}

}  // namespace
}  // namespace vt
