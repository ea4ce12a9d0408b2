/*
 * Walks the week columns once, groups neighbours of the same month and paints each group's
 * separator and name; the fixed-width overload only builds the cell rectangles and hands over to
 * the general one.
 */
#include "screens/planning/occupation/BandeMois.h"

#include <QPainter>
#include <QPalette>

#include "foundation/calendar/Calendrier.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"

namespace vt {

void DessinerBandeMois(QPainter& p, const QPalette& palette, int hauteur, int nombre,
                       const std::function<int(int colonne)>& semaine,
                       const std::function<QRect(int colonne)>& cellule) {
  const auto& port = PortAffichageOccupation();
  if (!port.MoisSemaine || nombre <= 0 || semaine(0) == 0) return;
  p.save();
  QFont police = p.font();
  police.setBold(true);
  p.setFont(police);
  int debut = 0;
  for (int c = 1; c <= nombre; ++c) {
    const int mois = port.MoisSemaine(semaine(debut));
    // A run closes when the month changes or the columns end; testing c < nombre first keeps
    // semaine from being asked past the last column. With months 9, 9, 10, c = 2 closes columns 0
    // to 1 and c = 3 closes column 2.
    if (c < nombre && port.MoisSemaine(semaine(c)) == mois) continue;
    const int gauche = cellule(debut).left();
    const QRect fin = cellule(c - 1);
    const QRect zone(gauche, 0, fin.left() + fin.width() - gauche, hauteur);
    p.setPen(palette.color(QPalette::Mid));
    p.drawLine(zone.right(), hauteur / 4, zone.right(), hauteur);
    const QString longue = QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, true, true));
    // Measured with the bold font set above, keeping 8 pixels spare.
    const QString nom = p.fontMetrics().horizontalAdvance(longue) + 8 > zone.width()
                            ? QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, false, true))
                            : longue;
    p.setPen(palette.color(QPalette::WindowText));
    p.drawText(zone, Qt::AlignCenter, nom);
    debut = c;
  }
  p.restore();
}

void DessinerBandeMois(QPainter& p, const QPalette& palette, int hauteur, int nombre, int largeur,
                       const std::function<int(int colonne)>& semaine) {
  // Cells of 20 pixels are 19 wide, so columns 0 to 1 give a zone of 39.
  DessinerBandeMois(p, palette, hauteur, nombre, semaine,
                    [largeur](int c) { return QRect(c * largeur, 0, largeur - 1, 1); });
}

}  // namespace vt
