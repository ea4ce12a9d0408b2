#include "domain/verification/VerificationDonnees.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <vector>

#include "base/parametres/ParametresVerification.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "base/verification/VerificationBase.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/CompactageCours.h"
#include "domain/cours/Cours.h"
#include "domain/semaines/ModificationDomaines.h"
#include "domain/services/TraitementsCours.h"
#include "domain/verification/GroupesDuCours.h"
#include "foundation/services/Patience.h"
#include "services/traitements/TraitementsVT_Famille.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
constexpr uint64_t MasqueVerification = TypeDomaineHebdomadaire::MasqueSemaines;
constexpr uint32_t MaxSemaines = 999;

uint32_t Compter(uint64_t semaines) { return uint32_t(std::popcount(semaines & MasqueVerification)); }

TNetBase* Base() { return NetBaseApplication(0); }
TNetXi* Table(const char* nom) { return TableDeLaBase(Base(), nom); }

// The grid courses are placed on, as the course table reads it.
TypeGrilleCours Grille() {
  const auto& crochet = CrochetsCours().GrilleCourante;
  const TypeGrilleCours grille = crochet ? crochet(Base()) : GrilleCoursCourante();
  return grille.Valide() ? grille : TypeGrilleCours{};
}

// The record numbers of a table in the order of one of its indexes, taken
// before a pass changes anything, so that a repair never moves the walk.
template <class T>
std::vector<uint32_t> Numeros(void* xi, int32_t index) {
  std::vector<uint32_t> numeros;
  ParcourirIndex<T>(xi, index, nullptr, [&](const T&, uint32_t n) {
    numeros.push_back(n);
    return true;
  });
  return numeros;
}

TEtatVerification& Etat() { return EtatVerification(); }

// Every record the repair deletes is named in the report, with the kind of
// anomaly that deleted it.
void NoterSuppression(TNetXi* table, uint32_t numero, int32_t genre) {
  if (table) Etat().NoterSuppression(table->Nom(), table->IdentDeNumero(numero), genre);
}
void Supprimer(TNetXi* table, uint32_t numero, int32_t genre) {
  NoterSuppression(table, numero, genre);
  SupprimerArticleInterne(table, numero);
}
// Courses deleted through the course service.
void SupprimerCours(const TCardinalDynArray& cours, int32_t genre) {
  for (uint32_t n : cours) NoterSuppression(Table("COURS"), n, genre);
  uint32_t echecs = 0;
  SupprimerTableauCoursParService(cours, DomainePlein, {}, echecs);
}

// ---- Courses -------------------------------------------------------------------------------

uint64_t Cours64(const TypeCoursXi& c) { return c.domaineCours.semaines.EnEntier64(); }
uint64_t Potentiel64(const TypeCoursXi& c) { return c.domainePotentiel.semaines.EnEntier64(); }
void DefinirCours(TypeCoursXi& c, uint64_t s) { c.domaineCours.semaines = TypeDomaineHebdomadaire::DepuisEntier64(s); }
void DefinirPotentiel(TypeCoursXi& c, uint64_t s) {
  c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(s);
}

// A course under verification: its record as read, the working copy the
// corrections change, and whether it was given by number.
class TVerificateurCours {
 public:
  // Answers whether the course was placed over another one.
  bool Superpositions(uint32_t numero);

  explicit TVerificateurCours(bool parNumero) : parNumero_(parNumero) {
    const TypeGrilleCours grille = Grille();
    placesParJour_ = grille.placesParJour;
    placesParHeure_ = grille.placesParHeure;
    nombrePlaces_ = grille.NombrePlaces();
  }

  void Verifier(uint32_t numero);

 private:
  // The kind on the course (counted) and on its record's own mark, written
  // straight into the store: marks are no change of the course.
  void Signaler(int32_t genre, uint32_t numero, const TypeCoursXi& c) {
    const uint32_t pere = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(numero) : 0;
    Etat().SignalerAnomalie(genre, CA_Cours, true,
                            {numero, c.coursMobile != 0, Parente(c) == TypeParenteCours::CoursFils, pere, parNumero_});
    TypeCoursXi enregistre{};
    if (genre < 0 || genre >= NombreGenresAnomalie || !XiLireDans(XiCours, numero, &enregistre)) return;
    enregistre.anomalies[genre / 8] = uint8_t(enregistre.anomalies[genre / 8] | (1u << (genre % 8)));
    XiModifierArticle(XiCours, numero, &enregistre);
  }
  // The working copy written back in repair mode, with the marks the store
  // holds by now.
  void Ecrire(uint32_t numero, TypeCoursXi& c) {
    if (!Etat().Reparation()) return;
    TypeCoursXi enregistre{};
    if (!XiLireDans(XiCours, numero, &enregistre)) return;
    std::copy(std::begin(enregistre.anomalies), std::end(enregistre.anomalies), std::begin(c.anomalies));
    if (std::memcmp(&enregistre, &c, sizeof c) != 0) ModifierArticleInterne(TableCours(Base()), numero, &c);
  }
  void Corriger(int32_t genre, uint32_t numero, TypeCoursXi& c, uint8_t TypeCoursXi::*champ, uint8_t valeur) {
    if (c.*champ == valeur) return;
    Signaler(genre, numero, c);
    c.*champ = valeur;
  }
  // The 32-bit fields are unaligned in the record: read and written by name.
  enum class Mot { Duree, Place, NombreSemaines };
  static uint32_t Valeur(const TypeCoursXi& c, Mot mot) {
    switch (mot) {
      case Mot::Duree: return c.duree;
      case Mot::Place: return c.place;
      default: return c.nombreSemaines;
    }
  }
  void Corriger(int32_t genre, uint32_t numero, TypeCoursXi& c, Mot mot, uint32_t valeur) {
    if (Valeur(c, mot) == valeur) return;
    Signaler(genre, numero, c);
    switch (mot) {
      case Mot::Duree: c.duree = valeur; break;
      case Mot::Place: c.place = valeur; break;
      case Mot::NombreSemaines: c.nombreSemaines = valeur; break;
    }
  }
  void CorrigerCours(int32_t genre, uint32_t numero, TypeCoursXi& c, uint64_t s) {
    if ((Cours64(c) & MasqueVerification) == (s & MasqueVerification) && (Cours64(c) & ~MasqueVerification) == 0)
      return;
    Signaler(genre, numero, c);
    DefinirCours(c, s & MasqueVerification);
  }
  void CorrigerPotentiel(int32_t genre, uint32_t numero, TypeCoursXi& c, uint64_t s) {
    if ((Potentiel64(c) & MasqueVerification) == (s & MasqueVerification) &&
        (Potentiel64(c) & ~MasqueVerification) == 0)
      return;
    Signaler(genre, numero, c);
    DefinirPotentiel(c, s & MasqueVerification);
  }

  bool VerifierParente(uint32_t numero, TypeCoursXi& c);
  bool SansRessource(uint32_t numero, TypeCoursXi& c);
  // Neither potential weeks nor weeks on any relation.
  bool SansSemaines(uint32_t numero, const TypeCoursXi& c);
  void Duree(uint32_t numero, TypeCoursXi& c);
  void Protection(uint32_t numero, TypeCoursXi& c);
  // Place and state of a child or simple course.
  void PlaceEtEtat(uint32_t numero, TypeCoursXi& c);
  void SemainesSimple(uint32_t numero, TypeCoursXi& c);
  void SemainesPere(uint32_t numero, TypeCoursXi& c);
  void Relations(uint32_t numero, const TypeCoursXi& c);
  void RelationsDuPere(uint32_t numero, const TypeCoursXi& c);
  void Compactabilite(uint32_t numero, TypeCoursXi& c);

  bool parNumero_;
  uint32_t placesParJour_ = 0, placesParHeure_ = 0, nombrePlaces_ = 0;
};

// The family links of the course; a child without father or a father
// without child becomes simple. False when the course is gone.
bool TVerificateurCours::VerifierParente(uint32_t numero, TypeCoursXi& c) {
  const TypeParenteCours parente = Parente(c);
  TNetXi* liens = Table("RELATIONPARENTECOURS");
  TCardinalDynArray relations;
  TRelationParenteCours::RelationsDuCours(numero, relations);
  uint32_t valides = 0;
  for (uint32_t lien : relations) {
    TypeRelationParenteCoursXi r{};
    if (!XiLireDans(XiRelationParenteCours, lien, &r)) continue;
    const uint32_t pere = r.coursPere, fils = r.coursFils;
    bool valide = false;
    if (parente == TypeParenteCours::CoursPere)
      valide = pere == numero && TCours::EstFils(fils);
    else if (parente == TypeParenteCours::CoursFils)
      valide = fils == numero && TCours::EstPere(pere);
    if (valide) {
      ++valides;
      continue;
    }
    Signaler(23, numero, c);
    if (Etat().Reparation()) Supprimer(liens, lien, 23);
  }
  if (parente != TypeParenteCours::CoursSimple && valides == 0) {
    Signaler(0, numero, c);
    c.parente = uint8_t(TypeParenteCours::CoursSimple);
    if (parente == TypeParenteCours::CoursPere && EstPlace(c.etat)) c.etat = uint8_t(TypeEtatCours::APoser);
  }
  return true;
}

// A course with neither potential weeks nor weeks on any relation is
// deleted. The whole family is looked at: through the father of a child,
// the father and each of its children. False when the course verified is
// gone.
bool TVerificateurCours::SansRessource(uint32_t numero, TypeCoursXi& c) {
  uint32_t tete = numero;
  if (Parente(c) == TypeParenteCours::CoursFils)
    if (const uint32_t pere = TCours::NumeroPere(numero); pere && TCours::Existe(pere)) tete = pere;
  TCardinalDynArray famille{tete};
  if (tete != numero || Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(tete, fils);
    famille.insert(famille.end(), fils.begin(), fils.end());
  }
  TCardinalDynArray vides;
  for (uint32_t membre : famille) {
    TypeCoursXi lu;
    // The course verified is read from its working copy.
    if (membre != numero && !TCours::Lire(membre, lu)) continue;
    TypeCoursXi& m = membre == numero ? c : lu;
    if (!SansSemaines(membre, m)) continue;
    Signaler(16, membre, m);
    if (!Etat().Reparation()) continue;
    // A locked course would refuse its deletion.
    if (m.etat == uint8_t(TypeEtatCours::Impose)) {
      m.etat = uint8_t(TypeEtatCours::Pose);
      Ecrire(membre, m);
    }
    vides.push_back(membre);
  }
  if (vides.empty()) return true;
  SupprimerCours(vides, 16);
  return TCours::Existe(numero);
}

bool TVerificateurCours::SansSemaines(uint32_t numero, const TypeCoursXi& c) {
  if (!SemainesVides(Potentiel64(c))) return false;
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(numero, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (TRelationCours::Lire(n, r) && !SemainesVidesRelation(r.semaines)) return false;
  }
  return true;
}

void TVerificateurCours::Duree(uint32_t numero, TypeCoursXi& c) {
  const uint32_t duree = c.duree;
  if (duree == 0) Corriger(3, numero, c, Mot::Duree, placesParHeure_);
  else if (duree > placesParJour_) Corriger(3, numero, c, Mot::Duree, placesParJour_);
}

void TVerificateurCours::Protection(uint32_t numero, TypeCoursXi& c) {
  if (Parente(c) == TypeParenteCours::CoursFils) return;
  if (c.protection != uint8_t(TypeProtectionAcces::AccesLibre) && c.proprietaire.EnChaine().empty())
    Corriger(15, numero, c, &TypeCoursXi::protection, uint8_t(TypeProtectionAcces::AccesLibre));
  if (Parente(c) != TypeParenteCours::CoursPere) return;
  TCardinalDynArray fils;
  TCours::ListeFils(numero, fils);
  for (uint32_t f : fils) {
    TypeCoursXi s;
    if (!TCours::Lire(f, s)) continue;
    Corriger(15, f, s, &TypeCoursXi::protection, c.protection);
    Ecrire(f, s);
  }
}

void TVerificateurCours::PlaceEtEtat(uint32_t numero, TypeCoursXi& c) {
  const uint32_t place = c.place, duree = c.duree;
  const uint8_t etat = c.etat;
  const bool place_ = EstPlace(etat);
  const bool fausse = place_ != (place < nombrePlaces_) ||
                      (place < nombrePlaces_ && placesParJour_ && place % placesParJour_ + duree > placesParJour_) ||
                      place > nombrePlaces_ || etat > uint8_t(TypeEtatCours::NonPlacable);
  if (!fausse) return;
  Corriger(1, numero, c, Mot::Place, nombrePlaces_);
  Corriger(4, numero, c, &TypeCoursXi::etat, uint8_t(TypeEtatCours::EnEchec));
}

void TVerificateurCours::SemainesSimple(uint32_t numero, TypeCoursXi& c) {
  CorrigerCours(9, numero, c, Cours64(c) & MasqueVerification);
  uint64_t dc = Cours64(c) & MasqueVerification;
  CorrigerPotentiel(10, numero, c, (Potentiel64(c) | dc) & MasqueVerification);
  const uint64_t dp = Potentiel64(c) & MasqueVerification;
  const uint8_t superposable = uint8_t(TypeFractionnement::Superposable);
  if (c.fractionnement != superposable) {
    if (c.nombreSemaines > Compter(dp)) Corriger(13, numero, c, Mot::NombreSemaines, Compter(dp));
  } else if (!c.coursMobile) {
    if (Compter(dc) == c.nombreSemaines)
      Corriger(12, numero, c, &TypeCoursXi::fractionnement, uint8_t(TypeFractionnement::SansSuperposition));
    else
      Corriger(11, numero, c, &TypeCoursXi::coursMobile, uint8_t(1));
  }
  if (c.coursMobile) {
    if (EstPlace(c.etat)) {
      Corriger(13, numero, c, Mot::NombreSemaines, Compter(dc));
    } else {
      CorrigerCours(9, numero, c, 0);
      const uint32_t nombre = c.nombreSemaines;
      Corriger(13, numero, c, Mot::NombreSemaines, std::clamp<uint32_t>(nombre, 1, MaxSemaines));
    }
    return;
  }
  if (SemainesVides(dc) && !SemainesVides(dp)) {
    CorrigerCours(9, numero, c, dp);
    dc = dp;
  } else {
    CorrigerPotentiel(10, numero, c, dc);
  }
  Corriger(13, numero, c, Mot::NombreSemaines, Compter(dc));
}

// A father's weeks follow from its children's, and theirs from it.
void TVerificateurCours::SemainesPere(uint32_t numero, TypeCoursXi& c) {
  TCardinalDynArray liste;
  TCours::ListeFils(numero, liste);
  std::vector<std::pair<uint32_t, TypeCoursXi>> fils;
  uint64_t potentiels = 0, cours = 0, places = 0;
  // Counts as read may be anything: summed wide.
  uint64_t nombrePlaces = 0, nombreNonPlaces = 0;
  bool chevauchement = false, mobile = c.coursMobile != 0;
  uint8_t fractionnement = 0;
  for (uint32_t f : liste) {
    TypeCoursXi s;
    if (!TCours::Lire(f, s)) continue;
    const uint64_t dc = Cours64(s) & MasqueVerification;
    if (cours & dc) chevauchement = true;
    potentiels |= Potentiel64(s) & MasqueVerification;
    cours |= dc;
    if (EstPlace(s.etat)) {
      places |= dc;
      nombrePlaces += s.nombreSemaines;
    } else {
      nombreNonPlaces += s.nombreSemaines;
    }
    fractionnement = std::max<uint8_t>(fractionnement, s.fractionnement);
    mobile = mobile || s.coursMobile;
    fils.emplace_back(f, s);
  }
  const uint32_t total = uint32_t(std::min<uint64_t>(nombrePlaces + nombreNonPlaces, MaxSemaines));
  const uint8_t superposable = uint8_t(TypeFractionnement::Superposable);
  if (chevauchement || Compter(places) < nombrePlaces || Compter(potentiels) < total) fractionnement = superposable;
  mobile = mobile || fractionnement == superposable;
  Corriger(12, numero, c, &TypeCoursXi::fractionnement, fractionnement);
  Corriger(11, numero, c, &TypeCoursXi::coursMobile, uint8_t(mobile));
  if (mobile) {
    Corriger(13, numero, c, Mot::NombreSemaines, total);
    CorrigerPotentiel(10, numero, c, potentiels);
    CorrigerCours(9, numero, c, 0);
  } else {
    Corriger(13, numero, c, Mot::NombreSemaines, Compter(cours));
    CorrigerPotentiel(10, numero, c, cours);
    CorrigerCours(9, numero, c, cours);
  }
  uint32_t restant = total > nombrePlaces ? uint32_t(total - nombrePlaces) : 0;
  for (auto& [f, s] : fils) {
    Corriger(12, f, s, &TypeCoursXi::fractionnement, fractionnement);
    Corriger(11, f, s, &TypeCoursXi::coursMobile, uint8_t(mobile));
    const uint64_t propres = Cours64(s) & MasqueVerification;
    uint64_t potentiel = propres;
    if (mobile && fractionnement == superposable) potentiel = potentiels;
    else if (mobile) potentiel = (potentiels & ~cours) | (EstPlace(s.etat) ? propres : 0);
    CorrigerPotentiel(10, f, s, potentiel);
    if (mobile && !EstPlace(s.etat)) {
      CorrigerCours(9, f, s, 0);
      const uint32_t demande = s.nombreSemaines;
      const uint32_t nombre = std::min(demande, restant);
      Corriger(13, f, s, Mot::NombreSemaines, nombre);
      restant -= nombre;
      if (nombre == 0 && Etat().Reparation()) {
        SupprimerCours({f}, 13);
        continue;
      }
    }
    Ecrire(f, s);
  }
}

// Two relations to one resource merged (rooms excepted: their count is the
// allowance); each relation's weeks kept within the course's potential
// weeks (its father's for a child of a mobile father).
// A father's relation to a resource carries the weeks of its children's
// relations to it.
void TVerificateurCours::RelationsDuPere(uint32_t numero, const TypeCoursXi& c) {
  TNetXi* table = Table("RELATIONCOURS");
  TCardinalDynArray fils;
  TCours::ListeFils(numero, fils);
  std::map<uint32_t, uint64_t> unions;
  for (uint32_t f : fils)
    PourChaqueRelationDuCours(f, [&](uint32_t, const TypeRelationCoursXi& r) {
      unions[r.ressource] |= r.semaines & MasqueVerification;
    });
  for (const auto& [ressource, semaines] : unions) {
    TypeRelationCoursXi r;
    const uint32_t n = PremiereRelationRessourceCours(ressource, numero);
    if (n && TRelationCours::Lire(n, r) && (r.semaines & MasqueVerification) == semaines) continue;
    Signaler(28, numero, c);
    if (!Etat().Reparation()) continue;
    if (n) {
      r.semaines = semaines;
      ModifierArticleInterne(table, n, &r);
    } else {
      r = {};
      r.cours = numero;
      r.ressource = ressource;
      r.genre = TRessource::Genre(ressource);
      r.semaines = semaines;
      CreerArticleInterne(table, &r);
    }
  }
}

void TVerificateurCours::Relations(uint32_t numero, const TypeCoursXi& c) {
  TNetXi* table = Table("RELATIONCOURS");
  if (Parente(c) == TypeParenteCours::CoursPere) RelationsDuPere(numero, c);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(numero, relations);
  if (relations.empty()) return;
  const bool fils = Parente(c) == TypeParenteCours::CoursFils;
  const bool reparation = Etat().Reparation();
  uint64_t reference = Potentiel64(c) & MasqueVerification;
  if (fils) {
    TypeCoursXi pere;
    if (TCours::Lire(TCours::NumeroPere(numero), pere) && pere.coursMobile)
      reference = Potentiel64(pere) & MasqueVerification;
  }
  // Of two relations to one resource, the one that disagrees with what it
  // names (the resource's kind, weeks beyond the year's or the course's) is
  // the damaged one: it goes, and the sound one is kept whatever their order.
  auto abimee = [&](const TypeRelationCoursXi& r) {
    const uint64_t s = r.semaines;
    return r.genre != TRessource::Genre(r.ressource) || (s & ~MasqueVerification) != 0 || (s & ~reference) != 0;
  };
  // A course has a handful of relations, and every new course is checked:
  // short lists searched in place cost less than maps built node by node.
  // Only lookups are made, never walks in key order.
  std::vector<std::pair<uint32_t, uint32_t>> premieres;  // resource -> the relation kept
  std::vector<std::pair<uint32_t, uint64_t>> semaines;   // relation -> its weeks after merging
  premieres.reserve(relations.size());
  semaines.reserve(relations.size());
  auto semainesDe = [&](uint32_t relation) -> uint64_t& {
    for (auto& e : semaines)
      if (e.first == relation) return e.second;
    return semaines.emplace_back(relation, 0).second;
  };
  std::vector<uint32_t> gardees;
  gardees.reserve(relations.size());
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    const uint32_t ressource = r.ressource;
    const uint64_t s = r.semaines;
    auto premiere = std::find_if(premieres.begin(), premieres.end(),
                                 [&](const auto& e) { return e.first == ressource; });
    const bool nouvelle = premiere == premieres.end();
    if (nouvelle) premieres.emplace_back(ressource, n);
    if (!nouvelle && r.genre != G::Salle) {
      Signaler(24, numero, c);
      uint32_t gardee = premiere->second, otee = n;
      TypeRelationCoursXi g;
      if (TRelationCours::Lire(gardee, g) && abimee(g) && !abimee(r)) {
        std::swap(gardee, otee);
        premiere->second = gardee;
        // The weeks merged so far pass to the relation now kept.
        for (auto& e : semaines)
          if (e.first == otee) e.first = gardee;
        std::replace(gardees.begin(), gardees.end(), otee, gardee);
      }
      semainesDe(gardee) |= s;
      if (reparation) Supprimer(table, otee, 24);
      continue;
    }
    semainesDe(n) = s;
    gardees.push_back(n);
  }
  const uint64_t dc = Cours64(c) & MasqueVerification;
  for (uint32_t n : gardees) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    const uint64_t avant = r.semaines, fusion = semainesDe(n);
    const uint64_t reduites = fusion & reference;
    if (reduites != (fusion & MasqueVerification)) Signaler(fils ? 20 : 19, numero, c);
    if (!reparation) continue;
    if (SemainesVidesRelation(reduites) || (!c.coursMobile && !SemainesSeRencontrent(reduites, dc))) {
      Supprimer(table, n, fils ? 20 : 19);
    } else if (reduites != avant) {
      r.semaines = reduites;
      ModifierArticleInterne(table, n, &r);
    }
  }
  // Last, on the relations as they now stand: the student groups follow the
  // course's parts and weeks; a child's father then takes its relations
  // from its children again.
  if (VerifierGroupesDuCoursNumero(numero, reparation)) {
    Signaler(28, numero, c);
    if (reparation && fils) MAJRelationsCoursPourPereParService(TCours::NumeroPere(numero));
  }
}

// A father's compactability is what comparing its children two by two
// gives (identity aside); one that becomes empty is compacted again.
void TVerificateurCours::Compactabilite(uint32_t numero, TypeCoursXi& c) {
  if (Parente(c) != TypeParenteCours::CoursPere) return;
  TCardinalDynArray fils;
  TCours::ListeFils(numero, fils);
  uint8_t calculee = 0;
  for (size_t i = 0; i < fils.size(); ++i)
    for (size_t j = i + 1; j < fils.size(); ++j) calculee |= ComparerCoursCompactables(fils[i], fils[j], 0x7FFF);
  calculee = uint8_t(calculee & ~uint8_t(1));
  if (calculee == c.compactabilite) return;
  Corriger(7, numero, c, &TypeCoursXi::compactabilite, calculee);
  Ecrire(numero, c);
  if (calculee == 0 && Etat().Reparation()) CompacterCoursParService(numero);
}

void TVerificateurCours::Verifier(uint32_t numero) {
  TypeCoursXi c;
  if (!TCours::Lire(numero, c) || c.coursLocal) return;
  if (Parente(c) == TypeParenteCours::CoursPere && TCours::NombreFils(numero) < 2) {
    Signaler(6, numero, c);
    if (Etat().Reparation()) {
      CompacterCoursParService(numero);
      if (!TCours::Lire(numero, c)) return;
    }
  }
  VerifierParente(numero, c);
  if (!SansRessource(numero, c)) return;
  Duree(numero, c);
  Protection(numero, c);
  if (Parente(c) == TypeParenteCours::CoursPere) {
    Corriger(2, numero, c, Mot::Place, nombrePlaces_);
    TCardinalDynArray fils;
    TCours::ListeFils(numero, fils);
    TypeEtatCours etat = TypeEtatCours::NonPlacable;
    for (uint32_t f : fils) {
      TypeCoursXi s;
      if (!TCours::Lire(f, s)) continue;
      PlaceEtEtat(f, s);
      Ecrire(f, s);
      etat = EtatPrioritaire(etat, TypeEtatCours(s.etat));
    }
    if (!fils.empty()) Corriger(5, numero, c, &TypeCoursXi::etat, uint8_t(etat));
    Ecrire(numero, c);
    SemainesPere(numero, c);
  } else {
    PlaceEtEtat(numero, c);
    SemainesSimple(numero, c);
  }
  Ecrire(numero, c);
  if (TCours::Lire(numero, c)) Relations(numero, c);
  if (TCours::Lire(numero, c)) Compactabilite(numero, c);
}

// What a resource of a course's relation shares its time with: a class its
// TD groups and options, a TD group or option its class.
TCardinalDynArray RessourcesLiees(uint32_t ressource) {
  TCardinalDynArray liees{ressource};
  const G genre = TRessource::Genre(ressource);
  if (genre == G::Classe) {
    TCardinalDynArray parties;
    TClasse::TDEtOptionsDeLaClasse(ressource, parties);
    liees.insert(liees.end(), parties.begin(), parties.end());
  }
  if (genre == G::TD || genre == G::Option)
    if (const uint32_t classe = ClasseDeLaRessource(ressource); classe && classe != ressource) liees.push_back(classe);
  return liees;
}

bool PlacesSeRencontrent(const TypeCoursXi& a, const TypeCoursXi& b) {
  const uint64_t pa = a.place, pb = b.place, da = a.duree, db = b.duree;
  return pa < pb + db && pb < pa + da;
}

// A placed child or simple course: the weeks in which a class, TD group or
// option of it is taken at its places by another course leave its relation;
// a teacher or room taken there unplaces it (repair mode).
bool TVerificateurCours::Superpositions(uint32_t numero) {
  TypeCoursXi c;
  if (!TCours::Lire(numero, c) || c.coursLocal || Parente(c) == TypeParenteCours::CoursPere || !EstPlace(c.etat))
    return false;
  const uint64_t dc = Cours64(c) & MasqueVerification;
  TNetXi* table = Table("RELATIONCOURS");
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(numero, relations);
  bool trouve = false, occupe = false;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    const G genre = r.genre;
    const uint64_t semaines = r.semaines & dc;
    uint64_t prises = 0;
    for (uint32_t ressource : RessourcesLiees(r.ressource)) {
      TCardinalDynArray autres;
      TRelationCours::RelationsDeLaRessource(ressource, autres);
      for (uint32_t k : autres) {
        TypeRelationCoursXi o;
        TypeCoursXi a;
        if (!TRelationCours::Lire(k, o) || o.cours == numero || !TCours::Lire(o.cours, a)) continue;
        if (a.coursLocal || Parente(a) == TypeParenteCours::CoursPere || !EstPlace(a.etat) || !PlacesSeRencontrent(c, a))
          continue;
        prises |= o.semaines & Cours64(a) & semaines;
      }
    }
    if (SemainesVidesRelation(prises)) continue;
    trouve = true;
    if (genre == G::Classe || genre == G::TD || genre == G::Option) {
      if (Etat().Reparation()) {
        r.semaines &= ~prises;
        ModifierArticleInterne(table, n, &r);
      }
    } else if (genre == G::Professeur || genre == G::Salle) {
      occupe = true;
    }
  }
  if (trouve) Signaler(18, numero, c);
  if (occupe && Etat().Reparation()) {
    c.etat = uint8_t(TypeEtatCours::APoser);
    c.place = nombrePlaces_;
    Ecrire(numero, c);
  }
  return trouve;
}

// ---- Passes --------------------------------------------------------------------------------

void EffacerMarquesCours() {
  for (uint32_t n : Numeros<TypeCoursXi>(XiCours, 0)) {
    TypeCoursXi c{};
    if (!XiLireDans(XiCours, n, &c)) continue;
    const uint8_t vides[5] = {};
    if (std::memcmp(c.anomalies, vides, sizeof vides) == 0) continue;
    std::fill(std::begin(c.anomalies), std::end(c.anomalies), uint8_t(0));
    XiModifierArticle(XiCours, n, &c);
  }
}

// A family relation whose element kind its family does not accept (a
// teacher, class, room or subject in a family without that kind), or whose
// subject is gone, is deleted. The deletions go through the family service,
// in one call that goes on past a refused relation, so that they are
// journalled and checked as a user's; a refusal is ignored. No kind is
// recorded.
void VerifierFamilles() {
  if (!XiRelationFamille || !Etat().Reparation()) return;
  TNetXi* matieres = Table("MATIERE");
  TPossede<TArrayOfNumero> invalides(TArrayOfNumero::Create(false, false));
  for (uint32_t n : Numeros<TypeRelationFamilleXi>(XiRelationFamille, 0)) {
    TypeRelationFamilleXi r{};
    if (!XiLireDans(XiRelationFamille, n, &r)) continue;
    const TypeGenreFamilles genre = r.Genre;
    const uint32_t element = r.Element;
    bool valide = GenresDeLaFamille(r.Famille).Contient(genre);
    if (valide && genre == GF_Matieres) valide = matieres && matieres->Xi() && XiExiste(matieres->Xi(), element);
    if (!valide) invalides->Ajouter(n);
  }
  if (invalides->GetNombreElements() == 0) return;
  Patienter(SupConstTraitementEnCours.Texte(), [&] { SupprimerTableauRelationsFamille(invalides.get()); });
}

// The weeks of every availability within the year's.
void RamenerDisponibilitesAuxSemaines() {
  for (const char* nom : {"DISPONIBILITERESSOURCE", "DISPONIBILITECOURS"}) {
    TNetXi* table = Table(nom);
    if (!table || !table->Xi()) continue;
    for (uint32_t n : Numeros<TypeDisponibiliteXi>(table->Xi(), 0)) {
      TypeDisponibiliteXi d{};
      if (!XiLireDans(table->Xi(), n, &d)) continue;
      const uint64_t semaines = d.Domaine;
      if ((semaines & ~MasqueVerification) == 0 || !Etat().Reparation()) continue;
      d.Domaine = semaines & MasqueVerification;
      ModifierArticleInterne(table, n, &d);
    }
  }
}

// Whether a course availability disagrees with the course it names, as a
// record of another course whose course number was damaged would: its
// weeks are none of the course's, or it bars a place where the course (a
// father: one of its sons) is placed, in a week it is placed there. The
// record carries no identity of its own that names its course (its IDENT is
// the table's own count), so what it says must fit the course.
bool EnDesaccordAvecSonCours(const TypeDisponibiliteXi& d, uint32_t nombrePlaces) {
  TypeCoursXi c{};
  if (!TCours::Lire(d.Article, c)) return false;
  const uint64_t semaines = d.Domaine & MasqueVerification;
  const uint64_t duCours = (Cours64(c) | Potentiel64(c)) & MasqueVerification;
  if (semaines != 0 && duCours != 0 && (semaines & duCours) == 0) return true;
  if (d.Genre != GRDisponibilite) return false;
  auto barre = [&](const TypeCoursXi& x) {
    const uint64_t place = x.place, duree = std::max<uint32_t>(x.duree, 1);
    return EstPlace(x.etat) && place < nombrePlaces && (Cours64(x) & semaines) != 0 && place <= d.PlaceFin &&
           d.PlaceDebut <= place + duree - 1;
  };
  if (Parente(c) != TypeParenteCours::CoursPere) return barre(c);
  TCardinalDynArray fils;
  TCours::ListeFils(d.Article, fils);
  return std::any_of(fils.begin(), fils.end(), [&](uint32_t f) {
    TypeCoursXi x{};
    return TCours::Lire(f, x) && barre(x);
  });
}

// The availabilities of one owner and one genre must not share a place.
void VerifierDisponibilites(const char* nom) {
  TNetXi* table = Table(nom);
  if (!table || !table->Xi()) return;
  const uint32_t nombrePlaces = Grille().NombrePlaces();
  const bool duCours = table == Table("DISPONIBILITECOURS");
  std::map<std::pair<uint32_t, uint8_t>, std::vector<TPlageDisponibilite>> parProprietaire;
  std::map<uint32_t, TypeDisponibiliteXi> lues;
  ParcourirIndex<TypeDisponibiliteXi>(table->Xi(), IndexDisponibiliteProprietaire, nullptr,
                                      [&](const TypeDisponibiliteXi& d, uint32_t n) {
                                        const uint32_t article = d.Article;
                                        const uint8_t genre = d.Genre;
                                        parProprietaire[{article, genre}].push_back({n, d.PlaceDebut, d.PlaceFin});
                                        lues[n] = d;
                                        return true;
                                      });
  for (auto& [proprietaire, plages] : parProprietaire) {
    // Only where records of one owner overlap is it worth asking which
    // disagrees with the course it names.
    if (duCours && plages.size() > 1)
      for (TPlageDisponibilite& p : plages) {
        p.Desaccord = EnDesaccordAvecSonCours(lues[p.Numero], nombrePlaces);
        p.Examinee = true;
      }
    std::vector<TConservationDisponibilite> gardees;
    std::vector<TPaireDisponibilites> aChoisir;
    const auto corrections = CorrigerChevauchements(plages, nombrePlaces, &gardees, &aChoisir);
    if (corrections.empty() && aChoisir.empty()) continue;
    Etat().SignalerAnomalie(34, CA_Autre, true);
    if (Etat().Reparation()) {
      // Both records of a pair nothing tells apart stay: the report names
      // them for the planner to delete the wrong one.
      for (const TPaireDisponibilites& p : aChoisir)
        Etat().NoterPaire(table->Nom(), table->IdentDeNumero(p.Premier), table->IdentDeNumero(p.Second));
      // The report says which record kept its places over another, and why.
      for (const TConservationDisponibilite& g : gardees)
        Etat().NoterConservation(table->Nom(), table->IdentDeNumero(g.Numero), RaisonConservation(g.Pourquoi));
      for (const TCorrectionDisponibilite& k : corrections) {
        TypeDisponibiliteXi d = lues[k.Numero];
        if (k.Action == TCorrectionDisponibilite::Supprimer) {
          Supprimer(table, k.Numero, 34);
          continue;
        }
        d.PlaceDebut = k.Debut;
        d.PlaceFin = k.Fin;
        ModifierArticleInterne(table, k.Numero, &d);
        if (k.Action == TCorrectionDisponibilite::Scinder) {
          d.PlaceDebut = k.DebutNouvelle;
          d.PlaceFin = k.FinNouvelle;
          d.Ident = 0;
          CreerArticleInterne(table, &d);
        }
      }
    } else if (!Etat().Extraction()) {
      return;
    }
  }
}

void VerifierCours() {
  TVerificateurCours verificateur(false);
  for (uint32_t n : Numeros<TypeCoursXi>(XiCours, 0)) {
    verificateur.Verifier(n);
    if (!Etat().Extraction() && Etat().Ensemble() != 0) return;
  }
  // The checks above only take weeks away from relations; a mobile course
  // whose resources miss some of its potential weeks gets them back here.
  if (Etat().Reparation()) ReparerRelationsCours();
}

// A composition link is valid by the kinds of its two sides.
void VerifierRelationsRessources() {
  TNetXi* liens = Table("RELATIONRESSOURCES");
  if (!liens || !XiRelationRessources) return;
  for (uint32_t n : Numeros<TypeRelationRessourcesXi>(XiRelationRessources, 0)) {
    TypeRelationRessourcesXi l;
    if (!TRelationRessources::Lire(n, l)) continue;
    const uint32_t a = l.ressource1, b = l.ressource2;
    if (RelationRessourceValide(uint8_t(l.genre1), uint8_t(l.genre2), a == b)) continue;
    Etat().SignalerAnomalie(22, CA_Ressource, true);
    if (Etat().Reparation()) Supprimer(liens, n, 22);
  }
}

// ---- Resources -----------------------------------------------------------------------------

// A resource goes with what names it: its composition links, its course
// relations and its availabilities.
void SupprimerRessource(uint32_t n, int32_t genre) {
  TCardinalDynArray liste;
  TRelationRessources::RelationsDeLaRessource(n, liste);
  for (uint32_t l : liste) Supprimer(Table("RELATIONRESSOURCES"), l, genre);
  liste.clear();
  TRelationCours::RelationsDeLaRessource(n, liste);
  for (uint32_t r : liste) Supprimer(Table("RELATIONCOURS"), r, genre);
  if (TNetXi* d = Table("DISPONIBILITERESSOURCE"); d && d->Xi())
    for (uint32_t k : DisponibilitesDeLaRessourceSurDomaine(n, MasqueVerification)) Supprimer(d, k, genre);
  Supprimer(Table("RESSOURCE"), n, genre);
}

uint32_t CreerLien(uint32_t a, uint32_t b) {
  TypeRelationRessourcesXi l;
  InitialiserRelationEntre(l, a, b);
  return CreerArticleInterne(Table("RELATIONRESSOURCES"), &l);
}

bool EstNomme(uint32_t n) {
  TypeRessourceXi r{};
  return TRessource::Lire(n, r) && !r.nom.Texte().empty();
}

class TVerificateurRessources {
 public:
  void Verifier();

 private:
  void Signaler(int32_t genre) { Etat().SignalerAnomalie(genre, CA_Ressource, true); }
  bool Ecrire(uint32_t n, const TypeRessourceXi& r) {
    return !Etat().Reparation() || ModifierArticleInterne(table_, n, &r);
  }
  // False when the resource is gone.
  bool Nom(uint32_t n, TypeRessourceXi& r, bool articleParDefaut);
  void Prenom(uint32_t n, TypeRessourceXi& r);
  void Classe(uint32_t n, const TypeRessourceXi& r);
  void LienDeClasse(uint32_t n, const TypeRessourceXi& r);

  TNetXi* table_ = Table("RESSOURCE");
};

bool TVerificateurRessources::Nom(uint32_t n, TypeRessourceXi& r, bool articleParDefaut) {
  if (!r.nom.Texte().empty()) return true;
  const G genre = r.genre;
  if (r.code.Texte().empty()) {
    if (articleParDefaut) return true;
    Signaler(26);
    if (Etat().Reparation()) SupprimerRessource(n, 26);
    return !Etat().Reparation();
  }
  Signaler(26);
  if (!Etat().Reparation()) return true;
  TCardinalDynArray liens, relations;
  TRelationRessources::RelationsDeLaRessource(n, liens);
  TRelationCours::RelationsDeLaRessource(n, relations);
  if (genre == G::Groupe && liens.empty() && relations.empty()) {
    SupprimerRessource(n, 26);
    return false;
  }
  r.nom.Definir(r.code.Texte());
  if (!Ecrire(n, r)) {
    r.nom.Definir("##Récupération§§");
    Ecrire(n, r);
  }
  return true;
}

void TVerificateurRessources::Prenom(uint32_t n, TypeRessourceXi& r) {
  if (r.genre == G::Professeur || r.prenom.Texte().empty()) return;
  Signaler(27);
  r.prenom.Definir("");
  if (Ecrire(n, r)) return;
  // Cleared, the first name may make it a homonym: the name takes a number.
  const std::string nom = r.nom.Texte().substr(0, 26);
  for (int k = 2; k <= 999; ++k) {
    r.nom.Definir(nom + "_" + std::to_string(k));
    if (Ecrire(n, r)) return;
  }
}

// A class holds a partition without name, in which its whole is taken.
void TVerificateurRessources::Classe(uint32_t n, const TypeRessourceXi& r) {
  if (r.genre != G::Classe || TRessource::EstRessourceParDefaut(r) || PartitionSansNom(n)) return;
  Signaler(31);
  if (!Etat().Reparation()) return;
  TypePartitionXi p;
  InitialiserPartition(p);
  p.classe = n;
  CreerArticleInterne(Table("PARTITION"), &p);
}

// A TD group or option is linked to the class of its partition and to no
// other; without a named class it is deleted.
void TVerificateurRessources::LienDeClasse(uint32_t n, const TypeRessourceXi& r) {
  if (r.genre != G::TD && r.genre != G::Option) return;
  const uint32_t classe = ClasseDeLaRessource(n);
  const bool classeNommee = classe && classe != n && TRessource::Genre(classe) == G::Classe && EstNomme(classe);
  TCardinalDynArray contenants;
  ListeRessourcesContenant(n, G::Classe, contenants);
  bool lie = false;
  for (uint32_t c : contenants) {
    if (classeNommee && c == classe) {
      lie = true;
      continue;
    }
    Signaler(22);
    if (Etat().Reparation()) {
      uint32_t ab = 0, ba = 0;
      RelationsEntreRessources(c, n, ab, ba);
      if (ab) Supprimer(Table("RELATIONRESSOURCES"), ab, 22);
    }
  }
  if (!classeNommee) {
    Signaler(22);
    if (Etat().Reparation()) SupprimerRessource(n, 22);
    return;
  }
  if (lie) return;
  Signaler(22);
  if (Etat().Reparation()) CreerLien(classe, n);
}

void TVerificateurRessources::Verifier() {
  if (!table_ || !XiRessource) return;
  std::vector<uint32_t> numeros = Numeros<TypeRessourceXi>(XiRessource, IR_Creation);
  // The first resource of each kind with neither name nor code, in creation order.
  std::vector<uint32_t> premiers(NombreGenresRessource, 0);
  for (uint32_t n : numeros) {
    TypeRessourceXi r{};
    if (!TRessource::Lire(n, r)) continue;
    const size_t genre = size_t(r.genre);
    if (genre < premiers.size() && !premiers[genre] && r.nom.Texte().empty() && r.code.Texte().empty())
      premiers[genre] = n;
  }
  for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
    const uint32_t n = *it;
    TypeRessourceXi r{};
    if (!TRessource::Lire(n, r)) continue;
    const G genre = r.genre;
    if (uint32_t(genre) >= NombreGenresRessource) {
      Signaler(32);
      if (Etat().Reparation()) SupprimerRessource(n, 32);
      continue;
    }
    // The first one of its kind without name nor code is the kind's default article.
    if (!Nom(n, r, premiers[size_t(genre)] == n)) continue;
    if (genre != G::TD && genre != G::Option && r.identPartition != 0) {
      Signaler(25);
      r.identPartition = 0;
      Ecrire(n, r);
    }
    Classe(n, r);
    Prenom(n, r);
    if (genre == G::Salle && r.salle.protection != uint32_t(TypeProtectionAcces::AccesLibre) &&
        r.proprietaire.EnChaine().empty()) {
      Signaler(15);
      r.salle.protection = uint32_t(TypeProtectionAcces::AccesLibre);
      Ecrire(n, r);
    }
    if (!r.nom.Texte().empty() && !ExisteRelationReflexive(n)) {
      Signaler(22);
      if (Etat().Reparation()) CreerLien(n, n);
    }
    if (!r.nom.Texte().empty()) LienDeClasse(n, r);
  }
}

void VerifierRessources() { TVerificateurRessources().Verifier(); }

// A link between parts of different reference resources, other than a
// class with its own part, is deleted (with students managed, only when
// they share students).
void VerifierLiensRessources() {
  TNetXi* liens = Table("LIENSPARTIE");
  if (!liens || !XiLiensPartie) return;
  const bool parEleves = PortRessources().GestionParEleves && PortRessources().GestionParEleves();
  for (uint32_t n : Numeros<TypeLiensPartieXi>(XiLiensPartie, 0)) {
    TypeLiensPartieXi l{};
    if (!XiLireDans(XiLiensPartie, n, &l)) continue;
    const uint32_t a = l.ressource1, b = l.ressource2;
    const uint32_t ra = RessourcePrincipale(a), rb = RessourcePrincipale(b);
    if (ra == rb || a == rb || b == ra) continue;
    if (parEleves && !AutresElevesCommuns(a, b, 0)) continue;
    Etat().SignalerAnomalie(33, CA_Autre, false);
    if (Etat().Reparation()) Supprimer(liens, n, 33);
  }
}

void VerifierSuperpositions() {
  TVerificateurCours verificateur(false);
  for (uint32_t n : Numeros<TypeCoursXi>(XiCours, 0)) verificateur.Superpositions(n);
}

// One course alone, by number (the course sheets).
bool VerifierUnCours(uint32_t numero, bool reparation) {
  if (!TCours::Existe(numero)) return true;
  TEtatVerification& etat = Etat();
  etat.Debuter(reparation ? AvecReparation : AvecArret, false);
  TVerificateurCours verificateur(true);
  verificateur.Verifier(numero);
  // A father is placed through its children.
  TCardinalDynArray fils;
  TCours::ListeFils(numero, fils);
  if (fils.empty()) fils.push_back(numero);
  for (uint32_t f : fils) verificateur.Superpositions(f);
  etat.Terminer();
  // The sheet that asked reads the course from the table's current record.
  if (XiCours && TCours::Existe(numero)) XiLire(XiCours, numero);
  const bool trouve = etat.Ensemble() != 0;
  if (trouve && reparation)
    if (TNetBase* base = Base()) base->SessionDeTravail()->MarquerModifie();
  return !trouve;
}

}  // namespace

void InstallerVerificationDonnees() {
  TPortsVerification ports;
  ports.EffacerMarquesCours = EffacerMarquesCours;
  ports.VerifierFamilles = VerifierFamilles;
  ports.RamenerDisponibilitesAuxSemaines = RamenerDisponibilitesAuxSemaines;
  ports.VerifierDisponibilitesCours = [] { VerifierDisponibilites("DISPONIBILITECOURS"); };
  ports.VerifierDisponibilitesRessources = [] { VerifierDisponibilites("DISPONIBILITERESSOURCE"); };
  ports.VerifierCours = VerifierCours;
  ports.VerifierRelationsRessources = VerifierRelationsRessources;
  ports.VerifierRessources = VerifierRessources;
  ports.VerifierLiensRessources = VerifierLiensRessources;
  ports.VerifierSuperpositions = VerifierSuperpositions;
  ports.VerifierUnCours = VerifierUnCours;
  InstallerPortsVerification(std::move(ports));
}

}  // namespace vt
