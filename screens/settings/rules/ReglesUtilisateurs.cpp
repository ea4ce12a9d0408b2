/*
 * Decides which changes to users and profiles are refused, and builds the rows of the users,
 * profiles and assignment pages. The refusal rules work only on the flags passed in, while the row
 * builders read the shared tables through Lire, which hands back copies in index order.
 * ProfilCibleGlisser then works on the rows made by LignesAffectation, using their Cle and Genre.
 */
#include "screens/settings/rules/ReglesUtilisateurs.h"

#include <algorithm>
#include <map>

#include "base/users/Utilisateurs.h"
#include "database/xi/Xi.h"

namespace vt {

TRefusUtilisateur RefusModificationUtilisateur(TColonneUtilisateur colonne, bool ligneSuperviseur,
                                               bool administrateurEstSuperviseur, bool retraitMarqueAdministrateur) {
  using C = TColonneUtilisateur;
  using R = TRefusUtilisateur;
  switch (colonne) {
    case C::Code: return ligneSuperviseur ? R::CodeSuperviseur : R::Aucun;
    case C::Nom: return ligneSuperviseur ? R::NomSuperviseur : R::Aucun;
    case C::Administrateur:
      // The order of the tests picks the reason given: the supervisor's row is refused to
      // everyone, then any administrator but the supervisor, and only then does the mark's removal
      // count.
      if (ligneSuperviseur) return R::SuperviseurToujoursAdministrateur;
      if (!administrateurEstSuperviseur) return R::SeulSuperviseurAffecteAdministrateur;
      return retraitMarqueAdministrateur ? R::AdministrateurDUneConfiguration : R::Aucun;
    case C::MotDePasse:
      // Only the supervisor changes his own password here.
      return ligneSuperviseur && !administrateurEstSuperviseur ? R::MotDePasseSuperviseur : R::Aucun;
    case C::Verrou: return ligneSuperviseur ? R::VerrouSuperviseur : R::Aucun;
  }
  return R::Aucun;
}

TSuppressionUtilisateur SuppressionUtilisateur(bool ligneSuperviseur, bool administrateurEstSuperviseur,
                                               bool utilisateurAffecte) {
  if (ligneSuperviseur) return TSuppressionUtilisateur::RefuseeSuperviseur;
  // The supervisor may ask to delete even an assigned user; another administrator only one without
  // assignment.
  if (administrateurEstSuperviseur || !utilisateurAffecte) return TSuppressionUtilisateur::Demander;
  return TSuppressionUtilisateur::RefuseeAffecte;
}

namespace {

// The records of a table in the order of an index, read without moving its cursor.
template <class R>
std::vector<R> Lire(const R* xi, int32_t index) {
  std::vector<R> r;
  // A null table gives no rows, so the lists built from it are simply empty.
  if (!xi) return r;
  const uint32_t n = XiNombre(xi);
  r.reserve(n);
  for (uint32_t rang = 1; rang <= n; ++rang) {
    R article{};
    // Ranks start at 1, and a record that cannot be read is skipped, so the result may hold fewer
    // than n.
    if (XiLireDans(xi, XiArticleDeRang(xi, rang, index), &article)) r.push_back(article);
  }
  return r;
}

bool CompteSpecial(const TypeUtilisateur& u) {
  const std::string login = LoginCrypteVersChaine(u.Login);
  return login == LoginSuperviseur || login == LoginInvite;
}

}  // namespace

std::vector<uint32_t> LignesUtilisateurs() {
  std::vector<uint32_t> lignes;
  for (const TypeUtilisateur& u : Lire(XiUtilisateurs, IndexUtilisateurLogin))
    if (LoginCrypteVersChaine(u.Login) != LoginInvite) lignes.push_back(static_cast<uint32_t>(u.Numero));
  return lignes;
}

std::vector<uint32_t> LignesProfils() {
  std::vector<uint32_t> lignes;
  for (const TypeGroupeUtilisateurs& g : Lire(XiGroupesUtilisateurs, IndexGroupeNom))
    lignes.push_back(static_cast<uint32_t>(g.Numero));
  return lignes;
}

TRefusProfil RefusModificationProfil(uint8_t genre, bool administrateurEstSuperviseur, bool profilUtilise) {
  // Tested first, so that even the supervisor cannot change this profile.
  if (genre == uint8_t(TypeGenreGroupeUtilisateurs::GG_Administration)) return TRefusProfil::Administration;
  if (profilUtilise && !administrateurEstSuperviseur) return TRefusProfil::Utilise;
  return TRefusProfil::Aucun;
}

std::vector<TLigneAffectation> LignesAffectation(uint32_t configuration) {
  std::vector<TLigneAffectation> lignes;
  // Record number to rank, so that each assignment below finds its sort keys without another table
  // search.
  std::map<uint32_t, uint32_t> rangProfil, rangUtilisateur;
  uint32_t rang = 0;
  for (const TypeGroupeUtilisateurs& g : Lire(XiGroupesUtilisateurs, IndexGroupeNom)) {
    // Packed fields are copied out, never bound to a reference.
    const uint32_t numero = g.Numero;
    rangProfil[numero] = ++rang;
    lignes.push_back({numero, rang, 1});
  }
  rang = 0;
  for (const TypeUtilisateur& u : Lire(XiUtilisateurs, IndexUtilisateurLogin)) {
    // Counted before the special accounts are set aside: their ranks stay unused, which leaves
    // gaps but keeps the order.
    ++rang;
    const uint32_t numero = u.Numero;
    if (!CompteSpecial(u)) rangUtilisateur[numero] = rang;
  }
  for (const TypeAffectationUtilisateur& a : Lire(XiAffectations, 0)) {
    const uint32_t profil = a.Profil, groupe = a.Groupe, utilisateur = a.Utilisateur;
    if (profil != configuration) continue;
    const auto p = rangProfil.find(groupe);
    const auto u = rangUtilisateur.find(utilisateur);
    // The user of rank 3 in the second profile gets Cle 2 and Genre 13. Adding 10 keeps user rows
    // at 11 or more, after their profile's 1 and never taken for a profile row.
    if (p != rangProfil.end() && u != rangUtilisateur.end()) lignes.push_back({utilisateur, p->second, u->second + 10});
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneAffectation& a, const TLigneAffectation& b) {
    return a.Cle != b.Cle ? a.Cle < b.Cle : a.Genre < b.Genre;
  });
  return lignes;
}

uint32_t ProfilCibleGlisser(const std::vector<TLigneAffectation>& lignes, size_t de, size_t vers) {
  if (de >= lignes.size() || vers >= lignes.size() || de == vers || lignes[de].EstProfil()) return 0;
  // Releasing on a user counts as releasing on his profile, since both rows share the same Cle.
  const uint32_t cle = lignes[vers].Cle;
  if (cle == lignes[de].Cle) return 0;
  for (const TLigneAffectation& l : lignes)
    if (l.EstProfil() && l.Cle == cle) return l.Numero;
  return 0;
}

}  // namespace vt
