#pragma once
// A column of a list. The list stores no cell value: it hands every piece of
// cell work (a data cell, a title cell, the cell of the creation row, an
// in-place change) to the column shown at that position, and the column reads
// the record its screen has made current for the row being painted.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/object/ChaineCourte.h"
#include "foundation/object/Ensemble.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

class TKvdCustomAbstractList;

enum class TListKvdDrawStateItem : uint8_t { gdSelected, gdFixed };
using TListKvdDrawState = TEnsemble<TListKvdDrawStateItem, 2>;

class TInfoColonne {
 public:
  TInfoColonne(const TypeChaineCourte30& identifiant, int32_t largeur, const QString& libelle);
  virtual ~TInfoColonne() = default;
  TInfoColonne(const TInfoColonne&) = delete;
  TInfoColonne& operator=(const TInfoColonne&) = delete;

  virtual QString GetLibelle() const { return Libelle; }
  virtual void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {}
  virtual void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {}
  virtual void DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {}
  // Edits the cell in place; toucheFinale comes in as tvRetour and tells the
  // list where to go next, continuer comes in true and false ends the walk.
  virtual void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) {}
  virtual bool EstModifiable() const { return Modifiable; }
  // The title spans every title row (drawn with the last one).
  virtual bool TitreSurLignesFixes() const { return false; }

  TKvdCustomAbstractList* Liste = nullptr;
  QString Libelle;
  TypeChaineCourte30 Identifiant{};
  int32_t Largeur = 0;
  int32_t Valeur = 0;
  int32_t Numero = 0;
  bool Affichable = true;
  bool Modifiable = true;
};

// A column whose four cell operations call routines given at declaration:
// the plain procedure when set, else the method, else nothing. The routines
// receive the holding list, not the column.
class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TProcDessin = void (*)(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                               TListKvdDrawState etat);
  using TProcModifier = void (*)(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                                 TypeToucheDeValidation& toucheFinale, bool& continuer);
  using TMethodeDessin = std::function<void(TKvdCustomAbstractList*, int32_t, int32_t, const QRect&, TListKvdDrawState)>;
  using TMethodeModifier =
      std::function<void(TKvdCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation&, bool&)>;

  TInfoColonneCallbacks(const TypeChaineCourte30& identifiant, int32_t largeur, int32_t valeur, const QString& libelle);

  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) override;
  // Only with a modification routine.
  bool EstModifiable() const override { return Modifiable && AModificateur(); }
  bool AModificateur() const { return ProcModifier != nullptr || static_cast<bool>(SurModifier); }

  TProcDessin ProcDessinerTitre = nullptr;
  TProcDessin ProcDessinerLigneCreation = nullptr;
  TProcDessin ProcDessinerCellule = nullptr;
  TProcModifier ProcModifier = nullptr;
  TMethodeDessin SurDessinerTitre;
  TMethodeDessin SurDessinerLigneCreation;
  TMethodeDessin SurDessinerCellule;
  TMethodeModifier SurModifier;

 private:
  void Dessiner(TProcDessin proc, const TMethodeDessin& methode, int32_t aCol, int32_t aRow, const QRect& rect,
                TListKvdDrawState etat);
};

}  // namespace vt
