#pragma once
// A kind of a table that several kinds share (the labels of classes and of
// rooms, the availabilities of resources and of courses): its class over the
// shared one, which chooses its own readers by version, and its reader of
// files before 7.0.0.0, whose conversion is the shared table's LireAncien.
// What tells the kind apart (its overrides) follows the names:
//
//   VT_CLASSE_GENRE_TABLE(TNetLibelleSalle, TNetLibelle, TNetLibelleSalleAvant7_0_0,
//                         sizeof(TypeLibelleStockeAvant7_0_0), bool PourSalles() const override { return true; })

#include "data/commun/DeclarationTable.h"

#define VT_CLASSE_GENRE_TABLE(Nom, Parent, LecteurAvant7_0_0, TailleAvant7_0_0, ...) \
  class Nom : public Parent {                                                        \
    VT_CLASSE(Nom, Parent)                                                           \
   public:                                                                           \
    using Parent::Parent;                                                            \
    static const ::vt::TClasseNetXi& Table(const ::vt::TypeVersion& version);        \
    __VA_ARGS__                                                                      \
  };                                                                                 \
  VT_CLASSE_LECTEUR_ANCIEN_PAR(LecteurAvant7_0_0, Nom, TailleAvant7_0_0, LireAncien)
