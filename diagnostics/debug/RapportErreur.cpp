/*
 * Builds the text report of an error and adds it to the log file named after application base 0,
 * converting it to Cp1252 just before writing. An exception first gives up its message, then the
 * stack is captured, formatted and written; if that path throws, the application displays the
 * exception itself.
 */
#include "diagnostics/debug/RapportErreur.h"

#include "base/fichiers/FichierLog.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Cp1252.h"
#include "foundation/values/Methodes.h"

namespace vt {

std::string NomFichierLogApplication() {
  TNetBase* base = NetBaseApplication(0);
  return NomFichierLog(base ? base->NomFichier() : std::string());
}

void EcrireFichierLogApplication(const std::string& texte) {
  if (texte.empty()) return;
  const std::string chemin = NomFichierLogApplication();
  if (chemin.empty()) return;
  if (!EcrireFichierLog(chemin, Utf8VersCp1252(texte)))
    throw Exception("Le fichier " + chemin + " ne peut pas être écrit");
}

std::string TexteRapportPile(const std::string& message, const std::string& dateHeure, const TPileDAppel& pile) {
  std::string titre = "Pile d'appels (" + dateHeure + ")";
  if (!message.empty()) titre += " " + message;
  titre += " :";
  // One dash per character of the title line as the file holds it.
  return "\r\n" + titre + "\r\n" + std::string(Utf8VersCp1252(titre).size(), '-') + "\r\n" + pile.Formater();
}

// Kept out of line so that this routine has its own call on the stack: the capture leaves none out
// and therefore starts here.
__attribute__((noinline)) void EcrirePileDAppels(const std::string& message) {
  const TPileDAppel pile(0);
  EcrireFichierLogApplication(TexteRapportPile(message, methodes::DateHeureEnTexte(Maintenant()), pile));
}

__attribute__((noinline)) void RapporterErreur(void* emetteur, std::exception_ptr exception) {
  std::string message;
  try {
    // Rethrowing is how the message is read from the pointer. A null pointer or an exception not
    // derived from std::exception leaves it empty, and the title then carries no message.
    if (exception) std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  try {
    EcrirePileDAppels(message);
  } catch (...) {
    AfficherExceptionApplication(emetteur, exception);
  }
}

}  // namespace vt
