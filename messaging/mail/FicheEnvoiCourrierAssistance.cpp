/*
 * Edits a support mail in place through a dialog. PreparerFiche receives the mail and Charger
 * fills the fields from it; from then on the text fields, the direct line choice and the base
 * check box write to it as they change, while the telephone and the file path are taken only when
 * their editing ends, since they need processing or a check. Envoyer runs the rules over the mail
 * and either points to the field to correct or accepts the dialog. Until a mail is given, the
 * handlers do nothing.
 */
#include "messaging/mail/FicheEnvoiCourrierAssistance.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <filesystem>

#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/rules/CourrierAssistance.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

namespace fs = std::filesystem;

// The error_code overload reports a failed lookup as false instead of throwing. A directory is
// refused as well, since only a regular file counts.
bool FichierExiste(const std::string& chemin) {
  std::error_code e;
  return !chemin.empty() && fs::is_regular_file(chemin, e);
}

}  // namespace

TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(FicheAssistance_RS_Titre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheEnvoiCourrierAssistance");
  auto* colonne = new QVBoxLayout(Client());
  auto* formulaire = new QFormLayout;
  auto edit = [this](const char* nom) {
    auto* e = Nomme(new TQLbsSkinEdit(Client()), nom);
    e->setMaxLength(200);
    return e;
  };
  description_ = Nomme(new QPlainTextEdit(Client()), "MemoDescription");
  formulaire->addRow(Q(FicheAssistance_RS_Description), description_);
  formulaire->addRow(Q(FicheAssistance_RS_Etablissement), etablissement_ = edit("EditNomEtablissement"));
  formulaire->addRow(Q(FicheAssistance_RS_Expediteur), expediteur_ = edit("EditNomExpediteur"));
  auto* ligneTelephone = new QHBoxLayout;
  telephone_ = edit("EditTelephone");
  // Limits typing to digits and spaces, 24 characters at most, which is tighter than the 200 set
  // by edit.
  telephone_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]{0,24}"), telephone_));
  direct_ = Nomme(new QRadioButton(Q(FicheAssistance_RS_Direct), Client()), "RBDirect");
  standard_ = Nomme(new QRadioButton(Q(FicheAssistance_RS_Standard), Client()), "RBStandard");
  ligneTelephone->addWidget(telephone_);
  ligneTelephone->addWidget(direct_);
  ligneTelephone->addWidget(standard_);
  formulaire->addRow(Q(FicheAssistance_RS_Telephone), ligneTelephone);
  formulaire->addRow(Q(FicheAssistance_RS_Contact), contact_ = edit("EditContact"));
  formulaire->addRow(Q(FicheAssistance_RS_Destinataire), destinataire_ = edit("EditEmailDest"));
  colonne->addLayout(formulaire);

  panelFichier_ = Nomme(new QWidget(Client()), "PanelChoixFichier");
  auto* lf = new QHBoxLayout(panelFichier_);
  lf->setContentsMargins(0, 0, 0, 0);
  fichier_ = Nomme(new TQLbsSkinEdit(panelFichier_), "EditNomFichier");
  parcourir_ = Nomme(new TQLbsSkinButton(panelFichier_), "BtnParcourir");
  parcourir_->setText(Q(FicheAssistance_RS_Parcourir));
  parcourir_->setFixedSize(100, 25);
  lf->addWidget(fichier_);
  lf->addWidget(parcourir_);
  colonne->addWidget(panelFichier_);
  avecBase_ = Nomme(new QCheckBox(Q(FicheAssistance_RS_AvecBase), Client()), "CBAvecBase");
  colonne->addWidget(avecBase_);
  colonne->addWidget(new QLabel(Q(FicheAssistance_RS_Obligatoires), Client()));

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  envoyer_ = Nomme(new TQLbsSkinButton(Client()), "BtnValider");
  envoyer_->setText(Q(FicheAssistance_RS_Envoyer));
  annuler_ = Nomme(new TQLbsSkinButton(Client()), "BtnAnnuler");
  annuler_->setText(Q(FicheAssistance_RS_Annuler));
  for (TQLbsSkinButton* b : {envoyer_, annuler_}) {
    b->setFixedSize(90, 25);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);

  // Each field goes into the mail as it changes.
  auto copier = [this](TQLbsSkinEdit* e, std::string TCourrierAssistance::*champ) {
    // textChanged also fires when the program sets the text, so Charger sets off these copies too;
    // the pointer to member tells which string of the mail each field feeds.
    connect(e, &QLineEdit::textChanged, this, [this, champ](const QString& t) {
      if (courrier_) courrier_->*champ = t.toStdString();
    });
  };
  copier(etablissement_, &TCourrierAssistance::NomEtablissement);
  copier(expediteur_, &TCourrierAssistance::NomExpediteur);
  copier(contact_, &TCourrierAssistance::Contact);
  copier(destinataire_, &TCourrierAssistance::AdresseDestinataire);
  connect(description_, &QPlainTextEdit::textChanged, this, [this] {
    // The editor separates lines with "\n" and the mail with "\r\n": "a\nb" typed here is stored
    // as "a\r\nb", and Charger converts it back.
    if (courrier_) courrier_->Description = description_->toPlainText().replace("\n", "\r\n").toStdString();
  });
  // The two radio buttons share a parent and so exclude each other: choosing the other one
  // unchecks this one, and a single connection covers both cases.
  connect(direct_, &QRadioButton::toggled, this, [this](bool coche) {
    if (courrier_) courrier_->LigneDirecte = coche;
  });
  connect(avecBase_, &QCheckBox::toggled, this, [this](bool coche) {
    if (courrier_) courrier_->AvecBase = coche;
  });
  connect(telephone_, &QLineEdit::editingFinished, this, [this] { PrendreTelephone(); });
  connect(fichier_, &QLineEdit::editingFinished, this, [this] { QuitterFichier(); });
  connect(parcourir_, &QAbstractButton::clicked, this, [this] { Parcourir(); });
  connect(envoyer_, &QAbstractButton::clicked, this, [this] { Envoyer(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  telephone_->installEventFilter(this);
  SetClientSize(520, 460);
}

// The form keeps the pointer and copies nothing, so the mail must outlive its use here. The
// imposed flag has to be set before Charger, which reads it to choose what the file field shows.
void TFicheEnvoiCourrierAssistance::PreparerFiche(TCourrierAssistance* courrier, bool baseImposee) {
  courrier_ = courrier;
  baseImposee_ = baseImposee;
  panelFichier_->setVisible(!baseImposee);
  parcourir_->setEnabled(!baseImposee);
  Charger();
}

// Filling a field makes its handler write to the mail, possibly in another form: a name of 250
// characters is cut to 200 by the field. Putting the copy back at the end leaves the mail as it
// was given until the user edits something.
void TFicheEnvoiCourrierAssistance::Charger() {
  if (!courrier_) return;
  const TCourrierAssistance c = *courrier_;  // the edits write back as they are filled
  description_->setPlainText(QString::fromStdString(c.Description).replace("\r\n", "\n"));
  etablissement_->setText(QString::fromStdString(c.NomEtablissement));
  expediteur_->setText(QString::fromStdString(c.NomExpediteur));
  telephone_->setText(QString::fromStdString(TelephoneAffiche(c)));
  (c.LigneDirecte ? direct_ : standard_)->setChecked(true);
  contact_->setText(QString::fromStdString(c.Contact));
  destinataire_->setText(QString::fromStdString(c.AdresseDestinataire));
  // With an imposed base only the file name is shown, "x/y.z" giving "y.z"; this shortened text
  // must not be read back as a path.
  fichier_->setText(QString::fromStdString(baseImposee_ ? fs::path(c.NomFichierBase).filename().string()
                                                        : c.NomFichierBase));
  avecBase_->setChecked(c.AvecBase);
  // Disabling the box does not emit toggled, so AvecBase keeps its value.
  avecBase_->setEnabled(FichierExiste(c.NomFichierBase));
  *courrier_ = c;
}

void TFicheEnvoiCourrierAssistance::showEvent(QShowEvent* e) {
  // The base class handles the event first, then the focus goes to the description at each
  // showing.
  TQLSkinFormArrondie::showEvent(e);
  description_->setFocus();
}

bool TFicheEnvoiCourrierAssistance::eventFilter(QObject* objet, QEvent* e) {
  if (objet == telephone_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      // Enter takes the number and moves on to the contact. Returning true keeps the key from
      // reaching the dialog, where it could press a default button.
      PrendreTelephone();
      contact_->setFocus();
      return true;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

void TFicheEnvoiCourrierAssistance::PrendreTelephone() {
  if (!courrier_) return;
  // The number goes through the rules and is then read back from the mail, so the field shows what
  // was kept rather than what was typed.
  DefinirTelephone(*courrier_, telephone_->text().toStdString());
  const QSignalBlocker bloque(telephone_);
  telephone_->setText(QString::fromStdString(TelephoneAffiche(*courrier_)));
}

void TFicheEnvoiCourrierAssistance::QuitterFichier() {
  // An imposed base shows a bare file name that would overwrite the full path, and a hidden form
  // must not open a message box.
  if (!courrier_ || baseImposee_ || !isVisible()) return;
  const std::string chemin = fichier_->text().trimmed().toStdString();
  // An empty path is accepted and clears the one in the mail, but turns the box off, as there is
  // no base to attach.
  if (chemin.empty() || FichierExiste(chemin)) {
    courrier_->NomFichierBase = chemin;
    avecBase_->setEnabled(!chemin.empty());
    return;
  }
  // The mail has not been touched at this point, so its previous path can be put back in the field
  // after the message.
  avecBase_->setEnabled(false);
  AfficherBoiteDeDialogue(true, FicheAssistance_RS_BaseInexistante.Texte(), FicheAssistance_RS_BaseInexistanteTitre.Texte(),
                          true, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  fichier_->setText(QString::fromStdString(courrier_->NomFichierBase));
  fichier_->setFocus();
}

void TFicheEnvoiCourrierAssistance::Parcourir() {
  if (!courrier_) return;
  const QString depart = fichier_->text().trimmed();
  const QString choisi = QFileDialog::getOpenFileName(this, Q(FicheAssistance_RS_Parcourir), depart);
  // A cancelled dialog returns an empty string, and the current path is kept.
  if (choisi.isEmpty()) return;
  // setText does not emit editingFinished, so QuitterFichier will not run for this change and the
  // path is stored here directly.
  courrier_->NomFichierBase = choisi.toStdString();
  fichier_->setText(choisi);
  avecBase_->setEnabled(FichierExiste(courrier_->NomFichierBase));
}

void TFicheEnvoiCourrierAssistance::Refuser(const TChaineRessource& texte, const TChaineRessource& titre,
                                           QWidget* focus) {
  AfficherBoiteDeDialogue(true, texte.Texte(), titre.Texte(), true, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  // The focus moves after the message call has returned, and a null widget leaves it where it is.
  if (focus) focus->setFocus();
}

void TFicheEnvoiCourrierAssistance::Envoyer() {
  if (!courrier_) return;
  // The number typed last may not have reached the mail if the button was pressed without the
  // field losing the focus.
  PrendreTelephone();
  switch (VerifierCourrierAssistance(*courrier_)) {
    case 0: break;
    case 1:
      // When the base is imposed, the file field is hidden and could not be corrected, so this
      // result does not stop the user.
      if (baseImposee_) break;
      Refuser(FicheAssistance_RS_BaseAbsente, FicheAssistance_RS_EnvoiImpossible, fichier_);
      return;
    case 2: Refuser(FicheAssistance_RS_ChampManquant, FicheAssistance_RS_EnvoiImpossible, description_); return;
    case 3: Refuser(FicheAssistance_RS_ChampManquant, FicheAssistance_RS_EnvoiImpossible, expediteur_); return;
    case 4: Refuser(FicheAssistance_RS_ChampManquant, FicheAssistance_RS_EnvoiImpossible, telephone_); return;
    default: Refuser(FicheAssistance_RS_ChampManquant, FicheAssistance_RS_EnvoiImpossible, destinataire_); return;
  }
  // Nothing is sent from here: accepting closes the dialog, and the caller finds the completed
  // mail in the object it passed to PreparerFiche.
  accept();
}

}  // namespace vt
