#pragma once
// The printout of an occupation display: a title, a fixed name column, the
// total column and one column per selected week under a band of months (a
// week that ends a month has its cell split at that day), one row per
// resource and a totals row, paged over images of the page's size. In black
// and white the highlight is grey and nothing is red.

#include <QDate>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantTauxOccupationTauxOccupationProf, "Taux d'occupation des enseignants")
VT_TEXTE(EcrImpDiplomeTauxOccupationTauxOccupationDiplome, "Taux d'occupation des diplômes")
VT_TEXTE(EcrImpSalleTauxOccupationTauxOCcupationSalle, "Taux d'occupation des salles")
VT_TEXTE(SupConstTotal1, "Total")

struct TypeOptionsImpressionOccupation {
  bool noirEtBlanc = false;
  QSize page{1123, 794};  // A4 landscape at 96 dpi
  int marge = 30;
  QFont police{"Sans", 8};
  // The first day of a week.
  std::function<QDate(int semaine)> PremierJour;
  // The resources printed, in this order; empty: every resource of the table.
  std::vector<uint32_t> ressources;
};

// Width of the name column: 4, 3.5 or 2 times the reference text by what the cells show.
int LargeurColonneNoms(const TypeReglagesOccupation& reglages, const QFont& police);
int LargeurColonneSemaine(const TypeReglagesOccupation& reglages, const QFont& police);
// The day (1..6) at which a week starting on that date enters a new month; 0 when it does not.
int JourChangementMois(const QDate& debut);

// The pages of a printout: the week columns are paged by width, the rows by
// height, over a zone of that size (the font's pixel size is the device's).
int NombrePagesOccupation(const TTableOccupation& table, const QSize& zone,
                          const TypeOptionsImpressionOccupation& options);
// Draws page n (from 0) in the zone.
void DessinerPageOccupation(QPainter& p, const QRect& zone, const TTableOccupation& table, const std::string& titre,
                            const TypeOptionsImpressionOccupation& options, int n);

// Every page as an image of the options' page size.
std::vector<QImage> ImprimerTauxOccupation(const TTableOccupation& table, const std::string& titre,
                                           const TypeOptionsImpressionOccupation& options);

}  // namespace vt
