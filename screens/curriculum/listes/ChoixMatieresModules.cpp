/*
 * Runs a modal dialog in which the user ticks subjects and course typologies, then adds the ticked
 * pairs to the elements it was opened for. Remplir reads the rows into lignes_ and typologies_;
 * ActualiserFicheSelection then derives montrees_, the rows on show, and sizes both lists. Drawing
 * and click callbacks hold no data of their own: they go from a row number back to these vectors,
 * so a refill has to be followed by a refresh before a row is painted or clicked. The sort order
 * lives outside the dialog, in TriChoixMatieres.
 */
#include "screens/curriculum/listes/ChoixMatieresModules.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/cursus/SupCursus.h"
#include "data/textes/TextesRessources.h"
#include "data/familles/SupFamille.h"
#include "data/modules/SupModule.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/typologies/DessinTypologie.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/curriculum/listes/OutilsContenu.h"
#include "screens/curriculum/rules/ContenuModules.h"
#include "screens/curriculum/rules/LignesMontrees.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

QString TexteCleChoix(const char* cle) { return Q(TraduireCle(cle)); }

// Any kind other than Cursus is taken as modules, so `element` is then looked up as a module
// number.
std::string TexteElementChoix(TypeListeElements liste, uint32_t element) {
  return liste == TypeListeElements::Cursus ? TexteAffichageCursus(element, 0) : TexteAffichageModule(element, 0);
}

}  // namespace

// The accessor gives a reference to one shared value: ChangerTri assigns through it, and Remplir
// and the header drawing read it back.
VT_INSTANCE_STATIQUE(TriChoixMatieres, TTriChoixMatieres)

TFicheListeSelectionModule::TFicheListeSelectionModule(QWidget* parent, TypeListeElements liste,
                                                       std::vector<uint32_t> elements)
    : TQLSkinFormArrondie(parent, Q(EcrLstSelectionModuleTitre), ServicesApplicationToolkit().GetSkinData(1)),
      liste_(liste),
      elements_(std::move(elements)) {
  PreparerFicheDialogue(*this, "FicheListeSelectionModule");
  auto* colonne = new QVBoxLayout(Client());
  tri_ = new QPushButton(Client());
  tri_->setObjectName("PanelTri");
  tri_->setFlat(true);
  tri_->setStyleSheet("text-align: left");
  // The sort menu's picture at the start of the bar.
  if (const QImage choix = ImageColonne("choixFamille"); !choix.isNull()) {
    tri_->setIcon(QIcon(QPixmap::fromImage(choix)));
    tri_->setIconSize(choix.size());
  }
  connect(tri_, &QPushButton::clicked, this, [this] { OuvrirMenuTri(); });
  colonne->addWidget(tri_);
  extraites_ = new TQLSkinCheckBox(Client());
  extraites_->setObjectName("CBUniquementLesExtraites");
  extraites_->SetCaption(Q(EcrSelecUniquementExtraites));
  // The box changes which subjects are offered, so the rows are read again, and the ticks of both
  // lists go with the old rows.
  extraites_->OnClick = [this](QObject*) {
    Remplir();
    ActualiserFicheSelection();
  };
  colonne->addWidget(extraites_);

  const auto nouvelleListe = [this](const char* nom) {
    auto* l = new TQLSkinListe(Client());
    l->setObjectName(nom);
    l->Liste()->SetFixedRows(1);
    l->Liste()->SetDefaultRowHeight(19);
    l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                            TListOption::goVertLine});
    return l;
  };
  // An empty title stands for the tick column, which gets its own heading; the others draw their
  // title as text.
  const auto colonneListe = [](TQLSkinListe* l, const char* id, int32_t largeur, const QString& titre,
                               TInfoColonneCallbacks::TMethodeDessin dessin) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), largeur, 0, titre);
    c->SurDessinerCellule = std::move(dessin);
    if (titre.isEmpty()) {
      TitreCocheChoix(*c);
    } else {
      c->ProcDessinerTitre = DessinerTitreLibelle;
    }
    l->AjouterInfoColonne(c);
  };

  matieres_ = nouvelleListe("ListeSelectionMatiere");
  // `aRow` counts the title row: with one fixed row, grid row 3 is montrees_[2], which holds the
  // index of the line in lignes_. The callbacks test the result for null before they use it.
  const auto ligneMatiere = [this](int32_t aRow) {
    return LigneMontree(lignes_, montrees_, aRow - matieres_->Liste()->FixedRows());
  };
  colonneListe(matieres_, "Coche", 25, QString(),
               [ligneMatiere](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
                 QPainter* p = liste->Canvas();
                 const TLigneChoixMatiere* l = ligneMatiere(aRow);
                 if (!p || !l) return;
                 // Matiere is zero on a header row. The header paints the selection colour here
                 // too, so that its band runs across both columns.
                 if (l->Matiere) DessinerCocheChoix(*p, rect, l->Coche);
                 else p->fillRect(rect, liste->palette().highlight());
               });
  colonneListe(matieres_, "CodeNom", 285, TexteCleChoix("SupConstMatieres1"),
               [ligneMatiere](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
                 QPainter* p = liste->Canvas();
                 const TLigneChoixMatiere* l = ligneMatiere(aRow);
                 if (!p || !l) return;
                 // The header branch changes the font and the pen; without save and restore they
                 // would carry over to the next cell drawn with this painter.
                 p->save();
                 if (l->Matiere) {
                   p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                               Q(TexteMatiereContenu(l->Matiere)));
                 } else {
                   // A header: bold black on the selection colour.
                   p->fillRect(rect, liste->palette().highlight());
                   QFont f = p->font();
                   f.setBold(true);
                   p->setFont(f);
                   p->setPen(Qt::black);
                   // The header's key is put into words with the current order, so the lines must
                   // have been built under that same order. ChangerTri keeps this true by
                   // refilling them when the order changes.
                   p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                               Q(TexteEnTeteChoixMatiere(l->Cle, TriChoixMatieres())));
                 }
                 p->restore();
               });
  // Here the row comes without the title row: CliquerMatiere uses it directly as an index, where
  // the drawing callbacks first subtract FixedRows().
  SurClicGaucheCellule(*matieres_, [this](int32_t c, int32_t ligne) { CliquerMatiere(c, ligne); });
  colonne->addWidget(matieres_, 3);

  auto* titreTypes = new QLabel(Q(EcrLstSelectionModuleTitreType), Client());
  titreTypes->setObjectName("PanelTitreType");
  colonne->addWidget(titreTypes);
  types_ = nouvelleListe("ListeSelectionType");
  // Gives -1 for a row outside typologies_, which the callbacks must test before casting to
  // size_t.
  const auto typologie = [this](int32_t aRow) -> int32_t {
    const int32_t i = aRow - types_->Liste()->FixedRows();
    return i >= 0 && i < int32_t(typologies_.size()) ? i : -1;
  };
  colonneListe(types_, "Coche", 25, QString(),
               [this, typologie](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                 TListKvdDrawState) {
                 const int32_t i = typologie(aRow);
                 if (QPainter* p = liste->Canvas(); p && i >= 0) DessinerCocheChoix(*p, rect, typesCoches_[size_t(i)]);
               });
  colonneListe(types_, "Type", 159, TexteCleChoix("SupConstType1"),
               [this, typologie](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                 TListKvdDrawState) {
                 const int32_t i = typologie(aRow);
                 QPainter* p = liste->Canvas();
                 TypeTypologieCoursXi t{};
                 // The typology is read from its number at each paint; if the read fails, the cell
                 // is left blank.
                 if (!p || i < 0 || !TTypologieCours::Lire(typologies_[size_t(i)], t)) return;
                 DessinerCelluleTypologie(*p, rect, Q(t.Nom.Texte()), t.Couleur, Qt::AlignVCenter | Qt::AlignLeft, 0);
               });
  colonneListe(types_, "Structure", 125, Q(SupConstStructure),
               [this, typologie](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                 TListKvdDrawState) {
                 const int32_t i = typologie(aRow);
                 QPainter* p = liste->Canvas();
                 if (!p || i < 0) return;
                 p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             Q(TexteStructureTypologie(StructureDeTypologie(typologies_[size_t(i)]))));
               });
  SurClicGaucheCellule(*types_, [this](int32_t c, int32_t ligne) { CliquerType(c, ligne); });
  // With stretch 2 here and 3 for the subjects, the lists share the free height 3 to 2: 400 pixels
  // would give 240 and 160, minimum sizes permitting.
  colonne->addWidget(types_, 2);
  // annuler_ and valider_ are null until this call fills them in, so the connections below, and
  // Remplir, which enables or disables valider_, must come after it.
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, TexteCleChoix("SupConstAnnuler"), "BtnAnnuler"},
                                                    {valider_, TexteCleChoix("SupConstValider"), "BtnValider"}}));
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // The tally returned by AjouterApportsChoisis is dropped and the dialog closes with 1 even if
  // additions were refused: 1 means that Valider was pressed, not that everything went in.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    Patienter2(ChoixContenu_Traitement.Texte(), [this] { AjouterApportsChoisis(); });
    done(1);
  });
  Remplir();
  ActualiserFicheSelection();
  MettreAJourTitreLabelMenu();
  resize(338, 486);
}

// Replaces the lines and the typologies, with no tick carried over, so Valider ends up disabled
// after each refill. montrees_ is left alone and still indexes the old lines until
// ActualiserFicheSelection runs.
void TFicheListeSelectionModule::Remplir() {
  lignes_ = LignesChoixMatieres(MatieresOffertes(extraites_->Checked(), TriChoixMatieres()), TriChoixMatieres());
  typologies_ = TypologiesOffertes();
  // Must keep the length of typologies_, since one index serves for both vectors.
  typesCoches_.assign(typologies_.size(), false);
  MettreAJourBtnValider();
}

// Also called after a mere tick, when the row counts stay the same, hence the explicit repaints.
void TFicheListeSelectionModule::ActualiserFicheSelection() {
  montrees_ = LignesMontrees(lignes_);
  matieres_->InitialiserNombreLignes(int32_t(montrees_.size()), 2, 1);
  types_->InitialiserNombreLignes(int32_t(typologies_.size()), 2, 1);
  matieres_->Liste()->viewport()->update();
  types_->Liste()->viewport()->update();
}

// Both sides are required because the additions are pairs: four subjects without a type would add
// nothing. The test takes lignes_ rather than montrees_, so it does not depend on what is on show.
void TFicheListeSelectionModule::MettreAJourBtnValider() {
  const bool type = std::find(typesCoches_.begin(), typesCoches_.end(), true) != typesCoches_.end();
  valider_->setEnabled(type && !MatieresCochees(lignes_).empty());
}

void TFicheListeSelectionModule::MettreAJourTitreLabelMenu() {
  // Famille is a rank counted from 1. At 0 no family is used, and ParCode decides between code and
  // name.
  const TTriChoixMatieres t = TriChoixMatieres();
  // Room for the picture when the program has none to show.
  const QString blancs(tri_->icon().isNull() ? 7 : 1, ' ');
  if (t.Famille > 0) {
    tri_->setText(blancs + Q(EcrSelecTriPar) + " " + Q(NomFamille(NumeroFamilleDuGenreAuRang(uint32_t(t.Famille), GF_Matieres))));
  } else {
    tri_->setText(blancs + Q(t.ParCode ? EcrSelecTriParCode : EcrSelecTriParNom));
  }
}

void TFicheListeSelectionModule::OuvrirMenuTri() {
  QMenu menu(this);
  menu.addAction(" " + Q(EcrSelecNom), [this] { ChangerTri({0, false}); });
  menu.addAction(" " + Q(EcrSelecCode), [this] { ChangerTri({0, true}); });
  const uint32_t familles = NombreFamillesDuGenre(GF_Matieres);
  // Ranks start at 1, which leaves 0 to the two orders above. `rang` is captured by value because
  // the loop has moved on by the time an action fires.
  for (uint32_t rang = 1; rang <= familles; ++rang)
    menu.addAction(" - " + Q(NomFamille(NumeroFamilleDuGenreAuRang(rang, GF_Matieres))),
                   [this, rang] { ChangerTri({int32_t(rang), false}); });
  menu.exec(matieres_->mapToGlobal(QPoint(10, 10)));
}

// The new order is stored before Remplir, which reads it from there. Choosing the order already in
// force reads nothing again, so the ticks stay; only the selection is cleared.
void TFicheListeSelectionModule::ChangerTri(TTriChoixMatieres tri) {
  if (!(tri == TriChoixMatieres())) {
    TriChoixMatieres() = tri;
    Patienter2(EcrSelecSelectionEnCours.Texte(), [this] { Remplir(); });
  }
  MettreAJourTitreLabelMenu();
  matieres_->ViderSelection();
  ActualiserFicheSelection();
}

// `ligne` is a row on show, not an index into lignes_. With a first header folded over five
// subjects, row 1 is the second header, lignes_[6].
void TFicheListeSelectionModule::CliquerMatiere(int32_t colonne, int32_t ligne) {
  if (ligne < 0 || ligne >= int32_t(montrees_.size())) return;
  const size_t i = montrees_[size_t(ligne)];
  // A header folds or unfolds wherever it is clicked; a subject is ticked in the first column.
  if (lignes_[i].Matiere && colonne != 0) return;
  CliquerLigneChoixMatiere(lignes_, i);
  // A click on a header changes which lines are on show, so montrees_ has to be rebuilt before the
  // next row is looked up.
  ActualiserFicheSelection();
  MettreAJourBtnValider();
}

// Typologies have no headers and do not fold, so the row is the index itself and a repaint is
// enough.
void TFicheListeSelectionModule::CliquerType(int32_t colonne, int32_t ligne) {
  if (colonne != 0 || ligne < 0 || ligne >= int32_t(typologies_.size())) return;
  typesCoches_[size_t(ligne)] = !typesCoches_[size_t(ligne)];
  types_->Liste()->viewport()->update();
  MettreAJourBtnValider();
}

// Two elements, three subjects and two types make twelve attempts, each made by the callback and
// counted in the tally.
TBilanApportsChoisis TFicheListeSelectionModule::AjouterApportsChoisis() {
  std::vector<uint32_t> types;
  for (size_t i = 0; i < typologies_.size(); ++i)
    if (typesCoches_[i]) types.push_back(typologies_[i]);
  const TypeListeElements liste = liste_;
  const TBilanApportsChoisis bilan =
      ::vt::AjouterApportsChoisis(elements_, MatieresCochees(lignes_), types, [liste](uint32_t e, uint32_t m, uint32_t t) {
        return AjouterApportChoisi(liste, e, m, t);
      });
  // One success is enough to signal a change: 11 refusals out of 12 still altered the base, 12 out
  // of 12 did not.
  if (bilan.Tentatives > bilan.Echecs) SignalerModificationBase();
  const std::string message = MessageEchecApportsChoisis(liste_, elements_, bilan,
                                                         [liste](uint32_t e) { return TexteElementChoix(liste, e); });
  if (!message.empty())
    AfficherBoiteDeDialogue(true, message, EcrLstSelectionModuleModificationImpossible.Texte(), false, 0, 0, 0, nullptr,
                            BD_OK, GB_Information);
  return bilan;
}

int32_t ChoisirMatieresEtTypologies(TypeListeElements liste, const std::vector<uint32_t>& elements) {
  TFicheListeSelectionModule fiche(nullptr, liste, elements);
  // Any result but 1 counts as a cancel, including the 0 that a QDialog returns when it is closed
  // with Escape.
  return fiche.exec() == 1 ? 1 : 2;
}

}  // namespace vt
