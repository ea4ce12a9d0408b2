/*
 * Wraps the calls on IServiceFamille and holds the current family position for seven kinds of
 * element. Simple edits answer a bool through the shared call helpers, while ModifierGenresFamille
 * handles the service itself so that it can report which kinds were refused. Calls that need lists
 * in the service's own types build owned temporaries first and keep them until the call returns.
 * InstallerFamillesCourantes sets the positions and subscribes to the emptying of the client base
 * to set them again.
 */
#include "services/traitements/TraitementsVT_Famille.h"

#include "base/product/SupNetBase.h"
#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view DonneeFamille = "FAMILLE";

// Returns a raw pointer that the caller must take over at once, as AffecterSousFamillesElements
// does with TPossede.
TArrayOfNumero* CopieNumeros(const TCardinalDynArray& numeros) {
  TArrayOfNumero* copie = TArrayOfNumero::Create(false, false);
  for (uint32_t n : numeros) copie->Ajouter(n);
  return copie;
}
}  // namespace

// Positions count from 1, and the seven values must match NombreGenresFamilles: a missing one
// would be filled with 0, which is no position.
std::array<uint32_t, NombreGenresFamilles> FamillesCourantes = {1, 1, 1, 1, 1, 1, 1};

bool CreerFamille(TypeGenresFamilles genres, const std::string& nom) {
  return CreerParMethode<&IServiceFamille::Creer>(DonneeFamille, genres, TexteCourt(nom, 30));
}

bool AjouterSousFamilleAElement(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre) {
  // The element number and its kind travel together in one object, owned here until the call has
  // ended.
  TPossede<TNumeroEtGenreFamille> temporaire(Nouveau<TNumeroEtGenreFamille>(element, genre));
  return CreerParService<IServiceFamille>(
      [&](IServiceFamille& s, uint32_t& n) { return s.AjouterSousFamilleAElement(sousFamille, temporaire.get(), n); },
      [](uint32_t n) { return RelireArticle("RELATIONFAMILLE", n); });
}

// Builds one object holding the kind and the element numbers, copies the two sub-family lists, and
// sends the three in a single call that goes on after an error.
bool AffecterSousFamillesElements(const TCardinalDynArray& elements, TypeGenreFamilles genre,
                                  const TCardinalDynArray& vertes, const TCardinalDynArray& grises) {
  TPossede<TTableauNumerosEtGenreFamille> tableau(Nouveau<TTableauNumerosEtGenreFamille>());
  // One kind applies to the whole list, so elements of different kinds need separate calls.
  tableau->Genre = genre;
  for (uint32_t n : elements) tableau->Numeros->Ajouter(n);
  // The service takes TArrayOfNumero pointers while callers hold TCardinalDynArray, hence the
  // copies; the caller's lists stay untouched.
  TPossede<TArrayOfNumero> copieVertes(CopieNumeros(vertes)), copieGrises(CopieNumeros(grises));
  return AppelerService<IServiceFamille>([&](IServiceFamille& s) {
    return s.AffecterSousFamillesElements(tableau.get(), copieVertes.get(), copieGrises.get(), OOT_ContinuerSiErreur);
  });
}

VT_ENVELOPPES_TEXTE(Famille, Nom, 30, Courante, ArticleCourantDe(DonneeFamille))

bool SupprimerTableauFamilles(TArrayOfNumero* familles) {
  if (TableauVide(familles)) return true;
  // The same array is the request and the place for the failed numbers. A caller that needs the
  // full list after a failure must copy it first.
  return AppelerServiceAvecEchecs<IServiceFamille>(
      [&](IServiceFamille& s) { return s.SupprimerTableau(familles, OOT_ContinuerSiErreur); }, familles);
}

VT_ENVELOPPE_NUMEROS(SupprimerTableauRelationsFamille, &IServiceFamille::SupprimerTableauRelationsFamille)

void InitialiserFamillesCourantes() { FamillesCourantes.fill(1); }

void InstallerFamillesCourantes() {
  InitialiserFamillesCourantes();
  AbonnerEtapeBase(TypeEtapeBase::ApresViderClient, [](TSupNetBase&) { InitialiserFamillesCourantes(); });
}

// A result carried by an EResultat is read like a returned one; an EResultat without a result, or
// another exception, sets only Exception.
TResultatGenresFamille ModifierGenresFamille(uint32_t famille, TypeGenresFamilles ajoutes, TypeGenresFamilles enleves) {
  TResultatGenresFamille r;
  IPtr<IResultat> resultat;
  try {
    IPtr<IServiceFamille> service = ServiceParDefaut<IServiceFamille>();
    resultat = service->ModifierGenres(famille, ajoutes, enleves, OOT_ContinuerSiErreurRetourSucces);
  } catch (EResultat& e) {
    resultat = e.GetResultat();
    if (!resultat) r.Exception = true;
  } catch (...) {
    r.Exception = true;
  }
  if (r.Exception) return r;
  IPtr<IResultatOperationTableau> tableau;
  if (resultat) tableau = resultat.Query<IResultatOperationTableau>();
  if (tableau) {
    // Asked for even without a failure: success is an empty list of failures.
    TArrayOfNumero* echecs = tableau->NumerosEchecs();
    // The failed numbers are read as kinds, and those above GF_Modules are left out of Refuses.
    for (int32_t i = 0; echecs && i < echecs->GetNombreElements(); ++i)
      if (echecs->Element(i) <= GF_Modules) r.Refuses.push_back(TypeGenreFamilles(echecs->Element(i)));
    // The raw count is tested too: a list with one number above GF_Modules leaves Refuses empty
    // but is still a failure, and then the message explains it.
    r.Succes = r.Refuses.empty() && (!echecs || echecs->GetNombreElements() == 0);
    if (!r.Succes && r.Refuses.empty()) r.Message = resultat->Message();
  } else if (resultat && resultat->EstErreur()) {
    r.Message = resultat->Message();
  } else {
    // Reached when there is no table result and no reported error; a null result returned without
    // an exception also counts as success.
    r.Succes = true;
  }
  return r;
}

}  // namespace vt
