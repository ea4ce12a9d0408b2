// The course service: placement, states and locks of courses.

#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/placement/Placement.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursInterne.h"

namespace vt {

using namespace servicecours;


void TServiceCours::EcrireCours(uint32_t cours, const TypeCoursXi& c) { ModifierArticle(Cours(), cours, &c); }

uint32_t TServiceCours::CompacterUnCours(uint32_t cours) {
  if (!TCours::Existe(cours)) return cours;
  return TCours::EstFils(cours) ? CompacterEtSuivre(cours) : CompacterCours(cours);
}

uint32_t TServiceCours::NombrePlacesSemaine() const { return Cours()->NombrePlaces(); }

IPtr<IResultat> TServiceCours::ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                                       uint32_t APlace, TypeEtatCours AEtat, const TD& ADomaine,
                                                       bool AForcerSurBleu, bool AForcerSurRouge,
                                                       bool APlacementSurJourFerie,
                                                       TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                       const TD& ADomaineTraitement) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_Placement, this);
  ANumeroCoursDest = ANumeroCours;
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  const bool bleu = AForcerSurBleu || AForcerSurRouge;
  TypeCoursXi c;
  LireCours(ANumeroCours, &c);
  TypeEtatCours etat = AEtat;
  // A locked course moved stays locked.
  if (c.etat == uint8_t(TypeEtatCours::Impose) && EstPlace(uint8_t(etat))) etat = TypeEtatCours::Impose;
  if (EstPlace(uint8_t(etat)) && !AForcerSurRouge && Ports().SemainesPlaceRefusees) {
    const uint64_t refusees = Ports().SemainesPlaceRefusees(ANumeroCours, APlace, bleu, APlacementSurJourFerie,
                                                            AEtatsouLeVerrouillageEstActif);
    if (refusees & ADomaine.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines)
      Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
  }
  if (EstPlace(uint8_t(etat)) && APlace >= Cours()->NombrePlaces()) Refuser<TResultatBaseContexteIncorrect>();
  TypeResultatPlacement r;
  {
    TPlacementParLeService placement(this, true);
    r = PlacerEtEcrire(ANumeroCours, etat, APlace, ADomaine, BitsEtats(AEtatsouLeVerrouillageEstActif),
                       ADomaineTraitement, AForcerSurRouge);
  }
  if (r.coursResultat) ANumeroCoursDest = r.coursResultat;
  if (TCours::Existe(ANumeroCoursDest)) MarquerCoursModifie(Cours(), ANumeroCoursDest);
  return nullptr;
}

IPtr<IResultat> TServiceCours::DepositionnerUnCours(uint32_t cours, TypeEnsembleEtatCours etats, uint64_t traitees) {
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  TypeCoursXi c;
  LireCours(cours, &c);
  TCardinalDynArray liste;
  if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    const uint8_t nonCompactable = uint8_t(1u << uint8_t(TypeCompactabilite::NonCompactable));
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      if (Parente(s) != TypeParenteCours::CoursFils) Refuser<TResultatBaseContexteIncorrect>();
      if ((s.compactabilite & nonCompactable) == 0) liste.push_back(f);
    }
  } else {
    liste.push_back(cours);
  }
  IPtr<IResultat> reponse;
  const TypeDomaineHebdomadaire t = TypeDomaineHebdomadaire::DepuisEntier64(traitees);
  for (uint32_t n : liste) {
    TypeCoursXi x;
    if (!TCours::Lire(n, x)) continue;
    const TypeEtatCours etat = TypeEtatCours(x.etat);
    if (etat == TypeEtatCours::APoser || etat == TypeEtatCours::NonPlacable) continue;
    if (etat == TypeEtatCours::Impose && etats.Contient(TypeEtatCours::Impose)) continue;
    if ((Cours64(x) & traitees) == 0 && etat != TypeEtatCours::EnEchec) {
      reponse = AdopterResultat(Nouveau<TResultatBaseModificationHorsDomaine>());
      continue;
    }
    MarquerCoursModifie(Cours(), n);
    TPlacementParLeService placement(this, false);
    PlacerEtEcrire(n, TypeEtatCours::APoser, Cours()->NombrePlaces(), t, BitsEtats(etats), t, false);
  }
  transaction.Resultat = reponse;
  return reponse;
}

IPtr<IResultat> TServiceCours::DepositionnerTableau(const TC& ATableauCours, TypeEnsembleEtatCours AEtats,
                                                    const TD& ADomaineTraitement, TC& ATableauCoursDest,
                                                    OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_Depositionnement, this);
  ATableauCoursDest.clear();
  IPtr<IResultat> reponse;
  {
    TCalcul calcul;
    reponse = ParcourirTableau(ATableauCours, AOption, [&](uint32_t cours) {
      return DepositionnerUnCours(cours, AEtats, ADomaineTraitement.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines);
    });
  }
  ATableauCoursDest = CompacterFamilles(ATableauCours);
  return reponse;
}

TCardinalDynArray TServiceCours::CompacterFamilles(const TC& liste) {
  std::set<uint32_t> familles, compactes;
  for (uint32_t cours : liste) {
    if (!TCours::Existe(cours)) continue;
    familles.insert(TCours::EstFils(cours) ? TCours::NumeroPere(cours) : cours);
  }
  for (uint32_t f : familles) {
    try {
      TTransactionService transaction(this);
      compactes.insert(CompacterCours(f));
    } catch (EResultat&) {
      // A family that cannot be compacted stays as it is.
      compactes.insert(f);
    }
  }
  return TCardinalDynArray(compactes.begin(), compactes.end());
}

IPtr<IResultat> TServiceCours::ChangerEtats(const TC& liste, uint8_t genre, std::initializer_list<TypeEtatCours> requis,
                                            TypeEtatCours nouveau, TC* dest, OOT option) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(genre, this);
  if (dest) dest->clear();
  return ParcourirTableau(liste, option, [&](uint32_t cours) -> IPtr<IResultat> {
    // The element itself on failure.
    if (dest) dest->push_back(cours);
    TTransactionService transaction(this);
    VerifierDroit(DroitModifierCours());
    TypeCoursXi c;
    LireCours(cours, &c);
    TCardinalDynArray cibles;
    if (Parente(c) == TypeParenteCours::CoursPere) TCours::ListeFils(cours, cibles);
    else cibles.push_back(cours);
    for (uint32_t n : cibles) {
      TypeCoursXi x;
      LireCours(n, &x);
      if (Parente(x) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
      if (std::find(requis.begin(), requis.end(), TypeEtatCours(x.etat)) == requis.end())
        Refuser<TResultatBaseModificationElementImpossible>();
      x.etat = uint8_t(nouveau);
      ModifierArticle(Cours(), n, &x);
      MarquerCoursModifie(Cours(), n);
    }
    if (dest) dest->back() = CompacterUnCours(cours);
    return nullptr;
  });
}

IPtr<IResultat> TServiceCours::RendreNonPlacableTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) {
  return ChangerEtats(ATableauCours, OU_RenduNonPlacable, {TypeEtatCours::EnEchec, TypeEtatCours::APoser},
                      TypeEtatCours::NonPlacable, &ATableauCoursDest, AOption);
}

IPtr<IResultat> TServiceCours::RendrePlacableTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) {
  return ChangerEtats(ATableauCours, OU_RenduPlacable, {TypeEtatCours::NonPlacable}, TypeEtatCours::APoser,
                      &ATableauCoursDest, AOption);
}

IPtr<IResultat> TServiceCours::VerrouillerTableau(const TC& ATableauCours, OOT AOption) {
  IPtr<IResultat> reponse;
  {
    TCalcul calcul;
    reponse = ChangerEtats(ATableauCours, OU_Verrouillage, {TypeEtatCours::Pose}, TypeEtatCours::Impose, nullptr,
                           AOption);
  }
  CompacterFamilles(ATableauCours);
  return reponse;
}

IPtr<IResultat> TServiceCours::DeverrouillerTableau(const TC& ATableauCours, OOT AOption) {
  IPtr<IResultat> reponse;
  {
    TCalcul calcul;
    reponse = ChangerEtats(ATableauCours, OU_Deverrouillage, {TypeEtatCours::Impose}, TypeEtatCours::Pose, nullptr,
                           AOption);
  }
  CompacterFamilles(ATableauCours);
  return reponse;
}

}  // namespace vt
