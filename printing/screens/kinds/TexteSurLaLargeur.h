#pragma once
// A heading of the per-kind prints written from the zone's top-left over its
// width, cut at blanks, as high as it needs, and the painter it is written
// with.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

#include "printing/Rapport.h"
#include "printing/rules/Blocs.h"

namespace vt {

// Its height; measured only unless `dessiner`.
inline int32_t EcrireTexteSurLaLargeur(QPainter& p, const TRectImp& zone, const QString& texte, bool dessiner) {
  const QRect r(zone.Gauche, zone.Haut, zone.Largeur(), 1 << 20);
  const QRect mesure = p.boundingRect(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
  if (dessiner) p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
  return mesure.height();
}

// The block's painter for a list's heading: the printable's font in bold;
// to write it (not only to measure), over a line of that font and in black.
inline QPainter& PeintreEntete(TImprimable& imprimable, TBlocImpression& bloc, bool ecrire) {
  QPainter& p = PeintreDuBloc(bloc);
  imprimable.AppliquerPolice(bloc);
  if (ecrire) imprimable.AjusterHauteurLigne(bloc, 1);
  QFont gras = p.font();
  gras.setBold(true);
  p.setFont(gras);
  if (ecrire) p.setPen(Qt::black);
  return p;
}

}  // namespace vt
