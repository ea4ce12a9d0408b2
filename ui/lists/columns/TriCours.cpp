#include "ui/lists/columns/TriCours.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

VT_TEXTE(SupTriEnCours, "Tri en cours...")

namespace {

// Fields of the course record that hold the keys.
enum : size_t { Groupe1 = 0, Groupe2 = 1, Groupe3 = 2, Tri1 = 3, Tri2 = 4 };
constexpr int32_t IndexCoursCreation = 0;
constexpr int32_t IndexCoursAffichage = 5;
constexpr int32_t IndexCoursModificateur = 7;

std::string_view Identifiant(uint8_t sorte, uint8_t colonne) {
  const auto& ids = IdentifiantsDeLaSorte(sorte);
  return colonne < ids.size() ? ids[colonne] : std::string_view{};
}

bool LireCours(uint32_t n, TypeCoursXi& c) { return XiCours && XiLireDans(XiCours, n, &c); }

uint32_t Semaine() {
  const auto& p = PortsTriCours().PlacesSemaine;
  return p ? p() : NombrePlaces();
}

std::optional<int64_t> Externe(std::string_view colonne, uint32_t cours) {
  const auto& p = PortsTriCours().Valeur;
  return p ? p(colonne, cours) : std::nullopt;
}

int64_t ClePlace(uint32_t cours, const TypeCoursXi& c) {
  const uint32_t P = Semaine();
  int64_t place = c.place;
  if (Parente(c) == TypeParenteCours::CoursPere) {
    place = P;
    for (uint32_t e : EnfantsDuCoursTrie(cours)) {
      TypeCoursXi f{};
      if (LireCours(e, f) && EstPlace(f.etat)) place = std::min<int64_t>(place, f.place);
    }
  }
  return place >= P ? RangEtatCours(c.etat) : place + 5;
}

int64_t CleEtat(uint32_t cours, const TypeCoursXi& c) {
  if (Parente(c) != TypeParenteCours::CoursPere) return RangEtatCours(c.etat);
  int64_t rang = 10;
  for (uint32_t e : EnfantsDuCoursTrie(cours)) {
    TypeCoursXi f{};
    if (LireCours(e, f)) rang = std::min<int64_t>(rang, RangEtatCours(f.etat));
  }
  return rang;
}

int64_t CleDateModif(double date) {
  if (!(date >= 34700)) return CleDerniere;
  // The day is taken whole and its time added: a day rounded to the nearest
  // would put a change of the afternoon after one of the next morning.
  const double jour = std::floor(date);
  const int64_t ms = std::llround((date - jour) * 86400000.0);
  return 850596351 - 86400 * int64_t(jour) - ms / 1000;
}

bool Tient(int64_t v) { return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max(); }

// Whether the course keys stored by the last sort are ranks.
VT_INSTANCE_STATIQUE_VALEUR(RangsStockes, bool, false)

// The keys of one sort, by course, before they are stored.
struct TClesTri {
  std::unordered_map<uint32_t, int64_t> premier, second;
};

void Calculer(uint32_t cours, const TypeEtatTriCours& e, TClesTri& cles) {
  cles.premier[cours] = CleCours(e.Premier, cours);
  cles.second[cours] = CleCours(e.Second, cours);
}

// The key as stored: negated for a list shown in reverse order.
int64_t Sens(int64_t cle) { return EtatTriCours().Inverse ? -cle : cle; }

// The courses of the list that are not children, with their children.
struct TFamille {
  uint32_t cours;
  std::vector<uint32_t> enfants;
};

std::vector<TFamille> Familles(const std::vector<uint32_t>& tous) {
  std::vector<TFamille> familles;
  for (uint32_t n : tous) {
    TypeCoursXi c{};
    if (!LireCours(n, c) || Parente(c) == TypeParenteCours::CoursFils) continue;
    familles.push_back({n, Parente(c) == TypeParenteCours::CoursPere ? EnfantsDuCoursTrie(n) : std::vector<uint32_t>{}});
  }
  return familles;
}

// Stores the keys: a course and its children take the course's group keys.
void Ecrire(const std::vector<TFamille>& familles, const TClesTri& cles) {
  std::vector<uint32_t> ordre;
  std::vector<int64_t> v1, v2;
  for (const TFamille& f : familles) {
    ordre.push_back(f.cours);
    ordre.insert(ordre.end(), f.enfants.begin(), f.enfants.end());
  }
  for (uint32_t n : ordre) {
    v1.push_back(Sens(cles.premier.at(n)));
    v2.push_back(Sens(cles.second.at(n)));
  }
  const std::vector<int32_t> k1 = ClesSur32Bits(v1), k2 = ClesSur32Bits(v2);
  RangsStockes() = !std::all_of(v1.begin(), v1.end(), Tient) || !std::all_of(v2.begin(), v2.end(), Tient);
  std::unordered_map<uint32_t, size_t> rang;
  for (size_t i = 0; i < ordre.size(); ++i) rang[ordre[i]] = i;
  for (const TFamille& f : familles) {
    const size_t i = rang.at(f.cours);
    const int32_t groupes[3] = {k1[i], k2[i], int32_t(f.cours)};
    const auto ecrire = [&](uint32_t n) {
      TypeCoursXi c{};
      if (!LireCours(n, c)) return;
      const size_t j = rang.at(n);
      c.clesTri[Tri1] = k1[j];
      c.clesTri[Tri2] = k2[j];
      std::copy(std::begin(groupes), std::end(groupes), c.clesTri);
      XiModifierArticle(XiCours, n, &c);
    };
    ecrire(f.cours);
    for (uint32_t e : f.enfants) ecrire(e);
  }
}

int32_t AutreBande(int32_t couleur) { return couleur == CouleurBandeCours1 ? CouleurBandeCours2 : CouleurBandeCours1; }

// Alternating bands along the list, a new colour at each new grouping.
void Bandes(const std::unordered_map<uint32_t, int64_t>& cleGroupe) {
  int32_t couleur = CouleurBandeCours1;
  bool premier = true;
  int64_t precedente = 0;
  XiEmpiler(XiCours);
  for (bool ok = XiPremier(XiCours, IndexCoursAffichage); ok && XiStatut > 0;
       ok = XiSuivant(XiCours, IndexCoursAffichage)) {
    const uint32_t n = XiArticleCourant(XiCours);
    const auto it = cleGroupe.find(n);
    const int64_t g = it != cleGroupe.end() ? it->second : CleDerniere;
    // In reverse order the courses without a grouping come first: they
    // are passed over, and the bands start at the first grouped course.
    if (g > 32766 && EtatTriCours().Inverse) continue;
    if (!premier) {
      if (g > 32766) break;
      if (g != precedente) couleur = AutreBande(couleur);
    }
    premier = false;
    precedente = g;
    if (CoursCourant().couleur != couleur) {
      CoursCourant().couleur = couleur;
      XiModifier(XiCours);
    }
  }
  XiDepiler(XiCours);
}

// One course sorted again while the list is by grouping: it takes the band
// of the course above it, switched when that one belongs to another
// grouping (the first of the list starts the first band). Courses without a
// grouping keep their colour, as the bands of a whole sort stop before them.
void BandeDuCours(uint32_t n) {
  TypeCoursXi c{};
  if (!LireCours(n, c) || c.regroupement == 0) return;
  const uint32_t rang = XiRangArticle(XiCours, n, IndexCoursAffichage);
  if (rang == 0) return;
  int32_t couleur = CouleurBandeCours1;
  TypeCoursXi avant{};
  // Above it, in reverse order, may stand a course without a grouping: the
  // band starts there as at the top of the list.
  if (rang > 1 && LireCours(XiArticleDeRang(XiCours, rang - 1, IndexCoursAffichage), avant) && avant.regroupement != 0)
    couleur = avant.regroupement == c.regroupement ? avant.couleur : AutreBande(avant.couleur);
  if (c.couleur == couleur) return;
  c.couleur = couleur;
  XiModifierArticle(XiCours, n, &c);
}

void TrierCours() {
  if (!XiCours) return;
  XiEmpiler(XiCours);
  std::vector<uint32_t> tous;
  for (bool ok = XiPremier(XiCours, IndexCoursCreation); ok && XiStatut > 0;
       ok = XiSuivant(XiCours, IndexCoursCreation))
    tous.push_back(XiArticleCourant(XiCours));
  const std::vector<TFamille> familles = Familles(tous);
  const TypeEtatTriCours& e = EtatTriCours();
  TClesTri cles;
  std::unordered_map<uint32_t, int64_t> groupe;
  for (const TFamille& f : familles) {
    Calculer(f.cours, e, cles);
    for (uint32_t n : f.enfants) {
      Calculer(n, e, cles);
      groupe[n] = cles.premier[f.cours];
    }
    groupe[f.cours] = cles.premier[f.cours];
  }
  Ecrire(familles, cles);
  if (Identifiant(SLC_Cours, e.Premier) == "ColCoursRegroupement") Bandes(groupe);
  XiDepiler(XiCours);
}

uint32_t PositionMatiere(uint32_t m, int32_t index) { return XiMatiere ? XiRangArticle(XiMatiere, m, index) : 0; }

void TrierMatieres() {
  if (!XiMatiere) return;
  XiEmpiler(XiMatiere);
  std::vector<uint32_t> matieres;
  std::vector<int64_t> cles;
  for (bool ok = XiPremier(XiMatiere, 3); ok && XiStatut > 0; ok = XiSuivant(XiMatiere, 3))
    matieres.push_back(XiArticleCourant(XiMatiere));
  for (uint32_t m : matieres) cles.push_back(CleMatiere(EtatTriMatieres().Courant, m));
  const std::vector<int32_t> k = ClesSur32Bits(cles);
  for (size_t i = 0; i < matieres.size(); ++i) {
    TypeMatiereXi s{};
    if (!XiLireDans(XiMatiere, matieres[i], &s)) continue;
    s.CleTri = k[i];
    XiModifierArticle(XiMatiere, matieres[i], &s);
  }
  XiDepiler(XiMatiere);
  if (PortsTriCours().ReselectionnerMatieres) PortsTriCours().ReselectionnerMatieres();
  EtatTriMatieres().Demande = false;
}

}  // namespace

uint32_t ParentDuCoursTrie(uint32_t cours) {
  const auto& p = PortsTriCours().Parent;
  if (p) return p(cours);
  if (!XiCours) return 0;
  XiEmpiler(XiCours);
  uint32_t parent = 0;
  if (XiLire(XiCours, cours) && Parente(CoursCourant()) == TypeParenteCours::CoursFils) parent = NumeroCoursPere();
  XiDepiler(XiCours);
  return parent;
}

std::vector<uint32_t> EnfantsDuCoursTrie(uint32_t cours) {
  const auto& p = PortsTriCours().Enfants;
  if (p) return p(cours);
  std::vector<uint32_t> enfants;
  if (!XiCours) return enfants;
  XiEmpiler(XiCours);
  EmpilerPositionRelationParenteCours();
  if (XiLire(XiCours, cours))
    ParcourirCoursFils(
        [&](void*) {
          enfants.push_back(XiArticleCourant(XiCours));
          return false;  // true would end the walk at the first child
        },
        nullptr, false);
  DepilerPositionRelationParenteCours();
  XiDepiler(XiCours);
  return enfants;
}

uint8_t RangEtatCours(uint8_t etat) {
  // By the state's value: EnEchec, Impose, Pose, APoser, NonPlacable.
  static constexpr uint8_t rangs[] = {0, 3, 2, 1, 4};
  return etat < 5 ? rangs[etat] : 4;
}

std::vector<int32_t> ClesSur32Bits(const std::vector<int64_t>& cles) {
  const bool tiennent = std::all_of(cles.begin(), cles.end(), Tient);
  std::vector<int32_t> v(cles.size());
  if (tiennent) {
    std::transform(cles.begin(), cles.end(), v.begin(), [](int64_t c) { return int32_t(c); });
    return v;
  }
  std::vector<int64_t> tries = cles;
  std::sort(tries.begin(), tries.end());
  tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
  for (size_t i = 0; i < cles.size(); ++i)
    v[i] = int32_t(std::lower_bound(tries.begin(), tries.end(), cles[i]) - tries.begin());
  return v;
}

VT_INSTANCE_STATIQUE(EtatTriCours, TypeEtatTriCours)

VT_INSTANCE_STATIQUE(EtatTriMatieres, TypeEtatTriMatieres)

VT_INSTANCE_STATIQUE(PortsTriCours, TPortsTriCours)

int64_t CleCours(uint8_t colonne, uint32_t cours) {
  TypeCoursXi c{};
  if (!LireCours(cours, c)) return CleCoursSansValeur;
  if (colonne > 30) return CleCoursSansValeur;
  const std::string_view id = Identifiant(SLC_Cours, colonne);
  const int64_t N = XiNombre(XiCours);
  const bool simple = Parente(c) == TypeParenteCours::CoursSimple;
  if (id == "ColCoursBidon") return cours;
  if (id == "ColCoursRegroupement") {
    if (c.regroupement == 0) return CleDerniere;
    return XiRegroupementCours ? XiRangArticle(XiRegroupementCours, c.regroupement, IndexRegroupementCoursNom)
                               : int64_t(c.regroupement);
  }
  if (id == "ColCoursDuree") {
    const auto& accord = PortsTriCours().AccordDuree;
    const auto& jour = PortsTriCours().PlacesJour;
    return int64_t(c.duree) + (!accord || accord(cours) ? (jour ? jour() : PlacesParJour()) : 0);
  }
  if (id == "ColCoursJourHeure") return ClePlace(cours, c);
  if (id == "ColCoursPeriode") {
    // By the first of the course's weeks the user looks at, then by place or
    // state within that week. A course with none of those weeks goes after
    // every other: it has no first week to be ordered by.
    const int semaine = PremiereSemaineDomaine(TypeDomaineHebdomadaire::DepuisEntier64(
        c.domaineCours.semaines.Semaines() & ParametresUtilisateur().SemainesSelectionnees().Semaines()));
    return 1024 * int64_t(semaine != 0 ? semaine : DerniereSemaineAnnee + 1) + ClePlace(cours, c);
  }
  if (id == "ColCoursNbSeance") return c.nombreSemaines;
  if (id == "ColCoursFractionnement") return c.fractionnement != 0 ? 1 : 0;
  if (id == "ColCoursMobile") {
    if (c.coursMobile == uint8_t(TypeMobiliteCours::Determine)) return CleDerniere;
    return c.fractionnement == 2 ? 1 : 2;
  }
  if (id == "ColCoursEtat") return CleEtat(cours, c);
  if (id == "ColCoursEff") {
    if (c.effectif == 0) return CleCoursSansValeur;
    return (simple ? N : 0) + c.effectif;
  }
  if (id == "ColCoursStatusExportVerdane") return c.statusExportationVerdane;
  if (id == "ColCoursDernierModifiant") return XiRangArticle(XiCours, cours, IndexCoursModificateur);
  if (id == "ColCoursDateModif") return CleDateModif(c.dateModif);
  if (id == "ColCoursDerniereModif") return c.derniereModif;
  if (id == "ColCoursRespecterPause") return -int64_t(c.respecterPauses);
  if (id == "ColCoursEffCalcule") {
    const auto v = Externe(id, cours);
    if (!v || *v <= 0) return CleCoursSansValeur;
    return (simple ? N : 0) + *v;
  }
  return Externe(id, cours).value_or(CleCoursSansValeur);
}

void TrierListeCours(bool& enAttente, uint8_t choix, bool avecAttente, bool actualiser, bool garderFiche) {
  TypeEtatTriCours& e = EtatTriCours();
  if (choix == 0) {
    e.Premier = e.Premier0;
    e.Second = e.Second0;
  } else if (choix == 1) {
    e.Premier = e.Premier1;
    e.Second = e.Second1;
  }
  if (!enAttente) return;
  const TPortsTriCours& p = PortsTriCours();
  if (XiCours) XiEmpiler(XiCours);
  std::vector<uint32_t> fiche;
  if (garderFiche && p.CoursDeLaFiche) fiche = p.CoursDeLaFiche();
  if (avecAttente && p.Patienter) p.Patienter(SupTriEnCours, TrierCours);
  else TrierCours();
  if (garderFiche && p.ActualiserAffichagesCours) p.ActualiserAffichagesCours(fiche);
  if (XiCours) XiDepiler(XiCours);
  enAttente = false;
  if (actualiser && p.ActualiserListeCours) p.ActualiserListeCours();
}

void RetrierCours(uint32_t cours) {
  TypeCoursXi c{};
  if (!LireCours(cours, c)) return;
  const uint32_t parent = Parente(c) == TypeParenteCours::CoursFils ? ParentDuCoursTrie(cours) : 0;
  TypeCoursXi p{};
  const uint32_t tete = parent != 0 && LireCours(parent, p) ? parent : cours;
  const std::vector<TFamille> familles = Familles({tete});
  TClesTri cles;
  for (const TFamille& f : familles) {
    Calculer(f.cours, EtatTriCours(), cles);
    for (uint32_t n : f.enfants) Calculer(n, EtatTriCours(), cles);
  }
  // Ranks only mean something among the whole list's keys: when the list
  // holds ranks, or a key of this course no longer fits, it is ranked again.
  bool classer = RangsStockes();
  for (const auto* m : {&cles.premier, &cles.second})
    for (const auto& [n, v] : *m) classer = classer || !Tient(Sens(v));
  if (classer) {
    TrierCours();
    return;
  }
  XiEmpiler(XiCours);
  Ecrire(familles, cles);
  // The three conditions of a band update: the list is by grouping, the
  // course has a grouping (BandeDuCours), and it stands in the list.
  if (Identifiant(SLC_Cours, EtatTriCours().Premier) == "ColCoursRegroupement")
    for (const TFamille& f : familles) {
      BandeDuCours(f.cours);
      for (uint32_t n : f.enfants) BandeDuCours(n);
    }
  XiDepiler(XiCours);
}

void CalculerClesTriCoursCourant() {
  if (!XiCours) return;
  const uint32_t n = XiArticleCourant(XiCours);
  if (n == 0) return;
  // The caller may have changed the current record without writing it yet
  // (the period flag of the visible courses): the sort writes the stored
  // record, and the current one takes its keys and band only.
  const TypeCoursXi tampon = CoursCourant();
  RetrierCours(n);
  TypeCoursXi ecrit{};
  const bool lu = XiLireDans(XiCours, n, &ecrit);
  CoursCourant() = tampon;
  if (!lu) return;
  std::copy(std::begin(ecrit.clesTri), std::end(ecrit.clesTri), CoursCourant().clesTri);
  CoursCourant().couleur = ecrit.couleur;
}

int64_t CleMatiere(uint8_t colonne, uint32_t matiere) {
  TypeMatiereXi s{};
  if (!XiMatiere || !XiLireDans(XiMatiere, matiere, &s)) return CleDerniere;
  if (s.Code.Octets().empty() && s.Libelle.Octets().empty()) return int32_t(0x80000001);
  const std::string_view id = Identifiant(SLC_Matieres, colonne);
  const auto pos = [&](int32_t index) { return int64_t(PositionMatiere(matiere, index)); };
  const auto externe = [&](std::string_view c) {
    const auto& p = PortsTriCours().ValeurMatiere;
    return p ? p(c, matiere) : std::nullopt;
  };
  if (id == "ColMatiereCouleur") return s.Couleur;
  if (id == "ColMatiereCode") return s.Code.Octets().empty() ? CleDerniere : pos(4);
  if (id == "ColMatiereLibelle") return pos(3);
  if (id == "ColMatiereImprimable") return s.NonImprimable;
  if (id == "ColMatiereCoeff") return s.Coefficient;
  if (id == "ColMatiereMHJ") return s.MaxHeuresJour;
  if (id == "ColMatiereMHH") return s.MaxHeuresHebdo;
  if (id == "ColMatiereLibelleLong") return s.NomComplet.Octets().empty() ? CleDerniere : pos(7);
  if (id == "ColMatiereProprietaire") return pos(10);
  if (id == "ColMatiereProfil") {
    const auto profil = externe(id);
    return profil ? CleComposee(10 * *profil, pos(3)) : pos(3);
  }
  if (id == "ColMatierePubliable") return -int64_t(s.EstPublie);
  if (id == "ColMatiereIdentifiant") return s.Identifiant.Octets().empty() ? CleDerniere : pos(9);
  if (id == "ColMatiereVisible") {
    const auto v = externe(id);
    return v ? -*v : int64_t(s.CleTri);
  }
  if (id == "ColMatiereFamille") return externe(id).value_or(s.CleTri);
  return s.CleTri;
}

void TrierListeMatieres(uint8_t choix, bool avecAttente, bool actualiser) {
  TypeEtatTriMatieres& e = EtatTriMatieres();
  if (choix == 0) e.Courant = e.Choix0;
  else if (choix == 1) e.Courant = e.Choix1;
  e.Demande = true;
  const auto& p = PortsTriCours();
  if (avecAttente && p.Patienter) p.Patienter(SupTriTriEnCours, TrierMatieres);
  else TrierMatieres();
  if (actualiser && p.ActualiserListeMatieres) p.ActualiserListeMatieres();
}

VT_INSTANCE_STATIQUE(PortsTriEleves, TPortsTriEleves)

std::string CleEleve(uint8_t colonne, uint32_t eleve) {
  const std::string_view id = Identifiant(SLC_Eleves, colonne);
  if (id.empty()) return CleEleveVide;
  const auto& p = PortsTriEleves().Texte;
  const std::optional<std::string> t = p ? p(id, eleve) : std::nullopt;
  if (id == "ColEleveFamille") return t && !t->empty() ? *t : "zzzzzz";
  if (id == "ColEleveNbJoursPresent") {
    const std::string n = t && !t->empty() ? *t : "0";
    return n.size() < 3 ? std::string(3 - n.size(), '0') + n : n;
  }
  // A set flag sorts first.
  if (id == "ColEleveVisible" || id == "ColElevePubliable" || id == "ColEleveSMS")
    return t && !t->empty() ? std::string() : CleEleveVide;
  if (id == "ColElevePresents") return CleEleveVide;
  if (id == "ColEleveNom" || id == "ColEleveCivilite" || id == "ColEleveSexe" || id == "ColEleveProprietaire" ||
      id == "ColEleveProfil")
    return t.value_or(std::string());
  std::string cle = t && !t->empty() ? *t : CleEleveVide;
  if (cle.size() > 255) cle.resize(255);
  return cle;
}

void TrierListeEleves(uint8_t& masque, uint8_t colonne1, uint8_t colonne2) {
  if (masque == 0) return;
  const TPortsTriEleves& p = PortsTriEleves();
  if (p.Lignes)
    for (TPortsTriEleves::Ligne& l : p.Lignes()) {
      if (masque & 2) l.Cle1 = CleEleve(colonne1, l.Eleve);
      if (masque & 4) l.Cle2 = CleEleve(colonne2, l.Eleve);
    }
  if (p.ReselectionnerEleves) p.ReselectionnerEleves();
  masque = 0;
}

}  // namespace vt
