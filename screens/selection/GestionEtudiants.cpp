/*
 * Holds the one set of ports for switching management by students, and answers yes for a port that
 * is not filled.
 */
#include "screens/selection/GestionEtudiants.h"

namespace vt {

TPortsGestionEtudiants& PortsGestionEtudiants() {
  static TPortsGestionEtudiants ports;
  return ports;
}

bool DemanderAbandonEtudiants() {
  const auto& f = PortsGestionEtudiants().DemanderAbandonEtudiants;
  return !f || f();
}

bool MettreAJourGestionParEtudiants() {
  const auto& f = PortsGestionEtudiants().MettreAJourGestionParEtudiants;
  return !f || f();
}

}  // namespace vt
