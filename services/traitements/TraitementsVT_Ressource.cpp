/*
 * Covers the edits of resources: classes, groups, rooms, teachers and the others that share the
 * RESSOURCE table. Most functions prepare their values, then pass a lambda to a call helper that
 * obtains the service and reduces the outcome to a bool or a new number. Renaming, recoding and
 * publishing take a separate path that records refusals for lack of rights. Links that follow
 * students depend on the configuration and on a check that must be installed beforehand. Courant
 * forms read the current article and join or mirror the numbered ones.
 */
#include "services/traitements/TraitementsVT_Ressource.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {

// Classes, rooms, teachers and groups are read under this single name, whichever service created
// them.
constexpr std::string_view DonneeRessource = "RESSOURCE";

// Shared by the Courant and Courante wrappers of this file, including those for teachers, TDs and
// rooms. It gives the number of the current resource and does not check its kind.
uint32_t RessourceCourante() { return ArticleCourantDe(DonneeRessource); }
// Passed as the last step of the creations: it reads the resource just made by its number.
bool RelireRessource(uint32_t n) { return RelireArticle(DonneeRessource, n); }

// Storage for the installed check. VerificationElevesEnCommun() gives the stored callable, and a
// second pair of parentheses runs it.
VT_INSTANCE_STATIQUE(VerificationElevesEnCommun, TVerificationElevesEnCommun)

const TParametresConfiguration* Configuration() { return ParametresConfigurationDe(NetBaseApplication(ContexteParDefaut)); }

// The user's default headcount of a new class or room, for a headcount of 0.
uint32_t EffectifParDefaut(TypeGenreRessource genre, uint32_t effectif) {
  // A given headcount wins: 28 stays 28 for a class. With 0, a class or a room takes the user's
  // setting, and another kind keeps 0.
  if (effectif != 0) return effectif;
  if (genre == TypeGenreRessource::Classe) return ParametresUtilisateur().EffectifClasseParDefaut();
  if (genre == TypeGenreRessource::Salle) return ParametresUtilisateur().EffectifSalleParDefaut();
  return 0;
}

// Accepts null: the cast then gives null and the answer is false. The cast goes from the result
// interface to the object behind it, whose class tells a lack of rights from other refusals.
bool RefusPourDroits(IResultat* resultat) {
  auto* objet = dynamic_cast<TObject*>(resultat);
  return objet && objet->Est<TResultatBaseDroitsInsuffisants>();
}

// A change whose refusal for lack of rights the list editors must know of.
template <class F>
bool AppelerEnNotantLesDroits(F&& appel) {
  // A refusal can be returned or thrown, so the rights test is made on both paths.
  try {
    IPtr<IServiceRessource> service = ServiceParDefaut<IServiceRessource>();
    IPtr<IResultat> resultat = appel(*service);
    if (EstSucces(resultat.get())) return true;
    // The flag is raised here and not lowered, even by a later success; whoever reads it must
    // reset it between operations.
    if (RefusPourDroits(resultat.get())) EchecDroitsInsuffisantsRessource = true;
    return false;
  } catch (EResultat& e) {
    // The exception may carry no result; RefusPourDroits then answers false and the flag stays as
    // it was.
    IPtr<IResultat> resultat = e.GetResultat();
    if (RefusPourDroits(resultat.get())) EchecDroitsInsuffisantsRessource = true;
    return false;
  } catch (std::exception&) {
    // Ends as a plain failure without touching the flag. Something thrown that is not a
    // std::exception still leaves this function.
    return false;
  }
}

// Runs a counting call and delivers its counts only when the call succeeds, so callers see either
// complete figures or zeros.
template <class F>
void CompterDisponibilites(const TCardinalDynArray& ressources, TypeComptesDisponibilites& comptes, F&& appel) {
  // Cleared before the empty test, so an empty list reports zeros and not the counts of an earlier
  // call.
  comptes = {};
  if (ressources.empty()) return;
  TypeComptesDisponibilites lus;
  // The service writes into the local lus; counts half filled by a failed call therefore never
  // reach the caller.
  if (AppelerService<IServiceRessource>([&](IServiceRessource& s) { return appel(s, lus); })) comptes = lus;
  else comptes = {};
}

// Before links follow students: management by students must be on, and
// the check of students in common must not be cancelled.
bool LiensSelonElevesPermis(bool suivre, const TCardinalDynArray& diplomes) {
  // The configuration is looked up at each call and may be null, which refuses the change in both
  // directions, following or not.
  const TParametresConfiguration* configuration = Configuration();
  if (!configuration || !configuration->GestionParEleves()) return false;
  // Evaluated from left to right: switching off needs no check, switching on without an installed
  // check is allowed, and otherwise the check's answer decides.
  return !suivre || !VerificationElevesEnCommun() || VerificationElevesEnCommun()(diplomes);
}

}  // namespace

// Replaces the stored check. Until one is installed, switching links to follow students depends on
// the configuration alone.
void InstallerVerificationElevesEnCommun(TVerificationElevesEnCommun verification) {
  VerificationElevesEnCommun() = std::move(verification);
}

// ---- Subjects of resources ------------------------------------------------------------------

bool AjouterMatiereARessource(uint32_t ressource, uint32_t matiere, TypeGenreRessource genre) {
  // The number filled by the service is that of the relation between resource and subject, so the
  // reading is made in the relation table.
  return CreerParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) { return s.AjouterMatiere(ressource, matiere, genre, n, 0); },
      [](uint32_t n) { return RelireArticle("RELATIONRESSOURCEMATIERE", n); });
}

bool AjouterMatiereAuxRessources(const TCardinalDynArray& ressources, uint32_t matiere, TypeGenreRessource genre) {
  // Answers true before the service is obtained, so an empty list cannot bring up the dialog
  // below.
  if (ressources.empty()) return true;
  try {
    IPtr<IServiceRessource> service = ServiceParDefaut<IServiceRessource>();
    // The temporary result lives until the end of the full expression, which keeps the raw pointer
    // valid while EstSucces reads it.
    return EstSucces(service->AjouterMatiereAuxRessources(ressources, matiere, genre, OOT_ContinuerSiErreur, 0).get());
  } catch (...) {
    // Shown only when something was thrown; a refusal that is returned gives false without a
    // dialog.
    AfficherBoiteDeDialogue(true, TraitementsVT_RelationRessourceMatiere_RS_EchecCreation.Texte(), "", false, 0, 0, 0,
                            nullptr, BD_OK, 0);
    return false;
  }
}

// The resource list is the one given to AppelerServiceSurTableau; the subject list is simply
// passed on to the service.
bool EnleverMatieresDesRessources(const TCardinalDynArray& matieres, const TCardinalDynArray& ressources) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) {
    return s.EnleverMatieresDesRessources(matieres, ressources, OOT_ContinuerSiErreur);
  });
}

bool ModifierMatierePersoDuTableauRessources(const TCardinalDynArray& ressources, uint32_t matiere,
                                             uint32_t matierePerso, bool uniquement) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) {
    // Uses OOT_AnnulerSiErreur, while the two functions above go on after an error.
    return s.ModifierMatierePersoDuTableau(ressources, matiere, matierePerso, uniquement, OOT_AnnulerSiErreur);
  });
}

// ---- Creations --------------------------------------------------------------------------------

uint32_t CreerRessourceDuGenre(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                               const std::string& prenom, uint32_t partition, bool creerRelationsTDs,
                               uint32_t effectif) {
  // This general creation cuts its texts itself, to 30, 30 and 16. CreerClasse, CreerGroupe,
  // CreerSalle and CreerProfesseur send theirs as given.
  const std::string nomCourt = TexteCourt(nom, 30), prenomCourt = TexteCourt(prenom, 30), codeCourt = TexteCourt(code, 16);
  // Settled before the call, so the service receives the user's default for a class or room
  // created with 0.
  const uint32_t e = EffectifParDefaut(genre, effectif);
  return CreerNumeroParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) {
        return s.CreerRessource(genre, codeCourt, nomCourt, prenomCourt, partition, creerRelationsTDs, e, n);
      },
      RelireRessource);
}

// The kind is fixed by the service used, and is named here just to pick the default headcount.
uint32_t CreerClasse(const std::string& code, const std::string& nom, uint32_t effectif) {
  const uint32_t e = EffectifParDefaut(TypeGenreRessource::Classe, effectif);
  return CreerNumeroParService<IServiceClasse>(
      [&](IServiceClasse& s, uint32_t& n) { return s.Creer(code, nom, e, n); }, RelireRessource);
}

// No default applies to groups: a headcount of 0 is sent as 0.
uint32_t CreerGroupe(const std::string& code, const std::string& nom, uint32_t effectif) {
  return CreerNumeroParService<IServiceGroupe>(
      [&](IServiceGroupe& s, uint32_t& n) { return s.Creer(code, nom, effectif, n); }, RelireRessource);
}

// Same course as CreerClasse, with the room default: a headcount of 0 becomes the user's setting
// for rooms.
uint32_t CreerSalle(const std::string& code, const std::string& nom, uint32_t effectif) {
  const uint32_t e = EffectifParDefaut(TypeGenreRessource::Salle, effectif);
  return CreerNumeroParService<IServiceSalle>([&](IServiceSalle& s, uint32_t& n) { return s.Creer(code, nom, e, n); },
                                              RelireRessource);
}

uint32_t CreerProfesseur(const std::string& code, const std::string& nom, const std::string& prenom) {
  return CreerNumeroParService<IServiceProfesseur>(
      [&](IServiceProfesseur& s, uint32_t& n) { return s.Creer(code, nom, prenom, n); }, RelireRessource);
}

// Works like CreerProfesseur but calls the service directly, because the bool and number helpers
// would lose the words of a refusal. Only EResultat is caught here, so another exception reaches
// the caller.
uint32_t CreerProfesseurAvecMessage(const std::string& code, const std::string& nom, const std::string& prenom,
                                    std::string& message) {
  // Cleared first so that text from an earlier attempt is not taken for this one's.
  message.clear();
  try {
    IPtr<IServiceProfesseur> service = ServiceParDefaut<IServiceProfesseur>();
    uint32_t n = 0;
    IPtr<IResultat> resultat = service->Creer(code, nom, prenom, n);
    if (!EstSucces(resultat.get())) {
      message = resultat->Message();
      return 0;
    }
    // A teacher that was created but cannot be read also gives 0, and the message then stays
    // empty: 0 does not prove that nothing was created.
    return RelireRessource(n) ? n : 0;
  } catch (EResultat& e) {
    IPtr<IResultat> resultat = e.GetResultat();
    // The result's own words come first; without a result, the text of the exception is used.
    message = resultat ? resultat->Message() : e.Message();
    return 0;
  }
}

bool CreerOptionsPourTableauPartition(const std::string& code, const std::string& nom,
                                      const TCardinalDynArray& partitions, uint32_t effectif, TCardinalDynArray& crees) {
  // The service writes straight into crees, so after a false answer the list may hold whatever the
  // call had put there. Clearing it removes the numbers of an earlier call.
  crees.clear();
  return AppelerServiceSurTableau<IServiceOption>(partitions, [&](IServiceOption& s) {
    return s.CreerPourTableauPartition(code, nom, partitions, effectif, OOT_AnnulerSiErreur, crees);
  });
}

bool CreerTDsPourTableauPartition(const std::string& code, const std::string& nom, const TCardinalDynArray& partitions,
                                  bool creerRelationsTDs, uint32_t effectif, TCardinalDynArray& crees) {
  // Same handling as for options: emptied first, then filled directly by the service during the
  // call.
  crees.clear();
  return AppelerServiceSurTableau<IServiceTD>(partitions, [&](IServiceTD& s) {
    return s.CreerPourTableauPartition(code, nom, partitions, creerRelationsTDs, effectif, OOT_AnnulerSiErreur, crees);
  });
}

// The new number is used for reading the copy and is not returned; the caller gets a bool, unlike
// with the CreerClasse family.
bool DupliquerRessource(uint32_t ressource, uint32_t partition) {
  return CreerParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) { return s.Dupliquer(ressource, partition, n); }, RelireRessource);
}

// ---- Changes --------------------------------------------------------------------------------

bool ModifierRessource(uint32_t ressource, const void* enregistrement) {
  // The record is untyped and must be a RESSOURCE record. The helper turns it into the article
  // that the lambda hands to the service.
  return ModifierArticleParService<IServiceRessource>(
      "RESSOURCE", enregistrement, [&](IServiceRessource& s, TObjetNetArticle* article) { return s.Modifier(ressource, article); });
}
bool ModifierRessourceCourante() {
  // A null handle means there is no current record, and the answer is false without a call. The
  // number and the record come from the same table, so they describe the same resource.
  const void* courant = HandleDe(DonneeRessource);
  return courant && ModifierRessource(RessourceCourante(), courant);
}

// Cuts to 30, as CreerRessourceDuGenre does, and takes the path that notes a lack of rights.
bool ModifierNomRessource(uint32_t ressource, const std::string& nom) {
  const std::string court = TexteCourt(nom, 30);
  return AppelerEnNotantLesDroits([&](IServiceRessource& s) { return s.ModifierNom(ressource, court); });
}
bool ModifierNomRessourceCourante(const std::string& nom) { return ModifierNomRessource(RessourceCourante(), nom); }

// Cut to 16, the code width used by CreerRessourceDuGenre and by the array form further down.
bool ModifierCodeRessource(uint32_t ressource, const std::string& code) {
  const std::string court = TexteCourt(code, 16);
  return AppelerEnNotantLesDroits([&](IServiceRessource& s) { return s.ModifierCode(ressource, court); });
}
bool ModifierCodeRessourceCourante(const std::string& code) { return ModifierCodeRessource(RessourceCourante(), code); }

// Also notes a lack of rights, which a plain AppelerService call would reduce to false.
bool ModifierPublicationRessource(uint32_t ressource, bool estPublie) {
  return AppelerEnNotantLesDroits([&](IServiceRessource& s) { return s.ModifierPublication(ressource, estPublie); });
}
bool ModifierPublicationRessourceCourante(bool estPublie) {
  return ModifierPublicationRessource(RessourceCourante(), estPublie);
}

// The resource comes first and the group second. Both are uint32_t, so a swapped call would still
// compile.
bool AjouterComposanteGroupe(uint32_t ressource, uint32_t groupe) {
  return AppelerService<IServiceGroupe>([&](IServiceGroupe& s) { return s.AjouterComposante(ressource, groupe); });
}
bool SoustraireComposanteGroupe(uint32_t ressource, uint32_t groupe) {
  return AppelerService<IServiceGroupe>([&](IServiceGroupe& s) { return s.SoustraireComposante(ressource, groupe); });
}

bool ModifierAccesLimiteRessource(uint32_t ressource, TypeProtectionAcces protection,
                                  const TypeReferenceUtilisateur& proprietaire) {
  // The service takes the owner as text; the local string must outlive the lambda, which holds it
  // by reference.
  const std::string login = proprietaire.EnChaine();
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.ModifierAccesLimite(ressource, protection, login); });
}
bool ModifierAccesLimiteRessourceCourante(TypeProtectionAcces protection, const TypeReferenceUtilisateur& proprietaire) {
  return ModifierAccesLimiteRessource(RessourceCourante(), protection, proprietaire);
}

bool ModifierProprioTableauRessources(const TCardinalDynArray& ressources, const TypeReferenceUtilisateur& proprietaire) {
  const std::string login = proprietaire.EnChaine();
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) {
    return s.ModifierProprioTableau(ressources, login, OOT_ContinuerSiErreur);
  });
}

bool ModifierLiensSelonElevesClasse(uint32_t classe, bool suivre) {
  // The check takes a list, so the single class is passed as a list of one. A refusal ends here,
  // before the class service is obtained.
  if (!LiensSelonElevesPermis(suivre, {classe})) return false;
  return AppelerService<IServiceClasse>([&](IServiceClasse& s) { return s.ModifierLiensSelonEleves(classe, suivre); });
}
bool ModifierLiensSelonElevesClasseCourante(bool suivre) {
  return ModifierLiensSelonElevesClasse(RessourceCourante(), suivre);
}

bool ModifierLiensSelonElevesDuTableauDeClasses(const TCardinalDynArray& classes, bool suivre) {
  // Runs before the list is looked at, so with suivre true an installed check is called even for
  // an empty list.
  if (!LiensSelonElevesPermis(suivre, classes)) return false;
  return AppelerServiceSurTableau<IServiceClasse>(classes, [&](IServiceClasse& s) {
    return s.ModifierLiensSelonElevesDuTableauDeClasses(classes, suivre, OOT_ContinuerSiErreur);
  });
}

bool ModifierLiensAutresClasses(bool suivre) {
  // No class is named in this call, so the check receives an empty list.
  if (!LiensSelonElevesPermis(suivre, {})) return false;
  return AppelerService<IServiceClasse>([&](IServiceClasse& s) { return s.ModifierLiensAutresClasses(suivre); });
}

bool SupprimerTousLesLiensRessource(uint32_t ressource, bool memeObligatoire) {
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SupprimerTousLesLiens(ressource, memeObligatoire, OOT_AnnulerSiErreur); });
}

bool MettreAJourDomaineModifieRessource(uint32_t ressource, bool ajout, const TypeDomaineHebdomadaire& semaines) {
  const TParametresConfiguration* configuration = Configuration();
  // Adding weeks requires the tracking setting and a configuration; removing them goes ahead
  // without either.
  if (ajout && (!configuration || !configuration->SuiviModificationPageHTML())) return false;
  // The call works on a local copy and does not refer to the caller's domain while the service
  // runs.
  const TypeDomaineHebdomadaire copie = semaines;
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.MettreAJourDomaineModifie(ressource, ajout, copie); });
}

// Goes through the general resource service, while the room label below uses the room service;
// each then reads the new label in its own table.
bool AjouterLibelleClasse(uint32_t ressource, const std::string& libelle) {
  return CreerParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) { return s.AjouterLibelleClasse(ressource, libelle, n); },
      [](uint32_t n) { return RelireArticle("LIBELLECLASSE", n); });
}
bool AjouterLibelleSalle(uint32_t ressource, const std::string& libelle) {
  return CreerParService<IServiceSalle>(
      [&](IServiceSalle& s, uint32_t& n) { return s.AjouterLibelleSalle(ressource, libelle, n); },
      [](uint32_t n) { return RelireArticle("LIBELLESALLE", n); });
}

// ---- Availabilities -------------------------------------------------------------------------

void AjouterUneDisponibiliteDuTableauRessources(const TCardinalDynArray& ressources, TypeGenreDisponibilite genre,
                                                const TypeDomaineHebdomadaire& domaine, uint32_t premierJour,
                                                uint32_t dernierJour, uint32_t placeDebut, uint32_t placeFin,
                                                TypeComptesDisponibilites& comptes) {
  // Copied so that the lambda refers to a local value and not to the caller's domain.
  const TypeDomaineHebdomadaire copie = domaine;
  CompterDisponibilites(ressources, comptes, [&](IServiceRessource& s, TypeComptesDisponibilites& c) {
    // The service fills the three counts of c, which is the local of CompterDisponibilites. They
    // are kept only when the call answers success, so the RetourSucces form of the option matters
    // here.
    return s.AjouterUneDisponibiliteDuTableau(ressources, genre, copie, premierJour, dernierJour, placeDebut, placeFin,
                                              c.totalementTraites, c.partiellementTraites, c.proteges,
                                              OOT_ContinuerSiErreurRetourSucces);
  });
}

// Mirror of the addition above, with the same arguments and the same counts. The function returns
// nothing, so a failed call and a call that treated nothing both show zeros.
void EnleverUneDisponibiliteDuTableauRessources(const TCardinalDynArray& ressources, TypeGenreDisponibilite genre,
                                                const TypeDomaineHebdomadaire& domaine, uint32_t premierJour,
                                                uint32_t dernierJour, uint32_t placeDebut, uint32_t placeFin,
                                                TypeComptesDisponibilites& comptes) {
  const TypeDomaineHebdomadaire copie = domaine;
  CompterDisponibilites(ressources, comptes, [&](IServiceRessource& s, TypeComptesDisponibilites& c) {
    return s.EnleverUneDisponibiliteDuTableau(ressources, genre, copie, premierJour, dernierJour, placeDebut, placeFin,
                                              c.totalementTraites, c.partiellementTraites, c.proteges,
                                              OOT_ContinuerSiErreurRetourSucces);
  });
}

// Single-resource form with one start and one end instead of days and places; it answers a bool
// and gives no counts.
bool AjouterDisponibiliteRessource(uint32_t ressource, uint32_t debut, uint32_t fin,
                                   const TypeDomaineHebdomadaire& domaine, TypeGenreDisponibilite genre) {
  const TypeDomaineHebdomadaire copie = domaine;
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.AjouterDisponibilite(ressource, debut, fin, copie, genre); });
}

bool SupprimerDisponibilitesRessource(uint32_t ressource) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.SupprimerDisponibilites(ressource); });
}

// There is no empty test in this function and no error option: the list goes to the service as
// received.
bool SuppressionDisponibiliteTableauRessources(const TCardinalDynArray& ressources) {
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SuppressionDisponibiliteTableau(ressources); });
}

// The room list and a copy of the domain are sent together for one group; the number given first
// is the group's.
bool GenererSallesDuGroupe(uint32_t groupe, const TCardinalDynArray& salles, const TypeDomaineHebdomadaire& domaine) {
  const TypeDomaineHebdomadaire copie = domaine;
  return AppelerService<IServiceSalle>([&](IServiceSalle& s) { return s.GenererSallesDuGroupe(groupe, salles, copie); });
}

// ---- Deletions ------------------------------------------------------------------------------

bool SupprimerTableauRessources(TArrayOfNumero* ressources) {
  if (TableauVide(ressources)) return true;
  // The service takes a TCardinalDynArray, so the numbers are copied. The copy also keeps the
  // request apart from ressources, which is handed to the helper to receive the failures.
  TCardinalDynArray numeros;
  for (int32_t i = 0; i < ressources->GetNombreElements(); ++i) numeros.push_back(ressources->Element(i));
  return AppelerServiceAvecEchecs<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); }, ressources);
}

// ---- One field at a time --------------------------------------------------------------------

VT_ENVELOPPES_CHAMP(Professeur, ReceptionSMS, bool, Courant, RessourceCourante())

VT_ENVELOPPE_CHAMP(Ressource, MaxHeuresJour, uint32_t)

VT_ENVELOPPE_CHAMP(Ressource, MaxHeuresHebdo, uint32_t)

VT_ENVELOPPE_CHAMP(Ressource, EffectifSaisi, uint32_t)

VT_ENVELOPPES_CHAMP(TD, HorsEnseignement, bool, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, Civilite, uint32_t, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, MotDePasse, 30, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, Prenom, 30, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, Email, 50, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, NomJF, 30, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, Date, TDateTime, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, Adresse1, 60, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, Adresse2, 60, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, CodePostal, 5, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, Ville, uint32_t, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, TelephonePortable, 20, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, TelephonePortableIndicatif, 20, Courant, RessourceCourante())

VT_ENVELOPPES_TEXTE(Professeur, TelephoneFixe, 20, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, QuotiteService, int32_t, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, NombreMoisDeTravail, int32_t, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, ModeCalculHS, TypeModeCalculHS, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, QuotiteMensuelle, int32_t, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, QuotiteT1, int32_t, Courant, RessourceCourante())

bool ModifierStatutProfesseur(uint32_t ressource, uint32_t statut, bool avecApportHebdo) {
  // Handwritten because the service method takes a second value, avecApportHebdo, which the
  // one-value field macros have no place for.
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierStatut(ressource, statut, avecApportHebdo); });
}
bool ModifierStatutProfesseurCourant(uint32_t statut, bool avecApportHebdo) { return ModifierStatutProfesseur(RessourceCourante(), statut, avecApportHebdo); }

// The plural macros take a suffix and a number for the Courant or Courante form; the singular ones
// define the numbered form alone. The text array macros also name their error option: names and
// codes use OOT_AnnulerSiErreur, while passwords and dialling codes go on after an error.
VT_ENVELOPPES_CHAMP(Professeur, QuotiteT3, int32_t, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, QuotiteT1MaxHebdo, int32_t, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Professeur, QuotiteT1MaxCycle, int32_t, Courant, RessourceCourante())

VT_ENVELOPPES_CHAMP(Ressource, Cursus, uint32_t, Courante, RessourceCourante())

VT_ENVELOPPE_CHAMP(Ressource, Calendrier, uint32_t)

VT_ENVELOPPES_CHAMP(Salle, NombreSalles, uint32_t, Courante, RessourceCourante())

VT_ENVELOPPES_TEXTE(Salle, EmailResponsable, 50, Courante, RessourceCourante())

VT_ENVELOPPES_CHAMP(Salle, Site, uint32_t, Courante, RessourceCourante())

VT_ENVELOPPE_TEXTE(Ressource, Identifiant, 80)

VT_ENVELOPPE_CHAMP(Professeur, JoursParAnMaximum, int32_t)

VT_ENVELOPPE_CHAMP(Professeur, JoursParSemaineMaximum, int32_t)

VT_ENVELOPPE_CHAMP(Professeur, DemiJoursParSemaineMaximum, int32_t)

VT_ENVELOPPE_TABLEAU_TEXTE(ModifierNomTableauRessources, &IServiceRessource::ModifierNomTableau, 30, OOT_AnnulerSiErreur)

VT_ENVELOPPE_TABLEAU_TEXTE(ModifierCodeTableauRessources, &IServiceRessource::ModifierCodeTableau, 16, OOT_AnnulerSiErreur)

VT_ENVELOPPE_TABLEAU(ModifierReceptionSMSTableauProfesseurs, &IServiceProfesseur::ModifierReceptionSMSTableau, bool)

VT_ENVELOPPE_TABLEAU(ModifierMHJDuTableauRessources, &IServiceRessource::ModifierMHJDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierMHHDuTableauRessources, &IServiceRessource::ModifierMHHDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierEffectifDuTableauRessources, &IServiceRessource::ModifierEffectifDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierHorsEnseignementTableauTDs, &IServiceTD::ModifierHorsEnseignementTableau, bool)

VT_ENVELOPPE_TABLEAU(ModifierPublicationTableauRessources, &IServiceRessource::ModifierPublicationTableau, bool)

VT_ENVELOPPE_TABLEAU(ModifierCiviliteDuTableauProfesseurs, &IServiceProfesseur::ModifierCiviliteDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU_TEXTE(ModifierMotDePasseDuTableauProfesseurs, &IServiceProfesseur::ModifierMotDePasseDuTableau, 30, OOT_ContinuerSiErreur)

VT_ENVELOPPE_TABLEAU_TEXTE(ModifierTelephonePortableIndicatifTableauProfesseurs, &IServiceProfesseur::ModifierTelephonePortableIndicatifTableau, 20, OOT_ContinuerSiErreur)

VT_ENVELOPPE_TABLEAU(ModifierApportAnnuelDuTableauProfesseurs, &IServiceProfesseur::ModifierApportAnnuelDuTableau, int32_t)

VT_ENVELOPPE_TABLEAU(ModifierCursusDuTableauRessources, &IServiceRessource::ModifierCursusDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierCalendrierDuTableauRessources, &IServiceRessource::ModifierCalendrierDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierNBSalleDuTableauSalles, &IServiceSalle::ModifierNBSalleDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierSiteDuTableauSalles, &IServiceSalle::ModifierSiteDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierGroupeDeSalleDuTableauSalles, &IServiceSalle::ModifierGroupeDeSalleDuTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(ModifierJoursParAnMaximumTableauProfesseurs, &IServiceProfesseur::ModifierJoursParAnMaximumTableau, int32_t)

VT_ENVELOPPE_TABLEAU(ModifierJoursParSemaineMaximumTableauProfesseurs, &IServiceProfesseur::ModifierJoursParSemaineMaximumTableau, int32_t)

VT_ENVELOPPE_TABLEAU(ModifierDemiJoursParSemaineMaximumTableauProfesseurs, &IServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau, int32_t)

VT_ENVELOPPE_TABLEAU(AjouterDiplomePreferentielTableauProfesseurs, &IServiceProfesseur::AjouterDiplomePreferentielTableau, uint32_t)

VT_ENVELOPPE_TABLEAU(SupprimerDiplomePreferentielTableauProfesseurs, &IServiceProfesseur::SupprimerDiplomePreferentielTableau, uint32_t)

bool EffacerIdentifiantTableauRessources(const TCardinalDynArray& ressources) {
  // Written out because it sends no value, whereas VT_ENVELOPPE_TABLEAU expects a value type.
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.EffacerIdentifiantTableau(ressources, OOT_ContinuerSiErreur); });
}

// Reports both an overall answer and the number of teachers treated. For 5 teachers, a table
// result counting 3 successes gives 3; without a table result, success leaves 5 and a refusal
// gives 0.
bool GenererMotsDePasseTableauProfesseurs(const TCardinalDynArray& professeurs, uint32_t longueur, int32_t& succes) {
  // Starts from the full size, which stands when the service reports success without details; an
  // empty list thus gives 0 and true.
  succes = int32_t(professeurs.size());
  if (professeurs.empty()) return true;
  try {
    IPtr<IServiceProfesseur> service = ServiceParDefaut<IServiceProfesseur>();
    IPtr<IResultat> resultat =
        service->GenererAutomatiquementMotDePasseTableau(professeurs, longueur, OOT_ContinuerSiErreur);
    IPtr<IResultatOperationTableau> tableau;
    // The query is made only on a non-null result; tableau otherwise stays null and the plain
    // success test decides the count.
    if (resultat) tableau = resultat.Query<IResultatOperationTableau>();
    if (tableau) succes = tableau->NombreSucces();
    else if (!EstSucces(resultat.get())) succes = 0;
    // Independent of the count: succes can be above 0 while the answer is false.
    return EstSucces(resultat.get());
  } catch (...) {
    // An exception may come after succes was set, so it is put back to 0.
    succes = 0;
    return false;
  }
}

}  // namespace vt
