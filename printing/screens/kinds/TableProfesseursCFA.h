#pragma once
// The apprenticeship-centre tables of teachers, a line a teacher of the data
// choice: the statutory bases ("PROFESSEURS.CFABASESTATUTAIRE",
// EcrImpEnseignantBaseAnnuStat.h) and the annual recaps
// ("PROFESSEURS.CFARECAPANNUEL", EcrImpEnseignantRecapitulatifAnnuel.h).
// Their columns, titles and cells are those of the teacher list's centre
// displays, which the program gives through `PortsTableProfesseursCFA`; the
// follow-up is computed for each teacher in turn, then for the current one
// again.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"

namespace vt {

class TImprimableTableCFA;

// The two displays, as the teacher list numbers them.
enum class TTableCFA : uint8_t { BaseStatutaire = 2, Recapitulatif = 3 };

struct TCelluleTableCFA {
  std::string Texte;
  bool Rouge = false, Gauche = false;
};
struct TGroupeTableCFA {
  int32_t Debut = -1, Fin = -1;  // positions from 0; Debut -1: none
  std::string Titre;
};
struct TPortsTableProfesseursCFA {
  // The display's columns by the right to see the teachers' occupation and
  // the recap's options.
  std::function<std::vector<uint8_t>(TTableCFA, bool droitOccupation, uint32_t options)> Colonnes;
  std::function<std::string(uint8_t numero)> Titre;
  std::function<bool(TTableCFA, int32_t position)> SurDeuxLignes;
  std::function<TGroupeTableCFA(TTableCFA, int32_t position, int32_t nombre, bool actualisee)> Groupe;
  // A cell of the current teacher, his follow-up computed; `calculees`:
  // the follow-up's updated quotas in place of the stored ones.
  std::function<TCelluleTableCFA(uint8_t numero, bool calculees)> Cellule;
};
TPortsTableProfesseursCFA& PortsTableProfesseursCFA();

// One printed line.
struct TLigneTableCFA {
  std::vector<TCelluleTableCFA> Cellules;
};
// The columns printed: those the display shows, for the user's rights and
// options; none without the program's port.
std::vector<uint8_t> ColonnesTableCFA(TTableCFA table);
// The line of a teacher, his follow-up computed; the recap's own columns
// (past the base and quotas) stay empty unless the main window shows the
// recap. False when he cannot be read.
bool LigneTableCFA(TTableCFA table, uint32_t professeur, const std::vector<uint8_t>& colonnes,
                   TLigneTableCFA& ligne);

class TFicheImpTableCFA : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  bool Imprimer(int numeroBouton) override;
  TTableCFA Table() const { return table_; }

 protected:
  TFicheImpTableCFA(QWidget* parent, TTableCFA table);
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TTableCFA table_;
  TImprimableTableCFA* imprimable_ = nullptr;
};

}  // namespace vt
