// The subject list print over a small base: no form without subjects; the
// counts; the rows of each data choice in the list's order; the columns
// placed in the editor printed (the profile prints none); a PDF written
// from the run button clicked through QTest and checked with pdfinfo and
// qpdf; the settings kept when the screen closes without printing.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class ImpMatiereListe : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ConstruireTableColonnes(false);
    CreerMatiereParDefautSiAbsente();
    // Code, label, profile and long label printed, in that order; the rest offered.
    const std::vector<std::string> imprimees{"ColMatiereCode", "ColMatiereLibelle", "ColMatiereProfil",
                                             "ColMatiereLibelleLong"};
    uint32_t rang = 10;
    for (TypeDefinitionColonne d : DefinitionsDeLaSorte(1)) {
      d.Indicateurs = uint8_t(d.Indicateurs & ~ColonneAffichee);
      d.Rang = rang++;
      ASSERT_TRUE(ModifierDefinitionColonne(d));
    }
    rang = 1;
    for (const std::string& id : imprimees) {
      auto d = RechercherDefinitionColonne(1, id);
      ASSERT_TRUE(d) << id;
      d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
      d->Rang = rang++;
      d->Largeurs[7] = 400;
      ASSERT_TRUE(ModifierDefinitionColonne(*d));
    }
  }
  void TearDown() override {
    ViderInfosListes();
    DetruireTableColonnes();
    BaseEleves::TearDown();
  }
  uint32_t Matiere(const std::string& code, int32_t cle, bool extrait) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir("Libellé " + code);
    m.NomComplet.Definir("Nom complet de " + code);
    m.Visible = 1;
    m.Extrait = extrait ? 1 : 0;
    m.CleTri = cle;
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  // The screen built, printing to PDF only.
  static void VersPDF(TFicheImpMatiereListe& f) {
    f.Construire();
    f.Rapport()->DroitImpression = false;
    f.Rapport()->DroitPDF = true;
    f.Rapport()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
  }
};

// The text of a PDF (pdftotext, in its layout).
QString TexteDuPDF(const QString& fichier) {
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  return texte.waitForFinished(20000) ? QString::fromUtf8(texte.readAllStandardOutput()) : QString();
}

TEST_F(ImpMatiereListe, SansMatiereAucuneFiche) {
  TFicheImpMatiereListe f;
  EXPECT_FALSE(f.MessageRefus.isEmpty());
}

TEST_F(ImpMatiereListe, LignesDesChoixDansLOrdreDeLaListe) {
  const uint32_t a = Matiere("A", 30, true), b = Matiere("B", 10, false), c = Matiere("C", 20, true);
  InfosListe(1).Selection = {c, a};
  EXPECT_EQ(TFicheImpMatiereListe::MatieresAImprimer(0), (std::vector<uint32_t>{c, a}));
  EXPECT_EQ(TFicheImpMatiereListe::MatieresAImprimer(1), (std::vector<uint32_t>{c, a}));
  EXPECT_EQ(TFicheImpMatiereListe::MatieresAImprimer(2), (std::vector<uint32_t>{b, c, a}));
  // Nothing of the subjects was changed by the walks.
  TypeMatiereXi m{};
  ASSERT_TRUE(TMatiere::Lire(b, m));
  EXPECT_EQ(m.Extrait, 0);

  TFicheImpMatiereListe f;
  EXPECT_TRUE(f.MessageRefus.isEmpty());
  f.Construire();
  EXPECT_EQ(f.Panneau()->Choix().nombre[0], 2u);
  EXPECT_EQ(f.Panneau()->Choix().nombre[1], 2u);
  EXPECT_EQ(f.Panneau()->Choix().nombre[2], 3u);
}

// The content page shown at the screen's size: the two column lists, the
// editor's list and its help each stand clear of the next.
TEST_F(ImpMatiereListe, PageContenuSansChevauchement) {
  Matiere("A", 1, true);
  TFicheImpMatiereListe f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.Panneau()->Onglets()->setCurrentIndex(1);
  QApplication::processEvents();
  TQLSkinListeParametrable* editeur = f.Panneau()->ListeParametrable();
  const auto bas = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, w->height())).y(); };
  const auto haut = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).y(); };
  EXPECT_LE(bas(f.Panneau()->Transfert()), haut(editeur));
  EXPECT_LE(bas(editeur), bas(f.Panneau()->Onglets()));
  EXPECT_GE(editeur->Liste()->height(), editeur->Liste()->minimumHeight());
  for (QLabel* aide : editeur->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (aide->wordWrap()) {
      EXPECT_LE(bas(editeur->Liste()), haut(aide)) << aide->text().toStdString();
    }
  }
  // The default font, absent here, shows as the family printed in its place.
  EXPECT_EQ(f.Panneau()->Polices()->currentText(), QFontInfo(QFont("Arial")).family());
  if (const char* image = std::getenv("VT_CAPTURE_MATIERES")) f.grab().save(image);
}

TEST_F(ImpMatiereListe, PDFDesColonnesDeLEditeur) {
  for (int i = 0; i < 60; ++i) Matiere("M" + std::to_string(i), i, i % 2 == 0);
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/matieres.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  TProprietes proprietes;
  {
    TFicheImpMatiereListe f;
    f.ProprietesDefinition = &proprietes;
    VersPDF(f);
    f.resize(555, 635);
    f.Panneau()->BoutonDonnees(2)->click();
    TQLSkinListeParametrable* editeur = f.Panneau()->ListeParametrable();
    // Four printed columns in the editor; the profile's prints nothing.
    ASSERT_EQ(editeur->NombreColonnesVisibles(), 4);
    EXPECT_EQ(editeur->IdentifiantColonne(3), "ColMatiereProfil");
    EXPECT_EQ(editeur->LargeurColonneImprimee(1), 400);
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.done(QDialog::Accepted);
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_TRUE(QFile::exists(fichier));
  QProcess info;
  info.start("pdfinfo", {fichier});
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(sortie.contains("Pages:")) << sortie.toStdString();
  QProcess qpdf;
  qpdf.start("qpdf", {"--check", fichier});
  ASSERT_TRUE(qpdf.waitForFinished(20000));
  EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
  const QString contenu = TexteDuPDF(fichier);
  EXPECT_TRUE(contenu.contains("Libellé M59")) << contenu.left(400).toStdString();
  EXPECT_TRUE(contenu.contains("Liste des matières"));
  if (const char* copie = std::getenv("VT_PDF_MATIERES")) QFile::copy(fichier, copie);
  // The settings went back into the print's properties.
  EXPECT_EQ(proprietes.LireInteger("OptionsInterface.ChoixDonnees", -1), 2);
  EXPECT_EQ(proprietes.LireInteger("OptionsInterface.CibleImpression", -1), 3);
}

// The coefficient column kept printed in the settings is neither offered
// nor printed outside an apprenticeship centre's base, where the subjects
// carry no coefficient; in such a base it prints.
TEST_F(ImpMatiereListe, CoefficientSeulementDansUnCentre) {
  Matiere("A", 1, true);
  auto d = RechercherDefinitionColonne(1, "ColMatiereCoeff");
  ASSERT_TRUE(d);
  d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee | ColonneDisponible);
  d->Rang = 5;
  ASSERT_TRUE(ModifierDefinitionColonne(*d));
  if (!ParametresConfigurationDe(BaseCourante()))
    BaseCourante()->DictionnaireParametres()->Ajouter(Nouveau<TParametresConfiguration>(BaseCourante()));
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->Initialiser();
  for (bool centre : {false, true}) {
    SCOPED_TRACE(centre ? "apprenticeship centre" : "no centre");
    configuration->ModifierActivationCFA(centre);
    TFicheImpMatiereListe f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    TQLSkinListeParametrable* editeur = f.Panneau()->ListeParametrable();
    bool imprimee = false;
    for (int32_t i = 1; i <= editeur->NombreColonnesVisibles(); ++i)
      imprimee = imprimee || editeur->IdentifiantColonne(i) == "ColMatiereCoeff";
    EXPECT_EQ(imprimee, centre);
    bool offerte = false;
    for (const auto* elements : {&f.Panneau()->Transfert()->ElementsOrigine(),
                                 &f.Panneau()->Transfert()->ElementsDestination()})
      for (uint32_t n : *elements) {
        TypeDefinitionColonne c;
        offerte = offerte || (TInfosColonneImp::Lire(n, c) && c.Identifiant.Texte() == "ColMatiereCoeff");
      }
    EXPECT_EQ(offerte, centre);
    f.close();
  }
}

TEST_F(ImpMatiereListe, ColonneFamilleTitreEtRubriques) {
  const uint32_t a = Matiere("A", 1, true);
  Matiere("B", 2, true);
  TypeFamilleXi famille;
  InitialiserFamille(famille);
  famille.Nom.Definir("Niveau");
  famille.Genres = TypeGenresFamilles{GF_Matieres};
  uint32_t nf = 0, ns = 0, nr = 0;
  ASSERT_FALSE(Table("FAMILLE")->CreerArticle(&famille, nf));
  for (const char* nom : {"Terminale", "Seconde"}) {
    TypeSousFamilleXi sf;
    InitialiserSousFamille(sf);
    sf.Famille = nf;
    sf.Nom.Definir(nom);
    ASSERT_FALSE(Table("SOUSFAMILLE")->CreerArticle(&sf, ns));
    TypeRelationFamilleXi r{};
    r.Element = a;
    r.Genre = GF_Matieres;
    r.Famille = nf;
    r.SousFamille = ns;
    ASSERT_FALSE(Table("RELATIONFAMILLE")->CreerArticle(&r, nr));
  }
  EtatsEcransParametres().FamillesAffichees[GF_Matieres] = 1;
  // The family printed first, the label after it.
  for (const auto& [id, rang] : {std::pair{"ColMatiereFamille", 1u}, std::pair{"ColMatiereLibelle", 2u}}) {
    auto d = RechercherDefinitionColonne(1, id);
    ASSERT_TRUE(d);
    d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
    d->Rang = rang;
    d->Largeurs[7] = 500;
    ASSERT_TRUE(ModifierDefinitionColonne(*d));
  }
  for (const char* id : {"ColMatiereCode", "ColMatiereProfil", "ColMatiereLibelleLong"}) {
    auto d = RechercherDefinitionColonne(1, id);
    ASSERT_TRUE(d);
    d->Indicateurs = uint8_t(d->Indicateurs & ~ColonneAffichee);
    ASSERT_TRUE(ModifierDefinitionColonne(*d));
  }
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/familles.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  {
    TFicheImpMatiereListe f;
    VersPDF(f);
    f.Panneau()->FixerChoixDonnees(2);
    EXPECT_TRUE(f.Imprimer(2));
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  const QString contenu = TexteDuPDF(fichier);
  // The family's name heads the column; A's rubrics on its row, none on B's.
  EXPECT_TRUE(contenu.contains("Niveau")) << contenu.toStdString();
  const QStringList lignes = contenu.split('\n');
  QString ligneA, ligneB;
  for (const QString& l : lignes) {
    if (l.contains("Libellé A")) ligneA = l;
    if (l.contains("Libellé B")) ligneB = l;
  }
  EXPECT_TRUE(ligneA.contains("Seconde") && ligneA.contains("Terminale")) << contenu.toStdString();
  EXPECT_FALSE(ligneB.contains("Seconde"));
}

TEST_F(ImpMatiereListe, ChoixVideRefuseEtFicheOuverte) {
  Matiere("A", 1, false);
  TFicheImpMatiereListe f;
  VersPDF(f);
  // The selection is empty and the extraction too: "Tout" is the choice;
  // ticking nothing else, an empty run is refused in words.
  EXPECT_TRUE(f.Panneau()->EstChoixTout());
  InfosListe(1).Selection.clear();
  f.Panneau()->FixerChoixDonnees(0);
  QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
  EXPECT_NE(f.result(), QDialog::Accepted);
  ASSERT_EQ(boites.size(), 1u);
}

}  // namespace
}  // namespace vt::essai
