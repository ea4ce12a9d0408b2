#pragma once
// The list with declared columns, on which every list screen stands. A screen
// declares its columns once, each with an identifier; afterwards it speaks of
// them by identifier or by declaration number, and the user may move, hide
// and resize them. Three orders exist: the declaration numbers (fixed until
// the columns are cleared), the full order (every column, shown or not) and
// the display order (the shown columns of the full order; display position p
// is grid column p - 1). The grid columns follow the shown columns after
// every change.

#include <memory>
#include <vector>

#include "ui/lists/core/Chaine.h"
#include "ui/lists/core/ListeDessinee.h"

namespace vt {

class TKvdStringList : public TKvdDrawAbstractList {
  Q_OBJECT
 public:
  explicit TKvdStringList(QWidget* parent = nullptr);
  ~TKvdStringList() override;

  // ---- Declaring ------------------------------------------------------------------
  // Takes ownership; answers the declaration number.
  virtual int32_t AjouterInfoColonne(TInfoColonne* colonne);
  int32_t AjouterColonne(const QString& identifiant, int32_t largeur, const QString& libelle,
                         TInfoColonneCallbacks::TProcModifier procModifier = nullptr,
                         TInfoColonneCallbacks::TProcDessin procDessinerCellule = nullptr,
                         TInfoColonneCallbacks::TProcDessin procDessinerLigneCreation = nullptr,
                         TInfoColonneCallbacks::TProcDessin procDessinerTitre = nullptr);
  int32_t AjouterColonneValeur(const QString& identifiant, int32_t largeur, const QString& libelle,
                               TInfoColonneCallbacks::TProcModifier procModifier,
                               TInfoColonneCallbacks::TProcDessin procDessinerCellule,
                               TInfoColonneCallbacks::TProcDessin procDessinerLigneCreation,
                               TInfoColonneCallbacks::TProcDessin procDessinerTitre, int32_t valeur);
  // Frees every column; the grid and the edit order wait for the next declaration.
  void SupprimerColonnes();
  int32_t NombreColonnes() const noexcept { return int32_t(colonnes_.size()); }
  TInfoColonne* Colonne(int32_t n) const;

  // ---- Lookups (out of range: -1, 0 or empty) ---------------------------------------
  int32_t IndiceColonne(const QString& identifiant) const;
  QString IdentifiantColonne(int32_t n) const;
  int32_t ColonneAffichee(int32_t p) const;
  QString IdentifiantColonneAffichee(int32_t p) const;
  int32_t ColonneRang(int32_t r) const;
  // The numbers of the shown columns in the full order, in one walk of each
  // order: asking ColonneRang and EstColonneVisibleNumero rank by rank walks
  // both orders again for each column.
  std::vector<int32_t> NumerosAffichesParRang() const;
  int32_t RangColonne(const QString& identifiant) const;
  int32_t PositionAffichage(int32_t n) const;
  int32_t Rang(int32_t n) const;
  bool ColonneATitre(int32_t p) const;
  void SetLibelleAffiche(int32_t p, const QString& texte);
  QString ColonneSousX(int32_t x) const;
  int32_t PositionColonne(const QString& identifiant) const;

  // ---- Widths, visibility, permissions ---------------------------------------------
  int32_t LargeurColonne(int32_t n) const;
  void SetLargeurColonne(int32_t n, int32_t largeur);
  int32_t LargeurColonneNommee(const QString& identifiant) const;
  void SetLargeurColonneNommee(const QString& identifiant, int32_t largeur);
  int32_t ValeurColonne(int32_t n) const;
  void SetValeurColonne(int32_t n, int32_t valeur);
  bool EstColonneVisibleNumero(int32_t n) const;
  bool EstColonneVisible(const QString& identifiant) const;
  void SetColonneVisibleNumero(int32_t n, bool visible);
  void SetColonneVisible(const QString& identifiant, bool visible);
  bool EstColonneAffichable(int32_t n) const;
  void SetColonneAffichableNumero(int32_t n, bool affichable);
  void SetColonneAffichable(const QString& identifiant, bool affichable);
  void SetColonneModifiableNumero(int32_t n, bool modifiable);
  void SetColonneModifiable(const QString& identifiant, bool modifiable);
  void DeplacerColonneAuRang(int32_t n, int32_t rang);
  void DeplacerColonne(const QString& identifiant, int32_t rang);
  // A position past the number of columns means the last; below 1 is ignored.
  void SetOrdreEdition(int32_t n, int32_t position);
  // The declaration number at a position of the edit order, 0 past it.
  int32_t OrdreEdition(int32_t position) const;
  bool MiseAJourLargeurs() const noexcept { return miseAJourLargeurs_; }

  // ---- Answers to the drawn list ---------------------------------------------------
  int32_t NombreColonnesDeclarees() const override { return NombreColonnes(); }
  TInfoColonne* ColonneOrdreEdition(int32_t p) const override;
  TInfoColonne* ColonneALaPosition(int32_t aCol) const override;
  bool TitreSurLignesFixes(int32_t aCol) const override;
  int32_t PositionDeLaColonne(const TInfoColonne* colonne) const override;

 protected:
  void DrawCell(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void ColumnMoved(int32_t de, int32_t vers) override;
  void RowMoved(int32_t de, int32_t vers) override;
  void ColWidthsChanged() override;
  void ReconstruireColonnes();

 private:
  struct Entree {
    std::unique_ptr<TInfoColonne> colonne;
    TypeMaillon* complet = nullptr;
    TypeMaillon* affiche = nullptr;
  };
  Entree* EntreeNumero(int32_t n) const;
  static int32_t NumeroDuMaillon(const TypeMaillon* m);

  std::vector<Entree> colonnes_;
  TypeChaine* ordreComplet_ = nullptr;
  TypeChaine* ordreAffichage_ = nullptr;
  std::vector<int32_t> ordreEdition_;
  bool miseAJourLargeurs_ = false;
};

}  // namespace vt
