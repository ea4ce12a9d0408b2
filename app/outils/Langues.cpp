// veltaro-langues: keeps a language module in step with the keys declared in
// the code (VT_TEXTE).
//
//   veltaro-langues verifier MODULE    lists the declared keys that MODULE
//                                      lacks; fails when there is one, or
//                                      when an entry is damaged or doubled
//   veltaro-langues completer MODULE   adds each missing key with its French
//                                      default text, before the closing
//                                      </chaines>; existing texts are left
//                                      byte for byte as they are
//
// tools/langues runs "completer" on the French module of app/langues/. The
// program is linked with every library whole, so that it sees every key.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/Textes.h"

namespace {

constexpr std::string_view Entete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chaines>\n";
constexpr std::string_view Fin = "</chaines>";

int Usage() {
  std::fprintf(stderr, "usage: veltaro-langues verifier|completer MODULE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string mode = argv[1], chemin = argv[2];
  if (mode != "verifier" && mode != "completer") return Usage();

  std::string contenu;
  if (std::filesystem::exists(chemin)) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    contenu = s.str();
  }
  std::set<std::string> presentes;
  // A module edited by hand or merged line by line can lose the end of a
  // text that spans lines; the text then swallows the entries after it, which
  // the reading cannot tell from a real text. Neither mode goes on over that.
  int endommagees = 0;
  vt::TDictionnaire::ParcourirChaines(contenu, [&](std::string&& cle, std::string&& texte) {
    if (texte.find("<chaine") != std::string::npos) {
      std::fprintf(stderr, "%s: the text of %s runs into the next entry\n", chemin.c_str(), cle.c_str());
      ++endommagees;
    }
    if (!presentes.insert(cle).second) {
      std::fprintf(stderr, "%s: %s is given twice\n", chemin.c_str(), cle.c_str());
      ++endommagees;
    }
  });
  if (endommagees) return 1;

  std::string ajouts;
  int manquantes = 0;
  for (const std::string& cle : vt::ClesDeclarees()) {
    if (presentes.count(cle)) continue;
    ++manquantes;
    if (mode == "verifier") {
      std::printf("%s\n", cle.c_str());
      continue;
    }
    ajouts += "<chaine cle=\"" + vt::Echapper(cle, true) + "\">" + vt::Echapper(vt::TexteParDefaut(cle), false) +
              "</chaine>\n";
  }

  if (mode == "verifier") {
    if (manquantes) {
      std::fprintf(stderr, "%s: %d key(s) without a text; run tools/langues\n", chemin.c_str(), manquantes);
      return 1;
    }
    return 0;
  }
  if (contenu.empty()) contenu = std::string(Entete) + std::string(Fin) + "\n";
  size_t fin = contenu.rfind(Fin);
  if (fin == std::string::npos) {
    if (!contenu.empty() && contenu.back() != '\n') contenu += '\n';
    fin = contenu.size();
  }
  contenu.insert(fin, ajouts);
  std::string temporaire = chemin + ".nouveau";
  {
    std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
    f << contenu;
    if (!f.flush()) {
      std::fprintf(stderr, "%s: cannot write\n", temporaire.c_str());
      return 1;
    }
  }
  std::filesystem::rename(temporaire, chemin);
  std::printf("%s: %d key(s) added\n", chemin.c_str(), manquantes);
  return 0;
}
