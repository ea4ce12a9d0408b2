/*
 * Shows the program's messages and answers which button was chosen. The installed hooks pass each
 * message to MettreEnFile through a TVoieMessages, which names the queue, the function that shows
 * a queued message and the one used without a queue. By default these lead to TKvdMessageForm, or
 * to a QMessageBox when the queue is not started, or to standard error when there is no
 * QApplication. The queue and the program's name live in one module instance, filled by
 * DemarrerDialogues and emptied by ArreterDialogues. The hooks look the queue up at each message,
 * so they may be installed before it exists.
 */
#include "ui/toolkit/legacy/Dialogue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/MessageAvecDelai.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/legacy/Minuterie.h"
#include "ui/toolkit/legacy/Panneau.h"
#include "ui/toolkit/legacy/NomProgramme.h"

namespace vt {

// The lower layers name the OK button with this bit.
static_assert(BD_OK == MDB_Ok);

namespace {

// The queue pointer is null before DemarrerDialogues and after ArreterDialogues; callers take that
// as the sign to do without a queue.
struct TModuleDialogue {
  std::unique_ptr<TFileMessages> file;
  QString nomProgramme;
};
VT_INSTANCE_STATIQUE(Module, TModuleDialogue)

QColor CouleurVcl(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The kind's picture, 50 x 70: a round sign with its letter.
QPixmap ImageGenre(TImageMessage image) {
  QPixmap pixmap(50, 70);
  // A new QPixmap has undefined content, so it is cleared before anything else, including the
  // early return for a kind without picture.
  pixmap.fill(Qt::transparent);
  if (image == TImageMessage::Aucune) return pixmap;
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fond = image == TImageMessage::Confirmation ? QColor(180, 60, 60)
                : image == TImageMessage::Aide       ? QColor(40, 110, 140)
                                                     : QColor(40, 120, 60);
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(fond);
  // The 3-pixel pen straddles the outline, so the sign reaches from 1.5 to 48.5 across and stays
  // inside the 50 pixels.
  p.drawEllipse(QRectF(3, 13, 44, 44));
  QFont f("Arial");
  f.setPixelSize(30);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(3, 13, 44, 44), Qt::AlignCenter, image == TImageMessage::Information ? "i" : "?");
  return pixmap;
}

QFont PoliceLibelle(bool gras) {
  QFont f("Arial");
  f.setPixelSize(12);
  f.setBold(gras);
  return f;
}

}  // namespace

// ---- The window ----------------------------------------------------------------------

void TFenetreMessage::keyPressEvent(QKeyEvent* e) {
  // QDialog would reject the window on Escape, closing it with its own result whatever the button
  // set. Accepting the key here stops that, and leaves Escape to the button marked with SetCancel.
  if (e->key() == Qt::Key_Escape) return e->accept();
  QDialog::keyPressEvent(e);
}

QSize IncorporerControle(QWidget* controle, QWidget* parent, QPoint position, QSize marges) {
  // The margins are added to the control's size before it moves: a 300 x 200 control with margins
  // 62 x 37 asks for a client area of 362 x 237.
  const QSize client = controle->size() + marges;
  controle->setParent(parent);
  controle->move(position);
  // setParent hides a widget, so it has to be shown again explicitly.
  controle->show();
  return client;
}

void RemplirLibellesMessage(QLabel* titre, QLabel* texte, const TMessageEnAttente& message) {
  for (QLabel* l : {titre, texte}) {
    l->setWordWrap(true);
    // Without this, QLabel guesses the format and could render a message containing tags as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  titre->setText(QString::fromStdString(RemplacerSautsDeLigne(message.titre)));
  texte->setText(QString::fromStdString(RemplacerSautsDeLigne(message.texte)));
}

TKvdMessageForm::TKvdMessageForm(const TMessageEnAttente& message, QWidget* controle) : TFenetreMessage(nullptr) {
  // CustomizeWindowHint turns off the default title bar hints, so only those listed here remain.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setFont(QApplication::font("QMessageBox"));
  const TApparenceGenre apparence = ApparenceGenre(message.genre, message.boutons);
  const QColor couleur = CouleurVcl(apparence.couleur);

  panneauImages_ = new TKvdPanel(this);
  panneauImages_->SetBevelOuter(TBiseau::Aucun);
  panneauImages_->SetColor(couleur);
  auto* image = new QLabel(panneauImages_);
  image->setGeometry(4, 15, 50, 70);
  image->setPixmap(ImageGenre(apparence.image));
  panneauBoutons_ = new TKvdPanel(this);
  panneauBoutons_->SetBevelOuter(TBiseau::Aucun);
  panneauBoutons_->SetColor(couleur);

  // With a control, the margins are 58 for the picture column and 4 at the right, then 4 above and
  // 33 for the buttons. Without one, the width is 58 + 438 + 4 = 500, and the height of 0 is
  // replaced once the text has been measured.
  const QSize client = controle ? IncorporerControle(controle, this, {58, 4}, {62, 37}) : QSize(500, 0);
  int largeurClient = client.width(), hauteurClient = client.height();
  if (!controle) {
    panneauTexte_ = new TKvdPanel(this);
    panneauTexte_->SetBevelOuter(TBiseau::Aucun);
    panneauTexte_->SetColor(Qt::white);
    // Both labels sit in one container, so scrolling moves a single widget behind the edges of
    // panneauTexte_.
    titreEtTexte_ = new QWidget(panneauTexte_);
    // A plain child widget does not paint its palette's window colour unless this is set.
    titreEtTexte_->setAutoFillBackground(true);
    QPalette blanc = titreEtTexte_->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    titreEtTexte_->setPalette(blanc);
    labelTitre_ = new QLabel(titreEtTexte_);
    labelTitre_->setFont(PoliceLibelle(true));
    labelTexte_ = new QLabel(titreEtTexte_);
    labelTexte_->setFont(PoliceLibelle(false));
    RemplirLibellesMessage(labelTitre_, labelTexte_, message);
    barre_ = new QScrollBar(Qt::Vertical, panneauTexte_);
    barre_->hide();

    auto hauteurLibelle = [](QLabel* l, int largeur) {
      // An empty label keeps the height of one line, as an auto-sized label does.
      QString texte = l->text().isEmpty() ? QStringLiteral(" ") : l->text();
      // The rectangle is far taller than a message needs, so only the width constrains the
      // wrapping. The same function serves for the layout and for the labels' geometry below,
      // which keeps the two in agreement.
      return QFontMetrics(l->font()).boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, texte).height();
    };
    disposition_ = DisposerMessage(
        [&](int32_t largeur) { return hauteurLibelle(labelTitre_, largeur) + hauteurLibelle(labelTexte_, largeur); },
        barre_->sizeHint().width());
    const int largeurLibelles = disposition_.largeurLibelles;
    const int hTitre = hauteurLibelle(labelTitre_, largeurLibelles);
    labelTitre_->setGeometry(15, 4, largeurLibelles, hTitre);
    // The 4 above and the 15 between the labels are part of the 23 that DisposerMessage adds to
    // the measured height.
    labelTexte_->setGeometry(15, 4 + hTitre + 15, largeurLibelles, hauteurLibelle(labelTexte_, largeurLibelles));
    hauteurClient = disposition_.hauteurClient;
    const int hPanneau = disposition_.hauteurPanneau, H = disposition_.hauteurContenu;
    panneauTexte_->setGeometry(58, 4, 438, hPanneau);
    if (disposition_.barreDefilement) {
      const int lb = barre_->sizeHint().width();
      titreEtTexte_->setGeometry(0, 0, 438 - lb, H);
      barre_->setGeometry(438 - lb, 0, lb, hPanneau);
      // The range is the part of the content that does not fit: content of 563 in a panel of 418
      // scrolls from 0 to 145, and the last position brings the bottom of the text to the bottom
      // of the panel.
      barre_->setRange(0, H - hPanneau);
      barre_->setPageStep(hPanneau);
      barre_->setValue(0);
      barre_->show();
      // The container is the connection's context, so the connection goes away with the widget it
      // moves.
      connect(barre_, &QScrollBar::valueChanged, titreEtTexte_, [this](int position) {
        titreEtTexte_->move(0, -position);
      });
    } else {
      titreEtTexte_->setGeometry(0, 0, 438, H);
    }
  }
  setFixedSize(largeurClient, hauteurClient);
  // The bottom 33 pixels belong to the button panel over the full width; the picture panel stops
  // just above it.
  panneauImages_->setGeometry(0, 0, 58, hauteurClient - 33);
  panneauBoutons_->setGeometry(0, hauteurClient - 33, largeurClient, 33);
  setWindowTitle(Module().nomProgramme + " - " + QString::fromStdString(apparence.legende));
  QPalette fond = palette();
  fond.setColor(QPalette::Window, couleur);
  setPalette(fond);
  setAutoFillBackground(true);

  // The six buttons, hidden; those of the set are placed from the right.
  const TBoutonMessage tous[] = {TBoutonMessage::Oui, TBoutonMessage::Non, TBoutonMessage::Annuler,
                                 TBoutonMessage::Ok, TBoutonMessage::OuiPourTous, TBoutonMessage::NonPourTous};
  // All six buttons exist whatever the set, because boutons_ is indexed by the enumerator's value
  // and the code below looks buttons up there directly.
  for (TBoutonMessage b : tous) {
    auto* bouton = new TKvdSpeedButton(panneauBoutons_);
    bouton->setFont(PoliceLibelle(true));
    bouton->resize(LargeurBouton(b), 25);
    bouton->move(0, 4);
    bouton->SetCaption(QString::fromStdString(LegendeBouton(b, message.boutons)));
    // This is the number exec() gives back when the button closes the window, and thus the answer
    // the message's caller receives.
    bouton->SetModalResult(ResultatBouton(b));
    bouton->hide();
    boutons_[int(b)] = bouton;
  }
  // For an unknown set the six buttons stay hidden, and none becomes the default or Escape button.
  if (auto jeu = JeuDeBoutons(message.boutons)) {
    for (const TPositionBouton& position : PlacerBoutons(*jeu, panneauBoutons_->width())) {
      TKvdSpeedButton* bouton = boutons_[int(position.bouton)];
      bouton->move(position.gauche, 4);
      bouton->show();
    }
    // Both roles can fall on one button, as with Ok alone or with MDB_DefautRefus, so they are set
    // independently.
    boutons_[int(jeu->defaut)]->SetDefault(true);
    boutons_[int(jeu->echappe)]->SetCancel(true);
  }

  FermerApresDelai(this, message.delaiMs);

  // This window is not shown yet, so the active one is still the window the user was working in.
  // With none active, placement is left to the platform.
  if (QWidget* principale = QApplication::activeWindow())
    move(principale->geometry().center() - QPoint(largeurClient / 2, hauteurClient / 2));
}

// ---- Showing ---------------------------------------------------------------------------

int32_t MontrerAvecControlePrete(const TMessageEnAttente& message,
                                 const std::function<std::unique_ptr<QDialog>(QWidget* controle)>& creer) {
  QWidget* controle = nullptr;
  // The type test is what makes the cast below valid. With no control, or an object of another
  // class, controle stays null and the window shows the title and text instead.
  if (message.controle && message.controle->Est<TControleIncorpore>())
    controle = static_cast<TControleIncorpore*>(message.controle)->widget;
  // Declared after the window, so that the control is given back before
  // the window is freed (which would free it with its children).
  std::unique_ptr<QDialog> fenetre;
  struct Retour {
    // QPointers turn null if their widget is destroyed while the window is open. A lost control is
    // then left alone, and a lost parent leaves the control without one.
    QPointer<QWidget> controle;
    QPointer<QWidget> parent;
    QRect geometrie;
    bool visible = false;
    ~Retour() {
      if (!controle) return;
      // The parent comes first: setParent hides the control and its geometry is relative to the
      // parent, so position and visibility can only be restored afterwards.
      controle->setParent(parent);
      controle->setGeometry(geometrie);
      controle->setVisible(visible);
    }
  } retour;
  // The state must be read before creer runs, since building the window takes the control away
  // from its parent.
  if (controle) {
    retour.controle = controle;
    retour.parent = controle->parentWidget();
    retour.geometrie = controle->geometry();
    // isVisibleTo ignores whether the parent itself is on screen, so a control in a hidden page is
    // still recorded as visible in that page. A control without parent is recorded as hidden.
    retour.visible = controle->parentWidget() ? controle->isVisibleTo(controle->parentWidget()) : false;
  }
  fenetre = creer(controle);
  // exec() runs an event loop until the window closes; its result is fixed before the locals are
  // destroyed, so giving the control back does not affect the answer.
  return fenetre->exec();
}

void FermerApresDelai(QDialog* fenetre, uint32_t delaiMs) {
  // Zero means no time limit: the window waits for the user.
  if (delaiMs == 0) return;
  auto* minuterie = new TKvdTimer(fenetre);
  // setInterval takes an int, so a longer delay is capped at 0x7FFFFFFF instead of turning
  // negative.
  minuterie->setInterval(int(std::min<uint32_t>(delaiMs, 0x7FFFFFFF)));
  // Running out of time answers Ok, even in a set without an Ok button. The timer belongs to the
  // window, so it cannot fire once the window is gone.
  QObject::connect(minuterie, &QTimer::timeout, fenetre, [fenetre] { fenetre->done(MR_Ok); });
  minuterie->start();
}

int32_t MettreEnFile(TFileMessages* file, const TFileMessages::TAfficheur& afficher, TMessageSansFile sansFile,
                     const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                     TObject* controle, uint32_t delaiMs, bool afficherMaintenant) {
  // Without a queue the message is handled on the spot, whatever afficherMaintenant says; the
  // kind, the control and the delay are not passed on.
  if (!file) return sansFile(texte, titre, boutons);
  file->Ajouter(texte, titre, genre, boutons, controle, delaiMs);
  // The message is only queued at this point, so MR_Annuler is a fixed answer and not the user's
  // choice.
  if (!afficherMaintenant) return MR_Annuler;
  return file->AfficherMessagesEnAttente(afficher);
}

int32_t MessageSurSortieErreur(const std::string& texte, const std::string& titre, uint32_t boutons) {
  if (titre.empty())
    std::fprintf(stderr, "%s\n", texte.c_str());
  else
    std::fprintf(stderr, "%s\n%s\n", titre.c_str(), texte.c_str());
  // Nobody can be asked here, so the default button's answer is returned: Yes for Oui and Non, but
  // No when MDB_DefautRefus is added.
  return ReponseParDefautBoitePlateforme(boutons);
}

int32_t AfficherMessageCourant(const TMessageEnAttente& message) {
  // The window is built through a callback because the control's parent and geometry have to be
  // saved first.
  return MontrerAvecControlePrete(
      message, [&](QWidget* controle) { return std::make_unique<TKvdMessageForm>(message, controle); });
}

void DemarrerDialogues() {
  TModuleDialogue& m = Module();
  // The name is stored before the queue exists, so a window opened from the queue finds it for its
  // title.
  m.nomProgramme = NomProgramme();
  m.file = std::make_unique<TFileMessages>();
}

void ArreterDialogues() {
  TModuleDialogue& m = Module();
  m.file.reset();
  m.nomProgramme.clear();
}

TFileMessages* FileDesMessages() { return Module().file.get(); }

// ---- Without the queue ---------------------------------------------------------------

QMessageBox::StandardButtons BoutonsBoitePlateforme(uint32_t boutons) {
  // True when all the given bits are present; others are ignored. Larger sets must therefore be
  // tested first: Oui, Non and Annuler would also pass the test for Oui and Non. Oui, Non and
  // MDB_DefautRefus still gives Yes and No.
  auto a = [&](uint32_t bits) { return (boutons & bits) == bits; };
  if (a(MDB_Oui | MDB_Non | MDB_Annuler)) return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  if (a(MDB_Oui | MDB_Non)) return QMessageBox::Yes | QMessageBox::No;
  if (a(MDB_Reessayer | MDB_Annuler)) return QMessageBox::Retry | QMessageBox::Cancel;
  if (a(MDB_Ok | MDB_Annuler)) return QMessageBox::Ok | QMessageBox::Cancel;
  return QMessageBox::Ok;
}

int32_t ReponseBoitePlateforme(QMessageBox::StandardButton bouton) {
  switch (bouton) {
    case QMessageBox::Yes: return MR_Oui;
    case QMessageBox::No: return MR_Non;
    case QMessageBox::Retry: return MR_Reessayer;
    case QMessageBox::Ok: return MR_Ok;
    // Takes Cancel and also NoButton, so a box left without a recognised button counts as
    // cancelled.
    default: return MR_Annuler;
  }
}

int32_t ReponseParDefautBoitePlateforme(uint32_t boutons) {
  // The first button of the box is its default, but for a question whose
  // Yes destroys.
  QMessageBox::StandardButtons b = BoutonsBoitePlateforme(boutons);
  // A refusal is No where the box has that button: with Oui, Non, Annuler and MDB_DefautRefus the
  // answer is MR_Non, not MR_Annuler.
  if (boutons & MDB_DefautRefus) return (b & QMessageBox::No) ? MR_Non : MR_Annuler;
  if (b & QMessageBox::Yes) return MR_Oui;
  if (b & QMessageBox::Retry) return MR_Reessayer;
  return MR_Ok;
}

namespace {

int32_t BoitePlateforme(const std::string& texte, const std::string& titre, uint32_t boutons) {
  // The cast also fails for a plain QCoreApplication, under which widgets cannot be created.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return MessageSurSortieErreur(texte, titre, boutons);
  QMessageBox boite(QMessageBox::NoIcon, QString::fromStdString(titre), QString::fromStdString(texte),
                    BoutonsBoitePlateforme(boutons));
  if (boutons & MDB_DefautRefus)
    boite.setDefaultButton(boite.button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel);
  boite.exec();
  return ReponseBoitePlateforme(boite.standardButton(boite.clickedButton()));
}

// The queue, while started and with windows to show it in.
TFileMessages* FileAvecFenetres() {
  // Null sends MettreEnFile to the path without queue, where BoitePlateforme repeats the
  // application test to choose between a box and standard error.
  return qobject_cast<QApplication*>(QCoreApplication::instance()) ? FileDesMessages() : nullptr;
}

}  // namespace

// ---- The hooks' handlers, for either kind of window ------------------------------------

namespace {

// A message left for later is shown at the next pass of the event loop,
// unless a showing of the queue took it before: nothing else would ever
// show it when no message asked for at once follows.
void AfficherFileAuProchainPassage(const TVoieMessages& voie) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  // voie is copied because the call runs after this function has returned. With the application as
  // context, the call is dropped if the application is destroyed first.
  QTimer::singleShot(0, application, [voie] {
    TFileMessages* file = voie.File();
    // The queue is fetched anew since it may have been stopped meanwhile. EnCours matters because
    // an open message window runs the event loop that can deliver this very call, and a second
    // showing must not start inside the first.
    if (file && file->Nombre() > 0 && !file->EnCours()) file->AfficherMessagesEnAttente(voie.Afficher);
  });
}

}  // namespace

int32_t BoiteDeDialogueParVoie(const TVoieMessages& voie, bool afficher, const std::string& texte,
                               const std::string& titre, bool afficherMaintenant, TObject* controle,
                               uint32_t boutons, uint8_t genre) {
  // Nothing is queued or displayed in this case; the answer depends on the buttons alone.
  if (!afficher) return ReponseSansAffichage(uint8_t(boutons));
  // A box that offers a choice (any button but OK alone) is shown at once:
  // its caller acts on the answer, and Cancel given before the question is
  // even asked would stand for a choice nobody made.
  const bool maintenant = afficherMaintenant || boutons != MDB_Ok;
  const int32_t reponse = MettreEnFile(voie.File(), voie.Afficher, voie.SansFile, texte, titre, genre,
                                       uint8_t(boutons), controle, 0, maintenant);
  // Posted after the message has joined the queue. If there was no queue, the message has already
  // been handled and the posted call normally finds nothing to do.
  if (!maintenant) AfficherFileAuProchainPassage(voie);
  return reponse;
}

void MessageAvecDelaiParVoie(const TVoieMessages& voie, const std::string& texte, const std::string& titre,
                             uint32_t delaiMs, uint8_t genre, uint8_t boutons, bool afficherMaintenant) {
  // The answer is dropped, as this hook returns none. The delay travels with the queued message to
  // the window, whose timer starts when it is built.
  MettreEnFile(voie.File(), voie.Afficher, voie.SansFile, texte, titre, genre, boutons, nullptr, delaiMs,
               afficherMaintenant);
}

void InstallerDialoguesParVoie(TVoieMessages voie) {
  // The handlers keep their own copy of voie, since they outlive this call. The three unnamed
  // integers are accepted for the hook's signature and ignored.
  InstallerBoiteDeDialogue([voie](const std::string& texte, const std::string& titre, bool maintenant, int32_t,
                                  int32_t, int32_t, TObject* controle, uint32_t boutons, uint8_t genre) {
    return BoiteDeDialogueParVoie(voie, true, texte, titre, maintenant, controle, boutons, genre);
  });
  InstallerMessageAvecDelai([voie](const std::string& texte, const std::string& titre, uint32_t delaiMs,
                                   uint8_t genre, uint8_t boutons, int32_t, bool maintenant) {
    MessageAvecDelaiParVoie(voie, texte, titre, delaiMs, genre, boutons, maintenant);
  });
}

// ---- The hooks' default handlers -------------------------------------------------------

namespace {
// Holds functions and not the queue itself, so one constant stays valid while the queue is created
// and destroyed.
constexpr TVoieMessages VoieParDefaut{FileAvecFenetres, AfficherMessageCourant, BoitePlateforme};
}  // namespace

int32_t BoiteDeDialogueParDefaut(bool afficher, const std::string& texte, const std::string& titre,
                                 bool afficherMaintenant, int32_t, int32_t, int32_t, TObject* controle,
                                 uint32_t boutons, uint8_t genre) {
  return BoiteDeDialogueParVoie(VoieParDefaut, afficher, texte, titre, afficherMaintenant, controle, boutons, genre);
}

// Until DemarrerDialogues has run, messages sent through these hooks take the path without queue.
void InstallerDialoguesParDefaut() { InstallerDialoguesParVoie(VoieParDefaut); }

}  // namespace vt
