/*
 * Sizes list columns from texts measured on a painter, and draws a year's months and weeks as a
 * ruler inside a rectangle. Measuring starts with Initialiser, which puts the font on the painter
 * and fixes the available width; later measurements, line cutting and Ajuster read that shared
 * state. The two ruler methods keep no state between calls: they work from the public settings,
 * with weeks sharing the width equally and months taking theirs from their number of days.
 */
#include "printing/listes/FormateurColonne.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "foundation/calendar/Calendrier.h"
#include "printing/DessinImp.h"
#include "printing/Rapport.h"

namespace vt {

namespace {

// A painter without a device, or a device that reports no resolution, counts as 96 dpi, so the
// converter never gets a zero.
int32_t Resolution(const QPainter& p) {
  const QPaintDevice* d = p.device();
  return d && d->logicalDpiX() > 0 ? d->logicalDpiX() : 96;
}

}  // namespace

TFormateurColonne::TFormateurColonne(QPainter& canevas)
    : canevas_(canevas),
      convertisseur_(std::make_unique<TConvertisseurUnitesImp>(Resolution(canevas), Resolution(canevas),
                                                               Resolution(canevas), Resolution(canevas))) {}

// The font stays on the canvas after the call, so code that changes it before measuring changes
// the results. The size is held at 1 pixel or more because Qt refuses a pixel size of 0; a
// negative count gives no columns.
void TFormateurColonne::Initialiser(int32_t nombre, const TPoliceImpression& police, long double largeurDisponibleMm) {
  QFont f(QString::fromStdString(police.Nom));
  f.setPixelSize(std::max(convertisseur_->PointsVersPixels(police.TailleSouhaitee), 1));
  canevas_.setFont(f);
  largeurs_.assign(size_t(std::max(nombre, 0)), 0);
  disponible_ = largeurDisponibleMm;
}

int32_t TFormateurColonne::LargeurI() const { return QFontMetrics(canevas_.font()).horizontalAdvance(QLatin1Char('i')); }

long double TFormateurColonne::LargeurIMm() const { return PixelsVersMm(LargeurI()); }

long double TFormateurColonne::LargeurTexteMm(const QString& texte, int32_t style) const {
  // The style goes on a copy, so measuring a bold title leaves the canvas font as it was.
  QFont f = canevas_.font();
  f.setBold(style & 1);
  f.setItalic(style & 2);
  f.setUnderline(style & 4);
  return PixelsVersMm(QFontMetrics(f).horizontalAdvance(texte));
}

bool TFormateurColonne::Decouper(const QString& texte, const QString& separateurs, QStringList& lignes,
                                 int32_t variante) const {
  const int32_t largeur = convertisseur_->CentimetresVersPixelsX(disponible_ / 10);
  return variante == 0 ? TDessinImp::DecouperTexte(canevas_, texte, lignes, separateurs, largeur)
                       : TDessinImp::DecouperParagraphe(canevas_, texte, lignes, separateurs, largeur);
}

bool TFormateurColonne::Ajuster() {
  long double somme = 0;
  // Widths of 60, 90 and 50 mm for 100 mm available add up to 200 and become 30, 45 and 25. A sum
  // that already fits is left alone, not stretched, and the result is false.
  for (long double l : largeurs_) somme += l;
  if (somme <= disponible_) return false;
  for (long double& l : largeurs_) l = l * disponible_ / somme;
  return true;
}

void TImpressionReglette::DessinerSemaines(const TImprimable& imprimable, QPainter& p,
                                           const TypeDomaineHebdomadaire& domaine, const TRectImp& r) const {
  if (NombreSemaines <= 0) return;
  // Whole pixels only: 530 pixels for 52 weeks give boxes of 10, and the last 10 pixels on the
  // right stay empty.
  const int32_t largeur = r.Largeur() / NombreSemaines;
  TRectImp boite{r.Gauche, r.Haut + r.Hauteur() / 4, r.Gauche + largeur, r.Bas - r.Hauteur() / 4};
  for (int32_t semaine = 1; semaine <= NombreSemaines; ++semaine) {
    // The domain is not asked about weeks past 55; these still get their frame, but no fill or
    // label.
    if (semaine <= 55 && domaine.Contient(semaine)) {
      if (RemplirSemaines) TDessinImp::RemplirRectangle(p, boite, NoirEtBlanc ? 0x808080 : CouleurSemaine);
      if (AvecLibellesSemaines)
        imprimable.EcrireTexteCellule(
            p, boite, ".", true, kAlignCentre, kAlignCentre,
            QString::fromStdString(TMethodesCalendrier::LibelleSemaine(semaine, LibelleSemaineIso, DateDebut)));
    }
    if (EncadrerSemaines) TDessinImp::DessinerBordures(p, boite, kBordCadre);
    boite.Gauche += largeur;
    boite.Droite += largeur;
  }
}

void TImpressionReglette::DessinerMois(const TImprimable& imprimable, QPainter& p, const TRectImp& r) const {
  const int32_t debut = int32_t(std::lround(DateDebut)), fin = int32_t(std::lround(DateFin));
  // A year of no day has no scale.
  if (fin <= debut) return;
  QFont garde = p.font();
  QFont reguliere = garde;
  reguliere.setBold(false);
  reguliere.setItalic(false);
  reguliere.setUnderline(false);
  p.setFont(reguliere);
  // Thousandths of a pixel per day, to keep precision in integers: 730 pixels for 365 days give
  // 2000, so a month ending 31 days after the start ends at pixel 62.
  const int32_t echelle = MulDivImp(r.Largeur(), 1000, fin - debut);
  int32_t annee, mois, jour;
  DecoderDate(DateDebut, annee, mois, jour);
  // The walk starts on the first of the month even when the year starts later; the part before the
  // start is cut off below.
  TDateTime premier = EncoderDate(annee, mois, 1);
  int32_t finBande = r.Gauche;
  bool premiere = true;
  const int32_t hauteurPolice = imprimable.Options().Police.TailleSouhaiteePixels();
  while (premier < DateFin) {
    const int32_t jours = TMethodesCalendrier::NombreJoursDuMois(annee, mois);
    const TDateTime suivant = premier + jours;
    const int32_t x = MulDivImp(echelle, int32_t(std::lround(suivant)) - debut, 1000);
    // Each band starts where the previous one ended, so rounding leaves neither gap nor overlap,
    // and the last is cut at the right edge.
    TRectImp bande{std::max(finBande, r.Gauche), r.Haut, x <= 0 ? r.Gauche : std::min(r.Gauche + x, r.Droite), r.Bas};
    if (AlternerMois) {
      const uint32_t couleur = NoirEtBlanc ? (premiere ? 0xFFFFFF : 0xC0C0C0) : (premiere ? CouleurMois1 : CouleurMois2);
      TDessinImp::RemplirRectangle(p, bande, couleur);
    }
    const int32_t moitie = jours / 2;
    // A month cut by either end of the year is named only if enough of it shows: with a start on
    // 20 September, 11 days remain, not more than 15, so the name is left out.
    if (AvecNomsMois && suivant - DateDebut > moitie && DateFin + moitie >= suivant) {
      const TRectImp interieur = imprimable.RectSansMarges(bande, true, true);
      const bool court = interieur.Hauteur() < hauteurPolice;
      imprimable.EcrireTexteCellule(p, bande, ".", true, kAlignCentre, kAlignCentre,
                                    QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, !court, true)));
    }
    if (EncadrerMois) TDessinImp::DessinerBordures(p, bande, kBordCadre);
    finBande = bande.Droite;
    premiere = !premiere;
    premier = suivant;
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  p.setFont(garde);
}

}  // namespace vt
