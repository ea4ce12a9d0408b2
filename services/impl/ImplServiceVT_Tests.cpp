#include "services/impl/ImplServiceVT_Tests.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "base/fichiers/FichierLog.h"
#include "base/parametres/ParametresVerification.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "base/verification/VerificationBase.h"
#include "database/bases/NetBase.h"
#include "domain/cours/OperationUtilisateur.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/services/Verification.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ProxiesTables.h"
#include "services/impl/Refus.h"

namespace fs = std::filesystem;

namespace vt {

namespace {

// The options byte of a run: trace and the structures' own option always;
// correction in repair mode only; stop at the first error in stop mode only.
TypeOptionsVerification OptionsDuGenre(TypeGenreVerification genre) {
  TypeOptionsVerification options{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace, OV_Supplementaire};
  if (genre != AvecReparation) options.Exclure(OV_AvecCorrection);
  if (genre != AvecArret) options.Exclure(OV_ArretSurErreur);
  return options;
}

// The registry's global options for the life of the object, put back after.
class TOptionsRegistreTemporaires {
 public:
  explicit TOptionsRegistreTemporaires(TypeOptionsVerification options)
      : sauvees_(TSingletonVerifiables::GetOptions(OV_Globale)) {
    TSingletonVerifiables::SetOptions(OV_Globale, options);
  }
  ~TOptionsRegistreTemporaires() { TSingletonVerifiables::SetOptions(OV_Globale, sauvees_); }
  TOptionsRegistreTemporaires(const TOptionsRegistreTemporaires&) = delete;
  TOptionsRegistreTemporaires& operator=(const TOptionsRegistreTemporaires&) = delete;

 private:
  TypeOptionsVerification sauvees_;
};

// The checks of the base's data objects with these options, its own options
// and active flag put back after; true when they found nothing.
bool VerifierObjetsDeLaBase(TNetBase* base, TypeOptionsVerification options) {
  if (!base) return true;
  TOptionsRegistreTemporaires registre(options);
  IVerifiable* verifiable = static_cast<IVerifiable*>(base);
  const TypeOptionsVerification options0 = verifiable->GetOptions(OV_Globale);
  const bool active0 = verifiable->GetActive();
  IPtr<IResultat> erreur;
  try {
    verifiable->SetOptions(OV_Globale, options);
    verifiable->SetActive(true);
    erreur = base->Verifier(options, OV_Globale);
  } catch (...) {
    verifiable->SetOptions(OV_Globale, options0);
    verifiable->SetActive(active0);
    throw;
  }
  verifiable->SetOptions(OV_Globale, options0);
  verifiable->SetActive(active0);
  return !erreur || !erreur->EstErreur();
}

std::string Horodatage(const char* format) {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char texte[32] = {};
  std::strftime(texte, sizeof texte, format, &local);
  return texte;
}

}  // namespace

void TServiceTests::RecenserServices() {
  RecenserService(IServiceTests::IID, ProxyAvecTables<IServiceTests>({{"ATableauCoursRepares", "COURS"}}));
}

IPtr<IResultat> TServiceTests::VerifierBase(const TypeGenreVerification& AGenreVerification,
                                            TCardinalDynArray& ATableauCoursRepares, bool& AResult) {
  ATableauCoursRepares.clear();
  AResult = false;
  const TypeGenreVerification genre = AGenreVerification;
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifVerificationBase, this);
  TNetBase* base = BaseServices();
  if (!(base && base->TraitementInterne()) &&
      GenreGroupeUtilisateurCourant() == uint8_t(TypeGenreGroupeUtilisateurs::GG_Consultation))
    Refuser<TResultatBaseDroitsInsuffisants>();
  // Whatever ends the run, the courses listed so far are handed back.
  struct TRemiseCours {
    TCardinalDynArray& cible;
    ~TRemiseCours() {
      EtatVerification().Terminer();
      const auto& cours = EtatVerification().Cours();
      cible.assign(cours.begin(), cours.end());
    }
  } remise{ATableauCoursRepares};
  // The base's information as it stands, so that what this run does not
  // change is kept.
  TInfosVerificationBase infos = InfosVerificationDe(base);
  EtatVerification().Debuter(genre, true);
  // Clean means clean throughout: data objects and courses alike.
  const bool objetsPropres = VerifierObjetsDeLaBase(base, OptionsDuGenre(genre));
  const bool propre = VerifierToutesLesDonnees(genre);
  infos.Actualiser(EtatVerification(), genre, Maintenant());
  DefinirInfosVerification(base, infos);
  AResult = objetsPropres && propre;
  return nullptr;
}

IPtr<IResultat> TServiceTests::EcrireInfosVerificationsBase() {
  TNetBase* base = BaseServices();
  const std::string fichier = base ? base->NomFichier() : std::string();
  const std::string versionBase =
      ConstruireTexteVersion(base ? base->VersionFichier() : TypeVersion{}, true, "", 4);
  const std::string versionProgramme =
      ConstruireTexteVersion(IdentiteProduit(), true, ServiceTests_SupConstMonoposte1.Texte(), 4);
  const std::string texte =
      TexteRapportVerification(fs::path(fichier).stem().string(), versionBase, versionProgramme,
                               Horodatage("%d/%m/%Y"), Horodatage("%H:%M:%S"), EtatVerification().Ensemble()) +
      TexteSuppressionsVerification(EtatVerification());
  const std::string chemin = NomFichierLog(fichier);
  if (!EcrireFichierLog(chemin, Utf8VersCp1252(texte)))
    return NouvelleErreur(Format(ServiceTests_JournalNonEcrit_S.Texte(), {chemin}));
  return nullptr;
}

std::string TexteRapportVerification(const std::string& nomBase, const std::string& versionBase,
                                     const std::string& versionProgramme, const std::string& date,
                                     const std::string& heure, uint64_t anomalies) {
  const std::string entete =
      Format(ServiceTests_EnteteRapport_SSSSS.Texte(), {nomBase, versionBase, versionProgramme, date, heure});
  // One dash per character of the header as the file holds it.
  std::string texte = entete + "\r\n" + std::string(Utf8VersCp1252(entete).size(), '-') + "\r\n";
  for (int32_t genre = 0; genre <= 36; ++genre)
    if ((anomalies >> genre) & 1) {
      texte += '\t';
      texte += NomAnomalie(genre);
    }
  return texte + "\r\n";
}

VT_ENREGISTRER_SERVICE(ServiceTests)

}  // namespace vt
