#pragma once
// The toolkit's hint windows, in place of the platform's tooltips: a balloon
// whose tail points at its control, rounded hints, white rounded hints and
// white rounded hints with a bold title line. The hint manager picks, for each
// hint about to show, the window class: the one given to the control itself,
// else the one given to the control's exact class, else its default (none:
// the platform's tooltip).

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "foundation/drawing/Geometrie.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

struct TQLHintProprietes {
  bool cacherSurTouches = true;
};

// Handed to the hint window that shows it.
struct TQLHintData {
  const TQLHintProprietes* proprietes = nullptr;
  QPointer<QWidget> controle;
};

// The platform's animation settings are options of ours, off unless set.
struct TOptionsAnimation {
  bool infobulles = false;
  bool menus = false;
};
TOptionsAnimation& OptionsAnimation();

class TQLHint : public QWidget {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TQLHint(QWidget* parent = nullptr);
  // The window's size for a text, placed at (0, 0).
  virtual QRect CalcHintRect(int32_t largeurMax, const QString& texte, const TQLHintData* donnees);
  virtual void ActivateHint(const QRect& rect, const QString& texte);
  virtual void ActivateHintData(const QRect& rect, const QString& texte, std::unique_ptr<TQLHintData> donnees);
  // Never from another thread than the interface's.
  virtual bool ShouldHideHint() const;
  // Whether an event hides the shown hint. Without hide-on-keys, keys do not.
  virtual bool IsHintMsg(const QEvent* e) const;
  const QString& Texte() const noexcept { return texte_; }
  const TQLHintProprietes* Proprietes() const noexcept { return proprietes_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  VT_EVENEMENTS_QT(paint, hide);
  // The platform's measure: the text word-wrapped within the width, plus 6
  // by 2 of margins.
  QRect MesureTexte(int32_t largeurMax, const QString& texte) const;
  QString texte_;
  const TQLHintProprietes* proprietes_ = nullptr;
  QPointer<QWidget> controle_;  // the hint leaves when the mouse leaves it
};

class TQLHintSansAnimation : public TQLHint {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TQLHintSansAnimation(QWidget* parent = nullptr) : TQLHint(parent) {}
  void ActivateHint(const QRect& rect, const QString& texte) override;
};

// Where a balloon goes against its control (screen coordinates), and its
// tail: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
TRect PlacerBulle(TRect bulle, const TRect& controle, const TRect& bureau, int32_t& queue);
// The balloon's shape for a window of w by h: a rounded rectangle shifted
// away from the tail's corner, and the tail's triangle.
QRegion RegionBulle(int32_t w, int32_t h, int32_t rayon, int32_t queue);

// What the balloon and the rounded hints share: the corners' radius follows
// the text, the window takes its shape on the first paint after each
// activation, and it is painted inside a black line.
class TQLHintDecoupe : public TQLHintSansAnimation {
  Q_OBJECT
 public:
  explicit TQLHintDecoupe(QWidget* parent = nullptr) : TQLHintSansAnimation(parent) {}
  void ActivateHintData(const QRect& rect, const QString& texte, std::unique_ptr<TQLHintData> donnees) override;
  int32_t Rayon() const noexcept { return rayon_; }

 protected:
  // The text's measure; the radius becomes half its smaller side, 8 at most.
  QRect MesurerEtArrondir(int32_t largeurMax, const QString& texte);
  // Before the painter opens: the shape, when an activation asked for it.
  void FixerForme(const QRegion& forme);
  // The background, the black line along the outline, and the text's pen.
  void PeindreFond(QPainter& p, const QRegion& contour, const QColor& fond);
  int32_t rayon_ = 8;

 private:
  bool regionAFixer_ = false;
};

class TQLHintBulle : public TQLHintDecoupe {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TQLHintBulle(QWidget* parent = nullptr);
  QRect CalcHintRect(int32_t largeurMax, const QString& texte, const TQLHintData* donnees) override;
  void ActivateHintData(const QRect& rect, const QString& texte, std::unique_ptr<TQLHintData> donnees) override;
  int32_t Queue() const noexcept { return queue_; }
  // The text's rectangle in the window.
  TRect RectangleTexte() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int32_t queue_ = 0;
};

class TQLHintArrondi : public TQLHintDecoupe {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TQLHintArrondi(QWidget* parent = nullptr);
  QRect CalcHintRect(int32_t largeurMax, const QString& texte, const TQLHintData* donnees) override;
  TRect RectangleTexte() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  virtual void DessinerTexte(QPainter& p, const TRect& rect);
  virtual QColor CouleurFond() const;
};

class TQLHintArrondiBlanc : public TQLHintArrondi {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TQLHintArrondiBlanc(QWidget* parent = nullptr) : TQLHintArrondi(parent) {}

 protected:
  QColor CouleurFond() const override { return Qt::white; }
};

class TQLHintArrondiBlancAvecTitre : public TQLHintArrondiBlanc {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TQLHintArrondiBlancAvecTitre(QWidget* parent = nullptr) : TQLHintArrondiBlanc(parent) {}
  QRect CalcHintRect(int32_t largeurMax, const QString& texte, const TQLHintData* donnees) override;
  // The title (up to and including the CR of the first CR LF) and the rest;
  // without a line break the whole text is the title.
  static void Decouper(const QString& texte, QString& titre, QString& reste);

 protected:
  void DessinerTexte(QPainter& p, const TRect& rect) override;
};

// What the manager decides for a hint about to show.
struct TInfoBulle {
  QPointer<QWidget> controle;
  const QMetaObject* classe = nullptr;  // nullptr: the platform's tooltip
  std::unique_ptr<TQLHintData> donnees;
};

class THintManager : public QObject {
  Q_OBJECT
 public:
  THintManager();
  ~THintManager() override;

  // Window classes by control and by exact control class; their owner fills them.
  void DefinirClasseControle(QWidget* controle, const QMetaObject* classe);
  void DefinirClasseDeClasse(const QMetaObject* classeControle, const QMetaObject* classe);
  const QMetaObject* ClasseDefaut() const noexcept { return classeDefaut_; }
  void SetClasseDefaut(const QMetaObject* classe) { classeDefaut_ = classe; }
  TQLHintProprietes& Proprietes() noexcept { return proprietes_; }

  // Chooses the window class and the hint data; an empty text changes nothing.
  void SurAffichageBulle(const QString& texte, bool& peutAfficher, TInfoBulle& info);
  // Shows the hints of every control through this manager.
  void Installer();
  // The hint window shown last, if still shown.
  TQLHint* BulleAffichee() const { return bulle_; }
  // Shows the hint of a control at a screen position, as the platform would.
  bool AfficherBulle(QWidget* controle, const QPoint& position);
  // The same for a text the control works out itself (a cell's, a column's).
  bool AfficherBulle(QWidget* controle, const QPoint& position, const QString& texte);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  std::map<const QObject*, const QMetaObject*> parControle_;
  std::map<const QMetaObject*, const QMetaObject*> parClasse_;
  const QMetaObject* classeDefaut_ = nullptr;
  TQLHintProprietes proprietes_;
  QPointer<TQLHint> bulle_;
};

// A new hint window of a class (nullptr when it is not one).
TQLHint* CreerBulle(const QMetaObject* classe, QWidget* parent = nullptr);

// The manager installed last, while it lives.
THintManager* GestionnaireBullesInstalle();
// A hint a control works out itself (a cell's text, a column's) shown at a
// screen position through the installed manager, the window class chosen for
// that control; the platform's tooltip without a manager or a class. An empty
// text hides the hint shown. The text is plain unless it opens with "<qt>"
// (styled on purpose: the hint windows show its words).
void AfficherBulleControle(QWidget* controle, const QPoint& position, const QString& texte);

}  // namespace vt
