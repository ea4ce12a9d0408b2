/*
 * Runs the two filter dialogs of the request list, the settings and the extraction. Both share one
 * form whose check boxes write straight into the public fields UniquementLesMiennes and Etats; the
 * extraction adds a checked date and its own buttons. Callers set the fields after construction
 * and before exec, because the boxes are ticked from them when the form is shown. The settings are
 * copied back to the caller, while the extraction saves its filters and rebuilds the list's
 * extraction only when accepted.
 */
#include "screens/resources/requests/DialoguesDemandes.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

using namespace demandes;

namespace {
const TChaineRessource Dialogues_Fermer{"SupConstFermer", "Fermer"};
const TChaineRessource Dialogues_Annuler{"SupConstAnnuler", "Annuler"};
const TChaineRessource Dialogues_Valider{"SupConstValider", "Valider"};
const TChaineRessource Dialogues_TitreParametres{"EcrParametresDemandeReservationTitre",
                                                 "Paramètres de la liste des demandes"};
const TChaineRessource Dialogues_Validee{"EcrListeDemandeReservationValidee", "Validées"};
const TChaineRessource Dialogues_Annulee{"EcrListeDemandeReservationAnnulee", "Annulées"};
const TChaineRessource Dialogues_EnAttente{"EcrListeDemandeReservationEnAttente", "En attente"};
const TChaineRessource Dialogues_Refusee{"EcrListeDemandeReservationEnAttenteRefusee", "Refusées"};
// In the order of the first four check boxes; box 4 is the only-mine flag and has no bit here.
constexpr uint8_t BitsCases[4] = {BitValidee, BitAnnulee, BitEnAttente, BitRefusee};
QString DateCourteDialogue(TDateTime d) { return DateQt(d).toString("dd/MM/yyyy"); }
}  // namespace

// With extraction true it adds no button and leaves fermer_ null; the derived constructor then
// adds the date and its own buttons below the boxes.
TFicheParametresListeDemandeReservation::TFicheParametresListeDemandeReservation(QWidget* parent, bool extraction)
    : TQLSkinFormArrondie(parent,
                          Q(extraction ? EcrExtractionDemandeReservationTitre : Dialogues_TitreParametres),
                          ServicesApplicationToolkit().GetSkinData(1)) {
  // An entry in progress in a list gives way to the dialog.
  SaisieEnCours(true);
  PreparerFicheDialogue(*this, extraction ? "FicheExtractionDemandeReservation"
                                          : "FicheParametresListeDemandeReservation");
  auto* colonne = new QVBoxLayout(Client());
  colonne->addWidget(new QLabel(
      Q(extraction ? EcrExtractionDemandeReservationEtatsDemande : EcrParametresDemandeReservationAffichage),
      Client()));
  if (!extraction) colonne->addWidget(new QLabel(Q(EcrParametresDemandeReservationFiltrerListe), Client()));
  // The captions, the object names, BitsCases and cases_ are matched by index alone, so a change
  // of order in one has to be made in all.
  const TChaineRessource* libelles[5] = {&Dialogues_Validee, &Dialogues_Annulee, &Dialogues_EnAttente,
                                         &Dialogues_Refusee, &EcrParametresDemandeReservationVoirMesDemandesDestinataire};
  const char* noms[5] = {"QLSkinCheckBoxValidees", "QLSkinCheckBoxAnnulees", "QLSkinCheckBoxEnAttente",
                         "QLSkinCheckBoxRefusee", "QLSkinCheckBoxUniquementLesMiennes"};
  for (int i = 0; i < 5; ++i) {
    auto* c = Nomme(new TQLSkinCheckBox(Client()), noms[i]);
    c->SetCaption(Q(*libelles[i]));
    c->SetAutoSize(true);
    c->setMinimumHeight(22);
    // The box and its index are captured by value, since both loop variables are gone by the time
    // of a click. The fields follow each click at once, so nothing has to be collected on closing.
    c->OnClick = [this, c, i](QObject*) {
      // Starting from 15, unticking the cancelled box (bit 2) leaves 13 and ticking it again gives
      // 15; the other bits are untouched.
      if (i == 4) UniquementLesMiennes = c->Checked() ? 1 : 0;
      else Etats = c->Checked() ? uint8_t(Etats | BitsCases[i]) : uint8_t(Etats & ~BitsCases[i]);
    };
    colonne->addWidget(c);
    cases_[size_t(i)] = c;
  }
  resize(440, extraction ? 330 : 240);
  if (!extraction) {
    colonne->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(Dialogues_Fermer), "BtnFermer"}}));
    connect(fermer_, &QAbstractButton::clicked, this, &QDialog::reject);
  }
}

void TFicheParametresListeDemandeReservation::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // The boxes are set here rather than in the constructor because callers assign the fields in
  // between. No notification is sent, so OnClick does not write back into the fields being read.
  for (int i = 0; i < 4; ++i) cases_[size_t(i)]->SetCheckedSansNotification((Etats & BitsCases[i]) != 0);
  cases_[4]->SetCheckedSansNotification(UniquementLesMiennes == 1);
}

TFicheExtractionDemandeReservation::TFicheExtractionDemandeReservation(QWidget* parent)
    : TFicheParametresListeDemandeReservation(parent, true) {
  // The cast holds because the base constructor has just given Client() a QVBoxLayout; changing
  // that layout's type there would break this line.
  auto* colonne = static_cast<QVBoxLayout*>(Client()->layout());
  colonne->addWidget(new QLabel(Q(EcrExtractionDemandeReservationDateDemande), Client()));
  colonne->addWidget(new QLabel(Q(EcrExtractionDemandeReservationExtraireDemande), Client()));
  saisie_ = Nomme(new QDateEdit(Client()), "SaisieDateDuJour");
  saisie_->setDisplayFormat("dd/MM/yyyy");
  saisie_->setCalendarPopup(true);
  saisie_->setMinimumDate(DateQt(TTempsVT::PremiereDate()));
  saisie_->setMaximumDate(DateQt(TTempsVT::DerniereDate()));
  // Lets eventFilter see the entry lose the focus, which is when a typed date is checked.
  saisie_->installEventFilter(this);
  colonne->addWidget(saisie_);
  TQLbsSkinButton* annuler = nullptr;
  colonne->addLayout(LigneBoutonsSkinnes(
      Client(), {{annuler, Q(Dialogues_Annuler), "BtnAnnule"}, {valider_, Q(Dialogues_Valider), "BtnValider"}}));
  connect(annuler, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    // Read once more before closing, so that Date() matches the entry even if the button was
    // triggered without the entry losing the focus.
    QuitterSaisieDate();
    accept();
  });
}

void TFicheExtractionDemandeReservation::SetDateSaisie(TDateTime date) {
  // The adjusted date is kept first and then shown, so the entry and date_ agree from the start.
  date_ = DateExtractionInitiale(date, TTempsVT::PremiereDate());
  saisie_->setDate(DateQt(date_));
}

void TFicheExtractionDemandeReservation::QuitterSaisieDate() {
  // An invalid entry becomes 0 and goes through the same limits test as a real date.
  const TDateTime date = saisie_->date().isValid() ? DateProgramme(saisie_->date()) : 0;
  const TDateTime premiere = TTempsVT::PremiereDate(), derniere = TTempsVT::DerniereDate();
  if (!DateExtractionDansLimites(date, premiere, derniere)) {
    AfficherInformation(EcrCrsJrDateHorsLimites.Texte() + " (" + DateCourteDialogue(premiere).toStdString() + " - " +
                        DateCourteDialogue(derniere).toStdString() + ").");
    // date_ has not been touched yet, so it still holds the last accepted date to put back.
    saisie_->setDate(DateQt(date_));
    return;
  }
  date_ = date;
}

bool TFicheExtractionDemandeReservation::eventFilter(QObject* o, QEvent* e) {
  // The event is only observed: it goes on to the base filter, whose answer is returned.
  if (o == saisie_ && e->type() == QEvent::FocusOut) QuitterSaisieDate();
  return TFicheParametresListeDemandeReservation::eventFilter(o, e);
}

void ExecuterParametresListeDemandes(QWidget* parent, uint8_t& uniquementLesMiennes, uint8_t& etats) {
  TFicheParametresListeDemandeReservation fiche(parent);
  // Both fields must be set before exec, since showEvent ticks the boxes from them.
  fiche.UniquementLesMiennes = uniquementLesMiennes;
  fiche.Etats = etats;
  fiche.exec();
  uniquementLesMiennes = fiche.UniquementLesMiennes;
  etats = fiche.Etats;
}

void DefinirExtractionDemandes() {
  TFicheExtractionDemandeReservation fiche(nullptr);
  fiche.UniquementLesMiennes = ParametresUtilisateur().OptionDemandesReservation();
  fiche.Etats = ParametresUtilisateur().EtatsDemandesAffiches();
  fiche.SetDateSaisie(Maintenant());
  // Nothing has been written so far, so cancelling leaves the saved filters and the current
  // extraction as they were.
  if (fiche.exec() != QDialog::Accepted) return;
  const TypeAdministre utilisateur = UtilisateurCourantDestinataire();
  ParametresUtilisateur().DefinirOptionDemandesReservation(fiche.UniquementLesMiennes);
  ParametresUtilisateur().DefinirEtatsDemandesAffiches(fiche.Etats);
  // The date only narrows this extraction; unlike the two filters above, it is not saved in the
  // user's settings.
  const std::vector<uint32_t> demandes =
      ListerDemandesAExtraire(fiche.UniquementLesMiennes == 1, fiche.Etats, utilisateur, fiche.Date());
  // All marks are cleared before the new ones are set, so the result replaces the former
  // extraction instead of adding to it. If no request passes the filters, the extraction ends up
  // empty.
  MarquerToutesDemandesExtraites(0);
  ModifierExtractionTableau(demandes, 1);
  ActualiserAffichageCourant(true, true, true, 0);
}

}  // namespace vt
