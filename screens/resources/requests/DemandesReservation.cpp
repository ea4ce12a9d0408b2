#include "screens/resources/requests/DemandesReservation.h"

#include <algorithm>
#include <set>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/relations/RelationsCours.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "ui/lists/labels/LibellesRessources.h"

namespace vt::demandes {

namespace {

using ERD = TypeEtatRessourceDemande;
constexpr TypeListeGenreRessource GenresElevesDemande{TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                               TypeGenreRessource::TD, TypeGenreRessource::Option};
constexpr TypeListeGenreRessource GenresSallesDemande{TypeGenreRessource::Salle};

TypeDemandeReservationXi LireDemandeTexte(uint32_t demande) {
  TypeDemandeReservationXi d{};
  if (!LireDemandeReservation(demande, d)) d = TypeDemandeReservationXi{};
  return d;
}

std::string JoindreTextesDemande(const std::vector<std::string>& textes) {
  std::string t;
  for (const std::string& s : textes) {
    if (!t.empty()) t += ", ";
    t += s;
  }
  return t;
}

std::vector<uint32_t> RessourcesDemande(uint32_t demande, TypeListeGenreRessource genres,
                                        TypeEnsembleEtatsRessourceDemande etats) {
  TCardinalDynArray v;
  TDemandeReservationRessource::ListerRessourcesDemande(demande, genres, etats, v);
  return std::vector<uint32_t>(v.begin(), v.end());
}

std::vector<uint32_t> SallesLignesDemande(uint32_t demande, TypeEnsembleEtatsRessourceDemande etats) {
  TCardinalDynArray lignes;
  TDemandeReservationRessource::ListerArticlesDemande(demande, GenresSallesDemande, etats, lignes);
  std::vector<uint32_t> salles;
  for (uint32_t n : lignes) {
    TypeDemandeReservationRessourceXi l{};
    if (TDemandeReservationRessource::Lire(n, l)) salles.push_back(l.Ressource);
  }
  return salles;
}

// The rooms of the request's course over the request's weeks, ascending.
std::vector<uint32_t> SallesDuCoursDemande(const TypeDemandeReservationXi& d) {
  std::vector<uint32_t> salles;
  if (d.Cours == 0) return salles;
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCoursDuGenreSurDomaine(d.Cours, TypeGenreRessource::Salle, relations, d.DomaineDemande);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r{};
    if (TRelationCours::Lire(n, r)) salles.push_back(r.ressource);
  }
  TrierSansDoublons(salles);
  return salles;
}

std::string LibellesSallesDemande(const std::vector<uint32_t>& salles) {
  std::vector<std::string> v;
  for (uint32_t s : salles) v.push_back(LibelleSalleSelonAffichage(s, GA_Liste));
  return JoindreTextesDemande(v);
}

// A room suits a request that names none when its site, capacity and
// sub-families answer the request's.
bool SalleConvientDemande(uint32_t salle, const TypeDemandeReservationXi& d, const TCardinalDynArray& sousFamilles) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(salle, r)) return false;
  if (d.Site != 0 && r.salle.site != d.Site) return false;
  if (d.Effectif != 0 && r.effectifSaisi < d.Effectif) return false;
  return sousFamilles.empty() || SousFamillesRessourceCorrespondent(salle, sousFamilles, true);
}

}  // namespace

// ---- Texts ------------------------------------------------------------------------------------

std::string LibelleEtatDemande(uint8_t etat) {
  switch (etat) {
    case 0: return SupDemandeReservationEnAttente.Texte();
    case 1: return SupDemandeReservationAnnulee.Texte();
    case 2: return SupDemandeReservationValidee.Texte();
    case 3: return SupDemandeReservationRefusee.Texte();
    default: return {};
  }
}

std::string TexteDisponibilite(const TypeDemandeReservationXi& d) {
  std::string t;
  if (d.EtatLorsDemande == uint8_t(TypeEtatLorsDemande::eld_Libre)) t = SupDemandeReservationDispo.Texte();
  else if (d.EtatLorsDemande == uint8_t(TypeEtatLorsDemande::eld_Problemes)) t = SupDemandeReservationNonDispo.Texte();
  t += " - ";
  if (!EstPlacee(d)) return t + SupAffDemandeReservationHorsGrille.Texte();
  const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(d.Place);
  std::string dates;
  TMethodesDomaineVT::LibelleDomaineDates(TypeDomaineHebdomadaire::DepuisEntier64(d.DomaineDemande), jour, dates,
                                         "au jjj dd mmm", jour, TTempsVT::PremiereDate());
  t += dates;
  const uint32_t pj = std::max<uint32_t>(1, PlacesParJour());
  const TParametresLibelleHeure* heures = ParametresLibelleHeureDe(BaseCourante());
  const uint32_t debut = d.Place % pj;
  const uint32_t fin = debut + (d.DureeDemande ? d.DureeDemande - 1 : 0);
  t += " " + SupConstDe.Texte() + " " + (heures ? heures->LireLibelle(H_Debut, debut) : std::string()) + " " +
       SupConstA1.Texte() + " " + (heures ? heures->LireLibelle(H_Fin, fin) : std::string());
  return t;
}

std::string TexteDisponibiliteDemande(uint32_t demande) { return TexteDisponibilite(LireDemandeTexte(demande)); }

std::string TexteRegroupementsDemande(uint32_t demande) {
  std::vector<std::string> v;
  for (uint32_t r : RessourcesDemande(demande, GenresElevesDemande, EtatsRessourcesDemandees)) {
    TypeRessourceXi res{};
    TRessource::Lire(r, res);
    v.push_back(res.genre == TypeGenreRessource::Groupe ? LibelleRegroupementSelonAffichage(r, false, GA_FicheCours)
                                                        : LibelleDiplomeSelonAffichage(r, false, GA_FicheCours));
  }
  return JoindreTextesDemande(v);
}

std::string TexteFamillesDemande(uint32_t demande) {
  TCardinalDynArray liens;
  TDemandeReservationFamille::LiensDeLaDemande(demande, liens);
  std::vector<std::string> v;
  for (uint32_t n : liens) {
    TypeDemandeReservationFamilleXi lien{};
    if (!TDemandeReservationFamille::Lire(n, lien)) continue;
    TypeChaineCourte30 nom;
    const std::string rubrique = NomSousFamille(lien.SousFamille, nom) ? nom.Texte() : std::string();
    v.push_back("<" + NomFamille(FamilleDeLaSousFamille(lien.SousFamille)) + ">" + rubrique);
  }
  return JoindreTextesDemande(v);
}

void ListerSallesDemandees(uint32_t demande, std::vector<std::string>& libelles, std::vector<uint8_t>& etats) {
  libelles.clear();
  etats.clear();
  TCardinalDynArray lignes;
  TDemandeReservationRessource::ListerArticlesDemande(demande, GenresSallesDemande, EtatsRessourcesDemandees, lignes);
  for (uint32_t n : lignes) {
    TypeDemandeReservationRessourceXi l{};
    if (!TDemandeReservationRessource::Lire(n, l)) continue;
    libelles.push_back(LibelleSalleSelonAffichage(l.Ressource, GA_Liste));
    etats.push_back(l.Etat);
  }
}

std::string TexteSallesDemandees(uint32_t demande) {
  std::vector<std::string> libelles;
  std::vector<uint8_t> etats;
  ListerSallesDemandees(demande, libelles, etats);
  return JoindreTextesDemande(libelles);
}

std::string TexteSallesAffectees(uint32_t demande) {
  const TypeDemandeReservationXi d = LireDemandeTexte(demande);
  switch (TypeEtat(d.EtatDemande)) {
    case TypeEtat::tdrDemandeAttente: return LibellesSallesDemande(SallesDuCoursDemande(d));
    case TypeEtat::tdrDemandeValidee: return LibellesSallesDemande(SallesLignesDemande(demande, EtatsRessourcesAffectees));
    default: return {};
  }
}

std::string TexteDestinatairesDemande(uint32_t demande) { return JoindreTextesDemande(ListerNomsDestinataires(demande, 0b11)); }

std::string TexteTraiteePar(const TypeDemandeReservationXi& d) {
  if (d.EtatDemande != uint8_t(TypeEtat::tdrDemandeValidee) && d.EtatDemande != uint8_t(TypeEtat::tdrDemandeRefusee))
    return {};
  return LoginCrypteVersChaine(d.UtilisateurReponse);
}

std::string TexteTraiteeParDemande(uint32_t demande) { return TexteTraiteePar(LireDemandeTexte(demande)); }

uint8_t ComparaisonSallesDemande(uint32_t demande) {
  const TypeDemandeReservationXi d = LireDemandeTexte(demande);
  std::vector<uint32_t> demandees = RessourcesDemande(demande, GenresSallesDemande, EtatsRessourcesDemandees);
  switch (TypeEtat(d.EtatDemande)) {
    case TypeEtat::tdrDemandeAttente: {
      const std::vector<uint32_t> cours = SallesDuCoursDemande(d);
      if (cours.empty()) return 0;
      if (!demandees.empty()) return cours == demandees ? 1 : 2;
      TCardinalDynArray sousFamilles;
      TDemandeReservationFamille::SousFamillesDeLaDemande(demande, sousFamilles);
      return std::all_of(cours.begin(), cours.end(), [&](uint32_t s) { return SalleConvientDemande(s, d, sousFamilles); })
                 ? 1
                 : 2;
    }
    case TypeEtat::tdrDemandeValidee: {
      std::vector<uint32_t> affectees = SallesLignesDemande(demande, EtatsRessourcesAffectees);
      TrierSansDoublons(affectees);
      return affectees == demandees ? 1 : 2;
    }
    default: return 0;
  }
}

std::string LibelleComparaisonSalles(uint8_t valeur) {
  switch (valeur) {
    case 0: return SupAffDemandeReservationHintImageVide.Texte();
    case 1: return SupAffDemandeReservationHintImageEgale.Texte();
    case 2: return SupAffDemandeReservationHintImageDifferent.Texte();
    default: return {};
  }
}

bool DemandeEstEnAttente(uint32_t demande) {
  TypeDemandeReservationXi d{};
  return LireDemandeReservation(demande, d) && d.EtatDemande == uint8_t(TypeEtat::tdrDemandeAttente);
}

// ---- Lists and extraction marks ---------------------------------------------------------------

double PremierJourDemande(const TypeDemandeReservationXi& d) {
  const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(d.Place);
  const int32_t semaine = PremiereSemaineDomaine(TypeDomaineHebdomadaire::DepuisEntier64(d.DomaineDemande));
  return TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate());
}

std::vector<uint32_t> ListerDemandesAvantPremiereOccurrence(TypeEnsembleEtats etats, uint64_t semaines, double date) {
  std::vector<uint32_t> v;
  for (uint32_t n : ListerDemandesDuDomaine(etats, semaines)) {
    const TypeDemandeReservationXi d = LireDemandeTexte(n);
    if (PremierJourDemande(d) < date) v.push_back(n);
  }
  return v;
}

std::vector<TypeAdministre> DestinatairesUtilisateur(const TypeAdministre& utilisateur) {
  std::vector<TypeAdministre> v{utilisateur};
  const std::string groupe = NomGroupeUtilisateurDeLogin(utilisateur.NomProtegeUtilisateur(), NumeroProfilCourant());
  if (!groupe.empty()) {
    TypeAdministre g{};
    g.genre = TypeGenreAdministre::Grp;
    g.DepuisChaine(groupe);
    v.push_back(g);
  }
  return v;
}

TypeAdministre UtilisateurCourantDestinataire() {
  TypeAdministre a{};
  a.genre = TypeGenreAdministre::User;
  a.AffecterNomProtegeUtilisateur(LireLoginCourant());
  return a;
}

std::vector<uint32_t> ListerDemandesAExtraire(bool uniquementLesMiennes, uint8_t etats,
                                              const TypeAdministre& utilisateur, double dateLimite) {
  if (!uniquementLesMiennes) return ListerDemandesAvantPremiereOccurrence(etats, ToutesSemaines, dateLimite);
  const std::vector<TypeAdministre> items = DestinatairesUtilisateur(utilisateur);
  std::vector<uint32_t> v;
  for (uint8_t marque : {uint8_t(1), uint8_t(0)})
    for (uint32_t n : ListerDemandesDesDestinataires(items, marque, etats, ToutesSemaines, 0))
      if (dateLimite == 0 || PremierJourDemande(LireDemandeTexte(n)) < dateLimite) v.push_back(n);
  TrierSansDoublons(v);
  return v;
}

void MarquerToutesDemandesExtraites(uint8_t valeur) {
  const uint8_t tous = BitEnAttente | BitAnnulee | BitValidee | BitRefusee;
  if (valeur == 1) {
    ModifierExtractionTableau(ListerDemandesSelonExtraction(0, tous, ToutesSemaines), 1);
    return;
  }
  // Every request loses its mark, with a week or not.
  std::vector<uint32_t> v;
  if (XiDemandeReservation) {
    TypeCurseurXi curseur;
    XiCurseurPremier(curseur, XiDemandeReservation, 1);
    TypeDemandeReservationXi d;
    while (XiCurseurSuivantLire(curseur, &d))
      if (d.Extrait != 0) v.push_back(curseur.article);
  }
  ModifierExtractionTableau(v, 0);
}

void ExtraireSelectionDemandes(const std::vector<uint32_t>& selection) {
  MarquerToutesDemandesExtraites(0);
  ModifierExtractionTableau(selection, 1);
}

void RetirerDemandesSelectionDeLExtraction(const std::vector<uint32_t>& selection) {
  ModifierExtractionTableau(selection, 0);
}

void ExtraireDemandes(int32_t genre, const std::vector<uint32_t>& selection) {
  if (!XiDemandeReservation) return;
  switch (genre) {
    case 0: MarquerToutesDemandesExtraites(1); break;
    case 1: ExtraireSelectionDemandes(selection); break;
    case 2: RetirerDemandesSelectionDeLExtraction(selection); break;
    default: break;
  }
}

double DateExtractionInitiale(double date, double premiere) {
  return date < premiere || date > premiere + 364 ? premiere : date;
}

bool DateExtractionDansLimites(double date, double premiere, double derniere) {
  return date >= premiere && date <= derniere;
}

// ---- Service wrappers -------------------------------------------------------------------------

namespace {

TCardinalDynArray TableauDemandes(const std::vector<uint32_t>& v) { return TCardinalDynArray(v.begin(), v.end()); }
TStringDynArray TextesDemandes(const std::vector<std::string>& v) { return TStringDynArray(v.begin(), v.end()); }

// The call under the default context's service; a failed or raised call is false.
template <class F>
bool AppelerServiceDemandes(F&& appel) {
  try {
    IPtr<IServiceDemandeReservation> service = ServiceDemandeReservation();
    if (!service) return false;
    IPtr<IResultat> r = appel(*service);
    return EstSucces(r.get());
  } catch (...) {
    return false;
  }
}

template <class F>
bool AppelerCompteDemandes(F&& appel, uint32_t& nombre) {
  nombre = 0;
  try {
    IPtr<IServiceDemandeReservation> service = ServiceDemandeReservation();
    if (!service) return false;
    IPtr<IResultat> r = appel(*service);
    if (r)
      if (IPtr<IResultatOperationTableau> t = r.Query<IResultatOperationTableau>())
        nombre = uint32_t(std::max(0, t->NombreSucces()));
    return EstSucces(r.get());
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ModifierEtatDemandesParService(const std::vector<uint32_t>& demandes, uint32_t& nombre, TypeEtat etat,
                                    const TypeLoginCrypte& login) {
  nombre = 0;
  if (demandes.empty()) return true;
  return AppelerCompteDemandes(
      [&](IServiceDemandeReservation& s) {
        return s.ModifierEtatDemandeTableau(TableauDemandes(demandes), etat, LoginCrypteVersHexadecimal(login),
                                            OOT_ContinuerSiErreurRetourSucces);
      },
      nombre);
}

bool AjouterDestinatairesDemandesParService(const std::vector<uint32_t>& demandes,
                                            const std::vector<std::string>& logins,
                                            const std::vector<std::string>& groupes) {
  if (demandes.empty()) return true;
  return AppelerServiceDemandes([&](IServiceDemandeReservation& s) {
    return s.AjouterDemandeReservationDestinatairesTableau(TableauDemandes(demandes), TextesDemandes(logins), TextesDemandes(groupes),
                                                           OOT_ContinuerSiErreur);
  });
}

bool SupprimerDestinatairesDemandesParService(const std::vector<uint32_t>& demandes,
                                              const std::vector<std::string>& logins,
                                              const std::vector<std::string>& groupes) {
  if (demandes.empty()) return true;
  return AppelerServiceDemandes([&](IServiceDemandeReservation& s) {
    return s.SupprimerDemandeReservationDestinatairesTableau(TableauDemandes(demandes), TextesDemandes(logins), TextesDemandes(groupes),
                                                             OOT_ContinuerSiErreur);
  });
}

bool CopierSallesDemandesParService(const std::vector<uint32_t>& demandes, uint32_t& nombre) {
  nombre = 0;
  if (demandes.empty()) return true;
  return AppelerCompteDemandes(
      [&](IServiceDemandeReservation& s) {
        return s.CopierSallesDemandeReservationDansCoursAssocie(TableauDemandes(demandes), OOT_ContinuerSiErreurRetourSucces);
      },
      nombre);
}

bool CreerCoursDemandesParService(const std::vector<uint32_t>& demandes, std::vector<uint32_t>& coursCrees) {
  coursCrees.clear();
  if (demandes.empty()) return true;
  TCardinalDynArray crees;
  const bool ok = AppelerServiceDemandes([&](IServiceDemandeReservation& s) {
    return s.CreerCoursTableau(TableauDemandes(demandes), crees, OOT_ContinuerSiErreurRetourSucces);
  });
  coursCrees.assign(crees.begin(), crees.end());
  return ok;
}

bool SupprimerDemandesParService(const std::vector<uint32_t>& demandes, bool forcer) {
  if (demandes.empty()) return true;
  return AppelerServiceDemandes([&](IServiceDemandeReservation& s) {
    return s.SupprimerTableau(TableauDemandes(demandes), forcer, OOT_ContinuerSiErreur);
  });
}

// ---- Deletion ---------------------------------------------------------------------------------

std::string QuestionSuppressionDemandes(const std::vector<uint32_t>& demandes, std::string& refus) {
  refus.clear();
  const size_t total = demandes.size();
  const size_t horsAttente =
      size_t(std::count_if(demandes.begin(), demandes.end(), [](uint32_t n) { return !DemandeEstEnAttente(n); }));
  if (horsAttente == total)
    return SupConstVoulezVousSupprimer3.Texte() + " " +
           (total == 1 ? SupAffDEmandeReservationDemandeSelectionne : SupAffDEmandeReservationLesDemandeSelectionnees)
               .Texte();
  if (horsAttente == 0) {
    refus = SupConstSuppressionImpossible4.Texte() + " \r\n" +
            (total == 1 ? SupAffEleveSuppressionImpossibleDemandeEnAttente
                        : SupAffEleveSuppressionImpossibleLesDEmandeEnAttente)
                .Texte();
    return {};
  }
  const size_t enAttente = total - horsAttente;
  std::string t = enAttente == 1 ? SupAffDEmandeReservationUneDemandeSur.Texte()
                                 : std::to_string(enAttente) + " " + SupAffDEmandeReservationsDemandeSur.Texte();
  t += " " + std::to_string(total) + " " + (enAttente == 1 ? SupConstEstEnAttente : SupConstSontEnAttente).Texte();
  return t + "\r\n" + SupConstVoulezVousSupprimerLesAutres7.Texte();
}

bool SupprimerDemandesAvecConfirmation(const std::vector<uint32_t>& demandes,
                                       const std::function<void(const std::function<void()>&)>& patience) {
  if (demandes.empty()) return true;
  std::string refus;
  const std::string question = QuestionSuppressionDemandes(demandes, refus);
  if (question.empty()) {
    AfficherInformation(refus);
    return false;
  }
  constexpr uint32_t BoutonsOuiNon = BD_Oui | BD_Non | BD_DefautRefus;
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BoutonsOuiNon, GB_Confirmation) !=
      BD_ReponseOui)
    return false;
  auto supprimer = [&] { SupprimerDemandesParService(demandes, false); };
  if (patience) patience(supprimer);
  else supprimer();
  return true;
}

}  // namespace vt::demandes
