/*
 * Converts durations between text and minutes, and edits them over a list cell. The same parser
 * serves twice: as the check that keeps a bad entry open, then to read the accepted text.
 */
#include "ui/toolkit/forms/SaisieDuree.h"

#include <QApplication>

#include "ui/toolkit/forms/TexteListe.h"

namespace vt {

std::optional<int32_t> LireDureeSaisie(const QString& texte, int32_t maximum) {
  QString t = texte.trimmed().toLower();
  t.remove(' ');
  if (t.isEmpty()) return std::nullopt;
  // indexOf gives -1 when absent, so the larger index is the separator present; with both, as in
  // "1h2:3", the hours part "1h2" fails to parse.
  const int32_t separateur = int32_t(std::max(t.indexOf('h'), t.indexOf(':')));
  QString heures = separateur < 0 ? t : t.left(separateur);
  QString minutes = separateur < 0 ? QString() : t.mid(separateur + 1);
  if (heures.isEmpty() && minutes.isEmpty()) return std::nullopt;
  bool ok = true;
  const qlonglong h = heures.isEmpty() ? 0 : heures.toLongLong(&ok);
  if (!ok || h < 0) return std::nullopt;
  const qlonglong m = minutes.isEmpty() ? 0 : minutes.toLongLong(&ok);
  // One minute digit counts as units: "7h5" is 7 * 60 + 5 = 425, while "7h005" is refused.
  if (!ok || m < 0 || m >= 60 || minutes.size() > 2) return std::nullopt;
  const qlonglong total = h * 60 + m;
  if (total > maximum) return std::nullopt;
  return int32_t(total);
}

QString TexteDureeSaisie(int32_t minutes) {
  if (minutes < 0) minutes = 0;
  // Minutes are padded to two digits, so 425 gives "7h05".
  return QString("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
}

bool SaisirDuree(QWidget* liste, const QRect& rect, int32_t& minutes, int32_t maximum,
                 TypeToucheDeValidation& toucheFinale) {
  QString texte = TexteDureeSaisie(minutes);
  const auto valide = [maximum](const QString& t) {
    if (LireDureeSaisie(t, maximum)) return true;
    QApplication::beep();
    return false;
  };
  const auto filtre = [](QChar c) { return c.isDigit() || c == 'h' || c == 'H' || c == ':' || c == ' '; };
  if (!SaisirTexteDansListe(liste, rect, texte, toucheFinale, valide, 0, 12, filtre)) return false;
  // The check only answers yes or no, so the text is parsed again; minutes changes only on
  // success.
  const std::optional<int32_t> lue = LireDureeSaisie(texte, maximum);
  if (!lue) return false;
  minutes = *lue;
  return true;
}

}  // namespace vt
