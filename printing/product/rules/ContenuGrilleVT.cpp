/*
 * Decides which courses become blocks of a printed grid, where each block lies, and what colours,
 * texts and lesson number it carries. To fill a grid, a derived class prepares each resource with
 * RessourceParcourue and hands its courses to AjouterCours, which filters them, cuts them to the
 * shown hours and lets the virtual Placer set the tranche and start. To draw it, Couleurs,
 * InfosCours and EtiquetteSeance work on the current course, over the weeks given by the virtual
 * DomaineCours. The printed resource's genre and each subject's printability are remembered
 * between courses, so a change of Ressource() must be followed by OublierGenreRessource.
 */
#include "printing/product/rules/ContenuGrilleVT.h"

#include <algorithm>
#include <bit>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/matieres/SupMatiere.h"
#include "foundation/drawing/CouleursSysteme.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/sites/Sites.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/MethodesChaine.h"
#include "printing/rules/Unites.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsLibellesRendu, TPortsLibellesRendu)

namespace {

using G = TypeGenreRessource;

// Being static, the object outlives the call, so RenduCours can return a reference to it when the
// options carry no rendering of their own.
const TRenduCoursVT& RenduParDefaut() {
  static const TRenduCoursVT rendu;
  return rendu;
}

// TD groups and options are the genres that the code below ties to a main resource through
// RessourcePrincipale.
bool EstPartie(G g) { return g == G::TD || g == G::Option; }

// The weeks in which a resource takes part in a course: with the resources
// related to a group, a class, a TD group or an option, and the links of
// their parts for a group, a TD group or an option.
uint64_t SemainesRessourceDansCours(uint32_t ressource, uint32_t cours) {
  const G g = TRessource::Genre(ressource);
  uint64_t semaines = 0;
  DomaineRessourceDansCours(ressource, cours, true, semaines, g == G::Groupe || EstPartie(g),
                            g == G::Groupe || g == G::Classe || EstPartie(g));
  return semaines;
}

// The rank in this index orders both the courses of a grid, as second sort key, and the resource
// names inside a block.
uint32_t RangRessource(uint32_t ressource) {
  return XiRangArticle(XiRessource, ressource, IR_GenrePartitionNomPrenomCode);
}

}  // namespace

// ---- Coordinates -----------------------------------------------------------------------------

TCoordsUtilesGrilleVT::TCoordsUtilesGrilleVT(const TypeDomaineHebdomadaire& domaine)
    // Horaires run across the days only for weeks as lines, whose grid is
    // given its weeks; a grid of days (or of a month's days) shows the
    // places of one day, its courses starting at their slot.
    : TCoordsUtilesGrille(domaine.EstVide() ? 0 : vt::PlacesParJour()), Domaine(domaine) {}

// The horaire may run across the week, so it is first brought back to a place of its day: with 10
// places a day, horaire 23 is place 3. Genre 0 asks for a start label, any other value for an end.
std::string TCoordsUtilesGrilleVT::LibelleHoraire(int32_t genre, uint32_t horaire, bool force) {
  // At least 1, so that the modulo never divides by zero.
  const uint32_t ppj = std::max<uint32_t>(vt::PlacesParJour(), 1);
  const uint32_t place = horaire % ppj;
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(NetBaseApplication(0));
  if (!libelles) return {};
  const TypePositionPlage position = genre == 0 ? H_Debut : H_Fin;
  std::string texte;
  if (force || libelles->EstVisibleImpression(position, place)) {
    texte = libelles->LireLibelle(position, place);
    // An end label equal to the next place's start is left out unless forced. The last place of
    // the day has no next start to compare with and keeps its end.
    if (!force && position == H_Fin && !texte.empty() && place + 1 < ppj &&
        texte == libelles->LireLibelle(H_Debut, place + 1))
      texte.clear();
  }
  // One leading zero goes, no more: "00h30" becomes "0h30".
  if (!texte.empty() && texte[0] == '0') texte.erase(0, 1);
  return texte;
}

std::string TCoordsUtilesGrilleVT::LibelleJour(uint32_t jour, bool formeLongue) {
  return TJourVT::NomJour(TTempsVT::JoursOuvres().JourDIndice(jour), formeLongue, false, false);
}

// ---- Course blocks ----------------------------------------------------------------------------

void TCoursDansGrilleVT::DomaineCours(const TOptionsImprimableGrille&, TypeDomaineHebdomadaire& semaines) {
  semaines = domaineCours_;
}

// The reference points into the options themselves, which must therefore outlive its use.
const TRenduCoursVT& TCoursDansGrilleVT::RenduCours(const TOptionsImprimableGrille& options) const {
  const auto* vt = dynamic_cast<const TOptionsImprimableGrilleVT*>(&options);
  return vt ? vt->Rendu() : RenduParDefaut();
}

TCoursDansGrilleVT::TypeRessourceParcourue TCoursDansGrilleVT::RessourceParcourue(uint32_t ressource) {
  TypeRessourceParcourue r;
  r.Numero = ressource;
  r.Rang = RangRessource(ressource);
  // A resource without related resources takes part in a course on the
  // weeks of its own relations with it: read them in one walk rather than
  // searched for each course.
  const G g = TRessource::Genre(ressource);
  // For the other genres the flag stays false, and AjouterCours works out the weeks course by
  // course through SemainesRessourceDansCours.
  if (g != G::Professeur && g != G::Salle) return r;
  r.AvecSemainesParCours = true;
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  // A relation that cannot be read is passed over.
  for (uint32_t n : relations)
    if (TypeRelationCoursXi l{}; TRelationCours::Lire(n, l)) r.SemainesParCours.emplace_back(uint32_t{l.cours}, uint64_t{l.semaines});
  // Sorting puts the relations with one course side by side for the merge below, and allows the
  // binary search in AjouterCours.
  std::sort(r.SemainesParCours.begin(), r.SemainesParCours.end());
  size_t k = 0;
  // Merges in place, k being the number of entries kept so far. Entries (7, 0011), (7, 0100) and
  // (9, 0001), weeks in binary, become (7, 0111) and (9, 0001).
  for (size_t i = 0; i < r.SemainesParCours.size(); ++i) {
    if (k && r.SemainesParCours[k - 1].first == r.SemainesParCours[i].first)
      r.SemainesParCours[k - 1].second |= r.SemainesParCours[i].second;
    else
      r.SemainesParCours[k++] = r.SemainesParCours[i];
  }
  r.SemainesParCours.resize(k);
  return r;
}

// Nothing is added until every test has passed: the course is placed, shares weeks with the grid,
// has a printable subject, involves the resource in those weeks, touches the shown hours and days,
// and is accepted by Placer.
bool TCoursDansGrilleVT::AjouterCours(const TOptionsImprimableGrille& options,
                                      const TypeRessourceParcourue& ressource, uint32_t cours, uint8_t grille,
                                      int32_t semaineCourante) {
  TypeCoursXi c{};
  if (!cours || !TCours::Lire(cours, c)) return false;
  if (!EstPlace(c.etat)) return false;
  const uint64_t domaine = domaineCours_.Semaines();
  const uint64_t semainesCours = c.domaineCours.semaines.Semaines();
  if (!(semainesCours & domaine)) return false;
  // -1 means not read yet. A student grid skips this, since its Ressource() is a student and not a
  // record of the resource table.
  if (!GrilleEtudiant && genreRessource_ < 0) genreRessource_ = int32_t(TRessource::Genre(Ressource()));
  const uint32_t matiere =
      GrilleEtudiant ? TRelationRessourceMatiere::MatiereDuCoursPourRessource(true, Ressource(), domaine, cours)
                     : TRelationRessourceMatiere::MatiereDuCoursLuPourRessource(
                           Ressource(), TypeGenreRessource(genreRessource_), c.matiere);
  if (!SujetImprimable(matiere)) return false;
  uint64_t semainesRessource = 0;
  if (ressource.AvecSemainesParCours) {
    const auto& v = ressource.SemainesParCours;
    // Week mask 0 makes this the smallest possible pair for the course, so the search lands on its
    // entry if there is one. Without an entry the weeks stay empty and the course is dropped
    // below.
    const auto it = std::lower_bound(v.begin(), v.end(), std::pair<uint32_t, uint64_t>{cours, 0});
    if (it != v.end() && it->first == cours) semainesRessource = it->second & MasqueSemainesRelation & semainesCours;
  } else {
    semainesRessource = SemainesRessourceDansCours(ressource.Numero, cours);
  }
  if (!(semainesRessource & domaine)) return false;

  TypeCoursDansGrille g;
  g.NumeroCours = cours;
  g.Demi = 0;
  // The first week that the course shares with the grid: shared weeks 4 and 6 give 4.
  g.CleTri1 = uint32_t(std::countr_zero(semainesCours & domaine));
  g.CleTri2 = ressource.Rang;

  const TRenduGrille& rendu = options.RenduGrille;
  const uint32_t ppj = std::max<uint32_t>(vt::PlacesParJour(), 1);
  // The place counts through the whole week: with 10 places a day, place 23 is slot 3 of day 2.
  const uint32_t jour = c.place / ppj;
  uint32_t creneau = c.place % ppj;
  // Both shown hours are inclusive. A course at slot 3 lasting 2 fills slots 3 and 4: it is kept
  // when HeureDebut is 4 and dropped when it is 5.
  if (rendu.HeureDebut >= creneau + c.duree || rendu.HeureFin < creneau) return false;
  if (std::find(rendu.JoursUtiles.begin(), rendu.JoursUtiles.end(), jour) == rendu.JoursUtiles.end()) return false;
  g.Duree = c.duree;
  // The end is cut before the start because this formula needs the original slot. A course at slot
  // 2 lasting 6, with hours 4 to 6 shown, first drops to 5, then loses 2 and starts at slot 4 with
  // a duration of 3.
  if (creneau + c.duree > rendu.HeureFin + 1) g.Duree = rendu.HeureFin - creneau + 1;
  if (creneau < rendu.HeureDebut) {
    g.Duree -= rendu.HeureDebut - creneau;
    creneau = rendu.HeureDebut;
  }

  const bool dansSemaine = c.domaineCours.semaines.Contient(semaineCourante);
  if (!Placer(g, jour, creneau, grille, semaineCourante, dansSemaine)) return false;
  Ajouter(g);
  return true;
}

bool TCoursDansGrilleVT::Placer(TypeCoursDansGrille& g, uint32_t jour, uint32_t creneau, uint8_t grille,
                                int32_t semaineCourante, bool dansSemaine) {
  // AjouterCours compared the course with all the weeks of the grid; this drops it when it is not
  // held in the week being walked.
  if ((grille == kGrilleSemainesEnLignes || grille == kGrilleParMois) && !dansSemaine) return false;
  const uint32_t ppj = std::max<uint32_t>(vt::PlacesParJour(), 1);
  switch (grille) {
    case kGrilleSemainesEnLignes:
      g.Tranche = semaineCourante;
      // Runs across the week, as the coordinates of weeks as lines expect: day 2, slot 3, with 10
      // places a day, gives 23. LibelleHoraire undoes it with its modulo.
      g.Debut = creneau + ppj * jour;
      break;
    case kGrilleParMois: {
      // The month is known only to a timetable grid. Any other class gets 0 here, and its course
      // is refused below.
      const auto* emploiCours = dynamic_cast<const TCoursDansGrilleEmploi*>(this);
      const int32_t mois = emploiCours ? emploiCours->Periode() : 0;
      const TDateTime debut = TTempsVT::PremiereDate();
      const TDateTime date =
          TJourVT::DateJourSemaine(TTempsVT::JoursOuvres().JourDIndice(jour), semaineCourante, debut);
      // The month's first and last days within the school year.
      int32_t annee = 0, numero = 0, premier = 0, dernier = 0;
      if (mois < 1) return false;
      TMethodesCalendrier::DecomposerMois(mois, debut, annee, numero, premier, dernier);
      if (dernier < premier) return false;
      // A week may straddle two months. Without this test a course on the 2nd of the next month
      // would land in tranche 2 of the printed one.
      if (date < EncoderDate(annee, numero, premier) || date > EncoderDate(annee, numero, dernier)) return false;
      int32_t a = 0, m2 = 0, j = 0;
      DecoderDate(date, a, m2, j);
      g.Tranche = j;
      g.Debut = creneau;
      break;
    }
    // One block stands for all the weeks of the course, so the walked week plays no part.
    default:
      g.Tranche = int32_t(jour);
      g.Debut = creneau;
  }
  return true;
}

// The answer is kept as long as this object lives, so a later change to the subject's record is
// not seen.
bool TCoursDansGrilleVT::SujetImprimable(uint32_t matiere) {
  for (const auto& [m, imprimable] : matieresImprimables_)
    if (m == matiere) return imprimable;
  // A subject that cannot be read is not printed.
  TypeMatiereXi m{};
  const bool imprimable = TMatiere::Lire(matiere, m) && !m.NonImprimable;
  matieresImprimables_.emplace_back(matiere, imprimable);
  return imprimable;
}

// The mode picks both the source of the colour and its use. Modes 1, 3, 4 and 6 fill the block and
// choose a contrasting text; 2, 5 and 7 colour the text on white. Mode 0 and modes above 7 keep
// black on white.
void TCoursDansGrilleVT::Couleurs(const TOptionsImprimableGrille& options, uint32_t& fond, uint32_t& texte) {
  fond = 0xFFFFFF;
  texte = 0;
  const auto* vt = dynamic_cast<const TOptionsImprimableGrilleVT*>(&options);
  // Options of another type are treated as mode 1, the subject's colour as background.
  const uint8_t mode = vt ? vt->CouleurCours : 1;
  if (mode == 0 || mode > 7) return;
  const uint32_t cours = NumeroCours();
  TypeCoursXi c{};
  const bool lu = TCours::Lire(cours, c);
  TypeDomaineHebdomadaire semaines;
  DomaineCours(options, semaines);
  uint32_t couleur = 0xFFFFFF;
  // The mode of the family that fills the block: 1 for 1 and 2, 3 for 3, 4 for 4 and 5, 6 for 6
  // and 7. The comparison at the end tells a filled block from coloured text.
  uint8_t codeFond = 1;
  switch (mode) {
    case 1:
    case 2: {
      TypeMatiereXi m{};
      const uint32_t matiere = TRelationRessourceMatiere::MatiereDuCoursPourRessource(GrilleEtudiant, Ressource(),
                                                                                      semaines.Semaines(), cours);
      if (TMatiere::Lire(matiere, m)) couleur = m.Couleur;
      break;
    }
    case 3:
      couleur = options.RenduGrille.CouleurCoursUni;
      codeFond = 3;
      break;
    case 4:
    case 5: {
      TypeTypologieCoursXi t{};
      if (lu && TTypologieCours::Lire(c.typologie, t)) couleur = t.Couleur;
      codeFond = 4;
      break;
    }
    default: {
      codeFond = 6;
      if (!lu || !XiSites) break;
      TPositionXi positionCours(XiCours), positionRessources(XiRessource);
      // The site colour is asked for without a course number, so the course, and the room on a
      // room's grid, must first be made the current records. The two positions above put the
      // cursors back on leaving.
      XiLire(XiCours, cours);
      const bool salle = !GrilleEtudiant && TRessource::Genre(Ressource()) == G::Salle;
      if (salle) XiLire(XiRessource, Ressource());
      couleur = uint32_t(Sites().CouleurSiteDuCours(IntersectionDomaines(semaines, c.domaineCours.semaines), salle));
    }
  }
  // A system colour (a new subject's button face) is printed as the screen
  // shows it, not cut to its index byte.
  couleur = CouleurRGB(couleur);
  if (mode == codeFond) {
    fond = couleur;
    texte = CouleurTexteContrasteeImp(couleur);
  } else {
    texte = couleur;
    fond = 0xFFFFFF;
  }
}

namespace {

// The labels through the print layer's table, the plain name without it.
std::string Libelle(const std::function<std::string(uint32_t, uint8_t)>& f, uint32_t n, uint8_t rendu) {
  return f ? f(n, rendu) : NomRessource(n);
}

// Two resources of the same kind are related by a composition link either
// way or by a common partition.
bool Apparentees(uint32_t a, uint32_t b) {
  TPositionXi position(XiRelationRessources);
  uint32_t ab = 0, ba = 0;
  if (XiRelationRessources && RelationsEntreRessources(a, b, ab, ba)) return true;
  TypeRessourceXi ra{}, rb{};
  // A partition of 0 means none, so two resources that both have 0 are not related by it.
  return TRessource::Lire(a, ra) && TRessource::Lire(b, rb) && ra.identPartition != 0 &&
         ra.identPartition == rb.identPartition;
}

// A TD group or option of the course is written in the block of R's grid.
bool PartieMontree(uint32_t partie, uint32_t R, bool grilleEtudiant) {
  if (grilleEtudiant) return true;
  const G gR = TRessource::Genre(R), gP = TRessource::Genre(partie);
  // A class shows its own parts. A TD group shows the options with the same main resource, and an
  // option the TD groups; within one genre a part must be related to R and differ from it. Grids
  // of other genres show every part.
  switch (gR) {
    case G::Classe: return RessourcePrincipale(partie) == R;
    case G::TD:
    case G::Option:
      if (gR != gP) return RessourcePrincipale(R) == RessourcePrincipale(partie);
      return partie != R && Apparentees(R, partie);
    default: return true;
  }
}

// Collects the items of one block and decides how each joins the one before. It empties the list
// at once, so a course that cannot be read leaves no texts from an earlier block.
class TAjoutInfos {
 public:
  explicit TAjoutInfos(TypeInfosCours& infos) : infos_(infos) { infos_.clear(); }
  void operator()(uint8_t genre, const std::string& texte, uint8_t style) {
    std::string t = texte;
    TMethodesChaine::SupprimerEspaces(t);
    // A blank text does not count as the previous item either: two teachers with a blank one
    // between them stay on the same line.
    if (t.empty()) return;
    if (infos_.size() == infos_.capacity()) infos_.reserve(infos_.size() + 15);
    // Teachers A and B followed by room C give A on a new line, B on the same line and C on a new
    // one. Items of kind kInfoAutre always start a line, and so does the first item.
    const uint8_t enchainement =
        genre == kInfoAutre || genre != precedent_ ? kEnchainementNouvelleLigne : kEnchainementMemeLigne;
    infos_.push_back({t, style, enchainement});
    precedent_ = genre;
  }
  // Gives back the spare capacity on whichever path InfosCours returns.
  ~TAjoutInfos() { infos_.shrink_to_fit(); }

 private:
  TypeInfosCours& infos_;
  uint8_t precedent_ = kInfoAutre;
};

}  // namespace

// Works in three steps: finds the resource R and the weeks W the block speaks for, lists the
// related resources of those weeks by genre, then writes the elements in the order of the
// rendering.
void TCoursDansGrilleVT::InfosCours(const TOptionsImprimableGrille& options, TypeInfosCours& infos) {
  TAjoutInfos ajouter(infos);
  const uint32_t cours = NumeroCours();
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  TPositionXi positionCours(XiCours), positionRessources(XiRessource);
  // The typology, weighting and headcount texts are asked for without a course number, so the
  // course must be the current record.
  XiLire(XiCours, cours);

  TypeDomaineHebdomadaire domaine;
  DomaineCours(options, domaine);
  uint32_t R = Ressource();
  uint64_t W = 0;
  const auto* vt = dynamic_cast<const TOptionsImprimableGrilleVT*>(&options);
  if (GrilleEtudiant) {
    W = domaine.Semaines() & c.domaineCours.semaines.Semaines();
  } else {
    // With this bit set, a TD group or option gives way to its main resource, and the weeks and
    // lists below become those of that resource.
    if (vt && (vt->FiltreCours & 0x100) && EstPartie(TRessource::Genre(R))) R = RessourcePrincipale(R);
    W = domaine.Semaines() & SemainesRessourceDansCours(R, cours);
  }
  // A student has no genre. Professeur makes the later tests for rooms, classes and parts fail,
  // and the teacher test looks at GrilleEtudiant first.
  const G gR = GrilleEtudiant ? G::Professeur : TRessource::Genre(R);
  if (!GrilleEtudiant) XiLire(XiRessource, R);
  const TRenduCoursVT& V = RenduCours(options);

  // The related resources of the course by list: 1..6 the genres 0..5
  // (teachers, groups, classes, TD, options, rooms), each in the resources'
  // display order; 7 the sites.
  std::array<std::vector<uint32_t>, 9> L;
  // Tells which lists the loop below fills; a list switched off here stays empty unless it was
  // filled beforehand.
  std::array<bool, 9> S{false, true, true, true, true, true, true, true, false};
  if (!V.Actif(kElementEnseignant)) S[1] = false;
  if (!V.Actif(kElementSalle)) S[6] = false;
  if (!V.Actif(kElementSite)) S[7] = false;
  TCardinalDynArray lies;
  RessourcesDuCours(cours, false, W, lies);
  // Sorting by rank brings a resource met twice next to itself, so comparing with the last one
  // kept is enough to remove duplicates. List i takes genre i - 1.
  auto lister = [&](int32_t i) {
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    for (uint32_t r : lies)
      if (int32_t(TRessource::Genre(r)) == i - 1) rangs.emplace_back(RangRessource(r), r);
    std::sort(rangs.begin(), rangs.end());
    L[size_t(i)].clear();
    for (const auto& [rang, r] : rangs)
      if (L[size_t(i)].empty() || L[size_t(i)].back() != r) L[size_t(i)].push_back(r);
  };
  if (!GrilleEtudiant) {
    // On a group's grid the groups are listed at once, and the loop is told not to list them
    // again. If there are any, the classes, TD groups and options are left out.
    if (gR == G::Groupe) {
      lister(2);
      if (!L[2].empty()) S[3] = S[4] = S[5] = false;
      S[2] = false;
    } else if (gR == G::Classe || EstPartie(gR)) {
      if (!V.Actif(kElementDiplome)) S[3] = false;
      S[2] = false;
    }
  }
  for (int32_t i = 0; i <= 8; ++i) {
    if (!S[size_t(i)]) continue;
    if (i == 7) {
      L[7].clear();
      if (XiSites) {
        TypeIndices sites;
        InitialiserIndices(sites);
        Sites().AjouterSitesDuCours(sites, TypeDomaineHebdomadaire::DepuisEntier64(W), gR == G::Salle);
        for (uint32_t k = 0; k < sites.Nombre; ++k) L[7].push_back(sites.Bloc[k]);
      }
    } else {
      lister(i);
    }
    // Groups stand for their members: once one is listed, classes, TD groups and options are
    // skipped. This relies on list 2 being filled before lists 3 to 5.
    if (i == 2 && !L[2].empty()) S[3] = S[4] = S[5] = false;
  }

  auto& ports = PortsLibellesRendu();
  auto partie = [&](uint32_t r) {
    return ports.Partie ? ports.Partie(r, V, 2) : NomRessource(r);
  };
  const int32_t jourCours = TTempsVT::JoursOuvres().JourDIndice(c.place / std::max<uint32_t>(vt::PlacesParJour(), 1));
  for (int32_t k = 0; k < V.Ordre.Nombre; ++k) {
    const int32_t element = V.Ordre.Element(k);
    // The range is checked first because the element number then serves to look up the rendering.
    if (element < 0 || element >= kNombreElementsCours || !V.Actif(element)) continue;
    const uint8_t style = V.Element(element).Style;
    switch (element) {
      case kElementDateSeance: {
        uint64_t reste = W;
        // Each unbroken run of weeks gives its own date text. Weeks 110111 in binary yield the run
        // of bits 0 to 2, then that of bits 4 and 5.
        while (reste) {
          const int debut = std::countr_zero(reste);
          const int longueur = std::countr_one(reste >> debut);
          // Shifting a 64-bit value by 64 is undefined in C++, hence the separate case for a run
          // that fills the whole word.
          const uint64_t plage = (longueur >= 64 ? ~uint64_t(0) : ((uint64_t(1) << longueur) - 1)) << debut;
          reste &= ~plage;
          std::string texte;
          TMethodesDomaineVT::LibelleDomaineDatesTiret(TypeDomaineHebdomadaire::DepuisEntier64(plage), jourCours,
                                                       texte, "duau dd mmm", jourCours, TTempsVT::PremiereDate());
          ajouter(kInfoDates, texte, style);
        }
        break;
      }
      case kElementMatiere: {
        // The subject is that of the printed resource, even when R has been replaced by its main
        // resource.
        const uint32_t matiere = TRelationRessourceMatiere::MatiereDuCoursPourRessource(
            GrilleEtudiant, Ressource(), W, cours);
        const uint8_t rendu = V.Rendu(kElementMatiere);
        std::string texte;
        if (ports.Matiere) {
          texte = ports.Matiere(matiere, rendu);
        } else if (TypeMatiereXi m{}; TMatiere::Lire(matiere, m)) {
          texte = m.Libelle.Texte();
        }
        ajouter(kInfoAutre, texte, style);
        break;
      }
      case kElementEnseignant:
        // A teacher's own grid leaves out that teacher but still names the others who share the
        // course.
        for (uint32_t r : L[1])
          if (GrilleEtudiant || gR != G::Professeur || r != R)
            ajouter(kInfoEnseignants, Libelle(ports.Enseignant, r, V.Rendu(kElementEnseignant)), style);
        break;
      case kElementRegroupement:
        for (uint32_t r : L[2])
          ajouter(kInfoRegroupements, Libelle(ports.Regroupement, r, V.Rendu(kElementRegroupement)), style);
        break;
      case kElementDiplome:
        // On the grid of a TD group or option, the only diploma written is its main resource, and
        // only if that resource is itself among those of the course.
        if (GrilleEtudiant || !EstPartie(gR)) {
          for (uint32_t r : L[3]) ajouter(kInfoDiplomes, partie(r), style);
        } else {
          const uint32_t diplome = RessourcePrincipale(R);
          TCardinalDynArray tous;
          RessourcesDuCours(cours, true, 0, tous);
          if (diplome != R && std::find(tous.begin(), tous.end(), diplome) != tous.end())
            ajouter(kInfoDiplomes, NomRessource(diplome), style);
        }
        break;
      case kElementTD:
      case kElementOption: {
        const size_t i = element == kElementTD ? 4 : 5;
        for (uint32_t r : L[i])
          if (PartieMontree(r, R, GrilleEtudiant))
            ajouter(element == kElementTD ? kInfoTD : kInfoOptions, partie(r), style);
        break;
      }
      case kElementSalle:
        for (uint32_t r : L[6])
          if (GrilleEtudiant || gR != G::Salle || r != R)
            ajouter(kInfoSalles, Libelle(ports.Salle, r, V.Rendu(kElementSalle)), style);
        break;
      case kElementSite:
        if (XiSites)
          for (uint32_t s : L[7]) ajouter(kInfoSites, Sites().NomSite(s), style);
        break;
      case kElementTypologie: ajouter(kInfoAutre, TTextesCours::TexteTypologie(), style); break;
      case kElementPonderation: ajouter(kInfoAutre, TTextesCours::TextePonderation(), style); break;
      case kElementMemo: ajouter(kInfoAutre, TexteMemoCours(cours, 2), style); break;
      case kElementEffectif: {
        std::string effectif = TTextesCours::TexteEffectifCours();
        TMethodesChaine::SupprimerEspaces(effectif);
        // A missing headcount writes nothing, and a single student takes the singular text without
        // a number.
        if (effectif.empty() || effectif == "-") break;
        if (effectif == "1") {
          ajouter(kInfoAutre, SupImpressionContenuGrilleVT_RS_UnEtudiant.Texte(), style);
        } else {
          std::string texte = SupImpressionContenuGrilleVT_RS_Etudiants.Texte();
          if (const size_t p = texte.find("%s"); p != std::string::npos) texte.replace(p, 2, effectif);
          ajouter(kInfoAutre, texte, style);
        }
        break;
      }
    }
  }
}

// A mark needs exactly one week, since the lesson number is asked for a given week. In a timetable
// with weeks as lines or by month, DomaineCours narrows to the block's week, so each block can
// carry its own number.
TypeEtiquetteSeance TCoursDansGrilleVT::EtiquetteSeance(const TOptionsImprimableGrille& options) {
  TypeEtiquetteSeance etiquette;
  if (!RenduCours(options).NumeroSeance) return etiquette;
  TypeDomaineHebdomadaire semaines;
  DomaineCours(options, semaines);
  if (NombreSemainesDomaine(semaines) != 1) return etiquette;
  etiquette.Numero = TTextesCours::RangSeance(NumeroCours(), PremiereSemaineDomaine(semaines), 1);
  return etiquette;
}

}  // namespace vt
