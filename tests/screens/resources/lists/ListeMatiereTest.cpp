// The subject list over the students' services' base with the subject and
// incompatibility services: its columns with and without the
// apprenticeship-centre mode, subjects created on the creation line typed
// with QTest (with and without the optional code), a duplicate refused,
// coefficients in and out of range, maxima, visibility and the type-ahead;
// then the incompatibility display beside it, its creation line clicked,
// and the typed coefficient.

#include "tests/AttenteQt.h"
#include "screens/resources/lists/ListeMatiere.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "base/parametres/ParametresConfiguration.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "database/xi/Xi.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/resources/rules/ReglesMatieres.h"
#include "screens/resources/sheets/ContraintesMatiere.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "screens/selection/TextesSelection.h"
#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// ---- Rules ---------------------------------------------------------------------------------

// The coefficient is read to the hundredth from its digits; the third
// decimal rounds half to even; 0..100 only; empty is 0.
TEST(ReglesMatieres, CoefficientTape) {
  struct Cas {
    const char* texte;
    TLectureCoefficient lecture;
    uint32_t centiemes;
  };
  const Cas cas[] = {
      {"100", TLectureCoefficient::Valide, 10000},   {"100.01", TLectureCoefficient::HorsBornes, 0},
      {"", TLectureCoefficient::Valide, 0},           {"  2,5 ", TLectureCoefficient::Valide, 250},
      {"0.29", TLectureCoefficient::Valide, 29},      {"1.005", TLectureCoefficient::Valide, 100},
      {"1.015", TLectureCoefficient::Valide, 102},    {"1.0051", TLectureCoefficient::Valide, 101},
      {"-1", TLectureCoefficient::HorsBornes, 0},     {"1.2.3", TLectureCoefficient::MalForme, 0},
      {"abc", TLectureCoefficient::MalForme, 0},      {".", TLectureCoefficient::MalForme, 0},
      {"0100.00", TLectureCoefficient::Valide, 10000}, {"1000", TLectureCoefficient::HorsBornes, 0},
  };
  for (const Cas& c : cas) {
    uint32_t centiemes = 0;
    EXPECT_EQ(LireCoefficientMatiere(c.texte, centiemes), c.lecture) << c.texte;
    if (c.lecture == TLectureCoefficient::Valide) {
      EXPECT_EQ(centiemes, c.centiemes) << c.texte;
    }
  }
  EXPECT_EQ(TexteSaisieCoefficient(10000), "100");
  EXPECT_EQ(TexteSaisieCoefficient(250), "2.5");
  EXPECT_EQ(TexteSaisieCoefficient(29), "0.29");
}

TEST(ReglesMatieres, ColonnesEtOrdreDeCreation) {
  EXPECT_EQ(ColonnesDeclareesMatieres(false).size(), 13u);
  EXPECT_EQ(ColonnesDeclareesMatieres(true).size(), 14u);
  EXPECT_EQ(ColonnesDeclareesMatieres(true)[6], CM_Coeff);
  EXPECT_EQ(OrdreCreationMatieres(true, false), (std::vector<uint8_t>{CM_Libelle, CM_Code, CM_Couleur, CM_Identifiant}));
  EXPECT_EQ(OrdreCreationMatieres(true, true), (std::vector<uint8_t>{CM_Libelle, CM_Identifiant}));
  EXPECT_EQ(OrdreCreationMatieres(false, false), (std::vector<uint8_t>{CM_Libelle, CM_Identifiant}));
}

// ---- The list ------------------------------------------------------------------------------

class ListeMatiereTest : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    matieres_ = Nouveau<TServiceMatiere>(base_->ListeProxiesServices(), base_.get());
    gardes_[0] = IPtr<IInterface>(static_cast<IServiceMatiere*>(matieres_));
    incompatibilites_ = Nouveau<TServiceIncompatibiliteMatieres>(base_->ListeProxiesServices(), base_.get());
    gardes_[1] = IPtr<IInterface>(static_cast<IServiceIncompatibiliteMatieres*>(incompatibilites_));
    ConstruireTableColonnes(false);
    CreerMatiereParDefautSiAbsente();
    maths = Matiere("MATH", "Mathématiques");
    latin = Matiere("LAT", "Latin");
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    pilote_.stop();
    fiche.reset();
    DetruireTableColonnes();
    ViderInfosListes();
    gardes_[0] = gardes_[1] = nullptr;
    BaseEleves::TearDown();
  }
  uint32_t Matiere(const std::string& code, const std::string& libelle) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(libelle);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  static TypeMatiereXi Lue(uint32_t n) {
    TypeMatiereXi m{};
    EXPECT_TRUE(TMatiere::Lire(n, m));
    return m;
  }
  void Ouvrir() {
    fiche = std::make_unique<TFichelisteMatiere>(nullptr);
    fiche->resize(1600, 400);
    fiche->Activer();
    for (const char* id : {"ColMatiereCoeff", "ColMatiereVisible", "ColMatiereMHJ"})
      if (fiche->Liste()->IndiceColonne(id) >= 0) fiche->Liste()->SetColonneVisible(id, true);
    fiche->Actualiser(false);
    fiche->show();
  }
  uint32_t MatiereDeLibelle(const std::string& libelle) {
    for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
      if (fiche->PositionnerLigne(l) && MatiereCourante().Libelle.Texte() == libelle) return MatiereLigneListe();
    return 0;
  }
  int32_t Ligne(uint32_t matiere) {
    for (int32_t l = 1; l <= fiche->NombreLignesDonnees(); ++l)
      if (fiche->PositionnerLigne(l) && MatiereLigneListe() == matiere) return l;
    return 0;
  }
  // Each step answers the entry that opens next; with none left, Escape.
  void Piloter() {
    for (QLineEdit* e : fiche->Liste()->Liste()->viewport()->findChildren<QLineEdit*>()) {
      if (!e->isVisible()) continue;
      if (etapes_.empty()) {
        QTest::keyClick(e, Qt::Key_Escape);
        return;
      }
      const QString texte = etapes_.front();
      etapes_.pop_front();
      if (entreEtapes && etapesFaites_++ > 0) entreEtapes();
      e->selectAll();
      if (texte.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
      else QTest::keyClicks(e, texte);
      QTest::keyClick(e, Qt::Key_Return);
      return;
    }
  }
  // A click on a cell (row 0: the creation row), then the steps typed.
  void Saisir(uint8_t genre, int32_t ligne, std::deque<QString> etapes, bool doubleClic = false) {
    boites.clear();
    etapesFaites_ = 0;
    etapes_ = std::move(etapes);
    TKvdStringList* l = fiche->Liste()->Liste();
    const QString id = IdentifiantColonneDeLaSorte(SorteListeMatieres, genre);
    const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne(id)) - 1;
    const int32_t rangee = ligne == 0 ? l->FixedRows() - 1 : l->FixedRows() + ligne - 1;
    const QRect cellule = l->RectangleCellule(c, rangee);
    pilote_.start(20);
    if (doubleClic) QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule.center());
    else QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule.center());
    VT_ATTENDRE_VRAI(etapes_.empty(), 3000);
    QTest::qWait(150);
    pilote_.stop();
  }
  TParametresConfiguration& Configuration() { return *ParametresConfigurationDe(base_.get()); }

  std::unique_ptr<TFichelisteMatiere> fiche;
  uint32_t maths = 0, latin = 0;
  // Run before each entry after the first.
  std::function<void()> entreEtapes;

 private:
  TServiceMatiere* matieres_ = nullptr;
  TServiceIncompatibiliteMatieres* incompatibilites_ = nullptr;
  IPtr<IInterface> gardes_[2];
  QTimer pilote_;
  std::deque<QString> etapes_;
  int etapesFaites_ = 0;
};

TEST_F(ListeMatiereTest, ColonnesSelonLeModeCFA) {
  for (bool cfa : {false, true, false}) {
    Configuration().ModifierActivationCFA(cfa);
    Ouvrir();
    EXPECT_EQ(fiche->Liste()->NombreColonnes(), cfa ? 14 : 13) << cfa;
    EXPECT_EQ(fiche->Liste()->IndiceColonne("ColMatiereCoeff") >= 0, cfa);
    const auto d = RechercherDefinitionColonne(SorteListeMatieres, "ColMatiereCoeff");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ((d->Indicateurs & ColonneDisponible) != 0, cfa) << cfa;
  }
  // Two subjects shown, over two visible; the default one is no row.
  fiche->AfficherCompteurs();
  EXPECT_EQ(fiche->NombreLignesDonnees(), 2);
  EXPECT_EQ(fiche->Liste()->LibelleExtraction().Caption(), QString("2 / 2"));
}

TEST_F(ListeMatiereTest, CreationAvecEtSansCodeFacultatif) {
  Ouvrir();
  // The code asked for: the label alone creates nothing, the code creates.
  ParametresUtilisateur().DefinirCodeMatiereFacultatif(false);
  fiche->InitialiserColonnes(true);
  Saisir(CM_Libelle, 0, {"Physique", "PHY"});
  const uint32_t physique = MatiereDeLibelle("Physique");
  ASSERT_NE(physique, 0u);
  EXPECT_EQ(Lue(physique).Code.Texte(), "PHY");
  EXPECT_EQ(fiche->EnregistrementMatiere().Libelle.Texte(), "");
  // The code optional: created on the label, with an empty code.
  ParametresUtilisateur().DefinirCodeMatiereFacultatif(true);
  fiche->InitialiserColonnes(true);
  Saisir(CM_Libelle, 0, {"Chimie"});
  const uint32_t chimie = MatiereDeLibelle("Chimie");
  ASSERT_NE(chimie, 0u);
  EXPECT_EQ(Lue(chimie).Code.Texte(), "");
  EXPECT_TRUE(boites.empty());
  // The same label again: refused with its message, nothing more created.
  const int32_t avant = fiche->NombreLignesDonnees();
  Saisir(CM_Libelle, 0, {"Chimie"});
  EXPECT_EQ(fiche->NombreLignesDonnees(), avant);
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.front().texte, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"));
}

// The creation line clicked with a subject selected, its label then its
// code typed, the list refreshed in between (as the sheets and the main
// window do on their own): the subject has both. The label is never lost
// to a selection notified meanwhile, and the code alone creates nothing.
TEST_F(ListeMatiereTest, CreationLibellePuisCodeMalgreUneActualisation) {
  Ouvrir();
  ParametresUtilisateur().DefinirCodeMatiereFacultatif(false);
  fiche->InitialiserColonnes(true);
  fiche->Liste()->AjouterSelection(uint32_t(Ligne(latin)));
  fiche->SelectionChangee(false);
  ASSERT_EQ(fiche->EnregistrementMatiere().Libelle.Texte(), "Latin");
  entreEtapes = [this] { fiche->Actualiser(true); };
  Saisir(CM_Code, 0, {"Physique", "PHY"});
  entreEtapes = nullptr;
  const uint32_t physique = MatiereDeLibelle("Physique");
  ASSERT_NE(physique, 0u) << "the label typed first was lost";
  EXPECT_EQ(Lue(physique).Code.Texte(), "PHY");
  EXPECT_EQ(MatiereDeLibelle(""), 0u) << "a subject without label was made";
  EXPECT_EQ(Lue(latin).Code.Texte(), "LAT");
}

TEST_F(ListeMatiereTest, CoefficientEtMaxima) {
  Configuration().ModifierActivationCFA(true);
  Ouvrir();
  struct Cas {
    const char* texte;
    uint32_t attendu;
    const char* message;  // nullptr: none
  };
  const Cas cas[] = {{"100", 10000, nullptr}, {"100.01", 10000, "EcrMatiereCoeffCompris0Et100"}, {"", 0, nullptr},
                     {"12.5", 1250, nullptr}};
  for (const Cas& c : cas) {
    Saisir(CM_Coeff, Ligne(maths), {c.texte}, true);
    EXPECT_EQ(uint32_t(Lue(maths).Coefficient), c.attendu) << c.texte;
    if (c.message) {
      ASSERT_FALSE(boites.empty()) << c.texte;
      EXPECT_EQ(boites.front().texte, TraduireCle(c.message)) << c.texte;
    } else {
      EXPECT_TRUE(boites.empty()) << c.texte;
    }
  }
}

TEST_F(ListeMatiereTest, VisibiliteEtSaisieAuClavier) {
  Ouvrir();
  // The type-ahead: the first label not below the text, past every label
  // the table's count less one.
  const int32_t fixes = fiche->Liste()->Liste()->FixedRows();
  EXPECT_EQ(fiche->Liste()->SurParseur(fiche->Liste(), "La") - fixes + 1, Ligne(latin));
  EXPECT_EQ(fiche->Liste()->SurParseur(fiche->Liste(), "Ma") - fixes + 1, Ligne(maths));
  EXPECT_EQ(uint32_t(fiche->Liste()->SurParseur(fiche->Liste(), "zzz") - fixes + 1), XiNombre(XiMatiere) - 1);
  EXPECT_EQ(XiNombre(XiMatiere) - 1, uint32_t(fiche->NombreLignesDonnees()));
  // The eye switches a subject with a visibility entry.
  AjouterVisibiliteMatiere(latin, true);
  ASSERT_TRUE(fiche->PositionnerLigne(Ligne(latin)));
  auto* colonne = dynamic_cast<TInfoColonneVTListeMatiere*>(
      fiche->Liste()->Liste()->ColonneALaPosition(fiche->Liste()->PositionAffichageColonne(
          fiche->Liste()->IndiceColonne("ColMatiereVisible")) - 1));
  ASSERT_NE(colonne, nullptr);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
  bool continuer = true;
  colonne->Modifier(0, fiche->Liste()->Liste()->FixedRows() + Ligne(latin) - 1, touche, continuer);
  EXPECT_FALSE(MatiereVisible(latin));
  EXPECT_FALSE(continuer);
}

// ---- Incompatibilities ---------------------------------------------------------------------

TEST_F(ListeMatiereTest, IncompatibilitesDesMatieresSelectionnees) {
  const uint32_t anglais = Matiere("ANG", "Anglais");
  ASSERT_TRUE(CreerIncompatibiliteMatieres(maths, anglais));
  ASSERT_TRUE(CreerIncompatibiliteMatieres(latin, anglais));
  ASSERT_TRUE(CreerIncompatibiliteMatieres(latin, latin));
  TInfosListe& infos = InfosListe(1);
  infos.Selection = infos.SelectionRetenue = {maths, latin};
  infos.ElementCourant = maths;
  TFicheAffichageContraintesMatiere feuille;
  feuille.resize(500, 300);
  feuille.Actualiser(0);
  // Grouped by selected subject in label order: Latin, then Mathématiques.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (const auto& l : feuille.Lignes()) paires.push_back({l.matiere1, l.matiere2});
  // Within one, by the second subject's number (Latin was made before Anglais).
  const std::vector<std::pair<uint32_t, uint32_t>> attendues{{latin, latin}, {latin, anglais}, {maths, anglais}};
  EXPECT_EQ(paires, attendues);
  EXPECT_TRUE(feuille.TexteTitre().startsWith("2 "));
  // A subject incompatible with itself is set aside only with a daily maximum.
  EXPECT_FALSE(ContrainteMatiereIgnoree(latin, latin));
  TypeMatiereXi m = Lue(latin);
  m.MaxHeuresJour = 4;
  ASSERT_TRUE(XiModifierArticle(XiMatiere, latin, &m));
  EXPECT_TRUE(ContrainteMatiereIgnoree(latin, latin));
  EXPECT_FALSE(ContrainteMatiereIgnoree(latin, anglais));
  // Picking two subjects for three selected ones makes six pairs.
  const uint32_t grec = Matiere("GRC", "Grec"), histoire = Matiere("HIS", "Histoire");
  infos.Selection = infos.SelectionRetenue = {maths, latin, anglais};
  feuille.AjouterIncompatibilites({grec, histoire});
  for (uint32_t s : {maths, latin, anglais})
    for (uint32_t c : {grec, histoire}) EXPECT_TRUE(MatieresIncompatibles(s, c)) << s << " " << c;
  // The removal asks its own question for a subject with itself, then
  // takes the constraint away.
  infos.Selection = infos.SelectionRetenue = {latin};
  feuille.Actualiser(0);
  ASSERT_EQ(feuille.Lignes().front().matiere2, latin);
  feuille.ListeContraintesMatiere()->AjouterSelection(1);
  reponse = BD_ReponseOui;
  boites.clear();
  feuille.SupprimerSelection();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites.front().texte, QuestionSuppressionContrainte(latin, latin));
  EXPECT_NE(QuestionSuppressionContrainte(latin, latin), QuestionSuppressionContrainte(latin, anglais));
  EXPECT_FALSE(MatieresIncompatibles(latin, latin));
  EXPECT_TRUE(MatieresIncompatibles(latin, anglais));
  // With nothing selected the message stands instead of the list.
  infos.Selection = infos.SelectionRetenue = {};
  feuille.Actualiser(0);
  EXPECT_TRUE(feuille.LabelMessageAucuneSelection()->isVisibleTo(&feuille));
  EXPECT_FALSE(feuille.ListeContraintesMatiere()->isVisibleTo(&feuille));
}

// A click where the sheet shows its creation line opens the subjects'
// picker, as the program fills it: with one subject in the base the picker
// offers that subject itself (a subject may be incompatible with itself);
// the two columns share the sheet's width and stay in place.
TEST_F(ListeMatiereTest, ClicSurLigneCreationDesIncompatibilitesOuvreLeChoix) {
  // The subjects as the program gives them to the picker, for this test only.
  const auto articles = PortsSelection().Articles;
  InstallerArticlesRessources();
  struct Remettre {
    decltype(PortsSelection().Articles) avant;
    ~Remettre() { PortsSelection().Articles = avant; }
  } remettre{articles};
  // Latin goes: Mathématiques is the base's one subject.
  ASSERT_FALSE(Table("MATIERE")->SupprimerArticle(latin));
  TInfosListe& infos = InfosListe(1);
  infos.Selection = infos.SelectionRetenue = {maths};
  infos.ElementCourant = maths;
  TFicheAffichageContraintesMatiere feuille;
  feuille.resize(400, 300);
  feuille.Disposer(TClasseTaille::Petite, QRect(0, 0, 400, 300), QRect(0, 0, 400, 300));
  feuille.show();
  feuille.Actualiser(0);
  TKvdStringList* liste = feuille.ListeContraintesMatiere()->Liste();
  EXPECT_EQ(liste->LargeurColonne(1), liste->LargeurColonne(2));
  EXPECT_GT(liste->LargeurColonne(1), 184) << "the sheet's width is not shared";
  const QPoint centre =
      liste->viewport()->mapTo(&feuille, liste->RectangleCellule(0, liste->FixedRows() - 1).center());
  QWidget* cible = feuille.childAt(centre);
  ASSERT_NE(cible, nullptr);
  boites.clear();
  int ouvertures = 0;
  bool offerte = false;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    if (!f.isVisible()) return;
    ++ouvertures;
    for (int32_t i = 0; i < f.Lignes().Nombre(); ++i)
      if (const TLigneSelection* l = f.Lignes().Ligne(i); l && !l->EstRubrique && l->Numero == maths) offerte = true;
    f.done(2);
  });
  QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&feuille, centre));
  QApplication::processEvents();
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(offerte) << "the one subject is not offered";
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(liste->ColonneGauche(), 0);
  vt::essai::GarderCapture(feuille.grab(), "contraintes_clic.png");
}

}  // namespace
}  // namespace vt::essai
