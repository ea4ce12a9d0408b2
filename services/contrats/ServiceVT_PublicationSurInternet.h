/*
 * Declares the interface that creates, edits and deletes the nodes of the settings tree, and the
 * enumeration that tells how a node's value is to be read. A value travels as a string whatever
 * its kind, with the kind passed beside it at creation. The later edits carry no kind, so they
 * address a node by its number alone.
 */
#pragma once
// The contract of the publication settings: a tree of named, typed values
// that configure the web spaces, one article per node.

#include <cstdint>

#include "services/contrats/Accesseurs.h"

namespace vt {
// The kind of a node's value, stored on one byte.
enum class TypeHttpVariable : uint8_t {
  // The values are implicit and count up from 0: TypeHttpCategorie is 0, TypeHttpString 3,
  // TypeHttpEnsemble 15. A kind inserted before the end would shift the numbers after it.
  TypeHttpCategorie,
  TypeHttpCardinal,
  TypeHttpBoolean,
  TypeHttpString,
  TypeHttpColor,
  TypeHttpAlignment,
  TypeHttpFontStyles,
  TypeHttpDateTime,
  TypeHttpDomaine,
  TypeHttpTraduction,
  TypeHttpNote,
  TypeHttpChampsDeBits,
  TypeHttpLongNote,
  TypeHttpDouble,
  TypeHttpArrondi,
  TypeHttpEnsemble,
};
}  // namespace vt

// Used at global scope with the qualified name, which is why the namespace closes above and opens
// again below. It comes before the contract that has this type as a parameter.
VT_TYPE_PARAMETRE(vt::TypeHttpVariable, "TypeHttpVariable")

namespace vt {

struct IServicePublicationSurInternet : IInvokable {
  VT_CONTRAT(IServicePublicationSurInternet, IInvokable, "{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}")
  virtual IPtr<IResultat> Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                                const std::string& AValeur, TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree,
                                bool APublie, bool AModifie) = 0;
  virtual IPtr<IResultat> ModifierValeur(uint32_t ANumeroPublicationSurInternet, const std::string& AValeur,
                                         bool AModifie) = 0;
  virtual IPtr<IResultat> ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) = 0;
  virtual IPtr<IResultat> ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroPublicationSurInternet) = 0;
  // ANumeroCree is sixth of the eight names, before the two flags, as in the declaration.
  VT_METHODES(VT_METHODE(Creer, "AIdentPere", "ANom", "AIndice", "AValeur", "ATypeVariable", "ANumeroCree",
                         "APublie", "AModifie"),
              VT_METHODE(ModifierValeur, "ANumeroPublicationSurInternet", "AValeur", "AModifie"),
              VT_METHODE(ModifierIndice, "ANumeroPublicationSurInternet", "AIndice"),
              VT_METHODE(ModifierPublie, "ANumeroPublicationSurInternet", "APublie", "AModifie"),
              VT_METHODE(Supprimer, "ANumeroPublicationSurInternet"))
};
VT_ACCESSEURS_SERVICE(PublicationSurInternet)

}  // namespace vt
