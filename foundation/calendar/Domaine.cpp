/*
 * Writes week domains as bracketed text, reads such text back, and answers questions on ranks and
 * runs of weeks. Most set operations work directly on a 64-bit number whose bit n stands for week
 * n. Both written forms share TexteDomaine and differ only in the label given to a week. Reading
 * goes the other way in two stages: ListeSemainesDepuisTexte turns the text into numbers, then
 * DomaineDepuisTexte places them in the domain, passing ISO numbers through their Monday to find
 * the school week.
 */
#include "foundation/calendar/Domaine.h"

#include <bit>
#include <charconv>

#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/PremieresSemaines.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// The bracketed runs, each week written by `libelle`.
template <class Libelle>
std::string TexteDomaine(const TypeDomaineHebdomadaire& d, Libelle libelle) {
  std::string r = "[";
  int32_t semaine = 1;
  while (semaine <= DerniereSemaineAnnee) {
    if (!d.Contient(semaine)) {
      ++semaine;
      continue;
    }
    // fin is pushed to the last week of the run. When the run reaches the year's last week, the
    // walk stops only because Contient answers false for the week after it.
    int32_t fin = semaine;
    while (d.Contient(fin + 1)) ++fin;
    // More than the opening bracket means that a run is already written.
    if (r.size() > 1) r += ',';
    r += libelle(semaine);
    if (fin > semaine) r += ".." + libelle(fin);
    semaine = fin + 1;
  }
  return r + "]";
}

// The result is a view into the caller's text, so it lives no longer than that text. Blanks alone
// give an empty view.
std::string_view Rogner(std::string_view t) {
  size_t d = t.find_first_not_of(" \t\r\n");
  if (d == std::string_view::npos) return {};
  size_t f = t.find_last_not_of(" \t\r\n");
  return t.substr(d, f - d + 1);
}

// A decimal integer with an optional sign, the whole item.
bool LireEntier(std::string_view item, int32_t& valeur) {
  // from_chars accepts a minus sign but not a plus, so the plus is removed first.
  if (!item.empty() && item[0] == '+') item.remove_prefix(1);
  if (item.empty()) return false;
  auto [fin, ec] = std::from_chars(item.data(), item.data() + item.size(), valeur);
  // Requiring the whole item to be consumed refuses "12a", which from_chars would otherwise read
  // as 12.
  return ec == std::errc() && fin == item.data() + item.size();
}

// The weeks at the start of the domain's first run.
uint64_t PremiereSuite(uint64_t semaines) noexcept {
  if (!semaines) return 0;
  uint64_t basse = semaines & (~semaines + 1);  // lowest week
  // Adding the lowest bit carries through the run; the bits that changed are the run plus one.
  uint64_t apres = semaines + basse;
  // For weeks 2, 3 and 5 the number is 44 and its lowest bit 4. The sum is 48, the changed bits
  // are 28, and the mask with 44 leaves 12, which is weeks 2 and 3.
  return (apres ^ semaines) & semaines;
}

}  // namespace

std::string DomaineEnTexte(const TypeDomaineHebdomadaire& domaine) {
  return TexteDomaine(domaine, [](int32_t s) { return std::to_string(s); });
}

IPtr<IMetaInfo> methodes::Domaine::MetaInfo() {
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"), "TypeDomaine", {});
}

int32_t TMethodesDomaine::NiemeSemaine(const TypeDomaineHebdomadaire& d, int32_t n) noexcept {
  if (n < 1) return 0;
  uint64_t s = d.Semaines();
  for (int32_t i = 1; i < n && s; ++i) s &= s - 1;  // drops the lowest week
  // 0 can stand for "no such week" because weeks start at 1. With weeks 2, 3 and 5, n = 3 drops 2
  // and 3 and answers 5.
  return s ? std::countr_zero(s) : 0;
}

int32_t TMethodesDomaine::RangSemaine(int32_t semaine, const TypeDomaineHebdomadaire& d) noexcept {
  if (semaine < 1) return 0;
  int32_t haut = semaine > DerniereSemaineAnnee ? DerniereSemaineAnnee : semaine;
  // Keeps the bits of weeks 1 to haut. The test on 63 avoids a shift by 64, which is undefined.
  uint64_t jusqua = (haut >= 63 ? ~0ull : ((1ull << (haut + 1)) - 1)) & TypeDomaineHebdomadaire::MasqueSemaines;
  if (d.Contient(semaine)) return std::popcount(d.Semaines() & jusqua);
  // Weeks past the end of the year count as outside the domain, one each. With weeks 2, 3 and 5,
  // week 4 has rank 2, after week 1.
  return std::popcount(~d.Semaines() & jusqua) + (semaine - haut);
}

TypeDomaineHebdomadaire TMethodesDomaine::PremieresSemaines(const TypeDomaineHebdomadaire& d, int32_t n) noexcept {
  return TypeDomaineHebdomadaire::DepuisEntier64(PremiersBitsSemaines(d.Semaines(), n));
}

void TMethodesDomaine::EnleverSemaines(int32_t premiere, int32_t derniere, TypeDomaineHebdomadaire& d) noexcept {
  // Both limits are clamped, so very large or negative bounds cost no extra turns.
  for (int32_t s = std::max(premiere, 1); s <= derniere && s <= DerniereSemaineAnnee; ++s) d.Exclure(s);
}

void TMethodesDomaine::PremierePlage(const TypeDomaineHebdomadaire& d, int32_t& premiere, int32_t& derniere) noexcept {
  bool seule;
  AnalyserPremierePlage(d, premiere, seule, derniere);
}

void TMethodesDomaine::AnalyserPremierePlage(const TypeDomaineHebdomadaire& d, int32_t& premiere, bool& seule,
                                             int32_t& derniere) noexcept {
  uint64_t s = d.Semaines();
  uint64_t suite = PremiereSuite(s);
  // The empty case needs its own answer, as countr_zero gives 64 for 0.
  premiere = suite ? std::countr_zero(suite) : 0;
  derniere = suite ? 63 - std::countl_zero(suite) : 0;
  // An empty domain also gives true here, since both sides are 0. EstIntervalle answers false for
  // it.
  seule = suite == s;
}

bool TMethodesDomaine::EstIntervalle(const TypeDomaineHebdomadaire& d) noexcept {
  uint64_t s = d.Semaines();
  return s && PremiereSuite(s) == s;
}

bool TMethodesDomaine::ListeSemainesDepuisTexte(std::string_view texte, TListeInteger& liste, std::string* erreur) {
  liste.Clear();
  // Every refusal goes through here, so numbers already added are dropped and a failed read never
  // leaves a partial list.
  auto refuser = [&](const std::string& message) {
    liste.Clear();
    if (erreur) *erreur = message;
    return false;
  };
  auto illisible = [&] { return refuser(Format(MethodesDomaine_RS_TexteIllisible_S.Texte(), {texte})); };

  std::string_view t = Rogner(texte);
  size_t fermante = t.find(']');
  // The first closing bracket must be the last character, which refuses a missing bracket and text
  // after it alike. The empty test comes first because it protects t[0] and the subtraction.
  if (t.empty() || t[0] != '[' || fermante != t.size() - 1) return illisible();
  std::string_view reste = t.substr(1, t.size() - 2);
  // "[]" is a valid text, the empty domain, and not a failure.
  if (Rogner(reste).empty()) return true;

  // Set while a range has its start but not yet its end; debut has a meaning only then.
  bool debutEnAttente = false;
  int32_t debut = 0;
  // Appends debut .. fin, wrapping after week 53 to week 1. Both ends lie in
  // 1 to 53, so the walk always reaches its end.
  auto ajouterPlage = [&](int32_t fin) {
    if (debut < 1 || debut > 53 || fin < 1 || fin > 53) return false;
    // The end is added after the loop, so "5..5" gives 5 once and "50..2" gives 50, 51, 52, 53, 1,
    // 2.
    for (int32_t s = debut; s != fin; s = s == 53 ? 1 : s + 1) liste.Add(s);
    liste.Add(fin);
    debutEnAttente = false;
    return true;
  };
  while (!reste.empty()) {
    size_t point = reste.find('.');
    size_t virgule = reste.find(',');
    int32_t valeur;
    // npos is the largest size_t, so a missing comma never counts as coming before a point, and
    // the last item runs to the end of the text.
    if (point == std::string_view::npos || virgule < point) {
      std::string_view item = Rogner(reste.substr(0, virgule));
      reste = virgule == std::string_view::npos ? std::string_view() : reste.substr(virgule + 1);
      if (!LireEntier(item, valeur)) return illisible();
      // A number on its own enters the list without a range check; only the ends of ranges are
      // held to 1 to 53.
      if (!debutEnAttente) liste.Add(valeur);
      else if (!ajouterPlage(valeur))
        return refuser(Format(MethodesDomaine_RS_PlageHorsSemaines_DD.Texte(), {debut, valeur}));
    } else {
      std::string_view item = Rogner(reste.substr(0, point));
      reste = reste.substr(point + 1);
      // In "1..3", the 1 is read up to the first point, the second point yields an empty item, and
      // the 3 then closes the range.
      if (item.empty()) continue;  // the second point of ".."
      if (!LireEntier(item, valeur)) return illisible();
      if (!debutEnAttente) {
        debut = valeur;
        debutEnAttente = true;
      } else if (!ajouterPlage(valeur)) {
        return refuser(Format(MethodesDomaine_RS_PlageHorsSemaines_DD.Texte(), {debut, valeur}));
      }
    }
  }
  if (debutEnAttente) return illisible();  // "5.." never names its end
  return true;
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineDepuisTexte(std::string_view texte, bool iso, TDateTime debut,
                                                             std::string* erreur) {
  TypeDomaineHebdomadaire d;
  TListeInteger liste;
  if (!ListeSemainesDepuisTexte(texte, liste, erreur)) return d;
  int32_t anneeDebut = 0, mois, jour;
  DecoderDate(debut, anneeDebut, mois, jour);
  int32_t semaineDebut = iso ? SemaineIso(debut) : 0;
  for (int32_t i = 0; i < liste.Count(); ++i) {
    int32_t n = liste.GetItem(i);
    if (!iso) {
      d.Inclure(n);
      continue;
    }
    TDateTime lundi;
    // With a start in ISO week 36, 40 is taken in the start year and 2 in the next. A week 53 that
    // the year lacks is skipped, so "50..2" still works in a 52-week year.
    if (!LundiDeSemaineIso(n < semaineDebut ? anneeDebut + 1 : anneeDebut, n, lundi)) continue;
    d.Inclure(TMethodesCalendrier::NumeroSemaine(false, debut, lundi));
  }
  return d;
}

std::string TMethodesDomaine::DomaineEnTexteCalendrier(const TypeDomaineHebdomadaire& d, bool iso, TDateTime debut) {
  // Runs are found on school weeks and only then labelled, so ISO numbers may fall within a run:
  // with a start in ISO week 36 of a 52-week year, weeks 15 to 19 read "[50..2]".
  return TexteDomaine(d, [&](int32_t s) { return TMethodesCalendrier::LibelleSemaine(s, iso, debut); });
}

std::string TMethodesDomaine::LibelleSemaines(const TypeDomaineHebdomadaire& d, bool iso, TDateTime debut) {
  int32_t premiere = PremiereSemaineDomaine(d), derniere = DerniereSemaineDomaine(d);
  std::string r = MethodesDomaine_RS_Semaine.Texte() + " " + TMethodesCalendrier::LibelleSemaine(premiere, iso, debut);
  // Only the two extremes appear, so gaps do not show: without the ISO flag, weeks 2, 3 and 5 read
  // "semaine 2 - 5".
  if (derniere != premiere) r += " - " + TMethodesCalendrier::LibelleSemaine(derniere, iso, debut);
  return r;
}

}  // namespace vt
