/*
 * Lays courses out as numbered print lines and builds the content of a line only when it is asked
 * for. The constructor runs Disposer on each course in order: it cuts the course's weeks into
 * periods, counts the lines of each and has Ecrire append a block, with fillers where a page break
 * requires them. Ligne then finds the block of a line by binary search, takes its frame and role
 * from Place, and fills in texts and resources. The running count nombre_ fixes both block starts
 * and page positions, so blocks can only be appended. The column functions at the top stand apart
 * from this layout.
 */
#include "printing/screens/kinds/rules/LignesCoursListe.h"

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>

namespace vt::impcours {

namespace {
// PositionColonne casts an index of this table to Colonne, so the entries must stay in the order
// of the enumeration.
constexpr std::string_view kIdentifiants[NombreColonnes] = {
    "ColCoursBidon", "ColCoursRegroupement", "ColCoursDuree", "ColCoursDureePlaceeSurPeriode",
    "ColCoursDureeAnnuelle", "ColCoursPeriode", "ColCoursJourHeure", "ColCoursFractionnement", "ColCoursMobile",
    "ColCoursNbSeance", "ColCoursEtat", "ColCoursTypologie", "ColCoursCouleur", "ColCoursMatiere",
    "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursSite", "ColCoursEff", "ColCoursEffCalcule",
    "ColCoursPond", "ColCoursPondT2", "ColCoursProprietaire", "ColCoursProfil", "ColCoursMemo",
    "ColCoursDemandeReservation", "ColCoursStatusExportVerdane", "ColCoursDernierModifiant",
    "ColCoursDateModif", "ColCoursDerniereModif", "ColCoursRespecterPause"};
}  // namespace

// An unknown identifier gives ColBidon, which ColonneDisponible and ColonneImprimee both refuse.
Colonne PositionColonne(std::string_view identifiant) {
  for (int i = 0; i < NombreColonnes; ++i)
    if (kIdentifiants[i] == identifiant) return Colonne(i);
  return ColBidon;
}

bool ColonneImprimee(Colonne c) { return c != ColBidon && c != ColNbSeance && c != ColProfil; }

bool ColonneDisponible(std::string_view identifiant, const ConditionsColonnes& conditions) {
  switch (PositionColonne(identifiant)) {
    case ColBidon: return false;
    case ColSite: return conditions.avecSites;
    case ColProf: return conditions.consulterEnseignants;
    case ColPondT2: return conditions.ponderationT2;
    case ColDemandeReservation: return conditions.demandesReservation;
    default: return true;
  }
}

bool ColonneObligatoire(std::string_view identifiant) {
  const Colonne c = PositionColonne(identifiant);
  return c == ColDuree || c == ColMatiere || c == ColProf;
}

// Gives the index into a line's textes, or -1 for a column without text such as ColCouleur; test
// for -1 before indexing.
int TexteDeColonne(Colonne c) {
  switch (c) {
    case ColRegroupement: return TxLibelle;
    case ColDuree: return TxDuree;
    case ColDureePlaceeSurPeriode: return TxDureePlacee;
    case ColDureeAnnuelle: return TxDureeAnnuelle;
    case ColPeriode: return TxPeriode;
    case ColJourHeure: return TxJourHeure;
    case ColFractionnement: return TxFixeVariable;
    case ColMobile: return TxMobilite;
    case ColEtat: return TxEtat;
    case ColTypologie: return TxTypologie;
    case ColMatiere: return TxMatiere;
    case ColProf: return TxProf;
    case ColClasse: return TxClasse;
    case ColSalle: return TxSalle;
    case ColSite: return TxSite;
    case ColEff: return TxEff;
    case ColEffCalcule: return TxEffCalcule;
    case ColPond: return TxPond;
    case ColPondT2: return TxPondT2;
    case ColProprietaire: return TxProprietaire;
    case ColMemo: return TxMemo;
    case ColDernierModifiant: return TxModifiant;
    case ColDateModif: return TxDateModif;
    case ColDerniereModif: return TxDerniereModif;
    default: return -1;
  }
}

// Resets texts, styles and colours only; the number, genre, frame and the other fields keep their
// values.
void LigneCours::Effacer() {
  for (auto& t : textes) t.clear();
  styles.fill(0);
  couleursPolice.fill(Noir);
  couleursFond.fill(Blanc);
}

std::vector<int> PositionsAImprimer(const std::vector<int>& candidats, uint8_t etats,
                                    const std::function<Etat(int)>& etat, const std::function<int(int)>& pere) {
  // The set sorts the positions and drops duplicates, such as a father reached through several
  // sons. A father is added even if it is not among the candidates: candidate 5 with father 2
  // gives 2, 5.
  std::set<int> positions;
  for (int p : candidats) {
    if (!EtatDansEnsemble(etats, etat(p))) continue;
    // A son is read under its father: the father prints even when its own
    // state is not asked for.
    const int f = pere(p);
    if (f >= 0) positions.insert(f);
    positions.insert(p);
  }
  return {positions.begin(), positions.end()};
}

// When this holds, TextePeriode can write actual weeks; otherwise it may have only a number of
// sessions to show. It excludes MobileNonPlace: the one state they share, APoser, needs a course
// that is not mobile here and a mobile one there.
bool SemainesDeterminees(const CoursLu& c) {
  return c.etat == Etat::Impose || c.etat == Etat::Pose ||
         (c.etat == Etat::APoser && c.nonFractionnable && !c.mobile);
}

bool MobileNonPlace(const CoursLu& c) {
  return c.mobile && (c.etat == Etat::EnEchec || c.etat == Etat::APoser || c.etat == Etat::NonPlacable);
}

namespace {

// The weeks of a set, first to last.
template <class F>
void ParSemaine(uint64_t semaines, F&& f) {
  // Bit n stands for week n, and the and with semaines - 1 clears the lowest bit set, so each turn
  // moves on to the next week present.
  for (; semaines != 0; semaines &= semaines - 1) f(std::countr_zero(semaines));
}

// The `rang`-th week of a set (from 1), 0 past its last.
int SemaineDeRang(uint64_t semaines, uint32_t rang) {
  // In the set 3, 5, 9, rank 2 gives week 5 and rank 4 gives 0.
  for (uint32_t i = 1; semaines != 0; ++i, semaines &= semaines - 1)
    if (i == rang) return std::countr_zero(semaines);
  return 0;
}

// Cuts `p` where membership in `r` changes, walking its weeks in order.
void Couper(uint64_t p, uint64_t r, std::vector<TypeDomaineHebdomadaire>& sortie) {
  // With p = 3 to 6 and r = 4, 5 the pieces are 3, then 4 to 5, then 6. Only a change of
  // membership cuts: a week missing from p does not, as AjouterPlages has already split the runs.
  uint64_t courant = 0;
  bool dedans = false;
  ParSemaine(p, [&](int w) {
    const bool present = (r >> w) & 1u;
    if (courant != 0 && present != dedans) {
      sortie.push_back(TypeDomaineHebdomadaire::DepuisEntier64(courant));
      courant = 0;
    }
    dedans = present;
    courant |= uint64_t(1) << w;
  });
  if (courant != 0) sortie.push_back(TypeDomaineHebdomadaire::DepuisEntier64(courant));
}

void AjouterPlages(uint64_t d, std::vector<TypeDomaineHebdomadaire>& sortie) {
  while (d != 0) {
    // The run from the lowest week: adding its bit carries up to the first
    // week missing above it (weeks stop at 52: the carry never leaves the word).
    const uint64_t bas = d & (~d + 1);
    // For weeks 1, 2, 4, 5 (d = 54) bas is 2, the sum 56 keeps only bit 3 once d is masked out,
    // and 8 - 2 = 6 is the run 1 to 2. The next turn yields 4 to 5.
    const uint64_t plage = ((d + bas) & ~d) - bas;
    sortie.push_back(TypeDomaineHebdomadaire::DepuisEntier64(plage));
    d &= ~plage;
  }
}

// Starts from the unbroken runs of w and lets each resource in turn cut the periods left by the
// ones before it. w is the part of domaine being processed, so the periods added for a resource
// may hold weeks outside w.
void DecouperParPeriode(uint64_t w, uint64_t domaine, const std::vector<TypeDomaineHebdomadaire>& ressources,
                        std::vector<TypeDomaineHebdomadaire>& periodes) {
  periodes.clear();
  AjouterPlages(w, periodes);
  std::vector<TypeDomaineHebdomadaire> suivantes;
  for (const auto& r : ressources) {
    suivantes.clear();
    // Weeks already held by a period. With w = 10 to 12, domaine = 8 to 12 and a resource on 8 to
    // 10, the cuts give 10 and 11 to 12, and the uncovered 8 to 9 is added, then sorted first.
    // Leaving out the covered weeks is what keeps the periods disjoint.
    uint64_t couvert = 0;
    for (const auto& p : periodes) {
      Couper(p.Semaines(), r.Semaines(), suivantes);
      couvert |= p.Semaines();
    }
    // The resource's own weeks of the course outside the runs so far make
    // periods of their own, so that none of its weeks goes unprinted.
    AjouterPlages(r.Semaines() & domaine & ~couvert, suivantes);
    // Periods are disjoint: their first weeks order them.
    std::sort(suivantes.begin(), suivantes.end(), [](const auto& a, const auto& b) {
      return PremiereSemaineDomaine(a) < PremiereSemaineDomaine(b);
    });
    periodes.swap(suivantes);
  }
}

// Unlike the cut by period, a gap in the weeks does not end a period; only a change in who attends
// does. Weeks 2, 3, 5, 8 with a resource on 2, 3, 5 give 2, 3, 5 and then 8.
void DecouperParSeance(uint64_t w, const std::vector<TypeDomaineHebdomadaire>& ressources,
                       std::vector<TypeDomaineHebdomadaire>& periodes) {
  periodes.clear();
  uint64_t courant = 0;
  int precedente = -1;
  ParSemaine(w, [&](int s) {
    // True for the first week, which also skips the loop below and so avoids a shift by -1.
    // Nothing is pushed then, since courant is still empty.
    bool change = precedente < 0;
    for (size_t i = 0; !change && i < ressources.size(); ++i) {
      const uint64_t r = ressources[i].Semaines();
      change = ((r >> s) ^ (r >> precedente)) & 1u;
    }
    if (change && courant != 0) {
      periodes.push_back(TypeDomaineHebdomadaire::DepuisEntier64(courant));
      courant = 0;
    }
    courant |= uint64_t(1) << s;
    precedente = s;
  });
  if (courant != 0) periodes.push_back(TypeDomaineHebdomadaire::DepuisEntier64(courant));
}

// Adds the bottom edge where a frame is interrupted by a page end; Ouvrir does the same for the
// top edge at a page start. Frames that already have that edge are returned unchanged.
uint8_t Fermer(uint8_t cadre) { return cadre == CadreSansBas ? CadrePlein : cadre == CadreCotes ? CadreSansHaut : cadre; }
uint8_t Ouvrir(uint8_t cadre) { return cadre == CadreSansHaut ? CadrePlein : cadre == CadreCotes ? CadreSansBas : cadre; }
// A first line whose block opens at its top carries the course's values; the
// first line of a later period, or of one cut by a page, only its own.
bool OuvreLeCours(uint8_t cadre) { return cadre == CadreSansBas || cadre == CadrePlein; }

}  // namespace

std::vector<TypeDomaineHebdomadaire> Plages(const TypeDomaineHebdomadaire& d) {
  std::vector<TypeDomaineHebdomadaire> plages;
  AjouterPlages(d.Semaines(), plages);
  return plages;
}

// Returns a vector of its own, whereas Disposer calls DecouperParPeriode directly to reuse its
// working vectors from course to course.
std::vector<TypeDomaineHebdomadaire> PeriodesParPeriode(const TypeDomaineHebdomadaire& w,
                                                        const TypeDomaineHebdomadaire& domaine,
                                                        const std::vector<TypeDomaineHebdomadaire>& ressources) {
  std::vector<TypeDomaineHebdomadaire> periodes;
  DecouperParPeriode(w.Semaines(), domaine.Semaines(), ressources, periodes);
  return periodes;
}

std::vector<TypeDomaineHebdomadaire> PeriodesParSeance(const TypeDomaineHebdomadaire& w,
                                                       const std::vector<TypeDomaineHebdomadaire>& ressources) {
  std::vector<TypeDomaineHebdomadaire> periodes;
  DecouperParSeance(w.Semaines(), ressources, periodes);
  return periodes;
}

// The periods of a course share one outline: three of them give CadreSansBas, CadreCotes,
// CadreSansHaut. Ecrire then adjusts these at page edges.
uint8_t CadrePeriode(int i, int n) {
  if (n <= 1) return CadrePlein;
  if (i == 0) return CadreSansBas;
  return i == n - 1 ? CadreSansHaut : CadreCotes;
}

// Replaces every font colour, but touches the background of the duration column only, and only for
// a course in a family. Not evaluable wins over not compactable when both are set.
void AppliquerCouleursEtat(LigneCours& l, const CoursLu& c) {
  l.couleursPolice.fill(c.couleurEtat);
  if (c.famille != Famille::Simple)
    l.couleursFond[ColDuree] = c.nonEvaluable ? CouleurNonEvaluable
                               : c.nonCompactable ? CouleurNonCompactable
                                                  : CouleurCrochet;
}

// ---- Laying the lines out ----------------------------------------------------------------------

namespace {

// An empty set of weeks is attended by nobody, so a block without weeks has one line and no
// resource.
bool Assiste(const RessourceCours& r, uint64_t semaines) { return (r.semaines.Semaines() & semaines) != 0; }

uint32_t NombreAssistant(const std::vector<RessourceCours>& liste, uint64_t semaines) {
  return uint32_t(std::count_if(liste.begin(), liste.end(), [&](const auto& r) { return Assiste(r, semaines); }));
}

// The resource of rank k (from 0) among those attending, null past the last.
const RessourceCours* Assistant(const std::vector<RessourceCours>& liste, uint64_t semaines, uint32_t k) {
  // The order of the tests matters: k goes down only for a resource that attends.
  for (const auto& r : liste)
    if (Assiste(r, semaines) && k-- == 0) return &r;
  return nullptr;
}

// A room listed several times for the course prints once, where it is first
// listed among the rooms attending, with its count.
bool PremiereMention(const std::vector<RessourceCours>& salles, uint64_t semaines, size_t i) {
  for (size_t j = 0; j < i; ++j)
    if (salles[j].identifiant == salles[i].identifiant && Assiste(salles[j], semaines)) return false;
  return true;
}

// Must count rooms as Ressources picks them, or a block would have too few or too many lines.
// Rooms A, B, A, all attending, count as 2.
uint32_t NombreSalles(const std::vector<RessourceCours>& salles, uint64_t semaines) {
  uint32_t n = 0;
  for (size_t i = 0; i < salles.size(); ++i) n += Assiste(salles[i], semaines) && PremiereMention(salles, semaines, i);
  return n;
}

}  // namespace

// Blocks refer to courses by index in cours_, so its order must not change once they are laid out.
LignesCours::LignesCours(std::vector<CoursLu> cours, OptionsLignes options)
    : options_(std::move(options)), cours_(std::move(cours)) {
  // Most courses make a block or two, and a run of fillers now and then.
  blocs_.reserve(cours_.size() * 2);
  for (size_t i = 0; i < cours_.size(); ++i) Disposer(uint32_t(i));
}

LignesCours ConstruireLignes(std::vector<CoursLu> cours, const OptionsLignes& o) {
  return LignesCours(std::move(cours), o);
}

// Lines are given to sessions only if the period column is there to show their weeks.
bool LignesCours::SeancesEnLignes(const CoursLu& c) const {
  return options_.parSeance && options_.colPeriode && c.famille != Famille::Pere && SemainesDeterminees(c);
}

void LignesCours::Disposer(uint32_t indice) {
  const CoursLu& c = cours_[indice];
  const OptionsLignes& o = options_;
  const uint64_t w = c.domaine.Semaines() & o.semainesTraitement.Semaines();
  // Stands in for the list of a hidden column, so that its resources neither cut periods nor add
  // lines. Being static and const, it can be bound by reference without copying the lists.
  static const std::vector<RessourceCours> vide;
  const auto& profs = o.colProf ? c.profs : vide;
  const auto& classes = o.colClasse ? c.classes : vide;
  const auto& salles = o.colSalle ? c.salles : vide;

  // Without detail the course makes a single block over all its processed weeks. A father and an
  // unplaced mobile course are never detailed.
  const bool detail = (o.parSeance || o.parPeriode) && w != 0 && c.famille != Famille::Pere && !MobileNonPlace(c);
  decoupe_.clear();
  if (detail) {
    // The weeks of every printed resource that attends some of the course's.
    presences_.clear();
    for (const auto* liste : {&profs, &classes, &salles})
      for (const auto& r : *liste)
        if (Assiste(r, w)) presences_.push_back(r.semaines);
    // The cut by period wins when both options are set.
    if (o.parPeriode)
      DecouperParPeriode(w, c.domaine.Semaines(), presences_, decoupe_);
    else
      DecouperParSeance(w, presences_, decoupe_);
  }
  // Reached without detail, including when w is empty: a course with no week to process still gets
  // a block and prints.
  if (decoupe_.empty()) decoupe_.push_back(TypeDomaineHebdomadaire::DepuisEntier64(w));

  const int n = int(decoupe_.size());
  for (int k = 0; k < n; ++k) {
    Bloc b;
    b.semaines = decoupe_[size_t(k)].Semaines();
    b.cours = indice;
    const bool derniere = k == n - 1;
    // 0 is outside a family, 1 the father, 2 a son and 3 the last period of the last son.
    switch (c.famille) {
      case Famille::Pere: b.positionFamille = 1; break;
      case Famille::Fils: b.positionFamille = derniere && c.dernierFils ? 3 : 2; break;
      default: b.positionFamille = 0; break;
    }
    // A line per teacher, class and room attending the period's weeks (all
    // of the course's when it is not detailed), or per session.
    const uint64_t sur = b.semaines;
    // The lists run side by side, so the longest sets the height: 2 teachers, 1 class and 3
    // distinct rooms take 3 lines.
    b.lignes = int32_t(std::max<uint32_t>({1, NombreAssistant(profs, sur), NombreAssistant(classes, sur),
                                           NombreSalles(salles, sur)}));
    // One line per week at least: 5 weeks with 3 rooms take 5 lines.
    if (SeancesEnLignes(c)) b.lignes = std::max(b.lignes, int32_t(std::popcount(b.semaines)));
    Ecrire(b, CadrePeriode(k, n), detail);
  }
}

void LignesCours::Ecrire(Bloc b, uint8_t cadrePeriode, bool detail) {
  const size_t rpp = size_t(std::max(1, options_.lignesParPage));
  const int l = b.lignes;
  // A block that fits on a page never straddles two: the rest of the page
  // is filled with blank lines; a longer block is cut at each page end.
  const int reste = int(rpp - nombre_ % rpp);
  if (l > 1 && reste < l) {
    // With 40 lines a page and 35 written, a block of 8 gets 5 fillers and starts at 40. A block
    // of 50 starts at 35 and is cut, as is one of exactly 40, since neither is shorter than a
    // page.
    if (size_t(l) < rpp) {
      // The block before was framed without knowing that the next would move to another page;
      // Place closes its last line through this flag.
      if (!blocs_.empty()) blocs_.back().derniereFermee = true;
      Bloc blanc;
      blanc.debut = uint32_t(nombre_);
      blanc.lignes = reste;
      blanc.remplissage = true;
      blocs_.push_back(blanc);
      nombre_ += size_t(reste);
    } else {
      b.coupe = true;
    }
  }
  b.couvertes = b.coupe ? std::min(l, reste) : l;
  b.cadre = cadrePeriode;
  // A period ending on the page's last line gets its bottom edge, and one starting a page its top
  // edge. With 40 lines a page, 3 lines starting at 37 turn CadreCotes into CadreSansHaut.
  if (detail && nombre_ != 0) {
    if ((size_t(b.couvertes) + nombre_) % rpp == 0) b.cadre = Fermer(b.cadre);
    if (nombre_ % rpp == 0) b.cadre = Ouvrir(b.cadre);
  }
  b.debut = uint32_t(nombre_);
  blocs_.push_back(b);
  nombre_ += size_t(l);
}

const LignesCours::Bloc& LignesCours::BlocDe(size_t k) const {
  if (k >= nombre_) throw std::out_of_range("ligne hors de la liste des cours");
  const auto it = std::upper_bound(blocs_.begin(), blocs_.end(), k, [](size_t x, const Bloc& b) { return x < b.debut; });
  return *(it - 1);
}

PlaceLigne LignesCours::Place(size_t k) const {
  const Bloc& b = BlocDe(k);
  PlaceLigne x;
  if (b.remplissage) {
    x.genre = GenreLigne::Remplissage;
    return x;
  }
  const size_t rpp = size_t(std::max(1, options_.lignesParPage));
  const int l = b.lignes;
  // Rank within the block, from 1, while k counts from 0.
  const int i = int(k - b.debut) + 1;
  x.rang = uint32_t(i);
  x.positionFamille = b.positionFamille;
  if (i == 1) {
    x.lignesCouvertes = b.couvertes;
    x.cadre = b.cadre;
  } else if (b.coupe && k % rpp == 0) {
    // A cut block starts each page again with a first line.
    x.lignesCouvertes = std::min(l - i + 1, int(rpp));
    x.cadre = b.cadre;
  } else {
    x.genre = GenreLigne::Suivante;
    x.lignesCouvertes = l;
    // A repeated line keeps the frame of the first line it repeats.
    x.cadre = options_.redondance ? b.cadre : CadrePlein;
  }
  if (i == l) {
    if (b.derniereFermee) x.cadre = Fermer(x.cadre);
    const size_t numero = k + 1;
    x.finDePage = l > 1 && (numero % rpp == 0 || rpp - numero % rpp < size_t(l));
  }
  return x;
}

// ---- What a line shows -------------------------------------------------------------------------

std::string LignesCours::TextePeriode(const CoursLu& c, uint64_t semaines, uint32_t rang) const {
  const OptionsLignes& o = options_;
  const auto dates = [&] {
    return semaines == 0 || !o.textePeriode ? std::string()
                                            : o.textePeriode(c, TypeDomaineHebdomadaire::DepuisEntier64(semaines));
  };
  const auto mobile = [&] {
    const int n = c.nombreSemaines;
    return std::to_string(n) + " " + (n < 2 ? o.seanceMobile : o.seancesMobiles);
  };
  const uint32_t n = uint32_t(std::popcount(semaines));
  const bool determinees = SemainesDeterminees(c);
  // Each line up to the number of weeks repeats the text of the whole period. Lines beyond that go
  // on to the rules below.
  if (o.parPeriode && n >= rang) return determinees ? dates() : mobile();
  if (o.parSeance) {
    if (c.famille == Famille::Pere) return dates();
    if (!determinees) return mobile();
    // Teachers, classes or rooms may need more lines than there are sessions: for weeks 4 and 6,
    // rank 3 has no text.
    if (n < rang) return {};
    const int w = SemaineDeRang(semaines, rang);
    // A placed course has a day to show within the week; one still to be placed has only the week.
    const bool place = c.etat == Etat::Impose || c.etat == Etat::Pose;
    const auto& texte = place ? o.texteJourDansSemaine : o.texteSemaine;
    return texte ? texte(c, w) : std::string();
  }
  return MobileNonPlace(c) ? mobile() : dates();
}

// Each column takes its own attendee of the given rank, so a shorter list leaves its cells
// untouched on the later lines.
void LignesCours::Ressources(LigneCours& l, const CoursLu& c, uint64_t semaines, uint32_t rang) const {
  const uint32_t k = rang - 1;
  if (options_.colProf)
    if (const auto* r = Assistant(c.profs, semaines, k)) l.textes[TxProf] = r->texte;
  if (options_.colClasse)
    if (const auto* r = Assistant(c.classes, semaines, k)) {
      l.textes[TxClasse] = r->texte;
      l.styles[ColClasse] = r->style;
    }
  if (!options_.colSalle) return;
  const auto& salles = c.salles;
  uint32_t vues = 0;
  for (size_t i = 0; i < salles.size(); ++i) {
    // The increment comes last so that only rooms passing both tests are counted. For rooms A, B,
    // A, rank 1 prints A with (2) and rank 2 prints B.
    if (!Assiste(salles[i], semaines) || !PremiereMention(salles, semaines, i) || vues++ != k) continue;
    int fois = 0;
    for (const auto& s : salles) fois += s.identifiant == salles[i].identifiant && Assiste(s, semaines);
    l.textes[TxSalle] = salles[i].texte;
    if (fois > 1) l.textes[TxSalle] += " (" + std::to_string(fois) + ")";
    return;
  }
}

LigneCours LignesCours::Ligne(size_t k) const {
  const Bloc& b = BlocDe(k);
  const PlaceLigne x = Place(k);
  LigneCours l;
  if (!b.remplissage) {
    const CoursLu& c = cours_[b.cours];
    if (x.genre == GenreLigne::Premiere) {
      // A later period that starts a page had its top edge added by Ecrire, so it passes this test
      // and shows the course's values again.
      if (OuvreLeCours(x.cadre))
        l = c.valeurs;
      else
        AppliquerCouleursEtat(l, c);
      l.textes[TxPeriode] = TextePeriode(c, b.semaines, x.rang);
      l.capaciteDepassee = c.famille != Famille::Pere && c.capaciteDepassee;
      l.respecterPauses = c.respecterPauses;
    } else {
      if (options_.redondance) {
        // The values of the block's first line on this page, without its
        // teacher, class and room or their looks.
        const size_t rpp = size_t(std::max(1, options_.lignesParPage));
        l = Ligne(b.coupe ? std::max<size_t>(b.debut, k - k % rpp) : b.debut);
        l.textes[TxProf].clear();
        l.textes[TxClasse].clear();
        l.textes[TxSalle].clear();
        l.styles.fill(0);
        l.couleursPolice.fill(Noir);
        l.couleursFond.fill(Blanc);
      }
      AppliquerCouleursEtat(l, c);
      // Every dated line of a course detailed by session carries its own
      // week, whether or not the course belongs to a family.
      if (SeancesEnLignes(c)) l.textes[TxPeriode] = TextePeriode(c, b.semaines, x.rang);
    }
    // Comes after the copies above, which would overwrite the cells it fills.
    Ressources(l, c, b.semaines, x.rang);
  }
  // Set last because l may be a copy of the course's values or of another line, whose number,
  // frame and role must not remain.
  l.genre = x.genre;
  l.numero = int32_t(k) + 1;
  l.lignesCouvertes = x.lignesCouvertes;
  l.cadre = x.cadre;
  l.positionFamille = x.positionFamille;
  l.finDePage = x.finDePage;
  return l;
}

}  // namespace vt::impcours
