#pragma once
// The declaration every table class opens with, once: its class reference,
// the record sizes and index count that its two layouts give, and the five
// routines each table writes for itself (the index declaration, the two
// conversions between the stored and the in-memory record, the SQL
// description and the SQL row). What a table adds (a reader of an older
// layout, the processing after reading, default articles) it declares
// after it, as before.
//
//   class TNetCivilite : public TNetXiVT {
//     VT_TABLE_XI(TNetCivilite, TypeCiviliteStocke, TypeCiviliteXi, 3)
//    public:
//     ...
//   };
//
// VT_TABLE_XI_SANS_SQL leaves out the SQL description and row,
// VT_TABLE_XI_COPIEE the two conversions; VT_LECTEUR_ANCIEN opens the
// reader of an older layout:
//
//   class TNetCiviliteAvant7_0_0 : public TNetCivilite {
//     VT_LECTEUR_ANCIEN(TNetCiviliteAvant7_0_0, TNetCivilite, sizeof(TypeChaineCourte5))
//   };
//
// The other declarations that nearly every table unit repeats are written
// once below too: its two record layouts (VT_ENREGISTREMENTS_XI), its handle
// and current record (VT_POIGNEE_TABLE), the opening of its public part
// with the reader it picks by version (VT_TABLE_XI_LECTEURS,
// VT_TABLE_XI_SANS_LECTEUR), the default articles (VT_TABLE_XI_DEFAUTS), a
// reader that changes nothing else (VT_CLASSE_LECTEUR_ANCIEN) and the
// cursor routines (VT_ROUTINES_POSITION):
//
//   #pragma pack(push, 1)
//   VT_ENREGISTREMENTS_XI(TypePonderation, uint32_t Valeur;)
//   #pragma pack(pop)
//   VT_POIGNEE_TABLE(XiPonderation, TypePonderationXi, PonderationCourante)
//   class TNetPonderation : public TNetXiVT {
//     VT_TABLE_XI_COPIEE(TNetPonderation, TypePonderationStocke, TypePonderationXi, 3)
//     VT_TABLE_XI_LECTEURS
//     VT_TABLE_XI_DEFAUTS(TypePonderationXi)
//   };
//   VT_CLASSE_LECTEUR_ANCIEN(TNetPonderationAvant7_0_0, TNetPonderation, 4)
//   VT_ROUTINES_POSITION(Ponderation)

#include <cstdint>
#include <string>
#include <utility>

#include "data/commun/CopieChamps.h"
#include "database/formats/NetXiVT.h"
#include "database/formats/StructuresSQL.h"

#define VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)                   \
  VT_CLASSE(Nom, TNetXiVT)                                                 \
 public:                                                                   \
  uint32_t TailleEnregistrement() const override { return sizeof(Stocke); } \
  uint32_t TailleXi() const override { return sizeof(EnMemoire); }         \
  int32_t NombreIndex() const override { return Index; }                   \
  void DeclarerIndex() override;
#define VT_TABLE_XI_CONVERSIONS                                                                          \
  ::vt::IPtr<::vt::IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override; \
  ::vt::IPtr<::vt::IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero,      \
                                                   bool drapeau) override;
#define VT_TABLE_XI_SQL                                             \
  bool StructureSQL(::vt::TStructureTable& structure) override; \
  void RemplirLigneSQL(::vt::TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;

#define VT_TABLE_XI(Nom, Stocke, EnMemoire, Index)   \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_CONVERSIONS                           \
  VT_TABLE_XI_SQL                                   \
                                                    \
 private:
// A reader of an older stored layout of the table Parent: the size of such a
// record (an expression) and its conversion into the current in-memory
// record. What else a reader changes it declares after it.
#define VT_LECTEUR_ANCIEN(Nom, Parent, TailleStockee) \
  VT_LECTEUR_ANCIEN_TAILLE(Nom, Parent, TailleStockee) \
  ::vt::IPtr<::vt::IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
#define VT_LECTEUR_ANCIEN_TAILLE(Nom, Parent, TailleStockee)                 \
  VT_CLASSE(Nom, Parent)                                                     \
 public:                                                                     \
  using Parent::Parent;                                                      \
  uint32_t TailleEnregistrement() const override { return TailleStockee; }

// A table with no SQL description of its own.
#define VT_TABLE_XI_SANS_SQL(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)        \
  VT_TABLE_XI_CONVERSIONS                                  \
                                                           \
 private:
// A table whose records the base class converts (the in-memory record is
// the stored one after its position).
#define VT_TABLE_XI_COPIEE(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)      \
  VT_TABLE_XI_SQL                                        \
                                                         \
 private:
// Neither: copied records, no SQL description.
#define VT_TABLE_XI_COPIEE_SANS_SQL(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)               \
                                                                  \
 private:

// The stored record of a table, its IDENT then the fields given, and its
// in-memory record, the position then the same: Nom##Stocke and Nom##Xi,
// declared inside the unit's #pragma pack(push, 1). The fields are written
// once so that the two layouts cannot drift apart; a unit still checks
// their sizes with its own static_assert.
#define VT_ENREGISTREMENTS_XI(Nom, ...) VT_ENREGISTREMENTS_XI_FINISSANT(Nom, , __VA_ARGS__)
// The same, the in-memory record ending on that many bytes of padding
// (its size is the one the older files' readers expect).
#define VT_ENREGISTREMENTS_XI_REMPLIS(Nom, Octets, ...) \
  VT_ENREGISTREMENTS_XI_FINISSANT(Nom, uint8_t Remplissage[Octets];, __VA_ARGS__)
#define VT_ENREGISTREMENTS_XI_FINISSANT(Nom, FinXi, ...) \
  struct Nom##Stocke {                                   \
    uint32_t Ident;                                      \
    __VA_ARGS__                                          \
  };                                                     \
  struct Nom##Xi {                                       \
    uint32_t Position;                                   \
    uint32_t Ident;                                      \
    __VA_ARGS__                                          \
    FinXi                                                \
  };

// The same for a record that names one record of another table: stored as
// that record's IDENT (Ident##Reference), in memory as its record number
// (Reference), between the fields Avant (in parentheses, maybe empty) and
// the fields after it:
//
//   VT_ENREGISTREMENTS_XI_REFERENCE(TypeLieu, (), Pays, TypeChaineCourte30 Libelle;)
#define VT_ENREGISTREMENTS_XI_REFERENCE(Nom, Avant, Reference, ...) \
  VT_ENREGISTREMENTS_XI_REFERENCE_FINISSANT(Nom, , Avant, Reference, __VA_ARGS__)
#define VT_ENREGISTREMENTS_XI_REFERENCE_REMPLIS(Nom, Octets, Avant, Reference, ...) \
  VT_ENREGISTREMENTS_XI_REFERENCE_FINISSANT(Nom, uint8_t Remplissage[Octets];, Avant, Reference, __VA_ARGS__)
#define VT_ENREGISTREMENTS_XI_REFERENCE_FINISSANT(Nom, FinXi, Avant, Reference, ...) \
  struct Nom##Stocke {                                                             \
    uint32_t Ident;                                                                \
    VT_DEPLIER Avant                                                               \
    uint32_t Ident##Reference;                                                     \
    __VA_ARGS__                                                                    \
  };                                                                               \
  struct Nom##Xi {                                                                 \
    uint32_t Position;                                                             \
    uint32_t Ident;                                                                \
    VT_DEPLIER Avant                                                               \
    uint32_t Reference;                                                            \
    __VA_ARGS__                                                                    \
    FinXi                                                                          \
  };
// A list in parentheses, without them.
#define VT_DEPLIER(...) __VA_ARGS__

// The handle of a table (its current-record buffer, nil until a base makes
// the table) and the current record seen in the in-memory layout.
#define VT_POIGNEE_TABLE(Poignee, EnMemoire, Courant) \
  extern void* Poignee;                               \
  inline EnMemoire& Courant() { return *static_cast<EnMemoire*>(Poignee); }

// After VT_TABLE_XI and its variants: the public part opens with the base
// class's constructors and the class that reads a file of that version,
// chosen among the table's older readers (defined by the unit)...
#define VT_TABLE_XI_LECTEURS \
 public:                     \
  using TNetXiVT::TNetXiVT;  \
  static const TClasseNetXi& Table(const TypeVersion& version);
// ... or the table itself whatever the version (no older layout).
#define VT_TABLE_XI_SANS_LECTEUR \
 public:                         \
  using TNetXiVT::TNetXiVT;      \
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }

// A table whose base must hold default articles: the processing after
// reading creates them, the unit says which article is one, and a record
// number is one when it reads and is a default article (a number that
// cannot be read is none).
#define VT_TABLE_XI_DEFAUTS(EnMemoire)                                                   \
  void ApresLecture() override;                                                          \
  bool EstArticleParDefaut(const void* xi) override;                                     \
  bool NumeroEstArticleParDefaut(uint32_t numero) override {                             \
    EnMemoire article;                                                                   \
    return ::vt::LireEnregistrement(Xi(), numero, &article, sizeof article) && EstArticleParDefaut(&article); \
  }

// A reader of an older layout that changes nothing but the conversion.
#define VT_CLASSE_LECTEUR_ANCIEN(Nom, Parent, TailleStockee) \
  class Nom : public Parent {                                \
    VT_LECTEUR_ANCIEN(Nom, Parent, TailleStockee)            \
  };
// The same, its conversion being a routine of the table it reads for
// (Lecture(stocke, xi)), which the table's kinds share:
//
//   VT_CLASSE_LECTEUR_ANCIEN_PAR(TNetLibelleSalleAvant7_0_0, TNetLibelleSalle,
//                                sizeof(TypeLibelleStockeAvant7_0_0), LireAncien)
#define VT_CLASSE_LECTEUR_ANCIEN_PAR(Nom, Parent, TailleStockee, Lecture)                            \
  class Nom : public Parent {                                                                        \
    VT_LECTEUR_ANCIEN_TAILLE(Nom, Parent, TailleStockee)                                             \
    ::vt::IPtr<::vt::IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t) override { \
      return Lecture(stocke, xi);                                                                    \
    }                                                                                                \
  };

// The push and pop of a unit's cursor, EmpilerPosition##Nom and
// DepilerPosition##Nom (defined by VT_DEFINIR_ROUTINES_POSITION of
// RoutinesTable.h).
#define VT_ROUTINES_POSITION(Nom)    \
  void EmpilerPosition##Nom();       \
  void DepilerPosition##Nom();

// A table that files hold from 7.0.0.0 on: the public part opens with its
// constructor, which records that data-object version, and the table
// itself reads every file (there is no older layout).
#define VT_TABLE_XI_DEPUIS_7_0_0(Nom)                                                         \
 public:                                                                                      \
  Nom(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)              \
      : TNetXiVT(base, std::move(nomFichier), std::move(nom), adresseXi) {                    \
    DefinirVersion(7, 0, 0, 0);                                                               \
  }                                                                                           \
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }

// A whole table class whose declarations are all written by the macros
// above: Forme is VT_TABLE_XI or one of its variants, the two records are
// Type##Stocke and Type##Xi, and the declarations after the class's opening
// (the reader it picks, its default articles) close it:
//
//   VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetPays, TypePays, 3, VT_TABLE_XI_LECTEURS)
#define VT_CLASSE_TABLE_XI(Forme, Nom, Type, Index, ...) \
  class Nom : public TNetXiVT {                          \
    Forme(Nom, Type##Stocke, Type##Xi, Index)            \
    __VA_ARGS__                                          \
  };
// A link table that files hold from 7.0.0.0 on: its unit empties it itself
// and names the tables its references point to (TableDe: the table of that
// name in the link's base, nil without one).
#define VT_CLASSE_LIEN_DEPUIS_7_0_0(Nom, Type, Index)                                 \
  VT_CLASSE_TABLE_XI(VT_TABLE_XI, Nom, Type, Index,                                   \
                     VT_TABLE_XI_DEPUIS_7_0_0(Nom)                                    \
                     void Vider() override;                                           \
                     TNetXi* TableDe(const char* nom) const { return TableDeBase(Base(), nom); })

// The whole declaration of such a link of four indexes named by its stem:
// its handle Xi##Stem, its class TNet##Stem over the records
// Type##Stem##Stocke and Type##Stem##Xi, the verifier classes of its rules
// (each repairs by deleting the link) and its registration
// EnregistrerTable##Stem:
//
//   VT_LIEN_DEPUIS_7_0_0(DemandeReservationFamille, TVerificateurDemandeDeDemandeFamille,
//                        TVerificateurSousFamilleDeDemandeFamille)
#define VT_LIEN_DEPUIS_7_0_0(Stem, ...)                                         \
  inline void* Xi##Stem = nullptr;                                              \
  VT_CLASSE_LIEN_DEPUIS_7_0_0(TNet##Stem, Type##Stem, 4)                        \
  VT_DEPLIER_TABLE_(VT_VERIFICATEURS_LIEN_(__VA_ARGS__))                        \
  void EnregistrerTable##Stem();
#define VT_VERIFICATEURS_LIEN_(Nom, ...)                                       \
  VT_CLASSE_VERIFICATEUR(Nom, TVerificationArticleCorrectionSuppression)        \
  __VA_OPT__(VT_VERIFICATEURS_LIEN_ENCORE_ VT_PARENTHESES_TABLE_(__VA_ARGS__))
#define VT_VERIFICATEURS_LIEN_ENCORE_() VT_VERIFICATEURS_LIEN_

// A whole verifier class of one rule that declares nothing but its check
// (VT_VERIFICATEUR of database/verification/VerificationArticles.h, which
// the unit includes), or its check and its own repair:
//
//   VT_CLASSE_VERIFICATEUR(TVerificateurSousFamilleDeRelationFamille, TVerificationArticleCorrectionSuppression)
#define VT_CLASSE_VERIFICATEUR(Nom, Parent) \
  class Nom : public Parent {               \
    VT_VERIFICATEUR(Nom, Parent)            \
  };
#define VT_CLASSE_VERIFICATEUR_CORRIGEANT(Nom, Parent) \
  class Nom : public Parent {                          \
    VT_VERIFICATEUR_CORRIGEANT(Nom, Parent)            \
  };
