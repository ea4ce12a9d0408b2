#pragma once
// The columns of a list print: which the print offers, which are printed,
// in which order and at which width. The choices live in the column
// catalogue (ui/lists/columns/CatalogueColonnes.h), shared with the lists on
// screen; the manager ties it to the print panel's transfer control (offered
// columns on the left, printed ones on the right) and, when the screen has
// one, to the column layout editor (a list whose columns are the printed
// columns at their printed widths). Each per-kind print derives it to say
// which columns it offers and which it cannot drop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/core/InfoColonne.h"

namespace vt {

class TQLSkinListe;
class TQLSkinTransfert;

VT_TEXTE(EcrPrLstImprimees, "Imprimées")
// Keys other screens declare too, under names of their own here.
inline const TChaineRessource Colonnes_Disponibles{"SupConstDisponibles1", "Disponibles"};
inline const TChaineRessource Colonnes_Tri1{"SupConstTri1", "1er tri"};
inline const TChaineRessource Colonnes_Tri2{"SupConstTri2", "2e tri"};
VT_TEXTE(SupImpContenuSelectionColonneObligatoire, "Au moins une colonne doit être imprimée.")
VT_TEXTE(SupImpContenuSelectionOperationImpossible, "Opération impossible")

// The printed width of a column for printables that lay out their own columns.
struct TypeInfosTailleColonneImp {
  std::string Identifiant;
  int32_t Largeur = 0;  // device units
};

// Catalogue operations by article number (the elements of the transfer lists).
class TInfosColonneImp {
 public:
  static bool Lire(uint32_t numero, TypeDefinitionColonne& colonne);
  static bool Chercher(uint8_t genre, std::string_view identifiant, uint32_t& numero, TypeDefinitionColonne& colonne);
  // The kind's columns in the catalogue's order for the kind.
  static std::vector<uint32_t> Lister(uint8_t genre);
  // The offered and printed columns of the kind, in that order, their
  // printed widths in units of the run under way (else of the screen).
  static std::vector<TypeInfosTailleColonneImp> TaillesColonnes(uint8_t genre);
};

// The two sort keys of a print kind (1 or 2; column numbers of the kind's
// table): the sort criteria of the kind's lists, shared with the lists on
// screen; a key set is marked changed so that they sort again.
uint8_t CritereTriImpression(uint8_t genre, int cle);
void FixerCritereTriImpression(uint8_t genre, int cle, uint8_t colonne);
// Whether the kind sorts its prints on two keys (students and courses).
bool TriSurDeuxCles(uint8_t genre);

// What the print panel and the column layout editor call.
class IGestionnaireColonnes {
 public:
  virtual ~IGestionnaireColonnes() = default;
  virtual void ActualiserPointeurInfosColonne() = 0;
  virtual void SurColonneDeplacee() = 0;
  virtual void SurTrierColonnes(uint8_t cles) = 0;
  virtual void SurClickBoutonBas(uint32_t inf, uint32_t sup) = 0;
  virtual void SurClickBoutonHaut(uint32_t inf, uint32_t sup) = 0;
  virtual bool SurAutoriserBoutonBas() = 0;
  virtual bool SurAutoriserBoutonHaut() = 0;
  virtual void SurListeChange() = 0;
  virtual bool SurRequetePassage(uint32_t element) = 0;
};

class TGestionnaireColonnes : public IGestionnaireColonnes {
 public:
  // Made through Creer, which runs the kind's hooks once the derived
  // print's overrides are in place.
  template <class T, class... A>
  static std::unique_ptr<T> Creer(A&&... a) {
    auto g = std::make_unique<T>(std::forward<A>(a)...);
    g->Initialiser();
    return g;
  }
  TGestionnaireColonnes(TQLSkinTransfert* transfert, uint8_t genre, TQLSkinListe* editeur);
  // Forgets the transfer control and the editor without freeing them.
  ~TGestionnaireColonnes() override;

  TQLSkinTransfert* Transfert() const noexcept { return transfert_; }
  TQLSkinListe* ListeEditeur() const noexcept { return editeur_; }
  uint8_t Genre() const noexcept { return genre_; }
  int32_t LargeurColonneIcone = 45;

  // The print offers the column (base: bit 0 as stored).
  virtual bool EstDisponible(const TypeDefinitionColonne& colonne) const;
  // The column must stay printed (base: no).
  virtual bool EstObligatoire(const TypeDefinitionColonne& colonne) const;
  // Run for each column of the kind when the manager is made (titles that
  // follow the establishment's settings...); base: nothing.
  virtual void AdapterColonne(uint32_t numero);

  // Both lists built; dessinerTitre draws the titles of the editor's columns.
  using TDessinTitre = TInfoColonneCallbacks::TProcDessin;
  void ConstruireListes(TDessinTitre dessinerTitre = nullptr);
  void MontrerTri();
  // A column left the printed set: a sort key on it falls back.
  void AjusterTriApresRetrait(const TypeDefinitionColonne& colonne);

  void ActualiserPointeurInfosColonne() override;
  void SurColonneDeplacee() override;
  void SurTrierColonnes(uint8_t cles) override;
  void SurClickBoutonBas(uint32_t inf, uint32_t sup) override;
  void SurClickBoutonHaut(uint32_t inf, uint32_t sup) override;
  bool SurAutoriserBoutonBas() override;
  bool SurAutoriserBoutonHaut() override;
  void SurListeChange() override;
  bool SurRequetePassage(uint32_t element) override;

  // The identifiers that show the eye picture instead of a title.
  static bool ColonneOeil(std::string_view identifiant);

 protected:
  void Initialiser();

 private:
  void RemplirElements(bool colonnesEditeur, TDessinTitre dessinerTitre);
  void Reordonner(uint32_t inf, uint32_t sup);
  uint32_t ElementChoisi() const;
  bool PeutBouger(uint32_t element) const;
  bool PeutMonter(uint32_t element) const;
  void LargeursTransfert();

  TQLSkinTransfert* transfert_ = nullptr;
  TQLSkinListe* editeur_ = nullptr;
  uint8_t genre_ = 0;
};

}  // namespace vt
