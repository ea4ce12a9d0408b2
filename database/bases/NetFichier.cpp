#include "database/bases/NetFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "database/bases/CheminsBase.h"
#include "database/bases/CompresseurZip.h"
#include "database/bases/NetBase.h"
#include "database/bases/ParametresBase.h"
#include "database/formats/FormateursBase.h"
#include "database/formats/GestionnaireListeClasses.h"
#include "database/formats/NetFormatter.h"
#include "database/stores/NetDonnee.h"
#include "database/stores/NetXi.h"
#include "database/transactions/CommandeModification.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/Progression.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

const TypeEventId evenementDebutLecture = NouvelEventId();
const TypeEventId evenementFinLecture = NouvelEventId();
const TypeEventId evenementDebutEcriture = NouvelEventId();
const TypeEventId evenementFinEcriture = NouvelEventId();

std::string_view Contenu(TMemoryStream& memoire) {
  return {reinterpret_cast<const char*>(memoire.Memory()), size_t(memoire.Size())};
}

// The whole content of a file on disk; false when it cannot be read.
bool LireFichierEntier(const std::string& nom, TMemoryStream& memoire) {
  try {
    TPossede<TStream> flux(Nouveau<TFileStream>(nom, fmOpenRead));
    const int64_t taille = flux->Size();
    memoire.SetSize(taille);
    memoire.SetPosition(0);
    return memoire.CopyFrom(*flux, taille) == taille;
  } catch (const std::exception&) {
    return false;
  }
}

// Keeps the file as it stands under the backup name: a second name for the
// same bytes when the file system allows it, else a whole copy. The previous
// backup is replaced only once the new one is complete.
bool GarderSauvegarde(const std::string& nom, const std::string& sauvegarde) {
  const std::string temporaire = sauvegarde + ".tmp" + std::to_string(::getpid());
  ::unlink(temporaire.c_str());
  if (::link(nom.c_str(), temporaire.c_str()) != 0 && !CopierFichierDisque(nom, temporaire)) return false;
  if (::rename(temporaire.c_str(), sauvegarde.c_str()) != 0) {
    ::unlink(temporaire.c_str());
    return false;
  }
  return true;
}

// Every failure of a read but those that pass as they are becomes
// EExceptionLectureFichier carrying the chained errors.
[[noreturn]] void LeverEchecLecture(IPtr<IResultat>& erreurs, const std::string& message) {
  try {
    throw;
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionFormatFichierInconnu& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionFormatFichierInconnu(erreurs);
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionLectureFichier(erreurs);
  }
}

}  // namespace

bool CopierFichierDisque(const std::string& source, const std::string& cible) {
  TMemoryStream contenu;
  return LireFichierEntier(source, contenu) && TFile::EcrireEnRemplacant(cible, Contenu(contenu));
}

TypeEventId TNetFichier::EvenementDebutLecture() { return evenementDebutLecture; }
TypeEventId TNetFichier::EvenementFinLecture() { return evenementFinLecture; }
TypeEventId TNetFichier::EvenementDebutEcriture() { return evenementDebutEcriture; }
TypeEventId TNetFichier::EvenementFinEcriture() { return evenementFinEcriture; }

// ---- Names and data objects ----------------------------------------------------------------

TNetFichier::TNetFichier(TNetBase* base, const std::string& nomOuExtension)
    : TObjetEvent(false, false, nullptr), base_(base) {
  if (nomOuExtension.empty() || nomOuExtension.front() == '.') extension_ = nomOuExtension;
  else DefinirNom(nomOuExtension, true);
}

TNetFichier::~TNetFichier() = default;

void TNetFichier::DefinirExtension(const std::string& extension) {
  extension_ = extension;
  if (!nom_.empty()) nom_ = ChangerExtension(nom_, extension_);
}

void TNetFichier::DefinirNom(const std::string& nom, bool garderExtension) {
  if (nom.empty()) return;
  if (garderExtension && !ExtensionNom(nom).empty()) extension_ = ExtensionNom(nom);
  nom_ = ChangerExtension(nom, extension_);
}

TCustomNetDonnee* TNetFichier::Donnee(int32_t index) {
  return index >= 0 && index < NombreDonnees() ? donnees_[size_t(index)] : nullptr;
}

int32_t TNetFichier::AjouterDonnee(TCustomNetDonnee* donnee) {
  donnees_.push_back(donnee);
  return NombreDonnees();
}

void TNetFichier::RetirerDonnee(TCustomNetDonnee* donnee) {
  donnees_.erase(std::remove(donnees_.begin(), donnees_.end(), donnee), donnees_.end());
}

// ---- The physical file ----------------------------------------------------------------------

bool TNetFichier::Existe() const { return TFile::Existe(nom_); }

bool TNetFichier::Supprimer() {
  if (!Existe()) return true;
  Fermer();
  return TFile::Supprimer(nom_) || !Existe();
}

TStream* TNetFichier::Flux() const noexcept { return physique_ ? physique_->Flux() : nullptr; }

void TNetFichier::DefinirFlux(TStream* flux) {
  physique_.reset(flux ? TFichierReseau::CreerSurFlux(flux, &TBinaryFormatter::ReferenceClasse(), true) : nullptr);
}

int64_t TNetFichier::Taille() { return physique_ ? Flux()->Size() : TFile::Taille(nom_); }

IPtr<IResultat> TNetFichier::Ouvrir(TypeModeOuvertureFichier mode, bool reessayer) {
  if (physique_) return nullptr;
  if (!Existe()) return NouvelleErreur(Format(NetFichier_RS_FichierInexistant_S.Texte(), {nom_}));
  try {
    physique_.reset(
        TFichierReseau::CreerSurFichier(nom_, mode, &TBinaryFormatter::ReferenceClasse(), false, false, reessayer));
  } catch (const std::exception& e) {
    IPtr<IResultat> erreur = NouvelleErreur(Format(NetFichier_RS_OuvertureImpossible_S.Texte(), {nom_}));
    erreur->AjouterResultat(ErreurDeException(e).get());
    return erreur;
  }
  return nullptr;
}

IPtr<IResultat> TNetFichier::CreerFichierPhysique(TypeModeOuvertureFichier mode) {
  Fermer();
  try {
    physique_.reset(
        TFichierReseau::CreerSurFichier(nom_, mode, &TBinaryFormatter::ReferenceClasse(), true, false, false));
  } catch (const std::exception& e) {
    IPtr<IResultat> erreur = NouvelleErreur(Format(NetFichier_RS_CreationImpossible_S.Texte(), {nom_}));
    erreur->AjouterResultat(ErreurDeException(e).get());
    return erreur;
  }
  return nullptr;
}

void TNetFichier::ViderTampons() {
  if (!physique_) return;
  try {
    physique_->ViderTampons();
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichierPhysique>(e.what());
  }
}

bool TNetFichier::FichierValide() { return physique_ && (!physique_->FluxFichier() || physique_->Valide()); }

void TNetFichier::Reouvrir(bool avecReouverture) {
  if (FichierValide()) return;
  if (!avecReouverture) LeverErreurNet<EExceptionEcritureFichier>(NetFichier_RS_FichierOuvertInvalide.Texte());
  Fermer();
  TypeModeOuvertureFichier mode = base_ && base_->ModeOuverture() != GOF_Aucun ? base_->ModeOuverture()
                                                                                : GOF_LectureEcriture;
  if (IPtr<IResultat> erreur = Ouvrir(mode)) {
    IPtr<IResultat> echec = NouvelleErreur(NetFichier_RS_ReouvertureImpossible.Texte());
    echec->AjouterResultat(erreur.get());
    throw EExceptionEcritureFichier(echec);
  }
}

uint16_t TNetFichier::FormatEcriture() {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  return classe ? classe->NumeroFormat() : 0;
}

TNetFormatter* TNetFichier::CreerFormateurEcriture(TStream* flux) {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  return classe ? classe->Creer(flux, this) : nullptr;
}

// ---- Reading --------------------------------------------------------------------------------

std::string TNetFichier::TexteVersion(const TypeVersion& version) {
  return "Version " + EnTexte(version, false, 4, "");
}

bool TNetFichier::ALire() {
  if (!base_) return true;
  const TypeVersion& versionBase = base_->VersionFichier();
  if (donnees_.empty() || this == base_->Fichier()) return !EstAnterieureA(versionBase, version_, 3);
  for (TCustomNetDonnee* donnee : donnees_)
    if (!EstAnterieureA(versionBase, donnee->Version(), 3)) return true;
  return false;
}

IPtr<IResultat> TNetFichier::DebutLecture() {
  Notifier(evenementDebutLecture, this);
  return nullptr;
}

IPtr<IResultat> TNetFichier::FinLecture() {
  Notifier(evenementFinLecture, this);
  return nullptr;
}

IPtr<IResultat> TNetFichier::DebutEcriture() {
  Notifier(evenementDebutEcriture, this);
  return nullptr;
}

IPtr<IResultat> TNetFichier::FinEcriture() {
  Notifier(evenementFinEcriture, this);
  return nullptr;
}

IPtr<IResultat> TNetFichier::Lire(TStream* source, std::vector<std::string>* nomsLus, IProgression* progression) {
  if (!ALire()) {
    return NouvelleErreur(Format(NetFichier_RS_PasALire_SS.Texte(),
                                 {nom_, TexteVersion(base_ ? base_->VersionFichier() : TypeVersion{})}));
  }
  const std::string message = Format(NetFichier_RS_ErreurLecture_S.Texte(), {nom_});
  TMemoryStream memoire;
  if (source) {
    uint32_t taille = 0;
    if (source->Read(&taille, 4) != 4 || int64_t(taille) > source->Restant())
      LeverErreurNet<EExceptionLectureFichier>(message);
    if (taille == 0) return nullptr;
    memoire.SetSize(taille);
    if (memoire.CopyFrom(*source, taille) != int64_t(taille)) LeverErreurNet<EExceptionLectureFichier>(message);
  } else {
    if (!physique_) LeverErreurNet<EExceptionLectureFichier>(message);
    const int64_t taille = Flux()->Size();
    memoire.SetSize(taille);
    Flux()->SetPosition(0);
    if (memoire.CopyFrom(*Flux(), taille) != taille) LeverErreurNet<EExceptionLectureFichier>(message);
  }
  memoire.SetPosition(0);
  return LireMemoire(memoire, nomsLus, progression);
}

IPtr<IResultat> TNetFichier::LireMemoire(TMemoryStream& memoire, std::vector<std::string>* nomsLus,
                                         IProgression* progression) {
  const std::string message = Format(NetFichier_RS_ErreurLecture_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  try {
    ChainerSous(DebutLecture().get(), erreurs, message);
    TClasseFormatteur classe = TGestionnaireListeClasses::ClasseLecture(&memoire, nom_);
    if (!classe) LeverErreurNet<EExceptionFormatFichierInconnu>(NetFichier_RS_FormatInconnu.Texte());
    TPossede<TNetFormatter> formateur(classe->Creer(&memoire, this));
    ChainerSous(LireEntete(formateur.get()).get(), erreurs, message);
    if (progression && base_ && base_->EstDansEtat(EB_LectureFlux) && this == base_->Fichier())
      progression->SetValeurMax(uint32_t(base_->NombreFichiers() + base_->NombreTables()));
    ChainerSous(LireDonnees(formateur.get(), nomsLus, progression).get(), erreurs, message);
    ChainerSous(LireCommandes(formateur.get()).get(), erreurs, message);
    ChainerSous(FinLecture().get(), erreurs, message);
  } catch (...) {
    LeverEchecLecture(erreurs, message);
  }
  return erreurs;
}

IPtr<IResultat> TNetFichier::LireEntete(TNetFormatter* formateur) {
  IPtr<IResultat> erreur = formateur->LireEntete();
  if (auto* base = dynamic_cast<TNetDatabaseFormatter*>(formateur)) version_ = base->Entete().Version;
  return erreur;
}

IPtr<IResultat> TNetFichier::LireDonnees(TNetFormatter* formateur, std::vector<std::string>* nomsLus,
                                         IProgression* progression) {
  IPtr<IResultat> erreurs;
  try {
    while (formateur->DonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      IPtr<IResultat> erreur = formateur->LireDonnee(donnee);
      if (donnee && nomsLus) nomsLus->push_back(donnee->Nom());
      ChainerSous(erreur.get(), erreurs, NetFichier_RS_ErreurLectureDonnees.Texte());
      if (progression) progression->Avancer(1);
    }
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, NetFichier_RS_ErreurLectureDonnees.Texte());
    throw EExceptionLectureStream(erreurs);
  }
  return erreurs;
}

IPtr<IResultat> TNetFichier::LireCommandes(TNetFormatter* formateur) {
  const std::string message = Format(NetFichier_RS_ErreurLectureCommandes_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  try {
    while (formateur->CommandeSuivante()) {
      TPossede<TCommandeModification> commande(formateur->LireCommande());
      // Replayed on the base that reads the file; its result is not examined.
      TCustomNetDonnee* donnee = base_ ? base_->DonneeParNom(commande->NomDonnee) : nullptr;
      if (donnee) donnee->TraiterCommande(commande.get());
    }
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionLectureStream(erreurs);
  }
  return erreurs;
}

// ---- Writing --------------------------------------------------------------------------------

void TNetFichier::EcrireEntete(TNetFormatter* formateur) { formateur->EcrireEntete(); }

IPtr<IResultat> TNetFichier::EcrireDonnees(TNetFormatter* formateur, IProgression* progression) {
  const std::string message = Format(NetFichier_RS_ErreurEcriture_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  for (TCustomNetDonnee* donnee : donnees_) {
    ChainerSous(formateur->EcrireDonnee(donnee).get(), erreurs, message);
    if (progression) progression->Avancer(1);
  }
  return erreurs;
}

IPtr<IResultat> TNetFichier::Ecrire(TStream* cible, IProgression* progression, bool reessayer) {
  if (!cible && !physique_) Reouvrir(true);
  const std::string message = Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  try {
    TMemoryStream memoire;
    ChainerSous(DebutEcriture().get(), erreurs, message);
    TPossede<TNetFormatter> formateur(CreerFormateurEcriture(&memoire));
    if (!formateur) return NouvelleErreur(NetFichier_RS_AucuneClasseEcriture.Texte());
    EcrireEntete(formateur.get());
    ChainerSous(EcrireDonnees(formateur.get(), progression).get(), erreurs, message);
    ChainerSous(FinEcriture().get(), erreurs, message);
    formateur.reset();
    if (cible) {
      const auto taille = uint32_t(memoire.Size());
      memoire.SetPosition(0);
      if (cible->Write(&taille, 4) != 4 || cible->CopyFrom(memoire, memoire.Size()) != memoire.Size())
        LeverErreurNet<EExceptionEcritureFichierPhysique>(message);
    } else {
      EcrirePhysique(memoire);
    }
  } catch (const EExceptionEcritureFichierPhysique& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    if (!reessayer) throw EExceptionEcritureFichierPhysique(erreurs);
    Reouvrir(true);
    return Ecrire(cible, progression, false);
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionEcritureFichier(erreurs);
  }
  return erreurs;
}

// The physical file replaces its whole content at once (on disk: beside the
// file, flushed, renamed over it), once the backup of the file it replaces
// is made.
void TNetFichier::EcrirePhysique(TMemoryStream& memoire) {
  const std::string ancien = NomFichierAncien();
  if (physique_->FluxFichier() && !ancien.empty() && TFile::Taille(nom_) > 0 && !GarderSauvegarde(nom_, ancien))
    LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_SauvegardeImpossible_SS.Texte(), {ancien, nom_}));
  try {
    physique_->RemplacerContenu(memoire);
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichierPhysique>(e.what());
  }
}

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& commandes) {
  const std::string echec = Format(NetFichier_RS_ErreurEcritureCommandes_S.Texte(), {nom_});
  if (!physique_) LeverErreurNet<EExceptionEcritureFichier>(echec);
  TMemoryStream memoire;
  TPossede<TNetFormatter> formateur(CreerFormateurEcriture(&memoire));
  if (!formateur) LeverErreurNet<EExceptionEcritureFichier>(NetFichier_RS_AucuneClasseEcriture.Texte());
  for (TCommandeModification* commande : commandes) formateur->EcrireCommande(commande);
  try {
    Flux()->Seek(0, TOrigineFlux::Fin);
    memoire.SetPosition(0);
    if (Flux()->CopyFrom(memoire, memoire.Size()) != memoire.Size()) LeverErreurNet<EExceptionEcritureFichier>(echec);
    ViderTampons();
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichier>(e.what());
  }
}

// ---- Copies ---------------------------------------------------------------------------------

IPtr<IResultat> TNetFichier::VerifierCopiable(const std::string& cible, bool memeExtension) {
  const std::string nom = memeExtension ? ChangerExtension(cible, extension_) : cible;
  if (!TFile::Existe(nom)) return nullptr;
  if (::access(nom.c_str(), W_OK) == 0) return nullptr;
  return NouvelleErreur(Format(NetFichier_RS_CopieImpossible_SS.Texte(), {nom_, nom}));
}

IPtr<IResultat> TNetFichier::CopierVers(const std::string& cible, bool memeExtension) {
  const std::string nom = memeExtension ? ChangerExtension(cible, extension_) : cible;
  TMemoryStream contenu;
  bool lu = false;
  if (physique_) {
    const int64_t taille = Flux()->Size();
    contenu.SetSize(taille);
    Flux()->SetPosition(0);
    lu = contenu.CopyFrom(*Flux(), taille) == taille;
    lu = lu && TFile::EcrireEnRemplacant(nom, Contenu(contenu));
  } else {
    lu = CopierFichierDisque(nom_, nom);
  }
  if (!lu)
    return NouvelleErreur(Format(NetFichier_RS_CopieImpossible_SS.Texte(), {nom_, nom}));
  return nullptr;
}

void TNetFichier::CopierDansFlux(IFormatter* cible) {
  const bool ouvert = physique_ != nullptr;
  if (!ouvert) {
    if (IPtr<IResultat> erreur = Ouvrir(GOF_LectureSeule)) throw EExceptionLectureFichier(erreur);
  }
  try {
    Flux()->SetPosition(0);
    auto binaire = IPtr<IFormatter>(cible).Query<IFormatterBinaire>();
    if (!binaire || binaire->EcrireFlux(*Flux()) < 0)
      LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {nom_}));
  } catch (...) {
    if (!ouvert) Fermer();
    throw;
  }
  if (!ouvert) Fermer();
}

bool TNetFichier::AjouterAuZip(TCompresseurZip& archive) {
  if (!physique_ || !Existe()) return false;
  Flux()->SetPosition(0);
  archive.AjouterFlux(nom_, *Flux());
  return true;
}

// ---- TNetFichierParametres -------------------------------------------------------------

IPtr<IResultat> TNetFichierParametres::LireParametres(IFormatter* formateur) {
  if (Base() && Base()->DictionnaireParametres()) Base()->DictionnaireParametres()->LireParametres(formateur);
  return nullptr;
}

IPtr<IResultat> TNetFichierParametres::EcrireParametres(IFormatter* formateur) {
  if (Base() && Base()->DictionnaireParametres()) Base()->DictionnaireParametres()->EcrireParametres(formateur);
  return nullptr;
}

IPtr<IResultat> TNetFichierParametres::EnregistrerParametres(bool sansArret, bool avecReprise) {
  const std::string message = Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {NomFichier()});
  try {
    if (!EstOuvert()) LeverErreurNet<EExceptionEcritureFichier>(message);
    // On disk the parameters are saved with the whole file, written beside
    // and renamed: a header rewritten in place could be left half-written.
    if (ecritureComplete_ || FichierPhysique()->FluxFichier()) return Ecrire(nullptr, nullptr, avecReprise);
    return EnregistrerParametresUneFois(avecReprise);
  } catch (const EExceptionEcritureFichier& e) {
    if (!sansArret && Base() && Base()->ModeClientServeur())
      throw EExceptionArretServeurNecessaire(NouvelleErreur(e.Message()));
    return nullptr;
  } catch (const std::exception&) {
    return NouvelleErreur(message);
  }
}

IPtr<IResultat> TNetFichierParametres::EnregistrerParametresUneFois(bool avecReprise) {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  if (!classe) LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {NomFichier()}));
  TPossede<TNetFormatter> formateur(classe->Creer(Flux(), this));
  if (!formateur) return NouvelleErreur(NetFichier_RS_PasDeFichier.Texte());
  try {
    return formateur->ReecrireParametres();
  } catch (const std::exception&) {
    formateur.reset();
    if (!avecReprise) return nullptr;
    Reouvrir(true);
    return EnregistrerParametresUneFois(false);
  }
}

}  // namespace vt
