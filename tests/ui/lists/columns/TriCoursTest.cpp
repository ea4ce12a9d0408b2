#include <gtest/gtest.h>

#include <map>

#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/domain/cours/BaseCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriCours.h"

namespace vt {
namespace {

uint8_t Col(std::string_view id) { return uint8_t(NumeroColonneCours(id)); }

// Courses in a table, their parentage and teachers given through the ports.
class TriDesCours : public ::testing::Test {
 protected:
  essai::BaseCours base;
  std::map<uint32_t, std::vector<uint32_t>> enfants;
  std::map<uint32_t, int64_t> prof;  // smallest teacher position; absent: none

  void SetUp() override {
    TPortsTriCours& p = PortsTriCours();
    p.Enfants = [this](uint32_t c) { return enfants.count(c) ? enfants[c] : std::vector<uint32_t>{}; };
    p.Parent = [this](uint32_t c) -> uint32_t {
      for (const auto& [pere, fils] : enfants)
        if (std::find(fils.begin(), fils.end(), c) != fils.end()) return pere;
      return 0;
    };
    p.Valeur = [this](std::string_view col, uint32_t c) -> std::optional<int64_t> {
      if (col == "ColCoursProf" && prof.count(c)) return prof[c];
      return std::nullopt;
    };
    p.PlacesSemaine = [] { return 100u; };
    p.PlacesJour = [] { return 10u; };
  }
  void TearDown() override {
    PortsTriCours() = {};
    EtatTriCours() = {};
  }
  uint32_t Cours(TypeParenteCours parente, std::function<void(TypeCoursXi&)> f = nullptr) {
    return base.Creer([&](TypeCoursXi& c) {
      c.parente = uint8_t(parente);
      c.filtre = c.periode = c.extraction = 1;
      if (f) f(c);
    });
  }
  void Trier(uint8_t premier, uint8_t second) {
    EtatTriCours().Premier1 = premier;
    EtatTriCours().Second1 = second;
    bool enAttente = true;
    TrierListeCours(enAttente, 1, false, false, false);
    EXPECT_FALSE(enAttente);
  }
  // The course list's order.
  std::vector<uint32_t> Liste() {
    std::vector<uint32_t> v;
    for (bool ok = XiPremier(XiCours, 5); ok && XiStatut > 0; ok = XiSuivant(XiCours, 5))
      v.push_back(XiArticleCourant(XiCours));
    return v;
  }
};

TEST_F(TriDesCours, EnfantsSousLeurParentEtCoursSansEnseignantEnDernier) {
  const uint32_t sansProf = Cours(TypeParenteCours::CoursSimple);
  const uint32_t simple = Cours(TypeParenteCours::CoursSimple);
  const uint32_t fils9 = Cours(TypeParenteCours::CoursFils);
  const uint32_t pere = Cours(TypeParenteCours::CoursPere);
  const uint32_t fils2 = Cours(TypeParenteCours::CoursFils);
  enfants[pere] = {fils9, fils2};
  prof = {{simple, 5}, {pere, 2}, {fils9, 9}, {fils2, 2}};
  Trier(Col("ColCoursProf"), Col("ColCoursBidon"));
  // The parent carries its children to its own teacher's place, they follow
  // it in their own order; a course without teacher comes last.
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{pere, fils2, fils9, simple, sansProf}));
  EXPECT_EQ(base.Lire(fils9).clesTri[0], base.Lire(pere).clesTri[3]);
  EXPECT_EQ(base.Lire(sansProf).clesTri[3], CleCoursSansValeur);

  // A child's teacher changes: sorting it again keeps it under its parent.
  prof[fils9] = 1;
  RetrierCours(fils9);
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{pere, fils9, fils2, simple, sansProf}));

  // A cleared pending flag changes the cursors only.
  EtatTriCours().Premier0 = Col("ColCoursBidon");
  bool enAttente = false;
  TrierListeCours(enAttente, 0, false, false, false);
  EXPECT_EQ(EtatTriCours().Premier, Col("ColCoursBidon"));
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{pere, fils9, fils2, simple, sansProf}));
}

TEST_F(TriDesCours, BandesParRegroupement) {
  const uint32_t a1 = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.regroupement = 1; });
  const uint32_t b = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.regroupement = 2; });
  const uint32_t a2 = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.regroupement = 1; });
  const uint32_t aucun = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.couleur = 0x123456; });
  Trier(Col("ColCoursRegroupement"), Col("ColCoursBidon"));
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{a1, a2, b, aucun}));
  const std::pair<uint32_t, int32_t> couleurs[] = {
      {a1, CouleurBandeCours1}, {a2, CouleurBandeCours1}, {b, CouleurBandeCours2}, {aucun, 0x123456}};
  for (const auto& [n, couleur] : couleurs) EXPECT_EQ(base.Lire(n).couleur, couleur) << n;

  // One course sorted again: b joins a's grouping, goes between a1 and a2
  // (by its number) and takes their band; the list's first course starts the
  // first band.
  TypeCoursXi c = base.Lire(b);
  c.regroupement = 1;
  c.couleur = CouleurBandeCours2;
  ASSERT_TRUE(XiModifierArticle(XiCours, b, &c));
  RetrierCours(b);
  EXPECT_EQ(base.Lire(b).couleur, CouleurBandeCours1);
  // A new grouping after the others: the other band.
  const uint32_t d = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.regroupement = 3; });
  RetrierCours(d);
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{a1, b, a2, d, aucun}));
  EXPECT_EQ(base.Lire(d).couleur, CouleurBandeCours2);
  c = base.Lire(a1);
  c.couleur = CouleurBandeCours2;
  ASSERT_TRUE(XiModifierArticle(XiCours, a1, &c));
  RetrierCours(a1);
  EXPECT_EQ(base.Lire(a1).couleur, CouleurBandeCours1);
  // Sorted by another column, a course keeps its colour.
  EtatTriCours().Premier = Col("ColCoursBidon");
  c = base.Lire(d);
  c.regroupement = 1;
  ASSERT_TRUE(XiModifierArticle(XiCours, d, &c));
  RetrierCours(d);
  EXPECT_EQ(base.Lire(d).couleur, CouleurBandeCours2);
}

TEST_F(TriDesCours, OrdreInverse) {
  const uint32_t sansProf = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.regroupement = 2; });
  const uint32_t simple = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.regroupement = 1; });
  const uint32_t fils9 = Cours(TypeParenteCours::CoursFils);
  const uint32_t pere = Cours(TypeParenteCours::CoursPere);
  const uint32_t fils2 = Cours(TypeParenteCours::CoursFils);
  const uint32_t aucun = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) { c.couleur = 0x123456; });
  enfants[pere] = {fils9, fils2};
  prof = {{simple, 5}, {pere, 2}, {fils9, 9}, {fils2, 2}, {aucun, 7}};
  EtatTriCours().Inverse = true;
  Trier(Col("ColCoursProf"), Col("ColCoursBidon"));
  // The whole order turned over, children still under their parent, in
  // their own reversed order.
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{sansProf, aucun, simple, pere, fils9, fils2}));
  // One child sorted again keeps its place among the reversed rows.
  prof[fils9] = 1;
  RetrierCours(fils9);
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{sansProf, aucun, simple, pere, fils2, fils9}));

  // By grouping in reverse: the courses without a grouping come first and
  // keep their colour; the bands start at the first grouped course.
  Trier(Col("ColCoursRegroupement"), Col("ColCoursBidon"));
  const std::vector<uint32_t> liste = Liste();
  ASSERT_EQ(liste.size(), 6u);
  EXPECT_EQ(std::vector<uint32_t>(liste.end() - 2, liste.end()), (std::vector<uint32_t>{sansProf, simple}));
  EXPECT_EQ(base.Lire(aucun).couleur, 0x123456);
  EXPECT_EQ(base.Lire(sansProf).couleur, CouleurBandeCours1);
  EXPECT_EQ(base.Lire(simple).couleur, CouleurBandeCours2);
  // Sorted again, the first grouped course under an ungrouped one starts
  // the first band.
  TypeCoursXi c = base.Lire(sansProf);
  c.couleur = CouleurBandeCours2;
  ASSERT_TRUE(XiModifierArticle(XiCours, sansProf, &c));
  RetrierCours(sansProf);
  EXPECT_EQ(base.Lire(sansProf).couleur, CouleurBandeCours1);

  // Back to the normal order.
  EtatTriCours().Inverse = false;
  Trier(Col("ColCoursProf"), Col("ColCoursBidon"));
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{pere, fils9, fils2, simple, aucun, sansProf}));
}

TEST_F(TriDesCours, ClesAuDelaDe32BitsDansLOrdre) {
  // Modification dates of today's base give keys far below the 32-bit range:
  // the most recent change first, a course never changed last.
  // The table dates a course when it is created: the dates are set after.
  const auto dater = [&](double date) {
    const uint32_t n = Cours(TypeParenteCours::CoursSimple);
    TypeCoursXi c = base.Lire(n);
    c.dateModif = date;
    XiModifierArticle(XiCours, n, &c);
    return n;
  };
  const uint32_t ancien = dater(45000.5), jamais = dater(0), recent = dater(45001.25), memeJour = dater(45001.75);
  EXPECT_LT(CleCours(Col("ColCoursDateModif"), recent), int64_t(INT32_MIN));
  Trier(Col("ColCoursDateModif"), Col("ColCoursBidon"));
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{memeJour, recent, ancien, jamais}));
  // One course sorted again keeps the list's order.
  RetrierCours(ancien);
  EXPECT_EQ(Liste(), (std::vector<uint32_t>{memeJour, recent, ancien, jamais}));

  EXPECT_EQ(ClesSur32Bits({5, -3, 0x7FFF}), (std::vector<int32_t>{5, -3, 0x7FFF}));
  EXPECT_EQ(ClesSur32Bits({int64_t(1) << 40, -3, int64_t(1) << 40, 7}), (std::vector<int32_t>{2, 0, 2, 1}));
}

TEST_F(TriDesCours, ClesDeLaPlaceEtDeLEtat) {
  const uint32_t place = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) {
    c.place = 12;
    c.etat = uint8_t(TypeEtatCours::Pose);
  });
  const uint32_t aPoser = Cours(TypeParenteCours::CoursSimple, [](TypeCoursXi& c) {
    c.place = 100;
    c.etat = uint8_t(TypeEtatCours::APoser);
  });
  const uint32_t pereVide = Cours(TypeParenteCours::CoursPere, [](TypeCoursXi& c) { c.etat = 0; });
  EXPECT_EQ(CleCours(Col("ColCoursJourHeure"), place), 17);
  EXPECT_EQ(CleCours(Col("ColCoursJourHeure"), aPoser), 1);
  EXPECT_EQ(CleCours(Col("ColCoursEtat"), pereVide), 10);
  EXPECT_EQ(CleCours(Col("ColCoursEtat"), place), 2);
  EXPECT_EQ(CleCours(31, place), CleCoursSansValeur);
}

class TriDesMatieres : public essai::BaseTables {
 protected:
  uint32_t Creer(const std::string& code, const std::string& libelle) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(libelle);
    uint32_t numero = 0;
    return Table("MATIERE")->CreerArticle(&m, numero) ? 0 : numero;
  }
  int32_t Cle(uint32_t m) {
    TypeMatiereXi s{};
    XiLireDans(XiMatiere, m, &s);
    return s.CleTri;
  }
};

TEST_F(TriDesMatieres, SansCodeNiNomEnPremierQuelQueSoitLeCritere) {
  const uint32_t maths = Creer("MAT", "Mathématiques");
  const uint32_t vide = Creer("", "");
  const uint32_t anglais = Creer("", "Anglais");
  for (const char* colonne : {"ColMatiereLibelle", "ColMatiereCode"}) {
    EtatTriMatieres().Choix1 = uint8_t(NumeroColonneMatiere(colonne));
    TrierListeMatieres(1, false, false);
    EXPECT_LT(Cle(vide), Cle(maths)) << colonne;
    EXPECT_LT(Cle(vide), Cle(anglais)) << colonne;
  }
  // By code, a subject without one comes after those having one.
  EXPECT_LT(Cle(maths), Cle(anglais));
  EtatTriMatieres() = {};
}

TEST(TriDesEleves, ValeursVidesApresLesAutres) {
  std::map<uint32_t, std::string> emails{{1, "b@x"}, {2, ""}, {3, "a@x"}, {4, ""}};
  std::vector<TPortsTriEleves::Ligne> lignes{{1, "", ""}, {2, "", ""}, {3, "", ""}, {4, "", ""}};
  PortsTriEleves().Texte = [&](std::string_view col, uint32_t e) -> std::optional<std::string> {
    if (col == "ColEleveEmail") return emails[e];
    if (col == "ColEleveNom") return "Nom" + std::to_string(e);
    return std::nullopt;
  };
  PortsTriEleves().Lignes = [&]() -> std::vector<TPortsTriEleves::Ligne>& { return lignes; };
  uint8_t masque = 2;
  TrierListeEleves(masque, uint8_t(NumeroColonneEleve("ColEleveEmail")), uint8_t(NumeroColonneEleve("ColEleveNom")));
  EXPECT_EQ(masque, 0);
  std::sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.Cle1 < b.Cle1; });
  EXPECT_EQ(lignes[0].Eleve, 3u);
  EXPECT_EQ(lignes[1].Eleve, 1u);
  EXPECT_EQ(lignes[2].Cle1, CleEleveVide);
  EXPECT_EQ(lignes[3].Cle1, CleEleveVide);
  EXPECT_TRUE(lignes[0].Cle2.empty());  // the second key was not asked for
  EXPECT_EQ(CleEleve(uint8_t(NumeroColonneEleve("ColEleveNbJoursPresent")), 1), "000");
  PortsTriEleves() = {};
}

}  // namespace
}  // namespace vt
