/*
 * Shows the occurrences of one or more courses in a modal window, one row each, and lets a click
 * change a row's type, duration or memo or open its documents. The rows in lignes_ are computed
 * from the entries and filters given to the constructor, then drawn, hinted and measured from that
 * one vector. An edit goes through a shared set of hooks, which InstallerEcransOccurrences must
 * fill first, after which the rows are computed again and the edited occurrence is selected again.
 * The column layout lives in colonnes_: read from the user's settings at opening, kept in step
 * with the list by its handlers, and written back when the window ends.
 */
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/CrochetsEcrans.h"

#include "screens/courses/ListesDetailCours.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "ui/lists/columns/ColonnesProduit.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Proprietes.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/detail/ChoixColonnes.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "printing/DessinImp.h"
#include "screens/courses/documents/FenetreDocumentsJoints.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/DialogueFermer.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/lists/skin/CelluleSous.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SaisieDate.h"

namespace vt {

namespace {

// The text colour of a course by its state.
QColor CouleurEtat(TypeEtatCours etat) {
  switch (etat) {
    case TypeEtatCours::EnEchec: return Qt::red;
    case TypeEtatCours::APoser: return Qt::blue;
    case TypeEtatCours::NonPlacable: return Qt::gray;
    default: return Qt::black;
  }
}

// These are positions in Identifiants, LargeursParDefaut and TitresColonnes, and the case labels
// of TexteCellule and BulleCellule. Moving a column means changing them all, as well as the plain
// 0 and 2 to 5 used in the switches and in DessinerCellule.
constexpr int ColonneDuree = 1;
constexpr int ColonneMemo = 6;
constexpr int ColonneContenu = 7;
constexpr int HauteurLigneOccurrence = 19;

// The content cut at its spaces into the lines of a width, as the cell draws them.
QStringList LignesDuContenu(const QFont& police, const QString& texte, int largeur) {
  // The tiny image only gives the painter a device to measure on, so the text can be cut outside a
  // paint event, as AjusterHauteursLignes needs.
  QImage support(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&support);
  p.setFont(police);
  QStringList lignes;
  // A very narrow column can leave a zero or negative width, hence the floor of 1.
  TDessinImp::DecouperTexte(p, texte, lignes, " ", std::max(1, largeur));
  return lignes;
}

// The width left to the content's text once the paperclip is drawn.
int LargeurTexteContenu(int largeurColonne, bool documents) {
  // A column of 170 leaves 166 without documents; with a paperclip 12 wide it leaves 170 - 4 - 14
  // = 152. Drawing and row heights both go through here, so that they cut the text into the same
  // lines.
  return largeurColonne - 4 - (documents ? ImageColonne("Trombone").width() + 2 : 0);
}

QDate DateQt(TDateTime date) {
  int32_t a, m, j;
  DecoderDate(date, a, m, j);
  return QDate(a, m, j);
}

}  // namespace

// These names are the keys of the columns in the list, in colonnes_ and in the tests of Modifier.
// Their order must match the two tables that follow.
const char* const TFicheDetailPlaceCours::Identifiants[NombreColonnes] = {
    "JourHeureDate", "Duree", "Type", "Enseignant", "Diplome", "Salle", "Memo", "Contenu"};
const int TFicheDetailPlaceCours::LargeursParDefaut[NombreColonnes] = {140, 40, 80, 125, 125, 125, 170, 170};

namespace {

// Addresses are kept here and the texts are read through them when the window is built.
const TChaineRessource* const TitresColonnes[TFicheDetailPlaceCours::NombreColonnes] = {
    &SupConstDate1,       &SupConstDuree,    &SupConstType1,
    &SupConstEnseignant1, &SupConstDiplome2, &FenetreDetailPlaceCours_SupConstSalle1,
    &SupConstMemo1,       &SupConstContenu1};

// The declared column (0 the first) of a column of the inner list, -1 for none.
int ColonneDeclaree(const TInfoColonne* c) {
  // The user may reorder the columns, so a position on screen does not tell which column it is;
  // the identifier does. Callers must test for -1 before using the result as an index.
  if (!c) return -1;
  const std::string id = c->Identifiant.Texte();
  for (int k = 0; k < TFicheDetailPlaceCours::NombreColonnes; ++k)
    if (id == TFicheDetailPlaceCours::Identifiants[k]) return k;
  return -1;
}

}  // namespace

// The order of the steps matters: the columns are declared in the list, colonnes_ gets its
// defaults, the saved layout goes over them, and Actualiser then applies the result and fills the
// rows. The move and resize handlers index colonnes_, which has no columns until the loop near the
// end.
TFicheDetailPlaceCours::TFicheDetailPlaceCours(std::vector<TypeEntreeDetailPlaceCours> entrees,
                                               const TypeFiltresDetailPlaceCours& filtres, QWidget* parent)
    : QDialog(parent), entrees_(std::move(entrees)), filtres_(filtres) {
  setWindowTitle(Q(EcrDetailPlaceCoursTitreFenetre));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeDetail"));
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(HauteurLigneOccurrence);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goColSizing, TListOption::goColMoving});
  // The single fixed row holds the titles, so row i of lignes_ is row i + 1 of the list.
  l->SetFixedRows(1);
  l->SetKvdOptions({TKvdOption::AvecModification});
  // The columns' widths are those of the course lists, which use a small font.
  QFont police = l->font();
  // A 9 point font becomes 7.5, and nothing goes below 6. A font sized in pixels reports -1 as its
  // point size and so gets 6.
  police.setPointSizeF(std::max(6.0, police.pointSizeF() - 1.5));
  l->setFont(police);
  // Without sort cursors the rows stay in the order of lignes_, which the handlers rely on when
  // they use a row number as an index.
  liste_->SetNombreTris(0);
  liste_->SetScrollBars(TScrollStyle::ssBoth);
  liste_->LibelleExtraction().SetVisible(false);
  liste_->LibelleSelection().SetVisible(false);
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  liste_->SetHintBoutonCle(Q(EcrDetailPlaceCoursColonnes));
  liste_->OnBoutonCleClick = [this](TQLSkinListe*) { ChoisirColonnesAffichees(); };
  ParcourirLignesDetail(liste_, [this](int32_t ligne) { return ligne >= 0 && size_t(ligne) < lignes_.size(); });
  for (int k = 0; k < NombreColonnes; ++k) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(Identifiants[k]), LargeursParDefaut[k], 0,
                                        Q(*TitresColonnes[k]));
    c->ProcDessinerTitre = DessinerTitreLibelle;
    // k is captured by value and names the declared column, so a cell keeps its content wherever
    // the user has moved the column.
    c->SurDessinerCellule = [this, k](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                      TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const int32_t i = aRow - liste->FixedRows();
      // Actualiser replaces lignes_ before it gives the list its new row count, so a row number
      // from the list is checked against the vector before use.
      if (p && i >= 0 && size_t(i) < lignes_.size())
        DessinerCellule(k, *p, rect, size_t(i), etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    liste_->AjouterInfoColonne(c);
  }
  // A click on a data cell edits it, once the list has done with the click.
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    if (!e || e->button() != Qt::LeftButton) return;
    const TCelluleSous c = CelluleSous(*s->Liste(), e->position().toPoint());
    const int k = ColonneDeclaree(c.colonne);
    const int i = c.ligne;
    // The window is the context of the queued call, so Qt drops the call if the window is
    // destroyed first. Modifier checks i and k again, as the rows may have changed by the time it
    // runs.
    if (k >= 0 && i >= 0 && size_t(i) < lignes_.size())
      QMetaObject::invokeMethod(this, [this, i, k] { Modifier(i, k); }, Qt::QueuedConnection);
  };
  // Over a content that opens its documents, the double-click cursor.
  liste_->OnMouseMove = [this](TQLSkinListe* s, QMouseEvent* e) {
    const TCelluleSous c = CelluleSous(*s->Liste(), e->position().toPoint());
    const int i = c.ligne;
    if (ColonneDeclaree(c.colonne) == ColonneContenu && i >= 0 && size_t(i) < lignes_.size() &&
        !lignes_[size_t(i)].contenu.empty())
      s->Liste()->viewport()->setCursor(CurseurApplication(CurseurDoubleClic));
    else
      s->Liste()->viewport()->unsetCursor();
  };
  // Only the memo gives its hint, always: the whole memo.
  liste_->ShowHint = true;
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    // The hint's column and row count from 1. A row of 0 would wrap to a huge size_t after the
    // subtraction, which BulleCellule rejects with an empty text.
    const int k = ColonneDeclaree(s->Liste()->ColonneALaPosition(int32_t(colonne) - 1));
    if (k < 0) return QString();
    nomCol = QString::fromLatin1(Identifiants[k]);
    return BulleCellule(size_t(ligne) - 1, k);
  };
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) {
    return nomCol == QLatin1String(Identifiants[ColonneMemo]);
  };
  liste_->OnColumnMoved = [this](TQLSkinListe* s, int32_t, int32_t) {
    // AppliquerColonnes moves the columns one at a time; recording the ranks at each step would
    // overwrite the layout being applied with a half-finished one.
    if (application_) return;
    // Moving one column shifts others, so the ranks of all of them are read again. The list counts
    // ranks from 1 and colonnes_ from 0: the first column, rank 1, is stored as 0.
    for (int k = 0; k < NombreColonnes; ++k)
      colonnes_.Colonne(size_t(k + 1)).rang = uint32_t(std::max(0, s->RangColonneNommee(Identifiants[k]) - 1));
  };
  liste_->SurTailleColonneChangee = [this](TQLSkinListe* s, int32_t) {
    if (application_) return;
    // A column without a positive width keeps the width last stored, so it has one to come back
    // with.
    for (int k = 0; k < NombreColonnes; ++k)
      if (const int32_t largeur = s->LargeurColonneNommee(Identifiants[k]); largeur > 0)
        colonnes_.Colonne(size_t(k + 1)).largeur = uint32_t(largeur);
    // A new width of the content column changes where its text is cut, and so the height its rows
    // need.
    AjusterHauteursLignes(s->LargeurColonneNommee(Identifiants[ColonneContenu]));
  };
  fermer_ = DisposerAvecFermer(*this, liste_, Q(SupConstFermer1));
  // The defaults must be in place before Charger, which is called on columns already declared.
  // Positions in colonnes_ start at 1, so declared column c is position c + 1.
  for (int c = 0; c < NombreColonnes; ++c)
    colonnes_.Ajouter(Identifiants[c], TitresColonnes[c]->Texte(), "", uint32_t(c), true, uint32_t(LargeursParDefaut[c]));
  int largeur = 0;
  for (int l : LargeursParDefaut) largeur += l;
  int hauteur = 360;
  // The default widths add up to 975; the 30 and the scroll bar's width come on top.
  largeur += 30 + TQLSkinListe::LargeurAscenseur;
  TypeValeurProp entree;
  // Without a saved entry of the right kind, the default columns and size stay as set above.
  if (ParametresUtilisateur().ProprietesSupplementaires().Chercher(ProprietesDetailPlaceCours, entree) &&
      entree.genre == tvProprietes && entree.proprietes) {
    const TProprietes& p = *entree.proprietes;
    colonnes_.Charger(p);
    // A size of another kind (a damaged file) keeps the default rather than stop the window.
    auto lire = [&p](const char* cle, int defaut) {
      TypeValeurProp v;
      return p.Chercher(cle, v) && v.genre == tvInteger ? int(v.entier) : defaut;
    };
    // Saved sizes are brought into a usable range: a height of 50 opens at 100, one of 9000 at
    // 4000.
    hauteur = std::clamp(lire("HauteurFenetre", hauteur), 100, 4000);
    largeur = std::clamp(lire("LargeurFenetre", largeur), 100, 8000);
  }
  Actualiser();
  resize(largeur, hauteur);
}

void TFicheDetailPlaceCours::ChoisirColonnesAffichees() {
  // An entry still running is ended first; the choice waits for the next click.
  if (SaisieEnCours(false)) return;
  bool largeurs = false;
  // A refused dialog leaves the list untouched.
  if (!ChoisirColonnes(colonnes_, false, largeurs, this)) return;
  // The dialog sets this flag through its reference argument; when it is set, each column returns
  // to its default width before the layout is applied.
  if (largeurs)
    for (size_t p = 1; p <= colonnes_.Nombre(); ++p) colonnes_.Colonne(p).largeur = uint32_t(LargeursParDefaut[p - 1]);
  AppliquerColonnes();
  AjusterHauteursLignes(liste_->LargeurColonneNommee(Identifiants[ColonneContenu]));
  // The window narrows to the list when the list became narrower; it never grows here.
  const QMargins m = layout()->contentsMargins();
  // With a list 600 wide and margins of 9 on each side, a window of 700 narrows to 618 while one
  // of 500 stays as it is.
  const int largeur = liste_->LargeurTotale() + m.left() + m.right();
  if (largeur < width()) resize(largeur, height());
}

void TFicheDetailPlaceCours::AppliquerColonnes() {
  // Raised while the code itself moves and resizes columns, so that the list's handlers do not
  // write back into colonnes_. It must be lowered again before leaving, or the user's own changes
  // would no longer be recorded.
  application_ = true;
  const std::vector<size_t> ordre = colonnes_.PositionsAffichees();
  int32_t rang = 1;
  // Columns are placed from the left, so each move leaves those already placed where they are.
  for (size_t p : ordre) liste_->DeplacerColonne(Identifiants[p - 1], rang++);
  for (size_t p = 1; p <= colonnes_.Nombre(); ++p) {
    const TColonneFenetre& c = colonnes_.Colonne(p);
    liste_->SetColonneVisible(Identifiants[p - 1], c.visible);
    // The cap at 2000 is taken on the unsigned value, before the cast, so a huge stored width
    // cannot turn negative. A width of 0 leaves the list's own.
    if (c.visible && c.largeur > 0)
      liste_->SetLargeurColonneNommee(Identifiants[p - 1], int32_t(std::min<uint32_t>(c.largeur, 2000)));
  }
  application_ = false;
  liste_->Liste()->viewport()->update();
}

void TFicheDetailPlaceCours::done(int resultat) {
  // QDialog ends through done whether it is accepted, rejected or closed by its frame, so the
  // layout is saved in each case. The two size names must stay those the constructor reads.
  auto* p = Nouveau<TProprietes>();
  colonnes_.Sauver(*p);
  p->AjouterValeur("HauteurFenetre", ValeurPropDepuisInteger(height()));
  p->AjouterValeur("LargeurFenetre", ValeurPropDepuisInteger(width()));
  ParametresUtilisateur().ProprietesSupplementaires().Placer(
      ProprietesDetailPlaceCours, new TProprietes::TValeurProp(ValeurPropDepuisProprietes(p)), true);
  ParametresUtilisateur().MarquerModifie(true);
  QDialog::done(resultat);
}

QString TFicheDetailPlaceCours::TexteCellule(size_t ligne, int colonne) const {
  if (ligne >= lignes_.size()) return {};
  const TypeAffichageDetailPlaceCours& l = lignes_[ligne];
  switch (colonne) {
    case 0:
      // An empty day name marks an unplaced course, which has just a week number to show;
      // BulleCellule and DessinerCellule make the same test.
      if (l.nomJour.empty()) return QString::number(l.semaine);
      // No separator is added between the three parts: any space must come with nomJour or heure.
      return Q(l.nomJour) + LocaleProgramme().toString(DateQt(l.date), "dd MMM") + Q(l.heure);
    // The duration is drawn right-aligned, where trailing spaces would push the figures out of
    // line.
    case ColonneDuree: return Q(l.duree).trimmed();
    case 2: return Q(l.nomTypologie);
    case 3: return Q(l.enseignants);
    case 4: return Q(l.diplomes);
    case 5: return Q(l.salles);
    case ColonneMemo: return Q(l.memoPremiereLigne);
    case ColonneContenu: return Q(l.contenu);
    default: return {};
  }
}

QString TFicheDetailPlaceCours::BulleCellule(size_t ligne, int colonne) const {
  if (ligne >= lignes_.size()) return {};
  const TypeAffichageDetailPlaceCours& l = lignes_[ligne];
  switch (colonne) {
    case 0:
      return l.nomJour.empty() ? Q(SupConstNon_placeE3) + " " + QString::number(l.semaine) : TexteCellule(ligne, 0);
    case ColonneDuree:
      return l.approximative ? Q(l.duree) + " : " + Q(EcrDetailPlaceCoursExplicationArrondi) : Q(l.duree);
    case ColonneMemo: return Q(l.memo);
    default: return TexteCellule(ligne, colonne);
  }
}

// The columns painted white here should stay those Modifier has a branch for, including its
// refusal of an approximate duration.
void TFicheDetailPlaceCours::DessinerCellule(int k, QPainter& p, const QRect& rect, size_t i, bool selectionnee) const {
  const TypeAffichageDetailPlaceCours& l = lignes_[i];
  // The pen and the italic font set below must not carry over to the next cell drawn with this
  // painter.
  p.save();
  // Cells the planner cannot change lie on the list's background; the editable ones stay white.
  const bool modifiable = k == 2 || k == ColonneMemo || k == ColonneContenu || (k == ColonneDuree && !l.approximative);
  // On a selected row neither background nor pen is set here, so the colour of the course's state
  // does not replace the list's own selection colours.
  if (!selectionnee) {
    p.fillRect(rect, modifiable ? QColor(Qt::white) : VersQColor(TQLSkinListe::CouleurFond(liste_->Liste())));
    p.setPen(CouleurEtat(l.etat));
  }
  const QString texte = TexteCellule(i, k);
  if (k == 0 && l.nomJour.empty()) {
    // An unplaced course shows its state's picture before its week.
    const QImage image = ImageColonne(ImageEtatCours(uint8_t(l.etat)));
    // Centred in the first 19 pixels rather than in the whole row, so it stays level with the text
    // when a long content makes the row taller: an image 13 high starts 3 below the top.
    p.drawImage(QPoint(rect.left() + 1, rect.top() + (HauteurLigneOccurrence - image.height()) / 2), image);
    DessinerTexteAvecMarges(p, rect.adjusted(15, 0, 0, 0), texte, 3, 3, Qt::AlignLeft);
  } else if (k == ColonneContenu) {
    int gauche = rect.left() + 3;
    if (l.avecDocuments) {
      const QImage trombone = ImageColonne("Trombone");
      p.drawImage(QPoint(gauche, rect.top() + (HauteurLigneOccurrence - trombone.height()) / 2), trombone);
      gauche += trombone.width() + 2;
    }
    // AjusterHauteursLignes measures with the list's font, so the painter must have that same font
    // or the lines would not fit the height reserved. Three lines start at 0, 19 and 38 in a row
    // of 57.
    const QStringList lignes = LignesDuContenu(p.font(), texte, LargeurTexteContenu(rect.width(), l.avecDocuments));
    for (int n = 0; n < lignes.size(); ++n)
      p.drawText(QRect(gauche, rect.top() + n * HauteurLigneOccurrence, rect.right() - gauche, HauteurLigneOccurrence),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lignes[n]);
  } else {
    if (k == ColonneDuree && l.approximative) {
      QFont italique = p.font();
      italique.setItalic(true);
      p.setFont(italique);
    }
    // Keeps the text on the first line of a tall row: for a height of 57 the bottom moves by 19 -
    // 57 = -38, which leaves 19.
    DessinerTexteAvecMarges(p, rect.adjusted(0, 0, 0, rect.height() > HauteurLigneOccurrence ? HauteurLigneOccurrence - rect.height() : 0),
                            texte, 3, 3, k == ColonneDuree ? Qt::AlignRight : Qt::AlignLeft);
  }
  p.restore();
}

void TFicheDetailPlaceCours::Actualiser() {
  // The steps depend on each other: the row count comes from lignes_, the heights need rows that
  // exist and the content column's applied width. The selection is emptied because a row number
  // may now stand for another occurrence.
  lignes_ = CalculerLignesDetail(entrees_, filtres_);
  AppliquerColonnes();
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  AjusterHauteursLignes(liste_->LargeurColonneNommee(Identifiants[ColonneContenu]));
  liste_->Liste()->viewport()->update();
}

void TFicheDetailPlaceCours::AjusterHauteursLignes(int largeur) {
  TKvdStringList* liste = liste_->Liste();
  for (int i = 0; i < int(lignes_.size()); ++i) {
    const TypeAffichageDetailPlaceCours& l = lignes_[size_t(i)];
    const int n = int(LignesDuContenu(liste->font(), Q(l.contenu), LargeurTexteContenu(largeur, l.avecDocuments)).size());
    // An empty content may give no line at all, yet the row keeps one line's height. Three lines
    // give 57.
    const int hauteur = HauteurLigneOccurrence * std::max(1, n);
    const int32_t rang = i + liste->FixedRows();
    // Rows are raised but not lowered here, so a height already larger is kept.
    if (liste->HauteurLigne(rang) < hauteur) liste->SetHauteurLigne(rang, hauteur);
  }
}

// One set of hooks shared by every window of this kind. Modifier tests a hook before calling it,
// so an edit whose hook is empty does nothing.
VT_INSTANCE_STATIQUE(EditionDetailPlaceCours, TypeEditionDetailPlaceCours)

void TFicheDetailPlaceCours::Modifier(int ligne, int colonne) {
  if (ligne < 0 || size_t(ligne) >= lignes_.size() || colonne < 0 || colonne >= NombreColonnes) return;
  // A copy, not a reference: the hooks open dialogs and run commands while l is still being read,
  // and a reference would dangle if lignes_ were replaced meanwhile.
  const TypeAffichageDetailPlaceCours l = lignes_[size_t(ligne)];
  const std::string id = Identifiants[colonne];
  const TypeEditionDetailPlaceCours& e = EditionDetailPlaceCours();
  // The course and week identify the occurrence after the refresh, when its row number may have
  // changed.
  coursEdite_ = l.cours;
  semaineEditee_ = l.semaine;
  bool change = false;
  if (id == "Type") {
    uint32_t typologie = l.typologie;
    // Both hooks are tested before the picker opens, so the user is not asked for a choice that
    // could not be applied.
    if (e.ChoisirTypologie && e.ModifierTypologie && e.ChoisirTypologie(typologie)) {
      e.ModifierTypologie(l.cours, typologie, l.semaine);
      change = true;
    }
  } else if (id == "Duree") {
    uint32_t duree = 0;
    // An approximate duration is refused before the picker opens, and a choice of 0 changes
    // nothing.
    if (!l.approximative && e.ChoisirDuree && e.ModifierDuree && e.ChoisirDuree(duree) && duree > 0) {
      e.ModifierDuree(l.cours, duree, l.semaine);
      change = true;
    }
  } else if (id == "Memo") {
    // Without the right to modify, the memo still opens for reading, but what comes back is not
    // written.
    const bool modifiable = e.PeutModifier && e.PeutModifier();
    // The whole memo: its first line alone, validated, would cut the others
    // off that week. Nothing is written when it comes back as it was.
    const std::string avant = l.memo.empty() ? l.memoPremiereLigne : l.memo;
    std::string memo = avant;
    if (e.SaisirMemo && e.SaisirMemo(memo, modifiable) && modifiable && e.ModifierMemo && memo != avant) {
      e.ModifierMemo(l.cours, memo, l.semaine);
      change = true;
    }
  } else if (id == "Contenu") {
    // Documents may be attached or detached there: the rows are read again.
    if (!l.contenus.empty() && e.OuvrirDocuments) {
      e.OuvrirDocuments(l.contenus, this);
      change = true;
    }
  }
  // A cancelled or refused edit stops here, leaving the rows and the selection as they were.
  if (!change) return;
  Actualiser();
  // The loop does not stop at the first match, so several rows of the same course and week are
  // selected together; if the occurrence is gone, none is. Selections count from 1, hence i + 1.
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].cours == coursEdite_ && lignes_[i].semaine == semaineEditee_) liste_->AjouterSelection(uint32_t(i + 1));
  liste_->Liste()->viewport()->update();
}

void AfficherDetailPlaceCoursListe(const std::vector<TypeEntreeDetailPlaceCours>& entrees,
                                   const TypeFiltresDetailPlaceCours& filtres, QWidget* parent) {
  {
    TFicheDetailPlaceCours fiche(entrees, filtres, parent);
    fiche.exec();
  }
  // The inner block destroys the window before the display behind it is refreshed. The refresh
  // takes place even when nothing was edited.
  ActualiserAffichageCourant();
}

void AfficherDetailPlaceCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool avecJoursFeries,
                              bool avecCoursNonPlaces, QWidget* parent) {
  // Filters not set here keep the defaults of their type.
  TypeFiltresDetailPlaceCours filtres;
  filtres.avecJoursFeries = avecJoursFeries;
  filtres.avecCoursNonPlaces = avecCoursNonPlaces;
  AfficherDetailPlaceCoursListe({{cours, semaines}}, filtres, parent);
}

// Must run before the cells can be edited or the occupancy list can open this window, since it
// fills the hooks both go through.
void InstallerEcransOccurrences() {
  TypeEditionDetailPlaceCours& e = EditionDetailPlaceCours();
  e.ChoisirTypologie = [](uint32_t& typologie) {
    // The port is looked up at each call, so it may be filled after this function has run. An
    // empty port counts as a cancelled choice.
    const auto& choisir = PortsCommandesCours().ChoisirTypologie;
    return choisir && choisir(typologie);
  };
  // The duration picker's row r is r + 1 places.
  e.ChoisirDuree = [](uint32_t& duree) {
    int32_t ligne = 0;
    // A negative row counts as no choice, even when the picker was accepted.
    if (!SelectionnerDuree(nullptr, ligne) || ligne < 0) return false;
    duree = uint32_t(ligne) + 1;
    return true;
  };
  e.SaisirMemo = [](std::string& memo, bool modifiable) {
    return SaisirMemo(SupConstAffecter.Texte(), SupAffCoursModificationMemoLabel.Texte(), 0, 0, 255, memo, modifiable);
  };
  // Evaluated at each edit, so a change of right or connection mode counts from the next click.
  e.PeutModifier = [] { return DroitModifierCours() && ModeConnexion() != MC_Consultation; };
  // The cells change the course as the course commands do: the same checks
  // (right, protection, room in the day), the same refusal told, the base
  // marked modified and the course displays refreshed.
  e.ModifierTypologie = [](uint32_t cours, uint32_t typologie, int semaine) {
    TCardinalDynArray liste;
    liste.push_back(cours);
    // A range that starts and ends on the same week hands the command just the edited occurrence's
    // week, not the course's other weeks.
    ModifierTypologieCours(liste, typologie, TypeDomaineHebdomadaire::Plage(semaine, semaine));
  };
  e.ModifierDuree = [](uint32_t cours, uint32_t duree, int semaine) {
    TCardinalDynArray liste;
    liste.push_back(cours);
    ModifierDureeCours(false, liste, false, duree, TypeDomaineHebdomadaire::Plage(semaine, semaine));
  };
  e.ModifierMemo = [](uint32_t cours, const std::string& memo, int semaine) {
    TCardinalDynArray liste;
    liste.push_back(cours);
    ModifierMemoCours(liste, memo, TypeDomaineHebdomadaire::Plage(semaine, semaine));
  };
  e.OuvrirDocuments = [](const std::vector<uint32_t>& contenus, QWidget* parent) {
    TFicheSelectionDocumentJoint fiche(0, contenus, ModeConnexion() == MC_Consultation, PortDocumentsJointsDeLaBase(),
                                       ActionsDocumentsJointsDuProgramme(), parent);
    // When Remplir returns false the window is not shown; Modifier reads the rows again all the
    // same.
    if (fiche.Remplir()) fiche.exec();
  };
  PortAffichageOccupation().DetailCours = [](const std::vector<uint32_t>& cours, const TypeDomaineHebdomadaire& s) {
    std::vector<TypeEntreeDetailPlaceCours> entrees;
    // Each course is given the same weeks, those the occupancy list passes in.
    for (uint32_t c : cours) entrees.push_back({c, s});
    TypeFiltresDetailPlaceCours filtres;
    // Both settings are read at each opening, so the detail follows their current values.
    filtres.avecJoursFeries = ParametresUtilisateur().OccupationJoursFeries();
    filtres.avecCoursNonPlaces = ParametresUtilisateur().CompterCoursNonPlaces();
    filtres.horsPlacesNonComptees = true;
    AfficherDetailPlaceCoursListe(entrees, filtres);
  };
}

}  // namespace vt
