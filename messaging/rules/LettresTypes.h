#pragma once
// The letter models of the open base as the screens see them: lookups on the
// model table, and wrappers of the model contract through which every change
// goes. Each wrapper answers false when the call raises or is refused.
//
// A model's document is an external file of kind 2, named after its title
// with ".COU".

#include <cstdint>
#include <set>
#include <string>

#include "data/courrier/SupCourrier.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupLettreTypeDefautMotDePasse, "Lettre de mot de passe")

inline constexpr const char* ExtensionLettreType = ".COU";
inline constexpr const char* FichierLettreMotDePasse = "ENS_MOTDEPASSE.COU";

class TLettreType {
 public:
  TLettreType() = delete;

  // ---- Lookups ----
  static bool Lire(uint32_t numero, TypeLettreTypeXi& lettre);
  static std::string Libelle(uint32_t numero);
  static std::string LibelleCategorie(uint32_t numero);
  // The name of the model's external file (no folder); empty when absent.
  static std::string NomFichier(uint32_t numero);
  static uint32_t NumeroParFichierExterne(uint32_t fichier);
  // In the order of the (kind, category, title, modifiable) index.
  static TCardinalDynArray ListeParDestinataireEtCategorie(int32_t genre, int32_t categorie);
  // Every model in the same order.
  static TCardinalDynArray Liste();
  static bool FichierPresent(uint32_t numero);
  static bool FichierNommePresent(const std::string& nom);
  static bool EstNonModifiable(uint32_t numero);
  static bool ExisteNonModifiable(const std::string& libelle, int32_t genre);
  // A model of that kind and category that is the default and whose file is
  // present: a new model becomes the default only when there is none.
  static bool ExisteDefautPresent(int32_t genre, int32_t categorie);
  static std::string RepertoireFichiers();
  static std::set<uint32_t> ModelesObsoletes();

  // ---- Changes through the contract ----
  static bool Creer(const std::string& nomFichier, const std::string& flux, const std::string& libelle,
                    int32_t categorie, int32_t genre, TDateTime date, bool modifiable, bool defaut, uint32_t& numero);
  static bool Supprimer(uint32_t numero, bool forcer);
  static bool ModifierNomFichier(uint32_t numero, const std::string& nom);
  static bool ModifierEstDefaut(uint32_t numero, bool defaut);
  // Each model in turn, one refused leaving the others changed; true for
  // none at all, without a call.
  static bool ModifierEstDefautTableau(const TCardinalDynArray& modeles, bool defaut);
  static bool ModifierFichier(uint32_t numero, const std::string& flux);
  static bool RecupererStreamFichier(uint32_t numero, std::string& flux);
  static bool FichiersObsoletes(TCardinalDynArray& fichiers);
  static bool RestaurerTableauModeles(const TCardinalDynArray& modeles);
};

// The base's default password letter for teachers, from the file
// "ENS_MOTDEPASSE.COU" of the folder of default models, created when no
// non-modifiable teachers' model of its title exists. Nothing happens when
// the file is missing or unreadable.
void CreerLettreMotDePasseParDefaut(const std::string& dossierModeles);

}  // namespace vt
