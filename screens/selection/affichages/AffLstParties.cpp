/*
 * Fills a one-column list from the current student selection and paints it. Actualiser copies the
 * selection into eleves_, builds lignes_ from it and sizes the grid; the cell painter and
 * TexteLigne then read lignes_ by grid row less the fixed rows. A click on the creation row goes
 * through the column's SurModifier to Affecter, which opens the picker and ends in Actualiser
 * again. eleves_ and lignes_ must change together, because the black or grey of a row compares its
 * count with the number of students.
 */
#include "screens/selection/affichages/AffLstParties.h"

#include <QLabel>
#include <QPainter>

#include "base/users/DroitsFonctionnels.h"
#include "data/commun/GenresListes.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "screens/resources/sheets/SelectionClassesEleves.h"
#include "screens/selection/DimensionsFiche.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

inline const TChaineRessource LstParties_Nom{"SupConstNom", "Nom"};

// The colour of the part's partition.
QColor CouleurPartition(uint32_t partie) {
  TypeRessourceXi r{};
  TypePartitionXi p{};
  // Two reads are needed, as the part holds just the identifier of its partition. If either fails
  // the mark is gray, so painting goes on.
  if (!TRessource::Lire(partie, r) || !TPartition::LireParIdent(uint32_t(r.identPartition), p)) return Qt::gray;
  return VersQColor(TCouleur(uint32_t(p.couleurParties)));
}

}  // namespace

TFicheAffLstParties::TFicheAffLstParties(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffLstParties");
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("PanelDiplomeEleve");
  commentaire_ = new QLabel(this);
  commentaire_->setObjectName("LabelCommentaire");
  commentaire_->setAlignment(Qt::AlignCenter);
  commentaire_->setWordWrap(true);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListePartie");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goColSizing});
  l->SetKvdOptions({TKvdOption::AvecCreation});
  // The grid gets its two rows before two are fixed: the title and the creation row under it.
  if (l->RowCount() < 2) l->SetRowCount(2);
  l->SetFixedRows(2);
  liste_->SetLibelleCreationCourt(Q(SupAffRessourceModifier));
  liste_->SetLibelleCreationLong(Q(EcrAffLstPartiesCliquezIci));
  liste_->ShowHint = true;
  auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De("ColClasseNom"), 400, 0, Q(LstParties_Nom));
  c->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    if (!p) return;
    p->save();
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->drawText(rect, Qt::AlignCenter, Q(LstParties_Nom));
    p->restore();
  };
  c->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                 TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    // With two fixed rows, grid row 2 is lignes_[0]. A row without a matching line is left
    // unpainted.
    const int32_t d = aRow - liste->FixedRows();
    if (!p || d < 0 || size_t(d) >= lignes_.size()) return;
    const TLignePartiesEleves& x = lignes_[size_t(d)];
    p->save();
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
    bool noir = false;
    const QString texte = TexteLigne(size_t(d), &noir);
    p->setPen(noir ? QColor(Qt::black) : QColor(128, 128, 128));
    QFont f = p->font();
    f.setBold(x.Diplome);
    f.setItalic(!x.Diplome);
    p->setFont(f);
    // A diploma row with resource 0 is the heading "hors diplôme": centred, and black whatever its
    // count.
    if (x.Diplome && x.Ressource == 0) {
      p->setPen(Qt::black);
      p->drawText(rect, Qt::AlignCenter, texte);
    } else {
      p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
    }
    // The mark is 5 by 7 pixels, 10 from the left edge, in the indent that TexteLigne makes with
    // its leading blanks; change the two together.
    if (!x.Diplome) p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), CouleurPartition(x.Ressource));
    p->restore();
  };
  // The creation row never types: it opens the assignment picker.
  if (DroitModifierEtudiants())
    c->SurModifier = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                            bool& continuer) {
      continuer = false;
      // A row number below the fixed rows is the creation row; a click on a data row does nothing.
      if (aRow < liste->FixedRows()) Affecter();
    };
  liste_->AjouterInfoColonne(c);
  liste_->SurAccederAuPremier = [this](TQLSkinListe* l, TListCoord c) {
    const int32_t d = c.Y - l->Liste()->FixedRows();
    return d >= 0 && size_t(d) < lignes_.size();
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  l->SurRequeteSuppression = [](TKvdCustomAbstractList*, TListCoord) { return false; };
}

// When the label comes back empty, the first non-empty of Cles[3], Cles[1] and Cles[0] is used, in
// that order. A row out of range gives an empty text and leaves *noir untouched, so the caller
// must set it beforehand.
QString TFicheAffLstParties::TexteLigne(size_t ligne, bool* noir) const {
  if (ligne >= lignes_.size()) return {};
  const TLignePartiesEleves& x = lignes_[ligne];
  // With 3 students selected, a row counted 3 is black and one counted 2 is grey.
  if (noir) *noir = x.Nombre == eleves_.size() || (x.Diplome && x.Ressource == 0);
  if (x.Diplome && !x.Ressource) return "- " + Q(EcrAffLstPartiesHorsDiplome) + " -";
  std::string libelle = x.Diplome ? LibelleDiplomeSelonAffichage(x.Ressource, false, GA_Liste)
                                  : LibelleTDOptionSelonAffichage(x.Ressource, false, GA_Liste);
  // Without a display format the name stands for the label.
  if (libelle.empty()) libelle = x.Cles[3].empty() ? (x.Cles[1].empty() ? x.Cles[0] : x.Cles[1]) : x.Cles[3];
  return (x.Diplome ? "" : "      ") + Q(libelle);
}

void TFicheAffLstParties::Affecter() {
  if (eleves_.empty() || !DroitModifierEtudiants()) return;
  OuvrirSelectionClassesEleves();
  // The list comes before this display, which rereads the student selection in Actualiser and so
  // takes what the refresh left there.
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(true);
  Actualiser(0);
}

void TFicheAffLstParties::Actualiser(int32_t) {
  eleves_ = InfosListe(GenreListeEleves).SelectionRetenue;
  // Both are hidden first, so that either path below shows one of them and not the other.
  liste_->hide();
  commentaire_->hide();
  if (eleves_.empty()) {
    titre_->hide();
    lignes_.clear();
    commentaire_->setText(Q(EcrAffLstPartiesSelectionnerEleve));
    commentaire_->show();
    return;
  }
  const std::string qui =
      eleves_.size() == 1 ? LibelleEtudiantSelonAffichage(eleves_.front())
                          : TexteNombreElementsSelection(GenreListeEleves, eleves_, int32_t(eleves_.size()), false);
  titre_->SetCaption(Q(qui + " - " + FicheAffLstPartiesDiplomeTDOptionDe.Texte()));
  titre_->show();
  lignes_ = LignesPartiesEleves(eleves_);
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 0);
  liste_->ViderSelection();
  liste_->show();
  liste_->SetLargeurColonneNommee("ColClasseNom",
                                  std::max(40, liste_->width() - TQLSkinListe::LargeurAscenseur - 1));
}

QSize TFicheAffLstParties::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 300, 360, 420);
}

void TFicheAffLstParties::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffLstParties::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Margins of 6 on both sides make the 12. In a height of 200, the list starts at 26 and is 174
  // high.
  const int32_t w = std::max(0, width() - 12), hTitre = 22;
  titre_->setGeometry(6, 0, w, hTitre);
  commentaire_->setGeometry(6, height() / 2, w, 40);
  liste_->setGeometry(6, hTitre + 4, w, std::max(0, height() - hTitre - 4));
  liste_->SetLargeurColonneNommee("ColClasseNom", std::max(40, w - TQLSkinListe::LargeurAscenseur - 1));
}

}  // namespace vt
