/*
 * Turns the courses of the selected resources into the flat list of rows a display shows. Each
 * course is expanded into sessions, one per retained week, duplicates are dropped, and the
 * sessions are sorted and given head rows, either per resource or on four nested levels. Sums
 * climb from the sessions to the heads before being compared with the expected values. The tree
 * exists only through row order and `niveau`: the rows under a head are those that follow it with
 * a greater level, and folding relies on this. The merging functions at the end prepare entries
 * that gather several resources under one.
 */
#include "screens/courses/ressource/rules/LignesCoursRessource.h"

#include <algorithm>
#include <bit>
#include <set>
#include <tuple>

namespace vt {

namespace {

// Week sets are 64-bit masks with bit w for week w, so 63 is the last week a shift can reach.
constexpr int32_t SemaineMax = 63;

// The weeks whose days meet the period; for a placed course, only those
// whose course day lies inside it.
uint64_t SemainesDeLaPeriode(const TParametresCoursRessource& p, const TCoursSource& c) {
  // An unplaced course has no day, so whole weeks count for it. With a period starting on day 71
  // (week 10, rank 1), a placed course of rank 0 falls on day 70 and loses week 10, while an
  // unplaced one keeps it.
  uint64_t semaines = 0;
  for (int32_t w = 0; w <= SemaineMax; ++w) {
    const bool dedans = c.place ? JourPeriode(w, c.jour) >= p.debut && JourPeriode(w, c.jour) <= p.fin
                                : w >= p.debut / 7 && w <= p.fin / 7;
    if (dedans) semaines |= uint64_t{1} << w;
  }
  return semaines;
}

// Weeks come out in ascending order, which the session ranks and the choice of the last week
// depend on.
std::vector<int32_t> ListeSemaines(uint64_t semaines) {
  std::vector<int32_t> l;
  for (int32_t w = 0; w <= SemaineMax; ++w)
    if ((semaines >> w) & 1u) l.push_back(w);
  return l;
}

// Appends the sessions of one course seen from one resource, or nothing when a filter excludes it.
void AjouterSeances(uint32_t ressource, const TCoursSource& c, const TParametresCoursRessource& p,
                    std::vector<TLigneCoursRessource>& seances) {
  if (c.pere) return;  // its sons are listed
  // One potential week outside the open weeks is enough to leave out an unplaced mobile course
  // entirely.
  if (!c.place && c.mobile && (c.semainesPotentielles & ~p.semainesOuvrees) != 0) return;
  if (p.extraitsSeuls && !c.extrait) return;
  if (!c.place && !p.compterNonPlaces) return;
  // A week must be open, linked to the resource, a week of the course and inside the period.
  uint64_t semaines = p.semainesOuvrees & c.semainesRelation & (c.place ? c.semainesCours : c.semainesPotentielles) &
                      SemainesDeLaPeriode(p, c);
  // Holidays can only remove weeks of a placed course, since the test needs its day.
  if (c.place && !p.compterJoursFeries && p.ferie)
    for (int32_t w : ListeSemaines(semaines))
      if (p.ferie(w, c.jour)) semaines &= ~(uint64_t{1} << w);
  const std::vector<int32_t> liste = ListeSemaines(semaines);
  // Also protects `liste.size() - 1` below, which would wrap around on an empty list.
  if (liste.empty()) return;
  size_t nombre = liste.size();
  if (!c.place) {
    // An unplaced course yields its own number of sessions, limited to the available weeks unless
    // `fractionnement` is 2. With 3 sessions and weeks 10 and 11, it gives weeks 10, 11, 11 when
    // split, otherwise 10 and 11.
    nombre = c.nombreSemaines;
    if (c.fractionnement != 2) nombre = std::min(nombre, liste.size());
  }
  TLigneCoursRessource l;
  l.niveau = 4;
  l.cours = c.cours;
  // A TD or option is filed under its diploma, so both routes to a course share the same head row.
  l.principale = c.principale ? c.principale : ressource;
  l.regroupement = c.regroupement;
  l.matiere = c.matiere;
  l.autres = c.autres;
  // Sorted so that the same resources listed in another order compare equal when rows are grouped.
  std::sort(l.autres.begin(), l.autres.end());
  l.salles = c.salles;
  l.etat = c.etat;
  l.placee = c.place;
  l.mobile = !c.place && c.mobile;
  l.place = c.place ? c.place_ : 0;
  l.horsDecompte = c.horsDecompte;
  l.duree = c.dureeSecondes;
  // Adding 0.5 before the cast rounds to the nearest second: 5 seconds at 0.5 make 2.5, stored as
  // 3.
  l.dureePonderee = static_cast<int64_t>(static_cast<double>(c.dureeSecondes) * c.coefficient + 0.5);
  for (size_t i = 0; i < nombre; ++i) {
    // More sessions than weeks (a course split over its weeks) stay on the last week.
    l.semaine = liste[std::min(i, liste.size() - 1)];
    l.seance = static_cast<uint32_t>(i);
    // The date serves as a sort key. A mobile course's second session in week 11 gets 11001, far
    // beyond a real day such as 77 for week 11, so it is listed after the dated sessions.
    if (c.place)
      l.date = JourPeriode(l.semaine, c.jour);
    else if (c.mobile)
      l.date = int64_t(l.semaine) * 1000 + int64_t(i);
    else
      l.date = JourPeriode(l.semaine, std::max(p.joursParSemaine - 1, 0));
    seances.push_back(l);
  }
}

// A resource met twice through one course (a diploma and its TD) gives its
// sessions once.
void RetirerDoublons(std::vector<TLigneCoursRessource>& seances) {
  // The first of each session kept, in its order; the sessions met are
  // looked up in a set, so that a selection of many resources stays linear.
  std::set<std::tuple<uint32_t, uint32_t, int64_t, uint32_t>> vues;
  std::vector<TLigneCoursRessource> uniques;
  uniques.reserve(seances.size());
  for (TLigneCoursRessource& s : seances)
    if (vues.emplace(s.principale, s.cours, s.date, s.seance).second) uniques.push_back(std::move(s));
  // The first occurrence wins, so the order of the entries decides whose other fields are kept.
  seances = std::move(uniques);
}

// Makes a head row from the first session beneath it, copying only what identifies that level.
// Durations stay at zero because the sums are added later.
TLigneCoursRessource Entete(const TLigneCoursRessource& s, uint8_t niveau) {
  TLigneCoursRessource e;
  e.niveau = niveau;
  e.principale = s.principale;
  if (niveau >= 1) e.regroupement = s.regroupement;
  if (niveau >= 2) {
    e.matiere = s.matiere;
    e.autres = s.autres;
  }
  if (niveau == 3) {
    e.cours = s.cours;
    e.salles = s.salles;
    e.etat = s.etat;
    e.horsDecompte = s.horsDecompte;
  }
  return e;
}

// Sorts by resource, then by date, and puts one head row before each resource's sessions.
std::vector<TLigneCoursRessource> Chronologiques(std::vector<TLigneCoursRessource> seances) {
  std::sort(seances.begin(), seances.end(), [](const auto& a, const auto& b) {
    return std::tie(a.principale, a.date, a.place, a.cours, a.seance) <
           std::tie(b.principale, b.date, b.place, b.cours, b.seance);
  });
  std::vector<TLigneCoursRessource> lignes;
  for (const TLigneCoursRessource& s : seances) {
    if (lignes.empty() || lignes.back().principale != s.principale) lignes.push_back(Entete(s, 0));
    lignes.push_back(s);
  }
  for (TLigneCoursRessource& l : lignes) l.deploye = true;  // no levels in this order
  // The head of each resource sums its counted sessions.
  TLigneCoursRessource* tete = nullptr;
  // The pointer to the head is taken in a second pass, once the list has stopped growing, because
  // a push_back could move the rows.
  for (TLigneCoursRessource& l : lignes) {
    if (l.niveau == 0) {
      tete = &l;
    } else if (tete && !l.horsDecompte) {
      tete->duree += l.duree;
      tete->dureePonderee += l.dureePonderee;
    }
  }
  return lignes;
}

// Sorts on the same keys that define the levels, so each group is contiguous, then opens a head
// row wherever a key changes.
std::vector<TLigneCoursRessource> Cumulees(std::vector<TLigneCoursRessource> seances, bool inverse) {
  // Level 2 groups by subject, or by the other resources when inverted.
  std::sort(seances.begin(), seances.end(), [inverse](const auto& a, const auto& b) {
    if (inverse)
      return std::tie(a.principale, a.regroupement, a.autres, a.matiere, a.cours, a.date, a.place, a.seance) <
             std::tie(b.principale, b.regroupement, b.autres, b.matiere, b.cours, b.date, b.place, b.seance);
    return std::tie(a.principale, a.regroupement, a.matiere, a.autres, a.cours, a.date, a.place, a.seance) <
           std::tie(b.principale, b.regroupement, b.matiere, b.autres, b.cours, b.date, b.place, b.seance);
  });
  std::vector<TLigneCoursRessource> lignes;
  // Points into `seances`, which is neither resized nor reordered during the loop.
  const TLigneCoursRessource* precedente = nullptr;
  for (const TLigneCoursRessource& s : seances) {
    // For the first session heads 0 to 3 are added before it. A second session of the same course
    // gives 4 and adds no head, and another course of the same subject gives 3 and adds just a
    // course row.
    uint8_t depuis = 0;  // the first level whose key changed
    if (precedente) {
      const bool memeDeuxieme = inverse ? precedente->autres == s.autres : precedente->matiere == s.matiere;
      if (precedente->principale != s.principale)
        depuis = 0;
      else if (precedente->regroupement != s.regroupement)
        depuis = 1;
      else if (!memeDeuxieme)
        depuis = 2;
      else if (precedente->cours != s.cours || precedente->autres != s.autres || precedente->matiere != s.matiere)
        depuis = 3;
      else
        depuis = 4;
    }
    // A subject row without course (expected by a cursus) stands at level 2.
    for (uint8_t n = depuis; n < s.niveau; ++n) lignes.push_back(Entete(s, n));
    // A level 2 row stops the loop above at level 1 and then acts as the subject head itself.
    lignes.push_back(s);
    precedente = &s;
  }
  // Sums level by level upward; an out-of-count course keeps its sessions'
  // sum on its own row and out of the rows above.
  for (int niveau = 3; niveau >= 0; --niveau) {
    // Deeper levels are summed first, so each head adds up finished rows. Meeting a shallower row
    // clears the current head, which keeps sums inside their branch. Two out-of-count sessions of
    // 3600 seconds put 7200 on their course row and add nothing to the subject.
    TLigneCoursRessource* tete = nullptr;
    for (TLigneCoursRessource& l : lignes) {
      if (l.niveau < niveau) {
        tete = nullptr;
      } else if (l.niveau == niveau) {
        tete = &l;
      } else if (tete && l.niveau == niveau + 1 && (niveau == 3 || !l.horsDecompte)) {
        tete->duree += l.duree;
        tete->dureePonderee += l.dureePonderee;
        tete->attendu += l.attendu;
      }
    }
  }
  return lignes;
}

// The subjects a resource's cursus expects, as subject rows without course.
// Such a row sorts before the sessions of its subject, so that it becomes
// their subject row when courses give that subject.
void AjouterAttendusMatieres(const std::vector<TEntreeCoursRessource>& entrees, const TParametresCoursRessource& p,
                             std::vector<TLigneCoursRessource>& seances) {
  // Needs the accumulated, non-inverted order, where level 2 stands for the subject.
  if (!p.attendusMatieres || !p.cumul || p.inverse) return;
  std::vector<uint32_t> vues;
  for (const TEntreeCoursRessource& e : entrees) {
    // A resource present in several entries must add its expectations once, or they would be
    // summed twice.
    if (std::find(vues.begin(), vues.end(), e.ressource) != vues.end()) continue;
    vues.push_back(e.ressource);
    for (const TAttenduMatiere& a : p.attendusMatieres(e.ressource)) {
      if (a.secondes == 0) continue;
      TLigneCoursRessource l;
      l.niveau = 2;
      l.principale = e.ressource;
      l.regroupement = a.regroupement;
      l.matiere = a.matiere;
      l.attendu = a.secondes;
      seances.push_back(std::move(l));
    }
  }
}

// A head row for each resource with an expected service but no row, in the
// resources' order of the list.
void AjouterTetesSansCours(const std::vector<TEntreeCoursRessource>& entrees, const TParametresCoursRessource& p,
                           std::vector<TLigneCoursRessource>& lignes) {
  // Runs after the rows are built, since it looks for existing heads.
  if (!p.serviceAttendu) return;
  for (const TEntreeCoursRessource& e : entrees) {
    const bool presente = std::any_of(lignes.begin(), lignes.end(), [&](const TLigneCoursRessource& l) {
      return l.niveau == 0 && l.principale == e.ressource;
    });
    if (presente || p.serviceAttendu(e.ressource) == 0) continue;
    // Both orders sort by `principale`, so inserting before the first greater head keeps that
    // order. Without one, the row goes at the end.
    auto apres = std::find_if(lignes.begin(), lignes.end(), [&](const TLigneCoursRessource& l) {
      return l.niveau == 0 && l.principale > e.ressource;
    });
    TLigneCoursRessource tete;
    tete.niveau = 0;
    tete.principale = e.ressource;
    tete.deploye = true;
    lignes.insert(apres, std::move(tete));
  }
}

// The expected values of the head rows and the differences of every row
// that has one.
void Comparer(const TParametresCoursRessource& p, std::vector<TLigneCoursRessource>& lignes) {
  // A non-zero service replaces the expected sum brought up from the subjects. A weighted 5400
  // seconds against 7200 expected gives a difference of -1800.
  for (TLigneCoursRessource& l : lignes) {
    if (l.niveau == 0 && p.serviceAttendu) {
      const int64_t service = p.serviceAttendu(l.principale);
      if (service != 0) l.attendu = service;
    }
    l.ecart = l.attendu != 0 ? l.dureePonderee - l.attendu : 0;
  }
}

}  // namespace

// The order of the steps matters. Duplicates go before the expected subjects are added, because
// those rows all have course, date and rank 0 and would be taken for one another. Folding is set
// once the extra heads exist, and differences are computed once the sums are final.
std::vector<TLigneCoursRessource> ConstruireLignesCoursRessource(const std::vector<TEntreeCoursRessource>& entrees,
                                                                 const TParametresCoursRessource& p) {
  std::vector<TLigneCoursRessource> seances;
  for (const TEntreeCoursRessource& e : entrees)
    for (const TCoursSource& c : e.cours) AjouterSeances(e.ressource, c, p, seances);
  RetirerDoublons(seances);
  AjouterAttendusMatieres(entrees, p, seances);
  std::vector<TLigneCoursRessource> lignes = p.cumul ? Cumulees(std::move(seances), p.inverse)
                                                     : Chronologiques(std::move(seances));
  AjouterTetesSansCours(entrees, p, lignes);
  if (p.cumul)
    for (TLigneCoursRessource& l : lignes) l.deploye = p.niveauDeploiement >= l.niveau;
  Comparer(p, lignes);
  return lignes;
}

void DeployerNiveau(std::vector<TLigneCoursRessource>& lignes, int32_t bouton) {
  // Button 1 leaves only level 0, button 3 shows levels 0 to 2, and button 5 shows everything.
  for (TLigneCoursRessource& l : lignes) l.deploye = bouton - 1 >= l.niveau;
}

// Works on the full list, so `ligne` is an index into it and not a position among the shown rows.
// An index out of range is ignored.
void BasculerLigne(std::vector<TLigneCoursRessource>& lignes, size_t ligne) {
  if (ligne >= lignes.size()) return;
  const uint8_t niveau = lignes[ligne].niveau;
  size_t fin = ligne + 1;
  // Starts above the deepest level and takes the smallest found beneath. In chronological order,
  // sessions of level 4 sit directly under a level 0 head, so the next level is not simply `niveau
  // + 1`.
  uint8_t suivant = 5;  // the level directly under the row
  while (fin < lignes.size() && lignes[fin].niveau > niveau) suivant = std::min(suivant, lignes[fin++].niveau);
  if (fin == ligne + 1) return;
  bool ouvert = false;
  // A single shown row directly beneath is enough to count the branch as open.
  for (size_t i = ligne + 1; i < fin; ++i) ouvert |= lignes[i].niveau == suivant && lignes[i].deploye;
  for (size_t i = ligne + 1; i < fin; ++i) {
    if (ouvert)
      lignes[i].deploye = false;
    else if (lignes[i].niveau == suivant)
      lignes[i].deploye = true;
  }
}

// The result holds positions in `lignes`, so it must be computed again after each folding change.
std::vector<size_t> LignesAffichees(const std::vector<TLigneCoursRessource>& lignes) {
  std::vector<size_t> affichees;
  for (size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].deploye) affichees.push_back(i);
  return affichees;
}

// Expects a period already in order. With 70 to 75, choosing 80 as the start gives 75 to 75.
TPeriode ChoisirDebut(TPeriode p, int64_t debut) {
  p.debut = std::min(debut, p.fin);
  return p;
}

// With 70 to 75, choosing 60 as the end gives 70 to 70.
TPeriode ChoisirFin(TPeriode p, int64_t fin) {
  p.fin = std::max(fin, p.debut);
  return p;
}

// The order of the names is the order of the columns, and it differs between the two modes.
std::vector<std::string> ColonnesCoursRessource(int32_t genre, bool cumul, bool inverse, uint8_t options,
                                                bool parFamille) {
  const bool eleves = genre == 5;
  std::vector<std::string> c{eleves ? "RessourcePrincipaleEleve" : "RessourcePrincipale"};
  const auto durees = [&] {
    c.push_back("Duree");
    if (eleves) return;  // students have no weighting nor total
    if (options & 2) c.push_back("DureePonderee");
    if (options & 4) c.push_back("DureeTotale");
  };
  if (cumul) {
    c.push_back("DeploiementNiveau2");
    c.push_back(inverse ? "RessourceSecondaire" : "Matiere");
    c.push_back(inverse ? "Matiere" : "RessourceSecondaire");
    if (options & 1) c.push_back("Salle");
    c.push_back("Etat");
    c.push_back("Place");
    durees();
    if (!eleves && (options & 8)) {
      // Teachers get their contribution columns in both modes, diplomas their cursus columns only
      // here and when not grouped by family.
      if (genre == 3) {
        c.push_back("ApportDuree");
        c.push_back("ApportEcart");
      } else if (genre == 4 && !parFamille) {
        c.push_back("CursusDuree");
        c.push_back("CursusEcart");
      }
    }
  } else {
    c.push_back("Place");
    c.push_back("Etat");
    durees();
    c.push_back("DeploiementNiveau2");
    c.push_back("Matiere");
    c.push_back("RessourceSecondaire");
    if (options & 1) c.push_back("Salle");
    if (genre == 3 && (options & 8)) {
      c.push_back("ApportDuree");
      c.push_back("ApportEcart");
    }
  }
  return c;
}

// Seconds short of a minute are dropped, so 59 gives "0h00", while exactly 0 gives an empty text.
// 3900 gives "1h05" and -1800 gives "-0h30".
std::string TexteDureeSecondes(int64_t secondes) {
  if (secondes == 0) return {};
  const bool negatif = secondes < 0;
  // Negating in unsigned arithmetic stays defined even for the smallest 64-bit value.
  const uint64_t s = negatif ? uint64_t(0) - uint64_t(secondes) : uint64_t(secondes);
  const uint64_t minutes = (s / 60) % 60;
  return (negatif ? "-" : "") + std::to_string(s / 3600) + "h" + (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

namespace {

// Each course once under `principale`, its link weeks the union of those
// through which it was reached; the resources `enlever` names leave its
// other resources.
TEntreeCoursRessource Fusionner(uint32_t principale, const std::vector<TEntreeCoursRessource>& parRessource,
                                const std::function<bool(uint32_t)>& enlever) {
  TEntreeCoursRessource e;
  e.ressource = principale;
  for (const TEntreeCoursRessource& r : parRessource)
    for (const TCoursSource& c : r.cours) {
      // Courses are matched by number. The first copy met supplies every field except the link
      // weeks, which accumulate.
      auto deja = std::find_if(e.cours.begin(), e.cours.end(), [&](const TCoursSource& x) { return x.cours == c.cours; });
      if (deja == e.cours.end()) {
        e.cours.push_back(c);
        // The iterator is taken again because push_back may have moved the elements.
        deja = e.cours.end() - 1;
      } else {
        deja->semainesRelation |= c.semainesRelation;
      }
      deja->principale = principale;
      std::erase_if(deja->autres, enlever);
    }
  return e;
}

}  // namespace

TEntreeCoursRessource FusionnerCoursEleve(uint32_t eleve, const std::vector<TEntreeCoursRessource>& parRessource) {
  // The student's own resources are collected first, since any of them may appear in the others
  // list of any course.
  std::vector<uint32_t> siennes;
  for (const TEntreeCoursRessource& r : parRessource) siennes.push_back(r.ressource);
  return Fusionner(eleve, parRessource,
                   [&](uint32_t r) { return std::find(siennes.begin(), siennes.end(), r) != siennes.end(); });
}

TEntreeCoursRessource FusionnerCoursDiplome(uint32_t diplome, const std::vector<TEntreeCoursRessource>& parRessource) {
  return Fusionner(diplome, parRessource, [diplome](uint32_t r) { return r == diplome; });
}

// Both the list and the function may be empty, and the list is then left alone.
void RattacherAuDiplome(std::vector<uint32_t>& autres, const std::function<uint32_t(uint32_t)>& diplomeDe) {
  if (autres.empty() || !diplomeDe) return;
  // The first resource sets the diploma to match. If 12 and 15 both belong to 3, the list becomes
  // just 3, but one resource of another diploma, or of none, leaves it whole.
  const uint32_t diplome = diplomeDe(autres.front());
  if (!diplome) return;
  for (uint32_t r : autres)
    if (diplomeDe(r) != diplome) return;
  autres = {diplome};
}

}  // namespace vt
