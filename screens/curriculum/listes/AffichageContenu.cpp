/*
 * Shows and edits what the selected modules or cursus contain, with a second list of modules in
 * the cursus kind. Actualiser takes the selection and rebuilds the lines through Remplir, then
 * Montrer and MontrerModules keep the indices of the visible ones. A grid row therefore reaches
 * its data in two steps, for example row to montrees_ and montrees_ to lignes_, and both must
 * agree before a row is read. Edits from cells, pencils, creation lines and deletions end by
 * asking for the current display to be refreshed. Folding and level changes only alter the
 * visibility of lines already held.
 */
#include "screens/curriculum/listes/AffichageContenu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "screens/curriculum/listes/ChoixMatieresModules.h"
#include "screens/curriculum/listes/ChoixModulesCursus.h"
#include "screens/curriculum/listes/OutilsContenu.h"
#include "screens/curriculum/rules/LignesMontrees.h"
#include "screens/curriculum/rules/SuppressionsCursus.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "data/textes/TextesRessources.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Where the two kinds need different words there is a module text and a cursus text, and the
// choice between them is made from the kind given to the constructor.
VT_TEXTE(EcrAffModuleTitreListeModule, "Contenu")
VT_TEXTE(EcrAffCursusTitreListeCursus, "Matières hors modules")
VT_TEXTE(EcrAffModuleMessageAucuneSelection, "Sélectionnez un ou plusieurs modules.")
VT_TEXTE(EcrAffCursusMessageAucuneSelection, "Sélectionnez un ou plusieurs cursus.")
VT_TEXTE(EcrAffModuleAjouterUneMatiere, "Ajouter une matière")
VT_TEXTE(EcrAffModulePasMatiere, "Il n'y a aucune matière : créez d'abord des matières.")
VT_TEXTE(EcrAffContenuMatiere, "Matière")
VT_TEXTE(EcrAffContenuType, "Type")
VT_TEXTE(EcrAffContenuDuree, "Durée")
VT_TEXTE(EcrAffModuleModificationTypeImpossible, "Le type de cours ne peut pas être modifié.")
VT_TEXTE(EcrAffModuleCertaineModificationTypeImpossible, "Certains types de cours n'ont pas pu être modifiés")
VT_TEXTE(EcrArchivageEtSauvegardeModificationImpossible, "Modification impossible")
VT_TEXTE(EcrAffContenuDureesDifferentes, "Les éléments sélectionnés n'ont pas tous la même durée sur cette ligne : donnez-leur une durée commune avec le crayon de la colonne Durée.")
VT_TEXTE(EcrAffModuleBtnCrayonTypeHint, "Modifier le type de cours des lignes sélectionnées")
VT_TEXTE(EcrAffModuleBtnCrayonDureeHint, "Modifier la durée des lignes sélectionnées")

VT_TEXTE(EcrAffCursusTitreListeCursusMod, "Modules")
VT_TEXTE(EcrAffCursusAjouterUneMatiereMod, "Ajouter un module")
VT_TEXTE(EcrAffCursusAjouterUneMatiere, "Ajouter une matière")
inline const TChaineRessource Contenu_Module{"SupConstModule", "Module"};

// Not an owner: it points at the display built last, since each constructor overwrites it.
TFicheAffichageContenu* contenuCourant = nullptr;

// The singular text serves only when one change was tried and it failed. Otherwise the count is
// added, so 2 failures out of 5 end the message with "2/5.".
void MessageModificationTypeImpossible(int32_t echecs, int32_t total) {
  const std::string texte = echecs == 1 && total == 1
                                ? EcrAffModuleModificationTypeImpossible.Texte()
                                : EcrAffModuleCertaineModificationTypeImpossible.Texte() + " : " +
                                      std::to_string(echecs) + "/" + std::to_string(total) + ".";
  AfficherBoiteDeDialogue(true, texte, EcrArchivageEtSauvegardeModificationImpossible.Texte(), false, 0, 0, 0, nullptr,
                          BD_OK, GB_Information);
}

bool ContenuDeCursus(TypeListeElements l) { return l == TypeListeElements::Cursus; }
// The same number goes to InfosListe and to TexteNombreElementsSelection, so the selection read
// and the caption counting it speak of the same kind. Actualiser also passes 9 directly for the
// modules list's title.
uint8_t GenreContenu(TypeListeElements l) { return ContenuDeCursus(l) ? 9 : 2; }

}  // namespace

// Builds widgets, columns and callbacks but loads no line. The line vectors stay empty until
// Actualiser runs, which is why the callbacks check their row against them before reading.
TFicheAffichageContenu::TFicheAffichageContenu(QWidget* parent, TypeListeElements liste)
    : QWidget(parent), sorte_(liste) {
  contenuCourant = this;
  const bool cursus = ContenuDeCursus(liste);
  setObjectName(cursus ? "FicheAffichageCursus" : "FicheAffichageModule");
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(cursus ? "TitreListeCursusHorsMod" : "TitreListeModule");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(cursus ? "ListeCursusHorsMod" : "ListeModule");
  message_ = new QLabel(Q(cursus ? EcrAffCursusMessageAucuneSelection : EcrAffModuleMessageAucuneSelection), this);
  message_->setObjectName("LabelAucuneSelection");
  message_->setAlignment(Qt::AlignCenter);
  TKvdStringList* l = liste_->Liste();
  // Two fixed rows: the titles in row 0 and the creation line in row 1. Data starts at row 2, so
  // the callbacks subtract FixedRows() to get a position in montrees_; row 4 is position 2.
  l->SetFixedRows(2);
  TKvdOptions options{TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecModification,
                      TKvdOption::AvecSuppression};
  PreparerListeEditable(l, options);
  // The cursus display's subjects outside modules have their own text.
  const TChaineRessource& ajouter = cursus ? EcrAffCursusAjouterUneMatiere : EcrAffModuleAjouterUneMatiere;
  liste_->SetLibelleCreationCourt(Q(ajouter));
  liste_->SetLibelleCreationLong(Q(ajouter));
  const QString titres[] = {Q(EcrAffContenuMatiere), Q(EcrAffContenuType), Q(EcrAffContenuDuree)};
  const int32_t largeurs[] = {84, 42, 42};
  // The number, as text, is the column's lasting identifier. It stays with the column when the
  // user permutes them, and PlacerCrayons, Permuter and resizeEvent find their columns by it, so
  // it must not be changed in one place alone.
  for (int32_t numero = 1; numero <= 3; ++numero) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(std::to_string(numero)), largeurs[numero - 1], numero,
                                        titres[numero - 1]);
    c->ProcDessinerTitre = DessinerTitreLibelle;
    c->SurDessinerCellule = [this, numero](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                           TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      // Negative on the title and creation rows, hence the test for i < 0 below as well as for the
      // upper end.
      const int32_t i = aRow - liste->FixedRows();
      if (!p || i < 0 || i >= int32_t(montrees_.size())) return;
      const TLigneContenuModules& ligne = lignes_[montrees_[size_t(i)]];
      // Pen and font are changed on the list's own painter, so they are restored after each cell;
      // otherwise the grey or the bold would run on into the next ones. The early return stands
      // before the save, which keeps the two calls paired.
      p->save();
      // A line held by only some of the selected elements is grey.
      if (!etat.Contient(TListKvdDrawStateItem::gdSelected) && ligne.Modules.size() < selection_.size())
        p->setPen(QColor(128, 128, 128));
      if (ligne.Niveau == 1) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
      }
      // The detail's first displayed cell sits under its group's text.
      const bool premiere = (numero == 1) == parMatiere_;
      // Grouped by subject, a detail's text starts 12 pixels in under column 1; grouped by type,
      // under column 2. In that second case the test also holds for column 3, but its text is
      // aligned right, so the left inset does not move it.
      const int32_t retrait = premiere && ligne.Niveau == 2 ? 12 : 3;
      p->drawText(rect.adjusted(retrait, 0, -2, 0),
                  Qt::AlignVCenter | (numero == 3 ? Qt::AlignRight : Qt::AlignLeft), TexteCellule(size_t(i), numero));
      p->restore();
    };
    // The creation line opens the choice; on a detail line the type and
    // the duration are changed in place.
    c->Modifiable = true;
    c->SurModifier = [this, numero](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                                    TypeToucheDeValidation& touche, bool& continuer) {
      // The handler carries out the whole edit itself, so this stays false on each path, including
      // the ones that do nothing.
      continuer = false;
      if (aRow == liste->FixedRows() - 1) {
        AjouterMatieres();
        return;
      }
      const int32_t i = aRow - liste->FixedRows();
      if (i < 0 || i >= int32_t(montrees_.size())) return;
      // Column 1 has no edit: a line's subject is fixed. What is passed is the index into lignes_,
      // not the row, and group lines are turned away by the two methods themselves.
      if (numero == 2) ModifierType(montrees_[size_t(i)]);
      if (numero == 3) ModifierDuree(montrees_[size_t(i)], liste->RectangleCellule(aCol, aRow), touche);
    };
    liste_->AjouterInfoColonne(c);
  }
  // Only the cursus kind has this second list. Elsewhere a null modules_ is the sign of the module
  // kind, so the methods that work on the list test it first.
  if (cursus) {
    titreModules_ = new TQLSkinPanelTitre(this);
    titreModules_->setObjectName("TitreListeCursusMod");
    titreModules_->SetTypeTitre(EnumTypeTitre::TT_Principal);
    modules_ = new TQLSkinListe(this);
    modules_->setObjectName("ListeCursusMod");
    TKvdStringList* m = modules_->Liste();
    m->SetFixedRows(2);
    PreparerListeEditable(m, options);
    modules_->SetLibelleCreationCourt(Q(EcrAffCursusAjouterUneMatiereMod));
    modules_->SetLibelleCreationLong(Q(EcrAffCursusAjouterUneMatiereMod));
    const QString titresModules[] = {Q(Contenu_Module), Q(EcrAffContenuMatiere), Q(EcrAffContenuType),
                                     Q(EcrAffContenuDuree)};
    for (int32_t numero = 1; numero <= 4; ++numero) {
      auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(std::to_string(numero)), 42, numero,
                                          titresModules[numero - 1]);
      c->ProcDessinerTitre = DessinerTitreLibelle;
      c->SurDessinerCellule = [this, numero](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                             TListKvdDrawState etat) {
        QPainter* p = liste->Canvas();
        // LigneMontree does the row-to-line step for this list; its null result covers the rows
        // that have no line and is tested before anything is drawn.
        const TLigneModulesCursus* montre = LigneMontree(lignesModules_, modulesMontres_, aRow - liste->FixedRows());
        if (!p || !montre) return;
        const TLigneModulesCursus& l = *montre;
        const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
        p->save();
        // The background is filled before the text is drawn, or it would cover it. A selected line
        // is left out so that its selection colour stays visible.
        if (l.Niveau == 1 && !selectionnee) p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(liste, 1)));
        if (l.Niveau < 3) {
          QFont f = p->font();
          f.setBold(true);
          p->setFont(f);
        }
        // Subject and type where the permutation put them: the line's labels
        // follow the display order.
        const int32_t rang = numero == 2 ? (parMatiereModules_ ? 2 : 3)
                             : numero == 3 ? (parMatiereModules_ ? 3 : 2)
                                           : numero;
        // Held by only some cursus, or repeating the line's group: grey.
        if (!selectionnee && (l.Cursus.size() < selection_.size() || (l.Niveau > 1 && rang < l.Niveau)))
          p->setPen(QColor(128, 128, 128));
        // Only the three labels are here, so rank 4, the duration, must be handled before
        // indexing. With the types grouped first, column 2 has rank 3 and reads Libelle3, while
        // column 3 has rank 2 and reads Libelle2. On a level 3 line ranks 1 and 2 are grey because
        // they repeat the groups above.
        const std::string* textes[] = {&l.Libelle1, &l.Libelle2, &l.Libelle3};
        const QString texte = rang == 4 ? Q(TexteDureeModulesCursus(l.Duree, l.Niveau)) : Q(*textes[rang - 1]);
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | (numero == 4 ? Qt::AlignRight : Qt::AlignLeft),
                    texte);
        p->restore();
      };
      c->Modifiable = true;
      // The creation line adds modules; any other line folds or unfolds.
      c->SurModifier = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                              bool& continuer) {
        continuer = false;
        // This row is the last fixed one, just above the data. Nothing is done here for the other
        // rows: their folding comes from the left click set further down.
        if (aRow == liste->FixedRows() - 1) AjouterModules();
      };
      modules_->AjouterInfoColonne(c);
    }
    modules_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) { return DroitModifierCursus(); };
    modules_->SurRequeteModification = [](TQLSkinListe*, TListCoord) { return true; };
    // Only a module line can be taken out. The subjects and types under it belong to the module's
    // own contents, not to the cursus.
    modules_->SurRequeteSuppression = [this](TQLSkinListe* s, TListCoord c) {
      const TLigneModulesCursus* l = LigneMontree(lignesModules_, modulesMontres_, c.Y - s->Liste()->FixedRows());
      return l && l->Niveau == 1;
    };
    modules_->SurSuppression = [this](TQLSkinListe*) { EnleverModulesSelectionnes(); };
    // Three levels: modules, their subjects (or types), both.
    modules_->SetNombreNiveaux(3);
    // The stored level is brought into 1 to 3 before use, so a stored 0 opens at level 1 and a
    // stored 7 at level 3.
    modules_->SetNiveauCourant(std::clamp<int32_t>(int32_t(ParametresUtilisateur().AffichageCursus()), 1, 3));
    modules_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { ChangerNiveauModules(s->NiveauCourant()); };
    inverser2_ = CreerBoutonPermutation(this, "BtnInverser2");
    connect(inverser2_, &QToolButton::clicked, this, [this] { PermuterModules(); });
    // The click gives a position among the shown lines; BasculerModule wants the index among all
    // of them, hence the passage through modulesMontres_.
    SurClicGaucheCellule(*modules_, [this](int32_t, int32_t i) {
      if (i >= 0 && i < int32_t(modulesMontres_.size())) BasculerModule(modulesMontres_[size_t(i)]);
    });
  }
  // The pencils stand in the type and duration titles.
  const auto crayon = [this, cursus](const char* nom, const TChaineRessource& hint) {
    // The pencils are children of the viewport, so the cell rectangles PlacerCrayons gets from the
    // grid serve directly as their coordinates, and Qt deletes them with it.
    auto* b = new TQLFlatBoutonImage(liste_->Liste()->viewport());
    b->setObjectName(nom);
    b->ChargerPNG("CrayonPourListe");
    b->setFixedSize(16, 16);
    if (!cursus) b->setToolTip(Q(hint));
    return b;
  };
  crayonType_ = crayon("BtnCrayonType", EcrAffModuleBtnCrayonTypeHint);
  crayonDuree_ = crayon("BtnCrayonDuree", EcrAffModuleBtnCrayonDureeHint);
  // Cell rectangles are known once the list has its size: a frame sized
  // while hidden gives it later, and the pencils follow then.
  liste_->Liste()->viewport()->installEventFilter(this);
  crayonType_->OnClick = [this] { ModifierTypeSelection(); };
  crayonDuree_->OnClick = [this] { ModifierDureeSelection(); };
  // Two levels: the groups, then their details; the level shown is the user's.
  liste_->SetNombreNiveaux(2);
  // Same care as for the modules list, with two levels here. Remplir later reads the level back
  // from the list, so it must be set before the first fill.
  liste_->SetNiveauCourant(std::clamp<int32_t>(int32_t(NiveauParametre()), 1, 2));
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { ChangerNiveau(s->NiveauCourant()); };
  inverser_ = CreerBoutonPermutation(this, "BtnInverser");
  connect(inverser_, &QToolButton::clicked, this, [this] { Permuter(); });
  // The module contents tell, on a line their durations disagree on, each
  // module's duration.
  if (!cursus) {
    liste_->ShowHint = true;
    liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
      nomCol = s->IdentifiantColonneAffichee(int32_t(colonne));
      if (ligne < 1 || ligne > montrees_.size()) return QString();
      return Q(HintDureesContenuModules(lignes_[montrees_[ligne - 1]]));
    };
    liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  }
  // The pencils act on the selected detail lines, so their enabled state is worked out again at
  // each change of selection.
  liste_->SurSelection = [this](TQLSkinListe*) { ActiverCrayons(); };
  // The pencils are placed from the title rectangles, which move with the column widths.
  liste_->OnColWidthsChanged = [this](TQLSkinListe*) { PlacerCrayons(); };
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) { return DroitModifierCursus(); };
  liste_->SurRequeteModification = [](TQLSkinListe*, TListCoord) { return true; };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerApportsSelectionnes(); };
  // Only a group line reacts to the plain click. On a detail line the click changes no visibility
  // here.
  SurClicGaucheCellule(*liste_, [this](int32_t, int32_t i) {
    if (i < 0 || i >= int32_t(montrees_.size())) return;
    if (lignes_[montrees_[size_t(i)]].Niveau == 1) BasculerGroupe(montrees_[size_t(i)]);
  });
}

TFicheAffichageContenu::~TFicheAffichageContenu() {
  // A newer display may already have taken the place; clearing it without the test would lose that
  // one.
  if (contenuCourant == this) contenuCourant = nullptr;
}

TFicheAffichageContenu* TFicheAffichageContenu::Courante() { return contenuCourant; }

std::vector<size_t> TFicheAffichageContenu::DetailsSelectionnes() const {
  std::vector<size_t> details;
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s) {
    // Selections and ranks both count from 1. A rank of 0 or one past the shown lines is skipped,
    // as it has no entry in montrees_.
    const uint32_t rang = liste_->LigneSelectionnee(s);
    if (rang == 0 || rang > montrees_.size()) continue;
    if (lignes_[montrees_[rang - 1]].Niveau == 2) details.push_back(montrees_[rang - 1]);
  }
  return details;
}

void TFicheAffichageContenu::ActiverCrayons() {
  // A selection made of group lines alone leaves the pencils disabled, since the edits behind them
  // work on details only.
  const bool actifs = DroitModifierCursus() && !DetailsSelectionnes().empty();
  crayonType_->setEnabled(actifs);
  crayonDuree_->setEnabled(actifs);
}

void TFicheAffichageContenu::PlacerCrayons() {
  TKvdStringList* l = liste_->Liste();
  const auto placer = [l](TQLFlatBoutonImage* b, const char* colonne) {
    // The columns are looked up by identifier because the subject and type may have been permuted;
    // the pencil then follows its own column.
    const int32_t n = l->IndiceColonne(QString::fromLatin1(colonne));
    // Display positions count from 1, the grid's columns from 0.
    const QRect titre = n >= 0 ? l->RectangleCellule(l->PositionAffichage(n) - 1, 0) : QRect();
    // At the right of the title, clear of its text.
    if (titre.isEmpty()) return b->hide();
    // Two pixels from the right edge and centred in height: with a right edge at 200, a title 22
    // high and the 16-pixel pencil, it stands at x 182, 3 pixels below the title's top.
    b->move(titre.right() - b->width() - 2, titre.top() + (titre.height() - b->height()) / 2);
    b->show();
  };
  placer(crayonType_, "2");
  placer(crayonDuree_, "3");
}

void TFicheAffichageContenu::ModifierTypeSelection() {
  const std::vector<size_t> details = DetailsSelectionnes();
  if (!DroitModifierCursus() || details.empty()) return;
  uint32_t typologie = 0;
  // Both a picker that returns false and a type left at 0 mean that nothing was chosen, and
  // nothing is written.
  if (!SelectionnerTypologieUtilisable(liste_, typologie) || !typologie) return;
  TBilanEditionContenu total;
  // The lines are edited one after the other and the refresh waits for the end: rebuilding lignes_
  // inside the loop would make the remaining indices point at other lines.
  for (size_t d : details) {
    const TBilanEditionContenu bilan = ModifierTypeLigneContenu(
        lignes_[d], ContenuDeCursus(sorte_), typologie,
        [](uint32_t apport, uint32_t type) { return ModifierTypeApportMatiere(apport, type); });
    total.Faits += bilan.Faits;
    total.Echecs += bilan.Echecs;
  }
  // The change is signalled only if at least one write succeeded, while the refresh below is asked
  // for in either case.
  if (total.Faits) SignalerModificationBase();
  if (total.Echecs) MessageModificationTypeImpossible(total.Echecs, int32_t(details.size()));
  ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::ModifierDureeSelection() {
  if (!DroitModifierCursus() || DetailsSelectionnes().empty()) return;
  // This only opens the entry. AffecterDureeSelection takes the minutes and reads the selection
  // again, so no line index is kept while the entry is open.
  SaisirApport(MA_DureeModule);
}

void TFicheAffichageContenu::AffecterDureeSelection(int32_t minutes) {
  // Converted once, before any write: a duration that cannot be converted is refused for the whole
  // selection, and no line is left half done. This is also the way to give one duration to lines
  // whose elements disagree, which ModifierDuree turns down.
  const std::optional<int32_t> centiemes = CentiemesDeMinutesSaisies(minutes);
  if (!centiemes) {
    RefuserDureeTropGrande();
    return;
  }
  int32_t faits = 0;
  for (size_t d : DetailsSelectionnes()) {
    // A line that has the duration already is left as it is.
    if (lignes_[d].Duree == *centiemes) continue;
    faits += ModifierDureeLigneContenu(lignes_[d], ContenuDeCursus(sorte_), *centiemes, [](uint32_t apport, int32_t valeur) {
               return ModifierQuotiteApportMatiere(apport, valeur);
             }).Faits;
  }
  if (faits) SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::MontrerModules() {
  if (!modules_) return;
  // To be worked out again whenever a line's visibility or the lines themselves change. The row
  // count set next must come from this same vector, or rows and lines would no longer match.
  modulesMontres_ = LignesMontrees(lignesModules_);
  modules_->InitialiserNombreLignes(int32_t(modulesMontres_.size()), 2, 1);
  modules_->Liste()->viewport()->update();
}

void TFicheAffichageContenu::BasculerModule(size_t ligne) {
  BasculerLigneModulesCursus(lignesModules_, ligne);
  // Folding shifts the rows below, so a selection kept by row would end up on other lines.
  modules_->ViderSelection();
  MontrerModules();
}

void TFicheAffichageContenu::AjouterModules() {
  if (!modules_ || !DroitModifierCursus() || selection_.empty()) return;
  // Only a result of 1 from the choice leads to a refresh; on any other the display stays as it
  // is.
  if (ChoisirModulesPourCursus(selection_, lignes_, lignesModules_) == 1) ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::EnleverModulesSelectionnes() {
  if (!modules_ || !DroitModifierCursus()) return;
  std::vector<uint32_t> enleves;
  // Collects the module behind each selected level 1 line and skips the lines beneath, so a mixed
  // selection removes only the modules picked by their own line.
  for (int32_t s = 1; s <= modules_->NombreSelections(); ++s) {
    const uint32_t rang = modules_->LigneSelectionnee(s);
    if (rang == 0 || rang > modulesMontres_.size()) continue;
    const TLigneModulesCursus& l = lignesModules_[modulesMontres_[rang - 1]];
    if (l.Niveau == 1) enleves.push_back(l.Module);
  }
  // With no module line in the selection the question is not even asked, and a refusal leaves the
  // selection in place.
  if (enleves.empty() || !ConfirmerEnleverModulesDesCursus(selection_, enleves)) return;
  SignalerModificationBase();
  modules_->ViderSelection();
  ActualiserAffichageCourant(true, true, true, 1);
}

// Takes a position among the shown lines, not an index into lignes_. Drawing uses it too, so what
// it returns is what the cell displays.
QString TFicheAffichageContenu::TexteCellule(size_t montree, int32_t colonne) const {
  if (montree >= montrees_.size()) return {};
  const TLigneContenuModules& l = lignes_[montrees_[montree]];
  // The labels are in display order; the columns keep their subject and type.
  switch (colonne) {
    // When the lines are grouped by type, Libelle1 is the type and Libelle2 the subject, so the
    // two columns swap their sources and each keeps its own meaning.
    case 1: return Q(parMatiere_ ? l.Libelle1 : l.Libelle2);
    case 2: return Q(parMatiere_ ? l.Libelle2 : l.Libelle1);
    case 3: return Q(TexteDureeContenuModule(l.Duree, l.Niveau));
    default: return {};
  }
}

// Reads the selection again and rebuilds the lines from the tables, so folds made by hand give way
// to the list's current level. montrees_ is left as it was, still indexing the former lines, which
// is why both callers go on to Montrer.
void TFicheAffichageContenu::Remplir() {
  selection_ = InfosListe(GenreContenu(sorte_)).Selection;
  const std::vector<TModuleContenu> contenu =
      ContenuDeCursus(sorte_) ? ContenuDesCursusHorsModules(selection_) : ContenuDesModules(selection_);
  lignes_ = LignesContenuModules(contenu, parMatiere_, liste_->NiveauCourant(), TextesContenuDesTables());
  // Each group keeps its details right under it, whatever their visibility.
  GrouperLignesContenu(lignes_);
  // Filled from the selection_ just read, so that both lists describe the same cursus.
  if (modules_)
    lignesModules_ = LignesModulesCursus(ModulesDesCursus(selection_), parMatiereModules_, modules_->NiveauCourant(),
                                         TextesContenuDesTables());
}

// The raw stored level, which the constructor clamps. In the cursus kind this list uses
// AffichageCursusDiplomes, while AffichageCursus belongs to the modules list; exchanging them
// would mix up the two lists' settings.
uint32_t TFicheAffichageContenu::NiveauParametre() const {
  const TParametresUtilisateur& p = ParametresUtilisateur();
  return ContenuDeCursus(sorte_) ? p.AffichageCursusDiplomes() : p.AffichageModules();
}

void TFicheAffichageContenu::ChangerNiveau(int32_t niveau) {
  TParametresUtilisateur& p = ParametresUtilisateur();
  if (ContenuDeCursus(sorte_)) p.DefinirAffichageCursusDiplomes(uint32_t(niveau));
  else p.DefinirAffichageModules(uint32_t(niveau));
  // Works on the lines already held, without loading them again. The rows then change, so the
  // selection is cleared and Montrer rebuilds the indices.
  AppliquerNiveauContenu(lignes_, niveau);
  liste_->ViderSelection();
  Montrer();
  RedisposerAffichageCourant();
}

void TFicheAffichageContenu::ChangerNiveauModules(int32_t niveau) {
  if (!modules_) return;
  ParametresUtilisateur().DefinirAffichageCursus(uint32_t(niveau));
  AppliquerNiveauModulesCursus(lignesModules_, niveau);
  modules_->ViderSelection();
  MontrerModules();
  RedisposerAffichageCourant();
}

void TFicheAffichageContenu::Permuter() {
  // While an entry is in progress the columns stay put, as it was opened over a cell whose place
  // would change.
  if (SaisieEnCours(false)) return;
  liste_->ViderSelection();
  // A true result is taken to mean that the type column now stands first. The flag must be set
  // before Remplir, which groups the lines by it.
  parMatiere_ = !PermuterColonnes(*liste_, "1", "2", 1);
  // The lines grouped again by the column now first.
  Remplir();
  Montrer();
  // The type title has moved, and its pencil has to follow.
  PlacerCrayons();
}

void TFicheAffichageContenu::PermuterModules() {
  if (!modules_ || SaisieEnCours(false)) return;
  modules_->ViderSelection();
  // Only columns 2 and 3 change places; column 1, the module, keeps the lead because the modules
  // remain the first level whatever the order beneath.
  parMatiereModules_ = !PermuterColonnes(*modules_, "2", "3", 2);
  lignesModules_ = LignesModulesCursus(ModulesDesCursus(selection_), parMatiereModules_, modules_->NiveauCourant(),
                                       TextesContenuDesTables());
  MontrerModules();
}

void TFicheAffichageContenu::Montrer() {
  // The indices of the visible lines in order: with five lines of which 2 and 3 are folded away,
  // this holds 0, 1 and 4.
  montrees_ = LignesMontrees(lignes_);
  liste_->InitialiserNombreLignes(int32_t(montrees_.size()), 2, 1);
  liste_->Liste()->viewport()->update();
}

void TFicheAffichageContenu::BasculerGroupe(size_t ligne) {
  // Relies on each group having its details right under it, the order GrouperLignesContenu gives.
  // For a group at 3 with details at 4 and 5, it flips those two and stops at the next group, at
  // 6. A group without details changes nothing.
  for (size_t i = ligne + 1; i < lignes_.size() && lignes_[i].Niveau == 2; ++i) lignes_[i].Visible = !lignes_[i].Visible;
  liste_->ViderSelection();
  Montrer();
}

void TFicheAffichageContenu::AjouterMatieres() {
  if (!DroitModifierCursus() || selection_.empty()) return;
  // Without a single subject the choice would have nothing to offer, so the planner is told to
  // create some first.
  if (NombreMatieres(1) == 0) {
    AfficherBoiteDeDialogue(true, EcrAffModulePasMatiere.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return;
  }
  if (ChoisirMatieresEtTypologies(sorte_, selection_) == 1) ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::ModifierType(size_t ligne) {
  if (!DroitModifierCursus() || ligne >= lignes_.size() || lignes_[ligne].Niveau != 2) return;
  uint32_t typologie = 0;
  if (!SelectionnerTypologieUtilisable(liste_, typologie) || !typologie) return;
  const TBilanEditionContenu bilan = ModifierTypeLigneContenu(
      lignes_[ligne], ContenuDeCursus(sorte_), typologie,
      [](uint32_t apport, uint32_t type) { return ModifierTypeApportMatiere(apport, type); });
  if (bilan.Faits) SignalerModificationBase();
  // The two counts add up to the changes tried for this one line, which several elements may hold:
  // 2 done and 1 refused give "1/3.".
  if (bilan.Echecs) MessageModificationTypeImpossible(bilan.Echecs, bilan.Faits + bilan.Echecs);
  ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::ModifierDuree(size_t ligne, const QRect& cellule, TypeToucheDeValidation& touche) {
  if (!DroitModifierCursus() || ligne >= lignes_.size()) return;
  // A copy, not a reference: the entry below runs while the display is alive, and a rebuild of
  // lignes_ meanwhile would leave a reference dangling.
  const TLigneContenuModules l = lignes_[ligne];
  if (l.Niveau != 2) return;
  // A duration the elements disagree on is not edited in one go: the planner
  // is told so, and where the durations of all of them are given at once.
  if (l.Duree == DureeDifferente) {
    AfficherBoiteDeDialogue(true, EcrAffContenuDureesDifferentes.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return;
  }
  int32_t minutes = int32_t(TCustomTime::CentiemesVersMinutes(l.Duree));
  // The upper bound given is the largest 32-bit value, so the entry itself sets no practical
  // limit; a duration that is too long is caught by the conversion that follows. If the entry
  // returns false, nothing is written.
  if (!SaisirDuree(liste_->Liste()->viewport(), cellule, minutes, 2147483647, touche)) return;
  const std::optional<int32_t> centiemes = CentiemesDeMinutesSaisies(minutes);
  if (!centiemes) {
    RefuserDureeTropGrande();
    return;
  }
  const TBilanEditionContenu bilan = ModifierDureeLigneContenu(
      l, ContenuDeCursus(sorte_), *centiemes,
      [](uint32_t apport, int32_t valeur) { return ModifierQuotiteApportMatiere(apport, valeur); });
  if (bilan.Faits) SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::SupprimerApportsSelectionnes() {
  if (!DroitModifierCursus()) return;
  const TypeGenreApport genre = ContenuDeCursus(sorte_) ? GA_ApportCursus : GA_ApportModule;
  std::vector<uint32_t> apports;
  // Each line is looked up in each selected element, as a merged line stands for one contribution
  // per element that holds it. Two lines over three elements give up to six deletions. A grey line
  // is missing from some elements; the lookup returns 0 there and adds nothing.
  for (size_t d : DetailsSelectionnes()) {
    const TLigneContenuModules& l = lignes_[d];
    for (uint32_t e : selection_)
      if (const uint32_t a = ApportExact(genre, e, l.Matiere, l.Typologie)) apports.push_back(a);
  }
  // One question covers all the contributions gathered. A refusal leaves the base, the selection
  // and the display untouched.
  if (apports.empty() || !ConfirmerSuppressionApports(sorte_, apports)) return;
  SignalerModificationBase();
  liste_->ViderSelection();
  ActualiserAffichageCourant(true, true, true, 1);
}

void TFicheAffichageContenu::Actualiser(int32_t) {
  // Comes first because the captions, the visibility and the rows below all depend on the
  // selection and lines it loads.
  Remplir();
  std::string texte;
  // A single element is called by its own text; several, or none, go through the counting text.
  if (selection_.size() == 1) {
    texte = ContenuDeCursus(sorte_) ? TexteAffichageCursus(selection_[0], 0) : TexteAffichageModule(selection_[0], 0);
  } else {
    texte = TexteNombreElementsSelection(GenreContenu(sorte_), selection_, int32_t(selection_.size()), false);
  }
  titre_->SetCaption(Q(texte + " - " + (ContenuDeCursus(sorte_) ? EcrAffCursusTitreListeCursus : EcrAffModuleTitreListeModule).Texte()));
  // With an empty selection the message takes the place of the lists. In the cursus kind both
  // titles disappear as well, while the module kind keeps its title.
  const bool avec = !selection_.empty();
  liste_->setVisible(avec);
  message_->setVisible(!avec);
  if (modules_) {
    const std::string debut = selection_.size() == 1 ? TexteAffichageCursus(selection_[0], 0)
                                                      : TexteNombreElementsSelection(9, selection_, int32_t(selection_.size()), false);
    titreModules_->SetCaption(Q(debut + " - " + EcrAffCursusTitreListeCursusMod.Texte()));
    titreModules_->setVisible(avec);
    titre_->setVisible(avec);
    modules_->setVisible(avec);
    inverser2_->setVisible(avec);
    MontrerModules();
  }
  inverser_->setVisible(avec);
  // Must come before ActiverCrayons, which finds the selected details through the montrees_
  // rebuilt here.
  Montrer();
  ActiverCrayons();
  PlacerCrayons();
}

QSize TFicheAffichageContenu::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 300, 380, 480);
}

void TFicheAffichageContenu::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageContenu::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t hTitre = 22, ecart = 6, largeur = std::max(0, width() - 20);
  int32_t haut = 0;
  // The cursus display gives its modules two thirds of the height.
  if (modules_) {
    // With a height of 600 the modules take 400: title at 0, list from 28 to 400. The second title
    // then starts at 406 and its list at 434, with 166 left. The floors at 0 keep a very small
    // frame from giving negative sizes.
    const int32_t hModules = std::max(0, height() * 2 / 3);
    titreModules_->setGeometry(10, 0, largeur, hTitre);
    modules_->setGeometry(10, hTitre + ecart, largeur, std::max(0, hModules - hTitre - ecart));
    haut = hModules + ecart;
  }
  titre_->setGeometry(10, haut, largeur, hTitre);
  liste_->setGeometry(10, haut + hTitre + ecart, largeur, std::max(0, height() - haut - hTitre - ecart));
  message_->setGeometry(10, std::max(0, height() / 2 - 16), std::max(0, width() - 24), 32);
  // Seventeenths of the room left by the bar: the subject 11, type and
  // duration 3 each (the remainder to the last); modules 5, 6, 3, 3.
  const int32_t utile = std::max(17, largeur - TQLSkinListe::LargeurAscenseur - 4);
  // With 350 usable pixels q is 20 and r is 10, so the columns get 219, 59 and 69. The least value
  // of 17 above keeps q at 1 or more, hence no width falls to zero or below, even in a tiny frame.
  const int32_t q = utile / 17, r = utile % 17;
  liste_->SetLargeurColonneNommee("1", 11 * q - 1);
  liste_->SetLargeurColonneNommee("2", 3 * q - 1);
  liste_->SetLargeurColonneNommee("3", 3 * q - 1 + r);
  if (modules_) {
    modules_->SetLargeurColonneNommee("1", 5 * q - 1);
    modules_->SetLargeurColonneNommee("2", 6 * q - 1);
    modules_->SetLargeurColonneNommee("3", 3 * q - 1);
    modules_->SetLargeurColonneNommee("4", 3 * q - 1 + r);
    PlacerBoutonPermutation(*inverser2_, *modules_);
  }
  // Placed after the widths are set, since the button and the pencils stand by columns that have
  // just changed size.
  PlacerBoutonPermutation(*inverser_, *liste_);
  PlacerCrayons();
}

bool TFicheAffichageContenu::eventFilter(QObject* objet, QEvent* e) {
  // Reacts to the list's viewport alone. The event is only observed: it still goes to the base
  // class, so the viewport handles its resize as usual.
  if (e->type() == QEvent::Resize && crayonType_ && objet == liste_->Liste()->viewport()) PlacerCrayons();
  return QWidget::eventFilter(objet, e);
}

// Both names lead to the same class and differ only in the kind passed. Each call of a factory
// builds a new widget, owned by its Qt parent, which becomes the one Courante returns.
void InstallerAffichagesContenu() {
  EnregistrerCadre("TFicheAffichageModule", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageContenu(parent, TypeListeElements::Modules);
  });
  EnregistrerCadre("TFicheAffichageCursus", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageContenu(parent, TypeListeElements::Cursus);
  });
}

}  // namespace vt
