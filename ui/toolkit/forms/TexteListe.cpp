/*
 * Draws clipped text in a cell and runs the entries typed in place over a cell or a control. The
 * entry functions all come down to one, which lays an edit over the rectangle and waits in a local
 * event loop until it closes. The return value says whether the text was kept, the parameters
 * carry the text and the final key, and the shared EtatSaisie and SaisieVideInchangee tell more
 * about the ending. Number entry adds a key filter and a check built from its mask.
 */
#include "ui/toolkit/forms/TexteListe.h"

#include <QAbstractScrollArea>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace vt {

void DessinerTexteAvecMarges(QPainter& p, const QRect& rect, const QString& texte, int32_t margeGauche,
                             int32_t margeDroite, Qt::Alignment alignement) {
  const QRect zone = rect.adjusted(margeGauche, 0, -margeDroite, 0);
  // Margins that eat the whole width leave nothing to draw: 20 wide with margins of 12 and 8 gives
  // 0.
  if (zone.width() <= 0) return;
  DessinerTexteRectangle(p, zone, texte, static_cast<int>(alignement | Qt::AlignVCenter) | Qt::TextSingleLine);
}

void DessinerTexteRectangle(QPainter& p, const QRect& rect, const QString& texte, int format) {
  p.save();
  // Intersecting respects a clip the caller had set, and the restore below gives it back.
  p.setClipRect(rect, Qt::IntersectClip);
  p.drawText(rect, format, texte);
  p.restore();
}

bool SaisirTexteDansListe(QWidget* liste, const QRect& rect, QString& texte, int32_t longueurMax,
                          const std::function<bool(QChar)>& filtreTouche) {
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  return SaisirTexteDansListe(liste, rect, texte, touche, {}, 0, longueurMax, filtreTouche);
}

namespace {

bool SaisirDansListe(QWidget* liste, const QRect& rect, QString& texte, TypeToucheDeValidation& toucheFinale,
                     const std::function<bool(const QString&)>& validation, int32_t option, int32_t longueurMax,
                     const std::function<bool(QChar)>& filtreTouche, bool masque);

}  // namespace

bool SaisirTexteDansListe(QWidget* liste, const QRect& rect, QString& texte, TypeToucheDeValidation& toucheFinale,
                          const std::function<bool(const QString&)>& validation, int32_t option,
                          int32_t longueurMax, const std::function<bool(QChar)>& filtreTouche) {
  return SaisirDansListe(liste, rect, texte, toucheFinale, validation, option, longueurMax, filtreTouche, false);
}

bool SaisirTexteMasqueDansListe(QWidget* liste, const QRect& rect, QString& texte, TypeToucheDeValidation& toucheFinale,
                                int32_t longueurMax) {
  // Cleared before the entry, so the old secret is not shown; it stays empty if the entry is given
  // up.
  texte.clear();
  return SaisirDansListe(liste, rect, texte, toucheFinale, {}, 0, longueurMax, {}, true);
}

namespace {

bool SaisirDansListe(QWidget* liste, const QRect& rect, QString& texte, TypeToucheDeValidation& toucheFinale,
                     const std::function<bool(const QString&)>& validation, int32_t option, int32_t longueurMax,
                     const std::function<bool(QChar)>& filtreTouche, bool masque) {
  // The results are reset before the null check, so a refused call leaves nothing over from the
  // previous entry.
  toucheFinale = TypeToucheDeValidation::tvAucune;
  EtatSaisie() = 0;
  SaisieVideInchangee() = false;
  if (!liste) return false;
  QWidget* hote = liste;
  // In a scroll area the edit becomes a child of the viewport, so rect is read in the viewport's
  // coordinates.
  if (auto* zone = qobject_cast<QAbstractScrollArea*>(liste)) hote = zone->viewport();
  QEventLoop boucle;
  QPointer<TChampsSaisieSimple> edit = new TChampsSaisieSimple(hote, boucle, filtreTouche, option);
  edit->Validation = validation;
  edit->setFont(liste->font());
  // A thin frame shows the cell is being entered: a bare white cell looked
  // like a painted one.
  edit->setFrame(false);
  edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px; background: white; }"));
  if (masque) edit->setEchoMode(QLineEdit::Password);
  if (longueurMax > 0) edit->setMaxLength(longueurMax);
  // Set after the length limit, so a starting text that is too long is cut; it is then selected
  // whole so that typing replaces it.
  edit->setText(texte);
  edit->selectAll();
  edit->setGeometry(rect);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  // A list freed while the edit is open ends the loop too.
  QObject::connect(edit, &QObject::destroyed, &boucle, &QEventLoop::quit);
  boucle.exec();
  // The pointer clears itself if the edit was destroyed with its list; neither may be touched from
  // here, and the caller's text is unchanged.
  if (!edit) {
    EtatSaisie() = SaisieAnnulee;
    return false;
  }
  const bool garde = edit->Garde();
  // Worked out before texte is overwritten, because it needs the starting text.
  SaisieVideInchangee() = texte.isEmpty() && (!garde || edit->text().isEmpty());
  if (garde) texte = edit->text();
  toucheFinale = edit->ToucheFinale();
  edit->hide();
  edit->deleteLater();
  return garde;
}

}  // namespace

bool SaisirTexte(QWidget* controle, QString& texte, int32_t longueurMax) {
  if (!controle || !controle->parentWidget()) return false;
  // geometry() is in the parent's coordinates, hence the parent as host.
  return SaisirTexteDansListe(controle->parentWidget(), controle->geometry(), texte, longueurMax);
}

bool SaisirNombreDansListe(QWidget* liste, const QRect& rect, QString& texte, const QString& masque,
                           TypeToucheDeValidation& toucheFinale) {
  toucheFinale = TypeToucheDeValidation::tvAucune;
  if (!liste) return false;
  // "###.##" gives 3 whole digits, 2 decimals and a length limit of 6; "####" gives 4, 0 and 4,
  // and no point is accepted.
  const qsizetype point = masque.indexOf('.');
  const bool decimal = point >= 0;
  const qsizetype entiers = decimal ? point : masque.size();
  const qsizetype decimales = decimal ? masque.size() - point - 1 : 0;
  auto filtre = [decimal](QChar c) { return c.isDigit() || (decimal && (c == '.' || c == ',')); };
  // The typed text is checked whole: one point at most, and no more digits
  // on either side of it than the mask has.
  auto validation = [entiers, decimales](const QString& t) {
    // Under "###.##", "12,5" becomes "12.5" and passes; "1234.5" fits the 6 characters but has 4
    // whole digits and is refused.
    const QString n = QString(t).replace(',', '.').trimmed();
    if (n.count('.') > 1) return false;
    const qsizetype p = n.indexOf('.');
    return (p < 0 ? n.size() : p) <= entiers && (p < 0 || n.size() - p - 1 <= decimales);
  };
  QString saisi = texte;
  if (!SaisirTexteDansListe(liste, rect, saisi, toucheFinale, validation, 0, int32_t(masque.size()), filtre))
    return false;
  texte = saisi.replace(',', '.');
  return true;
}

bool SaisirNombre(QWidget* controle, QString& texte, const QString& masque, TypeToucheDeValidation& toucheFinale) {
  toucheFinale = TypeToucheDeValidation::tvAucune;
  if (!controle || !controle->parentWidget()) return false;
  return SaisirNombreDansListe(controle->parentWidget(), controle->geometry(), texte, masque, toucheFinale);
}

}  // namespace vt
