#include "exchange/importchecks/ImportEnCours.h"

#include "base/users/Utilisateurs.h"
#include "data/typologies/SupTypologieCours.h"
#include "exchange/files/FichierImportExport.h"

namespace vt {

namespace {
TImportEnCours* courant = nullptr;
}  // namespace

void TLigneImport::Reinitialiser(int32_t dureeParDefaut, const TypeLoginCrypte& login) {
  for (std::string* s :
       {&Code, &Nom, &Identifiant, &Famille, &MatiereCode, &MatiereLibelle, &MatiereLibelleLong, &MatiereIdentifiant,
        &CursusCode, &CursusNom, &ModuleCode, &ModuleNom, &ModuleType, &Civilite, &NomJeuneFille, &Prenom, &EMail,
        &Adresse1, &Adresse2, &CodePostal, &Ville, &TelFixe, &TelPortable, &NomsMatieres, &CodesMatieres,
        &IdentifiantsMatieres, &MotDePasse, &Typologie, &CodesEnseignants, &NomsEnseignants, &PrenomsEnseignants,
        &IdentifiantEnseignant, &CodesDiplomes, &LibellesDiplomes, &IdentifiantDiplome, &CodesSalles, &Salles,
        &IdentifiantSalle, &Memo, &Site, &Domaine, &CalendrierPeriode, &IdentifiantDiplomeLien, &NomPartition1,
        &CodePartie1, &NomPartie1, &IdentifiantPartie1, &NomPartition2, &CodePartie2, &NomPartie2,
        &IdentifiantPartie2})
    s->clear();
  MaxHeuresJour = MaxHeuresSemaine = Effectif = Coefficient = ModuleDuree = Apport = NombreSeances = 0;
  DateNaissance = 0;
  Duree = dureeParDefaut;
  Ponderation = PonderationT2 = PonderationUnite;
  Proprietaire.AffecterNomProtege(login);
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
  login_ = LireLoginCourant();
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
  Cellules = TJournalImport{};
  NombreColonnesApercu = 0;
  LignesImportees = LignesRejetees = 0;
  Ligne.Reinitialiser(dureeParDefaut_, login_);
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
  Ligne.Reinitialiser(dureeParDefaut_, login_);
}

void TImportEnCours::OuvrirCellule(std::string_view texte, uint32_t colonne, bool nonImporte) {
  Cellules.PreparerEntreeJournal(texte, NumeroLigne, colonne, nonImporte ? 1 : 0);
}

void TImportEnCours::SignalerCorrection(std::string_view titre, std::string_view detail) {
  Cellules.CorrigerEntreeJournal(titre, detail);
}

bool TImportEnCours::ValiderCellule() {
  const TEntreeJournalImport& cellule = Cellules.EntreeCourante();
  // The preview keeps the first cell of a field: a second routine on the
  // same field must not hide what the first one reported.
  if (Cellules.Chercher(cellule.Ligne, cellule.Colonne)) return false;
  Cellules.AjouterEntreeJournal();
  AjusterNombreColonnesApercu(int32_t(cellule.Colonne));
  return true;
}

void TImportEnCours::AjusterNombreColonnesApercu(int32_t colonne) {
  if (colonne > NombreColonnesApercu) NombreColonnesApercu = colonne;
}

void TImportEnCours::MarquerLigneIgnoree(uint32_t ligne, std::string_view raison) {
  Cellules.IgnorerLigneJournal(ligne, raison);
}

}  // namespace vt
