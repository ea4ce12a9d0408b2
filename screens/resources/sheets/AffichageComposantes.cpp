/*
 * Shows the components of the one group selected in the groups list, each with its headcount, and
 * lets the user add or remove them. Actualiser reads that selection, Remplir turns it into groupe_
 * and composantes_, and the plain cell functions draw from the vector through the instance the
 * constructor registers. Additions run from the creation line through ChoisirComposantes and
 * AjouterComposantes, removals through RetirerSelection. Both end in ApresChangement when
 * something changed, which realigns the group, refreshes the lists and reads the sheet again.
 */
#include "screens/resources/sheets/AffichageComposantes.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/OperationsRessources.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/GenresSelection.h"
#include "services/contrats/Accesseurs.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
// The title row and the creation line.
constexpr int32_t FixesComposantes = 2;

// Two wordings for the headcount column's hint; the constructor picks one according to
// GestionEffectifSaisi.
const TChaineRessource Composantes_HintEffSaisi{"EcrClasseHintEffectifSaisi", "Effectif saisi"};
const TChaineRessource Composantes_HintEffEleves{"EcrAffComposanteHintEffectifEleve",
                                                 "Effectif calculé d'après les étudiants"};

// The list's cell routines are plain functions and carry no object, so they reach the sheet
// through this pointer. It is null while no sheet is registered, hence the tests in its readers.
VT_INSTANCE_STATIQUE_VALEUR(InstanceComposantes, TFicheAffichageComposantes*, nullptr)

// The component's label in the user's list format; its name when the
// format gives nothing.
QString TexteComposante(uint32_t c) {
  std::string texte = LibelleRessourceSelonAffichage(c, false, GA_Liste);
  if (texte.empty()) {
    TypeRessourceXi r{};
    if (TRessource::Lire(c, r)) texte = r.nom.Texte();
  }
  return Q(texte);
}

// Gives 0 for a row that holds no component, or when no sheet is registered. With three
// components, rows 2, 3 and 4 give indexes 0, 1 and 2; row 1 gives -1 and row 5 gives 3, and both
// return 0.
uint32_t ComposanteDeLigne(int32_t aRow) {
  TFicheAffichageComposantes* f = InstanceComposantes();
  if (!f) return 0;
  const int32_t i = aRow - FixesComposantes;
  return i >= 0 && i < int32_t(f->Composantes().size()) ? f->Composantes()[size_t(i)] : 0;
}

void CelluleNomComposante(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                          TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const uint32_t c = ComposanteDeLigne(aRow);
  if (!p || !c) return;
  DessinerTexteAvecMarges(*p, rect, TexteComposante(c), 3, 3);
}

void CelluleEffectifComposante(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                               TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const uint32_t c = ComposanteDeLigne(aRow);
  if (!p || !c) return;
  // The headcount is asked for at each paint and not kept in the sheet, so a repaint is enough to
  // show a new figure.
  DessinerTexteAvecMarges(*p, rect, QString::number(EffectifRessource(c)), 3, 3, Qt::AlignRight);
}

void TitreComposantes(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                      TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  // Of the two fixed rows only row 0 has headings; row 1 is the creation line. The column number
  // received here starts at 0, unlike the one given to SetLargeurColonne.
  if (!p || aRow != 0) return;
  DessinerTitreGras(*p, rect, Q(aCol == 0 ? Composantes_Nom : Composantes_Eff));
}

// The creation line's cell: the choice of what to add.
void AjouterParLigneCreation(TKvdCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation& touche,
                             bool& continuer) {
  // Both outputs are set before the picker opens, so they hold even when no sheet is registered.
  touche = TypeToucheDeValidation::tvAucune;
  continuer = false;
  if (TFicheAffichageComposantes* f = InstanceComposantes()) f->ChoisirComposantes();
}

const TChaineRessource Composantes_OptionsSansPartition{"SupConstOptions_...5", "Options ..."};

// The rows of the window that adds components. A partition is read from the
// partition table: the shared drawer's names of listed articles hold none of
// them, and left its rows blank. A diploma is bold, grey and italic when it
// cannot be taken; a part has its partition's square and is blue when it can.
void CelluleLigneAjout(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                       TListKvdDrawState etat) {
  TFicheSelection* f = TFicheSelection::FicheDeLaListe(liste);
  QPainter* p = liste->Canvas();
  const TLigneSelection* l = f && p ? f->Lignes().Ligne(aRow - liste->FixedRows()) : nullptr;
  const auto libelle = [](uint32_t n) { return Q(LibelleRessourceSelonAffichage(n, false, GA_Liste)); };
  // Headings and missing lines go to the shared drawer. Past this test the sheet, the painter and
  // the line are all non-null, which the rest of the function relies on.
  if (!l || l->EstRubrique) {
    DessinerLigneSelection(liste, aRow, rect, libelle);
    return;
  }
  const bool choisie = etat.Contient(TListKvdDrawStateItem::gdSelected);
  const bool prenable = l->Selectionnable != 0;
  // Paired with the restore at the end, so that the font and pen set here do not reach the next
  // cell. A return added in between would have to restore too.
  p->save();
  QFont police = p->font();
  police.setBold(true);
  QString texte;
  int32_t gauche = 12;
  TypeRessourceXi r{};
  // The partition test must come first: Numero then refers to the partition table, and reading it
  // as a resource could find an unrelated article. The last branch takes diplomas and also
  // resources that cannot be read.
  if (l->EstPartition) {
    police.setItalic(true);
    TypePartitionXi partition{};
    // A failed read and an empty name end alike, with the "Options ..." text.
    const std::string nom = TPartition::Lire(l->Numero, partition) ? partition.nom.Texte() : std::string();
    texte = "    " + (nom.empty() ? Q(Composantes_OptionsSansPartition) : Q(nom));
  } else if (TRessource::Lire(l->Numero, r) && r.genre != TypeGenreRessource::Classe) {
    police.setItalic(true);
    TypePartitionXi partition{};
    // A part knows its partition by identifier, not by article number. When none is found the
    // square is missing but the text keeps the same indent.
    if (TPartition::LireParIdent(r.identPartition, partition))
      p->fillRect(QRect(rect.left() + 24, rect.top() + 5, 5, 7), VersQColor(partition.couleurParties));
    // The text starts where the square ends: 24 for its left edge plus 5 for its width, so 29.
    gauche = 24 + 5;
    texte = " " + libelle(l->Numero);
    // A selected row keeps the pen it was given; blue and grey are for unselected rows.
    if (!choisie) p->setPen(prenable ? QColor(0, 0, 255) : QColor(128, 128, 128));
  } else {
    police.setItalic(!prenable);
    texte = libelle(l->Numero);
    if (!prenable && !choisie) p->setPen(QColor(128, 128, 128));
  }
  p->setFont(police);
  p->drawText(rect.adjusted(gauche, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
  // A diploma whose partitions are folded away says that a click unfolds
  // them; once the row below is one of its partitions the mark goes.
  if (l->AvecParties && l->PartiesDepliees) {
    const TLigneSelection* suivante = f->Lignes().Ligne(aRow - liste->FixedRows() + 1);
    // The row below belongs to this diploma when its key lies strictly between the diploma's key
    // and that key plus EtendueRubrique. A hidden row does not count as unfolded.
    const bool ouvert = suivante && suivante->Visible && suivante->EstPartition && suivante->Cle > l->Cle &&
                        suivante->Cle < l->Cle + EtendueRubrique;
    if (!ouvert) p->drawText(QRect(rect.right() - 20, rect.top(), 20, rect.height()), Qt::AlignCenter, "+");
  }
  p->restore();
}

}  // namespace

TFicheAffichageComposantes* TFicheAffichageComposantes::Courante() { return InstanceComposantes(); }

TFicheAffichageComposantes::TFicheAffichageComposantes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageComposantes"));
  setWindowTitle(Q(Composantes_FicheGroupe));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("TitreListeComposantes"));
  titre_->SetCaption(Q(" " + Composantes_ComposantesDe.Texte()));
  message_ = NouveauMessageAucuneSelection(this, Q(Composantes_AucuneSelection));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeComposantes"));
  TKvdStringList* l = liste_->Liste();
  // Must stay equal to the constant that ComposanteDeLigne subtracts, or cells and selections
  // would point at the wrong component.
  l->SetFixedRows(FixesComposantes);
  PreparerListeEditable(l, {TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecSuppression});
  l->ShowKvdHint = true;
  liste_->SetLibelleCreationCourt(Q(Composantes_Ajouter));
  liste_->SetLibelleCreationLong(Q(Composantes_CliquezAjouter));
  const TParametresConfiguration* configuration =
      ParametresConfigurationDe(NetBaseApplication(ContexteParDefaut));
  // Without a configuration the calculated headcount's hint is used.
  const bool saisi = configuration && configuration->GestionEffectifSaisi();
  liste_->AjouterColonne("1", 242, QString(), AjouterParLigneCreation, CelluleNomComposante, nullptr,
                         TitreComposantes);
  liste_->AjouterColonne("2", 42, Q(saisi ? Composantes_HintEffSaisi : Composantes_HintEffEleves), nullptr,
                         CelluleEffectifComposante, nullptr, TitreComposantes);
  // Columns count from 1: the name column's cell opens the picker. A 0
  // here named no column, and a click on the creation line only scrolled.
  liste_->SetOrdreEdition(1, 1);
  // Accepting a row also moves the resource cursor to its component. The row is refused when it
  // holds none, when the table is not there or when the read fails.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) {
    const uint32_t n = ComposanteDeLigne(c.Y);
    return n != 0 && XiRessource && XiLire(XiRessource, n);
  };
  // Copies the callback, so it has to follow the assignment above.
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  GarderCurseursPendantParcours(*liste_, XiRessource);
  liste_->SurSuppression = [this](TQLSkinListe*) { RetirerSelection(); };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t) {
    // Selected rows count from 1 after the fixed rows: selection 1 becomes 1 + 2 - 1 = 2, the
    // first component's row. When several are selected, the first one gives the text.
    const uint32_t n = s->NombreSelections() > 0 ? ComposanteDeLigne(int32_t(s->LigneSelectionnee(1)) + FixesComposantes - 1) : 0;
    return n ? TexteComposante(n) : QString();
  };
  InstanceComposantes() = this;
}

TFicheAffichageComposantes::~TFicheAffichageComposantes() {
  // If a second sheet was built before this one is destroyed, the pointer already names the second
  // and must be left alone.
  if (InstanceComposantes() == this) InstanceComposantes() = nullptr;
}

QSize TFicheAffichageComposantes::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 250, 320, 435);
}

void TFicheAffichageComposantes::Disposer(TClasseTaille taille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  // The returned title height places the message in the area under the title. It may overlap the
  // list, since Actualiser shows one or the other.
  const int32_t hTitre = PlacerTitreEtContenu(*titre_, *liste_, size(), 6);
  message_->setGeometry(0, hTitre, width(), std::max(0, height() - hTitre));
  // The name column by the display size; the headcount takes the rest.
  // Both must fit beside the list's own bar, its border and the two column
  // lines: a column cut at the right edge is brought into view by a click on
  // the creation line, and the name column scrolled out of sight.
  const int32_t utile = std::max(0, width() - TQLSkinListe::LargeurAscenseur - 4);
  // In the largest size, a usable width of 500 gives 370 and 130, and 400 gives 358 and 42. Below
  // 82 the minimums of 40 and 42 win and the columns no longer fit.
  const int32_t nom = std::min(taille == TClasseTaille::Petite    ? 200
                               : taille == TClasseTaille::Moyenne ? 250
                                                                  : 370,
                               std::max(40, utile - 42));
  // Columns are numbered from 1.
  liste_->SetLargeurColonne(1, nom);
  liste_->SetLargeurColonne(2, std::max(42, utile - nom));
}

// Clears the state first, so a refused selection leaves groupe_ at 0 and no component. The methods
// that change the group test groupe_ and then do nothing.
bool TFicheAffichageComposantes::Remplir(const std::vector<uint32_t>& ressources) {
  groupe_ = 0;
  composantes_.clear();
  if (ressources.size() != 1 || !TRessource::Existe(ressources[0]) ||
      TRessource::Genre(ressources[0]) != G::Groupe)
    return false;
  groupe_ = ressources[0];
  TCardinalDynArray c;
  ComposantesDuGroupe(groupe_, c);
  composantes_.assign(c.begin(), c.end());
  // In the resources' own order.
  std::sort(composantes_.begin(), composantes_.end(), [](uint32_t a, uint32_t b) {
    return XiRangArticle(XiRessource, a, 3) < XiRangArticle(XiRessource, b, 3);
  });
  return true;
}

void TFicheAffichageComposantes::Actualiser(int32_t) {
  // Done before composantes_ is replaced, because selected rows are positions in the old vector.
  liste_->ViderSelection();
  std::vector<uint32_t> ressources;
  // The selection holds links, and several links may lead to the same group. Links 11 and 12 both
  // leading to group 5 give the single entry 5, which Remplir accepts; a link leading to nothing
  // is skipped.
  for (uint32_t lien : InfosListe(GenreListeGroupes).Selection)
    if (const uint32_t n = ElementDeLaListe(GenreListeGroupes, lien);
        n && std::find(ressources.begin(), ressources.end(), n) == ressources.end())
      ressources.push_back(n);
  const bool un = Remplir(ressources);
  liste_->setVisible(un);
  titre_->setVisible(true);
  message_->setVisible(!un);
  titre_->SetCaption(un ? Q(LibelleRegroupementSelonAffichage(groupe_, false, GA_Liste) + " - " +
                            Composantes_ComposantesDe.Texte())
                        : Q(" " + Composantes_Composantes.Texte()));
  liste_->InitialiserNombreLignes(int32_t(composantes_.size()), 2, 1);
}

void TFicheAffichageComposantes::ApresChangement() {
  // Needs the group that was just changed, so it comes before Actualiser, which sets groupe_ anew
  // from the selection.
  AlignerComposantesSurGroupe(groupe_);
  SignalerModificationBase();
  TrierListeGroupes(0, true, false);
  ActualiserAffichageCourant(true, true, false, 0);
  Actualiser(0);
}

void TFicheAffichageComposantes::AjouterComposantes(const std::vector<uint32_t>& choisies) {
  if (!groupe_) return;
  // The add stands left of the "or" so that it runs for each choice; the other way round, the
  // first success would stop the rest. Results no, yes, no make three calls and leave ajoute true.
  bool ajoute = false;
  // Each refusal is explained by the common add; the others go on.
  for (uint32_t c : choisies) ajoute = AjouterComposanteAuGroupe(c, groupe_) || ajoute;
  if (ajoute) ApresChangement();
}

void TFicheAffichageComposantes::RetirerSelection() {
  if (!groupe_ || !XiRelationRessources) return;
  TCardinalDynArray liens;
  {
    // The search below moves the relation table's cursor. The block closes before the deletion
    // starts.
    TPositionSauvee position(XiRelationRessources);
    for (int32_t i = 1; i <= liste_->NombreSelections(); ++i) {
      const uint32_t c = ComposanteDeLigne(int32_t(liste_->LigneSelectionnee(i)) + FixesComposantes - 1);
      // The search leaves the cursor on the link it found, and XiArticleCourant reads it from
      // there, so nothing may move that cursor in between. The links are gathered first and
      // deleted together, while rows still match composantes_.
      if (c && ExisteRelationEntreRessources(groupe_, c)) liens.push_back(XiArticleCourant(XiRelationRessources));
    }
  }
  if (SupprimerComposantesDeGroupes(liens)) ApresChangement();
}

void TFicheAffichageComposantes::ChoisirComposantes() {
  if (!groupe_) return;
  TChoixDansSelection choix;
  choix.genre = GS_DiplomesEtParties;
  choix.titre = Q(Composantes_Ajouter);
  choix.largeur = 200;
  choix.cellule = CelluleLigneAjout;
  // The list's rectangle is converted to screen coordinates for the picker. An empty choice adds
  // nothing and triggers no refresh.
  AjouterComposantes(ChoisirDansSelection(choix, QRect(liste_->mapToGlobal(QPoint(0, 0)), liste_->size())));
}

}  // namespace vt
