/*
 * Asks the user questions or gives information through the program's message box, with optional
 * check boxes or radio buttons. Most entry points pass through Confirmer: without a choice it
 * first consults the user's message preference and may answer without showing a box; with one it
 * builds a TConfirmation panel and hands the panel's container to the box as body. Clicks write
 * into the panel's Reponses while the box is open, and the caller's states are updated from there
 * once the box has answered, if EtatsRendus agrees. The question with two choices builds its panel
 * itself, and AfficherInformation goes straight to the message box.
 */
#include "screens/selection/Confirmation.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "ui/toolkit/legacy/Dialogue.h"

namespace vt {

namespace {

constexpr uint32_t BoutonsOuiNon = MDB_Oui | MDB_Non;

// A plain child widget paints no background of its own; without autoFillBackground the white
// Window colour set here would not show.
QWidget* PanneauBlanc(QWidget* parent) {
  auto* w = new QWidget(parent);
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
  return w;
}

// A label that toggles its choice like a click on the box.
class TLibelleChoix : public QLabel {
 public:
  TLibelleChoix(QWidget* parent, std::function<void()> clic) : QLabel(parent), clic_(std::move(clic)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A release outside the label drops the click, as on an ordinary button: the user can press,
    // slide away and let go without changing the choice.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clic_();
    QLabel::mouseReleaseEvent(e);
  }

 private:
  std::function<void()> clic_;
};

}  // namespace

// Nests the widgets so that the text can scroll: panelTexte_ holds title and message and slides
// inside vueTexte_, which clips it, while the choices sit beside them in conteneur_ and stay put.
// Nothing has a size until CreerPanelKVDMessageAvecCheckBox lays it out.
TFichePanelKVDMessage::TFichePanelKVDMessage(QWidget* parent) : TQLFrame(parent) {
  conteneur_ = PanneauBlanc(this);
  conteneur_->setObjectName("ConteneurPanel");
  vueTexte_ = PanneauBlanc(conteneur_);
  vueTexte_->setObjectName("PanelTexteEtScrollBar");
  barre_ = Nomme(new QScrollBar(Qt::Vertical, vueTexte_), "ScrollBarPanel");
  barre_->hide();
  panelTexte_ = PanneauBlanc(vueTexte_);
  panelTexte_->setObjectName("PanelTexte");
  titre_ = Nomme(new QLabel(panelTexte_), "Titre");
  QFont gras("Arial");
  gras.setPixelSize(12);
  gras.setBold(true);
  titre_->setFont(gras);
  titre_->setWordWrap(true);
  texte_ = Nomme(new QLabel(panelTexte_), "TexteMessage");
  QFont normal("Arial");
  normal.setPixelSize(12);
  texte_->setFont(normal);
  texte_->setWordWrap(true);
  panelChoix_ = PanneauBlanc(conteneur_);
  panelChoix_->setObjectName("PanelCheckBoxEtRadioBouton");
  // The text panel moves up by the bar's value: at 40 its top lies at -40 and the first 40 pixels
  // are hidden.
  connect(barre_, &QScrollBar::valueChanged, this, [this](int v) { panelTexte_->move(0, -v); });
}

// Choices count from 1 and the array from 0. A panel fills either cases_ or radios_, so on a radio
// panel this gives nullptr even for a choice that exists.
TQLSkinCheckBox* TFichePanelKVDMessage::CaseACocher(int32_t i) const {
  return i >= 1 && i <= NombreChoixMaximal ? cases_[size_t(i - 1)] : nullptr;
}
TQLSkinRadioButton* TFichePanelKVDMessage::BoutonRadio(int32_t i) const {
  return i >= 1 && i <= NombreChoixMaximal ? radios_[size_t(i - 1)] : nullptr;
}
QLabel* TFichePanelKVDMessage::LibelleChoix(int32_t i) const {
  return i >= 1 && i <= NombreChoixMaximal ? libelles_[size_t(i - 1)] : nullptr;
}

// Stacks the choices from y = 4, each as high as its wrapped label plus a gap of 4, then sizes the
// panel to fit. One label 15 high brings y to 23 and the panel to 27. Both arrays are indexed by
// i, so `nombre` must already be within NombreChoixMaximal.
void TFichePanelKVDMessage::InitialiserChoix(int32_t largeur, int32_t nombre, const TChoixPanel& choix, bool radio) {
  int32_t y = 4;
  QFont police("Arial");
  police.setPointSize(9);
  for (int32_t i = 0; i < nombre; ++i) {
    TQLCustomCBRB* boite = nullptr;
    if (radio)
      boite = radios_[size_t(i)] = new TQLSkinRadioButton(panelChoix_);
    else
      boite = cases_[size_t(i)] = new TQLSkinCheckBox(panelChoix_);
    // A click on a radio's label can only check it, since a radio is left by choosing another; a
    // check box's label inverts the box. The box and its label share a parent, so the captured
    // pointer lives as long as the label.
    auto* libelle = new TLibelleChoix(panelChoix_, [boite, radio] {
      if (radio)
        boite->SetChecked(true);
      else
        boite->SetChecked(!boite->Checked());
    });
    libelles_[size_t(i)] = libelle;
    libelle->setFont(police);
    libelle->setWordWrap(true);
    libelle->setText(QString::fromStdString(choix[size_t(i)].Texte));
    // The width is fixed before adjustSize so that the height comes from the text wrapped at that
    // width; y for the next choice depends on it. The 28 are the 24 left of the label and 4 on its
    // right.
    libelle->setFixedWidth(std::max(0, largeur - 28));
    libelle->adjustSize();
    libelle->move(24, y);
    boite->setGeometry(4, y, 16, 16);
    // The state is set before the event is attached: it fires nothing.
    boite->SetCheckedSansNotification(choix[size_t(i)].Coche);
    if (choix[size_t(i)].Evenement) boite->OnClick = choix[size_t(i)].Evenement;
    y += libelle->height() + 4;
  }
  panelChoix_->resize(largeur, y + 4);
}

QWidget* TFichePanelKVDMessage::CreerPanelKVDMessageAvecCheckBox(const std::string& titre, const std::string& message,
                                                                 int32_t largeur, int32_t hauteurMin,
                                                                 int32_t hauteurMax, bool choixEnBas, bool radio,
                                                                 int32_t nombre, const TChoixPanel& choix) {
  // Keeps the count within the arrays of choices; a negative count gives a panel without any.
  nombre = std::clamp(nombre, 0, NombreChoixMaximal);
  const int32_t largeurTexte = std::max(0, largeur - 30);
  titre_->setText(QString::fromStdString(titre));
  titre_->setGeometry(15, 4, largeurTexte, titre.empty() ? 0 : titre_->heightForWidth(largeurTexte));
  texte_->setText(QString::fromStdString(message));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. A title 15 high ends at
  // 19 and the message starts at 34; with no title it starts at 19.
  texte_->setGeometry(15, titre_->geometry().bottom() + 1 + 15, largeurTexte,
                      message.empty() ? 0 : texte_->heightForWidth(largeurTexte));
  const int32_t basTexte = titre.empty() && message.empty() ? 0 : texte_->geometry().bottom() + 1;
  const int32_t retrait = choixEnBas ? 0 : 30;
  // The height is put to 0 first; InitialiserChoix then sets the real one, which the layout below
  // needs, so the choices must be built before DisposerPanelMessage is called.
  panelChoix_->resize(largeur - retrait, 0);
  if (nombre > 0) InitialiserChoix(largeur - retrait, nombre, choix, radio);
  const TDispositionPanelMessage d =
      DisposerPanelMessage(basTexte, nombre > 0 ? panelChoix_->height() : 0, largeur, hauteurMin, hauteurMax,
                           choixEnBas);
  panelTexte_->setGeometry(0, 0, largeur, d.HauteurTexte);
  vueTexte_->setGeometry(0, 0, d.LargeurConteneur, d.HauteurVueTexte);
  barre_->setVisible(d.Defilement);
  // The bar is placed at x = largeur, just right of the text, so the text keeps its width whether
  // or not it scrolls.
  if (d.Defilement) {
    barre_->setRange(0, d.DefilementMaximum);
    barre_->setValue(0);
    barre_->setGeometry(largeur, 0, LargeurBarreMessage, d.HauteurVueTexte);
  }
  conteneur_->setGeometry(0, 0, d.LargeurConteneur, d.HauteurConteneur);
  panelChoix_->move(d.GaucheChoix, d.HautChoix);
  resize(conteneur_->size());
  return conteneur_;
}

namespace {

int32_t Montrer(TFichePanelKVDMessage& panel, bool informationSeule, uint32_t question) {
  // The box gets an empty message and title because the panel already shows both. For an
  // information the question's buttons are dropped in favour of OK alone.
  TControleIncorpore corps(panel.ConteneurPanel());
  return AfficherBoiteDeDialogue(true, "", "", false, 0, 0, 0, &corps, informationSeule ? BD_OK : question,
                                 informationSeule ? GB_Information : GB_Confirmation);
}

// The general routine, with the buttons of its question.
int32_t Confirmer(const std::string& message, const std::string& texteCoche, bool avecCoche, bool utiliserEtat,
                  bool& etat, const std::string& titre, bool informationSeule, uint32_t question) {
  // Without a check box `etat` is left untouched and `utiliserEtat` takes another meaning: it is
  // the flag that forces the display whatever the preference.
  if (!avecCoche) {
    const bool montrer = ConfirmationAffichee(false, utiliserEtat, ParametresUtilisateur().MessageEdt());
    if (!montrer) return ReponseSansAffichage(informationSeule);
    return AfficherBoiteDeDialogue(true, message, titre, false, 0, 0, 0, nullptr,
                                   informationSeule ? BD_OK : question,
                                   informationSeule ? GB_Information : GB_Confirmation);
  }
  TConfirmation panel;
  TChoixPanel choix{};
  choix[0].Texte = texteCoche;
  // The caller's state counts only with `utiliserEtat`; otherwise the box starts unticked.
  // Reponses gets the same value because the event comes only with a click: a box shown ticked and
  // left alone must still answer true.
  choix[0].Coche = utiliserEtat && etat;
  panel.Reponses[0] = choix[0].Coche;
  TConfirmation* p = &panel;
  choix[0].Evenement = [p](QObject* s) {
    if (auto* c = qobject_cast<TQLCustomCBRB*>(s)) p->Reponses[0] = c->Checked();
  };
  panel.CreerPanelKVDMessageAvecCheckBox(titre, message, 418, 118, 418, false, false, 1, choix);
  const int32_t reponse = Montrer(panel, informationSeule, question);
  // The caller's variable changes only here, after the box has closed; when EtatsRendus refuses,
  // it keeps the value it came with.
  if (EtatsRendus(utiliserEtat, informationSeule, reponse)) etat = panel.Reponses[0];
  return reponse;
}

}  // namespace

int32_t DemanderConfirmationAvecCoche(const std::string& message, const std::string& texteCoche, bool avecCoche,
                                      bool utiliserEtat, bool& etat, const std::string& titre,
                                      bool informationSeule, bool defautRefus) {
  return Confirmer(message, texteCoche, avecCoche, utiliserEtat, etat, titre, informationSeule,
                   BoutonsOuiNon | (defautRefus ? MDB_DefautRefus : 0));
}

// The tick goes into a local that is dropped, so a caller that needs it must use
// DemanderConfirmationAvecCoche.
int32_t DemanderConfirmation(const std::string& message, const std::string& texteCoche, bool avecCoche,
                             const std::string& titre) {
  bool etat = false;
  return DemanderConfirmationAvecCoche(message, texteCoche, avecCoche, false, etat, titre, false);
}

// `forcee` travels as `utiliserEtat`, which forces the display since there is no check box.
int32_t DemanderSuppression(const std::string& message, bool forcee) {
  bool etat = false;
  return Confirmer(message, {}, false, forcee, etat, {}, false, BoutonsOuiNon | MDB_DefautRefus);
}

int32_t DemanderSuppressionAvecCoche(const std::string& message, const std::string& texteCoche, bool& etat) {
  return Confirmer(message, texteCoche, true, true, etat, {}, false, BoutonsOuiNon | MDB_DefautRefus);
}

// Passing true for `utiliserEtat` forces the box when it has no check box; with one, the box
// starts unticked and its state is not given back.
int32_t DemanderConfirmationForcee(const std::string& message, const std::string& texteCoche, bool avecCoche) {
  bool etat = false;
  return DemanderConfirmationAvecCoche(message, texteCoche, avecCoche, true, etat, {}, false);
}

// Does not go through Confirmer, so the preference is not consulted.
void AfficherInformation(const std::string& texte, const std::string& titre) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

void RefuserAvecBip(const std::string& texte, const std::string& titre) {
  QApplication::beep();
  AfficherInformation(texte, titre);
}

// Without a check box the preference may still silence this one, unless `utiliserEtat` is true.
int32_t AfficherInformationAvecCoche(const std::string& message, const std::string& texteCoche, bool avecCoche,
                                     bool utiliserEtat, bool& etat, const std::string& titre) {
  return DemanderConfirmationAvecCoche(message, texteCoche, avecCoche, utiliserEtat, etat, titre, true);
}

int32_t DemanderConfirmationAvecDeuxChoix(const std::string& message, const std::string& choix1,
                                          const std::string& choix2, bool avecChoix, bool utiliserEtats, bool radio,
                                          bool& etat1, bool& etat2, const std::string& titre, bool informationSeule,
                                          bool defautRefus) {
  const uint32_t question = BoutonsOuiNon | (defautRefus ? MDB_DefautRefus : 0);
  // Without choices both states stay as the caller gave them.
  if (!avecChoix) {
    bool etat = false;
    return Confirmer(message, {}, false, utiliserEtats, etat, titre, informationSeule, question);
  }
  TConfirmation panel;
  TChoixPanel choix{};
  choix[0].Texte = choix1;
  choix[1].Texte = choix2;
  choix[0].Coche = utiliserEtats && etat1;
  choix[1].Coche = utiliserEtats && etat2;
  panel.Reponses[0] = choix[0].Coche;
  panel.Reponses[1] = choix[1].Coche;
  // For radios, an unchecking event is ignored and a checking one clears all answers before
  // setting its own, so the order of the two events does not matter: from {false, true}, a click
  // on the first gives {true, false}. Check boxes each write their own entry.
  TConfirmation* p = &panel;
  for (size_t i = 0; i < 2; ++i)
    choix[i].Evenement = [p, i, radio](QObject* s) {
      auto* c = qobject_cast<TQLCustomCBRB*>(s);
      if (!c) return;
      if (radio) {
        if (!c->Checked()) return;
        p->Reponses.fill(false);
      }
      p->Reponses[i] = c->Checked();
    };
  panel.CreerPanelKVDMessageAvecCheckBox(titre, message, 418, 118, 418, false, radio, 2, choix);
  const int32_t reponse = Montrer(panel, informationSeule, question);
  // Both states come back together or not at all.
  if (EtatsRendus(utiliserEtats, informationSeule, reponse)) {
    etat1 = panel.Reponses[0];
    etat2 = panel.Reponses[1];
  }
  return reponse;
}

}  // namespace vt
