#pragma once
// What every skinned dialog of the screens is built with: its
// preparation, and the row of buttons at its foot (pushed to the right, each
// a skinned button of a fixed size, made and laid out in the order given,
// which is also the order the Tab key follows).

#include <QSize>
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QWidget;

namespace vt {

class TQLbsSkinButton;
class TQLSkinFormArrondie;

// A dialog's name (which tests and the layout files look it up by), and
// neither help nor configuration button in its title band.
void PreparerFicheDialogue(TQLSkinFormArrondie& fiche, const char* nom);

// The size of the dialogs' Annuler and Valider buttons.
inline constexpr QSize TailleBoutonDialogue{75, 25};

// One button of a row: where the new button is kept, its caption and, when
// given, its object name.
struct TBoutonDeLigne {
  TQLbsSkinButton*& bouton;
  QString legende;
  const char* nom = nullptr;
};

// A skinned button of `parent` with its name (when given), caption and fixed
// size, added at the end of `ligne`.
TQLbsSkinButton* AjouterBoutonSkinne(QBoxLayout* ligne, QWidget* parent, const QString& legende,
                                     QSize taille = TailleBoutonDialogue, const char* nom = nullptr);
// A row pushed to the right by a stretch, the buttons after it, each of
// `taille`. The row has no parent: the caller puts it in its layout.
QHBoxLayout* LigneBoutonsSkinnes(QWidget* parent, std::initializer_list<TBoutonDeLigne> boutons,
                                 QSize taille = TailleBoutonDialogue);

}  // namespace vt
