#pragma once
// The calendar print ("SPECIAL.CALENDRIER"), opened by the calendar
// screen's two buttons with the byte 1 (general) or 0 (detailed): the
// general calendar, a table of the 52 weeks with a line per calendar and a
// line per period under a heading of months, week dates and numbers; the
// detailed calendar, a page per calendar of month boxes whose days carry
// the colours (or marks) of their periods. Each form keeps its own settings
// and page set-up.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace vt {

class TImprimableCalendrier;
class TQLSkinCustomDomaine;
class TProprietes;

VT_TEXTE(EcrImpCalendrierImpressionCalendrier, "Impression des calendriers")
VT_TEXTE(EcrImpCalendrierGeneral, "Calendrier général")
VT_TEXTE(EcrImpCalendrierDetaille, "Calendrier détaillé")
VT_TEXTE(EcrImpCalendrierUnClaendrierParPage, "Un calendrier par page")
VT_TEXTE(EcrImpCalendrierImprimerPeriodeVide, "Imprimer les périodes vides")
VT_TEXTE(EcrImpCalendrierImprimerNumeroSemaine, "Imprimer les numéros de semaine")
VT_TEXTE(EcrImpCalendrierImprimerLegendePeriode, "Imprimer la légende des périodes")
VT_TEXTE(EcrImpCalendrierImprimerPeriodesAImprimer, "Périodes à imprimer")
inline const TChaineRessource EcrImpCalendrier_Calendriers{"SupConstCalendriers1", "Calendriers"};

// The calendars selected in the calendar screen, filled by that screen's
// layer at start; unset, the selection is empty.
std::function<std::vector<uint32_t>()>& CalendriersSelectionnesImpression();

class TFicheImpCalendrier : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpCalendrier(QWidget* parent = nullptr);
  ~TFicheImpCalendrier() override;

  bool CalendrierGeneral() const noexcept { return general_; }
  // The calendars of a data choice (0 selection, 1 extraction) in order.
  static std::vector<uint32_t> CalendriersAImprimer(int choix);
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  QRadioButton* BoutonGeneral() const noexcept { return boutonGeneral_; }
  QRadioButton* BoutonDetaille() const noexcept { return boutonDetaille_; }
  QCheckBox* CaseUnParPage() const noexcept { return unParPage_; }
  QCheckBox* CasePeriodeVide() const noexcept { return periodeVide_; }
  QCheckBox* CaseNumeroSemaine() const noexcept { return numeroSemaine_; }
  QCheckBox* CaseLegende() const noexcept { return legende_; }
  QCheckBox* CasePeriode(int p) const { return casesPeriodes_[size_t(p - 1)]; }
  TQLSkinCustomDomaine* EditeurMois() const noexcept { return editeurMois_; }
  uint16_t MoisAImprimer() const noexcept { return mois_; }
  uint8_t PeriodesAImprimer() const noexcept { return periodes_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  void showEvent(QShowEvent* e) override;

 private:
  TProprietes* SousArbre(bool general);
  void ChargerReglages();
  void SauverReglages();
  void ChangerForme(bool general);
  void Disposer();

  TImprimableCalendrier* imprimable_ = nullptr;
  TProprietes* racine_ = nullptr;
  bool general_ = true;
  bool avecUnParPage_ = false, avecPeriodeVide_ = false, avecNumeroSemaine_ = true, avecLegende_ = true;
  uint8_t periodes_ = 62;
  uint16_t mois_ = 0;
  QGroupBox* groupeChoix_ = nullptr;
  QRadioButton* boutonGeneral_ = nullptr;
  QRadioButton* boutonDetaille_ = nullptr;
  QGroupBox* groupeGeneral_ = nullptr;
  QGroupBox* groupeDisposition_ = nullptr;
  QGroupBox* groupeDetaille_ = nullptr;
  QCheckBox* unParPage_ = nullptr;
  QCheckBox* periodeVide_ = nullptr;
  QCheckBox* numeroSemaine_ = nullptr;
  QCheckBox* legende_ = nullptr;
  std::vector<QCheckBox*> casesPeriodes_;
  TQLSkinCustomDomaine* editeurMois_ = nullptr;
};

void EnregistrerImpressionCalendrier();

}  // namespace vt
