#include "services/traitements/TraitementsVT_Ressource.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {

constexpr std::string_view Donnee = "RESSOURCE";

uint32_t RessourceCourante() { return ArticleCourantDe(Donnee); }
bool RelireRessource(uint32_t n) { return RelireArticle(Donnee, n); }

TVerificationElevesEnCommun& VerificationElevesEnCommun() {
  static TVerificationElevesEnCommun verification;
  return verification;
}

const TParametresConfiguration* Configuration() { return ParametresConfigurationDe(NetBaseApplication(ContexteParDefaut)); }

// The user's default headcount of a new class or room, for a headcount of 0.
uint32_t EffectifParDefaut(TypeGenreRessource genre, uint32_t effectif) {
  if (effectif != 0) return effectif;
  if (genre == TypeGenreRessource::Classe) return ParametresUtilisateur().EffectifClasseParDefaut();
  if (genre == TypeGenreRessource::Salle) return ParametresUtilisateur().EffectifSalleParDefaut();
  return 0;
}

bool RefusPourDroits(IResultat* resultat) {
  auto* objet = dynamic_cast<TObject*>(resultat);
  return objet && objet->Est<TResultatBaseDroitsInsuffisants>();
}

// A change whose refusal for lack of rights the list editors must know of.
template <class F>
bool AppelerEnNotantLesDroits(F&& appel) {
  try {
    IPtr<IServiceRessource> service = ServiceParDefaut<IServiceRessource>();
    IPtr<IResultat> resultat = appel(*service);
    if (EstSucces(resultat.get())) return true;
    if (RefusPourDroits(resultat.get())) EchecDroitsInsuffisantsRessource = true;
    return false;
  } catch (EResultat& e) {
    IPtr<IResultat> resultat = e.GetResultat();
    if (RefusPourDroits(resultat.get())) EchecDroitsInsuffisantsRessource = true;
    return false;
  } catch (std::exception&) {
    return false;
  }
}

template <class F>
void CompterDisponibilites(const TCardinalDynArray& ressources, TypeComptesDisponibilites& comptes, F&& appel) {
  comptes = {};
  if (ressources.empty()) return;
  TypeComptesDisponibilites lus;
  if (AppelerService<IServiceRessource>([&](IServiceRessource& s) { return appel(s, lus); })) comptes = lus;
  else comptes = {};
}

// Before links follow students: management by students must be on, and
// the check of students in common must not be cancelled.
bool LiensSelonElevesPermis(bool suivre, const TCardinalDynArray& diplomes) {
  const TParametresConfiguration* configuration = Configuration();
  if (!configuration || !configuration->GestionParEleves()) return false;
  return !suivre || !VerificationElevesEnCommun() || VerificationElevesEnCommun()(diplomes);
}

}  // namespace

void InstallerVerificationElevesEnCommun(TVerificationElevesEnCommun verification) {
  VerificationElevesEnCommun() = std::move(verification);
}

// ---- Subjects of resources ------------------------------------------------------------------

bool AjouterMatiereARessource(uint32_t ressource, uint32_t matiere, TypeGenreRessource genre) {
  return CreerParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) { return s.AjouterMatiere(ressource, matiere, genre, n, 0); },
      [](uint32_t n) { return RelireArticle("RELATIONRESSOURCEMATIERE", n); });
}

bool AjouterMatiereAuxRessources(const TCardinalDynArray& ressources, uint32_t matiere, TypeGenreRessource genre) {
  if (ressources.empty()) return true;
  try {
    IPtr<IServiceRessource> service = ServiceParDefaut<IServiceRessource>();
    return EstSucces(service->AjouterMatiereAuxRessources(ressources, matiere, genre, OOT_ContinuerSiErreur, 0).get());
  } catch (...) {
    AfficherBoiteDeDialogue(true, TraitementsVT_RelationRessourceMatiere_RS_EchecCreation.Texte(), "", false, 0, 0, 0,
                            nullptr, BD_OK, 0);
    return false;
  }
}

bool EnleverMatieresDesRessources(const TCardinalDynArray& matieres, const TCardinalDynArray& ressources) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) {
    return s.EnleverMatieresDesRessources(matieres, ressources, OOT_ContinuerSiErreur);
  });
}

bool ModifierMatierePersoDuTableauRessources(const TCardinalDynArray& ressources, uint32_t matiere,
                                             uint32_t matierePerso, bool uniquement) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) {
    return s.ModifierMatierePersoDuTableau(ressources, matiere, matierePerso, uniquement, OOT_AnnulerSiErreur);
  });
}

// ---- Creations --------------------------------------------------------------------------------

uint32_t CreerRessourceDuGenre(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                               const std::string& prenom, uint32_t partition, bool creerRelationsTDs,
                               uint32_t effectif) {
  const std::string nomCourt = TexteCourt(nom, 30), prenomCourt = TexteCourt(prenom, 30), codeCourt = TexteCourt(code, 16);
  const uint32_t e = EffectifParDefaut(genre, effectif);
  return CreerNumeroParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) {
        return s.CreerRessource(genre, codeCourt, nomCourt, prenomCourt, partition, creerRelationsTDs, e, n);
      },
      RelireRessource);
}

uint32_t CreerClasse(const std::string& code, const std::string& nom, uint32_t effectif) {
  const uint32_t e = EffectifParDefaut(TypeGenreRessource::Classe, effectif);
  return CreerNumeroParService<IServiceClasse>(
      [&](IServiceClasse& s, uint32_t& n) { return s.Creer(code, nom, e, n); }, RelireRessource);
}

uint32_t CreerGroupe(const std::string& code, const std::string& nom, uint32_t effectif) {
  return CreerNumeroParService<IServiceGroupe>(
      [&](IServiceGroupe& s, uint32_t& n) { return s.Creer(code, nom, effectif, n); }, RelireRessource);
}

uint32_t CreerSalle(const std::string& code, const std::string& nom, uint32_t effectif) {
  const uint32_t e = EffectifParDefaut(TypeGenreRessource::Salle, effectif);
  return CreerNumeroParService<IServiceSalle>([&](IServiceSalle& s, uint32_t& n) { return s.Creer(code, nom, e, n); },
                                              RelireRessource);
}

uint32_t CreerProfesseur(const std::string& code, const std::string& nom, const std::string& prenom) {
  return CreerNumeroParService<IServiceProfesseur>(
      [&](IServiceProfesseur& s, uint32_t& n) { return s.Creer(code, nom, prenom, n); }, RelireRessource);
}

uint32_t CreerProfesseurAvecMessage(const std::string& code, const std::string& nom, const std::string& prenom,
                                    std::string& message) {
  message.clear();
  try {
    IPtr<IServiceProfesseur> service = ServiceParDefaut<IServiceProfesseur>();
    uint32_t n = 0;
    IPtr<IResultat> resultat = service->Creer(code, nom, prenom, n);
    if (!EstSucces(resultat.get())) {
      message = resultat->Message();
      return 0;
    }
    return RelireRessource(n) ? n : 0;
  } catch (EResultat& e) {
    IPtr<IResultat> resultat = e.GetResultat();
    message = resultat ? resultat->Message() : e.Message();
    return 0;
  }
}

bool CreerOptionsPourTableauPartition(const std::string& code, const std::string& nom,
                                      const TCardinalDynArray& partitions, uint32_t effectif, TCardinalDynArray& crees) {
  crees.clear();
  return AppelerServiceSurTableau<IServiceOption>(partitions, [&](IServiceOption& s) {
    return s.CreerPourTableauPartition(code, nom, partitions, effectif, OOT_AnnulerSiErreur, crees);
  });
}

bool CreerTDsPourTableauPartition(const std::string& code, const std::string& nom, const TCardinalDynArray& partitions,
                                  bool creerRelationsTDs, uint32_t effectif, TCardinalDynArray& crees) {
  crees.clear();
  return AppelerServiceSurTableau<IServiceTD>(partitions, [&](IServiceTD& s) {
    return s.CreerPourTableauPartition(code, nom, partitions, creerRelationsTDs, effectif, OOT_AnnulerSiErreur, crees);
  });
}

bool DupliquerRessource(uint32_t ressource, uint32_t partition) {
  return CreerParService<IServiceRessource>(
      [&](IServiceRessource& s, uint32_t& n) { return s.Dupliquer(ressource, partition, n); }, RelireRessource);
}

// ---- Changes --------------------------------------------------------------------------------

bool ModifierRessource(uint32_t ressource, const void* enregistrement) {
  return ModifierArticleParService<IServiceRessource>(
      "RESSOURCE", enregistrement, [&](IServiceRessource& s, TObjetNetArticle* article) { return s.Modifier(ressource, article); });
}
bool ModifierRessourceCourante() {
  const void* courant = HandleDe(Donnee);
  return courant && ModifierRessource(RessourceCourante(), courant);
}

bool ModifierNomRessource(uint32_t ressource, const std::string& nom) {
  const std::string court = TexteCourt(nom, 30);
  return AppelerEnNotantLesDroits([&](IServiceRessource& s) { return s.ModifierNom(ressource, court); });
}
bool ModifierNomRessourceCourante(const std::string& nom) { return ModifierNomRessource(RessourceCourante(), nom); }

bool ModifierCodeRessource(uint32_t ressource, const std::string& code) {
  const std::string court = TexteCourt(code, 16);
  return AppelerEnNotantLesDroits([&](IServiceRessource& s) { return s.ModifierCode(ressource, court); });
}
bool ModifierCodeRessourceCourante(const std::string& code) { return ModifierCodeRessource(RessourceCourante(), code); }

bool ModifierPublicationRessource(uint32_t ressource, bool estPublie) {
  return AppelerEnNotantLesDroits([&](IServiceRessource& s) { return s.ModifierPublication(ressource, estPublie); });
}
bool ModifierPublicationRessourceCourante(bool estPublie) {
  return ModifierPublicationRessource(RessourceCourante(), estPublie);
}

bool AjouterComposanteGroupe(uint32_t ressource, uint32_t groupe) {
  return AppelerService<IServiceGroupe>([&](IServiceGroupe& s) { return s.AjouterComposante(ressource, groupe); });
}
bool SoustraireComposanteGroupe(uint32_t ressource, uint32_t groupe) {
  return AppelerService<IServiceGroupe>([&](IServiceGroupe& s) { return s.SoustraireComposante(ressource, groupe); });
}

bool ModifierAccesLimiteRessource(uint32_t ressource, TypeProtectionAcces protection,
                                  const TypeReferenceUtilisateur& proprietaire) {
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
  if (!LiensSelonElevesPermis(suivre, {classe})) return false;
  return AppelerService<IServiceClasse>([&](IServiceClasse& s) { return s.ModifierLiensSelonEleves(classe, suivre); });
}
bool ModifierLiensSelonElevesClasseCourante(bool suivre) {
  return ModifierLiensSelonElevesClasse(RessourceCourante(), suivre);
}

bool ModifierLiensSelonElevesDuTableauDeClasses(const TCardinalDynArray& classes, bool suivre) {
  if (!LiensSelonElevesPermis(suivre, classes)) return false;
  return AppelerServiceSurTableau<IServiceClasse>(classes, [&](IServiceClasse& s) {
    return s.ModifierLiensSelonElevesDuTableauDeClasses(classes, suivre, OOT_ContinuerSiErreur);
  });
}

bool ModifierLiensAutresClasses(bool suivre) {
  if (!LiensSelonElevesPermis(suivre, {})) return false;
  return AppelerService<IServiceClasse>([&](IServiceClasse& s) { return s.ModifierLiensAutresClasses(suivre); });
}

bool SupprimerTousLesLiensRessource(uint32_t ressource, bool memeObligatoire) {
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SupprimerTousLesLiens(ressource, memeObligatoire, OOT_AnnulerSiErreur); });
}

bool MettreAJourDomaineModifieRessource(uint32_t ressource, bool ajout, const TypeDomaineHebdomadaire& semaines) {
  const TParametresConfiguration* configuration = Configuration();
  if (ajout && (!configuration || !configuration->SuiviModificationPageHTML())) return false;
  const TypeDomaineHebdomadaire copie = semaines;
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.MettreAJourDomaineModifie(ressource, ajout, copie); });
}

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
  const TypeDomaineHebdomadaire copie = domaine;
  CompterDisponibilites(ressources, comptes, [&](IServiceRessource& s, TypeComptesDisponibilites& c) {
    return s.AjouterUneDisponibiliteDuTableau(ressources, genre, copie, premierJour, dernierJour, placeDebut, placeFin,
                                              c.totalementTraites, c.partiellementTraites, c.proteges,
                                              OOT_ContinuerSiErreurRetourSucces);
  });
}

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

bool AjouterDisponibiliteRessource(uint32_t ressource, uint32_t debut, uint32_t fin,
                                   const TypeDomaineHebdomadaire& domaine, TypeGenreDisponibilite genre) {
  const TypeDomaineHebdomadaire copie = domaine;
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.AjouterDisponibilite(ressource, debut, fin, copie, genre); });
}

bool SupprimerDisponibilitesRessource(uint32_t ressource) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.SupprimerDisponibilites(ressource); });
}

bool SuppressionDisponibiliteTableauRessources(const TCardinalDynArray& ressources) {
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SuppressionDisponibiliteTableau(ressources); });
}

bool GenererSallesDuGroupe(uint32_t groupe, const TCardinalDynArray& salles, const TypeDomaineHebdomadaire& domaine) {
  const TypeDomaineHebdomadaire copie = domaine;
  return AppelerService<IServiceSalle>([&](IServiceSalle& s) { return s.GenererSallesDuGroupe(groupe, salles, copie); });
}

// ---- Deletions ------------------------------------------------------------------------------

bool SupprimerTableauRessources(TArrayOfNumero* ressources) {
  if (TableauVide(ressources)) return true;
  TCardinalDynArray numeros;
  for (int32_t i = 0; i < ressources->GetNombreElements(); ++i) numeros.push_back(ressources->Element(i));
  return AppelerServiceAvecEchecs<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); }, ressources);
}

// ---- One field at a time --------------------------------------------------------------------

bool ModifierReceptionSMSProfesseur(uint32_t ressource, bool avecReceptionSMS) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierReceptionSMS(ressource, avecReceptionSMS); });
}
bool ModifierReceptionSMSProfesseurCourant(bool avecReceptionSMS) { return ModifierReceptionSMSProfesseur(RessourceCourante(), avecReceptionSMS); }

bool ModifierMaxHeuresJourRessource(uint32_t ressource, uint32_t maxHeuresJour) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierMaxHeuresJour(ressource, maxHeuresJour); });
}

bool ModifierMaxHeuresHebdoRessource(uint32_t ressource, uint32_t maxHeuresHebdo) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierMaxHeuresHebdo(ressource, maxHeuresHebdo); });
}

bool ModifierEffectifSaisiRessource(uint32_t ressource, uint32_t effectif) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierEffectifSaisi(ressource, effectif); });
}

bool ModifierHorsEnseignementTD(uint32_t ressource, bool horsEnseignement) {
  return AppelerService<IServiceTD>([&](IServiceTD& s) { return s.ModifierHorsEnseignement(ressource, horsEnseignement); });
}
bool ModifierHorsEnseignementTDCourant(bool horsEnseignement) { return ModifierHorsEnseignementTD(RessourceCourante(), horsEnseignement); }

bool ModifierCiviliteProfesseur(uint32_t ressource, uint32_t civilite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierCivilite(ressource, civilite); });
}
bool ModifierCiviliteProfesseurCourant(uint32_t civilite) { return ModifierCiviliteProfesseur(RessourceCourante(), civilite); }

bool ModifierMotDePasseProfesseur(uint32_t ressource, const std::string& motDePasse) {
  const std::string motDePasseCourt = TexteCourt(motDePasse, 30);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierMotDePasse(ressource, motDePasseCourt); });
}
bool ModifierMotDePasseProfesseurCourant(const std::string& motDePasse) { return ModifierMotDePasseProfesseur(RessourceCourante(), motDePasse); }

bool ModifierPrenomProfesseur(uint32_t ressource, const std::string& prenom) {
  const std::string prenomCourt = TexteCourt(prenom, 30);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierPrenom(ressource, prenomCourt); });
}
bool ModifierPrenomProfesseurCourant(const std::string& prenom) { return ModifierPrenomProfesseur(RessourceCourante(), prenom); }

bool ModifierEmailProfesseur(uint32_t ressource, const std::string& email) {
  const std::string emailCourt = TexteCourt(email, 50);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierEmail(ressource, emailCourt); });
}
bool ModifierEmailProfesseurCourant(const std::string& email) { return ModifierEmailProfesseur(RessourceCourante(), email); }

bool ModifierNomJFProfesseur(uint32_t ressource, const std::string& nom) {
  const std::string nomCourt = TexteCourt(nom, 30);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierNomJF(ressource, nomCourt); });
}
bool ModifierNomJFProfesseurCourant(const std::string& nom) { return ModifierNomJFProfesseur(RessourceCourante(), nom); }

bool ModifierDateProfesseur(uint32_t ressource, TDateTime date) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierDate(ressource, date); });
}
bool ModifierDateProfesseurCourant(TDateTime date) { return ModifierDateProfesseur(RessourceCourante(), date); }

bool ModifierAdresse1Professeur(uint32_t ressource, const std::string& adresse) {
  const std::string adresseCourt = TexteCourt(adresse, 60);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierAdresse1(ressource, adresseCourt); });
}
bool ModifierAdresse1ProfesseurCourant(const std::string& adresse) { return ModifierAdresse1Professeur(RessourceCourante(), adresse); }

bool ModifierAdresse2Professeur(uint32_t ressource, const std::string& adresse) {
  const std::string adresseCourt = TexteCourt(adresse, 60);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierAdresse2(ressource, adresseCourt); });
}
bool ModifierAdresse2ProfesseurCourant(const std::string& adresse) { return ModifierAdresse2Professeur(RessourceCourante(), adresse); }

bool ModifierCodePostalProfesseur(uint32_t ressource, const std::string& codePostal) {
  const std::string codePostalCourt = TexteCourt(codePostal, 5);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierCodePostal(ressource, codePostalCourt); });
}
bool ModifierCodePostalProfesseurCourant(const std::string& codePostal) { return ModifierCodePostalProfesseur(RessourceCourante(), codePostal); }

bool ModifierVilleProfesseur(uint32_t ressource, uint32_t ville) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierVille(ressource, ville); });
}
bool ModifierVilleProfesseurCourant(uint32_t ville) { return ModifierVilleProfesseur(RessourceCourante(), ville); }

bool ModifierTelephonePortableProfesseur(uint32_t ressource, const std::string& telephone) {
  const std::string telephoneCourt = TexteCourt(telephone, 20);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierTelephonePortable(ressource, telephoneCourt); });
}
bool ModifierTelephonePortableProfesseurCourant(const std::string& telephone) { return ModifierTelephonePortableProfesseur(RessourceCourante(), telephone); }

bool ModifierTelephonePortableIndicatifProfesseur(uint32_t ressource, const std::string& indicatif) {
  const std::string indicatifCourt = TexteCourt(indicatif, 20);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierTelephonePortableIndicatif(ressource, indicatifCourt); });
}
bool ModifierTelephonePortableIndicatifProfesseurCourant(const std::string& indicatif) { return ModifierTelephonePortableIndicatifProfesseur(RessourceCourante(), indicatif); }

bool ModifierTelephoneFixeProfesseur(uint32_t ressource, const std::string& telephone) {
  const std::string telephoneCourt = TexteCourt(telephone, 20);
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierTelephoneFixe(ressource, telephoneCourt); });
}
bool ModifierTelephoneFixeProfesseurCourant(const std::string& telephone) { return ModifierTelephoneFixeProfesseur(RessourceCourante(), telephone); }

bool ModifierQuotiteServiceProfesseur(uint32_t ressource, int32_t quotite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierQuotiteService(ressource, quotite); });
}
bool ModifierQuotiteServiceProfesseurCourant(int32_t quotite) { return ModifierQuotiteServiceProfesseur(RessourceCourante(), quotite); }

bool ModifierNombreMoisDeTravailProfesseur(uint32_t ressource, int32_t nombreMois) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierNombreMoisDeTravail(ressource, nombreMois); });
}
bool ModifierNombreMoisDeTravailProfesseurCourant(int32_t nombreMois) { return ModifierNombreMoisDeTravailProfesseur(RessourceCourante(), nombreMois); }

bool ModifierModeCalculHSProfesseur(uint32_t ressource, TypeModeCalculHS mode) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierModeCalculHS(ressource, mode); });
}
bool ModifierModeCalculHSProfesseurCourant(TypeModeCalculHS mode) { return ModifierModeCalculHSProfesseur(RessourceCourante(), mode); }

bool ModifierQuotiteMensuelleProfesseur(uint32_t ressource, int32_t quotite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierQuotiteMensuelle(ressource, quotite); });
}
bool ModifierQuotiteMensuelleProfesseurCourant(int32_t quotite) { return ModifierQuotiteMensuelleProfesseur(RessourceCourante(), quotite); }

bool ModifierQuotiteT1Professeur(uint32_t ressource, int32_t quotite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierQuotiteT1(ressource, quotite); });
}
bool ModifierQuotiteT1ProfesseurCourant(int32_t quotite) { return ModifierQuotiteT1Professeur(RessourceCourante(), quotite); }

bool ModifierStatutProfesseur(uint32_t ressource, uint32_t statut, bool avecApportHebdo) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierStatut(ressource, statut, avecApportHebdo); });
}
bool ModifierStatutProfesseurCourant(uint32_t statut, bool avecApportHebdo) { return ModifierStatutProfesseur(RessourceCourante(), statut, avecApportHebdo); }

bool ModifierQuotiteT3Professeur(uint32_t ressource, int32_t quotite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierQuotiteT3(ressource, quotite); });
}
bool ModifierQuotiteT3ProfesseurCourant(int32_t quotite) { return ModifierQuotiteT3Professeur(RessourceCourante(), quotite); }

bool ModifierQuotiteT1MaxHebdoProfesseur(uint32_t ressource, int32_t quotite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierQuotiteT1MaxHebdo(ressource, quotite); });
}
bool ModifierQuotiteT1MaxHebdoProfesseurCourant(int32_t quotite) { return ModifierQuotiteT1MaxHebdoProfesseur(RessourceCourante(), quotite); }

bool ModifierQuotiteT1MaxCycleProfesseur(uint32_t ressource, int32_t quotite) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierQuotiteT1MaxCycle(ressource, quotite); });
}
bool ModifierQuotiteT1MaxCycleProfesseurCourant(int32_t quotite) { return ModifierQuotiteT1MaxCycleProfesseur(RessourceCourante(), quotite); }

bool ModifierCursusRessource(uint32_t ressource, uint32_t cursus) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierCursus(ressource, cursus); });
}
bool ModifierCursusRessourceCourante(uint32_t cursus) { return ModifierCursusRessource(RessourceCourante(), cursus); }

bool ModifierCalendrierRessource(uint32_t ressource, uint32_t calendrier) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierCalendrier(ressource, calendrier); });
}

bool ModifierNombreSallesSalle(uint32_t ressource, uint32_t nombreSalles) {
  return AppelerService<IServiceSalle>([&](IServiceSalle& s) { return s.ModifierNombreSalles(ressource, nombreSalles); });
}
bool ModifierNombreSallesSalleCourante(uint32_t nombreSalles) { return ModifierNombreSallesSalle(RessourceCourante(), nombreSalles); }

bool ModifierEmailResponsableSalle(uint32_t ressource, const std::string& email) {
  const std::string emailCourt = TexteCourt(email, 50);
  return AppelerService<IServiceSalle>([&](IServiceSalle& s) { return s.ModifierEmailResponsable(ressource, emailCourt); });
}
bool ModifierEmailResponsableSalleCourante(const std::string& email) { return ModifierEmailResponsableSalle(RessourceCourante(), email); }

bool ModifierSiteSalle(uint32_t ressource, uint32_t site) {
  return AppelerService<IServiceSalle>([&](IServiceSalle& s) { return s.ModifierSite(ressource, site); });
}
bool ModifierSiteSalleCourante(uint32_t site) { return ModifierSiteSalle(RessourceCourante(), site); }

bool ModifierIdentifiantRessource(uint32_t ressource, const std::string& identifiant) {
  const std::string identifiantCourt = TexteCourt(identifiant, 80);
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierIdentifiant(ressource, identifiantCourt); });
}

bool ModifierJoursParAnMaximumProfesseur(uint32_t ressource, int32_t valeur) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierJoursParAnMaximum(ressource, valeur); });
}

bool ModifierJoursParSemaineMaximumProfesseur(uint32_t ressource, int32_t valeur) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierJoursParSemaineMaximum(ressource, valeur); });
}

bool ModifierDemiJoursParSemaineMaximumProfesseur(uint32_t ressource, int32_t valeur) {
  return AppelerService<IServiceProfesseur>([&](IServiceProfesseur& s) { return s.ModifierDemiJoursParSemaineMaximum(ressource, valeur); });
}

bool ModifierNomTableauRessources(const TCardinalDynArray& ressources, const std::string& nom) {
  const std::string nomCourt = TexteCourt(nom, 30);
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierNomTableau(ressources, nomCourt, OOT_AnnulerSiErreur); });
}

bool ModifierCodeTableauRessources(const TCardinalDynArray& ressources, const std::string& code) {
  const std::string codeCourt = TexteCourt(code, 16);
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierCodeTableau(ressources, codeCourt, OOT_AnnulerSiErreur); });
}

bool ModifierReceptionSMSTableauProfesseurs(const TCardinalDynArray& ressources, bool avecReceptionSMS) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierReceptionSMSTableau(ressources, avecReceptionSMS, OOT_ContinuerSiErreur); });
}

bool ModifierMHJDuTableauRessources(const TCardinalDynArray& ressources, uint32_t maxHeuresJour) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierMHJDuTableau(ressources, maxHeuresJour, OOT_ContinuerSiErreur); });
}

bool ModifierMHHDuTableauRessources(const TCardinalDynArray& ressources, uint32_t maxHeuresHebdo) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierMHHDuTableau(ressources, maxHeuresHebdo, OOT_ContinuerSiErreur); });
}

bool ModifierEffectifDuTableauRessources(const TCardinalDynArray& ressources, uint32_t effectif) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierEffectifDuTableau(ressources, effectif, OOT_ContinuerSiErreur); });
}

bool ModifierHorsEnseignementTableauTDs(const TCardinalDynArray& ressources, bool horsEnseignement) {
  return AppelerServiceSurTableau<IServiceTD>(ressources, [&](IServiceTD& s) { return s.ModifierHorsEnseignementTableau(ressources, horsEnseignement, OOT_ContinuerSiErreur); });
}

bool ModifierPublicationTableauRessources(const TCardinalDynArray& ressources, bool estPublie) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierPublicationTableau(ressources, estPublie, OOT_ContinuerSiErreur); });
}

bool ModifierCiviliteDuTableauProfesseurs(const TCardinalDynArray& ressources, uint32_t civilite) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierCiviliteDuTableau(ressources, civilite, OOT_ContinuerSiErreur); });
}

bool ModifierMotDePasseDuTableauProfesseurs(const TCardinalDynArray& ressources, const std::string& motDePasse) {
  const std::string motDePasseCourt = TexteCourt(motDePasse, 30);
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierMotDePasseDuTableau(ressources, motDePasseCourt, OOT_ContinuerSiErreur); });
}

bool ModifierTelephonePortableIndicatifTableauProfesseurs(const TCardinalDynArray& ressources, const std::string& indicatif) {
  const std::string indicatifCourt = TexteCourt(indicatif, 20);
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierTelephonePortableIndicatifTableau(ressources, indicatifCourt, OOT_ContinuerSiErreur); });
}

bool ModifierApportAnnuelDuTableauProfesseurs(const TCardinalDynArray& ressources, int32_t quotite) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierApportAnnuelDuTableau(ressources, quotite, OOT_ContinuerSiErreur); });
}

bool ModifierCursusDuTableauRessources(const TCardinalDynArray& ressources, uint32_t cursus) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierCursusDuTableau(ressources, cursus, OOT_ContinuerSiErreur); });
}

bool ModifierCalendrierDuTableauRessources(const TCardinalDynArray& ressources, uint32_t calendrier) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.ModifierCalendrierDuTableau(ressources, calendrier, OOT_ContinuerSiErreur); });
}

bool ModifierNBSalleDuTableauSalles(const TCardinalDynArray& ressources, uint32_t nombreSalles) {
  return AppelerServiceSurTableau<IServiceSalle>(ressources, [&](IServiceSalle& s) { return s.ModifierNBSalleDuTableau(ressources, nombreSalles, OOT_ContinuerSiErreur); });
}

bool ModifierSiteDuTableauSalles(const TCardinalDynArray& ressources, uint32_t site) {
  return AppelerServiceSurTableau<IServiceSalle>(ressources, [&](IServiceSalle& s) { return s.ModifierSiteDuTableau(ressources, site, OOT_ContinuerSiErreur); });
}

bool ModifierGroupeDeSalleDuTableauSalles(const TCardinalDynArray& ressources, uint32_t groupe) {
  return AppelerServiceSurTableau<IServiceSalle>(ressources, [&](IServiceSalle& s) { return s.ModifierGroupeDeSalleDuTableau(ressources, groupe, OOT_ContinuerSiErreur); });
}

bool ModifierJoursParAnMaximumTableauProfesseurs(const TCardinalDynArray& ressources, int32_t valeur) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierJoursParAnMaximumTableau(ressources, valeur, OOT_ContinuerSiErreur); });
}

bool ModifierJoursParSemaineMaximumTableauProfesseurs(const TCardinalDynArray& ressources, int32_t valeur) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierJoursParSemaineMaximumTableau(ressources, valeur, OOT_ContinuerSiErreur); });
}

bool ModifierDemiJoursParSemaineMaximumTableauProfesseurs(const TCardinalDynArray& ressources, int32_t valeur) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.ModifierDemiJoursParSemaineMaximumTableau(ressources, valeur, OOT_ContinuerSiErreur); });
}

bool AjouterDiplomePreferentielTableauProfesseurs(const TCardinalDynArray& ressources, uint32_t diplome) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.AjouterDiplomePreferentielTableau(ressources, diplome, OOT_ContinuerSiErreur); });
}

bool SupprimerDiplomePreferentielTableauProfesseurs(const TCardinalDynArray& ressources, uint32_t diplome) {
  return AppelerServiceSurTableau<IServiceProfesseur>(ressources, [&](IServiceProfesseur& s) { return s.SupprimerDiplomePreferentielTableau(ressources, diplome, OOT_ContinuerSiErreur); });
}

bool EffacerIdentifiantTableauRessources(const TCardinalDynArray& ressources) {
  return AppelerServiceSurTableau<IServiceRessource>(ressources, [&](IServiceRessource& s) { return s.EffacerIdentifiantTableau(ressources, OOT_ContinuerSiErreur); });
}

}  // namespace vt
