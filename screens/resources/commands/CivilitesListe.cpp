/*
 * Gives the list of civilities its deletion, creation and renaming, reached through the port of
 * ModeCivilites once InstallerCivilitesListe has filled it. Deletion parts the selection into used
 * and free articles and hands over only the free ones, after a confirmation. Creation and renaming
 * share one function, told apart by the article number.
 */
#include "screens/resources/commands/CivilitesListe.h"

#include "data/civilites/SupCivilite.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "ui/lists/logic/SuppressionSelection.h"

namespace vt {

namespace {

bool EstCiviliteParDefaut(uint32_t civilite) {
  // The default article is the first of the name index.
  return civilite != 0 && XiCivilite && XiArticleDeRang(XiCivilite, 1, IndexCiviliteNom) == civilite;
}

}  // namespace

// With 5 selected and 2 used, the text is "2", the plural wording, "5" and the in-use wording,
// then the sentence on the others on a new line. With none used it is a single question.
std::string QuestionSuppressionCivilites(size_t selectionnees, size_t utilisees) {
  if (utilisees == 0)
    return Suppression_VoulezVousSupprimer.Texte() + " " +
           (selectionnees == 1 ? SupAffCiviliteSuppressionLaCivilite : SupAffCiviliteSuppressionLesCivilites).Texte();
  std::string texte = utilisees == 1 ? SupAffCiviliteUneCiviliteSur.Texte()
                                     : std::to_string(utilisees) + " " + SupAffCiviliteCivilitesSur.Texte();
  texte += " " + std::to_string(selectionnees) + " " +
           (utilisees == 1 ? Suppression_EstUtilisee : Suppression_SontUtilisees).Texte();
  return texte + "\r\n" + Suppression_LesAutres.Texte();
}

std::string RefusSuppressionCivilites(size_t selectionnees) {
  return Suppression_Impossible.Texte() + " \r\n" +
         (selectionnees == 1 ? SupAffCiviliteLaCiviliteEstUtilisee : SupAffCiviliteCesCivilitesSontUtilisees).Texte();
}

bool SupprimerCivilitesAvecConfirmation(const std::vector<uint32_t>& civilites) {
  if (civilites.empty()) return false;
  TCardinalDynArray libres;
  for (uint32_t n : civilites)
    if (!CiviliteUtilisee(n)) libres.push_back(n);
  // When every selected civility is in use there is nothing to ask, so the refusal replaces the
  // question.
  if (libres.empty()) {
    AfficherInformation(RefusSuppressionCivilites(civilites.size()));
    return false;
  }
  const std::string question = QuestionSuppressionCivilites(civilites.size(), civilites.size() - libres.size());
  if (AfficherBoiteDeDialogue(true, question, std::string(), false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return false;
  // The service's own refusals are not said: what it kept stays listed.
  SupprimerTableauCivilites(libres);
  return true;
}

bool ModifierNomCiviliteDansListe(uint32_t civilite, const std::string& nom) {
  if (nom.empty() || !XiCivilite) return false;
  // Number 0 stands for a new civility. The name is tested first, so a duplicate creates nothing.
  if (civilite == 0) return !CiviliteExiste(nom) && CreerCivilite(nom);
  if (!XiExiste(XiCivilite, civilite) || EstCiviliteParDefaut(civilite)) return false;
  std::string avant;
  NomCivilite(civilite, avant);
  // An unchanged name skips the duplicate test, which would otherwise find the civility's own name
  // and refuse it.
  return (avant == nom || !CiviliteExiste(nom)) && ModifierNomCivilite(civilite, nom);
}

void InstallerCivilitesListe() {
  TypePortListeParametres& port = PortListeParametres(ModeCivilites);
  port.Supprimer = SupprimerCivilitesAvecConfirmation;
  port.Creer = [](const std::string& nom) { return ModifierNomCiviliteDansListe(0, nom); };
  port.Renommer = ModifierNomCiviliteDansListe;
}

}  // namespace vt
