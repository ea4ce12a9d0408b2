#pragma once
// The settings store of the program over QSettings: the user's settings,
// read and written, and the machine-wide settings, only ever read. Two uses
// meet here: the application's settings (texts and numbers under a key, read
// from the user's settings and else from the machine's, written to the
// user's; window placements), and the reading of one number under a root
// key that keeps the reason of a failure as text instead of raising.
//
// Keys are paths with "\" or "/" between their parts.

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vt {

enum class TPorteeRegistre : uint8_t { Utilisateur, Machine };

struct TPlacementFenetre {
  int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  bool agrandie = false;
  friend bool operator==(const TPlacementFenetre&, const TPlacementFenetre&) = default;
};
// The names of a placement's five values under its key.
struct TNomsPlacement {
  const char *gauche, *haut, *largeur, *hauteur, *agrandie;
};
// A window's, under "Fenetres/<window>".
inline constexpr TNomsPlacement NomsPlacementFenetre{"Gauche", "Haut", "Largeur", "Hauteur", "Agrandie"};
// The main window's, under its own key.
inline constexpr const char* ClePlacementPrincipal = "Main Window";
inline constexpr TNomsPlacement NomsPlacementPrincipal{"Left", "Top", "Width", "Height", "FullSize"};

class TRegistre {
 public:
  // Without names, those of the application (or the product's).
  explicit TRegistre(const QString& organisation = {}, const QString& application = {});
  ~TRegistre();

  // ---- Reading one number, failures kept as text ----
  // The key under which LireEntier reads, in the machine's settings.
  const std::string& Racine() const { return racine_; }
  void SetRacine(const std::string& racine) { racine_ = racine; }
  bool EnErreur() const { return enErreur_; }
  const std::string& TexteErreur() const { return texteErreur_; }
  // The number nom under Racine in the machine's settings, else defaut.
  int32_t LireEntier(const std::string& nom, int32_t defaut);
  // Reads the number nom of the key chemin into valeur; on failure leaves
  // valeur, sets EnErreur and says why in TexteErreur. A number is a whole
  // number of 32 bits, or binary data of at most 4 bytes, low byte first.
  void LireValeur(TPorteeRegistre portee, const std::string& chemin, const std::string& nom, int32_t& valeur);

  // ---- The application's settings ----
  // The user's value, else the machine's, else defaut.
  std::string LireChaine(const std::string& cle, const std::string& nom, const std::string& defaut = {});
  int32_t LireNombre(const std::string& cle, const std::string& nom, int32_t defaut);
  // Written to the user's settings only; false when they cannot be written.
  bool EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur);
  bool EcrireNombre(const std::string& cle, const std::string& nom, int32_t valeur);
  // Binary data (the user's value, else the machine's); nullopt when absent
  // or not binary.
  std::optional<std::string> LireOctets(const std::string& cle, const std::string& nom);
  bool EcrireOctets(const std::string& cle, const std::string& nom, const std::string& octets);
  // Whether the value exists, and whether the key holds any value.
  bool ValeurExiste(const std::string& cle, const std::string& nom);
  bool CleExiste(const std::string& cle);
  // The file of the user's settings.
  std::string FichierUtilisateur() const;
  // A window's bounds and state, kept under the key "Fenetres".
  std::optional<TPlacementFenetre> LirePlacement(const std::string& fenetre);
  bool EcrirePlacement(const std::string& fenetre, const TPlacementFenetre& placement);
  // The same under any key, with the names given.
  std::optional<TPlacementFenetre> LirePlacementSous(const std::string& cle, const TNomsPlacement& noms);
  bool EcrirePlacementSous(const std::string& cle, const TNomsPlacement& noms, const TPlacementFenetre& placement);

 private:
  QSettings& Portee(TPorteeRegistre portee);
  std::optional<QVariant> Lire(const std::string& cle, const std::string& nom);
  bool Ecrire(const std::string& cle, const std::string& nom, const QVariant& valeur);

  std::unique_ptr<QSettings> utilisateur_, machine_;
  std::string racine_;
  bool enErreur_ = false;
  std::string texteErreur_;
};

}  // namespace vt
