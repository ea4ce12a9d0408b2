#include "domain/acces/AccesCours.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "foundation/services/Patience.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;

TypePortAccesCours& Port() {
  static TypePortAccesCours port;
  return port;
}

int32_t calculs = 0;

uint64_t Semaines(const TypeDomaineCours& d) { return d.semaines.Semaines(); }
uint64_t SemaineSeule(int semaine) {
  return semaine >= 1 && semaine <= 52 ? uint64_t(1) << semaine : 0;
}
bool EstPereC(const TypeCoursXi& c) { return Parente(c) == TypeParenteCours::CoursPere; }

// The course made current for the length of the object, the former one back after.
class TCoursCourant {
 public:
  explicit TCoursCourant(uint32_t cours) : position_(XiCours) {
    charge_ = XiCours && cours != 0 && XiExiste(XiCours, cours) && XiLire(XiCours, cours);
  }
  bool Charge() const { return charge_; }

 private:
  TPositionXi position_;
  bool charge_ = false;
};

bool Protege(uint32_t cours) {
  const auto& protege = Port().CoursCourantProtege;
  if (!protege) return false;
  TCoursCourant courant(cours);
  return courant.Charge() && protege();
}

// The states of the sons of a father.
std::vector<E> EtatsDesFils(uint32_t pere) {
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  std::vector<E> etats;
  for (uint32_t f : fils) {
    TypeCoursXi c;
    if (TCours::Lire(f, c)) etats.push_back(Etat(c));
  }
  return etats;
}
bool AucunFils(const std::vector<E>& etats, E etat) {
  return std::none_of(etats.begin(), etats.end(), [etat](E e) { return e == etat; });
}

// The resources of the course's relations of those kinds whose weeks meet
// the week (every relation with semaine 0).
void RessourcesDesGenres(uint32_t cours, uint64_t semaines, std::initializer_list<G> genres, bool groupesParComposantes,
                         std::set<uint32_t>& ressources) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    if (semaines != 0 && !SemainesSeRencontrent(r.semaines, semaines)) continue;
    if (std::find(genres.begin(), genres.end(), r.genre) != genres.end()) ressources.insert(r.ressource);
    if (groupesParComposantes && r.genre == G::Groupe) {
      TCardinalDynArray composantes;
      TGroupe::ComposantesDuGroupe(r.ressource, composantes);
      for (uint32_t c : composantes)
        if (const G g = TRessource::Genre(c); g == G::Classe || g == G::TD || g == G::Option) ressources.insert(c);
    }
  }
}

}  // namespace

void InstallerPortAccesCours(TypePortAccesCours port) { Port() = std::move(port); }
const TypePortAccesCours& PortAccesCours() { return Port(); }

void EntrerCalcul() { ++calculs; }
void SortirCalcul() {
  if (calculs > 0) --calculs;
}
bool CalculEnCours() { return calculs != 0; }

// ---- Reading ---------------------------------------------------------------------------------

bool TCours::Lire(uint32_t cours, TypeCoursXi& c) { return LireEnregistrement(XiCours, cours, &c, sizeof c); }

bool TCours::Existe(uint32_t cours) { return XiCours && cours != 0 && XiExiste(XiCours, cours); }

void EmpilerPositionCours() {
  if (XiCours) XiEmpiler(XiCours);
}

void DepilerPositionCours() {
  if (XiCours) XiDepiler(XiCours);
}

// ---- Family ------------------------------------------------------------------------------------

uint32_t TCours::NumeroPere(uint32_t cours) {
  TCoursCourant courant(cours);
  if (!courant.Charge() || Parente(CoursCourant()) != TypeParenteCours::CoursFils) return 0;
  return NumeroCoursPere();
}

uint32_t TCours::NumeroCoursOuPere(uint32_t cours) {
  const uint32_t pere = NumeroPere(cours);
  return pere != 0 ? pere : cours;
}

bool TCours::EstPere(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && EstPereC(c);
}

bool TCours::EstFils(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && Parente(c) == TypeParenteCours::CoursFils;
}

bool TCours::EstPlace(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && vt::EstPlace(c.etat);
}

void TCours::ListeFils(uint32_t pere, TCardinalDynArray& fils) {
  fils.clear();
  TCoursCourant courant(pere);
  if (!courant.Charge() || !EstPereC(CoursCourant())) return;
  ParcourirCoursFils(
      [&fils](void*) {
        fils.push_back(XiArticleCourant(XiCours));
        return false;
      },
      nullptr, false);
}

void TCours::ListeFreres(uint32_t fils, TCardinalDynArray& freres) {
  freres.clear();
  const uint32_t pere = NumeroPere(fils);
  if (pere == 0) return;
  ListeFils(pere, freres);
  freres.erase(std::remove(freres.begin(), freres.end(), fils), freres.end());
}

void TCours::ListeFilsFiltree(uint32_t pere, TypeEnsembleEtatCours etats, TCardinalDynArray& fils, uint64_t semaines) {
  TCardinalDynArray tous;
  ListeFils(pere, tous);
  fils.clear();
  for (uint32_t f : tous) {
    TypeCoursXi c;
    if (Lire(f, c) && etats.Contient(Etat(c)) && SemainesSeRencontrent(Semaines(c.domaineCours), semaines))
      fils.push_back(f);
  }
}

uint32_t TCours::NombreFils(uint32_t pere) {
  TCardinalDynArray fils;
  ListeFils(pere, fils);
  return uint32_t(fils.size());
}

uint32_t TCours::Typologie(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) ? c.typologie : 0;
}

uint32_t TCours::Memo(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) ? c.memo : 0;
}

// ---- Weeks -------------------------------------------------------------------------------------

uint64_t TCours::DomaineCours() {
  if (!XiCours || XiArticleCourant(XiCours) == 0) return 0;
  const TypeCoursXi& c = CoursCourant();
  return (vt::EstPlace(c.etat) ? Semaines(c.domaineCours) : Semaines(c.domainePotentiel)) & MasqueSemainesRelation;
}

uint64_t TCours::DomaineCoursNumero(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return 0;
  return (vt::EstPlace(c.etat) ? Semaines(c.domaineCours) : Semaines(c.domainePotentiel)) & MasqueSemainesRelation;
}

uint64_t TCours::DomainePotentielNumero(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) ? Semaines(c.domainePotentiel) & MasqueSemainesRelation : 0;
}

bool TCours::PresentSurDomaine(uint64_t semaines) {
  if (!XiCours || XiArticleCourant(XiCours) == 0) return false;
  const TypeCoursXi& c = CoursCourant();
  const bool cours = vt::EstPlace(c.etat) && !EstPereC(c);
  return SemainesSeRencontrent(semaines, cours ? Semaines(c.domaineCours) : Semaines(c.domainePotentiel));
}

// ---- Resources on a week -----------------------------------------------------------------------

void TCours::GroupesSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources) {
  ressources.clear();
  if (const uint64_t s = SemaineSeule(semaine)) RessourcesDesGenres(cours, s, {G::Groupe}, false, ressources);
}

void TCours::ClassesSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources) {
  ressources.clear();
  if (const uint64_t s = SemaineSeule(semaine))
    RessourcesDesGenres(cours, s, {G::Classe, G::TD, G::Option}, true, ressources);
}

void TCours::Classes(uint32_t cours, std::set<uint32_t>& ressources) {
  ressources.clear();
  RessourcesDesGenres(cours, 0, {G::Classe, G::TD, G::Option}, true, ressources);
}

void TCours::EnseignantsSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources) {
  ressources.clear();
  if (const uint64_t s = SemaineSeule(semaine)) RessourcesDesGenres(cours, s, {G::Professeur}, false, ressources);
}

void TCours::CoursPlacesDeLaMatiere(uint32_t matiere, std::set<uint32_t>& cours) {
  cours.clear();
  if (!XiCours) return;
  TypeCoursXi cle{};
  cle.matiere = matiere;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiCours, 4, &cle);
  TypeCoursXi c{};
  while (XiCurseurSuivantLire(curseur, &c) && c.matiere == matiere)
    if (!EstPereC(c) && vt::EstPlace(c.etat)) cours.insert(curseur.article);
}

// ---- Operation checks -----------------------------------------------------------------------------

uint8_t TCours::VerifierModificationDuree(uint32_t cours, uint32_t duree, bool versLeHaut, bool valeursPlaces,
                                          uint64_t semaines) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (!DroitModifierCours()) return COC_DroitsInsuffisants;
  if (duree == 0 || duree > PlacesParJour()) return COC_DureeIncorrecte;
  if (Protege(cours)) return COC_Protege;
  uint32_t extension = PlacesParJour();
  if (const auto& possible = Port().ExtensionPossible) {
    TCoursCourant courant(cours);
    extension = possible(versLeHaut, valeursPlaces, semaines);
  }
  if (duree > extension) return COC_PasAssezDePlaces;
  const uint64_t hors = ~semaines & MasqueSemainesRelation;
  const bool place = vt::EstPlace(c.etat);
  if (Parente(c) == TypeParenteCours::CoursFils) return COC_PartieDesSemaines;
  if (!EstPereC(c) && !place && TypeFractionnement(c.fractionnement) != TypeFractionnement::Superposable &&
      (Semaines(c.domainePotentiel) & hors) != 0)
    return COC_PartieDesSemaines;
  if ((EstPereC(c) || place) && (Semaines(c.domaineCours) & hors) != 0) return COC_PartieDesSemaines;
  return COC_Autorise;
}

uint8_t TCours::CodeDepositionnement(uint32_t cours, uint8_t options) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  auto code = [](E e) -> uint8_t {
    switch (e) {
      case E::Impose: return COC_Verrouille;
      case E::APoser: return COC_NonPlace;
      case E::NonPlacable: return COC_NonPlacable;
      default: return COC_Autorise;
    }
  };
  uint8_t resultat = COC_Autorise;
  if (EstPereC(c)) {
    const std::vector<E> etats = EtatsDesFils(cours);
    for (E e : etats)
      if ((resultat = code(e)) == COC_Autorise) break;
  } else {
    resultat = code(Etat(c));
  }
  // A locked course may be taken off the grid unless the caller asks to keep locks.
  if (resultat == COC_Verrouille && (options & 2) == 0) resultat = COC_Autorise;
  if (resultat != COC_Autorise) return resultat;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

uint8_t TCours::CodeRendreNonPlacable(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (EstPereC(c)) {
    const std::vector<E> etats = EtatsDesFils(cours);
    if (std::all_of(etats.begin(), etats.end(), [](E e) { return e == E::Pose; })) return COC_DejaPlace;
  } else if (vt::EstPlace(c.etat)) {
    return COC_DejaPlace;
  }
  if (Etat(c) == E::NonPlacable) return COC_DejaNonPlacable;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

uint8_t TCours::CodeRendrePlacable(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (Etat(c) != E::NonPlacable && (!EstPereC(c) || AucunFils(EtatsDesFils(cours), E::NonPlacable)))
    return COC_DejaPlacable;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

namespace {
// 15 when the state (a father: of every son) is outside the set.
bool HorsEtats(const TypeCoursXi& c, uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats) {
  if (!avecEtats) return false;
  if (!EstPereC(c)) return !etats.Contient(Etat(c));
  const std::vector<E> fils = EtatsDesFils(cours);
  return std::none_of(fils.begin(), fils.end(), [&](E e) { return etats.Contient(e); });
}
}  // namespace

uint8_t TCours::CodeVerrouillage(uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (!EstPereC(c) && !vt::EstPlace(c.etat)) return COC_NonPlace;
  if (EstPereC(c) ? AucunFils(EtatsDesFils(cours), E::Pose) : Etat(c) == E::Impose) return COC_Verrouille;
  if (HorsEtats(c, cours, avecEtats, etats)) return COC_Inexistant;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

uint8_t TCours::CodeDeverrouillage(uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (!EstPereC(c) && !vt::EstPlace(c.etat)) return COC_NonPlace;
  if (EstPereC(c) ? AucunFils(EtatsDesFils(cours), E::Impose) : Etat(c) == E::Pose) return COC_PlaceNonVerrouille;
  if (HorsEtats(c, cours, avecEtats, etats)) return COC_Inexistant;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

uint8_t TCours::CodeSuppression(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  {
    TCoursCourant courant(cours);
    if (!CoursCourantDeLUtilisateur()) return COC_DroitsInsuffisants;
  }
  if (Protege(cours)) return COC_Protege;
  return Etat(c) == E::Impose ? COC_Verrouille : COC_Autorise;
}

// ---- Families of several courses ----------------------------------------------------------------

void CompleterAvecPeres(const TCardinalDynArray& cours, TCardinalDynArray& resultat) {
  std::set<uint32_t> ensemble(cours.begin(), cours.end());
  for (uint32_t n : cours) {
    const uint32_t pere = TCours::NumeroPere(n);
    if (pere == 0 || ensemble.count(pere)) continue;
    TCardinalDynArray fils;
    TCours::ListeFils(pere, fils);
    if (std::all_of(fils.begin(), fils.end(), [&](uint32_t f) { return ensemble.count(f) != 0; }))
      ensemble.insert(pere);
  }
  resultat.assign(ensemble.begin(), ensemble.end());
}

void CoursOuPeres(const TCardinalDynArray& cours, bool trier, TCardinalDynArray& resultat) {
  TCardinalDynArray sortie;
  sortie.reserve(cours.size());
  for (uint32_t n : cours) sortie.push_back(TCours::NumeroCoursOuPere(n));
  if (trier) {
    std::sort(sortie.begin(), sortie.end());
    sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
  }
  resultat = std::move(sortie);
}

// ---- Owner, mobility, priority ----------------------------------------------------------------------

bool CoursCourantDeLUtilisateur() {
  if (DroitAccorde(31)) return true;
  if (!XiCours || XiArticleCourant(XiCours) == 0) return false;
  return CoursCourant().proprietaire.Numero() == NumeroUtilisateurCourant();
}

TypeMobiliteCours MobiliteCours(uint32_t cours) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return TypeMobiliteCours::Determine;
  uint8_t m = c.coursMobile ? 1 : 0;
  if (TypeFractionnement(c.fractionnement) == TypeFractionnement::Superposable) ++m;
  return TypeMobiliteCours(std::min<uint8_t>(m, 2));
}

TypeEtatCours EtatPrioritaire(TypeEtatCours a, TypeEtatCours b) {
  auto priorite = [](E e) {
    switch (e) {
      case E::EnEchec: return 5;
      case E::APoser: return 4;
      case E::Pose: return 3;
      case E::Impose: return 2;
      default: return 1;
    }
  };
  return priorite(a) > priorite(b) ? a : b;
}

TCardinalDynArray ModifierNombreSemainesAffiche(const TCardinalDynArray& cours, int32_t nombreSemaines) {
  TCardinalDynArray modifies;
  const auto& modifier = Port().ModifierNombreSemainesAffiche;
  if (!modifier) return modifies;
  auto traiter = [&] {
    for (uint32_t n : cours) {
      TypeCoursXi c;
      if (!TCours::Lire(n, c) || !c.coursMobile || EstPereC(c) || int64_t(c.nombreSemaines) == nombreSemaines)
        continue;
      if (modifier(n, nombreSemaines)) modifies.push_back(n);
    }
  };
  if (cours.size() > 1)
    PatienterImp(SupConstTraitementEnCours.Texte(), traiter, true, false, {});
  else
    Patienter(SupConstTraitementEnCours.Texte(), traiter);
  return modifies;
}

// ---- Predicates on the current course --------------------------------------------------------------

namespace {
uint32_t CourantDe(const char* table) {
  TNetBase* base = BaseCourante();
  TNetXi* t = base ? base->TableParNom(table) : nullptr;
  return t && t->Xi() ? XiArticleCourant(t->Xi()) : 0;
}
bool Courant() { return XiCours && XiArticleCourant(XiCours) != 0; }
}  // namespace

bool FamilleMatiereIdentique() {
  if (!Courant()) return false;
  const TypeCoursXi c = CoursCourant();
  if (Parente(c) == TypeParenteCours::CoursSimple) return true;
  const uint32_t pere = EstPereC(c) ? XiArticleCourant(XiCours) : TCours::NumeroPere(XiArticleCourant(XiCours));
  TypeCoursXi p;
  if (!TCours::Lire(pere, p)) return true;
  // Only a family whose subjects may differ is walked.
  if ((p.compactabilite & (1u << uint8_t(TypeCompactabilite::NonEvaluable))) == 0) return true;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return std::all_of(fils.begin(), fils.end(), [&](uint32_t f) {
    TypeCoursXi s;
    return !TCours::Lire(f, s) || s.matiere == p.matiere;
  });
}

bool CoursDeMatiereCourante() {
  if (!Courant()) return false;
  const TypeCoursXi& c = CoursCourant();
  if (c.matiere == 0 || c.matiere != CourantDe("MATIERE")) return false;
  return !EstPereC(c) || FamilleMatiereIdentique();
}

bool CoursDeTypologieCourante() {
  return Courant() && CoursCourant().typologie != 0 && CoursCourant().typologie == CourantDe("TYPOLOGIECOURS");
}

bool CoursCourantUtilisePonderationCourante(uint8_t drapeaux) {
  if (!Courant()) return false;
  const uint32_t ponderation = CourantDe("PONDERATION");
  const TypeCoursXi& c = CoursCourant();
  const bool premiere = (drapeaux & 1) == 0 || c.ponderation == ponderation;
  const bool seconde = (drapeaux & 2) == 0 || c.ponderationT2 == ponderation;
  return (drapeaux & 3) != 0 && premiere && seconde;
}

bool CoursCourantNonPereEtNonPose() { return Courant() && !EstPereC(CoursCourant()) && Etat(CoursCourant()) != E::Pose; }
bool CoursCourantNonPereEtPose() { return Courant() && !EstPereC(CoursCourant()) && Etat(CoursCourant()) == E::Pose; }
bool CoursCourantNonPereEtImpose() {
  return Courant() && !EstPereC(CoursCourant()) && Etat(CoursCourant()) == E::Impose;
}
bool CoursCourantPereOuNonPlacable() {
  return Courant() && (EstPereC(CoursCourant()) || Etat(CoursCourant()) == E::NonPlacable);
}
bool CoursCourantPereOuDansEtats(TypeEnsembleEtatCours etats) {
  return Courant() && (EstPereC(CoursCourant()) || etats.Contient(Etat(CoursCourant())));
}

}  // namespace vt
