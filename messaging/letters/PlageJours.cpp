/*
 * Turns the planner's week selection and two kept days into the contents of two day pickers.
 * Remplir does each refresh: it works out the start first, because the end is adjusted against it,
 * then stores the adjusted days. A user's choice comes back as an index into dates kept in step
 * with the picker's entries, is held within the other bound, and leads to a new refresh before
 * SurChangement runs.
 */
#include "messaging/letters/PlageJours.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/resources/rules/ArchiveCourrier.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

const TChaineRessource PlageDu{"SupConstDu", "Du"};
const TChaineRessource PlageAu{"SupConstAu", "au"};

// The first and last week of the planner's week selection; 0 for none.
void BornesSelection(int32_t& premiere, int32_t& derniere) {
  // Bit n stands for week n: with bits 3 and 5 set (40), 3 zeros trail and 58 lead, giving weeks 3
  // and 63 - 58 = 5. An empty mask is tested apart, as the counts would give 64 and -1.
  const uint64_t semaines = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  premiere = semaines ? std::countr_zero(semaines) : 0;
  derniere = semaines ? 63 - std::countl_zero(semaines) : 0;
}

void RemplirCombo(QComboBox* combo, const TJoursOuvresSemaine& jours, std::vector<TDateTime>& dates) {
  // Clearing and refilling would emit currentIndexChanged and start Remplir again through
  // ChoisirDebut or ChoisirFin.
  const QSignalBlocker bloque(combo);
  combo->clear();
  for (const std::string& t : jours.textes) combo->addItem(Q(t));
  dates = jours.dates;
  combo->setEnabled(jours.actif);
  if (jours.choisi >= 0) combo->setCurrentIndex(jours.choisi);
}

}  // namespace

TPlageJoursArchive::TPlageJoursArchive(QWidget* parent, TDateTime debut, TDateTime fin)
    : QWidget(parent), debut_(debut), fin_(fin) {
  setObjectName("PanelDates");
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(0, 0, 0, 0);
  auto* du = new QLabel(Q(PlageDu), this);
  du->setObjectName("LabelDu");
  debut__ = new QComboBox(this);
  debut__->setObjectName("ComboDateDebut");
  auto* au = new QLabel(Q(PlageAu), this);
  au->setObjectName("LabelAu");
  fin__ = new QComboBox(this);
  fin__->setObjectName("ComboDateFin");
  for (QWidget* w : std::initializer_list<QWidget*>{du, debut__, au, fin__}) ligne->addWidget(w);
  ligne->addStretch();
  connect(debut__, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirDebut(i); });
  connect(fin__, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirFin(i); });
  Remplir();
}

// The kept days can outlive the week selection, so the picker's state is tested too.
bool TPlageJoursArchive::Active() const { return debut_ != 0 && fin_ != 0 && debut__->isEnabled(); }

void TPlageJoursArchive::Remplir() {
  int32_t premiere = 0, derniere = 0;
  BornesSelection(premiere, derniere);
  // By default the first working day of the first week and the last of
  // the last week.
  const TJoursOuvresSemaine jours = JoursSemaine(premiere, 0);
  const TBornePeriode debut = AjusterJourPeriode(jours.jours.empty() ? 1 : jours.jours.front(), premiere, 0, debut_);
  const TBornePeriode fin = AjusterJourPeriode(7, derniere, debut.date, fin_);
  RemplirCombo(debut__, debut.jours, datesDebut_);
  RemplirCombo(fin__, fin.jours, datesFin_);
  // Without a selected week the kept days stay as they are, ready for a later selection.
  if (premiere != 0) {
    debut_ = debut.date;
    fin_ = fin.date;
  }
}

void TPlageJoursArchive::Definir(TDateTime debut, TDateTime fin) {
  debut_ = debut;
  fin_ = fin < debut ? debut : fin;
  Remplir();
}

void TPlageJoursArchive::ChoisirDebut(int item) {
  if (item < 0 || size_t(item) >= datesDebut_.size()) return;
  // A start of 45012 against an end of 45010 becomes 45010; an end of 0 sets no limit.
  debut_ = fin_ != 0 && datesDebut_[size_t(item)] > fin_ ? fin_ : datesDebut_[size_t(item)];
  Remplir();
  if (SurChangement) SurChangement();
}

void TPlageJoursArchive::ChoisirFin(int item) {
  if (item < 0 || size_t(item) >= datesFin_.size()) return;
  fin_ = datesFin_[size_t(item)] < debut_ ? debut_ : datesFin_[size_t(item)];
  Remplir();
  if (SurChangement) SurChangement();
}

}  // namespace vt
