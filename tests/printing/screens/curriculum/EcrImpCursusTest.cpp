// The cursus and module prints over the curriculum services' base: what one
// element prints (its header, its lines at the user's depths, the subjects
// outside modules, the concerned text), the refusal without elements, and
// both screens run from the panel into a PDF (pdfinfo, qpdf, a page
// rendered), their options kept with the print's settings.

#include "printing/screens/curriculum/EcrImpCursus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/Cibles.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/printing/listes/ExecutionEnPDF.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/columns/IndexElements.h"

namespace vt::essai {
namespace {

using L = TypeListeElements;
using N = impcursus::TNatureLigne;

class ImpCursus : public ServicesCurriculum {
 protected:
  void SetUp() override {
    ServicesCurriculum::SetUp();
    TPortsIndexElements& p = PortsIndexElements();
    p.Duree = DureeElementDesApports;
    p.Extrait = ElementExtraitDansSaTable;
    p.LibelleSousFamilles = SousFamillesElementDansSaTable;
    TypePortsCursus ports = PortsCursus();
    ports.CursusDuModule = [](uint32_t module, std::vector<uint32_t>& liste) {
      TCardinalDynArray relations;
      ListerRelationsDuModule(module, relations);
      for (uint32_t n : relations) {
        TypeRelationCursusModuleXi r{};
        if (XiLireDans(XiRelationCursusModule, n, &r)) liste.push_back(r.Cursus);
      }
    };
    InstallerPortsCursus(std::move(ports));
  }
  void TearDown() override {
    LibererIndexCursus();
    LibererIndexModules();
    InstallerPortsCursus({});
    PortsIndexElements() = {};
    ServicesCurriculum::TearDown();
  }
  // A licence with a module, a subject of its own (a subject and type
  // appear once in a cursus), one diploma.
  void Remplir() {
    licence = NouveauCursus("Licence");
    algebre = NouveauModule("Algèbre");
    Apport(GA_ApportModule, algebre, magistral);
    ASSERT_NE(curriculum::LienCursusModule(licence, algebre), 0u);
    Apport(GA_ApportCursus, licence, groupes);
    DuCursus(TypeGenreRessource::Classe, "L1 Sciences", licence);
  }
  // The screen's print into a PDF file; its page count (-1 without the tools).
  int32_t ImprimerPDF(TFicheImpElementsCursus& f, const QString& nom) {
    const QString fichier = dossier_.path() + "/" + nom + ".pdf";
    return ExecuterEnPDFVerifie(f, fichier, nom);
  }
  // A new screen of the kind, opened on the print's settings.
  static std::unique_ptr<TFicheImpElementsCursus> Ouvrir(L liste, TProprietes& proprietes) {
    std::unique_ptr<TFicheImpElementsCursus> f;
    if (liste == L::Cursus) f = std::make_unique<TFicheImpCursus>();
    else f = std::make_unique<TFicheImpModule>();
    f->FixerDefinition({"MODULESCURSUS", liste == L::Cursus ? "CURSUS" : "MODULES"}, &proprietes, nullptr);
    f->show();
    QApplication::processEvents();
    return f;
  }

  uint32_t licence = 0, algebre = 0;
  QTemporaryDir dossier_;
};

std::vector<std::tuple<int32_t, std::string, std::string>> Lire(const std::vector<impcursus::TLigneAffichage>& lignes) {
  std::vector<std::tuple<int32_t, std::string, std::string>> v;
  for (const auto& l : lignes)
    if (!l.masquee) v.emplace_back(l.niveau, l.matiere, l.typologie);
  return v;
}

TEST_F(ImpCursus, CeQuUnCursusEtUnModuleImpriment) {
  Remplir();
  ParametresUtilisateur().DefinirAffichageCursus(3);
  ParametresUtilisateur().DefinirAffichageCursusDiplomes(2);
  const QFont police("Arial", 8);
  impcursus::TElementAImprimer c = ElementCursusAImprimer(L::Cursus, licence, true, police, 2000);
  EXPECT_EQ(c.entete, "Lic - Licence");
  EXPECT_EQ(c.duree, "0h12");  // two contributions of 6 minutes
  // The module, its subject, then the subject with its type.
  using T = std::tuple<int32_t, std::string, std::string>;
  ASSERT_EQ(c.lignes.size(), 3u);
  EXPECT_EQ(c.lignes[0].module, "Algèbre");
  EXPECT_EQ(Lire(c.lignes), (std::vector<T>{{1, "", ""}, {2, "Maths", ""}, {3, "Maths", "Magistral"}}));
  EXPECT_EQ(Lire(c.horsModule), (std::vector<T>{{1, "Maths", ""}, {2, "Maths", "Groupes"}}));
  ASSERT_EQ(c.concernes.size(), 1u);
  EXPECT_EQ(c.concernes[0], EcrImpCursusDiplomeConcerne.Texte() + " : L1 Sciences");
  // The user's depth hides the deeper lines in the same way.
  ParametresUtilisateur().DefinirAffichageCursus(1);
  c = ElementCursusAImprimer(L::Cursus, licence, false, police, 2000);
  EXPECT_EQ(std::count_if(c.lignes.begin(), c.lignes.end(), [](const auto& l) { return !l.masquee; }), 1);
  EXPECT_TRUE(c.concernes.empty());
  // A narrow column breaks the concerned text into several lines.
  c = ElementCursusAImprimer(L::Cursus, licence, true, police, 60);
  EXPECT_GT(c.concernes.size(), 1u);

  ParametresUtilisateur().DefinirAffichageModules(2);
  const impcursus::TElementAImprimer m = ElementCursusAImprimer(L::Modules, algebre, true, police, 2000);
  EXPECT_EQ(m.entete, "Algèbre");
  EXPECT_TRUE(m.horsModule.empty());
  EXPECT_EQ(Lire(m.lignes), (std::vector<T>{{1, "Maths", ""}, {2, "Maths", "Magistral"}}));
  ASSERT_EQ(m.concernes.size(), 1u);
  EXPECT_EQ(m.concernes[0], EcrImpModuleCursusConcerne.Texte() + " : Licence");
}

TEST_F(ImpCursus, RefusSansElement) {
  EXPECT_FALSE(TFicheImpCursus().MessageRefus.isEmpty());
  EXPECT_FALSE(TFicheImpModule().MessageRefus.isEmpty());
  Remplir();
  EXPECT_TRUE(TFicheImpCursus().MessageRefus.isEmpty());
  EXPECT_TRUE(TFicheImpModule().MessageRefus.isEmpty());
}

// Both screens from the panel's run button into a PDF; their options are
// written back with the report's settings.
TEST_F(ImpCursus, ImpressionsEnPDFEtOptionsGardees) {
  Remplir();
  const uint32_t master = NouveauCursus("Master");
  Apport(GA_ApportCursus, master, groupes);
  ASSERT_NE(curriculum::LienCursusModule(master, algebre), 0u);
  ParametresUtilisateur().DefinirAffichageCursus(3);
  for (const L liste : {L::Cursus, L::Modules}) {
    const bool cursus = liste == L::Cursus;
    TProprietes proprietes;
    {
      const auto f = Ouvrir(liste, proprietes);
      ASSERT_NE(f->CaseUnParPage(), nullptr);
      f->CaseUnParPage()->click();
      f->CaseConcernes()->click();
      EXPECT_TRUE(f->AvecUnParPage());
      const int32_t pages = ImprimerPDF(*f, cursus ? "cursus" : "modules");
      // One cursus a page: the two cursus; the one module.
      if (pages >= 0) {
        EXPECT_EQ(pages, cursus ? 2 : 1);
      }
      EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(proprietes.LireBoolean(cursus ? "AvecUnCursusParPage" : "AvecUnModuleParPage", false));
    EXPECT_TRUE(proprietes.LireBoolean(cursus ? "AvecDipConcernes" : "AvecCursusConcernes", false));
    // Opened again, the options show as they were left.
    const auto f = Ouvrir(liste, proprietes);
    EXPECT_TRUE(f->CaseUnParPage()->isChecked());
    EXPECT_TRUE(f->CaseConcernes()->isChecked());
    f->done(QDialog::Rejected);
  }
}

// The print command of the modules-and-cursus tab opens each screen by its
// print key.
TEST_F(ImpCursus, OuvertesParLesDefinitions) {
  Remplir();
  InstallerDefinitionsImpressionGraphiques();
  EnregistrerImpressionsCursus();
  for (const char* cle : {"MODULESCURSUS.CURSUS", "MODULESCURSUS.MODULES"}) {
    bool vu = false;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* ecran = qobject_cast<TFicheImpElementsCursus*>(w);
      ASSERT_NE(ecran, nullptr) << w->metaObject()->className();
      vu = true;
      EXPECT_EQ(ecran->Liste() == L::Cursus, std::string(cle) == "MODULESCURSUS.CURSUS") << cle;
      QTest::mouseClick(ecran->Panneau()->BoutonFermer(), Qt::LeftButton);
    }});
    auto& definitions = static_cast<TDefinitionImpressionClientGraphique&>(DefinitionImpressionApplication());
    EXPECT_TRUE(definitions.OuvrirFiche(cle, nullptr)) << cle;
    EXPECT_TRUE(vu) << cle;
  }
}

}  // namespace
}  // namespace vt::essai
