#include "exchange/import/rules/ImportCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupPonderation.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/xi/Xi.h"
#include "domain/services/TraitementsCours.h"
#include "domain/sites/ServiceSite.h"
#include "domain/sites/Sites.h"
#include "exchange/import/rules/ImportLiensParties.h"
#include "exchange/import/rules/ImportMatieres.h"
#include "exchange/import/rules/ImportRessources.h"
#include "exchange/importchecks/DomainesImport.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/values/Association.h"
#include "services/traitements/TraitementsVT_Ponderation.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;


int32_t& CompteurCrees(TCompteursImport& c, G genre) {
  switch (genre) {
    case G::Professeur: return c.ProfesseursCrees;
    case G::Classe: return c.ClassesCreees;
    case G::TD: return c.TDsCrees;
    case G::Option: return c.OptionsCreees;
    default: return c.SallesCreees;
  }
}

// One resource named by a course line (the rule of the resources of a
// course): by identifier, else by code, name and first name, else created
// (groups never are). 0 when it cannot be had.
uint32_t Ressource(TExecutionImport& e, G genre, const std::string& identifiant, const std::string& nom,
                   const std::string& code, const std::string& prenom = {}) {
  const uint32_t parIdentifiant = identifiant.empty() ? 0 : NumeroRessourceParIdentifiant(genre, identifiant);
  if (nom.empty()) return parIdentifiant;
  if (parIdentifiant)
    return MemeNom(nom, NomRessource(parIdentifiant)) && (code.empty() || MemeNom(code, CodeRessource(parIdentifiant)))
               ? parIdentifiant
               : 0;
  {
    TPositionXi position(XiRessource);
    if (ChercherRessourceNommee(genre, code, nom, prenom)) return XiArticleCourant(XiRessource);
  }
  if (genre == G::Groupe) return 0;
  const uint32_t n = genre == G::Professeur ? CreerProfesseur(code, nom, prenom)
                                            : CreerRessourceDuGenre(genre, code, nom, prenom, 0, true, 0);
  if (!n) return 0;
  ++CompteurCrees(e.Compteurs, genre);
  // Shown at once in its kind's list.
  CocherRessource(n, true);
  // An identifier another resource carries stays with that one.
  if (!identifiant.empty() && !NumeroRessourceParIdentifiant(genre, identifiant))
    ModifierIdentifiantRessource(n, identifiant);
  return n;
}

void Ajouter(TAssociationCardinalDomaine& carte, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  if (ressource) carte.Definir(ressource, semaines);
}

// An item of the diplomas' list: "[G]" a group with what it is made of,
// "<D> <P> T" a TD, "<D> O" an option, a plain name a diploma; an item with
// an identifier alone is tried as each of them.
void Diplome(TExecutionImport& e, const TTripletListe& item, TAssociationCardinalDomaine& carte,
             const TypeDomaineHebdomadaire& semaines) {
  std::string groupe;
  if (EstGroupeEntreCrochets(item.Nom, groupe)) {
    const uint32_t g = Ressource(e, G::Groupe, item.Identifiant, groupe, item.Code);
    if (!g) return;
    Ajouter(carte, g, semaines);
    TCardinalDynArray composantes;
    ComposantesDuGroupe(g, composantes);
    for (uint32_t c : composantes) Ajouter(carte, c, semaines);
    return;
  }
  if (item.Nom.empty()) {
    for (G genre : {G::Classe, G::TD, G::Option, G::Groupe})
      if (const uint32_t n = NumeroRessourceParIdentifiant(genre, item.Identifiant)) {
        Ajouter(carte, n, semaines);
        return;
      }
    return;
  }
  const TCrochets c = DecouperCrochets(item.Nom);
  if (c.crochets == 0) {
    Ajouter(carte, Ressource(e, G::Classe, item.Identifiant, c.C, item.Code), semaines);
    return;
  }
  // A part: its diploma first, then the part in it.
  const uint32_t diplome = Ressource(e, G::Classe, {}, c.A, {});
  if (!diplome) return;
  const std::string partition = c.crochets == 2 ? c.B : std::string();
  const TPartieLigne partie{partition, item.Code, c.C, item.Identifiant};
  Ajouter(carte, ChercherOuCreerPartie(e, diplome, partie), semaines);
}

// The weighting of that value (found on the table's index of values),
// created when none has it.
uint32_t Ponderation(TExecutionImport& e, int32_t valeur) {
  if (!XiPonderation) return 0;
  TPositionXi position(XiPonderation);
  PonderationCourante().Valeur = uint32_t(valeur);
  if (ChercherExact(XiPonderation, IndexPonderationValeur)) return XiArticleCourant(XiPonderation);
  if (!CreerPonderation(uint32_t(valeur))) return 0;
  ++e.Compteurs.PonderationsCreees;
  return XiArticleCourant(XiPonderation);
}

// The site of that name, created when none has it.
uint32_t Site(TExecutionImport& e, const std::string& nom) {
  if (const uint32_t n = NumeroSiteDeNom(nom)) return n;
  if (!CreerSiteParService(TypeChaineCourte<30>::De(nom), 0)) return 0;
  ++e.Compteurs.SitesCrees;
  return NumeroSiteDeNom(nom);
}

void Reglages(TExecutionImport& e, uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  const TLigneImport& l = e.Ligne();
  const TCardinalDynArray tableau{cours};
  TCardinalDynArray faits;
  // The line's settings reach every week the course may take, in the
  // processing weeks or its own, but never a week the base has locked.
  uint64_t verrouillees = 0;
  if (PortsParametresUtilisateur().SemainesVerrouillees)
    verrouillees = PortsParametresUtilisateur().SemainesVerrouillees().EnEntier64();
  const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::DepuisEntier64(
      (ParametresTraitement().DomaineTraitement(false).EnEntier64() | semaines.EnEntier64()) & ~verrouillees &
      TypeDomaineHebdomadaire::MasqueSemaines);
  // What the new course already holds is not asked again: most lines give
  // the typology, weightings and owner a new course gets, and the service
  // would leave them as they are after a call that costs as much as the
  // course's creation. A father's sons are the service's to go through.
  TypeCoursXi c{};
  if (!XiCours || !XiLireDans(XiCours, cours, &c)) return;
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  auto aDonner = [pere](uint32_t actuelle, uint32_t voulue) { return voulue != 0 && (pere || actuelle != voulue); };
  if (!l.Typologie.empty()) {
    TPositionXi position(XiTypologieCours);
    const uint32_t t = e.ChercherOuCreerTypologie(l.Typologie);
    if (aDonner(c.typologie, t)) ModifierTypologieTableauParService(tableau, t, w, faits);
  }
  if (const uint32_t p = Ponderation(e, l.Ponderation); aDonner(c.ponderation, p))
    ModifierPonderationTableauParService(tableau, p, w, faits);
  if (const uint32_t p = Ponderation(e, l.PonderationT2); aDonner(c.ponderationT2, p))
    ModifierPonderationT2TableauParService(tableau, p, w, faits);
  // The line's owner, the course's protection kept. The course was made the
  // importing user's: a line that names him, or no one, leaves it so.
  const TypeReferenceUtilisateur proprietaire = c.proprietaire;
  if (!TypeReferenceUtilisateur::Egal(l.Proprietaire, proprietaire) && !LoginCrypteEstVide(l.Proprietaire.NomProtege())) {
    TPositionXi position(XiCours);
    ModifierProtectionCoursParService(cours, TypeProtectionAcces(uint8_t(c.protection)), l.Proprietaire.EnChaine());
  }
  if (!l.Memo.empty()) ModifierMemoTableauParService(tableau, TypeChaineCourte255::De(l.Memo), w, faits);
  uint32_t nombre = 0;
  if (l.Effectif != 0) ModifierEffectifTableauParService(tableau, uint32_t(l.Effectif), nombre);
  if (!l.Site.empty())
    if (const uint32_t site = Site(e, l.Site)) ModifierSiteTableauParService(tableau, site, w, faits);
}

void ImporterCours(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  const TypeDomaineHebdomadaire semaines = SemainesLigneCours(l);
  const int32_t nombreSemaines = NombreSemainesDomaine(semaines);
  // No week to give the resources: the course would have none; the line
  // changes nothing, its subject and resources not even looked for.
  if (nombreSemaines == 0) {
    e.IgnorerLigne(EcrImportErreurLigneIgnoreeSansSemaine);
    return;
  }
  // A line is imported whole or not at all: its subject, resources, parts
  // and room groups, and their display marks, are made in one transaction
  // that the course's refusal undoes with their counts. What the course
  // service refuses (a resource protected over those weeks, no resource
  // found, a right) is known only once all of them are made.
  TTransactionPortee transaction(BaseCourante());
  const TNombresImport avant = e.Compteurs;
  uint32_t matiere = 0;
  {
    TPositionXi position(XiMatiere);
    if (!ResoudreMatiere(e, l.MatiereLibelle, l.MatiereIdentifiant, l.MatiereCode, matiere)) {
      // The subject contradicted the line (already said), or none has its
      // identifier or it could not be made.
      if (e.Compteurs.LignesIgnorees == avant.LignesIgnorees) e.IgnorerLigne(EcrImportErreurLigneIgnoreeMatiereCours);
      return;
    }
  }
  const int32_t seances = l.NombreSeances > 0 ? l.NombreSeances : nombreSemaines;
  TAssociationCardinalDomaine carte;
  {
    TPositionXi position(XiRessource);
    const auto profs = ListesEnParallele(l.NomsEnseignants, l.CodesEnseignants, l.IdentifiantEnseignant);
    const std::vector<std::string> prenoms = DecouperListe(l.PrenomsEnseignants);
    for (size_t i = 0; i < profs.size(); ++i)
      Ajouter(carte,
              Ressource(e, G::Professeur, profs[i].Identifiant, profs[i].Nom, profs[i].Code,
                        i < prenoms.size() ? prenoms[i] : std::string()),
              semaines);
    for (const TTripletListe& t : ListesEnParallele(l.LibellesDiplomes, l.CodesDiplomes, l.IdentifiantDiplome))
      Diplome(e, t, carte, semaines);
    for (const TTripletListe& t : ListesEnParallele(l.Salles, l.CodesSalles, l.IdentifiantSalle)) {
      // "<B> B12": the room B12 goes to the course; the room group B is
      // found or made and holds it, and counts its rooms (its capacity is
      // the rooms' import's business).
      const TCrochets nom = DecouperCrochets(t.Nom), code = DecouperCrochets(t.Code);
      const uint32_t salle = Ressource(e, G::Salle, t.Identifiant, nom.C, code.C);
      if (salle) LierGroupeDeSalles(e, salle, nom, code, 0);
      Ajouter(carte, salle, semaines);
    }
  }
  // None of the resources it names could be had (a group is never made):
  // the course would have none, which the service refuses; the line says so.
  const bool sansRessource = carte.NombreElements() == 0;
  TPositionXi position(XiCours);
  const bool cree =
      !sansRessource &&
      (nombreSemaines == seances
           ? CreerCoursSurDomaineParService(matiere, uint32_t(l.Duree), carte, semaines, false)
           : CreerCoursParService(matiere, uint32_t(l.Duree), carte, nombreSemaines < seances, semaines, seances,
                                  nombreSemaines < seances));
  if (!cree) {
    transaction.Annuler();
    static_cast<TNombresImport&>(e.Compteurs) = avant;
    e.IgnorerLigne(sansRessource ? EcrImportErreurLigneIgnoreeRessourcesIntrouvables
                                 : EcrImportErreurLigneIgnoreeCoursRefuse);
    return;
  }
  ++e.Compteurs.CoursCrees;
  // Shown at once in the course list: the extraction mark is the user's,
  // kept in memory only.
  if (const uint32_t cours = XiArticleCourant(XiCours)) {
    CoursCourant().extraction = 1;
    XiModifier(XiCours);
    if (ApresCreationCoursImporte()) ApresCreationCoursImporte()(cours);
  }
  Reglages(e, XiArticleCourant(XiCours), semaines);
  transaction.Valider();
}

}  // namespace

std::function<void(uint32_t cours)>& ApresCreationCoursImporte() {
  static std::function<void(uint32_t)> apres;
  return apres;
}

TypeDomaineHebdomadaire SemainesLigneCours(const TLigneImport& l) {
  const TypeDomaineHebdomadaire traitement = ParametresTraitement().DomaineTraitement(false);
  if (!l.Domaine.empty()) {
    const TypeDomaineHebdomadaire d = DomaineDepuisTexteImport("[" + l.Domaine + "]");
    return d.EstVide() ? traitement : d;
  }
  std::string calendrier, periode;
  uint64_t semaines = 0;
  if (!l.CalendrierPeriode.empty() && DecouperCalendrierPeriode(l.CalendrierPeriode, calendrier, periode)) {
    TPositionXi position(XiCalendrier);
    if (DomainePeriodeCalendrier(periode, calendrier, semaines))
      return TypeDomaineHebdomadaire::DepuisEntier64(semaines & TypeDomaineHebdomadaire::MasqueSemaines);
  }
  return traitement;
}

void FinDeLigneCours(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  const TChaineRessource* raison = nullptr;
  if (l.MatiereLibelle.empty() && l.MatiereIdentifiant.empty()) raison = &EcrImportErreurLigneIgnoreeMatiereOuIdentVide;
  if (l.NomsEnseignants.empty() && l.LibellesDiplomes.empty() && l.Salles.empty() && l.IdentifiantEnseignant.empty() &&
      l.IdentifiantDiplome.empty() && l.IdentifiantSalle.empty())
    raison = &EcrImportErreurLigneIgnoreePasDeRessource;
  // A duration that does not read keeps the value of its well-formed
  // beginning ("Lx": none), below one place: no course could be made of it.
  if (!raison && (l.Duree < 1 || l.Duree > int32_t(PlacesParJour()))) raison = &EcrImportErreurLigneIgnoreeDureeCours;
  if (!raison && (l.NombreSeances < 0 || l.NombreSeances > 999)) raison = &EcrImportErreurLigneIgnoreeSeancesCours;
  if (raison) {
    e.RefuserLigne(*raison);
    return;
  }
  if (e.Apercu()) return;
  ImporterCours(e);
}

std::vector<int32_t> NombresRapportCours(const TCompteursImport& c) {
  return {c.CoursCrees,       15, 16, 0,          57, 57, c.MatieresCreees,     17, 18, c.ProfesseursCrees, 19, 20,
          c.ClassesCreees,    21, 22, c.OptionsCreees, 23, 24, c.TDsCrees, 25, 26, c.PartitionsCreees, 27, 28,
          c.SallesCreees,     29, 30, c.TypologiesCreees, 31, 32, c.SitesCrees, 66, 67, c.PonderationsCreees, 33, 34};
}

}  // namespace vt
