/*
 * Delays the freeing of shared forms, supplies the defaults of the archive lists and keeps the
 * record store of the protocol trace. A form's reference goes from the list of created ones to the
 * list of pending ones, where the next creation or an explicit flush frees it unless it is taken
 * back first. The store hangs on a single static pointer, filled and released by a static object.
 */
#include "database/services/ServicesNoyau.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "database/xi/Xi.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// ---- Deferred release of shared forms ---------------------------------------------------

namespace {
// Both lists hold the address of the caller's variable, not of the form, so that variable must
// outlive its entry.
VT_INSTANCE_STATIQUE(Creees, std::vector<TObject**>)
VT_INSTANCE_STATIQUE(EnAttente, std::vector<TObject**>)

bool Retirer(std::vector<TObject**>& liste, TObject** reference) {
  auto i = std::find(liste.begin(), liste.end(), reference);
  if (i == liste.end()) return false;
  liste.erase(i);
  return true;
}
}  // namespace

void CreerFicheDifferee(TClass classe, TObject*& fiche) {
  // Must come first: if this same reference is still pending, its old form is freed before the
  // variable is overwritten.
  LibererFichesEnAttente();
  fiche = classe ? classe->Instancier() : nullptr;
  Creees().push_back(&fiche);
}

bool LibererFicheDifferee(TObject*& fiche) {
  if (!Retirer(Creees(), &fiche)) return false;
  auto& attente = EnAttente();
  if (fiche && std::find(attente.begin(), attente.end(), &fiche) == attente.end()) attente.push_back(&fiche);
  return true;
}

bool AnnulerLiberationFiche(TObject*& fiche) { return Retirer(EnAttente(), &fiche); }

void LibererFichesEnAttente() {
  std::vector<TObject**> attente;
  // The pending list is emptied before the first form is freed, so a destructor that calls back
  // into these functions cannot disturb the loop.
  attente.swap(EnAttente());
  for (auto i = attente.rbegin(); i != attente.rend(); ++i) FreeAndNil(**i);
}

// ---- Archive list settings ---------------------------------------------------------------

void InitialiserTrisArchives(TypeTriArchive (&tris)[4]) {
  static const char* const colonnes[4][2] = {{"ColArcCourrierDestinataire", "ColArcCourrierDate"},
                                             {"ColArcCourrierClasse", "ColArcCourrierDestinataire"},
                                             {"ColArcSMSDate", "ColArcSMSClasse"},
                                             {"ColArcSMSDate", "ColArcSMSClasse"}};
  for (int i = 0; i < 4; ++i) {
    tris[i].Colonne1.Definir(colonnes[i][0]);
    tris[i].Colonne2.Definir(colonnes[i][1]);
  }
}

double MaintenantLocal() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // Every change of a course is stamped, thousands in a second while the
  // solver places: the local time is worked out once per second.
  static thread_local std::time_t derniereSeconde = -1;
  static thread_local double derniereDate = 0;
  if (t == derniereSeconde) return derniereDate;
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0. The time becomes a fraction of a day: 18:00:00
  // gives 64800 / 86400 = 0.75.
  derniereDate = EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                 (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
  derniereSeconde = t;
  return derniereDate;
}

void InitialiserPeriodesArchives(TypePeriodeArchive (&periodes)[4]) {
  // Read once, so that all the periods share exactly the same instant.
  const double maintenant = MaintenantLocal();
  for (TypePeriodeArchive& p : periodes) p = {maintenant, maintenant};
}

void InitialiserValeursArchives(int32_t (&valeurs)[4]) { std::fill(std::begin(valeurs), std::end(valeurs), 0); }

// ---- Protocol store -----------------------------------------------------------------------

void*& XiProtocole() {
  // Returned by reference so that callers can set the pointer itself; being local to the function,
  // it is ready even during static initialisation.
  static void* xi = nullptr;
  return xi;
}

void InitialiserProtocole() {
  FinaliserProtocole();
  void*& xi = XiProtocole();
  XiCreer(xi, 0, TailleArticleProtocole, 1);
  XiDeclarerIndex(xi, 1, 1, false);
  XiDeclarerChampIndex(xi, 1, 1, xi, 8, ComparerTableauxDouble);
}

void FinaliserProtocole() {
  if (XiProtocole()) XiDetruire(XiProtocole());
}

namespace {
// The store lives from the start of the program to its end.
struct Protocole {
  Protocole() { InitialiserProtocole(); }
  ~Protocole() { FinaliserProtocole(); }
} protocole;
}  // namespace

}  // namespace vt
