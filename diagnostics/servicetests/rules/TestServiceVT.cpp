/*
 * Fills the test base with the records that a service test needs as its starting point. A creator
 * first makes the records that its own depends on, then calls the contract, which writes the new
 * number into n. Exiger turns an error result into an exception, and Cree then looks the number up
 * in the table. All creators draw from the sequence that SetUp seeds afresh, so adding, removing
 * or moving a draw changes the data of the records made after it in the same test.
 */
#include "diagnostics/servicetests/rules/TestServiceVT.h"

#include <cmath>

#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "diagnostics/servicetests/rules/ImageMot.h"
#include "diagnostics/servicetests/rules/MotsAleatoires.h"
#include "domain/sites/ServiceSite.h"
#include "foundation/text/Aleatoire.h"
#include "foundation/text/LoginCrypte.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "services/contrats/ServiceVT_Civilite.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_Lieu.h"
#include "services/contrats/ServiceVT_ModaliteAdmission.h"
#include "services/contrats/ServiceVT_Pays.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_SousFamille.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Ponderation.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_TypologieCours.h"

namespace vt {

// Nothing here compares the word with those drawn before, so two records may get the same one. As
// the seed is fixed, such a clash would come back on every run.
std::string TTestServiceVT::Mot(int32_t borne) { return TRandomMot::Generer(borne); }

// The bound b stays out: Nombre(25, 200) adds 0 to 174 to 25 and so gives 25 to 199.
int32_t TTestServiceVT::Nombre(int32_t a, int32_t b) { return a + Random(b - a); }

// Exiger takes a null result for a success, so this check is what catches a service that reports
// no error yet stored nothing under the number. The message names the kind, which tells the
// failing link when one creator calls others.
uint32_t TTestServiceVT::Cree(const char* table, uint32_t numero, const char* message) {
  Check(Existe(table, numero), message);
  return numero;
}

void TTestServiceVT::FluxImage(TFluxSerialisable& flux) {
  // Each side is from 150 to 499 pixels. The height is drawn before the width, although the writer
  // takes the width first.
  const int32_t hauteur = Nombre(150, 500), largeur = Nombre(150, 500);
  EcrireImageMot(flux, largeur, hauteur, Mot(20));
}

// The whole part of a TDateTime counts days and the fraction is the time of day, so 45000.75, six
// in the evening, becomes 45000.
TDateTime TTestServiceVT::Aujourdhui() { return std::floor(Maintenant()); }

uint32_t TTestServiceVT::NouveauDocumentJoint() {
  TFluxSerialisable flux;
  FluxImage(flux);
  // The document needs an existing teacher, made here after the image is drawn. The stream is a
  // local passed by address, so it has to outlive the call to Creer.
  const uint32_t professeur = NouveauProfesseur();
  const std::string nom = Mot(20), chemin = Mot(255);
  uint32_t n = 0;
  Exiger(ServiceDocumentJoint()->Creer(professeur, nom, chemin, &flux, 0, n));
  return Cree("DOJ", n, "Problème sur création DocumentJoint");
}

uint32_t TTestServiceVT::NouvelEleve() {
  // Where a creator needs several words, they are drawn in declarations and not inside the call:
  // C++ leaves the order in which arguments are evaluated open, and the same seed could then give
  // the name and the first name swapped words under another compiler.
  const std::string nom = Mot(25), prenom = Mot(25);
  uint32_t n = 0;
  Exiger(ServiceEleve()->Creer(nom, prenom, Aujourdhui(), n));
  return Cree("ELEVE", n, "Problème sur création Eleve");
}

uint32_t TTestServiceVT::NouvelEtablissement() {
  uint32_t n = 0;
  Exiger(ServiceEtablissement()->Creer(1, Mot(8), n));
  return Cree("ETABLISSEMENT", n, "Problème sur création Etablissement");
}

uint32_t TTestServiceVT::NouvelleFamille(TypeGenreFamilles genre) {
  uint32_t n = 0;
  // The contract takes a set of kinds; this family gets a set holding just the one asked for.
  Exiger(ServiceFamille()->Creer(TypeGenresFamilles{genre}, Mot(30), n));
  return Cree("FAMILLE", n, "Problème sur création Famille");
}

uint32_t TTestServiceVT::NouveauGenreEtablissement() {
  uint32_t n = 0;
  Exiger(ServiceGenreEtablissement()->Creer(Mot(25), n));
  return Cree("GENREETABLISSEMENT", n, "Problème sur création Genre Etablissement");
}

uint32_t TTestServiceVT::NouveauLieu() {
  const std::string libelle = Mot(30);
  // The country must exist before the place that refers to it. Its three words are drawn after the
  // label, which keeps the order of draws fixed.
  const uint32_t pays = NouveauPays();
  uint32_t n = 0;
  Exiger(ServiceLieu()->Creer(libelle, pays, n));
  return Cree("LIEU", n, "Problème sur création Lieu");
}

uint32_t TTestServiceVT::NouvelleModaliteAdmission() {
  uint32_t n = 0;
  Exiger(ServiceModaliteAdmission()->Creer(Mot(60), n));
  return Cree("MODALITEADMISSION", n, "Problème sur création ModaliteAdmission");
}

uint32_t TTestServiceVT::NouveauPays() {
  const std::string nom = Mot(30), nationalite = Mot(30), code = Mot(3);
  uint32_t n = 0;
  Exiger(ServicePays()->Creer(nom, nationalite, code, n));
  return Cree("PAYS", n, "Problème sur création Pays");
}

uint32_t TTestServiceVT::NouveauProgramme() {
  const uint32_t ressource = NouvelleRessource();
  uint32_t n = 0;
  Exiger(ServiceProgramme()->Creer(ressource, Mot(40), n));
  return Cree("PRO", n, "Problème sur création Programme");
}

// One call leaves three new records: a resource, a programme on it, and this content in the
// programme.
uint32_t TTestServiceVT::NouveauProgrammeContenu() {
  const uint32_t programme = NouveauProgramme();
  uint32_t n = 0;
  Exiger(ServiceProgrammeContenu()->Creer(programme, Mot(20), n));
  return Cree("CTN", n, "Problème sur création ProgrammeContenu");
}

uint32_t TTestServiceVT::NouvelleSousFamille(uint32_t famille, TypeGenreFamilles genre) {
  // The kind serves only to make the missing family. With a family given it is ignored, and
  // nothing checks that the family is of that kind.
  if (famille == 0) famille = NouvelleFamille(genre);
  uint32_t n = 0;
  Exiger(ServiceSousFamille()->Creer(Mot(30), famille, n));
  return Cree("SOUSFAMILLE", n, "Problème sur création SousFamille");
}

// Ties a new subject to a new curriculum, under a new course typology of the class structure. The
// three are made first, as the service is given their numbers.
uint32_t TTestServiceVT::NouvelApportMatiere() {
  IPtr<IServiceApportMatiere> service = ServiceApportMatiere();
  const uint32_t cursus = NouveauCursus();
  const uint32_t typologie = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe));
  const uint32_t matiere = NouvelleMatiere();
  // The number alone does not say what it refers to, so it travels with its kind, here a
  // curriculum.
  TPossede<TNumeroEtGenreApport> element(Nouveau<TNumeroEtGenreApport>(cursus, TNumeroEtGenreApport::GA_Cursus));
  // With collection off, the element stays with this TPossede, and the service receives a bare
  // pointer to it for the length of the call.
  element->SetCollecte(false);
  uint32_t n = 0;
  Exiger(service->AjouterApportALaMatierePourLElementDuGenre(0, matiere, element.get(), true, n, typologie));
  return Cree("APPORTMATIERE", n, "Problème sur création ApportMatiere");
}

uint32_t TTestServiceVT::NouveauCalendrier() {
  IPtr<IServiceCalendrier> service = ServiceCalendrier();
  uint32_t n = 0;
  Exiger(service->Creer(Mot(30), 0, n));
  return Cree("CALENDRIER", n, "Problème sur création Calendrier");
}

uint32_t TTestServiceVT::NouvelleCivilite() {
  IPtr<IServiceCivilite> service = ServiceCivilite();
  uint32_t n = 0;
  Exiger(service->Creer(Mot(5), n));
  return Cree("CIVILITE", n, "Problème sur création Civilite");
}

uint32_t TTestServiceVT::NouvelleClasse() {
  IPtr<IServiceClasse> service = ServiceClasse();
  const std::string code = Mot(16), nom = Mot(30);
  uint32_t n = 0;
  Exiger(service->Creer(code, nom, uint32_t(Nombre(25, 200)), n));
  // Classes, rooms, teachers and plain resources are all looked up in RESSOURCE, so the check
  // proves that a row exists there, not that it is of the right kind.
  return Cree("RESSOURCE", n, "Problème sur création Classe");
}

// The size is left to the caller and is not drawn, so a test can set rooms against each other by a
// known figure.
uint32_t TTestServiceVT::NouvelleSalle(uint32_t effectif) {
  IPtr<IServiceSalle> service = ServiceSalle();
  const std::string code = Mot(16), nom = Mot(30);
  uint32_t n = 0;
  Exiger(service->Creer(code, nom, effectif, n));
  return Cree("RESSOURCE", n, "Problème sur création Salle");
}

uint32_t TTestServiceVT::NouveauCours() {
  IPtr<IServiceCours> service = ServiceCours();
  const uint32_t professeur = NouveauProfesseur();
  const uint32_t classe = NouvelleClasse();
  const uint32_t matiere = NouvelleMatiere();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plage(1, 52);
  uint32_t n = 0;
  // The second list holds one set of weeks for each resource of the first, in the same order: a
  // resource added here needs its own weeks. Both resources take the whole span of weeks 1 to 52.
  Exiger(service->Creer(matiere, 2, {professeur, classe}, {annee, annee}, false, annee, annee, 52, false, false, n));
  return Cree("COURS", n, "Problème sur création Cours");
}

uint32_t TTestServiceVT::NouveauCursus() {
  IPtr<IServiceCursus> service = ServiceCursus();
  const std::string libelle = Mot(50), code = Mot(20);
  uint32_t n = 0;
  Exiger(service->Creer(libelle, code, n));
  return Cree("CURSUS", n, "Problème sur création Cursus");
}

uint32_t TTestServiceVT::NouvelleMatiere() {
  IPtr<IServiceMatiere> service = ServiceMatiere();
  const std::string code = Mot(16), libelle = Mot(30);
  uint32_t n = 0;
  Exiger(service->Creer(code, libelle, n));
  return Cree("MATIERE", n, "Problème sur création Matiere");
}

uint32_t TTestServiceVT::NouvellePonderation() {
  IPtr<IServicePonderation> service = ServicePonderation();
  uint32_t n = 0;
  // The value lies from 36001 to 84999, and nothing keeps two calls from drawing the same one.
  Exiger(service->Creer(uint32_t(Nombre(36001, 85000)), n));
  return Cree("PONDERATION", n, "Problème sur création Ponderation");
}

uint32_t TTestServiceVT::NouveauProfesseur() {
  IPtr<IServiceProfesseur> service = ServiceProfesseur();
  const std::string code = Mot(16), nom = Mot(30), prenom = Mot(30);
  uint32_t n = 0;
  Exiger(service->Creer(code, nom, prenom, n));
  return Cree("RESSOURCE", n, "Problème sur création Professeur");
}

uint32_t TTestServiceVT::NouveauRegroupementCours() {
  IPtr<IServiceRegroupementCours> service = ServiceRegroupementCours();
  uint32_t n = 0;
  Exiger(service->Creer(Mot(8), n));
  return Cree("REGROUPEMENTCOURS", n, "Problème sur création RegroupementCours");
}

uint32_t TTestServiceVT::NouvelleRessource() {
  IPtr<IServiceRessource> service = ServiceRessource();
  const std::string code = Mot(16), nom = Mot(30), prenom = Mot(30);
  uint32_t n = 0;
  // The general resource contract is told to make a teacher, so the number also suits calls to the
  // teacher contract, as the civility deletion test needs.
  Exiger(service->CreerRessource(TypeGenreRessource::Professeur, code, nom, prenom, 0, false, 0, n));
  return Cree("RESSOURCE", n, "Problème sur création Ressource");
}

uint32_t TTestServiceVT::NouveauSite() {
  IPtr<IServiceSite> service = ServiceSite();
  uint32_t n = 0;
  // The system colour of scroll bars.
  Exiger(service->Creer(Mot(30), TColor(0x80000000), n));
  return Cree("SITE", n, "Problème sur création Site");
}

uint32_t TTestServiceVT::NouvelleTypologieCours(uint8_t structure) {
  IPtr<IServiceTypologieCours> service = ServiceTypologieCours();
  uint32_t n = 0;
  // The cast checks nothing: the caller must pass the number of a real TypeStructureTypologie
  // value.
  Exiger(service->Creer(Mot(13), TypeStructureTypologie(structure), n));
  return Cree("TYPOLOGIECOURS", n, "Problème sur création TypologieCours");
}

uint32_t TTestServiceVT::UtilisateurDeTest() {
  // The search takes the login in its encrypted form, the addition takes it plain.
  if (!ChercherUtilisateurParLogin(LoginCrypteDeChaine("ZZ"))) AjouterUtilisateur("ZZ");
  // The number is read from the users table's current record, so the search or the addition just
  // above must have left it on "ZZ". Without a users table the answer is 0 and no exception is
  // raised, unlike in the creators.
  return XiUtilisateurs ? XiUtilisateurs->Numero : 0;
}

}  // namespace vt
