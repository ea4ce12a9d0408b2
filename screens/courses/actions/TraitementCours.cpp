/*
 * Applies a caller's routine to a set of courses, then brings the sheet's courses and the displays
 * in line with the result. TraiterCours can first refuse the set; it then copies the sheet's list,
 * walks the courses, calls `finir`, repairs its copy of the list and refreshes. The protection
 * check and the walk build their set with the same helper, so they judge the same courses. The
 * copy must be taken before the routine's first call, since the routine may make courses vanish.
 */
#include "screens/courses/actions/TraitementCours.h"

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/protection/SupProtectionCours.h"
#include "domain/acces/AccesCours.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/AvancerPatience.h"
#include "foundation/services/Patience.h"
#include "foundation/services/Progression.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt {

namespace {

const TChaineRessource CleVeuillezPatienter{"SupConstVeuillez_patienter...5", "Veuillez patienter..."};

// The sheet wins when both flags are set; with neither, the whole table is taken, by ranks that
// start at 1. Fathers are replaced by sons in the first two cases only. Without an open table the
// set stays empty.
TypeIndices Ensemble(bool fiche, bool liste) {
  TypeIndices cours;
  InitialiserIndices(cours);
  if (fiche) {
    TypeIndices f;
    InitialiserIndices(f);
    CopierIndices(FicheCours().Cours, f);
    CopierIndices(f, cours);
    RemplacerPeresParFilsIndices(cours, true);
  } else if (liste) {
    CoursExtraitsAffiches(cours);
    RemplacerPeresParFilsIndices(cours, true);
  } else if (XiCours) {
    const uint32_t n = XiNombre(XiCours);
    for (uint32_t rang = 1; rang <= n; ++rang)
      if (const uint32_t c = XiArticleDeRang(XiCours, rang, 0)) AjouterIndiceEnFin(cours, c);
  }
  return cours;
}

void InformerTraitement(const std::string& texte) {
  if (PortActionsCours().Informer) PortActionsCours().Informer(texte);
  else if (PortAffichagesCours().Informer) PortAffichagesCours().Informer(texte, {});
}

}  // namespace

// Only a set closed in full is refused: with two of three courses closed the answer is false, and
// the walk hands all three to the routine. An empty set is no refusal either.
bool VerifierCoursNonProteges(bool coursDeLaFiche, bool coursDeLaListe) {
  const TypeIndices cours = Ensemble(coursDeLaFiche, coursDeLaListe);
  if (cours.Nombre == 0) return false;
  uint32_t fermes = 0;
  for (uint32_t i = 1; i <= cours.Nombre; ++i)
    if (CoursFermeAUtilisateur(IndiceA(cours, i))) ++fermes;
  if (fermes < cours.Nombre) return false;
  InformerTraitement((fermes == 1 ? SupTraiterCoursOperInterditeCoursProtege : SupTraiterCoursOpersInterditesCoursProtege)
               .Texte());
  return true;
}

uint32_t TraiterCours(const std::function<bool(uint32_t)>& routine, const std::function<void()>& finir,
                      const TOptionsTraitement& o) {
  if (o.VerifierProtection && VerifierCoursNonProteges(o.CoursDeLaFiche, o.CoursDeLaListe)) return 0;
  if (!XiCours) return 0;
  TPositionXi position(XiCours);
  MasquerBlocsDesGrilles();
  TypeIndices fiche;
  InitialiserIndices(fiche);
  CopierIndices(FicheCours().Cours, fiche);
  // Fathers are noted now because a course that has vanished can no longer be asked for its own.
  const TCardinalDynArray peres = MemoriserPeresDesCoursIndices(fiche);
  const TypeIndices cours = Ensemble(o.CoursDeLaFiche, o.CoursDeLaListe);
  TypeIndices traites;
  InitialiserIndices(traites);
  const auto parcourir = [&] {
    IProgression* jauge = o.Jauge ? PatienceCourante() : nullptr;
    if (jauge) {
      jauge->SetValeurMin(0);
      jauge->SetValeurMax(cours.Nombre);
    }
    for (uint32_t i = 1; i <= cours.Nombre; ++i) {
      AvancerPatience();
      const uint32_t c = IndiceA(cours, i);
      // Existence is tested at each step, as an earlier call may have removed a course listed
      // further on. The set itself was fixed before the walk, so courses the routine creates are
      // not visited.
      if (TCours::Existe(c) && routine(c)) AjouterIndiceEnFin(traites, c);
      if (jauge) jauge->Avancer(1);
    }
  };
  if (o.Jauge)
    PatienterImp(SupConstTraitementEnCours.Texte(), parcourir, true, false, {});
  else
    parcourir();
  if (finir) finir();
  // The sheet keeps the courses that still exist, a vanished one giving way
  // to its remembered father.
  RemplacerCoursDisparus(fiche, peres);
  TypeIndices restants;
  InitialiserIndices(restants);
  for (uint32_t i = 1; i <= fiche.Nombre; ++i)
    if (TCours::Existe(IndiceA(fiche, i))) AjouterIndiceEnFin(restants, IndiceA(fiche, i));
  if (o.Conclure)
    ConclureModificationCoursIndices(restants, traites.Nombre, cours.Nombre, true, false);
  else
    ActualiserAffichagesCoursEnsemble(o.ActualiserTraitesSeuls ? traites : restants, true);
  if (o.RechargerFiche)
    Patienter(CleVeuillezPatienter.Texte(), [&] { ActualiserAffichagesCoursEnsemble(traites, true); });
  FicheCours().CalculerDomaines();
  FicheCours().CalculerOccupations();
  return traites.Nombre;
}

}  // namespace vt
