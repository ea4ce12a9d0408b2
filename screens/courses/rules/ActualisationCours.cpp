/*
 * Carries a change of courses to the sheet, the list selection and the two shared sets
 * CoursSelectionnes and CoursConserves. ActualiserAffichagesCours is the centre: the Ensemble
 * variants convert their argument for it, and ConclureModificationCours can call it after
 * reporting what was not done. Window work goes through port functions that may be unset, so each
 * is tested before use. Around it stand helpers that swap fathers and sons in a selection, create
 * a course and mark it extracted, and build messages. Within a reload the sheet is reset, loaded
 * course by course, and only then has its domains and occupations computed.
 */
#include "screens/courses/rules/ActualisationCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "foundation/calendar/DomaineDates.h"

namespace vt {

namespace {

using P = TypeParenteCours;

bool Pere(const TypeCoursXi& c) { return c.parente == uint8_t(P::CoursPere); }
bool Fils(const TypeCoursXi& c) { return c.parente == uint8_t(P::CoursFils); }
// Fathers and sons shown as one block: the son travels with its father.
bool Compactable(const TypeCoursXi& c) { return (c.compactabilite & 4) != 0; }

template <class F>
bool Appeler(const std::function<F>& f) {
  return f && f();
}

TCardinalDynArray VersTableau(const TypeIndices& indices) {
  TCardinalDynArray t;
  IndicesVersTableau(indices, t);
  return t;
}

TypeIndices VersIndices(const std::set<uint32_t>& ensemble) {
  TypeIndices r;
  InitialiserIndicesDepuisTableau(r, TCardinalDynArray(ensemble.begin(), ensemble.end()));
  return r;
}

}  // namespace

VT_INSTANCE_STATIQUE(PortAffichagesCours, TypePortAffichagesCours)

bool AffichageAvecFicheCours() {
  const auto& port = PortAffichagesCours();
  if (port.GenreListeCourant && port.GenreListeCourant() == GenreListeCours) return true;
  if ((port.CoursRessourceOuvert && port.CoursRessourceOuvert()) || (port.ZoomOuvert && port.ZoomOuvert()))
    return true;
  if (!port.NomAffichageCourant) return false;
  static const std::set<std::string> noms{"PROGRAMME", "GRILLEEDT", "PLANNINGJOUR", "PLANNINGHEBDO", "PLANNINGRESS",
                                          "SERVICE"};
  return noms.count(port.NomAffichageCourant()) > 0;
}

VT_INSTANCE_STATIQUE(CoursSelectionnes, std::set<uint32_t>)

VT_INSTANCE_STATIQUE(CoursConserves, std::set<uint32_t>)

void ActualiserAffichagesCours(const TCardinalDynArray& cours, bool recharger) {
  // Order matters: the list selection is emptied before the loop adds rows to it, and the sheet is
  // reset before the empty check so that an empty call resets it too. With no courses the function
  // returns early and leaves CoursSelectionnes and CoursConserves unchanged.
  const auto& port = PortAffichagesCours();
  const bool listeCours = port.GenreListeCourant && port.GenreListeCourant() == GenreListeCours;
  if (listeCours && port.ViderSelectionListeCours) port.ViderSelectionListeCours();
  if (recharger) FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  if (cours.empty()) {
    if (recharger && Appeler(port.FenetreFicheExiste) && port.MasquerFicheCours) port.MasquerFicheCours();
    return;
  }
  if (!XiCours) return;
  // The presence domains count the courses' time: an open one follows them.
  ReconstruireDomainesDePresence();
  TPositionXi position(XiCours);
  // Sorted and without repeats: a course given twice is loaded once by the loop, and a son can
  // look up whether its father is in the same change.
  const std::set<uint32_t> a(cours.begin(), cours.end());
  if (port.ActualiserClesTriCours)
    for (uint32_t n : cours) port.ActualiserClesTriCours(n);
  std::set<uint32_t> horsExtraction;
  // The refresh keeps to extracted courses unless the selection came from the grid, the zoomed
  // timetable or the courses of a resource are open, or the programme is displayed.
  const bool suitExtraction = !Appeler(port.SelectionDepuisGrille) && !Appeler(port.ZoomOuvert) &&
                              !(port.NomAffichageCourant && port.NomAffichageCourant() == "PROGRAMME") &&
                              !Appeler(port.CoursRessourceOuvert);
  auto charger = [&](uint32_t n) { FicheCours().ChargerCours(n, false, false); };
  for (uint32_t n : a) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    const bool extrait = c.extraction && c.filtre;
    const bool filsDePereChange = Fils(c) && a.count(TCours::NumeroPere(n)) != 0;
    // Under the extraction rule a course that is not both extracted and filtered stops here. It
    // still reaches the sheet when the list editor is open and a reload is asked, except for a son
    // whose father is in the same change.
    if (suitExtraction && !extrait) {
      if (Appeler(port.EditeurListeOuvert) && recharger && !filsDePereChange) charger(n);
      continue;
    }
    if (listeCours) {
      if (c.extraction) {
        if (port.AjouterSelectionListeCours) {
          port.AjouterSelectionListeCours(n);
          if (Pere(c)) {
            TCardinalDynArray fils;
            TCours::ListeFils(n, fils);
            for (uint32_t f : fils) {
              TypeCoursXi cf;
              if (TCours::Lire(f, cf) && cf.extraction && cf.periode) port.AjouterSelectionListeCours(f);
            }
          }
        }
      } else {
        // No row is selected for it, so it would be missing from the rows read back below;
        // CoursConserves takes it from this set.
        horsExtraction.insert(n);
      }
    }
    if (!recharger) continue;
    if (Pere(c)) {
      charger(n);
      if (Compactable(c)) {
        TCardinalDynArray fils;
        TCours::ListeFils(n, fils);
        for (uint32_t f : fils) charger(f);
      }
    } else if (!Fils(c) || Compactable(c) || !filsDePereChange) {
      charger(n);
    }
  }
  if (listeCours) {
    // The rows read back from the list, not the numbers sent to it, decide the selected set; with
    // no reader supplied the set becomes empty.
    const auto lignes = port.CoursDesLignesSelectionnees ? port.CoursDesLignesSelectionnees() : std::vector<uint32_t>{};
    CoursSelectionnes() = std::set<uint32_t>(lignes.begin(), lignes.end());
  } else {
    std::set<uint32_t> complete = a;
    CompleterCoursAvecFils(complete);
    CoursSelectionnes() = std::move(complete);
  }
  if (Appeler(port.ConserverSelection)) {
    CoursConserves() = CoursSelectionnes();
    CoursConserves().insert(horsExtraction.begin(), horsExtraction.end());
  }
  if (recharger) {
    // Both computations need every course loaded, so they come after the loop, and the window is
    // refreshed last to show their result.
    FicheCours().CalculerDomaines();
    FicheCours().CalculerOccupations();
    if (port.ActualiserFicheCours) port.ActualiserFicheCours();
  }
}

void ActualiserAffichagesCoursEnsemble(const TypeIndices& cours, bool recharger) {
  ActualiserAffichagesCours(VersTableau(cours), recharger);
}

void ActualiserAffichagesCoursDepuisEnsemble(const std::set<uint32_t>& cours, bool recharger) {
  ActualiserAffichagesCours(TCardinalDynArray(cours.begin(), cours.end()), recharger);
}

void SelectionnerCoursFiche(TypeIndices& resultat) {
  CopierIndices(FicheCours().Cours, resultat);
  if (!XiCours) return;
  TPositionXi position(XiCours);
  // VersTableau makes a separate array, so removing from the result does not disturb the walk. A
  // sheet of 5, 6 and 7 where 5 is the father of 6 gives 5 and 7.
  for (uint32_t n : VersTableau(FicheCours().Cours)) {
    const uint32_t pere = TCours::EstFils(n) ? TCours::NumeroPere(n) : 0;
    if (pere && ContientIndice(FicheCours().Cours, pere)) SupprimerIndice(resultat, n);
  }
}

void SelectionnerCoursFicheTableau(TCardinalDynArray& resultat) {
  TypeIndices i;
  SelectionnerCoursFiche(i);
  resultat = VersTableau(i);
}

void CoursExtraitsAffiches(TypeIndices& resultat) {
  // Sons are set aside because the walk may meet a son before its father; they are judged only
  // once all the other retained courses are known.
  std::set<uint32_t> retenus, fils;
  if (XiCours) {
    TPositionXi position(XiCours);
    for (bool encore = XiPremier(XiCours, 0); encore; encore = XiSuivant(XiCours, 0)) {
      const TypeCoursXi& c = CoursCourant();
      if (!c.filtre || !c.periode || !c.extraction) continue;
      (Fils(c) ? fils : retenus).insert(XiArticleCourant(XiCours));
    }
    std::set<uint32_t> peres = retenus;
    for (uint32_t f : fils)
      if (!peres.count(TCours::NumeroPere(f))) retenus.insert(f);
  }
  resultat = VersIndices(retenus);
}

bool CompleterCoursAvecFils(std::set<uint32_t>& cours) {
  if (cours.empty()) return false;
  // Only the counts are compared at the end: father 5 with sons 6 and 7 turns one course into
  // three, which gives true, while one vanished course and one added son cancel out and give
  // false.
  const std::set<uint32_t> copie = std::move(cours);
  cours.clear();
  for (uint32_t n : copie) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    cours.insert(n);
    if (!Pere(c)) continue;
    TCardinalDynArray fils;
    TCours::ListeFils(n, fils);
    cours.insert(fils.begin(), fils.end());
  }
  return cours.size() != copie.size();
}

void AjouterFilsDesPeres(const TypeIndices& source, TypeIndices& resultat) {
  std::set<uint32_t> tous;
  // Each source number is inserted before any test, so unlike in CompleterCoursAvecFils none is
  // dropped.
  for (uint32_t n : VersTableau(source)) {
    tous.insert(n);
    if (!TCours::EstPere(n)) continue;
    TCardinalDynArray fils;
    TCours::ListeFils(n, fils);
    tous.insert(fils.begin(), fils.end());
  }
  resultat = VersIndices(tous);
}

void RemplacerPeresParFils(TCardinalDynArray& cours, bool seulementVisibles) {
  // The set sorts and merges repeats, such as a son given along with its father. A father without
  // sons gives nothing, and an unreadable course is dropped.
  std::set<uint32_t> resultat;
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    if (!Pere(c)) {
      resultat.insert(n);
      continue;
    }
    TCardinalDynArray fils;
    TCours::ListeFils(n, fils);
    resultat.insert(fils.begin(), fils.end());
  }
  cours.assign(resultat.begin(), resultat.end());
  if (seulementVisibles) FiltrerCoursVisibles(cours);
}

void RemplacerPeresParFilsIndices(TypeIndices& cours, bool seulementVisibles) {
  TCardinalDynArray t = VersTableau(cours);
  RemplacerPeresParFils(t, seulementVisibles);
  InitialiserIndicesDepuisTableau(cours, t);
}

namespace {
bool Montrer(bool cree) {
  // Relies on the creation having left the course cursor on the new record: with no current record
  // the mark is skipped and the service's answer is returned as it is.
  if (!cree || !XiCours || !XiArticleCourant(XiCours)) return cree;
  // In memory only: the extraction mark is the user's, not the base's.
  CoursCourant().extraction = 1;
  XiModifier(XiCours);
  MettreAJourVisibiliteCoursEtFils();
  return true;
}
}  // namespace

bool CreerCoursEtActualiser(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                            const TypeDomaineHebdomadaire& semaines, bool variable) {
  return Montrer(CreerCoursSurDomaineParService(matiere, duree, ressources, semaines, variable));
}

bool CreerCoursDetailleEtActualiser(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                                    bool variable, const TypeDomaineHebdomadaire& semaines, int32_t nombreSemaines,
                                    bool cumulable) {
  return Montrer(CreerCoursParService(matiere, duree, ressources, variable, semaines, nombreSemaines, cumulable));
}

std::string TexteConclusionModification(uint32_t faits, uint32_t demandes, bool enSuppression) {
  // For a modification, 3 done of 5 gives "Cours modifiés (3 / 5).", while none done of 5 gives a
  // sentence without figures. Asking for 0 gives no text, as 0 done is already enough.
  if (faits >= demandes) return {};
  if (faits == 0)
    return enSuppression ? SupConstAucun_cours_na_pu_etre_supprime_10.Texte() : SupAffCoursAucunCoursEtreModifie.Texte();
  return (enSuppression ? SupAffCoursCoursSupprimes.Texte() : SupAffCoursCoursModifies.Texte()) + " (" +
         std::to_string(faits) + " / " + std::to_string(demandes) + ").";
}

void ConclureModificationCours(const TCardinalDynArray& cours, uint32_t faits, uint32_t demandes,
                               bool actualiserCours, bool actualiserCourant, bool enSuppression) {
  const auto& port = PortAffichagesCours();
  const std::string texte = TexteConclusionModification(faits, demandes, enSuppression);
  // The report comes first, and the refreshes asked for follow whether or not there was one.
  if (!texte.empty() && port.Informer) port.Informer(texte, {});
  if (actualiserCours) ActualiserAffichagesCours(cours, true);
  if (actualiserCourant && port.ActualiserAffichageCourant) port.ActualiserAffichageCourant();
}

void ConclureModificationCoursIndices(const TypeIndices& cours, uint32_t faits, uint32_t demandes,
                                      bool actualiserCours, bool actualiserCourant) {
  ConclureModificationCours(VersTableau(cours), faits, demandes, actualiserCours, actualiserCourant, false);
}

void SignalerCoursProteges(uint32_t nombre, const std::string& detail) {
  if (nombre == 0) return;
  // One protected course has its own full sentence; from two on the text is assembled around the
  // number. The detail, if there is one, goes on a new line.
  std::string texte = nombre == 1 ? SupAffCoursProtegeAucuneModifAffectee.Texte()
                                  : SupConstAttention_3.Texte() + " " +
                                        SupConstVous_navez_pas_de_droit_dacces_sur8.Texte() + " " +
                                        std::to_string(nombre) + " " +
                                        SupAffCoursDesCoursProtegesAucuneModifAffectees.Texte();
  if (!detail.empty()) texte += "\r\n" + detail;
  if (PortAffichagesCours().Informer) PortAffichagesCours().Informer(texte, {});
}

void AjouterTexteSemainesActives(std::string& texte) {
  const TypeDomaineHebdomadaire traitement = ParametresTraitement().DomaineTraitement(true);
  TypeDomaineHebdomadaire semaines = FicheCours().SemainesCours;
  // Potential weeks count as much as the course weeks. With a union of 0b1111 and processing weeks
  // 0b0111, bit 0b1000 lies outside, so the active weeks are mentioned with (3). With no week
  // outside, only the question mark is added.
  semaines = TypeDomaineHebdomadaire::DepuisEntier64(semaines.Semaines() | FicheCours().SemainesPotentielles.Semaines());
  if ((semaines.Semaines() & ~traitement.Semaines()) != 0)
    texte += " " + SupAffCoursSurLesSemainesActives.Texte() + " (" + std::to_string(NombreSemainesDomaine(traitement)) +
             ") ?";
  else
    texte += " ?";
}

}  // namespace vt
