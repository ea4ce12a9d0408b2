/*
 * Builds the tick list of possible recipients for a set of reservation requests and applies the
 * ticks the user changes. Remplir gathers users and groups into sorted rows, then counts how many
 * of the requests name each row. The dialog frame passes the dialog's questions on to these rows
 * and hands the changed ones to Valider, which calls the request service. A row's index is its
 * only link between display and validation, so the rows must keep their order from Remplir to
 * Valider.
 */
#include "screens/resources/requests/DestinatairesDemandes.h"

#include <algorithm>

#include "base/users/Utilisateurs.h"
#include "data/reservations/SupDemandeReservation.h"
#include "database/xi/Xi.h"
#include "foundation/text/Collation.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

using namespace demandes;

namespace {

// Only kinds 0 and 1 get a row of their own. Users are filtered by another rule in Remplir, which
// leaves out those whose group is of kind 3.
bool GroupeCandidat(TypeGenreGroupeUtilisateurs genre) { return uint8_t(genre) <= 1; }

// The positions of the users' and groups' tables kept around a walk.
struct TPositionsUtilisateurs {
  TPositionsUtilisateurs() {
    if (XiUtilisateurs) XiEmpiler(XiUtilisateurs);
    if (XiGroupesUtilisateurs) XiEmpiler(XiGroupesUtilisateurs);
  }
  ~TPositionsUtilisateurs() {
    // Popped in the reverse order of the constructor's pushes, with the same null tests, so pushes
    // and pops stay paired.
    if (XiGroupesUtilisateurs) XiDepiler(XiGroupesUtilisateurs);
    if (XiUtilisateurs) XiDepiler(XiUtilisateurs);
  }
};

}  // namespace

void TCandidatsDestinataires::Remplir(const std::vector<uint32_t>& demandes) {
  demandes_ = demandes;
  lignes_.clear();
  horsUtilisateurs_.clear();
  horsGroupes_.clear();
  // Without both tables the list stays empty, and Valider then passes over every change as out of
  // range.
  if (!XiUtilisateurs || !XiGroupesUtilisateurs) return;
  const uint32_t profil = NumeroProfilCourant();
  {
    TPositionsUtilisateurs positions;
    std::vector<TypeUtilisateur> utilisateurs;
    // The users are copied out first, so this walk is over before the group lookups below begin.
    ParcourirUtilisateurs([&] {
      utilisateurs.push_back(*XiUtilisateurs);
      return false;
    });
    for (const TypeUtilisateur& u : utilisateurs) {
      // The user's group for the current base (the supervisor's is the
      // administration group); consultation-only groups receive nothing.
      if (!ChercherGroupeDeLogin(u.Login, profil)) continue;
      // The lookup leaves the group found as the current record, so both this copy and its number
      // below must be taken before the next lookup.
      const TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
      if (uint8_t(g.Genre) == 3) continue;
      TCandidatDestinataire c;
      c.Reference.genre = TypeGenreAdministre::User;
      c.Reference.AffecterNomProtegeUtilisateur(u.Login);
      c.Texte = LoginCrypteVersChaine(u.Login);
      c.NumeroGroupe = XiArticleCourant(XiGroupesUtilisateurs);
      c.CleUtilisateur = CleSansCasse(c.Texte);
      lignes_.push_back(std::move(c));
    }
    TypeCurseurXi curseur;
    XiCurseurPremier(curseur, XiGroupesUtilisateurs, IndexGroupeNom);
    TypeGroupeUtilisateurs g;
    while (XiCurseurSuivantLire(curseur, &g)) {
      if (!GroupeCandidat(g.Genre)) continue;
      TCandidatDestinataire c;
      c.Reference.genre = TypeGenreAdministre::Grp;
      c.Reference.DepuisChaine(g.Nom.Texte());
      c.Texte = g.Nom.Texte();
      c.Groupe = true;
      // Must be the same numbering as XiArticleCourant gives for the users above, since equal
      // numbers are what bring users under their group.
      c.NumeroGroupe = curseur.article;
      lignes_.push_back(std::move(c));
    }
  }
  // Each group before its users, the users by login, the groups by number.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TCandidatDestinataire& a, const TCandidatDestinataire& b) {
    // For example (5, group), (3, "bob"), (3, group), (3, "anna") come out as (3, group), (3,
    // "anna"), (3, "bob"), (5, group).
    if (a.NumeroGroupe != b.NumeroGroupe) return a.NumeroGroupe < b.NumeroGroupe;
    if (a.Groupe != b.Groupe) return a.Groupe;
    return a.CleUtilisateur < b.CleUtilisateur;
  });
  for (uint32_t demande : demandes)
    for (uint32_t n : ListerDestinatairesDeLaDemande(demande, 0b11)) {
      TypeDestinataireXi d{};
      if (!LireEnregistrement(XiDemandeReservationDestinataire, n, &d, sizeof d)) continue;
      const bool groupe = d.Administre.genre == TypeGenreAdministre::Grp;
      const std::string texte = d.Administre.EnChaine();
      // The kind is compared as well as the text, since a user and a group may bear the same name.
      auto c = std::find_if(lignes_.begin(), lignes_.end(), [&](const TCandidatDestinataire& l) {
        return l.Groupe == groupe && TextesEgauxSansCasse(l.Texte, texte);
      });
      // A recipient with no row is remembered by name in a set, so it appears once however many
      // requests name it.
      if (c != lignes_.end()) ++c->Nombre;
      else (groupe ? horsGroupes_ : horsUtilisateurs_).insert(texte);
    }
}

std::string TCandidatsDestinataires::TexteLigne(size_t r) const {
  if (r >= lignes_.size()) return {};
  return lignes_[r].Groupe ? lignes_[r].Texte : "  " + lignes_[r].Texte;
}

uint8_t TCandidatsDestinataires::EtatLigne(size_t r) const {
  if (r >= lignes_.size() || lignes_[r].Nombre == 0) return 0;
  // With three requests, a count of 3 gives 1 and a count of 1 or 2 gives 2. This relies on a
  // request listing a recipient no more than once.
  return lignes_[r].Nombre == demandes_.size() ? 1 : 2;
}

void TCandidatsDestinataires::Valider(const std::vector<int32_t>& changements) {
  // Puts the row's name alone in the list for its kind and empties the other; false for an index
  // past the rows.
  auto listes = [this](size_t r, std::vector<std::string>& logins, std::vector<std::string>& groupes) {
    logins.clear();
    groupes.clear();
    if (r >= lignes_.size()) return false;
    (lignes_[r].Groupe ? groupes : logins).push_back(lignes_[r].Texte);
    return true;
  };
  std::vector<std::string> logins, groupes;
  // Additions go before removals, so when one recipient replaces another the new one is added
  // before the old one goes.
  for (int32_t c : changements) {
    if (c < 0 || !listes(size_t(c), logins, groupes)) continue;
    if (AjouterDestinatairesDemandesParService(demandes_, logins, groupes) &&
        (!horsUtilisateurs_.empty() || !horsGroupes_.empty())) {
      SupprimerDestinatairesDemandesParService(
          demandes_, std::vector<std::string>(horsUtilisateurs_.begin(), horsUtilisateurs_.end()),
          std::vector<std::string>(horsGroupes_.begin(), horsGroupes_.end()));
      // Emptied so that later additions in this loop do not ask for the same removals again.
      horsUtilisateurs_.clear();
      horsGroupes_.clear();
    }
  }
  for (int32_t c : changements) {
    // Undoes the -(r + 1) coding: -1 is row 0 and -4 is row 3. The shift by one lets row 0 be told
    // apart when unticked.
    if (c >= 0 || !listes(size_t(-(c + 1)), logins, groupes)) continue;
    SupprimerDestinatairesDemandesParService(demandes_, logins, groupes);
  }
}

TFrameDecoSelecDestinataire::TFrameDecoSelecDestinataire(const std::vector<uint32_t>& demandes) {
  candidats_.Remplir(demandes);
}

QString TFrameDecoSelecDestinataire::TexteLigne(int32_t ligne) const {
  // The sign is tested before the conversion, because a negative row would become a huge unsigned
  // index.
  return ligne >= 0 ? Q(candidats_.TexteLigne(size_t(ligne))) : QString();
}

uint8_t TFrameDecoSelecDestinataire::EtatLigne(int32_t ligne) const {
  return ligne >= 0 ? candidats_.EtatLigne(size_t(ligne)) : DecoSansCoche;
}

void TFrameDecoSelecDestinataire::PoliceLigne(int32_t ligne, QFont& police) const {
  police.setBold(ligne >= 0 && ligne < NombreLignes() && candidats_.Lignes()[size_t(ligne)].Groupe);
}

int32_t TFrameDecoSelecDestinataire::LargeurLignes() const {
  // The dialog 451 wide, the list's scroll bar and frame within.
  return 451 - TQLSkinListe::LargeurAscenseur - 2;
}

bool TFrameDecoSelecDestinataire::Valider(const std::vector<int32_t>& changements) {
  candidats_.Valider(changements);
  return true;
}

void ChoisirDestinatairesDemandes(const std::vector<uint32_t>& demandes) {
  if (!demandes.empty()) {
    // Declared before the dialog, which holds its address, so that it is destroyed after it.
    TFrameDecoSelecDestinataire frame(demandes);
    TQLSelecAvecHandlers dialogue(&frame);
    dialogue.setObjectName("QLSelecChoixDestinataire");
    // Whatever the way it closes, the display is refreshed below.
    frame.Executer(dialogue, Q(EcrChoixDestinataireDemande), DecoSelecOptionsCourantes);
  }
  // Runs even for an empty set of requests, where no dialog was opened.
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(false);
  ActualiserAffichageCourant(false, false, false, 1);
}

}  // namespace vt
