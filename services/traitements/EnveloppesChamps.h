#pragma once
// The call wrappers of one field of an article, written once. The contract
// method is named by its member pointer and called as AppelerService calls
// (false on any refusal or exception); a text is cut to its stored width
// before the call; the "current" wrapper takes the article under the cursor
// of the kind's table when it is called.
//
//   VT_ENVELOPPES_CHAMP(Eleve, Sexe, bool, Courant, ArticleCourantDe(DonneeEleve))
//     // bool ModifierSexeEleve(uint32_t numero, bool valeur) and
//     // bool ModifierSexeEleveCourant(bool valeur), both on IServiceEleve::ModifierSexe
//   VT_ENVELOPPES_TEXTE(SousFamille, Nom, 30, Courante, ArticleCourantDe(DonneeSousFamille))
//     // the same for a text, cut to 30 characters; ModifierNomSousFamilleCourante
//   VT_ENVELOPPE_VALEUR(ModifierDebutDemiPension, &IServiceDemiPension::ModifierDebut, uint32_t)
//     // bool ModifierDebutDemiPension(uint32_t): a method of one value only
//   VT_ENVELOPPE_TABLEAU(ModifierSexeTableauEleves, &IServiceEleve::ModifierSexeTableau, bool)
//     // bool ModifierSexeTableauEleves(const TCardinalDynArray&, bool): no call for
//     // an empty array, the others past an element's failure
//   VT_ENVELOPPE_TABLEAU_TEXTE(ModifierNomTableauRessources, &IServiceRessource::ModifierNomTableau, 30,
//                              OOT_AnnulerSiErreur)
//     // the same for a text cut to 30 characters, under the option given
//   CreerParMethode<&IServiceLieu::Creer>(DonneeLieu, TexteCourt(libelle, 30), pays)
//     // the creation wrapper's body: the new number, the table read back on it
//   VT_ENVELOPPE_SUPPRESSION(SupprimerTableauCursus, &IServiceCursus::SupprimerTableau)
//     // bool SupprimerTableauCursus(const TCardinalDynArray&): the deletion of an array
//   VT_ENVELOPPE_NUMEROS(SupprimerTableauPonderations, &IServicePonderation::SupprimerTableau)
//     // bool SupprimerTableauPonderations(TArrayOfNumero*): the same for a nil or
//     // empty array of numbers, and no value
//
// The names stay those the headers declare; only their bodies are gathered.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/contrats/Accesseurs.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

// One call of the contract method, on the default context's contract.
template <auto Methode, class... A>
bool AppelerMethode(A&&... arguments) {
  using I = typename contrat::Signature<decltype(Methode)>::Interface;
  return AppelerService<I>([&](I& service) { return (service.*Methode)(arguments...); });
}

// A creation through the contract method, its new number last: on success the
// kind's table is positioned on the new article, and a new article that
// cannot be read back is a failure (CreerParService).
template <auto Methode, class... A>
bool CreerParMethode(std::string_view donnee, A&&... arguments) {
  using I = typename contrat::Signature<decltype(Methode)>::Interface;
  return CreerParService<I>([&](I& service, uint32_t& numero) { return (service.*Methode)(arguments..., numero); },
                            [donnee](uint32_t numero) { return RelireArticle(donnee, numero); });
}

// An array variant: an empty array succeeds without a call, and the service
// goes on past an element that fails.
template <auto Methode, class... A>
bool AppelerMethodeSurTableau(const TCardinalDynArray& tableau, A&&... arguments) {
  if (tableau.empty()) return true;
  return AppelerMethode<Methode>(tableau, arguments..., OOT_ContinuerSiErreur);
}

// The same for an array of article numbers, nil or empty making no call.
template <auto Methode, class... A>
bool AppelerMethodeSurTableau(TArrayOfNumero* tableau, A&&... arguments) {
  if (TableauVide(tableau)) return true;
  return AppelerMethode<Methode>(tableau, arguments..., OOT_ContinuerSiErreur);
}

}  // namespace vt

// The table a wrapper unit works on, under the name its wrappers use, which
// carries the kind so that the wrapper units of the folder can share a unit:
//   VT_DONNEE_TRAITEMENTS(Civilite, "CIVILITE")
//     // DonneeCivilite, for ArticleCourantDe(DonneeCivilite) and CreerParMethode
#define VT_DONNEE_TRAITEMENTS(Genre, Nom) \
  namespace {                             \
  constexpr std::string_view Donnee##Genre = Nom; \
  }

// Modifier<Champ><Genre>(numero, valeur) on IService<Genre>::Modifier<Champ>.
#define VT_ENVELOPPE_CHAMP(Genre, Champ, Type)                                      \
  bool Modifier##Champ##Genre(uint32_t numero, Type valeur) {                       \
    return ::vt::AppelerMethode<&IService##Genre::Modifier##Champ>(numero, valeur); \
  }

// The same and Modifier<Champ><Genre><Courant>(valeur) on the article the
// expression Article gives when it is called (Courant is the suffix the
// kind's name takes: Courant or Courante).
#define VT_ENVELOPPES_CHAMP(Genre, Champ, Type, Courant, Article) \
  VT_ENVELOPPE_CHAMP(Genre, Champ, Type)                          \
  bool Modifier##Champ##Genre##Courant(Type valeur) { return Modifier##Champ##Genre(Article, valeur); }

// Modifier<Champ><Genre>(numero, texte), the text cut to Largeur characters
// of the record first.
#define VT_ENVELOPPE_TEXTE(Genre, Champ, Largeur)                                                    \
  bool Modifier##Champ##Genre(uint32_t numero, const std::string& valeur) {                          \
    return ::vt::AppelerMethode<&IService##Genre::Modifier##Champ>(numero, ::vt::TexteCourt(valeur, Largeur)); \
  }

// The same and its wrapper on the current article, as VT_ENVELOPPES_CHAMP.
#define VT_ENVELOPPES_TEXTE(Genre, Champ, Largeur, Courant, Article) \
  VT_ENVELOPPE_TEXTE(Genre, Champ, Largeur)                          \
  bool Modifier##Champ##Genre##Courant(const std::string& valeur) { return Modifier##Champ##Genre(Article, valeur); }

// A wrapper of a contract method that takes one value and nothing else.
#define VT_ENVELOPPE_VALEUR(Fonction, Methode, Type) \
  bool Fonction(Type valeur) { return ::vt::AppelerMethode<Methode>(valeur); }

// An array wrapper of one value (the array a TCardinalDynArray).
#define VT_ENVELOPPE_TABLEAU(Fonction, Methode, Type)                        \
  bool Fonction(const TCardinalDynArray& tableau, Type valeur) {             \
    return ::vt::AppelerMethodeSurTableau<Methode>(tableau, valeur);         \
  }

// An array wrapper of one text, cut to Largeur characters first; Option says
// whether an element's failure stops the others (OOT_AnnulerSiErreur) or not.
#define VT_ENVELOPPE_TABLEAU_TEXTE(Fonction, Methode, Largeur, Option)                        \
  bool Fonction(const TCardinalDynArray& tableau, const std::string& valeur) {               \
    if (tableau.empty()) return true;                                                        \
    return ::vt::AppelerMethode<Methode>(tableau, ::vt::TexteCourt(valeur, Largeur), Option); \
  }

// The deletion of an array of articles (a TCardinalDynArray), past an
// element's failure; an empty array makes no call.
#define VT_ENVELOPPE_SUPPRESSION(Fonction, Methode) \
  bool Fonction(const TCardinalDynArray& tableau) { return ::vt::AppelerMethodeSurTableau<Methode>(tableau); }

// An array wrapper without value, the array a TArrayOfNumero*.
#define VT_ENVELOPPE_NUMEROS(Fonction, Methode) \
  bool Fonction(::vt::TArrayOfNumero* tableau) { return ::vt::AppelerMethodeSurTableau<Methode>(tableau); }
