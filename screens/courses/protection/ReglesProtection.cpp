/*
 * Holds the dialog's decisions, working only on the state and elements passed in, without tables
 * or widgets. The elements are merged into one protection value and each entry is marked with the
 * access it has across them; CocheEntree turns that and the user's clicks into a tick, and
 * BasculerEntree records a click. On validation, ChangementsAcces compares the entries with one
 * element and gives the rights to add or remove. Entries must have gone through OrdonnerEntrees
 * before that, because a group's row has to be met before its users.
 */
#include "screens/courses/protection/ReglesProtection.h"

#include <algorithm>

namespace vt {

// Adds one element to the running value. A protected element then a free one give ProtectionTous,
// then ProtectionCertains; from there the value cannot change, as it equals neither possible new
// one.
uint8_t FusionnerProtection(uint8_t courante, bool protege) {
  const uint8_t nouvelle = protege ? ProtectionTous : ProtectionAucune;
  if (courante == ProtectionAucunElement || courante == nouvelle) return nouvelle;
  return ProtectionCertains;
}

// An empty list gives ProtectionAucunElement, which is distinct from elements that are all free.
uint8_t ProtectionDesElements(const std::vector<TypeElementProtege>& elements) {
  uint8_t p = ProtectionAucunElement;
  for (const TypeElementProtege& e : elements) {
    p = FusionnerProtection(p, e.protege);
    if (p == ProtectionCertains) break;
  }
  return p;
}

// Sorts by group, then by user. Pairs of group and user (2, 9), (2, 0), (1, 4) become (1, 4), (2,
// 0), (2, 9), so group 2 stands just above its user 9.
void OrdonnerEntrees(std::vector<TypeEntreeAcces>& entrees) {
  std::stable_sort(entrees.begin(), entrees.end(), [](const TypeEntreeAcces& a, const TypeEntreeAcces& b) {
    if (a.numeroGroupe != b.numeroGroupe) return a.numeroGroupe < b.numeroGroupe;
    return a.utilisateur < b.utilisateur;  // the group first (0)
  });
}

// Each element sets exactly one of an entry's six flags, and the flags add up over the elements. A
// user who owns a protected course and has no access to a free one ends with
// proprietaireSurProtege and sansAccesSurLibre. Clearing them first lets the function be run again
// on the same entries.
void MarquerEntrees(std::vector<TypeEntreeAcces>& entrees, const std::vector<TypeElementProtege>& elements) {
  for (TypeEntreeAcces& x : entrees) {
    x.proprietaireSurProtege = x.accesSurProtege = x.sansAccesSurProtege = false;
    x.proprietaireSurLibre = x.accesSurLibre = x.sansAccesSurLibre = false;
    for (const TypeElementProtege& el : elements) {
      const bool p = el.protege;
      auto acces = [&] { (p ? x.accesSurProtege : x.accesSurLibre) = true; };
      auto sansAcces = [&] { (p ? x.sansAccesSurProtege : x.sansAccesSurLibre) = true; };
      if (x.groupe) {
        el.groupesAvecAcces.count(x.numeroGroupe) ? acces() : sansAcces();
      } else if (el.proprietaire == x.utilisateur) {
        (p ? x.proprietaireSurProtege : x.proprietaireSurLibre) = true;
      } else if (el.utilisateursAvecAcces.count(x.utilisateur) || el.groupesAvecAcces.count(x.numeroGroupe)) {
        // A right held by the user's group counts as the user's own.
        acces();
      } else {
        sansAcces();
      }
    }
  }
}

// A choice made in the dialog takes precedence over what the elements have now.
uint8_t ProtectionEffective(const TypeEtatProtection& e) {
  if (e.choix == ChoixProteger) return ProtectionTous;
  if (e.choix == ChoixLiberer) return ProtectionAucune;
  return e.protectionCourante;
}

// Sums up an entry's existing access: 1 for access throughout, 2 for none, 3 for a mixture, also
// given whenever nothing is protected. CocheEntree shows these as a green tick, no tick and a grey
// one.
uint8_t ValeurAffichage(const TypeEtatProtection& e, const TypeEntreeAcces& x) {
  const bool proprietaireChoisi = e.proprietaire != 0;
  const bool proprietaire = x.proprietaireSurProtege || x.proprietaireSurLibre;
  switch (ProtectionEffective(e)) {
    case ProtectionAucune:
      return 3;
    case ProtectionTous:
      if (x.sansAccesSurProtege || x.sansAccesSurLibre || (proprietaire && proprietaireChoisi))
        return (proprietaire && !proprietaireChoisi) || x.accesSurProtege || x.accesSurLibre ? 3 : 2;
      return 1;
    case ProtectionCertains:
      // With mixed protection only the protected elements are looked at, so lacking a right on a
      // free one does not lower the tick.
      if (x.sansAccesSurProtege || (x.proprietaireSurProtege && proprietaireChoisi))
        return x.proprietaireSurProtege || x.accesSurProtege ? 3 : 2;
      return 1;
    default:
      return 1;
  }
}

uint8_t CocheEntree(const TypeEtatProtection& e, const TypeEntreeAcces& x) {
  const bool proprietaireChoisi = !x.groupe && e.proprietaire != 0 && x.utilisateur == e.proprietaire;
  // In creation there is no existing access to show, so an untouched entry has no tick, even for
  // the chosen owner.
  if (e.creation) {
    if (x.etat == AccesCoche || (x.etat == AccesDecoche && proprietaireChoisi)) return CocheVerte;
    return CocheAucune;
  }
  switch (x.etat) {
    case AccesIntact: {
      const uint8_t v = ValeurAffichage(e, x);
      if (v == 1 || proprietaireChoisi) return CocheVerte;
      return v == 3 ? CocheGrise : CocheAucune;
    }
    case AccesCoche:
      return CocheVerte;
    // The tick limited to protected elements is green only while the protection is mixed and no
    // choice has been made.
    case AccesCocheSiProtege:
      return e.choix != ChoixAucun || e.protectionCourante != ProtectionCertains ? CocheGrise : CocheVerte;
    default:
      if (proprietaireChoisi) return CocheVerte;
      return e.proprietaire == 0 && e.utilisateurProprietaire ? CocheGrise : CocheAucune;
  }
}

// Does nothing when the dialog is read-only, the box is unticked or the index is out of range.
// After a click an entry never goes back to AccesIntact: further clicks alternate between unticked
// and ticked.
void BasculerEntree(TypeEtatProtection& e, size_t i) {
  if (e.lectureSeule || e.caseDecochee || i >= e.entrees.size()) return;
  TypeEntreeAcces& x = e.entrees[i];
  // Without a choice and with only some elements protected, a tick becomes AccesCocheSiProtege,
  // which ChangementsAcces applies to the protected elements alone.
  const bool cocherPartout = e.choix != ChoixAucun || e.protectionCourante == ProtectionTous;
  uint8_t nouveau = AccesDecoche;
  switch (x.etat) {
    case AccesIntact:
      if (ValeurAffichage(e, x) == 2)
        nouveau = cocherPartout ? AccesCoche : AccesCocheSiProtege;
      else
        nouveau = e.creation ? AccesCoche : AccesDecoche;
      break;
    case AccesCoche:
    case AccesCocheSiProtege:
      nouveau = AccesDecoche;
      break;
    default:
      nouveau = cocherPartout ? AccesCoche : AccesCocheSiProtege;
      break;
  }
  x.etat = nouveau;
  // A group passes its new state on to all its users. In group 2 with users 4 and 9, ticking the
  // group ticks both; unticking 4 then unticks the group but leaves 9 ticked. Ticking a user
  // leaves the group as it was.
  if (x.groupe) {
    for (TypeEntreeAcces& u : e.entrees)
      if (!u.groupe && u.numeroGroupe == x.numeroGroupe) u.etat = nouveau;
  } else if (nouveau == AccesIntact || nouveau == AccesDecoche) {
    // A ticked group would give the user access again.
    for (TypeEntreeAcces& g : e.entrees)
      if (g.groupe && g.numeroGroupe == x.numeroGroupe) g.etat = nouveau;
  }
}

// Uses AccesDecoche and not AccesIntact, so that ChangementsAcces withdraws the rights already
// held.
void DecocherTout(TypeEtatProtection& e) {
  for (TypeEntreeAcces& x : e.entrees) x.etat = AccesDecoche;
}

// Leaves only the owner's group and its users ticked. An empty or unknown login matches no user,
// and everything then stays unticked.
void CocherGroupeDuProprietaire(TypeEtatProtection& e, const std::string& login) {
  DecocherTout(e);
  const auto proprietaire = std::find_if(e.entrees.begin(), e.entrees.end(), [&](const TypeEntreeAcces& x) {
    return !x.groupe && !login.empty() && x.nom == login;
  });
  if (proprietaire == e.entrees.end()) return;
  for (size_t i = 0; i < e.entrees.size(); ++i)
    if (e.entrees[i].groupe && e.entrees[i].numeroGroupe == proprietaire->numeroGroupe) {
      // BasculerEntree ignores clicks while either flag is set, so both are lifted for this call
      // and put back afterwards.
      const bool decochee = e.caseDecochee, lecture = e.lectureSeule;
      e.caseDecochee = e.lectureSeule = false;
      BasculerEntree(e, i);
      e.caseDecochee = decochee;
      e.lectureSeule = lecture;
      return;
    }
}

// Returns a choice only when the box differs from the current protection: unticking it gives
// ChoixLiberer for mixed elements but ChoixAucun for free ones. A box neither ticked nor unticked
// changes nothing.
uint8_t ChoixDepuisCase(uint8_t etatCase, uint8_t courante) {
  if (etatCase == 0) return courante == ProtectionAucune ? ChoixAucun : ChoixLiberer;
  if (etatCase == 1) return courante == ProtectionTous ? ChoixAucun : ChoixProteger;
  return ChoixAucun;
}

// The list is hidden only when the elements would end up free, by choice or because they already
// are.
bool ListeUtilisateursVisible(uint8_t choix, uint8_t courante) {
  return !(choix == ChoixLiberer || (choix == ChoixAucun && courante == ProtectionAucune));
}

// An entry clicked twice still counts as a change, even if ChangementsAcces then finds no right to
// add or remove.
bool ModificationAValider(const TypeEtatProtection& e, bool proprietaireChange) {
  if (e.choix != ChoixAucun || proprietaireChange) return true;
  return std::any_of(e.entrees.begin(), e.entrees.end(), [](const TypeEntreeAcces& x) { return x.etat != 0; });
}

// Works out the changes for one element, so the same ticks can give different lists from one
// course to the next. If group 2 is ticked and has no right yet, and its user 4 has one but user 9
// does not, then outside creation group 2 is added, 4's own right is removed and nothing is done
// for 9.
TypeChangementsAcces ChangementsAcces(const TypeEtatProtection& e, const TypeElementProtege& el) {
  TypeChangementsAcces c;
  bool groupeCoche = false;
  auto coche = [&](uint8_t etat) { return etat == AccesCoche || (etat == AccesCocheSiProtege && el.protege); };
  for (const TypeEntreeAcces& x : e.entrees) {
    if (x.groupe) {
      // Kept for the user rows that follow, until the next group row replaces it. A group left
      // untouched counts as not ticked here, even if it already has access.
      groupeCoche = coche(x.etat);
      const bool a = el.groupesAvecAcces.count(x.numeroGroupe) > 0;
      if (a && x.etat == AccesDecoche) c.groupesRetires.push_back(x.numeroGroupe);
      if (!a && groupeCoche) c.groupesAjoutes.push_back(x.numeroGroupe);
      continue;
    }
    const bool proprietaire = x.utilisateur == el.proprietaire;
    const bool a = el.utilisateursAvecAcces.count(x.utilisateur) > 0;
    // The owner needs no right of his own, nor a user whose group has one.
    if (a && (x.etat == AccesDecoche || proprietaire || groupeCoche)) c.utilisateursRetires.push_back(x.utilisateur);
    // A course being made gives its own right to every user ticked, the
    // owner and the users of a ticked group among them.
    if (!a && coche(x.etat) && (e.creation || (!proprietaire && !groupeCoche)))
      c.utilisateursAjoutes.push_back(x.utilisateur);
  }
  return c;
}

}  // namespace vt
