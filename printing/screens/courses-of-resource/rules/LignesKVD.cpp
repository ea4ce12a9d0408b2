/*
 * Builds the printed list of courses of a resource, grouped by subject or by date. For each
 * resource, RessourcesParcourues works out whose courses to gather, TListeCours filters them,
 * splits them into entries of weeks and sorts them, and TConstructeurKVD lays the entries out as
 * title, course, continuation and memo rows. Pages have a fixed number of rows: blocks are moved
 * or carried over with a repeated title, and each resource ends by filling its page, which the
 * page numbering of the next one relies on. The remaining functions derive columns, widths, header
 * height and mail texts from the options.
 */
#include "printing/screens/courses-of-resource/rules/LignesKVD.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>

#include "data/textes/TextesRessources.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/rules/grille/Balises.h"

namespace vt::coursressource {

namespace {

constexpr uint64_t kMasqueSemaines = TypeDomaineHebdomadaire::MasqueSemaines;

// Mode 0 reads, with the current value as the default for a missing key; the other mode writes.
void Booleen(TProprietes& p, const char* cle, bool& v, int32_t mode) {
  if (mode == 0) v = p.LireBoolean(cle, v);
  else p.EchangerBoolean(cle, v, 1);
}

// On loading, each key is looked for first, so that settings saved without it leave the current
// rendering untouched.
void EchangerRendu(TProprietes& p, TRenduKVD& r, int32_t mode) {
  auto partie = [&](const char* nom, bool& actif, uint8_t& bits) {
    const std::string a = std::string(nom) + ".Actif", b = std::string(nom) + ".Rendu";
    if (mode == 0) {
      if (p.Existe(a)) actif = p.LireBoolean(a, actif);
      if (p.Existe(b)) bits = uint8_t(p.LireCardinal(b, bits));
    } else {
      p.EchangerBoolean(a, actif, 1);
      uint32_t v = bits;
      p.EchangerCardinal(b, v, 1);
    }
  };
  partie("Matiere", r.Matiere, r.BitsMatiere);
  partie("Enseignant", r.Enseignant, r.BitsEnseignant);
  partie("Salle", r.Salle, r.BitsSalle);
  partie("Diplome", r.Diplome, r.BitsDiplome);
  for (auto [cle, v] : {std::pair<const char*, bool*>{"Site", &r.Site}, {"Typologie", &r.Typologie},
                        {"Ponderation", &r.Ponderation}, {"Memo", &r.Memo}, {"Effectif", &r.Effectif}})
    if (mode != 0 || p.Existe(cle)) Booleen(p, cle, *v, mode);
}

// One list of keys serves both directions, so a new option added here is loaded and saved under
// the same name.
void EchangerKVD(TProprietes& p, TOptionsKVD& o, int32_t mode) {
  EchangerRendu(p, o.Rendu, mode);
  // TriCours is a byte and the exchange works on a cardinal, hence the wider copy for writing.
  uint32_t tri = o.TriCours;
  if (mode == 0) o.TriCours = uint8_t(p.LireCardinal("TriCours", 0));
  else p.EchangerCardinal("TriCours", tri, 1);
  Booleen(p, "AvecTitreCode", o.AvecTitreCode, mode);
  Booleen(p, "AvecTitreNom", o.AvecTitreNom, mode);
  Booleen(p, "AvecTitreLibelleLong", o.AvecTitreLibelleLong, mode);
  Booleen(p, "AvecCodeEnseignant", o.AvecCodeEnseignant, mode);
  Booleen(p, "AvecCiviliteEnseignant", o.AvecCiviliteEnseignant, mode);
  Booleen(p, "AvecNomEnseignant", o.AvecNomEnseignant, mode);
  Booleen(p, "AvecParSeanceEnseignement", o.AvecParSeanceEnseignement, mode);
  Booleen(p, "AvecPourDiplomeCoursDiplome", o.AvecPourDiplomeCoursDiplome, mode);
  Booleen(p, "AvecPourDiplomeCoursTD", o.AvecPourDiplomeCoursTD, mode);
  Booleen(p, "AvecPourDiplomeCoursOption", o.AvecPourDiplomeCoursOption, mode);
  Booleen(p, "AvecPourTDCoursDiplome", o.AvecPourTDCoursDiplome, mode);
  Booleen(p, "AvecPourTDCoursPartiesLies", o.AvecPourTDCoursPartiesLies, mode);
  Booleen(p, "AvecPourOptionCoursDiplome", o.AvecPourOptionCoursDiplome, mode);
  Booleen(p, "AvecPourOptionCoursPartiesLies", o.AvecPourOptionCoursPartiesLies, mode);
  Booleen(p, "AvecKVDDetailComposante", o.AvecKVDDetailComposante, mode);
  uint8_t etats = o.EtatsCoursImprimes;
  p.EchangerEnsemble("EtatsCoursImprimes", &etats, mode, 1);
  // Only the five states of a course are kept.
  o.EtatsCoursImprimes = etats & 0x1F;
}

// The runs of consecutive weeks of a set, each as a set.
std::vector<uint64_t> Plages(uint64_t semaines) {
  std::vector<uint64_t> plages;
  while (semaines) {
    // For weeks 1, 2, 3, 5 and 6 (binary 1101110) the first run starts at bit 1 with length 3 and
    // gives 1110; once it is removed, the next pass gives 1100000. The test on 64 avoids a shift
    // by the full width of the type, which is undefined.
    const int debut = std::countr_zero(semaines);
    const int longueur = std::countr_one(semaines >> debut);
    const uint64_t plage = (longueur >= 64 ? ~0ull : ((1ull << longueur) - 1)) << debut;
    plages.push_back(plage);
    semaines &= ~plage;
  }
  return plages;
}

// Both functions need a set that is not empty: on 0 they would return 64 and -1, which are not
// weeks.
int PremiereSemaine(uint64_t s) { return std::countr_zero(s); }
int DerniereSemaine(uint64_t s) { return 63 - std::countl_zero(s); }

// The casts to unsigned char matter: a byte of an accented letter may be negative as a char, which
// islower and toupper do not accept. In UTF-8, "é" is C3 A9 and becomes C3 89, "É", by taking 0x20
// from the second byte.
std::string Majuscule(std::string t) {
  if (!t.empty() && std::islower(static_cast<unsigned char>(t[0]))) t[0] = char(std::toupper(static_cast<unsigned char>(t[0])));
  // The lower-case accented letters a heading can start with, in UTF-8.
  else if (t.size() >= 2 && static_cast<unsigned char>(t[0]) == 0xC3 && static_cast<unsigned char>(t[1]) >= 0xA0 &&
           static_cast<unsigned char>(t[1]) <= 0xBE)
    t[1] = char(static_cast<unsigned char>(t[1]) - 0x20);
  return t;
}

std::string TexteSemaines(int32_t n) {
  return std::to_string(n) + " " + (n > 1 ? TraduireCle("SupConstSemaines") : TraduireCle("SupConstSemaine"));
}

}  // namespace

void TOptionsKVD::Charger(const TProprietes& p) {
  TOptionsCoursDeRessource::Charger(p);
  // The cast only serves the shared exchange function: in mode 0 it reads from p and changes the
  // options.
  EchangerKVD(const_cast<TProprietes&>(p), *this, 0);
}

void TOptionsKVD::Sauver(TProprietes& p) const {
  TOptionsCoursDeRessource::Sauver(p);
  // The exchange takes options it may modify, so a const object hands it a copy.
  TOptionsKVD copie = *this;
  EchangerKVD(p, copie, 1);
}

// Returns the resources whose courses are listed for the one asked, without zeros or duplicates,
// in the order they were first met. That order carries over to the list, where it settles ties in
// the sort. A diploma whose three options are off gives an empty list, hence no rows.
std::vector<uint32_t> RessourcesParcourues(uint8_t genre, uint32_t ressource, const TOptionsKVD& o,
                                           const TRelationsKVD& rel) {
  std::vector<uint32_t> resultat;
  auto ajouter = [&](uint32_t r) {
    if (r && std::find(resultat.begin(), resultat.end(), r) == resultat.end()) resultat.push_back(r);
  };
  auto liste = [](const std::function<std::vector<uint32_t>(uint32_t)>& f, uint32_t r) {
    return f ? f(r) : std::vector<uint32_t>{};
  };
  // A student is replaced by the resources attached to him and is not in the result himself.
  if (genre == kEleves) {
    for (uint32_t r : liste(rel.RessourcesEleve, ressource)) ajouter(r);
    return resultat;
  }
  // One resource by the rules of its kind.
  auto rassembler = [&](uint32_t r) {
    // Without a Genre function a resource is treated as a teacher and stands alone. The second
    // call to Genre, in the TD and option case, relies on this: that case is reached only when the
    // function is set.
    switch (rel.Genre ? rel.Genre(r) : kRessourceEnseignant) {
      case kRessourceGroupe:
        ajouter(r);
        if (o.AvecRegroupementCoursComposante)
          for (uint32_t c : liste(rel.Composantes, r)) ajouter(c);
        break;
      case kRessourceDiplome:
        if (o.AvecPourDiplomeCoursDiplome) ajouter(r);
        if (o.AvecPourDiplomeCoursTD)
          for (uint32_t t : liste(rel.TDs, r)) ajouter(t);
        if (o.AvecPourDiplomeCoursOption)
          for (uint32_t t : liste(rel.Options, r)) ajouter(t);
        break;
      case kRessourceTD:
      case kRessourceOption: {
        const bool td = rel.Genre(r) == kRessourceTD;
        ajouter(r);
        if (td ? o.AvecPourTDCoursDiplome : o.AvecPourOptionCoursDiplome)
          for (uint32_t d : liste(rel.Diplomes, r)) ajouter(d);
        if (td ? o.AvecPourTDCoursPartiesLies : o.AvecPourOptionCoursPartiesLies)
          for (uint32_t p : liste(rel.PartiesLiees, r)) ajouter(p);
        break;
      }
      default: ajouter(r);
    }
  };
  rassembler(ressource);
  // The second pass goes one level further and no more. It walks a copy because rassembler appends
  // to resultat, which could invalidate the iteration. A component diploma stays in the list even
  // when its own courses are switched off, since the first pass has already added it.
  if (rel.Genre && rel.Genre(ressource) == kRessourceGroupe) {
    // A group's gathered resources are gathered again by their own rules;
    // the group itself keeps its place.
    const std::vector<uint32_t> premiers = resultat;
    for (uint32_t r : premiers)
      if (r != ressource) rassembler(r);
  }
  return resultat;
}

TListeCours::TListeCours(uint8_t genre, const TOptionsKVD& o, const TCalendrierKVD& cal,
                         const std::vector<std::pair<uint32_t, std::vector<TCoursKVD>>>& coursParRessource,
                         const std::function<std::string(uint32_t)>& libelleEntree)
    : options_(o) {
  plusieurs_ = coursParRessource.size() > 1;
  const uint64_t domaine = o.Domaine.Semaines();
  std::set<uint32_t> groupes;
  // The dates cut the list only when the end is set and not before the start.
  const bool bornes = o.DateFin > 0 && o.DateFin >= o.DateDebut;
  for (const auto& [ressource, cours] : coursParRessource) {
    const std::string libelle =
        (genre == kDiplomes || genre == kGroupes) && libelleEntree ? libelleEntree(ressource) : std::string();
    for (const TCoursKVD& c : cours) {
      // A course with a Pere is left out, whatever its state.
      if (!o.EtatImprime(c.Etat) || !c.MatiereImprimable || c.Pere) continue;
      const bool mobileNonPlace = !c.Placee && c.Mobile;
      uint64_t s;
      if (mobileNonPlace) {
        // Potential weeks 3 to 6 with weeks 1 to 5 printed leave week 6 outside, so the course is
        // dropped whole instead of being shown on part of its weeks.
        s = c.SemainesPotentielles & kMasqueSemaines;
        // Printed only when every week it may take is printed.
        if (!s || (s & ~domaine)) continue;
      } else {
        s = c.Semaines & domaine & kMasqueSemaines;
      }
      // Holidays remove weeks unless they are counted. A week may go as a whole; a single holiday
      // counts only for a placed course, the one case where the day is known. The loop walks r, a
      // copy, while it clears bits of s. Mobile courses keep their weeks, as nothing fixes their
      // day.
      if (!cal.CompterFeries && !mobileNonPlace) {
        for (uint64_t r = s; r; r &= r - 1) {
          const int w = std::countr_zero(r);
          if ((cal.SemaineFeriee && cal.SemaineFeriee(w)) || (c.Placee && cal.JourFerie && cal.JourFerie(w, c.Jour)))
            s &= ~(1ull << w);
        }
      }
      // The period may start or end in the middle of a week: a Tuesday course loses its first week
      // when the period opens on that Wednesday. Only one week is tested at each end, so weeks
      // wholly outside must already be missing from the domain. The second test checks s again
      // because the first may have emptied it.
      if (c.Placee && s && bornes && cal.Date) {
        if (cal.Date(PremiereSemaine(s), c.Jour) < o.DateDebut) s &= ~(1ull << PremiereSemaine(s));
        if (s && cal.Date(DerniereSemaine(s), c.Jour) > o.DateFin) s &= ~(1ull << DerniereSemaine(s));
      }
      if (!s) continue;
      // The entries of a course share this one copy, which lives on after the caller's vectors are
      // gone.
      auto partage = std::make_shared<const TCoursKVD>(c);
      std::vector<uint64_t> blocs;
      // Weeks 2, 3, 4 and 7 give one entry for a mobile course not placed, four when each session
      // has its own, and otherwise two, 2 to 4 and 7. The expression r & (~r + 1) isolates the
      // lowest week: 0110 gives 0010.
      if (mobileNonPlace) blocs.push_back(s);
      else if (o.AvecParSeanceEnseignement)
        for (uint64_t r = s; r; r &= r - 1) blocs.push_back(r & (~r + 1));
      else blocs = Plages(s);
      for (uint64_t b : blocs) {
        TEntreeKVD e;
        e.Cours = partage;
        e.Ressource = ressource;
        e.LibelleRessource = libelle;
        e.Semaines = b;
        // A placed course is dated by its own day in the first and last weeks of the block; the
        // others run from the first day of the first week to the last day of the last.
        if (c.Placee) {
          e.DateDebut = cal.Date ? cal.Date(PremiereSemaine(b), c.Jour) : 0;
          e.DateFin = cal.Date ? cal.Date(DerniereSemaine(b), c.Jour) : 0;
          e.Creneau = c.Creneau;
        } else {
          e.DateDebut = cal.PremierJour ? cal.PremierJour(PremiereSemaine(b)) : 0;
          e.DateFin = cal.DernierJour ? cal.DernierJour(DerniereSemaine(b)) : 0;
          if (c.Mobile) {
            e.NombreSeances = c.NombreSeances;
            e.NombreSemainesEntree = std::popcount(b);
          }
        }
        entrees_.push_back(std::move(e));
      }
      // Reached only by courses that kept at least one week, so groups of filtered courses do not
      // appear among the components. The set gives each group once, in the order of the numbers.
      if (genre == kEnseignants) groupes.insert(c.Groupes.begin(), c.Groupes.end());
    }
  }
  groupes_.assign(groupes.begin(), groupes.end());
  // The keys are tuples of references into the entries, made for one comparison and not kept. Both
  // sorts are stable: entries with equal keys stay in the order of the resources, then of their
  // courses.
  auto cle1 = [](const TEntreeKVD& e) {
    return std::tie(e.Cours->LibelleMatiere, e.DateDebut, e.DateFin, e.Creneau, e.NombreSemainesEntree);
  };
  auto cle2 = [](const TEntreeKVD& e) {
    return std::tie(e.DateDebut, e.DateFin, e.Creneau, e.NombreSemainesEntree, e.Cours->LibelleMatiere);
  };
  if (o.TriCours == 0)
    std::stable_sort(entrees_.begin(), entrees_.end(), [&](const auto& a, const auto& b) { return cle1(a) < cle1(b); });
  else
    std::stable_sort(entrees_.begin(), entrees_.end(), [&](const auto& a, const auto& b) { return cle2(a) < cle2(b); });
}

// True at 0 and past the end, so that a caller can walk a group without a separate test. It looks
// only at the entry before, so it depends on the sort having brought a group's entries together.
bool TListeCours::NouveauGroupe(size_t i) const {
  if (i == 0 || i >= entrees_.size()) return true;
  const TEntreeKVD &a = entrees_[i - 1], &b = entrees_[i];
  if (options_.TriCours == 0) return a.Cours->Matiere != b.Cours->Matiere;
  // By date, mobile courses not placed also need the same number of sessions to share a title: two
  // and three sessions over the same weeks make two groups.
  auto mobilite = [](const TEntreeKVD& e) {
    return e.MobileNonPlace() ? std::pair<bool, int32_t>{true, e.Cours->NombreSeances} : std::pair<bool, int32_t>{};
  };
  return a.DateDebut != b.DateDebut || a.DateFin != b.DateFin || mobilite(a) != mobilite(b);
}

int32_t TListeCours::NombreLignes(size_t i, bool avecMemo) const {
  const TCoursKVD& c = *entrees_.at(i).Cours;
  // Resources, rooms and sites stand side by side, so the tallest column decides: 2 resources, 3
  // rooms and 1 site take 3 rows, or 5 with 2 memo lines. A course with none of them still takes
  // one row.
  int32_t n = std::max<int32_t>({1, int32_t(c.Ressources.size()), int32_t(c.Salles.size()), int32_t(c.Sites.size())});
  if (avecMemo) n += int32_t(c.Memo.size());
  return n;
}

// Sums from entry i to the end of its group, so i must be the group's first entry. By date the
// result is empty.
std::string TListeCours::TexteDureeGroupe(size_t i) const {
  if (options_.TriCours != 0 || i >= entrees_.size()) return {};
  int64_t total = 0;
  double pondere = 0;
  for (size_t j = i; j < entrees_.size() && (j == i || !NouveauGroupe(j)); ++j) {
    const TEntreeKVD& e = entrees_[j];
    // A run of weeks counts one session a week, a mobile course its number of sessions. A course
    // of 5,400 s on weeks 2 to 4 and 7 gives 3 + 1 sessions, 21,600 s; with a coefficient of 1.5
    // the weighted sum is 32,400 and the gap shown is +10,800 s.
    const int64_t fois = e.MobileNonPlace() ? e.Cours->NombreSeances : std::popcount(e.Semaines);
    total += fois * e.Cours->DureeSecondes;
    pondere += double(fois * e.Cours->DureeSecondes) * e.Cours->Coefficient;
  }
  std::string texte = TexteHeuresMinutes(total);
  const int64_t ecart = int64_t(std::llround(pondere)) - total;
  if (options_.Rendu.Ponderation && ecart != 0)
    texte += " - " + SupConstPonderation.Texte() + " : " + (ecart > 0 ? "+" : "") + TexteHeuresMinutes(ecart);
  if (texte.empty()) return {};
  return " (" + TraduireCle("SupConstDurée2") + " : " + texte + ")";
}

std::string TexteHeuresMinutes(int64_t secondes) {
  // Durations under a minute give an empty text, which callers use as "nothing to show".
  return secondes / 60 == 0 ? std::string() : TCustomTime::MinutesVersTexte(secondes / 60);
}

std::string TexteSeances(int32_t nombre, bool cumulable) {
  const bool pluriel = nombre >= 2;
  const TChaineRessource& t = cumulable ? (pluriel ? SupImpCoursDeRessourceSeancesCumulables
                                                   : SupImpCoursDeRessourceSeanceCumulable)
                                        : (pluriel ? SupImpCoursDeRessourceSeancesMobiles
                                                   : SupImpCoursDeRessourceSeanceMobile);
  return std::to_string(nombre) + " " + t.Texte();
}

void TConstructeurKVD::AjouterLignesVides(int32_t n) {
  for (int32_t i = 0; i < n; ++i) magasin_.Ajouter();
}

TClePage TConstructeurKVD::CleDePage(int32_t page) const {
  const TypeImpressionKVD* l = magasin_.Ligne(PremiereLigneDePage(page, lignesParPage_));
  if (!l || l->Ressource == 0) return {};
  return {l->Ressource, GenreRessourceDeGenre(genre_)};
}

// Walks forward from row n to the last page number of the same document. Padding rows are skipped;
// another resource, another recipient or a page number that goes down ends the search. Rows
// numbered 1, 1, 2, 3, then 1 give 3, the final 1 being the same resource printed afresh. A row
// that does not exist gives 0.
int32_t TConstructeurKVD::DernierePageRessource(int32_t n) const {
  const TypeImpressionKVD* depart = magasin_.Ligne(n);
  if (!depart) return 0;
  int32_t derniere = depart->PageRessource;
  for (int32_t i = n + 1; i <= NombreLignes(); ++i) {
    const TypeImpressionKVD& l = *magasin_.Ligne(i);
    if (l.Ressource == 0) continue;
    if (l.Ressource != depart->Ressource || l.DestinataireEnseignant != depart->DestinataireEnseignant ||
        l.DestinataireEtudiant != depart->DestinataireEtudiant || l.PageRessource < derniere)
      break;
    derniere = l.PageRessource;
  }
  return derniere;
}

// The print pass takes each resource whatever Retenue says, the mail pass only those retained.
// Copies depend on the kind: teachers and students follow Retenue, diplomas get one full build per
// recipient of CopiesDiplome, and the other kinds get none.
void TConstructeurKVD::Construire(int32_t passe, const std::vector<uint32_t>& ressources, int32_t lignesParPage) {
  lignesParPage_ = lignesParPage;
  for (uint32_t r : ressources) {
    const bool retenue = !source_.Retenue || source_.Retenue(r, passe);
    if (passe == kPasseImpression || (passe == kPasseMail && retenue)) {
      BatirRessource(r, {});
    } else if (passe == kPasseCopies) {
      if (genre_ == kEnseignants || genre_ == kEleves) {
        if (retenue) BatirRessource(r, {});
      } else if (genre_ == kDiplomes && source_.CopiesDiplome) {
        for (const TDestinataireCopie& d : source_.CopiesDiplome(r)) BatirRessource(r, d);
      }
    }
  }
}

// Adds two rows, the title and a blank one under it; the page arithmetic of BatirRessource counts
// on these two.
void TConstructeurKVD::AjouterTitre(const TListeCours& liste, size_t i, bool suite, uint32_t ressource,
                                    int32_t premierePage, const TDestinataireCopie& d) {
  const TEntreeKVD& e = liste.Entrees()[i];
  const TCoursKVD& c = *e.Cours;
  TypeImpressionKVD& t = magasin_.Ajouter();
  t.Nature = kKVDTitre;
  t.Ressource = ressource;
  t.Etat = c.Etat;
  t.NonPlace = !c.Placee;
  t.Mobile = c.Mobile;
  t.DestinataireEnseignant = d.Enseignant;
  t.DestinataireEtudiant = d.Etudiant;
  // Pages are numbered within the resource: with 50 rows a page and a resource opening on page 3,
  // row 160 is on page 4 and gets 4 - 3 + 1 = 2.
  t.PageRessource = coursressource::NombrePages(t.Numero, lignesParPage_) - premierePage + 1;
  if (options_.TriCours == 0) {
    t.Texte = c.LibelleMatiere;
    // The group's duration goes on its first title only, where i is the group's first entry; a
    // repeated title may start in the middle of the group.
    if (!suite) t.TexteHoraire = liste.TexteDureeGroupe(i);
  } else {
    std::string texte = source_.LibelleDates ? source_.LibelleDates(e) : std::string();
    if (!c.Placee) {
      if (c.Mobile) texte += " (" + TexteSemaines(e.NombreSemainesEntree) + ")";
      texte += " - " + TraduireCle("SupConstNon_placé3");
    }
    t.Texte = Majuscule(texte);
  }
  if (suite) t.Texte += " - (" + SupImpressionSuite.Texte() + ")";
  const int32_t page = t.PageRessource;  // t moves with the next row
  TypeImpressionKVD& vide = magasin_.Ajouter();
  // The blank row carries the resource, page and recipient, so DernierePageRessource treats it as
  // part of the document and not as padding.
  vide.Ressource = ressource;
  vide.PageRessource = page;
  vide.DestinataireEnseignant = d.Enseignant;
  vide.DestinataireEtudiant = d.Etudiant;
}

// Adds the rows of one document, for the resource itself or for one recipient of a copy. Nothing
// is added when no course is left, not even a page.
void TConstructeurKVD::BatirRessource(uint32_t ressource, const TDestinataireCopie& d) {
  std::vector<std::pair<uint32_t, std::vector<TCoursKVD>>> cours;
  for (uint32_t r : RessourcesParcourues(genre_, ressource, options_, source_.Relations))
    cours.emplace_back(r, source_.Cours ? source_.Cours(r) : std::vector<TCoursKVD>{});
  const TListeCours liste(genre_, options_, source_.Calendrier, cours, source_.LibelleEntree);
  if (liste.EstVide()) return;
  const int32_t lpp = lignesParPage_;
  // Correct only if the rows so far end on a full page, which the CompleterPage closing each build
  // ensures.
  const int32_t premierePage = coursressource::NombrePages(NombreLignes(), lpp) + 1;
  // Ownership and page number are set here for the rows below the titles. The reference returned
  // holds only until the next row is added.
  auto nouvelle = [&](uint8_t nature) -> TypeImpressionKVD& {
    TypeImpressionKVD& l = magasin_.Ajouter();
    l.Nature = nature;
    l.Ressource = ressource;
    l.DestinataireEnseignant = d.Enseignant;
    l.DestinataireEtudiant = d.Etudiant;
    l.PageRessource = coursressource::NombrePages(l.Numero, lpp) - premierePage + 1;
    return l;
  };
  // No row on the page in progress although rows exist means that the last page has just been
  // filled and the next row opens a new one.
  auto pagePleine = [&] { return NombreLignes() > 0 && LignesPageEnCours() == 0; };

  // Every group's list opens with its own components.
  if (genre_ == kGroupes && options_.AvecKVDDetailComposante && source_.ComposantesGroupe) {
    const auto [noms, nombre] = source_.ComposantesGroupe(ressource);
    if (nombre > 0)
      nouvelle(kKVDComposante).Texte =
          (nombre == 1 ? SupConstComposante1.Texte() : TraduireCle("SupConstComposantes1")) + " : " + noms;
  }
  const bool memo = options_.Rendu.Memo;
  // By subject, a mobile course not placed always has a continuation row.
  auto suiteMobileDe = [&](const TEntreeKVD& e) { return e.MobileNonPlace() && options_.TriCours == 0; };
  for (size_t i = 0; i < liste.Entrees().size(); ++i) {
    const TEntreeKVD& e = liste.Entrees()[i];
    const TCoursKVD& c = *e.Cours;
    const bool nouveau = liste.NouveauGroupe(i);
    const int32_t h = nouveau ? (liste.PlusieursRessources() ? 3 : 2) : 0;
    const int32_t l = liste.NombreLignes(i, memo) + (suiteMobileDe(e) && liste.NombreLignes(i, false) == 1 ? 1 : 0);
    if (lpp > 0) {
      // With 50 rows a page, 46 used, a title of 2 and a block of 3, 5 rows do not fit in 4 and
      // the page is closed. A block of 60 would fit on no page: it starts here if the title and
      // two more rows have room, and otherwise on the next page.
      const int32_t enCours = LignesPageEnCours(), reste = lpp - enCours;
      // A block that does not fit in the room left moves to the next page,
      // unless it would not fit on a whole page either and it can start here.
      if (enCours != 0 && h + l > reste && !(h + l > lpp && reste >= h + 2)) CompleterPage();
    }
    // An entry that opens a page in the middle of a group repeats the title, marked as a
    // continuation.
    if (nouveau || LignesPageEnCours() == 0) AjouterTitre(liste, i, !nouveau, ressource, premierePage, d);

    const bool suiteMobile = suiteMobileDe(e);
    // Taken before the course row is added: the frame's height is worked out from the rows above
    // it.
    const int32_t avant = LignesPageEnCours();
    TypeImpressionKVD& r = nouvelle(kKVDCours);
    r.Semaines = e.Semaines;
    r.Duree = c.Duree;
    r.Place = c.Place;
    r.Etat = c.Etat;
    r.NonPlace = !c.Placee;
    r.Mobile = c.Mobile;
    r.DateDebut = e.DateDebut;
    r.DateFin = e.DateFin;
    if (c.Placee) {
      r.Jour = uint8_t(c.Jour);
      r.TexteHoraire = c.TexteHoraire;
    } else {
      // By date, a mobile course has no continuation row for its sessions, so their number stands
      // here in place of the "not placed" text.
      r.TexteHoraire = (options_.TriCours == 1 && c.Mobile ? TexteSeances(e.NombreSeances, c.Cumulable)
                                                           : TraduireCle("SupConstNon_placé3")) +
                       " " + TexteHeuresMinutes(c.DureeSecondes);
    }
    r.TextePonderation = c.TextePonderation;
    r.TexteTypologie = c.TexteTypologie;
    r.TexteEffectif = c.TexteEffectif;
    r.LibelleMatiere = c.LibelleMatiere;
    if (!c.Ressources.empty()) r.LibelleRessources = c.Ressources[0];
    if (!c.Salles.empty()) r.LibelleSalles = c.Salles[0];
    if (!c.Sites.empty()) r.LibelleSites = c.Sites[0];
    r.LibelleEntree = e.LibelleRessource;
    const int32_t lignes = liste.NombreLignes(i, false);
    // The first name of each column is already on the course row, hence the minus one. A mobile
    // course listed by subject gets at least one continuation row for its weeks and sessions.
    const int32_t suites = std::max(lignes - 1, suiteMobile ? 1 : 0);
    // Example: 47 rows above on a page of 50 and 5 rows below the course row give a frame of 2
    // here; the other 3 are framed again on the next page.
    const int32_t memos = memo ? int32_t(c.Memo.size()) : 0;
    // The frame takes every row of the block below the course row (the
    // continuation row of a mobile course as well as its memo lines), down
    // to the page's end at most.
    if (lpp > 0) r.LignesCadre = std::max(0, std::min(suites + memos, lpp - avant - 1));
    // Starts at 1 because index 0 went on the course row; a column shorter than the tallest leaves
    // its cell empty.
    for (int32_t k = 1; k <= suites; ++k) {
      const bool report = pagePleine();
      if (report) AjouterTitre(liste, i, true, ressource, premierePage, d);
      TypeImpressionKVD& s = nouvelle(kKVDSuite);
      s.Etat = c.Etat;
      if (size_t(k) < c.Ressources.size()) s.LibelleRessources = c.Ressources[size_t(k)];
      if (size_t(k) < c.Salles.size()) s.LibelleSalles = c.Salles[size_t(k)];
      if (size_t(k) < c.Sites.size()) s.LibelleSites = c.Sites[size_t(k)];
      if (k == 1 && suiteMobile) {
        s.Texte = TexteSemaines(e.NombreSemainesEntree);
        s.TexteHoraire = TexteSeances(e.NombreSeances, c.Cumulable);
      }
      // After a page change this row opens the rest of the frame, and here the count includes the
      // row itself: 5 continuation rows cut at the third give 5 - 3 + 1 = 3. The limit takes off
      // the two rows of the repeated title.
      if (report && lpp > 0) s.LignesCadre = std::min(suites - k + 1 + memos, lpp - 2);
    }
    for (int32_t k = 0; k < memos; ++k) {
      const bool report = pagePleine();
      if (report) AjouterTitre(liste, i, true, ressource, premierePage, d);
      TypeImpressionKVD& m = nouvelle(kKVDMemo);
      m.Texte = c.Memo[size_t(k)];
      // Same count as for the continuation rows, except that k starts at 0, so memos - k already
      // includes this line.
      if (report && lpp > 0) m.LignesCadre = std::min(memos - k, lpp - 2);
    }
  }
  // Teachers get the components at the end, since the groups are known only from the courses
  // listed; a group's own page shows them at the top.
  if (genre_ == kEnseignants && options_.AvecKVDDetailComposante && !liste.GroupesRencontres().empty()) {
    if (NombreLignes() > 0) nouvelle(kKVDVide);
    for (uint32_t g : liste.GroupesRencontres())
      nouvelle(kKVDComposante).Texte = source_.TexteComposantes ? source_.TexteComposantes(g) : std::string();
  }
  // Closes the document on a full page, so that the next one starts on its own page and its
  // numbering from 1 holds.
  CompleterPage();
}

// The order is that of the page, not of the numbers: 4 comes last. For teachers by subject, with
// only Enseignant and Salle on, the result is 0, 1, 2, 8, 9; by date with Matiere on as well, 0,
// 2, 7, 8, 9. For teachers, Diplome brings in column 8 and not 3.
std::vector<int32_t> ColonnesKVD(const TOptionsKVD& o, uint8_t genre) {
  const TRenduKVD& r = o.Rendu;
  std::vector<int32_t> c{0};
  if (o.TriCours == 0) c.push_back(1);
  c.push_back(2);
  if ((genre == kDiplomes || genre == kGroupes) && r.Diplome) c.push_back(3);
  if (r.Ponderation) c.push_back(5);
  if (r.Typologie) c.push_back(6);
  if (o.TriCours == 1 && r.Matiere) c.push_back(7);
  if (r.Enseignant || (genre == kEnseignants && r.Diplome)) c.push_back(8);
  if (r.Salle) c.push_back(9);
  if (r.Site) c.push_back(10);
  if (r.Effectif) c.push_back(4);
  return c;
}

int32_t PoidsColonneKVD(int32_t colonne) {
  // Indexed by column number; a number outside the table weighs 0.
  static constexpr int32_t poids[] = {1, 150, 150, 150, 75, 50, 75, 100, 200, 100, 100};
  return colonne >= 0 && colonne < int32_t(std::size(poids)) ? poids[colonne] : 0;
}

// Over 190 mm the frame takes 1 tenth and the others share 1,899. With columns 1, 2, 8 and 9 the
// weights add up to 600 and column 8, weighing 200, gets about 633. The tenth is taken off in any
// case, so the list should contain column 0, as ColonnesKVD gives it.
std::vector<int32_t> LargeursKVD(const std::vector<int32_t>& colonnes, int32_t largeurMm) {
  std::vector<int32_t> autres;
  for (int32_t c : colonnes)
    if (c != 0) autres.push_back(PoidsColonneKVD(c));
  // The frame column is exactly its weight wide; the others share the rest.
  const std::vector<int32_t> parts = LargeursProportionnelles(autres, largeurMm * 10 - 1);
  std::vector<int32_t> largeurs;
  size_t k = 0;
  // k moves on only for columns other than the frame, which keeps parts in step with the weights
  // collected above.
  for (int32_t c : colonnes) largeurs.push_back(c == 0 ? PoidsColonneKVD(0) : parts[k++]);
  return largeurs;
}

int32_t LignesEnteteKVD(const TOptionsKVD& o, uint8_t genre, int32_t passe) {
  // Weeks in one run take 3 rows, or 4 with the period header. Weeks with gaps start from 4,
  // whether or not there is a period header, and reach 7 with dates and week numbers. A copy for a
  // diploma adds one.
  int32_t n = SemainesContinues(o.Domaine) ? 3 + (o.AvecEntetePeriode() ? 1 : 0)
                                           : 4 + (o.AvecDate ? 2 : 0) + (o.AvecNumeroSemaine ? 1 : 0);
  if (passe == kPasseCopies && genre == kDiplomes) ++n;
  return n;
}

std::string TexteEffectifKVD(const std::string& effectif, bool court) {
  // The count arrives as text, and an empty one or a dash prints nothing.
  if (effectif.empty() || effectif == "-") return {};
  if (effectif == "1") return court ? "1 étu." : "1 étudiant";
  return effectif + (court ? " étu." : " étudiants");
}

// Sets who may receive the mail, who is ticked at first and the texts for each. A diploma offers
// three recipients but leaves the last unticked; kinds other than teachers, diplomas and students
// cannot be mailed.
void TextesEmailKVD(TOptionsEmail& o, uint8_t genre) {
  const std::string liste = "Emploi du temps en liste", veuillez = "Veuillez trouver l'emploi du temps en liste",
                    de = TraduireCle("SupImpressionEmploiDuTempsDe");
  auto autre = [&](uint8_t d, const std::string& t) { o.FixerTextes(d, liste + " " + t, veuillez + " " + t + ".", liste + " " + t); };
  // Recipients are numbers when texts are set and bits when they are combined, hence the shifts.
  const uint8_t E = 1 << kDestinataireEleve, P = 1 << kDestinataireProfesseur, A = 1 << kDestinataireAutre;
  switch (genre) {
    case kEnseignants:
      o.DestinatairesPossibles = P | A;
      o.FixerDestinataires(P);
      o.FixerTextes(kDestinataireProfesseur, "Votre emploi du temps en liste",
                    "Veuillez trouver votre emploi du temps en liste.", liste + " " + de + " " + TImpBalise::TexteBalise(22));
      autre(kDestinataireAutre, TraduireCle("SupImpressionEmailDeLEnseignant") + " " + TImpBalise::TexteBalise(22));
      break;
    case kDiplomes:
      o.DestinatairesPossibles = E | P | A;
      o.FixerDestinataires(E | P);
      for (uint8_t d : {kDestinataireEleve, kDestinataireProfesseur, kDestinataireAutre})
        autre(d, TImpBalise::TexteBalise(23));
      break;
    case kEleves:
      o.DestinatairesPossibles = E | A;
      o.FixerDestinataires(E);
      o.FixerTextes(kDestinataireEleve, "Votre emploi du temps en liste",
                    "Veuillez trouver votre emploi du temps en liste.", liste + " " + de + " " + TImpBalise::TexteBalise(21));
      autre(kDestinataireAutre, TraduireCle("SupImpressionEmailDeLEtudiant") + " " + TImpBalise::TexteBalise(21) + ", " +
                                    TImpBalise::TexteBalise(23));
      break;
    default:
      o.DestinatairesPossibles = 0;
      o.FixerDestinataires(0);
  }
}

}  // namespace vt::coursressource
