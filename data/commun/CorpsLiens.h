#pragma once
// A link table that holds two references and nothing else beside its IDENT,
// written once: each reference is named a single time (its stored IDENT
// field, its in-memory field, the table it refers to, its SQL column and
// that column's foreign key), and the reference list, the column list and
// the four members of VT_DEFINIR_LIEN follow from them. The link is named by
// the stem of its class and records (TNet<stem>, Type<stem>Stocke,
// Type<stem>Xi).
//
//   VT_LIEN_DEUX_REFERENCES(RelationMatieres, ReferencesVersXi, ReferencesVersStocke,
//                           "VLT_RELATIONMATIERES", "PK_VLT_RELATIONMATIERES", "IX_VLT_RELATIONMATIERES",
//                           (IdentMatiere1, Matiere1, "MATIERE", "IDENTMATIERE1", "FK_RELATIONMATIERESMATIERE1"),
//                           (IdentMatiere2, Matiere2, "MATIERE", "IDENTMATIERE2", "FK_RELATIONMATIERESMATIERE2"))
//
// The lists are named References<stem> and Colonnes<stem>
// (ReferencesRelationMatieres, ColonnesRelationMatieres).

#include "data/commun/TablesLiens.h"

#define VT_LIEN_DEPLIER_(...) __VA_ARGS__
#define VT_LIEN_APPLIQUER_(Macro, ...) Macro(__VA_ARGS__)
#define VT_LIEN_REFERENCE_(Stocke, EnMemoire, ChampStocke, ChampXi, Table, Colonne, CleEtrangere) \
  {&Stocke::ChampStocke, &EnMemoire::ChampXi, Table}
#define VT_LIEN_COLONNE_(Stocke, EnMemoire, ChampStocke, ChampXi, Table, Colonne, CleEtrangere) \
  {&Stocke::ChampStocke, Colonne, CleEtrangere, Table}

#define VT_LIEN_DEUX_REFERENCES(Lien, VersXi, VersStocke, NomSQL, ClePrimaire, IndexUnique, Reference1, Reference2) \
  VT_LIEN_DEUX_REFERENCES_(TNet##Lien, Type##Lien##Stocke, Type##Lien##Xi, References##Lien, Colonnes##Lien, VersXi,  \
                           VersStocke, NomSQL, ClePrimaire, IndexUnique, Reference1, Reference2)
#define VT_LIEN_DEUX_REFERENCES_(Classe, Stocke, EnMemoire, References, Colonnes, VersXi, VersStocke, NomSQL,         \
                                 ClePrimaire, IndexUnique, Reference1, Reference2)                                   \
  constexpr TypeReferenceLien<Stocke, EnMemoire> References[] = {                                                    \
      VT_LIEN_APPLIQUER_(VT_LIEN_REFERENCE_, Stocke, EnMemoire, VT_LIEN_DEPLIER_ Reference1),                         \
      VT_LIEN_APPLIQUER_(VT_LIEN_REFERENCE_, Stocke, EnMemoire, VT_LIEN_DEPLIER_ Reference2)};                        \
  constexpr TypeColonneLien<Stocke> Colonnes[] = {                                                                   \
      VT_LIEN_APPLIQUER_(VT_LIEN_COLONNE_, Stocke, EnMemoire, VT_LIEN_DEPLIER_ Reference1),                           \
      VT_LIEN_APPLIQUER_(VT_LIEN_COLONNE_, Stocke, EnMemoire, VT_LIEN_DEPLIER_ Reference2)};                          \
  VT_DEFINIR_LIEN(Classe, VersXi, VersStocke, References, Colonnes, NomSQL, ClePrimaire, IndexUnique)
