#include "publishing/icalendar/FuseauHoraire.h"

#include <QDateTime>
#include <stdexcept>

#include "foundation/text/Dictionnaire.h"

namespace vt {

namespace {

QDateTime Lire(std::string_view t) {
  const QString texte = QString::fromUtf8(t.data(), qsizetype(t.size()));
  const QDate date = QDate::fromString(texte.left(8), QStringLiteral("yyyyMMdd"));
  const QTime heure = QTime::fromString(texte.mid(9, 4), QStringLiteral("HHmm"));
  return QDateTime(date, heure, QTimeZone::utc());
}

}  // namespace

TConvertisseurUTC ConvertisseurUTC(const QTimeZone& zone) {
  return [zone](std::string_view local) -> std::string {
    // The local time read as if it were UTC; the offsets a day before and a
    // day after give the candidates, kept when the zone agrees with them.
    const QDateTime l = Lire(local);
    QDateTime retenu;
    if (l.isValid()) {
      for (const QDateTime& pres : {l.addDays(-1), l.addDays(1)}) {
        const int decalage = zone.offsetFromUtc(pres);
        const QDateTime u = l.addSecs(-decalage);
        if (zone.offsetFromUtc(u) != decalage) continue;
        // Of two, the one in standard time.
        if (!retenu.isValid() || (retenu != u && !zone.isDaylightTime(u))) retenu = u;
      }
    }
    if (!retenu.isValid()) {
      const QString texte = l.isValid() ? l.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString::fromUtf8(local.data(), qsizetype(local.size()));
      throw EExceptionFuseauHoraire(TraduireCleFormat(FuseauHoraire_RS_HeureInvalide_SS.Cle(),
                                                 {texte.toStdString(), zone.displayName(QTimeZone::StandardTime).toStdString()}));
    }
    return retenu.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
  };
}

}  // namespace vt
