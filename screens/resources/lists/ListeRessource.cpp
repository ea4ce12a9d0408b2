/*
 * Runs the common frame of the main window's resource lists: rows are ranks in the link table, not
 * stored objects, so each paint, hint, edit or selection first turns a grid row into a data row
 * and then moves the shared table cursors to it. The constructor wires the grid's callbacks;
 * columns come later, when Activer asks the derived list to declare them. Refreshing recounts the
 * rows, selects again and ends in SelectionChangee, which keeps the retained selection and the
 * record being entered in step. The title buttons are placed during painting and hidden whenever
 * the cells under them may have moved. Menus, sorting and column changes write to shared state
 * (sort state, user parameters, column table) and then ask for a sort or a refresh.
 */
#include "screens/resources/lists/ListeRessource.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <utility>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/occupation/TauxOccupation.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/selection/SelectionDesLignes.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/resources/ListesRessources.h"
#include "screens/resources/OperationsRessources.h"
#include "screens/resources/commands/MenusFamilles.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/SaisieRessources.h"
#include "screens/resources/rules/SelectionRessources.h"
#include "screens/selection/ControleNomme.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Passed both when rows are counted and when a rank is looked up. The two must use the same value,
// or the row count would no longer match the ranks that PositionnerLigne can reach.
constexpr int32_t ModeAffichageLiens = 2;
constexpr int32_t TailleBoutonTitre = 15;

// Whether a picture has a pixel that is not fully transparent.
bool ImageVisible(const QImage& image) {
  if (image.isNull()) return false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

// The family column of a kind's list, and the kinds of families it shows;
// the group list has none.
struct TColonneFamille {
  const char* Identifiant;
  TypeGenreFamilles Genre;
};
// A kind without a family column gives nullopt, and the constructor then wires no families menu on
// a title.
std::optional<TColonneFamille> ColonneFamilleDuGenre(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Professeur: return TColonneFamille{"ColProfFamille", GF_Professeurs};
    case TypeGenreRessource::Classe: return TColonneFamille{"ColClasseFamille", GF_Classes};
    case TypeGenreRessource::Salle: return TColonneFamille{"ColSalleFamille", GF_Salles};
    default: return std::nullopt;
  }
}

// The port is an optional callback: while none is installed, width class 0 is used.
uint8_t ClasseLargeurListeRessource() {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? p() : 0;
}

}  // namespace

// Only wires the frame. No column is declared here, because DeclarerColonnes is pure virtual and
// cannot be reached from a base constructor; the list has its columns once Activer has run.
TFicheListeRessource::TFicheListeRessource(QWidget* parent, uint8_t genreListe, TypeGenreRessource genreRessource,
                                           uint8_t sorte, const char* nomObjet)
    : QWidget(parent), genreListe_(genreListe), genreRessource_(genreRessource), sorte_(sorte) {
  setObjectName(nomObjet);
  titre_ = Nomme(new TQLSkinPanelTitre(this), "PanelTitre");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  liste_ = Nomme(new TQLSkinListe(this), "Liste");
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goColMoving, TListOption::goThumbTracking});
  l->Editable = true;
  // The right-click menu repeats the main menu's entries of the shared
  // groups: edition, deletion, extraction, new course, the resource commands.
  liste_->MenuContextuel()->AjouterElements({1, 3, 9, 19, 25});
  // The buttons move with their title cells: they live in the viewport.
  const QImage image = ImageColonne("choixFamille");
  // The index is the numeric value of TBoutonTitre, so names, click handling and boutons_ all
  // depend on the order of that enumeration.
  for (int32_t i = 0; i < NombreBoutonsTitre; ++i) {
    auto* b = new QToolButton(l->viewport());
    b->setObjectName(i == 0 ? "BtnFamille" : i == 1 ? "BtnOccupationAnnuelle" : "BtnOccupationPeriode");
    b->setAutoRaise(true);
    b->setFixedSize(TailleBoutonTitre, TailleBoutonTitre);
    // Without a picture of that name the columns' blank one comes back: the
    // button would not be seen, so it shows the menu's arrow instead.
    if (ImageVisible(image)) b->setIcon(QIcon(QPixmap::fromImage(image)));
    else b->setArrowType(Qt::DownArrow);
    // Stays hidden until PlacerBoutonTitre gives it a place over a title cell.
    b->hide();
    connect(b, &QToolButton::clicked, this, [this, i, b] {
      if (TBoutonTitre(i) == TBoutonTitre::Famille) CliquerBoutonFamille();
      else OuvrirMenuOccupation(b->mapToGlobal(QPoint(0, b->height())));
    });
    boutons_[i] = b;
  }
  // Rows are the display links of the kind in display order; the row asked
  // positions its link and the resource it shows.
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    // Grid row to data row: with three fixed rows, grid row 3 gives 3 - 3 + 1 = 1, the first link.
    // Fixed rows give 0 or less, which PositionnerLigne refuses.
    return PositionnerLigne(c.Y - s->Liste()->FixedRows() + 1);
  };
  // The same function serves for the first row and the next ones, since a row is found by its rank
  // and not by stepping from the previous one.
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // Going through the rows moves the cursors of both tables through PositionnerLigne, hence the
  // two tables given here.
  GarderCurseursPendantParcours(*liste_, XiRessource, XiRelationRessources);
  // SelectionChangee is virtual and called when the event comes, so a derived list's own version
  // runs.
  liste_->SurSelection = [this](TQLSkinListe*) { SelectionChangee(true); };
  liste_->SurParseur = [this](TQLSkinListe* s, const QString& texte) {
    // The inverse conversion, from rank to grid row: rank 1 with three fixed rows gives 1 + 3 - 1
    // = 3.
    return int32_t(ChercherRangSaisieRessource(texte.toStdString(), genreRessource_)) + s->Liste()->FixedRows() - 1;
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t) {
    return QString::fromStdString(TexteInfoFantomeListeRessources(genreListe_));
  };
  liste_->SurAccederCouleursFantome = [this](TQLSkinListe* s, TCouleur& fond, TCouleur& texte) {
    const bool suppression = s->Liste()->KvdOptions().Contient(TKvdOption::AvecSuppression);
    // The callback receives no point, so the mouse is read from the screen. The list itself is
    // tested before the grids and wins if both are under the pointer.
    const QPoint p = s->mapFromGlobal(QCursor::pos());
    const int32_t grille = GrilleMultiSousLePoint(QCursor::pos());
    const TCouleursGlisser c = CouleursFantomeListe(suppression, s->rect().contains(p) ? TPositionGlisser::SurLaListe
                                                                 : grille == 1 ? TPositionGlisser::SurPremiereGrille
                                                                 : grille > 1  ? TPositionGlisser::SurAutreGrille
                                                                               : TPositionGlisser::Ailleurs);
    fond = c.fond;
    texte = c.texte;
  };
  // Rows dragged out of the list: the retained selection goes, unless they
  // were let go on a grid of the multi-grid display.
  liste_->SurSuppression = [this](TQLSkinListe*) {
    // The drop on a grid is tried first; when it takes the rows, nothing is deleted.
    if (DeposerSelectionSurEtiquette()) return;
    SupprimerRessourcesSelection(InfosListe(genreListe_).SelectionRetenue, genreListe_);
  };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { TrierSelonCurseur(); };
  liste_->OnMouseUp = [this](TQLSkinListe*, QMouseEvent* e) { RelacherSouris(e); };
  liste_->SurTailleColonneChangee = [this](TQLSkinListe* s, int32_t n) {
    auto d = RechercherDefinitionColonne(sorte_, s->IdentifiantColonne(n).toStdString());
    // A column the table does not know has no place to keep its width, so the change is not
    // recorded.
    if (!d) return;
    // The weeks of presence are laid again where the columns now stand.
    DetacherEditeursDePresence();
    // Widths are kept per width class, and the index is capped: classes 0 to 6 have their own
    // slot, and a class of 7 or more writes into slot 6.
    d->Largeurs[std::min<uint8_t>(ClasseLargeurListeRessource(), 6)] = s->LargeurColonne(n);
    ModifierDefinitionColonne(*d);
  };
  liste_->OnColumnMoved = [this](TQLSkinListe* s, int32_t, int32_t) {
    ReporterRangsColonnes(sorte_, *s);
    // The buttons still stand over the old cells; the next paint puts them back where the titles
    // now are.
    MasquerBoutonsTitre();
  };
  liste_->OnPreTopLeftChanged = [this](TQLSkinListe*, TListCoord, TListCoord) {
    MasquerBoutonsTitre();
    // Each visible row takes its editor of the presence pool as it is drawn.
    DetacherEditeursDePresence();
  };
  // A click on the family column's title opens the families menu, as its button does.
  if (const auto famille = ColonneFamilleDuGenre(genreRessource))
    BrancherMenuFamillesTitre(*liste_, famille->Identifiant, famille->Genre, [this] { Actualiser(true); });
  liste_->SetHintBoutonCle(Q(ListeRessource_PersonnaliserColonnes));
  // After the column editor, InitialiserColonnes(true) leaves the table unapplied and only puts
  // the sort cursor back, and Actualiser(false) leaves the resource sheet alone.
  BrancherEditeurColonnes(*liste_, sorte_, [this] {
    InitialiserColonnes(true);
    MasquerBoutonsTitre();
    Actualiser(false);
  });
}

// Nothing is released by hand: the title and the list were given this widget as parent, the
// buttons the list's viewport, and Qt deletes children with their parent.
TFicheListeRessource::~TFicheListeRessource() = default;

TFicheListeRessource* TFicheListeRessource::Courante(uint8_t genreListe) {
  // Null in three cases: no list shown, a list of another genre, or a list of that genre not built
  // on this class. Callers must test the answer.
  IAffichageListe* liste = AffichageListeCourant();
  if (!liste || liste->GenreListe() != genreListe) return nullptr;
  return dynamic_cast<TFicheListeRessource*>(liste);
}

void TFicheListeRessource::MontrerRessourceCreee(uint32_t cree, void (*trier)(uint8_t, bool, bool)) {
  if (XiRelationRessources) {
    TPositionXi position(XiRelationRessources);
    // The link looked for is the one from the resource to itself. The lines below write to the
    // record this search leaves current, so nothing may move the cursor in between.
    if (ExisteRelationEntreRessources(cree, cree)) {
      XiRelationRessources->deplie = 1;
      XiModifier(XiRelationRessources);
    }
  }
  trier(0, true, false);
  SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 0);
  // Emptied last: if it were done earlier, a sort or refresh that copies a selected resource into
  // the record would leave it filled.
  ViderRessourceEnSaisie();
}

void TFicheListeRessource::PreparerListeAvecCreation(const char* nomTitre, const char* nomListe,
                                                     const TChaineRessource& creationCourt,
                                                     const TChaineRessource& creationLong) {
  // Replaces the generic object names set by the constructor, so code that finds widgets by name
  // must use the list's own names once this has run.
  titre_->setObjectName(nomTitre);
  liste_->setObjectName(nomListe);
  liste_->SetLibelleCreationCourt(Q(creationCourt));
  liste_->SetLibelleCreationLong(Q(creationLong));
  liste_->SetNombreTris(1);
  liste_->Liste()->ShowKvdHint = true;
}

void TFicheListeRessource::MontrerBoutonDeploiement(bool deploye, const TChaineRessource& masquer,
                                                    const TChaineRessource& afficher) {
  liste_->SetEstDeployee(deploye);
  liste_->SetHintBoutonDeploiement(Q(deploye ? masquer : afficher));
}

void TFicheListeRessource::DeployerChaqueGroupe(bool& deploye, bool (*estGroupe)(), bool (*deplie)(uint32_t),
                                                bool (*basculer)(uint32_t), const std::function<void()>& montrerBouton) {
  if (SaisieEnCours(false)) {
    montrerBouton();
    return;
  }
  deploye = !deploye;
  // The groups are gathered first and turned over afterwards, so that basculer never changes a
  // resource while the walk depends on the cursor of XiRessource.
  std::vector<uint32_t> groupes;
  ParcourirRessourcesDuGenre(genreRessource_, [&groupes, estGroupe] {
    if (estGroupe()) groupes.push_back(XiArticleCourant(XiRessource));
    return false;
  });
  // Only groups in the other state are turned over, so a mixed list ends uniform: when unfolding
  // with A open and B closed, B alone is toggled. Toggling every group would just swap them.
  for (uint32_t g : groupes)
    if (deplie(g) != deploye) basculer(g);
  TrierListe(ListeTriee(), 0, true, false);
  montrerBouton();
  ActualiserAffichageCourant(true, true, false, 0);
  Actualiser(true);
}

// Genre 3, the teachers, has no case of its own and goes through the default, as would any genre
// not named here.
TypeListeTriee TFicheListeRessource::ListeTriee() const {
  switch (genreListe_) {
    case 4: return TypeListeTriee::Classes;
    case 6: return TypeListeTriee::Groupes;
    case 7: return TypeListeTriee::Salles;
    default: return TypeListeTriee::Enseignants;
  }
}

void TFicheListeRessource::MasquerBoutonsTitre() {
  for (QToolButton* b : boutons_) b->hide();
}

QRect TFicheListeRessource::PlacerBoutonTitre(TBoutonTitre quel, const QRect& zone) {
  QToolButton* b = boutons_[int(quel)];
  // Normally 15 pixels below the top, but pulled up so the button ends on the zone's last pixel
  // row. A zone from 0 to 37 gives min(15, 23) = 15; one from 0 to 18 gives min(15, 4) = 4. A zone
  // lower than the button gives a value above its top, which the std::max below brings back to the
  // top.
  const int32_t haut = std::min(zone.top() + TailleBoutonTitre, zone.bottom() - TailleBoutonTitre + 1);
  // Below 17 pixels of width the button would not fit, and the title keeps the whole zone.
  if (zone.width() < TailleBoutonTitre + 2) {
    b->hide();
    return zone;
  }
  // Called while the list paints: moved, shown and raised only on a change,
  // or each paint would ask for another one.
  const QPoint coin(zone.left() + 1, std::max(zone.top(), haut));
  if (b->pos() != coin) b->move(coin);
  // isHidden tells the button's own state. isVisible would stay false while a parent is hidden,
  // and the button would then be shown and raised at each paint.
  if (b->isHidden()) {
    b->show();
    b->raise();
  }
  // 18 pixels are taken: 1 of margin, 15 of button, 2 of gap. With a zone starting at 100 the
  // button covers 101 to 115 and the title starts at 118.
  return zone.adjusted(TailleBoutonTitre + 3, 0, 0, 0);
}

QString TFicheListeRessource::HintCellule(TQLSkinListe* s, uint32_t colonne, uint32_t ligne,
                                          const std::function<QString()>& texte, int32_t marge,
                                          bool toujours) const {
  // Hovering a cell must not change the current resource or link, on which the entry in progress
  // may rely. Both cursors are pushed, and popped in reverse order; a return added between the two
  // would leave them unbalanced.
  XiEmpiler(XiRessource);
  XiEmpiler(XiRelationRessources);
  QString t;
  // Past the last row the text stays empty, and the answer is an empty hint whichever return is
  // taken.
  if (PositionnerLigne(int32_t(ligne) - s->Liste()->FixedRows() + 1)) t = texte();
  XiDepiler(XiRelationRessources);
  XiDepiler(XiRessource);
  // Measured in the font the cells are painted in.
  const int32_t largeur = s->Liste()->LargeurColonneAffichee(int32_t(colonne));
  // Four pixels of the column are not counted as room for text. For a column of 80 with a margin
  // of 16, a text of 60 fits (76 <= 76) and gives no hint, while one of 61 gives it.
  if (!toujours && s->Liste()->fontMetrics().horizontalAdvance(t) + marge <= largeur - 4) return QString();
  return t;
}

bool TFicheListeRessource::PositionnerLigne(int32_t ligne) const {
  // Tested before the conversion to unsigned below, where 0 or a negative row would otherwise
  // become a rank of 0 or a huge one.
  if (ligne < 1 || !XiRelationRessources) return false;
  // The link comes first, since its article number is what finds the resource. Both cursors stay
  // on the row afterwards: const covers this object, not the shared tables.
  if (!PositionnerRelationRessourcesAuRang(genreRessource_, ModeAffichageLiens, uint32_t(ligne))) return false;
  return PositionnerRessourceDeLaRelation(XiArticleCourant(XiRelationRessources));
}

bool TFicheListeRessource::PositionnerLigneModifiee(int32_t ligne) {
  if (!PositionnerLigne(ligne)) return false;
  CopierRessourceCouranteEnSaisie();
  return true;
}

int32_t TFicheListeRessource::NombreLignesDonnees() const {
  return XiRelationRessources ? int32_t(NombreRessourcesDuGenre(genreRessource_, ModeAffichageLiens)) : 0;
}

// Answers link numbers, not resource numbers. Only the link table is moved; a row without a link
// gives 0 to the helper.
std::vector<uint32_t> TFicheListeRessource::LireSelection() const {
  if (!XiRelationRessources) return {};
  TPositionXi position(XiRelationRessources);
  return ElementsDesLignesSelectionnees(*liste_, [this](uint32_t ligne) -> uint32_t {
    if (!PositionnerRelationRessourcesAuRang(genreRessource_, ModeAffichageLiens, ligne)) return 0;
    return XiArticleCourant(XiRelationRessources);
  });
}

// Goes the other way from LireSelection, from a link to its present rank, so a selection follows
// its links when a sort has moved them.
void TFicheListeRessource::SelectionnerElements(const std::vector<uint32_t>& liens) {
  SelectionnerLignesDesElements(*liste_, liens, [this](uint32_t lien) { return RangDeLaRelation(lien, genreRessource_); });
}

void TFicheListeRessource::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  SelectionnerSeulesLignes(*liste_, lignes);
}

void TFicheListeRessource::Actualiser(bool actualiserFiche) {
  // The rows follow the links' sort keys: a part, a room put in a group or a
  // member made since the last sort would show first, above its container.
  TrierListeSiDemande(ListeTriee());
  std::vector<uint32_t> garder;
  if (SuivreSelectionListe()) garder = LireSelection();
  // The top row is kept as a data row, which the count asks for: the grid's
  // own row counts the titles and the creation line too.
  const TKvdStringList* l = liste_->Liste();
  // For example, with three fixed rows and grid row 12 on top, data row 12 - 3 + 1 = 10 is kept.
  // The floor of 1 covers a top row that lies within the fixed ones.
  liste_->InitialiserNombreLignes(NombreLignesDonnees(), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
  // Comes after the row count, since the rows to select must exist. When the list's selection is
  // not being followed, the grid's own is ignored and the retained one is put back.
  SelectionnerElements(SuivreSelectionListe() ? garder : InfosListe(genreListe_).SelectionRetenue);
  SelectionChangee(actualiserFiche);
}

void TFicheListeRessource::SelectionChangee(bool actualiserFiche) {
  // Noted first, because the current element used below is read back from the genre's retained
  // infos and not from the grid.
  NoterSelectionListe(genreListe_, LireSelection());
  const TInfosListe& infos = InfosListe(genreListe_);
  // The resource must be current before the copy on the next line, which takes whatever record the
  // table's cursor is on. With no current element the record being entered is emptied, so it never
  // keeps the previous selection.
  if (infos.ElementCourant != 0 && XiRessource) XiLire(XiRessource, infos.ElementCourant);
  if (infos.ElementCourant != 0) CopierRessourceCouranteEnSaisie();
  else ViderRessourceEnSaisie();
  if (actualiserFiche) ActualiserAffichageCourant(false, false, false, 1);
}

void TFicheListeRessource::Activer() {
  // Hidden while its columns change; shown again unless it was hidden before.
  const bool visible = !liste_->isHidden();
  liste_->hide();
  liste_->SupprimerColonnes();
  // The order matters: old columns removed, new ones declared, then the table's places and widths
  // applied, which needs the columns to exist.
  DeclarerColonnes();
  InitialiserColonnes(false);
  if (visible) liste_->show();
}

void TFicheListeRessource::ActiverAvecCreation(bool lectureSeule, bool suppression,
                                               const std::vector<QString>& chaine) {
  TKvdStringList* l = liste_->Liste();
  TKvdOptions options{TKvdOption::AvecMultiSelec};
  if (suppression) options.Inclure(TKvdOption::AvecSuppression);
  if (!lectureSeule) {
    options.Inclure(TKvdOption::AvecCreation);
    options.Inclure(TKvdOption::AvecModification);
  }
  l->Editable = !lectureSeule;
  // The creation line counts as a fixed row. Data row 1 is therefore grid row 2 in read-only mode
  // and grid row 3 otherwise, and each conversion reads FixedRows instead of assuming either.
  l->SetFixedRows(lectureSeule ? 2 : 3);
  l->SetKvdOptions(options);
  // The qualified call skips virtual dispatch: a derived Activer that calls this method would
  // otherwise be entered again without end.
  TFicheListeRessource::Activer();
  int32_t place = 0;
  // Done after the activation, because a column has an index only once declared. Places in the
  // chain start at 1.
  for (const QString& id : chaine) liste_->SetOrdreEdition(liste_->IndiceColonne(id), ++place);
}

void TFicheListeRessource::PermettreGlissementPresDeLaGrille() {
  const auto permettre = [this] {
    if (NomAffichageListes() != AffichageEmploiDuTemps) return;
    TKvdStringList* l = liste_->Liste();
    TKvdOptions options = l->KvdOptions();
    // The option is only added, never taken away here; ActiverAvecCreation is what sets the
    // options afresh.
    options.Inclure(TKvdOption::AvecSuppression);
    l->SetKvdOptions(options);
  };
  permettre();
  // A zero delay runs the lambda on a later turn of the event loop. Giving this object as context
  // drops the call if the list is destroyed before then.
  QTimer::singleShot(0, this, permettre);
}

void TFicheListeRessource::InitialiserColonnes(bool garder) {
  if (!garder) AppliquerTableColonnes(*liste_, sorte_, ClasseLargeurListeRessource());
  // The criterion is a column number of this list kind's table, hence the comparison through
  // NumeroColonne. If no visible column carries it, the cursor stays where it was.
  const uint8_t critere = EtatTri(ListeTriee()).Courant;
  // The cursor goes on the criterion's column when the list shows it.
  for (int32_t n = 0; n < liste_->NombreColonnes(); ++n) {
    const QString id = liste_->IdentifiantColonne(n);
    if (NumeroColonne(sorte_, id.toStdString()) == critere && liste_->EstColonneVisible(id)) {
      liste_->SetColonneTri(1, id);
      break;
    }
  }
  MasquerBoutonsTitre();
}

void TFicheListeRessource::TrierSelonCurseur() {
  const uint32_t n = NumeroColonne(sorte_, liste_->GetColonneTri(1).toStdString());
  // Number 0 means the cursor is on no column of the table; the sort in force is then kept.
  if (n == 0) return;
  TypeEtatTri& etat = EtatTri(ListeTriee());
  // The choice goes through CritereDeColonne, so a list may sort the clicked column by another
  // column's values.
  etat.Choix0 = CritereDeColonne(uint8_t(n));
  TrierListe(ListeTriee(), 0, true, true);
}

void TFicheListeRessource::CliquerBoutonFamille() {
  const std::optional<TypeGenreFamilles> genre = GenreFamilles();
  if (!genre) return;
  SaisieEnCours(false);
  QToolButton* bouton = BoutonTitre(TBoutonTitre::Famille);
  AfficherMenuFamilles(*genre, bouton->mapToGlobal(QPoint(0, bouton->height())));
  Actualiser(true);
}

void TFicheListeRessource::Disposer(const TDimensionsListe& dimensions, QRect& zone) {
  // The zone goes in and out: it is adjusted here first, then becomes this widget's geometry, and
  // the caller gets the adjusted one.
  AjusterListeAuxDimensions(*liste_, sorte_, dimensions, zone);
  setGeometry(zone);
}

void TFicheListeRessource::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The list below the title with a 6-pixel gap, over the frame's width.
  PlacerTitreEtContenu(*titre_, *liste_, size(), 6);
  MasquerBoutonsTitre();
}

namespace {

// The menu's entries: hour volume (the time over the time available), rate,
// occupied time alone; the user's parameter keeps 1, 0 and 2 for them.
constexpr uint8_t ModesMenuOccupation[] = {1, 0, 2};

}  // namespace

bool AfficherMenuOccupation(const QPoint& point) {
  QMenu menu;
  menu.setObjectName("MenuOccupation");
  const uint8_t courant = ParametresUtilisateur().ModeTauxOccupation();
  // Same order as ModesMenuOccupation, since one tag indexes both: the first entry stands for mode
  // 1, the second for 0, the third for 2.
  const TChaineRessource* textes[] = {&SupConstVolumeHoraire, &SupConstTauxDOccupation,
                                      &EcrParametrePreferenceDonneesApportOccDureeBrute};
  for (int32_t tag = 0; tag < 3; ++tag) {
    QAction* a = menu.addAction(Q(*textes[tag]));
    a->setCheckable(true);
    a->setChecked(ModesMenuOccupation[tag] == courant);
    a->setData(tag);
  }
  const QAction* choisie = menu.exec(point);
  // exec blocks until the menu closes and gives null when it is dismissed.
  if (!choisie) return false;
  const uint8_t mode = ModesMenuOccupation[std::clamp(choisie->data().toInt(), 0, 2)];
  // Choosing the entry already ticked counts as no change, which spares the caller a sort and a
  // refresh.
  if (mode == courant) return false;
  ParametresUtilisateur().DefinirModeTauxOccupation(mode);
  ParametresUtilisateur().MarquerModifie(true);
  return true;
}

void TFicheListeRessource::OuvrirMenuOccupation(const QPoint& point) {
  SaisieEnCours(false);
  // No cell hint over the menu.
  TKvdStringList* l = liste_->Liste();
  const bool bulles = std::exchange(l->ShowKvdHint, false);
  const bool change = AfficherMenuOccupation(point);
  // Put back before the early return, so that a dismissed menu leaves the hints as they were.
  l->ShowKvdHint = bulles;
  if (!change) return;
  const auto bouton = BoutonDeColonne(EtatTri(ListeTriee()).Courant);
  // The mode changes the values of the occupation columns, so the order is out of date only when
  // the sort is on one of them; any other criterion keeps its order.
  if (bouton && *bouton != TBoutonTitre::Famille) TrierListe(ListeTriee(), 0, true, false);
  ActualiserAffichageCourant(true, true, true, 0);
  l->viewport()->update();
}

void TFicheListeRessource::RelacherSouris(const QMouseEvent* e) {
  if (!e || e->button() != Qt::LeftButton) return;
  TKvdStringList* l = liste_->Liste();
  const QPoint p = e->position().toPoint();
  // Both start at -1, so a point that leaves them unset is refused by the test below.
  int32_t colonne = -1, ligne = -1;
  l->PointVersCellule(p.x(), p.y(), colonne, ligne);
  // The first title row only: the second holds the buttons.
  if (ligne != 0 || colonne < 0 || colonne >= l->NombreColonnes()) return;
  // Displayed columns are counted from 1 here and grid columns from 0: grid column 0 asks for
  // column 1.
  const QString id = liste_->IdentifiantColonneAffichee(colonne + 1);
  const auto bouton = BoutonDeColonne(uint8_t(NumeroColonne(sorte_, id.toStdString())));
  // The family title is left out because its menu is wired separately in the constructor.
  if (!bouton || *bouton == TBoutonTitre::Famille) return;
  const QRect cellule = l->RectangleCellule(colonne, ligne);
  // The bottom of a QRect is its last row inside: a cell from 0 to 18 opens the menu at 19, just
  // below it.
  OuvrirMenuOccupation(l->viewport()->mapToGlobal(menuSousLeTitre_ ? cellule.bottomLeft() + QPoint(0, 1)
                                                                    : cellule.topLeft()));
}

// Genre 1 passes false, true where the other four pass true, false, so the calls cannot be merged
// into one. A genre not listed sorts nothing.
void FinModificationColonne(uint8_t genreListe, bool retrier) {
  if (!retrier) return;
  switch (genreListe) {
    case 1: TrierListeMatieres(0, false, true); break;
    case 3: TrierListeEnseignants(0, true, false); break;
    case 4: TrierListeClasses(0, true, false); break;
    case 6: TrierListeGroupes(0, true, false); break;
    case 7: TrierListeSalles(0, true, false); break;
    default: break;
  }
}

bool CreationPermise(bool droit, const TChaineRessource& nomDuDroit) {
  if (droit) return true;
  // The right's name replaces the %s of the message, giving for instance « Créer des salles ». The
  // caller has no message to show and only needs to stop on false.
  AfficherBoiteDeDialogue(true, Format(EcrListeRessourceCreationSansDroit.Texte(), {nomDuDroit.Texte()}), "", false, 0,
                          0, 0, nullptr, BD_OK, GB_Information);
  return false;
}

}  // namespace vt
