#include "screens/planning/occupation/ImpressionTauxOccupation.h"

#include "foundation/calendar/Calendrier.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace vt {

namespace {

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
  const double facteur = reglages.enTaux ? 4.0 : reglages.dureeBrute ? 3.5 : 2.0;
  return int(facteur * LargeurColonneSemaine(reglages, police));
}

int JourChangementMois(const QDate& debut) {
  for (int j = 1; j <= 6; ++j)
    if (debut.addDays(j).month() != debut.month()) return j;
  return 0;
}

std::vector<QImage> ImprimerTauxOccupation(const TTableOccupation& table, const std::string& titre,
                                           const TypeOptionsImpressionOccupation& o) {
  const TypeReglagesOccupation& reglages = table.Reglages();
  const QFont gras = Gras(o.police);
  const QFontMetrics mesure(gras);
  const int ligne = mesure.height() + 4;
  const int largeurNoms = LargeurColonneNoms(reglages, o.police);
  const int largeurSemaine = LargeurColonneSemaine(reglages, o.police);
  const QColor surligne = o.noirEtBlanc ? QColor(Qt::gray) : QColor(0, 120, 215);
  const QColor rouge = o.noirEtBlanc ? QColor(Qt::gray) : QColor(Qt::red);
  const std::vector<int> semaines = table.SemainesSelectionnees();
  const std::vector<TypeRessourceOccupation>& ressources = table.Ressources();

  // Columns after the names: the total (index -1), then the weeks; paged by width.
  std::vector<int> autres{0};
  for (int s : semaines) autres.push_back(s);
  const int largeurUtile = o.page.width() - 2 * o.marge - largeurNoms;
  const int parPage = std::max(1, largeurUtile / std::max(1, largeurSemaine));
  const int hauteurEntete = mesure.height() * 2 + 3 * ligne;
  const int lignesParPage = std::max(1, (o.page.height() - 2 * o.marge - hauteurEntete) / ligne);
  const int nombreLignes = int(ressources.size()) + 1;  // the totals row closes the list

  std::vector<QImage> pages;
  for (size_t premiereColonne = 0; premiereColonne < autres.size(); premiereColonne += size_t(parPage)) {
    const size_t derniere = std::min(autres.size(), premiereColonne + size_t(parPage));
    for (int premiereLigne = 0; premiereLigne < nombreLignes; premiereLigne += lignesParPage) {
      QImage page(o.page, QImage::Format_RGB32);
      page.fill(Qt::white);
      QPainter p(&page);
      p.setFont(gras);
      int y = o.marge;
      p.setPen(Qt::black);
      p.drawText(QRect(o.marge, y, o.page.width() - 2 * o.marge, mesure.height() * 2), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(titre));
      y += mesure.height() * 2;
      auto x = [&](size_t k) { return o.marge + largeurNoms + int(k - premiereColonne) * largeurSemaine; };
      // Two title lines on silver: names and total over both, months then dates over the weeks.
      const QRect noms(o.marge, y, largeurNoms, 2 * ligne);
      p.fillRect(QRect(o.marge, y, largeurNoms + int(derniere - premiereColonne) * largeurSemaine, 2 * ligne),
                 QColor(Qt::lightGray));
      p.drawText(noms, Qt::AlignCenter, QString::fromStdString(SupConstNom.Texte()));
      p.drawRect(noms);
      for (size_t k = premiereColonne; k < derniere; ++k) {
        const int s = autres[k];
        if (s == 0) {
          const QRect total(x(k), y, largeurSemaine, 2 * ligne);
          p.drawText(total, Qt::AlignCenter, QString::fromStdString(SupConstTotal1.Texte()));
          p.drawRect(total);
          continue;
        }
        const QDate debut = o.PremierJour ? o.PremierJour(s) : QDate();
        const QRect date(x(k), y + ligne, largeurSemaine, ligne);
        p.drawText(date, Qt::AlignCenter, debut.isValid() ? QLocale().toString(debut, "dd/MM") : QString::number(s));
        p.drawRect(date);
        // The month band: a month's name where it starts (or where the page starts); a week
        // that enters a new month is split at that day.
        if (!debut.isValid()) continue;
        const int jour = JourChangementMois(debut);
        const int coupe = largeurSemaine * jour / 6;
        const bool premiere = k == premiereColonne || autres[k - 1] == 0;
        p.save();
        p.setClipRect(QRect(x(premiereColonne), y, int(derniere - premiereColonne) * largeurSemaine, ligne));
        auto nomMois = [&](int gauche, int mois, bool trait) {
          if (trait) p.drawLine(gauche, y, gauche, y + ligne);
          p.drawText(QRect(gauche + 2, y, 4 * largeurSemaine, ligne), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(TMethodesCalendrier::NomDuMois(mois, true, true)));
        };
        if (premiere || debut.day() == 1) nomMois(x(k), debut.month(), !premiere);
        if (jour) nomMois(x(k) + coupe, debut.addDays(jour).month(), true);
        p.restore();
      }
      const int debutSemaines = x(premiereColonne) + (autres[premiereColonne] == 0 ? largeurSemaine : 0);
      p.drawRect(QRect(debutSemaines, y, x(derniere) - debutSemaines, ligne));
      y += 2 * ligne;

      for (int i = premiereLigne; i < std::min(nombreLignes, premiereLigne + lignesParPage); ++i, y += ligne) {
        const bool totaux = i == int(ressources.size());
        if (!totaux) {
          const QRect nom(o.marge, y, largeurNoms, ligne);
          p.setPen(Qt::black);
          p.setFont(gras);
          p.drawText(nom.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(ressources[size_t(i)].libelle));
          p.drawRect(nom);
        }
        for (size_t k = premiereColonne; k < derniere; ++k) {
          const int s = autres[k];
          const QRect cellule(x(k), y, largeurSemaine, ligne);
          if (totaux && s == 0) continue;
          const TTableOccupation::TypeCellule c = totaux ? table.TotalSemaine(s)
                                                  : s == 0 ? table.CelluleTotal(ressources[size_t(i)].numero)
                                                           : table.CelluleSemaine(ressources[size_t(i)].numero, s);
          if (totaux || s == 0) {
            p.fillRect(cellule, surligne);
            p.setPen(Qt::white);
          } else {
            p.setPen(!o.noirEtBlanc && (c.surOccupee || c.ferie) ? rouge : QColor(Qt::black));
          }
          if (c.indisponible) {
            const int l = mesure.horizontalAdvance("9 ");
            p.fillRect(QRect(cellule.center().x() - l / 2, cellule.top() + 2, l, cellule.height() - 4), rouge);
          } else {
            p.drawText(cellule.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(c.texte));
          }
          p.setPen(Qt::black);
          p.drawRect(cellule);
        }
      }
      p.end();
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

}  // namespace vt
