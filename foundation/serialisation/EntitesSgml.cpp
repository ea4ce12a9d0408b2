/*
 * Converts markup text between named entities, numeric entities and real characters, and builds
 * XML nodes with checked names. Entity tables map code points to names and back; a fragment uses
 * its table whenever it crosses between a code page and Unicode. Reading goes from named to
 * numeric entities, then to Unicode, and then turns codes above 127 into characters. Writing goes
 * the other way: characters the code page loses become numeric entities, which take a name if the
 * table has one. The escaping functions work alone on the four basic entities, and the XML helpers
 * report failure through a result object.
 */
#include "foundation/serialisation/EntitesSgml.h"

#include <charconv>

#include "foundation/text/Format.h"

namespace vt {

namespace {

// The name is bare: the TEntitesHtml constructor adds the "&" and ";" around it, so {233,
// "eacute"} is stored as "&eacute;". Sixteen bits are enough for the codes listed, the largest
// being 9830.
struct TEntiteHtml {
  uint16_t code;
  const char* nom;
};

// HTML 4.01: the Latin-1 characters, the symbols and the special characters
// (the four basic ones come from TEntitesSgml).
constexpr TEntiteHtml EntitesHtml401[] = {
    {160, "nbsp"},     {161, "iexcl"},   {162, "cent"},     {163, "pound"},    {164, "curren"},
    {165, "yen"},      {166, "brvbar"},  {167, "sect"},     {168, "uml"},      {169, "copy"},
    {170, "ordf"},     {171, "laquo"},   {172, "not"},      {173, "shy"},      {174, "reg"},
    {175, "macr"},     {176, "deg"},     {177, "plusmn"},   {178, "sup2"},     {179, "sup3"},
    {180, "acute"},    {181, "micro"},   {182, "para"},     {183, "middot"},   {184, "cedil"},
    {185, "sup1"},     {186, "ordm"},    {187, "raquo"},    {188, "frac14"},   {189, "frac12"},
    {190, "frac34"},   {191, "iquest"},  {192, "Agrave"},   {193, "Aacute"},   {194, "Acirc"},
    {195, "Atilde"},   {196, "Auml"},    {197, "Aring"},    {198, "AElig"},    {199, "Ccedil"},
    {200, "Egrave"},   {201, "Eacute"},  {202, "Ecirc"},    {203, "Euml"},     {204, "Igrave"},
    {205, "Iacute"},   {206, "Icirc"},   {207, "Iuml"},     {208, "ETH"},      {209, "Ntilde"},
    {210, "Ograve"},   {211, "Oacute"},  {212, "Ocirc"},    {213, "Otilde"},   {214, "Ouml"},
    {215, "times"},    {216, "Oslash"},  {217, "Ugrave"},   {218, "Uacute"},   {219, "Ucirc"},
    {220, "Uuml"},     {221, "Yacute"},  {222, "THORN"},    {223, "szlig"},    {224, "agrave"},
    {225, "aacute"},   {226, "acirc"},   {227, "atilde"},   {228, "auml"},     {229, "aring"},
    {230, "aelig"},    {231, "ccedil"},  {232, "egrave"},   {233, "eacute"},   {234, "ecirc"},
    {235, "euml"},     {236, "igrave"},  {237, "iacute"},   {238, "icirc"},    {239, "iuml"},
    {240, "eth"},      {241, "ntilde"},  {242, "ograve"},   {243, "oacute"},   {244, "ocirc"},
    {245, "otilde"},   {246, "ouml"},    {247, "divide"},   {248, "oslash"},   {249, "ugrave"},
    {250, "uacute"},   {251, "ucirc"},   {252, "uuml"},     {253, "yacute"},   {254, "thorn"},
    {255, "yuml"},
    {402, "fnof"},     {913, "Alpha"},   {914, "Beta"},     {915, "Gamma"},    {916, "Delta"},
    {917, "Epsilon"},  {918, "Zeta"},    {919, "Eta"},      {920, "Theta"},    {921, "Iota"},
    {922, "Kappa"},    {923, "Lambda"},  {924, "Mu"},       {925, "Nu"},       {926, "Xi"},
    {927, "Omicron"},  {928, "Pi"},      {929, "Rho"},      {931, "Sigma"},    {932, "Tau"},
    {933, "Upsilon"},  {934, "Phi"},     {935, "Chi"},      {936, "Psi"},      {937, "Omega"},
    {945, "alpha"},    {946, "beta"},    {947, "gamma"},    {948, "delta"},    {949, "epsilon"},
    {950, "zeta"},     {951, "eta"},     {952, "theta"},    {953, "iota"},     {954, "kappa"},
    {955, "lambda"},   {956, "mu"},      {957, "nu"},       {958, "xi"},       {959, "omicron"},
    {960, "pi"},       {961, "rho"},     {962, "sigmaf"},   {963, "sigma"},    {964, "tau"},
    {965, "upsilon"},  {966, "phi"},     {967, "chi"},      {968, "psi"},      {969, "omega"},
    {977, "thetasym"}, {978, "upsih"},   {982, "piv"},      {8226, "bull"},    {8230, "hellip"},
    {8242, "prime"},   {8243, "Prime"},  {8254, "oline"},   {8260, "frasl"},   {8472, "weierp"},
    {8465, "image"},   {8476, "real"},   {8482, "trade"},   {8501, "alefsym"}, {8592, "larr"},
    {8593, "uarr"},    {8594, "rarr"},   {8595, "darr"},    {8596, "harr"},    {8629, "crarr"},
    {8656, "lArr"},    {8657, "uArr"},   {8658, "rArr"},    {8659, "dArr"},    {8660, "hArr"},
    {8704, "forall"},  {8706, "part"},   {8707, "exist"},   {8709, "empty"},   {8711, "nabla"},
    {8712, "isin"},    {8713, "notin"},  {8715, "ni"},      {8719, "prod"},    {8721, "sum"},
    {8722, "minus"},   {8727, "lowast"}, {8730, "radic"},   {8733, "prop"},    {8734, "infin"},
    {8736, "ang"},     {8743, "and"},    {8744, "or"},      {8745, "cap"},     {8746, "cup"},
    {8747, "int"},     {8756, "there4"}, {8764, "sim"},     {8773, "cong"},    {8776, "asymp"},
    {8800, "ne"},      {8801, "equiv"},  {8804, "le"},      {8805, "ge"},      {8834, "sub"},
    {8835, "sup"},     {8836, "nsub"},   {8838, "sube"},    {8839, "supe"},    {8853, "oplus"},
    {8855, "otimes"},  {8869, "perp"},   {8901, "sdot"},    {8968, "lceil"},   {8969, "rceil"},
    {8970, "lfloor"},  {8971, "rfloor"}, {9001, "lang"},    {9002, "rang"},    {9674, "loz"},
    {9824, "spades"},  {9827, "clubs"},  {9829, "hearts"},  {9830, "diams"},
    {338, "OElig"},    {339, "oelig"},   {352, "Scaron"},   {353, "scaron"},   {376, "Yuml"},
    {710, "circ"},     {732, "tilde"},   {8194, "ensp"},    {8195, "emsp"},    {8201, "thinsp"},
    {8204, "zwnj"},    {8205, "zwj"},    {8206, "lrm"},     {8207, "rlm"},     {8211, "ndash"},
    {8212, "mdash"},   {8216, "lsquo"},  {8217, "rsquo"},   {8218, "sbquo"},   {8220, "ldquo"},
    {8221, "rdquo"},   {8222, "bdquo"},  {8224, "dagger"},  {8225, "Dagger"},  {8240, "permil"},
    {8249, "lsaquo"},  {8250, "rsaquo"}, {8364, "euro"},
};

// The value of a numeric entity's inside ("233", or "xE9" as HTML writes it).
bool LireCodeNumerique(std::string_view chiffres, uint32_t& code) {
  int base = 10;
  if (!chiffres.empty() && (chiffres[0] == 'x' || chiffres[0] == 'X')) {
    base = 16;
    chiffres.remove_prefix(1);
  }
  // Reached with nothing left for an empty inside as well as for a lone "x".
  if (chiffres.empty()) return false;
  auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), code, base);
  // The whole text must be digits of the base and the value must fit one UTF-16 unit: "233" and
  // "xE9" both give 233, while "12a" stops early and "65536" is too large. VersUnicode relies on
  // this bound when it narrows the code to char16_t.
  return erreur == std::errc() && fin == chiffres.data() + chiffres.size() && code <= 0xFFFF;
}

// Positions are counted from 0 in the code and from 1 in the messages.
[[noreturn]] void NonTerminee(std::string_view texte, size_t position) {
  throw EConvertError(Format(EntiteSgml_RS_EntiteNonTerminee_SD.Texte(), {texte, position + 1}));
}
[[noreturn]] void HorsBorne(std::string_view chiffres, std::string_view texte, size_t position) {
  throw EConvertError(Format(EntiteSgml_RS_EntiteHorsBorne_SSD.Texte(), {chiffres, texte, position + 1}));
}

// The numeric entity at position a ("&#"), checked: its code and the position of its ";".
uint32_t EntiteNumerique(std::string_view texte, size_t a, size_t& pointVirgule) {
  pointVirgule = texte.find(';', a + 1);
  if (pointVirgule == std::string_view::npos) NonTerminee(texte, a);
  // Skips the two characters "&#" and stops before the ";". In "x&#233;y", a is 1 and the ";" is
  // at 6, so 6 - 1 - 2 = 3 characters are taken: "233".
  std::string_view chiffres = texte.substr(a + 2, pointVirgule - a - 2);
  uint32_t code;
  if (!LireCodeNumerique(chiffres, code)) HorsBorne(chiffres, texte, a);
  return code;
}

// Null before the first call of EntitesHtml and again after Finaliser.
TEntitesHtml* TableHtmlPartagee = nullptr;

}  // namespace

// Runs before the constructors of the derived tables, so those tables also know the four basic
// entities. VersUnicode counts on this to give a kept "&#38;" its name "&amp;" back.
TEntitesSgml::TEntitesSgml() {
  Ajouter(34, "&quot;");
  Ajouter(38, "&amp;");
  Ajouter(60, "&lt;");
  Ajouter(62, "&gt;");
}

// Fills both directions together. Adding a code point again changes the name that Entite answers,
// but the earlier name still resolves through CodePoint.
void TEntitesSgml::Ajouter(uint32_t codePoint, std::string entite) {
  codes_[entite] = codePoint;
  // The move comes last because the line above still needs the text as its key.
  entites_[codePoint] = std::move(entite);
}

const std::string* TEntitesSgml::Entite(uint32_t codePoint) const {
  auto it = entites_.find(codePoint);
  return it == entites_.end() ? nullptr : &it->second;
}

bool TEntitesSgml::CodePoint(std::string_view entite, uint32_t& codePoint) const {
  auto it = codes_.find(std::string(entite));
  if (it == codes_.end()) return false;
  codePoint = it->second;
  return true;
}

// Copies the text in runs: copie marks the first character not yet written, recherche the place
// where the next "&" is sought. With the HTML table, "a&eacute;b" becomes "a&#233;b". A bare "&"
// is not tolerated: without a later ";" it is unterminated, otherwise the text up to that ";" must
// be a known entity.
std::string TEntitesSgml::VersNumeriques(std::string_view texte) const {
  std::string r;
  size_t copie = 0, recherche = 0;
  for (;;) {
    size_t a = texte.find('&', recherche);
    if (a == std::string_view::npos) break;
    size_t f;
    if (a + 1 < texte.size() && texte[a + 1] == '#') {
      // Called only for its checks and the end position. As copie does not move, the entity is
      // copied unchanged with the next run.
      EntiteNumerique(texte, a, f);
    } else {
      f = texte.find(';', a + 1);
      if (f == std::string_view::npos) NonTerminee(texte, a);
      std::string_view entite = texte.substr(a, f - a + 1);
      uint32_t code;
      if (!CodePoint(entite, code)) throw EConvertError(Format(EntiteSgml_RS_EntiteInconnue_S.Texte(), {entite}));
      r.append(texte.substr(copie, a - copie));
      r += "&#" + std::to_string(code) + ";";
      copie = f + 1;
    }
    recherche = f + 1;
  }
  r.append(texte.substr(copie));
  return r;
}

// With the HTML table "&#233;" and "&#xE9;" both become "&eacute;"; with the basic table they stay
// as written. An unterminated or out-of-range numeric entity raises EConvertError, but named
// entities are not examined.
std::string TEntitesSgml::VersNommees(std::string_view texte) const {
  std::string r;
  size_t copie = 0;
  for (size_t a; (a = texte.find("&#", copie)) != std::string_view::npos;) {
    size_t f;
    uint32_t code = EntiteNumerique(texte, a, f);
    r.append(texte.substr(copie, a - copie));
    if (const std::string* nom = Entite(code)) r += *nom;
    else r.append(texte.substr(a, f - a + 1));
    copie = f + 1;
  }
  r.append(texte.substr(copie));
  return r;
}

std::u16string TEntitesSgml::VersNommeesW(std::u16string_view texte) const {
  return Utf8VersUtf16(VersNommees(Utf16VersUtf8(texte)));
}

TEntitesXml::TEntitesXml() { Ajouter(39, "&apos;"); }

TEntitesHtml::TEntitesHtml() {
  for (const auto& e : EntitesHtml401) Ajouter(e.code, "&" + std::string(e.nom) + ";");
}

const TEntitesHtml& EntitesHtml() {
  if (!TableHtmlPartagee) {
    TableHtmlPartagee = Nouveau<TEntitesHtml>();
    // Done only when a table is built, so that Finaliser has something to free.
    TClasseNonInstanciable::EnregistrerFinalisation(TEntitesHtmlParDefaut::ReferenceClasse());
  }
  return *TableHtmlPartagee;
}

void TEntitesHtmlParDefaut::Finaliser() {
  TEntitesHtml* t = TableHtmlPartagee;
  // Cleared before the table is destroyed, so a later EntitesHtml call builds a new one instead of
  // returning the freed one. Fragments keep a bare pointer to their table and must not be used
  // past this point.
  TableHtmlPartagee = nullptr;
  Detruire(t);
}

// Existing entities are not recognised: "&amp;" becomes "&amp;amp;". Desechapper undoes exactly
// one such level.
std::string Echapper(std::string_view texte, bool avecGuillemets) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"':
        if (avecGuillemets) {
          r += "&quot;";
          break;
        }
        // Without avecGuillemets the double quote is copied like an ordinary character.
        [[fallthrough]];
      default: r += c;
    }
  }
  return r;
}

std::string Desechapper(std::string_view texte) {
  static constexpr std::pair<std::string_view, char> Entites[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    bool remplace = false;
    if (texte[i] == '&')
      for (const auto& [entite, c] : Entites)
        if (texte.substr(i, entite.size()) == entite) {
          r += c;
          // Moving past the whole entity keeps the decoded "&" from starting another one:
          // "&amp;lt;" gives "&lt;", not "<".
          i += entite.size();
          remplace = true;
          break;
        }
    if (!remplace) r += texte[i++];
  }
  return r;
}

std::u16string TFragmentSgml::VersUnicode(std::string_view octets, int32_t pageDeCode) const {
  // Names become numbers before the code page conversion, which leaves a single entity form to
  // look for in the wide text.
  std::u16string w = ConvertirVersUnicode(entites_->VersNumeriques(octets), pageDeCode);
  // The numeric entities above 127 become real characters.
  std::u16string r;
  r.reserve(w.size());
  bool restees = false;
  size_t copie = 0;
  for (size_t a; (a = w.find(u"&#", copie)) != std::u16string::npos;) {
    size_t f = w.find(u';', a + 2);
    if (f == std::u16string::npos) break;  // VersNumeriques checked every entity
    std::string chiffres = Utf16VersUtf8(w.substr(a + 2, f - a - 2));
    uint32_t code;
    // Codes up to 127 stay entities, since turning "&#38;" or "&#60;" into a real "&" or "<" would
    // change the markup. So "&eacute; &amp;" goes through "&#233; &#38;" and "é &#38;" to end as
    // "é &amp;".
    if (LireCodeNumerique(chiffres, code) && code > 127) {
      r.append(w, copie, a - copie);
      r += char16_t(code);
    } else {
      restees = true;
      r.append(w, copie, f + 1 - copie);
    }
    copie = f + 1;
  }
  r.append(w, copie);
  // The second conversion is needed only when an entity was kept, to give it its name back.
  return restees ? entites_->VersNommeesW(r) : r;
}

// Each round finds the first character the code page does not give back and replaces it throughout
// the rest of the text. The replacements are ASCII, so a round removes one distinct character for
// good and the loop ends. For a page without Greek, "α" becomes "&#945;", then "&alpha;" if the
// table is the HTML one.
std::string TFragmentSgml::DepuisUnicode(std::u16string_view texte, int32_t pageDeCode) const {
  std::u16string w(texte);
  std::string octets;
  for (;;) {
    octets = ConvertirDepuisUnicode(w, pageDeCode);
    // Comparing the round trip with the source reveals characters that were dropped as well as
    // those replaced by a lookalike.
    std::u16string retour = ConvertirVersUnicode(octets, pageDeCode);
    if (retour == w) break;
    size_t i = 0;
    while (i < w.size() && i < retour.size() && w[i] == retour[i]) ++i;
    // Stops when the source is only a prefix of the round trip, or when an ASCII character is the
    // one altered: an entity is itself ASCII, so replacing it could loop without progress.
    if (i >= w.size() || w[i] < 128) break;  // nothing an entity can mend
    char16_t c = w[i];
    std::u16string remplacement;
    size_t largeur = 1;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < w.size()) {
      // Beyond the range of entities: the code page's own substitute.
      remplacement = u"?";
      // Both halves of a surrogate pair are replaced together, since LireCodeNumerique refuses
      // codes above 0xFFFF.
      largeur = 2;
    } else {
      remplacement = Utf8VersUtf16("&#" + std::to_string(uint32_t(c)) + ";");
    }
    std::u16string motif = w.substr(i, largeur);
    std::u16string nouveau(w, 0, i);
    for (size_t p = i; p < w.size();) {
      if (w.compare(p, largeur, motif) == 0) {
        nouveau += remplacement;
        p += largeur;
      } else {
        nouveau += w[p++];
      }
    }
    w = std::move(nouveau);
  }
  // Numeric entities already present in the source text are named here too, and checked by the
  // same rules.
  return entites_->VersNommees(octets);
}

std::string TFragmentSgml::VersUtf8(std::string_view octets, int32_t pageDeCode) const {
  return Utf16VersUtf8(VersUnicode(octets, pageDeCode));
}

std::string TFragmentSgml::DepuisUtf8(std::string_view utf8, int32_t pageDeCode) const {
  return DepuisUnicode(Utf8VersUtf16(utf8), pageDeCode);
}

std::string TFragmentSgml::Utf8Decode() { return Desechapper(GetUtf8()); }

// Uses the conversion function directly rather than DepuisUnicode, so characters the page lacks
// are not written as entities in this plain text.
std::string TFragmentSgml::TexteDecode(int32_t pageDeCode) {
  return ConvertirDepuisUnicode(Utf8VersUtf16(Utf8Decode()), pageDeCode);
}

namespace {
// Gives the XML helpers one form of failure, carrying StatutEchec; their success is a null result.
IPtr<IResultat> EchecXml(const std::string& message) {
  return AdopterResultat(Nouveau<TErreurStatut>(message, TUtilitaireXML::StatutEchec));
}
}  // namespace

IPtr<IResultat> TUtilitaireXML::CreerDocument(std::unique_ptr<pugi::xml_document>& document) {
  try {
    document = std::make_unique<pugi::xml_document>();
    return nullptr;
  } catch (const std::bad_alloc&) {
    // When the allocation throws, the assignment has not happened and the caller's earlier
    // document is still held; this drops it so that failure leaves a null pointer.
    document.reset();
    return EchecXml(UtilitaireXML_RS_CreationDocument.Texte());
  }
}

IPtr<IResultat> TUtilitaireXML::InitialiserDocument(pugi::xml_document& document, std::string_view racine,
                                                    pugi::xml_node& elementRacine, std::string_view encodage,
                                                    std::string_view version) {
  // Empties the document, which invalidates node handles obtained from it before. The declaration
  // is then appended first, because XML allows nothing ahead of it.
  document.reset();
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = std::string(version).c_str();
  declaration.append_attribute("encoding") = std::string(encodage).c_str();
  // The name is checked here because pugixml accepts any text as a name and would write malformed
  // XML. A refused name leaves elementRacine as a null handle, which the next line reports.
  elementRacine = NomValide(racine) ? document.append_child(std::string(racine).c_str()) : pugi::xml_node();
  if (!elementRacine) return EchecXml(Format(UtilitaireXML_RS_AjoutNoeud_S.Texte(), {racine}));
  return nullptr;
}

// A null parent fails the same way as an invalid name: pugixml answers a null node when asked to
// append to one.
IPtr<IResultat> TUtilitaireXML::AjouterNoeud(pugi::xml_node parent, std::string_view nom, pugi::xml_node& noeud) {
  noeud = NomValide(nom) ? parent.append_child(std::string(nom).c_str()) : pugi::xml_node();
  if (!noeud) return EchecXml(Format(UtilitaireXML_RS_AjoutNoeud_S.Texte(), {nom}));
  return nullptr;
}

IPtr<IResultat> TUtilitaireXML::AjouterElement(pugi::xml_node parent, std::string_view nom, std::string_view texte) {
  pugi::xml_node n;
  if (NomValide(nom)) n = parent.append_child(std::string(nom).c_str());
  // Empty text is skipped, so the element is created without a text node and still counts as a
  // success. The text is passed unescaped, as pugixml escapes it on output.
  if (!n || (!texte.empty() && !n.text().set(std::string(texte).c_str())))
    return EchecXml(Format(UtilitaireXML_RS_AjoutElement_S.Texte(), {nom}));
  return nullptr;
}

// Works byte by byte: values from 0x80 up are accepted anywhere, which lets UTF-8 names through
// without decoding them. Digits, "-" and "." are refused only in first place, so "a-1" is valid
// and "1a" is not.
bool TUtilitaireXML::NomValide(std::string_view nom) {
  if (nom.empty()) return false;
  for (size_t i = 0; i < nom.size(); ++i) {
    auto c = static_cast<unsigned char>(nom[i]);
    bool lettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
    bool suite = (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!lettre && !(i > 0 && suite)) return false;
  }
  return true;
}

}  // namespace vt
