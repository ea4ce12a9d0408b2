/*
 * Edits a TypeParametresInternet: sender, SMTP server, proxy and SMS gateway. Charger puts a
 * record into the widgets and Lire builds one back from them; nothing is stored here, so the
 * caller has to read the form after it is accepted. Verifier stands before both the validation and
 * the connection test, as Lire itself checks nothing. The certificate exemption is tied to a
 * server name kept in serveurExempte_, which the check box, the server field and Charger all keep
 * in step.
 */
#include "messaging/mail/FicheParametresInternet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/rules/ClientSmtp.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

using TPreparationTest = std::function<void(TClientSmtp&)>;
VT_INSTANCE_STATIQUE(PreparationTest, TPreparationTest)

QString QS(const std::string& t) { return QString::fromStdString(t); }

void Informer(const std::string& texte, uint8_t genre) {
  AfficherBoiteDeDialogue(true, texte, FicheParametresInternet_RS_Titre.Texte(), true, 0, 0, 0, nullptr, BD_OK,
                          genre);
}

}  // namespace

// The function is held outside the form, so it serves every instance, and installing another
// replaces it. An empty function switches the step off, since Tester checks it before calling.
void TFicheParametresInternet::InstallerPreparationTest(std::function<void(TClientSmtp&)> preparer) {
  PreparationTest() = std::move(preparer);
}

// The constructor casts the layout of each group back to QFormLayout without a check, so another
// kind of layout here would make those casts invalid.
QGroupBox* TFicheParametresInternet::Groupe(const TChaineRessource& titre) {
  auto* g = new QGroupBox(Q(titre), Client());
  new QFormLayout(g);
  return g;
}

TFicheParametresInternet::TFicheParametresInternet(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(FicheParametresInternet_RS_Titre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheParametresInternet");
  auto* colonne = new QVBoxLayout(Client());
  auto edit = [this](const char* nom) {
    auto* e = Nomme(new TQLbsSkinEdit(Client()), nom);
    e->setMaxLength(255);
    return e;
  };

  QGroupBox* utilisateur = Groupe(FicheParametresInternet_RS_InformationsUtilisateur);
  auto* fu = static_cast<QFormLayout*>(utilisateur->layout());
  fu->addRow(Q(FicheParametresInternet_RS_Nom), editName_ = edit("EditName"));
  fu->addRow(Q(FicheParametresInternet_RS_AdresseMessagerie), editEmail_ = edit("EditEmail"));
  fu->addRow(Q(FicheParametresInternet_RS_AdresseReponse), editReplyTo_ = edit("EditReplyTo"));
  colonne->addWidget(utilisateur);

  QGroupBox* serveur = Groupe(FicheParametresInternet_RS_Serveur);
  auto* fs = static_cast<QFormLayout*>(serveur->layout());
  fs->addRow(Q(FicheParametresInternet_RS_Smtp), editSmtp_ = edit("EditSmtp"));
  fs->addRow(Q(FicheParametresInternet_RS_PortSmtp), editPortSmtp_ = edit("EditPortSmtp"));
  // The bounds are those of the uint16_t that Lire stores. The validator lets 0 through; Verifier
  // is what turns it down.
  editPortSmtp_->setValidator(new QIntValidator(0, 65535, editPortSmtp_));
  authentification_ = Nomme(new QCheckBox(Q(FicheParametresInternet_RS_Authentification), Client()),
                            "CheckBoxRequiertAuthentification");
  fs->addRow(authentification_);
  // The account fields sit in a widget of their own because disabling a parent disables its
  // children: one call greys them together. The proxy panel works the same way.
  panelAuthentification_ = Nomme(new QWidget(Client()), "PanelAuthentificationSMTP");
  auto* fa = new QFormLayout(panelAuthentification_);
  fa->setContentsMargins(20, 0, 0, 0);
  fa->addRow(Q(FicheParametresInternet_RS_NomCompte), editNomCompte_ = edit("EditNomCompteSMTP"));
  editMotDePasse_ = Nomme(new TQLbsSkinPasswordEdit(Client()), "EditMotDePasseSMTP");
  editMotDePasse_->setMaxLength(255);
  editMotDePasse_->setEchoMode(QLineEdit::Password);
  fa->addRow(Q(FicheParametresInternet_RS_MotDePasse), editMotDePasse_);
  fs->addRow(panelAuthentification_);
  auto* certificat = new QLabel(Q(FicheParametresInternet_RS_Certificat), Client());
  certificat->setWordWrap(true);
  fs->addRow(certificat);
  nonVerifie_ = Nomme(new QCheckBox(Q(FicheParametresInternet_RS_NePasVerifier), Client()), "CBNePasVerifierCertificat");
  fs->addRow(nonVerifie_);
  colonne->addWidget(serveur);

  QGroupBox* proxy = Groupe(FicheParametresInternet_RS_ServeurProxy);
  auto* fp = static_cast<QFormLayout*>(proxy->layout());
  proxy_ = Nomme(new QCheckBox(Q(FicheParametresInternet_RS_UtiliserProxy), Client()), "CBProxy");
  fp->addRow(proxy_);
  panelProxy_ = Nomme(new QWidget(Client()), "PanelProxy");
  auto* fpp = new QFormLayout(panelProxy_);
  fpp->setContentsMargins(20, 0, 0, 0);
  fpp->addRow(Q(FicheParametresInternet_RS_AdresseProxy), editAdresseProxy_ = edit("EditAdresseProxy"));
  fpp->addRow(Q(FicheParametresInternet_RS_PortProxy), editPortProxy_ = edit("EditPortProxy"));
  editPortProxy_->setValidator(new QIntValidator(0, 65535, editPortProxy_));
  fp->addRow(panelProxy_);
  colonne->addWidget(proxy);

  QGroupBox* sms = Groupe(FicheParametresInternet_RS_PasserelleSMS);
  static_cast<QFormLayout*>(sms->layout())
      ->addRow(Q(FicheParametresInternet_RS_AdressePasserelleSMS), editPasserelleSMS_ = edit("EditPasserelleSMS"));
  colonne->addWidget(sms);

  auto* boutons = new QHBoxLayout;
  tester_ = Nomme(new TQLbsSkinButton(Client()), "BtnTester");
  tester_->setText(Q(FicheParametresInternet_RS_Tester));
  tester_->setFixedSize(150, 25);
  valider_ = Nomme(new TQLbsSkinButton(Client()), "BtnValider");
  valider_->setText(Q(FicheParametresInternet_RS_Valider));
  annuler_ = Nomme(new TQLbsSkinButton(Client()), "BtnAnnuler");
  annuler_->setText(Q(FicheParametresInternet_RS_Annuler));
  boutons->addWidget(tester_);
  boutons->addStretch(1);
  for (TQLbsSkinButton* b : {valider_, annuler_}) {
    b->setFixedSize(90, 25);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);

  // The exemption belongs to the server it was given for: ticked, it names
  // the server typed then; another name typed unticks it, the same one
  // typed back ticks it again.
  connect(nonVerifie_, &QCheckBox::toggled, this, [this](bool coche) {
    serveurExempte_ = coche ? editSmtp_->text().trimmed().toStdString() : std::string();
  });
  connect(editSmtp_, &QLineEdit::textChanged, this, [this] { ActualiserExemption(); });
  connect(authentification_, &QCheckBox::toggled, this, [this] { ActiverAuthentification(); });
  connect(proxy_, &QCheckBox::toggled, this, [this] { ActiverProxy(); });
  connect(tester_, &QAbstractButton::clicked, this, [this] { Tester(); });
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    if (!Verifier()) return;
    // Set only once the checks have passed, and before accept, so that a caller reading the form
    // on its return gets parametresValides true.
    valide_ = true;
    accept();
  });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  // Starts the form on default values, so it is coherent even if no record is loaded. It runs
  // after the connections and after all widgets exist, since Charger touches them and fires their
  // signals.
  Charger(TypeParametresInternet{});
  SetClientSize(480, 590);
}

void TFicheParametresInternet::ActiverAuthentification() {
  panelAuthentification_->setEnabled(authentification_->isChecked());
}

void TFicheParametresInternet::ActualiserExemption() {
  // A throwaway record holding just the two names lets ServeurSansVerification decide, so the form
  // applies the same rule as other users of that function.
  TypeParametresInternet p;
  p.serveurSmtp = editSmtp_->text().toStdString();
  p.serveurNonVerifie = serveurExempte_;
  // Unticking from here must not reach the toggled handler, which would erase serveurExempte_.
  // With "mail1" exempted, typing "mail12" unticks the box, and deleting the 2 can tick it again
  // only because the name "mail1" was kept.
  const QSignalBlocker bloque(nonVerifie_);
  nonVerifie_->setChecked(ServeurSansVerification(p));
}

void TFicheParametresInternet::ActiverProxy() { panelProxy_->setEnabled(proxy_->isChecked()); }

void TFicheParametresInternet::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  editName_->setFocus();
  ActiverProxy();
}

void TFicheParametresInternet::Charger(const TypeParametresInternet& p) {
  valide_ = p.parametresValides;
  editName_->setText(QS(p.nomExpediteur));
  editEmail_->setText(QS(p.adresseExpediteur));
  editReplyTo_->setText(QS(p.adresseReponse));
  // Comes before the server field is filled, because setText fires textChanged and
  // ActualiserExemption then reads this name. An exemption that does not apply to the loaded
  // server is dropped.
  serveurExempte_ = ServeurSansVerification(p) ? p.serveurNonVerifie : std::string();
  editSmtp_->setText(QS(p.serveurSmtp));
  editPortSmtp_->setText(QString::number(p.portSmtp));
  authentification_->setChecked(p.authentificationRequise);
  editNomCompte_->setText(QS(p.compteSmtp));
  editMotDePasse_->setText(QS(p.motDePasseSmtp));
  proxy_->setChecked(p.utiliserProxy);
  editAdresseProxy_->setText(QS(p.adresseProxy));
  editPortProxy_->setText(QString::number(p.portProxy));
  // Repeated explicitly because textChanged does not fire when the loaded server equals the text
  // already shown.
  ActualiserExemption();
  editPasserelleSMS_->setText(QS(p.passerelleSMS));
  // toggled is emitted only on a change of state, so the panels are brought into line by hand for
  // a box that kept its value.
  ActiverAuthentification();
  ActiverProxy();
}

void TFicheParametresInternet::Lire(TypeParametresInternet& p) const {
  // Starts from a fresh record: whatever the caller's record held is lost, and a setting this form
  // does not show returns to its default.
  p = TypeParametresInternet{};
  p.parametresValides = valide_;
  p.nomExpediteur = editName_->text().trimmed().toStdString();
  p.adresseExpediteur = editEmail_->text().trimmed().toStdString();
  p.adresseReponse = editReplyTo_->text().trimmed().toStdString();
  p.serveurSmtp = editSmtp_->text().trimmed().toStdString();
  // An empty or unreadable text converts to 0 rather than failing, which is why Verifier has to
  // run first.
  p.portSmtp = uint16_t(editPortSmtp_->text().toUInt());
  p.authentificationRequise = authentification_->isChecked();
  // Account and password are taken exactly as typed, blanks included, unlike the trimmed fields
  // around them.
  p.compteSmtp = editNomCompte_->text().toStdString();
  p.motDePasseSmtp = editMotDePasse_->text().toStdString();
  p.utiliserProxy = proxy_->isChecked();
  p.adresseProxy = editAdresseProxy_->text().trimmed().toStdString();
  p.portProxy = uint16_t(editPortProxy_->text().toUInt());
  // The check is turned off for the server named now, not for the next one
  // typed in its place.
  if (nonVerifie_->isChecked()) p.serveurNonVerifie = p.serveurSmtp;
  p.passerelleSMS = editPasserelleSMS_->text().trimmed().toStdString();
}

// Checks the fields and also changes them: an empty port is replaced by its default, even the
// proxy port when no proxy is used.
bool TFicheParametresInternet::Verifier() {
  // The defaults go in before the table is evaluated, so an empty port becomes 25 and passes,
  // whereas a typed 0 is reported as incorrect.
  if (editPortSmtp_->text().trimmed().isEmpty()) editPortSmtp_->setText("25");
  if (editPortProxy_->text().trimmed().isEmpty()) editPortProxy_->setText("8080");
  struct TChamp {
    bool manque;
    QLineEdit* edit;
    const TChaineRessource& message;
  };
  // The order of the rows is the order of the complaints, and only the first failure is shown.
  // With both server and name empty, the server is reported and gets the focus. Proxy and account
  // rows count only when their box is ticked, so a disabled panel cannot block the form.
  const TChamp champs[] = {
      {editSmtp_->text().trimmed().isEmpty(), editSmtp_, FicheParametresInternet_RS_ServeurManquant},
      {editPortSmtp_->text().toUInt() == 0, editPortSmtp_, FicheParametresInternet_RS_PortIncorrect},
      {editName_->text().trimmed().isEmpty(), editName_, FicheParametresInternet_RS_NomManquant},
      {editEmail_->text().trimmed().isEmpty(), editEmail_, FicheParametresInternet_RS_AdresseManquante},
      {proxy_->isChecked() && editAdresseProxy_->text().trimmed().isEmpty(), editAdresseProxy_,
       FicheParametresInternet_RS_ProxyManquant},
      {proxy_->isChecked() && editPortProxy_->text().toUInt() == 0, editPortProxy_,
       FicheParametresInternet_RS_PortIncorrect},
      {authentification_->isChecked() && editNomCompte_->text().trimmed().isEmpty(), editNomCompte_,
       FicheParametresInternet_RS_IdentifiantManquant},
  };
  for (const TChamp& c : champs) {
    if (!c.manque) continue;
    c.edit->setFocus();
    Informer(c.message.Texte(), GB_Alerte);
    return false;
  }
  return true;
}

// Tries the values as currently typed, through a local record; valide_ is untouched, so a
// successful test does not count as a validation.
void TFicheParametresInternet::Tester() {
  if (!Verifier()) return;
  TypeParametresInternet p;
  Lire(p);
  TClientSmtp client;
  client.Parametrer(p);
  // Runs after Parametrer, so what it sets on the client is not overwritten by the form's values.
  if (PreparationTest()) PreparationTest()(client);
  setCursor(Qt::WaitCursor);
  // A null result means success; otherwise it carries the message to show. The cursor is restored
  // before either message box opens.
  IPtr<IResultat> erreur = client.Tester();
  unsetCursor();
  if (!erreur) Informer(FicheParametresInternet_RS_TestReussi.Texte(), GB_Information);
  else Informer(Format(FicheParametresInternet_RS_TestEchoue_S.Texte(), {erreur->Message()}), GB_Alerte);
}

}  // namespace vt
