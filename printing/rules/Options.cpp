/*
 * Holds the settings of a printout and of its output targets, and converts their sizes to pixels
 * or millimetres. Stored settings pass through the Echanger methods, which name each key once for
 * both directions, the mode telling reading from writing. A derived target calls its base's
 * Echanger first, then adds its own keys. Assigner copies the common fields from another target
 * and the particular ones only when the source is of the matching kind. Conversions that depend on
 * a resolution go through the converter given by ConvertisseurRequis.
 */
#include "printing/rules/Options.h"

#include <algorithm>
#include <cmath>

#include "printing/rules/ExceptionsImpression.h"

namespace vt {

namespace {

// The break goes before each line but the first, so the text gets no final break: "a" and "b" give
// "a", CR LF, "b".
std::string JoindreLignes(const std::vector<std::string>& lignes) {
  std::string texte;
  for (size_t i = 0; i < lignes.size(); ++i) texte += (i ? "\r\n" : "") + lignes[i];
  return texte;
}

// Lines as a string list reads them: CR LF, CR or LF end a line; a final
// line break does not make an empty line.
std::vector<std::string> SeparerLignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::string ligne;
  for (size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    if (c == '\r' || c == '\n') {
      lignes.push_back(ligne);
      ligne.clear();
      // The LF of a CR LF pair is skipped, or it would count as a second line end and add an empty
      // line.
      if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else {
      ligne += c;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

// The property set exchanges 32-bit integers, so the value passes through a wider copy.
void EchangerInt16(TProprietes& p, std::string_view cle, int16_t& v, int32_t mode) {
  int32_t x = v;
  p.EchangerInteger(cle, x, mode);
  v = int16_t(x);
}

// A byte option stored as an integer; a value of another kind is refused
// like every other key.
void EchangerOctet(TProprietes& p, std::string_view cle, uint8_t& v, int32_t mode) {
  int32_t x = v;
  p.EchangerInteger(cle, x, mode);
  v = uint8_t(x);
}

// True for an empty text as well.
bool EstBlanc(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' '; });
}

}  // namespace

// Makes sure the key holds a property set: an existing set keeps its contents, while a missing
// value or one of another kind is replaced by an empty set.
void SousEnsembleVide(TProprietes& p, const std::string& cle) {
  TypeValeurProp v;
  if (p.Chercher(cle, v) && v.genre == tvProprietes) return;
  p.DefinirValeur(cle, ValeurPropDepuisProprietes(new TProprietes()));
}

// The delta is in points and is added before the conversion, so it scales with the resolution like
// the size itself.
int32_t TPoliceImpression::TailleSouhaiteePixels(int32_t delta) const {
  return ConvertisseurRequis().PointsVersPixels(TailleSouhaitee + delta);
}
int32_t TPoliceImpression::TailleMinPixels() const { return ConvertisseurRequis().PointsVersPixels(TailleMin); }

void TPoliceImpression::Echanger(TProprietes& p, const std::string& prefixe, int32_t mode) {
  p.EchangerInteger(prefixe + ".TailleSouhaitee", TailleSouhaitee, mode);
  p.EchangerInteger(prefixe + ".TailleMin", TailleMin, mode);
  p.EchangerString(prefixe + ".Nom", Nom, mode);
}

// Indices 0 and 2 are the horizontal margins, 1 and 3 the vertical ones; the two directions are
// converted separately because their resolutions may differ.
int32_t TMargesBase::EnPixels(int i) const {
  long double v = Valeurs[size_t(i)];
  // Pixels need no converter, only rounding to the nearest, halves upwards: 2.5 gives 3.
  if (Unite == impPixel) return int32_t(std::floor(v + 0.5L));
  const TConvertisseurUnitesImp& c = ConvertisseurRequis();
  bool horizontal = i == 0 || i == 2;
  if (Unite == impInch) return horizontal ? c.PoucesVersPixelsX(v) : c.PoucesVersPixelsY(v);
  return horizontal ? c.CentimetresVersPixelsX(v) : c.CentimetresVersPixelsY(v);
}

long double TMargesBase::EnMillimetres(bool horizontal, long double valeur) const {
  switch (Unite) {
    case impCentimetre: return valeur * 10;
    case impInch: return valeur * 25.4L;
    case impPixel: {
      const TConvertisseurUnitesImp& c = ConvertisseurRequis();
      int32_t px = ArrondiImp(valeur);
      // Goes by way of screen pixels, since the millimetre conversion starts from those.
      return horizontal ? c.PixelsEcranVersMillimetresX(c.PixelsVersPixelsEcranX(px))
                        : c.PixelsEcranVersMillimetresY(c.PixelsVersPixelsEcranY(px));
    }
  }
  return 0;
}

void TRenduImage::FixerLargeur(int32_t l) { LargeurPerso = std::min(l, LargeurMax); }
void TRenduImage::FixerHauteur(int32_t h) { HauteurPerso = std::max(h, HauteurMin); }

// Formats 0 to 2 index the paper table, 3 takes the custom size, and any other value leaves both
// sizes at zero.
void TRenduImage::TailleEcran(int32_t& largeur, int32_t& hauteur) const {
  largeur = hauteur = 0;
  if (Format <= 2) {
    const TConvertisseurUnitesImp& c = ConvertisseurRequis();
    largeur = c.MillimetresVersPixelsEcranX(kFormatsPapierMm[Format][0]);
    hauteur = c.MillimetresVersPixelsEcranY(kFormatsPapierMm[Format][1]);
  } else if (Format == 3) {
    largeur = LargeurPerso;
    hauteur = HauteurPerso;
  }
}

void TRenduImage::TailleDixiemesMm(int32_t& largeur, int32_t& hauteur) const {
  largeur = hauteur = 0;
  if (Format <= 2) {
    largeur = kFormatsPapierMm[Format][0] * 10;
    hauteur = kFormatsPapierMm[Format][1] * 10;
  } else if (Format == 3) {
    const TConvertisseurUnitesImp& c = ConvertisseurRequis();
    // Multiplied by ten before rounding, which keeps the tenth: 26.46 mm gives 265, not 260.
    largeur = ArrondiImp(c.PixelsEcranVersMillimetresX(LargeurPerso) * 10);
    hauteur = ArrondiImp(c.PixelsEcranVersMillimetresY(HauteurPerso) * 10);
  }
}

void TRenduImage::Assigner(const TRenduImage& autre) {
  Format = autre.Format;
  LargeurPerso = autre.LargeurPerso;
  HauteurPerso = autre.HauteurPerso;
  UnitePerso = autre.UnitePerso;
}

// A name that is switched on but blank does not call for a header by itself.
bool TOptionsRapport::AvecEntete() const {
  return Date || NumPage || (NomBase && !EstBlanc(TexteNomBase)) ||
         (NomEtablissement && !EstBlanc(TexteNomEtablissement));
}

// Echanger serves both directions and so takes a modifiable set; the cast relies on the reading
// mode leaving that set alone.
void TOptionsRapport::Charger(const TProprietes& p) { Echanger(const_cast<TProprietes&>(p), kLireOptions); }
void TOptionsRapport::Sauver(TProprietes& p) const { const_cast<TOptionsRapport*>(this)->Echanger(p, kEcrireOptions); }

void TOptionsRapport::Echanger(TProprietes& p, int32_t mode) {
  EchangerOctet(p, "Orientation", Orientation, mode);
  p.EchangerBoolean("Page.AvecPied", AvecPied, mode);
  // The footer is stored as a single text. Only reading splits it back into lines, so saving
  // leaves Pied untouched.
  std::string pied = JoindreLignes(Pied);
  p.EchangerString("Page.Pied", pied, mode);
  if (mode == kLireOptions) Pied = SeparerLignes(pied);
  p.EchangerBoolean("Page.Entete.NomBase", NomBase, mode);
  p.EchangerBoolean("Page.Entete.NomEtablissement", NomEtablissement, mode);
  p.EchangerBoolean("Page.Entete.NumPage", NumPage, mode);
  p.EchangerBoolean("Page.Entete.Date", Date, mode);
  p.EchangerExtended("Page.Marges.Haut", Marges.Haut(), mode);
  p.EchangerExtended("Page.Marges.Bas", Marges.Bas(), mode);
  p.EchangerExtended("Page.Marges.Gauche", Marges.Gauche(), mode);
  p.EchangerExtended("Page.Marges.Droite", Marges.Droite(), mode);
  PolicePied.Echanger(p, "PolicePied", mode);
}

TOptionsImprimable::TOptionsImprimable() : Titre(ImpressionOptions_RS_TitreNonPrecise.Texte()) {}

// Height of one text line with the top and bottom cell margins around it.
int32_t TOptionsImprimable::HauteurLigne(int32_t delta) const {
  return Police.TailleSouhaiteePixels(delta) + MargesCellule.EnPixels(1) + MargesCellule.EnPixels(3);
}
int32_t TOptionsImprimable::HauteurLigneCommentaire(int32_t delta) const {
  return PoliceCommentaire.TailleSouhaiteePixels(delta) + MargesCellule.EnPixels(1) + MargesCellule.EnPixels(3);
}
int32_t TOptionsImprimable::RetraitInterieur() const {
  int32_t m = MargesCellule.EnPixels(0);
  for (int i = 1; i < 4; ++i) m = std::min(m, MargesCellule.EnPixels(i));
  // Three quarters of the smallest cell margin, and at least one pixel: a margin of 10 gives 7, 2
  // gives 1, and 1 or 0 gives 1.
  return 3 * m > 3 ? (3 * m) / 4 : 1;
}

void TOptionsImprimable::Charger(const TProprietes& p) { Echanger(const_cast<TProprietes&>(p), kLireOptions); }
void TOptionsImprimable::Sauver(TProprietes& p) const {
  const_cast<TOptionsImprimable*>(this)->Echanger(p, kEcrireOptions);
}

void TOptionsImprimable::Echanger(TProprietes& p, int32_t mode) {
  EchangerOctet(p, "GestionRenvois", GestionRenvois, mode);
  Police.Echanger(p, "Police", mode);
  p.EchangerBoolean("EstRenvoisParBloc", EstRenvoisParBloc, mode);
  RenduTitre.Police.Echanger(p, "RenduTitre.Police", mode);
  PoliceCommentaire.Echanger(p, "PoliceCommentaire", mode);
}

void TOptionsCible::Assigner(const TOptionsCible& autre) {
  MargesPeripherique = autre.MargesPeripherique;
  UnDocumentParRessource = autre.UnDocumentParRessource;
  DeclencherAlerte = autre.DeclencherAlerte;
  LimiteAlerte = autre.LimiteAlerte;
}

// Of the common fields, only this one is exchanged with the property set; the alert settings and
// device margins are not.
void TOptionsCible::Echanger(TProprietes& p, int32_t mode) {
  p.EchangerBoolean("UnDocumentParRessource", UnDocumentParRessource, mode);
}

// Takes the offsets in device pixels and works the margins out in centimetres: 300 pixels at 600
// dpi are half an inch, 1.27 cm. Only the left and top offsets are known, so the right and bottom
// margins repeat them.
void TOptionsCibleImprimante::LireMargesPeripherique(int32_t decalageX, int32_t decalageY, int32_t dpiX,
                                                     int32_t dpiY) {
  if (dpiX <= 0 || dpiY <= 0) throw EExceptionImpression("Résolution de périphérique invalide");
  MargesPeripherique = TMarges();
  // The product with 2.54L comes first and makes the whole calculation floating point; dividing
  // the integers first would lose the fraction.
  MargesPeripherique.Gauche() = decalageX * 2.54L * 100 / dpiX / 100;
  MargesPeripherique.Haut() = decalageY * 2.54L * 100 / dpiY / 100;
  MargesPeripherique.Droite() = MargesPeripherique.Gauche();
  MargesPeripherique.Bas() = MargesPeripherique.Haut();
}

void TOptionsCibleImprimante::Assigner(const TOptionsCible& autre) {
  TOptionsCible::Assigner(autre);
  // A source of another kind has none of these fields, and the printer's own values then stay as
  // they are.
  if (auto* a = dynamic_cast<const TOptionsCibleImprimante*>(&autre)) {
    // Appended, not replaced: the list may hold a paper twice afterwards.
    Papiers.insert(Papiers.end(), a->Papiers.begin(), a->Papiers.end());
    Copies = a->Copies;
    FormatPapier = a->FormatPapier;
    CopiesTriees = a->CopiesTriees;
    Qualite = a->Qualite;
    NoirEtBlanc = a->NoirEtBlanc;
  }
}

void TOptionsCibleImprimante::Echanger(TProprietes& p, int32_t mode) {
  TOptionsCible::Echanger(p, mode);
  p.EchangerBoolean("CopiesTriees", CopiesTriees, mode);
  EchangerInt16(p, "FormatPapier", FormatPapier, mode);
  p.EchangerBoolean("NoirEtBlanc", NoirEtBlanc, mode);
}

void TOptionsCibleImage::Echanger(TProprietes& p, int32_t mode) {
  TOptionsCible::Echanger(p, mode);
  // Older saves kept the image keys in a sub-set of their own.
  std::string prefixe;
  TypeValeurProp v;
  // The prefix is set only when reading a set that has this sub-set, for instance
  // "ImageHTML.FormatDocument"; saving uses the plain keys.
  if (mode == kLireOptions && p.Chercher("ImageHTML", v) && v.genre == tvProprietes) prefixe = "ImageHTML.";
  EchangerOctet(p, prefixe + "FormatDocument", RenduImage.Format, mode);
  int32_t largeur = RenduImage.LargeurPerso, hauteur = RenduImage.HauteurPerso;
  p.EchangerInteger(prefixe + "TailleDocumentPersonnaliseX", largeur, mode);
  p.EchangerInteger(prefixe + "TailleDocumentPersonnaliseY", hauteur, mode);
  // The sizes are read into copies so that a changed value goes through the setters and their
  // limits. An unchanged size is not passed through them.
  if (mode == kLireOptions) {
    if (largeur != RenduImage.LargeurPerso) RenduImage.FixerLargeur(largeur);
    if (hauteur != RenduImage.HauteurPerso) RenduImage.FixerHauteur(hauteur);
  }
  EchangerOctet(p, prefixe + "UniteDocumentPersonnalise", RenduImage.UnitePerso, mode);
}

void TOptionsCiblePDF::Assigner(const TOptionsCible& autre) {
  TOptionsCible::Assigner(autre);
  // The image size is copied only from another PDF target; any other source gives just the common
  // fields.
  if (auto* a = dynamic_cast<const TOptionsCiblePDF*>(&autre)) {
    RenduImage.Assigner(a->RenduImage);
    Dossier = a->Dossier;
    UnDocumentParRessource = a->UnDocumentParRessource;
    OuvertureDossier = a->OuvertureDossier;
    DemanderFichier = a->DemanderFichier;
  }
}

void TOptionsCiblePDF::Echanger(TProprietes& p, int32_t mode) {
  TOptionsCibleImage::Echanger(p, mode);
  p.EchangerBoolean("OuvertureDossier", OuvertureDossier, mode);
}

// The keys below never take the older sub-set's prefix, which applies to the image keys of the
// base alone.
void TOptionsCibleEmail::Echanger(TProprietes& p, int32_t mode) {
  TOptionsCibleImage::Echanger(p, mode);
  p.EchangerBoolean("DocumentImprimable", DocumentImprimable, mode);
  p.EchangerBoolean("ApercuDansEditeur", ApercuDansEditeur, mode);
  p.EchangerBoolean("AjusterDansEditeur", AjusterDansEditeur, mode);
  EchangerOctet(p, "TypeDocument", TypeDocument, mode);
  // A mail must carry the printout one way or the other.
  if (mode == kLireOptions && !DocumentImprimable && !ApercuDansEditeur) DocumentImprimable = true;
}

}  // namespace vt
