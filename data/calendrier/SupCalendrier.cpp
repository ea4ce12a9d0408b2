/*
 * Keeps the table of calendars: reads current and older records, exports rows to SQL and answers
 * questions by label, period or number. Older records are converted to the current layout, and
 * after a read the empty-label calendar is created if it is missing. The routines share one
 * current-record buffer, so a search or a read by number changes what the current-record routines
 * see. Those that only borrow the buffer hold a TPositionXi while they work.
 */
#include "data/calendrier/SupCalendrier.h"

#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/commun/UsageArticle.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiCalendrier = nullptr;

namespace {
TNetXi* TableCalendriers() { return TableDeBase(BaseCourante(), "CALENDRIER"); }
// The column of period i: the name and the digit.
std::string Colonne(const char* nom, int32_t periode) { return nom + std::to_string(periode); }
}  // namespace

// ---- The table --------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetCalendrier, {{5, 0, 99}, &ClasseLecteur<TNetCalendrierAvant6_0_0>},
                                          {{6, 0, 99}, &ClasseLecteur<TNetCalendrierAvant7_0_0>})

void TNetCalendrier::DeclarerIndex() {
  DeclarerIndexChamps(Xi(), IndexCalendrierLibelle, true, {ChampTexte(CalendrierCourant().Libelle)});
}

void TNetCalendrier::ApresLecture() { CreerCalendrierParDefautSiAbsent(); }

// After a deletion the user's chosen calendar may no longer exist, so the choice falls back to 0.
// The selector is refreshed last, for every kind of change, so that it shows the corrected choice.
void TNetCalendrier::ApresModificationExterne(uint8_t genre, uint32_t) {
  // The table event of the inherited operation is not published: the
  // calendar selector is refreshed directly.
  const TypePortsTables& ports = PortsTables();
  // The ports are optional callbacks, hence the test before each call.
  if (genre == MA_Suppression && ports.CalendrierUtilisateur) {
    TPositionXi position(Xi());
    const uint32_t choisi = ports.CalendrierUtilisateur();
    // Tests whether the choice still exists instead of comparing it with the number deleted. A
    // choice of 0 is left alone.
    if (choisi != 0 && !ArticleExiste(choisi) && ports.DefinirCalendrierUtilisateur)
      ports.DefinirCalendrierUtilisateur(0);
  }
  if (ports.RafraichirSelecteurCalendriers) ports.RafraichirSelecteurCalendriers();
}

// Only the label decides: a calendar with an empty label is the default one whatever its periods
// hold.
bool TNetCalendrier::EstArticleParDefaut(const void* xi) {
  return ChaineVide(static_cast<const TypeCalendrierXi*>(xi)->Libelle);
}

bool TNetCalendrier::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_CALENDRIER");
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, false, "LIBELLE", 30);
  // Columns come in pairs numbered from 0: LIBPERIODES0, CALENDRIER0, up to LIBPERIODES4,
  // CALENDRIER4. The row writer below must build the same names.
  for (int32_t i = 0; i < NombreMaxPeriodes; ++i) {
    AjouterColonne<TStructureChampChaine>(s, false, Colonne("LIBPERIODES", i), 12);
    AjouterColonne<TStructureChampDomaine>(s, false, Colonne("CALENDRIER", i));
  }
  return FermerTableSQL(s, "IX_VLT_CALENDRIER", {libelle});
}

VT_LIGNE_SQL(TNetCalendrier, TypeCalendrierStocke, c) {
  ValeurTexte(ligne, "LIBELLE", c.Libelle);
  for (int32_t i = 0; i < NombreMaxPeriodes; ++i) {
    ValeurTexte(ligne, Colonne("LIBPERIODES", i), c.LibellesPeriodes[i]);
    ValeurDomaine(ligne, Colonne("CALENDRIER", i), c.Periodes[i]);
  }
}

namespace {

// Both older layouts keep the label and the periods the same way; only the
// sizes of their records differ.
template <class Ancien>
void LireCalendrierAncien(const Ancien& ancien, TypeCalendrierXi& c, uint32_t ident) {
  // The older layouts store no IDENT, so the caller supplies a new one.
  c.Ident = ident;
  CopierChaine(c.Libelle, ancien.Libelle);
  for (int32_t i = 0; i < NombreMaxPeriodes; ++i) {
    // The 7-byte domain becomes the 64-bit week set that the current record holds.
    c.Periodes[i] = SemainesDeDomaine(ancien.Periodes[i]);
    CopierChaine(c.LibellesPeriodes[i], ancien.LibellesPeriodes[i]);
  }
}

}  // namespace

IPtr<IResultat> TNetCalendrierAvant6_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The cast must match the record size declared for this reader: 111 bytes here, against 131 for
  // the next layout, the 20 extra bytes being the longer label.
  LireCalendrierAncien(*static_cast<const TypeCalendrierAvant6_0_0*>(stocke), *static_cast<TypeCalendrierXi*>(xi),
                       NouvelIdent());
  return nullptr;
}

IPtr<IResultat> TNetCalendrierAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  LireCalendrierAncien(*static_cast<const TypeCalendrierAvant7_0_0*>(stocke), *static_cast<TypeCalendrierXi*>(xi),
                       NouvelIdent());
  return nullptr;
}

// ---- Reading ----------------------------------------------------------------------

bool TCalendrier::Lire(uint32_t numero, TypeCalendrierXi& calendrier) {
  return LireEnregistrement(XiCalendrier, numero, &calendrier, sizeof calendrier);
}

bool TCalendrier::LireRang(int32_t index, uint32_t rang, TypeCalendrierXi& calendrier, uint32_t& numero) {
  return LireEnregistrementRang(XiCalendrier, index, rang, &calendrier, sizeof calendrier, numero);
}

// ---- Routines ---------------------------------------------------------------------

VT_DEFINIR_ROUTINES_POSITION(Calendrier, XiCalendrier)

uint32_t NumeroCalendrierParDefaut() {
  // The zeroed key has an empty label, so the search yields the first calendar not below it. If
  // the table holds only "Semestre", that one is found, its label differs from the key and the
  // answer is 0.
  TypeCalendrierXi cle{}, trouve{};
  const uint32_t numero = PremierNonInferieur(XiCalendrier, IndexCalendrierLibelle, &cle, &trouve);
  return numero != 0 && EgalSansCasse(trouve.Libelle, cle.Libelle) ? numero : 0;
}

void InitialiserCalendrierParDefaut(TypeCalendrierXi& c) {
  c = TypeCalendrierXi{};
  // Period 0 spans weeks 1 to 52 and periods 1 to 4 cut the same span into four runs of 13 weeks.
  // The period names stay empty.
  c.Periodes[0] = SemainesDePlage(1, 52);
  c.Periodes[1] = SemainesDePlage(1, 13);
  c.Periodes[2] = SemainesDePlage(14, 26);
  c.Periodes[3] = SemainesDePlage(27, 39);
  c.Periodes[4] = SemainesDePlage(40, 52);
}

void CreerCalendrierParDefautSiAbsent() {
  // Does nothing when a default calendar is present, so it can run after every read without adding
  // a second one.
  if (!XiCalendrier || NumeroCalendrierParDefaut() != 0) return;
  TypeCalendrierXi calendrier;
  InitialiserCalendrierParDefaut(calendrier);
  // As the creation wrapper does, the table is left on the new calendar.
  if (uint32_t numero = CreerArticleInterne(TableCalendriers(), &calendrier)) XiLire(XiCalendrier, numero);
}

// On success the table stays on the calendar found, which callers then read through
// CalendrierCourant(). On failure it goes back to the record it was on.
bool ChercherCalendrierParLibelle(const std::string& libelle) {
  if (!XiCalendrier) return false;
  const uint32_t courant = XiArticleCourant(XiCalendrier);
  // The current-record buffer doubles as the search key, so its label is overwritten here; the
  // number of the current record has to be taken before.
  CalendrierCourant().Libelle.Definir(libelle);
  if (ChercherExact(XiCalendrier, IndexCalendrierLibelle)) return true;
  // Rereading the former record also replaces the label written as a key.
  XiLire(XiCalendrier, courant);
  return false;
}

bool DomainePeriodeCalendrier(const std::string& libellePeriode, const std::string& libelleCalendrier,
                              uint64_t& semaines) {
  // Cleared first, so every failure leaves an empty week set.
  semaines = 0;
  if (!XiCalendrier) return false;
  // Needed because a successful search moves the table to another calendar.
  TPositionXi position(XiCalendrier);
  if (!ChercherCalendrierParLibelle(libelleCalendrier)) return false;
  const std::string cherche = Rogner(libellePeriode);
  // Names are compared trimmed and without case, and the first match wins. In a new default
  // calendar the five names are empty, so an empty name gives period 0, weeks 1 to 52.
  for (int32_t i = 0; i < NombreMaxPeriodes; ++i)
    if (ComparerChainesSansCasse(Rogner(CalendrierCourant().LibellesPeriodes[i].Texte()), cherche) == 0) {
      semaines = CalendrierCourant().Periodes[i];
      return true;
    }
  return false;
}

// A calendar counts as used when a resource refers to it.
bool CalendrierCourantUtilise() {
  return ArticleCourantReference(XiCalendrier, "CALENDRIER", {"RESSOURCE"});
}

bool CalendrierUtilise(uint32_t numero) { return ArticleUtilise(XiCalendrier, numero, CalendrierCourantUtilise); }

bool ParcourirCalendriers(const TypeRoutineParcours& routine, void* pointeur) {
  return ParcourirTable(XiCalendrier, 0, routine, pointeur);
}

int32_t NombreCalendriers() {
  int32_t nombre = 0;
  // Returning false lets the walk go on to the next calendar.
  ParcourirCalendriers(
      [&nombre](void*) {
        ++nombre;
        return false;
      },
      nullptr);
  return nombre;
}

// With toutes the answer is the fixed 5, even without a table; otherwise only periods holding at
// least one week count.
int32_t NombrePeriodesCalendrierCourant(bool toutes) {
  if (toutes) return NombreMaxPeriodes;
  if (!XiCalendrier) return 0;
  int32_t nombre = 0;
  for (int32_t i = 0; i < NombreMaxPeriodes; ++i)
    if (!SemainesVides(CalendrierCourant().Periodes[i])) ++nombre;
  return nombre;
}

int32_t NombrePeriodesCalendrier(uint32_t numero, bool toutes) {
  if (toutes) return NombreMaxPeriodes;
  if (!XiCalendrier) return 0;
  // The count works on the current record, so the table is moved to numero for the time of the
  // call.
  TPositionXi position(XiCalendrier);
  XiLire(XiCalendrier, numero);
  return NombrePeriodesCalendrierCourant(false);
}

}  // namespace vt

namespace vt {

bool NomPeriodeDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, std::string& texte) {
  // An empty domain is refused first; it would otherwise equal any period left without weeks. On
  // each false return texte keeps its former value.
  if (domaine.EstVide() || !XiCalendrier) return false;
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return false;
  // The calendar number is read from r.groupe, so the kind is checked before that field is used.
  if (r.genre != TypeGenreRessource::Classe && r.genre != TypeGenreRessource::TD &&
      r.genre != TypeGenreRessource::Option)
    return false;
  TPositionXi position(XiCalendrier);
  if (!XiLire(XiCalendrier, r.groupe.calendrier)) return false;
  // The week sets must be equal, not merely overlap: weeks 1 to 12 do not match a period of weeks
  // 1 to 13. If two periods hold the same weeks, the lower one gives the name.
  for (size_t i = 0; i < 5; ++i)
    if (TypeDomaineHebdomadaire::DepuisEntier64(CalendrierCourant().Periodes[i]).Semaines() == domaine.Semaines()) {
      texte = Rogner(CalendrierCourant().LibellesPeriodes[i].Texte());
      return true;
    }
  return false;
}

}  // namespace vt
