// The optional modules' settings pages and the period locking in the
// program: each reached from its tab, editable by an administrator only and
// never in consultation, and what their changes store.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <tuple>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include "app/ApplicationVT.h"
#include "app/ClotureAutomatique.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Jours.h"
#include "base/users/Sessions.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/ParametresTemps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/GestionEtudiants.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/curriculum/Ponderations.h"
#include "domain/occupation/Occupation.h"
#include "base/temps/Grille.h"
#include "screens/settings/establishment/DisponibilitesStandard.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "screens/settings/establishment/ListesParametresPages.h"
#include "screens/settings/establishment/SMSEtEtudiants.h"
#include "screens/settings/establishment/StatutsEnseignants.h"
#include "database/model/Possede.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/logic/LogiqueStatuts.h"
#include "screens/settings/establishment/VerrouPeriode.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/preferences/PreferenceCouleur.h"
#include "screens/settings/preferences/PreferencesDonnees.h"
#include <QComboBox>
#include <QPushButton>
#include "screens/settings/preferences/PreferencesGenerales.h"
#include "screens/planning/occupation/BlocOccupation.h"
#include "screens/planning/occupation/ParametresListeSalles.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "screens/curriculum/rules/FormatsPonderation.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include <QCheckBox>
#include <QRadioButton>
#include "screens/settings/preferences/ReductionListe.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "database/xi/Xi.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/PagesParametresEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/Captures.h"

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
                     {"AUT", "DISPO", "vt::TFicheStandard", "CBChoix", false},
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

// The default availabilities painted by dragging: written to the kind's
// standard resource on release; a drag from a painted cell clears; a refused
// addition leaves the previous defaults and says so; the diplomas' defaults
// stand apart; in consultation the grid ignores the mouse.
TEST_F(ParametresOptions, DisponibilitesParDefaut) {
  const uint32_t P = PlacesParJour();
  auto indisponibles = [](bool diplomes) {
    std::vector<uint32_t> places;
    const std::vector<uint32_t> codes = LireDisponibilitesStandard(diplomes);
    for (uint32_t p = 0; p < codes.size(); ++p)
      if (codes[p] & 0x40000000) places.push_back(p);
    return places;
  };
  auto glisser = [](TFicheStandard& page, TCoordonneeGrille de, TCoordonneeGrille a) {
    TCustomGrilleZoom& g = *page.GrilleStandard();
    auto centre = [&g](TCoordonneeGrille c) {
      const TRect r = g.RectangleCellule(c);
      return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, centre(de));
    QTest::mouseMove(g.CellArea(), centre(a));
    QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, centre(a));
  };
  {
    TFicheStandard page;
    page.resize(700, 520);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.Mode(), 1);
    EXPECT_TRUE(page.BtnIndisponibilites()->isChecked());
    glisser(page, {0, 0}, {1, 1});
    EXPECT_EQ(indisponibles(false), (std::vector<uint32_t>{0, 1, P, P + 1}));
    EXPECT_TRUE(indisponibles(true).empty());
    // From a painted cell the drag clears.
    glisser(page, {1, 1}, {1, 0});
    EXPECT_EQ(indisponibles(false), (std::vector<uint32_t>{0, 1}));
    // A refused call: the previous defaults stay, the grid shows them, a message says why.
    TypePortOccupation garde = PortOccupation();
    int32_t appels = 0;
    PortOccupation().AjouterDisponibiliteRessource = [&appels, garde](TypeGenreDisponibilite g, uint32_t d,
                                                                        uint32_t f, const TypeDomaineHebdomadaire& s) {
      return ++appels < 3 && garde.AjouterDisponibiliteRessource(g, d, f, s);
    };
    glisser(page, {0, 2}, {1, 2});
    PortOccupation() = garde;
    EXPECT_EQ(appels, 3);
    EXPECT_EQ(indisponibles(false), (std::vector<uint32_t>{0, 1}));
    EXPECT_FALSE(page.Peinture().Indisponible(0, 2));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), EcrStandEchecEnregistrement.Texte());
    // Wishes on the diplomas' standard resource, beside nothing of the teachers'.
    page.CBChoix()->setCurrentIndex(1);
    QTest::mouseClick(page.BtnVoeux(), Qt::LeftButton);
    EXPECT_EQ(page.Mode(), 0);
    glisser(page, {0, 0}, {0, 0});
    const std::vector<uint32_t> diplomes = LireDisponibilitesStandard(true);
    EXPECT_TRUE(diplomes.at(0) & 0x10000000);
    EXPECT_EQ(indisponibles(false), (std::vector<uint32_t>{0, 1}));
  }
  DefinirModeConnexion(MC_Consultation);
  TFicheStandard lecture;
  lecture.resize(700, 520);
  lecture.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lecture));
  EXPECT_TRUE(lecture.Peinture().Indisponible(0, 0));
  glisser(lecture, {0, 0}, {1, 1});
  EXPECT_EQ(indisponibles(false), (std::vector<uint32_t>{0, 1}));
}

// The general preference pages, reached from the preferences window: the
// week numbering and the confirmations stored for the user, the print alert
// with its limit typed in whole pages.
TEST_F(ParametresOptions, PreferencesGenerales) {
  EXPECT_EQ(ClassePageParametres("AFF", "GENAFF", true), "vt::TFicheParametrePreferencesGeneralesAffichage");
  EXPECT_EQ(ClassePageParametres("IMP", "GENIMP", true), "vt::TFicheParametrePreferencesGeneralesImpression");
  TParametresUtilisateur& u = ParametresUtilisateur();
  const bool semaines = u.AffichageSemaines(), confirmations = u.MessageEdt();
  u.DefinirAffichageSemaines(false);
  u.DefinirMessageEdt(true);
  {
    TFicheParametrePreferencesGeneralesAffichage page;
    EXPECT_TRUE(page.ButtonRenumeroter()->isChecked());
    EXPECT_FALSE(page.CBKvdMessage()->isChecked());
    QTest::mouseClick(page.ButtonConserver(), Qt::LeftButton);
    EXPECT_TRUE(u.AffichageSemaines());
    EXPECT_FALSE(page.ButtonRenumeroter()->isChecked());
    QTest::mouseClick(page.ButtonRenumeroter(), Qt::LeftButton);
    EXPECT_FALSE(u.AffichageSemaines());
    // The box says not to show them: its tick stores the negation.
    QTest::mouseClick(page.CBKvdMessage(), Qt::LeftButton);
    EXPECT_FALSE(u.MessageEdt());
  }
  u.DefinirAffichageSemaines(semaines);
  u.DefinirMessageEdt(confirmations);

  TOptionsImpressionCommun& o = DefinitionImpressionApplication().OptionsCommunes();
  const bool alerte = o.AlerteDeclencher;
  const int32_t limite = o.AlerteLimite;
  o.AlerteDeclencher = false;
  o.AlerteLimite = 40;
  TFicheParametrePreferencesGeneralesImpression page;
  EXPECT_FALSE(page.EditLimite()->isEnabled());
  EXPECT_EQ(page.EditLimite()->text(), "40");
  QTest::mouseClick(page.CheckBoxAlerte(), Qt::LeftButton);
  EXPECT_TRUE(o.AlerteDeclencher);
  ASSERT_TRUE(page.EditLimite()->isEnabled());
  struct Cas {
    const char* tape;
    int32_t limite;
  };
  // A fraction is truncated; what is not a number leaves the limit.
  for (const Cas& c : {Cas{"12", 12}, Cas{"12.9", 12}, Cas{"abc", 12}, Cas{"250", 250}}) {
    page.EditLimite()->clear();
    QTest::keyClicks(page.EditLimite(), c.tape);
    EXPECT_EQ(o.AlerteLimite, c.limite) << c.tape;
  }
  // Off: the edit is greyed and keeps its value.
  QTest::mouseClick(page.CheckBoxAlerte(), Qt::LeftButton);
  EXPECT_FALSE(o.AlerteDeclencher);
  EXPECT_FALSE(page.EditLimite()->isEnabled());
  EXPECT_EQ(o.AlerteLimite, 250);
  o.AlerteDeclencher = alerte;
  o.AlerteLimite = limite;
}

// The data-filtering frame of the display page: the user groups (never a
// consultation one) before the users, each ticked while its preferences
// apply; a click on a row switches its entry and back; the box turns the
// filtering on and off.
TEST_F(ParametresOptions, FiltrageDesDonnees) {
  // The entries exist once a profile or a user was made in the
  // administration: every group and user of the base gets one here.
  for (auto [xi, genre] : {std::pair<void*, uint8_t>{XiGroupesUtilisateurs, PV_Groupe},
                           std::pair<void*, uint8_t>{XiUtilisateurs, PV_Utilisateur}})
    for (uint32_t rang = 1; xi && rang <= XiNombre(xi); ++rang)
      if (const uint32_t article = XiArticleDeRang(xi, rang, 0)) AjouterPreference(genre, article, true);
  TFicheParametrePreferencesGeneralesAffichage page;
  page.resize(700, 600);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  TFicheReductionListe* f = page.ReductionListe();
  ASSERT_NE(f, nullptr);
  std::vector<std::string> vus;
  for (const TypeLigneFiltrage& l : f->Lignes()) vus.push_back(std::to_string(l.genre) + " " + l.nom);
  ASSERT_GE(vus.size(), 2u) << ::testing::PrintToString(vus);
  EXPECT_EQ(vus.front(), "0 " + NomGroupeAdministration()) << ::testing::PrintToString(vus);
  EXPECT_TRUE(std::is_sorted(vus.begin(), vus.end(), [](const std::string& a, const std::string& b) {
    return a[0] < b[0];
  }));
  for (const std::string& v : vus) EXPECT_NE(v, "0 " + NomGroupeConsultation());
  const TypeLigneFiltrage premiere = f->Lignes().front();
  for (bool attendu : {!premiere.actif, premiere.actif}) {
    f->ListeGroupesUtilisateurs()->CliquerLigne(1);
    EXPECT_EQ(f->Lignes().front().actif, attendu);
    EXPECT_EQ(PreferenceAffichee(premiere.genre, premiere.numero), attendu);
  }
  const bool filtrage = GestionVisibiliteActive();
  QTest::mouseClick(f->CBRessourcesVisualisables(), Qt::LeftButton);
  EXPECT_EQ(GestionVisibiliteActive(), !filtrage);
  QTest::mouseClick(f->CBRessourcesVisualisables(), Qt::LeftButton);
  EXPECT_EQ(GestionVisibiliteActive(), filtrage);
}

// The data and planning preference pages: each reached from its tab of
// the preferences window; inputs greyed by who is connected; each setting
// written at once, the occupation rates computed again only on a change.
TEST_F(ParametresOptions, PreferencesDesDonnees) {
  struct Cas {
    const char *groupe, *onglet, *classe;
  };
  const Cas cas[] = {{"DON", "DOMAT", "vt::TFicheParametresListeMatieres"},
                     {"DON", "DOENS", "vt::TFicheParametresListeProfesseurs"},
                     {"DON", "DODIP", "vt::TFicheParametresListeClasses"},
                     {"DON", "DOGRO", "vt::TFicheParametresListeGroupes"},
                     {"DON", "DOCOU", "vt::TFicheParametresListeCours"},
                     {"PLN", "PLDIS", "vt::TFicheParametresGrilleDisposition"},
                     {"PLN", "PLCOC", "vt::TFicheParametresPlanningsContenuCours"}};
  for (const Cas& c : cas) EXPECT_EQ(ClassePageParametres(c.groupe, c.onglet, true), c.classe) << c.onglet;
  {
    QWidget parent;
    for (const char* onglet : {"DOMOD", "DOETU"}) {
      std::unique_ptr<QWidget> page(CreerPage(onglet, &parent));
      ASSERT_NE(page, nullptr) << onglet;
      EXPECT_FALSE(static_cast<TFicheParametresDonnees*>(page.get())->Champs().empty()) << onglet;
    }
  }
  TParametresUtilisateur& u = ParametresUtilisateur();
  const bool mode = u.ModeOccupation(), feries = u.OccupationJoursFeries();
  const uint32_t effectif = u.EffectifClasseParDefaut();
  {
    TFicheParametresListeProfesseurs profs;
    EXPECT_TRUE(profs.PanelSaisieQuotiteProf()->isEnabled());
    EXPECT_TRUE(profs.GBOptions()->isVisibleTo(&profs));
    int32_t calculs = 0;
    profs.Occupation()->Recalculer = [&calculs] { ++calculs; };
    // What is already set computes nothing; a change computes once.
    (mode ? profs.Occupation()->BoutonTotale() : profs.Occupation()->BoutonPartielle())->click();
    EXPECT_EQ(calculs, 0);
    (mode ? profs.Occupation()->BoutonPartielle() : profs.Occupation()->BoutonTotale())->click();
    EXPECT_EQ(u.ModeOccupation(), !mode);
    profs.Occupation()->CaseJoursFeries()->click();
    EXPECT_EQ(u.OccupationJoursFeries(), !feries);
    EXPECT_EQ(calculs, 2);
    // The default contribution in minutes, stored in hundredths; beyond the
    // stored range refused.
    EXPECT_TRUE(profs.ValiderApport(90));
    EXPECT_EQ(ParametresStatutProfesseurDe(base_.get())->ApportParDefaut, 150);
    EXPECT_EQ(profs.PanelSaisieQuotiteProf()->text(), "1h30");
    EXPECT_FALSE(profs.ValiderApport(int64_t(1) << 40));
    EXPECT_EQ(ParametresStatutProfesseurDe(base_.get())->ApportParDefaut, 150);
  }
  u.DefinirModeOccupation(mode);
  u.DefinirOccupationJoursFeries(feries);
  // The teachers' page in the preferences window: each place of display
  // under its bullet title, whole.
  {
    bool vue = false;
    std::vector<std::string> fautes;
    OuvrirFichePreference(false, "DON", "DOENS", [&](TFicheOnglets& f) {
      QTimer::singleShot(0, &f, [&] {
        vue = f.Page() != nullptr;
        for (const auto& [nom, texte] : std::vector<std::pair<const char*, QString>>{
                 {"PuceTitreListes", Q(EcrParamDansLesListes)},
                 {"PuceTitreFicheCours", Q(EcrParamDansLaFicheCours)},
                 {"PuceTitreGrilles", Q(EcrParamSurLesGrilles)}}) {
          auto* t = vue ? f.Page()->findChild<TQLSkinPuceTitre*>(nom) : nullptr;
          if (!t) {
            fautes.push_back(std::string(nom) + " missing");
          } else {
            if (t->Caption() != texte) fautes.push_back(std::string(nom) + " reads " + t->Caption().toStdString());
            if (!t->isVisible()) fautes.push_back(std::string(nom) + " hidden");
            if (t->width() < t->sizeHint().width()) fautes.push_back(std::string(nom) + " cut");
          }
        }
        vt::essai::GarderCapture(f.grab(), "preferences-enseignants.png");
        f.BtnFermer()->click();
      });
    });
    EXPECT_TRUE(vue);
    EXPECT_EQ(fautes, std::vector<std::string>{});
  }
  {
    TFicheParametresListeClasses classes;
    EXPECT_EQ(classes.Occupation()->CaseCoursNonPlaces() != nullptr, true);
    for (const auto& [tape, attendu] : std::vector<std::pair<QString, uint32_t>>{{" 2 5", 25}, {"abc", 25}, {"30", 30}}) {
      classes.ValiderEffectif(tape);
      EXPECT_EQ(u.EffectifClasseParDefaut(), attendu) << tape.toStdString();
    }
    EXPECT_EQ(classes.PanelSaisieEffectifParDefaut()->text(), "30");
  }
  u.DefinirEffectifClasseParDefaut(effectif);
  {
    TFicheParametresListeGroupes groupes;
    EXPECT_EQ(groupes.Occupation()->CaseCoursNonPlaces(), nullptr);
    TFicheParametresListeCours cours;
    ParametresUtilisateur().MarquerModifie(false);
    cours.RadioButtonAffichagePonderationDecimal()->click();
    EXPECT_EQ(FormatPonderationParDefaut(), 10);
    EXPECT_EQ(EtatsEcransParametres().FormatPonderations, 10) << "the choice is the per-user parameters' own";
    EXPECT_TRUE(ParametresUtilisateur().EstModifie()) << "the choice is saved with the user's parameters";
    cours.RadioButtonAffichagePonderationFraction()->click();
    EXPECT_EQ(FormatPonderationParDefaut(), 6);
  }
  // Consultation greys the entries; a user who administers nothing may not
  // change the contribution.
  DefinirModeConnexion(MC_Consultation);
  EXPECT_FALSE(TFicheParametresListeMatieres().CheckBoxCodeMatFacultatif()->isEnabled());
  EXPECT_FALSE(TFicheParametresListeClasses().PanelSaisieEffectifParDefaut()->isEnabled());
  DefinirModeConnexion(MC_Modification);
  ConnecterEnModification("MOD");
  TFicheParametresListeProfesseurs autre;
  EXPECT_FALSE(autre.PanelSaisieQuotiteProf()->isEnabled());
  EXPECT_FALSE(autre.ValiderApport(60));
}

// The colour page in the preferences window: the set a row already has
// sets no bit, another set leaves its choice in the window with its bit, the
// default button sets both bits whatever was there; the active period's
// colour is stored at once.
TEST_F(ParametresOptions, PreferencesDeCouleurs) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  const uint32_t periode = u.CouleurFondPeriode();
  std::vector<std::string> vus;
  OuvrirFichePreference(false, "AFF", "CCOU", [&vus](TFicheOnglets& f) {
    QTimer::singleShot(0, &f, [&f, &vus] {
      auto* page = qobject_cast<TFramePreferenceCouleur*>(f.Page());
      if (!page) {
        vus.push_back("sans page");
        f.BtnFermer()->click();
        return;
      }
      QComboBox* fenetres = page->Combo("IDSKINGRIS");
      vus.push_back(fenetres ? "fenetres" : "sans fenetres");
      page->Choisir(fenetres, fenetres->currentIndex());
      vus.push_back("meme jeu " + std::to_string(f.Modifications));
      const int autre = fenetres->currentIndex() == 5 ? 6 : 5;
      page->Choisir(fenetres, autre);
      vus.push_back("autre jeu " + std::to_string(f.Modifications) + " " +
                    std::string(f.JeuxCouleursFenetre.nom == JeuCouleurs(autre).nom ? "pris" : "non pris"));
      vus.push_back(page->Apercu() && page->Apercu()->Jeu().nom == JeuCouleurs(autre).nom ? "apercu" : "sans apercu");
      f.Modifications = 0;
      static_cast<QPushButton*>(page->ButtonCouleursParDefaut())->click();
      vus.push_back("defaut " + std::to_string(f.Modifications) + " " + f.JeuxCouleursFicheCours.nom);
      page->CBChoixCouleurPeriode()->activated(2);
      vus.push_back("periode " + std::to_string(ParametresUtilisateur().CouleurFondPeriode()));
      f.Modifications = 0;
      f.BtnFermer()->click();
    });
  });
  const std::vector<std::string> attendu = {"fenetres", "meme jeu 0", "autre jeu 2 pris", "apercu",
                                            "defaut 10 " + JeuCouleurs(0).nom, "periode " + std::to_string(0xBDE2FA)};
  EXPECT_EQ(vus, attendu);
  EXPECT_EQ(IndiceCouleurPeriode(0x123456), -1);
  u.DefinirCouleurFondPeriode(periode);
}

// The preview is made of the program's skinned controls in the set looked
// at: the tab strip over its own work group (the courses' tab current with
// its timetable), the sample list of eleven rows under four columns, the
// button; the main window's group is left alone.
TEST_F(ParametresOptions, ApercuDesCouleurs) {
  QWidget hote;
  hote.resize(300, 340);
  const TJeuxCouleurs jeu = JeuCouleurs(7);
  TFrameDemoCouleurs demo(jeu, &hote);
  hote.show();
  ASSERT_NE(demo.Groupe(), nullptr);
  EXPECT_EQ(demo.Groupe()->GetJeuxCouleurs().nom, jeu.nom);
  TOnglets& onglets = demo.Groupe()->Onglets();
  ASSERT_EQ(onglets.Nombre(), 2);
  EXPECT_EQ(onglets.Element(0)->Affichages().Nombre(), 11);
  ASSERT_NE(onglets.Courant(), nullptr);
  EXPECT_EQ(onglets.Courant()->Nom(), "COURS");
  ASSERT_NE(onglets.Courant()->Affichages().Courant(), nullptr);
  EXPECT_EQ(onglets.Courant()->Affichages().Courant()->Nom(), "KVD");
  EXPECT_EQ(demo.Onglets()->Onglets(), &onglets);
  TQLSkinListe* liste = demo.SkinListe();
  EXPECT_EQ(liste->NombreColonnes(), 4);
  EXPECT_EQ(liste->Liste()->RowCount(), 12) << "the titles and eleven rows";
  TJeuxCouleurs vu;
  TQLSkinListe::CouleursListe(liste->Liste(), vu);
  EXPECT_EQ(vu.nom, jeu.nom);
  EXPECT_EQ(demo.SkinButton()->GetQLSkinData(), demo.Skin());
  const QImage image = demo.grab().toImage();
  EXPECT_EQ(image.pixelColor(1, 1), VersQColor(jeu.Teinte(4)));
}

// The weightings' list: a value typed from the creation row makes a new
// weighting in value order, a double click on its row changes it, the
// deletion removes the selection once confirmed; in consultation the list
// is read only.
TEST_F(ParametresOptions, ListeDesPonderations) {
  TPortsEditionPonderation& ports = PortsEditionPonderation();
  const auto saisir = ports.Saisir;
  std::vector<uint32_t> tapees = {15000};
  ports.Saisir = [&](uint32_t& valeur) {
    if (tapees.empty()) return false;
    valeur = tapees.front();
    tapees.erase(tapees.begin());
    return true;
  };
  TFicheParametresListePonderations page;
  page.resize(400, 500);
  page.show();
  TKvdStringList* l = page.ListePonderations()->Liste();
  ASSERT_EQ(l->FixedRows(), 2);
  const int avant = l->RowCount();
  // The creation walk goes on until the entry is given up.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 1).center());
  ASSERT_EQ(l->RowCount(), avant + 1);
  uint32_t creee = 0;
  for (const auto& [numero, valeur] : PonderationsDansLOrdre())
    if (valeur == 15000) creee = numero;
  ASSERT_NE(creee, 0u);
  ASSERT_GE(page.LigneDePonderation(creee), 2);
  tapees = {108000};
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {},
                     l->RectangleCellule(0, page.LigneDePonderation(creee)).center());
  bool trouvee = false;
  for (const auto& [numero, valeur] : PonderationsDansLOrdre()) trouvee = trouvee || (numero == creee && valeur == 108000);
  EXPECT_TRUE(trouvee);
  EXPECT_EQ(page.Selection(), std::vector<uint32_t>{creee}) << "the row follows its weighting";
  EXPECT_TRUE(page.SupprimerSelection());
  EXPECT_EQ(l->RowCount(), avant);
  ports.Saisir = saisir;
  DefinirModeConnexion(MC_Consultation);
  TFicheParametresListePonderations lecture;
  TKvdStringList* lu = lecture.ListePonderations()->Liste();
  EXPECT_EQ(lu->FixedRows(), 1) << "no creation row";
  EXPECT_EQ(lu->RowCount(), avant - 1);
  EXPECT_FALSE(lu->KvdOptions().Contient(TKvdOption::AvecModification));
  EXPECT_NE(lecture.PonderationDeLigne(1), 0u);
}

// The course types' page hosts the types' skinned list with its pencils
// under the titles and no closing button; in consultation there is no
// creation row and no pencil.
TEST_F(ParametresOptions, ListeDesTypes) {
  {
    TFicheParametresListeTypes page;
    page.resize(500, 400);
    page.show();
    QApplication::processEvents();
    TFicheEdition* e = page.Edition();
    ASSERT_NE(e, nullptr);
    TKvdStringList* l = e->ListeParametresDonnees()->Liste();
    EXPECT_EQ(e->ListeParametresDonnees()->window(), page.window());
    EXPECT_TRUE(e->BoutonFermer()->isHidden());
    EXPECT_EQ(l->FixedRows(), 3);
    EXPECT_EQ(l->RowCount(), 3 + int(XiNombre(XiTypologieCours)));
    EXPECT_TRUE(l->KvdOptions().Contient(TKvdOption::AvecCreation));
    EXPECT_TRUE(e->BtnCrayonDuree()->isVisible());
    EXPECT_FALSE(e->BtnCrayonDuree()->isEnabled());
    e->ListeParametresDonnees()->CliquerLigne(1);
    EXPECT_TRUE(e->BtnCrayonStructure()->isEnabled());
    vt::essai::GarderCapture(page.grab(), "page_types.png");
  }
  DefinirModeConnexion(MC_Consultation);
  TFicheParametresListeTypes lecture;
  TKvdStringList* lu = lecture.Edition()->ListeParametresDonnees()->Liste();
  EXPECT_TRUE(lecture.Edition()->BtnCrayonDuree()->isHidden());
  EXPECT_EQ(lu->FixedRows(), 2);
  EXPECT_FALSE(lu->KvdOptions().Contient(TKvdOption::AvecModification));
}

// The statuses' page: nothing to change until the CFA switch is ticked;
// then names, durations, weeks of several statuses, the default status, the
// T1 cycle and the overtime thresholds are written at once.
TEST_F(ParametresOptions, StatutsEtCFA) {
  using F = TFicheParametreCCCAStatutsEnseignants;
  F page;
  TKvdStringList* liste = page.ListeStatuts()->Liste();
  const int statuts = int(XiNombre(XiStatutProfesseur));
  ASSERT_GT(statuts, 0);
  EXPECT_FALSE(page.Active());
  EXPECT_EQ(liste->FixedRows(), 1) << "no creation row";
  EXPECT_EQ(liste->RowCount(), statuts + 1);
  EXPECT_FALSE(liste->KvdOptions().Contient(TKvdOption::AvecModification));
  EXPECT_FALSE(page.ValiderNom(0, "Vacataire"));
  EXPECT_FALSE(page.CycleT1()->isEnabled());
  QTest::mouseClick(page.CheckBoxActiverCFA(), Qt::LeftButton);
  ASSERT_TRUE(Configuration().ActivationCFA());
  ASSERT_TRUE(page.Active());
  EXPECT_EQ(liste->FixedRows(), 2);
  EXPECT_EQ(liste->RowCount(), statuts + 2);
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
  EXPECT_TRUE(page.Ligne(ligne)->apportEnEcart);
  EXPECT_TRUE(page.ValiderDuree(ligne, F::ColQuotite, 1435 * 60));
  EXPECT_FALSE(page.ValiderDuree(ligne, F::ColT1, int64_t(1) << 40)) << "beyond a stored duration";
  TypeStatutProfesseurXi s{};
  ASSERT_TRUE(XiLire(XiStatutProfesseur, vacataire));
  s = StatutProfesseurCourant();
  EXPECT_EQ(s.Quotite, 143500);
  EXPECT_EQ(s.T1, 0);
  EXPECT_FALSE(page.Ligne(page.LigneDeStatut(vacataire))->apportEnEcart);
  EXPECT_EQ(page.Ligne(page.LigneDeStatut(vacataire))->textes[F::ColCoeff], "0,00");

  // Two statuses selected: weeks 1-20 and 10-30; week 40 added to both.
  ASSERT_TRUE(page.ValiderNom(0, "Contractuel"));
  const uint32_t contractuel = NumeroStatutDeNomBaseCourante("Contractuel");
  auto domaine = [](uint32_t n) {
    EXPECT_TRUE(XiLire(XiStatutProfesseur, n));
    return TypeDomaineHebdomadaire::DepuisEntier64(StatutProfesseurCourant().DomaineApplication);
  };
  for (auto [n, premiere, derniere] : {std::tuple{vacataire, 1, 20}, std::tuple{contractuel, 10, 30}}) {
    page.SelectionnerStatuts({n});
    page.DomaineApplication()->SetDomaine(TypeDomaineHebdomadaire::Plage(premiere, derniere));
    EXPECT_TRUE(page.AppliquerDomaine());
  }
  page.SelectionnerStatuts({vacataire, contractuel});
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
  page.SelectionnerStatuts({contractuel});
  EXPECT_TRUE(page.SupprimerSelection());
  EXPECT_EQ(NumeroStatutDeNomBaseCourante("Contractuel"), 0u);

  // Refused in part: the one that went leaves the list, the one that stayed
  // is named and still shown. Before, the list kept showing both.
  ASSERT_TRUE(page.ValiderNom(0, "Stagiaire"));
  ASSERT_TRUE(page.ValiderNom(0, "Suppleant"));
  const uint32_t stagiaire = NumeroStatutDeNomBaseCourante("Stagiaire");
  const uint32_t suppleant = NumeroStatutDeNomBaseCourante("Suppleant");
  ASSERT_NE(stagiaire, 0u);
  ASSERT_NE(suppleant, 0u);
  InstallerPortSuppressionListes({nullptr, [&](TArrayOfNumero* numeros) {
                                    TPossede<TArrayOfNumero> un(TArrayOfNumero::Create(false, false));
                                    un->Ajouter(stagiaire);
                                    EXPECT_TRUE(SupprimerStatutsParService(un.get()));
                                    numeros->Vider();
                                    numeros->Ajouter(suppleant);
                                    return false;
                                  },
                                  nullptr});
  const size_t avant = messages.size();
  page.SelectionnerStatuts({stagiaire, suppleant});
  EXPECT_FALSE(page.SupprimerSelection());
  InstallerPortSuppressionListes({});
  EXPECT_EQ(NumeroStatutDeNomBaseCourante("Stagiaire"), 0u);
  EXPECT_LT(page.LigneDeStatut(stagiaire), 1) << "the status deleted left the list";
  EXPECT_GE(page.LigneDeStatut(suppleant), 1);
  ASSERT_GT(messages.size(), avant);
  EXPECT_NE(messages.back().find("Suppleant"), std::string::npos) << messages.back();
}

}  // namespace
}  // namespace vt
