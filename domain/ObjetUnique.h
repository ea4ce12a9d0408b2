#pragma once
// The objects a unit keeps for the whole run behind a function (ports,
// remembered choices, kept lists): made at the first call, the same one
// answered ever after.

// Defines Type& Fonction(), answering the one object it keeps, made from
// the values given (none: zero or the default constructor). A type that
// holds a comma goes through an alias.
#define VT_OBJET_UNIQUE(Type, Fonction, ...) \
  Type& Fonction() {                         \
    static Type objet{__VA_ARGS__};          \
    return objet;                            \
  }
