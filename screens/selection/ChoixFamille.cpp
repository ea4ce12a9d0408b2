/*
 * Shows a grid of families and their sub-families for a set of items, and applies the ticks to all
 * of them on validation. Construire reads the families through the ports, has etats_ compute the
 * tick states, then builds the columns and sizes the window; it runs at construction and again
 * after the families are edited. Clicks change etats_ alone, and nothing is written until Valider
 * hands over the green and grey sets. The drawing callbacks find the dialog from the list and read
 * the same families and states. OuvrirChoixFamille runs the dialog and remembers where it was
 * left.
 */
#include "screens/selection/ChoixFamille.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <iterator>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheDeLaListe.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {
const TChaineRessource ChoixFamille_Annuler{"SupConstAnnuler1", "Annuler"};
}  // namespace

VT_INSTANCE_STATIQUE(PortsChoixFamille, TPortsChoixFamille)

namespace {

// Each family takes two neighbouring columns, the tick in the even one and the name in the odd
// one. Code in several places relies on this: column / 2 is the family and column % 2 the half.
constexpr int32_t LargeurCoche = 20;
constexpr int32_t LargeurNom = 220;
constexpr int32_t HauteurLigne = 19;

TFicheChoixFamille* FicheDe(const QObject* o) { return FicheDeLaListe<TFicheChoixFamille>(o); }

void DessinerCellule(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState) {
  TFicheChoixFamille* f = FicheDe(liste);
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  // Column 5 belongs to family 2 and is its name half; column 4 is the tick half of the same
  // family.
  const int32_t famille = aCol / 2;
  const int32_t position = aRow - liste->FixedRows();
  if (famille >= int32_t(f->Familles().size())) return;
  const auto& fam = f->Familles()[size_t(famille)];
  if (aCol % 2 == 0) {
    // Families differ in length but share the grid's rows, so a name is drawn just where this
    // family has a sub-family at that position. Below its last one the cell stays without text.
    p->fillRect(rect, Qt::white);
    DessinerCoche(*p, rect, f->Etats().Etat(famille, position));
  } else if (position >= 0 && size_t(position) < fam.SousFamilles.size()) {
    p->drawText(rect.adjusted(4, 0, -2, 0), Qt::AlignVCenter, QString::fromStdString(fam.SousFamilles[size_t(position)].second));
  }
}

void DessinerTitre(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  TFicheChoixFamille* f = FicheDe(liste);
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  const int32_t famille = aCol / 2;
  if (famille >= int32_t(f->Familles().size())) return;
  // The family the lists show stands out in the caption's colours.
  const auto& affichee = PortsChoixFamille().FamilleAffichee;
  // The port counts families from 1, so the first column pair compares with 1, and the value 0
  // (none) matches no family.
  const bool montree = affichee && affichee(f->Genre()) == uint32_t(famille + 1);
  if (montree) p->fillRect(rect, QApplication::palette().color(QPalette::Highlight));
  // The tick half stops here, after the fill, so the highlight runs across both columns while the
  // title is written once.
  if (aCol % 2 == 0) return;
  // The pen is restored because the list's painter goes on to draw other cells, which would
  // otherwise inherit the white text.
  p->save();
  if (montree) p->setPen(Qt::white);
  DessinerTitreGras(*p, rect, QString::fromStdString(f->Familles()[size_t(famille)].Nom));
  p->restore();
}

// The first-opening flag and the retained position outlive each dialog and are shared by all kinds
// of families.
VT_INSTANCE_STATIQUE_VALEUR(PremiereOuverture, bool, true)
VT_INSTANCE_STATIQUE(PositionRetenue, QPoint)

}  // namespace

// The default title is built from `elements` while the base class is initialised. Bases come
// before members, so the vector has not yet been moved into elements_.
TFicheChoixFamille::TFicheChoixFamille(TypeGenreFamilles genre, std::vector<uint32_t> elements,
                                       const QString& titre, QWidget* parent)
    : TQLSkinFormArrondie(parent, titre.isEmpty() ? TitreChoixFamille(genre, elements) : titre,
                          ServicesApplicationToolkit().GetSkinData(1)),
      genre_(genre),
      elements_(std::move(elements)) {
  PreparerFicheDialogue(*this, "FicheChoixFamille");
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeFamille");
  liste_->Liste()->SetDefaultRowHeight(HauteurLigne);
  liste_->Liste()->SetKvdOptions({TKvdOption::SansSelection});
  liste_->Liste()->SetOptions({TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                               TListOption::goHorzLine});
  // Rows beyond the computed number of lines cannot be entered; SurAvancer uses the same test.
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < etats_.NombreLignes();
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // A family's tick and name columns scroll together.
  liste_->OnTopLeftChanged = [this](TQLSkinListe* s) {
    TKvdStringList* l = s->Liste();
    const int32_t gauche = l->ColonneGauche();
    // Setting the left column from inside this handler can call the handler again. The flag lets
    // such a nested call record the column without correcting it a second time.
    if (!defilementEnPaires_) {
      defilementEnPaires_ = true;
      // The previous left column is passed with the new one, so colonneGauche_ has to be updated
      // after this call, not before it.
      l->SetColonneGauche(ColonneGaucheEnPaires(colonneGauche_, gauche, l->ColCount() - 1));
      defilementEnPaires_ = false;
    }
    colonneGauche_ = l->ColonneGauche();
  };
  liste_->OnMouseDown = [this](TQLSkinListe* s, QMouseEvent* e) {
    TKvdStringList* l = s->Liste();
    const TListCoord c = l->CelluleSousPoint(int32_t(e->position().x()), int32_t(e->position().y()),
                                             l->CalculerInfosDessin());
    if (c.Y < l->FixedRows()) return;  // the title row
    CliquerCellule(c.X, c.Y - l->FixedRows());
  };
  aucune_ = new QLabel(TexteAucuneFamille(genre_), Client());
  aucune_->setAlignment(Qt::AlignCenter);
  aucune_->setWordWrap(true);
  aucune_->hide();
  valider_ = Nomme(new TQLbsSkinButton(Client()), "BtnValider");
  valider_->SetCaption(Q(ecrplacement::SupConstValider));
  annuler_ = Nomme(new TQLbsSkinButton(Client()), "BtnAnnuler");
  annuler_->SetCaption(Q(ChoixFamille_Annuler));
  edition_ = Nomme(new TQLbsSkinButton(Client()), "BtnEditionFamille");
  edition_->SetCaption(Q(EcrChFamEditionDesFamilles));
  connect(valider_, &QAbstractButton::clicked, this, [this] { Valider(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // Families may have been added, renamed or removed in the editor, so the grid is rebuilt and the
  // states are computed again from the membership port.
  connect(edition_, &QAbstractButton::clicked, this, [this] {
    if (PortsChoixFamille().EditerFamilles) PortsChoixFamille().EditerFamilles();
    Construire();
  });
  // This comes last because Construire places and enables the widgets created above.
  Construire();
}

void TFicheChoixFamille::Construire() {
  const auto& ports = PortsChoixFamille();
  familles_ = ports.Familles ? ports.Familles(genre_) : std::vector<TPortsChoixFamille::TFamille>{};
  std::vector<TFamilleChoix> choix;
  for (const auto& f : familles_) {
    TFamilleChoix c;
    c.Numero = f.Numero;
    for (const auto& s : f.SousFamilles) c.SousFamilles.push_back(s.first);
    choix.push_back(c);
  }
  // Without a membership port the test answers false for each item and sub-family.
  etats_.Calculer(choix, elements_, [this, &ports](uint32_t e, uint32_t sf) {
    return ports.Appartient && ports.Appartient(e, genre_, sf);
  });
  // Construire can run again on a filled list, so the old columns go first; otherwise the pairs
  // would pile up and column / 2 would no longer match familles_.
  liste_->SupprimerColonnes();
  for (size_t i = 0; i < familles_.size(); ++i) {
    liste_->AjouterColonne(QString::number(i + 1) + "Coche", LargeurCoche, "", nullptr, DessinerCellule, nullptr,
                           DessinerTitre);
    liste_->AjouterColonne(QString::number(i + 1), LargeurNom, "", nullptr, DessinerCellule, nullptr, DessinerTitre);
  }
  TKvdStringList* l = liste_->Liste();
  // The row count is raised before the title row is fixed, so that there is a row left under it
  // even without data.
  if (l->RowCount() < 2) l->SetRowCount(2);
  l->SetFixedRows(1);
  liste_->InitialiserNombreLignes(etats_.NombreLignes(), 0, 0);
  // The window shows at most three families and 16 rows, and the scroll bars give access to the
  // rest. Four families with 20 rows give a width of 3 x 242 = 726 and a height of 20 x 17 = 340,
  // before the scroll bar allowances.
  const int32_t paires = std::min<int32_t>(int32_t(familles_.size()), 3);
  const int32_t lignes = std::min(etats_.NombreLignes(), 16);
  const int32_t largeur = paires * (LargeurNom + LargeurCoche + 2) + TQLSkinListe::LargeurAscenseur;
  const int32_t hauteur = (HauteurLigne + 1) * (1 + lignes) + TQLSkinListe::HauteurAscenseur + 1;
  liste_->setGeometry(5, 1, largeur, hauteur);
  // The family the lists show is in view.
  if (!familles_.empty()) {
    const uint32_t affichee = ports.FamilleAffichee ? ports.FamilleAffichee(genre_) : 0;
    // The upper bound is the tick column of the last family: four families make 8 columns, so the
    // left column goes no further than 6.
    l->SetColonneGauche(std::min(ColonneGaucheInitiale(affichee), std::max(l->ColCount() - 2, 0)));
  }
  const bool avecFamilles = !familles_.empty();
  liste_->setVisible(avecFamilles);
  aucune_->setVisible(!avecFamilles);
  valider_->setEnabled(avecFamilles);
  if (avecFamilles)
    SetClientSize(std::max(300, 5 + largeur + 5), std::max(100, 1 + hauteur + 25 + 8));
  else
    SetClientSize(300, 100);
  aucune_->setGeometry(0, 1, ClientWidth(), ClientHeight() - 35);
  const int32_t y = ClientHeight() - 25 - 4;
  // The buttons are laid out from the right edge. At the minimum width of 300 they start at 221,
  // 146 and 6, so a smaller minimum or a wider button would push the edit button out of the
  // window.
  valider_->setGeometry(ClientWidth() - 4 - 75, y, 75, 25);
  annuler_->setGeometry(valider_->x() - 75, y, 75, 25);
  edition_->setGeometry(annuler_->x() - 140, y, 140, 25);
}

void TFicheChoixFamille::CliquerCellule(int32_t colonne, int32_t ligne) {
  // Halving the column makes a click on the name act like a click on the tick.
  etats_.Cliquer(colonne / 2, ligne);
  liste_->Liste()->viewport()->update();
}

void TFicheChoixFamille::Valider() {
  std::vector<uint32_t> vertes, grises;
  etats_.Ensembles(vertes, grises);
  const auto& ports = PortsChoixFamille();
  // Every item of the selection changes: under the wait screen.
  Patienter2(Rubriques_Traitement.Texte(), [&] {
    // An installed port replaces the default service entirely. The grey sub-families travel in
    // their own list, so that a partial membership is not taken for a full one.
    if (ports.Appliquer)
      ports.Appliquer(elements_, genre_, vertes, grises);
    else
      AffecterSousFamillesElements(TCardinalDynArray(elements_.begin(), elements_.end()), genre_,
                                   TCardinalDynArray(vertes.begin(), vertes.end()),
                                   TCardinalDynArray(grises.begin(), grises.end()));
  });
  done(1);
}

QString TitreChoixFamille(TypeGenreFamilles genre, const std::vector<uint32_t>& elements) {
  struct Textes {
    const TChaineRessource* Un;
    const TChaineRessource* Plusieurs;
  };
  // The table is indexed by the kind's numeric value, so its rows must keep the order of the
  // enumeration. A new kind needs its row at the matching place; a value past the end gets the
  // general title.
  static const Textes textes[] = {
      {&EcrChFamFamilleDeLaMatiere, &EcrChFamFamilleMatieres},   // GF_Matieres
      {&EcrChFamFamilleDeLEnseignant, &EcrChFamFamilleEnseignants},
      {&EcrChFamFamilleDuDiplome, &EcrChFamFamilleDiplomes},
      {&EcrChFamFamilleEleve, &EcrChFamFamilleEleves},
      {&EcrChFamFamilleDeLaSalle, &EcrChFamFamilleSalles},
      {&EcrChFamFamilleCursus, &EcrChFamFamilleCursus},
      {&EcrChFamFamilleModules, &EcrChFamFamilleModules},
  };
  if (size_t(genre) >= std::size(textes)) return Q(EcrChFamFamilles);
  const Textes& t = textes[genre];
  if (elements.size() >= 2) return genre == GF_Matieres ? Q(*t.Plusieurs) : Q(*t.Plusieurs) + " ";
  const auto& libelle = PortsChoixFamille().LibelleElement;
  // With no item, or no port to name it, the text is empty and the title is the kind's caption
  // followed by a blank.
  const std::string texte = libelle && !elements.empty() ? libelle(elements.front(), genre) : std::string{};
  return Q(*t.Un) + " " + QString::fromStdString(texte);
}

QString TexteAucuneFamille(TypeGenreFamilles genre) {
  // Kinds without a case of their own fall through to the general sentence after the switch.
  switch (genre) {
    case GF_Professeurs: return Q(EcrChFamAucuneFamillePourEnseignants);
    case GF_Classes: return Q(EcrChFamAucuneFamillePourDiplomes);
    case GF_Salles: return Q(EcrChFamAucuneFamillePourSalles);
    case GF_Matieres: return Q(EcrChFamAucuneFamillePourMatieres);
    case GF_Eleves: return Q(EcrChFamAucuneFamillePourEleves);
    case GF_Modules: return Q(EcrChFamAucuneFamillePourModule);
    case GF_Cursus: return Q(EcrChFamAucuneFamillePourCursus);
  }
  return Q(EcrChFamAucuneFamille);
}

bool OuvrirChoixFamille(TypeGenreFamilles genre, const std::vector<uint32_t>& elements, const QString& titre,
                        const QRect& cellule) {
  TFicheChoixFamille f(genre, elements, titre);
  const QRect m = RectangleFenetrePrincipale();
  // QRect::right() and bottom() give the last pixel inside, so 1 is added to get the outer edge: a
  // cell at 10 that is 50 wide has right() 59 and passes 60.
  const TPoint p = PlacerChoixFamille(PremiereOuverture(), {PositionRetenue().x(), PositionRetenue().y()}, f.width(),
                                      f.height(), {cellule.left(), cellule.top(), cellule.right() + 1, cellule.bottom() + 1},
                                      {m.left(), m.top(), m.right() + 1, m.bottom() + 1});
  f.move(p.x, p.y);
  const bool ok = f.exec() == 1;
  PremiereOuverture() = false;
  // The position is kept whatever the answer, so a dialog that was moved and then cancelled also
  // supplies it to the next placement.
  PositionRetenue() = f.pos();
  return ok;
}

}  // namespace vt
