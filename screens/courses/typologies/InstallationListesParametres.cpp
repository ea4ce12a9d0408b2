/*
 * Connects the civility and kind of establishment lists to their tables and services by filling
 * the ports of those two modes. Both listings go through ListerParNom, which turns table records
 * into the rows the dialog shows. The other functions answer true only when the change was made,
 * and the shared rules rely on that to mark the base changed or explain a refusal. The weightings'
 * port is left untouched here.
 */
#include <QApplication>

#include "data/civilites/SupCivilite.h"
#include "data/etablissements/SupEtablissement.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Civilite.h"

namespace vt {

namespace parametres {
VT_TEXTE(SupConstVoulezVousSupprimer, "Voulez-vous supprimer")
VT_TEXTE(SupAffCiviliteSelectionnee, "la civilité sélectionnée ?")
VT_TEXTE(SupAffCivilitesSelectionnees, "les civilités sélectionnées ?")
VT_TEXTE(SupAffCiviliteUtilisee, "Une civilité par défaut ou encore utilisée ne peut pas être supprimée.")
}  // namespace parametres

namespace {

// The rows of a table in the order of its name index.
template <class Article, class Nom, class ParDefaut>
std::vector<TypeParametreListe> ListerParNom(void* xi, int32_t index, Nom nom, ParDefaut parDefaut) {
  // Ranks run from 1 to the record count inclusive and follow the index passed in, so the rows
  // need no sorting. A rank that yields number 0 is skipped, and a table that is not open gives an
  // empty list.
  std::vector<TypeParametreListe> r;
  if (!xi) return r;
  TPositionXi position(xi);
  const uint32_t nombre = XiNombre(xi);
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    Article a{};
    const uint32_t numero = XiLireRang(xi, index, rang, &a);
    if (numero) r.push_back({numero, nom(a), parDefaut(numero, a)});
  }
  return r;
}

}  // namespace

void InstallerListesParametres() {
  TypePortListeParametres& civilites = PortListeParametres(ModeCivilites);
  civilites.Lister = [] {
    // The table is looked up again for each listing, so it follows the current base. When it is
    // not found, rows are still listed but none is marked predefined.
    TNetXi* table = BaseCourante() ? BaseCourante()->TableParNom("CIVILITE") : nullptr;
    return ListerParNom<TypeCiviliteXi>(
        XiCivilite, IndexCiviliteNom, [](const TypeCiviliteXi& c) { return c.Nom.Texte(); },
        [table](uint32_t n, const TypeCiviliteXi&) { return table && table->NumeroEstArticleParDefaut(n); });
  };
  // The name is checked first, so a duplicate never reaches CreerCivilite.
  civilites.Creer = [](const std::string& nom) { return !CiviliteExiste(nom) && CreerCivilite(nom); };
  civilites.Renommer = [](uint32_t n, const std::string& nom) {
    std::string avant;
    NomCivilite(n, avant);
    // An unchanged name skips the duplicate test, which would otherwise find the civility itself.
    // Renaming "Dr" to "Dr" goes through, while "Dr" to "Mme" is refused if "Mme" exists.
    return (avant == nom || !CiviliteExiste(nom)) && ModifierNomCivilite(n, nom);
  };
  // Default and used civilities stay; the others are deleted once agreed.
  civilites.Supprimer = [](const std::vector<uint32_t>& numeros) {
    // Used civilities are dropped without stopping the rest. With three selected and one in use,
    // the question is asked for the two others; with all three in use, the message appears and
    // nothing is deleted.
    TCardinalDynArray libres;
    for (uint32_t n : numeros)
      if (!CiviliteUtilisee(n)) libres.push_back(n);
    if (libres.empty()) {
      AfficherBoiteDeDialogue(true, parametres::SupAffCiviliteUtilisee.Texte(), SupEditeSuppressionImpossible.Texte(),
                              false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
      return false;
    }
    // Singular or plural follows the civilities left after the sorting, not the number selected.
    const auto& question =
        libres.size() == 1 ? parametres::SupAffCiviliteSelectionnee : parametres::SupAffCivilitesSelectionnees;
    // Any answer other than yes returns false, so the caller does not mark the base changed.
    if (DemanderSuppression(parametres::SupConstVoulezVousSupprimer.Texte() + " " + question.Texte()) != ReponseOui)
      return false;
    return SupprimerTableauCivilites(libres);
  };

  TypePortListeParametres& genres = PortListeParametres(ModeGenresEtablissement);
  genres.Lister = [] {
    return ListerParNom<TypeGenreEtablissementXi>(
        XiGenreEtablissement, IndexGenreEtablissementLibelle,
        [](const TypeGenreEtablissementXi& g) { return g.Libelle.Texte(); },
        [](uint32_t, const TypeGenreEtablissementXi& g) { return TGenreEtablissement::EstParDefaut(g); });
  };
  genres.Creer = [](const std::string& nom) { return CreerGenreEtablissement(nom); };
  genres.Renommer = [](uint32_t n, const std::string& nom) { return ModifierLibelleGenreEtablissement(n, nom); };
  genres.Supprimer = [](const std::vector<uint32_t>& numeros) {
    // Only the first number is deleted; SupprimerParametres sends just one for this mode. The
    // emptiness test protects front().
    return !numeros.empty() && SupprimerGenreEtablissement(numeros.front(), false);
  };
  genres.Utilise = [](uint32_t n) {
    if (!XiGenreEtablissement) return false;
    TPositionXi position(XiGenreEtablissement);
    // The usage check takes no number and works on the current record, so the record must be read
    // first. A failed read answers false without running the check.
    return XiLire(XiGenreEtablissement, n) && GenreEtablissementCourantUtilise();
  };
}

}  // namespace vt
