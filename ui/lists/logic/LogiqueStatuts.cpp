/*
 * Offers the texts and the deletion that list screens need for teacher statuses. Each text comes
 * from the record on which the status table stands and is empty when there is no table; the
 * variants that take a number move the table to that record first and then reuse the
 * current-record function. Deletion goes through the shared SupprimerSelection dialogue, with the
 * wording and the in-use test of statuses.
 */
#include "ui/lists/logic/LogiqueStatuts.h"

#include <cmath>

#include "database/bases/NetBaseApplication.h"
#include "data/commun/TableEntite.h"
#include "data/statuts/SupStatut.h"
#include "data/textes/TextesRessources.h"
#include "services/contrats/ServiceVT_StatutProfesseur.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace {

// Without an open base or without the table the answer is false, so the caller then falls back to
// the "in use" wording.
bool EstStatutPredefini(uint32_t statut) {
  TNetBase* base = BaseCourante();
  TNetXi* table = base ? base->TableParNom("STATUTPROFESSEUR") : nullptr;
  return table && table->NumeroEstArticleParDefaut(statut);
}

// champ picks which duration of the current record is formatted, so every hour text shares this
// one check for a missing table.
std::string Duree(int32_t TypeStatutProfesseurXi::*champ) {
  return XiStatutProfesseur ? FormaterDuree(StatutProfesseurCourant().*champ) : std::string();
}

}  // namespace

bool SupprimerStatutsParService(TArrayOfNumero* statuts) {
  return AppelerServiceAvecEchecs<IServiceStatutProfesseur>(
      [&](IServiceStatutProfesseur& s) { return s.SupprimerTableau(statuts, OOT_ContinuerSiErreur); }, statuts);
}

bool SupprimerStatuts(const TCardinalDynArray& selection, TCardinalDynArray* restees) {
  static const TTextesSuppression textes{&Statuts_UnSelectionne, &Statuts_Selectionnes,  &Statuts_UnSur,
                                         &Statuts_PlusieursSur,  &Suppression_EstUtilise, &Suppression_SontUtilises,
                                         &Statuts_Utilise,       &Statuts_Utilises};
  // A status may go when StatutUtilise denies it. The message lambda may read selection.front()
  // because SupprimerSelection calls it only for a selection of exactly one.
  const TIssueSuppression issue = SupprimerSelection(
      selection, [](uint32_t n) { return !StatutUtilise(n); }, textes,
      [](TArrayOfNumero* numeros) {
        // A function set in the port takes the place of the service call and must keep the same
        // contract: false on failure, with the refused numbers left in the array.
        const auto& port = PortSuppressionListes();
        return port.Statuts ? port.Statuts(numeros) : SupprimerStatutsParService(numeros);
      },
      // The one status asked about says why it stays: predefined, or in use.
      [&] { return EstStatutPredefini(selection.front()) ? Statuts_Defaut.Texte() : Statuts_Utilise.Texte(); }, {},
      [](uint32_t n) { return NomStatut(n); });
  // Overwritten even when the user says no, and then with an empty list. An empty restees
  // therefore does not mean that all went; the return value tells that.
  if (restees) *restees = issue.restees;
  return issue.Toutes();
}

std::string NomStatutCourant() { return XiStatutProfesseur ? StatutProfesseurCourant().Nom.Texte() : std::string(); }

// An unknown number gives an empty text. The name is built before position goes out of scope,
// while the table still stands on the record asked for.
std::string NomStatut(uint32_t statut) {
  if (!XiStatutProfesseur) return std::string();
  TPositionXi position(XiStatutProfesseur);
  if (!XiExiste(XiStatutProfesseur, statut) || !XiLire(XiStatutProfesseur, statut)) return std::string();
  return NomStatutCourant();
}

std::string FormaterDuree(int32_t centiemes) { return TCustomTime::FormaterDuree(centiemes); }

std::string TexteQuotite() { return Duree(&TypeStatutProfesseurXi::Quotite); }
std::string TexteT1() { return Duree(&TypeStatutProfesseurXi::T1); }
std::string TexteT2Forfait() { return Duree(&TypeStatutProfesseurXi::T2Forfait); }
std::string TexteT3() { return Duree(&TypeStatutProfesseurXi::T3); }
std::string TexteQuotiteHebdomadaire() { return Duree(&TypeStatutProfesseurXi::QuotiteHebdomadaire); }
std::string TexteMaxT1ParSemaine() { return Duree(&TypeStatutProfesseurXi::MaxT1ParSemaine); }
std::string TexteMaxT1ParCycle() { return Duree(&TypeStatutProfesseurXi::MaxT1ParCycle); }

std::string TexteRapportStatut() {
  if (!XiStatutProfesseur) return std::string();
  const TypeStatutProfesseurXi& s = StatutProfesseurCourant();
  // With Quotite 1800, T1 1200, T2Forfait 0 and T3 300 this is 300 / 1200 = 0.25, shown as 25.00.
  // The result is negative when the three parts exceed Quotite.
  const double r = s.T1 <= 0 ? 0.0 : double(s.Quotite - s.T1 - s.T2Forfait - s.T3) / double(s.T1);
  return NombreAffiche(r * 100.0, 2);
}

// A missing record gives an empty text, not the 0.00 of a record whose T1 is not positive.
std::string TexteRapportStatutDe(uint32_t statut) {
  if (!XiStatutProfesseur) return std::string();
  TPositionXi position(XiStatutProfesseur);
  if (!XiExiste(XiStatutProfesseur, statut) || !XiLire(XiStatutProfesseur, statut)) return std::string();
  return TexteRapportStatut();
}

}  // namespace vt
