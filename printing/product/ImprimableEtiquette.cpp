/*
 * Lays out and prints address labels as print blocks, one label per block, and drives a whole run
 * from loaded settings to printer or preview. The source's index is the shared state: sizing turns
 * it into a column and row on the sheet, printing turns it into the label to write there, and the
 * report's walk moves it on. A run goes through preparing the target, checking that the sheet fits
 * the page, setting the two adjustment flags, then executing or previewing. The check needs the
 * prepared target, because the page size and the device margins come from it.
 */
#include "printing/product/ImprimableEtiquette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/grille/TexteBlocQt.h"
#include "printing/product/EtatPeintre.h"
#include "printing/rules/Unites.h"
#include "printing/rules/grille/FormatageCours.h"

namespace vt {

// ---- The label printable ---------------------------------------------------------------------

TImprimableEtiquette::TImprimableEtiquette(TRapport& rapport, std::unique_ptr<TSourcesEtiquettes> source,
                                           std::unique_ptr<TRenduEtiquette> rendu)
    : TImprimable(rapport), source_(std::move(source)), mesure_(std::make_unique<TTexteBlocQt>()) {
  // OptionsEtiquette() downcasts the stored options without a check, so the object set here must
  // be a TOptionsImprimableEtiquette.
  FixerOptions(std::make_unique<TOptionsImprimableEtiquette>(std::move(rendu)));
}

// Defined here and not in the header, where TTexteBlocQt is only declared: the unique_ptr holding
// it needs the complete type to delete it.
TImprimableEtiquette::~TImprimableEtiquette() = default;

void TImprimableEtiquette::Position(int32_t& colonne, int32_t& ligne) const {
  PositionEtiquette(source_->Indice, OptionsEtiquette().Planche, colonne, ligne);
}

// In device pixels of the current target. Without a target the border counts as zero, so PerteBord
// and RectTexte then see no loss at the edges.
int32_t TImprimableEtiquette::MargePeripherique(int i) const {
  const TCibleRapport* cible = Rapport().Cible();
  return cible ? cible->Options().MargesPeripherique.EnPixels(i) : 0;
}

// The index goes back to the first position before the source is initialised. A negative count is
// brought to 0, since its cast to unsigned would announce a huge progress total.
void TImprimableEtiquette::Debuter() {
  source_->Indice = 0;
  const int32_t n = source_->Initialiser(OptionsEtiquette());
  Rapport().DebuterProgression(uint32_t(std::max(n, 0)));
}

void TImprimableEtiquette::Vider() { source_->Vider(); }

// The four tests are independent, so losses add up: a corner label shrinks both ways, and on a
// sheet of a single column the label loses its left and its right border.
void TImprimableEtiquette::AjusterTailleMarges(QSize& taille, int32_t colonne, int32_t ligne) {
  const TRenduPlanche& planche = OptionsEtiquette().Planche;
  auto perte = [&](int i) { return PerteBord(i); };
  if (ligne == 1) taille.setHeight(taille.height() - perte(1));
  if (ligne == planche.NombreEtiquettesY()) taille.setHeight(taille.height() - perte(3));
  if (colonne == 1) taille.setWidth(taille.width() - perte(0));
  if (colonne == planche.NombreEtiquettesX()) taille.setWidth(taille.width() - perte(2));
}

// Places the block by flags alone: position (1, 1) opens a page unless the report is already at
// the start of one, column 1 of a later row opens a line, and other columns follow on the current
// line.
void TImprimableEtiquette::DimensionnerBloc(bool debutPage, bool, QSize& taille, uint32_t& drapeaux) {
  const TOptionsImprimableEtiquette& o = OptionsEtiquette();
  const TRenduPlanche& planche = o.Planche;
  int32_t colonne = 1, ligne = 1;
  Position(colonne, ligne);
  drapeaux = kBlocHauteurEntiere;
  if (colonne == 1 && ligne == 1) {
    if (!debutPage) drapeaux |= kBlocNouvellePage;
  } else if (colonne == 1) {
    drapeaux |= kBlocNouvelleLigne;
  }
  const TConvertisseurUnitesImp& c = ConvertisseurRequis();
  // Rounded down: rounded to the nearest, three labels of 70 mm came out a
  // pixel wider than an A4 page's 210 mm and the third went to the next row.
  auto versPixels = [](int32_t dixiemes, int32_t dpi) {
    // Tenths of a millimetre over 100 give centimetres. At 300 dpi a label of 70 mm gives 826.77,
    // hence 826 pixels, and three of them take 2478 of the 2480 of an A4 width. The tiny term
    // keeps an exact result, such as 25.4 mm giving 300, from falling to 299 through
    // floating-point error.
    return int32_t(std::floor(dixiemes / 100.0L * dpi / 2.54L + 1e-6L));
  };
  const int32_t largeur = versPixels(o.Etiquette().Largeur(), c.DpiX());
  const int32_t hauteur = versPixels(o.Etiquette().Hauteur(), c.DpiY());
  taille = QSize(largeur, hauteur);
  bool plusPetite = false;
  // One side with a loss is enough; AjusterTailleMarges then works out which sides concern this
  // label.
  for (int i = 0; i < 4; ++i) plusPetite = plusPetite || PerteBord(i) > 0;
  if (plusPetite) AjusterTailleMarges(taille, colonne, ligne);
  // The last column (row) takes up what its row (column) of labels and the
  // gutters between them overflow the zone by: the sheet was checked to fit
  // within 1 %, and margins and gutters rounded to pixels may add one or two.
  const QRect zone = Rapport().Zone();
  const int32_t X = planche.NombreEtiquettesX(), Y = planche.NombreEtiquettesY();
  if (AjusterDerniereLigne && ligne == Y) {
    // Computed from the nominal height and not from `taille`, which may already be reduced for
    // this row; the losses of the first and last rows are therefore taken off the total.
    const int32_t occupe = Y * hauteur + (Y - 1) * o.Gouttieres.EnPixels(1) -
                           (plusPetite ? PerteBord(1) + PerteBord(3) : 0);
    if (occupe > zone.height()) taille.setHeight(taille.height() - (occupe - zone.height()));
  }
  if (AjusterDerniereColonne && colonne == X) {
    // With three labels of 826 pixels, gutters of 2 and no border loss, the row takes 2482; in a
    // zone of 2480 the last label gives up 2 pixels.
    const int32_t occupe = X * largeur + (X - 1) * o.Gouttieres.EnPixels(0) -
                           (plusPetite ? PerteBord(0) + PerteBord(2) : 0);
    if (occupe > zone.width()) taille.setWidth(taille.width() - (occupe - zone.width()));
  }
  // Reductions larger than the label would leave a null or negative size; a block keeps at least
  // one pixel each way.
  taille = taille.expandedTo(QSize(1, 1));
}

// Keeps the text inset alike across the sheet although edge blocks are already reduced. With a
// device margin of 12 above the sheet's margin, a padding of 20 gives 8 at an edge, where the
// block has lost 12, and 20 elsewhere. A padding of 10 gives 0 at an edge and 12 elsewhere, so the
// total is 12 in both places.
TRectImp TImprimableEtiquette::RectTexte(const TRectImp& bloc, int32_t colonne, int32_t ligne) const {
  const TOptionsImprimableEtiquette& o = OptionsEtiquette();
  const TRenduPlanche& planche = o.Planche;
  // Same side order as the margins and paddings: left, top, right, bottom.
  const bool bord[4] = {colonne == 1, ligne == 1, colonne == planche.NombreEtiquettesX(),
                        ligne == planche.NombreEtiquettesY()};
  int32_t retrait[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const int32_t padding = o.Etiquette().Padding.EnPixels(i), peripherique = MargePeripherique(i);
    if (MargePlanche(i) < peripherique) {
      // The printer's border already takes part of the labels at the edge.
      if (bord[i])
        retrait[i] = std::max(padding - peripherique, 0);
      else
        retrait[i] = padding > peripherique ? padding : peripherique;
    } else {
      retrait[i] = padding;
    }
  }
  TRectImp r{bloc.Gauche + retrait[0], bloc.Haut + retrait[1], bloc.Droite - retrait[2], bloc.Bas - retrait[3]};
  // Paddings wider than the block collapse the rectangle onto its left or top side, giving a zero
  // size instead of a negative one.
  if (r.Droite < r.Gauche) r.Droite = r.Gauche;
  if (r.Bas < r.Haut) r.Bas = r.Haut;
  return r;
}

bool TImprimableEtiquette::ImprimerBloc(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreDuBloc(bloc);
  const TEtatPeintreSauve etat(p);
  const TRectImp& r = bloc.Rect();
  p.fillRect(QRect(r.Gauche, r.Haut, r.Largeur(), r.Hauteur()), Qt::white);
  if (Rapport().Options().TraceCadre) {
    p.setPen(Qt::red);
    // Qt draws a one-pixel outline one pixel beyond the given width and height; the reduction
    // keeps the frame inside the block.
    p.drawRect(QRect(r.Gauche, r.Haut, r.Largeur() - 1, r.Hauteur() - 1));
  }
  AppliquerPolice(bloc);
  p.setPen(Qt::black);
  AjusterHauteurLigne(bloc, 1);
  int32_t colonne = 1, ligne = 1;
  Position(colonne, ligne);
  const TOptionsImprimableEtiquette& o = OptionsEtiquette();
  // The index is a position on the sheet, while the number says which label goes there according
  // to the chosen order. Sizing uses the position, the text uses the number.
  const int32_t numero = NumeroEtiquette(source_->Indice, o.Planche, o.OrdreParcours);
  TypeInfosCours infos;
  source_->TexteEtiquette(numero, o, infos);
  // A position without text stays a white block and still advances the progress below, as the
  // total was set from the source's count.
  if (!infos.empty()) {
    TParametresFormatage param;
    param.Rect = RectTexte(r, colonne, ligne);
    param.InterligneReduit = false;
    // Font heights are held at one pixel or more, even when the configured size rounds to zero.
    param.HauteurSouhaitee = std::max(o.Police.TailleSouhaiteePixels(), 1);
    param.HauteurMin = std::max(o.Police.TailleMinPixels(), 1);
    param.HauteurMinRenvoi = param.HauteurMin;
    // The measurer must be bound to this block's painter before the formatter measures with it.
    mesure_->Utiliser(p);
    TFormatteurContenu formatteur(*mesure_, param);
    formatteur.Ecrire(infos, [](const TypeInfosCours&) -> uint32_t { return 0; });
  }
  Rapport().AvancerProgression(1);
  return true;
}

// ---- The labels of resources -----------------------------------------------------------------

TImpressionEtiquettes::TImpressionEtiquettes()
    : rapport_(std::make_unique<TRapportVT>()), cibles_(std::make_unique<TListeCibleRapport>()) {
  // The raw pointer is kept because ownership moves to the target list, while the report and the
  // label rendering still need the target below.
  auto cible = std::make_unique<TCibleRapportImprimanteVT>(*rapport_);
  TCibleRapportImprimanteVT* imprimante = cible.get();
  cibles_->FixerCible(std::move(cible), kCibleImprimante);
  rapport_->FixerCible(imprimante, kCibleImprimante);
  auto rendu = std::make_unique<TRenduEtiquetteVT>(imprimante->Options().MargesPeripherique);
  imprimable_ = std::make_unique<TImprimableEtiquette>(*rapport_, std::make_unique<TRessourceEtiquettes>(),
                                                       std::move(rendu));
  AppliquerOptions();
}

// The printable refers to the report, so it goes first. The report then drops its target while the
// list still owns it: members die in reverse order, the list before the report, which would
// otherwise be left with a dangling pointer.
TImpressionEtiquettes::~TImpressionEtiquettes() {
  imprimable_.reset();
  rapport_->FixerCible(nullptr, kCibleAucune);
}

// One instance for the whole program, created on first call, so the code that fills the port and
// Imprimer share the same function.
TPortApercuEtiquettes& PortApercuEtiquettes() {
  static TPortApercuEtiquettes port;
  return port;
}

// The result is a reference, so the case without a target needs a static object that outlives the
// call.
const TMargesBase& TImpressionEtiquettes::MargesPeripherique() const {
  const TCibleRapport* cible = rapport_->Cible();
  static const TMarges aucune;
  return cible ? cible->Options().MargesPeripherique : aucune;
}

void TImpressionEtiquettes::CopierMargesPlanche() {
  const TMarges& planche = imprimable_->OptionsEtiquette().Planche.Marges;
  rapport_->Options().Marges = planche;
}

void TImpressionEtiquettes::CopierGouttieres() {
  TOptionsImprimableEtiquette& o = imprimable_->OptionsEtiquette();
  // The report's horizontal gutter lies between blocks of a line (the
  // sheet's columns), the vertical one between lines (the sheet's rows).
  o.Gouttieres.Valeurs[0] = o.Planche.Gouttieres.Valeurs[1];
  o.Gouttieres.Valeurs[1] = o.Planche.Gouttieres.Valeurs[0];
  o.Gouttieres.Unite = o.Planche.Gouttieres.Unite;
}

// Forces the settings a sheet of labels depends on: no heading or foot content, and page margins
// and gutters taken from the sheet. Call it again after anything that reloads the report's options
// or changes the sheet's margins or gutters, since these are copies.
void TImpressionEtiquettes::AppliquerOptions() {
  TOptionsRapport& r = rapport_->Options();
  r.Titre = SupImpressionEtiquette_RS_JobEtiquettes.Texte();
  r.Date = r.NumPage = r.NomBase = r.NomEtablissement = r.AvecPied = r.MarqueVisible = false;
  // A sheet of labels is laid out upright.
  r.Orientation = 0;
  CopierMargesPlanche();
  r.EspacePied.Valeurs[1] = 0;
  r.Bandes.Valeurs[1] = r.Bandes.Valeurs[3] = 0;
  r.PolicePied.TailleSouhaitee = 0;
  CopierGouttieres();
  imprimable_->OptionsEtiquette().Police.TailleMin = 1;
}

void TImpressionEtiquettes::Charger(const TProprietes& p) {
  rapport_->ChargerOptions(p);
  TypeValeurProp v;
  if (p.Chercher("CibleEtiquetteImprimante", v) && v.genre == tvProprietes && v.proprietes) {
    try {
      cibles_->ChargerOptions(*v.proprietes);
    } catch (const EExceptionProprieteInexistante&) {
    }
  }
  // Must come last: the options just loaded may have overwritten the values labels require.
  AppliquerOptions();
}

// Whatever `p` held before is lost. The target's settings go in a nested set, stored empty and
// then looked up again, so that they are written into the set `p` really holds.
void TImpressionEtiquettes::Sauver(TProprietes& p) {
  p.Vider();
  rapport_->SauverOptions(p);
  p.DefinirValeur("CibleEtiquetteImprimante", ValeurPropDepuisProprietes(new TProprietes()));
  TypeValeurProp v;
  if (p.Chercher("CibleEtiquetteImprimante", v) && v.proprietes) cibles_->SauverOptions(*v.proprietes);
}

// The page size is passed in tenths of a millimetre, the unit of the label's own dimensions.
TypeAxeEtiquettes TImpressionEtiquettes::Axe(bool horizontal) const {
  const QSize page = rapport_->TaillePageDixiemesMm();
  return AxeEtiquettes(horizontal, horizontal ? page.width() : page.height(), imprimable_->OptionsEtiquette());
}

// Default paddings are applied first because the sums below read them. Each side is cut to whole
// tenths of a millimetre, and the sum must stay strictly below the label's size: paddings of 35 mm
// left and right on a label of 70 mm give 700 against 700 and are refused.
bool TImpressionEtiquettes::VerifierTailles() {
  TRenduEtiquetteVT& e = Etiquette();
  e.PaddingParDefaut(MargesPeripherique());
  const int32_t paddingX = int32_t(e.Padding.ValeurEnMillimetres(0) * 10) + int32_t(e.Padding.ValeurEnMillimetres(2) * 10);
  const int32_t paddingY = int32_t(e.Padding.ValeurEnMillimetres(1) * 10) + int32_t(e.Padding.ValeurEnMillimetres(3) * 10);
  return TaillesCompatibles(true) && TaillesCompatibles(false) && paddingX < e.Largeur() && paddingY < e.Hauteur();
}

// A null or empty table returns false without a message. Errors from preparation, printing or
// preview end in the handler below, which frees the report before deciding between false and a
// rethrow.
bool TImpressionEtiquettes::Imprimer(const TTableRessourcesImp* ressources, bool apercu) {
  if (!ressources || ressources->Nombre() == 0) return false;
  Source().FixerRessources(*ressources);
  try {
    // The page's size comes from the target's settings.
    rapport_->PreparerCible();
    if (!VerifierTailles()) {
      AfficherBoiteDeDialogue(true,
                              SupImpressionEtiquette_RS_Corps1InadequationTailles.Texte() + "\r\n" +
                                  SupImpressionEtiquette_RS_Corps2InadequationTailles.Texte(),
                              SupImpressionEtiquette_RS_TitreInadequationTailles.Texte(), false, 0, 0, 0, nullptr,
                              BD_OK, GB_Alerte);
      return false;
    }
    // Every sheet that passed the check is fitted: an exact fit too may
    // overflow by the pixels its margins and gutters were rounded to.
    imprimable_->AjusterDerniereColonne = TaillesCompatibles(true);
    imprimable_->AjusterDerniereLigne = TaillesCompatibles(false);
    if (!apercu) return rapport_->Executer();
    const auto& montrer = PortApercuEtiquettes().Apercu;
    // Caught by the outer handler like a printing error, so the report is freed here too.
    if (!montrer) throw EExceptionImpression("Aperçu indisponible");
    try {
      rapport_->Preparer();
    } catch (...) {
      // A preparation that fails halfway must give back its canvas before the error goes on to the
      // outer handler.
      rapport_->LibererCanvas();
      throw;
    }
    // The preview takes the place of the run's wait screen.
    rapport_->MasquerProgression();
    return montrer(*rapport_);
  } catch (const std::exception& e) {
    rapport_->Liberer();
    // An exception that Traiter does not take charge of goes on to the caller unchanged.
    if (!TExceptionImpression::Traiter(e)) throw;
    return false;
  }
}

}  // namespace vt
