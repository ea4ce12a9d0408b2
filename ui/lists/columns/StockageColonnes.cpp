#include "ui/lists/columns/StockageColonnes.h"

#include <cstring>
#include <optional>
#include <vector>

#include "database/xi/Xi.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {

namespace {

#pragma pack(push, 1)
// The layouts written before this one (same first 34 bytes). The two
// oldest differ only by their titles' capacities and keep the widths of
// classes 3 to 6 in one value, class 2 to 0 after it.
template <unsigned Court, unsigned Long>
struct TypeDefinitionAncienne {
  uint8_t Impression, Sorte;
  TypeChaineCourte30 Identifiant;
  uint8_t Indicateurs;
  TypeChaineCourte<Court> LibelleCourt;
  TypeChaineCourte<Long> LibelleLong;
  uint32_t Rang, Famille;
  int32_t Classes3A6, Classe2, Classe1, Classe0, Impressions;
};
using TypeDefinitionStockee92 = TypeDefinitionAncienne<5, 23>;
using TypeDefinitionStockee96 = TypeDefinitionAncienne<8, 24>;
static_assert(sizeof(TypeDefinitionStockee92) == 92);
static_assert(sizeof(TypeDefinitionStockee96) == 96);
struct TypeDefinitionStockee108 {
  uint8_t Impression, Sorte;
  TypeChaineCourte30 Identifiant;
  uint8_t Indicateurs;
  TypeChaineCourte<8> LibelleCourt;
  TypeChaineCourte<24> LibelleLong;
  uint32_t Rang, Famille;
  int32_t Largeurs[8];
};
static_assert(sizeof(TypeDefinitionStockee108) == 108);
#pragma pack(pop)

// The snapshot store (no index).
TypeDefinitionColonne*& Sauvegarde() {
  static TypeDefinitionColonne* sauvegarde = nullptr;
  return sauvegarde;
}

template <class T>
TypeDefinitionColonne Commun(const T& a) {
  TypeDefinitionColonne d = DefinitionVide(a.Sorte, a.Identifiant.Texte());
  d.Impression = a.Impression;
  d.Indicateurs = a.Indicateurs;
  ModifierLibelleCourtColonne(d, a.LibelleCourt.Texte());
  ModifierLibelleLongColonne(d, a.LibelleLong.Texte());
  d.Rang = a.Rang;
  d.Famille = a.Famille;
  return d;
}
template <class T>
void LargeursAnciennes(const T& a, TypeDefinitionColonne& d) {
  d.Largeurs = {a.Classe0, a.Classe1, a.Classe2, a.Classes3A6, a.Classes3A6, a.Classes3A6, a.Classes3A6,
                a.Impressions};
}

template <class T>
TypeDefinitionColonne Ancienne(const uint8_t* octets) {
  T a;
  std::memcpy(&a, octets, sizeof a);
  TypeDefinitionColonne d = Commun(a);
  LargeursAnciennes(a, d);
  return d;
}

// One stored record of the block's size, as a definition of this layout.
// Texts are taken again through their setters, so that a length byte above a
// field's capacity never reaches the table's comparisons.
TypeDefinitionColonne Convertir(const uint8_t* octets, uint32_t taille) {
  TypeDefinitionColonne d;
  switch (taille) {
    case 92: return Ancienne<TypeDefinitionStockee92>(octets);
    case 96: return Ancienne<TypeDefinitionStockee96>(octets);
    case 108: {
      TypeDefinitionStockee108 a;
      std::memcpy(&a, octets, sizeof a);
      d = Commun(a);
      std::memcpy(d.Largeurs.data(), a.Largeurs, sizeof a.Largeurs);
      break;
    }
    default: {
      TypeDefinitionColonne a;
      std::memcpy(&a, octets, sizeof a);
      d = Commun(a);
      d.Largeurs = a.Largeurs;
      break;
    }
  }
  return d;
}

bool TailleAcceptee(uint32_t taille) { return taille == 92 || taille == 96 || taille == 108 || taille == 124; }

uint32_t Port(const std::function<uint32_t(uint32_t)>& f, uint32_t valeur) { return f ? f(valeur) : 0; }

// Merges one stored definition into the table.
void Fusionner(TypeDefinitionColonne lue, const TypeVersion& version) {
  if (EstAnterieureA(version, {6, 0, 99})) lue.Largeurs[7] = LargeurImpressionParDefaut(lue);
  // The teaching-service views keep the settings they were built with.
  if (lue.Sorte >= 16 && lue.Sorte <= 23) return;
  const uint32_t famille = lue.Famille != 0 ? Port(PortsCatalogueColonnes().FamilleDeLIdent, lue.Famille) : 0;
  const std::string identifiant = lue.Identifiant.Texte();
  if (auto d = RechercherDefinitionColonne(lue.Sorte, identifiant)) {
    d->Indicateurs = uint8_t((d->Indicateurs & ~ColonneAffichee) | (lue.Indicateurs & ColonneAffichee));
    // A mandatory column is always shown, whatever was stored.
    if ((d->Indicateurs & (ColonneDisponible | ColonneAffichee | ColonneOptionnelle)) == ColonneDisponible)
      d->Indicateurs |= ColonneAffichee;
    if (lue.Rang != 0) d->Rang = lue.Rang;
    d->Largeurs = lue.Largeurs;
    if (famille != 0) d->Famille = famille;
    ModifierDefinitionColonne(*d);
  } else if (EstColonneDeLaSorte(lue.Sorte, identifiant)) {
    lue.Famille = famille;
    AjouterDefinitionColonne(lue);
  }
}

}  // namespace

bool EcrireTableColonnes(TStream& flux) {
  const uint32_t nombre = NombreDefinitionsColonnes(), taille = TailleDefinitionStockee;
  if (flux.Write(&nombre, 4) != 4 || flux.Write(&taille, 4) != 4) return false;
  TypeDefinitionColonne* t = TableColonnes();
  if (!t) return true;
  uint32_t precedent = 0;
  int32_t sorte = -1;
  for (bool encore = XiPremier(t, IndexColonnesRang); encore && XiStatut > 0;
       encore = XiSuivant(t, IndexColonnesRang)) {
    TypeDefinitionColonne d = *t;
    if (d.Sorte != sorte) sorte = d.Sorte, precedent = 0;
    d.Famille = d.Famille != 0 ? Port(PortsCatalogueColonnes().IdentFamille, d.Famille) : 0;
    // Two shown columns at one position would swap at each reading: the
    // later one is written after the earlier.
    if ((d.Indicateurs & ColonneAffichee) && d.Rang != 0 && precedent >= d.Rang) d.Rang = precedent + 1;
    precedent = d.Rang;
    if (flux.Write(&d, sizeof d) != int64_t(sizeof d)) return false;
  }
  return true;
}

bool LireTableColonnes(TStream& flux, const TypeVersion& version) {
  uint32_t nombre = 0, taille = 0;
  if (flux.Read(&nombre, 4) != 4 || flux.Read(&taille, 4) != 4 || !TailleAcceptee(taille)) return false;
  const int64_t debut = flux.Position();
  const uint64_t etendue = uint64_t(nombre) * taille;
  if (etendue > uint64_t(flux.Restant())) {
    // The count cannot be true: nothing of the block can be trusted, and the
    // blocks after it cannot be found.
    flux.Seek(0, TOrigineFlux::Fin);
    return false;
  }
  bool lu = true;
  uint8_t octets[TailleDefinitionStockee];
  for (uint32_t i = 0; i < nombre; ++i) {
    if (flux.Read(octets, taille) != int64_t(taille)) {
      lu = false;
      break;
    }
    Fusionner(Convertir(octets, taille), version);
  }
  if (!lu) {
    const int64_t fin = debut + int64_t(etendue);
    lu = fin <= flux.Size() && flux.Seek(fin, TOrigineFlux::Debut) == fin;
  }
  RenumeroterToutesColonnes();
  return lu;
}

void SauvegarderTableColonnes() {
  if (Sauvegarde()) XiDetruire(Sauvegarde());
  XiCreer(Sauvegarde(), 0, sizeof(TypeDefinitionColonne), 0);
  for (const TypeDefinitionColonne& d : DefinitionsColonnes()) XiAjouterDepuis(Sauvegarde(), &d);
}

void RestaurerTableColonnes(bool restaurer) {
  TypeDefinitionColonne*& s = Sauvegarde();
  if (!s) return;
  if (restaurer) {
    CreerTableColonnes();
    for (bool encore = XiPremier(s, 0); encore && XiStatut > 0; encore = XiSuivant(s, 0))
      XiAjouterDepuis(TableColonnes(), s);
  }
  XiDetruire(s);
}

bool SauvegardeColonnesExiste() { return Sauvegarde() != nullptr; }

void ReporterRangsColonnes(uint8_t sorte,
                           const std::function<int32_t(const std::string& identifiant)>& rangDeLaColonne) {
  // Changing a position moves the definition along the walked index: the
  // definitions are listed first.
  std::vector<TypeDefinitionColonne> definitions;
  for (const TypeDefinitionColonne& d : DefinitionsDeLaSorte(sorte))
    if (d.Rang >= 1) definitions.push_back(d);
  for (TypeDefinitionColonne& d : definitions) {
    const int32_t rang = rangDeLaColonne(d.Identifiant.Texte());
    if (rang < 0) continue;
    d.Rang = uint32_t(rang);
    ModifierDefinitionColonne(d);
  }
}

}  // namespace vt
