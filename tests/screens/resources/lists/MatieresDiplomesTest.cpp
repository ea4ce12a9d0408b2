// The diplomas tab's subject displays over the students' services' base:
// the personalised subjects shared or not by two diplomas, and the hours of
// each subject week by week (placed, unplaced, extracted and father courses,
// a personalised subject, the sort by total, the details' weeks).

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/relations/SupRelationCours.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "screens/resources/rules/OccupationMatieres.h"
#include "screens/resources/rules/ReglesMatieres.h"
#include "screens/resources/sheets/MatierePerso.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/sheets/OccupationMatiere.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "tests/screens/resources/lists/AffichageListeClasse.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class MatieresDiplomes : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    CreerMatiereParDefautSiAbsente();
    a = Matiere("A");
    b = Matiere("B");
    c = Matiere("C");
    bts = NouvelleClasse("BTS");
    dut = NouvelleClasse("DUT");
    // Monday to Friday worked, so that the grid has places.
    TTempsVT::InstallerContexte(&ouvres_, 45929, 45929 + 365, 0);
    CalculerGrille();
  }
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    CalculerGrille();
    ViderInfosListes();
    BaseEleves::TearDown();
  }
  uint32_t Matiere(const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(code);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  void Personnaliser(uint32_t ressource, uint32_t matiere, uint32_t perso) {
    TypeRelationRessourceMatiereXi r{};
    r.Genre = TRessource::Genre(ressource);
    r.Ressource = ressource;
    r.Matiere = matiere;
    r.MatierePerso = perso;
    uint32_t n = 0;
    EXPECT_FALSE(Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&r, n));
  }
  // A course of the subject for the resource, changed by `regler`.
  uint32_t Cours(uint32_t ressource, uint32_t matiere, uint64_t semaines,
                 const std::function<void(TypeCoursXi&)>& regler = {}) {
    const uint32_t n = CoursPlace(ressource, 0, semaines, semaines);
    TypeCoursXi x{};
    EXPECT_TRUE(XiLireDans(XiCours, n, &x));
    x.matiere = matiere;
    x.parente = uint8_t(TypeParenteCours::CoursSimple);
    x.extraction = 0;
    if (regler) regler(x);
    EXPECT_TRUE(XiModifierArticle(XiCours, n, &x));
    return n;
  }
  uint32_t a = 0, b = 0, c = 0, bts = 0, dut = 0;
  TJoursOuvres ouvres_{TypeEnsembleJours((1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5))};
};

TEST_F(MatieresDiplomes, MatieresPersonnaliseesDeDeuxDiplomes) {
  Personnaliser(bts, a, c);
  Personnaliser(dut, a, c);
  Personnaliser(bts, b, c);
  Personnaliser(dut, b, a);
  const auto perso = [&](uint32_t matiere, const std::vector<TLigneMatierePerso>& lignes) -> int64_t {
    for (const auto& l : lignes)
      if (l.matiere == matiere) return l.perso;
    return -99;
  };
  const std::vector<TLigneMatierePerso> lignes = LignesMatieresPerso({bts, dut}, false, false);
  EXPECT_EQ(perso(a, lignes), int64_t(c));                // the same for both
  EXPECT_EQ(perso(b, lignes), PersoDifferentes);          // "XXX"
  EXPECT_EQ(perso(c, lignes), 0);                         // none
  EXPECT_EQ(perso(NumeroMatiereParDefaut(), lignes), -99);  // the default subject has no row
  EXPECT_EQ(TFicheAffichageMatierePerso::TexteCellulePerso(PersoDifferentes), "XXX");
  // C is the personalised subject of both diplomas: it cannot be chosen again.
  EXPECT_TRUE(PersonnaliseeDeTous(c, {bts, dut}));
  EXPECT_FALSE(PeutPersonnaliser({c}, {bts, dut}));
  EXPECT_TRUE(PeutPersonnaliser({a}, {bts, dut}));
  EXPECT_TRUE(PeutDepersonnaliser({a}, {bts}));
  EXPECT_FALSE(PeutDepersonnaliser({c}, {bts, dut}));
  EXPECT_FALSE(PeutPersonnaliser({a}, {}));
  // Only the diplomas' subjects: a subject without a course has no row.
  Cours(bts, b, Semaines(1, 2));
  const std::vector<TLigneMatierePerso> duDiplome = LignesMatieresPerso({bts, dut}, true, false);
  ASSERT_EQ(duDiplome.size(), 1u);
  EXPECT_EQ(duDiplome.front().matiere, b);
  // Only the BTS concerns B: its personalised subject alone counts.
  EXPECT_EQ(duDiplome.front().perso, int64_t(c));
}

TEST_F(MatieresDiplomes, HeuresDesMatieresSemaineParSemaine) {
  const uint64_t periode = Semaines(1, 10);
  const uint32_t place = Cours(bts, a, Semaines(1, 3));                       // 60 min on weeks 1..3
  Cours(bts, a, Semaines(2, 2), [](TypeCoursXi& x) { x.parente = uint8_t(TypeParenteCours::CoursPere); });
  const uint32_t nonPlace = Cours(bts, b, Semaines(1, 7), [](TypeCoursXi& x) {
    x.place = NombrePlaces();
    x.etat = uint8_t(TypeEtatCours::APoser);
    x.nombreSemaines = 5;  // 300 minutes over 7 potential weeks: 43 on the first 6, 42 on the 7th
  });
  Cours(dut, a, Semaines(4, 4), [](TypeCoursXi& x) { x.extraction = 1; });  // A, shown as C for the DUT
  Personnaliser(dut, a, c);
  struct Cas {
    TOptionsOccupationMatiere options;
    std::vector<std::pair<uint32_t, int32_t>> totaux;  // in label order
  };
  const Cas cas[] = {
      {{false, false, false}, {{a, 180}, {c, 60}}},
      {{false, false, true}, {{a, 180}, {b, 300}, {c, 60}}},
      {{true, false, true}, {{c, 60}}},
  };
  for (const Cas& k : cas) {
    TOccupationMatieres o;
    o.Calculer({bts, dut}, periode, k.options, {false, false});
    std::vector<std::pair<uint32_t, int32_t>> totaux;
    for (const auto& l : o.Lignes()) totaux.push_back({l.matiere, l.total});
    EXPECT_EQ(totaux, k.totaux) << k.options.extraitsSeulement << k.options.avecNonPlaces;
  }
  TOccupationMatieres o;
  o.Calculer({bts, dut}, periode, {false, false, true}, {false, false});
  const auto& lb = o.Lignes()[1];
  ASSERT_EQ(lb.matiere, b);
  EXPECT_EQ(lb.semaines[1], 43);
  EXPECT_EQ(lb.semaines[6], 43);
  EXPECT_EQ(lb.semaines[7], 42);
  EXPECT_EQ(lb.cours, std::vector<uint32_t>{nonPlace});
  EXPECT_EQ(o.TotauxSemaines()[2], 60 + 43);
  EXPECT_EQ(o.TotalGeneral(), 180 + 300 + 60);
  // By total: C (60), A (180), B (300).
  o.Trier(true);
  EXPECT_EQ(o.Lignes().front().matiere, c);
  EXPECT_EQ(o.Lignes().back().matiere, b);
  // A period that holds only weeks carrying the extra minute still counts
  // the unplaced course (43 minutes), as the occupation rates do.
  TOccupationMatieres fin;
  fin.Calculer({bts}, Semaines(5, 5), {false, false, true}, {false});
  ASSERT_EQ(fin.Lignes().size(), 1u);
  EXPECT_EQ(fin.Lignes().front().total, 43);
  EXPECT_EQ(fin.Lignes().front().cours, std::vector<uint32_t>{nonPlace});
  (void)place;
}

TEST_F(MatieresDiplomes, AffichageEtDetailDUneFigure) {
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(Semaines(1, 4)));
  Cours(bts, a, Semaines(1, 3));
  TFicheAffichageOccupationMatiere fiche;
  fiche.resize(900, 400);
  // No diploma selected: the message alone.
  fiche.Actualiser(0);
  EXPECT_TRUE(fiche.LabelMessageAucuneSelection()->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.Occupation().Lignes().empty());
}

// The display beside the diploma list, as the main window composes it: a
// diploma selected, its subjects' rows in the four lists and the scroll
// list, which scroll together; the sort on the total kept across a
// refresh; the options dialog cancelled, then validated, with clicks.
TEST_F(MatieresDiplomes, OccupationBesideTheDiplomaList) {
  ConstruireTableColonnes(false);
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(Semaines(1, 12)));
  DefinirOptionsOccupationMatiereUtilisateur({false, false, false});
  Cours(bts, a, Semaines(1, 3));
  Cours(bts, b, Semaines(1, 1));
  // Enough subjects for the rows to scroll; one unplaced course, counted only with its option.
  for (int i = 0; i < 25; ++i) Cours(bts, Matiere("S" + std::to_string(10 + i)), Semaines(2, 2));
  Cours(bts, c, Semaines(1, 4), [](TypeCoursXi& x) {
    x.place = NombrePlaces();
    x.etat = uint8_t(TypeEtatCours::APoser);
    x.nombreSemaines = 4;
  });
  {
    // The diploma is extracted, so that the list shows it.
    TPositionXi position(XiRelationRessources);
    ASSERT_TRUE(ExisteRelationEntreRessources(bts, bts));
    XiRelationRessources->deplie = 1;
    XiModifier(XiRelationRessources);
  }
  InstallerListeClasse();
  InstallerOccupationMatiere();
  TAffichageListeClasse affichage("OCCUPATIONMATIERE", "TFicheAffichageOccupationMatiere", 1300, 420);
  ASSERT_NE(affichage.liste, nullptr);
  auto* fiche = affichage.Fiche<TFicheAffichageOccupationMatiere>();
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(affichage.SelectionnerDiplome(bts, false));
  fiche->Actualiser(0);
  QApplication::processEvents();
  ASSERT_FALSE(fiche->LabelMessageAucuneSelection()->isVisible());
  const int32_t lignes = int32_t(fiche->Occupation().Lignes().size());
  ASSERT_EQ(lignes, 27);  // A, B and the 25 others; C's course is not placed
  for (TQLSkinListe* l : {fiche->ListeComple(), fiche->ListeVolume(), fiche->ListeScroll()})
    EXPECT_EQ(l->Liste()->RowCount(), 2 + lignes) << l->objectName().toStdString();
  EXPECT_EQ(fiche->ListeVolume()->NombreColonnes(), 12);
  // Only the scroll list's bar is seen, at the weeks' right edge; the
  // weeks' sort band is under its mask.
  EXPECT_TRUE(fiche->ListeScroll()->isVisible());
  EXPECT_EQ(fiche->ListeScroll()->geometry().right(), fiche->ListeVolume()->geometry().right());
  EXPECT_TRUE(fiche->PanelCacheTri()->geometry().contains(fiche->ListeVolume()->BandeTris()->geometry().translated(
      fiche->ListeVolume()->pos())));
  // The scroll list's bar moves the subjects and the weeks together.
  fiche->ListeScroll()->Liste()->SetLigneHaut(10);
  EXPECT_EQ(fiche->ListeComple()->Liste()->LigneHaut(), 10);
  EXPECT_EQ(fiche->ListeVolume()->Liste()->LigneHaut(), 10);
  // The totals' hints give their figures.
  QString nom;
  int32_t duree = 0;
  EXPECT_EQ(fiche->ListeTotalGeneral()->SurAccederHint(fiche->ListeTotalGeneral(), 0, 0, nom, duree),
            QString::fromStdString(TexteHeuresMinutes(fiche->Occupation().TotalGeneral())));
  EXPECT_EQ(fiche->ListeTotaux()->SurAccederHint(fiche->ListeTotaux(), 1, 0, nom, duree),
            QString::fromStdString(TexteHeuresMinutes(fiche->Occupation().TotauxSemaines()[2])));
  // Sorted on the total, and still after a refresh.
  fiche->ListeComple()->SetColonneTri(1, "TotalPrMat");
  fiche->TrierSelonCurseur();
  EXPECT_EQ(fiche->Occupation().Lignes().back().matiere, a);
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->IdentifiantTri(), QString("TotalPrMat"));
  EXPECT_EQ(fiche->Occupation().Lignes().back().matiere, a);
  vt::essai::GarderCapture(affichage.fenetre.grab(), "occupation_matiere.png");

  // The options dialog: a box ticked then Annuler stores nothing and
  // computes nothing; ticked then Valider stores it and computes again.
  // Answered once the dialog is up, however slow the machine.
  const auto repondre = [](bool valider) {
    return std::function<void(QWidget*)>([valider](QWidget* w) {
      auto* d = qobject_cast<TFicheParametreOccupationMatiere*>(w);
      ASSERT_NE(d, nullptr);
      vt::essai::GarderCapture(d->grab(), "occupation_options.png");
      QTest::mouseClick(d->CoursNonPlaces(), Qt::LeftButton, {}, QPoint(8, d->CoursNonPlaces()->height() / 2));
      EXPECT_TRUE(d->CoursNonPlaces()->Checked());
      TQLbsSkinButton* b = valider ? d->BoutonValider() : d->BoutonAnnuler();
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    });
  };
  {
    TRepondeur repondeur({repondre(false)});
    fiche->Parametrer();
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_FALSE(OptionsOccupationMatiereUtilisateur().avecNonPlaces);
  EXPECT_EQ(int32_t(fiche->Occupation().Lignes().size()), lignes);
  {
    TRepondeur repondeur({repondre(true)});
    fiche->Parametrer();
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_TRUE(OptionsOccupationMatiereUtilisateur().avecNonPlaces);
  EXPECT_EQ(int32_t(fiche->Occupation().Lignes().size()), lignes + 1);  // C now
  affichage.composition.reset();
  DetruireTableColonnes();
}

}  // namespace
}  // namespace vt::essai
