#pragma once
// What the establishment's settings pages share: whether the user may change
// the establishment's settings, the title band of a page, and the call of a
// contract that swallows its refusals.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace vt {

// An administrator outside the consultation mode.
bool EtablissementModifiable();
class TQLbsSkinButton;
class TQLSkinCheckBox;
class TQLSkinRadioButton;
class TQLSkinListe;

// The skinned title band at the top of the page, as wide as it.
QWidget* TitrePage(QWidget* page, const QString& texte);
// A skinned push button of a page, as wide as its caption needs.
TQLbsSkinButton* BoutonPage(const QString& texte, QWidget* parent);
// The skinned check box and radio button of a page. They keep their state
// apart from Qt's: set it with SetCheckedSansNotification, never setChecked.
TQLSkinCheckBox* CaseACocher(const QString& texte, QWidget* parent);
TQLSkinRadioButton* BoutonRadio(const QString& texte, QWidget* parent);
// Runs the call; an exception counts as a failure (nothing is shown: the
// page shows the stored value again).
bool AppelSilencieux(const std::function<void()>& appel);

// A settings list whose rows are records in the table's order: after its
// rows changed, the same records are selected again at their new rows
// (ligneDe gives a record's grid row, -1 when it is gone) and brought into view.
void ReselectionnerLignes(TQLSkinListe* liste, const std::vector<uint32_t>& numeros,
                          const std::function<int32_t(uint32_t)>& ligneDe);
// The records of the selected rows, sorted and without duplicates; numeroDe
// gives the record of a data row (0 the first), for rows below `nombre`.
std::vector<uint32_t> NumerosSelectionnes(const TQLSkinListe* liste, size_t nombre,
                                          const std::function<uint32_t(size_t)>& numeroDe);
// The grid row of record `numero` (numeroDe as above), -1 when no row holds it.
int32_t LigneDuNumero(const TQLSkinListe* liste, size_t nombre, const std::function<uint32_t(size_t)>& numeroDe,
                      uint32_t numero);

// After a change of the lunch break or of the breaks: the timetable grids
// shown draw them again, the base is marked changed and the current list
// refreshed when it shows teachers (lunch) or courses (the first break).
void DemiPensionModifiee();
void PauseModifiee(int32_t pause);

// Registers the establishment's pages under their tab codes.
void EnregistrerPagesEtablissement();

}  // namespace vt
