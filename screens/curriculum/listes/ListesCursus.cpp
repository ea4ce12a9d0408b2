/*
 * Shows the modules or the cursus of the base as an editable list, with a panel beneath it for the
 * elements linked to the selection. One class serves both kinds, and the kind picks the table, the
 * index, the services and the captions. Rows come from a sorted index: a row number is turned into
 * a current element, which the cell texts and edits then use. Changes to the base are followed by
 * a refill of the index, after which the selection is restored by element number, noted for its
 * kind and passed to the panel. The kind's sort column is shared by its successive lists.
 */
#include "screens/curriculum/listes/ListesCursus.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "base/users/DroitsFonctionnels.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/modules/SupModule.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/curriculum/listes/AffichageContenu.h"
#include "screens/curriculum/rules/DuplicationCursus.h"
#include "screens/curriculum/rules/SuppressionsCursus.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/BoutonReductionListe.h"
#include "ui/lists/tabs/InfosListes.h"
#include "screens/selection/TextesSelection.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

VT_TEXTE(SupConstModules, "Modules")
VT_TEXTE(SupConstCursus1, "Cursus")
VT_TEXTE(EcrListeModuleCliquez, "Cliquez ici pour créer un nouveau module")
VT_TEXTE(EcrListeCursusCliquez, "Cliquez ici pour créer un nouveau cursus")
VT_TEXTE(SupConstCode, "Code")
VT_TEXTE(SupConstNom, "Nom")
VT_TEXTE(EcrMenusDupliquerModule, "Dupliquer les modules sélectionnés")
VT_TEXTE(EcrMenusDupliquerCursus, "Dupliquer les cursus sélectionnés")

constexpr int32_t TailleBoutonFamille = 15;

bool EstCursus(TypeListeElements l) { return l == TypeListeElements::Cursus; }
TypeGenreFamilles GenreFamilles(TypeListeElements l) { return EstCursus(l) ? GF_Cursus : GF_Modules; }
// This number identifies the kind in the stored selections and must equal what the list's
// GenreListe returns, since ListeCursusCourante compares the two.
uint8_t GenreDeLaListe(TypeListeElements l) { return EstCursus(l) ? 9 : 2; }

// Class 0 is used when the port is not set.
uint8_t ClasseLargeur() {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? p() : 0;
}

// The base changed by a list: the lists and the tab's sheet show it.
void ApresChangement() {
  SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 1);
}

}  // namespace

VT_INSTANCE_STATIQUE(PortsListesCursus, TPortsListesCursus)

uint8_t& ColonneTriListeCursus(TypeListeElements liste) {
  // One sort column for each kind, kept for the whole run, so a list that is closed and opened
  // again keeps its order. The reference lets Trier write the value that Activer and the index
  // port read.
  static uint8_t modules = ColonneTriLibelle, cursus = ColonneTriLibelle;
  return EstCursus(liste) ? cursus : modules;
}

// The genre is compared before the cast, and the kind once more after it, so a caller gets either
// a list of exactly the kind asked for or null when something else is shown.
TFicheListeCursus* ListeCursusCourante(TypeListeElements liste) {
  IAffichageListe* l = AffichageListeCourant();
  auto* f = l && l->GenreListe() == GenreDeLaListe(liste) ? dynamic_cast<TFicheListeCursus*>(l) : nullptr;
  return f && f->Sorte() == liste ? f : nullptr;
}

// ---- The panel under the list -----------------------------------------------------------

TPanneauCursus::TPanneauCursus(QWidget* parent, TypeListeElements liste) : QWidget(parent), sorte_(liste) {
  const bool cursus = EstCursus(liste);
  setObjectName(cursus ? "PanelCursusSelectionDiplome" : "PanelModuleSelectionCursus");
  titre_ = Nomme(new TQLSkinPanelTitre(this), cursus ? "PanelTitreCursusSelectionDiplome" : "PanelTitreModuleSelectionCursus");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  liste_ = Nomme(new TQLSkinListe(this), cursus ? "ListeCursusSelectionDiplome" : "ListeModuleSelectionCursus");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                 TListOption::goVertLine});
  l->ShowKvdHint = true;
  // Builds one text column. The number is captured by copy since the drawing callback runs long
  // after the constructor; it tells TexteCellule which field to return.
  const auto colonne = [this](const char* id, int32_t largeur, const QString& titre, int32_t numero) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), largeur, numero, titre);
    c->SurDessinerCellule = [this, numero](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                           TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const int32_t ligne = aRow - liste->FixedRows();
      if (!p || ligne < 0 || ligne >= int32_t(lignes_.size())) return;
      // A line reached from only some of the selected elements is grey.
      const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
      p->save();
      // Grey is set just for unselected rows, so a selected row keeps the pen chosen by the list;
      // save and restore keep the grey from reaching the next cells.
      if (!selectionnee && LigneGrisee(lignes_[size_t(ligne)], selectionnes_)) p->setPen(QColor(128, 128, 128));
      p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteCellule(ligne, numero));
      p->restore();
    };
    if (!titre.isEmpty()) c->ProcDessinerTitre = DessinerTitreLibelle;
    liste_->AjouterInfoColonne(c);
  };
  if (cursus) {
    l->SetFixedRows(1);
    colonne("Code", 120, Q(SupConstCode), 0);
    colonne("Nom", 234, Q(SupConstNom), 1);
  } else {
    l->SetFixedRows(0);
    // The modules' panel has a single column without title or fixed row, and its lines cannot be
    // selected.
    l->SetKvdOptions({TKvdOption::SansSelection});
    colonne("Nom", 354, QString(), 1);
  }
  // First fill with an empty selection. It must follow the columns and the fixed rows, as it reads
  // the sort column and sets the number of lines.
  Actualiser({});
}

// In the modules' panel the line is a cursus and the column number plays no part. In the cursus
// panel it is a resource, read from the base at each call; one that can no longer be read gives an
// empty cell.
QString TPanneauCursus::TexteCellule(int32_t ligne, int32_t colonne) const {
  if (ligne < 0 || ligne >= int32_t(lignes_.size())) return {};
  const TLignePanneauCursus& l = lignes_[size_t(ligne)];
  if (!EstCursus(sorte_)) return Q(TexteAffichageCursus(l.Element, 0));
  TypeRessourceXi r{};
  if (!TRessource::Lire(l.Element, r)) return {};
  return Q(colonne == 0 ? r.code.Texte() : r.nom.Texte()).trimmed();
}

// Rebuilds the lines, the title and the row count from the elements selected above. The size of
// the selection is kept because drawing compares it with each line to decide on grey.
void TPanneauCursus::Actualiser(const std::vector<uint32_t>& selection) {
  selection_ = selection;
  selectionnes_ = selection.size();
  if (EstCursus(sorte_)) {
    // Any sort column other than Code means sorting by name.
    const bool parCode = liste_->GetColonneTri(1) == "Code";
    lignes_ = LignesDiplomesDesCursus(selection, parCode);
  } else {
    lignes_ = LignesCursusDesModules(selection);
  }
  std::string texte;
  // The title carries the element's own name for one element and a counting text for several; with
  // none selected it gets an empty text.
  if (selection.size() == 1) {
    texte = EstCursus(sorte_) ? TexteAffichageCursus(selection[0], 0) : TexteAffichageModule(selection[0], 0);
  } else if (selection.size() > 1) {
    texte = TexteNombreElementsSelection(GenreDeLaListe(sorte_), selection, int32_t(selection.size()), false);
  }
  titre_->SetCaption(Q(TitrePanneauCursus(sorte_, texte)));
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 1);
  liste_->Liste()->viewport()->update();
}

void TPanneauCursus::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  titre_->setGeometry(0, 6, width(), 22);
  liste_->setGeometry(0, 34, width(), std::max(0, height() - 34));
  // The columns share the list's width: a third for the code, the rest for the name.
  const int32_t utile = std::max(40, width() - TQLSkinListe::LargeurAscenseur - 2);
  if (EstCursus(sorte_)) {
    liste_->SetLargeurColonneNommee("Code", utile / 3);
    liste_->SetLargeurColonneNommee("Nom", utile - utile / 3);
  } else {
    liste_->SetLargeurColonneNommee("Nom", utile + 1);
  }
}

// ---- The list ---------------------------------------------------------------------------

TFicheListeCursus::TFicheListeCursus(QWidget* parent, TypeListeElements liste) : QWidget(parent), sorte_(liste) {
  const bool cursus = EstCursus(liste);
  setObjectName(cursus ? "FicheListeCursus" : "FicheListeModules");
  titre_ = Nomme(new TQLSkinPanelTitre(this), cursus ? "PanelTitreCursus" : "PanelTitreModules");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->SetCaption(Q(cursus ? SupConstCursus1 : SupConstModules));
  liste_ = Nomme(new TQLSkinListe(this), cursus ? "ListeCursus" : "ListeModules");
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  liste_->SetNombreTris(1);
  liste_->SetLibelleCreationCourt(Q(SupConstNouveau1));
  liste_->SetLibelleCreationLong(Q(cursus ? EcrListeCursusCliquez : EcrListeModuleCliquez));
  // The panel shares the kind of the list and is refreshed by it; it does not follow the selection
  // by itself.
  panneau_ = new TPanneauCursus(this, liste);
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goThumbTracking});
  l->ShowKvdHint = true;
  // The right-click menu takes the main menu's shared groups.
  liste_->MenuContextuel()->AjouterElements({1, 3, 9, 19, 25});
  // Child of the viewport, so that its position is expressed in the same coordinates as the cells.
  // It stays hidden at first and is lent out through ChoixFamille.
  boutonFamille_ = new QToolButton(l->viewport());
  boutonFamille_->setObjectName("BtnFamille");
  boutonFamille_->setAutoRaise(true);
  boutonFamille_->setFixedSize(TailleBoutonFamille, TailleBoutonFamille);
  const QImage image = ImageColonne("choixFamille");
  if (!image.isNull()) boutonFamille_->setIcon(QIcon(QPixmap::fromImage(image)));
  else boutonFamille_->setArrowType(Qt::DownArrow);
  boutonFamille_->hide();
  connect(boutonFamille_, &QToolButton::clicked, this, [this] {
    // The menu may end in a full refresh of the list, so it does not open while an entry is in
    // progress.
    if (SaisieEnCours(false)) return;
    OuvrirMenuFamilles(boutonFamille_->mapToGlobal(QPoint(0, boutonFamille_->height())));
  });

  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return PositionnerLigne(c.Y - s->Liste()->FixedRows() + 1);
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // The walk over the rows moves the table and its index, so both positions are pushed here and
  // popped by the next handler in reverse order. A change to one handler must be matched in the
  // other.
  liste_->SurSauverPointeurs = [this](TQLSkinListe*) {
    void* table = EstCursus(sorte_) ? XiCursus : XiModule;
    if (table) XiEmpiler(table);
    if (TypeIndexElement* x = IndexElements(sorte_)) XiEmpiler(x);
  };
  liste_->SurRestaurerPointeurs = [this](TQLSkinListe*) {
    if (TypeIndexElement* x = IndexElements(sorte_)) XiDepiler(x);
    void* table = EstCursus(sorte_) ? XiCursus : XiModule;
    if (table) XiDepiler(table);
  };
  // The order matters: SelectionChangee notes the new selection under this kind before the panel
  // reads the retained one.
  liste_->SurSelection = [this](TQLSkinListe*) {
    SelectionChangee(true);
    panneau_->Actualiser(InfosListe(GenreDeLaListe(sorte_)).SelectionRetenue);
  };
  liste_->SurParseur = [this](TQLSkinListe*, const QString& texte) { return LigneSaisie(texte); };
  // Without a current element the text is empty.
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t) {
    const uint32_t n = InfosListe(GenreDeLaListe(sorte_)).ElementCourant;
    if (!n) return QString();
    return Q(EstCursus(sorte_) ? TexteAffichageCursus(n, 0) : TexteAffichageModule(n, 0));
  };
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherInfos(); };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { Trier(); };
  // The rights are asked at each request, so creation and modification follow the user's current
  // rights.
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) { return DroitCreerCursus(); };
  liste_->SurRequeteModification = [](TQLSkinListe*, TListCoord) { return DroitModifierCursus(); };
  // The element just made joins the selection once the creation line
  // closes: the walk puts the list's current cell back when it ends.
  liste_->SurTerminerEdition = [this](TKvdCustomAbstractList*) {
    if (!nouveau_) return;
    std::vector<uint32_t> selection = InfosListe(GenreDeLaListe(sorte_)).Selection;
    // Emptying nouveau_ while taking it makes this a one-time step: the next edition that closes
    // without a creation returns at the test above.
    selection.push_back(std::exchange(nouveau_, 0));
    SelectionnerElements(selection);
    SelectionChangee(true);
    panneau_->Actualiser(InfosListe(GenreDeLaListe(sorte_)).SelectionRetenue);
  };
  // Works out the hint of a cell from its displayed column, whose identifier is looked up from 1
  // while the column received counts from 0. An unknown column gives number 0, hence an empty
  // text.
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    const uint8_t numero = nomCol == "ColModuleCode"      ? CM_Code
                           : nomCol == "ColModuleLibelle" ? CM_Libelle
                           : nomCol == "ColModuleFamille" ? CM_Famille
                           : nomCol == "ColModuleDuree"   ? CM_Duree
                                                          : 0;
    // TexteCellule moves the current element to the row under the mouse. Without this copy,
    // hovering could redirect a pending change of code or name to another element.
    const TCourant garde = courant_;
    const QString t = TexteCellule(int32_t(ligne) - s->Liste()->FixedRows() + 1, numero);
    courant_ = garde;
    // No hint when the column shows the whole text.
    if (s->fontMetrics().horizontalAdvance(t) <= s->Liste()->LargeurColonneAffichee(int32_t(colonne)) - 4) return QString();
    return t;
  };
  // A left click on the family column's title, in grid row 0, opens the family menu just below
  // that cell. Clicks outside the columns leave a negative column and are ignored.
  liste_->OnMouseUp = [this](TQLSkinListe*, QMouseEvent* e) {
    if (!e || e->button() != Qt::LeftButton) return;
    TKvdStringList* l = liste_->Liste();
    int32_t colonne = -1, ligne = -1;
    const QPoint p = e->position().toPoint();
    l->PointVersCellule(p.x(), p.y(), colonne, ligne);
    if (ligne != 0 || colonne < 0 || liste_->IdentifiantColonneAffichee(colonne + 1) != "ColModuleFamille") return;
    OuvrirMenuFamilles(l->viewport()->mapToGlobal(l->RectangleCellule(colonne, ligne).bottomLeft()));
  };
  // The button lies over one cell; once the list scrolls it would point at another row, so it is
  // hidden beforehand.
  liste_->OnPreTopLeftChanged = [this](TQLSkinListe*, TListCoord, TListCoord) { boutonFamille_->hide(); };
  liste_->OnTopLeftChanged = [this](TQLSkinListe*) { liste_->Liste()->viewport()->update(); };
  if (DroitSupprimerCursus()) liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelectionnes(); };
}

// The cursus list leaves its index in place; just the module one is freed here.
TFicheListeCursus::~TFicheListeCursus() {
  // The list's rows go with it; the module index is rebuilt when a list shows again.
  if (sorte_ == TypeListeElements::Modules) LibererIndexModules();
}

// Makes the element at a line, counted from 1, the current one. The cell texts, the changes of
// code and name and the family choice all work on it, so they need a successful call first. The
// former element is cleared at the start, which leaves number 0 after a failure instead of the
// previous row's data.
bool TFicheListeCursus::PositionnerLigne(int32_t ligne) {
  courant_ = {};
  TypeIndexElement* x = IndexElements(sorte_);
  if (!x || ligne < 1 || ligne > CompterLignes(2)) return false;
  TypeIndexElement e{};
  // The rank is read along the sorted key, so the line number matches the order on screen.
  if (!XiLireRang(x, IndexElementsParCle, uint32_t(ligne), &e)) return false;
  courant_.Numero = e.Element;
  courant_.Duree = e.Duree;
  if (EstCursus(sorte_)) {
    courant_.Code = CodeCursus(e.Element);
    courant_.Nom = LibelleCursus(e.Element);
  } else {
    courant_.Code = CodeModule(e.Element);
    courant_.Nom = LibelleModule(e.Element);
  }
  return true;
}

int32_t TFicheListeCursus::CompterLignes(int32_t genre) const { return CompterLignesElements(sorte_, genre); }

// A module is empty when no contribution is attached to it; a cursus must also contain no module.
// Without a current element the answer is false, so nothing is taken for empty by accident.
bool TFicheListeCursus::ElementVide() {
  if (!courant_.Numero) return false;
  if (!EstCursus(sorte_)) return NombreApportsDeLElement(courant_.Numero, GA_ApportModule) == 0;
  TCardinalDynArray modules;
  return NombreApportsDeLElement(courant_.Numero, GA_ApportCursus) == 0 &&
         ListerModulesDuCursus(courant_.Numero, modules) == 0;
}

// An unset port or no current element gives an empty text.
std::string TFicheListeCursus::LibelleSousFamilles() {
  const auto& f = PortsIndexElements().LibelleSousFamilles;
  return f && courant_.Numero ? f(sorte_, courant_.Numero) : std::string();
}

// Changes the element set by PositionnerLigne. The copy held in courant_ follows only after the
// service accepts, so a refused code does not show as if it were stored.
bool TFicheListeCursus::ModifierCode(const std::string& code) {
  const bool fait = EstCursus(sorte_) ? ModifierCodeCursus(courant_.Numero, code) : ModifierCodeModule(courant_.Numero, code);
  if (fait) {
    courant_.Code = code;
    SignalerModificationBase();
  }
  return fait;
}

// An empty name is refused before the service is reached; ModifierCode has no such test and passes
// an empty code on.
bool TFicheListeCursus::ModifierNom(const std::string& nom) {
  if (nom.empty()) return false;
  const bool fait = EstCursus(sorte_) ? ModifierLibelleCursus(courant_.Numero, nom)
                                      : ModifierLibelleModule(courant_.Numero, nom);
  if (fait) {
    courant_.Nom = nom;
    SignalerModificationBase();
  }
  return fait;
}

// Creates the element, with an empty code for a cursus, and leaves it in nouveau_ so that
// SurTerminerEdition can select it once the entry line is closed. When the service refuses,
// nothing has been changed here.
bool TFicheListeCursus::Creer(const std::string& nom) {
  const bool cursus = EstCursus(sorte_);
  if (!(cursus ? CreerCursus("", nom) : CreerModule(nom))) return false;
  // The service leaves the table on the new element; it is put in the extraction.
  nouveau_ = XiArticleCourant(cursus ? XiCursus : XiModule);
  // The mark must be set before Actualiser, which refills the index and counts the rows.
  MarquerExtraitDansIndex(sorte_, nouveau_, true);
  SignalerModificationBase();
  Actualiser(false);
  return true;
}

bool TFicheListeCursus::EstColonneDeTri(int32_t numero) { return numero == ColonneTriListeCursus(sorte_); }

QWidget* TFicheListeCursus::ChoixFamille() { return boutonFamille_; }

// Opens the family choice for the one element of that row. The row is made current first because
// its number is what the choice receives; a row outside the list stops here with continuer
// untouched.
bool TFicheListeCursus::ChoisirFamille(int32_t aCol, int32_t aRow, bool& continuer) {
  const int32_t ligne = aRow - liste_->Liste()->FixedRows() + 1;
  if (!PositionnerLigne(ligne)) return false;
  QRect cellule = liste_->Liste()->RectangleCellule(aCol, aRow);
  // The cell is known in viewport coordinates while the choice window is placed on the screen, so
  // the corner is converted and the size kept.
  cellule.moveTopLeft(liste_->Liste()->viewport()->mapToGlobal(cellule.topLeft()));
  const bool change = OuvrirChoixFamille(GenreFamilles(sorte_), {courant_.Numero}, {}, cellule);
  continuer = change;
  if (change) ApresChangement();
  return change;
}

// Opens the menu supplied by the port for this kind's families; nothing happens when the port is
// not set. The list is refilled just when the menu reports a change.
void TFicheListeCursus::OuvrirMenuFamilles(const QPoint& point) {
  const auto& menu = PortsListesCursus().AfficherMenuFamilles;
  if (!menu) return;
  TKvdStringList* l = liste_->Liste();
  // Hints are switched off while the menu is open, then put back to their former state rather than
  // simply turned on.
  const bool bulles = std::exchange(l->ShowKvdHint, false);
  const bool change = menu(GenreFamilles(sorte_), point);
  l->ShowKvdHint = bulles;
  if (change) Actualiser(true);
}

// Has a side effect: the row asked for becomes the current element, or none if it is out of range.
// A caller that needs the former one must save it, as the hint handler does.
QString TFicheListeCursus::TexteCellule(int32_t ligne, uint8_t colonne) {
  if (!PositionnerLigne(ligne)) return {};
  switch (colonne) {
    case CM_Code: return Q(courant_.Code);
    case CM_Libelle: return Q(courant_.Nom);
    case CM_Famille: return Q(LibelleSousFamilles());
    // The duration is held in hundredths and goes through minutes to become text.
    case CM_Duree: return MinutesVersTexte(CentiemesVersMinutes(DureeCentiemes()));
    default: return {};
  }
}

// Finds the grid row for a typed label by searching the table, then looking up the element found
// among the rows. The table position is pushed and popped around the search so that the walk in
// progress is not disturbed. An element without a row, or a missing table, gives -1.
int32_t TFicheListeCursus::LigneSaisie(const QString& texte) {
  const bool cursus = EstCursus(sorte_);
  void* table = cursus ? XiCursus : XiModule;
  if (!table) return -1;
  XiEmpiler(table);
  if (cursus) AllerAuCursusCocheDeLibelle(texte.toStdString());
  else ChercherModuleParLibelle(texte.toStdString());
  const uint32_t element = XiArticleCourant(table);
  XiDepiler(table);
  const std::vector<uint32_t> lignes = LignesDesElements(sorte_, {element});
  return lignes.empty() ? -1 : int32_t(lignes[0]) + liste_->Liste()->FixedRows() - 1;
}

void TFicheListeCursus::AfficherInfos() {
  if (!BaseCourante()) return;
  titre_->SetCaption(Q(EstCursus(sorte_) ? SupConstCursus1 : SupConstModules));
  // The first figure is the number of rows in the list, the one used to size it; the second is the
  // count of the other genre, 1.
  liste_->LibelleExtraction().SetCaption(QString("%1 / %2").arg(CompterLignes(2)).arg(CompterLignes(1)));
  AccorderBoutonReductionListe(*liste_, boutonReduction_, GestionVisibiliteActive());
}

std::vector<uint32_t> TFicheListeCursus::LireSelection() const {
  // Without an index no row can be matched to an element, so the selection reads as empty.
  if (!IndexElements(sorte_)) return {};
  return LireSelectionElements(sorte_, *liste_);
}

// Selects by element number, then scrolls to the selection and repaints. The qualified name is
// needed because this method hides the free function of the same name. Nothing is noted or
// announced; the caller follows with SelectionChangee where that is wanted.
void TFicheListeCursus::SelectionnerElements(const std::vector<uint32_t>& elements) {
  ::vt::SelectionnerElements(sorte_, *liste_, elements);
  liste_->MontrerSelection();
  liste_->Liste()->viewport()->update();
}

// Replaces the selection by lines counted from 1; zero and negative ones are skipped. Like
// SelectionnerElements, it does not note the result.
void TFicheListeCursus::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  liste_->ViderSelection();
  for (int32_t l : lignes)
    if (l > 0) liste_->AjouterSelection(uint32_t(l));
}

// Stores the list's selection under its kind, and refreshes the tab's sheet on request. The
// selection is stored first, so the refresh finds the new one.
void TFicheListeCursus::SelectionChangee(bool actualiserFiche) {
  const uint8_t genre = GenreDeLaListe(sorte_);
  NoterSelectionListe(genre, LireSelection());
  if (actualiserFiche) ActualiserAffichageCourant(false, false, false, 1);
}

// Refills the list after a change to the base while keeping the selection and the scroll position.
// The parameter only decides whether the tab's sheet is refreshed too.
void TFicheListeCursus::Actualiser(bool actualiserFiche) {
  const uint8_t genre = GenreDeLaListe(sorte_);
  // Taken before the refill and as element numbers, because the same element may come back on
  // another row.
  std::vector<uint32_t> garder = SuivreSelectionListe() ? LireSelection() : InfosListe(genre).SelectionRetenue;
  RemplirIndexElements(sorte_);
  const TKvdStringList* l = liste_->Liste();
  liste_->InitialiserNombreLignes(CompterLignes(2), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
  SelectionnerElements(garder);
  // The panel receives the selection read back from the list, not the one saved above, since some
  // elements may no longer have a row.
  panneau_->Actualiser(LireSelection());
  SelectionChangee(actualiserFiche);
  AfficherInfos();
}

void TFicheListeCursus::DeclarerColonnes() {
  liste_->SupprimerColonnes();
  // The code column is the same class for both kinds; the three others differ. The column
  // identifiers are also shared, which is why cursus columns are tested under ColModule names
  // elsewhere.
  liste_->AjouterInfoColonne(new TInfoColonneVTListeModule(this, true, {}, 50, CM_Code));
  if (EstCursus(sorte_)) {
    liste_->AjouterInfoColonne(new TInfoColonneVTListeCursus(this, true, {}, 50, CM_Libelle));
    liste_->AjouterInfoColonne(new TInfoColonneVTListeCursus(this, true, {}, 50, CM_Famille));
    liste_->AjouterInfoColonne(new TInfoColonneVTListeCursus(this, false, {}, 50, CM_Duree));
  } else {
    liste_->AjouterInfoColonne(new TInfoColonneVTListeModule(this, true, {}, 50, CM_Libelle));
    liste_->AjouterInfoColonne(new TInfoColonneVTListeModule(this, true, {}, 50, CM_Famille));
    liste_->AjouterInfoColonne(new TInfoColonneVTListeModule(this, false, {}, 50, CM_Duree));
  }
}

// Prepares the list for display: options by the user's rights, columns, sort, then content. It can
// run again on an existing list, and each run replaces the columns and the deletion handler.
void TFicheListeCursus::Activer() {
  TKvdStringList* l = liste_->Liste();
  TKvdOptions options{TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecModification};
  // Deletion only for a user who may delete cursus and modules.
  const bool suppression = DroitSupprimerCursus();
  if (suppression) options.Inclure(TKvdOption::AvecSuppression);
  // Assigned in both cases, so a handler set earlier is removed when the user has no right to
  // delete.
  liste_->SurSuppression = suppression ? TQLSkinListe::TSelectEvent([this](TQLSkinListe*) { SupprimerSelectionnes(); })
                                       : TQLSkinListe::TSelectEvent();
  l->Editable = true;
  l->SetFixedRows(3);
  l->SetKvdOptions(options);
  // The list is hidden while its columns are replaced and shown again only if it was not hidden
  // before.
  const bool visible = !liste_->isHidden();
  liste_->hide();
  DeclarerColonnes();
  AppliquerColonnesElements(*liste_, false, ClasseLargeur());
  const char* ids[] = {"", "ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"};
  // The identifiers must stay in the order of the sort constants, as the value is used as an
  // index. The clamp keeps it between 1 and 4, so the empty entry 0 is not chosen: a stored 0
  // becomes the code column.
  const uint8_t tri = std::clamp<uint8_t>(ColonneTriListeCursus(sorte_), 1, 4);
  liste_->SetColonneTri(1, ids[tri]);
  boutonFamille_->hide();
  if (visible) liste_->show();
  // Comes last, because counting and placing the rows relies on the fixed rows and the sort column
  // set above.
  Actualiser(false);
}

// Stores the list's new sort column for its kind, then rebuilds the index from it. An identifier
// that is none of the three tested sorts by name.
void TFicheListeCursus::Trier() {
  const QString id = liste_->GetColonneTri(1);
  ColonneTriListeCursus(sorte_) = id == "ColModuleCode"      ? ColonneTriCode
                                  : id == "ColModuleFamille" ? ColonneTriFamille
                                  : id == "ColModuleDuree"   ? ColonneTriDuree
                                                             : ColonneTriLibelle;
  // Every row's key written again, the selection kept.
  const std::vector<uint32_t> selection = InfosListe(GenreDeLaListe(sorte_)).Selection;
  RemplirIndexElements(sorte_);
  SelectionnerElements(selection);
  liste_->Liste()->viewport()->update();
}

void TFicheListeCursus::SupprimerSelectionnes() {
  const std::vector<uint32_t> selection = LireSelection();
  // A false answer leaves both the list and the selection as they were.
  if (!ConfirmerSuppressionElements(sorte_, selection)) return;
  liste_->ViderSelection();
  // The noted selection is emptied along with the list's own, as Actualiser restores one or the
  // other and would otherwise ask for elements that are gone.
  NoterSelectionListe(GenreDeLaListe(sorte_), {});
  SignalerModificationBase();
  Actualiser(true);
}

// Adds the lines one by one from 1 to the last, then notes the result once, so the sheet and the
// panel are refreshed a single time.
void TFicheListeCursus::SelectionnerTous() {
  liste_->ViderSelection();
  for (int32_t l = 1; l <= CompterLignes(2); ++l) liste_->AjouterSelection(uint32_t(l));
  SelectionChangee(true);
  panneau_->Actualiser(LireSelection());
}

// Copies the selected elements and leaves the copies selected. The right is tested here as well as
// in the menu condition, so a call from elsewhere is also covered.
void TFicheListeCursus::DupliquerSelectionnes() {
  if (!DroitCreerCursus()) return;
  const std::vector<uint32_t> selection = LireSelection();
  // Nothing selected, nothing copied: the planner is told what to select,
  // in the words of the contents display beside the list.
  if (selection.empty()) {
    AfficherBoiteDeDialogue(true,
                            TraduireCle(EstCursus(sorte_) ? "EcrAffCursusMessageAucuneSelection"
                                                          : "EcrAffModuleMessageAucuneSelection"),
                            "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return;
  }
  const std::vector<uint32_t> copies = DupliquerElements(sorte_, selection);
  // No copy made means no change to the base, so the original selection stays.
  if (copies.empty()) return;
  SignalerModificationBase();
  // The copies, and only they, selected once the rows are read again.
  liste_->ViderSelection();
  // Both selections are emptied before the refill, or Actualiser would bring the originals back.
  // The copies can be selected only afterwards, once the index gives them rows.
  NoterSelectionListe(GenreDeLaListe(sorte_), {});
  Actualiser(false);
  SelectionnerElements(copies);
  SelectionChangee(true);
  panneau_->Actualiser(LireSelection());
}

// Menu command without argument: it finds its target in the list currently shown and does nothing
// when that is not the cursus list.
void DupliquerCursusSelectionnes() {
  if (TFicheListeCursus* l = ListeCursusCourante(TypeListeElements::Cursus)) l->DupliquerSelectionnes();
}

void DupliquerModulesSelectionnes() {
  if (TFicheListeCursus* l = ListeCursusCourante(TypeListeElements::Modules)) l->DupliquerSelectionnes();
}

// Adds the two duplicate commands and returns each with the condition for offering it: its own
// list is shown and the user may create. Conditions are evaluated by the caller, later, so the
// kind is captured by copy.
std::vector<std::pair<QAction*, std::function<bool()>>> AjouterMenusCursus(QMenu& menu) {
  std::vector<std::pair<QAction*, std::function<bool()>>> entrees;
  const auto entree = [&](const TChaineRessource& texte, const char* nom, TypeListeElements liste, void (*commande)()) {
    QAction* a = menu.addAction(Q(texte), commande);
    a->setObjectName(nom);
    // Group 1 is among those the list's right-click menu takes in its constructor, so the commands
    // appear there too.
    InscrireMenuContextuel(a, 1);
    entrees.emplace_back(a, [liste] { return ListeCursusCourante(liste) != nullptr && DroitCreerCursus(); });
  };
  entree(EcrMenusDupliquerModule, "CmdDupliquerModule", TypeListeElements::Modules, &DupliquerModulesSelectionnes);
  entree(EcrMenusDupliquerCursus, "CmdDupliquerCursus", TypeListeElements::Cursus, &DupliquerCursusSelectionnes);
  return entrees;
}

void TFicheListeCursus::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t hauteurTitre = 22;
  titre_->setGeometry(0, 0, width(), hauteurTitre);
  // The list takes two thirds of the room under the title, the panel the rest.
  const int32_t reste = std::max(0, height() - hauteurTitre - 6);
  // Title, gap and list together take two thirds of the full height. At 628 high, the room left is
  // 600, the list gets 418 - 28 = 390 and the panel 210, starting at 418. In a very low window the
  // result turns negative, hence the floor at 0 below.
  const int32_t hauteurListe = (hauteurTitre + reste + 6) * 2 / 3 - hauteurTitre - 6;
  liste_->setGeometry(0, hauteurTitre + 6, width(), std::max(0, hauteurListe));
  panneau_->setGeometry(0, hauteurTitre + 6 + hauteurListe, width(), std::max(0, reste - hauteurListe));
  // The cells have moved, so the button would no longer lie over its own.
  boutonFamille_->hide();
}

// ---- Registration -----------------------------------------------------------------------

void InstallerListesCursus() {
  InstallerAffichagesContenu();
  // The two frame names create the same class and differ by the kind passed to it.
  EnregistrerCadre("TFicheListeModules", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheListeCursus(parent, TypeListeElements::Modules);
  });
  EnregistrerCadre("TFicheListeCursus", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheListeCursus(parent, TypeListeElements::Cursus);
  });
  TPortsIndexElements& p = PortsIndexElements();
  // The index asks for the sort column at each use, so a fill follows the latest choice made in
  // the list.
  p.ColonneTri = [](TypeListeElements liste) { return ColonneTriListeCursus(liste); };
  // After a fill, the list shown selects again what its kind had selected.
  p.SelectionnerExtraits = [](TypeListeElements liste) {
    // When a list of another kind is shown, there is nothing to select and the stored selection is
    // left alone.
    if (TFicheListeCursus* f = ListeCursusCourante(liste))
      ::vt::SelectionnerElements(liste, *f->Liste(), InfosListe(GenreDeLaListe(liste)).Selection);
  };
}

}  // namespace vt
