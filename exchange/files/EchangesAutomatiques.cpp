/*
 * Keeps the one table of exchange slots, runs them, and gives the exchanges shared helpers for
 * reporting failures and building file names. Callers fill the table through the reference from
 * EchangesAutomatiquesInstalles, and ExecuterEchangesAutomatiques later passes the moment to its
 * slots. Failed runs are journalled and signalled, while a refused settings change opens a dialog.
 */
#include "exchange/files/EchangesAutomatiques.h"

#include <strings.h>

#include <exception>

#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/JournalEvenements.h"
#include "foundation/text/Format.h"

namespace vt {

TypeEchangesAutomatiques& EchangesAutomatiquesInstalles() {
  static TypeEchangesAutomatiques echanges;
  return echanges;
}

std::function<void(int32_t moment)> EchangeSurTachesDeLaBase(TLancementEchange lancer) {
  return [lancer = std::move(lancer)](int32_t moment) {
    // Looked up at each run, not when the slot is made, so the slot follows whichever base is
    // current.
    const TParametresParametresTaches* taches = ParametresTachesDe(BaseCourante());
    if (!taches) return;
    // Any moment other than closing counts as a save.
    lancer(*taches, moment == MomentEchangeFermeture ? FE_Fermeture : FE_Enregistrement);
  };
}

void ExecuterEchangesAutomatiques(int32_t moment) {
  // A copy: a slot may be replaced while the run goes on.
  const TypeEchangesAutomatiques echanges = EchangesAutomatiquesInstalles();
  for (const auto* slot : {&echanges.ExportSQL, &echanges.ExportVerdane, &echanges.ExportCours,
                           &echanges.ImportProfesseurs})
    if (*slot) (*slot)(moment);
}

std::string SignalerEchecEchangeAutomatique(const std::string& echange, const std::string& raison) {
  const std::string texte = echange + " : " + (raison.empty() ? EchangesAuto_RS_ErreurInattendue.Texte() : raison);
  TSingletonJournalEvenements::EcrireJournal(CategorieJournalEchanges, I_JournalEvenements_RS_PrioriteErreur.Texte(),
                                             texte, {}, 1);
  if (const auto& signaler = EchangesAutomatiquesInstalles().SignalerEchec) signaler(texte);
  return texte;
}

bool EnregistrerReglagesEchange(const std::string& titre, const std::function<void()>& changer) {
  std::string raison;
  try {
    changer();
    return true;
  } catch (const std::exception& e) {
    raison = e.what();
  } catch (...) {
  }
  // Still empty after an exception outside std::exception or one with an empty message.
  if (raison.empty()) raison = EchangesAuto_RS_ErreurInattendue.Texte();
  AfficherBoiteDeDialogue(true, Format(EchangesAuto_RS_ReglagesRefuses_S.Texte(), {raison}), titre, false, 0, 0, 0,
                          nullptr, BD_OK, GB_Alerte);
  return false;
}

std::string NomFichierAutomatique(std::string_view nomStocke, std::string_view extension) {
  // Backslashes and colons cut too: "C:\notes" gives "notes".
  size_t barre = nomStocke.find_last_of("/\\:");
  std::string nom(barre == std::string_view::npos ? nomStocke : nomStocke.substr(barre + 1));
  while (!nom.empty() && static_cast<unsigned char>(nom.back()) <= 32) nom.pop_back();
  while (!nom.empty() && static_cast<unsigned char>(nom.front()) <= 32) nom.erase(0, 1);
  // Tested before the extension is added, which would turn ".." into an ordinary-looking name.
  if (nom.empty() || nom == "." || nom == "..") return {};
  // The size test comes first so that the subtraction below cannot wrap. With ".txt", "A.TXT"
  // stays and "a" becomes "a.txt".
  if (nom.size() < extension.size() ||
      ::strcasecmp(nom.c_str() + nom.size() - extension.size(), std::string(extension).c_str()) != 0)
    nom += extension;
  return nom;
}

std::string CheminDansDossier(std::string_view dossier, std::string_view nom) {
  std::string chemin(dossier);
  // An empty folder gets no slash, which would make the name a path from the root.
  if (!chemin.empty() && chemin.back() != '/') chemin += '/';
  return chemin + std::string(nom);
}

}  // namespace vt
