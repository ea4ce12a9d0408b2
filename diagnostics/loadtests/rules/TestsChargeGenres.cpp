/*
 * Supplies the per-kind bodies of the load tests and registers them under their class names. Three
 * generic classes carry a name, a table and a function, so that a new kind needs a function and a
 * registration line rather than a class. Creation functions call a service with random data and
 * read back the IDENT of the new record. Modification and deletion functions receive a record
 * number and find their records through the class name of a creation test, so those strings must
 * match between the three registration functions. A refused service call leaves through an
 * exception raised by Exiger, which ends the work on that record unless a redraw loop catches it.
 * Some creations draw on records that other creation tests made, so these must have run first.
 */
#include "diagnostics/loadtests/rules/TestsChargeGenres.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/TablesLiens.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "diagnostics/servicetests/rules/ImageMot.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "domain/sites/Sites.h"
#include "domain/sites/ServiceSite.h"
#include "foundation/text/Aleatoire.h"
#include "foundation/text/LoginCrypte.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "services/contrats/ServiceVT_Civilite.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/contrats/ServiceVT_Lieu.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_ModaliteAdmission.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_Option.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "services/contrats/ServiceVT_Partition.h"
#include "services/contrats/ServiceVT_Pays.h"
#include "services/contrats/ServiceVT_Ponderation.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_SousFamille.h"
#include "services/contrats/ServiceVT_StatutProfesseur.h"
#include "services/contrats/ServiceVT_TD.h"
#include "services/contrats/ServiceVT_TypologieCours.h"
#include "services/impl/Refus.h"

namespace vt {

// The kind's behaviour is wholly in the arguments: the class name stands in for a class of its
// own, facteur multiplies the requested count, plafond bounds it, and creer makes one record each
// time it is called.
TTestDeChargeCreationGenre::TTestDeChargeCreationGenre(std::string nomClasse, std::string genre, int32_t facteur,
                                                       int32_t plafond, TCreer creer)
    : TTestDeChargeCreationStd(std::move(genre)),
      nomClasse_(std::move(nomClasse)),
      facteur_(facteur),
      plafond_(plafond),
      creer_(std::move(creer)) {}

// The cap is applied after the factor, and a cap of 0 means no cap. With a base count of 100,
// factor 1 and cap 10 give 10 records, while factor 10 and cap 0 give 1000.
int32_t TTestDeChargeCreationGenre::NombreACreer() {
  // The product is plain 32-bit arithmetic and is formed before the cap, so the base count times
  // the factor must itself fit in an int32_t.
  const int32_t n = TTestDeChargeCreationStd::NombreACreer() * facteur_;
  return plafond_ > 0 ? std::min(n, plafond_) : n;
}

// The table is kept as a name and the sources as class names; both are resolved when the test
// runs, so registration needs neither an open base nor existing records.
TTestDeChargeModificationGenre::TTestDeChargeModificationGenre(std::string nomClasse, std::string genre,
                                                               std::string table, std::vector<std::string> sources,
                                                               TModifier modifier)
    : TTestDeChargeModificationStd(std::move(genre)),
      nomClasse_(std::move(nomClasse)),
      table_(std::move(table)),
      sources_(std::move(sources)),
      modifier_(std::move(modifier)) {}

// The table is looked up in the base that is current at the call, so the same registered test
// follows a change of base. Several source names let one test go through the records of several
// creation tests.
void TTestDeChargeModificationGenre::SourcesModification(TNetXi*& table, std::vector<std::string>& noms) {
  table = TableDeBase(BaseCourante(), table_);
  noms = sources_;
}

// Takes a single source name where a modification takes a list, because a deletion test empties
// the list of exactly one creation test.
TTestDeChargeSuppressionGenre::TTestDeChargeSuppressionGenre(std::string nomClasse, std::string genre,
                                                             std::string table, std::string source,
                                                             TSupprimer supprimer)
    : TTestDeChargeSuppressionStd(std::move(genre)),
      nomClasse_(std::move(nomClasse)),
      table_(std::move(table)),
      source_(std::move(source)),
      supprimer_(std::move(supprimer)) {}

// Gives the standard deletion the table that turns the recorded identifiers into numbers, looked
// up again in the current base, and the one creation test whose records are to go.
void TTestDeChargeSuppressionGenre::SourceSuppression(TNetXi*& table, std::string& nom) {
  table = TableDeBase(BaseCourante(), table_);
  nom = source_;
}

// Replaces the standard run over created records: these settings belong to no record, so there is
// no source list, no table and no count. A call with executer false returns at once and changes
// nothing.
bool TTestDeChargeModificationParamStatutProfesseur::Executer(bool executer) {
  if (!executer) return true;
  Randomize();
  // Their answers are not read: these calls only load the service.
  try {
    // One service object serves the eight calls. An Exception from one of them skips those that
    // remain and leaves a single log line; something of another type passes through to the caller.
    IPtr<IServiceParametresStatutProfesseur> s = ServiceParametresStatutProfesseur();
    s->ModifierApportParDefaut(Random(INT32_MAX));
    s->ModifierNbMoisParDefaut(Random(INT32_MAX));
    s->ModifierT3MinParDefaut(Random(INT32_MAX));
    s->ModifierCycleT1(Random(INT32_MAX));
    s->ModifierSeuilHSS(Random(INT32_MAX));
    s->ModifierMaxHSS(Random(INT32_MAX));
    s->ModifierSeuilHSA(Random(INT32_MAX));
    s->ModifierMaxHSA(Random(INT32_MAX));
  } catch (const Exception& e) {
    // This line in the details is the trace that an interrupted series leaves, since the function
    // returns true in either case.
    Tracer("??ERR : Exception " + e.Message());
  }
  return true;
}

namespace {

using TC = TCardinalDynArray;
using TG = TypeGenreRessource;
// Weeks 1 to 52, used wherever a course, a room group or a deletion has to cover the whole year,
// and as the last of the periods written by ModifierCalendrier.
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Plage(1, 52);

// The length limit counts the prefix: Nom("PC_", 16) leaves at most 13 random characters after the
// three of the prefix. The limits passed below differ by field, so they must follow the field
// being filled.
std::string Nom(const std::string& prefixe, int32_t longueurMax) {
  return TTestDeCharge::NomAleatoire(prefixe, longueurMax);
}
// The upper bound is excluded: Entre(1, 3) is 1 + Random(2), so 1 or 2. The caller must keep b
// greater than a, which is why bounds taken from the base are raised to a minimum before they come
// here.
int32_t Entre(int32_t a, int32_t b) { return a + Random(b - a); }

// Looks the table up on each call instead of keeping the pointer, so that a pointer from an
// earlier base is not reused.
TNetXi* Table(const char* nom) { return TableDeBase(BaseCourante(), nom); }

// Reads the weeks stored on the teacher's own record, so that a weekly quota can be set over
// exactly that domain. The record is zeroed before it is read.
TypeDomaineHebdomadaire DomaineDuProfesseur(uint32_t n) {
  TypeRessourceXi r{};
  Table("RESSOURCE")->LireDans(n, &r);
  return r.Domaine();
}

// The IDENT of a new record, read back from its table.
uint32_t Relire(const char* table, uint32_t numero) {
  // The services answer with a record number, but the created lists hold IDENT values, which later
  // tests turn back into numbers. A missing table, an unknown number or an IDENT of 0 is a
  // refusal, so a creation without a usable identifier is not taken for a success.
  TNetXi* t = Table(table);
  uint32_t ident = 0;
  if (!t || !t->IdentDeNumero(numero, ident) || ident == 0) RefuserSurTable<TResultatBaseArticleInexistant>(t);
  return ident;
}

// The IDENT of the record that the service's call makes, which must succeed.
uint32_t CreerEtRelire(const char* table, const std::function<IPtr<IResultat>(uint32_t& numero)>& creer) {
  // The service writes the number through the reference, so n means something only once Exiger has
  // accepted the result; the read-back must stay after it.
  uint32_t n = 0;
  Exiger(creer(n));
  return Relire(table, n);
}

// A record of the table drawn at random (the first one left aside); 0 when
// there is none.
uint32_t AuHasard(const char* table) {
  // A 0 result has two causes here, a table that is absent and one with fewer than two records,
  // and callers treat both as nothing to draw from.
  TNetXi* t = Table(table);
  if (!t) return 0;
  // The holder owns the array of numbers for the length of the function, so the early return below
  // needs no cleanup of its own.
  TPossede<TArrayOfNumero> numeros(t->TousLesNumeros());
  const int32_t n = numeros->GetNombreElements();
  // Asking for a draw in [1, n - 1] needs n of at least 2. With n = 5 the index is 1 to 4; with n
  // = 2 it can only be 1, so repeated draws then give the same record.
  if (n < 2) return 0;
  return numeros->Element(TTestDeCharge::EntierAleatoire(n, false));
}

// A record that a creation test made, drawn at random; 0 when it made none.
uint32_t CreeAuHasard(ITestDeCharge& test, const char* classe, const char* table) {
  // Unlike AuHasard, this draws only among records made by the named test, so the data already in
  // the base is left alone. The list is a copy, filled through the running test, which finds the
  // other test by its class name.
  TListeIdentsCrees liste;
  test.ListeCreesDuTest(classe, liste);
  if (liste.empty()) return 0;
  TNetXi* t = Table(table);
  uint32_t numero = 0;
  // The list holds identifiers, so the drawn one is translated into a current number. A record
  // deleted since then has no number any more and gives 0, just like an empty list.
  return t && t->NumeroDIdent(liste[size_t(Random(int32_t(liste.size())))], numero) ? numero : 0;
}

// The resources of that genre, the default one left aside (the services
// refuse to work on it).
TC RessourcesDuGenre(TG genre) {
  TC r;
  TRessource::RessourcesDuGenre(genre, r);
  // The default resource is taken out of the collected list itself, so callers can index the
  // result directly; they must first test it for empty, since a genre may hold nothing but its
  // default.
  std::erase_if(r, [](uint32_t n) { return TRessource::EstRessourceParDefautNumero(n); });
  return r;
}

// A created resource of another genre is refused: the record is not kept.
void VerifierGenre(uint32_t numero, TG genre) {
  // Called between the service's answer and the read-back of the IDENT: a resource of the wrong
  // genre leaves by the refusal before ident is set.
  if (TRessource::Genre(numero) != genre) Refuser<TResultatBaseContexteIncorrect>();
}

// A one-element array for services that take arrays. The holder is returned by value; in a call
// such as SupprimerTableau(Tableau(n).get(), ...) the temporary lives until the end of the full
// expression, so the pointer stays valid throughout the service call.
TPossede<TArrayOfNumero> Tableau(uint32_t numero) {
  TPossede<TArrayOfNumero> t(TArrayOfNumero::Create(true, false));
  t->Ajouter(numero);
  return t;
}

std::string DateCourte(TDateTime date) { return TexteJJMMAAAA(date); }

// A teacher drawn among the resources, at most TiragesMaxTestsCharge tries.
uint32_t ProfesseurAuHasard() {
  // The resource table mixes genres, so a draw may hit a class or a room and is then made again.
  // An empty draw ends the search at once, as further tries would find no more. A result of 0 can
  // therefore also mean that teachers exist but none was hit.
  for (int32_t i = 0; i < TiragesMaxTestsCharge; ++i) {
    const uint32_t n = AuHasard("RESSOURCE");
    if (n == 0) return 0;
    if (TRessource::Genre(n) == TG::Professeur) return n;
  }
  return 0;
}

// ---- creations

// A draw that the service refuses (a pair that exists already) is made again this many times.
constexpr int32_t NouveauxTiragesSurRefus = 20;

// Draws again while the draw gives nothing, at most TiragesMaxTestsCharge times.
template <class F>
uint32_t Tirer(F&& tirage) {
  // The drawing function decides what counts as nothing by returning 0, so a caller adds its own
  // condition there, such as a subject different from the first. The caller must still handle 0,
  // which is returned once the tries are used up.
  for (int32_t i = 0; i < TiragesMaxTestsCharge; ++i)
    if (const uint32_t n = tirage()) return n;
  return 0;
}

// The tables of civilities, course types and course groupings keep their
// names unique, and a short name drawn at random is often one another record
// has (two characters of a five-character civility, one draw in a few
// hundred): the service refuses it and the name is drawn again, a bounded
// number of times, so that a refusal that stays is still the test's failure.
template <class F>
void NommerEnTirantDeNouveau(F&& nommer) {
  // The count starts at 1 and is tested after a failure, so the function runs at most 20 times.
  // The new name must be drawn inside the function passed in; drawn outside, each try would send
  // the refused name again.
  for (int32_t essai = 1;; ++essai) {
    try {
      nommer();
      return;
    } catch (const EResultat&) {
      // A bare throw passes on the last refusal unchanged, so the log shows the service's own
      // reason. Exceptions that are not an EResultat are not caught here and end the loop at the
      // first try.
      if (essai >= NouveauxTiragesSurRefus) throw;
    }
  }
}


void CreerProfesseur(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // The three texts are drawn before the service call and kept, so that the log line below shows
  // the very names that were sent. Elsewhere a text drawn inside the call is one that is not
  // logged.
  const std::string code = Nom("PC_", 16), nom = Nom("PN_", 30), prenom = Nom("PP_", 30);
  ident = CreerEtRelire("RESSOURCE", [&](uint32_t& n) { return ServiceProfesseur()->Creer(code, nom, prenom, n); });
  texte = nom + " " + prenom;
}

// The label, not the code, identifies the subject in the log. Courses, requests and
// incompatibilities use subjects, so this test feeds several others.
void CreerMatiere(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  const std::string code = Nom("MC_", 16), libelle = Nom("ML_", 30);
  ident = CreerEtRelire("MATIERE", [&](uint32_t& n) { return ServiceMatiere()->Creer(code, libelle, n); });
  texte = libelle;
}

void CreerTypologie(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // Both the draw and the creation are inside the retried function, and texte is overwritten on
  // each try, so after success it holds the name that was accepted.
  NommerEnTirantDeNouveau([&] {
    texte = Nom("T", 13);
    ident = CreerEtRelire("TYPOLOGIECOURS", [&](uint32_t& n) {
      // The types are created with the class structure and not with ST_Aucune, which
      // CreerUnApportMatiere rejects, so these records can serve for subject contributions.
      return ServiceTypologieCours()->Creer(texte, TypeStructureTypologie::ST_Classe, n);
    });
  });
}

void CreerRegroupement(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  NommerEnTirantDeNouveau([&] {
    // One prefix character leaves at most seven random ones, a short name that may collide, hence
    // the retry around it.
    texte = Nom("_", 8);
    ident = CreerEtRelire("REGROUPEMENTCOURS", [&](uint32_t& n) { return ServiceRegroupementCours()->Creer(texte, n); });
  });
}

void CreerCalendrier(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CC_", 30);
  // The second argument is a calendar drawn from those in the base, or 0 when the table holds
  // fewer than two; the service decides what to do with 0.
  ident = CreerEtRelire("CALENDRIER",
                        [&](uint32_t& n) { return ServiceCalendrier()->Creer(texte, AuHasard("CALENDRIER"), n); });
}

void CreerCivilite(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  NommerEnTirantDeNouveau([&] {
    // There is no prefix because five characters are all there is room for: NomAleatoire gives
    // from two to five random ones.
    texte = Nom("", 5);
    ident = CreerEtRelire("CIVILITE", [&](uint32_t& n) { return ServiceCivilite()->Creer(texte, n); });
  });
}

void CreerIncompatibilite(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // A subject is not incompatible with itself, nor twice with another: the
  // pair is drawn again while it is refused, a bounded number of times.
  uint32_t m1 = 0, m2 = 0, n = 0;
  // Both subjects are drawn again on each turn, since a refusal does not tell which of them to
  // change. After 20 refused pairs the last refusal is passed on as the failure of the record.
  for (int32_t essai = 1;; ++essai) {
    m1 = AuHasard("MATIERE");
    // The draw gives 0 when it meets m1 again, which makes Tirer go on. With exactly two subjects
    // in the table only one can be drawn, so m2 ends as 0 and the service is asked with that.
    m2 = Tirer([m1] {
      const uint32_t m = AuHasard("MATIERE");
      return m != m1 ? m : 0;
    });
    try {
      Exiger(ServiceIncompatibiliteMatieres()->Creer(m1, m2, n));
      break;
    } catch (const EResultat&) {
      if (essai >= NouveauxTiragesSurRefus) throw;
    }
  }
  // Read back outside the loop: once the pair is accepted, a failure to find its record must not
  // start the creation of another pair.
  ident = Relire("RELATIONMATIERE", n);
  // The log shows the record numbers of the two subjects, not their names.
  texte = std::to_string(m1) + " / " + std::to_string(m2);
}

void CreerJourFerie(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  Randomize();
  // A holiday that meets or touches another joins it and the other's record
  // goes: the days are drawn again until they stand apart.
  TDateTime debut = 0, fin = 0;
  // If no try finds a free stretch, the loop ends with the last dates drawn, and these are still
  // sent to the service.
  for (int32_t essai = 0; essai < TiragesMaxTestsCharge; ++essai) {
    // The start falls 1 to 349 days after the first date of the calendar, and the end one or two
    // days after the start.
    debut = TTempsVT::PremiereDate() + Entre(1, 350);
    fin = debut + Entre(1, 3);
    bool libre = true;
    // The day before and the day after are tested too, because touching is enough to merge. A draw
    // from day 100 to day 102 therefore needs days 99 to 103 free; the first holiday met stops the
    // scan.
    for (TDateTime jour = debut - 1; jour <= fin + 1 && libre; jour += 1) libre = !EstJourFerie(jour);
    if (libre) break;
  }
  uint32_t n = 0;
  Exiger(ServiceJourFerie()->Ajouter(debut, fin, n));
  // The service can accept the dates without giving a record number. There is then nothing to read
  // back, and ident and texte keep the values they came in with.
  if (n == 0) return;
  ident = Relire("JOURFERIE", n);
  texte = DateCourte(debut) + " - " + DateCourte(fin);
}

void CreerModalite(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CM_", 60);
  ident = CreerEtRelire("MODALITEADMISSION", [&](uint32_t& n) { return ServiceModaliteAdmission()->Creer(texte, n); });
}

void CreerPays(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CL_", 30);
  // The nationality and the code are sent but not logged; the country's name alone goes into the
  // log line. The code has two or three random characters and no prefix.
  const std::string nationalite = Nom("CN_", 30), code = Nom("", 3);
  ident = CreerEtRelire("PAYS", [&](uint32_t& n) { return ServicePays()->Creer(texte, nationalite, code, n); });
}

void CreerLieu(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CL_", 30);
  // The country is any one drawn from the table, created by a test or not, and 0 when there are
  // fewer than two.
  ident = CreerEtRelire("LIEU", [&](uint32_t& n) { return ServiceLieu()->Creer(texte, AuHasard("PAYS"), n); });
}

void CreerEleve(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  const std::string nom = Nom("CN_", 25), prenom = Nom("CP_", 25);
  ident = CreerEtRelire("ELEVE", [&](uint32_t& n) { return ServiceEleve()->Creer(nom, prenom, 0, n); });
  // Name and first name together make the log line, as for teachers; each is held to 25
  // characters, where a teacher's may have 30.
  texte = nom + " " + prenom;
}

void CreerModule(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CL_", 50);
  uint32_t n = 0;
  // The service has two ways to create a module, with and without a code; a toss for each record
  // makes a run of some length go through both.
  if (Random(2) == 0)
    Exiger(ServiceModule()->Creer(texte, n));
  else
    Exiger(ServiceModule()->CreerAvecCode(texte, Nom("CC_", 20), n));
  ident = Relire("MODULE", n);
}

void CreerCursus(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CL_", 50);
  // The code is drawn within the call and is not logged, so only the label can be matched with the
  // log.
  ident = CreerEtRelire("CURSUS", [&](uint32_t& n) { return ServiceCursus()->Creer(texte, Nom("CC_", 20), n); });
}

void CreerUnApportMatiere(uint32_t& ident, std::string& texte) {
  // The choice is made once and captured by value, so that the table drawn from and the genre
  // given to the pair below agree: a module number sent as GA_Cursus would point to another
  // record.
  const bool module = Random(2) == 0;
  const uint32_t element = Tirer([module] { return AuHasard(module ? "MODULE" : "CURSUS"); });
  const uint32_t matiere = Tirer([] { return AuHasard("MATIERE"); });
  // A course type whose structure is ST_Aucune counts as no draw and is passed over, so that the
  // contribution always carries a type with a structure.
  const uint32_t typologie = Tirer([] {
    const uint32_t t = AuHasard("TYPOLOGIECOURS");
    return t != 0 && StructureDeTypologie(t) != TypeStructureTypologie::ST_Aucune ? t : 0;
  });
  // All three parts are required, and a 0 for one of them is refused here before the service is
  // called. A base without modules or course types thus gives logged refusals.
  if (element == 0 || matiere == 0 || typologie == 0) Refuser<TResultatBaseContexteIncorrect>();
  TPossede<TNumeroEtGenreApport> paire(Nouveau<TNumeroEtGenreApport>(
      element, module ? TNumeroEtGenreApport::GA_Module : TNumeroEtGenreApport::GA_Cursus));
  // The local holder keeps the pair and the service only borrows the pointer, so the object's own
  // collection is switched off before it is handed over.
  paire->SetCollecte(false);
  uint32_t n = 0;
  Exiger(ServiceApportMatiere()->AjouterApportALaMatierePourLElementDuGenre(Random(10000), matiere, paire.get(), true,
                                                                           n, typologie));
  ident = Relire("APPORTMATIERE", n);
  // Subject number, then element number; whether the element is a module or a cursus is not in the
  // line.
  texte = std::to_string(matiere) + " " + std::to_string(element);
}

void CreerApportMatiere(TTestDeCharge& test, uint32_t& ident, std::string& texte) {
  // A subject given twice to an element adds to its first contribution: the
  // draw is made again until it gives a record of its own.
  TListeIdentsCrees crees;
  // The list is copied once before the draws; it holds the records of this test's earlier turns
  // and does not change during the loop.
  test.ListeCrees(crees);
  for (int32_t essai = 1;; ++essai) {
    CreerUnApportMatiere(ident, texte);
    // The service succeeds even when it adds to an existing contribution, so success alone proves
    // nothing. An IDENT already in the list shows that the draw landed on a record of this test,
    // which must not be recorded twice.
    if (std::find(crees.begin(), crees.end(), ident) == crees.end()) return;
    // The bound turns a base with too few subjects and elements into a refusal after 20 draws
    // instead of an endless loop; the factor of 10 on this kind makes repeated pairs more likely.
    if (essai >= NouveauxTiragesSurRefus) Refuser<TResultatBaseCreationImpossible>();
  }
}

void CreerPonderation(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // The value is any non-negative integer below INT32_MAX. There is no name to show, so the log
  // text is left empty.
  ident = CreerEtRelire("PONDERATION",
                        [&](uint32_t& n) { return ServicePonderation()->Creer(uint32_t(Random(INT32_MAX)), n); });
  texte.clear();
}

// Returns the record number and not the IDENT, because the callers pass it straight to other
// services. The class is not added to any created list here, so a caller that makes one for its
// own use must see to its deletion.
uint32_t NouvelleClasse(const std::string& pc, const std::string& pn) {
  uint32_t n = 0;
  Exiger(ServiceClasse()->Creer(Nom(pc, 16), Nom(pn, 30), uint32_t(Entre(25, 200)), n));
  return n;
}

void CreerClasse(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  const uint32_t n = NouvelleClasse("CC_", "CN_");
  VerifierGenre(n, TG::Classe);
  ident = Relire("RESSOURCE", n);
  // NouvelleClasse does not give back the names it drew, so the number serves as the log text.
  texte = std::to_string(n);
}

void CreerPartition(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // Each partition gets a class of its own. That class is in no created list, so
  // SupprimerPartition finds it through the partition's record and deletes it as well.
  const uint32_t classe = NouvelleClasse("Cc_", "Cn_");
  texte = Nom("PN_", 30);
  ident = CreerEtRelire("PARTITION", [&](uint32_t& n) { return ServicePartition()->Creer(texte, classe, n); });
}

void CreerGroupe(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CN_", 30);
  uint32_t n = 0;
  // The count passed is 25 to 199. The service gives a resource number whose genre is checked
  // before its IDENT is read, in the same order as for the other resources below.
  Exiger(ServiceGroupe()->Creer(Nom("CC_", 16), texte, uint32_t(Entre(25, 200)), n));
  VerifierGenre(n, TG::Groupe);
  ident = Relire("RESSOURCE", n);
}

void CreerOption(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CN_", 30);
  uint32_t n = 0;
  // The partition is drawn from the whole table. Without at least two partitions the service
  // receives 0, so this test depends on partitions having been created before it.
  Exiger(ServiceOption()->Creer(Nom("CC_", 16), texte, AuHasard("PARTITION"), uint32_t(Entre(25, 200)), n));
  VerifierGenre(n, TG::Option);
  ident = Relire("RESSOURCE", n);
}

void CreerTD(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CN_", 30);
  uint32_t n = 0;
  // As for options, a drawn partition is needed; the numeric argument here ranges over the
  // positive integers instead of 25 to 199.
  Exiger(ServiceTD()->Creer(Nom("CC_", 16), texte, AuHasard("PARTITION"), true, uint32_t(Random(INT32_MAX)), n));
  VerifierGenre(n, TG::TD);
  ident = Relire("RESSOURCE", n);
}

void CreerSalle(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CN_", 30);
  uint32_t n = 0;
  // Rooms need no other record, so this creation can run on its own; reservation requests later
  // draw their room from the ones it records.
  Exiger(ServiceSalle()->Creer(Nom("CC_", 16), texte, uint32_t(Random(INT32_MAX)), n));
  VerifierGenre(n, TG::Salle);
  ident = Relire("RESSOURCE", n);
}

TypeGenresFamilles GenreFamilleAuHasard() {
  TypeGenresFamilles genres;
  // Exactly one kind, 0 to 5. ModifierFamille and AutreGenreFamille work on the same six values,
  // so the three must be changed together if a kind is added.
  genres.Inclure(TypeGenreFamilles(Random(6)));
  return genres;
}

void CreerFamille(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CN_", 30);
  ident = CreerEtRelire("FAMILLE",
                        [&](uint32_t& n) { return ServiceFamille()->Creer(GenreFamilleAuHasard(), texte, n); });
}

void CreerSousFamille(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  uint32_t famille = 0;
  // The parent family is made for this sub-family alone and is in no created list;
  // SupprimerSousFamille deletes it after the sub-family.
  Exiger(ServiceFamille()->Creer(GenreFamilleAuHasard(), Nom("_", 30), famille));
  texte = Nom("_", 30);
  ident = CreerEtRelire("SOUSFAMILLE", [&](uint32_t& n) { return ServiceSousFamille()->Creer(texte, famille, n); });
}

void CreerStatut(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // 5,000 hours in minutes.
  const int32_t m = 300000;
  texte = Nom("SPN_", 30);
  ident = CreerEtRelire("STATUTPROFESSEUR", [&](uint32_t& n) {
    // Three independent draws, each from 0 to 299999, so no one of them is guaranteed to be larger
    // than another.
    return ServiceStatutProfesseur()->Creer(texte, Random(m), Random(m), Random(m), n);
  });
}

void CreerProgramme(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  // The list is filtered by genre first, so one draw is enough, whereas ProfesseurAuHasard draws
  // from all resources and may miss. Only a base with no teacher besides the default one is
  // refused.
  const TC professeurs = RessourcesDuGenre(TG::Professeur);
  if (professeurs.empty()) Refuser<TResultatBaseContexteIncorrect>();
  const uint32_t professeur = professeurs[size_t(Random(int32_t(professeurs.size())))];
  texte = Nom("CN_", 40);
  ident = CreerEtRelire("PRO", [&](uint32_t& n) { return ServiceProgramme()->Creer(professeur, texte, n); });
}

void CreerProgrammeContenu(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("CN_", 20);
  ident = CreerEtRelire("CTN",
                        [&](uint32_t& n) { return ServiceProgrammeContenu()->Creer(AuHasard("PRO"), texte, n); });
}

void CreerDocumentJoint(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  const uint32_t professeur = ProfesseurAuHasard();
  if (professeur == 0) Refuser<TResultatBaseContexteIncorrect>();
  // The extension comes on top of the 20 characters, so the file name can reach 24. It is also the
  // word drawn in the image, which ties the content to its record.
  texte = Nom("DJ_", 20) + ".bmp";
  TFluxSerialisable flux;
  // The picture is built in memory, each side 150 to 499, and no file is read. The stream is a
  // local and is lent to the service for the duration of the call.
  EcrireImageMot(flux, Entre(150, 500), Entre(150, 500), texte);
  ident = CreerEtRelire("DOJ", [&](uint32_t& n) {
    return ServiceDocumentJoint()->Creer(professeur, texte, std::string(), &flux, 0, n);
  });
}

void CreerSite(TTestDeCharge&, uint32_t& ident, std::string& texte) {
  texte = Nom("_", 30);
  ident = CreerEtRelire("SITE", [&](uint32_t& n) { return ServiceSite()->Creer(texte, TColor(0xFFFFFF), n); });
}

void CreerCours(TTestDeCharge& test, uint32_t& ident, std::string& texte) {
  // The three class names must be spelled as in EnregistrerCreationsParGenre. If one of those
  // tests has recorded nothing, its draw is 0 and the course is refused before any service call.
  const uint32_t matiere = CreeAuHasard(test, "TTestDeChargeCreationMatieres", "MATIERE");
  const uint32_t classe = CreeAuHasard(test, "TTestDeChargeCreationClasses", "RESSOURCE");
  const uint32_t professeur = CreeAuHasard(test, "TTestDeChargeCreationProfesseurs", "RESSOURCE");
  if (matiere == 0 || classe == 0 || professeur == 0) Refuser<TResultatBaseContexteIncorrect>();
  uint32_t n = 0;
  // The second argument is 2 to 6. The two resources and the two domains go in parallel lists, so
  // a resource added to the first needs its domain in the second.
  Exiger(ServiceCours()->Creer(matiere, uint32_t(Random(5) + 2), {classe, professeur}, {Annee, Annee}, false, Annee,
                               Annee, 52, false, false, n));
  // The refresh after a creation is an optional hook: a program that has set none skips it, so it
  // must be tested before it is called.
  if (PortsTestsCharge().ActualiserApresCreationCours) PortsTestsCharge().ActualiserApresCreationCours(n);
  ident = Relire("COURS", n);
  texte = "Cours" + std::to_string(ident);
}

void CreerDemandeReservation(TTestDeCharge& test, uint32_t& ident, std::string& texte) {
  Randomize();
  // All four records come from creation tests of the run, so the request never uses resources that
  // were in the base beforehand. One missing kind is enough for a refusal.
  const uint32_t professeur = CreeAuHasard(test, "TTestDeChargeCreationProfesseurs", "RESSOURCE");
  const uint32_t matiere = CreeAuHasard(test, "TTestDeChargeCreationMatieres", "MATIERE");
  const uint32_t classe = CreeAuHasard(test, "TTestDeChargeCreationClasses", "RESSOURCE");
  const uint32_t salle = CreeAuHasard(test, "TTestDeChargeCreationSalles", "RESSOURCE");
  if (professeur == 0 || matiere == 0 || classe == 0 || salle == 0) Refuser<TResultatBaseContexteIncorrect>();
  // At least two places are needed for the draws below to have a non-empty range: Random(w - 1)
  // would otherwise be asked for a number below 0 or less.
  const int32_t w = std::max<int32_t>(int32_t(PlacesParJour()), 2);
  // The two arguments derived from c stay together below w. With w = 10 and c = 3 the service gets
  // 4 and a draw from 0 to 5, at most 9 in all; with w = 2 they are 1 and 0.
  const int32_t c = Random(w - 1);
  const int32_t semaine = Random(52) + 1;
  uint32_t cours = 0, n = 0;
  // The domain is a single week. The service can also give back a course number, which is not
  // recorded: later tests find it again through the request's own record.
  Exiger(ServiceDemandeReservation()->Creer(professeur, uint32_t(c + 1), TypeDomaineHebdomadaire::Plage(semaine, semaine),
                                            matiere, 0, 0, uint32_t(Random(1000)), uint32_t(Random(w - c - 1)),
                                            TypeEtatLorsDemande::eld_Libre, {professeur, classe, salle}, {}, {},
                                            cours, n));
  ident = Relire("DEMRESERVATION", n);
  texte = std::to_string(n);
}

// ---- modifications

void ModifierProfesseur(TTestDeCharge&, uint32_t n, std::string& texte) {
  // Goes through the teacher's setters one after another. Each answer is required, so the first
  // refusal ends the series for this teacher and the changes already accepted stay.
  Randomize();
  IPtr<IServiceProfesseur> s = ServiceProfesseur();
  // Links to other tables are changed only when the draw gives a record, here and for the town and
  // the status below, so an almost empty base does not make the test fail.
  if (const uint32_t civilite = AuHasard("CIVILITE")) Exiger(s->ModifierCivilite(n, civilite));
  // Twelve characters at least: the shortest password the teachers' settings accept by default.
  std::string motDePasse;
  // NomAleatoire promises only two random characters, so a draw may be as short as seven with the
  // prefix. It is made again until the length reaches 12 or the tries run out, the last draw then
  // being sent.
  for (int32_t i = 0; i < TiragesMaxTestsCharge && motDePasse.size() < 12; ++i) motDePasse = Nom("PMdP_", 30);
  Exiger(s->ModifierMotDePasse(n, motDePasse));
  Exiger(s->ModifierPrenom(n, Nom("PP_", 30)));
  Exiger(s->ModifierEmail(n, Nom("PE_", 50)));
  Exiger(s->ModifierNomJF(n, Nom("PNJF_", 30)));
  Exiger(s->ModifierDate(n, Maintenant() - Entre(1, 350)));
  Exiger(s->ModifierAdresse1(n, Nom("PA1_", 60)));
  Exiger(s->ModifierAdresse2(n, Nom("PA2_", 60)));
  Exiger(s->ModifierCodePostal(n, std::to_string(Random(127))));
  if (const uint32_t lieu = AuHasard("LIEU")) Exiger(s->ModifierVille(n, lieu));
  Exiger(s->ModifierTelephonePortable(n, std::to_string(Random(127))));
  Exiger(s->ModifierTelephoneFixe(n, std::to_string(Random(127))));
  Exiger(s->ModifierQuotiteService(n, Random(50000000)));
  Exiger(s->ModifierNombreMoisDeTravail(n, Random(INT32_MAX)));
  // Both calculation modes are set in turn, so that each is exercised whatever the teacher had
  // before; the record ends with CalculReel.
  Exiger(s->ModifierModeCalculHS(n, TypeModeCalculHS::AvecT3Min));
  Exiger(s->ModifierModeCalculHS(n, TypeModeCalculHS::CalculReel));
  if (const uint32_t statut = AuHasard("STATUTPROFESSEUR")) {
    // The same status is assigned with the flag false and then true, to go through both paths of
    // the service.
    Exiger(s->ModifierStatut(n, statut, false));
    Exiger(s->ModifierStatut(n, statut, true));
  }
  Exiger(s->ModifierQuotiteMensuelle(n, Random(5000000)));
  Exiger(s->ModifierQuotiteT1MaxHebdo(n, Entre(100, 50000000)));
  Exiger(s->ModifierQuotiteT1MaxCycle(n, Random(16666666)));
  // The quota is set over the teacher's own weeks, read at this moment from the record, rather
  // than over a fixed range.
  Exiger(s->ModifierQuotiteHebdomadaire(n, uint32_t(Entre(100, 50000000)), DomaineDuProfesseur(n)));
  Exiger(s->AffecterQuotites(n, uint32_t(Random(961538))));
  Exiger(s->ModifierJoursParAnMaximum(n, Entre(1, 364)));
  // Entre(1, jours) needs jours of at least 2. With five working days the daily limit drawn is 1
  // to 4 and the half-day limit 1 to 9; a one-day week is treated as two.
  const int32_t jours = std::max<int32_t>(TTempsVT::JoursOuvres().Nombre(), 2);
  Exiger(s->ModifierJoursParSemaineMaximum(n, Entre(1, jours)));
  Exiger(s->ModifierDemiJoursParSemaineMaximum(n, Entre(1, 2 * jours)));
  const TC classes = RessourcesDuGenre(TG::Classe);
  if (!classes.empty()) {
    const uint32_t classe = classes[size_t(Random(int32_t(classes.size())))];
    // Added and removed at once, through the array forms with one teacher, so that the preference
    // does not outlive the test. Without any class besides the default one this part is left out.
    Exiger(s->AjouterDiplomePreferentielTableau({n}, classe, OOT_ContinuerSiErreur));
    Exiger(s->SupprimerDiplomePreferentielTableau({n}, classe, OOT_ContinuerSiErreur));
  }
  texte.clear();
}

// Most settings exist for one subject and for an array of subjects; both are called, the array
// holding only n. The array form therefore overwrites the value that the single form has just set.
void ModifierMatiere(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceMatiere> s = ServiceMatiere();
  Exiger(s->ModifierCode(n, Nom("MC_", 16)));
  Exiger(s->ModifierLibelle(n, Nom("ML_", 30)));
  Exiger(s->ModifierNomComplet(n, Nom("MLL_", 65)));
  Exiger(s->ModifierIdentifiant(n, Nom("MLL_", 80)));
  Exiger(s->ModifierCoeff(n, uint32_t(Random(INT32_MAX))));
  Exiger(s->ModifierMHJDuTableau({n}, uint32_t(Random(INT32_MAX)), OOT_ContinuerSiErreur));
  Exiger(s->ModifierMHHDuTableau({n}, uint32_t(Random(INT32_MAX)), OOT_ContinuerSiErreur));
  Exiger(s->ModifierMaxHeuresJour(n, uint32_t(Random(INT32_MAX))));
  Exiger(s->ModifierMaxHeuresHebdo(n, uint32_t(Random(INT32_MAX))));
  Exiger(s->ModifierCouleur(n, TColor(Random(0x1000000))));
  Exiger(s->ModifierCouleurTableau({n}, TColor(Random(0x1000000)), OOT_ContinuerSiErreur));
  Exiger(s->ModifierPublication(n, Random(2) == 0));
  Exiger(s->ModifierPublicationTableau({n}, Random(2) == 0, OOT_ContinuerSiErreur));
  Exiger(s->ModifierNonImprimable(n, Random(2) == 0));
  Exiger(s->ModifierProprio(n, "toto"));
  Exiger(s->ModifierProprioTableau({n}, "titi", OOT_ContinuerSiErreur));
  // Must come after ModifierIdentifiant above, so that there is an identifier to clear; the
  // subject ends without one.
  Exiger(s->EffacerIdentifiantTableau({n}, OOT_ContinuerSiErreur));
  texte.clear();
}

void ModifierTypologie(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceTypologieCours> s = ServiceTypologieCours();
  // Only the name is retried, since names of course types are unique; the other settings are sent
  // once and a refusal of theirs is a failure.
  NommerEnTirantDeNouveau([&] { Exiger(s->ModifierNom(n, Nom("TCC_", 13))); });
  // The maximum with 1 keeps the range of the draw non-empty when the day has no places; the value
  // is then 0.
  Exiger(s->ModifierDuree(n, Random(std::max<int32_t>(int32_t(PlacesParJour()), 1))));
  // Gives the values 1 to 3 and leaves 0 out.
  Exiger(s->ModifierStructure(n, TypeStructureTypologie(1 + Random(3))));
  Exiger(s->ModifierCouleur(n, TColor(Random(0x1000000))));
  texte.clear();
}

void ModifierCalendrier(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceCalendrier> s = ServiceCalendrier();
  Exiger(s->ModifierLibelle(n, Nom("CC_", 30)));
  // The whole record goes back with new periods: the quarters of the year, then the year.
  const uint64_t periodes[NombreMaxPeriodes] = {TypeDomaineHebdomadaire::Plage(1, 13).Semaines(),
                                               TypeDomaineHebdomadaire::Plage(14, 26).Semaines(),
                                               TypeDomaineHebdomadaire::Plage(27, 39).Semaines(),
                                               TypeDomaineHebdomadaire::Plage(40, 52).Semaines(), Annee.Semaines()};
  // Read after the label was changed, so that the record sent back carries the new label; read
  // earlier, it would put the old one back. Only the periods and their names are replaced, the
  // other fields return as they were.
  TypeCalendrierXi c{};
  Table("CALENDRIER")->LireDans(n, &c);
  for (int32_t i = 0; i < NombreMaxPeriodes; ++i) {
    c.Periodes[i] = periodes[i];
    c.LibellesPeriodes[i].Definir(Nom("MP_", 12));
  }
  // The article is built on the address of c, which is declared first and so outlives it. As with
  // the other borrowed objects, the local holder keeps ownership during the call.
  TPossede<TObjetNetArticle> article(Nouveau<TObjetNetArticle>(std::string("CALENDRIER"), static_cast<const void*>(&c)));
  article->SetCollecte(false);
  Exiger(s->Modifier(n, article.get()));
  texte.clear();
}

void ModifierCivilite(TTestDeCharge&, uint32_t n, std::string& texte) {
  // Civility names are unique and very short, so the change of name needs the same retry as the
  // creation.
  NommerEnTirantDeNouveau([&] { Exiger(ServiceCivilite()->ModifierNom(n, Nom("", 5))); });
  texte.clear();
}

void ModifierModalite(TTestDeCharge&, uint32_t n, std::string& texte) {
  Exiger(ServiceModaliteAdmission()->ModifierLibelle(n, Nom("CM_", 60)));
  texte.clear();
}

// No retry is made here, unlike for civilities and course types: a refused name or code is
// directly the failure of this record.
void ModifierPays(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServicePays> s = ServicePays();
  Exiger(s->ModifierNom(n, Nom("ML_", 30)));
  Exiger(s->ModifierNationalite(n, Nom("MN_", 30)));
  Exiger(s->ModifierCode(n, Nom("", 3)));
  texte.clear();
}

void ModifierLieu(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceLieu> s = ServiceLieu();
  Exiger(s->ModifierLibelle(n, Nom("ML_", 30)));
  // A table with fewer than two countries gives 0, and the answer is required all the same, so the
  // test then depends on the service accepting 0.
  Exiger(s->ModifierPays(n, AuHasard("PAYS")));
  texte.clear();
}

void ModifierEleve(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceEleve> s = ServiceEleve();
  Exiger(s->ModifierNom(n, Nom("MN_", 25)));
  Exiger(s->ModifierNomJF(n, Nom("MNJF_", 25)));
  Exiger(s->ModifierPrenom(n, Nom("MP_", 25)));
  Exiger(s->ModifierNumeroNational(n, Nom("MNN_", 16)));
  // The current date is cut to a whole day before it is sent, so no time of day is stored with it.
  Exiger(s->ModifierDate(n, double(JourEntier(Maintenant()))));
  // Place and country are sent even when the draw is 0, whereas the admission mode and the town
  // below are skipped in that case.
  Exiger(s->ModifierLieu(n, AuHasard("LIEU")));
  Exiger(s->ModifierPays(n, AuHasard("PAYS")));
  // Each yes-or-no setting of the student is sent as true and then false, so that at least one of
  // the two calls is a real change; the record ends on false.
  Exiger(s->ModifierSexe(n, true));
  Exiger(s->ModifierSexe(n, false));
  Exiger(s->ModifierCursus(n, Nom("MC_", 60)));
  Exiger(s->ModifierRedoublant(n, true));
  Exiger(s->ModifierRedoublant(n, false));
  if (const uint32_t modalite = AuHasard("MODALITEADMISSION")) Exiger(s->ModifierModaliteAdmission(n, modalite));
  Exiger(s->ModifierEmail(n, Nom("MEM_", 60)));
  Exiger(s->ModifierAdresse1(n, Nom("MA1_", 60)));
  Exiger(s->ModifierAdresse2(n, Nom("MA2_", 60)));
  Exiger(s->ModifierCodePostal(n, Nom("MCP_", 5)));
  if (const uint32_t lieu = AuHasard("LIEU")) Exiger(s->ModifierVille(n, lieu));
  Exiger(s->ModifierTelephoneFixe(n, Nom("MTF_", 20)));
  Exiger(s->ModifierTelephonePortable(n, Nom("MTP_", 20)));
  Exiger(s->ModifierProprio(n, "SPR"));
  Exiger(s->ModifierPublication(n, true));
  Exiger(s->ModifierPublication(n, false));
  Exiger(s->ModifierIdentifiant(n, Nom("MI_", 80)));
  const TC classes = RessourcesDuGenre(TG::Classe);
  if (!classes.empty()) {
    const uint32_t classe = classes[size_t(Random(int32_t(classes.size())))];
    uint32_t lien = 0;
    // The student is put into a class and taken out again before the diploma is set to that class,
    // so no membership made here remains. The link number given back is not needed.
    Exiger(s->InsererDansLaRessource(n, classe, lien));
    Exiger(s->RetirerDeLaRessource(n, classe, true));
    Exiger(s->ModifierDiplome(n, classe));
  }
  texte.clear();
}

void ModifierModule(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceModule> s = ServiceModule();
  Exiger(s->ModifierLibelle(n, Nom("ML_", 50)));
  Exiger(s->ModifierCode(n, Nom("MC_", 20)));
  texte.clear();
}

void ModifierCursus(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceCursus> s = ServiceCursus();
  // Label and code are both replaced, within the same limits of 50 and 20 characters as at
  // creation.
  Exiger(s->ModifierLibelle(n, Nom("_", 50)));
  Exiger(s->ModifierCode(n, Nom("_", 20)));
  texte.clear();
}

// Used for the kinds that have nothing to change, options and subject contributions: their tests
// still go through the created records, without a service call on each.
void ModifierRien(TTestDeCharge&, uint32_t, std::string& texte) { texte.clear(); }

void ModifierPonderation(TTestDeCharge&, uint32_t n, std::string& texte) {
  Exiger(ServicePonderation()->ModifierValeur(n, uint32_t(Random(INT32_MAX))));
  texte.clear();
}

void ModifierClasse(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceClasse> s = ServiceClasse();
  // Each link option is switched off and then on, so the class ends with the links following the
  // students.
  Exiger(s->ModifierLiensSelonEleves(n, false));
  Exiger(s->ModifierLiensSelonEleves(n, true));
  // This option takes no class number: it is not a property of the record n, and it is written
  // again for every class that the test goes through.
  Exiger(s->ModifierLiensAutresClasses(false));
  Exiger(s->ModifierLiensAutresClasses(true));
  texte.clear();
}

void ModifierPartition(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServicePartition> s = ServicePartition();
  const std::string nom = Nom("PN1_", 30);
  // The name is kept in a variable because the renaming by array further down looks the partition
  // up by it; it has to be the name set here.
  Exiger(s->ModifierNom(n, nom));
  TypePartitionXi r{};
  const uint32_t classe = TPartition::Lire(n, r) ? uint32_t(r.classe) : 0;
  // The partition is duplicated for a second class made on the spot, which gives the renaming
  // below two classes to work on.
  const uint32_t autre = NouvelleClasse("Cc_", "Cn_");
  uint32_t copie = 0;
  Exiger(s->DupliquerPourLaClasseNumero(n, autre, copie));
  TPossede<TArrayOfNumero> classes(TArrayOfNumero::Create(true, false));
  // If the partition's record could not be read, its class is 0 and stays out of the array, which
  // then holds the new class alone.
  if (classe != 0) classes->Ajouter(classe);
  classes->Ajouter(autre);
  Exiger(s->ModifierNomPourTableauClasses(classes.get(), nom, Nom("PN2_", 30), OOT_ContinuerSiErreur));
  // The temporary class goes last, after the renaming that still lists it. It is in no created
  // list, so no deletion test would remove it.
  Exiger(ServiceClasse()->Supprimer(autre));
  texte.clear();
}

void ModifierGroupe(TTestDeCharge&, uint32_t n, std::string& texte) {
  uint32_t classe = 0;
  // A class is made for this record only, so that the components of the group can be changed
  // without touching classes of the base or of other tests.
  Exiger(ServiceClasse()->Creer(Nom("CC_", 16), Nom("CN_", 30), uint32_t(Entre(20, 200)), classe));
  IPtr<IServiceGroupe> s = ServiceGroupe();
  Exiger(s->AjouterComposante(classe, n));
  Exiger(s->SoustraireComposante(classe, n));
  // Deleted only once it has been taken out of the group, so the group is not left with a
  // component that no longer exists.
  Exiger(ServiceClasse()->Supprimer(classe));
  texte.clear();
}

void ModifierTD(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceTD> s = ServiceTD();
  Exiger(s->ModifierHorsEnseignement(n, true));
  // Set to true and then false, so a tutorial group does not stay out of teaching after the test.
  Exiger(s->ModifierHorsEnseignement(n, false));
  texte.clear();
}

void ModifierSalle(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceSalle> s = ServiceSalle();
  // Drawn once and used twice, by the single setter and by the array form; with fewer than two
  // sites both are left out.
  const uint32_t site = AuHasard("SITE");
  if (site != 0) Exiger(s->ModifierSite(n, site));
  // Two rooms at least: the room stands for a group, which the second room joins.
  Exiger(s->ModifierNombreSalles(n, uint32_t(Entre(2, 10))));
  uint32_t seconde = 0;
  // The second room exists only for the group calls that follow. It is in no created list, hence
  // its deletion at the end.
  Exiger(s->Creer(Nom("CC2_", 16), Nom("CN2_", 30), uint32_t(Random(INT32_MAX)), seconde));
  Exiger(s->GenererSallesDuGroupe(n, {seconde}, Annee));
  Exiger(s->DissocierLesSallesDuGroupe(n));
  uint32_t libelle = 0;
  Exiger(s->AjouterLibelleSalle(n, Nom("CL_", 73), libelle));
  Exiger(s->ModifierEmailResponsable(n, Nom("CL_", 50)));
  Exiger(s->ModifierNBSalleDuTableau({n}, uint32_t(Entre(2, 10)), OOT_ContinuerSiErreur));
  if (site != 0) Exiger(s->ModifierSiteDuTableau({n}, site, OOT_ContinuerSiErreur));
  // Joins the second room to the group once more, by the array form and after the group was
  // dissolved above; the deletion that follows then acts on a room that belongs to a group.
  Exiger(s->ModifierGroupeDeSalleDuTableau({seconde}, n, OOT_ContinuerSiErreur));
  Exiger(s->SupprimerTableau({seconde}, OOT_ContinuerSiErreur));
  texte.clear();
}

// Two logins of the user base drawn at random, or as many as there are.
TStringDynArray DeuxLogins() {
  std::vector<std::string> logins;
  // The walk places each user in the shared XiUtilisateurs record, so the login is copied out on
  // each turn. Returning false lets the walk go on to the next user; empty logins are passed over.
  ParcourirUtilisateurs([&] {
    const TypeLoginCrypte crypte = XiUtilisateurs->Login;
    if (std::string login = LoginCrypteVersChaine(crypte); !login.empty()) logins.push_back(std::move(login));
    return false;
  });
  TStringDynArray choisis;
  while (choisis.size() < 2 && !logins.empty()) {
    const size_t i = size_t(Random(int32_t(logins.size())));
    choisis.push_back(logins[i]);
    // A chosen login is removed from the candidates, so the same one cannot be drawn twice. With
    // one user the result holds one login, and with none it is empty, which the caller tests.
    logins.erase(logins.begin() + std::ptrdiff_t(i));
  }
  return choisis;
}

// A duplicate of the class or part, linked to it and unlinked in every way, then deleted.
void DupliquerEtLier(IServiceRessource& s, uint32_t n) {
  uint32_t copie = 0, lien = 0, liens = 0;
  // The copy gives a second resource of the same genre to link with, so that no existing class or
  // part is changed.
  Exiger(s.Dupliquer(n, AuHasard("PARTITION"), copie));
  Exiger(s.AjouterLien(n, copie, false, lien));
  // Each way of linking is undone before the next is tried, so that every addition starts from two
  // unlinked resources: by pair, then all links of n, then by arrays.
  Exiger(s.SupprimerLien(n, copie, false));
  Exiger(s.AjouterLien(n, copie, false, lien));
  Exiger(s.SupprimerTousLesLiens(n, false, OOT_ContinuerSiErreur));
  Exiger(s.AjouterLiensAvecTableauRessources(n, {copie}, liens, OOT_ContinuerSiErreur, false));
  Exiger(s.SupprimerLiensTableau(n, {copie}, false, OOT_ContinuerSiErreur));
  // The copy is deleted once the last link is gone. A refusal before this point leaves by
  // exception and the copy is not reached.
  Exiger(s.Supprimer(copie));
}

void ModifierMatieres(IServiceRessource& s, uint32_t n, TG genre) {
  const uint32_t matiere = AuHasard("MATIERE");
  // Without a subject to draw the whole part is skipped and nothing is logged for it.
  if (matiere == 0) return;
  uint32_t relation = 0;
  Exiger(s.AjouterMatiere(n, matiere, genre, relation, 0));
  Exiger(s.EnleverMatiere(n, genre, matiere));
  // The subject is added a second time because EnleverToutesLesMatieres needs something to remove;
  // the third addition, by the array form, serves the personalised subjects below.
  Exiger(s.AjouterMatiere(n, matiere, genre, relation, 0));
  Exiger(s.EnleverToutesLesMatieres(n, OOT_ContinuerSiErreur));
  Exiger(s.AjouterMatiereAuxRessources({n}, matiere, genre, OOT_ContinuerSiErreur, 0));
  // Only a class or a part has personalised subjects, and a subject
  // personalised as itself loses its link: the other subject differs.
  const uint32_t perso = Tirer([matiere] {
    const uint32_t m = AuHasard("MATIERE");
    return m != matiere ? m : 0;
  });
  // Tirer gives 0 when no other subject could be drawn, so both conditions are needed. The link to
  // matiere must exist at this point, which the array addition above sees to.
  if (genres_ressources::EstClasseOuPartie(genre) && perso != 0) {
    Exiger(s.ModifierMatierePerso(n, matiere, perso, false));
    Exiger(s.ModifierMatierePersoDuTableau({n}, matiere, perso, false, OOT_ContinuerSiErreur));
  }
  // Takes off the subject added by the array form, so the resource does not keep the link made for
  // the test.
  Exiger(s.EnleverMatieresDesRessources({matiere}, {n}, OOT_ContinuerSiErreur));
}

void ModifierCursusRessource(IServiceRessource& s, uint32_t n) {
  // First a cursus from the base, if one can be drawn, by the single form and by the array form;
  // the same calls are then made with a new one.
  if (const uint32_t cursus = AuHasard("CURSUS")) {
    Exiger(s.ModifierCursus(n, cursus));
    Exiger(s.ModifierCursusDuTableau({n}, cursus, OOT_ContinuerSiErreur));
  }
  IPtr<IServiceCursus> c = ServiceCursus();
  uint32_t cursus = 0;
  Exiger(c->Creer(Nom("CN_", 50), Nom("CC_", 20), cursus));
  Exiger(s.ModifierCursus(n, cursus));
  Exiger(s.ModifierCursusDuTableau({n}, cursus, OOT_ContinuerSiErreur));
  // The link is set back to 0 before the new cursus is deleted; the resource would otherwise still
  // refer to it.
  Exiger(s.ModifierCursus(n, 0));
  Exiger(s.ModifierCursusDuTableau({n}, 0, OOT_ContinuerSiErreur));
  Exiger(c->Supprimer(cursus));
}

// Receives the records of six creation tests, so the genre decides which calls are made: a part
// that does not apply to a genre would be refused and would end the record's test. The calls
// outside the conditions are made for every genre.
void ModifierRessource(TTestDeCharge&, uint32_t n, std::string& texte) {
  Randomize();
  IPtr<IServiceRessource> s = ServiceRessource();
  const TG genre = TRessource::Genre(n);
  if (genres_ressources::EstClasseOuPartie(genre)) {
    DupliquerEtLier(*s, n);
    uint32_t libelle = 0;
    Exiger(s->AjouterLibelleClasse(n, Nom("RL_", 73), libelle));
  }
  // Teachers are let in as well as classes and parts; ModifierMatieres itself keeps the
  // personalised subjects to classes and parts.
  if (genre == TG::Professeur || genres_ressources::EstClasseOuPartie(genre)) ModifierMatieres(*s, n, genre);
  // The protections name users by login, so a user base without any login skips this part. They
  // are added, removed, added again and then cleared by the other call, which leaves none behind.
  if (const TStringDynArray logins = DeuxLogins(); !logins.empty()) {
    Exiger(s->AjouterProtectionsAuTableau({n}, {}, logins, OOT_ContinuerSiErreur));
    Exiger(s->EnleverProtectionsAuTableau({n}, {}, logins, OOT_ContinuerSiErreur));
    Exiger(s->AjouterProtectionsAuTableau({n}, {}, logins, OOT_ContinuerSiErreur));
    Exiger(s->EnleverToutesLesProtections(n, OOT_ContinuerSiErreur));
  }
  TypeRessourceXi r{};
  // The record is read here, after the calls above, and only its name is changed, so what goes
  // back through Modifier keeps their results. A copy read at the start would undo them.
  Table("RESSOURCE")->LireDans(n, &r);
  r.nom.Definir(Nom("RN_", 30));
  TPossede<TObjetNetArticle> article(Nouveau<TObjetNetArticle>(std::string("RESSOURCE"), static_cast<const void*>(&r)));
  article->SetCollecte(false);
  Exiger(s->Modifier(n, article.get()));
  Exiger(s->ModifierNom(n, Nom("RN_", 30)));
  Exiger(s->ModifierNomTableau({n}, Nom("RN_", 30), OOT_ContinuerSiErreur));
  Exiger(s->ModifierCode(n, Nom("RC_", 16)));
  Exiger(s->ModifierCodeTableau({n}, Nom("RC_", 16), OOT_ContinuerSiErreur));
  Exiger(s->ModifierMaxHeuresJour(n, uint32_t(Random(INT32_MAX))));
  Exiger(s->ModifierMaxHeuresHebdo(n, uint32_t(Random(INT32_MAX))));
  Exiger(s->ModifierMHJDuTableau({n}, uint32_t(Random(INT32_MAX)), OOT_ContinuerSiErreur));
  Exiger(s->ModifierMHHDuTableau({n}, uint32_t(Random(INT32_MAX)), OOT_ContinuerSiErreur));
  // A teacher has no head count; only classes and their parts have a cursus and a calendar.
  if (genre != TG::Professeur) {
    Exiger(s->ModifierEffectifSaisi(n, uint32_t(Random(INT32_MAX))));
    Exiger(s->ModifierEffectifDuTableau({n}, uint32_t(Random(INT32_MAX)), OOT_ContinuerSiErreur));
  }
  // Drawn for every genre but used only for classes and their parts; 0 skips the calls.
  const uint32_t calendrier = AuHasard("CALENDRIER");
  if (genres_ressources::EstClasseOuPartie(genre)) ModifierCursusRessource(*s, n);
  if (calendrier != 0 && genres_ressources::EstClasseOuPartie(genre)) {
    Exiger(s->ModifierCalendrier(n, calendrier));
    Exiger(s->ModifierCalendrierDuTableau({n}, calendrier, OOT_ContinuerSiErreur));
  }
  Exiger(s->ModifierPublication(n, true));
  Exiger(s->ModifierPublication(n, false));
  Exiger(s->ModifierPublicationTableau({n}, true, OOT_ContinuerSiErreur));
  Exiger(s->ModifierPublicationTableau({n}, false, OOT_ContinuerSiErreur));
  Exiger(s->ModifierAccesLimite(n, TypeProtectionAcces::AccesLibre, "SPR"));
  Exiger(s->ModifierAccesLimiteTableau({n}, TypeProtectionAcces::AccesLibre, "SPR", OOT_ContinuerSiErreur));
  Exiger(s->ModifierProprio(n, "SPR"));
  Exiger(s->ModifierProprioTableau({n}, "SPR", OOT_ContinuerSiErreur));
  Exiger(s->ModifierIdentifiant(n, Nom("RI_", 80)));
  // Clears the identifier set on the step before, so that step has to come first.
  Exiger(s->EffacerIdentifiantTableau({n}, OOT_ContinuerSiErreur));
  // The same 26 weeks are marked with true and then with false, so both directions are exercised
  // on one domain.
  Exiger(s->MettreAJourDomaineModifie(n, true, TypeDomaineHebdomadaire::Plage(1, 26)));
  Exiger(s->MettreAJourDomaineModifie(n, false, TypeDomaineHebdomadaire::Plage(1, 26)));
  texte.clear();
}

// A new element of that kind of family, and how to delete it through its own service.
uint32_t NouvelElementDeFamille(TypeGenreFamilles genre, std::function<void(uint32_t)>& supprimer) {
  // Fills supprimer along with the number. The two belong together, since a number means something
  // only in the table of its kind, so each branch must set both.
  uint32_t n = 0;
  switch (genre) {
    case GF_Matieres:
      Exiger(ServiceMatiere()->Creer(Nom("MC_", 16), Nom("ML_", 30), n));
      supprimer = [](uint32_t e) { Exiger(ServiceMatiere()->Supprimer(e)); };
      break;
    case GF_Eleves:
      Exiger(ServiceEleve()->Creer(Nom("EN_", 25), Nom("EP_", 25), 0, n));
      supprimer = [](uint32_t e) { Exiger(ServiceEleve()->Supprimer(e)); };
      break;
    case GF_Cursus:
      Exiger(ServiceCursus()->Creer(Nom("CLi_", 50), Nom("CCo_", 20), n));
      supprimer = [](uint32_t e) { Exiger(ServiceCursus()->Supprimer(e)); };
      break;
    case GF_Modules:
      Exiger(ServiceModule()->Creer(Nom("ML_", 50), n));
      supprimer = [](uint32_t e) { Exiger(ServiceModule()->Supprimer(e)); };
      break;
    default: {
      // Teachers and classes are named here, and every other value that reaches this branch gives
      // a room. A new kind with a service of its own therefore needs its own case above.
      const TG ressource = genre == GF_Professeurs ? TG::Professeur : genre == GF_Classes ? TG::Classe : TG::Salle;
      Exiger(ServiceRessource()->CreerRessource(ressource, Nom("RS_", 16), Nom("RS_", 30), std::string(), 0, false,
                                                uint32_t(Entre(25, 200)), n));
      supprimer = [](uint32_t e) { Exiger(ServiceRessource()->Supprimer(e)); };
    }
  }
  return n;
}

// A kind of family among the first six, other than that one.
TypeGenreFamilles AutreGenreFamille(TypeGenreFamilles genre) {
  // The offset is 1 to 5 modulo 6, never 0, so the kind itself cannot come out. For kind 4 the
  // sums 5 to 9 give 5, 0, 1, 2 and 3. The kind passed in has to be one of the first six.
  return TypeGenreFamilles((uint32_t(genre) + 1 + uint32_t(Random(5))) % 6);
}

void ModifierFamille(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceFamille> s = ServiceFamille();
  TypeFamilleXi f{};
  // The kinds are read from the record as it is now, because the creation test chose them at
  // random and did not record them.
  Table("FAMILLE")->LireDans(n, &f);
  const TypeGenresFamilles genres = f.Genres;
  // The search for the family's kind starts here and goes up to the first kind contained. It stops
  // at GF_Modules without testing further, so that is also the result when none was found.
  TypeGenreFamilles genre = GF_Matieres;
  while (genre < GF_Modules && !genres.Contient(genre)) genre = TypeGenreFamilles(genre + 1);
  uint32_t sousFamille = 0;
  // The sub-family is made under the family n being modified, so the links below join an element
  // to a family of the matching kind.
  Exiger(ServiceSousFamille()->Creer(Nom("SFN_", 30), n, sousFamille));
  std::function<void(uint32_t)> supprimer;
  // Creating the element also fills supprimer, so the function is usable only from here on. The
  // kind is given twice and must be the same both times.
  TNumeroEtGenreFamille element(NouvelElementDeFamille(genre, supprimer), genre);
  uint32_t relation = 0;
  Exiger(s->AjouterSousFamilleAElement(sousFamille, &element, relation));
  Exiger(s->EnleverSousFamilleAElement(sousFamille, &element));
  TTableauNumerosEtGenreFamille elements;
  elements.Numeros->Ajouter(element.Numero);
  elements.Genre = genre;
  // The sub-families to set go in the first array and the second stays empty, so this call only
  // adds links; the next one removes them by element and kind.
  TPossede<TArrayOfNumero> vertes(Tableau(sousFamille)), grises(TArrayOfNumero::Create(true, false));
  Exiger(s->AffecterSousFamillesElements(&elements, vertes.get(), grises.get(), OOT_ContinuerSiErreur));
  Exiger(s->EnleverSousFamillesAElementDuGenre(&element, OOT_ContinuerSiErreur));
  Exiger(s->ModifierNom(n, Nom("CF_", 30)));
  // Kinds added and taken off again, the family's own kind kept.
  const TypeGenreFamilles ajoute = AutreGenreFamille(genre), modifie = AutreGenreFamille(genre);
  Exiger(s->AjouterGenre(n, ajoute));
  TypeGenresFamilles ajoutes, soustraits;
  ajoutes.Inclure(modifie);
  // When both draws are the same kind it must not stand in the added and the subtracted set at
  // once, so the subtracted set then stays empty.
  if (modifie != ajoute) soustraits.Inclure(ajoute);
  Exiger(s->ModifierGenres(n, ajoutes, soustraits, OOT_ContinuerSiErreur));
  Exiger(s->EnleverGenre(n, modifie));
  if (modifie == ajoute) Exiger(s->EnleverGenre(n, ajoute));
  // The element goes last, once its links to the sub-family are removed, through the service that
  // made it.
  supprimer(element.Numero);
  texte.clear();
}

void ModifierSousFamille(TTestDeCharge&, uint32_t n, std::string& texte) {
  Exiger(ServiceSousFamille()->ModifierNom(n, Nom("SFN_", 30)));
  texte.clear();
}

void ModifierStatut(TTestDeCharge&, uint32_t n, std::string& texte) {
  Randomize();
  IPtr<IServiceStatutProfesseur> s = ServiceStatutProfesseur();
  Exiger(s->ModifierNom(n, Nom("SPN_", 30)));
  Exiger(s->ModifierDomaineApplication(n, TypeDomaineHebdomadaire::Plage(1, 26)));
  // Made the default and then released, so that a status which the deletion test will remove does
  // not remain the default.
  Exiger(s->ModifierDefaut(n, true));
  Exiger(s->ModifierDefaut(n, false));
  Exiger(s->ModifierMaxT1ParSemaine(n, Random(INT32_MAX)));
  Exiger(s->ModifierMaxT1ParCycle(n, Random(INT32_MAX)));
  texte.clear();
}

void ModifierProgramme(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceProgramme> s = ServiceProgramme();
  Exiger(s->ModifierNom(n, Nom("_", 40)));
  Exiger(s->ModifierDeploiement(n, Random(2) == 0));
  if (const uint32_t matiere = AuHasard("MATIERE")) {
    TPossede<TArrayOfNumero> classes(TArrayOfNumero::Create(true, false));
    TPossede<TArrayOfNumero> professeurs(TArrayOfNumero::Create(true, false));
    // All classes and all teachers except the default ones are given, so this call grows with the
    // size of the base, and it is repeated for each programme of the test.
    for (uint32_t c : RessourcesDuGenre(TG::Classe)) classes->Ajouter(c);
    for (uint32_t p : RessourcesDuGenre(TG::Professeur)) professeurs->Ajouter(p);
    Exiger(s->AssocierUnService(n, classes.get(), professeurs.get(), matiere));
    // Removes the association made just before, so the subjects and resources used are not held by
    // the programme when their own deletion tests come.
    Exiger(s->EnleverLeServiceAssocie(n));
  }
  texte.clear();
}

void ModifierProgrammeContenu(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceProgrammeContenu> s = ServiceProgrammeContenu();
  Exiger(s->ModifierNom(n, Nom("_", 20)));
  Exiger(s->ModifierDescription(n, Nom("_", 80)));
  // Gives 1 to 98 sessions, since the upper bound is excluded, and never 0.
  Exiger(s->ModifierNbSeance(n, Entre(1, 99)));
  texte.clear();
}

void ModifierDocumentJoint(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceDocumentJoint> s = ServiceDocumentJoint();
  // One character less than at creation. The bare name goes to ModifierNom, while the document
  // itself is sent under the name with the extension.
  const std::string nom = Nom("DJR_", 19);
  Exiger(s->ModifierNom(n, nom));
  TFluxSerialisable flux;
  EcrireImageMot(flux, Entre(150, 500), Entre(150, 500), nom + ".bmp");
  Exiger(s->ModifierDocumentJoint(n, nom + ".bmp", &flux));
  // Attached to a drawn programme content and detached again; without one to draw, the document
  // alone is changed.
  if (const uint32_t contenu = AuHasard("CTN")) {
    Exiger(s->AjouterAuProgrammeContenu(n, contenu));
    Exiger(s->EnleverAuProgrammeContenu(n, contenu));
  }
  texte.clear();
}

void ModifierSite(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceSite> s = ServiceSite();
  Exiger(s->ModifierNom(n, Nom("_", 30)));
  Exiger(s->ModifierCouleur(n, TColor(Random(0x1000000))));
  std::vector<uint32_t> trajets;
  // Journeys exist between sites, so a list may be empty, and drawing an index from it would then
  // have no range. The duration drawn is 0 to 119.
  if (ListerTrajetsDuSite(n, trajets) > 0)
    Exiger(s->ModifierDureeTrajet(trajets[size_t(Random(int32_t(trajets.size())))], Random(120)));
  // From here on the calls take no site number: they change settings shared by the sites. Their
  // answers are not passed to Exiger, so a refusal returned by one does not end the record's test.
  s->ModifierActivation(TypeGenreActivation(Random(3)));
  // One break, 1 to 3, is drawn and kept, so that its activation and its position concern the same
  // break.
  const uint32_t pause = uint32_t(Entre(1, 4));
  s->ModifierActivationPause(pause, Random(2) == 0);
  s->ModifierPositionPause(pause, uint32_t(Random(std::max<int32_t>(int32_t(PlacesParJour()), 1))));
  s->ModifierMaxChangementsProf(uint32_t(Random(10)));
  s->ModifierMaxChangementsEleves(uint32_t(Random(10)));
  texte.clear();
}

void SupprimerCoursNumero(uint32_t cours) {
  // The course is removed over the whole year, with Impose as the only state in the set. A single
  // course is passed with OOT_AnnulerSiErreur. This function is also registered directly as the
  // deletion of created courses.
  Exiger(ServiceCours()->SupprimerTableau({cours}, Annee, TypeEnsembleEtatCours{TypeEtatCours::Impose},
                                          OOT_AnnulerSiErreur));
}

// The request's course, 0 when it has none.
uint32_t CoursDeLaDemande(uint32_t demande) {
  // The request keeps the number of its course, which can outlast the course itself. The number is
  // therefore checked against the course table, and callers see 0 both for no course and for one
  // that is gone.
  TypeDemandeReservationXi r{};
  Table("DEMRESERVATION")->LireDans(demande, &r);
  const uint32_t cours = r.Cours;
  return cours != 0 && Table("COURS")->ArticleExiste(cours) ? cours : 0;
}

void ModifierDemandeReservation(TTestDeCharge&, uint32_t n, std::string& texte) {
  IPtr<IServiceDemandeReservation> s = ServiceDemandeReservation();
  const uint32_t cours = CoursDeLaDemande(n);
  // The starting value stands for a request without a course: it is neither Impose nor Pose, so
  // such a request takes the refusal branch below.
  TypeEtatCours etat = TypeEtatCours::EnEchec;
  if (cours != 0) {
    TypeCoursXi c{};
    Table("COURS")->LireDans(cours, &c);
    etat = Etat(c);
  }
  // The state change records who decided, so the current login is sent in hexadecimal form; both
  // branches use it.
  const std::string login = LoginCrypteVersHexadecimal(LireLoginCourant());
  // Only a course that is placed or imposed can be made again. In the other cases the request is
  // marked as refused, which is a normal outcome with its own log text and not a failure.
  if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose) {
    Exiger(s->ModifierEtatDemandeTableau({n}, TypeEtatDemandeReservation::tdrDemandeRefusee, login,
                                         OOT_ContinuerSiErreur));
    texte = "Refus de cours";
    return;
  }
  // Unlink, unlock, delete: in this order the request no longer refers to the course when it goes,
  // and CreerCoursTableau starts from a request without one.
  Exiger(s->SupprimerLienDuCours(cours));
  Exiger(ServiceCours()->DeverrouillerTableau({cours}, OOT_ContinuerSiErreur));
  SupprimerCoursNumero(cours);
  TC crees;
  Exiger(s->CreerCoursTableau({n}, crees, OOT_ContinuerSiErreur));
  // The rooms are copied after the creation, since there must be a course to receive them, and
  // before the request is marked as validated.
  Exiger(s->CopierSallesDemandeReservationDansCoursAssocie({n}, OOT_ContinuerSiErreur));
  Exiger(s->ModifierEtatDemandeTableau({n}, TypeEtatDemandeReservation::tdrDemandeValidee, login,
                                       OOT_ContinuerSiErreur));
  // The course made again goes as well, so that the subjects and resources
  // it uses can be deleted afterwards: by the numbers the service gave, not
  // by the number read at the start, which may now be another course's.
  for (uint32_t c : crees) {
    Exiger(ServiceCours()->DeverrouillerTableau({c}, OOT_ContinuerSiErreur));
    SupprimerCoursNumero(c);
  }
  texte = "Recreation de cours";
}

// ---- deletions

// A partition goes with the class it was made for, a sub-family with its family.
void SupprimerPartition(uint32_t n) {
  TypePartitionXi r{};
  // The class number is stored in the partition's record, so it has to be read before the
  // partition is deleted. If the reading fails it is 0 and only the partition goes.
  const uint32_t classe = TPartition::Lire(n, r) ? uint32_t(r.classe) : 0;
  Exiger(ServicePartition()->Supprimer(n));
  if (classe != 0) Exiger(ServiceClasse()->Supprimer(classe));
}

void SupprimerSousFamille(uint32_t n) {
  // Same order as for partitions: the family can be asked for only while the sub-family exists.
  // This also removes the family that CreerSousFamille made and did not record.
  const uint32_t famille = FamilleDeLaSousFamille(n);
  Exiger(ServiceSousFamille()->Supprimer(n));
  if (famille != 0) Exiger(ServiceFamille()->Supprimer(famille));
}

void SupprimerDemandeReservation(uint32_t n) {
  // The course is found through the request, so it must go first; once the request is deleted its
  // number would be lost.
  if (const uint32_t cours = CoursDeLaDemande(n)) SupprimerCoursNumero(cours);
  Exiger(ServiceDemandeReservation()->SupprimerTableau({n}, false, OOT_ContinuerSiErreur));
}

// Registration helpers.
struct TEnregistreur {
  // Holds references only, so it must not outlive the arguments of the registration functions,
  // where it is a local variable.
  ITesteurDeCharge& testeur;
  const TGestionnaireTestsChargePtr& gestionnaire;
  // The creation form. The class name passed here is the key by which the modification and
  // deletion tests, CreerCours and CreerDemandeReservation find the created records.
  void C(const char* classe, const char* genre, int32_t facteur, int32_t plafond,
         TTestDeChargeCreationGenre::TCreer creer) const {
    TTestDeCharge::Creer<TTestDeChargeCreationGenre>(testeur, gestionnaire, classe, genre, facteur, plafond,
                                                     std::move(creer));
  }
  // The modification form. The table must be the one whose identifiers the source tests recorded,
  // or the identifiers would be looked up among records of another kind.
  void M(const char* classe, const char* genre, const char* table, std::vector<std::string> sources,
         TTestDeChargeModificationGenre::TModifier modifier) const {
    TTestDeCharge::Creer<TTestDeChargeModificationGenre>(testeur, gestionnaire, classe, genre, table,
                                                         std::move(sources), std::move(modifier));
  }
  // The deletion form, with one source name. The function passed in receives a record number, not
  // the identifier kept in the list.
  void S(const char* classe, const char* genre, const char* table, const char* source,
         TTestDeChargeSuppressionGenre::TSupprimer supprimer) const {
    TTestDeCharge::Creer<TTestDeChargeSuppressionGenre>(testeur, gestionnaire, classe, genre, table, source,
                                                        std::move(supprimer));
  }
};

template <class I, class F>
TTestDeChargeSuppressionGenre::TSupprimer Par(F service) {
  // The closure keeps the function that gives the service, not the service, so the service is
  // asked for at each deletion and nothing is loaded at registration.
  return [service](uint32_t n) { Exiger(service()->Supprimer(n)); };
}

}  // namespace

// Each line gives the class name, the log name, the factor, the cap (0 for none) and the function.
// A class name changed here must be changed in the two functions below and in the draws of
// CreerCours and CreerDemandeReservation.
void EnregistrerCreationsParGenre(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire) {
  const TEnregistreur e{testeur, gestionnaire};
  e.C("TTestDeChargeCreationProfesseurs", "professeur", 1, 0, CreerProfesseur);
  e.C("TTestDeChargeCreationMatieres", "matiere", 1, 0, CreerMatiere);
  // Capped at 10: for a requested count of 100 this test makes 10 course types, while subjects,
  // which have no cap, reach 100.
  e.C("TTestDeChargeCreationTypologieCours", "typologiecours", 1, 10, CreerTypologie);
  e.C("TTestDeChargeCreationRegroupementCours", "regroupementcours", 1, 50, CreerRegroupement);
  e.C("TTestDeChargeCreationCalendriers", "calendrier", 1, 30, CreerCalendrier);
  e.C("TTestDeChargeCreationCivilites", "civilite", 1, 10, CreerCivilite);
  e.C("TTestDeChargeCreationIncompatibiliteMatieres", "incompatibilité matière", 1, 0, CreerIncompatibilite);
  e.C("TTestDeChargeCreationJoursFeries", "jour férié", 1, 5, CreerJourFerie);
  e.C("TTestDeChargeCreationModalitesAdmission", "modalité admission", 1, 20, CreerModalite);
  e.C("TTestDeChargeCreationPays", "pays", 1, 30, CreerPays);
  // The lower-case l is part of the key: the modification and the deletion of places name their
  // source with the same spelling.
  e.C("TTestDeChargeCreationlieux", "lieu", 1, 10, CreerLieu);
  e.C("TTestDeChargeCreationEleves", "Eleve", 1, 0, CreerEleve);
  e.C("TTestDeChargeCreationModules", "module", 1, 0, CreerModule);
  e.C("TTestDeChargeCreationCursus", "cursus", 1, 0, CreerCursus);
  // Ten contributions for each record requested, as for courses and reservation requests below: a
  // count of 20 gives 200.
  e.C("TTestDeChargeCreationApportMatiere", "apport matiere", 10, 0, CreerApportMatiere);
  e.C("TTestDeChargeCreationPonderation", "ponderation", 1, 0, CreerPonderation);
  e.C("TTestDeChargeCreationClasses", "classe", 1, 0, CreerClasse);
  e.C("TTestDeChargeCreationPartitions", "partition", 1, 0, CreerPartition);
  e.C("TTestDeChargeCreationGroupes", "groupe", 1, 0, CreerGroupe);
  e.C("TTestDeChargeCreationOptions", "option", 1, 0, CreerOption);
  e.C("TTestDeChargeCreationTDs", "TD", 1, 0, CreerTD);
  e.C("TTestDeChargeCreationSalles", "salle", 1, 0, CreerSalle);
  e.C("TTestDeChargeCreationFamilles", "famille", 1, 50, CreerFamille);
  e.C("TTestDeChargeCreationSousFamilles", "sous famille", 1, 100, CreerSousFamille);
  e.C("TTestDeChargeCreationStatutsProfesseurs", "statuts professeur", 1, 10, CreerStatut);
  e.C("TTestDeChargeCreationProgramme", "Programme", 1, 0, CreerProgramme);
  e.C("TTestDeChargeCreationProgrammeContenu", "ProgrammeContenu", 1, 0, CreerProgrammeContenu);
  e.C("TTestDeChargeCreationDocumentJoint", "documentjoint", 1, 0, CreerDocumentJoint);
  e.C("TTestDeChargeCreationSite", "site", 1, 20, CreerSite);
  // Listed after subjects, classes and teachers, whose created lists it draws from; the
  // reservation requests on the next line need those three and the rooms.
  e.C("TTestDeChargeCreationCours", "cour", 10, 0, CreerCours);
  e.C("TTestDeChargeCreationDemandeReservation", "demande reservation", 10, 0, CreerDemandeReservation);
}

// Four creation tests have no modification here: course groupings, subject incompatibilities,
// holidays and courses. Their records go from creation to deletion unchanged.
void EnregistrerModificationsParGenre(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire) {
  const TEnregistreur e{testeur, gestionnaire};
  // Wraps one class name in the list that M expects, for the usual case of a single source.
  auto seul = [](const char* classe) { return std::vector<std::string>{classe}; };
  e.M("TTestDeChargeModificationMatieresCrees", "matiere", "MATIERE", seul("TTestDeChargeCreationMatieres"),
      ModifierMatiere);
  e.M("TTestDeChargeModificationTypologieCoursCrees", "typologiecours", "TYPOLOGIECOURS",
      seul("TTestDeChargeCreationTypologieCours"), ModifierTypologie);
  e.M("TTestDeChargeModificationProfesseursCrees", "professeur", "RESSOURCE",
      seul("TTestDeChargeCreationProfesseurs"), ModifierProfesseur);
  e.M("TTestDeChargeModificationCalendriersCrees", "calendrier", "CALENDRIER",
      seul("TTestDeChargeCreationCalendriers"), ModifierCalendrier);
  e.M("TTestDeChargeModificationCivilitesCrees", "civilite", "CIVILITE", seul("TTestDeChargeCreationCivilites"),
      ModifierCivilite);
  e.M("TTestDeChargeModificationModalitesAdmissionCrees", "modalité admission", "MODALITEADMISSION",
      seul("TTestDeChargeCreationModalitesAdmission"), ModifierModalite);
  e.M("TTestDeChargeModificationPaysCrees", "pays", "PAYS", seul("TTestDeChargeCreationPays"), ModifierPays);
  e.M("TTestDeChargeModificationlieuxCrees", "lieu", "LIEU", seul("TTestDeChargeCreationlieux"), ModifierLieu);
  e.M("TTestDeChargeModificationElevesCrees", "eleve", "ELEVE", seul("TTestDeChargeCreationEleves"),
      ModifierEleve);
  e.M("TTestDeChargeModificationModulesCrees", "module", "MODULE", seul("TTestDeChargeCreationModules"),
      ModifierModule);
  e.M("TTestDeChargeModificationCursusCrees", "cursus", "CURSUS", seul("TTestDeChargeCreationCursus"),
      ModifierCursus);
  e.M("TTestDeChargeModificationApportMatiereCrees", "apport matiere", "APPORTMATIERE",
      seul("TTestDeChargeCreationApportMatiere"), ModifierRien);
  e.M("TTestDeChargeModificationClassesCrees", "classe", "RESSOURCE", seul("TTestDeChargeCreationClasses"),
      ModifierClasse);
  e.M("TTestDeChargeModificationGroupesCrees", "groupe", "RESSOURCE", seul("TTestDeChargeCreationGroupes"),
      ModifierGroupe);
  e.M("TTestDeChargeModificationOptionsCrees", "option", "RESSOURCE", seul("TTestDeChargeCreationOptions"),
      ModifierRien);
  e.M("TTestDeChargeModificationTDsCrees", "TD", "RESSOURCE", seul("TTestDeChargeCreationTDs"), ModifierTD);
  e.M("TTestDeChargeModificationSallesCrees", "salle", "RESSOURCE", seul("TTestDeChargeCreationSalles"),
      ModifierSalle);
  // The one test here with several sources. It goes over resources that the tests of teachers,
  // classes, groups, tutorials and rooms may have changed already, and all six sources record
  // identifiers of the same table.
  e.M("TTestDeChargeModificationRessourcesCrees", "ressource", "RESSOURCE",
      {"TTestDeChargeCreationProfesseurs", "TTestDeChargeCreationTDs", "TTestDeChargeCreationOptions",
       "TTestDeChargeCreationGroupes", "TTestDeChargeCreationClasses", "TTestDeChargeCreationSalles"},
      ModifierRessource);
  e.M("TTestDeChargeModificationFamillesCrees", "famille", "FAMILLE", seul("TTestDeChargeCreationFamilles"),
      ModifierFamille);
  e.M("TTestDeChargeModificationSousFamillesCrees", "sous famille", "SOUSFAMILLE",
      seul("TTestDeChargeCreationSousFamilles"), ModifierSousFamille);
  // Registered through Creer directly, because it has its own class with no table and no source,
  // which M cannot express.
  TTestDeCharge::Creer<TTestDeChargeModificationParamStatutProfesseur>(testeur, gestionnaire);
  e.M("TTestDeChargeModificationStatutsProfesseursCrees", "statuts professeur", "STATUTPROFESSEUR",
      seul("TTestDeChargeCreationStatutsProfesseurs"), ModifierStatut);
  e.M("TTestDeChargeModificationPartitionsCrees", "partition", "PARTITION", seul("TTestDeChargeCreationPartitions"),
      ModifierPartition);
  e.M("TTestDeChargeModificationProgrammeCrees", "Programme", "PRO", seul("TTestDeChargeCreationProgramme"),
      ModifierProgramme);
  e.M("TTestDeChargeModificationProgrammeContenuCrees", "ProgrammeContenu", "CTN",
      seul("TTestDeChargeCreationProgrammeContenu"), ModifierProgrammeContenu);
  e.M("TTestDeChargeModificationDocumentJointCrees", "documentjoint", "DOJ",
      seul("TTestDeChargeCreationDocumentJoint"), ModifierDocumentJoint);
  e.M("TTestDeChargeModificationPonderationsCrees", "ponderation", "PONDERATION",
      seul("TTestDeChargeCreationPonderation"), ModifierPonderation);
  e.M("TTestDeChargeModificationSitesCrees", "site", "SITE", seul("TTestDeChargeCreationSite"), ModifierSite);
  e.M("TTestDeChargeModificationDemandeReservationCrees", "demande reservation", "DEMRESERVATION",
      seul("TTestDeChargeCreationDemandeReservation"), ModifierDemandeReservation);
}

// Each creation test above has its deletion here, and its name is the source. Records that use
// others are mostly listed before what they use: requests and courses before subjects and
// resources, contents before programmes, options and tutorials before partitions, partitions
// before classes.
void EnregistrerSuppressionsParGenre(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire) {
  const TEnregistreur e{testeur, gestionnaire};
  e.S("TTestDeChargeSuppressionDemandeReservationCrees", "demande reservation", "DEMRESERVATION",
      "TTestDeChargeCreationDemandeReservation", SupprimerDemandeReservation);
  // Passes SupprimerCoursNumero as it is, so a created course is removed by the same call as one
  // that belongs to a request.
  e.S("TTestDeChargeSuppressionCoursCrees", "cour", "COURS", "TTestDeChargeCreationCours", SupprimerCoursNumero);
  e.S("TTestDeChargeSuppressionSitesCrees", "site", "SITE", "TTestDeChargeCreationSite",
      [](uint32_t n) { Exiger(ServiceSite()->Supprimer(n, false)); });
  // Documents, programme contents and programmes are deleted through the array form of their
  // services, so each needs the one-element array and cannot use Par.
  e.S("TTestDeChargeSuppressionDocumentJointCrees", "documentjoint", "DOJ", "TTestDeChargeCreationDocumentJoint",
      [](uint32_t n) { Exiger(ServiceDocumentJoint()->SupprimerTableau(Tableau(n).get(), OOT_ContinuerSiErreur)); });
  e.S("TTestDeChargeSuppressionProgrammeContenuCrees", "ProgrammeContenu", "CTN",
      "TTestDeChargeCreationProgrammeContenu", [](uint32_t n) {
        Exiger(ServiceProgrammeContenu()->SupprimerTableau(Tableau(n).get(), OOT_AnnulerSiErreur));
      });
  e.S("TTestDeChargeSuppressionProgrammeCrees", "Programme", "PRO", "TTestDeChargeCreationProgramme",
      [](uint32_t n) { Exiger(ServiceProgramme()->SupprimerTableau(Tableau(n).get(), OOT_AnnulerSiErreur)); });
  // Contributions and incompatibilities come before the subjects, modules and cursus they refer
  // to.
  e.S("TTestDeChargeSuppressionApportMatiereCrees", "apport matiere", "APPORTMATIERE",
      "TTestDeChargeCreationApportMatiere", Par<IServiceApportMatiere>([] { return ServiceApportMatiere(); }));
  e.S("TTestDeChargeSuppressionIncompatibiliteMatieresCrees", "incompatibilité matière", "RELATIONMATIERE",
      "TTestDeChargeCreationIncompatibiliteMatieres",
      Par<IServiceIncompatibiliteMatieres>([] { return ServiceIncompatibiliteMatieres(); }));
  e.S("TTestDeChargeSuppressionMatieresCrees", "matière", "MATIERE", "TTestDeChargeCreationMatieres",
      Par<IServiceMatiere>([] { return ServiceMatiere(); }));
  e.S("TTestDeChargeSuppressionTypologieCoursCrees", "typologiecours", "TYPOLOGIECOURS",
      "TTestDeChargeCreationTypologieCours", Par<IServiceTypologieCours>([] { return ServiceTypologieCours(); }));
  e.S("TTestDeChargeSuppressionRegroupementCoursCrees", "regroupementcours", "REGROUPEMENTCOURS",
      "TTestDeChargeCreationRegroupementCours",
      Par<IServiceRegroupementCours>([] { return ServiceRegroupementCours(); }));
  e.S("TTestDeChargeSuppressionCalendriersCrees", "calendrier", "CALENDRIER", "TTestDeChargeCreationCalendriers",
      Par<IServiceCalendrier>([] { return ServiceCalendrier(); }));
  e.S("TTestDeChargeSuppressionCivilitesCrees", "civilite", "CIVILITE", "TTestDeChargeCreationCivilites",
      Par<IServiceCivilite>([] { return ServiceCivilite(); }));
  e.S("TTestDeChargeSuppressionJoursFeriesCrees", "jour férié", "JOURFERIE", "TTestDeChargeCreationJoursFeries",
      Par<IServiceJourFerie>([] { return ServiceJourFerie(); }));
  e.S("TTestDeChargeSuppressionModalitesAdmissionCrees", "modalité admission", "MODALITEADMISSION",
      "TTestDeChargeCreationModalitesAdmission",
      Par<IServiceModaliteAdmission>([] { return ServiceModaliteAdmission(); }));
  e.S("TTestDeChargeSuppressionPaysCrees", "pays", "PAYS", "TTestDeChargeCreationPays",
      Par<IServicePays>([] { return ServicePays(); }));
  e.S("TTestDeChargeSuppressionlieuxCrees", "Lieu", "LIEU", "TTestDeChargeCreationlieux",
      Par<IServiceLieu>([] { return ServiceLieu(); }));
  e.S("TTestDeChargeSuppressionElevesCrees", "eleve", "ELEVE", "TTestDeChargeCreationEleves",
      Par<IServiceEleve>([] { return ServiceEleve(); }));
  e.S("TTestDeChargeSuppressionPonderationsCrees", "ponderation", "PONDERATION", "TTestDeChargeCreationPonderation",
      Par<IServicePonderation>([] { return ServicePonderation(); }));
  e.S("TTestDeChargeSuppressionModulesCrees", "module", "MODULE", "TTestDeChargeCreationModules",
      Par<IServiceModule>([] { return ServiceModule(); }));
  e.S("TTestDeChargeSuppressionCursusCrees", "cursus", "CURSUS", "TTestDeChargeCreationCursus",
      Par<IServiceCursus>([] { return ServiceCursus(); }));
  e.S("TTestDeChargeSuppressionGroupesCrees", "groupe", "RESSOURCE", "TTestDeChargeCreationGroupes",
      Par<IServiceGroupe>([] { return ServiceGroupe(); }));
  e.S("TTestDeChargeSuppressionSallesCrees", "salle", "RESSOURCE", "TTestDeChargeCreationSalles",
      Par<IServiceSalle>([] { return ServiceSalle(); }));
  e.S("TTestDeChargeSuppressionTDsCrees", "TD", "RESSOURCE", "TTestDeChargeCreationTDs",
      Par<IServiceTD>([] { return ServiceTD(); }));
  e.S("TTestDeChargeSuppressionOptionsCrees", "option", "RESSOURCE", "TTestDeChargeCreationOptions",
      Par<IServiceOption>([] { return ServiceOption(); }));
  // Has its own function instead of Par, because the class made with the partition must go too; no
  // other deletion test would find that class.
  e.S("TTestDeChargeSuppressionPartitionsCrees", "partition", "PARTITION", "TTestDeChargeCreationPartitions",
      SupprimerPartition);
  e.S("TTestDeChargeSuppressionClassesCrees", "classe", "RESSOURCE", "TTestDeChargeCreationClasses",
      Par<IServiceClasse>([] { return ServiceClasse(); }));
  e.S("TTestDeChargeSuppressionProfesseursCrees", "professeur", "RESSOURCE", "TTestDeChargeCreationProfesseurs",
      Par<IServiceProfesseur>([] { return ServiceProfesseur(); }));
  e.S("TTestDeChargeSuppressionFamillesCrees", "famille", "FAMILLE", "TTestDeChargeCreationFamilles",
      Par<IServiceFamille>([] { return ServiceFamille(); }));
  // Needs its own function for the same reason as partitions: the parent family is not in the list
  // of the families test.
  e.S("TTestDeChargeSuppressionSousFamillesCrees", "sous famille", "SOUSFAMILLE",
      "TTestDeChargeCreationSousFamilles", SupprimerSousFamille);
  // Listed after the teachers, to whom ModifierProfesseur may have given one of these statuses.
  e.S("TTestDeChargeSuppressionStatutsProfesseursCrees", "statuts professeur", "STATUTPROFESSEUR",
      "TTestDeChargeCreationStatutsProfesseurs",
      Par<IServiceStatutProfesseur>([] { return ServiceStatutProfesseur(); }));
}

}  // namespace vt
