#pragma once
// What the users administration pages decide apart from their widgets: which
// cell of the users list an administrator may change, whether a user may be
// deleted, the rows of the assignment page and where a dragged user goes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

// ---- Users list ---------------------------------------------------------------------

enum class TColonneUtilisateur : uint8_t { Code, Nom, Administrateur, MotDePasse, Verrou };

enum class TRefusUtilisateur : uint8_t {
  Aucun,
  CodeSuperviseur,
  NomSuperviseur,
  SuperviseurToujoursAdministrateur,
  SeulSuperviseurAffecteAdministrateur,
  AdministrateurDUneConfiguration,
  MotDePasseSuperviseur,
  VerrouSuperviseur,
};

// Why the cell of a user's row may not change (Aucun when it may).
// ligneSuperviseur: the row is the supervisor's; retraitMarqueAdministrateur:
// the click would remove the administrator mark of a user who administers a
// configuration.
TRefusUtilisateur RefusModificationUtilisateur(TColonneUtilisateur colonne, bool ligneSuperviseur,
                                               bool administrateurEstSuperviseur,
                                               bool retraitMarqueAdministrateur = false);

enum class TSuppressionUtilisateur : uint8_t { Demander, RefuseeSuperviseur, RefuseeAffecte };
TSuppressionUtilisateur SuppressionUtilisateur(bool ligneSuperviseur, bool administrateurEstSuperviseur,
                                               bool utilisateurAffecte);

// The rows of the users list: every user but the guest, in code order.
std::vector<uint32_t> LignesUtilisateurs();

// ---- Profiles list ----------------------------------------------------------------------

// The profiles in name order.
std::vector<uint32_t> LignesProfils();

enum class TRefusProfil : uint8_t { Aucun, Administration, Utilise };
// Before a profile's row is changed or deleted.
TRefusProfil RefusModificationProfil(uint8_t genre, bool administrateurEstSuperviseur, bool profilUtilise);

// ---- Assignment page ---------------------------------------------------------------------

struct TLigneAffectation {
  uint32_t Numero = 0;  // the profile's or the user's
  uint32_t Cle = 0;     // the rank of the profile in name order
  uint32_t Genre = 0;   // 1 for a profile row, 10 + the user's rank in code order
  bool EstProfil() const { return Genre == 1; }
  bool operator==(const TLigneAffectation&) const = default;
};

// Each profile in name order followed by the users assigned to it for the
// configuration, in code order; the supervisor and the guest never appear.
std::vector<TLigneAffectation> LignesAffectation(uint32_t configuration);

// The profile that a user dragged from row `de` to row `vers` (indexes in
// the rows) joins: the profile of the row released on, 0 when the drag
// changes nothing (not a user row, a row out of range, his own profile).
uint32_t ProfilCibleGlisser(const std::vector<TLigneAffectation>& lignes, size_t de, size_t vers);

}  // namespace vt
