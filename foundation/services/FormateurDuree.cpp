/*
 * Turns a number of days into trace text and back. DureeEnTexte writes the number and then its
 * split into units; TexteEnDuree reads the first word alone, so the split serves only the human
 * reader. NaN and the infinities have fixed words that both directions share.
 */
#include "foundation/services/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/Format.h"
#include "foundation/text/MethodesMathematique.h"
#include "foundation/text/Nombres.h"

namespace vt {

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view chaine, std::string_view complement)
    : TErreur(Format(FormateurDuree_RS_ErreurChaineEnDuree_S.Texte(), {chaine}) +
              (complement.empty() ? std::string() : " " + std::string(complement))) {}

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
    // Each factor turns the fraction left by the unit before into the next unit: 1.5 gives 1 day
    // and leaves 0.5, which times 24 gives 12 hours and leaves 0, so the later units are skipped.
    double valeur = reste * u.facteur;
    double entier = std::trunc(valeur);
    reste = valeur - entier;
    if (entier == 0) continue;
    texte += entier == 1 ? std::string(" 1 ") + u.singulier : " " + NombreFixe(entier, 0) + " " + u.pluriel;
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
  // std::from_chars takes no leading plus, so one is removed; "+-5" keeps its plus and is refused.
  if (nombre.size() > 1 && nombre[0] == '+' && nombre[1] != '-') nombre.remove_prefix(1);
  // Digits, signs, point and exponent only: "inf" and "nan" are not numbers here.
  bool chiffres = !nombre.empty() && nombre.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
  double valeur = 0;
  auto [fin, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  // The whole word must be consumed: "1.5-2" has only allowed characters, but the reading stops at
  // the second sign and the text is refused.
  if (chiffres && ec == std::errc() && fin == nombre.data() + nombre.size()) {
    duree = valeur;
    return nullptr;
  }
  duree = std::numeric_limits<double>::quiet_NaN();
  return Nouveau<TErreurChaineEnDuree>(texte, std::string_view());
}

}  // namespace vt
