// A separator typed in "Autre" that is no US-ASCII character ("§", the last
// byte of "ç" once the file is read as UTF-8): the import screen of the
// Fichier menu splits a Windows-1252 file at that character alone, its
// accented letters kept whole, and the export screen writes it as the one
// Windows-1252 byte between the fields.
#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/export/FicheExport.h"
#include "exchange/files/FichierImportExport.h"
#include "exchange/import/FicheImport.h"
#include "exchange/import/rules/LignesImport.h"
#include "tests/app/ImportALaSourisEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/exchange/export/ClicListeChamps.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/Cp1252.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt::essai {
namespace {

class SeparateurImportExport : public ListeProfesseurs {};

TEST_F(SeparateurImportExport, UnSeparateurAccentueGardeLesLettresAccentuees) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "matieres.txt";
  // Windows-1252: "ç" is E7, "§" A7.
  std::ofstream(fichier, std::ios::binary) << "MAC\xA7Ma\xE7onnerie\r\nFAC\xA7" "Fa\xE7" "ades\r\n";
  TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* d = qobject_cast<QFileDialog*>(w);
                          ASSERT_NE(d, nullptr);
                          QTest::keyClick(d, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                          QPointer<TFicheImport> f = qobject_cast<TFicheImport*>(w);
                          ASSERT_NE(f, nullptr);
                          // The screen stays open after the import (its box ticked again
                          // after, for the next sessions), then is left with Escape: its
                          // format, changed, is not what is tried here.
                          auto* fermer = f->findChild<QCheckBox*>("CheckBoxFermerImport");
                          ASSERT_TRUE(fermer->isChecked());
                          QTest::mouseClick(fermer, Qt::LeftButton, {}, QPoint(5, fermer->height() / 2));
                          ChoisirDonnee(*f, DIE_Matieres);
                          TaperAutre(*f, QString::fromUtf8("\u00A7"));
                          CliquerAuMilieu(f->findChild<QPushButton*>("BtnImporter"));
                          QApplication::processEvents();
                          ASSERT_TRUE(f && f->isVisible());
                          QTest::mouseClick(fermer, Qt::LeftButton, {}, QPoint(5, fermer->height() / 2));
                          QTest::keyClick(f, Qt::Key_Escape);
                        }});
  Choisir(ecran_, "CmdImportASCII");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  std::string tout;
  for (const std::string& m : messages) tout += m + "\n";
  EXPECT_NE(tout.find(" - 2 mati\u00E8res ont \u00E9t\u00E9 cr\u00E9\u00E9es"), std::string::npos) << tout;
  for (const char* libelle : {"Ma\u00E7onnerie", "Fa\u00E7" "ades"})
    EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle(libelle)) << libelle << "\n" << tout;
  EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle("Ma\xC3")) << tout;
  ecran_->close();
}

// Letters the base cannot keep (outside Windows-1252) in an imported file:
// each is replaced by its letter without accent, and the report names the
// line, the field and the letter, where they became "?" without a word.
TEST_F(SeparateurImportExport, LettresQueLaBaseNePeutGarderRemplaceesEtDites) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "matieres.txt";
  std::ofstream(fichier, std::ios::binary) << "FAC;Fa\u00E7ades\r\nLOD;\u0141\u00F3d\u017A\r\n";
  ImporterDepuisLeMenu(fichier, DIE_Matieres, ";", [&] { Choisir(ecran_, "CmdImportASCII"); });
  std::string tout;
  for (const std::string& m : messages) tout += m + "\n";
  EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle("L\u00F3dz")) << tout;
  EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle("Fa\u00E7ades")) << tout;
  EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle("?\u00F3d?")) << tout;
  for (const char* dit : {" 2, ", "\u00AB \u0141\u00F3d\u017A \u00BB",
                          "\u00AB \u0141 \u00BB (U+0141), que la base ne peut garder, est remplac\u00E9 par \u00AB L \u00BB",
                          "\u00AB \u017A \u00BB (U+017A), que la base ne peut garder, est remplac\u00E9 par \u00AB z \u00BB"})
    EXPECT_NE(tout.find(dit), std::string::npos) << dit << "\n" << tout;
  ecran_->close();
}

TEST_F(SeparateurImportExport, UnSeparateurAccentueSEcritEnUnOctet) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExport*>(w);
    ASSERT_NE(f, nullptr);
    if (f->findChild<QCheckBox*>("CheckBoxFermerExport")->isChecked())
      QTest::keyClick(f->findChild<QCheckBox*>("CheckBoxFermerExport"), Qt::Key_Space);
    // The file dialogue answered with the name the planner types.
    f->DemanderFichierExport = [&](const std::string&) { return dossier / "enseignants"; };
    QTest::keyClick(f->findChild<QAbstractButton*>("BtnAucun"), Qt::Key_Space);
    for (const char* nom : {"ColProfCode", "ColProfNom"}) {
      auto* l = f->findChild<TListeChamps*>("ListChampsDisponibles");
      const std::string libelle = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs)->ChercherChampParNom(nom)->Libelle;
      EXPECT_TRUE(CliquerChamp(l, QString::fromStdString(libelle))) << libelle;
      QTest::keyClick(f->findChild<QAbstractButton*>("BtnAjouterChamps"), Qt::Key_Space);
    }
    QTest::keyClick(f->findChild<QAbstractButton*>("RBExportTexteAvecSeparateur"), Qt::Key_Space);
    auto* entete = f->findChild<QCheckBox*>("CBChampsPremiereLigne");
    if (entete->isChecked()) QTest::keyClick(entete, Qt::Key_Space);
    TaperAutre(*f, QString::fromUtf8("\u00A7"));
    // The export ends on its message, answered before the screen is closed.
    QTest::keyClick(f->findChild<QAbstractButton*>("BtnExporter"), Qt::Key_Space);
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    QTest::keyClick(f->findChild<QAbstractButton*>("ButtonFermer"), Qt::Key_Space);
  }});
  Choisir(ecran_, "CmdExportASCII");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  Attendre();
  std::ifstream lu(dossier / "enseignants.TXT", std::ios::binary);
  std::stringstream octets;
  octets << lu.rdbuf();
  const std::string texte = octets.str();
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_GT(professeurs.size(), 0u);
  ASSERT_TRUE(XiLire(XiRessource, professeurs[0]));
  // Each line its code, the one byte, its name.
  const std::string premiere = Utf8VersCp1252(XiRessource->code.Texte() + "\u00A7" + XiRessource->nom.Texte());
  const size_t p = texte.find(premiere);
  ASSERT_NE(p, std::string::npos) << texte;
  EXPECT_TRUE(p + premiere.size() < texte.size() && (texte[p + premiere.size()] == '\r' || texte[p + premiere.size()] == '\n'))
      << texte;
  EXPECT_EQ(size_t(std::count(texte.begin(), texte.end(), '\xA7')), professeurs.size()) << texte;
  ecran_->close();
}

// A teacher whose name holds both separators and quotes, exported with the
// screen's default teacher columns: each row, read back by the program's
// reader and by python's csv, has the heading's number of fields, the name
// whole in its own.
TEST_F(SeparateurImportExport, UnNomAvecSeparateursEtGuillemetsResteEntier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_GT(professeurs.size(), 1u);
  const std::string nom = "Dupont;Durand, dit \"le Grand\"";
  ASSERT_TRUE(ModifierNomRessource(professeurs[0], nom));
  CatalogueParDefaut();
  for (const char* separateur : {";", ","}) {
    const std::string fichier = dossier / (std::string("enseignants") + (*separateur == ';' ? "1" : "2"));
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheExport*>(w);
      ASSERT_NE(f, nullptr);
      if (f->findChild<QCheckBox*>("CheckBoxFermerExport")->isChecked())
        QTest::keyClick(f->findChild<QCheckBox*>("CheckBoxFermerExport"), Qt::Key_Space);
      f->DemanderFichierExport = [&](const std::string&) { return fichier; };
      QTest::keyClick(f->findChild<QAbstractButton*>("RBExportTexteAvecSeparateur"), Qt::Key_Space);
      auto* entete = f->findChild<QCheckBox*>("CBChampsPremiereLigne");
      if (!entete->isChecked()) QTest::keyClick(entete, Qt::Key_Space);
      TaperAutre(*f, QString::fromUtf8(separateur));
      QTest::keyClick(f->findChild<QAbstractButton*>("BtnExporter"), Qt::Key_Space);
      VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
      QTest::keyClick(f->findChild<QAbstractButton*>("ButtonFermer"), Qt::Key_Space);
    }});
    Choisir(ecran_, "CmdExportASCII");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
    Attendre();
    // The program's reader, a row whose number of fields differs from the
    // heading's stopping it.
    TKvdFichierImport lecteur;
    lecteur.ModifierSeparateur(separateur);
    lecteur.ModifierNomFichier(fichier + ".TXT");
    std::vector<std::vector<std::string>> lignes;
    std::vector<std::string> entete;
    lecteur.SurDebutImport = [&](TKvdFichierImportExport&, const std::string&) {};
    lecteur.SurColonneNonDefinie = [&](TKvdFichierImportExport&, int32_t, bool&, std::string& texte) {
      if (lignes.empty()) entete.push_back(texte);
      else lignes.back().push_back(texte);
    };
    lecteur.SurDebutDeLigne = [&](TKvdFichierImportExport&, const std::string&) {
      if (!entete.empty()) lignes.emplace_back();
    };
    lecteur.Importer(0);
    ASSERT_EQ(lecteur.Statut, SF_Succes) << separateur;
    ASSERT_GT(entete.size(), 2u) << separateur;
    ASSERT_EQ(lignes.size(), professeurs.size()) << separateur;
    bool trouve = false;
    for (const auto& l : lignes) {
      EXPECT_EQ(l.size(), entete.size()) << separateur;
      trouve = trouve || std::find(l.begin(), l.end(), nom) != l.end();
    }
    EXPECT_TRUE(trouve) << separateur;
    const std::string script =
        "import csv\n"
        "with open('" + fichier + ".TXT', encoding='cp1252', newline='') as f:\n"
        "    lignes = list(csv.reader(f, delimiter='" + separateur + "'))\n"
        "print(len(lignes), sorted(set(len(l) for l in lignes)) == [len(lignes[0])],\n"
        "      any('Dupont;Durand, dit \"le Grand\"' in l for l in lignes))\n";
    EXPECT_EQ(Python(script, dossier), std::to_string(professeurs.size() + 1) + " True True\n") << separateur;
  }
  CatalogueParDefaut();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
