/*
 * Shows the course typologies in an editable list with colour, name, duration and structure
 * columns, and opens the other list form for a range of modes. The rows mirror a vector read
 * through the typology port; after a change the vector is read again, and the selection is carried
 * over by typology number because rows can move. A cell edit acts on its own row, while the two
 * pencils under the titles act on the whole selection. Changes go out at once, so closing has
 * nothing to save. Consultation mode blocks editing, creation and deletion.
 */
#include "screens/courses/typologies/FicheEdition.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "screens/courses/typologies/DessinTypologie.h"
#include "screens/courses/typologies/FicheEditionListe.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/CrayonListe.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int32_t LongueurNomTypologie = 13;

// The string_view compares the characters; comparing the two pointers would only tell whether they
// are the same address.
bool Est(const char* colonne, const char* id) { return std::string_view(colonne) == id; }

}  // namespace

// The order of the steps matters: the columns are declared before the pencils, whose place depends
// on them, the width is taken once the columns are known, and the first reload comes last because
// it fills the rows, then sets the state and place of the pencils.
TFicheEdition::TFicheEdition(uint8_t mode, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(edition::EcrEditionTypes), ServicesApplicationToolkit().GetSkinData(1)),
      mode_(mode),
      consultation_(AppelerPort(PortTypologies().Consultation)) {
  PreparerFicheDialogue(*this, "FicheEdition");
  auto* colonne = new QVBoxLayout(Client());
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeParametresDonnees");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  if (l->RowCount() < LignesFixes()) l->SetRowCount(LignesFixes());
  l->SetFixedRows(LignesFixes());
  // In consultation the list only shows: no creation row, nothing changes,
  // nothing is deleted.
  if (!consultation_) {
    l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecSuppression,
                      TKvdOption::AvecModification});
    liste_->SetLibelleCreationCourt(Q(SupConstNouveau1));
    liste_->SetLibelleCreationLong(Q(edition::EcrEditionNouveauTypeCliquez));
    liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
    liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
      const TypeTypologieListee* t = TypologieDeLigne(r);
      return t ? Q(LibelleTypologieNom(t->nom, t->predefinie, false)) : QString();
    };
    liste_->SurTerminerCreation = [this](TKvdCustomAbstractList*) {
      Recharger();
      return true;
    };
  }
  // Title and pencil rows have no typology behind them, so the cursor is kept to the rows that do.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return TypologieDeLigne(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurRequeteModification = [](TQLSkinListe*, TListCoord) { return true; };
  liste_->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
  liste_->SurSelection = [this](TQLSkinListe*) { PositionnerSelection(); };
  // The pencils are widgets laid over the list, not part of its cells, so they do not follow a
  // column by themselves when its width changes.
  liste_->OnColWidthsChanged = [this](TQLSkinListe*) { PlacerCrayons(); };
  DeclarerColonnes();

  // The pencils stand in the row under the duration and structure titles.
  const auto crayon = [this](const char* nom, const TChaineRessource& bulle) {
    auto* b = Nomme(new TQLFlatBoutonImage(liste_->Liste()->viewport()), nom);
    ChargerCrayonListe(b);
    b->setToolTip(Q(bulle));
    // Disabled until a typology is selected; PositionnerSelection turns it on and off afterwards.
    b->setEnabled(false);
    b->setVisible(!consultation_);
    return b;
  };
  crayonDuree_ = crayon("BtnCrayonDuree", edition::EcrAffModuleBtnCrayonDureeHint);
  crayonStructure_ = crayon("BtnCrayonStructure", edition::EcrAffModuleBtnCrayonStructureHint);
  crayonDuree_->OnClick = [this] { BtnCrayonDureeClick(); };
  crayonStructure_->OnClick = [this] { BtnCrayonStructureClick(); };
  // Cell rectangles are known once the list has its size.
  liste_->Liste()->viewport()->installEventFilter(this);

  // Wide enough for every column without a horizontal bar.
  int32_t largeur = liste_->LargeurTotale();
  // Room is kept for the vertical bar while it is hidden, so that it can appear later without
  // covering a column.
  if (liste_->AscenseurV()->isHidden()) largeur += TQLSkinListe::LargeurAscenseur;
  liste_->setFixedWidth(largeur);
  colonne->addWidget(liste_, 1);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{valider_, Q(edition::EcrEditionQuitterEdition)}}));
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });

  // Emptied before the reload, which would otherwise try to carry the current selection over to
  // the rows it reads.
  liste_->ViderSelection();
  Recharger();
  SetClientSize(liste_->width() + 20, 340);
}

// Declares the four columns from a local table and ties their drawing, editing and hints to the
// column identifier. The callbacks outlive the table: they hold their own copy of the title but
// only the pointer to the identifier, so identifiers must be constants that last as long as the
// form.
void TFicheEdition::DeclarerColonnes() {
  struct Colonne {
    const char* id;
    int32_t largeur;
    QString titre;
  };
  const Colonne colonnes[] = {{ColonneCouleur, 30, QString()},
                              {ColonneNom, 120, Q(edition::SupConstNom)},
                              {ColonneDuree, 60, Q(SupConstDuree2)},
                              {ColonneStructure, 100, Q(SupConstStructure)}};
  int32_t numeroNom = 0, numeroCouleur = 0;
  for (const Colonne& d : colonnes) {
    TypeChaineCourte30 id{};
    id.Definir(d.id);
    auto* c = new TInfoColonneCallbacks(id, d.largeur, 0, d.titre);
    const char* cle = d.id;
    // The titles stand on the first row; the second holds the pencils.
    c->SurDessinerTitre = [cle, titre = d.titre](TKvdCustomAbstractList* liste, int32_t, int32_t aRow,
                                                 const QRect& rect, TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      if (!p || aRow != 0) return;
      if (Est(cle, ColonneCouleur)) {
        const QImage palette = ImageColonne("PaletteDesCouleurs");
        if (!palette.isNull())
          p->drawImage(rect.left() + (rect.width() - palette.width()) / 2,
                       rect.top() + (rect.height() - palette.height()) / 2, palette);
        return;
      }
      DessinerTitreGras(*p, rect, titre);
    };
    c->SurDessinerCellule = [this, cle](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                        TListKvdDrawState etat) {
      DessinerCellule(cle, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    // Without this callback the column has no edit of its own in consultation; ModifierCellule
    // tests the mode again.
    if (!consultation_)
      c->SurModifier = [this, cle](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                                   bool& continuer) { ModifierCellule(cle, aRow, touche, continuer); };
    // The number given by the list is kept for the name and colour columns because the edit order
    // below is set by number, not by identifier.
    const int32_t numero = liste_->AjouterInfoColonne(c);
    if (Est(cle, ColonneNom)) numeroNom = numero;
    if (Est(cle, ColonneCouleur)) numeroCouleur = numero;
  }
  // A creation starts with the name, the one thing it asks.
  liste_->SetOrdreEdition(numeroNom, 1);
  liste_->SetOrdreEdition(numeroCouleur, 2);
  liste_->ShowHint = true;
  liste_->SurAccederHint = [](TQLSkinListe* s, uint32_t colonne, uint32_t, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne));
    if (nomCol == ColonneCouleur) return Q(edition::EcrEditionHintTypeColonneCouleur);
    if (nomCol == ColonneDuree) return Q(edition::EcrEditionHintTypeColonneDuree);
    if (nomCol == ColonneStructure) return Q(edition::EcrEditionHintTypeColonneStructure);
    return QString();
  };
  // The name column is refused here because it has no hint text: the callback above would answer
  // an empty string for it.
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) { return nomCol != ColonneNom; };
}

void TFicheEdition::DessinerCellule(const char* colonne, int32_t ligne, const QRect& rect, bool selectionnee) {
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  QPainter* p = liste_->Canevas();
  // Rows without a typology, such as the titles, leave here with nothing drawn.
  if (!t || !p) return;
  if (Est(colonne, ColonneCouleur)) {
    p->fillRect(rect.adjusted(1, 1, -1, -1), VersQColor(t->couleur));
  } else if (Est(colonne, ColonneNom)) {
    // The cell drawing fills its background with the painter's current brush, so changing the
    // brush is how the background is chosen. The list shares this painter between cells, hence the
    // restoring afterwards.
    const QBrush pinceau = p->brush();
    // A predefined name cannot be typed: it keeps the list's own background.
    if (t->predefinie && !selectionnee) p->setBrush(VersQColor(TQLSkinListe::CouleurFond(liste_->Liste())));
    DessinerCelluleTypologie(*p, rect, Q(LibelleTypologieNom(t->nom, t->predefinie, false)), t->couleur,
                             int(Qt::AlignLeft | Qt::AlignVCenter), 0);
    p->setBrush(pinceau);
  } else {
    const std::string texte = Est(colonne, ColonneDuree) ? TexteDureeTypologie(t->duree)
                                                         : TexteStructureTypologie(t->structure);
    p->drawText(rect.adjusted(3, 2, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(texte));
  }
}

void TFicheEdition::Recharger() {
  // The selected numbers must be taken before the vector is replaced: they are found by row in the
  // old content, and the same rows may hold other typologies in the new one.
  const std::vector<uint32_t> gardees = TypologiesSelectionnees();
  typologies_ = AppelerPort(PortTypologies().Lister);
  TKvdStringList* l = liste_->Liste();
  // Only repainted when the count did not change.
  if (l->RowCount() == LignesFixes() + int32_t(typologies_.size())) l->viewport()->update();
  else liste_->InitialiserNombreLignes(int32_t(typologies_.size()), 2, 0);
  liste_->ViderSelection();
  // A typology that is gone gives -1 and drops out of the selection. Selection positions count
  // from 1 after the fixed rows: index 3 is grid row LignesFixes() + 3, thus position 4.
  for (uint32_t n : gardees)
    if (const int32_t r = LigneDeTypologie(n); r >= 0) liste_->AjouterSelection(uint32_t(r - LignesFixes() + 1));
  liste_->MontrerSelection();
  PositionnerSelection();
  PlacerCrayons();
}

// Gives the typology behind a grid row, or null for the fixed rows and for rows past the end. The
// pointer looks into typologies_ and is dead after the next Recharger, so callers that reload must
// copy what they still need.
const TypeTypologieListee* TFicheEdition::TypologieDeLigne(int32_t ligne) const {
  const int32_t i = ligne - LignesFixes();
  return i >= 0 && size_t(i) < typologies_.size() ? &typologies_[size_t(i)] : nullptr;
}

int32_t TFicheEdition::LigneDeTypologie(uint32_t numero) const {
  for (size_t i = 0; i < typologies_.size(); ++i)
    if (typologies_[i].numero == numero) return int32_t(i) + LignesFixes();
  return -1;
}

// Turns the selected positions into typology numbers, reversing the shift made in Recharger:
// position 4 is grid row LignesFixes() + 3, index 3. Positions without a typology are skipped. The
// result is in ascending order without duplicates, so it does not follow the order on screen.
std::vector<uint32_t> TFicheEdition::TypologiesSelectionnees() const {
  std::vector<uint32_t> numeros;
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s)
    if (const TypeTypologieListee* t = TypologieDeLigne(int32_t(liste_->LigneSelectionnee(s)) + LignesFixes() - 1))
      numeros.push_back(t->numero);
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

QRect TFicheEdition::RectangleCellule(const char* colonne, int32_t ligne) const {
  TKvdStringList* l = liste_->Liste();
  // A column that is not found gives a negative index and an empty rectangle, which PlacerCrayons
  // takes as a reason to hide the pencil.
  const int32_t n = l->IndiceColonne(QString::fromLatin1(colonne));
  // Display positions count from 1, the grid's columns from 0.
  return n >= 0 ? l->RectangleCellule(l->PositionAffichage(n) - 1, ligne) : QRect();
}

void TFicheEdition::PlacerCrayons() {
  // The columns are declared before the pencils are made.
  if (!crayonDuree_ || !crayonStructure_) return;
  const auto placer = [this](TQLFlatBoutonImage* b, const char* colonne) {
    // Row 1 is the second title row, the one kept for the pencils. In a cell that starts at 150
    // and is 60 wide, a pencil 16 wide goes to 150 + 22 = 172.
    const QRect cellule = RectangleCellule(colonne, 1);
    if (consultation_ || cellule.isEmpty()) return b->hide();
    // Centred under the column's title.
    b->move(cellule.left() + (cellule.width() - b->width()) / 2, cellule.top() + (cellule.height() - b->height()) / 2);
    b->show();
  };
  placer(crayonDuree_, ColonneDuree);
  placer(crayonStructure_, ColonneStructure);
}

void TFicheEdition::PositionnerSelection() {
  if (!crayonDuree_ || !crayonStructure_) return;
  // The pencils change the whole selection, so they have nothing to act on while it is empty.
  const bool actifs = !consultation_ && !TypologiesSelectionnees().empty();
  crayonDuree_->setEnabled(actifs);
  crayonStructure_->setEnabled(actifs);
}

bool TFicheEdition::eventFilter(QObject* objet, QEvent* e) {
  // The event still goes on to the base class, so placing the pencils does not take the resize
  // away from the list.
  if (e->type() == QEvent::Resize && objet == liste_->Liste()->viewport()) PlacerCrayons();
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// Sends an edit to the right entry: the name is typed in the row, the other columns open a
// chooser. For those, continuer is set to false on an existing typology, because the chooser does
// the whole edit and no entry is to open in the cell.
void TFicheEdition::ModifierCellule(const char* colonne, int32_t ligne, TypeToucheDeValidation& touche,
                                    bool& continuer) {
  if (consultation_) {
    continuer = false;
    return;
  }
  if (Est(colonne, ColonneNom)) return SaisirNom(ligne, touche, continuer);
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  // The creation row asks the name only: the walk passes the other cells.
  if (!t) return;
  continuer = false;
  // Copied because the pointer looks into typologies_, which a reload replaces.
  const TypeTypologieListee typologie = *t;
  bool change = false;
  if (Est(colonne, ColonneCouleur)) {
    change = ChoisirCouleurTypologie(typologie);
  } else {
    // Only the typology of the edited row is passed, even when several are selected; changing
    // several at once is left to the pencils.
    change = Est(colonne, ColonneDuree) ? ChoisirDuree({typologie.numero}) : ChoisirStructure({typologie.numero});
    if (change) TypologiesChangees();
  }
  if (change) Recharger();
}

// Opens the name entry for a creation or an existing typology. A row under the fixed count means a
// creation, so it starts from an empty text; a row that is neither a creation nor a known typology
// stops the edit.
void TFicheEdition::SaisirNom(int32_t ligne, TypeToucheDeValidation& touche, bool& continuer) {
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  const bool creation = ligne < LignesFixes();
  if (!creation && !t) {
    continuer = false;
    return;
  }
  if (t && t->predefinie) {
    // Refused, and said, before the entry opens.
    continuer = false;
    // The empty text is not a new name: the call is made for the refusal it shows, and its answer
    // is not used.
    SaisirNomTypologie(t, {});
    return;
  }
  TKvdStringList* l = liste_->Liste();
  // The validation keeps the row number, not the typology pointer, because the list may be read
  // again before the name is confirmed; ValiderNom looks the row up afresh.
  continuer = SaisirNomDeLigne(l, l->RectangleCellule(l->Courante().X, ligne), t ? Q(t->nom) : QString(),
                               LongueurNomTypologie, creation, touche,
                               [this, ligne](const std::string& nom) { return ValiderNom(ligne, nom); });
}

bool TFicheEdition::ValiderNom(int32_t ligne, const std::string& texte) {
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  // The copy is needed after Recharger, which replaces the vector that t points into while the
  // number is still wanted to find the new row. It stays empty for a creation, and a null typology
  // is then passed on with the name.
  const std::optional<TypeTypologieListee> avant = t ? std::optional(*t) : std::nullopt;
  if (consultation_ || !SaisirNomTypologie(avant ? &*avant : nullptr, texte)) return false;
  Recharger();
  // The row follows the typology, its name having moved it.
  if (avant) {
    liste_->ViderSelection();
    if (const int32_t r = LigneDeTypologie(avant->numero); r >= 0) {
      liste_->AjouterSelection(uint32_t(r - LignesFixes() + 1));
      liste_->MontrerSelection();
    }
    PositionnerSelection();
  }
  return true;
}

bool TFicheEdition::SupprimerSelection() {
  const std::vector<uint32_t> numeros = TypologiesSelectionnees();
  if (consultation_ || numeros.empty() || !SupprimerTypologies(numeros)) return false;
  AppelerPort(PortTypologies().SignalerModificationBase);
  // Emptied so that the reload has nothing to carry over: a selected typology that was not deleted
  // would otherwise be selected again.
  liste_->ViderSelection();
  Recharger();
  return true;
}

void TFicheEdition::TypologiesChangees() { AppelerPort(PortTypologies().ActualiserAffichageCourant); }

bool TFicheEdition::ChoisirDuree(const std::vector<uint32_t>& typologies) {
  int32_t duree = 0;
  // The empty test comes first, so the chooser does not open when there is nothing to change. A
  // false answer from the chooser leaves the typologies as they are.
  if (typologies.empty() || !AppelerPort(PortTypologies().ChoisirDuree, duree)) return false;
  return ChoisirDureeTypologies(typologies, duree);
}

bool TFicheEdition::ChoisirStructure(const std::vector<uint32_t>& typologies) {
  int32_t structure = 0;
  if (typologies.empty() || !AppelerPort(PortTypologies().ChoisirStructure, structure)) return false;
  // Keeps the chosen number within 0 to 3 before it becomes a structure value: 7 would give 3, and
  // -1 would give 0.
  return ChoisirStructureTypologies(typologies, TypeStructureTypologie(std::clamp(structure, 0, 3)));
}

void TFicheEdition::BtnCrayonDureeClick() {
  if (!consultation_ && ChoisirDuree(TypologiesSelectionnees())) TypologiesChangees();
  Recharger();
  // The pencil is released whether or not a duration was chosen, so it does not stay pressed after
  // a cancelled choice.
  crayonDuree_->SetEnfonce(false);
}

void TFicheEdition::BtnCrayonStructureClick() {
  if (!consultation_ && ChoisirStructure(TypologiesSelectionnees())) {
    TypologiesChangees();
    Recharger();
  }
  crayonStructure_->SetEnfonce(false);
}

// Opens the form for a mode and returns once the user has closed it; the form lives on the stack
// and is destroyed on the way out. The first test takes both bounds and what lies between them, so
// it relies on the numeric order of the modes: one added inside the range would open the list
// form.
void OuvrirFicheEdition(uint8_t mode) {
  if (mode >= ModePonderations && mode <= ModeGenresEtablissement) {
    TFicheEditionListe fiche(mode);
    fiche.exec();
    return;
  }
  TFicheEdition fiche(mode);
  fiche.exec();
}

}  // namespace vt
