/*
 * Converts student records between their stored and in-memory forms, reads seven older layouts,
 * declares the indexes and the SQL table, and offers searches, lists, walks and display texts.
 * Loading goes through EnregistrementVersXi, which turns stored links to other tables into record
 * numbers; saving goes through XiVersEnregistrement, which turns them back into identifiers. The
 * free routines share one handle, XiEleve, and one current record. Searches write their key into
 * that record, walks load each student into it before calling back, and the text routines read
 * whichever student it holds, so a caller must load one first or use the variants that take a
 * number.
 */
#include "data/eleves/SupEleve.h"

#include <cstdio>

#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/ParcoursFiltre.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// Null while no student table is available. The routines that read the current record directly
// test this handle first and then give an empty, zero or false result.
void* XiEleve = nullptr;

// Where an older layout keeps each field; Absent where it keeps none.
struct TypeDispositionEleve {
  // Cannot be mistaken for a real offset, since the largest layout below is 573 bytes long.
  static constexpr uint16_t Absent = 0xFFFF;
  // Size in bytes of the stored record. It also bounds the string reads, so a wrong value would
  // cut fields short or read past the record.
  uint32_t taille;
  uint16_t identifiant, nom, nomJF, prenom, adresse1, adresse2, codePostal;
  uint16_t lieu;
  uint16_t telephoneFixe, indicatif, numero, numeroNational, date;
  uint16_t naissanceLieu, naissancePays, sexe, redoublant, cursus, modalite, email;
  uint16_t estPublie;   // Absent: published
  uint16_t motDePasse;  // the digest, or the older scrambled text
  uint16_t proprietaire;
  uint16_t sms;         // Absent: no SMS
  bool references;      // IDENTs; otherwise file positions
  bool ancienMotDePasse;  // 12 scrambled characters and the owner's login in clear
  bool indicatifFrancais;  // no prefix kept: "+33"
};

// The callbacks are installed from outside and either may be unset, so AvantModification and
// ApresModification test each one before calling it.
VT_PORT_INSTALLE(TypePortVisibiliteEleve, PortVisibilite, InstallerPortVisibiliteEleve)

namespace {
constexpr uint16_t A = TypeDispositionEleve::Absent;
// Students born this many days before now or fewer are not adult.
constexpr double JoursMajorite = 6575;

// Reads a stored short string of at most N + 1 bytes. The target is emptied first, so an absent or
// out-of-range offset leaves it empty. The length is also cut at the end of the record: an owner
// login of up to 40 characters at offset 179 of the 184-byte layout reads min(41, 184 - 179) = 5
// bytes.
template <unsigned N>
void Chaine(TypeChaineCourte<N>& cible, const uint8_t* o, uint32_t taille, uint16_t decalage) {
  cible = TypeChaineCourte<N>{};
  if (decalage == A || decalage >= taille) return;
  ChaineDepuisOctets(cible, o, decalage, std::min<uint32_t>(N + 1, taille - decalage));
}

// The records of index k whose key starts as `cle` does on the first
// `champs` fields of that index, in its order.
template <class F>
TCardinalDynArray Plage(int32_t k, const TypeEleveXi& cle, F&& garder) {
  // No field count is passed: `garder` carries the condition, so it has to test the same leading
  // fields that the caller sets in `cle`.
  return PlageDeCle(XiEleve, k, cle, std::forward<F>(garder));
}

// The students, in the order of index k, for which `garder` holds.
template <class F>
TCardinalDynArray Filtre(int32_t k, F&& garder) {
  return NumerosFiltres<TypeEleveXi>(XiEleve, k, std::forward<F>(garder));
}

// Replaces whatever the caller's list held and returns the new count, which lets the listing
// routines end in one statement.
uint32_t Rendre(TCardinalDynArray& cible, TCardinalDynArray source) {
  cible = std::move(source);
  return uint32_t(cible.size());
}

// Loads each listed student as the current record, then calls the routine. A true answer from the
// routine stops the walk and becomes the result; false means the list was exhausted or there is no
// table. A number that cannot be read is skipped without a call. The list is complete before the
// first call, so changes made by the routine do not alter which students are visited.
bool ParcourirListe(const TCardinalDynArray& eleves, const TypeRoutineParcours& routine, void* donnees) {
  if (!XiEleve) return false;
  // Looks unused, but its constructor and destructor do the work: it must live as long as the
  // loop, whose reads replace the current record.
  TPositionXi position(XiEleve);
  for (uint32_t n : eleves)
    if (XiLire(XiEleve, n) && routine(donnees)) return true;
  return false;
}

std::string TexteDate(double date) { return TexteJJMMAAAA(date); }

// Lets a text routine written for the current student serve any student: it loads the given
// number, runs the routine and returns its text. The text is built while the requested student is
// still loaded. No table or an unreadable number gives an empty string.
template <class F>
std::string DeLEleve(uint32_t eleve, F&& texte) {
  if (!XiEleve) return {};
  TPositionXi position(XiEleve);
  if (!XiLire(XiEleve, eleve)) return {};
  return texte();
}
}  // namespace

// ---- Older layouts -------------------------------------------------------------

#define VT_DISPOSITION(Classe, ...)                                       \
  const TypeDispositionEleve& Classe::Disposition() const {               \
    static const TypeDispositionEleve d{__VA_ARGS__};                     \
    return d;                                                             \
  }
//                                taille id  nom nomJF prenom adr1 adr2 cp  lieu fixe indic num  natio date nLieu nPays sexe red cursus mode email publie mdp prop sms ref   ancien indic33
VT_DISPOSITION(TNetEleveAvant4_0_0, 184, A,  4,  A,    30,    A,   A,   A,  A,   A,   A,    A,   56,   80,  88,   92,   96,  104, A,    A,  105,  A,     166, 179, A,  false, true, false)
VT_DISPOSITION(TNetEleveAvant4_0_5, 448, A,  4,  30,   56,    84,  145, 206, 212, 216, A,   237, 258,  280, 288,  292,  296, 304, 305,  A,  366,  A,     427, 440, A,  false, true, true)
VT_DISPOSITION(TNetEleveAvant4_0_9, 456, A,  4,  30,   56,    84,  145, 206, 212, 216, A,   237, 258,  280, 288,  292,  296, 304, 305,  368, 372, A,     433, 446, A,  false, true, true)
VT_DISPOSITION(TNetEleveAvant5_0_9, 536, 4,  85, 111,  137,   164, 225, 286, 292, 296, A,   317, 338,  360, 368,  372,  376, 384, 385,  448, 452, A,     514, 527, A,  false, true, true)
VT_DISPOSITION(TNetEleveAvant7_0_0, 536, 4,  85, 111,  137,   164, 225, 286, 292, 296, A,   317, 338,  360, 368,  372,  376, 384, 385,  448, 452, 513,   514, 527, A,  false, true, true)
VT_DISPOSITION(TNetEleveAvant7_0_2, 551, 4,  85, 111,  137,   163, 224, 285, 291, 295, A,   316, 337,  354, 362,  366,  370, 371, 372,  433, 437, 498,   499, 515, A,  true,  false, true)
VT_DISPOSITION(TNetEleveAvant7_0_5, 573, 4,  85, 111,  137,   163, 224, 285, 291, 295, 316, 337, 358,  375, 383,  387,  391, 392, 393,  454, 458, 519,   520, 536, 572, true, false, false)
#undef VT_DISPOSITION

uint32_t TNetEleveAncien::TailleEnregistrement() const { return Disposition().taille; }

// Fills the in-memory student from any older layout, guided only by the offsets and flags of
// Disposition, so supporting another layout means adding a table line rather than code here.
// Fields that a layout lacks end up zero or empty, except those given a default such as the
// civility or the published flag. The result is null in every case: an unresolved link is not
// reported to the caller.
IPtr<IResultat> TNetEleveAncien::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  const TypeDispositionEleve& d = Disposition();
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto& e = *static_cast<TypeEleveXi*>(xi);
  // The two display flags have no offset in any layout. They are saved before the record is
  // cleared, because otherwise reading a student again would lose its display state.
  const uint8_t affiche = e.Affiche, visible = e.Visible;
  e = TypeEleveXi{};
  e.Affiche = affiche;
  e.Visible = visible;
  const uint32_t t = d.taille;
  auto mot = [&](uint16_t decalage) { return decalage == A ? 0u : MotDepuisOctets(o, decalage); };
  auto octet = [&](uint16_t decalage) { return decalage == A ? uint8_t(0) : o[decalage]; };
  // An absent link gives 0 without a lookup. Otherwise the stored word is an identifier in the
  // layouts of TNetEleveAvant7_0_2 and TNetEleveAvant7_0_5, and a file position in the five before
  // them. Mixing the two up would link the student to an unrelated record.
  auto reference = [&](const char* donnee, uint16_t decalage) {
    if (decalage == A) return 0u;
    return d.references ? ReferenceIdent(donnee, mot(decalage)) : ReferencePosition(donnee, mot(decalage));
  };
  // The identifier sits at offset 0 in every older layout, which is why the layout table has no
  // column for it.
  e.Ident = mot(0);
  // None of the older layouts has an offset for a civility, so each converted student starts with
  // the default one.
  e.Civilite = CiviliteParDefaut();
  Chaine(e.Identifiant, o, t, d.identifiant);
  Chaine(e.Nom, o, t, d.nom);
  Chaine(e.NomJF, o, t, d.nomJF);
  Chaine(e.Prenom, o, t, d.prenom);
  Chaine(e.Adresse1, o, t, d.adresse1);
  Chaine(e.Adresse2, o, t, d.adresse2);
  Chaine(e.CodePostal, o, t, d.codePostal);
  e.Lieu = reference("LIEU", d.lieu);
  Chaine(e.TelephoneFixe, o, t, d.telephoneFixe);
  // The layout of TNetEleveAvant4_0_0 has neither the flag nor an offset, so its prefix stays
  // empty; that of TNetEleveAvant7_0_5 reads the prefix at offset 316.
  if (d.indicatifFrancais)
    e.TelephonePortableIndicatif = TypeChaineCourte20::De("+33");
  else
    Chaine(e.TelephonePortableIndicatif, o, t, d.indicatif);
  Chaine(e.TelephonePortableNumero, o, t, d.numero);
  Chaine(e.NumeroNational, o, t, d.numeroNational);
  // Copied byte by byte because the offset need not be a multiple of 8: it is 354 in the layout of
  // TNetEleveAvant7_0_2, where a direct load of a double would be misaligned.
  if (d.date != A) std::memcpy(&e.NaissanceDate, o + d.date, 8);
  e.NaissanceLieu = reference("LIEU", d.naissanceLieu);
  e.NaissancePays = reference("PAYS", d.naissancePays);
  e.NaissanceSexe = octet(d.sexe);
  e.Redoublant = octet(d.redoublant);
  Chaine(e.Cursus, o, t, d.cursus);
  e.ModaliteAdmission = reference("MODALITEADMISSION", d.modalite);
  Chaine(e.Email, o, t, d.email);
  e.EstPublie = d.estPublie == A ? 1 : o[d.estPublie];
  e.AvecReceptionSMS = octet(d.sms);
  // The offsets reflect the two password forms. In the older one the owner follows 13 bytes later
  // (166 to 179), one length byte and 12 characters, and the text has to be converted. In the
  // later one the gap is 16 bytes (499 to 515) and the digest is copied unchanged.
  if (d.ancienMotDePasse) {
    e.MotDePasse = MotDePasseCrypteDeAncienFormat(o + d.motDePasse, 13);
    // The owner's login in clear, as a short string up to the record's end.
    TypeChaineCourte<40> login;
    Chaine(login, o, t, d.proprietaire);
    e.Proprietaire.DepuisChaine(login.Texte());
  } else {
    std::memcpy(&e.MotDePasse, o + d.motDePasse, sizeof e.MotDePasse);
    // Here the login is already stored in its protected form, so it goes through
    // AffecterNomProtege; DepuisChaine, used above, takes clear text.
    TypeLoginCrypte login;
    std::memcpy(&login, o + d.proprietaire, sizeof login);
    e.Proprietaire.AffecterNomProtege(login);
  }
  // Kind 0 does not keep the saved flags: the student starts visible but not marked as shown.
  if (genre == 0) {
    e.Affiche = 0;
    e.Visible = 1;
  }
  return nullptr;
}

// ---- The table ------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetEleve, {{4, 0, 1}, &ClasseLecteur<TNetEleveAvant4_0_0>},
                                     {{4, 0, 6}, &ClasseLecteur<TNetEleveAvant4_0_5>},
                                     {{4, 0, 9}, &ClasseLecteur<TNetEleveAvant4_0_9>},
                                     {{5, 0, 9}, &ClasseLecteur<TNetEleveAvant5_0_9>},
                                     {{6, 0, 99}, &ClasseLecteur<TNetEleveAvant7_0_0>},
                                     {{7, 0, 2}, &ClasseLecteur<TNetEleveAvant7_0_2>},
                                     {{7, 0, 5}, &ClasseLecteur<TNetEleveAvant7_0_5>})

TNetXi* TNetEleve::TableDe(const char* donnee) const { return TableDeBase(Base(), donnee); }

// Gives 0 when the base has no civility table, so the number of the empty civility is requested
// only where it can refer to something.
uint32_t TNetEleve::CiviliteParDefaut() const { return TableDe("CIVILITE") ? NumeroCiviliteVide() : 0; }

// Turns an identifier of another table into the record number used in memory, for the current
// format as well as the older ones. A base without that table gives 0. The error object is dropped
// here, so a link that cannot be resolved does not interrupt the loading of the student.
uint32_t TNetEleve::ReferenceIdent(const char* donnee, uint32_t ident) {
  TNetXi* table = TableDe(donnee);
  IPtr<IResultat> ignoree;
  return table ? table->ConvertirIdentEnNumero(ident, false, 0, true, ignoree, this) : 0;
}

// Only a TNetXiVT can resolve a file position. The cast yields null both for a missing table and
// for one of another kind, and the link is then 0.
uint32_t TNetEleve::ReferencePosition(const char* donnee, uint32_t position) {
  auto* table = dynamic_cast<TNetXiVT*>(TableDe(donnee));
  return table ? table->ResoudrePosition(position, false, 0, true, this) : 0;
}

// Each key field is described by its address inside the record that Xi() returns, so that record
// must exist before this runs and must not move afterwards. The order of the fields matters as
// well: a search can leave out trailing fields of a key, but not leading ones.
void TNetEleve::DeclarerIndex() {
  auto& e = *static_cast<TypeEleveXi*>(Xi());
  void* xi = Xi();
  DeclarerIndexChamps(xi, IndexEleveNomPrenomDate, true,
                      {ChampTexte(e.Nom), ChampTexte(e.Prenom), {&e.NaissanceDate, 8, ComparerTableauxDouble}});
  // Both flags sort in descending order, which yields three useful groups: visible and shown,
  // visible only, then hidden. NombreEleves depends on this, as it stops at the first student
  // outside the group it counts.
  DeclarerIndexChamps(xi, IndexEleveVisible, false,
                      {{&e.Visible, 1, ComparerByteDecroissant}, {&e.Affiche, 1, ComparerByteDecroissant},
                       ChampTexte(e.Nom), ChampTexte(e.Prenom)});
  DeclarerIndexChamps(xi, IndexEleveNumeroNational, false, {ChampTexte(e.NumeroNational)});
  DeclarerIndexChamps(xi, IndexEleveIdentifiant, false, {ChampTexte(e.Identifiant)});
  DeclarerIndexChamps(xi, IndexEleveNomDate, false, {ChampTexte(e.Nom), {&e.NaissanceDate, 8, ComparerTableauxDouble}});
  DeclarerIndexChamps(xi, IndexEleveNomPrenom, false, {ChampTexte(e.Nom), ChampTexte(e.Prenom)});
  // The place comes before the country, so students can be searched by birth place alone, while a
  // search by country has to go through the whole index.
  DeclarerIndexChamps(xi, IndexEleveNaissance, false, {ChampCardinal(e.NaissanceLieu), ChampCardinal(e.NaissancePays)});
  DeclarerIndexChamps(xi, IndexEleveLieu, false, {ChampCardinal(e.Lieu)});
  DeclarerIndexChamps(xi, IndexEleveModaliteAdmission, false, {ChampCardinal(e.ModaliteAdmission)});
}

namespace {
// The fields the stored and in-memory student share under one name; the
// references, the owner and the display flags are converted by hand.
VT_CHAMPS_COMMUNS(CopierChampsEleve, Ident, Identifiant, Nom, NomJF, Prenom, Adresse1, Adresse2, CodePostal,
                  TelephoneFixe, TelephonePortableIndicatif, TelephonePortableNumero, NumeroNational, NaissanceDate,
                  NaissanceSexe, Redoublant, Cursus, Email, EstPublie, MotDePasse, AvecReceptionSMS)
}  // namespace

// Loads a record of the current format: the shared fields are copied by name, then the five links
// and the owner are converted. The target is not cleared first, unlike in the conversion of older
// layouts, so the display flags keep their values unless the kind is 0.
IPtr<IResultat> TNetEleve::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  const auto& s = *static_cast<const TypeEleveStocke*>(stocke);
  auto& e = *static_cast<TypeEleveXi*>(xi);
  CopierChampsEleve(s, e);
  // A civility that no longer exists (or none) becomes the default one.
  TNetXi* civilites = TableDe("CIVILITE");
  IPtr<IResultat> ignoree;
  const uint32_t defaut = CiviliteParDefaut();
  e.Civilite = civilites ? civilites->ConvertirIdentEnNumero(s.IdentCivilite, true, defaut, true, ignoree, this) : 0;
  e.Lieu = ReferenceIdent("LIEU", s.IdentLieu);
  e.NaissanceLieu = ReferenceIdent("LIEU", s.NaissanceIdentLieu);
  e.NaissancePays = ReferenceIdent("PAYS", s.NaissanceIdentPays);
  e.ModaliteAdmission = ReferenceIdent("MODALITEADMISSION", s.IdentModaliteAdmission);
  e.Proprietaire.AffecterNomProtege(s.Proprietaire);
  if (genre == 0) {
    e.Affiche = 0;
    e.Visible = 1;
  }
  return nullptr;
}

// Does the reverse of EnregistrementVersXi. Every link is converted even when an earlier one
// fails, and the error is returned only at the end, so the stored record is filled in either case
// and the result alone tells whether it can be used.
IPtr<IResultat> TNetEleve::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& e = *static_cast<const TypeEleveXi*>(xi);
  auto& s = *static_cast<TypeEleveStocke*>(stocke);
  IPtr<IResultat> erreur;
  // Zero is refused for the civility only, which is also the one link declared with true in
  // StructureSQL; a student may have no place, country or admission mode. A table missing from the
  // base gives identifier 0 and raises no error.
  auto ident = [&](const char* donnee, uint32_t numero, bool zeroRefuse) {
    TNetXi* table = TableDe(donnee);
    return table ? table->ConvertirNumeroEnIdent(numero, zeroRefuse, 0, false, erreur, this) : 0;
  };
  s = TypeEleveStocke{};
  CopierChampsEleve(e, s);
  s.IdentCivilite = ident("CIVILITE", e.Civilite, true);
  s.IdentLieu = ident("LIEU", e.Lieu, false);
  s.NaissanceIdentLieu = ident("LIEU", e.NaissanceLieu, false);
  s.NaissanceIdentPays = ident("PAYS", e.NaissancePays, false);
  s.IdentModaliteAdmission = ident("MODALITEADMISSION", e.ModaliteAdmission, false);
  s.Proprietaire = e.Proprietaire.NomProtege();
  return erreur;
}

// The visibility port hears of a deletion before the base class handles it, while the number still
// belongs to this student.
void TNetEleve::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  if (genre == 2 && PortVisibilite().Supprimer) PortVisibilite().Supprimer(numero);
  TNetXiVT::AvantModification(genre, numero, xi);
}

// The order is the reverse of AvantModification: the base class finishes first, so the port
// receives the number of a student already in the table.
void TNetEleve::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  if (genre == 0 && PortVisibilite().Initialiser) PortVisibilite().Initialiser(numero);
}

// Describes the SQL table. A column's pointer is kept only where a foreign key or the final index
// needs it, so those columns must be created before the calls that use them. The names have to
// match those filled in by the row writer below. Neither the password nor the owner gets a column.
bool TNetEleve::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_ETUDIANT");
  auto* civilite = AjouterColonne<TStructureChampReference>(t, true, "IDENTCIVILITE");
  auto* nom = AjouterColonne<TStructureChampChaine>(t, true, "NOM", 25);
  auto* prenom = AjouterColonne<TStructureChampChaine>(t, false, "PRENOM", 25);
  auto* lieu = AjouterColonne<TStructureChampReference>(t, false, "IDENTLIEU");
  auto* date = AjouterColonne<TStructureChampDate>(t, false, "NAISSANCEDATE");
  auto* naissanceLieu = AjouterColonne<TStructureChampReference>(t, false, "NAISSANCEIDENTLIEU");
  auto* naissancePays = AjouterColonne<TStructureChampReference>(t, false, "NAISSANCEIDENTPAYS");
  auto* modalite = AjouterColonne<TStructureChampReference>(t, false, "IDENTMODALITEADMISSION");
  AjouterColonne<TStructureChampChaine>(t, false, "IDENTIFIANT", 80);
  AjouterColonne<TStructureChampChaine>(t, false, "NOMJF", 25);
  AjouterColonne<TStructureChampChaine>(t, false, "ADRESSE1", 60);
  AjouterColonne<TStructureChampChaine>(t, false, "ADRESSE2", 60);
  AjouterColonne<TStructureChampChaine>(t, false, "CODEPOSTAL", 5);
  AjouterColonne<TStructureChampChaine>(t, false, "TELEPHONEFIXE", 20);
  AjouterColonne<TStructureChampChaine>(t, false, "TELEPHONEPORTABLEINDICATIF", 20);
  AjouterColonne<TStructureChampChaine>(t, false, "TELEPHONEPORTABLENUMERO", 20);
  AjouterColonne<TStructureChampChaine>(t, false, "NUMERONATIONAL", 16);
  AjouterColonne<TStructureChampChaine>(t, false, "NAISSANCESEXE", 10);
  AjouterColonne<TStructureChampBoolean>(t, false, "REDOUBLANT");
  AjouterColonne<TStructureChampChaine>(t, false, "CURSUS", 60);
  AjouterColonne<TStructureChampChaine>(t, false, "EMAIL", 60);
  AjouterColonne<TStructureChampBoolean>(t, false, "ESTPUBLIE");
  AjouterColonne<TStructureChampBoolean>(t, false, "AVECRECEPTIONSMS");
  AjouterCleEtrangere(t, "FK_ETUDIANTCIVILITE", civilite, "CIVILITE");
  AjouterCleEtrangere(t, "FK_ETUDIANTLIEU", lieu, "LIEU");
  AjouterCleEtrangere(t, "FK_ETUDIANTNAISSANCELIEU", naissanceLieu, "LIEU");
  AjouterCleEtrangere(t, "FK_ETUDIANTNAISSANCEPAYS", naissancePays, "PAYS");
  AjouterCleEtrangere(t, "FK_ETUDIANTMODALITEADMISSION", modalite, "MODALITEADMISSION");
  // Indexes the same three fields, in the same order, as IndexEleveNomPrenomDate in memory.
  return FermerTableSQL(t, "IX_VLT_ETUDIANT", {nom, prenom, date});
}

// Works from the stored record, not the in-memory one, so links are exported as identifiers that
// the foreign keys can match rather than as record numbers.
VT_LIGNE_SQL(TNetEleve, TypeEleveStocke, s) {
  ValeurCardinal(ligne, "IDENTCIVILITE", s.IdentCivilite);
  ValeurTexte(ligne, "NOM", s.Nom);
  ValeurTexte(ligne, "PRENOM", s.Prenom);
  ValeurCardinal(ligne, "IDENTLIEU", s.IdentLieu);
  ValeurReel(ligne, "NAISSANCEDATE", s.NaissanceDate);
  ValeurCardinal(ligne, "NAISSANCEIDENTLIEU", s.NaissanceIdentLieu);
  ValeurCardinal(ligne, "NAISSANCEIDENTPAYS", s.NaissanceIdentPays);
  ValeurCardinal(ligne, "IDENTMODALITEADMISSION", s.IdentModaliteAdmission);
  ValeurTexte(ligne, "IDENTIFIANT", s.Identifiant);
  ValeurTexte(ligne, "NOMJF", s.NomJF);
  ValeurTexte(ligne, "ADRESSE1", s.Adresse1);
  ValeurTexte(ligne, "ADRESSE2", s.Adresse2);
  ValeurTexte(ligne, "CODEPOSTAL", s.CodePostal);
  ValeurTexte(ligne, "TELEPHONEFIXE", s.TelephoneFixe);
  ValeurTexte(ligne, "TELEPHONEPORTABLEINDICATIF", s.TelephonePortableIndicatif);
  ValeurTexte(ligne, "TELEPHONEPORTABLENUMERO", s.TelephonePortableNumero);
  ValeurTexte(ligne, "NUMERONATIONAL", s.NumeroNational);
  // The stored byte becomes a word: 0 gives "Masculin" and any other value "Feminin". Both fit the
  // column's 10 characters.
  ValeurTexte(ligne, "NAISSANCESEXE", std::string(s.NaissanceSexe ? "Feminin" : "Masculin"));
  ValeurBooleen(ligne, "REDOUBLANT", s.Redoublant != 0);
  ValeurTexte(ligne, "CURSUS", s.Cursus);
  ValeurTexte(ligne, "EMAIL", s.Email);
  ValeurBooleen(ligne, "ESTPUBLIE", s.EstPublie != 0);
  ValeurBooleen(ligne, "AVECRECEPTIONSMS", s.AvecReceptionSMS != 0);
}

// ---- Routines ---------------------------------------------------------------------

bool EleveReferenceArticle(std::string_view reference, uint32_t numero) {
  // Tells whether at least one student refers to record `numero` of the table named by
  // `reference`. Places and admission modes lead an index and need only a search; civilities and
  // countries do not, so the students are read one by one until a match. Number 0 means no link
  // and never counts as a reference, and an unknown table name gives false.
  if (!XiEleve || numero == 0) return false;
  TypeEleveXi cle{}, e{};
  if (reference == "LIEU") {
    cle.Lieu = numero;
    // The search stops at the first key not below the wanted one, which may belong to another
    // place, hence the equality test. With students at places 5 and 9, looking for 7 reads the one
    // at 9 and does not count it.
    if (PremierNonInferieur(XiEleve, IndexEleveLieu, &cle, &e) && e.Lieu == numero) return true;
    // The country in the key stays 0, the lowest value, so the search lands on the first student
    // born at this place whatever the country.
    cle.NaissanceLieu = numero;
    return PremierNonInferieur(XiEleve, IndexEleveNaissance, &cle, &e) && e.NaissanceLieu == numero;
  }
  if (reference == "MODALITEADMISSION") {
    cle.ModaliteAdmission = numero;
    return PremierNonInferieur(XiEleve, IndexEleveModaliteAdmission, &cle, &e) && e.ModaliteAdmission == numero;
  }
  // Fields of the packed record are read by name: a member pointer would
  // load them as aligned.
  const bool civilite = reference == "CIVILITE";
  if (!civilite && reference != "PAYS") return false;
  for (uint32_t rang = 1; rang <= XiNombre(XiEleve); ++rang)
    if (XiLireRang(XiEleve, 1, rang, &e) != 0 && (civilite ? e.Civilite : e.NaissancePays) == numero) return true;
  return false;
}

// Prepares a blank student owned by the logged-in user. Both display flags are set, whereas a
// conversion of kind 0 leaves Affiche at 0. The mobile prefix comes from the configuration and
// stays empty if the base has none.
void InitialiserEleve(TypeEleveXi& e) {
  e = TypeEleveXi{};
  e.Civilite = XiCivilite ? NumeroCiviliteVide() : 0;
  e.Visible = 1;
  e.Affiche = 1;
  e.EstPublie = 1;
  e.Proprietaire.AffecterNomProtege(LoginCrypteDeChaine(LoginCourant()));
  if (TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante()))
    e.TelephonePortableIndicatif = TypeChaineCourte20::De(configuration->IndicatifSMSDefaut());
}

VT_DEFINIR_ROUTINES_POSITION(Eleve, XiEleve)

bool ChercherEleveParNomPrenomDateNaissance(const std::string& nom, const std::string& prenom, double date) {
  // The key is written into the current record itself, replacing those fields of the student
  // loaded there. Every field of the index must be set: one left out would keep the previous
  // student's value and change what is searched for.
  return ChercherParCle(XiEleve, IndexEleveNomPrenomDate, [&] {
    EleveCourant().Nom.Definir(nom);
    EleveCourant().Prenom.Definir(prenom);
    EleveCourant().NaissanceDate = date;
  });
}

bool ChercherEleveParIdentifiant(const std::string& identifiant) {
  return ChercherParCle(XiEleve, IndexEleveIdentifiant, [&] { EleveCourant().Identifiant.Definir(identifiant); });
}

// The first name is not part of this key, so twins with the same surname and birth date cannot be
// told apart by this search.
bool ChercherEleveParNomDateNaissance(const std::string& nom, double date) {
  return ChercherParCle(XiEleve, IndexEleveNomDate, [&] {
    EleveCourant().Nom.Definir(nom);
    EleveCourant().NaissanceDate = date;
  });
}

bool ChercherEleveParNomPrenom(const std::string& nom, const std::string& prenom) {
  return ChercherParCle(XiEleve, IndexEleveNomPrenom, [&] {
    EleveCourant().Nom.Definir(nom);
    EleveCourant().Prenom.Definir(prenom);
  });
}

// Ranks start at 1, and the list follows the order of index 1. Any previous content is dropped
// even when there is no table.
void ListeDesEleves(TCardinalDynArray& eleves) {
  eleves.clear();
  if (!XiEleve) return;
  const uint32_t nombre = XiNombre(XiEleve);
  for (uint32_t rang = 1; rang <= nombre; ++rang) eleves.push_back(XiArticleDeRang(XiEleve, rang, 1));
}

// No index starts with the civility, so the whole table is filtered and the result follows the
// order of the name index.
uint32_t ElevesDeCivilite(uint32_t civilite, TCardinalDynArray& eleves) {
  return Rendre(eleves,
                Filtre(IndexEleveNomPrenomDate, [&](const TypeEleveXi& e) { return e.Civilite == civilite; }));
}

// The birth place leads this index, so the matching students lie side by side and a range is
// enough.
uint32_t ElevesNesAuLieu(uint32_t lieu, TCardinalDynArray& eleves) {
  TypeEleveXi cle{};
  cle.NaissanceLieu = lieu;
  return Rendre(eleves, Plage(IndexEleveNaissance, cle, [&](const TypeEleveXi& e) { return e.NaissanceLieu == lieu; }));
}

// Every student born in the country, whether or not a birth place is known:
// the walk that the screens offer beside it filters the same way.
uint32_t ElevesNesDansLePays(uint32_t pays, TCardinalDynArray& eleves) {
  // The country is only the second field of this index, so its students are scattered among the
  // birth places; a range would miss some, and the whole index is filtered instead.
  return Rendre(eleves, Filtre(IndexEleveNaissance, [&](const TypeEleveXi& e) { return e.NaissancePays == pays; }));
}

uint32_t ElevesDuLieu(uint32_t lieu, TCardinalDynArray& eleves) {
  TypeEleveXi cle{};
  cle.Lieu = lieu;
  return Rendre(eleves, Plage(IndexEleveLieu, cle, [&](const TypeEleveXi& e) { return e.Lieu == lieu; }));
}

uint32_t ElevesDeModaliteAdmission(uint32_t modalite, TCardinalDynArray& eleves) {
  TypeEleveXi cle{};
  cle.ModaliteAdmission = modalite;
  return Rendre(eleves, Plage(IndexEleveModaliteAdmission, cle,
                              [&](const TypeEleveXi& e) { return e.ModaliteAdmission == modalite; }));
}

// Mode 0 counts all students, mode 1 the visible ones and mode 2 those both visible and shown. Any
// other mode gives 0.
uint32_t NombreEleves(int32_t mode) {
  if (!XiEleve) return 0;
  const uint32_t tous = XiNombre(XiEleve);
  if (mode == 0) return tous;
  if (mode != 1 && mode != 2) return 0;
  // Index 4 puts the visible (and shown) students first.
  TypeEleveXi e;
  uint32_t nombre = 0;
  for (uint32_t rang = 1; rang <= tous; ++rang) {
    XiLireRang(XiEleve, IndexEleveVisible, rang, &e);
    // Stopping at the first miss is correct only because of the index order. For students with
    // visible/shown flags 1/1, 1/1, 1/0 and 0/1, mode 1 stops at the fourth and gives 3, while
    // mode 2 stops at the third and gives 2.
    if (!e.Visible || (mode == 2 && !e.Affiche)) break;
    ++nombre;
  }
  return nombre;
}

bool ParcourirElevesSelonIndex(int32_t index, const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirTable(XiEleve, index, routine, donnees);
}

bool ParcourirElevesParNomPrenom(const std::string& nom, const std::string& prenom, const TypeRoutineParcours& routine,
                                 void* donnees) {
  // Both names are put into the form of the stored fields once, before the filter runs, rather
  // than again for each student compared.
  const TypeChaineCourte25 n = TypeChaineCourte25::De(nom), p = TypeChaineCourte25::De(prenom);
  return ParcourirListe(Filtre(1, [&](const TypeEleveXi& e) { return Egal(e.Nom, n) && Egal(e.Prenom, p); }), routine,
                        donnees);
}

bool ParcourirElevesNesLe(const std::string& nom, double date, const TypeRoutineParcours& routine, void* donnees) {
  TCardinalDynArray liste;
  // A date of 0 means that no birth date is known. The list then stays empty and the routine is
  // not called; otherwise namesakes without a date would be taken for people born on the same day.
  if (date != 0) {
    const TypeChaineCourte25 n = TypeChaineCourte25::De(nom);
    liste = Filtre(1, [&](const TypeEleveXi& e) { return Egal(e.Nom, n) && e.NaissanceDate == date; });
  }
  return ParcourirListe(liste, routine, donnees);
}

uint32_t NombreElevesParNomPrenom(const std::string& nom, const std::string& prenom) {
  uint32_t nombre = 0;
  // The callback returns false so that the walk never stops early and every match is counted. A
  // missing table leaves the count at 0.
  ParcourirElevesParNomPrenom(nom, prenom, [&](void*) { ++nombre; return false; }, nullptr);
  return nombre;
}

uint32_t NombreElevesNesLe(const std::string& nom, double date) {
  uint32_t nombre = 0;
  ParcourirElevesNesLe(nom, date, [&](void*) { ++nombre; return false; }, nullptr);
  return nombre;
}

// Acts on the student currently loaded. Affiche is the second key field of IndexEleveVisible, so
// changing it also changes where the student belongs in that order.
bool ModifierEleveCourantAffiche(bool affiche) {
  if (!XiEleve) return false;
  EleveCourant().Affiche = affiche ? 1 : 0;
  // A display flag of the list: rewritten in place, never journalled.
  return XiModifier(XiEleve);
}

std::string NomEleveCourant() { return XiEleve ? EleveCourant().Nom.Texte() : std::string(); }
std::string PrenomEleveCourant() { return XiEleve ? EleveCourant().Prenom.Texte() : std::string(); }
std::string NomJFEleveCourant() { return XiEleve ? EleveCourant().NomJF.Texte() : std::string(); }
std::string IdentifiantEleveCourant() { return XiEleve ? EleveCourant().Identifiant.Texte() : std::string(); }
std::string EmailEleveCourant() { return XiEleve ? EleveCourant().Email.Texte() : std::string(); }

std::string NomPrenomEleveCourant() {
  std::string texte = NomEleveCourant();
  const std::string prenom = PrenomEleveCourant();
  // The space is added only together with a first name, so a student without one gets no trailing
  // blank.
  if (!prenom.empty()) texte += " " + prenom;
  return texte;
}

std::string PremierPrenomEleveCourant() {
  const std::string prenom = PrenomEleveCourant();
  const size_t espace = prenom.find(' ');
  return espace == std::string::npos ? prenom : prenom.substr(0, espace + 1);
}

std::string CiviliteEleveCourant() {
  std::string texte;
  if (XiEleve) NomCivilite(EleveCourant().Civilite, texte);
  return texte;
}

std::string DateNaissanceEleveCourant() {
  // A date of 0 or below counts as unknown and gives an empty text.
  return XiEleve && EleveCourant().NaissanceDate > 0 ? TexteDate(EleveCourant().NaissanceDate) : std::string();
}

// Has no empty case, unlike the name routines: without a table it returns the masculine text, the
// same as for a stored 0.
std::string SexeEleveCourant(bool court) {
  const bool feminin = XiEleve && EleveCourant().NaissanceSexe != 0;
  if (court) return (feminin ? SupAffEleveF : SupAffEleveM).Texte();
  return (feminin ? SupAffEleveFeminin : SupAffEleveMasculin).Texte();
}

// The short form has a text for both states, while the long form names only students who repeat
// the year and is empty for the others.
std::string RedoublantEleveCourant(bool court) {
  const bool redoublant = XiEleve && EleveCourant().Redoublant != 0;
  if (court) return (redoublant ? SupEleve_SupConstVrai : SupEleve_SupConstFaux).Texte();
  return redoublant ? SupAffEleveRedoublant.Texte() : std::string();
}

std::string MajeurEleveCourant() {
  if (!XiEleve) return {};
  const double date = EleveCourant().NaissanceDate;
  // The difference is in days and must exceed the limit: born exactly 6575 days ago gives an empty
  // text, 6576 days ago gives the adult one. An unknown birth date is also empty, so an empty
  // result does not prove that the student is a minor.
  return date > 0 && Maintenant() - date > JoursMajorite ? SupAffEleveMajeur.Texte() : std::string();
}

// Builds the text from parts that may be missing. Number 612 with prefix +33 and both options set
// gives "(+33) 612 - " followed by the SMS mark. The number is trimmed first, so blanks count as
// no number. Without a number the prefix is left out, and the mark, if wanted, stands alone
// without a dash.
std::string DestinataireSMSEleveCourant(bool avecIndicatif, bool avecMarque) {
  if (!XiEleve) return {};
  std::string texte = Rogner(EleveCourant().TelephonePortableNumero.Texte());
  const std::string indicatif = EleveCourant().TelephonePortableIndicatif.Texte();
  if (!texte.empty() && avecIndicatif && !indicatif.empty()) texte = "(" + indicatif + ") " + texte;
  if (avecMarque && EleveCourant().AvecReceptionSMS) {
    if (!texte.empty()) texte += " - ";
    texte += SupConstDestinataireSMS.Texte();
  }
  return texte;
}

namespace {
// A member pointer works here because short strings are made of bytes and need no alignment,
// unlike the numeric fields that EleveReferenceArticle reads by name.
template <unsigned N>
std::string Champ(TypeChaineCourte<N> TypeEleveXi::*champ) {
  return XiEleve ? (EleveCourant().*champ).Texte() : std::string();
}

// Filters the whole table in the order of index 1 and only then starts calling the routine. The
// walks by place, country and admission mode therefore follow that order, even where the matching
// list routine uses the link's own index.
template <class F>
bool ParcourirFiltre(F&& garder, const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirListe(Filtre(1, std::forward<F>(garder)), routine, donnees);
}
}  // namespace

std::string NumeroNationalEleveCourant() { return Champ(&TypeEleveXi::NumeroNational); }
std::string CursusEleveCourant() { return Champ(&TypeEleveXi::Cursus); }
std::string Adresse1EleveCourant() { return Champ(&TypeEleveXi::Adresse1); }
std::string Adresse2EleveCourant() { return Champ(&TypeEleveXi::Adresse2); }
std::string CodePostalEleveCourant() { return Champ(&TypeEleveXi::CodePostal); }
std::string TelephoneFixeEleveCourant() { return Champ(&TypeEleveXi::TelephoneFixe); }
std::string IndicatifPortableEleveCourant() { return Champ(&TypeEleveXi::TelephonePortableIndicatif); }
std::string PortableEleveCourant() { return Champ(&TypeEleveXi::TelephonePortableNumero); }

std::string VilleEleveCourant() {
  TypeChaineCourte30 libelle{};
  // Number 0 means no place, so no label is requested and the text stays empty. The birth place,
  // country and admission mode below follow the same rule.
  if (XiEleve && EleveCourant().Lieu != 0) LibelleLieu(EleveCourant().Lieu, libelle);
  return libelle.Texte();
}
std::string LieuNaissanceEleveCourant() {
  TypeChaineCourte30 libelle{};
  if (XiEleve && EleveCourant().NaissanceLieu != 0) LibelleLieu(EleveCourant().NaissanceLieu, libelle);
  return libelle.Texte();
}
std::string PaysNaissanceEleveCourant() {
  std::string texte;
  if (XiEleve && EleveCourant().NaissancePays != 0) NomPays(EleveCourant().NaissancePays, texte);
  return texte;
}
// Derived from the country of birth; no separate nationality of the student is consulted.
std::string NationaliteEleveCourant() {
  std::string texte;
  if (XiEleve && EleveCourant().NaissancePays != 0) NationalitePays(EleveCourant().NaissancePays, texte);
  return texte;
}
std::string ModaliteAdmissionEleveCourant() {
  std::string texte;
  if (XiEleve && EleveCourant().ModaliteAdmission != 0) LibelleModaliteAdmission(EleveCourant().ModaliteAdmission, texte);
  return texte;
}
std::string ProprietaireEleveCourant() { return XiEleve ? EleveCourant().Proprietaire.EnChaine() : std::string(); }
bool EstPublieEleveCourant() { return XiEleve && EleveCourant().EstPublie != 0; }
bool AvecReceptionSMSEleveCourant() { return XiEleve && EleveCourant().AvecReceptionSMS != 0; }

bool ParcourirElevesDuLieu(uint32_t lieu, const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirFiltre([&](const TypeEleveXi& e) { return e.Lieu == lieu; }, routine, donnees);
}
bool ParcourirElevesNesAuLieu(uint32_t lieu, const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirFiltre([&](const TypeEleveXi& e) { return e.NaissanceLieu == lieu; }, routine, donnees);
}
bool ParcourirElevesNesDansLePays(uint32_t pays, const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirFiltre([&](const TypeEleveXi& e) { return e.NaissancePays == pays; }, routine, donnees);
}
bool ParcourirElevesDeModaliteAdmission(uint32_t modalite, const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirFiltre([&](const TypeEleveXi& e) { return e.ModaliteAdmission == modalite; }, routine, donnees);
}

// These variants reuse the current-student routines, so both families format a field the same way.
// Each call reads the record again; to show several fields of one student, load it once and call
// the current-student routines.
std::string NomPrenomEleve(uint32_t eleve) { return DeLEleve(eleve, NomPrenomEleveCourant); }
std::string NomEleve(uint32_t eleve) { return DeLEleve(eleve, NomEleveCourant); }
std::string PrenomEleve(uint32_t eleve) { return DeLEleve(eleve, PrenomEleveCourant); }
std::string CiviliteEleve(uint32_t eleve) { return DeLEleve(eleve, CiviliteEleveCourant); }
std::string DateNaissanceEleve(uint32_t eleve) { return DeLEleve(eleve, DateNaissanceEleveCourant); }
std::string IdentifiantEleve(uint32_t eleve) { return DeLEleve(eleve, IdentifiantEleveCourant); }
std::string EmailEleve(uint32_t eleve) { return DeLEleve(eleve, EmailEleveCourant); }
std::string Adresse1Eleve(uint32_t eleve) { return DeLEleve(eleve, Adresse1EleveCourant); }
std::string Adresse2Eleve(uint32_t eleve) { return DeLEleve(eleve, Adresse2EleveCourant); }
std::string CodePostalEleve(uint32_t eleve) { return DeLEleve(eleve, CodePostalEleveCourant); }
std::string VilleEleve(uint32_t eleve) { return DeLEleve(eleve, VilleEleveCourant); }
std::string PortableEleve(uint32_t eleve) { return DeLEleve(eleve, PortableEleveCourant); }
std::string IndicatifPortableEleve(uint32_t eleve) { return DeLEleve(eleve, IndicatifPortableEleveCourant); }

// Gives read-only access to the same port that the table calls when a student is created or
// deleted.
const TypePortVisibiliteEleve& PortVisibiliteEleve() { return PortVisibilite(); }

}  // namespace vt
