/*
 * Runs the dialogue that deletes a list selection, whatever the kind of item. The selection is
 * split into items that may go and items in use, one of three messages is shown, and after a yes
 * the free items go to the caller's deletion function. The array given to that function is also
 * its answer, from which the items that stayed are read and then named to the user.
 */
#include "ui/lists/logic/SuppressionSelection.h"

#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/values/Indices.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {
// The Yes and No buttons of the question box.
// No is the default: Enter deletes nothing.
constexpr uint32_t BoutonsOuiNon = MDB_Oui | MDB_Non | MDB_DefautRefus;
}  // namespace

// Handing on five items and finding two left after a failure gives remises 5 and two restees:
// Certaines() holds, Toutes() does not.
TIssueSuppression RemettreASupprimer(const TCardinalDynArray& items,
                                     const std::function<bool(TArrayOfNumero*)>& supprimer) {
  TIssueSuppression issue;
  issue.remises = items.size();
  // Growth step 100.
  TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
  for (uint32_t numero : items) numeros->Ajouter(numero);
  // On success the array's content is ignored and restees stays empty.
  if (supprimer(numeros.get())) return issue;
  // A failure that names nothing must not pass for a success, since an empty restees would make
  // Toutes() true.
  if (numeros->GetNombreElements() == 0) {
    issue.restees = items;
    return issue;
  }
  for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) issue.restees.push_back(numeros->Element(i));
  return issue;
}

TIssueSuppression SupprimerSelection(const TCardinalDynArray& selection,
                                     const std::function<bool(uint32_t)>& supprimable,
                                     const TTextesSuppression& textes,
                                     const std::function<bool(TArrayOfNumero*)>& supprimer,
                                     const std::function<std::string()>& messageSeul,
                                     const std::function<std::string(const TCardinalDynArray&)>& note,
                                     const std::function<std::string(uint32_t)>& nom) {
  if (selection.empty()) return {};
  // A sorted set without duplicates: a number selected twice is asked about
  // and handed on once.
  TypeIndices libres;
  InitialiserIndices(libres);
  size_t total = 0;
  for (uint32_t numero : selection) {
    ++total;
    if (supprimable(numero)) AjouterIndice(libres, numero);
  }
  TCardinalDynArray deletables;
  IndicesVersTableau(libres, deletables);
  LibererIndices(libres);
  const size_t d = deletables.size();
  // note is asked only when something can go, so it never receives an empty list.
  const std::string fin = note && d > 0 ? note(deletables) : std::string();
  bool oui = false;
  // Everything may go: a plain question, in the singular or plural.
  if (d == total) {
    const std::string question = Suppression_VoulezVousSupprimer.Texte() + " " +
                                 (d == 1 ? textes.unSelectionne->Texte() : textes.plusieursSelectionnes->Texte()) +
                                 fin;
    oui = AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BoutonsOuiNon, GB_Confirmation) ==
          BD_ReponseOui;
  } else if (d == 0) {
    // Nothing may go: the user is only informed, oui stays false and the deletion function is not
    // called.
    std::string raison = total == 1 ? textes.ilEstUtilise->Texte() : textes.ilsSontUtilises->Texte();
    if (total == 1 && messageSeul) raison = messageSeul();
    AfficherBoiteDeDialogue(true, Suppression_Impossible.Texte() + " \r\n" + raison, "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
  } else {
    // A mixed selection. With five statuses of which three may go, u is 2 and the text reads "2
    // statuts sur 5 sont utilisés !"; with four free it reads "Un statut sur 5 est utilisé !". The
    // question about the others follows on a new line.
    const size_t u = total - d;
    std::string question = u == 1 ? textes.unSur->Texte() : std::to_string(u) + " " + textes.plusieursSur->Texte();
    question += " " + std::to_string(total) + " " +
                (u == 1 ? textes.estUtilise->Texte() : textes.sontUtilises->Texte());
    question += "\r\n" + Suppression_LesAutres.Texte() + fin;
    oui = AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BoutonsOuiNon, GB_Confirmation) ==
          BD_ReponseOui;
  }
  // The default result has remises 0, so both Toutes() and Certaines() are false and the caller
  // sees that nothing changed.
  if (!oui) return {};
  TIssueSuppression issue = RemettreASupprimer(deletables, supprimer);
  if (!issue.restees.empty())
    AfficherBoiteDeDialogue(true, TexteSuppressionImpossible(issue.restees, nom), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
  return issue;
}

// Without nom the heading stands alone. The separator is put before a name only once some text has
// gathered, so none leads the list.
std::string TexteSuppressionImpossible(const TCardinalDynArray& restees,
                                       const std::function<std::string(uint32_t)>& nom) {
  std::string noms;
  if (nom)
    for (uint32_t numero : restees) noms += (noms.empty() ? "" : ", ") + nom(numero);
  return Suppression_Impossible.Texte() + " \r\n" + noms;
}

}  // namespace vt
