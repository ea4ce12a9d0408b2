// Identity sheets: the rows of a teacher's and a student's sheet with their
// optional rows, every sheet starting a page, the TD and option lines, the
// grid's widths and the document of each page.
#include <gtest/gtest.h>

#include <algorithm>

#include "printing/screens/kinds/rules/FichesIdentite.h"

namespace vt::fiches {
namespace {

std::vector<uint8_t> Genres(const std::vector<TLigneFiche>& l) {
  std::vector<uint8_t> g;
  for (const auto& x : l) g.push_back(x.Genre);
  return g;
}

bool Contient(const std::vector<TLigneFiche>& lignes, const std::string& texte) {
  return std::any_of(lignes.begin(), lignes.end(), [&](const TLigneFiche& l) {
    return l.A == texte || l.B == texte || l.C == texte || l.D == texte || l.E == texte || l.Titre == texte;
  });
}

TIdentiteProfesseur Professeur(uint32_t n, std::string adresse2) {
  TIdentiteProfesseur p;
  p.Numero = n;
  p.Nom = "DUPONT";
  p.Prenom = "Anne";
  p.Adresse1 = "1 rue A";
  p.Adresse2 = std::move(adresse2);
  p.CodePostal = "75001";
  p.Ville = "Paris";
  p.TelephonePortable = "0600000000";
  return p;
}

TEST(FichesIdentite, FicheProfesseurEtPages) {
  std::vector<TLigneFiche> lignes;
  AjouterFicheProfesseur(lignes, Professeur(7, "Bât. B"), 30);
  ASSERT_EQ(lignes.size(), 30u);
  EXPECT_EQ(lignes[0].Genre, TitreFiche);
  EXPECT_EQ(lignes[0].Titre, "Anne DUPONT");
  EXPECT_EQ(lignes[3].Genre, TitreSection);
  EXPECT_TRUE(Contient(lignes, "Bât. B"));
  EXPECT_TRUE(Contient(lignes, "75001 Paris"));
  // The framed block closes, then only blank rows to the page's end.
  const auto g = Genres(lignes);
  const auto fin = std::find(g.begin(), g.end(), uint8_t(FinCadre));
  ASSERT_NE(fin, g.end());
  EXPECT_TRUE(std::all_of(fin + 1, g.end(), [](uint8_t x) { return x == Blanc; }));
  EXPECT_TRUE(std::all_of(lignes.begin(), lignes.end(), [](const TLigneFiche& l) { return l.Ressource == 7; }));

  // Without a second address line: one row fewer in the sheet.
  std::vector<TLigneFiche> sans;
  AjouterFicheProfesseur(sans, Professeur(8, ""), 1000);
  std::vector<TLigneFiche> avec;
  AjouterFicheProfesseur(avec, Professeur(8, "x"), 1000);
  const auto nonBlancs = [](const std::vector<TLigneFiche>& l) {
    return std::count_if(l.begin(), l.end(), [](const TLigneFiche& x) { return x.Genre != Blanc; });
  };
  EXPECT_EQ(nonBlancs(avec), nonBlancs(sans) + 1);
  // No first name: the name alone.
  TIdentiteProfesseur p = Professeur(9, "");
  p.Prenom.clear();
  std::vector<TLigneFiche> seul;
  AjouterFicheProfesseur(seul, p, 10);
  EXPECT_EQ(seul[0].Titre, "DUPONT");
  // A sheet longer than a page runs on; the next one still starts a page.
  std::vector<TLigneFiche> deux;
  AjouterFicheProfesseur(deux, Professeur(1, ""), 20);
  const size_t premiere = deux.size();
  EXPECT_EQ(premiere, 40u);
  AjouterFicheProfesseur(deux, Professeur(2, ""), 20);
  EXPECT_EQ(deux[premiere].Genre, TitreFiche);
  EXPECT_EQ(deux.size() % 20, 0u);
}

TEST(FichesIdentite, LignesTDEtOptions) {
  // Two TD of diploma 1, one of diploma 2; one option of diploma 1.
  const std::vector<TGroupeEleve> td{{1, "BTS 1", "P1", "TD A"}, {1, "BTS 1", "P1", "TD B"}, {2, "BTS 2", "P2", "TD C"}};
  const std::vector<TGroupeEleve> opt{{1, "BTS 1", "", "Anglais"}};
  const auto l = LignesTDOptions(td, opt);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].A, "BTS 1");
  EXPECT_TRUE(l[0].AGras);
  EXPECT_EQ(l[1].A, "   <P1> TD A");
  EXPECT_FALSE(l[1].AGras);
  EXPECT_EQ(l[2].A, "   <P1> TD B");
  EXPECT_EQ(l[3].A, "BTS 2");
  EXPECT_TRUE(l[3].AGras);
  EXPECT_EQ(l[4].A, "   <P2> TD C");
  EXPECT_EQ(l[0].D, "BTS 1");
  EXPECT_EQ(l[1].D, "   Anglais");
  EXPECT_FALSE(l[1].DGras);
  EXPECT_EQ(l[2].D, "");
  // A group that cannot be read ends its column.
  std::vector<TGroupeEleve> illisible = td;
  illisible[1].Lisible = false;
  EXPECT_EQ(LignesTDOptions(illisible, {}).size(), 2u);
  EXPECT_TRUE(LignesTDOptions({}, {}).empty());
}

TEST(FichesIdentite, FicheEleveLignesOptionnelles) {
  TIdentiteEleve e;
  e.Numero = 3;
  e.Nom = "MARTIN";
  e.PremierPrenom = "Léa";
  e.NomJeuneFille = "DURAND";
  e.TD = {{1, "BTS", "P", "TD1"}};
  auto lignes = [](const TIdentiteEleve& x) {
    std::vector<TLigneFiche> l;
    AjouterFicheEleve(l, x, 1);  // one line a page: no blank rows added
    return l;
  };
  const auto homme = lignes(e);
  EXPECT_EQ(homme[0].Titre, "Léa MARTIN");
  EXPECT_FALSE(Contient(homme, "DURAND"));
  EXPECT_FALSE(Contient(homme, EcrImpEleveFicheIdentNomJF.Texte()));
  e.Feminin = true;
  const auto femme = lignes(e);
  EXPECT_TRUE(Contient(femme, "DURAND"));
  EXPECT_TRUE(Contient(femme, "   <P> TD1"));
  e.Redoublant = true;
  EXPECT_EQ(lignes(e).size(), femme.size() + 2);
  e.Redoublant = false;
  e.Modalite = "Apprentissage";
  EXPECT_EQ(lignes(e).size(), femme.size() + 1);
  // The sheet fills its last page.
  std::vector<TLigneFiche> page;
  AjouterFicheEleve(page, e, 25);
  EXPECT_EQ(page.size() % 25, 0u);
  EXPECT_EQ(page.back().Ressource, 3u);
}

TEST(FichesIdentite, GrilleEtDocuments) {
  const auto l = LargeursGrille(190);
  EXPECT_EQ(l, (std::vector<int32_t>{50, 50, 400, 300, 180, 430, 490}));
  // Two pages of teacher 5, one of teacher 6.
  const std::vector<uint32_t> r{5, 5, 5, 5, 6, 6};
  EXPECT_TRUE(DocumentDeLaPage(r, 2, 1).Nouveau);
  EXPECT_EQ(DocumentDeLaPage(r, 2, 1).Ressource, 5u);
  EXPECT_FALSE(DocumentDeLaPage(r, 2, 2).Nouveau);
  EXPECT_TRUE(DocumentDeLaPage(r, 2, 3).Nouveau);
  EXPECT_EQ(DocumentDeLaPage(r, 2, 3).Ressource, 6u);
  EXPECT_FALSE(DocumentDeLaPage(r, 2, 4).Nouveau);
  EXPECT_EQ(DocumentDeLaPage(r, 2, 4).Ressource, 0u);
}

}  // namespace
}  // namespace vt::fiches
