/*
 * Lets the user enter, pick, draw, delete and edit weightings. TFichePonderation hands each
 * field's text to saisie_ and redraws all its fields from it, so the fraction, the decimal value
 * and the equivalence agree. The picker and PonderationsDansLOrdre share two parallel lists that
 * LirePonderations refills from the table in value order. ModifierPonderationDeLaListe ties these
 * together through PortsEditionPonderation: it finds the weighting, opens the entry, stores the
 * value, then compares ranks to tell the list which way the row moved.
 */
#include "screens/curriculum/Ponderations.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "data/civilites/SupPonderation.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/values/Tableaux.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Ponderation.h"
#include "solver/screens/EcranPlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

// The entry's own keys, not the shared buttons' ones.
inline const TChaineRessource Ponderation_Annuler{"SupConstAnnuler1", "Annuler"};
inline const TChaineRessource Ponderation_Valider{"SupConstValider1", "Valider"};

void Informer(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

}  // namespace

// Tells which keys end a field's entry. tvAucune leaves the key to the field as ordinary typing,
// and the page keys count as the up and down arrows.
TypeToucheDeValidation ToucheValidationPonderation(int touche, Qt::KeyboardModifiers etat) {
  using T = TypeToucheDeValidation;
  switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return T::tvRetour;
    case Qt::Key_Tab: return etat.testFlag(Qt::ShiftModifier) ? T::tvTabulationArriere : T::tvTabulationAvant;
    case Qt::Key_Backtab: return T::tvTabulationArriere;
    // The keypad's slash acts as Tab, so 3 / 4 can be typed as a fraction without leaving the
    // keypad. The main keyboard's slash stays an ordinary character.
    case Qt::Key_Slash: return etat.testFlag(Qt::KeypadModifier) ? T::tvTabulationAvant : T::tvAucune;
    case Qt::Key_Up:
    case Qt::Key_PageUp: return T::tvFlecheHaut;
    case Qt::Key_Down:
    case Qt::Key_PageDown: return T::tvFlecheBas;
    default: return T::tvAucune;
  }
}

TFichePonderation::TFichePonderation(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrSaisiePonderationTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FichePonderation");
  auto* colonne = new QVBoxLayout(Client());
  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(8);
  ligne->addWidget(new QLabel(Q(SupConstPonderation_4), Client()));
  auto* fraction = new QVBoxLayout;
  fraction->setSpacing(1);
  numerateur_ = Nomme(new TQLbsSkinEdit(Client()), "PanelNumerateurSaisi");
  numerateur_->setMaxLength(6);
  denominateur_ = Nomme(new TQLbsSkinEdit(Client()), "PanelDenominateurSaisi");
  denominateur_->setMaxLength(5);
  auto* barre = new QFrame(Client());
  barre->setFrameShape(QFrame::HLine);
  for (QWidget* w : {static_cast<QWidget*>(numerateur_), static_cast<QWidget*>(barre),
                     static_cast<QWidget*>(denominateur_)})
    fraction->addWidget(w);
  ligne->addLayout(fraction);
  ligne->addWidget(new QLabel("=", Client()));
  decimale_ = Nomme(new TQLbsSkinEdit(Client()), "PanelValeurDecimaleSaisie");
  decimale_->setMaxLength(7);
  ligne->addWidget(decimale_);
  approche_ = Nomme(new QLabel(Client()), "LabelDrapeauValeurApprochee");
  // The negative space takes back most of the row's spacing of 8, so the approximation mark sits
  // close to the decimal value.
  ligne->addSpacing(-7);
  ligne->addWidget(approche_);
  apercu_ = Nomme(new QLabel(Client()), "PanelApercu");
  ligne->addWidget(apercu_);
  ligne->addStretch(1);
  colonne->addLayout(ligne);
  equivalence_ = Nomme(new QLabel(Client()), "PanelEquivalence");
  colonne->addWidget(equivalence_);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, Q(Ponderation_Annuler), "BtnAnnuler"},
                                                    {valider_, Q(Ponderation_Valider), "BtnValider"}}));
  // The dialog must see the keys before the fields do: a plain Tab would move the focus without
  // handing the text to saisie_.
  for (TQLbsSkinEdit* e : {numerateur_, denominateur_, decimale_}) e->installEventFilter(this);
  connect(valider_, &QAbstractButton::clicked, this, [this] { Valider(); });
  // SaisirPonderation takes only the result 1 as accepted, so 2 leaves the caller's value alone.
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  SetClientSize(370, 142);
  // Must come after the widgets are built, since Afficher writes into them. SaisirPonderation
  // replaces this starting value before showing the dialog.
  SetValeur(ValeurUnite);
}

void TFichePonderation::SetValeur(uint32_t valeur) {
  saisie_.SetValeur(valeur);
  Afficher();
}

// Rewrites the fields from saisie_, never from what was typed, so after a refusal they show the
// value actually held.
void TFichePonderation::Afficher() {
  const uint32_t v = saisie_.Valeur();
  numerateur_->setText(Q(saisie_.Numerateur()));
  denominateur_->setText(Q(saisie_.Denominateur()));
  decimale_->setText(Q(FormaterPonderation(v, 9)));
  // Format 10 serves here only for its ending: the mark goes to its own label and stays out of the
  // editable decimal field, whose text is in format 9.
  const std::string approche = FormaterPonderation(v, 10);
  approche_->setText(approche.ends_with(MarqueValeurApprochee) ? Q(std::string(MarqueValeurApprochee)) : QString());
  // A value of 3/4 shows as a stacked fraction; one that reduces to 2/1 shows as ( 2 ).
  const auto f = ReduirePonderation(v);
  // The reduced form between parentheses: a stacked fraction, or the whole value.
  apercu_->setText(f.Denominateur == 1
                       ? QString("( %1 )").arg(f.Numerateur)
                       : QString("( <sup>%1</sup>/<sub>%2</sub> )").arg(f.Numerateur).arg(f.Denominateur));
  apercu_->setVisible(saisie_.ApercuVisible());
  QPalette p = apercu_->palette();
  // The normal colour is set again explicitly, otherwise the red would outlast the value that
  // caused it.
  p.setColor(QPalette::WindowText, saisie_.TropGrande() ? QColor(Qt::red) : palette().color(QPalette::WindowText));
  apercu_->setPalette(p);
  equivalence_->setText(Q(EcrSaisiePonderationValeurHMS) + " " + Q(FormaterPonderation(v, 3)));
}

void TFichePonderation::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // The numerator's entry opens at once.
  numerateur_->setFocus();
  // With the text selected, the first digit typed replaces the old numerator.
  numerateur_->selectAll();
}

// Hands the field's text to saisie_, redraws, then moves the focus according to the key. The
// redraw comes first, so the next field already holds the new value when it receives the focus.
// Typing 3, keypad slash, 4, Enter goes from numerator to denominator and ends on the validation
// button, if both numbers are accepted.
void TFichePonderation::Saisi(TQLbsSkinEdit* champ, TypeToucheDeValidation touche) {
  using T = TypeToucheDeValidation;
  if (champ == numerateur_) {
    // A refused numerator sends the focus to the validation button whatever the key, and shows no
    // message.
    if (!saisie_.SaisirNumerateur(numerateur_->text().toStdString())) {
      Afficher();
      valider_->setFocus();
      return;
    }
    Afficher();
    if (touche == T::tvTabulationAvant || touche == T::tvFlecheBas || touche == T::tvFin ||
        touche == T::tvPageBas || touche == T::tvFlecheDroite)
      denominateur_->setFocus();
    else
      valider_->setFocus();
  } else if (champ == denominateur_) {
    std::string refus;
    // Here a refusal leaves the focus where it is, so the denominator can be typed again. The
    // reason is told only when saisie_ gives one.
    if (!saisie_.SaisirDenominateur(denominateur_->text().toStdString(), refus)) {
      if (!refus.empty()) Informer(refus);
      Afficher();
      return;
    }
    Afficher();
    if (touche == T::tvTabulationArriere || touche == T::tvFlecheHaut || touche == T::tvDebut ||
        touche == T::tvPageHaut || touche == T::tvFlecheGauche)
      numerateur_->setFocus();
    else if (touche == T::tvFlecheDroite)
      decimale_->setFocus();
    else
      valider_->setFocus();
  } else {
    // No refusal is handled for the decimal value: the redraw shows what saisie_ kept, and each
    // ending key leads to the validation button.
    saisie_.SaisirDecimal(decimale_->text().toStdString());
    Afficher();
    valider_->setFocus();
  }
}

bool TFichePonderation::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* champ = qobject_cast<TQLbsSkinEdit*>(objet);
    auto* k = static_cast<QKeyEvent*>(e);
    const TypeToucheDeValidation t = ToucheValidationPonderation(k->key(), k->modifiers());
    if (champ && t != TypeToucheDeValidation::tvAucune) {
      Saisi(champ, t);
      // The key is consumed; passed on, it could move the focus a second time or trigger the
      // dialog's default button.
      return true;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

void TFichePonderation::Valider() {
  std::string refus;
  // On a refusal the dialog stays open after the message, with its entry intact.
  if (!saisie_.PeutValider(refus)) {
    Informer(refus);
    return;
  }
  done(1);
}

// valeur is both the starting value and the result, and is written only when the dialog was
// validated.
bool SaisirPonderation(uint32_t& valeur, QWidget* parent) {
  TFichePonderation fiche(parent);
  fiche.SetValeur(valeur);
  const bool ok = fiche.exec() == 1;
  if (ok) valeur = fiche.Valeur();
  return ok;
}

// ---- Cells -----------------------------------------------------------------------------

int32_t DecalageAlignementFraction(const QFontMetrics& m, const QString& texte) {
  // Gives how far to pull a right-aligned fraction to the left so that the slashes line up from
  // row to row. If the reference measures 40 pixels and "/4" measures 14, the shift is 26 and the
  // slash starts 40 from the edge. A text without a slash shifts by the full 40 and ends where the
  // slashes begin.
  const int32_t reference = m.horizontalAdvance("/" + QString::number(ValeurUnite));
  const qsizetype barre = texte.indexOf('/');
  return reference - (barre < 0 ? 0 : m.horizontalAdvance(texte.mid(barre)));
}

int32_t DecalageAlignementDecimal(const QFontMetrics& m, const QString& texte) {
  const QChar separateur = QChar(SeparateurDecimalPonderation());
  // The same method applied to the decimal separator. Room is kept for three decimals and the
  // approximation mark, so a marked value and an unmarked one still line up.
  const int32_t reference =
      m.horizontalAdvance(QString(separateur) + "000" + QString::fromUtf8(MarqueValeurApprochee));
  const qsizetype virgule = texte.indexOf(separateur);
  return reference - (virgule < 0 ? 0 : m.horizontalAdvance(texte.mid(virgule)));
}

// Takes a value, not a weighting's number. milieu is counted from the cell's left edge: with a
// cell 100 wide and milieu at 60, the fraction has the pixels 3 to 59 and the decimal value 63 to
// 99, before the alignment shifts.
void DessinerPonderation(QPainter& p, const QRect& cellule, uint32_t valeur, int32_t milieu) {
  const QFontMetrics m = p.fontMetrics();
  const QString fraction = Q(FormaterPonderation(valeur, 6));
  const QString decimale = Q(FormaterPonderation(valeur, 10));
  QRect gauche(cellule.left() + 3, cellule.top(), milieu - 3, cellule.height());
  gauche.setRight(gauche.right() - DecalageAlignementFraction(m, fraction));
  p.drawText(gauche, Qt::AlignVCenter | Qt::AlignRight, fraction);
  QRect droite(cellule.left() + milieu + 3, cellule.top(), cellule.width() - milieu - 3, cellule.height());
  droite.setRight(droite.right() - DecalageAlignementDecimal(m, decimale));
  p.drawText(droite, Qt::AlignVCenter | Qt::AlignRight, decimale);
}

// ---- Deletion --------------------------------------------------------------------------

bool SupprimerPonderations(const std::vector<uint32_t>& numeros) {
  // Binds the deletion below to the real table; the default's number is read once, before anything
  // goes.
  return SupprimerPonderations(
      numeros, NumeroPonderationParDefaut(), PonderationUtilisee,
      [](TArrayOfNumero* t) { return SupprimerTableauPonderations(t); },
      [](uint32_t numero) {
        // Read before the deletion's refusal is told: a weighting that stayed
        // is still in the table.
        for (const auto& [n, valeur] : PonderationsDansLOrdre())
          if (n == numero) return FormaterPonderation(valeur, FormatPonderationParDefaut());
        return std::string();
      });
}

// Takes its table accesses as functions, so the rules on the default weighting hold whatever
// stands behind them. The result is true as soon as some weightings went.
bool SupprimerPonderations(const std::vector<uint32_t>& numeros, uint32_t defaut,
                           const std::function<bool(uint32_t)>& utilisee,
                           const std::function<bool(TArrayOfNumero*)>& supprimer,
                           const std::function<std::string(uint32_t)>& nom) {
  // Only the default weighting selected alone gets this message. Selected with others, it is
  // sorted among those in use by the test below, and the others can still go.
  if (numeros.size() == 1 && numeros[0] == defaut) {
    Informer(SupAffPonderationSuppressionImpossible.Texte());
    return false;
  }
  static const TTextesSuppression textes{&SupAffPonderationLaPonderationSelectionnee,
                                         &SupAffPonderationLesPonderationsSelectionnees,
                                         &SupAffPonderationUnePonderationSur,
                                         &SupAffPonderationPonderationsSur,
                                         &Suppression_EstUtilisee,
                                         &Suppression_SontUtilisees,
                                         &SupAffPonderationCettePonderationEstUtilisee,
                                         &SupAffPonderationCesPonderationsSontUtilisees};
  // The default weighting is the table's own: counted as in use, never sent.
  // After a partial refusal some went: the list must be read again.
  return SupprimerSelection(
             TCardinalDynArray(numeros.begin(), numeros.end()),
             [defaut, &utilisee](uint32_t n) { return n != defaut && !utilisee(n); }, textes, supprimer, {}, {}, nom)
      .Certaines();
}

// ---- Picker ----------------------------------------------------------------------------

namespace {

// These two lists are parallel: the same index gives a row's value and its number, so they must be
// filled and cleared together. A call to PonderationsDansLOrdre refills them too, including while
// the picker is drawing from them.
VT_INSTANCE_STATIQUE(ValeursListees, std::vector<uint32_t>)
VT_INSTANCE_STATIQUE(NumerosListes, std::vector<uint32_t>)

void LirePonderations() {
  // Cleared before the table is tested, so an absent table gives empty lists instead of the
  // previous rows.
  ValeursListees().clear();
  NumerosListes().clear();
  if (!XiPonderation) return;
  TypePonderationXi p;
  uint32_t n = 0;
  // Ranks start at 1 in the value index, and the first one that cannot be read ends the loop. That
  // order is the one shown and the one ranks are compared in.
  for (uint32_t rang = 1; LireEnregistrementRang(XiPonderation, IndexPonderationValeur, rang, &p, sizeof p, n); ++rang) {
    ValeursListees().push_back(p.Valeur);
    NumerosListes().push_back(n);
  }
}

void DessinerColonne(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  // Fixed rows are not weightings: the first data row becomes 0, and a fixed row gives a negative
  // r that is left undrawn.
  const int32_t r = aRow - liste->FixedRows();
  if (!p || r < 0 || r >= int32_t(ValeursListees().size())) return;
  const uint32_t v = ValeursListees()[size_t(r)];
  // Display position p is grid column p - 1.
  const auto* colonnes = dynamic_cast<const TKvdStringList*>(liste);
  // Goes by the column's identifier, not its position, so the right text is drawn even when the
  // columns change places. A list of another type gets the fraction.
  const bool fraction = !colonnes || colonnes->IdentifiantColonneAffichee(aCol + 1) == "1";
  const QString texte = Q(FormaterPonderation(v, fraction ? 6 : 10));
  const QFontMetrics m = p->fontMetrics();
  QRect zone = rect.adjusted(8, 0, -8, 0);
  // Moving the right edge is enough, since the text is drawn against it.
  zone.setRight(zone.right() -
                (fraction ? DecalageAlignementFraction(m, texte) : DecalageAlignementDecimal(m, texte)));
  p->drawText(zone, Qt::AlignVCenter | Qt::AlignRight, texte);
}

}  // namespace

bool SelectionnerPonderation(const QString& titre, uint32_t& numero) {
  // Must come before the display, which needs the number of rows and whose cells are drawn from
  // these lists.
  LirePonderations();
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  f.InitialiserSelection(GS_Liste, false, true, false, 0, false);
  f.GenreNouveau = 2;
  f.SetCaption(titre);
  f.BoutonAnnuler()->SetCaption(Q(ecrcalcu::SupConstFermer));
  TQLSkinListe* l = f.ListeSelection();
  // The selection dialog is a shared instance, so the columns of its previous use must go before
  // these are added. The identifiers "1" and "2" are the ones DessinerColonne relies on.
  l->SupprimerColonnes();
  l->AjouterColonne("1", 140, "", TFicheSelection::ModifierCellule, DessinerColonne);
  l->AjouterColonne("2", 100, "", TFicheSelection::ModifierCellule, DessinerColonne);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  const int32_t r =
      f.AfficherSelection(RectangleFenetrePrincipale(), int32_t(ValeursListees().size()), {}, {}, true, false);
  // Giving up, or validating with nothing selected, leaves numero untouched.
  if (r != 1 || l->NombreSelections() == 0) return false;
  const uint32_t ligne = l->LigneSelectionnee(1) - 1;
  if (ligne >= NumerosListes().size()) return false;
  numero = NumerosListes()[ligne];
  return true;
}

}  // namespace vt

namespace vt {

// Returns (number, value) pairs in value order. They are copies, so a later reading of the table
// does not disturb the caller's list.
std::vector<std::pair<uint32_t, uint32_t>> PonderationsDansLOrdre() {
  LirePonderations();
  std::vector<std::pair<uint32_t, uint32_t>> r;
  r.reserve(NumerosListes().size());
  for (size_t i = 0; i < NumerosListes().size(); ++i) r.emplace_back(NumerosListes()[i], ValeursListees()[i]);
  return r;
}

TPortsEditionPonderation& PortsEditionPonderation() {
  // The functions are given by position, so their order must follow the fields of
  // TPortsEditionPonderation. The object is handed out by modifiable reference, which lets a
  // caller replace any of them.
  static TPortsEditionPonderation ports{
      [](uint32_t& valeur) { return SaisirPonderation(valeur); },
      [] { return PonderationsDansLOrdre(); },
      [](uint32_t valeur) { return CreerPonderation(valeur); },
      [](uint32_t numero, uint32_t valeur) { return ModifierValeurPonderation(numero, valeur); },
      [] { CalculerTauxOccupationRessources(); },
      [] { SignalerModificationBase(); }};
  return ports;
}

namespace {

// The rank of a weighting in value order; -1 when absent.
int64_t RangDansLOrdre(const std::vector<std::pair<uint32_t, uint32_t>>& liste, uint32_t numero) {
  for (size_t i = 0; i < liste.size(); ++i)
    if (liste[i].first == numero) return int64_t(i);
  return -1;
}

}  // namespace

// Opens the entry for a row and stores the result. accepte ends true only on the creation row when
// the entry was not given up. remonte is written only when the value is refused or the row changes
// rank; otherwise it keeps what the caller put in it, so it must be initialised first.
void ModifierPonderationDeLaListe(bool ligneCreation, uint32_t numero, bool& accepte, bool& remonte) {
  const TPortsEditionPonderation& p = PortsEditionPonderation();
  accepte = ligneCreation;
  uint32_t valeur = 0;
  int64_t rangAvant = -1;
  if (!ligneCreation) {
    const auto liste = p.Liste ? p.Liste() : std::vector<std::pair<uint32_t, uint32_t>>{};
    rangAvant = RangDansLOrdre(liste, numero);
    // The weighting is no longer in the table, so there is nothing to edit and no message.
    if (rangAvant < 0) return;
    valeur = liste[size_t(rangAvant)].second;
    // Recognised by its value, not its number, and refused before the entry opens.
    if (valeur == ValeurPonderationParDefaut) {
      Informer(EcrEtatModifImpossiblePonderation.Texte());
      return;
    }
  }
  // The creation row opens on 0, an existing weighting on its current value.
  if (!p.Saisir || !p.Saisir(valeur)) {
    accepte = false;
    return;
  }
  // A missing Creer or Modifier counts as a failure and ends in the same message as a value
  // already listed.
  const bool reussi = ligneCreation ? (p.Creer && p.Creer(valeur)) : (p.Modifier && p.Modifier(numero, valeur));
  if (!reussi) {
    Informer(EcrEtatValeurDejaDansListe.Texte());
    remonte = false;
    return;
  }
  if (!ligneCreation) {
    // The list is read again because a new value changes the order. From rank 4 to 2, remonte
    // becomes true; from 2 to 4, false.
    const int64_t rangApres = RangDansLOrdre(p.Liste ? p.Liste() : std::vector<std::pair<uint32_t, uint32_t>>{}, numero);
    if (rangApres >= 0 && rangApres < rangAvant) remonte = true;
    if (rangApres > rangAvant) remonte = false;
    // A weighting's value changes the weighted hours every occupation counts.
    if (p.ApresModification) p.ApresModification();
  }
  // Reached only after a successful creation or change.
  if (p.SignalerModification) p.SignalerModification();
}

}  // namespace vt
