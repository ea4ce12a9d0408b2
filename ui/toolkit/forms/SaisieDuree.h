#pragma once
// A duration typed in place over a cell of a list: hours and minutes as
// "7h30", "7:30" or "7" (whole hours), "0h45" or "h45" for minutes alone.
// The cell shows and starts from the same writing.

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

#include "ui/toolkit/forms/SaisieEnLigne.h"

class QWidget;

namespace vt {

// The minutes of a duration text; nothing when it is not one (letters,
// minutes of 60 or more, a negative value, more than `maximum` minutes).
std::optional<int32_t> LireDureeSaisie(const QString& texte, int32_t maximum);
// The writing of a duration: "7h30", "0h45", "12h00".
QString TexteDureeSaisie(int32_t minutes);

// Edits a duration in place (rect in the list's coordinates), starting
// from `minutes`; a text that is no duration beeps and stays in the entry.
// True when a duration was validated (Return, a walking key or a loss of
// focus), `minutes` then holding it; false on Escape.
bool SaisirDuree(QWidget* liste, const QRect& rect, int32_t& minutes, int32_t maximum,
                 TypeToucheDeValidation& toucheFinale);

}  // namespace vt
