/*
 * Copies cursus or modules one source at a time: creates an element under a free copy name, marks
 * it extracted, then recreates the source's contributions on it and, for a cursus, its module
 * links. This moves the shared table cursors, so they are stacked around the whole loop.
 */
#include "screens/curriculum/rules/DuplicationCursus.h"

#include <algorithm>
#include <string>

#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "database/xi/Xi.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/traitements/TraitementsVT_Curriculum.h"

namespace vt {

namespace {

struct TApportCopie {
  int32_t Quotite;
  uint32_t Matiere, Type;
};

// The new element under the first name the service takes; 0 when none is.
uint32_t CreerCopie(TypeListeElements liste, const std::string& libelle, const std::string& code) {
  const bool cursus = liste == TypeListeElements::Cursus;
  TNomCopie noms;
  noms.Initialiser(libelle, false, NombreNomsCopieElement, LongueurNomCopieElement);
  while (!noms.EstEpuise()) {
    const std::string nom = noms.Suivant();
    if (nom.empty()) break;
    if (cursus ? CreerCursus(code, nom) : CreerModule(nom)) {
      // The new number is read from the table's cursor, so no call that moves it may come between
      // the creation and this line.
      const uint32_t copie = XiArticleCourant(cursus ? XiCursus : XiModule);
      // A module is created from its name alone and gets its code here; a cursus received its code
      // at creation.
      if (!cursus && !code.empty()) ModifierCodeModule(copie, code);
      return copie;
    }
  }
  return 0;
}

}  // namespace

std::vector<uint32_t> DupliquerElements(TypeListeElements liste, std::vector<uint32_t> sources) {
  const bool cursus = liste == TypeListeElements::Cursus;
  const TypeGenreApport genre = cursus ? GA_ApportCursus : GA_ApportModule;
  // The unique step drops only neighbours, hence the sort: {7, 3, 7} becomes {3, 7} and 7 is
  // copied once.
  std::sort(sources.begin(), sources.end());
  sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
  void* table = cursus ? XiCursus : XiModule;
  if (!table) return {};
  XiEmpiler(table);
  XiEmpiler(XiApportMatiere);
  std::vector<uint32_t> copies;
  for (uint32_t source : sources) {
    const std::string libelle = cursus ? LibelleCursus(source) : LibelleModule(source);
    if (libelle.empty()) continue;
    const uint32_t copie = CreerCopie(liste, libelle, cursus ? CodeCursus(source) : CodeModule(source));
    if (!copie) continue;
    MarquerExtraitDansIndex(liste, copie, true);
    copies.push_back(copie);
    // Read first, then added: the additions move the contributions' cursor.
    std::vector<TApportCopie> apports;
    ParcourirApportsDeLElement(source, genre, [&apports] {
      const TypeApportMatiereXi& a = ApportMatiereCourant();
      apports.push_back({a.Apport, a.Matiere, a.Type});
      return false;
    });
    for (const TApportCopie& a : apports)
      AjouterApportALaMatierePourLElementDuGenre(a.Quotite, a.Matiere, copie, genre, true, a.Type);
    if (cursus) {
      TCardinalDynArray modules;
      ListerModulesDuCursus(source, modules);
      // The copy is linked to the source's own modules, which are not duplicated.
      for (uint32_t m : modules) AjouterModuleAuCursus(copie, m);
    }
  }
  // Unstacked in the reverse order of stacking. The loop skips a source with continue, not return,
  // so that these two lines still run.
  XiDepiler(XiApportMatiere);
  XiDepiler(table);
  return copies;
}

}  // namespace vt
