#include "screens/resources/requests/DestinatairesDemandes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/users/Utilisateurs.h"
#include "data/reservations/SupDemandeReservation.h"
#include "database/xi/Xi.h"
#include "foundation/text/Collation.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

using namespace demandes;

namespace {

const TChaineRessource Destinataires_Valider{"SupConstValider", "Valider"};
const TChaineRessource Destinataires_Annuler{"SupConstAnnuler", "Annuler"};

bool GroupeCandidat(TypeGenreGroupeUtilisateurs genre) { return uint8_t(genre) <= 1; }

// The positions of the users' and groups' tables kept around a walk.
struct TPositionsUtilisateurs {
  TPositionsUtilisateurs() {
    if (XiUtilisateurs) XiEmpiler(XiUtilisateurs);
    if (XiGroupesUtilisateurs) XiEmpiler(XiGroupesUtilisateurs);
  }
  ~TPositionsUtilisateurs() {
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
  if (!XiUtilisateurs || !XiGroupesUtilisateurs) return;
  const uint32_t profil = NumeroProfilCourant();
  {
    TPositionsUtilisateurs positions;
    std::vector<TypeUtilisateur> utilisateurs;
    ParcourirUtilisateurs([&] {
      utilisateurs.push_back(*XiUtilisateurs);
      return false;
    });
    for (const TypeUtilisateur& u : utilisateurs) {
      // The user's group for the current base (the supervisor's is the
      // administration group); consultation-only groups receive nothing.
      if (!ChercherGroupeDeLogin(u.Login, profil)) continue;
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
      c.NumeroGroupe = curseur.article;
      lignes_.push_back(std::move(c));
    }
  }
  // Each group before its users, the users by login, the groups by number.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TCandidatDestinataire& a, const TCandidatDestinataire& b) {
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
      auto c = std::find_if(lignes_.begin(), lignes_.end(), [&](const TCandidatDestinataire& l) {
        return l.Groupe == groupe && TextesEgauxSansCasse(l.Texte, texte);
      });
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
  return lignes_[r].Nombre == demandes_.size() ? 1 : 2;
}

void TCandidatsDestinataires::Valider(const std::vector<int32_t>& changements) {
  auto listes = [this](size_t r, std::vector<std::string>& logins, std::vector<std::string>& groupes) {
    logins.clear();
    groupes.clear();
    if (r >= lignes_.size()) return false;
    (lignes_[r].Groupe ? groupes : logins).push_back(lignes_[r].Texte);
    return true;
  };
  std::vector<std::string> logins, groupes;
  for (int32_t c : changements) {
    if (c < 0 || !listes(size_t(c), logins, groupes)) continue;
    if (AjouterDestinatairesDemandesParService(demandes_, logins, groupes) &&
        (!horsUtilisateurs_.empty() || !horsGroupes_.empty())) {
      SupprimerDestinatairesDemandesParService(
          demandes_, std::vector<std::string>(horsUtilisateurs_.begin(), horsUtilisateurs_.end()),
          std::vector<std::string>(horsGroupes_.begin(), horsGroupes_.end()));
      horsUtilisateurs_.clear();
      horsGroupes_.clear();
    }
  }
  for (int32_t c : changements) {
    if (c >= 0 || !listes(size_t(-(c + 1)), logins, groupes)) continue;
    SupprimerDestinatairesDemandesParService(demandes_, logins, groupes);
  }
}

void ChoisirDestinatairesDemandes(const std::vector<uint32_t>& demandes) {
  if (!demandes.empty()) {
    TCandidatsDestinataires candidats;
    candidats.Remplir(demandes);
    QDialog dialogue;
    dialogue.setObjectName("FrameDecoSelecDestinataire");
    dialogue.setWindowTitle(Q(EcrChoixDestinataireDemande));
    auto* colonne = new QVBoxLayout(&dialogue);
    auto* liste = new QListWidget(&dialogue);
    liste->setObjectName("ListeDestinataires");
    for (size_t r = 0; r < candidats.Lignes().size(); ++r) {
      auto* item = new QListWidgetItem(Q(candidats.TexteLigne(r)), liste);
      QFont police = item->font();
      police.setBold(candidats.Lignes()[r].Groupe);
      item->setFont(police);
      const uint8_t etat = candidats.EtatLigne(r);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(etat == 1 ? Qt::Checked : etat == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    colonne->addWidget(liste);
    auto* boutons = new QDialogButtonBox(&dialogue);
    boutons->addButton(Q(Destinataires_Annuler), QDialogButtonBox::RejectRole);
    boutons->addButton(Q(Destinataires_Valider), QDialogButtonBox::AcceptRole)->setObjectName("BtnValider");
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    colonne->addWidget(boutons);
    dialogue.resize(451, 400);
    if (dialogue.exec() == QDialog::Accepted) {
      // A grey row left grey changes nothing; a row clicked becomes ticked
      // or unticked for every request.
      std::vector<int32_t> changements;
      for (int32_t r = 0; r < liste->count(); ++r) {
        const Qt::CheckState avant = candidats.EtatLigne(size_t(r)) == 1   ? Qt::Checked
                                     : candidats.EtatLigne(size_t(r)) == 2 ? Qt::PartiallyChecked
                                                                           : Qt::Unchecked;
        const Qt::CheckState apres = liste->item(r)->checkState();
        if (apres == avant || apres == Qt::PartiallyChecked) continue;
        changements.push_back(apres == Qt::Checked ? r : -(r + 1));
      }
      candidats.Valider(changements);
    }
  }
  if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(false);
  ActualiserAffichageCourant(false, false, false, 1);
}

}  // namespace vt
