/*
 * Builds the general display and print pages and registers the whole set of preference pages. Both
 * pages place their controls by fixed coordinates, fill them from stored values and write a change
 * back as soon as the user makes it. The display page works on the user's parameters and, when
 * destroyed, passes the week numbering to the main bar before refreshing the display. The print
 * page works directly on the application's common print options.
 */
#include "screens/settings/preferences/PreferencesGenerales.h"

#include <QLabel>
#include <cmath>

#include "base/parametres/ParametresUtilisateur.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/preferences/PreferenceCouleur.h"
#include "screens/settings/preferences/PreferencesDonnees.h"
#include "screens/settings/preferences/ReductionListe.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace {

// Returns a reference to the application's own options, so an assignment through it takes effect
// at once, with no separate step to store it here.
TOptionsImpressionCommun& OptionsCommunes() { return DefinitionImpressionApplication().OptionsCommunes(); }

}  // namespace

// ---- Display ------------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesAffichage::TFicheParametrePreferencesGeneralesAffichage(QWidget* parent)
    : QWidget(parent) {
  setObjectName("FicheParametrePreferencesGeneralesAffichage");
  TitrePage(this, Q(SupConstPreferencesDAffichage));
  auto* semaines = new TQLSkinGroupBox(this);
  semaines->setObjectName("BoxNumeroSemaine");
  semaines->SetCaption(Q(SupConstNuméro_de_semaine4));
  semaines->setGeometry(8, 36, 440, 76);
  conserver_ = BoutonRadio(Q(SupConstConserver_les_numéros_calendaires5), semaines);
  conserver_->setObjectName("ButtonConserver");
  conserver_->setGeometry(12, 22, 400, 22);
  renumeroter_ = BoutonRadio(Q(SupConstRenuméroter_à_partir_de_18), semaines);
  renumeroter_->setObjectName("ButtonRenumeroter");
  renumeroter_->setGeometry(12, 46, 400, 22);
  // One boolean drives both buttons: true keeps the calendar numbers, false renumbers. Setting
  // each to the opposite of the other leaves exactly one checked.
  const bool calendaires = ParametresUtilisateur().AffichageSemaines();
  conserver_->SetCheckedSansNotification(calendaires);
  renumeroter_->SetCheckedSansNotification(!calendaires);
  // Both buttons share one handler; b is captured by value, so each connection remembers its own
  // button.
  for (TQLSkinRadioButton* b : {conserver_, renumeroter_})
    connect(b, &QAbstractButton::clicked, this, [this, b] {
      // The choice follows from which button was clicked, not from its checked state, so clicking
      // the selected one again gives the same answer and writes nothing.
      const bool garder = b == conserver_;
      if (garder != ParametresUtilisateur().AffichageSemaines()) ParametresUtilisateur().DefinirAffichageSemaines(garder);
      // Both are set again after each click, so the pair matches the choice even if the click
      // itself changed a button's state.
      conserver_->SetCheckedSansNotification(garder);
      renumeroter_->SetCheckedSansNotification(!garder);
    });

  auto* messages = new TQLSkinGroupBox(this);
  messages->setObjectName("GBKvdMessage");
  messages->SetCaption(Q(EcrParametrePrefereneceDonneeMessagesDVeltaro));
  // QRect's bottom() is top + height - 1, so the box above, at 36 with a height of 76, ends at 111
  // and this one starts at 121. By the same reckoning the panel below starts at 182. Changing one
  // height moves what follows it.
  messages->setGeometry(8, semaines->geometry().bottom() + 10, 440, 52);
  message_ = CaseACocher(
      Q(EcrParametrePrefereneceDonneeKvdMessage.Texte() + " " + EcrParametrePrefereneceDonneeKvdMessage2.Texte()),
      messages);
  message_->setObjectName("CBKvdMessage");
  message_->setGeometry(12, 22, 420, 22);
  // The sense is reversed: the box asks for messages to stop, while the parameter says whether
  // they are shown. A stored true leaves it unchecked. The click handler below negates in the same
  // way, and the two must stay in step.
  message_->SetCheckedSansNotification(!ParametresUtilisateur().MessageEdt());
  connect(message_, &QAbstractButton::clicked, this,
          [this] { ParametresUtilisateur().DefinirMessageEdt(!message_->isChecked()); });

  reduction_ = new QWidget(this);
  reduction_->setObjectName("PanelReductionListe");
  reduction_->setGeometry(8, messages->geometry().bottom() + 10, 440, 260);
  // The frame belongs to the panel given as its parent, which deletes it; no member keeps a
  // pointer to it.
  new TFicheReductionListe(reduction_);
}

// Searches the panel's children by type, so it gives null if the frame is no longer there.
TFicheReductionListe* TFicheParametrePreferencesGeneralesAffichage::ReductionListe() const {
  return reduction_->findChild<TFicheReductionListe*>();
}

// Both tests are needed, as there may be no main bar, or a bar without an object. The numbering is
// passed on before the refresh, so the display is refreshed with the bar already up to date.
TFicheParametrePreferencesGeneralesAffichage::~TFicheParametrePreferencesGeneralesAffichage() {
  if (TBarreDomaines* barre = BarreDomainesPrincipale())
    if (barre->Objet()) barre->Objet()->SetSemainesCalendaires(ParametresUtilisateur().AffichageSemaines());
  ActualiserAffichageCourant(true, true, true, 0);
}

// ---- Print --------------------------------------------------------------------------------------

TFicheParametrePreferencesGeneralesImpression::TFicheParametrePreferencesGeneralesImpression(QWidget* parent)
    : QWidget(parent) {
  setObjectName("FicheParametrePreferencesGeneralesImpression");
  TitrePage(this, Q(SupConstPreferenceDImpression));
  auto* groupe = new TQLSkinGroupBox(this);
  groupe->setObjectName("GroupBoxAlerteImpression");
  groupe->SetCaption(" " + Q(PreferencesGenerales_AlerteDImpression) + " ");
  groupe->setGeometry(8, 36, 560, 82);
  alerte_ = CaseACocher(Q(EcrParametrePreferencesGeneralesImpressionAlerteImpression), groupe);
  alerte_->setObjectName("CheckBoxAlerte");
  alerte_->setGeometry(12, 22, 540, 22);
  limite_ = new TQLbsSkinNumericEdit(groupe);
  limite_->setObjectName("EditLimite");
  limite_->ValueType = TValueType::vtFloat;
  limite_->setGeometry(32, 50, 70, 22);
  auto* pages = new QLabel(Q(PreferencesGenerales_Pages), groupe);
  pages->setObjectName("LabelPages");
  pages->setGeometry(110, 50, 120, 22);
  const TOptionsImpressionCommun& o = OptionsCommunes();
  alerte_->SetCheckedSansNotification(o.AlerteDeclencher);
  limite_->SetValue(o.AlerteLimite);
  // The limit can be edited only while the alert is on. Switching the alert off greys the field
  // but leaves the stored limit as it is, ready for the next time.
  limite_->setEnabled(o.AlerteDeclencher);
  // The handlers ask for the options again, because o is a local name that ends with the
  // constructor.
  connect(alerte_, &QAbstractButton::clicked, this, [this] {
    OptionsCommunes().AlerteDeclencher = alerte_->isChecked();
    limite_->setEnabled(alerte_->isChecked());
  });
  // A number typed is taken at once, truncated to whole pages; anything
  // else leaves the limit as it was.
  connect(limite_, &QLineEdit::textEdited, this, [](const QString& texte) {
    // textEdited follows the user's typing and not SetValue, so filling the field above writes
    // nothing. Typing 120 stores 1, then 12, then 120. The range is checked before the cast
    // because converting a double beyond int32_t is undefined: a parsed 12.7 becomes 12, while -3
    // or 3000000000 is ignored. The text itself is not rewritten, so the field can show decimals
    // that the stored limit lacks.
    double nombre = 0;
    if (LireNombreDecimal(texte.trimmed().toStdString(), nombre) && nombre >= 0 && nombre <= 2147483647.0)
      OptionsCommunes().AlerteLimite = int32_t(std::trunc(nombre));
  });
}

// The single entry point for these pages: it calls the data pages' registration itself, then adds
// the colour, display and print pages.
void EnregistrerPagesPreferences() {
  EnregistrerPagesDonnees();
  EnregistrerPage("CCOU", [](QWidget* p) -> QWidget* { return new TFramePreferenceCouleur(p); });
  EnregistrerPage("GENAFF",
                  [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesGeneralesAffichage(p); });
  EnregistrerPage("GENIMP",
                  [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesGeneralesImpression(p); });
}

}  // namespace vt
