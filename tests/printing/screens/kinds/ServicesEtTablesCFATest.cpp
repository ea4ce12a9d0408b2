// The teachers' and subjects' service prints over a services table given by
// a fake of the services display, and the apprenticeship centre's tables of
// teachers over a fake of the teacher list's displays: refusals, the column
// pages of the teachers' print, the recap's own columns only from the recap
// display, and PDFs checked with pdfinfo and qpdf, a page rendered; the
// teaching team's header cut by the print's formatter.
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/familles/EnregistrementFamilles.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpEnseignantBaseAnnuStat.h"
#include "printing/screens/kinds/EcrImpEnseignantRealiseParSemaine.h"
#include "printing/screens/kinds/EcrImpEnseignantRecapitulatifAnnuel.h"
#include "printing/screens/kinds/EcrImpEquipePedagogique.h"
#include "printing/screens/kinds/EcrImpServiceDiplome.h"
#include "printing/screens/kinds/EcrImpServiceEnseignant.h"
#include "printing/screens/kinds/EcrImpServiceMatiere.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"
#include "tests/data/familles/FamillesEssai.h"

namespace vt::essai {
namespace {

// A run of the screen to a PDF of all its data; the file's name.
QString ExecuterEnPDF(TFicheImpressionListe& f, const QString& fichier) {
  ExecuterFicheEnPDF(f, fichier);
  return fichier;
}

TLigneServiceImprimee Ligne(int32_t niveau, std::map<std::string, std::string> textes) {
  return {niveau, std::move(textes)};
}

// The teachers' services: a sub-family, a teacher, his subject and two
// diplomas, with two family columns of three and one sub-families.
TTableServicesImprimee TableEnseignants() {
  TTableServicesImprimee t;
  t.Debut = "01/09/2026";
  t.Fin = "30/06/2027";
  t.Lignes = {
      Ligne(0, {{"ColFamilleSP", "Enseignement"}, {"ColDureeEnseigneeSP", "30h00"}}),
      Ligne(1, {{"ColFamilleSP", "Enseignement"}, {"ColProfesseurSP", "DUPONT"}, {"ColDureeEnseigneeSP", "30h00"}}),
      Ligne(2, {{"ColMatiereSP", "Mathématiques"}, {"ColDureeEnseigneeSP", "30h00"}}),
      Ligne(3, {{"ColDiplomeSP", "BTS1"}, {"ColDureeEnseigneeSP", "20h00"}, {"Cours/CM", "12h00"}}),
      Ligne(3, {{"ColDiplomeSP", "BTS2"}, {"ColDureeEnseigneeSP", "10h00"}, {"Pratique/TP", "4h00"}}),
  };
  t.Totaux = {{"ColDureeEnseigneeSP", "30h00"}, {"ColDureeTotaleSP", "31h30"}};
  t.Familles = {{1, "Cours", {{11, "CM"}, {12, "TD"}, {13, "Projet"}}}, {2, "Pratique", {{21, "TP"}}}};
  return t;
}

class ImpServices : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    PortServicesImprimes().Table = [](TypeGenreRessource g) {
      return g == TypeGenreRessource::Professeur ? TableEnseignants() : TTableServicesImprimee{};
    };
    PortServicesImprimes().Matieres = [] {
      TTableServicesImprimee t = TableEnseignants();
      t.Lignes = {Ligne(0, {{"ColFamilleSM", "Enseignement"}, {"ColDureeEnseigneeSM", "30h00"}}),
                  Ligne(1, {{"ColMatiereSM", "Mathématiques"}, {"ColDureeEnseigneeSM", "30h00"}}),
                  Ligne(2, {{"ColProfesseurSM", "DUPONT"}, {"ColDureeSurFeriesSM", "2h00"}}),
                  Ligne(3, {{"ColDiplomeSM", "BTS1"}, {"ColDureeTotaleSM", "32h00"}})};
      return t;
    };
  }
  void TearDown() override {
    PortServicesImprimes() = {};
    ImpressionEmplois::TearDown();
  }
  QTemporaryDir dossier_;
};

TEST_F(ImpServices, RefusSansLignes) {
  PortServicesImprimes() = {};
  TFicheimpServiceEnseignant enseignants;
  TFicheimpServiceMatiere matieres;
  EXPECT_FALSE(enseignants.MessageRefus.isEmpty());
  EXPECT_FALSE(matieres.MessageRefus.isEmpty());
}

// Nine variable columns (five totals, four sub-families) make two column
// pages: the rows print once on each, each with its totals line, the
// family's name over its sub-families of the page.
TEST_F(ImpServices, EnseignantsDeuxPagesDeColonnes) {
  const TMiseEnPageServices m = MiseEnPageServicesEnseignants(TableEnseignants(), false);
  ASSERT_EQ(m.Variables.size(), 9u);
  EXPECT_EQ(m.PagesColonnes, 2);
  EXPECT_EQ(m.Fixes.size(), 5u);
  EXPECT_EQ(MiseEnPageServicesEnseignants(TableEnseignants(), true).Fixes.size(), 6u);
  TTableServicesImprimee diplomeDabord = TableEnseignants();
  diplomeDabord.SecondRegroupement = 4;
  EXPECT_EQ(MiseEnPageServicesEnseignants(diplomeDabord, false).Fixes[2].Id, "ColDiplomeSP");

  TFicheimpServiceEnseignant f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  const QString fichier = ExecuterEnPDF(f, dossier_.path() + "/service_enseignants.pdf");
  EXPECT_EQ(f.result(), QDialog::Accepted);
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_EQ(PagesDuPDF(fichier), 2);
  const QString texte = TexteDuPDFImprime(fichier);
  for (const char* attendu : {"01/09/2026", "30/06/2027", "DUPONT", "Mathématiques", "BTS1", "Totaux", "Cours",
                              "Projet", "Pratique", "12h00", "4h00", "31h30"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
  EXPECT_EQ(texte.count(Q(EcrImpServiceEnseignantTotaux)), 2) << texte.toStdString();
  if (const QString pages = vt::essai::CheminCapture("h7/service_enseignants"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
}

// The subjects' print with public holidays counted: their column after the
// working days' under one "placed" heading; no totals line.
TEST_F(ImpServices, MatieresAvecFeries) {
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(true);
  const TMiseEnPageServices m = MiseEnPageServicesMatieres(PortServicesImprimes().Matieres(), true);
  ASSERT_EQ(m.Fixes.size(), 9u);
  EXPECT_EQ(m.Fixes[5].Id, "ColDureeSurFeriesSM");
  TTableServicesImprimee sansMatiere = PortServicesImprimes().Matieres();
  sansMatiere.AvecMatiere = false;
  EXPECT_EQ(MiseEnPageServicesMatieres(sansMatiere, false).Fixes.size(), 7u);

  TFicheimpServiceMatiere f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  const QString fichier = ExecuterEnPDF(f, dossier_.path() + "/service_matieres.pdf");
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(false);
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_EQ(PagesDuPDF(fichier), 1);
  const QString texte = TexteDuPDFImprime(fichier);
  for (const char* attendu : {"Placés", "Mathématiques", "DUPONT", "BTS1", "2h00", "32h00"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
  EXPECT_FALSE(texte.contains(Q(EcrImpServiceEnseignantTotaux)));
  if (const QString pages = vt::essai::CheminCapture("h7/service_matieres"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
}

// The rooms' print: the five label columns share their room; on a detail
// row the teacher and the diploma each have their cell.
TEST_F(ImpServices, SallesCinqLibellesEtDetail) {
  PortServicesImprimes().Table = [](TypeGenreRessource g) {
    TTableServicesImprimee t;
    if (g != TypeGenreRessource::Salle) return t;
    t.Debut = "01/09/2026";
    t.Fin = "30/06/2027";
    t.Lignes = {Ligne(0, {{"ColFamilleSS", "Enseignement"}, {"ColDureeEnseigneeSS", "9h00"}}),
                Ligne(1, {{"ColSalleSS", "Salle B12"}, {"ColDureeEnseigneeSS", "9h00"}}),
                Ligne(2, {{"ColMatiereSS", "Physique"}, {"ColDureeEnseigneeSS", "9h00"}}),
                Ligne(3, {{"ColProfesseurSS", "MARTIN"}, {"ColDiplomeSS", "BTS2"}, {"ColDureeTotaleSS", "9h00"}})};
    return t;
  };
  EXPECT_EQ(MiseEnPageServicesSalles().Fixes.size(), 8u);
  TFicheimpServiceSalle f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  const QString fichier = ExecuterEnPDF(f, dossier_.path() + "/service_salles.pdf");
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_EQ(PagesDuPDF(fichier), 1);
  const QString texte = TexteDuPDFImprime(fichier);
  for (const char* attendu : {"Salle B12", "Physique", "MARTIN", "BTS2", "9h00"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
  // Both detail texts on one line, in their own cells.
  const int martin = texte.indexOf("MARTIN");
  EXPECT_EQ(texte.lastIndexOf('\n', martin), texte.lastIndexOf('\n', texte.indexOf("BTS2")));
  if (const QString pages = vt::essai::CheminCapture("h7/service_salles"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
}

// The diplomas' print: the not placed and total columns and seven rubrics
// make three column pages of four, four and one; the rows print once on
// each, the last completed with empty columns to the width of four.
TEST_F(ImpServices, DiplomesRubriquesQuatreParPage) {
  PortServicesImprimes().Table = [](TypeGenreRessource g) {
    TTableServicesImprimee t;
    if (g != TypeGenreRessource::Classe) return t;
    t.Debut = "01/09/2026";
    t.Fin = "30/06/2027";
    t.Lignes = {Ligne(0, {{"ColFamilleSC", "Enseignement"}, {"ColDureeEnseigneeSC", "6h00"}}),
                Ligne(1, {{"ColDiplomeSC", "BTS1"}, {"ColDureeEnseigneeSC", "6h00"}}),
                Ligne(2, {{"ColMatiereSC", "Chimie"}, {"ColDureeEnseigneeSC", "6h00"}}),
                Ligne(3, {{"ColMatiereSC", "Chimie"}, {"ColProfesseurSC", "PETIT"}, {"Labo/R7", "1h45"}})};
    t.Familles = {{1, "Cours", {{11, "R1"}, {12, "R2"}, {13, "R3"}}}, {2, "Labo", {{21, "R4"}, {22, "R5"}, {23, "R6"}, {24, "R7"}}}};
    return t;
  };
  const TMiseEnPageServices m = MiseEnPageServicesDiplomes(PortServicesImprimes().Table(TypeGenreRessource::Classe), false);
  ASSERT_EQ(m.Variables.size(), 9u);
  EXPECT_EQ(m.PagesColonnes, 3);
  EXPECT_EQ(m.Variables.back().page, 3);
  TFicheimpServiceDiplome f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  const QString fichier = ExecuterEnPDF(f, dossier_.path() + "/service_diplomes.pdf");
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_EQ(PagesDuPDF(fichier), 3);
  const QString texte = TexteDuPDFImprime(fichier);
  for (const char* attendu : {"BTS1", "Chimie", "PETIT", "Labo", "R7", "1h45"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
  EXPECT_EQ(texte.count("Chimie"), 3) << texte.toStdString();
  if (const QString pages = vt::essai::CheminCapture("h7/service_diplomes"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "3", "-l", "3", fichier, pages});
}

// The rubric columns are the print kind's family columns, made from the
// base's families: a family with rubrics gets one, offered but not printed,
// after the last position; once the planner keeps it, its rubrics print in
// name order. The teachers' print follows the display's family genre, and
// withdraws its family columns while the display shows none.
class ImpServicesFamilles : public ImpServices {
 protected:
  void EnregistrerAutresTables() override {
    ImpServices::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  void TearDown() override {
    ChoixColonnesFamilles() = 0;
    DetruireTableColonnes();
    ImpServices::TearDown();
  }
  static std::vector<std::string> Cles(const TMiseEnPageServices& m) {
    std::vector<std::string> v;
    for (const auto& c : m.Variables) v.push_back(c.identifiant);
    return v;
  }
  static void Imprimer(uint8_t sorte, const char* id, bool oui) {
    auto d = RechercherDefinitionColonne(sorte, id);
    ASSERT_TRUE(d);
    d->Indicateurs = uint8_t(oui ? d->Indicateurs | ColonneAffichee : d->Indicateurs & ~ColonneAffichee);
    ASSERT_TRUE(ModifierDefinitionColonne(*d));
  }
};

TEST_F(ImpServicesFamilles, ColonnesDesFamillesDeLaBase) {
  ConstruireTableColonnes(false);
  const uint32_t cours = CreerFamilleDansTable(Table("FAMILLE"), "Cours", TypeGenresFamilles{GF_Matieres});
  for (const char* nom : {"TP", "CM"}) CreerSousFamilleDansTable(Table("SOUSFAMILLE"), cours, nom);
  CreerFamilleDansTable(Table("FAMILLE"), "Vide", TypeGenresFamilles{GF_Matieres});
  TTableServicesImprimee table;
  table.Lignes = {Ligne(0, {{"ColFamilleSC", "Enseignement"}})};
  for (const char* id : {"ColDureeNonPlacesSC", "ColDureeTotaleSC"}) Imprimer(21, id, true);
  uint32_t dernier = 0;
  for (const auto& d : DefinitionsDeLaSorte(21)) dernier = std::max(dernier, d.Rang);
  const std::vector<std::string> durees{"ColDureeNonPlacesSC", "ColDureeTotaleSC"};
  EXPECT_EQ(Cles(MiseEnPageServicesDiplomes(table, false)), durees);
  auto d = RechercherDefinitionColonne(21, "Cours");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Indicateurs, ColonneDisponible | ColonneModifiable | ColonneOptionnelle);
  EXPECT_EQ(d->Rang, dernier + 1);
  EXPECT_EQ(d->Famille, cours);
  EXPECT_EQ(d->LibelleLong.Texte(), "Cours");
  EXPECT_FALSE(RechercherDefinitionColonne(21, "Vide")) << "a family without rubrics has no column";
  Imprimer(21, "Cours", true);
  std::vector<std::string> avecCours = durees;
  avecCours.insert(avecCours.end(), {"Cours/CM", "Cours/TP"});
  EXPECT_EQ(Cles(MiseEnPageServicesDiplomes(table, false)), avecCours);
  Imprimer(21, "ColDureeTotaleSC", false);
  EXPECT_EQ(Cles(MiseEnPageServicesDiplomes(table, false)), (std::vector<std::string>{"ColDureeNonPlacesSC", "Cours/CM", "Cours/TP"}));

  const auto familleEnseignants = [&] {
    std::vector<std::string> v;
    for (const std::string& c : Cles(MiseEnPageServicesEnseignants(table, false)))
      if (c.find('/') != std::string::npos) v.push_back(c);
    return v;
  };
  EXPECT_TRUE(familleEnseignants().empty());
  EXPECT_FALSE(RechercherDefinitionColonne(19, "Cours"));
  ChoixColonnesFamilles() = 1;
  EXPECT_TRUE(familleEnseignants().empty());
  ASSERT_TRUE(RechercherDefinitionColonne(19, "Cours"));
  Imprimer(19, "Cours", true);
  EXPECT_EQ(familleEnseignants(), (std::vector<std::string>{"Cours/CM", "Cours/TP"}));
  ChoixColonnesFamilles() = 0;
  EXPECT_TRUE(familleEnseignants().empty());
  EXPECT_FALSE(RechercherDefinitionColonne(19, "Cours")->Indicateurs & ColonneDisponible);
}

// With the column catalogue, the print's columns are its own kind's
// definitions: the subjects' teacher and diploma columns in the order the
// display shows them, the order saved into the print's definitions; the
// teachers' subject and diploma by the display's order, and a totals column
// the user took off the print left off.
TEST_F(ImpServices, ColonnesDuCatalogueSelonLAffichage) {
  ConstruireTableColonnes(false);
  const auto rang = [](uint8_t sorte, const char* id) { return RechercherDefinitionColonne(sorte, id)->Rang; };
  const auto echanger = [&](uint8_t sorte, const char* a, const char* b) {
    auto da = RechercherDefinitionColonne(sorte, a), db = RechercherDefinitionColonne(sorte, b);
    ASSERT_TRUE(da && db);
    std::swap(da->Rang, db->Rang);
    ASSERT_TRUE(ModifierDefinitionColonne(*da));
    ASSERT_TRUE(ModifierDefinitionColonne(*db));
  };
  const auto ids = [](const TMiseEnPageServices& m) {
    std::vector<std::string> v;
    for (const auto& c : m.Fixes) v.push_back(c.Id);
    return v;
  };
  const std::vector<std::string> professeurDabord{"ColFamilleSM",        "ColMatiereSM",        "ColProfesseurSM",
                                                  "ColDiplomeSM",        "ColDureeEnseigneeSM", "ColDureeNonPlacesSM",
                                                  "ColDureePondereeSM",  "ColDureeTotaleSM"};
  EXPECT_EQ(ids(MiseEnPageServicesMatieres(PortServicesImprimes().Matieres(), false)), professeurDabord);
  echanger(16, "ColProfesseurSM", "ColDiplomeSM");
  std::vector<std::string> diplomeDabord = professeurDabord;
  std::swap(diplomeDabord[2], diplomeDabord[3]);
  EXPECT_EQ(ids(MiseEnPageServicesMatieres(PortServicesImprimes().Matieres(), false)), diplomeDabord);
  EXPECT_LT(rang(17, "ColDiplomeSM"), rang(17, "ColProfesseurSM"));

  echanger(18, "ColMatiereSP", "ColDiplomeSP");
  auto apport = RechercherDefinitionColonne(19, "ColApportSP");
  ASSERT_TRUE(apport);
  apport->Indicateurs = uint8_t(apport->Indicateurs & ~ColonneAffichee);
  ASSERT_TRUE(ModifierDefinitionColonne(*apport));
  const TMiseEnPageServices e = MiseEnPageServicesEnseignants(TableEnseignants(), false);
  EXPECT_EQ(ids(e), (std::vector<std::string>{"ColFamilleSP", "ColProfesseurSP", "ColDiplomeSP", "ColMatiereSP",
                                              "ColDureeEnseigneeSP"}));
  for (const auto& v : e.Variables) EXPECT_NE(v.identifiant, "ColApportSP");
  // The four totals left; the families' columns, new to the print's
  // definitions, wait for the planner to keep them.
  EXPECT_EQ(e.Variables.size(), 4u);
  DetruireTableColonnes();
}

// The subjects' and teachers' service prints choose their columns in the
// "Contenu" tab, without layout editor: the label columns and the placed
// duration stay printed (the holidays' too when they are counted), an
// optional column left out leaves the print, and the placed duration is
// titled for the days it counts.
TEST_F(ImpServices, ColonnesChoisiesDansLeContenu) {
  const auto ids = [](const std::vector<uint32_t>& elements) {
    std::vector<std::string> v;
    for (uint32_t e : elements) {
      TypeDefinitionColonne d;
      if (TInfosColonneImp::Lire(e, d)) v.push_back(d.Identifiant.Texte());
    }
    return v;
  };
  const auto fixes = [](const TMiseEnPageServices& m) {
    std::vector<std::string> v;
    for (const auto& c : m.Fixes) v.push_back(c.Id);
    return v;
  };
  using V = std::vector<std::string>;
  struct Cas {
    bool feries;
    V obligatoires;
  } cas[] = {
      {false, {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM", "ColDureeEnseigneeSM"}},
      {true,
       {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM", "ColDureeEnseigneeSM",
        "ColDureeSurFeriesSM"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.feries ? "holidays counted" : "holidays not counted");
    DetruireTableColonnes();
    ConstruireTableColonnes(false);
    ParametresUtilisateur().DefinirComptabiliserJoursFeries(c.feries);
    TFicheimpServiceMatiere f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.Construire();
    ASSERT_TRUE(f.Panneau()->ContenuAffiche());
    EXPECT_TRUE(f.Panneau()->ListeParametrable()->isHidden()) << "no layout editor";
    TQLSkinTransfert& t = *f.Panneau()->Transfert();
    EXPECT_EQ(ids(t.ElementsDestination()).size(), c.obligatoires.size() + 3) << "and the three other durations";
    t.Aucun();
    EXPECT_EQ(ids(t.ElementsDestination()), c.obligatoires);
    EXPECT_EQ(fixes(MiseEnPageServicesMatieres(PortServicesImprimes().Matieres(), c.feries)), c.obligatoires);
    const auto placee = RechercherDefinitionColonne(17, "ColDureeEnseigneeSM");
    ASSERT_TRUE(placee);
    EXPECT_EQ(placee->LibelleLong.Texte(), c.feries ? SupColonSurOuvresL.Texte() : std::string("Placés"));
  }
  // The teachers' print: the same rules over its own kind.
  DetruireTableColonnes();
  ConstruireTableColonnes(false);
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(true);
  TFicheimpServiceEnseignant f;
  f.Construire();
  ASSERT_TRUE(f.Panneau()->ContenuAffiche());
  f.Panneau()->Transfert()->Aucun();
  EXPECT_EQ(ids(f.Panneau()->Transfert()->ElementsDestination()),
            (V{"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP", "ColDureeEnseigneeSP",
               "ColDureeSurFeriesSP"}));
  EXPECT_EQ(RechercherDefinitionColonne(19, "ColDureeEnseigneeSP")->LibelleCourt.Texte(), SupColonSurOuvresC.Texte());
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(false);
  // The rooms' print: its five label columns kept, the durations chosen.
  DetruireTableColonnes();
  ConstruireTableColonnes(false);
  PortServicesImprimes().Table = [](TypeGenreRessource) {
    TTableServicesImprimee t;
    t.Lignes = {Ligne(0, {{"ColFamilleSS", "Enseignement"}, {"ColDureeEnseigneeSS", "9h00"}})};
    return t;
  };
  const V libelles{"ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"};
  TFicheimpServiceSalle salles;
  ASSERT_TRUE(salles.MessageRefus.isEmpty());
  salles.Construire();
  ASSERT_TRUE(salles.Panneau()->ContenuAffiche());
  EXPECT_EQ(ids(salles.Panneau()->Transfert()->ElementsDestination()).size(), 8u);
  salles.Panneau()->Transfert()->Aucun();
  EXPECT_EQ(ids(salles.Panneau()->Transfert()->ElementsDestination()), libelles);
  EXPECT_EQ(fixes(MiseEnPageServicesSalles()), libelles);
  // The diplomas' print: the not-placed and total columns left out are
  // not printed; the component's column is never offered.
  DetruireTableColonnes();
  ConstruireTableColonnes(false);
  PortServicesImprimes().Table = [](TypeGenreRessource) {
    TTableServicesImprimee t;
    t.Lignes = {Ligne(0, {{"ColFamilleSC", "Enseignement"}, {"ColDureeEnseigneeSC", "9h00"}})};
    return t;
  };
  TFicheimpServiceDiplome diplomes;
  ASSERT_TRUE(diplomes.MessageRefus.isEmpty());
  diplomes.Construire();
  ASSERT_TRUE(diplomes.Panneau()->ContenuAffiche());
  TQLSkinTransfert& t = *diplomes.Panneau()->Transfert();
  V offertes = ids(t.ElementsDestination());
  for (const auto& i : ids(t.ElementsOrigine())) offertes.push_back(i);
  EXPECT_EQ(std::count(offertes.begin(), offertes.end(), "ColComposanteSC"), 0);
  t.Aucun();
  EXPECT_EQ(ids(t.ElementsDestination()),
            (V{"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC", "ColDureeEnseigneeSC"}));
  const TMiseEnPageServices m = MiseEnPageServicesDiplomes(PortServicesImprimes().Table(TypeGenreRessource::Classe), false);
  for (const auto& v : m.Variables)
    EXPECT_TRUE(v.identifiant != "ColDureeNonPlacesSC" && v.identifiant != "ColDureeTotaleSC") << v.identifiant;
  DetruireTableColonnes();
}

// ---- The centre's tables of teachers ----

class ImpTablesCFA : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
    // Civility, name, first name, then two figures; the recap's own
    // columns from the seventh.
    auto& ports = PortsTableProfesseursCFA();
    ports.Colonnes = [](TTableCFA t, bool droit, uint32_t) {
      std::vector<uint8_t> c = {3, 5};
      if (t == TTableCFA::BaseStatutaire) c.insert(c.begin(), 1);
      if (droit) c.insert(c.end(), {48, 11, 14, 15});
      if (t == TTableCFA::Recapitulatif) c.insert(c.end(), {18, 25});
      return c;
    };
    ports.Titre = [](uint8_t n) { return "Titre" + std::to_string(n); };
    ports.SurDeuxLignes = [](TTableCFA, int32_t position) { return position <= 1; };
    ports.Groupe = [](TTableCFA, int32_t position, int32_t nombre, bool) {
      return position >= 2 ? TGroupeTableCFA{2, nombre - 1, "Base annuelle"} : TGroupeTableCFA{};
    };
    ports.Cellule = [](uint8_t n, bool) { return TCelluleTableCFA{"v" + std::to_string(n), n == 25, false}; };
    PortsColonnesProduit().NomAffichageCourant = [this] { return affichage_; };
  }
  void TearDown() override {
    PortsTableProfesseursCFA() = {};
    PortsColonnesProduit().NomAffichageCourant = {};
    PortsImpression().EntreesListe = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
  std::string affichage_ = "CFABASESTATUTAIRE";
  QTemporaryDir dossier_;
};

TEST_F(ImpTablesCFA, RecapitulatifSeulementDepuisSonAffichage) {
  const std::vector<uint8_t> colonnes = ColonnesTableCFA(TTableCFA::Recapitulatif);
  TLigneTableCFA l;
  ASSERT_TRUE(LigneTableCFA(TTableCFA::Recapitulatif, profs[1], colonnes, l));
  ASSERT_EQ(l.Cellules.size(), colonnes.size());
  EXPECT_EQ(l.Cellules[0].Texte, "MARTIN");
  EXPECT_TRUE(l.Cellules[0].Gauche);
  EXPECT_EQ(l.Cellules[2].Texte, "v48");  // base and quotas from any display
  EXPECT_EQ(l.Cellules[6].Texte, "");     // no recap value
  affichage_ = "CFARECAPANNUEL";
  ASSERT_TRUE(LigneTableCFA(TTableCFA::Recapitulatif, profs[1], colonnes, l));
  EXPECT_EQ(l.Cellules[6].Texte, "v18");
  EXPECT_TRUE(l.Cellules[7].Rouge);
  EXPECT_FALSE(LigneTableCFA(TTableCFA::Recapitulatif, maths, colonnes, l));  // not a teacher
}

TEST_F(ImpTablesCFA, BaseStatutaireEnPDF) {
  TFicheImpEnseignantBaseAnnuStat f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  const QString fichier = ExecuterEnPDF(f, dossier_.path() + "/base.pdf");
  EXPECT_EQ(f.result(), QDialog::Accepted);
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_EQ(PagesDuPDF(fichier), 1);
  const QString texte = TexteDuPDFImprime(fichier);
  for (const char* attendu : {"DUPONT", "MARTIN", "PETIT", "Base annuelle", "Titre48", "v15"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
  if (const QString pages = vt::essai::CheminCapture("h7/base_statutaire"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", fichier, pages});
}

class ImpTablesCFAVide : public BaseImpressions {};
TEST_F(ImpTablesCFAVide, SansEnseignantAucuneFiche) {
  TFicheImpEnseignantRecapitulatifAnnuel f;
  EXPECT_FALSE(f.MessageRefus.isEmpty());
}

// ---- The weekly follow-up ----

class ImpSuiviHebdomadaire : public ImpTablesCFA {
 protected:
  void SetUp() override {
    ImpTablesCFA::SetUp();
    auto& ports = PortsSuiviHebdomadaireImprime();
    ports.Ouvert = [this] { return ouvert_; };
    ports.ColonnesT2 = [] { return impcfa::TColonnesT2{true, false, true, false}; };
    ports.Cumuls = [] { return std::array<bool, 3>{true, true, true}; };
    ports.SemainesSelectionnees = [] { return std::vector<int32_t>{5, 6}; };
    ports.Calculer = [] { return true; };
    ports.Cellule = [](int32_t c, int32_t s) {
      return TCelluleSuiviImprimee{c == 3 ? std::to_string(s) + "h00" : std::string(), c == 3 && s == 7};
    };
    ports.CelluleCumul = [](int32_t c, const TypeDomaineHebdomadaire& d) {
      return TCelluleSuiviImprimee{c == 3 ? std::to_string(NombreSemainesDomaine(d)) + "s" : std::string()};
    };
    ports.SemainesRealisees = [] { return TypeDomaineHebdomadaire::Plage(1, 10); };
  }
  void TearDown() override {
    PortsSuiviHebdomadaireImprime() = {};
    ImpTablesCFA::TearDown();
  }
  bool ouvert_ = true;
};

TEST_F(ImpSuiviHebdomadaire, LignesDUnEnseignant) {
  std::vector<int32_t> annee;
  for (int32_t s = 1; s <= 52; ++s) annee.push_back(s);
  const auto lignes = LignesSuiviImprimees(profs[0], annee, false, 40);
  ASSERT_EQ(lignes.size(), 80u);  // 52 weeks and 3 cumulative lines, to the end of the page
  EXPECT_EQ(lignes[6].Cellules[3].Texte, "7h00");
  EXPECT_TRUE(lignes[6].Cellules[3].Rouge);
  EXPECT_TRUE(lignes[0].AvecMois);
  EXPECT_FALSE(lignes[0].Cellules[14].Texte.empty());
  // The weeks of one month know the lines of it before and after them.
  int32_t dansLeMois = 1;
  for (size_t i = 1; i < 52 && lignes[i].Mois == lignes[0].Mois; ++i) ++dansLeMois;
  EXPECT_EQ(lignes[0].Place.apres, dansLeMois - 1);
  EXPECT_EQ(lignes[52].Genre, TLigneSuiviImprimee::Cumul);
  EXPECT_EQ(lignes[52].Cellules[3].Texte, "10s");  // done weeks
  EXPECT_EQ(lignes[53].Cellules[3].Texte, "2s");   // selection
  EXPECT_EQ(lignes[54].Cellules[3].Texte, "52s");  // the year
  EXPECT_EQ(lignes[55].Genre, TLigneSuiviImprimee::Vide);

  // Limited to the selected weeks: no months, only the selection's cumul.
  const auto selection = LignesSuiviImprimees(profs[0], {5, 6}, true, 40);
  ASSERT_GE(selection.size(), 3u);
  EXPECT_FALSE(selection[0].AvecMois);
  EXPECT_EQ(selection[2].Genre, TLigneSuiviImprimee::Cumul);
  EXPECT_EQ(selection[3].Genre, TLigneSuiviImprimee::Vide);
  EXPECT_TRUE(LignesSuiviImprimees(maths, annee, false, 40).empty());  // not a teacher
  ouvert_ = false;
  EXPECT_TRUE(LignesSuiviImprimees(profs[0], annee, false, 40).empty());  // the display closed
}

TEST_F(ImpSuiviHebdomadaire, UnDocumentParEnseignantEnPDF) {
  TFicheImpEnseignantRealiseParSemaine f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  const QString fichier = ExecuterEnPDF(f, dossier_.path() + "/suivi.pdf");
  EXPECT_EQ(f.result(), QDialog::Accepted);
  ASSERT_NE(f.CaseLignesSelectionnees(), nullptr);
  EXPECT_TRUE(f.CaseLignesSelectionnees()->isEnabled());
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(PDFValide(fichier));
  EXPECT_GE(PagesDuPDF(fichier), 3);
  const QString texte = TexteDuPDFImprime(fichier);
  for (const char* attendu : {"DUPONT", "MARTIN", "PETIT", "Suivi par semaine", "T2 conv.", "52s", "HC/m"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.left(2000).toStdString();
  if (const QString pages = vt::essai::CheminCapture("h7/suivi"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
}

// The teaching team's header is cut at the output's resolution: each line
// fits the width as the formatter measures it there, nothing is lost.
TEST(EnteteEquipe, CoupeeParLeFormateur) {
  const TPoliceImpression police{10, 5, "Arial"};
  const QString texte = QStringLiteral("BTS1 Commerce international, BTS2 Commerce international, "
                                       "Licence professionnelle logistique, Master management");
  for (const int32_t dpi : {96, 300, 600}) {
    SCOPED_TRACE(dpi);
    const QStringList lignes = CouperEnteteEquipe(texte, police, 60, dpi);
    ASSERT_GE(lignes.size(), 2);
    EXPECT_EQ(lignes.join(' ').simplified(), texte.simplified());
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    QPainter p(&image);
    TFormateurColonne f(p);
    f.Initialiser(1, police, 60);
    for (const QString& l : lignes) EXPECT_LE(double(f.LargeurTexteMm(l, 1)), 60.5) << l.toStdString();
  }
}

}  // namespace
}  // namespace vt::essai
