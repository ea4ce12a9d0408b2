/*
 * Ties a week-domain object to the calendar table. ParametrerCalendriersObjet sets the two
 * handlers, the item count and the current item; the handlers then receive an item index, which
 * CalendrierDeLItem turns into a calendar number by reading the name-ordered list again. An index
 * therefore has meaning only against the order of the names at the time of the call.
 */
#include "screens/planning/calendriers/CalendriersObjet.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {

uint32_t CalendrierDeLItem(int32_t item) {
  const std::vector<uint32_t> calendriers = CalendriersParNom();
  return item >= 0 && size_t(item) < calendriers.size() ? calendriers[size_t(item)] : 0;
}

}  // namespace

void InitialiserBoutonsPeriodes(QObject* emetteur, int32_t item) {
  auto* objet = qobject_cast<TQLSkinObjetDomaine*>(emetteur);
  if (item < 0 || !objet || !XiCalendrier) return;
  TPositionXi position(XiCalendrier);
  const uint32_t calendrier = CalendrierDeLItem(item);
  TypeCalendrierXi c{};
  // Read before anything is changed: an item past the end of the list (calendar 0) or a failed
  // read leaves the user's calendar and the buttons as they were.
  if (!calendrier || !LireCalendrier(calendrier, c)) return;
  ParametresUtilisateur().DefinirCalendrierCourant(calendrier);
  for (int k = 0; k < 5; ++k) {
    // Button k takes the period at index k, so the five button values must follow one another from
    // BoutonP1.
    const auto bouton = TypeBoutonDomaine(BoutonP1 + k);
    objet->SetRaccourci(bouton, TypeDomaineHebdomadaire::DepuisEntier64(c.Periodes[k]));
    objet->SetNomRaccourci(bouton, c.LibellesPeriodes[k].Texte());
  }
}

void DessinerNomCalendrier(QPainter& p, int32_t item, const QRect& rect, QStyle::State) {
  QFont police("Arial", 8);
  police.setBold(true);
  p.setFont(police);
  const std::string nom = item == 0 ? Calendriers_Defaut.Texte() : NomAfficheCalendrier(CalendrierDeLItem(item));
  DessinerTexteAvecMarges(p, rect, QString::fromStdString(nom), 4, 0);
}

void ParametrerCalendriersObjet(TQLSkinObjetDomaine& objet) {
  objet.SurChangeCalendrier = InitialiserBoutonsPeriodes;
  objet.SurDrawItemCalendrier = DessinerNomCalendrier;
  const std::vector<uint32_t> calendriers = CalendriersParNom();
  objet.SetNombreCalendriers(int32_t(calendriers.size()));
  const auto courant = std::find(calendriers.begin(), calendriers.end(), ParametresUtilisateur().CalendrierCourant());
  // A current calendar that is not in the list falls back to item 0; the third in name order gives
  // item 2.
  objet.SetItemIndexCalendriers(courant == calendriers.end() ? 0 : int32_t(courant - calendriers.begin()));
}

std::string TexteSemaineCellule(int32_t semaine) {
  if (semaine < 1 || semaine > 52) return {};
  std::string texte;
  TMethodesDomaineVT::LibelleDomaineDates(TypeDomaineHebdomadaire::Plage(semaine, semaine), 1, texte,
                                          "duau dd mmm yyyy", 7, TTempsVT::PremiereDate());
  return texte;
}

}  // namespace vt
