/*
 * Runs three settings pages that write a change as soon as it is made, with no validation step.
 * The backup page works on the task parameters of the current base, and calls an installed
 * function to schedule the next backup again after a change of activation or frequency. The
 * journal page goes through the configuration service, and the password page through the
 * publication tree, where the length is a text value under two named nodes. Parameters are looked
 * up anew from the current base, but whether the establishment can be changed is read once, when a
 * page is built.
 */
#include "screens/settings/establishment/PagesGenerales.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Jours.h"
#include "data/publication/SupPublicationSurInternet.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTaches.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/contrats/ServiceVT_PublicationSurInternet.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/toolkit/forms/ChoixRepertoire.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt {

namespace {

// Held in a local static, so it is constructed on first use even if an installer runs during
// another unit's static initialisation; returned by reference so that the installer can replace
// it.
std::function<void()>& Programmation() {
  static std::function<void()> f;
  return f;
}

TChoixRepertoire& Choix() {
  static TChoixRepertoire c;
  return c;
}

TParametresParametresTaches* Taches() { return ParametresTachesDe(BaseCourante()); }
TParametresConfiguration* Configuration() { return ParametresConfigurationDe(BaseCourante()); }
std::string FichierBase() { return BaseCourante() ? BaseCourante()->NomFichier() : std::string(); }
std::string DossierBase() { return QFileInfo(QString::fromStdString(FichierBase())).absolutePath().toStdString(); }

// A refused call ends the change: the stored value stays.
void SiRefus(const IPtr<IResultat>& r) {
  // The throw leaves the lambda given to AppelSilencieux, so the calls after the refused one do
  // not run; a null result counts as accepted.
  if (r && r->EstErreur()) throw std::runtime_error("refus");
}

// The length hangs from a category node under the root, whose number is 0; reading and writing
// must use the same two names.
constexpr const char* NoeudEspace = "Espace";
constexpr const char* NoeudLongueur = "LongueurMotDePasse";

}  // namespace

// ---- Password length ----------------------------------------------------------------------

uint32_t LongueurMotDePasseEspaces() {
  if (!XiPublicationSurInternet) return 0;
  const uint32_t espace = ChercherNoeud(0, NoeudEspace, 0);
  // A missing category must stop the search here: 0 is also the root's number, so going on would
  // search the root's children instead.
  const uint32_t noeud = espace ? ChercherNoeud(espace, NoeudLongueur, 0) : 0;
  TypePublicationSurInternetXi n;
  if (!noeud || !LirePublicationSurInternet(noeud, n)) return 0;
  const std::string v = SansBlancsAutour(n.Noeud.Valeur.Texte());
  uint32_t longueur = 0;
  for (char c : v) {
    // The limit is tested before each digit is added, so the largest result is 1000 * 10 + 9 =
    // 10009 and the number cannot overflow. "12" goes to 1, then 12; an empty text gives 0, and so
    // does "8a".
    if (c < '0' || c > '9' || longueur > 1000) return 0;
    longueur = longueur * 10 + uint32_t(c - '0');
  }
  return longueur;
}

bool ModifierLongueurMotDePasseEspaces(uint32_t longueur) {
  if (!XiPublicationSurInternet) return false;
  const std::string valeur = std::to_string(longueur);
  return AppelSilencieux([&] {
    IPtr<IServicePublicationSurInternet> s = ServicePublicationSurInternet();
    uint32_t espace = ChercherNoeud(0, NoeudEspace, 0);
    // Creer hands back the new category's number through espace, which the search for the length
    // needs.
    if (!espace) SiRefus(s->Creer(0, NoeudEspace, 0, "", TypeHttpVariable::TypeHttpCategorie, espace, false, true));
    const uint32_t noeud = ChercherNoeud(espace, NoeudLongueur, 0);
    uint32_t cree = 0;
    if (noeud) SiRefus(s->ModifierValeur(noeud, valeur, true));
    else SiRefus(s->Creer(espace, NoeudLongueur, 0, valeur, TypeHttpVariable::TypeHttpCardinal, cree, false, true));
  });
}

// An empty function turns the call off, since the page tests it before calling.
void InstallerProgrammationSauvegarde(std::function<void()> programmer) { Programmation() = std::move(programmer); }
// An empty one brings back the standard folder chooser.
void InstallerChoixRepertoireSauvegarde(TChoixRepertoire choix) { Choix() = std::move(choix); }

// ---- Backup --------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesSauvegarde::TFicheParametrePreferencesGeneralesSauvegarde(QWidget* parent)
    : QWidget(parent) {
  setObjectName("FicheParametrePreferencesGeneralesSauvegarde");
  modifiable_ = EtablissementModifiable();
  TitrePage(this, Q(SupConstPreferenceSauvegarde));
  active_ = CaseACocher(Q(EcrParametrePreferencesGeneralesJournalCheckBoxActiverSauvegarde), this);
  active_->setObjectName("CheckBoxActiverSauvegarde");
  active_->setGeometry(8, 32, 400, 22);
  active_->setEnabled(modifiable_);
  auto* libelleRepertoire = new QLabel(Q(EcrParametrePreferencesGeneralesSauvegardeRepertoire), this);
  libelleRepertoire->setGeometry(8, 66, 160, 22);
  repertoire_ = new TQLbsSkinEdit(this);
  repertoire_->setObjectName("EditPathRepertoire");
  repertoire_->setReadOnly(true);
  repertoire_->setGeometry(170, 66, 420, 22);
  modifier_ = new TQLFlatBoutonImage(this);
  modifier_->setObjectName("BtnModifier");
  modifier_->ChargerPNG("Btn3PointsPetit");
  modifier_->move(596, 66 + (22 - modifier_->height()) / 2);
  auto* libelleFrequence = new QLabel(Q(EcrParametrePreferencesGeneralesSauvegardeFrequence), this);
  libelleFrequence->setGeometry(8, 98, 160, 22);
  frequence_ = new TQLbsSkinComboBox(this);
  frequence_->setObjectName("ComboBoxFrequenceSauvegarde");
  frequence_->setGeometry(170, 98, 200, 22);
  // The order of the entries is part of the stored format: the combo's index is saved as
  // Frequence, so 2 means every 4 hours. Inserting an entry would change the meaning of stored
  // values.
  for (const TChaineRessource* t :
       {&EcrParametreServeurToutesLesHeures, &EcrParametreServeurToutesLes2Heures, &EcrParametreServeurToutesLes4Heures,
        &EcrParametreServeurToutesLes6Heures, &EcrParametreServeurToutesLes12Heures,
        &EcrParametreServeurToutesLes24Heures})
    frequence_->addItem(Q(*t));
  if (const TParametresParametresTaches* t = Taches()) {
    frequence_->setCurrentIndex(int(t->SauvegardeAutomatique().Frequence));
    active_->SetCheckedSansNotification(t->SauvegardeAutomatique().Active);
  }
  // Qt does not emit clicked when code sets the state, nor activated below when code sets the
  // index, so filling the controls writes nothing back.
  connect(active_, &QCheckBox::clicked, this, [this] {
    TParametresParametresTaches* t = Taches();
    if (!t || !modifiable_ || t->SauvegardeAutomatique().Active == active_->isChecked()) return;
    t->ModifierSauvegardeAutomatiqueActive(active_->isChecked());
    SignalerModificationBase();
    Actualiser();
    if (Programmation()) Programmation()();
  });
  connect(frequence_, &QComboBox::activated, this, &TFicheParametrePreferencesGeneralesSauvegarde::ChangerFrequence);
  modifier_->OnClick = [this] { ChoisirRepertoire(); };
  Actualiser();
}

void TFicheParametrePreferencesGeneralesSauvegarde::Actualiser() {
  TParametresParametresTaches* t = Taches();
  if (!t) return;
  // The folder gets its default here, before it is shown; when the establishment cannot be
  // changed, an empty one stays empty.
  if (t->SauvegardeAutomatique().Repertoire.empty() && modifiable_)
    t->ModifierRepertoireSauvegardeAutomatique(DossierBase());
  repertoire_->setText(Q(t->SauvegardeAutomatique().Repertoire));
  const bool actif = active_->isChecked() && modifiable_;
  modifier_->setEnabled(actif);
  frequence_->setEnabled(actif);
  repertoire_->setEnabled(actif);
}

void TFicheParametrePreferencesGeneralesSauvegarde::ChangerFrequence(int index) {
  TParametresParametresTaches* t = Taches();
  if (!t || !modifiable_ || index < 0) return;
  // Picking the same entry again skips this write but still works out the next date and schedules
  // again.
  if (t->SauvegardeAutomatique().Frequence != uint32_t(index)) t->ModifierFrequenceSauvegardeAutomatique(uint32_t(index));
  const TDateTime maintenant = Maintenant();
  const TDateTime prochaine =
      ProchaineSauvegardeApresFrequence(t->SauvegardeAutomatique().DateProchaine, maintenant,
                                        IntervalleSauvegarde(uint32_t(index), OptionsDebug().SauvegardeEnMinutes));
  t->ModifierDateProchaineSauvegardeAutomatique(prochaine);
  // Called last, once the frequency and the next date are both stored, so that the scheduling can
  // rely on them.
  if (Programmation()) Programmation()();
}

void TFicheParametrePreferencesGeneralesSauvegarde::ChoisirRepertoire() {
  TParametresParametresTaches* t = Taches();
  if (!t || !modifiable_) return;
  std::string dossier = t->SauvegardeAutomatique().Repertoire;
  if (dossier.empty()) dossier = DossierBase();
  QDir d(Q(dossier));
  // A folder that neither exists nor can be created is replaced by one beside the base: for
  // /data/ecole.v2.vt it is /data/ followed by the resource's text, an underscore and ecole.v2,
  // because completeBaseName cuts only the last suffix.
  if (!d.exists() && !QDir().mkpath(Q(dossier))) {
    dossier = DossierBase() + "/" + ParametresTaches_EcrArchivageEtSauvegardeRepSauvegarde.Texte() + "_" +
              QFileInfo(Q(FichierBase())).completeBaseName().toStdString();
    QDir().mkpath(Q(dossier));
  }
  // The chooser receives dossier as its starting folder and returns the choice in it. The vt::
  // prefix is needed because the method's own name hides the free function.
  const bool choisi = Choix() ? Choix()(dossier, Q(SupArchivageEtSauvegardeTitreSelectionRepertoireSauv))
                              : vt::ChoisirRepertoire(dossier, SupArchivageEtSauvegardeTitreSelectionRepertoireSauv.Texte(),
                                                      ecrplacement::SupConstValider.Texte());
  const std::string nettoye = SansBlancsAutour(dossier);
  // A cancelled choice, or one made of blanks, leaves the stored folder alone.
  if (!choisi || nettoye.empty()) return;
  t->ModifierRepertoireSauvegardeAutomatique(nettoye);
  Actualiser();
}

// ---- Journal -------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesJournal::TFicheParametrePreferencesGeneralesJournal(QWidget* parent)
    : QWidget(parent) {
  setObjectName("FicheParametrePreferencesGeneralesJournal");
  const bool modifiable = EtablissementModifiable();
  TitrePage(this, Q(SupConstPreferenceJournal));
  trace_ = CaseACocher(Q(EcrParametrePreferencesGeneralesJournalCheckBoxConserverTrace), this);
  trace_->setObjectName("CheckBoxConserverTrace");
  trace_->setGeometry(8, 32, 400, 22);
  auto* libelleRepertoire = new QLabel(Q(EcrParametrePreferencesGeneralesJournalRepertoire), this);
  libelleRepertoire->setGeometry(8, 64, 160, 22);
  chemin_ = new TQLbsSkinEdit(this);
  chemin_->setText(Q(CheminJournal(FichierBase(), Maintenant())));
  chemin_->setObjectName("LabelPathRepertoire");
  chemin_->setReadOnly(true);
  QFont gras("Arial");
  gras.setBold(true);
  chemin_->setFont(gras);
  chemin_->setGeometry(170, 64, 460, 22);
  auto* pendant = new QLabel(Q(EcrParametrePreferencesGeneralesJournalPendant), this);
  pendant->setGeometry(8, 96, 160, 22);
  jours_ = new TQLbsSkinComboBox(this);
  jours_->setObjectName("ComboBoxNbJours");
  jours_->setGeometry(170, 96, 120, 22);
  jours_->addItem("1 " + Q(EcrParametrePreferencesGeneralesJournalJour));
  for (int k = 2; k <= 30; ++k) jours_->addItem(QString::number(k) + " " + Q(EcrParametrePreferencesGeneralesJournalJours));
  if (TParametresConfiguration* c = Configuration()) {
    // A stored 0 is replaced by 5 days when the settings can be changed.
    if (c->JoursConservationJournaux() == 0 && modifiable)
      AppelSilencieux([] { ServiceParametresConfiguration()->ModifierJoursConservationJournal(5); });
    // Entry 0 is 1 day, so the count is held to 1..30 before 1 is taken off: 0 selects entry 0 and
    // 45 selects entry 29.
    jours_->setCurrentIndex(int(std::clamp<uint32_t>(c->JoursConservationJournaux(), 1, 30)) - 1);
    trace_->SetCheckedSansNotification(c->ConserverTrace());
  }
  trace_->setEnabled(modifiable);
  jours_->setEnabled(modifiable);
  connect(trace_, &QCheckBox::clicked, this, [this] {
    const bool v = trace_->isChecked();
    AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierConserverTrace(v); });
  });
  // The index is one less than the days: entry 4 stores 5.
  connect(jours_, &QComboBox::activated, this, [](int i) {
    AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierJoursConservationJournal(uint32_t(i + 1)); });
  });
}

TFicheParametrePreferencesGeneralesJournal::~TFicheParametrePreferencesGeneralesJournal() {
  // The clean-up is asked for once, when the page goes, and not at each count tried in the list;
  // it is asked for whether or not something was changed.
  AppelSilencieux([] { ServiceParametresConfiguration()->SupprimerLesJournauxInutiles(); });
}

// ---- Password length ------------------------------------------------------------------------

TFicheParametresGenerauxSecurite::TFicheParametresGenerauxSecurite(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametresGenerauxSecurite");
  const bool modifiable = EtablissementModifiable();
  TitrePage(this, Q(EcrParametresGenerauxSecuriteTitre));
  // textes, longueurs and boutons_ share one index: 1 is the text, the value and the button for 10
  // characters.
  const TChaineRessource* textes[3] = {&EcrChangerMotDePasseLongueur8, &EcrChangerMotDePasseLongueur10,
                                       &EcrChangerMotDePasseLongueur12};
  const uint32_t longueurs[3] = {8, 10, 12};
  const uint32_t stockee = LongueurMotDePasseAffichee(LongueurMotDePasseEspaces());
  for (int32_t i = 0; i < 3; ++i) {
    TQLSkinRadioButton* b = boutons_[i] = BoutonRadio(Q(*textes[i]), this);
    b->setObjectName(QString("CBMotDePasse%1Caract").arg(longueurs[i]));
    b->setGeometry(16, 36 + 26 * i, 200, 22);
    // A displayed length other than 8, 10 or 12 would leave the three buttons unchecked.
    b->SetCheckedSansNotification(stockee == longueurs[i]);
    b->setEnabled(modifiable);
    // longueurs is captured by copy because the handler outlives this constructor's locals. The
    // same handler serves the three buttons, so it looks for the checked one.
    connect(b, &QAbstractButton::clicked, this, [this, longueurs] {
      for (int32_t k = 0; k < 3; ++k)
        if (boutons_[k]->isChecked()) {
          ModifierLongueurMotDePasseEspaces(longueurs[k]);
          break;
        }
    });
  }
}

}  // namespace vt
