/*
 * Provides two settings pages, one for the default SMS prefix and one for student management,
 * head-counts and cursus, all backed by the configuration parameters of the current base.
 * ModifierIndicatifSMS stores a new prefix and then applies it to the mobile numbers of students
 * and teachers; the first page calls it after an inline entry. On the second page a click stores
 * its setting at once, then refreshes the displays that depend on it. GererEleves stores first and
 * writes the opposite value back if a later step refuses.
 */
#include "screens/settings/establishment/SMSEtEtudiants.h"

#include <QLabel>

#include "base/parametres/ParametresConfiguration.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/Patience.h"
#include "screens/selection/GestionEtudiants.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

namespace {

// Can be null; the pages then show an empty prefix and unchecked management boxes.
TParametresConfiguration* ConfigurationEtudiants() { return ParametresConfigurationDe(BaseCourante()); }

// Removes spaces and tabs anywhere in the text, not only at the ends: "+ 3 3" becomes "+33". Other
// characters are kept.
std::string SansBlancsIndicatif(const std::string& texte) {
  std::string r;
  for (char c : texte)
    if (c != ' ' && c != '\t') r += c;
  return r;
}

// The current list shows the diplomas again when it is theirs: their
// head-count and cursus columns follow these settings.
void ReactiverListeDiplomes() {
  IAffichageListe* liste = AffichageListeCourant();
  // Any other kind of list is left alone, as is the case where no list is current.
  if (!liste || liste->GenreListe() != 4) return;
  liste->Activer();
  liste->Actualiser(true);
}

}  // namespace

// Returns true once the new prefix is stored; false when it equals the old one or when there are
// no parameters. The comparison uses the text without blanks, so retyping the same prefix with
// spaces changes nothing.
bool ModifierIndicatifSMS(const std::string& saisi) {
  const TParametresConfiguration* c = ConfigurationEtudiants();
  const std::string indicatif = SansBlancsIndicatif(saisi);
  if (!c || indicatif == c->IndicatifSMSDefaut()) return false;
  bool fait = false;
  AppelSilencieux([&] {
    ServiceParametresConfiguration()->ModifierIndicatifSMSDefaut(indicatif);
    // Set right after the setting is stored and before the numbers are updated, so the result and
    // the modification signal depend on the stored setting alone.
    fait = true;
    Patienter2(SupEnvoiSMSMiseAJourEncours.Texte(), [&] {
      TCardinalDynArray numeros;
      ListeDesEleves(numeros);
      // The treatment is called only when there is at least one student; the teachers below follow
      // the same rule.
      if (!numeros.empty()) ModifierTelephonePortableIndicatifTableauEleves(numeros, indicatif);
      ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, numeros);
      if (!numeros.empty()) ModifierTelephonePortableIndicatifTableauProfesseurs(numeros, indicatif);
    });
  });
  if (fait) SignalerModificationBase();
  return fait;
}

// ---- SMS -------------------------------------------------------------------------------------

TFicheParametreCourriers::TFicheParametreCourriers(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreCourriers");
  TitrePage(this, Q(SupConstEnvoiDeSMS))->setObjectName("PanelTitreCourrier");
  auto* libelle = new QLabel(Q(SupParametresSMSIndicatifDefaut), this);
  libelle->setObjectName("LabelIndicatifParDefaut");
  libelle->setGeometry(8, 36, 300, 22);
  indicatif_ = new TChampIdentite(1, this);
  indicatif_->setObjectName("EditIndicatifParDefaut");
  indicatif_->setGeometry(312, 36, 160, 22);
  indicatif_->setEnabled(EtablissementModifiable());
  // An entry left open elsewhere is asked to end as cancelled.
  if (TesterSaisieEnCours()) EtatSaisie() |= SaisieAnnulee;
  connect(indicatif_, &TChampIdentite::Editer, this, &TFicheParametreCourriers::Editer);
  Afficher();
}

void TFicheParametreCourriers::Afficher() {
  const TParametresConfiguration* c = ConfigurationEtudiants();
  // Without parameters the field is empty.
  indicatif_->setText(c ? Q(c->IndicatifSMSDefaut()) : QString());
}

void TFicheParametreCourriers::Editer() {
  const TParametresConfiguration* c = ConfigurationEtudiants();
  // No entry starts without parameters, on a field disabled for lack of the right to edit, or
  // while another entry is open.
  if (!c || !indicatif_->isEnabled() || SaisieEnCours(false)) return;
  // This text goes in as the starting value and comes back as what was typed; if the entry is
  // abandoned, the method stops before storing.
  QString texte = Q(c->IndicatifSMSDefaut());
  if (!SaisirTexte(indicatif_, texte, 20)) return;
  ModifierIndicatifSMS(texte.toStdString());
  // Reads the stored prefix again, so the field shows it without the blanks typed, or shows the
  // old one if nothing was stored.
  Afficher();
}

// ---- Students ---------------------------------------------------------------------------------

TFicheParametreEtablissementEtudiants::TFicheParametreEtablissementEtudiants(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreEtablissementEtudiants");
  const bool modifiable = EtablissementModifiable();
  const TParametresConfiguration* c = ConfigurationEtudiants();
  TitrePage(this, Q(EcrOngletDonneeEleves));
  eleves_ = CaseACocher(Q(EcrParametrePreferenceDonneesApportGestionEleve), this);
  eleves_->setObjectName("CheckBoxGererEleve");
  eleves_->setGeometry(8, 32, 400, 22);
  eleves_->setEnabled(modifiable);
  eleves_->SetCheckedSansNotification(c && c->GestionParEleves());
  libelleEffectif_ = new QLabel(Q(EcrParametrePreferencesGeneralesAffichageGestionEffectifs), this);
  libelleEffectif_->setObjectName("LabelGestionEleve");
  libelleEffectif_->setGeometry(28, 60, 300, 22);
  effectif1_ = BoutonRadio(Q(EcrParametrePreferencesGeneralesAffichageGestionEffectifs1), this);
  effectif1_->setObjectName("RBGestionEffectifEleve1");
  effectif1_->setGeometry(44, 84, 360, 22);
  effectif2_ = BoutonRadio(Q(EcrParametrePreferencesGeneralesAffichageGestionEffectifs2), this);
  effectif2_->setObjectName("RBGestionEffectifEleve2");
  effectif2_->setGeometry(44, 108, 360, 22);
  // The two buttons show one flag, so exactly one is checked; without parameters it is the second.
  const bool saisi = c && c->GestionEffectifSaisi();
  effectif1_->SetCheckedSansNotification(saisi);
  effectif2_->SetCheckedSansNotification(!saisi);
  ActiverEffectifs();
  auto* titreCursus = TitrePage(this, Q(SupConstCursus1));
  titreCursus->setObjectName("PanelTitreCursus");
  // This is the second title on the page, so it is moved below the head-count buttons, the last of
  // which ends at y = 130.
  titreCursus->move(0, 144);
  cursus_ = CaseACocher(Q(EcrParametreActiverGestionCursus), this);
  cursus_->setObjectName("CheckBoxGererCursus");
  cursus_->setGeometry(8, 176, 400, 22);
  cursus_->setEnabled(modifiable);
  cursus_->SetCheckedSansNotification(c && c->ModulesEtCursusActives());
  connect(eleves_, &QAbstractButton::clicked, this, &TFicheParametreEtablissementEtudiants::GererEleves);
  connect(effectif1_, &QAbstractButton::clicked, this, &TFicheParametreEtablissementEtudiants::GestionEffectif);
  connect(effectif2_, &QAbstractButton::clicked, this, &TFicheParametreEtablissementEtudiants::GestionEffectif);
  connect(cursus_, &QAbstractButton::clicked, this, &TFicheParametreEtablissementEtudiants::GererCursus);
  // Marks the end of construction: until then GestionEffectif would store the choice but refresh
  // nothing.
  creation_ = false;
}

// The head-count choice makes sense only when the base is managed by students. The flag is read
// from the parameters, so this must be called after a change has been stored.
void TFicheParametreEtablissementEtudiants::ActiverEffectifs() {
  const TParametresConfiguration* c = ConfigurationEtudiants();
  const bool actifs = EtablissementModifiable() && c && c->GestionParEleves();
  for (QWidget* w : {static_cast<QWidget*>(libelleEffectif_), static_cast<QWidget*>(effectif1_),
                     static_cast<QWidget*>(effectif2_)})
    w->setEnabled(actifs);
}

// Stores the new choice first, then runs the step that may refuse it. Switching off may need the
// user's consent, and switching on needs MettreAJourGestionParEtudiants to succeed.
void TFicheParametreEtablissementEtudiants::GererEleves() {
  auto enregistrer = [](bool gerer) {
    AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierGestionParEleves(gerer); });
  };
  // Flips the box back and stores that value. If the user unchecks the box and then declines to
  // give up the students, false was stored first, and this checks the box again and stores true.
  auto revenir = [&] {
    eleves_->SetCheckedSansNotification(!eleves_->isChecked());
    enregistrer(eleves_->isChecked());
  };
  const bool gerer = eleves_->isChecked();
  enregistrer(gerer);
  // Students in the base leave with the management, or it stays on.
  if (!gerer && XiEleve && NombreEleves(0) > 0 && !DemanderAbandonEtudiants()) {
    // The method ends here without signalling a modification, as the setting is back to what it
    // was.
    revenir();
    ActiverEffectifs();
    return;
  }
  // Switching off passes at once, since the update runs only when gerer is true.
  if (!gerer || MettreAJourGestionParEtudiants()) {
    SignalerModificationBase();
    // The windows' tabs that only a base managed by students shows.
    ActualiserArbres();
    ActiverEffectifs();
    ReactiverListeDiplomes();
    return;
  }
  // Reached only when switching on has failed: the box is unchecked again and false is stored.
  revenir();
  ActiverEffectifs();
}

// Serves both buttons, so it reads the state of the first one, whichever was clicked.
void TFicheParametreEtablissementEtudiants::GestionEffectif() {
  const bool saisi = effectif1_->isChecked();
  AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierGestionEffectif(saisi); });
  if (creation_) return;
  SignalerModificationBase();
  ReactiverListeDiplomes();
  // The groups' components count their students or not.
  ReafficherOngletCourant("GROUPES", "COMPOSANTE");
}

void TFicheParametreEtablissementEtudiants::GererCursus() {
  const bool activer = cursus_->isChecked();
  AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierActivationModuleEtCursus(activer); });
  // The setting is read back after the call, so the box and the cursus column follow the value
  // really stored, even if it differs from the one asked for.
  const TParametresConfiguration* c = ConfigurationEtudiants();
  const bool actifs = c && c->ModulesEtCursusActives();
  cursus_->SetCheckedSansNotification(actifs);
  AfficherColonneCursus(actifs);
  SignalerModificationBase();
  ReactiverListeDiplomes();
  // The diplomas' tab offers its cursus displays or not.
  ReafficherOngletCourant("CLASSES");
}

}  // namespace vt
