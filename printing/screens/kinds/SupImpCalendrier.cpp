/*
 * Draws the day cells and the legend that the base calendar asks for through its virtual methods,
 * showing periods by colour or, in black and white, by small marks. The base's Dessiner first asks
 * for the number of legend lines, then has the days drawn, and the legend last. Days and legend
 * pick colour and mark from the same period number, which keeps them in step.
 */
#include "printing/screens/kinds/SupImpCalendrier.h"

#include <QPainter>
#include <QPainterPath>

#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "printing/DessinImp.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/rules/DessinCalendrier.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
}

// The calendar is kept by reference, so it must outlive this object.
TDessinCalendrierPeriode::TDessinCalendrierPeriode(TImprimableOldListe& imprimable, bool portrait, uint8_t periodes,
                                                   uint16_t mois, QPainter& canevas, const impcalendrier::TCalendrierImp& calendrier)
    : TDessinCalendrier(imprimable, portrait, mois, canevas), periodes_(periodes), calendrier_(calendrier) {}

int32_t TDessinCalendrierPeriode::NombreLignesLegende() const {
  return AvecLegende && impcalendrier::EnsembleAvecSemaine(calendrier_, periodes_) ? 1 : 0;
}

void TDessinCalendrierPeriode::DessinerMarque(const TRectImp& c, int32_t periode) {
  // The five marks, drawn rather than pictures so that they stay sharp on
  // every printer.
  Canevas.save();
  // These settings last until the restore below, which keeps them from reaching the text and
  // borders drawn next on the same canvas.
  Canevas.setRenderHint(QPainter::Antialiasing, true);
  QPen stylo(Qt::black);
  // An eighth of the mark's width, at least 1: a mark 40 wide gets a line of 5, one 4 wide gets 1
  // and not 0.5.
  stylo.setWidthF(std::max(1.0, c.Largeur() / 8.0));
  Canevas.setPen(stylo);
  Canevas.setBrush(Qt::NoBrush);
  const QRectF r = VersQRect(c);
  switch (periode) {
    case 1: Canevas.drawRect(r); break;
    case 2:
      Canevas.drawLine(r.topLeft(), r.bottomRight());
      Canevas.drawLine(r.topRight(), r.bottomLeft());
      break;
    case 3: {
      QPainterPath t;
      t.moveTo(r.left(), r.bottom());
      t.lineTo(r.center().x(), r.top());
      t.lineTo(r.right(), r.bottom());
      t.closeSubpath();
      Canevas.drawPath(t);
      break;
    }
    case 4:
      Canevas.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
      Canevas.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
      break;
    case 5:
      Canevas.drawLine(QPointF(r.left(), r.top() + r.height() / 3), QPointF(r.right(), r.top() + r.height() / 3));
      Canevas.drawLine(QPointF(r.left(), r.bottom() - r.height() / 3),
                       QPointF(r.right(), r.bottom() - r.height() / 3));
      break;
    default: break;
  }
  Canevas.restore();
}

void TDessinCalendrierPeriode::DessinerLegende(const TRectImp& r) {
  std::array<int32_t, impcalendrier::kNombrePeriodes> largeurs{};
  std::array<QString, impcalendrier::kNombrePeriodes> libelles;
  // Set before the metrics are taken: the widths measured here place the entries, so they must be
  // those of the font that draws the labels.
  Imprimable.FixerPoliceCellule(Canevas, dessincal::kNoir, 0);
  const QFontMetrics m(Canevas.font());
  for (int32_t p = 1; p <= impcalendrier::kNombrePeriodes; ++p) {
    // A period without a name is labelled by its number; the separator is part of the text, so its
    // width is counted too.
    const std::string& nom = calendrier_.NomsPeriodes[size_t(p - 1)];
    libelles[size_t(p - 1)] = Q(nom.empty() ? ImpressionPeriode.Texte() + " " + std::to_string(p) : nom) +
                              Q(EcrImpCalendrierPeriodeSeparateur);
    largeurs[size_t(p - 1)] = m.horizontalAdvance(libelles[size_t(p - 1)]);
  }
  for (const impcalendrier::TEntreeLegende& e : impcalendrier::Legende(r, periodes_, largeurs, EnNoirEtBlanc)) {
    Canevas.drawText(VersQRect(e.Libelle), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     libelles[size_t(e.Periode - 1)]);
    if (EnNoirEtBlanc) {
      DessinerMarque(e.Carre, e.Periode);
    } else {
      TDessinImp::RemplirRectangle(Canevas, e.Carre, impcalendrier::CouleurPeriode(e.Periode));
      TImprimableOldListe::TracerBordures(Canevas, e.Carre, dessincal::kNoir, dessincal::kQuatreCotes);
    }
  }
}

void TDessinCalendrierPeriode::DessinerJour(const TRectImp& r, int32_t jour, TDateTime date) {
  const QString numero = QString::number(jour);
  // Closed days and holidays stop here, so they take no period colour or mark even when their week
  // belongs to a period.
  if (!TTempsVT::JoursOuvres().EstDateOuvree(date) || EstJourFerie(date)) {
    Imprimable.EcrireCellule(Canevas, r, true, dessincal::kNoir, 0, CouleurJourNonOuvre(), dessincal::kQuatreCotes,
                             Qt::AlignCenter, numero);
    return;
  }
  const std::vector<int32_t> periodes = impcalendrier::PeriodesDeLaDate(calendrier_, periodes_, date, DebutAnnee, FinAnnee);
  const int32_t k = int32_t(periodes.size());
  int32_t format = Qt::AlignCenter;
  if (EnNoirEtBlanc) {
    const int32_t hauteurX = QFontMetrics(Canevas.font()).boundingRect(QLatin1Char('X')).height();
    const auto carres = impcalendrier::CarresMarques(r, k, hauteurX);
    for (size_t i = 0; i < carres.size(); ++i) DessinerMarque(carres[i], periodes[i]);
    // Tested on the print's periods and not on this day's, so open days with and without marks
    // keep their number at one height.
    if (impcalendrier::EnsembleAvecSemaine(calendrier_, periodes_)) format = Qt::AlignHCenter | Qt::AlignTop;
  } else {
    // s.Couleur is a rank from 1 among the day's periods, not a period number: for a day in
    // periods 2 and 5, rank 2 takes the colour of period 5.
    for (const impcalendrier::TSousCellule& s : impcalendrier::SousCellules(r, k))
      TDessinImp::RemplirRectangle(Canevas, s.Rect, impcalendrier::CouleurPeriode(periodes[size_t(s.Couleur - 1)]));
  }
  // The number and borders come after the fills or marks, which would otherwise cover them.
  Imprimable.FixerPoliceCellule(Canevas, dessincal::kNoir, 0);
  TImprimableOldListe::EcrireTexte(Canevas, r, QStringLiteral("."), true, format, numero);
  TImprimableOldListe::TracerBordures(Canevas, r, dessincal::kNoir, dessincal::kQuatreCotes);
}

}  // namespace vt
