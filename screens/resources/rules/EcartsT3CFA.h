#pragma once
// The apprenticeship-centre supervision of T3 gaps ("CFAECARTST3"): its
// columns, their sub-titles and group titles, and each cell's text read
// from the follow-up of the current teacher (computed first by the list's
// cursor, CalculerSuiviHebdomadaireCFA). The realised columns sum the done
// weeks the user chose; the remaining ones follow the user's remaining mode.
//
//   XiLire(XiRessource, professeur);
//   CalculerSuiviHebdomadaireCFA(true);
//   const TValeurEcartT3 v = ValeurEcartT3(CP_T1Restant);

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv, "T2 réal. - T2 conv.")
VT_TEXTE(EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre, "Réalisé à la fin de la période de travail, le")
VT_TEXTE(EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant, "Volume horaire programmé restant")
VT_TEXTE(EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant, "Volume horaire théorique restant")
VT_TEXTE(EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant,
         "Volume horaire théorique restant non programmé")
VT_TEXTE(EcrQuotiteCFAHintT2RealiseHebdo2, "alors T2 réalisé = 0")
VT_TEXTE(EcrQuotiteCFAHintT2RealiseHebdo3, "sinon T2 réalisé = apport hebdomadaire - (T1 + T3 + A1) - A2")
VT_TEXTE(EcrQuotiteCFAHintTotal1Hebdo, "Total 1 = T1 + T2 réalisé + T3 + A1")
inline const TChaineRessource EcartsT3_SiSeuil{"SupConstSi_(t1_+_t2_programmé_+_t3_+_a1)_>25",
                                               "Si (T1 + T2 programmé + T3 + A1) >"};
inline const TChaineRessource EcartsT3_RealiseSemaineDerniere{"SupConstRéalisé_à_la_fin_de_la_semaine_dernière12",
                                                              "Réalisé à la fin de la semaine dernière"};
inline const TChaineRessource EcartsT3_RealiseCetteSemaine{"SupConstRéalisé_à_la_fin_de_cette_semaine10",
                                                           "Réalisé à la fin de cette semaine"};

// Teacher column numbers of the list (places in the teacher identifier
// table, list kind 4) that only this list shows.
enum : uint8_t {
  CP_T1Realise = 32,
  CP_T2ThRealise = 33,
  CP_T3Realise = 34,
  CP_A1Realise = 35,
  CP_Total1Realise = 36,
  CP_A2Realise = 37,
  CP_TempDisponible = 27,
  CP_T1Restant = 39,
  CP_T2ThRestant = 40,
  CP_T3Restant = 41,
  CP_A1Restant = 42,
  CP_A2Restant = 44,
};

// Which title group a column belongs to: its sub-title over both title
// rows, or under the realised or the remaining group's title.
enum class TGroupeEcartT3 : uint8_t { Aucun, Realise, Restant };

struct TColonneEcartT3 {
  uint8_t Numero;
  TGroupeEcartT3 Groupe;
};
// The 14 columns in their order: name, first name, the six realised, the T2
// gap, the five remaining.
const std::vector<TColonneEcartT3>& ColonnesEcartsT3();
TGroupeEcartT3 GroupeEcartT3(uint8_t numero);

// The sub-title of a column; the remaining T2 reads "T2 conv." only when the
// remainder is the theoretical one (mode 1).
std::string SousTitreEcartT3(uint8_t numero, uint8_t volumeRestant);
// The group titles: the realised one after the realised-weeks mode (mode 2
// with the date ending the last week of the work filter, `finFiltre`, empty
// when the filter is); the remaining one after the remaining mode.
std::string TitreRealiseEcartsT3(uint8_t semaineRealise, const std::string& finFiltre);
std::string TitreRestantEcartsT3(uint8_t volumeRestant);
// The realised T2 column's hint, with the weekly overtime threshold.
std::string HintT2RealiseEcartsT3(const std::string& seuil);

// A cell of the current teacher's follow-up: realised values empty when not
// positive; the T2 gap with "- " before a negative value; remaining values
// always written, red below 0.
struct TValeurEcartT3 {
  std::string Texte;
  bool Rouge = false;
};
TValeurEcartT3 ValeurEcartT3(uint8_t numero);

}  // namespace vt
