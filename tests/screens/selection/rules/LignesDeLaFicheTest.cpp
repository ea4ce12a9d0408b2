#include <gtest/gtest.h>

#include <map>

#include "domain/sites/SingletonSites.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "screens/selection/rules/RemplissageSelection.h"

namespace vt {
namespace {

// The dialog opened from a course sheet, over fake sheet facts: what the
// free test, the filters and the families box keep.
class LignesDeLaFiche : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserOptionsSelection();
    PortsFicheSelection() = {};
    PortsFicheSelection().AvecFiche = [] { return true; };
    PortsSelection() = {};
    PortsSelection().Articles = [this](uint8_t, uint32_t) { return articles; };
  }
  void TearDown() override {
    PortsFicheSelection() = {};
    PortsSelection() = {};
    InitialiserOptionsSelection();
  }
  // The none entry first, then resources 1..n named R1..Rn.
  void Ressources(int n) {
    articles.assign(1, TArticleSelection{});
    for (int i = 1; i <= n; ++i) {
      TArticleSelection a;
      a.Numero = uint32_t(i);
      a.Nom = "R" + std::to_string(i);
      a.Effectif = 10 * i;
      articles.push_back(a);
    }
  }
  std::vector<uint32_t> Listees(uint8_t genre, const TypeSelectionDuGenre& o) {
    TLignesSelection lignes;
    RemplirSelection(lignes, genre, o, false, {}, true);
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < lignes.Nombre(); ++i)
      if (!lignes.Ligne(i)->EstRubrique && !lignes.Ligne(i)->EstPartition) r.push_back(lignes.Ligne(i)->Numero);
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<TArticleSelection> articles;
};

TEST_F(LignesDeLaFiche, TestDeLiberteSurLaPeriode) {
  struct Cas {
    TypeContexteFiche contexte;
    bool refuse;
    TLiberteSurFiche liberte;
    uint32_t cours;
    uint8_t totalement;
    bool libre;
    bool aucunLibre;  // AucunElementLibre after the test
  } cas[] = {
      // Course card: the whole period asks every examined course free.
      {TypeContexteFiche::Carte, false, {3, 3, 0}, 3, 1, true, false},
      {TypeContexteFiche::Carte, false, {3, 2, 1}, 3, 1, false, false},
      // Part of the period: one course entirely free is enough...
      {TypeContexteFiche::Carte, false, {3, 1, 0}, 3, 0, true, false},
      // ...or, for a sheet of one course, that course partly free.
      {TypeContexteFiche::Carte, false, {1, 0, 1}, 1, 0, true, false},
      {TypeContexteFiche::Carte, false, {2, 0, 1}, 2, 0, false, false},
      // Free nowhere: the flag stays up.
      {TypeContexteFiche::Carte, false, {2, 0, 0}, 2, 0, false, true},
      // Creation and extraction: the current rubric decides.
      {TypeContexteFiche::Creation, true, {}, 0, 1, false, false},
      {TypeContexteFiche::Extraction, false, {}, 0, 1, true, false},
  };
  for (const Cas& c : cas) {
    PortsFicheSelection().Contexte = [&c] { return c.contexte; };
    PortsFicheSelection().RubriqueRefuse = [&c](TypeGenreRessource, uint32_t) { return c.refuse; };
    PortsFicheSelection().Liberte = [&c](TypeGenreRessource, uint32_t) { return c.liberte; };
    PortsFicheSelection().NombreCours = [&c] { return c.cours; };
    TypeSelectionDuGenre o = OptionsSelectionParGenre()[GS_Professeurs];
    o.LibreTotalement = c.totalement;
    o.Extrait = 0;
    AucunElementLibre() = true;
    EXPECT_EQ(RessourceLibreSurPeriode(TypeGenreRessource::Professeur, 7, true, false, o), c.libre)
        << c.liberte.Examines << "/" << c.liberte.Totalement << "/" << c.liberte.Partiellement;
    EXPECT_EQ(AucunElementLibre(), c.aucunLibre);
  }
  // Without the card's check, nothing is taken for occupied, on part of
  // the period as on the whole.
  PortsFicheSelection().Contexte = [] { return TypeContexteFiche::Carte; };
  PortsFicheSelection().Liberte = nullptr;
  TypeSelectionDuGenre partiel;
  EXPECT_TRUE(RessourceLibreSurPeriode(TypeGenreRessource::Salle, 1, true, false, partiel));
  // Without a sheet every resource is free; an unextracted one is refused
  // while the extracted-only filter is ticked.
  PortsFicheSelection().AvecFiche = [] { return false; };
  EXPECT_TRUE(RessourceLibreSurPeriode(TypeGenreRessource::Salle, 1, false, false, {}));
  PortsFicheSelection().AvecFiche = [] { return true; };
  PortsFicheSelection().Contexte = [] { return TypeContexteFiche::Carte; };
  PortsFicheSelection().Liberte = [](TypeGenreRessource, uint32_t) { return TLiberteSurFiche{1, 1, 0}; };
  TypeSelectionDuGenre o;
  o.Extrait = 1;
  EXPECT_FALSE(RessourceLibreSurPeriode(TypeGenreRessource::Salle, 1, false, false, o));
  EXPECT_FALSE(RessourceLibreSurPeriode(TypeGenreRessource::Salle, 1, true, true, o));
}

TEST_F(LignesDeLaFiche, SallesCapaciteEtSite) {
  Ressources(4);  // head counts 10, 20, 30, 40
  articles[4].Effectif = 0;
  PortsFicheSelection().CapaciteAdequate = [this](uint32_t s) { return CapaciteSuffisante(articles[s].Effectif, 25); };
  PortsFicheSelection().SiteIncompatible = [](uint32_t s, uint32_t site) { return site != 0 && s == 3; };
  TypeSelectionDuGenre o = OptionsSelectionParGenre()[GS_Salles];
  o.Extrait = 0;
  o.AvecCapacite = 1;
  o.Site = 5;
  o.SiteCompatible = 0;
  {
    // Nothing ticked: every room, each marked for capacity and site.
    TLignesSelection lignes;
    RemplirSelection(lignes, GS_Salles, o, false, {}, true);
    ASSERT_EQ(lignes.Nombre(), 4);
    std::map<uint32_t, std::pair<int32_t, uint8_t>> marques;
    for (int32_t i = 0; i < lignes.Nombre(); ++i) {
      const auto* l = lignes.Ligne(i);
      EXPECT_EQ(l->DeLaFiche, 1u);
      marques[l->Numero] = {l->CapaciteAdequate, l->SiteIncompatible};
    }
    EXPECT_EQ(marques[1], std::make_pair(-1, uint8_t(0)));
    EXPECT_EQ(marques[3], std::make_pair(1, uint8_t(1)));
    EXPECT_EQ(marques[4], std::make_pair(-1, uint8_t(0)));  // no head count: not adequate, still offered below
  }
  // The capacity filter drops the rooms too small, but keeps those whose
  // head count is unknown; the site filter drops the other site's rooms.
  o.Capacite = 1;
  EXPECT_EQ(Listees(GS_Salles, o), (std::vector<uint32_t>{3, 4}));
  o.SiteCompatible = 1;
  EXPECT_EQ(Listees(GS_Salles, o), (std::vector<uint32_t>{4}));
  // Outside a course sheet the filters do nothing.
  TLignesSelection lignes;
  RemplirSelection(lignes, GS_Salles, o, false, {}, false);
  EXPECT_EQ(lignes.Nombre(), 4);
}

TEST_F(LignesDeLaFiche, EnseignantsEquipeMatiereEtFamilles) {
  Ressources(4);
  PortsFicheSelection().DansLEquipe = [](uint32_t p) { return p <= 2; };
  PortsFicheSelection().EnseigneLaMatiere = [](uint32_t p) { return p % 2 == 0; };
  PortsFicheSelection().DansSousFamille = [](uint32_t p, uint32_t s) { return s == 100 ? p != 4 : p >= 3; };
  TypeSelectionDuGenre o = OptionsSelectionParGenre()[GS_Professeurs];
  o.Extrait = 0;
  o.AvecIntervenant = o.AvecProfDeLaMatiere = 1;
  struct Cas {
    uint8_t intervenant, nonIntervenant, matiere;
    std::vector<uint32_t> familles;
    bool toutes;
    std::vector<uint32_t> attendus;
  } cas[] = {
      {0, 0, 0, {}, true, {1, 2, 3, 4}},
      {1, 0, 0, {}, true, {1, 2}},
      {0, 1, 0, {}, true, {3, 4}},
      {1, 0, 1, {}, true, {2}},
      // The families box: in every ticked sub-family, or in one at least.
      {0, 0, 0, {100, 200}, true, {3}},
      {0, 0, 0, {100, 200}, false, {1, 2, 3, 4}},
      {0, 0, 0, {100}, false, {1, 2, 3}},
  };
  for (const Cas& c : cas) {
    o.Intervenant = c.intervenant;
    o.NonIntervenant = c.nonIntervenant;
    o.ProfDeLaMatiere = c.matiere;
    o.Familles = c.familles;
    ToutesLesRubriques() = c.toutes;
    EXPECT_EQ(Listees(GS_Professeurs, o), c.attendus)
        << int(c.intervenant) << int(c.nonIntervenant) << int(c.matiere) << c.familles.size() << c.toutes;
  }
  ToutesLesRubriques() = true;
}

TEST_F(LignesDeLaFiche, FiltresOffertsSelonLaFiche) {
  auto& p = PortsFicheSelection();
  uint32_t groupes = 1, matieres = 1;
  bool cursus = true;
  std::vector<uint32_t> duCursus{4, 6};
  p.NombreGroupes = [&] { return groupes; };
  p.NombreMatieres = [&] { return matieres; };
  p.CursusActif = [&] { return cursus; };
  p.MatieresDuCursus = [&] { return duCursus; };
  p.TypologiesAdequates = [] { return std::vector<uint32_t>{2}; };
  p.AvecSites = [] { return true; };
  p.SiteDeLaFiche = [] { return 3u; };
  struct Cas {
    uint8_t genre;
    bool filtres;
    uint32_t groupes, matieres;
    bool cursus;
    std::vector<uint32_t> duCursus;
    uint8_t avecCursus, avecCapacite, avecIntervenant, avecProf, avecType;
    uint32_t site;
  } cas[] = {
      {GS_Matieres, true, 1, 1, true, {4, 6}, 1, 0, 0, 0, 0, 0},
      {GS_Matieres, true, 1, 1, false, {4, 6}, 0, 0, 0, 0, 0, 0},  // cursus option off
      {GS_Matieres, true, 2, 1, true, {4, 6}, 0, 0, 0, 0, 0, 0},   // two groups in the sheet
      {GS_Matieres, true, 1, 1, true, {}, 0, 0, 0, 0, 0, 0},       // no cursus subject found
      {GS_Matieres, false, 1, 1, true, {4, 6}, 0, 0, 0, 0, 0, 0},  // not the sheet's filters
      {GS_Salles, true, 1, 1, true, {}, 0, 1, 0, 0, 0, 3},
      {GS_Salles, false, 1, 1, true, {}, 0, 0, 0, 0, 0, 0},
      {GS_Professeurs, true, 1, 2, true, {}, 0, 0, 1, 0, 0, 0},
      {GS_Professeurs, true, 0, 1, true, {}, 0, 0, 0, 1, 0, 0},
      {GS_Typologies, false, 1, 1, true, {}, 0, 0, 0, 0, 1, 0},
      {GS_Typologies, false, 1, 2, true, {}, 0, 0, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    groupes = c.groupes;
    matieres = c.matieres;
    cursus = c.cursus;
    duCursus = c.duCursus;
    TypeSelectionDuGenre o = OptionsSelectionParGenre()[c.genre];
    PreparerOptionsDeLaFiche(c.genre, o, c.filtres);
    EXPECT_EQ(o.AvecCursus, c.avecCursus) << int(c.genre) << " " << c.groupes << c.matieres << c.cursus;
    EXPECT_EQ(o.AvecCapacite, c.avecCapacite) << int(c.genre);
    EXPECT_EQ(o.AvecIntervenant, c.avecIntervenant) << int(c.genre);
    EXPECT_EQ(o.AvecProfDeLaMatiere, c.avecProf) << int(c.genre);
    EXPECT_EQ(o.AvecTypeAdequat, c.avecType) << int(c.genre) << c.matieres;
    EXPECT_EQ(o.Site, c.site) << int(c.genre);
  }
}

TEST_F(LignesDeLaFiche, CursusEtTypologiesCompatiblesRetenus) {
  auto& p = PortsFicheSelection();
  p.NombreGroupes = p.NombreMatieres = [] { return 1u; };
  p.CursusActif = [] { return true; };
  p.MatieresDuCursus = [] { return std::vector<uint32_t>{2, 3}; };
  p.TypologiesAdequates = [] { return std::vector<uint32_t>{1}; };
  Ressources(3);
  for (auto& a : articles) a.Utilisable = true;
  TypeSelectionDuGenre o = OptionsSelectionParGenre()[GS_Matieres];
  o.Extrait = 0;
  PreparerOptionsDeLaFiche(GS_Matieres, o, true);
  EXPECT_EQ(Listees(GS_Matieres, o), (std::vector<uint32_t>{1, 2, 3}));  // not ticked
  o.Cursus = 1;
  PreparerOptionsDeLaFiche(GS_Matieres, o, true);
  EXPECT_EQ(Listees(GS_Matieres, o), (std::vector<uint32_t>{2, 3}));
  articles.erase(articles.begin());  // typologies have no none entry
  TypeSelectionDuGenre t = OptionsSelectionParGenre()[GS_Typologies];
  t.TypeAdequat = 1;
  PreparerOptionsDeLaFiche(GS_Typologies, t, false);
  EXPECT_EQ(Listees(GS_Typologies, t), (std::vector<uint32_t>{1}));
  t.TypeAdequat = 0;
  PreparerOptionsDeLaFiche(GS_Typologies, t, false);
  EXPECT_EQ(Listees(GS_Typologies, t), (std::vector<uint32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace vt

#include "screens/selection/rules/DiplomesEtParties.h"

namespace vt {
namespace {

// Genres 8 and 9 over two diplomas: BTS (partitions "Langues" with TD 11
// and 12, "Options" with 21, and a partition of groups) and Licence (none).
class DiplomesEtParties : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& p = PortsDiplomesEtParties();
    p.Diplomes = [] {
      TDiplomeSelection bts{1, false, {{101, true, {11, 12}}, {102, true, {21}}, {103, false, {31}}}};
      TDiplomeSelection licence{2, false, {}};
      return std::vector<TDiplomeSelection>{bts, licence};
    };
  }
  void TearDown() override { PortsDiplomesEtParties() = {}; }
  struct Vue {
    uint32_t numero;
    bool partition, visible, selectionnable, maintenant;
    bool operator==(const Vue&) const = default;
  };
  static std::vector<Vue> Lignes(uint8_t genre) {
    TLignesSelection lignes;
    RemplirDiplomesEtParties(lignes, genre, false);
    std::vector<Vue> r;
    for (int32_t i = 0; i < lignes.Nombre(); ++i) {
      const auto* l = lignes.Ligne(i);
      r.push_back({l->Numero, l->EstPartition != 0, l->Visible != 0, l->Selectionnable != 0,
                   l->SelectionnableCourant != 0});
    }
    return r;
  }
};

TEST_F(DiplomesEtParties, AutourDeLaSelectionEtDeLEleve) {
  // Genre 8 around TD 12 and its diploma: the BTS, the partition holding
  // TD 12 and TD 12 cannot be chosen again; the TD and options stand hidden
  // under their partitions; partitions of groups are not listed.
  PortsDiplomesEtParties().ComposantesDeLaSelection = [] { return std::vector<uint32_t>{12, 1}; };
  EXPECT_EQ(Lignes(GS_DiplomesEtParties), (std::vector<Vue>{{1, false, true, true, false},
                                                             {2, false, true, true, true},
                                                             {101, true, false, true, false},
                                                             {11, false, false, true, true},
                                                             {12, false, false, true, false},
                                                             {102, true, false, true, true},
                                                             {21, false, false, true, true}}));
  // Genre 9: a student in TD 11 and option 21 follows two partitions of
  // the BTS, which then cannot be chosen as one.
  PortsDiplomesEtParties().TDDeLEleveCourant = [] { return std::vector<uint32_t>{11, 21}; };
  const auto eleve = Lignes(GS_DiplomesDeLEleve);
  ASSERT_EQ(eleve.size(), 4u);
  EXPECT_FALSE(eleve[0].selectionnable);
  EXPECT_TRUE(eleve[1].selectionnable);
  PortsDiplomesEtParties().TDDeLEleveCourant = [] { return std::vector<uint32_t>{11}; };
  EXPECT_TRUE(Lignes(GS_DiplomesDeLEleve)[0].selectionnable);
  // No diplomas port: nothing.
  PortsDiplomesEtParties() = {};
  EXPECT_TRUE(Lignes(GS_DiplomesEtParties).empty());
}

}  // namespace
}  // namespace vt
