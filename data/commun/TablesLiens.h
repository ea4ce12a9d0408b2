#pragma once
// What the link tables share, written once: the check their verifiers make
// (the record a link names must still be in its table of the same base) and
// the conversion of a link record whose references are its only fields but
// for a few copied as they are.
//
//   IPtr<IResultat> TVerificateurDemandeDeLien::VerifierArticle(TOptionsVerificationArticle*) {
//     return VerifierLien(*this, &TypeLienXi::Demande, "DEMRESERVATION", SupLien_RS_Demande);
//   }
//   constexpr TypeReferenceLien<TypeLienStocke, TypeLienXi> References[] = {
//       {&TypeLienStocke::IdentDemande, &TypeLienXi::Demande, "DEMRESERVATION"}};
//   return LienVersXi(this, stocke, xi, References);

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/commun/CopieChamps.h"
#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"

namespace vt {

class TNetBase;

// The table of that name in the base; nil without a base or such a table.
TNetXi* TableDeBase(TNetBase* base, std::string_view nom);

// Nil when `numero` is a live record of table `nomTable` in the verifier's
// base; the verifier's error with `texte` otherwise (a missing table too).
IPtr<IResultat> ExigerArticleVivant(const TVerificationArticle& verificateur, const char* nomTable, uint32_t numero,
                                    const TChaineRessource& texte);
// The same, `texte` naming the number it refuses (its %d).
IPtr<IResultat> ExigerArticleVivantNumero(const TVerificationArticle& verificateur, const char* nomTable,
                                          uint32_t numero, const TChaineRessource& texte);

// The same for the field `champ` of the current record of the verifier's
// table. A verifier hung on a table that is not a Table checks nothing.
template <class Table = TNetXiVT, class R>
IPtr<IResultat> VerifierLien(const TVerificationArticle& verificateur, uint32_t R::*champ, const char* nomTable,
                             const TChaineRessource& texte) {
  if (!dynamic_cast<Table*>(verificateur.Table)) return nullptr;
  // Packed records: the field is copied out, never read in place.
  uint32_t numero;
  std::memcpy(&numero, &(static_cast<const R*>(verificateur.Table->Xi())->*champ), sizeof numero);
  return ExigerArticleVivant(verificateur, nomTable, numero, texte);
}

// The same for a reference that may name no record: 0 is not checked.
template <class Table = TNetXiVT, class R>
IPtr<IResultat> VerifierLienFacultatif(const TVerificationArticle& verificateur, uint32_t R::*champ,
                                       const char* nomTable, const TChaineRessource& texte) {
  if (!dynamic_cast<Table*>(verificateur.Table)) return nullptr;
  uint32_t numero;
  std::memcpy(&numero, &(static_cast<const R*>(verificateur.Table->Xi())->*champ), sizeof numero);
  if (numero == 0) return nullptr;
  return ExigerArticleVivant(verificateur, nomTable, numero, texte);
}

// What a reference of a record may hold that names no record: nothing (a
// refusal), 0 for none, or anything (what is not found becomes none). Only
// the conversions that go on past a refusal read it.
enum class TypeAbsenceReference : uint8_t { Refusee, ZeroAdmis, Toleree };

// A member of a packed record read or written through its member pointer:
// the member may sit at any offset, so it goes through memcpy, never as an
// aligned uint32_t.
template <class T>
inline uint32_t LireChampLien(const T& o, uint32_t T::*m) {
  uint32_t v;
  std::memcpy(&v, &(o.*m), sizeof v);
  return v;
}
template <class T>
inline void EcrireChampLien(T& o, uint32_t T::*m, uint32_t v) {
  std::memcpy(&(o.*m), &v, sizeof v);
}

// The record of index k that holds `valeur` (not 0) in its field `champ`,
// the first of the key; 0 when none, and on a nil handle:
//
//   return ArticleDeValeur(XiDemandeReservation, 5, &TypeDemandeReservationXi::Cours, cours);
template <class T>
uint32_t ArticleDeValeur(const void* xi, int32_t index, uint32_t T::*champ, uint32_t valeur) {
  if (!xi || valeur == 0) return 0;
  T cle{};
  EcrireChampLien(cle, champ, valeur);
  return XiTrouverEgal(xi, index, &cle);
}

// The record of index k whose key starts with these two fields, in the order
// of the key; 0 when none, and on a nil handle (a 0 is looked for as any
// other value):
//
//   return ArticleDeDeuxValeurs(XiRelationMatieres, IndexRelationMatiere1, &TypeRelationMatieresXi::Matiere1, a,
//                               &TypeRelationMatieresXi::Matiere2, b);
template <class T>
uint32_t ArticleDeDeuxValeurs(const void* xi, int32_t index, uint32_t T::*champ1, uint32_t valeur1,
                              uint32_t T::*champ2, uint32_t valeur2) {
  if (!xi) return 0;
  T cle{};
  EcrireChampLien(cle, champ1, valeur1);
  EcrireChampLien(cle, champ2, valeur2);
  return XiTrouverEgal(xi, index, &cle);
}

// Whether there is such a record:
//
//   return ValeurNommee(XiDemandeReservationRessource, IDRR_Ressource, &TypeDemandeReservationRessourceXi::Ressource,
//                       ressource);
template <class T>
bool ValeurNommee(const void* xi, int32_t index, uint32_t T::*champ, uint32_t valeur) {
  return ArticleDeValeur(xi, index, champ, valeur) != 0;
}

// One reference of a link record: its stored IDENT, its record number in
// memory, and the table it points into.
template <class S, class X>
struct TypeReferenceLien {
  uint32_t S::*ident;
  uint32_t X::*numero;
  const char* table;
  TypeAbsenceReference absence = TypeAbsenceReference::Refusee;
};

namespace liens {
// The fields that are not references when a link has none: nothing to copy.
struct AucunAutreChamp {
  template <class Source, class Cible>
  void operator()(const Source&, Cible&) const {}
};
}  // namespace liens

namespace liens {
// One body for both directions of a link whose first refused reference
// stops the conversion: the stored record read into memory (VersXi)
// writes nothing then, the other way writes the record all the same.
template <bool VersXi, class S, class X, size_t N, class F>
IPtr<IResultat> ConvertirLien(TNetXi* lien, const void* depuis, void* vers,
                              const TypeReferenceLien<S, X> (&references)[N], F&& autres) {
  using Source = std::conditional_t<VersXi, S, X>;
  using Cible = std::conditional_t<VersXi, X, S>;
  // Packed layouts: the copies are aligned so that the members are.
  alignas(8) Source source;
  std::memcpy(&source, depuis, sizeof source);
  alignas(8) Cible cible{};
  cible.Ident = source.Ident;
  IPtr<IResultat> erreur;
  for (const TypeReferenceLien<S, X>& r : references) {
    TNetXi* table = TableDeBase(lien->Base(), r.table);
    if constexpr (VersXi) {
      EcrireChampLien(cible, r.numero, ReferenceVersNumero(table, LireChampLien(source, r.ident), erreur, lien));
      if (erreur) return erreur;
    } else {
      EcrireChampLien(cible, r.ident, ReferenceVersIdent(table, LireChampLien(source, r.numero), erreur, lien));
      if (erreur) break;
    }
  }
  if constexpr (std::is_invocable_v<F&, const Source&, Cible&, IPtr<IResultat>&>)
    autres(static_cast<const Source&>(source), cible, erreur);
  else
    autres(static_cast<const Source&>(source), cible);
  if (VersXi && erreur) return erreur;
  std::memcpy(vers, &cible, sizeof cible);
  return erreur;
}
}  // namespace liens

// The stored record to the in-memory one: Ident, then each reference in
// order; the first that does not convert stops the conversion, nothing being
// written. `autres(s, x)` copies the fields that are not references;
// `autres(s, x, erreur)` may refuse the record too.
template <class S, class X, size_t N, class F = liens::AucunAutreChamp>
IPtr<IResultat> LienVersXi(TNetXi* lien, const void* stocke, void* xi, const TypeReferenceLien<S, X> (&references)[N],
                           F&& autres = {}) {
  return liens::ConvertirLien<true>(lien, stocke, xi, references, std::forward<F>(autres));
}

// The in-memory record to the stored one: the references stop at the first
// that does not convert, the record is written all the same, and the
// refusal answered; `autres(x, s, erreur)` is given it (and may set one).
template <class S, class X, size_t N, class F = liens::AucunAutreChamp>
IPtr<IResultat> XiVersLien(TNetXi* lien, const void* xi, void* stocke, const TypeReferenceLien<S, X> (&references)[N],
                           F&& autres = {}) {
  return liens::ConvertirLien<false>(lien, xi, stocke, references, std::forward<F>(autres));
}

// The conversions of a record whose references all convert whatever each
// answers: a table missing from the base gives 0, each refusal is chained
// to the ones before, and the record is written all the same, the fields
// the conversion does not set kept as they were. Ident, then each
// reference in order, then `autres(source, cible)` or
// `autres(source, cible, erreur)` for the fields that are not references
// (the second chains the refusals of references it converts itself).
//
//   constexpr TypeReferenceLien<TypeLienStocke, TypeLienXi> References[] = {
//       {&TypeLienStocke::IdentCursus, &TypeLienXi::Cursus, "CURSUS"},
//       {&TypeLienStocke::IdentModule, &TypeLienXi::Module, "MODULE"}};
//   return ReferencesVersXi(this, stocke, xi, References);
//   return ReferencesVersStocke(this, xi, stocke, References);
namespace liens {
// The IDENT copied as it is: `Ident` in most layouts, `ident` in those of
// the resources' links.
template <class Source, class Cible>
void CopierIdent(const Source& source, Cible& cible) {
  if constexpr (requires { source.Ident; })
    cible.Ident = source.Ident;
  else
    cible.ident = source.ident;
}

// One body for both directions: `Source` is read, `Cible` written (its
// fields that are not converted kept); `convertir(r, source, cible, erreur)`
// converts one reference.
template <class Source, class Cible, class R, size_t N, class C, class F>
IPtr<IResultat> ConvertirToutesReferences(const void* depuis, void* vers, const R (&references)[N], C&& convertir,
                                          F&& autres) {
  // Packed layouts: the copies are aligned so that the members are.
  alignas(8) Source source;
  std::memcpy(&source, depuis, sizeof source);
  alignas(8) Cible cible;
  std::memcpy(&cible, vers, sizeof cible);
  CopierIdent(source, cible);
  IPtr<IResultat> erreur;
  for (const R& r : references) convertir(r, source, cible, erreur);
  if constexpr (std::is_invocable_v<F&, const Source&, Cible&, IPtr<IResultat>&>)
    autres(static_cast<const Source&>(source), cible, erreur);
  else
    autres(static_cast<const Source&>(source), cible);
  std::memcpy(vers, &cible, sizeof cible);
  return erreur;
}

// One reference converted by the table it points into: its IDENT into its
// record number (VersXi) or back.
template <bool VersXi, class S, class X, size_t N, class F>
IPtr<IResultat> ConvertirReferences(TNetXi* table, const void* depuis, void* vers,
                                    const TypeReferenceLien<S, X> (&references)[N], F&& autres) {
  using Source = std::conditional_t<VersXi, S, X>;
  using Cible = std::conditional_t<VersXi, X, S>;
  return ConvertirToutesReferences<Source, Cible>(
      depuis, vers, references,
      [table](const TypeReferenceLien<S, X>& r, const Source& source, Cible& cible, IPtr<IResultat>& erreur) {
        TNetXi* tableCible = TableDeBase(table->Base(), r.table);
        const bool refusee = r.absence == TypeAbsenceReference::Refusee;
        const bool toleree = r.absence == TypeAbsenceReference::Toleree;
        uint32_t valeur = 0;
        if constexpr (VersXi) {
          if (tableCible)
            valeur = tableCible->ConvertirIdentEnNumero(LireChampLien(source, r.ident), refusee, 0, toleree, erreur, table);
          EcrireChampLien(cible, r.numero, valeur);
        } else {
          if (tableCible)
            valeur = tableCible->ConvertirNumeroEnIdent(LireChampLien(source, r.numero), refusee, 0, toleree, erreur, table);
          EcrireChampLien(cible, r.ident, valeur);
        }
      },
      std::forward<F>(autres));
}
}  // namespace liens

template <class S, class X, size_t N, class F = liens::AucunAutreChamp>
IPtr<IResultat> ReferencesVersXi(TNetXi* table, const void* stocke, void* xi,
                                 const TypeReferenceLien<S, X> (&references)[N], F&& autres = {}) {
  return liens::ConvertirReferences<true>(table, stocke, xi, references, std::forward<F>(autres));
}
template <class S, class X, size_t N, class F = liens::AucunAutreChamp>
IPtr<IResultat> ReferencesVersStocke(TNetXi* table, const void* xi, void* stocke,
                                     const TypeReferenceLien<S, X> (&references)[N], F&& autres = {}) {
  return liens::ConvertirReferences<false>(table, xi, stocke, references, std::forward<F>(autres));
}

// The SQL face of a link whose stored columns are IDENT and its references:
// IDENT the primary key, each reference not null with its foreign key, the
// references unique together, in the order of the list.
//
//   constexpr TypeColonneLien<TypeLienStocke> Colonnes[] = {
//       {&TypeLienStocke::IdentCursus, "IDENTCURSUS", "FK_LIENCURSUS", "CURSUS"},
//       {&TypeLienStocke::IdentModule, "IDENTMODULE", "FK_LIENMODULE", "MODULE"}};
//   return StructureLienSQL(s, "VLT_LIEN", "PK_VLT_LIEN", "IX_VLT_LIEN", Colonnes);
//   RemplirLigneLienSQL(*this, ligne, numeroLigne, Colonnes);
template <class S>
struct TypeColonneLien {
  uint32_t S::*ident;
  const char* colonne;
  const char* cleEtrangere;
  const char* table;
};

template <class S, size_t N>
bool StructureLienSQL(TStructureTable& s, const char* nom, const char* clePrimaire, const char* index,
                      const TypeColonneLien<S> (&colonnes)[N]) {
  s.Nom = nom;
  auto* ident = AjouterColonne<TStructureChampCardinal>(s, true, "IDENT");
  TStructureChampReference* references[N];
  for (size_t i = 0; i < N; ++i) references[i] = AjouterColonne<TStructureChampReference>(s, true, colonnes[i].colonne);
  DefinirClePrimaire(s, clePrimaire, {ident});
  for (size_t i = 0; i < N; ++i) AjouterCleEtrangere(s, colonnes[i].cleEtrangere, references[i], colonnes[i].table);
  AjouterIndexUnique(s, index, std::vector<TStructureChamp*>(references, references + N));
  return true;
}

template <class S, size_t N>
void RemplirLigneLienSQL(TNetXi& table, TDictionnaireStructureChamp& ligne, int32_t numeroLigne,
                         const TypeColonneLien<S> (&colonnes)[N]) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(table, numeroLigne, octets)) return;
  alignas(8) S s;
  std::memcpy(&s, octets.data(), sizeof s);
  ValeurCardinal(ligne, "IDENT", s.Ident);
  for (const TypeColonneLien<S>& c : colonnes) ValeurCardinal(ligne, c.colonne, LireChampLien(s, c.ident));
}

}  // namespace vt

// The four members of a link table that holds nothing but its references,
// defined from its two lists: the conversions by the pair of routines named
// (`LienVersXi, XiVersLien`: the first refusal stops; `ReferencesVersXi,
// ReferencesVersStocke`: every reference converted) over the references,
// and the SQL table and row over the columns.
//
//   VT_DEFINIR_LIEN(TNetRelationMatieres, ReferencesVersXi, ReferencesVersStocke, ReferencesMatieres,
//                   ColonnesMatieres, "VLT_RELATIONMATIERES", "PK_VLT_RELATIONMATIERES", "IX_VLT_RELATIONMATIERES")
#define VT_DEFINIR_LIEN(Classe, VersXi, VersStocke, References, Colonnes, NomSQL, ClePrimaire, IndexUnique)  \
  IPtr<IResultat> Classe::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {                     \
    return VersXi(this, stocke, xi, References);                                                             \
  }                                                                                                          \
  IPtr<IResultat> Classe::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {              \
    return VersStocke(this, xi, stocke, References);                                                         \
  }                                                                                                          \
  bool Classe::StructureSQL(TStructureTable& s) {                                                            \
    return StructureLienSQL(s, NomSQL, ClePrimaire, IndexUnique, Colonnes);                                  \
  }                                                                                                          \
  void Classe::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {                   \
    RemplirLigneLienSQL(*this, ligne, numeroLigne, Colonnes);                                                \
  }

// The two conversions of a table whose record is its references and fields
// copied as they are, named alike in both layouts: the references by the
// pair of routines named (as for VT_DEFINIR_LIEN), then the fields in the
// order given.
//
//   VT_DEFINIR_CONVERSIONS(TNetProgramme, ReferencesVersXi, ReferencesVersStocke, ReferencesProgramme,
//                          Nom, EstDeploye)
#define VT_DEFINIR_CONVERSIONS(Classe, VersXi, VersStocke, References, ...)                              \
  IPtr<IResultat> Classe::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {                   \
    return VersXi(this, stocke, xi, References,                                                            \
                  [](const auto& de, auto& vers) { VT_DEPLIER_TABLE_(VT_CONV_COPIER_(de, vers, __VA_ARGS__)) }); \
  }                                                                                                        \
  IPtr<IResultat> Classe::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {            \
    return VersStocke(this, xi, stocke, References,                                                        \
                      [](const auto& de, auto& vers) { VT_DEPLIER_TABLE_(VT_CONV_COPIER_(de, vers, __VA_ARGS__)) }); \
  }

// The same for a link whose first refused reference stops the conversion
// (LienVersXi, XiVersLien) and whose record also holds an administrator
// (`Administre`, stored in its transfer form: the protections, the addressees
// of a request), converted after the fields copied:
//
//   VT_DEFINIR_CONVERSIONS_ADMINISTRE(TNetProtectionRessource, ReferencesProtectionRessource, Genre)
#define VT_DEFINIR_CONVERSIONS_ADMINISTRE(Classe, References, ...)                                           \
  IPtr<IResultat> Classe::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {                        \
    return LienVersXi(this, stocke, xi, References, [](const auto& de, auto& vers, IPtr<IResultat>& erreur) { \
      __VA_OPT__(VT_DEPLIER_TABLE_(VT_CONV_COPIER_(de, vers, __VA_ARGS__)))                                    \
      erreur = TypeAdministre::DepuisTransfert(de.Administre, vers.Administre);                                \
    });                                                                                                        \
  }                                                                                                            \
  IPtr<IResultat> Classe::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {                 \
    return XiVersLien(this, xi, stocke, References, [](const auto& de, auto& vers, IPtr<IResultat>& erreur) { \
      __VA_OPT__(VT_DEPLIER_TABLE_(VT_CONV_COPIER_(de, vers, __VA_ARGS__)))                                    \
      if (!erreur) erreur = TypeAdministre::VersTransfert(de.Administre, vers.Administre);                     \
    });                                                                                                        \
  }

// A verifier whose whole check is VerifierLien on one reference of the
// current link of `Table` (TNetXiVT: any table):
//
//   VT_VERIFIER_LIEN(TVerificateurEleveDeRelationRessourceEleve, TNetXiVT, &TypeAppartenance::Eleve, "ELEVE",
//                    SupRelationRessourceEleve_RS_Eleve)
#define VT_VERIFIER_LIEN(Verificateur, Table, Champ, NomTable, Texte)            \
  IPtr<IResultat> Verificateur::VerifierArticle(TOptionsVerificationArticle*) { \
    return VerifierLien<Table>(*this, Champ, NomTable, Texte);                  \
  }
// The same with VerifierLienFacultatif: a reference at 0 names nothing.
#define VT_VERIFIER_LIEN_FACULTATIF(Verificateur, Table, Champ, NomTable, Texte) \
  IPtr<IResultat> Verificateur::VerifierArticle(TOptionsVerificationArticle*) {  \
    return VerifierLienFacultatif<Table>(*this, Champ, NomTable, Texte);         \
  }
