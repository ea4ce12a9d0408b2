/*
 * Keeps the contents of the teaching programmes, each with a name, a description, a rank and a
 * number of lessons, and answers questions about their order. Lesson numbers are not stored: they
 * come from adding up NbSeance along the programme in NoOrdre order, so a change of rank or count
 * renumbers the lessons that follow. Readings go through the table handle XiProgrammeContenu,
 * while creations, changes and deletions are sent to IServiceProgrammeContenu. Copies combine the
 * two: they read a source record, create through the service, then set the remaining fields one by
 * one.
 */
#include "data/programmes/SupProgrammeContenu.h"

#include <algorithm>

#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "foundation/text/MethodesMathematique.h"
#include "data/programmes/SupDocumentJoint.h"
#include "database/bases/NetBase.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// Shared by the readers below. Several of them test it for null and then answer 0, false or an
// empty text, so they can be called while the table is not declared.
void* XiProgrammeContenu = nullptr;

namespace {
// Looks in the base that owns the given table, so that references are resolved against the
// programmes of the same base. The conversion to memory allows for a null answer.
TNetXi* TableProgrammes(TNetXi* table) { return TableDeBase(table->Base(), "PRO"); }

// Number 0 means no content and is refused at once. Callers pass an uninitialised record, so its
// fields may be used only after a true answer.
bool Lire(uint32_t contenu, TypeProgrammeContenuXi& c) {
  return contenu != 0 && LireEnregistrement(XiProgrammeContenu, contenu, &c, sizeof c);
}

// The contents of the programme in index 4 order with their records.
template <class F>
void ParcourirParNoOrdre(uint32_t programme, F&& visiter) {
  // The visitor answers true to stop the walk. It must not change NoOrdre or delete contents
  // itself, since the cursor is moving along the index those changes touch; callers that modify
  // gather the numbers first.
  if (!XiProgrammeContenu) return;
  TypeProgrammeContenuXi cle{}, c{};
  cle.Programme = programme;
  // Rank 0 places the search before the first content, as ranks are given from 1 on. The walk then
  // ends at the first record of another programme.
  cle.NoOrdre = 0;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiProgrammeContenu, IndexContenuProgrammeNoOrdre, &cle);
  while (XiCurseurSuivantLire(curseur, &c) && c.Programme == programme)
    if (visiter(curseur.article, c)) break;
}

// With 3 lessons before it, a content of 2 lessons gives the numbers 4 and 5, each behind the
// prefix. A content with no lesson still shows the number that would come next, here 4.
std::string TexteSeances(const TypeProgrammeContenuXi& c, uint32_t numero) {
  const int32_t avant = SeancesAvantContenu(numero);
  std::string texte = SupProgrammeContenuNumeroSeance.Texte() + std::to_string(avant + 1);
  if (c.NbSeance > 1) texte += " - " + SupProgrammeContenuNumeroSeance.Texte() + std::to_string(avant + c.NbSeance);
  return texte;
}

// Bare numbers, without prefix. After 3 lessons, one lesson gives "4", two give "4, 5" and three
// give "4 - 6"; a content without lessons gives an empty text.
std::string TexteNumeros(const TypeProgrammeContenuXi& c, uint32_t numero) {
  if (c.NbSeance < 1) return {};
  const int32_t avant = SeancesAvantContenu(numero);
  if (c.NbSeance == 1) return std::to_string(avant + 1);
  if (c.NbSeance == 2) return std::to_string(avant + 1) + ", " + std::to_string(avant + 2);
  return std::to_string(avant + 1) + " - " + std::to_string(avant + c.NbSeance);
}
}  // namespace

// ---- The table ---------------------------------------------------------------------------

void TNetProgrammeContenu::DeclarerIndex() {
  TypeProgrammeContenuXi& c = ProgrammeContenuCourant();
  // The programme leads both keys, which keeps the contents of one programme next to each other.
  // The walks and the lists by programme depend on this.
  DeclarerIndexChamps(Xi(), IndexContenuProgrammeNom, true, {ChampCardinal(c.Programme), ChampTexte(c.Nom)});
  DeclarerIndexChamps(Xi(), IndexContenuProgrammeNoOrdre, false,
                      {ChampCardinal(c.Programme), ChampCardinal(c.NoOrdre)});
}

namespace {

// The fields the stored and the in-memory records share, copied either way:
// one list, so a field added to both records is carried in both directions.
VT_CHAMPS_COMMUNS(CopierChampsContenu, Nom, Description, NbSeance, NoOrdre)

}  // namespace

// The file holds the programme's lasting ident, memory holds its record number. Without a
// programmes table the reference becomes 0; a conversion error is returned, but the other fields
// are filled in all the same.
IPtr<IResultat> TNetProgrammeContenu::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeProgrammeContenuStocke*>(stocke);
  auto& c = *static_cast<TypeProgrammeContenuXi*>(xi);
  IPtr<IResultat> erreur;
  TNetXi* programmes = TableProgrammes(this);
  c.Ident = s.Ident;
  c.Programme = programmes ? programmes->ConvertirIdentEnNumero(s.IdentProgramme, true, 0, false, erreur, this) : 0;
  CopierChampsContenu(s, c);
  return erreur;
}

// The reverse path: the record number of the programme is turned back into its ident before the
// shared fields are copied.
IPtr<IResultat> TNetProgrammeContenu::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& c = *static_cast<const TypeProgrammeContenuXi*>(xi);
  auto& s = *static_cast<TypeProgrammeContenuStocke*>(stocke);
  IPtr<IResultat> erreur;
  TNetXi* programmes = TableProgrammes(this);
  s.Ident = c.Ident;
  s.IdentProgramme = ReferenceVersIdent(programmes, c.Programme, erreur, this);
  CopierChampsContenu(c, s);
  return erreur;
}

// The lengths 20 and 80 follow the short strings of the name and description. Column names must
// stay identical to those used in RemplirLigneSQL, which fills the columns by name.
bool TNetProgrammeContenu::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_PROGRAMMECONTENU");
  auto* programme = AjouterColonne<TStructureChampReference>(s, true, "IDENTPROGRAMME");
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 20);
  AjouterColonne<TStructureChampChaine>(s, false, "DESCRIPTION", 80);
  AjouterColonne<TStructureChampInteger>(s, false, "NBSEANCE");
  AjouterColonne<TStructureChampInteger>(s, false, "NOORDRE");
  AjouterCleEtrangere(s, "FK_PROGRAMMECONTENUPROGRAMME", programme, "PRO");
  return FermerTableSQL(s, "IX_VLT_PROGRAMMECONTENU", {nom, programme});
}

void TNetProgrammeContenu::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  // Works on the stored form of the record, so the foreign key receives the programme's ident and
  // not its record number.
  RemplirLigneIdent<TypeProgrammeContenuStocke>(*this, ligne, numeroLigne, [&](const TypeProgrammeContenuStocke& c) {
    ValeurCardinal(ligne, "IDENTPROGRAMME", c.IdentProgramme);
    ValeurTexte(ligne, "NOM", c.Nom);
    ValeurTexte(ligne, "DESCRIPTION", c.Description);
    ValeurEntier(ligne, "NBSEANCE", c.NbSeance);
    ValeurEntier(ligne, "NOORDRE", c.NoOrdre);
  });
}

TNetProgrammeContenu* DeclarerTableProgrammesContenus(TNetBase* base, const TypeVersion& version) {
  auto* table = EnregistrerTableDe<TNetProgrammeContenu>(base, version, XiProgrammeContenu, ".CTN", "CTN");
  if (table) table->DefinirVersion(7, 0, 0, 0);
  return table;
}

// ---- Routines ----------------------------------------------------------------------------

void InitialiserProgrammeContenu(TypeProgrammeContenuXi& contenu) { contenu = TypeProgrammeContenuXi{}; }

// The index must have the programme as its first field, which holds for both indexes declared
// above; the choice between them sets the order of the list.
uint32_t ContenusDuProgrammeSelonIndex(uint32_t programme, TCardinalDynArray& contenus, int32_t index) {
  return ListerParPremierChamp(XiProgrammeContenu, index, &TypeProgrammeContenuXi::Programme, programme, contenus);
}

uint32_t ContenusDuProgramme(uint32_t programme, TCardinalDynArray& contenus) {
  return ContenusDuProgrammeSelonIndex(programme, contenus, IndexContenuProgrammeNom);
}

uint32_t ContenuDeNoOrdre(uint32_t programme, int32_t noOrdre) {
  TypeProgrammeContenuXi cle{};
  cle.Programme = programme;
  cle.NoOrdre = noOrdre;
  return XiProgrammeContenu ? XiTrouverEgal(XiProgrammeContenu, IndexContenuProgrammeNoOrdre, &cle) : 0;
}

// The limit is exclusive and 0 means no limit: with 3, the contents of rank 1 and 2 are visited.
// Answers true as soon as the routine does, false when the contents run out.
bool ParcourirContenusDuProgramme(uint32_t programme, int32_t noOrdreMaximum, const std::function<bool()>& routine) {
  if (!XiProgrammeContenu) return false;
  TPositionXi position(XiProgrammeContenu);
  TCardinalDynArray contenus;
  ParcourirParNoOrdre(programme, [&](uint32_t n, const TypeProgrammeContenuXi& c) {
    if (noOrdreMaximum == 0 || c.NoOrdre < noOrdreMaximum) contenus.push_back(n);
    return false;
  });
  // Visits follow record numbers, not ranks. As the list is complete before the first call, the
  // routine may modify contents without disturbing the walk; a number that can no longer be read
  // is passed over.
  std::sort(contenus.begin(), contenus.end());
  for (uint32_t n : contenus)
    if (XiLire(XiProgrammeContenu, n) && routine()) return true;
  return false;
}

int32_t NombreContenusDuProgramme(uint32_t programme) {
  int32_t nombre = 0;
  ParcourirParNoOrdre(programme, [&](uint32_t, const TypeProgrammeContenuXi&) {
    ++nombre;
    return false;
  });
  return nombre;
}

int32_t NombreSeancesDuProgramme(uint32_t programme) {
  int32_t nombre = 0;
  ParcourirParNoOrdre(programme, [&](uint32_t, const TypeProgrammeContenuXi& c) {
    nombre += c.NbSeance;
    return false;
  });
  return nombre;
}

// One more than the highest rank, so gaps are not reused: 1, 2, 5 gives 6. An empty programme
// gives 1.
int32_t NoOrdreSuivant(uint32_t programme) {
  int32_t plusGrand = 0;
  ParcourirParNoOrdre(programme, [&](uint32_t, const TypeProgrammeContenuXi& c) {
    plusGrand = std::max(plusGrand, int32_t{c.NoOrdre});
    return false;
  });
  return plusGrand + 1;
}

// Closes the gap left at noOrdre: with 3 vacant, 4 becomes 3 and then 5 becomes 4. The changes
// wait until the walk is over because they alter the index it follows, and go lowest first so that
// each content takes a number just freed.
void DecalerContenusApres(uint32_t programme, int32_t noOrdre) {
  std::vector<std::pair<uint32_t, int32_t>> decales;
  ParcourirParNoOrdre(programme, [&](uint32_t n, const TypeProgrammeContenuXi& c) {
    if (c.NoOrdre > noOrdre) decales.emplace_back(n, c.NoOrdre - 1);
    return false;
  });
  for (const auto& [n, nouveau] : decales) ModifierNoOrdreProgrammeContenu(n, nouveau, false);
}

// Frees the rank noOrdre for an insertion: with ranks 1, 2, 3 and noOrdre 2, 3 becomes 4, then 2
// becomes 3.
void DecalerContenusAPartirDe(uint32_t programme, int32_t noOrdre) {
  std::vector<std::pair<uint32_t, int32_t>> decales;
  ParcourirParNoOrdre(programme, [&](uint32_t n, const TypeProgrammeContenuXi& c) {
    if (c.NoOrdre >= noOrdre) decales.emplace_back(n, c.NoOrdre + 1);
    return false;
  });
  // The highest first, so that no two contents ever meet on one number.
  for (auto i = decales.rbegin(); i != decales.rend(); ++i) ModifierNoOrdreProgrammeContenu(i->first, i->second, false);
}

// Lessons count from 1. With contents of 2 and 3 lessons, lesson 4 falls in the second, whose
// running total goes from 2 to 5. A content without lessons is never chosen, and lesson 0 or one
// beyond the total answers 0.
uint32_t ContenuDeLaSeance(int32_t seance, uint32_t programme) {
  if (programme == 0) return 0;
  uint32_t trouve = 0;
  int32_t total = 0;
  ParcourirParNoOrdre(programme, [&](uint32_t n, const TypeProgrammeContenuXi& c) {
    const int32_t avant = total;
    total += c.NbSeance;
    if (avant < seance && total >= seance) {
      trouve = n;
      return true;
    }
    return false;
  });
  return trouve;
}

// Stops at the first rank not below the content's own, so neither the content nor another of equal
// rank is counted. With 2, 3 and 1 lessons at ranks 1 to 3, the third content gives 5.
int32_t SeancesAvantContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  if (!Lire(contenu, c)) return 0;
  int32_t total = 0;
  ParcourirParNoOrdre(c.Programme, [&](uint32_t, const TypeProgrammeContenuXi& autre) {
    if (autre.NoOrdre >= c.NoOrdre) return true;
    total += autre.NbSeance;
    return false;
  });
  return total;
}

// The variants for the current content read the table's current record, so the caller must have
// positioned it. Those taking a number read into a local record and answer 0 or an empty text when
// it cannot be read.
std::string NomContenuCourant() { return XiProgrammeContenu ? ProgrammeContenuCourant().Nom.Texte() : std::string(); }
std::string NomContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? c.Nom.Texte() : std::string();
}
std::string DescriptionContenuCourant() {
  return XiProgrammeContenu ? ProgrammeContenuCourant().Description.Texte() : std::string();
}
std::string DescriptionContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? c.Description.Texte() : std::string();
}
int32_t NoOrdreContenuCourant() { return XiProgrammeContenu ? ProgrammeContenuCourant().NoOrdre : 0; }
int32_t NoOrdreContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? c.NoOrdre : 0;
}
int32_t NombreSeancesContenuCourant() { return XiProgrammeContenu ? ProgrammeContenuCourant().NbSeance : 0; }
int32_t NombreSeancesContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? c.NbSeance : 0;
}
uint32_t ProgrammeDuContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? c.Programme : 0;
}

std::string TexteSeancesContenuCourant() {
  return XiProgrammeContenu ? TexteSeancesContenu(XiArticleCourant(XiProgrammeContenu)) : std::string();
}
std::string TexteSeancesContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? TexteSeances(c, contenu) : std::string();
}
std::string TexteNumerosSeancesContenuCourant() {
  return XiProgrammeContenu ? TexteNumerosSeancesContenu(XiArticleCourant(XiProgrammeContenu)) : std::string();
}
std::string TexteNumerosSeancesContenu(uint32_t contenu) {
  TypeProgrammeContenuXi c;
  return Lire(contenu, c) ? TexteNumeros(c, contenu) : std::string();
}

// ---- Client side ----------------------------------------------------------------------------

bool CreerProgrammeContenu(uint32_t programme, const TypeChaineCourte20& nom, uint32_t& contenu) {
  // Cleared first, so that a refused creation leaves 0; the copy loop below relies on this to try
  // another name.
  contenu = 0;
  return CreerParService<IServiceProgrammeContenu>(
      [&](IServiceProgrammeContenu& s, uint32_t& n) { return s.Creer(programme, nom.Texte(), n); },
      [&](uint32_t n) {
        // Set before the record is read, so the caller receives the number of the created content
        // even if that read fails. The read also makes the new content current.
        contenu = n;
        return XiProgrammeContenu && XiLire(XiProgrammeContenu, n);
      });
}

bool ModifierNomProgrammeContenu(uint32_t contenu, const TypeChaineCourte20& nom) {
  return AppelerService<IServiceProgrammeContenu>(
      [&](IServiceProgrammeContenu& s) { return s.ModifierNom(contenu, nom.Texte()); });
}

bool ModifierDescriptionProgrammeContenu(uint32_t contenu, const TypeChaineCourte<80>& description) {
  return AppelerService<IServiceProgrammeContenu>(
      [&](IServiceProgrammeContenu& s) { return s.ModifierDescription(contenu, description.Texte()); });
}
bool ModifierDescriptionProgrammeContenuCourant(const TypeChaineCourte<80>& description) {
  return XiProgrammeContenu && ModifierDescriptionProgrammeContenu(XiArticleCourant(XiProgrammeContenu), description);
}

// The inversion flag is handed to the service unchanged. The shifts and the copy into a programme
// pass false, having chosen the ranks themselves.
bool ModifierNoOrdreProgrammeContenu(uint32_t contenu, int32_t noOrdre, bool avecInversion) {
  return AppelerService<IServiceProgrammeContenu>(
      [&](IServiceProgrammeContenu& s) { return s.ModifierNoOrdre(contenu, noOrdre, avecInversion); });
}
bool ModifierNoOrdreProgrammeContenuCourant(int32_t noOrdre, bool avecInversion) {
  return XiProgrammeContenu &&
         ModifierNoOrdreProgrammeContenu(XiArticleCourant(XiProgrammeContenu), noOrdre, avecInversion);
}

bool ModifierNbSeanceProgrammeContenu(uint32_t contenu, int32_t nombre) {
  return AppelerService<IServiceProgrammeContenu>(
      [&](IServiceProgrammeContenu& s) { return s.ModifierNbSeance(contenu, nombre); });
}
bool ModifierNbSeanceProgrammeContenuCourant(int32_t nombre) {
  return XiProgrammeContenu && ModifierNbSeanceProgrammeContenu(XiArticleCourant(XiProgrammeContenu), nombre);
}

bool SupprimerProgrammesContenus(const TCardinalDynArray& contenus) {
  // Nothing to delete counts as success, without calling the service.
  if (contenus.empty()) return true;
  TPossede<TArrayOfNumero> tableau(TArrayOfNumero::Create(false, false));
  for (uint32_t n : contenus) tableau->Ajouter(n);
  return AppelerService<IServiceProgrammeContenu>(
      [&](IServiceProgrammeContenu& s) { return s.SupprimerTableau(tableau.get(), OOT_ContinuerSiErreur); });
}

// ---- Copies ---------------------------------------------------------------------------------

VT_PORT_INSTALLE(TypePortDuplicationContenus, PortDuplication, InstallerPortDuplicationContenus)

namespace {

void AttacherDocumentsDe(uint32_t source, uint32_t copie) {
  // Does nothing until a port with this entry is installed. The same documents are attached to the
  // copy; they are not duplicated here.
  if (!PortDuplication().AttacherDocument) return;
  TCardinalDynArray documents;
  DocumentsDuContenu(source, documents);
  for (uint32_t d : documents) PortDuplication().AttacherDocument(d, copie);
}
}  // namespace

void DupliquerProgrammesContenus(TCardinalDynArray& contenus) {
  TCardinalDynArray copies;
  {
    // Creating a copy moves the table's current record, hence the saved position. The source stays
    // usable meanwhile because its fields were read into a local record.
    TPositionXi position(XiProgrammeContenu);
    for (uint32_t n : contenus) {
      TypeProgrammeContenuXi c;
      if (!Lire(n, c)) continue;
      TNomCopie noms;
      // The last argument matches the 20 characters a content name can hold, so that a proposed
      // name is not cut when converted.
      noms.Initialiser(c.Nom.Texte(), false, 100, 20);
      uint32_t copie = 0;
      // Proposes names until a creation gives a number or the names run out; an empty proposal is
      // skipped.
      while (copie == 0 && !noms.EstEpuise())
        if (const std::string nom = noms.Suivant(); !nom.empty())
          CreerProgrammeContenu(c.Programme, TypeChaineCourte20::De(nom), copie);
      // A content for which no name was accepted is left out, and the others are still copied.
      if (copie == 0) continue;
      copies.push_back(copie);
      ModifierDescriptionProgrammeContenu(copie, c.Description);
      ModifierNbSeanceProgrammeContenu(copie, c.NbSeance);
      AttacherDocumentsDe(n, copie);
    }
  }
  // The caller's array now holds the copies. It can be shorter than before, so its positions need
  // not match those of the sources.
  contenus = copies;
}

// Keeps the source's name and tries no other: if the creation fails, the answer is 0. Later steps
// do not affect the answer, so a copy may be returned although its description or lesson count was
// refused.
uint32_t CopierContenuDansProgramme(uint32_t contenu, uint32_t programme) {
  TypeProgrammeContenuXi c;
  uint32_t copie = 0;
  if (!Lire(contenu, c) || !CreerProgrammeContenu(programme, c.Nom, copie)) return 0;
  ModifierDescriptionProgrammeContenu(copie, c.Description);
  ModifierNbSeanceProgrammeContenu(copie, c.NbSeance);
  // Restores the source's rank, so that contents copied one after another into an empty programme
  // keep their order, whatever order they are copied in.
  ModifierNoOrdreProgrammeContenu(copie, c.NoOrdre, false);
  AttacherDocumentsDe(contenu, copie);
  return copie;
}

const TypePortDuplicationContenus& PortDuplicationContenus() { return PortDuplication(); }

}  // namespace vt
