#pragma once
// Text helpers of the lists: writing a text in a cell with margins, and
// typing a text in place over a cell of a list.

#include <QRect>
#include <QString>
#include <functional>

#include "ui/toolkit/forms/SaisieEnLigne.h"

class QPainter;
class QWidget;

namespace vt {

// The text in the rectangle less the margins, vertically centred, on one
// line, cut at the rectangle; alignement is Qt's horizontal alignment.
void DessinerTexteAvecMarges(QPainter& p, const QRect& rect, const QString& texte, int32_t margeGauche,
                             int32_t margeDroite, Qt::Alignment alignement = Qt::AlignLeft);
// The text in the rectangle with Qt's format flags, clipped to it.
void DessinerTexteRectangle(QPainter& p, const QRect& rect, const QString& texte, int format);

// Edits a text in place over a cell of a list (rect in the list's
// coordinates), in an edit of the list's font that holds at most longueurMax
// characters (0: no limit) and drops the keys the filter refuses. Return or a
// loss of focus keeps the text, Escape gives it up; the call returns once the
// edit is closed, with true when the text was kept.
bool SaisirTexteDansListe(QWidget* liste, const QRect& rect, QString& texte, int32_t longueurMax,
                          const std::function<bool(QChar)>& filtreTouche = {});
// The same, for a list that walks from cell to cell: toucheFinale receives the
// key that ended the entry (Return, Tab, Shift+Tab, Up, Down, Page Up, Page
// Down; tvAucune for Escape or a loss of focus), EtatSaisie how it ended.
// A validation that refuses the text keeps the entry open; with the option
// SaisieObligatoire an empty text counts as cancelled.
bool SaisirTexteDansListe(QWidget* liste, const QRect& rect, QString& texte, TypeToucheDeValidation& toucheFinale,
                          const std::function<bool(const QString&)>& validation, int32_t option,
                          int32_t longueurMax, const std::function<bool(QChar)>& filtreTouche = {});

// A secret typed in place (a password): the same entry with its characters
// masked, starting empty.
bool SaisirTexteMasqueDansListe(QWidget* liste, const QRect& rect, QString& texte, TypeToucheDeValidation& toucheFinale,
                                int32_t longueurMax);

// Edits a text in place over a control (a panel showing a value), in its
// parent, as SaisirTexteDansListe does over a cell.
bool SaisirTexte(QWidget* controle, QString& texte, int32_t longueurMax);

// A number typed in place over a control, in its parent: digits only, and one
// decimal point where the mask ("####", "##.##") has one, at most as many
// characters as the mask; a comma typed stands for the point. toucheFinale
// tells how it was left (a Tab: moving on to the next field).
bool SaisirNombre(QWidget* controle, QString& texte, const QString& masque, TypeToucheDeValidation& toucheFinale);
// The same over a cell of a list (rect in the list's viewport). The mask
// bounds the digits on each side of the point ("###.##": 3 and 2).
bool SaisirNombreDansListe(QWidget* liste, const QRect& rect, QString& texte, const QString& masque,
                           TypeToucheDeValidation& toucheFinale);

}  // namespace vt
