/*
 * Writes the footnotes of course grids as runs of styled pieces, either on a single line or
 * wrapped in a block with numbers in one column and text in the next. Each piece is its separator
 * in regular style followed by its text in its own style, and both layouts advance by measured
 * widths. Wrapped footnotes and titles are counted by the same code that draws them, with drawing
 * switched off, so a count taken with the same font and block matches what is printed.
 */
#include "printing/grille/RenvoisImp.h"

#include <algorithm>

#include "printing/grille/TexteBlocQt.h"

namespace vt {

namespace {

// Pieces of a footnote written one after the other, wrapped in the text
// column of a two-column block (numbers in column 0); with mesure nothing is
// drawn and only the lines are counted.
struct TEcritureRenvoi {
  QPainter& p;
  TBlocImpression& bloc;
  bool mesure;
  int32_t ligne;
  // Where the next piece goes: its left edge moves right by each piece's width, even when
  // measuring.
  TRectImp courant;

  void Morceau(const std::string& texte, uint8_t style, uint8_t enchainement) {
    if (texte.empty()) return;
    QFont f = p.font();
    AppliquerStyle(f, style);
    p.setFont(f);
    const QString t = QString::fromStdString(texte);
    const int32_t w = TDessinImp::LargeurTexte(p, t);
    bool tronquer = false;
    // With the block's right edge at 200, a piece 30 wide at 180 would end at 210, so it starts
    // the next line in column 1. A number or first piece stays on its line and is truncated
    // instead.
    if (courant.Gauche + w > bloc.Rect().Droite) {
      if (enchainement != kEnchainementPremier && enchainement != kEnchainementNumero) {
        ++ligne;
        courant = bloc.RectCellule(ligne, 1);
      } else {
        tronquer = true;
      }
    }
    if (!mesure) {
      TRectImp r = courant;
      r.Droite = bloc.Rect().Droite;
      if (!r.EstVide()) TDessinImp::EcrireTexte(p, r, ".", tronquer, kAlignCentre, kAlignGauche, t);
    }
    courant.Gauche += w;
  }

  void Renvoi(const TRenvoisCoursGrille& g, uint32_t n) {
    for (const auto& m : g.Morceaux(n)) {
      // Neither case advances the line, so a number and the first piece after it stand side by
      // side.
      if (m.Enchainement == kEnchainementNumero) {
        courant = bloc.RectCellule(ligne, 0);
      } else if (m.Enchainement == kEnchainementPremier) {
        courant = bloc.RectCellule(ligne, 1);
      }
      Morceau(m.Separateur, 0, m.Enchainement);
      Morceau(m.Texte, m.Style, m.Enchainement);
    }
  }
};

}  // namespace

void PoliceRenvois(QPainter& p, const TPoliceImpression& police) {
  QFont f = p.font();
  f.setFamily(QString::fromStdString(police.Nom));
  f.setPixelSize(std::max(police.TailleSouhaiteePixels(), 1));
  AppliquerStyle(f, 0);
  p.setFont(f);
  p.setPen(Qt::black);
}

// One-line width of footnote n.
int32_t LargeurRenvoi(const TRenvoisCoursGrille& g, uint32_t n, QPainter& p, const TPoliceImpression& police) {
  p.save();
  PoliceRenvois(p, police);
  int32_t w = 0;
  for (const auto& m : g.Morceaux(n)) {
    QFont f = p.font();
    AppliquerStyle(f, 0);
    p.setFont(f);
    w += TDessinImp::LargeurTexte(p, QString::fromStdString(m.Separateur));
    AppliquerStyle(f, m.Style);
    p.setFont(f);
    w += TDessinImp::LargeurTexte(p, QString::fromStdString(m.Texte));
  }
  p.restore();
  return w;
}

void DessinerRenvoiSurLigne(const TRenvoisCoursGrille& g, uint32_t n, QPainter& p, const TPoliceImpression& police,
                            TRectImp r) {
  p.save();
  PoliceRenvois(p, police);
  for (const auto& m : g.Morceaux(n)) {
    for (int k = 0; k < 2; ++k) {
      const std::string& t = k == 0 ? m.Separateur : m.Texte;
      if (t.empty()) continue;
      QFont f = p.font();
      AppliquerStyle(f, k == 0 ? 0 : m.Style);
      p.setFont(f);
      const QString q = QString::fromStdString(t);
      // Once the earlier pieces have used up the rectangle, the remaining ones are skipped.
      if (!r.EstVide()) TDessinImp::EcrireTexte(p, r, "", false, kAlignCentre, kAlignGauche, q);
      r.Gauche += TDessinImp::LargeurTexte(p, q);
    }
  }
  p.restore();
}

// Draws (or measures) footnote n from line ligne; ligne ends on its last line.
void DessinerRenvoi(const TRenvoisCoursGrille& g, uint32_t n, TBlocImpression& bloc, const TPoliceImpression& police,
                    int32_t& ligne, bool mesure) {
  QPainter& p = PeintreDuBloc(bloc);
  p.save();
  // The clip only narrows the one already set, and the restore below removes it.
  p.setClipRect(VersQRect(bloc.Rect()), Qt::IntersectClip);
  PoliceRenvois(p, police);
  TEcritureRenvoi e{p, bloc, mesure, ligne, bloc.RectCellule(ligne, 1)};
  try {
    e.Renvoi(g, n);
  } catch (...) {
    // The painter belongs to the block, so its state is restored before the exception goes on;
    // ligne then keeps its starting value.
    p.restore();
    throw;
  }
  p.restore();
  ligne = e.ligne;
}

int32_t NombreLignesRenvoi(const TRenvoisCoursGrille& g, uint32_t n, TBlocImpression& bloc,
                           const TPoliceImpression& police, int32_t ligne) {
  int32_t fin = ligne;
  DessinerRenvoi(g, n, bloc, police, fin, true);
  return fin - ligne + 1;
}

void TitreRenvois(const TRenvoisCoursGrille& g, TBlocImpression& bloc, int32_t& ligne, bool suite, bool mesure) {
  QPainter& p = PeintreDuBloc(bloc);
  p.save();
  // Only bold is added to the painter's current font, so the caller sets family and size
  // beforehand, the same for measuring as for drawing.
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  QStringList lignes;
  const bool entiere = TDessinImp::DecouperTexte(p, QString::fromStdString(g.TitreAvecSuite(suite)), lignes, " ",
                                                 bloc.Largeur());
  try {
    for (const auto& l : lignes) {
      if (!mesure)
        TDessinImp::EcrireTexte(p, bloc.RectLignes(ligne, 2), ".", !entiere, kAlignCentre, kAlignGauche, l);
      // Unlike a footnote, a title leaves ligne after the last line it counted.
      ++ligne;
    }
  } catch (...) {
    p.restore();
    throw;
  }
  p.restore();
}

int32_t LignesTitreRenvois(const TRenvoisCoursGrille& g, TBlocImpression& bloc, bool suite) {
  int32_t ligne = 0;
  TitreRenvois(g, bloc, ligne, suite, true);
  return ligne;
}

}  // namespace vt
