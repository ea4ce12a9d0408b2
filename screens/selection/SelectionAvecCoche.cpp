/*
 * Shows diplomas with their parts and options as a list to tick, grouped under headers when sorted
 * by family. The lines live in lignes_, which sorts, filters, folds and ticks them; affichees_
 * holds pointers to those currently visible, and both the cell painter and the click handler index
 * it by row. Every click or sort therefore changes lignes_ first and ends in Actualiser, which
 * rebuilds affichees_ and the list's row count together. AfficherSelectionDeploie prepares the
 * lines, installs the handlers and shows the dialog.
 */
#include "screens/selection/SelectionAvecCoche.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <set>
#include <QLabel>
#include <QPainter>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "screens/selection/FicheDeLaListe.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "solver/screens/EcranPlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

TFicheSelectionAvecCocheEtDeploie* FicheAvecCocheDe(const QObject* o) {
  return FicheDeLaListe<TFicheSelectionAvecCocheEtDeploie>(o);
}

// The mark of a part row: its partition's colour, yellow for the partition
// without name; none for an option outside partitions.
std::optional<QColor> CouleurMarquePartie(uint32_t partie) {
  TypeRessourceXi r{};
  TypePartitionXi partition{};
  // The part leads to its partition, which holds the colour; if either cannot be read, there is no
  // mark.
  if (!TRessource::Lire(partie, r) || !TPartition::LireParIdent(uint32_t(r.identPartition), partition))
    return std::nullopt;
  if (partition.nom.Texte().empty()) return QColor(Qt::yellow);
  return VersQColor(TCouleur(uint32_t(partition.couleurParties)));
}

void DessinerCelluleAvecCoche(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState) {
  TFicheSelectionAvecCocheEtDeploie* f = FicheAvecCocheDe(liste);
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  const auto& lignes = f->Affichees();
  const int32_t r = aRow - liste->FixedRows();
  // The title row gives a negative r, and a row past the displayed lines has nothing to draw.
  if (r < 0 || r >= int32_t(lignes.size())) return;
  const TLigneCocheDeploie& l = *lignes[size_t(r)];
  // A header is tinted across its columns but named only in the second. Sub-family 0 carries an
  // empty name, so its text is supplied here.
  if (l.EstRubrique()) {
    p->fillRect(rect, QColor(200, 215, 235));
    if (aCol == 1)
      p->drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                  l.SousFamille == 0 ? Q(SupConstSans_rubrique2) : QString::fromStdString(l.Nom));
    return;
  }
  if (aCol == 0) {
    // Green when every object holds it, grey when some do.
    DessinerCoche(*p, rect, l.Coche ? 2 : l.Partiel ? 1 : 0);
  } else if (aCol == 1) {
    QFont police = p->font();
    // Set both ways, since the count column puts italics on the painter and a diploma's name must
    // not inherit them.
    police.setItalic(l.Partie != 0);
    p->setFont(police);
    // The leading spaces leave room for the colour mark of a part, and the 20 pixels on the right
    // for the "+" of a diploma.
    p->drawText(rect.adjusted(4, 0, -20, 0), Qt::AlignVCenter,
                (l.Partie != 0 ? "     " : "") + QString::fromStdString(l.Nom));
    if (l.Partie != 0)
      if (const auto couleur = CouleurMarquePartie(l.Partie))
        p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), *couleur);
    if (l.Partie == 0 && f->Lignes().AvecPlus(l))
      p->drawText(QRect(rect.right() - 20, rect.top(), 20, rect.height()), Qt::AlignCenter, "+");
  } else if (aCol == 2) {
    QFont police = p->font();
    police.setItalic(true);
    p->setFont(police);
    p->drawText(rect.adjusted(0, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, QString::number(l.Effectif) + " ");
  }
}

// The tick column's title is the green tick itself.
void DessinerTitreCoche(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  if (QPainter* p = liste->Canvas()) DessinerCoche(*p, rect, 2);
}

}  // namespace

// Hands out a reference to a static, so the order chosen in one dialog is the one the next opens
// with, for as long as the program runs.
int32_t& TFicheSelectionAvecCocheEtDeploie::TriCourant() {
  static int32_t tri = TriAffectation;
  return tri;
}

TFicheSelectionAvecCocheEtDeploie::TFicheSelectionAvecCocheEtDeploie(QWidget* parent)
    : TFicheSelectionAvecCoche(parent) {
  setObjectName("FicheSelectionAvecCocheEtDeploie");
  // The knowledge of families comes through these ports. Without FamillesDiplomes there are no
  // headers or family orders, without DiplomeExtrait no diploma is told apart, and without
  // NomSousFamille the headers have no name.
  const TPortsSelectionAvecCoche& ports = PortsSelectionAvecCoche();
  DiplomeExtrait = ports.DiplomeExtrait;
  FamillesDiplomes = ports.FamillesDiplomes;
  Familles.SousFamilleDuDiplome = ports.SousFamilleDuDiplome;
  Familles.DansLaFamille = ports.DansLaFamille;
  NomSousFamille = ports.NomSousFamille;
  SetCaption(Q(EcrAffLstPartiesDiplomeTDOption));
  CreerLabelTri();
  TQLSkinListe* liste = ListeSelection();
  liste->setObjectName("ListePartieDiplome");
  // The title row. It is what CliquerCellule's rows skip and what the painter subtracts.
  liste->Liste()->SetFixedRows(1);
  liste->AjouterColonne("1", 25, "", nullptr, DessinerCelluleAvecCoche, nullptr, DessinerTitreCoche);
  liste->AjouterColonne("2", 300, Q(SupConstClasse), nullptr, DessinerCelluleAvecCoche, nullptr, DessinerTitreLibelle);
  liste->AjouterColonne("3", 50, Q(SupColonEffEleveCourt), nullptr, DessinerCelluleAvecCoche, nullptr, DessinerTitreLibelle);
  // White under the scroll bar's width, so the counts never sit beneath it.
  liste->AjouterColonne("4", std::max(1, QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 3), "",
                        nullptr, nullptr);
  // The tick is the first column: left fixed, a press on it never selected
  // its row, so the click reached no tick.
  liste->Liste()->SetFixedCols(0);
  liste->ShowHint = true;
  liste->SurAccederHint = [](TQLSkinListe*, uint32_t colonne, uint32_t, QString& nomCol, int32_t&) {
    nomCol = QString::number(colonne);
    return colonne == 3 ? Q(EcrAffLstPartiesHintNbEtu) : QString();
  };
  liste->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) { return nomCol == "3"; };
  // Accepts a cell only if its row shows a line: with one title row and four lines, Y = 4 passes
  // and Y = 5 does not. affichees_ is read at each call, so the limit follows folding and
  // filtering.
  liste->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < int32_t(affichees_.size());
  };
  liste->SurAvancer = liste->SurAccederAuPremier;
}

// Besides the three fixed orders, a positive `ordre` is the number of a diploma family, whose name
// then replaces the label. The choice is remembered for later dialogs.
void TFicheSelectionAvecCocheEtDeploie::Trier(int32_t ordre) {
  TriCourant() = ordre;
  lignes_.Trier(ordre, Familles);
  QString texte = Q(ordre == TriNom       ? SupColonNomLong
                    : ordre == TriEffectif ? SupColonEffEleveCourt
                                           : FicheSelectionAvecCocheEtDeploieAffectation);
  if (ordre > 0 && FamillesDiplomes)
    for (const auto& f : FamillesDiplomes())
      if (f.first == ordre) texte = QString::fromStdString(f.second);
  LabelTri()->setText(texte);
  // The green tick says the assigned diplomas come first.
  MontrerImageTri(ordre == TriAffectation);
  Actualiser();
}

TQLPopupMenu* TFicheSelectionAvecCocheEtDeploie::ConstruireMenuTri() {
  const auto entree = NouveauMenuTri(menuTri_, this, TriCourant(), [this](int32_t t) { Trier(t); });
  entree(Q(FicheSelectionAvecCocheEtDeploieAffectation), TriAffectation);
  entree(Q(SupColonNomLong), TriNom);
  entree(Q(SupColonEffEleveCourt), TriEffectif);
  const auto familles = FamillesDiplomes ? FamillesDiplomes() : std::vector<std::pair<int32_t, std::string>>{};
  if (!familles.empty()) menuTri_->Separateur();
  // The family's number serves as the order, which is how Trier recognises it.
  for (const auto& f : familles) entree(QString::fromStdString(f.second), f.first);
  return menuTri_;
}

// Must follow any change to lignes_: until then affichees_ and the row count describe the previous
// state.
void TFicheSelectionAvecCocheEtDeploie::Actualiser() {
  // Without DiplomeExtrait the test answers true for each diploma, so ticking the box removes
  // none.
  lignes_.Filtrer(CaseExtrait()->Checked(), [this](uint32_t d) { return !DiplomeExtrait || DiplomeExtrait(d); });
  affichees_ = lignes_.LignesAffichees();
  // Row numbers designate other lines after a sort or a fold, so the old selection means nothing.
  ListeSelection()->ViderSelection();
  ListeSelection()->InitialiserNombreLignes(int32_t(affichees_.size()), 0, 0);
  ListeSelection()->Liste()->viewport()->update();
}

void TFicheSelectionAvecCocheEtDeploie::CliquerCellule(int32_t ligne, int32_t colonne) {
  if (ligne < 1 || ligne > int32_t(affichees_.size())) return;
  TLigneCocheDeploie& l = *affichees_[size_t(ligne - 1)];
  if (l.EstRubrique())
    lignes_.BasculerRubrique(l);
  else if (colonne == 1)
    lignes_.BasculerCoche(l, DeselectionneTDOptionLorsDeselectionDiplome());
  else if (colonne == 2 && l.Partie == 0)
    lignes_.BasculerParties(l);
  Actualiser();
}

void TFicheSelectionAvecCocheEtDeploie::AjouterRubriques() {
  const auto familles = FamillesDiplomes ? FamillesDiplomes() : std::vector<std::pair<int32_t, std::string>>{};
  if (familles.empty()) return;
  // A set, so that a sub-family shared by several diplomas gets a single header. With diplomas in
  // sub-families 3 and 5 of one family and both in 7 of another, the headers are 0, 3, 5 and 7.
  // They are collected before any is added, so lignes_ does not change while it is being walked.
  std::set<int32_t> sousFamilles;
  if (Familles.SousFamilleDuDiplome)
    for (const TLigneCocheDeploie& l : lignes_.Lignes())
      if (!l.EstRubrique() && l.Partie == 0)
        for (const auto& f : familles)
          if (const uint32_t sf = Familles.SousFamilleDuDiplome(l.Diplome, f.first)) sousFamilles.insert(int32_t(sf));
  // The diplomas a family order leaves without sub-family gather under "Sans
  // rubrique"; the sort shows that header only when some do.
  lignes_.AjouterRubrique(0, std::string());
  for (int32_t sf : sousFamilles) lignes_.AjouterRubrique(sf, NomSousFamille ? NomSousFamille(sf) : std::string());
}

// The order matters: ticks are set before the groups holding some are unfolded, and headers are
// added before the sort that places them.
int32_t TFicheSelectionAvecCocheEtDeploie::AfficherSelectionDeploie(bool avecEntete) {
  InitialiseCoche();
  AjouterRubriques();
  lignes_.Trier(TriCourant());
  lignes_.DeplierGroupesCoches();
  // A click gives the row and the column clicked; nothing stays selected.
  Garder({},
         [this](int32_t ligne) {
           // ColonneCliquee counts from 0 and CliquerCellule from 1.
           CliquerCellule(ligne, ColonneCliquee() + 1);
         },
         [this] { return ValidationListe(); });
  // Sorts again, this time with Familles, and also sets the label and fills affichees_, which the
  // list needs before it is shown.
  Trier(TriCourant());
  // With a 17-pixel scroll bar the last column is 14 wide, giving 10 + 25 + 300 + 50 + 14 = 399 if
  // the columns keep their initial widths.
  int32_t largeur = 10;
  for (int32_t n = 1; n <= ListeSelection()->NombreColonnes(); ++n) largeur += ListeSelection()->LargeurColonne(n);
  SetClientSize(largeur, 400);
  return Montrer(avecEntete);
}

}  // namespace vt
