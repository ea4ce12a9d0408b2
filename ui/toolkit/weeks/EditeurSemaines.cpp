/*
 * Implements the week editor: a widget that owns a label, a value field, a row of weeks, strips
 * for months, periods and numbers, and two buttons, and keeps them in step with its week sets.
 * Most setters store a value, then have Disposer place the parts and Invalider repaint them. The
 * event filter turns mouse and keyboard events of the fields and the period strip into value
 * entries, label changes and marker drags. Period markers are rebuilt whenever the period set
 * changes. One open value entry and one ghost owner are shared by all editors.
 */
#include "ui/toolkit/weeks/EditeurSemaines.h"

#include <QApplication>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "domain/weeks/CouleursSemaines.h"
#include "domain/weeks/RaccourcisSemaines.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/LibelleCellule.h"

namespace vt {

namespace {
// The editor whose value entry is open, at most one in the program.
QPointer<TQLSkinCustomDomaine>& EntreeValeurOuverte() {
  // The QPointer turns null by itself when the editor is destroyed, so a null test is enough
  // before using it.
  static QPointer<TQLSkinCustomDomaine> editeur;
  return editeur;
}
}  // namespace

namespace {

// The editor that last asked for the ghost. The ghost itself is reached through free functions, so
// this pointer is what tells an editor whether it may dismiss it.
QPointer<TQLSkinCustomDomaine> editeurFantome;


// Parks a part that is not shown, or places it.
void Placer(QWidget* w, const TPlace& p) {
  if (!w) return;
  // A parked part is 1 pixel wide; SetLibelleEditable relies on this width to tell that the label
  // field has no place.
  if (!p.visible) {
    w->setGeometry(-2, -2, 1, 1);
    w->hide();
    return;
  }
  w->setGeometry(p.x, p.y, std::max(p.largeur, 0), std::max(p.hauteur, 0));
  w->show();
}

TDateTime Aujourdhui() {
  const QDate d = QDate::currentDate();
  return EncoderDate(d.year(), d.month(), d.day());
}

// dd/mm/yyyy; 0 when the text is not a date.
TDateTime LireDateCourte(const std::string& texte) {
  int j = 0, m = 0, a = 0;
  // Text after the third number is ignored. Whether the day exists in that month is left to
  // EssayerEncoderDate.
  if (std::sscanf(texte.c_str(), "%d/%d/%d", &j, &m, &a) != 3) return 0;
  TDateTime d = 0;
  return EssayerEncoderDate(a, m, j, d) ? d : 0;
}

}  // namespace

// Tries three ways in turn: the given font when the text fits, then the same text in smaller
// sizes, then a shortened text in the given font. For a cell 20 wide, a text of 18 is too wide (18
// + 4 > 20), so sizes go down one pixel at a time until the text measures 16 or less. A single
// character, or the one-digit option, skips the smaller sizes.
TLibelleCellule LibelleDansCellule(const QString& texte, const QFont& police, int32_t largeur, bool sur1Chiffre) {
  // The text cell runs one pixel past the cell, over the next cell's line:
  // a label keeps the same margin of 4 in whatever font, or it touches the
  // lines on both sides.
  constexpr int32_t marge = 4;
  const bool large = QFontMetrics(police).horizontalAdvance(texte) + marge > largeur;
  if (!large || sur1Chiffre || texte.size() <= 1)
    return {QString::fromStdString(RaccourcirLibelle(texte.toStdString(), sur1Chiffre, large)), police};
  // Below 6 pixels the digits no longer read.
  constexpr int32_t plancher = 6;
  QFont petite = police;
  // The size is read from QFontInfo because a font set in points, as the editor's Arial 7 is,
  // answers -1 to pixelSize().
  for (int32_t taille = QFontInfo(police).pixelSize() - 1; taille >= plancher; --taille) {
    petite.setPixelSize(taille);
    if (QFontMetrics(petite).horizontalAdvance(texte) + marge <= largeur) return {texte, petite};
  }
  return {QString::fromStdString(RaccourcirLibelle(texte.toStdString(), false, true)), police};
}

TQLSkinCustomDomaine* EditeurDuFantome() { return editeurFantome.data(); }

TQLSkinCustomDomaine::TQLSkinCustomDomaine(QWidget* parent, THorloge horloge)
    : QWidget(parent), TSkinnableParCompagnon(this) {
  QFont arial7(QStringLiteral("Arial"));
  arial7.setPointSize(7);
  FontNombres = arial7;
  FontInfosPeriodes = arial7;
  panneauLibelle_ = new TGraphicPanel(this);
  panneauLibelle_->SetBevelOuter(TBiseau::Aucun);
  panneauLibelle_->OnPaint = [this](TGraphicPanel* p) { PeindreLibelle(p); };
  champLibelle_ = new QLineEdit(this);
  champLibelle_->hide();
  champLibelle_->setMaxLength(longueurMaxLibelle_);
  champLibelle_->installEventFilter(this);
  champValeur_ = new QLineEdit(this);
  champValeur_->setValidator(new QIntValidator(-1, 99999, champValeur_));
  champValeur_->setAlignment(Qt::AlignCenter);
  champValeur_->hide();
  champValeur_->installEventFilter(this);
  // QLineEdit can emit this signal on Return and again when focus leaves. The "saisie" property is
  // true only while an entry is open and is cleared first thing on confirming, so the second
  // signal does nothing.
  connect(champValeur_, &QLineEdit::editingFinished, this, [this] {
    if (champValeur_->property("saisie").toBool()) ConfirmerSaisieValeur(champValeur_->text().toStdString());
  });
  rangee_ = new TQLSkinCustomPanelDomaine(this);
  mois_ = new TQLSkinMoisDomaine(this);
  bandePeriodes_ = new TGraphicPanel(this);
  bandePeriodes_->SetBevelOuter(TBiseau::Aucun);
  bandePeriodes_->OnPaint = [this](TGraphicPanel* p) { PeindreBandePeriodes(p); };
  bandePeriodes_->installEventFilter(this);
  bandeNumeros_ = new TGraphicPanel(this);
  bandeNumeros_->SetBevelOuter(TBiseau::Aucun);
  bandeNumeros_->setFont(arial7);
  bandeNumeros_->OnPaint = [this](TGraphicPanel* p) { PeindreNumeros(p); };
  panneauBouton_ = new TGraphicPanel(this);
  panneauBouton_->SetBevelOuter(TBiseau::Aucun);
  panneauBouton_->OnPaint = [this](TGraphicPanel* p) { PeindreBouton(p); };
  bouton_ = new TQLFlatBoutonImage(panneauBouton_);
  // This arrow stands in until AppliquerSkin gives the button a picture, which then clears the
  // caption.
  bouton_->SetCaption(QStringLiteral("\u25BE"));
  bouton_->resize(18, 18);
  bouton_->OnClick = [this] { ClickBouton(); };
  panneauVerrou_ = new TGraphicPanel(this);
  panneauVerrou_->SetBevelOuter(TBiseau::Aucun);
  panneauVerrou_->hide();
  boutonVerrou_ = new TQLFlatBoutonImage(panneauVerrou_);
  boutonVerrou_->resize(22, 18);
  boutonVerrou_->ChargerPNG("VerrouillerApplicationDeverrouiller");
  boutonVerrou_->OnClick = [this] { ClickVerrou(); };
  // The companion has room for one handler: a later SetSurChangementSkin from outside replaces
  // this one, and the editor then no longer restyles itself when its skin changes.
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
  menu_ = new TQLPopupMenu(this);
  menu_->MenuItemHeight = 17;
  menu_->SeparatorHeight = 10;
  menu_->BarWidth = 18;
  menu_->BarColor = menu_->Color = 0xE2E2E2;
  menu_->EndGradientColor = 0xCBCBCB;
  menu_->SeparatorColor = menu_->SelectedColor = menu_->SelectedBorderColor = 0x818181;
  menu_->CheckedColor = 0xE2E2E2;
  menu_->SelectedFontColor = clBlanc;
  menu_->FontColor = clNoir;
  menu_->RayonCourbure = 8;
  minuterieFantome_ = new TMinuterieHorloge(this, std::move(horloge));
  // While an entry is in progress the tick returns without stopping the timer, so the ghost stays
  // hidden and a later tick can still show it.
  minuterieFantome_->SurTic = [this] {
    if (TesterSaisieEnCours()) return;
    minuterieFantome_->Arreter();
    if (Fantome()) Fantome()->show();
  };
  premierJour_ = Aujourdhui();
  // The last day is included in the range: 52 weeks end 363 days after the first day.
  dernierJour_ = premierJour_ + 7.0 * nombre_ - 1;
  resize(400, 40);
  // Qt holds back the resize event of a widget not yet shown, so the first layout is asked for
  // here.
  Disposer();
}

TQLSkinCustomDomaine::~TQLSkinCustomDomaine() {
  // Done while the timer still exists, since CacherFantome stops it. The QPointer still matches
  // here, as it is cleared later, in the base class destructor.
  if (editeurFantome == this) CacherFantome();
}

// ---- Setters --------------------------------------------------------------------------------

void TQLSkinCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine mode) {
  if (!ChangerSiDifferent(mode_, mode)) return;
  const bool periodes = mode == mePeriode || mode == meFrequence;
  // A change of mode overwrites the holiday text colour and its treatment, so a caller with its
  // own choices must set them after the mode.
  couleurPoliceFerie_ = periodes ? clBlanc : clRouge;
  traitementFerie_ = mode == mePeriode ? Tc_Correspondante : Tc_Contrastee;
  // Month mode turns the month strip on; leaving that mode does not turn it off again.
  if (mode == meMois) infosMois_ = true;
  // The markers must exist before Disposer runs, as it sizes and places them.
  ReconstruireMarqueurs();
  Invalider();
  Disposer();
}

void TQLSkinCustomDomaine::SetAfficherTotal(bool b) {
  if (!ChangerSiDifferent(afficherTotal_, b)) return;
  Disposer();
  Invalider();
}

void TQLSkinCustomDomaine::SetLibelle(const std::string& texte) {
  if (!ChangerSiDifferent(libelle_, texte)) return;
  panneauLibelle_->SetCaption(QString::fromStdString(texte));
  champLibelle_->setText(QString::fromStdString(texte));
  Disposer();
}

void TQLSkinCustomDomaine::SetLibelleEditable(bool b) {
  libelleEditable_ = b;
  // A width of 1 means that Placer has parked the field; showing it then would leave a stray dot
  // in the corner.
  champLibelle_->setVisible(b && champLibelle_->width() > 1);
  champLibelle_->setEnabled(b);
  Disposer();
}

void TQLSkinCustomDomaine::SetLongueurMaxLibelle(int32_t n) {
  longueurMaxLibelle_ = n;
  champLibelle_->setMaxLength(std::max(n, 1));
}

void TQLSkinCustomDomaine::SetNombreSemaines(int32_t n) {
  // A count of zero or less is ignored. Otherwise the first day stays and the last day moves.
  if (n <= 0 || n == nombre_) return;
  nombre_ = n;
  dernierJour_ = premierJour_ + 7.0 * n - 1;
  ReconstruireMarqueurs();
  Disposer();
  Invalider();
}

void TQLSkinCustomDomaine::SetDatePremierJour(TDateTime date) {
  date = JourEntier(date);
  if (!ChangerSiDifferent(premierJour_, date)) return;
  dernierJour_ = date + 7.0 * nombre_ - 1;
  // The chosen weeks keep their numbers, but which months they fill depends on the first day, so
  // the months are worked out again.
  RecalculerMois();
  Disposer();
  Invalider();
}

void TQLSkinCustomDomaine::SetPremierJour(const std::string& texte) {
  const TDateTime d = texte.empty() ? Aujourdhui() : LireDateCourte(texte);
  // A text that is no date reads as 0 and leaves the first day as it was; an empty text means
  // today.
  if (d > 0) SetDatePremierJour(d);
}

void TQLSkinCustomDomaine::SetDernierJour(const std::string& texte) {
  TDateTime d = texte.empty() ? premierJour_ + 7.0 * nombre_ - 1 : LireDateCourte(texte);
  if (d <= 0 || d < premierJour_) return;
  int32_t n = nombre_;
  // The count goes in as it stands and may come back changed, so that nombre_ and dernierJour_ are
  // updated together below.
  d = AjusterDernierJour(premierJour_, d, n);
  if (!ChangerSiDifferent(dernierJour_, d)) return;
  nombre_ = n;
  ReconstruireMarqueurs();
  Disposer();
  Invalider();
}

// The properties whose change lays the editor out again, then those that only
// repaint it: (name, member, type of the value).
#define VT_SETTER_DISPOSITION(Nom, membre, Type) \
  void TQLSkinCustomDomaine::Set##Nom(Type v) {  \
    if (!ChangerSiDifferent(membre, v)) return;  \
    Disposer();                                  \
    Invalider();                                 \
  }
#define VT_SETTER_PEINTURE(Nom, membre, Type)     \
  void TQLSkinCustomDomaine::Set##Nom(Type v) {     \
    if (ChangerSiDifferent(membre, v)) Invalider(); \
  }
// Each property reaches this macro as one parenthesised triple. Writing the setter macro's name in
// front of it makes the triple its argument list: (InfosMois, infosMois_, bool) yields
// SetInfosMois(bool v).
#define VT_SETTER_DISPOSITION_(p) VT_SETTER_DISPOSITION p
#define VT_SETTER_PEINTURE_(p) VT_SETTER_PEINTURE p
VT_POUR_CHAQUE(VT_SETTER_DISPOSITION_, (InfosMois, infosMois_, bool), (InfosSemaines, infosSemaines_, bool),
               (InfosPeriodes, infosPeriodes_, bool), (SeparateursMois, separateursMois_, bool),
               (LeftDomaine, leftDomaine_, int32_t), (CouleurFond, couleurFond_, TCouleur))
VT_POUR_CHAQUE(VT_SETTER_PEINTURE_, (SemainesCalendaires, semainesCalendaires_, bool),
               (Options, options_, TypeOptionCustomDomaine), (Sur1Chiffre, sur1Chiffre_, bool),
               (TexteDomaine, texteDomaine_, const std::string&), (GriserSiInerte, griserSiInerte_, bool),
               (FeriesSurCroixSouples, feriesSurCroixSouples_, bool),
               (AvecCouleursParametrables, couleursParametrables_, bool),
               (StylePoliceFerie, stylePoliceFerie_, uint16_t), (CouleurPoliceFerie, couleurPoliceFerie_, TCouleur),
               (TraitementCouleurPoliceFerie, traitementFerie_, TTraitementCouleur),
               (CouleurFondMois, couleurFondMois_, TCouleur), (CouleurMoisSelection, couleurMoisSelection_, TCouleur),
               (Alignment, alignement_, Qt::Alignment))
#undef VT_SETTER_PEINTURE_
#undef VT_SETTER_DISPOSITION_
#undef VT_SETTER_PEINTURE
#undef VT_SETTER_DISPOSITION

void TQLSkinCustomDomaine::SetEditionDomaine(bool b) { if (ChangerSiDifferent(editionDomaine_, b)) Disposer(); }

void TQLSkinCustomDomaine::SetEditionValeur(bool b) { if (ChangerSiDifferent(editionValeur_, b)) Disposer(); }

// Stores the number without checking it against the bounds: they act when they are set and when an
// entry is confirmed.
void TQLSkinCustomDomaine::SetValeur(int32_t n) {
  valeur_ = n;
  champValeur_->setText(QString::fromStdString(TexteValeur(n)));
}

void TQLSkinCustomDomaine::SetValeurMinimale(int32_t n) {
  valeurMin_ = n;
  // When the new minimum would alter the present value, the minimum itself becomes the value.
  // SetValeurMaximale does the same on the other side.
  if (ValeurDansBorne(valeur_, n, true) != valeur_) SetValeur(n);
  champValeur_->setEnabled(ValeurEditable());
}

void TQLSkinCustomDomaine::SetValeurMaximale(int32_t n) {
  valeurMax_ = n;
  if (ValeurDansBorne(valeur_, n, false) != valeur_) SetValeur(n);
  champValeur_->setEnabled(ValeurEditable());
}

void TQLSkinCustomDomaine::SetCouleurSelection(TCouleur c) {
  couleurSelection_ = c;
  // From now on SetColor leaves this colour alone.
  selectionExplicite_ = true;
  Invalider();
}

void TQLSkinCustomDomaine::SetCouleurNonSelection(TCouleur c) {
  couleurNonSelection_ = c;
  nonSelectionExplicite_ = true;
  Invalider();
}

void TQLSkinCustomDomaine::SetColor(TCouleur c) {
  couleur_ = c;
  // The two cell colours follow the editor's colour until each is set on its own. AppliquerSkin
  // sets the unselected one, so once a skin has been applied only the selection colour can still
  // follow.
  if (!selectionExplicite_) couleurSelection_ = c;
  if (!nonSelectionExplicite_) couleurNonSelection_ = c;
  Invalider();
}

VT_MODIFIER_PUIS(TQLSkinCustomDomaine, Disposer(), (SetFontInfosMois, const QFont&, fontInfosMois_))

// ---- Week sets -------------------------------------------------------------------------------

void TQLSkinCustomDomaine::SetDomaine(const TypeDomaineHebdomadaire& d) {
  if (d == domaine_) return;
  AppliquerDomaine(d);
}

void TQLSkinCustomDomaine::AppliquerDomaine(const TypeDomaineHebdomadaire& d) {
  // Only the week set is taken over. A change made here is silent: no modification handler is
  // called, so a caller that needs one must notify by itself.
  domaine_ = TypeDomaineHebdomadaire::DepuisEntier64(d.Semaines());
  RecalculerMois();
  rangee_->update();
  panneauLibelle_->update();
  panneauBouton_->update();
  mois_->update();
}

void TQLSkinCustomDomaine::SetDomaineRestreint(const TypeDomaineHebdomadaire& d) {
  SetDomaine(DomaineRestreint(d, domaine_, actif_));
}

TypeDomaineHebdomadaire TQLSkinCustomDomaine::DomaineEffectif() const noexcept {
  // SetDomaineActif does not trim domaine_: weeks chosen outside the active set stay stored and
  // count again once that set widens. With weeks 1, 2, 3 chosen and 2, 3, 4 active, the result is
  // 2, 3.
  return IntersectionDomaines(domaine_, actif_);
}

void TQLSkinCustomDomaine::SetDomaineActif(const TypeDomaineHebdomadaire& d) {
  if (d == actif_) return;
  actif_ = TypeDomaineHebdomadaire::DepuisEntier64(d.Semaines());
  panneauLibelle_->update();
  mois_->update();
  panneauBouton_->update();
  if (editionDomaine_) rangee_->update();
}

void TQLSkinCustomDomaine::SetMoisSelectionnes(TypeEnsembleMois m) {
  if (!ChangerSiDifferent(moisSelectionnes_, m)) return;
  // The reverse of RecalculerMois, which is not called here: the months stay exactly as the caller
  // gave them, and the weeks are derived from them and the first day.
  domaine_ = TMethodesDomaineDates::DomaineDesMois(m, premierJour_);
  Invalider();
}

void TQLSkinCustomDomaine::RecalculerMois() {
  moisSelectionnes_ = TMethodesDomaineDates::MoisComplets(domaine_, false, premierJour_);
}

void TQLSkinCustomDomaine::ChangerMarque(TypeDomaineHebdomadaire& membre, const TypeDomaineHebdomadaire& d) {
  if (d == membre) return;
  membre = TypeDomaineHebdomadaire::DepuisEntier64(d.Semaines());
  if (editionDomaine_) rangee_->update();
}

void TQLSkinCustomDomaine::SetCourant(bool b) {
  courant_ = b;
  panneauLibelle_->update();
  bandeNumeros_->update();
  panneauBouton_->update();
}

void TQLSkinCustomDomaine::SetFournisseurTexteBouton(std::function<void(QObject*)> fournisseur) {
  SurAccederTexteBouton = std::move(fournisseur);
  Disposer();
}

void TQLSkinCustomDomaine::SetSurClickBouton(std::function<void(QObject*)> f) {
  // The layout is told whether a handler is set, so the parts must be placed again. Assigning
  // SurClickBouton directly would skip that step.
  SurClickBouton = std::move(f);
  Disposer();
}

void TQLSkinCustomDomaine::SetSurClickVerrou(std::function<void(QObject*)> f) {
  SurClickVerrou = std::move(f);
  Disposer();
}

std::string TQLSkinCustomDomaine::TexteBouton() {
  // The provider receives the editor and is expected to write TexteBoutonCourant; without one, the
  // last text stays. PeindreBouton calls this on painting, so a provider should be quick and must
  // not ask for a repaint.
  if (SurAccederTexteBouton) SurAccederTexteBouton(this);
  return TexteBoutonCourant;
}

void TQLSkinCustomDomaine::ClickBouton() {
  // If a value entry is open in whichever editor, this click confirms it and does nothing more;
  // opening the menu takes another click.
  if (TerminerSaisieValeurOuverte()) return;
  if (OnClick) OnClick(this);
  if (SurClickBouton) SurClickBouton(this);
  // Tested after both handlers have run, so a handler can fill the menu at the moment of the
  // click.
  if (!menu_->actions().isEmpty()) menu_->popup(bouton_->mapToGlobal(bouton_->rect().bottomLeft()));
}

void TQLSkinCustomDomaine::ClickVerrou() {
  if (OnClick) OnClick(this);
  if (SurClickVerrou) SurClickVerrou(this);
}

std::string TQLSkinCustomDomaine::LibelleSemaine(int32_t s) const {
  return TMethodesCalendrier::LibelleSemaine(s, semainesCalendaires_, premierJour_);
}

int32_t TQLSkinCustomDomaine::HauteurMois() const {
  // The vt:: prefix reaches the free function; the bare name would find this method.
  return vt::HauteurMois(infosMois_, QFontMetrics(fontInfosMois_).height());
}

void TQLSkinCustomDomaine::Invalider() {
  update();
  // Reaches direct children only. Markers and period names are children of the strip, and Disposer
  // updates them itself.
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) w->update();
}

// ---- Layout ---------------------------------------------------------------------------------

void TQLSkinCustomDomaine::resizeEvent(QResizeEvent*) { Disposer(); }

void TQLSkinCustomDomaine::Disposer() {
  // Handlers asked for period names below may call setters that lay out again. Such a nested call
  // is dropped, not queued.
  if (enDisposition_) return;
  enDisposition_ = true;
  TEntreeDispositionEditeur e;
  e.largeur = width();
  e.hauteur = height();
  e.nombreSemaines = nombre_;
  e.mode = mode_;
  e.libelle = !libelle_.empty();
  e.afficherTotal = afficherTotal_;
  e.editionValeur = editionValeur_;
  e.leftDomaine = leftDomaine_;
  e.infosMois = infosMois_;
  e.separateursMois = separateursMois_;
  e.infosPeriodes = infosPeriodes_;
  e.infosSemaines = infosSemaines_;
  e.hauteurPoliceMois = QFontMetrics(fontInfosMois_).height();
  e.hauteurPolicePeriodes = QFontMetrics(FontInfosPeriodes).height();
  e.bouton = static_cast<bool>(SurClickBouton);
  e.boutonLarge = BoutonLarge();
  e.verrou = static_cast<bool>(SurClickVerrou);
  e.largeurBoutonVerrou = boutonVerrou_->width();
  // The row's place from the previous layout is also an input, so it must be read before Placer
  // moves the row.
  e.gaucheRangeeActuelle = rangee_->x();
  e.largeurRangeeActuelle = rangee_->width();
  disposition_ = DisposerEditeur(e);
  const TDispositionEditeur& d = disposition_;
  Placer(mois_, d.mois);
  Placer(bandePeriodes_, d.periodes);
  Placer(bandeNumeros_, d.numeros);
  Placer(panneauLibelle_, d.libelle);
  // A part that is switched off is given an empty place, which Placer parks, whatever the computed
  // layout says.
  Placer(champLibelle_, libelleEditable_ ? d.editionLibelle : TPlace{});
  Placer(champValeur_, editionValeur_ ? d.valeur : TPlace{});
  champValeur_->setEnabled(ValeurEditable());
  Placer(rangee_, editionDomaine_ ? d.rangee : TPlace{});
  Placer(panneauBouton_, editionDomaine_ ? d.bouton : TPlace{});
  Placer(panneauVerrou_, d.verrou);
  // Centred in height but not pushed above the top: a button 18 high in a panel of 40 sits at y =
  // 11, and in a panel of 10 at y = 0.
  bouton_->move(0, std::max(0, (panneauBouton_->height() - bouton_->height()) / 2));
  boutonVerrou_->move(0, std::max(0, (panneauVerrou_->height() - boutonVerrou_->height()) / 2));
  if (mode_ == mePeriode || mode_ == meFrequence) {
    const int32_t w = rangee_->Cellules().largeur;
    // Markers come before names, because each name fills the gap between its own marker and the
    // next. The first marker keeps its width; the others take the cell width less 2.
    for (auto* m : marqueurs_) {
      if (m->Numero() > 1) m->SetLargeur(std::max(w - 2, 0));
      m->Placer();
      m->update();
      m->raise();
    }
    for (size_t i = 0; i < nomsPeriodes_.size(); ++i) {
      TKvdPanel* nom = nomsPeriodes_[i];
      // With a single period there is nothing to tell apart, so its name gets no room.
      if (marqueurs_.size() <= 1) {
        nom->setGeometry(0, 0, 0, 0);
        continue;
      }
      const int32_t gauche = marqueurs_[i]->geometry().right() + 1;
      // The last name has no marker after it and runs to the end of the row: 52 cells of 10 end it
      // at 521.
      const int32_t droite = i + 1 < marqueurs_.size() ? marqueurs_[i + 1]->x() : w * nombre_ + 1;
      nom->setGeometry(gauche, 0, std::max(droite - gauche, 0), bandePeriodes_->height());
      std::string texte = " ";
      // A name no wider than one cell stays blank. Otherwise the full name is used, then its
      // abbreviation if the full one does not fit and the abbreviation is not empty; failing that,
      // the full name is drawn cut.
      if (SurAccederNomPeriode && nom->width() > w) {
        texte = SurAccederNomPeriode(this, marqueurs_[i]->Semaine());
        const QFontMetrics fm(FontInfosPeriodes);
        if (fm.horizontalAdvance(QString::fromStdString(texte)) >= nom->width() && SurAccederAbreviationPeriode) {
          const std::string abreviation = SurAccederAbreviationPeriode(this, marqueurs_[i]->Semaine());
          if (!abreviation.empty()) texte = abreviation;
        }
      }
      // The property carries the text to the paint handler installed in ReconstruireMarqueurs,
      // which draws from it.
      nom->setProperty("nom", QString::fromStdString(texte));
      nom->update();
      nom->show();
      nom->lower();
    }
  }
  enDisposition_ = false;
}

// ---- Painting of the parts ------------------------------------------------------------------

void TQLSkinCustomDomaine::PeindreLibelle(TGraphicPanel* panneau) {
  QPainter p(panneau);
  const TCouleur fondPanneau = CouleurRGB(couleur_);
  p.fillRect(panneau->rect(), VersQColor(fondPanneau));
  const bool actif = isEnabled();
  const TCouleur encre = actif ? CouleurTexteContrastee(fondPanneau) : CouleurRGB(couleurNonSelection_);
  p.setFont(FontLibelle);
  p.setPen(VersQColor(encre));
  const QRect texte = panneau->rect().adjusted(20, 0, 0, 0);
  p.drawText(texte, int(alignement_ | Qt::AlignVCenter) | Qt::TextSingleLine,
             QString::fromStdString(libelle_));
  // The box leaves 15% of the height free above and below: at height 20 the margin is 3 and the
  // box runs from y = 3 to 16. The text starts at x = 20 to clear it.
  const int32_t marge = int32_t(panneau->height() * 0.15);
  const QRect boite(QPoint(1, marge), QPoint(16, panneau->height() - 1 - marge));
  const TCouleur couleurBoite = CouleurRGB(actif ? couleurSelection_ : couleurNonSelection_);
  // The current editor of a stack is told by a dark outline of its box.
  p.setPen(QPen(courant_ ? Qt::black : VersQColor(couleurBoite), 1));
  const bool total = afficherTotal_ && editionDomaine_;
  p.setBrush(total ? QBrush(VersQColor(couleurBoite)) : QBrush(Qt::NoBrush));
  p.drawRect(boite);
  // The count is that of domaine_, including weeks outside the active set. An empty set leaves the
  // box filled but without a number.
  if (total && !domaine_.EstVide()) {
    p.setFont(rangee_->font());
    p.setPen(VersQColor(CouleurTexteContrastee(couleurBoite)));
    p.drawText(boite, Qt::AlignCenter, QString::number(NombreSemainesDomaine(domaine_)));
  }
}

void TQLSkinCustomDomaine::PeindreBouton(TGraphicPanel* panneau) {
  // The button's state is brought up to date on painting, which is why SetDomaineActif repaints
  // this panel. It stands before the return so that a disabled editor updates it too.
  bouton_->setEnabled(panneau->isEnabled() && !actif_.EstVide());
  if (!isEnabled()) return;
  QPainter p(panneau);
  p.setFont(FontLibelle);
  // The panel is not filled with the editor's colour: the text must read on
  // the background the panel shows, not on that colour (white on a light
  // face, where the editor's colour is dark, reads as greyed).
  p.setPen(VersQColor(CouleurTexteContrastee(DeQColor(panneau->palette().color(panneau->backgroundRole())))));
  const QRect texte(bouton_->geometry().right() + 5, 0, panneau->width(), panneau->height());
  p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(TexteBouton()));
}

void TQLSkinCustomDomaine::PeindreBandePeriodes(TGraphicPanel*) {}

void TQLSkinCustomDomaine::PeindreNumeros(TGraphicPanel* panneau) {
  if (!(options_ & Ocd_Nombres)) return;
  QPainter p(panneau);
  p.setFont(panneau->font());
  p.setPen(Qt::black);
  // The same whole cell width for all weeks: a panel 521 wide with 52 weeks gives 10. The max
  // avoids dividing by zero.
  const int32_t w = (panneau->width() - 1) / std::max(nombre_, 1);
  for (int32_t i = 1; i <= nombre_; ++i) {
    // With w = 10, week 3 covers x = 21 to 32 while week 4 begins at 31, hence the narrower
    // rectangle used for the text below.
    const QRect r(QPoint(1 + (i - 1) * w, 0), QPoint(1 + i * w + 1, 21));
    if (i > 1) p.drawLine(r.left(), 3, r.left(), panneau->height());
    const TLibelleCellule l =
        LibelleDansCellule(QString::fromStdString(LibelleSemaine(i)), panneau->font(), r.width(), sur1Chiffre_);
    p.setFont(l.Police);
    // Centred between this cell's line and the next one's.
    p.drawText(QRect(r.left() + 1, r.top(), r.width() - 3, r.height()), Qt::AlignCenter, l.Texte);
  }
}

// ---- Periods ---------------------------------------------------------------------------------

int32_t TQLSkinCustomDomaine::PeriodeDeSemaine(int32_t s) const {
  return vt::PeriodeDeSemaine(DebutsPeriodes(periodes_, nombre_), s);
}

TCouleur TQLSkinCustomDomaine::CouleurPeriodeSemaine(int32_t s) const {
  // First match wins: holidays in frequency mode, then the caller's own colour, then the colour of
  // the period's rank in period mode, then green.
  if (mode_ == meFrequence && ferie_.Contient(s)) return clRouge;
  if (SurAccederCouleurPeriode) return SurAccederCouleurPeriode(const_cast<TQLSkinCustomDomaine*>(this), s);
  if (mode_ == mePeriode) return CouleurPeriodeDeRang(PeriodeDeSemaine(s));
  return clVert;
}

void TQLSkinCustomDomaine::SetDomainePeriodes(const TypeDomaineHebdomadaire& d) {
  if (d == periodes_) return;
  periodes_ = TypeDomaineHebdomadaire::DepuisEntier64(d.Semaines());
  ReconstruireMarqueurs();
  Disposer();
  Invalider();
}

void TQLSkinCustomDomaine::ReconstruireMarqueurs() {
  // Every marker and name is destroyed, so a pointer to one must not be kept across a change of
  // the period set. The grabbed marker is forgotten for the same reason.
  for (auto* m : marqueurs_) delete m;
  for (auto* n : nomsPeriodes_) delete n;
  marqueurs_.clear();
  nomsPeriodes_.clear();
  marqueurSaisi_ = nullptr;
  if (mode_ != mePeriode && mode_ != meFrequence) return;
  const std::vector<int32_t> debuts = DebutsPeriodes(periodes_, nombre_);
  for (size_t i = 0; i < debuts.size(); ++i) {
    // Marker number i + 1, its entry in marqueurs_ and its entry in nomsPeriodes_ go together;
    // Disposer and the drag code find neighbours by this index.
    auto* m = new TQLSkinPeriodeDomaine(bandePeriodes_, int32_t(i + 1), this);
    m->SetSemaine(debuts[i]);
    marqueurs_.push_back(m);
    auto* nom = new TGraphicPanel(bandePeriodes_);
    nom->SetBevelOuter(TBiseau::Aucun);
    nom->setFont(FontInfosPeriodes);
    // The strip is about one line high: the name is written over its whole
    // height, cut where it must be, rather than left out.
    nom->OnPaint = [](TGraphicPanel* panneau) {
      QPainter p(panneau);
      p.setPen(Qt::black);
      p.drawText(panneau->rect(), Qt::AlignCenter | Qt::TextSingleLine, panneau->property("nom").toString());
    };
    // Lets presses on a name through to the strip, whose events the editor filters to drag markers
    // and create periods.
    nom->setAttribute(Qt::WA_TransparentForMouseEvents);
    nomsPeriodes_.push_back(nom);
  }
}

void TQLSkinCustomDomaine::SupprimerPeriode(int32_t semaine, bool agrandirPrecedent) {
  if (!Requete(SurRequeteSuppressionPeriode, semaine)) return;
  // Called while periodes_ still holds the week, so the handler can look at the period about to
  // go. CreerPeriode does the opposite and calls its handler once the new period is in place.
  if (SurSuppressionPeriode) SurSuppressionPeriode(this, semaine, agrandirPrecedent);
  SetDomainePeriodes(TypeDomaineHebdomadaire(periodes_).Exclure(semaine));
}

void TQLSkinCustomDomaine::CreerPeriode(int32_t semaine) {
  if (!Requete(SurRequeteCreationPeriode, semaine)) return;
  SetDomainePeriodes(TypeDomaineHebdomadaire(periodes_).Inclure(semaine));
  if (SurCreationPeriode) {
    SurCreationPeriode(this, semaine);
    Notifier(SurPostModificationDomaine);
  }
}

void TQLSkinCustomDomaine::DoubleClicPeriode(int32_t semaine, bool surMarqueur, int32_t numeroMarqueur) {
  CacherFantome();
  if (surMarqueur) {
    // The first marker cannot be removed, just as week 1 is refused below: the first period has no
    // earlier one to merge into.
    if (numeroMarqueur >= 2 && suppressionSurDblClick_)
      SupprimerPeriode(marqueurs_[size_t(numeroMarqueur - 1)]->Semaine(), true);
  } else if (semaine > 1) {
    if (periodes_.Contient(semaine)) {
      if (suppressionSurDblClick_) SupprimerPeriode(semaine, true);
    } else {
      CreerPeriode(semaine);
    }
  }
  Invalider();
}

void TQLSkinCustomDomaine::GlisserMarqueur(QMouseEvent* e, int32_t etape) {
  const int32_t x = int32_t(e->position().x());
  const int32_t w = rangee_->Cellules().largeur;
  // Step 0 is the press, 1 a move and 2 the release. The press looks for a marker under the
  // pointer, leaving out the first, and records what the later steps need.
  if (etape == 0) {
    for (auto* m : marqueurs_) {
      if (m->Numero() < 2 || !(m->x() < x && x < m->x() + m->width())) continue;
      marqueurSaisi_ = m;
      const size_t i = size_t(m->Numero() - 1);
      const int32_t demi = m->Largeur() / 2;
      const int32_t gauche = i == 1 ? marqueurs_[0]->x() + marqueurs_[0]->width() / 2 - demi
                                    : marqueurs_[i - 1]->x() + marqueurs_[i - 1]->width() / 2;
      const int32_t droite = i + 1 < marqueurs_.size() ? marqueurs_[i + 1]->x() + marqueurs_[i + 1]->width() / 2
                                                       : nombre_ * w + demi + 2;
      // These limits apply to the pointer, not to the marker's edge: it may go from the middle of
      // the previous marker to the middle of the next, or a little past the row's end for the last
      // one.
      confinementMarqueur_ = QRect(QPoint(gauche, 0), QPoint(droite, bandePeriodes_->height() - 1));
      // Remembering where the marker was caught keeps it from jumping: caught at x = 57 with its
      // left edge at 52, the offset is 5, and a pointer at 80 puts the edge at 75.
      m->DecalageSaisie = x - m->x();
      m->SemaineInitiale = m->Semaine();
      m->raise();
      bandePeriodes_->setCursor(Qt::BlankCursor);
      return;
    }
    return;
  }
  // Moves and releases that follow a press beside the markers, or a double-click, have nothing
  // grabbed and end here.
  if (!marqueurSaisi_) return;
  const int32_t xc = std::clamp(x, confinementMarqueur_.left(), confinementMarqueur_.right());
  marqueurSaisi_->move(xc - marqueurSaisi_->DecalageSaisie, 0);
  if (etape == 1) return;
  bandePeriodes_->unsetCursor();
  TQLSkinPeriodeDomaine* m = marqueurSaisi_;
  // The drag is over before any handler runs. What is needed from the markers is read into locals
  // first, because the outcomes below can rebuild them all.
  marqueurSaisi_ = nullptr;
  const size_t i = size_t(m->Numero() - 1);
  const int32_t ancienne = m->Semaine();
  const int32_t precedente = marqueurs_[i - 1]->Semaine();
  // 0 tells IssueMarqueur that no period follows.
  const int32_t suivante = i + 1 < marqueurs_.size() ? marqueurs_[i + 1]->Semaine() : 0;
  const TIssueMarqueur issue =
      IssueMarqueur(ancienne, precedente, suivante, m->x() + m->Largeur() / 2, w, m->Largeur(), nombre_);
  switch (issue.issue) {
    case TypeIssueMarqueur::Suppression:
      SupprimerPeriode(ancienne, issue.agrandirPrecedent);
      break;
    case TypeIssueMarqueur::Deplacement:
      if (Requete(SurRequeteModificationPeriode, ancienne)) {
        if (SurModificationPeriode) SurModificationPeriode(this, ancienne, issue.semaine);
        // This can delete m through ReconstruireMarqueurs, so m must not be touched afterwards.
        SetDomainePeriodes(TypeDomaineHebdomadaire(periodes_).Exclure(ancienne).Inclure(issue.semaine));
      } else {
        // Refused: the marker goes back to the week it still holds.
        m->Placer();
      }
      break;
    case TypeIssueMarqueur::Selection:
      m->Placer();
      if (SurSelectionPeriode) SurSelectionPeriode(this, issue.semaine);
      break;
  }
  // Sent for each completed drag, including a plain selection or a refused change.
  Notifier(SurPostModificationDomaine);
  // Places the markers on their weeks again, which also brings back one whose removal was refused.
  Disposer();
}

// ---- Value and label entry -------------------------------------------------------------------

bool TQLSkinCustomDomaine::TerminerSaisieValeurOuverte() {
  TQLSkinCustomDomaine* e = EntreeValeurOuverte();
  // True tells the caller that an entry was open, in this editor or another, and has just been
  // confirmed; ClickBouton then drops its click.
  if (!e || !e->champValeur_->property("saisie").toBool()) return false;
  e->ConfirmerSaisieValeur(e->champValeur_->text().toStdString());
  return true;
}

void TQLSkinCustomDomaine::ConfirmerSaisieValeur(const std::string& texte) {
  // Cleared before anything else: the handlers below may move the focus, and the field's
  // editingFinished would otherwise confirm a second time.
  champValeur_->setProperty("saisie", false);
  if (EntreeValeurOuverte() == this) EntreeValeurOuverte() = nullptr;
  int32_t nombre = valeur_;
  switch (ConfirmerValeur(texte, valeur_, valeurMin_, valeurMax_, nombre)) {
    case TypeSaisieValeur::HorsIntervalle:
      // The value is left alone; the text written back below replaces the refused number with the
      // former one.
      Notifier(SurSaisieValeurHorsInterval);
      break;
    case TypeSaisieValeur::Modifiee:
      caption_ = TexteValeur(nombre);
      SetValeur(nombre);
      break;
    case TypeSaisieValeur::Inchangee:
      break;
  }
  champValeur_->setText(QString::fromStdString(TexteValeur(valeur_)));
  // Still focused, the field shows the number selected, as the next digit
  // typed there replaces it.
  if (champValeur_->hasFocus()) champValeur_->selectAll();
  // Sent for every outcome, even when nothing changed, to pair with the SurPreModificationDomaine
  // sent when the entry opened.
  Notifier(SurPostModificationDomaine);
}

namespace {

// A key that would change the text of the field it reaches.
bool ToucheModifiantLeTexte(const QKeyEvent& touche) {
  if (touche.key() == Qt::Key_Backspace || touche.key() == Qt::Key_Delete) return true;
  // Return, Tab, Escape and Ctrl combinations carry control characters as their text, which
  // isPrint() rejects.
  return !touche.text().isEmpty() && touche.text().at(0).isPrint();
}

}  // namespace

void TQLSkinCustomDomaine::OuvrirSaisieValeur() {
  if (OnClick) OnClick(this);
  Notifier(SurPreModificationDomaine);
  champValeur_->setProperty("saisie", true);
  EntreeValeurOuverte() = this;
  // A negative value is offered as 999 in the field; valeur_ itself stays negative until the entry
  // is confirmed.
  champValeur_->setText(valeur_ < 0 ? QStringLiteral("999") : QString::number(valeur_));
  champValeur_->selectAll();
}

bool TQLSkinCustomDomaine::eventFilter(QObject* objet, QEvent* e) {
  if (objet == champValeur_) {
    // Read once, before a branch below may open an entry. The Escape and Return tests read the
    // property again.
    const bool ouverte = champValeur_->property("saisie").toBool();
    if (e->type() == QEvent::MouseButtonPress && !ouverte && champValeur_->isEnabled()) {
      // The press that opens the entry stays with us: the field would put
      // its cursor where it fell and drop the selection, and the digits
      // typed would go in beside the former number instead of replacing it.
      OuvrirSaisieValeur();
      // Stays set until the left button is up, so that the moves and the release belonging to this
      // press are held back as well.
      pressionOuverture_ = true;
      return true;
    } else if (pressionOuverture_ && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)) {
      // Nor does the hand's tremor while that button is down shrink the
      // selection: the whole number stays to be typed over.
      if (e->type() == QEvent::MouseButtonRelease || !(static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton))
        pressionOuverture_ = false;
      return true;
    } else if (e->type() == QEvent::FocusIn && !ouverte && champValeur_->isEnabled() &&
               (static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason ||
                static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason)) {
      // Reached with Tab, the field opens as a click opens it; the field
      // itself then selects the whole number.
      OuvrirSaisieValeur();
    } else if (e->type() == QEvent::KeyPress && !ouverte && champValeur_->isEnabled() &&
               ToucheModifiantLeTexte(*static_cast<QKeyEvent*>(e))) {
      // A key typed in the field left focused after an entry opens a new
      // one, the number it showed selected: in a closed field, what it typed
      // or erased would be shown and never taken.
      OuvrirSaisieValeur();
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
               champValeur_->property("saisie").toBool()) {
      // Confirming the text of the present value cancels what was typed. The entry is then closed,
      // so the editingFinished that clearFocus may cause is ignored. The end of the entry is still
      // notified.
      ConfirmerSaisieValeur(TexteValeur(valeur_));
      champValeur_->clearFocus();
      return true;
    } else if (e->type() == QEvent::KeyPress && champValeur_->property("saisie").toBool() &&
               champValeur_->text().isEmpty() &&
               (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
      // An emptied field is no number the validator lets through: Return
      // ends the entry on the value it had, which the field shows again.
      ConfirmerSaisieValeur({});
      return true;
    }
  } else if (objet == champLibelle_) {
    if (e->type() == QEvent::FocusOut) {
      // The label is taken when the field loses focus, and the handler is called even if the text
      // is the same.
      SetLibelle(champLibelle_->text().toStdString());
      Notifier(SurModificationLibelle);
    } else if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        // Enter moves on, as Tab does.
        if (QWidget* suivant = champLibelle_->nextInFocusChain()) suivant->setFocus(Qt::TabFocusReason);
        // Moving the focus is also what saves the label, through the FocusOut branch above.
        return true;
      }
    }
  } else if (objet == bandePeriodes_ && mode_ == mePeriode && dynamic_cast<QMouseEvent*>(e)) {
    // Only mouse events reach the cases below; the band sees others too.
    auto* souris = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        // A left press made while the right button is held does not start a drag.
        if (souris->button() == Qt::LeftButton && !(souris->buttons() & Qt::RightButton)) GlisserMarqueur(souris, 0);
        return true;
      case QEvent::MouseMove:
        GlisserMarqueur(souris, 1);
        return true;
      case QEvent::MouseButtonRelease:
        GlisserMarqueur(souris, 2);
        return true;
      case QEvent::MouseButtonDblClick: {
        const int32_t x = int32_t(souris->position().x());
        for (auto* m : marqueurs_)
          if (m->Numero() >= 2 && m->x() < x && x < m->x() + m->width()) {
            DoubleClicPeriode(m->Semaine(), true, m->Numero());
            // Leaves the loop at once, since the double-click may have deleted the markers it is
            // walking through.
            return true;
          }
        const int32_t s = SemaineLaPlusProche(x, rangee_->Cellules().largeur, nombre_);
        CacherFantome();
        // Beside the markers a double-click creates a period at the nearest week and removes none.
        // Week 1 is left out.
        if (!periodes_.Contient(s) && s > 1) CreerPeriode(s);
        rangee_->update();
        return true;
      }
      default:
        break;
    }
  }
  // Keys and Tab that opened an entry come through here too: the base filter lets the field have
  // the event, so a typed digit replaces the selected number.
  return QWidget::eventFilter(objet, e);
}

// Shades of a colour set run from the lightest (1) to the darkest (7). The
// month strip takes the third; unselected cells take the lightest on a dark
// platform colour and a middle shade on a light one, so that they stand
// apart from the chosen weeks, which keep the platform colour.
void TQLSkinCustomDomaine::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  SetCouleurFondMois(jeu.Teinte(3));
  const bool texteBlanc = CouleurTexteContrastee(CouleurRGB(couleur_)) == CouleurRGB(clBlanc);
  SetCouleurNonSelection(jeu.Teinte(texteBlanc ? 1 : 4));
  // The program's skins carry no pictures of their own: without the skin's,
  // the button takes ours of that name.
  if (!bouton_->Bande()) {
    // Entered only while the button has no picture, so a skin applied later does not replace the
    // one already loaded.
    if (const TBitmap* image = skin->ImageNommee("BtnPeriodeSkine"))
      bouton_->SetImage(image);
    else
      bouton_->ChargerPNG("BtnPeriodeSkine");
    // If neither picture could be loaded, the arrow caption stays.
    if (bouton_->Bande()) bouton_->SetCaption({});
  }
}

void TQLSkinCustomDomaine::paintEvent(QPaintEvent* e) {
  // Before any drawing, as taking the ancestor's skin changes colours through AppliquerSkin. With
  // no skinned ancestor, the search is made again at the next painting.
  skinnable_.VerifierSkin();
  QWidget::paintEvent(e);
  if (biseauExterieur_ == TBiseau::Aucun && biseauInterieur_ == TBiseau::Aucun) return;
  // The bevels as the platform panel draws them, outer then inner, one pixel
  // each, under the editor's parts.
  QPainter p(this);
  QRect r = rect();
  const QColor clair = palette().color(QPalette::Light), ombre = palette().color(QPalette::Dark);
  for (TBiseau b : {biseauExterieur_, biseauInterieur_}) {
    if (b == TBiseau::Aucun) continue;
    const bool abaisse = b == TBiseau::Abaisse;
    // A lowered bevel is the raised one with light and shade exchanged.
    Cadre3D(p, r, abaisse ? ombre : clair, abaisse ? clair : ombre, 1);
  }
}

void TQLSkinCustomDomaine::SetBevelInner(TBiseau b) {
  if (ChangerSiDifferent(biseauInterieur_, b)) update();
}

void TQLSkinCustomDomaine::SetBevelOuter(TBiseau b) {
  if (ChangerSiDifferent(biseauExterieur_, b)) update();
}

void TQLSkinCustomDomaine::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    if (!isEnabled() && editeurFantome == this) CacherFantome();
    // The parts choose their colours by the editor's enabled state, so all of them are repainted.
    Invalider();
  }
  QWidget::changeEvent(e);
}

// ---- Ghost -----------------------------------------------------------------------------------

void TQLSkinCustomDomaine::MontrerFantome(int32_t s, QPoint ecran) {
  CacherFantome();
  // Tested after the former ghost is dismissed, so without a provider this call only hides.
  if (!SurAccederInfoFantome) return;
  // Twice the point size, at least 10: 8 points give 16. A font set in pixels has a point size of
  // -1 and falls back to 10.
  const int32_t hauteur = std::max(2 * FontLibelle.pointSize(), 10);
  TFantome* f = CreerFantomeGlissement(FontLibelle, QSize(60, hauteur), false, false);
  f->SetCouleurs(clBlanc, clNoir);
  f->SetTexte(QString::fromStdString(SurAccederInfoFantome(this, s)));
  // The width depends on the text, so the size is set after SetTexte.
  f->resize(f->LargeurTexte(), hauteur);
  f->move(ecran);
  editeurFantome = this;
  // The ghost is not shown here: the timer's SurTic does it, unless CacherFantome stops the timer
  // first.
  minuterieFantome_->Demarrer(400);
}

void TQLSkinCustomDomaine::CacherFantome() {
  minuterieFantome_->Arreter();
  // The timer is this editor's own, but the ghost may belong to another one, which is then left
  // alone. A ghost with no editor is freed as well.
  if (editeurFantome == this || !editeurFantome) LibererFantome();
  if (editeurFantome == this) editeurFantome = nullptr;
}

}  // namespace vt
