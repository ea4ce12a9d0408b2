/*
 * Passes the cell work of a column on to the routines it was given. The three drawing operations
 * share Dessiner, which chooses the routine, and Modifier makes the same choice for its own
 * signature.
 */
#include "ui/lists/core/InfoColonne.h"

namespace vt {

TInfoColonne::TInfoColonne(const TypeChaineCourte30& identifiant, int32_t largeur, const QString& libelle)
    : Libelle(libelle), Identifiant(identifiant), Largeur(largeur) {}

TInfoColonneCallbacks::TInfoColonneCallbacks(const TypeChaineCourte30& identifiant, int32_t largeur, int32_t valeur,
                                             const QString& libelle)
    : TInfoColonne(identifiant, largeur, libelle) {
  // Valeur belongs to the base class, whose constructor does not take it, so it can only be
  // assigned in the body.
  Valeur = valeur;
}

void TInfoColonneCallbacks::Dessiner(TProcDessin proc, const TMethodeDessin& methode, int32_t aCol, int32_t aRow,
                                     const QRect& rect, TListKvdDrawState etat) {
  // Liste is nil until something sets it and is handed over as it stands, so it has to be set
  // before a routine relies on it.
  if (proc) proc(Liste, aCol, aRow, rect, etat);
  else if (methode) methode(Liste, aCol, aRow, rect, etat);
}

void TInfoColonneCallbacks::DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  Dessiner(ProcDessinerCellule, SurDessinerCellule, aCol, aRow, rect, etat);
}

void TInfoColonneCallbacks::DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  Dessiner(ProcDessinerTitre, SurDessinerTitre, aCol, aRow, rect, etat);
}

void TInfoColonneCallbacks::DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect,
                                                  TListKvdDrawState etat) {
  Dessiner(ProcDessinerLigneCreation, SurDessinerLigneCreation, aCol, aRow, rect, etat);
}

// With no routine, toucheFinale and continuer keep the values the caller gave them.
void TInfoColonneCallbacks::Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale,
                                     bool& continuer) {
  if (ProcModifier) ProcModifier(Liste, aCol, aRow, toucheFinale, continuer);
  else if (SurModifier) SurModifier(Liste, aCol, aRow, toucheFinale, continuer);
}

}  // namespace vt
