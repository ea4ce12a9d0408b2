/*
 * Turns teachers or students into address labels placed on sheets of X by Y positions, and loads
 * and saves the settings of the sheet and the label. TRessourceEtiquettes holds a copy of the
 * resource table; Initialiser derives from it how many positions to walk and steps to the first,
 * and Suivant then moves on until Termine. For each position, PositionEtiquette gives the column
 * and row, NumeroEtiquette the label that belongs there, and TexteEtiquette its address items.
 * Apart from that walk, AxeEtiquettes gathers one axis in tenths of a millimetre so that its
 * checks can compare the labels with the page.
 */
#include "printing/product/rules/Etiquettes.h"

#include <algorithm>
#include <cstdlib>

#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/MethodesChaine.h"

namespace vt {

namespace {

// In the order of the margin indexes 0 to 3, which AxeEtiquettes also relies on (0 and 2 across, 1
// and 3 down). The words are part of the saved keys, so changing one loses the values already
// stored under it.
constexpr const char* kCotes[4] = {"Gauche", "Haut", "Droite", "Bas"};

// A label's sizes and gaps, read back when the set has them.
void LireReel(const TProprietes& p, const std::string& cle, long double& v) {
  SiPresente(p, cle, v, ValeurPropVersExtended);
}
void LireEntier(const TProprietes& p, const std::string& cle, int32_t& v) {
  SiPresente(p, cle, v, ValeurPropVersInteger);
}

}  // namespace

// ---- One label -------------------------------------------------------------------------------

TRenduEtiquette::TRenduEtiquette(const TMargesBase& marges) { AjusterPadding(marges); }

void TRenduEtiquette::AjusterPadding(const TMargesBase& marges) {
  // Compared in millimetres, stored in centimetres: a device margin of 5 mm against a padding of 3
  // mm gives 0.5.
  for (int i = 0; i < 4; ++i)
    Padding.Valeurs[size_t(i)] = std::max(marges.ValeurEnMillimetres(i), Padding.ValeurEnMillimetres(i)) / 10;
  // Set after the loop, since each side still had to be read in the former unit.
  Padding.Unite = impCentimetre;
}

void TRenduEtiquette::Charger(const TProprietes& p) {
  LireEntier(p, "Largeur", largeur_);
  LireEntier(p, "Hauteur", hauteur_);
  // No unit is saved with the padding: the numbers take the unit Padding already has, centimetres
  // once the constructor has run AjusterPadding.
  for (int i = 0; i < 4; ++i) LireReel(p, std::string("Padding.") + kCotes[i], Padding.Valeurs[size_t(i)]);
  TypeValeurProp v;
  if (p.Chercher("AvecStyleBold", v)) AvecStyleBold = ValeurPropVersBoolean(v);
}

void TRenduEtiquette::Sauver(TProprietes& p) const {
  p.DefinirValeur("Largeur", ValeurPropDepuisInteger(largeur_));
  p.DefinirValeur("Hauteur", ValeurPropDepuisInteger(hauteur_));
  SousEnsembleVide(p, "Padding");
  for (int i = 0; i < 4; ++i)
    p.DefinirValeur(std::string("Padding.") + kCotes[i], ValeurPropDepuisExtended(Padding.Valeurs[size_t(i)]));
  p.DefinirValeur("AvecStyleBold", ValeurPropDepuisBoolean(AvecStyleBold));
}

void TRenduEtiquetteVT::PaddingParDefaut(const TMargesBase& marges) {
  // Sizes are tenths of a millimetre, hence the 100 to reach centimetres: a label of 1050 by 370
  // gets 370 / 100 / 7, about 0.53 cm a side.
  const long double cote = std::min(Largeur(), Hauteur()) / 100.0L / 7;
  // The former padding is overwritten first, because AjusterPadding can enlarge a side but not
  // shrink it.
  for (auto& v : Padding.Valeurs) v = cote;
  Padding.Unite = impCentimetre;
  AjusterPadding(marges);
}

// ---- Options ---------------------------------------------------------------------------------

void TOptionsImprimableEtiquette::Charger(const TProprietes& p) {
  TOptionsImprimable::Charger(p);
  TypeValeurProp v;
  // A value other than kParcoursColonnes acts as the row order, both in FixerNombre and in
  // NumeroEtiquette.
  if (p.Chercher("OrdreParcours", v)) OrdreParcours = uint8_t(ValeurPropVersInteger(v));
  // Starting from the current counts keeps them when a key is absent. Going back through the
  // setters turns a stored 0 into 1, which the divisions by the sheet's count depend on.
  int32_t x = Planche.NombreEtiquettesX(), y = Planche.NombreEtiquettesY();
  LireEntier(p, "RenduPlanche.NombreEtiquettesX", x);
  LireEntier(p, "RenduPlanche.NombreEtiquettesY", y);
  Planche.FixerNombreEtiquettesX(x);
  Planche.FixerNombreEtiquettesY(y);
  LireReel(p, "RenduPlanche.Gouttieres.Horizontal", Planche.Gouttieres.Horizontal());
  LireReel(p, "RenduPlanche.Gouttieres.Vertical", Planche.Gouttieres.Vertical());
  for (int i = 0; i < 4; ++i)
    LireReel(p, std::string("RenduPlanche.Marges.") + kCotes[i], Planche.Marges.Valeurs[size_t(i)]);
  // The label reads its keys from the same set without a prefix, so Largeur, Hauteur, Padding and
  // AvecStyleBold must not be reused as option names.
  rendu_->Charger(p);
}

void TOptionsImprimableEtiquette::Sauver(TProprietes& p) const {
  TOptionsImprimable::Sauver(p);
  p.DefinirValeur("OrdreParcours", ValeurPropDepuisInteger(OrdreParcours));
  SousEnsembleVide(p, "RenduPlanche");
  SousEnsembleVide(p, "RenduPlanche.Marges");
  SousEnsembleVide(p, "RenduPlanche.Gouttieres");
  p.DefinirValeur("RenduPlanche.NombreEtiquettesX", ValeurPropDepuisInteger(Planche.NombreEtiquettesX()));
  p.DefinirValeur("RenduPlanche.NombreEtiquettesY", ValeurPropDepuisInteger(Planche.NombreEtiquettesY()));
  // The gutters are reached through non-const accessors; here they are just read.
  auto& g = const_cast<TGouttieres&>(Planche.Gouttieres);
  p.DefinirValeur("RenduPlanche.Gouttieres.Horizontal", ValeurPropDepuisExtended(g.Horizontal()));
  p.DefinirValeur("RenduPlanche.Gouttieres.Vertical", ValeurPropDepuisExtended(g.Vertical()));
  for (int i = 0; i < 4; ++i)
    p.DefinirValeur(std::string("RenduPlanche.Marges.") + kCotes[i],
                    ValeurPropDepuisExtended(Planche.Marges.Valeurs[size_t(i)]));
  rendu_->Sauver(p);
}

// ---- Positions -------------------------------------------------------------------------------

void TSourcesEtiquettes::Suivant() {
  if (Nombre <= 0) {
    Termine = true;
  } else {
    ++Indice;
    Termine = Indice > Nombre;
  }
  // Back to 0 at the end, so that a further call starts again at position 1.
  if (Termine) Indice = 0;
}

void TSourcesEtiquettes::FixerNombre(int32_t n, const TOptionsImprimableEtiquette& options) {
  if (n == 0) return;
  // Row by row, label n lies at position n and the count needs no conversion.
  if (options.OrdreParcours != kParcoursColonnes) {
    Nombre = n;
    return;
  }
  const int32_t X = options.Planche.NombreEtiquettesX(), Y = options.Planche.NombreEtiquettesY();
  const int32_t P = X * Y;
  // Full sheets s, then the r labels left on the last one, which fill g columns, the last of them
  // down to row k.
  const int32_t s = n / P, r = n - s * P;
  const int32_t g = (r + Y - 1) / Y;
  const int32_t k = ((n - 1) % Y) + 1;
  int32_t reste = 0;
  // Finds the last occupied position counted row by row. With one column it is that column's row
  // k; otherwise the bottom row decides, up to column g if that is full, else up to g - 1. On 2 by
  // 8, 11 labels give g = 2 and k = 3, so 7 x 2 + 1 = 15 positions; 3 labels give 2 x 2 + 1 = 5.
  if (r == 0)
    reste = 0;
  else if (g == 1)
    reste = (k - 1) * X + 1;
  else if (k == Y)
    reste = (Y - 1) * X + g;
  else
    reste = (Y - 1) * X + g - 1;
  Nombre = s * P + reste;
}

void PositionEtiquette(int32_t i, const TRenduPlanche& planche, int32_t& colonne, int32_t& ligne) {
  const int32_t X = planche.NombreEtiquettesX(), P = planche.NombreEtiquettes();
  if (i < 1) i = 1;
  colonne = ((i - 1) % X) + 1;
  // Taking 1 off before dividing keeps a sheet's last position on it: with 16 labels a sheet, 16
  // stays 16 (row 8 of 2 by 8) and 17 becomes 1.
  const int32_t surLaPlanche = i - ((i - 1) / P) * P;
  ligne = (surLaPlanche + X - 1) / X;
}

int32_t NumeroEtiquette(int32_t i, const TRenduPlanche& planche, uint8_t ordre) {
  if (ordre != kParcoursColonnes) return i;
  int32_t colonne = 1, ligne = 1;
  PositionEtiquette(i, planche, colonne, ligne);
  const int32_t P = planche.NombreEtiquettes();
  // The same floor of 1 as in PositionEtiquette, so both agree on the sheet. On 2 by 8, position
  // 18 is column 2, row 1 of the second sheet: 16 + 8 + 1 = label 25.
  const int32_t premiere = ((std::max(i, 1) - 1) / P) * P + 1;
  return (premiere - 1) + (colonne - 1) * planche.NombreEtiquettesY() + ligne;
}

// ---- Size checks -----------------------------------------------------------------------------

bool TypeAxeEtiquettes::HorsTolerance() const {
  // The space already leaves out the gutters: only the labels are set
  // against it (counting the gutters again refused every sheet with gutters
  // whose labels overflow by less than 1 %).
  const int64_t espace = EspaceDisponible();
  if (espace <= 0) return true;
  // Both directions count, and the product is taken in 64 bits. For a space of 2970, eight labels
  // of 374 (2992) are within 1 %, eight of 375 (3000) are not.
  return 100 * std::llabs(int64_t(Nombre) * Taille - espace) > espace;
}

bool TypeAxeEtiquettes::DernierAAjuster() const {
  const int32_t espace = EspaceDisponible();
  // True just for a slight overflow, such as 2992 in 2970, where the last label has to give up the
  // excess.
  return espace > 0 && int64_t(espace) < int64_t(Nombre) * Taille && !HorsTolerance();
}

bool TypeAxeEtiquettes::TaillesCompatibles() const {
  const int32_t espace = EspaceDisponible();
  // Labels smaller than the space pass however much room remains, although HorsTolerance would
  // reject a large gap; the tolerance matters only for an overflow.
  return espace >= 1 && (int64_t(Nombre) * Taille <= espace || !HorsTolerance());
}

TypeAxeEtiquettes AxeEtiquettes(bool horizontal, int32_t page, const TOptionsImprimableEtiquette& options) {
  const TRenduPlanche& planche = options.Planche;
  TypeAxeEtiquettes a;
  a.Page = page;
  a.Marge1 = int32_t(planche.Marges.ValeurEnMillimetres(horizontal ? 0 : 1) * 10);
  a.Marge2 = int32_t(planche.Marges.ValeurEnMillimetres(horizontal ? 2 : 3) * 10);
  // The vertical gutter lies between columns, the horizontal one between rows.
  a.Gouttiere = int32_t(planche.Gouttieres.Valeurs[horizontal ? 1 : 0] * 100);
  a.Nombre = horizontal ? planche.NombreEtiquettesX() : planche.NombreEtiquettesY();
  a.Taille = horizontal ? options.Etiquette().Largeur() : options.Etiquette().Hauteur();
  return a;
}

// ---- Resource labels -------------------------------------------------------------------------

void TRessourceEtiquettes::FixerRessources(const TTableRessourcesImp& table) {
  // Emptied first, so the new table replaces the earlier one.
  table_.Vider();
  table_.AjouterTable(table);
}

int32_t TRessourceEtiquettes::Initialiser(const TOptionsImprimableEtiquette& options) {
  if (table_.Nombre() == 0) return 0;
  FixerNombre(NombreRessources(), options);
  Termine = false;
  Suivant();
  // Positions, not resources: in column order this can exceed the table's count, as the gaps
  // between labels are walked too.
  return Nombre;
}

void TRessourceEtiquettes::Vider() {
  TSourcesEtiquettes::Vider();
  table_.Vider();
}

void TRessourceEtiquettes::TexteEtiquette(int32_t numero, const TOptionsImprimableEtiquette& options,
                                          TypeInfosCours& infos) {
  infos.clear();
  // Column order does reach numbers past the table: with 11 labels on 2 by 8, position 8 maps to
  // label 12. The empty list leaves that place blank.
  if (numero < 1 || numero > NombreRessources()) return;
  AdresseEtiquette(table_.Numero(numero - 1), table_.Genre(numero - 1), options.Etiquette().AvecStyleBold, infos);
}

// Items are appended to infos without clearing it, which TexteEtiquette does beforehand. A record
// that can't be read adds nothing.
void AdresseEtiquette(uint32_t numero, uint8_t genre, bool gras, TypeInfosCours& infos) {
  std::string nom, adresse1, adresse2, codePostal, ville;
  if (genre == kGenreImpProfesseur) {
    TypeRessourceXi r{};
    if (!TRessource::Lire(numero, r)) return;
    nom = NomCompletProfesseur(numero, true, true);
    adresse1 = r.adresse1.Texte();
    adresse2 = r.adresse2.Texte();
    codePostal = r.codePostal.Texte();
    ville = VilleRessource(numero);
  } else if (genre == kGenreImpEleve) {
    if (!XiEleve) return;
    TPositionXi position(XiEleve);
    // The student functions below take no number and work on the current record, so this read has
    // to succeed first.
    if (!XiLire(XiEleve, numero)) return;
    nom = NomPrenomEleveCourant();
    adresse1 = Adresse1EleveCourant();
    adresse2 = Adresse2EleveCourant();
    codePostal = CodePostalEleveCourant();
    ville = VilleEleveCourant();
  } else {
    return;
  }
  const uint8_t style = gras ? kStyleGras : 0;
  bool premiereLigne = false;
  // Trims a copy and tells whether an item was added; the second address line depends on that
  // answer.
  auto ajouter = [&](const std::string& texte, uint8_t enchainement) {
    std::string t = texte;
    TMethodesChaine::SupprimerEspaces(t);
    if (t.empty()) return false;
    infos.push_back({t, style, enchainement});
    return true;
  };
  ajouter(nom, kEnchainementPremier);
  premiereLigne = ajouter(adresse1, kEnchainementPremier);
  // Follows the first address line on a new line, or takes its place as the opening item when that
  // one is blank.
  ajouter(adresse2, premiereLigne ? kEnchainementNouvelleLigne : kEnchainementPremier);
  ajouter(codePostal, kEnchainementPremier);
  // Chained to the postcode, so both print on one line.
  ajouter(ville, kEnchainementMemeLigne);
}

}  // namespace vt
