#include "exchange/importchecks/ImportEnCours.h"

#include <algorithm>
#include <utility>

#include "base/users/SessionPrivilegiee.h"
#include "base/users/Utilisateurs.h"
#include "data/typologies/SupTypologieCours.h"
#include "exchange/files/FichierImportExport.h"

namespace vt {

namespace {

TImportEnCours* courant = nullptr;

constexpr size_t LONGUEUR_CELLULE = 255;

}  // namespace

void TCellulesImport::Preparer(std::string_view source, uint32_t ligne, uint32_t colonne, uint8_t genre) {
  courante_.Ligne = ligne;
  courante_.Colonne = colonne;
  courante_.Ignore = courante_.Corrige = false;
  courante_.Genre = genre;
  courante_.Source.assign(PremiersCaracteres(source, LONGUEUR_CELLULE));
  courante_.Message.clear();
}

void TCellulesImport::Corriger(std::string_view titre, std::string_view detail) {
  courante_.Corrige = true;
  std::string message(titre);
  message += "\r\n";
  message += detail;
  courante_.Message.assign(PremiersCaracteres(message, LONGUEUR_CELLULE));
}

uint32_t TCellulesImport::Garder(std::string_view texte) {
  if (pages_.empty() || pages_.back().size() + texte.size() > OctetsParPage) {
    pages_.emplace_back().reserve(OctetsParPage);
  }
  std::string& page = pages_.back();
  const auto place = uint32_t((pages_.size() - 1) * OctetsParPage + page.size());
  page += texte;
  return place;
}

std::string_view TCellulesImport::Texte(uint32_t place, uint32_t longueur) const {
  return std::string_view(pages_[place / OctetsParPage]).substr(place % OctetsParPage, longueur);
}

size_t TCellulesImport::Rang(uint32_t ligne, uint32_t colonne) const {
  size_t bas = 0, haut = nombre_;
  while (bas < haut) {
    const size_t milieu = (bas + haut) / 2;
    const TCellule& c = Cellule(milieu);
    if (std::pair(c.ligne, c.colonne) < std::pair(ligne, colonne))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

bool TCellulesImport::Valider() {
  // The lines come in order, and the fields of a line mostly so.
  size_t rang = nombre_;
  if (nombre_ > 0) {
    const TCellule& derniere = Cellule(nombre_ - 1);
    if (std::pair(derniere.ligne, derniere.colonne) >= std::pair(courante_.Ligne, courante_.Colonne)) {
      rang = Rang(courante_.Ligne, courante_.Colonne);
      if (Cellule(rang).ligne == courante_.Ligne && Cellule(rang).colonne == courante_.Colonne) return false;
    }
  }
  if (nombre_ == blocs_.size() * CellulesParBloc) blocs_.emplace_back(new TCellule[CellulesParBloc]);
  for (size_t i = nombre_; i > rang; --i) Cellule(i) = Cellule(i - 1);
  ++nombre_;
  Cellule(rang) = TCellule{courante_.Ligne,
                           courante_.Colonne,
                           courante_.Ignore,
                           courante_.Corrige,
                           courante_.Genre,
                           Garder(courante_.Source),
                           uint32_t(courante_.Source.size()),
                           Garder(courante_.Message),
                           uint32_t(courante_.Message.size())};
  return true;
}

void TCellulesImport::IgnorerLigne(uint32_t ligne, std::string_view raison) {
  const std::string message(
      PremiersCaracteres(SupImportErreurLigneIgnoree.Texte() + "\r\n" + std::string(raison), LONGUEUR_CELLULE));
  const uint32_t place = Garder(message);
  for (size_t i = Rang(ligne, 0); i < nombre_ && Cellule(i).ligne == ligne; ++i) {
    Cellule(i).ignore = true;
    Cellule(i).message = place;
    Cellule(i).longueurMessage = uint32_t(message.size());
  }
}

TEntreeJournalImport TCellulesImport::Entree(const TCellule& c) const {
  TEntreeJournalImport e;
  e.Ligne = c.ligne;
  e.Colonne = c.colonne;
  e.Ignore = c.ignore;
  e.Corrige = c.corrige;
  e.Genre = c.genre;
  e.Source = Texte(c.source, c.longueurSource);
  e.Message = Texte(c.message, c.longueurMessage);
  return e;
}

std::optional<TEntreeJournalImport> TCellulesImport::Chercher(uint32_t ligne, uint32_t colonne) const {
  const size_t rang = Rang(ligne, colonne);
  if (rang == nombre_ || Cellule(rang).ligne != ligne || Cellule(rang).colonne != colonne) return std::nullopt;
  return Entree(Cellule(rang));
}

std::vector<TEntreeJournalImport> TCellulesImport::Entrees() const {
  std::vector<TEntreeJournalImport> liste;
  liste.reserve(nombre_);
  for (size_t i = 0; i < nombre_; ++i) liste.push_back(Entree(Cellule(i)));
  return liste;
}

void TLigneImport::Reinitialiser(int32_t dureeParDefaut, const TypeReferenceUtilisateur& proprietaire) {
  for (std::string* s :
       {&Code, &Nom, &Identifiant, &Famille, &MatiereCode, &MatiereLibelle, &MatiereLibelleLong, &MatiereIdentifiant,
        &CursusCode, &CursusNom, &ModuleCode, &ModuleNom, &ModuleType, &Civilite, &NomJeuneFille, &Prenom, &EMail,
        &Adresse1, &Adresse2, &CodePostal, &Ville, &TelFixe, &TelPortable, &NomsMatieres, &CodesMatieres,
        &IdentifiantsMatieres, &MotDePasse, &Typologie, &CodesEnseignants, &NomsEnseignants, &PrenomsEnseignants,
        &IdentifiantEnseignant, &CodesDiplomes, &LibellesDiplomes, &IdentifiantDiplome, &CodesSalles, &Salles,
        &IdentifiantSalle, &Calendrier, &Memo, &Site, &Domaine, &CalendrierPeriode, &IdentifiantDiplomeLien, &NomPartition1,
        &CodePartie1, &NomPartie1, &IdentifiantPartie1, &NomPartition2, &CodePartie2, &NomPartie2,
        &IdentifiantPartie2})
    s->clear();
  MaxHeuresJour = MaxHeuresSemaine = Effectif = Coefficient = ModuleDuree = Apport = NombreSeances = 0;
  DateNaissance = 0;
  Duree = dureeParDefaut;
  Ponderation = PonderationT2 = PonderationUnite;
  Proprietaire = proprietaire;
}

std::unique_ptr<TImportEnCours> TImportEnCours::Ouvrir(bool modeLecture) {
  if (courant) return nullptr;
  return std::unique_ptr<TImportEnCours>(new TImportEnCours(modeLecture));
}

TImportEnCours* TImportEnCours::Courant() noexcept { return courant; }

TImportEnCours::TImportEnCours(bool modeLecture) {
  courant = this;
  // Read once per run: every line starts from them.
  dureeParDefaut_ = XiTypologieCours ? DureeTypologieAucun() : 0;
  proprietaire_.AffecterNomProtege(LireLoginCourant());
  Privilegie = UtilisateurCourantPrivilegie();
  Recommencer(modeLecture);
}

TImportEnCours::~TImportEnCours() {
  if (courant == this) courant = nullptr;
}

void TImportEnCours::Recommencer(bool modeLecture) {
  ModeLecture = modeLecture;
  NumeroLigne = 0;
  LigneRejetee = false;
  Cellules = TCellulesImport{};
  NombreColonnesApercu = 0;
  LignesImportees = LignesRejetees = 0;
  Ligne.Reinitialiser(dureeParDefaut_, proprietaire_);
}

void TImportEnCours::Lier(TKvdFichierImport& lecteur) {
  auto precedent = lecteur.SurDebutDeLigne;
  lecteur.SurDebutDeLigne = [this, precedent](TKvdFichierImportExport& aSender, const std::string& aStream) {
    if (precedent) precedent(aSender, aStream);
    DebutDeLigne();
  };
}

void TImportEnCours::DebutDeLigne() {
  ++NumeroLigne;
  LigneRejetee = false;
  Ligne.Reinitialiser(dureeParDefaut_, proprietaire_);
}

void TImportEnCours::OuvrirCellule(std::string_view texte, uint32_t colonne, bool nonImporte) {
  Cellules.Preparer(texte, NumeroLigne, colonne, nonImporte ? 1 : 0);
}

void TImportEnCours::SignalerCorrection(std::string_view titre, std::string_view detail) {
  Cellules.Corriger(titre, detail);
}

bool TImportEnCours::ValiderCellule() {
  // The preview keeps the first cell of a field: a second routine on the
  // same field must not hide what the first one reported.
  if (!Cellules.Valider()) return false;
  AjusterNombreColonnesApercu(int32_t(Cellules.EntreeCourante().Colonne));
  return true;
}

void TImportEnCours::AjusterNombreColonnesApercu(int32_t colonne) {
  if (colonne > NombreColonnesApercu) NombreColonnesApercu = colonne;
}

void TImportEnCours::MarquerLigneIgnoree(uint32_t ligne, std::string_view raison) {
  Cellules.IgnorerLigne(ligne, raison);
}

}  // namespace vt
