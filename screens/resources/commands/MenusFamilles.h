#pragma once
// The families menu the resource lists open from their family title or
// button: a first entry opens the families editor to make a new family,
// then one entry per family of the kind, the one the lists show ticked;
// choosing another makes the lists show its rubrics.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"

namespace vt {

inline const TChaineRessource MenuFam_Nouveau{"SupConstNouveau1", "Nouveau"};

// The family the lists show for a kind (its place among the kind's families
// from 1, 0 none), and its change (kept with the user's screen states).
uint32_t FamilleAfficheeDuGenre(TypeGenreFamilles genre);
void AfficherFamilleDuGenre(TypeGenreFamilles genre, uint32_t position);

// Opens the menu at `point` (screen coordinates); true when a family was chosen.
bool AfficherMenuFamilles(TypeGenreFamilles genre, const QPoint& point);

class TQLSkinListe;

// A left click on the first title row of the list's family column (its
// identifier `colonne`) opens the kind's families menu at the cell's
// top-left corner, with the list's cell hints off meanwhile; `apres` (the
// list refreshed) follows. The list's own mouse-up handler still runs.
//
//   BrancherMenuFamillesTitre(*liste_, "ColSalleFamille", GF_Salles, [this] { Actualiser(true); });
void BrancherMenuFamillesTitre(TQLSkinListe& liste, const QString& colonne, TypeGenreFamilles genre,
                               std::function<void()> apres);

}  // namespace vt
