/*
 * Shows a modal list picker and sets it up for choosing students. AfficherListeSelection makes a
 * form, hands it to a configuration routine that adds columns, filters and a row count, then sizes
 * it, runs it and reads the selection before the form is destroyed. The student configuration
 * keeps its data in one state shared by every use, where the rows shown are an ordered list of
 * students. Drawing, hints, type-ahead and reading the selection all turn a row number into a
 * student through that list. A selection must therefore be read before the list is rebuilt, and
 * the row count set again after.
 */
#include "screens/selection/ListeSelection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Collation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SkinMemo.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// Given to the list as its row height and to TailleListeSelection for the form's height, so both
// must use the same value.
constexpr int32_t HauteurLigneListe = 19;
constexpr int32_t HauteurFiltre = 18;

// The students of the current use, and what persists between uses.
struct TEtatEleves {
  std::vector<TEleveCandidat> Candidats;
  // Points at students held by Candidats. Replacing Candidats leaves these pointers dangling until
  // ListerEleves runs again, which ConfigurerSelectionEleves does at once.
  std::vector<const TEleveCandidat*> Lignes;
  // Empty until the user sorts, which stands for name, then first name.
  std::string ColonneTri1, ColonneTri2;
  // Cleared by AfficherListeSelection before each configuration and set by
  // ConfigurerSelectionEleves. It decides whether Actualiser lists the students again and whether
  // a double-click validates.
  bool ModeEleves = false;
};
VT_INSTANCE_STATIQUE(Etat, TEtatEleves)

void ListerEleves() {
  TEtatEleves& e = Etat();
  const std::string tri1 = e.ColonneTri1.empty() ? ColonneEleveNom : e.ColonneTri1;
  const std::string tri2 = e.ColonneTri2.empty() ? ColonneElevePrenom : e.ColonneTri2;
  // Changes the rows only: the caller still has to bring NombreLignes and the list's own row count
  // into line.
  e.Lignes = ElevesAListe(e.Candidats, AvecElevesSansClasse(), tri1, tri2);
}

// aRow counts the title rows. With one title row, aRow 1 is student 0, while aRow 0 gives -1 and
// so null, as does a row past the last student.
const TEleveCandidat* EleveDeLaLigne(const TKvdCustomAbstractList* liste, int32_t aRow) {
  const int32_t r = aRow - liste->FixedRows();
  return r >= 0 && r < int32_t(Etat().Lignes.size()) ? Etat().Lignes[size_t(r)] : nullptr;
}

// Serves the three student columns, told apart by their identifier.
void DessinerEleve(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                   TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  const TEleveCandidat* e = EleveDeLaLigne(liste, aRow);
  const auto* colonnes = dynamic_cast<const TKvdStringList*>(liste);
  if (!p || !e || !colonnes) return;
  // aCol counts from 0, displayed columns from 1.
  const QString id = colonnes->IdentifiantColonneAffichee(aCol + 1);
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  QFont police = p->font();
  QString texte;
  if (id == ColonneEleveDiplome) {
    texte = QString::fromStdString(e->Diplomes);
    // The names set no pen unless they are red, so they keep the colour the list prepared.
    p->setPen(selectionnee ? Qt::white : Qt::black);
  } else {
    texte = QString::fromStdString(id == ColonneEleveNom ? e->Nom : e->Prenom);
    // Red: in no diploma; italic as well: in no TD nor option either.
    if (!e->AvecDiplome && !selectionnee) p->setPen(Qt::red);
    // Set on a selected row too, which loses the red but keeps the italics.
    police.setItalic(!e->AvecDiplome && !e->AvecTDOuOption);
  }
  p->setFont(police);
  p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

}  // namespace

VT_INSTANCE_STATIQUE_VALEUR(AvecElevesSansClasse, bool, false)

VT_INSTANCE_STATIQUE(PortsSelectionEleves, TPortsSelectionEleves)

TFicheListeSelection::TFicheListeSelection(QWidget* parent)
    : TQLSkinFormArrondie(parent, "FicheListeSelection", ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheListeSelection");
  SetResizeable(true);
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  memo_ = Nomme(new TQLSkinMemo(Client()), "MemoCommentaire");
  memo_->setReadOnly(true);
  memo_->setFocusPolicy(Qt::NoFocus);
  memo_->setFixedHeight(62);
  colonne->addWidget(memo_);
  filtres_ = Nomme(new QWidget(Client()), "PanelFiltre");
  filtres_->setFixedHeight(79);
  colonne->addWidget(filtres_);
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeSelection");
  // The form's height is worked out from this row height in Dimensionner.
  liste_->Liste()->SetDefaultRowHeight(HauteurLigneListe);
  liste_->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                               TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goThumbTracking});
  // Lets eventFilter see Enter and the arrows before the inner list does.
  liste_->Liste()->installEventFilter(this);
  liste_->SurSelection = [this](TQLSkinListe*) { MettreAJourValider(); };
  liste_->OnDblClick = [this](TQLSkinListe* s) {
    // The count is tested because a double-click may come with nothing selected.
    if (s->NombreSelections() > 0 && Etat().ModeEleves) done(1);
  };
  colonne->addWidget(liste_, 1);
  boutons_ = new QWidget(Client());
  boutons_->setFixedHeight(31);
  QHBoxLayout* ligne = LigneBoutonsSkinnes(
      boutons_, {{annuler_, Q(EcrLstSelectionAnnuler)}, {valider_, Q(EcrLstSelectionValider)}});
  ligne->setContentsMargins(4, 3, 4, 3);
  boutons_->setLayout(ligne);
  colonne->addWidget(boutons_);
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  SetClientSize(356, 326);
}

// Puts the box on the next free line of its column, each column keeping its own count. Two boxes
// on the left and one on the right give a panel of 18 * 2 + 5 = 41 pixels.
TQLSkinCheckBox* TFicheListeSelection::AjouterFiltre(const QString& libelle, bool coche, std::function<void()> clic,
                                                     int32_t colonne, bool actif) {
  auto* c = new TQLSkinCheckBox(filtres_);
  c->SetCaption(libelle);
  // Set without notification, so that building the form does not run a filter's routine.
  c->SetCheckedSansNotification(coche);
  c->setEnabled(actif);
  c->OnClick = [clic = std::move(clic)](QObject*) {
    if (clic) clic();
  };
  int32_t& rang = colonne == 0 ? filtresGauche_ : filtresDroite_;
  // The layout may not have widened the panel yet, so the client's width serves as a floor.
  const int32_t largeur = std::max(filtres_->width(), ClientWidth());
  if (colonne == 0)
    c->setGeometry(10, HauteurFiltre * rang, largeur - 20, HauteurFiltre);
  else
    c->setGeometry(largeur / 2, HauteurFiltre * rang, largeur / 2, HauteurFiltre);
  ++rang;
  filtres_->setFixedHeight(HauteurFiltre * std::max(filtresGauche_, filtresDroite_) + 5);
  return c;
}

// Needs NombreLignes, the columns and the filter boxes in place, since the size is computed from
// them. Hidden parts count for 0.
void TFicheListeSelection::Dimensionner(QPoint position, const QString& commentaire) {
  // Kept for Actualiser, which sizes the form again with the same comment.
  commentaire_ = commentaire;
  liste_->InitialiserNombreLignes(NombreLignes, 0, 0);
  int32_t colonnes = 0;
  for (int32_t n = 1; n <= liste_->NombreColonnes(); ++n)
    if (liste_->EstColonneAffichee(n)) colonnes += liste_->LargeurColonne(n);
  int32_t hauteurCommentaire = 0;
  memo_->setVisible(!commentaire.isEmpty());
  if (!commentaire.isEmpty()) {
    memo_->setPlainText(commentaire);
    // One line more than there are line breaks: with a font 15 pixels high, two breaks give (15 +
    // 1) * 3 + 5 = 53.
    hauteurCommentaire = (memo_->fontMetrics().height() + 1) * int32_t(commentaire.count('\n') + 1) + 5;
    memo_->setFixedHeight(hauteurCommentaire);
  }
  const bool avecFiltres = filtresGauche_ + filtresDroite_ > 0;
  filtres_->setVisible(avecFiltres);
  const TTailleListeSelection t =
      TailleListeSelection(liste_->Liste()->FixedRows(), NombreLignes, HauteurLigneListe, colonnes, boutons_->height(),
                           hauteurCommentaire, avecFiltres ? filtres_->height() : 0);
  SetClientSize(t.Largeur, t.Hauteur);
  // Opened beside the cell that asked for it, but whole on the screen.
  move(CoinSurEcran(position, size()));
}

std::vector<uint32_t> TFicheListeSelection::LireSelection() const {
  std::vector<uint32_t> eleves;
  // Without multiple selection only the first selected row counts.
  const int32_t n = liste_->Liste()->KvdOptions().Contient(TKvdOption::AvecMultiSelec)
                        ? liste_->NombreSelections()
                        : std::min(liste_->NombreSelections(), 1);
  for (int32_t i = 1; i <= n; ++i) {
    const uint32_t ligne = liste_->LigneSelectionnee(i);
    // Selected rows count from 1, so row 1 is Lignes[0]. A number outside the student rows is
    // skipped.
    if (ligne >= 1 && ligne <= Etat().Lignes.size()) eleves.push_back(Etat().Lignes[ligne - 1]->Numero);
  }
  return eleves;
}

// Looks each student up by number, because the same student may now stand on another row. One who
// is no longer listed simply drops out of the selection.
void TFicheListeSelection::RestaurerSelection(const std::vector<uint32_t>& eleves) {
  liste_->ViderSelection();
  for (uint32_t eleve : eleves)
    for (size_t i = 0; i < Etat().Lignes.size(); ++i)
      if (Etat().Lignes[i]->Numero == eleve) liste_->AjouterSelection(uint32_t(i + 1));
  liste_->Liste()->viewport()->update();
  MettreAJourValider();
}

void TFicheListeSelection::MettreAJourValider() { valider_->setEnabled(liste_->NombreSelections() > 0); }

void TFicheListeSelection::Actualiser() {
  // Other lists own their rows, so only the count and the size are renewed, at the form's present
  // position.
  if (!Etat().ModeEleves) {
    liste_->InitialiserNombreLignes(NombreLignes, 0, 0);
    Dimensionner(pos(), commentaire_);
    return;
  }
  // Read before ListerEleves: the selected row numbers mean something only in the old order.
  const std::vector<uint32_t> selection = LireSelection();
  ListerEleves();
  NombreLignes = int32_t(Etat().Lignes.size());
  liste_->InitialiserNombreLignes(NombreLignes, 0, 0);
  RestaurerSelection(selection);
}

void TFicheListeSelection::AfficherElevesLibresUniquement(bool avecSansClasse) {
  // Set first, because ListerEleves reads it during Actualiser.
  AvecElevesSansClasse() = avecSansClasse;
  Actualiser();
}

bool TFicheListeSelection::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_->Liste() && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // 0 stands for no selection, data rows counting from 1.
    const int32_t selection = liste_->NombreSelections() > 0 ? int32_t(liste_->LigneSelectionnee(1)) : 0;
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && selection > 0) {
      // Enter on a selected row does not close the form, it only moves to Valider.
      valider_->setFocus();
      return true;
    }
    if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
      const int32_t ligne = LigneApresFleche(touche == Qt::Key_Up, selection, NombreLignes);
      if (ligne > 0) {
        liste_->ViderSelection();
        liste_->AjouterSelection(uint32_t(ligne));
        liste_->MontrerSelection();
        liste_->Liste()->viewport()->update();
        MettreAJourValider();
      }
      // Swallowed even when the selection stays put, so the list does not apply its own arrow
      // handling as well.
      return true;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

bool TFicheListeSelection::event(QEvent* e) {
  // A click outside cancels.
  if (e->type() == QEvent::WindowDeactivate && isVisible() && DesactivationParClicAuDehors()) {
    // A form already validated is only hidden: done(2) would turn its result into a cancel and
    // call Fermeture again.
    if (result() != 1) done(2);
    else hide();
  }
  return TQLSkinFormArrondie::event(e);
}

void TFicheListeSelection::done(int r) {
  // Runs before the base class closes the form, so result() does not hold r yet.
  if (Fermeture) Fermeture(r);
  TQLSkinFormArrondie::done(r);
}

int32_t AfficherListeSelection(void* objet, QPoint position, const QString& titre,
                               const std::function<void(void*)>& repli, bool forcer,
                               std::function<void(int32_t)> fermeture, const TConfigurationListeSelection& configuration,
                               const QString& commentaire, std::vector<uint32_t>* selection) {
  // This return leaves *selection as it was, while every later one overwrites it.
  if (!configuration) return 2;
  Etat().ModeEleves = false;
  auto f = std::make_unique<TFicheListeSelection>();
  f->SetCaption(titre);
  f->ListeSelection()->SupprimerColonnes();
  // The routine must set NombreLignes: left at 0, the form does not open unless forced.
  configuration(*f, objet);
  TKvdStringList* l = f->ListeSelection()->Liste();
  // Added to the options the configuration chose, which stay.
  l->SetKvdOptions(l->KvdOptions() + TKvdOptions{TKvdOption::AvecModification});
  f->Dimensionner(position, commentaire);
  f->Fermeture = std::move(fermeture);
  f->setResult(0);
  int32_t resultat = 2;
  if (forcer || f->NombreLignes > 0) {
    resultat = QCoreApplication::closingDown() ? 2 : f->exec();
  } else if (repli) {
    repli(objet);
  }
  // Read while the form still exists, and emptied for any result but 1.
  if (selection) *selection = resultat == 1 ? f->LireSelection() : std::vector<uint32_t>{};
  return resultat;
}

void ConfigurerSelectionEleves(TFicheListeSelection& f, void*) {
  TEtatEleves& e = Etat();
  e.ModeEleves = true;
  // Without a port there are no candidates, hence no rows.
  e.Candidats = PortsSelectionEleves().Candidats ? PortsSelectionEleves().Candidats() : std::vector<TEleveCandidat>{};
  ListerEleves();
  f.SetCaption(Q(ListeSelection_EcrLstSelectionEleves));
  TQLSkinListe* l = f.ListeSelection();
  l->Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec});
  l->SupprimerColonnes();
  // The column identifiers are also the sort keys and what DessinerEleve compares, so the three
  // uses must stay in step.
  l->AjouterColonne(ColonneEleveNom, 150, Q(ListeSelection_SupConstNom1), nullptr, DessinerEleve, nullptr,
                    DessinerTitreLibelle);
  l->AjouterColonne(ColonneElevePrenom, 150, Q(EcrlstSelectionPrenom), nullptr, DessinerEleve, nullptr,
                    DessinerTitreLibelle);
  l->AjouterColonne(ColonneEleveDiplome, 300, Q(ListeSelection_SupConstDiplomes2), nullptr, DessinerEleve, nullptr,
                    DessinerTitreLibelle);
  l->SurAccederAuPremier = [](TQLSkinListe* s, TListCoord c) {
    // Only rows with a student behind them can be reached.
    return c.Y - s->Liste()->FixedRows() < int32_t(Etat().Lignes.size());
  };
  l->SurAvancer = l->SurAccederAuPremier;
  // Type-ahead: the first student whose name starts with the text.
  l->SurParseur = [](TQLSkinListe*, const QString& texte) -> int32_t {
    const std::string debut = texte.toStdString();
    for (size_t i = 0; i < Etat().Lignes.size(); ++i) {
      const std::string& nom = Etat().Lignes[i]->Nom;
      // Compares as many bytes of the name as were typed, ignoring case: "du" is held against "Du"
      // of "Dupont". Rows are returned from 1, and -1 means no match.
      if (ComparerTexteSansCasse(nom.substr(0, debut.size()), debut) == 0) return int32_t(i + 1);
    }
    return -1;
  };
  l->ShowHint = true;
  l->SurAccederHint = [](TQLSkinListe* s, uint32_t, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = ColonneEleveNom;
    // Turns a data row counted from 1 into a list row: with one title row, 1 + 1 - 1 = 1, which
    // EleveDeLaLigne maps to student 0.
    const TEleveCandidat* e = EleveDeLaLigne(s->Liste(), int32_t(ligne) + s->Liste()->FixedRows() - 1);
    if (!e) return QString();
    QString texte = QString::fromStdString(e->Nom);
    if (!e->AvecDiplome)
      texte += (texte.isEmpty() ? "" : " - ") + Q(e->AvecTDOuOption ? ListeSelection_HintRougeNomEleve
                                                                      : ListeSelection_HintRougeItaliqueNomEleve);
    return texte;
  };
  l->SetNombreTris(2);
  l->SetLibelleTri(1, Q(SupConstTri1));
  l->SetLibelleTri(2, Q(SupConstTri2));
  // The remembered columns are restored before SurTrierColonnes is assigned, so restoring them
  // cannot start a new sort.
  l->SetColonneTri(1, QString::fromStdString(e.ColonneTri1.empty() ? ColonneEleveNom : e.ColonneTri1));
  l->SetColonneTri(2, QString::fromStdString(e.ColonneTri2.empty() ? ColonneElevePrenom : e.ColonneTri2));
  // New sort columns: the rows sorted by their texts, the students kept selected.
  l->SurTrierColonnes = [&f](TQLSkinListe* s, TypeTrisChanges) {
    Etat().ColonneTri1 = s->GetColonneTri(1).toStdString();
    Etat().ColonneTri2 = s->GetColonneTri(2).toStdString();
    f.Actualiser();
  };
  // Tells AfficherListeSelection whether there is anything to show.
  f.NombreLignes = int32_t(e.Lignes.size());
  // Nothing is selected yet.
  f.BtnValider()->setEnabled(false);
  // Made with an empty click routine, because the real one needs the box itself to read its state.
  TQLSkinCheckBox* filtre = f.AjouterFiltre(Q(EcrLstSelectionAfficheEleveSansClasse), AvecElevesSansClasse(), {}, 0, true);
  filtre->OnClick = [&f, filtre](QObject*) { f.AfficherElevesLibresUniquement(filtre->Checked()); };
}

// Neither forced nor given a fallback: with no student to list nothing opens, eleves is emptied
// and the result is false.
bool ChoisirElevesPourDiplome(QPoint position, std::vector<uint32_t>& eleves) {
  return AfficherListeSelection(nullptr, position, Q(ListeSelection_EcrLstSelectionEleves), {}, false, {},
                                ConfigurerSelectionEleves, {}, &eleves) == 1;
}

}  // namespace vt
