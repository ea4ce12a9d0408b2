// The edition dialog on the kinds of establishment and civilities, over a
// fake list: the creation row, renaming with the row following its entry,
// the refusals said, deletion one kind at a time, and consultation.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <algorithm>
#include <set>

#include "screens/courses/typologies/FicheEditionListe.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/selection/TextesSelection.h"

namespace vt::essai {
namespace {

struct Liste {
  std::vector<TypeParametreListe> lignes{{1, "Collège", true}, {2, "Annexe", false}, {3, "Lycée", false}};
  std::set<uint32_t> utilises{3};
  bool consultation = false;
  std::vector<std::string> messages, supprimes;
  uint32_t suivant = 10;

  void Installer(uint8_t mode) {
    TypePortListeParametres p;
    p.Lister = [this] {
      auto v = lignes;
      std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nom < b.nom; });
      return v;
    };
    auto libre = [this](const std::string& nom) {
      return std::none_of(lignes.begin(), lignes.end(), [&](const auto& l) { return l.nom == nom; });
    };
    p.Creer = [this, libre](const std::string& nom) {
      if (!libre(nom)) return false;
      lignes.push_back({suivant++, nom, false});
      return true;
    };
    p.Renommer = [this, libre](uint32_t n, const std::string& nom) {
      for (auto& l : lignes)
        if (l.numero == n && !l.predefini && libre(nom)) return l.nom = nom, true;
      return false;
    };
    p.Supprimer = [this](const std::vector<uint32_t>& numeros) {
      for (uint32_t n : numeros) supprimes.push_back(std::to_string(n));
      std::erase_if(lignes, [&](const auto& l) { return std::count(numeros.begin(), numeros.end(), l.numero); });
      return true;
    };
    p.Utilise = [this](uint32_t n) { return utilises.count(n) > 0; };
    PortListeParametres(mode) = p;
    TypePortTypologies& t = PortTypologies();
    t = {};
    t.Consultation = [this] { return consultation; };
    t.Informer = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
  }
  ~Liste() {
    for (uint8_t m : {ModePonderations, ModeCivilites, ModeGenresEtablissement}) PortListeParametres(m) = {};
    PortTypologies() = {};
  }
};

std::vector<std::string> Noms(const TFicheEditionListe& f) {
  std::vector<std::string> r;
  for (int l = 0; l < f.ListeParametresDonnees()->rowCount(); ++l)
    r.push_back(f.ListeParametresDonnees()->item(l, 0)->text().toStdString());
  return r;
}

TEST(FicheEditionListe, KindsOfEstablishmentNamedAndDeleted) {
  Liste t;
  t.Installer(ModeGenresEtablissement);
  TFicheEditionListe f(ModeGenresEtablissement);
  EXPECT_EQ(f.Caption().toStdString(), parametres::EcrEdition_RS_TitreGenreEtablissement.Texte());
  EXPECT_EQ(Noms(f), (std::vector<std::string>{SupConstNouveau1.Texte(), "Annexe", "Collège", "Lycée"}));

  // The creation row creates, the stored name holding 25 characters.
  EXPECT_TRUE(f.ValiderNom(0, "  Établissement régional adapté  "));
  EXPECT_EQ(t.lignes.back().nom, "Établissement régional ad");
  // A rename moves the row, which follows it.
  EXPECT_TRUE(f.ValiderNom(1, "Zone"));
  EXPECT_EQ(f.ParametreDeLigne(f.ListeParametresDonnees()->currentRow())->nom, "Zone");
  // Refusals: an empty name does nothing; a predefined kind and a name
  // already listed are said apart.
  EXPECT_FALSE(f.ValiderNom(1, "   "));
  EXPECT_TRUE(t.messages.empty());
  EXPECT_FALSE(f.ValiderNom(1, "Zone2"));  // row 1 is now "Collège", predefined
  EXPECT_FALSE(f.ValiderNom(4, "Collège"));
  EXPECT_EQ(t.messages, (std::vector<std::string>{parametres::EcrEdition_RS_GenreEtablissementParDefaut.Texte(),
                                                  Typologies_NomDejaDansLaListe.Texte()}));

  // Deletion takes the first selected kind only, and never a predefined or
  // referenced one.
  t.messages.clear();
  auto choisir = [&](std::initializer_list<int> rangs) {
    f.ListeParametresDonnees()->clearSelection();
    f.ListeParametresDonnees()->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int r : rangs) f.ListeParametresDonnees()->selectRow(r);
  };
  choisir({1});  // Collège
  EXPECT_FALSE(f.SupprimerSelection());
  choisir({2});  // Lycée, referenced
  EXPECT_FALSE(f.SupprimerSelection());
  EXPECT_EQ(t.messages.size(), 2u);
  EXPECT_EQ(t.messages[0], parametres::EcrEdition_RS_SuppressionGenreEtabImpossible.Texte());
  choisir({3, 4});  // Zone and the long one
  EXPECT_TRUE(f.SupprimerSelection());
  EXPECT_EQ(t.supprimes, std::vector<std::string>{"2"});
  f.grab().save("/tmp/edition-genres.png");
}

TEST(FicheEditionListe, ConsultationShowsOnlyTheNames) {
  Liste t;
  t.consultation = true;
  t.Installer(ModeCivilites);
  TFicheEditionListe f(ModeCivilites);
  EXPECT_EQ(f.Caption().toStdString(), parametres::SupConstCivilites2.Texte());
  EXPECT_EQ(Noms(f), (std::vector<std::string>{"Annexe", "Collège", "Lycée"}));
  EXPECT_EQ(f.ParametreDeLigne(0)->numero, 2u);
  f.CelluleCliquee(0);
  EXPECT_EQ(t.lignes.size(), 3u);
  // Civilities go to their own deletion, several at once.
  t.consultation = false;
  EXPECT_TRUE(SupprimerParametres(ModeCivilites, {{2, "Annexe", false}, {3, "Lycée", false}}));
  EXPECT_EQ(t.supprimes, (std::vector<std::string>{"2", "3"}));
}

}  // namespace
}  // namespace vt::essai
