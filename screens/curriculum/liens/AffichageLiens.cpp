/*
 * Shows what the single resource selected in the diploma list is linked to, in two lists: one for
 * its own diploma and one for other classes. Actualiser reads the selection, has the rows filled
 * into the state published through EtatAffichageLiens(), then sets visibility, row counts and
 * layout; the column callbacks paint from that state. A cell edit, the link entry dialog and the
 * rules dialog each change the base, signal the modification when something changed, and lead back
 * to Actualiser. The lists are therefore rebuilt from the base and not patched in place.
 */
#include "screens/curriculum/liens/AffichageLiens.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QHBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "data/commun/GenresListes.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/curriculum/liens/ReglesLiens.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

inline const TChaineRessource Liens_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource Liens_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource Liens_Fermer{"SupConstFermer", "Fermer"};

// A base without a configuration counts as one that does not manage students.
bool GestionParEleves() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c && c->GestionParEleves();
}

// The diploma label comes first and the resource's own name is the fallback; the result is empty
// when that record cannot be read either.
std::string Libelle(uint32_t ressource) {
  std::string l = LibelleDiplomeSelonAffichage(ressource, true, GA_Liste);
  if (l.empty()) {
    TypeRessourceXi r{};
    if (TRessource::Lire(ressource, r)) l = r.nom.Texte();
  }
  return l;
}

// The link's picture centred in the cell: two rings, green when students
// follow both, a red ring alone when they do without a link (white on a
// selected row); drawn so when the program has no such picture.
void DessinerIndicateur(QPainter& p, const QRect& cellule, TIndicateurLien i, bool selectionnee) {
  if (i == TIndicateurLien::Rien) return;
  // Only the lone ring has a white variant for a selected row; the other two pictures serve in
  // both cases.
  const char* nom = i == TIndicateurLien::Lien                ? "LienEntrePartie"
                    : i == TIndicateurLien::LienAvecEtudiants ? "LienAvecEtudiants"
                    : selectionnee                            ? "LienEtudiantsSansLienBlanc"
                                                              : "LienEtudiantsSansLien";
  if (const QImage image = ImageColonne(nom); !image.isNull()) {
    // The max keeps a picture larger than its cell at the cell's left or top edge instead of
    // starting outside it. A 16 pixel picture in a 40 pixel cell starts 12 pixels in.
    p.drawImage(cellule.left() + std::max(0, (cellule.width() - image.width()) / 2),
                cellule.top() + std::max(0, (cellule.height() - image.height()) / 2), image);
    return;
  }
  const QPoint c = cellule.center();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QColor couleur = i == TIndicateurLien::Lien ? QColor(0x20, 0x40, 0xA0)
                   : i == TIndicateurLien::LienAvecEtudiants ? QColor(0x10, 0x80, 0x20)
                                                             : (selectionnee ? QColor(Qt::white) : QColor(0xC0, 0x20, 0x20));
  p.setPen(QPen(couleur, 2));
  p.setBrush(Qt::NoBrush);
  if (i == TIndicateurLien::EtudiantsSansLien) {
    p.drawEllipse(c, 4, 4);
  } else {
    // The centres are 6 pixels apart and each ring reaches 5 to either side, so the two overlap by
    // 4 pixels, like chain links.
    p.drawEllipse(QPoint(c.x() - 3, c.y()), 5, 3);
    p.drawEllipse(QPoint(c.x() + 3, c.y()), 5, 3);
  }
  p.restore();
}

}  // namespace

// Builds every control once and ends with all but the message hidden; Actualiser later shows those
// that the selection calls for.
TFicheAffichageLiens::TFicheAffichageLiens(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageLiens");
  // The Remplir functions receive only a reference, so the state must be published here before the
  // first Actualiser for their rows to reach this screen.
  EtatAffichageLiens() = &etat_;
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("TitreListeLiens");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->SetCaption(" " + Q(EcrAffLiensTitreBandeJaune));
  message_ = NouveauMessageAucuneSelection(this);
  const QFont gras = message_->font();
  titreClasses_ = new QLabel(this);
  titreClasses_->setObjectName("TitreListeClasses");
  titreClasses_->setFont(gras);
  titreAutres_ = new QLabel(" " + Q(EcrAffLiensTitreAutresClasses), this);
  titreAutres_->setObjectName("TitreListeAutresClasses");
  titreAutres_->setFont(gras);
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  liens_ = new TQLSkinListe(this);
  liens_->setObjectName("ListeLiens");
  autres_ = new TQLSkinListe(this);
  autres_->setObjectName("ListePartiesAutresClasses");
  const char* noms[2] = {"BtnCrayonClasse", "BtnCrayonAutre"};
  const char* nomsImages[2] = {"Image2", "Image3"};
  for (int32_t i = 0; i < 2; ++i) {
    crayons_[i] = new TQLFlatBoutonImage(this);
    crayons_[i]->ChargerPNG("CrayonPourListe");
    crayons_[i]->setObjectName(noms[i]);
    crayons_[i]->setToolTip(Q(EcrAffLiensSaisieLienHint));
    // The loop index is also the TListe value, so crayons_ and imagesRegles_ can be indexed by
    // list everywhere else.
    const auto liste = TListe(i);
    crayons_[i]->OnClick = [this, liste] { OuvrirSaisie(liste); };
    imagesRegles_[i] = new QLabel(this);
    imagesRegles_[i]->setObjectName(nomsImages[i]);
    imagesRegles_[i]->setFixedSize(21, 21);
    imagesRegles_[i]->setCursor(Qt::PointingHandCursor);
    imagesRegles_[i]->setToolTip(Q(EcrParamLiensParametresDesLiens));
    // A label has no click signal of its own; eventFilter turns a press on it into opening the
    // rules.
    imagesRegles_[i]->installEventFilter(this);
    imagesRegles_[i]->hide();
  }
  for (TListe l : {LLiens, LAutres}) {
    TQLSkinListe* liste = Liste(l);
    TKvdStringList* kl = liste->Liste();
    kl->SetDefaultRowHeight(19);
    kl->Editable = true;
    kl->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goVertLine,
                    TListOption::goRangeSelect});
    kl->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
    // The count is raised to 2 before one row is fixed, so a row remains under the title even when
    // the list is empty.
    if (kl->RowCount() < 2) kl->SetRowCount(2);
    kl->SetFixedRows(1);
    // A row can be entered only when it carries data. Row 1 is index 0 under the single title row,
    // so an empty list refuses it.
    liste->SurAccederAuPremier = [this, l](TQLSkinListe* x, TListCoord c) {
      const int32_t d = c.Y - x->Liste()->FixedRows();
      return d >= 0 && size_t(d) < NombreLignes(l);
    };
    liste->SurAvancer = liste->SurAccederAuPremier;
    liste->ShowHint = true;
    liste->SurAccederHint = [this, l](TQLSkinListe* x, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
      // The column number goes out as the hint's name, and SurAutoriserHint accepts only "2", the
      // link column.
      nomCol = QString::number(colonne);
      const int32_t d = int32_t(ligne) - x->Liste()->FixedRows();
      if (colonne != 2 || d < 0 || size_t(d) >= NombreLignes(l)) return QString();
      return Q(BulleLien(reference_, AutreDeLaLigne(l, size_t(d)), l == LLiens, GestionParEleves()));
    };
    liste->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) { return nomCol == "2"; };
    DeclarerColonnes(l);
  }
  MasquerLiens();
}

// The shared pointer is cleared only while it still designates this screen, so that a state
// published since by another one is kept.
TFicheAffichageLiens::~TFicheAffichageLiens() {
  if (EtatAffichageLiens() == &etat_) EtatAffichageLiens() = nullptr;
}

// Declares the columns under the names "1", "2" and "3", which Disposition uses to set their
// widths. Earlier columns are removed first, so a second call does not add three more. The
// callbacks read the reference when they paint, so a new selection needs no new declaration.
void TFicheAffichageLiens::DeclarerColonnes(TListe l) {
  TQLSkinListe* liste = Liste(l);
  liste->SupprimerColonnes();
  for (int32_t colonne = 1; colonne <= 3; ++colonne) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(std::to_string(colonne)), colonne == 2 ? 20 : 120, 0,
                                        QString());
    c->SurDessinerTitre = [this, l, colonne](TKvdCustomAbstractList* kl, int32_t, int32_t, const QRect& rect,
                                             TListKvdDrawState) {
      QPainter* p = kl->Canvas();
      if (!p) return;
      QString texte;
      if (colonne == 1) texte = Q(diplomeSelectionne_ ? EcrAffLiensDiplomeSelectionne : EcrAffLiensTDSelectionne);
      if (colonne == 3)
        texte = l == LLiens ? Q(EcrAffLiensAutresTDDe.Texte() + " " + Libelle(RessourcePrincipale(reference_)))
                            : Q(EcrAffLiensListeDePartieOuDiplome);
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      // The link column has a picture for its title, the plain link, whatever the rows hold.
      if (colonne == 2)
        DessinerIndicateur(*p, rect, TIndicateurLien::Lien, false);
      else
        p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, texte);
      p->restore();
    };
    c->SurDessinerCellule = [this, l, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                               TListKvdDrawState etat) {
      DessinerCellule(l, colonne, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    c->SurModifier = [this, l](TKvdCustomAbstractList* kl, int32_t, int32_t aRow, TypeToucheDeValidation&,
                               bool& continuer) {
      // There is no value to type: the edit itself toggles the link, and `continuer` goes out
      // false even when the row has no data.
      continuer = false;
      const int32_t d = aRow - kl->FixedRows();
      if (d >= 0) Basculer(l, size_t(d));
    };
    liste->AjouterInfoColonne(c);
  }
  if (l == LLiens) liste->SetOrdreEdition(2, 1);
}

size_t TFicheAffichageLiens::NombreLignes(TListe l) const {
  return l == LLiens ? etat_.LiensDiplome.size() : etat_.PartiesAutresClasses.size();
}

// Returns 0 for a row past the end. Basculer and the entry dialog take 0 as no resource and leave
// such a row out.
uint32_t TFicheAffichageLiens::AutreDeLaLigne(TListe l, size_t ligne) const {
  if (ligne >= NombreLignes(l)) return 0;
  return l == LLiens ? etat_.LiensDiplome[ligne].Composante : etat_.PartiesAutresClasses[ligne].Partie;
}

// Paints one cell from the state, and nothing for a row without data. Columns 1 and 3 return
// early, so the code after them deals with the link column alone.
void TFicheAffichageLiens::DessinerCellule(TListe l, int32_t colonne, int32_t aRow, const QRect& rect,
                                           bool selectionnee) {
  QPainter* p = Liste(l)->Canevas();
  const int32_t d = aRow - Liste(l)->Liste()->FixedRows();
  if (!p || d < 0 || size_t(d) >= NombreLignes(l)) return;
  const uint32_t autre = AutreDeLaLigne(l, size_t(d));
  if (colonne == 1) {
    // The reference is aligned right and the other resource left, so the two names stand on either
    // side of the link between them.
    p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignVCenter | Qt::AlignRight, Q(Libelle(reference_)));
    return;
  }
  if (colonne == 3) {
    QRect texte = rect.adjusted(2, 2, -2, 0);
    // The partition's colour before a part of the reference's own diploma.
    if (l == LLiens && !diplomeSelectionne_) {
      // The square covers 10 to 15 pixels from the cell's left edge; the text moves from 2 to 22
      // and so clears it.
      p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7),
                  VersQColor(TCouleur(etat_.LiensDiplome[size_t(d)].CouleurPartition)));
      texte.setLeft(texte.left() + 20);
    }
    p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, Q(Libelle(autre)));
    return;
  }
  const bool lie = l == LLiens ? etat_.LiensDiplome[size_t(d)].Lie : etat_.PartiesAutresClasses[size_t(d)].Lie;
  const TCelluleLien c = CelluleLien(reference_, autre, lie, GestionParEleves());
  if (c.Vide) return;
  // A selected row keeps its selection colour because the cell's own background is not laid over
  // it.
  if (c.Fond && !selectionnee) p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(Liste(l)->Liste())));
  DessinerIndicateur(*p, rect, c.Indicateur, selectionnee);
}

// Toggles the link between the reference and the row's resource. The modification is signalled
// only when BasculerLien reports success, but the screen is reloaded in each case, so it shows
// what the base holds after a refusal too.
void TFicheAffichageLiens::Basculer(TListe l, size_t ligne) {
  const uint32_t autre = AutreDeLaLigne(l, ligne);
  if (autre && reference_ && BasculerLien(reference_, autre)) SignalerModificationBase();
  Actualiser(0);
}

void TFicheAffichageLiens::OuvrirSaisie(TListe l) {
  {
    // The dialog is destroyed at the end of this block, before the refresh rebuilds the lists it
    // reads. The refresh runs after a cancel as well.
    TFicheSaisieLien fiche(this, l);
    fiche.exec();
  }
  Actualiser(0);
}

void TFicheAffichageLiens::OuvrirParametres() {
  {
    // The dialog gets the main resource of the reference, so a selected part opens the rules of
    // the diploma it belongs to.
    TFicheParamLiens fiche(this, RessourcePrincipale(reference_));
    fiche.exec();
  }
  Actualiser(0);
}

// Empties the state and clears the flag that Actualiser tests first; refreshes do nothing until
// that flag is set again.
void TFicheAffichageLiens::Masquer() {
  etat_ = {};
  visibles_ = false;
}

TQLFlatBoutonImage* TFicheAffichageLiens::BtnParam() const { return titre_->BoutonConfigurationControle(); }

// Only changes visibility. Callers that leave the selection without rows clear the state
// themselves.
void TFicheAffichageLiens::MasquerLiens() {
  for (QWidget* w : std::initializer_list<QWidget*>{titre_, titreClasses_, titreAutres_, liens_, autres_,
                                                     crayons_[0], crayons_[1], imagesRegles_[0], imagesRegles_[1]})
    w->hide();
  message_->show();
}

// Rebuilds the whole screen from the current selection; the argument is not used. The order
// matters: the state is filled first, then the titles and row counts that depend on it, and the
// layout comes last.
void TFicheAffichageLiens::Actualiser(int32_t) {
  if (!visibles_) return;
  const bool eleves = GestionParEleves();
  message_->setText(Q(eleves ? EcrAffLiensAucuneSelection : EcrAffLiensAucuneSelectionSansDiplome));
  // The band's configuration button opens the rules of the links, which
  // matter only when the base manages students.
  titre_->show();
  if (titre_->BoutonConfiguration() != eleves) {
    titre_->SetBoutonConfiguration(eleves);
    titre_->SetHintIcone(Q(EcrParamLiensParametresDesLiens));
  }
  const std::vector<uint32_t>& selection = InfosListe(GenreListeDiplomes).SelectionRetenue;
  uint32_t numero = 0, ressource = 0;
  G genre = G::Professeur;
  // The size test comes first, so front() is reached only with exactly one element. With none or
  // several, the reference becomes 0 and a toggle has no effect.
  if (selection.size() != 1 || !LireElementSelection(GenreListeDiplomes, selection.front(), numero, genre, ressource)) {
    reference_ = 0;
    etat_ = {};
    MasquerLiens();
    return;
  }
  reference_ = ressource;
  diplomeSelectionne_ = genre == G::Classe;
  // A diploma has no list of its own parts here, and the list of other classes needs student
  // management, so without it nothing is left to show.
  if (diplomeSelectionne_ && !eleves) {
    etat_ = {};
    MasquerLiens();
    return;
  }
  message_->hide();
  // The list that does not apply is cleared in each branch, so rows of the previous selection
  // cannot remain behind it.
  if (!diplomeSelectionne_) {
    RemplirLiensDiplome(reference_);
    titreClasses_->setText(" " + Q(EcrAffLiensTitreClasses.Texte() + " " + Libelle(RessourcePrincipale(reference_))));
  } else {
    etat_.LiensDiplome.clear();
  }
  if (eleves)
    RemplirPartiesAutresClasses(reference_);
  else
    etat_.PartiesAutresClasses.clear();
  // A part shows its own diploma's list, plus the other classes when students are managed; a
  // diploma shows the other classes alone.
  titreClasses_->setVisible(!diplomeSelectionne_);
  liens_->setVisible(!diplomeSelectionne_);
  crayons_[LLiens]->setVisible(!diplomeSelectionne_);
  titreAutres_->setVisible(eleves);
  autres_->setVisible(eleves);
  crayons_[LAutres]->setVisible(eleves);
  // The rule in force after each title: with the students or by hand.
  TypeRessourceXi diplome{};
  // This rule is stored on the diploma, so it is read from the reference's main resource. The rule
  // for other classes comes from the configuration and holds for the whole base.
  const bool selonEleves = !diplomeSelectionne_ && TRessource::Lire(RessourcePrincipale(reference_), diplome) &&
                           diplome.groupe.liensSelonEleves != 0;
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  const bool autresSelonEleves = configuration && configuration->LienSelonAutresClasses();
  const auto image = [](QLabel* l, bool etudiant) {
    const QImage png = ImageColonne(etudiant ? "EtudiantQuiGonfle" : "PetiteMainQuiGonfle");
    l->setPixmap(png.isNull() ? QPixmap() : QPixmap::fromImage(png));
  };
  image(imagesRegles_[LLiens], selonEleves);
  image(imagesRegles_[LAutres], autresSelonEleves);
  imagesRegles_[LLiens]->setVisible(eleves && !diplomeSelectionne_);
  imagesRegles_[LAutres]->setVisible(eleves);
  liens_->InitialiserNombreLignes(int32_t(etat_.LiensDiplome.size()), 2, 0);
  autres_->InitialiserNombreLignes(int32_t(etat_.PartiesAutresClasses.size()), 2, 0);
  // The rows can change while their number stays the same, so both viewports are repainted
  // explicitly.
  liens_->Liste()->viewport()->update();
  autres_->Liste()->viewport()->update();
  // The layout follows the texts because the rule pictures are placed by the width of their
  // titles.
  Disposition();
}

QSize TFicheAffichageLiens::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) {
  sansSeparateur = true;
  return DimensionsSelonTaille(taille, disponible, 540, 700, 850);
}

void TFicheAffichageLiens::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageLiens::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposition();
}

namespace {
// A picture 5 pixels after the text of a title, centred on its height.
void PlacerApresTitre(QLabel& image, const QLabel& titre) {
  const int32_t x = titre.x() + titre.fontMetrics().horizontalAdvance(titre.text()) + 5;
  image.move(x, titre.y() + (titre.height() - image.height()) / 2);
  // The title label spans almost the whole width, so the picture lies over it and has to be in
  // front to be seen and clicked.
  image.raise();
}
}  // namespace

// Handles presses on the two rule pictures and consumes them; other events take the normal path.
bool TFicheAffichageLiens::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && (objet == imagesRegles_[0] || objet == imagesRegles_[1])) {
    OuvrirParametres();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

// Stacks the controls from top to bottom with a running `y`, both on resize and after each
// refresh. Hidden controls may be placed too, which does no harm to the visible ones.
void TFicheAffichageLiens::Disposition() {
  const int32_t W = width(), H = height(), T = 23, hTitre = 20, hBouton = 22;
  titre_->setGeometry(0, 0, W, T);
  message_->setGeometry(4, (H - 32) / 2, std::max(0, W - 8), 32);
  const bool eleves = GestionParEleves();
  int32_t y = T + 6;
  if (!diplomeSelectionne_) {
    // With students and a height of 600, the first block takes 344 and the second list starts at
    // 399 with 201 left. That 201 stays constant as the window grows, so the first list takes the
    // extra height; under 316 the floor of 60 applies and the second list shrinks.
    const int32_t hListe = eleves ? std::max(60, H - T - 233) : std::max(60, H - T - 3 - hTitre - 6);
    titreClasses_->setGeometry(0, y, W - hBouton - 4, hTitre);
    crayons_[LLiens]->move(W - hBouton, y + (hTitre - crayons_[LLiens]->height()) / 2);
    PlacerApresTitre(*imagesRegles_[LLiens], *titreClasses_);
    liens_->setGeometry(0, y + hTitre, W, hListe - hTitre);
    y += hListe + 6;
  }
  titreAutres_->setGeometry(0, y, W - hBouton - 4, hTitre);
  crayons_[LAutres]->move(W - hBouton, y + (hTitre - crayons_[LAutres]->height()) / 2);
  PlacerApresTitre(*imagesRegles_[LAutres], *titreAutres_);
  autres_->setGeometry(0, y + hTitre, W, std::max(40, H - y - hTitre));
  for (TQLSkinListe* l : {liens_, autres_}) {
    // The 50 covers the link column's 40 pixels and leaves 10 spare. An odd remainder is shared
    // without loss: 331 gives 165 and 166.
    const int32_t reste = std::max(80, l->width() - TQLSkinListe::LargeurAscenseur - 50);
    l->SetLargeurColonneNommee("1", reste / 2);
    l->SetLargeurColonneNommee("2", 40);
    l->SetLargeurColonneNommee("3", reste - reste / 2);
  }
}

// ---- The link entry ------------------------------------------------------------------------

namespace {

// Centred on the main window, as the dialogs it opens over it.
void CentrerSurPrincipale(QWidget& fiche) {
  const QRect principale = RectangleFenetrePrincipale();
  // Without a valid main window rectangle the dialog stays where it is.
  if (principale.isValid()) fiche.move(principale.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
}

QLabel* LabelGras(const QString& texte, QWidget* parent, const char* nom) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  QFont gras = l->font();
  gras.setBold(true);
  l->setFont(gras);
  return l;
}

}  // namespace

TFicheSaisieLien::TFicheSaisieLien(TFicheAffichageLiens* affichage, TFicheAffichageLiens::TListe liste)
    : TQLSkinFormArrondie(affichage, Q(EcrSaisieLienTitre), ServicesApplicationToolkit().GetSkinData(1)),
      affichage_(affichage),
      liste_(liste) {
  // Offers four actions whose positions in choix_ carry their meaning: 0 and 1 put links, 2 and 3
  // remove them, and the even ones act on the selected lines only. Valider relies on this order.
  PreparerFicheDialogue(*this, "FicheSaisieLien");
  SetClientSize(420, 150);
  // The four choices are one group: the toolkit's radio buttons release
  // their siblings of one parent.
  auto* panel = new QWidget(Client());
  panel->setObjectName("PanelSaisieLien");
  panel->setGeometry(0, 0, 420, 100);
  LabelGras(Q(EcrSaisieLienMettreLien), panel, "LabelMettreLien")->setGeometry(13, 11, 100, 18);
  LabelGras(Q(EcrSaisieLienEnleverLien), panel, "LabelEnleverLien")->setGeometry(13, 54, 100, 18);
  const bool autres = liste == TFicheAffichageLiens::LAutres;
  const QString selection = Q(autres ? EcrSaisieLienEntreSelectionDiplome : EcrSaisieLienEntreSelection);
  const QString tous = Q(autres ? EcrSaisieLienEntreTousDiplome : EcrSaisieLienEntreTous);
  const char* noms[4] = {"RBMettreSelection", "RBMettreTous", "RBEnleverSelection", "RBEnleverTous"};
  const int tops[4] = {10, 29, 54, 74};
  // Taken once, when the dialog opens; without selected lines the two choices about the selection
  // are disabled.
  const bool avecSelection = affichage->Liste(liste)->NombreSelections() > 0;
  for (int32_t i = 0; i < 4; ++i) {
    choix_[i] = new TQLSkinRadioButton(panel);
    choix_[i]->SetAutoSize(false);
    choix_[i]->SetCaption(i % 2 == 0 ? selection : tous);
    choix_[i]->setObjectName(noms[i]);
    choix_[i]->setGeometry(120, tops[i], 290, 18);
    if (i % 2 == 0) choix_[i]->setEnabled(avecSelection);
  }
  // This default, putting links on all lines, is available with or without a selection.
  choix_[1]->SetCheckedSansNotification(true);
  TQLbsSkinButton* fermer = nullptr;
  TQLbsSkinButton* valider = nullptr;
  // The call fills both button pointers, so the connections below have to come after it.
  auto* boutons = LigneBoutonsSkinnes(Client(), {{fermer, Q(Liens_Annuler), "BtnFermer"},
                                                 {valider, Q(Liens_Valider), "BtnValider"}});
  auto* bas = new QWidget(Client());
  bas->setLayout(boutons);
  bas->setGeometry(0, 104, 420, 40);
  // Both buttons close with the same code, so the result does not tell a cancel from a validation;
  // the caller ignores it and refreshes.
  connect(fermer, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider, &QAbstractButton::clicked, this, [this] {
    Valider();
    done(2);
  });
  CentrerSurPrincipale(*this);
}

// Turns the chosen lines into a list of resources and applies one action to all of them. Nothing
// is written without a reference or when no line gives a resource.
void TFicheSaisieLien::Valider() {
  const bool selection = choix_[0]->Checked() || choix_[2]->Checked();
  const bool mettre = choix_[0]->Checked() || choix_[1]->Checked();
  TQLSkinListe* liste = affichage_->Liste(liste_);
  std::vector<uint32_t> autres;
  const size_t n = affichage_->NombreLignes(liste_);
  auto ajouter = [&](size_t ligne) {
    const uint32_t a = affichage_->AutreDeLaLigne(liste_, ligne);
    // Zero and repeated resources are dropped, so each one is handed over once.
    if (a && std::find(autres.begin(), autres.end(), a) == autres.end()) autres.push_back(a);
  };
  if (selection) {
    // Selection ranks start at 1, and so do data rows, since row 0 is the title: selected row 3
    // gives index 2. Rows outside 1..n are ignored.
    for (int32_t i = 1; i <= liste->NombreSelections(); ++i)
      if (const uint32_t r = liste->LigneSelectionnee(i); r >= 1 && r <= n) ajouter(r - 1);
  } else {
    for (size_t i = 0; i < n; ++i) ajouter(i);
  }
  // Sorting makes the order independent of the one in which the lines were selected.
  std::sort(autres.begin(), autres.end());
  const uint32_t reference = affichage_->Reference();
  if (!reference || autres.empty()) return;
  // MettreLiens returns a number, so only a result above 0 counts as a change to signal.
  const bool fait = mettre ? MettreLiens(reference, autres) > 0 : EnleverLiens(reference, autres);
  if (fait) SignalerModificationBase();
  affichage_->Actualiser(0);
}

// ---- The link parameters ---------------------------------------------------------------------

TFicheParamLiens::TFicheParamLiens(QWidget* parent, uint32_t diplome)
    : TQLSkinFormArrondie(parent, Q(EcrParamLiensParametresDesLiens), ServicesApplicationToolkit().GetSkinData(1)),
      diplome_numero_(diplome) {
  // A choice here takes effect at once, so there is a close button and no validation. In diplome_
  // and base_ alike, index 0 takes the students into account and index 1 does not.
  PreparerFicheDialogue(*this, "FicheParamLiens");
  SetClientSize(492, 186);
  LabelGras(Q(EcrAffLiensGererLiensDiplome.Texte() + " " + Libelle(diplome)), Client(), "LabelLiensSelonEleves")
      ->setGeometry(10, 8, 470, 18);
  LabelGras(Q(EcrAffLiensGererLiensAutresClasses), Client(), "LabelLiensSelonAutresClasses")
      ->setGeometry(10, 76, 470, 18);
  const char* noms[4] = {"RBPrendreEnCompteEleves", "RBNePasPrendreEnCompteEleves", "RBPrendreEnCompteEleves2",
                         "RBNePasPrendreEnCompteEleves2"};
  const QString textes[4] = {Q(EcrAffLiensEnPrenantEnCompte), Q(EcrAffLiensSansPrendreEnCompte),
                             Q(EcrAffLiensEnPrenantEnCompte2), Q(EcrAffLiensSansPrendreEnCompte)};
  const char* images[2] = {"ETUDIANT", "PETITEMAIN"};
  TQLSkinRadioButton** boutons[4] = {&diplome_[0], &diplome_[1], &base_[0], &base_[1]};
  // Each rule's pair is a group of its own panel; the picture over the start
  // of a caption chooses as its button does.
  QWidget* panels[2] = {new QWidget(Client()), new QWidget(Client())};
  panels[0]->setObjectName("PanelLiensSelonEleves");
  panels[1]->setObjectName("PanelLiensSelonAutresClasses");
  panels[0]->setGeometry(20, 28, 460, 42);
  panels[1]->setGeometry(20, 96, 460, 42);
  for (int32_t i = 0; i < 4; ++i) {
    // The half of the index picks the rule and its parity the option: 3 is the second option of
    // the base's rule, 21 pixels down in the second panel.
    QWidget* panel = panels[i / 2];
    auto* b = new TQLSkinRadioButton(panel);
    b->SetAutoSize(false);
    // The leading spaces keep the text clear of the picture laid over the button from x 18, 17
    // pixels wide.
    b->SetCaption("        " + textes[i]);
    b->setObjectName(noms[i]);
    b->setGeometry(0, (i % 2) * 21, 460, 19);
    *boutons[i] = b;
    const bool oui = i % 2 == 0;
    const bool regleDiplome = i < 2;
    auto choisir = [this, oui, regleDiplome] {
      if (regleDiplome)
        ChoisirRegleDiplome(oui);
      else
        ChoisirRegleBase(oui);
    };
    b->OnClick = [choisir](QObject* s) {
      // Only the button that ends up checked applies its rule.
      if (static_cast<TQLSkinRadioButton*>(s)->Checked()) choisir();
    };
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    image->setGeometry(18, (i % 2) * 21 + 1, 17, 17);
    if (const QImage png = ImageColonne(images[i % 2]); !png.isNull()) image->setPixmap(QPixmap::fromImage(png));
    image->setCursor(Qt::PointingHandCursor);
    image->installEventFilter(this);
    images_[i] = image;
    // The picture calls the rule directly and does not check the button; CocherOptions, at the end
    // of both Choisir methods, does that. A disabled button disables its picture too.
    clicsImages_[i] = [this, b, choisir] {
      if (b->isEnabled()) choisir();
    };
  }
  // The first rule exists only on a resource of genre Classe. For another one its pair is
  // disabled, and CocherOptions leaves it unchecked.
  const bool estDiplome = GenreRessource(diplome) == G::Classe;
  diplome_[0]->setEnabled(estDiplome);
  diplome_[1]->setEnabled(estDiplome);
  // The note beside the close button, over two lines when it must.
  QLabel* note = LabelGras(Q(EcrParamLiensSuppressionManuelle), Client(), "LabelSuppression");
  note->setWordWrap(true);
  note->setGeometry(10, 144, 330, 36);
  TQLbsSkinButton* fermer = nullptr;
  auto* boutonsBas = LigneBoutonsSkinnes(Client(), {{fermer, Q(Liens_Fermer), "BtnFermer"}});
  auto* bas = new QWidget(Client());
  bas->setLayout(boutonsBas);
  bas->setGeometry(340, 140, 150, 40);
  connect(fermer, &QAbstractButton::clicked, this, [this] { done(2); });
  CocherOptions();
  CentrerSurPrincipale(*this);
}

// Runs the action stored for the pressed picture and consumes the press; other events go on to the
// base form.
bool TFicheParamLiens::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    for (int32_t i = 0; i < 4; ++i)
      if (objet == images_[i]) {
        clicsImages_[i]();
        return true;
      }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// Sets the buttons from the stored rules, not from the last click. No notification is sent, so
// this does not start another change. Without a configuration the base's rule shows as not
// following the students.
void TFicheParamLiens::CocherOptions() {
  TypeRessourceXi r{};
  if (TRessource::Lire(diplome_numero_, r) && r.genre == G::Classe) {
    const bool selon = r.groupe.liensSelonEleves != 0;
    diplome_[selon ? 0 : 1]->SetCheckedSansNotification(true);
  }
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  base_[c && c->LienSelonAutresClasses() ? 0 : 1]->SetCheckedSansNotification(true);
}

// Writes only when the stored rule differs from the wanted one, so choosing the current option
// again changes nothing. The final CocherOptions also puts the buttons back when the change did
// not go through.
void TFicheParamLiens::ChoisirRegleDiplome(bool voulu) {
  TypeRessourceXi r{};
  if (TRessource::Lire(diplome_numero_, r) && r.genre == G::Classe && (r.groupe.liensSelonEleves != 0) != voulu) {
    if (ModifierLiensSelonElevesClasse(diplome_numero_, voulu)) SignalerModificationBase();
    // The list display behind the dialog is refreshed while the dialog stays open, provided there
    // is a current one.
    if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(false);
  }
  CocherOptions();
}

// Works as the diploma's rule does, but on the configuration shared by the whole base. Without a
// configuration nothing is written and the buttons return to their former state.
void TFicheParamLiens::ChoisirRegleBase(bool voulu) {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  if (c && c->LienSelonAutresClasses() != voulu) {
    if (ChangerLiensSelonAutresClasses(voulu)) SignalerModificationBase();
    if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(false);
  }
  CocherOptions();
}

// Registers how to build the screen under its name; no widget exists until the registered function
// is called, and the parent it receives then owns the widget.
void InstallerAffichageLiens() {
  EnregistrerCadre("TFicheAffichageLiens",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageLiens(parent); });
}

}  // namespace vt
