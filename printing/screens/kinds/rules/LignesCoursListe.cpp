#include "printing/screens/kinds/rules/LignesCoursListe.h"

#include <algorithm>
#include <map>
#include <set>

namespace vt::impcours {

namespace {
constexpr std::string_view kIdentifiants[NombreColonnes] = {
    "ColCoursBidon", "ColCoursRegroupement", "ColCoursDuree", "ColCoursDureePlaceeSurPeriode",
    "ColCoursDureeAnnuelle", "ColCoursPeriode", "ColCoursJourHeure", "ColCoursFractionnement", "ColCoursMobile",
    "ColCoursNbSeance", "ColCoursEtat", "ColCoursTypologie", "ColCoursCouleur", "ColCoursMatiere",
    "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursSite", "ColCoursEff", "ColCoursEffCalcule",
    "ColCoursPond", "ColCoursPondT2", "ColCoursProprietaire", "ColCoursProfil", "ColCoursMemo",
    "ColCoursDemandeReservation", "ColCoursStatusExportVerdane", "ColCoursDernierModifiant",
    "ColCoursDateModif", "ColCoursDerniereModif", "ColCoursRespecterPause"};
}  // namespace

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

void LigneCours::Effacer() {
  for (auto& t : textes) t.clear();
  styles.fill(0);
  couleursPolice.fill(Noir);
  couleursFond.fill(Blanc);
}

std::vector<int> PositionsAImprimer(const std::vector<int>& candidats, uint8_t etats,
                                    const std::function<Etat(int)>& etat, const std::function<int(int)>& pere) {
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

bool SemainesDeterminees(const CoursLu& c) {
  return c.etat == Etat::Impose || c.etat == Etat::Pose ||
         (c.etat == Etat::APoser && c.nonFractionnable && !c.mobile);
}

bool MobileNonPlace(const CoursLu& c) {
  return c.mobile && (c.etat == Etat::EnEchec || c.etat == Etat::APoser || c.etat == Etat::NonPlacable);
}

namespace {

std::vector<int> SemainesDe(const TypeDomaineHebdomadaire& d) {
  std::vector<int> s;
  for (int w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
    if (d.Contient(w)) s.push_back(w);
  return s;
}

// Cuts `p` where membership in `r` changes, walking its weeks in order.
void Couper(const TypeDomaineHebdomadaire& p, const TypeDomaineHebdomadaire& r,
            std::vector<TypeDomaineHebdomadaire>& sortie) {
  TypeDomaineHebdomadaire courant{};
  bool dedans = false;
  for (int w : SemainesDe(p)) {
    if (!courant.EstVide() && r.Contient(w) != dedans) {
      sortie.push_back(courant);
      courant = {};
    }
    dedans = r.Contient(w);
    courant.Inclure(w);
  }
  if (!courant.EstVide()) sortie.push_back(courant);
}

uint8_t Fermer(uint8_t cadre) { return cadre == CadreSansBas ? CadrePlein : cadre == CadreCotes ? CadreSansHaut : cadre; }
uint8_t Ouvrir(uint8_t cadre) { return cadre == CadreSansHaut ? CadrePlein : cadre == CadreCotes ? CadreSansBas : cadre; }

// The resources of a list that attend some week of `p`.
std::vector<RessourceCours> Sur(const std::vector<RessourceCours>& liste, const TypeDomaineHebdomadaire& p) {
  std::vector<RessourceCours> r;
  for (const auto& x : liste)
    if (!IntersectionDomaines(x.semaines, p).EstVide()) r.push_back(x);
  return r;
}

struct SalleComptee {
  const RessourceCours* salle;
  int occurrences;
};

// A room listed several times for the course prints once with its count.
std::vector<SalleComptee> CompterSalles(const std::vector<RessourceCours>& salles) {
  std::vector<SalleComptee> r;
  for (const auto& s : salles) {
    auto it = std::find_if(r.begin(), r.end(), [&](const SalleComptee& x) { return x.salle->identifiant == s.identifiant; });
    if (it == r.end())
      r.push_back({&s, 1});
    else
      ++it->occurrences;
  }
  return r;
}

struct Periode {
  TypeDomaineHebdomadaire semaines;
  std::vector<RessourceCours> profs, classes;
  std::vector<RessourceCours> sallesListe;
  std::vector<SalleComptee> salles;
  uint8_t cadre = CadrePlein;
  bool derniere = true;
  bool detail = false;
};

class Ecrivain {
 public:
  Ecrivain(const CoursLu& c, const OptionsLignes& o, std::vector<LigneCours>& lignes)
      : c_(c), o_(o), lignes_(lignes), rpp_(std::max(1, o.lignesParPage)) {}

  void Ecrire(const Periode& p) {
    p_ = &p;
    const int nl = std::max<int>({1, int(p.profs.size()), int(p.classes.size()), int(p.salles.size())});
    int l = nl;
    if (SeancesEnLignes()) l = std::max(l, NombreSemainesDomaine(p.semaines));

    // A block that fits on a page never straddles two: the rest of the page
    // is filled with blank lines; a longer block is cut at each page end.
    const int reste = rpp_ - int(lignes_.size()) % rpp_;
    bool coupe = false;
    if (l > 1 && reste < l) {
      if (l < rpp_) {
        if (!lignes_.empty()) lignes_.back().cadre = Fermer(lignes_.back().cadre);
        while (lignes_.size() % rpp_ != 0) {
          LigneCours v;
          v.genre = GenreLigne::Remplissage;
          v.numero = int32_t(lignes_.size()) + 1;
          lignes_.push_back(std::move(v));
        }
      } else {
        coupe = true;
      }
    }
    const int couvertes = coupe ? std::min(l, reste) : l;
    uint8_t cadre = p.cadre;
    if (p.detail && !lignes_.empty()) {
      if ((couvertes + int(lignes_.size())) % rpp_ == 0) cadre = Fermer(cadre);
      if (lignes_.size() % rpp_ == 0) cadre = Ouvrir(cadre);
    }
    cadre_ = cadre;
    Premiere(1, couvertes);
    for (int i = 2; i <= l; ++i) {
      if (coupe && lignes_.size() % rpp_ == 0) {
        Premiere(i, std::min(l - i + 1, rpp_));
      } else {
        LigneCours s;
        if (o_.redondance) {
          s = lignes_.back();
          s.textes[TxProf].clear();
          s.textes[TxClasse].clear();
          s.textes[TxSalle].clear();
          s.styles.fill(0);
          s.couleursPolice.fill(Noir);
          s.couleursFond.fill(Blanc);
        }
        s.genre = GenreLigne::Suivante;
        s.numero = int32_t(lignes_.size()) + 1;
        s.positionFamille = PositionFamille();
        s.lignesCouvertes = l;
        AppliquerCouleursEtat(s, c_);
        // Every dated line of a course detailed by session carries its own
        // week, whether or not the course belongs to a family.
        if (SeancesEnLignes()) s.textes[TxPeriode] = TextePeriode(i);
        Ressources(s, i);
        lignes_.push_back(std::move(s));
      }
      auto& fin = lignes_.back();
      fin.finDePage = false;
      if (i == l) {
        const int apres = rpp_ - fin.numero % rpp_;
        fin.finDePage = fin.numero % rpp_ == 0 || (l > 1 && apres < l);
      }
    }
  }

 private:
  bool SeancesEnLignes() const {
    return o_.parSeance && o_.colPeriode && c_.famille != Famille::Pere && SemainesDeterminees(c_);
  }

  uint8_t PositionFamille() const {
    switch (c_.famille) {
      case Famille::Pere: return 1;
      case Famille::Fils: return p_->derniere && c_.dernierFils ? 3 : 2;
      default: return 0;
    }
  }

  std::string TexteMobile() const {
    const int n = c_.nombreSemaines;
    return std::to_string(n) + " " + (n < 2 ? o_.seanceMobile : o_.seancesMobiles);
  }
  std::string Dates(const TypeDomaineHebdomadaire& d) const {
    return d.EstVide() || !o_.textePeriode ? std::string() : o_.textePeriode(d);
  }

  std::string TextePeriode(int i) const {
    const auto& semaines = p_->semaines;
    const int n = NombreSemainesDomaine(semaines);
    const bool determinees = SemainesDeterminees(c_);
    if (o_.parPeriode && n >= i) return determinees ? Dates(semaines) : TexteMobile();
    if (o_.parSeance) {
      if (c_.famille == Famille::Pere) return Dates(semaines);
      if (!determinees) return TexteMobile();
      if (n < i) return {};
      const int w = SemainesDe(semaines)[i - 1];
      const bool place = c_.etat == Etat::Impose || c_.etat == Etat::Pose;
      const auto& texte = place ? o_.texteJourDansSemaine : o_.texteSemaine;
      return texte ? texte(w) : std::string();
    }
    return MobileNonPlace(c_) ? TexteMobile() : Dates(semaines);
  }

  void Ressources(LigneCours& l, int i) const {
    const auto k = size_t(i - 1);
    if (k < p_->profs.size()) l.textes[TxProf] = p_->profs[k].texte;
    if (k < p_->classes.size()) {
      l.textes[TxClasse] = p_->classes[k].texte;
      l.styles[ColClasse] = p_->classes[k].style;
    }
    if (k < p_->salles.size()) {
      const auto& s = p_->salles[k];
      l.textes[TxSalle] = s.salle->texte;
      if (s.occurrences > 1) l.textes[TxSalle] += " (" + std::to_string(s.occurrences) + ")";
    }
  }

  void Premiere(int i, int couvertes) {
    LigneCours l;
    if (cadre_ == CadreSansBas || cadre_ == CadrePlein) {
      l = c_.valeurs;
    } else {
      AppliquerCouleursEtat(l, c_);
    }
    l.genre = GenreLigne::Premiere;
    l.numero = int32_t(lignes_.size()) + 1;
    l.lignesCouvertes = couvertes;
    l.cadre = cadre_;
    l.finDePage = false;
    l.positionFamille = PositionFamille();
    l.textes[TxPeriode] = TextePeriode(i);
    Ressources(l, i);
    l.capaciteDepassee = c_.famille != Famille::Pere && c_.capaciteDepassee;
    l.respecterPauses = c_.respecterPauses;
    lignes_.push_back(std::move(l));
  }

  const CoursLu& c_;
  const OptionsLignes& o_;
  std::vector<LigneCours>& lignes_;
  const int rpp_;
  const Periode* p_ = nullptr;
  uint8_t cadre_ = CadrePlein;
};

}  // namespace

std::vector<TypeDomaineHebdomadaire> Plages(const TypeDomaineHebdomadaire& d) {
  std::vector<TypeDomaineHebdomadaire> plages;
  int precedente = -1;
  for (int w : SemainesDe(d)) {
    if (w != precedente + 1 || plages.empty()) plages.emplace_back();
    plages.back().Inclure(w);
    precedente = w;
  }
  return plages;
}

std::vector<TypeDomaineHebdomadaire> PeriodesParPeriode(const TypeDomaineHebdomadaire& w,
                                                        const TypeDomaineHebdomadaire& domaine,
                                                        const std::vector<TypeDomaineHebdomadaire>& ressources) {
  auto periodes = Plages(w);
  for (const auto& r : ressources) {
    std::vector<TypeDomaineHebdomadaire> suivantes;
    uint64_t couvert = 0;
    for (const auto& p : periodes) {
      Couper(p, r, suivantes);
      couvert |= p.Semaines();
    }
    // The resource's own weeks of the course outside the runs so far make
    // periods of their own, so that none of its weeks goes unprinted.
    const auto horsPlages = TypeDomaineHebdomadaire::DepuisEntier64(
        IntersectionDomaines(r, domaine).Semaines() & ~couvert);
    for (const auto& p : Plages(horsPlages)) suivantes.push_back(p);
    std::sort(suivantes.begin(), suivantes.end(), [](const auto& a, const auto& b) {
      return PremiereSemaineDomaine(a) < PremiereSemaineDomaine(b);
    });
    periodes = std::move(suivantes);
  }
  return periodes;
}

std::vector<TypeDomaineHebdomadaire> PeriodesParSeance(const TypeDomaineHebdomadaire& w,
                                                       const std::vector<TypeDomaineHebdomadaire>& ressources) {
  std::vector<TypeDomaineHebdomadaire> periodes;
  std::vector<bool> precedent;
  for (int s : SemainesDe(w)) {
    std::vector<bool> presents;
    for (const auto& r : ressources) presents.push_back(r.Contient(s));
    if (periodes.empty() || presents != precedent) periodes.emplace_back();
    periodes.back().Inclure(s);
    precedent = std::move(presents);
  }
  return periodes;
}

uint8_t CadrePeriode(int i, int n) {
  if (n <= 1) return CadrePlein;
  if (i == 0) return CadreSansBas;
  return i == n - 1 ? CadreSansHaut : CadreCotes;
}

void AppliquerCouleursEtat(LigneCours& l, const CoursLu& c) {
  l.couleursPolice.fill(c.couleurEtat);
  if (c.famille != Famille::Simple)
    l.couleursFond[ColDuree] = c.nonEvaluable ? CouleurNonEvaluable
                               : c.nonCompactable ? CouleurNonCompactable
                                                  : CouleurCrochet;
}

void EcrireCours(const CoursLu& c, const OptionsLignes& o, std::vector<LigneCours>& lignes) {
  const auto w = IntersectionDomaines(c.domaine, o.semainesTraitement);
  const std::vector<RessourceCours> vide;
  const auto& profs = o.colProf ? c.profs : vide;
  const auto& classes = o.colClasse ? c.classes : vide;
  const auto& salles = o.colSalle ? c.salles : vide;

  const bool detail = (o.parSeance || o.parPeriode) && !w.EstVide() && c.famille != Famille::Pere && !MobileNonPlace(c);
  std::vector<TypeDomaineHebdomadaire> semaines{w};
  if (detail) {
    std::vector<TypeDomaineHebdomadaire> presences;
    for (const auto* liste : {&profs, &classes, &salles})
      for (const auto& r : Sur(*liste, w)) presences.push_back(r.semaines);
    semaines = o.parPeriode ? PeriodesParPeriode(w, c.domaine, presences) : PeriodesParSeance(w, presences);
    if (semaines.empty()) semaines = {w};
  }

  Ecrivain ecrivain(c, o, lignes);
  const int n = int(semaines.size());
  for (int k = 0; k < n; ++k) {
    Periode p;
    p.semaines = semaines[size_t(k)];
    p.cadre = CadrePeriode(k, n);
    p.derniere = k == n - 1;
    p.detail = detail;
    const auto& sur = detail ? p.semaines : w;
    p.profs = Sur(profs, sur);
    p.classes = Sur(classes, sur);
    p.sallesListe = Sur(salles, sur);
    p.salles = CompterSalles(p.sallesListe);
    ecrivain.Ecrire(p);
  }
}

std::vector<LigneCours> ConstruireLignes(const std::vector<CoursLu>& cours, const OptionsLignes& o) {
  std::vector<LigneCours> lignes;
  for (const auto& c : cours) EcrireCours(c, o, lignes);
  return lignes;
}

}  // namespace vt::impcours
