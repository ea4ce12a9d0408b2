/*
 * Filters the student list, marks which students it shows, counts days of presence and checks
 * typed student values. A filter is a grouping (classes or groups) and an item number: 0 for all,
 * 1 for students with a class or group, 2 for those without, and from 3 on one resource of the
 * list given by RessourcesFiltreEleves. Applying it computes the students to keep, then writes the
 * Affiche flag of each visible student that differs, and ElevesListes reads that flag back. The
 * chosen filter lives in one shared object, copied to and from the user's parameters.
 */
#include "screens/resources/rules/ReglesEleves.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/LoginCrypte.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Visible students in the order of the visibility index, each read; a first
// entry without a name is the table's blank record.
template <class F>
void ParcourirElevesVisibles(F&& f) {
  // The walk goes by rank in the index, so a callback that changes a key of that index would shift
  // the ranks and skip or repeat students. Callers that modify records collect the numbers first.
  // The walk ends at the first rank without a readable record.
  if (!XiEleve) return;
  const uint32_t tous = XiNombre(XiEleve);
  TypeEleveXi e;
  for (uint32_t rang = 1; rang <= tous; ++rang) {
    const uint32_t n = XiArticleDeRang(XiEleve, rang, IndexEleveVisible);
    if (!n || !XiLireDans(XiEleve, n, &e)) break;
    if (!e.Visible) continue;
    if (ChaineVide(e.Nom)) continue;
    f(n, e);
  }
}

bool MarquerEleve(uint32_t n, bool extrait) {
  TypeEleveXi e;
  if (!XiLireDans(XiEleve, n, &e) || ChaineVide(e.Nom)) return false;
  // An unchanged flag is not written, and the false returned lets callers signal a modification
  // only when there was one.
  if ((e.Affiche != 0) == extrait) return false;
  // The test above used a copy; the record has to become the current one, since that is what the
  // next call modifies.
  if (!XiLire(XiEleve, n)) return false;
  ModifierEleveCourantAffiche(extrait);
  return true;
}

bool DansUnGroupe(uint32_t eleve) {
  std::set<uint32_t> groupes;
  AjouterGroupesDesRessourcesDeLEleve(eleve, groupes);
  return !groupes.empty();
}

}  // namespace

// ---- Filter ---------------------------------------------------------------------------------

TFiltreEleves& FiltreEleves() {
  // One object for the whole program, built at the first call; callers receive a reference and
  // change it in place.
  static TFiltreEleves filtre;
  return filtre;
}

bool FiltreElevesReste(int32_t raison, const TFiltreEleves& filtre) {
  switch (raison) {
    // True means the filter survives the event. Reason 1 keeps items 0 and 2, reason 2 keeps 0 and
    // 1 under the class grouping only, and reason 3 keeps nothing. An item naming one resource, 3
    // or more, survives none of the three.
    case 1: return filtre.item == 0 || filtre.item == 2;
    case 2: return filtre.genre == FiltreParDiplomes && (filtre.item == 0 || filtre.item == 1);
    case 3: return false;
    default: return true;
  }
}

namespace {
constexpr std::string_view CleGenreFiltreEleves = "GenreFiltreEleves", CleFiltreEleves = "FiltreEleves";
}  // namespace

void NoterFiltreEleves() {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TProprietes& p = u.ProprietesSupplementaires();
  const TFiltreEleves& f = FiltreEleves();
  // The grouping marks the parameters modified only when it changes; the
  // item always does.
  if (p.LireInteger(CleGenreFiltreEleves, -1) != f.genre) {
    p.DefinirValeur(CleGenreFiltreEleves, ValeurPropDepuisInteger(f.genre));
    u.MarquerModifie(true);
  }
  p.DefinirValeur(CleFiltreEleves, ValeurPropDepuisInteger(f.item));
  u.MarquerModifie(true);
}

void RelireFiltreEleves() {
  const TProprietes& p = ParametresUtilisateur().ProprietesSupplementaires();
  TFiltreEleves f;
  // Entries of another kind (a damaged file) read as the defaults.
  TypeValeurProp v;
  // Only the group grouping needs recognising, since any other value leaves the default of
  // TFiltreEleves.
  if (p.Chercher(CleGenreFiltreEleves, v) && v.genre == tvInteger && v.entier == FiltreParGroupes)
    f.genre = FiltreParGroupes;
  // The range is tested on the stored integer before it is narrowed to 32 bits; -1, which means no
  // item, is allowed.
  if (p.Chercher(CleFiltreEleves, v) && v.genre == tvInteger && v.entier >= -1 && v.entier <= INT32_MAX)
    f.item = int32_t(v.entier);
  // Replaced as a whole, so an entry that is absent resets its field instead of keeping the
  // previous one.
  FiltreEleves() = f;
}

void OublierFiltreEleves(int32_t raison) {
  if (FiltreElevesReste(raison, FiltreEleves())) return;
  // The grouping is kept and only the item is dropped; -1 makes ElevesDuFiltre and
  // AppliquerFiltreEleves do nothing.
  FiltreEleves().item = -1;
  NoterFiltreEleves();
}

std::vector<uint32_t> RessourcesFiltreEleves(uint8_t genre) {
  std::vector<uint32_t> ressources;
  if (!XiRessource) return ressources;
  const G voulu = genre == FiltreParGroupes ? G::Groupe : G::Classe;
  TPositionXi position(XiRessource);
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiRessource, IR_Nom);
  TypeRessourceXi r;
  // Name order here fixes the item numbers: the resource at index k is item k + 3. The same vector
  // must therefore be given to the labels, the filter and the title.
  while (XiCurseurSuivantLire(curseur, &r))
    if (r.genre == voulu && !TRessource::EstRessourceParDefaut(r)) ressources.push_back(curseur.article);
  return ressources;
}

std::vector<std::string> ItemsFiltreEleves(uint8_t genre, const std::vector<uint32_t>& ressources,
                                           const TLibelleRessourceFiltre& libelle) {
  const bool groupes = genre == FiltreParGroupes;
  std::vector<std::string> items{
      SupAffEleveTousLesEleves.Texte(),
      (groupes ? SupAffEleveTousLesGroupes : SupAffEleveToutesLesClasses).Texte(),
      (groupes ? SupAffEleveLesElevesSansGroupes : SupAffEleveLesElevesSansClasses).Texte()};
  // Without a label function an empty entry is still added, so the item numbers stay in step with
  // the resources.
  for (uint32_t n : ressources) items.push_back(libelle ? libelle(n) : std::string());
  return items;
}

std::vector<uint32_t> ElevesDuFiltre(uint8_t genre, int32_t item, const std::vector<uint32_t>& ressources) {
  std::vector<uint32_t> eleves;
  if (item < 0 || !XiEleve) return eleves;
  const bool groupes = genre == FiltreParGroupes;
  if (item >= 3 && size_t(item - 3) >= ressources.size()) return eleves;  // a stale item extracts none
  TPositionXi position(XiEleve);
  // A student can belong to several components of one group; the set keeps him once and makes the
  // test per student quick.
  std::set<uint32_t> duGroupe;
  if (item >= 3 && groupes) {
    TCardinalDynArray composantes;
    TGroupe::ComposantesDuGroupe(ressources[size_t(item - 3)], composantes);
    for (uint32_t c : composantes)
      for (uint32_t e : ElevesDeLaRessource(c)) duGroupe.insert(e);
  }
  ParcourirElevesVisibles([&](uint32_t n, const TypeEleveXi&) {
    bool garder = true;
    if (item == 1 || item == 2) {
      const bool membre = groupes ? DansUnGroupe(n) : EleveAUneClasse(n);
      // Item 1 keeps members and item 2 the others: for item 2 the left side is false, so a
      // student without membership passes.
      garder = (item == 1) == membre;
    } else if (item >= 3) {
      garder = groupes ? duGroupe.count(n) != 0 : EleveDansLaClasse(n, ressources[size_t(item - 3)]);
    }
    if (garder) eleves.push_back(n);
  });
  // The walk follows the index, not the record numbers, and AppliquerFiltreEleves searches this
  // result by bisection, which needs it sorted.
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

void AppliquerFiltreEleves(uint8_t genre, int32_t item, const std::vector<uint32_t>& ressources) {
  if (item < 0 || !XiEleve) return;
  if (item == 0) {
    MarquerElevesExtraits(true);
    // Only item 0 is written to the shared filter here; the other items leave it as it stands.
    FiltreEleves().item = 0;
    return;
  }
  const std::vector<uint32_t> gardes = ElevesDuFiltre(genre, item, ressources);
  TPositionXi position(XiEleve);
  // The flag is a key of the index walked: the students are listed first.
  std::vector<uint32_t> visibles;
  ParcourirElevesVisibles([&](uint32_t n, const TypeEleveXi&) { visibles.push_back(n); });
  bool change = false;
  // The |= still calls MarquerEleve after a first change, where a short-circuiting || would leave
  // the remaining students unmarked.
  for (uint32_t n : visibles) change |= MarquerEleve(n, std::binary_search(gardes.begin(), gardes.end(), n));
  if (change) SignalerModificationBase();
}

std::string TitreListeEleves(uint8_t genre, int32_t item, const std::vector<uint32_t>& ressources,
                             const TLibelleRessourceFiltre& libelle) {
  const bool groupes = genre == FiltreParGroupes;
  if (item == 1) return (groupes ? EcrListeEleveTousLesGroupes : EcrListeEleveToutesLesClasses).Texte();
  if (item == 2) return (groupes ? EcrListeEleveElevesSansGroupe : EcrListeEleveElevesSansClasse).Texte();
  // An item past the end of the list falls through to the general title.
  if (item >= 3 && size_t(item - 3) < ressources.size())
    return (groupes ? EcrListeEleveConstElevesDuGroupe : EcrListeEleveConstElevesDeLaClasse).Texte() + " " +
           (libelle ? libelle(ressources[size_t(item - 3)]) : std::string());
  return EcrListeEleveConstEleves.Texte();
}

// ---- Extraction -----------------------------------------------------------------------------------

bool MarquerElevesExtraits(bool extrait) {
  if (!XiEleve) return false;
  TPositionXi position(XiEleve);
  // Collected before any write, because the flag is part of the index being walked.
  std::vector<uint32_t> aChanger;
  ParcourirElevesVisibles([&](uint32_t n, const TypeEleveXi& e) {
    if ((e.Affiche != 0) != extrait) aChanger.push_back(n);
  });
  bool change = false;
  for (uint32_t n : aChanger) change |= MarquerEleve(n, extrait);
  if (change) SignalerModificationBase();
  return change;
}

void MarquerElevesDonnesExtraits(const std::vector<uint32_t>& eleves, bool extrait) {
  if (!XiEleve) return;
  {
    // The block ends the life of `position` before the base is signalled as modified. Here the
    // signal is sent even if no flag changed, and hidden students in the list are marked too.
    TPositionXi position(XiEleve);
    for (uint32_t n : eleves) MarquerEleve(n, extrait);
  }
  SignalerModificationBase();
}

std::vector<uint32_t> ElevesListes() {
  std::vector<uint32_t> eleves;
  if (!XiEleve) return eleves;
  TPositionXi position(XiEleve);
  // The result follows the visibility index, so it is not sorted by record number.
  ParcourirElevesVisibles([&](uint32_t n, const TypeEleveXi& e) {
    if (e.Affiche) eleves.push_back(n);
  });
  return eleves;
}

// ---- Days of presence ---------------------------------------------------------------------------

uint32_t CompterJoursPresence(const std::array<uint64_t, 7>& jours) {
  // Weeks 1 to 52 are bits 1 to 52.
  constexpr uint64_t semaines = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);
  uint32_t nombre = 0;
  // Each day of the week has its own mask of weeks, so weeks 1 and 2 on one day and week 2 on
  // another make 3 days.
  for (uint64_t j : jours) nombre += uint32_t(std::popcount(j & semaines));
  return nombre;
}

std::array<uint64_t, 7> JoursPresenceEleveCourant() {
  if (!XiEleve || !XiRessource || !XiCours || !XiRelationCours) return {};
  const uint32_t eleve = XiArticleCourant(XiEleve);
  if (!eleve) return {};
  const uint64_t periode = ParametresTraitement().DomaineTraitement(false).Semaines();
  // At least 1, as the place is divided by it below.
  const uint32_t placesParJour = std::max<uint32_t>(PlacesParJour(), 1);
  std::array<uint64_t, 7> jours{};
  TPositionXi position(XiRessource);
  for (G genre : {G::Classe, G::TD, G::Option}) {
    for (uint32_t r : RessourcesDeLEleveDuGenre(eleve, genre)) {
      if (!XiLire(XiRessource, r)) continue;
      ParcourirCoursDeLaRessource(
          [&] {
            const TypeCoursXi& c = CoursCourant();
            // Parent courses and courses not placed in the grid bring no presence.
            if (Parente(c) == TypeParenteCours::CoursPere || !EstPlace(c.etat)) return false;
            // With 10 places per day, place 25 falls on day 2, counted from 0.
            const uint32_t jour = c.place / placesParJour;
            // A week counts only if the processing period, the course and the student's resource
            // in that course all include it. Since bits are merged with |=, two courses on the
            // same day of the same week count as one day.
            if (jour < 7)
              jours[jour] |= periode & c.domaineCours.semaines.Semaines() & MasqueSemainesRelation &
                             RelationCoursCourante().semaines;
            return false;
          },
          false, periode, false, false);
    }
  }
  return jours;
}

uint32_t NombreJoursPresenceEleveCourant() { return CompterJoursPresence(JoursPresenceEleveCourant()); }

uint64_t SemainesPresenceEleveCourant() {
  uint64_t semaines = 0;
  // Days are merged, so a week with presence on three days appears once; this gives weeks where
  // CompterJoursPresence gives days.
  for (uint64_t j : JoursPresenceEleveCourant()) semaines |= j;
  return semaines & (((uint64_t(1) << 53) - 1) & ~uint64_t(1));
}

std::string TexteNombreJoursPresenceEleveCourant() { return std::to_string(NombreJoursPresenceEleveCourant()); }

// ---- Typed values ---------------------------------------------------------------------------------

std::optional<bool> SexeSaisi(std::string_view texte) {
  // False is for M and true for F; an empty optional means the text is neither, which callers must
  // tell apart from false.
  const std::string t = SansBlancsAutour(texte);
  if (t == "M" || t == "m") return false;
  if (t == "F" || t == "f") return true;
  return std::nullopt;
}

bool DateNaissanceAcceptable(TDateTime date, TDateTime aujourdhui) {
  // Only whole days are compared with today, so a later hour of the same day is accepted: 45000.9
  // passes when today is 45000.25, and 45001 does not.
  return date > -1 && int64_t(date) <= int64_t(aujourdhui);
}

TDateTime DateNaissanceSaisie(TDateTime date, TDateTime aujourdhui) {
  // Today's date becomes 0 whatever its time of day; any other date passes unchanged.
  return int64_t(date) == int64_t(aujourdhui) ? 0 : date;
}

bool NumeroNationalPrisParUnAutre(const std::string& numero, uint32_t eleve) {
  // An empty number is never taken, so several students may go without one.
  if (numero.empty() || !XiEleve) return false;
  TypeEleveXi cle{};
  cle.NumeroNational.Definir(numero);
  TListeCardinal porteurs;
  XiListerEgaux(XiEleve, IndexEleveNumeroNational, &cle, porteurs);
  // The student's own record does not count, so entering his present number again is accepted.
  for (int32_t i = 0; i < porteurs.Count(); ++i)
    if (porteurs.GetItem(i) != eleve) return true;
  return false;
}

}  // namespace vt
