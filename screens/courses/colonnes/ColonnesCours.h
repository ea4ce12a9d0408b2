#pragma once
// The columns of the course list: one column class drawing every cell from
// CellulesCours.h and editing in place. The list screen answers the row's
// course and refreshes itself through TEcranListeCours; the changes go to
// the course service through TModificationsColonnesCours, whose members
// start on the service wrappers and are replaced by the dialogs of the
// other course screens as they are installed.

#include <QString>
#include <functional>
#include <string>

#include "screens/courses/colonnes/CellulesCours.h"
#include "ui/lists/columns/ColonnesProduit.h"

namespace vt {

class TQLSkinListe;

// What the course list answers its columns.
class TEcranListeCours {
 public:
  virtual ~TEcranListeCours() = default;
  // Makes the course of a data row (1 first) the course table's current one;
  // its number.
  virtual uint32_t AllerALaLigne(int32_t ligne) = 0;
  // The row's surroundings (selection, band, sort, rights).
  virtual TypeContexteCelluleCours Contexte(int32_t ligne, uint32_t cours) = 0;
  // The list rebuilt from the base, and sorted again when the column is one
  // of its two sort criteria.
  virtual void Actualiser(uint8_t colonneModifiee) = 0;
};

// The changes a cell asks for; each answers whether the course changed.
struct TModificationsColonnesCours {
  std::function<bool(uint32_t cours, uint32_t effectif)> Effectif;
  std::function<bool(uint32_t cours, bool respecter)> RespecterPauses;
  // The dialogs of the other course screens (duration, placement
  // properties, typology, state, subject, site, weightings, grouping,
  // protection, memo, session count, export status, session detail); the
  // cell does nothing while its member is empty.
  std::function<bool(uint8_t colonne, uint32_t cours)> Choisir;
  // The export status of the sheet's courses, asked from the list (its
  // confirmation spared when the active period covers them); answers whether
  // some course changed. Filled by the exchange windows.
  std::function<bool(bool depuisListe)> StatutExport;
  // The export detail of a course, opened by the button of its status cell;
  // tells the planner it is not available until the export detail is
  // installed.
  std::function<void(uint32_t cours)> DetailExport;
  // The message that a course closed to the user cannot be edited.
  std::function<void(const std::string& texte)> Informer;
};
// Filled with the service wrappers and a message box.
TModificationsColonnesCours& ModificationsColonnesCours();

// Whether the column refuses the row's course, and the message shown (empty
// for a silent refusal); "" when it may be edited.
enum class RefusColonneCours : uint8_t { Aucun, Silencieux, Protege, Verrouille };
RefusColonneCours RefusModification(uint8_t colonne, const TypeCoursXi& c, bool ferme, bool verrouille);

class TInfoColonneVTListeCours : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTListeCours(TEcranListeCours* ecran, const TypeDeclarationColonneCours& declaration);

  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) override;

  TypeDeclarationColonneCours Declaration;
  TypeDefinitionColonne Definition{};
  TEcranListeCours* Ecran = nullptr;
};

// The columns of the course list declared on a list in their order, those
// the conditions allow; the count declared.
int32_t DeclarerColonnesCours(TQLSkinListe& liste, TEcranListeCours* ecran,
                              const TypeConditionsColonnesCours& conditions);

// The list's cell hints: the hint text of the cell under the mouse, shown
// when the text does not fit, and always over the picture columns.
void InstallerBullesColonnesCours(TQLSkinListe& liste, TEcranListeCours* ecran);

}  // namespace vt
