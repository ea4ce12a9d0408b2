#pragma once
// The room lists' settings page: the default room capacity, total or
// partial occupation, whether holidays and unplaced courses count, and the
// fields of a room's label in the lists, the course sheet and the grids.
// Every change is written at once into the user's settings and the
// occupation rates are computed again; choosing what is already set
// computes nothing. Its title's help button opens the occupation's help.

#include <QWidget>
#include <functional>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "screens/planning/affichage/ChampsAffichage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vt {

VT_TEXTE(EcrParametresListesPreferencesOccupation, "Occupation")
VT_TEXTE(SupConstValeursParDefaut, "Valeurs par défaut")
VT_TEXTE(EcrParametrePreferenceDonneesApportCapaciteSalle, "Capacité d'une salle")
VT_TEXTE(EcrParametresListesPreferencesSpecifiquesSalles, "Préférences spécifiques aux salles")
VT_TEXTE(EcrParamDansLesListes, "Dans les listes")
VT_TEXTE(EcrParamDansLaFicheCours, "Dans la fiche cours")
VT_TEXTE(EcrParamSurLesGrilles, "Sur les grilles")
// The help topic of the occupation settings.
inline constexpr const char* AideOccupationRessources = "MFicheOccupationRessources";

class TQLSkinPanelTitre;
class TFicheChoixChampsAffichage;

// A box of field frames of one kind, one per place of display (lists,
// course sheet, grids), side by side, each under its place's bullet title
// (PuceTitreListes, PuceTitreFicheCours, PuceTitreGrilles); the frames
// are added to `champs` in the order of the places.
QGroupBox* GroupeChampsParLieux(const QString& titre, SorteChampsAffichage sorte, TypeCategorieRessource categorie,
                                const std::vector<TypeGenreAffichage>& lieux,
                                std::vector<TFicheChoixChampsAffichage*>& champs, QWidget* parent);
class TBlocOccupation;

class TFicheParametresListeSalles : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresListeSalles(bool consultation, QWidget* parent = nullptr);

  // After a change of what counts: the rates computed again (default: the program's hook).
  std::function<void()> Recalculer;

  QLineEdit* SaisieCapacite() const noexcept { return capacite_; }
  QRadioButton* BoutonTotale() const noexcept;
  QRadioButton* BoutonPartielle() const noexcept;
  QCheckBox* CaseJoursFeries() const noexcept;
  QCheckBox* CaseCoursNonPlaces() const noexcept;
  TQLSkinPanelTitre* TitreOccupation() const noexcept { return titre_; }
  // The room fields in the lists (0), the course sheet (1) and the grids (2).
  TFicheChoixChampsAffichage* Champs(int lieu) const noexcept { return champs_[lieu]; }
  // The typed capacity: spaces removed; a text that is not a number from 0
  // to 9999 keeps the stored value. Shows the stored value.
  void ValiderCapacite();

 private:
  QLineEdit* capacite_;
  TBlocOccupation* occupation_;
  TQLSkinPanelTitre* titre_;
  TFicheChoixChampsAffichage* champs_[3];
};

}  // namespace vt
