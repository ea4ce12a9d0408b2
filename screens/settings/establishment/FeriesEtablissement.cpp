/*
 * Turns mouse drags, list deletions and a typed date into calls on the holiday and time services,
 * then redraws from what is stored. The calendar widget holds no dates of its own: it asks its
 * PremiereCase callback for the day in its top left cell and hands a finished drag to Peindre as
 * two corners and a value. The page answers both and ends each holiday change with
 * ActualiserListe, which reloads the periods and repaints list and grid. During a drag the cells
 * are drawn from a buffer, and nothing is stored before the button is released. Changing the first
 * Monday also rebuilds the month tabs, since they are derived from that date.
 */
#include "screens/settings/establishment/FeriesEtablissement.h"

#include <QScopedValueRollback>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <algorithm>

#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/reservations/SupDemandeReservation.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/users/CommunAdministration.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// Day 0 of TDateTime, so that day 2 is 1 January 1900 and day 45292 is 1 January 2024. EnQDate and
// DeQDate must share it, or a date would shift on its way to the edit and back.
const QDate Origine(1899, 12, 30);
QDate EnQDate(TDateTime d) { return Origine.addDays(JourEntier(d)); }
TDateTime DeQDate(const QDate& d) { return TDateTime(Origine.daysTo(d)); }
QString TexteDate(TDateTime d) { return EnQDate(d).toString("dd/MM/yyyy"); }

TDateTime PremiereDate() { return TTempsVT::PremiereDate(); }
const TChaineRessource FeriesTexteAu{"SupConstAu", "au"};

// The holidays in the order of their first day.
std::vector<TFicheParametreEtablissementFeries::TLigne> LireJoursFeries() {
  std::vector<TFicheParametreEtablissementFeries::TLigne> v;
  // Without the holiday index the list is simply empty; Ferie makes the same test before it looks
  // up a day.
  if (!XiJourFerie) return v;
  ParcourirJoursFeries([&] {
    const TypeJourFerieXi& j = JourFerieCourant();
    v.push_back({j.Ident, {j.DateDebut, j.DateFin}});
    return false;
  });
  // Row numbers of the list are used as indexes into this vector, so the order set here is also
  // the order on screen.
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.periode.debut < b.periode.debut; });
  return v;
}

bool Ferie(TDateTime d) { return XiJourFerie && EstJourFerie(d); }

}  // namespace

// ---- Calendar ------------------------------------------------------------------------

TCalendrierFeries::TCalendrierFeries(QWidget* parent) : QWidget(parent) {
  setObjectName("GrilleJoursFeries");
  // The extra pixel leaves room for the right and bottom borders of the last cells: 7 * 48 + 1 =
  // 337 wide, 20 + 6 * 36 + 1 = 237 high.
  setFixedSize(7 * LargeurCase + 1, HauteurTitres + 6 * HauteurCase + 1);
}

QRect TCalendrierFeries::RectangleCase(int32_t c, int32_t r) const {
  return QRect(c * LargeurCase, HauteurTitres + r * HauteurCase, LargeurCase, HauteurCase);
}

// False on the row of day names, leaving c and r untouched. Elsewhere the point is brought back to
// the nearest cell, so a drag that leaves the widget sideways or downwards still counts: x = 400
// gives 400 / 48 = 8, clamped to column 6.
bool TCalendrierFeries::CaseAuPoint(const QPoint& p, int32_t& c, int32_t& r) const {
  if (p.y() < HauteurTitres) return false;
  c = std::clamp(p.x() / LargeurCase, 0, 6);
  r = std::clamp((p.y() - HauteurTitres) / HauteurCase, 0, 5);
  return true;
}

// Takes a snapshot of the 42 visible days, cell i being column i % 7 of row i / 7. The drag then
// works on this copy and leaves the stored holidays alone.
void TCalendrierFeries::RemplirTampon() {
  const TDateTime c = PremiereCase ? PremiereCase() : 0;
  for (int32_t i = 0; i < 42; ++i) tampon_[i] = Ferie(c + i);
}

void TCalendrierFeries::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TChaineRessource* jours[7] = {&EcrParametreEtablissementFeriesLun, &EcrParametreEtablissementFeriesMar,
                                      &EcrParametreEtablissementFeriesMer, &EcrParametreEtablissementFeriesJeu,
                                      &EcrParametreEtablissementFeriesVen, &EcrParametreEtablissementFeriesSam,
                                      &EcrParametreEtablissementFeriesDim};
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  for (int32_t c = 0; c < 7; ++c)
    p.drawText(QRect(c * LargeurCase, 0, LargeurCase, HauteurTitres), Qt::AlignCenter, Q(*jours[c]));
  const TDateTime premiere = PremiereDate(), c0 = PremiereCase ? PremiereCase() : 0;
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  QFont petit = font();
  petit.setPointSize(8);
  p.setFont(petit);
  for (int32_t i = 0; i < 42; ++i) {
    const QRect r = RectangleCase(i % 7, i / 7);
    const TDateTime d = c0 + i;
    // Days outside the year keep this dark grey with black text. Inside it a holiday turns red, a
    // working day gets a light background, and a non-working day keeps the dark one with light
    // text.
    QColor fond(0x80, 0x80, 0x80), texte(Qt::black);
    if (DateDansAnnee(premiere, d)) {
      // While dragging, the buffer shows the result to come; otherwise the stored holidays are
      // read at each paint.
      if (glisse_ ? tampon_[i] : Ferie(d)) fond = QColor(0xFF, 0, 0);
      else if (!ouvres.EstDateOuvree(d)) texte = QColor(0xC0, 0xC0, 0xC0);
      else fond = QColor(0xC0, 0xC0, 0xC0);
    }
    p.fillRect(r, fond);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(r);
    p.setPen(texte);
    const QDate q = EnQDate(d);
    p.drawText(r.adjusted(0, 0, 0, -r.height() / 2), Qt::AlignCenter, QString::number(q.day()));
    p.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignCenter,
               Q(TMethodesCalendrier::NomDuMois(q.month(), false, false)));
  }
}

// Starts a drag on a day of the year. Presser runs first, so the list selection is dropped even
// when the day turns out to lie outside the year; in that case glisse_ stays false and the move
// and release handlers ignore what follows.
void TCalendrierFeries::mousePressEvent(QMouseEvent* e) {
  int32_t c = 0, r = 0;
  if (e->button() != Qt::LeftButton || !isEnabled() || !CaseAuPoint(e->position().toPoint(), c, r)) return;
  if (Presser) Presser();
  RemplirTampon();
  c0_ = c1_ = c;
  r0_ = r1_ = r;
  if (!DateDansAnnee(PremiereDate(), (PremiereCase ? PremiereCase() : 0) + 7 * r + c)) return;
  // The copy is made before the pressed day is flipped, so it holds the state each mouse move
  // starts again from.
  std::copy(std::begin(tampon_), std::end(tampon_), std::begin(sauvegarde_));
  // The pressed day decides for the whole drag: starting on a holiday clears all the days covered,
  // starting on an ordinary day makes them all holidays.
  valeur_ = !tampon_[7 * r + c];
  tampon_[7 * r + c] = valeur_;
  glisse_ = true;
  update();
}

void TCalendrierFeries::mouseMoveEvent(QMouseEvent* e) {
  int32_t c = 0, r = 0;
  if (!glisse_ || !CaseAuPoint(e->position().toPoint(), c, r) || (c == c1_ && r == r1_)) return;
  c1_ = c;
  r1_ = r;
  // Starting again from the saved state gives days back when the rectangle shrinks: dragging from
  // column 1 to 4 and back to 2 restores columns 3 and 4.
  std::copy(std::begin(sauvegarde_), std::end(sauvegarde_), std::begin(tampon_));
  const TDateTime premiere = PremiereDate(), c0 = PremiereCase ? PremiereCase() : 0;
  // The drag may go up or left of its starting cell, hence the min and max on both axes. Days
  // outside the year are skipped and keep their state.
  for (int32_t rr = std::min(r0_, r1_); rr <= std::max(r0_, r1_); ++rr)
    for (int32_t cc = std::min(c0_, c1_); cc <= std::max(c0_, c1_); ++cc)
      if (DateDansAnnee(premiere, c0 + 7 * rr + cc)) tampon_[7 * rr + cc] = valeur_;
  update();
}

void TCalendrierFeries::mouseReleaseEvent(QMouseEvent* e) {
  if (!glisse_ || e->button() != Qt::LeftButton) return;
  // Takes in the cell under the pointer at release, in case no move event reported it. It must
  // come before glisse_ is cleared, as the move handler does nothing without a drag.
  mouseMoveEvent(e);
  // Cleared before Peindre so that the repaints it causes read the stored holidays again. A plain
  // click arrives there as a rectangle of one cell.
  glisse_ = false;
  if (Peindre) Peindre(c0_, r0_, c1_, r1_, valeur_);
  update();
}

// ---- The page ----------------------------------------------------------------------------

TFicheParametreEtablissementFeries::TFicheParametreEtablissementFeries(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreEtablissementFeries");
  modifiable_ = EtablissementModifiable();
  TitrePage(this, Q(EcrParametreEtablissementFeriesTitre));
  auto* libelleLundi = new QLabel(Q(EcrParametreEtablissementFeriesTitre1erLundi), this);
  libelleLundi->setGeometry(8, 30, 180, 22);
  lundi_ = new TQLbsSkinEdit(this);
  lundi_->setText(TexteDate(PremiereDate()));
  lundi_->setObjectName("Edit1erLundi");
  lundi_->setGeometry(190, 30, 100, 22);
  lundi_->setEnabled(modifiable_);
  // A date left with Tab or a click is stored as one validated with Return.
  connect(lundi_, &QLineEdit::editingFinished, this, &TFicheParametreEtablissementFeries::ChangerPremierLundi);

  mois_ = new QTabBar(this);
  mois_->setObjectName("TabSetMois");
  mois_->setGeometry(8, 60, 7 * TCalendrierFeries::LargeurCase + 1, 24);
  mois_->setExpanding(false);
  mois_->setDrawBase(false);
  grille_ = new TCalendrierFeries(this);
  grille_->move(8, 86);
  grille_->setEnabled(modifiable_);
  // Evaluated at each call, so the grid follows both the current tab and a new first Monday
  // without being told.
  grille_->PremiereCase = [this] { return PremiereCaseOnglet(PremiereDate(), mois_->currentIndex()); };
  grille_->Presser = [this] {
    liste_->ViderSelection();
    liste_->Liste()->viewport()->update();
  };
  // A rectangle over several weeks is not one run of days: columns 1 to 3 on rows 0 and 1 cover
  // days 1 to 3 and 8 to 10, counted from the first cell. Each period therefore gets its own
  // service call, and the list is reloaded once at the end.
  grille_->Peindre = [this](int32_t c0, int32_t r0, int32_t c1, int32_t r1, bool ferie) {
    for (const TPeriode& p : PeriodesDuRectangle(grille_->PremiereCase(), PremiereDate(), c0, r0, c1, r1))
      AppelSilencieux([&] {
        uint32_t cree = 0;
        ferie ? ServiceJourFerie()->Ajouter(p.debut, p.fin, cree) : ServiceJourFerie()->SupprimerPeriode(p.debut, p.fin);
      });
    ActualiserListe();
  };

  auto* titre2 = new QLabel(Q(EcrParametreEtablissementFeriesTitre2), this);
  titre2->setGeometry(380, 30, 200, 22);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeJoursFeries");
  liste_->Liste()->SetDefaultRowHeight(19);
  // Periods are only deleted here: they are made on the calendar.
  PreparerListeLignes(liste_, 1, modifiable_ ? TKvdOptions{TKvdOption::AvecSuppression} : TKvdOptions{},
                      TScrollStyle::ssVertical, [this](int32_t r) { return LigneDeRangee(r) != nullptr; });
  DeclarerColonnes();
  liste_->setGeometry(380, 60, liste_->LargeurTotale(), 330);
  liste_->setEnabled(modifiable_);
  liste_->SurSelection = [this](TQLSkinListe*) { SuivreSelection(); };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
    const TLigne* ligne = LigneDeRangee(r);
    return ligne ? Q(SupConstDuDate1) + " " + TexteDate(ligne->periode.debut) + " " + Q(FeriesTexteAu) + " " +
                       TexteDate(ligne->periode.fin)
                 : QString();
  };

  ConstruireOnglets();
  mois_->setCurrentIndex(0);
  connect(mois_, &QTabBar::currentChanged, grille_, [this] { grille_->update(); });
  ActualiserListe();
}

void TFicheParametreEtablissementFeries::ConstruireOnglets() {
  // Removing and adding tabs changes the current one, which would repaint the grid on a half-built
  // set of months. Callers refresh the grid themselves through ActualiserListe.
  const QSignalBlocker bloque(mois_);
  while (mois_->count()) mois_->removeTab(0);
  for (int32_t m : MoisDesOnglets(PremiereDate())) mois_->addTab(Q(TMethodesCalendrier::NomDuMois(m, false, false)));
  mois_->setCurrentIndex(OngletDuJour(PremiereDate(), Maintenant()));
}

void TFicheParametreEtablissementFeries::DeclarerColonnes() {
  liste_->SupprimerColonnes();
  // The start and end dates, then a blank column as wide as a bar.
  const std::tuple<const char*, int32_t, QString> colonnes[] = {
      {"1", 76, Q(SupConstDuDate1)}, {"2", 76, Q(SupConstAu1)}, {"3", TQLSkinListe::LargeurAscenseur, QString()}};
  for (const auto& [id, largeur, titre] : colonnes) {
    auto* c = NouvelleColonneAdministration(id, largeur, titre);
    // The first character of the identifier selects the start or the end date; column 3 gets no
    // drawing handler and stays blank.
    const bool debut = id[0] == '1';
    if (id[0] != '3')
      c->SurDessinerCellule = [this, debut](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState) {
        // The row is looked up at paint time, so the handler stays valid after lignes_ has been
        // reloaded.
        const TLigne* ligne = LigneDeRangee(aRow);
        if (QPainter* p = liste->Canvas(); p && ligne)
          DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0),
                                  TexteDate(debut ? ligne->periode.debut : ligne->periode.fin), 3, 2);
      };
    liste_->AjouterInfoColonne(c);
  }
}

const TFicheParametreEtablissementFeries::TLigne* TFicheParametreEtablissementFeries::LigneDeRangee(int32_t rangee) const {
  // With one fixed row, grid row 1 is period 0 and row 0 gives -1, hence null. The pointer
  // returned leads into lignes_ and must not be kept across ActualiserListe, which replaces the
  // vector.
  const int32_t i = rangee - liste_->Liste()->FixedRows();
  return i >= 0 && size_t(i) < lignes_.size() ? &lignes_[size_t(i)] : nullptr;
}

void TFicheParametreEtablissementFeries::ActualiserListe() {
  // Loaded before the row count is set, because drawing and selection both look their rows up in
  // lignes_.
  lignes_ = LireJoursFeries();
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 0);
  liste_->Liste()->viewport()->update();
  SuivreSelection();
  grille_->update();
}

void TFicheParametreEtablissementFeries::SuivreSelection() {
  if (liste_->NombreSelections() < 1) return;
  const TLigne* ligne = LigneDeRangee(int32_t(liste_->LigneSelectionnee(1)) + liste_->Liste()->FixedRows() - 1);
  if (!ligne) return;
  mois_->setCurrentIndex(OngletDeLaDate(PremiereDate(), ligne->periode.debut));
  grille_->update();
}

void TFicheParametreEtablissementFeries::SupprimerSelection() {
  if (!modifiable_ || liste_->NombreSelections() < 1) return;
  const TLigne* ligne = LigneDeRangee(int32_t(liste_->LigneSelectionnee(1)) + liste_->Liste()->FixedRows() - 1);
  if (!ligne) return;
  // Copied out so that the service call does not depend on a pointer into lignes_.
  const uint32_t numero = ligne->numero;
  AppelSilencieux([&] { ServiceJourFerie()->Supprimer(numero); });
  // Cleared before the reload; otherwise SuivreSelection could move the calendar to the month of
  // the period that took the deleted one's row.
  liste_->ViderSelection();
  ActualiserListe();
}

void TFicheParametreEtablissementFeries::ChangerPremierLundi() {
  // The question takes the focus from the date, which ends its entry again.
  if (!modifiable_ || changementLundi_) return;
  // Restores the flag on every way out, including the early returns below.
  const QScopedValueRollback<bool> garde(changementLundi_, true);
  const TDateTime f = PremiereDate();
  // Single digits are accepted, as in 1/9/2025; the edit is rewritten as dd/MM/yyyy afterwards.
  const QDate lue = QDate::fromString(lundi_->text().trimmed(), "d/M/yyyy");
  if (!lue.isValid()) {
    // An unreadable date changes nothing and says why.
    AfficherBoiteDeDialogue(true, Format(EcrParametreEtablissementFeriesDateIllisible.Texte(), {lundi_->text().toStdString()}),
                            "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    lundi_->setText(TexteDate(f));
    return;
  }
  const TDateTime n = LundiLePlusProche(DeQDate(lue));
  // Shown before the question is asked, so the user sees the Monday that would be stored and not
  // the day typed.
  lundi_->setText(TexteDate(n));
  // Leaving the edit without a change ends here, with no question and no write.
  if (JourEntier(n) == JourEntier(f)) return;
  bool feriesPerdus = false;
  // Read again from the stored holidays and not from lignes_. One lost period is enough for the
  // warning, so the search stops at the first.
  for (const TLigne& l : LireJoursFeries())
    if (PeriodePerdue(l.periode, n)) {
      feriesPerdus = true;
      break;
    }
  // The count does not depend on the new date: a single listed request is enough to bring up the
  // question, even when no holiday is lost.
  size_t demandes = 0;
  AppelSilencieux([&] { demandes = ListerDemandesDuDomaine(15, ~uint64_t(0) >> 12).size(); });
  if (feriesPerdus || demandes) {
    std::string message = EcrParametreEtablissementFeriesPerteJoursAttention.Texte() + "\n";
    if (feriesPerdus) {
      // The message gives the whole span of days lost between the old and new first Monday, not
      // the individual holidays in it.
      const TPeriode p = JoursPerdus(f, n);
      message += " - " + Format(EcrParametreEtablissementFeriesPerteJoursFeries.Texte(),
                                {TexteDate(p.debut).toStdString(), TexteDate(p.fin).toStdString()}) + "\n";
    }
    if (demandes) message += " - " + Format(EcrParametreEtablissementFeriesPerteDemande.Texte(), {int32_t(demandes)}) + "\n";
    message += "\n" + EcrParametreEtablissementFeriesContinuer.Texte();
    // Holidays and requests are lost on Yes: No is the default.
    if (AfficherBoiteDeDialogue(true, message, "", false, 0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_DefautRefus,
                                GB_Confirmation) != BD_ReponseOui) {
      // Any answer other than Yes puts the stored date back in the edit and changes nothing.
      lundi_->setText(TexteDate(f));
      return;
    }
  }
  // Must precede the refreshes below: the tabs, the grid and the year limits all read PremiereDate
  // again.
  AppelSilencieux([&] { ServiceParametresTemps()->ModifierPremiereDate(n); });
  ConstruireOnglets();
  ActualiserListe();
  AppelSilencieux([] { ActualiserBarreDomaines(); });
}

}  // namespace vt
