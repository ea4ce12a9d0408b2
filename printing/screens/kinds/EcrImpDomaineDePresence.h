#pragma once
// The presence prints of teachers, diplomas and students: the presence
// weeks, a line per resource with the columns placed in the layout editor
// and a bar of 52 weeks under the bands of the months; for teachers and
// students also the calendar of presence days, a page per resource of month
// boxes whose days with a course are marked, each print with its own
// settings. What differs by kind (the resources of a data choice, the
// column table, the weeks and days of presence, the texts, whether there is
// a calendar) is the kind's description; one screen serves the three.

#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vt {

class TImprimablePresence;
class TQLSkinCustomDomaine;
class TProprietes;

VT_TEXTE(EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence, "Calendrier des jours de présence")

// The presence of any resource, from its placed courses that are not
// fathers, on the weeks of its link with each.
// The weeks (bit n) of presence.
uint64_t SemainesPresenceRessource(uint32_t ressource);
// Whether it has a course on that date of week semaine; walked each time
// it is asked.
bool RessourcePresenteLe(uint32_t ressource, TDateTime date, int32_t semaine);
// The days of the year on which `present` answers yes.
int32_t NombreJoursPresence(const std::function<bool(TDateTime date, int32_t semaine)>& present);

// The resources of a genre for a data choice, in the list's order (with
// the parts a list shows).
std::vector<uint32_t> RessourcesPresenceAImprimer(uint8_t genreRessource, int choix);

enum class TColonnePresence { Aucune, Civilite, Code, Nom, Prenom, Naissance, Sexe, NbJours, Presents, Identifiant };

// What a kind of presence print is made of.
struct TGenrePresence {
  const char* Objet = "";
  QSize Taille{555, 670};
  const TChaineRessource* TitreFenetre = nullptr;
  const TChaineRessource* TitrePage = nullptr;
  uint8_t GenreListe = 3;     // 3 teachers, 4 diplomas, 5 students
  uint8_t SorteColonnes = 5;  // the kind's column table
  bool AvecCalendrier = true;
  // The kind's columns by identifier; the mandatory ones.
  std::vector<std::pair<std::string, TColonnePresence>> Colonnes;
  std::vector<std::string> Obligatoires;
  // The resources (students) of a data choice, in the list's order.
  std::function<std::vector<uint32_t>(int choix)> AImprimer;
  std::function<uint64_t(uint32_t)> Semaines;
  std::function<bool(uint32_t, TDateTime, int32_t)> PresentLe;
  // A value cell of the line of a resource (not the bar).
  std::function<TCelluleImp(TColonnePresence, uint32_t)> Cellule;
  // The name over a resource's calendar.
  std::function<std::string(uint32_t)> Nom;

  TColonnePresence ColonneDe(const std::string& identifiant) const;
};

class TFicheImpDomaineDePresence : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  ~TFicheImpDomaineDePresence() override;

  const TGenrePresence& Genre() const noexcept { return genre_; }
  bool EstCalendrier() const noexcept { return estCalendrier_; }
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  // Null on the diplomas' screen, which has no calendar.
  QRadioButton* BoutonSemaines() const noexcept { return boutonSemaines_; }
  QRadioButton* BoutonCalendrier() const noexcept { return boutonCalendrier_; }
  QCheckBox* CaseNumeroSemaine() const noexcept { return numeroSemaine_; }
  uint32_t Couleur(int i) const { return couleurs_[size_t(i)]; }
  void FixerCouleur(int i, uint32_t couleur);
  void CouleursParDefaut();

 protected:
  // No resource of the kind: MessageRefus.
  TFicheImpDomaineDePresence(QWidget* parent, const TGenrePresence& genre);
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

  const TGenrePresence& genre_;
  TImprimablePresence* imprimable_ = nullptr;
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

// Registers the teachers', diplomas' and students' presence prints.
void EnregistrerImpressionsDomaineDePresence();

}  // namespace vt
