#pragma once
// The one object of a unit that its routines share (its ports, its state, its
// registry, a remembered choice): made at the first call of its accessor, so
// that no order of static initialisation between units matters, and reached
// only through it.
//
//   VT_INSTANCE_STATIQUE(Ports, TPortsGestionnaireFichier)
//
// defines `TPortsGestionnaireFichier& Ports()`. The type comes last so that a
// type with commas (`std::map<A, B>`) needs no alias. An object that starts
// from a value of its own names it last:
//
//   VT_INSTANCE_STATIQUE_VALEUR(PremiereOuverture, bool, true)

#define VT_INSTANCE_STATIQUE(Nom, ...) \
  __VA_ARGS__& Nom() {                 \
    static __VA_ARGS__ instance;       \
    return instance;                   \
  }

#define VT_INSTANCE_STATIQUE_VALEUR(Nom, Type, ...) \
  Type& Nom() {                                     \
    static Type instance{__VA_ARGS__};              \
    return instance;                                \
  }
