// The settings windows of the automatic Verdane and SQL exports, and the
// manual export to Verdane: what a loaded record shows, what the buttons
// hand back, and the command that runs the export through its port.

#include "exchange/windows/FenetresExportsAutomatiques.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "exchange/dbase/rules/PortsVerdane.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/ExportManuelVerdane.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "domain/ParametresTaches.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/exchange/ServeurMariaDB.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/SaisieDossier.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

// The boxes shown, recorded instead.
struct Messages {
  std::vector<std::string> textes;
  TBoiteDeDialogue precedente;
  Messages() {
    precedente = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                 int32_t, TObject*, uint32_t, uint8_t) {
      textes.push_back(texte);
      return BD_ReponseOK;
    });
  }
  ~Messages() { InstallerBoiteDeDialogue(precedente); }
};

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
// Shown and laid out, so that its buttons take clicks.
void Montrer(QWidget& w) {
  w.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// A loaded record against the controls, then the record Valider hands back.
TEST(FenetreExportAutoVerdane, ChargementEtValidation) {
  essai::DossierTemporaire d;
  const std::string dossier = d.chemin + "/";
  struct Cas {
    const char* nom;
    bool existe, actif;
    TypeFrequenceImportExport frequence;
    TypeGestionGroupeExportVersVerdane groupes;
    bool fermeture, enregistrement, supprimer;  // the radios shown checked
    bool ferme;                                 // Valider closes the window
    TypeFrequenceImportExport rendue;           // the trigger handed back
  } cas[] = {
      {"on saving, groups deleted", true, true, FE_Enregistrement, GGEP_Suppression, false, true, true, true,
       FE_Enregistrement},
      {"off, hidden trigger: on closing shown", true, false, FE_HeureFixe, GGEP_ConservationDansListeGroupe, true,
       false, false, true, FE_Fermeture},
      {"on, hidden trigger kept", true, true, FE_IntervalleRegulier, GGEP_ConservationDansListeGroupe, false, false,
       false, true, FE_IntervalleRegulier},
      {"off, folder gone: closed unchanged", false, false, FE_Enregistrement, GGEP_Suppression, false, true, true,
       true, FE_Enregistrement},
      {"on, folder gone: stays open", false, true, FE_Enregistrement, GGEP_Suppression, false, true, true, false,
       FE_Enregistrement},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Messages messages;
    TParametresExportAutoVerdane p;
    p.Repertoire = c.existe ? dossier : dossier + "absent/";
    p.Actif = c.actif;
    p.Frequence = c.frequence;
    p.Heure = 0.75;
    p.Intervalle = 4;
    p.GestionGroupe = c.groupes;
    TFicheExportationAutoVerdane f;
    f.ChargerParametresExportVerdane(p);
    Montrer(f);
    EXPECT_EQ(f.EditChemin1Etab->text().toStdString(), c.existe ? dossier : DossierBaseOuverte());
    EXPECT_EQ(f.Declenchement->RadioFermeture->isChecked(), c.fermeture);
    EXPECT_EQ(f.Declenchement->RadioSave->isChecked(), c.enregistrement);
    EXPECT_EQ(f.RadioSupprimer->isChecked(), c.supprimer);
    EXPECT_EQ(f.RadioConserver->isEnabled(), c.actif);
    EXPECT_FALSE(f.Declenchement->RadioHeureFixe->isVisible());
    if (!c.existe) f.EditChemin1Etab->setText(QString::fromStdString(p.Repertoire));
    Cliquer(f.BtnValider);
    EXPECT_EQ(f.result() == QDialog::Accepted, c.ferme);
    EXPECT_EQ(f.Parametres().Frequence, c.rendue);
    EXPECT_EQ(messages.textes.size(), c.existe || !c.actif ? 0u : 1u);
    if (c.existe) {
      EXPECT_EQ(f.Parametres().Heure, 0.75) << "the hour read back from its hidden field";
      EXPECT_EQ(f.Parametres().GestionGroupe, c.groupes);
    } else {
      EXPECT_EQ(f.Parametres().Repertoire, p.Repertoire) << "the record as loaded";
    }
  }

  // Keeping the groups; Annuler hands back the record as loaded.
  TParametresExportAutoVerdane p;
  p.Repertoire = dossier;
  p.Actif = true;
  p.GestionGroupe = GGEP_Suppression;
  TFicheExportationAutoVerdane f;
  f.ChargerParametresExportVerdane(p);
  Montrer(f);
  Cliquer(f.RadioConserver);
  Cliquer(f.BtnFermer);
  EXPECT_EQ(f.Parametres().GestionGroupe, GGEP_Suppression);
  TFicheExportationAutoVerdane g;
  g.ChargerParametresExportVerdane(p);
  Montrer(g);
  Cliquer(g.RadioConserver);
  Cliquer(g.BtnValider);
  EXPECT_EQ(g.Parametres().GestionGroupe, GGEP_ConservationDansListeGroupe);
}

TEST(FenetreExportAutoSQL, ChargementEtValidation) {
  essai::DossierTemporaire d;
  const std::string dossier = d.chemin + "/";
  struct Cas {
    TypeFormatSpecifiqueSQL format;
    int item;
    TypeFormatSpecifiqueSQL rendu;
  } cas[] = {{FSSQL_Aucun, 0, FSSQL_MySQL}, {FSSQL_MySQL, 0, FSSQL_MySQL}, {FSSQL_Oracle, 1, FSSQL_Oracle}};
  for (const Cas& c : cas) {
    TParametresExportAutoSQL p;
    p.Repertoire = dossier;
    p.NomFichier = "base.sql";
    p.Actif = true;
    p.Frequence = FE_Enregistrement;
    p.Format = c.format;
    TFicheExportAutoSQL f;
    f.ChargerParametresExportSQL(p);
    Montrer(f);
    EXPECT_EQ(f.EditChemin1Etab->text().toStdString(), dossier + "base.sql");
    EXPECT_EQ(f.CBFormat->currentIndex(), c.item);
    EXPECT_TRUE(f.CBFormat->isEnabled());
    Cliquer(f.BtnValider);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Parametres().Format, c.rendu);
    EXPECT_EQ(f.Parametres().Repertoire, dossier);
    EXPECT_EQ(f.Parametres().NomFichier, "base.sql");
    EXPECT_TRUE(f.Parametres().Actif);
    EXPECT_EQ(f.Parametres().Frequence, FE_Enregistrement);
  }

  // A folder that does not exist, while the export is on: said, kept open.
  Messages messages;
  TParametresExportAutoSQL p;
  p.Repertoire = dossier;
  p.NomFichier = "base.sql";
  TFicheExportAutoSQL f;
  f.ChargerParametresExportSQL(p);
  Montrer(f);
  Cliquer(f.Declenchement->CheckBoxActiver);
  EXPECT_TRUE(f.CBFormat->isEnabled());
  f.EditChemin1Etab->setText(QString::fromStdString(dossier + "absent/base.sql"));
  Cliquer(f.BtnValider);
  EXPECT_NE(f.result(), QDialog::Accepted);
  ASSERT_EQ(messages.textes.size(), 1u);
  EXPECT_NE(messages.textes[0].find(dossier + "absent/base.sql"), std::string::npos);
  EXPECT_EQ(f.Parametres().NomFichier, "base.sql");
}

// The SQL window set from the menu's command to write a MySQL script at
// each save: the record reaches the base, the jobs a save runs write the
// script, and a MariaDB of the test's own loads it, every row of it.
class ExportAutoSQLALaSauvegarde : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { essai::PreparerProgramme(); }
  void SetUp() override { CreerBaseVideDeTests(); }
};

TEST_F(ExportAutoSQLALaSauvegarde, ScriptChargeParMariaDB) {
  if (!essai::TServeurMariaDB::Installe())
    GTEST_SKIP() << "mariadbd or mariadb-install-db missing (tools/setup installs them): the MySQL script is not loaded";
  uint32_t n = 0;
  Exiger(ServiceMatiere()->Creer("MAT", "MATHÉMATIQUES", n));
  Exiger(ServiceProfesseur()->Creer("DUP", "D'ARTAGNAN", "Jean", n));
  Exiger(ServiceClasse()->Creer("A", "CLASSE A", 20, n));
  essai::DossierTemporaire d;
  const std::string script = d / "base.sql";
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportAutoSQL*>(w);
    ASSERT_NE(f, nullptr);
    f->EditChemin1Etab->setText(QString::fromStdString(script));
    Cliquer(f->Declenchement->CheckBoxActiver);
    Cliquer(f->Declenchement->RadioSave);
    f->CBFormat->setCurrentIndex(0);
    Cliquer(f->BtnValider);
  }});
  CommandeExportAutoSQL(nullptr);
  EXPECT_TRUE(repondeur.Fini());
  const TParametresExportAutoSQL stocke = ParametresTachesDe(BaseCourante())->ExportSQL();
  EXPECT_TRUE(stocke.Actif);
  EXPECT_EQ(stocke.Frequence, FE_Enregistrement);
  EXPECT_EQ(stocke.Format, FSSQL_MySQL);

  ExecuterEchangesAutomatiques(MomentEchangeFermeture);
  EXPECT_FALSE(std::filesystem::exists(script)) << "set to the save, a close writes nothing";
  ExecuterEchangesAutomatiques(MomentEchangeEnregistrement);
  ASSERT_TRUE(std::filesystem::exists(script));
  const std::map<std::string, int> insertions = essai::InsertionsSQL(essai::LireFichier(script));
  EXPECT_FALSE(insertions.empty());

  essai::TServeurMariaDB serveur;
  ASSERT_TRUE(serveur.Demarrer()) << serveur.Journal();
  const std::string client = serveur.Client();
  essai::Commande(client + "-e 'CREATE DATABASE essai'");
  EXPECT_EQ(essai::Commande(client + "essai < " + script), "");
  for (const auto& [table, nombre] : insertions)
    EXPECT_EQ(essai::Commande(client + "-N essai -e 'SELECT COUNT(*) FROM " + table + "'"),
              std::to_string(nombre) + "\n")
        << table;
  EXPECT_EQ(essai::Commande(client + "-N essai -e \"SELECT COUNT(*) FROM VLT_RESSOURCE WHERE NOM = 'D''ARTAGNAN'\""),
            "1\n")
      << "a quote inside a name is kept";
}

// The folder vanishes between the window's check and the settings service's
// (a share gone meanwhile): the planner is told at once that his settings
// were not kept, and why; the base keeps the ones it had.
TEST_F(ExportAutoSQLALaSauvegarde, UnReglageRefuseEstDitAussitotAvecSaRaison) {
  essai::DossierTemporaire d;
  const std::string partage = d / "partage";
  std::filesystem::create_directory(partage);
  Messages messages;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportAutoSQL*>(w);
    ASSERT_NE(f, nullptr);
    f->EditChemin1Etab->setText(QString::fromStdString(partage + "/base.sql"));
    Cliquer(f->Declenchement->CheckBoxActiver);
    Cliquer(f->Declenchement->RadioSave);
    Cliquer(f->BtnValider);
    std::filesystem::remove_all(partage);
  }});
  CommandeExportAutoSQL(nullptr);
  EXPECT_TRUE(repondeur.Fini());
  ASSERT_EQ(messages.textes.size(), 1u);
  EXPECT_EQ(messages.textes[0].rfind("Les réglages n'ont pas été enregistrés : ", 0), 0u) << messages.textes[0];
  EXPECT_NE(messages.textes[0].find(partage), std::string::npos) << messages.textes[0];
  EXPECT_FALSE(ParametresTachesDe(BaseCourante())->ExportSQL().Actif);
}

TEST(HeureDeclenchement, TexteEtRetour) {
  EXPECT_EQ(TexteHeure(0.75).toStdString(), "18:00");
  EXPECT_EQ(TexteHeure(45000.5 + 1.0 / 1440).toStdString(), "12:01");
  EXPECT_DOUBLE_EQ(HeureDepuisTexte("18:00"), 0.75);
  EXPECT_EQ(HeureDepuisTexte("25:00"), 0.0);
  EXPECT_EQ(HeureDepuisTexte(""), 0.0);
}

class ExportManuelVerdane : public ::testing::Test {
 protected:
  void SetUp() override {
    TTempsVT::InstallerContexte(nullptr, EncoderDate(2026, 9, 1), EncoderDate(2027, 7, 31), 0);
    PortsVerdane() = {};
  }
  void TearDown() override {
    PortsVerdane() = {};
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  }
};

// A date outside the calendar becomes its first date; the options go to
// the print definition's set on Exporter only, and come back from it.
TEST_F(ExportManuelVerdane, DateDossierEtOptions) {
  const essai::DossierTemporaire dossier;
  const std::string verdane = (dossier / "verdane") + "/";
  std::filesystem::create_directory(verdane);
  TFicheExportManuelVerdane f;
  f.DefinirDate(EncoderDate(2030, 1, 1));
  EXPECT_EQ(f.Date(), EncoderDate(2026, 9, 1));
  f.DefinirDate(EncoderDate(2026, 10, 5));
  EXPECT_EQ(f.SaisieDateDuJour->date(), QDate(2026, 10, 5));
  const QString message = f.LabelMessage->text();
  EXPECT_EQ(message.count("\r\n"), 3) << "three lines of counts, each ended";
  EXPECT_TRUE(message.startsWith("       ")) << "each after seven blanks";

  TProprietes options;
  f.Proprietes = &options;
  f.DefinirRepertoire(verdane);
  Montrer(f);
  Cliquer(f.BtnAnnule);
  EXPECT_FALSE(options.Existe("OptionsExportManuelVerdane")) << "cancelled: nothing kept";

  TFicheExportManuelVerdane g;
  g.Proprietes = &options;
  g.DefinirRepertoire(verdane);
  g.DefinirDate(EncoderDate(2026, 10, 5));
  Montrer(g);
  Cliquer(g.BtnValider);
  EXPECT_EQ(g.result(), QDialog::Accepted);
  EXPECT_EQ(options.LireString("OptionsExportManuelVerdane.Repertoire", ""), verdane);

  TFicheExportManuelVerdane h;
  h.Proprietes = &options;
  Montrer(h);
  EXPECT_EQ(h.Repertoire(), verdane);
  EXPECT_EQ(h.SaisieDateDuJour->date(), QDate(2026, 10, 5));
}

// The folder and the date typed as a planner types them: a folder pasted
// with its quotes is taken, one that does not exist or is not complete is
// refused with its name and the window stays; a date typed figure by figure
// is the one kept, and one the calendar does not hold is refused.
TEST_F(ExportManuelVerdane, DossierEtDateTapes) {
  const essai::DossierTemporaire dossier;
  TFicheExportManuelVerdane f;
  TProprietes options;
  f.Proprietes = &options;
  Montrer(f);
  auto taper = [](QWidget* champ, const QString& texte) {
    champ->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
  };
  struct Cas {
    std::string tape;
    std::string message;  // empty when taken
  };
  const Cas cas[] = {
      {dossier / "absent", Format(SaisieDossierAbsent_S.Texte(), {dossier / "absent"})},
      {"exports/verdane", Format(SaisieDossierRelatif_S.Texte(), {"exports/verdane"})},
      {"", SaisieDossierVide.Texte()},
  };
  for (const Cas& c : cas) {
    Messages messages;
    taper(f.EditRepertoire, Q(c.tape));
    Cliquer(f.BtnValider);
    EXPECT_EQ(messages.textes, std::vector<std::string>{c.message}) << c.tape;
    EXPECT_TRUE(f.isVisible()) << c.tape;
  }
  EXPECT_FALSE(options.Existe("OptionsExportManuelVerdane"));

  // The date typed figure by figure, the day selected as the field is
  // entered: each figure stays where it was typed, through the days outside
  // the calendar it passes (15/03/2026 before the year).
  auto entrerDate = [&f](const char* frappes) {
    f.BtnAnnule->setFocus();
    f.SaisieDateDuJour->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(f.SaisieDateDuJour, frappes);
  };
  entrerDate("15032027");
  EXPECT_EQ(f.SaisieDateDuJour->date(), QDate(2027, 3, 15)) << f.SaisieDateDuJour->text().toStdString();
  EXPECT_EQ(f.Date(), EncoderDate(2027, 3, 15));
  {
    // A day outside the calendar is refused, with the calendar's bounds;
    // the counts stay those of the day kept.
    Messages messages;
    entrerDate("15032028");
    EXPECT_EQ(f.SaisieDateDuJour->date(), QDate(2028, 3, 15)) << f.SaisieDateDuJour->text().toStdString();
    EXPECT_EQ(f.Date(), EncoderDate(2027, 3, 15));
    Cliquer(f.BtnValider);
    ASSERT_EQ(messages.textes.size(), 1u);
    EXPECT_NE(messages.textes[0].find("01/09/2026 au 31/07/2027"), std::string::npos) << messages.textes[0];
    EXPECT_TRUE(f.isVisible());
    entrerDate("15032027");
  }

  Messages messages;
  taper(f.EditRepertoire, Q("  \"" + (dossier / "") + "\" "));
  Cliquer(f.BtnValider);
  EXPECT_TRUE(messages.textes.empty()) << messages.textes.front();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Repertoire(), dossier / "");
  EXPECT_EQ(options.LireString("OptionsExportManuelVerdane.Repertoire", ""), dossier / "");
  EXPECT_EQ(f.Date(), EncoderDate(2027, 3, 15));
}

// Without the export installed the command says so and asks nothing; with
// it, the window's folder and date go to the export, groups left to ask.
TEST_F(ExportManuelVerdane, CommandeParLePort) {
  {
    Messages messages;
    CommandeExporterVersVerdane(nullptr);
    ASSERT_EQ(messages.textes.size(), 1u);
    EXPECT_EQ(messages.textes[0], EcrExportManuelVerdaneIndisponible.Texte());
  }
  const essai::DossierTemporaire dossier;
  const std::string verdane = dossier / "";
  std::string dossierRecu;
  int32_t groupes = -1;
  PortsVerdane().Exporter = [&](const std::string& dossier, TDateTime, int32_t g, std::string&) {
    dossierRecu = dossier;
    groupes = g;
    return true;
  };
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportManuelVerdane*>(w);
    ASSERT_NE(f, nullptr);
    f->DefinirRepertoire(verdane);
    Cliquer(f->BtnValider);
  }});
  CommandeExporterVersVerdane(nullptr);
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_EQ(dossierRecu, verdane);
  EXPECT_EQ(groupes, GroupesVerdaneDemander);
}

}  // namespace
}  // namespace vt
