/*
 * Sets dialog controls from stored values without running what a user's click would run, and draws
 * dash-dot frames and labels on pages. Qt controls only have their signals blocked, while the
 * toolkit's boxes also carry an OnClick handler, which is taken out during the change and put
 * back. The drawing methods build on each other, frame first and label second, and hand the
 * painter back with the pen and font it came with.
 */
#include "printing/UtilitairesImpression.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSignalBlocker>

#include "printing/DessinImp.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// Runs the change with the control's click handler set aside.
template <class Controle, class Changement>
void SansGestionnaire(Controle& c, Changement changement) {
  // A moved-from handler has no guaranteed state, hence the explicit null below. The handler is
  // put back on both exits, because losing it would leave the control deaf to later clicks.
  auto gestionnaire = std::move(c.OnClick);
  c.OnClick = nullptr;
  QSignalBlocker bloqueur(&c);
  try {
    changement();
  } catch (...) {
    c.OnClick = std::move(gestionnaire);
    throw;
  }
  c.OnClick = std::move(gestionnaire);
}
}  // namespace

QString CadreTexte(const TChaineRessource& texte) { return " " + Q(texte) + " "; }

void CocherSansSignal(QAbstractButton* bouton, bool coche) {
  const QSignalBlocker bloqueur(bouton);
  bouton->setChecked(coche);
}

bool FixerImageBouton(QAbstractButton& bouton, const QString& nom) {
  // Through the program's picture loader, which takes the colour-blind
  // variant when that mode is on.
  bool chargee = false;
  const QImage bande = ChargerImageRessource(TClasseImage::Png, nom.toStdString(), &chargee)->Image();
  if (!chargee || bande.isNull()) return false;
  // The side of the square comes from the strip's height: a 64 x 16 strip gives a 16 x 16 icon cut
  // from its left end.
  const int cote = bande.height();
  bouton.setText(QString());
  bouton.setIcon(QIcon(QPixmap::fromImage(bande.copy(0, 0, cote, cote))));
  bouton.setIconSize(QSize(cote, cote));
  return true;
}

void CocherSansEvenement(TQLCustomCBRB& controle, bool coche) {
  SansGestionnaire(controle, [&] { controle.SetChecked(coche); });
}

void ModifierCocheSansEvenement(TQLCustomCheckBox& controle, bool coche) {
  SansGestionnaire(controle, [&] { controle.SetState(coche ? cbChecked : cbUnchecked); });
}

bool EstCoche(const TQLCustomCheckBox& controle) { return controle.State() == cbChecked; }

void RemplirMemoSansEvenement(TQLSkinMemo& memo, const QStringList& lignes) {
  QSignalBlocker bloqueur(&memo);
  memo.clear();
  for (const QString& l : lignes) memo.appendPlainText(l);
}

void FixerTexteMemoSansEvenement(TQLSkinMemo& memo, const QString& texte) {
  RemplirMemoSansEvenement(memo, QStringList{texte});
}

void TTraceDebug::TracerRect(QPainter& p, const TRectImp& r, const QColor& couleur) {
  QPen ancien = p.pen();
  // Width 0 makes a cosmetic pen, one pixel wide whatever the painter's scale.
  p.setPen(QPen(couleur, 0, Qt::DashDotLine));
  TDessinImp::DessinerBordures(p, r, kBordCadre);
  p.setPen(ancien);
}

void TTraceDebug::EcrireLibelle(QPainter& p, const TRectImp& r, const QString& texte, const QColor& couleur) {
  TFontSauvegarde police(p);
  QPen ancien = p.pen();
  p.setPen(couleur);
  QFont f = p.font();
  f.setPointSize(60);
  p.setFont(f);
  TDessinImp::EcrireTexteLimite(p, r, ".", true, kAlignCentre, kAlignCentre, 5, texte);
  p.setPen(ancien);
}

void TTraceDebug::TracerCadre(QPainter& p, const TRectImp& r, const QString& libelle, const QColor& couleur) {
  TracerRect(p, r, couleur);
  if (!libelle.isEmpty()) EcrireLibelle(p, r, libelle, couleur);
}

void TTraceDebug::TracerLigne(QPainter& p, QPoint a, QPoint b, const QString& libelle, const QColor& couleur,
                              bool dessous) {
  QPen ancien = p.pen();
  p.setPen(QPen(couleur, 0, Qt::DashDotLine));
  p.drawLine(a, b);
  p.setPen(ancien);
  if (libelle.isEmpty()) return;
  // Measured in the painter's own font, before EcrireLibelle changes it. With a.y() = 200 and h =
  // 30 the label's band is 170 to 200 above the line, or 200 to 230 below.
  int32_t h = TDessinImp::HauteurTexte(p);
  int32_t y = dessous ? a.y() : a.y() - h;
  EcrireLibelle(p, {std::min(a.x(), b.x()), y, std::max(a.x(), b.x()), y + h}, libelle, couleur);
}

}  // namespace vt
