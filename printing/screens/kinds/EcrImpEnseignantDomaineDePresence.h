#pragma once
// The teachers' presence print ("PROFESSEURS.PRESENCE"), two prints with
// their own settings: the presence weeks, a line per teacher with the
// columns placed in the layout editor and a bar of 52 weeks under the bands
// of the months; the calendar of presence days, a page per teacher of
// month boxes whose days with a course are marked.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vt {

class TRapportOldListeVT;
class TImprimablePresenceEnseignants;
class TQLSkinCustomDomaine;
class TProprietes;

VT_TEXTE(EcrImpEnseignantDomaineDePresenceTitreFenetre, "Impression des semaines de présence des enseignants")
VT_TEXTE(EcrImpEnseignantDomaineDePresencetitre, "Semaines de présence des enseignants")
VT_TEXTE(EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence, "Calendrier des jours de présence")
VT_TEXTE(ecrImpDiplomeDomaineDePresenceSemaine, "Semaines de présence")
VT_TEXTE(ecrImpDiplomeDomaineDePresenceFondAlterne, "Fond alterné")
VT_TEXTE(ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut, "Rétablir les couleurs par défaut")

// The weeks (bit n) in which a teacher has a placed course, on the weeks
// of its link with the course.
uint64_t SemainesPresenceEnseignant(uint32_t enseignant);
// Whether the teacher has a placed course on that date of week semaine;
// walked each time it is asked.
bool EnseignantPresentLe(uint32_t enseignant, TDateTime date, int32_t semaine);
// The days of the year the teacher has a course on.
int32_t NombreJoursPresenceEnseignant(uint32_t enseignant);

class TFicheImpEnseignantDomaineDePresence : public TFicheImpressionListe {
  Q_OBJECT
 public:
  // No teacher: MessageRefus.
  explicit TFicheImpEnseignantDomaineDePresence(QWidget* parent = nullptr);
  ~TFicheImpEnseignantDomaineDePresence() override;

  TRapportOldListeVT* Rapport() const;
  bool EstCalendrier() const noexcept { return estCalendrier_; }
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;
  // The teachers of a data choice, in the teacher list's order.
  static std::vector<uint32_t> EnseignantsAImprimer(int choix);

  QRadioButton* BoutonSemaines() const noexcept { return boutonSemaines_; }
  QRadioButton* BoutonCalendrier() const noexcept { return boutonCalendrier_; }
  QCheckBox* CaseNumeroSemaine() const noexcept { return numeroSemaine_; }
  uint32_t Couleur(int i) const { return couleurs_[size_t(i)]; }
  void FixerCouleur(int i, uint32_t couleur);
  void CouleursParDefaut();

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  void showEvent(QShowEvent* e) override;

 private:
  TProprietes* SousEnsemble(bool calendrier);
  void ChargerReglages();
  void SauverReglages();
  void ChangerGenre(bool calendrier);
  void AfficherMode();
  void ChoisirCouleurPanneau(int i);

  TImprimablePresenceEnseignants* imprimable_ = nullptr;
  TProprietes* racine_ = nullptr;
  bool estCalendrier_ = false;
  bool avecNumeroSemaine_ = true;
  uint16_t mois_ = 0;
  std::array<uint32_t, 3> couleurs_{};
  QRadioButton* boutonSemaines_ = nullptr;
  QRadioButton* boutonCalendrier_ = nullptr;
  QGroupBox* groupeCouleurs_ = nullptr;
  QGroupBox* groupeContenu_ = nullptr;
  QGroupBox* groupeMois_ = nullptr;
  std::array<QPushButton*, 3> panneaux_{};
  QCheckBox* numeroSemaine_ = nullptr;
  TQLSkinCustomDomaine* editeurMois_ = nullptr;
};

void EnregistrerImpressionEnseignantDomaineDePresence();

}  // namespace vt
