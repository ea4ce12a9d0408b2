/*
 * Lets a user change the rooms of one room group and then spread the group's courses over them.
 * The working state is the shared object returned by GestionGroupeDeSalles(): OuvrirGeneration
 * prepares it, ActualiserListesDisponibles has it sort the candidate rooms into two vectors, and
 * the three lists read rooms back by row through SalleDeLigne when they paint. Buttons, double
 * clicks and drops all end in AjouterSalleAuGroupe or RetirerSalleDuGroupe, which change that
 * object, refresh the lists and then save through AppliquerGroupeDeSalles. Most operations return
 * at once while the object is not open, so it has to be prepared first and ended before another
 * group is loaded.
 */
#include "screens/resources/sheets/FicheGeneration.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/TexteOccupationSalle.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/DimensionsFiche.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

inline const TChaineRessource Generation_Nom{"SupConstNom", "Nom"};

// Number of title rows above the data in each list. A list row becomes a data row by "- Fixes + 1"
// and goes back by "+ Fixes - 1": with one title row, list row 1 is data row 1, and the title row
// 0 gives data row 0, for which SalleDeLigne answers no room.
constexpr int32_t Fixes = 1;

// The ghost of a dragged room: its caption centred on one line over a panel
// rounded at its four corners, in the colour of its palette's window.
class TFantomeSalleArrondi : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::Window));
    // The half-pixel inset keeps the antialiased outline within the widget's rectangle. The
    // corners outside the rounding are left unpainted.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
  }
};

QPixmap Image(const char* nom) { return QPixmap::fromImage(ChargerImageRessource(TClasseImage::Png, nom)->Image()); }

TInfoColonneCallbacks* Colonne(const char* id, int32_t largeur, const QString& titre) {
  TypeChaineCourte30 identifiant{};
  identifiant.Definir(id);
  auto* c = new TInfoColonneCallbacks(identifiant, largeur, 0, titre);
  // The title is captured by value because the list calls this long after Colonne has returned.
  // Row 0 is the title row, and the painter is saved and restored so that the bold font does not
  // leak into later cells.
  c->SurDessinerTitre = [titre](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    if (!p || aRow != 0) return;
    QFont gras = p->font();
    gras.setBold(true);
    p->save();
    p->setFont(gras);
    p->drawText(rect, Qt::AlignCenter, titre);
    p->restore();
  };
  return c;
}

// A room's text in the user's list format; its name when the format gives none.
std::string LibelleSalle(uint32_t salle) {
  std::string texte = LibelleSalleSelonAffichage(salle, GA_Liste);
  TypeRessourceXi r{};
  if (texte.empty() && TRessource::Lire(salle, r)) texte = r.nom.Texte();
  return texte;
}

// The room's text, followed by its room group's in brackets.
QString TexteSalle(uint32_t salle) {
  std::string texte = LibelleSalle(salle);
  // A group number of 0 means the room belongs to no group, and then no brackets are added.
  if (const uint32_t g = TSalle::GroupeDeLaSalle(salle)) texte += " (" + LibelleSalle(g) + ")";
  return Q(texte);
}

// The owner's user name of the current resource.
std::string Proprietaire(uint32_t salle) {
  TPositionXi position(XiRessource);
  return XiLire(XiRessource, salle) ? NomProprietaireRessourceCourante() : std::string{};
}

}  // namespace

TFicheGeneration::TFicheGeneration(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheGeneration"));
  pointRouge_ = Image("PointRougeEnRelief");
  pointVert_ = Image("PointVertEnRelief");
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelNomGroupe"));
  titre_->setFixedHeight(22);
  protection_ = new QLabel(titre_);
  protection_->setObjectName(QStringLiteral("PanelProtection"));
  imageProtection_ = new QLabel(titre_);
  imageProtection_->setObjectName(QStringLiteral("ImageProtection"));
  imageProtection_->setPixmap(pointRouge_);
  imageProtection_->hide();
  message_ = NouveauMessageAucuneSelection(this, Q(EcrGenerSelectionnezUnGroupeDeSalles.Texte()));
  panneau_ = new QWidget(this);
  panneau_->setObjectName(QStringLiteral("PanelGenererSalle"));
  const auto libelle = [this](const char* nom, const std::string& texte) {
    auto* l = new QLabel(Q(texte), panneau_);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
  };
  titreGroupe_ = libelle("PanelTitreListeSallesDuGroupe", " " + EcrGenerAffecteesAuGroupe.Texte());
  titreDispo_ = libelle("PanelTitreDispo", " " + Generation_Disponibles.Texte());
  libreTotal_ = libelle("LabelLibreTotal", EcrGenerSallesCouvrantTotalement.Texte());
  librePartiel_ = libelle("LabelLibrePartiel", EcrGenerSallesCouvrantPartiellement.Texte());
  extraites_ = new QCheckBox(Q(EcrGenerSallesExtraites.Texte()), panneau_);
  extraites_->setObjectName(QStringLiteral("CheckBoxSallesExtraites"));
  // Room 0 means that no row has to be selected afterwards, so the second argument has no effect
  // here.
  connect(extraites_, &QCheckBox::toggled, this, [this] { ActualiserListesDisponibles(0, true); });

  const auto bouton = [this](const char* nom, const std::string& texte) {
    auto* b = new TQLbsSkinButton(panneau_);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(Q(texte));
    return b;
  };
  generer_ = bouton("BtnGenerer", SupConstRépartir_les_cours4.Texte());
  generer_->setFixedSize(140, 25);
  ajouterTotale_ = bouton("BtnAjouterSalleTotale", "<<");
  supprimer_ = bouton("BtnSupprimerSalleTotale", ">>");
  ajouterPartielle_ = bouton("BtnAjouterSallePartielle", "<<");
  for (TQLbsSkinButton* b : {ajouterTotale_, supprimer_, ajouterPartielle_}) b->setFixedSize(28, 25);
  connect(generer_, &QAbstractButton::clicked, this, [this] { Repartir(); });
  // The list is looked up through the member at the time of the click: totales_ is still null when
  // this connection is made, since the lists are created at the end of the constructor.
  connect(ajouterTotale_, &QAbstractButton::clicked, this, [this] { AjouterSalleAuGroupe(totales_); });
  connect(ajouterPartielle_, &QAbstractButton::clicked, this, [this] { AjouterSalleAuGroupe(partielles_); });
  connect(supprimer_, &QAbstractButton::clicked, this, [this] { RetirerSalleDuGroupe(); });

  // The ghost that follows a dragged room.
  fantome_ = new TFantomeSalleArrondi(panneau_);
  fantome_->setObjectName(QStringLiteral("Fantome"));
  fantome_->setFixedSize(80, 20);
  fantome_->setAlignment(Qt::AlignCenter);
  QFont police(QStringLiteral("Arial"), 8);
  police.setBold(true);
  fantome_->setFont(police);
  // The ghost lies next to the pointer, over the lists. Letting mouse events through keeps it from
  // intercepting those meant for them.
  fantome_->setAttribute(Qt::WA_TransparentForMouseEvents);
  fantome_->hide();
  // Between the lists (the panel, its titles, labels, box and buttons, which
  // take no drop of their own) the ghost goes on following the pointer in
  // navy, where no drop is taken.
  panneau_->setAcceptDrops(true);
  // Drag events over the gaps are delivered to the panel, not to this sheet, so eventFilter is
  // needed to see them.
  panneau_->installEventFilter(this);

  // Builds one of the three lists with its handlers. duGroupe is passed in because groupe_ is not
  // yet assigned while its own list is being built; the handlers compare with groupe_ later, when
  // events arrive.
  const auto liste = [this](const char* nom, bool duGroupe) {
    auto* l = new TQLSkinListe(panneau_);
    l->setObjectName(QString::fromLatin1(nom));
    l->Liste()->SetFixedRows(Fixes);
    l->Liste()->SetDefaultRowHeight(19);
    l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
    l->ShowHint = true;
    DeclarerColonnes(l, duGroupe);
    // In the group's list a row without a room is still reachable as long as it is one of the
    // group's slots. In the two other lists a row must hold a room.
    l->SurAccederAuPremier = [this, l](TQLSkinListe*, TListCoord c) { return SalleDeLigne(l, c.Y - Fixes + 1) != 0 || (l == groupe_ && c.Y - Fixes + 1 <= int32_t(GestionGroupeDeSalles().NombreLignes())); };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSelection = [this, l](TQLSkinListe*) { Selectionner(l); };
    // Notes a press that could become a drag. Presses in the title row, on a closed group or while
    // gardeGlisser_ is raised are ignored, so OnMouseMove finds no source and starts nothing.
    l->OnMouseDown = [this, l](TQLSkinListe*, QMouseEvent* e) {
      if (e->button() != Qt::LeftButton || gardeGlisser_ || GroupeFerme()) return;
      if (e->position().y() <= l->Liste()->DefaultRowHeight()) return;
      debutGlisser_ = e->globalPosition().toPoint();
      sourceGlisser_ = l;
    };
    l->OnMouseMove = [this, l](TQLSkinListe*, QMouseEvent* e) {
      if (sourceGlisser_ != l || !(e->buttons() & Qt::LeftButton) || gardeGlisser_) return;
      // Small movements during a click must not start a drag, so the distance from the press has
      // to reach the platform's threshold.
      if ((e->globalPosition().toPoint() - debutGlisser_).manhattanLength() < QApplication::startDragDistance()) return;
      // Cleared before the drag begins, so that one press cannot start a second drag.
      sourceGlisser_ = nullptr;
      if (l->NombreSelections() > 0) l->GlisserLignes(Qt::MoveAction);
      fantome_->hide();
    };
    l->OnDragOver = [this](TQLSkinListe* cible, TQLSkinListe* source, QPoint point) {
      // The guard is used up by refusing one drag-over; the following ones are judged normally.
      if (gardeGlisser_) {
        gardeGlisser_ = false;
        return false;
      }
      if (GroupeFerme() || !source) return false;
      // A drop is valid only when it crosses between the group and the available rooms. From the
      // totally free to the partly free list both flags are false: the ghost turns navy and the
      // drop is refused.
      const bool versGroupe = cible == groupe_ && source != groupe_;
      const bool versDispo = source == groupe_ && cible != groupe_;
      MontrerFantome(cible->Liste()->mapTo(panneau_, point), versGroupe || versDispo);
      return versGroupe || versDispo;
    };
    // Checks the group again, then takes the same path as the buttons. When a room leaves the
    // group, it does not matter which of the two available lists it is dropped on: the new
    // classification decides where it appears.
    l->OnDragDrop = [this](TQLSkinListe* cible, TQLSkinListe* source, QPoint) {
      fantome_->hide();
      if (GroupeFerme() || !source) return;
      if (cible == groupe_ && source != groupe_) AjouterSalleAuGroupe(source);
      else if (source == groupe_ && cible != groupe_) RetirerSalleDuGroupe();
    };
    // Also hides the ghost when a drag ends without a drop on a list.
    l->OnEndDrag = [this](TQLSkinListe*, TQLSkinListe*, bool) { fantome_->hide(); };
    l->SurAfficherInfos = [this](TQLSkinListe*) { AfficherCompteurs(); };
    return l;
  };
  groupe_ = liste("ListeSallesDuGroupe", true);
  totales_ = liste("ListeSallesTotales", false);
  partielles_ = liste("ListeSallesPartielles", false);
  ActualiserBoutons();
}

TFicheGeneration::~TFicheGeneration() {
  // The group's state lives outside the sheet and would otherwise stay open after it is destroyed.
  if (GestionGroupeDeSalles().Ouvert()) GestionGroupeDeSalles().Terminer();
}

void TFicheGeneration::DeclarerColonnes(TQLSkinListe* liste, bool duGroupe) {
  liste->SupprimerColonnes();
  // Rows are turned into rooms at paint time, so after the vectors or the group change a repaint
  // is enough to show the new rooms.
  const auto salleDe = [this, liste](int32_t aRow) { return SalleDeLigne(liste, aRow - Fixes + 1); };
  const auto dessin = [this, salleDe, duGroupe](int colonne) {
    return [this, salleDe, duGroupe, colonne](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect,
                                               TListKvdDrawState) {
      QPainter* p = l->Canvas();
      if (!p) return;
      const uint32_t salle = salleDe(aRow);
      p->save();
      // No room at this row. In the group's list it is a slot still to be filled, announced in red
      // italics in the first column; the other columns stay blank.
      if (salle == 0) {
        if (duGroupe && colonne == 1) {
          QFont f = p->font();
          f.setItalic(true);
          p->setFont(f);
          p->setPen(QColor(255, 0, 0));
          p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(EcrGenerSalleNecessaire.Texte()));
        }
        p->restore();
        return;
      }
      // A room closed to the user is written in silver grey.
      if (RessourceProtegee(salle)) p->setPen(QColor(192, 192, 192));
      const QRect texte = rect.adjusted(3, 0, -3, 0);
      switch (colonne) {
        case 1: p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, TexteSalle(salle)); break;
        case 2: {
          const uint32_t capacite = EffectifRessource(salle);
          // A capacity of 0 is shown as a dash instead of a number.
          p->drawText(rect, Qt::AlignCenter, capacite ? QString::number(capacite) : QStringLiteral(" - "));
          break;
        }
        case 3: p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, Q(TexteOccupationSalle(salle))); break;
        // The coloured point is drawn only for a room whose protection is 1: red if it is closed
        // to this user, green otherwise. The owner's name shifts to make way for it: with a cell
        // starting at 100 and a point 10 pixels wide, the text starts at 113 instead of 102.
        case 4: {
          int32_t x = rect.left() + 2;
          TypeRessourceXi r{};
          if (TRessource::Lire(salle, r) && r.salle.protection == 1) {
            const QPixmap& point = RessourceProtegee(salle) ? pointRouge_ : pointVert_;
            p->drawPixmap(rect.left(), rect.top() + (rect.height() - point.height()) / 2, point);
            x = rect.left() + pointVert_.width() + 3;
          }
          QFont f = p->font();
          f.setPointSize(8);
          // Italics mark a room that already belongs to a room group.
          f.setItalic(TSalle::GroupeDeLaSalle(salle) != 0);
          p->setFont(f);
          p->drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                      Q(Proprietaire(salle)));
          break;
        }
        default: break;
      }
      p->restore();
    };
  };
  // A double click moves the row's room to the other side.
  const auto modifier = [this, liste](TKvdCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation&, bool& continuer) {
    // Cleared before the checks, so it is false on a closed group too.
    continuer = false;
    if (GroupeFerme()) return;
    if (liste == groupe_) RetirerSalleDuGroupe();
    else AjouterSalleAuGroupe(liste);
    // Raised after the move, because Selectionner lowers this flag and a selection made during the
    // move could undo it. While it is raised, a press or movement left over from the double click
    // starts no drag.
    gardeGlisser_ = true;
  };
  struct D {
    const char* id;
    int32_t largeur;
    QString titre;
  };
  // Starting widths; AjusterColonnes replaces them with shares of the list's real width at each
  // layout.
  std::vector<D> colonnes{{"1", duGroupe ? 217 : 162, Q(Generation_Nom.Texte())},
                          {"2", 30, Q(Generation_Cap.Texte())},
                          {"3", duGroupe ? 56 : 40, Q(Generation_Occ.Texte())}};
  if (!duGroupe) colonnes.push_back({"4", 52, Q(Generation_Acces.Texte())});
  int n = 0;
  for (const D& d : colonnes) {
    auto* c = Colonne(d.id, d.largeur, d.titre);
    // The number passed to the painter starts at 1 and follows the order of the vector, so the
    // order here must match the cases of the switch above.
    c->SurDessinerCellule = dessin(++n);
    c->SurModifier = modifier;
    liste->AjouterInfoColonne(c);
  }
  // The hint is chosen by the identifier of the displayed column, not by its position. Column "3"
  // gives the room's full occupation text, which may not fit in the narrow cell; the others give
  // an empty hint.
  liste->SurAccederHint = [this, liste](TQLSkinListe*, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = liste->IdentifiantColonneAffichee(int32_t(colonne));
    const uint32_t salle = SalleDeLigne(liste, int32_t(ligne) - Fixes + 1);
    return nomCol == "3" && salle ? Q(TexteOccupationSalle(salle)) : QString();
  };
}

// Rows count from 1, and 0 is returned for a row out of range as well as for an empty slot of the
// group. With sallesTotales_ holding {12, 7}, row 2 gives 7 and row 3 gives 0. A list that is
// neither the group's nor the totally free one is read as the partly free one.
uint32_t TFicheGeneration::SalleDeLigne(const TQLSkinListe* liste, int32_t ligne) const {
  if (ligne < 1) return 0;
  if (liste == groupe_) return ligne <= int32_t(GestionGroupeDeSalles().NombreLignes()) ? GestionGroupeDeSalles().Salle(ligne) : 0;
  const std::vector<uint32_t>& salles = liste == totales_ ? sallesTotales_ : sallesPartielles_;
  return size_t(ligne) <= salles.size() ? salles[size_t(ligne - 1)] : 0;
}

// Looks at the first selected row only. The result is 0 for a null list, for no selection and for
// an empty slot, so callers need a single test.
uint32_t TFicheGeneration::SalleSelectionnee(const TQLSkinListe* liste) const {
  return liste && liste->NombreSelections() > 0 ? SalleDeLigne(liste, int32_t(liste->LigneSelectionnee(1)) - Fixes + 1)
                                                : 0;
}

void TFicheGeneration::MontrerFantome(QPoint point, bool vert) {
  QPalette p = fantome_->palette();
  p.setColor(QPalette::Window, vert ? QColor(0, 128, 0) : QColor(0, 0, 128));
  p.setColor(QPalette::WindowText, Qt::white);
  fantome_->setPalette(p);
  fantome_->move(point + QPoint(2, 2));
  // The lists are created after the ghost in the same panel and are therefore stacked above it;
  // without this it would slide underneath them.
  fantome_->raise();
  fantome_->show();
  fantome_->update();
}

bool TFicheGeneration::eventFilter(QObject* objet, QEvent* e) {
  const QEvent::Type type = e->type();
  // Everything but the three drag events of the panel goes to the default handling.
  if (objet != panneau_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
    return QWidget::eventFilter(objet, e);
  auto* d = static_cast<QDropEvent*>(e);
  // A drag that does not carry list rows is left to the panel itself.
  if (!d->mimeData() || !d->mimeData()->hasFormat(TQLSkinListe::TypeMimeLignes)) return false;
  // Released between the lists: the drop is refused and consumed, and no room moves.
  if (type == QEvent::Drop) {
    fantome_->hide();
    d->ignore();
    return true;
  }
  MontrerFantome(d->position().toPoint(), false);
  // The enter is taken so that the moves come; each move refuses the drop.
  if (type == QEvent::DragEnter)
    d->acceptProposedAction();
  else
    d->ignore();
  return true;
}

// Also true when no group is loaded, so the gestures that test it are refused in that case as
// well.
bool TFicheGeneration::GroupeFerme() const {
  const uint32_t g = GestionGroupeDeSalles().Groupe();
  return !g || RessourceProtegee(g);
}

QSize TFicheGeneration::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 400, 540, 700);
}

void TFicheGeneration::Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) {
  // Has to come first: the positions below are computed from the sheet's own width and height.
  setGeometry(zone);
  bool sans = false;
  const int32_t s = std::min(CalculerDimensions(taille, disponible, sans).width(), zone.width());
  // Two equal columns separated by a 76-pixel strip for the arrow buttons. With s at 700, c is
  // 312, the right column starts at 388 and ends at 700. In the strip the two 28-pixel buttons run
  // from c + 12 to c + 74. A narrow sheet still gets columns of 60.
  const int32_t c = std::max(60, (s - 76) / 2);
  const int32_t hTitre = titre_->height();
  titre_->setGeometry(0, 0, width(), hTitre);
  protection_->setGeometry(width() - 150, 0, 146, hTitre);
  protection_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  imageProtection_->setGeometry(width() - 150 - pointRouge_.width() - 2, (hTitre - pointRouge_.height()) / 2,
                                pointRouge_.width(), pointRouge_.height());
  panneau_->setGeometry(0, hTitre + 6, width(), std::max(0, height() - hTitre - 6));
  message_->setGeometry(0, (height() - hTitre + 6) / 2 - 20, width(), 40);
  const int32_t a = panneau_->height() - generer_->height() - 6;
  const int32_t hDispo = 20;
  // Height of one available block, its 16-pixel label and gap included. If a is 500, b is 234: the
  // first list starts at 54, is 212 high and ends at 266, and the second runs from 294 to 506. The
  // group's list, from 30 with a height of 476, ends at the same 506.
  const int32_t b = std::max(40, (a - 12 - hDispo) / 2);
  titreGroupe_->setGeometry(0, 6, c, 18);
  groupe_->setGeometry(0, 30, c, std::max(40, a - 24));
  titreDispo_->setGeometry(c + 76, 6, c, hDispo);
  extraites_->setGeometry(c + 76 + c / 2, 6, c / 2, hDispo);
  libreTotal_->setGeometry(c + 76, 12 + hDispo, c, 16);
  totales_->setGeometry(c + 76, 12 + hDispo + 22, c, b - 22);
  const int32_t hautPartielles = 12 + hDispo + b + 6;
  librePartiel_->setGeometry(c + 76, hautPartielles, c, 16);
  partielles_->setGeometry(c + 76, hautPartielles + 22, c, b - 22);
  // Lines the button up with the right edge of the right column: with c at 312 it starts at 700 -
  // 140 = 560.
  generer_->move(std::max(0, 2 * c + 76 - generer_->width()), hautPartielles + b + 4);
  supprimer_->move(c + 12, hautPartielles);
  ajouterTotale_->move(c + 12 + supprimer_->width() + 6, 12 + hDispo + b - ajouterTotale_->height());
  ajouterPartielle_->move(ajouterTotale_->x(), 12 + hDispo + b + hDispo + 12);
  // Runs last because it reads the list widths set above.
  AjusterColonnes();
}

void TFicheGeneration::AjusterColonnes() {
  // Shares out the width left beside the scroll bar. With 280 usable pixels, the parts 16, 3, 4
  // and 5 out of 28 give 160, 30, 40 and 50. Each total must stay the sum of its parts; the
  // division rounds down, so the columns do not exceed the available width.
  const auto ajuster = [](TQLSkinListe* l, const std::vector<int32_t>& parts, int32_t total) {
    const int32_t w = std::max(0, l->width() - TQLSkinListe::LargeurAscenseur - 4);
    for (int32_t i = 0; i < int32_t(parts.size()) && i < l->NombreColonnes(); ++i)
      l->SetLargeurColonne(i + 1, w * parts[size_t(i)] / total);
  };
  ajuster(totales_, {16, 3, 4, 5}, 28);
  ajuster(partielles_, {16, 3, 4, 5}, 28);
  ajuster(groupe_, {21, 3, 6}, 30);
}

void TFicheGeneration::Afficher() { OuvrirGeneration(); }

void TFicheGeneration::Masquer() { FermerGeneration(); }

void TFicheGeneration::Actualiser(int32_t) {
  PatienterMethode(Generation_Traitement.Texte(), [this] { ActualiserGeneration(); });
}

void TFicheGeneration::ActualiserGeneration() {
  const TInfosListe& infos = InfosListe(GenreListeSalles);
  const uint32_t courant = infos.ElementCourant;
  // Selections are row numbers, and after a change of resource the same rows would designate other
  // rooms.
  if (courant != ressourceAffichee_) {
    for (TQLSkinListe* l : {groupe_, totales_, partielles_}) l->ViderSelection();
    ressourceAffichee_ = courant;
  }
  // The sheet needs exactly one selected resource that has more than one room. OuvrirGeneration
  // applies the same condition, and the two must stay in step; otherwise the panel could show with
  // no group prepared.
  const bool groupe = infos.Selection.size() == 1 && courant && TSalle::NombreSalles(courant) > 1;
  message_->setVisible(!groupe);
  panneau_->setVisible(groupe);
  titre_->setVisible(groupe);
  if (groupe) {
    // Ending before reopening rebuilds the working state from the current resource instead of
    // keeping the previous one.
    FermerGeneration();
    OuvrirGeneration();
  }
  if (courant) {
    titre_->SetCaption(Q(LibelleSalle(courant) + " - " + EcrGenerTitreGestionGroupeSalle.Texte()));
    protection_->setText(Q(Proprietaire(courant) + " "));
  }
  imageProtection_->setVisible(courant && RessourceProtegee(courant));
}

void TFicheGeneration::OuvrirGeneration() {
  // Emptied before the test, so that an early return does not leave the previous group's
  // candidates behind.
  sallesTotales_.clear();
  sallesPartielles_.clear();
  const TInfosListe& infos = InfosListe(GenreListeSalles);
  const uint32_t courant = infos.ElementCourant;
  if (infos.Selection.size() != 1 || !courant || TSalle::NombreSalles(courant) < 2) {
    ActualiserBoutons();
    return;
  }
  // The extraction of the group's courses leaves an unmodified base unmodified.
  SansModifierLaBase([&] {
    // Must precede the refresh, which does nothing while the group is not open.
    GestionGroupeDeSalles().Preparer(courant);
    ActualiserListesDisponibles(0, true);
  });
  ActualiserBoutons();
}

void TFicheGeneration::FermerGeneration() {
  SansModifierLaBase([] {
    if (!GestionGroupeDeSalles().Ouvert()) return;
    TPositionXi position(XiRessource);
    GestionGroupeDeSalles().Terminer();
  });
  // The lists keep their row counts here, but SalleDeLigne now answers 0 for the available rows,
  // so they would paint blank.
  sallesTotales_.clear();
  sallesPartielles_.clear();
}

// Reclassifies the available rooms and resizes the three lists. A non-zero salle is then selected
// where it now stands: in the group if dansGroupe is true, otherwise in whichever available list
// contains it. With 0 the current selections are kept where they still designate a room.
void TFicheGeneration::ActualiserListesDisponibles(uint32_t salle, bool dansGroupe) {
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  if (!g.Ouvert()) return;
  // The vectors are filled before the row counts are set from their sizes.
  g.Classer(extraites_->isChecked(), sallesTotales_, sallesPartielles_);
  totales_->InitialiserNombreLignes(int32_t(sallesTotales_.size()), 2, 0);
  partielles_->InitialiserNombreLignes(int32_t(sallesPartielles_.size()), 2, 0);
  groupe_->InitialiserNombreLignes(int32_t(g.NombreLignes()), 2, 0);
  if (salle) {
    // Selects a single data row, counted from 1; a position of 0 merely clears the list. A room at
    // index 2 of a vector is passed as 3.
    const auto choisir = [](TQLSkinListe* l, int64_t ligne) {
      l->ViderSelection();
      if (ligne > 0) l->AjouterSelection(uint32_t(ligne) + Fixes - 1);
    };
    if (dansGroupe) {
      choisir(groupe_, g.EmplacementDe(salle));
    } else if (auto t = std::find(sallesTotales_.begin(), sallesTotales_.end(), salle); t != sallesTotales_.end()) {
      choisir(totales_, t - sallesTotales_.begin() + 1);
    } else if (auto p = std::find(sallesPartielles_.begin(), sallesPartielles_.end(), salle);
               p != sallesPartielles_.end()) {
      choisir(partielles_, p - sallesPartielles_.begin() + 1);
    }
  }
  for (TQLSkinListe* l : {groupe_, totales_, partielles_}) {
    // After the reclassification a selected row may lie beyond the end of its vector. The group's
    // list is exempt, as its rows may be empty slots.
    if (l != groupe_ && SalleSelectionnee(l) == 0) l->ViderSelection();
    l->Liste()->viewport()->update();
  }
  AjusterColonnes();
  AfficherCompteurs();
}

void TFicheGeneration::AfficherCompteurs() {
  const TGroupeDeSalles& g = GestionGroupeDeSalles();
  if (!g.Ouvert()) return;
  const uint32_t c = NombreRessourcesDuGenre(TypeGenreRessource::Salle, extraites_->isChecked() ? 2 : 1);
  // Filled slots over the rooms the group calls for: 2 present and 1 added out of 4 reads "3 / 4".
  groupe_->LibelleExtraction().SetCaption(QString("%1 / %2").arg(g.Presentes() + g.Ajoutees()).arg(g.NombreSalles()));
  totales_->LibelleExtraction().SetCaption(QString("%1 / %2").arg(sallesTotales_.size()).arg(c));
  partielles_->LibelleExtraction().SetCaption(QString("%1 / %2").arg(sallesPartielles_.size()).arg(c));
}

void TFicheGeneration::ActualiserBoutons() {
  const TGroupeDeSalles& g = GestionGroupeDeSalles();
  const bool modifier = DroitModifierSalles() && g.Ouvert() && !GroupeFerme();
  // Distributing has its own right, separate from that of changing rooms. It also requires courses
  // to distribute and no slot left empty.
  generer_->setEnabled(g.Ouvert() && (UtilisateurCourantEstAdministrateur() || DroitRepartirSalles()) &&
                       !g.SansCoursARepartir() && g.Manquantes() == 0);
  supprimer_->setEnabled(modifier && SalleSelectionnee(groupe_) != 0);
  ajouterTotale_->setEnabled(modifier && SalleSelectionnee(totales_) != 0);
  ajouterPartielle_->setEnabled(modifier && SalleSelectionnee(partielles_) != 0);
}

// Keeps one selection across the three lists by clearing the other two, so that it is clear which
// room a button or a drag concerns.
void TFicheGeneration::Selectionner(TQLSkinListe* liste) {
  uint32_t salle = 0;
  if (liste == groupe_) {
    salle = SalleSelectionnee(groupe_);
    if (salle == 0) {
      // An empty slot: nothing to take, and no drag from it.
      groupe_->ViderSelection();
      gardeGlisser_ = true;
      ActualiserBoutons();
      return;
    }
    totales_->ViderSelection();
    partielles_->ViderSelection();
  } else {
    salle = SalleSelectionnee(liste);
    (liste == totales_ ? partielles_ : totales_)->ViderSelection();
    groupe_->ViderSelection();
  }
  for (TQLSkinListe* l : {groupe_, totales_, partielles_}) l->Liste()->viewport()->update();
  // The caption is prepared on selection, so it is ready when a drag begins.
  fantome_->setText(salle ? TexteSalle(salle) : QString());
  // A real selection lifts the guard left by a double click or an empty slot.
  gardeGlisser_ = false;
  ActualiserBoutons();
}

// The buttons are greyed without the right; a drop or a double action on a
// row still reaches here, and is told why nothing moves.
bool TFicheGeneration::RefuserSansDroit() {
  if (DroitModifierSalles()) return false;
  AfficherInformation(EcrGenerSansDroitModifierSalles.Texte());
  return true;
}

void TFicheGeneration::AjouterSalleAuGroupe(TQLSkinListe* liste) {
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  // The right is tested last, so its message appears only when there is an open group to change.
  if (!g.Ouvert() || RefuserSansDroit()) return;
  if (g.Complet()) {
    AfficherInformation(EcrGenerDepassementNBSalles.Texte() + "\r\n" + EcrGenerInserablesDansGroupe.Texte());
    // Nothing was added, yet the group is still saved and the displays refreshed.
    AppliquerGroupeDeSalles();
    return;
  }
  const uint32_t salle = SalleSelectionnee(liste);
  // If the group refuses the room, the lists and the saved data stay as they were.
  if (salle == 0 || !g.Ajouter(salle)) return;
  liste->ViderSelection();
  // Selects the room in the group's list before saving; AppliquerGroupeDeSalles reads that
  // selection and puts it back after its refresh.
  ActualiserListesDisponibles(salle, true);
  ActualiserBoutons();
  AppliquerGroupeDeSalles();
}

void TFicheGeneration::RetirerSalleDuGroupe() {
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  // With no row selected the method returns before the right is checked, so no message appears for
  // a gesture that had nothing to remove.
  if (!g.Ouvert() || groupe_->NombreSelections() == 0 || RefuserSansDroit()) return;
  // The group removes by slot, not by room, so the selected list row is first converted to its
  // slot number.
  const int64_t emplacement = int64_t(groupe_->LigneSelectionnee(1)) - Fixes + 1;
  const uint32_t salle = g.Salle(emplacement);
  if (salle && g.Retirer(emplacement)) {
    groupe_->ViderSelection();
    // The room is now looked for among the available lists. If it is in neither of them, nothing
    // gets selected.
    ActualiserListesDisponibles(salle, false);
    ActualiserBoutons();
  }
  // Also reached when the slot was empty or the removal was refused.
  AppliquerGroupeDeSalles();
}

void TFicheGeneration::AppliquerGroupeDeSalles() {
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  if (!g.Ouvert()) return;
  // Refusals of the service are not reported: the sheet goes on.
  g.Enregistrer();
  SignalerModificationBase();
  TrierListeSalles(0, true, false);
  // Rooms are remembered rather than rows, because a room may stand at another row after the
  // refresh below. A room no longer in the group is simply not selected again.
  std::vector<uint32_t> choisies;
  // The selection's rows are counted from 1.
  for (int32_t i = 1; i <= groupe_->NombreSelections(); ++i)
    if (const uint32_t s = g.Salle(int64_t(groupe_->LigneSelectionnee(i)) - Fixes + 1)) choisies.push_back(s);
  if (IAffichageListe* liste = AffichageListeCourant()) liste->Actualiser(true);
  groupe_->InitialiserNombreLignes(int32_t(g.NombreLignes()), 2, 0);
  for (uint32_t s : choisies)
    if (const int64_t e = g.EmplacementDe(s)) groupe_->AjouterSelection(uint32_t(e) + Fixes - 1);
  groupe_->Liste()->viewport()->update();
  ActualiserBoutons();
}

void TFicheGeneration::Repartir() {
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  // The rights are tested again because this public method can be called without going through the
  // greyed button.
  if (!g.Ouvert() || !(UtilisateurCourantEstAdministrateur() || DroitRepartirSalles())) return;
  // The same set of weeks serves for the dates in the question and for the distribution, so the
  // user confirms exactly what will be processed.
  const TypeDomaineHebdomadaire semaines = ParametresTraitement().DomaineTraitement(true);
  std::string dates;
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  TMethodesDomaineVT::LibelleDomaineDates(semaines, jours.JourDIndice(1), dates, "duau dd mmmm yyyy",
                                          jours.DernierJour(), TTempsVT::PremiereDate());
  const std::string question = EcrGenerVoulezVousRepartirCours.Texte() + " " + dates + " ?";
  // The program's box answers Yes itself to a user who turned confirmations
  // off. Nothing undoes the distribution (the group leaves its courses for
  // its rooms): Enter takes No.
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  // Nothing is written before the user has answered Yes. The group's rooms are saved before its
  // courses are spread over them.
  g.Enregistrer();
  SignalerModificationBase();
  const std::vector<uint32_t> salles = g.SallesDesEmplacements();
  GenererSallesDuGroupe(g.Groupe(), TCardinalDynArray(salles.begin(), salles.end()), semaines);
  TrierListeSalles(0, true, false);
  if (IAffichageListe* liste = AffichageListeCourant()) liste->Actualiser(true);
  ActualiserFicheCours();
  // The courses changed rooms: the list and the displays beside it show them.
  ActualiserAffichageCourant(true, true, false, 0);
}

}  // namespace vt
