/*
 * Keeps the rows of a table sorted on one or more key columns, with an optional uniqueness rule.
 * Rows are held in two lists: triees_, in key order, and attentes_, the rows still to be placed.
 * Without a uniqueness rule changes only queue rows, and Trier places them when a search or
 * listing needs the order; with a rule, Inserer places a row at once so that it can report a
 * duplicate. Retirer belongs before a key change and Inserer after it. TIndexReferences applies
 * the same machinery to one reference column and searches by reference value.
 */
#include "database/model/Index.h"

#include "database/model/Article.h"
#include "database/model/ListeArticles.h"
#include "database/model/Table.h"

namespace vt {

namespace {

std::string LignesEnTexte(const TTableauIndices& lignes) {
  std::string texte;
  for (int32_t p = 1; p <= lignes.Nombre(); ++p) {
    if (p > 1) texte += ", ";
    texte += std::to_string(lignes.Element(p));
  }
  return texte;
}

const char* UniciteXML(TypeRegleUnicite regle) {
  switch (regle) {
    case ruiCleUnique:
      return "unique";
    case ruiCleUniqueSiNonNulle:
      return "saufzero";
    default:
      return "sans";
  }
}

}  // namespace

// ---- TIndex --------------------------------------------------------------------------------

TIndex::TIndex(std::string nom, TypeRegleUnicite regle, TCustomTable* table)
    : nom_(std::move(nom)), table_(table), regle_(regle) {}

TIndex::TIndex(std::string nom, TypeRegleUnicite regle, std::span<const TypeChampCle> cles, TCustomTable* table)
    : TIndex(std::move(nom), regle, table) {
  if (table_) {
    // Keys can only be resolved through a table; a number without a column there raises
    // ERangeError before any row is queued.
    for (const TypeChampCle& cle : cles) {
      TCustomChamp* colonne = table_->Colonne(cle.Numero);
      if (!colonne) throw ERangeError("Index de propriété hors limites (" + std::to_string(cle.Numero) + ")");
      AjouterChampCle(colonne, cle.Numero, cle.Decroissant, cle.Mode);
    }
  }
  Remplir();
}

void TIndex::AjouterChampCle(TCustomChamp* colonne, int32_t numero, bool decroissant, int32_t mode) {
  cles_.push_back(ChampCle{colonne, numero, decroissant, mode});
  // This set is intersected with the changed fields to decide whether a change touches the index,
  // so it must cover the number of each key column.
  concernes_.Inclure(numero);
}

void TIndex::Remplir() {
  if (!table_) return;
  // Storage positions follow the rows, which is the order of "Index0".
  int32_t ligne;
  for (int32_t position = 0; table_->Numerotation().LigneDePosition(position, ligne); ++position)
    attentes_.Ajouter(uint32_t(ligne));
  // Under a uniqueness rule the rows are placed straight away; otherwise they wait until the order
  // is first needed.
  if (regle_ != ruiSansRegle) Trier();
}

void TIndex::AvantDestruction() {
  // From here on an unforced Inserer does nothing and answers true.
  etat_ = EI_Detruite;
  TCustomTracable::AvantDestruction();
}

void TIndex::Assign(const TIndex& autre) {
  // Only the row lists are copied. Keys, rule and table stay this index's own, so the copied order
  // holds only if both indexes sort alike.
  triees_.Copier(autre.triees_);
  attentes_.Copier(autre.attentes_);
}

void TIndex::Vider() {
  triees_.Vider();
  attentes_.Vider();
}

bool TIndex::EstDeriveInvalide() const {
  for (const ChampCle& cle : cles_)
    if (cle.Colonne->EstDeriveInvalide()) return true;
  return false;
}

bool TIndex::Trier() {
  if (EstDeriveInvalide()) {
    // Derived keys changed somewhere on their paths: every place is doubtful.
    for (int32_t p = 1; p <= triees_.Nombre(); ++p) attentes_.Ajouter(triees_.Element(p));
    triees_.Vider();
  }
  // Each successful Inserer removes its row from attentes_, which ends the loop. A refused
  // duplicate stays queued and stops the sort with false. Force is needed because an unforced call
  // could queue the row again instead of placing it.
  while (attentes_.Nombre() > 0)
    if (!Inserer(int32_t(attentes_.Element(1)), {}, true, false)) return false;
  return true;
}

int8_t TIndex::Comparer(int32_t a, int32_t b) {
  for (const ChampCle& cle : cles_) {
    // The first key that differs decides. A descending key flips the sign: if a is below b on it,
    // -1 becomes 1 and a sorts after b.
    int8_t r = cle.Colonne->Comparer(cle.Colonne, a, nullptr, cle.Mode, b);
    if (r != 0) return cle.Decroissant ? int8_t(-r) : r;
  }
  return 0;
}

int8_t TIndex::ComparerArticle(TArticle* article, int32_t ligne) {
  TCustomTable* source = article ? article->Table() : nullptr;
  int32_t ligneSource = article ? article->Ligne() : MaxInt;
  for (const ChampCle& cle : cles_) {
    // Without a column of its own, the article's key reads as empty.
    TCustomChamp* colonne = source ? source->Colonne(cle.Numero) : nullptr;
    // The article's value is read from its own table, which need not be the index's table; row
    // MaxInt stands for a missing value.
    int8_t r = colonne ? cle.Colonne->Comparer(colonne, ligneSource, nullptr, cle.Mode, ligne)
                       : cle.Colonne->Comparer(cle.Colonne, MaxInt, nullptr, cle.Mode, ligne);
    if (r != 0) return cle.Decroissant ? int8_t(-r) : r;
  }
  return 0;
}

void TIndex::Position(int32_t ligne, int32_t& position, bool& cleEgale, bool& trouvee) {
  // Positions start at 1, so both bounds begin just outside the list and an empty list gives
  // position 1.
  int32_t bas = 0, haut = triees_.Nombre() + 1;
  position = MaxInt;
  cleEgale = trouvee = false;
  while (haut > bas + 1) {
    int32_t milieu = (bas + haut) / 2;
    uint32_t v = triees_.Element(milieu);
    if (v == uint32_t(ligne)) {
      position = milieu;
      trouvee = true;
      return;
    }
    int8_t r = Comparer(ligne, int32_t(v));
    if (r < 0) {
      haut = milieu;
    } else if (r > 0) {
      bas = milieu;
    } else {
      cleEgale = true;
      // Equal keys are ordered by row number, which gives every row one definite place. With rows
      // 4 and 9 sharing a key, row 7 goes right of 4, then left of 9, and gets position 2 with
      // cleEgale set.
      if (v > uint32_t(ligne)) haut = milieu;
      else bas = milieu;
    }
  }
  position = haut;
}

int32_t TIndex::Chercher(TArticle* article, int32_t& position, bool& cleEgale) {
  Trier();
  position = MaxInt;
  cleEgale = false;
  int32_t nombre = triees_.Nombre();
  TypeReferenceArticle reference = article ? article->Reference() : ReferenceNulle;
  bool ici = !EstReferenceNulle(reference) && reference.Table == table_;
  int32_t statut = StatutAuDela;
  // The position remembered from the last search is tried first. It counts only if that place
  // still holds the article's row and the key still compares equal.
  int32_t p = article ? article->PositionIndex() : 0;
  if (ici && p > 0 && p <= nombre && triees_.Element(p) == uint32_t(reference.Ligne) &&
      ComparerArticle(article, reference.Ligne) == 0) {
    position = p;
    statut = StatutTrouve;
  } else {
    int32_t bas = 0, haut = nombre + 1;
    while (haut > bas + 1) {
      int32_t milieu = (bas + haut) / 2;
      int32_t v = int32_t(triees_.Element(milieu));
      int8_t r = ComparerArticle(article, v);
      if (ici && v == reference.Ligne && r == 0) {
        // The article's own row: its key is no duplicate of itself.
        haut = milieu;
        statut = StatutTrouve;
        break;
      }
      if (r < 0) {
        haut = milieu;
      } else if (r > 0) {
        bas = milieu;
      } else {
        cleEgale = true;
        position = milieu;
        // The search goes on to the left after a match, so position ends on the first row with
        // that key rather than on an arbitrary one.
        haut = milieu;
        statut = StatutTrouve;
      }
    }
    if (position == MaxInt) position = haut;
    // Past the last row, which includes an empty index, the position becomes MaxInt; a place
    // inside the list without a match is reported as StatutSuivant.
    if (position > nombre) {
      position = MaxInt;
      statut = StatutAuDela;
    } else if (statut == StatutAuDela) {
      statut = StatutSuivant;
    }
  }
  if (article) article->DefinirPositionIndex(position);
  return statut;
}

bool TIndex::CleVide(TCustomTable* table, int32_t ligne) const {
  for (const ChampCle& cle : cles_) {
    TCustomChamp* colonne = table ? table->Colonne(cle.Numero) : nullptr;
    // One filled key column is enough to make the key non-empty; a column the table does not have
    // counts as empty.
    if (colonne && !colonne->EstVide(ligne)) return false;
  }
  return true;
}

bool TIndex::EstDoublon(TArticle* article, const TypeEnsembleChamps& changes) {
  // Without a rule, or when no key column changed, no search is made.
  if (regle_ == ruiSansRegle || (changes * concernes_).EstVide()) return false;
  int32_t position;
  bool cleEgale;
  Chercher(article, position, cleEgale);
  if (!cleEgale) return false;
  // Under ruiCleUniqueSiNonNulle several rows may share a key as long as all its columns are
  // empty.
  return !(regle_ == ruiCleUniqueSiNonNulle && CleVide(article->Table(), article->Ligne()));
}

bool TIndex::Inserer(int32_t ligne, const TypeEnsembleChamps& changes, bool force, bool creation) {
  if (etat_ != EI_Valide && !force) {
    // Rows met while loading are only queued, so no key is compared and no duplicate is reported
    // at this stage.
    if (etat_ == EI_EnChargement) attentes_.Ajouter(uint32_t(ligne));
    return true;
  }
  bool concerne = !(changes * concernes_).EstVide();
  // Trier forces placement. Otherwise a row is placed at once only under a uniqueness rule, and
  // when it is new or one of its keys changed.
  if (force || (regle_ != ruiSansRegle && (creation || concerne))) {
    int32_t position;
    bool cleEgale, trouvee;
    Position(ligne, position, cleEgale, trouvee);
    if (!trouvee) {
      // A refusal leaves both lists as they were: a row that was waiting still waits, and a new
      // one is in neither list.
      if (cleEgale && regle_ != ruiSansRegle && !(regle_ == ruiCleUniqueSiNonNulle && CleVide(table_, ligne)))
        return false;
      triees_.InsererA(uint32_t(ligne), position);
    }
    attentes_.Supprimer(uint32_t(ligne));
    return true;
  }
  if (creation || concerne) attentes_.Ajouter(uint32_t(ligne));
  return true;
}

void TIndex::Retirer(int32_t ligne, const TypeEnsembleChamps& changes, bool definitif) {
  if ((changes * concernes_).EstVide() && !definitif) return;
  int32_t position;
  // A waiting row has no sorted place to give up. It keeps waiting for its new key unless the
  // removal is final.
  if (attentes_.Chercher(uint32_t(ligne), position)) {
    if (definitif) attentes_.SupprimerPosition(position);
    return;
  }
  // This search goes by key, so it should run while the row still holds its old value; otherwise
  // it falls back on a linear scan.
  position = PositionDeLigne(ligne);
  if (position < 1 || position > triees_.Nombre()) return;
  triees_.SupprimerPosition(position);
  // After a change that is not final the row waits here, so that the next sort places it by its
  // new key.
  if (!definitif) attentes_.Ajouter(uint32_t(ligne));
}

int32_t TIndex::PositionDeLigne(int32_t ligne) {
  Trier();
  int32_t position;
  bool cleEgale, trouvee;
  Position(ligne, position, cleEgale, trouvee);
  if (trouvee) return position;
  // A key changed behind the index's back leaves the row out of its place:
  // it is still found, by a scan.
  position = 1;
  if (triees_.ChercherLineaire(uint32_t(ligne), position)) return position;
  // One past the end means the row is not in the index; Retirer tests for this before removing
  // anything.
  return triees_.Nombre() + 1;
}

int32_t TIndex::LigneA(int32_t position) {
  Trier();
  return position >= 1 && position <= triees_.Nombre() ? int32_t(triees_.Element(position)) : MaxInt;
}

TListeArticles* TIndex::ListeArticles() {
  Trier();
  TListeArticles* liste = TListeArticles::Create(true);
  for (int32_t p = 1; p <= triees_.Nombre(); ++p) liste->AjouterReference(int32_t(triees_.Element(p)), table_);
  return liste;
}

pugi::xml_node TIndex::EcrireXML(pugi::xml_node parent, int32_t mode) {
  // Only mode 1 produces a node; other modes return an empty one and leave the parent untouched.
  if (mode != 1) return {};
  pugi::xml_node noeud = parent.append_child("index");
  noeud.append_attribute("nom") = nom_.c_str();
  noeud.append_attribute("unicite") = UniciteXML(regle_);
  for (const ChampCle& cle : cles_) {
    pugi::xml_node champ = cle.Colonne->EcrireXML(noeud, mode);
    champ.append_attribute("sens") = cle.Decroissant ? "decroissant" : "croissant";
    // This is the key's own comparison mode, not the writing mode passed to the method.
    champ.append_attribute("mode") = std::to_string(cle.Mode).c_str();
  }
  return noeud;
}

std::string TIndex::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  std::string texte = TCustomTracable::TracerProprietes(&t);
  texte += t.Propriete("Nom", nom_);
  texte += t.Propriete("Etat", TChaineType::EtatInstanceEnTexte(etat_));
  texte += t.Propriete("Table de classe", table_ ? table_->ClasseArticle()->NomClasse() : std::string("NIL"));
  texte += t.Propriete("RegleUnicite", TChaineType::RegleUniciteEnTexte(regle_));
  texte += t.Propriete("NombreChamps", std::to_string(cles_.size()));
  texte += t.Propriete("ChampsConcernes", TChaineType::EnsembleChampsEnTexte(concernes_));
  texte += t.Propriete("Nombre articles triés", std::to_string(triees_.Nombre()));
  texte += t.Propriete("Nombre articles à trier", std::to_string(attentes_.Nombre()));
  return texte;
}

std::string TIndex::TracerParametres(uint8_t, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  if (!t.Actif) return {};
  return t.Propriete("Articles triés", LignesEnTexte(triees_)) +
         t.Propriete("Articles à trier", LignesEnTexte(attentes_));
}

// ---- TIndexReferences ------------------------------------------------------------------------

TIndexReferences::TIndexReferences(TChampReference* colonne)
    : TIndex("", ruiSansRegle, colonne->Table()), colonne_(colonne) {
  // The base constructor used here adds no key and queues no row, so the key comes first and
  // Remplir second. Without a uniqueness rule Remplir does not sort, so no column value is read
  // during construction.
  AjouterChampCle(colonne, colonne->NumeroChamp(), false, 0);
  Remplir();
}

int32_t TIndexReferences::ChercherReference(const TypeReferenceArticle& reference, int32_t& position, bool& trouve) {
  Trier();
  const TTableauIndices& lignes = LignesTriees();
  int32_t bas = 0, haut = lignes.Nombre() + 1;
  trouve = false;
  while (haut > bas + 1) {
    int32_t milieu = (bas + haut) / 2;
    // The search holds only if this comparison orders references as the key column does in mode 0,
    // the order in which the rows were sorted.
    int8_t r = TMethodesReferenceArticle::Comparer(reference, colonne_->GetValeur(int32_t(lignes.Element(milieu))));
    if (r > 0) {
      bas = milieu;
    } else {
      if (r == 0) trouve = true;
      // An equal value also moves the upper bound, so the search ends on the first of a run: for
      // values A, B, B, C, looking for B hits position 2, then rejects 1 and returns 2.
      haut = milieu;
    }
  }
  position = haut;
  if (trouve) return StatutTrouve;
  if (position > lignes.Nombre()) {
    position = MaxInt;
    return StatutAuDela;
  }
  return StatutSuivant;
}

std::vector<int32_t> TIndexReferences::LignesDeValeur(const TypeReferenceArticle& reference) {
  std::vector<int32_t> lignes;
  int32_t position;
  bool trouve;
  if (ChercherReference(reference, position, trouve) != StatutTrouve) return lignes;
  const TTableauIndices& triees = LignesTriees();
  // Equal values lie side by side, so the first different one ends the run. Position breaks ties
  // by row number, which gives the rows in increasing order.
  for (; position <= triees.Nombre(); ++position) {
    int32_t ligne = int32_t(triees.Element(position));
    if (TMethodesReferenceArticle::Comparer(reference, colonne_->GetValeur(ligne)) != 0) break;
    lignes.push_back(ligne);
  }
  return lignes;
}

}  // namespace vt
