/*
 * Gives Qt's line edit, spin box, combo box and date edit the toolkit's skin and its rules of
 * entry. Skin loading, shape and painting follow one pattern, mostly through shared macros, with
 * the shape applied again after a resize. The numeric edit lets text be typed freely and settles
 * it when the focus leaves, going back to its last value if the text cannot be read. The date edit
 * judges a key before Qt sees it: the text it would give is laid out as a mask and checked, then
 * validate refuses complete dates that are forbidden.
 */
#include "ui/toolkit/skin/SkinBoxCtrls.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <array>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>

#include "foundation/text/Textes.h"

#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/skin/PeintureControles.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinCalendrier.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "foundation/text/Nombres.h"

namespace vt {

VT_TEXTE(QLbsSkinBoxCtrls_Annuler, "Annuler")
VT_TEXTE(QLbsSkinBoxCtrls_Couper, "Couper")
VT_TEXTE(QLbsSkinBoxCtrls_Copier, "Copier")
VT_TEXTE(QLbsSkinBoxCtrls_Coller, "Coller")
VT_TEXTE(QLbsSkinBoxCtrls_Supprimer, "Supprimer")
VT_TEXTE(QLbsSkinBoxCtrls_SelectionnerTout, "Sélectionner tout")

namespace {
// The starting height shared by the edits, the spin box, the combo box and the date edit.
constexpr int32_t HauteurSaisie = 17;
}

// ---- Edits ------------------------------------------------------------------------------

TQLbsSkinEdit::TQLbsSkinEdit(QWidget* parent) : QLineEdit(parent), TbsControleSkinnable(this) {
  resize(width(), HauteurSaisie);
}

TQLbsSkinEdit::~TQLbsSkinEdit() = default;

VT_SKIN_PUIS_FORME(TQLbsSkinEdit)
VT_FORME_APRES_TAILLE(TQLbsSkinEdit, QLineEdit)
VT_PEINTURE_APRES_SKIN(TQLbsSkinEdit, QLineEdit)

void TQLbsSkinEdit::focusOutEvent(QFocusEvent* e) {
  // Shows the beginning of a text longer than the edit, and drops the selection.
  setCursorPosition(0);
  QLineEdit::focusOutEvent(e);
}

TQLSkinPopupMenu* TQLbsSkinEdit::ConstruireMenuContextuel() {
  // The menu is built anew for each opening, because the enabled state of its entries is read
  // once, here. The pointer returned is good until the next call, which deletes that menu.
  delete menu_;
  menu_ = new TQLSkinPopupMenu(this);
  menu_->PopupComponent = this;
  const bool selection = hasSelectedText();
  const bool lecture = isReadOnly();
  const QMimeData* presse = QApplication::clipboard()->mimeData();
  const bool texteDansPressePapiers = presse && presse->hasText();
  // Without a selection selectionStart() is -1, so nothing selected never counts as everything
  // selected.
  const bool toutSelectionne = selectionStart() == 0 && selectedText().size() == text().size();
  menu_->Entree(QString::fromStdString(QLbsSkinBoxCtrls_Annuler.Texte()), [this] { undo(); })->setEnabled(isUndoAvailable());
  menu_->Separateur();
  menu_->Entree(QString::fromStdString(QLbsSkinBoxCtrls_Couper.Texte()), [this] { cut(); })->setEnabled(selection && !lecture);
  menu_->Entree(QString::fromStdString(QLbsSkinBoxCtrls_Copier.Texte()), [this] { copy(); })->setEnabled(selection);
  menu_->Entree(QString::fromStdString(QLbsSkinBoxCtrls_Coller.Texte()), [this] { paste(); })
      ->setEnabled(texteDansPressePapiers && !lecture);
  menu_->Entree(QString::fromStdString(QLbsSkinBoxCtrls_Supprimer.Texte()), [this] { del(); })->setEnabled(selection && !lecture);
  menu_->Separateur();
  menu_->Entree(QString::fromStdString(QLbsSkinBoxCtrls_SelectionnerTout.Texte()), [this] { selectAll(); })
      ->setEnabled(!toutSelectionne);
  return menu_;
}

void TQLbsSkinEdit::contextMenuEvent(QContextMenuEvent* e) { ConstruireMenuContextuel()->Popup(e->globalPos()); }

TQLbsSkinPasswordEdit::TQLbsSkinPasswordEdit(QWidget* parent) : TQLbsSkinEdit(parent) {
  setEchoMode(QLineEdit::Password);
}

TQLbsSkinNumericEdit::TQLbsSkinNumericEdit(QWidget* parent) : TQLbsSkinEdit(parent) { setText(Texte(0)); }

QString TQLbsSkinNumericEdit::Texte(double valeur) const {
  // Outside the float type the text is rounded, so 12.6 shows as 13, while value_ keeps what it
  // was given.
  if (ValueType != TValueType::vtFloat) return QString::number(qRound64(valeur));
  std::string texte = NombreGeneral(valeur, 6);
  std::replace(texte.begin(), texte.end(), '.', SeparateurDecimalAffiche);
  return QString::fromStdString(texte);
}

void TQLbsSkinNumericEdit::SetValue(double valeur) {
  // Both bounds at 0 mean no bounds. std::clamp requires its low bound not to exceed the high one,
  // so a maximum below the minimum is raised to it: with 10 and 0, a value of 4 becomes 10.
  if (MinValue != 0 || MaxValue != 0) valeur = std::clamp(valeur, MinValue, std::max(MinValue, MaxValue));
  value_ = valeur;
  setText(Texte(valeur));
}

void TQLbsSkinNumericEdit::keyPressEvent(QKeyEvent* e) {
  if (e->text() == QStringLiteral(".")) {
    // A point typed becomes the program's decimal separator.
    const QString separateur{QChar(SeparateurDecimalAffiche)};
    // The event is rebuilt with the same key and modifiers, and only its text changed, so the
    // usual handling inserts the separator.
    QKeyEvent remplace(e->type(), e->key(), e->modifiers(), separateur);
    return TQLbsSkinEdit::keyPressEvent(&remplace);
  }
  TQLbsSkinEdit::keyPressEvent(e);
}

void TQLbsSkinNumericEdit::focusOutEvent(QFocusEvent* e) {
  setCursorPosition(0);
  bool lu = false;
  double nombre = 0;
  if (ValueType == TValueType::vtFloat) lu = LireNombreDecimal(text().trimmed().toStdString(), nombre);
  else nombre = double(text().toLongLong(&lu));
  // An empty or unreadable text brings back the last value.
  if (!lu) nombre = value_;
  // Both bounds at 0 bound nothing, as for the value itself.
  const bool borne = MinValue != 0 || MaxValue != 0;
  // Called before the correction, while the typed text is still shown and value_ is still the old
  // one. With bounds 0 and 100 and 150 typed, the handler runs first, then SetValue writes 100.
  if (OnAutoCorrectionMinMax && borne && (nombre < MinValue || nombre > MaxValue)) OnAutoCorrectionMinMax(this);
  // The text is written again from the value.
  SetValue(nombre);
  QLineEdit::focusOutEvent(e);
}

// ---- Spin edit --------------------------------------------------------------------------

TQLbsSkinSpinEdit::TQLbsSkinSpinEdit(QWidget* parent) : QSpinBox(parent), TbsControleSkinnable(this) {
  resize(width(), HauteurSaisie);
}

VT_SKIN_PUIS_FORME(TQLbsSkinSpinEdit)
VT_FORME_APRES_TAILLE(TQLbsSkinSpinEdit, QSpinBox)
VT_PEINTURE_APRES_SKIN(TQLbsSkinSpinEdit, QSpinBox)

// ---- Combo box --------------------------------------------------------------------------

TQLbsPopupListBox::TQLbsPopupListBox(QWidget* parent) : QListView(parent) {
  setVerticalScrollBar(new TQLbsSkinScrollBar(Qt::Vertical, this));
}

void TQLbsPopupListBox::resizeEvent(QResizeEvent* e) {
  QListView::resizeEvent(e);
  // The region is tied to the list's size, so it is set again after each resize.
  AppliquerRegionControle(this, 0);
}

int32_t LargeurListeDeroulante(const QFontMetrics& fm, const QStringList& elements, int32_t largeurCombo,
                               int32_t lignesVisibles, int32_t largeurAscenseur) {
  int32_t plusLarge = 0;
  for (const QString& e : elements) plusLarge = std::max<int32_t>(plusLarge, fm.horizontalAdvance(e));
  const int32_t largeur = plusLarge + 20;
  // 0 means the combo is wide enough already. With a widest text of 150 the list needs 170: a
  // combo of 170 gives 0, while one of 100 gives 170, or 187 with a 17 pixel scroll bar when there
  // are more items than visible rows.
  if (largeurCombo >= largeur) return 0;
  return elements.size() > lignesVisibles ? largeur + largeurAscenseur : largeur;
}

TQLbsSkinComboBox::TQLbsSkinComboBox(QWidget* parent) : QComboBox(parent), TbsControleSkinnable(this) {
  setView(new TQLbsPopupListBox(this));
  resize(width(), HauteurSaisie);
  FermerSaisieListe(this);
}

void TQLbsSkinComboBox::Vider() {
  setCurrentIndex(-1);
  clear();
}

int32_t TQLbsSkinComboBox::IndexDe(const QString& texte) const {
  // Case is ignored, the first of several equal texts wins, and -1 means none.
  for (int32_t i = 0; i < count(); ++i)
    if (itemText(i).compare(texte, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void TQLbsSkinComboBox::CalculerLargeurListe() {
  QStringList elements;
  for (int32_t i = 0; i < count(); ++i) elements << itemText(i);
  const QFontMetrics fm(view()->font());
  largeurListe_ = LargeurListeDeroulante(fm, elements, width(), maxVisibleItems(),
                                         view()->verticalScrollBar()->sizeHint().width());
}

void TQLbsSkinComboBox::showPopup() {
  // Measured at each opening, since the items, the font or the combo's width may have changed. A
  // result of 0 also lifts the minimum left by an earlier opening.
  if (AutoListSize) {
    CalculerLargeurListe();
    view()->setMinimumWidth(largeurListe_);
  }
  QComboBox::showPopup();
}

void TQLbsSkinComboBox::ChargerSkin() {
  TbsControleSkinnable::ChargerSkin();
  AppliquerForme(1);
}

void TQLbsSkinComboBox::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  AppliquerForme(1);
}

VT_PEINTURE_APRES_SKIN(TQLbsSkinComboBox, QComboBox)

// ---- Date edit --------------------------------------------------------------------------

TQLbsSkinDateEdit::TQLbsSkinDateEdit(QWidget* parent) : QDateEdit(parent), TbsControleSkinnable(this) {
  setLocale(LocaleProgramme());
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // Qt wants the calendar popup switched on before a calendar widget is given to it.
  setCalendarPopup(true);
  calendrier_ = new TQLbsSkinPopupMonthCalendar;
  setCalendarWidget(calendrier_);
  resize(width(), HauteurSaisie);
}

void TQLbsSkinDateEdit::SetJoursInterdits(TJoursSemaine valeur) {
  // The rule is kept here for typed dates and in the calendar for picked ones. Qt's date edit has
  // no notion of forbidden week days, so validate has to apply them.
  joursInterdits_ = valeur;
  calendrier_->SetJoursInterdits(valeur);
}

void TQLbsSkinDateEdit::SetMinDate(const QDate& valeur) {
  minDate_ = valeur;
  calendrier_->SetDateMin(valeur);
  // Qt's edit needs a real bound, so a null date becomes its own default minimum, while minDate_
  // stays null and bounds nothing.
  setMinimumDate(valeur.isNull() ? QDate(1752, 9, 14) : valeur);
}

void TQLbsSkinDateEdit::SetMaxDate(const QDate& valeur) {
  maxDate_ = valeur;
  calendrier_->SetDateMax(valeur);
  setMaximumDate(valeur.isNull() ? QDate(9999, 12, 31) : valeur);
}

bool TQLbsSkinDateEdit::EstDateInterdite(const QDate& date) const {
  return EstDateHorsBornes(date, minDate_, maxDate_, joursInterdits_);
}

void TQLbsSkinDateEdit::AffecterDateSansEvenement(const QDate& date) {
  // Signals are blocked only until the function returns, so listeners do not hear of this change.
  const QSignalBlocker bloque(this);
  setDate(date);
}

bool TQLbsSkinDateEdit::EstTexteValide(const QString& texte) const {
  return EstTexteDateValide(texte, displayFormat(), u'/', [this](const QDate& d) { return EstDateInterdite(d); });
}

// Pads each field with spaces to its full width and carries a caret place along. For "dd/MM/yyyy",
// "1/2/2024" becomes "1 /2 /2024" and place 3, just after the 2, becomes 4. A text without three
// fields, or a format with the month in letters, comes back unchanged with its place. `position`
// may be null.
QString TexteDateEnMasque(const QString& texte, const QString& format, QChar separateur, int* position) {
  const QStringList champsFormat = format.split(separateur);
  if (champsFormat.size() != 3) return texte;
  std::array<qsizetype, 3> largeurs{};
  for (int i = 0; i < 3; ++i) {
    const QString& f = champsFormat[i];
    const bool numerique = (f == u"d" || f == u"dd" || f == u"M" || f == u"MM" || f == u"yy" || f == u"yyyy");
    if (!numerique) return texte;
    // A one letter day or month still takes two digits, so its field is two wide.
    largeurs[size_t(i)] = f.size() == 1 ? 2 : f.size();
  }
  const QStringList champs = texte.split(separateur);
  if (champs.size() != 3) return texte;
  QString masque;
  qsizetype debutTexte = 0;
  int nouvellePosition = position ? *position : 0;
  for (int i = 0; i < 3; ++i) {
    // A field longer than its mask width is kept whole, not cut.
    const qsizetype largeur = std::max(largeurs[size_t(i)], champs[i].size());
    // A place inside this field (or at its end) keeps its distance from the field's start.
    if (position && *position >= debutTexte && *position <= debutTexte + champs[i].size())
      nouvellePosition = int(masque.size() + (*position - debutTexte));
    masque += champs[i].leftJustified(largeur, u' ');
    debutTexte += champs[i].size() + 1;
    if (i < 2) masque += separateur;
  }
  if (position) *position = nouvellePosition;
  return masque;
}

void TQLbsSkinDateEdit::keyPressEvent(QKeyEvent* e) {
  const QString touche = e->text();
  const bool imprimable = touche.size() == 1 && touche[0].isPrint();
  const bool separateur = imprimable && touche[0] == u'/';
  // When the last digit of a field has moved the caret on, a separator typed out of habit is
  // swallowed: in "05/" the 5 already led to the month.
  if (separateur && champPasse_) {
    // The field was left when its last digit came; the separator says no more.
    champPasse_ = false;
    e->accept();
    return;
  }
  champPasse_ = false;
  if (imprimable && !separateur) {
    // The text the key would give, read as a mask: the character under the
    // caret replaced; a selection is typed over, its other characters left
    // blank. The field being typed is shown without its missing digits.
    int position = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    int finSelection = position + (lineEdit()->hasSelectedText() ? int(lineEdit()->selectionLength()) : 0);
    // Both ends of the selection are carried into the mask; the second call is made for its place
    // alone. With "05/06/2024" and the day selected, typing 3 blanks both digits and gives "3
    // /06/2024".
    QString candidat = TexteDateEnMasque(text(), displayFormat(), u'/', &position);
    TexteDateEnMasque(text(), displayFormat(), u'/', &finSelection);
    for (int i = position; i < finSelection && i < candidat.size(); ++i)
      if (candidat[i].isDigit()) candidat[i] = u' ';
    // Past the end of a field, the digit goes into the next one.
    if (position < candidat.size() && candidat[position] == u'/') ++position;
    if (position < candidat.size()) candidat[position] = touche[0];
    else candidat += touche;
    // The key is dropped and the text stays as it was. With the caret at the start of
    // "05/06/2024", a 3 would give "35/06/2024", complete but no real date.
    if (!EstTexteValide(candidat)) return;
  }
  // Read before Qt handles the key, to tell afterwards whether the digit moved the caret to
  // another field.
  const int champ = currentSectionIndex();
  QDateEdit::keyPressEvent(e);
  champPasse_ = imprimable && !separateur && touche[0].isDigit() && currentSectionIndex() != champ;
}

QValidator::State TQLbsSkinDateEdit::validate(QString& texte, int& position) const {
  const QValidator::State etat = QDateEdit::validate(texte, position);
  if (etat != QValidator::Acceptable) return etat;
  // A complete date on a forbidden day cannot be kept.
  const QDate d = QDate::fromString(texte, displayFormat());
  // Intermediate lets the text stand while it is being typed without taking it as a date. With
  // Sundays forbidden, 01/09/2024 ends here.
  return d.isValid() && EstDateInterdite(d) ? QValidator::Intermediate : etat;
}

void TQLbsSkinDateEdit::ChargerSkin() {
  TbsControleSkinnable::ChargerSkin();
  AppliquerForme(0);
  // The popup calendar is given the same skin data as the edit, after the edit has loaded its own.
  calendrier_->SetQLSkinData(SkinQL());
}

VT_FORME_APRES_TAILLE(TQLbsSkinDateEdit, QDateEdit)
VT_PEINTURE_APRES_SKIN(TQLbsSkinDateEdit, QDateEdit)

}  // namespace vt
