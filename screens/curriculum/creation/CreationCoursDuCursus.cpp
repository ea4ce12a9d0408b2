/*
 * Lists the courses to create for one resource from its curriculum, as subject lines and period
 * lines, lets the user adjust them and then creates them. AfficherCreationCoursDuCursus builds the
 * lines and opens the dialog, which owns them in lignes_. Cells, pencils, the context menu and the
 * week editor below the list work on that one object, mostly through the selected line indices,
 * and MettreAJourEditeur refills the week editor and enables the pencils from it. Valider checks
 * the lines, hands them to CreerCoursDesLignes with functions that write the courses, and keeps
 * the created ones in crees_.
 */
#include "screens/curriculum/creation/CreationCoursDuCursus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/ParametresTemps.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/values/Association.h"
#include "screens/courses/actions/PlacementCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/DessinTypologie.h"
#include "screens/curriculum/creation/TitresColonnes.h"
#include "screens/curriculum/rules/ContenuModules.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/Selecteurs.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/CrayonListe.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

// Completed with the number of refusals when Valider reports them.
VT_TEXTE(EcrLstCreationCoursDuCursusCoursRefuses, "Des cours n'ont pas pu être créés :")

namespace {

// The bubble of a column's cells, empty for the columns without one.
QString BulleColonneCreation(const QString& colonne) {
  if (colonne == "1") return Q(EcrLstCreationCoursDuCursusCocheHint);
  if (colonne == "5") return Q(EcrLstCreationCoursDuCursusHintNbSeance);
  if (colonne == "6") return Q(EcrLstCreationCoursDuCursusHintDureeSeance);
  if (colonne == "7") return Q(TraduireCle("EcrCoursHintFractionnement"));
  if (colonne == "8") return Q(TraduireCle("EcrCoursHintMobilite"));
  if (colonne == "9") return Q(EcrLstCreationCoursDuCursusHintExCours);
  return {};
}

// A key the language module may lack: its French text stands here.
const TChaineRessource CoursDuCursus_PeriodeCours{"SupConstPeriodeCours", "Période des cours"};

// Grid rows 0 to 2 are titles: the tick picture is drawn in row 1, the pencils stand in row 2, and
// line n of lignes_ is at grid row n + 3.
constexpr int32_t LignesTitre = 3;

QString Duree(int32_t centiemes) { return Q(TCustomTime::FormaterDuree(centiemes)); }

// Paints the cell white first, so this column shows neither the tint of subject lines nor a
// selection colour. A partial tick wins over a full one, and a drawn check mark replaces the
// picture when it cannot be loaded.
void DessinerCoche(QPainter& p, const QRect& rect, bool coche, bool partielle) {
  p.fillRect(rect, Qt::white);
  if (!coche && !partielle) return;
  const QImage image = ImageColonne(partielle ? "CocheGrise" : "CocheVerte");
  if (image.isNull()) {
    p.setPen(partielle ? Qt::gray : Qt::darkGreen);
    p.drawText(rect, Qt::AlignCenter, QStringLiteral("✓"));
    return;
  }
  p.drawImage(rect.center() - QPoint(image.width() / 2, image.height() / 2), image);
}

// At least 1, so that the code receiving it never gets zero places to the hour.
int32_t PlacesHeure() { return int32_t(std::max<uint32_t>(PlacesParHeure(), 1)); }

// The whole number given to the selected lines (their sessions or their
// copies), under the one question both ask; false when the entry is cancelled.
bool SaisirNombreDeLaSelection(int32_t parametre, int32_t& valeur) {
  // Only an answer of 1 counts as accepted; the callers then leave the lines untouched for
  // anything else.
  return SaisirValeurNumerique(SupConstAffecter.Texte(), EcrLstCreationCoursDuCursusSaisieExemplaire.Texte(), valeur,
                               false, 4, parametre, false, 0, 0) == 1;
}

}  // namespace

// The handlers are set before the widgets they use exist: the title drawing reads crayons_, the
// selection handler reads domaine_. Rafraichir and MettreAJourEditeur therefore come at the end,
// once the columns, the pencils and the week editor are built.
TFicheListeCreationCoursDuCursus::TFicheListeCreationCoursDuCursus(QWidget* parent, uint32_t ressource,
                                                                   TListeCreationCours lignes)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)),
      ressource_(ressource),
      lignes_(std::move(lignes)) {
  PreparerFicheDialogue(*this, "FicheListeCreationCoursDuCursus");
  auto* colonne = new QVBoxLayout(Client());

  liste_ = new TQLSkinListe(Client());
  liste_->setObjectName("ListeCreationCoursDuCursus");
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(LignesTitre);
  l->SetDefaultRowHeight(17);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                 TListOption::goVertLine});
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  // The five pencils act on the selected lines, each in the last title row
  // of its column (placed when that title is drawn, hidden while the list
  // scrolls until it is drawn again); they take the skin's pencil as the
  // other lists' pencils do.
  const std::pair<const char*, const char*> crayons[] = {{"BtnCrayonNbSeance", "5"},
                                                         {"BtnCrayonDuree", "6"},
                                                         {"BtnCrayonSP", "7"},
                                                         {"BtnCrayonMb", "8"},
                                                         {"BtnCrayonExemplaire", "9"}};
  // The position in crayons_ matters: the title drawing finds a pencil by the place of its column
  // in "56789", and MettreAJourEditeur treats index 1, the duration, apart. A new pencil has to
  // keep both in step.
  for (const auto& [nom, colonne] : crayons) {
    auto* b = new TQLFlatBoutonImage(l->viewport());
    b->setObjectName(nom);
    ChargerCrayonListe(b);
    b->setToolTip(BulleColonneCreation(QString::fromLatin1(colonne)));
    b->hide();
    crayons_.push_back(b);
  }
  crayons_[0]->OnClick = [this] { ModifierNombreSeancesSelection(); };
  crayons_[1]->OnClick = [this] { ChoisirDureeSeances(); };
  // Columns "7" and "8" share one handler because a single dialog sets both the placement and the
  // mobility.
  crayons_[2]->OnClick = [this] { ModifierPlacementSelection(); };
  crayons_[3]->OnClick = [this] { ModifierPlacementSelection(); };
  crayons_[4]->OnClick = [this] { ModifierExemplairesSelection(); };
  liste_->OnPreTopLeftChanged = [this](TQLSkinListe*, TListCoord, TListCoord) {
    for (TQLFlatBoutonImage* b : crayons_) b->hide();
  };
  // The tick, the sessions, the placement, the mobility and the copies say
  // what they hold in a bubble.
  liste_->ShowHint = true;
  // The hint counts columns from 0 and the lookup by displayed position from 1, hence the + 1.
  // Going by the displayed column keeps the bubble with its column if the order changes.
  liste_->SurAccederHint = [](TQLSkinListe* s, uint32_t colonne, uint32_t, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    return BulleColonneCreation(nomCol);
  };
  // A column without a text gets no bubble, so BulleColonneCreation alone decides which columns
  // have one.
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) {
    return !BulleColonneCreation(nomCol).isEmpty();
  };

  // Column identifiers, widths, titles and cell texts as the list draws them.
  auto ligne = [this](int32_t aRow) -> const TLigneCreationCours* {
    const int32_t i = aRow - liste_->Liste()->FixedRows();
    return i >= 0 && i < lignes_.Nombre() ? &lignes_.Ligne(i) : nullptr;
  };
  // Builds one column: its title drawing chosen by identifier, wrapped again if the column has a
  // pencil, then its cell drawing and, if modifiable, its link to ModifierCellule. The given
  // drawing function only has to paint the content, since the background, the bold and the
  // painter's state are handled here.
  auto ajouter = [this, ligne](const char* id, int32_t largeur, const QString& titre,
                               std::function<void(QPainter&, const QRect&, const TLigneCreationCours&)> dessin,
                               bool modifiable) {
    auto* c = new TColonneTitreEtendu(TypeChaineCourte30::De(id), largeur, 0, titre);
    const QString colonne = QString::fromLatin1(id);
    if (colonne == "5" || colonne == "6") {
      // The number and the length of the sessions stand under one title.
      c->SurDeuxLignes = false;
      c->SurDessinerTitre = [this](TKvdCustomAbstractList* l, int32_t aCol, int32_t aRow, const QRect& rect,
                                   TListKvdDrawState) {
        TKvdStringList* s = liste_->Liste();
        // Positions are read at each drawing and put in order, so the shared title spans from the
        // left column to the right one even if the two are swapped: displayed positions 6 and 5
        // give 5 and 4, passed as 4 and 5.
        const int32_t nb = s->PositionAffichage(s->IndiceColonne("5")) - 1,
                      duree = s->PositionAffichage(s->IndiceColonne("6")) - 1;
        DessinerTitreGroupe(l, aCol, aRow, rect, std::min(nb, duree), std::max(nb, duree), Q(SupConstDetailSeances));
      };
    } else if (colonne == "1") {
      c->SurDessinerTitre = [](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
        const QImage image = ImageColonne("CocheVerte");
        // The title is drawn once for each fixed row; the test on row 1 puts the picture in the
        // middle one only, centred and resting near its bottom edge.
        if (QPainter* p = l->Canvas(); p && aRow == 1 && !image.isNull())
          p->drawImage(QPoint(rect.center().x() - image.width() / 2, rect.bottom() - image.height() - 1), image);
      };
    } else {
      // The pencils of "7", "8" and "9" have the last title row to themselves.
      const int32_t derniere = colonne == "7" || colonne == "8" || colonne == "9" ? 1 : -1;
      c->SurDessinerTitre = [derniere](TKvdCustomAbstractList* l, int32_t aCol, int32_t aRow, const QRect& rect,
                                       TListKvdDrawState) { DessinerTitreSurLignesFixes(l, aCol, aRow, rect, derniere); };
    }
    // The digit's place in the string is the pencil's index: "7" gives 2, the third pencil. The
    // size test is needed because indexOf finds substrings, and it keeps two-digit identifiers out
    // of the match.
    if (const int32_t crayon = QStringLiteral("56789").indexOf(colonne); colonne.size() == 1 && crayon >= 0) {
      // The drawing set above is moved out before being replaced, so the wrapper calls the earlier
      // one and not itself.
      auto titre = std::move(c->SurDessinerTitre);
      c->SurDessinerTitre = [this, titre, crayon](TKvdCustomAbstractList* l, int32_t aCol, int32_t aRow,
                                                  const QRect& rect, TListKvdDrawState etat) {
        if (titre) titre(l, aCol, aRow, rect, etat);
        // The other title rows leave the pencil alone; its place is computed from the rectangle of
        // the last title row.
        if (aRow != l->FixedRows() - 1) return;
        TQLFlatBoutonImage* b = crayons_[size_t(crayon)];
        const QPoint place(rect.left() + (rect.width() - b->width()) / 2 + 2, rect.top() - 1);
        // The pencil is moved or shown only when that changes something, since both ask for a new
        // paint and this already runs inside one.
        if (b->pos() != place) b->move(place);
        if (b->isHidden()) b->show();
      };
    }
    // The line is looked up at drawing time, so a cell shows the present state of lignes_ and a
    // repaint is enough after an edit. Rows without a line are left unpainted.
    c->SurDessinerCellule = [ligne, dessin](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const TLigneCreationCours* x = ligne(aRow);
      if (!p || !x) return;
      // The bold font, the red pen and whatever the drawing function sets are undone by the
      // restore below; without it they would carry over to the next cells.
      p->save();
      // A selected cell is not filled, which leaves the background the list gave it; otherwise
      // subject lines are tinted and period lines white.
      if (!etat.Contient(TListKvdDrawStateItem::gdSelected))
        p->fillRect(rect, x->EstMatiere() ? QColor(0xE6, 0xEE, 0xF8) : QColor(Qt::white));
      QFont f = p->font();
      f.setBold(x->EstMatiere());
      p->setFont(f);
      dessin(*p, rect, *x);
      p->restore();
    };
    if (modifiable) {
      c->Modifiable = true;
      c->SurModifier = [this](TKvdCustomAbstractList*, int32_t aCol, int32_t aRow, TypeToucheDeValidation&,
                              bool& continuer) {
        // ModifierCellule does the whole entry itself, with its own field or dialog, so the list
        // is told not to go on with its own.
        continuer = false;
        ModifierCellule(aCol, aRow - liste_->Liste()->FixedRows());
      };
    }
    liste_->AjouterInfoColonne(c);
  };
  auto texte = [](QPainter& p, const QRect& rect, const QString& t, Qt::Alignment a, bool rouge = false) {
    // The pen is not put back here: the save and restore around each cell do it.
    if (rouge) p.setPen(QColor(255, 0, 0));
    DessinerTexteAvecMarges(p, rect, t, 2, 2, a);
  };
  ajouter("1", 25, QString(), [](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    // A partial tick is shown only on a subject line; a period line shows its plain tick whatever
    // its partial flag holds.
    DessinerCoche(p, r, x.Coche, x.EstMatiere() && x.CochePartielle);
  }, false);
  ajouter("2", 170, Q(TraduireCle("SupConstMatière2")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    texte(p, r, Q(TexteMatiereContenu(x.NumeroMatiere)), Qt::AlignLeft);
  }, false);
  ajouter("3", 70, Q(TraduireCle("SupConstType1")), [](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    // The cell stays empty when the line has no course type or when the type cannot be read.
    TypeTypologieCoursXi t{};
    if (x.NumeroTypologie && TTypologieCours::Lire(x.NumeroTypologie, t))
      DessinerCelluleTypologie(p, r, Q(t.Nom.Texte()), t.Couleur, Qt::AlignVCenter | Qt::AlignLeft, 0);
  }, false);
  // The period is in red on a period line that has no week. The column is modifiable only so that
  // a click can be answered: ModifierCellule then tells the user where such a line stands, and the
  // weeks are changed in the editor below.
  ajouter("4", 110, Q(EcrLstCreationCoursDuCursusPeriodeDuCours),
          [this, texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
            const uint32_t ressource = ressource_;
            texte(p, r,
                  Q(TextePeriode(x, [ressource](int32_t n) { return PeriodeCalendrierDeLaRessource(ressource, n); })),
                  Qt::AlignLeft, x.EstPeriode() && x.NombreSemaines == 0);
          },
          true);
  ajouter("5", 40, Q(TraduireCle("SupConstNb1")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    if (x.EstPeriode()) texte(p, r, QString::number(x.NombreSeances), Qt::AlignRight);
  }, true);
  ajouter("6", 50, Q(TraduireCle("SupConstDurée")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    if (x.EstPeriode()) texte(p, r, Duree(x.DureeSeance), Qt::AlignRight);
  }, true);
  ajouter("7", 30, Q(TraduireCle("SupConstSp.3")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    if (x.EstPeriode()) texte(p, r, x.EstVariable ? QStringLiteral("V") : QStringLiteral("F"), Qt::AlignHCenter);
  }, true);
  ajouter("8", 30, Q(TraduireCle("SupConstMb.2")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    if (!x.EstPeriode()) return;
    // M for mobile, C for cumulable, blank for the remaining case.
    const QString m = x.Mobilite == TypeMobiliteCours::Mobile      ? QStringLiteral("M")
                      : x.Mobilite == TypeMobiliteCours::Cumulable ? QStringLiteral("C")
                                                                   : QString();
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    texte(p, r, m, Qt::AlignHCenter);
  }, true);
  // Zero copies are shown in red.
  ajouter("9", 50, Q(EcrLstCreationCoursDuCursusExCours), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    if (x.EstPeriode()) texte(p, r, QString::number(x.NombreExemplaires), Qt::AlignRight, x.NombreExemplaires == 0);
  }, true);
  // Shown on subject and period lines alike, in red as long as the line's gap is not zero.
  ajouter("10", 70, Q(TraduireCle("SupConstTotal1")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    texte(p, r, Duree(x.DureeTotale), Qt::AlignRight, x.Ecart != 0);
  }, false);
  // This column and the two after it are filled on subject lines only. A dash stands for existing
  // courses of zero duration, which tells it apart from the blank of a period line.
  ajouter("11", 70, Q(EcrLstCreationCoursDuCursusCoursExistants),
          [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
            if (x.EstMatiere())
              texte(p, r, x.DureeCoursExistants ? Duree(x.DureeCoursExistants) : QStringLiteral("-"), Qt::AlignRight);
          },
          false);
  ajouter("12", 70, Q(EcrLstCreationCoursDuCursusDureeCursus),
          [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
            if (x.EstMatiere()) texte(p, r, Duree(x.DureeCursus), Qt::AlignRight);
          },
          false);
  // Blank when there is no gap, so a figure here always means a subject whose hours do not match.
  ajouter("13", 70, Q(TraduireCle("SupConstEcart1")), [texte](QPainter& p, const QRect& r, const TLigneCreationCours& x) {
    if (x.EstMatiere() && x.Ecart != 0) texte(p, r, Duree(x.Ecart), Qt::AlignRight);
  }, false);

  // A right click opens the menu wherever it falls in the list, OuvrirMenu then judging the
  // selection. A left click must be in the first column and below the titles; the row only serves
  // that test, as CliquerCoche works on the selection.
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    if (!e) return;
    int32_t c = -1, r = -1;
    s->Liste()->PointVersCellule(e->position().toPoint().x(), e->position().toPoint().y(), c, r);
    if (e->button() == Qt::RightButton) {
      OuvrirMenu(e->globalPosition().toPoint());
      return;
    }
    if (e->button() == Qt::LeftButton && c == 0 && r >= s->Liste()->FixedRows()) CliquerCoche();
  };
  liste_->SurSelection = [this](TQLSkinListe*) { MettreAJourEditeur(); };
  colonne->addWidget(liste_, 1);

  domaine_ = new TQLSkinObjetDomaine(Client());
  domaine_->setObjectName("DomainePotentiel");
  domaine_->SetOptionDomaine(OdEdition);
  domaine_->SetOrientationBoutons(ObDroite);
  domaine_->SetAfficherTotal(true);
  domaine_->SetCellHint(true);
  domaine_->SetSur1Chiffre(true);
  domaine_->SetNombreDomaines(1);
  domaine_->SetLibelleDomaines({TraduireCle("SupConstPotentiel1")});
  // Keeps the number as it was before the edit: ApresModificationDomaine compares with it to tell
  // a typed number from a change of weeks, the editor reporting both the same way.
  domaine_->SurPreModificationDomaine = [this](QObject*, int32_t) {
    valeurAvantModification_ = domaine_->Domaine(1)->Valeur();
  };
  domaine_->SurPostModificationDomaine = [this](QObject*, int32_t) { ApresModificationDomaine(); };
  domaine_->setMinimumHeight(40);
  colonne->addWidget(domaine_);

  selectionner_ = new TQLSkinCheckBox(Client());
  selectionner_->setObjectName("CBSelectionnerCours");
  selectionner_->SetCaption(Q(EcrLstCreationCoursDuCursusCBSelectionnerCours));
  // Ticked from the start: unless the user clears it, Valider shows the created courses in the
  // displays.
  selectionner_->SetCheckedSansNotification(true);
  colonne->addWidget(selectionner_);
  colonne->addLayout(
      LigneBoutonsSkinnes(Client(), {{annuler_, Q(TraduireCle("SupConstAnnuler")), "BtnAnnuler"},
                                     {valider_, Q(EcrLstCreationCoursDuCursusBtnValider), "BtnValider"}}));
  // The creation's button holds its whole caption, bold as it is under the mouse.
  QFont gras = valider_->font();
  gras.setBold(true);
  // For example a caption of 230 pixels gives a button of 254, while one of 150 would need 174 and
  // gets the minimum of 215.
  valider_->setFixedWidth(
      std::max(215, QFontMetrics(gras).horizontalAdvance(Q(EcrLstCreationCoursDuCursusBtnValider)) + 24));
  // Cancelling ends with 2 and a successful Valider with 1. When Valider returns false the dialog
  // stays open with the lines as they were entered.
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    if (Valider()) done(1);
  });
  Rafraichir();
  MettreAJourEditeur();
  resize(847, 548);
}

std::vector<int32_t> TFicheListeCreationCoursDuCursus::Selection() const {
  std::vector<int32_t> s;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i) {
    const int32_t n = int32_t(liste_->LigneSelectionnee(i)) - 1;
    if (n >= 0 && n < lignes_.Nombre()) s.push_back(n);
  }
  return s;
}

// The reverse of Selection: takes indices from 0 and gives the list numbers from 1. It replaces
// the former selection and refills the week editor for the new one.
void TFicheListeCreationCoursDuCursus::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  liste_->ViderSelection();
  for (int32_t n : lignes) liste_->AjouterSelection(uint32_t(n + 1));
  MettreAJourEditeur();
  liste_->update();
}

// For a change in the number of lines; when only their content changes, Repeindre is enough
// because the cells read lignes_ as they are drawn.
void TFicheListeCreationCoursDuCursus::Rafraichir() {
  liste_->InitialiserNombreLignes(lignes_.Nombre(), 2, 0);
  Repeindre();
}

void TFicheListeCreationCoursDuCursus::Repeindre() { liste_->Liste()->viewport()->update(); }

void TFicheListeCreationCoursDuCursus::CliquerCoche() {
  const std::vector<int32_t> s = Selection();
  if (s.empty()) return;
  // Only the first selected line is switched, even with several selected. The editor is then
  // refilled because the change may alter what the selection allows.
  lignes_.BasculerCoche(s.front());
  MettreAJourEditeur();
  Repeindre();
}

// Makes the week editor and the pencils follow the selection. The state is worked out by lignes_
// and merely copied here, so this has to be called after a change of the lines as well as after a
// change of selection.
void TFicheListeCreationCoursDuCursus::MettreAJourEditeur() {
  const TEtatEditeurCreation e = lignes_.EtatEditeur(Selection());
  TQLSkinCustomDomaine* d = domaine_->Domaine(1);
  d->SetLibelle(e.LibelleCours ? CoursDuCursus_PeriodeCours.Texte() : TraduireCle("SupConstPotentiel1"));
  d->SetDomaine(e.Domaine);
  d->SetDomaineSecondaire(e.Secondaire);
  // Either the whole set of weeks or none can be edited; the weeks of the lines stay displayed in
  // both cases.
  d->SetDomaineActif(e.SemainesModifiables ? DomainePlein : DomaineVide);
  d->SetEditionValeur(e.EditionValeur);
  d->SetValeur(e.Valeur);
  for (TQLFlatBoutonImage* b : crayons_) b->setEnabled(e.Crayons);
  // Must follow the loop, which it overrides for the duration: that pencil is available as soon as
  // a line is selected, even when the state disables the other four.
  crayons_[1]->setEnabled(!Selection().empty());
}

// Receives both kinds of edit made in the week editor. If the number can be typed and has changed,
// say from 10 to 12, the lines get 12 sessions and the weeks are not applied; otherwise the weeks,
// main and secondary, go to the selected lines. The final refill shows what the lines really hold,
// which matters when a change was refused or adjusted.
void TFicheListeCreationCoursDuCursus::ApresModificationDomaine() {
  TQLSkinCustomDomaine* d = domaine_->Domaine(1);
  const std::vector<int32_t> s = Selection();
  const std::string titre = CreationCours_ModificationImpossible.Texte();
  if (d->EditionValeur() && d->Valeur() != valeurAvantModification_) {
    if (lignes_.AppliquerSeances(s, d->Valeur(), false))
      AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusDomaineEgalNbSeance.Texte(), titre, false, 0, 0, 0,
                              nullptr, BD_OK, GB_Information);
  } else {
    const TBilanDomaine b = lignes_.AppliquerDomaine(s, d->Domaine(), d->DomaineSecondaire());
    // The two findings are independent, so one edit can bring up both messages.
    if (b.Alerte)
      AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusAlerte1.Texte(), titre, false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
    if (b.Vide)
      AfficherBoiteDeDialogue(true, CreationCours_DomaineVide.Texte(), titre, false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
  }
  Repeindre();
  MettreAJourEditeur();
}

// Takes the grid column and an index into lignes_, not a grid row. Subject lines are left alone
// whatever the column, as their values are not entered here.
void TFicheListeCreationCoursDuCursus::ModifierCellule(int32_t colonne, int32_t ligne) {
  if (ligne < 0 || ligne >= lignes_.Nombre()) return;
  const QString id = liste_->IdentifiantColonne(colonne);
  TLigneCreationCours& x = lignes_.Ligne(ligne);
  if (!x.EstPeriode()) return;
  if (id == "4") {
    if (x.NombreSemaines == 0)
      AfficherBoiteDeDialogue(true, EcrLstCreationCoursDeCursusEditerPeriode.Texte(), "", false, 0, 0, 0, nullptr,
                              BD_OK, GB_Information);
    return;
  }
  if (id == "6") {
    // The duration is applied to the selection, so the edited line must first become the
    // selection; a wider selection is lost, whereas the pencil keeps it.
    SelectionnerLignes({ligne});
    ChoisirDureeSeances();
    return;
  }
  if (id == "7" || id == "8") {
    // The dialog opens on the line's own values and the result goes to this line alone, unlike the
    // pencils, which act on the whole selection.
    bool variable = x.EstVariable == 1;
    TypeMobiliteCours mobilite = x.Mobilite;
    if (!ChoisirProprietesPlacementDialogue(true, 7, variable, mobilite)) return;
    lignes_.AppliquerPlacement(ligne, {variable, mobilite});
    Repeindre();
    MettreAJourEditeur();
    return;
  }
  if (id != "5" && id != "9") return;
  const QRect rect = liste_->Liste()->RectangleCellule(colonne, ligne + liste_->Liste()->FixedRows());
  QString t = QString::number(id == "5" ? x.NombreSeances : x.NombreExemplaires);
  const bool chiffres = true;
  // The filter accepts digits and the minus sign, so the text read below can still be empty, a
  // lone "-" or a negative number.
  if (!SaisirTexteDansListe(liste_->Liste(), rect, t, id == "5" ? 2 : 5,
                            [chiffres](QChar c) { return !chiffres || c.isDigit() || c == '-'; }))
    return;
  if (id == "9") {
    // The copies go over as text, and SaisirExemplaires decides whether they are acceptable; a
    // refusal brings up the message about a positive number.
    if (!lignes_.SaisirExemplaires(ligne, t.toStdString()))
      AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusExemplairePositif.Texte(), "", false, 0, 0, 0, nullptr,
                              BD_OK, GB_Information);
  } else {
    bool ok = false;
    // For "" or "-" the conversion fails and ok stays false; a readable number, negative ones
    // included, is left to AppliquerSeances.
    const int32_t v = t.toInt(&ok);
    // An empty or unreadable number changes nothing.
    if (ok && lignes_.AppliquerSeances({ligne}, v, false))
      AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusDomaineEgalNbSeance.Texte(),
                              CreationCours_ModificationImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  }
  Repeindre();
  MettreAJourEditeur();
}

void TFicheListeCreationCoursDuCursus::OuvrirMenu(const QPoint& position) {
  const std::vector<int32_t> s = Selection();
  // Both actions concern one line, so no menu opens on an empty or multiple selection.
  if (s.size() != 1) return;
  QMenu menu(this);
  QAction* ajouter = menu.addAction(Q(EcrLstCreationCoursDuCursus));
  QAction* supprimer = lignes_.Ligne(s.front()).EstPeriode() ? menu.addAction(Q(CreationCours_SupprimerCours)) : nullptr;
  QAction* choix = menu.exec(position);
  // A dismissed menu returns null, and supprimer is null on a subject line; the test of choix
  // keeps those two nulls from being taken for a deletion.
  if (choix == ajouter) AjouterLigne();
  else if (choix && choix == supprimer) SupprimerLignePeriode();
}

void TFicheListeCreationCoursDuCursus::AjouterLigne() {
  const std::vector<int32_t> s = Selection();
  if (s.size() != 1) return;
  // A copy and not a reference, as the code below inserts into the list it comes from.
  const TLigneCreationCours l = lignes_.Ligne(s.front());
  int32_t nouvelle = -1;
  if (l.EstPeriode()) {
    nouvelle = lignes_.DupliquerLignePeriode(s.front());
  } else {
    // A subject line has no period to copy, so the new one is built from the first contribution of
    // the resource with the same module, subject and course type. Without a match, nouvelle stays
    // at -1 and nothing is added.
    for (const TApportCreationCours& a : ApportsCreationCoursDeLaRessource(ressource_))
      if (a.Module == l.NumeroModule && a.Matiere == l.NumeroMatiere && a.Typologie == l.NumeroTypologie) {
        nouvelle = lignes_.AjouterLignePeriodeSelectionnee(a, PlacesHeure());
        break;
      }
  }
  if (nouvelle < 0) return;
  // The order counts: the subject line is brought into line with its new period, then the list
  // learns its new number of rows, and only then can the new row be selected.
  lignes_.AccorderMatiereApresAjout(nouvelle);
  Rafraichir();
  SelectionnerLignes({nouvelle});
}

void TFicheListeCreationCoursDuCursus::SupprimerLignePeriode() {
  const std::vector<int32_t> s = Selection();
  if (s.size() != 1 || !lignes_.Ligne(s.front()).EstPeriode()) return;
  lignes_.SupprimerLignePeriode(s.front());
  // The selected number would now designate the following line or lie past the end, so it is
  // cleared before the list is resized.
  liste_->ViderSelection();
  Rafraichir();
  MettreAJourEditeur();
}

void TFicheListeCreationCoursDuCursus::ModifierNombreSeancesSelection() {
  int32_t valeur = 0;
  if (!SaisirNombreDeLaSelection(2, valeur)) return;
  // The last argument is true here, against false for a number typed in a cell or in the week
  // editor, and the answer is not reported to the user.
  lignes_.AppliquerSeances(Selection(), valeur, true);
  Repeindre();
  MettreAJourEditeur();
}

void TFicheListeCreationCoursDuCursus::ChoisirDureeSeances() {
  int32_t rang = -1;
  // A cancelled choice or a rank left at -1 changes nothing.
  if (!SelectionnerDuree(liste_, rang) || rang < 0) return;
  // Row r of the picker is a length of r + 1 places (it writes 2r + 2 half
  // places), as for the courses' own durations.
  if (lignes_.AppliquerDureeSeance(Selection(), rang + 1, PlacesHeure())) Repeindre();
  MettreAJourEditeur();
}

void TFicheListeCreationCoursDuCursus::ModifierPlacementSelection() {
  // The selected lines may differ from one another, so the dialog starts from fixed values, not
  // variable and Determine, and the accepted pair replaces what each line had.
  bool variable = false;
  TypeMobiliteCours mobilite = TypeMobiliteCours::Determine;
  if (!ChoisirProprietesPlacementDialogue(true, 7, variable, mobilite)) return;
  lignes_.AppliquerPlacementSelection(Selection(), {variable, mobilite});
  Repeindre();
  MettreAJourEditeur();
}

void TFicheListeCreationCoursDuCursus::ModifierExemplairesSelection() {
  int32_t valeur = 0;
  if (!SaisirNombreDeLaSelection(5, valeur)) return;
  lignes_.AppliquerExemplaires(Selection(), valeur);
  Repeindre();
}

// Returns false to keep the dialog open: when no line to create has weeks, or when the user
// declines to go on without the lines lacking them. Nothing is written before both checks have
// passed.
bool TFicheListeCreationCoursDuCursus::Valider() {
  const TEtatValidation e = EtatValidation(lignes_);
  if (!e.AvecSemaines) {
    AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusAucuneLigneCochee.Texte(), "", false, 0, 0, 0, nullptr,
                            BD_OK, GB_Information);
    return false;
  }
  // Asked only when some lines would be left out; an answer other than Yes goes back to the
  // dialog.
  if (e.SansSemaines && AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusLigneSansDomaine.Texte(), "", false,
                                                0, 0, 0, nullptr, BD_Oui | BD_Non | 4,
                                                GB_Confirmation) != BD_ReponseOui)
    return false;
  // Stays empty when no base is open or it has no time settings, and the creation then runs with
  // no locked week.
  TypeDomaineHebdomadaire verrouillees{};
  if (TParametresTemps* t = BaseCourante() ? ParametresTempsDe(BaseCourante()) : nullptr)
    verrouillees = t->DomaineVerrouillage();
  // The creation services only say whether they succeeded; the new course's number is read from
  // the current record of XiCours. It must be read straight after a success, before something else
  // moves that record.
  auto courant = []() -> std::optional<uint32_t> {
    return XiCours ? std::optional<uint32_t>(XiArticleCourant(XiCours)) : std::nullopt;
  };
  // CreerCoursDesLignes walks the lines and reaches the database through these functions. They
  // hold references to local variables of this method, so they must not be kept beyond the call.
  TPortsCreationCours ports;
  ports.CreerCours = [&](uint32_t matiere, uint32_t duree, uint32_t ressource, const TypeDomaineHebdomadaire& s,
                         bool variable) -> std::optional<uint32_t> {
    TAssociationCardinalDomaine carte;
    // The course's only resource is attached for the same weeks that are then given to the course
    // itself.
    carte.Definir(ressource, s);
    return CreerCoursEtActualiser(matiere, duree, carte, s, variable) ? courant() : std::nullopt;
  };
  ports.CreerCoursMobile = [&](uint32_t matiere, uint32_t duree, uint32_t ressource, bool cumulable, int32_t seances,
                               const TypeDomaineHebdomadaire& s, bool variable) -> std::optional<uint32_t> {
    TAssociationCardinalDomaine carte;
    carte.Definir(ressource, s);
    // Same preparation, with the number of sessions and the cumulable flag added. Mind the order
    // of arguments: variable comes before the weeks here and after them in the simple creation.
    return CreerCoursDetailleEtActualiser(matiere, duree, carte, variable, s, seances, cumulable) ? courant()
                                                                                                  : std::nullopt;
  };
  ports.ModifierTypologie = [](uint32_t cours, uint32_t typologie, const TypeDomaineHebdomadaire& s) {
    ModifierTypologieCoursParService(cours, typologie, s);
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TBilanCreationCours b = CreerCoursDesLignes(lignes_, ressource_, PlacesHeure(), verrouillees, ports);
  // Restored before the messages, so the wait cursor does not stay over a box that expects an
  // answer.
  QApplication::restoreOverrideCursor();
  crees_ = b.Crees;
  // The refusals told once, after the loop.
  if (b.Refus > 0)
    AfficherBoiteDeDialogue(true, EcrLstCreationCoursDuCursusCoursRefuses.Texte() + " " + std::to_string(b.Refus),
                            CreationCours_Impossible.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
  // A run that created nothing signals no change and leaves the displays as they are.
  if (!crees_.empty()) SignalerModificationBase();
  if (selectionner_->Checked() && !crees_.empty()) ActualiserAffichagesCours(crees_, true);
  // True even when some or all courses were refused: the refusals have been told and the dialog
  // closes.
  return true;
}

// Returns 1 when the dialog was validated and 2 when it was cancelled or there was nothing to
// create. A 1 does not promise that courses exist, since Valider also succeeds when they were
// refused.
int32_t AfficherCreationCoursDuCursus(uint32_t ressource, const std::string& titre) {
  TypeRessourceXi r{};
  // Read only for the kind of resource, which chooses the wording when there is no line.
  TRessource::Lire(ressource, r);
  TListeCreationCours lignes = LignesCreationCoursDeLaRessource(ressource);
  if (!lignes.EstRemplie()) {
    AfficherBoiteDeDialogue(true, TexteAucuneLigne(r.genre), CreationCours_Impossible.Texte(), false, 0, 0,
                            0, nullptr, BD_OK, GB_Information);
    return 2;
  }
  TFicheListeCreationCoursDuCursus fiche(QApplication::activeWindow(), ressource, std::move(lignes));
  fiche.SetCaption(Q(titre));
  // Closing with Escape makes exec return 0, which is brought to 2 like the cancel button.
  return fiche.exec() == 1 ? 1 : 2;
}

}  // namespace vt
