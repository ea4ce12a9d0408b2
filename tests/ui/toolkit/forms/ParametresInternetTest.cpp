/*
 * Checks which gaps make a set of Internet settings incomplete. Each row of the table takes the
 * complete set given by Complets, changes it through its own function and states whether
 * ParametresInternetIncomplets must then report it. Account and proxy details matter only once the
 * option that uses them is switched on, so rows come with the option both on and off.
 */
#include "ui/toolkit/forms/ParametresInternet.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt {
namespace {

// The smallest set that passes, without authentication or proxy. It must remain complete:
// otherwise the rows expecting true would pass whatever they change.
TypeParametresInternet Complets() {
  TypeParametresInternet p;
  p.parametresValides = true;
  p.serveurSmtp = "smtp.college.fr";
  p.portSmtp = 25;
  p.nomExpediteur = "Scolarité";
  p.adresseExpediteur = "scolarite@college.fr";
  return p;
}

TEST(ParametresInternet, CompletsOuIncomplets) {
  struct Cas {
    const char* nom;
    // Holding the change as a std::function lets rows with different generic lambdas share one
    // array.
    std::function<void(TypeParametresInternet&)> changer;
    bool incomplets;
  };
  const Cas cas[] = {
      {"complets sans adresse de reponse", [](auto&) {}, false},
      {"jamais valides", [](auto& p) { p.parametresValides = false; }, true},
      {"sans serveur", [](auto& p) { p.serveurSmtp.clear(); }, true},
      {"port 0", [](auto& p) { p.portSmtp = 0; }, true},
      {"sans nom d'expediteur", [](auto& p) { p.nomExpediteur.clear(); }, true},
      {"sans adresse d'expediteur", [](auto& p) { p.adresseExpediteur.clear(); }, true},
      {"authentification sans mot de passe",
       [](auto& p) {
         // The account is filled in, so the password is the one thing missing; the next row adds
         // it and passes.
         p.authentificationRequise = true;
         p.compteSmtp = "moi";
       },
       true},
      {"authentification complete",
       [](auto& p) {
         p.authentificationRequise = true;
         p.compteSmtp = "moi";
         p.motDePasseSmtp = "x";
       },
       false},
      // Account details that authentication does not ask for do not matter.
      {"compte sans authentification", [](auto& p) { p.compteSmtp = "moi"; }, false},
      {"proxy sans adresse",
       [](auto& p) {
         p.utiliserProxy = true;
         p.portProxy = 8080;
       },
       true},
      // The proxy port starts at 8080: only a port cleared is missing.
      {"proxy sans port",
       [](auto& p) {
         p.utiliserProxy = true;
         p.adresseProxy = "proxy";
         p.portProxy = 0;
       },
       true},
      {"proxy complet",
       [](auto& p) {
         p.utiliserProxy = true;
         p.adresseProxy = "proxy";
         p.portProxy = 8080;
       },
       false},
      {"proxy authentifie sans utilisateur",
       [](auto& p) {
         p.utiliserProxy = true;
         p.adresseProxy = "proxy";
         p.portProxy = 8080;
         p.authentificationProxy = true;
         // Address, port and password are all present, which leaves the missing user as the sole
         // reason for the refusal.
         p.motDePasseProxy = "x";
       },
       true},
      // The proxy's authentication counts only when a proxy is used.
      {"authentification de proxy sans proxy", [](auto& p) { p.authentificationProxy = true; }, false},
  };
  for (const Cas& c : cas) {
    // Adds the row's name to a failure message, since the same check runs for every row.
    SCOPED_TRACE(c.nom);
    // A new set for each row, so that one row's changes do not carry over into the next.
    TypeParametresInternet p = Complets();
    c.changer(p);
    EXPECT_EQ(ParametresInternetIncomplets(p), c.incomplets);
  }
}

}  // namespace
}  // namespace vt
