/*
 * Shows the locked weeks of the current base on a week editor and sends each edit to the time
 * parameters' service at once. The stored parameters are the reference: after a write the page
 * reads them again and shows what they hold, not what was clicked. Which weeks may be changed is
 * worked out apart from which weeks are locked, from the user's rights and the automatic closing.
 * Switching that closing also calls a function which the program installs beforehand.
 */
#include "screens/settings/establishment/VerrouPeriode.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "screens/settings/rules/ReglesVerrouillage.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

std::function<void(bool)>& ProgrammationCloture() {
  static std::function<void(bool)> f;
  return f;
}

TParametresTemps* TempsVerrouillage() { return ParametresTempsDe(BaseCourante()); }

// Week 1 stands in for today's week when the base has no time parameters.
TypeDomaineHebdomadaire SemainesAVenirDeLaBase() {
  const TParametresTemps* t = TempsVerrouillage();
  return SemainesAVenir(t ? t->SemaineDeLaDate(Maintenant()) : 1);
}

}  // namespace

// Replaces the function installed before; with an empty one, ClotureCliquee skips the call.
void InstallerProgrammationCloture(std::function<void(bool)> programmer) { ProgrammationCloture() = std::move(programmer); }

TFicheParametreEtablissementVerrouPeriode::TFicheParametreEtablissementVerrouPeriode(QWidget* parent)
    : QWidget(parent) {
  setObjectName("FicheParametreEtablissementVerrouPeriode");
  const bool administrateur = UtilisateurCourantEstAdministrateur();
  const bool consultation = ModeConnexion() == MC_Consultation;
  const TParametresTemps* t = TempsVerrouillage();
  TitrePage(this, Q(SupConstClôturer_une_période5));
  domaine_ = new TQLSkinCustomDomaine(this);
  domaine_->setObjectName("CtrlDomaineVerrouillage");
  ParametrerEditeurDomaine(*domaine_, 0x90FB90, {});
  domaine_->SetOptions(domaine_->Options() | Ocd_Nombres);
  domaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  domaine_->SetSemainesCalendaires(ParametresUtilisateur().AffichageSemaines());
  domaine_->SetEditionDomaine(true);
  domaine_->SetLibelle(SupConstPériode2.Texte());
  domaine_->setGeometry(8, 40, 720, 40);
  domaine_->SetCellHint(true);
  domaine_->SurAccederInfoFantome = [](QObject*, int32_t semaine) {
    std::string texte;
    LibelleSemaine(semaine, texte);
    return texte;
  };
  // The first filling comes before SurPostModificationDomaine is set, so it cannot reach
  // DomaineModifie and be taken for an edit.
  AfficherStocke();
  SemainesModifiables();
  domaine_->SurPostModificationDomaine = [this](QObject*) { DomaineModifie(); };
  cloture_ = CaseACocher(Q(EcrParametreEtablissementVerrouPeriodeCBCloture), this);
  cloture_->setObjectName("CheckBoxCloture");
  cloture_->setGeometry(8, 96, 480, 22);
  cloture_->SetCheckedSansNotification(t && t->ClotureAutomatique());
  // Consultation mode disables both controls, even for an administrator. Outside it, another user
  // keeps an enabled editor, but SemainesModifiables leaves it no active week.
  cloture_->setEnabled(administrateur && !consultation);
  domaine_->setEnabled(!consultation);
  connect(cloture_, &QAbstractButton::clicked, this, &TFicheParametreEtablissementVerrouPeriode::ClotureCliquee);
}

void TFicheParametreEtablissementVerrouPeriode::AfficherStocke() {
  const TParametresTemps* t = TempsVerrouillage();
  const TypeDomaineHebdomadaire stocke = t ? t->DomaineVerrouillage() : DomaineVide;
  domaine_->SetDomaine(stocke);
  domaine_->SetDomaineVerrouille(stocke);
}

// Past weeks close by themselves while automatic closing is on; only an
// administrator changes anything.
void TFicheParametreEtablissementVerrouPeriode::SemainesModifiables() {
  const TParametresTemps* t = TempsVerrouillage();
  // With no active week, DomaineModifie computes the stored weeks again and so writes nothing.
  if (!UtilisateurCourantEstAdministrateur()) domaine_->SetDomaineActif(DomaineVide);
  else domaine_->SetDomaineActif(t && t->ClotureAutomatique() ? SemainesAVenirDeLaBase() : DomainePlein);
}

void TFicheParametreEtablissementVerrouPeriode::DomaineModifie() {
  const TParametresTemps* t = TempsVerrouillage();
  if (!t) return;
  // Weeks the user may not change keep their stored state whatever the
  // editor holds.
  const uint64_t actif = domaine_->DomaineActif().Semaines();
  // One bit per week: active weeks come from the editor, the others from the base. With active
  // 1100, editor 0101 and stored 0011, the result is 0100 | 0011 = 0111.
  const uint64_t voulu =
      (domaine_->Domaine().Semaines() & actif) | (t->DomaineVerrouillage().Semaines() & ~actif);
  if (voulu != t->DomaineVerrouillage().Semaines())
    AppelSilencieux([&] {
      ServiceParametresTemps()->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::DepuisEntier64(voulu));
    });
  AfficherStocke();
  ActualiserBarreDomaines();
}

void TFicheParametreEtablissementVerrouPeriode::ClotureCliquee() {
  const bool active = cloture_->isChecked();
  AppelSilencieux([&] { ServiceParametresTemps()->ModifierClotureAutomatique(active); });
  // Read again after the call: the box and the installed function both get the stored state, which
  // differs from the click if the change was not kept.
  const TParametresTemps* t = TempsVerrouillage();
  const bool stockee = t && t->ClotureAutomatique();
  cloture_->SetCheckedSansNotification(stockee);
  if (ProgrammationCloture()) ProgrammationCloture()(stockee);
  if (stockee) {
    // Comes after the installed function, so that weeks it has just closed show as locked.
    AfficherStocke();
    ActualiserBarreDomaines();
  }
  // Needed when switching on and off alike, since the setting decides whether past weeks stay
  // editable.
  SemainesModifiables();
}

}  // namespace vt
