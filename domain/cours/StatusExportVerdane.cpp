/*
 * Works out whether a course can be exported, names the pictures that show it and counts the
 * courses by outcome. The functions that read the tables choose the weeks through
 * SemainesDiagnostic and reduce the course's relations to counts per week. DiagnosticExportVerdane
 * turns those counts into flags without touching a table. The picture functions and the counting
 * take only these flags and the status, so a change to a flag or a mask reaches both.
 */
#include "domain/cours/StatusExportVerdane.h"

#include <algorithm>
#include <bit>

#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "data/relations/RelationsCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"

namespace vt {

namespace {

// Equals the blocking mask, the warning mask and DEV_NonPlaceNotation together: 0x016D | 0x0282 |
// 0x0010 = 0x03FF.
constexpr uint16_t MASQUE_REMARQUES = 0x03FF;
// The subtraction sets bits 0 to 52 and the last mask drops bit 0, so that a bit's rank is its
// week number.
constexpr uint64_t SEMAINES_1_A_52 = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

uint64_t SemainesDiagnostic(const TypeCoursXi& c) {
  const TypeDomaineHebdomadaire domaine = EstPlace(c.etat) ? c.domaineCours.semaines : c.domainePotentiel.semaines;
  return domaine.Semaines() & SEMAINES_1_A_52;
}

// DEV_NonPlaceNotation is in neither mask, so it is added here to be shown without blocking the
// export.
bool RougeOuInformatif(uint16_t d) {
  return (d & (MasqueBloquantVerdane | MasqueAvertissementVerdane | DEV_NonPlaceNotation)) != 0;
}

}  // namespace

uint16_t DiagnosticExportVerdane(bool pere, uint8_t etat, TypeStatusExportationVerdane status,
                                 const std::vector<TypeSemaineDiagnosticVerdane>& semaines) {
  const bool notation = status == TypeStatusExportationVerdane::SVD_ExporterNotation;
  uint16_t d = 0;
  // A father gets no resource check: its flags are always DEV_Pere and DEV_SansRemarque, 0x5000.
  if (pere) {
    d = DEV_Pere;
  } else if (etat == uint8_t(TypeEtatCours::EnEchec) || etat == uint8_t(TypeEtatCours::APoser) ||
             etat == uint8_t(TypeEtatCours::NonPlacable)) {
    // A course that is not placed gets this single remark; its teachers and classes are not
    // examined.
    d = notation ? DEV_NonPlaceNotation : DEV_NonPlace;
  } else {
    // A course without weeks has maxima (and minima) of 0.
    uint32_t maxEleves = 0, minEleves = 0, maxProfesseurs = 0, minProfesseurs = 0;
    if (!semaines.empty()) {
      // The minima start at the largest value so that the first week sets them; with no week they
      // must stay 0, hence the test above.
      minEleves = minProfesseurs = UINT32_MAX;
      for (const auto& s : semaines) {
        maxEleves = std::max(maxEleves, s.eleves);
        minEleves = std::min(minEleves, s.eleves);
        maxProfesseurs = std::max(maxProfesseurs, s.professeurs);
        minProfesseurs = std::min(minProfesseurs, s.professeurs);
      }
    }
    // Classes matter only for a services-only export. With 2 then 0 classes over two weeks, the
    // maximum is 2 and the minimum 0, which gives DEV_ElevesIncomplets; with a teacher in both
    // weeks the result is 0x0480.
    if (notation) d = maxEleves == 0 ? DEV_SansEleves : (minEleves == 0 ? DEV_ElevesIncomplets : 0);
    if (maxProfesseurs == 0)
      d |= DEV_SansProfesseur;
    else if (minProfesseurs == 0)
      d |= DEV_ProfesseursIncomplets;
  }
  // Placed is deduced by elimination: a state other than the three tested above counts as placed.
  if (!pere && !(d & (DEV_NonPlaceNotation | DEV_NonPlace))) d |= DEV_Place;
  if (d & MASQUE_REMARQUES)
    d &= uint16_t(~DEV_SansRemarque);
  else
    d |= DEV_SansRemarque;
  return d;
}

uint16_t DiagnosticExportVerdaneCours(uint32_t cours) {
  TypeCoursXi c{};
  // An unreadable course gives no flag at all, not even DEV_SansRemarque, and 0 is not blocking.
  if (!TCours::Lire(cours, c)) return 0;
  const bool pere = c.parente == uint8_t(TypeParenteCours::CoursPere);
  const uint64_t semainesCours = SemainesDiagnostic(c);
  std::vector<TypeSemaineDiagnosticVerdane> semaines;
  std::vector<int> rangs;
  for (int s = 1; s <= 52; ++s)
    if (semainesCours & (uint64_t(1) << s)) {
      // rangs and semaines grow together: rangs[i] is the week number that semaines[i] counts.
      // Weeks 3 and 10 give indexes 0 and 1.
      rangs.push_back(s);
      semaines.emplace_back();
    }
  // The diagnosis ignores the counts of a father, so its relations are not walked.
  if (!pere && !semaines.empty()) {
    ParcourirRelationsDuCours(cours, [&] {
      const TypeRelationCoursXi& r = RelationCoursCourante();
      const bool eleves = r.genre == TypeGenreRessource::Classe || r.genre == TypeGenreRessource::TD ||
                          r.genre == TypeGenreRessource::Option;
      const bool professeur = r.genre == TypeGenreRessource::Professeur;
      // A relation adds one to each diagnosed week it covers; other kinds of resource count for
      // nothing.
      if (eleves || professeur)
        for (size_t i = 0; i < rangs.size(); ++i)
          if (r.semaines & (uint64_t(1) << rangs[i])) ++(eleves ? semaines[i].eleves : semaines[i].professeurs);
      return false;
    }, true);
  }
  return DiagnosticExportVerdane(pere, c.etat, TypeStatusExportationVerdane(c.statusExportationVerdane), semaines);
}

std::string IconeStatusExportVerdane(TypeStatusExportationVerdane status, uint16_t diagnostic) {
  switch (status) {
    case TypeStatusExportationVerdane::SVD_ExporterNotation:
      // The services-only picture also turns red for DEV_NonPlaceNotation, although that flag does
      // not block the export.
      return RougeOuInformatif(diagnostic) ? "CoursExportVDCours&ServiceRouge" : "CoursExportVDCours&Service";
    case TypeStatusExportationVerdane::SVD_ExporterKVD:
      return diagnostic & (MasqueBloquantVerdane | MasqueAvertissementVerdane) ? "CoursExportVDCoursRouge"
                                                                               : "CoursExportVDCours";
    case TypeStatusExportationVerdane::SVD_NonExporte:
      return "CocheCroixRouge";
    default:
      return {};
  }
}

std::string IconeDetailStatusExportVerdane(TypeStatusExportationVerdane status, uint16_t diagnostic) {
  // This exit must come before the suffix test: the picture of a course not exported,
  // CocheCroixRouge, also ends in "Rouge".
  if (status != TypeStatusExportationVerdane::SVD_ExporterNotation &&
      status != TypeStatusExportationVerdane::SVD_ExporterKVD)
    return {};
  const std::string icone = IconeStatusExportVerdane(status, diagnostic);
  // The choice rests on the picture's name, so a red picture renamed without the "Rouge" ending
  // would lose its "i+Vert".
  if (icone.ends_with("Rouge")) return "i+Vert";
  // 0x1C00 includes DEV_Place (0x0400) and DEV_Pere (0x1000), so a placed course or a father
  // without remarks gets the detail picture.
  if (!RougeOuInformatif(diagnostic) && (diagnostic & 0x1C00)) return "DeployerDetailLigne";
  return {};
}

uint64_t SemainesExportVerdane(uint32_t cours) {
  TypeCoursXi c{};
  return TCours::Lire(cours, c) ? SemainesDiagnostic(c) : 0;
}

void CompterUnCoursExportVerdane(TDateTime dateExport, TDateTime dernierJourOuvre, TypeStatusExportationVerdane status,
                                 uint16_t diagnostic, TypeComptesExportVerdane& comptes) {
  ++comptes.total;
  // The date and the diagnosis override the status. An export on the last working day itself still
  // counts as possible.
  if (dateExport > dernierJourOuvre || CoursNonExportableVerdane(diagnostic)) {
    ++comptes.nonExportes;
    return;
  }
  switch (status) {
    case TypeStatusExportationVerdane::SVD_ExporterNotation: ++comptes.servicesSeuls; break;
    case TypeStatusExportationVerdane::SVD_ExporterKVD: ++comptes.avecEmploiDuTemps; break;
    case TypeStatusExportationVerdane::SVD_NonExporte: ++comptes.nonExportes; break;
    // A status outside the three is counted in the total alone, so the total can exceed the sum of
    // the other counts.
    default: break;
  }
}

TypeComptesExportVerdane CompterCoursExportVerdane(TDateTime dateExport) {
  TypeComptesExportVerdane comptes;
  if (!XiCours) return comptes;
  const int32_t dernierJour = TTempsVT::JoursOuvres().DernierJour();
  const TDateTime debut = TTempsVT::PremiereDate();
  TPositionXi position(XiCours);
  ParcourirTable(XiCours, 2, [&](void*) {
    const uint32_t cours = XiArticleCourant(XiCours);
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c) || c.parente == uint8_t(TypeParenteCours::CoursPere)) return false;
    // The highest bit set is the last week: for weeks 3 and 10 there are 53 leading zeros, and 63
    // - 53 = 10. An empty set would give -1, which the test on the next statement avoids.
    const uint64_t semaines = SemainesDiagnostic(c);
    // A course without weeks has no last working day: any date is after it.
    const TDateTime fin = semaines ? TJourVT::DateJourSemaine(dernierJour, 63 - std::countl_zero(semaines), debut) : 0;
    CompterUnCoursExportVerdane(dateExport, fin, TypeStatusExportationVerdane(c.statusExportationVerdane),
                                DiagnosticExportVerdaneCours(cours), comptes);
    return false;
  }, nullptr);
  return comptes;
}

}  // namespace vt
