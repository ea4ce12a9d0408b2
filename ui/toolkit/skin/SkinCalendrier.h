#pragma once
// The month calendar: a grid of day numbers under a rounded header holding a
// month drop-down and a year spin edit. It honours a lower and an upper date
// bound and forbidden week days: forbidden days are shown apart and cannot be
// picked, and the drop-down offers only the months the bounds allow. The
// pop-up calendar is the same with a rounded outline; it drops down from the
// date edit.

#include <QCalendarWidget>

#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/SaisieDate.h"
#include "ui/toolkit/skin/SkinPack.h"

namespace vt {

class TQLPanelArrondi;
class TQLbsSkinComboBox;
class TQLbsSkinSpinEdit;

class TQLbsSkinMonthCalendar : public QCalendarWidget, public TbsControleSkinnable {
  Q_OBJECT
 public:
  explicit TQLbsSkinMonthCalendar(QWidget* parent = nullptr);

  QDate Date() const { return selectedDate(); }
  // A date outside the bounds is brought to the nearest bound.
  void SetDate(const QDate& date);
  TJoursSemaine JoursInterdits() const noexcept { return joursInterdits_; }
  void SetJoursInterdits(TJoursSemaine valeur);
  QDate DateMin() const { return dateMin_; }
  void SetDateMin(const QDate& valeur);
  QDate DateMax() const { return dateMax_; }
  void SetDateMax(const QDate& valeur);
  bool EstDateInterdite(const QDate& date) const;
  bool BoldDays = false;
  // The first day of the week, 0 Sunday .. 6 Saturday.
  int32_t PremierJour() const { return firstDayOfWeek() % 7; }
  // The short day name over column k (0..6) of the grid.
  QString NomJourColonne(int32_t k) const;
  TCouleur CouleurLigne() const noexcept { return couleurLigne_; }
  TCouleur Color() const noexcept { return couleur_; }
  // Called when the user picks a day.
  std::function<void(QObject*)> OnNumberClick;
  const std::array<int32_t, 12>& MoisListe() const noexcept { return moisListe_; }
  TQLbsSkinComboBox* ListeMois() const { return listeMois_; }
  TQLbsSkinSpinEdit* EditAnnee() const { return editAnnee_; }
  // The grid as it is drawn now.
  TGeometrieCalendrier Geometrie() const;
  // The day under a point of the calendar (0: none).
  int32_t JourSousPoint(const QPoint& point) const;
  void MettreAJour();
  QSize sizeHint() const override { return {200, 150}; }
  QSize minimumSizeHint() const override { return {150, 120}; }

 signals:
  void Click();

 protected:
  VT_EVENEMENTS_QT(paint, resize, mouseRelease, mousePress, show);
  void ChargerSkin() override;
  void Peindre(QPainter& p);

 private:
  void DisposerEntete();
  bool ConstruireListeMois();
  void ChoixMois(int index);
  void SaisieAnnee(int valeur);

  TQLPanelArrondi* entete_;
  TQLbsSkinComboBox* listeMois_;
  TQLbsSkinSpinEdit* editAnnee_;
  TCouleur couleurLigne_ = 0x999999;
  TCouleur couleur_ = clBtnFace;
  TJoursSemaine joursInterdits_ = 0;
  QDate dateMin_;
  QDate dateMax_;
  std::array<int32_t, 12> moisListe_{};
  bool miseAJour_ = false;
};

class TQLbsSkinPopupMonthCalendar : public TQLbsSkinMonthCalendar, public IArrondissable {
  Q_OBJECT
 public:
  explicit TQLbsSkinPopupMonthCalendar(QWidget* parent = nullptr);
  TQLCustomArrondi& Arrondi() override { return arrondi_; }

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  void ChargerSkin() override;

 private:
  TQLCustomArrondi arrondi_{this};
  QRegion region_;
};

}  // namespace vt
