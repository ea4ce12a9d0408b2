// The display "COMPOSANTE" beside the diploma list, as the main window
// composes it, over the students' services' base: nothing selected shows
// the message; two diplomas show their partitions gathered with the common
// one in bold, its TD with "*" where their head counts differ; columns with
// and without student management; a partition and two TD created through
// the lists' own creation rows; renaming refused and restored; head counts
// and the services flag only on one diploma and one partition; deletion
// keeping a used TD. And the automatic creation dialog's rules and its call.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/selection/affichages/AffichageParties.h"
#include "screens/selection/affichages/CreationComposant.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/screens/resources/lists/AffichageListeClasse.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using F = TFicheAffichageParties;

class AffichageParties : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ConstruireTableColonnes(false);
    a = NouvelleClasse("BTS A");
    b = NouvelleClasse("BTS B");
    anglaisA = NouveauTD(a, "Anglais", "Langues");
    NouveauTD(a, "Espagnol", "Langues");
    NouveauTD(a, "Foot", "Sport");
    anglaisB = NouveauTD(b, "Anglais", "Langues");
    allemandB = NouveauTD(b, "Allemand", "Langues");
    NouvelleOption(a, "Latin");
    NouvelleOption(b, "Latin");
    for (uint32_t d : {a, b}) Extraire(d);
    ancien_ = PortAccesRessources();
    TypePortAccesRessources port = ancien_;
    port.RessourceAvecCours = [this](uint32_t r) { return utilises.count(r) != 0; };
    InstallerPortAccesRessources(port);
    InstallerListeClasse();
    InstallerAffichageParties();
  }
  void TearDown() override {
    affichage.reset();
    InstallerPortAccesRessources(ancien_);
    ViderInfosListes();
    DetruireTableColonnes();
    BaseEleves::TearDown();
  }
  // The diploma shows in the list only when it is extracted.
  static void Extraire(uint32_t diplome) {
    TPositionXi position(XiRelationRessources);
    if (ExisteRelationEntreRessources(diplome, diplome)) {
      XiRelationRessources->deplie = 1;
      XiModifier(XiRelationRessources);
    }
  }
  F* Ouvrir(const std::vector<uint32_t>& diplomes) {
    affichage = std::make_unique<TAffichageListeClasse>("COMPOSANTE", "TFicheAffichageParties", 1200, 520);
    F* fiche = affichage->Fiche<F>();
    EXPECT_NE(fiche, nullptr);
    for (uint32_t d : diplomes) EXPECT_TRUE(affichage->SelectionnerDiplome(d, false));
    fiche->Actualiser(0);
    QApplication::processEvents();
    return fiche;
  }
  static std::vector<QString> Colonne(F* f, F::TListe l, int32_t colonne, std::vector<bool>* gras = nullptr) {
    std::vector<QString> r;
    const size_t n = l == F::LPartitions ? ListesParties().Partitions.size()
                     : l == F::LTD       ? ListesParties().TD.size()
                                         : ListesParties().Options.size();
    for (size_t i = 0; i < n; ++i) {
      bool g = false;
      r.push_back(f->TexteCellule(l, i, colonne, &g));
      if (gras) gras->push_back(g);
    }
    return r;
  }
  static size_t LigneDe(F* f, F::TListe l, const QString& nom) {
    const std::vector<QString> noms = Colonne(f, l, l == F::LPartitions ? 1 : 2);
    for (size_t i = 0; i < noms.size(); ++i)
      if (noms[i] == nom) return i;
    ADD_FAILURE() << nom.toStdString();
    return 0;
  }
  // Clicks a cell of a list; the entries the click opens get the texts in
  // turn, and any further one is cancelled, so that the walk always ends.
  static void CliquerEtSaisir(TQLSkinListe* liste, int32_t colonne, int32_t rangee, std::deque<QString> textes) {
    QTimer minuterie;
    minuterie.setInterval(10);
    int32_t tours = 0;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      if (++tours > 1000) {
        ADD_FAILURE() << "entry left open";
        if (auto* e = TChampsSaisieSimple::Ouvert()) e->TerminerSaisie(false);
        return;
      }
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e) return;
      if (textes.empty()) {
        e->TerminerSaisie(false);
        return;
      }
      e->setText(textes.front());
      textes.pop_front();
      e->TerminerSaisie(true);
    });
    minuterie.start();
    TKvdStringList* l = liste->Liste();
    const QRect cellule = l->RectangleCellule(colonne, rangee);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule.center());
    QApplication::processEvents();
    minuterie.stop();
    EXPECT_TRUE(textes.empty());
  }
  static uint32_t NombreTD(uint32_t partition) {
    TCardinalDynArray td;
    TDDeLaPartition(partition, td);
    return uint32_t(td.size());
  }

  std::unique_ptr<TAffichageListeClasse> affichage;
  uint32_t a = 0, b = 0, anglaisA = 0, anglaisB = 0, allemandB = 0;
  std::set<uint32_t> utilises;

 private:
  TypePortAccesRessources ancien_;
};

TEST_F(AffichageParties, RienPuisDeuxDiplomesRassembles) {
  F* f = Ouvrir({});
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Message()->isVisible());
  EXPECT_FALSE(f->Panneau()->isVisible());

  f = Ouvrir({a, b});
  ASSERT_EQ(f->Diplomes().size(), 2u);
  EXPECT_FALSE(f->Message()->isVisible());
  std::vector<bool> gras;
  EXPECT_EQ(Colonne(f, F::LPartitions, 1, &gras), (std::vector<QString>{"Langues", "Sport"}));
  EXPECT_EQ(gras, (std::vector<bool>{true, false}));  // only Langues is in both
  // No partition chosen: the TD list has no creation row.
  EXPECT_EQ(f->Liste(F::LTD)->Liste()->FixedRows(), 1);

  ASSERT_TRUE(ModifierEffectifSaisiRessource(anglaisB, 12));
  f->ChoisirPartitions({LigneDe(f, F::LPartitions, "Langues")});
  EXPECT_EQ(f->PartitionsMemorisees().size(), 2u);
  EXPECT_EQ(f->Liste(F::LTD)->Liste()->FixedRows(), 2);
  gras.clear();
  EXPECT_EQ(Colonne(f, F::LTD, 2, &gras), (std::vector<QString>{"Allemand", "Anglais", "Espagnol"}));
  EXPECT_EQ(gras, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Colonne(f, F::LTD, 3), (std::vector<QString>{"0", "*", "0"}));
  gras.clear();
  EXPECT_EQ(Colonne(f, F::LOptions, 2, &gras), std::vector<QString>{"Latin"});
  EXPECT_EQ(gras, std::vector<bool>{true});

  // Two diplomas: neither head counts nor the flag can be changed.
  const size_t anglais = LigneDe(f, F::LTD, "Anglais");
  EXPECT_FALSE(f->ValiderEffectif(F::LTD, int32_t(anglais), "20"));
  EXPECT_FALSE(f->BasculerHorsEnseignement(int32_t(anglais)));
  vt::essai::GarderCapture(affichage->fenetre.grab(), "AffichageParties.png");
}

TEST_F(AffichageParties, ColonnesSelonLaGestionParEleves) {
  struct Cas {
    bool eleves;
    int32_t td, options;
  };
  for (const Cas& x : {Cas{false, 4, 3}, Cas{true, 5, 4}}) {
    SCOPED_TRACE(x.eleves);
    ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(x.eleves);
    F* f = Ouvrir({a});
    EXPECT_EQ(f->Liste(F::LTD)->NombreColonnes(), x.td);
    EXPECT_EQ(f->Liste(F::LOptions)->NombreColonnes(), x.options);
    // The widths fill the list less its scroll bar, less one pixel a column.
    int32_t somme = 0;
    for (const char* id : {"1", "2", "3", "4", "5"})
      if (f->Liste(F::LTD)->IndiceColonne(id) >= 0) somme += f->Liste(F::LTD)->LargeurColonneNommee(id);
    EXPECT_EQ(somme, f->Liste(F::LTD)->width() - TQLSkinListe::LargeurAscenseur - x.td);
  }
}

// Through the lists' own creation rows: a partition over two diplomas,
// whose TD creation row then opens by itself for the first TD, then a
// second TD in both its partitions.
TEST_F(AffichageParties, PartitionEtDeuxTDCreesEnPlace) {
  F* f = Ouvrir({a, b});
  TQLSkinListe* partitions = f->Liste(F::LPartitions);
  // The name of the TD is typed first, then its code.
  CliquerEtSaisir(partitions, 0, 1, {"Niveaux", "Débutants", "DEB"});
  const uint32_t pa = PartitionDeLaClasseParNom(a, "Niveaux"), pb = PartitionDeLaClasseParNom(b, "Niveaux");
  ASSERT_TRUE(pa && pb);
  EXPECT_EQ(f->PartitionsMemorisees(), (std::vector<uint32_t>{pa, pb}));
  EXPECT_EQ(NombreTD(pa), 1u);
  EXPECT_EQ(NombreTD(pb), 1u);

  TQLSkinListe* td = f->Liste(F::LTD);
  ASSERT_EQ(td->Liste()->FixedRows(), 2);
  CliquerEtSaisir(td, 0, 1, {"Confirmés", "CONF"});
  EXPECT_EQ(NombreTD(pa), 2u);
  EXPECT_EQ(NombreTD(pb), 2u);
  EXPECT_EQ(Colonne(f, F::LTD, 2), (std::vector<QString>{"Confirmés", "Débutants"}));
  EXPECT_EQ(Colonne(f, F::LTD, 1), (std::vector<QString>{"CONF", "DEB"}));

  // The same again: refused, the whole name is in every partition.
  boites.clear();
  CliquerEtSaisir(td, 0, 1, {"Débutants", "DEB"});
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Ce nom est déjà dans la liste.");
  EXPECT_EQ(NombreTD(pa), 2u);
  vt::essai::GarderCapture(affichage->fenetre.grab(), "AffichagePartiesCreation.png");
}

// The display goes while a name is typed (the tab left): the entry ends and
// nothing is created.
TEST_F(AffichageParties, SaisieQuandLAffichageDisparait) {
  F* f = Ouvrir({a, b});
  TKvdStringList* l = f->Liste(F::LPartitions)->Liste();
  const QPoint centre = l->RectangleCellule(0, 1).center();
  QPointer<QWidget> vue = l->viewport();
  QTimer minuterie;
  minuterie.setInterval(10);
  int32_t tours = 0;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    if (++tours > 1000) {
      ADD_FAILURE() << "entry left open";
      if (auto* e = TChampsSaisieSimple::Ouvert()) e->TerminerSaisie(false);
      return;
    }
    if (auto* e = TChampsSaisieSimple::Ouvert()) {
      e->setText("Perdue");
      affichage->composition.reset();
    }
  });
  minuterie.start();
  QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, centre);
  minuterie.stop();
  EXPECT_TRUE(vue.isNull());
  EXPECT_EQ(PartitionDeLaClasseParNom(a, "Perdue"), 0u);
}

TEST_F(AffichageParties, RenommageRefuseEtValeursDUnSeulDiplome) {
  F* f = Ouvrir({a});
  // Sport renamed Langues: the diploma has one, the old name stays.
  EXPECT_FALSE(f->ValiderPartition(int32_t(LigneDe(f, F::LPartitions, "Sport")), "langues"));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Ce nom est déjà dans la liste.");
  EXPECT_EQ(Colonne(f, F::LPartitions, 1), (std::vector<QString>{"Langues", "Sport"}));
  EXPECT_TRUE(f->ValiderPartition(int32_t(LigneDe(f, F::LPartitions, "Sport")), "Sports   "));
  EXPECT_NE(PartitionDeLaClasseParNom(a, "Sports"), 0u);

  f->ChoisirPartitions({LigneDe(f, F::LPartitions, "Langues")});
  const size_t anglais = LigneDe(f, F::LTD, "Anglais");
  EXPECT_TRUE(f->ValiderEffectif(F::LTD, int32_t(anglais), "14"));
  EXPECT_EQ(f->TexteCellule(F::LTD, anglais, 3), "14");
  EXPECT_TRUE(f->ValiderEffectif(F::LTD, int32_t(anglais), "abc"));  // not a number: 0
  EXPECT_EQ(f->TexteCellule(F::LTD, anglais, 3), "0");
  EXPECT_TRUE(f->BasculerHorsEnseignement(int32_t(anglais)));
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(anglaisA, r));
  EXPECT_EQ(r.horsEnseignement, 1);
  EXPECT_TRUE(f->ValiderCodeOuNom(F::LTD, int32_t(anglais), false, "Anglais LV1"));
  EXPECT_EQ(Colonne(f, F::LTD, 2), (std::vector<QString>{"Anglais LV1", "Espagnol"}));
}

// The TD rows chosen over both diplomas: the used Anglais of A stays, with
// the question about the others.
TEST_F(AffichageParties, SuppressionGardeLesTDUtilises) {
  F* f = Ouvrir({a, b});
  f->ChoisirPartitions({LigneDe(f, F::LPartitions, "Langues")});
  utilises = {anglaisA};
  TQLSkinListe* td = f->Liste(F::LTD);
  td->ViderSelection();
  td->AjouterSelection(uint32_t(LigneDe(f, F::LTD, "Anglais") + 1));
  td->AjouterSelection(uint32_t(LigneDe(f, F::LTD, "Allemand") + 1));
  f->SupprimerSelection(F::LTD);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte.rfind(SupAffPartiesCertainsTDsOccupes.Texte(), 0), 0u);
  TypeRessourceXi r{};
  EXPECT_TRUE(TRessource::Lire(anglaisA, r));
  EXPECT_FALSE(TRessource::Lire(anglaisB, r));
  EXPECT_FALSE(TRessource::Lire(allemandB, r));
  EXPECT_EQ(Colonne(f, F::LTD, 2), (std::vector<QString>{"Anglais", "Espagnol"}));
}

TEST(CreationComposant, LongueursEtPrefixes) {
  struct Cas {
    TChoixCreationComposant choix;
    int32_t nom;  // length of the name typed
    int32_t code, longueurNom;
    bool nomDiplome, nomPartition;
  };
  const Cas cas[] = {
      {{false, false, false, false}, 4, 16, 30, true, true},
      {{true, false, false, false}, 4, 5, 30, true, true},
      {{false, true, false, false}, 4, 16, 19, true, true},
      {{false, true, false, false}, 9, 16, 19, true, false},  // the other prefix would not leave room
      {{false, false, true, false}, 9, 16, 19, false, true},
      {{false, true, true, false}, 4, 16, 8, true, true},
  };
  for (const Cas& x : cas) {
    const TEtatModeles e = EtatApresCoche(x.choix, x.nom);
    EXPECT_EQ(e.LongueurCode, x.code);
    EXPECT_EQ(e.LongueurNom, x.longueurNom);
    EXPECT_EQ(e.NomDiplomeActif, x.nomDiplome);
    EXPECT_EQ(e.NomPartitionActif, x.nomPartition);
  }
  struct Saisie {
    TChoixCreationComposant choix;
    int32_t code, nom;
    bool codeActif, nomDiplome, nomPartition;
  };
  const Saisie saisies[] = {
      {{}, 5, 8, true, true, true},
      {{}, 6, 8, false, true, true},
      {{}, 0, 20, true, false, false},
      {{false, false, true, false}, 0, 9, true, false, true},
      {{false, true, false, false}, 0, 9, true, true, false},
  };
  for (const Saisie& x : saisies) {
    TEtatModeles e;
    EtatApresSaisie(x.choix, x.code, x.nom, e);
    EXPECT_EQ(e.CodeDiplomeActif, x.codeActif);
    EXPECT_EQ(e.NomDiplomeActif, x.nomDiplome);
    EXPECT_EQ(e.NomPartitionActif, x.nomPartition);
  }
  int32_t n = 0;
  for (const char* refuse : {"0", "100", "x", "-1"}) EXPECT_FALSE(LireNombreComposants(refuse, n)) << refuse;
  EXPECT_TRUE(LireNombreComposants("", n));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(LireNombreComposants("99", n));
  EXPECT_EQ(n, 99);
  EXPECT_EQ(OctetChoix({true, true, true, true}, true), 0b1111);
  EXPECT_EQ(OctetChoix({true, true, true, true}, false), 0b0011);
  EXPECT_FALSE(ChoixDeOctet(0b1111, false).NomPartition);
}

// Two diplomas, the partition of a name both have, three TD each: six asked.
TEST_F(AffichageParties, CreationAutomatiqueDeTD) {
  {
    TFicheCreationComposant sans(nullptr, true, {}, {}, {a, b});
    EXPECT_FALSE(sans.BtnValider()->isEnabled());  // no partition chosen
  }
  RemplirListePartitionsParties({a, b});
  TFicheCreationComposant fiche(nullptr, true, {0}, {}, {a, b});
  ASSERT_TRUE(fiche.BtnValider()->isEnabled());
  const uint32_t pa = PartitionDeLaClasseParNom(a, "Langues"), pb = PartitionDeLaClasseParNom(b, "Langues");
  EXPECT_EQ(fiche.PartitionsChoisies(), (std::vector<uint32_t>{pa, pb}));
  fiche.EditNombre()->setText("3");
  fiche.EditNom()->setText("G##");
  fiche.EditCode()->setText("G##");
  fiche.NomDiplome()->setChecked(false);
  fiche.NomPartition()->setChecked(false);
  fiche.CodeDiplome()->setChecked(false);
  const uint32_t avantA = NombreTD(pa), avantB = NombreTD(pb);
  const int32_t faits = fiche.Valider();
  EXPECT_EQ(faits, 6);
  EXPECT_EQ(NombreTD(pa), avantA + 3);
  EXPECT_EQ(NombreTD(pb), avantB + 3);
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back().texte, "6 TD créés sur 6 demandés.");
  EXPECT_EQ(ParametresUtilisateur().OptionsCreationComposant()[0], 0);

  // An empty name model: nothing is made.
  fiche.EditNom()->setText("");
  fiche.HorsEnseignement()->setChecked(true);
  fiche.NomPartition()->setChecked(true);
  EXPECT_EQ(fiche.Valider(), 0);
  EXPECT_EQ(boites.back().texte, EcrCrComNomPartiesErrone.Texte());
  EXPECT_EQ(NombreTD(pa), avantA + 3);
  // The choices are kept for the next dialog, the services' count with them;
  // the options' dialog keeps its own.
  EXPECT_EQ(ParametresUtilisateur().OptionsCreationComposant()[0], 0b1100);
  TFicheCreationComposant suivante(nullptr, true, {0}, {}, {a, b});
  EXPECT_TRUE(suivante.HorsEnseignement()->isChecked());
  EXPECT_TRUE(suivante.NomPartition()->isChecked());
  EXPECT_FALSE(suivante.CodeDiplome()->isChecked());
  TFicheCreationComposant options(nullptr, false, {}, {}, {a, b});
  EXPECT_FALSE(options.HorsEnseignement()->isChecked());
}

// The dialog's partition list creates and renames in place, in every
// diploma of the dialog, without the question when one already holds the
// name; a new partition is the one chosen, a renamed one stays chosen.
TEST_F(AffichageParties, PartitionsCreeesDansLeDialogue) {
  ASSERT_TRUE(CreerPartitionPourTableauClasse("Groupes", [&] {
    TPossede<TArrayOfNumero> t(TArrayOfNumero::Create(false, true));
    t->Ajouter(a);
    return t;
  }().get()));
  TFicheCreationComposant fiche(nullptr, true, {}, {}, {a, b});
  fiche.resize(fiche.size());
  fiche.show();
  QApplication::processEvents();
  TQLSkinListe* liste = fiche.ListeChoixPartition();
  ASSERT_EQ(liste->Liste()->FixedRows(), 2);
  ASSERT_EQ(ListesParties().Partitions.size(), 3u);  // Groupes, Langues, Sport
  fiche.ChoisirLignes({1});
  const uint32_t pa = PartitionDeLaClasseParNom(a, "Langues"), pb = PartitionDeLaClasseParNom(b, "Langues");
  ASSERT_EQ(fiche.PartitionsChoisies(), (std::vector<uint32_t>{pa, pb}));

  boites.clear();
  CliquerEtSaisir(liste, 0, 1, {"Groupes"});
  EXPECT_TRUE(boites.empty()) << "no question";
  EXPECT_NE(PartitionDeLaClasseParNom(b, "Groupes"), 0u);
  CliquerEtSaisir(liste, 0, 1, {"Ateliers"});
  ASSERT_EQ(ListesParties().Partitions.size(), 4u);
  const uint32_t ateliersA = PartitionDeLaClasseParNom(a, "Ateliers"), ateliersB = PartitionDeLaClasseParNom(b, "Ateliers");
  EXPECT_EQ(fiche.PartitionsChoisies(), (std::vector<uint32_t>{ateliersA, ateliersB}));
  EXPECT_TRUE(fiche.BtnValider()->isEnabled());

  // A name every diploma holds is refused and said; the dialog stays.
  CliquerEtSaisir(liste, 0, 1, {"Langues"});
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "Ce nom est déjà dans la liste.");
  EXPECT_TRUE(fiche.isVisible());
  // Escape gives the entry up, not the dialog.
  QTimer echap;
  echap.setInterval(10);
  QObject::connect(&echap, &QTimer::timeout, [] {
    if (auto* e = TChampsSaisieSimple::Ouvert()) QTest::keyClick(e, Qt::Key_Escape);
  });
  echap.start();
  TKvdStringList* l = liste->Liste();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->RectangleCellule(0, 1).center());
  echap.stop();
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_EQ(ListesParties().Partitions.size(), 4u);
  fiche.ChoisirLignes({0, 2});  // Ateliers, Langues
  EXPECT_TRUE(fiche.ValiderPartition(0, "Ateliers bois"));
  EXPECT_EQ(PartitionDeLaClasseParNom(b, "Ateliers"), 0u);
  EXPECT_EQ(fiche.PartitionsChoisies(), (std::vector<uint32_t>{ateliersA, ateliersB, pa, pb}));
  vt::essai::GarderCapture(fiche.grab(), "CreationComposantPartitions.png");
}

}  // namespace
}  // namespace vt::essai
