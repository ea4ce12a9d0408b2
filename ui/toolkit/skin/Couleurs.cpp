/*
 * Holds the named colour sets and the arithmetic on colours. A TCouleur keeps red in its low byte,
 * while the table here and QImage pixels keep blue there, so both pass through EchangerRougeBleu.
 * The conversions to hue, saturation and lightness or value share Extremes and round to whole
 * degrees and percents; the way back goes through Octet. TQLCouleurActive holds an active and an
 * inactive colour and asks its control to repaint when SetCouleur sets one.
 */
#include "ui/toolkit/skin/Couleurs.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

VT_TEXTE(QLConstantes_RS_QLConstantesCouleurGris, "Souris")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurArdoise, "Ardoise")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurTomette, "Tomette")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurOlive, "Olive")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurCaramel, "Caramel")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurIris, "Iris")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurMenthe, "Menthe")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurGivre, "Givré")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurViolette, "Violette")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurChocolat, "Chocolat")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurNoisette, "Noisette")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurAmande, "Amande")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurBonbon, "Bonbon")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurMauve, "Mauve")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurBleuet, "Bleuet")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurMandarine, "Mandarine")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurPrairie, "Prairie")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurFraise, "Fraise")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurChamois, "Chamois")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurBanquise, "Banquise")
VT_TEXTE(QLConstantes_RS_QLConstantesCouleurAzur, "Azur")

namespace {

struct JeuDefini {
  const TChaineRessource& nom;
  std::array<uint32_t, 7> rgb;  // as written, 0xRRGGBB
};

// An entry's position is the index that JeuCouleurs takes, so inserting one shifts every index
// after it. The table is built once, at the first call.
const std::array<JeuDefini, NombreJeuxCouleurs>& JeuxDefinis() {
  static const std::array<JeuDefini, NombreJeuxCouleurs> jeux = {{
      {QLConstantes_RS_QLConstantesCouleurGris, {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
      {QLConstantes_RS_QLConstantesCouleurArdoise, {0xF1F0FF, 0xD1CFE5, 0xC5C3D6, 0xADABBB, 0x9593A4, 0x6D6B82, 0x514F60}},
      {QLConstantes_RS_QLConstantesCouleurTomette, {0xFFF4F2, 0xF2D3CE, 0xE5BDB8, 0xD9968D, 0xBF6B60, 0x994136, 0x73271D}},
      {QLConstantes_RS_QLConstantesCouleurOlive, {0xFEFFE5, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A}},
      {QLConstantes_RS_QLConstantesCouleurCaramel, {0xFFF9F2, 0xFFE7CC, 0xFFC68C, 0xFFB266, 0xF2973D, 0xBF6913, 0x994C00}},
      {QLConstantes_RS_QLConstantesCouleurIris, {0xF2F4FF, 0xD9DDFA, 0xB6BDF2, 0x919DF2, 0x707BCC, 0x4754B3, 0x2A368C}},
      {QLConstantes_RS_QLConstantesCouleurMenthe, {0xF2FFF5, 0xCEF2D5, 0xB8E5C1, 0x98D9A5, 0x69BF7A, 0x3D9950, 0x227332}},
      {QLConstantes_RS_QLConstantesCouleurGivre, {0xF2FCFF, 0xCEEAF2, 0xACDAE5, 0x82C7D9, 0x56AABF, 0x2E8499, 0x176073}},
      {QLConstantes_RS_QLConstantesCouleurViolette, {0xFAF2FF, 0xECD8F9, 0xD4B8E5, 0xCBA1E5, 0xA970CC, 0x8042A6, 0x5D2680}},
      {QLConstantes_RS_QLConstantesCouleurChocolat, {0xFFF8F2, 0xF2DFCE, 0xE5BDA1, 0xD7A47F, 0xBF8256, 0x995B2E, 0x733D17}},
      {QLConstantes_RS_QLConstantesCouleurNoisette, {0xFFF7E5, 0xE5DBC3, 0xCCBA8F, 0xC8AE71, 0xA68A4B, 0x7E611C, 0x644601}},
      {QLConstantes_RS_QLConstantesCouleurAmande, {0xFBFFF2, 0xDFE5CF, 0xC6D1AA, 0xB8CC8C, 0x92A663, 0x687D36, 0x4B6411}},
      {QLConstantes_RS_QLConstantesCouleurBonbon, {0xFFF2F9, 0xF2CEE0, 0xFBB2D7, 0xFB93C8, 0xF163AB, 0xDE2C85, 0xCC0066}},
      {QLConstantes_RS_QLConstantesCouleurMauve, {0xFFF2FF, 0xEFCDEF, 0xDEA1DF, 0xD583D6, 0xBE60BF, 0xA11FA4, 0x850287}},
      {QLConstantes_RS_QLConstantesCouleurBleuet, {0xF2F6FF, 0xC6D5FC, 0x9EB8FC, 0x80A3FE, 0x4377FB, 0x054BFC, 0x003B99}},
      {QLConstantes_RS_QLConstantesCouleurMandarine, {0xFFF5ED, 0xFCDEC8, 0xFBC7A1, 0xFEB680, 0xFD9243, 0xEE6602, 0xCC4400}},
      {QLConstantes_RS_QLConstantesCouleurPrairie, {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
      {QLConstantes_RS_QLConstantesCouleurFraise, {0xFFF2F2, 0xF2DADA, 0xF2AAAA, 0xFA9999, 0xE75555, 0xCC2525, 0x990808}},
      {QLConstantes_RS_QLConstantesCouleurChamois, {0xFAFBEE, 0xEDEED7, 0xD6D7B2, 0xC8CA99, 0xB3B57C, 0x969861, 0x7C7E51}},
      {QLConstantes_RS_QLConstantesCouleurBanquise, {0xE5F7FF, 0xB6D4E2, 0xA3CFE3, 0x7AC1E2, 0x4FB4E3, 0x2585B1, 0x0279B0}},
      {QLConstantes_RS_QLConstantesCouleurAzur, {0xE6F2FF, 0xC2D8F3, 0xA1C1E6, 0x73A8E6, 0x3F85D4, 0x2073D3, 0x0063D4}},
  }};
  return jeux;
}

double Arrondi(double x) { return std::nearbyint(x); }  // halves to even

// The clamp keeps a fraction slightly outside 0 to 1 from wrapping in the cast. 0.5 becomes 127.5,
// then 128, the even neighbour.
uint8_t Octet(double fraction) { return static_cast<uint8_t>(std::clamp(Arrondi(fraction * 255.0), 0.0, 255.0)); }

// Hue (0..1), max, min and span of a colour's components, as fractions.
void Composantes(TCouleur c, double& r, double& v, double& b) {
  // Red is the low byte and blue the third: 0x0000FF reads as r = 1, v = 0, b = 0. A top byte is
  // ignored.
  r = (c & 0xFF) / 255.0;
  v = ((c >> 8) & 0xFF) / 255.0;
  b = ((c >> 16) & 0xFF) / 255.0;
}

// The hue as a fraction of a turn. d must not be 0, and max must be exactly one of the three
// components, as the branches compare for equality. Pure green gives dR = dB = 2/3, so t = 1/3,
// that is 120 degrees.
double Teinte(double r, double v, double b, double max, double d) {
  const double dR = ((max - r) / 6.0 + d / 2.0) / d;
  const double dV = ((max - v) / 6.0 + d / 2.0) / d;
  const double dB = ((max - b) / 6.0 + d / 2.0) / d;
  double t;
  if (r == max)
    t = dB - dV;
  else if (v == max)
    t = 1.0 / 3.0 + dR - dB;
  else
    t = 2.0 / 3.0 + dV - dR;
  // Reds leaning towards blue come out below 0: r = 1, v = 0, b = 0.5 gives -1/12, brought back to
  // 11/12, or 330 degrees.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  return t;
}

// What HSL and HSV both read of a colour: its largest and smallest
// component, their spread, and the hue (0 for a grey).
struct TExtremes {
  double max, min, ecart, teinte;
};

TExtremes Extremes(TCouleur couleur) {
  double r, v, b;
  Composantes(couleur, r, v, b);
  TExtremes e{std::max({r, v, b}), std::min({r, v, b}), 0, 0};
  e.ecart = e.max - e.min;
  if (e.ecart != 0) e.teinte = Teinte(r, v, b, e.max, e.ecart);
  return e;
}

}  // namespace

QColor VersQColor(TCouleur couleur) {
  const TCouleur c = CouleurRGB(couleur);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TCouleur DeQColor(const QColor& couleur) {
  return TUtilitairesCouleur::CouleurRVB(couleur.red(), couleur.green(), couleur.blue());
}

// Its own inverse on the low 24 bits; the top byte is cleared. 0xF1F0FF becomes 0xFFF0F1.
uint32_t TUtilitairesCouleur::EchangerRougeBleu(uint32_t c) noexcept {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Each component is masked, not clamped: 256 would wrap to 0, which is why the conversions below
// go through Octet first.
TCouleur TUtilitairesCouleur::CouleurRVB(int32_t r, int32_t v, int32_t b) noexcept {
  return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(v & 0xFF) << 8) |
         (static_cast<uint32_t>(b & 0xFF) << 16);
}

TCouleur TUtilitairesCouleur::CouleurDePixel(uint32_t pixel) noexcept { return EchangerRougeBleu(pixel); }

void TUtilitairesCouleur::CouleurVersTSL(TCouleur couleur, double& t, double& s, double& l) {
  const TExtremes e = Extremes(couleur);
  const double lum = (e.max + e.min) / 2.0;
  double sat = 0;
  // The divisor is the widest spread possible at this lightness, and cannot be 0 when ecart is
  // not. Pure red has lum 0.5 and sat 1 / (2 - 1 - 0), so the result is 0, 100, 50.
  if (e.ecart != 0) sat = lum < 0.5 ? e.ecart / (e.max + e.min) : e.ecart / (2.0 - e.max - e.min);
  t = Arrondi(e.teinte * 360.0);
  s = Arrondi(sat * 100.0);
  l = Arrondi(lum * 100.0);
}

TCouleur TUtilitairesCouleur::TSLVersCouleur(double t, double s, double l) {
  s /= 100.0;
  l /= 100.0;
  t /= 360.0;
  if (s == 0) return CouleurRVB(Octet(l), Octet(l), Octet(l));
  // q is the largest component of the result and p the smallest: s = 1 with l = 0.5 gives 1 and 0.
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  // One component along the hue circle: it climbs from p to q over the first sixth, holds until
  // one half, falls back by two thirds, then stays at p. Red and blue read the same curve a third
  // of a turn ahead and behind, hence the wrap. At 120 degrees green reads 1/3 and gets q.
  auto h = [p, q](double x) {
    if (x < 0) x += 1;
    if (x > 1) x -= 1;
    if (6 * x < 1) return p + (q - p) * 6 * x;
    if (2 * x < 1) return q;
    if (3 * x < 2) return p + (q - p) * (2.0 / 3.0 - x) * 6;
    return p;
  };
  return CouleurRVB(Octet(h(t + 1.0 / 3.0)), Octet(h(t)), Octet(h(t - 1.0 / 3.0)));
}

void TUtilitairesCouleur::CouleurVersTSV(TCouleur couleur, double& t, double& s, double& v) {
  const TExtremes e = Extremes(couleur);
  t = Arrondi(e.teinte * 360.0);
  // Black has a max of 0 but no spread either, so the test also keeps out 0 / 0.
  s = Arrondi((e.ecart != 0 ? e.ecart / e.max : 0) * 100.0);
  v = Arrondi(e.max * 100.0);
}

TCouleur TUtilitairesCouleur::TSVVersCouleur(double t, double s, double v) {
  s /= 100.0;
  v /= 100.0;
  if (s == 0) return CouleurRVB(Octet(v), Octet(v), Octet(v));
  // h counts sixths of a turn: i picks the sector and f is the place within it. One component is
  // at v, one at p, and the third falls (q) or rises (w). t = 90 with s and v at 100 gives i = 1
  // and f = 0.5, so red 0.5, green 1, blue 0: 0x00FF80.
  const double h = t / 360.0 * 6.0;
  const double i = std::floor(h);
  const double f = h - i;
  const double p = v * (1 - s), q = v * (1 - s * f), w = v * (1 - s * (1 - f));
  double r, g, b;
  switch (static_cast<int>(i)) {
    case 0: r = v, g = w, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = w; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = w, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return CouleurRVB(Octet(r), Octet(g), Octet(b));
}

bool TUtilitairesCouleur::EstGris(uint32_t c) noexcept {
  return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
}

bool TUtilitairesCouleur::CouleursEgales(TCouleur a, TCouleur b) noexcept {
  return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

TCouleur TUtilitairesCouleur::CouleurDominante(const QImage& source) {
  if (source.isNull() || source.width() == 0 || source.height() == 0) return clNoir;
  // The cast of each scan line below relies on one 32-bit word per pixel, whatever the source
  // format.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<TCouleur, uint32_t> comptes;
  TCouleur meilleure = clNoir;
  uint32_t meilleurCompte = 0;
  // Memory order from the lowest scan line address, as the stored bitmap
  // walks it: Qt's first line is the lowest address.
  for (int y = 0; y < image.height(); ++y) {
    const auto* ligne = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const TCouleur c = CouleurDePixel(ligne[x] & 0xFFFFFF);
      const uint32_t n = ++comptes[c];
      // Strictly greater, so on a tie the colour that reached the count first wins: pixels A B B A
      // give B.
      if (n > meilleurCompte) {
        meilleurCompte = n;
        meilleure = c;
      }
    }
  }
  return meilleure;
}

// The name is not looked at, and a set of pure blacks counts as empty.
bool TJeuxCouleurs::EstVide() const noexcept {
  return std::all_of(teintes.begin(), teintes.end(), [](TCouleur c) { return c == 0; });
}

TJeuxCouleurs JeuCouleurs(int32_t index) {
  if (index < 0 || index >= NombreJeuxCouleurs) throw EListError("Indice de jeu de couleurs hors limites");
  const JeuDefini& jeu = JeuxDefinis()[static_cast<size_t>(index)];
  TJeuxCouleurs resultat;
  for (size_t i = 0; i < 7; ++i) resultat.teintes[i] = TUtilitairesCouleur::EchangerRougeBleu(jeu.rgb[i]);
  resultat.nom = jeu.nom.Texte();
  return resultat;
}

TQLCouleurActive::TQLCouleurActive(QWidget* controle) : controle_(controle) {}

VT_MODIFIER_PUIS(TQLCouleurActive, Invalider(), (SetCouleurActive, TCouleur, active_),
                 (SetCouleurInactive, TCouleur, inactive_))

void TQLCouleurActive::SetCouleur(bool actif, TCouleur valeur) {
  (actif ? active_ : inactive_) = valeur;
  Invalider();
}

// Without a control the colour changes silently. update() only schedules a paint, so several
// changes in a row can share one.
void TQLCouleurActive::Invalider() {
  if (controle_) controle_->update();
}

}  // namespace vt
