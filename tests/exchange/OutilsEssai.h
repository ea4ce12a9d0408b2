#pragma once
// A temporary folder per test, files read whole, Debian's Python run on a
// script (a separated text file read by its csv), and a dBase table read by
// shapelib's dbfdump.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vt::essai {

struct DossierTemporaire {
  std::string chemin;
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "vt-echanges-XXXXXX").string();
    chemin = ::mkdtemp(modele.data());
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  std::string operator/(const std::string& nom) const { return chemin + "/" + nom; }
};

inline std::string LireFichier(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void EcrireFichier(const std::string& nom, const std::string& octets) {
  std::ofstream f(nom, std::ios::binary);
  f << octets;
}

// What the script prints on its standard output.
inline std::string Python(const std::string& script, const DossierTemporaire& dossier) {
  EcrireFichier(dossier / "script.py", script);
  std::string commande = "/usr/bin/python3 " + (dossier / "script.py") + " 2>&1";
  std::string sortie;
  if (FILE* p = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    ::pclose(p);
  }
  return sortie;
}

// A text file with a separator, read by Python's csv in Windows-1252: its
// lines as a JSON array of arrays of texts.
inline std::string CsvEnJson(const std::string& fichier, char separateur, const DossierTemporaire& dossier) {
  return Python("import csv, json, sys\n"
                "with open('" + fichier + "', encoding='cp1252', newline='') as f:\n"
                "  sys.stdout.write(json.dumps(list(csv.reader(f, delimiter='" + std::string(1, separateur) +
                    "'))))\n",
                dossier);
}

// The end-to-end script (tools/bout-en-bout) names a folder in
// VT_EXPORTS_GARDES: the tables a test wrote are copied there, for a reader
// the tests do not run (the office suite) to open them after.
inline void GarderExport(const std::string& fichier) {
  const char* dossier = std::getenv("VT_EXPORTS_GARDES");
  if (!dossier || !*dossier) return;
  std::error_code ec;
  std::filesystem::create_directories(dossier, ec);
  std::filesystem::copy_file(fichier, std::filesystem::path(dossier) / std::filesystem::path(fichier).filename(),
                             std::filesystem::copy_options::overwrite_existing, ec);
}

// A dBase table as shapelib's dbfdump reads it: its fields as "NAME:TW"
// (type letter, width) joined by blanks, and its records, one line each, as
// the tool prints them (fields padded to their widths, code page 850 bytes).
struct TTableDbfdump {
  std::string champs;
  std::vector<std::string> enregistrements;
};

inline TTableDbfdump LireAvecDbfdump(const std::string& table) {
  TTableDbfdump lu;
  std::string sortie;
  if (FILE* p = ::popen(("/usr/bin/dbfdump -h '" + table + "' 2>&1").c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    ::pclose(p);
  }
  // "Field 0: Type=C/String, Title=`NOM', Width=30, Decimals=0", then the
  // line of titles, then the records.
  std::istringstream lignes(sortie);
  bool titres = false;
  for (std::string ligne; std::getline(lignes, ligne);) {
    const size_t type = ligne.find("Type="), titre = ligne.find("Title=`"), largeur = ligne.find("Width=");
    if (ligne.rfind("Field ", 0) == 0 && type != std::string::npos && titre != std::string::npos &&
        largeur != std::string::npos) {
      const size_t fin = ligne.find('\'', titre + 7);
      if (!lu.champs.empty()) lu.champs += ' ';
      lu.champs += ligne.substr(titre + 7, fin - titre - 7) + ':' + ligne[type + 5] +
                   std::to_string(std::atoi(ligne.c_str() + largeur + 6));
    } else if (!titres) {
      titres = true;
    } else {
      lu.enregistrements.push_back(ligne);
    }
  }
  return lu;
}

}  // namespace vt::essai
