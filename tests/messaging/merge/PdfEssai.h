#pragma once
// What pdfinfo says of a PDF the merge tests wrote: its pages, its first
// page's shape. Without pdfinfo, the checks that read them are left out.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vt::essai {

// The output of pdfinfo on the file through a sed script; empty without
// pdfinfo.
inline std::string InfoPdf(const std::filesystem::path& pdf, const std::string& sed) {
  if (std::system("command -v pdfinfo > /dev/null 2>&1") != 0) return {};
  const std::string commande = "pdfinfo '" + pdf.string() + "' | sed -n '" + sed + "'";
  FILE* f = popen(commande.c_str(), "r");
  char ligne[64] = {};
  if (f && !std::fgets(ligne, sizeof ligne, f)) ligne[0] = 0;
  if (f) pclose(f);
  return ligne;
}

// The pages of a PDF; -1 without pdfinfo.
inline int PagesPdf(const std::filesystem::path& pdf) {
  const std::string n = InfoPdf(pdf, "s/^Pages: *//p");
  return n.empty() ? -1 : std::atoi(n.c_str());
}

// The first page's width less its height, in points; 0 without pdfinfo.
inline int LargeurMoinsHauteurPdf(const std::filesystem::path& pdf) {
  double l = 0, h = 0;
  const std::string taille = InfoPdf(pdf, "s/^Page size: *\\([0-9.]*\\) x \\([0-9.]*\\).*/\\1 \\2/p");
  if (std::sscanf(taille.c_str(), "%lf %lf", &l, &h) != 2) return 0;
  return int(l - h);
}

}  // namespace vt::essai
