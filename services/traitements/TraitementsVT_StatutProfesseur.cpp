/*
 * Turns edits of a teacher status into calls on its service: creation, wrappers generated per
 * field, and two batch operations. The name is tied to the length 30 while the other fields pass
 * with their own type. The field macros also receive the expression for the current article, which
 * the forms without a number need.
 */
#include "services/traitements/TraitementsVT_StatutProfesseur.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(StatutProfesseur, "STATUTPROFESSEUR")

bool CreerStatutProfesseur(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3) {
  return CreerParMethode<&IServiceStatutProfesseur::Creer>(DonneeStatutProfesseur, TexteCourt(nom, 30), quotite, t1, t3);
}

VT_ENVELOPPES_TEXTE(StatutProfesseur, Nom, 30, Courant, ArticleCourantDe(DonneeStatutProfesseur))

VT_ENVELOPPES_CHAMP(StatutProfesseur, Quotite, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))
VT_ENVELOPPES_CHAMP(StatutProfesseur, T1, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))
VT_ENVELOPPES_CHAMP(StatutProfesseur, T2Forfait, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))
VT_ENVELOPPES_CHAMP(StatutProfesseur, T3, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))

VT_ENVELOPPES_CHAMP(StatutProfesseur, Defaut, bool, Courant, ArticleCourantDe(DonneeStatutProfesseur))

VT_ENVELOPPES_CHAMP(StatutProfesseur, MaxT1ParSemaine, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))
VT_ENVELOPPES_CHAMP(StatutProfesseur, MaxT1ParCycle, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))

bool ModifierDomaineApplicationTableauStatutsProfesseur(const TypeDomaineHebdomadaire& ajouter,
                                                        const TypeDomaineHebdomadaire& enlever,
                                                        TArrayOfNumero* statuts) {
  // An empty batch counts as success and never reaches the service.
  if (TableauVide(statuts)) return true;
  // The service receives these copies rather than the caller's objects. Their order matters: the
  // added weeks go first and the removed ones second.
  const TypeDomaineHebdomadaire a = ajouter, e = enlever;
  return AppelerService<IServiceStatutProfesseur>([&](IServiceStatutProfesseur& s) {
    // The array goes to the service call alone; AppelerService itself is given no array to report
    // failures in.
    return s.ModifierDomaineApplicationTableau(a, e, statuts, OOT_ContinuerSiErreur);
  });
}

VT_ENVELOPPES_CHAMP(StatutProfesseur, QuotiteHebdo, int32_t, Courant, ArticleCourantDe(DonneeStatutProfesseur))

VT_ENVELOPPE_NUMEROS(SupprimerTableauStatutsProfesseur, &IServiceStatutProfesseur::SupprimerTableau)

}  // namespace vt
