/*
 * Builds and reads back the fixed-form names under which timetable files are stored, and maps each
 * resource kind to its letter, folder and texts through one constant table. NomFichierWeb and
 * LireNomFichierWeb are a pair: a change of layout in one must be made in the other. The path
 * functions at the end turn a name into a path only when it stays inside the folder.
 */
#include "publishing/rules/NomsSite.h"

#include <charconv>
#include <cstdio>

namespace vt {

namespace {

// TD groups and options share the diplomas' folder but have null texts, so go through GenreDePage
// before reading a group code or label.
constexpr std::array<TypeGenreSite, 5> kGenres = {{
    {TypeGenreRessource::Professeur, 'E', "enseignants", "grEnseignant", &SupConstEnseignants11,
     &SupGestImpHtmlChoisirEnseignant, &SupGestImpHtmlSelectionnezEnseignant},
    {TypeGenreRessource::Classe, 'D', "diplomes", "grDiplome", &SupConstDiplomes8, &SupGestImpHtmlChoisirDiplome,
     &SupGestImpHtmlSelectionnezDiplome},
    {TypeGenreRessource::TD, 'T', "diplomes", nullptr, nullptr, nullptr, nullptr},
    {TypeGenreRessource::Option, 'O', "diplomes", nullptr, nullptr, nullptr, nullptr},
    {TypeGenreRessource::Salle, 'S', "salles", "grSalle", &SupConstSalles6, &SupGestImpHtmlChoisirSalle,
     &SupGestImpHtmlSelectionnezSalle},
}};

constexpr int kChiffresCode = 13;

}  // namespace

const TypeGenreSite* GenreSite(TypeGenreRessource genre) {
  for (const auto& g : kGenres)
    if (g.genre == genre) return &g;
  return nullptr;
}

TypeGenreRessource GenreDePage(TypeGenreRessource genre) {
  if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) return TypeGenreRessource::Classe;
  return genre;
}

// Weeks 1 and 3 are bits 1 and 3 of the domain, 0xA, and give the code 5.
uint64_t CodeSemaines(const TypeDomaineHebdomadaire& domaine) { return domaine.Semaines() >> 1; }

TypeDomaineHebdomadaire SemainesDuCode(uint64_t code) {
  // The mask drops bits that stand for no week, since the code may come from any file name.
  return TypeDomaineHebdomadaire::DepuisEntier64((code << 1) & TypeDomaineHebdomadaire::MasqueSemaines);
}

std::string NomFichierWeb(TypeGenreRessource genre, uint32_t numero, char periode, uint64_t code) {
  const TypeGenreSite* g = GenreSite(genre);
  char tampon[40];
  // 1 + 10 + 1 + 13 makes 25 characters. The mask keeps 52 bits, so the code cannot print more
  // than 13 digits.
  std::snprintf(tampon, sizeof tampon, "%c%010u%c%013llX", g ? g->lettre : 'E', numero, periode,
                static_cast<unsigned long long>(code & 0xFFFFFFFFFFFFFull));
  return tampon;
}

std::optional<TypeNomFichierWebLu> LireNomFichierWeb(std::string_view nom) {
  if (nom.size() < size_t(2 + kChiffresCode + 1)) return std::nullopt;
  // The number may carry characters written as "@<decimal code>@".
  std::string numero;
  const std::string_view brut = nom.substr(1, 10);
  for (size_t i = 0; i < brut.size(); ++i) {
    // "@48@000012" reads as "0000012", thus 12. An "@" without a valid code up to 255 is kept as
    // it is and makes the number fail below.
    const size_t fin = brut[i] == '@' ? brut.find('@', i + 1) : std::string_view::npos;
    unsigned code = 0;
    if (fin != std::string_view::npos) {
      const auto [p, ec] = std::from_chars(brut.data() + i + 1, brut.data() + fin, code);
      if (ec == std::errc() && p == brut.data() + fin && fin > i + 1 && code < 256) {
        numero += char(code);
        i = fin;
        continue;
      }
    }
    numero += brut[i];
  }
  TypeNomFichierWebLu lu;
  {
    const auto [p, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), lu.ressource);
    if (ec != std::errc() || p != numero.data() + numero.size()) return std::nullopt;
  }
  // The period and code are counted from the end of the name, the number from its start.
  const std::string_view code = nom.substr(nom.size() - kChiffresCode);
  lu.periode = nom[nom.size() - kChiffresCode - 1];
  // Checked first because the result of the conversion below is not tested; 13 digits always fit
  // in 64 bits.
  for (const char c : code)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  std::from_chars(code.data(), code.data() + code.size(), lu.code, 16);
  return lu;
}

std::string ExtraireVersionPages(std::string_view page) {
  constexpr std::string_view kNom = "name=\"versionvt\"";
  constexpr std::string_view kContenu = "content=\"";
  const size_t n = page.find(kNom);
  if (n == std::string_view::npos) return {};
  const size_t debutFenetre = n + kNom.size();
  // Only the 30 characters after the name are searched, so that another tag's content is not taken
  // from further on. The version itself is cut at 20 characters if its closing mark is not met.
  const std::string_view fenetre = page.substr(debutFenetre, 30);
  const size_t c = fenetre.find(kContenu);
  if (c == std::string_view::npos) return {};
  const std::string_view reste = page.substr(debutFenetre + c + kContenu.size());
  size_t fin = 0;
  while (fin < reste.size() && fin < 20 && !(reste[fin] == '"' && reste.substr(fin + 1, 3) == " />")) ++fin;
  return std::string(reste.substr(0, fin));
}

bool EstNomFichierSimple(std::string_view nom) {
  return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("/\\") == std::string_view::npos &&
         nom.find('\0') == std::string_view::npos;
}

std::string CheminDansDossier(std::string_view dossier, std::string_view nom, std::string_view extension) {
  // Refusing separators and ".." here keeps the path in the folder; callers test for an empty
  // result.
  if (!EstNomFichierSimple(nom)) return {};
  std::string chemin(dossier);
  if (!chemin.empty() && chemin.back() != '/') chemin += '/';
  chemin += nom;
  chemin += '.';
  chemin += extension;
  return chemin;
}

}  // namespace vt
