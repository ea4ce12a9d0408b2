#include "foundation/values/Methodes.h"

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "foundation/text/Format.h"

namespace vt {

int8_t TCustomComparable::Comparer(TObject* a, TObject* b, int32_t mode) {
  // Tested without taking a reference: a query could free an object that
  // nothing references yet.
  if (auto* ca = dynamic_cast<IComparable*>(a)) return ca->Comparer(b, mode);
  if (auto* cb = dynamic_cast<IComparable*>(b)) return int8_t(-cb->Comparer(a, mode));
  return AppliquerMode(ComparerValeurs(uintptr_t(a), uintptr_t(b)), mode);
}

namespace methodes {

int8_t WideString::Comparer(const std::u16string& a, const std::u16string& b) {
  return ComparerTexteSansCasse(Utf16VersUtf8(a), Utf16VersUtf8(b));
}

std::string ReelEnTexte(double v) { return Format("%g", {v}); }

std::string DateHeureEnTexte(double v) {
  // Days since 30/12/1899, the fraction being the time of day. Beyond the
  // years the calendar writes, the number itself.
  if (!std::isfinite(v) || std::fabs(v) > 2958466.0) return ReelEnTexte(v);
  double jours = std::trunc(v);
  int64_t secondes = std::llround(std::fabs(v - jours) * 86400.0);
  if (secondes >= 86400) secondes = 86399;
  using namespace std::chrono;
  year_month_day date{sys_days{days{int64_t(jours) - 25569}}};
  std::string texte = Format("%.2d/%.2d/%.4d", {unsigned(date.day()), unsigned(date.month()), int(date.year())});
  if (secondes != 0)
    texte += Format(" %.2d:%.2d:%.2d", {secondes / 3600, secondes / 60 % 60, secondes % 60});
  return texte;
}

std::string AdresseEnTexte(const void* adresse) {
  char tampon[24];
  std::snprintf(tampon, sizeof tampon, "$%08" PRIXPTR, reinterpret_cast<uintptr_t>(adresse));
  return tampon;
}

namespace {
// The block of an object or interface value: its address, then its own trace
// when it has one.
std::string TexteReference(const void* adresse, const char* libelle, ITracable* tracable, const char* nonTracable,
                           uint8_t detail, TCustomTraceur& t) {
  std::string texte = t.OuvrirBloc("Donnee", libelle);
  texte += t.Propriete("Valeur", AdresseEnTexte(adresse));
  if (!adresse) texte += t.Ligne("NIL");
  else if (tracable) texte += tracable->Tracer(detail, &t);
  else texte += t.Ligne(nonTracable);
  return texte + t.FermerBloc("Donnee");
}
}  // namespace

std::string Object::EnTexte(TObject* v, uint8_t detail, TCustomTraceur& t) {
  // No query: it could free an object that nothing references yet.
  return TexteReference(v, "TOBJECT", dynamic_cast<ITracable*>(v), "Objet non traçable", detail, t);
}

std::string Interface::EnTexte(const IPtr<IInterface>& v, uint8_t detail, TCustomTraceur& t) {
  IPtr<ITracable> tracable = v.Query<ITracable>();
  return TexteReference(v.get(), "IINTERFACE", tracable.get(), "Interface non traçable", detail, t);
}

}  // namespace methodes
}  // namespace vt
