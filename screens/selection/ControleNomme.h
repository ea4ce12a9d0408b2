#pragma once
// A control made and named in one expression. The object name is what the
// tests, the layout files and the skins find a control by, so nearly every
// control a screen makes gets one at once:
//
//   valider_ = Nomme(new TQLbsSkinButton(Client()), "OKBtn");

#include <QObject>

namespace vt {

template <class Controle>
Controle* Nomme(Controle* controle, const char* nom) {
  controle->setObjectName(nom);
  return controle;
}

}  // namespace vt
