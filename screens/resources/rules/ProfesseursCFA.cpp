/*
 * Decides which columns each teacher display has, how they are titled, and what a cell holds for
 * the current teacher. A display name becomes a TAffichageCFA, which gives an ordered list of
 * column numbers; titles are then found by position in that list, sub-titles and cells by column
 * number. The cells read two shared states, the current teacher record and the last computed
 * follow-up, so both must belong to the same teacher before a cell is asked for. Stored quotas are
 * in hundredths of an hour and follow-up totals in minutes, hence the conversions before
 * comparing. The last functions check typed values and sum weekly quotas.
 */
#include "screens/resources/rules/ProfesseursCFA.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"

namespace vt {

namespace {

inline const TChaineRessource ProfCFA_Civilite{"SupConstCiv.2", "Civ."};
inline const TChaineRessource ProfCFA_Nom{"SupConstNomProf", "Nom"};
inline const TChaineRessource ProfCFA_Prenom{"SupConstPrénom2", "Prénom"};
inline const TChaineRessource ProfCFA_Total{"SupConstTotal1", "Total"};
inline const TChaineRessource ProfCFA_NbMois{"SupConstNb_mois2", "Nb mois"};
inline const TChaineRessource ProfCFA_QuotiteMensuelle{"EcrProfesseurQuotiteMensuelle", "Mensuel"};
inline const TChaineRessource ProfCFA_Mode{"SupConstMode1", "Mode"};
inline const TChaineRessource ProfCFA_T1{"SupConstT12", "T1"};
inline const TChaineRessource ProfCFA_Statut{"SupConstStatut1", "Statut"};
inline const TChaineRessource ProfCFA_Coeff{"SupConstCoeff.2", "Coeff."};
inline const TChaineRessource ProfCFA_T2{"SupConstT22", "T2"};
inline const TChaineRessource ProfCFA_T3{"SupConstT32", "T3"};
inline const TChaineRessource ProfCFA_T1MaxHebdo{"SupConstT1mx/s4", "T1 mx/s"};
inline const TChaineRessource ProfCFA_T1MaxCycle{"SupConstT1mx/c4", "T1 mx/c"};
inline const TChaineRessource ProfCFA_T2Conv{"SupConstT2_conv.5", "T2 conv."};
inline const TChaineRessource ProfCFA_A1{"SupConstA12", "A1"};
inline const TChaineRessource ProfCFA_T1Dispo{"SupConstT1_dispo.5", "T1 dispo."};
inline const TChaineRessource ProfCFA_T3Dispo{"EcrProfesseurT3Dispo", "T3 dispo."};
inline const TChaineRessource ProfCFA_HSS{"SupConstHs/s4", "HS/S"};
inline const TChaineRessource ProfCFA_HSA{"SupConstHs/a4", "HS/A"};
inline const TChaineRessource ProfCFA_A2{"SupConstA22", "A2"};
inline const TChaineRessource ProfCFA_HC{"SupConstHc2", "HC"};

// These share one numbering with the CP_ columns, which start at 8, so the switch on column
// numbers has no duplicate case.
constexpr uint8_t Civilite = 1, Nom = 3, Prenom = 5;

// A duration in hundredths, empty below one hundredth.
std::string DureeOuVide(int64_t centiemes) { return centiemes < 1 ? std::string() : FormaterDureeCFA(centiemes, false); }

// Works on a copy of the current record; false means no resource table or a current resource that
// is not a teacher, and r is then not to be used.
bool ProfesseurCourant(TypeRessourceXi& r) {
  if (!XiRessource) return false;
  r = *XiRessource;
  return r.genre == TypeGenreRessource::Professeur;
}

std::string NomStatut(uint32_t statut) {
  if (statut == 0 || !XiStatutProfesseur) return {};
  TPositionXi position(XiStatutProfesseur);
  // The record must exist and be read before StatutProfesseurCourant can be asked for its name; a
  // teacher whose status record is gone gets an empty text.
  if (!XiExiste(XiStatutProfesseur, statut) || !XiLire(XiStatutProfesseur, statut)) return {};
  return StatutProfesseurCourant().Nom.Texte();
}

}  // namespace

TAffichageCFA AffichageCFADeNom(const std::string& nom) {
  if (nom == "CFASUIVIHEBDO") return TAffichageCFA::Suivi;
  if (nom == "CFABASESTATUTAIRE") return TAffichageCFA::BaseStatutaire;
  if (nom == "CFARECAPANNUEL") return TAffichageCFA::Recapitulatif;
  return TAffichageCFA::Aucun;
}

// The order of the calls below is the order on screen, and GroupeTitreCFA and
// ColonneSurDeuxLignesCFA hold fixed positions that depend on it. A column added, moved or removed
// here means checking their bounds too.
std::vector<uint8_t> ColonnesProfesseursCFA(TAffichageCFA affichage, bool droitOccupation, uint32_t options) {
  using A = TAffichageCFA;
  const bool s = affichage == A::Suivi, b = affichage == A::BaseStatutaire, r = affichage == A::Recapitulatif;
  std::vector<uint8_t> c;
  if (affichage == A::Aucun) return c;
  auto ajouter = [&c](bool oui, uint8_t n) {
    if (oui) c.push_back(n);
  };
  // The recap leaves this column out, so its names stand at positions 0 and 1 instead of 1 and 2,
  // and its first group starts at 2 instead of 3.
  ajouter(s || b, Civilite);
  ajouter(true, Nom);
  ajouter(true, Prenom);
  const bool q = droitOccupation;
  ajouter(q, CP_ApportAnnuel);
  ajouter(q && b, CP_NbMois);
  ajouter(q && b, CP_QuotiteMensuelle);
  ajouter(q && b, CP_ModeCalcul);
  ajouter(q, CP_T1);
  ajouter(q && b, CP_Statut);
  ajouter(q && b, CP_Coefficient);
  ajouter(q, CP_T2Th);
  ajouter(q, CP_T3);
  ajouter(q && b, CP_T1MaxHebdo);
  ajouter(q && b, CP_T1MaxCycle);
  ajouter(r, CP_T1Annuel);
  ajouter(r, CP_T2ThAnnuel);
  ajouter(r, CP_T3AnnuelPourHS);
  ajouter(r, CP_A1);
  ajouter(r, CP_T1Disponible);
  ajouter(r, CP_T3Disponible);
  // Each option is a separate bit: options 5 keeps CP_HSS and CP_HC and leaves CP_HSA out.
  ajouter(r && (options & OptionRecapHSS), CP_HSS);
  ajouter(r && (options & OptionRecapHSA), CP_HSA);
  ajouter(r, CP_A2);
  ajouter(r && (options & OptionRecapHC), CP_HC);
  return c;
}

std::string SousTitreColonneCFA(uint8_t numero) {
  switch (numero) {
    case Civilite: return ProfCFA_Civilite.Texte();
    case Nom: return ProfCFA_Nom.Texte();
    case Prenom: return ProfCFA_Prenom.Texte();
    case CP_ApportAnnuel: return ProfCFA_Total.Texte();
    case CP_NbMois: return ProfCFA_NbMois.Texte();
    case CP_QuotiteMensuelle: return ProfCFA_QuotiteMensuelle.Texte();
    case CP_ModeCalcul: return ProfCFA_Mode.Texte();
    // The recap shows both of these columns under the same sub-title; the group title above tells
    // the quota from the yearly total. The two T3 columns below work the same way.
    case CP_T1:
    case CP_T1Annuel: return ProfCFA_T1.Texte();
    case CP_Statut: return ProfCFA_Statut.Texte();
    case CP_Coefficient: return ProfCFA_Coeff.Texte();
    case CP_T2Th: return ProfCFA_T2.Texte();
    case CP_T3:
    case CP_T3AnnuelPourHS: return ProfCFA_T3.Texte();
    case CP_T1MaxHebdo: return ProfCFA_T1MaxHebdo.Texte();
    case CP_T1MaxCycle: return ProfCFA_T1MaxCycle.Texte();
    case CP_T2ThAnnuel: return ProfCFA_T2Conv.Texte();
    case CP_A1: return ProfCFA_A1.Texte();
    case CP_T1Disponible: return ProfCFA_T1Dispo.Texte();
    case CP_T3Disponible: return ProfCFA_T3Dispo.Texte();
    case CP_HSS: return ProfCFA_HSS.Texte();
    case CP_HSA: return ProfCFA_HSA.Texte();
    case CP_A2: return ProfCFA_A2.Texte();
    case CP_HC: return ProfCFA_HC.Texte();
    default: return {};
  }
}

bool ColonneSurDeuxLignesCFA(TAffichageCFA affichage, int32_t position) {
  if (affichage == TAffichageCFA::Aucun || position < 0) return false;
  // The last position of the names: 1 in the recap, 2 in the displays that begin with the
  // civility.
  return position <= (affichage == TAffichageCFA::Recapitulatif ? 1 : 2);
}

TGroupeTitreCFA GroupeTitreCFA(TAffichageCFA affichage, int32_t position, int32_t nombreColonnes, bool actualisee) {
  TGroupeTitreCFA g;
  // Columns whose sub-title fills both rows have no group above them, and a position past the last
  // column has none either; both return Debut -1.
  if (ColonneSurDeuxLignesCFA(affichage, position) || position >= nombreColonnes) return g;
  auto groupe = [&](int32_t debut, int32_t fin, const std::string& titre) {
    // A recap without its three optional columns has 13 columns, so the group 6 to 15 is cut to 6
    // to 12.
    fin = std::min(fin, nombreColonnes - 1);
    if (position < debut || position > fin) return false;
    g = {debut, fin, titre};
    return true;
  };
  switch (affichage) {
    case TAffichageCFA::BaseStatutaire: groupe(3, nombreColonnes - 1, ProfCFA_BaseStatutaire.Texte()); break;
    case TAffichageCFA::Recapitulatif:
      // groupe returns false when the position lies outside its span, and only then is the second
      // group tried. Positions 2 to 5 are the four quota columns, 6 onwards the computed totals.
      if (!groupe(2, 5, (actualisee ? EcrProfesseurBaseAnnuelleActualisee : ProfCFA_BaseStatutaire).Texte()))
        groupe(6, 15, ProfCFA_Recapitulatif.Texte());
      break;
    case TAffichageCFA::Suivi: groupe(3, 10, EcrProfesseurSuiviPeriode.Texte()); break;
    case TAffichageCFA::Aucun: break;
  }
  return g;
}

bool QuotitesCalculeesCFA(TAffichageCFA affichage, bool actualisee) {
  return actualisee && affichage == TAffichageCFA::Recapitulatif;
}

TCelluleCFA CelluleProfesseurCFA(uint8_t numero, bool calculees) {
  TCelluleCFA c;
  TypeRessourceXi r{};
  // Without a current teacher the cell stays wholly default: no text, no colour, no alternate
  // background.
  if (!ProfesseurCourant(r)) return c;
  const TResultatsSuiviCFA& s = SuiviCFA();
  // On by default, so only the cases that differ set it again. The yearly quota, T1 and T3
  // alternate only when computed quotas are shown, while T2 does so in both cases.
  c.FondAlterne = true;
  switch (numero) {
    case CP_NbMois:
      c.Texte = std::to_string(int32_t(r.prof.nombreMoisDeTravail));
      c.FondAlterne = false;
      break;
    case CP_QuotiteMensuelle:
      c.Texte = DureeOuVide(r.prof.quotiteMensuelle);
      c.FondAlterne = false;
      break;
    case CP_ModeCalcul:
      c.Texte = TexteModeCalculHSCFA();
      c.FondAlterne = false;
      c.Gauche = true;
      break;
    case CP_ApportAnnuel:
      // Blank below one hundredth, unlike T1, T2 and T3, which are formatted even at zero.
      c.Texte = DureeOuVide(QuotiteServiceCFA(calculees));
      c.FondAlterne = calculees;
      break;
    case CP_T1:
      c.Texte = FormaterDureeCFA(QuotiteT1CFA(calculees), false);
      c.FondAlterne = calculees;
      break;
    case CP_T2Th: c.Texte = FormaterDureeCFA(QuotiteT2CFA(calculees), false); break;
    case CP_T3:
      c.Texte = FormaterDureeCFA(QuotiteT3CFA(calculees), false);
      c.FondAlterne = calculees;
      break;
    case CP_Statut:
      c.Texte = NomStatut(uint32_t(r.prof.statut));
      c.FondAlterne = false;
      c.Gauche = true;
      break;
    case CP_T1MaxHebdo:
      c.Texte = DureeOuVide(r.prof.quotiteT1MaxHebdo);
      c.FondAlterne = false;
      break;
    case CP_T1MaxCycle:
      c.Texte = DureeOuVide(r.prof.quotiteT1MaxCycle);
      c.FondAlterne = false;
      break;
    case CP_T1Annuel:
      c.Texte = TexteHeuresPositivesCFA(s.totalAnnuelT1);
      // Red once the yearly total exceeds the T1 quota; reaching it exactly is not red. The quota
      // compared is the computed one whatever `calculees` says, and it is brought to minutes, the
      // unit of the total.
      c.Rouge = CentiemesEnMinutesCFA(QuotiteT1CFA(true)) < s.totalAnnuelT1;
      break;
    case CP_T2ThAnnuel: c.Texte = TexteHeuresPositivesCFA(s.totalAnnuelT2Conventionnel); break;
    case CP_T3AnnuelPourHS: c.Texte = TexteHeuresPositivesCFA(s.t3Retenu); break;
    case CP_A1: c.Texte = TexteHeuresPositivesCFA(s.totalAnnuelA1); break;
    case CP_T1Disponible:
      c.Texte = TexteMinutesCFA(s.resteT1);
      // A negative remainder keeps its own text here, where the totals go through
      // TexteHeuresPositivesCFA.
      c.Rouge = s.resteT1 < 0;
      break;
    case CP_T3Disponible:
      c.Texte = TexteMinutesCFA(s.resteT3);
      c.Rouge = s.resteT3 < 0;
      break;
    case CP_HSS: c.Texte = TexteHeuresPositivesCFA(SommeCFA(CategorieCFA::HSS, DomainePlein)); break;
    case CP_HSA: {
      // The limit is in hundredths of an hour: the default 13000 is 130 hours, or 7800 minutes, so
      // the cell turns red from 7801 minutes.
      const int32_t maximum = SeuilsStatutCFA().MaxHSA;
      c.Texte = TexteHeuresPositivesCFA(s.heuresSupplementairesAnnuelles);
      c.Rouge = CentiemesEnMinutesCFA(maximum) < s.heuresSupplementairesAnnuelles;
      break;
    }
    case CP_A2: c.Texte = TexteHeuresCFA(CategorieCFA::A2, DomainePlein); break;
    case CP_HC: c.Texte = TexteHeuresPositivesCFA(s.heuresComplementaires); break;
    default: c.FondAlterne = false; break;
  }
  return c;
}

TSeuilsStatutCFA SeuilsStatutCFA() {
  TSeuilsStatutCFA s;
  // A null result leaves the defaults of TSeuilsStatutCFA in place, so callers need no test of
  // their own.
  if (const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante())) {
    s.SeuilHSA = p->SeuilHSA;
    s.MaxHSA = p->MaxHSA;
    s.CycleT1 = p->CycleT1;
  }
  return s;
}

const char* RubriqueDeColonneCFA(uint8_t numero) {
  switch (numero) {
    case CP_T1Annuel: return "T1";
    case CP_A1: return "A1";
    case CP_A2: return "A2";
    default: return nullptr;
  }
}

int32_t LireNombreMoisCFA(const std::string& texte, int32_t courant) {
  // Spaces are dropped wherever they stand, so "1 2" reads as 12.
  std::string chiffres;
  for (char ch : texte)
    if (ch != ' ') chiffres += ch;
  // Nine characters at most keep the value within 32 bits, which makes the cast below exact.
  if (chiffres.empty() || chiffres.size() > 9) return courant;
  char* fin = nullptr;
  const long n = std::strtol(chiffres.c_str(), &fin, 10);
  // The whole text must be a number: "12a" stops at the letter and gives `courant`. A sign is
  // accepted, so "-3" comes back as -3 and the range is left to NombreMoisValideCFA.
  return fin && *fin == '\0' ? int32_t(n) : courant;
}

bool ApportSaisiEnCentiemesCFA(int64_t minutes, int32_t& centiemes) {
  if (minutes < 0 || minutes > std::numeric_limits<int64_t>::max() / 100) return false;
  // Adding half the divisor rounds to the nearest: 50 minutes give 5030 / 60 = 83 hundredths, 20
  // minutes give 2030 / 60 = 33.
  const int64_t c = (minutes * 100 + 30) / 60;
  // On a refusal `centiemes` keeps the value the caller had in it.
  if (c > std::numeric_limits<int32_t>::max()) return false;
  centiemes = int32_t(c);
  return true;
}

std::string TexteApportEnseignantSurSemaines(const TypeDomaineHebdomadaire& semaines) {
  // The cursor may stand on another teacher's record: without one of his
  // own the teacher has no weekly quota to sum.
  if (!XiQuotitesProfesseur) return {};
  TPositionXi position(XiQuotitesProfesseur);
  if (!ProfesseurCourantAvecQuotites()) return {};
  const TFixedArrayOfValeurHebdomadaire& q = QuotitesProfesseurCourantes().Quotites;
  int64_t somme = 0;
  // Weeks are numbered from 1. A week counts only when it is in the domain and its quota is above
  // zero, so a negative entry never lowers the sum.
  for (int32_t t = 1; t <= TFixedArrayOfValeurHebdomadaire::NombreSemaines; ++t)
    if (semaines.Contient(t) && q.Lire(t) > 0) somme += q.Lire(t);
  return FormaterDureeCFA(somme, false);
}

}  // namespace vt
