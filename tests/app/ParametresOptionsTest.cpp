// The optional modules' settings pages and the period locking in the
// program: each reached from its tab, editable by an administrator only and
// never in consultation, and what their changes store.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <tuple>
#include <QTest>
#include <QTimer>

#include "app/ApplicationVT.h"
#include "app/ClotureAutomatique.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Jours.h"
#include "base/users/Sessions.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/ParametresTemps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/GestionEtudiants.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/curriculum/Ponderations.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/establishment/ListesParametresPages.h"
#include "screens/settings/establishment/SMSEtEtudiants.h"
#include "screens/settings/establishment/StatutsEnseignants.h"
#include "screens/settings/establishment/VerrouPeriode.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/PagesParametresEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {
namespace {

class ParametresOptions : public essai::ProgrammeSurDisque {
 protected:
  void SetUp() override {
    ProgrammeSurDisque::SetUp();
    TFicheSelection::Liberer();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<TApplicationVT>(argc_, argv_);
    application_->Demarrer();
    InstallerBoiteDeDialogue([this](const std::string& t, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      messages.push_back(t);
      return BD_ReponseOui;
    });
    DefinirModeConnexion(MC_Modification);
    ports_ = PortsGestionEtudiants();
  }
  void TearDown() override {
    PortsGestionEtudiants() = ports_;
    InstallerHorloge({});
    InstallerBoiteDeDialogue({});
    DefinirModeConnexion(MC_Modification);
    TFicheSelection::Liberer();
    application_.reset();
    ProgrammeSurDisque::TearDown();
  }
  const TParametresConfiguration& Configuration() { return *ParametresConfigurationDe(base_.get()); }
  TParametresTemps& Temps() { return *ParametresTempsDe(base_.get()); }

  int argc_ = 1;
  char nom_[8] = "veltaro";
  char* argv_[2] = {nom_, nullptr};
  std::unique_ptr<TApplicationVT> application_;
  std::vector<std::string> messages;
  TPortsGestionEtudiants ports_;
};

// Each tab reaches its page through the settings window; inputs by who is
// connected: an administrator, the administrator in consultation, a user of
// the modification group.
TEST_F(ParametresOptions, OngletsEtSaisiesSelonLUtilisateur) {
  struct Cas {
    const char *groupe, *onglet, *classe, *saisie;
    // The lists stay enabled in consultation: they only show there.
    bool parUtilisateur = true;
  };
  const Cas cas[] = {{"OPT", "COURRIER", "vt::TFicheParametreCourriers", "EditIndicatifParDefaut"},
                     {"OPT", "ETUDIANT", "vt::TFicheParametreEtablissementEtudiants", "CheckBoxGererEleve"},
                     {"OPT", "ETUDIANT", "vt::TFicheParametreEtablissementEtudiants", "CheckBoxGererCursus"},
                     {"OPT", "STATUT", "vt::TFicheParametreCCCAStatutsEnseignants", "checkBoxActiverCFA"},
                     {"GEN", "PERIODES", "vt::TFicheParametreEtablissementVerrouPeriode", "CheckBoxCloture"},
                     {"AUT", "POND", "vt::TFicheParametresListePonderations", "ListePonderations", false},
                     {"AUT", "TYPE", "vt::TFicheParametresListeTypes", "ListeParametresDonnees", false}};
  for (const Cas& c : cas) EXPECT_EQ(ClassePageParametres(c.groupe, c.onglet), c.classe) << c.onglet;
  auto active = [](const char* onglet, const char* saisie) {
    QWidget parent;
    std::unique_ptr<QWidget> page(CreerPage(onglet, &parent));
    QWidget* w = page ? page->findChild<QWidget*>(saisie) : nullptr;
    return w ? std::string(w->isEnabled() ? "oui" : "non") : std::string("absente");
  };
  auto attendu = [](const Cas& c, bool modifiable) { return modifiable || !c.parUtilisateur ? "oui" : "non"; };
  for (const Cas& c : cas) EXPECT_EQ(active(c.onglet, c.saisie), attendu(c, true)) << c.saisie;
  DefinirModeConnexion(MC_Consultation);
  for (const Cas& c : cas) EXPECT_EQ(active(c.onglet, c.saisie), attendu(c, false)) << c.saisie;
  DefinirModeConnexion(MC_Modification);
  ConnecterEnModification("MOD");
  for (const Cas& c : cas) EXPECT_EQ(active(c.onglet, c.saisie), attendu(c, false)) << c.saisie;
}

// A prefix typed with blanks is stored without them and every student and
// teacher takes it; the stored prefix typed again changes nothing.
TEST_F(ParametresOptions, IndicatifSMSDonneATous) {
  ASSERT_TRUE(CreerEleve("MARTIN", "Paul", 38000));
  const uint32_t prof = CreerProfesseur("DUP", "DUPONT", "Jean");
  ASSERT_NE(prof, 0u);
  TFicheParametreCourriers page;
  QTimer::singleShot(0, &page, [] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    ASSERT_NE(e, nullptr);
    e->setText(" +3 2 ");
    e->TerminerSaisie(true);
  });
  QTest::mouseClick(page.EditIndicatifParDefaut(), Qt::LeftButton);
  EXPECT_EQ(Configuration().IndicatifSMSDefaut(), "+32");
  EXPECT_EQ(page.EditIndicatifParDefaut()->text(), "+32");
  ASSERT_TRUE(XiLire(XiEleve, XiArticleDeRang(XiEleve, 1, 1)));
  EXPECT_EQ(IndicatifPortableEleveCourant(), "+32");
  TypeRessourceXi r;
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(r.telephonePortableIndicatif.Texte(), "+32");
  EXPECT_FALSE(ModifierIndicatifSMS("+ 32"));
}

// Management by students: switched off on a base with students, the
// leaving question answered No keeps it on; Yes switches it off, and the
// head-count buttons follow.
TEST_F(ParametresOptions, GestionParEtudiantsEtSortie) {
  int32_t questions = 0;
  bool poursuivre = false;
  PortsGestionEtudiants().DemanderAbandonEtudiants = [&] {
    ++questions;
    return poursuivre;
  };
  PortsGestionEtudiants().MettreAJourGestionParEtudiants = [] { return true; };
  TFicheParametreEtablissementEtudiants page;
  if (!Configuration().GestionParEleves()) QTest::mouseClick(page.CheckBoxGererEleve(), Qt::LeftButton);
  ASSERT_TRUE(Configuration().GestionParEleves());
  EXPECT_TRUE(page.RBGestionEffectifEleve(1)->isEnabled());
  ASSERT_TRUE(CreerEleve("MARTIN", "Paul", 38000));
  QTest::mouseClick(page.CheckBoxGererEleve(), Qt::LeftButton);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(Configuration().GestionParEleves());
  EXPECT_TRUE(page.CheckBoxGererEleve()->isChecked());
  poursuivre = true;
  QTest::mouseClick(page.CheckBoxGererEleve(), Qt::LeftButton);
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(Configuration().GestionParEleves());
  EXPECT_FALSE(page.CheckBoxGererEleve()->isChecked());
  EXPECT_FALSE(page.RBGestionEffectifEleve(1)->isEnabled());
  EXPECT_FALSE(page.RBGestionEffectifEleve(2)->isEnabled());
  // Switched on again, a cancelled update of the links leaves it off.
  PortsGestionEtudiants().MettreAJourGestionParEtudiants = [] { return false; };
  QTest::mouseClick(page.CheckBoxGererEleve(), Qt::LeftButton);
  EXPECT_FALSE(Configuration().GestionParEleves());
  EXPECT_FALSE(page.CheckBoxGererEleve()->isChecked());
}

TEST_F(ParametresOptions, EffectifEtCursus) {
  PortsGestionEtudiants().MettreAJourGestionParEtudiants = [] { return true; };
  TFicheParametreEtablissementEtudiants page;
  if (!Configuration().GestionParEleves()) QTest::mouseClick(page.CheckBoxGererEleve(), Qt::LeftButton);
  QTest::mouseClick(page.RBGestionEffectifEleve(2), Qt::LeftButton);
  EXPECT_FALSE(Configuration().GestionEffectifSaisi());
  QTest::mouseClick(page.RBGestionEffectifEleve(1), Qt::LeftButton);
  EXPECT_TRUE(Configuration().GestionEffectifSaisi());
  const bool cursus = Configuration().ModulesEtCursusActives();
  QTest::mouseClick(page.CheckBoxGererCursus(), Qt::LeftButton);
  EXPECT_EQ(Configuration().ModulesEtCursusActives(), !cursus);
  EXPECT_EQ(page.CheckBoxGererCursus()->isChecked(), !cursus);
}

// Locked weeks and automatic closing against a fake clock in week 11.
TEST_F(ParametresOptions, VerrouillageEtClotureAutomatique) {
  const TDateTime debut = Temps().PremiereDate();
  InstallerHorloge([debut] { return debut + 70.5; });
  TFicheParametreEtablissementVerrouPeriode page;
  TQLSkinCustomDomaine* d = page.CtrlDomaineVerrouillage();
  EXPECT_EQ(d->DomaineActif(), DomainePlein);
  // A change on the editor is stored at once.
  d->SetDomaine(TypeDomaineHebdomadaire::Plage(40, 41));
  d->SurPostModificationDomaine(d);
  EXPECT_EQ(Temps().DomaineVerrouillage(), TypeDomaineHebdomadaire::Plage(40, 41));
  // On: the past weeks close at once, the timer runs, only weeks to come change.
  QTest::mouseClick(page.CheckBoxCloture(), Qt::LeftButton);
  EXPECT_TRUE(Temps().ClotureAutomatique());
  TypeDomaineHebdomadaire attendu = TypeDomaineHebdomadaire::Plage(1, 10);
  attendu.Inclure(40).Inclure(41);
  EXPECT_EQ(Temps().DomaineVerrouillage(), attendu);
  EXPECT_EQ(d->DomaineVerrouille(), attendu);
  EXPECT_TRUE(ClotureAutomatiqueProgrammee());
  EXPECT_EQ(d->DomaineActif(), TypeDomaineHebdomadaire::Plage(11, 52));
  // Unlocking a past week is not taken; a week to come is.
  TypeDomaineHebdomadaire essai = attendu;
  essai.Exclure(3).Exclure(40);
  d->SetDomaine(essai);
  d->SurPostModificationDomaine(d);
  attendu.Exclure(40);
  EXPECT_EQ(Temps().DomaineVerrouillage(), attendu);
  // Off: the timer stops, the closed weeks stay.
  QTest::mouseClick(page.CheckBoxCloture(), Qt::LeftButton);
  EXPECT_FALSE(Temps().ClotureAutomatique());
  EXPECT_FALSE(ClotureAutomatiqueProgrammee());
  EXPECT_EQ(Temps().DomaineVerrouillage(), attendu);
  EXPECT_EQ(d->DomaineActif(), DomainePlein);
  // A user who administers nothing changes no week.
  ConnecterEnModification("MOD");
  TFicheParametreEtablissementVerrouPeriode autre;
  EXPECT_TRUE(autre.CtrlDomaineVerrouillage()->DomaineActif().EstVide());
  EXPECT_FALSE(autre.CheckBoxCloture()->isEnabled());
  EXPECT_EQ(autre.CtrlDomaineVerrouillage()->DomaineVerrouille(), attendu);
}

// The weightings' list: a value typed on the creation row makes a new
// weighting in value order, a click on a row changes it, the deletion key
// removes the selection once confirmed; in consultation the list is read only.
TEST_F(ParametresOptions, ListeDesPonderations) {
  TPortsEditionPonderation& ports = PortsEditionPonderation();
  const auto saisir = ports.Saisir;
  uint32_t tapee = 15000;
  ports.Saisir = [&](uint32_t& valeur) {
    valeur = tapee;
    return true;
  };
  TFicheParametresListePonderations page;
  QTableWidget* liste = page.ListePonderations();
  const int avant = liste->rowCount();
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
  ASSERT_EQ(liste->rowCount(), avant + 1);
  uint32_t creee = 0;
  for (int l = 1; l < liste->rowCount(); ++l)
    if (liste->item(l, 0)->data(Qt::UserRole + 1).toUInt() == 15000) creee = page.PonderationDeLigne(l);
  ASSERT_NE(creee, 0u);
  tapee = 108000;
  for (int l = 1; l < liste->rowCount(); ++l)
    if (page.PonderationDeLigne(l) == creee)
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(l, 0)).center());
  bool trouvee = false;
  for (const auto& [numero, valeur] : PonderationsDansLOrdre()) trouvee = trouvee || (numero == creee && valeur == 108000);
  EXPECT_TRUE(trouvee);
  // Selected, then deleted once confirmed.
  liste->clearSelection();
  for (int l = 1; l < liste->rowCount(); ++l)
    if (page.PonderationDeLigne(l) == creee) liste->selectRow(l);
  EXPECT_TRUE(page.SupprimerSelection());
  EXPECT_EQ(liste->rowCount(), avant);
  ports.Saisir = saisir;
  DefinirModeConnexion(MC_Consultation);
  TFicheParametresListePonderations lecture;
  EXPECT_EQ(lecture.ListePonderations()->rowCount(), avant - 1) << "no creation row";
  EXPECT_NE(lecture.PonderationDeLigne(0), 0u);
}

// The course types' page hosts the types' list with its pencils and no
// closing button; in consultation there is no creation row and no pencil.
TEST_F(ParametresOptions, ListeDesTypes) {
  {
    TFicheParametresListeTypes page;
    TFicheEdition* e = page.Edition();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ListeParametresDonnees()->window(), page.window());
    EXPECT_FALSE(e->BtnCrayonDuree()->isHidden());
    EXPECT_EQ(e->ListeParametresDonnees()->item(0, TFicheEdition::ColonneNom)->text(), "Nouveau");
    for (QAbstractButton* b : page.findChildren<QAbstractButton*>())
      if (b != e->BtnCrayonDuree() && b != e->BtnCrayonStructure()) {
        EXPECT_TRUE(b->isHidden());
      }
  }
  DefinirModeConnexion(MC_Consultation);
  TFicheParametresListeTypes lecture;
  EXPECT_TRUE(lecture.Edition()->BtnCrayonDuree()->isHidden());
  EXPECT_NE(lecture.Edition()->ListeParametresDonnees()->item(0, TFicheEdition::ColonneNom)->text(), "Nouveau");
}

// The statuses' page: nothing to change until the CFA switch is ticked;
// then names, durations, weeks of several statuses, the default status, the
// T1 cycle and the overtime thresholds are written at once.
TEST_F(ParametresOptions, StatutsEtCFA) {
  using F = TFicheParametreCCCAStatutsEnseignants;
  F page;
  QTableWidget* liste = page.ListeStatuts();
  const int statuts = int(XiNombre(XiStatutProfesseur));
  ASSERT_GT(statuts, 0);
  EXPECT_FALSE(page.Active());
  EXPECT_EQ(liste->rowCount(), statuts) << "no creation row";
  EXPECT_FALSE(page.ValiderNom(0, "Vacataire"));
  EXPECT_FALSE(page.CycleT1()->isEnabled());
  QTest::mouseClick(page.CheckBoxActiverCFA(), Qt::LeftButton);
  ASSERT_TRUE(Configuration().ActivationCFA());
  ASSERT_TRUE(page.Active());
  EXPECT_EQ(liste->rowCount(), statuts + 1);
  EXPECT_TRUE(page.CycleT1()->isEnabled());

  // Names: a new one, then the same refused with its message.
  ASSERT_TRUE(page.ValiderNom(0, "  Vacataire "));
  const uint32_t vacataire = NumeroStatutDeNomBaseCourante("Vacataire");
  ASSERT_NE(vacataire, 0u);
  EXPECT_FALSE(page.ValiderNom(0, "Vacataire"));
  ASSERT_EQ(messages.size(), 1u);
  const int32_t ligne = page.LigneDeStatut(vacataire);
  // Durations in minutes, stored in hundredths; the contribution in red while
  // 41 weeks at 35h00 do not make the annual service.
  EXPECT_EQ(liste->item(ligne, F::ColApport)->foreground().color(), QColor(Qt::red));
  EXPECT_TRUE(page.ValiderDuree(ligne, F::ColQuotite, 1435 * 60));
  EXPECT_FALSE(page.ValiderDuree(ligne, F::ColT1, int64_t(1) << 40)) << "beyond a stored duration";
  TypeStatutProfesseurXi s{};
  ASSERT_TRUE(XiLire(XiStatutProfesseur, vacataire));
  s = StatutProfesseurCourant();
  EXPECT_EQ(s.Quotite, 143500);
  EXPECT_EQ(s.T1, 0);
  EXPECT_NE(liste->item(page.LigneDeStatut(vacataire), F::ColApport)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(liste->item(page.LigneDeStatut(vacataire), F::ColCoeff)->text(), "0.00");

  // Two statuses selected: weeks 1-20 and 10-30; week 40 added to both.
  ASSERT_TRUE(page.ValiderNom(0, "Contractuel"));
  const uint32_t contractuel = NumeroStatutDeNomBaseCourante("Contractuel");
  auto domaine = [](uint32_t n) {
    EXPECT_TRUE(XiLire(XiStatutProfesseur, n));
    return TypeDomaineHebdomadaire::DepuisEntier64(StatutProfesseurCourant().DomaineApplication);
  };
  for (auto [n, premiere, derniere] : {std::tuple{vacataire, 1, 20}, std::tuple{contractuel, 10, 30}}) {
    liste->clearSelection();
    liste->selectRow(page.LigneDeStatut(n));
    page.DomaineApplication()->SetDomaine(TypeDomaineHebdomadaire::Plage(premiere, derniere));
    EXPECT_TRUE(page.AppliquerDomaine());
  }
  liste->clearSelection();
  liste->selectionModel()->select(liste->model()->index(page.LigneDeStatut(vacataire), 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  liste->selectionModel()->select(liste->model()->index(page.LigneDeStatut(contractuel), 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(page.DomaineApplication()->Domaine(), TypeDomaineHebdomadaire::Plage(1, 30));
  TypeDomaineHebdomadaire edite = TypeDomaineHebdomadaire::Plage(1, 30);
  page.DomaineApplication()->SetDomaine(edite.Inclure(40));
  EXPECT_TRUE(page.AppliquerDomaine());
  EXPECT_EQ(domaine(vacataire), TypeDomaineHebdomadaire::Plage(1, 20).Inclure(40));
  EXPECT_EQ(domaine(contractuel), TypeDomaineHebdomadaire::Plage(10, 30).Inclure(40));
  page.DomaineApplication()->SetDomaine(DomaineVide);
  EXPECT_FALSE(page.AppliquerDomaine());
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(domaine(vacataire), TypeDomaineHebdomadaire::Plage(1, 20).Inclure(40));

  // The default status, the T1 cycle and an overtime threshold.
  page.ChoisirDefaut(page.StatutParDefaut()->findText("Vacataire"));
  EXPECT_EQ(NumeroStatutParDefaut(), vacataire);
  const TParametresStatutProfesseur& p = *ParametresStatutProfesseurDe(base_.get());
  EXPECT_FALSE(page.ValiderCycleT1("53"));
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_TRUE(page.ValiderCycleT1("52"));
  EXPECT_EQ(p.CycleT1, 52);
  EXPECT_EQ(page.CycleT1()->text(), "52");
  EXPECT_TRUE(page.ValiderHeureSup(F::HSSeuilSemaine, 36 * 60));
  EXPECT_EQ(p.SeuilHSS, 3600);

  // Deleted once confirmed.
  liste->clearSelection();
  liste->selectRow(page.LigneDeStatut(contractuel));
  EXPECT_TRUE(page.SupprimerSelection());
  EXPECT_EQ(NumeroStatutDeNomBaseCourante("Contractuel"), 0u);
}

}  // namespace
}  // namespace vt
