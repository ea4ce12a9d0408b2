#pragma once
// What the establishment's settings pages share: whether the user may change
// the establishment's settings, the title band of a page, and the call of a
// contract that swallows its refusals.

#include <QString>
#include <functional>

class QWidget;
class QLabel;

namespace vt {

// An administrator outside the consultation mode.
bool EtablissementModifiable();
// A bold title band at the top of the page, as wide as it.
QLabel* TitrePage(QWidget* page, const QString& texte);
// Runs the call; an exception counts as a failure (nothing is shown: the
// page shows the stored value again).
bool AppelSilencieux(const std::function<void()>& appel);

// Registers the establishment's pages under their tab codes.
void EnregistrerPagesEtablissement();

}  // namespace vt
