/*
 * Holds the settings of the establishment header, a logo and some lines of text with their fonts
 * and colours, and draws it on a canvas. The stream reader fills the fields directly, while the
 * setters signal a change under a number; AppliquerModification turns such a number and its value
 * back into a call of the same setter. Logo sizes are shares of a box 252 wide and 84 high, scaled
 * to the real rectangle at drawing time. The writer and the reader must keep the same order of
 * fields.
 */
#include "domain/parametres/ParametresEtablissementEntete.h"

#include <algorithm>
#include <cmath>

#include "base/parametres/ModificationParametres.h"
#include "database/bases/NetBase.h"
#include "database/stores/FluxSerialisable.h"
#include "domain/parametres/ImageBMP.h"
#include "foundation/object/Exceptions.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {
// Kinds of the journalled changes.
enum : int32_t {
  // These values are the codes AppliquerModification receives, so they must agree between sender
  // and receiver. They stay below 9, where the codes of the text lines begin.
  GenreLogo = 0,
  GenreAfficherLeLogo = 1,
  GenreTailleVerticale = 2,
  GenreTailleHorizontale = 3,
  GenreAfficherLeTexte = 4,
  GenreProportions = 5,
  GenreAffichageADroite = 6,
  GenreAffichageCadre = 7,
  GenreAlignementTexte = 8,
};
// Field r (0 text, 1 authorisation, 2 font, 3 size, 4 style, 5 colour) of line k.
constexpr int32_t GenreLigne(uint32_t k, int32_t rang) { return int32_t(6 * k + 3) + rang; }

// Indexed by the alignment value when the database row is filled, so the order must follow the
// enumeration.
constexpr const char* NomsAlignement[] = {"at_Gauche", "at_Centre", "at_Droit"};

// ModifierLigne deduces a single T from the field, the value and this function, so the first
// parameter must be exactly the field's type: one wrapper for int32_t and one for uint16_t. Both
// produce an integer parameter, which is why heights and styles are looked up as integers when a
// change is applied.
TCustomParametre* Entier(int32_t v, const std::string& cle) { return TParametresBase::ParametreEntier(v, cle); }
TCustomParametre* Mot(uint16_t v, const std::string& cle) { return TParametresBase::ParametreEntier(v, cle); }

// One character off the end of a UTF-8 text.
void RetirerDernierCaractere(std::string& texte) {
  while (!texte.empty() && (uint8_t(texte.back()) & 0xC0) == 0x80) texte.pop_back();
  // The continuation bytes are gone by now, so this takes the lead byte: C3 A9 loses A9 in the
  // loop and C3 here. An empty text is left alone.
  if (!texte.empty()) texte.pop_back();
}

// The aspect of the logo gives its width in 252nds for a height of 84.
uint32_t LargeurSelonAspect(const std::string& bmp) {
  // An unreadable picture gets a square, 84 by 84. Otherwise the height cannot be zero, since
  // LireEnteteBMP refuses that, and the division holds. A picture of 96 by 48 gives 96 × 84 / 48 =
  // 168, two thirds of the box's width.
  TypeEnteteBMP entete;
  if (!LireEnteteBMP(bmp, entete)) return 84;
  return uint32_t(uint64_t(entete.largeur) * 84 / entete.hauteur);
}
}  // namespace

TParametresEtablissementEntete::TParametresEtablissementEntete(TNetBase* base)
    : TParametresBaseVT(NomParametresEtablissementEntete, base) {
  Initialiser();
}

// Lines are numbered from 1 outside and from 0 in the arrays. A number out of range throws rather
// than being clamped.
size_t TParametresEtablissementEntete::Ligne(uint32_t k) {
  if (k < 1 || k > NombreLignesEntete) throw ERangeError(Format(SupParametresEtab_RS_IndiceLigne_D.Texte(), {k}));
  return k - 1;
}

// Fonts have their own, separate bound: the lines after the first share the second font when
// drawn, so a line number is not always a font number.
size_t TParametresEtablissementEntete::IndicePolice(uint32_t k) {
  if (k < 1 || k > NombrePolicesEntete) throw ERangeError(Format(SupParametresEtab_RS_IndiceLigne_D.Texte(), {k}));
  return k - 1;
}

void TParametresEtablissementEntete::Initialiser() {
  ChargerLogoParDefaut();
  AfficherLeLogo = true;
  AfficherLeTexte = true;
  AffichageADroite = true;
  AffichageCadre = true;
  AlignementTexte = at_Gauche;
  for (size_t i = 0; i < NombreLignesEntete; ++i) {
    texte_[i].clear();
    autorisation_[i] = true;
    height_[i] = 9;
    style_[i] = 0;
    couleur_[i] = 0;
  }
  for (auto& police : police_) police = "Arial";
}

// Used both for the initial state and when ModifierLogo gets no bytes. The sizes are reset with
// the picture because the width depends on its aspect.
void TParametresEtablissementEntete::ChargerLogoParDefaut() {
  Logo = LogoParDefautBMP();
  Proportions = true;
  TailleVerticale = 84;
  TailleHorizontale = LargeurSelonAspect(Logo);
}

void TParametresEtablissementEntete::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
  // Only a binary formatter can carry raw bytes. With any other one the length is written as 0,
  // and a reader that meets 0 keeps the logo it already has.
  f->EcrireCardinal(binaire ? uint32_t(Logo.size()) : 0);
  if (binaire && !Logo.empty()) binaire->EcrireDonnee(Logo.data(), int32_t(Logo.size()));
  f->EcrireBoolean(AfficherLeLogo);
  f->EcrireCardinal(TailleVerticale);
  f->EcrireCardinal(TailleHorizontale);
  f->EcrireBoolean(AfficherLeTexte);
  f->EcrireBoolean(Proportions);
  f->EcrireBoolean(AffichageADroite);
  f->EcrireBoolean(AffichageCadre);
  f->EcrireCardinal(uint32_t(AlignementTexte));
  for (uint32_t k = 1; k <= NombreLignesEntete; ++k) {
    f->EcrireString(texte_[k - 1]);
    f->EcrireBoolean(autorisation_[k - 1]);
    // An empty font is written for the lines that have none, so that every line takes the same six
    // fields in the stream.
    f->EcrireString(k <= NombrePolicesEntete ? police_[k - 1] : std::string());
    f->EcrireWord(height_[k - 1]);
    f->EcrireWord(style_[k - 1]);
    f->EcrireInteger(couleur_[k - 1]);
  }
}

void TParametresEtablissementEntete::LireNom(IFormatter* f) {
  TParametresBaseVT::LireNom(f);
  const uint32_t taille = parametres::LireCardinal(f);
  if (taille > 0) {
    // Bounded by what the stream still holds before anything is allocated.
    TStream* flux = f->Flux();
    auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
    // Without a stream to measure or a binary formatter the announced bytes could not be read, so
    // a nonzero length is an error then too. The remaining size is held at 0 or more before the
    // unsigned comparison, as a negative one would look enormous.
    if (!flux || !binaire || uint64_t(taille) > uint64_t(std::max<int64_t>(0, flux->Size() - flux->Position())))
      LeverErreurNet<EExceptionLectureFichier>(SupParametresEtab_RS_LogoIllisible.Texte());
    // Read into a local text and checked before it replaces Logo, so a picture that is refused
    // leaves the previous one in place.
    std::string octets(taille, '\0');
    parametres::Lu(binaire->LireDonnee(octets.data(), int32_t(taille)), int32_t(taille));
    TypeEnteteBMP entete;
    if (!LireEnteteBMP(octets, entete))
      LeverErreurNet<EExceptionLectureFichier>(SupParametresEtab_RS_LogoIllisible.Texte());
    Logo = std::move(octets);
  }
  AfficherLeLogo = parametres::LireBooleen(f);
  TailleVerticale = parametres::LireCardinal(f);
  TailleHorizontale = parametres::LireCardinal(f);
  AfficherLeTexte = parametres::LireBooleen(f);
  Proportions = parametres::LireBooleen(f);
  AffichageADroite = parametres::LireBooleen(f);
  AffichageCadre = parametres::LireBooleen(f);
  // The low byte; a value this program does not know reads as the left.
  const uint8_t alignement = uint8_t(parametres::LireCardinal(f) & 0xFF);
  AlignementTexte = alignement <= at_Droit ? TypeAlignementTexte(alignement) : at_Gauche;
  for (uint32_t k = 1; k <= NombreLignesEntete; ++k) {
    texte_[k - 1] = parametres::LireChaine(f);
    autorisation_[k - 1] = parametres::LireBooleen(f);
    // Read for every line, even when it is then dropped, or the height that follows would be taken
    // from the wrong place.
    std::string police = parametres::LireChaine(f);
    if (k <= NombrePolicesEntete) police_[k - 1] = std::move(police);
    uint16_t mot = 0;
    parametres::Lu(f->LireWord(mot), 2);
    height_[k - 1] = mot;
    parametres::Lu(f->LireWord(mot), 2);
    style_[k - 1] = mot;
    // The cast gives the sign back: 0xFFFFFFFF becomes -1.
    couleur_[k - 1] = int32_t(parametres::LireCardinal(f));
  }
}

void TParametresEtablissementEntete::ModifierLogo(const std::string& bmp) {
  TypeEnteteBMP entete;
  // Checked before anything is saved or changed, so an unreadable picture throws and leaves the
  // settings as they were. No bytes at all is a valid request: it asks for the default logo.
  if (!bmp.empty() && !LireEnteteBMP(bmp, entete)) throw EConvertError(SupParametresEtab_RS_LogoIllisible.Texte());
  // Has to come before the assignment, while the old logo and sizes are still in the fields.
  SauvegarderPourAnnulation();
  if (bmp.empty())
    ChargerLogoParDefaut();
  else
    Logo = bmp;
  TDictionnaireParametres valeurs;
  auto* flux = Nouveau<TFluxSerialisable>();
  // Carries the bytes now in Logo, not the argument: a request for the default logo travels as the
  // picture itself. Writing leaves the position at the end, which is why the receiving side
  // rewinds.
  flux->Write(Logo.data(), int64_t(Logo.size()));
  auto* parametre = TParametreObject::CreateNomme("", false);
  parametre->SetValeur(flux);
  parametre->LibererValeur = true;
  AjouterParametre(valeurs, parametre);
  parametres::Signaler(*this, GenreLogo, valeurs);
}

// The last argument is the form the value travels in, and it must match the lookup in
// AppliquerModification: Booleen with ChercherBooleen, Cardinal with ChercherCardinal. A mismatch
// would make the applied change go unnoticed.
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierAfficherLeLogo, bool, AfficherLeLogo, GenreAfficherLeLogo, Booleen)
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierTailleVerticale, uint32_t, TailleVerticale, GenreTailleVerticale, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierTailleHorizontale, uint32_t, TailleHorizontale, GenreTailleHorizontale, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierAfficherLeTexte, bool, AfficherLeTexte, GenreAfficherLeTexte, Booleen)
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierProportions, bool, Proportions, GenreProportions, Booleen)
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierAffichageADroite, bool, AffichageADroite, GenreAffichageADroite, Booleen)
VT_MODIFIER_PARAMETRE(TParametresEtablissementEntete, ModifierAffichageCadre, bool, AffichageCadre, GenreAffichageCadre, Booleen)
void TParametresEtablissementEntete::ModifierAlignementTexte(TypeAlignementTexte valeur) {
  // The enumeration goes through a 32-bit copy because it travels as a cardinal. The field itself
  // takes the value only when Modifier returns true.
  uint32_t courant = AlignementTexte;
  if (parametres::Modifier(*this, courant, uint32_t(valeur), GenreAlignementTexte, &parametres::Cardinal))
    AlignementTexte = valeur;
}

template <class T>
void TParametresEtablissementEntete::ModifierLigne(T& champ, const T& valeur, uint32_t k, int32_t rang,
                                                   TCustomParametre* (*parametre)(T, const std::string&)) {
  parametres::Modifier(*this, champ, valeur, GenreLigne(k, rang), parametre);
}

// A setter of one field of header line k: the field, its rank among the
// line's six, and the form its value travels in.
#define VT_MODIFIER_LIGNE(Methode, Type, champ, rang, Conversion) \
  void TParametresEtablissementEntete::Methode(uint32_t k, Type valeur) { ModifierLigne(champ, valeur, k, rang, Conversion); }
// The index is checked while the arguments are evaluated, so a wrong k throws before ModifierLigne
// starts and nothing is changed. The ranks 0 to 5 are those of the switch at the end of
// AppliquerModification.
VT_MODIFIER_LIGNE(ModifierTexte, const std::string&, texte_[Ligne(k)], 0, &parametres::Chaine)
VT_MODIFIER_LIGNE(ModifierAutorisationTexte, bool, autorisation_[Ligne(k)], 1, &parametres::Booleen)
VT_MODIFIER_LIGNE(ModifierPolice, const std::string&, police_[IndicePolice(k)], 2, &parametres::Chaine)
VT_MODIFIER_LIGNE(ModifierHeight, uint16_t, height_[Ligne(k)], 3, &Mot)
VT_MODIFIER_LIGNE(ModifierStyle, uint16_t, style_[Ligne(k)], 4, &Mot)
VT_MODIFIER_LIGNE(ModifierCouleur, int32_t, couleur_[Ligne(k)], 5, &Entier)
#undef VT_MODIFIER_LIGNE

void TParametresEtablissementEntete::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  // Receives the value found for the code. When it is absent or of another form, the lookup fails
  // and the change is ignored without an error.
  bool b = false;
  uint32_t c = 0;
  int32_t e = 0;
  std::string s;
  switch (code) {
    case GenreLogo: {
      auto* parametre = dynamic_cast<TParametreObject*>(p.Parametre(""));
      auto* flux = parametre ? dynamic_cast<TFluxSerialisable*>(parametre->GetValeur()) : nullptr;
      if (!flux) return;
      // The picture from the start of the stream, wherever it was left.
      std::string octets(size_t(flux->Size()), '\0');
      flux->SetPosition(0);
      flux->Read(octets.data(), int64_t(octets.size()));
      // Goes through the setter, so the bytes are checked again: an empty stream brings back the
      // default logo and an unreadable picture throws.
      ModifierLogo(octets);
      return;
    }
    case GenreAfficherLeLogo: if (p.ChercherBooleen("", b)) ModifierAfficherLeLogo(b); return;
    case GenreTailleVerticale: if (p.ChercherCardinal("", c)) ModifierTailleVerticale(c); return;
    case GenreTailleHorizontale: if (p.ChercherCardinal("", c)) ModifierTailleHorizontale(c); return;
    case GenreAfficherLeTexte: if (p.ChercherBooleen("", b)) ModifierAfficherLeTexte(b); return;
    case GenreProportions: if (p.ChercherBooleen("", b)) ModifierProportions(b); return;
    case GenreAffichageADroite: if (p.ChercherBooleen("", b)) ModifierAffichageADroite(b); return;
    case GenreAffichageCadre: if (p.ChercherBooleen("", b)) ModifierAffichageCadre(b); return;
    case GenreAlignementTexte:
      // A value past the last alignment is ignored here and the current one stays, whereas the
      // stream reader falls back to the left.
      if (p.ChercherCardinal("", c) && c <= at_Droit) ModifierAlignementTexte(TypeAlignementTexte(c));
      return;
    default: break;
  }
  // Codes 0 to 8 have all returned above, so this stops the negative ones before the unsigned
  // conversion.
  if (code < 9) return;
  const uint32_t k = uint32_t(code - 9) / 6 + 1;
  // A line or font past the header's is a command this program did not write.
  if (k > NombreLignesEntete) return;
  switch ((code - 9) % 6) {
    case 0: if (p.ChercherChaine("", s)) ModifierTexte(k, s); break;
    case 1: if (p.ChercherBooleen("", b)) ModifierAutorisationTexte(k, b); break;
    // The font bound is tested first, as ModifierPolice would throw for a line without a font of
    // its own.
    case 2: if (k <= NombrePolicesEntete && p.ChercherChaine("", s)) ModifierPolice(k, s); break;
    case 3: if (p.ChercherEntier("", e)) ModifierHeight(k, uint16_t(e)); break;
    case 4: if (p.ChercherEntier("", e)) ModifierStyle(k, uint16_t(e)); break;
    case 5: if (p.ChercherEntier("", e)) ModifierCouleur(k, e); break;
  }
}

bool TParametresEtablissementEntete::StructureSQL(TStructureTable& t) {
  // The column names are repeated in RemplirLigneSQL and must be changed in both places. The
  // logo's bytes have no column, and the alignment is kept as its name rather than its number.
  t.Nom = "VLT_PARAMETRESBASES_ETABL";
  t.AjouterChamp(Nouveau<TStructureChampBoolean>("AFFICHERLELOGO"));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("TAILLEVERTICALE"));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("TAILLEHORIZONTALE"));
  for (const char* nom : {"AFFICHERLETEXTE", "PROPORTIONS", "AFFICHAGEADROITE", "AFFICHAGECADRE"})
    t.AjouterChamp(Nouveau<TStructureChampBoolean>(nom));
  t.AjouterChamp(Nouveau<TStructureChampChaine>("ALIGNEMENTTEXTE", 50));
  // Outside the loop because there are two fonts, not one for each line.
  t.AjouterChamp(Nouveau<TStructureChampChaine>("POLICE_L1", 255));
  t.AjouterChamp(Nouveau<TStructureChampChaine>("POLICE_L2", 255));
  for (uint32_t k = 1; k <= NombreLignesEntete; ++k) {
    const std::string n = std::to_string(k);
    t.AjouterChamp(Nouveau<TStructureChampChaine>("TEXTE_L" + n, 255));
    t.AjouterChamp(Nouveau<TStructureChampBoolean>("AUTORISATIONTEXTE_L" + n));
    t.AjouterChamp(Nouveau<TStructureChampInteger>("HEIGHT_L" + n));
    t.AjouterChamp(Nouveau<TStructureChampInteger>("STYLE_L" + n));
    t.AjouterChamp(Nouveau<TStructureChampCouleur>("COULEUR_L" + n));
  }
  return true;
}

void TParametresEtablissementEntete::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  using parametres::Colonne;
  Colonne(ligne, "AFFICHERLELOGO", [&](TStructureChamp& c) { c.DefinirBooleen(AfficherLeLogo); });
  Colonne(ligne, "TAILLEVERTICALE", [&](TStructureChamp& c) { c.DefinirCardinal(TailleVerticale); });
  Colonne(ligne, "TAILLEHORIZONTALE", [&](TStructureChamp& c) { c.DefinirCardinal(TailleHorizontale); });
  Colonne(ligne, "AFFICHERLETEXTE", [&](TStructureChamp& c) { c.DefinirBooleen(AfficherLeTexte); });
  Colonne(ligne, "PROPORTIONS", [&](TStructureChamp& c) { c.DefinirBooleen(Proportions); });
  Colonne(ligne, "AFFICHAGEADROITE", [&](TStructureChamp& c) { c.DefinirBooleen(AffichageADroite); });
  Colonne(ligne, "AFFICHAGECADRE", [&](TStructureChamp& c) { c.DefinirBooleen(AffichageCadre); });
  // The remainder keeps the index inside the three names whatever the field holds.
  Colonne(ligne, "ALIGNEMENTTEXTE", [&](TStructureChamp& c) { c.DefinirChaine(NomsAlignement[AlignementTexte % 3]); });
  Colonne(ligne, "POLICE_L1", [&](TStructureChamp& c) { c.DefinirChaine(police_[0]); });
  Colonne(ligne, "POLICE_L2", [&](TStructureChamp& c) { c.DefinirChaine(police_[1]); });
  for (uint32_t k = 1; k <= NombreLignesEntete; ++k) {
    const std::string n = std::to_string(k);
    Colonne(ligne, "TEXTE_L" + n, [&](TStructureChamp& c) { c.DefinirChaine(texte_[k - 1]); });
    Colonne(ligne, "AUTORISATIONTEXTE_L" + n, [&](TStructureChamp& c) { c.DefinirBooleen(autorisation_[k - 1]); });
    Colonne(ligne, "HEIGHT_L" + n, [&](TStructureChamp& c) { c.DefinirEntier(height_[k - 1]); });
    Colonne(ligne, "STYLE_L" + n, [&](TStructureChamp& c) { c.DefinirEntier(style_[k - 1]); });
    Colonne(ligne, "COULEUR_L" + n, [&](TStructureChamp& c) { c.DefinirEntier(couleur_[k - 1]); });
  }
}

void TParametresEtablissementEntete::DessinerEntete(ICanevasEntete& canevas, const TRect& r, int32_t resolution,
                                                     bool impression) const {
  // The order of drawing is the order of layers: background, logo, frame over the logo's edges,
  // then text on top.
  canevas.RemplirFond(r);
  // An empty rectangle at the top left corner. When the logo is hidden it stays so, and the text
  // area computed from its right or bottom edge becomes the whole rectangle.
  TRect logo{r.left, r.top, r.left, r.top};
  if (AfficherLeLogo) {
    // In floating point, then cut to whole units: a width of 168 in a rectangle 500 wide gives 168
    // × 500 / 252 = 333.
    logo.right = r.left + int32_t(std::trunc(double(TailleHorizontale) * (r.right - r.left) / 252.0));
    logo.bottom = r.top + int32_t(std::trunc(double(r.bottom - r.top) * TailleVerticale / 84.0));
    canevas.DessinerImage(logo, Logo, impression);
  }
  if (AffichageCadre) canevas.DessinerCadre(r);
  // By default the text goes under the logo over the full width; with AffichageADroite it goes
  // beside it over the full height. Under a logo 84 high no height is left, and the test below
  // ends the drawing without text.
  TRect texte{r.left, logo.bottom, r.right, r.bottom};
  if (AffichageADroite) texte = TRect{logo.right, r.top, r.right, r.bottom};
  int32_t largeur = texte.right - texte.left;
  const int32_t hauteur = texte.bottom - texte.top;
  if (!AfficherLeTexte || largeur <= 0 || hauteur <= 0) return;

  TypePoliceEntete police{police_[0], height_[0], 0, couleur_[0]};
  // The margin is the width of an "i" in the first line's font at its stored size, before any
  // scaling, and serves both sides of every line.
  const int32_t marge = canevas.LargeurTexte("i", police);
  texte.left += marge;
  texte.right -= marge;
  // Can fall to zero or below in a narrow area; the cutting loop then removes the whole line.
  largeur = texte.right - texte.left;
  // Counted from the top of the text area: the first line starts 10 units down, or at the bottom
  // edge when the area is lower than that.
  int32_t y = std::min(hauteur, 10);
  for (uint32_t k = 1; k <= NombreLignesEntete; ++k) {
    // A stored 1 is handed over as 2, a 2 as 1, and 3 stays 3.
    const uint16_t style = style_[k - 1];
    // Stored bit 0 is italic and bit 1 bold; the canvas reads them the other
    // way round. Higher bits pass as they are.
    police.style = uint16_t((style & ~3u) | ((style & 1u) << 1) | ((style >> 1) & 1u));
    police.nom = k == 1 ? police_[0] : police_[1];
    police.couleur = couleur_[k - 1];
    police.taille = height_[k - 1];
    if (resolution > 0 && !impression) {
      const int32_t ppp = canevas.PixelsParPouce();
      // On screen the size is scaled from the canvas's density to the one asked for: 9 at a
      // resolution of 300 on a canvas of 96 gives 28. In print, or without a usable density, the
      // stored size is kept.
      if (ppp > 0) police.taille = int32_t(std::lround(double(resolution) * height_[k - 1] / ppp));
    }
    std::string ligne = texte_[k - 1];
    int32_t largeurLigne = canevas.LargeurTexte(ligne, police);
    // A line exactly as wide as the area is left whole; the strict limit applies only once cutting
    // has begun.
    if (largeurLigne > largeur) {
      // Cut at its end until it fits strictly inside.
      while (!ligne.empty() && largeurLigne >= largeur) {
        RetirerDernierCaractere(ligne);
        largeurLigne = canevas.LargeurTexte(ligne, police);
      }
    }
    // Placed with the width after cutting, so a shortened line is still centred or right-aligned:
    // 150 wide in 200 starts 25 from the left when centred.
    int32_t x = texte.left;
    if (AlignementTexte == at_Centre) x = texte.left + (largeur - largeurLigne) / 2;
    if (AlignementTexte == at_Droit) x = texte.right - largeurLigne;
    canevas.DessinerTexte(x, texte.top + y, ligne, police);
    // Advances by the height of the full text, not the cut one, so a line cut to nothing still
    // takes its place. The cap means lines beyond the bottom are not skipped: they start at the
    // lower edge.
    y = std::min(y + canevas.HauteurTexte(texte_[k - 1], police), hauteur);
  }
}

TParametresEtablissementEntete* ParametresEtablissementEnteteDe(TNetBase* base) {
  // Null without a base, without its dictionary, or when the entry found is of another type, so
  // callers must test the result.
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresEtablissementEntete*>(
      base->DictionnaireParametres()->Parametres(NomParametresEtablissementEntete));
}

}  // namespace vt
