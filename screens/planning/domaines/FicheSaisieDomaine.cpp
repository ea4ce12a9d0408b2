/*
 * Lets the user edit the weeks of one course or resource in a modal form and, for potential weeks,
 * the number of sessions. SaisirPeriode runs the sequence: InitialiserSaisieDomaine fills the
 * widgets from the request, VerifierValidationPossible sets the buttons, and the result is copied
 * back once the form is accepted. The request's mode drives the texts, bounds and checks: 2 for
 * potential weeks, 3 for course weeks, 4 for a resource. Each edit runs the check again, which
 * asks the port whether the course would accept the change.
 */
#include "screens/planning/domaines/FicheSaisieDomaine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/temps/Jours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/TextesSelection.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

}  // namespace

TFicheSaisieDomaine::TFicheSaisieDomaine(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheSaisieDomaine");
  QFont police("Arial");
  police.setPixelSize(12);
  police.setBold(true);
  setFont(police);
  QFont texte("Arial");
  texte.setPixelSize(11);

  auto* colonne = new QVBoxLayout(Client());
  message_ = Nomme(new QLabel(Client()), "LabelMessage");
  message_->setWordWrap(true);
  message_->setFont(texte);
  colonne->addWidget(message_);

  domaine_ = Nomme(new TQLSkinObjetDomaine(Client()), "DomaineEnSaisie");
  domaine_->SetOptionDomaine(OdEdition);
  domaine_->SetOrientationBoutons(ObDroite);
  domaine_->SetAfficherTotal(true);
  domaine_->SetCellHint(true);
  domaine_->SetSur1Chiffre(true);
  domaine_->SetCouleurFondMois(0x0080FFFF);
  domaine_->SetNombreDomaines(1);
  domaine_->SetLeftDomaines(140);
  domaine_->SurAccederInfoFantome = [](QObject*, TQLSkinCustomDomaine*, int32_t semaine) {
    return TexteSemaineCellule(semaine);
  };
  colonne->addWidget(domaine_, 1);

  cumulable_ = Nomme(new TQLSkinCheckBox(Client()), "CheckBoxRendreCumulable");
  cumulable_->setText(Q(EcrSaisieDomaineRendreCumulable));
  colonne->addWidget(cumulable_);
  aide_ = Nomme(new QLabel(Client()), "LabelAide");
  aide_->setFont(texte);
  label1_ = new QLabel(Q(EcrSaisieDomaineCliquezSurAnnuler), Client());
  label1_->setFont(texte);
  colonne->addWidget(aide_);
  colonne->addWidget(label1_);

  auto* bas = new QHBoxLayout;
  bas->setSpacing(10);
  bas->addStretch(1);
  // Enlever's caption comes with what is edited, a resource or a course.
  annuler_ = AjouterBoutonSkinne(bas, Client(), Q(ecrplacement::SupConstAnnuler), {90, 25});
  enlever_ = AjouterBoutonSkinne(bas, Client(), QString(), {150, 25});
  valider_ = AjouterBoutonSkinne(bas, Client(), Q(ecrplacement::SupConstValider), {90, 25});
  colonne->addLayout(bas);

  // The form closes with 1 when accepted and 2 when cancelled. Enlever also closes with 1 but
  // raises enleverClique_ first, which tells a removal from a plain validation.
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(enlever_, &QAbstractButton::clicked, this, [this] {
    enleverClique_ = true;
    done(1);
  });
  // Ticking the box lifts the evaluation of the change, so the buttons are worked out again at
  // each click.
  connect(cumulable_, &QAbstractButton::clicked, this, [this] { VerifierValidationPossible(); });
  domaine_->SurPostModificationDomaine = [this](QObject*, int32_t) { SurPostModification(); };
  domaine_->SurSaisieValeurHorsInterval = [this](QObject*, int32_t) { SurValeurHorsIntervalle(); };
  SetClientSize(760, 230);
}

void TFicheSaisieDomaine::InitialiserSaisieDomaine(const TypeSaisiePeriode& s) {
  // The copy is kept because later checks compare the edited weeks with the course as it was when
  // the form was filled.
  saisie_ = s;
  enleverClique_ = false;
  // The base's first day, and the calendars on the user's current one.
  domaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  ParametrerCalendriersObjet(*domaine_);
  // With false, the calendars button also answers while an in-place entry is in progress.
  BrancherBoutonCalendriers(*domaine_, false);
  const TypeSemainesFicheSaisie fiche =
      PortSaisieDomaines().SemainesFiche ? PortSaisieDomaines().SemainesFiche() : TypeSemainesFicheSaisie{};
  std::string m;
  std::string libelle;
  int32_t gauche = 140;
  if (s.mode == 2) {
    SetCaption(Q(EcrSaisieDomaineTitreMonoPotentiel));
    gauche = 120;
    m = EcrSaisieDomaineInfo2.Texte();
    // The lower bound is quoted only when there is one: 4 adds the sentence ending in " 4,", while
    // 0 adds nothing.
    if (fiche.minimumSeances != 0)
      m += SupConst_qui_ne_peut_etre_inferieur_a10.Texte() + " " + std::to_string(fiche.minimumSeances) + ",";
    m += " " + EcrSaisieDomaineInfo5.Texte();
    if (s.cours.fils) m += " " + EcrSaisieDomaineDuCoursPere.Texte();
    m += " " + EcrSaisieDomaineInfo5bis.Texte();
    aide_->setText(Q(s.nombreSeances != 0 ? EcrSaisieDomaineLabelAide2bis : EcrSaisieDomaineLabelAide2));
    libelle = SupConstPotentiel1.Texte();
    cumulable_->setVisible(true);
  } else if (s.mode == 3) {
    gauche = 110;
    // A course period that starts empty gets its own title and text, and hides the box; a hidden
    // box is ignored by VerifierValidationPossible even if ticked.
    if (s.semaines.EstVide()) {
      SetCaption(Q(EcrSaisieDomaineTitreMonoCours2));
      m = EcrSaisieDomaineInfo28.Texte();
      cumulable_->setVisible(false);
    } else {
      SetCaption(Q(EcrSaisieDomaineEditionPeriodeDUnCours));
      // Only courses with mobile sessions have a bound (0 when the sheet
      // holds none): the sessions of the others are their weeks, which may
      // be any week not locked.
      if (fiche.maximumSeances > 0)
        m = EcrSaisieDomaineInfo20.Texte() + " " + std::to_string(fiche.maximumSeances) + ". " +
            SupConstPour_depasser_cette_limite_vous_devez_r9.Texte() + " " +
            SupConstAugmenter_le_nombre_de_semaines_potentie5.Texte();
      cumulable_->setVisible(true);
    }
    aide_->setText(Q(EcrSaisieDomaineInfo30));
    libelle = SupConstPeriode2.Texte();
  } else {
    SetCaption(Q(EcrSaisieDomaineTitreRessource.Texte() + " " + s.libelleRessource));
    m = EcrSaisieDomaineInfo31.Texte() + " " + EcrSaisieDomaineInfo32.Texte();
    aide_->setText(Q(EcrSaisieDomaineLabelAide3));
    libelle = s.libelleRessource;
    cumulable_->setVisible(false);
  }
  if (s.diagnostic) m += "\n" + EcrSaisieDomaineInfo34.Texte();
  // Only a resource entry may hide Enlever, at the request's wish; for a course the button is
  // shown each time.
  if (s.mode == 4) {
    m += "\n" + EcrSaisieDomaineInfo33.Texte();
    enlever_->setVisible(!s.masquerEnlever);
    enlever_->SetCaption(Q(EcrSaisieDomaineEnleverRessource));
  } else {
    enlever_->setVisible(true);
    enlever_->SetCaption(Q(EcrSaisieDomaineEnleverCours));
  }
  message_->setText(Q(m));
  domaine_->SetLeftDomaines(gauche);

  // A diagnostic needs a second row, which must exist before Domaine(2) is fetched below.
  ParametrerObjetDomaineEtEditeurs(*domaine_, s.diagnostic ? 2 : 1, 1);
  std::vector<std::string> libelles{libelle};
  if (s.diagnostic) libelles.push_back(EcrSaisieDomaineDiagnostic.Texte());
  domaine_->SetLibelleDomaines(libelles);

  TQLSkinCustomDomaine* r = domaine_->Domaine(1);
  ParametrerEditeurDomaine(*r, TCouleur(s.source.couleurSelection), {});
  r->SetDomaineActif(s.source.editables);
  r->SetDomaineSecondaire(s.source.secondaires);
  r->SetDomaine(s.semaines);
  const bool valeur = s.mode == 2;
  r->SetEditionValeur(valeur);
  if (valeur) {
    // A placed course cannot go below its present number of sessions. With 3 sessions and no
    // number requested, the range is 3 to 3, so the number is fixed; with 5 requested and a source
    // maximum of 8, it is 3 to 8.
    if (!s.cours.place) {
      r->SetValeurMinimale(s.source.minimum);
      r->SetValeurMaximale(s.source.maximum);
    } else {
      r->SetValeurMinimale(int32_t(s.cours.nombreSeances));
      r->SetValeurMaximale(s.nombreSeances == 0 ? int32_t(s.cours.nombreSeances) : s.source.maximum);
    }
  }
  // For a course period the value is simply the count of chosen weeks, 4 weeks giving 4. Otherwise
  // it is the requested number, or the course's own when the request holds 0.
  if (s.mode == 3)
    r->SetValeur(NombreSemainesDomaine(s.semaines));
  else
    r->SetValeur(s.nombreSeances != 0 ? s.nombreSeances : int32_t(s.cours.nombreSeances));

  if (s.diagnostic) {
    TQLSkinCustomDomaine* d = domaine_->Domaine(2);
    // The diagnostic row has no active week: it shows holidays and crosses for comparison and
    // takes no edit.
    d->SetDomaineActif(DomaineVide);
    d->SetDomaineSecondaire(s.source.secondaires);
    d->SetDomaineFerie(s.feriees);
    d->SetDomaineCroix(s.croix);
    d->SetDomaineCroixSouple(s.croixSouples);
    const auto& ferie = PortSaisieDomaines().PlacementSurJourFerie;
    // Holidays are drawn over the soft crosses unless the port answers true; an unfilled port
    // counts as false.
    domaine_->SetFeriesSurCroixSouples(!(ferie && ferie()));
  }
  domaine_->SetItemIndexDomaines(0);
  SetClientSize(760, s.diagnostic ? 250 : 230);
}

// Works out which buttons the current weeks allow, from the cheapest test to the call to the port.
// Valider is switched off first, so an early return leaves it off; Enlever is offered only when no
// week is chosen.
void TFicheSaisieDomaine::VerifierValidationPossible() {
  const TQLSkinCustomDomaine* r = domaine_->Domaine(1);
  const D semaines = r->Domaine();
  enlever_->setEnabled(semaines.EstVide());
  valider_->setEnabled(false);
  const int32_t mode = saisie_.mode;
  if ((mode == 2 || mode == 3) && semaines.EstVide()) return;
  // A ticked box accepts any non-empty course period without evaluation. isHidden is used rather
  // than isVisible because the first check runs before the form is shown, when isVisible would
  // still be false for a box that is going to appear.
  if (!cumulable_->isHidden() && cumulable_->isChecked()) {
    valider_->setEnabled(true);
    return;
  }
  // A resource needs no evaluation here: at least one week is enough.
  if (mode == 4) {
    valider_->setEnabled(!semaines.EstVide());
    return;
  }
  // The period is only accepted when the course would take it as it stands.
  TypeParametresModificationDomaines p;
  const TypeCoursSaisie& c = saisie_.cours;
  if (mode == 2) {
    // The change is described as differences from the course. With a potential of weeks 1 to 10
    // and weeks 3 to 12 chosen, 11 and 12 are to add, 1 and 2 to remove.
    p.ADPAAjouter = DomaineSauf(semaines, c.potentiel);
    p.ADPAEnlever = DomaineSauf(c.potentiel, semaines);
    p.ANouvNbSeances = r->Valeur();
  } else {
    p.ADCAAjouter = DomaineSauf(semaines, c.semainesCours);
    p.ADCAEnlever = DomaineSauf(c.semainesCours, semaines);
  }
  p.APlaceFutur = 0;
  const auto& port = PortSaisieDomaines();
  p.AEtatsOuLeVerrouillageEstActifEnMono = port.EtatsVerrouilles ? port.EtatsVerrouilles(true) : 0;
  // An unfilled Evaluer counts as a valid change. A change without effect is accepted too, so an
  // untouched period can be validated.
  const uint8_t resultat = port.Evaluer ? port.Evaluer(c.numero, p) : uint8_t(ModificationValide);
  valider_->setEnabled(resultat == ModificationValide || resultat == ModificationSansEffet);
}

void TFicheSaisieDomaine::SurPostModification() {
  TQLSkinCustomDomaine* r = domaine_->Domaine(1);
  // Keeps the shown number equal to the count of weeks, since a course period has no separately
  // typed value.
  if (saisie_.mode == 3) r->SetValeur(NombreSemainesDomaine(r->Domaine()));
  VerifierValidationPossible();
}

void TFicheSaisieDomaine::SurValeurHorsIntervalle() {
  const TQLSkinCustomDomaine* r = domaine_->Domaine(1);
  // The message is for a placed course given fewer sessions than its minimum; other out-of-range
  // entries bring no message from here.
  if (!saisie_.cours.place || r->Valeur() >= r->ValeurMinimale()) return;
  AfficherBoiteDeDialogue(true,
                          EcrSaisieDomainePasDeValeurInferieureA.Texte() + " " +
                              std::to_string(r->ValeurMinimale()) + ".",
                          {}, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
}

// Runs the form and answers true only when it was accepted. On any other closing, saisie keeps
// what the caller put in it.
bool SaisirPeriode(TypeSaisiePeriode& saisie) {
  TFicheSaisieDomaine fiche;
  fiche.InitialiserSaisieDomaine(saisie);
  // Sets the buttons for the weeks passed in, without waiting for a first edit.
  fiche.VerifierValidationPossible();
  if (fiche.exec() != 1) return false;
  const TQLSkinCustomDomaine* r = fiche.DomaineEnSaisie()->Domaine(1);
  saisie.semaines = r->Domaine();
  saisie.enlever = fiche.Enlever();
  // Unless the caller asked for the number, its nombreSeances and cumulable stay as they were. A
  // hidden box gives cumulable false whatever its tick.
  if (saisie.stockerNombre) {
    saisie.nombreSeances = r->Valeur();
    saisie.cumulable = !fiche.CheckBoxRendreCumulable()->isHidden() && fiche.CheckBoxRendreCumulable()->isChecked();
  }
  return true;
}

}  // namespace vt
