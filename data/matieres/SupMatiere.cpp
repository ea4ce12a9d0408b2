/*
 * Keeps the subject table: turns stored records, current or older, into in-memory ones and back,
 * declares the indexes, describes the SQL export, and checks the boolean bytes. Every conversion
 * to memory ends in CompleterConversion, which sets the display flags and rescales the maxima. The
 * free routines work through XiMatiere and its single current record: a search writes its key into
 * that buffer, then the record found is read from it. A routine that moves the current record on a
 * caller's behalf therefore holds a TPositionXi meanwhile. The default subject, with empty code
 * and label, is created after reading and left out of the counts.
 */
#include "data/matieres/SupMatiere.h"

#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// Null while no subject table is attached; the routines below test it before touching the current
// record, since MatiereCourante() has nothing to show without it.
void* XiMatiere = nullptr;

namespace {
// Looked up in the current base at each call and not kept, so the answer follows a change of base.
TNetXi* TableMatieres() { return TableDeBase(BaseCourante(), "MATIERE"); }

// The rescaled maximum: value x places per hour now / places per hour of the
// grid converted from, capped.
uint32_t Reechelonner(uint32_t valeur, uint32_t plafond) {
  // A former grid of 0 places per hour would divide by zero, so the value is then only capped.
  const uint32_t ancienne = PlacesParHeureAncienneGrille();
  if (ancienne == 0) return std::min(valeur, plafond);
  // Multiplied in 64 bits before dividing, so a large value cannot overflow. With 4 places per
  // hour now and 2 before, 6 becomes 6 * 4 / 2 = 12; the other way round 5 gives 5 * 2 / 4 = 2,
  // the fraction being dropped. A maximum of 0, meaning none, stays 0.
  const uint64_t v = uint64_t(valeur) * PlacesParHeure() / ancienne;
  return uint32_t(std::min<uint64_t>(v, plafond));
}

// Takes the raw byte, not a bool, so that 2 to 255 can still be told from 1.
bool EstBooleen(uint8_t octet) { return octet <= 1; }
}  // namespace

// ---- The table --------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetMatiere, {{4, 0, 5}, &ClasseLecteur<TNetMatiereAvant4_0_5>},
                                       {{4, 0, 6}, &ClasseLecteur<TNetMatiereAvant4_0_6>},
                                       {{4, 0, 9}, &ClasseLecteur<TNetMatiereAvant4_0_9>},
                                       {{4, 0, 99}, &ClasseLecteur<TNetMatiereAvant4_0_99>},
                                       {{5, 0, 99}, &ClasseLecteur<TNetMatiereAvant5_0_99>},
                                       {{6, 0, 99}, &ClasseLecteur<TNetMatiereAvant7_0_0>})

void TNetMatiere::DeclarerIndex() {
  // The keys are addresses inside the current record's buffer; this is why a search is prepared by
  // filling MatiereCourante().
  void* xi = Xi();
  TypeMatiereXi& m = MatiereCourante();
  // The one index declared with true: the pair label and code is unique, and
  // CreerMatiereParDefautSiAbsente relies on that to avoid a second default subject.
  DeclarerIndexChamps(xi, IndexMatiereLibelleCode, true, {ChampTexte(m.Libelle), ChampTexte(m.Code)});
  DeclarerIndexChamps(xi, IndexMatiereCodeLibelle, false, {ChampTexte(m.Code), ChampTexte(m.Libelle)});
  // The flags sort in descending order, so the visible and extracted subjects come first, then the
  // visible ones not extracted, then the hidden ones. NombreMatieres counts by rank in this order;
  // changing the keys breaks it.
  DeclarerIndexChamps(xi, IndexMatiereAffichage, false,
                      {{&m.Visible, 1, ComparerByteDecroissant}, {&m.Extrait, 1, ComparerByteDecroissant},
                       {&m.CleTri, 4, ComparerInteger}, ChampTexte(m.Libelle)});
  DeclarerIndexChamps(xi, IndexMatiereTri, false, {{&m.CleTri, 4, ComparerInteger}});
  DeclarerIndexChamps(xi, IndexMatiereNomComplet, false, {ChampTexte(m.NomComplet)});
  DeclarerIndexChamps(xi, IndexMatiereVisibleLibelle, false,
                      {{&m.Visible, 1, ComparerByteDecroissant}, ChampTexte(m.Libelle), ChampTexte(m.Code)});
  DeclarerIndexChamps(xi, IndexMatiereIdentifiant, false, {ChampTexte(m.Identifiant)});
  DeclarerIndexChamps(xi, IndexMatiereProprietaire, false,
                      {{&m.Proprietaire, sizeof m.Proprietaire, ComparerReferencesUtilisateurs}, ChampTexte(m.Libelle),
                       ChampTexte(m.Code)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetMatiere, TNetXiVT, TVerificateurMatiereBoolean)

void TNetMatiere::CompleterConversion(TypeMatiereXi& m, uint8_t genre) {
  // A created subject is visible but not in the extraction. For any other kind the two flags keep
  // the value they have, because CopierChampsMatiere does not carry them.
  if (genre == MA_Creation) {
    m.Extrait = 0;
    m.Visible = 1;
  }
  // The maxima are counted in places of the grid, so they change meaning while a base is being
  // rebuilt on another grid. The day is capped at the places of a day, the week at those of the
  // whole grid: going from 2 to 4 places per hour, a daily 12 becomes 24, or 20 if a day has 20
  // places.
  if (Base() && Base()->EstDansEtat(EB_ConstructionNouvelle)) {
    m.MaxHeuresJour = Reechelonner(m.MaxHeuresJour, PlacesParJour());
    m.MaxHeuresHebdo = Reechelonner(m.MaxHeuresHebdo, NombrePlaces());
  }
}

namespace {

// The fields the stored and the in-memory subject share, copied either way:
// one list, so a field added to both records is carried in both directions.
VT_CHAMPS_COMMUNS(CopierChampsMatiere, Ident, Code, Identifiant, Libelle, NomComplet, Coefficient, MaxHeuresJour,
                  MaxHeuresHebdo, Couleur, EstPublie, NonImprimable)

}  // namespace

// The owner is converted apart from the common list because it has another type on each side.
// CompleterConversion comes last, as it rescales the maxima just copied.
IPtr<IResultat> TNetMatiere::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  const auto& s = *static_cast<const TypeMatiereStocke*>(stocke);
  auto& m = *static_cast<TypeMatiereXi*>(xi);
  CopierChampsMatiere(s, m);
  m.Proprietaire.AffecterNomProtege(s.Proprietaire);
  CompleterConversion(m, genre);
  return nullptr;
}

// The position, sort key, extracted and visible flags have no stored counterpart and are left
// behind here.
IPtr<IResultat> TNetMatiere::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& m = *static_cast<const TypeMatiereXi*>(xi);
  auto& s = *static_cast<TypeMatiereStocke*>(stocke);
  CopierChampsMatiere(m, s);
  s.Proprietaire = m.Proprietaire.NomProtege();
  return nullptr;
}

// Ensures that a base just read has a default subject. The routine goes through the current base
// and XiMatiere, not through this object.
void TNetMatiere::ApresLecture() { CreerMatiereParDefautSiAbsente(); }

// The visibility is removed before the deletion, while the number still designates the subject.
// The port may be unset, hence the test on it.
void TNetMatiere::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  if (genre == MA_Suppression && PortsTables().SupprimerVisibiliteMatiere)
    PortsTables().SupprimerVisibiliteMatiere(numero);
  TNetXiVT::AvantModification(genre, numero, xi);
}

// The reverse order of AvantModification: the base class finishes first, then the visibility is
// set up for a number that now exists.
void TNetMatiere::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  if (genre == MA_Creation && PortsTables().InitialiserVisibiliteMatiere)
    PortsTables().InitialiserVisibiliteMatiere(numero);
}

// Must state the same rule as ChercherMatiereParDefaut: both the code and the label empty.
bool TNetMatiere::EstArticleParDefaut(const void* xi) {
  const auto& m = *static_cast<const TypeMatiereXi*>(xi);
  return ChaineVide(m.Code) && ChaineVide(m.Libelle);
}

// The text widths are the capacities of the stored strings (16, 80, 30, 65) and the column names
// must match those of the SQL line below. The index takes label then code, like
// IndexMatiereLibelleCode. The owner is not exported.
bool TNetMatiere::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_MATIERE");
  auto* code = AjouterColonne<TStructureChampChaine>(s, false, "CODEMATIERE", 16);
  AjouterColonne<TStructureChampChaine>(s, false, "IDENTIFIANT", 80);
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, false, "LIBELLE", 30);
  AjouterColonne<TStructureChampChaine>(s, false, "NOMCOMPLET", 65);
  AjouterColonne<TStructureChampCouleur>(s, false, "COULEURMATIERE");
  for (const char* nom : {"COEFFCCCA", "MAXHEURESJOUR", "MAXHEURESHEBDO"})
    AjouterColonne<TStructureChampCardinal>(s, false, nom);
  AjouterColonne<TStructureChampBoolean>(s, false, "ESTPUBLIE");
  AjouterColonne<TStructureChampBoolean>(s, false, "NONIMPRIMABLE");
  return FermerTableSQL(s, "IX_VLT_MATIERE", {libelle, code});
}

VT_LIGNE_SQL(TNetMatiere, TypeMatiereStocke, m) {
  ValeurTexte(ligne, "CODEMATIERE", m.Code);
  ValeurTexte(ligne, "IDENTIFIANT", m.Identifiant);
  ValeurTexte(ligne, "LIBELLE", m.Libelle);
  ValeurTexte(ligne, "NOMCOMPLET", m.NomComplet);
  // Written as a signed integer: the initial colour 0xFF00000F goes out as -16777201.
  ValeurEntier(ligne, "COULEURMATIERE", int32_t(m.Couleur));
  ValeurCardinal(ligne, "COEFFCCCA", m.Coefficient);
  ValeurCardinal(ligne, "MAXHEURESJOUR", m.MaxHeuresJour);
  ValeurCardinal(ligne, "MAXHEURESHEBDO", m.MaxHeuresHebdo);
  // Any byte other than 0 goes out as true, so an unverified 2 does not reach the SQL value.
  ValeurBooleen(ligne, "ESTPUBLIE", m.EstPublie != 0);
  ValeurBooleen(ligne, "NONIMPRIMABLE", m.NonImprimable != 0);
}

// ---- Older layouts ------------------------------------------------------------------

IPtr<IResultat> TNetMatiereAncienne::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  // One conversion serves the six older layouts: each subclass supplies its offsets, and -1 marks
  // a field the layout lacks.
  const TypeDispositionMatiere& d = Disposition();
  auto& m = *static_cast<TypeMatiereXi*>(xi);
  // The widths count the length byte: 17 for a code of 16 characters, and likewise 81, 31 and 66
  // below.
  ChaineDepuisOctets(m.Code, stocke, uint32_t(d.code), 17);
  if (d.identifiant >= 0) ChaineDepuisOctets(m.Identifiant, stocke, uint32_t(d.identifiant), 81);
  else m.Identifiant = {};
  ChaineDepuisOctets(m.Libelle, stocke, uint32_t(d.libelle), 31);
  ChaineDepuisOctets(m.NomComplet, stocke, uint32_t(d.nomComplet), 66);
  m.Couleur = MotDepuisOctets(stocke, uint32_t(d.couleur));
  // Only the layout before 4.0.6 has the factor 100: a stored 2 becomes 200 there and stays 2
  // under a factor of 1. Without the field the coefficient is 0.
  m.Coefficient = d.coefficient >= 0 ? MotDepuisOctets(stocke, uint32_t(d.coefficient)) * d.facteurCoefficient : 0;
  m.MaxHeuresJour = MotDepuisOctets(stocke, uint32_t(d.maxJour));
  m.MaxHeuresHebdo = MotDepuisOctets(stocke, uint32_t(d.maxHebdo));
  const auto* octets = static_cast<const uint8_t*>(stocke);
  // A layout without the flag gives a published subject, as InitialiserMatiere does for a new one.
  m.EstPublie = d.estPublie >= 0 ? octets[d.estPublie] : 1;
  m.NonImprimable = octets[d.nonImprimable];
  TypeChaineCourte255 nom;
  // The owner's width varies with the layout, 7 bytes or 6, so the name passes through a longer
  // string before it becomes a user reference.
  ChaineDepuisOctets(nom, stocke, uint32_t(d.proprietaire), d.largeurProprietaire);
  m.Proprietaire.DepuisChaine(nom.Texte());
  // These layouts already carry an identifier, so it is kept and no new one is drawn.
  m.Ident = MotDepuisOctets(stocke, uint32_t(d.ident));
  CompleterConversion(m, genre);
  return nullptr;
}

//                                               size code id   lib  full col  coef jour hebd pub  nonI prop ident w  x
#define VT_DISPOSITION(Classe, ...)                                               \
  const TypeDispositionMatiere& Classe::Disposition() const {                     \
    static constexpr TypeDispositionMatiere d{__VA_ARGS__};                       \
    return d;                                                                     \
  }
// The offsets follow from the field widths. In the rows with an identifier, 0 + 17 = 17, 17 + 81 =
// 98, 98 + 31 = 129, 129 + 66 = 195, and the colour starts at 196. The record ends with the 4
// bytes of ident, so size is ident + 4, as 144 + 4 = 148 here.
VT_DISPOSITION(TNetMatiereAvant4_0_5, 148, 0, -1, 17, 48, 116, -1, 120, 124, -1, 136, 137, 144, 7, 1)
VT_DISPOSITION(TNetMatiereAvant4_0_6, 152, 0, -1, 17, 48, 116, 120, 124, 128, -1, 140, 141, 148, 7, 100)
VT_DISPOSITION(TNetMatiereAvant4_0_9, 152, 0, -1, 17, 48, 116, 120, 124, 128, -1, 140, 141, 148, 7, 1)
VT_DISPOSITION(TNetMatiereAvant4_0_99, 232, 0, 17, 98, 129, 196, 200, 204, 208, -1, 220, 221, 228, 7, 1)
VT_DISPOSITION(TNetMatiereAvant5_0_99, 228, 0, 17, 98, 129, 196, 200, 204, 208, -1, 216, 217, 224, 7, 1)
VT_DISPOSITION(TNetMatiereAvant7_0_0, 228, 0, 17, 98, 129, 196, 200, 204, 208, 216, 217, 218, 224, 6, 1)
#undef VT_DISPOSITION

// ---- The verifier -------------------------------------------------------------------

IPtr<IResultat> TVerificateurMatiereBoolean::VerifierArticle(TOptionsVerificationArticle*) {
  // The four flags are tested together and give a single error carrying the record number; it does
  // not say which flag is wrong.
  const TypeMatiereXi& m = *static_cast<const TypeMatiereXi*>(Table->Xi());
  if (EstBooleen(m.EstPublie) && EstBooleen(m.NonImprimable) && EstBooleen(m.Extrait) && EstBooleen(m.Visible))
    return nullptr;
  return CreerErreur(Format(SupMatiere_RS_BooleenIncorrect_D.Texte(), {XiArticleCourant(Table->Xi())}));
}

IPtr<IResultat> TVerificateurMatiereBoolean::Corriger(TOptionsVerificationArticle* options) {
  // Works on a copy of the current record and submits it through TesterModification, whose result
  // is returned. A flag of 255 becomes 1, while 0 and 1 stay as they are. Arret is set whether or
  // not the modification was accepted.
  TypeMatiereXi m;
  XiLireDans(Table->Xi(), XiArticleCourant(Table->Xi()), &m);
  for (uint8_t* octet : {&m.EstPublie, &m.NonImprimable, &m.Extrait, &m.Visible})
    if (*octet != 0) *octet = 1;
  IPtr<IResultat> r = TesterModification(&m);
  options->Arret = true;
  return r;
}

// ---- Reading ----------------------------------------------------------------------

bool TMatiere::Lire(uint32_t numero, TypeMatiereXi& matiere) {
  return LireEnregistrement(XiMatiere, numero, &matiere, sizeof matiere);
}

// Number 0 stands for no subject and is refused before the table is asked.
bool TMatiere::Existe(uint32_t numero) { return XiMatiere && numero != 0 && XiExiste(XiMatiere, numero); }

// ---- Routines ---------------------------------------------------------------------

void InitialiserMatiere(TypeMatiereXi& m) {
  // Clears the whole record first, so the maxima start at 0 (none) and the texts empty. The owner
  // is the login of the moment.
  m = TypeMatiereXi{};
  m.Extrait = 1;
  m.Visible = 1;
  m.EstPublie = 1;
  m.Proprietaire.AffecterNomProtege(LireLoginCourant());
  m.Couleur = 0xFF00000F;
}

VT_DEFINIR_ROUTINES_POSITION(Matiere, XiMatiere)

bool ChercherMatiereParDefaut() {
  // Overwrites the label and code of the current record to form the key, so a caller that needs
  // its current subject must hold the position itself.
  if (!XiMatiere) return false;
  MatiereCourante().Libelle = {};
  MatiereCourante().Code = {};
  return ChercherExact(XiMatiere, IndexMatiereLibelleCode);
}

uint32_t NumeroMatiereParDefaut() { return NumeroTrouve(XiMatiere, ChercherMatiereParDefaut); }

void CreerMatiereParDefautSiAbsente() {
  if (!XiMatiere) return;
  TypeMatiereXi m;
  InitialiserMatiere(m);
  // The unique label index refuses it when the default subject exists; the
  // subject is written directly, as the table has always made it.
  uint32_t numero = 0;
  // The result is dropped on purpose: a refusal is the normal case once the default subject
  // exists.
  if (TNetXi* table = TableMatieres()) table->CreerArticle(&m, numero);
  XiLire(XiMatiere, 0);
}

bool ChercherMatiereParCodeEtLibelle(const std::string& code, const std::string& libelle) {
  return ChercherParCle(XiMatiere, IndexMatiereLibelleCode, [&] {
    MatiereCourante().Code.Definir(code);
    MatiereCourante().Libelle.Definir(libelle);
  });
}

bool ChercherMatiereParIdentifiant(const std::string& identifiant) {
  return ChercherParCle(XiMatiere, IndexMatiereIdentifiant, [&] { MatiereCourante().Identifiant.Definir(identifiant); });
}

// Looks for the label with an empty code only: a subject "Maths" with code "MA" does not match
// "Maths", and a creation is then asked for. An empty label gives the default number and creates
// nothing.
uint32_t NumeroMatiereDeLibelle(const std::string& libelle, uint32_t numeroParDefaut) {
  if (libelle.empty() || !XiMatiere) return numeroParDefaut;
  {
    // The block ends the life of this TPositionXi before the creation below begins.
    TPositionXi position(XiMatiere);
    if (ChercherMatiereParCodeEtLibelle("", libelle)) return XiArticleCourant(XiMatiere);
  }
  // The port may be unset or return 0; both cases fall back on the caller's default.
  const uint32_t cree = PortsTables().CreerMatiere ? PortsTables().CreerMatiere(libelle) : 0;
  return cree ? cree : numeroParDefaut;
}

// Ranks start at 1 and follow label then code. The default subject is not filtered out.
uint32_t ListerMatieres(TCardinalDynArray& numeros) {
  numeros.clear();
  if (!XiMatiere) return 0;
  for (uint32_t rang = 1, n = XiNombre(XiMatiere); rang <= n; ++rang)
    numeros.push_back(XiArticleDeRang(XiMatiere, rang, IndexMatiereLibelleCode));
  return uint32_t(numeros.size());
}

bool ParcourirMatieres(const TypeRoutineParcours& routine, void* pointeur) {
  return ParcourirTable(XiMatiere, IndexMatiereLibelleCode, routine, pointeur, true);
}

// Mode 0 counts the subjects without the default one, mode 1 the visible ones, mode 2 those both
// visible and extracted; another mode gives 0.
uint32_t NombreMatieres(int32_t mode) {
  if (!XiMatiere || (mode != 0 && mode != 1 && mode != 2)) return 0;
  const uint32_t tous = XiNombre(XiMatiere);
  const uint32_t sansDefaut = tous == 0 ? 0 : tous - 1;
  if (mode == 0) return sansDefaut;
  TPositionXi position(XiMatiere);
  const bool deux = mode == 2;
  auto compte = [deux](const TypeMatiereXi& m) { return m.Visible != 0 && (!deux || m.Extrait != 0); };
  // Rank 1 is taken to be the default subject, so the first one that can count is at rank 2. If
  // that one does not count, nothing after it does, given the order of the index.
  if (!XiAllerRang(XiMatiere, IndexMatiereAffichage, 2) || !compte(MatiereCourante())) return 0;
  // The first entry that no longer counts, found by its key.
  TypeMatiereXi& cle = MatiereCourante();
  // The reference is to the current record itself, so filling it sets the search key. Mode 2 looks
  // for visible 1, extracted 0; mode 1 for visible 0, extracted 1, the head of the hidden
  // subjects. The smallest sort key and an empty label place the key before the real entries of
  // that group.
  cle = TypeMatiereXi{};
  cle.Visible = deux ? 1 : 0;
  cle.Extrait = deux ? 0 : 1;
  cle.CleTri = CleTriMinimale;
  const uint32_t rang = XiChercher(XiMatiere, IndexMatiereAffichage);
  // The current record is now the one reached. If it stands at rank 7, six entries precede it, one
  // of them the default subject: 7 - 2 = 5. When no such entry is found, they all count.
  if (XiStatut > 0 && rang >= 2 && !compte(MatiereCourante())) return rang - 2;
  return sansDefaut;
}

// The default subject counts as used even when no course or reservation request refers to it.
bool MatiereCouranteUtilisee() {
  return ArticleCourantParDefaut(TableMatieres(), XiMatiere) ||
         ArticleCourantReference(XiMatiere, "MATIERE", {"COURS", "DEMRESERVATION"});
}

bool MatiereUtilisee(uint32_t numero) { return ArticleUtilise(XiMatiere, numero, MatiereCouranteUtilisee); }

bool ParcourirCoursDeLaMatiereCourante(const TypeRoutineParcours& routine, void* argument) {
  if (!XiMatiere || !PortsTables().ParcourirCoursDeMatiere) return false;
  return PortsTables().ParcourirCoursDeMatiere(XiArticleCourant(XiMatiere), routine, argument);
}

// Counts entries of the list, so a number given twice counts twice.
uint32_t NombreMatieresAvecApports(const TCardinalDynArray& numeros) {
  uint32_t nombre = 0;
  for (uint32_t n : numeros)
    if (ArticleReferenceAilleurs("MATIERE", n, "APPORTMATIERE")) ++nombre;
  return nombre;
}

bool MatiereCouranteNonImprimable() { return XiMatiere && MatiereCourante().NonImprimable != 0; }
bool MatiereCourantePubliee() { return XiMatiere && MatiereCourante().EstPublie != 0; }

// A subject that cannot be read counts as not printable, whereas MatiereCouranteNonImprimable
// answers false without a table.
bool MatiereNonImprimable(uint32_t numero) {
  TypeMatiereXi m;
  return !TMatiere::Lire(numero, m) || m.NonImprimable != 0;
}

void TexteMatiereCourante(bool avecCode, bool avecLibelle, bool avecNomComplet, const std::string& separateur,
                          std::string& texte) {
  // The label also serves as a fallback when neither code nor full name yields any text, even if
  // it was not asked for. With code "MA", label "Maths", full name "Mathématiques" and separator
  // "-", the text grows from "Maths" to "MA - Maths", then "MA - Maths - Mathématiques". Trimming
  // after the separator is added avoids a double space when the separator is empty.
  texte.clear();
  if (!XiMatiere) return;
  const TypeMatiereXi& m = MatiereCourante();
  const std::string code = avecCode ? Rogner(m.Code.Texte()) : std::string();
  const std::string complet = avecNomComplet ? Rogner(m.NomComplet.Texte()) : std::string();
  if (avecLibelle || (code.empty() && complet.empty())) texte = Rogner(m.Libelle.Texte());
  if (!code.empty()) texte = texte.empty() ? code : code + " " + Rogner(separateur + " " + texte);
  if (!complet.empty()) texte = texte.empty() ? complet : Rogner(texte) + " " + Rogner(separateur + " " + complet);
}

void TexteMatiere(uint32_t numero, bool avecCode, bool avecLibelle, bool avecNomComplet, const std::string& separateur,
                  std::string& texte) {
  // An unknown number leaves the text empty. The subject has to be made current for
  // TexteMatiereCourante, hence the TPositionXi.
  texte.clear();
  if (!TMatiere::Existe(numero)) return;
  TPositionXi position(XiMatiere);
  XiLire(XiMatiere, numero);
  TexteMatiereCourante(avecCode, avecLibelle, avecNomComplet, separateur, texte);
}

// The literal is the fallback for a resource whose text comes back empty; TexteReservationSalles
// works the same way.
std::string TexteMatiereAPreciser() {
  std::string t = SupMatiereMatiereAPreciser.Texte();
  return t.empty() ? "Matière à preciser" : t;
}

std::string TexteReservationSalles() {
  std::string t = SupMatiereReservationSalles.Texte();
  return t.empty() ? "Réservation de salles" : t;
}

}  // namespace vt
