#pragma once
// What a mail program and a browser make of a mail received by a test's SMTP
// server: lire_courrier.py's facts (VT_LIRE_COURRIER_PY: Python's mail
// parser), the printable MHTML copy written beside the mail (copie.mhtml),
// and that copy opened in a headless Chromium.

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vt::essai {

// lire_courrier.py's facts on the mail, one a line.
inline std::string LireCourrier(const std::filesystem::path& eml) {
  std::string r;
  FILE* f = popen(("/usr/bin/python3 '" VT_LIRE_COURRIER_PY "' '" + eml.string() + "' 2>&1").c_str(), "r");
  char b[512];
  while (f && fgets(b, sizeof b, f)) r += b;
  if (f) pclose(f);
  return r;
}

inline constexpr const char* ChromiumSansEcran = "/usr/bin/chromium-headless-shell";

// The dark points (one point in four looked at) of the page Chromium shows
// for the copy, its screenshot kept as `capture`; -1 when no screenshot came.
inline int MarquesDeLaCopie(const std::filesystem::path& copie, const std::filesystem::path& capture) {
  const std::string commande = std::string(ChromiumSansEcran) +
                               " --no-sandbox --disable-gpu --hide-scrollbars --window-size=1000,800 --screenshot='" +
                               capture.string() + "' 'file://" + copie.string() + "' >/dev/null 2>&1";
  if (std::system(commande.c_str()) != 0) return -1;
  const QImage image(QString::fromStdString(capture.string()));
  if (image.isNull()) return -1;
  int marques = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) marques += qGray(image.pixel(x, y)) < 200;
  return marques;
}

}  // namespace vt::essai
