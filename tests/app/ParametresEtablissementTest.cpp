// The establishment's settings pages in the program: each reached from its
// tab of the settings window, editable by an administrator only and never in
// consultation, and what their changes store in the base.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QDate>
#include <QFileInfo>
#include <QTabBar>

#include "app/ApplicationVT.h"
#include "app/SauvegardeAutomatique.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Sessions.h"
#include "data/joursferies/SupJourFerie.h"
#include "domain/ParametresTaches.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/settings/establishment/FeriesEtablissement.h"
#include "screens/settings/establishment/GrilleBarres.h"
#include "screens/settings/establishment/HorairesEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "screens/settings/establishment/PauseDejeuner.h"
#include "screens/settings/establishment/PausesIntercours.h"
#include "screens/settings/establishment/SitesEtablissement.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "ui/grid/control/Libelles.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "services/impl/ServiceRessource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/PagesParametresEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class ParametresEtablissement : public essai::ProgrammeSurDisque {
 protected:
  void SetUp() override {
    ProgrammeSurDisque::SetUp();
    TFicheSelection::Liberer();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<TApplicationVT>(argc_, argv_);
    application_->Demarrer();
    InstallerBoiteDeDialogue([this](const std::string& t, const std::string&, bool, int32_t, int32_t, int32_t, TObject*,
                                    uint32_t, uint8_t) {
      messages.push_back(t);
      return reponse;
    });
    DefinirModeConnexion(MC_Modification);
  }
  void TearDown() override {
    InstallerBoiteDeDialogue({});
    DefinirModeConnexion(MC_Modification);
    // The picker outlives a test's application, whose skin it would keep:
    // freed on both sides of each test.
    TFicheSelection::Liberer();
    application_.reset();
    ProgrammeSurDisque::TearDown();
  }
  template <class T>
  std::unique_ptr<T> Page() {
    return std::make_unique<T>();
  }

  int argc_ = 1;
  char nom_[8] = "veltaro";
  char* argv_[2] = {nom_, nullptr};
  std::unique_ptr<TApplicationVT> application_;
  std::vector<std::string> messages;
  int32_t reponse = BD_ReponseOui;
};

// Every tab of the establishment reaches its page through the settings window.
TEST_F(ParametresEtablissement, ChaqueOngletOuvreSaPage) {
  struct Cas {
    const char *groupe, *onglet, *classe;
  };
  const Cas cas[] = {{"ETA", "IDENTITE", "vt::TFrameParametreEtablissementIdentite"},
                     {"ETA", "ENTETE", "vt::TFrameParametreEtablissementEntete"},
                     {"GEN", "HORAIRES", "vt::TFicheParametreEtablissementHoraires"},
                     {"GEN", "FERIES", "vt::TFicheParametreEtablissementFeries"},
                     {"GEN", "MIJOURNEE", "vt::TFicheParametreEtablissementPauseDejeuner"},
                     {"GEN", "INTERC", "vt::TFicheParametresListeIntercours"},
                     {"GEN", "SECURITE", "vt::TFicheParametresGenerauxSecurite"},
                     {"OPT", "SITE", "vt::TFicheParametreEtablissementSites"}};
  for (const Cas& c : cas) EXPECT_EQ(ClassePageParametres(c.groupe, c.onglet), c.classe) << c.onglet;
}

// Inputs by who is connected: an administrator, a user of the modification
// group, the administrator in consultation.
TEST_F(ParametresEtablissement, SaisiesSelonLUtilisateurEtLeMode) {
  struct Cas {
    const char* onglet;
    const char* saisie;
  };
  const Cas cas[] = {{"HORAIRES", "CheckRepartir"},       {"FERIES", "Edit1erLundi"},
                     {"MIJOURNEE", "CheckBoxPauseEnseignants"}, {"INTERC", "ComboBoxEspacementMinimumClasse"},
                     {"SECURITE", "CBMotDePasse8Caract"}, {"SITE", "ActiveSite"},
                     {"GENSAU", "CheckBoxActiverSauvegarde"}, {"GENJOU", "CheckBoxConserverTrace"},
                     {"IDENTITE", "CBTypeEtablissement"}, {"ENTETE", "ButtonModifier"}};
  auto active = [](const char* onglet, const char* saisie) {
    QWidget parent;
    std::unique_ptr<QWidget> page(CreerPage(onglet, &parent));
    if (!page) return std::string("sans page");
    QWidget* w = page->findChild<QWidget*>(saisie);
    return w ? std::string(w->isEnabled() ? "oui" : "non") : std::string("absente");
  };
  for (const Cas& c : cas) EXPECT_EQ(active(c.onglet, c.saisie), "oui") << c.onglet;
  DefinirModeConnexion(MC_Consultation);
  for (const Cas& c : cas) EXPECT_EQ(active(c.onglet, c.saisie), "non") << c.onglet;
  DefinirModeConnexion(MC_Modification);
  ConnecterEnModification("MOD");
  for (const Cas& c : cas) EXPECT_EQ(active(c.onglet, c.saisie), "non") << c.onglet;
}

// A start label typed with ripple moves the day's labels, and the preview's
// row titles with them; leaving the page saves them.
TEST_F(ParametresEtablissement, LesHorairesSontEnregistresEnQuittantLaPage) {
  const TParametresLibelleHeure* l = ParametresLibelleHeureDe(base_.get());
  ASSERT_TRUE(l);
  const std::string avant = l->LireLibelle(H_Debut, 1);
  const bool imprime = l->EstVisibleImpression(H_Debut, 2);
  {
    auto page = Page<TFicheParametreEtablissementHoraires>();
    page->AppliquerSaisie(page->LibelleDebut(0), "08:15");
    EXPECT_EQ(l->LireLibelle(H_Debut, 1), avant) << "nothing saved before the page goes";
    // The preview: Monday and Tuesday, a row per place, the titles as typed
    // where the start is ticked for the screen, none where it is not.
    TCustomGrilleZoom* g = page->GrilleExemple();
    EXPECT_EQ(g->ColCount(), 2);
    EXPECT_EQ(g->RowCount(), int32_t(PlacesParJour()));
    const bool montre = page->CaseEcran(0)->isChecked();
    EXPECT_EQ(g->TitreLignes().value(0).toStdString(), montre ? "08h15" : "");
    QTest::mouseClick(page->CaseEcran(0), Qt::LeftButton);
    EXPECT_EQ(g->TitreLignes().value(0).toStdString(), montre ? "" : "08h15");
    QTest::mouseClick(page->CaseEcran(0), Qt::LeftButton);
    page->AppliquerSaisie(page->LibelleDebut(0), "25h00");
    EXPECT_EQ(messages.size(), 1u);
    QTest::mouseClick(page->CaseImpression(2), Qt::LeftButton);
  }
  EXPECT_EQ(l->LireLibelle(H_Debut, 0), "08h15");
  EXPECT_EQ(l->LireLibelle(H_Debut, 1), "08h45");
  EXPECT_EQ(l->EstVisibleImpression(H_Debut, 2), !imprime);
}

// Holidays painted by a drag, deleted from the list; the first Monday moved
// with the warning answered both ways.
TEST_F(ParametresEtablissement, JoursFeriesEtPremierLundi) {
  auto page = Page<TFicheParametreEtablissementFeries>();
  page->resize(760, 500);
  page->show();
  QApplication::processEvents();
  TCalendrierFeries* g = page->GrilleJoursFeries();
  const TDateTime f = TTempsVT::PremiereDate();
  // Two rows by three columns from the week of the first Monday.
  int32_t ligne = 0;
  const TDateTime c0 = PremiereCaseOnglet(f, page->TabSetMois()->currentIndex());
  while (c0 + 7 * ligne < f) ++ligne;
  ASSERT_LT(ligne + 1, 6);
  QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCase(1, ligne).center());
  QTest::mouseMove(g, g->RectangleCase(3, ligne + 1).center());
  QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCase(3, ligne + 1).center());
  ASSERT_EQ(page->Lignes().size(), 2u);
  EXPECT_TRUE(EstJourFerie(c0 + 7 * ligne + 2));
  // The first period clicked in the list brings its month back to the
  // calendar; Delete takes it away.
  TKvdStringList* l = page->ListeJoursFeries()->Liste();
  const int32_t onglet = page->TabSetMois()->currentIndex();
  page->TabSetMois()->setCurrentIndex(onglet + 2);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows()).center());
  EXPECT_EQ(page->TabSetMois()->currentIndex(), onglet);
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(page->Lignes().size(), 1u);
  EXPECT_FALSE(EstJourFerie(c0 + 7 * ligne + 2));
  // A week later, the first week's holiday would be lost: No keeps the date.
  const TDateTime reste = page->Lignes()[0].periode.debut;
  const TDateTime nouveau = LundiLePlusProche(reste + 7);
  page->Edit1erLundi()->setText(QDate(1899, 12, 30).addDays(int(nouveau)).toString("dd/MM/yyyy"));
  reponse = 7;
  page->ChangerPremierLundi();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), f);
  reponse = BD_ReponseOui;
  page->Edit1erLundi()->setText(QDate(1899, 12, 30).addDays(int(nouveau)).toString("dd/MM/yyyy"));
  page->ChangerPremierLundi();
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), nouveau);
  // An unreadable date says why and changes nothing.
  page->Edit1erLundi()->setText("32/13/2026");
  page->ChangerPremierLundi();
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), nouveau);
}

// A first Monday typed and left with Tab is stored, as with Return: the page
// never shows a first Monday that is not the base's.
TEST_F(ParametresEtablissement, PremierLundiQuitteParTabulation) {
  auto page = Page<TFicheParametreEtablissementFeries>();
  page->resize(760, 500);
  page->show();
  QApplication::setActiveWindow(page.get());
  QApplication::processEvents();
  const TDateTime f = TTempsVT::PremiereDate();
  QLineEdit* edit = page->Edit1erLundi();
  edit->setFocus();
  edit->selectAll();
  // A Friday two weeks on: the following Monday.
  const QDate vendredi = QDate(1899, 12, 30).addDays(int(f) + 18);
  QTest::keyClicks(edit, vendredi.toString("dd/MM/yyyy"));
  QTest::keyClick(edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), f + 21);
  EXPECT_EQ(edit->text(), QDate(1899, 12, 30).addDays(int(f) + 21).toString("dd/MM/yyyy"));
}

// The lunch break follows its boxes; its bars stop at each other.
TEST_F(ParametresEtablissement, PauseDejeunerEtPauses) {
  const TParametresDemiPension* dp = ParametresDemiPensionDe(base_.get());
  ASSERT_TRUE(dp);
  {
    auto page = Page<TFicheParametreEtablissementPauseDejeuner>();
    page->resize(760, 520);
    page->show();
    QApplication::processEvents();
    page->CheckBoxPauseEnseignants()->SetCheckedSansNotification(false);
    page->CheckBoxDemiPensionDiplome()->SetCheckedSansNotification(false);
    QTest::mouseClick(page->CheckBoxDemiPensionDiplome(), Qt::LeftButton);
    QTest::mouseClick(page->CheckBoxDemiPensionDiplome(), Qt::LeftButton);
    EXPECT_FALSE(dp->Activation);
    EXPECT_FALSE(page->BarreFin()->isVisibleTo(page.get()));
    QTest::mouseClick(page->CheckBoxPauseEnseignants(), Qt::LeftButton);
    ASSERT_TRUE(dp->Activation);
    EXPECT_EQ(page->ComboBoxDureeService()->count(), int(dp->Fin - dp->Debut));
    // Dragged to the far end, the start bar stops one row above the end.
    const uint32_t fin = dp->Fin;
    page->BarreDebut()->Glisser(page->BarreDebut()->y() + 2, 5000);
    EXPECT_EQ(dp->Debut, fin - 1);
  }
  auto pauses = Page<TFicheParametresListeIntercours>();
  pauses->resize(760, 520);
  pauses->show();
  QApplication::processEvents();
  QTest::mouseClick(pauses->CasePause(1), Qt::LeftButton);
  ASSERT_TRUE(dp->PauseActive(1));
  EXPECT_EQ(pauses->PlacesListe(1).size(), size_t(PlacesParJour()) + 1);
  QTest::mouseClick(pauses->CasePause(2), Qt::LeftButton);
  ASSERT_TRUE(dp->PauseActive(2));
  EXPECT_NE(dp->PausePlace(1), dp->PausePlace(2));
  QTest::mouseClick(pauses->CasePause(1), Qt::LeftButton);  // break 2 is on: break 1 stays
  EXPECT_TRUE(dp->PauseActive(1));
  EXPECT_TRUE(pauses->CasePause(1)->isChecked());
  // Break 2 dropped on break 1's row stays where it was; on a free row it goes there.
  ASSERT_GT(pauses->GrillePause()->RowHeight(), 0);
  const uint32_t place2 = dp->PausePlace(2);
  pauses->BarrePause(2)->Glisser(pauses->BarrePause(2)->y() + 2, pauses->BarrePause(1)->y() + 2);
  EXPECT_EQ(dp->PausePlace(2), place2);
  const uint32_t libre = std::max<uint32_t>(dp->PausePlace(1), place2) + 2;
  pauses->BarrePause(2)->Glisser(pauses->BarrePause(2)->y() + 2, LigneVersY(*pauses->GrillePause(), int32_t(libre)));
  EXPECT_EQ(dp->PausePlace(2), libre);
}

// The "..." beside the type opens the types in the selection window; the
// row validated becomes the establishment's type, "Aucun" standing for the
// type without label.
TEST_F(ParametresEtablissement, ChoixDuTypeDEtablissement) {
  // A new base holds the types "Aucun", "Centre de formation", "Lycée" and "Université".
  auto page = Page<TFrameParametreEtablissementIdentite>();
  page->resize(760, 520);
  page->show();
  QApplication::processEvents();
  ASSERT_TRUE(page->BtnTypeEtablissement()->isEnabled());
  const int types = page->CBTypeEtablissement()->count();
  ASSERT_EQ(types, 4);
  EXPECT_EQ(page->CBTypeEtablissement()->itemText(0), "Aucun");
  const int choisi = page->CBTypeEtablissement()->findText("Université");
  ASSERT_GE(choisi, 0);
  int lignes = -1;
  QString titre;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    lignes = f.ListeSelection()->Liste()->RowCount() - f.ListeSelection()->Liste()->FixedRows();
    titre = f.windowTitle();
    vt::essai::GarderCapture(f.grab(), "types-etablissement.png");
    f.ListeSelection()->AjouterSelection(uint32_t(choisi + 1));
    f.done(1);
  });
  QTest::mouseClick(page->BtnTypeEtablissement(), Qt::LeftButton);
  EXPECT_EQ(lignes, types);
  EXPECT_EQ(titre, "Types d'établissement");
  EXPECT_EQ(page->CBTypeEtablissement()->currentText(), "Université");
  // Closed without a row, nothing changes. The chooser closed leaves the
  // page's window inactive, where the button takes no focus and so no press:
  // a user's click activates the window first.
  page->activateWindow();
  QApplication::processEvents();
  bool ferme = false;
  QTimer::singleShot(0, page.get(), [&ferme] {
    TFicheSelection::Instance().done(2);
    ferme = true;
  });
  QTest::mouseClick(page->BtnTypeEtablissement(), Qt::LeftButton);
  EXPECT_TRUE(ferme);
  EXPECT_EQ(page->CBTypeEtablissement()->currentText(), "Université");
  // Nobody but an administrator outside consultation opens the chooser.
  DefinirModeConnexion(MC_Consultation);
  EXPECT_FALSE(Page<TFrameParametreEtablissementIdentite>()->BtnTypeEtablissement()->isEnabled());
}

// A double click on an hour of the lunch grid types it in place, ':' taken
// for 'h'; a time that is none is refused with its message.
TEST_F(ParametresEtablissement, HeureSaisieSurLaGrilleDuDejeuner) {
  auto page = Page<TFicheParametreEtablissementPauseDejeuner>();
  page->resize(760, 520);
  page->show();
  QApplication::processEvents();
  TCustomGrilleZoom* grille = page->GrilleFermeture();
  TCadreLibelles* cadre = grille->CadreLignes();
  ASSERT_TRUE(cadre);
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(base_.get());
  ASSERT_TRUE(libelles);
  ASSERT_GT(grille->InfosHoraires.size(), 2u);
  ASSERT_TRUE(grille->InfosHoraires[2]);
  const auto taper = [&](const char* texte) {
    const std::optional<TRect> r = cadre->RectangleLibelle(2);
    ASSERT_TRUE(r);
    // Typed into the entry opened over the title, once it shows.
    QTimer::singleShot(20, [&page, texte] {
      for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        if (edit->isVisible()) {
          edit->selectAll();
          QTest::keyClicks(edit, texte);
          QTest::keyClick(edit, Qt::Key_Return);
          return;
        }
      ADD_FAILURE() << "no entry over the title";
    });
    QTest::mouseDClick(cadre, Qt::LeftButton, {}, QPoint(r->left + 2, r->top + 2));
  };
  const uint32_t place = uint32_t(grille->InfosHoraires[2]->Place);
  taper("09:15");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(libelles->LireLibelle(H_Debut, place), "09h15");
  EXPECT_EQ(grille->TitreLignes().value(2), "09h15");
  QApplication::processEvents();
  taper("09h99");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(libelles->LireLibelle(H_Debut, place), "09h15");
}

// The week grids follow the lunch break and the breaks of the base.
TEST_F(ParametresEtablissement, LesGrillesSuiventLaPauseDejeuner) {
  const TParametresDemiPension* dp = ParametresDemiPensionDe(base_.get());
  ASSERT_TRUE(dp);
  auto page = Page<TFicheParametreEtablissementPauseDejeuner>();
  page->resize(760, 520);
  page->show();
  QApplication::processEvents();
  page->CheckBoxPauseEnseignants()->SetCheckedSansNotification(true);
  page->CheckBoxDemiPensionDiplome()->SetCheckedSansNotification(false);
  QTest::mouseClick(page->CheckBoxDemiPensionDiplome(), Qt::LeftButton);
  ASSERT_TRUE(dp->Activation);
  TLimitesJournee l = LimitesJourneeBase();
  EXPECT_EQ(l.debutDemiPension, int32_t(dp->Debut));
  EXPECT_EQ(l.finDemiPension, int32_t(dp->Fin));
  EXPECT_TRUE(l.genresDemiPension & (1u << uint8_t(TypeGenreRessource::Professeur)));
  EXPECT_FALSE(l.genresDemiPension & (1u << uint8_t(TypeGenreRessource::Salle)));
  QTest::mouseClick(page->CheckBoxPauseEnseignants(), Qt::LeftButton);
  l = LimitesJourneeBase();
  EXPECT_FALSE(l.genresDemiPension & (1u << uint8_t(TypeGenreRessource::Professeur)));
  EXPECT_TRUE(l.genresDemiPension & (1u << uint8_t(TypeGenreRessource::Classe)));
  auto pauses = Page<TFicheParametresListeIntercours>();
  QTest::mouseClick(pauses->CasePause(1), Qt::LeftButton);
  ASSERT_TRUE(dp->PauseActive(1));
  EXPECT_EQ(LimitesJourneeBase().pauses, std::vector<int32_t>{int32_t(dp->PausePlace(1))});
}

// The password length is stored in the publication settings and read by the
// resource service's hook; a new base's tree holds 12.
TEST_F(ParametresEtablissement, LongueurDesMotsDePasse) {
  EXPECT_EQ(LongueurMotDePasseEspaces(), 12u);
  auto page = Page<TFicheParametresGenerauxSecurite>();
  EXPECT_TRUE(page->Bouton(2)->isChecked());
  QTest::mouseClick(page->Bouton(0), Qt::LeftButton);
  EXPECT_EQ(LongueurMotDePasseEspaces(), 8u);
  ASSERT_TRUE(PortsServiceRessource().LongueurMotDePasse);
  EXPECT_EQ(PortsServiceRessource().LongueurMotDePasse(), 8u);
  QTest::mouseClick(page->Bouton(1), Qt::LeftButton);
  EXPECT_EQ(LongueurMotDePasseEspaces(), 10u);
  EXPECT_TRUE(Page<TFicheParametresGenerauxSecurite>()->Bouton(1)->isChecked());
}

// A shorter frequency brings the next backup closer; a longer one leaves it.
TEST_F(ParametresEtablissement, FrequenceDeSauvegarde) {
  TParametresParametresTaches* t = ParametresTachesDe(base_.get());
  ASSERT_TRUE(t);
  const TDateTime maintenant = EncoderDate(2026, 12, 10) + 0.5;
  InstallerHorloge([maintenant] { return maintenant; });
  t->ModifierSauvegardeAutomatiqueActive(true);
  t->ModifierFrequenceSauvegardeAutomatique(5);
  t->ModifierDateProchaineSauvegardeAutomatique(maintenant + 20.0 / 24);
  auto page = Page<TFicheParametrePreferencesGeneralesSauvegarde>();
  page->ChangerFrequence(3);
  EXPECT_NEAR(t->SauvegardeAutomatique().DateProchaine, maintenant + 6.0 / 24, 1e-9);
  page->ChangerFrequence(5);
  EXPECT_NEAR(t->SauvegardeAutomatique().DateProchaine, maintenant + 6.0 / 24, 1e-9);
  EXPECT_FALSE(page->EditPathRepertoire()->text().isEmpty());
  InstallerHorloge({});
}

// A base opened after its backup time copies itself at once and arms the
// timer; a closed base leaves no timer.
TEST_F(ParametresEtablissement, SauvegardeALOuverture) {
  const TDateTime maintenant = EncoderDate(2026, 12, 10) + 0.5;
  InstallerHorloge([maintenant] { return maintenant; });
  TParametresParametresTaches* t = ParametresTachesDe(base_.get());
  ASSERT_TRUE(t);
  t->ModifierSauvegardeAutomatiqueActive(true);
  t->ModifierFrequenceSauvegardeAutomatique(1);
  t->ModifierRepertoireSauvegardeAutomatique(Chemin("copies"));
  t->ModifierDateProchaineSauvegardeAutomatique(maintenant - 1);
  EXPECT_FALSE(SauvegardeAutomatiqueProgrammee());
  ASSERT_FALSE(Relire());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Chemin("copies/Base_SAUV.vlt"))));
  t = ParametresTachesDe(base_.get());
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->SauvegardeAutomatique().DateProchaine, maintenant + 2.0 / 24, 1e-9);
  EXPECT_TRUE(SauvegardeAutomatiqueProgrammee());
  base_->Vider();
  EXPECT_FALSE(SauvegardeAutomatiqueProgrammee());
  InstallerHorloge({});
}

// Sites, with the mouse and the keys on the page's lists: management ticked
// with one site opens the entry of a second, which left empty leaves it off;
// sites made on the creation row, which turn management on, a name already used
// refused, a site renamed by a double click and Return walking on down the
// names past the default site's, which no entry opens; a colour chosen with
// one click; Delete refused on the default site, then deleting down to one
// site switches management off.
TEST_F(ParametresEtablissement, SitesEtGestion) {
  auto page = Page<TFicheParametreEtablissementSites>();
  page->resize(760, 500);
  page->show();
  QApplication::processEvents();
  TKvdStringList* l = page->ListeSite()->Liste();
  auto cellule = [l](int32_t colonne, int32_t rangee) { return l->RectangleCellule(colonne, rangee).center(); };
  auto ligneDe = [&](const std::string& nom) {
    for (int32_t r = l->FixedRows(); r < l->RowCount(); ++r)
      if (const uint32_t s = page->SiteDeLigne(r); s && Sites().NomSite(s) == nom) return r;
    return -1;
  };
  // The next entry that opens, left by Escape; whether one opened.
  bool ouverte = false;
  auto quitterEntree = [&ouverte] {
    ouverte = false;
    QTimer::singleShot(100, [&ouverte] {
      if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) {
        ouverte = true;
        QTest::keyClick(e, Qt::Key_Escape);
      }
    });
  };
  EXPECT_EQ(Sites().NombreSites(), 1u);
  ASSERT_EQ(l->FixedRows(), 2);
  quitterEntree();
  QTest::mouseClick(page->ActiveSite(), Qt::LeftButton);
  EXPECT_TRUE(ouverte) << "the second site's entry opens";
  EXPECT_EQ(Sites().NombreSites(), 1u);
  EXPECT_EQ(Sites().Activation(), TypeGenreActivation::Aucune);
  EXPECT_FALSE(page->ActiveSite()->isChecked());

  essai::TEntreesEnLigne entrees;
  for (const char* nom : {"Annexe", "Zone"}) {
    entrees.Repondre({nom});
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(1, l->FixedRows() - 1));
  }
  ASSERT_EQ(Sites().NombreSites(), 3u);
  // The first site made there turned management on.
  EXPECT_EQ(Sites().Activation(), TypeGenreActivation::ToutMoment);
  EXPECT_TRUE(page->ActiveSite()->isChecked());
  EXPECT_FALSE(page->Trajets().empty());
  EXPECT_EQ(page->ListeTrajetSite()->Liste()->RowCount(), 1 + int32_t(page->Trajets().size()));
  entrees.Repondre({"Annexe"});  // a name already used
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(1, l->FixedRows() - 1));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Sites().NombreSites(), 3u);

  // In name order the default site lies between the two others: Return
  // after the first name goes on to the third.
  const int32_t annexe = ligneDe("Annexe");
  ASSERT_GE(annexe, 0);
  ASSERT_TRUE(Sites().EstSiteParDefaut(page->SiteDeLigne(annexe + 1)));
  entrees.Repondre({"Aile Est", "Zone Sud"});
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(1, annexe));
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule(1, annexe));
  const int32_t nord = ligneDe("Aile Est");
  EXPECT_GE(nord, 0);
  EXPECT_GE(ligneDe("Zone Sud"), 0);
  const int32_t principal = annexe + 1;
  const std::string nomPrincipal = Sites().NomSite(page->SiteDeLigne(principal));
  quitterEntree();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(1, principal));
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule(1, principal));
  QTest::qWait(200);
  EXPECT_FALSE(ouverte) << "the default site's name opens no entry";
  EXPECT_EQ(Sites().NomSite(page->SiteDeLigne(principal)), nomPrincipal);
  ASSERT_GE(nord, 0);

  // One click on the colour cell opens the colour dialog.
  QTimer::singleShot(100, [] {
    if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
      d->setCurrentColor(QColor(0xFF, 0, 0));
      d->accept();
    }
  });
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(0, nord));
  EXPECT_EQ(uint32_t(Sites().CouleurSite(page->SiteDeLigne(nord))), 0x0000FFu);

  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(1, principal));
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(Sites().NombreSites(), 3u);
  EXPECT_EQ(messages.size(), 2u);
  for (const char* nom : {"Aile Est", "Zone Sud"}) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellule(1, ligneDe(nom)));
    QTest::keyClick(l, Qt::Key_Delete);
  }
  EXPECT_EQ(Sites().NombreSites(), 1u);
  EXPECT_EQ(Sites().Activation(), TypeGenreActivation::Aucune);
  EXPECT_FALSE(page->ActiveSite()->isChecked());
  (void)vt::essai::GarderCapture(page->grab(), "i156_sites_page.png");

  // In consultation the list only shows the sites.
  DefinirModeConnexion(MC_Consultation);
  auto lecture = Page<TFicheParametreEtablissementSites>();
  EXPECT_EQ(lecture->ListeSite()->Liste()->FixedRows(), 1);
  EXPECT_FALSE(lecture->ListeSite()->Liste()->KvdOptions().Contient(TKvdOption::AvecCreation));
}

}  // namespace
}  // namespace vt
