/*
 * Keeps the declared columns and their order, and holds the grid in step with them. Each column
 * has a number from its declaration and a node in two chains: the full order, which also holds
 * hidden columns, and the display order, which holds the shown ones. Changes made by code edit the
 * chains or widths, then ReconstruireColonnes copies them to the grid. Changes made in the grid
 * come back through ColWidthsChanged and ColumnMoved. Numbers, ranks and display positions count
 * from 1, grid columns from 0.
 */
#include "ui/lists/skin/ListeColonnes.h"

#include <QPainter>

#include "foundation/services/BoiteDeDialogue.h"

namespace vt {

namespace {

TypeChaineCourte30 VersIdentifiant(const QString& texte) {
  return TypeChaineCourte30::De(texte.toStdString());
}

bool MemeIdentifiant(const TInfoColonne* c, const TypeChaineCourte30& id) { return c->Identifiant.Octets() == id.Octets(); }

}  // namespace

TKvdStringList::TKvdStringList(QWidget* parent) : TKvdDrawAbstractList(parent) {
  ordreComplet_ = CreerChaine();
  ordreAffichage_ = CreerChaine();
}

TKvdStringList::~TKvdStringList() {
  // The nodes are destroyed against their chains, so the columns must go before the chains do.
  SupprimerColonnes();
  DetruireChaine(ordreComplet_);
  DetruireChaine(ordreAffichage_);
}

int32_t TKvdStringList::NumeroDuMaillon(const TypeMaillon* m) {
  return m ? static_cast<const TInfoColonne*>(m->Valeur)->Numero : -1;
}

TKvdStringList::Entree* TKvdStringList::EntreeNumero(int32_t n) const {
  // Out-of-range numbers give null, which lets callers pass on the -1 of a failed lookup without
  // testing it first.
  if (n < 1 || n > NombreColonnes()) return nullptr;
  return const_cast<Entree*>(&colonnes_[size_t(n - 1)]);
}

TInfoColonne* TKvdStringList::Colonne(int32_t n) const {
  const Entree* e = EntreeNumero(n);
  return e ? e->colonne.get() : nullptr;
}

// ---- Declaring ----------------------------------------------------------------------

int32_t TKvdStringList::AjouterInfoColonne(TInfoColonne* colonne) {
  Entree e;
  // The list owns the column from here on; the nodes in the two chains only point to it.
  e.colonne.reset(colonne);
  colonnes_.push_back(std::move(e));
  Entree& nouvelle = colonnes_.back();
  const int32_t n = NombreColonnes();
  // The number is the place in the declarations. Moving or hiding the column leaves it alone, so
  // it can serve as a key while ranks and positions change.
  colonne->Numero = n;
  colonne->Liste = this;
  nouvelle.complet = CreerMaillon();
  nouvelle.complet->Valeur = colonne;
  InsererMaillon(nouvelle.complet, NombreMaillons(ordreComplet_) + 1, ordreComplet_);
  nouvelle.affiche = CreerMaillon();
  nouvelle.affiche->Valeur = colonne;
  InsererMaillon(nouvelle.affiche, NombreMaillons(ordreAffichage_) + 1, ordreAffichage_);
  // A clearing leaves the old edit order in place until this point.
  ordreEdition_.resize(size_t(n));
  // By default columns are edited in declaration order. After five columns are cleared, the first
  // new one cuts the old order down to a single place.
  ordreEdition_[size_t(n - 1)] = n;
  ReconstruireColonnes();
  // A new column joins at the right end, so each declaration drops the fixed columns there; a
  // caller that wants some sets them after its last declaration.
  if (RightFixedCols() != 0) SetRightFixedCols(0);
  return n;
}

int32_t TKvdStringList::AjouterColonne(const QString& identifiant, int32_t largeur, const QString& libelle,
                                       TInfoColonneCallbacks::TProcModifier procModifier,
                                       TInfoColonneCallbacks::TProcDessin procDessinerCellule,
                                       TInfoColonneCallbacks::TProcDessin procDessinerLigneCreation,
                                       TInfoColonneCallbacks::TProcDessin procDessinerTitre) {
  return AjouterColonneValeur(identifiant, largeur, libelle, procModifier, procDessinerCellule,
                              procDessinerLigneCreation, procDessinerTitre, 0);
}

int32_t TKvdStringList::AjouterColonneValeur(const QString& identifiant, int32_t largeur, const QString& libelle,
                                             TInfoColonneCallbacks::TProcModifier procModifier,
                                             TInfoColonneCallbacks::TProcDessin procDessinerCellule,
                                             TInfoColonneCallbacks::TProcDessin procDessinerLigneCreation,
                                             TInfoColonneCallbacks::TProcDessin procDessinerTitre, int32_t valeur) {
  const TypeChaineCourte30 id = VersIdentifiant(identifiant);
  // A declaration's fault is told to whoever builds the list; the column is
  // declared all the same, and a lookup keeps finding the first of a name.
  auto avertir = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  // Both tests come before the declaration, since afterwards the lookup would find the new column
  // itself.
  if (id.Octets().empty())
    avertir("ATTENTION : impossible de gérer une colonne nommée '' ");
  else if (IndiceColonne(identifiant) >= 0)
    avertir("ATTENTION : la colonne nommée '" + id.Texte() + "' existe déjà ");
  auto* c = new TInfoColonneCallbacks(id, largeur, valeur, libelle);
  c->ProcModifier = procModifier;
  c->ProcDessinerCellule = procDessinerCellule;
  c->ProcDessinerLigneCreation = procDessinerLigneCreation;
  c->ProcDessinerTitre = procDessinerTitre;
  return AjouterInfoColonne(c);
}

void TKvdStringList::SupprimerColonnes() {
  // The nodes go first because they point to the columns that the clearing then frees. A hidden
  // column's display node is destroyed here as well, though it is out of its chain.
  for (Entree& e : colonnes_) {
    DetruireMaillon(e.complet, ordreComplet_);
    DetruireMaillon(e.affiche, ordreAffichage_);
  }
  colonnes_.clear();
}

// ---- Lookups ------------------------------------------------------------------------

int32_t TKvdStringList::IndiceColonne(const QString& identifiant) const {
  const TypeChaineCourte30 id = VersIdentifiant(identifiant);
  for (const Entree& e : colonnes_)
    if (MemeIdentifiant(e.colonne.get(), id)) return e.colonne->Numero;
  return -1;
}

QString TKvdStringList::IdentifiantColonne(int32_t n) const {
  const TInfoColonne* c = Colonne(n);
  return c ? QString::fromStdString(c->Identifiant.Texte()) : QString();
}

int32_t TKvdStringList::ColonneAffichee(int32_t p) const {
  return p >= 1 ? NumeroDuMaillon(MaillonA(p, ordreAffichage_)) : -1;
}

QString TKvdStringList::IdentifiantColonneAffichee(int32_t p) const { return IdentifiantColonne(ColonneAffichee(p)); }

int32_t TKvdStringList::ColonneRang(int32_t r) const {
  return r >= 1 ? NumeroDuMaillon(MaillonA(r, ordreComplet_)) : -1;
}

std::vector<int32_t> TKvdStringList::NumerosAffichesParRang() const {
  // The numbers come out in full order, not display order: with 1, 2, 3, 4 in full and 4, 2 shown,
  // the result is 2, 4. Marking the shown numbers first avoids searching the display chain for
  // each column; the extra slot is there because numbers start at 1.
  std::vector<bool> affichees(colonnes_.size() + 1);
  for (const TypeMaillon* m = ordreAffichage_->Premier; m; m = m->Suivant) {
    const int32_t n = NumeroDuMaillon(m);
    if (n >= 1 && size_t(n) < affichees.size()) affichees[size_t(n)] = true;
  }
  std::vector<int32_t> numeros;
  for (const TypeMaillon* m = ordreComplet_->Premier; m; m = m->Suivant) {
    const int32_t n = NumeroDuMaillon(m);
    if (n >= 1 && size_t(n) < affichees.size() && affichees[size_t(n)]) numeros.push_back(n);
  }
  return numeros;
}

int32_t TKvdStringList::RangColonne(const QString& identifiant) const {
  const TypeChaineCourte30 id = VersIdentifiant(identifiant);
  int32_t rang = 1;
  for (const TypeMaillon* m = ordreComplet_->Premier; m; m = m->Suivant, ++rang)
    if (MemeIdentifiant(static_cast<const TInfoColonne*>(m->Valeur), id)) return rang;
  return -1;
}

int32_t TKvdStringList::PositionAffichage(int32_t n) const {
  const Entree* e = EntreeNumero(n);
  return e ? PositionMaillon(e->affiche, ordreAffichage_) : 0;
}

int32_t TKvdStringList::Rang(int32_t n) const {
  const Entree* e = EntreeNumero(n);
  return e ? PositionMaillon(e->complet, ordreComplet_) : 0;
}

bool TKvdStringList::ColonneATitre(int32_t p) const {
  const TInfoColonne* c = Colonne(ColonneAffichee(p));
  return c && !c->GetLibelle().trimmed().isEmpty();
}

void TKvdStringList::SetLibelleAffiche(int32_t p, const QString& texte) {
  if (TInfoColonne* c = Colonne(ColonneAffichee(p))) c->Libelle = texte.trimmed();
}

// Takes an unscrolled x and returns the column whose right end, separator included, is the first
// to reach it. With a border, widths 50 and 30 and a separator of 1, the ends are 53 and 84: x 53
// gives the first column, 54 the second, and 200 still the last. A negative x or an empty grid
// gives an empty identifier.
QString TKvdStringList::ColonneSousX(int32_t x) const {
  if (x < 0 || ColCount() == 0) return {};
  const bool bordure = BorderStyle() == TBorderStyle::bsSingle;
  if (bordure && x < 2) return IdentifiantColonneAffichee(1);
  const int32_t trait = CalculerInfosDessin().LargeurTraitV;
  int32_t fin = bordure ? 2 : 0;
  for (int32_t p = 1; p <= ColCount(); ++p) {
    fin += LargeurColonneAffichee(p - 1) + trait;
    if (fin >= x) return IdentifiantColonneAffichee(p);
  }
  return IdentifiantColonneAffichee(ColCount());
}

int32_t TKvdStringList::PositionColonne(const QString& identifiant) const {
  const TypeChaineCourte30 id = VersIdentifiant(identifiant);
  const int32_t trait = CalculerInfosDessin().LargeurTraitV;
  // The first column starts one pixel after the offset ColonneSousX counts from, so with widths 50
  // and 30 under a border the second starts at 3 + 51 = 54, which that method maps back to it. A
  // hidden or unknown column gets the place after the last one, here 85.
  int32_t gauche = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
  for (int32_t p = 1; p <= ColCount(); ++p) {
    const TInfoColonne* c = ColonneALaPosition(p - 1);
    if (c && MemeIdentifiant(c, id)) return gauche;
    gauche += LargeurColonneAffichee(p - 1) + trait;
  }
  return gauche;
}

// ---- Widths, visibility, permissions ----------------------------------------------

int32_t TKvdStringList::LargeurColonne(int32_t n) const {
  if (const TInfoColonne* c = Colonne(n)) return c->Largeur;
  // Grid columns beyond the declared ones have no declaration to read, so the grid's own width
  // answers for them.
  return n >= 1 && n - 1 < ColCount() ? LargeurColonneAffichee(n - 1) : 0;
}

void TKvdStringList::SetLargeurColonne(int32_t n, int32_t largeur) {
  if (TInfoColonne* c = Colonne(n)) {
    if (c->Largeur == largeur) return;
    c->Largeur = largeur;
    ReconstruireColonnes();
  } else if (n > NombreColonnes() && n - 1 < ColCount()) {
    SetLargeurColonneAffichee(n - 1, largeur);
  }
}

int32_t TKvdStringList::LargeurColonneNommee(const QString& identifiant) const {
  const int32_t n = IndiceColonne(identifiant);
  if (n > 0) return LargeurColonne(n);
  // An unknown name reads the first grid column's width, whereas the setter below ignores such a
  // name.
  return ColCount() > 0 ? LargeurColonneAffichee(0) : 0;
}

void TKvdStringList::SetLargeurColonneNommee(const QString& identifiant, int32_t largeur) {
  if (const int32_t n = IndiceColonne(identifiant); n > 0) SetLargeurColonne(n, largeur);
}

int32_t TKvdStringList::ValeurColonne(int32_t n) const {
  const TInfoColonne* c = Colonne(n);
  return c ? c->Valeur : 0;
}

void TKvdStringList::SetValeurColonne(int32_t n, int32_t valeur) {
  if (TInfoColonne* c = Colonne(n)) c->Valeur = valeur;
}

// An undeclared number has position 0 and so counts as hidden.
bool TKvdStringList::EstColonneVisibleNumero(int32_t n) const { return PositionAffichage(n) > 0; }

bool TKvdStringList::EstColonneVisible(const QString& identifiant) const {
  return EstColonneVisibleNumero(IndiceColonne(identifiant));
}

void TKvdStringList::SetColonneVisibleNumero(int32_t n, bool visible) {
  Entree* e = EntreeNumero(n);
  if (!e) return;
  const bool affichee = MaillonPresent(e->affiche, ordreAffichage_);
  if (visible) {
    // A column that may not be displayed refuses to be shown, and one already shown is not
    // inserted twice.
    if (affichee || !e->colonne->Affichable) return;
    // It goes right after the nearest earlier column of the full order that is shown.
    int32_t d = 0;
    for (const TypeMaillon* m = e->complet->Precedent; m && d == 0; m = m->Precedent)
      d = PositionAffichage(NumeroDuMaillon(m));
    // With full order 1, 2, 3, 4 and 1, 4 shown, showing 3 passes over hidden 2, finds 1 at
    // position 1 and inserts at 2, giving 1, 3, 4. If no earlier column is shown, d stays 0 and
    // the column comes first.
    InsererMaillon(e->affiche, d + 1, ordreAffichage_);
  } else {
    if (!affichee) return;
    // Only the display node leaves; the one in the full order stays and remembers where the column
    // belongs when it is shown again.
    RetirerMaillon(e->affiche, ordreAffichage_);
  }
  ReconstruireColonnes();
}

void TKvdStringList::SetColonneVisible(const QString& identifiant, bool visible) {
  SetColonneVisibleNumero(IndiceColonne(identifiant), visible);
}

bool TKvdStringList::EstColonneAffichable(int32_t n) const {
  const TInfoColonne* c = Colonne(n);
  return c && c->Affichable;
}

void TKvdStringList::SetColonneAffichableNumero(int32_t n, bool affichable) {
  TInfoColonne* c = Colonne(n);
  if (!c) return;
  c->Affichable = affichable;
  // Forbidding a column hides it at once, but allowing it again does not show it.
  if (!affichable) SetColonneVisibleNumero(n, false);
}

void TKvdStringList::SetColonneAffichable(const QString& identifiant, bool affichable) {
  SetColonneAffichableNumero(IndiceColonne(identifiant), affichable);
}

void TKvdStringList::SetColonneModifiableNumero(int32_t n, bool modifiable) {
  if (TInfoColonne* c = Colonne(n)) c->Modifiable = modifiable;
}

void TKvdStringList::SetColonneModifiable(const QString& identifiant, bool modifiable) {
  SetColonneModifiableNumero(IndiceColonne(identifiant), modifiable);
}

void TKvdStringList::DeplacerColonneAuRang(int32_t n, int32_t rang) {
  Entree* e = EntreeNumero(n);
  if (!e || rang == 0) return;
  const int32_t ancien = PositionMaillon(e->complet, ordreComplet_);
  if (rang != ancien) {
    // The node is taken out first, so the requested rank is counted among the other columns and
    // becomes the final one.
    RetirerMaillon(e->complet, ordreComplet_);
    InsererMaillon(e->complet, rang, ordreComplet_);
    if (MaillonPresent(e->affiche, ordreAffichage_)) {
      // The display position follows: the nearest shown column passed over,
      // walking back towards the old place, gives it.
      const bool versLaFin = ancien < PositionMaillon(e->complet, ordreComplet_);
      int32_t d = 0;
      for (const TypeMaillon* m = versLaFin ? e->complet->Precedent : e->complet->Suivant; m;
           m = versLaFin ? m->Precedent : m->Suivant) {
        const int32_t pos = PositionMaillon(m, ordreComplet_);
        // Past the old place no column has been overtaken. If only hidden ones were, d is 0 and
        // the display order stays as it is.
        if (versLaFin ? pos < ancien : pos > ancien) break;
        d = PositionAffichage(NumeroDuMaillon(m));
        if (d > 0) break;
      }
      if (d > 0) {
        // The position was read before this removal. Moving towards the end, the column passed
        // over slips back one place and the insertion lands just after it; moving towards the
        // start, just before it. With 2 hidden among 1, 2, 3, 4, moving 1 to rank 3 reads position
        // 2 from column 3, and the display goes from 1, 3, 4 to 3, 1, 4.
        RetirerMaillon(e->affiche, ordreAffichage_);
        InsererMaillon(e->affiche, d, ordreAffichage_);
      }
    }
  }
  ReconstruireColonnes();
}

void TKvdStringList::DeplacerColonne(const QString& identifiant, int32_t rang) {
  const int32_t n = IndiceColonne(identifiant);
  if (n > 0) DeplacerColonneAuRang(n, rang);
}

void TKvdStringList::SetOrdreEdition(int32_t n, int32_t position) {
  // Positions count from 1; anything below names no place in the order.
  if (position < 1 || ordreEdition_.empty()) return;
  // A position past the end means the last: 9 among three columns writes place 3. The number held
  // there is overwritten, not swapped, so a reordering sets each place it changes.
  position = std::min<int32_t>(position, int32_t(ordreEdition_.size()));
  ordreEdition_[size_t(position - 1)] = n;
}

int32_t TKvdStringList::OrdreEdition(int32_t position) const {
  // The column count is tested as well as the vector's size, because the old order outlives a
  // clearing of the columns.
  if (position < 1 || position > NombreColonnes() || position > int32_t(ordreEdition_.size())) return 0;
  return ordreEdition_[size_t(position - 1)];
}

// ---- Answers to the drawn list ------------------------------------------------------

TInfoColonne* TKvdStringList::ColonneOrdreEdition(int32_t p) const { return Colonne(OrdreEdition(p)); }

TInfoColonne* TKvdStringList::ColonneALaPosition(int32_t aCol) const { return Colonne(ColonneAffichee(aCol + 1)); }

int32_t TKvdStringList::PositionDeLaColonne(const TInfoColonne* colonne) const {
  // Display position 0 becomes -1, so a column that is not shown has no grid column.
  return colonne ? PositionAffichage(colonne->Numero) - 1 : -1;
}

// ---- Grid ---------------------------------------------------------------------------

void TKvdStringList::ReconstruireColonnes() {
  // Painting is held for the duration rather than hiding the list, which
  // would take the focus away from it. Only a hold of its own is lifted
  // after: updatesEnabled() also answers false while a parent holds its
  // painting, and restoring that answer would hold this list for good.
  const bool tenue = testAttribute(Qt::WA_ForceUpdatesDisabled);
  if (!tenue) setUpdatesEnabled(false);
  SetColCount(NombreMaillons(ordreAffichage_));
  // While this is set, ColWidthsChanged does not read the grid back. Otherwise setting the first
  // width could copy the old widths of the following positions into their columns and reset their
  // Valeur.
  miseAJourLargeurs_ = true;
  int32_t p = 0;
  for (const TypeMaillon* m = ordreAffichage_->Premier; m && p < ColCount(); m = m->Suivant, ++p)
    SetLargeurColonneAffichee(p, static_cast<const TInfoColonne*>(m->Valeur)->Largeur);
  miseAJourLargeurs_ = false;
  if (!tenue) setUpdatesEnabled(true);
  InvaliderListe();
}

void TKvdStringList::ColWidthsChanged() {
  // Reached with the flag down when a width changed in the grid itself: the new width goes into
  // the declaration, so that the next rebuild keeps it.
  if (!miseAJourLargeurs_) {
    int32_t p = 0;
    for (const TypeMaillon* m = ordreAffichage_->Premier; m && p < ColCount(); m = m->Suivant, ++p) {
      auto* c = static_cast<TInfoColonne*>(m->Valeur);
      const int32_t largeur = LargeurColonneAffichee(p);
      if (largeur == c->Largeur) continue;
      c->Largeur = largeur;
      // Only a width coming from the grid resets this value; SetLargeurColonne leaves it as it
      // was.
      c->Valeur = 0;
      if (SurTailleColonneChangee) SurTailleColonneChangee(this, c->Numero);
    }
  }
  TKvdDrawAbstractList::ColWidthsChanged();
}

void TKvdStringList::ColumnMoved(int32_t de, int32_t vers) {
  // Both arguments are grid columns from 0, hence the + 1 for the chain.
  if (TypeMaillon* m = MaillonA(de + 1, ordreAffichage_)) {
    RetirerMaillon(m, ordreAffichage_);
    InsererMaillon(m, vers + 1, ordreAffichage_);
    Entree* e = EntreeNumero(NumeroDuMaillon(m));
    RetirerMaillon(e->complet, ordreComplet_);
    // The left neighbour's rank is read after the moved node has left the full order, or it would
    // be one too high when the column came from before it. With 2 hidden among 1, 2, 3, 4,
    // dragging 1 past 3 leaves 2, 3, 4; column 3 has rank 2, and inserting at 3 gives 2, 3, 1, 4.
    const int32_t avant = vers > 0 ? Rang(ColonneAffichee(vers)) : 0;
    InsererMaillon(e->complet, avant + 1, ordreComplet_);
  }
  InvaliderListe();
  TKvdDrawAbstractList::ColumnMoved(de, vers);
}

void TKvdStringList::RowMoved(int32_t de, int32_t vers) {
  InvaliderListe();
  TKvdDrawAbstractList::RowMoved(de, vers);
}

bool TKvdStringList::TitreSurLignesFixes(int32_t aCol) const {
  const TInfoColonne* c = aCol >= 0 && aCol < NombreColonnes() ? ColonneALaPosition(aCol) : nullptr;
  return c && c->TitreSurLignesFixes();
}

void TKvdStringList::DrawCell(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  if (TInfoColonne* c = aCol >= 0 && aCol < NombreColonnes() ? ColonneALaPosition(aCol) : nullptr) {
    // The creation row is the last of the fixed rows, so it must be tested before the title
    // branch, which would take it too.
    if (KvdOptions().Contient(TKvdOption::AvecCreation) && aRow == FixedRows() - 1) {
      const QImage gauche = ImageCreation(false);
      const QImage droite = ImageCreation(true);
      // The right picture belongs to the last column before the right-fixed ones, not to the
      // grid's last.
      const bool derniere = aCol == ColCount() - RightFixedCols() - 1;
      QRect r = rect;
      // The outer columns give up the picture's width and 2 pixels: a picture 16 wide moves the
      // left edge by 18, and is itself drawn 1 pixel in.
      if (aCol == 0 && !gauche.isNull()) r.setLeft(r.left() + gauche.width() + 2);
      if (derniere && !droite.isNull()) r.setRight(r.right() - droite.width() - 2);
      c->DessinerLigneCreation(aCol, aRow, r, etat);
      if (QPainter* p = Canvas()) {
        // The top plus the height, because QRect::bottom() is one less and would shift the
        // centring.
        const int32_t bas = rect.top() + rect.height();
        if (aCol == 0 && !gauche.isNull())
          p->drawImage(rect.left() + 1, (rect.top() + bas - gauche.height()) / 2, gauche);
        if (derniere && !droite.isNull())
          p->drawImage(rect.left() + rect.width() - droite.width() - 1, (rect.top() + bas - droite.height()) / 2,
                       droite);
      }
    } else if (aRow < FixedRows()) {
      c->DessinerTitre(aCol, aRow, rect, etat);
    } else {
      c->DessinerCellule(aCol, aRow, rect, etat);
    }
  }
  // The base class draws after the column, and also gets the cells that have no declared column.
  TKvdDrawAbstractList::DrawCell(aCol, aRow, rect, etat);
}

}  // namespace vt
