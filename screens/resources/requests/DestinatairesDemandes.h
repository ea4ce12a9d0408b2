#pragma once
// The choice of the recipients of one or more reservation requests: every
// user group (administration and modification kinds) with, under it, the
// users of the current base whose group it is; a row ticked when all the
// requests name it, grey when only some do. Ticking or unticking a row adds
// that recipient to, or removes it from, every request given; recipients
// the requests name that are no candidates (a user without access now, a
// group of another kind) go with the first addition that succeeds.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"
#include "screens/selection/DecoSelection.h"

namespace vt {

namespace demandes {
VT_TEXTE(EcrChoixDestinataireDemande, "Destinataires de la demande")
}  // namespace demandes

struct TCandidatDestinataire {
  TypeAdministre Reference{};
  std::string Texte;
  bool Groupe = false;
  // The row order: the group's number, then the user's place by login (0
  // for the group itself).
  uint32_t NumeroGroupe = 0;
  std::string CleUtilisateur;
  // How many of the requests name it.
  uint32_t Nombre = 0;
};

class TCandidatsDestinataires {
 public:
  void Remplir(const std::vector<uint32_t>& demandes);
  const std::vector<TCandidatDestinataire>& Lignes() const noexcept { return lignes_; }
  // A user two blanks in; a group in bold (asked apart).
  std::string TexteLigne(size_t r) const;
  // 0 not ticked, 1 ticked, 2 grey.
  uint8_t EtatLigne(size_t r) const;
  // r for a row newly ticked, -(r + 1) for one newly unticked; through the
  // request service.
  void Valider(const std::vector<int32_t>& changements);
  const std::set<std::string>& UtilisateursHorsCandidats() const noexcept { return horsUtilisateurs_; }
  const std::set<std::string>& GroupesHorsCandidats() const noexcept { return horsGroupes_; }

 private:
  std::vector<uint32_t> demandes_;
  std::vector<TCandidatDestinataire> lignes_;
  std::set<std::string> horsUtilisateurs_, horsGroupes_;
};

// The candidates in the decorated tick dialog: a group's row in bold, its
// users under it; validating hands the changed rows to the candidates.
class TFrameDecoSelecDestinataire : public TQLDecoSelec {
 public:
  explicit TFrameDecoSelecDestinataire(const std::vector<uint32_t>& demandes);
  // The rows are those filled at creation, for the dialog's life.
  bool Initialiser() override { return false; }
  int32_t NombreLignes() const override { return int32_t(candidats_.Lignes().size()); }
  QString TexteLigne(int32_t ligne) const override;
  uint8_t EtatLigne(int32_t ligne) const override;
  void PoliceLigne(int32_t ligne, QFont& police) const override;
  int32_t LargeurLignes() const override;
  bool Valider(const std::vector<int32_t>& changements) override;
  const TCandidatsDestinataires& Candidats() const { return candidats_; }

 private:
  TCandidatsDestinataires candidats_;
};

// The dialog for those requests; the list and the sheet are refreshed
// whatever way it closes.
void ChoisirDestinatairesDemandes(const std::vector<uint32_t>& demandes);

}  // namespace vt
