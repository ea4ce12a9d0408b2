// The students display during a print of the students' presence: sorted on
// the print's keys for the walk, holding every student with the all-data
// choice, and back with the tab's rows and order after a run, after a run
// that fails and after one that throws; the presence-weeks PDF lists the
// students in the print's order.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/screens/kinds/EcrImpEleveDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEleveListe.h"
#include "printing/screens/kinds/ListeEtudiantsImprimee.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "tests/printing/screens/kinds/PresenceEnPDF.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

using Lignes = std::vector<TPortsTriEleves::Ligne>;

std::vector<uint32_t> ElevesDes(const Lignes& l) {
  std::vector<uint32_t> e;
  for (const auto& x : l) e.push_back(x.Eleve);
  return e;
}

class ListeEtudiantsImpression : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    portsImpression = PortsImpression();
    portsTri = PortsTriEleves();
    InstallerListesImpression();
    // Made so that neither their numbers nor the tab's order are the names'.
    zed = Etudiant("Zed");
    alix = Etudiant("Alix", false);
    bea = Etudiant("Bea");
    noms = {{zed, "Zed"}, {alix, "Alix"}, {bea, "Bea"}};
    // The tab shows its extracted students on its own key: Zed, then Bea.
    affichage = {{zed, "1", ""}, {bea, "2", ""}};
    PortsTriEleves().Texte = [this](std::string_view colonne, uint32_t e) -> std::optional<std::string> {
      if (colonne == "ColEleveNom") return noms[e];
      return std::nullopt;
    };
    PortsTriEleves().Lignes = [this]() -> Lignes& { return affichage; };
    PortsTriEleves().ReselectionnerEleves = [this] {
      std::stable_sort(affichage.begin(), affichage.end(), [](const auto& a, const auto& b) {
        return std::tie(a.Cle1, a.Cle2) < std::tie(b.Cle1, b.Cle2);
      });
      pendant.push_back(ElevesDes(affichage));
    };
    preferences = PreferencesTri();
    PreferencesTri().Eleves1 = uint8_t(NumeroColonneEleve("ColEleveNom"));
    PreferencesTri().Eleves2 = uint8_t(NumeroColonneEleve("ColElevePrenom"));
    avant = affichage;
  }
  void TearDown() override {
    PreferencesTri() = preferences;
    PortsTriEleves() = portsTri;
    PortsImpression() = portsImpression;
    InfosListe(kGenreListeEleves).Selection.clear();
    BaseEleves::TearDown();
  }
  // The tab's rows, students and keys, as they were.
  void ExpectAffichageRendu() {
    ASSERT_EQ(affichage.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) {
      EXPECT_EQ(affichage[i].Eleve, avant[i].Eleve) << i;
      EXPECT_EQ(affichage[i].Cle1, avant[i].Cle1) << i;
    }
  }
  uint32_t zed = 0, alix = 0, bea = 0;
  std::map<uint32_t, std::string> noms;
  Lignes affichage, avant;
  // The display's students each time the tab was asked to find its selection again.
  std::vector<std::vector<uint32_t>> pendant;
  TypePreferencesTri preferences;
  TPortsImpression portsImpression;
  TPortsTriEleves portsTri;
};

TEST_F(ListeEtudiantsImpression, ParcoursParChoixPuisAffichageRendu) {
  InfosListe(kGenreListeEleves).Selection = {zed, bea};
  struct Cas {
    uint8_t choix;
    std::vector<uint32_t> eleves;  // walked, and the display's rows meanwhile
  };
  for (const Cas& c : {Cas{kChoixSelection, {bea, zed}}, Cas{kChoixExtraction, {bea, zed}},
                       Cas{kChoixTout, {alix, bea, zed}}}) {
    pendant.clear();
    {
      TListeEtudiantsImprimee liste(c.choix);
      EXPECT_EQ(liste.Eleves(), c.eleves) << int(c.choix);
      EXPECT_EQ(ElevesDes(affichage), c.eleves) << int(c.choix);
    }
    ExpectAffichageRendu();
    // Sorted for the print, then given back and its selection found again.
    ASSERT_EQ(pendant.size(), 2u);
    EXPECT_EQ(pendant[1], ElevesDes(avant));
  }
  // Thrown out of the walk: given back all the same.
  try {
    TListeEtudiantsImprimee liste(kChoixTout);
    throw std::runtime_error("arrêt");
  } catch (const std::runtime_error&) {
  }
  ExpectAffichageRendu();
}

TEST_F(ListeEtudiantsImpression, SansAffichageLOrdreDuChoix) {
  PortsTriEleves().Lignes = {};
  TListeEtudiantsImprimee liste(kChoixTout);
  EXPECT_EQ(liste.Eleves().size(), 3u);
}

TEST_F(ListeEtudiantsImpression, ImpressionPuisEchecRendentLAffichage) {
  ConstruireTableColonnes(false);
  uint32_t rang = 1;
  for (const char* id : {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColElevePresents"}) {
    auto d = RechercherDefinitionColonne(13, id);
    ASSERT_TRUE(d) << id;
    d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
    d->Rang = rang++;
    ASSERT_TRUE(ModifierDefinitionColonne(*d));
  }
  QTemporaryDir dossier;
  TProprietes proprietes;
  {
    TFicheImpEleveDomaineDePresence f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.FixerDefinition({"ETUDIANTS", "PRESENCE"}, &proprietes, nullptr);
    f.show();
    const QString fichier = dossier.path() + "/eleves.pdf";
    ExecuterPresenceEnPDF(f, fichier);
    ASSERT_TRUE(PDFValide(fichier));
    // Every student, the one not extracted too, in the print's order.
    const QString texte = TexteDuPDFImprime(fichier);
    const qsizetype a = texte.indexOf("Alix"), b = texte.indexOf("Bea"), z = texte.indexOf("Zed");
    EXPECT_TRUE(a >= 0 && a < b && b < z) << texte.left(600).toStdString();
    ExpectAffichageRendu();
  }
  {
    TFicheImpEleveDomaineDePresence f;
    f.FixerDefinition({"ETUDIANTS", "PRESENCE"}, &proprietes, nullptr);
    f.show();
    f.Panneau()->BoutonDonnees(2)->click();
    // The students are gone by the time it runs: the run fails on no data.
    PortsImpression().EntreesListe = [](uint8_t, int32_t) { return TCardinalDynArray{}; };
    boites.clear();
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_FALSE(boites.empty());
    EXPECT_TRUE(f.isVisible());
    ExpectAffichageRendu();
  }
  DetruireTableColonnes();
}

// The student list print's days present: the days the student list counts
// (its diplomas' placed courses, a weekday once a week), right-aligned.
TEST_F(ListeEtudiantsImpression, JoursDePresenceDeLaListe) {
  const uint32_t classe = NouvelleClasse("A1");
  Inscrire(bea, classe);
  CoursPlace(classe, 0, Semaines(1, 3), Semaines(1, 3));
  CoursPlace(classe, PlacesParJour(), Semaines(1, 3), Semaines(1, 3));
  for (const auto& [eleve, attendu] : {std::pair{bea, "6"}, std::pair{zed, "0"}}) {
    ASSERT_TRUE(XiLire(XiEleve, eleve));
    const TLigneRessourceImp l = TFicheImpEleveListe::Ligne(eleve, 0);
    const auto c = l.Cellules.find("ColEleveNbJoursPresent");
    ASSERT_NE(c, l.Cellules.end());
    EXPECT_EQ(c->second.Texte, QString(attendu));
    EXPECT_TRUE(c->second.Format & Qt::AlignRight);
  }
}

}  // namespace
}  // namespace vt::essai
