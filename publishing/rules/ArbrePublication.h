#pragma once
// The publication parameter tree every base keeps: the default tree declared
// here, and its reconciliation with the nodes a base holds. Missing nodes
// are made with their default, nodes the user never changed follow the
// declaration (value, default and publication flag), nodes the declaration
// no longer has are deleted. What the base gives (its nodes, the service's
// changes, the establishment's name, the translations) comes in as values
// and callbacks, so that the rules are tested without a base.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/contrats/ServiceVT_PublicationSurInternet.h"

namespace vt {

struct TypeNoeudArbre {
  uint32_t numero = 0;
  uint32_t pere = 0;
  std::string nom;
  uint32_t indice = 0;
  std::string valeur;
  TypeHttpVariable genre = TypeHttpVariable::TypeHttpCategorie;
  bool publie = false;
  bool modifie = false;
};

// The nodes of a base, and the service's changes of them.
struct TypeMagasinArbre {
  std::function<std::optional<TypeNoeudArbre>(uint32_t numero)> Lire;
  // The node (parent, name without regard to case, index); 0 when none.
  std::function<uint32_t(uint32_t pere, const std::string& nom, uint32_t indice)> Chercher;
  // The new node's number; 0 when it could not be made.
  std::function<uint32_t(const TypeNoeudArbre& noeud)> Creer;
  std::function<void(uint32_t numero, const std::string& valeur, bool modifie)> ModifierValeur;
  std::function<void(uint32_t numero, bool publie, bool modifie)> ModifierPublie;
  std::function<void(uint32_t numero)> Supprimer;
  std::function<std::vector<uint32_t>()> Numeros;
};

struct TypeContexteArbre {
  std::string nomEtablissement;
  // A base written by a program older than 6.0.99: its spaces' passwords
  // had no length.
  bool avant6_0_99 = false;
  // The translation of a key at the time of the reconciliation.
  std::function<std::string(std::string_view cle)> traduire;
};

void ReconcilierArbreParDefaut(const TypeMagasinArbre& magasin, const TypeContexteArbre& contexte);

// The value of a node of that kind (of the parent itself for an empty name
// and index 0); empty when it is missing or of another kind.
std::string LireValeurNoeud(const TypeMagasinArbre& magasin, TypeHttpVariable genre, uint32_t pere,
                            const std::string& nom, uint32_t indice);
// Writes a value the user chose (the node becomes modified); nothing for an
// empty value unless the node is a text. Whether a value was written.
bool EcrireValeurNoeud(const TypeMagasinArbre& magasin, const std::string& valeur, TypeHttpVariable genre,
                       uint32_t pere, const std::string& nom, uint32_t indice);

}  // namespace vt

namespace vt {

class TNetPublicationSurInternet;

// The nodes of that table, changed through its base's service.
TypeMagasinArbre MagasinArbreDeLaTable(TNetPublicationSurInternet& table);
// The reconciliation as the table's after-read step.
void InstallerArbrePublication();

}  // namespace vt
