#pragma once
// Local times of the timetable converted to UTC for the calendars, in the
// zone of the machine's settings: a time the clock change skips has no UTC
// time and stops the export with a message; a time the clock change repeats
// takes standard time.

#include <QTimeZone>
#include <string>
#include <string_view>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"
#include "publishing/rules/EvenementsICal.h"

namespace vt {

VT_TEXTE(FuseauHoraire_RS_HeureInvalide_SS, "L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".")

VT_EXCEPTION(EExceptionFuseauHoraire, Exception)

// A converter of "yyyymmddThhnnss" in the zone to "yyyymmddThhnnssZ"; raises
// EExceptionFuseauHoraire with the message above for a time that does not
// exist in the zone.
TConvertisseurUTC ConvertisseurUTC(const QTimeZone& zone);

}  // namespace vt
