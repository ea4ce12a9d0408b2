/*
 * Computes what the creation dialog shows and allows from the sheet and the placement choices,
 * then creates the copies. CreerCopies turns the sheet into one record with FicheDeCreation and
 * sends it through the functions held in SuitesCreation(), a shared instance that has to be filled
 * beforehand: without Creer nothing is created. The head-counts rely on
 * RubriquesDesGroupesAuxSalles giving the groupings before their parts and the rooms last.
 */
#include "screens/courses/creation/ReglesCreation.h"

#include <algorithm>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/network/ProxiesServices.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/services/TraitementsCours.h"
#include "domain/verification/GroupesDuCours.h"
#include "foundation/object/InstanceStatique.h"
#include "services/contrats/Accesseurs.h"
#include "screens/courses/creation/OutilsRubriques.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "foundation/text/Format.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

using namespace rubriques;

namespace {

// Classes, TD and options already counted through a grouping are recognised here, which keeps
// their students from being counted twice.
bool EstComposanteDe(uint32_t ressource, const TCardinalDynArray& groupes) {
  for (uint32_t g : groupes) {
    TCardinalDynArray composantes;
    ComposantesDuGroupe(g, composantes);
    if (std::find(composantes.begin(), composantes.end(), ressource) != composantes.end()) return true;
  }
  return false;
}

uint8_t Categorie(G g) { return GenreVersCategorie(uint8_t(g)); }

// The sheet's resource rows from the groupings to the rooms, in sheet order.
TRubriqueDynArray RubriquesDesGroupesAuxSalles(const TypeFicheCours& fiche) {
  TRubriqueDynArray r;
  for (uint8_t k = Categorie(G::Groupe); k <= CategorieSalle; ++k) {
    TRubriqueDynArray l = fiche.ListeRubriquesDeCategorie(k);
    r.insert(r.end(), l.begin(), l.end());
  }
  return r;
}

// With sessions that move, the course may sit in any potential week, so those weeks count instead
// of the fixed ones.
uint64_t SemainesDuCours(const TypeFicheCours& fiche, const TypeProprietesPlacement& p) {
  return p.Mobilite != 0 ? fiche.SemainesPotentielles.Semaines() : fiche.SemainesCours.Semaines();
}

}  // namespace

TypeControleCreation ControlerCreation(const TypeFicheCours& fiche, const TypeProprietesPlacement& p) {
  TypeControleCreation c;
  const uint64_t potentielles = fiche.SemainesPotentielles.Semaines();
  // With mobility 1 each session needs a week of its own, so 12 sessions over 10 potential weeks
  // raise the alert; cumulable sessions may share a week and are not tested.
  c.Alerte = p.Mobilite == 1 && uint32_t(__builtin_popcountll(potentielles)) < fiche.NombreSemaines;
  bool ressource = false;
  for (uint8_t k = 1; k < NombreCategoriesRubriques && !ressource; ++k) {
    // Groupings do not count, so a sheet with a grouping alone cannot be created; another resource
    // counts only if it has at least one week.
    if (k == Categorie(G::Groupe)) continue;
    for (const TRubrique* r : fiche.ListeRubriquesDeCategorie(k))
      if (r->Element && !r->SemainesRelation.EstVide()) ressource = true;
  }
  uint32_t matieres = 0;
  for (const TRubrique* r : fiche.ListeRubriquesDeCategorie(CategorieMatiere))
    if (r->Element) ++matieres;
  c.Creer = ressource && !c.Alerte && matieres == 1 && potentielles != 0;
  return c;
}

std::string TexteAlerteSeances() { return ecrcreat::EcrCreatAlerte1.Texte() + "\r\n" + ecrcreat::EcrCreatAlerte2.Texte(); }

// A number below 1 is tested first, so 0 gets that message whatever the mobility. The caller must
// already have found the number out of range, since there is no answer for a valid one.
TypeRefusSeances RefusNombreSeances(int32_t tape, int32_t maximum, const TypeProprietesPlacement& proprietes) {
  if (tape < 1) return {SupConstLe_nombre_de_seances_doit_etre_stricteme9.Texte(), {}};
  if (proprietes.Mobilite == 2) return {Format(ecrcreat::EcrCreatSeancesAuPlus.Texte(), {maximum}), {}};
  return {TexteAlerteSeances(), ecrcreat::EcrCreatAlerteTitre.Texte()};
}

std::array<TypeEtatRangSemaines, 3> EtatsRangsSemaines(int modifie, const TypeProprietesPlacement& proprietes,
                                                        const TypeDomaineHebdomadaire& potentielles,
                                                        const TypeDomaineHebdomadaire& cours,
                                                        const TypeDomaineHebdomadaire& verrouillees) {
  using D = TypeDomaineHebdomadaire;
  const bool mobile = proprietes.Mobilite != 0;
  const D libres = D::DepuisEntier64(D::MasqueSemaines & ~verrouillees.Semaines());
  // Each case fills just the rows it opens; a row left alone keeps its defaults, among them a
  // maximum of -1.
  std::array<TypeEtatRangSemaines, 3> e{};
  switch (modifie) {
    case RangPotentiel:
      e[RangPotentiel].Actives = libres;
      e[RangRubrique].Vide = true;
      break;
    case RangCours:
      if (mobile) {
        e[RangCours].Actives = potentielles;
        e[RangCours].ValeurMaximale =
            proprietes.Mobilite == 2 ? 999 : int32_t(__builtin_popcountll(potentielles.Semaines()));
      } else {
        e[RangCours].Actives = libres;
        e[RangCours].ValeurMaximale = 0;
        e[RangRubrique].Vide = true;
      }
      break;
    case RangRubrique:
      e[RangRubrique].Actives = potentielles;
      break;
    default:
      if (mobile) e[RangPotentiel].Actives = libres;
      e[RangCours].Actives = mobile ? potentielles : libres;
      e[RangRubrique].Actives = mobile ? potentielles : cours;
      break;
  }
  return e;
}

// For example, take a course on weeks 1 to 15, a grouping of 30 on weeks 1 to 10 and a class of 25
// outside it on weeks 5 to 15. The first pass narrows s to weeks 5 to 10 and sums 55, the next
// finds 30 on weeks 1 to 4, the last 25 on weeks 11 to 15, so the answer is 55.
uint32_t EffectifCalcule(const TypeFicheCours& fiche, const TypeProprietesPlacement& p) {
  uint64_t reste = SemainesDuCours(fiche, p);
  uint32_t maximum = 0;
  const TRubriqueDynArray rubriques = RubriquesDesGroupesAuxSalles(fiche);
  // Each pass takes the weeks shared by the rows met, so that a sum is never
  // made of rows that do not sit together in some week.
  while (reste) {
    uint64_t s = reste;
    uint32_t somme = 0;
    TCardinalDynArray comptes;
    for (const TRubrique* r : rubriques) {
      if (!r->Element || r->Categorie == CategorieSalle || !(r->SemainesRelation.Semaines() & s)) continue;
      const G g = TRessource::Genre(r->Element);
      if (g == G::Groupe) {
        somme += EffectifRessource(r->Element);
        comptes.push_back(r->Element);
      } else if (EstPartie(g) && !EstComposanteDe(r->Element, comptes)) {
        somme += EffectifRessource(r->Element);
      }
      // A row gets this far only if it shares a week with s, so s never becomes empty; at least
      // one week leaves reste per pass and the loop ends.
      s &= r->SemainesRelation.Semaines();
    }
    maximum = std::max(maximum, somme);
    reste &= ~s;
  }
  return maximum;
}

std::array<int32_t, 52> EffectifsParSemaine(const TypeFicheCours& fiche, uint32_t exclue) {
  std::array<int32_t, 52> manque{};
  const TRubriqueDynArray rubriques = RubriquesDesGroupesAuxSalles(fiche);
  const bool calculer = fiche.Effectif == 0;
  for (int w = 1; w <= 52; ++w) {
    // Rooms come last in the list, so valeur holds all the students when the first capacity is
    // subtracted: 35 students and a room of 30 leave 5, a second room of 10 gives -5, stored as 0.
    int64_t valeur = fiche.Effectif;
    TCardinalDynArray comptes;
    for (const TRubrique* r : rubriques) {
      if (!r->Element || r->Element == exclue || !(r->SemainesRelation.Semaines() & Bit(w))) continue;
      const G g = TRessource::Genre(r->Element);
      const int64_t effectif = EffectifRessource(r->Element);
      if (g == G::Groupe) {
        if (calculer) valeur += effectif;
        comptes.push_back(r->Element);
      } else if (EstPartie(g)) {
        if (calculer && !EstComposanteDe(r->Element, comptes)) valeur += effectif;
      } else if (g == G::Salle) {
        // A room without a stated capacity holds everyone.
        valeur = effectif == 0 ? 0 : valeur - effectif;
      }
    }
    manque[size_t(w - 1)] = int32_t(std::clamp<int64_t>(valeur, 0, INT32_MAX));
  }
  return manque;
}

bool SallesTropPetites(const TypeFicheCours& fiche, uint64_t semaines) {
  const auto manque = EffectifsParSemaine(fiche, 0);
  for (int w = 1; w <= 52; ++w)
    if ((semaines & Bit(w)) && manque[size_t(w - 1)] > 0) return true;
  return false;
}

TypeFicheCreationCours FicheDeCreation(const TypeFicheCours& fiche, const TypeChoixCreation& choix) {
  TypeFicheCreationCours f;
  f.matiere = fiche.Matiere();
  f.duree = fiche.Duree;
  f.effectif = fiche.Effectif;
  for (uint8_t k = 1; k < NombreCategoriesRubriques; ++k)
    for (const TRubrique* r : fiche.ListeRubriquesDeCategorie(k))
      if (r->Element) f.ressources.push_back({r->Element, r->SemainesRelation});
  const TypeProprietesPlacement& p = choix.Proprietes;
  f.mobilite = p.Mobilite == 0   ? TypeMobiliteCours::Determine
               : p.Mobilite == 1 ? TypeMobiliteCours::Mobile
                                 : TypeMobiliteCours::Cumulable;
  f.choixFractionnement = p.Variabilite != 0 ? 1 : 0;
  f.semainesCours = fiche.SemainesCours;
  f.semainesPotentielles = fiche.SemainesPotentielles;
  // With fixed sessions their number is that of the course weeks, so weeks 1, 3 and 5 give 3; the
  // sheet's own counter is read only for sessions that move.
  f.nombreSemaines = p.Mobilite != 0 ? int32_t(fiche.NombreSemaines)
                                     : int32_t(__builtin_popcountll(fiche.SemainesCours.Semaines()));
  f.nombreProteges = choix.Protege ? 1 : 0;
  f.nombreNonPlacables = choix.NonPlacable ? 1 : 0;
  f.indisposCours = choix.Indisponibilites;
  f.voeuxCours = choix.Voeux;
  return f;
}

TPeintureGrille::TPeintureGrille(const TypeOccupation& avant, int32_t ligne, int32_t colonne, int32_t placesParJour)
    : avant_(avant), ligne_(ligne), colonne_(colonne), placesParJour_(placesParJour) {
  // Places run down one day and then on to the next: with 20 places per day, row 3 of column 2 is
  // place 43, that is bit 11 of word 1.
  poser_ = !PlaceDansOccupation(avant_, uint32_t(ligne + colonne * placesParJour));
}

TypeOccupation TPeintureGrille::Vers(int32_t ligne, int32_t colonne) const {
  // Starting from avant_ each time, not from the last result, is what restores the cells a
  // shrinking drag leaves.
  TypeOccupation r = avant_;
  for (int32_t c = std::min(colonne, colonne_); c <= std::max(colonne, colonne_); ++c)
    for (int32_t l = std::min(ligne, ligne_); l <= std::max(ligne, ligne_); ++l) {
      const uint32_t place = uint32_t(l + c * placesParJour_);
      if (place / 32 >= r.size()) continue;
      if (poser_) r[place / 32] |= 1u << (place % 32);
      else r[place / 32] &= ~(1u << (place % 32));
    }
  return r;
}

std::string MemoStocke(const std::string& texte) {
  const size_t debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  std::string m = texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
  if (m.size() > 255) {
    // m[fin] is the first byte dropped. With a two-byte character at 254 and 255, byte 255 is a
    // continuation byte, fin steps back to 254 and the whole character goes, leaving 254 bytes.
    size_t fin = 255;
    while (fin > 0 && (uint8_t(m[fin]) & 0xC0) == 0x80) --fin;  // not inside a UTF-8 character
    m.resize(fin);
  }
  return m;
}

VT_INSTANCE_STATIQUE(SuitesCreation, TypeSuitesCreation)

void InstallerSuitesCreation() {
  // Acces and Afficher are not set here; CreerCopies skips a follow-up that is empty.
  TypeSuitesCreation& s = SuitesCreation();
  s.Creer = [](const TypeFicheCreationCours& fiche, uint32_t& cours) {
    if (!CreerCoursDeLaFiche(fiche, true)) return false;
    // The new number is read from the current article of XiCours straight after the creation, so
    // nothing that moves it may come between; 0 counts as a refusal.
    cours = XiCours ? XiArticleCourant(XiCours) : 0;
    return cours != 0;
  };
  s.Site = [](uint32_t cours, uint32_t site) {
    const auto& verrouillees = PortsParametresUtilisateur().SemainesVerrouillees;
    // The site is given on every week except the locked ones; with no port for the locked weeks,
    // no week is left out.
    const D semaines = D::DepuisEntier64(D::MasqueSemaines & ~(verrouillees ? verrouillees().Semaines() : 0));
    return ModifierSiteCoursParService(cours, site, semaines) != 0;
  };
  s.VerifierGroupes = [](uint32_t cours) { VerifierGroupesDuCoursNumero(cours, true); };
  s.RespecterPauses = [](uint32_t cours, bool respecter) {
    // A failing service must not stop the copies still to be made, so the exception becomes a
    // plain failure that CreerCopies counts.
    try {
      IPtr<IServiceCours> service = ServiceCours();
      return EstSucces(service->ModifierRespecterPausesTableau({cours}, respecter, OOT_ContinuerSiErreur).get());
    } catch (const Exception&) {
      return false;
    }
  };
  s.Memo = [](uint32_t cours, const std::string& memo) {
    TypeChaineCourte255 m;
    m.Definir(memo);
    return ModifierMemoCoursParService(cours, m, DomainePlein) != 0;
  };
}

TypeBilanCreation CreerCopies(const TypeFicheCours& fiche, const TypeChoixCreation& choix) {
  TypeBilanCreation bilan;
  const TypeSuitesCreation& s = SuitesCreation();
  if (!s.Creer) return bilan;
  const TypeFicheCreationCours f = FicheDeCreation(fiche, choix);
  const std::string memo = MemoStocke(choix.Memo);
  // Asking for 0 copies gives 1, and asking for 25 gives 10.
  const uint32_t copies = std::clamp<uint32_t>(choix.Exemplaires, 1, 10);
  auto suite = [&](bool reussie) {
    if (!reussie) ++bilan.SuitesEchouees;
  };
  for (uint32_t i = 0; i < copies; ++i) {
    uint32_t cours = 0;
    if (!s.Creer(f, cours) || !cours) {
      ++bilan.Refusees;
      continue;
    }
    // The course stays in Crees even if a follow-up fails: nothing is undone, the failure is only
    // counted.
    bilan.Crees.push_back(cours);
    if (choix.Site && s.Site) suite(s.Site(cours, choix.Site));
    if (s.VerifierGroupes) s.VerifierGroupes(cours);
    // A refused respect of breaks is reported like the other follow-ups.
    if (s.RespecterPauses) suite(s.RespecterPauses(cours, choix.RespecterPauses));
    if (s.Afficher) s.Afficher(cours);
    if (!memo.empty() && s.Memo) suite(s.Memo(cours, memo));
    if (choix.Protege && s.Acces) suite(s.Acces(cours, choix.AccesPersonnalise));
  }
  return bilan;
}

TypeCouleursCaseCreation CouleursCaseCreation(const TypeFicheCours& fiche, uint32_t place) {
  TypeCouleursCaseCreation c;
  // Unavailability is tested first and wins over a wish on the same place; the mark is chosen
  // apart, so a wished place that is occupied is green with a white mark.
  if (PlaceDansOccupation(fiche.IndisposCours, place)) c.Fond = CouleurPeinteIndispo;
  else if (PlaceDansOccupation(fiche.VoeuxCours, place)) c.Fond = CouleurPeinteVoeu;
  if (PlaceDansOccupation(fiche.OccupationRessources, place)) c.Marque = CouleurMarqueOccupee;
  return c;
}

// The box follows resource kind 1 (Groupe) of the lunch-break rule: the
// default kinds leave it out, so the box shows only once the planner has put
// groups under the rule.
bool PausesConcernees() {
  // A base without lunch-break settings answers false, like one whose rule is off.
  const TParametresDemiPension* p = ParametresDemiPensionDe(NetBaseApplication(0));
  return p && p->Activation && p->GenresRessources.Contient(TypeGenreRessource::Groupe);
}

}  // namespace vt
