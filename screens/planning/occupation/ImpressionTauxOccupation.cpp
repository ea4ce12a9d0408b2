/*
 * Lays the occupation table out on pages and paints them as images. MiseEnPage measures the bold
 * font and derives column widths, row heights and page counts; NombrePagesOccupation and
 * DessinerPageOccupation both call it, so they agree on the pages as long as table, zone size and
 * options are the same. ImprimerTauxOccupation takes the page count, then paints each page on an
 * image of its own. Texts and flags of the cells come from the table, which must already be
 * computed and stay unchanged while the pages are drawn.
 */
#include "screens/planning/occupation/ImpressionTauxOccupation.h"

#include "foundation/calendar/Calendrier.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace vt {

namespace {

// A sample of a wide cell text for each mode. Its bold width becomes the width of the week
// columns, so a longer format in the table's texts needs a longer sample here.
QString TexteReference(const TypeReglagesOccupation& r) {
  if (r.enTaux) return " 999 % ";
  return r.dureeBrute ? "9999h99 " : "9999h99 / 9999h99";
}

QFont Gras(QFont f) {
  f.setBold(true);
  return f;
}

}  // namespace

int LargeurColonneSemaine(const TypeReglagesOccupation& reglages, const QFont& police) {
  return QFontMetrics(Gras(police)).horizontalAdvance(TexteReference(reglages));
}

int LargeurColonneNoms(const TypeReglagesOccupation& reglages, const QFont& police) {
  // The wider the week columns, the smaller the multiple: a 60-pixel rate column gives 240 pixels
  // for the names.
  const double facteur = reglages.enTaux ? 4.0 : reglages.dureeBrute ? 3.5 : 2.0;
  return int(facteur * LargeurColonneSemaine(reglages, police));
}

// The offset, 1 to 6, of the first day that falls in another month, or 0 when the week stays in
// one. A week starting on the 29th of a 31-day month gives 3.
int JourChangementMois(const QDate& debut) {
  for (int j = 1; j <= 6; ++j)
    if (debut.addDays(j).month() != debut.month()) return j;
  return 0;
}

namespace {

// Where everything of a printout stands on a zone of some size.
struct TMiseEnPage {
  QFont gras;
  int hTexte = 0, ligne = 0, largeurNoms = 0, largeurSemaine = 0, hauteurTitre = 0;
  std::vector<int> autres;  // after the names: 0 the total, then the weeks
  // Pointers into the table's own rows: reordering or recomputing the table invalidates them.
  std::vector<const TypeRessourceOccupation*> ressources;
  std::vector<uint32_t> numeros;  // of the printed resources, for the totals row
  // False when the options name resources; the totals row is then counted over those alone.
  bool toutes = true;
  int parPage = 1, lignesParPage = 1, nombreLignes = 1, pagesLignes = 1, pagesColonnes = 1;
};

int RetraitOccupation(int hauteurTexte) { return std::max(2, hauteurTexte / 5); }

// A name still wider than its cell is drawn in a font lowered to fit it, as
// far as half its size; only past that it ends with "...".
void EcrireNomOccupation(QPainter& p, const QRect& r, const QString& nom) {
  const QFont police = p.font();
  QFont f = police;
  // Eight steps at most: a 20-pixel font goes no lower than 12, while a 12-pixel one stops at 6
  // because 5 would be under half. A font set in points has no positive pixelSize(), hence the
  // second branch.
  for (int essai = 0; essai < 8 && QFontMetrics(f).horizontalAdvance(nom) > r.width(); ++essai) {
    if (f.pixelSize() > 0) {
      if (2 * (f.pixelSize() - 1) < police.pixelSize()) break;
      f.setPixelSize(f.pixelSize() - 1);
    } else {
      if (2 * (f.pointSizeF() - 0.5) < police.pointSizeF()) break;
      f.setPointSizeF(f.pointSizeF() - 0.5);
    }
  }
  p.setFont(f);
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(f).elidedText(nom, Qt::ElideRight, r.width()));
  p.setFont(police);
}

TMiseEnPage MiseEnPage(const TTableOccupation& table, const QSize& zone, const TypeOptionsImpressionOccupation& o) {
  TMiseEnPage m;
  const TypeReglagesOccupation& reglages = table.Reglages();
  m.gras = Gras(o.police);
  const QFontMetrics mesure(m.gras);
  m.hTexte = mesure.height();
  m.ligne = m.hTexte + std::max(4, m.hTexte / 3);
  m.hauteurTitre = 2 * m.hTexte;
  m.largeurNoms = LargeurColonneNoms(reglages, o.police);
  // Kept at 1 or more because the page width is divided by it below.
  m.largeurSemaine = std::max(1, LargeurColonneSemaine(reglages, o.police));
  m.autres.push_back(0);
  for (int s : table.SemainesSelectionnees()) m.autres.push_back(s);
  if (o.ressources.empty()) {
    for (const TypeRessourceOccupation& r : table.Ressources()) m.ressources.push_back(&r);
  } else {
    m.toutes = false;
    // Rows print in the order given, and numbers the table does not know are dropped.
    for (uint32_t n : o.ressources)
      if (const TypeRessourceOccupation* r = table.Ressource(n)) m.ressources.push_back(r);
  }
  for (const TypeRessourceOccupation* r : m.ressources) m.numeros.push_back(r->numero);
  // The names' column widens to the longest printed name, up to half the
  // page: a long name is read whole rather than cut by the weeks after it.
  int plusLongNom = 0;
  for (const TypeRessourceOccupation* r : m.ressources)
    plusLongNom = std::max(plusLongNom, mesure.horizontalAdvance(QString::fromStdString(r->libelle)));
  m.largeurNoms = std::max(m.largeurNoms, std::min(plusLongNom + 2 * RetraitOccupation(m.hTexte) + 1, zone.width() / 2));
  // A page takes at least one column, and below at least one row, even on a tiny zone; both
  // numbers serve as divisors for the page counts.
  m.parPage = std::max(1, (zone.width() - m.largeurNoms) / m.largeurSemaine);
  const int hauteurEntete = m.hauteurTitre + 3 * m.ligne;
  m.lignesParPage = std::max(1, (zone.height() - hauteurEntete) / m.ligne);
  m.nombreLignes = int(m.ressources.size()) + 1;  // the totals row closes the list
  // Rounds up: 45 rows at 20 per page give (45 + 19) / 20 = 3 pages. The columns are counted the
  // same way.
  m.pagesLignes = (m.nombreLignes + m.lignesParPage - 1) / m.lignesParPage;
  m.pagesColonnes = (int(m.autres.size()) + m.parPage - 1) / m.parPage;
  return m;
}

}  // namespace

int NombrePagesOccupation(const TTableOccupation& table, const QSize& zone,
                          const TypeOptionsImpressionOccupation& options) {
  const TMiseEnPage m = MiseEnPage(table, zone, options);
  return m.pagesLignes * m.pagesColonnes;
}

void DessinerPageOccupation(QPainter& p, const QRect& zone, const TTableOccupation& table, const std::string& titre,
                            const TypeOptionsImpressionOccupation& o, int n) {
  const TMiseEnPage m = MiseEnPage(table, zone.size(), o);
  if (n < 0 || n >= m.pagesLignes * m.pagesColonnes) return;
  // Pages run down all the rows before moving on to the next columns. With 3 pages of rows, page 4
  // (counted from 0) shows the second block of columns (4 / 3 = 1) and the second block of rows (4
  // % 3 = 1).
  const size_t premiereColonne = size_t(n / m.pagesLignes) * size_t(m.parPage);
  const size_t derniere = std::min(m.autres.size(), premiereColonne + size_t(m.parPage));
  const int premiereLigne = (n % m.pagesLignes) * m.lignesParPage;
  const int ligne = m.ligne, largeurSemaine = m.largeurSemaine, largeurNoms = m.largeurNoms;
  const QColor surligne = o.noirEtBlanc ? QColor(Qt::gray) : QColor(0, 120, 215);
  const QColor rouge = o.noirEtBlanc ? QColor(Qt::gray) : QColor(Qt::red);
  const QFontMetrics mesure(m.gras);
  p.save();
  QPen trait(Qt::black);
  trait.setWidth(std::max(1, m.hTexte / 14));
  auto plume = [&](const QColor& c) {
    trait.setColor(c);
    p.setPen(trait);
  };
  p.setFont(m.gras);
  plume(Qt::black);
  int y = zone.top();
  const int gauche = zone.left();
  p.drawText(QRect(gauche, y, zone.width(), m.hauteurTitre), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(titre));
  y += m.hauteurTitre;
  // k is a column index over the whole printout, not within the page; x(derniere) is the right
  // edge of the last column drawn.
  auto x = [&](size_t k) { return gauche + largeurNoms + int(k - premiereColonne) * largeurSemaine; };
  // Two title lines on silver: names and total over both, months then dates over the weeks.
  const QRect noms(gauche, y, largeurNoms, 2 * ligne);
  p.fillRect(QRect(gauche, y, largeurNoms + int(derniere - premiereColonne) * largeurSemaine, 2 * ligne),
             QColor(Qt::lightGray));
  p.drawText(noms, Qt::AlignCenter, QString::fromStdString(SupConstNom.Texte()));
  p.drawRect(noms);
  for (size_t k = premiereColonne; k < derniere; ++k) {
    const int s = m.autres[k];
    if (s == 0) {
      const QRect total(x(k), y, largeurSemaine, 2 * ligne);
      p.drawText(total, Qt::AlignCenter, QString::fromStdString(SupConstTotal1.Texte()));
      p.drawRect(total);
      continue;
    }
    // Without a valid first day the heading falls back to the week's number, and the week adds
    // nothing to the month band.
    const QDate debut = o.PremierJour ? o.PremierJour(s) : QDate();
    const QRect date(x(k), y + ligne, largeurSemaine, ligne);
    p.drawText(date, Qt::AlignCenter, debut.isValid() ? QLocale().toString(debut, "dd/MM") : QString::number(s));
    p.drawRect(date);
    // The month band: a month's name where it starts (or where the page starts); a week
    // that enters a new month is split at that day.
    if (!debut.isValid()) continue;
    const int jour = JourChangementMois(debut);
    // In a 60-pixel column a change at offset 3 is drawn at 60 * 3 / 6 = 30, and one at offset 6
    // on the right edge.
    const int coupe = largeurSemaine * jour / 6;
    const bool premiere = k == premiereColonne || m.autres[k - 1] == 0;
    p.save();
    // A month's name gets a rectangle four columns wide so that it can run over the following
    // weeks; the clip stops it at the last column of the page.
    p.setClipRect(QRect(x(premiereColonne), y, int(derniere - premiereColonne) * largeurSemaine, ligne));
    auto nomMois = [&](int g, int mois, bool separe) {
      if (separe) p.drawLine(g, y, g, y + ligne);
      p.drawText(QRect(g + m.hTexte / 6, y, 4 * largeurSemaine, ligne), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, true, true)));
    };
    // A week starting on the 1st gets its separator on the left edge. The first week of the page
    // always names its month, but needs no line there.
    if (premiere || debut.day() == 1) nomMois(x(k), debut.month(), !premiere);
    if (jour) nomMois(x(k) + coupe, debut.addDays(jour).month(), true);
    p.restore();
  }
  // The total can only be the first column, so on pages that carry it the band's frame starts one
  // column further right.
  const int debutSemaines = x(premiereColonne) + (m.autres[premiereColonne] == 0 ? largeurSemaine : 0);
  p.drawRect(QRect(debutSemaines, y, x(derniere) - debutSemaines, ligne));
  y += 2 * ligne;

  const int nombreRessources = int(m.ressources.size());
  const int retrait = RetraitOccupation(m.hTexte);
  for (int i = premiereLigne; i < std::min(m.nombreLignes, premiereLigne + m.lignesParPage); ++i, y += ligne) {
    // The index just past the last resource is the totals row. It has no name cell and stays blank
    // under the total column.
    const bool totaux = i == nombreRessources;
    if (!totaux) {
      const QRect nom(gauche, y, largeurNoms, ligne);
      plume(Qt::black);
      EcrireNomOccupation(p, nom.adjusted(retrait, 0, -retrait, 0), QString::fromStdString(m.ressources[size_t(i)]->libelle));
      p.drawRect(nom);
    }
    for (size_t k = premiereColonne; k < derniere; ++k) {
      const int s = m.autres[k];
      const QRect cellule(x(k), y, largeurSemaine, ligne);
      if (totaux && s == 0) continue;
      const uint32_t numero = totaux ? 0 : m.ressources[size_t(i)]->numero;
      // The stored weekly totals cover the whole table, so a selection of resources has them
      // counted again from its own numbers.
      const TTableOccupation::TypeCellule c = totaux    ? (m.toutes ? table.TotalSemaine(s) : table.TotalSemaine(s, m.numeros))
                                              : s == 0 ? table.CelluleTotal(numero)
                                                       : table.CelluleSemaine(numero, s);
      if (totaux || s == 0) {
        // Filled before the text is drawn, or it would cover it. In these cells the white pen
        // takes the place of the red for over-occupation and holidays.
        p.fillRect(cellule, surligne);
        plume(Qt::white);
      } else {
        plume(!o.noirEtBlanc && (c.surOccupee || c.ferie) ? rouge : QColor(Qt::black));
      }
      // The cell's "I" is not printed: a centred block, as wide as "9 ", stands in its place.
      if (c.indisponible) {
        const int l = mesure.horizontalAdvance("9 ");
        p.fillRect(QRect(cellule.center().x() - l / 2, cellule.top() + retrait, l, cellule.height() - 2 * retrait),
                   rouge);
      } else {
        p.drawText(cellule.adjusted(retrait, 0, -retrait, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(c.texte));
      }
      // The text may have left the pen white or red, and the cell borders are black.
      plume(Qt::black);
      p.drawRect(cellule);
    }
  }
  p.restore();
}

std::vector<QImage> ImprimerTauxOccupation(const TTableOccupation& table, const std::string& titre,
                                           const TypeOptionsImpressionOccupation& o) {
  const QRect zone(o.marge, o.marge, o.page.width() - 2 * o.marge, o.page.height() - 2 * o.marge);
  std::vector<QImage> pages;
  const int n = NombrePagesOccupation(table, zone.size(), o);
  for (int i = 0; i < n; ++i) {
    QImage page(o.page, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    DessinerPageOccupation(p, zone, table, titre, o, i);
    // The painter has to release the image before it is moved into the list.
    p.end();
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace vt
