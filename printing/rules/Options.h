#pragma once
// The option objects of a print run: fonts in points with a minimum size,
// margin sets with a unit, the report's, a printable's and each target's
// options. The options the user sets are saved in the print screen's property
// set under fixed dotted keys; a missing key keeps the value, a key of another
// kind raises the property set's type error.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Proprietes.h"
#include "printing/rules/Unites.h"

namespace vt {

// How an option object meets its property set: one routine reads (mode 0)
// or writes (mode 1) every key, so that the two never drift apart.
inline constexpr int32_t kLireOptions = 0;
inline constexpr int32_t kEcrireOptions = 1;

// The options that are only read back key by key: a key the set holds is
// turned into v's kind by lire (a ValeurPropVers... routine); a missing key
// keeps v.
template <class T, class Lire>
void SiPresente(const TProprietes& p, std::string_view cle, T& v, Lire lire) {
  TypeValeurProp valeur;
  if (p.Chercher(cle, valeur)) v = T(lire(valeur));
}
// Before the keys under cle are written: the sub-set there, made empty when
// the key is missing or holds a value of another kind.
void SousEnsembleVide(TProprietes& p, const std::string& cle);

struct TPoliceImpression {
  int32_t TailleSouhaitee = 0;  // points
  int32_t TailleMin = 0;        // points
  std::string Nom;

  int32_t TailleSouhaiteePixels(int32_t delta = 0) const;
  int32_t TailleMinPixels() const;
  // Keys "<prefixe>.TailleSouhaitee", ".TailleMin", ".Nom".
  void Echanger(TProprietes& p, const std::string& prefixe, int32_t mode);
  bool operator==(const TPoliceImpression&) const = default;
};

// Four values: left (0), top (1), right (2), bottom (3), with their unit.
struct TMargesBase {
  std::array<long double, 4> Valeurs{0, 0, 0, 0};
  TypeUniteImp Unite = impCentimetre;

  // Value i in device pixels: horizontal resolution for 0 and 2.
  int32_t EnPixels(int i) const;
  long double EnMillimetres(bool horizontal, long double valeur) const;
  long double ValeurEnMillimetres(int i) const { return EnMillimetres(i == 0 || i == 2, Valeurs[size_t(i)]); }
  long double MargeMm(int i) const { return ValeurEnMillimetres(i); }
  bool operator==(const TMargesBase&) const = default;
};

struct TMarges : TMargesBase {
  TMarges() = default;
  TMarges(long double gauche, long double haut, long double droite, long double bas) {
    Valeurs = {gauche, haut, droite, bas};
  }
  long double& Gauche() { return Valeurs[0]; }
  long double& Haut() { return Valeurs[1]; }
  long double& Droite() { return Valeurs[2]; }
  long double& Bas() { return Valeurs[3]; }
};
struct TMargeVerticale : TMargesBase {
  explicit TMargeVerticale(long double v = 0) { Valeurs[1] = v; }
  long double& Vertical() { return Valeurs[1]; }
};
struct TGouttieres : TMargesBase {
  TGouttieres(long double h = 0, long double v = 0) {
    Valeurs[0] = h;
    Valeurs[1] = v;
  }
  long double& Horizontal() { return Valeurs[0]; }
  long double& Vertical() { return Valeurs[1]; }
};
struct TMargesHautEtBas : TMargesBase {
  TMargesHautEtBas(long double haut = 0, long double bas = 0) {
    Valeurs[1] = haut;
    Valeurs[3] = bas;
  }
  long double& Haut() { return Valeurs[1]; }
  long double& Bas() { return Valeurs[3]; }
};

// Paper formats of image targets, in millimetres (width, height): A5, A4, A3.
inline constexpr int32_t kFormatsPapierMm[3][2] = {{148, 210}, {210, 297}, {297, 420}};

struct TRenduImage {
  uint8_t Format = 1;  // 0 A5, 1 A4, 2 A3, 3 custom
  int32_t LargeurPerso = 1024;
  int32_t HauteurPerso = 768;
  uint8_t UnitePerso = 1;
  int32_t LargeurMax = 1600;
  int32_t HauteurMin = 300;

  void FixerLargeur(int32_t l);
  void FixerHauteur(int32_t h);
  // The page size in screen pixels; 0 x 0 for an unknown format.
  void TailleEcran(int32_t& largeur, int32_t& hauteur) const;
  void TailleDixiemesMm(int32_t& largeur, int32_t& hauteur) const;
  void Assigner(const TRenduImage& autre);
};

struct TRenduTitre {
  TPoliceImpression Police{12, 5, ""};
  bool Gras = true;
  uint8_t Alignement = 2;  // 0 left, 1 right, 2 centre
  TMargeVerticale MargeTitre{0.1L};
  TMargeVerticale MargeSousTitre{0.1L};
};

struct TOptionsRapport {
  bool TraceCadre = false;
  uint8_t Orientation = 1;  // 0 portrait, 1 landscape
  std::string Titre;
  bool Date = true, NumPage = true, NomBase = false, NomEtablissement = true;
  std::string TexteNomEtablissement;
  bool AvecPied = true;
  std::vector<std::string> Pied;
  TMarges Marges{1, 1, 1, 1};
  TMargesHautEtBas Bandes{0.5L, 0.5L};
  TPoliceImpression PoliceEntete{8, 5, "Arial"};
  TPoliceImpression PolicePied{8, 5, "Arial"};
  TMargeVerticale EspacePied{0.3L};
  std::string TexteNomBase;
  std::string NomProduit;
  int32_t ExemplairesParFeuille = 1;
  TGouttieres Gouttieres{1, 1};
  bool MarqueVisible = true;

  bool AvecEntete() const;
  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;
  void Echanger(TProprietes& p, int32_t mode);
};

VT_TEXTE(ImpressionOptions_RS_TitreNonPrecise, "Titre non précisé")

struct TOptionsImprimable {
  TOptionsImprimable();
  virtual ~TOptionsImprimable() = default;
  bool RenvoisIgnores = false;
  TRenduTitre RenduTitre;
  std::string Titre;
  TGouttieres Gouttieres{1, 1};
  TMarges MargesCellule{0.04L, 0.05L, 0.04L, 0.05L};
  TPoliceImpression Police{8, 3, "Arial"};
  bool EstRenvoisParBloc = false;
  uint8_t GestionRenvois = 0;
  TPoliceImpression PoliceCommentaire{8, 3, "Arial"};
  TMargeVerticale EspaceCommentaire{0.05L};

  int32_t HauteurLigne(int32_t delta = 0) const;
  int32_t HauteurLigneCommentaire(int32_t delta = 0) const;
  int32_t RetraitInterieur() const;
  // Descendants read and write their own keys after these.
  virtual void Charger(const TProprietes& p);
  virtual void Sauver(TProprietes& p) const;
  void Echanger(TProprietes& p, int32_t mode);
};

// Options of an output target; each target keeps them in its own sub-set.
class TOptionsCible {
 public:
  virtual ~TOptionsCible() = default;
  void Charger(const TProprietes& p) { Echanger(const_cast<TProprietes&>(p), kLireOptions); }
  void Sauver(TProprietes& p) { Echanger(p, kEcrireOptions); }
  virtual void Assigner(const TOptionsCible& autre);

  TMarges MargesPeripherique;
  bool UnDocumentParRessource = false;
  bool DeclencherAlerte = false;
  int32_t LimiteAlerte = 0;

 protected:
  virtual void Echanger(TProprietes& p, int32_t mode);
};

class TOptionsCibleImprimante : public TOptionsCible {
 public:
  // The device's unprintable margins from its physical offsets (device pixels).
  void LireMargesPeripherique(int32_t decalageX, int32_t decalageY, int32_t dpiX, int32_t dpiY);
  void Assigner(const TOptionsCible& autre) override;

  int32_t Copies = 1;
  int16_t FormatPapier = 0;  // 0: leave the device's
  bool CopiesTriees = false;
  int16_t Qualite = 0;
  std::vector<std::pair<std::string, int16_t>> Papiers;
  bool NoirEtBlanc = false;

 protected:
  void Echanger(TProprietes& p, int32_t mode) override;
};

class TOptionsCibleImage : public TOptionsCible {
 public:
  TOptionsCibleImage() { RenduImage.Format = 3; }
  TRenduImage RenduImage;

 protected:
  void Echanger(TProprietes& p, int32_t mode) override;
};

class TOptionsCiblePDF : public TOptionsCibleImage {
 public:
  TOptionsCiblePDF() {
    RenduImage.Format = 1;
    RenduImage.UnitePerso = 0;
  }
  void Assigner(const TOptionsCible& autre) override;
  std::string Dossier;
  bool OuvertureDossier = false;
  bool DemanderFichier = true;

 protected:
  void Echanger(TProprietes& p, int32_t mode) override;
};

class TOptionsCibleEmail : public TOptionsCibleImage {
 public:
  TOptionsCibleEmail() {
    RenduImage.Format = 1;
    RenduImage.UnitePerso = 0;
  }
  bool DocumentImprimable = true;
  bool ApercuDansEditeur = false;
  bool AjusterDansEditeur = true;
  uint8_t TypeDocument = 1;

 protected:
  void Echanger(TProprietes& p, int32_t mode) override;
};

}  // namespace vt
