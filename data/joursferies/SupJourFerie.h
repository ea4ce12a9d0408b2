#pragma once
// Public holidays ("JOURFERIE", ".JRF"): closed intervals of whole days, a
// first and a last day both included. Two holidays never start on the same
// day. Besides the table, the date tests the rest of the program asks (is
// this day, this week, this weekday of these weeks a holiday) and the
// planning of the holiday service's merges and cuts, which names what to
// delete and what to rewrite before the service touches the table.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "foundation/calendar/Dates.h"

namespace vt {

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI(TypeJourFerie,
  double DateDebut;
  double DateFin;  // included
)
// Files before 6.0.99: the two dates, no IDENT.
struct TypeJourFerieAvant7_0_0 {
  double DateDebut;
  double DateFin;
};
#pragma pack(pop)
static_assert(sizeof(TypeJourFerieStocke) == 20 && sizeof(TypeJourFerieXi) == 24 &&
              offsetof(TypeJourFerieXi, DateDebut) == 8 && offsetof(TypeJourFerieXi, DateFin) == 16);
static_assert(sizeof(TypeJourFerieAvant7_0_0) == 16);

inline constexpr int32_t IndexJourFerieDebut = 3;
inline constexpr int32_t IndexJourFerieFin = 4;

VT_POIGNEE_TABLE(XiJourFerie, TypeJourFerieXi, JourFerieCourant)

class TNetJourFerie : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetJourFerie, TypeJourFerieStocke, TypeJourFerieXi, 4)
  VT_TABLE_XI_LECTEURS

  void ApresModification(uint8_t genre, uint32_t numero) override;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetJourFerieAvant7_0_0, TNetJourFerie, sizeof(TypeJourFerieAvant7_0_0))

// Every change of a holiday changes what every resource's grid shows: the
// resource screens install here what marks them all for a refresh.
void InstallerRafraichissementJoursFeries(std::function<void()> rafraichir);

void EnregistrerTableJoursFeries();

// One planned change: the holiday to rewrite (0: one to create) and its new days.
struct TypeModifJour {
  uint32_t Numero = 0;
  TypeJourFerieXi JourFerie{};
};
using TypeListeModifsJours = std::vector<TypeModifJour>;
void AjouterModificationJourFerie(TypeListeModifsJours& liste, uint32_t numero, const TypeJourFerieXi& jourFerie,
                                  TDateTime debut, TDateTime fin);

void InitialiserJourFerie(TypeJourFerieXi& jourFerie);
VT_ROUTINES_POSITION(JourFerie)
// Every holiday in creation order, current when the routine is called; true stops.
bool ParcourirJoursFeries(const std::function<bool()>& routine);

bool EstJourFerie(TDateTime date);
// All seven days of week n (from the base's first date) are holidays.
bool SemaineFeriee(int32_t semaine);
void SemainesFerieesDuDomaine(const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat);
// Week n has working days and every one of them is a holiday: nothing is
// taught that week.
bool SemaineSansCours(int32_t semaine);
// The weeks of the domain in which something is taught: the domain less its
// weeks without lessons, or the whole domain when it has no other week.
TypeDomaineHebdomadaire SemainesDeCours(const TypeDomaineHebdomadaire& domaine);
// For some week of the domain, the first date + jour + 7 (n - 1) is a holiday.
bool JourFerieDansDomaine(uint16_t jour, const TypeDomaineHebdomadaire& domaine);
// The weeks of the domain whose weekday jour (1 Monday .. 7) is a holiday,
// weeks counted from the week of the reference date.
void DomaineJoursFeries(int32_t jour, const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat,
                        TDateTime reference);
// Weeks of the domain whose weekday jour is a holiday; 0 when jour is not in the set.
int32_t NombreSemainesFerieesDuJour(int32_t jour, const TypeDomaineHebdomadaire& domaine, TypeEnsembleJours jours,
                                    TDateTime reference);
// The same count, and those weeks leave the domain.
int32_t RetirerSemainesFerieesDuJour(int32_t jour, TypeDomaineHebdomadaire& domaine, TypeEnsembleJours jours,
                                     TDateTime reference);
// Working holidays falling in the domain's weeks, at most weeks x working days.
int32_t NombreJoursOuvresFeries(const TypeDomaineHebdomadaire& domaine, TDateTime premiereDate, TDateTime derniereDate);

// Planning of the holiday service. Numbers to delete come in the order of
// the last days.
// Adding [debut, fin]: the holidays it meets or touches, and the merged one.
void JoursFeriesAFusionner(TCardinalDynArray& numeros, TypeJourFerieXi& jourFerie, TDateTime debut, TDateTime fin);
// Removing the days [debut, fin].
void JoursFeriesARetirerDePeriode(TCardinalDynArray& numeros, TypeListeModifsJours& modifs, TDateTime debut,
                                  TDateTime fin);
// Keeping only what lies in [debut, fin] (a holiday running past fin ends on fin).
void JoursFeriesHorsDates(TCardinalDynArray& numeros, TypeListeModifsJours& modifs, TDateTime debut, TDateTime fin);

}  // namespace vt
