#pragma once
// The two handlers of an entry dialog, declared in one line: it sets its
// fields up when it is shown (texts, focus, selection) and reads the keys of
// its fields through a filter (Enter moves on or validates). Each dialog
// defines both in its unit. What follows the macro is protected until the
// next "public:" or "private:".
//
//   class TFichePonderation : public TQLSkinFormArrondie {
//     Q_OBJECT
//    public:
//     ...
//     VT_EVENEMENTS_FICHE_SAISIE
//
//    private:
//     ...
//   };

class QEvent;
class QObject;
class QShowEvent;

#define VT_EVENEMENTS_FICHE_SAISIE         \
 protected:                                \
  void showEvent(QShowEvent* e) override; \
  bool eventFilter(QObject* objet, QEvent* e) override;
