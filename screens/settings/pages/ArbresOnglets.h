/*
 * Holds the captions that the two tab trees, settings and preferences, give to their groups and
 * tabs. Each is a resource object pairing a key with its French text, and the tables that build
 * the trees refer to the tabs' captions by address. The tabs' codes are not here: they stand in
 * those tables.
 */
#pragma once
// The captions of the settings' and preferences' groups and tabs.

#include "foundation/text/Textes.h"

namespace vt {

// The settings' captions start here and run to the journal's; those after it serve the
// preferences.
VT_TEXTE(EcrMenusParamEtab, "Établissement")
VT_TEXTE(EcrParametreEtablissementIdentite, "Identité")
VT_TEXTE(EcrParametreEtablissementEntete, "En-tête")
VT_TEXTE(EcrMenusParamAdmin, "Généraux")
VT_TEXTE(EcrParametreEtablissementHoraires, "Horaires")
VT_TEXTE(EcrParametreEtablissementFeries, "Jours fériés")
VT_TEXTE(SupConstPause_déjeuner3, "Pause déjeuner")
VT_TEXTE(EcrParametrePreferencePlacementEspacementMin, "Intercours")
VT_TEXTE(SupConstClôturer_une_période5, "Clôturer une période")
VT_TEXTE(EcrMenusParamsSecurite, "Sécurité")
VT_TEXTE(EcrParametreNouveauModulesOptionnels, "Modules optionnels")
VT_TEXTE(SupConstSites, "Sites")
VT_TEXTE(EcrParametreNouveauEtudiantsCursus, "Étudiants")
VT_TEXTE(SupConstCFA, "CFA")
inline const TChaineRessource ArbresOnglets_SupConstSMS{"SupConstSMS", "SMS"};
VT_TEXTE(EcrMenusParamAutres, "Autres")
VT_TEXTE(SupConstPondérations2, "Pondérations")
VT_TEXTE(EcrEditionTypes, "Types")
VT_TEXTE(SupConstCalendriers1, "Calendriers")
VT_TEXTE(EcrFamilFamilles, "Familles")
VT_TEXTE(SupConstDisponibiliteParDefaut, "Disponibilités par défaut")
VT_TEXTE(SupConstDisponibiliteParDefautCourt, "Dispo.")
VT_TEXTE(EcrPreferencesGeneralesSauvegarde, "Sauvegarde")
VT_TEXTE(EcrPreferencesGeneralesJournal, "Journal")
VT_TEXTE(EcrPreferencesGeneralesAffichage, "Affichage")
VT_TEXTE(EcrExtMtCouleurs, "Couleurs")
VT_TEXTE(EcrPreferencesGeneralesImpression, "Impression")
VT_TEXTE(SupConstDonnees, "Données")
VT_TEXTE(SupConstMatières2, "Matières")
VT_TEXTE(SupConstModulesEtCursus, "Modules et cursus")
inline const TChaineRessource ArbresOnglets_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
// The C++ name carries a prefix but the resource key does not, so a lookup by key must use the
// bare form.
inline const TChaineRessource ArbresOnglets_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
// Same text as the settings' students tab but under another key, so the two can be worded apart.
VT_TEXTE(SupConstMajEtudiants, "Étudiants")
VT_TEXTE(SupConstRegroupements1, "Regroupements")
inline const TChaineRessource ArbresOnglets_SupConstSalles1{"SupConstSalles1", "Salles"};
VT_TEXTE(SupConstCours1, "Cours")
VT_TEXTE(SupConstPlannings1, "Plannings")
inline const TChaineRessource ArbresOnglets_EcrConfigurationPlanning{"EcrConfigurationPlanning", "Disposition"};
inline const TChaineRessource ArbresOnglets_EcrConfigurationContenuCours{"EcrConfigurationContenuCours", "Contenu des cours"};

}  // namespace vt
