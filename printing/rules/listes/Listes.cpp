/*
 * Keeps the columns of a printed list and moves it from page to page over rows and columns. Column
 * widths may be clipped as columns are declared, or shared out by weight. A plain list steps
 * through rows and column groups according to its flags; TListeParcoursColonnes instead rebuilds
 * the page's columns from fixed left and right sets and a scrolling one between them. There a page
 * must be composed before PageSuivante, which counts the scrolling columns just shown from that
 * composition. TSourcesListes chains lists and remembers which pages each one took.
 */
#include "printing/rules/listes/Listes.h"

#include <algorithm>
#include <cstdlib>

#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Unites.h"

namespace vt {

void TColonne::CopierDe(const TColonne& autre) {
  Identifiant = autre.Identifiant;
  Largeur = autre.Largeur;
  Drapeaux = autre.Drapeaux;
}

int32_t TColonnesImprimableListe::Position(int32_t colonne) const {
  const int32_t fin = std::min(colonne, Nombre());
  int32_t somme = 0;
  for (int32_t i = 0; i < fin; ++i) somme += colonnes_[size_t(i)]->Largeur;
  return somme;
}

int32_t TColonnesImprimableListe::Largeur(int32_t colonne) const {
  if (colonne < 0 || colonne >= Nombre()) return 0;
  return colonnes_[size_t(colonne)]->Largeur;
}

int32_t TColonnesImprimableListe::MillimetresVersUnites(int32_t dixiemes) const {
  // Tenths of a millimetre to centimetres: 250 becomes 2.5.
  return ConvertisseurRequis().CentimetresVersPixelsX(static_cast<long double>(dixiemes) / 100);
}

TColonne& TColonnesImprimableListe::AjouterColonne(int32_t identifiant, int32_t largeur, int32_t drapeaux) {
  // Unless the flag lifts the limit, the column gets at most the width still free: with a total of
  // 500 and 450 declared, 80 becomes 50. The total must therefore be set before columns are added.
  if (!(drapeaux & kColonneNonLimitee)) {
    const int32_t total = largeurTotale_;
    const int32_t declare = LargeurCumulee();
    if (total < declare)
      largeur = 0;
    else if (int64_t(declare) + largeur > total)
      largeur = total - declare;
  }
  std::unique_ptr<TColonne> colonne = CreerColonne();
  colonne->Identifiant = identifiant;
  colonne->Largeur = largeur;
  colonne->Drapeaux = drapeaux;
  colonnes_.push_back(std::move(colonne));
  return *colonnes_.back();
}

TColonne& TColonnesImprimableListe::AjouterColonneMm(int32_t identifiant, int32_t drapeaux, int32_t dixiemes) {
  return AjouterColonne(identifiant, MillimetresVersUnites(dixiemes), drapeaux);
}

TColonne& TColonnesImprimableListe::AjouterCopie(const TColonne& colonne) {
  std::unique_ptr<TColonne> copie = CreerColonne();
  copie->CopierDe(colonne);
  colonnes_.push_back(std::move(copie));
  return *colonnes_.back();
}

int32_t TColonnesImprimableListe::IndiceColonne(int32_t identifiant) const {
  for (size_t i = 0; i < colonnes_.size(); ++i)
    if (colonnes_[i]->Identifiant == identifiant) return int32_t(i);
  return -1;
}

TColonne* TColonnesImprimableListe::ColonneIndice(int32_t i) const {
  if (i < 0 || i >= Nombre()) return nullptr;
  return colonnes_[size_t(i)].get();
}

TColonne* TColonnesImprimableListe::ColonneIdentifiant(int32_t identifiant) const {
  // An unknown identifier becomes index -1, for which ColonneIndice returns null.
  return ColonneIndice(IndiceColonne(identifiant));
}

std::vector<int32_t> TColonnesImprimableListe::Identifiants() const {
  std::vector<int32_t> ids;
  ids.reserve(colonnes_.size());
  for (const auto& c : colonnes_) ids.push_back(c->Identifiant);
  return ids;
}

int32_t TColonnesImprimableListe::LargeurCumulee() const { return Position(Nombre()); }

// Widths of proportional columns are weights on entry and real widths on return: with a total of
// 500 and 200 fixed, weights 1 and 2 become 100 and 200. Without any weight nothing changes and
// the result is false.
bool TColonnesImprimableListe::RepartirLargeur() {
  int64_t fixes = 0, poids = 0;
  int32_t derniere = -1;
  for (size_t i = 0; i < colonnes_.size(); ++i) {
    if (colonnes_[i]->Drapeaux & kColonneProportionnelle) {
      poids += colonnes_[i]->Largeur;
      derniere = int32_t(i);
    } else {
      fixes += colonnes_[i]->Largeur;
    }
  }
  if (poids <= 0) return false;
  const int64_t libre = std::llabs(int64_t(largeurTotale_) - fixes);
  for (const auto& c : colonnes_)
    if (c->Drapeaux & kColonneProportionnelle)
      c->Largeur = ArrondiImp(static_cast<long double>(c->Largeur) * libre / poids);
  // The last share takes the rounding, so that the columns fill the width exactly.
  if (derniere > 0) {
    int64_t autres = 0;
    for (size_t i = 0; i < colonnes_.size(); ++i)
      if (int32_t(i) != derniere) autres += colonnes_[i]->Largeur;
    // Three equal weights over 100 give 33, 33 and 34. Index 0 needs no correction: as last
    // proportional column it is the only one and already took the whole free width.
    colonnes_[size_t(derniere)]->Largeur = int32_t(std::llabs(int64_t(largeurTotale_) - autres));
  }
  return true;
}

TListe::TListe() : TListe(std::make_unique<TColonnesImprimableListe>()) {}

TListe::TListe(std::unique_ptr<TColonnesImprimableListe> colonnes) : colonnes_(std::move(colonnes)) {
  TListe::Initialiser();
}

void TListe::Initialiser() {
  Reinitialiser();
  Pages.clear();
}

bool TListe::ColonnesTerminees() const {
  if (!(Drapeaux & (kListeColonnesAvantLignes | kListeLignesAvantColonnes))) return true;
  return ColonneCourante + NombreColonnesGroupe() >= colonnes_->Nombre();
}

void TListe::PageSuivante() {
  if (Drapeaux & kListeColonnesAvantLignes) {
    if (ColonnesTerminees()) {
      if (!LignesTerminees()) LigneSuivante();
    } else {
      ColonnesSuivantes();
      PremiereLigne();
    }
  } else if (Drapeaux & kListeLignesAvantColonnes) {
    if (LignesTerminees()) {
      if (!ColonnesTerminees()) {
        PremiereLigne();
        ColonnesSuivantes();
      }
    } else {
      PremiereColonne();
      LigneSuivante();
    }
  } else {
    LigneSuivante();
  }
}

int32_t TListe::NombreColonnesGroupe() const {
  const int32_t total = colonnes_->LargeurTotale();
  int64_t somme = 0;
  int32_t nombre = 0;
  // The column that reaches or passes the total is still counted: widths of 200 with a total of
  // 500 make a group of three.
  for (int32_t i = ColonneCourante; i < colonnes_->Nombre() && somme < total; ++i) {
    somme += colonnes_->Largeur(i);
    ++nombre;
  }
  return nombre;
}

std::vector<int32_t> TListe::ColonnesGroupe() const {
  std::vector<int32_t> indices;
  const int32_t n = NombreColonnesGroupe();
  for (int32_t i = 0; i < n; ++i) indices.push_back(ColonneCourante + i);
  return indices;
}

int32_t TSourcesListes::Ajouter(std::unique_ptr<TListe> liste, bool ignorerVide) {
  if (ignorerVide && liste->EstTerminee()) return -1;
  listes_.push_back(std::move(liste));
  return Nombre() - 1;
}

void TSourcesListes::Vider() {
  listes_.clear();
  Indice = -1;
}

void TSourcesListes::Avancer() {
  // Moves by one list at most, so a next list that is already finished takes another call.
  if (TListe* liste = Courante(); liste && liste->EstTerminee()) ++Indice;
}

void TSourcesListes::MarquerPage(int32_t page) {
  if (TListe* liste = Courante()) liste->Pages.insert(page);
}

TListe* TSourcesListes::ListeDeLaPage(int32_t page) const {
  for (const auto& l : listes_)
    if (l->Pages.count(page)) return l.get();
  return nullptr;
}

TListeParcoursColonnes::TListeParcoursColonnes() = default;

void TListeParcoursColonnes::ColonnesSuivantes() {
  // Colonnes() still holds the page just composed; less the fixed columns, what remains is the
  // number of scrolling ones it showed. 7 columns with 2 left and 1 right advance by 4.
  ColonneCourante += Colonnes().Nombre() - ColonnesGauche.Nombre() - ColonnesDroite.Nombre();
}

void TListeParcoursColonnes::PageSuivante() {
  if (!ColonnesTerminees()) ColonnesSuivantes();
  if (!ColonnesTerminees()) {
    // The next page prints the same rows with the next column group.
    ColonneSuivanteMemorisee = ColonneCourante;
    LigneAtteinte = LigneCourante;
    LigneCourante = DebutGroupeLignes;
  } else if (!LignesTerminees()) {
    // If the previous column group stopped at row 20 and the last one does too, a new row group
    // starts at 20 with column 0. If the last one stopped at 15, its columns come back for the
    // remaining rows.
    if (LigneCourante == LigneAtteinte) {
      DebutGroupeLignes = LigneCourante;
      ColonneCourante = 0;
    } else {
      // The last group goes on with the rows it has not printed yet.
      ColonneCourante = ColonneSuivanteMemorisee;
    }
  }
}

void TListeParcoursColonnes::PreparerPage(TBlocImpression& bloc) {
  // Columns are declared while the scrolling set is empty. The total widths come first because
  // AjouterColonne clips against them.
  if (ColonnesDefilantes.Nombre() == 0) {
    // Declared columns are clipped to the block's width.
    for (TColonnesImprimableListe* c : {&ColonnesGauche, &ColonnesDroite, &ColonnesDefilantes})
      c->FixerLargeurTotale(bloc.Largeur());
    DeclarerColonnes(bloc);
  }
  ComposerPage();
}

void TListeParcoursColonnes::ComposerPage() {
  TColonnesImprimableListe& page = Colonnes();
  page.Vider();
  const int64_t droite = ColonnesDroite.LargeurCumulee();
  const int64_t total = page.LargeurTotale();
  for (int32_t i = 0; i < ColonnesGauche.Nombre(); ++i) page.AjouterCopie(*ColonnesGauche.ColonneIndice(i));
  if (ColonnesDefilantes.Nombre() > 0) {
    int32_t j = ColonneCourante;
    // Without this check the loop would copy no column and ColonnesSuivantes would not move on.
    if (page.LargeurCumulee() + int64_t(ColonnesDefilantes.Largeur(j)) + droite > total)
      throw EExceptionImpressionImpossibleEspace("");
    int32_t copiees = 0;
    // Room for the right-hand columns is reserved in advance: with a total of 500, 100 on the left
    // and 50 on the right, two scrolling columns of 150 fit and a third does not. A maximum of 0
    // or less sets no limit.
    while (j < ColonnesDefilantes.Nombre() &&
           page.LargeurCumulee() + int64_t(ColonnesDefilantes.Largeur(j)) <= total - droite &&
           (MaxColonnesParPage <= 0 || copiees < MaxColonnesParPage)) {
      page.AjouterCopie(*ColonnesDefilantes.ColonneIndice(j));
      ++j;
      ++copiees;
    }
  }
  for (int32_t i = 0; i < ColonnesDroite.Nombre(); ++i) page.AjouterCopie(*ColonnesDroite.ColonneIndice(i));
}

}  // namespace vt
