#include "foundation/services/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/Format.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view chaine, std::string_view complement)
    : TErreur(Format(FormateurDuree_RS_ErreurChaineEnDuree_S.Texte(), {chaine}) +
              (complement.empty() ? std::string() : " " + std::string(complement))) {}

namespace {
// At most 15 significant digits, "." as separator, the exponent written
// without "+" or leading zeros ("1E-6"); never the machine's locale.
std::string NombreGeneral(double valeur) {
  char tampon[64];
  auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
  std::string texte(tampon, ec == std::errc() ? fin : tampon);
  size_t e = texte.find('e');
  if (e == std::string::npos) return texte;
  std::string exposant = texte.substr(e + 1);
  std::string signe;
  if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) {
    if (exposant[0] == '-') signe = "-";
    exposant.erase(0, 1);
  }
  exposant.erase(0, std::min(exposant.find_first_not_of('0'), exposant.size() - 1));
  return texte.substr(0, e) + "E" + signe + exposant;
}
// An integral value in plain decimal digits, however large.
std::string Entier(double valeur) {
  char tampon[400];
  auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, 0);
  return std::string(tampon, ec == std::errc() ? fin : tampon);
}
}  // namespace

std::string TFormateurDureePourDebogage::DureeEnTexte(double duree) {
  if (std::isnan(duree)) return "NAN";
  if (std::isinf(duree)) return duree > 0 ? "+ infini" : "- infini";
  if (TMethodesMathematique::ComparerReels(duree, 0) == 0) return "0";
  std::string texte = NombreGeneral(duree) + " soit";
  if (duree < 0) {
    texte += "- ";
    duree = -duree;
  }
  struct Unite {
    double facteur;
    const char* singulier;
    const char* pluriel;
  };
  static constexpr Unite unites[] = {{1, "jour", "jours"},
                                     {24, "heure", "heures"},
                                     {60, "minute", "minutes"},
                                     {60, "seconde", "secondes"},
                                     {1000, "milli-seconde", "milli-secondes"}};
  double reste = duree;
  for (const auto& u : unites) {
    double valeur = reste * u.facteur;
    double entier = std::trunc(valeur);
    reste = valeur - entier;
    if (entier == 0) continue;
    texte += entier == 1 ? std::string(" 1 ") + u.singulier : " " + Entier(entier) + " " + u.pluriel;
  }
  return texte;
}

TErreurChaineEnDuree* TFormateurDureePourDebogage::TexteEnDuree(std::string_view texte, double& duree) {
  if (texte == "NAN") {
    duree = std::numeric_limits<double>::quiet_NaN();
    return nullptr;
  }
  if (texte == "+ infini" || texte == "- infini") {
    duree = texte[0] == '+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return nullptr;
  }
  std::string_view nombre = texte.substr(0, texte.find(' '));
  if (nombre.size() > 1 && nombre[0] == '+' && nombre[1] != '-') nombre.remove_prefix(1);
  // Digits, signs, point and exponent only: "inf" and "nan" are not numbers here.
  bool chiffres = !nombre.empty() && nombre.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
  double valeur = 0;
  auto [fin, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  if (chiffres && ec == std::errc() && fin == nombre.data() + nombre.size()) {
    duree = valeur;
    return nullptr;
  }
  duree = std::numeric_limits<double>::quiet_NaN();
  return Nouveau<TErreurChaineEnDuree>(texte, std::string_view());
}

}  // namespace vt
