#pragma once
// The two small dialogs on the request list's filters: the settings of the
// list (the states shown and only the user's own requests), opened by the
// list's title button and applied whatever way it closes; and the
// extraction, the same filters with a date, whose OK replaces the list's
// extraction by the requests that pass them.

#include <array>
#include <cstdint>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QDateEdit;

namespace vt {

class TQLSkinCheckBox;
class TQLbsSkinButton;

namespace demandes {
VT_TEXTE(EcrParametresDemandeReservationAffichage, "Affichage")
VT_TEXTE(EcrParametresDemandeReservationFiltrerListe, "Afficher les demandes :")
VT_TEXTE(EcrParametresDemandeReservationVoirMesDemandesDestinataire,
         "Uniquement les demandes dont je suis destinataire")
VT_TEXTE(EcrExtractionDemandeReservationTitre, "Extraction des demandes de réservation")
VT_TEXTE(EcrExtractionDemandeReservationEtatsDemande, "Etats des demandes")
VT_TEXTE(EcrExtractionDemandeReservationExtraireDemande, "Extraire les demandes dont le premier cours est avant le")
VT_TEXTE(EcrExtractionDemandeReservationDateDemande, "Date")
VT_TEXTE(EcrCrsJrDateHorsLimites, "La date doit être comprise dans l'année scolaire")
}  // namespace demandes

// Both dialogs: the only-mine flag (1 or 0) and the states (bit 1 pending,
// 2 cancelled, 4 validated, 8 refused), set before showing, read after.
class TFicheParametresListeDemandeReservation : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParametresListeDemandeReservation(QWidget* parent, bool extraction = false);
  uint8_t UniquementLesMiennes = 0;
  uint8_t Etats = 15;
  // Validated, cancelled, pending, refused, only mine.
  TQLSkinCheckBox* Case(int i) const { return cases_[size_t(i)]; }
  TQLbsSkinButton* BoutonFermer() const { return fermer_; }

 protected:
  void showEvent(QShowEvent* e) override;
  std::array<TQLSkinCheckBox*, 5> cases_{};
  TQLbsSkinButton* fermer_ = nullptr;
};

class TFicheExtractionDemandeReservation : public TFicheParametresListeDemandeReservation {
  Q_OBJECT
 public:
  explicit TFicheExtractionDemandeReservation(QWidget* parent);
  TDateTime Date() const noexcept { return date_; }
  // A date before the base's first date or a year after it becomes the
  // first date; shown in the entry.
  void SetDateSaisie(TDateTime date);
  // The entry read on leaving it: a date outside the base's year is
  // refused in a box and the entry shows the dialog's date again.
  void QuitterSaisieDate();
  QDateEdit* SaisieDate() const { return saisie_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  TDateTime date_ = 0;
  QDateEdit* saisie_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};

// The settings dialog shown modally; both values are read back whatever
// way it closed.
void ExecuterParametresListeDemandes(QWidget* parent, uint8_t& uniquementLesMiennes, uint8_t& etats);

}  // namespace vt
