// The edition dialog on the kinds of establishment and civilities, over a
// fake list: the creation row, renaming with the row following its entry,
// the refusals said, deletion one kind at a time, and consultation.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "screens/courses/typologies/FicheEditionListe.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "tests/Captures.h"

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

// The names the list's rows show, the creation row's text first when it has one.
std::vector<std::string> Noms(const TFicheEditionListe& f) {
  std::vector<std::string> r;
  const TKvdStringList* l = f.ListeParametresDonnees()->Liste();
  if (l->FixedRows() > 0) r.push_back(f.ListeParametresDonnees()->LibelleCreationCourt().toStdString());
  for (int32_t g = l->FixedRows(); g < l->RowCount(); ++g) r.push_back(f.ParametreDeLigne(g)->nom);
  return r;
}

// The grid rows selected.
std::vector<int32_t> Selectionnees(const TFicheEditionListe& f) {
  std::vector<int32_t> r;
  TQLSkinListe* l = f.ListeParametresDonnees();
  for (int32_t s = 1; s <= l->NombreSelections(); ++s)
    r.push_back(int32_t(l->LigneSelectionnee(s)) + l->Liste()->FixedRows() - 1);
  return r;
}

TEST(FicheEditionListe, KindsOfEstablishmentNamedAndDeleted) {
  Liste t;
  t.Installer(ModeGenresEtablissement);
  TFicheEditionListe f(ModeGenresEtablissement);
  f.show();
  EXPECT_EQ(f.Caption().toStdString(), parametres::EcrEdition_RS_TitreGenreEtablissement.Texte());
  EXPECT_EQ(Noms(f), (std::vector<std::string>{SupConstNouveau1.Texte(), "Annexe", "Collège", "Lycée"}));

  // The creation row creates, the stored name holding 25 characters.
  EXPECT_TRUE(f.ValiderNom(0, "  Établissement régional adapté  "));
  EXPECT_EQ(t.lignes.back().nom, "Établissement régional ad");
  // A rename moves the row, which follows it.
  EXPECT_TRUE(f.ValiderNom(1, "Zone"));
  ASSERT_EQ(Selectionnees(f).size(), 1u);
  EXPECT_EQ(f.ParametreDeLigne(Selectionnees(f)[0])->nom, "Zone");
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
  // The rows clicked, the others with Ctrl.
  auto choisir = [&](std::initializer_list<int> rangs) {
    TKvdStringList* l = f.ListeParametresDonnees()->Liste();
    Qt::KeyboardModifiers touches{};
    for (int r : rangs) {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, l->RectangleCellule(0, r).center());
      touches = Qt::ControlModifier;
    }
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
  vt::essai::GarderCapture(f.grab(), "edition-genres.png");
}

TEST(FicheEditionListe, ConsultationShowsOnlyTheNames) {
  Liste t;
  t.consultation = true;
  t.Installer(ModeCivilites);
  TFicheEditionListe f(ModeCivilites);
  EXPECT_EQ(f.Caption().toStdString(), parametres::SupConstCivilites2.Texte());
  EXPECT_EQ(Noms(f), (std::vector<std::string>{"Annexe", "Collège", "Lycée"}));
  EXPECT_EQ(f.ParametreDeLigne(0)->numero, 2u);
  // A double click on a name opens no entry.
  TKvdStringList* l = f.ListeParametresDonnees()->Liste();
  bool ouverte = false;
  QTimer::singleShot(50, [&] {
    if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) {
      ouverte = true;
      QTest::keyClick(e, Qt::Key_Escape);
    }
  });
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 0).center());
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 0).center());
  QTest::qWait(100);
  EXPECT_FALSE(ouverte);
  EXPECT_EQ(t.lignes.size(), 3u);
  // Civilities go to their own deletion, several at once.
  t.consultation = false;
  EXPECT_TRUE(SupprimerParametres(ModeCivilites, {{2, "Annexe", false}, {3, "Lycée", false}}));
  EXPECT_EQ(t.supprimes, (std::vector<std::string>{"2", "3"}));
}

// With the mouse and the keys: a name made on the creation row, another
// renamed by a double click on its row, the Delete key on a selected row.
TEST(FicheEditionListe, CivilitesALaSourisEtAuClavier) {
  Liste t;
  t.Installer(ModeCivilites);
  TFicheEditionListe f(ModeCivilites);
  f.show();
  TKvdStringList* l = f.ListeParametresDonnees()->Liste();
  QStringList textes;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || !e->isVisible()) return;
    if (textes.isEmpty()) return QTest::keyClick(e, Qt::Key_Escape);
    e->selectAll();
    QTest::keyClicks(e, textes.takeFirst());
    QTest::keyClick(e, Qt::Key_Return);
  });
  pilote.start(10);
  // The walk goes on to another name after the first, left by Escape.
  textes = {"Dr"};
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 0).center());
  EXPECT_EQ(Noms(f), (std::vector<std::string>{parametres::SupConstNouvelle1.Texte(), "Annexe", "Collège", "Dr",
                                               "Lycée"}));
  textes = {"Pr"};
  const QPoint annexe = l->RectangleCellule(0, f.LigneDuParametre(2)).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, annexe);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, annexe);
  EXPECT_EQ(f.ParametreDeLigne(f.LigneDuParametre(2))->nom, "Pr");
  pilote.stop();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, f.LigneDuParametre(2)).center());
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(t.supprimes, std::vector<std::string>{"2"});
  (void)vt::essai::GarderCapture(f.grab(), "i156_edition_civilites.png");
}

}  // namespace
}  // namespace vt::essai
