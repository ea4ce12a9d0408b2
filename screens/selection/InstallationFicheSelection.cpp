// What the course card's sheet tells the selection dialog, read from the
// program's sheet and tables. The creation and extraction sheets belong to
// the course screens: in those contexts only the members they fill apply.

#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cours/EnregistrementCours.h"
#include "database/bases/NetBaseApplication.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/model/Possede.h"
#include "foundation/values/Tableaux.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/Partitions.h"
#include "screens/selection/rules/RessourcesParNom.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SelectionAvecCoche.h"
#include "screens/selection/InstallationSelection.h"
#include "screens/selection/rules/LignesDeLaFiche.h"

namespace vt {

namespace {

// The port is asked again at each call, so the answer follows the screen in use. An empty port
// counts as the course card, which makes the program's sheet the default source for the members
// below.
bool SurLaCarte() {
  const auto& contexte = PortsDialogues().ContexteCreationOuExtraction;
  return !(contexte && contexte());
}

uint32_t NombreDeCategorie(TypeGenreRessource genre) {
  return uint32_t(FicheCours().NombreRubriques(GenreVersCategorie(uint8_t(genre))));
}

// The site every course of the sheet shares; undefined when they differ.
uint32_t SiteCommunDesCours() {
  const TypeIndices& cours = FicheCours().Cours;
  // This start value is also the answer for a sheet without courses.
  uint32_t site = TSites::SiteIndefini();
  for (uint32_t i = 1; i <= cours.Nombre; ++i) {
    TypeCoursXi c{};
    // A single course that cannot be read makes the whole answer undefined: the sites of the
    // others would not prove that all agree.
    if (!XiCours || !XiLireDans(XiCours, IndiceA(cours, i), &c)) return TSites::SiteIndefini();
    const uint32_t s = c.site;
    // The first course is known by its rank, not by an undefined `site`, since its own site may be
    // undefined. With sites undefined then 4, the second differs and the answer is undefined;
    // testing the value instead would wrongly give 4.
    if (i == 1)
      site = s;
    else if (s != site)
      return TSites::SiteIndefini();
  }
  return site;
}

// Lets `remplir` fill a list object and copies its elements out in their order, so that callers
// hold a plain vector that does not depend on that object.
std::vector<uint32_t> Numeros(const std::function<void(TArrayOfNumero*)>& remplir) {
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  remplir(liste.get());
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < liste->GetNombreElements(); ++i) numeros.push_back(liste->Element(i));
  return numeros;
}

std::vector<uint32_t> FamillesDe(TypeGenreFamilles genre) {
  // A null table handle gives an empty list, so the dialogs can ask before the table is there.
  if (!XiFamille) return {};
  return Numeros([genre](TArrayOfNumero* l) { FamillesDuGenre(genre, l); });
}

std::vector<uint32_t> SousFamillesDe(uint32_t famille) {
  if (!XiSousFamille) return {};
  return Numeros([famille](TArrayOfNumero* l) { SousFamillesDeLaFamille(famille, l); });
}

// The families of a kind with their names, for the tick pickers' sort menus.
std::vector<std::pair<int32_t, std::string>> FamillesNommees(TypeGenreFamilles genre) {
  // The numbers are signed here because the tick pickers' members below take the family as a
  // signed number, where zero or less means no family.
  std::vector<std::pair<int32_t, std::string>> familles;
  for (uint32_t f : FamillesDe(genre)) familles.emplace_back(int32_t(f), NomFamille(f));
  return familles;
}

bool Appartient(uint32_t element, TypeGenreFamilles genre, uint32_t sousFamille) {
  if (!XiRelationFamille) return false;
  // The sub-families are looked up under the element's kind as well as its number, so `genre` must
  // be the family kind that matches the element.
  TCardinalDynArray sousFamilles;
  SousFamillesDeLElement(element, genre, sousFamilles);
  return std::find(sousFamilles.begin(), sousFamilles.end(), sousFamille) != sousFamilles.end();
}

// The sheet's one diploma, tutorial group or option; 0 when it holds none
// or several.
uint32_t GroupeUniqueDeLaFiche() {
  uint32_t groupe = 0, nombre = 0;
  for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
    const uint8_t categorie = GenreVersCategorie(uint8_t(g));
    for (size_t i = 0; i < FicheCours().NombreRubriques(categorie); ++i)
      if (const TRubrique* r = FicheCours().RubriqueDeCategorie(i, categorie)) {
        // Each group met overwrites the last, so `groupe` only means something when the count ends
        // at exactly 1. One diploma and one tutorial group make 2, and the answer is 0.
        groupe = r->Element;
        ++nombre;
      }
  }
  return nombre == 1 ? groupe : 0;
}

// The contributions that reach the sheet's one group (for one subject when
// given): their subjects, or their typologies.
std::vector<uint32_t> DesApports(bool typologies) {
  std::vector<uint32_t> r;
  // Outside the card, or without exactly one group, the group is 0 and the list stays empty.
  const uint32_t groupe = SurLaCarte() ? GroupeUniqueDeLaFiche() : 0;
  if (!groupe || !XiApportMatiere) return r;
  auto retenir = [&r, typologies] {
    // Copied out of the packed record, never through a reference.
    const uint32_t type = ApportMatiereCourant().Type;
    const uint32_t matiere = ApportMatiereCourant().Matiere;
    const uint32_t n = typologies ? type : matiere;
    // Zero is left out and a number is kept once, in the order met: 5, 0, 5, 9 gives 5, 9.
    if (n && std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
    return false;
  };
  // The walk reads its records through the table's current one, so the position is stacked before
  // it and restored after it for whoever was using the table. Nothing may return between the two
  // calls.
  EmpilerPositionApportMatiere();
  // Typologies are narrowed to the sheet's subject, whereas subjects are gathered over all the
  // contributions of the group.
  if (typologies)
    ParcourirApportsDeLaRessourcePourLaMatiere(groupe, FicheCours().Matiere(), retenir);
  else
    ParcourirApportsDeLaRessource(groupe, retenir);
  DepilerPositionApportMatiere();
  return r;
}

// Every diploma in name order with its partitions and their members.
std::vector<TDiplomeSelection> DiplomesDeLaBase() {
  std::vector<TDiplomeSelection> diplomes;
  if (!XiRessource) return diplomes;
  TCardinalDynArray numeros;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, numeros);
  // The name travels beside each diploma only for the sort; it is dropped when the sorted diplomas
  // are moved to the result.
  std::vector<std::pair<std::string, TDiplomeSelection>> noms;
  for (uint32_t d : numeros) {
    TypeRessourceXi r{};
    // A diploma that cannot be read is skipped whole, as is an unreadable member further down,
    // without stopping the rest.
    if (!TRessource::Lire(d, r)) continue;
    TDiplomeSelection diplome;
    diplome.Numero = d;
    TCardinalDynArray partitions;
    PartitionsDeLaClasse(d, partitions);
    for (uint32_t p : partitions) {
      TPartitionDiplome partition;
      partition.Numero = p;
      TCardinalDynArray membres;
      RessourcesDeLaPartition(IdentPartition(p), membres);
      for (uint32_t m : membres) {
        TypeRessourceXi mr{};
        if (!TRessource::Lire(m, mr)) continue;
        // One member of another kind is enough to clear the mark for the whole partition. That
        // member is still listed, and a partition without readable members keeps the mark's
        // initial value.
        if (mr.genre != TypeGenreRessource::TD && mr.genre != TypeGenreRessource::Option) partition.DeTDOuOptions = false;
        partition.Membres.push_back(m);
      }
      diplome.Partitions.push_back(std::move(partition));
    }
    noms.emplace_back(r.nom.Texte(), std::move(diplome));
  }
  TrierParNom(noms);
  for (auto& n : noms) diplomes.push_back(std::move(n.second));
  return diplomes;
}

}  // namespace

// The families of the base for the dialog's sort menu and families box and
// for the family choice; members already filled stay.
void InstallerFamillesSelection() {
  TPortsSelection& s = PortsSelection();
  // The functions installed here look at the tables only when they are called, so they can be put
  // in place before a base is opened.
  if (!s.Familles)
    s.Familles = [](TypeGenreFamilles genre) {
      std::vector<std::pair<uint32_t, std::string>> familles;
      for (uint32_t f : FamillesDe(genre)) familles.emplace_back(f, NomFamille(f));
      return familles;
    };
  if (!s.SousFamilles) s.SousFamilles = SousFamillesDe;
  TPortsChoixFamille& c = PortsChoixFamille();
  if (!c.Familles)
    c.Familles = [](TypeGenreFamilles genre) {
      std::vector<TPortsChoixFamille::TFamille> familles;
      for (uint32_t f : FamillesDe(genre)) {
        TPortsChoixFamille::TFamille famille{f, NomFamille(f), {}};
        TypeChaineCourte30 nom;
        // A sub-family whose name cannot be read is left out, but the family itself stays, if need
        // be with an empty list.
        for (uint32_t sf : SousFamillesDe(f))
          if (NomSousFamille(sf, nom)) famille.SousFamilles.emplace_back(sf, nom.Texte());
        familles.push_back(std::move(famille));
      }
      return familles;
    };
  if (!c.Appartient) c.Appartient = Appartient;
  // The tick pickers: the lists' extraction mark of diplomas, the diploma
  // and subject families and their sub-families.
  TPortsSelectionAvecCoche& d = PortsSelectionAvecCoche();
  if (!d.DiplomeExtrait) d.DiplomeExtrait = RessourceMarquee;
  if (!d.FamillesDiplomes) d.FamillesDiplomes = [] { return FamillesNommees(GF_Classes); };
  if (!d.SousFamilleDuDiplome)
    d.SousFamilleDuDiplome = [](uint32_t diplome, int32_t famille) -> uint32_t {
      // The sign is tested before the conversion to unsigned further down, where -1 would turn
      // into 4294967295 and be compared as a real family number.
      if (!XiRelationFamille || !XiSousFamille || famille <= 0) return 0;
      TCardinalDynArray sousFamilles;
      SousFamillesDeLElement(diplome, GF_Classes, sousFamilles);
      // The first sub-family that belongs to the asked family wins, in the order the relations
      // give them; 0 says the diploma has none there.
      for (uint32_t sf : sousFamilles)
        if (FamilleDeLaSousFamille(sf) == uint32_t(famille)) return sf;
      return 0;
    };
  if (!d.DansLaFamille)
    d.DansLaFamille = [](int32_t sousFamille, int32_t famille) {
      // The order of the tests matters: the sub-family is looked up only once the table is there
      // and both numbers are positive.
      return XiSousFamille && sousFamille > 0 && famille > 0 &&
             FamilleDeLaSousFamille(uint32_t(sousFamille)) == uint32_t(famille);
    };
  if (!d.FamillesMatieres) d.FamillesMatieres = [] { return FamillesNommees(GF_Matieres); };
  if (!d.SousFamilleMatiere)
    d.SousFamilleMatiere = [](uint32_t matiere, int32_t famille) {
      if (!XiRelationFamille || !XiSousFamille || famille <= 0) return std::string();
      TCardinalDynArray sousFamilles;
      SousFamillesDeLElement(matiere, GF_Matieres, sousFamilles);
      TypeChaineCourte30 nom;
      // A sub-family of the right family whose name cannot be read does not end the search; the
      // next one is tried, and the text is empty when none fits.
      for (uint32_t sf : sousFamilles)
        if (FamilleDeLaSousFamille(sf) == uint32_t(famille) && NomSousFamille(sf, nom)) return nom.Texte();
      return std::string();
    };
  if (!d.NomSousFamille)
    d.NomSousFamille = [](int32_t sousFamille) {
      TypeChaineCourte30 nom;
      // `nom` is read only after the lookup has succeeded, since it is not filled otherwise.
      return XiSousFamille && sousFamille > 0 && NomSousFamille(uint32_t(sousFamille), nom) ? nom.Texte()
                                                                                             : std::string();
    };
}

void InstallerFicheSelection() {
  InstallerFamillesSelection();
  if (!PortsDiplomesEtParties().Diplomes) PortsDiplomesEtParties().Diplomes = DiplomesDeLaBase;
  TPortsFicheSelection& p = PortsFicheSelection();
  // On the card a sheet counts only once it holds a course; in creation or extraction the answer
  // is yes without looking at the program's sheet.
  if (!p.AvecFiche) p.AvecFiche = [] { return SurLaCarte() ? FicheCours().Cours.Nombre > 0 : true; };
  if (!p.Contexte)
    p.Contexte = [] { return SurLaCarte() ? TypeContexteFiche::Carte : TypeContexteFiche::Creation; };
  if (!p.CoursCourantSansLiberte)
    p.CoursCourantSansLiberte = [] {
      // The answer is about the record the courses table stands on, so that there is one must be
      // checked before it is read.
      if (!XiCours || !XiArticleCourant(XiCours)) return false;
      const TypeCoursXi& c = CoursCourant();
      const auto etat = TypeEtatCours(c.etat);
      // Both conditions are needed: a course whose `parente` is 0 answers false whatever its
      // state, and one with a parent only answers true in one of these three states.
      return c.parente != 0 &&
             (etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser || etat == TypeEtatCours::NonPlacable);
    };
  if (!p.CursusActif)
    p.CursusActif = [] {
      const TParametresConfiguration* c = ParametresConfigurationDe(NetBaseApplication(0));
      // A base without configuration parameters counts as having the curriculum switched off.
      return c && c->ModulesEtCursusActives();
    };
  // This list and the next come from the same walk over the contributions, and both are empty
  // unless the card's sheet holds exactly one group.
  if (!p.MatieresDuCursus) p.MatieresDuCursus = [] { return DesApports(false); };
  if (!p.TypologiesAdequates) p.TypologiesAdequates = [] { return DesApports(true); };
  if (!p.NombreCours) p.NombreCours = [] { return SurLaCarte() ? uint32_t(FicheCours().Cours.Nombre) : 0u; };
  if (!p.NombreGroupes)
    p.NombreGroupes = [] {
      if (!SurLaCarte()) return 0u;
      // The same three kinds as in GroupeUniqueDeLaFiche, added up: one diploma and two tutorial
      // groups give 3.
      return NombreDeCategorie(TypeGenreRessource::Classe) + NombreDeCategorie(TypeGenreRessource::TD) +
             NombreDeCategorie(TypeGenreRessource::Option);
    };
  if (!p.NombreMatieres)
    p.NombreMatieres = [] { return SurLaCarte() ? uint32_t(FicheCours().NombreRubriques(CategorieMatiere)) : 0u; };
  if (!p.AvecSites) p.AvecSites = [] { return Sites().GestionSitesActive(); };
  // An undefined site, whether from creation, from an empty sheet or from courses that differ,
  // makes SiteIncompatible below accept every room.
  if (!p.SiteDeLaFiche) p.SiteDeLaFiche = [] { return SurLaCarte() ? SiteCommunDesCours() : TSites::SiteIndefini(); };
  if (!p.CapaciteAdequate)
    p.CapaciteAdequate = [](uint32_t salle) {
      // The sheet's headcount is only used on the card; elsewhere the room is compared with 0.
      return CapaciteSuffisante(EffectifRessource(salle), SurLaCarte() ? int64_t(FicheCours().Effectif) : 0);
    };
  if (!p.SiteIncompatible)
    p.SiteIncompatible = [](uint32_t salle, uint32_t site) {
      // With a sheet on site 4, any room whose site is not 4 is incompatible, one with an
      // undefined site included.
      return site != TSites::SiteIndefini() && SiteDeLaSalle(salle) != site;
    };
  if (!p.DansSousFamille)
    p.DansSousFamille = [](uint32_t ressource, uint32_t sousFamille) {
      TypeRessourceXi r{};
      // The resource is read first because its kind decides which family kind to search; one that
      // cannot be read belongs to no sub-family.
      return TRessource::Lire(ressource, r) && Appartient(ressource, GenreFamilleDuGenreRessource(r.genre), sousFamille);
    };
}

}  // namespace vt
