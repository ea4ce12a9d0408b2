#pragma once
// The calendars of a week-domain object: its calendar list names the
// calendars in name order (the default one first), and choosing one makes
// it the user's current calendar and gives the object's five period buttons
// that calendar's periods.

#include <QStyle>
#include <cstdint>
#include <string>

class QObject;
class QPainter;
class QRect;

namespace vt {

class TQLSkinObjetDomaine;

// The change-of-calendar handler: item (0 the first calendar in name
// order) of the object sending it; a negative item, or a sender that is
// not a week-domain object, changes nothing.
void InitialiserBoutonsPeriodes(QObject* emetteur, int32_t item);
// The draw-item handler of a calendar list: the default calendar's text for
// item 0, the calendar's name otherwise, bold Arial 8, 4 pixels in.
void DessinerNomCalendrier(QPainter& p, int32_t item, const QRect& rect, QStyle::State etat);
// The object's calendar list filled, on the user's current calendar, with
// both handlers above; its period buttons follow.
void ParametrerCalendriersObjet(TQLSkinObjetDomaine& objet);
// The hint of week cell `semaine`: its dates from Monday to Sunday, counted
// from the base's first date.
std::string TexteSemaineCellule(int32_t semaine);

}  // namespace vt
