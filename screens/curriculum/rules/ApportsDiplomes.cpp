/*
 * Builds the table of subject contributions of a set of resources, as a tree flattened into sorted
 * rows. FeuillesApportsDesRessources reads the leaves from the base: each resource's own
 * contributions, then those of its cursus and of that cursus's modules. ConstruireTableApports
 * adds the total rows in the order set by OrdreCumulApports, sorts everything by keys made of
 * ranks and sets what is visible; folding afterwards changes only the Visible flags and relies on
 * that sorted order. The text, period and tick functions then work out a row's cells one at a
 * time, reading the base at each call.
 */
#include "screens/curriculum/rules/ApportsDiplomes.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/apports/SupApportMatiere.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/curriculum/rules/ContenuModules.h"
#include "services/contrats/TypesCurriculum.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

// Mode 0 groups by subject or module first, mode 2 by diploma then typology or module, and any
// other value takes the default, diploma first. Without modules only the first two levels are
// grouped; the third merely names the kind left for the leaves.
TOrdreCumulApports OrdreCumulApports(int32_t mode, bool modules) {
  TOrdreCumulApports o;
  o.AvecModules = modules;
  auto poser = [&o](int32_t a, int32_t b, int32_t c) {
    o.Niveaux[0] = a;
    o.Niveaux[1] = b;
    o.Niveaux[2] = c;
  };
  switch (mode) {
    case 0:
      modules ? poser(DimensionModule, DimensionMatiere, DimensionTypologie)
              : poser(DimensionMatiere, DimensionTypologie, DimensionDiplome);
      break;
    case 2:
      modules ? poser(DimensionDiplome, DimensionModule, DimensionTypologie)
              : poser(DimensionDiplome, DimensionTypologie, DimensionMatiere);
      break;
    default:
      modules ? poser(DimensionDiplome, DimensionModule, DimensionMatiere)
              : poser(DimensionDiplome, DimensionMatiere, DimensionTypologie);
      break;
  }
  return o;
}

namespace {

// The sort rank of the row's element of that kind. No typology gives 0, so those rows come first;
// no module gives INT32_MAX, so contributions outside the modules come after those of real
// modules.
int64_t Rang(int32_t dimension, const TLigneApportDiplome& l, const TRangsApports& rangs) {
  switch (dimension) {
    case DimensionDiplome: return rangs.Diplome(l.Ressource);
    case DimensionMatiere: return rangs.Matiere(l.Matiere);
    case DimensionTypologie: return l.Typologie ? rangs.Typologie(l.Typologie) : 0;
    default: return l.Module ? rangs.Module(l.Module) : INT32_MAX;
  }
}

// The kinds in grouping order, then the one that is not grouped.
std::vector<int32_t> Dimensions(const TOrdreCumulApports& o) {
  // Three grouped levels with modules, two without. Mode 0 without modules gives subject,
  // typology, then diploma as the kind that tells the leaves apart.
  const int32_t niveaux = o.AvecModules ? 3 : 2;
  std::vector<int32_t> d(o.Niveaux, o.Niveaux + niveaux);
  for (int32_t k = DimensionDiplome; k <= (o.AvecModules ? DimensionModule : DimensionTypologie); ++k)
    if (std::find(d.begin(), d.end(), k) == d.end()) d.push_back(k);
  return d;
}

// The offsets leave room for total rows ahead of their leaves. With ranks 5, 2, 7, 4 the leaf gets
// (5, 2, 9, 7), while its totals get (5, 0, 0, 0), (5, 2, 1, 0) and (5, 2, 9, 1): sorted by key,
// each total lands just above what it sums up. The keys are 64 bits wide, so adding 2 or 3 to
// INT32_MAX does not overflow.
void ClesFeuille(TLigneApportDiplome& l, const std::vector<int32_t>& d, const TRangsApports& rangs) {
  l.Cles[0] = Rang(d[0], l, rangs);
  l.Cles[1] = Rang(d[1], l, rangs);
  l.Cles[2] = Rang(d[2], l, rangs) + 2;
  l.Cles[3] = (d.size() > 3 ? Rang(d[3], l, rangs) : 0) + 3;
}

// Clears the field of a kind that a total row does not distinguish, so that the text functions
// leave its cell empty.
void Effacer(TLigneApportDiplome& l, int32_t dimension) {
  switch (dimension) {
    case DimensionDiplome: l.Ressource = 0; break;
    case DimensionMatiere: l.Matiere = 0; break;
    case DimensionTypologie: l.Typologie = 0; break;
    default: l.Module = 0; break;
  }
}

using TCles = std::tuple<int64_t, int64_t, int64_t, int64_t>;
TCles Cles(const TLigneApportDiplome& l) { return {l.Cles[0], l.Cles[1], l.Cles[2], l.Cles[3]}; }

}  // namespace

// Takes the leaves by value because it writes their level and keys. Leaves are always level 3,
// even without modules, where level 2 is then missing from the table: rows go 0, 1, 3.
std::vector<TLigneApportDiplome> ConstruireTableApports(std::vector<TLigneApportDiplome> feuilles,
                                                       const TReglagesApports& reglages, const TRangsApports& rangs) {
  const std::vector<int32_t> d = Dimensions(reglages.Ordre);
  const int32_t niveauxGroupes = reglages.Ordre.AvecModules ? 3 : 2;
  for (TLigneApportDiplome& f : feuilles) {
    f.Niveau = 3;
    ClesFeuille(f, d, rangs);
  }
  std::vector<TLigneApportDiplome> lignes = feuilles;
  // From a total's key to its index in lignes. The indexes hold only until the sort, which is why
  // all the totals are finished before it.
  std::map<TCles, size_t> groupes;
  for (int32_t niveau = 0; niveau < niveauxGroupes; ++niveau) {
    // Runs over the leaves and not over lignes, which grows inside the loop.
    for (const TLigneApportDiplome& f : feuilles) {
      // An incompatible contribution counts in no total when only the
      // compatible ones are asked for.
      const int32_t duree = reglages.CompatiblesSeulement && f.Incompatible ? 0 : f.Duree;
      TLigneApportDiplome g = f;
      g.Niveau = niveau;
      // The key is cut after the row's own level, so that all the leaves sharing the ranks up to
      // there fall on the same total.
      for (int32_t k = niveau + 1; k < 4; ++k) g.Cles[k] = 0;
      // Without this 1, a level 1 row whose second rank is 0 would have the same key as its level
      // 0 parent, and the two would merge. Third keys of 2 and more belong to level 2 rows and
      // leaves.
      if (niveau == 1) g.Cles[2] = 1;
      if (niveau == 2) g.Cles[3] = 1;
      // A total may mix contributions of several owners, so it names neither an owner's cursus nor
      // an owner kind of its own. Fields not reset here, such as Apport, are still those of the
      // first leaf met and mean nothing for the total.
      g.GenreProprietaire = ProprietaireRessource;
      g.Cursus = 0;
      for (size_t k = size_t(niveau) + 1; k < d.size(); ++k) Effacer(g, d[k]);
      if (!reglages.Ordre.AvecModules) g.Module = 0;
      // The size is taken before the row is added, so it is the index the new row will have.
      auto [it, neuf] = groupes.try_emplace(Cles(g), lignes.size());
      if (neuf) {
        g.Duree = duree;
        lignes.push_back(g);
        continue;
      }
      TLigneApportDiplome& existant = lignes[it->second];
      // A total stays incompatible only if every leaf under it is; one compatible leaf is enough
      // to keep it shown when only the compatible ones are asked for.
      if (!f.Incompatible) existant.Incompatible = false;
      // Leaves of 60 and 30 minutes, the second incompatible, total 60 when only the compatible
      // ones count and 90 otherwise.
      existant.Duree += duree;
    }
  }
  // Leaves with equal keys, such as the same subject and typology brought by both the cursus and a
  // module in a table without modules, keep the order in which they were read.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLigneApportDiplome& a, const TLigneApportDiplome& b) { return Cles(a) < Cles(b); });
  RecalculerVisibles(lignes, reglages.Profondeur, reglages.CompatiblesSeulement);
  return lignes;
}

// A depth of 0 shows the top totals alone; the leaves need a depth of 3, with or without modules.
// Any folding done by hand is lost.
void RecalculerVisibles(std::vector<TLigneApportDiplome>& lignes, int32_t profondeur, bool compatiblesSeulement) {
  for (TLigneApportDiplome& l : lignes)
    l.Visible = l.Niveau <= profondeur && !(compatiblesSeulement && l.Incompatible);
}

// Needs the rows in the order ConstruireTableApports left them, since a row's descendants are the
// deeper rows that follow it. Returns false, with nothing changed, for a leaf, the last row or an
// index past the end.
bool BasculerDeploiement(std::vector<TLigneApportDiplome>& lignes, size_t ligne, bool avecModules) {
  if (ligne + 1 >= lignes.size() || lignes[ligne].Niveau >= 3) return false;
  const int32_t niveau = lignes[ligne].Niveau;
  // Without modules there is no level 2, so the children of a level 1 row are the leaves.
  const int32_t enfant = (!avecModules && niveau == 1) ? 3 : niveau + 1;
  if (lignes[ligne + 1].Niveau != enfant) return false;
  // The first child tells whether the row is open, as no separate flag is kept.
  const bool montrer = !lignes[ligne + 1].Visible;
  // Opening shows the direct children only and leaves deeper rows as they are; folding hides the
  // whole branch, so reopening it later shows one level again.
  for (size_t k = ligne + 1; k < lignes.size() && lignes[k].Niveau > niveau; ++k) {
    if (lignes[k].Niveau == enfant)
      lignes[k].Visible = montrer;
    else if (!montrer)
      lignes[k].Visible = false;
  }
  return true;
}

// Empty without parts, a blank when no part has a period, the shared period when all have the same
// one, "XXX" otherwise. A part without period among others that have one counts as a difference.
std::string PeriodeCumulee(const std::vector<std::optional<std::string>>& periodes) {
  if (periodes.empty()) return {};
  const bool aucune = std::none_of(periodes.begin(), periodes.end(), [](const auto& p) { return p.has_value(); });
  if (aucune) return " ";
  // The first element is compared with itself: if it has no value, the test on p returns before
  // periodes.front() is dereferenced.
  for (const auto& p : periodes)
    if (!p || *p != *periodes.front()) return "XXX";
  return *periodes.front();
}

// Two ticks out of three give the grey tick, three out of three the green one. No part at all
// gives an empty text, which differs from the blank of parts that are all unticked.
std::string CocheCumulee(const std::vector<bool>& coches) {
  if (coches.empty()) return {};
  const auto n = std::count(coches.begin(), coches.end(), true);
  if (n == 0) return " ";
  return size_t(n) == coches.size() ? "COCHE_VERTE" : "COCHE_GRISE";
}

// ---- From the base -------------------------------------------------------------------

namespace {

// True when the typology is meant for one kind of resource and this one is of another kind.
// Structures other than the three listed suit every kind.
bool TypologieIncompatible(uint32_t typologie, TypeGenreRessource genre) {
  TypeTypologieCoursXi t{};
  // A contribution without typology (or whose typology is gone) fits every
  // resource, as it gives courses to every one.
  if (!typologie || !TTypologieCours::Lire(typologie, t)) return false;
  switch (t.Structure) {
    case TypeStructureTypologie::ST_Classe: return genre != TypeGenreRessource::Classe;
    case TypeStructureTypologie::ST_Td: return genre != TypeGenreRessource::TD;
    case TypeStructureTypologie::ST_Option: return genre != TypeGenreRessource::Option;
    default: return false;
  }
}

}  // namespace

// A resource that cannot be read is skipped. The same cursus contribution yields one leaf per
// resource that follows the cursus, each with that resource's own compatibility.
std::vector<TLigneApportDiplome> FeuillesApportsDesRessources(const std::vector<uint32_t>& ressources) {
  std::vector<TLigneApportDiplome> feuilles;
  for (uint32_t r : ressources) {
    TypeRessourceXi res{};
    if (!TRessource::Lire(r, res)) continue;
    const TypeGenreRessource genre = res.genre;
    const uint32_t cursus = res.groupe.cursus;
    // The (subject, typology) pairs the resource has of its own. They take the place of the same
    // pairs from its cursus and modules, so this set must be complete before those are walked. A
    // pair found in both the cursus and a module gives two leaves, as only the resource's own
    // pairs are entered here.
    std::set<std::pair<uint32_t, uint32_t>> propres;
    // Reads the current contribution record and its number, so it may be called only from inside a
    // walk of the contributions.
    auto ajouter = [&](uint8_t proprietaire, uint32_t cursusLigne, uint32_t module) {
      const TypeApportMatiereXi& a = ApportMatiereCourant();
      TLigneApportDiplome l;
      l.GenreProprietaire = proprietaire;
      l.Cursus = cursusLigne;
      l.Ressource = r;
      l.Module = module;
      l.Typologie = a.Type;
      l.Matiere = a.Matiere;
      l.Apport = XiArticleCourant(XiApportMatiere);
      l.Duree = int32_t(TCustomTime::CentiemesVersMinutes(a.Apport));
      l.Incompatible = TypologieIncompatible(l.Typologie, genre);
      feuilles.push_back(l);
    };
    ParcourirApportsDeLElement(r, GA_ApportClasse, [&] {
      propres.insert({uint32_t(ApportMatiereCourant().Matiere), uint32_t(ApportMatiereCourant().Type)});
      ajouter(ProprietaireRessource, 0, 0);
      return false;
    });
    if (!cursus) continue;
    // Copies of the packed record's fields: a pair must not bind to them.
    auto sansPropre = [&] {
      return !propres.count({uint32_t(ApportMatiereCourant().Matiere), uint32_t(ApportMatiereCourant().Type)});
    };
    ParcourirApportsDeLElement(cursus, GA_ApportCursus, [&] {
      if (sansPropre()) ajouter(ProprietaireCursus, cursus, 0);
      return false;
    });
    // The modules are listed first and their contributions walked afterwards, so that the two
    // walks are not nested.
    std::vector<uint32_t> modules;
    ParcourirModulesDuCursus(cursus, [&] {
      modules.push_back(RelationCursusModuleCourante().Module);
      return false;
    });
    for (uint32_t m : modules) {
      // A module without a label brings no contribution to the table.
      if (LibelleModule(m).empty()) continue;
      ParcourirApportsDeLElement(m, GA_ApportModule, [&] {
        if (sansPropre()) ajouter(ProprietaireModule, cursus, m);
        return false;
      });
    }
  }
  return feuilles;
}

// A table that is not open gives rank 0 to every number.
TRangsApports RangsApportsDesTables() {
  // Read at each call: the tables are those of the base open then.
  auto rang = [](void* const& xi) {
    return [&xi](uint32_t n) { return xi ? int32_t(XiRangArticle(xi, n, 3)) : 0; };
  };
  return {[](uint32_t n) { return XiRessource ? int32_t(XiRangArticle(XiRessource, n, 3)) : 0; }, rang(XiMatiere),
          rang(XiTypologieCours), rang(XiModule)};
}

// A stored value outside 0 to 2 falls back to 1, the diploma then subject order.
int32_t ModeApportsUtilisateur() {
  const uint32_t m = ParametresUtilisateur().ApportMatiereParDiplome();
  return m > 2 ? 1 : int32_t(m);
}
bool ModulesApportsUtilisateur() { return ParametresUtilisateur().ApportMatiereModules() != 0; }

std::string TexteDiplomeApport(const TLigneApportDiplome& l, const TOrdreCumulApports& ordre) {
  if (!l.Ressource) return {};
  std::string t = LibelleRessourceSelonAffichage(l.Ressource);
  // Without a display format the name stands.
  if (t.empty()) t = NomRessource(l.Ressource);
  // When diplomas are not the first level, the brackets hold the cursus that brings this
  // contribution, and are empty for one the resource has of its own.
  if (ordre.Niveaux[0] != DimensionDiplome) {
    t += " (" + (l.Cursus ? TexteAffichageCursus(l.Cursus, 0) : std::string()) + ")";
  } else if (l.Niveau == 0) {
    // A total row has its Cursus cleared, so the cursus is read again from the resource.
    TypeRessourceXi r{};
    if (TRessource::Lire(l.Ressource, r) && r.groupe.cursus) t += " (" + TexteAffichageCursus(r.groupe.cursus, 0) + ")";
  }
  return t;
}

std::string TexteMatiereApport(const TLigneApportDiplome& l) { return l.Matiere ? TexteMatiereContenu(l.Matiere) : std::string(); }

std::string TexteTypologieApport(const TLigneApportDiplome& l) {
  std::string t;
  if (l.Typologie) NomTypologieCours(l.Typologie, t);
  return t;
}

std::string TexteModuleApport(const TLigneApportDiplome& l, const TOrdreCumulApports& ordre) {
  if (!ordre.AvecModules) return {};
  if (l.Module) return TexteAffichageModule(l.Module, 0);
  // A row at or below the module level without module: outside the modules.
  const int32_t niveauModule = int32_t(std::find(ordre.Niveaux, ordre.Niveaux + 3, DimensionModule) - ordre.Niveaux);
  return l.Niveau >= niveauModule ? EcrAffApportMatiereHorsModule.Texte() : std::string();
}

namespace {
// The personalisation of a contribution for a resource, when there is one.
bool Personnalisation(uint32_t ressource, uint32_t apport, TypeRelationApportPeriodeXi& p) {
  const uint32_t n = NumeroPersonnalisation(ressource, apport);
  return n && XiRelationApportPeriode && XiLireDans(XiRelationApportPeriode, n, &p);
}
}  // namespace

// No value when the contribution has no personalisation, no calendar or period, an unreadable
// calendar or a period number past the maximum.
std::optional<std::string> PeriodeApport(uint32_t ressource, uint32_t apport) {
  TypeRelationApportPeriodeXi p{};
  if (!Personnalisation(ressource, apport, p) || !p.Calendrier || !p.Periode) return std::nullopt;
  TypeCalendrierXi c{};
  if (!TCalendrier::Lire(p.Calendrier, c) || p.Periode > uint32_t(NombreMaxPeriodes)) return std::nullopt;
  // Periods are numbered from 1, with 0 for none: period 1 is the label at index 0.
  return c.LibellesPeriodes[p.Periode - 1].Texte();
}

bool CocheApport(uint32_t ressource, uint32_t apport) {
  TypeRelationApportPeriodeXi p{};
  return Personnalisation(ressource, apport, p) && p.EstCoche;
}

// A missing or unreadable typology counts as meant for the whole diploma, so a TD group then takes
// its diploma's period.
TypeStructureTypologie StructureApport(uint32_t typologie) {
  TypeTypologieCoursXi t{};
  if (!typologie || !TTypologieCours::Lire(typologie, t)) return TypeStructureTypologie::ST_Classe;
  return t.Structure;
}

// Sums up what the diploma's TD groups or its options have for this contribution. Two empty texts
// come back for any other structure, and also when the diploma has no part of the wanted kind.
std::pair<std::string, std::string> PeriodeEtCocheDesParties(uint32_t diplome, uint32_t apport,
                                                             TypeStructureTypologie structure) {
  using S = TypeStructureTypologie;
  if (structure != S::ST_Td && structure != S::ST_Option) return {};
  const TypeGenreRessource genre = structure == S::ST_Td ? TypeGenreRessource::TD : TypeGenreRessource::Option;
  std::vector<std::optional<std::string>> periodes;
  std::vector<bool> coches;
  std::vector<uint32_t> parties;
  {
    // The links are followed to the end, and the position's scope closed, before any part or
    // personalisation is read.
    TPositionXi position(XiRelationRessources);
    for (uint32_t lien : LiensComposantesDiplome(diplome))
      if (XiRelationRessources && XiLire(XiRelationRessources, lien)) parties.push_back(uint32_t{XiRelationRessources->ressource2});  // a copy: the field is packed
  }
  for (uint32_t p : parties) {
    TypeRessourceXi r{};
    if (!TRessource::Lire(p, r) || r.genre != genre) continue;
    periodes.push_back(PeriodeApport(p, apport));
    coches.push_back(CocheApport(p, apport));
  }
  return {PeriodeCumulee(periodes), CocheCumulee(coches)};
}

// Only leaves stand for a single contribution; total rows get an empty period and no tick.
TPeriodeEtCocheApport PeriodeEtCocheDeLigne(const TLigneApportDiplome& l) {
  using S = TypeStructureTypologie;
  TPeriodeEtCocheApport r;
  if (l.Niveau != 3) return r;
  const S structure = StructureApport(l.Typologie);
  const bool pourLeDiplome = structure != S::ST_Td && structure != S::ST_Option;
  if (TRessource::Genre(l.Ressource) == TypeGenreRessource::Classe) {
    // A diploma takes every contribution meant for it; one meant for its TD
    // groups or options shows what they have, "XXX" when they differ.
    if (pourLeDiplome) {
      r.Periode = PeriodeApport(l.Ressource, l.Apport).value_or(std::string());
      r.Coche = CocheVerte;
    } else {
      auto [periode, coche] = PeriodeEtCocheDesParties(l.Ressource, l.Apport, structure);
      // The blank that means "parts, but none with a value" is shown as an empty cell here.
      r.Periode = periode == " " ? std::string() : periode;
      r.Coche = coche == " " ? std::string() : coche;
    }
    return r;
  }
  // A TD group or option follows its diploma for what is meant for the
  // whole diploma, and has no period for what is meant for other parts.
  if (structure == S::ST_Classe)
    r.Periode = PeriodeApport(RessourcePrincipale(l.Ressource), l.Apport).value_or(std::string());
  else if (!l.Incompatible)
    r.Periode = PeriodeApport(l.Ressource, l.Apport).value_or(std::string());
  // The tick comes from the TD group's or option's own personalisation, even where the period
  // above was taken from its diploma.
  if (CocheApport(l.Ressource, l.Apport)) r.Coche = CocheVerte;
  return r;
}

}  // namespace vt
