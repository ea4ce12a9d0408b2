#pragma once
// Builds the frames of a display: its list frame on the left and its sheet
// frame beside it, each made by the factory registered under its class name.
// The screens that implement frames register them at start; a name nobody
// registered gives an empty frame that shows the display's caption.

#include <QWidget>
#include <functional>
#include <string>

#include "ui/lists/tabs/AffichagesProduit.h"

namespace vt {

using TFabriqueCadre = std::function<QWidget*(QWidget* parent, TAffichage& affichage)>;
void EnregistrerCadre(const std::string& classe, TFabriqueCadre fabrique);
bool CadreEnregistre(const std::string& classe);

// A new widget holding the display's frames (the caller owns it).
QWidget* ComposerAffichage(QWidget* parent, TAffichage& affichage);

}  // namespace vt
