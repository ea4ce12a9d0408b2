#include "services/traitements/TraitementsVT_Famille.h"

#include "base/product/SupNetBase.h"
#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view DonneeFamille = "FAMILLE";

TArrayOfNumero* CopieNumeros(const TCardinalDynArray& numeros) {
  TArrayOfNumero* copie = TArrayOfNumero::Create(false, false);
  for (uint32_t n : numeros) copie->Ajouter(n);
  return copie;
}
}  // namespace

std::array<uint32_t, NombreGenresFamilles> FamillesCourantes = {1, 1, 1, 1, 1, 1, 1};

bool CreerFamille(TypeGenresFamilles genres, const std::string& nom) {
  return CreerParMethode<&IServiceFamille::Creer>(DonneeFamille, genres, TexteCourt(nom, 30));
}

bool AjouterSousFamilleAElement(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre) {
  TPossede<TNumeroEtGenreFamille> temporaire(Nouveau<TNumeroEtGenreFamille>(element, genre));
  return CreerParService<IServiceFamille>(
      [&](IServiceFamille& s, uint32_t& n) { return s.AjouterSousFamilleAElement(sousFamille, temporaire.get(), n); },
      [](uint32_t n) { return RelireArticle("RELATIONFAMILLE", n); });
}

bool AffecterSousFamillesElements(const TCardinalDynArray& elements, TypeGenreFamilles genre,
                                  const TCardinalDynArray& vertes, const TCardinalDynArray& grises) {
  TPossede<TTableauNumerosEtGenreFamille> tableau(Nouveau<TTableauNumerosEtGenreFamille>());
  tableau->Genre = genre;
  for (uint32_t n : elements) tableau->Numeros->Ajouter(n);
  TPossede<TArrayOfNumero> copieVertes(CopieNumeros(vertes)), copieGrises(CopieNumeros(grises));
  return AppelerService<IServiceFamille>([&](IServiceFamille& s) {
    return s.AffecterSousFamillesElements(tableau.get(), copieVertes.get(), copieGrises.get(), OOT_ContinuerSiErreur);
  });
}

VT_ENVELOPPES_TEXTE(Famille, Nom, 30, Courante, ArticleCourantDe(DonneeFamille))

bool SupprimerTableauFamilles(TArrayOfNumero* familles) {
  if (TableauVide(familles)) return true;
  return AppelerServiceAvecEchecs<IServiceFamille>(
      [&](IServiceFamille& s) { return s.SupprimerTableau(familles, OOT_ContinuerSiErreur); }, familles);
}

VT_ENVELOPPE_NUMEROS(SupprimerTableauRelationsFamille, &IServiceFamille::SupprimerTableauRelationsFamille)

void InitialiserFamillesCourantes() { FamillesCourantes.fill(1); }

void InstallerFamillesCourantes() {
  InitialiserFamillesCourantes();
  AbonnerEtapeBase(TypeEtapeBase::ApresViderClient, [](TSupNetBase&) { InitialiserFamillesCourantes(); });
}

}  // namespace vt
