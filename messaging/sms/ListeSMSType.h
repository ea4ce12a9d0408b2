#pragma once
// The list of model SMS as the SMS form and the models display show it: a
// bold header row per recipient kind, the models under it, and with the
// right a creation row at the foot; a label typed in a row renames its model
// or, on the creation row, creates one.

#include <QString>
#include <cstdint>
#include <string>

#include "messaging/rules/AffichageSMSType.h"

class QTableWidget;
class QWidget;

namespace vt {

inline constexpr int RoleModeleSMS = 0x0100;  // Qt::UserRole

// Fills the table from the display table's shown rows: the label in column
// 0 and, when the table has two columns, the kind's text in column 1.
void RemplirListeSMSType(QTableWidget* liste, const TTableAffSMSType& table, bool creation);
// The model of a row; 0 for a header or the creation row.
uint32_t ModeleDeLigne(const QTableWidget* liste, int ligne);
// The model of the selected row; 0 when none.
uint32_t ModeleSelectionne(const QTableWidget* liste);
// Selects a model's row (none when it is not shown), without signals.
void SelectionnerModele(QTableWidget* liste, const TTableAffSMSType& table, uint32_t modele);
// A label typed in a row: renames the model, or creates one (the kind asked
// when several are shown; the group's default when it has none). A refusal
// beeps and tells the planner. The new model's number, the renamed one's,
// or 0 when nothing changed.
uint32_t ModifierLibelleSMSType(QWidget* parent, QTableWidget* liste, const TTableAffSMSType& table, int ligne,
                                std::string texte);

}  // namespace vt
