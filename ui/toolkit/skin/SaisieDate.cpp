/*
 * Holds the rules behind date entry and the month calendar, with no widget or stored state. One
 * part judges a typed text, finished or not, against the short date format. The other lays out a
 * grid of six weeks, turns a point back into a day number, and moves a date by months or years.
 * Drawing and hit testing agree only if both use the same geometry and the same first number.
 */
#include "ui/toolkit/skin/SaisieDate.h"

#include <QStringList>

#include "foundation/calendar/Dates.h"

namespace vt {

QLocale LocaleProgramme() { return QLocale(QLocale::French, QLocale::France); }

bool EstDateHorsBornes(const QDate& date, const QDate& min, const QDate& max, TJoursSemaine interdits) {
  // A null bound means no limit, and both bounds are themselves allowed. Bit 0 of the mask is
  // Sunday, so 0x41 forbids Sundays and Saturdays.
  if (!min.isNull() && date < min) return true;
  if (!max.isNull() && date > max) return true;
  return (interdits & (1u << JourSemaine(date))) != 0;
}

namespace {

bool Numerique(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

QString Partie(const QStringList& parties, int32_t position) {
  return position >= 1 && position <= parties.size() ? parties[position - 1] : QString();
}

}  // namespace

bool EstTexteDateValide(const QString& texte, const QString& formatCourt, QChar separateur,
                        const std::function<bool(const QDate&)>& interdite) {
  // A probe date whose fields can be told apart: 12 is the month, 31 the day, 99 or 9999 the year.
  // It gives each field's position and also its largest value; dd/MM/yyyy yields 31/12/9999, so
  // day, month and year are parts 1, 2 and 3.
  const QString modele = QDate(9999, 12, 31).toString(formatCourt);
  // One forward scan: a space slid into a deleted place is not looked at, so
  // every unfinished field of a mask keeps one of its spaces.
  QString travail = texte;
  for (qsizetype i = 0; i < texte.size(); ++i)
    if (i < travail.size() && travail[i] == u' ') travail.remove(i, 1);
  for (QChar c : travail)
    if (!c.isDigit() && c != u' ' && c != separateur) return false;

  const QStringList partiesModele = modele.split(separateur);
  const QStringList parties = travail.split(separateur);
  int32_t posJour = 1, posMois = 1, posAnnee = 1;
  bool moisTexte = false;
  for (int32_t i = 1; i <= 3; ++i) {
    const QString p = Partie(partiesModele, i);
    if (p.isEmpty()) continue;
    if (!Numerique(p)) {
      posMois = i;
      moisTexte = true;
    } else if (p == u"12") {
      posMois = i;
    } else if (p == u"31") {
      posJour = i;
    } else if (p == u"99" || p == u"9999") {
      posAnnee = i;
    }
  }
  const QString jour = Partie(parties, posJour), mois = Partie(parties, posMois), annee = Partie(parties, posAnnee);
  const int32_t maxAnnee = Partie(partiesModele, posAnnee).toInt();
  const int32_t maxMois = moisTexte ? 12 : Partie(partiesModele, posMois).toInt();
  const int32_t maxJour = Partie(partiesModele, posJour).toInt();

  const bool anneeValide = Numerique(annee) && annee.toInt() > 0 && annee.toInt() <= maxAnnee;
  // A lone digit is judged as the first of two: a month may begin with 0 or 1, a day with 0 to 3.
  // Thus "4 /02/2024" is refused as soon as the 4 is typed.
  bool moisValide;
  if (moisTexte)
    moisValide = true;
  else if (mois.size() == 1)
    moisValide = Numerique(mois) && mois.toInt() < 2;
  else
    moisValide = Numerique(mois) && mois.toInt() > 0 && mois.toInt() <= maxMois;
  bool jourValide;
  if (jour.size() == 1)
    jourValide = Numerique(jour) && jour.toInt() < 4;
  else
    jourValide = Numerique(jour) && jour.toInt() > 0 && jour.toInt() <= maxJour;

  // Only a text without spaces is checked as a real date, for the month's length and the forbidden
  // days. "31/02/20  " still passes, while "31/02/2024" fails. The range test also stops a lone 0,
  // which the digit rule lets through.
  if (!texte.contains(u' ')) {
    if (!anneeValide || !moisValide || !jourValide) return false;
    const int32_t a = annee.toInt(), m = mois.toInt(), j = jour.toInt();
    if (a < AnneeMin || a > AnneeMax || m < 1 || m > 12 || j < 1 || j > JoursDansMois(a, m)) return false;
    return !(interdite && interdite(QDate(a, m, j)));
  }
  // In an unfinished text, a field that fails its test is tolerated only while it still holds a
  // space.
  if (!anneeValide && !annee.contains(u' ')) return false;
  if (!moisValide && !mois.contains(u' ')) return false;
  return jourValide || jour.contains(u' ');
}

// ---- Month calendar ---------------------------------------------------------------------

int32_t PremierNumeroGrille(int32_t annee, int32_t mois, int32_t premierJour) {
  const int32_t jourDuPremier = JourSemaine(QDate(annee, mois, 1)) + 1;  // Sunday 1
  // With premierJour counted from Sunday as 0, c is the column of the 1st counted from 1, and 0
  // stands for the seventh. For weeks starting on Monday (1) and a month starting on a Wednesday
  // (4), c is 3 and the first cell gets -1, which puts day 1 in the third column. Results run from
  // -5 to 1, so 42 cells hold any month.
  const int32_t c = (jourDuPremier - premierJour + 7) % 7;
  return c != 0 ? 2 - c : -5;
}

TRect TGeometrieCalendrier::Cellule(int32_t r, int32_t k) const {
  const int32_t left = client.left + 1 + k * largeurCellule;
  const int32_t top = yLigne + 3 + r * hauteurRangee;
  return {left, top, left + largeurCellule, top + hauteurRangee};
}

TGeometrieCalendrier GeometrieCalendrier(const TRect& client, int32_t hauteurEntete, int32_t hauteurTexte) {
  TGeometrieCalendrier g;
  g.client = client;
  // Integer division can leave up to 6 pixels unused at the right; a width of 180 gives cells of
  // 25 and 3 spare pixels.
  g.largeurCellule = (client.Largeur() - 2) / 7;
  g.yJours = client.top + hauteurEntete + 8;
  g.yLigne = g.yJours + hauteurTexte + 1;
  g.hauteurRangee = (client.bottom - g.yLigne - 4) / 6;
  return g;
}

int32_t JourSousPoint(const TGeometrieCalendrier& g, int32_t premierNumero, int32_t joursMois, TPoint point) {
  if (!g.client.Contient(point) || g.largeurCellule <= 0 || g.hauteurRangee <= 0) return 0;
  // The offsets 3 and 1 undo those in Cellule and must change with them.
  const int32_t dy = point.y - (g.yLigne + 3);
  const int32_t dx = point.x - (g.client.left + 1);
  // Needed before dividing: a small negative offset would round to 0 and hit the first row or
  // column.
  if (dy < 0 || dx < 0) return 0;
  const int32_t rangee = dy / g.hauteurRangee, colonne = dx / g.largeurCellule;
  if (rangee > 6 || colonne > 6) return 0;
  const int32_t numero = premierNumero + colonne + rangee * 7;
  return numero < 1 || numero > joursMois ? 0 : numero;
}

// Packs the permitted months at the front and leaves zeros behind: a minimum in March of that year
// gives 3 to 12, then two zeros. A year outside the bounds is not filtered and gets all twelve.
std::array<int32_t, 12> MoisDisponibles(int32_t annee, const QDate& min, const QDate& max) {
  std::array<int32_t, 12> liste{};
  size_t n = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    const bool apresMin = min.isNull() || annee != min.year() || m >= min.month();
    const bool avantMax = max.isNull() || annee != max.year() || m <= max.month();
    if (apresMin && avantMax) liste[n++] = m;
  }
  return liste;
}

QDate ChangerMois(const QDate& date, int32_t difference) {
  // The month wraps within the same year: December plus 1 gives January of that year. The
  // remainder can be negative in C++, hence the correction below. The day is then cut to the
  // month's length, so 31 January plus 1 gives the last day of February.
  int32_t mois = (date.month() - 1 + difference) % 12;
  if (mois < 0) mois += 12;
  ++mois;
  const int32_t jour = std::min(date.day(), JoursDansMois(date.year(), mois));
  return QDate(date.year(), mois, jour);
}

QDate ChangerAnnee(const QDate& date, int32_t difference) {
  const int32_t annee = date.year() + difference;
  // Outside 1761 to 9999 the result is a null date, which callers must test for. Otherwise 29
  // February 2024 plus 1 gives 28 February 2025.
  if (annee <= 1760 || annee > 9999) return {};
  return QDate(annee, date.month(), std::min(date.day(), JoursDansMois(annee, date.month())));
}

}  // namespace vt
