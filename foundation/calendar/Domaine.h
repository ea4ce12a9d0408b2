#pragma once
// The operations of week domains: the bracketed text form, read and written,
// the operations on single domains, and the per-type methods of the domain
// type (empty value, comparison, trace text, formatter write and read, its
// meta-information; the trace and formatter operations reach the per-type
// class through its traits).
//
// Text form: runs of consecutive weeks joined by "," in increasing order, a
// run of two weeks or more written first..last, the whole in brackets:
// weeks 1, 2, 3, 5, 8 and 9 give "[1..3,5,8..9]", the empty domain "[]".
// On reading, a range wraps after week 53 to week 1, so "[50..2]" is 50 to 53
// then 1 and 2.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/DomaineDates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Liste.h"
#include "foundation/values/Methodes.h"

namespace vt {

VT_TEXTE(MethodesDomaine_RS_Semaine, "semaine")
VT_TEXTE(MethodesDomaine_RS_TexteIllisible_S, "Texte de semaines illisible : %s")
VT_TEXTE(MethodesDomaine_RS_PlageHorsSemaines_DD, "La plage de semaines %d..%d sort des semaines 1 à 53")

std::string DomaineEnTexte(const TypeDomaineHebdomadaire& domaine);

namespace methodes {
struct Domaine {
  using Type = TypeDomaineHebdomadaire;
  static constexpr const char* NomClasse = "TMethodesDomaine";
  static constexpr const char* Libelle = "TypeDomaine";
  static constexpr bool ModeApplique = true;
  static void Vider(Type& v, bool) { v = DomaineVide; }
  static bool EstVide(const Type& v) { return v.EstVide(); }
  // As 64-bit numbers, bit n = week n.
  static int8_t Comparer(const Type& a, const Type& b) { return ComparerValeurs(int64_t(a.Semaines()), int64_t(b.Semaines())); }
  // The trace shows the text form.
  static std::string Texte(const Type& v) { return DomaineEnTexte(v); }
  // Through a formatter: one 64-bit integer, bit n = week n, other bits 0.
  template <class Formateur, class Format>
  static int32_t Ecrire(const Type& v, Formateur* formateur, Format) {
    return formateur->EcrireInt64(int64_t(v.Semaines()));
  }
  // One 64-bit integer whose low 7 bytes become the domain; empty when the read fails.
  template <class Formateur, class Format>
  static Type Lire(Formateur* formateur, Format) {
    int64_t v = 0;
    return formateur->LireInt64(v) < 0 ? Type{} : Type::DepuisEntier64(uint64_t(v));
  }
  static IPtr<IMetaInfo> MetaInfo();
};
}  // namespace methodes

// The per-type methods of the domain type, with the operations on single
// domains and, from TMethodesDomaineDates, those against dates and months. The class of the model is the per-type class: this adds class
// operations only.
class TMethodesDomaine : public _METHODES_Classe<methodes::Domaine>, public TMethodesDomaineDates {
 public:
  using TMethodes = _METHODES_Classe<methodes::Domaine>;

  static int32_t PremiereSemaine(const TypeDomaineHebdomadaire& d) noexcept { return PremiereSemaineDomaine(d); }
  static int32_t DerniereSemaine(const TypeDomaineHebdomadaire& d) noexcept { return DerniereSemaineDomaine(d); }
  static int32_t NombreSemaines(const TypeDomaineHebdomadaire& d) noexcept { return NombreSemainesDomaine(d); }
  // The n-th smallest week, 0 when the domain has fewer.
  static int32_t NiemeSemaine(const TypeDomaineHebdomadaire& d, int32_t n) noexcept;
  // In the domain: the week's position among its weeks (1 for the smallest);
  // otherwise its position among the weeks 1 to w outside the domain.
  static int32_t RangSemaine(int32_t semaine, const TypeDomaineHebdomadaire& d) noexcept;
  // The n smallest weeks (all when fewer).
  static TypeDomaineHebdomadaire PremieresSemaines(const TypeDomaineHebdomadaire& d, int32_t n) noexcept;
  // Removes weeks first to last; nothing when last is before first.
  static void EnleverSemaines(int32_t premiere, int32_t derniere, TypeDomaineHebdomadaire& d) noexcept;
  // The first run of consecutive weeks (0 and 0 when empty), and whether it is the whole domain.
  static void PremierePlage(const TypeDomaineHebdomadaire& d, int32_t& premiere, int32_t& derniere) noexcept;
  static void AnalyserPremierePlage(const TypeDomaineHebdomadaire& d, int32_t& premiere, bool& seule,
                                    int32_t& derniere) noexcept;
  // One run of consecutive weeks (false when empty).
  static bool EstIntervalle(const TypeDomaineHebdomadaire& d) noexcept;
  static int64_t EnEntier64(const TypeDomaineHebdomadaire& d) noexcept { return int64_t(d.EnEntier64()); }
  static TypeDomaineHebdomadaire DepuisEntier64(int64_t v) noexcept { return TypeDomaineHebdomadaire::DepuisEntier64(uint64_t(v)); }

  // Reads a bracketed text into the week numbers it lists. A text that cannot
  // be read leaves the list empty and answers false, with the reason in
  // `erreur` when given: no brackets, an item that is not a number, a range
  // left open, or a range whose start or end lies outside weeks 1 to 53 (such
  // a range would never reach its end once it wraps).
  static bool ListeSemainesDepuisTexte(std::string_view texte, TListeInteger& liste, std::string* erreur = nullptr);
  // Reads a bracketed text into a domain. Without the ISO flag the numbers 1
  // to 52 are weeks, others are ignored; with it every number is an ISO week
  // number of the calendar, taken in the start date's year, or the next year
  // when smaller than the start date's ISO week, and turned into its week of
  // the school year (kept when within 1 to 52). An unreadable text gives the
  // empty domain (and the reason in `erreur`).
  static TypeDomaineHebdomadaire DomaineDepuisTexte(std::string_view texte, bool iso, TDateTime debut,
                                                     std::string* erreur = nullptr);
  // The text form with calendar week labels.
  static std::string DomaineEnTexteCalendrier(const TypeDomaineHebdomadaire& d, bool iso, TDateTime debut);
  // "semaine" and the first week's label, with " - " and the last one's when they differ.
  static std::string LibelleSemaines(const TypeDomaineHebdomadaire& d, bool iso, TDateTime debut);
};

}  // namespace vt
