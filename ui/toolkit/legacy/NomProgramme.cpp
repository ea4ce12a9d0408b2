/*
 * Holds the program's name in a function-local static and falls back to Qt's application name
 * while none is set.
 */
#include "ui/toolkit/legacy/NomProgramme.h"

#include <QCoreApplication>

namespace vt {

namespace {
QString& Nom() {
  static QString nom;
  return nom;
}
}  // namespace

QString NomProgramme() {
  if (!Nom().isEmpty()) return Nom();
  return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

void DefinirNomProgramme(const QString& nom) { Nom() = nom; }

}  // namespace vt
