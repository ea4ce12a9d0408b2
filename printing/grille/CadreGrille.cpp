// The frame of a printed grid: tranche headers, the hour scale in its three
// modes, day names, grid and half-board lines, background texts and the text
// of an empty grid.
#include <algorithm>

#include "printing/grille/EtagementEchelle.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/TexteBlocQt.h"
#include "printing/rules/Unites.h"

namespace vt {

namespace {

// A width under 1 becomes 1, because Qt treats a zero-width pen as a cosmetic one that ignores the
// painter's scaling. The colour goes back to black, the other pen settings stay.
void Epaisseur(QPainter& p, int32_t largeur) {
  QPen pen = p.pen();
  pen.setWidth(std::max(largeur, 1));
  pen.setColor(Qt::black);
  p.setPen(pen);
}

// Qt gives -1 as the pixel size of a font that was set in points; the floor of 1 keeps the height
// usable in the sums and comparisons of the callers.
int32_t Hauteur(QPainter& p) { return std::max(p.font().pixelSize(), 1); }

// Qt refuses a pixel size of zero or less and would leave the font as it was, hence the floor of
// 1.
void FixerHauteur(QPainter& p, int32_t h) {
  QFont f = p.font();
  f.setPixelSize(std::max(h, 1));
  p.setFont(f);
}

// The fitting height of a text in a rectangle, capped at the current height.
int32_t Ajustee(QPainter& p, const TRectImp& r, const std::string& t) {
  // An empty text limits nothing: returning the current height leaves the caller's running minimum
  // unchanged.
  if (t.empty()) return Hauteur(p);
  return TDessinImp::HauteurPoliceAjustee(p, r, QString::fromStdString(t));
}

// The two halves meet at the same y, and an odd height gives its extra pixel to the lower one: a
// height of 7 is cut into 3 above and 4 below.
TRectImp MoitieHaute(TRectImp r) {
  r.Bas = r.Haut + r.Hauteur() / 2;
  return r;
}
TRectImp MoitieBasse(TRectImp r) {
  r.Haut = r.Haut + r.Hauteur() / 2;
  return r;
}

// A box of the hour display by sequences: its first shown horaire, its span,
// whether it is a full sequence and its label.
struct BoiteSequence {
  int32_t premier = 0, n = 1;
  bool pleine = false;
  std::string libelle;
};

// The block's reserved height and the painter's saved state given back when
// a grid's drawing ends, whether it ends or throws.
class TRestitutionBloc {
 public:
  // The reserve is read here, so the object must be built before anything is added to
  // HauteurReservee. The painter is not saved here: the caller must have called save() first, to
  // match the restore() of the destructor.
  TRestitutionBloc(TBlocImpression& bloc, QPainter& p) : bloc_(bloc), p_(p), reserve_(bloc.HauteurReservee) {}
  ~TRestitutionBloc() {
    bloc_.HauteurReservee = reserve_;
    p_.restore();
  }
  // A copy would call restore() a second time and unbalance the painter's stack of states.
  TRestitutionBloc(const TRestitutionBloc&) = delete;
  TRestitutionBloc& operator=(const TRestitutionBloc&) = delete;

 private:
  TBlocImpression& bloc_;
  QPainter& p_;
  const int32_t reserve_;
};

// The painter set to one of the grid's print fonts (its name, its wished
// size) in that style, written in black.
void PoliceDeGrille(QPainter& p, const TPoliceImpression& police, uint8_t style) {
  QFont f = p.font();
  f.setFamily(QString::fromStdString(police.Nom));
  // The wished size comes back at each call, which undoes an earlier FixerHauteur. A caller that
  // wants a fitted height must set it after choosing the font.
  f.setPixelSize(std::max(police.TailleSouhaiteePixels(), 1));
  AppliquerStyle(f, style);
  p.setFont(f);
  // Setting a plain colour gives Qt a solid pen of width 1, so a line width chosen earlier is
  // dropped.
  p.setPen(Qt::black);
}

}  // namespace

void TImprimableGrille::PoliceTranches(QPainter& p, uint8_t style) const {
  PoliceDeGrille(p, OptionsGrille().PoliceTranches, style);
}

void TImprimableGrille::PoliceHoraires(QPainter& p, uint8_t style) const {
  PoliceDeGrille(p, OptionsGrille().PoliceHoraires, style);
}

// Measures with the font now on the painter, so the right font must be set before the call. A
// factor below 1 counts as 1. With a font of 20 pixels, margins of 2 and 2 and a factor of 1.5,
// the line is 24 * 1.5 = 36 pixels high.
int32_t TImprimableGrille::HauteurLignePolice(QPainter& p, double facteur) const {
  const int32_t h = Hauteur(p) + Options().MargesCellule.EnPixels(1) + Options().MargesCellule.EnPixels(3);
  return ArrondiImp(std::max(facteur, 1.0) * h);
}

void TImprimableGrille::DessinerGrille(TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  // Both layouts set up the columns and leave the block placed on the body; DessinerJours later
  // reads the same option to know which of the two was drawn.
  if (OptionsGrille().RenduGrille.HorairesEnLignes)
    DessinerGrilleHorairesEnLignes(bloc, c);
  else
    DessinerGrilleHorairesEnColonnes(bloc, c);
}

// ---- horaires in rows

void TImprimableGrille::DessinerGrilleHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  // Tranches are the columns and horaires the rows. The line heights are measured first, then the
  // upper header is drawn, room is reserved for the lower one, the body is shared out between the
  // horaires and the lower header comes last, in the reserved room.
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const double facteur = double(o.FacteurHauteurEnteteTranches);
  // Matched by the restore() in the destructor of the TRestitutionBloc built further down.
  p.save();
  PoliceTranches(p, o.StyleTranches);
  // Measured while the tranche font is set; the horaire line below is measured after the switch to
  // the hour font, as the two may differ in size.
  const int32_t hEntete = HauteurLignePolice(p, facteur);
  PoliceHoraires(p, o.StyleTranches);
  const int32_t cm = ConvertisseurRequis().CentimetresVersPixelsX(1);
  // Bit 1 of PositionsHoraire asks for the scale on the left and bit 2 for the one on the right,
  // so 3 gives both. A side without a scale gets a column of width zero, and the column numbers
  // stay the same.
  colonnes_.LargeurPremiere = (o.PositionsHoraire & 1) ? cm : 0;
  colonnes_.LargeurDerniere = (o.PositionsHoraire & 2) ? cm : 0;
  bloc.FixerColonnes(&colonnes_);
  // The page keeps a minimum number of columns: 3 tranches with a minimum of 5 give FixerNombre(5,
  // 3), five columns of which three are used.
  colonnes_.FixerNombre(std::max(c.NombreTranches(), o.NbTranchesMin), c.NombreTranches());
  const int32_t hLigne = HauteurLignePolice(p, facteur);
  bloc.FixerHauteurLigne(hLigne);
  // Built before the lower header is added to HauteurReservee, so that the value given back at the
  // end is the one the caller had.
  const TRestitutionBloc restitution(bloc, p);
  if (o.PositionsTranche & 1) {
    bloc.FixerHauteurLigne(hEntete);
    EnteteTranchesLigne(bloc, c, false);
    bloc.AvancerLignes(1, false);
    // Back to the horaire line height, which the header's own height had replaced while it was
    // drawn and passed.
    bloc.FixerHauteurLigne(hLigne);
  }
  // Must come before RepartirHauteurLignes, so that the horaire rows leave the strip of the lower
  // header free.
  if (o.PositionsTranche & 2) bloc.HauteurReservee += hEntete;
  const int32_t nh = c.NombreHoraires();
  if (nh > 0) {
    bloc.RepartirHauteurLignes(nh);
    // Later drawings cover earlier ones: background texts first, then a first pass of the
    // availabilities, the grid lines over it, and a second pass of the same matrix over the lines.
    DessinerTextesFond(true, bloc, c);
    auto matrice = sources_->CreerMatriceDisponibilites(o, c);
    DessinerDisponibilites(true, true, matrice.get(), bloc);
    Epaisseur(p, o.RenduGrille.EpaisseurHoraires());
    DessinerLignesGrille(bloc, c, true, o.RenduGrille.QuadrillerFond);
    DessinerDisponibilites(true, false, matrice.get(), bloc);
    for (bool droite : {false, true}) {
      if (!(o.PositionsHoraire & (droite ? 2 : 1))) continue;
      // Set again for each side, because drawing a scale can leave the painter with a reduced font
      // height that would otherwise become the starting height of the second side.
      PoliceHoraires(p, o.StyleTranches);
      Epaisseur(p, 1);
      if (o.HorairesAffiches == 1)
        EchelleCoursColonne(bloc, c, droite);
      else if (o.HorairesAffiches == 2)
        EchelleSequences(bloc, c, droite, false, false);
      else
        EchelleColonne(bloc, c, droite);
    }
    LignesDemiPension(bloc, c, true);
  } else {
    bloc.FixerHauteurLigne(-1);
    Epaisseur(p, 1);
    // The loop runs over the real tranches: with 3 tranches padded to 5 columns, the last two
    // columns get neither frame nor text.
    for (int32_t i = 1; i <= c.NombreTranches(); ++i) {
      const TRectImp r = bloc.RectCellule(0, i);
      bloc.Encadrer(r, kBordCadre);
      ImprimerAucunCours(p, r, true);
    }
  }
  if (o.PositionsTranche & 2) {
    // The lower header is drawn by moving the block past the body. The position and the line
    // height are put back afterwards, so that row 0 is again the first row of the body for
    // whatever is drawn next.
    const int32_t utilisee = bloc.HauteurUtilisee, ligne = bloc.HauteurLigne();
    // The empty grid takes one row, hence at least 1 when there is no horaire.
    bloc.AvancerLignes(std::max(nh, 1), false);
    bloc.FixerHauteurLigne(hEntete);
    PoliceTranches(p, o.StyleTranches);
    Epaisseur(p, 1);
    EnteteTranchesLigne(bloc, c, true);
    bloc.HauteurUtilisee = utilisee;
    bloc.FixerHauteurLigne(ligne);
  }
}

// ---- horaires across

void TImprimableGrille::DessinerGrilleHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  // Tranches are the rows and horaires the columns. The width of the tranche headers is found
  // first, then the upper scale is drawn and the lower one reserved, before the height left is
  // shared between the tranches.
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const double facteur = double(o.FacteurHauteurEnteteTranches);
  p.save();
  const TRestitutionBloc restitution(bloc, p);
  PoliceTranches(p, o.StyleTranches);
  int32_t largeurEntete = 0;
  // A positive LargeurMaxTranche is a width in centimetres taken as it is; otherwise the widest
  // long label decides.
  if (o.LargeurMaxTranche > 0) {
    largeurEntete = ConvertisseurRequis().CentimetresVersPixelsX(o.LargeurMaxTranche);
  } else {
    for (int32_t t : c.Tranches) {
      // Each label is measured in the style it will be drawn in, since a bold text may be wider
      // than a plain one.
      PoliceTranches(p, sources_->StyleTranche(t, o));
      largeurEntete = std::max(
          largeurEntete,
          TDessinImp::LargeurTexte(p, QString::fromStdString(sources_->LibelleTranche(t, true, o))));
    }
    PoliceTranches(p, o.StyleTranches);
  }
  const int32_t marges = o.MargesCellule.EnPixels(0) + o.MargesCellule.EnPixels(2);
  colonnes_.LargeurPremiere = (o.PositionsTranche & 1) ? largeurEntete + marges : 0;
  colonnes_.LargeurDerniere = (o.PositionsTranche & 2) ? largeurEntete + marges : 0;
  // At least one row, so that the height is not shared out between zero rows when there is no
  // tranche.
  const int32_t nt = std::max({c.NombreTranches(), o.NbTranchesMin, 1});
  const int32_t nh = c.NombreHoraires();
  // These rectangles outlive the call and DessinerJours reads them; without the clearing, a grid
  // with no horaire or no days would keep those of the grid drawn before.
  rectsJours_.clear();
  if (nh > 0) {
    bloc.FixerColonnes(&colonnes_);
    colonnes_.FixerNombre(nh, nh);
    PoliceHoraires(p, o.StyleTranches);
    bloc.FixerHauteurLigne(HauteurLignePolice(p, facteur));
    // Taken before the block moves down, so that the day frames start at the line of the names
    // above the scale. Their bottom is not known yet and is set once the body has been laid out.
    if (c.AvecJours()) rectsJours_ = CalculerRectsJours(bloc, c);
    TypeSegmentsHoraires segments;
    if (o.PositionsHoraire) c.CalculerSegments(segments);
    Epaisseur(p, 1);
    if (o.PositionsHoraire & 1) {
      // Leaves one line empty for the day names, which DessinerJours writes later.
      if (c.AvecJours()) bloc.AvancerLignes(1, false);
      EchelleLigne(bloc, c, segments, false);
      // Moves on by the current line height, which EchelleLigne may have raised to stagger its
      // labels.
      bloc.AvancerLignes(1, false);
    }
    int32_t ajout = 0;
    if (o.PositionsHoraire & 2) {
      // The upper scale may have reduced the font; the lower one has to be measured from the
      // wished size again.
      PoliceHoraires(p, o.StyleTranches);
      const int32_t ligneHoraires = HauteurLignePolice(p, facteur);
      int32_t k = 1;
      bloc.FixerHauteurLigne(ligneHoraires);
      // Must match what the lower scale will use: the staggered height in mode 0, one line in the
      // other modes, and one more line for day names. In mode 1 with days and a line of 30 pixels,
      // 60 are reserved.
      ajout = (o.HorairesAffiches == 0 ? HauteurEchelleLigne(bloc, c, segments, k) : ligneHoraires) +
              (c.AvecJours() ? ligneHoraires : 0);
      bloc.HauteurReservee += ajout;
    }
    PoliceTranches(p, o.StyleTranches);
    // The tranche rows share what is left, so this has to follow the reservation above.
    bloc.RepartirHauteurLignes(nt);
    // Column 0 is the left header and the horaires start at column 1; the right header is at
    // Nombre() + 2.
    for (bool droite : {false, true})
      if (o.PositionsTranche & (droite ? 2 : 1))
        EnteteTranchesColonne(bloc, c, droite, droite ? colonnes_.Nombre() + 2 : 0);
    DessinerTextesFond(false, bloc, c);
    auto matrice = sources_->CreerMatriceDisponibilites(o, c);
    DessinerDisponibilites(false, true, matrice.get(), bloc);
    Epaisseur(p, o.RenduGrille.EpaisseurHoraires());
    // The choice of QuadrillerFond goes to the columns here, as they carry the horaires, while in
    // the other layout it goes to the rows.
    DessinerLignesGrille(bloc, c, o.RenduGrille.QuadrillerFond, true);
    DessinerDisponibilites(false, false, matrice.get(), bloc);
    // The row numbered NombreTranches() comes just after the last tranche, so its top is the
    // bottom of the body, down to which the day frames now reach.
    if (c.AvecJours()) FixerBasRectsJours(bloc.RectCellule(c.NombreTranches(), 1).Haut, rectsJours_);
    LignesDemiPension(bloc, c, false);
    if (o.PositionsHoraire & 2) {
      // As in the other layout, the lower scale is drawn by moving the block down, and its place
      // and line height are put back at the end.
      const int32_t utilisee = bloc.HauteurUtilisee, ligne = bloc.HauteurLigne();
      bloc.AvancerLignes(c.NombreTranches(), false);
      PoliceHoraires(p, o.StyleTranches);
      const int32_t ligneHoraires = HauteurLignePolice(p, facteur);
      bloc.FixerHauteurLigne(ligneHoraires);
      Epaisseur(p, 1);
      EchelleLigne(bloc, c, segments, true);
      if (c.AvecJours()) {
        // The day names below the scale, however high the scale grew: the
        // line reserved for them is the hour font's.
        bloc.AvancerLignes(1, false);
        // EchelleLigne may have left a higher line, while the reservation counted one plain hour
        // line for the names.
        bloc.FixerHauteurLigne(ligneHoraires);
        const auto bas = CalculerRectsJours(bloc, c);
        if (!bas.empty()) {
          if (rectsJours_.empty()) rectsJours_ = bas;
          // Only the bottom of the new rectangles is used: the day frames keep their top and now
          // run down through the body and the lower scale to the line of the names.
          FixerBasRectsJours(bas.front().Rect.Bas, rectsJours_);
        }
      }
      bloc.HauteurUtilisee = utilisee;
      bloc.FixerHauteurLigne(ligne);
    }
    // Takes back exactly what was added, which is 0 without a lower scale; the restoring object
    // covers the case where a drawing call throws before this line.
    bloc.HauteurReservee -= ajout;
  } else {
    bloc.FixerColonnes(&colonnes_);
    colonnes_.FixerNombre(1, 1);
    bloc.RepartirHauteurLignes(nt);
    Epaisseur(p, 1);
    // The grid has a single column here, so the right header is column 1 + 2 = 3, the same rule as
    // Nombre() + 2.
    for (bool droite : {false, true})
      if (o.PositionsTranche & (droite ? 2 : 1)) EnteteTranchesColonne(bloc, c, droite, droite ? 3 : 0);
    for (int32_t i = 0; i < c.NombreTranches(); ++i) {
      const TRectImp r = bloc.RectCellule(i, 1);
      bloc.Encadrer(r, kBordCadre);
      ImprimerAucunCours(p, r, false);
    }
  }
}

// ---- grid lines

void TImprimableGrille::DessinerLignesGrille(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool quadrillerColonnes,
                                             bool quadrillerLignes) {
  auto& o = OptionsGrille();
  const TRenduGrille& r = o.RenduGrille;
  QPainter& p = PeintreDuBloc(bloc);
  // Tells whether an inner line falls on the start of a sequence; the other horaire boundaries get
  // no line, even when the grid lines are asked for.
  auto debutSequence = [&](int32_t i) {
    return DebutSequence(c, i, r.PasHoraire, r.FinDemiPension, r.RepriseApresDemiPension);
  };
  const int32_t nh = c.NombreHoraires(), nt = c.NombreTranches();
  if (nh == 0 || nt == 0) return;
  if (o.RenduGrille.HorairesEnLignes) {
    // Right and bottom edges lie one pixel past the cell, so the last pixel that belongs to the
    // grid is Droite - 1 or Bas - 1.
    const int32_t gauche = bloc.RectCellule(0, 1).Gauche, droite = bloc.RectCellule(0, nt).Droite - 1;
    for (int32_t i = 0; i <= nh; ++i) {
      // The two outer lines are drawn whatever the option says; the inner ones need both the
      // option and a sequence start.
      const bool bord = i == 0 || i == nh;
      if (!bord && !(quadrillerLignes && debutSequence(i))) continue;
      // There is no row nh, so the closing line is taken from the bottom of the last one: with 10
      // horaires, i = 10 uses the bottom of row 9.
      const int32_t y = i == nh ? bloc.RectCellule(nh - 1, 1).Bas - 1 : bloc.RectCellule(i, 1).Haut;
      TDessinImp::DessinerSegment(p, gauche, y, droite, y);
    }
    const int32_t haut = bloc.RectCellule(0, 1).Haut, bas = bloc.RectCellule(nh - 1, 1).Bas - 1;
    // The lines between tranches do not depend on any option in this layout. The extra turn, j =
    // nt + 1, closes the grid on the right.
    for (int32_t j = 1; j <= nt + 1; ++j) {
      const int32_t x = j == nt + 1 ? bloc.RectCellule(0, nt).Droite - 1 : bloc.RectCellule(0, j).Gauche;
      TDessinImp::DessinerSegment(p, x, haut, x, bas);
    }
    (void)quadrillerColonnes;
  } else {
    const int32_t gauche = bloc.RectCellule(0, 1).Gauche, droite = bloc.RectCellule(0, nh).Droite - 1;
    for (int32_t i = 0; i <= nt; ++i) {
      const int32_t y = i == nt ? bloc.RectCellule(nt - 1, 1).Bas - 1 : bloc.RectCellule(i, 1).Haut;
      TDessinImp::DessinerSegment(p, gauche, y, droite, y);
    }
    const int32_t haut = bloc.RectCellule(0, 1).Haut, bas = bloc.RectCellule(std::max(nt - 1, 0), 1).Bas - 1;
    for (int32_t j = 1; j <= nh + 1; ++j) {
      const bool bord = j == 1 || j == nh + 1;
      // Columns count from 1 and horaires from 0, so the left edge of column j is the start of
      // horaire j - 1.
      if (!bord && !(quadrillerColonnes && debutSequence(j - 1))) continue;
      const int32_t x = j == nh + 1 ? bloc.RectCellule(0, nh).Droite - 1 : bloc.RectCellule(0, j).Gauche;
      TDessinImp::DessinerSegment(p, x, haut, x, bas);
    }
  }
}

// Looks at the two edges of every shown horaire and thickens the one that falls on a limit of the
// half-board or of the complementary band. A limit whose slot is not shown leaves no mark.
void TImprimableGrille::LignesDemiPension(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool enLignes) {
  const TRenduGrille& r = OptionsGrille().RenduGrille;
  if (!r.DemiPension && !r.AvecBandeComplementaire) return;
  QPainter& p = PeintreDuBloc(bloc);
  const int32_t nt = c.NombreTranches();
  if (nt == 0) return;
  auto largeur = [&](uint32_t s, bool fin) {
    // The half-board is tested first, so its thickness wins where both marks share a limit. A
    // result of 0 means no line.
    if (r.DemiPension && s == (fin ? r.FinDemiPension : r.DebutDemiPension)) return r.EpaisseurDemiPension();
    if (r.AvecBandeComplementaire && s == (fin ? r.FinBandeComplementaire : r.DebutBandeComplementaire))
      return r.EpaisseurBandeComplementaire();
    return 0;
  };
  // Nothing marked when the marks have no slot of their own.
  if (r.DebutDemiPension == r.FinDemiPension && r.DebutBandeComplementaire == r.FinBandeComplementaire) return;
  p.save();
  for (int32_t i = 0; i < c.NombreHoraires(); ++i) {
    // The limits are compared with the slot of the horaire and not with its index, so several
    // shown horaires with the same slot are each marked.
    const uint32_t s = c.Creneau(i);
    for (bool fin : {false, true}) {
      // An end limit is the first slot after the marked span: with a start of 6 and an end of 8,
      // the lines go on the near edge of slot 6 and on the far edge of slot 7, where s + 1 = 8.
      const int32_t w = largeur(fin ? s + 1 : s, fin);
      if (w == 0) continue;
      Epaisseur(p, w);
      if (enLignes) {
        const TRectImp a = bloc.RectCellules(i, 1, nt, 1);
        const int32_t y = fin ? a.Bas - 1 : a.Haut;
        TDessinImp::DessinerSegment(p, a.Gauche, y, a.Droite - 1, y);
      } else {
        const TRectImp a = bloc.RectCellules(0, i + 1, 1, nt);
        const int32_t x = fin ? a.Droite - 1 : a.Gauche;
        TDessinImp::DessinerSegment(p, x, a.Haut, x, a.Bas - 1);
      }
    }
  }
  p.restore();
}

// ---- tranche headers

int32_t TImprimableGrille::HauteurTranches(QPainter& p, const TRectImp& ref, const TCoordsUtilesGrille& c,
                                           bool& formeLongue) const {
  // Finds one height for all the headers, so that they look alike. The long labels are kept if the
  // tightest of them still fits at the minimum size. With a wished size of 20 and a minimum of 8,
  // long labels fitting at 12 and 6 are given up, and short ones fitting at 15 and 11 give 11.
  auto& o = OptionsGrille();
  const int32_t souhaitee = std::max(o.PoliceTranches.TailleSouhaiteePixels(), 1);
  const int32_t minimum = std::max(o.PoliceTranches.TailleMinPixels(), 1);
  int32_t hLong = souhaitee, hCourt = souhaitee;
  for (int32_t t : c.Tranches) {
    PoliceTranches(p, sources_->StyleTranche(t, o));
    hLong = std::min(hLong, Ajustee(p, ref, sources_->LibelleTranche(t, true, o)));
    // The fitted height is capped at the painter's current one, so the wished size is set again
    // before each measure.
    PoliceTranches(p, sources_->StyleTranche(t, o));
    hCourt = std::min(hCourt, Ajustee(p, ref, sources_->LibelleTranche(t, false, o)));
  }
  formeLongue = hLong >= minimum;
  // Short labels have no further fallback: they are written at the minimum size even where they
  // would need less.
  return formeLongue ? hLong : std::max(hCourt, minimum);
}

void TImprimableGrille::EnteteTranchesLigne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool bas) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  // The first tranche column serves as the measure for all the labels.
  const TRectImp ref = RectSansMarges(bloc.RectCellule(0, 1), true, true);
  bool formeLongue = false;
  const int32_t h = HauteurTranches(p, ref, c, formeLongue);
  // The edge towards the body is left out, as the grid's own outer line is drawn there; the outer
  // edge is added on request.
  int32_t cotes = kBordGauche | kBordDroit;
  if (o.RenduGrille.EncadrerTranches) cotes |= bas ? kBordBas : kBordHaut;
  for (int32_t i = 0; i < c.NombreTranches(); ++i) {
    const int32_t t = c.Tranches[size_t(i)];
    PoliceTranches(p, sources_->StyleTranche(t, o));
    // Has to follow PoliceTranches, which puts the wished size back.
    FixerHauteur(p, h);
    const TRectImp cellule = bloc.RectCellule(0, i + 1);
    EcrireTexteCellule(p, cellule, ".", true, bas ? kAlignBas : kAlignHaut, kAlignCentre,
                       QString::fromStdString(sources_->LibelleTranche(t, formeLongue, o)));
    bloc.Encadrer(cellule, cotes);
  }
}

void TImprimableGrille::EnteteTranchesColonne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite,
                                              int32_t colonne) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const TRectImp ref = RectSansMarges(bloc.RectCellule(0, colonne), true, true);
  bool formeLongue = false;
  const int32_t h = HauteurTranches(p, ref, c, formeLongue);
  int32_t cotes = kBordHaut | kBordBas;
  // A gap of 0.02 cm that keeps the label off the outer frame line. It is taken from the text
  // rectangle alone, and the frame still follows the whole cell.
  const int32_t ecart = ConvertisseurRequis().CentimetresVersPixelsX(0.02L);
  if (o.RenduGrille.EncadrerTranches) cotes |= droite ? kBordDroit : kBordGauche;
  for (int32_t i = 0; i < c.NombreTranches(); ++i) {
    const int32_t t = c.Tranches[size_t(i)];
    PoliceTranches(p, sources_->StyleTranche(t, o));
    FixerHauteur(p, h);
    const TRectImp cellule = bloc.RectCellule(i, colonne);
    TRectImp texte = cellule;
    if (o.RenduGrille.EncadrerTranches) (droite ? texte.Droite -= ecart : texte.Gauche += ecart);
    EcrireTexteCellule(p, texte, ".", true, kAlignCentre, droite ? kAlignDroite : kAlignGauche,
                       QString::fromStdString(sources_->LibelleTranche(t, formeLongue, o)));
    bloc.Encadrer(cellule, cotes);
  }
}

// ---- hour scales

void TImprimableGrille::EchelleColonne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const int32_t colonne = droite ? colonnes_.Nombre() + 2 : 0;
  const int32_t minimum = std::max(o.PoliceHoraires.TailleMinPixels(), 1);
  const int32_t retrait = Options().RetraitInterieur();
  int32_t t = std::max(o.PoliceHoraires.TailleSouhaiteePixels(), 1);
  // DessinerJours writes the day names in a strip of this same width along the outer side; the two
  // computations must stay equal, or the hours and the names would overlap.
  const int32_t bande = c.AvecJours() ? t + retrait : 0;  // the outer strip of the day names
  TypeSegmentsHoraires s;
  c.CalculerSegments(s);
  auto rectSegment = [&](const TypeSegmentHoraire& g) {
    TRectImp r = bloc.RectCellules(int32_t(g.Premier), colonne, 1, int32_t(g.Dernier - g.Premier + 1));
    (droite ? r.Droite -= bande : r.Gauche += bande);
    return r;
  };
  // A segment with two labels gives each one half of its height, while a single label has the
  // whole of it. Adding or clearing a label therefore changes the room of the other one.
  auto partie = [&](const TypeSegmentsHoraires& ss, int32_t i, bool fin) {
    TRectImp r = rectSegment(ss.Segments[size_t(i)]);
    if (ss.AvecDeuxLibelles(i)) r = fin ? MoitieBasse(r) : MoitieHaute(r);
    return TRectImp{r.Gauche + retrait, r.Haut + retrait, r.Droite - retrait, r.Bas - retrait};
  };
  auto ajuste = [&](const TRectImp& r, const std::string& texte, int32_t plafond) {
    FixerHauteur(p, plafond);
    const int32_t h = Ajustee(p, r, texte);
    // A rectangle emptied by its insets counts as 0, so that it loses against any place where the
    // label can be written.
    return r.EstVide() ? 0 : h;
  };
  // A label moves to its neighbour's free end when it is larger there.
  auto reequilibrer = [&](TypeSegmentsHoraires& ss, int32_t plafond) {
    // The end of a segment and the start of the next are two places for a label. The label is
    // copied to the free one, measured there with the halves that result, and erased from the
    // place where it comes out smaller. Heights of 8 here and 12 there move it, while 10 and 10
    // leave it where it was.
    for (int32_t i = 0; i < ss.Nombre(); ++i) {
      auto& g = ss.Segments[size_t(i)];
      if (!g.LibelleDebut.empty() && i > 0 && ss.Segments[size_t(i - 1)].LibelleFin.empty()) {
        auto& prec = ss.Segments[size_t(i - 1)];
        const int32_t ici = ajuste(partie(ss, i, false), g.LibelleDebut, plafond);
        prec.LibelleFin = g.LibelleDebut;
        const int32_t la = ajuste(partie(ss, i - 1, true), g.LibelleDebut, plafond);
        if (la > ici)
          g.LibelleDebut.clear();
        else
          prec.LibelleFin.clear();
      }
      // A label pushed forward here is looked at again on the next turn; as a move needs a
      // strictly larger height, it does not come back.
      if (!g.LibelleFin.empty() && i + 1 < ss.Nombre() && ss.Segments[size_t(i + 1)].LibelleDebut.empty()) {
        auto& suiv = ss.Segments[size_t(i + 1)];
        const int32_t ici = ajuste(partie(ss, i, true), g.LibelleFin, plafond);
        suiv.LibelleDebut = g.LibelleFin;
        const int32_t la = ajuste(partie(ss, i + 1, false), g.LibelleFin, plafond);
        if (la > ici)
          g.LibelleFin.clear();
        else
          suiv.LibelleDebut.clear();
      }
    }
  };
  {
    // A trial on a copy finds the common height first. The real segments are balanced afterwards
    // at that height, because under a lower cap more places are equal and more labels stay where
    // they were.
    TypeSegmentsHoraires copie = s;
    reequilibrer(copie, t);
    int32_t plusPetite = t;
    for (int32_t i = 0; i < copie.Nombre(); ++i)
      for (bool fin : {false, true}) {
        const std::string& l = fin ? copie.Segments[size_t(i)].LibelleFin : copie.Segments[size_t(i)].LibelleDebut;
        if (!l.empty()) plusPetite = std::min(plusPetite, ajuste(partie(copie, i, fin), l, t));
      }
    // The upper bound is raised to the minimum, since std::clamp requires ordered bounds: a wished
    // size of 10 with a minimum of 12 gives 12.
    t = std::clamp(plusPetite, minimum, std::max(t, minimum));
  }
  reequilibrer(s, t);
  // Labels are set against the grid side: to the left in the right-hand column, to the right in
  // the left-hand one.
  const int32_t align = droite ? kAlignGauche : kAlignDroite;
  for (int32_t i = 0; i < s.Nombre(); ++i) {
    const auto& g = s.Segments[size_t(i)];
    for (bool fin : {false, true}) {
      const std::string& l = fin ? g.LibelleFin : g.LibelleDebut;
      if (l.empty()) continue;
      const TRectImp r = partie(s, i, fin);
      if (r.EstVide()) continue;
      const int32_t h = ajuste(r, l, t);
      // Three cases: with t at 12 and a minimum of 8, a label that fits at 12 sits on the edge of
      // its hour, one that fits at 10 is centred at that size, and one that would need 6 is
      // replaced by a dash.
      if (h >= t) {
        FixerHauteur(p, t);
        TDessinImp::EcrireTexte(p, r, "", false, fin ? kAlignBas : kAlignHaut, align, QString::fromStdString(l));
      } else if (h >= minimum) {
        FixerHauteur(p, h);
        TDessinImp::EcrireTexte(p, r, "", false, kAlignCentre, align, QString::fromStdString(l));
      } else {
        FixerHauteur(p, minimum);
        TDessinImp::EcrireTexte(p, r, "", false, kAlignCentre, kAlignCentre, " - ");
      }
    }
    // Ticks from the grid side to the middle of the column.
    const TRectImp r = bloc.RectCellules(int32_t(g.Premier), colonne, 1, int32_t(g.Dernier - g.Premier + 1));
    const int32_t milieu = (r.Gauche + r.Droite) / 2, bord = droite ? r.Gauche : r.Droite - 1;
    TDessinImp::DessinerSegment(p, bord, r.Haut, milieu, r.Haut);
    TDessinImp::DessinerSegment(p, bord, r.Bas - 1, milieu, r.Bas - 1);
    if (o.RenduGrille.EncadrerHoraires) {
      int32_t cotes = droite ? kBordDroit : kBordGauche;
      // The top comes from the first segment and the bottom from the last, so the separate boxes
      // form one frame around the scale.
      if (i == 0) cotes |= kBordHaut;
      if (i + 1 == s.Nombre()) cotes |= kBordBas;
      bloc.Encadrer(r, cotes);
    }
  }
}

void TImprimableGrille::EchelleCoursColonne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite) {
  // Shows just where the courses begin and end, per day or for the whole grid. The horaires are
  // read without a test for an empty grid, so there must be at least one shown, which the drawing
  // methods check before calling.
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const int32_t colonne = droite ? colonnes_.Nombre() + 2 : 0;
  const int32_t align = droite ? kAlignGauche : kAlignDroite;
  const int32_t nh = c.NombreHoraires();
  if (c.AvecJours()) {
    // The callback receives the first and last index of a day's run. LibelleHoraire is asked with
    // 0 for the start of the first horaire and with 1 for the end of the last one.
    c.ParJours(0, [&](int32_t debut, int32_t i) {
      EcrireTexteCellule(p, bloc.RectCellule(debut, colonne), ".", true, kAlignHaut, align,
                         QString::fromStdString(c.LibelleHoraire(0, c.Horaire(debut), true)));
      EcrireTexteCellule(p, bloc.RectCellule(i, colonne), ".", true, kAlignBas, align,
                         QString::fromStdString(c.LibelleHoraire(1, c.Horaire(i), true)));
    });
    // No tick or frame is drawn with days, as DessinerJours frames each day's run across this
    // column.
    return;
  }
  const TRectImp r = bloc.RectCellules(0, colonne, 1, nh);
  EcrireTexteCellule(p, r, ".", true, kAlignHaut, align, QString::fromStdString(c.LibelleHoraire(0, c.Horaire(0), true)));
  EcrireTexteCellule(p, r, ".", true, kAlignBas, align,
                     QString::fromStdString(c.LibelleHoraire(1, c.Horaire(nh - 1), true)));
  if (o.RenduGrille.EncadrerHoraires) {
    // The frame replaces the two ticks, which are drawn in the unframed case below.
    bloc.Encadrer(r, kBordHaut | kBordBas | (droite ? kBordDroit : kBordGauche));
  } else {
    const int32_t milieu = (r.Gauche + r.Droite) / 2, bord = droite ? r.Gauche : r.Droite - 1;
    TDessinImp::DessinerSegment(p, bord, r.Haut, milieu, r.Haut);
    TDessinImp::DessinerSegment(p, bord, r.Bas - 1, milieu, r.Bas - 1);
  }
}

void TImprimableGrille::EchelleSequences(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite, bool enLigne,
                                         bool bas) {
  auto& o = OptionsGrille();
  const TRenduGrille& rg = o.RenduGrille;
  QPainter& p = PeintreDuBloc(bloc);
  std::vector<BoiteSequence> boites;
  // A box with a negative sequence number gets an empty label: nothing is written in it, but its
  // borders are still drawn.
  for (const auto& x : BoitesSequences(c, rg.PasHoraire, rg.FinDemiPension, rg.FinSequences,
                                       rg.RepriseApresDemiPension))
    boites.push_back({x.Premier, x.Nombre, x.Pleine,
                      x.Sequence >= 0 ? c.LibelleSequence(uint32_t(x.Sequence)) : std::string()});
  const int32_t colonne = droite ? colonnes_.Nombre() + 2 : 0;
  for (size_t k = 0; k < boites.size(); ++k) {
    const auto& b = boites[k];
    // Across, the boxes lie on the current line and span columns, so the side given by droite is
    // not used; in a column they span rows.
    const TRectImp r = enLigne ? bloc.RectCellules(0, b.premier + 1, b.n, 1) : bloc.RectCellules(b.premier, colonne, 1, b.n);
    if (!b.libelle.empty())
      EcrireTexteCellule(p, r, ".", true, enLigne ? (bas ? kAlignBas : kAlignHaut) : kAlignCentre, kAlignCentre,
                         QString::fromStdString(b.libelle));
    if (enLigne) {
      int32_t cotes = kBordGauche | kBordDroit;
      if (rg.EncadrerHoraires) cotes |= bas ? kBordBas : kBordHaut;
      bloc.Encadrer(r, cotes);
      continue;
    }
    const int32_t milieu = (r.Gauche + r.Droite) / 2, bord = droite ? r.Gauche : r.Droite - 1;
    TDessinImp::DessinerSegment(p, bord, r.Haut, milieu, r.Haut);
    // An incomplete sequence gets no lower tick, unless it is the last box, where the scale has to
    // be closed.
    if (b.pleine || k + 1 == boites.size()) TDessinImp::DessinerSegment(p, bord, r.Bas - 1, milieu, r.Bas - 1);
    if (rg.EncadrerHoraires) {
      int32_t cotes = droite ? kBordDroit : kBordGauche;
      if (k == 0) cotes |= kBordHaut;
      if (k + 1 == boites.size()) cotes |= kBordBas;
      bloc.Encadrer(r, cotes);
    }
  }
}

void TImprimableGrille::EchelleLigne(TBlocImpression& bloc, TCoordsUtilesGrille& c, const TypeSegmentsHoraires& s,
                                     bool bas) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const int32_t vertical = bas ? kAlignBas : kAlignHaut;
  // Modes 1 and 2 keep the line height set by the caller; mode 0, at the end, changes it.
  if (o.HorairesAffiches == 2) {
    EchelleSequences(bloc, c, false, true, bas);
    return;
  }
  if (o.HorairesAffiches == 1) {
    const int32_t nh = c.NombreHoraires();
    if (!c.AvecJours()) {
      // One box over every shown horaire: the first start and the last end.
      const TRectImp r = bloc.RectCellules(0, 1, nh, 1);
      EcrireTexteCellule(p, r, ".", true, vertical, kAlignGauche,
                         QString::fromStdString(c.LibelleHoraire(0, c.Horaire(0), true)));
      EcrireTexteCellule(p, r, ".", true, vertical, kAlignDroite,
                         QString::fromStdString(c.LibelleHoraire(1, c.Horaire(nh - 1), true)));
      int32_t cotes = kBordGauche | kBordDroit;
      if (o.RenduGrille.EncadrerHoraires) cotes |= bas ? kBordBas : kBordHaut;
      bloc.Encadrer(r, cotes);
      return;
    }
    // Per day: the day's start in its first cell, its end in its last; a
    // label wider than its cell runs on over the day's empty scale rather
    // than being cut to nothing.
    c.ParJours(0, [&](int32_t debut, int32_t i) {
      const TRectImp premiere = bloc.RectCellule(0, debut + 1), derniere = bloc.RectCellule(0, i + 1);
      TDessinImp::EcrireTexte(p, RectSansMarges(premiere, true, true), "", false, vertical, kAlignGauche,
                              QString::fromStdString(c.LibelleHoraire(0, c.Horaire(debut), true)));
      // The left border of each day's first cell separates it from the day before; the right
      // border is needed just once, on the last cell of the grid.
      bloc.Encadrer(premiere, kBordGauche);
      TDessinImp::EcrireTexte(p, RectSansMarges(derniere, true, true), "", false, vertical, kAlignDroite,
                              QString::fromStdString(c.LibelleHoraire(1, c.Horaire(i), true)));
      if (i + 1 == nh) bloc.Encadrer(derniere, kBordDroit);
    });
    return;
  }
  // Mode 0: one box per segment; start labels that overflow their box are
  // staggered over k label lines.
  int32_t k = 1;
  // This call also sets k and leaves the painter at the reduced font height. The boxes and widths
  // measured next depend on that height and on the new line height, so the order matters.
  bloc.FixerHauteurLigne(HauteurEchelleLigne(bloc, c, s, k));
  std::vector<TRectImp> boites;
  const std::vector<TMesureSegmentEchelle> mesures = MesurerSegmentsEchelle(bloc, s, boites);
  // All the boxes lie on the same line, so the height of the first one is valid for the others.
  const int32_t hauteur = boites.empty() ? 0 : RectSansMarges(boites.front(), true, true).Hauteur();
  const std::vector<int32_t> decalages = DecalagesLibellesEchelle(mesures, k, hauteur, TDessinImp::HauteurTexte(p));
  for (int32_t i = 0; i < s.Nombre(); ++i) {
    const auto& g = s.Segments[size_t(i)];
    const auto& m = mesures[size_t(i)];
    const TRectImp dedans = RectSansMarges(boites[size_t(i)], true, true);
    int32_t cotes = kBordGauche;
    // The end label sits on the side of the grid and the start label on the outer side, so the two
    // can share a box. An end label wider than its box is aligned on the left edge instead of the
    // right.
    if (m.AvecFin) {
      if (!dedans.EstVide())
        TDessinImp::EcrireTexte(p, dedans, "", false, bas ? kAlignHaut : kAlignBas,
                                m.LargeurFin > dedans.Largeur() ? kAlignGauche : kAlignDroite,
                                QString::fromStdString(g.LibelleFin));
      cotes |= kBordDroit;
    }
    if (m.AvecDebut) {
      // The stagger moves a start label towards the grid: downwards in the upper scale, upwards in
      // the lower one.
      TRectImp r = dedans;
      (bas ? r.Bas -= decalages[size_t(i)] : r.Haut += decalages[size_t(i)]);
      if (!r.EstVide())
        TDessinImp::EcrireTexte(p, r, "", false, vertical, kAlignGauche, QString::fromStdString(g.LibelleDebut));
    }
    // The left border of the next segment closes each box, so the last one needs a right border of
    // its own.
    if (i + 1 == s.Nombre()) cotes |= kBordDroit;
    // With days, the outer edge is left to the frames that DessinerJours draws around each whole
    // day.
    if (o.RenduGrille.EncadrerHoraires && !c.AvecJours()) cotes |= bas ? kBordBas : kBordHaut;
    bloc.Encadrer(boites[size_t(i)], cotes);
  }
}

// Returns one measure per segment and refills boites in the same order, so that one index serves
// for all three lists. Widths depend on the painter's current font and boxes on the current line
// height: a change of either makes the results stale.
std::vector<TMesureSegmentEchelle> TImprimableGrille::MesurerSegmentsEchelle(TBlocImpression& bloc,
                                                                             const TypeSegmentsHoraires& s,
                                                                             std::vector<TRectImp>& boites) {
  QPainter& p = PeintreDuBloc(bloc);
  std::vector<TMesureSegmentEchelle> r;
  boites.clear();
  for (const auto& g : s.Segments) {
    boites.push_back(bloc.RectCellules(0, int32_t(g.Premier) + 1, int32_t(g.Dernier - g.Premier + 1), 1));
    TMesureSegmentEchelle m;
    // The room for the text is counted inside the cell margins, the same rectangle EchelleLigne
    // writes in.
    m.Largeur = RectSansMarges(boites.back(), true, true).Largeur();
    m.AvecDebut = !g.LibelleDebut.empty();
    m.AvecFin = !g.LibelleFin.empty();
    m.LargeurDebut = m.AvecDebut ? TDessinImp::LargeurTexte(p, QString::fromStdString(g.LibelleDebut)) : 0;
    m.LargeurFin = m.AvecFin ? TDessinImp::LargeurTexte(p, QString::fromStdString(g.LibelleFin)) : 0;
    r.push_back(m);
  }
  return r;
}

// Computes the height of the scale line and gives back in k the number of label lines. It also
// leaves the painter at the font height it found, which EchelleLigne relies on; other callers must
// set their font again.
int32_t TImprimableGrille::HauteurEchelleLigne(TBlocImpression& bloc, TCoordsUtilesGrille&,
                                               const TypeSegmentsHoraires& s, int32_t& k) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  const int32_t minimum = std::max(o.PoliceHoraires.TailleMinPixels(), 1);
  int32_t t = Hauteur(p);
  for (const auto& g : s.Segments) {
    const TRectImp r =
        RectSansMarges(bloc.RectCellules(0, int32_t(g.Premier) + 1, int32_t(g.Dernier - g.Premier + 1), 1), true, true);
    // The tightest label sets the height for all of them, but does not bring it below the minimum:
    // from 14, labels fitting at 11 and 6 with a minimum of 8 give 8.
    for (const std::string* l : {&g.LibelleDebut, &g.LibelleFin})
      if (!l->empty() && !r.EstVide()) t = std::min(t, std::max(Ajustee(p, r, *l), minimum));
  }
  FixerHauteur(p, t);
  const int32_t hX = TDessinImp::HauteurTexte(p);
  std::vector<TRectImp> boites;
  const auto mesures = MesurerSegmentsEchelle(bloc, s, boites);
  const int32_t hauteur = boites.empty() ? 0 : RectSansMarges(boites.front(), true, true).Hauteur();
  // The number of lines depends on the label widths, so it is computed after the font has been
  // reduced, and it takes NbLignesHorairesMax into account.
  k = NombreLignesLibellesEchelle(mesures, hauteur, hX, o.NbLignesHorairesMax);
  const int32_t marges = Options().MargesCellule.EnPixels(1) + Options().MargesCellule.EnPixels(3);
  return HauteurLigneEchelle(bloc.HauteurLigne(), k, hX, Options().RetraitInterieur(), marges, bloc.Hauteur());
}

// ---- days

std::vector<TRectJour> TImprimableGrille::CalculerRectsJours(TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  std::vector<TRectJour> r;
  // A day's run breaks where hidden horaires fall between two shown.
  ParSuitesHoraires(
      c.NombreHoraires(),
      [&](int32_t i) { return c.Jour(0, i + 1) == c.Jour(0, i) && c.Horaire(i + 1) == c.Horaire(i) + 1; },
      [&](int32_t debut, int32_t i) {
        // One day can give several rectangles: horaires 10, 11 and 14 of the same day make a first
        // one over two columns and a second over one. The + 1 skips the header column.
        r.push_back({bloc.RectCellules(0, debut + 1, i - debut + 1, 1), c.Jour(0, debut)});
      });
  return r;
}

void TImprimableGrille::FixerBasRectsJours(int32_t bas, std::vector<TRectJour>& rects) {
  for (auto& r : rects) r.Rect.Bas = bas;
}

void TImprimableGrille::DessinerJours(TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  auto& o = OptionsGrille();
  // Without horaires there is no run to frame.
  if (!c.AvecJours() || c.NombreHoraires() == 0) return;
  QPainter& p = PeintreDuBloc(bloc);
  p.save();
  Epaisseur(p, o.RenduGrille.EpaisseurHoraires());
  PoliceHoraires(p, o.StyleTranches);
  const int32_t souhaitee = Hauteur(p);
  const int32_t minimum = std::max(o.PoliceHoraires.TailleMinPixels(), 1);
  // Picks the long day name if it fits at the threshold height, else the short one. The wished
  // size is set first because it caps the measure.
  auto nomJour = [&](const TRectImp& r, uint32_t jour, bool vertical, int32_t seuil) {
    const std::string longue = c.LibelleJour(jour, true);
    FixerHauteur(p, souhaitee);
    const int32_t h = TDessinImp::HauteurPoliceAjusteeSens(p, r, vertical, QString::fromStdString(longue));
    return h < seuil ? c.LibelleJour(jour, false) : longue;
  };
  if (o.RenduGrille.HorairesEnLignes) {
    const int32_t nt = c.NombreTranches();
    // The same width as the strip that EchelleColonne keeps free of hour labels.
    const int32_t bande = souhaitee + Options().RetraitInterieur();
    for (bool droite : {false, true}) {
      if (!(o.PositionsHoraire & (droite ? 2 : 1))) continue;
      const int32_t colonne = droite ? colonnes_.Nombre() + 2 : 0;
      TRectImp dernier{};
      c.ParJours(0, [&](int32_t debut, int32_t i) {
        const TRectImp run = bloc.RectCellules(debut, colonne, 1, i - debut + 1);
        TRectImp bandeRect = run;
        (droite ? bandeRect.Gauche = run.Droite - bande : bandeRect.Droite = run.Gauche + bande);
        const uint32_t jour = c.Jour(0, debut);
        // The threshold is the minimum size here and the wished size in the other layout. With a
        // wished size of 14 and a minimum of 8, a long name that fits at 10 is kept here but
        // shortened there.
        const std::string nom = nomJour(bandeRect, jour, true, minimum);
        FixerHauteur(p, souhaitee);
        if (!bandeRect.EstVide())
          TDessinImp::EcrireTexteVerticalLimite(p, bandeRect, ".", true, kAlignCentre,
                                                droite ? kAlignDroite : kAlignGauche, minimum,
                                                QString::fromStdString(nom));
        // The run across the grid, from the scale to the far edge.
        TRectImp travers = run;
        if (droite)
          travers.Gauche = bloc.RectCellule(0, 1).Gauche;
        else
          travers.Droite = bloc.RectCellule(0, std::max(nt, 1)).Droite;
        // Each day draws its top and its outer side; the top of the next day closes it, and the
        // last one gets its bottom after the loop.
        int32_t cotes = kBordHaut | (droite ? kBordDroit : kBordGauche);
        bloc.Encadrer(travers, cotes);
        dernier = travers;
      });
      if (!dernier.EstVide()) bloc.Encadrer(dernier, kBordBas);
    }
  } else {
    // These rectangles come from DessinerGrilleHorairesEnColonnes, so the grid must have been
    // drawn before the days.
    for (const auto& r : rectsJours_) {
      const std::string nom = nomJour(r.Rect, r.Jour, false, souhaitee);
      FixerHauteur(p, souhaitee);
      // The name goes to the top if there is a scale above, where a line was left for it, and to
      // the bottom otherwise.
      EcrireTexteLimite(p, r.Rect, ".", true, (o.PositionsHoraire & 1) ? kAlignHaut : kAlignBas, kAlignCentre,
                        minimum, QString::fromStdString(nom));
      bloc.Encadrer(r.Rect, kBordCadre);
    }
  }
  p.restore();
}

// ---- background texts

void TImprimableGrille::DessinerTexteFond(QPainter& p, TRectImp r, bool vertical, const std::string& texte) {
  // Keeps the text off the cell borders; the rectangle is passed by value, so the caller's is
  // unchanged.
  ReduireRect(r, 0.9);
  if (r.EstVide()) return;
  p.save();
  // The fitting does not go above the current font height, so a very large one is set first to let
  // the text grow until it fills the rectangle.
  FixerHauteur(p, 5000);
  const QString t = QString::fromStdString(texte);
  FixerHauteur(p, TDessinImp::HauteurPoliceAjusteeSens(p, r, vertical, t));
  p.setPen(QColor(192, 192, 192));
  if (vertical)
    TDessinImp::EcrireTexteVertical(p, r, "", false, kAlignCentre, kAlignCentre, t);
  else
    TDessinImp::EcrireTexte(p, r, "", false, kAlignCentre, kAlignCentre, t);
  p.restore();
}

void TImprimableGrille::ImprimerAucunCours(QPainter& p, const TRectImp& rect, bool vertical) {
  DessinerTexteFond(p, rect, vertical, ImprimableGrilleAucunCours.Texte());
}

void TImprimableGrille::DessinerTextesFond(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  auto& o = OptionsGrille();
  QPainter& p = PeintreDuBloc(bloc);
  for (int32_t k = 0; k < c.NombreTranches(); ++k) {
    const int32_t tranche = c.Tranches[size_t(k)];
    // One text per tranche and per day's run, so that it is centred on the day and not repeated in
    // each cell.
    c.ParJours(tranche, [&](int32_t debut, int32_t i) {
      const std::string texte = sources_->TexteFond(tranche, c.Jour(tranche, debut), o);
      if (!texte.empty()) {
        // The arguments are row, column, number of columns and number of rows. For tranche index 2
        // and horaires 4 to 7, this gives (4, 3, 1, 4) with horaires in rows and (2, 5, 4, 1) with
        // horaires across.
        const TRectImp r = horairesEnLignes ? bloc.RectCellules(debut, k + 1, 1, i - debut + 1)
                                            : bloc.RectCellules(k, debut + 1, i - debut + 1, 1);
        DessinerTexteFond(p, r, horairesEnLignes, texte);
      }
    });
  }
}

}  // namespace vt
