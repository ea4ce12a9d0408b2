/*
 * Composes the head of the course sheet and lists the resources that a removal of rows takes out.
 * RemplirEnteteFicheCours collects the sheet's course numbers and branches on none, one or
 * several; a lone course goes on to RemplirCoursSeul for its period, placement and pictures.
 * Course data comes through a shared cursor: XiLire has to succeed before CoursCourant or
 * CoursCourantProtege is used. RessourcesARetirer works apart from this, on the sheet's rows.
 */
#include "screens/courses/rules/EnteteFiche.h"

#include <set>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/protection/SupProtectionCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTaches.h"
#include "domain/acces/AccesCours.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "screens/planning/domaines/PlaceFuture.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"

namespace vt {

namespace {

using E = TypeEtatCours;

// The cast is unchecked, so a value outside the listed states leaves the switch and yields an
// empty name.
const char* ImageEtat(uint8_t etat) {
  switch (E(etat)) {
    case E::EnEchec: return "EtatEnEchec";
    case E::Impose: return "VerrouRouge";
    case E::Pose: return "EtatPlace";
    case E::APoser: return "EtatNonPlace";
    case E::NonPlacable: return "EtatNonPlacable";
  }
  return "";
}

// Without label settings for the current base, the bare place number is shown.
std::string LibellePlace(TypePositionPlage position, uint32_t place) {
  const TParametresLibelleHeure* p = ParametresLibelleHeureDe(BaseCourante());
  return p ? p->LireLibelle(position, place) : std::to_string(place);
}

// Expects the course cursor to be on cours already, since the protection is read from the cursor
// and not from c.
void RemplirCoursSeul(const TypeFicheCours& fiche, uint32_t cours, const TypeCoursXi& c, TypeEnteteFiche& e) {
  const bool place = EstPlace(c.etat);
  // A placed or non-mobile course shows the weeks to process over all its weeks: 4 of 10 weeks in
  // processing gives "4 / 10".
  if (place || !c.coursMobile) {
    const TypeDomaineHebdomadaire traitees =
        IntersectionDomaines(c.domaineCours.semaines, ParametresTraitement().DomaineTraitement(true));
    e.titre = EcrFicheCoursSeances.Texte() + " " + std::to_string(NombreSemainesDomaine(traitees)) + " / " +
              std::to_string(NombreSemainesDomaine(c.domaineCours.semaines));
  } else {
    // A mobile course not placed counts its sessions, the same on both sides.
    e.titre = EcrFicheCoursSeances.Texte() + " " + std::to_string(c.nombreSemaines) + " / " +
              std::to_string(c.nombreSemaines);
  }
  e.protege = CoursCourantProtege();
  e.demandeReservation = TCours::AReservationSalle(cours);
  e.placement = "     ";
  // A course that cannot be placed keeps both pictures empty and the placement text at its base
  // indent.
  if (c.etat != uint8_t(E::NonPlacable)) {
    e.imageStatut = c.fractionnement != 0 ? "CoursVariable12Encadrer" : "CoursFixe12Encadrer";
    if (c.coursMobile) {
      // The value 2 matters only for a mobile course; the status picture above treats every
      // nonzero value alike.
      e.imageMobilite = c.fractionnement == 2 ? "CoursCumulable12Encadrer" : "CoursMobile12Encadrer";
      e.placement += "    ";
    }
  }
  const std::string effectif = TTextesCours::TexteEffectif();
  // A lone dash counts as no headcount, so it adds nothing to the text.
  if (!effectif.empty() && effectif != "-")
    e.placement += " - " + effectif + " " + EcrFicheCoursEffectifEgal.Texte();
  // 255 is sorted out first and means no state picture.
  e.imageEtat = c.etat == 255 ? "" : ImageEtat(c.etat);
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  // Falls back to 1 so that the divisions below never divide by zero.
  const uint32_t parJour = PlacesParJour() ? PlacesParJour() : 1;
  // A place beyond the grid is handled like an unplaced course. With 20 places a day, place 45
  // gives day 45 / 20 + 1 = 3 and start 45 % 20 = 5.
  if (place && c.place < NombrePlaces()) {
    const int32_t jour = int32_t(c.place / parJour) + 1;
    e.periode = TJourVT::NomJour(jour, true, true, false);
    std::string date;
    // The date goes in the visible text only when the course has a single week; with more weeks,
    // the dates are left to the hint.
    if (NombreSemainesDomaine(fiche.SemainesCours) == 1) {
      TMethodesDomaineVT::LibelleDateDomaine(fiche.SemainesCours, jour, date, "tiret dd mmm", TTempsVT::PremiereDate());
      e.periode += " " + date;
    }
    TMethodesDomaineVT::LibelleDomaineDatesTiret(fiche.SemainesCours, jour, e.hintPeriode,
                                                 NombreSemainesDomaine(fiche.SemainesCours) == 1 ? "tiret dd mmm"
                                                                                                 : "au dd mmm",
                                                 jour, TTempsVT::PremiereDate());
    // The end is the last place occupied, hence the minus one: start 5 with duration 4 ends at 8.
    // A zero duration ends where it starts instead of wrapping below zero.
    const uint32_t debut = c.place % parJour, fin = debut + (c.duree ? c.duree - 1 : 0);
    e.periode += " " + SupConstDe.Texte() + " " + LibellePlace(H_Debut, debut) + " " + SupConstA1.Texte() + " " +
                 LibellePlace(H_Fin, fin);
  } else {
    // Without a usable place, the period is the duration, and the hint runs over the potential
    // weeks from the first to the last working day.
    e.periode = TTextesCours::TexteDuree();
    TMethodesDomaineVT::LibelleDomaineDatesTiret(fiche.SemainesPotentielles, jours.PremierJour(), e.hintPeriode,
                                                 "au dd mmm", jours.DernierJour(), TTempsVT::PremiereDate());
  }
}

}  // namespace

TypeEnteteFiche RemplirEnteteFicheCours(const TypeFicheCours& fiche) {
  TypeEnteteFiche e;
  TCardinalDynArray cours;
  IndicesVersTableau(fiche.Cours, cours);
  if (cours.empty() || !XiCours) {
    e.titre = SupConstAucun1.Texte() + " " + SupConstCours.Texte();
    return e;
  }
  // Declared before the first read so that the cursor is put back on every return below.
  TPositionXi position(XiCours);
  if (cours.size() == 1) {
    TypeCoursXi c;
    if (!XiLire(XiCours, cours[0])) return e;
    // Held as a copy, so c stays the same even if a later call moves the cursor.
    c = CoursCourant();
    const bool pere = c.parente == uint8_t(TypeParenteCours::CoursPere);
    // A parent counts as its children. A parent with exactly one child can still go on to the
    // detailed head, provided the sheet has no NombrePeres; otherwise only the count and the
    // protection are filled.
    const uint32_t n = pere ? TCours::NombreFils(cours[0]) : 1;
    if (n != 1 || fiche.NombrePeres > 0) {
      e.titre = std::to_string(n) + " " + SupConstCours.Texte();
      e.protege = CoursCourantProtege();
      return e;
    }
    RemplirCoursSeul(fiche, cours[0], c, e);
    // The debug options name the course record and where its moving block
    // would land, for the one who reads a trace beside the screen: the
    // sheet's own option, and the blocks' one that shows the same number.
    if (OptionsDebug().NumeroCoursDansFicheCours || OptionsDebug().NumeroCoursDansBloc) {
      // UINT32_MAX stands for no landing place. The number replaces the sessions title: course 12
      // landing at 45 reads "#12 p45".
      const uint32_t cible = PlaceFutureDesGrilles(UINT32_MAX);
      e.titre = "#" + std::to_string(cours[0]) + (cible == UINT32_MAX ? "" : " p" + std::to_string(cible));
    }
    return e;
  }
  uint32_t total = 0, proteges = 0;
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (!XiLire(XiCours, n)) continue;
    c = CoursCourant();
    const bool pere = c.parente == uint8_t(TypeParenteCours::CoursPere);
    // A parent adds its children unless bit 4 of compactabilite is set, in which case it adds one.
    // A parent of three and a plain course make 4.
    total += pere && !(c.compactabilite & 4) ? TCours::NombreFils(n) : 1;
    if (CoursCourantProtege()) ++proteges;
  }
  e.titre = std::to_string(total) + " " + SupConstCours.Texte();
  // The protected count is written only for a mix: 2 of 5 entries adds it, while 5 of 5 only sets
  // protege.
  if (proteges > 0 && proteges < cours.size())
    e.titre += " - " + EcrFicheCoursDont.Texte() + " " + std::to_string(proteges);
  e.protege = proteges > 0;
  return e;
}

std::vector<uint32_t> RessourcesARetirer(const TypeFicheCours& fiche, uint8_t categorie,
                                         const std::vector<uint32_t>& rangsDansCategorie) {
  // The set drops a resource met on several rows and gives the result in ascending order.
  std::set<uint32_t> ressources;
  if (categorie == CategorieMatiere || categorie >= NombreCategoriesRubriques) return {};
  for (uint32_t rang : rangsDansCategorie) {
    const TRubrique* r = fiche.RubriqueDeCategorie(rang, categorie);
    if (!r || !r->Element) continue;
    // Weeks all locked or outside processing: the courses keep the resource there.
    if (!r->SemainesRelation.EstVide() && !SemainesATraiterHorsVerrouillage(r->SemainesRelation)) continue;
    // A row with no weeks at all also gets here, because the week test only holds back rows that
    // have some.
    ressources.insert(r->Element);
  }
  return {ressources.begin(), ressources.end()};
}

}  // namespace vt
