#pragma once
// The cursors of the tables a resource screen's list reads, kept across the
// list's own walks over its rows (drawing, hints, the type-ahead search):
// each table that is open pushed before the walk and popped after it, the
// last pushed first.
//
//   GarderCurseursPendantParcours(*liste_, XiMatiere, XiRelationMatieres);

#include <cstddef>
#include <tuple>

#include "database/xi/Xi.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

template <class... Tables>
void GarderCurseursPendantParcours(TQLSkinListe& liste, Tables*&... tables) {
  // The tables' variables, read at each walk: a table may open after the list.
  const std::tuple<Tables**...> variables{&tables...};
  liste.SurSauverPointeurs = [variables](TQLSkinListe*) {
    std::apply([](auto*... v) { ((*v ? XiEmpiler(*v) : void()), ...); }, variables);
  };
  liste.SurRestaurerPointeurs = [variables](TQLSkinListe*) {
    std::apply(
        [](auto*... v) {
          void* ouvertes[] = {*v...};
          for (size_t i = sizeof...(v); i-- > 0;)
            if (ouvertes[i]) XiDepiler(ouvertes[i]);
        },
        variables);
  };
}

}  // namespace vt
