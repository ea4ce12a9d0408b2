/*
 * Builds a panel that stacks one week editor per domain in a container, with a calendar list, an
 * info panel and a Cancel/Validate pair around it. The object keeps its own copy of the settings
 * the editors share, so that SetNombreDomaines can delete every editor and hand the same settings
 * to the new ones. Events travel the other way through BrancherEditeur, which turns the sending
 * editor into its number, counted from 1, and relays it to the host's callbacks. In the OdNormal
 * option the first change opens a validation that disables the program's other visible windows
 * until Validate or Cancel closes it. Places are computed by DisposerObjet and EmpilerDomaines and
 * only applied here.
 */
#include "ui/toolkit/weeks/ObjetSemaines.h"

#include <QApplication>
#include <QDate>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

const TChaineRessource ObjetSemaines_Calendrier{"vclobdomC", "Calendrier"};
const TChaineRessource ObjetSemaines_Annuler{"vclobdomAn", "Annuler"};
const TChaineRessource ObjetSemaines_Valider{"vclobdomVa", "Valider"};

// The geometry is set even on a part that is hidden, because DisposerDomaines reads the
// container's width and height whether it shows or not. A negative size, as a very small control
// can give, becomes 0: a width of -12 is applied as 0.
void PlacerPartieObjet(QWidget* w, const TPlace& p) {
  if (!w) return;
  if (!p.visible) {
    w->setGeometry(p.x, p.y, std::max(p.largeur, 0), std::max(p.hauteur, 0));
    w->hide();
    return;
  }
  w->setGeometry(p.x, p.y, std::max(p.largeur, 0), std::max(p.hauteur, 0));
  w->show();
}

TKvdPanel* PanneauSansBiseau(QWidget* parent) {
  auto* p = new TKvdPanel(parent);
  p->SetBevelOuter(TBiseau::Aucun);
  return p;
}

// Only the Window role changes, and a plain child widget paints it only when autoFillBackground is
// on, which NouveauSeparateur sees to.
void Colorer(QWidget* w, TCouleur c) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, VersQColor(c));
  w->setPalette(palette);
}

// The height given here counts: DisposerDomaines reads it back from the widget and passes it to
// the stacking computation.
QWidget* NouveauSeparateur(QWidget* parent, TCouleur couleur) {
  auto* s = new QWidget(parent);
  s->setAutoFillBackground(true);
  Colorer(s, couleur);
  s->resize(185, 41);
  return s;
}

// The calendar list's entries, drawn by the host when it asks to.
class TDessinCalendriers : public QStyledItemDelegate {
 public:
  // The object is also the delegate's QObject parent, so it owns the delegate; setItemDelegate
  // does not take ownership.
  explicit TDessinCalendriers(TQLSkinObjetDomaine* objet) : QStyledItemDelegate(objet), objet_(objet) {}
  // The host's callback is looked up at each paint, so it can be set or removed at any time. It
  // receives the row counted from 0, and the save and restore around it keep its pen, font or clip
  // from reaching the next row. Without a callback the text starts 2 pixels from the left edge of
  // the row.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (objet_->SurDrawItemCalendrier) {
      p->save();
      objet_->SurDrawItemCalendrier(*p, index.row(), option.rect, option.state);
      p->restore();
      return;
    }
    const bool choisi = option.state & QStyle::State_Selected;
    p->save();
    p->fillRect(option.rect, option.palette.color(choisi ? QPalette::Highlight : QPalette::Base));
    p->setPen(option.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
    p->setFont(option.font);
    p->drawText(option.rect.adjusted(2, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
    p->restore();
  }

 private:
  TQLSkinObjetDomaine* objet_;
};

// The closed list shows its chosen entry as the popup does: through the
// host's drawing when it gives one, since an entry holds only its number and
// the host knows what it stands for (a calendar's name).
class TListeCalendriers : public TQLbsSkinComboBox {
 public:
  TListeCalendriers(TQLSkinObjetDomaine* objet, QWidget* parent) : TQLbsSkinComboBox(parent), objet_(objet) {}

 protected:
  // With no callback, or with no entry chosen (index -1), there is nothing for the host to draw
  // and the base class paints the whole control.
  void paintEvent(QPaintEvent* e) override {
    if (!objet_->SurDrawItemCalendrier || currentIndex() < 0) {
      TQLbsSkinComboBox::paintEvent(e);
      return;
    }
    skinnable_.VerifierSkin();
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // CC_ComboBox draws the frame and the arrow but not the entry's text, which leaves the edit
    // field free for the host.
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect texte = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    p.save();
    // The clip keeps the host's drawing off the arrow and the frame. The state handed over below
    // is that of the combo box itself, not of a popup row.
    p.setClipRect(texte);
    objet_->SurDrawItemCalendrier(p, currentIndex(), texte, option.state);
    p.restore();
  }

 private:
  TQLSkinObjetDomaine* objet_;
};

void CouleurLegende(QPushButton* b, const QColor& c) {
  QPalette palette = b->palette();
  palette.setColor(QPalette::ButtonText, c);
  b->setPalette(palette);
}

}  // namespace

// The children are created before the final call to SetNombreDomaines, which needs the container
// for its editors and ends in Disposer, where every panel is placed and the info button's size is
// read.
TQLSkinObjetDomaine::TQLSkinObjetDomaine(QWidget* parent, THorloge horloge)
    : TQLCustomPanelArrondi(parent), TSkinnableParCompagnon(this), horloge_(std::move(horloge)) {
  const QDate d = QDate::currentDate();
  premierJour_ = EncoderDate(d.year(), d.month(), d.day());
  clignotement_ = new TMinuterieHorloge(this, horloge_);
  // The buttons are created further down, but the members are read at each tick and only
  // DebuterValidation starts the timer. It also sets cligne_ to false, so the first tick shows
  // green, the second yellow, and so on.
  clignotement_->SurTic = [this] {
    cligne_ = !cligne_;
    const QColor c = cligne_ ? QColor(0, 128, 0) : QColor(255, 255, 0);
    CouleurLegende(annuler_, c);
    CouleurLegende(valider_, c);
  };
  conteneur_ = PanneauSansBiseau(this);
  conteneur_->OnPreResize = [this](TKvdCustomPanel*) { DisposerDomaines(); };
  panneauInfo_ = PanneauSansBiseau(this);
  boutonInfo_ = new TQLFlatBoutonImage(panneauInfo_);
  boutonInfo_->ChargerPNG("MonsieurFiche");
  boutonInfo_->resize(18, 18);
  boutonCloturer_ = new TQLFlatBoutonImage(panneauInfo_);
  boutonCloturer_->SetCaption(QStringLiteral("x"));
  boutonCloturer_->resize(18, 18);
  panneauCalendrier_ = PanneauSansBiseau(this);
  legendeCalendrier_ = PanneauSansBiseau(panneauCalendrier_);
  legendeCalendrier_->SetCaption(QString::fromStdString(ObjetSemaines_Calendrier.Texte() + " :"));
  legendeCalendrier_->SetAlignment(Qt::AlignLeft);
  liste_ = new TListeCalendriers(this, panneauCalendrier_);
  liste_->setToolTip(QString::fromStdString(ObjetSemaines_Calendrier.Texte()));
  liste_->setMaxVisibleItems(8);
  liste_->setItemDelegate(new TDessinCalendriers(this));
  legendeCalendrier_->installEventFilter(this);
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
  // currentIndexChanged fires for a change made by the user or by code, so the setters that fill
  // or move the list block it. activated fires only for a choice by the user, even of the entry
  // already chosen.
  connect(liste_, &QComboBox::currentIndexChanged, this, [this](int) { ChangementCalendrier(); });
  connect(liste_, &QComboBox::activated, this, [this](int) {
    if (SurClickCalendrier) SurClickCalendrier(this);
  });
  boutonCalendrier_ = new TQLFlatBoutonImage(panneauCalendrier_);
  // The button paints only its picture, and a window may give the control no
  // skin: it shows ours (three dots) from the start, until a skin gives its own.
  boutonCalendrier_->ChargerPNG("Btn3PointsPetit");
  // courant_ is read after the host's callback has run, since the callback may itself have changed
  // or cleared it.
  boutonCalendrier_->OnClick = [this] {
    if (SurClickBoutonCalendrier2) SurClickBoutonCalendrier2(boutonCalendrier_);
    if (courant_) courant_->Invalider();
  };
  panneauCalendrier_->OnPreResize = [this](TKvdCustomPanel* p) {
    const TDispositionCalendrier d = DisposerCalendrier(p->width(), p->height());
    // One pixel placed at (-2, -2) lies wholly outside the panel, so the legend does not show; the
    // list carries the same word as its tooltip.
    legendeCalendrier_->setGeometry(-2, -2, 1, 1);
    liste_->setGeometry(d.liste.x, d.liste.y, d.liste.largeur, d.liste.hauteur);
    boutonCalendrier_->setGeometry(d.bouton.x, d.bouton.y, d.bouton.largeur, d.bouton.hauteur);
  };
  panneauBoutons_ = PanneauSansBiseau(this);
  annuler_ = new QPushButton(QString::fromStdString(ObjetSemaines_Annuler.Texte()), panneauBoutons_);
  valider_ = new QPushButton(QString::fromStdString(ObjetSemaines_Valider.Texte()), panneauBoutons_);
  QFont arial7(QStringLiteral("Arial"));
  arial7.setPointSize(7);
  annuler_->setFont(arial7);
  valider_->setFont(arial7);
  connect(annuler_, &QPushButton::clicked, this, [this] { ClickAnnuler(); });
  connect(valider_, &QPushButton::clicked, this, [this] { ClickValider(); });
  panneauBoutons_->OnPreResize = [this](TKvdCustomPanel* p) {
    const TDispositionBoutons d = DisposerBoutons(p->width(), p->height());
    annuler_->setGeometry(d.annuler.x, d.annuler.y, d.annuler.largeur, d.annuler.hauteur);
    valider_->setGeometry(d.valider.x, d.valider.y, d.valider.largeur, d.valider.hauteur);
  };
  resize(400, 100);
  SetNombreDomaines(5);
}

// Without this, the windows disabled by DebuterValidation would stay disabled after the object is
// gone. The timer and the buttons can still be used here, because Qt deletes child objects later,
// in the base destructor.
TQLSkinObjetDomaine::~TQLSkinObjetDomaine() {
  if (enValidation_) TerminerValidation();
}

// The border takes the sixth shade of the skin's set, the months the third,
// the separators the seventh.
void TQLSkinObjetDomaine::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  Arrondi().CouleurBordure().SetCouleurActive(jeu.Teinte(6));
  Arrondi().CouleurBordure().SetCouleurInactive(jeu.Teinte(6));
  SetCouleurFondMois(jeu.Teinte(3));
  // The colour is kept as well as applied, so that separators created by a later SetNombreDomaines
  // take it too.
  couleurSeparateurs_ = jeu.Teinte(7);
  for (QWidget* s : separateurs_) Colorer(s, couleurSeparateurs_);
  // The program's skins carry no pictures of their own: without the skin's,
  // the calendar button keeps (or takes back) ours of that name.
  if (const TBitmap* image = skin->ImageNommee("Btn3PointsPetit"))
    boutonCalendrier_->SetImage(image);
  else
    boutonCalendrier_->ChargerPNG("Btn3PointsPetit");
  update();
}

void TQLSkinObjetDomaine::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  TQLCustomPanelArrondi::paintEvent(e);
}

// The double click is reported but not consumed: the event still goes through the base filter.
bool TQLSkinObjetDomaine::eventFilter(QObject* objet, QEvent* e) {
  if (objet == legendeCalendrier_ && e->type() == QEvent::MouseButtonDblClick && SurClickEditer) SurClickEditer(this);
  return TQLCustomPanelArrondi::eventFilter(objet, e);
}

// Numbers run from 1: with 5 editors, Domaine(5) is editeurs_[4], while Domaine(0) and Domaine(6)
// are null. Callers rely on the null, as ConstruireMenu does when it asks for the editor after the
// last one.
TQLSkinCustomDomaine* TQLSkinObjetDomaine::Domaine(int32_t i) const {
  return i >= 1 && i <= NombreDomaines() ? editeurs_[size_t(i - 1)] : nullptr;
}

QWidget* TQLSkinObjetDomaine::Separateur(int32_t i) const {
  return i >= 1 && i <= int32_t(separateurs_.size()) ? separateurs_[size_t(i - 1)] : nullptr;
}

// The object takes the control over: it is reparented to the container, and the separator it
// replaces is deleted. A number out of range or a null control changes nothing.
void TQLSkinObjetDomaine::SetSeparateur(int32_t i, QWidget* controle) {
  if (i < 1 || i > int32_t(separateurs_.size()) || !controle) return;
  QWidget* ancien = separateurs_[size_t(i - 1)];
  // isHidden tells whether the separator itself was hidden, and so gives the right answer even
  // while the window has not been shown yet; isVisible would be false then.
  const bool visible = !ancien->isHidden();
  delete ancien;
  controle->setParent(conteneur_);
  // setParent hides a widget, so the visibility has to be set after it.
  controle->setVisible(visible);
  separateurs_[size_t(i - 1)] = controle;
  DisposerDomaines();
}

// Gives 0 for an editor that is not in the stack, a number for which Domaine gives null.
int32_t TQLSkinObjetDomaine::NumeroDe(const TQLSkinCustomDomaine* editeur) const {
  for (size_t i = 0; i < editeurs_.size(); ++i)
    if (editeurs_[i] == editeur) return int32_t(i + 1);
  return 0;
}

// Every editor is rebuilt, even to go from 5 to 6, so pointers obtained from Domaine or Separateur
// are dead afterwards and the weeks held by the old editors are gone. The labels survive in
// libelles_. A count of zero or less, or the present count, is ignored.
void TQLSkinObjetDomaine::SetNombreDomaines(int32_t n) {
  if (n <= 0 || n == NombreDomaines()) return;
  // Not painted while rebuilt (hiding it would keep it hidden in its form).
  setUpdatesEnabled(false);
  // Deselected while the old editor still exists. If itemIndex_ stayed at 2, a later
  // SetItemIndexDomaines(2) would return at its first test and the new editor would not be marked
  // as current.
  SetItemIndexDomaines(-1);
  while (!editeurs_.empty()) {
    delete editeurs_.back();
    editeurs_.pop_back();
  }
  while (!separateurs_.empty()) {
    delete separateurs_.back();
    separateurs_.pop_back();
  }
  // RelaisPre can set courant_ without touching itemIndex_. The call above then returns early at
  // -1 and leaves a pointer to a deleted editor, which is cleared here.
  courant_ = nullptr;
  for (int32_t i = 1; i <= n; ++i) {
    auto* e = new TQLSkinCustomDomaine(conteneur_, horloge_);
    editeurs_.push_back(e);
    e->FontLibelle = font();
    e->FontValeur = font();
    e->SetCellHint(cellHint_);
    e->SetAlignment(Qt::AlignLeft);
    e->SetLeftDomaine(leftDomaines_);
    e->SetAfficherTotal(afficherTotal_);
    e->SetSur1Chiffre(sur1Chiffre_);
    e->SetFeriesSurCroixSouples(feriesSurCroixSouples_);
    e->SetSemainesCalendaires(semainesCalendaires_);
    e->SetAvecCouleursParametrables(couleursParametrables_);
    e->SetDatePremierJour(premierJour_);
    e->SetNombreSemaines(nombreSemaines_);
    e->SetBevelInner(biseauInterieurDomaines_);
    e->SetBevelOuter(biseauExterieurDomaines_);
    e->SetEncadreNombreSemaines(encadre_);
    if (option_ == OdDefinition || option_ == OdEdition) AppliquerOption(e, false);
    // Only the top editor receives the month settings; their setters address editeurs_.front() in
    // the same way.
    if (i == 1) {
      e->SetInfosMois(infosMois_);
      // The container's own font serves as the store for the month font: SetFontInfosMois writes
      // it there.
      e->SetFontInfosMois(conteneur_->font());
      e->SetCouleurFondMois(couleurFondMois_);
    }
    BrancherEditeur(e);
    e->show();
    // Each editor gets a separator at the same index, hidden for the first one, which has no
    // editor above it. DisposerDomaines walks both vectors with one index, so they must keep the
    // same length.
    QWidget* s = NouveauSeparateur(conteneur_, couleurSeparateurs_);
    s->setVisible(avecTrait_ && i >= 2);
    separateurs_.push_back(s);
    if (i <= int32_t(libelles_.size())) e->SetLibelle(libelles_[size_t(i - 1)]);
  }
  // The top editor comes first in the tab order.
  for (int32_t k = n; k > 1; --k) QWidget::setTabOrder(editeurs_[size_t(k - 1)], editeurs_[size_t(k - 2)]);
  Disposer();
  setUpdatesEnabled(true);
}

void TQLSkinObjetDomaine::SetSemainesSurlignees(const TypeDomaineHebdomadaire& d) {
  surlignees_ = d;
  for (TQLSkinCustomDomaine* e : editeurs_) e->SetDomaineSurligne(d);
}

// The handlers look up the editor's number when the event comes instead of capturing it, and test
// the host's callback at that moment, so the host can assign its callbacks after the editors
// exist. The casts require that an editor passes itself as the sender.
void TQLSkinObjetDomaine::BrancherEditeur(TQLSkinCustomDomaine* e) {
  // An editor added later frames the same weeks.
  e->SetDomaineSurligne(surlignees_);
  e->OnClick = [this](QObject* s) { SetItemIndexDomaines(NumeroDe(static_cast<TQLSkinCustomDomaine*>(s))); };
  e->SurPreModificationDomaine = [this](QObject* s) { RelaisPre(NumeroDe(static_cast<TQLSkinCustomDomaine*>(s))); };
  e->SurPostModificationDomaine = [this](QObject* s) {
    RelaisPost(NumeroDe(static_cast<TQLSkinCustomDomaine*>(s)));
  };
  e->SurSaisieValeurHorsInterval = [this](QObject* s) {
    if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this, NumeroDe(static_cast<TQLSkinCustomDomaine*>(s)));
  };
  // The whole list is read back from the editors and stored. DisposerDomaines writes libelles_
  // into the editors at each layout, so without this the label just typed would be replaced by the
  // old one.
  e->SurModificationLibelle = [this](QObject*) {
    std::vector<std::string> liste;
    for (auto* ed : editeurs_) liste.push_back(ed->Libelle());
    SetLibelleDomaines(liste);
    if (SurModificationLibelle) SurModificationLibelle(this);
  };
  e->SurAccederInfoFantome = [this](QObject* s, int32_t cellule) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, static_cast<TQLSkinCustomDomaine*>(s), cellule)
                                 : std::string();
  };
  e->SurCelluleMouseMove = [this](QObject*, int32_t cellule) {
    if (SurCelluleMouseMove) SurCelluleMouseMove(this, cellule);
  };
  // Without an answer from the host, the colour comes from the first editor whatever the row, so
  // the stack keeps a single colour.
  e->SurCouleurCelluleInerte = [this](QObject*, int32_t cellule) {
    return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(this, cellule) : editeurs_.front()->CouleurInerte();
  };
  e->SurCouleurCelluleActive = [this](QObject*, int32_t cellule) {
    return SurCouleurCelluleActive ? SurCouleurCelluleActive(this, cellule) : editeurs_.front()->CouleurSelection();
  };
}

// The order matters: DebuterValidation saves the weeks of courant_ for Cancel, so courant_ must be
// set before it, and the call must come before the weeks change. In OdNormal an editor that is
// already current stays so; in the other options the one being modified takes its place.
void TQLSkinObjetDomaine::RelaisPre(int32_t k) {
  if (SurPreModificationDomaine) SurPreModificationDomaine(this, k);
  if (option_ != OdNormal || !courant_) courant_ = Domaine(k);
  DebuterValidation();
}

void TQLSkinObjetDomaine::RelaisPost(int32_t k) {
  if (SurPostModificationDomaine) SurPostModificationDomaine(this, k);
}

// With libelles false, the label's editability is left as it is. The button opens a menu in
// OdDefinition and OdEdition; only OdEdition also supplies the button's text on request, and the
// other options clear both functions. The lambdas are given to the very editor they capture.
void TQLSkinObjetDomaine::AppliquerOption(TQLSkinCustomDomaine* e, bool libelles) {
  if (libelles) e->SetLibelleEditable(option_ == OdDefinition);
  if (option_ == OdDefinition || option_ == OdEdition) {
    e->SetSurClickBouton([this, e](QObject*) { ConstruireMenu(e); });
    if (option_ == OdEdition)
      e->SetFournisseurTexteBouton([this, e](QObject*) { e->TexteBoutonCourant = TexteBoutonEdition(e); });
    else
      e->SetFournisseurTexteBouton({});
  } else {
    e->SetSurClickBouton({});
    e->SetFournisseurTexteBouton({});
  }
}

void TQLSkinObjetDomaine::SetOptionDomaine(TypeOptionDomaine o) {
  if (!ChangerSiDifferent(option_, o)) return;
  for (auto* e : editeurs_) AppliquerOption(e, true);
}

void TQLSkinObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons o) {
  if (ChangerSiDifferent(orientation_, o)) Disposer();
}

// The list may differ in length from the stack. With 7 labels and 5 editors, the last two wait in
// libelles_ until SetNombreDomaines creates their editors; with fewer labels than editors, the
// remaining editors keep the text they have.
void TQLSkinObjetDomaine::SetLibelleDomaines(const std::vector<std::string>& liste) {
  libelles_ = liste;
  for (size_t i = 0; i < editeurs_.size() && i < liste.size(); ++i) editeurs_[i]->SetLibelle(liste[i]);
}

// Zero or a negative number deselects. A disabled editor, or one whose active weeks are empty, is
// refused unless its value is editable; the refusal comes before anything changes, so the previous
// editor remains current.
void TQLSkinObjetDomaine::SetItemIndexDomaines(int32_t i) {
  if (i == itemIndex_) return;
  if (i > 0) {
    TQLSkinCustomDomaine* e = Domaine(i);
    if (!e) return;
    if ((!e->isEnabled() || e->DomaineActif().EstVide()) && !e->ValeurEditable()) return;
  }
  if (itemIndex_ > 0 && Domaine(itemIndex_)) Domaine(itemIndex_)->SetCourant(false);
  itemIndex_ = i;
  if (i <= 0) {
    courant_ = nullptr;
  } else {
    courant_ = Domaine(i);
    courant_->SetCourant(true);
    courant_->SetAvecCouleursParametrables(couleursParametrables_);
  }
}

// ---- Calendars ------------------------------------------------------------------------------

void TQLSkinObjetDomaine::SetNombreCalendriers(int32_t n) {
  liste_->hide();
  int32_t index = -1;
  // The former choice is read before the list is cleared, and EntreesCalendriers returns through
  // index the entry to select afterwards.
  const std::vector<std::string> entrees = EntreesCalendriers(n, liste_->currentIndex(), index);
  {
    // Clearing the list and adding a first entry each move the current index, which would call the
    // host's SurChangeCalendrier while the list is half filled.
    const QSignalBlocker bloque(liste_);
    liste_->clear();
    for (const auto& e : entrees) liste_->addItem(QString::fromStdString(e));
    liste_->setCurrentIndex(index);
  }
  // The signal being blocked, the index is copied by hand; the host is not told of this change.
  indexCalendrier_ = liste_->currentIndex();
  nombreCalendriers_ = n;
  liste_->update();
  liste_->show();
}

// The signal is blocked so that ChangementCalendrier runs exactly once, even when the index does
// not move. A number past the end leaves the choice alone but still notifies; -1 clears the
// choice.
void TQLSkinObjetDomaine::SetItemIndexCalendriers(int32_t i) {
  if (i < liste_->count()) {
    const QSignalBlocker bloque(liste_);
    liste_->setCurrentIndex(i);
  }
  ChangementCalendrier();
  liste_->update();
}

// The index is stored before the host is called, and the editors are repainted after it, so that
// colours the host derives from the calendar are asked for again.
void TQLSkinObjetDomaine::ChangementCalendrier() {
  indexCalendrier_ = liste_->currentIndex();
  if (SurChangeCalendrier) SurChangeCalendrier(this, indexCalendrier_);
  for (auto* e : editeurs_) e->Invalider();
}

// ---- Properties given to every editor -------------------------------------------------------

void TQLSkinObjetDomaine::SetDatePremierJour(TDateTime date) {
  // Converted before the comparison, so the stored date and the one given to the editors are the
  // same value, and a date that converts to the stored one triggers no layout.
  date = JourEntier(date);
  if (!ChangerSiDifferent(premierJour_, date)) return;
  for (auto* e : editeurs_) e->SetDatePremierJour(date);
  Disposer();
}

void TQLSkinObjetDomaine::SetPremierJour(const std::string& texte) {
  if (texte.empty()) {
    const QDate d = QDate::currentDate();
    SetDatePremierJour(EncoderDate(d.year(), d.month(), d.day()));
    return;
  }
  // The object does not read the text itself: the editors do, and the result is taken back from
  // the first one so that editors created later start on the same date.
  for (auto* e : editeurs_) e->SetPremierJour(texte);
  if (!editeurs_.empty()) premierJour_ = editeurs_.front()->DatePremierJour();
  Disposer();
}

void TQLSkinObjetDomaine::SetDernierJour(const std::string& texte) {
  for (auto* e : editeurs_) e->SetDernierJour(texte);
  // Only the number of weeks is kept, as the first editor works it out from the last day; the last
  // day itself is not stored here.
  if (!editeurs_.empty()) nombreSemaines_ = editeurs_.front()->NombreSemaines();
  Disposer();
}

void TQLSkinObjetDomaine::SetNombreSemaines(int32_t n) {
  if (n <= 0 || n == nombreSemaines_) return;
  nombreSemaines_ = n;
  for (auto* e : editeurs_) e->SetNombreSemaines(n);
  Disposer();
}

void TQLSkinObjetDomaine::SetInfosMois(bool b) {
  if (!ChangerSiDifferent(infosMois_, b)) return;
  if (!editeurs_.empty()) {
    // The month setting bears on the height HauteurMois reports, which the stacking uses, hence
    // the new layout.
    editeurs_.front()->SetInfosMois(b);
    Disposer();
    DisposerDomaines();
  }
}

void TQLSkinObjetDomaine::SetFontInfosMois(const QFont& f) {
  // Stored even when there is no editor, since SetNombreDomaines reads the font back from the
  // container.
  conteneur_->setFont(f);
  if (editeurs_.empty()) return;
  editeurs_.front()->SetFontInfosMois(f);
  Disposer();
  DisposerDomaines();
}

void TQLSkinObjetDomaine::SetFontNombres(const QFont& f) {
  for (auto* e : editeurs_) e->FontNombres = f;
  DisposerDomaines();
}

void TQLSkinObjetDomaine::SetCouleurFondMois(TCouleur c) {
  if (!ChangerSiDifferent(couleurFondMois_, c)) return;
  if (!editeurs_.empty()) editeurs_.front()->SetCouleurFondMois(c);
}

// The editors' properties the object holds too and hands to each editor:
// (name, member, type of the value).
#define VT_POUR_CHAQUE_EDITEUR(Nom, membre, Type)   \
  void TQLSkinObjetDomaine::Set##Nom(Type v) {      \
    if (!ChangerSiDifferent(membre, v)) return;     \
    for (auto* e : editeurs_) e->Set##Nom(v);       \
  }
// Each triple arrives as one argument in parentheses; written straight after the macro's name,
// those parentheses become its argument list. Thus (CellHint, cellHint_, bool) defines
// SetCellHint(bool v), which stores v in cellHint_ and passes it to the editors only if it
// differs.
#define VT_POUR_CHAQUE_EDITEUR_(p) VT_POUR_CHAQUE_EDITEUR p
VT_POUR_CHAQUE(VT_POUR_CHAQUE_EDITEUR_, (AfficherTotal, afficherTotal_, bool), (Sur1Chiffre, sur1Chiffre_, bool),
               (SemainesCalendaires, semainesCalendaires_, bool), (CellHint, cellHint_, bool),
               (AvecCouleursParametrables, couleursParametrables_, bool), (EncadreNombreSemaines, encadre_, bool))
#undef VT_POUR_CHAQUE_EDITEUR_
#undef VT_POUR_CHAQUE_EDITEUR

void TQLSkinObjetDomaine::SetDomaineBevelInner(TBiseau b) {
  if (!ChangerSiDifferent(biseauInterieurDomaines_, b)) return;
  for (auto* e : editeurs_) e->SetBevelInner(b);
}

void TQLSkinObjetDomaine::SetDomaineBevelOuter(TBiseau b) {
  if (!ChangerSiDifferent(biseauExterieurDomaines_, b)) return;
  for (auto* e : editeurs_) e->SetBevelOuter(b);
}

void TQLSkinObjetDomaine::SetLeftDomaines(int32_t l) {
  if (!ChangerSiDifferent(leftDomaines_, l)) return;
  for (auto* e : editeurs_) e->SetLeftDomaine(l);
}

// Passed on even when the value is unchanged, which also realigns an editor that the host has set
// directly.
void TQLSkinObjetDomaine::SetFeriesSurCroixSouples(bool b) {
  feriesSurCroixSouples_ = b;
  for (auto* e : editeurs_) e->SetFeriesSurCroixSouples(b);
}

void TQLSkinObjetDomaine::SetAvecCopie(bool b) { if (ChangerSiDifferent(avecCopie_, b)) Disposer(); }

bool TQLSkinObjetDomaine::InfoDomaineEnabled() const { return boutonInfo_->isEnabled(); }
void TQLSkinObjetDomaine::SetInfoDomaineEnabled(bool b) { boutonInfo_->setEnabled(b); }
bool TQLSkinObjetDomaine::BoutonCalendrier2Enabled() const { return boutonCalendrier_->isEnabled(); }
void TQLSkinObjetDomaine::SetBoutonCalendrier2Enabled(bool b) { boutonCalendrier_->setEnabled(b); }
bool TQLSkinObjetDomaine::ListeCalendrierEnabled() const { return liste_->isEnabled(); }
void TQLSkinObjetDomaine::SetListeCalendrierEnabled(bool b) { liste_->setEnabled(b); }
void TQLSkinObjetDomaine::SetBoutonInfoHint(const std::string& texte) {
  boutonInfo_->setToolTip(QString::fromStdString(texte));
}

// The layout is redone because having a handler or not is one of its inputs. The button reads
// surClickInfo_ at the click, so an empty function simply makes it do nothing.
void TQLSkinObjetDomaine::SetSurClickInfoDomaine(std::function<void(QObject*)> f) {
  surClickInfo_ = std::move(f);
  boutonInfo_->OnClick = [this] {
    if (surClickInfo_) surClickInfo_(boutonInfo_);
  };
  Disposer();
}

void TQLSkinObjetDomaine::SetSurClickBoutonCloturer(std::function<void(QObject*)> f) {
  surClickCloturer_ = std::move(f);
  boutonCloturer_->OnClick = [this] {
    if (surClickCloturer_) surClickCloturer_(boutonCloturer_);
  };
  Disposer();
}

// ---- Menus ----------------------------------------------------------------------------------

std::string TQLSkinObjetDomaine::TexteBoutonEdition(TQLSkinCustomDomaine* editeur) const {
  return editeur ? raccourcis_.TexteBouton(editeur->Domaine()) : std::string();
}

// The target must be a TQLPopupMenu, as the cast is unchecked. The tests go from the most specific
// down: an entry with a submenu opens it and its tag is ignored, and one with a negative tag and
// nothing else is shown without an action.
void TQLSkinObjetDomaine::AjouterItems(QWidget* cible, const std::vector<TItemMenuDomaine>& items) {
  auto* menu = static_cast<TQLPopupMenu*>(cible);
  for (const auto& item : items) {
    const QString libelle = QString::fromStdString(item.libelle);
    if (item.libelle == "-") {
      menu->Separateur();
    } else if (!item.sousMenu.empty()) {
      AjouterItems(menu->SousMenu(libelle), item.sousMenu);
    } else if (item.ajuster) {
      menu->Entree(libelle, [this] { AjusterDomaine(); });
    } else if (item.tag >= 0) {
      // The tag is copied, since the items are temporaries of ConstruireMenu and are gone when the
      // entry is clicked.
      menu->Entree(libelle, [this, tag = item.tag] { ClickMenuDomaine(tag); });
    } else {
      menu->Entree(libelle);
    }
  }
}

// The menu is refilled at each click because the labels, the shortcuts and the number of editors
// may have changed since the last one.
void TQLSkinObjetDomaine::ConstruireMenu(TQLSkinCustomDomaine* editeur) {
  TQLPopupMenu* menu = editeur->MenuBouton();
  menu->clear();
  if (option_ == OdDefinition) {
    AjouterItems(menu, MenuDefinition());
    return;
  }
  const int32_t k = NumeroDe(editeur);
  // Adjusting is offered only on an editor that shows the months and has another to copy from. For
  // the top editor k is 1, so the label shown is that of Domaine(2), the one AjusterDomaine
  // copies.
  const bool ajuster = editeur->InfosMois() && avecCopie_ && NombreDomaines() > 1;
  AjouterItems(menu, MenuEdition(editeur->Libelle(), raccourcis_, ajuster,
                                 ajuster && Domaine(k + 1) ? Domaine(k + 1)->Libelle() : std::string()));
}

// Acts on the current editor and does nothing without one, or while TesterSaisieEnCours reports
// true. The editor is kept in a local variable because the host's callbacks below can change
// courant_. ActionMenu works out the result first; the editor is modified only if it asks for a
// change.
void TQLSkinObjetDomaine::ClickMenuDomaine(int32_t tag) {
  if (!courant_ || TesterSaisieEnCours()) return;
  TQLSkinCustomDomaine* e = courant_;
  const int32_t k = NumeroDe(e);
  const TActionMenuDomaine a =
      ActionMenu(tag, option_, e->DomaineEffectif(), e->DomaineActif(), e->DomaineSecondaire(), raccourcis_);
  if (option_ == OdDefinition) {
    if (!a.changer) return;
    DebuterValidation();
    // The host hears of the change before it, then of the button, and of the end once the weeks
    // are in place.
    RelaisPre(k);
    if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, a.bouton);
    e->SetDomaineRestreint(a.domaine);
    RelaisPost(k);
    return;
  }
  // True exactly while the events of an assignment run.
  e->SetAffectationEnCours(a.affectation);
  if (a.changer) {
    // Opened before the weeks change, because it saves the effective weeks that Cancel puts back.
    // Outside OdNormal it returns at once and RelaisPre and RelaisPost inform the host instead.
    DebuterValidation();
    if (option_ != OdNormal) RelaisPre(k);
    if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, a.bouton);
    e->SetDomaineRestreint(a.domaine);
    e->SetDomaineSecondaire(a.secondaire);
    if (option_ != OdNormal) RelaisPost(k);
  }
  e->SetAffectationEnCours(false);
}

// Copies the second editor's weeks into the first. It needs both editors and stops when the weeks
// already match, so that no validation opens for nothing.
void TQLSkinObjetDomaine::AjusterDomaine() {
  TQLSkinCustomDomaine* un = Domaine(1);
  TQLSkinCustomDomaine* deux = Domaine(2);
  if (!un || !deux) return;
  const TypeDomaineHebdomadaire d = deux->Domaine();
  if (d == un->DomaineEffectif()) return;
  TQLSkinCustomDomaine* mis = courant_;
  // The first editor becomes current before the validation opens, since the weeks saved, and later
  // restored by Cancel, are those of courant_.
  courant_ = un;
  DebuterValidation();
  if (option_ != OdNormal) RelaisPre(1);
  un->SetDomaineRestreint(d);
  if (option_ != OdNormal) RelaisPost(1);
  // While a validation is open the first editor must remain current for Cancel to find it;
  // otherwise the previous one is put back.
  if (!enValidation_) courant_ = mis;
}

// ---- Validation -----------------------------------------------------------------------------

void TQLSkinObjetDomaine::DebuterValidation() {
  if (option_ != OdNormal || enValidation_) return;
  enValidation_ = true;
  QWidget* fenetre = window();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only windows this call disables are recorded. If one of three other visible windows was
    // already disabled, two are listed and two enabled again at the end, and the third keeps its
    // state.
    if (w == fenetre || !w->isEnabled() || !w->isVisible()) continue;
    w->setEnabled(false);
    fenetresDesactivees_.push_back(w);
  }
  cligne_ = false;
  clignotement_->Demarrer(300);
  domaineSauve_ = courant_ ? courant_->DomaineEffectif() : TypeDomaineHebdomadaire{};
}

// Clears courant_, so a caller that still needs the current editor must use it beforehand. The
// timer stops before the legends return to black, so that no later tick colours them again.
void TQLSkinObjetDomaine::TerminerValidation() {
  for (auto& w : fenetresDesactivees_)
    if (w) w->setEnabled(true);
  fenetresDesactivees_.clear();
  clignotement_->Arreter();
  CouleurLegende(annuler_, Qt::black);
  CouleurLegende(valider_, Qt::black);
  courant_ = nullptr;
  enValidation_ = false;
}

// The weeks are already in the editors, so validating only closes the validation. If
// SurClickValider returns false it stays open, with the other windows still disabled. The Pre
// callback runs in that state, the Post callback once the windows are enabled again and courant_
// is null.
void TQLSkinObjetDomaine::ClickValider() {
  if (!enValidation_) return;
  if (SurClickValider && !SurClickValider(this)) return;
  if (SurPreValidationDomaine) SurPreValidationDomaine(this);
  TerminerValidation();
  if (SurPostValidationDomaine) SurPostValidationDomaine(this);
}

void TQLSkinObjetDomaine::ClickAnnuler() {
  if (!enValidation_) return;
  if (SurClickAnnuler && !SurClickAnnuler(this)) return;
  // Restored before TerminerValidation, which clears courant_, and before the Pre callback, which
  // therefore sees the former weeks.
  if (courant_) courant_->SetDomaine(domaineSauve_);
  if (SurPreAnnulationDomaine) SurPreAnnulationDomaine(this);
  TerminerValidation();
  update();
  if (SurPostAnnulationDomaine) SurPostAnnulationDomaine(this);
}

// ---- Layout ---------------------------------------------------------------------------------

void TQLSkinObjetDomaine::resizeEvent(QResizeEvent* e) {
  TQLCustomPanelArrondi::resizeEvent(e);
  Disposer();
}

void TQLSkinObjetDomaine::Disposer() {
  TEntreeDispositionObjet e;
  e.largeur = width();
  e.hauteur = height();
  e.orientation = orientation_;
  e.option = option_;
  e.nombreDomaines = NombreDomaines();
  // Either handler, info or close, counts here; the next field tells the layout whether the info
  // one is among them.
  e.infoAssigne = surClickInfo_ || surClickCloturer_;
  e.clicInfoAssigne = static_cast<bool>(surClickInfo_);
  e.avecCopie = avecCopie_;
  e.largeurBoutonInfo = boutonInfo_->width();
  e.hauteurBoutonInfo = boutonInfo_->height();
  const TDispositionObjet d = DisposerObjet(e);
  PlacerPartieObjet(conteneur_, d.conteneur);
  PlacerPartieObjet(panneauCalendrier_, d.calendrier);
  PlacerPartieObjet(panneauInfo_, d.info);
  PlacerPartieObjet(panneauBoutons_, d.boutons);
  if (d.placerBoutonsInfo) {
    boutonInfo_->move(d.boutonInfo.x, d.boutonInfo.y);
    boutonCloturer_->move(d.boutonCloturer.x, d.boutonCloturer.y);
  }
  // Called directly and not left to the container's OnPreResize: the heights of the editors may
  // have changed while the container keeps its size.
  DisposerDomaines();
}

// Gathers the height each editor needs for its months and the state of its separator, lets
// EmpilerDomaines compute the stack, then applies it. It changes no stored setting and can be
// called again at any time.
void TQLSkinObjetDomaine::DisposerDomaines() {
  TEntreeEmpilement e;
  e.largeur = conteneur_->width();
  e.hauteur = conteneur_->height();
  e.avecTraitSeparation = avecTrait_;
  for (size_t j = 0; j < editeurs_.size(); ++j) {
    if (j < libelles_.size()) editeurs_[j]->SetLibelle(libelles_[j]);
    e.hauteursMois.push_back(editeurs_[j]->HauteurMois());
    // The separator's own hidden flag is used, so the stack is right even when computed before the
    // window is shown.
    e.separateursVisibles.push_back(!separateurs_[j]->isHidden());
    e.hauteursSeparateurs.push_back(separateurs_[j]->height());
  }
  const TEmpilement p = EmpilerDomaines(e);
  for (size_t j = 0; j < editeurs_.size(); ++j) {
    const TPlace& r = p.editeurs[j];
    editeurs_[j]->setGeometry(r.x, r.y, std::max(r.largeur, 0), std::max(r.hauteur, 0));
    // A separator that is not placed keeps its former geometry, and with it the height read at the
    // next layout.
    if (p.separateurs[j].visible)
      separateurs_[j]->setGeometry(p.separateurs[j].x, p.separateurs[j].y, p.separateurs[j].largeur,
                                   p.separateurs[j].hauteur);
  }
}

}  // namespace vt
