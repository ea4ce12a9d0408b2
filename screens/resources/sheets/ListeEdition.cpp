/*
 * Runs one modal window that lists, creates, renames and deletes the entries of three tables:
 * places, countries and admission modalities. The kind given at construction selects the table,
 * its index, the columns and the services. Remplir copies the record numbers into lignes_ in index
 * order, and the drawing, selection and edit callbacks go from a grid row to a record through
 * EntreeDeLigne. Modifier leads to creation or change, after which the list is refilled if an
 * entry was added and the window resized. OuvrirListeEdition reports success after leaving the
 * chosen entry as its table's current record.
 */
#include "screens/resources/sheets/ListeEdition.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "data/commun/TableEntite.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/resources/rules/ListesEdition.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_ModaliteAdmission.h"
#include "services/traitements/TraitementsVT_Pays.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

using GL = TGenreListeEdition;

// Looks the table up at each call instead of keeping it. The result can be null, and callers test
// it before use.
void* TableDe(GL genre) {
  switch (genre) {
    case GL::Lieux: return XiLieu;
    case GL::Pays: return XiPays;
    case GL::Modalites: return XiModaliteAdmission;
  }
  return nullptr;
}

// The index that sorts the rows by label. Remplir goes through the table with it, so it decides
// the order shown.
int32_t IndexDe(GL genre) {
  switch (genre) {
    case GL::Lieux: return IndexLieuLibelle;
    case GL::Pays: return IndexPaysNom;
    case GL::Modalites: return IndexModaliteAdmissionLibelle;
  }
  return 1;
}

// Character width of the lists' font: 9 pixels at every display size.
constexpr int32_t LargeurCaractereListe = 9;

// The number of widths is also the number of columns that DeclarerColonnes creates. For places 30
// characters make 270 pixels, plus the scroll bar: 286 with a bar of 16. The 30 and 60 characters
// are the lengths that EditerLieuOuModalite accepts.
std::vector<int32_t> LargeursColonnes(GL genre) {
  const int32_t fleche = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  switch (genre) {
    case GL::Lieux: return {fleche + 30 * LargeurCaractereListe};
    case GL::Pays: return {50, 200, 200};
    case GL::Modalites: return {fleche + 60 * LargeurCaractereListe};
  }
  return {};
}

// The text of one cell. The column matters for countries only: 0 is the code, 1 the name, anything
// else the nationality.
std::string TexteLigne(GL genre, uint32_t n, int32_t colonne) {
  switch (genre) {
    case GL::Lieux: {
      TypeChaineCourte30 libelle;
      LibelleLieu(n, libelle);
      return libelle.Texte();
    }
    case GL::Modalites: {
      std::string texte;
      LibelleModaliteAdmission(n, texte);
      return texte;
    }
    case GL::Pays: {
      std::string texte;
      if (colonne == 0) CodePays(n, texte);
      else if (colonne == 1) NomPays(n, texte);
      else NationalitePays(n, texte);
      return texte;
    }
  }
  return {};
}

}  // namespace

// The columns are declared before the rows are loaded, and Ajuster comes last because it computes
// the size from the number of rows. The callbacks capture this, so they read genre_ and lignes_ as
// they stand when called.
TFicheListeEdition::TFicheListeEdition(GL genre, const QString& titre, QWidget* parent)
    : TQLSkinFormArrondie(parent, titre, ServicesApplicationToolkit().GetSkinData(1)), genre_(genre) {
  PreparerFicheDialogue(*this, "FicheListeEdition");
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(0, 0, 0, 0);
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeEdition");
  const bool pays = genre == GL::Pays;
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine});
  // A creation row, deletion and change in place; one row chosen at a time.
  l->SetKvdOptions({TKvdOption::AvecCreation, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
  // The countries have a title row above their creation row.
  l->SetFixedRows(pays ? 2 : 1);
  liste_->SetLibelleCreationCourt(Q(pays ? SupConstNouvelleListe : SupConstNouveauListe));
  liste_->SetLibelleCreationLong(Q(genre == GL::Lieux ? EcrLstEditionNouveau
                                   : pays             ? EcrLstEditionNouvelleNationalite
                                                      : EcrLstEditionNouvelleAdmission));
  // A vertical bar only, when the rows do not fit: no counts, no horizontal bar.
  liste_->LibelleSelection().SetVisible(false);
  liste_->LibelleExtraction().SetVisible(false);
  DeclarerColonnes();
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return EntreeDeLigne(c.Y - s->Liste()->FixedRows() + 1) != 0;
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // The selected row's entry becomes its table's current record.
  liste_->SurSelection = [this](TQLSkinListe*) {
    const uint32_t entree = Selection();
    if (void* xi = TableDe(genre_); xi && entree) XiLire(xi, entree);
  };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t r) {
    const uint32_t entree = EntreeDeLigne(r - s->Liste()->FixedRows() + 1);
    // For countries the text given is the nationality, column 2, whichever column is concerned;
    // the other kinds have a single column.
    return entree ? Q(TexteLigne(genre_, entree, genre_ == GL::Pays ? 2 : 0)) : QString();
  };
  liste_->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
  // A created row asked its list to bring it into view once the edit ended.
  liste_->SurTerminerEdition = [this](TKvdCustomAbstractList* liste) {
    if (hautDemande_ > 0) liste->SetLigneHaut(hautDemande_ + liste->FixedRows() - 1);
    hautDemande_ = 0;
  };
  colonne->addWidget(liste_, 1);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{quitter_, Q(EcrLstEditionFermer)}, {valider_, Q(EcrLstEditionValider)}},
                                         QSize(75, 25)));
  // The results are 1 for validation and 2 for closing; OuvrirListeEdition treats any result other
  // than 1 as a closing.
  connect(quitter_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  Remplir();
  Ajuster();
}

// Replaces the columns with one object per width, whose callbacks lead to this window's methods
// with their own column number. The titles are read for countries only, so that kind must not have
// more widths than the three titles.
void TFicheListeEdition::DeclarerColonnes() {
  const std::vector<int32_t> largeurs = LargeursColonnes(genre_);
  const QString titres[3] = {Q(SupConstCode), Q(SupAffInfosEleveIdentPays), Q(SupAffInfosEleveIdentNationalite)};
  liste_->SupprimerColonnes();
  for (size_t c = 0; c < largeurs.size(); ++c) {
    TypeChaineCourte30 id{};
    id.Definir(std::to_string(c));
    const int32_t col = int32_t(c);
    const QString titre = genre_ == GL::Pays ? titres[c] : QString();
    auto* colonne = new TInfoColonneCallbacks(id, largeurs[c], 0, titre);
    colonne->SurDessinerCellule = [this, col](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                              TListKvdDrawState) { DessinerCellule(col, aRow, rect); };
    colonne->SurDessinerLigneCreation = [this, col](TKvdCustomAbstractList*, int32_t, int32_t, const QRect& rect,
                                                    TListKvdDrawState) { DessinerLigneCreation(col, rect); };
    // Places and modalities have an empty title and no title row, so they get no title callback.
    if (!titre.isEmpty())
      colonne->SurDessinerTitre = [titre](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                          TListKvdDrawState) {
        if (QPainter* p = liste->Canvas()) DessinerTitreGras(*p, rect, titre);
      };
    // The flag is passed on by reference: setting it to false in Modifier or below keeps the walk
    // from opening the next cell.
    colonne->SurModifier = [this, col](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation&,
                                       bool& continuer) { Modifier(col, aRow, continuer); };
    liste_->AjouterInfoColonne(colonne);
  }
}

void TFicheListeEdition::DessinerCellule(int32_t colonne, int32_t rangee, const QRect& rect) {
  QPainter* p = liste_->Liste()->Canvas();
  // Fixed rows and rows past the end give 0, and nothing is drawn for them.
  const uint32_t entree = EntreeDeLigne(rangee - liste_->Liste()->FixedRows() + 1);
  if (p && entree) DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), Q(TexteLigne(genre_, entree, colonne)), 2, 2);
}

void TFicheListeEdition::DessinerLigneCreation(int32_t colonne, const QRect& rect) {
  // The code typed so far sits at the right of its cell, the name that
  // follows at the left, so that the two read as one line being made.
  QPainter* p = liste_->Liste()->Canvas();
  // Places and modalities have nothing to show here, as their single cell creates the entry at
  // once. The nationality is left out for the same reason: its entry ends the creation.
  if (!p || genre_ != GL::Pays || colonne > 1) return;
  const std::string& texte = colonne == 0 ? codeEnCours_ : nomEnCours_;
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), Q(texte), 2, 2, colonne == 0 ? Qt::AlignRight : Qt::AlignLeft);
}

// Rebuilds the line numbers from the table. To be called after each creation or deletion, as the
// lines then shift; an earlier line number must not be reused afterwards.
void TFicheListeEdition::Remplir() {
  lignes_.clear();
  if (void* xi = TableDe(genre_)) {
    TPositionXi position(xi);
    const uint32_t tous = XiNombre(xi);
    // Ranks run from 1 to the count. A rank that gives 0 is skipped, so lignes_ holds no zero and
    // EntreeDeLigne can use 0 for "no entry".
    for (uint32_t rang = 1; rang <= tous; ++rang)
      if (const uint32_t n = XiArticleDeRang(xi, rang, IndexDe(genre_))) lignes_.push_back(n);
  }
  const TKvdStringList* l = liste_->Liste();
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
}

// Sizes the list and then the window from the number of rows, fixed ones included, so it must
// follow any change in that number. With 10 entries a country list counts 12 rows, a list of
// places 11.
void TFicheListeEdition::Ajuster() {
  TMesuresListeEdition m;
  m.hauteurLigne = liste_->Liste()->DefaultRowHeight();
  m.legende = 0;  // the skinned title band is part of the client frame here
  m.cadreVertical = m.cadreHorizontal = TQLSkinListe::LargeurBordure;
  m.largeurBarre = TQLSkinListe::LargeurAscenseur;
  const int32_t lignesFixes = liste_->Liste()->FixedRows();
  const TGeometrieListeEdition g =
      GeometrieListeEdition(int32_t(lignes_.size()) + lignesFixes, LargeursColonnes(genre_), m);
  liste_->SetScrollBars(g.barreVerticale ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
  liste_->setFixedSize(g.largeurListe, g.hauteurListe);
  SetClientSize(g.largeurFenetre, g.hauteurListe + m.hauteurBoutons + 10);
}

void TFicheListeEdition::Placer(const QPoint& coin) { move(CoinSurEcran(coin, size())); }

// The line of a record, counted from 1, or -1 if it is not listed. It searches lignes_ from the
// start, so it is right only after a refill.
int32_t TFicheListeEdition::LigneDe(uint32_t numero) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i] == numero) return int32_t(i) + 1;
  return -1;
}

// The reverse of LigneDe, with 0 for a line outside the list. Callers rely on that 0 and pass
// lines computed from fixed rows without checking them.
uint32_t TFicheListeEdition::EntreeDeLigne(int32_t ligne) const {
  return ligne >= 1 && size_t(ligne) <= lignes_.size() ? lignes_[size_t(ligne - 1)] : 0;
}

QRect TFicheListeEdition::Cellule(int32_t ligne, int32_t colonne) const {
  const TKvdStringList* l = liste_->Liste();
  return l->RectangleCellule(colonne, ligne == 0 ? l->FixedRows() - 1 : l->FixedRows() + ligne - 1);
}

uint32_t TFicheListeEdition::Selection() const {
  // Both the selected rows and the lines are counted from 1, so the first selected row is the one
  // asked for.
  return liste_->NombreSelections() > 0 ? EntreeDeLigne(int32_t(liste_->LigneSelectionnee(1))) : 0;
}

void TFicheListeEdition::Selectionner(uint32_t numero) {
  // A number that is not listed leaves the selection and the current record untouched. After a
  // creation, Remplir must therefore run first.
  const int32_t l = LigneDe(numero);
  if (l < 0) return;
  liste_->ViderSelection();
  liste_->AjouterSelection(uint32_t(l));
  if (void* xi = TableDe(genre_)) XiLire(xi, numero);
  // Brought into view when the edit ends: the rows shown below the fixed ones.
  const TKvdStringList* k = liste_->Liste();
  // The rows that fit, less two: a view of 380 pixels with rows of 19 gives 20 - 2 = 18.
  const int32_t v = k->viewport()->height() / std::max(1, k->DefaultRowHeight()) - 2;
  // Only noted here: this runs inside the edit of the creation row, and SurTerminerEdition does
  // the scrolling once that edit has ended.
  hautDemande_ = LigneHautApresCreation(l, std::max(1, k->LigneHaut() - k->FixedRows() + 1), v);
  liste_->Liste()->viewport()->update();
}

bool TFicheListeEdition::SaisirCellule(int32_t colonne, int32_t rangee, QString& texte, int32_t longueur,
                                       bool* normal) {
  TKvdStringList* l = liste_->Liste();
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // Opens the entry over the cell and returns whether the text is to be kept. The separate flag
  // tells, in addition, whether a validation key ended it: a text can be kept with no key pressed.
  const bool garde = SaisirTexteDansListe(l, l->RectangleCellule(colonne, rangee), texte, touche, {}, 0, longueur);
  if (normal) *normal = garde && touche != TypeToucheDeValidation::tvAucune;
  return garde;
}

void TFicheListeEdition::Modifier(int32_t colonne, int32_t rangee, bool& continuer) {
  const TKvdStringList* l = liste_->Liste();
  // The last fixed row creates, the rows below change an entry. From here on an entry of 0 means
  // creation, which is why a data row without an entry must be turned away just after.
  const bool creation = rangee == l->FixedRows() - 1;
  const uint32_t entree = creation ? 0 : EntreeDeLigne(rangee - l->FixedRows() + 1);
  if (!creation && !entree) {
    continuer = false;
    return;
  }
  if (genre_ == GL::Pays)
    EditerPays(entree, colonne, rangee, continuer);
  else
    EditerLieuOuModalite(entree, rangee, continuer);
  // A creation adds a row, so the window is measured again after each edit; with nothing changed
  // it gets the same size.
  Ajuster();
}

void TFicheListeEdition::EditerLieuOuModalite(uint32_t entree, int32_t rangee, bool& continuer) {
  // One cell: the walk stops after it.
  continuer = false;
  const bool lieu = genre_ == GL::Lieux;
  void* xi = TableDe(genre_);
  if (!xi) return;
  TPositionXi position(xi);
  QString texte = entree ? Q(TexteLigne(genre_, entree, 0)) : QString();
  // An abandoned entry leaves without touching the table. The limit is 30 characters for a place
  // and 60 for a modality.
  if (!SaisirCellule(0, rangee, texte, lieu ? 30 : 60)) return;
  // Places are trimmed; a modality is kept as typed.
  const std::string valeur = lieu ? SansBlancsAutour(texte.toStdString()) : texte.toStdString();
  if (entree) {
    // The row keeps its place until the list is opened again.
    if (lieu) ModifierLibelleLieu(entree, valeur);
    else ModifierLibelleModaliteAdmission(entree, valeur);
    return;
  }
  if (!(lieu ? CreerLieu(valeur, 0) : CreerModaliteAdmission(valeur))) {
    RefuserAvecBip(SupConstNomDejaDansListe.Texte());
    return;
  }
  // The creation leaves the new record current. Its number is taken before Remplir, and not its
  // line, because the refill puts the entry at its place in label order.
  const uint32_t cree = XiArticleCourant(xi);
  SignalerModificationBase();
  Remplir();
  // The new entry chosen, as validating now would take it.
  Selectionner(cree);
}

void TFicheListeEdition::EditerPays(uint32_t entree, int32_t colonne, int32_t rangee, bool& continuer) {
  if (!XiPays) return;
  TPositionXi position(XiPays);
  const int32_t longueurs[3] = {3, 30, 30};
  if (entree) {
    // A change of a data row's cell: the walk stops there.
    continuer = false;
    QString texte = Q(TexteLigne(genre_, entree, colonne));
    if (!SaisirCellule(colonne, rangee, texte, longueurs[colonne])) return;
    const std::string valeur = texte.toStdString();
    if (colonne == 0) {
      ModifierCodePays(entree, valeur);
    } else if (colonne == 1) {
      ModifierNomPays(entree, valeur);
    } else if (entree == NumeroPaysParDefaut()) {
      RefuserAvecBip(EcrLstSelectionRefPaysParDefaut.Texte() + "\r\n" +
                     EcrLstSelectionModificationImpossible.Texte());
    } else if (!ModifierNationalitePays(entree, valeur)) {
      RefuserAvecBip(SupConstNomDejaDansListe.Texte());
    } else {
      SignalerModificationBase();
    }
    return;
  }
  // A new country, column by column as the walk goes: the code, then the
  // name, then the nationality, which creates it. Escape or leaving the
  // field stops.
  if (colonne == 0) {
    // Entering the first column starts a new country, so nothing typed for an earlier one is kept.
    codeEnCours_.clear();
    nomEnCours_.clear();
  }
  bool normal = false;
  QString texte;
  // The code and the name must end with a validation key for the walk to go on. The nationality
  // needs only to be kept, so leaving that last field with its text kept still creates the
  // country.
  if (!SaisirCellule(colonne, rangee, texte, longueurs[colonne], &normal) || (colonne < 2 && !normal)) {
    codeEnCours_.clear();
    nomEnCours_.clear();
    continuer = false;
    return;
  }
  if (colonne == 0) {
    codeEnCours_ = texte.toStdString().substr(0, 3);
    // Returns with continuer untouched, so the walk moves on to the name, as it does from the name
    // to the nationality.
    return;
  }
  if (colonne == 1) {
    nomEnCours_ = texte.toStdString();
    return;
  }
  continuer = false;
  // Takes the two texts and empties the members in one step, so the creation row no longer shows
  // them whether the creation succeeds or is refused.
  const std::string code = std::exchange(codeEnCours_, {}), nom = std::exchange(nomEnCours_, {});
  // The arguments are not in column order: name, nationality, then code.
  if (!CreerPays(nom, texte.toStdString(), code)) {
    RefuserAvecBip(SupConstNomDejaDansListe.Texte());
    return;
  }
  const uint32_t cree = XiArticleCourant(XiPays);
  SignalerModificationBase();
  Remplir();
  Selectionner(cree);
}

// Deletes the selected entry after two checks, that it is not in use and that the user agrees.
// False means that nothing was deleted, be it for lack of a selection, a refusal or a service that
// failed.
bool TFicheListeEdition::SupprimerSelection() {
  const uint32_t entree = Selection();
  void* xi = TableDe(genre_);
  if (!entree || !xi) return false;
  TPositionXi position(xi);
  // The tests for use take no argument and look at the current record, so the entry must be read
  // before them.
  if (!XiLire(xi, entree)) return false;
  const bool utilise = genre_ == GL::Lieux  ? LieuCourantUtilise()
                       : genre_ == GL::Pays ? PaysCourantUtilise()
                                            : ModaliteAdmissionCouranteUtilisee();
  if (utilise) {
    const TChaineRessource& refus = genre_ == GL::Lieux  ? EcrLstSelectionSuppressionImpossible4
                                    : genre_ == GL::Pays ? EcrLstSelectionSuppressionImpossible2
                                                         : EcrLstSelectionSuppressionImpossible5;
    AfficherInformation(refus.Texte(), EcrLstSelectionSuppressionImpossible3.Texte());
    return false;
  }
  const TChaineRessource& question = genre_ == GL::Lieux  ? SupAffInfosEleveIdentLieuConfirmerSuppressionLieu
                                     : genre_ == GL::Pays ? EcrLstSelectionSupprimerPays
                                                          : SupAffInfosEleveIdentLieuConfirmerSuppressionModaliteAdmission;
  // Only an explicit yes goes on; any other way of closing the question keeps the entry.
  if (AfficherBoiteDeDialogue(true, question.Texte(), std::string(), false, 0, 0, 0, nullptr,
                              BD_Oui | BD_Non | BD_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return false;
  const bool fait = genre_ == GL::Lieux  ? SupprimerLieu(entree)
                    : genre_ == GL::Pays ? SupprimerPays(entree)
                                         : SupprimerModaliteAdmission(entree);
  if (!fait) return false;
  SignalerModificationBase();
  Remplir();
  if (genre_ != GL::Modalites) liste_->ViderSelection();
  Ajuster();
  liste_->Liste()->viewport()->update();
  return true;
}

// Reads the chosen entry once more so that it is current when the window closes. It gives 0 with
// no selection or if the record cannot be read.
uint32_t TFicheListeEdition::ChoisirSelection() {
  const uint32_t entree = Selection();
  void* xi = TableDe(genre_);
  return entree && xi && XiLire(xi, entree) ? entree : 0;
}

// Opens the window and waits for it to close. The result is 1 only if the user validated and an
// entry could be read; validating with nothing selected counts as closing, 2. Entries created or
// deleted meanwhile remain so in both cases.
int32_t OuvrirListeEdition(GL genre, const QString& titre, const QPoint& coin) {
  TFicheListeEdition fiche(genre, titre);
  fiche.Placer(coin);
  const int32_t resultat = fiche.exec();
  if (resultat != 1) return 2;
  return fiche.ChoisirSelection() ? 1 : 2;
}

// True means that the chosen place is the current record of its table, where the caller picks it
// up. The other openers below follow the same rule.
bool EditerListeLieux(const QPoint& coin) { return OuvrirListeEdition(GL::Lieux, Q(EcrLstEditionLieux), coin) == 1; }
// Towns are the same table as places, opened under another title, so a change made here shows in
// both lists.
bool EditerListeVilles(const QPoint& coin) {
  return OuvrirListeEdition(GL::Lieux, Q(EcrLstEditionVilles), coin) == 1;
}
bool EditerListeNationalites(const QPoint& coin) {
  return OuvrirListeEdition(GL::Pays, Q(EcrLstEditionNationalites), coin) == 1;
}
bool EditerListeModalitesAdmission(const QPoint& coin) {
  return OuvrirListeEdition(GL::Modalites, Q(EcrLstEditionModaliteAdmission), coin) == 1;
}

}  // namespace vt
