/*
 * Holds INI text as a list of sections, each a list of key and value pairs, and turns it back into
 * text in the same order. Loading reads the whole file, decodes it and hands it to the parser,
 * which replaces whatever was held before. Reads and edits find their section and key by a linear
 * search without regard to case, and the integer and boolean forms go through the string ones.
 * Saving renders the list and converts it to Windows-1252; comments and skipped lines are not
 * kept, so they vanish on a load and save.
 */
#include "exchange/files/FichierIni.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <strings.h>

#include "exchange/dbase/rules/FichierVoisin.h"
#include "exchange/files/FichierImportExport.h"
#include "foundation/text/Cp1252.h"

namespace vt {

namespace {

// Sizes are compared first because views have no terminating zero: strncasecmp may then read
// exactly that many bytes from both.
bool Egal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void TFichierIniOrdonne::Analyser(std::string_view texte) {
  sections_.clear();
  Section* courante = nullptr;
  size_t debut = 0;
  // With <= a text ending in a newline gets one last empty line, which is skipped; debut then
  // becomes size() + 1 and the loop ends.
  while (debut <= texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    std::string_view ligne = RognerBlancs(texte.substr(debut, fin - debut));
    debut = fin + 1;
    if (ligne.empty() || ligne.front() == ';') continue;
    // A lone "[" fails the test on back(), so size() - 2 below cannot wrap.
    if (ligne.front() == '[' && ligne.back() == ']') {
      std::string nom(RognerBlancs(ligne.substr(1, ligne.size() - 2)));
      // A section met again continues the first one of that name. The pointer stays good while
      // keys are added, since sections_ grows only where courante is set anew.
      courante = nullptr;
      for (auto& s : sections_)
        if (Egal(s.nom, nom)) courante = &s;
      if (!courante) courante = &sections_.emplace_back(Section{nom, {}});
      continue;
    }
    // The first "=" splits the line: "a=b=c" gives key "a" and value "b=c".
    size_t egal = ligne.find('=');
    if (!courante || egal == std::string_view::npos) continue;
    std::string cle(RognerBlancs(ligne.substr(0, egal)));
    std::string valeur(RognerBlancs(ligne.substr(egal + 1)));
    // For a repeated key the last value wins, at the place and in the spelling of the first.
    bool remplacee = false;
    for (auto& [c, v] : courante->cles)
      if (Egal(c, cle)) v = valeur, remplacee = true;
    if (!remplacee) courante->cles.emplace_back(std::move(cle), std::move(valeur));
  }
}

bool TFichierIniOrdonne::Charger(const std::string& nomFichier, bool* texte) {
  int fd = ::open(nomFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string octets;
  char tampon[8192];
  for (;;) {
    ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n == 0) break;
    // A read interrupted by a signal is tried again; another error returns before Analyser, so the
    // sections already held stay as they were.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    octets.append(tampon, size_t(n));
  }
  ::close(fd);
  if (texte) {
    std::string decode;
    *texte = DecoderSource(octets, decode) != SF_Illisible;
  }
  Analyser(DecoderSourceEchange(octets));
  return true;
}

std::string TFichierIniOrdonne::Texte() const {
  std::string texte;
  for (const auto& s : sections_) {
    texte += "[" + s.nom + "]\r\n";
    for (const auto& [c, v] : s.cles) texte += c + "=" + v + "\r\n";
    texte += "\r\n";
  }
  return texte;
}

bool TFichierIniOrdonne::Enregistrer(const std::string& nomFichier) const {
  TFichierVoisin fichier;
  return fichier.Ouvrir(nomFichier) && fichier.Ecrire(Utf8VersCp1252(Texte())) && fichier.Terminer();
}

const TFichierIniOrdonne::Section* TFichierIniOrdonne::Trouver(std::string_view section) const {
  for (const auto& s : sections_)
    if (Egal(s.nom, section)) return &s;
  return nullptr;
}

bool TFichierIniOrdonne::ContientSection(std::string_view section) const { return Trouver(section) != nullptr; }

std::string TFichierIniOrdonne::Lire(std::string_view section, std::string_view cle, bool* trouve) const {
  if (trouve) *trouve = false;
  if (const Section* s = Trouver(section))
    for (const auto& [c, v] : s->cles)
      if (Egal(c, cle)) {
        if (trouve) *trouve = true;
        return v;
      }
  return {};
}

int64_t TFichierIniOrdonne::LireEntier(std::string_view section, std::string_view cle, int64_t defaut) const {
  bool trouve = false;
  std::string v = Lire(section, cle, &trouve);
  if (!trouve) return defaut;
  int64_t valeur = 0;
  auto [fin, erreur] = std::from_chars(v.data(), v.data() + v.size(), valeur);
  // The whole value must be a number: "12a", "+5" or one past 64 bits gives the default, as an
  // absent key does.
  return erreur == std::errc() && fin == v.data() + v.size() ? valeur : defaut;
}

bool TFichierIniOrdonne::LireBooleen(std::string_view section, std::string_view cle, bool defaut) const {
  // Any integer other than 0 is true; a word such as "true" is no integer and gives the default.
  return LireEntier(section, cle, defaut ? 1 : 0) != 0;
}

void TFichierIniOrdonne::AjouterSection(std::string_view section) {
  if (!Trouver(section)) sections_.push_back(Section{std::string(section), {}});
}

void TFichierIniOrdonne::Ecrire(std::string_view section, std::string_view cle, std::string_view valeur) {
  // Casting const away is sound here because this method is not const, so the section found is
  // modifiable.
  Section* s = const_cast<Section*>(Trouver(section));
  if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
  for (auto& [c, v] : s->cles)
    if (Egal(c, cle)) {
      v = std::string(valeur);
      return;
    }
  s->cles.emplace_back(std::string(cle), std::string(valeur));
}

void TFichierIniOrdonne::EcrireEntier(std::string_view section, std::string_view cle, int64_t valeur) {
  Ecrire(section, cle, std::to_string(valeur));
}

}  // namespace vt
