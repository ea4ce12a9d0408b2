#include "ui/toolkit/forms/ListeFermee.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "foundation/services/BoiteDeDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// The same pause as the lists' own type-ahead.
constexpr qint64 PauseEntreFrappes = 1000;

class TFrappeListeFermee : public QObject {
 public:
  static constexpr const char* Nom = "FrappeListeFermee";
  explicit TFrappeListeFermee(QComboBox* liste) : QObject(liste), cible_(liste), liste_(liste) {
    setObjectName(Nom);
  }

  bool eventFilter(QObject* objet, QEvent* e) override {
    // Compared as an object first: the list's own destruction sends it
    // events once it is a QComboBox no more, which its guard cannot read.
    if (objet != cible_ || e->type() != QEvent::KeyPress || !liste_ || liste_->isEditable()) return false;
    const auto* touche = static_cast<QKeyEvent*>(e);
    const QString texte = touche->text();
    if (texte.isEmpty() || !texte.at(0).isPrint() ||
        (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return false;
    if (!frappe_.isValid() || frappe_.elapsed() > PauseEntreFrappes) {
      tape_.clear();
      refusee_ = false;
      avant_ = liste_->currentIndex();
    }
    frappe_.start();
    tape_ += texte;
    // The rest of a text already refused is passed by: one word per typing.
    if (refusee_) return true;
    const int trouve = Chercher();
    if (trouve >= 0) {
      Choisir(trouve);
      return true;
    }
    refusee_ = true;
    Choisir(avant_);
    QApplication::beep();
    // Told once the key is through, with the whole text typed by then, so
    // that the keys typed with it are passed by before the box shows.
    QTimer::singleShot(0, this, [this] {
      if (!liste_ || liste_->count() == 0) return;
      // A blank item (any value, as in a search's criteria) is not one of
      // the values the range names.
      int premier = 0;
      while (premier < liste_->count() - 1 && Texte(premier).isEmpty()) ++premier;
      const QString message = Q(ListeFermeeValeurAbsente)
                                  .arg(tape_, avant_ >= 0 ? Texte(avant_) : QString())
                                  .arg(Texte(premier), Texte(liste_->count() - 1));
      AfficherBoiteDeDialogue(true, message.toStdString(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    });
    return true;
  }

 private:
  // The first item from the current one on, round the end, that starts with
  // the text typed; a key struck again and again steps through the items
  // that start with it.
  int Chercher() const {
    const int n = liste_->count();
    const int depart = std::max(liste_->currentIndex(), 0);
    auto premier = [&](const QString& debut, int decalage) {
      for (int i = 0; i < n; ++i) {
        const int k = (depart + decalage + i) % n;
        if (Texte(k).startsWith(debut, Qt::CaseInsensitive)) return k;
      }
      return -1;
    };
    if (const int k = premier(tape_, 0); k >= 0) return k;
    if (tape_.size() > 1 && tape_.count(tape_.at(0)) == tape_.size()) return premier(tape_.left(1), 1);
    return -1;
  }
  // An item's text as read, without the blanks that align it in the list
  // (" 1h00" over "10h00").
  QString Texte(int i) const { return liste_->itemText(i).trimmed(); }
  void Choisir(int i) {
    if (i < 0 || i == liste_->currentIndex()) return;
    liste_->setCurrentIndex(i);
    emit liste_->activated(i);
  }

  const QObject* cible_;
  QPointer<QComboBox> liste_;
  QString tape_;
  QElapsedTimer frappe_;
  int avant_ = -1;
  bool refusee_ = false;
};

}  // namespace

void FermerSaisieListe(QComboBox* liste) {
  if (!liste || liste->findChild<QObject*>(TFrappeListeFermee::Nom, Qt::FindDirectChildrenOnly)) return;
  liste->installEventFilter(new TFrappeListeFermee(liste));
}

}  // namespace vt
