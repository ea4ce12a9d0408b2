#pragma once
// The weightings as every screen shows and edits them: the entry of one
// weighting (a fraction, or a decimal value, with its reduced form), the
// cell of a weighting list with its fractions and decimals lined up, the
// deletion of selected weightings, and the picker of a course's weighting.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"
#include "screens/curriculum/rules/SaisiePonderation.h"
#include "screens/selection/EvenementsFiche.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

class QFontMetrics;
class QLabel;
class QPainter;
class QRect;

namespace vt {

class TQLbsSkinEdit;
class TQLbsSkinButton;

VT_TEXTE(EcrSaisiePonderationTitre, "Pondération")
VT_TEXTE(SupConstPonderation_4, "Pondération :")
VT_TEXTE(EcrSaisiePonderationValeurHMS, "Une heure pondérée vaut")

class TFichePonderation : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFichePonderation(QWidget* parent = nullptr);
  uint32_t Valeur() const noexcept { return saisie_.Valeur(); }
  // Stores the value and refreshes every part.
  void SetValeur(uint32_t valeur);

  TQLbsSkinEdit* Numerateur() const { return numerateur_; }
  TQLbsSkinEdit* Denominateur() const { return denominateur_; }
  TQLbsSkinEdit* ValeurDecimale() const { return decimale_; }
  QLabel* Apercu() const { return apercu_; }
  QLabel* DrapeauValeurApprochee() const { return approche_; }
  QLabel* Equivalence() const { return equivalence_; }
  TQLbsSkinButton* BtnValider() const { return valider_; }
  TQLbsSkinButton* BtnAnnuler() const { return annuler_; }

  VT_EVENEMENTS_FICHE_SAISIE

 private:
  void Afficher();
  void Valider();
  void Saisi(TQLbsSkinEdit* champ, TypeToucheDeValidation touche);
  TSaisiePonderation saisie_;
  TQLbsSkinEdit* numerateur_;
  TQLbsSkinEdit* denominateur_;
  TQLbsSkinEdit* decimale_;
  QLabel* approche_;
  QLabel* apercu_;
  QLabel* equivalence_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
};

// The validation key of a key typed in the entry: Enter, Tab, Shift+Tab, the
// keypad's divide (as Tab), Up/Page Up, Down/Page Down; tvAucune otherwise.
TypeToucheDeValidation ToucheValidationPonderation(int touche, Qt::KeyboardModifiers etat);

// Opens the entry on a value; true with the new value when validated.
bool SaisirPonderation(uint32_t& valeur, QWidget* parent = nullptr);

// Shifts that line up the "/" of fractions and the decimal separators of
// values from row to row, right-aligned texts being drawn less that much.
int32_t DecalageAlignementFraction(const QFontMetrics& m, const QString& texte);
int32_t DecalageAlignementDecimal(const QFontMetrics& m, const QString& texte);
// A weighting in a cell: its fraction (format 6) right-aligned from 3 to
// `milieu`, its decimal value (format 10) from milieu + 3 to the right edge.
void DessinerPonderation(QPainter& p, const QRect& cellule, uint32_t valeur, int32_t milieu = 100);

// Deletes the selected weightings that no course uses, after the question
// that fits; true when something was deleted, even when the service kept
// some (they are named to the user as the list shows them). The default
// weighting is never sent.
bool SupprimerPonderations(const std::vector<uint32_t>& numeros);
// The same over the default weighting's number, a test of use, the
// deletion call and the name of a weighting given.
bool SupprimerPonderations(const std::vector<uint32_t>& numeros, uint32_t defaut,
                           const std::function<bool(uint32_t)>& utilisee,
                           const std::function<bool(TArrayOfNumero*)>& supprimer,
                           const std::function<std::string(uint32_t)>& nom);

// The picker of a weighting, in value order; true with the article chosen.
bool SelectionnerPonderation(const QString& titre, uint32_t& numero);

// The weightings in value order: article number and value.
std::vector<std::pair<uint32_t, uint32_t>> PonderationsDansLOrdre();

VT_TEXTE(EcrEtatModifImpossiblePonderation, "La pondération par défaut ne peut être modifiée.")
VT_TEXTE(EcrEtatValeurDejaDansListe, "Cette valeur est déjà dans la liste.")

// What the in-place edit of a weighting list asks of the entry, the table and
// the services; the program's own by default, a test replaces them.
struct TPortsEditionPonderation {
  std::function<bool(uint32_t& valeur)> Saisir;
  // The weightings in value order (PonderationsDansLOrdre).
  std::function<std::vector<std::pair<uint32_t, uint32_t>>()> Liste;
  std::function<bool(uint32_t valeur)> Creer;
  std::function<bool(uint32_t numero, uint32_t valeur)> Modifier;
  // After a change of value: the occupation rates and the base's mark.
  std::function<void()> ApresModification;
  std::function<void()> SignalerModification;
};
TPortsEditionPonderation& PortsEditionPonderation();

// The edit of a weighting from a list cell: on the creation row a new
// weighting (accepte set), on a data row the value of weighting `numero`
// (accepte cleared; the default weighting is refused). `remonte` tells the
// list whether the weighting moved up in value order (set) or down
// (cleared); unchanged when it kept its place.
void ModifierPonderationDeLaListe(bool ligneCreation, uint32_t numero, bool& accepte, bool& remonte);

}  // namespace vt
