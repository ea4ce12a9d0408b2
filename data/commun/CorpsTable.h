#pragma once
// The bodies that nearly every table unit (.cpp) repeats, written once: the
// choice of its reader by version, the opening and closing of its SQL
// description, the opening of its SQL row, its verifiers, the record number
// of an older layout's position, and the port a later layer installs at
// start. Each unit keeps what is its own (its readers and their thresholds,
// its columns, the values of its row, what its port answers).
//
//   VT_DEFINIR_TABLE_LECTEURS(TNetPays, {{6, 0, 99}, &ClasseLecteur<TNetPaysAvant7_0_0>})
//
//   bool TNetPays::StructureSQL(TStructureTable& s) {
//     OuvrirTableSQL(s, "VLT_PAYS");
//     auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 30);
//     return FermerTableSQL(s, "IX_VLT_PAYS", {nom});
//   }
//
//   void TNetPays::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
//     RemplirLigneIdent<TypePaysStocke>(*this, ligne, numeroLigne, [&](const TypePaysStocke& p) {
//       ValeurTexte(ligne, "NOM", p.Nom);
//     });
//   }
//
//   VT_PORT_INSTALLE(TypePortLibelles, Port, InstallerPortLibelles)
//
//   VT_VIDER_AVEC_VERIFICATEURS(TNetRelationMatieres, TNetXiVT, TVerificateurMatiere2DeRelationMatieres,
//                               TVerificateurMatiere1DeRelationMatieres)

#include <string>
#include <utility>
#include <vector>

#include "data/commun/TableEntite.h"
#include "foundation/object/Classe.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

// Table(version): the first older reader whose threshold the version is
// earlier than, else the table's own class. The arguments are the unit's
// list of {threshold, &ClasseLecteur<reader>} in ascending order.
#define VT_DEFINIR_TABLE_LECTEURS(Nom, ...)                              \
  const TClasseNetXi& Nom::Table(const TypeVersion& version) {           \
    return LecteurSelonVersion(version, {__VA_ARGS__}, ReferenceClasse()); \
  }

// The opening of an entity table's SQL description: its name, its IDENT
// column (not null) and the primary key on that column, named PK_<name>
// unless the table's own name is given. The key is one constraint of the
// description, wherever it is set among the columns.
inline TStructureChampCardinal* OuvrirTableSQL(TStructureTable& table, std::string nom, std::string clePrimaire = {}) {
  auto* ident = AjouterColonne<TStructureChampCardinal>(table, true, "IDENT");
  DefinirClePrimaire(table, clePrimaire.empty() ? "PK_" + nom : std::move(clePrimaire), {ident});
  table.Nom = std::move(nom);
  return ident;
}

// The closing of an SQL description whose last part is its unique index:
// the index added, and the answer that the description is built.
//
//   return FermerTableSQL(s, "IX_VLT_PAYS_NOM", {nom});
inline bool FermerTableSQL(TStructureTable& table, std::string index, std::vector<TStructureChamp*> champs) {
  AjouterIndexUnique(table, std::move(index), std::move(champs));
  return true;
}

// The SQL row of a table whose row opens with its IDENT: the stored record of
// row n read (nothing when there is no such row), its IDENT given (the field
// is `Ident` or, in the course and resource layouts, `ident`), then the unit's
// own columns by `colonnes(stocke)`.
template <class Stocke, class F>
void RemplirLigneIdent(TNetXi& table, TDictionnaireStructureChamp& ligne, int32_t numeroLigne, F&& colonnes) {
  Stocke stocke;
  if (!LireLigneSQL(table, numeroLigne, stocke)) return;
  if constexpr (requires { stocke.Ident; })
    ValeurCardinal(ligne, "IDENT", stocke.Ident);
  else
    ValeurCardinal(ligne, "IDENT", stocke.ident);
  colonnes(stocke);
}

// The SQL description and row of a table that holds one text beside its
// IDENT, unique across the table (civilities, kinds of establishment,
// admission modes, course groupings): the table, its column (name, field of
// the stored record, length, not null or not) and the unique index on it.
//
//   VT_DEFINIR_SQL_UN_TEXTE(TNetCivilite, TypeCiviliteStocke, "VLT_CIVILITE", "NOM", Nom, 5, false,
//                           "IX_VLT_CIVILITE")
#define VT_DEFINIR_SQL_UN_TEXTE(Nom, Stocke, Table, Colonne, Champ, Longueur, NonNul, Index)                        \
  bool Nom::StructureSQL(TStructureTable& s) {                                                                     \
    OuvrirTableSQL(s, Table);                                                                                      \
    return FermerTableSQL(s, Index, {AjouterColonne<TStructureChampChaine>(s, NonNul, Colonne, Longueur)});        \
  }                                                                                                                \
  void Nom::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {                            \
    RemplirLigneIdent<Stocke>(*this, ligne, numeroLigne, [&](const Stocke& s) { ValeurTexte(ligne, Colonne, s.Champ); }); \
  }

// The SQL description and row of a table of a label (50 characters, not
// null) and a code (20), unique together (cursus, modules): the table, its
// index and the two fields of the stored record.
//
//   VT_DEFINIR_SQL_LIBELLE_CODE(TNetModule, TypeModuleStocke, "VLT_MODULE", "IX_VLT_MODULE", Libelle, Code)
#define VT_DEFINIR_SQL_LIBELLE_CODE(Nom, Stocke, Table, Index, ChampLibelle, ChampCode)                  \
  bool Nom::StructureSQL(TStructureTable& s) {                                                       \
    OuvrirTableSQL(s, Table);                                                                        \
    auto* libelle = AjouterColonne<TStructureChampChaine>(s, true, "LIBELLE", 50);                   \
    auto* code = AjouterColonne<TStructureChampChaine>(s, false, "CODE", 20);                        \
    return FermerTableSQL(s, Index, {libelle, code});                                                \
  }                                                                                                  \
  void Nom::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {               \
    RemplirLigneIdent<Stocke>(*this, ligne, numeroLigne, [&](const Stocke& s) {                      \
      ValeurTexte(ligne, "LIBELLE", s.ChampLibelle);                                                 \
      ValeurTexte(ligne, "CODE", s.ChampCode);                                                       \
    });                                                                                              \
  }

// The record number that the position of an older layout stands for in
// `table` (a position that does not resolve is a conversion error of
// `demandeur`; 0 when the table is not in the base).
inline uint32_t NumeroDePosition(TNetXi* table, uint32_t position, TNetXi* demandeur) {
  auto* t = dynamic_cast<TNetXiVT*>(table);
  return t ? t->ResoudrePosition(position, true, 0, false, demandeur) : 0;
}

// A port that a later layer installs at start (empty until then): the unit's
// own accessor and the installer its header declares. Written at namespace
// scope of the unit, outside its anonymous namespace.
#define VT_PORT_INSTALLE(TypePort, Acces, Installer) \
  namespace {                                        \
  VT_INSTANCE_STATIQUE(Acces, TypePort)              \
  }                                                  \
  void Installer(TypePort port) { Acces() = std::move(port); }

// Vider of a table that checks its records: emptied as its parent empties,
// then its verifiers added, in the order given (the order they run in).
template <class... Verificateurs>
void AjouterVerificateurs(TNetXi& table) {
  (table.AjouterVerification(Nouveau<Verificateurs>()), ...);
}
#define VT_VIDER_AVEC_VERIFICATEURS(Nom, Parent, ...) \
  void Nom::Vider() {                                 \
    Parent::Vider();                                  \
    AjouterVerificateurs<__VA_ARGS__>(*this);         \
  }

}  // namespace vt
