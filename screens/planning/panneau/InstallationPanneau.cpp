/*
 * Connects the availability panel to the rest of the application. The panel is registered as a
 * frame, and a port of callbacks gives it the current selection, the course sheet, the rights, the
 * weeks and the calendar texts. Painting goes from the panel through the port to the availability
 * services, for the courses of the sheet or for a list of resources, and comes back as counts. The
 * helpers that read a resource or a course first position the shared Xi tables on its record,
 * because the calculations that follow work on the current record.
 */
#include "screens/planning/panneau/InstallationPanneau.h"

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Sessions.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/cours/EnregistrementCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/protection/SupProtectionCours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "screens/planning/rules/JoursFeriesCours.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

// The weeks of the resource: its availability flags and its course counts,
// table 0 over the working weeks, then one table per working week.
TypeCodesPeinture CodesRessource(uint32_t ressource) {
  // Stays without any table when the resource can't be read.
  TypeCodesPeinture codes;
  if (!XiRessource) return codes;
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return codes;
  // The two calculations take no resource number: they rely on the record XiLire has just read.
  auto table = [](const D& semaines) {
    TTableauParPlace occupation(NombrePlaces()), disponibilites(NombrePlaces());
    CalculerOccupationRessourceCourante(false, semaines, occupation);
    CalculerDisponibilitesRessourceCourante(disponibilites, semaines);
    std::vector<uint32_t> v(NombrePlaces());
    // Each code packs two results in one number: the indicator bits come from the availabilities
    // and the value bits from the course count. The masks keep either from spilling into the
    // other's bits.
    for (uint32_t p = 0; p < v.size(); ++p)
      v[p] = (disponibilites.Lire(p) & MasqueIndicateursOccupation) | (occupation.Lire(p) & MasqueValeurOccupation);
    return v;
  };
  const D travail = ParametresUtilisateur().SemainesSelectionnees();
  codes.tables.push_back(table(travail));
  // Same walk through the year as SemainesTravail below, so table i matches entry i - 1 of that
  // list. With working weeks 3 and 5, table 0 covers both, table 1 week 3 and table 2 week 5.
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (travail.Contient(s)) codes.tables.push_back(table(D{}.Inclure(s)));
  return codes;
}

TCardinalDynArray CoursDeLaFiche() {
  TCardinalDynArray cours;
  IndicesVersTableau(FicheCours().Cours, cours);
  return cours;
}

// Per place, how many of the sheet's courses have the flag, read from each
// course's own availabilities.
std::vector<uint32_t> CoursConcernes(uint8_t genre) {
  // One entry per place even when the courses can't be read, so the caller can index the result by
  // place in every case.
  std::vector<uint32_t> comptes(NombrePlaces(), 0);
  if (!XiCours) return comptes;
  TPositionXi position(XiCours);
  TypeOccupation occupation;
  CreerOccupation(occupation);
  for (uint32_t cours : CoursDeLaFiche()) {
    // A course that can't be read is passed over and adds nothing to the counts.
    if (!XiLire(XiCours, cours)) continue;
    LireDisponibilitesCours(occupation, TypeGenreDisponibilite(genre));
    // If two of three courses have the flag at place 12, entry 12 ends at 2.
    for (uint32_t p = 0; p < comptes.size(); ++p) comptes[p] += PlaceDansOccupation(occupation, p) ? 1 : 0;
  }
  return comptes;
}

// The painted places make a rectangle of the grid (days as columns): one
// call over the whole year for the sheet's courses; answers the protected
// courses left out. The sheet then reads their sets again.
uint32_t ModifierCours(uint8_t genre, bool ajouter, const std::vector<uint32_t>& places) {
  // At least 1, as it divides the place numbers below.
  const uint32_t P = std::max<uint32_t>(1, PlacesParJour());
  const TCardinalDynArray cours = CoursDeLaFiche();
  if (places.empty() || cours.empty()) return 0;
  uint32_t premierJour = UINT32_MAX, dernierJour = 0, premierePlace = UINT32_MAX, dernierePlace = 0;
  // Reduces the places to their bounding rectangle. With 20 places a day, the places 25, 26, 45
  // and 46 give days 1 to 2 and places 5 to 6. The input must already fill its rectangle: a place
  // missing inside it would be changed as well.
  for (uint32_t p : places) {
    premierJour = std::min(premierJour, p / P);
    dernierJour = std::max(dernierJour, p / P);
    premierePlace = std::min(premierePlace, p % P);
    dernierePlace = std::max(dernierePlace, p % P);
  }
  const auto g = TypeGenreDisponibilite(genre);
  const D annee = D::Plage(PremiereSemaineAnnee, DerniereSemaineAnnee);
  const TypeResultatsDisponibilites r =
      ajouter ? AjouterUneDisponibiliteTableauParService(cours, g, annee, premierJour, dernierJour, premierePlace,
                                                         dernierePlace)
              : EnleverUneDisponibiliteTableauParService(cours, g, annee, premierJour, dernierJour, premierePlace,
                                                         dernierePlace);
  // Comes after the service call so that the sheet's sets reflect the change.
  FicheCours().CalculerDomaines();
  return r.Proteges;
}

// The weeks of the resource's availability entry covering the place.
D SemainesDisponibiliteALaPlace(uint32_t ressource, uint32_t place) {
  if (!XiRessource) return {};
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return {};
  // The result travels through globals: the flag is raised, the calculation runs for the place,
  // and the weeks are read back from a 64-bit set. SurlignerSemaines lowers the flag when it is
  // given an empty set.
  AfficherDisponibiliteALaPlace = true;
  CalculerDisponibiliteALaPlace(place);
  return D::DepuisEntier64(DomaineDisponibiliteALaPlace);
}

void SurlignerSemaines(const D& semaines) {
  if (semaines.EstVide()) AfficherDisponibiliteALaPlace = false;
  // The main domain bar may not exist, and then there is nothing to highlight. An empty set is
  // passed on too, which clears the highlight.
  if (TBarreDomaines* barre = BarreDomainesPrincipale()) barre->Objet()->SetSemainesSurlignees(semaines);
}

// The lunch break of the base when it applies and concerns the genre
// (-1: any genre).
TLimitesJournee LimitesJournee(int32_t genre) {
  // The lunch fields keep their defaults when there is no base, when the break is inactive or when
  // the genre is not concerned.
  TLimitesJournee l;
  l.placesParJour = int32_t(PlacesParJour());
  TNetBase* base = NetBaseApplication(0);
  const TParametresDemiPension* dp = base ? ParametresDemiPensionDe(base) : nullptr;
  // A negative genre is accepted before the conversion, so -1 is not looked up in the set of
  // genres.
  if (dp && dp->Activation && (genre < 0 || dp->GenresRessources.Contient(TypeGenreRessource(genre)))) {
    l.debutDemiPension = int32_t(dp->Debut);
    l.finDemiPension = int32_t(dp->Fin);
  }
  return l;
}

}  // namespace

// The callbacks capture nothing: they look up the current list, the sheet and the parameters each
// time they are called, so they follow the user's changes without being installed again.
void InstallerPanneauDisponibilites() {
  // The sheet beside the resource lists and the course list.
  EnregistrerCadre("TFicheAffichageDonneeGrilleKvd", [](QWidget* parent, TAffichage&) -> QWidget* {
    // With no current list the sheet opens for genre 8, the course list.
    const IAffichageListe* liste = AffichageListeCourant();
    return new TFicheAffichageDonneeGrilleKvd(liste ? liste->GenreListe() : 8, parent);
  });
  TypePortPanneauDisponibilites& p = PortPanneauDisponibilites();
  p.Selection = [] {
    const IAffichageListe* liste = AffichageListeCourant();
    if (!liste) return std::vector<uint32_t>{};
    // The course list gives courses; a resource list gives its composition
    // links, read here as the resources they lead to, in the order chosen.
    if (liste->GenreListe() == 8) return liste->LireSelection();
    // A link that leads to no existing resource gives 0 and is dropped, so the result can be
    // shorter than the selection.
    std::vector<uint32_t> ressources;
    for (uint32_t lien : liste->LireSelection())
      if (const uint32_t r = Ressource2Existante(lien)) ressources.push_back(r);
    return ressources;
  };
  p.Genre = [](uint32_t r) { return int32_t(TRessource::Genre(r)); };
  p.Libelle = [](uint32_t r) {
    // The label function is itself a port that may be unset; the bare number then stands in for
    // the name.
    const auto& f = EcransFicheCours().LibelleRessource;
    return f ? f(r, TRessource::Genre(r), 0) : std::to_string(r);
  };
  p.TexteSelection = [] {
    const IAffichageListe* liste = AffichageListeCourant();
    if (!liste) return std::string{};
    // Counts the raw selection, links included, without resolving them to resources as Selection
    // does.
    const std::vector<uint32_t> selection = liste->LireSelection();
    return TexteNombreElementsSelection(uint8_t(liste->GenreListe()), selection, int32_t(selection.size()), false);
  };
  p.Protegee = [](uint32_t r) { return RessourceProtegee(r); };
  p.EstGroupeDeSalles = [](uint32_t r) { return TSalle::EstGroupeDeSalles(r); };
  p.GroupeDeLaSalle = [](uint32_t r) { return TSalle::GroupeDeLaSalle(r); };
  p.SallesDuGroupe = [](uint32_t g) {
    // The service fills its own array type, copied here into the vector the port expects.
    TCardinalDynArray salles;
    TSalle::SallesDuGroupe(g, salles);
    return std::vector<uint32_t>(salles.begin(), salles.end());
  };
  p.Codes = CodesRessource;
  p.Consultation = [] { return ModeConnexion() == MC_Consultation; };
  p.NombreCoursFiche = [] { return FicheCours().Cours.Nombre; };
  p.CoursConcernes = CoursConcernes;
  p.ModifierCours = ModifierCours;
  p.PlacesDuCoursFiche = [] {
    std::vector<uint32_t> places;
    const TCardinalDynArray cours = CoursDeLaFiche();
    TypeCoursXi c;
    // Gives places for a sheet holding exactly one course that can be read and is placed;
    // otherwise the list is empty. A course at place 42 lasting 3 gives 42, 43 and 44.
    if (cours.size() == 1 && TCours::Lire(cours.front(), c) && EstPlace(c.etat))
      for (uint32_t i = 0; i < c.duree; ++i) places.push_back(c.place + i);
    return places;
  };
  p.AfficherFicheCours = [] { AppelerPort(PortsGrilleCours().AfficherFicheCours); };
  p.MarquerFicheARecalculer = [] { AppelerPort(PortSaisieDomaines().MarquerFicheARecalculer); };
  p.PlacesOccupeesFiche = [] {
    std::vector<uint32_t> places;
    // Tests every place of the week against the occupation set kept by the sheet.
    for (uint32_t place = 0; place < NombrePlaces(); ++place)
      if (PlaceDansOccupation(FicheCours().OccupationRessources, place)) places.push_back(place);
    return places;
  };
  p.SemainesDisponibiliteALaPlace = SemainesDisponibiliteALaPlace;
  p.SurlignerSemaines = SurlignerSemaines;
  p.LimitesJournee = LimitesJournee;
  p.TousCoursProteges = [] {
    const TCardinalDynArray cours = CoursDeLaFiche();
    // all_of answers true on an empty range, so without the first test a sheet with no course
    // would count as fully protected.
    return !cours.empty() && std::all_of(cours.begin(), cours.end(), [](uint32_t c) { return CoursProtege(c); });
  };
  p.Droit = [](int32_t genre) {
    // Three kinds of resource have their own right. The value -1 stands for courses and is
    // compared as the plain integer; any other genre is refused.
    switch (TypeGenreRessource(genre)) {
      case TypeGenreRessource::Professeur: return DroitModifierEnseignants();
      case TypeGenreRessource::Classe: return DroitModifierDiplomes();
      case TypeGenreRessource::Salle: return DroitModifierSalles();
      default: return genre == -1 && DroitModifierCours();
    }
  };
  p.SemainesATraiter = [] { return ParametresTraitement().DomaineTraitement(false); };
  p.SemainesVerrouillees = [] {
    // The function may be unset, and then no week is locked.
    const auto& f = PortsParametresUtilisateur().SemainesVerrouillees;
    return f ? f() : D{};
  };
  p.SemainesTravail = [] {
    // In rising order, which the tables of CodesRessource follow from index 1 on.
    std::vector<int32_t> semaines;
    const D travail = ParametresUtilisateur().SemainesSelectionnees();
    for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
      if (travail.Contient(s)) semaines.push_back(s);
    return semaines;
  };
  p.PlacesParJour = [] { return int32_t(PlacesParJour()); };
  // A single working week dates its days; several name them.
  p.TitresJours = [] {
    QStringList jours;
    // At least 1, as it divides the number of places to find the number of days: 100 places at 20
    // a day give 5 titles.
    const uint32_t parJour = std::max<uint32_t>(1, PlacesParJour());
    const uint64_t travail = ParametresUtilisateur().SemainesSelectionnees().Semaines();
    for (uint32_t j = 0; j < NombrePlaces() / parJour; ++j)
      jours << TitreJour(TTempsVT::JoursOuvres().JourDIndice(j), travail, QStringLiteral("ddd dd MMMM"),
                         TTempsVT::PremiereDate());
    return jours;
  };
  // Days laid down as rows: the weeks are the columns.
  p.SemainesEnColonnes = [] { return ParametresUtilisateur().JoursVerticaux(); };
  p.JoursPlanning = [] {
    const TParametresUtilisateur& u = ParametresUtilisateur();
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    TypeJoursPlanning j;
    // Both ranks are counted from the base's first day and the last one is included, hence the +
    // 1: ranks 1 to 4 make 4 days. The number of visible days is a separate setting and may differ
    // from that count.
    j.premier = ouvres.RangJourOuvre(u.PremierJourAffiche(), ouvres.PremierJour());
    j.nombre = ouvres.RangJourOuvre(u.DernierJourAffiche(), ouvres.PremierJour()) - j.premier + 1;
    j.visibles = int32_t(u.NombreJoursAffiches());
    return j;
  };
  p.TitreSemaine = [](int32_t s) {
    // The label depends on the user's week display setting and on the first date of the base, both
    // read at each call.
    return TMethodesCalendrier::LibelleSemaine(s, ParametresUtilisateur().AffichageSemaines(), TTempsVT::PremiereDate());
  };
  p.DateDansHint = [] { return ParametresUtilisateur().DateDansHintGrille(); };
  p.TexteDateJour = TexteDateJourSemaine;
  p.TexteSemaine = [](int32_t s) {
    std::string texte;
    LibelleSemaine(s, texte);
    return texte;
  };
  p.ChoixAffichage = [] { return int32_t(ParametresUtilisateur().ChoixAffichageGrille()); };
  p.SetChoixAffichage = [](int32_t choix) { ParametresUtilisateur().DefinirChoixAffichageGrille(uint8_t(choix)); };
  p.ModifierRessources = [](const std::vector<uint32_t>& ressources, uint8_t genre, bool ajouter,
                            const TypeAppelDisponibilite& a) {
    // Filled by whichever service runs, then repacked into the panel's own type in the order fully
    // treated, partly treated, protected.
    TypeComptesDisponibilites comptes;
    // The service takes its own array type, so the resources are copied in the order given.
    const TCardinalDynArray tableau(ressources.begin(), ressources.end());
    const auto g = TypeGenreDisponibilite(genre);
    if (ajouter)
      AjouterUneDisponibiliteDuTableauRessources(tableau, g, a.semaines, a.premierJour, a.dernierJour,
                                                 a.premierePlace, a.dernierePlace, comptes);
    else
      EnleverUneDisponibiliteDuTableauRessources(tableau, g, a.semaines, a.premierJour, a.dernierJour,
                                                 a.premierePlace, a.dernierePlace, comptes);
    return TypeComptesDisponibilite{comptes.totalementTraites, comptes.partiellementTraites, comptes.proteges};
  };
  p.Informer = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  // ModifierRessources does not report the change itself; that is left to this separate callback.
  p.ApresModification = [] { SignalerModificationBase(); };
  p.Redisposer = RedisposerAffichageCourant;
}

}  // namespace vt
