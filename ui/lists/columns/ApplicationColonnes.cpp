/*
 * Carries column settings between the definition table and a skinned list. Applying the table
 * gives widths, order and states to the columns the list declares and records in each definition
 * whether it is available. Fitting to a display size changes only the list and the zone, and the
 * ranks travel back from the list to the table.
 */
#include "ui/lists/columns/ApplicationColonnes.h"

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/StockageColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"

#include <QFont>
#include <algorithm>

namespace vt {

void AppliquerTableColonnes(TQLSkinListe& liste, uint8_t sorte, uint8_t classeLargeur) {
  // Entry 7 of the widths is the print width, so screen classes stop at 6.
  if (classeLargeur > 6) classeLargeur = 6;
  // The definitions are copies taken beforehand, so writing each one back cannot disturb this
  // walk.
  for (TypeDefinitionColonne d : DefinitionsDeLaSorte(sorte)) {
    const QString id = QString::fromStdString(d.Identifiant.Texte());
    if (liste.IndiceColonne(id) < 0) {
      d.Indicateurs &= uint8_t(~ColonneDisponible);
      ModifierDefinitionColonne(d);
      continue;
    }
    d.Indicateurs |= ColonneDisponible;
    liste.SetLargeurColonneNommee(id, d.Largeurs[classeLargeur]);
    // Rank 0 means no set position: the column stays where the list has it.
    if (d.Rang > 0) liste.DeplacerColonne(id, int32_t(d.Rang));
    liste.SetColonneAffichable(id, (d.Indicateurs & ColonneDisponible) != 0);
    liste.SetColonneVisible(id, (d.Indicateurs & ColonneAffichee) != 0);
    liste.SetColonneModifiable(id, (d.Indicateurs & ColonneModifiable) != 0);
    ModifierDefinitionColonne(d);
  }
}

void AjusterListeAuxDimensions(TQLSkinListe& liste, uint8_t sorte, const TDimensionsListe& dimensions, QRect& zone) {
  const uint8_t classe = std::min<uint8_t>(dimensions.ClasseLargeur, 6);
  QFont police = liste.Liste()->font();
  if (dimensions.TaillePolice > 0) police.setPointSize(dimensions.TaillePolice);
  liste.Liste()->setFont(police);
  if (dimensions.HauteurLigne > 0) liste.Liste()->SetDefaultRowHeight(dimensions.HauteurLigne);
  for (const TypeDefinitionColonne& d : DefinitionsDeLaSorte(sorte)) {
    const QString id = QString::fromStdString(d.Identifiant.Texte());
    // A width of 0 keeps the list's current one.
    if (liste.IndiceColonne(id) >= 0 && d.Largeurs[classe] > 0) liste.SetLargeurColonneNommee(id, d.Largeurs[classe]);
  }
  // Must follow the width changes, since the total is computed from them.
  zone.setWidth(std::min(zone.width(), liste.LargeurTotale()));
}

void ReporterRangsColonnes(uint8_t sorte, const TQLSkinListe& liste) {
  ReporterRangsColonnes(sorte, [&](const std::string& id) { return liste.RangColonneNommee(QString::fromStdString(id)); });
}

}  // namespace vt
