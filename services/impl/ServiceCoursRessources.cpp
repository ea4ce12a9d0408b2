// The course service: resources added to, removed from and replaced in
// courses, and the weeks of one resource changed in courses.

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/TableEntite.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/relations/SupRelationCours.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursInterne.h"

namespace vt {

using namespace servicecours;

namespace {

constexpr uint64_t Toutes = TypeDomaineHebdomadaire::MasqueSemaines;

bool Protegee(uint32_t ressource, uint64_t semaines) {
  return Ports().RessourceProtegee && Ports().RessourceProtegee(ressource, semaines);
}

// The weeks of those in which the resource is free for the course.
uint64_t Libres(uint32_t ressource, uint32_t cours, uint64_t semaines) {
  return Ports().SemainesLibresRessource ? Ports().SemainesLibresRessource(ressource, cours, semaines) & semaines
                                         : semaines;
}

bool EstGroupe(uint32_t r) { return TRessource::Genre(r) == TypeGenreRessource::Groupe; }
bool EstPartieDeClasse(uint32_t r) {
  const TypeGenreRessource g = TRessource::Genre(r);
  return g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
}

// A composition link joins them either way, or a link between parts.
bool RessourcesSontLiees(uint32_t a, uint32_t b) {
  uint32_t ab = 0, ba = 0;
  return RelationsEntreRessources(a, b, ab, ba) || ExisteLienEntreParties(a, b);
}

// The weeks in which the course already holds as many rooms of the room's
// group (the room being the group itself or one of its rooms) as the group has.
uint64_t SemainesGroupeDeSallesComplet(uint32_t cours, uint32_t salle) {
  if (TRessource::Genre(salle) != TypeGenreRessource::Salle) return 0;
  const uint32_t groupe = RessourcePrincipale(salle);
  if (!TSalle::EstGroupeDeSalles(groupe)) return 0;
  const uint32_t salles = TSalle::NombreSalles(groupe);
  std::array<uint32_t, 52> parSemaine{};
  {
    TPositionXi position(XiCours);
    if (!XiLire(XiCours, cours)) return 0;
    SallesParSemaineCoursCourant(groupe, parSemaine);
  }
  uint64_t completes = 0;
  for (int semaine = 1; semaine <= 52; ++semaine)
    if (parSemaine[size_t(semaine - 1)] >= salles) completes |= uint64_t(1) << semaine;
  return completes;
}

// The resource, and for a student group its parts too, ascending.
TCardinalDynArray RessourceEtComposantes(uint32_t ressource) {
  TCardinalDynArray ressources;
  // The parts are listed apart: the routine empties what it is given.
  if (EstGroupe(ressource)) TGroupe::ComposantesDuGroupe(ressource, ressources);
  ressources.push_back(ressource);
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  return ressources;
}

// The weeks in which the resource itself takes part in the course. A group
// is not counted as there through its parts: a course holding a group holds
// its parts too, and the group made of a course's parts joins that course
// where they already are. A group of rooms counts nowhere: a course may hold
// it once for each of its rooms, so holding it already leaves room for more.
uint64_t SemainesRessourceDansCours(uint32_t ressource, uint32_t cours) {
  if (TSalle::EstGroupeDeSalles(ressource)) return 0;
  return SemainesRelationsRessourceCours(ressource, cours);
}

// The weeks a course may hold: its father's potential weeks for a mobile son.
uint64_t SemainesPossibles(const TypeCoursXi& c, uint32_t cours) {
  if (c.coursMobile && Parente(c) == TypeParenteCours::CoursFils)
    return TCours::DomainePotentielNumero(TCours::NumeroPere(cours));
  return Potentiel64(c);
}

// A room needs the room open to the caller and, on a course closed to the
// caller, the right to manage rooms of protected courses.
bool Ajoutable(uint32_t cours, uint32_t ressource) {
  if (TRessource::Genre(ressource) != TypeGenreRessource::Salle) return !CoursProtege(cours);
  return !Protegee(ressource, Toutes) && (DroitGererSallesCoursProteges() || !CoursProtege(cours));
}
bool Retirable(uint32_t cours, uint32_t ressource) {
  if (TRessource::Genre(ressource) != TypeGenreRessource::Salle) return !CoursProtege(cours);
  return !CoursProtege(cours) || (!Protegee(ressource, Toutes) && DroitGererSallesCoursProteges());
}

// A course keeps a resource that is not a group when it has no other
// (room groups not counted).
bool RetraitPossible(uint32_t ressource, uint32_t cours) {
  if (EstGroupe(ressource)) return true;
  std::set<uint32_t> autres;
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
    if (!TSalle::EstGroupeDeSalles(r.ressource)) autres.insert(r.ressource);
  });
  return autres.size() >= 2;
}

}  // namespace

bool TServiceCours::PreparerModificationRessource(uint32_t cours, uint32_t ressource, TypeModificationRessource& m) {
  TypeCoursXi c;
  LireCours(cours, &c);
  if (m.ajout && !Ajoutable(cours, ressource)) m.ajout = 0;
  if (m.retrait && !Retirable(cours, ressource)) m.retrait = 0;
  if (m.retrait && !m.remplacement) {
    TypeRelationCoursXi r;
    if (const uint32_t n = PremiereRelationRessourceCours(ressource, cours); n && TRelationCours::Lire(n, r)) {
      const uint64_t garde = c.coursMobile ? r.semaines & ~m.retrait : r.semaines & ~m.retrait & Cours64(c);
      if ((garde & Toutes) == 0 && !RetraitPossible(ressource, cours)) m.retrait = 0;
    }
  }
  const uint64_t base = SemainesPossibles(c, cours);
  m.ajout &= base & ~SemainesVerrouillees();
  m.retrait &= base & ~SemainesVerrouillees();
  if (m.ajout == 0 && m.retrait == 0) return false;
  const uint64_t libres = Libres(ressource, cours, m.ajout);
  if (!m.partiel && libres != m.ajout) return false;
  m.ajout = libres;
  return m.ajout != 0 || m.retrait != 0;
}

void TServiceCours::MettreAJourRelation(uint32_t relation, const TypeModificationDomaines& e, bool rafraichir) {
  TypeRelationCoursXi r;
  if (!TRelationCours::Lire(relation, r)) return;
  const uint32_t cours = r.cours, x = r.ressource;
  const uint64_t wq = r.semaines;
  TypeCoursXi c;
  LireCours(cours, &c);
  const bool supprimable = c.coursMobile || Parente(c) == TypeParenteCours::CoursSimple;
  uint64_t n = 0, d = 0;
  if (c.coursMobile) {
    if ((wq & e.periode) && e.dpAjout && !Protegee(x, e.dpAjout)) n = e.dpAjout;
    if (e.dpRetrait && e.force) d = e.dpRetrait;
    if (e.dpAjout) d |= e.dpAjout & ~Libres(x, cours, e.dpAjout);
  } else {
    if (e.dcAjout && (wq & e.periode)) {
      const uint64_t f = Libres(x, cours, e.dcAjout);
      if (!Protegee(x, f) && !(e.deplacement && (wq & e.dcRetrait) == 0)) n = f;
    }
    if (e.dcRetrait && e.force) d |= e.dcRetrait;
  }
  // A room of a group never makes the course hold more of the group's rooms
  // at once than the group has.
  if (n) n &= ~SemainesGroupeDeSallesComplet(cours, x);
  // The weeks gained or lost, not both.
  const uint64_t changees = (n ^ d) & Toutes;
  if (e.dcRetrait) MarquerSemainesModifieesRelation(relation, 0, changees, rafraichir);
  const uint64_t w = (wq | n) & ~d & Toutes;
  if (w != wq) {
    if (w == 0 && supprimable) SupprimerRelation(relation, false);
    else ModifierRelation(relation, w);
  }
  if (e.dcAjout) MarquerSemainesModifieesRelation(relation, 0, changees, rafraichir);
  // A student group cannot take part in the course on weeks its class, TD
  // group or option has left.
  if (d && EstPartieDeClasse(x)) RetirerSemainesDesGroupes(cours, x, d & Toutes, supprimable);
}

void TServiceCours::RetirerSemainesDesGroupes(uint32_t cours, uint32_t partie, uint64_t semaines, bool supprimable) {
  // Every group of the course that holds the part: two groups may share it.
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t g : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(g, r) || !EstGroupe(r.ressource) || !RessourcesSontLiees(r.ressource, partie)) continue;
    const uint64_t reste = r.semaines & ~semaines & Toutes;
    if (reste == (r.semaines & Toutes)) continue;
    if (reste == 0 && supprimable) SupprimerRelation(g, false);
    else ModifierRelation(g, reste);
  }
}

void TServiceCours::ModifierRessourceDuCours(uint32_t cours, uint32_t ressource, TypeModificationRessource& m) {
  TypeModificationRessource p = m;
  if (!PreparerModificationRessource(cours, ressource, p)) return;
  ++m.nombre;
  if (!p.ajout && !p.retrait) return;
  TypeCoursXi c;
  LireCours(cours, &c);
  const bool place = EstPlace(c.etat);
  const TCardinalDynArray ressources = RessourceEtComposantes(ressource);
  const bool groupeDeSalles = TSalle::EstGroupeDeSalles(ressource);
  // Where the group, and each of its parts, already takes part: as the
  // course stood before this change, so that what this very loop adds does
  // not count.
  std::vector<uint64_t> deja;
  if (EstGroupe(ressource))
    for (uint32_t x : ressources) deja.push_back(SemainesRessourceDansCours(x, cours));
  for (size_t i = 0; i < ressources.size(); ++i) {
    const uint32_t x = ressources[i];
    TCardinalDynArray liste;
    RelationsRessourceCours(x, cours, liste);
    if (groupeDeSalles) {
      // Each relation of the group takes what it can; the rest opens another.
      uint64_t w = p.ajout;
      for (uint32_t n : liste) {
        if (w == 0) break;
        TypeRelationCoursXi avant;
        if (!TRelationCours::Lire(n, avant)) continue;
        TypeModificationDomaines e;
        e.force = true;
        if (place || !c.coursMobile) e.dcAjout = w;
        else e.dpAjout = w;
        MettreAJourRelation(n, e);
        TypeRelationCoursXi apres;
        if (TRelationCours::Lire(n, apres)) w &= ~(apres.semaines & ~avant.semaines);
      }
      if (w && p.creer && liste.size() < TSalle::NombreSalles(x)) {
        if (place) w = Libres(x, cours, w);
        if (w) CreerRelation(cours, x, w, true);
      }
      uint64_t v = p.retrait;
      for (auto it = liste.rbegin(); it != liste.rend() && v; ++it) {
        TypeRelationCoursXi avant;
        if (!TRelationCours::Lire(*it, avant)) continue;
        TypeModificationDomaines e;
        e.force = true;
        if (!c.coursMobile) e.dcRetrait = v;
        else e.dpRetrait = v;
        MettreAJourRelation(*it, e);
        TypeRelationCoursXi apres;
        const uint64_t reste = TRelationCours::Lire(*it, apres) ? apres.semaines : 0;
        v &= ~(avant.semaines & ~reste);
      }
      continue;
    }
    uint64_t a = p.ajout;
    if (!liste.empty()) {
      TypeModificationDomaines e;
      e.force = true;
      if (c.coursMobile) {
        e.dpAjout = a;
        e.dpRetrait = p.retrait;
        if (place) e.dcAjout = a;
      } else {
        e.dcAjout = a;
        e.dcRetrait = p.retrait;
      }
      MettreAJourRelation(liste[0], e);
    } else if (p.creer && a) {
      if (!EstGroupe(ressource)) a = Libres(x, cours, a);
      // A group is not added where it is there already.
      else a &= ~deja[i];
      if (a) CreerRelation(cours, x, a, true);
    } else if (a) {
      --m.nombre;
    }
  }
  if ((EstGroupe(ressource) || EstPartieDeClasse(ressource)) && Ports().VerifierGroupesDuCours)
    Ports().VerifierGroupesDuCours(cours);
}

bool TServiceCours::ModifierRessourcePourCours(uint32_t ressource, uint32_t cours, TypeModificationRessource& m) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationPeriodeRessource, this);
  m.nombre = 0;
  TypeCoursXi c;
  LireCours(cours, &c);
  if (Parente(c) != TypeParenteCours::CoursPere) {
    ModifierRessourceDuCours(cours, ressource, m);
  } else {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    for (uint32_t f : fils) ModifierRessourceDuCours(f, ressource, m);
  }
  if (Parente(c) != TypeParenteCours::CoursSimple) {
    const uint32_t pere = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(cours) : cours;
    if (EstGroupe(ressource)) {
      MAJRelationsPere(pere);
    } else {
      TCardinalDynArray fils;
      TCours::ListeFils(pere, fils);
      MAJRelationPerePourRessource(pere, ressource, fils);
      // The groups (and, for a TD group or an option, the class) that hold
      // the part follow it: a part's lost weeks left them too.
      if (EstPartieDeClasse(ressource)) {
        for (TypeGenreRessource genre : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe}) {
          TCardinalDynArray contenants;
          ListeRessourcesContenant(ressource, genre, contenants);
          for (uint32_t contenant : contenants) MAJRelationPerePourRessource(pere, contenant, fils);
        }
      }
    }
    if (Parente(c) == TypeParenteCours::CoursFils) CompacterEtSuivre(cours);
    else CompacterCours(cours);
  }
  return m.nombre > 0;
}

IPtr<IResultat> TServiceCours::AjouterRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                      const TD& ADomaineAAjouter, bool AffectationPartielle) {
  VT_OUVRIR_CHANGEMENT_COURS(operation, OU_AjoutRessources, ANumeroCours);
  VerifierArticle(TableNommee("RESSOURCE"), ANumeroRessource, OptionRefuserParDefaut);
  VerifierDroit(Ajoutable(ANumeroCours, ANumeroRessource));
  const uint64_t d = ADomaineAAjouter.Semaines() & Toutes;
  const uint64_t k = SemainesRessourceDansCours(ANumeroRessource, ANumeroCours);
  // Nothing to add.
  if (d && (k & d) == d && !EstGroupe(ANumeroRessource)) Refuser<TResultatBaseModificationElementImpossible>();
  TypeModificationRessource m;
  m.ajout = d & ~k & SemainesPossibles(c, ANumeroCours);
  m.creer = true;
  m.partiel = AffectationPartielle;
  ModifierRessourcePourCours(ANumeroRessource, ANumeroCours, m);
  return nullptr;
}

IPtr<IResultat> TServiceCours::SoustraireRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                         const TD& ADomaineASoustraire, const TD& ADomaineTraitement,
                                                         uint32_t, bool ARemplacementRess) {
  VT_OUVRIR_CHANGEMENT_COURS(operation, OU_RetraitRessources, ANumeroCours);
  VerifierArticle(TableNommee("RESSOURCE"), ANumeroRessource, OptionRefuserParDefaut);
  VerifierDroit(Retirable(ANumeroCours, ANumeroRessource));
  TypeModificationRessource m;
  m.retrait = ADomaineASoustraire.Semaines() & ADomaineTraitement.Semaines() & SemainesPossibles(c, ANumeroCours);
  m.remplacement = ARemplacementRess;
  ModifierRessourcePourCours(ANumeroRessource, ANumeroCours, m);
  return nullptr;
}

TCardinalDynArray TServiceCours::RemplacerRessource(uint32_t ancienne, uint32_t nouvelle, uint64_t traitees,
                                                    bool partiel, const TC& liste) {
  const uint8_t genre = ancienne == 0 ? OU_AjoutRessources : nouvelle ? OU_RemplacementRessources : OU_RetraitRessources;
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(genre, this);
  EntrerCalcul();
  for (uint32_t cours : liste) {
    try {
      TTransactionService element(this);
      TypeCoursXi c;
      LireCours(cours, &c);
      uint64_t e = Toutes;
      bool plein = false;
      uint32_t relation = ancienne ? PremiereRelationRessourceCours(ancienne, cours) : 0;
      uint64_t f = Toutes;
      if (relation) {
        TypeRelationCoursXi r;
        TRelationCours::Lire(relation, r);
        f = r.semaines;
      }
      const uint64_t p = SemainesPossibles(c, cours);
      if (nouvelle) {
        if (Parente(c) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
        if (ancienne && !relation) Refuser<TResultatBaseModificationElementImpossible>();
        e = Libres(nouvelle, cours, f & traitees & p);
        plein = (f & traitees & p) == e;
      }
      uint64_t g = traitees & p & e;
      if (ancienne) {
        // A course without the old resource is left as it is.
        if (!relation) continue;
        g &= f;
        SoustraireRessourceNumero(cours, ancienne, TypeDomaineHebdomadaire::DepuisEntier64(g),
                                  TypeDomaineHebdomadaire::DepuisEntier64(traitees), relation, nouvelle != 0);
      }
      if (!nouvelle && NombreRessourcesDuCours(cours) == 0) Refuser<TResultatBaseModificationElementImpossible>();
      if (nouvelle && (partiel || plein))
        AjouterRessourceNumero(cours, nouvelle, TypeDomaineHebdomadaire::DepuisEntier64(g), partiel);
    } catch (EResultat&) {
      // That course is rolled back; the next one is treated.
    }
  }
  SortirCalcul();
  std::set<uint32_t> compactes;
  for (uint32_t cours : liste) {
    if (!TCours::Existe(cours)) continue;
    TypeCoursXi c;
    LireCours(cours, &c);
    compactes.insert(Parente(c) == TypeParenteCours::CoursFils ? CompacterEtSuivre(cours) : CompacterCours(cours));
  }
  return TCardinalDynArray(compactes.begin(), compactes.end());
}

IPtr<IResultat> TServiceCours::RemplacerRessourcesPourTableau(const TC& ATableauCoursSource, TC& ATableauCoursDest,
                                                              uint32_t ANumeroAncienneRessource,
                                                              TC ATableauNouvellesRessources,
                                                              const TD& ADomaineTraitement,
                                                              bool AAffectationPartielle, OOT AOption) {
  ATableauCoursDest.clear();
  const uint64_t t = ADomaineTraitement.Semaines() & Toutes;
  // Each course changes in a transaction of its own.
  VerifierDroit(DroitModifierCours());
  if (ATableauNouvellesRessources.empty()) {
    ATableauCoursDest = RemplacerRessource(ANumeroAncienneRessource, 0, t, AAffectationPartielle, ATableauCoursSource);
    return nullptr;
  }
  return ExecuterSurTableau<TResultatTableauCours>(
      // The elements are resources: a failed one is named in the resource table.
      this, TableNommee("RESSOURCE"), ATableauNouvellesRessources, AOption,
      [&](uint32_t nouvelle) -> IPtr<IResultat> {
    ATableauCoursDest =
        RemplacerRessource(ANumeroAncienneRessource, nouvelle, t, AAffectationPartielle, ATableauCoursSource);
    return nullptr;
  });
}

IPtr<IResultat> TServiceCours::ModifierDomaineRessourceNumeroTableau(
    const uint32_t& ANumeroRessource, const TC& ATableauCours, const TD& ADRCAAjouter, const TD& ADRCAEnlever,
    const bool& ACreerSiInexistante, const bool& AAffecterPartiellement, const bool& ARemplacementRessource,
    uint32_t& ANbCoursTraites, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationPeriodeRessource, this);
  ANbCoursTraites = 0;
  std::set<uint32_t> aTraiter, peres;
  for (uint32_t cours : ATableauCours) {
    TypeCoursXi c;
    if (!TCours::Lire(cours, c)) {
      aTraiter.insert(cours);  // reported missing by its element
      continue;
    }
    if (Parente(c) == TypeParenteCours::CoursPere) {
      TCardinalDynArray fils;
      TCours::ListeFils(cours, fils);
      aTraiter.insert(fils.begin(), fils.end());
      peres.insert(cours);
    } else {
      aTraiter.insert(cours);
      if (Parente(c) == TypeParenteCours::CoursFils) peres.insert(TCours::NumeroPere(cours));
    }
  }
  const TC liste(aTraiter.begin(), aTraiter.end());
  IPtr<IResultat> reponse = ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), liste, AOption, [&](uint32_t cours) -> IPtr<IResultat> {
    try {
      VT_OUVRIR_CHANGEMENT_COURS(element, OU_ModificationPeriodeRessource, cours);
      VerifierArticle(TableNommee("RESSOURCE"), ANumeroRessource, OptionRefuserParDefaut);
      TypeModificationRessource m;
      m.ajout = ADRCAAjouter.Semaines() & Toutes;
      m.retrait = ADRCAEnlever.Semaines() & Toutes;
      m.creer = ACreerSiInexistante;
      m.partiel = AAffecterPartiellement;
      m.remplacement = ARemplacementRessource;
      ModifierRessourceDuCours(cours, ANumeroRessource, m);
      if (m.nombre <= 0) Refuser<TResultatBaseModificationImpossible>();
    } catch (EResultat&) {
      // The family of a course that failed is left as it was.
      if (TCours::EstFils(cours)) peres.erase(TCours::NumeroPere(cours));
      throw;
    }
    ++ANbCoursTraites;
    return nullptr;
  });
  for (uint32_t pere : peres) {
    if (!TCours::EstPere(pere)) continue;
    TTransactionService transaction(this);
    MAJRelationsPere(pere);
    CompacterCours(pere);
  }
  return reponse;
}

}  // namespace vt
