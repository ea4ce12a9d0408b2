#pragma once
// The model of a printed list: the lists of one printable, where the
// printing of each stands in rows and column groups, the columns of a
// printed block, and the list whose left and right columns stay on every
// page while the others scroll over several pages. Widths are device units
// of the print target.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "printing/rules/Blocs.h"

namespace vt {

// Column flags: the width is a weight shared out by RepartirLargeur; the
// width is kept even past the room left.
inline constexpr int32_t kColonneProportionnelle = 1, kColonneNonLimitee = 2;

class TColonne {
 public:
  virtual ~TColonne() = default;
  // Copies the caller's code, the width and the flags (and what a subclass adds).
  virtual void CopierDe(const TColonne& autre);

  int32_t Identifiant = 0;
  int32_t Largeur = 0;
  int32_t Drapeaux = 0;
};

class TColonnesImprimableListe : public TColonnesImprimable {
 public:
  int32_t Nombre() const override { return int32_t(colonnes_.size()); }
  int32_t Position(int32_t colonne) const override;
  int32_t Largeur(int32_t colonne) const override;
  // Tenths of a millimetre in device units of the current run.
  virtual int32_t MillimetresVersUnites(int32_t dixiemes) const;
  virtual std::unique_ptr<TColonne> CreerColonne() const { return std::make_unique<TColonne>(); }
  virtual void Vider() { colonnes_.clear(); }

  int32_t LargeurTotale() const noexcept { return largeurTotale_; }
  // Unless kColonneNonLimitee, the width is clipped to the room left.
  TColonne& AjouterColonne(int32_t identifiant, int32_t largeur, int32_t drapeaux);
  TColonne& AjouterColonneMm(int32_t identifiant, int32_t drapeaux, int32_t dixiemes);
  // A copy appended as it is, width unclipped.
  TColonne& AjouterCopie(const TColonne& colonne);
  int32_t IndiceColonne(int32_t identifiant) const;
  TColonne* ColonneIndice(int32_t i) const;
  TColonne* ColonneIdentifiant(int32_t identifiant) const;
  std::vector<int32_t> Identifiants() const;
  int32_t LargeurCumulee() const;
  // Turns the weights of the proportional columns into shares of the width
  // the fixed ones leave; false when no column has a weight.
  bool RepartirLargeur();

 private:
  std::vector<std::unique_ptr<TColonne>> colonnes_;
};

// Page flags of a list.
inline constexpr uint8_t kListeNouvellePageSuivante = 1, kListeALaSuite = 2, kListePagesPropres = 4,
                         kListeColonnesAvantLignes = 8, kListeLignesAvantColonnes = 16;

class TListe {
 public:
  TListe();
  // Takes the columns over.
  explicit TListe(std::unique_ptr<TColonnesImprimableListe> colonnes);
  virtual ~TListe() = default;
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;

  TColonnesImprimableListe& Colonnes() const noexcept { return *colonnes_; }

  virtual void Initialiser();
  virtual void PremiereColonne() { ColonneCourante = 0; }
  virtual void PremiereLigne() { LigneCourante = 0; }
  virtual bool ColonnesTerminees() const;
  virtual bool LignesTerminees() const { return LigneCourante >= DebutLignes + NombreLignes; }
  // Moves to what the next page prints; called once a page was printed (or failed).
  virtual void PageSuivante();
  virtual void ColonnesSuivantes() { ColonneCourante += NombreColonnesGroupe(); }
  virtual void LigneSuivante() { ++LigneCourante; }
  virtual bool MemeDocument(const TListe& /*autre*/) const { return true; }
  virtual std::string Nom() const { return {}; }
  virtual std::string Texte(int32_t /*indice*/) const { return {}; }

  void Reinitialiser() {
    PremiereColonne();
    PremiereLigne();
  }
  bool EstTerminee() const { return Interrompue || (LignesTerminees() && ColonnesTerminees()); }
  // The page goes on with the list from an earlier page.
  bool EstSuite() const { return !EstTerminee() && (LigneCourante > 0 || ColonneCourante > 0); }
  // The columns from ColonneCourante that go on the page; the one crossing
  // the right edge counts.
  int32_t NombreColonnesGroupe() const;
  std::vector<int32_t> ColonnesGroupe() const;

  uint8_t Drapeaux = kListePagesPropres;
  bool Interrompue = false;
  std::set<int32_t> Pages;
  int32_t ColonneCourante = 0;
  int32_t LigneCourante = 0;
  int32_t NombreLignes = 0;
  int32_t DebutLignes = 0;

 private:
  std::unique_ptr<TColonnesImprimableListe> colonnes_;
};

// The lists of one printable, in print order, with the current one.
class TSourcesListes {
 public:
  // The index of the list; -1 (the list freed) when IgnorerVide and it has
  // nothing to print.
  int32_t Ajouter(std::unique_ptr<TListe> liste, bool ignorerVide);
  void Vider();
  void Debuter() { Indice = 0; }
  bool EstTermine() const { return Indice < 0 || Indice >= Nombre(); }
  TListe* Courante() const { return EstTermine() ? nullptr : listes_[size_t(Indice)].get(); }
  // To the next list once the current one is finished.
  void Avancer();
  void Suivante() { ++Indice; }
  void MarquerPage(int32_t page);
  TListe* ListeDeLaPage(int32_t page) const;
  int32_t Nombre() const noexcept { return int32_t(listes_.size()); }
  TListe* Liste(int32_t i) const { return listes_.at(size_t(i)).get(); }

  int32_t Indice = -1;

 private:
  std::vector<std::unique_ptr<TListe>> listes_;
};

// A list with columns kept at the left and the right of every page and
// columns scrolling from page to page.
class TListeParcoursColonnes : public TListe {
 public:
  TListeParcoursColonnes();

  // Fills the three column sets, measuring on the block's surface.
  virtual void DeclarerColonnes(TBlocImpression& bloc) = 0;

  bool ColonnesTerminees() const override { return ColonneCourante >= ColonnesDefilantes.Nombre(); }
  void ColonnesSuivantes() override;
  void PageSuivante() override;

  // Declares the columns the first time, then composes the page's.
  void PreparerPage(TBlocImpression& bloc);
  // The page's columns: left ones, the scrolling ones that fit from the
  // current one, right ones. Raises EExceptionImpressionImpossibleEspace
  // when not even one scrolling column fits.
  void ComposerPage();

  TColonnesImprimableListe ColonnesGauche, ColonnesDroite, ColonnesDefilantes;
  int32_t MaxColonnesParPage = 0;
  int32_t DebutGroupeLignes = 0;
  int32_t LigneAtteinte = 0;
  int32_t ColonneSuivanteMemorisee = 0;
};

}  // namespace vt
