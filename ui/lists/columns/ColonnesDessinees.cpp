/*
 * Draws list columns whose title comes from a catalogue definition and whose cells come from a
 * routine given by the screen. The definition is copied once, at construction, so a later change
 * in the catalogue does not reach the title.
 */
#include "ui/lists/columns/ColonnesDessinees.h"

#include <QPainter>
#include <utility>

namespace vt {

TColonneCatalogueDessinee::TColonneCatalogueDessinee(uint8_t sorte, std::string_view identifiant, int32_t largeur,
                                                     TDessin dessin)
    : TInfoColonneVTClientGraphique(TypeChaineCourte30::De(identifiant), 80, QString()), dessin_(std::move(dessin)) {
  definition_ = RechercherDefinitionColonne(sorte, identifiant).value_or(DefinitionVide(sorte, identifiant));
  // A width of 0 in class 0, as in the zeroed fallback definition, gives way to the caller's
  // width.
  Largeur = definition_.Largeurs[0] > 0 ? definition_.Largeurs[0] : largeur;
}

void TColonneCatalogueDessinee::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerTitreTexte(aRow, rect, definition_);
}

void TColonneCatalogueDessinee::DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  dessin_(aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
}

void DessinerTitreGrasAGauche(QPainter& p, const QRect& rect, const QString& titre) {
  // Saved and restored so that the bold font does not carry over into the caller's later drawing.
  p.save();
  QFont gras = p.font();
  gras.setBold(true);
  p.setFont(gras);
  p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, titre);
  p.restore();
}

}  // namespace vt
