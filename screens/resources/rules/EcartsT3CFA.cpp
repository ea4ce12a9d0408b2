/*
 * Describes the columns of the T3 gaps list and produces their titles, hint and cell texts.
 * Everything is keyed by the column number: ColonnesEcartsT3 gives the order and the group,
 * SousTitreEcartT3 the sub-title and ValeurEcartT3 the cell. A new column therefore needs an entry
 * in the table and a case in both switches, or it stays blank. Cell values take no teacher
 * argument: they come from the follow-up computed beforehand, so the caller must compute it again
 * for each teacher.
 */
#include "screens/resources/rules/EcartsT3CFA.h"

#include "domain/suivicfa/SuiviHebdomadaireCFA.h"

namespace vt {

namespace {

inline const TChaineRessource EcartsT3_Nom{"SupConstNomProf", "Nom"};
inline const TChaineRessource EcartsT3_Prenom{"SupConstPrénom2", "Prénom"};
inline const TChaineRessource EcartsT3_T1{"SupConstT12", "T1"};
inline const TChaineRessource EcartsT3_T2Realise{"SupConstT2_réal.6", "T2 réal."};
inline const TChaineRessource EcartsT3_T3{"SupConstT32", "T3"};
inline const TChaineRessource EcartsT3_A1{"SupConstA12", "A1"};
inline const TChaineRessource EcartsT3_Total1{"SupConstTotal12", "Total 1"};
inline const TChaineRessource EcartsT3_A2{"SupConstA22", "A2"};
inline const TChaineRessource EcartsT3_T2Conv{"SupConstT2_conv.5", "T2 conv."};
inline const TChaineRessource EcartsT3_T2{"SupConstT22", "T2"};

// These two numbers complete the header's enumeration, which holds only the columns special to
// this list.
constexpr uint8_t NomProf = 3;
constexpr uint8_t PrenomProf = 5;

}  // namespace

const std::vector<TColonneEcartT3>& ColonnesEcartsT3() {
  using G = TGroupeEcartT3;
  // Built on the first call and kept, so the returned reference stays valid. The order of the
  // entries is the display order, not that of the numbers: column 27 comes between 37 and 39. The
  // columns of one group stand side by side.
  static const std::vector<TColonneEcartT3> colonnes = {
      {NomProf, G::Aucun},           {PrenomProf, G::Aucun},       {CP_T1Realise, G::Realise},
      {CP_T2ThRealise, G::Realise},  {CP_T3Realise, G::Realise},   {CP_A1Realise, G::Realise},
      {CP_Total1Realise, G::Realise}, {CP_A2Realise, G::Realise},  {CP_TempDisponible, G::Aucun},
      {CP_T1Restant, G::Restant},    {CP_T2ThRestant, G::Restant}, {CP_T3Restant, G::Restant},
      {CP_A1Restant, G::Restant},    {CP_A2Restant, G::Restant}};
  return colonnes;
}

TGroupeEcartT3 GroupeEcartT3(uint8_t numero) {
  for (const TColonneEcartT3& c : ColonnesEcartsT3())
    if (c.Numero == numero) return c.Groupe;
  // An unknown number gets the same answer as a column without a group, so this can't be used to
  // test whether a column belongs to the list.
  return TGroupeEcartT3::Aucun;
}

std::string SousTitreEcartT3(uint8_t numero, uint8_t volumeRestant) {
  switch (numero) {
    case NomProf: return EcartsT3_Nom.Texte();
    case PrenomProf: return EcartsT3_Prenom.Texte();
    case CP_T1Realise:
    case CP_T1Restant: return EcartsT3_T1.Texte();
    // The realised T2 has a sub-title of its own, while T1, T3, A1 and A2 share theirs between the
    // realised and remaining groups.
    case CP_T2ThRealise: return EcartsT3_T2Realise.Texte();
    case CP_T3Realise:
    case CP_T3Restant: return EcartsT3_T3.Texte();
    case CP_A1Realise:
    case CP_A1Restant: return EcartsT3_A1.Texte();
    case CP_Total1Realise: return EcartsT3_Total1.Texte();
    case CP_A2Realise:
    case CP_A2Restant: return EcartsT3_A2.Texte();
    case CP_TempDisponible: return EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv.Texte();
    case CP_T2ThRestant: return (volumeRestant == 1 ? EcartsT3_T2Conv : EcartsT3_T2).Texte();
    default: return {};
  }
}

std::string TitreRealiseEcartsT3(uint8_t semaineRealise, const std::string& finFiltre) {
  switch (semaineRealise) {
    case 0: return EcartsT3_RealiseSemaineDerniere.Texte();
    case 1: return EcartsT3_RealiseCetteSemaine.Texte();
    // Without an end date the whole title is left empty rather than ending on a bare "le".
    case 2: return finFiltre.empty() ? std::string() : EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre.Texte() + " " + finFiltre;
    default: return {};
  }
}

std::string TitreRestantEcartsT3(uint8_t volumeRestant) {
  switch (volumeRestant) {
    // Modes 0, 1 and 2 are the planned remainder, the theoretical one and the theoretical one not
    // yet planned; another mode gives no title.
    case 0: return EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant.Texte();
    case 1: return EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant.Texte();
    case 2: return EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant.Texte();
    default: return {};
  }
}

std::string HintT2RealiseEcartsT3(const std::string& seuil) {
  // The hint has three lines: the condition closed by the threshold, the result when it holds, and
  // the formula otherwise.
  return EcartsT3_SiSeuil.Texte() + " " + seuil + "\n" + EcrQuotiteCFAHintT2RealiseHebdo2.Texte() + "\n" +
         EcrQuotiteCFAHintT2RealiseHebdo3.Texte();
}

TValeurEcartT3 ValeurEcartT3(uint8_t numero) {
  const auto realise = [](CategorieCFA c) { return TValeurEcartT3{TexteRealiseCFA(c), false}; };
  const auto reste = [](CategorieCFA c) {
    // Red is decided on the number of minutes, not on the text: -30 is red, 0 is not.
    const int64_t minutes = ResteSelonModeCFA(c, ModeResteCFA());
    return TValeurEcartT3{TexteResteSelonModeCFA(c), minutes < 0};
  };
  switch (numero) {
    case CP_T1Realise: return realise(CategorieCFA::T1);
    case CP_T2ThRealise: return realise(CategorieCFA::T2Realise);
    case CP_T3Realise: return realise(CategorieCFA::T3);
    case CP_A1Realise: return realise(CategorieCFA::A1);
    case CP_Total1Realise: return realise(CategorieCFA::Total1);
    case CP_A2Realise: return realise(CategorieCFA::A2);
    case CP_TempDisponible: return {TexteRealiseEcartT2CFA(), false};
    case CP_T1Restant: return reste(CategorieCFA::T1);
    // The remaining T2 is measured on the conventional category, whereas the realised T2 above
    // uses the realised one.
    case CP_T2ThRestant: return reste(CategorieCFA::T2Conventionnel);
    case CP_T3Restant: return reste(CategorieCFA::T3);
    case CP_A1Restant: return reste(CategorieCFA::A1);
    case CP_A2Restant: return reste(CategorieCFA::A2);
    // The name and first name columns also end here, with an empty text that is not red.
    default: return {};
  }
}

}  // namespace vt
