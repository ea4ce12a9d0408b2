// The rows of the cumulated course list from a small list of lines: levels
// and sorts, one resource per page (asked, or forced by a mail run),
// places, out-of-count durations, the diplomas' alert, the component lines
// and the page padding before them.
#include <gtest/gtest.h>

#include <map>

#include "printing/screens/courses-of-resource/rules/LignesCumul.h"

namespace vt::coursressource {
namespace {

// Five lines a resource, one per level, then a second occurrence.
std::vector<TLigneCumulSource> LignesDe(uint32_t r) {
  std::vector<TLigneCumulSource> l;
  for (int32_t niveau : {0, 1, 2, 3, 4, 4}) {
    TLigneCumulSource s;
    s.Niveau = niveau;
    s.Ressource = r;
    s.LibelleRessources = "R" + std::to_string(r);
    s.TexteDuree = "1h00";
    s.TexteDate = "lun 01/09 8h00";
    s.TexteSemaine = "du 01/09 au 05/09";
    s.AvecCours = niveau >= 3;
    s.Placee = true;
    l.push_back(s);
  }
  return l;
}

struct Fixture {
  TOptionsCumul options;
  std::vector<std::vector<uint32_t>> appels;
  std::map<uint32_t, std::vector<TLigneCumulSource>> lignes;
  TSourceCumul Source() {
    TSourceCumul s;
    s.Lignes = [this](const std::vector<uint32_t>& rs) {
      appels.push_back(rs);
      std::vector<TLigneCumulSource> tout;
      for (uint32_t r : rs) {
        auto it = lignes.find(r);
        const auto l = it != lignes.end() ? it->second : LignesDe(r);
        tout.insert(tout.end(), l.begin(), l.end());
      }
      return tout;
    };
    s.Existe = [](uint32_t r) { return r != 99; };
    s.TexteComposantes = [](uint32_t g) { return "G" + std::to_string(g); };
    return s;
  }
};

TEST(LignesCumul, NiveauxEtOrdre) {
  Fixture f;
  f.options.TriListe = 1;
  f.options.NiveauCumul = 2;
  TConstructeurCumul c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 10);
  // Levels 0 to 2 only, the last one closing the block, then the padding.
  ASSERT_EQ(c.NombreLignes(), 10);
  EXPECT_EQ(c.Magasin().Ligne(1)->Niveau, 0);
  EXPECT_EQ(c.Magasin().Ligne(3)->Niveau, 2);
  EXPECT_EQ(c.Magasin().Ligne(3)->Nature, kCumulFinBloc);
  EXPECT_EQ(c.Magasin().Ligne(2)->Nature, kCumulLigne);
  EXPECT_EQ(c.Magasin().Ligne(4)->Nature, kCumulVide);
  EXPECT_EQ(c.Magasin().Ligne(1)->SousTitre, "R5");

  // Chronological order: every line, whatever the level; the resource text
  // changes only on the first row.
  f.options.TriListe = 0;
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 10);
  EXPECT_EQ(c.Magasin().Ligne(6)->Niveau, 4);
  EXPECT_TRUE(c.Magasin().Ligne(1)->RessourceChangee);
  EXPECT_FALSE(c.Magasin().Ligne(2)->RessourceChangee);
  // A row that ends a page closes its block there.
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 4);
  EXPECT_EQ(c.Magasin().Ligne(4)->Nature, kCumulFinBloc);
  EXPECT_EQ(c.Magasin().Ligne(5)->Nature, kCumulLigne);
}

TEST(LignesCumul, UneRessourceParPageDemandeeOuForcee) {
  Fixture f;
  f.options.TriListe = 1;
  f.options.NiveauCumul = 2;
  f.options.AvecUneRessourceParPage = false;
  TConstructeurCumul c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {5, 6}, 5);
  // Both resources in one list, one flow of pages.
  ASSERT_EQ(f.appels.size(), 1u);
  EXPECT_EQ(f.appels[0], (std::vector<uint32_t>{5, 6}));
  EXPECT_EQ(c.NombreLignes(), 6);
  EXPECT_EQ(c.CleDePage(2), (TClePage{6, 0}));

  // A mail puts one resource per page and gives the option back.
  TSourceCumul s = f.Source();
  s.Retenue = [](uint32_t r, int32_t) { return r != 7; };
  TConstructeurCumul mail(f.options, kEnseignants, s);
  f.appels.clear();
  mail.Initialiser();
  mail.Construire(kPasseMail, {5, 7, 6, 99}, 5);
  EXPECT_FALSE(f.options.AvecUneRessourceParPage);
  // Teacher 7 is left out of the mail; 99 is in no table and gives nothing.
  EXPECT_EQ(f.appels, (std::vector<std::vector<uint32_t>>{{5}, {6}}));
  ASSERT_EQ(mail.NombreLignes(), 10);
  EXPECT_EQ(mail.CleDePage(1), (TClePage{5, 0}));
  EXPECT_EQ(mail.CleDePage(2), (TClePage{6, 0}));
  EXPECT_TRUE(mail.CleDePage(3).Vide());
  // A blank row opening a page names no document.
  EXPECT_EQ(mail.NombrePages(), 2);
}

TEST(LignesCumul, TextesDesLignes) {
  InstallerRechercheTraduction([](std::string_view cle, std::string& t) {
    if (cle != "SupColonHSCourt") return false;
    t = "HS";
    return true;
  });
  struct Remettre {
    ~Remettre() { InstallerRechercheTraduction({}); }
  } remettre;
  Fixture f;
  f.options.TriListe = 0;
  auto l = LignesDe(3);
  l[4].Ferie = true;                                  // a public holiday
  l[5].Placee = false;                                // an unplaced course shows its week
  l[3].HorsDecompte = l[4].HorsDecompte = true;       // out of count
  f.lignes[3] = l;
  auto m = LignesDe(4);
  m[5].Placee = false;
  m[5].Mobile = true;  // a mobile one shows no place
  f.lignes[4] = m;
  TConstructeurCumul c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {3, 4}, 20);
  const auto& s = c.Magasin();
  EXPECT_EQ(s.Ligne(5)->CouleurPlace, 0x0000FFu);
  EXPECT_EQ(s.Ligne(5)->LibellePlace, "lun 01/09 8h00");
  EXPECT_EQ(s.Ligne(6)->LibellePlace, "du 01/09 au 05/09");
  EXPECT_EQ(s.Ligne(26)->LibellePlace, "");
  EXPECT_EQ(s.Ligne(6)->CouleurPlace, 0u);
  // Out of count: the short mark, but a course line keeps its duration.
  EXPECT_EQ(s.Ligne(5)->LibelleDuree, "HS");
  EXPECT_EQ(s.Ligne(4)->LibelleDuree, "1h00");
}

TEST(LignesCumul, ApportEtAlerteDesDiplomes) {
  Fixture f;
  f.options.TriListe = 1;
  f.options.NiveauCumul = 4;
  struct Cas {
    bool positif, nul, prevue, hors, apport, alerte;
  };
  for (const Cas& k : {Cas{true, true, false, false, true, false}, Cas{false, true, false, false, false, true},
                       Cas{true, false, false, false, false, true}, Cas{true, true, true, false, false, true},
                       Cas{false, true, false, true, false, false}}) {
    auto l = LignesDe(2);
    l[0].ApportPositif = k.positif;
    l[0].EcartNul = k.nul;
    l[0].Prevue = k.prevue;
    l[0].HorsDecompte = k.hors;
    l[0].TexteApport = "10h00";
    l[0].TexteEcart = "0h00";
    l[1].TexteApport = "2h00";
    f.lignes[2] = l;
    for (uint8_t genre : {kDiplomes, kEnseignants, kEleves}) {
      TConstructeurCumul c(f.options, genre, f.Source());
      c.Initialiser();
      c.Construire(kPasseImpression, {2}, 20);
      const auto& tete = *c.Magasin().Ligne(1);
      SCOPED_TRACE(std::to_string(genre) + " " + std::to_string(k.positif) + std::to_string(k.nul) +
                   std::to_string(k.prevue) + std::to_string(k.hors));
      if (genre == kDiplomes) {
        EXPECT_EQ(tete.LibelleApport.empty(), !k.apport);
        EXPECT_EQ(tete.AvecAlerte, k.alerte);
        EXPECT_EQ(tete.LibelleEcart.empty(), k.alerte);
      } else if (genre == kEnseignants) {
        // Teachers' head rows always show their contribution.
        EXPECT_EQ(tete.LibelleApport, "10h00");
        EXPECT_FALSE(tete.AvecAlerte);
      } else {
        EXPECT_TRUE(tete.LibelleApport.empty());
      }
      EXPECT_EQ(c.Magasin().Ligne(2)->LibelleApport, genre == kEleves ? "" : "2h00");
    }
  }
}

TEST(LignesCumul, ComposantesEtRemplissageDeLaPage) {
  Fixture f;
  f.options.TriListe = 1;
  f.options.NiveauCumul = 3;
  f.options.AvecCumulDetailComposante = true;
  auto l = LignesDe(1);
  l[3].Groupes = {7, 3};
  l[2].Groupes = {3};
  f.lignes[1] = l;
  TConstructeurCumul c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {1}, 6);
  // Four lines; the last one with a blank and two components (4 rows) does
  // not fit after the third: the page is padded and they open the next.
  const auto& s = c.Magasin();
  ASSERT_EQ(c.NombreLignes(), 12);
  EXPECT_EQ(s.Ligne(3)->Nature, kCumulFinBloc);
  EXPECT_EQ(s.Ligne(4)->Nature, kCumulVide);
  EXPECT_EQ(s.Ligne(7)->Niveau, 3);
  EXPECT_EQ(s.Ligne(7)->Nature, kCumulFinBloc);
  EXPECT_EQ(s.Ligne(8)->Nature, kCumulVide);
  EXPECT_EQ(s.Ligne(9)->LibelleDetail, "G3");
  EXPECT_EQ(s.Ligne(10)->LibelleDetail, "G7");
  EXPECT_EQ(s.Ligne(10)->Nature, kCumulComposante);
  // The components' page stays the teacher's document.
  EXPECT_EQ(c.CleDePage(2), (TClePage{1, 0}));

  // With room enough nothing is padded.
  c.Initialiser();
  c.Construire(kPasseImpression, {1}, 20);
  EXPECT_EQ(s.Ligne(4)->Niveau, 3);
  EXPECT_EQ(s.Ligne(6)->LibelleDetail, "G3");

  // A group print lists the group itself, from its head row.
  TConstructeurCumul g(f.options, kGroupes, f.Source());
  g.Initialiser();
  g.Construire(kPasseImpression, {4}, 20);
  EXPECT_EQ(g.Magasin().Ligne(6)->LibelleDetailRegroupement, "G4");
  EXPECT_EQ(g.Magasin().Ligne(6)->LibelleDetail, "");
}

}  // namespace
}  // namespace vt::coursressource
