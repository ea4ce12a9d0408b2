#pragma once
// What the students page of the settings window asks of the students
// screens when it switches the management of the base by students: the
// students screens fill it at start (screens/resources). Each answers
// whether the switch may be made; empty, the switch goes through.

#include <functional>

namespace vt {

struct TPortsGestionEtudiants {
  // Switched off on a base with students: they leave for good (all deleted
  // after a second question) or the mandatory links become optional; false
  // when the user did not go on.
  std::function<bool()> DemanderAbandonEtudiants;
  // Switched on: the parts with students in common but no link are checked
  // with the pairs dialog and its report; false when it was cancelled.
  std::function<bool()> MettreAJourGestionParEtudiants;
};
TPortsGestionEtudiants& PortsGestionEtudiants();

// The port's answer, true when it is empty.
bool DemanderAbandonEtudiants();
bool MettreAJourGestionParEtudiants();

}  // namespace vt
