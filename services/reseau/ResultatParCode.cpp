/*
 * Turns a module, a code within it and a processing number into a message, a trace or an
 * exception. Message looks a common code up in the translated texts and then in the fixed ones, a
 * higher code by module and code together, and falls back on the inherited message. Lever throws
 * the result inside TExceptionResultatParCode, whose ResultatParCode hands the same object back to
 * a catcher. The numbers are read through CardinalOuZero, so an unreadable one counts as 0 in the
 * tests made on it.
 */
#include "services/reseau/ResultatParCode.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "database/model/MetaInfoAuDemarrage.h"
#include "database/transactions/Publisher.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// One byte is enough for a code here, because Message searches this table only for secondary codes
// 1 to 139. The search stops at the first match, so a second entry with the same code would never
// be shown.
struct TypeMessageCode {
  uint8_t code;
  std::string_view texte;
};

// The common messages that are not translated.
constexpr TypeMessageCode MessagesFixes[] = {
    {11, "Entité référencée inexistante"},
    {12, "Professeur référencé inexistant"},
    {13, "Classe référencée inexistante"},
    {14, "Responsable référencé inexistant"},
    {15, "Eleve référencé inexistant"},
    {16, "Groupe référencé inexistant"},
    {17, "Division référencée inexistante"},
    {18, "Calendrier inexistant"},
    {19, "Structure classe prev inexistante"},
    {20, "Classe prévisionnelle inexistante"},
    {21, "ServiceClassePrev inexistant"},
    {22, "Service prévisionnel inexistant"},
    {23, "Alignement prévisionnel inexistant"},
    {24, "Structure prévisionnel inexistante"},
    {25, "Service de répartition inexistant"},
    {26, "Professeur prévisonnel inexistant"},
    {27, "MEF inexistant"},
    {28, "Matière inexistante"},
    {29, "Période Inexistante"},
    {30, "Alternance inexistante"},
    {31, "Cours référencé inexistant"},
    {32, "RelationMatiereMef inexistante"},
    {33, "Alignement prévisionnel inexistant"},
    {34, "Discipline inexistante"},
    {35, "Pondération inexistante"},
    {36, "Niveau inexistant"},
    {37, "Modalité de cours inexistante"},
    {40, "Salle inexistante"},
    {41, "SessionRencontre référencé inexistante"},
    {42, "Professeur inexistant"},
    {43, "Ressource inexistante"},
    {44, "Ressource inexistante"},
    {45, "Eleve référencé inexistant"},
    {46, "ServiceGEP référencé inexistant"},
    {47, "Element famille référencé inexistant"},
    {48, "SousFamille référencé inexistante"},
    {49, "Famille référencé inexistante"},
    {50, "PartieDeClasse référencée inexistante"},
    {52, "ElementDuGenreRencontre référencé inexistante"},
    {53, "Responsable référencé inexistant"},
    {54, "Rencontre référencée inexistante"},
    {55, "Classe référencée inexistante"},
    {56, "GroupeDeSalles référencé inexistant"},
    {57, "Conseil de classe inexistant"},
    {59, "SessionConseil référencée inexistante"},
    {60, "Parente ou statut du cours non prévu pour ce traitement"},
    {61, "Civilite inexistante"},
    {62, "Grade inexistant"},
    {63, "Ville inexistante"},
    {64, "Provenance inexistante"},
    {65, "MotifSortie inexistant"},
    {66, "StatutEleve inexistant"},
    {67, "Situation inexistante"},
    {68, "Profession inexistante"},
    {69, "LienParente inexistant"},
    {70, "Pays inexistant"},
    {71, "Regime inexistant"},
    {72, "RegimeSorite inexistant"},
    {73, "Lieu inexistant"},
    {74, "ArticleDispo référencé inexistant"},
    {75, "Modalité affectation inexistante"},
    {76, "Modalité service inexistante"},
    {77, "Fonction prof inexistante"},
    {78, "Nature support inexistante"},
    {79, "AHE Inexistant"},
    {80, "Partition inexistante"},
    {81, "Matiere GEP Inexistante"},
    {82, "Modalite GEP Inexistante"},
    {83, "Professeur GEP Inexistant"},
    {84, "Groupe GEP Inexistant"},
    {85, "Discipline GEP Inexistante"},
    {86, "Etablissement GEP Inexistant"},
    {87, "EleveGEP Inexistant"},
    {88, "Division GEP Inexistante"},
    {89, "MEF GEP Inexistante"},
    {90, "Motif absence inexistant"},
    {91, "ResponsablesEleveGEP Inexistante"},
    {92, "Periode Session Conseil Inexistante"},
    {93, "Responsable GEP1 inexistant"},
    {94, "Responsable GEP2 inexistant"},
    {95, "Site inexistant"},
    {96, "Responsable GEP2 inexistant"},
    {97, "Code MEF Stat4 Inexistant"},
    {98, "Contrat inexistant"},
    {99, "Genre Etablissement Inexistant"},
    {100, "Etablissement Inexistant"},
    {101, "Statut Inexistant"},
    {102, "Etablissement VS Inexistant"},
    {103, "IndisponibiliteParticipantConseil inexistante"},
    {104, "IndisponibiliteConseil inexistante"},
    {105, "Etiquette Cours Inexistante"},
    {106, "RelationCoursRessource non supprimable"},
    {139, "Responsables 1 et 2 identiques"},
};

// The common messages that are translated.
const TChaineRessource* MessageTraduit(uint8_t code) {
  // A null return sends Message on to MessagesFixes, so a code listed here wins over the same code
  // there. Codes 2, 10 and 51, for example, are in neither and end with the inherited message.
  switch (code) {
    case 1: return &ResultatParCode_RS_OrdreErreurTableau;
    case 3: return &ResultatParCode_RS_OrdreSurArticleInexistant;
    case 4: return &ResultatParCode_RS_OrdreModificationImpossible;
    case 5: return &ResultatParCode_RS_OrdreCreationImpossible;
    case 6: return &ResultatParCode_RS_TraitementPostCreationImpossible;
    case 7: return &ResultatParCode_RS_CreationDefautImpossible;
    case 8: return &ResultatParCode_RS_OrdreModificationDefautImpossible;
    case 9: return &ResultatParCode_RS_OrdreSuppressionImpossible;
    case 38: return &ResultatParCode_RS_OrdreSurArticleExistant;
    case 39: return &ResultatParCode_RS_OrdreSuppressionDefautImpossible;
    case 138: return &ResultatParCode_RS_OrdreParametresErreurEcriture;
    default: return nullptr;
  }
}

// The messages of the modules, above the common codes.
struct TypeMessageModule {
  // Module and code form the key together, since modules reuse code numbers: 140 has one text for
  // module 2 and another for module 154.
  uint32_t module;
  uint32_t code;
  std::string_view texte;
};
constexpr TypeMessageModule MessagesModules[] = {
    {2, 140, "Erreur lors de la reconstruction de l'ordre (déserialisation nom de la table)"},
    {154, 140, "Suppression impossible"},
    {154, 141, "Site de départ inexistant"},
    {154, 142, "Site d'arrivée inexistant"},
    {154, 143, "Erreur dans le traitement de création des trajets"},
};

}  // namespace

TResultatParCode::TResultatParCode(uint32_t code, uint32_t codeSecondaire, uint32_t numero)
    : TResultat(true, false, nullptr) {
  // Ranks 0, 1 and 2 are the ones declared in VT_PROPRIETES and read back by Code, CodeSecondaire
  // and Numero, so the three places must change together.
  SetCardinal(0, code);
  SetCardinal(1, codeSecondaire);
  SetCardinal(2, numero);
}

namespace {
// Reading a code never raises out of the result.
uint32_t CardinalOuZero(TResultatParCode& resultat, int32_t rang) {
  try {
    return resultat.GetCardinal(rang);
  } catch (const std::exception&) {
    // An unreadable module becomes module 0, and EstErreur then depends on the sub-results alone.
    return 0;
  }
}
}  // namespace

uint32_t TResultatParCode::Code() { return CardinalOuZero(*this, 0); }
uint32_t TResultatParCode::CodeSecondaire() { return CardinalOuZero(*this, 1); }
uint32_t TResultatParCode::Numero() { return CardinalOuZero(*this, 2); }

bool TResultatParCode::EstCodeMessage() {
  // Read once, so that both bounds test the same number. A secondary code of 0 is in neither
  // range: EstCodeMessage and EstCodeEtendu are both false for it.
  const uint32_t code = CodeSecondaire();
  return code >= 1 && code <= 139;
}

bool TResultatParCode::EstCodeEtendu() { return CodeSecondaire() > 139; }

// 0xFFFFFFFF is -1 held in an unsigned Cardinal. A container still counts as an error, because
// EstErreur is true as soon as there are sub-results.
bool TResultatParCode::EstConteneur() { return Code() == 0 && Numero() == 0xFFFFFFFFu && NombreResultats() > 0; }

std::string TResultatParCode::Message() {
  // Read first because it is the answer for module 0 and for codes that no table covers.
  std::string message = TResultat::Message();
  const uint32_t code = Code();
  if (code == 0) return message;
  // Module 1 never reaches the tables: its secondary code is ignored, and the attached result
  // gives the text when there is one.
  if (code == 1) return ResultatAttache ? ResultatAttache->Message() : message;
  const uint32_t secondaire = CodeSecondaire();
  if (EstCodeMessage()) {
    // The cast loses nothing, since EstCodeMessage has just limited the code to 1 to 139.
    const uint8_t octet = uint8_t(secondaire & 0xFF);
    if (const TChaineRessource* traduit = MessageTraduit(octet)) return traduit->Texte();
    for (const TypeMessageCode& m : MessagesFixes)
      if (m.code == octet) return std::string(m.texte);
    return message;
  }
  // Module 154 with code 141 gives "Site de départ inexistant"; module 3 with code 141 matches no
  // entry and keeps the inherited message. A secondary code of 0 also comes through here.
  for (const TypeMessageModule& m : MessagesModules)
    if (m.module == code && m.code == secondaire) return std::string(m.texte);
  return message;
}

// Writes one line for this result, then calls itself for each coded sub-result: the root has no
// dashes, its children two, their children four. A negative indentation is raised to 0, as it
// would otherwise convert to an enormous length.
std::string TResultatParCode::TexteTrace(int32_t indentation, bool versDebogueur) {
  // The message follows the codes: it is never read as a pattern.
  std::string texte = std::string(size_t(std::max(indentation, 0)), '-') +
                      Format(" Module = %u Code = %u Num(du traiter)= %u ", {Code(), CodeSecondaire(), Numero()}) +
                      Message();
  // Only this result's own line goes out here, before the sub-results are added, because each of
  // them sends its own line in the recursive call. The prefix marks the root and also stays in the
  // returned text.
  if (versDebogueur) {
    if (indentation == 0) texte = "!!Erreur resultat par code " + texte;
    EcrireSortieDebogueur(texte);
  }
  for (const IPtr<IResultat>& sous : Resultats()) {
    IPtr<IResultatParCode> code;
    // The list ends at the first sub-result that is not coded; those after it do not appear in the
    // trace.
    if (!Supports(sous, code)) break;
    texte += "\r\n" + code->TexteTrace(indentation + 2, versDebogueur);
  }
  return texte;
}

void TResultatParCode::Lever() {
  // The exception receives a pointer to this very object, not a copy, so a catcher sees the same
  // codes and sub-results.
  if (EstErreur()) throw TExceptionResultatParCode(IPtr<IResultat>(static_cast<IResultat*>(this)));
}

HRESULT TExceptionResultatParCode::QueryInterface(const TGUID& iid, void** obj) {
  // The cast must name the interface: it is a second base, so its address differs from that of the
  // EResultat part. No reference is counted, as _AddRef and _Release do nothing on an exception,
  // whose lifetime is that of the throw.
  if (iid == IExceptionResultatParCode::IID) {
    *obj = static_cast<IExceptionResultatParCode*>(this);
    return S_OK;
  }
  return EResultat::QueryInterface(iid, obj);
}

TResultatParCode* TExceptionResultatParCode::ResultatParCode() {
  IPtr<IResultatParCode> code;
  // Goes through the interface because the carried result is known only as an IResultat; Objet
  // then gives the class itself. The pointer returned is a plain one, so a caller that keeps it
  // beyond the exception must hold its own reference, as ResultatPourException does.
  return Supports(GetResultat(), code) ? code->Objet() : nullptr;
}

// Coded results and their exception cross the network.
VT_META_INFO_AU_DEMARRAGE(TResultatParCode, TExceptionResultatParCode)

}  // namespace vt
