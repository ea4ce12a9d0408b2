/*
 * Turns a teacher's courses into a flat, sorted list that reads as a four-level tree.
 * ConstruireLignesServices emits a session row and its three group rows for each session given by
 * SeancesDuCours; NumeroterSeancesService then sorts them, drops the repeated group rows and
 * numbers the placed sessions. Folding works on that order: BasculerNoeudService changes only the
 * visible flags of the rows that follow a node, and LignesServicesVisibles picks the rows to show.
 */
#include "screens/curriculum/rules/SeancesProgramme.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/relations/RelationsCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/textes/SeancesCours.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/DomaineDates.h"
#include "foundation/text/Collation.h"
#include "screens/curriculum/rules/LignesMontrees.h"
#include "ui/lists/labels/LibellesElements.h"


namespace vt {

namespace {

// The labels compare as the planner reads them, without case and with
// accented letters beside their base letter; then date, level, the session's
// course and its rank.
int8_t ComparerLignesService(const TLigneSeanceService& a, const TLigneSeanceService& b) {
  // The first label that differs decides. A group row leaves its deeper labels empty, which places
  // it ahead of the rows it holds.
  for (auto texte : {&TLigneSeanceService::enseignants, &TLigneSeanceService::matiere,
                     &TLigneSeanceService::publicLibelle})
    if (const int8_t c = ComparerTexteSansCasse(a.*texte, b.*texte)) return c;
  const auto reste = [](const TLigneSeanceService& l) {
    // Group rows keep date 0 and so come before dated sessions; the level settles ties left by an
    // empty label. The course counts only for sessions, so that group rows from two courses of the
    // same service compare equal and merge.
    return std::make_tuple(l.date, l.niveau, l.niveau >= 3 ? l.cours : 0u, l.rang);
  };
  const auto ra = reste(a), rb = reste(b);
  return ra < rb ? -1 : rb < ra ? 1 : 0;
}

}  // namespace

std::vector<TSeanceCours> SeancesDuCours(bool place, const TypeDomaineHebdomadaire& semaines, int32_t nombreDemande,
                                         bool superposable, const std::function<bool(int32_t)>& present) {
  std::vector<TSeanceCours> seances;
  const int32_t nombreSemaines = NombreSemainesDomaine(semaines);
  const int32_t n = place ? nombreSemaines : superposable ? nombreDemande : std::min(nombreDemande, nombreSemaines);
  // Without the test on the weeks, a superposable course with no week would loop forever below,
  // since `i` would not advance.
  if (n <= 0 || nombreSemaines == 0) return seances;
  int32_t i = 0;
  while (i < n) {
    for (int32_t w = 1; w <= 52 && i < n; ++w) {
      if (!semaines.Contient(w)) continue;
      // The rank advances before presence is tested, so an absence leaves a gap. Weeks 3, 5 and 7
      // with 5 superposable sessions give ranks 1 to 5 on weeks 3, 5, 7, 3, 5; a teacher absent in
      // week 5 keeps ranks 1, 3 and 4.
      ++i;
      if (!present || present(w)) seances.push_back({w, i});
    }
  }
  return seances;
}

bool AvantLigneService(const TLigneSeanceService& a, const TLigneSeanceService& b) {
  return ComparerLignesService(a, b) < 0;
}

void NumeroterSeancesService(std::vector<TLigneSeanceService>& lignes,
                             const std::function<std::string(uint32_t)>& nomProgramme,
                             const std::function<std::string(int32_t, uint32_t)>& nomContenu) {
  // std::unique removes only neighbouring equals, hence the sort first. Its stability means the
  // surviving group row is the first one built, and that row's programme is the one named.
  std::stable_sort(lignes.begin(), lignes.end(), AvantLigneService);
  lignes.erase(std::unique(lignes.begin(), lignes.end(),
                           [](const TLigneSeanceService& a, const TLigneSeanceService& b) { return ComparerLignesService(a, b) == 0; }),
               lignes.end());
  int32_t n = 1;
  for (TLigneSeanceService& l : lignes) {
    // Each service row restarts the count, so this loop depends on the sorted order. An unplaced
    // session takes no number: placed, unplaced, placed gives 1, 0, 2.
    if (l.niveau == 2) {
      l.contenu = l.programme ? nomProgramme(l.programme) : std::string();
      n = 1;
    } else if (l.niveau == 3) {
      l.numero = 0;
      l.contenu.clear();
      if (!l.place) continue;
      l.numero = n;
      if (l.programme) l.contenu = nomContenu(n, l.programme);
      ++n;
    }
  }
}

namespace {

const TChaineRessource SeancesProgramme_A{"SupConstà1", "à"};

// The joined text serves as a sort and grouping key, so the same resources in another order would
// make a separate group.
std::string Joindre(const TCardinalDynArray& ressources) {
  std::string texte;
  for (uint32_t r : ressources) {
    if (!texte.empty()) texte += ", ";
    texte += LibelleRessourceSelonAffichage(r, GA_Liste);
  }
  return texte;
}

std::string LibelleMatiere(uint32_t matiere) {
  // Without a label function in the port, the subject's number stands in for its name, and subject
  // 0 gives an empty text.
  if (const auto& p = PortAffichageProgrammes().LibelleMatiere) return p(matiere);
  return matiere ? std::to_string(matiere) : std::string();
}

}  // namespace

std::string LibellePlaceSeance(uint32_t cours, int32_t semaine, double date) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return {};
  const uint32_t parJour = PlacesParJour();
  // A place outside the grid is treated like an unplaced course, and the zero test protects the
  // modulo used for the start hour.
  if (!EstPlace(c.etat) || c.place >= NombrePlaces() || parJour == 0)
    return TMethodesCalendrier::LibelleSemaine(semaine, ParametresUtilisateur().AffichageSemaines(),
                                               TTempsVT::PremiereDate());
  const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(c.place);
  std::string texte = TJourVT::NomJour(jour, true, false, true) + " " +
                      TMethodesDomaineDates::FormaterDate(date, TMethodesDomaineDates::AnalyserFormatDate("dd mmm"));
  const TParametresLibelleHeure* heures = ParametresLibelleHeureDe(BaseCourante());
  // The remainder is the slot within the day: with 20 places a day, place 45 starts at slot 5.
  // Without hour labels the text ends after the joining word.
  texte += " " + SeancesProgramme_A.Texte() + " " + (heures ? heures->LireLibelle(H_Debut, c.place % parJour) : "");
  return texte;
}

std::vector<TLigneSeanceService> ConstruireLignesServices(uint32_t enseignant, int32_t niveauAffiche) {
  std::vector<TLigneSeanceService> lignes;
  if (!XiCours || !enseignant) return lignes;
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(enseignant, relations);
  std::set<uint32_t> coursVus;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    // Several relations of the teacher may lead to one course; the set lets it through once,
    // otherwise its sessions would be built again.
    if (!TRelationCours::Lire(n, r) || !coursVus.insert(r.cours).second) continue;
    const uint32_t cours = r.cours;
    TypeCoursXi c;
    if (!TCours::Lire(cours, c) || TCours::EstPere(cours)) continue;
    const bool place = EstPlace(c.etat);
    // A placed course is read on its actual weeks, an unplaced one on its potential weeks.
    const TypeDomaineHebdomadaire semaines = place ? c.domaineCours.semaines : c.domainePotentiel.semaines;
    const auto seances = SeancesDuCours(
        place, semaines, int32_t(c.nombreSemaines), c.fractionnement == 2, [&](int32_t w) {
          // Presence is asked for a single week at a time, so a teacher who attends part of the
          // course gets only those weeks.
          return RessourcePresenteDansCoursSurDomaine(enseignant, cours, true, false,
                                                      TypeDomaineHebdomadaire::Plage(w, w).EnEntier64());
        });
    for (const TSeanceCours& seance : seances) {
      const int32_t w = seance.semaine;
      const uint64_t laSemaine = TypeDomaineHebdomadaire::Plage(w, w).EnEntier64();
      TCardinalDynArray enseignants;
      EnseignantsSurSemaineTableau(cours, int(w), enseignants);
      const TCardinalDynArray publics = PublicEnSemaine(cours, int(w));
      // The session's public and rooms read as every list names them: the
      // planner's list formats, a grouping's when the course has groups.
      TCardinalDynArray groupes;
      GroupesSurSemaineTableau(cours, int(w), groupes);
      const auto formatDiplomes = int32_t(FormatAffichageUtilisateur(CR_Diplomes, GA_Liste));
      const int32_t formatAutres =
          groupes.empty() ? formatDiplomes : int32_t(FormatAffichageUtilisateur(CR_Regroupements, GA_Liste));
      const auto formatSalles = int32_t(FormatAffichageUtilisateur(CR_Salles, GA_Liste));
      TLigneSeanceService base;
      base.cours = cours;
      base.enseignantDemande = enseignant;
      base.etat = c.etat;
      base.place = place;
      base.semaine = w;
      base.enseignantsDuCours.assign(enseignants.begin(), enseignants.end());
      base.enseignants = Joindre(enseignants);
      // Each session brings its own ancestors, and the duplicates go later in
      // NumeroterSeancesService. Two sessions of one service make 8 rows here and 5 afterwards:
      // three group rows and two sessions.
      for (int32_t k = 3; k >= 0; --k) {
        TLigneSeanceService l = base;
        l.niveau = k;
        // With `niveauAffiche` at 2, levels 0 and 1 are shown and levels 2 and 3 start folded.
        l.visible = k < niveauAffiche;
        if (k >= 1) {
          l.matiereNumero = c.matiere;
          l.matiere = LibelleMatiere(c.matiere);
        }
        if (k >= 2) {
          l.publicLibelle = Joindre(publics);
          // `publicLibelle` must be identical on the group row and its sessions, because it is
          // compared in sorting and folding. The more detailed session text therefore goes in
          // `publicAffiche`, which takes no part in the order.
          l.publicAffiche = k >= 3 ? TextePublicsCours(cours, laSemaine, formatDiplomes, formatAutres) : l.publicLibelle;
          l.programme = ProgrammeSeance(cours, w, enseignant, true);
        }
        if (k >= 3) {
          l.rang = seance.rang;
          l.salles = TexteSallesCours(cours, laSemaine, formatSalles, false);
          l.date = DateEnSemaine(cours, w);
          l.lieu = LibellePlaceSeance(cours, w, l.date);
          l.duree = LibelleHeure(2u * c.duree);
        }
        lignes.push_back(std::move(l));
      }
    }
  }
  // Numbering runs once over the complete list, since sessions of different courses can share one
  // service and one count.
  NumeroterSeancesService(
      lignes, [](uint32_t programme) { return NomProgramme(programme); },
      [](int32_t seance, uint32_t programme) {
        const uint32_t contenu = ContenuDeLaSeance(seance, programme);
        return contenu ? NomContenu(contenu) : std::string();
      });
  return lignes;
}

void BasculerNoeudService(std::vector<TLigneSeanceService>& lignes, size_t ligne) {
  if (ligne >= lignes.size() || lignes[ligne].niveau > 2) return;
  const TLigneSeanceService noeud = lignes[ligne];
  const int32_t a = noeud.niveau;
  // A descendant is deeper and shares the node's labels down to the node's level, compared without
  // case as in the sort.
  auto descendant = [&](const TLigneSeanceService& l) {
    if (l.niveau <= a || ComparerTexteSansCasse(l.enseignants, noeud.enseignants) != 0) return false;
    if (a >= 1 && ComparerTexteSansCasse(l.matiere, noeud.matiere) != 0) return false;
    if (a >= 2 && ComparerTexteSansCasse(l.publicLibelle, noeud.publicLibelle) != 0) return false;
    return true;
  };
  // Stopping at the first row that is not a descendant relies on the sorted order, where a node's
  // rows follow it without a break.
  for (size_t i = ligne + 1; i < lignes.size() && descendant(lignes[i]); ++i) {
    TLigneSeanceService& l = lignes[i];
    // Only the next level flips; deeper rows are always hidden. Closing a teacher row and
    // reopening it thus shows its subjects, with their groups and sessions folded.
    if (l.niveau == a + 1)
      l.visible = !l.visible;
    else
      l.visible = false;
  }
}

std::vector<size_t> LignesServicesVisibles(const std::vector<TLigneSeanceService>& lignes) {
  // Hidden rows stay in the list, so an index returned here can be passed to BasculerNoeudService
  // as it is.
  return LignesMontrees(lignes, &TLigneSeanceService::visible);
}

}  // namespace vt
