// The course starts of a teacher and of a diploma read from a small base:
// courses merged under their diploma or subject, the first and last
// sessions, the weeks, and an unplaced course left out.
#include <gtest/gtest.h>

#include <bit>

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "data/cours/EnregistrementCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpDebutCours.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/logic/AffichageDebutCours.h"

namespace vt::essai {
namespace {

class DebutsCours : public BaseImpressions {
 protected:
  // A course of maths at that place over weeks, linked to the resources.
  uint32_t CoursDe(uint32_t place, uint64_t semaines, std::vector<uint32_t> ressources) {
    const uint32_t n = Cours(semaines, semaines, TypeEtatCours::Pose, false, place);
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.duree = 2;
    c.matiere = maths;
    c.nombreSemaines = uint32_t(std::popcount(semaines));
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    for (uint32_t r : ressources) Relation(n, r, semaines);
    return n;
  }
};

TEST_F(DebutsCours, EnseignantParDiplomeEtDiplomeParMatiere) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT"), diplome = Creer(G::Classe, "BTS");
  // Monday at place 2 over weeks 3 to 10, Thursday at place 14 over 5 to 12.
  CoursDe(0 * 20 + 2, Sem(3, 10), {prof, diplome});
  CoursDe(3 * 20 + 14, Sem(5, 12), {prof, diplome});
  // Not placed: nothing.
  CoursDe(NombrePlaces(), Sem(1, 30), {prof, diplome});
  const auto nom = [](uint32_t cle, bool diplome) { return (diplome ? "D" : "M") + std::to_string(cle); };
  TAffichageDebutCours t;
  t.Remplir(prof, nom);
  ASSERT_EQ(t.Nombre(), 1);
  const TypeAffichageDebutCours& l = t.Ligne(1);
  EXPECT_EQ(l.Cle, diplome);
  EXPECT_EQ(l.Nom, "D" + std::to_string(diplome));
  EXPECT_EQ(l.NombreSeances, 16);
  EXPECT_EQ(l.Total, 32);
  EXPECT_EQ(l.Semaines, Sem(3, 12));
  // The Monday of week 3 and the Thursday of week 12 (weeks from 7 September 2026).
  EXPECT_EQ(JourEntier(l.Debut), JourEntier(EncoderDate(2026, 9, 21)));
  EXPECT_EQ(JourEntier(l.Fin), JourEntier(EncoderDate(2026, 11, 26)));
  EXPECT_EQ(l.TexteDebut.substr(0, 7), "Lun. 21");
  EXPECT_EQ(l.TexteFin.substr(0, 7), "Jeu. 26");
  TAffichageDebutCours d;
  d.Remplir(diplome, nom);
  ASSERT_EQ(d.Nombre(), 1);
  EXPECT_EQ(d.Ligne(1).Cle, maths);
  EXPECT_EQ(d.TexteNombreSeances(1), "16");
}

// The print of two teachers, one a page: the first with its diploma's row,
// the second without a course.
TEST_F(DebutsCours, ImpressionUnEnseignantParPage) {
  ConstruireTableColonnes(false);
  uint32_t rang = 1;
  for (const char* id : {"ColPromoDC", "ColDebutDC", "ColPeriodeDC", "ColFinDC", "ColDureeDC", "ColNbSeanceDC"}) {
    auto d = RechercherDefinitionColonne(28, id);
    ASSERT_TRUE(d) << id;
    d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
    d->Rang = rang++;
    ASSERT_TRUE(ModifierDefinitionColonne(*d));
  }
  const uint32_t dupont = Afficher(Creer(G::Professeur, "DUPONT")), petit = Afficher(Creer(G::Professeur, "PETIT"));
  const uint32_t diplome = Creer(G::Classe, "BTS");
  CoursDe(0 * 20 + 2, Sem(3, 10), {dupont, diplome});
  PortsImpression().EntreesListe = [&](uint8_t, int32_t) {
    TCardinalDynArray e;
    for (uint32_t p : {dupont, petit}) e.push_back(entree[p]);
    return e;
  };
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/debuts.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& nom, const std::string&, const std::string&, const std::string&, bool) {
        nom = fichier.toStdString();
        return true;
      });
  TProprietes proprietes;
  std::vector<std::string> messages;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        messages.push_back(texte);
        return int32_t(1);
      });
  {
    TFicheImpDebutCours f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.FixerDefinition({"PROFESSEURS", "DEBUTCOURS"}, &proprietes, nullptr);
    f.show();
    EXPECT_EQ(f.GenreImpression(), 3);
    f.RapportListe()->DroitImpression = false;
    f.RapportListe()->DroitPDF = true;
    f.RapportListe()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
    f.Panneau()->Paysage()->click();
    f.CaseUneRessourceParPage()->click();
    f.Panneau()->BoutonDonnees(2)->click();
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  InstallerBoiteDeDialogue(avant);
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? std::string() : messages[0]);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  PortsImpression().EntreesListe = {};
  DetruireTableColonnes();
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_EQ(PagesDuPDF(fichier), 2);
  const QString contenu = TexteDuPDFImprime(fichier);
  EXPECT_TRUE(contenu.contains("Débuts des cours"));
  EXPECT_TRUE(contenu.contains("BTS")) << contenu.left(800).toStdString();
  EXPECT_TRUE(contenu.contains("Lun. 21")) << contenu.left(800).toStdString();
  EXPECT_TRUE(contenu.contains("Aucun cours défini."));
  if (const char* copie = std::getenv("VT_PDF_DEBUTS_COURS")) QFile::copy(fichier, copie);
  // The option and the colours are the printable's, saved with its options.
  EXPECT_TRUE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.UneRessourceParPage", false));
  EXPECT_TRUE(proprietes.Existe("Imprimable1.OptionsImprimable.CouleurAlternee"));
}

}  // namespace
}  // namespace vt::essai
