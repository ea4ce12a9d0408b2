/*
 * Rewrites class and cursus contributions as module contributions, then gives them a typology, and
 * switches modules and cursus on for bases that hold some. Each old contribution takes a module
 * named after its cursus, or after its class when the class has no cursus, and that module is
 * attached to a cursus of the same name. The record found or made is picked up from the current
 * position of the module or cursus table, so nothing may move that table in between. The
 * conversion runs before the switch-on, because it can create the very modules and cursus that the
 * switch-on counts.
 */
#include "data/apports/MiseAJourApports.h"

#include "base/parametres/ParametresConfiguration.h"
#include "data/apports/SupApportMatiere.h"
#include "data/commun/CorpsTable.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"

namespace vt {

VT_PORT_INSTALLE(TypePortMiseAJourApports, PortInstalleMiseAJourApports, InstallerPortMiseAJourApports)

namespace {

// The first component that differs decides, and an equal version is not older: 5.0.1 is before
// 5.0.6, while 5.1.0 is not, since 1 against 0 settles it at the second component.
bool Anterieure(const TypeVersion& version, uint32_t a, uint32_t b, uint32_t c) {
  const uint32_t seuil[3] = {a, b, c};
  for (int i = 0; i < 3; ++i)
    if (version.Composantes[i] != seuil[i]) return version.Composantes[i] < seuil[i];
  return false;
}

// The module labelled so with an empty code, made when missing; 0 when it
// cannot be made.
uint32_t ModuleDeLibelle(const std::string& libelle) {
  if (ChercherModuleParLibelleEtCode("", libelle)) return XiArticleCourant(XiModule);
  return CreerModule(libelle) ? XiArticleCourant(XiModule) : 0;
}

uint32_t CursusDeLibelle(const std::string& libelle) {
  if (!XiCursus) return 0;
  if (ChercherCursusDeLibelleEtCode(TypeChaineCourte20{}, TypeChaineCourte50::De(libelle)))
    return XiArticleCourant(XiCursus);
  return CreerCursus("", libelle) ? XiArticleCourant(XiCursus) : 0;
}

// Step 1 or 2 of the conversion for the contributions of that kind.
void ConvertirApportsDuGenre(TypeGenreApport genre) {
  // The numbers are collected before anything is changed: the conversion rewrites the kind, the
  // leading field of the index walked here, and would disturb a cursor still in use.
  TCardinalDynArray apports;
  {
    TypeApportMatiereXi cle{}, a{};
    cle.GenreApport = genre;
    TypeCurseurXi curseur;
    XiCurseurChercher(curseur, XiApportMatiere, IndexApportGenreElementMatiereType, &cle);
    while (XiCurseurSuivantLire(curseur, &a) && a.GenreApport == genre) apports.push_back(curseur.article);
  }
  for (uint32_t n : apports) {
    TypeApportMatiereXi a;
    if (!LireEnregistrement(XiApportMatiere, n, &a, sizeof a)) continue;
    XiLire(XiApportMatiere, n);
    std::string nom;
    uint32_t cursusDeLaClasse = 0;
    if (genre == GA_ApportClasse) {
      TypeRessourceXi r;
      TRessource::Lire(a.Element, r);
      cursusDeLaClasse = r.groupe.cursus;
      nom = cursusDeLaClasse ? LibelleCursus(cursusDeLaClasse) : r.nom.Texte();
    } else {
      nom = LibelleCursus(a.Element);
    }
    const uint32_t module = ModuleDeLibelle(nom);
    // Without a module the contribution has no valid element left, so it is deleted rather than
    // kept under its old kind.
    if (module == 0 || !ModifierApportMatiere(n, a.Apport, a.Matiere, module, GA_ApportModule, a.Type)) {
      SupprimerApportMatiere(n);
      continue;
    }
    const uint32_t cursus = CursusDeLibelle(nom);
    // The contribution is already converted at this point; failing to get a cursus only leaves its
    // module unattached.
    if (cursus == 0) continue;
    AjouterModuleAuCursus(cursus, module);
    // Only a class that had no cursus receives the one made from its name; a class that had one
    // keeps it.
    if (genre == GA_ApportClasse && cursusDeLaClasse == 0 && PortInstalleMiseAJourApports().ModifierCursusRessource)
      PortInstalleMiseAJourApports().ModifierCursusRessource(a.Element, cursus);
  }
}
}  // namespace

void ConvertirApportsAvant501() {
  if (!XiApportMatiere) return;
  ConvertirApportsDuGenre(GA_ApportClasse);
  ConvertirApportsDuGenre(GA_ApportCursus);
  // Typologies are searched only after both conversions, when the former class and cursus
  // contributions have become module contributions too.
  if (!PortInstalleMiseAJourApports().TypologieDesCoursDuCursus) return;
  const uint32_t nombre = XiNombre(XiApportMatiere);
  for (uint32_t n = 1; n <= nombre; ++n) {
    TypeApportMatiereXi a;
    if (!XiLireDans(XiApportMatiere, n, &a) || a.GenreApport != GA_ApportModule) continue;
    TCardinalDynArray liens;
    if (ListerRelationsDuModule(a.Element, liens) == 0) continue;
    TypeRelationCursusModuleXi lien;
    // A module may belong to several cursus; the first link alone decides where the placed course
    // is looked for.
    XiLireDans(XiRelationCursusModule, liens.front(), &lien);
    const std::optional<uint32_t> trouve =
        PortInstalleMiseAJourApports().TypologieDesCoursDuCursus(a.Matiere, lien.Cursus);
    if (!trouve) continue;
    uint32_t type = *trouve ? *trouve : NumeroTypologieAucun();
    // The typology verifier rejects a contribution whose typology has the structure ST_Aucune, so
    // the "none" typology is given the whole-class structure before being assigned.
    if (type != 0 && EstTypologieAucun(type) && StructureDeTypologie(type) == TypeStructureTypologie::ST_Aucune)
      ModifierStructureTypologieCours(type, TypeStructureTypologie::ST_Classe);
    ModifierTypeApportMatiere(n, type);
  }
}

void ActiverModulesEtCursusAvant506(TNetBase* base) {
  if (TParametresConfiguration* parametres = ParametresConfigurationDe(base))
    parametres->ModifierModulesEtCursusActives(NombreEnregistrements(XiModule) > 0 ||
                                               NombreEnregistrements(XiCursus) > 0);
}

void MettreAJourApportsApresLecture(TNetBase* base, const TypeVersion& version) {
  // A base at 5.0.0 goes through both steps, one at 5.0.3 through the second only, and one at
  // 5.0.6 through neither.
  if (Anterieure(version, 5, 0, 1)) ConvertirApportsAvant501();
  if (Anterieure(version, 5, 0, 6)) ActiverModulesEtCursusAvant506(base);
}

const TypePortMiseAJourApports& PortMiseAJourApports() { return PortInstalleMiseAJourApports(); }

}  // namespace vt
