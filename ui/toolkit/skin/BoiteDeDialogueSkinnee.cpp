/*
 * Builds the skin's message box and routes messages to it. The constructor stacks a title band, a
 * body (the caller's control, or two labels in a scroll area) and a strip of buttons chosen by
 * BoutonsSkinnes. Colours come last, through AppliquerSkin, which also sets the edge colour
 * paintEvent reads. InstallerDialoguesSkinnes hands VoieSkinnee to the message hooks; its show
 * function, AfficherMessageSkinne, makes the box.
 */
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <algorithm>
#include <memory>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/MessageAvecDelai.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/legacy/NomProgramme.h"

namespace vt {

// A set that JeuDeBoutons knows is copied with its own default and Escape buttons. Any other is
// assembled bit by bit: the first button is the default, and Escape goes to Cancel, else to No,
// else to nothing (-1). Retry and Cancel give defaut 0 and echappe 1; adding MDB_DefautRefus moves
// defaut to 1.
TJeuBoutonsSkinnes BoutonsSkinnes(uint8_t boutons) {
  TJeuBoutonsSkinnes jeu;
  if (auto connu = JeuDeBoutons(boutons)) {
    for (size_t i = 0; i < connu->gaucheADroite.size(); ++i) {
      TBoutonMessage b = connu->gaucheADroite[i];
      jeu.gaucheADroite.push_back({LegendeBouton(b, boutons), ResultatBouton(b), LargeurBouton(b)});
      if (b == connu->defaut) jeu.defaut = int32_t(i);
      if (b == connu->echappe) jeu.echappe = int32_t(i);
    }
    return jeu;
  }
  struct Bit {
    uint8_t bit;
    std::optional<TBoutonMessage> bouton;
  };
  // The order of this table is the left-to-right order of the buttons, whatever the values of the
  // bits. Retry has no TBoutonMessage, hence its empty bouton, and takes its caption, result and
  // width from the loop below.
  const Bit ordre[] = {{MDB_Oui, TBoutonMessage::Oui},
                       {MDB_OuiPourTous, TBoutonMessage::OuiPourTous},
                       {MDB_Non, TBoutonMessage::Non},
                       {MDB_NonPourTous, TBoutonMessage::NonPourTous},
                       {MDB_Reessayer, std::nullopt},
                       {MDB_Annuler, TBoutonMessage::Annuler},
                       {MDB_Ok, TBoutonMessage::Ok}};
  for (const Bit& b : ordre) {
    if (!(boutons & b.bit)) continue;
    if (b.bouton)
      jeu.gaucheADroite.push_back(
          {LegendeBouton(*b.bouton, boutons), ResultatBouton(*b.bouton), LargeurBouton(*b.bouton)});
    else
      jeu.gaucheADroite.push_back({" " + QLConstDialogue_Reessayer.Texte() + " ", MR_Reessayer, 75});
  }
  if (!jeu.gaucheADroite.empty()) jeu.defaut = 0;
  for (size_t i = 0; i < jeu.gaucheADroite.size(); ++i)
    if (jeu.gaucheADroite[i].resultat == MR_Annuler) jeu.echappe = int32_t(i);
  if (jeu.echappe == -1)
    for (size_t i = 0; i < jeu.gaucheADroite.size(); ++i)
      if (jeu.gaucheADroite[i].resultat == MR_Non) jeu.echappe = int32_t(i);
  // Done last, since it needs echappe settled; without Cancel or No the first button stays the
  // default.
  if ((boutons & MDB_DefautRefus) && jeu.echappe != -1) jeu.defaut = jeu.echappe;
  return jeu;
}

namespace {

constexpr int hauteurBandeau = 24;
// Room for a button 25 high with 4 pixels above and below it: 4 + 25 + 4.
constexpr int hauteurBoutons = 33;
// The frame below the band: the button strip has the colour of the windows
// behind, and without an edge of its own it read as a part of them.
constexpr int bordure = 1;

}  // namespace

TQLBoiteMessageSkinnee::TQLBoiteMessageSkinnee(const TMessageEnAttente& message, QWidget* controle,
                                               TQLbsSkinData* skin)
    : TFenetreMessage(nullptr, Qt::Dialog | Qt::FramelessWindowHint), TSkinnableParCompagnon(this) {
  setWindowModality(Qt::ApplicationModal);
  const TApparenceGenre apparence = ApparenceGenre(message.genre, message.boutons);
  setWindowTitle(NomProgramme() + " - " + QString::fromStdString(apparence.legende));

  bandeau_ = new TQLSkinPanelTitreDlg(this);
  bandeau_->SetCaption(QString::fromStdString(apparence.legende));
  corps_ = new QWidget(this);
  zoneBoutons_ = new QWidget(this);

  // With a control the body takes its size from it and no labels are made, so titre_ and texte_
  // stay null; without one the width is 500 and the height is settled further down.
  const QSize client = controle ? IncorporerControle(controle, corps_, {4, 4}, {8, 8}) : QSize(500, 0);
  int largeur = client.width(), hauteurCorps = client.height();
  if (!controle) {
    // Title and text scroll when they are taller than the box allows.
    auto* defilement = new QScrollArea(corps_);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenu = new QWidget;
    contenu->setAutoFillBackground(false);
    titre_ = new QLabel(contenu);
    texte_ = new QLabel(contenu);
    QFont gras = titre_->font();
    gras.setBold(true);
    // Bold has to be set before the heights are measured, as heightForWidth depends on the label's
    // font.
    titre_->setFont(gras);
    RemplirLibellesMessage(titre_, texte_, message);
    auto hauteur = [](QLabel* l, int w) {
      return l->text().isEmpty() ? 0 : l->heightForWidth(w);
    };
    // The height is passed as a function of the width, because a scroll bar narrows the labels and
    // may wrap the text onto more lines.
    const TDispositionMessage d = DisposerMessage(
        [&](int32_t w) { return hauteur(titre_, w) + hauteur(texte_, w); },
        defilement->verticalScrollBar()->sizeHint().width());
    // 15 pixels are left on each side: a width of 500 gives labels of 470, or of 454 beside a bar
    // 16 wide, within a content of 484.
    const int largeurLibelles = largeur - 30 - (d.barreDefilement ? defilement->verticalScrollBar()->sizeHint().width() : 0);
    const int hTitre = hauteur(titre_, largeurLibelles);
    const int hTexte = hauteur(texte_, largeurLibelles);
    titre_->setGeometry(15, 8, largeurLibelles, hTitre);
    texte_->setGeometry(15, 8 + hTitre + (hTitre ? 8 : 0), largeurLibelles, hTexte);
    contenu->resize(largeur - (d.barreDefilement ? defilement->verticalScrollBar()->sizeHint().width() : 0),
                    8 + hTitre + (hTitre ? 8 : 0) + hTexte + 8);
    defilement->setWidget(contenu);
    hauteurCorps = d.hauteurPanneau;
    defilement->setGeometry(0, 0, largeur, hauteurCorps);
  }
  const int hauteurTotale = hauteurBandeau + hauteurCorps + hauteurBoutons + bordure;
  // From here largeur includes both side edges, so whatever lies between them subtracts 2 *
  // bordure. A body of 500 by 100 makes a box of 502 by 158.
  largeur += 2 * bordure;
  setFixedSize(largeur, hauteurTotale);
  bandeau_->setGeometry(0, 0, largeur, hauteurBandeau);
  corps_->setGeometry(bordure, hauteurBandeau, largeur - 2 * bordure, hauteurCorps);
  zoneBoutons_->setGeometry(bordure, hauteurBandeau + hauteurCorps, largeur - 2 * bordure, hauteurBoutons);

  const TJeuBoutonsSkinnes jeu = BoutonsSkinnes(message.boutons);
  int placee = 0;
  boutons_.resize(jeu.gaucheADroite.size());
  // Buttons are placed from the right edge inwards, 4 pixels apart: in a box 502 wide, two of
  // width 75 land at 421 and then 342. Each is stored at its own index, so boutons_ keeps the
  // left-to-right order.
  for (size_t i = jeu.gaucheADroite.size(); i-- > 0;) {
    const TBoutonSkinne& b = jeu.gaucheADroite[i];
    auto* bouton = new TKvdSpeedButton(zoneBoutons_);
    bouton->resize(b.largeur, 25);
    bouton->move(largeur - 2 * bordure - placee - b.largeur - 4, 4);
    placee += b.largeur + 4;
    bouton->SetCaption(QString::fromStdString(b.legende));
    bouton->SetModalResult(b.resultat);
    bouton->SetTransparent(false);
    bouton->SetDefault(int32_t(i) == jeu.defaut);
    bouton->SetCancel(int32_t(i) == jeu.echappe);
    boutons_[i] = bouton;
  }

  FermerApresDelai(this, message.delaiMs);
  if (QWidget* principale = QApplication::activeWindow()) {
    QPoint coin = principale->geometry().center() - QPoint(largeur / 2, hauteurTotale / 2);
    // Centred on the window in front, but whole on its screen: a small
    // window near an edge (the course sheet) pushed the box half out of sight.
    if (const QScreen* ecran = principale->screen()) coin = CoinSurEcran(coin, {largeur, hauteurTotale}, ecran);
    move(coin);
  }

  // AppliquerSkin uses the band, the body and the buttons, so it may run only now that they exist.
  // Without a skin it is called directly, or cadre_ and the palettes would stay unset.
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* s) { AppliquerSkin(s); });
  if (skin)
    SetQLSkinData(skin);
  else
    AppliquerSkin(nullptr);
}

void TQLBoiteMessageSkinnee::AppliquerSkin(TQLbsSkinData* skin) {
  // Without the application's skin, the toolkit's default colours.
  const TJeuxCouleurs jeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  p.setColor(QPalette::Button, VersQColor(jeu.Teinte(2)));
  p.setColor(QPalette::Light, VersQColor(jeu.Teinte(1)));
  p.setColor(QPalette::Dark, VersQColor(jeu.Teinte(6)));
  setPalette(p);
  setAutoFillBackground(true);
  // The body needs a palette of its own, or it would inherit the window colour set above;
  // zoneBoutons_ gets neither palette nor fill here.
  QPalette blanc = corps_->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  corps_->setPalette(blanc);
  corps_->setAutoFillBackground(true);
  for (TKvdSpeedButton* b : boutons_)
    for (TEtatBouton e : {ebHaut, ebEnfonce, ebExclusif}) b->SetColorBtn(e, VersQColor(jeu.Teinte(2)));
  if (!skin) bandeau_->SetColor(jeu.Teinte(6));
  cadre_ = VersQColor(jeu.Teinte(6));
  update();
}

void TQLBoiteMessageSkinnee::paintEvent(QPaintEvent* e) {
  TFenetreMessage::paintEvent(e);
  // Left, right and bottom edges, under the band, in the band's colour.
  QPainter p(this);
  // The body and the strip are inset by bordure, so they leave these lines uncovered.
  p.fillRect(0, hauteurBandeau, bordure, height() - hauteurBandeau, cadre_);
  p.fillRect(width() - bordure, hauteurBandeau, bordure, height() - hauteurBandeau, cadre_);
  p.fillRect(0, height() - bordure, width(), bordure, cadre_);
}

QColor TQLBoiteMessageSkinnee::CouleurCadre() const { return cadre_; }

int32_t AfficherMessageSkinne(const TMessageEnAttente& message) {
  // The skin is fetched inside the callback, so a box takes the one in force when it is built.
  return MontrerAvecControlePrete(message, [&](QWidget* controle) {
    return std::make_unique<TQLBoiteMessageSkinnee>(message, controle, ServicesApplicationToolkit().GetSkinData(1));
  });
}

namespace {

// The skinned queue, with windows to show it in; none without them.
TFileMessages* FileSkinnee() {
  static TFileMessages file;
  // The cast gives null both when there is no application object and when it is a QCoreApplication
  // without windows.
  return qobject_cast<QApplication*>(QCoreApplication::instance()) ? &file : nullptr;
}

constexpr TVoieMessages VoieSkinnee{FileSkinnee, AfficherMessageSkinne, MessageSurSortieErreur};
}  // namespace

void InstallerDialoguesSkinnes() {
  InstallerDialoguesParVoie(VoieSkinnee);
  // The skinned box is modal and answers the button pressed, whatever the
  // show-now flag: most callers pass it false, and a message only queued
  // would wait, unseen, for some later box while its caller went on with
  // the answer Cancel (a placement's confirmation refused, a refusal
  // unsaid). Away from the windows' thread the message still waits its turn.
  InstallerBoiteDeDialogue([](const std::string& texte, const std::string& titre, bool maintenant, int32_t, int32_t,
                              int32_t, TObject* controle, uint32_t boutons, uint8_t genre) {
    // With no application object filFenetres is false and maintenant alone decides.
    const QCoreApplication* application = QCoreApplication::instance();
    const bool filFenetres = application && QThread::currentThread() == application->thread();
    return BoiteDeDialogueParVoie(VoieSkinnee, true, texte, titre, maintenant || filFenetres, controle, boutons,
                                  genre);
  });
}

}  // namespace vt
