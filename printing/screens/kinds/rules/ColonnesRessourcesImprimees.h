#pragma once
// The resource list prints' columns without widgets: which columns each
// print offers and keeps for the user and the base, which it fills on the
// presence display, and the small cell rules (masked password, gap colour).

#include <cstdint>
#include <string>
#include <string_view>

namespace vt::impressources {

enum class TListeImprimee : uint8_t { Professeurs, Groupes, Eleves, Salles, Diplomes, ServicesSalles, ServicesDiplomes };

// What the offered columns depend on.
struct TConditionsColonnes {
  bool DroitOccupation = false;   // may see the teachers' occupation
  bool CFA = false;               // the base's apprenticeship-centre option
  bool Administrateur = false;    // the teacher list shows passwords to administrators only
  bool Sites = false;             // the base uses sites
  bool GestionParEleves = false;  // diplomas' headcounts by their students
};

bool ColonneOfferte(TListeImprimee liste, std::string_view identifiant, const TConditionsColonnes& c);
bool ColonneObligatoire(TListeImprimee liste, std::string_view identifiant);

// On the presence display the teacher and diploma lists fill only the
// columns the presence shows; the others print empty.
bool ColonneRemplieEnPresence(TListeImprimee liste, std::string_view identifiant);

// One "*" per character (UTF-8) of a password: it never prints in clear.
std::string MasquerMotDePasse(std::string_view motDePasse);

// The gap's font colour (platform value): red when the weighted occupation
// exceeds the due service, green when balanced and occupied, else black.
constexpr uint32_t kCouleurNoire = 0, kCouleurRouge = 255, kCouleurVerte = 0x8000;
uint32_t CouleurEcart(double ecart, bool occupe);

}  // namespace vt::impressources
