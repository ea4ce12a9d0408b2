/*
 * Decides which pictures, week crosses and hints a sheet row gets while a block is moved to a
 * candidate place. One of the two DeplacementDepuis functions wraps the diagnosis in a
 * TypeDeplacementFiche, a set of queries bound to that place. MarquesEditeurFiche, MarquesRubrique
 * and HintLibelleRubrique then put their questions through it; a null pointer means no move. For
 * pictures and hints, a symptom counts when its weeks meet the block's weeks. Nothing is stored
 * between calls, so the answers follow the diagnosis as it stands when asked.
 */
#include "screens/courses/rules/MarquesDiagnostic.h"

namespace vt {

namespace {

// The 1 is cast before the shift so that the shift is done in the mask's own type. Symptom 3 gives
// 8; such bits can be joined with | into one query.
constexpr TypeEnsembleSymptomes BitSymptome(TypeSymptome s) { return TypeEnsembleSymptomes(1) << s; }

// One line of the table below: when a symptom in masque touches the block's weeks, the row gets
// this picture and text. The texts are held by address and read only when a mark is made.
struct TypeRegleRessource {
  // May carry several bits, as the site rule does; they then share a single mark.
  TypeEnsembleSymptomes masque;
  const char* image;
  const TChaineRessource* cle;
  const TChaineRessource* variante;  // for diplomas, TDs and options; none: the key
};

// In display order; the wish rule stands only when no unavailability did.
const TypeRegleRessource ReglesRessource[] = {
    {BitSymptome(DIndispoRessource), "DiagFicheCoursIndispo", &EcrFicheCoursHintIndispoRessource,
     &EcrFicheCoursHintIndispoRessourceDiplomeTDOpt},
    {BitSymptome(DVoeuRessource), "DiagFicheCoursVoeu", &EcrFicheCoursHintVoeuRessource,
     &EcrFicheCoursHintVoeuRessourceDiplomeTDOpt},
    {BitSymptome(DOccupeVerrouille), "VerrouRougePetit", &EcrFicheCoursHintRessourceVerrouilleeRougeInfo,
     &EcrFicheCoursHintRessourceVerrouilleeRougeInfoDiplomeTDOpt},
    {BitSymptome(DOccupeProtege), "PointRougeEnRelief", &EcrFicheCoursHintRessourceProtegeeRougeInfo,
     &EcrFicheCoursHintRessourceProtegeeRougeInfoDiplomeTDOpt},
    {0xF80000, "IncompatibiliteSite", &EcrFicheCoursHintIncompatibiliteSite,
     &EcrFicheCoursHintIncompatibiliteSiteDiplomeTDOpt},
    {BitSymptome(DEspacementCours), "Intercours", &EcrFicheCoursHintIntercours, &EcrFicheCoursHintIntercoursDiplomeTDOpt},
    {BitSymptome(DDemiPension), "PauseDejeuner", &EcrFicheCoursHintPauseDejeuner,
     &EcrFicheCoursHintPauseDejeunerDiplomeTDOpt},
    {BitSymptome(DMaxHeureJourRessource), "MaximumHoraireRessourceJour", &EcrFicheCoursHintMHRessourceJour,
     &EcrFicheCoursHintMHRessourceJourDiplomeTDOpt},
    {BitSymptome(DMaxJoursTravailles), "MaximumJoursParSemaine", &EcrListeProfesseurJoursParSemaineMaximum, nullptr},
    {BitSymptome(DMaxDemiJoursTravailles), "MaximumDemiJourParSemaine", &EcrListeProfesseurDemiJoursParSemaineMaximum,
     nullptr},
    {BitSymptome(DMaxJoursAnnuelsRessource), "MaximumJoursParAn", &EcrListeProfesseurJoursParAnMaximum, nullptr},
    {BitSymptome(DMaxHeureHebdoRessource), "MaximumHoraireRessourceHebdo", &EcrFicheCoursHintMHRessourceSemaine,
     &EcrFicheCoursHintMHRessourceSemaineDiplomeTDOpt},
    {BitSymptome(DMatieresIncompatibles), "IncompatibiliteMatiere", &EcrFicheCoursHintIncompatibiliteMatiere,
     &EcrFicheCoursHintIncompatibiliteMatiereDiplomeTDOpt},
    {BitSymptome(DMaxHeureJourMatiere), "MaximumHoraireMatiereJour", &EcrFicheCoursHintMHMatiereJour,
     &EcrFicheCoursHintMHMatiereJourDiplomeTDOpt},
    {BitSymptome(DMaxHeureHebdoMatiere), "MaximumHoraireMatiereHebdo", &EcrFicheCoursHintMHMatiereSemaine,
     &EcrFicheCoursHintMHMatiereSemaineDiplomeTDOpt},
};

// True when the two domains share at least one week. An empty domain meets nothing, so a query
// that answers with no weeks gives no mark.
bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return !IntersectionDomaines(a, b).EstVide();
}

// Picks the wording variant for both the pictures and the name hint, so the two stay consistent.
bool DiplomeTDOuOption(uint8_t categorie) {
  const TypeGenreRessource g = CategorieVersGenre(categorie);
  return g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
}

// The leading false and 0 make it a picture mark, as opposed to the count mark built in
// MarquesRubrique.
TypeMarqueFiche Image(const char* image, std::string hint) { return {false, 0, image, std::move(hint)}; }

}  // namespace

// Only the first %s is replaced, and a text without one comes back unchanged. "%s est déjà occupé
// sur ce créneau" with "Salle 3" gives "Salle 3 est déjà occupé sur ce créneau". The name is
// inserted as plain text, so a percent sign in it is not interpreted.
std::string FormaterHintRessource(const TChaineRessource& cle, const std::string& libelle) {
  std::string texte = cle.Texte();
  const size_t p = texte.find("%s");
  if (p != std::string::npos) texte.replace(p, 2, libelle);
  return texte;
}

namespace {
using TLecteurDiagnostics = std::function<TDiagnostics*()>;

// Each query holds its own copy of the reader and the place, so it stays usable after this
// function returns. Whether the diagnosis itself is still there depends on the reader passed in.
TypeDeplacementFiche Deplacement(TLecteurDiagnostics lire, uint32_t place, const TypeDomaineHebdomadaire& semainesBloc,
                                 bool surDomainePartiel, const TypeDomaineHebdomadaire& semainesCours) {
  TypeDeplacementFiche d;
  d.place = place;
  d.semainesBloc = semainesBloc;
  d.surDomainePartiel = surDomainePartiel;
  d.semainesCours = semainesCours;
  // The diagnosis of the place, none when it holds no such place.
  auto diag = [lire, place]() -> TDiagnostics* {
    // The reader runs again at each query. A null diagnosis or a place past its end gives null
    // here, which the queries below turn into an empty domain.
    TDiagnostics* x = lire();
    return x && place < x->NombrePlaces() ? x : nullptr;
  };
  d.SymptomesCours = [diag, place](TypeEnsembleSymptomes s, const TypeDomaineHebdomadaire& filtre) {
    TDiagnostics* x = diag();
    return x ? x->SemainesSymptomesCours(place, s, filtre) : TypeDomaineHebdomadaire{};
  };
  d.SymptomesRessource = [diag, place](uint32_t ressource, uint32_t relation, TypeEnsembleSymptomes s,
                                       const TypeDomaineHebdomadaire& filtre) {
    TDiagnostics* x = diag();
    return x ? x->SemainesSymptomesRessource(place, ressource, relation, s, filtre) : TypeDomaineHebdomadaire{};
  };
  d.SemainesFeriees = [diag, place] {
    TDiagnostics* x = diag();
    return x ? x->SemainesFeriees(place, 0) : TypeDomaineHebdomadaire{};
  };
  d.SemainesSignaleesCours = [diag, place] {
    TDiagnostics* x = diag();
    return x ? x->SemainesContraintesCours(place, 0) : TypeDomaineHebdomadaire{};
  };
  d.SemainesOccupeesRessource = [diag, place](uint32_t ressource, uint32_t relation) {
    TDiagnostics* x = diag();
    return x ? x->SemainesOccupeesRessource(place, ressource, 0, relation) : TypeDomaineHebdomadaire{};
  };
  d.SemainesSignaleesRessource = [diag, place](uint32_t ressource, uint32_t relation) {
    TDiagnostics* x = diag();
    return x ? x->SemainesContraintesRessource(place, ressource, 0, relation) : TypeDomaineHebdomadaire{};
  };
  return d;
}
}  // namespace

TypeDeplacementFiche DeplacementDepuisDiagnostics(TDiagnostics& diagnostics, uint32_t place,
                                                  const TypeDomaineHebdomadaire& semainesBloc, bool surDomainePartiel,
                                                  const TypeDomaineHebdomadaire& semainesCours) {
  // The diagnosis is captured by reference: it must outlive the returned record and its copies.
  return Deplacement([&diagnostics] { return &diagnostics; }, place, semainesBloc, surDomainePartiel, semainesCours);
}

TypeDeplacementFiche DeplacementDepuisDiagnosticsCourants(uint32_t place, const TypeDomaineHebdomadaire& semainesBloc,
                                                          bool surDomainePartiel,
                                                          const TypeDomaineHebdomadaire& semainesCours) {
  // Looks the current diagnosis up at each query instead of keeping its address, so one replaced
  // or gone in the meantime is noticed.
  return Deplacement([] { return DiagnosticsCourants(); }, place, semainesBloc, surDomainePartiel, semainesCours);
}

TypeMarquesEditeurFiche MarquesEditeurFiche(const TRubrique& rubrique, const TypeDeplacementFiche* deplacement) {
  TypeMarquesEditeurFiche m;
  // Outside a move, the editor gets an empty set of marks.
  if (!deplacement) return m;
  const TypeDeplacementFiche& d = *deplacement;
  if (rubrique.Categorie == CategorieMatiere) {
    // A query may be left unset, so each one is tested before it is called.
    if (d.SemainesFeriees) m.feriees = d.SemainesFeriees();
    if (d.SemainesSignaleesCours) m.croixSouples = d.SemainesSignaleesCours();
    return m;
  }
  // For a resource row, the crosses are the weeks in which it is occupied and the soft crosses its
  // flagged weeks; holidays are filled for the course row only.
  if (d.SemainesOccupeesRessource) m.croix = d.SemainesOccupeesRessource(rubrique.Element, rubrique.Relation);
  if (d.SemainesSignaleesRessource) m.croixSouples = d.SemainesSignaleesRessource(rubrique.Element, rubrique.Relation);
  return m;
}

// The marks come out in display order: first the course count or the room group, then the
// diagnosis. The caller can rely on the first kind being there without a move.
std::vector<TypeMarqueFiche> MarquesRubrique(const TRubrique& rubrique, bool plusieursCours, bool groupeDeSalles,
                                             const std::string& libelle, const TypeDeplacementFiche* deplacement) {
  std::vector<TypeMarqueFiche> marques;
  // With several courses the count wins, and the room group picture is not shown beside it.
  if (plusieursCours)
    marques.push_back({true, rubrique.Nombre, {}, {}});
  else if (groupeDeSalles)
    marques.push_back(Image("GroupeSalle", FormaterHintRessource(EcrFicheCoursHintGroupeSalle, libelle)));
  if (!deplacement) return marques;
  const TypeDeplacementFiche& d = *deplacement;
  const bool ligneCours = rubrique.Categorie == CategorieMatiere;
  if (ligneCours) {
    // A block covering part of the weeks is asked about its own weeks, otherwise about all the
    // course's weeks. Either way, the answer must still meet the block's weeks to count.
    const TypeDomaineHebdomadaire semaines = d.surDomainePartiel ? d.semainesBloc : d.semainesCours;
    auto present = [&](TypeEnsembleSymptomes s) {
      return d.SymptomesCours && Rencontre(d.SymptomesCours(s, semaines), d.semainesBloc);
    };
    // An unavailability hides the wish, as in the resource table. Holidays and breaks are tested
    // separately and can add their marks to either.
    if (present(BitSymptome(DIndispoCours)))
      marques.push_back(Image("DiagFicheCoursIndispo", EcrFicheCoursHintIndispoCours.Texte()));
    else if (present(BitSymptome(DVoeuCours)))
      marques.push_back(Image("DiagFicheCoursVoeu", EcrFicheCoursHintVoeuCours.Texte()));
    if (d.SemainesFeriees && Rencontre(d.SemainesFeriees(), d.semainesBloc))
      marques.push_back(Image("JoursFeries", EcrFicheCoursHintJoursFeries.Texte()));
    if (present(BitSymptome(DPauses))) marques.push_back(Image("Pauses", SupConstPauses.Texte()));
    return marques;
  }
  // A row without a resource has nothing to diagnose, so it keeps only the marks gathered so far.
  if (!rubrique.Element || !d.SymptomesRessource) return marques;
  // Same choice as for the course row, with the row's own weeks as the wider domain.
  const TypeDomaineHebdomadaire semaines = d.surDomainePartiel ? d.semainesBloc : rubrique.SemainesRelation;
  const bool variante = DiplomeTDOuOption(rubrique.Categorie);
  bool indisponible = false;
  for (const TypeRegleRessource& r : ReglesRessource) {
    // Works only because the unavailability rule stands before the wish rule in the table; with
    // the two swapped, both marks would appear.
    if (r.masque == BitSymptome(DVoeuRessource) && indisponible) continue;
    // Symptoms in weeks 10 to 12 mark a block in weeks 12 to 14, since they share week 12, but not
    // a block in weeks 13 and 14.
    if (!Rencontre(d.SymptomesRessource(rubrique.Element, rubrique.Relation, r.masque, semaines), d.semainesBloc))
      continue;
    if (r.masque == BitSymptome(DIndispoRessource)) indisponible = true;
    // Rules without a variant, such as the maximum of days worked, use the common text for
    // diplomas, TDs and options too.
    marques.push_back(Image(r.image, FormaterHintRessource(variante && r.variante ? *r.variante : *r.cle, libelle)));
  }
  return marques;
}

}  // namespace vt

#include "screens/courses/rules/HintLibelleFiche.h"

namespace vt {

// Taken at the place within the row's weeks; then locked and protected
// symptoms, both or either, say by what.
std::string HintLibelleRubrique(const TRubrique& rubrique, const std::string& libelle,
                                const TypeDeplacementFiche* deplacement) {
  if (!deplacement || !rubrique.Element || rubrique.Categorie == CategorieMatiere || !deplacement->SymptomesRessource)
    return {};
  const TypeDeplacementFiche& d = *deplacement;
  const bool variante = DiplomeTDOuOption(rubrique.Categorie);
  // Always asks over the row's weeks, even for a partial block, unlike MarquesRubrique; the
  // meeting with the block's weeks then narrows the answer.
  auto present = [&](TypeEnsembleSymptomes s) {
    return Rencontre(d.SymptomesRessource(rubrique.Element, rubrique.Relation, s, rubrique.SemainesRelation),
                     d.semainesBloc);
  };
  std::string hint;
  // The plain occupation text is a first choice that the tests below overwrite. They do not depend
  // on it: a locked or protected symptom alone is enough for a hint.
  if (present(BitSymptome(DOccupe)))
    hint = FormaterHintRessource(
        variante ? EcrFicheCoursHintOccupationRessourceDiplomeTDOption : EcrFicheCoursHintOccupationRessource, libelle);
  // Either locked symptom is enough, since the query takes both bits in one mask.
  const bool verrouille = present(BitSymptome(DOccupeVerrouille) | BitSymptome(DOccupeVerrouilleSouple));
  const bool protege = present(BitSymptome(DOccupeProtege));
  // The case with both must be tested first, or one of the single texts would take its place.
  // Protected then comes before locked.
  if (verrouille && protege)
    hint = FormaterHintRessource(variante ? EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfoDiplomeTDOption
                                          : EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo,
                                 libelle);
  else if (protege)
    hint = FormaterHintRessource(
        variante ? EcrFicheCoursHintRessourceProtegeeRougeInfoDiplomeTDOpt : EcrFicheCoursHintRessourceProtegeeRougeInfo,
        libelle);
  else if (verrouille)
    hint = FormaterHintRessource(variante ? EcrFicheCoursHintRessourceVerrouilleeRougeInfoDiplomeTDOpt
                                          : EcrFicheCoursHintRessourceVerrouilleeRougeInfo,
                                 libelle);
  // Still empty when none of the symptoms touches the block's weeks.
  return hint;
}

}  // namespace vt
