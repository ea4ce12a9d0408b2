#pragma once
// What the print dialogs use to set their controls from stored values
// without running the handlers meant for the user's clicks, the titles of
// their group boxes, a font saver and the frames drawn on pages while the
// layout is being checked, and the buttons of the questions a run asks.

#include <QCheckBox>
#include <QPainter>
#include <QStringList>
#include <cstdint>

#include "foundation/text/Textes.h"
#include "printing/rules/Blocs.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SkinMemo.h"

namespace vt {

// The buttons Yes and No of a question asked during a run.
inline constexpr uint32_t kBoutonsOuiNon = 1 | 2;

// A group box's title: the text with a space each side, clear of the frame.
QString CadreTexte(const TChaineRessource& texte);
// A picture button of the print dialogs: the first state of one of the
// program's picture strips as the button's icon (the button greys it itself
// when disabled); false, the button left as it was, when there is no such
// picture.
bool FixerImageBouton(QAbstractButton& bouton, const QString& nom);
// A box or button set from the options, its click handler not fired.
void CocherSansSignal(QAbstractButton* bouton, bool coche);
inline void ModifierCaseSansEvenement(QCheckBox& caseACocher, bool coche) { CocherSansSignal(&caseACocher, coche); }
void CocherSansEvenement(TQLCustomCBRB& controle, bool coche);
void ModifierCocheSansEvenement(TQLCustomCheckBox& controle, bool coche);
// A greyed box counts as not ticked.
bool EstCoche(const TQLCustomCheckBox& controle);
void RemplirMemoSansEvenement(TQLSkinMemo& memo, const QStringList& lignes);
void FixerTexteMemoSansEvenement(TQLSkinMemo& memo, const QString& texte);

// Gives the painter its font back when it goes.
class TFontSauvegarde {
 public:
  explicit TFontSauvegarde(QPainter& p) : p_(&p), copie_(p.font()) {}
  ~TFontSauvegarde() {
    if (p_) p_->setFont(copie_);
  }
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;
  // The font is no longer given back.
  void Oublier() { p_ = nullptr; }

 private:
  QPainter* p_;
  QFont copie_;
};

// Dash-dot frames and labels drawn on pages when the report asks for them;
// the pen and the font are given back.
class TTraceDebug {
 public:
  static void TracerRect(QPainter& p, const TRectImp& r, const QColor& couleur);
  static void EcrireLibelle(QPainter& p, const TRectImp& r, const QString& texte, const QColor& couleur);
  static void TracerCadre(QPainter& p, const TRectImp& r, const QString& libelle, const QColor& couleur);
  static void TracerLigne(QPainter& p, QPoint a, QPoint b, const QString& libelle, const QColor& couleur,
                          bool dessous);
};

}  // namespace vt
