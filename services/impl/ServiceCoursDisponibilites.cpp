// The course service: protections and availabilities of courses.

#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionCours.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursInterne.h"

namespace vt {

using namespace servicecours;

// ---- Protections ------------------------------------------------------------------------

void TServiceCours::VerifierCoursModifiable(uint32_t cours) {
  // The protection methods call this once their transaction is open and before they create or
  // delete an article. ModifierUneDisponibilite makes its own checks instead, because it has to
  // report a protected course through its result.
  VerifierDroit(DroitModifierCours());
  TypeCoursXi c;
  LireCours(cours, &c);
  // The owner, the administrators and those the course is granted to.
  VerifierDroit(!CoursProtege(cours));
}

void TServiceCours::SupprimerProtectionsDuCours(uint32_t cours) {
  TNetXi* table = TableNommee("PROTECTIONCOURS");
  // The list of numbers is obtained once, before the first deletion. Rights are not checked here:
  // SupprimerProtections does that before calling.
  for (uint32_t n : ProtectionsDuCours(cours)) SupprimerArticle(table, n);
}

IPtr<IResultat> TServiceCours::CreerProtection(const uint32_t& ANumeroCours, const TypeGenreAdministre& AGenreAdministre,
                                               const std::string& ANomAdministre) {
  // Declared before the transaction, so it is destroyed after it on every way out, whether by
  // return or by exception. The other methods that open a transaction here keep the same order.
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifDroitsAcces, this);
  TTransactionService transaction(this);
  VerifierCoursModifiable(ANumeroCours);
  TypeCoursXi c;
  LireCours(ANumeroCours, &c);
  // A family's grants are held by its father.
  if (Parente(c) == TypeParenteCours::CoursFils) Refuser<TResultatBaseContexteIncorrect>();
  TypeProtectionCoursXi p;
  // The record is initialised first and the course and grantee are written over it, so the fields
  // not set here keep their initial values.
  InitialiserProtectionCours(p);
  p.Cours = ANumeroCours;
  TypeAdministre administre;
  // A null result counts as success. An error result is not passed on as it is: the caller gets
  // the same context error as for a son course.
  if (IPtr<IResultat> erreur = TypeAdministre::Creer(uint8_t(AGenreAdministre), ANomAdministre, administre);
      erreur && erreur->EstErreur())
    Refuser<TResultatBaseContexteIncorrect>();
  p.Administre = administre;
  uint32_t numero = 0;
  // The number given to the new article stays local, as the method has no output argument for it.
  CreerArticle(TableNommee("PROTECTIONCOURS"), &p, numero);
  return nullptr;
}

IPtr<IResultat> TServiceCours::SupprimerProtectionNumero(const uint32_t& ANumeroProtectionCours) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifDroitsAcces, this);
  TTransactionService transaction(this);
  TNetXi* table = TableNommee("PROTECTIONCOURS");
  TypeProtectionCoursXi p;
  // The caller gives only the protection's number, so the record must be read to learn which
  // course it belongs to before the right to change that course can be checked. The deletion comes
  // last.
  LireArticleVerifie(table, ANumeroProtectionCours, 0, &p);
  const uint32_t cours = p.Cours;
  VerifierCoursModifiable(cours);
  SupprimerArticle(table, ANumeroProtectionCours);
  return nullptr;
}

IPtr<IResultat> TServiceCours::SupprimerProtections(const uint32_t& ANumeroCours) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifDroitsAcces, this);
  TTransactionService transaction(this);
  VerifierCoursModifiable(ANumeroCours);
  SupprimerProtectionsDuCours(ANumeroCours);
  return nullptr;
}

// ---- Availabilities -----------------------------------------------------------------------

void TServiceCours::ModifierUneDisponibilite(bool ajouter, uint32_t cours, TypeGenreDisponibilite genre,
                                             uint64_t semaines, uint32_t jour1, uint32_t jour2, uint32_t place1,
                                             uint32_t place2, TypeResultatModificationDisponibilite& resultat) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifIndispo, this);
  // Set before anything can throw, so that an exception leaves the error value in place unless the
  // protected case below has replaced it. The OK value is written only on the last line.
  resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  if (CoursProtege(cours)) {
    // Written before the refusal, because ModifierDisponibilitesDuTableau reads this value in its
    // catch block to count protected courses.
    resultat = TypeResultatModificationDisponibilite::RMI_Protege;
    Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
  }
  TypeCoursXi c;
  LireCours(cours, &c);
  // A son's availabilities are changed under its father's number, so a request on one son acts on
  // what the father holds. The protection test above uses the course that was asked for.
  const uint32_t proprietaire = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(cours) : cours;
  // The hook, when one is set, takes precedence over GrilleCoursCourante.
  const auto& crochet = CrochetsCours().GrilleCourante;
  TypeGrilleCours grille = crochet ? crochet(BaseServices()) : GrilleCoursCourante();
  // The course table's own fallback when the base has no usable grid.
  if (!grille.Valide()) grille = TypeGrilleCours{};
  // Places are numbered through the whole week, p to a day, counting open days only. The checks
  // below keep the highest number, jour2 * p + place2, under jours * p; they also refuse reversed
  // ranges and a grid without places.
  const uint32_t p = grille.placesParJour, jours = uint32_t(grille.joursOuvres.size());
  // Days and places outside the grid would land on another day's places.
  if (p == 0 || jour1 > jour2 || place1 > place2 || jour2 >= jours || place2 >= p)
    Refuser<TResultatBaseContexteIncorrect>();
  // The internal routines take the end of the range before its start, hence fin ahead of debut.
  auto appliquer = [&](uint32_t debut, uint32_t fin) {
    IPtr<IResultat> r;
    if (ajouter)
      AjouterDisponibiliteInterne(proprietaire, GenreProprietaireCours, r, uint8_t(genre), semaines, fin, debut);
    else
      EnleverDisponibiliteInterne(proprietaire, GenreProprietaireCours, r, uint8_t(genre), semaines, fin, debut);
  };
  // One continuous range is enough for a single day or for whole days. With 10 places a day, days
  // 1 to 3 and places 0 to 9 give 10 to 39.
  if (jour1 == jour2 || (place1 == 0 && place2 == p - 1)) {
    appliquer(jour1 * p + place1, jour2 * p + place2);
  } else {
    // A partial range over several days is applied day by day. With 10 places a day, days 1 to 3
    // and places 2 to 4 give 12 to 14, 22 to 24 and 32 to 34; a single range from 12 to 34 would
    // also take in the places between them.
    for (uint32_t d = jour1; d <= jour2; ++d) appliquer(d * p + place1, d * p + place2);
  }
  resultat = TypeResultatModificationDisponibilite::RMI_OK;
}

IPtr<IResultat> TServiceCours::ModifierDisponibilitesDuTableau(bool ajouter, const TC& liste,
                                                               TypeGenreDisponibilite genre, const TD& semaines,
                                                               uint32_t jour1, uint32_t jour2, uint32_t place1,
                                                               uint32_t place2, uint32_t& totalement,
                                                               uint32_t& partiellement, uint32_t& proteges,
                                                               OOT option) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifIndispo, this);
  // The three counters are reset once for the whole array and then added up course by course. A
  // course that ends with the error value enters none of them, so their sum can be lower than the
  // number of courses.
  totalement = partiellement = proteges = 0;
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), liste, option, [&](uint32_t cours) -> IPtr<IResultat> {
    auto r = TypeResultatModificationDisponibilite::RMI_Erreur;
    auto compter = [&] {
      if (r == TypeResultatModificationDisponibilite::RMI_OK) ++totalement;
      else if (r == TypeResultatModificationDisponibilite::RMI_Partielle) ++partiellement;
      else if (r == TypeResultatModificationDisponibilite::RMI_Protege) ++proteges;
    };
    // A refused course leaves ModifierUneDisponibilite by an exception, so it is counted in the
    // catch block, then the exception is thrown again for ExecuterSurTableau to see the failure.
    // Other exception types pass through uncounted.
    try {
      ModifierUneDisponibilite(ajouter, cours, genre, semaines.Semaines(), jour1, jour2, place1, place2, r);
    } catch (EResultat&) {
      compter();
      throw;
    }
    compter();
    return nullptr;
  });
}

// The contract's additions and removals of one range, on one course or on
// an array of them, each through the same routine told which it is.
#define VT_UNE_DISPONIBILITE_COURS(Methode, ajout)                                                          \
  IPtr<IResultat> TServiceCours::Methode(const uint32_t& ANumeroCours, const TypeGenreDisponibilite& AGenreDispo, \
                                         const TD& ADomaine, const uint32_t& APremierJour,                   \
                                         const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut,      \
                                         const uint32_t& APlaceJourFin,                                      \
                                         TypeResultatModificationDisponibilite& AResultat) {                 \
    ModifierUneDisponibilite(ajout, ANumeroCours, AGenreDispo, ADomaine.Semaines(), APremierJour, ADernierJour, \
                             APlaceJourDebut, APlaceJourFin, AResultat);                                     \
    return nullptr;                                                                                          \
  }
// The option's type is a macro parameter because the two methods declare it differently: a
// constant reference for the addition, a value for the removal.
#define VT_DISPONIBILITES_DU_TABLEAU_COURS(Methode, ajout, TypeOption)                                        \
  IPtr<IResultat> TServiceCours::Methode(                                                                    \
      const TC& ATableauCours, const TypeGenreDisponibilite& AGenreDispo, const TD& ADomaine,               \
      const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut,           \
      const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,      \
      uint32_t& ANbProteges, TypeOption AOption) {                                                           \
    return ModifierDisponibilitesDuTableau(ajout, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, \
                                           APlaceJourDebut, APlaceJourFin, ANbTotalementTraites,            \
                                           ANbTraitesPartiellement, ANbProteges, AOption);                  \
  }
// A range given by its first and last place, through the availability
// routine of the course's kind of owner.
#define VT_DISPONIBILITE_COURS(Methode, Interne)                                                              \
  IPtr<IResultat> TServiceCours::Methode(const uint32_t& ANumeroCours, const uint32_t& ADebut, const uint32_t& AFin, \
                                         const TD& ADomaine, const TypeGenreDisponibilite& AGenre) {          \
    VerifierDroit(DroitModifierCours());                                                                     \
    IPtr<IResultat> r;                                                                                       \
    Interne(ANumeroCours, GenreProprietaireCours, r, uint8_t(AGenre), ADomaine.Semaines(), AFin, ADebut);    \
    return r;                                                                                                \
  }
// The flag chooses between adding and removing. The last pair of methods takes an internal routine
// instead: their places are already week-wide numbers, the course number is used as given, and the
// routine's own result is returned.
VT_UNE_DISPONIBILITE_COURS(AjouterUneDisponibilite, true)
VT_UNE_DISPONIBILITE_COURS(EnleverUneDisponibilite, false)
VT_DISPONIBILITES_DU_TABLEAU_COURS(AjouterUneDisponibiliteDuTableau, true, const OOT&)
VT_DISPONIBILITES_DU_TABLEAU_COURS(EnleverUneDisponibiliteDuTableau, false, OOT)
VT_DISPONIBILITE_COURS(AjouterDisponibilite, AjouterDisponibiliteInterne)
VT_DISPONIBILITE_COURS(EnleverDisponibilite, EnleverDisponibiliteInterne)
#undef VT_UNE_DISPONIBILITE_COURS
#undef VT_DISPONIBILITE_COURS
#undef VT_DISPONIBILITES_DU_TABLEAU_COURS

IPtr<IResultat> TServiceCours::SupprimerDisponibilitesDuGenre(const uint32_t& ANumeroCours,
                                                              const TypeGenreDisponibilite& AGenre) {
  // The right is checked before the internal routine runs. That routine receives the result
  // pointer as an argument, and whatever it holds afterwards goes back to the caller, null if it
  // was left untouched.
  VerifierDroit(DroitModifierCours());
  IPtr<IResultat> r;
  SupprimerDisponibilitesDuGenreInterne(ANumeroCours, GenreProprietaireCours, r, uint8_t(AGenre));
  return r;
}

}  // namespace vt
