#pragma once
// The toolkit's entry controls: edits (plain, masked, password, numeric), the
// date edit with its forbidden days, bounds and keystroke check, the spin
// edit, the combo box and its drop-down list. Each takes part in the skin
// contract, is 17 pixels high, and has a rounded window (cut corners for the
// combo box) while it has a skin.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/SaisieDate.h"
#include "ui/toolkit/skin/SkinPack.h"

namespace vt {

class TQLSkinPopupMenu;
class TQLbsSkinPopupMonthCalendar;

// The edits share their window shape, their height and the caret sent back to
// the start when the focus leaves, so that a long text shows its beginning.
class TQLbsSkinEdit : public QLineEdit, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinEdit(QWidget* parent = nullptr);
  ~TQLbsSkinEdit() override;
  // The context menu, built anew each time it is asked for.
  TQLSkinPopupMenu* ConstruireMenuContextuel();

 protected:
  VT_EVENEMENTS_QT(paint, resize, focusOut, contextMenu);
  void ChargerSkin() override;

 private:
  TQLSkinPopupMenu* menu_ = nullptr;
};

class TQLbsSkinMaskEdit : public TQLbsSkinEdit {
  Q_OBJECT
 public:
  explicit TQLbsSkinMaskEdit(QWidget* parent = nullptr) : TQLbsSkinEdit(parent) {}
};

class TQLbsSkinPasswordEdit : public TQLbsSkinEdit {
  Q_OBJECT
 public:
  explicit TQLbsSkinPasswordEdit(QWidget* parent = nullptr);
};

enum class TValueType : uint8_t { vtInteger, vtFloat };

class TQLbsSkinNumericEdit : public TQLbsSkinEdit {
  Q_OBJECT
 public:
  explicit TQLbsSkinNumericEdit(QWidget* parent = nullptr);
  TValueType ValueType = TValueType::vtInteger;
  double MinValue = 0;
  double MaxValue = 0;  // both 0: no bounds
  double Value() const noexcept { return value_; }
  void SetValue(double valeur);
  // Called when focus leaves with a number outside the bounds (when there
  // are bounds).
  std::function<void(QObject*)> OnAutoCorrectionMinMax;

 protected:
  VT_EVENEMENTS_QT(keyPress, focusOut);

 private:
  QString Texte(double valeur) const;
  double value_ = 0;
};

class TQLbsSkinSpinEdit : public QSpinBox, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinSpinEdit(QWidget* parent = nullptr);

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  void ChargerSkin() override;
};

// The drop-down list of the combo box, with a skinned scroll bar.
class TQLbsPopupListBox : public QListView {
  Q_OBJECT
 public:
  explicit TQLbsPopupListBox(QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// The drop-down width for its items: the widest plus 20; 0 (as wide as the
// combo box) when the combo box is at least that wide; the scroll bar's width
// added when the items outnumber the visible rows.
int32_t LargeurListeDeroulante(const QFontMetrics& fm, const QStringList& elements, int32_t largeurCombo,
                               int32_t lignesVisibles, int32_t largeurAscenseur);

class TQLbsSkinComboBox : public QComboBox, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinComboBox(QWidget* parent = nullptr);
  bool AutoListSize = false;
  // Empties the list and selects nothing.
  void Vider();
  // The index of a text among the items, letter case ignored; -1 when absent.
  int32_t IndexDe(const QString& texte) const;
  void showPopup() override;
  // The drop-down width last asked for (0: the combo box's own).
  int32_t ListBoxWidth() const noexcept { return largeurListe_; }
  void CalculerLargeurListe();

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  void ChargerSkin() override;

 private:
  int32_t largeurListe_ = 0;
};

class TQLbsSkinDateEdit : public QDateEdit, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinDateEdit(QWidget* parent = nullptr);

  TJoursSemaine JoursInterdits() const noexcept { return joursInterdits_; }
  void SetJoursInterdits(TJoursSemaine valeur);
  QDate MinDate() const { return minDate_; }
  void SetMinDate(const QDate& valeur);
  QDate MaxDate() const { return maxDate_; }
  void SetMaxDate(const QDate& valeur);
  bool EstDateInterdite(const QDate& date) const;
  // Sets the date without the change signal.
  void AffecterDateSansEvenement(const QDate& date);
  // Whether the text a keystroke would produce may stand.
  bool EstTexteValide(const QString& texte) const;
  TQLbsSkinPopupMonthCalendar* Calendrier() const { return calendrier_; }

 protected:
  VT_EVENEMENTS_QT(paint, resize, keyPress);
  QValidator::State validate(QString& texte, int& position) const override;
  void ChargerSkin() override;

 private:
  TJoursSemaine joursInterdits_ = 0;
  QDate minDate_;
  QDate maxDate_;
  TQLbsSkinPopupMonthCalendar* calendrier_;
  // A digit just filled its field and the caret went on to the next: the
  // separator typed after it is that same step, not one more.
  bool champPasse_ = false;
};

// The text of a numeric date field as a mask ("1/12/2026" while the day is
// typed reads "1 /12/2026"), with a position of the text moved to the mask's;
// the text itself when the format is not three numeric fields.
QString TexteDateEnMasque(const QString& texte, const QString& format, QChar separateur, int* position = nullptr);

}  // namespace vt
